/*
 * Checks how LoadRules fills, repairs and derives a league's rules, how SaveRules stores them, and
 * how the season presets and the edition stamp act on them. A typical test writes a nearly empty
 * rules record into a temporary league folder, loads it and compares the record in memory, which
 * the world shares with the code under test. Values changed in memory must be saved before the
 * next load, since a load takes its values from the file. Some defaults depend on the rules' own
 * season, others on the team in game side 1.
 */
#include "data/Rules.h"
#include "data/TeamFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/Formations.h"
#include "data/Setup.h"
#include "fixtures/TempFolder.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Gives each test a world whose folders all lie in a temporary folder. The world is declared after
// that folder and so is destroyed before it.
class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = MakeWorld();
    Program& p = w_->program;
    p.ProgramFolder = folder_.Sub("program");
    p.CurrentFolder = p.ProgramFolder;
    // Paths below the drive are built by adding text that begins with a slash, so the drive must
    // not end in one. The league folder keeps its separator because file names are added to it
    // directly.
    p.DataDrive = WithoutTrailingSep(folder_.Sub("drive"));
    p.LeagueFolder = folder_.Sub("league");
    // Loading compares these tables with the era's limits to choose the eligible formations, so
    // they have to be filled before any load.
    FillFormationTables(*w_);
  }

  // Built from the current league folder at each call, so it follows a test that switches folders.
  std::string RulesPath() const { return w_->program.LeagueFolder + "FbRules"; }

  // Writes the rules file of the league folder from a record built by the caller.
  void WriteRules(const std::function<void(LeagueRulesRecord&)>& fill) {
    // Starting from zeros leaves every marker unset unless the caller's function sets one, and a
    // set marker keeps the matching default from replacing a stored value.
    LeagueRulesRecord r{};
    fill(r);
    RewriteRecord(RulesPath(), kRulesRecordLength, 1, r, TailPolicy::Zero);
  }

  // A rules record of the given season whose markers are all unset, so every default runs.
  void WriteSeason(int year, const char* type = "P") {
    WriteRules([&](LeagueRulesRecord& r) {
      r.SeasonYear = year;
      r.LeagueType = type;
    });
  }

  // Team slot 1 of TEAMS with the given season year.
  void WriteTeamOneSeason(int year) {
    TeamRecord team{};
    team.SeasonYear = year;
    WriteTeamRecord(*w_, 1, team);
  }

  // The team header loaded in game side 1.
  void SetSideOneSeason(int year) { w_->sides[1].SideTeamHeader.SeasonYear = year; }

  // Reads the record straight from disk, so a test can tell what was saved from what is only in
  // memory.
  LeagueRulesRecord FileRecord() const {
    RecordFile f(RulesPath(), kRulesRecordLength, RecordFile::Mode::Read);
    return f.Read<LeagueRulesRecord>(1);
  }

  // A reference to the live record: a later load changes what it shows, so a name bound to it
  // before a load sees the new values afterwards.
  LeagueRulesRecord& rules() { return w_->league.LeagueRules; }

  test::TempFolder folder_;
  std::unique_ptr<World> w_;
};

// The league folder starts without a rules file, so all the values here come from defaults. The
// checks at 1, 199 and 200 mark the ends of the PauseTeams range that is preset to 255.
TEST_F(RulesTest, NewLeagueFolderGetsLastSeasonWithItsBasicRulesAndCreatesTheFile) {
  LoadRules(*w_);
  const LeagueRulesRecord& r = rules();
  EXPECT_EQ(r.SeasonYear, kEditionYear - 1);
  EXPECT_EQ(r.RegularSeasonGames, 16);
  EXPECT_EQ(r.FieldGoalMissLine.Get(), "LINE+7");
  EXPECT_EQ(r.GoalpostLocation.Get(), "ENDLINE");
  EXPECT_EQ(r.KickoffLine, 30);
  EXPECT_EQ(r.HomeFieldAdvantage, 1);
  EXPECT_EQ(r.TenMinuteTicker.Get(), "N");
  EXPECT_EQ(r.LeagueType.Get(), "P");
  EXPECT_EQ(r.PlayoffOvertimeRule, 3);
  EXPECT_EQ(r.RegularOvertimeRule, 1);
  EXPECT_EQ(r.PenaltyFrequency, 10);
  EXPECT_EQ(r.ZipNameWithDate, 1);
  EXPECT_EQ(r.LeagueLogoFile.Get(), "LeagueLogo.jpg");
  EXPECT_EQ(r.DraftMaxYear, 9999);
  EXPECT_EQ(r.PauseTeams[1], 255);
  EXPECT_EQ(r.PauseTeams[199], 255);
  EXPECT_EQ(r.PauseTeams[200], 0);
  EXPECT_EQ(r.CompareDivisionChoices[18], 255);
  EXPECT_EQ(r.GameUsageLevels[3], 15);
  EXPECT_EQ(r.Marker21, 1);
  EXPECT_EQ(r.Marker140, 99);
  EXPECT_EQ(w_->league.ActiveRosterLimit, r.GameDayRosterLimit);
  // Every load ends with a save: the file holds what memory holds.
  const LeagueRulesRecord saved = FileRecord();
  // Comparing whole records byte for byte also catches a field that was changed in memory after
  // the save.
  EXPECT_EQ(std::memcmp(&saved, &r, sizeof r), 0);
  EXPECT_EQ(FileLengthOrZero(RulesPath()), kRulesRecordLength);
}

// The first load sets the markers, so the second must not run the defaults again. The stored
// values differ from those defaults: 35 against 30 for the kickoff line, and 0 against 255 for
// PauseTeams, which shows that a zero counts as a choice once the marker is set.
TEST_F(RulesTest, ASecondLoadKeepsEveryStoredChoice) {
  LoadRules(*w_);
  rules().KickoffLine = 35;
  rules().PauseTeams[5] = 0;
  rules().OvertimeMinutes = 12;
  SaveRules(*w_);
  LoadRules(*w_);
  EXPECT_EQ(rules().KickoffLine, 35);
  EXPECT_EQ(rules().PauseTeams[5], 0);
  EXPECT_EQ(rules().OvertimeMinutes, 12);
}

// The file says 1990 and memory says 1955. Memory staying at 1955 proves that nothing was read,
// and the marker still at 0 in the file shows that no filled-in record was saved over it.
TEST_F(RulesTest, NothingIsReadOrWrittenDuringAGameOrAsInternetClient) {
  for (const char* which : {"game", "client"}) {
    rules().SeasonYear = 1955;
    if (std::string(which) == "game") w_->game.GameInProgress = "Y";
    else w_->net.InternetClientConnected = "Y";
    WriteSeason(1990);
    LoadRules(*w_);
    EXPECT_EQ(rules().SeasonYear, 1955) << which;
    EXPECT_EQ(FileRecord().Marker897, 0) << which;
    // Both flags are put back so that the next pass tests its own condition alone.
    w_->game.GameInProgress = "N";
    w_->net.InternetClientConnected = "N";
  }
}

// For the same season a professional league would get a limit of 47, the coverage option and
// ten-minute overtime. The league type alone changes these results, while the coin toss default
// still follows the year.
TEST_F(RulesTest, CollegeLeagueHasNoRosterLimitAndNeverTheCoverageOption) {
  WriteSeason(2020, "C");
  WriteTeamOneSeason(2020);
  LoadRules(*w_);
  EXPECT_EQ(rules().GameDayRosterLimit, 100);
  EXPECT_EQ(w_->league.ActiveRosterLimit, 100);
  EXPECT_EQ(rules().STCoverageOption, 0);
  EXPECT_EQ(rules().XpKickLine, 0);
  EXPECT_EQ(rules().OvertimeMinutes, 15);
  EXPECT_EQ(rules().DeferCoinToss, 1);
  // A coverage option stored by hand is cleared again at the next load.
  rules().STCoverageOption = 1;
  SaveRules(*w_);
  LoadRules(*w_);
  EXPECT_EQ(rules().STCoverageOption, 0);
}

// The mark is worked out from the folder's name and not trusted from the file: a saved 0 turns
// back into 1 while the name has the playoffs ending, and a folder without it gives 0.
TEST_F(RulesTest, PlayoffsFolderIsMarkedAtEveryLoad) {
  w_->program.LeagueFolder = folder_.Sub("Pro1985-Playoffs");
  LoadRules(*w_);
  EXPECT_EQ(rules().IsPlayoffLeague, 1);
  EXPECT_EQ(w_->league.LeagueFolderName, "Pro1985-Playoffs");
  rules().IsPlayoffLeague = 0;
  SaveRules(*w_);
  LoadRules(*w_);
  EXPECT_EQ(rules().IsPlayoffLeague, 1);

  w_->program.LeagueFolder = folder_.Sub("Pro1985");
  LoadRules(*w_);
  EXPECT_EQ(rules().IsPlayoffLeague, 0);
}

// One row of expected defaults for a season and league type.
struct YearDefaults {
  int Year;
  const char* Type;
  int PlayoffOvertime, STCoverage, KickoffTouchback, XpKick, OvertimeMinutes;
  int BoothScoring, BoothTurnovers, Spikes, Kneels, Defer, PhotoHeight;
  int Games;  // RegularSeasonGames after the load, stored as 16
};

// Rows for neighbouring years pin the season in which a default changes: overtime falls from 15 to
// 10 minutes between 2016 and 2017, and the playoff rule goes from 2 to 3 between 2021 and 2022.
// The last row repeats 2017 for a college league, where the coverage, extra point and overtime
// values differ.
TEST_F(RulesTest, DefaultsFollowTheSeasonYear) {
  const YearDefaults cases[] = {
      // year type  PO  ST KT XP OT  BS BT Sp Kn Df Ph  games
      {1949, "P", 1, 0, 0, 0, 15, 0, 0, 0, 0, 0, 1, 12},
      {1950, "P", 1, 0, 0, 0, 15, 0, 0, 0, 0, 0, 1, 16},
      {1984, "P", 1, 0, 0, 0, 15, 0, 0, 0, 0, 0, 1, 16},
      {1985, "P", 1, 0, 0, 0, 15, 0, 0, 1, 1, 0, 1, 16},
      {1991, "P", 1, 0, 0, 0, 15, 0, 0, 1, 1, 0, 0, 16},
      {2008, "P", 1, 0, 0, 0, 15, 0, 0, 1, 1, 1, 0, 16},
      {2009, "P", 1, 0, 0, 0, 15, 0, 0, 1, 1, 1, 0, 16},
      {2010, "P", 2, 0, 0, 0, 15, 0, 0, 1, 1, 1, 0, 16},
      {2011, "P", 2, 0, 0, 0, 15, 1, 0, 1, 1, 1, 0, 16},
      {2012, "P", 2, 0, 0, 0, 15, 1, 1, 1, 1, 1, 0, 16},
      {2015, "P", 2, 0, 0, 1, 15, 1, 1, 1, 1, 1, 0, 16},
      {2016, "P", 2, 1, 1, 1, 15, 1, 1, 1, 1, 1, 0, 16},
      {2017, "P", 2, 1, 1, 1, 10, 1, 1, 1, 1, 1, 0, 16},
      {2021, "P", 2, 1, 1, 1, 10, 1, 1, 1, 1, 1, 0, 16},
      {2022, "P", 3, 1, 1, 1, 10, 1, 1, 1, 1, 1, 0, 16},
      {2017, "C", 2, 0, 1, 0, 15, 1, 1, 1, 1, 1, 0, 16},
  };
  for (const YearDefaults& c : cases) {
    WriteRules([&](LeagueRulesRecord& r) {
      r.SeasonYear = c.Year;
      r.LeagueType = c.Type;
      // A plausible stored count, so the 1949 row shows it being replaced by 12 while from 1950 on
      // it is left alone.
      r.RegularSeasonGames = 16;
    });
    LoadRules(*w_);
    const LeagueRulesRecord& r = rules();
    SCOPED_TRACE(testing::Message() << c.Year << c.Type);
    EXPECT_EQ(r.PlayoffOvertimeRule, c.PlayoffOvertime);
    EXPECT_EQ(r.STCoverageOption, c.STCoverage);
    EXPECT_EQ(r.KickoffTouchbackLine, c.KickoffTouchback);
    EXPECT_EQ(r.XpKickLine, c.XpKick);
    EXPECT_EQ(r.OvertimeMinutes, c.OvertimeMinutes);
    EXPECT_EQ(r.BoothReplayScoringPlays, c.BoothScoring);
    EXPECT_EQ(r.BoothReplayTurnovers, c.BoothTurnovers);
    EXPECT_EQ(r.AllowQbSpikes, c.Spikes);
    EXPECT_EQ(r.AllowQbKneels, c.Kneels);
    EXPECT_EQ(r.DeferCoinToss, c.Defer);
    EXPECT_EQ(r.PhotoHeightToWidth, c.PhotoHeight);
    EXPECT_EQ(r.RegularSeasonGames, c.Games);
  }
}

// A valid stored rule wins over the season's default: playoff rule 1 stays in 2022, where an unset
// one would become 3. Values above the range are treated like unset ones, so 9 in 2010 becomes
// that season's 2.
TEST_F(RulesTest, StoredOvertimeRulesAreKeptAndOutOfRangeOnesRepaired) {
  WriteRules([](LeagueRulesRecord& r) {
    r.SeasonYear = 2022;
    r.RegularOvertimeRule = 2;
    r.PlayoffOvertimeRule = 1;
  });
  LoadRules(*w_);
  EXPECT_EQ(rules().RegularOvertimeRule, 2);
  EXPECT_EQ(rules().PlayoffOvertimeRule, 1);
  WriteRules([](LeagueRulesRecord& r) {
    r.SeasonYear = 2010;
    r.RegularOvertimeRule = 4;
    r.PlayoffOvertimeRule = 9;
  });
  LoadRules(*w_);
  EXPECT_EQ(rules().RegularOvertimeRule, 1);
  EXPECT_EQ(rules().PlayoffOvertimeRule, 2);
}

// Goalposts stored on the goal line are moved to the end line in 1932 but kept in 1933. A missing
// or unknown miss line takes the era's default, so "bad" becomes "20" in 1971, while a valid "20"
// is kept in 1980 although the 1973 and 1994 rows default to "LINE".
TEST_F(RulesTest, GoalpostsAndMissedFieldGoalsFollowTheEra) {
  struct Case {
    int Year;
    const char* Type;
    const char* StoredGoalposts;
    const char* StoredMissLine;
    const char* Goalposts;
    const char* MissLine;
  };
  const Case cases[] = {
      {1926, "P", "", "", "GOALLINE", "20"},
      {1927, "P", "", "", "ENDLINE", "20"},
      {1932, "P", "GOALLINE", "", "ENDLINE", "20"},
      {1933, "P", "GOALLINE", "", "GOALLINE", "20"},
      {1920, "C", "GOALLINE", "", "GOALLINE", "20"},
      {1971, "P", "ENDLINE", "bad", "ENDLINE", "20"},
      {1972, "P", "ENDLINE", "", "ENDLINE", "LINE+7"},
      {1973, "P", "ENDLINE", "", "ENDLINE", "LINE"},
      {1994, "P", "ENDLINE", "", "ENDLINE", "LINE"},
      {1995, "P", "ENDLINE", "", "ENDLINE", "LINE+7"},
      {1980, "P", "ENDLINE", "20", "ENDLINE", "20"},
  };
  for (const Case& c : cases) {
    WriteRules([&](LeagueRulesRecord& r) {
      r.SeasonYear = c.Year;
      r.LeagueType = c.Type;
      r.GoalpostLocation = c.StoredGoalposts;
      r.FieldGoalMissLine = c.StoredMissLine;
    });
    LoadRules(*w_);
    SCOPED_TRACE(testing::Message() << c.Year << c.Type);
    EXPECT_EQ(rules().GoalpostLocation.Get(), c.Goalposts);
    EXPECT_EQ(rules().FieldGoalMissLine.Get(), c.MissLine);
  }
}

// With no limit set yet, the load reads team slot 1 into game side 1 and looks up that team's
// season. The pairs sit at the years where the limit moves, for example 45 in 2010 and 46 in 2011.
TEST_F(RulesTest, GameDayRosterLimitComesFromTheSeasonOfTheFirstTeam) {
  const std::pair<int, int> cases[] = {
      {1920, 18}, {1921, 16}, {1924, 18}, {1925, 16}, {1929, 18}, {1930, 20}, {1931, 22}, {1932, 20},
      {1933, 25}, {1935, 24}, {1937, 25}, {1938, 28}, {1940, 33}, {1943, 28}, {1946, 33}, {1947, 35},
      {1949, 32}, {1950, 33}, {1955, 35}, {1959, 36}, {1960, 38}, {1962, 36}, {1963, 37}, {1973, 40},
      {1974, 47}, {1977, 40}, {1978, 45}, {1984, 49}, {2010, 45}, {2011, 46}, {2019, 46}, {2020, 47},
  };
  for (const auto& [year, limit] : cases) {
    // Rewriting the record in each pass also clears the limit set by the pass before, which would
    // otherwise be kept as the league's own.
    WriteSeason(2000);  // the rules' own season does not decide the limit
    WriteTeamOneSeason(year);
    LoadRules(*w_);
    EXPECT_EQ(rules().GameDayRosterLimit, limit) << year;
    EXPECT_EQ(w_->league.ActiveRosterLimit, limit) << year;
    EXPECT_EQ(w_->sides[1].SideTeamNumber, 1);
  }
  // Once set, the limit is the league's own: a later load keeps it, 0 means no limit.
  rules().GameDayRosterLimit = 0;
  SaveRules(*w_);
  LoadRules(*w_);
  EXPECT_EQ(rules().GameDayRosterLimit, 0);
  // The stored value and the working limit part here: the record keeps 0, while ActiveRosterLimit
  // becomes 100 so that code comparing roster sizes needs no special case.
  EXPECT_EQ(w_->league.ActiveRosterLimit, 100);
  // The rules window's "No limit" entry is stored as 14.
  rules().GameDayRosterLimit = 14;
  SaveRules(*w_);
  LoadRules(*w_);
  EXPECT_EQ(rules().GameDayRosterLimit, 14);
  EXPECT_EQ(w_->league.ActiveRosterLimit, 100);
}

// A formation is eligible when its receivers, or its defensive backs, do not exceed the era's
// maximum. With 3 receivers allowed in 1975, a formation with 4 gets 0; the 99 in the 1995 row
// stands for no maximum.
TEST_F(RulesTest, FormationsAreThinnedByTheEraOfTheTeamInSideOne) {
  const FormationTables& f = w_->program.Formations;
  const struct {
    int Year, MaxReceivers, MaxBacks;
  } cases[] = {{1965, 2, 4}, {1975, 3, 5}, {1985, 4, 6}, {1995, 99, 99}};
  for (const auto& c : cases) {
    WriteSeason(2000);
    // Set again before every load, because a load that still has to find the roster limit reads
    // team 1's header into side 1 and overwrites this season.
    SetSideOneSeason(c.Year);
    LoadRules(*w_);
    for (int k = 1; k <= 13; ++k) {
      EXPECT_EQ(rules().EligibleOffFormations[k], f.FormationWideReceivers[k] <= c.MaxReceivers ? 1 : 0) << c.Year << " " << k;
    }
    for (int k = 1; k <= 16; ++k) {
      EXPECT_EQ(rules().EligibleDefFormations[k], f.FormationDefensiveBacks[k] <= c.MaxBacks ? 1 : 0) << c.Year << " " << k;
    }
    EXPECT_EQ(rules().FormationRuleBytes[552], 0);
    EXPECT_EQ(rules().FormationRuleBytes[555], 1);
  }
  // Guards the test itself: without a formation above the early limits, the loops could pass with
  // nothing thinned.
  EXPECT_EQ(f.FormationWideReceivers[8], 5);  // the 5 WR set exists and was thinned above
}

// The rules say 1990 throughout, so the results can only come from side 1's season: 1984 gives no
// challenges and 1985 gives two. The full National League name is replaced by that team's year,
// and any other name is put in capitals.
TEST_F(RulesTest, ChallengesFollowTheFirstSideTeamAndTheNationalLeagueTakesItsYear) {
  WriteRules([](LeagueRulesRecord& r) {
    r.SeasonYear = 1990;
    r.LeagueName = "National Football League ";
  });
  SetSideOneSeason(1984);
  LoadRules(*w_);
  EXPECT_EQ(rules().ChallengesPerGame, 0);
  EXPECT_EQ(rules().LeagueName.Get(), "1984");

  WriteRules([](LeagueRulesRecord& r) {
    r.SeasonYear = 1990;
    r.LeagueName = "my league";
  });
  SetSideOneSeason(1985);  // the first load read team 1's header (none here) into side 1
  LoadRules(*w_);
  EXPECT_EQ(rules().ChallengesPerGame, 2);
  EXPECT_EQ(rules().LeagueName.Get(), "MY LEAGUE");
}

// The first load sets the markers, so the bad values saved next are met by the repairs and not by
// the first-time defaults. Some are cut to the nearest limit, as 12 challenges become 9, and
// others fall back to 0.
TEST_F(RulesTest, RepairsAndDerivedValuesAtEveryLoad) {
  LoadRules(*w_);
  LeagueRulesRecord& r = rules();
  r.ChallengesPerGame = 12;
  r.GameEra = 12;
  r.HomeFieldLevel = 6;
  r.HighSchoolRules = 2;
  r.LimitGamesMissed = 3;
  r.HighlightAllTeams = 7;
  // Usage levels may not fall from one to the next. Each is raised to at least the one before it,
  // so 20, 10, 12 becomes 20, 20, 20.
  r.GameUsageLevels[1] = 20;
  r.GameUsageLevels[2] = 10;
  r.GameUsageLevels[3] = 12;
  r.AlternateReality = 1;
  r.PrePlayAnalysis = 1;
  r.HideRealStats = 1;
  r.KickerPunterUsage = 1;
  r.GameUsageReceiving = 7;
  r.PhotoHeightToWidth = 3;
  // Clearing this marker makes its default run once more, which turns the injury switch from 0
  // back to 1.
  r.Marker140 = 0;
  r.InjuryRuleSwitch = 0;
  SaveRules(*w_);
  LoadRules(*w_);
  // The name r still refers to the record in the world, so these checks see the values after the
  // reload.
  EXPECT_EQ(r.ChallengesPerGame, 9);
  EXPECT_EQ(r.GameEra, 0);
  EXPECT_EQ(r.HomeFieldLevel, 0);
  EXPECT_EQ(r.HighSchoolRules, 0);
  EXPECT_EQ(r.LimitGamesMissed, 0);
  EXPECT_EQ(r.HighlightAllTeams, 0);
  EXPECT_EQ(r.GameUsageLevels[2], 20);
  EXPECT_EQ(r.GameUsageLevels[3], 20);
  EXPECT_EQ(r.PrePlayAnalysis, 0);
  EXPECT_EQ(r.KickerPunterUsage, 0);
  EXPECT_EQ(r.GameUsageReceiving, 0);
  EXPECT_DOUBLE_EQ(w_->league.PhotoHeightFactor, 1.25);
  EXPECT_EQ(r.InjuryRuleSwitch, 1);
}

// The ratio stored in the rules picks a height factor. Ratio 6 is the inverse of ratio 1, and the
// unknown ratio 7 falls back to the factor of ratio 0.
TEST_F(RulesTest, PhotoHeightFactorByRatio) {
  const std::pair<int, double> cases[] = {{0, 1.1}, {1, 1.4}, {2, 1.0}, {3, 1.25}, {4, 1.4}, {5, 1.5}, {6, 1 / 1.4}, {7, 1.1}};
  for (const auto& [ratio, factor] : cases) {
    // The ratio is copied into the lambda by name because a structured binding could not be
    // captured directly before C++20.
    WriteRules([&, ratio = ratio](LeagueRulesRecord& r) {
      // Marks the ratio as already chosen; otherwise the season's default would replace the value
      // under test.
      r.Marker914 = 99;
      r.PhotoHeightToWidth = ratio;
    });
    LoadRules(*w_);
    EXPECT_DOUBLE_EQ(w_->league.PhotoHeightFactor, factor) << ratio;
  }
}

// The label as the main window paints it: the league's name with two blanks on each side, or
// the folder's name with one when the league's name is too short.
TEST_F(RulesTest, The1984LeagueShownAs1986BecomesThe1986Season) {
  struct Case {
    int Season;
    const char* Label;
    int SeasonAfter;
    const char* NameAfter;
  };
  // Both conditions must hold: a stored season of 1984 and a label that reads FB1986 once its
  // blanks are removed. The last two rows each break one of them and leave season and name as they
  // were.
  const Case cases[] = {
      {1984, "  FB1986  ", 1986, "1986"},
      {1984, " FB1986 ", 1986, "1986"},
      {1984, "  FB1987  ", 1984, "1984 LEAGUE"},
      {1985, "  FB1986  ", 1985, "1984 LEAGUE"},
  };
  for (const Case& c : cases) {
    WriteRules([&](LeagueRulesRecord& r) {
      r.SeasonYear = c.Season;
      r.LeagueType = "P";
      r.LeagueName = "1984 LEAGUE";
    });
    w_->windows.CurrentLeagueLabel = c.Label;
    LoadRules(*w_);
    EXPECT_EQ(rules().SeasonYear, c.SeasonAfter) << c.Label << " " << c.Season;
    EXPECT_EQ(Trim(rules().LeagueName.Get()), c.NameAfter) << c.Label << " " << c.Season;
  }
}

// Only the shared folder is made beforehand. Once the league asks for its own photos, the load
// adds a subfolder named after the league folder and creates it, as the last check shows.
TEST_F(RulesTest, PlayerPhotosComeFromTheSharedFolderOrTheLeaguesOwn) {
  const std::string shared = w_->program.DataDrive + "/trevalon-data/football/PlayerPhotos/";
  CreateFolderTree(shared);
  LoadRules(*w_);
  EXPECT_EQ(w_->program.PlayerPhotoFolder, shared);
  rules().LeaguePhotoFolder = 1;
  SaveRules(*w_);
  LoadRules(*w_);
  EXPECT_EQ(w_->program.PlayerPhotoFolder, shared + "league/");
  EXPECT_TRUE(FolderExists(shared + "league/"));
}

// The expected penalty settings for one season; the list needs all twelve values because the test
// reads it by index.
struct PenaltyCase {
  int Year;
  const char* Type;
  std::vector<int> Options;  // PenaltyOptions 0..11
  int PuntTeam;
};

TEST_F(RulesTest, PenaltyOptionsBySeason) {
  const PenaltyCase cases[] = {
      {1961, "P", {1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}, 0},
      {1962, "P", {1, 1, 1, 0, 1, 1, 0, 3, 0, 0, 0, 0}, 0},
      {1974, "P", {0, 0, 1, 0, 1, 1, 0, 3, 0, 0, 0, 0}, 0},
      {1978, "P", {0, 0, 0, 0, 0, 1, 0, 3, 1, 0, 0, 0}, 0},
      {1997, "P", {0, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 2}, 0},
      {2005, "P", {0, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 2}, 0},
      {2006, "P", {0, 0, 0, 1, 0, 0, 0, 3, 1, 0, 1, 2}, 0},
      {2009, "P", {0, 0, 0, 1, 0, 0, 0, 3, 1, 0, 0, 2}, 1},
      {2012, "P", {0, 0, 0, 1, 0, 0, 0, 2, 1, 1, 0, 2}, 1},
      {2012, "C", {0, 0, 0, 1, 0, 0, 1, 2, 1, 0, 0, 1}, 1},
  };
  // Calls the season presets directly, so no rules file is involved and only the year and the
  // league type decide the result.
  for (const PenaltyCase& c : cases) {
    rules().SeasonYear = c.Year;
    rules().LeagueType = c.Type;
    // No row expects a 9, so an option the presets fail to write shows up as a mismatch.
    for (auto& option : rules().PenaltyOptions) option = 9;
    SetRulesForSeasonYear(*w_);
    for (long k = 0; k < 12; ++k) EXPECT_EQ(rules().PenaltyOptions[k], c.Options[k]) << c.Year << c.Type << " " << k;
    EXPECT_EQ(rules().PuntTeamPenaltyOption, c.PuntTeam) << c.Year;
    EXPECT_EQ(rules().TdFoulOnKickoff, 1);
    EXPECT_EQ(rules().XpPenaltyOnKickoff, 1);
    EXPECT_EQ(rules().FgFoulOption, 1);
  }
}

// The check asks only while the stored stamp is not the current edition. It saves the rules
// itself, which is why the file holds the stamp without a call to SaveRules here, and why the
// reload brings back a stamp that keeps the question away.
TEST_F(RulesTest, EditionStampQuestionComesOnceAndStampsTheRules) {
  LoadRules(*w_);
  w_->services.HeadlessPrompter.Expect(MsgYes);
  CheckLeagueEditionStamp(*w_);
  EXPECT_EQ(w_->scratch.MsgAnswer, MsgYes);
  // Stops the test here if no box was shown, since the next line takes the first entry.
  ASSERT_EQ(w_->services.HeadlessPrompter.Shown().size(), 1u);
  const auto& box = w_->services.HeadlessPrompter.Shown()[0];
  EXPECT_EQ(box.Title, "Warning: League File Change Impact!");
  EXPECT_EQ(box.Text,
            "Continue?\r\n\r\nWarning! Making league roster changes may impact exporting and importing league files "
            "to and from a league commissioner!");
  EXPECT_EQ(FileRecord().RulesEditionStamp, kEditionYear);

  LoadRules(*w_);
  CheckLeagueEditionStamp(*w_);  // no second question: the prompter would fault
  EXPECT_EQ(w_->scratch.MsgAnswer, MsgYes);
  EXPECT_EQ(w_->services.HeadlessPrompter.Shown().size(), 1u);
}

// Refusing still uses up the question. The answer stays in MsgAnswer, and a caller has to look
// there to learn that the user declined.
TEST_F(RulesTest, EditionStampAnsweredNoStillStampsAndLeavesNo) {
  LoadRules(*w_);
  w_->services.HeadlessPrompter.Expect(MsgNo);
  CheckLeagueEditionStamp(*w_);
  EXPECT_EQ(w_->scratch.MsgAnswer, MsgNo);
  EXPECT_EQ(FileRecord().RulesEditionStamp, kEditionYear);
}

// The file starts as two records full of 0xAB. After the save the first holds the rules followed
// by zeros up to its full length, and the first byte of the second is still 0xAB, so the file was
// neither cut short nor overwritten beyond record 1.
TEST_F(RulesTest, SaveKeepsLaterRecordsAndZeroesTheRestOfTheFirst) {
  std::vector<std::uint8_t> bytes(2 * kRulesRecordLength, 0xAB);
  ReplaceFile(RulesPath(), bytes);
  rules().SeasonYear = 1999;
  SaveRules(*w_);
  const std::vector<std::uint8_t> after = ReadWholeFile(RulesPath());
  ASSERT_EQ(after.size(), bytes.size());
  EXPECT_EQ(std::memcmp(after.data(), &rules(), sizeof(LeagueRulesRecord)), 0);
  EXPECT_EQ(after[sizeof(LeagueRulesRecord)], 0);
  EXPECT_EQ(after[kRulesRecordLength - 1], 0);
  EXPECT_EQ(after[kRulesRecordLength], 0xAB);
}

// The folder is named but never created, so the save has to report the failure and not make the
// folder.
TEST_F(RulesTest, SaveIntoAMissingLeagueFolderFails) {
  w_->program.LeagueFolder = folder_.Path() + "missing/";
  EXPECT_THROW(SaveRules(*w_), IoError);
}

}  // namespace
}  // namespace tf
