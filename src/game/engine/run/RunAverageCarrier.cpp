// The run formula's first stage: the carrier's reference average turned into a first expected
// average by his usage and record, his era against the defence's, the league's rules, fatigue,
// the offence's options and personnel and the line match-up.

#include <algorithm>
#include <cmath>

#include "game/finders/Finders.h"
#include "game/finders/FinderSteps.h"
#include "game/finders/PlayPeople.h"
#include "game/engine/run/RunFormula.h"
#include "game/engine/run/RunFormulas.h"
#include "game/loading/PlayerLoadHelpers.h"
#include "game/rosters/Lineups.h"

namespace tf {

namespace {

// HashMarks and OptionsAndFormations test their own, slightly different lists, so a call added
// here needs its reverse, sweep and overuse figures there too.
bool IsTrickRun(const LongCode& call) {
  return IsOneOf(call, "REVERSE", "ENDAROUND", "DOUBLEREV", "STATUE", "JETSWEEP");
}

int TeamSeason(const Side& side) { return side.SideTeamHeader.SeasonYear; }

// The defence's man-coverage preference for an offensive player (6 is "vs Worst S").
int CoverageGradeOf(const World& w, int player) {
  // An index outside the roster gives 0, which the test for 6 in RunAverageFromCarrier ignores.
  return IsRosterIndex(player) ? w.play.CoverageGrades[w.play.OffenseSide][player] : 0;
}

// A trick run by a player who seldom carries, called more often than his real season had him
// carry: 0..3.
void GradeTrickPlayOveruse(World& w, const RunWork& r) {
  PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const StatLine& real = LineOf(off, 1, r.carrier);
  const StatLine& replay = LineOf(off, 2, r.carrier);
  const StatLine& today = LineOf(off, 3, r.carrier);
  // Cleared before the early returns, so a grade from a previous play cannot reach
  // OptionsAndFormations.
  p.TrickPlayOveruse = 0;
  // The 0.01 keeps a player without games from dividing by zero; the 1.0 added to the replay games
  // below counts today's game.
  const double r1 = real.RushAttempts / (real.Games + 0.01);
  if (!(r1 < 3 && IsTrickRun(r.call))) return;
  double r2 = (replay.RushAttempts + today.RushAttempts) / (replay.Games + 1.0);
  if (GameOn(w) && w.game.GameKind == "E") r2 = today.RushAttempts / 1.0;
  w.scratch.RealReplayRates[1] = r1;
  w.scratch.RealReplayRates[2] = r2;
  if (!(r1 < r2 && real.RushAttempts > 0)) return;
  // The allowance grows with the replay rate. With 10 real carries in 16 games and 10 replay and
  // current carries over 9 + 1 games, r1 is about 0.62, r2 is 1.0 and the allowance 0.15, so q is
  // about 1.45 and the grade 1.
  double allowance = 0;
  if (r2 > 1) allowance = 0.2;
  else if (r2 > 0.75) allowance = 0.15;
  else if (r2 > 0.5) allowance = 0.1;
  else if (r2 > 0.25) allowance = 0.05;
  const double q = r2 / r1 - allowance;
  if (q >= 2) p.TrickPlayOveruse = 3;
  else if (q >= 1.5) p.TrickPlayOveruse = 2;
  else if (q >= 1) p.TrickPlayOveruse = 1;
}

// Moves the average by the side of the field the run goes to. It reads PlayDirection, so the
// caller must first have set the direction that goes with a generic call.
void HashMarks(const World& w, RunWork& r) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  if (rules.HashmarkRules == 0) return;
  const int season = rules.SeasonYear;
  double h = 1.5;
  if (season > 1971) h = 0.5;
  else if (season >= 1945) h = 0.8;
  else if (season >= 1935) h = 1;
  else if (season >= 1932) h = 1.2;
  // A trailing plus on the spot adds 0.5 to the weight, whatever the season.
  const std::string_view spot = w.play.BallHashSpot.Text();
  if (!spot.empty() && spot.back() == '+') h += 0.5;
  const std::string key = std::string(spot) + "-" + w.play.PlayDirection.Str();
  const bool shortSide = IsOneOf(key, {"L-L", "R-R", "L+-L", "R+-R"});
  const bool wideSide = IsOneOf(key, {"L-R", "R-L", "L+-R", "R+-L"});
  // A spot or direction that forms none of the eight keys, such as an empty direction, leaves the
  // average alone.
  if (!shortSide && !wideSide) return;
  const LongCode& c = r.call;
  double shortShift = -0.1;
  double wideShift = 0.03;
  if (c == "PITCH") {
    shortShift = -0.5;
    wideShift = 0.17;
  } else if (IsOneOf(c, "SWEEP", "JETSWEEP", "STRETCH", "BOOTLEG")) {
    shortShift = -0.3;
    wideShift = 0.1;
  } else if (IsOneOf(c, "REVERSE", "ENDAROUND", "DOUBLEREV")) {
    shortShift = 0.17;
    wideShift = -0.5;
  } else if (c == "TRAP" || c == "OFFTACKLE") {
    shortShift = -0.2;
    wideShift = 0.07;
  }
  // A PITCH to the short side from spot L in a 1980 league loses 0.5 * 0.5 = 0.25, and from L+ 0.5
  // * 1.0 = 0.5. Reverses have the signs turned round, gaining on the short side and losing on the
  // wide one.
  r.avg += (shortSide ? shortShift : wideShift) * h;
}

void RecordAndUsage(World& w, RunWork& r) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const Side& def = w.sides[p.DefenseSide];
  const StatLine& real = LineOf(off, 1, r.carrier);
  const StatLine& replay = LineOf(off, 2, r.carrier);
  const PlayerRatingsRecord& ratings = RatingsOf(off, r.carrier);
  const bool sameSeason = TeamSeason(off) == TeamSeason(def);
  r.avg += 0.2;
  // The caller caps apg at 20, so this adds 0.25 at most.
  if (r.apg >= 15) r.avg += 0.05 * (r.apg - 15);
  if (ratings.Breakaway > 6) r.avg -= 0.15 * (ratings.Breakaway - 6);
  if (ratings.ShortYardage > 7) r.avg -= 0.15 * (ratings.ShortYardage - 7);
  // Drawn outside the condition, so the draw is made on each call; moving it inside would make the
  // number of draws depend on the carrier and the game. The same holds for gamesBar below.
  const long replayBar = Draw(w, 100);
  if (RealCall(w) && sameSeason && loading::TeamKind(off) != "D" && replay.RushAttempts >= replayBar + 50) {
    const double r1 = real.RushYards / (real.RushAttempts + 0.1);
    const double r2 = replay.RushYards / (replay.RushAttempts + 0.1);
    w.scratch.RealReplayRates[1] = r1;
    w.scratch.RealReplayRates[2] = r2;
    // Pulls the replay back towards the real season. A carrier at 4.8 in the replay against 4.0 in
    // reality loses 0.5 when the draw falls below 0.8. The second draw is made only when the first
    // test fails.
    const double d = r2 - r1;
    if (d > Uniform(w)) r.avg -= 0.5;
    else if (d < -Uniform(w)) r.avg += 0.5;
  }
  // Season codes count from 1850, so codes above 149 are seasons after 1999.
  if (real.SeasonYearCode > 149) r.avg += 0.2;
  const long gamesBar = Draw(w, 3);
  if (real.SeasonYearCode + 1850 == 1950) r.avg += 0.8;
  // Neutral at a run share of 41. With the caller's clamp of 25 to 65 this runs from -0.64 to
  // +0.96.
  r.avg += std::min(1.0, (w.coach.EraRunPercent - 41) * 0.04);
  const TeamRecord& team = off.SideTeamHeader;
  const double gp = team.Wins + team.Losses + team.Ties;
  // Leans against the team's record: a winning share of 0.75 costs 0.1 and a winless team gains
  // 0.2.
  if (RealCall(w) && gp >= gamesBar + 3) r.avg += 0.4 * (0.5 - (team.Wins + 0.5 * team.Ties) / gp);
  if (RealCall(w)) {
    r.avg += w.game.RushAvgCorrection;
    if (Draw(w, 200) < real.RushAttempts) {
      const std::string style = PlayerOf(off, r.carrier).RushingStyle.Get();
      if (style == "I") r.avg += w.game.InsideRunAvgCorrection;
      else if (style == "O") r.avg += w.game.OutsideRunAvgCorrection;
    }
  }
}

// The offence's run share, yards per completion and receiving quality from its players' real
// seasons, once per side.
void SideFigures(World& w) {
  const int side = w.play.OffenseSide;
  // A nonzero yards per completion marks the side as done. The stored value is at least 8, since
  // smaller results become 11, so a computed side cannot look like a fresh one. Changed rosters or
  // statistics show up only after this field is set back to 0.
  if (w.game.TeamYardsPerCompletion[side] != 0) return;
  const Side& off = w.sides[side];
  double cp = 0, py = 0, ra = 0, pa = 0, rc = 0, weighted = 0;
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    if (off.Players[i].PlayerTeam != off.SideTeamNumber) continue;
    const StatLine& l = off.StatLines[1][i];
    cp += l.Completions;
    py += l.PassingYards;
    ra += l.RushAttempts;
    // Sacks count as called passes, so they lower the run share.
    pa += l.PassAttempts + l.TimesSacked;
    rc += l.Receptions;
    weighted += static_cast<double>(l.Receptions) * off.PlayerExtras[i].Receiving;
  }
  double ypc = py / (cp + 1);
  if (ypc < 8) ypc = 11;
  w.game.TeamYardsPerCompletion[side] = ypc;
  // 400 rushes against 500 passes and sacks give 400 / 901, stored as 44. The added 1 here and in
  // the neighbouring divisions covers a side without any statistics.
  w.game.TeamRunPercent[side] = std::clamp(static_cast<int>(CLng(ra / (ra + pa + 1) * 100)), 25, 75);
  w.game.TeamReceiverRating[side] = std::clamp(weighted / (rc + 1), 3.5, 7.5);
}

// The slot position of the last of slots 1..6 holding the carrier ("" when none does).
ShortCode CarrierSlotPosition(const World& w, int carrier) {
  // The test for carrier 0 keeps an unset carrier from matching a slot that also yields 0.
  const PlayState& p = w.play;
  ShortCode pos;
  for (int s = 1; s <= 6; ++s)
    if (carrier != 0 && OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, s) == carrier)
      pos = OffenseSlotPos(w, p.OffenseFormationIndex, s);
  return pos;
}

void Personnel(World& w, RunWork& r) {
  const PlayState& p = w.play;
  const int index = p.OffenseFormationIndex;
  // Starts from the formation's count and takes off each tight end who is split wide. A wide flag
  // counts only when its player really stands in a TE slot, so a leftover flag for someone else
  // changes nothing.
  r.inlineTightEnds = TightEnds(w, index);
  for (int s = 1; s <= 5; ++s) {
    if (OffenseSlotPos(w, index, s) != "TE") continue;
    const int player = OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, s);
    for (int k = 1; k <= 3; ++k)
      if (p.TeWideFlags[k] == 1 && p.TeWidePlayers[k] == player) --r.inlineTightEnds;
  }
  // Here the flag number is also the slot number: flag k concerns only the back in slot k, whereas
  // a tight end may match any of the three flags.
  r.backsInBackfield = RunningBacks(w, index);
  for (int k = 1; k <= 3; ++k)
    if (OffenseSlotPos(w, index, k) == "RB" && p.RbWideFlags[k] == 1 &&
        p.RbWidePlayers[k] == OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, k))
      --r.backsInBackfield;
}

// Holds the average within reach of the carrier's era average E. The position comes from the
// scratch area, which the caller fills just before.
void PositionLimits(World& w, RunWork& r) {
  const ShortCode pos = w.scratch.OffensePosition;
  const StatLine& real = LineOf(w.sides[w.play.OffenseSide], 1, r.carrier);
  const double E = r.E;
  if (pos == "RB") {
    r.longRun = std::max(r.longRun, 15.0);
    // Few real carries cap the average. With E at 4.2, a back with 2 carries gets at most 3.2,
    // with 5 carries 3.7 and with none 2.2. From 10 to 30 carries there is no cap, and above 30
    // the average is at least 2.7.
    const long n = real.RushAttempts;
    if (n >= 1 && n <= 3) r.avg = std::min(r.avg, E - 1);
    else if (n >= 4 && n <= 9) r.avg = std::min(r.avg, E - 0.5);
    else if (n <= 0) {
      r.avg = std::min(r.avg, E - 2);
      r.longRun = 9;
    } else if (n > 30) {
      r.avg = std::max(r.avg, E - 1.5);
    }
    // The common floor lies below each of the caps above, so it cannot undo them.
    r.avg = std::max(r.avg, E - 2.5);
  }
  if (pos == "QB") r.avg = std::max(r.avg, 0.4 * E);
  if (pos == "WR") r.avg = std::max(r.avg, 0.6 * E);
  if (pos == "TE") r.avg = std::max(r.avg, 0.4 * E);
}

// Rebases the average on the league's baseline and then applies the carrier's penalty level. It
// replaces r.avg, so adjustments made earlier survive only through A.
void UsageLevels(World& w, RunWork& r) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const int rules = w.league.LeagueRules.GameEra;
  const double E = r.E;
  const double D = r.D;
  if (rules == 1) r.baseline = 4;
  else if (rules >= 2 && rules <= 11) r.baseline = w.era.EraRushingAverage[1][rules * 10 + 1915];
  else r.baseline = (E + D) / 2;
  // Adds to the baseline his margin over his own era and the gap between the defence's era and
  // his. With an average of 5.0, E 4.2, D 4.0 and baseline 4.1, A is 4.7.
  const double A = r.baseline + (r.avg - E + D) - E;
  const ShortCode slotPos = OffenseSlotPos(w, p.OffenseFormationIndex, p.BallCarrierSlot);
  double posFactor = 1;
  if (slotPos == "QB") posFactor = 0.7;
  else if (slotPos == "WR" || slotPos == "TE") posFactor = 0.5;
  // Rises from 0.8 with no carries to 1 at 15 a game; 7.5 a game gives 0.9. Like posFactor, it
  // touches only levels 1 to 3.
  const double usageSpeed = r.apgFull < 15 ? std::max(0.8, 0.8 + 0.2 * r.apgFull / 15) : 1;
  double c1 = 0.95 * A, c2 = A - 0.2, c3 = A - 0.4;
  // Below 12 carries a game the caps hang from the baseline instead of from A, so a good average
  // on light use does not lift them.
  if (r.apgFull < 12) {
    const double d = 0.2 - 0.2 * r.apgFull / 12;
    c1 = r.baseline - d;
    c2 = r.baseline - 1.5 * d;
    c3 = r.baseline - 2 * d;
  }
  // Keeps the caps at least 0.2 apart, so a higher level has a lower cap.
  c2 = std::min(c2, c1 - 0.2);
  c3 = std::min(c3, c2 - 0.2);
  const int level = IsRosterIndex(r.carrier) ? off.RushingPenaltyLevel[r.carrier] : 0;
  const double scaled = A * posFactor * usageSpeed;
  // The lowest of three limits wins. For level 2 with A 4.7, baseline 4.1 and a back at 15 carries
  // a game, these are 3.76, 4.265 and 3.69, so the result is 3.69.
  switch (level) {
    case 1: r.avg = std::min({0.95 * scaled, c1, 1.1 * r.baseline}); break;
    case 2: r.avg = std::min({0.8 * scaled, c2, 0.9 * r.baseline}); break;
    case 3: r.avg = std::min({0.6 * scaled, c3, 0.8 * r.baseline}); break;
    default: r.avg = A; break;
  }
}

// The player who throws on a pass from this formation: the quarterback, or the direct-snap
// back of the special formations.
int Passer(const World& w) {
  const PlayState& p = w.play;
  int slot = 6;
  if (p.SpecialFormation == 5 || p.SpecialFormation == 7) slot = 1;
  else if (p.SpecialFormation == 6) slot = RunningBacks(w, p.OffenseFormationIndex) + 1;
  return OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, slot);
}

// The steps mix sums, factors and caps, so their order is part of the result: the trick-play
// factor and the sneak limits act on what the options and the shotgun have left.
void OptionsAndFormations(World& w, RunWork& r, int teamYear) {
  PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const bool college = loading::IsCollegeTeam(off);
  if (p.SpecialFormation >= 5 && p.SpecialFormation <= 7 && p.BallCarrierSlot == 6) r.avg *= 0.7;
  if (p.RunSupportOn == 1)
    r.avg -= 0.4 + 0.3 * ExtrasOf(w.sides[p.DefenseSide],
                                  DefenderIn(w, p.DefenseSide, p.DefensiveFormation, p.FreeSafetyLineupSlot)).RunDefense;
  // Each option that is on costs separately, so two of them cost a professional team 2.0 and a
  // college team 1.0.
  for (int option : {p.TripleOption, p.ReadOption, p.RunPassOption})
    if (option == 1) r.avg -= college ? 0.5 : 1.0;
  // Shotgun and pistol: a running share of the era's shotgun snaps.
  const double s = std::max(w.program.SeasonTrendTable[EraSeason(teamYear)] * 40 / 31 / 100, 0.05);
  const double k = std::max(1.0, s / 0.8 * 3.5) * 0.5 * 0.15 * (p.PistolFlag == 1 ? 0.7 : 1);
  if (p.ShotgunFlag == "Y" || p.PistolFlag == 1) r.avg -= k;
  else r.avg += k;
  // Together with the step above, a shotgun or pistol run changes by -2k(1 - s) and any other by
  // +2ks, which balance out over a share s of shotgun snaps. With s at 0.4 and no pistol, k is
  // 0.13125: the shotgun loses 0.1575 and the others gain 0.105.
  r.avg = r.avg + k * s - k * (1 - s);
  const int audibleRating = RatingsOf(off, Passer(w)).Audible;
  const bool calledNow = !GameOn(w) || RealCall(w) || w.game.GameSituation == "OFFENSE";
  // A passer with an audible rating of 7 costs 0.4 here. Under an audible limit the play without
  // an audible gains 0.025 with the same passer.
  if (p.AudibleTriggered == 1 && calledNow) r.avg -= 0.1 + (10 - audibleRating) * 0.1;
  if (w.league.LeagueRules.AudibleLimit != 0 && p.AudibleTriggered == 0) r.avg += (10 - audibleRating) * 0.005 + 0.01;
  if (p.SpecialFormation == 5 || p.SpecialFormation == 6) {
    // The cap comes before the deductions, so 5.5 is the most such a run keeps; the options below
    // cost again on top of the earlier loop.
    r.avg = std::min(r.avg, 6.0) - 0.5;
    for (int option : {p.ReadOption, p.TripleOption, p.RunPassOption})
      if (option == 1) r.avg -= 0.5;
  }
  const int n = p.TrickPlayOveruse;
  if (n > 0) {
    double m = 0, l = 0;
    if (IsOneOf(r.call, "REVERSE", "ENDAROUND", "DOUBLEREV", "STATUE")) {
      m = 0.15;
      l = 0.35;
    } else if (r.call == "JETSWEEP") {
      m = 0.05;
      l = 0.2;
    }
    // A reverse with grade 2 keeps 30 percent of its average and is then capped at 0.7 squared, or
    // 0.49, of E.
    r.avg *= 1 - n * l;
    r.avg = std::min(r.avg, r.E * std::pow(1 - n * m, n));
  }
  // An average of 4 becomes 1.2 and is cut to 1.0; a poor one still leaves 0.3.
  if (r.call == "QBSNEAK") r.avg = std::clamp(r.avg * 0.3, 0.3, 1.0);
  if (r.call == "OVERTOP") r.avg = std::clamp(r.avg * 0.5, 0.2, 1.0);
}

void SlotFit(World& w, RunWork& r) {
  PlayState& p = w.play;
  Scratch& s = w.scratch;
  // CheckOffensiveSlotFit takes its input from these scratch fields and answers through SlotFits,
  // so the Y must be set before the call. The carrier's own position replaces his slot position
  // here, and the caller has to put the latter back.
  s.SlotFits = "Y";
  s.LineupNo = p.OffenseFormationIndex;
  s.LineupSlot = p.BallCarrierSlot;
  s.OffensePosition = OffPositionOf(w.sides[p.OffenseSide], r.carrier);
  s.TeamNumber = w.sides[p.OffenseSide].SideTeamNumber;
  CheckOffensiveSlotFit(w);
  if (s.SlotFits == "N") {
    // A misfit with an average of 5 drops to 2.5; one with 8 is held at 3.
    r.avg = std::min(0.5 * r.avg, 3.0);
    r.longRun *= 0.5;
  }
}

void FormationAndTempo(World& w, RunWork& r) {
  const PlayState& p = w.play;
  const int oi = p.OffenseFormationIndex;
  // Counts tight ends by formation, including any split wide, unlike r.inlineTightEnds.
  const int tightEnds = TightEnds(w, oi);
  const int receivers = WideReceivers(w, oi);
  const int backs = DefensiveBacks(w, p.CurrentFormationIndex);
  // Heavy personnel against extra backs: two tight ends facing six defensive backs gain 0.25 +
  // 0.25 + 0.25 = 0.75.
  if (tightEnds > 0 && receivers < 3 && backs > 4) r.avg += 0.25 + 0.25 * (tightEnds - 1) + 0.25 * (backs - 5);
  if (receivers == 5) r.avg -= 0.7;
  else if (receivers == 4) r.avg -= 0.5;
  else if (receivers == 3) r.avg -= 0.3;
  if (p.SpecialFormation == 4) {
    if (p.PlayDirection.empty()) r.avg -= 0.2;
    else if (p.PlayDirection == p.StrongSide) r.avg += 0.2;
    else r.avg -= 1.5;
  }
  if (p.OffenseTempo == 1) r.avg -= 0.5;
  else if (p.OffenseTempo == 3) r.avg -= 0.2;
  const bool calledNow = !GameOn(w) || RealCall(w) || w.game.GameSituation == "OFFENSE";
  if (p.NoHuddle == "Y" && calledNow) r.avg -= 0.5;
  // Kept before LongRunAndLine applies the line match-up.
  r.avgBeforeLine = r.avg;
}

void LongRunAndLine(World& w, RunWork& r) {
  const PlayState& p = w.play;
  // The additions come before the 60-yard test and the field limit last. A limit of 45 against
  // GOALLINE becomes 60, then 99, and with 70 yards to go ends at 71, one yard past the goal.
  if (r.longRun >= 30) r.longRun += 5;
  if (w.game.DefensiveCall == "GOALLINE") r.longRun += 10;
  if (p.SafetyBlitz == "Y") r.longRun += 5;
  if (p.CornerBlitz == "Y") r.longRun += 5;
  if (r.longRun >= 60) r.longRun = 99;
  if (r.longRun > p.YardsToGoal) r.longRun = p.YardsToGoal + 1;
  if (p.HardCount == 1) {
    r.avg = 0.98 * r.avg - 0.1;
    if (Linemen(w, p.CurrentFormationIndex) <= 3) r.avg -= 0.1;
    if (p.BlitzerCount == 0) r.avg -= 0.1;
  }
  if (p.PlaySafe == 1) r.avg = std::min(r.avg * 0.7, 2.5);
  if (p.StayIn == 1) r.avg *= 0.9;
  // Against a team of kind D the blocking total is compared directly with the defence. For other
  // kinds 37 is the neutral run defence, so a total of 40 costs 0.33, and only the difference from
  // the base skill blocking counts.
  if (loading::TeamKind(w.sides[p.OffenseSide]) != "D")
    r.avg += 0.11 * (37 - p.RunDefenseTotal) + 0.11 * (p.SkillRunBlock - p.BaseSkillRunBlock);
  else
    r.avg = r.avg - 0.1 + 0.11 * (p.RunBlockTotal - 2 - p.RunDefenseTotal);
  if (p.Quarter > 3) {
    if (w.game.DriveSeconds >= 481) r.avg += 0.3;
    else if (w.game.DriveSeconds >= 421) r.avg += 0.2;
    else if (w.game.DriveSeconds >= 361) r.avg += 0.1;
  }
}

}  // namespace

// Expects r.avg and r.longRun to be filled in on entry and adjusts them step by step. It also
// leaves the carrier, call, usage, era averages, baseline and formation indexes that
// RunAverageAgainstTheCall reads.
void RunAverageFromCarrier(World& w, RunWork& r) {
  PlayState& p = w.play;
  // A board or panel that has not set the sides plays side 1 against side 2; every lookup
  // below needs them.
  if (p.OffenseSide == 0) p.OffenseSide = 1;
  if (p.DefenseSide == 0) p.DefenseSide = 2;
  r.carrier = p.BallCarrier;
  r.call = p.OffensivePlayCall;
  Side& off = w.sides[p.OffenseSide];
  const Side& def = w.sides[p.DefenseSide];
  const StatLine& real = LineOf(off, 1, r.carrier);

  ComputeCoverageTightness(w);
  GradeTrickPlayOveruse(w, r);
  // Both indexes must be set before the counting and slot helpers below, which look formations up
  // by them.
  p.CurrentFormationIndex = DefenseFormationFor(w, def.SideTeamNumber, p.DefensiveFormation);
  p.OffenseFormationIndex = OffenseFormationFor(w, off.SideTeamNumber, p.OffensiveFormation);
  if (off.SideCoachType == "H" && (RealCall(w) || p.TrackerInEstimate == 1)) {
    // Cleared first, so a generic call ends with no penalty.
    p.TrackerPenalty = 0;
    if (p.GenericPlayCall != 1) {
      p.TrackerPlayCall = r.call;
      p.TrackerRoute = p.PassRoute;
      ComputeTrackerPenalty(w);
    }
  }
  // Must come before HashMarks and FormationAndTempo, which read the direction. Other calls keep
  // the direction they had.
  if (r.call == "INSIDE RUN" || r.call == "OUTSIDE RUN") p.PlayDirection = "";
  else if (r.call == "RUN LEFT") p.PlayDirection = "L";
  else if (r.call == "RUN RIGHT") p.PlayDirection = "R";
  const int teamYear = OffenseShareSeason(w);
  w.coach.EraRunPercent = std::clamp(OffenseRunShare(w), 25.0, 65.0);
  r.apg = std::min(real.RushAttempts / (real.Games + 0.01), 20.0);
  HashMarks(w, r);
  if (r.avg > 1.5) RecordAndUsage(w, r);
  SideFigures(w);
  for (int s = 1; s <= 5; ++s)
    if (CoverageGradeOf(w, OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, s)) == 6) r.avg -= 0.1;
  if (p.MotionOn == "Y") r.avg -= 0.2;
  r.avg = std::max(r.avg, -1.0);
  if (!GameOn(w)) w.game.PlayCount = 0;
  // Writes to the side's own ratings, so the raised value remains after this play.
  if (IsRosterIndex(r.carrier) && off.PlayerRatings[r.carrier].Breakaway == 0) off.PlayerRatings[r.carrier].Breakaway = 1;
  Personnel(w, r);
  w.scratch.OffensePosition = CarrierSlotPosition(w, r.carrier);
  w.scratch.EraYear = real.SeasonYearCode + 1850;
  w.scratch.EraLeague = PlayerOf(off, r.carrier).LeagueCode == 0 ? 1 : PlayerOf(off, r.carrier).LeagueCode.Get();
  r.E = w.era.EraRushingAverage[EraRow(w.scratch.EraLeague)][EraSeason(w.scratch.EraYear)];
  r.D = p.DefenseEraRushAverage;
  PositionLimits(w, r);
  // Unlike r.apg this has no cap of 20, and it is 0 for a player without games.
  r.apgFull = real.Games != 0 ? static_cast<double>(real.RushAttempts) / real.Games : 0;
  if (w.league.LeagueRules.AlternateReality == 1) r.apgFull *= AltOf(off, r.carrier).AltCarriesPct / 100.0;
  const StatLine& replay = LineOf(off, 2, r.carrier);
  const StatLine& today = LineOf(off, 3, r.carrier);
  r.overused = 0;
  if (IsRosterIndex(r.carrier) && off.RushingPenaltyLevel[r.carrier] == 3 && w.scratch.OffensePosition == "RB") {
    // For a back with 2 carries a game, 5 today are not enough because of the margin of 3, but 6
    // are. The second test catches a season total beyond 1.5 times the real one.
    if ((today.RushAttempts > 2 * r.apgFull && today.RushAttempts > r.apgFull + 3) ||
        (today.RushAttempts > r.apgFull && replay.RushAttempts + today.RushAttempts > 1.5 * real.RushAttempts))
      r.overused = 1;
  }
  if (r.overused == 1) r.avg -= 0.5;
  if (!GameOn(w) && !RealCall(w)) p.BoardRunPlays = r.call.Text();
  if (p.YardsToGoal > 19) r.avg *= 1.015;
  else r.avg *= 1 - 0.04 * (20 - p.YardsToGoal);
  const double longest = std::min<double>(real.RushLong, 80);
  const int breakaway = RatingsOf(off, r.carrier).Breakaway;
  // Breakaway 8 and a longest run of 40 with 80 yards to go add 8 * 0.005 * 40 / 10 = 0.16.
  if (p.YardsToGoal > longest) r.avg += breakaway * 0.005 * (p.YardsToGoal - longest) / 10;
  if (w.league.LeagueRules.SeasonUsageRules == 1) r.avg += std::max(0.01, 0.2 - real.RushAttempts / 150.0 * 0.1);
  if (PlaysOutOf(w, p.OffenseSide, r.carrier) > 0) r.avg *= 0.8;
  const int season = TeamSeason(off);
  if (r.inlineTightEnds == 0) r.avg -= 0.3;
  if (r.inlineTightEnds >= 2 && season > 1949) {
    r.avg += 0.3;
    if (r.inlineTightEnds == 3) r.avg += 0.1;
  }
  if (r.backsInBackfield + r.inlineTightEnds >= 4) {
    r.avg -= 0.3;
    if (season > 1999) r.avg -= 0.2;
    else if (season >= 1980) r.avg -= 0.1;
  }
  const int backs = RunningBacks(w, p.OffenseFormationIndex);
  if (backs == 0 || backs == 1) {
    if (r.call == "DIVE") r.avg -= backs == 0 ? 0.5 : 0.3;
    else if (r.call == "TRAP") r.avg -= backs == 0 ? 0.2 : 0.1;
    else if (r.call == "INSIDE RUN") r.avg -= backs == 0 ? 0.3 : 0.2;
  }
  UsageLevels(w, r);
  const double energy = EnergyOf(w, p.OffenseSide, r.carrier);
  // An energy of 60 costs 0.1 + 0.195; from 79.5 up there is no loss.
  if (IsRosterIndex(r.carrier) && p.OffenseSide <= kGameSides && energy < 79.5) r.avg = r.avg - 0.1 - (79.5 - energy) * 0.01;
  OptionsAndFormations(w, r, teamYear);
  SlotFit(w, r);
  // SlotFit left the player's own position in this field; RunAverageAgainstTheCall starts from the
  // slot position.
  w.scratch.OffensePosition = CarrierSlotPosition(w, r.carrier);
  FormationAndTempo(w, r);
  LongRunAndLine(w, r);
}

}  // namespace tf
