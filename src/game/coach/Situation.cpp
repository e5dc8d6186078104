// The situation of the coming snap as the coaches, the game plan tables and the lineup code
// see it: margin, down and to-go bucket, field zone, time and score categories, the forced
// run/pass tendency and the blowout, close-late and lineup-reset flags.

#include <cstdlib>

#include "game/coach/CoachRules.h"
#include "game/coach/ComputerCoach.h"

namespace tf {
using namespace coach;

namespace {

int TimeCategoryOf(int quarter, long seconds) {
  if (quarter >= 5) return 7;
  if (quarter == 2) return seconds > 180 ? 0 : 1;
  if (quarter == 3) return 2;
  if (quarter == 4) {
    if (seconds > 360) return 3;
    if (seconds > 180) return 4;
    if (seconds > 60) return 5;
    return 6;
  }
  return 0;
}

int FieldZoneOf(int yardsToGoal) {
  if (yardsToGoal > 29) return 1;
  if (yardsToGoal >= 10) return 2;
  return 3;
}

// The forced tendency, rule by rule; every rule makes its draws whether or not it holds.
LongCode Tendency(World& w, int m, long G, long H, int Y, int T) {
  const int down = w.play.Down;
  const int toGo = w.play.YardsToGo;
  const int quarter = w.play.Quarter;
  LongCode t;
  if (G < R(w, 120) + 240 && m < -20) t = "MUST-PASS";
  if (G < R(w, 60) + 120 && m < -13) t = "MUST-PASS";
  if (G < 60 && m < -8) t = "MUST-PASS";
  if (G < R(w, 180) + 300 && m > 25 && toGo < 22) t = "MUST-RUN";
  if (G < R(w, 180) + 180 && m > 21 && toGo < 22) t = "MUST-RUN";
  if (G < R(w, 60) + 90 && down < 3 && toGo < 12 && m > 0) t = "MUST-RUN";
  if (w.league.LeagueRules.PlayOvertime == 0 && quarter == 4 && Y > 40 && Y < 80 && m == 0 &&
      w.game.QuarterSecondsLeft < 180)
    t = "MUST-PASS";
  if (G < 60 && Y > 70 && m < 0) t = "MUST-PASS";
  if (G < R(w, 90) + 90 && m == 0 && Y > 10 && Y < 70) t = "MUST-PASS";
  if (G < 60 && m < 0 && Y > 50) t = "MUST-PASS";
  if (G < 60 && m < -3) t = "MUST-PASS";
  if (G < 30 && m < -3 && Y > 3 && T == 0) t = "MUST-PASS";
  if (m < -24 && G < 180) t = "";
  if (m < -32 && G < 180) t = "RUN+";
  {
    const long near = R(w, 10) + 10;
    if (H < 60 && Y < 70 && Y > near) t = "PASS+";
  }
  if (H < 30 && T == 0 && Y > 3 && Y < 40) t = "MUST-PASS";
  if (H < 40 && T == 1 && Y > 3 && Y < 40) t = "MUST-PASS";
  if (H < 20 && Y > 80) t = "MUST-RUN";
  if (H < 30 && Y > 70 && T == 0) t = "MUST-RUN";
  {
    const long a = R(w, 5);
    const long b = R(w, 30);
    if (a + 5 >= Y && G > b + 60 && T > 0) t = "";
  }
  {
    const long a = R(w, 5);
    const long b = R(w, 30);
    if (a >= Y && G > b + 30) t = "";
  }
  return t;
}

// Blowout threshold of the fourth quarter and overtime by the period's seconds left; 0 when
// there is no further test.
int LateBlowoutThreshold(long seconds, int P) {
  if (seconds <= 59) return 2 * P + 14;
  if (seconds <= 119) return 3 * P + 17;
  if (seconds <= 299) return 4 * P + 21;
  if (seconds <= 599) return 5 * P + 28;
  return 0;
}

// An offence of the oldest seasons passed less: one step down from the forced passing
// tendency, drawn only for the value it has.
void DampOldEra(World& w, LongCode& t) {
  if (SeasonOf(OffenseOf(w)) > R(w, 10) + 1930) return;
  if (t == "MUST-PASS") {
    if (R(w, 2) == 1) t = "PASS++";
  } else if (t == "PASS++") {
    if (R(w, 2) == 1) t = "PASS+";
  } else if (t == "PASS+") {
    if (R(w, 2) == 1) t = "";
  }
}

int TendencyLevelOf(const LongCode& t) {
  if (t == "PASS++" || t == "MUST-PASS") return 1;
  if (t == "PASS+") return 2;
  if (t == "RUN+") return 4;
  if (t == "MUST-RUN") return 5;
  return 3;
}

}  // namespace

void ClassifySituation(World& w) {
  CoachState& c = w.coach;
  GameState& g = w.game;
  const PlayState& p = w.play;
  const int P = TwoPoint(w);
  const long q = g.QuarterSecondsLeft;

  const int m = g.Score[p.OffenseSide] - g.Score[p.DefenseSide];
  g.ScoreMargin = m;
  c.PlanDown = p.Down;
  c.PlanToGo = ToGoBucket(p.YardsToGo, c.PlanToGo);
  c.GameSecondsLeft = p.Quarter > 3 ? q : 901;
  c.HalfSecondsLeft = p.Quarter == 2 ? q : 901;
  c.FieldZone = FieldZoneOf(p.YardsToGoal);
  c.TimeCategory = TimeCategoryOf(p.Quarter, q);
  c.ScoreCategory = ScoreCategoryOf(m, c.ScoreCategory);

  LongCode tendency =
      Tendency(w, m, c.GameSecondsLeft, c.HalfSecondsLeft, p.YardsToGoal, g.TimeoutsLeft[p.OffenseSide]);

  const int apart = std::abs(g.Score[1] - g.Score[2]);
  g.BlowoutFlag = "N";
  if (p.Quarter > 2 && apart > 5 * P + 35) g.BlowoutFlag = "Y";
  if (p.Quarter > 3) {
    const int threshold = LateBlowoutThreshold(q, P);
    if (threshold > 0 && std::abs(m) > threshold) g.BlowoutFlag = "Y";
  }

  c.LineupResetFlag = "N";
  if (p.Quarter > 2 && apart < 9) c.LineupResetFlag = "Y";
  if (p.Quarter == 4 && m <= -21 && q > 180) c.LineupResetFlag = "Y";

  if (!InGame(w)) {
    g.BlowoutFlag = "N";
    c.LineupResetFlag = "N";
  }

  DampOldEra(w, tendency);
  c.RunPassTendency = tendency;
  g.SituationClass = TendencyLevelOf(tendency);

  g.CloseLateGame = 0;
  const bool tooEarly = p.Quarter < 4 || (p.Quarter == 4 && q > 450);
  if (!tooEarly && std::abs(m) <= 3 * P + 21 && g.BlowoutFlag != "Y") {
    g.CloseLateGame = 1;
    if (q < 121 && std::abs(m) > 2 * P + 14) g.CloseLateGame = 0;
  }
}

}  // namespace tf
