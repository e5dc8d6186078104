// The run formula's second stage: the players lined up, the two teams, fake kicking-team
// runs, weather and home field, the blocking match-up for the run's direction, the carrier's
// running style and a quarterback's running record.

#include <algorithm>

#include "game/finders/PlayPeople.h"
#include "game/engine/run/RunFormula.h"
#include "game/loading/PlayerLoadHelpers.h"

namespace tf {

namespace {

// The stored year is an offset from 1850, so a code of 150 means 2000. It comes from the carrier's
// own stat line, not from the team header, whose year other rules in this stage use.
int PersonnelCarrierSeason(const World& w, int carrier) {
  return LineOf(w.sides[w.play.OffenseSide], 1, carrier).SeasonYearCode + 1850;
}

// A team number outside 1 to kTransferSlot gives 0 instead of indexing TeamMisc. Two such teams
// therefore compare as equal and get no caliber adjustment.
int CaliberOf(const World& w, int side) {
  const int team = w.sides[side].SideTeamNumber;
  return team >= 1 && team <= kTransferSlot ? static_cast<int>(w.league.TeamMisc[team].LeagueCaliber) : 0;
}

// The program's park table is used when the park number falls in it; otherwise the park record
// kept inside the game supplies the figure.
int ParkAdvantage(const World& w) {
  const long n = w.game.GameParkNumber;
  if (n >= 1 && n <= kMaxParks) return w.program.Parks[n].ParkHomeAdvantage;
  return w.game.GamePark.ParkHomeAdvantage;
}

// The team-kind and caliber adjustments scale the average, while schedule strength adds to it, so
// the scaling has to come first. An average of 4.0 becomes 2.6 for a "C" offence against another
// kind, and about 6.15 the other way round.
void TeamsAndSchedule(World& w, RunWork& r) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const Side& def = w.sides[p.DefenseSide];
  const std::string offKind = loading::TeamKind(off);
  const std::string defKind = loading::TeamKind(def);
  if (offKind == "C" && defKind != "C") r.avg *= 0.65;
  else if (offKind != "C" && defKind == "C") r.avg /= 0.65;
  // Because the two calibers must differ, at most one of these lines applies: caliber 1 on offence
  // lowers the average and caliber 1 on defence raises it.
  if (offKind == "P" && defKind == "P" && CaliberOf(w, p.OffenseSide) != CaliberOf(w, p.DefenseSide)) {
    if (CaliberOf(w, p.OffenseSide) == 1) r.avg /= 1.1;
    if (CaliberOf(w, p.DefenseSide) == 1) r.avg *= 1.1;
  }
  if (w.league.LeagueRules.LeagueType.Get() == "C") {
    const double O = off.SideTeamHeader.ScheduleStrength;
    const double X = def.SideTeamHeader.ScheduleStrength;
    r.avg += 0.5 * (O - X);
    // These steps stack on top of the half-point difference above. An offence at 3 loses 1.5, then
    // 0.9, then 0.3, or 2.7 in all, while one at 7 loses only 0.3. The defence's steps mirror them
    // with the opposite sign.
    if (O <= 7) r.avg -= (8 - O) * 0.3;
    if (X <= 7) r.avg += (8 - X) * 0.3;
    if (O <= 5) r.avg -= (6 - O) * 0.3;
    if (X <= 5) r.avg += (6 - X) * 0.3;
    if (O <= 3) r.avg -= (4 - O) * 0.3;
    if (X <= 3) r.avg += (4 - X) * 0.3;
  }
}

void FakeRuns(World& w, RunWork& r) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  // Set for every call, not just fakes: later stages use longCap as the upper limit for the
  // average and the good gain.
  r.longCap = std::max(r.avgBeforeLine, r.longRun);
  if (r.call == "FAKERUN") {
    // A punter without a punt on his line is held to an average of -3 and a long run of 10.
    // TouchdownChance applies the same test again later.
    if (LineOf(off, 1, off.Punter).Punts == 0 && r.avg > -3) {
      r.avg = -3;
      r.longCap = 10;
    }
    if (w.kick.WatchFake == "Y") r.avg = -5;
  }
  if (r.call == "FAKERUN-HOLDER" || r.call == "FAKERUN-KICKER") {
    if (PlayerOf(off, r.carrier).IsHolder != 1) r.avg = 0;
    // Watching for the fake takes five yards off and never leaves a positive average: 3 becomes
    // -2, and 8 becomes 0 instead of 3.
    if (w.kick.KickDefenseCall == "WATCHFAKES") r.avg = std::min(r.avg - 5, 0.0);
  }
}

void HomeField(World& w, RunWork& r) {
  const PlayState& p = w.play;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  // A non-zero league level replaces the park's own figure. Holding it as a double keeps the
  // division below from dropping fractions; a level of 3 shifts the average by 0.1.
  const double adv = rules.HomeFieldLevel != 0 ? rules.HomeFieldLevel : ParkAdvantage(w);
  const double shift = adv / 3 * 0.1;
  // With no game on, the board decides who is at home, and the return skips both the league's
  // home-field switch and the playoff extra.
  if (!GameOn(w)) {
    r.avg += p.BoardOffenseAtHome == 1 ? shift : -shift;
    return;
  }
  if (rules.HomeFieldAdvantage == 0) return;
  const bool visitors = p.OffenseSide == 1;
  r.avg += visitors ? -shift : shift;
  const Side& off = w.sides[p.OffenseSide];
  // The game about to be played counts as one more than those already played, so a team with 16 of
  // 16 behind it is past its season.
  const bool lateSeason = w.game.GameKind == "L" && off.TeamGamesPlayed + 1 > off.SideSeasonGames;
  if (w.game.PlayoffGame == "Y" || lateSeason) r.avg += visitors ? -0.1 : 0.1;
}

// The three distance steps build on each other, so a draw from the 5 takes all of them: an average
// of 5 goes to 3.5, 2.65 and about 2.39. A quarterback then takes 0.9 three more times, ending
// near 1.74. DELAYDRAW is not affected.
void DrawsNearTheGoal(World& w, RunWork& r) {
  if (r.call != "DRAW") return;
  const int ytg = w.play.YardsToGoal;
  if (ytg <= 15) r.avg = 0.9 * r.avg - 1;
  if (ytg <= 9) r.avg = 0.9 * r.avg - 0.5;
  if (ytg <= 5) r.avg *= 0.9;
  if (w.scratch.OffensePosition == "QB")
    for (int limit : {15, 9, 5})
      if (ytg <= limit) r.avg *= 0.9;
}

// The blocking match-up of the run's direction: a run to the left meets the defence's right.
void BlockingMatchup(World& w, RunWork& r) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const Side& def = w.sides[p.DefenseSide];
  const int of = p.OffensiveFormation;
  const int df = p.DefensiveFormation;
  // The line-up arrays below are indexed by these formation numbers, so a number out of range
  // leaves the average as it was.
  if (of < 1 || of > 13 || df < 1 || df > 16) return;
  const LongCode& c = r.call;
  const ShortCode& dir = p.PlayDirection;
  double weight = 0;
  bool middle = false;
  // Decides what a missing direction means: when true, both sides count; when false, neither does.
  // A STRETCH without a direction therefore gets no match-up at all.
  bool sidesWithoutDirection = true;
  if (IsOneOf(c, "DIVE", "DRAW", "DELAYDRAW")) {
    weight = 0.03;
    middle = true;
    sidesWithoutDirection = false;
  } else if (c == "TRAP" || c == "INSIDE RUN") {
    weight = 0.02;
    middle = true;
  } else if (c == "OFFTACKLE") {
    weight = 0.025;
    middle = true;
  } else if (c == "STRETCH") {
    weight = 0.03;
    sidesWithoutDirection = false;
  } else if (IsOneOf(c, "SWEEP", "FAKEREVERSE", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT")) {
    weight = 0.04;
  } else if (c == "PITCH" || c == "QUICK") {
    weight = 0.05;
  } else {
    return;
  }
  // Each match-up is the weighted difference of two line-up figures. At 0.03, an offence of 10
  // against a defence of 6 adds 0.12 yards.
  if (middle) r.avg = r.avg + weight * off.OffLineupRunAdjust[of] - weight * def.DefLineupMiddleRun[df];
  // These calls end with the middle match-up, whereas TRAP, INSIDE RUN and OFFTACKLE go on to add
  // the sides as well.
  if (IsOneOf(c, "DIVE", "DRAW", "DELAYDRAW")) return;
  const bool left = dir == "L" || (dir.empty() && sidesWithoutDirection);
  const bool right = dir == "R" || (dir.empty() && sidesWithoutDirection);
  if (left) r.avg = r.avg + weight * off.OffLineupLeftRun[of] - weight * def.DefLineupRightRun[df];
  if (right) r.avg = r.avg + weight * off.OffLineupRightRun[of] - weight * def.DefLineupLeftRun[df];
}

// Style counts only for the inside and outside calls tested here. Bonuses grow with apg and
// penalties shrink as it nears 30: at 20, style "I" gains 0.5 inside and loses 0.6 outside, while
// "Q" loses 0.5 on both.
void RunningStyle(World& w, RunWork& r) {
  const std::string style = PlayerOf(w.sides[w.play.OffenseSide], r.carrier).RushingStyle.Get();
  const bool inside = IsOneOf(r.call, "DIVE", "TRAP", "INSIDE RUN");
  const bool outside = IsOutsideRun(r.call);
  if (!inside && !outside) return;
  const double apg = r.apg;
  if (style == "I") r.avg += inside ? 0.1 + 0.02 * apg : -0.3 - 0.03 * (30 - apg);
  else if (style == "O") r.avg += inside ? -0.2 - 0.02 * (30 - apg) : 0.05 + 0.015 * apg;
  else if (style == "Q") r.avg += -0.3 - 0.02 * (30 - apg);
}

void QuarterbackRecord(World& w, RunWork& r) {
  if (w.scratch.OffensePosition != "QB") return;
  const Side& off = w.sides[w.play.OffenseSide];
  const StatLine& real = LineOf(off, 1, r.carrier);
  const double ra = real.RushAttempts;
  const double pa = real.PassAttempts;
  // The extra attempt keeps the ratio defined for a quarterback without a pass.
  const double ratio = ra / (pa + 1);
  const bool college = loading::IsCollegeTeam(off);
  const int season = PersonnelCarrierSeason(w, r.carrier);
  // The test for more than 100 passes stands before the two divisions by pa, so they are not
  // reached with zero.
  if (college && season >= 2000 && ra > 50 && pa > 100 && real.TimesSacked / pa > 0.1 && ra / pa > 0.7) r.avg += 1;
  if (pa < ra) r.avg += 0.5;
  // The fewer runs per pass, the better the adjustment: 20 runs with 499 passes give 0.04 and add
  // 0.9, while 0.09 or more takes 0.8 off.
  if (off.SideTeamHeader.SeasonYear > 1984 && ra < pa) {
    if (ratio < 0.03) r.avg += 1.4;
    else if (ratio < 0.05) r.avg += 0.9;
    else if (ratio < 0.07) r.avg -= 0.1;
    else if (ratio < 0.09) r.avg -= 0.6;
    else r.avg -= 0.8;
  }
  // These bonuses add to the earlier ones. A college quarterback of 1995 with 160 runs and 99
  // passes has a ratio of 1.6 and gains 0.5, 1, 1.5 and 1.5, or 4.5 yards in all.
  if (college && ra > 29 && ratio > 0.25) {
    if (ratio > 1.5) r.avg += 1;
    else if (ratio > 1.2) r.avg += 0.5;
    if (season <= 1999) {
      r.avg += 1.5;
      if (ratio > 1.5) r.avg += 1.5;
      else if (ratio > 1) r.avg += 1;
      else if (ratio > 0.5) r.avg += 0.5;
    }
  }
}

}  // namespace

void RunAverageFromPersonnel(World& w, RunWork& r) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const Side& def = w.sides[p.DefenseSide];
  for (int s = 1; s <= 6; ++s) {
    const ShortCode own = OffPositionOf(off, OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, s));
    if (!IsOneOf(own, "RB", "HB", "WR", "TE", "TE-WR", "RB-WR", "QB", "QB-RB", "QB-WR")) r.avg -= 0.5;
  }
  // A college league of the 2000s replaces everything so far by the carrier's real average
  // with his sacks taken back out.
  if (w.league.LeagueRules.LeagueType.Get() == "C" && off.SideTeamHeader.SeasonYear == def.SideTeamHeader.SeasonYear &&
      off.SideTeamHeader.SeasonYear > 1999) {
    // For 100 attempts, 300 yards and 20 sacks this gives (300 + 140) / 80 = 5.5. If no attempts
    // remain after the sacks, the average is 0. The slot penalties above are lost here, but
    // everything below still applies.
    const StatLine& real = LineOf(off, 1, r.carrier);
    const double n = real.RushAttempts - real.TimesSacked;
    r.avg = n > 0 ? (real.RushYards + 7.0 * real.TimesSacked) / n : 0;
  }
  for (int k = 1; k <= 3; ++k)
    if (p.RbWideFlags[k] == 1 && r.carrier != 0 && p.RbWidePlayers[k] == r.carrier) r.avg -= 1.5;
  const ShortCode& dir = p.PlayDirection;
  if (dir.empty()) {
    r.avg -= 0.1;
  } else if (r.inlineTightEnds == 1 || r.inlineTightEnds == 3) {
    const bool outside = r.call == "SWEEP" || r.call == "PITCH";
    if (dir != p.StrongSide) r.avg -= r.call == "OFFTACKLE" ? 0.7 : (outside ? 0.4 : 0.2);
    else r.avg += 0.1 + (r.call == "OFFTACKLE" ? 0.1 : (outside ? 0.05 : 0));
  }
  if (p.SpecialFormation == 8) {
    if (r.call == "DIVE" || r.call == "INSIDE RUN") r.avg += 0.3;
    else if (r.call == "TRAP") r.avg += 0.2;
    else if (IsOneOf(r.call, "SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT")) r.avg -= 0.1;
    else if (r.call == "PITCH") r.avg -= 0.2;
    else r.avg -= 0.05;
  }
  if (r.backsInBackfield == 2) {
    r.avg += 0.05;
    if (PersonnelCarrierSeason(w, r.carrier) < 2000) r.avg -= 0.1;
    if (p.SpecialFormation == 1) r.avg += (r.carrier != 0 && r.carrier == p.FirstBack) ? 0.25 : -1;
    if (p.BallCarrierSlot == 2 && ExtrasOf(off, r.carrier).RunBlock > 1) r.avg += 0.2;
  }
  // Order matters: the team factors scale what has been built up so far, FakeRuns may then replace
  // the average outright, and weather, home field and the rest adjust that replacement.
  TeamsAndSchedule(w, r);
  FakeRuns(w, r);
  r.avg += w.game.WeatherFactor * 1.5;
  HomeField(w, r);
  DrawsNearTheGoal(w, r);
  BlockingMatchup(w, r);
  RunningStyle(w, r);
  QuarterbackRecord(w, r);
  if (p.YardsToGoal < 20) {
    // The cut grows with each yard inside the 20: at the 5, a PITCH loses 0.225, a REVERSE 0.45
    // and a SWEEP 0.15.
    const double short20 = 20 - p.YardsToGoal;
    if (r.call == "PITCH") r.avg -= short20 * 0.015;
    else if (r.call == "ENDAROUND" || r.call == "REVERSE") r.avg -= short20 * 0.03;
    else if (IsOneOf(r.call, "SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT")) r.avg -= short20 * 0.01;
  }
}

}  // namespace tf
