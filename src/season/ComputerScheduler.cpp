/*
 * Builds a whole season in memory by repeated trial. Each attempt empties the schedule and the
 * working tables, lays the division round robins, fills the remaining places by random pairings
 * between divisions and evens out home games. All games pass through one function, which appends
 * the record and updates the busy, pair, game and home counts that later steps read, so division
 * games must come before the filler. Once an attempt reaches the wanted total or the attempts run
 * out, the weeks are renumbered at random and the result is counted.
 */
#include "game/loading/LoadLeague.h"
#include "season/ComputerScheduler.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/TeamFiles.h"
#include "season/Standings.h"
#include "support/Numbers.h"
#include "support/Random.h"

namespace tf {
namespace {

constexpr int kMaxDivisionTeams = 12;

struct TableGame {
  int Visitor;
  int Home;
};
using TableWeek = std::vector<TableGame>;

// The first leg of each division size (positions in DivisionTeams; {2, 1} is team 2 at team 1).
// Each is a single round robin: every pair meets once, no team twice in a week. Divisions of 7,
// 9 and 11 teams use the tables of 8, 10 and 12; a game with the missing last team is a bye.
const std::vector<TableWeek>& FirstLeg(int teams) {
  static const std::array<std::vector<TableWeek>, kMaxDivisionTeams + 1> kTables = {{
      {},
      {},
      {{{2, 1}}},
      {{{2, 1}}, {{3, 1}}, {{3, 2}}},
      {{{2, 1}, {4, 3}}, {{3, 1}, {4, 2}}, {{4, 1}, {3, 2}}},
      {{{2, 1}, {4, 3}}, {{5, 1}, {3, 2}}, {{4, 1}, {5, 2}}, {{3, 1}, {5, 4}}, {{4, 2}, {5, 3}}},
      {{{2, 1}, {4, 3}, {6, 5}},
       {{6, 1}, {4, 2}, {5, 3}},
       {{4, 1}, {5, 2}, {6, 3}},
       {{3, 1}, {6, 2}, {5, 4}},
       {{5, 1}, {3, 2}, {6, 4}}},
      {},  // 7 uses the table of 8
      {{{2, 1}, {4, 3}, {6, 5}, {8, 7}},
       {{3, 1}, {5, 2}, {7, 4}, {8, 6}},
       {{4, 1}, {3, 2}, {8, 5}, {7, 6}},
       {{8, 1}, {7, 2}, {6, 3}, {5, 4}},
       {{5, 1}, {6, 2}, {7, 3}, {8, 4}},
       {{7, 1}, {8, 2}, {5, 3}, {6, 4}},
       {{6, 1}, {4, 2}, {8, 3}, {7, 5}}},
      {},  // 9 uses the table of 10
      {{{2, 1}, {10, 3}, {9, 4}, {8, 5}, {7, 6}},
       {{3, 2}, {7, 1}, {6, 8}, {5, 9}, {4, 10}},
       {{9, 6}, {8, 7}, {1, 3}, {2, 4}, {10, 5}},
       {{6, 10}, {5, 2}, {4, 3}, {8, 1}, {7, 9}},
       {{3, 5}, {2, 6}, {10, 7}, {9, 8}, {1, 4}},
       {{9, 1}, {8, 10}, {7, 2}, {6, 3}, {5, 4}},
       {{1, 5}, {4, 6}, {3, 7}, {2, 8}, {10, 9}},
       {{6, 5}, {10, 1}, {9, 2}, {8, 3}, {7, 4}},
       {{3, 9}, {2, 10}, {1, 6}, {5, 7}, {4, 8}}},
      {},  // 11 uses the table of 12
      {{{11, 12}, {5, 8}, {7, 9}, {10, 4}, {6, 2}, {3, 1}},
       {{9, 10}, {6, 7}, {12, 5}, {2, 11}, {8, 3}, {1, 4}},
       {{7, 2}, {9, 1}, {5, 11}, {4, 8}, {3, 12}, {10, 6}},
       {{8, 9}, {1, 6}, {7, 10}, {2, 5}, {12, 4}, {11, 3}},
       {{9, 12}, {3, 5}, {4, 11}, {10, 2}, {7, 1}, {6, 8}},
       {{11, 9}, {1, 10}, {8, 7}, {12, 6}, {5, 4}, {2, 3}},
       {{9, 5}, {10, 8}, {4, 3}, {2, 1}, {7, 12}, {6, 11}},
       {{4, 2}, {8, 1}, {11, 7}, {3, 9}, {12, 10}, {5, 6}},
       {{10, 11}, {6, 3}, {7, 5}, {1, 12}, {9, 4}, {2, 8}},
       {{11, 1}, {5, 10}, {4, 6}, {3, 7}, {12, 8}, {9, 2}},
       {{2, 12}, {10, 3}, {6, 9}, {8, 11}, {7, 4}, {1, 5}}},
  }};
  // The odd sizes above 6 borrow the next even table: 7 teams read table 8, while 5 teams have a
  // table of their own. Position 8 then holds 0 in DivisionTeams, which UpdateGame turns into a
  // bye.
  return kTables[teams % 2 == 1 && teams > 6 ? teams + 1 : teams];
}

// Division numbers follow from the slot, so rivals are found without a standings run.
bool AreDivisionRivals(int a, int b) { return SlotDivision(a) == SlotDivision(b); }

// The slots a division owns: blocks of 8 for divisions 1..6, of 12 for 7..18.
void DivisionSlots(int division, int& first, int& last) {
  // Division 6 gets slots 41..48, division 7 gets 49..60 and division 18 gets 181..192.
  if (division <= 6) {
    first = 8 * (division - 1) + 1;
    last = 8 * division;
  } else {
    first = 12 * (division - 7) + 49;
    last = first + 11;
  }
}

int ReadBox(std::string_view text) { return CInt(Val(text)); }

void ClearWorkingTables(SchedulerState& s) {
  for (auto& week : s.WeekTeamBusy) week.Clear();
  for (auto& row : s.PairGameCount) row.Clear();
  s.TeamGameCount.Clear();
  s.TeamHomeCount.Clear();
  s.DivisionTeams.Clear();
}

int BuildDivisionTeams(const World& w, SchedulerState& s, int division) {
  s.DivisionTeams.Clear();
  int first = 0, last = 0;
  DivisionSlots(division, first, last);
  int n = 0;
  // Used slots are packed to the front, because the tables address teams by position: with slots
  // 1, 3 and 4 in use, slot 3 becomes team 2. A block has at most 12 slots, so n stays within the
  // array.
  for (int slot = first; slot <= last; ++slot)
    if (IsUsedSlot(w, slot)) s.DivisionTeams[++n] = slot;
  return n;
}

int DivisionTeamCount(const SchedulerState& s) {
  int n = 0;
  for (int team : s.DivisionTeams)
    if (team != 0) ++n;
  return n;
}

// Fewer home games first: each game between teams of different divisions whose host has more
// home games than its guest changes sides.
void BalanceHomeGames(World& w, SchedulerState& s) {
  League& l = w.league;
  // A swap moves one home game from host to guest, so counts of 6 and 3 become 5 and 4. It also
  // shifts the counts seen by games already passed, hence the repeated passes. Division games are
  // left alone, and weeks and pair counts don't change.
  for (int pass = 1; pass <= 10; ++pass) {
    for (long g = 1; g <= l.SkedGameCount; ++g) {
      ScheduleGameRecord& game = l.Schedule[g];
      const int home = game.HomeTeam, visitor = game.VisitorTeam;
      if (AreDivisionRivals(home, visitor)) continue;
      if (s.TeamHomeCount[home] > s.TeamHomeCount[visitor]) {
        --s.TeamHomeCount[home];
        ++s.TeamHomeCount[visitor];
        game.HomeTeam = visitor;
        game.VisitorTeam = home;
      }
    }
  }
}

// Renumbers the weeks by a random permutation of 1..WeekCount (the last of 100); games of later
// weeks get week 0.
void ShuffleWeeks(World& w, const SchedulerState& s) {
  const int weeks = std::max(s.WeekCount, 0);
  std::vector<int> newWeek(static_cast<std::size_t>(kLastScheduleWeek) + 1, 0);
  for (int round = 1; round <= kWeekShuffles; ++round) {
    std::vector<bool> taken(static_cast<std::size_t>(weeks) + 1, false);
    for (int week = 1; week <= weeks; ++week) {
      int drawn = 0;
      // Draws again until an unused week comes up, so no two old weeks share a new one and teams
      // still play at most once a week.
      do {
        drawn = static_cast<int>(RandomUpTo(*w.program.Random, weeks));
      } while (taken[static_cast<std::size_t>(drawn)]);
      taken[static_cast<std::size_t>(drawn)] = true;
      newWeek[static_cast<std::size_t>(week)] = drawn;
    }
  }
  League& l = w.league;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    ScheduleGameRecord& game = l.Schedule[g];
    const int week = game.Week;
    // With 14 weeks asked for and a 12-team division laid out to week 22, the games of weeks
    // 15..22 get week 0 here.
    game.Week = week >= 1 && week <= weeks ? newWeek[static_cast<std::size_t>(week)] : 0;
  }
}

}  // namespace

void UpdateGame(World& w, SchedulerState& s) {
  // A table position without a team arrives as 0, and leaving here keeps the bye out of both the
  // schedule and the counts.
  if (s.NewHomeTeam == 0 || s.NewVisitorTeam == 0) return;
  w.scratch.SkedGameIndex = AppendScheduledGame(w, s.FillWeek, s.NewHomeTeam, s.NewVisitorTeam);
  s.WeekTeamBusy[s.FillWeek][s.NewHomeTeam] = 1;
  s.WeekTeamBusy[s.FillWeek][s.NewVisitorTeam] = 1;
  ++s.PairGameCount[s.NewHomeTeam][s.NewVisitorTeam];
  ++s.PairGameCount[s.NewVisitorTeam][s.NewHomeTeam];
  ++s.TeamGameCount[s.NewHomeTeam];
  ++s.TeamGameCount[s.NewVisitorTeam];
  ++s.TeamHomeCount[s.NewHomeTeam];
}

void SetDivisionalGames(World& w, SchedulerState& s) {
  const int n = DivisionTeamCount(s);
  if (n < 2 || n > kMaxDivisionTeams) return;
  const std::vector<TableWeek>& table = FirstLeg(n);
  const int rounds = static_cast<int>(table.size());
  auto lay = [&](bool secondLeg) {
    for (int week = 1; week <= rounds; ++week) {
      for (const TableGame& game : table[static_cast<std::size_t>(week - 1)]) {
        // The second leg repeats the table with sides exchanged, after the first. With 4 teams (3
        // rounds), team 2 at team 1 in week 1 returns as team 1 at team 2 in week 4.
        s.FillWeek = secondLeg ? week + rounds : week;
        s.NewHomeTeam = s.DivisionTeams[secondLeg ? game.Visitor : game.Home];
        s.NewVisitorTeam = s.DivisionTeams[secondLeg ? game.Home : game.Visitor];
        UpdateGame(w, s);
      }
    }
  };
  lay(false);
  if (n <= 8 && s.DivisionRounds == 1) return;
  lay(true);
}

void SetBalanceByeTeams(World& w, SchedulerState& s) {
  RandomSource& random = *w.program.Random;
  std::vector<int> leagueTeams;
  for (int team = 1; team <= kMaxTeams; ++team)
    if (IsUsedSlot(w, team)) leagueTeams.push_back(team);
  std::vector<int> free;
  for (s.FillWeek = 1; s.FillWeek <= s.WeekCount; ++s.FillWeek) {
    // Entry 0 is a placeholder so that a draw of 1..n indexes the list directly.
    free.assign(1, 0);  // numbered from 1
    for (int team : leagueTeams)
      if (s.WeekTeamBusy[s.FillWeek][team] == 0) free.push_back(team);
    const long n = static_cast<long>(free.size()) - 1;
    for (int draw = 1; draw <= kFillerDrawsPerWeek; ++draw) {
      // Both numbers are drawn even when fewer than two teams are free, so every week makes the
      // same number of random calls.
      const long i = RandomUpTo(random, n);
      const long j = RandomUpTo(random, n);
      if (n < 2) continue;
      int a = free[static_cast<std::size_t>(i)];
      int b = free[static_cast<std::size_t>(j)];
      if (a == 0 || b == 0 || a == b) continue;
      // The team with fewer home games becomes the host; a is the host from here on.
      if (s.TeamHomeCount[a] > s.TeamHomeCount[b]) std::swap(a, b);
      if (s.TeamGameCount[b] >= s.GamesPerTeam || s.TeamGameCount[a] >= s.GamesPerTeam) continue;
      // A host exactly at the target still passes: with a target of 4, a team with 4 home games
      // may get a fifth.
      if (s.TeamHomeCount[a] > s.HomeGameTarget) continue;
      // Rivals meet only through the division tables, so with DivisionRounds 0 they don't meet at
      // all.
      if (AreDivisionRivals(a, b)) continue;
      // The first 99 attempts refuse a second meeting of the same pair; from attempt 100 on
      // repeats are allowed, which makes a full schedule easier to reach.
      if (s.PairGameCount[a][b] > 0 && s.ScheduleAttempt < 100) continue;
      s.NewHomeTeam = a;
      s.NewVisitorTeam = b;
      UpdateGame(w, s);
      // Paired teams are zeroed, not erased, so the list keeps its length and later draws that hit
      // them are skipped.
      free[static_cast<std::size_t>(i)] = 0;
      free[static_cast<std::size_t>(j)] = 0;
    }
  }
}

ScheduleRunResult Schedule2002(World& w, SchedulerState& s, std::string_view weeksText, std::string_view gamesText,
                               std::string_view divisionText) {
  League& l = w.league;
  s.LeagueTeamCount = 0;
  for (int team = 1; team <= kMaxTeams; ++team)
    if (IsUsedSlot(w, team)) ++s.LeagueTeamCount;
  // The cap keeps week numbers inside WeekTeamBusy, which ends at kLastScheduleWeek.
  s.WeekCount = std::min(ReadBox(weeksText), kLastScheduleWeek);
  s.GamesPerTeam = std::min(ReadBox(gamesText), kLastScheduleWeek);
  // 7 games give Int(4.0) = 4 and 8 games give Int(4.5) = 4, so an odd count rounds up.
  s.HomeGameTarget = SaturateTrunc<int>(Int(s.GamesPerTeam / 2.0 + 0.5));
  s.TargetGameTotal = s.LeagueTeamCount * s.GamesPerTeam / 2.0;
  s.ScheduleAttempt = 0;

  long made = 0;
  // At least one attempt runs, and each discards the one before. If none reaches the total, the
  // last attempt stands, not the fullest.
  do {
    ++s.ScheduleAttempt;
    s.DivisionRounds = ReadBox(divisionText);
    ClearScheduleTables(l);
    ClearWorkingTables(s);
    if (s.DivisionRounds != 0) {
      for (int division = 1; division <= kDivisions; ++division) {
        BuildDivisionTeams(w, s, division);
        if (s.DivisionRounds > 0) SetDivisionalGames(w, s);
      }
    }
    SetBalanceByeTeams(w, s);
    BalanceHomeGames(w, s);
    made = CountScheduledGames(l);
  } while (s.ScheduleAttempt < kMaxScheduleAttempts && made < s.TargetGameTotal);

  // Shuffling waits until the loop ends, because the working tables are indexed by the unshuffled
  // weeks and no longer match afterwards.
  ShuffleWeeks(w, s);

  ScheduleRunResult result;
  result.TargetGameTotal = s.TargetGameTotal;
  result.GamesMade = l.SkedGameCount;
  for (long g = 1; g <= l.SkedGameCount; ++g)
    if (l.Schedule[g].Week != 0 && IsScheduledGame(l.Schedule[g])) ++result.GamesInWeeks;
  return result;
}

std::string ScheduleRunMessage(const ScheduleRunResult& result) {
  if (result.GamesInWeeks >= result.TargetGameTotal) return "Schedule complete";
  // Str supplies the blank before the number: a target of 48 with 45 games in weeks reports 3
  // missing.
  return "Schedule is missing" + Str(SaturateTrunc<long>(Int(result.TargetGameTotal - result.GamesInWeeks))) + " Games";
}

}  // namespace tf
