/*
 * Brings the ratings, usage limits and salaries of a loaded team into line with its real-life
 * statistics, slot by slot over the side w.scratch.LoopSide. Work is handed to the reference
 * procedures through w alone, so a loop stores its slot in w.scratch.PlayerIndex before it calls
 * one. Stored markers record which derived values were settled at an earlier load and spare them a
 * second conversion. SetOverallDefense combines the defensive ratings that ConvertRatingsAtLoad
 * leaves, so it gives stale totals if it runs first.
 */
#include <algorithm>
#include <string>

#include "game/loading/PlayerFactors.h"
#include "game/loading/PlayerLoadHelpers.h"
#include "game/loading/PlayerRatings.h"
#include "reference/Ratings.h"
#include "reference/Salary.h"
#include "reference/UsageLevels.h"
#include "support/Numbers.h"

namespace tf {

using namespace loading;

namespace {

// Whether the player's defensive ratings fit his position; a misfit is converted again.
bool DefensiveRatingsFit(const std::string& def, int run, int pass) {
  if (IsAnyOf(def, {"DT", "DE", "DL"}) && pass > 0) return false;
  if (IsAnyOf(def, {"CB", "S", "DB"}) && (pass < run || pass == 0)) return false;
  if (IsAnyOf(def, {"LB", "OLB", "ILB"}) && run == 0 && pass == 0) return false;
  if (def == "DE-LB" && (run == 0 || run + 1 < pass)) return false;
  return true;
}

void ConvertTeamPlayerRatings(World& w, Slot& s) {
  PlayerExtraRecord& x = s.x;
  const std::string def = s.Def();
  if (def.empty()) {
    x.RunDefense = 0;
    x.PassDefense = 0;
    x.PassRush = 0;
  }
  // Positionless players get their defence cleared above before this exit, so that happens even on
  // a record that is already stamped.
  if (x.RatingsMarker == kRatingsMarker) return;
  if (!def.empty()) {
    for (U8* v : {&x.RunDefense, &x.PassDefense, &x.PassRush, &s.p.BaseRunDefense, &s.p.BasePassDefense,
                  &s.p.BasePassRush})
      if (*v > 15) *v = 0;
    if (x.RunDefense + x.PassDefense + x.PassRush < 2) x.RatingsMarker = 0;
  }
  if (!DefensiveRatingsFit(def, x.RunDefense, x.PassDefense)) x.RatingsMarker = 0;
  CheckReceivingRating(w);
  if (s.l1.SeasonYearCode == 156) x.RatingsMarker = kRatingsMarker;
  if (s.l1.Receptions > 0 && (x.Receiving > 14 || x.Receiving == 0)) x.RatingsMarker = 0;
  if (x.RunDefense > 12 || x.PassDefense > 12 || x.PassRush > 12 || x.RunBlock > 12 || x.PassBlock > 12)
    x.RatingsMarker = 0;
  if (x.RatingsMarker != kRatingsMarker) ConvertStatsToRatings(w);
  x.RatingsMarker = kRatingsMarker;
  // The separate marker is set before the ratio is looked at, so a back is considered once whether
  // or not he gains. With 30 receptions and 40 carries r is 30 / 41 = 0.73, worth 2 points; 20 and
  // 50 give 0.39, worth 1.
  if (s.Season() < 2011 && s.r.ReceivingBoostMarker != 99 && s.Off() == "RB" && s.l1.Receptions > 9) {
    s.r.ReceivingBoostMarker = 99;
    const double r = s.l1.Receptions / (s.l1.RushAttempts + 1.0);
    if (r > 0.6) x.Receiving += 2;
    else if (r > 0.3) x.Receiving += 1;
  }
  AtMost(x.Receiving, 13);
}

}  // namespace

void SetUsageLevelsAtLoad(World& w) {
  Side& side = w.CurrentSide();
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    w.scratch.PlayerIndex = i;
    Slot s(side, i);
    const std::string off = s.Off();
    if (StartsWith(off, "QB") && (s.l1.Games == 0 || s.l1.PassAttempts == 0) && s.r.Durability < 2) s.r.Durability = 10;
    AtMost(s.r.Durability, 10);
    ComputeUsageLevels(w);
    w.scratch.PlayerIndex = i;
    int level;
    if (IsAnyOf(off, {"QB", "QB-RB"})) level = side.PassingPenaltyLevel[i];
    else if (IsAnyOf(off, {"RB", "RB-WR"})) level = side.RushingPenaltyLevel[i];
    else level = side.ReceivingPenaltyLevel[i];
    side.UsageLimited[i] = level != 0 ? 1 : 0;
    StatLine& l = s.l1;
    if (l.ForcedFumbles > 10) l.ForcedFumbles = 0;
    if (l.SeasonYearCode < 149) AtMost(l.ForcedFumbles, 5);
    // 200 yards on 40 carries with 2 touchdowns give 10 * 5 + 3 * 2 = 56. Without carries the
    // average counts as 0, which also avoids a division by zero.
    if (l.RushLong == 0 && l.RushYards > 10) {
      const double y = std::clamp(l.RushAttempts != 0 ? static_cast<double>(l.RushYards) / l.RushAttempts : 0.0, 0.0, 6.0);
      l.RushLong = std::min<long>(99, CInt(10 * y + 3 * l.RushTouchdowns));
    }
    if (l.ReceivingLong == 0 && l.ReceivingYards > 10) {
      const double y =
          std::clamp(l.Receptions != 0 ? static_cast<double>(l.ReceivingYards) / l.Receptions : 0.0, 0.0, 25.0);
      long lng = std::min<long>(99, CInt(3 * y + 3 * l.ReceivingTouchdowns));
      if (l.Receptions < 5) AtMost(lng, 30);
      l.ReceivingLong = lng;
    }
  }
  // Usage limits count only in league games.
  if (w.game.GameKind == "E" || !GameInProgress(w)) {
    // Empties the tables of every entry in w.sides, including a side loaded earlier, and does so
    // after the loop so that the levels just computed do not survive.
    for (Side& any : w.sides) {
      any.RushingPenaltyLevel.Clear();
      any.ReceivingPenaltyLevel.Clear();
      any.PassingPenaltyLevel.Clear();
      any.UsageLimited.Clear();
    }
  }
}

void ConvertRatingsAtLoad(World& w) {
  Side& side = w.CurrentSide();
  const TeamRecord& h = side.SideTeamHeader;
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    w.scratch.FreeAgentRatingMode = 0;
    w.scratch.PlayerIndex = i;
    Slot s(side, i);
    PlayerExtraRecord& x = s.x;
    if (h.RosterFormatMarker != 2004 && h.SeasonYear < 2004) x.RatingsMarker = 0;
    // This overrides the reset above: a player from a later season keeps his ratings even on an
    // older team.
    if (s.Season() > 2005) x.RatingsMarker = kRatingsMarker;
    if (IsTeamPlayer(w, side, i)) {
      ConvertTeamPlayerRatings(w, s);
    } else {
      for (U8* v : {&x.RunBlock, &x.PassBlock, &x.RunDefense, &x.PassDefense, &x.PassRush, &x.TotalDefense}) *v = 0;
      x.RatingsMarker = kRatingsMarker;
    }
  }
}

void SetOverallDefense(World& w) {
  Side& side = w.CurrentSide();
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    Slot s(side, i);
    PlayerExtraRecord& x = s.x;
    x.TotalDefense = OverallDefense(x.RunDefense, x.PassDefense, x.PassRush);
    if (s.Def().empty()) {
      x.RunDefense = 0;
      x.PassDefense = 0;
      x.PassRush = 0;
      s.p.BaseRunDefense = 0;
      x.TotalDefense = 0;
    }
  }
}

void SetSalariesAtLoad(World& w) {
  Side& side = w.CurrentSide();
  const bool bothComputer =
      GameInProgress(w) && w.sides[1].SideCoachType == "C" && w.sides[2].SideCoachType == "C";
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    if (!IsTeamPlayer(w, side, i)) continue;
    w.scratch.PlayerIndex = i;
    Slot s(side, i);
    const int season = s.Season();
    int marker = 166;
    if (season == 2021 && (StartsWith(s.St(), "K") || StartsWith(s.St(), "P"))) marker = 178;
    if (season > 2021) marker = 0;
    // From season 2022 on, due holds by itself, whatever the stored marker says. Up to 2021 the
    // marker makes a recomputation happen once: a 2019 player stamped 166 is left alone, while a
    // 2021 kicker stamped 166 is due because his marker is 178.
    bool due = ((season > 2017 || s.p.Salary < 100) && s.r.SalaryMarker != marker) || season > 2021;
    if (bothComputer) due = false;
    // A salary of 0 is filled in even when the league rule is off or both coaches are computers.
    if (s.p.Salary == 0 || (w.league.LeagueRules.AutoSalary != 0 && due)) {
      SetPlayerSalary(w);
      s.r.SalaryMarker = marker;
    }
    if (s.p.Salary < 0) s.p.Salary = 0;
  }
}

void SetReceivingRatingsAtLoad(World& w) {
  Side& side = w.CurrentSide();
  if (IsCollegeTeam(side)) {
    for (int i = 1; i <= kPlayersPerTeam; ++i) {
      if (side.PlayerExtras[i].CollegeReceivingMarker == 4) continue;
      w.scratch.PlayerIndex = i;
      RateReceiver(w);
    }
  }
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    w.scratch.PlayerIndex = i;
    Slot s(side, i);
    // The stamp comes after the college loop, which reads it and so skips this player at later
    // loads.
    if (IsTeamPlayer(w, side, i)) s.x.CollegeReceivingMarker = 4;
    if (s.l1.Receptions == 0) s.x.Receiving = 0;
    else if (s.x.Receiving == 0) RateReceiver(w);
  }
}

}  // namespace tf
