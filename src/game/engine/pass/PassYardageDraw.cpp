// The yards of a completed pass, second half: the touchdown chance of the catch, the
// estimate's outputs and, in a real play, the drawn gain with its long-gain, breakaway and
// first-down rules.

#include <algorithm>
#include <cmath>

#include "game/engine/pass/PassYardageWork.h"
#include "support/Numbers.h"

namespace tf::pass {

namespace {

// Turns a completed pass into a touchdown chance and, for a real play, a whole-yard gain. Both
// stages share one YardageWork: the first reads the expected gain G and the ceiling B, which must
// already be filled in, then stores Chance and copies its results into PlayState. The second stage
// draws from that Chance, so ComputeTouchdownChance has to run before DrawPassGain. The draw
// carries one running gain x through a chain of rules, where a later rule can undo an earlier one,
// so their order is part of the result. The target's coverage depth is looked up by lineup slot
// and comes back empty outside slots 1 to 11, which matches none of the depth rules.
std::string TargetSlotDepth(const World& w) {
  const int slot = w.play.BallCarrierSlot;
  return slot >= 1 && slot <= 11 ? w.play.SlotCoverageDepth[slot] : std::string();
}

// Starts from the passer's touchdowns per hundred completions, so 20 touchdowns on 200 completions
// give 10, and scales that by usage, field position and receiver. A passer without completions
// starts at 1, which also avoids a division by zero.
double BaseChance(YardageWork& y) {
  World& w = y.w;
  const PlayState& p = w.play;
  const int side = p.OffenseSide;
  const StatLine& qb = LineOf(w, side, p.QuarterbackIndex, 1);
  double c = qb.Completions != 0 ? static_cast<double>(qb.PassingTouchdowns) / qb.Completions * 100 : 1;
  c *= 1 - 0.15 * PassingPenalty(w, side, p.QuarterbackIndex);
  if (p.PassCompletionChance > 0) c /= p.PassCompletionChance;
  c *= 0.7;
  if (w.league.LeagueRules.AlternateReality == 1) c = c * AltOf(w, side, p.QuarterbackIndex).AltPassingAvgPct / 100;
  const int ytg = p.YardsToGoal;
  // The bands exclude one another: 5 yards out multiplies by 7, 6 yards by 5, and beyond 20 yards
  // nothing is added.
  if (ytg <= 5) {
    c *= 7;
  } else if (ytg <= 10) {
    c *= 5;
  } else if (ytg <= 15) {
    c *= 3;
  } else if (ytg <= 20) {
    c *= 1.5;
  }
  const StatLine& target = LineOf(w, side, p.BallCarrier, 1);
  // Inside 30 yards the two factors combine to 1.69.
  if (target.SeasonYearCode <= 125) {
    c *= 1.3;
    if (ytg <= 30) c *= 1.3;
  }
  if (y.SlotPosition == "RB" && ytg > 10 && !y.Wide) c *= 0.7;
  c *= 1 - 0.2 * ReceivingPenalty(w, side, p.BallCarrier);
  // The distance term falls in a straight line, from about 0.97 at 3 yards to 0.05 at 100 yards,
  // so it stays positive over the whole field.
  c *= ReceiverScoringRate(target) * (1 - 0.0095 * ytg);
  return c;
}

// Nearly every rule here is a plain multiplication, so their order does not matter. The exceptions
// are the HAILMARY reset to 0, which later factors cannot lift, and the SECONDARY assignment at
// the end, which discards everything before it. The result may leave the range 0 to 100;
// ReachRules clamps it.
double CallAndDefence(YardageWork& y, double c) {
  World& w = y.w;
  const PlayState& p = w.play;
  const LongCode& k = p.OffensivePlayCall;
  const LongCode& call = w.game.DefensiveCall;
  const ShortCode& route = p.PassRoute;
  const int ytg = p.YardsToGoal;
  if (IsAny(k, "ZONE", "SEAM")) c *= 0.4;
  if (k == "SCREEN") c *= 0.6;
  if (k == "SHORT") c *= 0.7;
  if (k == "MEDIUM") c *= 0.9;
  if (k == "LONG") c *= 1.4;
  if (k == "BOMB") c *= 1.7;
  const long longest = LineOf(w, p.OffenseSide, p.BallCarrier, 1).ReceivingLong;
  // Each mark that still leaves the receiver's longest catch short of the goal costs another 30
  // per cent. With a longest of 25 and 60 yards to go, the marks 10, 20 and 30 fall short, giving
  // 0.7 cubed, or 0.343.
  for (int mark : {10, 20, 30, 40, 50}) {
    if (longest + mark < ytg) c *= 0.7;
  }
  if (route == "FLAT") c *= 0.4;
  if (route == "CROSS") c *= 0.9;
  if (route == "HITCH") c *= 0.7;
  if (route == "OUT") c *= 0.3;
  if (route == "SLANT") c *= 1.2;
  if (route == "POST") c *= 0.95;
  if (route == "FLY") c *= 1.05;
  if (route == "LADDER") c *= 1.5;
  // The Hail Mary's chance is replaced by a base the formula never sets: it stays 0 until the
  // ceiling and distance rules below lift it.
  if (k == "HAILMARY") c = 0;
  const int linemen = LinemenOf(w, p.CurrentFormationIndex);
  if (linemen == 5) c *= 1.2;
  if (linemen == 6) c *= 1.4;
  if (p.RunSupportOn == 1) c *= 1.3;
  if (p.HeadOutOfBounds == "Y") c *= 0.1;
  if (p.PlaySafe == 1) c *= 0.5;
  for (int e = 1; e <= 5; ++e) {
    const int doubled = p.DoubleCoveredReceivers[e];
    // Doubling the target halves his chance, while doubling somebody else raises it by a quarter.
    // Zero marks an empty entry.
    if (doubled != 0) c *= doubled == p.BallCarrier ? 0.5 : 1.25;
  }
  // The route tests form one chain, so a single factor applies. A FLAT thrown to the keyed runner
  // himself gets none, and a route not named here falls to 1.1.
  if (p.KeyedRunner > 0 && IsAny(k, "SHORT", "MEDIUM", "PASS")) {
    if (IsAny(route, "SLANT", "HITCH", "CROSS", "IN")) {
      c *= 1.3;
    } else if (route == "FLAT") {
      if (p.KeyedRunner != p.BallCarrier) c *= 1.3;
    } else if (IsAny(route, "FLY", "POST")) {
      c *= 1.01;
    } else {
      c *= 1.1;
    }
  }
  if (p.DefensiveStyle == "AGGRESSIVE") c *= 1.3;
  if (p.DefensiveStyle == "CONSERVATIVE") c *= 0.7;
  const int f = p.DefensiveFormation;
  // The range check guards the lineup array. Outside it the rating counts as 0, which makes the
  // next factor 1.6; a rating of 30 is neutral and 40 gives 0.8.
  const double passDefense = f >= 1 && f <= 16 ? w.sides[p.DefenseSide].DefLineupPassDefense[f] : 0;
  c *= 1 - 0.02 * (passDefense - 30);
  if (p.SpecialFormation == 2 || p.SpecialFormation == 3) c *= 0.5;
  if (p.BlitzerCount > 0) {
    c *= 1 + 0.05 * p.BlitzerCount;
    // The factor is applied once per blitzing defensive back, so two of them give 1.44 on top of
    // the general blitz factor of 1.1 for two blitzers.
    for (int slot = 4; slot <= 11; ++slot) {
      const int player = DefensePlayerAt(w, p.DefenseSide, p.DefensiveFormation, slot);
      if (IsBlitzing(w, player) && IsAny(PlayerOf(w, p.DefenseSide, player).DefPosition.Get(), "DB", "S", "CB")) {
        c *= 1.2;
      }
    }
    if (IsBlitzing(w, CoveredByOf(w, p.BallCarrier))) c *= 1.5;
  }
  if (IsAny(call, "PASS", "PREVENT")) c *= 0.9;
  if (IsAny(call, "RUN", "GOALLINE")) c *= 1.2;
  // Man coverage multiplies by 1.54 in total and zone by 0.48. The spare-defender and free-back
  // adjustments belong to man coverage alone; 0 spare men and a free-back value of 4 to 6 leave
  // the chance unchanged.
  if (p.CoverageType == "MAN") {
    c *= 1.4;
    c *= 1.1;
    const int v = p.SpareManDefenders;
    if (v <= -2) c *= 1.3;
    if (v == -1) c *= 1.2;
    if (v == 1) c *= 0.9;
    if (v == 2) c *= 0.8;
    if (v >= 3) c *= 0.7;
    const int free = p.FreeDbPassDefense;
    if (free == 0) c *= 1.3 * (p.PistolFlag == 1 ? 0.7 : 1);
    if (free >= 1 && free <= 3) c *= 1.1;
    if (free >= 7 && free <= 10) c *= 0.9;
    if (free >= 11 && free <= 12) c *= 0.7;
  } else if (p.CoverageType == "ZONE") {
    c *= 0.6;
    c *= 0.8;
  }
  const std::string depth = TargetSlotDepth(w);
  if (IsAny(depth, "TIGHT", "SHORT")) c *= 1.2;
  // The call factors stack on the 0.7, so a SHORT call against deep coverage keeps 0.14 of its
  // chance.
  if (IsAny(depth, "DEEP", "LOOSE")) {
    c *= 0.7;
    if (k == "SCREEN") c *= 0.1;
    if (k == "SHORT") c *= 0.2;
    if (k == "MEDIUM") c *= 0.3;
  }
  // The bound on the shift keeps this factor between 0.88 and 1.12 for whole-number shifts: 4
  // gives 0.88 and -4 gives 1.12.
  if (p.CoverageDepth == "CUSTOM" && std::abs(p.CoverageTightnessShift) < 5) {
    c *= 1 - 0.03 * p.CoverageTightnessShift;
  }
  if (k == "SECONDARY") c = 1;
  return c;
}

// Reconciles the chance with how far the expected gain and the ceiling reach. The steps overwrite
// one another: cap, floors by reach, certain cases, zeroing, then floors for long receivers.
// Moving one changes which rule wins. It also changes G and B, which the later draw relies on.
double ReachRules(YardageWork& y, double c) {
  World& w = y.w;
  const PlayState& p = w.play;
  const LongCode& k = p.OffensivePlayCall;
  const int ytg = p.YardsToGoal;
  // From here on B is at most the distance to the goal, so B below ytg means the goal is out of
  // reach. ChainsAndGoal depends on this when it trims the gain to B.
  y.B = std::min(y.B, static_cast<double>(ytg));
  // The divisor is held at 1 or more so that a distance of 0 cannot divide by zero.
  const double reach = y.G / std::max(ytg, 1);
  // The cube cuts the chance sharply when the mean gain falls short: G of 10 with 20 yards to go
  // caps it at 12.5. A negative G gives a negative cap, which the following clamp turns into 0.
  c = std::min(c, 100 * reach * reach * reach);
  c = std::clamp(c, 0.0, 100.0);
  // These floors override the cube cap. A reach of 0.96 caps the chance at about 88.5, and the
  // floor then lifts it to 90.
  if (reach > 0.95) {
    c = std::max(c, 90.0);
  } else if (reach > 0.9) {
    c = std::max(c, 70.0);
  } else if (reach > 0.85) {
    c = std::max(c, 60.0);
  } else if (reach > 0.8) {
    c = std::max(c, 50.0);
  } else if (reach > 0.75) {
    c = std::max(c, 40.0);
  } else if (reach > 0.7) {
    c = std::max(c, 30.0);
  }
  if (c < 70) {
    if (p.CoverageType == "MAN") c *= 1.1;
    if (p.CoverageType == "ZONE") c *= 0.8;
  }
  if (w.game.DefensiveCall == "PREVENT" && ytg > 30) c *= 0.5;
  // With the ceiling within a yard of the goal, a call suited to the distance makes the score
  // certain, as does a mean gain that already reaches the goal. The steps below may still reduce
  // this 100.
  if (y.B + 1 >= ytg) {
    if ((k == "HAILMARY" && ytg <= 50) || (k == "BOMB" && ytg <= 35) || (k == "LONG" && ytg <= 20) ||
        (k == "MEDIUM" && ytg <= 10) || (IsAny(k, "SHORT", "ZONE", "SEAM") && ytg <= 6) || y.G >= ytg) {
      c = 100;
    }
  }
  // Beyond 50 yards the chance loses one per cent of its value per yard, so from 70 yards a 100
  // becomes 80.
  if (ytg > 50) c *= 1 - 0.01 * (ytg - 50);
  // A ceiling short of the goal rules out the score, even where the rule above has just set 100.
  if (y.B < ytg) c = 0;
  // When the chance is 0 but the ceiling is almost at the goal, the ceiling is pulled back so the
  // gain does not stop on the goal line. With 40 to go and B at 39.5, B becomes 36.
  if (c == 0 && y.B + 1 >= ytg) y.B = 0.9 * ytg;
  const long longest = LineOf(w, p.OffenseSide, p.BallCarrier, 1).ReceivingLong;
  // These floors follow the zeroing, so a BOMB to a receiver with a longest catch of 55 ends with
  // at least 3 per cent even if the chance was just set to 0.
  if (k == "BOMB") {
    if (longest > 39) c = std::max(c, 2.0);
    if (longest > 49) c = std::max(c, 3.0);
    if (longest > 59) c = std::max(c, 4.0);
    if (longest > 69) c = std::max(c, 5.0);
  } else if (k == "LONG") {
    if (longest > 39) c = std::max(c, 1.0);
    if (longest > 49) c = std::max(c, 2.0);
    if (longest > 59) c = std::max(c, 3.0);
  }
  if (k == "HAILMARY" && ytg <= 60) c = std::max(c, 0.15);
  if (y.SlotPosition == "TE" && ytg <= 3) c = 100;
  if (p.PassRoute == "FADE") {
    y.G = ytg;
    c = 100;
  }
  if (p.EstimatingPlay == 1 && p.PassRoute.empty() && IsAny(k, "SHORT", "MEDIUM")) y.G -= 0.2;
  return c;
}

// Stores the results and then fits the target depth beneath the mean gain, so that part of the
// gain comes after the catch. It must follow ReachRules, which can still change G and B.
void PublishEstimate(YardageWork& y) {
  World& w = y.w;
  PlayState& p = w.play;
  const LongCode& k = p.OffensivePlayCall;
  p.PassTdFactor = y.Chance;
  p.ExpectedPassGain = y.G;
  p.PassGainCeiling = y.B;
  // The minimum keeps the catch from lying beyond the mean gain, and for a SCREEN it is the whole
  // rule.
  double depth = std::min(p.PassAirYardsExact, y.G);
  if (k == "SHORT") {
    // A depth too near the mean is moved back: with G at 6, a depth of 5 becomes 4.5, while a
    // depth of 3 stays.
    if (depth > y.G - 2 && p.PassRoute != "FLAT") depth = y.G - 1.5;
  } else if (k == "LONG") {
    depth = std::clamp(depth, y.G - 5, y.G - 3);
  } else if (k == "BOMB") {
    depth = std::clamp(depth, y.G - 7, y.G - 4);
  } else if (k != "SCREEN") {
    // The band follows G downwards, so a small mean can give a negative depth: G of 2 yields -1.5
    // to -0.5.
    depth = std::clamp(depth, y.G - 3.5, y.G - 2.5);
  }
  p.PassAirYardsExact = depth;
}

}  // namespace

void ComputeTouchdownChance(YardageWork& y) {
  double c = BaseChance(y);
  c = CallAndDefence(y, c);
  y.Chance = ReachRules(y, c);
  PublishEstimate(y);
}

// ---- the drawn gain of a real play ---------------------------------------------------------

namespace {

// Shifts the mean and the chance for coaching type, season record and a lopsided score. It works
// on YardageWork after the estimate was stored, so ExpectedPassGain and PassTdFactor keep their
// earlier values.
void AdjustForGame(YardageWork& y) {
  World& w = y.w;
  PlayState& p = w.play;
  const int ytg = p.YardsToGoal;
  const bool inGame = w.game.GameInProgress == "Y";
  const long room = R(w, 20) + 10;
  // Small gains and plays near the goal are left alone, with a drawn limit instead of a fixed
  // line. When both sides are of type C the two shifts cancel.
  if (inGame && y.G > 5 && room < ytg) {
    if (w.sides[p.DefenseSide].SideCoachType == "C") y.G -= 0.35;
    if (w.sides[p.OffenseSide].SideCoachType == "C") y.G += 0.35;
  }
  const TeamRecord& team = w.sides[p.OffenseSide].SideTeamHeader;
  const double played = team.Wins + team.Losses;
  // The draws are taken ahead of the test because the && chain would skip some of them, and the
  // sequence of later draws would then depend on the conditions.
  const long minPlayed = R(w, 5);
  const long minThrown = R(w, 20) + 20;
  const long room2 = R(w, 20) + 10;
  if (inGame && played >= minPlayed && minThrown < LineOf(w, p.OffenseSide, p.QuarterbackIndex, 2).PassAttempts &&
      room2 < ytg) {
    // This is the average point margin per decided game: 350 for and 200 against over 10 games
    // give 15. The margin is compared with a draw, so a larger one takes effect more often.
    const double s = (team.PointsFor - team.PointsAgainst) / played;
    if (s >= R(w, 21)) {
      y.G *= 1.05;
    } else if (s <= -R(w, 21)) {
      y.G *= 0.95;
    }
  }
  if (p.Quarter < 1) p.Quarter = 1;
  const int lead = w.game.Score[p.OffenseSide] - w.game.Score[p.DefenseSide];
  // The lead is seen from the offence, so a trailing team is not slowed. A lead of 23 counts in
  // quarter 4 but not in quarter 3, where it must exceed 25.
  const bool blowout = (p.Quarter > 3 && lead > 20) || (p.Quarter > 1 && lead > 25);
  const long room3 = R(w, 20) + 10;
  if (blowout && y.G > 5 && room3 < ytg && inGame) {
    y.G *= 0.9;
    if (ytg > 20) y.Chance *= 0.25;
  }
}

// Solves for the mean of the plays that do not score, so that mixing them with the touchdowns
// gives G again. With G of 12, a chance of 10 and 40 yards to go, n is (1200 - 400) / 90, about
// 8.9. Above 99 per cent the division is skipped and n stays 0.
double NonTouchdownMean(YardageWork& y, double& overall) {
  World& w = y.w;
  const PlayState& p = w.play;
  const LongCode& k = p.OffensivePlayCall;
  const double c = y.Chance;
  const int ytg = p.YardsToGoal;
  double n = 0;
  if (100 - c >= 1) n = (100 * y.G - c * ytg) / (100 - c);
  double q = (n * (100 - c) + c * ytg) / 100;
  double least = 4;
  if (k == "HAILMARY") least = 45;
  if (IsAny(k, "BOMB", "FLEAFLKR")) least = 30;
  if (k == "LONG") least = 15;
  if (k == "SCREEN") least = 1;
  if (k == "MEDIUM") least = 8;
  // The minimum by call raises the overall mean handed to LateRules, not n itself.
  q = std::max(q, least);
  overall = q;
  n = std::min(n, q);
  // A large chance can push n below zero; the target depth is the lower limit.
  return std::max(n, p.PassAirYardsExact);
}

// Draws a gain around n that usually lies a little below it, with an occasional long one, and then
// applies separate chances for certain routes and calls. Most of the depth limits come early, so
// the later adjustments may end below the catch depth.
double DrawOrdinaryGain(YardageWork& y, double n) {
  World& w = y.w;
  const PlayState& p = w.play;
  const LongCode& k = p.OffensivePlayCall;
  const ShortCode& route = p.PassRoute;
  const double depth = p.PassAirYardsExact;
  const int ytg = p.YardsToGoal;
  const double spread = ytg - 1 - n;
  double x;
  // With n at 8 and 38 yards to go the spread is 29. The long case with U at 0.5 gives 22.5, while
  // the ordinary case starts at 7, one yard under n to offset the long gains.
  if (R(w, 30) == 1) {
    x = std::max(n + U(w) * spread, depth);
  } else {
    x = std::max(n - spread / 29, depth);
    const double wobble = std::clamp(n - depth, 0.0, 8.0);
    // The two draws are named first because C++ does not fix the order in which the operands of a
    // subtraction are evaluated; written inline, the sign of the wobble could differ between
    // builds.
    const double u1 = U(w);
    const double u2 = U(w);
    x = std::max(x + (u1 - u2) * wobble, depth);
    const long often = R(w, 10);
    const long coin = R(w, 2);
    if (often == 1 || (coin == 1 && IsAny(TargetSlotDepth(w), "TIGHT", "SHORT"))) {
      x = R(w, 15) == 1 ? x + 14 * U(w) : x - U(w);
    }
  }
  const long crossCoin = R(w, 5);
  const long anyCoin = R(w, 10);
  if (route == "SLANT" || (route == "CROSS" && crossCoin == 1) || anyCoin == 1) {
    const long coin = R(w, 2);
    if (x > 7 && coin == 1) x = R(w, 10) == 1 ? x + 19 * U(w) : x - 2 * U(w);
  }
  const long screenCoin = R(w, 3);
  if (k == "SCREEN" && screenCoin == 1) x = R(w, 4) == 1 ? x + 15 * U(w) : x - 5 * U(w);
  const std::string pair = k.Str() + " " + route.Str();
  const long pairCoin = R(w, 5);
  if (IsAny(pair, "SHORT FLAT", "MEDIUM LADDER", "SHORT SHOVEL") && pairCoin == 1 && x > 10) {
    x = R(w, 4) == 1 ? x + 12 * U(w) : x - 4 * U(w);
  }
  const long big = 150 + R(w, 100);
  // Once the receiver's yards pass a drawn limit above 150, a coin can cut the play to the catch
  // depth, which holds back extreme totals.
  if (LineOf(w, p.OffenseSide, p.BallCarrier, 3).ReceivingYards > big) {
    const bool beyond = x > depth;
    if (R(w, 2) == 1 && beyond) x = depth;
  }
  // An ordinary gain stays a yard under the ceiling and so, as B is at most ytg, short of the
  // goal. Scoring from here on is left to the later rules.
  x = std::min(x, y.B - 1);
  if (x >= ytg) x = ytg - R(w, 3);
  return x;
}

// Applies to touchdowns and ordinary gains alike, so even a gain already set to the goal can be
// shortened here. The breakaway at the end replaces whatever the earlier blocks decided.
double LateRules(YardageWork& y, double x, double overall) {
  World& w = y.w;
  PlayState& p = w.play;
  const int side = p.OffenseSide;
  const int ytg = p.YardsToGoal;
  const double depth = p.PassAirYardsExact;
  const double stop = U(w);
  // Hits gains that barely pass the first-down mark when the target is doubled. With 10 to go, x
  // at 11 and stop at 0.5, the test 10 > 9.5 holds, and a winning coin pulls the gain to at least
  // a yard short.
  if (x >= p.YardsToGo && x < ytg && p.YardsToGo > x - 3 * stop && w.sides[side].SideCoachType == "H" &&
      w.sides[p.DefenseSide].SideCoachType == "C") {
    {
      for (int e = 1; e <= 5; ++e) {
        const long coin = R(w, 2);
        if (p.DoubleCoveredReceivers[e] == p.BallCarrier && coin == 1) x = p.YardsToGo - 1 - U(w);
      }
    }
  }
  {
    const long coin = R(w, 2);
    const long near = R(w, 12);
    const long era = R(w, 10) + 1926;
    // The season test compares the team's year with 1926 plus a draw, so the rule is confined to
    // early seasons.
    if (coin == 1 && y.Chance > 0 && near >= ytg && era >= w.sides[side].SideTeamHeader.SeasonYear) x = ytg;
  }
  const StatLine& game = LineOf(w, side, p.BallCarrier, 3);
  {
    const long a = R(w, 2);
    const bool first = a == 1 && x > 50;
    const double u = U(w);
    const long b = R(w, 2);
    const bool second = x > 50 + 20 * u && b == 1;
    const long c = R(w, 2);
    const bool third = c == 1 && x > 40 && game.ReceivingLong > 50;
    if (first || second || third) {
      const long d = R(w, 100) + 100;
      const long e = R(w, 50) + 100;
      const double f = 20 + 30 * U(w);
      if (d < game.ReceivingYards || (p.Quarter < 3 && e < game.ReceivingYards) || game.ReceivingLong > f) {
        x = depth + 3 * U(w);
      }
    }
  }
  const StatLine& target = LineOf(w, side, p.BallCarrier, 1);
  const StatLine& qb = LineOf(w, side, p.QuarterbackIndex, 1);
  {
    const long k = R(w, 7);
    const long scorer = R(w, 10) + 2;
    const double u1 = U(w);
    const double u2 = U(w);
    const long coin = R(w, 3);
    // A frequent scorer who comes close is given the touchdown. The added 1.0 avoids division by
    // zero and keeps the ratio fractional. With x at 12, k at 4 and 19 yards to go, the sum is
    // exactly 19 and qualifies.
    if (target.ReceivingTouchdowns >= scorer && target.ReceivingTouchdowns / (target.Receptions + 1.0) > 0.2 * u1 &&
        qb.PassingTouchdowns / (qb.PassAttempts + 1.0) > 0.1 * u2 && x + 3 + k >= ytg && coin == 1) {
      x = ytg;
    }
  }
  // Breakaway: a receiver with long real-life gains now and then breaks one.
  double pts = 1;
  if (overall > 20 * U(w)) pts += 1;
  if (R(w, 10) < target.Receptions) pts += 2;
  {
    const bool a = R(w, 50) < target.RushLong;
    const bool b = R(w, 50) < target.ReceivingLong;
    const bool c = R(w, 50) < target.InterceptionLong;
    const bool d = R(w, 90) < target.KickReturnLong;
    const bool e = R(w, 50) < target.PuntReturnLong;
    // The long gains count once, however many match, so the points reach at most 7 before the
    // multipliers.
    if (a || b || c || d || e) pts += 3;
  }
  if (w.game.DefensiveCall == "GOALLINE") pts *= 5;
  if (IsAny(TargetSlotDepth(w), "SHORT", "TIGHT")) pts = CInt(pts * 1.5);
  if (p.RunSupportOn == 1) pts = CInt(pts * 1.6);
  if (p.SafetyBlitz == "Y") pts *= 3;
  if (p.CornerBlitz == "Y") pts *= 3;
  if (p.BlitzerCount >= R(w, 5)) pts *= 2;
  // Works only for a negative weather factor, and more often the lower it is: at -1 a draw of 0.4
  // qualifies, as -0.8 is above -1, but 0.6 does not.
  if (-2 * U(w) > w.game.WeatherFactor) pts *= 2;
  {
    const long coin = R(w, 2);
    const long far = R(w, 40) + 60;
    if (target.KickReturns + target.PuntReturns + target.Receptions + target.RushAttempts <= 1 ||
        (coin == 1 && far < ytg)) {
      pts = 0;
    }
  }
  // The points act as winning numbers out of a range of 500: 7 points with both blitz flags set
  // make 63. The new gain starts from the catch depth, not from x.
  if (pts >= R(w, 500)) {
    x = depth + R(w, 20) + R(w, 80);
    if (R(w, 2) == 1) x = ytg;
    x = std::min(x, static_cast<double>(ytg));
  }
  return x;
}

// Sets the least believable gain for each call. A floor may exceed the distance left, such as 15
// on a LONG call from the 10; ChainsAndGoal later trims it to the ceiling.
double FloorsByCall(YardageWork& y, double x) {
  World& w = y.w;
  const PlayState& p = w.play;
  const LongCode& k = p.OffensivePlayCall;
  const ShortCode& route = p.PassRoute;
  const int ytg = p.YardsToGoal;
  if (IsAny(k, "FAKEPASS", "FAKEPASS-HOLDER")) {
    if (x >= ytg) x = ytg - R(w, 5);
  } else if (k == "SHORT") {
    x = std::max(x, 0.0);
    if (IsAny(route, "SLANT", "CROSS", "HITCH") && x < 3) x = R(w, 2) + 2;
    if (route == "QUICK") {
      const long coin = R(w, 50);
      // The limit of 90 keeps these occasional stuffed plays away from the offence's own goal
      // line.
      if (coin == 1 && ytg < 90) x = 1 - R(w, 2);
    }
    if (route == "FLAT") {
      const long coin = R(w, 30);
      if (coin == 1 && ytg < 90) x = -R(w, 4);
    }
  } else if (k == "LONG") {
    if (x < 15) {
      // The first draw is stored so that the order of the two is fixed; the result scatters around
      // 15 instead of piling up on it.
      const long a = R(w, 3);
      x = 15 + a - R(w, 3);
    }
  } else if (k == "BOMB") {
    if (x < 30) {
      const long a = R(w, 3);
      x = 30 + a - R(w, 3);
    }
  } else if (k == "HAILMARY") {
    if (x < ytg - 3) x = ytg - R(w, 3);
  } else if (k == "SCREEN") {
    if (IsAny(PlayerOf(w, p.OffenseSide, p.BallCarrier).OffPosition.Get(), "WR", "TE-WR", "RB-WR", "TE")) {
      x = std::max(x, -1.0);
    }
    // The loss is drawn after the receiver floor, so it applies to wide receivers and tight ends
    // as well.
    const long coin = R(w, 20);
    if (coin == 1 && ytg < 90) x = -R(w, 4);
  } else if (k == "MEDIUM") {
    x = std::max(x, 4.0);
  } else {
    x = std::max(x, 3.0);
  }
  return x;
}

// Nudges gains that end near the first-down mark or the goal, handles the special calls, and then
// enforces the field limits. Those limits must stay last because the nudges and special calls
// ignore them.
double ChainsAndGoal(YardageWork& y, double x) {
  World& w = y.w;
  PlayState& p = w.play;
  const int side = p.OffenseSide;
  const int ytg = p.YardsToGoal;
  const int toGo = p.YardsToGo;
  const double depth = p.PassAirYardsExact;
  const bool rb = y.SlotPosition == "RB";
  {
    const long coin = R(w, 5);
    if (coin == 1 && x >= 3 && x <= 15 && x < ytg - 5) {
      const double u1 = U(w);
      const double u2 = U(w);
      x += 2 * u1 - 2 * u2;
    }
    const long coin2 = R(w, 3);
    const double u = U(w);
    if (rb && coin2 == 1 && x > 5 + 10 * u) x += 6 * U(w);
  }
  const bool computerOffence = w.sides[side].SideCoachType == "C";
  {
    const long room = R(w, 5) + 5;
    const double u = U(w);
    const long coin = R(w, 2);
    // A type C offence just short of the mark may be carried over it: x of 7 with 10 to go
    // qualifies at once, and the gain becomes 10 plus up to two draws' worth of yards.
    if (computerOffence && room < ytg && x < ytg && x < toGo && toGo <= x + 3 + 3 * u && coin == 1) {
      x = toGo + 2 * U(w);
    }
    const double u2 = U(w);
    const long coin2 = R(w, 2);
    if (computerOffence && p.Down == 4 && x < toGo && toGo <= x + 2 + 3 * u2 && coin2 == 1) x = toGo + 2 * U(w);
  }
  {
    const double u = U(w);
    const long coin = R(w, 2);
    if (x < ytg && ytg <= x + 2 + 3 * u && coin == 1) x = ytg;
    const long k = R(w, 10);
    const double u2 = U(w);
    const long coin2 = R(w, 3);
    if (rb && x > p.PassAirYards && x > k + 5 && x < ytg && ytg <= x + 5 * u2 && coin2 == 1) x = ytg;
    const long near = R(w, 10) + 5;
    if (y.SlotPosition == "TE" && near >= ytg) {
      const long coin3 = R(w, 2);
      const double u3 = U(w);
      if (coin3 == 1 && x >= 5 + 5 * u3) x = ytg;
    }
  }
  {
    // Spreads out the middle of the range: 22 becomes 30, while 12 becomes 8 or the catch depth if
    // that is larger. Gains already at the goal are left alone.
    const long coin = R(w, 3);
    if (coin == 1 && x < ytg) {
      if (p.OffensivePlayCall != "LONG") {
        const double u = U(w);
        x = (17 + 3 * u < x && x < 27) ? x + 8 : x - 4;
        x = std::max(x, depth);
      } else {
        x = x < 25 ? x + 6 : x - 2;
      }
    }
  }
  const LongCode& k = p.OffensivePlayCall;
  if (p.PassRoute == "FADE") x = 99;
  if (k == "SECONDARY") x += p.ScrambleYards;
  if (k == "DEFLECTL") {
    const long a = R(w, 10);
    const long b = R(w, 5);
    x = a + b - R(w, 10);
    if (R(w, 1000) == 1) x = R(w, 100);
  } else if (k == "DEFLECTQB") {
    const long a = R(w, 10);
    x = a - R(w, 10);
    if (R(w, 50) == 1) x = R(w, 100);
  }
  // These two checks stop a catch from losing yards into the offence's own end zone: from 98 yards
  // out a loss of 2 would reach 100, so it becomes no gain.
  if (ytg - x >= 100) x = 0;
  if (ytg > 90 && x < 0) x = 0;
  // The 99 given to a FADE relies on this limit to come down to the goal distance.
  x = std::min(x, y.B);
  // A zero chance must not score through the nudges above, so the gain is put back in front of the
  // goal.
  if (y.Chance == 0 && x >= ytg) x = ytg - R(w, 3);
  const long k20 = R(w, 20);
  // Keeps long gains from stopping at the one-yard line too often: 59.2 with 60 to go rounds to 59
  // and is drawn again.
  if (x > k20 + 20 && ytg - Int(x + 0.5) == 1) x = ytg - R(w, 5);
  return x;
}

// Rounds the gain, decides the touchdown flag and writes the play's results. The flag is set early
// but checked again after the blocker rule, which can still shorten the play.
long FinishGain(YardageWork& y, double x) {
  World& w = y.w;
  PlayState& p = w.play;
  const int side = p.OffenseSide;
  const int ytg = p.YardsToGoal;
  const LongCode& k = p.OffensivePlayCall;
  const double depth = p.PassAirYardsExact;
  // Adding a draw before Int rounds in proportion to the fraction: 7.3 becomes 8 when the draw is
  // at least 0.7 and 7 otherwise, so the average is kept.
  long yards = static_cast<long>(Int(x + U(w)));
  p.TouchdownFlag = "N";
  if (yards >= ytg) {
    yards = ytg;
    if (p.NoTouchdownFlag == 0) {
      p.TouchdownFlag = "Y";
      const long kk = R(w, 3);
      const long far = R(w, 50) + 20;
      const long coin = R(w, 10);
      if (depth + kk > yards && yards < far && coin == 1) p.TouchdownFlag = "N";
      // Restores the flag for short scores and for a FADE, so the rare removal above does not
      // affect them.
      if ((k != "SCREEN" && p.PassRoute != "FLAT" && yards < 7) || p.PassRoute == "FADE") p.TouchdownFlag = "Y";
    }
  }
  {
    const long coin = R(w, 200);
    if (k == "LONG" && coin == 1 && ytg > 59) {
      // This changes the stored play, not its yards, since the yardage rules have already run. k
      // refers to the same field and reads MEDIUM from here on.
      p.OffensivePlayCall = "MEDIUM";
      p.PassRoute = "LADDER";
      const int slot = static_cast<int>(R(w, 4));
      int ladder = OffensePlayerAt(w, side, p.OffensiveFormation, slot);
      if (ladder == p.BallCarrier) ladder = OffensePlayerAt(w, side, p.OffensiveFormation, 5);
      p.LadderReceiver = ladder;
    }
  }
  {
    bool blocker = false;
    for (int i = 1; i <= 5; ++i) {
      if (p.ExtraBlockerFlags[i] == 1 && p.PassBlockCandidates[i] == p.BallCarrier) blocker = true;
    }
    const long coin = R(w, 2);
    // A target who was also kept in to block may be held to a short gain, which is why the flag is
    // cleared again below.
    if (p.BallCarrierSlot < 6 && blocker && coin == 1) {
      const long a = R(w, 5);
      yards = a - R(w, 3);
    }
  }
  if (yards < ytg) p.TouchdownFlag = "N";
  if (ytg - yards >= 100) yards = 0;
  if (p.PassResultCode != "C") {
    p.YardsGained = 0;
    p.TouchdownFlag = "N";
  }
  if (yards < -3) yards = -3;
  p.PlayYards = yards;
  if (p.TouchdownFlag == "Y") {
    // The first two tallies overlap: a 7-yard touchdown counts in both, a 15-yard one in the
    // second alone.
    if (yards < 10) p.TouchdownPassTally[1] += 1;
    if (yards < 20) p.TouchdownPassTally[2] += 1;
    if (yards >= 20) p.TouchdownPassTally[3] += 1;
  }
  return yards;
}

}  // namespace

// Runs the real-play chain in a fixed order. AdjustForGame comes first because the non-touchdown
// mean is computed from the G and Chance it changes.
int DrawPassGain(YardageWork& y) {
  World& w = y.w;
  AdjustForGame(y);
  double overall = 0;
  const double n = NonTouchdownMean(y, overall);
  // The chance is cut for a receiver who already has a big game when the gain not yet drawn
  // (none at this point) passes the target depth.
  const long big = 150 + R(w, 100);
  if (LineOf(w, w.play.OffenseSide, w.play.BallCarrier, 3).ReceivingYards > big && 0 > w.play.PassAirYardsExact) {
    y.Chance *= 0.3;
  }
  double x;
  // Chance is in per cent, so 12.5 wins on 125 of 1000 numbers. Int drops anything below a tenth
  // of a per cent: 0.15 counts as 1.
  if (R(w, 1000) <= Int(10 * y.Chance)) {
    x = w.play.YardsToGoal;
  } else {
    x = DrawOrdinaryGain(y, n);
  }
  x = LateRules(y, x, overall);
  x = FloorsByCall(y, x);
  x = ChainsAndGoal(y, x);
  return static_cast<int>(FinishGain(y, x));
}

}  // namespace tf::pass
