// The written summary of a scheduled game in its companion record.

#include <gtest/gtest.h>

#include <string>

#include "game/completion/FinishedGame.h"
#include "game/engine/completion/GameCompletion.h"

namespace tf {
namespace {

using test::FinishedGame;

// Each test has its own finished game, with schedule index 3 chosen so that the builder writes
// companion record 3. The member g has to stay declared before w, because w is bound to the world
// that g owns. Build returns a reference into that world, so its result must not be used after the
// Summary is gone.
struct Summary {
  FinishedGame g;
  World& w = *g.w;
  Summary() { w.scratch.SkedGameIndex = 3; }
  const ScheduleExtraRecord& Build() {
    BuildGameSummaryRecord(w);
    return w.league.ScheduleCompanions[3];
  }
};

// Index 0 means no scheduled game. The 50 rushing yards give the builder something to list, so the
// marker staying 0 comes from the index and not from empty statistics. A build that does run
// leaves 99 there.
TEST(GameSummary, UnscheduledGameFillsNothing) {
  Summary s;
  s.w.scratch.SkedGameIndex = 0;
  s.g.Player(1, 1, "Smith").RushYards = 50;
  BuildGameSummaryRecord(s.w);
  EXPECT_EQ(s.w.league.ScheduleCompanions[3].CompanionMarker, 0);
}

TEST(GameSummary, ScoringLinesAreCappedButTheirCountIsNot) {
  Summary s;
  s.w.game.ScoringPlayCount = 57;
  for (int k = 1; k <= 50; ++k) s.w.game.ScoringSummaryLines[k] = "Score " + std::to_string(k);
  s.w.game.ScoringSummaryLines[50] = std::string(120, 'x');
  const ScheduleExtraRecord& r = s.Build();
  EXPECT_EQ(r.CompanionMarker, 99);
  EXPECT_EQ(r.ScoringLineCount, 57);
  EXPECT_EQ(r.ScoringLines[1].Get(), "Score 1");
  EXPECT_EQ(r.ScoringLines[50].Get(), std::string(100, 'x'));
}

TEST(GameSummary, TeamLinesByValueThenSlot) {
  Summary s;
  // Ames and Cruz tie at 60, so slot 1 comes before slot 3, and Bell's 45 follows although he has
  // slot 2. Egan's -2 keeps him off the line altogether.
  const int yards[] = {60, 45, 60, 3, -2};
  const char* names[] = {"Ames", "Bell", "Cruz", "Dunn", "Egan"};
  for (int k = 0; k < 5; ++k) {
    StatLine& l = s.g.Player(1, k + 1, names[k]);
    l.RushAttempts = 5;
    l.RushYards = yards[k];
  }
  // The second index is the player's slot, so these two touchdowns belong to Ames and appear as "2
  // TDs" in his entry.
  s.w.sides[1].StatLines[3][1].RushTouchdowns = 2;
  StatLine& qb = s.g.Player(2, 1, "Quinn", "QB");
  qb.PassAttempts = 35;
  qb.Completions = 24;
  qb.PassingYards = 310;
  qb.PassingTouchdowns = 2;
  qb.InterceptionsThrown = 1;
  StatLine& db = s.g.Player(2, 2, "Brown", "");
  db.Interceptions = 2;
  db.InterceptionTouchdowns = 1;
  db.Sacks = 1;
  db.Tackles = 7;
  StatLine& kicker = s.g.Player(2, 3, "Kemp", "K");
  kicker.FieldGoalLong = 52;
  StatLine& back = s.g.Player(2, 4, "Long");
  back.RushLong = 72;
  const ScheduleExtraRecord& r = s.Build();
  const auto line = [&](int side, int k) { return r.StatisticsLine(side, k).Get(); };
  EXPECT_EQ(line(1, 1), "CHI: Ames 5/60 2 TDs, Cruz 5/60, Bell 5/45, Dunn 5/3");
  EXPECT_EQ(line(2, 1), "DET:");  // nobody of Detroit ran for positive yards
  EXPECT_EQ(line(2, 3), "DET: Quinn 35/24 310 Yds 2 TDs Int");
  EXPECT_EQ(line(2, 4), "DET: Brown 2-Int(TD) Sk 7-Tk");
  // Passes run in table order: the run is listed before the field goal.
  EXPECT_EQ(line(2, 6), "DET: Long 72 Yard Run, Kemp 52 Yard FG");
}

// Passing yards are listed by bands of 10 from 300 down to 10: the passers of one band in
// slot order whatever their yards, a figure above the top band in the top band, and a figure
// below the last band not at all.
TEST(GameSummary, PassersOfOneBandInSlotOrder) {
  Summary s;
  struct Passer {
    const char* name;
    int yards;
  };
  // Abe's 251 and Bo's 255 share the band from 250, so Abe's lower slot puts him first. Fa's 260
  // falls in the next band up and precedes both. Di's 10 just reaches the last band, and Cy's 9
  // misses it.
  const Passer passers[] = {{"Abe", 251}, {"Bo", 255}, {"Cy", 9}, {"Di", 10}, {"Ed", 305}, {"Fa", 260}};
  for (int k = 0; k < 6; ++k) {
    StatLine& l = s.g.Player(1, k + 1, passers[k].name, "QB");
    l.PassAttempts = 2;
    l.Completions = 1;
    l.PassingYards = passers[k].yards;
  }
  EXPECT_EQ(s.Build().StatisticsLine(1, 3).Get(),
            "CHI: Ed 2/1 305 Yds, Fa 2/1 260 Yds, Abe 2/1 251 Yds, Bo 2/1 255 Yds, Di 2/1 10 Yds");
}

TEST(GameSummary, LineStopsAfterTheEntryThatPassesItsLength) {
  Summary s;
  // Receptions fall from 9 to 4 as the slots rise and the yards are equal, so ranking by either
  // figure gives slot order.
  for (int slot = 1; slot <= 6; ++slot) {
    StatLine& l = s.g.Player(1, slot, "Receiverlongname" + std::to_string(slot));
    l.Receptions = 10 - slot;
    l.ReceivingYards = 100;
  }
  const std::string line = s.Build().StatisticsLine(1, 2).Get();
  // The third entry of 25 characters takes the line past 75 characters; no fourth follows.
  EXPECT_EQ(line, "CHI: Receiverlongname1 9/100, Receiverlongname2 8/100, Receiverlongname3 7/100");
}

// Position and defensive position vary with the statistics, to cover a passer, a defender and a
// runner. A single touchdown or interception prints without a count, and the spacing is compared
// exactly.
TEST(GameSummary, PlayerOfTheGameLine) {
  struct Case {
    const char* position;
    const char* defence;
    void (*fill)(StatLine&);
    const char* line;
  };
  const Case cases[] = {
      {"QB", "",
       [](StatLine& l) {
         l.PassAttempts = 35;
         l.Completions = 24;
         l.PassingYards = 310;
         l.PassingTouchdowns = 2;
         l.RushAttempts = 5;
         l.RushYards = 24;
       },
       "Star: 35/24 310 Yds 2 TDs, Run 5/24"},
      {"", "CB",
       [](StatLine& l) {
         l.Interceptions = 1;
         l.InterceptionTouchdowns = 1;
         l.Tackles = 3;
       },
       "Star: Int TD, 3 Tk"},
      {"RB", "",
       [](StatLine& l) {
         l.RushAttempts = 21;
         l.RushYards = 104;
         l.RushTouchdowns = 1;
         l.Receptions = 3;
         l.ReceivingYards = 20;
       },
       "Star: Rush 21/104  TD, Rec 3/20"},
  };
  for (const Case& c : cases) {
    Summary s;
    StatLine& l = s.g.Player(2, 5, "Star", c.position);
    s.w.sides[2].Players[5].DefPosition = c.defence;
    c.fill(l);
    s.w.completion.PlayerOfGameSide = 2;
    s.w.completion.PlayerOfGameSlot = 5;
    const ScheduleExtraRecord& r = s.Build();
    EXPECT_EQ(r.StarLine.Get(), c.line) << c.line;
    EXPECT_EQ(r.StarSide, 2);
    EXPECT_EQ(r.StarSlot, 5);
  }
}

}  // namespace
}  // namespace tf
