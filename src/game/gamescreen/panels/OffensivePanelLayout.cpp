// The offensive panel's layout: every control placed by formulas over reference sizes in
// twips, relative to its neighbours, for the panel's current size.

#include <array>

#include "game/gamescreen/panels/OffensivePanel.h"

namespace tf {
namespace {

// The play labels' design geometry inside the play-label picture (4335 x 5055 twips).
struct DesignPlace {
  int Label;
  // Offsets run from the picture's top left corner, and the font is scaled by the picture's
  // height, not by its width.
  double Left, Top, Width, Height, Font;
};

// Columns B, C and D stand 945 twips apart, so a label 915 wide leaves 30 twips to its neighbour.
// Column A ends at 90 + 1320 = 1410, 75 before column B, and column D ends at 4290, inside the
// 4335 of the picture.
constexpr double kColA = 90, kColB = 1485, kColC = 2430, kColD = 3375;
constexpr double kWideA = 1320, kWideB = 915;

// Builds the table that is indexed by label number. The grid, the single entry for label 5 and the
// specials column fill entries 1 to 64 once each, and entry 0 stays zero. A number left out would
// get a label of no size in the picture's corner.
std::array<DesignPlace, 65> DesignPlaces() {
  std::array<DesignPlace, 65> d{};
  auto put = [&d](int label, double left, double top, double width) {
    d[static_cast<std::size_t>(label)] = {label, left, top, width, 285, label <= 9 ? 9.75 : 9};
  };
  // Each row names the labels of columns A to D, and 0 marks an empty cell. A zero in column A
  // leaves room under a label that heads two rows, as label 1 does for 11 to 13 and 14 to 16.
  const int grid[13][4] = {{1, 11, 12, 13},  {0, 14, 15, 16},  {2, 22, 21, 20},  {3, 19, 18, 17},  {4, 28, 27, 26},
                           {0, 23, 24, 25},  {6, 31, 30, 29},  {7, 32, 33, 34},  {8, 38, 39, 40},  {0, 37, 36, 35},
                           {9, 44, 45, 46},  {0, 43, 42, 41},  {10, 49, 48, 47}};
  // Rows step by 315 twips, except for the 675 between the sixth and seventh, which parts the run
  // labels from the pass labels.
  const double tops[13] = {90, 405, 720, 1035, 1350, 1665, 2340, 2655, 2970, 3285, 3600, 3915, 4230};
  const double lefts[4] = {kColA, kColB, kColC, kColD};
  for (int r = 0; r < 13; ++r) {
    for (int c = 0; c < 4; ++c) {
      if (grid[r][c] != 0) put(grid[r][c], lefts[c], tops[r], c == 0 ? kWideA : kWideB);
    }
  }
  put(5, -270, 1845, kWideA);
  // The order down the column is not numeric: label 64 takes the fourth place, at 990. The two
  // arrays are read in step, so both must keep the same fifteen places.
  const int specials[15] = {50, 51, 53, 64, 54, 52, 55, 56, 57, 58, 59, 60, 61, 62, 63};
  const double specialTops[15] = {45, 360, 675, 990, 1350, 1665, 1980, 2295, 2610, 2925, 3240, 3555, 3870, 4185, 4500};
  for (int i = 0; i < 15; ++i) put(specials[i], 135, specialTops[i], 1635);
  return d;
}

}  // namespace

// The down and distance stands over the formation list, in the title's height and font (its
// design width cut the text): where the panel shows it, and where a resize keeps it.
void OffensivePanelForm::PlaceDownAndDistance() {
  // Copies measures that are already worked out, so the list and the title must have been laid out
  // first.
  OffenseDownAndDistanceLabel.Left = OffensePlatoonList.Left;
  OffenseDownAndDistanceLabel.Top = OffPlayCallTeamLabel.Top;
  OffenseDownAndDistanceLabel.Width = OffensePlatoonList.Width;
  OffenseDownAndDistanceLabel.Height = OffPlayCallTeamLabel.Height;
  OffenseDownAndDistanceLabel.FontSize = OffPlayCallTeamLabel.FontSize;
}

// W and H scale the design twips across and down. Later steps read positions, heights and fonts
// set by earlier ones, so the numbered steps cannot be reordered freely. Controls inside a frame
// or picture are placed relative to that container.
void OffensivePanelForm::LayoutOffensivePanel(const OffensivePanelScreen& s) {
  const double W = s.W;
  const double H = s.H;
  // Both factors are kept because the list-box methods go on scaling their offsets by them after
  // the layout has run.
  formWidth_ = W;
  formHeight_ = H;
  OffenseFrame.Width = s.FrameWidth;
  OffenseFrame.Height = s.FrameHeight;
  const double FW = s.FrameWidth;
  const double FH = s.FrameHeight;
  // 1. The formation list.
  const bool smallScreen = (s.ScreenHeightPixels < 800 || s.WindowHeightTwips / 15 < 800) &&
                           s.ScreenWidthPixels < 1300 && s.ScreenHeightPixels > 650;
  ListControl& platoon = OffensePlatoonList;
  // The 350 extra twips are not scaled. A screen of 1024 by 768 counts as small, so at H = 1 the
  // list is 3350 high instead of 3000, and what hangs below its bottom moves down too.
  platoon.Height = 3000 * H + (smallScreen ? 350 : 0);
  platoon.Width = 1244 * W;
  platoon.FontSize = 8 * H;
  platoon.Left = 65 * W;
  platoon.Top = 385 * H;
  // 2. The title label.
  Control& title = OffPlayCallTeamLabel;
  title.Width = 2383 * W;
  title.Height = 300 * H;
  title.FontSize = 10 * H;
  title.Left = 1380 * W;
  title.Top = 60 * H;
  // 3. The information bar overhangs the panel.
  OffenseInfoBar.Height = 260 * H;
  OffenseInfoBar.Width = FW + 30;
  OffenseInfoBar.FontSize = 9 * H;
  // With 30 twips of extra width and a start at -15, the bar passes the panel by 15 twips on both
  // sides. Its foot passes the panel's by 15 * H.
  OffenseInfoBar.Left = -15;
  OffenseInfoBar.Top = FH - OffenseInfoBar.Height + 15 * H;
  // 4. The play-label picture.
  Control& pic = OffLabelPicture;
  pic.Top = title.Top;
  pic.Left = title.Right() + 50 * W;
  // With H = 1 and a panel 6000 high, the height is 6000 - 260 - 90 = 5650. The picture then ends
  // at 5710, 45 twips above the bar's top at 5755.
  pic.Height = FH - OffenseInfoBar.Height - 1.5 * pic.Top;
  pic.Width = FW - pic.Left - 50 * W;
  // 5. The play labels keep their design proportions.
  static const std::array<DesignPlace, 65> design = DesignPlaces();
  // At a picture width of 3468 the ratio is 0.8, and a label 1320 wide becomes 1056.
  const double rw = pic.Width / 4335;
  const double rh = pic.Height / 5055;
  for (int i = 1; i <= 64; ++i) {
    const DesignPlace& d = design[static_cast<std::size_t>(i)];
    Control& l = OffLabel[i];
    l.FontBold = true;
    l.FontSize = d.Font * rh;
    l.Width = d.Width * rw;
    l.Height = d.Height * rh;
    l.Left = d.Left * rw;
    l.Top = d.Top * rh;
  }
  // Label 5 is scaled with the rest but hidden on each layout; its design place starts 270 twips
  // left of the picture's edge.
  OffLabel[5].Visible = false;
  // 6. The bottom row of the picture.
  const double g = 0.015 * pic.Width;
  // Four widths of 23% and three gaps of 1.5% take 96.5% of the picture, leaving 1.75% at either
  // end. Height and font come from label 11, so the loop over the design table must have run.
  for (Control* c : {&ComboPassLabel, &SpecialsPlayLabel, &OffLabel[71], &OffLabel[72]}) {
    c->Width = 0.23 * pic.Width;
    c->Height = OffLabel[11].Height;
    c->FontSize = OffLabel[11].FontSize;
    c->Top = pic.Height - c->Height - 50 * H;
  }
  ComboPassLabel.Left = pic.Width / 2 + g / 2;
  SpecialsPlayLabel.Left = ComboPassLabel.Right() + g;
  // The row grows outwards from the middle: label 71 needs the combination label's left edge, and
  // label 72 needs label 71's.
  OffLabel[71].Left = ComboPassLabel.Left - OffLabel[71].Width - g;
  OffLabel[72].Left = OffLabel[71].Left - OffLabel[71].Width - g;
  // 7. The skill players.
  for (int k = 1; k <= 6; ++k) {
    Control& p = PlayerLabel[k];
    p.Width = 1615 * W;
    p.Height = 304 * H;
    p.FontBold = true;
    p.FontSize = (k == 6 ? 10 : 9) * H;
    p.Left = title.Left;
    // Each label hangs from the one before it. At H = 1 the tops are 385, 709, 1033, 1357 and
    // 1681; the sixth would be 2005 and drops another quarter of its height to 2081, which sets it
    // apart.
    p.Top = k == 1 ? 385 * H : PlayerLabel[k - 1].Top + PlayerLabel[1].Height + 20 * H;
    if (k == 6) p.Top += 0.25 * p.Height;
  }
  // 8. "Lineups".
  OffenseLineupCommand.Width = PlayerLabel[6].Width;
  OffenseLineupCommand.Height = 497 * H;
  OffenseLineupCommand.FontSize = 9.5 * H;
  OffenseLineupCommand.Left = PlayerLabel[6].Left;
  OffenseLineupCommand.Top = PlayerLabel[6].Top + 1.35 * PlayerLabel[6].Height;
  // 9. The special formations.
  SpecialFormationsList.Width = platoon.Width;
  SpecialFormationsList.FontSize = 8 * H;
  SpecialFormationsList.Left = platoon.Left;
  // A drop-down one row high. Ten twips below the list it would cover the option row that
  // stands 70 twips below the list, so it takes the foot of the list, which the thirteen
  // formations leave empty.
  SpecialFormationsList.Height = 270 * H;
  SpecialFormationsList.Top = platoon.Bottom() - SpecialFormationsList.Height - 10 * H;
  // 10. The option labels.
  for (int i = 1; i <= 16; ++i) {
    // A common size for all sixteen. Option 13 and the five options of the clock frame get other
    // heights below, so this loop has to come first.
    OffOption[i].FontSize = 8.5 * H;
    OffOption[i].Height = 256 * H;
  }
  // Three options of 32% leave two gaps of 2% of the list's width, and two of 48% leave one gap of
  // 4%.
  const double third = 0.32 * platoon.Width;
  const double half = 0.48 * platoon.Width;
  const double row1 = platoon.Bottom() + 70 * H;
  OffOption[1].Width = OffOption[3].Width = OffOption[15].Width = third;
  OffOption[1].Top = OffOption[3].Top = OffOption[15].Top = row1;
  OffOption[1].Left = platoon.Left;
  OffOption[3].Left = platoon.Left + platoon.Width / 2 - third / 2;
  OffOption[15].Left = platoon.Right() - third;
  const double row2 = OffOption[1].Bottom() + 50 * H;
  OffOption[12].Width = OffOption[8].Width = half;
  OffOption[12].Top = OffOption[8].Top = row2;
  OffOption[12].Left = platoon.Left;
  OffOption[8].Left = platoon.Right() - half;
  // Fills the space beside the sixth player label under the title. At W = 1 it is 2383 - 1615 - 70
  // = 698 wide and runs from 3015 to 3713, 50 short of the title's right edge.
  OffOption[13].Width = title.Width - PlayerLabel[6].Width - 70 * W;
  OffOption[13].Left = PlayerLabel[6].Right() + 20 * W;
  OffOption[13].Top = PlayerLabel[6].Top;
  OffOption[13].Height = PlayerLabel[6].Height;
  const struct {
    int Option;
    double Width, Left, Top;
  } inBox[] = {{2, 1140, 45, 4185}, {4, 1140, 1530, 4365}, {5, 1140, 810, 4455}, {16, 1185, 2655, 4410}};
  for (const auto& b : inBox) {
    // These are starting places: LayBoxOptions sets the width, left and top of the same four
    // options when a play list opens.
    OffOption[b.Option].Width = b.Width * W;
    OffOption[b.Option].Left = b.Left;
    OffOption[b.Option].Top = b.Top;
  }
  for (int i : {14, 11, 9, 6, 7}) {
    OffOption[i].Width = 1005 * W;
    OffOption[i].Height = 240 * H;
  }
  // 11, 12. The call buttons.
  Control& cpu = OffenseComputerCommand;
  cpu.Width = platoon.Width;
  cpu.Height = 0.95 * 380 * H;
  cpu.FontSize = 9 * H;
  cpu.Left = platoon.Left;
  // The buttons are stacked from the foot of the panel upwards, so this one is placed before the
  // two that stand on it. Those take 54% and 41% of its width, leaving a gap of 5%.
  cpu.Top = FH - OffenseInfoBar.Height - 40 * H - cpu.Height;
  FgCommand.Width = 0.54 * cpu.Width;
  FgCommand.Height = cpu.Height;
  FgCommand.FontSize = 9 * H;
  FgCommand.Left = cpu.Left;
  FgCommand.Top = cpu.Top - 35 * H - FgCommand.Height;
  PuntCommand.Width = 0.41 * cpu.Width;
  PuntCommand.Height = FgCommand.Height;
  PuntCommand.FontSize = FgCommand.FontSize;
  PuntCommand.Left = cpu.Right() - PuntCommand.Width;
  PuntCommand.Top = FgCommand.Top;
  // 13. The wide and blocker marks: sizes only.
  RbWideCheck[1].Height = PlayerLabel[1].Height;
  RbWideCheck[1].FontSize = PlayerLabel[1].FontSize;
  RbWideCheck[1].Width = 333 * W;
  // The other marks copy the first one, which must therefore have its size already.
  for (Control* c : {&RbWideCheck[2], &RbWideCheck[3], &TeWideCheck[1], &TeWideCheck[2], &TeWideCheck[3],
                     &ExtraPassBlockerLabel[1], &ExtraPassBlockerLabel[2], &ExtraPassBlockerLabel[3],
                     &ExtraPassBlockerLabel[4], &ExtraPassBlockerLabel[5]}) {
    c->Height = RbWideCheck[1].Height;
    c->Width = RbWideCheck[1].Width;
    c->FontSize = RbWideCheck[1].FontSize;
  }
  PlaceDownAndDistance();
  // The combination pass's frame, placed over the play-label picture when it opens: five rows
  // of a player and his four depth buttons 30 twips apart, and the frame's three commands.
  ComboPassFrame.Width = 3600 * W;
  ComboPassFrame.FontSize = 8 * H;
  for (int row = 1; row <= 5; ++row) {
    const double top = (330 + (row - 1) * (300 + 30)) * H;
    Control& label = ComboPassPlayerLabel[row];
    label.Left = 90 * W;
    label.Top = top;
    label.Width = 1590 * W;
    label.Height = 300 * H;
    label.FontSize = 8 * H;
    Arr<Control, 1, 5>* buttons[4] = {&ComboS, &ComboM, &ComboL, &ComboB};
    for (int j = 0; j < 4; ++j) {
      Control& b = (*buttons[j])[row];
      // At W = 1 the buttons start at 1740, 2190, 2640 and 3090. The last ends at 3510, leaving
      // the same margin of 90 on the right as the player label has on the left.
      b.Left = (1740 + j * (420 + 30)) * W;
      b.Top = top;
      b.Width = 420 * W;
      b.Height = 300 * H;
      b.FontSize = 8 * H;
    }
  }
  // Five rows of 330 below the first top, and 60 more: 2040 at H = 1. The frame's height is then
  // 2040 + 330 + 120 = 2490.
  const double commandTop = (330 + 5 * 330 + 60) * H;
  Control* commands[3] = {&ClearComboCommand, &ComboPassOkCommand, &ComboPassCommand};
  for (int j = 0; j < 3; ++j) {
    Control& c = *commands[j];
    c.Left = (90 + j * (1110 + 60)) * W;
    c.Top = commandTop;
    c.Width = 1110 * W;
    c.Height = 330 * H;
    c.FontSize = 8 * H;
  }
  ComboPassFrame.Height = commandTop + 330 * H + 120 * H;
  // 14. The clock frame and what is inside it.
  Control& clock = ClockRunningFrame;
  clock.FontSize = 8 * H;
  clock.Width = title.Width;
  clock.Height = 0.39 * FH;
  clock.Left = title.Left;
  clock.Top = FH - OffenseInfoBar.Height - 30 * H - clock.Height;
  HurryCheck.Width = 1410 * W;
  HurryCheck.Height = 285 * H;
  HurryCheck.FontSize = 9 * H;
  HurryCheck.Left = 90 * W;
  HurryCheck.Top = 250 * H;
  SlowCheck.Width = HurryCheck.Width;
  SlowCheck.Height = HurryCheck.Height;
  SlowCheck.FontSize = HurryCheck.FontSize;
  SlowCheck.Left = HurryCheck.Left;
  SlowCheck.Top = HurryCheck.Bottom() + 20 * H;
  OffenseTimeoutCommand.Width = 0.35 * clock.Width;
  OffenseTimeoutCommand.Height = 400 * H;
  OffenseTimeoutCommand.FontSize = 9 * H;
  OffenseTimeoutCommand.Left = 0.6 * clock.Width;
  OffenseTimeoutCommand.Top = HurryCheck.Top - 20 * H;
  NoPlayCommand.Width = OffenseTimeoutCommand.Width;
  NoPlayCommand.Height = OffenseTimeoutCommand.Height;
  NoPlayCommand.FontSize = OffenseTimeoutCommand.FontSize;
  NoPlayCommand.Left = OffenseTimeoutCommand.Left;
  NoPlayCommand.Top = OffenseTimeoutCommand.Bottom() + 40 * H;
  OffOption[14].Left = OffOption[11].Left = OffOption[9].Left = HurryCheck.Left;
  // The rows follow from the heights set with the options above. At H = 1 SlowCheck stands at 555,
  // option 14 at 1011, option 11 at 1323 and option 9 at 1635; options 6 and 7 share the last two
  // rows as a second column.
  OffOption[14].Top = SlowCheck.Top + 1.6 * SlowCheck.Height;
  OffOption[11].Top = OffOption[14].Top + 1.3 * OffOption[14].Height;
  OffOption[9].Top = OffOption[11].Top + 1.3 * OffOption[11].Height;
  OffOption[6].Left = OffOption[7].Left = 0.51 * clock.Width;
  OffOption[6].Top = OffOption[11].Top;
  OffOption[7].Top = OffOption[9].Top;
  // 15. The play-list box.
  Control& box = PlayListBox;
  box.Width = 4000 * W;
  // The limits are plain twips and the later one wins. At W = 1 the width 4000 becomes 4600, and
  // on a screen under 1300 pixels wide it is 6000 whatever W is. The header, the close button and
  // the analysis picture read the final width.
  if (box.Width < 4600) box.Width = 4600;
  if (s.ScreenWidthPixels < 1300) box.Width = 6000;
  box.Height = 4590 * H;
  box.FontSize = 10 * H;
  box.Left = 546 * W;
  box.Top = 288 * H;
  // The added twip keeps a window of no height from dividing by zero. A window of 1280 by 1024
  // pixels has an aspect of 1.25 and takes one off the list's font, while 1024 by 768, at 1.33,
  // does not.
  const double aspect = s.WindowWidthTwips / (s.WindowHeightTwips + 1);
  PlayList.Width = 4411 * W;
  PlayList.Height = 1340 * H;
  PlayList.FontSize = 10 * H - (aspect < 1.3 ? 1 : 0);
  PlayList.Left = 0;
  PlayList.Top = 588 * H;
  PlayListHeader.Width = box.Width;
  PlayListHeader.Height = 261.599 * H;
  PlayListHeader.FontSize = PlayList.FontSize;
  PlayListHeader.Left = 0;
  PlayListHeader.Top = 343.349 * H;
  PlayListLabel.Width = 3912.95 * W;
  PlayListLabel.Height = 500 * H;
  PlayListLabel.FontSize = 14 * H;
  PlayListLabel.Left = 0;
  PlayListLabel.Top = 0;
  XPlayBoxCommand.Width = 287.05 * W;
  XPlayBoxCommand.Height = 310.649 * H;
  XPlayBoxCommand.FontSize = 10 * H;
  XPlayBoxCommand.Left = box.Width - 20 - XPlayBoxCommand.Width;
  XPlayBoxCommand.Top = 20;
  PlayListBottomLabel.Width = 4230.216 * W;
  PlayListBottomLabel.Height = 270 * H;
  PlayListBottomLabel.FontSize = 10 * H;
  PlayListBottomLabel.Left = 0;
  PlayListBottomLabel.Top = 4316.392 * H;
  PlayHelpLabel.Width = 3912.95 * W;
  PlayHelpLabel.Height = 261.599 * H;
  PlayHelpLabel.FontSize = 9 * H;
  PlayHelpLabel.Left = 90.647 * W;
  PlayHelpLabel.Top = 1961.996 * H;
  NoAnalysisPicture.Width = 0.55 * box.Width;
  NoAnalysisPicture.Height = 3302 * H;
  NoAnalysisPicture.FontSize = 9 * H;
  NoAnalysisPicture.Left = box.Width - 20 - NoAnalysisPicture.Width;
  // Stands under the header, whose top and height must be set before this line.
  NoAnalysisPicture.Top = PlayListHeader.Bottom() + 20;
  NoAnalysisImage.Width = 1155 * W;
  NoAnalysisImage.Height = 1230 * H;
  NoAnalysisImage.Left = 45 * W;
  NoAnalysisImage.Top = 45 * H;
  NoAnalysisLabel.Width = 825 * W;
  NoAnalysisLabel.Height = 555 * H;
  NoAnalysisLabel.FontSize = 24 * H;
  NoAnalysisLabel.Left = 90 * W;
  NoAnalysisLabel.Top = 90 * H;
  Notify();
}

}  // namespace tf
