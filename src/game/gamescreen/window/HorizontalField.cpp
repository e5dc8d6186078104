// The horizontal field: 120 yards from left to right, side 1 attacking to the right. The ball
// and its lane, the down marker, the first-down line and the goal posts; the offence's start
// spots and captions by phase (scrimmage, punt, kickoff return, kick); the defence's; and the
// boxes placed from the spots.

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "game/gamescreen/window/FieldSceneCommon.h"
#include "support/Numbers.h"

namespace tf {

using namespace field;

namespace {

// Measures shared by both teams' layouts, in the units of the field picture. BallLeft is working
// state: on kickoffs it is set once for the receivers and again for the kicking team.
struct Geometry {
  double W = 0;         // the field picture's width
  double Hpic = 0;      // its height (the field image fills it)
  double BoxH = 0;      // player boxes
  double BoxW = 0;
  double BallW = 0;
  double BallH = 0;
  double DepthUnit = 0;  // DepthUnitWidth
  double LaneUnit = 0;   // the lateral unit before its size factor
  double BallLeft = 0;
  double BallLateral = 0;
  bool FarLane = false;

  // Spreads the men near the ball more than those out wide, alike on both sides: lateral 6 is
  // drawn at 6.78 lane units, 12 at 12.72 and 16 at 16.32.
  double LateralUnit(double lateral) const {
    const double a = std::fabs(lateral);
    return LaneUnit * (a <= 9 ? 1.13 : a <= 12 ? 1.06 : 1.02);
  }
};

// Kickoff phases put the receiving team in the offence's role and the kicking team in the
// defence's.
bool IsKickoffPhase(const LongCode& s) { return IsOneOf(s, "KICKOFF", "KICKRETURN", "KICKRETURN-2"); }
bool IsPuntPhase(const LongCode& s) { return IsOneOf(s, "PUNTDEFENSE", "PUNTRETURN", "PUNT"); }

// The spot of the coming snap on the hash marks, as the display uses it.
std::string HashSpot(const World& w) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  std::string spot = w.play.BallHashSpot.Str();
  if (rules.HashmarkRules == 0) return "M";
  // After 1931 the "+" is dropped, so "L+" becomes "L" and the far lanes are used for seasons up
  // to 1931 alone.
  if (rules.SeasonYear > 1931 && spot.size() > 1) spot = spot.substr(0, 1);
  // Kicks, tries and the opening phases are shown in the middle, whatever spot the play state
  // still holds.
  if (IsOneOf(w.game.GameSituation,
              "KICKRETURN", "KICK", "KICKRETURN-2", "EXTRAPOINT", "KICKOFF", "GAMESTART-1", "GAMESTART-2", "COINTOSS")) {
    spot = "M";
  }
  return spot;
}

// Returns the top edge of a box of height h standing on the spot, not the spot's centre; the
// ball's top adds the half box back. Left and right swap for side 2, which faces the other way:
// side 1 attacks to the right, so its left is the upper part of the picture. An unknown spot falls
// back to the middle.
double Lane(const World& w, const std::string& spot, double H, double h) {
  if (w.league.LeagueRules.HashmarkRules == 0 || spot == "M") return H / 2 - h / 2;
  const bool one = w.play.OffenseSide == 1;
  const double left = H * (23.583 - 0.4) / 55.333 - h / 2;
  const double right = H * (1 - (23.583 - 0.6) / 55.333) - h / 2;
  if (spot == "L") return one ? left : right;
  if (spot == "R") return one ? right : left;
  if (spot == "L+") return one ? H * 0.24 : H * 0.7;
  if (spot == "R+") return one ? H * 0.7 : H * 0.24;
  return H / 2 - h / 2;
}

// The ball's left edge for an offence attacking from `side`.
double BallRule(int side, int yardsToGoal, double W, double ballWidth) {
  // The picture spans 120 yards with goal lines at 10 and 110. With W = 12000 and 30 yards to go
  // to the goal, side 1's ball has its right edge at 8000 and side 2's has its left edge at 4000,
  // so the leading edge touches the spot either way.
  if (side == 1) return std::nearbyint(std::nearbyint((110.0 - yardsToGoal) / 120.0 * W) - ballWidth);
  return std::nearbyint((yardsToGoal + 10.0) / 120.0 * W);
}

// Builds the text in layers, the later ones winning: position letter or blocking rating, then the
// plain position code when ratings are hidden or not wanted, then the uniform number or the
// initials.
std::string OffenseCaption(World& w, int slot, int player, int index) {
  const PlayState& p = w.play;
  const FormationTables& f = w.program.Formations;
  const Side& side = w.sides[p.OffenseSide];
  const std::string slotCode = f.OffenseSlotPositions[index][slot].Str();
  std::string caption;
  bool lineman = false;
  double run = 0;
  double pass = 0;
  if (slot <= 5) {
    caption = slotCode.substr(0, 1);
    if (index == 12 && (slot == 4 || slot == 5)) caption = OffCode(w, p.OffenseSide, player) == "WR" ? "W" : "T";
    // A lineman lined up as a tight end is shown by his blocking rather than by a letter. With 12
    // for the run and 8 for the pass he gets 9 and 6, shown as 7; with plays out counted against
    // him the 0.8 factor makes it 7 and 5, shown as 6.
    if (slotCode == "TE" && InSet(OffCode(w, p.OffenseSide, player), {"C", "T", "G", "C-G", "G-T", "OL", "C-T"})) {
      const PlayerExtraRecord& x = side.PlayerExtras[player];
      const double tired = w.play.PlaysOut[p.OffenseSide][player] > 0 ? 0.8 : 1.0;
      run = std::floor(0.75 * x.RunBlock * tired + 0.5);
      pass = std::floor(0.75 * x.PassBlock * tired + 0.5);
      lineman = true;
    }
  } else if (slot == 6) {
    caption = "Q";
  } else {
    // The rating routine takes its input from shared scratch fields and leaves its results there,
    // so the fields are filled before the call and the results read before this scope ends.
    RatingScratch keep(w);
    Scratch& s = w.scratch;
    s.LoopSide = p.OffenseSide;
    s.PlayerIndex = player;
    s.TeamNumber = side.SideTeamNumber;
    s.OffensePosition = PositionCodeOf(OffCode(w, p.OffenseSide, player));
    s.LineupNo = index;
    s.LineupSlot = slot;
    ComputeBlockerRatings(w);
    run = std::floor(s.EffectiveRunRating);
    pass = std::floor(s.EffectivePassRating);
    lineman = true;
  }
  // The mean of the two ratings, rounded down and capped at 10 so that it fits a two-character
  // box.
  if (lineman) caption = fmt::format("{:>2}", std::min(10L, static_cast<long>(std::floor((run + pass) / 2))));
  // The uniform numbers and the initials tell nothing of the real statistics: they show in a
  // league that hides those too.
  const int display = w.program.BBsetup.HorizontalPlayerDisplay;
  if (w.league.LeagueRules.HideRealStats != 0 || display == 0) caption = slotCode == "WR" || slotCode == "T/W" ? "W" : slotCode;
  if (display == 2) {
    const std::string number = UniformText(w, p.OffenseSide, player);
    // A player without a number keeps the caption he already has.
    if (!number.empty()) caption = number;
  } else if (display == 3) {
    caption = Initials(w, p.OffenseSide, player);
  }
  return caption;
}

}  // namespace

// Steps 14.1 to 14.9: the scrimmage start spots.
void ScrimmageStartSpots(const PlayState& p, const FormationTables& f, const Side* offense, int index,
                         const std::string& spot, Arr<StartSpot, 1, 11>& at) {
  // Without an offence each slot reads as player 0, so the layout can be worked out from the
  // formation alone.
  const auto playerAt = [&p, offense](int slot) {
    return offense != nullptr ? offense->OffenseLineups[std::clamp(p.OffensiveFormation, 1, 13)][slot] : 0;
  };
  // Slots 1 to 5 are filled in order by backs, receivers and tight ends. With two backs, two
  // receivers and one tight end, the backs hold 1 and 2, the receivers 3 and 4 and the tight end
  // 5. Slot 6 is the passer and 7 to 11 the line.
  const int rb = f.FormationRunningBacks[index];
  const int wr = f.FormationWideReceivers[index];
  const int te = f.FormationTightEnds[index];
  const int first = rb + 1;
  // Lateral is positive to the offence's left and Depth is negative behind the line of scrimmage.
  // Slots outside 1..11 are ignored, so a formation whose counts run past the lineup writes
  // nothing out of bounds; lat and dep keep the same rule for one half of the spot.
  auto set = [&](int slot, double lateral, double depth) {
    if (slot >= 1 && slot <= 11) at[slot] = {lateral, depth};
  };
  auto lat = [&](int slot, double lateral) {
    if (slot >= 1 && slot <= 11) at[slot].Lateral = lateral;
  };
  auto dep = [&](int slot, double depth) {
    if (slot >= 1 && slot <= 11) at[slot].Depth = depth;
  };
  for (int s = 1; s <= 11; ++s) at[s].Depth = 0;
  set(6, 0, -3.4);
  if (p.ShotgunFlag == "Y") dep(6, -8);
  // Comes after the shotgun test, so the pistol's depth wins if both flags are set.
  if (p.PistolFlag == 1) dep(6, -5);
  // Slot 9 is the man over the ball, at lateral 0.
  const double line[] = {6, 3, 0, -3, -6};
  for (int s = 7; s <= 11; ++s) lat(s, line[s - 7]);
  // Receivers.
  if (wr > 0) {
    for (int s = first; s < first + wr; ++s) dep(s, 0);
    // Receivers step back off the line by the number of tight ends short of two. With one tight
    // end it is the receiver on the strong side, where the tight end stands; with none, both of
    // the first two.
    const int n = std::clamp(2 - te, 0, 2);
    if (n == 1) dep(p.StrongSide == "L" ? first : first + 1, -1);
    if (n == 2) {
      dep(first, -1);
      dep(first + 1, -1);
    }
    switch (wr) {
      case 1:
        lat(first, 13.5);
        if (te == 2 || te == 3) dep(first, -1);
        if (rb == 3) lat(first, 14);
        if (te == 3) lat(first, 16);
        break;
      case 2:
        lat(first, 13.5);
        lat(first + 1, -13.5);
        if (te == 2) {
          dep(first, -1);
          dep(first + 1, -1);
        }
        break;
      case 3:
        // The rfind call with position 0 is a starts-with test, so it takes "R" and "R+" alike.
        lat(first, spot.rfind("R", 0) == 0 ? 11 : 12);
        lat(first + 1, -13.5);
        lat(first + 2, 16.5);
        break;
      case 4:
        lat(first, 12);
        lat(first + 1, -12);
        lat(first + 2, 16.8);
        lat(first + 3, -16.8);
        break;
      default:
        lat(first, 12);
        lat(first + 1, -12);
        lat(first + 2, 16.3);
        lat(first + 3, -16.3);
        set(first + 4, spot.rfind("L", 0) == 0 ? -15.5 : 14.15, -4);
        break;
    }
    // Trips.
    if (p.SpecialFormation == 2 || p.SpecialFormation == 3) {
      const bool left = p.SpecialFormation == 2;
      static const double three[2][3] = {{12, 15, 18}, {-12, -15, -18}};
      static const double four[2][4] = {{-15, 11, 14, 17}, {15, -12, -15, -18}};
      static const double five[2][5] = {{15, -12, 18, -18, 12}, {-15, 12, -18, 18, -12}};
      // Row 0 is trips to the left. For three receivers or fewer all go to that side; with four,
      // the first stands alone on the other side.
      const int k = left ? 0 : 1;
      for (int i = 0; i < std::min(wr, 5); ++i) {
        if (wr <= 3 && i < 3) lat(first + i, three[k][i]);
        if (wr == 4) lat(first + i, four[k][i]);
        if (wr == 5) lat(first + i, five[k][i]);
      }
      if (first + 2 <= 11 && at[first + 2].Depth != 0) dep(first + 2, -4);
    }
    // The far lane "L+".
    if (spot == "L+") {
      static const double far[6][5] = {{0},
                                       {-14.5},
                                       {-14.5, -17.5},
                                       {-14.5, -17.5, -20.5},
                                       {-13.5, -16.5, -19.5, -22.5},
                                       {-11.5, -14.5, -17.5, -20.5, -23.5}};
      for (int i = 0; i < std::min(wr, 5); ++i) lat(first + i, far[wr][i]);
      if (wr == 2 && te == 2) {
        dep(first, at[first].Depth - 1);
        dep(first + 1, at[first + 1].Depth - 1);
      }
      if (wr == 2 && te == 3) {
        dep(first, at[first].Depth - 4);
        dep(first + 1, at[first + 1].Depth - 4);
      }
      if (wr == 3 && (index == 4 || index == 5)) dep(4, 0);
      if (wr >= 4) {
        dep(4, 0);
        dep(5, 0);
      }
    }
  }
  // Tight ends, in the last slots up to 5.
  if (te == 1) {
    set(5, p.StrongSide == "L" ? 9 : -9, 0);
    // The unbalanced line needs its tight end inside. With strong side "R" he goes to 3 and the
    // loop below adds 3, which puts him at 6, the place slot 7 leaves when the line shifts it to
    // -9.
    if (p.SpecialFormation == 4) lat(5, p.StrongSide == "R" ? 3 : -3);
  } else if (te == 2) {
    set(4, 9, 0);
    set(5, -9, 0);
  } else if (te >= 3) {
    set(3, -9, 0);
    set(4, 9, 0);
    set(5, -13, -1);
  }
  for (int s = std::max(1, 6 - te); te > 0 && s <= 5; ++s) {
    const int player = playerAt(s);
    bool wide = false;
    // The flags are stored by player, not by slot, so the slot's man is looked up; the test for 0
    // keeps an empty slot from matching an unused entry.
    for (int t = 1; t <= 3; ++t) wide = wide || (p.TeWideFlags[t] == 1 && p.TeWidePlayers[t] == player && player != 0);
    auto out = [&](double by) {
      // Moves an end away from the ball on his own side; one standing at 0 stays.
      if (at[s].Lateral < 0) at[s].Lateral -= by;
      else if (at[s].Lateral > 0) at[s].Lateral += by;
    };
    if (wide && (wr < 4 || spot == "M")) out(1);
    if (p.SpecialFormation == 4) out(3);
  }
  // Backs.
  const StartSpot q = at[6];
  if (rb == 1) set(1, 0, -7);
  if (rb == 2) {
    set(1, 3, -7);
    set(2, -3, -7);
    const int one = playerAt(1);
    const int two = playerAt(2);
    // The offence is read only after IsRoster accepts the player, who is 0 when there is no
    // offence.
    const int prefOne = IsRoster(one) ? offense->PlayerUsage[one].OffensePreferredSide.Get() : 0;
    const int prefTwo = IsRoster(two) ? offense->PlayerUsage[two].OffensePreferredSide.Get() : 0;
    // Preference 1 is the left spot and 2 the right. The backs trade places when the second alone
    // wants the left, or when the first wants the right.
    if ((prefTwo == 1 && prefOne != 1) || prefOne == 2) {
      lat(1, -3);
      lat(2, 3);
    }
  }
  if (rb >= 3) {
    set(1, -3, -7);
    set(2, 3, -7);
    set(3, 0, -7);
  }
  if (rb == 1) {
    // From a shotgun passer at -8 the back stands at -7.5, beside him; from a pistol passer at -5
    // he stands at -6, a step behind. A back split wide overrides both.
    if (p.ShotgunFlag == "Y") set(1, q.Lateral - 3.5, q.Depth + 0.5);
    if (p.PistolFlag == 1) set(1, q.Lateral - 3.5, q.Depth - 1);
    if (p.RbWideFlags[1] == 1) set(1, -10.6, -3.5);
  } else if (rb == 2) {
    if (p.ShotgunFlag == "Y") {
      set(1, q.Lateral - 3.5, q.Depth + 0.5);
      set(2, q.Lateral + 3.5, q.Depth + 0.5);
    }
    // Stacks the two backs behind the passer, the first one deeper, and overrides the shotgun's
    // spots.
    if (p.SpecialFormation == 1) {
      set(1, 0, -10.6);
      set(2, 0, -7);
    }
    if (p.RbWideFlags[1] == 1) set(1, -10.6, -3.5);
    if (p.RbWideFlags[2] == 1) set(2, -10.6, -3.5);
    // Alone, either back goes to the same spot on the right; together they would cover each other,
    // so the second is sent to the left.
    if (p.RbWideFlags[1] == 1 && p.RbWideFlags[2] == 1) {
      lat(1, -10.6);
      lat(2, 10.6);
    }
  } else if (rb >= 3) {
    if (p.ShotgunFlag == "Y") {
      for (int s = 1; s <= 3; ++s) dep(s, -11.1);
    }
    if (p.SpecialFormation == 8) {
      dep(1, at[1].Depth - 1.5);
      dep(2, at[2].Depth - 1.5);
    }
    if (p.RbWideFlags[1] == 1) set(1, -10.6, -3.5);
    if (p.RbWideFlags[2] == 1) set(2, 10.6, -3.5);
    if (p.RbWideFlags[3] == 1) set(3, -9, -5);
  }
  // From a far lane a back split wide is pulled in, to 9 or, for the third, 6.2, and put on the
  // left.
  if (spot == "L+" || spot == "R+") {
    for (int s = 1; s <= std::min(rb, 3); ++s) {
      if (f.OffenseSlotPositions[index][s] == "RB" && p.RbWideFlags[s] == 1) lat(s, s == 3 ? 6.2 : 9);
    }
  }
  // Unbalanced line.
  if (p.SpecialFormation == 4) {
    // One end of the line moves across to the strong side: slot 7 to -9 or slot 11 to 9. The tight
    // end fills the gap.
    const double strongRight[] = {-9, 3, 0, -3, -6};
    const double strongLeft[] = {6, 3, 0, -3, 9};
    for (int s = 7; s <= 11; ++s) lat(s, p.StrongSide == "L" ? strongLeft[s - 7] : strongRight[s - 7]);
  }
  // Direct snaps.
  auto snapTo = [&](int other) {
    const StartSpot back = at[other];
    at[other] = at[6];
    at[6] = {std::nearbyint(back.Lateral), std::nearbyint(back.Depth)};
  };
  if (p.SpecialFormation == 5) snapTo(1);
  if (p.SpecialFormation == 6) snapTo(first);
  // These two formations replace the first five slots outright, whatever the mix of backs,
  // receivers and ends. The tables' first index is the strong side, right before left.
  if (p.SpecialFormation == 7 || p.SpecialFormation == 9) {
    const bool left = p.StrongSide == "L";
    static const double wing[2][5][2] = {{{1, -4}, {-3, -4}, {-12, -3}, {6, 0}, {-12, 0}},
                                         {{-2, -4}, {3, -4}, {12, -3}, {-6, 0}, {12, 0}}};
    static const double box[2][5][2] = {{{-3, -3.5}, {-8, -3.5}, {-8, -8}, {-9, 0}, {9, 0}},
                                        {{3, -3.5}, {8, -3.5}, {8, -8}, {-9, 0}, {9, 0}}};
    const auto& table = p.SpecialFormation == 7 ? wing : box;
    for (int s = 1; s <= 5; ++s) set(s, table[left][s - 1][0], table[left][s - 1][1]);
    if (p.SpecialFormation == 7) {
      // The line shifts to the strong side and slot 4 fills its short end: for the left, laterals
      // -3 to 9 from the line and -6 from slot 4. Slot 9 stays at 0 over the ball.
      const double wingLine[2][5] = {{3, -3, 0, -6, -9}, {9, 6, 0, 3, -3}};
      for (int s = 7; s <= 11; ++s) lat(s, wingLine[left][s - 7]);
    }
    set(6, 0, -8);  // the shotgun of the direct snap
    if (p.SpecialFormation == 7 && rb == 3) {
      dep(1, -7);
      dep(2, -5);
      dep(3, -5);
      lat(1, left ? 4 : -4);
      lat(2, left ? 8 : -8);
    }
  }
}

namespace {

// Overwrites the spots and captions of all eleven men, the punter in slot 6.
void PuntSpots(const World& w, Arr<StartSpot, 1, 11>& at, Arr<std::string, 1, 11>& captions) {
  const double lanes[5] = {6, 3, 0, -3, -6};
  at[1] = {9, 0};
  at[2] = {17, -1};
  at[3] = {-2, -4};
  at[4] = {-17, 0};
  at[5] = {-14, -1};
  at[6] = {0, -15};
  for (int s = 7; s <= 11; ++s) at[s] = {lanes[s - 7], 0};
  for (int s = 1; s <= 11; ++s) captions[s] = "O";
  captions[2] = "W";
  captions[3] = "B";
  captions[4] = "W";
  captions[6] = "P";
  // Keeps the punter nine yards behind his own goal line when he is backed up: at 97 yards to goal
  // he stands 12 deep instead of 15.
  if (w.play.YardsToGoal > 94) at[6].Depth = w.play.YardsToGoal - 109;
  if (w.play.SafetyFlag == "Y") {
    for (int s = 1; s <= 11; ++s) {
      // After a safety the team stands in one row, 3.5 apart, from -17.5 to 17.5, with the kicker
      // in the middle two steps behind the others.
      at[s] = {3.5 * (s - 6), -1};
      if (s != 6) captions[s] = "O";
    }
    at[6].Depth = -3;
  }
}

// The kickoff's spot (the kicking team's yard line). Before the kick the kick's own record
// holds the last kickoff's spot (none before a session's first), so the coming kickoff's is
// worked out as the kick will set it: the league's kickoff line moved by a kickoff penalty.
double KickoffSpotShown(const World& w) {
  if (w.game.GameSituation == "KICKOFF")
    return static_cast<double>(w.league.LeagueRules.KickoffLine.Get()) + w.penalty.KickoffPenaltyYards;
  return w.kick.KickoffSpot;
}

// Depths here count from the yard line in the receivers' half that mirrors the kickoff's spot, so
// positive ones lie toward the kicking team. The penalty is taken out of F but stays in S.
void ReceivingSpots(const World& w, Arr<StartSpot, 1, 11>& at, Arr<std::string, 1, 11>& captions) {
  const double S = KickoffSpotShown(w);
  const double F = S - w.penalty.KickoffPenaltyYards;
  const double front[5] = {14, 7, 0, -7, -14};
  for (int s = 7; s <= 11; ++s) at[s] = {front[s - 7], F};
  at[4] = {10.5, F - 12};
  at[5] = {0, F - 12};
  at[6] = {-10.5, F - 12};
  at[2] = {7, F - 45};
  at[3] = {-7, F - 45};
  at[1] = {0, F - 55};
  for (int s = 1; s <= 11; ++s) {
    // Shifts the whole team back as the kickoff moves up. From the 35 with no penalty it takes off
    // 13.75: the front five go from 35 to 21.25 and the deep man from -20 to -33.75.
    at[s].Depth -= (S - 30) * 2.75;
    captions[s] = "O";
  }
}

void KickSpots(const World& w, Arr<StartSpot, 1, 11>& at, Arr<std::string, 1, 11>& captions) {
  const double lanes[5] = {6, 3, 0, -3, -6};
  at[1] = {0, -7};
  at[2] = {12, -1};
  at[3] = {-6, -3};
  at[4] = {6, -3};
  at[5] = {-9, -1};
  // Seasons up to 1975 put the kicker almost straight behind the ball, later ones nearer and to
  // the side. The year is that of the kicking side's own team, not the league's.
  at[6] = w.sides[w.play.OffenseSide].SideTeamHeader.SeasonYear <= 1975 ? StartSpot{1, -11} : StartSpot{3, -9};
  for (int s = 7; s <= 11; ++s) at[s] = {lanes[s - 7], 0};
  for (int s = 1; s <= 11; ++s) captions[s] = "O";
  captions[1] = "H";
  captions[3] = "B";
  captions[4] = "B";
  captions[6] = "K";
}

// The defenders' captions and depths of the scrimmage layout (step 4).
std::string DefenseCaption(World& w, int slot, int player, int index) {
  const PlayState& p = w.play;
  const Side& side = w.sides[p.DefenseSide];
  std::string text;
  const int display = w.program.BBsetup.HorizontalPlayerDisplay;
  if (w.league.LeagueRules.HideRealStats != 0 || display == 0) {
    text = w.program.Formations.DefenseSlotPositions[index][slot].Str();
  } else if (IsRoster(player)) {
    RatingScratch keep(w);
    Scratch& s = w.scratch;
    s.LoopSide = p.DefenseSide;
    s.PlayerIndex = player;
    s.TeamNumber = side.SideTeamNumber;
    s.LineupLoopIndex = index;
    s.LineupNo = std::clamp(p.DefensiveFormation, 1, 16);
    s.LineupSlot = slot;
    w.play.CurrentFormationIndex = index;
    ComputeDefenderRatings(w);
    text = s.EffectiveRating > 10 ? "10" : Trim(Str(s.EffectiveRating));
  }
  // Keeps the last two characters, so "OLB" reads "LB". It comes before the number and the
  // initials, which are not cut.
  if (text.size() > 2) text = text.substr(text.size() - 2);
  if (display == 2) {
    const std::string number = UniformText(w, p.DefenseSide, player);
    if (!number.empty()) text = number;
  } else if (display == 3) {
    text = Initials(w, p.DefenseSide, player);
  }
  return text;
}

bool CoversAnyEligible(const World& w, int defender) {
  // Turned away first, so that an empty slot cannot match an equal entry in CoveredBy.
  if (!IsRoster(defender)) return false;
  for (int s = 1; s <= 5; ++s) {
    const int man = OffensePlayerAt(w, s);
    if (IsRoster(man) && w.play.CoveredBy[man] == defender) return true;
  }
  return false;
}

// The reverse of DefensePlayerAt: 0 means the defender is not in the lineup, and callers must test
// for it before indexing a spot.
int SlotOfDefender(const World& w, int defender) {
  if (!IsRoster(defender)) return 0;
  for (int s = 1; s <= 11; ++s) {
    if (DefensePlayerAt(w, s) == defender) return s;
  }
  return 0;
}

// Places the defence in passes that refine one another: depth by position, laterals by the number
// of linemen, linebackers and backs, shifts by call, then the men being covered, and last the
// limits. Spots are in the defence's own frame, so a defender facing a man takes that man's
// lateral with its sign turned. The offence's spots must be final by then.
void DefenseScrimmage(World& w, int index, const Arr<StartSpot, 1, 11>& offense, Arr<StartSpot, 1, 11>& at,
                      Arr<std::string, 1, 11>& captions) {
  const PlayState& p = w.play;
  const FormationTables& f = w.program.Formations;
  const auto& codes = f.DefenseSlotPositions[index];
  // Linemen fill slots 1 to L, linebackers the next K and the backs the rest.
  const int L = f.FormationLinemen[index];
  const int K = f.FormationLinebackers[index];
  const int B = f.FormationDefensiveBacks[index];
  for (int s = 1; s <= 11; ++s) captions[s] = DefenseCaption(w, s, DefensePlayerAt(w, s), index);
  double lb = -5;
  double cb = -4;
  double sf = -11;
  ShortCode call = p.CoverageDepth;
  // A tightness of 1 to 3 overrides the coverage depth; any other value leaves it.
  if (p.CoverageTightness == 1) call = "TIGHT";
  if (p.CoverageTightness == 2) call = "NORMAL";
  if (p.CoverageTightness == 3) call = "LOOSE";
  const bool tight = call == "TIGHT" || call == "SHORT";
  const bool loose = call == "DEEP" || call == "LOOSE";
  if (tight) {
    // A tight call brings corners from -4 to -1 and safeties from -11 to -8; a loose one drops
    // them to -8 and -17. A later pass adds a further half step up or a full step back.
    lb += 1;
    cb += 3;
    sf += 3;
  } else if (loose) {
    lb -= 2;
    cb -= 4;
    sf -= 6;
  }
  for (int s = 1; s <= 11; ++s) {
    // A code outside these groups, such as "DE-LB", keeps the depth the caller passed in.
    const std::string c = codes[s].Str();
    if (InSet(c, {"DE", "DT", "DL"})) at[s].Depth = 0;
    else if (InSet(c, {"OLB", "ILB", "LB"})) at[s].Depth = lb;
    else if (c == "CB") at[s].Depth = cb;
    else if (c == "S" || c == "DB") at[s].Depth = sf;
    if (p.CoverageType == "MAN" && CoversAnyEligible(w, DefensePlayerAt(w, s))) at[s].Depth = -3.5;
  }
  // The row is the number of linemen, outside pair first. Rows 0 and 1 are zeros, so a lone
  // lineman stands over the ball.
  static const double lines[8][7] = {{0},
                                     {0},
                                     {-5, 5},
                                     {-6.8, 6.8, 0},
                                     {-6.8, 6.8, 2.5, -2.5},
                                     {-6.8, 6.8, 0, -3.5, 3.5},
                                     {-8, 8, 1.9, -1.9, 4.9, -4.9},
                                     {-10, 10, 3, -3, 0, 6, -6}};
  for (int s = 1; s <= std::min(L, 7); ++s) {
    at[s].Lateral = lines[L][s - 1];
    if (L == 7) at[s].Depth = 0;
  }
  const GamePlanRecord& plan = Plan(w, p.DefenseSide);
  // Slot 3, the middle man of five, drops off the line in seasons before 1960 when the plan asks
  // for it: with linebackers at -5 he stands at -1.075.
  if (L == 5 && w.sides[p.DefenseSide].SideTeamHeader.SeasonYear < 1960 && plan.MiddleGuardOption != 0) {
    at[3].Depth = (lb + 0.7) / 4;
  }
  static const double backers[5][4] = {{0}, {0}, {5, -6}, {-7.3, 0, 7.3}, {-6.7, 2.7, -2.7, 6.7}};
  for (int i = 0; i < std::min(K, 4); ++i) {
    if (L + 1 + i <= 11) at[L + 1 + i].Lateral = backers[K][i];
  }
  // Sends the better pass defender of the two outside men to 14 and the other to -14; on a tie the
  // first slot gets 14.
  auto swapPair = [&](int a, int b) {
    const int pa = DefensePlayerAt(w, a);
    const int pb = DefensePlayerAt(w, b);
    const Side& side = w.sides[p.DefenseSide];
    const int ra = IsRoster(pa) ? side.PlayerExtras[pa].PassDefense.Get() : 0;
    const int rb = IsRoster(pb) ? side.PlayerExtras[pb].PassDefense.Get() : 0;
    at[a].Lateral = ra < rb ? -14 : 14;
    at[b].Lateral = ra < rb ? 14 : -14;
  };
  // The backs fill the lineup from the end, so slot 11 is a back in each case. With two or three
  // their depth is set here too; from four on they keep the depth their position gave them.
  switch (B) {
    case 2:
      at[10] = {11, sf};
      at[11] = {-11, sf};
      break;
    case 3:
      at[9] = {14, cb};
      at[10] = {0, sf};
      at[11] = {-14, cb};
      break;
    case 4:
      swapPair(8, 9);
      at[10].Lateral = 6;
      at[11].Lateral = -6;
      break;
    case 5:
      swapPair(7, 8);
      at[9].Lateral = 8;
      at[10].Lateral = -8;
      at[11].Lateral = 0;
      break;
    case 6:
      swapPair(6, 7);
      at[8].Lateral = 7;
      at[9].Lateral = -7;
      at[10].Lateral = 2;
      at[11].Lateral = -2;
      break;
    case 7:
      swapPair(5, 6);
      at[7].Lateral = 4;
      at[8].Lateral = -4;
      at[9].Lateral = 9;
      at[10].Lateral = -9;
      at[11].Lateral = 0;
      break;
    default:
      break;
  }
  const int freeSafety = p.FreeSafetyLineupSlot;
  // A corner listed as the free safety would otherwise stay at corner depth near the sideline.
  if (freeSafety >= 1 && freeSafety <= 11 && codes[freeSafety] == "CB") at[freeSafety] = {0, sf};
  const int rb = f.FormationRunningBacks[OffenseIndex(w)];
  const int wr = f.FormationWideReceivers[OffenseIndex(w)];
  const int te = f.FormationTightEnds[OffenseIndex(w)];
  if (p.CoverageType == "MAN" && wr > 0) {
    for (int s = rb + 1; s <= std::min(5, rb + wr); ++s) {
      const int man = OffensePlayerAt(w, s);
      if (!IsRoster(man)) continue;
      const int d = SlotOfDefender(w, p.CoveredBy[man]);
      // A safety drawn onto a wide receiver comes up to one step short of corner depth: -3 under a
      // normal call.
      if (d != 0 && (codes[d] == "DB" || codes[d] == "S")) at[d].Depth = cb + 1;
    }
  }
  for (int s = 1; s <= L; ++s) {
    if (!InSet(codes[s], {"DE", "DE-LB", "DT", "DL"})) continue;
    double& x = at[s].Lateral;
    // "LEFT" and "RIGHT" slide the line together by 2; "INSIDE" and "OUTSIDE" move a man 1 toward
    // or away from the ball and leave one at 0 where he is.
    if (p.LinePlay == "LEFT") x += 2;
    else if (p.LinePlay == "RIGHT") x -= 2;
    else if (p.LinePlay == "INSIDE" && x != 0) x += x > 0 ? -1 : 1;
    else if (p.LinePlay == "OUTSIDE" && x != 0) x += x > 0 ? 1 : -1;
  }
  for (int s = L + 1; s <= 11; ++s) {
    if (!InSet(codes[s], {"LB", "DE-LB", "OLB", "ILB", "DB", "S", "CB"})) continue;
    if (tight) at[s].Depth += 0.5;
    if (loose) at[s].Depth -= 1;
  }
  if (p.RunSupportOn == 1 && freeSafety >= 1 && freeSafety <= 11) {
    // The strong side is the offence's, so its left is negative in the defence's frame.
    at[freeSafety] = {p.StrongSide == "L" ? -3.0 : 3.0, -7};
  }
  // Covering defenders face their men: a receiver's in any coverage, a tight end's and a
  // back's in man coverage.
  for (int s = rb + 1; s <= std::min(5, rb + wr); ++s) {
    const int man = OffensePlayerAt(w, s);
    const int d = IsRoster(man) ? SlotOfDefender(w, p.CoveredBy[man]) : 0;
    if (d != 0) at[d].Lateral = -offense[s].Lateral;
  }
  if (p.CoverageType == "MAN") {
    for (int s = rb + wr + 1; te > 0 && s <= 5; ++s) {
      const int man = OffensePlayerAt(w, s);
      const int d = IsRoster(man) ? SlotOfDefender(w, p.CoveredBy[man]) : 0;
      if (d == 0) continue;
      at[d].Lateral = -offense[s].Lateral;
      bool wide = false;
      for (int t = 1; t <= 3; ++t) wide = wide || (p.TeWideFlags[t] == 1 && p.TeWidePlayers[t] == man);
      // A man on a tight end who has not split wide stands a little outside him: an end at 9 gives
      // -9 and then -9.95.
      if (!wide && at[d].Lateral != 0) at[d].Lateral += at[d].Lateral > 0 ? 0.95 : -0.95;
    }
    for (int s = 1; s <= std::min(rb, 3); ++s) {
      const int man = OffensePlayerAt(w, s);
      const int d = IsRoster(man) ? SlotOfDefender(w, p.CoveredBy[man]) : 0;
      if (d == 0) continue;
      // A back still in the backfield draws his man up to -3.5. If he is straight behind the ball
      // the defender keeps his own side and halves his distance from the middle; otherwise he
      // faces the back.
      if (p.RbWideFlags[s] == 0) {
        at[d].Depth = -3.5;
        if (offense[s].Lateral == 0) at[d].Lateral /= 2;
        else at[d].Lateral = -offense[s].Lateral;
      } else {
        at[d].Lateral = -offense[s].Lateral;
        if (at[d].Lateral < 0 && p.StrongSide == "R") at[d].Lateral -= 1.6;
        else if (at[d].Lateral >= 0) at[d].Lateral += 1.6;
      }
    }
    int free = 0;
    int freeCount = 0;
    for (int s = L + K + 1; s <= 11; ++s) {
      if (!CoversAnyEligible(w, DefensePlayerAt(w, s))) {
        free = s;
        ++freeCount;
      }
    }
    // A single back without a man plays the middle, three deeper than he was. With none or several
    // free, their spots stand.
    if (freeCount == 1) at[free] = {p.StrongSide == "L" ? -1.0 : 1.0, at[free].Depth - 3};
  }
  for (int s = 1; s <= 11; ++s) {
    // Nobody may stand more than nine yards behind the goal line. At 5 yards to goal the limit is
    // 14, and a safety at -17 is brought to -9, not to the limit.
    if (at[s].Depth < -(p.YardsToGoal + 9)) at[s].Depth = -9;
  }
  for (int s = 4; s <= 11; ++s) {
    if (!InSet(codes[s], {"S", "CB", "DB"})) continue;
    double& x = at[s].Lateral;
    // "IN" turns the sign, so the same steps draw the backs toward the middle. Those beyond 5 move
    // 3 and those between 1 and 5 move 1: a corner at 14 goes to 11. Comes after the coverage
    // passes, so it also shifts men who face a receiver.
    const double sign = p.CoverSpread == "IN" ? -1 : p.CoverSpread == "OUT" ? 1 : 0;
    if (x < -5) x -= 3 * sign;
    else if (x >= -5 && x < -1) x -= sign;
    else if (x > 5) x += 3 * sign;
    else if (x > 1 && x <= 5) x += sign;
  }
}

void DefenseKickoff(const World& w, Arr<StartSpot, 1, 11>& at, Arr<std::string, 1, 11>& captions) {
  // Indexed by slot, with entry 0 unused. The row is 3 apart, from -15 to 15, with the kicker's
  // place at slot 6 overwritten below.
  static const double depths[12] = {0, 0, -1, -2, -3, -4, 0, -4, -3, -2, -1, 0};
  for (int s = 1; s <= 11; ++s) {
    at[s] = {3.0 * s - 18, depths[s]};
    captions[s] = "X";
  }
  captions[6] = "K";
  at[6] = w.sides[w.play.DefenseSide].SideTeamHeader.SeasonYear <= 1975 ? StartSpot{0, -7} : StartSpot{3, -8};
}

void DefenseReturn(const World& w, Arr<StartSpot, 1, 11>& at, Arr<std::string, 1, 11>& captions) {
  const PlayState& p = w.play;
  const Side& offense = w.sides[p.OffenseSide];
  const int punter = w.sides[p.OffenseSide].Punter;
  double average = 0;
  if (IsRoster(punter)) {
    const StatLine& line = offense.StatLines[1][punter];
    // The 0.1 avoids a division by zero for a punter with no punts and barely changes the rest:
    // 1700 yards on 40 punts give 42.4.
    average = line.PuntYardage.Get() / (line.Punts.Get() + 0.1);
  }
  // With no punter the average is 0, so the returner stands at 30.
  const double held = std::clamp(average, 30.0, 50.0);
  for (int s = 1; s <= 11; ++s) {
    at[s] = {s == 2 ? -17.0 : s == 4 ? 17.0 : 3.0 * s - 23, 0};
    captions[s] = "X";
  }
  captions[1] = "R";
  // Inside 45 yards the returner waits on his ten-yard line: at 40 to goal he stands 30 deep.
  at[1] = {0, p.YardsToGoal < 45 ? 10.0 - p.YardsToGoal : -held};
  if (p.SafetyFlag == "Y") {
    // On the kick after a safety the returner keeps the depth just worked out and the rest form a
    // row at -14, so the two-returner plan is skipped.
    for (int s = 1; s <= 11; ++s) at[s] = {s == 1 ? 0 : 3.5 * (s - 6), s == 1 ? at[1].Depth : -14};
  } else if (Plan(w, p.DefenseSide).DeepPuntReturners == 2) {
    at[1] = {5, -held};
    at[2] = {-5, -held};
    captions[2] = "R";
  }
}

// Parts defenders whose boxes would overlap, leaving the linemen alone. It is a single pass over
// the pairs, so a man moved late is not compared again with the earlier ones.
void SpreadDefenders(const World& w, int linemen, Arr<StartSpot, 1, 11>& at) {
  if (w.play.PlayCategory > 2) return;
  for (int i = linemen + 1; i <= 11; ++i) {
    for (int j = i + 1; j <= 11; ++j) {
      const double dd = std::fabs(at[i].Depth - at[j].Depth);
      const double dl = std::fabs(at[i].Lateral - at[j].Lateral);
      const bool close = (dd < 2 && dl < 2) || (at[i].Depth == at[j].Depth && dl < 3);
      if (!close) continue;
      // The shallower of the two (the greater depth; slot i on a tie) moves two deeper.
      if (at[j].Depth > at[i].Depth) at[j].Depth -= 2;
      else at[i].Depth -= 2;
      // It is slot j that moves sideways, and to the far side of i. With i at lateral 5 and j at
      // 6, both at -5, i drops to -7 and j goes to 2.2.
      at[j].Lateral = at[j].Lateral > at[i].Lateral ? at[i].Lateral - 2.8 : at[i].Lateral + 3.8;
    }
  }
}

SceneItem Box(const char* kind, int slot, double left, double top, const Geometry& g, const std::string& text,
              WinColor fore, WinColor back) {
  SceneItem item;
  item.Kind = kind;
  item.Index = slot;
  item.Left = std::lround(left);
  item.Top = std::lround(top);
  item.Width = std::lround(g.BoxW);
  item.Height = std::lround(g.BoxH);
  item.Text = Trim(text);
  item.Fore = fore;
  item.Back = back;
  item.Bold = true;
  return item;
}

}  // namespace

// Builds the scene in dependency order: measures, field and posts, ball, offence, defence, then
// the kneel's changes to finished boxes. The defence reads the offence's spots, so it cannot go
// first. shown may be null; it is used when the offence cannot be placed.
FieldScene ComputeHorizontalField(World& w, const FieldFrame& frame, const FieldScene* shown) {
  const PlayState& p = w.play;
  const LongCode situation = w.game.GameSituation;
  FieldScene scene;
  scene.Vertical = false;
  scene.SkillImagesHidden = IsOneOf(situation, "KICKOFF", "KICKRETURN", "KICKRETURN-2", "FIELDGOAL", "FIELDGOALRETURN",
                                    "EXTRAPOINT", "PUNTDEFENSE", "PUNTRETURN", "PUNTRETURN-2", "PUNT");
  scene.Width = frame.FieldWidth;
  scene.Height = frame.FieldHeight;
  scene.ImageTop = 0;
  scene.ImageHeight = frame.FieldHeight;
  Geometry g;
  g.W = static_cast<double>(frame.FieldWidth);
  g.Hpic = static_cast<double>(frame.FieldHeight);
  // The player boxes: a box is an eighteenth of the field's width across, a little wider
  // than high; the boxes of the horizontal field carry two characters.
  g.BoxH = std::nearbyint(g.Hpic / 18);
  g.BoxW = std::nearbyint(g.BoxH * 1.25);
  g.BallH = frame.WindowHeight * 0.012;
  g.BallW = g.BallH * 1.45;
  // A unit of depth is drawn shorter than a yard: a picture 15480 wide gives 100 to the unit and
  // 129 to the yard, which keeps deep men closer to the ball.
  g.DepthUnit = g.W / 15480 * 100;
  g.LaneUnit = g.Hpic / 25 / 1.8;
  const std::string spot = HashSpot(w);
  scene.BallHashSpot = spot;
  g.FarLane = spot == "L+" || spot == "R+";
  // This is the top of a player box on the ball's lane, which is why both teams' tops start from
  // it directly.
  g.BallLateral = Lane(w, spot, g.Hpic, g.BoxH);
  scene.BallLateral = g.BallLateral;
  scene.BallWidth = g.BallW;

  // The field: end zones in the home team's colours as the vertical field paints them (its fore
  // colour behind its back colour's letters), the green between, a line every five yards.
  const TeamMiscRecord& home = Misc(w, 2);
  for (int end = 0; end < 2; ++end) {
    SceneItem zone;
    zone.Kind = "endzone";
    zone.Index = end + 1;
    zone.Left = end == 0 ? 0 : std::lround(g.W * 110 / 120);
    zone.Width = std::lround(g.W * 10 / 120);
    zone.Height = frame.FieldHeight;
    zone.Back = home.HomeForeColor.Get();
    zone.Fore = home.HomeBackColor.Get();
    zone.Text = Trim(w.sides[2].SideTeamHeader.Nickname.Get());
    scene.Items.push_back(zone);
  }
  for (int yard = 10; yard <= 110; yard += 5) {
    SceneItem line;
    line.Kind = "yardline";
    // Yards from the left goal line, 0 to 100, while the text counts up to 50 and down again: the
    // line at 80 reads 30.
    line.Index = yard - 10;
    line.Left = std::lround(g.W * yard / 120);
    line.Width = 15;
    line.Height = frame.FieldHeight;
    line.Back = kWhite;
    const int number = yard - 10 <= 50 ? yard - 10 : 110 - yard;
    if (yard % 10 == 0 && yard > 10 && yard < 110) line.Text = std::to_string(number);
    scene.Items.push_back(line);
  }

  // Goal posts.
  const double wf = frame.WindowWidth / 16800.0;
  const double hf = frame.WindowHeight / 11400.0 * 0.95;
  const double postW = 106 * wf;
  const double postH = 787 * hf;
  const std::string where = Trim(w.league.LeagueRules.GoalpostLocation.Get());
  double leftPost = 15;
  double rightPost = g.W - postW;
  // By default the posts stand at the picture's ends; here they go to the goal lines, just outside
  // the field of play.
  if (where == "GOALLINE") {
    leftPost = g.W / 120 * 10 - postW;
    rightPost = g.W - g.W / 120 * 10;
  }
  for (int i = 0; i < 2; ++i) {
    SceneItem post;
    post.Kind = "post";
    post.Index = i + 1;
    post.Left = std::lround(i == 0 ? leftPost : rightPost);
    post.Top = std::lround(g.Hpic / 2 - postH / 2);
    post.Width = std::lround(postW);
    post.Height = std::lround(postH);
    post.Back = 65535;  // yellow
    scene.Items.push_back(post);
  }

  // The ball, the down marker and the first-down line.
  const bool receiving = IsKickoffPhase(situation);
  // Before the kick the ball stands at the kickoff's spot: after a field goal, and until the
  // try's end has moved it, YardsToGoal still holds the kick's or the try's spot.
  const int ballToGoal = situation == "KICKOFF" ? static_cast<int>(100 - KickoffSpotShown(w)) : p.YardsToGoal;
  g.BallLeft = BallRule(p.OffenseSide, ballToGoal, g.W, g.BallW);
  // For the receivers the ball's reference is the mirrored spot in their own half: for a coming
  // kickoff from the 35 with side 1 receiving, 35 yards from the left goal line. ReceivingSpots
  // counts its depths from there.
  if (receiving) g.BallLeft = BallRule(p.DefenseSide == 2 ? 1 : 2, ballToGoal, g.W, g.BallW);
  const double ballTop = g.BallLateral - g.BallH / 2 + 10 + g.BoxH / 2;
  // No line is drawn when the first down lies at the goal line or beyond. For side 1 with 10 to go
  // and 30 to the goal it falls at 90 of the 120 yards, before the small shifts below, which
  // depend on the third of the field it lies in.
  if (IsOneOf(situation, "OFFENSE", "DEFENSE", "PUNTRETURN", "PUNT", "OFFENSE-AUDIBLE") && p.YardsToGo < p.YardsToGoal) {
    double x = p.OffenseSide == 1 ? (p.YardsToGo - p.YardsToGoal + 110.0) / 120 * g.W
                                  : (p.YardsToGoal - p.YardsToGo + 10.0) / 120 * g.W;
    x -= 10;
    if (x < g.W / 3) x -= 18;
    else if (x > g.W * 2 / 3) x += 22;
    SceneItem line;
    line.Kind = "firstdown";
    line.Left = std::lround(x);
    line.Width = 30;
    line.Height = frame.FieldHeight;
    line.Back = 65535;
    scene.Items.push_back(line);
  }

  // The offence.
  Arr<std::string, 1, 11> oCaptions;
  Arr<StartSpot, 1, 11>& oSpots = scene.OffenseSpots;
  const int oIndex = OffenseIndex(w);
  bool offensePlaced = true;
  if (situation == "FIELDGOALRETURN" || situation == "EXTRAPOINT") {
    KickSpots(w, oSpots, oCaptions);
  } else if (receiving) {
    ReceivingSpots(w, oSpots, oCaptions);
  } else if (IsPuntPhase(situation)) {
    PuntSpots(w, oSpots, oCaptions);
  } else {
    // Stops at the first slot without a player. The spots are worked out once all eleven have been
    // accepted.
    for (int s = 1; s <= 11 && offensePlaced; ++s) {
      const int player = OffensePlayerAt(w, s);
      if (!IsRoster(player)) offensePlaced = false;
      else oCaptions[s] = OffenseCaption(w, s, player, oIndex);
    }
    if (offensePlaced) ScrimmageStartSpots(p, w.program.Formations, &w.sides[p.OffenseSide], oIndex, spot, oSpots);
  }
  if (!offensePlaced) {
    // An empty slot of the called formation: nothing is placed and the defence is not drawn;
    // the boxes and their start spots stay as the field last showed them.
    if (shown != nullptr) {
      // The field, the posts and any first-down line are new; the players come from the last
      // scene. The ball and the down marker are not added on this path.
      scene.OffenseSpots = shown->OffenseSpots;
      scene.DefenseSpots = shown->DefenseSpots;
      for (const SceneItem& item : shown->Items) {
        if (item.Kind == "olab" || item.Kind == "dlab") scene.Items.push_back(item);
      }
    }
    return scene;
  }
  // The sign that points behind the offence on the picture: to the left for side 1, to the right
  // for side 2. Applied to Lateral as well, it turns the team's left to the upper or lower side.
  const int od = p.OffenseSide == 1 ? -1 : 1;
  const double oBase = std::nearbyint(p.OffenseSide == 1 ? g.BallLeft + g.BallW / 2 - g.BoxW : g.BallLeft + g.BallW / 2 + 30);
  // A far lane leaves little room at the sideline, so the men there may stand half a box closer to
  // it.
  const double margin = g.FarLane ? g.BoxH / 2 : g.BoxH;
  std::vector<SceneItem> boxes;
  for (int s = 1; s <= 11; ++s) {
    double left = std::nearbyint(oBase - oSpots[s].Depth * g.DepthUnit * od + 50 * od);
    // The man over the ball stands on the base itself, 50 nearer the ball than the rest of the
    // line.
    if (s == 9 && IsOneOf(situation, "OFFENSE", "DEFENSE", "PUNTRETURN", "PUNT")) left = oBase;
    double top = g.BallLateral + od * oSpots[s].Lateral * g.LateralUnit(oSpots[s].Lateral);
    if (top < margin) top = margin;
    else if (top + g.BoxH > g.Hpic - margin) top = g.Hpic - g.BoxH - margin;
    // Pushed in slot order, so slot s is boxes[s - 1]; the kneel below depends on that.
    boxes.push_back(Box("olab", s, left, top, g, oCaptions[s], BoxFore(w, p.OffenseSide), BoxBack(w, p.OffenseSide)));
  }

  // The defence.
  Arr<std::string, 1, 11> dCaptions;
  Arr<StartSpot, 1, 11>& dSpots = scene.DefenseSpots;
  // Cleared because DefenseScrimmage sets some spots by halves and reads what is already there.
  for (int s = 1; s <= 11; ++s) dSpots[s] = {0, 0};
  const int dIndex = DefenseIndex(w);
  // Kept for the down marker, since the kickoff branch below moves BallLeft to the kicking team's
  // real spot, which the ball itself then uses.
  const double markerLeft = g.BallLeft;
  if (receiving) {
    g.BallLeft = BallRule(p.DefenseSide, ballToGoal, g.W, g.BallW);
    DefenseKickoff(w, dSpots, dCaptions);
  } else if (IsPuntPhase(situation)) {
    DefenseReturn(w, dSpots, dCaptions);
  } else {
    DefenseScrimmage(w, dIndex, oSpots, dSpots, dCaptions);
  }
  // Runs for kicks too and still takes the number of linemen from the formation index; the play
  // category decides whether it does anything.
  SpreadDefenders(w, w.program.Formations.FormationLinemen[dIndex], dSpots);
  const int dd = p.DefenseSide == 1 ? -1 : 1;
  const double dBase = std::nearbyint(p.DefenseSide == 1 ? g.BallLeft - g.BallW : g.BallLeft + 0.4 * g.BallW);
  // Scales with the screen's height, unlike the offence's margin, which follows the box.
  const double dMargin = 50 * (frame.ScreenHeight / 10800.0);
  for (int s = 1; s <= 11; ++s) {
    const double left = std::nearbyint(dBase - dSpots[s].Depth * g.DepthUnit * dd + dd * g.BallW);
    double top = g.BallLateral + dd * dSpots[s].Lateral * g.LateralUnit(dSpots[s].Lateral) + 0.1 * g.BallH;
    if (top < dMargin) top = dMargin;
    else if (top + g.BoxH > g.Hpic - dMargin) top = g.Hpic - g.BoxH - dMargin;
    boxes.push_back(Box("dlab", s, left, top, g, dCaptions[s], BoxFore(w, p.DefenseSide), BoxBack(w, p.DefenseSide)));
  }

  // The quarterback's kneel: the backs close around him, one man deep behind.
  if (p.OffensivePlayCall == "QBKNEEL") {
    const int rb = w.program.Formations.FormationRunningBacks[oIndex];
    const int s = p.OffenseSide == 1 ? -1 : 1;
    // The passer and the man over the ball are copied, so the moves below work from their places
    // as first laid out.
    const SceneItem qb = boxes[5];
    const SceneItem centre = boxes[8];
    // The first slot after the backs, held to slot 5 at most so that the passer is not moved.
    SceneItem& deep = boxes[static_cast<std::size_t>(std::min(rb + 1, 5) - 1)];
    deep.Left = centre.Left + s * 1300;
    deep.Top = qb.Top;
    for (int i = 1; i <= std::min(rb, 3); ++i) {
      SceneItem& back = boxes[static_cast<std::size_t>(i - 1)];
      back.Left = qb.Left + s * 200;
      // Sets the backs two box heights above the passer, two below and, for a third, four below,
      // all 200 behind him.
      back.Top = qb.Top + (i == 1 ? -2 : i == 2 ? 2 : 4) * back.Height;
    }
  }

  SceneItem ball;
  ball.Kind = "ball";
  ball.Left = std::lround(g.BallLeft);
  ball.Top = std::lround(ballTop);
  ball.Width = std::lround(g.BallW);
  ball.Height = std::lround(g.BallH);
  ball.Back = 1262987;  // brown
  SceneItem down;
  down.Kind = "down";
  down.Text = std::to_string(p.Down);
  down.Left = std::lround(markerLeft);
  down.Width = std::lround(g.BoxH);
  down.Height = std::lround(g.BoxH);
  down.Top = std::lround(g.Hpic - g.BoxH - 20);
  down.Back = 33023;  // orange
  down.Bold = true;
  for (SceneItem& b : boxes) scene.Items.push_back(b);
  scene.Items.push_back(ball);
  // The marker stays off the field until the game has started; the ball is added either way.
  if (w.game.GameStarted == "Y") scene.Items.push_back(down);
  return scene;
}

}  // namespace tf
