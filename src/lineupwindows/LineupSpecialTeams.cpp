// The lineup window's special-teams page: the fourteen roles with their holders and, beside
// each, up to ten ranked candidates; a double-click on a candidate gives him the role at once.

#include <algorithm>

#include "lineupwindows/LineupWindow.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// Roles are numbered 1 to 14 and serve as grid rows directly, because row 0 is the header and
// label 0 is blank. RoleHolder, Designation, SpecialFigures and SpecialCandidate all switch on
// this same number, so a new or moved role has to change in each of them.
constexpr int kRoles = 14;
constexpr const char* kRoleLabels[kRoles + 1] = {"",   "FG",  "KO",  "XP",  "P",   "PR1",  "PR2", "KR1",
                                                 "KR2", "KR3", "LS", "HLD", "ST 1", "ST 2", "ST 3"};

bool SpecialCodeIn(const std::string& s, std::initializer_list<const char*> set) {
  for (const char* x : set)
    if (s == x) return true;
  return false;
}

bool IsRosterPlayer(int p) { return p >= 1 && p <= kPlayersPerTeam; }

double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }

// The role's entry of the side's specialist tables.
int& RoleHolder(Side& side, int row) {
  switch (row) {
    case 1: return side.FieldGoalKicker;
    case 2: return side.KickoffKicker;
    case 3: return side.ExtraPointKicker;
    case 4: return side.Punter;
    case 5: return side.PuntReturner1;
    case 6: return side.PuntReturner2;
    case 7: case 8: case 9: return side.KickReturners[row - 6];
    case 10: return side.LongSnapper;
    case 11: return side.Holder;
    default: return side.StCoveragePlayers[row - 11];
  }
}

// The designation stored with the player for the one-holder roles.
U8& Designation(Side& side, int row, int p) {
  switch (row) {
    case 1: return side.Players[p].IsFieldGoalKicker;
    case 2: return side.Players[p].IsKickoffKicker;
    case 3: return side.PlayerUsage[p].IsExtraPointKicker;
    case 4: return side.Players[p].IsPunter;
    case 5: return side.Players[p].IsPuntReturner1;
    case 6: return side.PlayerRatings[p].IsPuntReturner2;
    case 10: return side.Players[p].IsLongSnapper;
    default: return side.Players[p].IsHolder;
  }
}

}  // namespace

// The coverage figure a coverage starter shows: his rating, or for a rating of 0 -1 (a player
// without real tackles outside the skill and defensive positions) and -2 (such a quarterback,
// lineman, kicker or punter).
int ShownCoverageRating(const Side& side, int p) {
  const int rating = side.PlayerUsage[p].SpecialTeamsLevel;
  if (rating != 0) return rating;
  const std::string off = Trim(side.Players[p].OffPosition.Get());
  const std::string def = Trim(side.Players[p].DefPosition.Get());
  const std::string st = Trim(side.Players[p].StPosition.Get());
  // The order matters: a tackle or a skill or defensive position leaves the 0 standing before the
  // line positions are looked at. A guard with one tackle shows 0, a guard with none shows -2.
  if (side.StatLines[1][p].Tackles != 0) return 0;
  if (Left(off, 2) == "RB" || Left(off, 2) == "WR" || Left(off, 2) == "TE") return 0;
  if (Right(def, 2) == "LB" || Left(def, 2) == "DB" || Left(def, 2) == "CB" || Left(def, 1) == "S") return 0;
  if (Left(off, 2) == "QB" || SpecialCodeIn(off, {"T", "G", "C", "C-G", "C-T", "G-T", "OL"}) || Left(st, 1) == "K" ||
      Left(st, 1) == "P")
    return -2;
  return -1;
}

// The text beside a name, taken from the stat line that StatLineMode selects. Ratio turns a zero
// denominator into 0.0, so a kicker without attempts still gets a figure; 18 field goals in 24
// tries read 75.0. The long snapper and the holder have no figures.
std::string LineupWindowForm::SpecialFigures(int row, int p, bool holder) {
  const Side& side = TheSide();
  const StatLine& line = Line(p);
  const PlayerRecord& pr = side.Players[p];
  const bool hide = w_.league.LeagueRules.HideRealStats != 0;
  switch (row) {
    case 1:
      return "FG " + Format(100 * Ratio(line.FieldGoalsMade, line.FieldGoalsAttempted), "#0.0") + "  Lg " +
             TrimStr(line.FieldGoalLong.Get()) + "  XP " +
             Format(100 * Ratio(line.ExtraPointsMade, line.ExtraPointsAttempted), "#0.0");
    case 2:
      return hide ? "" : "KO " + TrimStr(pr.KickoffDistance.Get()) + "  Ret Adj " + TrimStr(pr.KickReturnAdjustment.Get());
    case 3:
      if (holder && hide) return "";
      return "XP " + Format(100 * Ratio(line.ExtraPointsMade, line.ExtraPointsAttempted), "#0.0");
    case 4: return "PT " + TrimStr(line.Punts.Get()) + " " + Format(Ratio(line.PuntYardage, line.Punts), "#0.0");
    case 5: case 6:
      return "PR " + RightAlign(TrimStr(line.PuntReturns.Get()), 3) + " " +
             RightAlign(Format(Ratio(line.PuntReturnYards, line.PuntReturns), "#0.0"), 5);
    case 7: case 8: case 9:
      return "KR " + RightAlign(TrimStr(line.KickReturns.Get()), 3) + " " +
             RightAlign(Format(Ratio(line.KickReturnYardage, line.KickReturns), "##0.0"), 5);
    case 12: case 13: case 14:
      // A candidate shows his stored level as it is, while the man in the role shows the figure
      // from ShownCoverageRating, and only if the league uses the coverage option.
      if (!holder) return TrimStr(side.PlayerUsage[p].SpecialTeamsLevel.Get());
      return w_.league.LeagueRules.STCoverageOption != 0 ? "ST " + TrimStr(ShownCoverageRating(side, p)) : "";
    default: return "";
  }
}

// Whether player p may be listed for the role (besides eligibility), and his score.
bool LineupWindowForm::SpecialCandidate(int row, int p, double& score) {
  Side& side = TheSide();
  const PlayerRecord& pr = side.Players[p];
  const StatLine& line = Line(p);
  const StatLine& real = side.StatLines[1][p];
  const std::string st = Trim(pr.StPosition.Get());
  const std::string off = Trim(pr.OffPosition.Get());
  const std::string def = Trim(pr.DefPosition.Get());
  const bool kicker = Left(st, 1) == "K";
  const bool punter = Right(st, 1) == "P";
  // Keeps out players who already have the role. Paired roles are tested as a group, so the first
  // punt returner is not offered as the second one either.
  auto holds = [&](int first, int last) {
    for (int r = first; r <= last; ++r)
      if (RoleHolder(side, r) == p) return true;
    return false;
  };
  score = 0;
  switch (row) {
    case 1:
      if (holds(1, 1) || !(kicker || real.ExtraPointsAttempted != 0 || real.FieldGoalsAttempted != 0)) return false;
      // The extra 1 in the denominator avoids a division by zero and holds back small samples: 1
      // of 1 scores 50, 18 of 20 scores about 85.7. The extra point share adds less than 1 as long
      // as no more are made than tried, so it mostly splits near ties.
      score = 100.0 * line.FieldGoalsMade / (line.FieldGoalsAttempted + 1) +
              static_cast<double>(line.ExtraPointsMade) / (line.ExtraPointsAttempted + 1);
      return true;
    case 2:
      if (holds(2, 2) || !kicker) return false;
      // The added 100 keeps the score above zero unless distance and adjustment together fall to
      // -100 or lower; DisplaySpecial lists nobody with a score of 0 or less.
      score = pr.KickoffDistance + pr.KickReturnAdjustment + 100;
      return true;
    case 3:
      if (holds(3, 3) || !(kicker || real.ExtraPointsAttempted != 0 || real.FieldGoalsAttempted != 0)) return false;
      score = static_cast<double>(line.ExtraPointsMade) / (line.ExtraPointsAttempted + 1);
      return true;
    case 4:
      if (holds(4, 4) || !(punter || real.Punts != 0)) return false;
      score = static_cast<double>(line.PuntYardage) / (line.Punts + 1);
      return true;
    case 5: case 6:
      if (holds(5, 6) || !(SpecialCodeIn(st, {"PR", "RET"}) || real.PuntReturns != 0)) return false;
      score = static_cast<double>(line.PuntReturnYards) / (line.PuntReturns + 1);
      return true;
    case 7: case 8: case 9:
      if (holds(7, 9) || !(SpecialCodeIn(st, {"KR", "RET"}) || real.KickReturns != 0)) return false;
      score = static_cast<double>(line.KickReturnYardage) / (line.KickReturns + 1);
      return true;
    case 10: {
      const bool center = SpecialCodeIn(off, {"C", "OL", "C-G", "C-T"});
      if (holds(10, 10) || !(pr.CanLongSnap != 0 || center)) return false;
      // The 1000 puts flagged snappers ahead of plain centers with ordinary block ratings: with a
      // RunBlock of 7 the scores are 1007 and 7. An unflagged center with a RunBlock of 0 scores 0
      // and is not listed.
      score = (pr.CanLongSnap != 0 ? 1000 : 0) + (center ? side.PlayerExtras[p].RunBlock.Get() : 0);
      return true;
    }
    case 11:
      if (holds(11, 11) || !(pr.CanHold != 0 || off == "QB" || st == "P")) return false;
      // A quarterback without the flag needs ten pass attempts or ten punts to score at all;
      // otherwise he passes the test above but stays at 0 and off the list.
      score = (pr.CanHold != 0 ? 1000 : 0) + (line.Punts > 9 ? 10 : 0) + (line.PassAttempts > 9 ? 11 : 0);
      return true;
    default: {
      if (holds(12, 14)) return false;
      const PlayerExtraRecord& x = side.PlayerExtras[p];
      if (real.Games > 9) {
        if (SpecialCodeIn(off, {"WR", "TE-WR"})) score += 30 - x.Receiving;
        if (SpecialCodeIn(off, {"RB", "RB-WR"})) score += 10 - real.RushAttempts / 50.0;
        if (SpecialCodeIn(def, {"CB", "S", "DB"})) score += 100 - x.TotalDefense;
        if (SpecialCodeIn(def, {"OLB", "ILB", "LB"})) score += 50 - x.TotalDefense;
      }
      score += 100.0 * side.PlayerUsage[p].SpecialTeamsLevel;
      return true;
    }
  }
}

// Rebuilds the whole page from the side's tables. ClearPage has to run first: it sets the stat
// mode that Line reads, and it sizes both grids for eleven slots, which the assigns below then
// replace with fifteen rows.
void LineupWindowForm::DisplaySpecial() {
  ClearPage();
  Side& side = TheSide();
  Grid.assign(kRoles + 1, {});
  GridCellPlayer.assign(kRoles + 1, {});
  GridColumnWidths = {550, 2100, 3100, 0};
  for (int c = 4; c < kColumns; ++c) GridColumnWidths[static_cast<std::size_t>(c)] = 3600;
  Grid[0][0] = "Pos";
  Grid[0][1] = "Specialist";
  for (int row = 1; row <= kRoles; ++row) {
    auto& cells = Grid[static_cast<std::size_t>(row)];
    cells[0] = kRoleLabels[row];
    // The holder is shown even if he is not eligible at present. His cell gets no entry in
    // GridCellPlayer, so a double-click on his name does nothing.
    const int holder = RoleHolder(side, row);
    if (IsRosterPlayer(holder)) {
      cells[1] = side.PlayerLastName[holder];
      cells[2] = SpecialFigures(row, holder, true);
    }
    std::vector<int> listed;
    // Each pass picks the best player not yet listed. The comparison is strict, so equal scores go
    // to the lower player number, and the first pass that finds nobody ends the row because later
    // ones would find nobody either.
    for (int pick = 1; pick <= kPicks; ++pick) {
      int best = 0;
      double bestScore = 0;
      for (int p = 1; p <= kPlayersPerTeam; ++p) {
        if (side.Players[p].PlayerTeam != w_.scratch.TeamNumber || EligiblePlayers[static_cast<std::size_t>(p)] != 1)
          continue;
        if (std::find(listed.begin(), listed.end(), p) != listed.end()) continue;
        double score = 0;
        if (!SpecialCandidate(row, p, score)) continue;
        if (score > 0 && score > bestScore) {
          best = p;
          bestScore = score;
        }
      }
      if (best == 0) break;
      listed.push_back(best);
      const auto column = static_cast<std::size_t>(pick + 3);
      GridCellPlayer[static_cast<std::size_t>(row)][column] = best;
      cells[column] = LeftAlign(side.PlayerLastName[best], 12) + " " + SpecialFigures(row, best, false);
    }
  }
}

// Takes the player from the cell as last drawn. The header row, blank cells and the holder's
// column carry no player and change nothing. Each role is kept twice, in the side's table and with
// the player, and both must change together.
void LineupWindowForm::AssignSpecial(int row, int column) {
  if (row < 1 || row > kRoles || column < 0 || column >= kColumns) return;
  if (row >= static_cast<int>(GridCellPlayer.size())) return;
  const int p = GridCellPlayer[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  if (!IsRosterPlayer(p)) return;
  Side& side = TheSide();
  // This is a reference into the table, so the old holder's mark has to be cleared before the
  // entry is overwritten; afterwards his number is gone.
  int& entry = RoleHolder(side, row);
  if (row >= 7 && row <= 9) {
    if (IsRosterPlayer(entry)) side.Players[entry].KickReturnerSlot = 0;
    entry = p;
    side.Players[p].KickReturnerSlot = static_cast<std::uint8_t>(row - 6);
  } else if (row >= 12) {
    const int k = row - 11;
    // Every player marked with this slot is cleared, not just the one in the table, and p is taken
    // out of any other coverage slot. That leaves one player per slot and one slot per player.
    for (int q = 1; q <= kPlayersPerTeam; ++q)
      if (side.PlayerUsage[q].CoverageUnitSlot == k) side.PlayerUsage[q].CoverageUnitSlot = 0;
    for (int j = 1; j <= 3; ++j)
      if (side.StCoveragePlayers[j] == p) side.StCoveragePlayers[j] = 0;
    side.PlayerUsage[p].CoverageUnitSlot = static_cast<std::uint8_t>(k);
    side.StCoveragePlayers[k] = p;
  } else {
    if (IsRosterPlayer(entry)) Designation(side, row, entry) = 0;
    entry = p;
    Designation(side, row, p) = 1;
  }
  // The redraw takes the new holder out of the candidates and lets the old one back in if he
  // qualifies.
  DisplaySpecial();
}

}  // namespace tf
