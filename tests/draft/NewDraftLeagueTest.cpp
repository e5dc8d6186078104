// The new draft league: its refusals, the folder checks, created and imported teams and the
// imported free-agent pool.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "draft/NewDraftLeague.h"
#include "fixtures/PointerTrace.h"
#include "fixtures/LeagueFixture.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::LeagueFixture;
using test::LeagueOptions;

const StatLine kZeroLine{};
const PassingSplitsRecord kZeroPassing{};
const RushReceiveSplitsRecord kZeroRushReceive{};

// A source league of four teams of 45 players in the seasons folder, and a World on it.
// The source league is the fixture's league copied into the seasons folder as "Source".
struct DraftLeagueWorld {
  LeagueFixture source;
  std::unique_ptr<World> w = source.MakeWorld();
  NewDraftLeagueForm form{*w};
  ScriptedPrompter& prompt = w->services.HeadlessPrompter;
  std::string seasons = SeasonsFolder(*w);

  DraftLeagueWorld() {
    const std::string copy = seasons + "Source/";
    EXPECT_TRUE(CreateFolderTree(copy));
    for (const std::string& name : ListFolder(source.LeagueFolder()))
      ReplaceFile(copy + name, ReadWholeFile(source.LeagueFolder() + name));
    form.Form_Load();
    form.Form_Activate();
  }
  std::string NewFolder() const { return seasons + "Draft2023/"; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& seen : prompt.Shown()) texts.push_back(seen.Text + " | " + seen.Title);
    return texts;
  }
  void Choose(ListControl& list, std::string_view item) {
    for (std::size_t i = 0; i < list.Items.size(); ++i)
      if (list.Items[i] == item) list.ListIndex = static_cast<int>(i);
  }
  // "Draft2023" made with the teams and the players of "Source".
  void ImportFromSource() {
    form.LeagueFolderLabel.Caption = "Draft2023";
    form.TeamOption_Click(1);
    Choose(form.TeamFolderList, "Source");
    form.PlayerOptions_Click(1);
    Choose(form.PlayerFolderList, "Source");
    form.CreateCommand_Click();
  }
};

TEST(NewDraftLeagueTest, LoadAndActivateFillTheLists) {
  DraftLeagueWorld t;
  const NewDraftLeagueForm& f = t.form;
  EXPECT_EQ(f.Caption, "Create New Draft League");
  EXPECT_EQ(f.YearList.Items.front(), "1920");
  EXPECT_EQ(f.YearList.Items.back(), "2050");
  EXPECT_EQ(f.YearList.Items[static_cast<std::size_t>(f.YearList.ListIndex)], "2023");
  EXPECT_EQ(f.DivisionsList.Items[static_cast<std::size_t>(f.DivisionsList.ListIndex)], "2 Divisions");
  EXPECT_EQ(f.TeamsList.Items[static_cast<std::size_t>(f.TeamsList.ListIndex)], "8 Teams/Division");
  EXPECT_EQ(f.TeamsList.Items.front(), "1 Team/Division");
  EXPECT_EQ(f.DivisionsList.Items.back(), "8 Divisions");
  EXPECT_EQ(f.TeamFolderList.Items, (std::vector<std::string>{std::string(99, '-'), "Source"}));
  EXPECT_EQ(f.PlayerFolderList.ListIndex, 0);
  EXPECT_EQ(f.LeagueFolderLabel.Caption, "");
  EXPECT_TRUE(f.TeamOption[0].Value);
  EXPECT_TRUE(f.PlayerOptions[0].Value);
}

// Every refusal before anything is written: the three checks, a name that is not a bare name,
// and a folder that holds a file.
TEST(NewDraftLeagueTest, RefusalsChangeNothing) {
  struct Case {
    const char* Name;
    int TeamOption;
    int PlayerOption;
    const char* Message;
  };
  const char* bareOnly = " must be a plain name, without \\, /, \"..\" or control characters! | Invalid Selection!";
  const std::vector<Case> cases{
      {"  ", 0, 0, "You must enter a new folder name! | Invalid Selection!"},
      {"New", 1, 0, "You must select a TEAM folder! | Missing Selection!"},
      {"New", 0, 1, "You must select a PLAYER folder! | Missing Selection!"},
      {"New", 1, 1, "You must select a TEAM folder! | Missing Selection!"},
      {"..", 0, 0, nullptr},
      {"a/b", 0, 0, nullptr},
      {"a\\b", 0, 0, nullptr},
      {"bad\x01name", 0, 0, nullptr},
      {"Source", 0, 0, nullptr},  // holds a league
  };
  for (const Case& c : cases) {
    DraftLeagueWorld t;
    const std::string league = t.w->program.LeagueFolder;
    t.form.LeagueFolderLabel.Caption = c.Name;
    t.form.TeamOption_Click(c.TeamOption);
    t.form.PlayerOptions_Click(c.PlayerOption);
    t.form.CreateCommand_Click();
    const std::vector<std::string> texts = t.Texts();
    ASSERT_EQ(texts.size(), 1u) << c.Name;
    std::string expected;
    if (c.Message) expected = c.Message;
    else if (std::string(c.Name) == "Source") expected = t.seasons + "Source/ already exists! | Folder already exists!";
    else expected = std::string("The folder name \"") + Trim(c.Name) + "\"" + bareOnly;
    EXPECT_EQ(texts[0], expected) << c.Name;
    EXPECT_EQ(ListFolder(t.seasons), std::vector<std::string>{"Source"}) << c.Name;
    EXPECT_EQ(t.w->program.LeagueFolder, league) << c.Name;
    EXPECT_TRUE(t.form.Visible);
  }
}

// A folder that cannot be made stops the command: no league is opened or reset elsewhere.
TEST(NewDraftLeagueTest, AFolderThatCannotBeMadeStops) {
  DraftLeagueWorld t;
  ReplaceFile(t.seasons + "Blocked", std::string_view("a file, not a folder"));
  const std::string league = t.w->program.LeagueFolder;
  t.form.LeagueFolderLabel.Caption = "Blocked";
  t.form.TeamOption_Click(2);
  t.form.CreateCommand_Click();
  EXPECT_EQ(t.Texts(), std::vector<std::string>{t.seasons + "Blocked/ could not be created! | Folder not created!"});
  EXPECT_EQ(t.w->program.LeagueFolder, league);
  EXPECT_TRUE(FileExists(t.seasons + "Blocked"));
  EXPECT_EQ(ReadCityName(*t.w, 1), t.source.Team(1).CityName);  // the open league is as it was
  EXPECT_EQ(ReadCityName(*t.w, 24), "");
  EXPECT_TRUE(t.form.Visible);
}

// The folder is looked at under the hourglass; a folder that holds a league already is told with
// the normal pointer.
TEST(NewDraftLeagueTest, TheFolderRefusalComesWithTheNormalPointer) {
  DraftLeagueWorld t;
  t.form.LeagueFolderLabel.Caption = "Source";
  test::PointerTrace trace(*t.w, t.form.Hourglass);
  t.form.CreateCommand_Click();
  EXPECT_EQ(trace.Events,
            (std::vector<std::string>{"hourglass", "normal", "box: " + t.seasons + "Source/ already exists!"}));
}

TEST(NewDraftLeagueTest, NoTeamsAndNoPlayersMakeAnEmptyLeague) {
  DraftLeagueWorld t;
  t.form.LeagueFolderLabel.Caption = " Draft2023 ";
  t.form.CreateCommand_Click();
  EXPECT_EQ(t.Texts(), std::vector<std::string>{t.NewFolder() + " Created! | " + t.NewFolder() + " Created!"});
  EXPECT_FALSE(t.form.Visible);
  World& w = *t.w;
  EXPECT_EQ(w.program.LeagueFolder, t.NewFolder());
  EXPECT_EQ(w.program.RecentLeagues[1], t.NewFolder());
  EXPECT_EQ(w.program.BBsetup.LastLeagueFolder.Get(), t.NewFolder());
  EXPECT_EQ(w.league.LeagueRules.LeagueName.Get(), "");
  for (int slot = 1; slot <= kMaxTeams; ++slot) EXPECT_EQ(ReadCityName(w, slot), "") << slot;
  EXPECT_EQ(CountFreeAgents(w), 0);
}

// Created teams: the division blocks of the window's divisions, names, abbreviations, year and
// the colour numbers 15/255 as the team save keeps them (0/15).
TEST(NewDraftLeagueTest, CreatedTeamsFillTheDivisionBlocks) {
  struct Case {
    const char* Divisions;
    const char* Teams;
    std::vector<std::pair<int, int>> SlotAndTeam;  // slot, n of "Team" n
    int Count;
  };
  const std::vector<Case> cases{
      {"2 Divisions", "8 Teams/Division", {{1, 1}, {8, 8}, {17, 9}, {24, 16}}, 16},
      {"8 Divisions", "8 Teams/Division", {{1, 1}, {17, 9}, {33, 17}, {49, 25}, {9, 33}, {25, 41}, {41, 49}, {61, 57}, {68, 64}},
       64},
      {"1 Division", "1 Team/Division", {{1, 1}}, 1},
  };
  for (const Case& c : cases) {
    DraftLeagueWorld t;
    t.form.LeagueFolderLabel.Caption = "Draft2023";
    t.Choose(t.form.YearList, "1999");
    t.Choose(t.form.DivisionsList, c.Divisions);
    t.Choose(t.form.TeamsList, c.Teams);
    t.form.TeamOption_Click(2);
    t.form.CreateCommand_Click();
    World& w = *t.w;
    int used = 0;
    for (int slot = 1; slot <= kMaxTeams; ++slot) used += ReadCityName(w, slot).empty() ? 0 : 1;
    EXPECT_EQ(used, c.Count) << c.Divisions;
    for (const auto& [slot, n] : c.SlotAndTeam) {
      SCOPED_TRACE(std::string(c.Divisions) + " slot " + std::to_string(slot));
      EXPECT_EQ(ReadCityName(w, slot), "Team" + std::to_string(n));
      const TeamRecord h = ReadTeamRecord(w, slot);
      EXPECT_EQ(h.City.Get(), "Team" + std::to_string(n));
      EXPECT_EQ(h.Nickname.Get(), "Team" + std::to_string(n));
      EXPECT_EQ(h.Abbreviation.Get(), ("T" + std::to_string(n)).substr(0, 3));
      EXPECT_EQ(h.SeasonYear, 1999);
      EXPECT_EQ(h.LegacyForeColorNumber, 0);
      EXPECT_EQ(h.LegacyBackColorNumber, 15);
      EXPECT_EQ(h.RosterFormatMarker, 2004);
    }
  }
}

// Imported teams keep their names, settings and colours, take the chosen year and lose every
// player; imported players join the pool behind the source's own agents, all available.
TEST(NewDraftLeagueTest, ImportsTeamsAndPlayersFromALeague) {
  DraftLeagueWorld t;
  {
    // Two agents of the source's own pool, one of them taken.
    std::unique_ptr<World> s = t.source.MakeWorld();
    s->program.LeagueFolder = t.seasons + "Source/";
    PlayerBlock taken = t.source.Player(1, 1);
    taken.Player.PlayerTeam = 0;
    WriteAgentBlock(*s, 1, taken);
    PlayerBlock free = t.source.Player(2, 2);
    free.Player.PlayerTeam = 255;
    WriteAgentBlock(*s, 2, free);
  }
  {
    // Team 1's first player with role levels and special-teams duties to be reset.
    const std::string path = t.seasons + "Source/" + RosterFileName(1);
    RosterImage roster(ReadWholeFile(path));
    PlayerRecord p{};
    const long record = RosterRecordNumber(RosterLayout::Blocks800, 1, BlockPart::Player);
    roster.Read(record, p);
    p.PlayerOption1 = 1;
    p.PlayerOption3 = 5;
    p.IsPunter = 1;
    p.KickReturnerSlot = 2;
    roster.Write(record, p);
    ReplaceFile(path, roster.Bytes());
  }
  t.Choose(t.form.YearList, "2010");
  t.ImportFromSource();
  World& w = *t.w;
  ASSERT_EQ(w.program.LeagueFolder, t.NewFolder());

  for (int team = 1; team <= 4; ++team) {
    SCOPED_TRACE(team);
    const test::FixtureTeam& original = t.source.Team(team);
    EXPECT_EQ(ReadCityName(w, team), original.CityName);
    const TeamRecord h = ReadTeamRecord(w, team);
    EXPECT_EQ(h.Nickname.Get(), original.Header.Nickname.Get());
    EXPECT_EQ(h.Abbreviation.Get(), original.Header.Abbreviation.Get());
    EXPECT_EQ(h.SeasonYear, 2010);
    EXPECT_EQ(ReadTeamMiscRecord(w, team).HomeBackColor, original.Misc.HomeBackColor);
    const RosterImage roster = RosterImage::Load(w, team);
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      PlayerRecord p{};
      roster.Read(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Player), p);
      EXPECT_NE(p.PlayerTeam, team) << slot;
    }
  }
  EXPECT_FALSE(IsUsedSlot(w, 5));

  ASSERT_EQ(CountFreeAgents(w), 2 + 4 * 45);
  EXPECT_EQ(ReadAgentBlock(w, 1).Player.PlayerTeam, 0);
  EXPECT_EQ(ReadAgentBlock(w, 2).Player.PlayerTeam, 255);
  // Team 1's slot 1 (a kicker returner or not) is agent 3; team 4's slot 45 the last.
  for (auto [agent, team, slot] : {std::tuple{3L, 1, 1}, std::tuple{47L, 1, 45}, std::tuple{48L, 2, 1},
                                   std::tuple{182L, 4, 45}}) {
    SCOPED_TRACE(agent);
    const PlayerBlock b = ReadAgentBlock(w, agent);
    const PlayerBlock& original = t.source.Player(team, slot);
    EXPECT_EQ(b.Player.FullName.Get(), original.Player.FullName.Get());
    EXPECT_EQ(b.Player.PlayerTeam, 255);
    EXPECT_EQ(b.Player.IsKickoffKicker + b.Player.IsLongSnapper + b.Player.IsHolder + b.Player.KickReturnerSlot +
                  b.Player.IsPuntReturner1 + b.Player.IsPunter + b.Player.IsFieldGoalKicker,
              0);
    EXPECT_EQ(b.Player.PlayerOption1, 3);
    EXPECT_EQ(b.Player.PlayerOption3, 3);
    EXPECT_EQ(b.Extra.Formation13Slot + b.Extra.Formation16Slot, 0);
    for (int f = 1; f <= 12; ++f) EXPECT_EQ(b.Extra.OffenseSlots[f], 0);
    for (int f = 1; f <= 15; ++f) EXPECT_EQ(b.Extra.DefenseSlots[f], 0);
    EXPECT_EQ(b.Ratings.DepthQB + b.Ratings.DepthRB + b.Ratings.DepthWR + b.Ratings.DepthTE, 0);
    EXPECT_EQ(b.Line1.PassAttempts, original.Line1.PassAttempts);
    EXPECT_EQ(b.Usage.College.Get(), original.Usage.College.Get());
  }
}

// A player who has played in the source league: a replayed season (86 carries for 483 yards),
// its splits and the season's counters, and an injury of three more games.
PlayerBlock PlayedAndInjured(PlayerBlock b) {
  b.Line2.Games = 4;
  b.Line2.RushAttempts = 86;
  b.Line2.RushYards = 483;
  b.Line2.PassAttempts = 120;
  b.PassingSplits.SplitPassAttempts[1] = 30;
  b.PassingSplits.GameBalls = 2;
  b.RushReceiveSplits.SplitRushYards[3] = 120;
  auto* ratings = reinterpret_cast<std::uint8_t*>(&b.Ratings);
  for (std::size_t offset : {14u, 35u, 65u, 84u, 87u, 94u}) ratings[offset] = 9;   // the season's counters
  for (std::size_t offset : {85u, 86u, 95u}) ratings[offset] = 7;                  // kept by a reset
  b.Player.InjuryGames = 3;
  b.Player.InjuryStatus = 99;
  b.Player.InjuryType = 4;
  b.Ratings.InjuryReportLetter = "o";
  b.Ratings.Durability = 6;
  b.Line1.Games = 14;
  return b;
}

// The new league is a league whose statistics are reset: every player of its pool, the source's
// own agents and the rostered players imported behind them, comes without the source league's
// replayed season and injuries, as the reset and the injury rest leave the players of its
// teams; his real-life line stays.
TEST(NewDraftLeagueTest, ImportedPlayersBringNoReplayedSeasonAndNoInjury) {
  DraftLeagueWorld t;
  {
    std::unique_ptr<World> s = t.source.MakeWorld();
    s->program.LeagueFolder = t.seasons + "Source/";
    PlayerBlock own = PlayedAndInjured(t.source.Player(2, 2));
    own.Player.PlayerTeam = 255;
    WriteAgentBlock(*s, 1, own);
    const std::string path = t.seasons + "Source/" + RosterFileName(1);
    RosterImage roster(ReadWholeFile(path));
    WriteRosterBlock(roster, 2, PlayedAndInjured(ReadRosterBlock(roster, 2)));
    ReplaceFile(path, roster.Bytes());
  }
  t.ImportFromSource();
  World& w = *t.w;
  ASSERT_EQ(w.program.LeagueFolder, t.NewFolder());
  ASSERT_EQ(CountFreeAgents(w), 1 + 4 * 45);
  // Agent 1 the source's own; agent 3 team 1's slot 2.
  for (long agent : {1L, 3L}) {
    SCOPED_TRACE(agent);
    const PlayerBlock b = ReadAgentBlock(w, agent);
    EXPECT_EQ(b.Player.PlayerTeam, 255);
    EXPECT_EQ(b.Line1.Games, 14);
    EXPECT_EQ(std::memcmp(&b.Line2, &kZeroLine, sizeof b.Line2), 0);
    EXPECT_EQ(std::memcmp(&b.PassingSplits, &kZeroPassing, sizeof b.PassingSplits), 0);
    EXPECT_EQ(std::memcmp(&b.RushReceiveSplits, &kZeroRushReceive, sizeof b.RushReceiveSplits), 0);
    const auto* ratings = reinterpret_cast<const std::uint8_t*>(&b.Ratings);
    for (std::size_t offset : {14u, 35u, 65u, 84u, 87u, 94u}) EXPECT_EQ(ratings[offset], 0) << offset;
    for (std::size_t offset : {85u, 86u, 95u}) EXPECT_EQ(ratings[offset], 7) << offset;
    EXPECT_EQ(b.Player.InjuryGames, 0);
    EXPECT_EQ(b.Player.InjuryStatus, 0);
    EXPECT_EQ(b.Player.InjuryType, 0);
    EXPECT_TRUE(b.Ratings.InjuryReportLetter.IsBlank());
  }
}

// A folder that is there already and empty is used.
TEST(NewDraftLeagueTest, AnEmptyExistingFolderIsUsed) {
  DraftLeagueWorld t;
  ASSERT_TRUE(CreateFolderTree(t.NewFolder()));
  t.form.LeagueFolderLabel.Caption = "Draft2023";
  t.form.TeamOption_Click(2);
  t.form.CreateCommand_Click();
  EXPECT_EQ(t.w->program.LeagueFolder, t.NewFolder());
  EXPECT_TRUE(IsUsedSlot(*t.w, 24));
  EXPECT_EQ(t.Texts().back(), t.NewFolder() + " Created! | " + t.NewFolder() + " Created!");
}

}  // namespace
}  // namespace tf
