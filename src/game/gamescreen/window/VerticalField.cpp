// The vertical field: 120 yards from top to bottom, the offence always attacking the top
// goal. Boxes stand in rows behind (offence) and beyond (defence) the ball, offset across the
// field in box widths; the field picture is taller than the window and scrolls with the ball.

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "game/gamescreen/window/FieldSceneCommon.h"
#include "support/Numbers.h"

namespace tf {

using namespace field;

namespace {

// Builds the scene of boxes, yard lines, ball and statistics for a field seen from top to bottom.
// ComputeVerticalField sizes and scrolls the picture, writes the captions, and has OffensePlaces
// and DefensePlaces give the slots a lateral offset in box widths and a row. The offence comes
// first because cover men take over its final offsets. Those units are then turned into twips
// around the ball, with -99 marking a slot without a place. Statistics are gathered apart and join
// the scene after the boxes. An empty line slot ends the work early with the boxes of the scene
// shown before.
bool IsKickPhase(const LongCode& s) {
  return IsOneOf(s, "PUNT", "PUNTRETURN", "KICKOFF", "KICKRETURN", "KICKRETURN-2", "PUNTRETURN-2", "FIELDGOAL",
                 "FIELDGOALRETURN");
}

// Name, blank, rating text; a name too long for the box is cut and ".." takes the blank.
std::string NameCaption(const std::string& name, const std::string& rating, int limit) {
  std::string caption = name + " " + rating;
  if (static_cast<int>(caption.size()) > limit) {
    // With a ten-letter name, the rating 7 and a limit of 10, keep is 8 and the caption is eight
    // letters, two dots and the 7. The floor of 0 matters for a rating as long as the limit: a
    // negative count would turn into a huge size_t and keep the whole name.
    const int keep = std::max(0, limit - static_cast<int>(rating.size()) - 1);
    caption = name.substr(0, static_cast<std::size_t>(keep)) + ".." + rating;
  }
  return caption;
}

// The field picture's end zones, a darker green than the field.
constexpr WinColor kEndZoneGreen = Rgb(30, 92, 38);

// The home team's nickname in both end zones, centred in each in the home colours reversed:
// nine tenths of the field's width across and 0.65 of the ten yards high.
void AddEndZoneLabels(const World& w, FieldScene& scene, double fieldW, bool kickView) {
  const TeamMiscRecord& home = Misc(w, 2);
  const double imageTop = static_cast<double>(scene.ImageTop);
  const double imageH = static_cast<double>(scene.ImageHeight);
  const double imageW = fieldW + 100;  // the field image reaches past the picture's right edge
  SceneItem top;
  top.Kind = "endzonelabel";
  top.Index = 1;
  top.Back = home.HomeForeColor.Get();
  top.Fore = home.HomeBackColor.Get();
  top.Text = Trim(w.sides[2].SideTeamHeader.Nickname.Get());
  top.FontPoints = kickView ? 24 : 36;
  top.Bold = true;
  top.Width = Nearest(std::floor(fieldW * 0.9));
  // The picture stands for 120 yards, so a twelfth of it is one end zone. With 12000 twips the
  // zone is 1000 high, the label 650, and its top lies 175 below the picture's top, which centres
  // it.
  top.Height = Nearest(std::floor(imageH / 12 * 0.65));
  top.Top = Nearest(imageTop + imageH / 24 - static_cast<double>(top.Height) / 2);
  top.Left = Nearest(fieldW / 2 - static_cast<double>(top.Width) / 2);
  SceneItem bottom = top;
  bottom.Index = 2;
  bottom.Width = Nearest(std::floor(imageW * 0.9));
  bottom.Top = Nearest(imageTop + imageH - imageH / 24 - static_cast<double>(bottom.Height) / 2 - 50);
  scene.Items.push_back(top);
  scene.Items.push_back(bottom);
}

// The statistics lines' colour: white, yellow, red, the side's team colour (the visitors' box
// text, the home team's box background) or black.
WinColor StatColor(const World& w, int side) {
  // These colour numbers keep red in the low byte, which makes 255 red and 65535 red with green,
  // so yellow. A setting outside 1 to 4 gives black.
  switch (w.program.BBsetup.FieldStatColor) {
    case 1:
      return 16777215;
    case 2:
      return 65535;
    case 3:
      return 255;
    case 4:
      return side == 1 ? BoxFore(w, 1) : BoxBack(w, 2);
    default:
      return 0;
  }
}

// A kick caption's name: the surname, its first nine letters and ".." when too long for the
// box; nobody named keeps the unit's word.
void NameKickBox(const World& w, Arr<std::string, 1, 11>& captions, int box, int side, int player, int limit) {
  if (!IsRoster(player)) return;
  std::string name = Surname(w, side, player);
  if (static_cast<int>(name.size()) > limit) name = name.substr(0, 9) + "..";
  captions[box] = name;
}

// The kick units' captions: the unit's word in every box, the kicking and returning men named.
void KickCaptions(const World& w, const LongCode& situation, int limit, Arr<std::string, 1, 11>& o,
                  Arr<std::string, 1, 11>& d) {
  const int off = w.play.OffenseSide;
  const int def = w.play.DefenseSide;
  const Side& offence = w.sides[off];
  const Side& defence = w.sides[def];
  auto all = [](Arr<std::string, 1, 11>& captions, const char* word) {
    for (int s = 1; s <= 11; ++s) captions[s] = word;
  };
  // The unit's word goes into the boxes before the names, so a missing man leaves it standing.
  // Situations not tested here, such as PUNTRETURN-2, keep the rated captions that were passed in.
  if (IsOneOf(situation, "FIELDGOAL", "FIELDGOALRETURN")) {
    all(o, "Blocker");
    NameKickBox(w, o, 1, off, offence.FieldGoalKicker, limit);
    NameKickBox(w, o, 6, off, offence.Holder, limit);
    NameKickBox(w, o, 9, off, offence.LongSnapper, limit);
    all(d, "Defense");
    NameKickBox(w, d, 11, def, defence.KickReturners[1], limit);
  } else if (IsOneOf(situation, "KICKOFF", "KICKRETURN")) {
    all(o, "Coverage");
    // At a kickoff the sides are crossed: the kicker comes from the defence side and goes into the
    // offence's box 1, and the returners below come from the offence side and go into the
    // defence's boxes.
    NameKickBox(w, o, 1, def, defence.KickoffKicker, limit);
  } else if (IsOneOf(situation, "PUNT", "PUNTRETURN")) {
    all(o, "Coverage");
    NameKickBox(w, o, 1, off, offence.Punter, limit);
    NameKickBox(w, o, 9, off, offence.LongSnapper, limit);
    o[2] = "Gunner";
    o[3] = "Gunner";
    all(d, "Defense");
    NameKickBox(w, d, 11, def, defence.PuntReturner1, limit);
    if (Plan(w, def).DeepPuntReturners == 2) NameKickBox(w, d, 10, def, defence.PuntReturner2, limit);
  }
  if (IsOneOf(situation, "KICKOFF", "KICKRETURN", "KICKRETURN-2")) {
    all(d, "Block");
    // Returner 1 goes into box 11, 2 into box 10 and 3 into box 9, the three deepest kickoff
    // places of DefensePlaces.
    for (int k = 1; k <= 3; ++k) NameKickBox(w, d, 12 - k, off, offence.KickReturners[k], limit);
  }
}

// The quarterback's caption: his surname and " QB" (" Q\B" in a single-wing backfield), or
// the surname cut to the box with ".." when that is too long.
std::string QuarterbackCaption(const World& w, const std::string& surname, int limit) {
  // The 3 is the length of the QB ending with its blank: seven letters still fit a limit of 10,
  // while eight lose the ending and get the two dots.
  if (static_cast<int>(surname.size() + 3) > limit) return surname.substr(0, static_cast<std::size_t>(limit)) + "..";
  const bool singleWing = w.play.SpecialFormation == 7 || Plan(w, w.play.OffenseSide).DirectSnapOffense == 1;
  return surname + (singleWing ? " Q\\B" : " QB");
}

std::string HalfText(double value) {
  // The value is the sum of two ratings and the text their mean: 14 gives 7, 15 gives 7.5 and 21
  // gives 10+, which brings its own leading blank.
  if (value / 2 > 10) return " 10+";
  const double half = value / 2;
  return half == std::floor(half) ? fmt::format("{}", static_cast<long>(half)) : fmt::format("{:.1f}", half);
}

// The vertical field's offence: its rows and offsets.
void OffensePlaces(const World& w, int index, const std::string& spot, Arr<double, 1, 11>& x, Arr<long, 1, 11>& row) {
  // Slots 1 to 5 are the backs, receivers and tight ends in that order, 6 is the quarterback and 7
  // to 11 the line. The steps run from general to special and overwrite one another, so moving a
  // special case up could lose it to a later step. A slot that no step places keeps the -99 it
  // came with.
  const PlayState& p = w.play;
  const FormationTables& f = w.program.Formations;
  const int b = f.FormationRunningBacks[index];
  const int wr = f.FormationWideReceivers[index];
  const int t = f.FormationTightEnds[index];
  const int first = b + 1;
  auto set = [&](int slot, double offset, long r) {
    if (slot >= 1 && slot <= 11) {
      x[slot] = offset;
      row[slot] = r;
    }
  };
  // The centre alone in the front row, the guards and tackles in the row behind him.
  auto standardLine = [&] {
    set(7, -2.01, 1);
    set(8, -1, 1);
    set(9, 0, 0);
    set(10, 1, 1);
    set(11, 2.01, 1);
  };
  standardLine();
  long qb = 2;
  // Yards to goal count to the top, so above 94 the ball is close to the bottom goal and the
  // shotgun stands 3 rows back instead of 5. The pistol comes second and wins when both flags are
  // set.
  if (p.ShotgunFlag == "Y") qb = p.YardsToGoal > 94 ? 3 : 5;
  if (p.PistolFlag == 1) qb = 3;
  set(6, 0, qb);
  const bool gun = p.ShotgunFlag == "Y";
  const Side& side = w.sides[p.OffenseSide];
  const auto& wideFlag = p.RbWideFlags;
  for (int s = 1; s <= std::min(b, 3); ++s) {
    long r = p.YardsToGoal > 96 ? 3 : 5;
    if (gun) r = s == 3 ? Nearest(qb + 1.5) : qb - 1;
    row[s] = r;
    // While the play is presented, backs split wide stand in their wide rows. (The backs' own
    // field slots of the marks are never set by the play calling, so only the marks' players
    // and the receivers' count place them.)
    if (w.narration.PlayShowBusy != 1) continue;
    for (int k = 1; k <= 3; ++k) {
      if (wr == 4 && wideFlag[k] == 1 && p.RbWidePlayers[k] == OffensePlayerAt(w, s)) row[s] = 6;
    }
    if (wideFlag[1] == 1 && wideFlag[2] == 1 && s != 3 && wr == 3 && b >= 1) row[b] = 6;
  }
  auto pref = [&](int slot) {
    const int player = OffensePlayerAt(w, slot);
    return IsRoster(player) ? side.PlayerUsage[player].OffensePreferredSide.Get() : 0;
  };
  // Negative offsets are left. Preference 1 asks for the left and 2 for the right, and back 1
  // starts on the left: the two change places when back 1 prefers the right, or when back 2
  // prefers the left and back 1 does not.
  const bool exchange = (pref(2) == 1 && pref(1) != 1) || pref(1) == 2;
  if (b == 1) {
    x[1] = gun ? -1.5 : 0;
    if (p.RbWideFlags[1] == 1) {
      x[1] = (wr > 2 || p.TeWideFlags[1] == 1 || p.TeWideFlags[2] == 1) ? -2.2 : -3.2;
      // Adding 0.6 before rounding puts him exactly one row deeper, since a row is a whole number.
      row[1] = Nearest(row[1] + 0.6);
    }
  } else if (b == 2) {
    x[1] = exchange ? 1 : -1;
    x[2] = exchange ? -1 : 1;
    // The shotgun and the pistol set fixed places, so the exchange for preferred sides has no
    // effect there.
    if (gun || p.PistolFlag == 1) {
      x[1] = -1.5;
      x[2] = 1.5;
    }
    const bool teWide = p.TeWideFlags[1] == 1 || p.TeWideFlags[2] == 1;
    if (wideFlag[1] == 1 && wideFlag[2] == 1) {
      const double out = wr > 2 || teWide ? 2.2 : 3.2;
      x[1] = -out;
      x[2] = out;
      row[1] = Nearest(row[1] + 0.6);
      row[2] = Nearest(row[2] + 0.6);
    } else {
      for (int k = 1; k <= 2; ++k) {
        if (wideFlag[k] != 1) continue;
        x[k] = wr > 2 ? -2.2 : -3.2;
        row[k] = Nearest(row[k] + 0.6);
      }
    }
    // Both backs line up straight behind the quarterback with back 1 deepest. From row 2 that
    // gives rows 6 and 4, or 4 and 3 when more than 96 yards remain to the goal.
    if (p.SpecialFormation == 1) {
      set(1, 0, qb + (p.YardsToGoal > 96 ? 2 : 4));
      set(2, 0, qb + (p.YardsToGoal > 96 ? 1 : 2));
    }
  } else if (b >= 3) {
    x[1] = exchange ? 1.5 : -1.5;
    x[2] = exchange ? -1.5 : 1.5;
    x[3] = 0;
    if (gun) {
      x[1] = -1.5;
      x[2] = 1.5;
    }
    // Back 3 stands behind the quarterback and the other two a row behind him: from row 2, 3.5
    // rounds to 4 and backs 1 and 2 take 5. Their rows depend on row[3], so it is set first.
    if (p.SpecialFormation == 8) {
      row[3] = Nearest(qb + 1.5);
      row[1] = row[3] + 1;
      row[2] = row[3] + 1;
    }
    // Split wide: the wide row moves an odd row one back and keeps an even one.
    if (wideFlag[1] == 1 || wideFlag[2] == 1) {
      const bool both = wideFlag[1] == 1 && wideFlag[2] == 1;
      // A back who stays in goes to -1 and back 3 to 1, so the two do not share a place; with both
      // split wide, back 3 has the middle to himself.
      x[1] = wideFlag[1] == 1 ? -3.2 : -1;
      x[2] = wideFlag[2] == 1 ? 3.2 : -1;
      x[3] = both ? 0 : 1;
      for (int k = 1; k <= 2; ++k) {
        if (wideFlag[k] == 1) row[k] = Nearest(row[k] + 0.5);
      }
    }
    if (wideFlag[3] == 1) set(3, -3.2, 4);
    if (p.SpecialFormation == 1) {
      set(1, 0, 7);
      set(2, -1, 5);
      set(3, 1, 5);
    }
  }
  if (wr > 0) {
    for (int s = first; s < first + wr && s <= 5; ++s) row[s] = 2;
    // Tight ends count toward two end places on the line and receivers make up the rest: without a
    // tight end two receivers come up to row 1, with one a single receiver, with two or more none.
    // A single tight end stands on the strong side, so the receiver brought up is the one opposite
    // him.
    const int m = std::clamp(2 - t, 0, 2);
    if (m == 1) row[p.StrongSide == "L" ? std::min(first + 1, 11) : first] = 1;
    if (m == 2) {
      row[first] = 1;
      if (first + 1 <= 11) row[first + 1] = 1;
    }
    switch (wr) {
      case 1:
        // Eleven box widths reach past the edge of a field nine boxes wide, so such a box ends at
        // the margin where clampSide stops it. The figure means as far out as possible, not a true
        // distance.
        x[first] = t == 3 ? -11 : 11;
        break;
      case 2:
        x[first] = -11;
        x[first + 1] = 11;
        break;
      case 3:
        x[first] = -11;
        x[first + 1] = 11;
        set(first + 2, -11, p.YardsToGoal > 94 ? 3 : 4);
        break;
      case 4: {
        const int s0 = index == 7 ? 1 : 2;
        set(s0, -11, row[s0]);
        set(s0 + 1, 11, row[s0 + 1]);
        set(s0 + 2, -11, 3);
        set(s0 + 3, 11, 3);
        if (p.YardsToGoal > 94) {
          row[3] = 3;
          row[4] = 3;
        }
        break;
      }
      default:
        set(1, -11, 1);
        set(2, 11, 1);
        set(3, -11, p.YardsToGoal > 94 ? 3 : 2);
        set(4, 11, p.YardsToGoal > 94 ? 3 : 2);
        set(5, -11, p.YardsToGoal > 94 ? 4 : 3);
        break;
    }
    if (p.SpecialFormation == 2 || p.SpecialFormation == 3) {
      const double side1 = p.SpecialFormation == 2 ? -11 : 11;
      // The first three receivers share one side and one offset, so these rows keep their boxes
      // apart; a fourth and a fifth stand opposite.
      const long rows[3] = {1, 4, 7};
      for (int i = 0; i < std::min(wr, 3); ++i) set(first + i, side1, rows[i]);
      if (wr >= 4) set(first + 3, -side1, 1);
      if (wr >= 5) set(first + 4, -side1, 4);
    }
  }
  // The unbalanced line puts a receiver on the line beside it.
  if (wr > 0 && p.SpecialFormation == 4) {
    const int onLine = p.StrongSide == "L" ? b + 1 : b + 2;
    if (onLine >= 1 && onLine <= 5) row[onLine] = 0;
  }
  if (t == 1) {
    set(5, p.StrongSide == "L" ? -3.02 : 3.02, 1);
    // On the weak side of an unbalanced line.
    if (p.SpecialFormation == 4) x[5] = p.StrongSide == "R" ? -2 : 2;
  }
  if (t == 2) {
    set(4, -3.02, 1);
    set(5, 3.02, 1);
  }
  if (t >= 3) {
    set(3, 3.02, 1);
    set(4, -3.02, 1);
    set(5, 4.03, 2);
  }
  // A tight end split wide stands further out (an offset of 0 counts as right): a little with
  // three receivers or off the middle, else on the line and most of a box out.
  for (int slot = b + wr + 1; slot <= 5; ++slot) {
    const int player = OffensePlayerAt(w, slot);
    bool wide = false;
    for (int k = 1; k <= 3; ++k) wide = wide || (p.TeWideFlags[k] == 1 && IsRoster(player) && p.TeWidePlayers[k] == player);
    if (!wide || slot < 1) continue;
    const double out = x[slot] < 0 ? -1 : 1;
    // From 3.02 the offset becomes 3.22 in the first case and 3.82, in row 1, in the second.
    if (wr > 2 || spot != "M") {
      x[slot] += 0.2 * out;
    } else {
      row[slot] = 1;
      x[slot] += 0.8 * out;
    }
  }
  const auto& codes = f.OffenseSlotPositions[index];
  const bool strongLeft = p.StrongSide == "L";
  auto receiversBack = [&] {
    for (int slot = 1; slot <= 5; ++slot) {
      if (codes[slot] == "WR") row[slot] += 1;
    }
  };
  // The unbalanced line: the left tackle moves to the strong side's end.
  if (p.SpecialFormation == 4) {
    receiversBack();
    // Slots 7 to 11 in order. With the strong side right, slot 7 goes from -2.01 to 3 and leaves
    // -2 to a single tight end placed there above; with it left, slot 11 goes to -3 and frees 2.
    const double line[5] = {strongLeft ? -2.0 : 3.0, -1, 0, 1, strongLeft ? -3.0 : 2.0};
    for (int k = 0; k < 5; ++k) x[7 + k] = line[k];
  }
  // The single wing and the Notre Dame box.
  if (p.SpecialFormation == 7 || p.SpecialFormation == 9) receiversBack();
  if (p.SpecialFormation == 7) {
    if (!strongLeft) {
      set(1, 1.5, row[6] - 1);
      set(2, 2.5, 3);
      set(3, 3.5, 3);
      // Slot 7 stays left of the centre while 8, 10 and 11 stand at 1, 2 and 3, which puts three
      // linemen on the strong side. With the strong side left, slots 7, 8 and 10 are the three.
      const double line[5] = {-1, 1, 0, 2, 3};
      for (int k = 0; k < 5; ++k) x[7 + k] = line[k];
    } else {
      set(1, -1.5, row[6] - 1);
      set(2, -2.5, 3);
      set(3, -3.5, 3);
      set(4, -4, Nearest(row[11] + 0.5));
      set(5, 2, row[11]);
      const double line[5] = {-3, -2, 0, -1, 1};
      for (int k = 0; k < 5; ++k) x[7 + k] = line[k];
    }
  }
  if (p.SpecialFormation == 9) {
    // The three calls build on one another. With the strong side right, back 1 stands two rows
    // behind the guard at 1, back 2 goes 1.2 further out to 2.2, and back 3 takes that offset in
    // the quarterback's row.
    const int guard = strongLeft ? 8 : 10;
    set(1, x[guard], row[guard] + 2);
    set(2, x[1] + (strongLeft ? -1.2 : 1.2), row[1]);
    set(3, x[2], row[6]);
  }
  // A back or a receiver takes the snap: the two exchange places.
  auto swapWithQuarterback = [&](int other) {
    const double qbX = x[6];
    const long qbRow = row[6];
    x[6] = static_cast<double>(Nearest(x[other]));
    row[6] = row[other];
    x[other] = qbX;
    row[other] = qbRow;
  };
  if (p.SpecialFormation == 5) {
    // After the exchange the quarterback moves one box further from the middle and one row nearer
    // the line: back 1 at -1 in row 5 leaves him at -2 in row 4. An offset of 0 stays.
    swapWithQuarterback(1);
    if (x[6] < 0) x[6] -= 1;
    else if (x[6] > 0) x[6] += 1;
    row[6] -= 1;
  }
  if (p.SpecialFormation == 6 && x[6] == 0 && first <= 5) swapWithQuarterback(first);
  // The full house: two tight ends beside the line; a receiver listed there goes wide.
  if (index == 12) {
    set(4, -3.4, 1);
    set(5, 3.4, 1);
    const Side& team = w.sides[p.OffenseSide];
    auto isReceiver = [&](int slot) {
      const int player = OffensePlayerAt(w, slot);
      return IsRoster(player) && Trim(team.Players[player].OffPosition.Get()) == "WR";
    };
    if (isReceiver(4)) set(4, 11, 2);
    if (isReceiver(5)) set(5, -11, 2);
  }
  // The kick units replace places worked out above. The line is laid out again for field goals and
  // punts because the special formations may have moved it.
  const LongCode s = w.game.GameSituation;
  if (s == "FIELDGOAL" || s == "FIELDGOALRETURN") {
    standardLine();
    set(1, 0, 5);
    set(6, 1, 3);
    set(2, 3, 1);
    set(3, -3, 1);
    set(4, 4, 2);
    set(5, -4, 2);
  } else if (s == "KICKOFF" || s == "KICKRETURN") {
    const double offsets[11] = {0, 1, 2, 3, -1, -2, -3, -2.5, 2.5, -3.5, 3.5};
    const long rows[11] = {4, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    for (int k = 1; k <= 11; ++k) set(k, offsets[k - 1], rows[k - 1]);
  } else if (s == "PUNT" || s == "PUNTRETURN") {
    // Box 1 is the punter, six rows back, and boxes 2 and 3 are the gunners at the margins, the
    // same numbers that KickCaptions uses.
    standardLine();
    set(1, 0, 6);
    row[6] = 2;
    set(2, -11, 2);
    x[3] = 11;
    set(4, 2, 3);
    set(5, -2, 3);
  }
}

// The vertical field's defence: its rows and offsets.
void DefensePlaces(const World& w, int index, const Arr<double, 1, 11>& offenceLateral, Arr<double, 1, 11>& x,
                   Arr<long, 1, 11>& row) {
  // Slots run from the front to the back: linemen from 1, then the linebackers, with the backs
  // counted so that the last is slot 11. Offsets are in box widths, negative to the left, and rows
  // rise toward the top of the field. Later steps change earlier places, so the order of coverage,
  // spread, depth and run support matters.
  const PlayState& p = w.play;
  const FormationTables& f = w.program.Formations;
  const int L = f.FormationLinemen[index];
  const int K = f.FormationLinebackers[index];
  const int B = f.FormationDefensiveBacks[index];
  for (int s = 1; s <= 11; ++s) row[s] = 1;
  static const double lines[8][7] = {{0}, {0}, {-1, 1}, {-1, 1, 0}, {-1.7, 1.7, 0.5, -0.5}, {-2, 2, 0, -1, 1},
                                     {-3.5, 3.5, 0.5, -0.5, 2.2, -2.2}, {-3, 3, 1, -1, 0, -2, 2}};
  // The row of the table is the number of linemen and its entries follow the slots, so four
  // linemen stand at -1.7, 1.7, 0.5 and -0.5. The table ends at seven.
  for (int s = 1; s <= std::min(L, 7); ++s) x[s] = lines[L][s - 1];
  // The line play shifts the front: toward the defence's left or right, out, or in.
  for (int s = 1; s <= std::min(L, 7); ++s) {
    double& d = x[s];
    if (p.LinePlay == "LEFT") d += 0.5;
    else if (p.LinePlay == "RIGHT") d -= 0.5;
    else if (p.LinePlay == "OUTSIDE") {
      // Men more than one width out move by 0.5 and those closer in by 0.25, so -1.7 becomes -2.2
      // and 0.5 becomes 0.75, while a man at 0 stays. The inward shift moves the outer men alone,
      // 1.7 to 1.6.
      if (d < -1) d -= 0.5;
      else if (d < 0) d -= 0.25;
      else if (d > 1) d += 0.5;
      else if (d > 0) d += 0.25;
    } else if (p.LinePlay == "INSIDE") {
      if (d < -1) d += 0.1;
      else if (d > 1) d -= 0.1;
    }
  }
  const bool middleGuard =
      L == 5 && Plan(w, p.DefenseSide).MiddleGuardOption != 0 && w.sides[p.DefenseSide].SideTeamHeader.SeasonYear < 1960;
  // Slot 3 is the man at offset 0 in a five-man line. He drops to row 2, and the linebackers stand
  // in row 4 instead of 3, which keeps them clear of him.
  if (middleGuard) row[3] = 2;
  static const double backers[5][4] = {{0}, {0}, {-1, 1}, {-1.25, 0, 1.25}, {-2, 0.7, -0.7, 2}};
  for (int i = 0; i < std::min(K, 4); ++i) {
    if (L + 1 + i > 11) break;
    x[L + 1 + i] = backers[K][i];
    row[L + 1 + i] = middleGuard ? 4 : 3;
  }
  struct Spot {
    int slot;
    double x;
    long row;
  };
  static const std::vector<std::vector<Spot>> backs = {
      {},
      {},
      {{10, 2, 6}, {11, -2, 6}},
      {{9, 11, 5}, {10, -11, 5}, {11, 0, 7}},
      {{8, 11, 1}, {9, -11, 1}, {10, 1.4, 6}, {11, -1.4, 6}},
      {{7, 11, 1}, {8, -11, 1}, {9, 1.4, 5}, {10, -1.4, 5}, {11, 0, 7}},
      {{6, 11, 1}, {7, -11, 1}, {8, 2, 4}, {9, -2, 5}, {10, 1, 7}, {11, -1, 7}},
      {{5, 11, 1}, {6, -11, 1}, {7, 2, 4}, {8, -2, 5}, {9, 1, 6}, {10, -1, 7}, {11, 0, 7}}};
  // A set of backs fills the slots up to 11, four backs taking 8 to 11. Fewer than two or more
  // than seven place nobody from this table.
  if (B >= 2 && B <= 7) {
    for (const Spot& spot : backs[static_cast<std::size_t>(B)]) {
      x[spot.slot] = spot.x;
      row[spot.slot] = spot.row;
    }
  }
  const auto& codes = f.DefenseSlotPositions[index];
  const int offenceIndex = OffenseIndex(w);
  const int b = f.FormationRunningBacks[offenceIndex];
  const int wr = f.FormationWideReceivers[offenceIndex];
  const auto& offenceCodes = f.OffenseSlotPositions[offenceIndex];
  // Finds where a defender stands in the lineup; 0 stands for a man who is not in it or for no
  // man, and the callers test for it before they index.
  auto slotOf = [&](int defender) {
    for (int k = 1; k <= 11; ++k) {
      if (IsRoster(defender) && DefensePlayerAt(w, k) == defender) return k;
    }
    return 0;
  };
  auto coverer = [&](int offenceSlot) {
    const int man = OffensePlayerAt(w, offenceSlot);
    return IsRoster(man) ? p.CoveredBy[man] : 0;
  };
  // The free safety, when a corner plays it, stands deep in the middle.
  const int freeSafety = p.FreeSafetyLineupSlot;
  if (freeSafety >= 1 && freeSafety <= 11 && codes[freeSafety] == "CB") {
    x[freeSafety] = 0;
    row[freeSafety] = 6;
  }
  // The backs covering a receiver come up one row.
  for (int r = b + 1; r <= b + wr && r <= 5; ++r) {
    const int k = slotOf(coverer(r));
    if (k >= 1 && k <= L + K + 4 && InSet(codes[k], {"DB", "S"})) row[k] -= 1;
  }
  // Man alignment: each cover man over his receiver, a backer on a tight end one row deeper.
  if (wr > 0 && B >= wr) {
    // Runs on to slot 5 to take in the tight ends. Linemen keep their places, a linebacker may
    // change his row but not his offset, and a back takes the receiver's offset, which is why
    // offenceLateral has to be final.
    for (int r = b + 1; r <= 5; ++r) {
      const int k = slotOf(coverer(r));
      if (k == 0 || InSet(codes[k], {"DE", "DL", "DT"})) continue;
      if (InSet(codes[k], {"ILB", "OLB", "LB"})) {
        if (offenceCodes[r] == "TE") row[k] += 1;
      } else {
        x[k] = offenceLateral[r];
      }
    }
  }
  // With more than three backs the wide ones stagger on each side.
  if (B > 3) {
    // Cover men sent to the same edge would lie on one another, so the rows on either side are
    // dealt out anew as 1, 3, 5 in slot order. This replaces rows given earlier.
    long leftRow = 1;
    long rightRow = 1;
    for (int k = L + K + 1; k <= 11; ++k) {
      if (x[k] <= -3) {
        row[k] = leftRow;
        leftRow += 2;
      } else if (x[k] >= 3) {
        row[k] = rightRow;
        rightRow += 2;
      }
    }
  }
  for (int k = 4; k <= 11; ++k) {
    // A back at 0 has no outward side and stays. IN brings a safety from 2 to 1, while a corner
    // moved from 11 to 10 still ends at the margin.
    if (!InSet(codes[k], {"S", "CB", "DB"}) || x[k] == 0) continue;
    const double out = x[k] > 0 ? 1 : -1;
    if (p.CoverSpread == "OUT") x[k] += out;
    if (p.CoverSpread == "IN") x[k] -= out;
  }
  // A tightness of 1 to 3 takes precedence over the depth held in the play; another value leaves
  // that depth in force.
  ShortCode call = p.CoverageDepth;
  if (p.CoverageTightness == 1) call = "TIGHT";
  if (p.CoverageTightness == 2) call = "NORMAL";
  if (p.CoverageTightness == 3) call = "LOOSE";
  for (int s = L + 1; s <= 11; ++s) {
    if (!InSet(codes[s], {"LB", "OLB", "ILB", "DB", "S", "CB"})) continue;
    if (call == "TIGHT" || call == "SHORT") row[s] -= 1;
    if (call == "DEEP" || call == "LOOSE") row[s] += 1;
  }
  // Run support: the free safety comes up on the strong side, never onto the line.
  if (p.RunSupportOn == 1 && freeSafety >= 1 && freeSafety <= 11) {
    x[freeSafety] = p.StrongSide == "L" ? -1 : 1;
    // From row 7 he comes up to 3; from row 5 the floor stops him at 2.
    row[freeSafety] = std::max(2L, row[freeSafety] - 4);
  }
  const LongCode s = w.game.GameSituation;
  // The kickoff places replace all eleven from above. Row 33 sends the returner in box 11 as far
  // up as the limits on boxTop in ComputeVerticalField allow.
  if (IsOneOf(s, "KICKOFF", "KICKRETURN", "KICKRETURN-2")) {
    const double front[5] = {-2, -1, 0, 1, 2};
    for (int k = 1; k <= 5; ++k) {
      x[k] = front[k - 1];
      row[k] = 7;
    }
    const double second[3] = {-1.5, 0, 1.5};
    for (int k = 6; k <= 8; ++k) {
      x[k] = second[k - 6];
      row[k] = 9;
    }
    x[9] = -1;
    row[9] = 15;
    x[10] = 1;
    row[10] = 15;
    x[11] = 0;
    row[11] = 33;
  } else if (IsOneOf(s, "PUNT", "PUNTRETURN", "FIELDGOAL", "FIELDGOALRETURN")) {
    x[1] = -11;
    row[1] = 2;
    x[2] = 11;
    row[2] = 2;
    const double mid[5] = {2, 1, 0, -1, -2};
    for (int k = 3; k <= 7; ++k) {
      x[k] = mid[k - 3];
      row[k] = 1;
    }
    x[8] = -2;
    row[8] = 5;
    x[9] = 2;
    row[9] = 5;
    x[10] = 0;
    row[10] = 7;
    x[11] = 0;
    row[11] = 18;
    // Boxes 10 and 11 then stand in row 18, one width either side of the ball; with one returner,
    // box 10 stays in row 7.
    if (Plan(w, p.DefenseSide).DeepPuntReturners == 2) {
      x[10] = 1;
      row[10] = 18;
      x[11] = -1;
      row[11] = 18;
    }
  }
}

std::string OffenseStatLine(const World& w, int slot, int player, int index) {
  if (!IsRoster(player)) return {};
  const StatLine& line = w.sides[w.play.OffenseSide].StatLines[3][player];
  const std::string code = w.program.Formations.OffenseSlotPositions[index][slot].Str();
  // Slot 6 shows passing whatever its position code says. The order is attempts, completions and
  // yards, so 20/12/150 yds means 12 of 20. A man without an attempt gets an empty text, which the
  // caller drops.
  if (slot == 6 || code == "QB") {
    if (line.PassAttempts.Get() > 0)
      return fmt::format("{}/{}/{} yds", line.PassAttempts.Get(), line.Completions.Get(), line.PassingYards.Get());
    return {};
  }
  if (code == "RB") {
    if (line.RushAttempts.Get() > 0) return fmt::format("{}/{} yds", line.RushAttempts.Get(), line.RushYards.Get());
    return {};
  }
  if (line.Receptions.Get() != 0) return fmt::format("{}/{} yds", line.Receptions.Get(), line.ReceivingYards.Get());
  return {};
}

std::string DefenseStatLine(const World& w, int player) {
  if (!IsRoster(player)) return {};
  const StatLine& line = w.sides[w.play.DefenseSide].StatLines[3][player];
  std::string text;
  if (line.Tackles.Get() != 0) text += fmt::format("{}-Tk", line.Tackles.Get());
  if (line.Sacks.Get() != 0) text += fmt::format(" {}-Sk", line.Sacks.Get());
  if (line.Interceptions.Get() != 0) text += fmt::format(" {}-Int", line.Interceptions.Get());
  // Sacks and interceptions begin with a blank to part them from what stands before; Trim removes
  // it when the man has no tackles, so a lone sack reads 1-Sk.
  return Trim(text);
}

// An empty line slot of the called formation stops the display at that slot: the boxes stay
// where the field last showed them, with the captions written before the slot, and the
// defence is not drawn again.
void KeepShownBoxes(FieldScene& scene, const FieldScene* shown, const Arr<std::string, 1, 11>& captions, int slot) {
  for (int s = 1; s <= 11; ++s) {
    scene.OffenseBoxLateral[s] = -99;
    scene.OffenseBoxDepth[s] = -99;
  }
  if (shown == nullptr) return;
  scene.DefenseBoxLateral = shown->DefenseBoxLateral;
  scene.DefenseBoxDepth = shown->DefenseBoxDepth;
  scene.OffenseFontName = shown->OffenseFontName;
  scene.DefenseFontName = shown->DefenseFontName;
  for (const SceneItem& item : shown->Items) {
    // End zones and yard lines are in the new scene already and the caller adds the ball, so
    // taking them over would double them.
    if (!InSet(item.Kind, {"olab", "dlab", "ostat", "dstat"})) continue;
    SceneItem kept = item;
    if (kept.Kind == "olab" && kept.Index >= 1 && kept.Index < slot) kept.Text = captions[kept.Index];
    scene.Items.push_back(kept);
  }
}

}  // namespace

// The shown scene may be null. It supplies the fonts that stay in force and, when a line slot is
// empty, the boxes. The world is not const because the rating procedures work in its scratch
// values.
FieldScene ComputeVerticalField(World& w, const FieldFrame& frame, const FieldScene* shown) {
  const PlayState& p = w.play;
  const SetupRecord& setup = w.program.BBsetup;
  const LongCode situation = w.game.GameSituation;
  FieldScene scene;
  scene.Vertical = true;
  scene.Width = frame.FieldWidth;
  scene.SkillImagesHidden = IsKickPhase(situation);
  // The picture is taller than the window and scrolls with the ball.
  const bool kickView = IsOneOf(situation, "PUNT", "PUNTRETURN", "KICKOFF", "KICKRETURN");
  const long pictureHeight = Floor(frame.WindowHeight * (kickView ? 1.2 : 1.7));
  scene.Height = pictureHeight;
  scene.ImageHeight = pictureHeight;
  const int ytg = p.YardsToGoal;
  long top = 0;
  // A negative top scrolls down the field. For a window of 10000 and a picture of 17000 it is
  // -7700 beyond 55 yards to goal, runs from -2250 to -1500 between 55 and 40, and is 0 nearer the
  // top goal. Kickoffs undo this and show the top.
  if (ytg > 55) top = Floor(frame.WindowHeight - pictureHeight - 700);
  else if (ytg >= 40) top = 500 - 50 * ytg;
  if (IsOneOf(situation, "KICKOFF", "KICKRETURN", "KICKRETURN-2")) top = 0;
  scene.ImageTop = top - 50;
  const double fieldW = static_cast<double>(frame.FieldWidth);
  const double imageH = static_cast<double>(pictureHeight);
  // Boxes: a ninth of the field's width across, high enough for a name and a rating.
  const double boxW = std::nearbyint(fieldW / 9);
  const double boxH = std::nearbyint(300.0 * frame.WindowHeight / 12000);
  std::string spot = w.play.BallHashSpot.Str();
  if (w.league.LeagueRules.HashmarkRules == 0) spot = "M";
  else {
    // From 1932 the plus is cut away, so L+ becomes L, and the factors 0.345 and 0.645 below serve
    // earlier seasons. Without a hash mark rule, and at kickoffs and the coin toss, the ball lies
    // in the middle.
    if (w.league.LeagueRules.SeasonYear > 1931 && spot.size() > 1) spot = spot.substr(0, 1);
    if (IsOneOf(situation,
                "KICKRETURN", "KICK", "KICKRETURN-2", "EXTRAPOINT", "KICKOFF", "GAMESTART-1", "GAMESTART-2", "COINTOSS"))
      spot = "M";
  }
  scene.BallHashSpot = spot;
  const double f = spot == "L" ? 0.41 : spot == "R" ? 0.58 : spot == "L+" ? 0.345 : spot == "R+" ? 0.645 : 0.5;
  scene.BallLateral = std::floor(fieldW * f) + 20;

  // The field picture's own end zones, the top and the bottom ten yards.
  for (int end = 0; end < 2; ++end) {
    SceneItem zone;
    zone.Kind = "endzone";
    zone.Index = end + 1;
    zone.Top = end == 0 ? scene.ImageTop : Nearest(scene.ImageTop + imageH * 110 / 120);
    zone.Width = frame.FieldWidth;
    zone.Height = Nearest(imageH * 10 / 120);
    zone.Back = kEndZoneGreen;
    zone.Fore = kEndZoneGreen;
    scene.Items.push_back(zone);
  }
  for (int yard = 10; yard <= 110; yard += 5) {
    SceneItem line;
    line.Kind = "yardline";
    line.Index = yard - 10;
    line.Top = Nearest(scene.ImageTop + imageH * yard / 120);
    line.Width = frame.FieldWidth;
    line.Height = 15;
    // Yard counts from the picture's top, 10 being the top goal line. The number rises to 50 and
    // falls again: 60 gives 50 and 70 gives 40.
    const int number = yard - 10 <= 50 ? yard - 10 : 110 - yard;
    if (yard % 10 == 0 && yard > 10 && yard < 110) line.Text = std::to_string(number);
    scene.Items.push_back(line);
  }
  // The 10 skips the top end zone: with 50 yards to goal the ball is at 60 of 120, half way down
  // the picture, before the fixed 120 twips are added.
  const double ballY = std::floor(scene.ImageTop + (ytg + 10) / 120.0 * imageH + 120);
  // Filled in now because the first down line and the boxes are measured from it, yet appended
  // last on both ways out.
  SceneItem ball;
  ball.Kind = "ball";
  ball.Width = Nearest(boxH * 0.6);
  ball.Height = Nearest(boxH * 0.9);
  ball.Left = Nearest(scene.BallLateral);
  ball.Top = Nearest(ballY - ball.Height + 120);
  ball.Back = 1262987;
  // When the yards to go equal the yards to goal, the goal line is the mark and no line is drawn.
  if (!IsOneOf(situation, "KICKRETURN", "KICKOFF") && p.YardsToGo != ytg) {
    const double a = ytg > 65 ? 25 : ytg >= 46 ? -8 : -25;
    SceneItem line;
    line.Kind = "firstdown";
    // Subtracted because the offence gains ground upward: 10 yards on a picture of 12000 are 1003
    // twips.
    line.Top = Nearest(ball.Top - p.YardsToGo / 120.0 * 1.003 * imageH + 15) + static_cast<long>(a);
    line.Width = frame.FieldWidth;
    line.Height = 30;
    line.Back = 65535;
    scene.Items.push_back(line);
  }
  if (setup.GenericEndZones != 0) AddEndZoneLabels(w, scene, fieldW, kickView || IsOneOf(situation, "KICKRETURN-2", "PUNTRETURN-2"));

  // Captions.
  const int limit = std::max(7L, Nearest(boxW / 130 + 18 - 2 * setup.FieldFontSizes[1]));
  const int oIndex = OffenseIndex(w);
  const int dIndex = DefenseIndex(w);
  Arr<std::string, 1, 11> oCaptions;
  Arr<std::string, 1, 11> dCaptions;
  const bool hide = w.league.LeagueRules.HideRealStats != 0;
  for (int s = 1; s <= 11; ++s) {
    const int player = OffensePlayerAt(w, s);
    if (s >= 7 && !IsRoster(player)) {  // an empty line slot ends the display
      KeepShownBoxes(scene, shown, oCaptions, s);
      scene.Items.push_back(ball);
      return scene;
    }
    std::string rating;
    const std::string code = OffCode(w, p.OffenseSide, player);
    if (s >= 7) {
      // The slot and the man have to be in the scratch before ComputeBlockerRatings, and its
      // results are turned into text inside this block, while keep is alive.
      RatingScratch keep(w);
      Scratch& sc = w.scratch;
      sc.LoopSide = p.OffenseSide;
      sc.PlayerIndex = player;
      sc.TeamNumber = w.sides[p.OffenseSide].SideTeamNumber;
      sc.OffensePosition = PositionCodeOf(code);
      sc.LineupNo = oIndex;
      sc.LineupSlot = s;
      ComputeBlockerRatings(w);
      // Both ratings are cut to whole numbers before the mean: 7.9 and 6.2 give 13 and show as
      // 6.5.
      if (!hide) rating = HalfText(std::floor(sc.EffectiveRunRating) + std::floor(sc.EffectivePassRating));
      if (sc.SlotFits == "N" || w.play.PlaysOut[p.OffenseSide][player] > 0) rating += "*";
    } else if (s <= 5 && IsRoster(player)) {
      const PlayerExtraRecord& x = w.sides[p.OffenseSide].PlayerExtras[player];
      if (hide) rating = w.program.Formations.OffenseSlotPositions[oIndex][s].Str();
      else if (InSet(code, {"C", "T", "G", "C-G", "G-T", "OL", "C-T"})) {
        // A lineman used in a skill slot shows his blocking. PlaysOut above 0 takes a fifth off: a
        // run block of 8 gives 5.3, cut to 5, instead of 6.5, cut to 6.
        const double tired = w.play.PlaysOut[p.OffenseSide][player] > 0 ? 0.8 : 1.0;
        const double r = std::floor(x.RunBlock * tired * 0.75 + 0.5);
        const double q = std::floor(x.PassBlock * tired * 0.75 + 0.5);
        rating = HalfText(r + q);
      } else {
        rating = x.Receiving < 11 ? std::to_string(x.Receiving.Get()) : " 10+";
      }
    }
    if (!IsRoster(player)) oCaptions[s].clear();
    else if (s == 6) oCaptions[s] = QuarterbackCaption(w, Surname(w, p.OffenseSide, player), limit);
    else oCaptions[s] = Trim(NameCaption(Surname(w, p.OffenseSide, player), rating, limit));
  }
  for (int s = 1; s <= 11; ++s) {
    const int player = DefensePlayerAt(w, s);
    std::string rating;
    if (IsRoster(player)) {
      RatingScratch keep(w);
      Scratch& sc = w.scratch;
      sc.LoopSide = p.DefenseSide;
      sc.PlayerIndex = player;
      sc.TeamNumber = w.sides[p.DefenseSide].SideTeamNumber;
      sc.LineupNo = std::clamp(p.DefensiveFormation, 1, 16);
      sc.LineupSlot = s;
      w.play.CurrentFormationIndex = dIndex;
      ComputeDefenderRatings(w);
      if (!hide) rating = sc.EffectiveRating > 10 ? " 10+" : std::to_string(sc.EffectiveRating);
      dCaptions[s] = NameCaption(Surname(w, p.DefenseSide, player), rating, limit);
      // Added after the name has been cut, so it is not counted in the limit, unlike the asterisk
      // of an offensive lineman, which is part of his rating.
      if (sc.SlotFits == "N" || w.play.PlaysOut[p.DefenseSide][player] > 0) dCaptions[s] += "*";
    }
  }
  // Has to follow both caption loops, because it writes over the rated names.
  KickCaptions(w, situation, limit, oCaptions, dCaptions);

  // The team fonts of the box captions: the offence's by its name, the defence's when the name
  // is longer than three characters; a font that cannot be applied leaves the face shown.
  scene.OffenseFontName = shown != nullptr ? shown->OffenseFontName : std::string();
  scene.DefenseFontName = shown != nullptr ? shown->DefenseFontName : std::string();
  const std::string offenceFont = Trim(Plan(w, p.OffenseSide).TeamFontName.Get());
  const std::string defenceFont = Trim(Plan(w, p.DefenseSide).TeamFontName.Get());
  if (w.services.Fonts->IsInstalled(offenceFont)) scene.OffenseFontName = offenceFont;
  if (defenceFont.size() > 3 && w.services.Fonts->IsInstalled(defenceFont)) scene.DefenseFontName = defenceFont;

  // Places, then twips.
  for (int s = 1; s <= 11; ++s) {
    scene.OffenseBoxLateral[s] = -99;
    scene.OffenseBoxDepth[s] = -99;
    scene.DefenseBoxLateral[s] = -99;
    scene.DefenseBoxDepth[s] = -99;
  }
  OffensePlaces(w, oIndex, spot, scene.OffenseBoxLateral, scene.OffenseBoxDepth);
  DefensePlaces(w, dIndex, scene.OffenseBoxLateral, scene.DefenseBoxLateral, scene.DefenseBoxDepth);
  const double m = frame.WindowWidth / 28960.0 * 350;
  auto clampSide = [&](double left) {
    if (left < m) left = m;
    else if (left > fieldW - boxW - m) left = fieldW - boxW - m;
    // On a field too narrow for a box and its margins the right limit can fall below the left one;
    // this keeps the box from starting outside the picture.
    return std::max(left, m * frame.WindowWidth / 28960.0);
  };
  auto makeBox = [&](const char* kind, int slot, double boxLeft, double boxTop, const std::string& text, WinColor fore,
                     WinColor back) {
    SceneItem box;
    box.Kind = kind;
    box.Index = slot;
    box.Left = Nearest(boxLeft);
    box.Top = Nearest(boxTop);
    box.Width = Nearest(boxW);
    box.Height = Nearest(boxH);
    box.Text = text;
    box.Fore = fore;
    box.Back = back;
    box.Bold = setup.PlayerFontBold != 0;
    return box;
  };
  const WinColor oFore = BoxFore(w, p.OffenseSide);
  const WinColor oBack = BoxBack(w, p.OffenseSide);
  const bool showOstat = setup.OffensiveStatsOnField != 0 && !IsOneOf(situation, "PUNT", "PUNTRETURN", "KICKOFF", "KICKRETURN", "KICKRETURN-2");
  const bool showDstat = setup.DefensiveStatsOnField != 0 && !IsOneOf(situation, "PUNT", "PUNTRETURN", "KICKOFF", "KICKRETURN", "KICKRETURN-2");
  // Kept apart from the scene so that a kneel can still drop some of them before they are
  // appended.
  std::vector<SceneItem> stats;
  for (int s = 1; s <= 11; ++s) {
    // A reference, so the cap of five rows near the bottom goal is also stored in the scene's
    // depth.
    long& r = scene.OffenseBoxDepth[s];
    const double d = scene.OffenseBoxLateral[s];
    if (r == -99) continue;
    if (ytg > 95 && r > 5) r = 5;
    double boxTop = Nearest(ball.Top + ball.Height / 2.0) + r * (boxH + 30);
    if (boxTop + 200 + scene.ImageTop > frame.WindowHeight) boxTop = frame.WindowHeight - scene.ImageTop - 200;
    double x = scene.BallLateral;
    // Both sides are drawn 520 twips toward the ball. With boxes 1000 wide, offsets 1 and 2.01
    // land 500 and 1530 from it; a guard can reach across the centre's width because he stands a
    // row behind him.
    if (d > 0) x += d * (boxW + 20) - 520;
    if (d < 0) x += d * (boxW + 20) + 520;
    double left = clampSide(Nearest(x - boxW / 2));
    if (s == 6 && p.ShotgunFlag == "N" && p.PistolFlag == 0) boxTop += 0.1 * boxH;
    SceneItem box = makeBox("olab", s, left, boxTop, oCaptions[s], oFore, oBack);
    box.FontName = scene.OffenseFontName;
    scene.Items.push_back(box);
    if (s <= 6 && showOstat && !(ytg > 94)) {
      SceneItem stat;
      stat.Kind = "ostat";
      stat.Index = s;
      stat.Width = Nearest(1.3 * boxW);
      stat.Left = Nearest(box.Left + boxW / 2 - stat.Width / 2.0);
      stat.Top = box.Top + box.Height;
      stat.Height = Nearest(boxH * 0.8);
      stat.Text = OffenseStatLine(w, s, OffensePlayerAt(w, s), oIndex);
      stat.Bold = true;
      stat.Fore = StatColor(w, p.OffenseSide);
      if (!stat.Text.empty()) stats.push_back(stat);
    }
  }
  // The quarterback kneels: a deep safety behind him and the backs beside him, in twips.
  const int backs = w.program.Formations.FormationRunningBacks[oIndex];
  auto hideStat = [&](int slot) {
    stats.erase(std::remove_if(stats.begin(), stats.end(),
                               [&](const SceneItem& i) { return i.Kind == "ostat" && i.Index == slot; }),
                stats.end());
  };
  if (p.OffensivePlayCall == "QBKNEEL") {
    // The pointers lead into scene.Items, so nothing may be appended there until the kneel is
    // finished; a reallocation would leave them dangling.
    auto box = [&](int slot) -> SceneItem* {
      for (SceneItem& i : scene.Items) {
        if (i.Kind == "olab" && i.Index == slot) return &i;
      }
      return nullptr;
    };
    SceneItem* qb = box(6);
    SceneItem* centre = box(9);
    SceneItem* back1 = box(1);
    if (qb != nullptr && centre != nullptr && back1 != nullptr) {
      // The slot after the last back, the first receiver if there is one, plays the deep safety,
      // seven box heights behind the quarterback.
      const int deep = std::min(backs + 1, 5);
      const double qbLeft = static_cast<double>(qb->Left);
      const double qbTop = static_cast<double>(qb->Top);
      const double width = static_cast<double>(back1->Width);
      const double backTop = qbTop + static_cast<double>(back1->Height) + 300;
      if (SceneItem* safety = box(deep)) {
        safety->Left = centre->Left;
        safety->Top = Nearest(qbTop + 7.0 * static_cast<double>(qb->Height));
        hideStat(deep);
      }
      // Backs 1 and 2 stand a little over a box width left and right of the quarterback, and back
      // 3 almost straight behind him.
      const double lefts[3] = {qbLeft - 1.05 * width, qbLeft + 1.05 * width, qbLeft + 0.05 * width};
      for (int k = 1; k <= std::min(backs, 3); ++k) {
        if (SceneItem* back = box(k)) {
          back->Left = Nearest(lefts[k - 1]);
          back->Top = Nearest(backTop);
          hideStat(k);
        }
      }
    }
  }
  if (p.OffensivePlayCall == "QBKNEEL" || (p.SpecialFormation == 1 && backs == 3)) hideStat(6);
  const FormationTables& tables = w.program.Formations;
  const int dFront = tables.FormationLinemen[dIndex] + tables.FormationLinebackers[dIndex];
  const int dBacks = tables.FormationDefensiveBacks[dIndex];
  const int oReceivers = tables.FormationWideReceivers[oIndex];
  const WinColor dFore = BoxFore(w, p.DefenseSide);
  const WinColor dBack = BoxBack(w, p.DefenseSide);
  for (int s = 1; s <= 11; ++s) {
    long& r = scene.DefenseBoxDepth[s];
    const double d = scene.DefenseBoxLateral[s];
    if (r == -99) continue;
    // Close to the top goal there is little room above the ball, so the rows stop at 5 here and
    // the box itself at 200 twips.
    if (ytg < 5 && r > 5) r = 5;
    // Rows count upward: with the ball at 6000, boxes 300 high and row 3, the top is 5980 less
    // 1050, or 4930.
    double boxTop = std::max(200L, Nearest(std::floor(ball.Top - 20.0) - r * (boxH + 50)));
    if (IsOneOf(situation, "KICKOFF", "KICKRETURN") && boxTop < 0.17 * frame.WindowHeight)
      boxTop = Nearest(0.1 * frame.WindowHeight);
    const double left = clampSide(std::floor(Nearest(scene.BallLateral + d * (boxW + 80)) - boxW / 2));
    SceneItem box = makeBox("dlab", s, left, boxTop, dCaptions[s], dFore, dBack);
    box.FontName = scene.DefenseFontName;
    scene.Items.push_back(box);
    // A back standing near the line against a spread offence or in a set of five or more
    // backs shows no line: it would cover the boxes in front of it.
    const bool crowded = (dBacks > 4 || oReceivers > 2) && s > dFront && r < 5;
    if (showDstat && w.play.PlayCategory <= 2 && !crowded) {
      SceneItem stat;
      stat.Kind = "dstat";
      stat.Index = s;
      stat.Left = box.Left;
      // Above the box, on the side away from the ball, as the offence's lines are below theirs.
      stat.Top = box.Top - box.Height;
      stat.Width = box.Width;
      stat.Height = box.Height;
      stat.Text = DefenseStatLine(w, DefensePlayerAt(w, s));
      stat.Bold = true;
      stat.Fore = StatColor(w, p.DefenseSide);
      if (!stat.Text.empty()) stats.push_back(stat);
    }
  }
  for (SceneItem& s : stats) scene.Items.push_back(s);
  scene.Items.push_back(ball);
  return scene;
}

}  // namespace tf
