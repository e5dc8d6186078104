/*
 * Sets a side's season length and fills its players' durability, role classes, usage baselines and
 * injury allowances. SetSideSeasonFigures has to come first, because durability and the workload
 * class measure games against the length it stores. Durability and usage class must in turn be
 * settled before SetInjuryAllowances reads them. Some procedures take the player selected in
 * w.scratch; the others walk the slots of the current side, mostly skipping players of other
 * teams.
 */
#include "game/loading/PlayerRatings.h"

#include <algorithm>
#include <string>

#include "game/loading/PlayerLoadHelpers.h"
#include "support/Numbers.h"
#include "support/Random.h"

namespace tf {

using namespace loading;

namespace {

// Durability 1..10 from the share of the real season's games a player took part in.
long DurabilityFromGames(const Slot& s) {
  // 12 of 16 games give 0.5 + 7.5 = 8. The divisor must be set already, and more games than the
  // season holds give over 10, so callers have to cap the rating.
  return SaturateTrunc<long>(Int(0.5 + 10.0 * s.l1.Games / s.side.SideSeasonGames));
}

bool IsLineman(const std::string& off) { return IsAnyOf(off, {"T", "G", "C", "C-G", "C-T", "G-T", "OL"}); }

}  // namespace

void SetSideSeasonFigures(World& w) {
  Side& side = w.CurrentSide();
  TeamRecord& h = side.SideTeamHeader;
  // The year indexes the era table just below, so an impossible one must be replaced first.
  if (h.SeasonYear < 1919 || h.SeasonYear > 2100) h.SeasonYear = 2006;
  int games = static_cast<int>(w.era.SeasonGames[1][h.SeasonYear]);
  // College seasons are shorter: 16 games become 13, or 11 after 1977.
  if (IsCollegeTeam(side)) {
    games -= 3;
    if (h.SeasonYear > 1977) games -= 2;
  }
  side.SideSeasonGames = games;
  side.TeamGamesPlayed = GamesPlayed(side);
  // A reference into the league rules, so raising it to 4 changes the rules in memory and not just
  // this calculation.
  U8& regular = w.league.LeagueRules.RegularSeasonGames;
  AtLeast(regular, 4);
  // Must precede the divisions below, which would otherwise meet a zero or tiny season length.
  AtLeast(side.SideSeasonGames, 9);
  side.SeasonLengthFactor = std::max(1.0, static_cast<double>(regular) / side.SideSeasonGames);
  // Once the team has played as many games as the rules provide, the factor keeps growing: with 16
  // for both lengths and 17 played, it is 18/16 = 1.125.
  if (regular < side.TeamGamesPlayed + 1) {
    side.SeasonLengthFactor *= (side.TeamGamesPlayed + 1.0) / side.SideSeasonGames;
    AtLeast(side.SeasonLengthFactor, 1.0);
  }
}

void ConvertOldScaleRatings(World& w) {
  Slot s = CurrentSlot(w);
  const StatLine& l = s.l1;
  const int att = l.RushAttempts;
  const int tds = l.RushTouchdowns;
  const int lng = l.RushLong;
  const double ypc = l.RushYards / (att + 1.0);
  const double tdr = tds / (att + 1.0);
  const std::string off = s.Off();
  const bool rb = off == "RB";

  // Maps the five-step scale to odd values, 3 to 5 and 5 to 9, leaving room for the statistics to
  // shift it. An unset 0 becomes -1 and is brought into range by the clamp.
  int b = 2 * s.p.BreakawayScale5 - 1;
  if (ypc > 6 && att > 100 && rb && lng > 49) ++b;
  if (ypc > 5 && att > 50 && rb && lng > 49) ++b;
  if (ypc > 4.5 && att > 50 && rb && lng > 29) ++b;
  if (ypc > 4.5 && att > 150 && rb && lng > 49 && tdr > 0.04) ++b;
  if (tds > 0 && att > 29) {
    if (tdr < 0.02) --b;
    if (tdr > 0.05) ++b;
    if (lng > 30 && tdr > 0.06) ++b;
  }
  // One long run proves speed whatever the old rating says: a 55-yard run guarantees 6.
  if (lng > 69) AtLeast(b, 8);
  else if (lng > 59) AtLeast(b, 7);
  else if (lng > 49) AtLeast(b, 6);
  else if (lng > 39) AtLeast(b, 5);
  else if (lng > 29) AtLeast(b, 4);
  else if (lng > 19) AtLeast(b, 3);
  if (att < 30 && lng > 49) AtLeast(b, 9);
  if (att > 99) AtLeast(b, 3);
  s.r.Breakaway = std::clamp(b, 1, 10);

  int sy = 2 * s.p.ShortYardageScale5 - 1;
  if (tds > 2 && att > 29) {
    if (tdr > 0.05 && tds > 3) ++sy;
    if (tdr > 0.04 && tds > 3 && ypc < 4) ++sy;
  }
  // Few carries with few touchdowns don't support a high rating, so it is pulled down before the
  // position limits, which can raise a back to 3 again.
  if (att < 30 && tds < 4 && sy > 4) sy = 4;
  if (att < 10 && tds < 4 && sy > 3) sy = 3;
  sy = std::clamp(sy, 1, 10);
  if (att < 30) AtMost(sy, 9);
  if (att < 10) AtMost(sy, 8);
  if (IsAnyOf(off, {"RB", "QB-RB"})) AtLeast(sy, 3);
  else if (off == "QB") AtMost(sy, 5);
  else sy = 1;
  s.r.ShortYardage = sy;

  // An impossible class becomes the middle one. This has to happen before the test for class 5,
  // which gives full durability regardless of games played.
  if (s.p.DurabilityScale5 > 10) s.p.DurabilityScale5 = 3;
  long dur = std::min(10L, DurabilityFromGames(s));
  if (dur == 0) dur = 1;
  if (s.p.DurabilityScale5 == 5) dur = 10;
  s.r.Durability = dur;
  if (s.p.PressureScale5 > 10) s.p.PressureScale5 = 0;
  // Plain doubling, unlike the ratings above, so that 0 stays 0.
  s.r.Pressure = 2 * s.p.PressureScale5;
  if (s.p.AudibleScale5 > 10) s.p.AudibleScale5 = 0;
  s.r.Audible = 2 * s.p.AudibleScale5;
}

// Only ever raises a class. It looks at starters' workloads, and a player with fewer than 10 games
// counts as having none.
void RaiseRoleClassesFromUsage(World& w) {
  Side& side = w.CurrentSide();
  if (IsCollegeTeam(side)) return;
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    if (!IsTeamPlayer(w, side, i)) continue;
    Slot s(side, i);
    const std::string off = s.Off();
    const int games = s.l1.Games;
    U8& cls = s.r.UsageClass;
    if (IsAnyOf(off, {"TE", "WR"})) {
      const int season = s.Season();
      // Earlier seasons threw less, so fewer catches suffice: 5 a game for the top class after
      // 2000, 4 in 1975, 3.5 up to 1960.
      const double a = season <= 1960 ? 1.5 : season <= 1980 ? 1.0 : season <= 2000 ? 0.5 : 0.0;
      const double v = games > 9 ? static_cast<double>(s.l1.Receptions) / games : 0.0;
      if (v >= 4 - a && cls < 100) cls = 100;
      if (v >= 5 - a && cls < 101) cls = 101;
    } else if (off == "RB") {
      const double v = games > 9 ? static_cast<double>(s.l1.RushAttempts) / games : 0.0;
      if (v >= 15 && cls < 100) cls = 100;
      if (v >= 20 && cls < 101) cls = 101;
    }
  }
}

// SetUsageBaselines writes plain counts to the same two rushing entries until its marker is set,
// so the reduced figures here last only if it has run before.
void SetCollegeQuarterbackBaselines(World& w) {
  Side& side = w.CurrentSide();
  if (!IsCollegeTeam(side)) return;
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    if (!IsTeamPlayer(w, side, i)) continue;
    Slot s(side, i);
    const StatLine& l = s.l1;
    long n = l.RushAttempts;
    // Applies to quarterbacks who pass more than twice as often as they run; a low average
    // suggests many of the runs weren't planned. 40 runs for 102 yards average about 2.5 and count
    // as 24, which over 12 games is 2 a game.
    if (s.Off() == "QB" && l.PassAttempts * 0.5 > l.RushAttempts) {
      const double y = l.RushYards / (l.RushAttempts + 1.0);
      if (y < 0) n = CLng(n * 0.01);
      else if (y < 1) n = CLng(n * 0.1);
      else if (y < 2) n = CLng(n * 0.2);
      else if (y < 3) n = CLng(n * 0.6);
      else if (y < 4) n = CLng(n * 0.8);
    }
    const int g = std::max(1, static_cast<int>(l.Games));
    s.x.BaselineRushAttempts[2] = n;
    s.x.BaselineRushAttempts[3] = Int(0.5 + static_cast<double>(n) / g);
  }
}

void RecheckDurability(World& w) {
  Side& side = w.CurrentSide();
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    if (!IsTeamPlayer(w, side, i)) continue;
    Slot s(side, i);
    const long d = DurabilityFromGames(s);
    U8& dur = s.r.Durability;
    // Small differences are left alone. Only a share at least 4 higher replaces the rating: 5
    // against 9 becomes 9, with class 4.
    if (d > dur + 3) {
      dur = d;
      s.p.DurabilityScale5 = Int(d / 2.0);
    }
    // From 2022 on, a rating of exactly 4 gives way to the share of games, up or down, for backs,
    // receivers and anyone with a defensive position.
    if (dur == 4 && s.Season() > 2021 &&
        (IsAnyOf(s.Off(), {"RB", "WR", "TE", "HB", "RB-WR", "TE-WR"}) || !s.Def().empty()))
      dur = d;
    // Code 159 is 2009. Linemen of that season are lowered when rated 2 or more above their share
    // of games.
    if (s.l1.SeasonYearCode == 159 && IsLineman(s.Off()) && dur >= d + 2) {
      dur = d;
      s.p.DurabilityScale5 = Int(d / 2.0);
    }
    AtMost(dur, 10);
  }
}

void SetUsageBaselines(World& w) {
  Side& side = w.CurrentSide();
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    Slot s(side, i);
    if (IsTeamPlayer(w, side, i) && s.x.UsageBaselineMarker != 22) {
      const StatLine& l = s.l1;
      const double g = std::max(1, static_cast<int>(l.Games));
      s.x.BaselineRushAttempts[2] = l.RushAttempts;
      s.x.BaselineRushAttempts[3] = Int(0.5 + l.RushAttempts / g);
      s.x.BaselineReceptions[2] = l.Receptions;
      s.x.BaselineReceptions[3] = Int(0.5 + l.Receptions / g);
      s.x.BaselinePassAttempts = l.PassAttempts;
    }
    // Stamped on every slot, including those of other teams, so a second run changes nothing until
    // the marker is reset.
    s.x.UsageBaselineMarker = 22;
  }
}

// Works out how many more games each player may miss: those he missed in the real season, limited
// by durability, less those already missed. 4 missed at durability 8 are limited to 3.2; with 1
// already missed, 2.2 remains and 2 is stored.
void SetInjuryAllowances(World& w) {
  Side& side = w.CurrentSide();
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const GamePlanRecord& plan = w.league.GamePlans[w.scratch.TeamNumber];
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    Slot s(side, i);
    const int dur = s.r.Durability;
    const int cls = s.r.UsageClass;
    const std::string off = s.Off();
    const long r = std::max(0, side.TeamGamesPlayed - s.l2.Games);
    double m = static_cast<double>(RealSeasonGames(w, s.Season()) - s.l1.Games);

    // The draw is made for every slot, whether or not it decides.
    const long draw = RandomUpTo(*w.program.Random, 100);
    if (dur == 10 && cls == 101) m = 0;
    if (off == "QB" && dur == 10 && (s.l1.PassAttempts >= 400 + draw || cls == 101)) m = 0;
    // Quarterbacks without a defensive position have their own table of limits; the general limit
    // below still applies, so the lower of the two counts.
    if (off == "QB" && s.Def().empty()) {
      static constexpr int kMostMissed[] = {-1, -1, -1, 11, 10, 8, 6, 5, 3, 2, 0};  // by durability
      if (dur >= 3 && dur <= 10) AtMost(m, kMostMissed[dur]);
    }
    if (m > 0 && dur == 10) {
      m = 0;
      if (RandomUpTo(*w.program.Random, 2) == 1) m = 1;
    }
    AtMost(m, (10 - dur) * 1.6);
    // Replaces the figure after the durability limits, so these don't hold in this mode.
    if (rules.AlternateReality == 1) m = side.SideSeasonGames - side.AlternateRealityFactors[i].AltGames;
    AtLeast(m, 0.0);
    long allowance = CLng(m - r);
    if (rules.PresetGameDayActives != 0 && plan.UseGameDayList != 0) {
      // Looks only at games still to come. Each entry of 13 uses up one game of the allowance.
      const int last = std::clamp(static_cast<int>(rules.RegularSeasonGames), 10, 20);
      for (int k = GamesPlayed(side) + 1; k <= last; ++k)
        if (s.r.GameDayList[k] == 13) --allowance;
    }
    if (allowance < 0 || m == 0) allowance = 0;
    side.InjuryGamesAllowance[i] = static_cast<int>(allowance);
  }
}

// Starts at 100 and moves to 101 or 99 when workload passes a threshold. Defence is judged first,
// and offence can then overrule it for a two-way player; between the thresholds the earlier result
// stands.
void SetRoleClassFromWorkload(World& w) {
  Slot s = CurrentSlot(w);
  const StatLine& l = s.l1;
  const double f = IsCollegeTeam(s.side) ? 0.65 : 1.0;
  const double t = l.Tackles / (l.Games + 0.1) * f;
  const double c = l.Receptions / (l.Games + 0.1) * f;
  const double a = l.RushAttempts / (l.Games + 0.1) * f;
  const std::string off = s.Off();
  const std::string def = s.Def();
  const int total = s.x.TotalDefense;
  int k = 100;
  const bool line = IsAnyOf(def, {"DT", "DE", "DL"});
  const bool backer = IsAnyOf(def, {"DE-LB", "LB", "OLB", "ILB"});
  const bool back = IsAnyOf(def, {"S", "CB", "DB", "LB-S"});
  if (!def.empty()) {
    // Without recorded tackles the defence rating decides instead, so missing statistics don't
    // make a good defender a reserve.
    if (l.Tackles > 0) {
      if (line) {
        if (t >= 2.5 || (t >= 2 && total > 8)) k = 101;
        if (t < 1) k = 99;
      } else if (backer) {
        if (t >= 8 || (t >= 6.5 && total > 8)) k = 101;
        if (t < 2) k = 99;
      } else if (back) {
        if (t >= 2.5) k = 101;
        if (t < 1) k = 99;
      }
    } else if (line) {
      if (total > 8) k = 101;
      if (total <= 4) k = 99;
    } else if (backer) {
      if (total > 7) k = 101;
      if (total <= 4) k = 99;
    } else if (back) {
      if (total > 6) k = 101;
      if (total <= 3) k = 99;
    }
  }
  if (IsAnyOf(off, {"RB", "RB-WR"})) {
    if (a > 20) k = 101;
    // Few carries alone don't lower a back: 8 carries with 3 catches a game keep his class, but
    // with 5 catches 8 is under 10 and he gets 99.
    if (a < 10 && (a < 2 * c || a < 3)) k = 99;
  } else if (IsAnyOf(off, {"WR", "TE-WR", "TE"})) {
    if (c >= 5) k = 101;
    if (c < 2) k = 99;
  } else if (off == "QB") {
    if (l.Games * 30 < l.PassAttempts) k = 101;
    if (def.empty()) AtLeast(k, 100);
  } else if (IsAnyOf(off, {"C", "G", "T", "C-G", "C-T", "C-G-T", "G-T"})) {
    if (s.x.RunBlock > 6) k = 101;
    if (s.x.RunBlock <= 4) k = 99;
  }
  // The top class needs almost a full season: at least 15 of 16 games, or 7 of 11 for a college
  // team.
  if (s.side.SideSeasonGames * f - 1 > l.Games) AtMost(k, 100);
  s.r.UsageClass = std::clamp(k, 99, 101);
}

void RecomputeRoleClassesFromWorkload(World& w) {
  Side& side = w.CurrentSide();
  const bool college = IsCollegeTeam(side);
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    if (!IsTeamPlayer(w, side, i)) continue;
    // Professional players from 2011 on keep the class they have; college players are recomputed
    // for any season.
    if (!college && Slot(side, i).Season() >= 2011) continue;
    // SetRoleClassFromWorkload finds its player through this index. It is left on the last player
    // handled, so a caller that needs its own value must set it again.
    w.scratch.PlayerIndex = i;
    SetRoleClassFromWorkload(w);
  }
}

}  // namespace tf
