/*
 * Runs the statistics reset, the weeks-off procedure and the record-book reset on a small
 * generated league on disk, and checks what each one changes and what it must leave alone. The
 * fixture loads setup, rules and league into one World. Tests then edit teams through a load and
 * save, or write league files directly, run the procedure and mostly read the results back from
 * disk. Side 1 of the World is the shared working copy for teams, so a reference to it shows
 * whichever team was loaded last.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/LeagueRecords.h"
#include "data/Rules.h"
#include "data/Schedule.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "leaguetools/LeagueResets.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Reaches a field by its zero-based byte position in the record. The offset is not checked, so it
// must stay below sizeof(R).
template <typename R>
std::uint8_t& ByteAt(R& rec, std::size_t offset) {
  return reinterpret_cast<std::uint8_t*>(&rec)[offset];
}
// Const records pick this overload, which returns a copy of the byte and so serves checks, not
// edits.
template <typename R>
std::uint8_t ByteAt(const R& rec, std::size_t offset) {
  return reinterpret_cast<const std::uint8_t*>(&rec)[offset];
}

// Looks at the link itself instead of its target, so a symbolic link whose target is gone still
// counts as existing.
bool Exists(const std::string& path) { return std::filesystem::exists(std::filesystem::symlink_status(path)); }

class LeagueResets : public ::testing::Test {
 protected:
  // Derived fixtures pass other options here, such as another season year. By the time a test body
  // or a derived constructor runs, the whole league is already in memory.
  explicit LeagueResets(test::LeagueOptions options = {.Teams = 3, .PlayersPerTeam = 30})
      : league(options), w(league.MakeWorld()), folder(league.LeagueFolder()) {
    LoadSetup(*w);
    LoadRules(*w);
    LoadLeague(*w);
  }

  // Loads a team into side 1, lets change alter it and saves it.
  template <typename Change>
  void Edit(int team, Change change) {
    // The change edits side 1 in place and reaches the team's files with the SaveTeam that
    // follows.
    change(Loaded(team));
    SaveTeam(*w);
  }
  // Points the scratch numbers and side 1 at the team before LoadTeam. The result refers to side 1
  // itself, so the next call overwrites what an earlier reference shows; copy the Side to keep it.
  Side& Loaded(int team) {
    w->scratch.TeamNumber = team;
    w->scratch.LoopSide = 1;
    w->sides[1].SideTeamNumber = team;
    LoadTeam(*w);
    return w->sides[1];
  }

  // Must be declared before the two members below, because both are initialized from it.
  test::LeagueFixture league;
  std::unique_ptr<World> w;
  std::string folder;
};

// Fills counters with non-zero values first, so that a zero afterwards can come only from the
// reset, and marks neighbouring bytes that must keep their value.
TEST_F(LeagueResets, APlayedSeasonStartsOverKeepingRealLifeFiguresAndSettings) {
  // Team 1 has played: its header, settings counters, one player's replayed figures.
  TeamRecord header = ReadTeamRecord(*w, 1);
  header.Wins = 3;
  header.Losses = 1;
  header.Ties = 1;
  header.PointsFor = 99;
  ByteAt(header, 314) = 7;  // power-ranking points
  WriteTeamRecord(*w, 1, header);
  TeamMiscRecord misc = ReadTeamMiscRecord(*w, 1);
  // These five counters must come back as 0, while the bytes set to 6 on the next line must still
  // be 6. Byte 150 against 151 checks the edge of a cleared range.
  for (std::size_t off : {67u, 150u, 190u, 664u, 829u}) ByteAt(misc, off) = 5;
  for (std::size_t off : {151u, 267u, 286u, 307u, 823u}) ByteAt(misc, off) = 6;  // not replay counters
  WriteTeamMiscRecord(*w, 1, misc);
  Edit(1, [](Side& s) {
    // Index 2 of StatLines holds the replayed figures, which are cleared; index 1 holds the
    // real-life ones, which are compared unchanged below.
    s.StatLines[2][1].Games = 4;
    s.StatLines[2][1].PassAttempts = 120;
    PlayerRatingsRecord& r = s.PlayerRatings[1];
    for (std::size_t off : {14u, 35u, 40u, 65u, 84u, 86u, 87u, 94u}) ByteAt(r, off) = 9;
  });
  // A copy, not a reference: Loaded(1) is called again after the reset and would otherwise
  // overwrite the figures to compare with.
  const Side before = Loaded(1);

  // The league was linked to a playoff folder, has a bracket file, scores and box scores.
  w->league.LeagueRules.HasPlayoffModule = 1;
  w->league.LeagueRules.RegularSeasonFolder = "/elsewhere/";
  SaveRules(*w);
  ReplaceFile(folder + "PLAYOFFS", std::string(100, 'p'));
  // Two games in 160 bytes make 80 bytes a game. This count decides which box scores go: BOX1 lies
  // within it, BOX3 does not.
  ReplaceFile(folder + "SCORES", std::string(160, 's'));  // two games
  ReplaceFile(folder + "BOX1.BOX", std::string(50, 'b'));
  ReplaceFile(folder + "BOX2.BOX", std::string(10, 'b'));  // too short to be a box score
  ReplaceFile(folder + "BOX3.BOX", std::string(50, 'b'));  // beyond the games of SCORES
  ReplaceFile(folder + "FBInjuryHistory.txt", "hurt");
  ReplaceFile(folder + "TICKER", "news");
  LoadSchedule(*w);
  ScheduleGameRecord& played = w->league.Schedule[1];
  played.Status = "P";
  played.ScoreText = "21-14";
  // All five notes are filled because the reset blanks 1, 2, 3 and 5 but keeps number 4.
  for (int n = 1; n <= 5; ++n) played.GameNotes[n] = "note " + std::to_string(n);
  SaveSchedule(*w);
  const long games = w->league.SkedGameCount;
  const GamePlanRecord planBefore = ReadGamePlan(*w, 1);

  ResetStats(*w);

  EXPECT_EQ(w->program.CurrentFolder, w->program.ProgramFolder);
  const TeamRecord h = ReadTeamRecord(*w, 1);
  // One sum covers the three counters, since wins, losses and ties are not negative.
  EXPECT_EQ(h.Wins + h.Losses + h.Ties, 0);
  EXPECT_EQ(h.PointsFor, 0);
  EXPECT_EQ(ByteAt(h, 314), 0);
  // City and year were not edited above, so the local header still holds their original values.
  EXPECT_EQ(h.City.Get(), header.City.Get());
  EXPECT_EQ(h.SeasonYear, header.SeasonYear);
  TeamMiscRecord m = ReadTeamMiscRecord(*w, 1);
  for (std::size_t off : {67u, 150u, 190u, 664u, 829u}) EXPECT_EQ(ByteAt(m, off), 0) << off;
  for (std::size_t off : {151u, 267u, 286u, 307u, 823u}) EXPECT_EQ(ByteAt(m, off), 6) << off;

  const Side& after = Loaded(1);
  EXPECT_EQ(after.StatLines[2][1].Games, 0);
  EXPECT_EQ(after.StatLines[2][1].PassAttempts, 0);
  EXPECT_EQ(after.StatLines[1][1].Games, before.StatLines[1][1].Games);
  EXPECT_EQ(after.StatLines[1][1].PassAttempts, before.StatLines[1][1].PassAttempts);
  PlayerRatingsRecord r = after.PlayerRatings[1];
  for (std::size_t off : {14u, 35u, 65u, 84u, 87u, 94u}) EXPECT_EQ(ByteAt(r, off), 0) << off;
  // Kept: the game-day list outside the playoff creation, the receiving marker.
  for (std::size_t off : {40u, 86u}) EXPECT_EQ(ByteAt(r, off), 9) << off;
  EXPECT_EQ(ReadGamePlan(*w, 1).CarriedPassAttempts[1], planBefore.CarriedPassAttempts[1]);

  // Reads the rules again from disk, so the checks below see what the reset saved and not what
  // memory held.
  LoadRules(*w);
  EXPECT_EQ(w->league.LeagueRules.HasPlayoffModule, 0);
  EXPECT_EQ(w->league.LeagueRules.RegularSeasonFolder.Get(), "");
  EXPECT_FALSE(Exists(folder + "PLAYOFFS"));
  EXPECT_FALSE(Exists(folder + "BOX1.BOX"));
  EXPECT_TRUE(Exists(folder + "BOX2.BOX"));
  EXPECT_TRUE(Exists(folder + "BOX3.BOX"));
  // Existence and length are checked together to tell an emptied file from a deleted one. The last
  // three names were not written by this test, yet they must be there afterwards.
  for (const char* name : {"SCORES", "FBInjuryHistory.txt", "TICKER", "FbScoutOffense", "FbLeaders", "STAT2000"}) {
    EXPECT_TRUE(Exists(folder + name)) << name;
    EXPECT_EQ(FileLengthOrZero(folder + name), 0u) << name;
  }

  LoadSchedule(*w);
  // No city is blank here, so no game may drop out. The assertion also guards the use of game 1
  // below.
  ASSERT_EQ(w->league.SkedGameCount, games);
  const ScheduleGameRecord& g = w->league.Schedule[1];
  EXPECT_EQ(g.Status.Get(), "U");
  EXPECT_EQ(g.ScoreText.Get(), "");
  for (int n : {1, 2, 3, 5}) EXPECT_EQ(g.GameNotes[n].Get(), "") << n;
  EXPECT_EQ(g.GameNotes[4].Get(), "note 4");
}

TEST_F(LeagueResets, PlayoffCreationKeepsTheRegularSeasonUsageAndTheBracket) {
  // A 10-0-2 team: one player played 9 games, one 14, one returned 300 punts.
  TeamRecord header = ReadTeamRecord(*w, 2);
  // Ten wins and two ties make 12 team games, the number from which each player's missed games are
  // counted.
  header.Wins = 10;
  header.Ties = 2;
  WriteTeamRecord(*w, 2, header);
  Edit(2, [](Side& s) {
    s.StatLines[2][1].Games = 9;
    s.StatLines[2][1].RushAttempts = 150;
    s.StatLines[2][2].Games = 14;
    s.StatLines[2][3].PuntReturns = 40;
    s.StatLines[2][3].FieldGoalsAttempted = 20;
    ByteAt(s.PlayerRatings[1], 36) = 13;
    ByteAt(s.PlayerRatings[1], 55) = 13;
  });
  ReplaceFile(folder + "PLAYOFFS", std::string(100, 'p'));

  // ResetStats reads the mode from scratch, so it is set just before the call and put back to 0
  // right after it.
  w->scratch.PlayoffCreationMode = 1;
  ResetStats(*w);
  w->scratch.PlayoffCreationMode = 0;

  const GamePlanRecord plan = ReadGamePlan(*w, 2);
  // 12 team games less 9 played gives 3. For the second player 12 - 14 would be -2 and is held at
  // 0, and slot 4 without replayed games has missed all 12.
  EXPECT_EQ(plan.RegularSeasonGamesMissed[1], 3);
  EXPECT_EQ(plan.RegularSeasonGamesMissed[2], 0);  // more games than his team: not negative
  EXPECT_EQ(plan.RegularSeasonGamesMissed[4], 12);
  EXPECT_EQ(plan.CarriedRushAttempts[1], 150);
  EXPECT_EQ(plan.CarriedPuntReturns[3], 40);
  EXPECT_EQ(plan.CarriedFieldGoalAttempts[3], 20);
  const Side& after = Loaded(2);
  EXPECT_EQ(ByteAt(after.PlayerRatings[1], 36), 0);
  EXPECT_EQ(ByteAt(after.PlayerRatings[1], 55), 0);
  // The usage was carried into the game plan and the replayed line was still cleared, so the reset
  // has to read the line before it zeroes it.
  EXPECT_EQ(after.StatLines[2][1].Games, 0);
  EXPECT_TRUE(Exists(folder + "PLAYOFFS"));
}

TEST_F(LeagueResets, GamesOfATeamWithoutACityStayDeletedAndTheOthersBecomeUnplayed) {
  LoadSchedule(*w);
  // Counts the games that have to disappear, so the expected total does not depend on how the
  // fixture builds its schedule.
  long withTeam3 = 0;
  for (long g = 1; g <= w->league.SkedGameCount; ++g) {
    ScheduleGameRecord& game = w->league.Schedule[g];
    game.Status = "P";
    if (game.HomeTeam == 3 || game.VisitorTeam == 3) ++withTeam3;
  }
  SaveSchedule(*w);
  const long games = w->league.SkedGameCount;
  // Without a game of team 3 the comparison of totals below would pass without showing anything.
  ASSERT_GT(withTeam3, 0);
  // The name is blanked both in the stored file and in memory, so the two agree when the reset
  // runs.
  WriteCityName(*w, 3, "");
  w->league.CityNames[3] = "";

  ResetStats(*w);

  LoadSchedule(*w);
  EXPECT_EQ(w->league.SkedGameCount, games - withTeam3);
  for (long g = 1; g <= w->league.SkedGameCount; ++g) EXPECT_EQ(w->league.Schedule[g].Status.Get(), "U") << g;
}

TEST_F(LeagueResets, TheFormationTalliesAreZeroedOnlyForANewDraftLeague) {
  for (int mode : {1, 2}) {
    // Set afresh for each mode. Mode 1 must leave 60 and 7 as they are, mode 2 must bring both to
    // 0.
    w->play.PlayTally = 60;
    w->play.ShotgunPassTally = 7;
    w->scratch.StatLineMode = mode;
    ResetStats(*w);
    EXPECT_EQ(w->play.PlayTally, mode == 2 ? 0 : 60) << mode;
    EXPECT_EQ(w->play.ShotgunPassTally, mode == 2 ? 0 : 7) << mode;
  }
}

class EmptyLeague : public LeagueResets {
 protected:
  EmptyLeague() {
    // Runs after the base constructor has loaded the league, so the names are blanked in memory
    // while the files keep theirs.
    for (int t = 1; t <= kMaxTeams; ++t) w->league.CityNames[t] = "";
  }
};

TEST_F(EmptyLeague, StillClearsTheLeagueFiles) {
  ReplaceFile(folder + "PLAYOFFS", std::string(100, 'p'));
  // One byte in each file is enough for a length of 0 to show that it was emptied.
  for (const char* name : {"FbScoutDefense", "Leaders", "BIGGAME", "STAT2000"}) ReplaceFile(folder + name, "x");
  // The whole TEAMS file is kept for a byte comparison, since with no city names the reset must
  // not write a team.
  const std::vector<std::uint8_t> teams = ReadWholeFile(folder + "TEAMS");
  // Sits on side 2, which no team load here uses, so its return to 0 comes from the reset.
  w->sides[2].ExtraStatLines[2][5].PlayerSlot = 5;

  ResetStats(*w);

  EXPECT_FALSE(Exists(folder + "PLAYOFFS"));
  for (const char* name : {"FbScoutDefense", "Leaders", "BIGGAME", "STAT2000", "FBInjuryHistory.txt", "TICKER"})
    EXPECT_EQ(FileLengthOrZero(folder + name), 0u) << name;
  EXPECT_EQ(ReadWholeFile(folder + "TEAMS"), teams);  // no team touched
  EXPECT_EQ(w->sides[2].ExtraStatLines[2][5].PlayerSlot, 0);
  LoadSchedule(*w);
  EXPECT_EQ(w->league.SkedGameCount, 0);  // every game's teams are gone
}

// ---------------------------------------------------------------------------------------
// Weeks off.

struct Injury {
  int Out;           // games still out
  int RealGames;     // real-life games
  int Durability;    // multi-game durability
  int Status;        // inactive code before
};
struct InjuryAfter {
  int Out;
  int Status;
  bool Cleared;      // injury kind 0 and the report letter blank
};

// Adds a helper that puts one player of side 1 into a given injury state and one that compares him
// with the expected outcome.
class WeeksOff : public LeagueResets {
 protected:
  // Changes memory only, so it has to be called inside Edit, which saves the team.
  void Injure(int slot, const Injury& i) {
    Side& s = w->sides[1];
    s.Players[slot].InjuryGames = i.Out;
    s.Players[slot].InjuryStatus = i.Status;
    s.Players[slot].InjuryType = i.Out > 0 ? 4 : 0;
    s.PlayerRatings[slot].InjuryReportLetter = i.Out > 0 ? "o" : "";
    s.PlayerRatings[slot].Durability = i.Durability;
    // The whole real-life line is wiped, not just its games, so no leftover figure can make him
    // look like a player with a record.
    if (i.RealGames == 0) s.StatLines[1][slot] = StatLine{};  // a player without figures
    s.StatLines[1][slot].Games = i.RealGames;
  }
  void Check(int slot, const InjuryAfter& a, const std::string& label) {
    const Side& s = w->sides[1];
    EXPECT_EQ(s.Players[slot].InjuryGames, a.Out) << label;
    EXPECT_EQ(s.Players[slot].InjuryStatus, a.Status) << label;
    // Cleared needs both marks gone. Where false is expected, it is enough that one of them
    // remains.
    EXPECT_EQ(s.Players[slot].InjuryType == 0 && s.PlayerRatings[slot].InjuryReportLetter.IsBlank(), a.Cleared)
        << label;
  }
};

TEST_F(WeeksOff, RestsEveryPlayerOrDeletesEveryInjury) {
  struct Case {
    const char* Label;
    int Weeks;
    bool DeleteAll;
    Injury Before;
    InjuryAfter After;
  };
  // Out 5 less 3 weeks leaves 2 with the status kept; out 3 less 3 reaches 0 and clears the
  // injury. Without real games the outcome differs: running out the weeks keeps status 99, and
  // deleting all gives 99 at durability 1 but 0 at durability 2.
  const Case cases[] = {
      {"3 weeks, out 5", 3, false, {5, 12, 5, 99}, {2, 99, false}},
      {"3 weeks, out 3", 3, false, {3, 12, 5, 99}, {0, 0, true}},
      {"3 weeks, out 3, no real games", 3, false, {3, 0, 5, 99}, {0, 99, true}},
      {"none, out 2", 0, false, {2, 12, 5, 99}, {2, 99, false}},
      {"delete all by the list", kDeleteAllInjuriesIndex, false, {8, 12, 5, 99}, {0, 0, true}},
      {"delete all, no real games, durability 1", 1, true, {0, 0, 1, 0}, {0, 99, true}},
      {"delete all, no real games, durability 2", 1, true, {0, 0, 2, 0}, {0, 0, true}},
      {"delete all, healthy inactive veteran", 1, true, {0, 12, 5, 99}, {0, 0, true}},
  };
  for (const Case& c : cases) {
    // Slot 5 is written anew for each case, so no case depends on the one before it.
    Edit(1, [&](Side&) { Injure(5, c.Before); });
    WEEKSOFF(*w, c.Weeks, c.DeleteAll);
    // Check reads side 1, so the team is loaded again to bring in what WEEKSOFF saved.
    Loaded(1);
    Check(5, c.After, c.Label);
  }
}

TEST_F(WeeksOff, DeletingAllInjuriesTwiceEqualsOnce) {
  Edit(1, [&](Side&) {
    // The delicate player: no real games and durability 1 end in an inactive status, which the
    // second run must neither lift nor change.
    Injure(3, {4, 0, 1, 0});
    Injure(4, {6, 10, 5, 99});
  });
  WEEKSOFF(*w, 0, true);
  const std::vector<std::uint8_t> once = ReadWholeFile(folder + "FB3.1");
  WEEKSOFF(*w, 0, true);
  EXPECT_EQ(ReadWholeFile(folder + "FB3.1"), once);
}

class WeeksOff1955 : public LeagueResets {
 protected:
  WeeksOff1955() : LeagueResets({.Teams = 2, .PlayersPerTeam = 30, .SeasonYear = 1955}) {}
};

TEST_F(WeeksOff1955, RaisesTheDefendersLowestRatings) {
  struct Case {
    const char* Position;
    int RunDefense, PassDefense, PassRush;          // before
    int RunDefenseAfter, PassDefenseAfter, PassRushAfter;
  };
  // Low ratings are raised to a minimum that depends on the position, and higher ones stay. A DT
  // goes from 0 to 2 in run defense and from 0 to 1 in pass rush, a CB from 1 to 3 in pass
  // defense, and a WR is left alone.
  const Case cases[] = {
      {"DT", 0, 0, 0, 2, 0, 1}, {"DE", 4, 0, 3, 4, 0, 3}, {"OLB", 1, 0, 0, 2, 1, 0},
      {"ILB", 3, 2, 0, 3, 2, 0}, {"CB", 0, 1, 0, 0, 3, 0}, {"S", 0, 5, 0, 0, 5, 0},
      {"WR", 0, 0, 0, 0, 0, 0},
  };
  Edit(1, [&](Side& s) {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      // Case i goes to player slot i + 1, because the slots count from 1.
      PlayerRecord& p = s.Players[static_cast<int>(i) + 1];
      p.DefPosition = cases[i].Position;
      p.BaseRunDefense = cases[i].RunDefense;
      p.BasePassDefense = cases[i].PassDefense;
      p.BasePassRush = cases[i].PassRush;
    }
  });
  // No weeks and no deletion, so the raised ratings do not depend on either being asked for.
  WEEKSOFF(*w, 0, false);
  const Side& s = Loaded(1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const PlayerRecord& p = s.Players[static_cast<int>(i) + 1];
    EXPECT_EQ(p.BaseRunDefense, cases[i].RunDefenseAfter) << cases[i].Position;
    EXPECT_EQ(p.BasePassDefense, cases[i].PassDefenseAfter) << cases[i].Position;
    EXPECT_EQ(p.BasePassRush, cases[i].PassRushAfter) << cases[i].Position;
  }
}

// ---------------------------------------------------------------------------------------
// Record books.

TEST_F(LeagueResets, ClearingOneRecordBookLeavesTheOther) {
  const std::string allTime = AllTimeRecordsFolder(*w);
  std::filesystem::create_directories(allTime);
  // RecordsFolder selects the book that LoadRecords and SaveRecords work on, so both books receive
  // the same entries.
  for (const std::string& book : {folder, allTime}) {
    w->league.RecordsFolder = book;
    LoadRecords(*w);
    LeagueRecordEntry& e = w->league.RecordsTable[1][17];
    e.RecordValue = 250;
    e.RecordHolder = "Smith";
    e.RecordTeam = "ABC";
    e.RecordDate = "1999";
    w->league.RecordsTable[5][400].RecordValue = 3;
    SaveRecords(*w);
  }

  // The all-time book goes first, while the league's book is still full; a reset that reached both
  // would show up in the byte comparison.
  for (const std::string& cleared : {allTime, folder}) {
    const std::string& other = cleared == folder ? allTime : folder;
    const std::vector<std::uint8_t> otherBook = ReadWholeFile(other + "RECORDS");
    w->league.RecordsFolder = cleared;
    ResetRecords(*w);
    EXPECT_EQ(ReadWholeFile(other + "RECORDS"), otherBook);
    LoadRecords(*w);
    // The four combinations cover the two entries filled above and two that were not.
    for (int place : {1, 5}) {
      for (int c : {17, 400}) {
        const LeagueRecordEntry& e = w->league.RecordsTable[place][c];
        EXPECT_EQ(e.RecordValue, 0);
        EXPECT_TRUE(e.RecordHolder.IsBlank() && e.RecordTeam.IsBlank() && e.RecordDate.IsBlank());
      }
    }
  }
}

}  // namespace
}  // namespace tf
