// The player card's layout: the design places of its controls, and the one sizing of the window
// to the screen when it loads. The controls of a page are placed within the page control (its
// top-left corner, above the tabs), the controls of a frame within the frame.

#include <cmath>
#include <initializer_list>

#include "playercard/CardCommon.h"
#include "playercard/PlayerCard.h"

namespace tf {
using namespace card;

namespace {

// Twips rounded to the nearest whole one, halves to the even.
double Whole(double twips) { return std::nearbyint(twips); }

}  // namespace

void card::PlaceDesign(PlayerCardForm& f) {
  // The header and the right column (the places that give the window its shape).
  PlaceControl(f.PlayerImage, 270, 45, 1725, 2130);
  PlaceControl(f.PlayerShape, 270, 45, 1725, 2130);
  f.PlayerShape.BorderWidth = 3;
  PlaceControl(f.PlayerNameBorder, 2520, 45, 11625, 510);
  PlaceControl(f.NAMELABEL, 2520, 45, 11580, 510, 20.25);
  PlaceControl(f.LogoImage[1], 2610, 90, 420, 420);
  PlaceControl(f.LogoImage[2], 13635, 90, 420, 420);
  f.ThirdColorLine = {2520, 945, 14130, 945, 2, kBlack, true};
  PlaceControl(f.CITYLabel, 2520, 585, 1590, 330, 12);
  PlaceControl(f.OriginalTeamLabel, 2520, 990, 690, 285, 9.75);
  PlaceControl(f.SpecialLabel, 2520, 1305, 1200, 285, 9.75);
  PlaceControl(f.ContractLabel, 2520, 1620, 1500, 285, 9.75);
  PlaceControl(f.OriginalDraftLabel, 2520, 1935, 1200, 285, 9.75);
  PlaceControl(f.PlayerNicknameLabel, 7020, 585, 2505, 285, 9.75);
  PlaceControl(f.CollegeLabel, 7605, 990, 1305, 285, 9.75);
  PlaceControl(f.InjuryLabel, 7635, 1305, 1215, 285, 9.75);
  PlaceControl(f.UsageRemovalLabel, 7470, 1620, 1500, 285, 8.25);
  PlaceControl(f.LastGameMessageLabel, 7020, 1890, 2400, 240, 8.25);
  PlaceControl(f.PlayoffModuleLabel, 11160, 585, 1635, 285, 9.75);
  PlaceControl(f.YearLabel, 12960, 585, 1185, 330, 12);
  PlaceControl(f.AGELabel, 13275, 990, 870, 285, 9.75);
  PlaceControl(f.HeightWeightLabel, 12465, 1305, 1680, 285, 9.75);
  PlaceControl(f.SALARYLabel, 13095, 1935, 1050, 285, 9.75);
  PlaceControl(f.STATtab, 90, 2250, 14100, 7980, 9);
  f.STATtab.TabHeight = 300;
  PlaceControl(f.RatingsGrid, 14310, 45, 3120, 6540, 8.25);
  PlaceControl(f.RatingsHelpLabel, 16515, 6615, 870, 255, 8.25);
  PlaceControl(f.PlayerList, 14355, 6930, 3075, 1710, 9.75);
  PlaceControl(f.InternetCommand, 14670, 9000, 2400, 510, 8.25);
  PlaceControl(f.Command1, 15165, 9630, 1365, 510, 9.75);

  // The statistics page: the first grid, just below the tab strip; the page places the others
  // from it. The right column (games and fumbles below the first grid's row, the game highs
  // and the replay figures up from the page's bottom) needs about 30 grid rows, a little more
  // than the page holds: the higher the first grid, the less the fumbles grid's last row runs
  // under the game highs.
  for (CardGrid& g : f.STATgrid) PlaceControl(g, 150, 360, 3000, 1000, 8.25);
  // The play results page.
  for (int k = 1; k <= 3; ++k) PlaceControl(f.AnalGrid[static_cast<std::size_t>(k)], 300, 600, 5000, 2500, 8.25);
  // The game-log page: the log wide enough for the longest line (the passing line's 48
  // characters) in its scaled Courier; the injury history takes the rest of the page.
  PlaceControl(f.SSTab1, 0, 0, 9000, 7100, 8.25);
  f.SSTab1.TabHeight = 300;
  PlaceControl(f.LogGrid, 0, 0, 8800, 6600, 8.25);
  PlaceControl(f.InjuryHistoryGrid, 0, 0, 5000, 7100, 8.25);
  // The history page.
  PlaceControl(f.HistoryTab, 0, 0, 13500, 6500, 8.25);
  f.HistoryTab.TabHeight = 300;
  for (CardGrid& g : f.HistoryGrid) PlaceControl(g, 150, 450, 6000, 5000, 8.25);
  PlaceControl(f.HistoryLabel, 0, 0, 2200, 285, 9.75);
  PlaceControl(f.EncyclopediaList, 0, 0, 2600, 315, 8.25);
  PlaceControl(f.HistorySeasons, 0, 0, 2000, 315, 8.25);
  PlaceControl(f.EncyclopediaZlist, 0, 0, 2000, 315, 8.25);

  // The coach page: the four frames (placed by the page's rules) and their controls.
  PlaceControl(f.UsageOffenseFrame, 150, 450, 4900, 7000, 8.25);
  PlaceControl(f.UsageDefenseFrame, 5250, 450, 4900, 7000, 8.25);
  PlaceControl(f.UsageStatusFrame, 10300, 450, 3500, 2700, 8.25);
  PlaceControl(f.TargetFrame, 10300, 3200, 3500, 3900, 8.25);
  PlaceControl(f.AutomaticRemoveLabel, 10300, 7150, 3500, 700, 7.5);
  for (int i = 1; i <= 5; ++i) {
    const double top = 300 + (i - 1) * 270;
    PlaceControl(f.OffUsageCheck[static_cast<std::size_t>(i)], 150, top, 3200, 255);
    PlaceControl(f.DefUsageCheck[static_cast<std::size_t>(i)], 150, top, 3200, 255);
  }
  // Offence frame: the side list, split wide and hold in, then the lineups and depth charts.
  PlaceControl(f.Label[1], 150, 1700, 2200, 240);
  PlaceControl(f.OffensePreferredSideList, 2450, 1650, 1600, 315);
  PlaceControl(f.SplitWideLabel, 150, 2080, 2200, 240);
  PlaceControl(f.RbTeSplitWideList, 2450, 2030, 1600, 315);
  PlaceControl(f.HoldInToPassBlockLabel, 150, 2460, 2200, 240);
  PlaceControl(f.RbTePassBlockList, 2450, 2410, 1600, 315);
  PlaceControl(f.Label[10], 150, 2900, 1900, 240);
  PlaceControl(f.Label[11], 2450, 2900, 1900, 240);
  // Defence frame: the side list, the limits and the spy.
  PlaceControl(f.Label[2], 150, 1700, 2200, 240);
  PlaceControl(f.DefensePreferredSideList, 2450, 1650, 1600, 315);
  PlaceControl(f.LimitUseInCoverageCheck, 150, 2030, 2600, 255);
  PlaceControl(f.LimitAutoBlitzingCheck, 150, 2310, 2600, 255);
  PlaceControl(f.Label[3], 150, 2620, 2200, 240);
  PlaceControl(f.QBspyList, 2450, 2570, 1600, 315);
  PlaceControl(f.Label[12], 150, 2900, 1900, 240);
  PlaceControl(f.Label[13], 2450, 2900, 1900, 240);
  for (Control& c : f.OPlatLabel) PlaceControl(c, 150, 3200, 2200, 240);
  for (Control& c : f.DPlatLabel) PlaceControl(c, 150, 3200, 2200, 240);
  for (Control& c : f.DepthOffLabel) PlaceControl(c, 2450, 3200, 2300, 240);
  for (Control& c : f.DepthDefLabel) PlaceControl(c, 2450, 3200, 2300, 240);
  // Status frame.
  PlaceControl(f.ACTIVECheck, 150, 300, 2200, 255);
  PlaceControl(f.Label[9], 150, 660, 1700, 240);
  PlaceControl(f.CurrentInjuryText, 2000, 620, 900, 300);
  PlaceControl(f.Label[16], 150, 1040, 1700, 240);
  PlaceControl(f.ContractText, 2000, 1000, 1200, 300);
  PlaceControl(f.AvailableGamesLabel, 150, 1420, 1700, 240);
  PlaceControl(f.FirstGameText, 150, 1720, 700, 300);
  PlaceControl(f.AvailableToLabel, 950, 1760, 400, 240);
  PlaceControl(f.LastGameText, 1400, 1720, 700, 300);
  // Target usage frame.
  PlaceControl(f.Label[4], 1300, 300, 900, 240);
  PlaceControl(f.Label[5], 2300, 300, 900, 240);
  PlaceControl(f.Label[6], 150, 600, 1100, 240);
  PlaceControl(f.RushText[2], 1300, 570, 900, 300);
  PlaceControl(f.RushText[3], 2300, 570, 900, 300);
  PlaceControl(f.Label[7], 150, 950, 1100, 240);
  PlaceControl(f.RecText[2], 1300, 920, 900, 300);
  PlaceControl(f.RecText[3], 2300, 920, 900, 300);
  PlaceControl(f.Label[8], 150, 1300, 1100, 240);
  PlaceControl(f.PassText, 1300, 1270, 900, 300);
  const std::initializer_list<CheckControl*> targetChecks = {
      &f.AlwaysActiveWhenHealthyCheck, &f.OnlyPlayInEmergenciesCheck, &f.PullWhenOutOfPositionCheck,
      &f.ExemptFromMultiGameInjuriesCheck, &f.RestWhenTiredCheck, &f.BlowoutCheck, &f.CrunchTimeCheck};
  double top = 1700;
  for (CheckControl* box : targetChecks) {
    PlaceControl(*box, 150, top, 3200, 255);
    top += 290;
  }

  // The ratings page.
  // The era frame, the usage grid beside it (placed by the ratings) and the position frame fit
  // the page of a window at 95 % of the design's size.
  PlaceControl(f.Frame2, 150, 450, 3100, 3700);
  PlaceControl(f.EraRatingsGrid, 100, 300, 2900, 3250);
  PlaceControl(f.OutOfPositionPicture, 6950, 450, 6200, 3700);
  PlaceControl(f.OutOfPositionOffenseGrid, 150, 300, 2700, 1500);
  PlaceControl(f.OutOfPositionDefenseGrid, 3000, 300, 3050, 2100);
  PlaceControl(f.PlayingTiredCheck, 150, 2000, 2400, 255);
  PlaceControl(f.Frame1, 150, 4250, 13750, 3600);
  for (int k = 0; k < 3; ++k) PlaceControl(f.PlayResultGrid[static_cast<std::size_t>(k)], 150 + k * 4500, 300, 3800, 1700);
  f.PlayResultGrid[0].ColWidths.assign(2, 1400);
  f.PlayResultGrid[1].ColWidths.assign(4, 1200);
  f.PlayResultGrid[2].ColWidths.assign(4, 1200);
  PlaceControl(f.RunningPlayLabel, 150, 2100, 2000, 700);
  PlaceControl(f.ReceivingPlayLabel, 4650, 2100, 2000, 480);
  PlaceControl(f.PredictableRouteLabel, 4650, 2600, 3800, 255, 8.25);
  f.PredictableRouteLabel.ForeColor = Rgb(192, 0, 0);
  PlaceControl(f.Label14, 9000, 2150, 4600, 1300, 7.5);
}

void PlayerCardForm::ResizePlayerForm2016() {
  World& world = w;
  // The window keeps its design proportions at 95 % of the screen's height (of its width on
  // a screen narrower than the design).
  const ScreenSize screen = world.services.Screen->Primary();
  const double screenWidth = static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX;
  const FormScale scale =
      ScaleForm(screenWidth, world.program.ScreenAspectRatio, kCardDesignWidth, kCardDesignHeight, 0.95, 1e9);
  Width = scale.Width;
  Height = scale.Height;
  const double WF = scale.Wf;
  const double HF = scale.H;
  world.program.FormWidthFactor = WF;
  world.program.FormHeightFactor = HF;

  // The standard rule.
  std::vector<Control*> standard = {&InternetCommand, &Command1, &NAMELABEL, &CITYLabel, &OriginalTeamLabel,
                                    &YearLabel, &SpecialLabel, &AGELabel, &HeightWeightLabel, &CollegeLabel,
                                    &ContractLabel, &OriginalDraftLabel, &InjuryLabel, &SALARYLabel,
                                    &PlayerNicknameLabel, &PredictableRouteLabel, &PlayoffModuleLabel, &HistoryLabel,
                                    &RatingsHelpLabel, &UsageRemovalLabel, &LastGameMessageLabel, &SplitWideLabel,
                                    &HoldInToPassBlockLabel, &AvailableGamesLabel, &AvailableToLabel, &ACTIVECheck,
                                    &LimitUseInCoverageCheck, &LimitAutoBlitzingCheck, &RestWhenTiredCheck,
                                    &BlowoutCheck, &CrunchTimeCheck, &PullWhenOutOfPositionCheck,
                                    &AlwaysActiveWhenHealthyCheck, &OnlyPlayInEmergenciesCheck,
                                    &ExemptFromMultiGameInjuriesCheck, &RushText[2], &RushText[3], &RecText[3],
                                    &PassText, &CurrentInjuryText, &ContractText, &FirstGameText, &LastGameText,
                                    &UsageStatusFrame, &TargetFrame, &PlayerImage, &PlayerNameBorder,
                                    &AutomaticRemoveLabel};
  for (int k = 1; k <= 13; ++k) standard.push_back(&Label[static_cast<std::size_t>(k)]);
  standard.push_back(&Label[16]);
  for (Control& c : OPlatLabel) standard.push_back(&c);
  for (Control& c : DPlatLabel) standard.push_back(&c);
  for (int i = 1; i <= 5; ++i) {
    standard.push_back(&OffUsageCheck[static_cast<std::size_t>(i)]);
    standard.push_back(&DefUsageCheck[static_cast<std::size_t>(i)]);
  }
  for (Control* c : standard) {
    c->Left *= WF;
    c->Width *= WF;
    c->Top *= HF;
    c->Height *= HF;
    c->FontSize *= HF;
  }
  const auto scaleSize = [&](Control& c) {
    c.Width *= WF;
    c.Height *= HF;
    c.FontSize *= HF;
  };
  const auto scalePlace = [&](Control& c) {
    c.Left *= WF;
    c.Top *= HF;
  };
  // Sized only: the coach page places them when it shows them.
  for (Control& c : DepthOffLabel) scaleSize(c);
  for (Control& c : DepthDefLabel) scaleSize(c);
  // Combo boxes and the receiving season target: the standard rule but their height.
  for (Control* c : {static_cast<Control*>(&OffensePreferredSideList), static_cast<Control*>(&DefensePreferredSideList),
                     static_cast<Control*>(&RbTePassBlockList), static_cast<Control*>(&RbTeSplitWideList),
                     static_cast<Control*>(&QBspyList), static_cast<Control*>(&EncyclopediaList),
                     static_cast<Control*>(&HistorySeasons), static_cast<Control*>(&EncyclopediaZlist),
                     static_cast<Control*>(&RecText[2])}) {
    c->Width *= WF;
    c->FontSize *= HF;
    scalePlace(*c);
  }
  for (CardGrid* g : {&InjuryHistoryGrid, &RatingsGrid}) {
    scaleSize(*g);
    scalePlace(*g);
  }
  for (Control* frame : {&UsageOffenseFrame, &UsageDefenseFrame}) scaleSize(*frame);
  ThirdColorLine.X1 *= WF;
  ThirdColorLine.X2 *= WF;
  ThirdColorLine.Y1 *= HF;
  ThirdColorLine.Y2 *= HF;
  scaleSize(LogoImage[1]);
  scalePlace(LogoImage[1]);
  LogoImage[2].Width = LogoImage[1].Width;
  LogoImage[2].Height = LogoImage[1].Height;
  LogoImage[2].Left *= WF;
  LogoImage[2].Top = LogoImage[1].Top;
  PlayerList.FontSize = PlayerNicknameLabel.FontSize - 1;
  PlayerList.Width *= WF;
  PlayerList.Height *= HF;
  scalePlace(PlayerList);
  // The statistics grids: their widths and places; the statistics page sizes their heights.
  STATgrid[0].FontSize = Int(9.5 * HF);
  for (CardGrid& g : STATgrid) {
    g.FontName = "Arial";
    g.Width *= WF;
    g.FontSize = STATgrid[0].FontSize;
    scalePlace(g);
  }
  for (int k = 1; k <= 3; ++k) {
    CardGrid& g = AnalGrid[static_cast<std::size_t>(k)];
    g.FontName = "Courier New";
    g.Width *= WF;
    g.Height *= HF;
    g.FontSize = STATgrid[1].FontSize;
  }
  // The page strips grow with the window, their tabs with its height; their captions keep the
  // design's font.
  for (CardTabs* tabs : {&STATtab, &SSTab1}) {
    tabs->Width *= WF;
    tabs->Height *= HF;
    tabs->TabHeight *= HF;
    scalePlace(*tabs);
  }
  LogGrid.FontName = "Courier New";
  LogGrid.Width *= WF;
  LogGrid.Height *= HF;
  LogGrid.FontSize = STATgrid[1].FontSize;
  scalePlace(LogGrid);
  HistoryTab.Width *= WF;
  HistoryTab.Height *= HF;
  scalePlace(HistoryTab);
  PlayerShape.BorderWidth = Whole(PlayerShape.BorderWidth * WF);

  // The coach page's frames, within the page.
  UsageOffenseFrame.Height = 0.99 * STATtab.Height - 3 * STATtab.TabHeight;
  UsageDefenseFrame.Height = UsageOffenseFrame.Height;
  UsageOffenseFrame.Width = 0.35 * STATtab.Width;
  UsageOffenseFrame.Left = 150;
  UsageOffenseFrame.Top = 1.3 * STATtab.TabHeight;
  UsageDefenseFrame.Width = 0.35 * STATtab.Width;
  UsageDefenseFrame.Left = UsageOffenseFrame.Left + UsageOffenseFrame.Width + 200;
  UsageDefenseFrame.Top = UsageOffenseFrame.Top;
  UsageStatusFrame.Left = STATtab.Width - UsageStatusFrame.Width - 200;
  UsageStatusFrame.Top = UsageOffenseFrame.Top;
  TargetFrame.Left = UsageStatusFrame.Left;
  TargetFrame.Top = UsageStatusFrame.Top + UsageStatusFrame.Height + 40;
  AutomaticRemoveLabel.Left = TargetFrame.Left;
  AutomaticRemoveLabel.Top = TargetFrame.Top + TargetFrame.Height + 0.15 * AutomaticRemoveLabel.Height;
}

}  // namespace tf
