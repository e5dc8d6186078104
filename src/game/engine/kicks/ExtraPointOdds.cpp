// The extra-point formula: the kicker's own rate, or from the moved-back line his field-goal
// rate at that distance, lowered for an unsure snap and hold and for known kick blockers.

#include <algorithm>

#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "support/Numbers.h"

namespace tf {

using namespace kicks;

namespace kicks {

// Works out the chance of an extra-point kick and draws its result. ExtraPointSnapRisk rates
// holder and snapper from 1 (sure) to 5, and ExtraPointOdds uses that rating to lower the rate and
// again as the chance of a fumbled snap. The rate is passed by reference and comes back adjusted,
// and the result is "G", "M", "BK" or "F".
int ExtraPointSnapRisk(World& w) {
  const int side = w.play.OffenseSide;
  const int season = Team(w, side).SeasonYear;
  Scratch& s = w.scratch;
  int r = 0;

  s.PlayerIndex = w.sides[side].Holder;
  const PlayerRecord& holder = Player(w, side, s.PlayerIndex);
  s.OffensePosition = PositionCode(holder.OffPosition);
  s.DefensePosition = PositionCode(holder.DefPosition);
  s.SpecialPosition = PositionCode(holder.StPosition);
  // A flagged holder after 2001 adds nothing. An unflagged lineman adds 1 + 2 + 3 = 6, an
  // unflagged receiver 1 + 2 = 3.
  if (!(season > 2001 && holder.IsHolder != 0)) {
    if (season > 2001) r += 1;
    if (s.OffensePosition != "QB" && !IsOneOf(s.SpecialPosition, "P", "K-P")) {
      r += 2;
      if (s.OffensePosition != "WR" && !IsOneOf(s.DefensePosition, "CB", "S", "DB")) r += 3;
    }
  }

  s.PlayerIndex = w.sides[side].LongSnapper;
  const PlayerRecord& snapper = Player(w, side, s.PlayerIndex);
  s.OffensePosition = PositionCode(snapper.OffPosition);
  if (!(season > 2001 && snapper.IsLongSnapper != 0)) {
    if (season > 2001) r += 1;
    if (!IsOneOf(s.OffensePosition, "C", "C-G", "C-T", "OL")) r += 3;
    if (snapper.BaseRunBlock + snapper.BasePassBlock < 3) r += 3;
  }
  return std::clamp(r, 1, 5);
}

}  // namespace kicks

namespace {

// The distance at which a field-goal kicker of the season kicks as well as in his era.
int ExtraPointEraRange(int season) {
  return 39 - KickingEraStep(season);
}

}  // namespace

std::string ExtraPointOdds(World& w, double& rate) {
  const int side = w.play.OffenseSide;
  const int defence = w.play.DefenseSide;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const double entryRate = rate;
  const int blockers = KickBlockers(w, defence);
  const int fgKicker = w.sides[side].FieldGoalKicker;
  const StatLine& fgReal = Line(w, side, 1, fgKicker);

  const int r = ExtraPointSnapRisk(w);

  rate -= 0.01 * (r - 1);
  w.kick.BadSnapOdds = CInt(100.0 / r);
  // A kicker without attempts comes in at 0 and is lifted to 0.75. Blockers are taken off
  // afterwards, so they can push the rate below that floor.
  rate = std::clamp(rate, 0.75, 0.999);
  rate -= 0.005 * blockers;

  if (rules.XpKickLine == 1 && (fgReal.SeasonYearCode < 165 || rules.LeagueType.Get() == "C")) {
    // The field-goal rate replaces everything computed so far, so the snap risk and the blockers
    // are deducted again below.
    rate = fgReal.FieldGoalsAttempted > 1 ? static_cast<double>(fgReal.FieldGoalsMade) / fgReal.FieldGoalsAttempted : 0.2;
    if (w.game.WindDirection == "+") rate += w.game.GameWindLevel / 35;
    if (w.game.WindDirection == "-") rate -= w.game.GameWindLevel / 35;
    const int range = ExtraPointEraRange(SeasonOf(fgReal));
    const int k = Trim(rules.GoalpostLocation.Get()) == "GOALLINE" ? 22 : 32;
    w.kick.KickDistance = k;
    // With k at 32, a range of 28 costs 4 * 0.01 = 0.04, but a range of 26 is more than 5 short
    // and costs 6 * 0.02 = 0.12.
    if (range > k)
      rate += 0.016 * (range - k);
    else if (range < k && k - range <= 5)
      rate -= 0.01 * (k - range);
    else if (range < k)
      rate -= 0.02 * (k - range);
    if (fgReal.FieldGoalLong + 1 < k) rate -= 0.02 * (k - fgReal.FieldGoalLong);
    rate = std::min((rate - 0.01 * (r - 1)) * 1.03, 0.995);
    rate -= 0.005 * blockers;
  }

  std::string result = "M";
  if (Draw(w, 1000) <= Int(rate * 1000 + 0.5)) result = "G";
  const long d = Draw(w, 10);
  if (rate >= 0.999 && d < 9) result = "G";
  if (result == "M") {
    if (Draw(w, 3) == 1) result = "BK";
    const long e = Draw(w, 2);
    // Two or more known blockers turn every miss into a block, one blocker half of them.
    if (blockers >= e) result = "BK";
  }
  w.game.PlayExtraPointOdds[PlayIndex(w)] = rate;
  // A risk of 3 fumbles on draws 1 and 2 of 100, whatever the kick's result was; a risk of 1
  // cannot fumble.
  if (Draw(w, 100) < r) result = "F";
  // A kicker who came in at 0.99 or better and has already missed in these two lines is given the
  // kick.
  if (entryRate >= 0.99 && result != "G") {
    const StatLine& replay = Line(w, side, 2, fgKicker);
    const StatLine& today = Line(w, side, 3, fgKicker);
    const int missed = replay.ExtraPointsAttempted + today.ExtraPointsAttempted - replay.ExtraPointsMade - today.ExtraPointsMade;
    if (missed > 0) result = "G";
  }
  w.penalty.PenaltyDecision = result;
  return result;
}

}  // namespace tf
