// The roster window's size on the screen and the places of its controls: the design
// geometry (twips of the 17580 x 10575 design), one scale factor from the screen, and the
// controls placed relative to one another.
//
// ScheduleGrid, RankGrid, HistoryGridList and EncyclopediaList lie on the roster tab strip's
// pages: their positions are in ROSTERTAB's own coordinates. Every other control is placed
// in the window's.

#include <algorithm>
#include <cmath>

#include "rosterwindow/RosterForm.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// Sets absolute values in design twips, so calling it again puts a control back to its design
// geometry whatever was scaled before. The font is 8 unless the caller gives one.
void Place(Control& c, double left, double top, double width, double height, double font = 8) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.FontSize = font;
}

// Multiplies in place, so a control may pass through here once per layout run. A second pass would
// apply the factor twice.
void Scale(Control& c, double s) {
  c.Left *= s;
  c.Top *= s;
  c.Width *= s;
  c.Height *= s;
  c.FontSize *= s;
}

}  // namespace

// The width comes first and the height follows from it at the design's proportions. On a 1920 x
// 1080 screen at 15 twips per pixel (28800 x 16200) with aspect 1.778, e is 1.662 / 1.778 * 0.9 =
// 0.842. That gives a window about 24238 x 14580 and a factor of about 1.379. On squarer screens e
// grows past 0.9 and the cap decides: at 4:3 it would be 1.12.
RosterWindowSize RosterWindowSizeFor(double screenWidthTwips, double screenHeightTwips, double screenAspectRatio,
                                     int screenHeightPixels) {
  const double formAspect = kRosterDesignWidth / kRosterDesignHeight;
  double e = formAspect / screenAspectRatio * 0.9;
  if (screenHeightPixels < 800) e += 0.1;
  double width = std::min(screenWidthTwips * e, 0.9 * screenWidthTwips);
  // Keeps a wide, low screen from cutting off the window. With 1280 x 720 pixels (19200 x 10800
  // twips) the capped width is 17280, and 17280 / 1.63 = 10601 exceeds 10260, so the width drops
  // to 10260 * 1.63 = 16724.
  if (width / 1.63 > 0.95 * screenHeightTwips) width = screenHeightTwips * 0.95 * 1.63;
  RosterWindowSize size;
  size.Width = width;
  size.Height = width * kRosterDesignHeight / kRosterDesignWidth;
  // Width and height keep the design's ratio, so this one factor serves both directions.
  size.Factor = size.Height / kRosterDesignHeight;
  return size;
}

// The design geometry: the controls as laid out on the 17580 x 10575 design.
void RosterForm::SetDesignGeometry() {
  // Controls given 0, 0 here mostly have no design position of their own: ResizeRoster2012 works
  // it out from their neighbours. Zero widths and heights are likewise filled in there.
  Place(MasterTab, 120, 120, 3880, 10400, 8);
  MasterTab.TabHeight = 280;
  Place(SSTab1, 316, 400, 3500, 270, 8);
  SSTab1.TabHeight = 270;
  Place(LineupPicture, 316, 672, 3500, 7900, 8);
  Place(LineupLabel, 0, 0, 3500, 300, 9);
  LineupLabel.Alignment = TextAlign::Center;
  LineupLabel.FontBold = true;
  Place(OffenseList, 0, 0, 3500, 2700, 8);
  Place(DefenseList, 0, 0, 3500, 2700, 8);
  Place(OffHelpLabel, 0, 0, 3500, 500, 7);
  Place(DefHelpLabel, 0, 0, 3500, 500, 7);
  Place(StCoverageHelpLabel, 0, 0, 3500, 500, 7);
  Place(OffenseBaseLabel, 0, 0, 600, 260, 8);
  Place(DefenseBaseLabel, 0, 0, 600, 260, 8);
  Place(BasicOffenseList, 0, 0, 2200, 300, 8);
  Place(BasicDefenseList, 0, 0, 2200, 300, 8);
  Place(DefaultRbsetList, 0, 0, 2200, 300, 8);
  Place(PLAYGAME, 316, 9800, 3500, 500, 10);
  PLAYGAME.Caption = "&Ok";

  Place(TeamButton, 4100, 100, 5300, 560, 14);
  TeamButton.FontBold = true;
  TeamButton.Alignment = TextAlign::Center;
  TeamButton.Border = true;
  Place(CoachLabel, 9500, 120, 2700, 260, 9);
  Place(StadiumLabel, 9500, 420, 2700, 260, 8);
  Place(PlayerCountLabel, 12300, 120, 2600, 260, 9);
  Place(SALARYLABEL, 12300, 420, 2600, 260, 9);
  Place(PlayoffModuleLabel, 15000, 450, 2460, 260, 9);
  // Under the stadium, over the roster's tabs: it opens the game-day lists it names.
  Place(GameDayActiveLabel, 9500, 680, 2700, 190, 7);
  GameDayActiveLabel.ForeColor = Rgb(192, 0, 0);
  GameDayActiveLabel.FontBold = true;
  Place(TeamList, 15000, 100, 2460, 315, 10);

  Place(ROSTERTAB, 4100, 870, 13360, 9615, 8);
  ROSTERTAB.TabHeight = 330;
  // The heading row starts where the tab captions end (870 + 330 = 1200) and the grid follows
  // directly below it (1200 + 300 = 1500).
  Place(RosterGridHeader, 4161, 1200, 13240, 300, 8);
  Place(Grid, 4161, 1500, 13240, 6000, 8);
  Place(RosterDisplayOptionsFrame, 0, 0, 13260, 520, 8);
  // The boxes and buttons of this row use the options frame's coordinates. The row runs from 150
  // to 13200 and so just fits the frame's design width of 13260.
  Place(AgeCheck, 150, 150, 600, 260, 8);
  Place(DurabilityCheck, 850, 150, 1100, 260, 8);
  Place(ValueCheck, 2050, 150, 750, 260, 8);
  Place(PhotosCheck, 2900, 150, 850, 260, 8);
  Place(STStarterCheck, 3850, 150, 1200, 260, 8);
  Place(ViewAllPlayersCheck, 5150, 150, 1650, 260, 8);
  Place(StatsOption[1], 6950, 150, 750, 260, 8);
  Place(StatsOption[2], 7750, 150, 900, 260, 8);
  // "Lineups" and the team buttons at the frame's right end, beside the statistics line's
  // choice.
  Place(BuildLineupsCommand, 8750, 100, 900, 320, 8);
  Place(ModifyTeamCommand, 9700, 100, 1250, 320, 8);
  Place(PlayAnalysisCommand, 11000, 100, 1350, 320, 8);
  Place(StatsCommand, 12400, 100, 800, 320, 8);
  Place(PlayerPhotoBox, 0, 0, 0, 1500, 8);
  // The photo slots are copies of the first: a picture over a two-line caption.
  for (int k = 1; k <= 20; ++k) {
    // The first slot's left margin of 100 also serves as the gap between slots, and its width and
    // margin decide how many slots fit the strip.
    Place(PlayerImageLabel[k], 100, 1050, 900, 400, 7);
    PlayerImageLabel[k].Alignment = TextAlign::Center;
    Place(PlayerImage[k], 100, 60, 900, 950, 8);
  }

  Place(ScheduleGrid, 0, 600, 6000, 8000, 8);
  Place(RankGrid, 0, 600, 6000, 5200, 8);
  Place(HistoryGrid, 4161, 1200, 0, 0, 8);
  Place(HistoryGridList, 0, 0, 2000, 315, 8);
  Place(EncyclopediaList, 0, 0, 2600, 315, 8);
  Place(StatPicture, 0, 0, 0, 0, 8);
  Place(StatPictureList, 0, 0, 1800, 315, 8);
  // The team's pictures under the lineup panel.
  Place(CoachImage, 316, 8650, 800, 1100, 8);
  Place(LogoImage, 1466, 8650, 1100, 1100, 8);
  Place(LogoImage2, 1466, 8650, 1100, 1100, 8);
  Place(UniformImage[1], 2716, 8650, 500, 1100, 8);
  Place(UniformImage[2], 3316, 8650, 500, 1100, 8);
  // Every layout run hides the team pictures again, so they have to be shown after it and not
  // before.
  for (Control* picture : {&CoachImage, &LogoImage, &LogoImage2, &UniformImage[1], &UniformImage[2]}) picture->Visible = false;
}

// Starts from the design geometry each time, because most steps below multiply what is already
// there. Without that reset a second call would compound the factor. The order matters further
// down too: many positions are read from controls that must already be scaled.
void RosterForm::ResizeRoster2012() {
  World& world = w;
  SetDesignGeometry();
  const ScreenSize screen = world.services.Screen ? world.services.Screen->Primary() : ScreenSize{};
  const RosterWindowSize size =
      RosterWindowSizeFor(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                          static_cast<double>(screen.HeightPixels) * screen.TwipsPerPixelY,
                          world.program.ScreenAspectRatio, world.program.ScreenHeightPixels);
  const double s = size.Factor;
  // Provisional size; the end of this method replaces it with one measured from the placed
  // controls.
  Width = size.Width;
  Height = size.Height;
  world.program.FormHeightFactor = s;
  world.program.FormWidthFactor = s;

  // These controls need nothing but the plain factor. A control handled separately further down
  // must not be added here as well, or it would be scaled twice.
  for (Control* c : {static_cast<Control*>(&MasterTab), static_cast<Control*>(&SSTab1), &GameDayActiveLabel, &AgeCheck,
                     &PhotosCheck, &DurabilityCheck, &ValueCheck, &CoachImage, &UniformImage[1], &UniformImage[2],
                     &StatsOption[1], &StatsOption[2], &ModifyTeamCommand, &PlayAnalysisCommand, &StatsCommand, &StadiumLabel,
                     &BuildLineupsCommand, &PLAYGAME, &PlayoffModuleLabel, &SALARYLABEL, &CoachLabel, &PlayerCountLabel,
                     &LogoImage, &LogoImage2, static_cast<Control*>(&Grid), static_cast<Control*>(&RosterGridHeader),
                     &TeamButton, &ViewAllPlayersCheck, &STStarterCheck})
    Scale(*c, s);
  MasterTab.TabHeight *= s;
  SSTab1.TabHeight *= s;

  TeamList.Left *= s;
  TeamList.Top *= s;
  TeamList.Width *= s;
  TeamList.Height *= s;
  TeamList.FontSize = 10 * s;

  ROSTERTAB.Left *= s;
  ROSTERTAB.Top *= s;
  ROSTERTAB.Width *= s;
  ROSTERTAB.Height = 9615 * s;
  ROSTERTAB.TabHeight *= s;  // its captions keep the design's font

  Control& frame = RosterDisplayOptionsFrame;
  // The frame hangs from the bottom of the tab strip, so the strip's scaled size and the frame's
  // own scaled height must be known first. At factor 1 its top is 10485 - 520 - 100 = 9865.
  frame.Width = ROSTERTAB.Width - 100;
  frame.Height *= s;
  frame.FontSize *= s;
  frame.Left = ROSTERTAB.Left + 20;
  frame.Top = ROSTERTAB.Bottom() - frame.Height - 100 * s;

  // The lineup panel and what it stacks from its top.
  Scale(LineupPicture, s);
  LineupPicture.Left = 316 * s;
  LineupPicture.Top = 672 * s;
  const double panel = LineupPicture.Width;
  LineupLabel.Width = panel;
  LineupLabel.Height *= s;
  LineupLabel.FontSize *= s;
  // Both lists share one place under the heading, since only the list of the chosen platoon is
  // shown. At factor 1 their top is 300 + 50 = 350.
  for (ListControl* list : {&OffenseList, &DefenseList}) {
    list->Height *= s;
    list->FontSize *= s;
    list->Left = 0;
    list->Top = LineupLabel.Bottom() + 50 * s;
  }
  OffenseList.Width = panel;
  DefenseList.Width = panel + 20;
  for (Control* help : {&OffHelpLabel, &DefHelpLabel, &StCoverageHelpLabel}) {
    help->Width = panel;
    help->Height *= s;
    help->FontSize *= s;
    help->Left = 0;
  }
  // Each help text sits under its own list, while the coverage help takes the place of the lists,
  // directly under the heading.
  OffHelpLabel.Top = OffenseList.Bottom() + 50;
  DefHelpLabel.Top = DefenseList.Bottom() + 50;
  StCoverageHelpLabel.Top = LineupLabel.Bottom() + 50;
  // The base label goes under its help text and the base list beside it, centred on the label's
  // height. At factor 1 the help ends at 3600, so the label's top is 3700 and the list's is 3700 +
  // 130 - 150 = 3680.
  for (auto [label, list, help] : {std::tuple{&OffenseBaseLabel, &BasicOffenseList, &OffHelpLabel},
                                   std::tuple{&DefenseBaseLabel, &BasicDefenseList, &DefHelpLabel}}) {
    Scale(*label, s);
    label->Left = panel * 0.25;
    label->Top = help->Bottom() + 100 * s;
    list->Width *= s;
    list->Height *= s;
    list->FontSize *= s;
    list->Left = label->Right() + 60 * s;
    list->Top = label->Top + label->Height / 2 - list->Height / 2;
  }
  DefaultRbsetList.Width = BasicOffenseList.Width;
  DefaultRbsetList.Height *= s;
  DefaultRbsetList.FontSize *= s;
  DefaultRbsetList.Left = BasicOffenseList.Left;
  // Lies 1.2 list heights below the basic offense list, so it can only be placed after the loop
  // above. PlaceLineupControls in turn builds on this control's bottom edge.
  DefaultRbsetList.Top = BasicOffenseList.Top + 1.2 * BasicOffenseList.Height;

  // The photo strip over the options frame.
  PlayerPhotoBox.Width = Grid.Width;
  PlayerPhotoBox.Height *= s;
  PlayerPhotoBox.Left = Grid.Left;
  // Stacked upward from the options frame; needs the frame's top and the strip's own scaled
  // height.
  PlayerPhotoBox.Top = frame.Top - PlayerPhotoBox.Height - 100 * s;

  // The photo slots across the strip.
  for (int k = 1; k <= 15; ++k) {
    Scale(PlayerImage[k], s);
    Scale(PlayerImageLabel[k], s);
  }
  const Control& first = PlayerImageLabel[1];
  // Adding 0.5 before Int rounds to the nearest count. At factor 1 this is 13240 / (900 + 150) =
  // 12.6, so 13 slots. Strip and slots carry the same factor, so the count stays 13 at other
  // window sizes, within the 15 slots scaled above.
  PhotoColumns = std::min(20, static_cast<int>(Int(PlayerPhotoBox.Width / (first.Width + 1.5 * first.Left) + 0.5)));
  PlayerImage[1].Left = first.Left + first.Width / 2 - PlayerImage[1].Width / 2;
  for (int k = 2; k <= PhotoColumns; ++k) {
    Control& label = PlayerImageLabel[k];
    // Each label starts one margin after the previous one (slot 2 at 1000 + 100 = 1100 at factor
    // 1), so the loop must run upward from the first slot.
    label.Left = PlayerImageLabel[k - 1].Right() + first.Left;
    label.Top = first.Top;
    PlayerImage[k].Top = PlayerImage[1].Top;
    PlayerImage[k].Left = label.Left + label.Width / 2 - PlayerImage[k].Width / 2;
    label.Visible = PlayerImage[k].Visible = false;
  }
  PlayerImageLabel[1].Visible = PlayerImage[1].Visible = false;

  // The Team page, on the tab strip.
  for (FormGrid* g : {&ScheduleGrid, &RankGrid}) {
    g->Width *= s;
    g->Height *= s;
    g->FontSize *= s;
  }
  // The two grids stand on either side of the strip's middle. At factor 1 the middle is 6680, the
  // schedule starts at 155 and the rankings at 6880.
  ScheduleGrid.Left = ROSTERTAB.Width / 2 - ScheduleGrid.Width - 525 * s;
  ScheduleGrid.Top = 600 * s;
  RankGrid.Left = ROSTERTAB.Width / 2 + 200 * s;
  RankGrid.Top = ScheduleGrid.Top;

  HistoryGrid.Width = Grid.Width * 0.998;
  HistoryGrid.Height = ROSTERTAB.Height * 0.66;
  HistoryGrid.FontSize *= s;
  HistoryGrid.Left *= s;
  HistoryGrid.Top *= s;
  HistoryGridList.Width *= s;
  HistoryGridList.Height *= s;
  HistoryGridList.FontSize *= s;
  HistoryGridList.Left = 120 * s;
  // In the tab strip's own coordinates this is the history grid's bottom edge, because that grid
  // begins one tab height below the strip's top.
  HistoryGridList.Top = HistoryGrid.Height + ROSTERTAB.TabHeight;
  EncyclopediaList.Width *= s;
  EncyclopediaList.Height *= s;
  EncyclopediaList.FontSize *= s;
  EncyclopediaList.Left = HistoryGridList.Left + 1.2 * HistoryGridList.Width;
  EncyclopediaList.Top = HistoryGridList.Top;

  StatPicture.Width = Grid.Width * 0.99;
  StatPicture.Height = ROSTERTAB.Height * 0.75;
  StatPicture.FontSize *= s;
  StatPicture.Left = HistoryGrid.Left;
  StatPicture.Top = HistoryGrid.Top;
  StatPictureList.Width *= s;
  StatPictureList.Height *= s;
  StatPictureList.FontSize *= s;
  // Measured from the picture's own corner: right-aligned with a margin of 1.5 percent of its
  // width.
  StatPictureList.Left = StatPicture.Width - StatPictureList.Width - 0.015 * StatPicture.Width;
  StatPictureList.Top = 0.01 * StatPicture.Height;

  // The window wraps the roster and lineup areas.
  Width = ROSTERTAB.Left + ROSTERTAB.Width + MasterTab.Left;
  Height = MasterTab.Top + MasterTab.Height + MasterTab.Top;
  Grid.Top = RosterGridHeader.Top + RosterGridHeader.Height;
  // The lineup and depth pages' lists, charts and buttons.
  PlaceLineupControls(s);
}

}  // namespace tf
