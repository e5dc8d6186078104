#include "season/ComputerScheduler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/Schedule.h"
#include "data/ScheduleFiles.h"
#include "season/ScheduleMenu.h"
#include "season/ScheduleWorld.h"
#include "season/Standings.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::ScheduleWorld;

std::vector<std::pair<int, std::string>> Named(const std::vector<int>& slots) {
  std::vector<std::pair<int, std::string>> teams;
  for (int slot : slots) teams.emplace_back(slot, "Team " + std::to_string(slot));
  return teams;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> slots;
  for (int s = first; s <= last; ++s) slots.push_back(s);
  return slots;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ---- division tables ----

// Every division size's table is a round robin: each pair meets once a leg (the second leg
// with home and visitor exchanged, R weeks later), no team plays twice in a week, and a team
// of an odd-sized division has exactly one bye a leg.
TEST(DivisionTables, EverySizeIsARoundRobinPerLeg) {
  const std::map<int, int> weeksPerLeg = {{2, 1}, {3, 3}, {4, 3}, {5, 5}, {6, 5}, {7, 7},
                                          {8, 7}, {9, 9}, {10, 9}, {11, 11}, {12, 11}};
  for (const auto& [n, rounds] : weeksPerLeg) {
    for (int divisionRounds : {1, 2}) {
      const int first = n <= 8 ? 1 : 49;
      ScheduleWorld w(Named(Range(first, first + n - 1)));
      auto s = std::make_unique<SchedulerState>();
      for (int k = 1; k <= n; ++k) s->DivisionTeams[k] = first + k - 1;
      s->DivisionRounds = divisionRounds;
      SetDivisionalGames(*w, *s);

      const int legs = n >= 9 || divisionRounds >= 2 ? 2 : 1;
      const std::string where = std::to_string(n) + " teams, Div/Opp " + std::to_string(divisionRounds);
      const League& l = w->league;
      ASSERT_EQ(l.SkedGameCount, legs * n * (n - 1) / 2) << where;
      std::map<std::pair<int, int>, int> meetings;  // (visitor, home)
      std::set<std::pair<int, int>> busy;           // (week, team)
      std::map<std::pair<int, int>, int> games;     // (week, visitor) -> home
      for (long g = 1; g <= l.SkedGameCount; ++g) {
        const ScheduleGameRecord& game = l.Schedule[g];
        EXPECT_GE(game.Week, 1) << where;
        EXPECT_LE(game.Week, legs * rounds) << where;
        EXPECT_EQ(game.Status.Get(), "U");
        ++meetings[{game.VisitorTeam, game.HomeTeam}];
        EXPECT_TRUE(busy.insert({game.Week, game.VisitorTeam}).second) << where << " week " << int(game.Week);
        EXPECT_TRUE(busy.insert({game.Week, game.HomeTeam}).second) << where << " week " << int(game.Week);
        games[{game.Week, game.VisitorTeam}] = game.HomeTeam;
      }
      for (int a = first; a < first + n; ++a) {
        for (int b = a + 1; b < first + n; ++b) {
          const int away = meetings[std::make_pair(a, b)], home = meetings[std::make_pair(b, a)];
          EXPECT_EQ(away + home, legs) << where << ": " << a << " v " << b;
          if (legs == 2) {
            EXPECT_EQ(away, 1) << where << ": " << a << " at " << b;
          }
        }
        EXPECT_EQ(s->TeamGameCount[a], legs * (n - 1)) << where;
        for (int leg = 0; leg < legs; ++leg) {
          int byes = 0;
          for (int week = leg * rounds + 1; week <= (leg + 1) * rounds; ++week) byes += busy.count({week, a}) ? 0 : 1;
          EXPECT_EQ(byes, n % 2) << where << ", team " << a << ", leg " << leg + 1;
        }
      }
      if (legs == 2) {
        for (const auto& [key, home] : games) {
          const auto [week, visitor] = key;
          if (week > rounds) continue;
          EXPECT_EQ(games.count({week + rounds, home}) ? games.at({week + rounds, home}) : 0, visitor)
              << where << ": return game of week " << week;
        }
      }
    }
  }
}

// ---- whole runs ----

struct Tally {
  std::map<std::pair<int, int>, int> Meetings;  // unordered pair (low, high)
  std::map<int, int> GamesOf;
  bool TwiceInAWeek = false;
  long Listed = 0;
};

Tally TallyOf(const World& w) {
  Tally t;
  std::set<std::pair<int, int>> busy;
  for (long g = 1; g <= w.league.SkedGameCount; ++g) {
    const ScheduleGameRecord& game = w.league.Schedule[g];
    if (game.Week == 0) continue;
    ++t.Listed;
    const int a = std::min<int>(game.VisitorTeam, game.HomeTeam), b = std::max<int>(game.VisitorTeam, game.HomeTeam);
    ++t.Meetings[{a, b}];
    ++t.GamesOf[a];
    ++t.GamesOf[b];
    if (!busy.insert({game.Week, a}).second || !busy.insert({game.Week, b}).second) t.TwiceInAWeek = true;
  }
  return t;
}

bool Rivals(int a, int b) { return SlotDivision(a) == SlotDivision(b); }

TEST(ScheduleRun, MeetsTheRulesForEachDivisionSetting) {
  struct Case {
    const char* Name;
    std::vector<int> Slots;
    const char* Weeks;
    const char* Games;
    const char* DivOpp;
    int RivalMeetings;   // every pair of division rivals, exactly
    int GamesPerTeam;    // every team, exactly; 0: not checked
    const char* Message;
  };
  const Case cases[] = {
      {"four divisions of 8, the defaults", Range(1, 32), "17", "16", "2", 2, 16, "Schedule complete"},
      {"one meeting", Join(Range(1, 8), Range(9, 16)), "17", "10", "1", 1, 10, "Schedule complete"},
      {"no division games", Join(Range(1, 6), Range(9, 14)), "11", "5", "0", 0, 0, nullptr},
      {"negative Div/Opp", Join(Range(1, 6), Range(9, 14)), "11", "5", "-1", 0, 0, nullptr},
      {"ten-team divisions always play both legs", Join(Range(49, 58), Range(61, 70)), "18", "18", "1", 2, 18,
       "Schedule complete"},
  };
  for (const Case& c : cases) {
    ScheduleWorld w(Named(c.Slots));
    w->program.RandomGenerator.Seed(7);
    auto s = std::make_unique<SchedulerState>();
    const ScheduleRunResult result = Schedule2002(*w, *s, c.Weeks, c.Games, c.DivOpp);
    const Tally t = TallyOf(*w);
    EXPECT_FALSE(t.TwiceInAWeek) << c.Name;
    EXPECT_EQ(t.Listed, result.GamesInWeeks) << c.Name;
    for (long g = 1; g <= w->league.SkedGameCount; ++g) {
      const ScheduleGameRecord& game = w->league.Schedule[g];
      EXPECT_LE(game.Week, s->WeekCount) << c.Name;
      EXPECT_EQ(game.VisitorCoach.Get() + game.HomeCoach.Get(), "CC");
    }
    for (std::size_t i = 0; i < c.Slots.size(); ++i) {
      for (std::size_t j = i + 1; j < c.Slots.size(); ++j) {
        const int a = c.Slots[i], b = c.Slots[j];
        const auto found = t.Meetings.find({a, b});
        const int met = found == t.Meetings.end() ? 0 : found->second;
        if (Rivals(a, b)) {
          EXPECT_EQ(met, c.RivalMeetings) << c.Name << ": " << a << " v " << b;
        } else if (s->ScheduleAttempt < 100) {
          EXPECT_LE(met, 1) << c.Name << ": " << a << " v " << b;
        }
      }
      if (c.GamesPerTeam) {
        EXPECT_EQ(t.GamesOf.at(c.Slots[i]), c.GamesPerTeam) << c.Name << ": team " << c.Slots[i];
      }
    }
    if (c.Message) {
      EXPECT_EQ(ScheduleRunMessage(result), c.Message) << c.Name;
    }
  }
}

// Two legs of a 12-team division need 22 weeks: with 17 the games of weeks 18..22 end in
// week 0, are neither listed nor saved, and the run says how many games the weeks lack.
TEST(ScheduleRun, GamesBeyondTheWeeksAreReportedMissing) {
  ScheduleWorld w(Named(Range(49, 60)));
  ScheduleMenuForm form(*w);
  form.WeekText = "17";
  form.GameText = "22";
  form.DivisionText = "2";
  form.GENERATECommand_Click();

  EXPECT_EQ(w->league.SkedGameCount, 132);
  long weekZero = 0;
  for (long g = 1; g <= w->league.SkedGameCount; ++g) weekZero += w->league.Schedule[g].Week == 0 ? 1 : 0;
  EXPECT_EQ(weekZero, 30);
  EXPECT_EQ(form.Scheduler->ScheduleAttempt, 1);
  ASSERT_EQ(w.Prompt().Shown().size(), 1u);
  EXPECT_EQ(w.Prompt().Shown()[0].Text, "Schedule is missing 30 Games");
  EXPECT_EQ(w.Prompt().Shown()[0].Title, "Complete Schedule");

  form.SAVESKED_Click();
  EXPECT_EQ(ScheduleGameFile(*w, RecordFile::Mode::Read).RecordCount(), 102);
}

// The run shows the hourglass from before its first attempt (the random draws of the fill are
// made under it), and the count's box is answered under the normal pointer.
TEST(ScheduleRun, TheHourglassStandsUntilTheCountIsTold) {
  ScheduleWorld w(Named(Range(49, 60)));
  ScheduleMenuForm form(*w);
  form.WeekText = "17";
  form.GameText = "22";
  form.DivisionText = "2";
  std::vector<std::string> seen;
  form.Busy = [&](bool on) {
    seen.push_back(std::string(on ? "hourglass" : "normal") + " after " + std::to_string(w->league.SkedGameCount) + " games");
  };
  class Watching final : public Prompter {
   public:
    explicit Watching(const ScheduleMenuForm& f, std::vector<std::string>& seen) : f_(f), seen_(seen) {}
    int Ask(const std::string& text, const std::string&, MsgButtons, MsgIcon) override {
      seen_.push_back(text + (f_.BusyPointer ? " under the hourglass" : " under the normal pointer"));
      return MsgOk;
    }

   private:
    const ScheduleMenuForm& f_;
    std::vector<std::string>& seen_;
  } watching(form, seen);
  w->services.Prompt = &watching;
  form.GENERATECommand_Click();
  EXPECT_EQ(seen, (std::vector<std::string>{"hourglass after 0 games", "normal after 132 games",
                                            "Schedule is missing 30 Games under the normal pointer"}));
  EXPECT_FALSE(form.BusyPointer);
}

// Three teams cannot play 1.5 games: every attempt runs and the half game shows as 0.
TEST(ScheduleRun, AnOddTotalRunsEveryAttempt) {
  ScheduleWorld w(Named({1, 9, 17}));
  auto s = std::make_unique<SchedulerState>();
  const ScheduleRunResult result = Schedule2002(*w, *s, "3", "1", "0");
  EXPECT_EQ(s->ScheduleAttempt, kMaxScheduleAttempts);
  EXPECT_DOUBLE_EQ(result.TargetGameTotal, 1.5);
  EXPECT_EQ(result.GamesInWeeks, 1);
  EXPECT_EQ(ScheduleRunMessage(result), "Schedule is missing 0 Games");
}

TEST(ScheduleRun, BoxesAreReadAsNumbersCappedAt50) {
  struct Case {
    const char* Weeks;
    const char* Games;
    const char* DivOpp;
    int WeekCount;
    int GamesPerTeam;
    int DivisionRounds;
  };
  const Case cases[] = {{"60", "70", "2", 50, 50, 2}, {"12 weeks", "x", "", 12, 0, 0}, {"8.5", "9.5", "1", 8, 10, 1}};
  for (const Case& c : cases) {
    ScheduleWorld w;
    auto s = std::make_unique<SchedulerState>();
    Schedule2002(*w, *s, c.Weeks, c.Games, c.DivOpp);
    EXPECT_EQ(s->WeekCount, c.WeekCount) << c.Weeks;
    EXPECT_EQ(s->GamesPerTeam, c.GamesPerTeam) << c.Games;
    EXPECT_EQ(s->DivisionRounds, c.DivisionRounds) << c.DivOpp;
  }
}

// Teams that have met already are paired again only from the 100th attempt on; division
// rivals never.
TEST(ScheduleRun, FillerPairsEarlierOpponentsFromTheHundredthAttempt) {
  struct Case {
    int Attempt;
    int Visitor;
    long Games;
  };
  const Case cases[] = {{99, 9, 0}, {100, 9, 1}, {500, 2, 0}};
  for (const Case& c : cases) {
    ScheduleWorld w(Named({1, c.Visitor}));
    auto s = std::make_unique<SchedulerState>();
    s->WeekCount = 1;
    s->GamesPerTeam = 5;
    s->HomeGameTarget = 3;
    s->ScheduleAttempt = c.Attempt;
    s->PairGameCount[1][c.Visitor] = s->PairGameCount[c.Visitor][1] = 1;
    SetBalanceByeTeams(*w, *s);
    EXPECT_EQ(w->league.SkedGameCount, c.Games) << c.Attempt;
  }
}

// ---- scripted runs: every draw written out ----

// A whole run of four teams of four divisions, 3 weeks of 3 games and no division games, with
// the draws that make the filler's pairs. The filler hosts the team with fewer home games
// (week 2 exchanges both drawn pairs), the ten balance passes then exchange the hosts of every
// game whose host has more home games than its guest, and the weeks are renumbered by the
// last of the 100 permutations.
TEST(ScheduleRun, ScriptedDrawsGiveTheGamesTheirHostsAndWeeks) {
  ScheduleWorld w(Named({1, 9, 17, 25}));
  ScriptedRandom draws;
  w->program.Random = &draws;
  // Filler: free list 1, 9, 17, 25 each week; a pair is two draws from 1..4.
  const int pairs[3][2][2] = {{{1, 2}, {3, 4}}, {{3, 2}, {1, 4}}, {{1, 3}, {2, 4}}};
  for (const auto& week : pairs) {
    for (const auto& pair : week) {
      draws.PushUpTo(4, pair[0]);
      draws.PushUpTo(4, pair[1]);
    }
    for (int d = 3; d <= kFillerDrawsPerWeek; ++d) {  // both pairs placed: every later draw is refused
      draws.PushUpTo(4, 1);
      draws.PushUpTo(4, 1);
    }
  }
  // Week shuffle: 98 times 1, 2, 3; then 2, 3, 1; the last draws 3, 3, 1, 1, 2 (repeats are
  // drawn again): week 1 becomes 3, week 2 becomes 1, week 3 becomes 2.
  for (int round = 1; round <= 98; ++round)
    for (int week = 1; week <= 3; ++week) draws.PushUpTo(3, week);
  for (int week : {2, 3, 1}) draws.PushUpTo(3, week);
  for (int week : {3, 3, 1, 1, 2}) draws.PushUpTo(3, week);

  auto s = std::make_unique<SchedulerState>();
  const ScheduleRunResult result = Schedule2002(*w, *s, "3", "3", "0");
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(s->ScheduleAttempt, 1);
  EXPECT_EQ(ScheduleRunMessage(result), "Schedule complete");
  struct Expected {
    int Home, Visitor, Week;
  } const expected[] = {{9, 1, 3}, {25, 17, 3}, {17, 9, 1}, {1, 25, 1}, {17, 1, 2}, {25, 9, 2}};
  ASSERT_EQ(w->league.SkedGameCount, 6);
  for (long g = 1; g <= 6; ++g) {
    const ScheduleGameRecord& game = w->league.Schedule[g];
    const Expected& e = expected[g - 1];
    EXPECT_EQ(game.HomeTeam, e.Home) << "game " << g;
    EXPECT_EQ(game.VisitorTeam, e.Visitor) << "game " << g;
    EXPECT_EQ(game.Week, e.Week) << "game " << g;
  }
  EXPECT_EQ(s->TeamHomeCount[1], 1);
  EXPECT_EQ(s->TeamHomeCount[9], 1);
  EXPECT_EQ(s->TeamHomeCount[17], 2);
  EXPECT_EQ(s->TeamHomeCount[25], 2);
}

// One drawn pair (team 1 first, then team 9) against the filler's rules: the team with fewer
// home games is host, and the pair is refused when either team has its games or the host
// has more home games than the target.
TEST(ScheduleRun, TheFillerHostsTheTeamWithFewerHomeGamesWithinItsLimits) {
  struct Case {
    const char* Name;
    int HomeOf1, HomeOf9, GamesOf1, GamesOf9;
    int Host;  // 0: no game
  } const cases[] = {
      {"equal home games: the first drawn hosts", 1, 1, 2, 2, 1},
      {"fewer home games host", 2, 1, 3, 3, 9},
      {"a host at the home target still hosts", 2, 2, 2, 2, 1},
      {"a host above the home target is refused", 3, 3, 3, 3, 0},
      {"a team with all its games is refused", 0, 0, 4, 0, 0},
      {"a guest with all his games is refused", 0, 0, 0, 4, 0},
  };
  for (const Case& c : cases) {
    ScheduleWorld w(Named({1, 9}));
    ScriptedRandom draws;
    w->program.Random = &draws;
    draws.PushUpTo(2, 1);
    draws.PushUpTo(2, 2);
    for (int d = 2; d <= kFillerDrawsPerWeek; ++d) {  // the same team twice: refused
      draws.PushUpTo(2, 1);
      draws.PushUpTo(2, 1);
    }
    auto s = std::make_unique<SchedulerState>();
    s->WeekCount = 1;
    s->GamesPerTeam = 4;
    s->HomeGameTarget = 2;
    s->ScheduleAttempt = 1;
    s->TeamHomeCount[1] = c.HomeOf1;
    s->TeamHomeCount[9] = c.HomeOf9;
    s->TeamGameCount[1] = c.GamesOf1;
    s->TeamGameCount[9] = c.GamesOf9;
    SetBalanceByeTeams(*w, *s);
    EXPECT_EQ(draws.Remaining(), 0u) << c.Name;
    ASSERT_EQ(w->league.SkedGameCount, c.Host != 0 ? 1 : 0) << c.Name;
    if (c.Host != 0) {
      EXPECT_EQ(w->league.Schedule[1].HomeTeam, c.Host) << c.Name;
      EXPECT_EQ(w->league.Schedule[1].VisitorTeam, c.Host == 1 ? 9 : 1) << c.Name;
    }
  }
}

// With fewer than two teams free a week still takes its 5000 pairs of draws, none of which
// makes a game.
TEST(ScheduleRun, AWeekWithFewerThanTwoFreeTeamsStillDrawsEveryPair) {
  struct Case {
    const char* Name;
    std::vector<int> Busy;
  } const cases[] = {{"one team free", {1}}, {"no team free", {1, 9}}};
  for (const Case& c : cases) {
    ScheduleWorld w(Named({1, 9}));
    ScriptedRandom draws;
    w->program.Random = &draws;
    draws.PushUnpinned(0.5, 2 * kFillerDrawsPerWeek);  // over the free teams, however few
    auto s = std::make_unique<SchedulerState>();
    s->WeekCount = 1;
    s->GamesPerTeam = 5;
    s->HomeGameTarget = 3;
    s->ScheduleAttempt = 1;
    for (int team : c.Busy) s->WeekTeamBusy[1][team] = 1;
    SetBalanceByeTeams(*w, *s);
    EXPECT_EQ(draws.Remaining(), 0u) << c.Name;
    EXPECT_EQ(w->league.SkedGameCount, 0) << c.Name;
  }
}

// A run replaces every earlier game, played ones and their companion records included.
TEST(ScheduleRun, ReplacesTheWholeScheduleAndItsCompanions) {
  ScheduleWorld w(Named(Range(1, 4)));
  w.Add({"P", 1, 1, 2, 1, "20-3"});
  InitScheduleExtraRecord(w->league.ScheduleCompanions[1]);
  w->league.ScheduleCompanions[1].StarLine = "Old star line";
  auto s = std::make_unique<SchedulerState>();
  Schedule2002(*w, *s, "3", "3", "2");
  for (long g = 1; g <= w->league.SkedGameCount; ++g) {
    EXPECT_EQ(w->league.Schedule[g].Status.Get(), "U");
    EXPECT_EQ(w->league.ScheduleCompanions[g].StarLine.Get(), "");
  }
  EXPECT_EQ(w->scratch.SkedGameIndex, w->league.SkedGameCount);
}

}  // namespace
}  // namespace tf
