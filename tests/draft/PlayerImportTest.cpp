// The player importer: the browsed league's team and player lists, the import into the lowest
// free slots with the records read back, the refusals, a full roster, what an imported player
// keeps of his old team, and the browsed league left as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "data/PlayerFiles.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "draft/NewDraftLeague.h"
#include "draft/PlayerImport.h"
#include "fixtures/PointerTrace.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::LeagueFixture;
using test::LeagueOptions;

// The receiving league (four teams of 45) with team 1 in side 1, as the roster window leaves
// it, and a second league (three teams of 30, another seed) copied into the seasons folder
// as "Source", with a free-agent pool of three (one of them taken).
struct ImportWorld {
  // Declared ahead of the world, which is made from it; the constructor's initialiser gives it its
  // roster size.
  LeagueFixture receiving;
  // Another seed and smaller teams keep the browsed league's data apart from the receiving
  // league's.
  LeagueFixture source{LeagueOptions{.Teams = 3, .PlayersPerTeam = 30, .Seed = 2}};
  std::unique_ptr<World> w = receiving.MakeWorld();
  ScriptedPrompter& prompt = w->services.HeadlessPrompter;
  std::string seasons = SeasonsFolder(*w);
  // Just a path at this point; the constructor creates the folder and fills it.
  std::string browsed = seasons + "Source/";
  // Held by pointer because the form can be made only after side 1 has been loaded in the
  // constructor's body.
  std::unique_ptr<ImportPlayerForm> form;

  // The defaults add up to the 100 slots of a roster: 45 players and 55 open. The form takes the
  // open count as given, so a test may pass a number that disagrees with the roster. The browsed
  // files and agents are written first, then side 1 is loaded, then the form is made and shown,
  // and last its folder is set to a league that is complete by then.
  explicit ImportWorld(int receivingPlayers = 45, int openSlots = 55)
      : receiving(LeagueOptions{.PlayersPerTeam = receivingPlayers}) {
    EXPECT_TRUE(CreateFolderTree(browsed));
    for (const std::string& name : ListFolder(source.LeagueFolder()))
      ReplaceFile(browsed + name, ReadWholeFile(source.LeagueFolder() + name));
    WriteAgents();
    LoadSetup(*w);
    LoadLeague(*w);
    LoadSide1();
    form = std::make_unique<ImportPlayerForm>(*w, 1, openSlots);
    form->Form_Load();
    form->Form_Activate();
    form->Dir1.SetPath(browsed);
  }
  // LoadTeam gets its target through the world: LoopSide picks the side and TeamNumber the team,
  // so both must be set before the call.
  void LoadSide1() {
    w->scratch.LoopSide = 1;
    w->scratch.TeamNumber = 1;
    w->sides[1].SideTeamNumber = 1;
    LoadTeam(*w);
  }
  // Writes through a second world pointed at the browsed folder, so the main world's league folder
  // never changes. The three agents are copies of one player and differ only in name and team.
  void WriteAgents() {
    std::unique_ptr<World> at = receiving.MakeWorld();
    at->program.LeagueFolder = browsed;
    // 255 marks an agent as available, while the 2 marks Mercer as taken by team 2. They are
    // numbered from 1 in this order, which is not the order of their names.
    const std::pair<const char*, int> agents[] = {{"Zorn,Alvin", 255}, {"Abbot,Boyd", 255}, {"Mercer,Cal", 2}};
    long number = 1;
    for (const auto& [name, team] : agents) {
      PlayerBlock b = source.Player(1, 5);
      b.Player.FullName = name;
      b.Player.PlayerTeam = team;
      WriteAgentBlock(*at, number++, b);
    }
  }
  // Row 0 is the free agents; row n, from 1 up, is the team in ImportTeamRows[n - 1]. The click
  // handler is called by hand after the index is set.
  void Choose(int row) {
    form->TEAMLIST.ListIndex = row;
    form->TEAMLIST_Click();
  }
  // Marks list rows, not roster slots, and leaves earlier marks as they are.
  void Select(std::initializer_list<int> rows) {
    for (int r : rows) form->PlayerSelected[static_cast<std::size_t>(r)] = true;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& seen : prompt.Shown()) texts.push_back(seen.Text + " | " + seen.Title);
    return texts;
  }
  // The receiving team as its files hold it now, read into side 3.
  const Side& ReadBack() {
    // Side 3 is used so that side 1, the team being edited, stays as it is in memory. LoopSide
    // goes back to 1 afterwards for the code that follows. The returned reference shows the next
    // read's data once this is called again.
    w->scratch.LoopSide = 3;
    w->scratch.TeamNumber = 1;
    w->sides[3].SideTeamNumber = 1;
    LoadTeam(*w);
    w->scratch.LoopSide = 1;
    return w->sides[3];
  }
  // Whole contents by file name, so that an added, missing or altered file shows up when two of
  // these are compared.
  std::map<std::string, std::vector<std::uint8_t>> BrowsedFiles() const {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const std::string& name : ListFolder(browsed)) files[name] = ReadWholeFile(browsed + name);
    return files;
  }
};

TEST(PlayerImportTest, ActivationAndTheBrowsedLeaguesTeams) {
  ImportWorld t;
  const ImportPlayerForm& f = *t.form;
  const std::string city = Trim(t.w->sides[1].SideTeamHeader.City.Get());
  // The caption takes the city with its padding, the label below takes it trimmed.
  EXPECT_EQ(f.Caption, "Import A Player To " + t.w->sides[1].SideTeamHeader.City.Raw());
  EXPECT_EQ(f.Label5.Caption, city + " Open Roster Slots: 55");
  // The screen's 1920 pixels of 15 twips: four fifths of it, the design's proportions kept.
  EXPECT_DOUBLE_EQ(f.Width, 23040);
  // 1920 pixels of 15 twips are 28800, and four fifths of that are 23040; the height comes to
  // 15840.
  EXPECT_DOUBLE_EQ(f.Height, 23040 * 6600.0 / 9600);
  std::vector<std::string> expected = {"Free Agents"};
  std::vector<std::pair<std::string, int>> teams;
  for (int team = 1; team <= 3; ++team) teams.emplace_back(t.source.Team(team).CityName, team);
  // Pairs sort by city name first and by team number where names are equal. The season year leads
  // the shown text but plays no part in the order.
  std::sort(teams.begin(), teams.end());
  std::vector<int> rows;
  for (const auto& [name, team] : teams) {
    expected.push_back(std::to_string(t.source.Team(team).Header.SeasonYear.Get()) + " " + RTrim(name));
    rows.push_back(team);
  }
  EXPECT_EQ(f.TEAMLIST.Items, expected);
  // Holds team numbers without an entry for "Free Agents", so it runs one behind the rows of the
  // list.
  EXPECT_EQ(f.ImportTeamRows, rows);
  EXPECT_TRUE(f.PlayerList.Items.empty());
}

TEST(PlayerImportTest, ATeamsPlayersAreListedByPositionGroup) {
  ImportWorld t;
  const std::vector<int>& rows = t.form->ImportTeamRows;
  // Finds the row that shows team 1, whatever place its city takes in the sorting; the 1 added
  // skips the "Free Agents" row.
  const int row = static_cast<int>(std::find(rows.begin(), rows.end(), 1) - rows.begin()) + 1;
  t.Choose(row);
  // Slot 27 is a receiver who also returns (RET): he is listed with the receivers.
  EXPECT_EQ(t.form->ImportRowPlayer,
            (std::vector<long>{1, 25, 2, 26, 3, 4, 5, 27, 6, 28, 8, 10, 30, 9, 7, 11, 29,
                               12, 15, 13, 14, 17, 16, 18, 19, 20, 21, 22, 23, 24}));
  // The first row is slot 1, shown as the padded name, a blank, the trimmed offensive position and
  // two more blanks.
  const PlayerRecord& first = t.source.Player(1, 1).Player;
  EXPECT_EQ(t.form->PlayerList.Items.front(), first.FullName.Raw() + " " + Trim(first.OffPosition.Get()) + "  ");
}

TEST(PlayerImportTest, OnlyUntakenFreeAgentsAreListedByName) {
  ImportWorld t;
  t.Choose(0);
  // Abbot is agent 2 and Zorn agent 1, so sorting by name gives 2, 1; Mercer is taken and left
  // out.
  EXPECT_EQ(t.form->ImportRowPlayer, (std::vector<long>{2, 1}));
  ASSERT_EQ(t.form->PlayerList.Items.size(), 2u);
  EXPECT_EQ(t.form->PlayerList.Items[0].substr(0, 21), "Abbot,Boyd           ");
  // Three agents and an element 0: the list is indexed by agent number, which starts at 1, and
  // Mercer keeps his place in it.
  EXPECT_EQ(t.form->Agents.size(), 4u);
}

TEST(PlayerImportTest, AFolderWithoutAgentsSaysSo) {
  ImportWorld t;
  // Removed after the form was activated, so the click itself has to notice that the agents are
  // gone.
  std::filesystem::remove(t.browsed + "AGENTS");
  std::filesystem::remove(t.browsed + "AGENTS-II");
  t.Choose(0);
  EXPECT_TRUE(t.form->PlayerList.Items.empty());
  EXPECT_EQ(t.Texts(), (std::vector<std::string>{"There are no free agents! | No Free Agents!"}));
}

// The free agents are listed under the hourglass; a folder without them is told with the normal
// pointer.
TEST(PlayerImportTest, TheAgentsAreListedUnderTheHourglass) {
  for (const bool agents : {true, false}) {
    ImportWorld t;
    if (!agents) {
      std::filesystem::remove(t.browsed + "AGENTS");
      std::filesystem::remove(t.browsed + "AGENTS-II");
    }
    // Attached just before the click, so that nothing from setting up the world appears among the
    // events.
    test::PointerTrace trace(*t.w, t.form->BusyPointer);
    t.Choose(0);
    const std::vector<std::string> listed{"hourglass", "normal"};
    const std::vector<std::string> none{"hourglass", "normal", "box: There are no free agents!"};
    EXPECT_EQ(trace.Events, agents ? listed : none) << agents;
  }
}

// Imports take the lowest slots not holding a player of the team: slot 7, emptied, first.
TEST(PlayerImportTest, ImportsGoToTheLowestFreeSlotsAndAreSaved) {
  struct Case {
    const char* name;
    bool agents;
    std::vector<int> rows;
  };
  const Case cases[] = {{"from a team", false, {0, 2}}, {"free agents", true, {0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImportWorld t;
    // Emptied in memory and then saved, so that the roster in the files has the same gap. With 45
    // players the free slots are then 7, 46, 47 and so on.
    t.w->sides[1].Players[7].PlayerTeam = 0;
    SaveTeam(*t.w);
    t.Choose(c.agents ? 0 : 1);
    const int shown = c.agents ? 0 : t.form->ImportTeamRows[0];
    // The expected players, noted before the import in the order of their rows, which is also the
    // order in which they take slots.
    std::vector<PlayerBlock> copied;
    for (int r : c.rows) {
      const long n = t.form->ImportRowPlayer[static_cast<std::size_t>(r)];
      // ImportRowPlayer gives an agent number or a roster slot, depending on the row chosen in the
      // team list.
      copied.push_back(c.agents ? t.form->Agents[static_cast<std::size_t>(n)] : t.source.Player(shown, static_cast<int>(n)));
    }
    t.Select({c.rows[0], c.rows[1]});
    // The answer is queued before the command, which asks for confirmation while it runs.
    t.prompt.Expect(MsgYes);
    t.form->ImportPlayersCommand_Click();
    EXPECT_EQ(t.Texts(), (std::vector<std::string>{"Import 2 Players? | Confirm Import!", "Import Complete! | Import Complete!"}));
    // 55 less the two imported. The form was given its count before slot 7 was emptied, so that
    // slot does not add to it.
    EXPECT_EQ(t.form->OpenRosterSlots, 53);
    EXPECT_EQ(t.form->Label5.Caption, Trim(t.w->sides[1].SideTeamHeader.City.Get()) + " Open Roster Slots: 53");
    const Side& back = t.ReadBack();
    const int slots[] = {7, 46};
    for (std::size_t k = 0; k < 2; ++k) {
      const int slot = slots[k];
      EXPECT_EQ(back.Players[slot].FullName.Raw(), copied[k].Player.FullName.Raw());
      EXPECT_EQ(back.Players[slot].PlayerTeam, 1);
      EXPECT_EQ(back.StatLines[1][slot].RushAttempts, copied[k].Line1.RushAttempts);
      EXPECT_EQ(back.StatLines[1][slot].PassAttempts, copied[k].Line1.PassAttempts);
      EXPECT_EQ(back.Players[slot].OffPosition.Raw(), copied[k].Player.OffPosition.Raw());
    }
    // The next free slot is untouched, so exactly two places were filled.
    EXPECT_EQ(back.Players[47].PlayerTeam, 0);
    // The selection stays after an import.
    EXPECT_TRUE(t.form->PlayerSelected[static_cast<std::size_t>(c.rows[0])]);
  }
}

TEST(PlayerImportTest, AnImportedPlayerKeepsNoneOfHisOldTeamsSettings) {
  ImportWorld t;
  t.Choose(1);
  const int from = static_cast<int>(t.form->ImportRowPlayer[0]);
  // A reference into the form's own copy of the browsed team: the changes below are what the
  // import will pick up, while the browsed files stay as they are.
  PlayerBlock& b = t.form->SourcePlayers[static_cast<std::size_t>(from)];
  PlayerRecord& p = b.Player;
  // From here every setting tied to a team gets a value other than the one expected afterwards, so
  // a field the import forgot would show.
  p.InjuryStatus = 99;
  p.PlayerOption1 = 1;
  p.PlayerOption2 = 5;
  p.PlayerOption3 = 2;
  p.IsKickoffKicker = p.KickReturnerSlot = p.IsPuntReturner1 = p.IsPunter = p.IsFieldGoalKicker = 1;
  p.IsHolder = p.IsLongSnapper = 1;
  PlayerRatingsRecord& r = b.Ratings;
  r.IsPuntReturner2 = 1;
  r.DepthQB = r.DepthRB = r.DepthRB2 = r.DepthWR = r.DepthTE = r.DepthG = r.DepthC = r.DepthT = 2;
  r.DepthDE = r.DepthDT = r.DepthILB = r.DepthOLB = r.DepthCB = r.DepthS = 3;
  for (U8& slot : b.Extra.OffenseSlots) slot = 4;
  for (U8& slot : b.Extra.DefenseSlots) slot = 5;
  PlayerUsageRecord& u = b.Usage;
  u.UsageListMarker = 65;
  for (U8& check : u.OffensiveUsage) check = 1;
  for (U8& check : u.DefensiveUsage) check = 1;
  // Name, age and salary belong to the player himself and must come through unchanged.
  const std::string name = p.FullName.Raw();
  const int age = p.Age;
  const long salary = p.Salary;
  // Slot 46 held a released player whose lineup places are still in the side's tables.
  t.w->sides[1].Players[46].PlayerTeam = 255;
  SaveTeam(*t.w);

  // The copy as the import settles it, before the team's next load sets its usage up again.
  PlayerBlock block = b;
  SettleImportedPlayer(block, 1);
  // Values of different field types are widened to long, so that one loop can compare them and
  // name the field that fails.
  struct Field {
    const char* name;
    long value;
    long expected;
  };
  const PlayerRecord& q = block.Player;
  const PlayerRatingsRecord& qr = block.Ratings;
  // The three roles go back to 3, not 0; the other team settings become 0.
  const Field fields[] = {
      {"team", q.PlayerTeam, 1},          {"inactive", q.InjuryStatus, 0},     {"role 1", q.PlayerOption1, 3},
      {"role 2", q.PlayerOption2, 3},     {"role 3", q.PlayerOption3, 3},      {"kickoff", q.IsKickoffKicker, 0},
      {"returner", q.KickReturnerSlot, 0}, {"punt returner", q.IsPuntReturner1, 0}, {"punter", q.IsPunter, 0},
      {"kicker", q.IsFieldGoalKicker, 0}, {"holder", q.IsHolder, 0},           {"snapper", q.IsLongSnapper, 0},
      {"punt returner 2", qr.IsPuntReturner2, 0}, {"QB", qr.DepthQB, 0},       {"RB", qr.DepthRB, 0},
      {"RB2", qr.DepthRB2, 0},            {"WR", qr.DepthWR, 0},               {"TE", qr.DepthTE, 0},
      {"G", qr.DepthG, 0},                {"C", qr.DepthC, 0},                 {"T", qr.DepthT, 0},
      {"DE", qr.DepthDE, 0},              {"DT", qr.DepthDT, 0},               {"ILB", qr.DepthILB, 0},
      {"OLB", qr.DepthOLB, 0},            {"CB", qr.DepthCB, 0},               {"S", qr.DepthS, 0},
      {"offense slot 1", block.Extra.OffenseSlots[1], 0}, {"offense slot 12", block.Extra.OffenseSlots[12], 0},
      {"defense slot 1", block.Extra.DefenseSlots[1], 0}, {"defense slot 15", block.Extra.DefenseSlots[15], 0},
      {"usage marker", block.Usage.UsageListMarker, 0}, {"offense use 1", block.Usage.OffensiveUsage[1], 0},
      {"offense use 5", block.Usage.OffensiveUsage[5], 0}, {"defense use 1", block.Usage.DefensiveUsage[1], 0},
      {"defense use 5", block.Usage.DefensiveUsage[5], 0}, {"age", q.Age, age},  {"salary", q.Salary, salary},
  };
  for (const Field& field : fields) EXPECT_EQ(field.value, field.expected) << field.name;
  EXPECT_EQ(q.FullName.Raw(), name);

  // Puts slot 46 into an offensive and a defensive lineup, in both directions: place to player and
  // player to place. Done after the save, so these leftovers exist in side 1's memory only.
  t.w->sides[1].OffenseLineups[1][3] = 46;
  t.w->sides[1].OffenseSlotByPlayer[1][46] = 3;
  t.w->sides[1].DefenseLineups[15][9] = 46;
  t.w->sides[1].DefenseSlotByPlayer[15][46] = 9;
  t.w->league.PlayerGameHighs[1][46].GameDataMarker = 99;
  t.Select({0});
  t.prompt.Expect(MsgYes);
  t.form->ImportPlayersCommand_Click();
  EXPECT_EQ(t.Texts(), (std::vector<std::string>{"Import 1 Player? | Confirm Import!", "Import Complete! | Import Complete!"}));
  const Side& back = t.ReadBack();
  EXPECT_EQ(back.Players[46].FullName.Raw(), name);
  EXPECT_EQ(back.Players[46].InjuryStatus, 0);
  EXPECT_EQ(back.PlayerRatings[46].DepthQB, 0);
  EXPECT_EQ(back.PlayerExtras[46].OffenseSlots[1], 0);
  // Checked in side 1 itself, because the import must also clear the former player's places from
  // the team held in memory; otherwise the newcomer would inherit them.
  EXPECT_EQ(t.w->sides[1].OffenseLineups[1][3], 0);
  EXPECT_EQ(t.w->sides[1].DefenseLineups[15][9], 0);
}

// The refusals leave the team as it was.
TEST(PlayerImportTest, RefusalsImportNothing) {
  struct Case {
    const char* name;
    std::vector<int> rows;
    int openSlots;
    int answer;
    std::vector<std::string> texts;
  };
  // Stands in for the fixture's city, which is known only once the world has been built.
  const std::string city = "CITY";
  const Case cases[] = {
      {"nothing selected", {}, 55, MsgYes, {"You Must Select Players To Import! | You Must Select Players To Import!"}},
      {"more than the open slots", {0, 1, 2}, 2, MsgYes, {"CITY Only Has 2 Open Slots! | CITY Only Has 2 Open Slots!"}},
      {"as many as the open slots, answered No", {0, 1}, 2, MsgNo, {"Import 2 Players? | Confirm Import!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The roster really has 55 free slots, so a refusal at 2 shows that the form's own count sets
    // the limit.
    ImportWorld t(45, c.openSlots);
    const std::string shownCity = Trim(t.w->sides[1].SideTeamHeader.City.Get());
    t.Choose(1);
    for (int r : c.rows) t.form->PlayerSelected[static_cast<std::size_t>(r)] = true;
    // An answer is queued only where the question is reached; the other two cases are refused
    // before it.
    if (c.answer == MsgNo) t.prompt.Expect(MsgNo);
    t.form->ImportPlayersCommand_Click();
    std::vector<std::string> expected;
    for (std::string text : c.texts) {
      // Replaces the word in both text and title. The search starts over each time, so it ends
      // only as long as the city's name does not itself contain "CITY".
      for (std::size_t at; (at = text.find(city)) != std::string::npos;) text.replace(at, city.size(), shownCity);
      expected.push_back(text);
    }
    EXPECT_EQ(t.Texts(), expected);
    EXPECT_EQ(t.form->OpenRosterSlots, c.openSlots);
    EXPECT_EQ(t.ReadBack().Players[46].PlayerTeam, 0);
  }
}

// A team that fills up during the import keeps the players imported before.
TEST(PlayerImportTest, AFullTeamEndsTheImport) {
  // The form is told of three open slots while slot 100 is the only free one, so the count allows
  // the import but the second player finds no place.
  ImportWorld t(99, 3);
  t.Choose(1);
  t.Select({0, 1, 2});
  t.prompt.Expect(MsgYes);
  t.form->ImportPlayersCommand_Click();
  EXPECT_EQ(t.Texts(), (std::vector<std::string>{"Import 3 Players? | Confirm Import!",
                                                 "This team is full! | This team is full!"}));
  // One player went in, so 3 becomes 2; the two who found no slot are not counted.
  EXPECT_EQ(t.form->OpenRosterSlots, 2);
  const Side& back = t.ReadBack();
  EXPECT_EQ(back.Players[100].PlayerTeam, 1);
  // Row 1 of the team list is ImportTeamRows[0], and the first selected row is the player who got
  // the last slot.
  EXPECT_EQ(back.Players[100].FullName.Raw(),
            t.source.Player(t.form->ImportTeamRows[0], static_cast<int>(t.form->ImportRowPlayer[0])).Player.FullName.Raw());
}

TEST(PlayerImportTest, TheBrowsedLeagueIsOnlyRead) {
  ImportWorld t;
  const auto before = t.BrowsedFiles();
  // Opens every team and the free agents once, so that listing is covered as well as importing.
  for (int row = 0; row < static_cast<int>(t.form->TEAMLIST.Items.size()); ++row) t.Choose(row);
  t.Choose(1);
  t.Select({0, 1});
  t.prompt.Expect(MsgYes);
  t.form->ImportPlayersCommand_Click();
  t.Choose(0);
  t.Select({0});
  t.prompt.Expect(MsgYes);
  t.form->ImportPlayersCommand_Click();
  const auto after = t.BrowsedFiles();
  for (const auto& [name, bytes] : after) {
    SCOPED_TRACE(name);
    // Catches a file that was added, and must stop here because the lookups below need the name to
    // exist. A file that vanished is caught by the comparison of the two counts at the end.
    ASSERT_EQ(before.count(name), 1u);
    EXPECT_EQ(bytes.size(), before.at(name).size());
    // Compared as a plain truth value, so that a failure does not print whole files.
    EXPECT_TRUE(bytes == before.at(name));
  }
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(t.w->program.LeagueFolder, t.receiving.LeagueFolder());
}

// Only folders inside the seasons folder are browsed: another folder, or a link out of it,
// lists no team and no player.
TEST(PlayerImportTest, FoldersOutsideTheSeasonsFolderListNothing) {
  // The folder is given as a function because its path, and the link, depend on the world made for
  // that case.
  struct Case {
    const char* name;
    std::function<std::string(ImportWorld&)> folder;
  };
  const Case cases[] = {
      {"the receiving league's own folder", [](ImportWorld& t) { return t.receiving.LeagueFolder(); }},
      {"a link to it inside the seasons folder",
       [](ImportWorld& t) {
         // By its name the link lies inside the seasons folder, but it leads outside, so a check
         // of the path's text alone would let it through.
         const std::string link = t.seasons + "Linked";
         std::filesystem::create_directory_symlink(WithoutTrailingSep(t.receiving.LeagueFolder()), link);
         return link + "/";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImportWorld t;
    // Setting the folder succeeds in both cases; it is the listing that has to stay empty.
    ASSERT_TRUE(t.form->Dir1.SetPath(c.folder(t)));
    EXPECT_EQ(t.form->TEAMLIST.Items, (std::vector<std::string>{"Free Agents"}));
    t.Choose(0);
    EXPECT_TRUE(t.form->PlayerList.Items.empty());
    // No box appears here, unlike in a browsed league whose agent files are gone.
    EXPECT_TRUE(t.prompt.Shown().empty());
  }
}

}  // namespace
}  // namespace tf
