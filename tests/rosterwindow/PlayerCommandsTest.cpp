// The roster window's player commands: release, delete, clear injury, draft, release all,
// reset salaries and the hidden statistics reset, with their refusals, what they write to the free-agent pool and the roster
// file, and the coach lock in front of them; the trade window's trade and relocation.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/CoachPassword.h"
#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "fixtures/CrashPoints.h"
#include "fixtures/PointerLog.h"
#include "game/loading/SaveTeam.h"
#include "model/Windows.h"
#include "rosterwindow/CoachLock.h"
#include "rosterwindow/PlayerCommands.h"
#include "rosterwindow/RosterWorld.h"
#include "rosterwindow/TradeWindow.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::RosterWorld;

// Joins each box's text and title with " | ", in the order shown, so one comparison checks
// wording, titles, order and the number of boxes.
std::vector<std::string> Texts(const ScriptedPrompter& p) {
  std::vector<std::string> out;
  for (const auto& seen : p.Shown()) out.push_back(seen.Text + " | " + seen.Title);
  return out;
}

// Team `team` as its roster file now holds it, loaded into side 3 (a scratch side).
Side ReadBack(World& w, int team) {
  // The load is steered by the side and team number in the scratch area, which the window under
  // test uses as well. Both are saved and put back, so a check can read a team in the middle of a
  // command without redirecting it. The result is a copy and outlives the next use of side 3.
  const int savedSide = w.scratch.LoopSide, savedTeam = w.scratch.TeamNumber;
  w.scratch.LoopSide = 3;
  w.scratch.TeamNumber = team;
  w.sides[3].SideTeamNumber = team;
  LoadTeam(w);
  Side copy = w.sides[3];
  w.scratch.LoopSide = savedSide;
  w.scratch.TeamNumber = savedTeam;
  return copy;
}

// A slot's record as the team's roster file holds it.
template <typename R>
R FileRecord(const World& w, int team, int slot, BlockPart part) {
  // Reads straight from the roster file, without the changes LoadTeam makes to what it loads. The
  // caller must pair the record type with the part, such as PlayerRatingsRecord with
  // BlockPart::Ratings.
  R rec{};
  RosterImage::Load(w, team).Read(RosterRecordNumber(RosterLayout::Blocks800, slot, part), rec);
  return rec;
}

// Gives 0 for a pool nothing has been released to, which is how the refusal cases prove that no
// agent was written.
std::uint64_t Length(const World& w, std::string_view name) { return FileLengthOrZero(InLeagueFolder(w, name)); }

// The content is filler; the tests that use this depend on the file's length alone.
void WriteBytes(const World& w, std::string_view name, std::size_t n) {
  ReplaceFile(InLeagueFolder(w, name), std::string(n, '\x01'));
}

// Record numbers start at 1 and count 100-byte records, not agents. An agent takes seven of them,
// so agent n starts at record 7n - 6.
PlayerRecord AgentsRecord(const World& w, long record) {
  const RecordFile file(InLeagueFolder(w, kAgentsFileName), kRosterRecordLength, RecordFile::Mode::Read);
  return file.Read<PlayerRecord>(record);
}

// The window opened with its tip already seen, on a league of this edition (no edition
// question before a roster change).
void Open(RosterWorld& world) {
  // Both values must be set before the window opens; a tip or an edition question would add a box
  // the tests do not expect.
  world->program.BBsetup.RosterTipShown = 99;
  world->league.LeagueRules.RulesEditionStamp = static_cast<std::int16_t>(world->program.EditionYear);
  world.Open();
}

// Gives the first item of that name in any menu, or null when there is none. The pointer refers
// into the form's own menus, so it is good only as long as those lists stay as they are.
MenuItem* Item(RosterForm& f, const std::string& name) {
  for (MenuItem& top : f.Menus)
    for (MenuItem& item : top.Items)
      if (item.Name == name) return &item;
  return nullptr;
}

// ---- release ------------------------------------------------------------------------------------

TEST(ReleasePlayer, TheAgentNumberAndWhatThePlayerKeeps) {
  // The agent number follows from the pool's length, not from its content. For an empty pool Int(0
  // / 700 + 0.9) is 0 agents, so the player becomes agent 1.
  struct Case {
    const char* Name;
    std::size_t AgentsBytes;  // AGENTS before the release
    long Agent;               // the agent written
  };
  const Case cases[] = {
      {"empty pool: agent 1", 0, 1},
      // 1000 bytes: Int(1000 / 700 + 0.9) = 2 agents counted, the release writes agent 3.
      {"1000 bytes: agent 3", 1000, 3},
      // 630 bytes count as no whole agent (630 / 700 + 0.9 = 1.8 → 1), so agent 2.
      {"630 bytes: agent 2", 630, 2},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    World& w = *world;
    Open(world);
    if (c.AgentsBytes > 0) WriteBytes(w, kAgentsFileName, c.AgentsBytes);
    Side& s = w.sides[1];
    const int p = 1;
    const std::string name = RTrim(s.Players[p].ShortName.Get());
    const std::string fullName = s.Players[p].FullName.Get();
    // One place of each sort: the guard's place must survive the release, while the quarterback's
    // and the safety's must go.
    s.PlayerRatings[p].DepthG = 7;
    s.PlayerRatings[p].DepthQB = 10;
    s.PlayerRatings[p].DepthS = 3;
    s.PlayerUsage[p].FirstGame = 4;
    s.PlayerUsage[p].LastGame = 9;
    s.StatLines[2][p].Games = 1;
    s.Players[p].IsKickoffKicker = 1;
    // The lineup and its reverse index state the same fact, that player p fills slot 5 of
    // formation 3, so both are set. The release has to clear the slot here and in the player's own
    // record on file.
    s.OffenseLineups[3][5] = p;
    s.OffenseSlotByPlayer[3][p] = 5;
    w.windows.SelectedPlayer = p;
    world.Prompter.Expect(MsgYes);
    world.Form->Menu_Click("RELEASEPLAYER");
    EXPECT_EQ(Texts(world.Prompter).back(), "Are you sure you want to release " + name + "? | Release " + name) << c.Name;
    EXPECT_EQ(world.Form->FreeAgentCount, c.Agent) << c.Name;
    // The file ends exactly with the new agent. From 1000 bytes agent 3 takes bytes 1401 to 2100,
    // so the length is 2100, and the usage file, with 100 bytes an agent, is 300 long.
    EXPECT_EQ(Length(w, kAgentsFileName), static_cast<std::uint64_t>(c.Agent * 700)) << c.Name;
    EXPECT_EQ(Length(w, kAgentUsageFileName), static_cast<std::uint64_t>(c.Agent * 100)) << c.Name;
    // Agent 3 starts at record 7 * 3 - 6 = 15.
    const PlayerRecord agent = AgentsRecord(w, 7 * c.Agent - 6);
    EXPECT_EQ(agent.FullName.Get(), fullName) << c.Name;
    // In the pool and in the old slot alike, 255 takes the place of a team number.
    EXPECT_EQ(agent.PlayerTeam, 255) << c.Name;
    EXPECT_EQ(agent.IsKickoffKicker, 0) << c.Name;
    EXPECT_EQ(s.OffenseLineups[3][5], 0) << c.Name;
    // The pool in memory no longer matches the file, so it has to be marked as not loaded.
    EXPECT_EQ(w.windows.AgentsLoaded, "N") << c.Name;
    // Saved: the slot keeps the player with his statistics under 255; the skill depth places
    // and the game range are cleared, the guard's place stays.
    const auto player = FileRecord<PlayerRecord>(w, 1, p, BlockPart::Player);
    const auto ratings = FileRecord<PlayerRatingsRecord>(w, 1, p, BlockPart::Ratings);
    const auto usage = FileRecord<PlayerUsageRecord>(w, 1, p, BlockPart::Usage);
    const auto extra = FileRecord<PlayerExtraRecord>(w, 1, p, BlockPart::Extra);
    EXPECT_EQ(player.PlayerTeam, 255) << c.Name;
    EXPECT_EQ(player.FullName.Get(), fullName) << c.Name;
    EXPECT_EQ(ratings.DepthQB, 0) << c.Name;
    EXPECT_EQ(ratings.DepthS, 0) << c.Name;
    EXPECT_EQ(ratings.DepthG, 7) << c.Name;
    EXPECT_EQ(usage.FirstGame, 1) << c.Name;
    EXPECT_EQ(usage.LastGame, 99) << c.Name;
    EXPECT_EQ(extra.OffenseSlots[3], 0) << c.Name;
  }
}

// Each command is started in a state it must turn down. The test then checks the exact box, the
// team number of every slot and an empty free-agent pool.
TEST(PlayerCommands, RefusalsLeaveTheTeamAsItWas) {
  struct Case {
    const char* Name;
    const char* Item;
    int Selected;
    // Changes the world after the window has opened, just before the command; null when the
    // selection alone causes the refusal.
    std::function<void(World&)> Set;
    std::vector<std::string> Shown;
  };
  const std::vector<Case> cases = {
      {"release without a player", "RELEASEPLAYER", 0, nullptr,
       {"You must highlight a player to release. | Erase Player"}},
      {"delete without a player", "ERASEPLAYER", 0, nullptr, {"You must highlight a player to erase. | Erase Player"}},
      {"trade without a player", "TRADEPLAYER", 0, nullptr, {"You must select a player to trade | Trade a player"}},
      {"clear injury without a player", "ClearInjuryMenu", 0, nullptr,
       {"You must select a player to clear! | You must select a player to clear!"}},
      {"clear injury of a healthy player", "ClearInjuryMenu", 2, nullptr,
       {"Player2 is not injured! | Player2 is not injured!"}},
      {"release all in a game", "RELEASEALLPLAYERS", 0, [](World& w) { w.game.CallingContext = "GAMELINEUP"; },
       {"This option is not available during a game | Invalid Choice!"}},
      {"reset salaries without a cap", "RESETSALARIES", 0, [](World& w) { w.league.LeagueRules.SalaryCap = 0; },
       {"Salary cap not in use! | Salary cap not in use"}},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    World& w = *world;
    Open(world);
    // The surname appears in the healthy player's refusal, so it is fixed here instead of relying
    // on the test league.
    w.sides[1].PlayerLastName[2] = "Player2";
    if (c.Set) c.Set(w);
    // A full copy, not a reference; a reference would change along with the side and the
    // comparison below could not fail.
    const Side before = w.sides[1];
    w.windows.SelectedPlayer = c.Selected;
    // Boxes shown earlier are counted so that the comparison covers just those the command itself
    // put up.
    const std::size_t shownBefore = world.Prompter.Shown().size();
    // Release all is refused by the command itself, whatever the menu's state.
    if (std::string(c.Item) == "RELEASEALLPLAYERS") ReleaseAllPlayersCommand(*world.Form);
    else world.Form->Menu_Click(c.Item);
    const std::vector<std::string> all = Texts(world.Prompter);
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(shownBefore), all.end()), c.Shown) << c.Name;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
      EXPECT_EQ(w.sides[1].Players[slot].PlayerTeam, before.Players[slot].PlayerTeam) << c.Name << " slot " << slot;
    EXPECT_EQ(Length(w, kAgentsFileName), 0u) << c.Name;
  }
}

// ---- delete -----------------------------------------------------------------------------------

TEST(DeletePlayer, QuestionsByGamesPlayedAndTheClearedSlot) {
  // A player with replay games gets two extra questions before the usual one, and the first No
  // ends the command. With 3 games and Yes, No, the third question is not asked and the player
  // stays.
  struct Case {
    const char* Name;
    int Games;                    // replay games played
    std::vector<int> Answers;     // to the questions in order
    std::vector<std::string> Asked;
    bool Deleted;
  };
  const std::vector<Case> cases = {
      {"not played: asked once", 0, {MsgYes}, {"PLEASE CONFIRM! Are you sure you want to delete Smith? | Erase Smith?"}, true},
      {"played: asked three times", 3, {MsgYes, MsgYes, MsgYes},
       {"Smith has already played! Please confirm! | Smith has already played! Please confirm!",
        "Confirm deleting Smith? | Confirm deleting Smith?",
        "PLEASE CONFIRM! Are you sure you want to delete Smith? | Erase Smith?"},
       true},
      {"played, No to the second", 3, {MsgYes, MsgNo},
       {"Smith has already played! Please confirm! | Smith has already played! Please confirm!",
        "Confirm deleting Smith? | Confirm deleting Smith?"},
       false},
      {"No to the last", 0, {MsgNo}, {"PLEASE CONFIRM! Are you sure you want to delete Smith? | Erase Smith?"}, false},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    World& w = *world;
    Open(world);
    Side& s = w.sides[1];
    const int p = 4;
    s.Players[p].ShortName.Set("Smith");
    s.StatLines[2][p].Games = static_cast<std::uint8_t>(c.Games);
    s.StatLines[1][p].RushYards = 500;
    // A marker outside the side's own data: the game highs are kept by the league and have to be
    // cleared along with the slot.
    w.league.PlayerGameHighs[1][p].GameDataMarker = 99;
    const std::string fullName = s.Players[p].FullName.Get();
    w.windows.SelectedPlayer = p;
    for (int a : c.Answers) world.Prompter.Expect(a);
    world.Form->Menu_Click("ERASEPLAYER");
    // The whole list is compared, so a question too many fails just as a missing one does.
    EXPECT_EQ(Texts(world.Prompter), c.Asked) << c.Name;
    EXPECT_EQ(w.league.PlayerGameHighs[1][p].GameDataMarker, c.Deleted ? 0 : 99) << c.Name;
    // Read back from the roster file, because a slot cleared in memory alone would return with the
    // next load.
    const Side back = ReadBack(w, 1);
    if (c.Deleted) {
      EXPECT_EQ(back.Players[p].PlayerTeam, 0) << c.Name;
      EXPECT_EQ(back.Players[p].FullName.Get(), "") << c.Name;
      EXPECT_EQ(back.Players[p].OffPosition.Get(), "") << c.Name;
      EXPECT_EQ(s.StatLines[1][p].RushYards, 0) << c.Name;
    } else {
      EXPECT_EQ(back.Players[p].PlayerTeam, 1) << c.Name;
      EXPECT_EQ(s.Players[p].FullName.Get(), fullName) << c.Name;
      EXPECT_EQ(s.StatLines[1][p].RushYards, 500) << c.Name;
    }
  }
}

// ---- clear injury ---------------------------------------------------------------------------

TEST(ClearInjury, EveryKindOfInjuryIsCleared) {
  // Each case sets one sign of injury and leaves the other two at 0, so any one of them must be
  // enough for the command to offer clearing instead of saying the player is not injured.
  struct Case {
    const char* Name;
    int Games, PlaysOut, ReplayMark;
  };
  const Case cases[] = {
      {"games out", 3, 0, 0},
      {"only plays to sit out", 0, 4, 0},
      {"only the replay line's mark", 0, 0, 2},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    World& w = *world;
    Open(world);
    Side& s = w.sides[1];
    const int p = 5;
    s.PlayerLastName[p] = "Jones";
    s.Players[p].InjuryGames = static_cast<std::uint8_t>(c.Games);
    s.Players[p].InjuryType = 3;
    s.PlayerRatings[p].InjuryReportLetter = "q";
    w.play.PlaysOut[1][p] = c.PlaysOut;
    s.StatLines[2][p].InjuryMark = static_cast<std::uint8_t>(c.ReplayMark);
    s.StatLines[3][p].InjuryMark = 1;
    w.windows.SelectedPlayer = p;
    world.Prompter.Expect(MsgYes);
    world.Form->Menu_Click("ClearInjuryMenu");
    EXPECT_EQ(Texts(world.Prompter).back(), "Clear injury for Jones? | Clear injury for Jones?") << c.Name;
    EXPECT_EQ(s.Players[p].InjuryGames, 0) << c.Name;
    EXPECT_EQ(w.play.PlaysOut[1][p], 0) << c.Name;
    EXPECT_EQ(s.StatLines[2][p].InjuryMark, 0) << c.Name;
    EXPECT_EQ(s.StatLines[3][p].InjuryMark, 0) << c.Name;
    // The injury's kind stays.
    EXPECT_EQ(s.Players[p].InjuryType, 3) << c.Name;
    // The cleared state has to be in the roster file, not just on the side in memory.
    EXPECT_EQ(ReadBack(w, 1).Players[p].InjuryGames, 0) << c.Name;
  }
}

// ---- draft ------------------------------------------------------------------------------------------

TEST(DraftPlayers, RefusedInAGameBeforeTheDraftTeamQuestion) {
  // The order of the checks matters: in a game the refusal comes first, so the team's kind cannot
  // be changed by a question whose draft would then be turned down. Answering No does not cancel
  // the draft; it opens with the kind still "P".
  struct Case {
    const char* Name;
    const char* Context;
    int Answer;                    // to the draft-team question; 0 when none is asked
    std::vector<std::string> Shown;
    const char* Kind;              // the team's kind afterwards, in memory and on file
    bool DraftOpened;
  };
  const std::vector<Case> cases = {
      {"in a game: refused, the kind unchanged", "GAME", 0, {"You can't draft during a game! | Invalid Choice!"}, "P", false},
      {"from the game's lineup: the same", "GAMELINEUP", 0, {"You can't draft during a game! | Invalid Choice!"}, "P", false},
      {"Yes makes a draft team", "ROSTER", MsgYes,
       {"WARNING! This is not a 'Draft' team! Would you like to make it a draft team? | Not a draft team!"}, "D", true},
      {"No keeps the kind", "ROSTER", MsgNo,
       {"WARNING! This is not a 'Draft' team! Would you like to make it a draft team? | Not a draft team!"}, "P", true},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    World& w = *world;
    int opened = 0;
    // A registered function takes the draft window's place. It counts the openings and checks that
    // the picking team is already set when the window appears.
    w.services.Windows.Register(FormId::FBdraft, [&](World& inner) {
      ++opened;
      EXPECT_EQ(inner.windows.DraftPickTeam, 1);
    });
    Open(world);
    w.game.CallingContext = c.Context;
    // An answer is queued just for cases that ask, since the in-game cases must end without a
    // question.
    if (c.Answer != 0) world.Prompter.Expect(c.Answer);
    DraftPlayersCommand(*world.Form);
    EXPECT_EQ(Texts(world.Prompter), c.Shown) << c.Name;
    EXPECT_EQ(w.sides[1].SideTeamHeader.TeamKind.Get(), c.Kind) << c.Name;
    // The kind must reach the team's record on file as well as the side in memory.
    EXPECT_EQ(ReadTeamRecord(w, 1).TeamKind.Get(), c.Kind) << c.Name;
    EXPECT_EQ(opened, c.DraftOpened ? 1 : 0) << c.Name;
  }
}

TEST(DraftPlayers, AFullTeamIsRefused) {
  // With all 100 slots filled there is no place for a pick, so the command must stop before the
  // draft window; opening it fails the test.
  RosterWorld world({.PlayersPerTeam = 100});
  World& w = *world;
  w.services.Windows.Register(FormId::FBdraft, [](World&) { ADD_FAILURE() << "the draft opened"; });
  Open(world);
  DraftPlayersCommand(*world.Form);
  EXPECT_EQ(Texts(world.Prompter),
            std::vector<std::string>{"This team is full or all 100 roster slots have been used during the season! | 100 players!"});
}

// The wait pointer from the draft's start to every end of the command: each box and the draft
// window show under the normal pointer, and the team is saved and read again under the wait
// pointer; a full team is refused before it.
TEST(DraftPlayers, ThePointerAroundTheBoxesAndTheDraftWindow) {
  // Events are logged in order. For a draft team: wait pointer, normal pointer, the draft opens,
  // wait pointer, normal pointer. The question adds one more wait and normal pair, because work
  // goes on between the box and the draft.
  struct Case {
    const char* Name;
    const char* Context;
    const char* Kind;  // the team's kind before
    int Answer;        // to the draft-team question; 0 when none is asked
    std::vector<std::string> Events;
  };
  const std::vector<Case> cases = {
      {"in a game", "GAME", "P", 0, {"window hourglass", "window normal", "box Invalid Choice!"}},
      {"not a draft team, Yes", "ROSTER", "P", MsgYes,
       {"window hourglass", "window normal", "box Not a draft team!", "window hourglass", "window normal", "open draft",
        "window hourglass", "window normal"}},
      {"a draft team", "ROSTER", "D", 0,
       {"window hourglass", "window normal", "open draft", "window hourglass", "window normal"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RosterWorld world;
    World& w = *world;
    Open(world);
    w.game.CallingContext = c.Context;
    w.sides[1].SideTeamHeader.TeamKind = c.Kind;
    if (c.Answer != 0) world.Prompter.Expect(c.Answer);
    // The log starts after the window has opened, so pointer changes made while opening do not
    // appear in the expected events.
    test::PointerLog log(w, {{"window", &world.Form->Hourglass}});
    log.LogWindow(FormId::FBdraft, "draft");
    DraftPlayersCommand(*world.Form);
    EXPECT_EQ(log.Events, c.Events);
  }
  // A full team is refused before the wait pointer is set, so the box is the single event.
  RosterWorld full({.PlayersPerTeam = 100});
  Open(full);
  test::PointerLog log(*full, {{"window", &full.Form->Hourglass}});
  log.LogWindow(FormId::FBdraft, "draft");
  DraftPlayersCommand(*full.Form);
  EXPECT_EQ(log.Events, std::vector<std::string>({"box 100 players!"}));
}

// ---- several players at once -----------------------------------------------------------------------------

// "Move Multiple Players" (in the Player and Roster Tools menus) opens the several-players window
// on the page shown, then leaves no player chosen; in a game it is refused.
TEST(MoveMultiplePlayers, OpensOnThePageShownAndIsRefusedInAGame) {
  // The command sits in two menus under two item names; both must lead to the same behaviour.
  for (const char* item : {"MoveMultiplePlayersMenu0", "MoveMultiplePlayersMenu1"}) {
    for (const bool inGame : {false, true}) {
      RosterWorld world;
      World& w = *world;
      std::size_t listed = 0;
      int opened = 0;
      // The number of rows handed over is noted at the moment the window opens, because that is
      // when the several-players window needs the page.
      w.services.Windows.Register(FormId::FBMoveMultiplePlayers, [&](World& inner) {
        ++opened;
        listed = inner.windows.RosterPage.Rows.size();
      });
      Open(world);
      RosterForm& form = *world.Form;
      // Stops the test on a missing item, since the next line reads through the pointer.
      ASSERT_NE(Item(form, item), nullptr) << item;
      EXPECT_EQ(Item(form, item)->Caption, "Move Multiple Players");
      w.game.GameInProgress = inGame ? "Y" : "N";
      w.windows.SelectedPlayer = 3;
      form.Menu_Click(item);
      EXPECT_EQ(opened, inGame ? 0 : 1) << item;
      if (inGame) {
        EXPECT_EQ(Texts(world.Prompter),
                  std::vector<std::string>{"This option is not available during a game | Invalid Choice!"});
        // A refused command leaves the selection alone; a completed one sets it to 0, as the
        // players may have moved.
        EXPECT_EQ(w.windows.SelectedPlayer, 3);
      } else {
        // The grid's heading row is not a player, hence one row less.
        EXPECT_EQ(listed, static_cast<std::size_t>(form.Grid.Cells.Rows() - 1)) << item;
        EXPECT_EQ(w.windows.SelectedPlayer, 0);
      }
    }
  }
}

// ---- player import --------------------------------------------------------------------------------------

// The importer opens for the shown team with its open slots; afterwards the league is opened
// again and the team reloaded with what the importer saved. A full roster opens nothing.
TEST(ImportPlayers, TheImporterOpensOnTheSavedTeamAndTheTeamIsReloaded) {
  struct Case {
    const char* name;
    int players;
    int opened;  // open slots handed to the importer; -1 not opened
    std::vector<std::string> texts;
  };
  const Case cases[] = {{"open slots", 45, 55, {}}, {"a full roster", 100, -1, {"Roster Is Full! | Roster Is Full!"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second argument makes team 2 the shown team, so side 1 holds team 2 here and the team
    // number differs from the side number.
    RosterWorld world({.PlayersPerTeam = c.players}, 2);
    World& w = *world;
    Open(world);
    // Without a function to open the importer the item cannot be used. It becomes usable after
    // ShowImportPlayer is set and the form is activated again.
    EXPECT_FALSE(Item(*world.Form, "ImportPlayerMenu")->Usable());
    int opened = -1;
    world.Form->ShowImportPlayer = [&](int openSlots) {
      opened = openSlots;
      // What the team looked like on disk when the importer opened, then an import into it.
      EXPECT_EQ(ReadBack(w, 2).Players[1].FullName.Raw(), w.sides[1].Players[1].FullName.Raw());
      // Leaves the program pointing at another folder, as an importer may; the command has to
      // bring the league's own folder back before it reloads.
      w.program.LeagueFolder = "/elsewhere/";
      // Plays the importer: a copy of player 2 is put into free slot 46 and saved to the real
      // league folder.
      Side& s = w.sides[1];
      s.Players[46] = s.Players[2];
      s.Players[46].PlayerTeam = 2;
      w.scratch.LoopSide = 1;
      w.program.LeagueFolder = world.League().LeagueFolder();
      SaveTeam(w);
      w.program.LeagueFolder = "/elsewhere/";
      // Removes the new player from memory again. If slot 46 belongs to team 2 afterwards, that
      // can come just from the reload and not from this function.
      w.sides[1].Players[46].PlayerTeam = 0;
    };
    world.Form->Form_Activate();
    ASSERT_TRUE(Item(*world.Form, "ImportPlayerMenu")->Usable());
    world.Form->Menu_Click("ImportPlayerMenu");
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(Texts(world.Prompter), c.texts);
    EXPECT_EQ(w.program.LeagueFolder, world.League().LeagueFolder());
    // A full roster opens nothing, so there is no imported player to look for.
    if (c.opened < 0) continue;
    EXPECT_EQ(w.scratch.TeamNumber, 2);
    EXPECT_EQ(w.sides[1].Players[46].PlayerTeam, 2);
    // 100 slots less the 45 players and the imported one leave 54.
    EXPECT_EQ(world.Form->OpenRosterSlots, 54);
  }
}

// ---- release all --------------------------------------------------------------------------------------

TEST(ReleaseAllPlayers, AppendsEveryPlayerAfterTheLastWholeRecord) {
  RosterWorld world;
  World& w = *world;
  Open(world);
  // 1000 bytes: ten whole records, so the first player's records start at record 11.
  WriteBytes(w, kAgentsFileName, 1000);
  // 250 bytes hold two whole usage records; the half record after them is overwritten by the first
  // released player.
  WriteBytes(w, kAgentUsageFileName, 250);
  Side& s = w.sides[1];
  // Slot 50 belongs to another team and is left alone.
  s.Players[50] = s.Players[45];
  // A slot marked with another team's number. Releasing it too would make 46 agents and change
  // both lengths below.
  s.Players[50].PlayerTeam = 2;
  const std::string first = s.Players[1].FullName.Get(), last = s.Players[45].FullName.Get();
  world.Prompter.Expect(MsgYes);
  world.Prompter.Expect(MsgYes);
  // Called directly, not through the menu, so the test does not depend on whether the item is
  // enabled.
  ReleaseAllPlayersCommand(*world.Form);
  EXPECT_EQ(Texts(world.Prompter),
            (std::vector<std::string>{"Release ALL players to become free agents? | Release All Players?",
                                      "Please confirm releasing all players! | Release All Players?"}));
  // Ten old records and seven for each of 45 players: 325 records, 32500 bytes.
  EXPECT_EQ(Length(w, kAgentsFileName), (10u + 45u * 7u) * 100u);
  // Two old records and one for each player: 47 records, 4700 bytes.
  EXPECT_EQ(Length(w, kAgentUsageFileName), (2u + 45u) * 100u);
  EXPECT_EQ(AgentsRecord(w, 11).FullName.Get(), first);
  // The 45th player comes after 44 others of seven records each: 11 + 308 = 319, and his seven
  // records end the file at 325.
  EXPECT_EQ(AgentsRecord(w, 11 + 44 * 7).FullName.Get(), last);
  // The team is saved and read back: slots of players without a replayed game come back
  // free, and the window saves them so.
  for (int slot = 1; slot <= 45; ++slot) {
    EXPECT_EQ(w.sides[1].Players[slot].PlayerTeam, 0) << slot;
    EXPECT_EQ(FileRecord<PlayerRecord>(w, 1, slot, BlockPart::Player).PlayerTeam, 0) << slot;
  }
}

TEST(ReleaseAllPlayers, NoToEitherQuestionStops) {
  // A No to the first question must also keep the second from being asked, which the count of
  // boxes shows.
  for (const std::vector<int>& answers : {std::vector<int>{MsgNo}, std::vector<int>{MsgYes, MsgNo}}) {
    RosterWorld world;
    World& w = *world;
    Open(world);
    for (int a : answers) world.Prompter.Expect(a);
    ReleaseAllPlayersCommand(*world.Form);
    EXPECT_EQ(world.Prompter.Shown().size(), answers.size());
    EXPECT_EQ(w.sides[1].Players[1].PlayerTeam, 1);
    EXPECT_EQ(Length(w, kAgentsFileName), 0u);
  }
}

// ---- the hidden reset of the team's statistics ----------------------------------------------------------

// A byte of a record as the league file holds it.
template <typename R>
int RecordByte(const R& rec, std::size_t offset) {
  // Reads a record by byte offset, counted from 0, for places the test knows by position and not
  // by field name. The offset must lie inside the record.
  return reinterpret_cast<const unsigned char*>(&rec)[offset];
}

TEST(ResetStats, TheShownTeamsReplayedSeasonStartsOver) {
  struct Case {
    const char* Name;
    const char* Context;
    int Answer;  // 0: no question expected
    bool Resets;
    std::vector<std::string> Shown;
  };
  const Case cases[] = {
      {"in a game", "GAMELINEUP", 0, false, {"This option is not available during a game | Invalid Choice!"}},
      {"answered No", "ROSTER", MsgNo, false, {"Reset all team and player stats? | Reset all team and player stats?"}},
      {"answered Yes", "ROSTER", MsgYes, true, {"Reset all team and player stats? | Reset all team and player stats?"}},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    World& w = *world;
    Open(world);
    // The team as played so far: both its records and a player's lines on disk, and a name
    // changed in memory only (the command saves the team first).
    Side& s = w.sides[1];
    s.StatLines[2][3].Games = 4;
    s.StatLines[2][3].RushYards = 212;
    s.StatLines[1][3].RushYards = 1003;
    s.SideTeamHeader.Wins = 3;
    s.SideTeamHeader.Losses = 1;
    s.SideTeamHeader.PointsFor = 88;
    // Saved before the misc record is read, so the counters set next are added to the team's state
    // as it is on file.
    SaveTeam(w);
    TeamMiscRecord misc = ReadTeamMiscRecord(w, 1);
    // Bytes 67 and 150 are the two ends of the cleared range and 66 lies just before it, so a
    // range that starts too early or ends too soon is noticed.
    reinterpret_cast<unsigned char*>(&misc)[67] = 9;   // a replayed-season counter
    reinterpret_cast<unsigned char*>(&misc)[150] = 8;  // the last byte of that range
    reinterpret_cast<unsigned char*>(&misc)[66] = 7;   // not a counter
    WriteTeamMiscRecord(w, 1, misc);
    // File and memory are made to agree, because the command saves the team first and memory must
    // not bring different counters with it.
    w.league.TeamMisc[1] = misc;
    const TeamRecord otherTeam = ReadTeamRecord(w, 2);
    const std::string savedName = Trim(s.Players[3].ShortName.Get());
    // After a reset the new name is on file, which shows the save took place. After a refusal or a
    // No the old name is still there, so nothing may be saved before the answer.
    s.Players[3].ShortName = "Renamed";
    w.game.CallingContext = c.Context;
    if (c.Answer != 0) world.Prompter.Expect(c.Answer);
    const MenuItem* item = Item(*world.Form, "RESETALLSTATS");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, "Reset Stats");
    EXPECT_FALSE(item->Visible) << "the item is stored hidden";
    // The item is hidden, so the command is called directly.
    ResetStatsCommand(*world.Form);
    EXPECT_EQ(Texts(world.Prompter), c.Shown) << c.Name;

    const StatLine replay = FileRecord<StatLine>(w, 1, 3, BlockPart::Line2);
    EXPECT_EQ(replay.Games, c.Resets ? 0 : 4) << c.Name;
    EXPECT_EQ(replay.RushYards, c.Resets ? 0 : 212) << c.Name;
    EXPECT_EQ(FileRecord<StatLine>(w, 1, 3, BlockPart::Line1).RushYards, 1003) << c.Name;
    EXPECT_EQ(Trim(FileRecord<PlayerRecord>(w, 1, 3, BlockPart::Player).ShortName.Get()),
              c.Resets ? std::string("Renamed") : savedName) << c.Name;
    const TeamRecord header = ReadTeamRecord(w, 1);
    EXPECT_EQ(header.Wins, c.Resets ? 0 : 3) << c.Name;
    EXPECT_EQ(header.Losses, c.Resets ? 0 : 1) << c.Name;
    EXPECT_EQ(header.PointsFor, c.Resets ? 0 : 88) << c.Name;
    const TeamMiscRecord miscAfter = ReadTeamMiscRecord(w, 1);
    EXPECT_EQ(RecordByte(miscAfter, 67), c.Resets ? 0 : 9) << c.Name;
    EXPECT_EQ(RecordByte(miscAfter, 150), c.Resets ? 0 : 8) << c.Name;
    EXPECT_EQ(RecordByte(miscAfter, 66), 7) << c.Name;
    EXPECT_EQ(ReadTeamRecord(w, 2).Wins, otherTeam.Wins) << c.Name;
    // The team is loaded again from what was written.
    if (c.Resets) {
      // Checked on the side in memory: without the reload the old figures would still be there and
      // the next save would write them back.
      EXPECT_EQ(s.StatLines[2][3].RushYards, 0) << c.Name;
      EXPECT_EQ(s.SideTeamHeader.Wins, 0) << c.Name;
      EXPECT_EQ(RecordByte(w.league.TeamMisc[1], 67), 0) << c.Name;
    }
  }
}

// The reset is one journaled update: a write failing after any file of it leaves the team's
// files (and every other file of the league) as they were; the first run without a fault resets.
int resetFaultAt = 0;
// Counts the writes of one run. It must be 0 when a run starts, or the fault would strike at the
// wrong write.
int resetWritesSeen = 0;
void FailResetWrite(const char* what) {
  // The count goes up just for "file written", since && skips the increment for other crash
  // points. With resetFaultAt at 2 the first write passes and the second throws.
  if (std::string(what) == "file written" && ++resetWritesSeen == resetFaultAt) throw IoError("a fault injected");
}

TEST(ResetStats, AWriteFailingPartWayLeavesTheTeamsFilesAsTheyWere) {
  int faults = 0;
  // The loop has no upper limit because the number of writes is not fixed here. It moves the fault
  // one write further each time and ends with the first run that finishes without reaching it.
  for (resetFaultAt = 1;; ++resetFaultAt) {
    SCOPED_TRACE("fault after write " + std::to_string(resetFaultAt));
    RosterWorld world;
    World& w = *world;
    Open(world);
    Side& s = w.sides[1];
    s.StatLines[2][3].RushYards = 212;
    s.SideTeamHeader.Wins = 3;
    TeamMiscRecord misc = ReadTeamMiscRecord(w, 1);
    reinterpret_cast<unsigned char*>(&misc)[67] = 9;  // a replayed-season counter
    WriteTeamMiscRecord(w, 1, misc);
    w.league.TeamMisc[1] = misc;
    SaveTeam(w);
    s.Players[3].ShortName = "Renamed";  // saved by the reset first
    // Taken after the whole set-up and right before the command, so it holds the old name. The
    // save at the start of the reset must therefore be undone together with the rest.
    const test::FolderImage before = test::ImageOf(w.program.LeagueFolder);
    world.Prompter.Expect(MsgYes);
    // The set-up writes files too, so counting starts here and the hook goes in after it.
    resetWritesSeen = 0;
    SetCrashPointHook(FailResetWrite);
    bool failed = false;
    try {
      ResetStatsCommand(*world.Form);
    } catch (const IoError&) {
      failed = true;
    }
    // Removed before anything is checked, on both outcomes, so that later file work cannot hit the
    // fault or add to the count.
    SetCrashPointHook(nullptr);
    // The run without a fault proves that the command really resets; otherwise a command that did
    // nothing would pass every comparison above.
    if (!failed) {
      EXPECT_EQ(FileRecord<StatLine>(w, 1, 3, BlockPart::Line2).RushYards, 0);
      EXPECT_EQ(ReadTeamRecord(w, 1).Wins, 0);
      EXPECT_EQ(RecordByte(ReadTeamMiscRecord(w, 1), 67), 0);
      break;
    }
    ++faults;
    // The whole league folder is compared, so a leftover or half-written file counts as a
    // difference, not just a changed team file.
    EXPECT_EQ(test::Differences(test::ImageOf(w.program.LeagueFolder), before), std::vector<std::string>{});
  }
  // Guards the loop itself: if the first run already finished, no fault would have been tried.
  EXPECT_GE(faults, 3) << "the roster file, the team's settings and its record are each written by the commit";
}

// ---- the coach lock and the menus in a game ------------------------------------------------------------

TEST(CoachLock, ALockedTeamChangesOnlyWithItsPassword) {
  // The player commands ask through the same password window as every locked command.
  struct Case {
    const char* Name;
    bool Lock;
    bool HasWindow;
    // Spaces around the password are ignored, as " Secret  " is accepted, but upper and lower case
    // count, as "secret" is refused. Closing the window refuses without a box.
    std::optional<std::string> Entered;  // nothing: the window closed without Ok
    bool Released;
    std::vector<std::string> Refusal;  // the boxes of a refused release
  };
  const Case cases[] = {
      {"no lock: no window", false, false, std::nullopt, true, {}},
      {"locked, right password", true, true, " Secret  ", true, {}},
      {"locked, wrong password", true, true, "secret", false, {"Access Denied!"}},
      {"locked, window closed", true, true, std::nullopt, false, {}},
      {"locked, no window at all", true, false, std::nullopt, false, {}},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    World& w = *world;
    Open(world);
    CoachRecord& coach = w.league.CoachRecords[1];
    // The password is set in every case and just the switch differs, so a stored password with the
    // lock off must not ask.
    SetCoachPassword(coach, "Secret");
    coach.CoachPasswordOn = c.Lock ? 1 : 0;
    // An earlier check let another change through.
    w.windows.PasswordAccepted = "Y";
    int asked = 0;
    if (c.HasWindow)
      w.services.Windows.Register(FormId::PASSWORDCHECK, [&](World& opened) {
        ++asked;
        // Returning without pressing Ok stands for closing the window.
        if (!c.Entered) return;
        PasswordCheckForm check(opened);
        check.Text1 = *c.Entered;
        check.Command1_Click();
      });
    w.windows.SelectedPlayer = 3;
    // The release question comes after the lock, so an answer is queued just when the lock lets
    // the command through.
    if (c.Released) world.Prompter.Expect(MsgYes);
    world.Form->Menu_Click("RELEASEPLAYER");
    // Asked once for a locked team with a window, and not at all otherwise.
    EXPECT_EQ(asked, c.Lock && c.HasWindow ? 1 : 0) << c.Name;
    EXPECT_EQ(w.sides[1].Players[3].PlayerTeam, c.Released ? 255 : 1) << c.Name;
    std::vector<std::string> boxes;
    for (const auto& seen : world.Prompter.Shown()) boxes.push_back(seen.Text);
    // A release asks its own question once.
    if (c.Released) EXPECT_EQ(boxes.size(), 1u) << c.Name;
    else EXPECT_EQ(boxes, c.Refusal) << c.Name;
  }
}

TEST(PlayerCommandMenus, RosterChangesAreOffWhileTheTeamIsInAGame) {
  // The three groups follow different conditions. During game set-up the roster may still be
  // changed, though a game is in progress, but import is off. Clearing an injury in the game
  // lineup depends on the league's rule.
  struct Case {
    const char* Name;
    const char* Context;
    const char* InProgress;
    int InGameClearing;
    bool Changes;      // create, release, trade, modify, delete
    bool Import;
    bool ClearInjury;  // visible
  };
  const Case cases[] = {
      {"league screens", "ROSTER", "N", 0, true, true, true},
      {"game lineup", "GAMELINEUP", "Y", 0, false, false, false},
      {"game lineup, clearing allowed", "GAMELINEUP", "Y", 1, false, false, true},
      {"roster during game set-up", "ROSTER", "Y", 0, true, false, false},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    World& w = *world;
    Open(world);
    w.game.CallingContext = c.Context;
    w.game.GameInProgress = c.InProgress;
    w.league.LeagueRules.AllowInGameInjuryClearing = static_cast<std::uint8_t>(c.InGameClearing);
    EnablePlayerCommandMenus(*world.Form);
    for (const char* name : {"CREATEPLAYER", "RELEASEPLAYER", "TRADEPLAYER", "MODIFYPLAYERMENU", "ERASEPLAYER"})
      EXPECT_EQ(Item(*world.Form, name)->Enabled, c.Changes) << c.Name << " " << name;
    EXPECT_EQ(Item(*world.Form, "ImportPlayerMenu")->Enabled, c.Import) << c.Name;
    // This item is hidden instead of disabled, so its visibility is what gets checked.
    EXPECT_EQ(Item(*world.Form, "ClearInjuryMenu")->Visible, c.ClearInjury) << c.Name;
    // A disabled item's command does not run.
    w.windows.SelectedPlayer = 3;
    // No answer is queued here, and the player must still belong to team 1 after the click.
    if (!c.Changes) {
      world.Form->Menu_Click("RELEASEPLAYER");
      EXPECT_EQ(w.sides[1].Players[3].PlayerTeam, 1) << c.Name;
    }
  }
}

// ---- the trade window ------------------------------------------------------------------------------------

TEST(OneTeamDivisions, SlotsListedByDivision) {
  // Divisions 1 to 3 start at 1, 17 and 33, and 4 to 6 lie between them at 9, 25 and 41, eight
  // slots each up to 48. From division 7 on there are twelve each: division 18 starts at 49 + 11 *
  // 12 = 181.
  struct Case {
    int Division, First, Count;
  };
  const Case cases[] = {{1, 1, 8}, {2, 17, 8}, {3, 33, 8}, {4, 9, 8}, {5, 25, 8}, {6, 41, 8}, {7, 49, 12}, {18, 181, 12}};
  for (const Case& c : cases) {
    EXPECT_EQ(FirstDivisionSlotOf(c.Division), c.First) << c.Division;
    EXPECT_EQ(DivisionSlotCount(c.Division), c.Count) << c.Division;
  }
  RosterWorld world;
  OneTeamForm form(*world);
  form.Form_Activate();
  EXPECT_EQ(form.DIVlist.Items.size(), 18u);
  // List entries count from 0 and divisions from 1, so entry 3 is division 4, whose first slot is
  // 9.
  form.DIVlist_Click(3);
  ASSERT_EQ(form.LOCList.Items.size(), 8u);
  EXPECT_EQ(form.LOCList.Items.front(), " 9 " + world->league.CityNames[9]);
  // Choosing another division must replace the list, not add to it: entry 1 is now slot 2.
  form.DIVlist_Click(0);
  EXPECT_EQ(form.LOCList.Items[1], " 2 " + world->league.CityNames[2]);
}

// Opens the trade window from the roster window on `slot` and, inside it, chooses list entry
// `entry` of division 1, by the button or by a double click.
void TradeFrom(RosterWorld& world, int slot, int entry, bool doubleClick = false) {
  World& w = *world;
  // The function is kept by the form and runs when the menu item opens the trade window, so it
  // captures its values by copy. The division is clicked first because that fills the list the
  // entry is chosen from.
  world.Form->ShowOneTeam = [entry, doubleClick](OneTeamForm& form) {
    form.DIVlist_Click(0);
    form.LOCList.ListIndex = entry;
    if (doubleClick) form.LOCList_DblClick();
    else form.TRADECommand_Click();
  };
  w.windows.SelectedPlayer = slot;
  world.Form->Menu_Click("TRADEPLAYER");
}

// The player goes to slot 46 of team 2 with his ratings and statistics but without his jobs:
// punter mark, lineup places and skill depth place are cleared. His old slot keeps 255 if he has
// replay games and is free, 0, if he has none.
TEST(TradePlayer, ThePlayerMovesToTheLowestFreeSlot) {
  struct Case {
    const char* Name;
    int Games;     // his replay games
    int OldTeam;   // his old slot afterwards
    bool DoubleClick;
  };
  const Case cases[] = {
      {"played: his statistics stay under 255", 2, 255, false},
      {"not played: the slot is freed", 0, 0, true},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    World& w = *world;
    Open(world);
    Side& s = w.sides[1];
    const int p = 6;
    const std::string fullName = s.Players[p].FullName.Get();
    const std::string shortName = RTrim(s.Players[p].ShortName.Get());
    s.StatLines[2][p].Games = static_cast<std::uint8_t>(c.Games);
    // The kicker's job is recorded twice, as a mark on the player and as the side's punter; both
    // have to go, or the old team would still name him.
    s.Players[p].IsPunter = 1;
    s.Punter = p;
    // A skill place and a guard's place: the first is cleared by the trade and the second goes
    // with the player.
    s.PlayerRatings[p].DepthWR = 9;
    s.PlayerRatings[p].DepthG = 4;
    s.DefenseLineups[2][3] = p;
    s.DefenseSlotByPlayer[2][p] = 3;
    // Team 2 uses slots 1..45: slot 46 is the lowest free one, whatever his old slot.
    const std::string city2 = RTrim(w.league.CityNames[2]);
    world.Prompter.Expect(MsgYes);
    // Entry 1 of division 1 is team 2.
    TradeFrom(world, p, 1, c.DoubleClick);
    EXPECT_EQ(Texts(world.Prompter), std::vector<std::string>{"Trade " + shortName + " to " + city2 + "? | Trade " +
                                                              shortName + " to " + city2 + "?"})
        << c.Name;
    EXPECT_EQ(world.Form->OneTeam->TradeToSlot, 46) << c.Name;
    // The trade works on another team for a while; afterwards the scratch side and team must again
    // be those of the roster window.
    EXPECT_EQ(w.scratch.LoopSide, 1) << c.Name;
    EXPECT_EQ(w.scratch.TeamNumber, 1) << c.Name;
    EXPECT_EQ(s.Punter, 0) << c.Name;
    EXPECT_EQ(s.DefenseLineups[2][3], 0) << c.Name;
    EXPECT_EQ(s.Players[p].PlayerTeam, c.OldTeam) << c.Name;
    // The old team is checked on file too, because a trade saved for one team alone would leave
    // the player in both or in neither.
    EXPECT_EQ(FileRecord<PlayerRecord>(w, 1, p, BlockPart::Player).PlayerTeam, c.OldTeam) << c.Name;
    const Side newTeam = ReadBack(w, 2);
    EXPECT_EQ(newTeam.Players[46].PlayerTeam, 2) << c.Name;
    EXPECT_EQ(newTeam.Players[46].FullName.Get(), fullName) << c.Name;
    EXPECT_EQ(newTeam.Players[46].IsPunter, 0) << c.Name;
    EXPECT_EQ(newTeam.PlayerRatings[46].DepthWR, 0) << c.Name;
    EXPECT_EQ(newTeam.PlayerRatings[46].DepthG, 4) << c.Name;
    // The replay games go along even when the old slot keeps its own copy under 255.
    EXPECT_EQ(newTeam.StatLines[2][46].Games, c.Games) << c.Name;
    EXPECT_EQ(newTeam.PlayerExtras[46].DefenseSlots[2], 0) << c.Name;
  }
}

TEST(TradePlayer, RefusalsKeepTheWindowOpen) {
  struct Case {
    const char* Name;
    int Entry;       // in division 1: entry 0 is the player's own team 1, entry 5 a free slot
    int Answer;      // to the trade question; 0 when none is asked
    // Used as the player count of the whole test league, so with 100 the player's own team is full
    // as well.
    int PlayersOfTeam2;
    std::vector<std::string> Shown;
  };
  // In the expected texts # stands for the player, @ for the city in the league's list and $ for
  // the city in the team's own record; they are filled in from the world's data below.
  const std::vector<Case> cases = {
      {"own team", 0, 0, 45, {"This player is already on this team! | Trade Player"}},
      {"free slot", 5, 0, 45, {"There isn't a team here! | Trade Player"}},
      {"No to the question", 1, MsgNo, 45, {"Trade # to @? | Trade # to @?"}},
      // Every slot used.
      {"no openings", 1, MsgYes, 100,
       {"Trade # to @? | Trade # to @?",
        "$ has no roster openings! - 100 players + 0 traded free agents with stats. | $ has no roster openings! - 100 "
        "players + 0 traded free agents with stats."}},
  };
  for (const Case& c : cases) {
    RosterWorld world({.PlayersPerTeam = c.PlayersOfTeam2});
    World& w = *world;
    Open(world);
    const int p = 7;
    const Side before = w.sides[1];
    const std::string name = RTrim(before.Players[p].ShortName.Get());
    const std::string city = RTrim(w.league.CityNames[2]);
    const std::string teamCity = Trim(ReadTeamRecord(w, 2).City.Get());
    if (c.Answer != 0) world.Prompter.Expect(c.Answer);
    bool stillOpen = false;
    world.Form->ShowOneTeam = [&](OneTeamForm& form) {
      form.DIVlist_Click(0);
      form.LOCList.ListIndex = c.Entry;
      form.TRADECommand_Click();
      // Noted inside the function, right after the click, while the trade window is still at hand.
      stillOpen = form.Visible;
    };
    w.windows.SelectedPlayer = p;
    world.Form->Menu_Click("TRADEPLAYER");
    std::vector<std::string> expected;
    for (std::string text : c.Shown) {
      for (auto [mark, value] : {std::pair<std::string, std::string>{"#", name}, {"@", city}, {"$", teamCity}})
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
          text.replace(at, 1, value);
      expected.push_back(text);
    }
    EXPECT_EQ(Texts(world.Prompter), expected) << c.Name;
    EXPECT_TRUE(stillOpen) << c.Name;
    EXPECT_EQ(w.sides[1].Players[p].PlayerTeam, 1) << c.Name;
    // Even after the refusal that had to look into team 2, the scratch side and team are back on
    // the player's own team.
    EXPECT_EQ(w.scratch.LoopSide, 1) << c.Name;
    EXPECT_EQ(w.scratch.TeamNumber, 1) << c.Name;
    EXPECT_EQ(ReadBack(w, 1).Players[p].PlayerTeam, 1) << c.Name;
  }
}

// A division is not chosen and no entry is set, so pressing the button must end in one box and no
// trade.
TEST(TradePlayer, NothingSelectedInTheList) {
  RosterWorld world;
  World& w = *world;
  Open(world);
  world.Form->ShowOneTeam = [](OneTeamForm& form) {
    EXPECT_EQ(form.Caption, "Choose a new team for " + RTrim(form.w.sides[1].Players[8].ShortName.Get()));
    EXPECT_EQ(form.TRADECommand.Caption, "&Trade Player");
    form.TRADECommand_Click();
  };
  w.windows.SelectedPlayer = 8;
  world.Form->Menu_Click("TRADEPLAYER");
  EXPECT_EQ(Texts(world.Prompter), std::vector<std::string>{"You must select a location. | You must select a location."});
  // Opening the trade window sets the context that gives it the caption and button text of a
  // trade, and here the context is still in place afterwards.
  EXPECT_EQ(w.game.CallingContext, "TRADEPLAYER");
}

// The relocation is driven through the trade window's form, without the roster window. A taken
// slot is refused first, then the team moves from slot 2 to slot 150 with its city, players and
// schedule.
TEST(RelocateTeam, TheTeamAndItsGamesMoveToTheNewSlot) {
  RosterWorld world;
  World& w = *world;
  const int moving = 2;
  const std::string city = RTrim(w.league.CityNames[moving]);
  const std::string fullName = world.League().Player(moving, 1).Player.FullName.Get();
  // The caller has read the moving team's records into the transfer entries.
  w.league.TeamMisc[kTransferSlot] = ReadTeamMiscRecord(w, moving);
  w.league.CoachRecords[kTransferSlot] = ReadCoachRecord(w, moving);
  w.league.GamePlans[kTransferSlot] = ReadGamePlan(w, moving);
  // Counted before the move, home and away apart, so a game whose sides were swapped on the way
  // would show.
  long homeGames = 0, awayGames = 0;
  for (long g = 1; g <= w.league.SkedGameCount; ++g) {
    homeGames += w.league.Schedule[g].HomeTeam == moving;
    awayGames += w.league.Schedule[g].VisitorTeam == moving;
  }
  // Without any game of the moving team the schedule checks at the end would hold even if nothing
  // had been moved.
  ASSERT_GT(homeGames + awayGames, 0);
  // A team the loader would restyle (a known franchise's city and season, its look never set):
  // moved, it keeps its own abbreviation.
  TeamRecord header = ReadTeamRecord(w, moving);
  header.City = "Dallas";
  header.SeasonYear = 1961;
  header.Abbreviation = "XYZ";
  WriteTeamRecord(w, moving, header);
  TeamMiscRecord misc = ReadTeamMiscRecord(w, moving);
  // Marks the look as not yet set, which together with the city and season is what makes the
  // loader restyle a team.
  misc.IdentityFixMarker = 0;
  WriteTeamMiscRecord(w, moving, misc);
  // This context makes the same form ask for a new location and label its button for relocating
  // instead of trading.
  w.game.CallingContext = "MOVETEAM";
  w.scratch.TeamNumber = moving;
  OneTeamForm form(w);
  form.Form_Activate();
  EXPECT_EQ(form.Caption, "Choose A New Location For " + city);
  EXPECT_EQ(form.TRADECommand.Caption, "&Relocate Team");
  // Slot 3 is taken.
  form.DIVlist_Click(0);
  // Entry 2 of division 1 is slot 3, counted from entry 0 for slot 1.
  form.LOCList.ListIndex = 2;
  form.TRADECommand_Click();
  EXPECT_EQ(Texts(world.Prompter), std::vector<std::string>{"A team already exists here! | Move Team"});
  EXPECT_TRUE(form.Visible);
  // Slot 150 is entry 150 - 145 = 5 of division 15.
  form.DIVlist_Click(14);
  // Division 15 is the ninth of twelve slots: 49 + 8 * 12 = 145. The check stops the test if the
  // numbering changes, since entry 5 would then be another slot.
  ASSERT_EQ(FirstDivisionSlotOf(15), 145);
  form.LOCList.ListIndex = 5;
  form.TRADECommand_Click();
  EXPECT_FALSE(form.Visible);
  // The scratch team number still names the old slot after the move.
  EXPECT_EQ(w.scratch.TeamNumber, moving);
  EXPECT_EQ(RTrim(ReadCityName(w, 150)), city);
  EXPECT_EQ(RTrim(ReadCityName(w, moving)), "");
  // Read again from the file, so the counts below show what was saved and not what memory held.
  LoadSchedule(w);
  long home150 = 0, away150 = 0, left = 0;
  for (long g = 1; g <= w.league.SkedGameCount; ++g) {
    home150 += w.league.Schedule[g].HomeTeam == 150;
    away150 += w.league.Schedule[g].VisitorTeam == 150;
    // Every game has to leave the old number; one left behind would point at an empty slot.
    left += w.league.Schedule[g].HomeTeam == moving || w.league.Schedule[g].VisitorTeam == moving;
  }
  EXPECT_EQ(home150, homeGames);
  EXPECT_EQ(away150, awayGames);
  EXPECT_EQ(left, 0);
  const Side moved = ReadBack(w, 150);
  // Each used slot carries its team's number, so the move has to renumber the players and not
  // merely copy them.
  EXPECT_EQ(moved.Players[1].PlayerTeam, 150);
  EXPECT_EQ(moved.Players[1].FullName.Get(), fullName);
  // A free slot stays 0; it must not receive the new team's number and turn into a player.
  EXPECT_EQ(moved.Players[60].PlayerTeam, 0);
  EXPECT_EQ(ReadTeamRecord(w, 150).Abbreviation.Raw(), "XYZ");
}

}  // namespace
}  // namespace tf
