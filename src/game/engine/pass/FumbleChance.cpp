// Whether the ball carrier of the play fumbles: a weight from his real-life fumbles against
// his touches, moved by weather, era, level, home field, the defence, the play and its
// options, and one roll out of 3000.

#include <algorithm>

#include "game/engine/pass/PassFormulas.h"
#include "game/engine/pass/PassInternals.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using pass::IsAny;
using pass::R;

// Working state handed through the scaling steps. The chance is p divided by d, and each step
// changes p in place. Several steps add a constant as well as multiply, so their order affects the
// result.
struct Carrier {
  explicit Carrier(World& world) : w(world) {}
  World& w;
  double p = 0;  // fumble weight
  double d = 0;  // touches denominator
  // As used here, 1 is a run, 2 a pass play including sacks, 3 a punt return and 5 a kickoff
  // return.
  int Category = 0;
  bool RunOrPass = false;
  bool Sack = false;
};

// Brings the raw fumble count onto the scale of the denominator and applies the factors that do
// not depend on the play called.
void ScaleByConditions(Carrier& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  // CheckForFumble builds the denominator as ten times the touches, so the fumbles are multiplied
  // by ten too. 5 fumbles on 200 touches start as 50 against 2001, about 2.5 percent.
  c.p *= 10;
  // A weather factor of 0 changes nothing; 2 leaves five sevenths of the weight.
  c.p = c.p * (7 - w.game.WeatherFactor) / 7;
  if (rules.ChallengesPerGame != 0) c.p *= 1.1;
  c.p *= 0.7;
  if (p.OffenseTempo != 0 || p.NoHuddle == "Y") c.p *= 1.1;
  const Side& off = w.sides[p.OffenseSide];
  const Side& def = w.sides[p.DefenseSide];
  if (c.RunOrPass) {
    const pass::LevelGap gap = pass::ProLevelGap(w);
    if (gap.OffenceLower) c.p /= 1.1;
    if (gap.DefenceLower) c.p *= 1.1;
  }
  if (rules.LeagueType.Get() == "C") {
    // Positive when the offense has the higher schedule strength. The steps mirror each other: 5
    // or more halves the weight, while -5 or less raises it by half.
    const int e = off.SideTeamHeader.ScheduleStrength - def.SideTeamHeader.ScheduleStrength;
    if (e >= 5) {
      c.p *= 0.5;
    } else if (e >= 3) {
      c.p *= 0.7;
    } else if (e >= 1) {
      c.p *= 0.9;
    } else if (e <= -5) {
      c.p *= 1.5;
    } else if (e <= -3) {
      c.p *= 1.3;
    } else if (e <= -1) {
      c.p *= 1.1;
    }
  }
  if (off.SideTeamHeader.SeasonYear <= 1959) c.p *= 1.15;
}

// Applies to a run by the man in lineup slot 6 and to any sack; other plays leave at once. The
// factor follows how much of his record is rushing rather than being sacked.
void ScaleQuarterbackFumbles(Carrier& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  const int slotSix = pass::OffensePlayerAt(w, p.OffenseSide, p.OffensiveFormation, 6);
  const bool run = c.Category == 1 && p.BallCarrier == slotSix;
  if (!run && !c.Sack) return;
  const StatLine& qb = pass::LineOf(w, p.OffenseSide, slotSix, 1);
  // The added 1 keeps the divisor above zero for a man with no rushes or sacks. 30 rushes and 29
  // sacks give 30/60 = 0.5, which leaves the weight alone in the steps below.
  const double s = qb.RushAttempts / (qb.RushAttempts + qb.TimesSacked + 1.0);
  w.scratch.CalcValue = s;
  if (s >= 0.9) {
    c.p *= 2.1;
  } else if (s > 0.75) {
    c.p *= 1.7;
  } else if (s > 0.55) {
    c.p *= 1.2;
  } else if (s >= 0.45) {
    c.p *= 1;
  } else if (s >= 0.35) {
    c.p *= 0.9;
  } else if (s >= 0.1) {
    c.p *= 0.8;
  } else {
    c.p *= 0.6;
  }
  // Runs are halved and sacks raised by half, so at a share of 0.5 the total factor is 0.55 for a
  // run and 1.65 for a sack.
  c.p *= run ? 0.5 : 1.5;
  c.p *= 1.1;
}

void ScaleBySituation(Carrier& c, double touches) {
  World& w = c.w;
  const PlayState& p = w.play;
  // A man with few touches and no fumbles has proved little, so he gets a small weight instead of
  // zero. It is already on the tenfold scale, so 1 stands for a tenth of a fumble.
  if (c.p == 0 && touches < 15) c.p = 1;
  if (w.game.GameSituation == "PUNTRETURN-2" && c.Category == 3) {
    const int level = w.kick.CoverageQuality;
    if (level == -3) c.p *= 1.6;
    if (level == -2) c.p *= 1.4;
    if (level == -1) c.p *= 1.2;
  }
  if (w.league.LeagueRules.HomeFieldAdvantage != 0) {
    const Side& off = w.sides[p.OffenseSide];
    const bool late =
        w.game.PlayoffGame == "Y" || (w.game.GameKind == "L" && off.SideSeasonGames < off.TeamGamesPlayed + 1);
    // Side 1 fumbles more and side 2 less. In a late or playoff game the two factors combine to
    // 1.32 for side 1 and 0.72 for side 2.
    if (p.OffenseSide == 1) {
      c.p *= 1.1;
      if (late) c.p *= 1.2;
    } else if (p.OffenseSide == 2) {
      c.p *= 0.9;
      if (late) c.p *= 0.8;
    }
  }
  // The added half counts most for sure-handed carriers: a weight of 1 becomes 1.75, while 40
  // becomes 50.5.
  if (p.DefensiveStyle == "AGGRESSIVE") c.p = c.p * 1.25 + 0.5;
  if (p.DefensiveStyle == "CONSERVATIVE") c.p *= 0.5;
  if (c.RunOrPass && pass::PlaysOutOf(w, p.OffenseSide, p.BallCarrier) > 0) c.p = c.p * 1.2 + 1;
}

// How far a returner is past his real-life share of returns, by the league's usage levels.
void ScaleReturnUsage(Carrier& c, long real, long thrown, double seasonLength) {
  World& w = c.w;
  // The 1 keeps the pace above zero for a man without real returns. With 19 real returns and a
  // factor of 1, the measure is 20 returns.
  const double scale = (real + 1) * seasonLength;
  // A season length of 0 (not set for the side) gives no pace to measure.
  if (scale <= 0) return;
  // Share of that pace already used. The levels are percentages, tripled: a level of 10 sets the
  // limit at 1.3, which 27 returns against 20 would pass. The first limit passed decides.
  const double f = thrown / scale;
  const auto& levels = w.league.LeagueRules.SeasonUsageLevels;
  if (f > (levels[3] * 3 + 100) / 100.0) {
    c.p = (c.p + 2) * 1.2;
  } else if (f > (levels[2] * 3 + 100) / 100.0) {
    c.p = (c.p + 3) * 1.4;
  } else if (f > (levels[1] * 3 + 100) / 100.0) {
    c.p = (c.p + 4) * 1.6;
  }
}

void ScaleUsage(Carrier& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  const bool returns = w.league.LeagueRules.KickPuntReturnUsage != 0;
  if (c.Category == 3 && returns) {
    const int side = p.DefenseSide;
    const long real = pass::LineOf(w, side, p.BallCarrier, 1).PuntReturns;
    const long done = pass::LineOf(w, side, p.BallCarrier, 2).PuntReturns + pass::LineOf(w, side, p.BallCarrier, 3).PuntReturns;
    ScaleReturnUsage(c, real, done, w.sides[side].SeasonLengthFactor);
  } else if (c.Category == 5 && returns) {
    const int side = p.OffenseSide;
    const long real = pass::LineOf(w, side, p.BallCarrier, 1).KickReturns;
    const long done = pass::LineOf(w, side, p.BallCarrier, 2).KickReturns + pass::LineOf(w, side, p.BallCarrier, 3).KickReturns;
    ScaleReturnUsage(c, real, done, w.sides[side].SeasonLengthFactor);
  } else if (c.RunOrPass && !c.Sack) {
    // The added term is the carrier's level for the kind of play, as the multiplier is.
    const int level = c.Category == 1 ? pass::RushingPenalty(w, p.OffenseSide, p.BallCarrier)
                                      : pass::ReceivingPenalty(w, p.OffenseSide, p.BallCarrier);
    // The level both adds and multiplies: at level 2 a weight of 10 becomes 12 x 1.2 = 14.4 on a
    // run and 12 x 1.4 = 16.8 on a pass.
    if (level > 0) c.p = (level + c.p) * (level * (c.Category == 1 ? 0.1 : 0.2) + 1);
  }
}

// Measures the eleven defenders in the current formation by their forced fumbles, or by recoveries
// when the forced total is outside its accepted range.
void ScaleByDefence(Carrier& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  const int def = p.DefenseSide;
  double forced = 0, recovered = 0;
  for (int slot = 1; slot <= 11; ++slot) {
    const StatLine& real = pass::LineOf(w, def, pass::DefensePlayerAt(w, def, p.DefensiveFormation, slot), 1);
    // A figure above the limit is left out of the sum, not cut down to it.
    if (real.ForcedFumbles <= 25) forced += real.ForcedFumbles;
    if (real.FumblesRecovered <= 20) recovered += real.FumblesRecovered;
  }
  // Eleven is the neutral total: 22 forced fumbles would double the weight, but the clamp stops at
  // 1.5. If neither total qualifies, the defense has no effect.
  if (forced >= 7 && forced <= 35) {
    c.p *= std::clamp(forced / 11, 0.5, 1.5);
  } else if (recovered >= 5) {
    c.p *= std::clamp(recovered / 11, 0.8, 1.2);
  }
  const TeamRecord& team = w.sides[def].SideTeamHeader;
  // Year and city are joined without a space, and both must match exactly.
  const std::string key = std::to_string(team.SeasonYear.Get()) + team.City.Get();
  if (IsAny(key, "1963Chicago", "1985Chicago", "1962GreenBay")) c.p *= 1.5;
}

void ScaleByPlay(Carrier& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const int carrier = p.BallCarrier;
  if (c.Category == 2) {
    if (!c.Sack) {
      const ShortCode& route = p.PassRoute;
      if (route == "SLANT") {
        c.p *= 1.3;
      } else if (IsAny(route, "CROSS", "IN")) {
        c.p *= 1.15;
      } else if (route == "HITCH") {
        c.p *= 0.75;
      } else {
        c.p *= 0.9;
      }
    }
    for (int e = 1; e <= 5; ++e) {
      // Zero marks an empty entry, and the first test keeps it from matching a carrier of 0.
      if (p.DoubleCoveredReceivers[e] != 0 && p.DoubleCoveredReceivers[e] == carrier) c.p *= 1.3;
    }
    if (p.KeyedRunner > 0) c.p *= 0.8;
    // A screen to the keyed man has already been cut by 0.8 above, so together the factors come to
    // 1.04.
    if (call == "SCREEN" && p.KeyedRunner == carrier) c.p *= 1.3;
  } else if (c.Category == 1) {
    if (p.KeyedRunner == 0) {
      c.p *= 0.97;
    } else if (p.KeyedRunner != carrier) {
      c.p *= 0.75;
    } else {
      // Keying on the actual carrier raises the weight here and again by his KeyedCorrectly value,
      // with lower values costing more. At -4 a weight of 10 goes to 12 and then to 45. A carrier
      // outside the roster slots reads as 0 and takes the last branch.
      c.p = c.p * 1.1 + 1;
      const double k = pass::IsRosterSlot(carrier) ? w.sides[p.OffenseSide].KeyedCorrectly[carrier] : 0;
      if (k <= -4) {
        c.p = c.p * 3.5 + 3;
      } else if (k <= -3) {
        c.p = c.p * 3 + 2;
      } else if (k <= -2) {
        c.p = c.p * 2.5 + 1;
      } else if (k == -1) {
        c.p *= 2;
      } else {
        c.p *= 1.5;
      }
    }
    // No gain counts as lost here, unlike the sweep test, which needs an actual loss.
    const bool lost = p.YardsGained < 1;
    if (call == "SWEEP" && p.YardsGained < 0) c.p *= 1.05;
    if (IsAny(call, "REVERSE", "ENDAROUND", "DOUBLEREV")) {
      c.p = c.p * 1.5 + 3;
      if (lost) c.p *= 1.5;
    } else if (IsAny(call, "PITCH", "BOOTLEG", "QUICK")) {
      c.p = c.p * 1.3 + 2;
      if (lost) c.p *= 1.3;
    } else if (call == "DELAYDRAW") {
      c.p = c.p * 1.3 + 1;
      if (lost) c.p *= 1.3;
    }
    if (p.BlitzerCount == 1) c.p *= 1.2;
    if (p.BlitzerCount == 2) c.p *= 1.4;
    if (p.BlitzerCount > 2) c.p = c.p * 1.6 + 1;
    if (call == "DIVE") c.p *= 0.9;
    if (IsAny(call, "DIVE", "TRAP")) {
      if (p.LinePlay == "INSIDE") {
        c.p *= 1.2;
      } else if (p.LinePlay != "NORMAL") {
        c.p *= 0.7;
      }
    }
    if (IsAny(call, "SWEEP", "PITCH")) {
      // A line shifted to one side halves the weight for runs to that side and raises it by half
      // for runs away from it. Any other direction is left alone.
      if (p.LinePlay == "LEFT") c.p *= p.PlayDirection == "L" ? 0.5 : (p.PlayDirection == "R" ? 1.5 : 1);
      if (p.LinePlay == "RIGHT") c.p *= p.PlayDirection == "L" ? 1.5 : (p.PlayDirection == "R" ? 0.5 : 1);
    }
  }
  if (c.RunOrPass) {
    if (p.CoverageType == "MAN") c.p *= 1.05;
    if (p.CoverageType == "ZONE") c.p *= 0.85;
  }
  if (w.kick.UnexpectedReturner == 1) c.p = c.p * 1.5 + 1;
  if (w.kick.ReturnSafe == 1 && (c.Category == 3 || c.Category == 5)) c.p *= 0.3;
  if (c.RunOrPass && w.league.LeagueRules.SeasonUsageRules == 1) c.p *= 0.97;
  if (call == "SPIKE") c.p = 0;
}

// Works out the percentage stored for the coming play number without changing the carrier's
// weight, so Roll is not affected by the floors and limits here.
void ShowChance(Carrier& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  double v = c.p / c.d;
  if (p.PlaySafe != 1 && w.kick.ReturnSafe != 1) {
    // Back to about the number of touches. The floors tighten as touches fall, and the last that
    // applies wins: 8 touches show at least 6 percent. Playing safe switches the floors off.
    const double t = c.d / 10;
    if (t < 50) v = std::max(v, 0.01);
    if (t < 30) v = std::max(v, 0.03);
    if (t < 10) v = std::max(v, 0.06);
    if (t < 5) v = std::max(v, 0.09);
  }
  v = std::clamp(v, 0.001, 0.15);
  if (c.RunOrPass && w.league.LeagueRules.SeasonUsageRules == 1) v *= 0.97;
  if (p.OffensivePlayCall == "SPIKE") v = 0;
  if (!IsAny(p.OffensivePlayCall, "SCRAMBLE", "FUMBLEPUNT", "FUMBLEPUNT-RUN")) {
    w.game.PlayFumblePct[w.game.PlayCount + 1] = 100 * v;
  }
}

// Makes the roll and then applies the play's exceptions in order, each able to overrule the ones
// before. A play that already scored, or a pass coded "X" or "I", returns before any draw.
std::string Roll(Carrier& c) {
  World& w = c.w;
  PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const int ytg = p.YardsToGoal;
  const long gained = p.YardsGained;
  bool scored = p.TouchdownFlag == "Y";
  if (c.RunOrPass) scored = scored || gained >= ytg;
  if (c.Category == 2) scored = scored || IsAny(p.PassResultCode, "X", "I");
  if (scored) return "N";
  const Side& off = w.sides[p.OffenseSide];
  if (c.p > 0) {
    if (w.sides[p.DefenseSide].SideCoachType == "C") c.p *= 1.1;
    if (off.SideCoachType == "C") c.p *= 0.9;
  }
  if (w.game.GameInProgress == "Y") {
    // The halvings add up, so a man rarely keeps fumbling in one game: one earlier fumble leaves
    // 1/2 of the weight, two 1/4, three 1/8, and four or more 1/16.
    const int fumbled = pass::LineOf(w, p.OffenseSide, p.BallCarrier, 3).Fumbles;
    if (fumbled > 3) c.p *= 0.5;
    if (fumbled > 2) c.p *= 0.5;
    if (fumbled > 1) c.p *= 0.5;
    if (fumbled >= 1) c.p *= 0.5;
  }
  // The same idea for the whole team, with a limit that grows by quarter. The second test takes
  // its own draw and can halve the weight again.
  if (off.FumblesToday >= p.Quarter + R(w, 2)) c.p *= 0.5;
  if (off.FumblesToday >= 2 * p.Quarter + R(w, 2)) c.p *= 0.5;
  if (w.league.LeagueRules.ChallengesPerGame != 0) c.p *= 1.07;
  // Recorded before the weight is raised to at least 1, so the roll may use a slightly higher
  // chance than the one stored.
  p.FumbleChancePct = c.p / c.d * 100;
  c.p = std::max(c.p, 1.0);
  std::string answer = "N";
  // A weight of 50 against 2001 gives 75, so 75 of the 3000 outcomes are a fumble.
  if (CInt(3000 * c.p / c.d) >= R(w, 3000)) {
    answer = "Y";
    p.LineupChanged = "Y";
  }
  if (IsAny(call, "QBKNEEL", "TAKESAFETY")) {
    answer = "N";
  } else {
    if (call == "BADSNAP") answer = "Y";
    // The fumbled punt's coin stands in the same test as the call, so every other call draws
    // it too.
    const long coin = R(w, 3);
    if (call == "FUMBLEPUNT" && coin == 1) answer = "Y";
  }
  {
    // Both numbers are drawn before the play is tested, so other calls use them up as well.
    const long reach = R(w, 7) + 10;
    const long coin = R(w, 5);
    if (call == "MEDIUM" && p.PassRoute == "LADDER" && gained < reach && coin == 1) answer = "Y";
  }
  // Cancels even the fumbles forced above when the play reached the goal line, scored, was blocked
  // or went back past the offense's own goal line.
  if (gained >= ytg || (c.RunOrPass && ytg - gained > 99) || p.TouchdownFlag == "Y" || p.SafetyFlag == "Y" ||
      w.kick.KickResult == "BK" || IsAny(p.PassResultCode, "X", "I")) {
    answer = "N";
  }
  {
    const long coin = R(w, 3);
    if (answer == "Y" && call == "PITCH" && gained < 0 && coin == 1) p.PitchCaughtFlag = "Y";
  }
  {
    const long coin = R(w, 10);
    if (w.kick.UnexpectedReturner == 1 && coin == 1) answer = "Y";
  }
  // In overtime under these rules, no fumble is given when the play ends within 20 yards of either
  // goal line.
  if (p.Quarter > 4 && w.league.LeagueRules.PlayoffOvertimeRule > 1) {
    const long spot = ytg - gained;
    if (spot < 20 || spot > 80) answer = "N";
  }
  return answer;
}

}  // namespace

// Runs the scaling steps in a fixed order, rolls, and applies the last overrides. carrierFumbles
// is both input and output: it comes back as the final weight, not a fumble count, so a caller
// needing the count must keep its own copy. The other figures are just read.
std::string CheckForFumble(World& w, double& carrierFumbles, double& carrierRushes, double& carrierReceptions,
                           double& carrierPuntReturns, double& carrierKickReturns, double& carrierSacks) {
  PlayState& p = w.play;
  Carrier c(w);
  c.Category = p.PlayCategory;
  c.RunOrPass = c.Category == 1 || c.Category == 2;
  c.Sack = c.Category == 2 && p.PassResultCode == "K";
  c.p = c.Category < 3 && w.league.LeagueRules.AlternateReality == 1
            ? pass::AltOf(w, p.OffenseSide, p.BallCarrier).AltFumbles
            : carrierFumbles;
  std::string answer = "N";
  if (!IsAny(p.PassResultCode, "X", "I")) {
    ScaleByConditions(c);
    ScaleQuarterbackFumbles(c);
    const double touches = carrierRushes + carrierReceptions + carrierPuntReturns + carrierKickReturns + carrierSacks;
    ScaleBySituation(c, touches);
    // The 1 keeps the divisor above zero for a man without touches.
    c.d = 10 * touches + 1;
    if (p.OffensivePlayCall == "QBKNEEL") {
      c.p = 1;
      c.d = 30000;
    }
    if (p.OffensivePlayCall == "QBSNEAK") {
      c.p *= 0.3;
      if (c.p / (c.d + 1) > 0.02) c.p = 0.02;
    }
    if (c.Category == 1 && p.BallCarrierSlot == 6) c.p *= 0.5;
    // Gives every carrier some risk. A man with no fumbles on 200 touches gets 1 against 2101,
    // about 0.05 percent before the later factors.
    if (c.p < 1) {
      c.p = 1;
      c.d += 100;
    }
    ScaleUsage(c);
    c.p *= p.PlaySafe == 1 ? 0.33 : 1.15;
    // Holds the chance at one half at this point; the defense and play factors that follow can
    // still move it.
    c.p = std::min(c.p, 0.5 * c.d);
    c.d = std::max(c.d, 10.0);
    ScaleByDefence(c);
    ScaleByPlay(c);
    ShowChance(c);
    answer = Roll(c);
  }
  const LongCode& call = p.OffensivePlayCall;
  const long today = w.sides[p.OffenseSide].FumblesToday;
  // Each pass may take a fumble away from a team that has had many. In the first quarter with 3
  // fumbles, the first two passes apply, so a fumble survives one time in four.
  for (int extra = 1; extra <= 3; ++extra) {
    const long coin = R(w, 2);
    if (today >= p.Quarter + extra && coin == 1) answer = "N";
  }
  // These overrides stand after the coins so that the coins cannot undo them. Later lines win:
  // overtime returns and a ball dropped and recovered end as "N" even for a forced fumble.
  if (IsAny(call, "WRONGWAY", "QBKNEEL", "TAKESAFETY")) answer = "N";
  // A fumbled punt snap, run or kicked, is a loose ball like the punt itself.
  if (IsAny(call, "BADSNAP", "FUMBLEPUNT", "FUMBLEPUNT-RUN")) answer = "Y";
  if (p.Quarter > 4 && c.Category > 2) answer = "N";
  if (w.narration.DroppedAndRecoveredFlag == 1) answer = "N";
  carrierFumbles = c.p;
  return answer;
}

}  // namespace tf
