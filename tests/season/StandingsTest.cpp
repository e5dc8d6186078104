// The standings ranking: the team table it reads, the figures it derives from TEAMS, TEAMMISC
// and SCORES, and the order of a division.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "StandingsLeague.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::StandingsLeague;

// The grid is read back through cells: row 0 holds the headings, and each used slot then takes one
// row in slot order. The two averages are text, and a record the grid does not accept as a season
// leaves both empty.
TEST(TeamGrid, HoldsOneRowPerUsedSlotWithPointsPerGameOfASeasonRecord) {
  struct Case {
    int won, lost, tied, pointsFor, pointsAgainst, passingYards;
    const char* perGame;
    const char* allowedPerGame;
  };
  // The averages are points over games to six significant digits, a whole number keeping its
  // point: 50 / 3 is "16.6667", 21 / 1 is "21.", and zero is a bare ".". The cases sit on both
  // sides of the limits: 39 games and 9999 yards still give figures, 40 games or 10000 yards give
  // none.
  const Case cases[] = {
      {2, 1, 0, 50, 31, 700, "16.6667", "10.3333"},
      {1, 0, 0, 21, 0, 200, "21.", "."},
      {20, 19, 0, 390, 195, 9999, "10.", "5."},
      {0, 0, 0, 0, 0, 0, "", ""},             // no games
      {20, 20, 0, 400, 400, 5000, "", ""},    // 40 games
      {30, 20, 0, 500, 400, 5000, "", ""},    // above 40: no games at all
      {2, 0, 0, 40, 10, 10000, "", ""},       // passing yards out of range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.won << "-" << c.lost << "-" << c.tied << " yards " << c.passingYards);
    StandingsLeague league;
    // The slots lie far apart to show that a row number is not a slot number: slot 100 lands in
    // row 2, directly after slot 3.
    league.AddTeams({3, 100});
    league.SetRecord(100, c.won, c.lost, c.tied);
    league.Header(100).PointsFor = c.pointsFor;
    league.Header(100).PointsAgainst = c.pointsAgainst;
    league.Header(100).PassYds = c.passingYards;
    league.WriteFiles();
    BuildTeamGrid(league.w());
    const Table& grid = league.w().windows.TeamGrid;
    ASSERT_EQ(grid.Cols(), 50);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cell(0, 0), "TEAM-ID");
    EXPECT_EQ(grid.Cell(0, 11), "PTS/Game");
    EXPECT_EQ(grid.Cell(0, 12), "OPP/Game");
    EXPECT_EQ(grid.Cell(1, 0), "3");
    EXPECT_EQ(grid.Cell(2, 0), "100");
    EXPECT_EQ(grid.Cell(2, 11), c.perGame);
    EXPECT_EQ(grid.Cell(2, 12), c.allowedPerGame);
  }
}

// A line takes 40 bytes, but a last line cut short still counts once it has 4 of them. So 43 bytes
// hold one line (40 + 3) and 44 hold two (40 + 4).
TEST(ScoreLines, CountALineOnceItsFourthByteIsThere) {
  const std::pair<std::uint64_t, long> cases[] = {{0, 0}, {3, 0}, {4, 1}, {40, 1}, {43, 1}, {44, 2}, {80, 2}};
  for (const auto& [length, lines] : cases) EXPECT_EQ(ScoreLineCountOf(length), lines) << length;

  StandingsLeague league;
  std::vector<std::uint8_t> bytes(44, 0);
  // The second line starts at byte 40 and has just its first four bytes: team 7, opponent 8, home
  // team 7 and 21 points. The opponent's points would be byte 44, which the file does not have.
  bytes[0] = 5, bytes[1] = 6, bytes[40] = 7, bytes[41] = 8, bytes[42] = 7, bytes[43] = 21;
  ReplaceFile(league.w().program.LeagueFolder + "SCORES", bytes);
  const std::vector<GameScoreRecord> read = ReadScoreLines(league.w());
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].ScoreTeam, 5);
  EXPECT_EQ(read[1].ScoreTeam, 7);
  EXPECT_EQ(read[1].ScoreTeamPoints, 21);
  EXPECT_EQ(read[1].ScoreOpponentPoints, 0);  // past the end of the file

  // A missing score file reads as no games, and reading must not create it.
  ASSERT_TRUE(std::filesystem::remove(league.w().program.LeagueFolder + "SCORES"));
  EXPECT_TRUE(ReadScoreLines(league.w()).empty());
  EXPECT_FALSE(FileExists(league.w().program.LeagueFolder + "SCORES"));
}

TEST(RankTeamStandings, WithoutTheTeamGridClearsTheResultsAndChangesNoFigure) {
  StandingsLeague league;
  league.AddTeams({1, 2});
  league.SetRecord(1, 3, 1);
  // Only the files are written here; Rank() would also build the grid whose absence is being
  // tested.
  league.WriteFiles();
  StandingsState& s = league.s();
  // The values planted here are all nonzero, so a cleared result can be told from one left alone:
  // the three orders must go to 0, while the key and the place must survive.
  s.DivisionOrder[1][1] = 2;
  s.WildCardOrder[1][1] = 2;
  s.DivisionWinnerSeeds[1][1] = 2;
  s.StandingKey[1] = 123;
  s.DivisionPlace[2] = 4;
  league.w().windows.TeamGrid = Table(1, 9);

  RankTeamStandings(league.w());

  EXPECT_EQ(s.DivisionOrder[1][1], 0);
  EXPECT_EQ(s.WildCardOrder[1][1], 0);
  EXPECT_EQ(s.DivisionWinnerSeeds[1][1], 0);
  EXPECT_EQ(s.StandingKey[1], 123);
  EXPECT_EQ(s.DivisionPlace[2], 4);
}

TEST(RankTeamStandings, StandingKeyIsThePercentageThenTheMarginOfWins) {
  struct Case {
    int year, won, lost, tied;
    double key;
  };
  // The key is the winning percentage times 100000 plus wins minus losses. 10-6 and 5-3 are both
  // .625, but their keys are 62504 and 62502, so the margin separates equal percentages. From 1972
  // a tie is half a win and a full game.
  const Case cases[] = {
      {1971, 9, 3, 2, 75000 + 6},               // ties left out: 9 / 12
      {1972, 9, 3, 2, 10 / 14.0 * 100000 + 6},  // (9 + 1) / 14
      {1972, 10, 4, 0, 10 / 14.0 * 100000 + 6},
      {1971, 0, 0, 3, 0},
      {2000, 10, 6, 0, 62500 + 4},
      {2000, 5, 3, 0, 62500 + 2},
      {2000, 0, 10, 0, -10},
      {2000, 49, 0, 0, 100000 + 49},
      {2000, 25, 25, 0, 0.5},  // 50 games: no season
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << ": " << c.won << "-" << c.lost << "-" << c.tied);
    StandingsLeague league(c.year);
    league.AddTeams({1, 2});
    league.SetRecord(1, c.won, c.lost, c.tied);
    // The second team's 1-0 gives the league a replayed game in each case, even where slot 1's own
    // record counts as no season.
    league.SetRecord(2, 1, 0);
    league.Rank();
    // This comparison is exact, so the expected values are written as the calculation and not as
    // rounded decimals.
    EXPECT_EQ(league.s().StandingKey[1], c.key);
  }
}

TEST(RankTeamStandings, TiesCountFrom1972) {
  // Slot 1 is 9-3-2, slot 2 is 10-4 and won their meeting, which decides only a tie.
  struct Case {
    int year;
    int leader;
  };
  for (const Case c : {Case{1971, 1}, Case{1972, 2}}) {
    StandingsLeague league(c.year);
    league.AddTeams({1, 2});
    league.SetRecord(1, 9, 3, 2);
    league.SetRecord(2, 10, 4);
    // The meeting goes into SCORES only. Counted in TEAMS as well, it would make the records 9-4-2
    // and 11-4, and the two keys would no longer be equal in 1972.
    league.Play(2, 1, 7, 3, false);
    league.Rank();
    EXPECT_EQ(league.s().StandingKey[1] == league.s().StandingKey[2], c.year == 1972) << c.year;
    EXPECT_EQ(league.s().DivisionOrder[1][1], c.leader) << c.year;
    EXPECT_EQ(league.s().DivisionOrder[2][1], 3 - c.leader) << c.year;
  }
  // Both teams are at .625, so the larger margin, 4 against 2, puts slot 1 first.
  StandingsLeague margins;
  margins.AddTeams({1, 2});
  margins.SetRecord(1, 10, 6);
  margins.SetRecord(2, 5, 3);
  margins.Rank();
  EXPECT_EQ(margins.s().DivisionOrder[1][1], 1);
}

TEST(RankTeamStandings, RanksByRealLifeRecordsUntilAnyReplayedGame) {
  StandingsLeague league;
  league.AddTeams({1, 2, 3});
  league.SetRealRecord(1, 2, 8);
  league.SetRealRecord(2, 8, 2);
  league.SetRealRecord(3, 5, 5);
  league.Rank();
  StandingsState& s = league.s();
  EXPECT_EQ(s.RecordSource, 1);
  EXPECT_EQ(s.DivisionTeamCount[1], 3);
  EXPECT_EQ((std::vector<int>{s.DivisionOrder[1][1], s.DivisionOrder[2][1], s.DivisionOrder[3][1]}),
            (std::vector<int>{2, 3, 1}));
  // Places beyond the division's three teams, and divisions without a team, hold 0.
  for (int place = 4; place <= kDivisionPlaces; ++place) EXPECT_EQ(s.DivisionOrder[place][1], 0) << place;
  for (int d = 2; d <= kDivisionCount; ++d) EXPECT_EQ(s.DivisionOrder[1][d], 0) << d;

  league.Play(3, 1, 0, 7);  // one replayed game: slot 2 has none and counts as no games
  // Ranking again rewrites the files and switches the source for the whole league. Slot 1 (1-0)
  // has 100001, slot 2 keeps the no-games 0.5 and slot 3 (0-1) has -1, so a team without games
  // ranks between a winner and a winless team.
  league.Rank();
  EXPECT_EQ(s.RecordSource, 2);
  EXPECT_EQ(s.StandingKey[2], 0.5);
  EXPECT_EQ((std::vector<int>{s.DivisionOrder[1][1], s.DivisionOrder[2][1], s.DivisionOrder[3][1]}),
            (std::vector<int>{1, 2, 3}));
}

TEST(RankTeamStandings, RecountsHomeDivisionAndConferenceRecordsInMemoryOnly) {
  StandingsLeague league;
  league.AddTeams({1, 2, 9, 17, 73, 83, 84, 85});
  league.Misc(1).HomeWins = 9;  // stale counts in the file are replaced
  league.Misc(1).RealWins = 4;
  league.Play(1, 2, 21, 14);    // division rivals
  league.Play(17, 1, 10, 10);   // same conference, other division
  league.Play(9, 1, 3, 7);      // other conference; the visitor's road record is not kept
  league.Play(84, 85, 0, 3);    // divisions 9 and 10, conference 6
  league.Play(83, 84, 7, 0);    // division 9, conferences 5 and 6
  league.Play(73, 83, 1, 0);    // division 9, conference 5
  // Neither of these two lines may count: the first would otherwise give slot 2 a home win, and
  // its expected home record is 0-0-0.
  league.AddLine(2, 0, 2, 5, 0);  // a line without an opponent
  league.AddLine(0, 1, 0, 5, 0);  // a line without a team
  // The value in memory differs from the 4 in the file, so finding 4 afterwards shows that ranking
  // loads TEAMMISC again.
  league.w().league.TeamMisc[1].RealWins = 99;
  league.Rank();

  struct Case {
    int slot;
    std::array<int, 9> counts;  // home, division, conference: won, lost, tied
  };
  // Division and conference are counted separately. Slot 84 lost at home to 85 (same conference,
  // other division) and away to 83 (same division, other conference), so two defeats leave one
  // loss in each of its three records.
  const Case cases[] = {
      {1, {1, 0, 0, 1, 0, 0, 1, 0, 1}},  {2, {0, 0, 0, 0, 1, 0, 0, 1, 0}},
      {17, {0, 0, 1, 0, 0, 0, 0, 0, 1}}, {9, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {84, {0, 1, 0, 0, 1, 0, 0, 1, 0}}, {85, {0, 0, 0, 0, 0, 0, 1, 0, 0}},
      {83, {1, 0, 0, 1, 1, 0, 0, 1, 0}}, {73, {1, 0, 0, 1, 0, 0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    const TeamMiscRecord& m = league.w().league.TeamMisc[c.slot];
    EXPECT_EQ((std::array<int, 9>{m.HomeWins, m.HomeLosses, m.HomeTies, m.DivisionWins, m.DivisionLosses,
                                  m.DivisionTies, m.ConferenceWins, m.ConferenceLosses, m.ConferenceTies}),
              c.counts)
        << "slot " << c.slot;
  }
  const StandingsState& s = league.s();
  // These keys scale the percentage to 10000. A tie is half a win, so 1-0-1 is 1.5 / 2 = 7500,
  // with 1.5 added; a team without such a game gets the middle value, 5000.
  EXPECT_EQ(s.DivisionKey[1], 10000 + 1);       // 1-0-0
  EXPECT_EQ(s.ConferenceKey[1], 7500 + 1.5);    // 1-0-1
  EXPECT_EQ(s.DivisionKey[9], 5000);            // no division game
  EXPECT_EQ(league.w().league.TeamMisc[1].RealWins, 4);
  // The recount stays in memory: the file still has the old 9 home wins.
  EXPECT_EQ(ReadTeamMiscRecord(league.w(), 1).HomeWins, 9);
}

TEST(RankTeamStandings, DerivesHeadToHeadStrengthNetPointsAndScoringRanks) {
  StandingsLeague league;
  league.AddTeams({1, 2, 3, 9});
  league.Play(1, 2, 20, 10);
  league.Play(2, 1, 17, 14);
  league.Play(1, 2, 30, 0);
  league.Play(3, 1, 10, 10);
  league.Play(9, 1, 0, 7);
  // The 77 matches neither the 5 games nor their 10 score lines, so an overwritten schedule count
  // would show.
  league.w().league.SkedGameCount = 77;
  // Ranking must end in the program folder. The fixture starts there, so the folder is moved away
  // first to make the change visible.
  league.w().program.CurrentFolder = league.w().program.LeagueFolder;
  league.Rank();
  const StandingsState& s = league.s();

  EXPECT_EQ(s.HeadToHeadWins[1][2], 2);
  EXPECT_EQ(s.HeadToHeadWins[2][1], 1);
  EXPECT_EQ(s.HeadToHeadWins[1][9], 1);
  EXPECT_EQ(s.HeadToHeadWins[1][3], 0);
  EXPECT_EQ(s.HeadToHeadWins[3][1], 0);
  // Opponents' records are pooled, not averaged, and an opponent counts once per meeting: (1 + 1 +
  // 0) wins over (3 + 3 + 1) games. For the schedule below, slot 2 gives 3 of 9, slot 3 a half of
  // 1 and slot 9 none of 1.
  EXPECT_DOUBLE_EQ(s.StrengthOfVictory[1], 2.0 / 7);     // slot 2 (1-2) twice, slot 9 (0-1)
  EXPECT_DOUBLE_EQ(s.StrengthOfSchedule[1], 3.5 / 11);  // slot 2 three times, 3 (0-0-1), 9
  EXPECT_EQ(s.StrengthOfVictory[3], 0);
  EXPECT_EQ(s.ConferenceNetPoints[1], (74 - 37) / 4.0);  // slot 9 is of the other conference
  EXPECT_EQ(s.ConferenceNetPoints[9], 0);

  // Points per game 16.2, 9, 10, 0; allowed 7.4, 21.33, 10, 7.
  EXPECT_EQ((std::array<int, 4>{s.PointsScoredRank[1], s.PointsScoredRank[2], s.PointsScoredRank[3], s.PointsScoredRank[9]}),
            (std::array<int, 4>{1, 3, 2, 4}));
  // Rank 1 is the fewest points allowed, so slot 9 with 7 comes ahead of slot 1 with 7.4.
  EXPECT_EQ((std::array<int, 4>{s.PointsAllowedRank[1], s.PointsAllowedRank[2], s.PointsAllowedRank[3], s.PointsAllowedRank[9]}),
            (std::array<int, 4>{2, 4, 3, 1}));
  // After ranking, the grid's rows are no longer in slot order, so a team has to be found by its
  // TEAM-ID cell and not by its row.
  EXPECT_EQ(league.w().windows.TeamGrid.Cell(1, 0), "9");  // left sorted on points allowed

  EXPECT_EQ(s.ScoreLineCount, 10);
  EXPECT_EQ(league.w().league.SkedGameCount, 77);  // the schedule's count is not the scores'
  EXPECT_EQ(league.w().program.CurrentFolder, league.w().program.ProgramFolder);
}

}  // namespace
}  // namespace tf
