// The dashboard: the reload's tables (ranking keys, record sources, the player tables and
// their keys), the leader panels as golden label scenes at two window sizes, the picture
// rules, the title decoration and the clicks on painted labels.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "fixtures/Golden.h"
#include "mainwindow/ShellWorld.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {
namespace {

using test::ShellWorld;

// A league after a replayed season: every team's record and totals set from its number, and
// every player's replayed line a copy of his real-life one (so the panels have leaders).
void PlaySeason(ShellWorld& world, int teams) {
  for (int t = 1; t <= teams; ++t) {
    test::FixtureTeam team = world.League().Team(t);
    TeamRecord& h = team.Header;
    h.Wins = static_cast<std::uint8_t>(3 + (t * 5) % 9);
    h.Losses = static_cast<std::uint8_t>(14 - h.Wins - (t % 3 == 0 ? 1 : 0));
    h.Ties = static_cast<std::uint8_t>(t % 3 == 0 ? 1 : 0);
    h.PointsFor = static_cast<std::int16_t>(250 + 13 * t);
    h.PointsAgainst = static_cast<std::int16_t>(380 - 11 * t);
    h.RushAtt = static_cast<std::int16_t>(400 + 7 * t);
    h.RushYds = static_cast<std::int16_t>(1600 + 31 * t);
    h.PassAtt = static_cast<std::int16_t>(480 + 3 * t);
    h.PassCmp = static_cast<std::int16_t>(290 + 2 * t);
    h.PassYds = static_cast<std::int16_t>(3300 + 45 * t);
    h.PassTD = static_cast<std::int16_t>(18 + t);
    h.PassInt = static_cast<std::int16_t>(20 - t);
    h.Sacked = static_cast<std::int16_t>(30 + t);
    h.SackYdsLost = static_cast<std::int16_t>(200 + 5 * t);
    h.Turnovers = static_cast<std::int16_t>(30 - t);
    h.ThirdDownAtt = 200;
    h.ThirdDownConv = static_cast<std::int16_t>(70 + 3 * t);
    h.OppRushAtt = static_cast<std::int16_t>(420 - 5 * t);
    h.OppRushYds = static_cast<std::int16_t>(1900 - 27 * t);
    h.OppPassAtt = static_cast<std::int16_t>(500 - 2 * t);
    h.OppPassCmp = static_cast<std::int16_t>(300 - t);
    h.OppPassYds = static_cast<std::int16_t>(3600 - 40 * t);
    h.OppPassTD = static_cast<std::int16_t>(25 - t);
    h.OppPassInt = static_cast<std::int16_t>(10 + t);
    h.OppSacked = static_cast<std::int16_t>(25 + 2 * t);
    h.OppSackYdsLost = static_cast<std::int16_t>(170 + 9 * t);
    h.OppTurnovers = static_cast<std::int16_t>(20 + t);
    h.KickRet = 50;
    h.KickRetYds = static_cast<std::int16_t>(1100 + 10 * t);
    h.PuntRet = 30;
    h.PuntRetYds = static_cast<std::int16_t>(250 + 7 * t);
    h.FgAtt = 30;
    h.FgMade = static_cast<std::int16_t>(20 + t % 7);
    h.Punts = 70;
    h.PuntYds = static_cast<std::int16_t>(3000 + 11 * t);
    h.SeasonPowerTotal = static_cast<std::int16_t>(900 + 17 * t);
    for (PlayerBlock& p : team.Players) {
      p.Line2 = p.Line1;
      if (p.Line2.Games != 0) p.Line2.Games = 14;
    }
    WriteTeamFiles(*world, team);
  }
}

// The league of the scenes: eight teams in one division, a replayed season.
struct PlayedLeague {
  explicit PlayedLeague(int teams = 8) : world(test::LeagueOptions{.Teams = teams}) {
    world.Start();
    PlaySeason(world, teams);
  }
  // The panel at list position `choice`, painted at a window of width x height pixels.
  void Paint(int choice, int width = 1920, int height = 1080) {
    world->program.BBsetup.LeaderPanelChoice = static_cast<std::uint8_t>(choice);
    world.Form->Width = width * 15.0;
    world.Form->Height = height * 15.0;
    world.Form->SetNews();
  }
  ShellWorld world;
};

// ---- Golden scenes -------------------------------------------------------------------------

struct SceneCase {
  const char* Name;
  int Choice;      // list position; 7 is the first team by city
  int Width;
  int Height;
};

class DashboardScenes : public ::testing::TestWithParam<SceneCase> {};

TEST_P(DashboardScenes, MatchTheKeptScene) {
  const SceneCase& c = GetParam();
  PlayedLeague league;
  league.Paint(c.Choice, c.Width, c.Height);
  const std::string size = std::to_string(c.Width) + "x" + std::to_string(c.Height);
  test::ExpectGolden("dashboard/" + size + "-" + c.Name + ".txt", SceneText(league.world.Form->LeaderScene));
  if (c.Choice == 0)
    test::ExpectGolden("dashboard/" + size + "-Standings.txt", SceneText(league.world.Form->StandingsScene));
}

const SceneCase kScenes[] = {
    {"Snapshot", 0, 1920, 1080},       {"Passing", 1, 1920, 1080},        {"Rushing", 2, 1920, 1080},
    {"Receiving", 3, 1920, 1080},      {"Defense", 4, 1920, 1080},        {"SpecialTeams", 5, 1920, 1080},
    {"TeamStatistics", 6, 1920, 1080}, {"FirstTeam", 7, 1920, 1080},      {"Snapshot", 0, 1024, 600},
    {"Passing", 1, 1024, 600},         {"Defense", 4, 1024, 600},         {"TeamStatistics", 6, 1024, 600},
    {"FirstTeam", 7, 1024, 600},
};
std::string SceneName(const ::testing::TestParamInfo<SceneCase>& i) {
  return std::string(i.param.Name) + "_" + std::to_string(i.param.Width);
}
INSTANTIATE_TEST_SUITE_P(Panels, DashboardScenes, ::testing::ValuesIn(kScenes), SceneName);

// The three panels the list never offers, reached by their captions.
TEST(DashboardScenes, TeamOffenseDefenseAndSpecialByCaption) {
  PlayedLeague league;
  league.Paint(0);
  MainMenuForm& f = *league.world.Form;
  for (const char* caption : {"Team Offense", "Team Defense", "Team Special"}) {
    f.Leader.Reset(f.Slab[1].FontSize, f.Slab[1].Height);
    LeaderPanelFrame frame{f.Picture2.Width, f.Picture2.Height, std::floor(f.Slab[1].Left), std::floor(f.Slab[1].Top),
                           f.LeaderPictureList};
    LeaderPanels panels(*league.world, f.News, f.Leader, frame);
    ASSERT_TRUE(panels.DisplayByCaption(caption));
    LabelScene scene;
    for (int i = 1; i <= f.Leader.LeaderLabelCount; ++i)
      scene.Labels.push_back({f.Leader.Llab[i], "Llab", i, f.Leader.LeaderLabelKind[i], f.Leader.LeaderLabelNumber[i]});
    std::string name = caption;
    name.erase(name.find(' '), 1);
    test::ExpectGolden("dashboard/1920x1080-" + name + ".txt", SceneText(scene));
  }
}

// Before any replayed game: the player panels rank the real-life lines and the team tables
// show their titles only.
TEST(DashboardScenes, ALeagueWithoutGames) {
  ShellWorld world(test::LeagueOptions{.Teams = 8});
  world.Start();
  world->program.BBsetup.LeaderPanelChoice = 0;
  world.Form->SetNews();
  const MainMenuForm& f = *world.Form;
  EXPECT_EQ(world->scratch.StatLineMode, 1);
  test::ExpectGolden("dashboard/1920x1080-SnapshotWithoutGames.txt", SceneText(f.LeaderScene));
  world->program.BBsetup.LeaderPanelChoice = 6;
  world.Form->PaintNews();
  ASSERT_EQ(f.Leader.LeaderLabelCount, 1);
  EXPECT_EQ(f.Leader.Llab[1].Caption, "--- No Games Played ---");
}

// Early in a season only some teams have played: the team tables rank those alone, numbered
// from 1 without gaps, and a team without a game takes no row.
TEST(DashboardScenes, ALeagueWhereOnlySomeTeamsPlayed) {
  ShellWorld world(test::LeagueOptions{.Teams = 8});
  world.Start();
  PlaySeason(world, 3);
  const struct {
    const char* Name;
    int Choice;
  } panels[] = {{"Snapshot", 0}, {"TeamStatistics", 6}};
  for (const auto& panel : panels) {
    world->program.BBsetup.LeaderPanelChoice = static_cast<std::uint8_t>(panel.Choice);
    world.Form->SetNews();
    EXPECT_EQ(world->scratch.StatLineMode, 2);
    test::ExpectGolden(std::string("dashboard/1920x1080-PartlyPlayed-") + panel.Name + ".txt",
                       SceneText(world.Form->LeaderScene));
  }
}

// ---- The reload's tables -------------------------------------------------------------------

struct RankingCase {
  const char* Name;
  int SeasonYear;
  int Team;
  long Won, Lost, Tied;
  double Key;  // before the division share, which these teams do not have
};

TEST(DashboardTables, RankingKeys) {
  const RankingCase cases[] = {
      // .625 each in 1972; the tie's games-over-.500 term (1000 against 800) ranks 9-5-2 first.
      {"10-6-0 in 1972", 1972, 3, 10, 6, 0, 625000 + 2000 - 1200 + (10000 - 3) / 10000.0},
      {"9-5-2 in 1972", 1972, 4, 9, 5, 2, 625000 + 200 + 1800 - 1000 + (10000 - 4) / 10000.0},
      // Up to 1971 ties do not count in the percentage: 9 / 14.
      {"9-5-2 in 1971", 1971, 4, 9, 5, 2, 9.0 / 14 * 1000000 + 200 + 1800 - 1000 + (10000 - 4) / 10000.0},
      {"0-0-0 in 1971", 1971, 2, 0, 0, 0, (10000 - 2) / 10000.0},
  };
  ShellWorld world(test::LeagueOptions{.Teams = 4});
  world.Start();
  for (const RankingCase& c : cases) {
    world->league.LeagueRules.SeasonYear = static_cast<std::int16_t>(c.SeasonYear);
    world->league.TeamMisc[c.Team].DivisionWins = 0;
    world->league.TeamMisc[c.Team].DivisionLosses = 0;
    world->league.TeamMisc[c.Team].DivisionTies = 0;
    EXPECT_DOUBLE_EQ(TeamRankingKey(*world, c.Team, c.Won, c.Lost, c.Tied, 2), c.Key) << c.Name;
  }
  // Equal records and division records: the lower team number has the larger key.
  world->league.LeagueRules.SeasonYear = 1990;
  EXPECT_GT(TeamRankingKey(*world, 1, 8, 8, 0, 2), TeamRankingKey(*world, 2, 8, 8, 0, 2));
  // The division share comes in for replayed records: (3 + 0 / 2) / (3 + 1 + 0 + 0.01).
  const double without = TeamRankingKey(*world, 1, 8, 8, 0, 2);
  world->league.TeamMisc[1].DivisionWins = 3;
  world->league.TeamMisc[1].DivisionLosses = 1;
  EXPECT_NEAR(TeamRankingKey(*world, 1, 8, 8, 0, 2) - without, 3 / 4.01, 1e-9);
}

TEST(DashboardTables, NamesSplitAtTheFirstComma) {
  const struct {
    const char* Full;
    const char* Last;
    const char* First;
  } cases[] = {{"Smith,John", "Smith", "John"},
               {" Smith,John  ", "Smith", "John"},
               {"Smith,Jo,hn", "Smith", "John"},
               {"Smith", "Smith", ""},
               {"Smith, John", "Smith", " John"}};
  for (const auto& c : cases) {
    std::string last, first;
    SplitLeaguePlayerName(c.Full, last, first);
    EXPECT_EQ(last, c.Last) << c.Full;
    EXPECT_EQ(first, c.First) << c.Full;
  }
}

TEST(DashboardTables, ARealLifeLeagueReadsLineOneAndTheRealRecords) {
  ShellWorld world(test::LeagueOptions{.Teams = 4, .SeasonYear = 2021});
  world.Start();
  world.Form->SetNews();
  const DashboardTables& t = world.Form->News;
  EXPECT_EQ(world->windows.StandingsSource, 1);
  EXPECT_EQ(world->scratch.StatLineMode, 1);
  EXPECT_EQ(t.Players.LeaguePlayerCount, 400);
  // The starting passer of team 1 is listed with line 1; his team games are the season's.
  const Table& off = t.PlayerOffGrid;
  bool found = false;
  for (long r = 1; r < off.Rows(); ++r) {
    if (off.Cell(r, 0) != "1") continue;
    found = true;
    EXPECT_EQ(off.Cell(r, 3), "17");
    const StatLine& l = world.League().Player(1, 1).Line1;
    EXPECT_EQ(Val(off.Cell(r, 6)), l.PassAttempts + 1 / 100000.0);
    EXPECT_EQ(off.Cell(r, 2), t.Players.LeaguePlayerLastNames[1]);
  }
  EXPECT_TRUE(found);
  // Every row of the team table: W, L, T from the real-life record.
  const Table& grid = world->windows.TeamGrid;
  ASSERT_EQ(grid.Rows(), 5);
  EXPECT_EQ(grid.Cell(0, 5), "PCT");
  for (long r = 1; r < grid.Rows(); ++r) {
    const int team = static_cast<int>(Val(grid.Cell(r, 0)));
    EXPECT_EQ(grid.Cell(r, 2), TrimStr(world->league.TeamMisc[team].RealWins.Get()));
  }
}

TEST(DashboardTables, APasserBelowTheMinimumRatesZeroButKeepsHisCounts) {
  ShellWorld world(test::LeagueOptions{.Teams = 2, .SeasonYear = 2021});
  world.Start();
  test::FixtureTeam team = world.League().Team(1);
  StatLine& l = team.Players[0].Line1;
  l.PassAttempts = 200;  // 14 x 17 = 238 needed
  WriteTeamFiles(*world, team);
  world.Form->SetNews();
  const Table& off = world.Form->News.PlayerOffGrid;
  for (long r = 1; r < off.Rows(); ++r) {
    if (off.Cell(r, 0) != "1") continue;
    EXPECT_EQ(Val(off.Cell(r, 5)), 0);
    EXPECT_EQ(off.Cell(r, 6), "200.00001");
    return;
  }
  FAIL() << "passer not listed";
}

TEST(DashboardTables, ReplayModeListsOnlyPlayersWithReplayedGames) {
  ShellWorld world(test::LeagueOptions{.Teams = 2});
  world.Start();
  // One team has played one game; the other's players have no replayed games.
  test::FixtureTeam one = world.League().Team(1);
  one.Header.Wins = 1;
  one.Players[1].Line2 = one.Players[1].Line1;
  one.Players[1].Line2.Games = 1;
  // A player on team 1's roster who belongs to team 2 is numbered, not listed.
  one.Players[2].Player.PlayerTeam = 2;
  one.Players[2].Line2 = one.Players[2].Line1;
  one.Players[2].Line2.Games = 1;
  WriteTeamFiles(*world, one);
  world.Form->SetNews();
  const DashboardTables& t = world.Form->News;
  EXPECT_EQ(world->scratch.StatLineMode, 2);
  EXPECT_EQ(world->windows.StandingsSource, 2);
  std::vector<std::string> listed;
  for (const Table* grid : {&t.PlayerOffGrid, &t.PlayerDefGrid, &t.PlayerSpeGrid})
    for (long r = 1; r < grid->Rows(); ++r) listed.push_back(grid->Cell(r, 0));
  for (const std::string& n : listed) EXPECT_EQ(n, "2");
  EXPECT_FALSE(listed.empty());
  EXPECT_EQ(t.Players.LeaguePlayerSlot[3], 3);
  EXPECT_EQ(t.Players.LeaguePlayerMasters[3].PlayerTeam, 2);
}

TEST(DashboardTables, ATeamOfMoreThanFortyGamesCountsAsNone) {
  ShellWorld world(test::LeagueOptions{.Teams = 2});
  world.Start();
  test::FixtureTeam one = world.League().Team(1);
  one.Header.Wins = 30;
  one.Header.Losses = 11;
  one.Header.RushAtt = 100;
  one.Header.RushYds = 400;
  WriteTeamFiles(*world, one);
  test::FixtureTeam two = world.League().Team(2);
  two.Header.Wins = 1;
  WriteTeamFiles(*world, two);
  world.Form->SetNews();
  const Table& grid = world->windows.TeamGrid;
  for (long r = 1; r < grid.Rows(); ++r) {
    if (grid.Cell(r, 0) != "1") continue;
    EXPECT_EQ(grid.Cell(r, 2), "0");
    EXPECT_EQ(grid.Cell(r, 3), "0");
    EXPECT_EQ(grid.Cell(r, 11), "");
    EXPECT_NE(grid.Cell(r, 16), "");
  }
}

// Equal counts rank by league player number, the higher first.
TEST(DashboardTables, EqualCountsRankTheHigherPlayerNumberFirst) {
  Table grid(1, 20);
  for (long n : {101L, 7L, 345L}) {
    const long row = grid.AddRow();
    grid.SetCell(row, 0, TrimStr(n));
    grid.SetCell(row, 16, Format(12 + n / 100000.0, "######.#####"));
  }
  grid.Sort(16, GridSort::GenericDescending);
  EXPECT_EQ(grid.Cell(1, 0), "345");
  EXPECT_EQ(grid.Cell(2, 0), "101");
  EXPECT_EQ(grid.Cell(3, 0), "7");
  EXPECT_EQ(grid.Cell(1, 16), "12.00345");
}

TEST(DashboardTables, AnEmptyLeaguePaintsNoTable) {
  ShellWorld world(test::LeagueOptions{.Teams = 4});
  world.Start();
  for (int t = 1; t <= kMaxTeams; ++t) world->league.CityNames[t].clear();
  DashboardTables t;
  BuildDashboardTables(*world, t);
  EXPECT_EQ(t.Players.LeaguePlayerCount, 0);
  EXPECT_EQ(t.PlayerOffGrid.Rows(), 1);
  EXPECT_EQ(world->windows.TeamGrid.Rows(), 1);
  EXPECT_EQ(world->scratch.StatLineMode, 1);
}

// The receiving average needs 1.875 receptions a game: in the table against the team's games
// (column 25 is 0 below it), on the Receiving panel's "Average" list against the player's own
// games played. Team 1 has played 16 games; its receivers have 1800 or 2100 yards:
// 30 catches in 16 games reach both cut-offs exactly, 29 reach neither, and 30 catches in 17
// games played reach the team's but not the player's.
TEST(DashboardTables, TheReceivingAverageAtItsCutOff) {
  struct Receiver {
    int Index;  // Players[Index], league player number Index + 1
    int Receptions, Games, Yards;
    double Column25;
    bool Listed;
  };
  const Receiver receivers[] = {{5, 30, 16, 1800, 60, true}, {6, 29, 16, 1800, 0, false}, {7, 30, 17, 2100, 70, false}};
  PlayedLeague league;
  test::FixtureTeam team = league.world.League().Team(1);
  team.Header.Wins = 10;
  team.Header.Losses = 6;
  team.Header.Ties = 0;
  for (const Receiver& r : receivers) {
    StatLine& l = team.Players[static_cast<std::size_t>(r.Index)].Line2;
    l.Receptions = static_cast<std::uint8_t>(r.Receptions);
    l.Games = static_cast<std::uint8_t>(r.Games);
    l.ReceivingYards = static_cast<std::int16_t>(r.Yards);
  }
  WriteTeamFiles(*league.world, team);
  league.Paint(3);
  const Table& off = league.world.Form->News.PlayerOffGrid;
  for (const Receiver& r : receivers) {
    long row = 0;
    for (long k = 1; k < off.Rows() && row == 0; ++k)
      if (off.Cell(k, 0) == std::to_string(r.Index + 1)) row = k;
    ASSERT_GT(row, 0) << r.Receptions << " in " << r.Games;
    EXPECT_EQ(off.Cell(row, 3), "16");
    EXPECT_DOUBLE_EQ(Val(off.Cell(row, 25)), r.Column25) << r.Receptions << " in " << r.Games;
  }
  // The players of the "Average" list, in its order: the labels between its title and the next.
  std::vector<long> listed;
  bool inAverage = false;
  for (const SceneLabel& label : league.world.Form->LeaderScene.Labels) {
    if (label.Kind == 0) inAverage = label.Look.Caption == "Average";
    if (inAverage && label.Kind == 2 && (listed.empty() || listed.back() != label.Number)) listed.push_back(label.Number);
  }
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed.front(), receivers[0].Index + 1);
  for (const Receiver& r : receivers)
    EXPECT_EQ(std::count(listed.begin(), listed.end(), r.Index + 1), r.Listed ? 1 : 0) << r.Receptions << " in " << r.Games;
}

// ---- Pictures --------------------------------------------------------------------------------

TEST(LeaderPictures, NamesAndSizesThatAreUsable) {
  ShellWorld world;
  const std::string folder = WithTrailingSep(world.League().Root());
  auto write = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(folder + name, std::ios::binary) << std::string(bytes, 'x');
  };
  write("Photo1.jpg", 20);
  write("Short.jpg", 19);
  write("0Photo.jpg", 30);
  write("A.jpg", 30);
  write("Logo11.gif", 11);
  const struct {
    const char* Stored;
    long MinBytes;
    bool Usable;
  } cases[] = {{"Photo1.jpg", 20, true},  {"Short.jpg", 20, false},  {"0Photo.jpg", 20, false},
               {" Photo1.jpg", 20, false}, {"A.jpg", 20, false},      {"Sub/Photo1.jpg", 20, false},
               {"Logo11.gif", 20, false}, {"Logo11.gif", 11, true},  {"Missing.jpg", 1, false},
               {"Photo1.txt", 1, false},  {"photo1.JPG", 20, true}};
  for (const auto& c : cases)
    EXPECT_EQ(!UsablePictureFile(folder, c.Stored, c.MinBytes).empty(), c.Usable) << c.Stored;
}

// The leaders' photos and logos take their names as the league's fields store them: one whose
// stored name begins with a blank is never shown, though a file of the name without it is there.
TEST(LeaderPictures, AStoredNameBeginningWithABlankShowsNoPicture) {
  PlayedLeague league;
  league.Paint(0);
  MainMenuForm& f = *league.world.Form;
  World& w = *league.world;
  // The passing leader (table 1, picture 1) and the offence's leading team (table 10, picture 10).
  int label = 0;
  for (int k = 1; k <= f.Leader.LeaderLabelCount && label == 0; ++k)
    if (f.Leader.LeaderLabelKind[k] == 2) label = k;
  ASSERT_NE(label, 0);
  const auto n = static_cast<std::size_t>(f.Leader.LeaderLabelNumber[label]);
  int offenceLeader = 0;
  for (int k = 1; k <= f.Leader.LeaderLabelCount; ++k)
    if (f.Leader.LeaderLabelKind[k] == 1) {
      offenceLeader = static_cast<int>(f.Leader.LeaderLabelNumber[k]);
      break;
    }
  ASSERT_NE(offenceLeader, 0);
  for (const std::string& folder : {w.program.PlayerPhotoFolder, w.program.TeamLogoFolder}) {
    std::filesystem::create_directories(folder);
    std::ofstream(JoinPath(folder, "Leader.jpg"), std::ios::binary) << std::string(40, 'x');
  }
  const struct {
    const char* Stored;
    bool Shown;
  } cases[] = {{"Leader.jpg", true}, {" Leader.jpg", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    f.News.Players.LeaguePlayerProfiles[n].PhotoFile.Set(c.Stored);
    // The repaint reads the teams' settings from the league's files.
    TeamMiscRecord misc = ReadTeamMiscRecord(w, offenceLeader);
    misc.LogoFile.Set(c.Stored);
    WriteTeamMiscRecord(w, offenceLeader, misc);
    f.PaintNews();
    const Control& photo = f.Leader.LeaderImage[1];
    EXPECT_EQ(photo.Picture.ends_with("Leader.jpg"), c.Shown) << photo.Picture;
    const Control& logo = f.Leader.LeaderImage[10];
    EXPECT_EQ(logo.Visible, c.Shown);
    EXPECT_EQ(logo.Picture.ends_with("Leader.jpg"), c.Shown) << logo.Picture;
  }
}

TEST(LeaderPictures, GenericPictureGroups) {
  const struct {
    const char* Off;
    const char* Def;
    const char* St;
    int Rushes, Passes, Receptions, Tackles;
    const char* Group;
  } cases[] = {{"WR", "CB", "", 0, 0, 3, 10, "DB"},   {"WR", "CB", "", 0, 0, 0, 0, "WR"},
               {"QB", "", "", 19, 100, 0, 0, "QB"},   {"QB", "", "", 20, 100, 0, 0, "QB-RUN"},
               {"QB-RB", "", "", 50, 100, 0, 0, "RB"}, {"RB-WR", "", "", 10, 0, 20, 0, "WR"},
               {"", "", "K-P", 0, 0, 0, 0, "K"},       {"", "DE-LB", "", 0, 0, 0, 0, "LB"},
               {"G", "", "", 0, 0, 0, 0, "OL"},        {"", "", "", 0, 0, 0, 0, "GENERIC"}};
  for (const auto& c : cases) {
    PlayerRecord m{};
    m.OffPosition.Set(c.Off);
    m.DefPosition.Set(c.Def);
    m.StPosition.Set(c.St);
    StatLine l{};
    l.RushAttempts = static_cast<std::int16_t>(c.Rushes);
    l.PassAttempts = static_cast<std::int16_t>(c.Passes);
    l.Receptions = static_cast<std::uint8_t>(c.Receptions);
    l.Tackles = static_cast<std::uint8_t>(c.Tackles);
    EXPECT_EQ(PlayerPictureGroup(m, l), c.Group) << c.Off << "/" << c.Def << "/" << c.St;
  }
}

// ---- The panels' rules -------------------------------------------------------------------

TEST(LeaderPanelsRules, TitlesDecoratedOnlyOnTheFixedPanels) {
  PlayedLeague league;
  league.Paint(0);
  const MainMenuForm& f = *league.world.Form;
  // The first two titles are decorated; a title after a row ending in a number is not.
  EXPECT_EQ(f.Leader.Llab[1].Caption, "--- Passing ---");
  int plain = 0;
  for (int k = 2; k <= f.Leader.LeaderLabelCount; ++k)
    if (f.Leader.Llab[k].Caption == "Scoring Non-Kickers") ++plain;
  EXPECT_EQ(plain, 1);
  league.Paint(7);
  for (int k = 1; k <= f.Leader.LeaderLabelCount; ++k)
    EXPECT_EQ(f.Leader.Llab[k].Caption.rfind("--- ", 0), std::string::npos) << k;
  // A remembered panel the list no longer has falls back to the snapshot.
  league.Paint(40);
  EXPECT_EQ(f.LeaderPictureList.ListIndex, 0);
  EXPECT_EQ(league.world->program.BBsetup.LeaderPanelChoice, 0);
}

TEST(LeaderPanelsRules, LongNamesAreCutAtFourteenCharacters) {
  ShellWorld world(test::LeagueOptions{.Teams = 2});
  world.Start();
  test::FixtureTeam one = world.League().Team(1);
  one.Players[0].Player.FullName.Set("Abcdefghijklmnopqrs,Al");
  WriteTeamFiles(*world, one);
  world->program.BBsetup.LeaderPanelChoice = 0;
  world.Form->SetNews();
  const LeaderPanelState& s = world.Form->Leader;
  bool seen = false;
  for (int k = 1; k <= s.LeaderLabelCount; ++k)
    if (s.Llab[k].Caption == "Abcdefghijklmn     ") seen = true;
  EXPECT_TRUE(seen);
}

// ---- Clicks --------------------------------------------------------------------------------

TEST(DashboardClicks, AClickWhoseWindowIsMissingBeeps) {
  PlayedLeague league;
  league.Paint(0);
  MainMenuForm& f = *league.world.Form;
  const int beeps = league.world.Prompter.Beeps;
  ASSERT_EQ(f.SlabKind[7], 1);
  f.Slab_Click(7);
  EXPECT_EQ(league.world.Prompter.Beeps, beeps + 1);
  // The division header opens nothing.
  f.Slab_Click(1);
  EXPECT_EQ(league.world.Prompter.Beeps, beeps + 1);
  EXPECT_TRUE(league.world->services.Windows.Opened.empty());
}

TEST(DashboardClicks, TeamsOpenTheRosterAndPlayersTheCard) {
  PlayedLeague league;
  World& w = *league.world;
  // What the windows find when they open.
  std::string context;
  int skip = -1, single = -1;
  w.services.Windows.Register(FormId::ROSTERFORM, [&](World& ww) { context = ww.game.CallingContext; });
  w.services.Windows.Register(FormId::PLAYERFORM, [&](World& ww) {
    skip = ww.scratch.SkipNextSetNews;
    single = ww.windows.PlayerCardSinglePlayer;
  });
  league.world.Form->RefreshAvailability();
  league.Paint(0);
  MainMenuForm& f = *league.world.Form;
  // A standings line: the team's roster with the team in side 1.
  const int team = static_cast<int>(f.SlabNumber[9]);
  f.Slab_Click(9);
  ASSERT_EQ(w.services.Windows.Opened.size(), 1u);
  EXPECT_EQ(w.services.Windows.Opened[0], FormId::ROSTERFORM);
  EXPECT_EQ(w.sides[1].SideTeamNumber, team);
  EXPECT_EQ(context, "ROSTER");
  // The window's activation afterwards repaints the dashboard.
  EXPECT_EQ(f.StandingsScene.Labels.size(), static_cast<std::size_t>(f.SlabCount));
  EXPECT_GT(f.SlabCount, 0);
  // A leader row: the player's card with his slot chosen.
  int label = 0;
  for (int k = 1; k <= f.Leader.LeaderLabelCount && label == 0; ++k)
    if (f.Leader.LeaderLabelKind[k] == 2) label = k;
  ASSERT_NE(label, 0);
  const long n = f.Leader.LeaderLabelNumber[label];
  f.Llab_Click(label);
  ASSERT_EQ(w.services.Windows.Opened.size(), 2u);
  EXPECT_EQ(w.services.Windows.Opened[1], FormId::PLAYERFORM);
  EXPECT_EQ(w.windows.SelectedPlayer, f.News.Players.LeaguePlayerSlot[static_cast<std::size_t>(n)]);
  EXPECT_EQ(skip, 1);
  EXPECT_EQ(single, 1);
  EXPECT_EQ(w.windows.PlayerCardSinglePlayer, 0);
  // A player of team 192 opens nothing.
  f.News.Players.LeaguePlayerMasters[static_cast<std::size_t>(n)].PlayerTeam = 192;
  f.Llab_Click(label);
  EXPECT_EQ(w.services.Windows.Opened.size(), 2u);
  // Nothing while a game is in progress.
  w.game.GameInProgress = "Y";
  f.Slab_Click(9);
  EXPECT_EQ(w.services.Windows.Opened.size(), 2u);
}

TEST(DashboardClicks, TheSceneHitTestsTheLabelUnderThePoint) {
  PlayedLeague league;
  league.Paint(0);
  const LabelScene& scene = league.world.Form->LeaderScene;
  ASSERT_FALSE(scene.Labels.empty());
  for (std::size_t i : {std::size_t{0}, scene.Labels.size() / 2, scene.Labels.size() - 1}) {
    const Control& c = scene.Labels[i].Look;
    EXPECT_EQ(scene.HitTest(c.Left + c.Width - 8, c.Top + c.Height / 2), static_cast<int>(i));
  }
  EXPECT_EQ(scene.HitTest(-5, -5), -1);
}

TEST(DashboardClicks, ChoosingAPanelIsRemembered) {
  PlayedLeague league;
  league.Paint(0);
  MainMenuForm& f = *league.world.Form;
  f.LeaderPictureList_Click(2);
  EXPECT_EQ(league.world->program.BBsetup.LeaderPanelChoice, 2);
  EXPECT_EQ(f.Leader.Llab[1].Caption, "--- Rushing ---");
}

}  // namespace
}  // namespace tf
