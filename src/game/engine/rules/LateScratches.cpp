// Late scratches: players ruled out just before the opening kickoff.

#include <algorithm>

#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/InjuryRecords.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;

// Step 2: a healthy reserve of each skill position outside the lineup of the called formation.
void ReserveFlags(World& w, int side) {
  PlayState& play = w.play;
  const Side& s = w.sides[side];
  ForEachHealthyReserve(w, side, [&](int p, std::string_view pos, const StatLine& real) {
    if (pos == "QB" && real.PassAttempts > 20) play.BackupQbAvailable = 1;
    if (IsOneOf(pos, {"RB", "QB-RB", "RB-WR"})) {
      const float u = static_cast<float>(Uniform(w));
      if (static_cast<float>(real.RushAttempts / (real.Games + 0.1)) >= 1.0f + 2.0f * u) play.BackupRbCount = 1;
    }
    if (IsOneOf(pos, {"WR", "RB-WR", "TE-WR"}) && real.Receptions >= 5 + Draw(w, 5)) play.BackupWrCount = 1;
    if (IsOneOf(pos, {"TE", "TE-WR"}) && (real.Receptions >= 6 || s.PlayerExtras[p].RunBlock >= 3)) play.BackupTeCount = 1;
  });
}

// Real-life games missed (M) and replay games missed (R) of the late-scratch rules.
void MissedGames(const World& w, int side, int p, double& real, double& replay) {
  const Side& s = w.sides[side];
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const int durability = s.PlayerRatings[p].Durability;
  const double seasonGames = SeasonGamesOfYear(w, s.StatLines[1][p].SeasonYearCode + 1850);
  real = std::min(seasonGames - s.StatLines[1][p].Games, (10 - durability) * seasonGames / 10);
  if (rules.AlternateReality == 1) real = 0.7 * (10 - durability) * seasonGames / 10;
  replay = s.TeamGamesPlayed - s.StatLines[2][p].Games;
  if (rules.IsPlayoffLeague == 1) {
    const GamePlanRecord* plan = PlanOfSide(w, side);
    if (plan != nullptr) replay += plan->RegularSeasonGamesMissed[p];
  }
}

bool ReserveCovers(const World& w, ShortCode position) {
  const std::string last = Right(position.Text(), 2);
  const PlayState& play = w.play;
  if (last == "QB") return play.BackupQbAvailable != 0;
  if (last == "RB") return play.BackupRbCount != 0;
  if (last == "WR") return play.BackupWrCount != 0;
  if (last == "TE") return play.BackupTeCount != 0;
  return true;
}

// Step 3 for one player; true when he is scratched.
bool Scratched(World& w, int side, int p) {
  const Side& s = w.sides[side];
  const int durability = s.PlayerRatings[p].Durability;
  if (!s.Players[p].StPosition.Get().empty() || s.Players[p].InjuryGames != 0 || s.StatLines[3][p].InjuryMark != 0 ||
      durability > 9)
    return false;
  w.scratch.OffensePosition = OffPositionOf(w, side, p);
  w.scratch.DefensePosition = DefPositionOf(w, side, p);
  w.penalty.PenaltyPlayerName = Surname(w, side, p);
  double real = 0;
  double replay = 0;
  MissedGames(w, side, p, real, replay);
  if (real == 0) return false;
  const long caught = Draw(w, 10);
  if (replay >= real && caught < 10) return false;
  if (replay >= real && w.league.LeagueRules.LimitGamesMissed == 1) return false;
  if (!ReserveCovers(w, w.scratch.OffensePosition)) return false;
  if (w.scratch.OffensePosition == "QB" && durability >= 9) {
    const long a = Draw(w, 10);
    const long b = Draw(w, 100);
    if (a <= 9 && s.StatLines[1][p].PassAttempts >= 300 + b) return false;
  }
  if (Draw(w, 9) < durability) return false;
  if (Draw(w, 9) < durability) return false;
  return Draw(w, 200) == 1;
}

void ScratchPlayer(World& w, int side, int p) {
  const std::string surname = Surname(w, side, p);
  const int colour = SideColour(w, side);
  w.play.InjuryWeeks = 1;
  const long a = Draw(w, 10);
  AddLine(w, a <= 2 ? "late injury report.." : a == 3 ? "late scratch.." : a == 4 ? "late inactive.." : "we have an injury scratch..",
          colour);
  const long b = Draw(w, 10);
  AddLine(w, surname + (b <= 2 ? " is unavailable" : b <= 4 ? " is out" : b <= 6 ? " is inactive for today" : " is out for today"),
          colour);
  AddLine(w, "    ", colour);
  w.play.InjuryDurationText = surname + " out this game";
  AddLateScratchReportLine(w, side, p);
  WriteHistoryLine(w, HistoryLineHead(w, side, p, "Pre      ") + "Out", {w.play.InjuryWeeks, false});
  w.scratch.LoopSide = side;
  w.scratch.PlayerIndex = p;
  RemovePlayerFromGame(w);
}

}  // namespace

void CheckLateScratches(World& w) {
  for (int side = 1; side <= 2; ++side) {
    const GamePlanRecord* plan = PlanOfSide(w, side);
    if (plan != nullptr && plan->UseGameDayList == 1) continue;
    ReserveFlags(w, side);
    for (int p = 1; p <= kPlayersPerTeam; ++p)
      if (OnSideTeam(w, side, p) && Scratched(w, side, p)) ScratchPlayer(w, side, p);
  }
}

}  // namespace tf
