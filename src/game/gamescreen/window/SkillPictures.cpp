// The skill players' pictures on the field and the store of the teams' uniform pictures.

#include "game/gamescreen/window/SkillPictures.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "data/PictureChoice.h"
#include "game/gamescreen/window/FieldSceneCommon.h"
#include "game/gamescreen/window/HoverBox.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {

using namespace field;

namespace {

// A file of the folder holding more than `minBytes` bytes, by a bare name; probing creates
// nothing.
std::optional<std::string> FileOver(const std::string& folder, const std::string& name, std::uintmax_t minBytes) {
  // The size test is strict, so a caller names the largest size that still fails: 49 accepts a
  // file of 50 bytes, 50 needs at least 51. The error_code overloads turn a missing or unreadable
  // file into an empty result instead of an exception.
  const std::optional<std::string> path = BareNameInside(folder, name);
  if (!path) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_regular_file(*path, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(*path, error);
  if (error || size <= minBytes) return std::nullopt;
  return path;
}

// Copies the place of a slot's "olab" item into a Control, with integers widened so the layout
// arithmetic runs in doubles. A slot with no such item yields a Control at its defaults, so
// callers still compute a place from it.
Control SkillBoxOf(const FieldScene& scene, int slot) {
  Control c;
  if (const SceneItem* item = scene.Find("olab", slot)) {
    c.Left = static_cast<double>(item->Left);
    c.Top = static_cast<double>(item->Top);
    c.Width = static_cast<double>(item->Width);
    c.Height = static_cast<double>(item->Height);
  }
  return c;
}

// The picture of one slot: the uniform, the photo, or the stock picture of his group.
void ChoosePicture(World& w, const HiddenUniformView& uniforms, int side, int player, Control& image) {
  // Three sources are tried in order and the first that works ends the search. With the uniform
  // setting on, a side whose uniform could not be loaded still falls through to the photo.
  const SetupRecord& setup = w.program.BBsetup;
  if (setup.UniformInsteadOfPhoto == 1 && uniforms.HiddenUniform[side].Visible) {
    image.Picture = uniforms.HiddenUniform[side].Picture;
    image.Visible = true;
    return;
  }
  image.Picture = PlayerPhotoPath(w, side, player);
  if (!image.Picture.empty()) {
    image.Visible = true;
    return;
  }
  if (setup.DisplayGenericPhoto == 1 && IsRoster(player)) {
    // GetPlayerImageGroup takes its side and player from the shared scratch fields and leaves its
    // answer in the display state. All three values are saved here and put back below, so choosing
    // a picture does not disturb whoever else uses them.
    const std::string keep = w.display.PlayerImageGroup;
    const int loopSide = w.scratch.LoopSide;
    const int index = w.scratch.PlayerIndex;
    w.scratch.LoopSide = side;
    w.scratch.PlayerIndex = player;
    GetPlayerImageGroup(w);
    // A stock picture goes into Caption while Picture stays empty; a uniform or a photo fills
    // Picture with a path.
    image.Caption = GenericPictureFor(w.display.PlayerImageGroup);
    w.display.PlayerImageGroup = keep;
    w.scratch.LoopSide = loopSide;
    w.scratch.PlayerIndex = index;
    image.Visible = true;
  }
}

struct SkillFormation {
  int Backs = 0;
  int Receivers = 0;
  int TightEnds = 0;
  int Index = 1;
};

// Index picks the row in the formation tables and the three counts come from that same row, so the
// slot positions read with it agree with the counts.
SkillFormation SkillFormationNow(const World& w) {
  SkillFormation f;
  f.Index = OffenseIndex(w);
  const FormationTables& t = w.program.Formations;
  f.Backs = t.FormationRunningBacks[f.Index];
  f.Receivers = t.FormationWideReceivers[f.Index];
  f.TightEnds = t.FormationTightEnds[f.Index];
  return f;
}

// Lays the six pictures out for a field running left to right. Each slot gets a general place
// beside the ball, which the position and special formation cases then replace or shift; a later
// case wins over an earlier one.
void PlaceHorizontal(const World& w, const FieldScene& scene, SkillPictureView& v) {
  const PlayState& p = w.play;
  const SkillFormation f = SkillFormationNow(w);
  const auto& positions = w.program.Formations.OffenseSlotPositions[f.Index];
  const double FW = static_cast<double>(scene.Width);
  const double FH = static_cast<double>(scene.Height);
  // Nine picture heights fill the field's height, and the width follows from the league's
  // height-to-width ratio.
  const double h = FH / 9;
  const double pw = h / w.league.PhotoHeightFactor;
  const Control box1 = SkillBoxOf(scene, 1);
  const double W = box1.Width;
  const double H = box1.Height;
  const SceneItem* ballItem = scene.Find("ball");
  const double ballLeft = ballItem != nullptr ? static_cast<double>(ballItem->Left) : FW / 2;
  const double ballCentre = ballItem != nullptr ? ballLeft + static_cast<double>(ballItem->Width) / 2 : FW / 2;
  const double ballLine = scene.BallLateral;
  const bool side1 = p.OffenseSide == 1;
  const double out = side1 ? -1 : 1;  // away from the defence: left for side 1, right for side 2
  const double widthLimit = FW - pw - 20;
  const double half = FH / 2;
  const int special = p.SpecialFormation;

  // The receivers' rows: the smallest and the largest box top among the receivers.
  double smallestTop = 0;
  double largestTop = 0;
  bool anyReceiver = false;
  // The scan runs one slot past the receiver count, so one slot of another position among them
  // does not cut off the last receiver. With 2 backs and 2 receivers it covers slots 3 to 5.
  for (int k = f.Backs + 1; k <= std::min(6, f.Backs + f.Receivers + 1); ++k) {
    if (positions[k] != "WR") continue;
    const Control b = SkillBoxOf(scene, k);
    // The first receiver found sets both limits whatever its value, so the starting zeros never
    // count as a row.
    if (!anyReceiver || b.Top < smallestTop) smallestTop = b.Top;
    if (!anyReceiver || b.Top > largestTop) largestTop = b.Top;
    anyReceiver = true;
  }
  bool anySplit = false;
  for (int i = 1; i <= 3; ++i) anySplit = anySplit || p.RbWideFlags[i] == 1;
  const bool tightEndSplit = p.TeWideFlags[1] == 1 || p.TeWideFlags[2] == 1;
  anySplit = anySplit || tightEndSplit;
  const bool hashPlus = !p.BallHashSpot.empty() && p.BallHashSpot.Text().back() == '+';

  int upper = 0;
  int lower = 0;
  const Control& qb = v.SkillImage[6];
  // Slot 6 must come first: the backs are placed from qb.Top and qb.Left, which hold this call's
  // values only once that pass has stored them.
  for (int k : {6, 1, 2, 3, 4, 5}) {
    Control& image = v.SkillImage[k];
    image.Width = pw;
    image.Height = h;
    const Control box = SkillBoxOf(scene, k);
    const bool offenceLeft = ballLeft > box.Left;
    const std::string position = positions[k].Str();
    // Step 1 and 2: beside the ball, one picture further for the skill slots.
    double left = offenceLeft ? ballLeft - 4 * W - pw : ballCentre + 4 * W;
    left = std::clamp(left, 20.0, widthLimit);
    // The clamp above covers only the place beside the ball; this further step for slots 1 to 5
    // comes after it.
    if (k <= 5) left += offenceLeft ? -(pw + 30) : pw + 30;
    // Step 3: centred on the box, the quarterback on the ball's line.
    const double onBox = box.Top + box.Height / 2 - h / 2;
    double top = k <= 5 ? onBox : ballLine + H / 2 - h / 2;
    if (k <= f.Backs) {
      // The first two backs sit half a picture and 20 above and below the quarterback's row. Their
      // tops are then h + 40 apart, which leaves 40 between the pictures.
      if (k == 1) top = qb.Top - h / 2 - 20;
      if (k == 2) top = qb.Top + h / 2 + 20;
      if (p.RbWideFlags[k] == 1) top = onBox;
      // Three backs form a column 1.1 picture widths behind the quarterback, replacing the places
      // set above. Back 3 takes his row, while backs 1 and 2 swap above and below with the side on
      // offence.
      if (f.Backs == 3) {
        left = qb.Left + out * 1.1 * pw;
        const double step = 1.1 * h;
        if (k == 1) top = qb.Top + (side1 ? step : -step);
        if (k == 2) top = qb.Top + (side1 ? -step : step);
        if (k == 3) top = qb.Top;
      }
      // A lone back shares the quarterback's row, even when the line for split backs has just put
      // him on his box.
      if (f.Backs == 1) top = qb.Top;
      if (special == 1 && f.Backs == 2) left += out * 1.3 * W;
      if (special == 5) {
        if (k == 1) {
          top = ballLine + H / 2 - h / 2;
          left = std::min(offenceLeft ? ballLeft - 6 * W - pw : ballCentre + 6 * W, widthLimit);
        } else {
          top = box.Top < half ? box.Top + box.Height - 1.15 * h : box.Top + 0.15 * h;
        }
      }
    }
    if (position == "WR") {
      const bool above = box.Top < ballLine;
      // Receivers above and below the ball's line are counted separately, and each further one on
      // the same side of the line moves 1.1 picture widths farther from the defence. For side 1
      // the first is at ballLeft - 3.9 * W and the second 1.1 * pw left of that.
      const int n = above ? ++upper : ++lower;
      left = side1 ? ballLeft - 3.9 * W - (n - 1) * 1.1 * pw : ballLeft + 2.4 * W + (n - 1) * 1.1 * pw;
      // The upper row lines up with the top of the highest receiver box, the lower row with the
      // bottom edge of the lowest, hence + H - h.
      top = above ? smallestTop : largestTop + H - h;
      if (f.Receivers == 5) left += out * 0.3 * W;
      if (!hashPlus) {
        if (f.Receivers <= 2) top = onBox;
        // With three receivers, Backs + 4 is the last slot the row scan covers: slot 5 with one
        // back.
        if (f.Receivers == 3 && k == f.Backs + 4 && above) top = onBox;
      }
      if (tightEndSplit) top += above ? -0.5 * H : 0.5 * H;
      if (special == 6 && k == f.Backs + 1) {
        top = ballLine + H / 2 - h / 2;
        left = std::min(offenceLeft ? ballLeft - 6 * W - pw : ballCentre + 6 * W, widthLimit);
      }
    }
    if (position == "TE" || position == "T/W") {
      left = side1 ? ballLeft - 3.4 * W : ballLeft + 2.5 * W;
      const bool upperHalf = box.Top <= half;
      const double topAligned = box.Top;
      const double bottomAligned = box.Top + box.Height - h;
      // A tight end's picture lines up with the box edge nearer the sideline. The next two cases
      // swap to the other edge; they assign rather than toggle, so both applying together still
      // gives one swap.
      top = upperHalf ? topAligned : bottomAligned;
      if (f.TightEnds == 3 && k == 5) top = upperHalf ? bottomAligned : topAligned;
      if (f.Backs == 3) top = upperHalf ? bottomAligned : topAligned;
      if (special == 4) top = upperHalf ? box.Top + box.Height - 1.5 * h : box.Top + 0.5 * h;
    }
    // This shift is stored before any back is placed, so a three-back column, measured from
    // qb.Left, moves along with the quarterback.
    if (k == 6 && ((p.ShotgunFlag == "N" && special == 1) || (p.ShotgunFlag == "Y" && f.Backs == 3))) {
      left += out * 1.3 * box.Width;
    }
    if (anySplit && (position == "TE" || position == "T/W" || position == "WR")) left += out * 0.5 * W;
    image.Left = left;
    // Keeps 100 free above and below. std::clamp needs its lower bound not above the upper, which
    // with h = FH / 9 means a field height of at least 225.
    image.Top = std::clamp(top, 100.0, FH - h - 100);
  }

  // The snaps to a back or a receiver, and the kneel.
  const Control box5 = SkillBoxOf(scene, 5);
  const bool ballRightOfFive = ballLeft > box5.Left;
  Control& q = v.SkillImage[6];
  // The quarterback moves only after the loop, so the backs keep places worked out from his
  // earlier one. He ends two picture widths and 60 beyond the uncapped place six box widths from
  // the ball, leaving a gap of one picture width plus 60.
  if (special == 5 || special == 6) {
    q.Left = ballRightOfFive ? ballLeft - 6 * W - pw - 2 * pw - 60 : ballCentre + 6 * W + 2 * pw + 60;
    q.Top = 0.17 * FH;
  }
  // The slot after the backs joins the quarterback's row, one picture width and 20 clear of him on
  // the side away from the ball. The limit of 5 keeps this from moving slot 6, the quarterback
  // himself.
  if (p.OffensivePlayCall == "QBKNEEL" && f.Backs + 1 <= 5) {
    Control& beside = v.SkillImage[f.Backs + 1];
    const double gap = 2 * q.Width + 20;
    beside.Left = ballRightOfFive ? q.Left - gap : q.Left + gap;
    beside.Top = q.Top;
  }
}

void PlaceVertical(const World& w, const FieldScene& scene, double windowWidth, SkillPictureView& v) {
  const PlayState& p = w.play;
  const SkillFormation f = SkillFormationNow(w);
  const auto& positions = w.program.Formations.OffenseSlotPositions[f.Index];
  const double FW = static_cast<double>(scene.Width);
  const double pw = FW / 19;
  const double h = 1.1 * pw;
  const Control box1 = SkillBoxOf(scene, 1);
  const double W = box1.Width;
  const double H = box1.Height;
  const bool shotgun = p.ShotgunFlag == "Y";
  const int special = p.SpecialFormation;
  // The margin scales with the window: 350 at a width of 28960, 175 at half that.
  const double margin = 350 * windowWidth / 28960;
  // Marks the receiver columns in use on each half, indexed 1 to 3; element 0 is not used.
  bool leftTaken[4] = {};
  bool rightTaken[4] = {};
  for (int k = 1; k <= 6; ++k) {
    Control& image = v.SkillImage[k];
    image.Width = pw;
    image.Height = h;
    const Control box = SkillBoxOf(scene, k);
    const std::string position = positions[k].Str();
    const double centred = box.Left + box.Width / 2 - pw / 2;
    // One full box height is left free between the box and the picture.
    const double below = box.Top + 2 * box.Height;
    const bool rightHalf = box.Left + box.Width / 2 > FW / 2;
    double left = box.Left;
    double top = box.Top;
    if (position == "QB") {
      const Control b6 = SkillBoxOf(scene, 6);
      const Control b7 = SkillBoxOf(scene, 7);
      left = b6.Left + b6.Width + 20;
      top = b7.Top + b7.Height + 20;
      if (shotgun) {
        left = centred;
        top = box.Top - 1.01 * h;
      }
    } else if (position == "RB") {
      if (f.Backs <= 2) {
        left = rightHalf ? box.Left + box.Width + 20 : box.Left - pw - 20;
        top = box.Top;
        if (shotgun) {
          left = centred;
          top = box.Top - 1.01 * h;
        }
      } else {
        left = centred;
        top = below;
        if (special == 1 && k == 2) left = box.Left - pw - 20;
        if (special == 1 && k == 3) left = box.Left + box.Width + 20;
        if (shotgun && k <= 2) {
          left = centred;
          top = box.Top - 1.01 * h;
        }
      }
      // Outside special formation 1 this replaces whatever the branches above chose, so their
      // beside-the-box and shotgun places take effect only in that formation.
      if (special != 1) {
        left = centred;
        top = below;
      }
    } else if (position == "WR") {
      top = SkillBoxOf(scene, 9).Top + (f.Receivers == 5 ? 7.5 : 6.5) * H;
      bool* taken = rightHalf ? rightTaken : leftTaken;
      int column = 0;
      // Takes the free column nearest the sideline. With FW 19000, pw 1000 and margin 175, the
      // left half's columns start at 175, 1275 and 2375, the right half's at 17705, 16605 and
      // 15505.
      for (int c = 1; c <= 3 && column == 0; ++c) {
        if (!taken[c]) column = c;
      }
      if (column == 0) {
        // A fourth receiver on the same half finds no column and is parked far left of the field.
        left = -9999;
      } else {
        taken[column] = true;
        left = rightHalf ? FW - margin - 20 - column * 1.1 * pw : margin + (column - 1) * 1.1 * pw;
      }
    } else {
      left = centred;
      top = below;
      if (f.Backs == 3) left += rightHalf ? 0.2 * W : -0.2 * W;
    }
    // Overrides every position's place. The stacked slot copies the place of slot 3 or 2, which is
    // already final because the loop runs upward.
    if (special == 7) {
      left = centred;
      top = below;
      const bool strongLeft = p.StrongSide == "L";
      if (!strongLeft && k == 4) {
        left = v.SkillImage[3].Left;
        top = v.SkillImage[3].Top + v.SkillImage[3].Height + 10;
      }
      if (strongLeft && k == 5) {
        left = v.SkillImage[2].Left;
        top = v.SkillImage[2].Top + v.SkillImage[2].Height + 10;
      }
    }
    image.Left = left;
    image.Top = top;
  }
  if (special == 5) {
    for (int k : {1, 6}) {
      const Control box = SkillBoxOf(scene, k);
      v.SkillImage[k].Left = box.Left - pw - 20;
      v.SkillImage[k].Top = box.Top;
    }
  }
  if (special == 6) {
    const int k = f.Backs + 1;
    if (k <= 5) {
      const Control box = SkillBoxOf(scene, k);
      v.SkillImage[k].Left = box.Left - pw - 20;
      v.SkillImage[k].Top = box.Top + box.Height / 2 - h / 2;
    }
    const Control box6 = SkillBoxOf(scene, 6);
    v.SkillImage[6].Left = box6.Left - pw - 20;
    v.SkillImage[6].Top = box6.Top;
  }
}

}  // namespace

void DisplayHiddenUniform(const World& w, HiddenUniformView& v, int side) {
  if (side < 1 || side > 2) return;
  Control& image = v.HiddenUniform[side];
  // Cleared before any test, so each early return below leaves the side hidden and without a path.
  image.Visible = false;
  image.Picture.clear();
  const GamePlanRecord& plan = Plan(w, side);
  const std::string name = Trim(side == 1 ? plan.RoadUniformFile.Get() : plan.HomeUniformFile.Get());
  const std::string upper = UCase(name);
  bool usable = false;
  for (const char* end : {".JPG", "JPEG", ".GIF", ".BMP", ".WMF", ".JPEG"}) usable = usable || Right(upper, static_cast<long>(std::string(end).size())) == end;
  // Six characters is the shortest name accepted: "AB.JPG" passes, "A.JPG" does not. The length
  // test comes first so that front() is not called on an empty name.
  if (name.size() < 6 || name.front() == ' ') usable = false;
  if (!usable) return;
  // A file of fewer than 50 bytes is no picture; a missing one is not created.
  const std::optional<std::string> path = FileOver(w.program.UniformsFolder, name, 49);
  if (!path) return;
  image.Picture = *path;
  image.Visible = true;
}

void DisplayHiddenGameUniforms(World& w, HiddenUniformView& v) {
  // The paths and Visible flags left in v are what ChoosePicture reads later, so this has to run
  // before the skill pictures are drawn for uniforms to appear.
  w.display.HiddenUniformsShown = 1;
  for (int side = 1; side <= 2; ++side) {
    v.HiddenUniform[side].Picture.clear();
    v.HiddenUniform[side].Visible = false;
  }
  for (int side = 1; side <= 2; ++side) DisplayHiddenUniform(w, v, side);
}

std::string PlayerPhotoPath(const World& w, int side, int player) {
  // The side and roster tests guard the array indexing in the next line.
  if ((side != 1 && side != 2) || !IsRoster(player)) return {};
  const std::string name = Trim(w.sides[side].PlayerExtras[player].PhotoFile.Get());
  if (!PhotoNameUsable(name)) return {};
  // The base must not end in "_": the character before a four-letter or three-letter extension.
  const std::size_t dot = name.rfind('.');
  // For "smith_.jpg" the last dot is at 6 and the character at 5 is "_", so no path is returned.
  if (dot != std::string::npos && dot > 0 && name[dot - 1] == '_') return {};
  return FileOver(w.program.PlayerPhotoFolder, name, 50).value_or(std::string());
}

void DisplaySkillPlayerImages(World& w, const FieldScene& scene, const HiddenUniformView& uniforms,
                              double windowWidth, SkillPictureView& v) {
  // Leaves before the clearing loop, so v keeps whatever it held.
  if (w.game.SkipGameDisplay == "Y") return;
  for (int k = 1; k <= 6; ++k) {
    Control& image = v.SkillImage[k];
    image.Picture.clear();
    image.Caption.clear();
    image.Visible = false;
  }
  const PlayState& p = w.play;
  const SetupRecord& setup = w.program.BBsetup;
  if (setup.SkillPlayerPhotos != 1) return;
  if (setup.FieldLayout == 1 && p.YardsToGoal >= 95) return;
  if (p.OffenseSide != 1 && p.OffenseSide != 2) return;
  // Holds the formation within the lineup rows 1 to 13, whatever number the play carries.
  const int formation = std::clamp(p.OffensiveFormation, 1, 13);
  const Side& side = w.sides[p.OffenseSide];
  for (int k = 1; k <= 6; ++k) {
    const int player = side.OffenseLineups[formation][k];
    ChoosePicture(w, uniforms, p.OffenseSide, player, v.SkillImage[k]);
  }
  if (setup.FieldLayout == 0) {
    PlaceHorizontal(w, scene, v);
  } else if (setup.FieldLayout == 1) {
    PlaceVertical(w, scene, windowWidth, v);
  } else {
    for (int k = 1; k <= 6; ++k) v.SkillImage[k].Visible = false;
  }
  for (int k = 1; k <= 6; ++k) {
    const int player = side.OffenseLineups[formation][k];
    v.SkillImage[k].ToolTip = IsRoster(player) ? " " + Trim(side.PlayerFirstName[player]) + " " +
                                                     Trim(side.PlayerLastName[player]) + " "
                                               : std::string();
  }
  // The field hides them at the kicks.
  if (scene.SkillImagesHidden) {
    // Comes last so that it overrides the Visible flags set while choosing pictures; places and
    // tool tips stay filled in.
    for (int k = 1; k <= 6; ++k) v.SkillImage[k].Visible = false;
  }
}

}  // namespace tf
