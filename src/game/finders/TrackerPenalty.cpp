// The overuse grade of a call: a coach who calls the same kind of run, or the same pass depth
// and route, again and again in one game is read by the defence.

#include <algorithm>
#include <cmath>

#include "game/finders/CallKinds.h"
#include "game/finders/Finders.h"
#include "game/finders/FinderSteps.h"
#include "game/finders/PlayPeople.h"
#include "game/loading/PlayerLoadHelpers.h"

namespace tf {

namespace {

int PassDepth(const LongCode& call) {
  if (call == "SHORT") return 2;
  if (call == "MEDIUM") return 3;
  if (call == "LONG") return 4;
  return 0;
}

struct Judge {
  double x;  // the game's overuse scale
  double P;  // the offence's plays so far

  // Early in a game the threshold widens; from the 20th play on it does not.
  double Allowance(double step) const {
    double a = step * (20 - P) + (P <= 10 ? 0.05 : 0);
    return std::clamp(a, 0.0, 0.4);
  }
  // The threshold for count c with base share b; the dominance cut with Q the runs or passes.
  double Threshold(double c, double b, double step, double Q) const {
    double t = std::floor(x * (3 + P * (b + Allowance(step)) * x));
    if (Q > 0 && c / P * x > 0.2 && c / Q > 0.5 * x) t -= 1.5 * x;
    return t;
  }
  int Grade(double c, double t) const {
    if (t < 5) t = 5;
    if (!(c >= 3.5 * x)) return 0;
    if (c + 1 >= CLng(t + std::floor(3.6 * x))) return 3;
    if (c + 1 >= CLng(t + std::floor(1.8 * x))) return 2;
    if (c + 1 >= CLng(t)) return 1;
    return 0;
  }
};

}  // namespace

int OffenseShareSeason(const World& w) {
  const int year = w.sides[w.play.OffenseSide].SideTeamHeader.SeasonYear;
  return (year < 1920 || year > 2050) ? 2006 : year;
}

double OffenseRunShare(const World& w) {
  const Side& off = w.sides[w.play.OffenseSide];
  const int year = OffenseShareSeason(w);
  const double r = w.era.EraRushAttempts[1][year];
  const double a = w.era.EraPassAttempts[1][year];
  const double s = w.era.EraSacksPer100[1][year];
  const double plays = r + a + a / 100 * s;
  double share = plays > 0 ? r / plays * 100 : 50;
  if (loading::TeamKind(off) != "D") share = (share + w.game.TeamRunPercent[w.play.OffenseSide]) / 2;
  return share;
}

void ComputeTrackerPenalty(World& w) {
  PlayState& play = w.play;
  play.TrackerPenalty = 0;
  if (play.GenericPlayCall == 1) return;
  const int kind = StatRunKind(play.TrackerPlayCall);
  const int depth = PassDepth(play.TrackerPlayCall);
  if (kind == 0 && depth == 0) return;
  play.ExpectedRunPercent = std::clamp(OffenseRunShare(w), 40.0, 60.0);
  const Side& off = w.sides[play.OffenseSide];
  const Judge judge{w.game.PlayCallOveruseScale, static_cast<double>(off.GameOffensePlays)};
  // Every share below divides by the plays run; a counter that says runs or passes were
  // run while no play was counted judges nothing.
  if (judge.P < 1) return;
  const double x = judge.x;
  int grade = 0;
  if (kind != 0) {
    if (off.GameRunPlays == 0) return;
    const double c = off.GameRunsByKind[kind];
    grade = judge.Grade(c, judge.Threshold(c, 0.35, 0.01, off.GameRunPlays));
  } else {
    if (off.GamePassPlays == 0) return;
    const int route = StatRouteKind(play.TrackerRoute.Text());
    double e = 0;
    if (route != 0) {
      const double c = off.GamePassesByDepth[route][depth];
      if (c >= 3.5 * x) {
        e = (60 - play.ExpectedRunPercent) * 0.01;
        grade = judge.Grade(c, judge.Threshold(c, 0.25 + e, 0.01, off.GamePassPlays));
      }
    }
    if (grade == 0 && route != 0) {
      const double c = off.PassRouteCounts[route];
      if (c >= 3.5 * x) grade = judge.Grade(c, judge.Threshold(c, 0.45 + e, 0.015, 0));
    }
  }
  play.TrackerPenalty = std::clamp(grade, 0, 3);
}

}  // namespace tf
