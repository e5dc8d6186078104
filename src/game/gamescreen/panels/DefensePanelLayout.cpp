// Where the controls of the defensive panel and of the match-up panel stand, for the game
// window's height and width factors. Lengths are twips; most scale with the window, a few
// spacings stay fixed (the 40 twips between the call labels, the "QB Spy" label's height).

#include <algorithm>
#include <initializer_list>

#include "game/gamescreen/panels/DefensePanel.h"

namespace tf {

// Places are worked out from top to bottom: a control gets its size first, and later ones hang
// from its edges through Right() and Bottom(), so moving a block above the one it reads would use
// stale numbers. The width and height of DefenseFrame are read but not set here, and must be right
// before the call. Controls inside a frame are placed from that frame's own corner.
void DefensePanel::LayoutDefensePanel(double W, double H, const Control& offenseInfoBar, double offenseTitleTop) {
  Control& D = DefenseFrame;
  DefenseInfoBar.Left = offenseInfoBar.Left;
  DefenseInfoBar.Top = offenseInfoBar.Top;
  DefenseInfoBar.Width = offenseInfoBar.Width;
  DefenseInfoBar.Height = offenseInfoBar.Height;
  DefenseInfoBar.FontSize = offenseInfoBar.FontSize;
  D.FontSize = 8 * H;
  for (int i = 0; i <= 8; ++i) {
    Control& label = DefLabel[i];
    label.Width = 1746 * W;
    label.Height = 300 * H;
    label.FontSize = 10 * H;
    label.Left = 1275 * W;
    // Each label reads the one before it, so the loop has to run upwards. With H = 1 the tops are
    // 387, 727, 1067 and so on to 3107 for label 8, whose foot at 3407 then carries the quick list
    // at 3467.
    label.Top = i == 0 ? 387 * H : DefLabel[i - 1].Bottom() + 40;
  }
  DefensePlatoonList.Width = 1108 * W;
  DefensePlatoonList.Height = 3600 * H + 200;
  DefensePlatoonList.FontSize = 8 * H;
  DefensePlatoonList.Left = 65 * W;
  DefensePlatoonList.Top = 385 * H;
  DefPlayCallTeamLabel.Width = DefLabel[0].Width;
  DefPlayCallTeamLabel.Height = 300 * H;
  DefPlayCallTeamLabel.FontSize = 10 * H;
  DefPlayCallTeamLabel.Left = 1275 * W;
  // This top is used as it comes, without a factor, so the caller has to pass a length already
  // scaled to the window. The down-and-distance label takes the same top further down.
  DefPlayCallTeamLabel.Top = offenseTitleTop;
  QuickDefenseList.Width = 1746 * W;
  QuickDefenseList.Height = 315 * H;
  QuickDefenseList.FontSize = 8 * H;
  QuickDefenseList.Left = DefLabel[1].Left;
  QuickDefenseList.Top = DefLabel[8].Bottom() + 60 * H;
  CoverageFrame.Width = 1883 * W;
  CoverageFrame.Height = 2530 * H;
  CoverageFrame.FontSize = 8 * H;
  CoverageFrame.Left = DefLabel[1].Right() + 60 * W;
  CoverageFrame.Top = 0;
  BlitzFrame.Width = CoverageFrame.Width;
  BlitzFrame.Height = 2670 * H;
  BlitzFrame.FontSize = CoverageFrame.FontSize;
  BlitzFrame.Left = CoverageFrame.Left;
  // The two frames share one column: with H = 1 the coverage frame ends at 2530 and the blitz
  // frame runs from 2550 to 5220. The two labels below are then measured upwards from that foot,
  // the audible label at 4964 and the field-goal label at 4648.
  BlitzFrame.Top = CoverageFrame.Bottom() + 20 * H;
  AudibleChanceLabel.Width = DefLabel[1].Width;
  AudibleChanceLabel.Height = 256 * H;
  AudibleChanceLabel.FontSize = 9 * H;
  AudibleChanceLabel.Left = DefLabel[1].Left;
  AudibleChanceLabel.Top = BlitzFrame.Bottom() - AudibleChanceLabel.Height;
  DefenseFGlabel.Width = AudibleChanceLabel.Width;
  DefenseFGlabel.Height = 256 * H;
  DefenseFGlabel.FontSize = 9 * H;
  DefenseFGlabel.Left = AudibleChanceLabel.Left;
  DefenseFGlabel.Top = AudibleChanceLabel.Top - DefenseFGlabel.Height - 60 * H;
  KeyedDoubledFrame.Width = 3210 * W;
  KeyedDoubledFrame.Height = 5217 * H;
  // Hung from the right edge of the panel, so a wider DefenseFrame moves this frame while the
  // columns to its left stay where they are.
  KeyedDoubledFrame.Left = D.Width - 60 * W - KeyedDoubledFrame.Width;
  KeyedDoubledFrame.Top = 0;
  OffenseNotRunningPlayLabel.Width = 1780 * W;
  OffenseNotRunningPlayLabel.Height = 3388 * H;
  OffenseNotRunningPlayLabel.FontSize = 10 * H;
  // Slightly larger than the column of call labels so that it covers them: with both factors at 1
  // it spans 1260 to 3040 across, against 1275 to 3021 for the labels, and starts one twip above
  // the first.
  OffenseNotRunningPlayLabel.Left = 1260 * W;
  OffenseNotRunningPlayLabel.Top = 386 * H;

  // Inside the coverage frame.
  CoverageList.Width = 900 * W;
  CoverageList.Height = 1500 * H + 100;
  CoverageList.FontSize = 8 * H;
  CoverageList.Left = 70 * W;
  CoverageList.Top = 210 * H;
  MatchCommandLabel.Width = 720 * W;
  MatchCommandLabel.Height = 465 * H;
  MatchCommandLabel.FontSize = 8 * H;
  MatchCommandLabel.Left = CoverageList.Right() + 40 * W;
  MatchCommandLabel.Top = CoverageList.Top;
  SpreadLabel.Width = MatchCommandLabel.Width;
  SpreadLabel.Height = 200 * H;
  SpreadLabel.FontSize = 8 * H;
  SpreadLabel.Left = MatchCommandLabel.Left + MatchCommandLabel.Width / 2 - SpreadLabel.Width / 2;
  SpreadLabel.Top = MatchCommandLabel.Bottom() + 20 * H;
  const double spreadCentre = SpreadLabel.Left + SpreadLabel.Width / 2;
  for (int i = 1; i <= 2; ++i) {
    CoverSpreadLabel[i].Width = 285 * W;
    CoverSpreadLabel[i].Height = 210 * H;
    CoverSpreadLabel[i].FontSize = 8 * H;
    CoverSpreadLabel[i].Top = SpreadLabel.Bottom() + 5 * H;
  }
  // The pair stands on either side of the centre line of SpreadLabel with 20 twips between: with W
  // = 1 the centre is 1370, the first label ends at 1360 and the second begins at 1380.
  CoverSpreadLabel[1].Left = spreadCentre - 10 * W - CoverSpreadLabel[1].Width;
  CoverSpreadLabel[2].Left = spreadCentre + 10 * W;
  ZoneDBCoverLabel.Width = MatchCommandLabel.Width;
  ZoneDBCoverLabel.Height = SpreadLabel.Height;
  ZoneDBCoverLabel.FontSize = 8 * H;
  ZoneDBCoverLabel.Left = SpreadLabel.Left;
  // Worked back from the foot of the coverage list so that the row of deep labels ends level with
  // it. The 220 and the 10 repeat that row's height and gap from the loop below and must change
  // with them. With H = 1 the list ends at 1810, this label runs from 1380 to 1580 and the row
  // from 1590 to 1810.
  ZoneDBCoverLabel.Top = CoverageList.Bottom() - 220 * H - 10 * H - ZoneDBCoverLabel.Height;
  for (int i = 0; i <= 3; ++i) {
    Control& label = CoverDeepLabel[i];
    label.Width = 180 * W;
    label.Height = 220 * H;
    label.FontSize = 8 * H;
    label.FontBold = true;
    label.Top = ZoneDBCoverLabel.Bottom() + 10 * H;
    label.Left = i == 0 ? ZoneDBCoverLabel.Left : CoverDeepLabel[i - 1].Right() + 10 * W;
  }
  ShowCoverageLabel.Width = 1883 * W;
  ShowCoverageLabel.Height = 220 * H;
  ShowCoverageLabel.FontSize = 8 * H;
  ShowCoverageLabel.Left = CoverageList.Left;
  ShowCoverageLabel.Top = CoverageFrame.Height - 2.7 * ShowCoverageLabel.Height - 80 * H;
  // Entry 0 is only a filler that lets the widths share the index of the labels, 1 to 3. With W =
  // 1 the row starts at 70, 615 and 1235 and ends at 1760, within the frame's 1883.
  const double showWidths[4] = {0, 525, 600, 525};
  for (int i = 1; i <= 3; ++i) {
    Control& label = ShowCoverLabel[i];
    label.Width = showWidths[i] * W;
    label.Height = 220 * H;
    label.FontSize = 8 * H;
    label.Top = ShowCoverageLabel.Bottom() - 10 * H;
    label.Left = i == 1 ? ShowCoverageLabel.Left : ShowCoverLabel[i - 1].Right() + 20 * W;
  }

  // Inside the blitz frame.
  BlitzList.Width = 1720 * W;
  BlitzList.Height = 1780 * H;
  BlitzList.FontSize = 8 * H;
  BlitzList.Left = 60 * W;
  BlitzList.Top = 220 * H;
  AutoBlitzCheck.Width = 1275 * W;
  AutoBlitzCheck.Height = 195 * H;
  AutoBlitzCheck.FontSize = 8 * H;
  AutoBlitzCheck.Left = BlitzList.Left + 100 * W;
  AutoBlitzCheck.Top = BlitzList.Bottom() + 40 * H;
  for (int i = 1; i <= 2; ++i) {
    BlitzOptionLabel[i].Width = 600 * W;
    BlitzOptionLabel[i].Height = 220 * H;
    BlitzOptionLabel[i].FontSize = CoverageFrame.FontSize;
  }
  BlitzOptionLabel[1].Left = BlitzList.Left + 120 * W;
  BlitzOptionLabel[1].Top = 0.95 * BlitzFrame.Height - 1.6 * BlitzOptionLabel[1].Height;
  // Mirrors the first option label: both stand 120 twips in from their edge of the blitz list,
  // which with W = 1 puts them at 180 and 1060.
  BlitzOptionLabel[2].Left = BlitzList.Right() - 120 * W - BlitzOptionLabel[2].Width;
  BlitzOptionLabel[2].Top = BlitzOptionLabel[1].Top;

  // Inside the keyed and doubled frame.
  KeyedRunnerLabel.Width = 1518 * W;
  KeyedRunnerLabel.Height = 195 * H;
  KeyedRunnerLabel.FontSize = 8 * H;
  KeyedRunnerLabel.Left = 80 * W;
  KeyedRunnerLabel.Top = 160 * H;
  KeyList.Width = 3030 * W;
  KeyList.Height = 1600 * H;
  KeyList.FontSize = 8 * H;
  KeyList.Left = KeyedRunnerLabel.Left;
  KeyList.Top = KeyedRunnerLabel.Bottom();
  KeyedOffenseList.Width = 1250 * W;
  KeyedOffenseList.Height = 315 * H;
  KeyedOffenseList.FontSize = 8 * H;
  KeyedOffenseList.Left = KeyList.Right() - KeyedOffenseList.Width + 5 * W;
  KeyedOffenseList.Top = KeyedRunnerLabel.Top - 20 * H;
  // The heading's first top only served to place the offence list, and now the list and the
  // heading are set again from that list's foot. With H = 1 the offence list runs from 140 to 455,
  // KeyList moves from 355 to 456 and the heading from 160 to 260. Everything below hangs from
  // this final top, so this must come before DoubledPassList is placed.
  KeyList.Top = KeyedOffenseList.Bottom() + 1;
  KeyedRunnerLabel.Top = KeyList.Top - KeyedRunnerLabel.Height - 1;
  DoubledPassList.Width = KeyedOffenseList.Width;
  DoubledPassList.Height = KeyedOffenseList.Height;
  DoubledPassList.FontSize = 8 * H;
  DoubledPassList.Left = KeyedOffenseList.Left;
  DoubledPassList.Top = KeyList.Bottom() + 50 * H;
  DoubledList.Width = KeyList.Width;
  DoubledList.Height = 1400 * H;
  DoubledList.FontSize = 8 * H;
  DoubledList.Left = KeyList.Left;
  DoubledList.Top = DoubledPassList.Bottom() + 1;
  DoubledLabel.Width = 2050 * W;
  DoubledLabel.Height = KeyedRunnerLabel.Height;
  DoubledLabel.FontSize = KeyedRunnerLabel.FontSize;
  DoubledLabel.Left = KeyList.Left;
  // Stands directly on DoubledList, at the left of the row that DoubledPassList takes at the
  // right, so it is placed after the list: with H = 1 the list starts at 2422 and the label at
  // 2227.
  DoubledLabel.Top = DoubledList.Top - DoubledLabel.Height;
  // Labels whose width the layout leaves keep their design widths.
  DefLineLabel.Width = 360;
  DefLineLabel.Height = 210 * H;
  DefLineLabel.FontSize = 8 * H;
  DefLineLabel.Left = 200 * W;
  DefLineLabel.Top = DoubledList.Bottom() + 50 * H;
  for (int i = 1; i <= 4; ++i) {
    Control& label = DefLinePlayLabel[i];
    label.Width = 440 * W;
    label.Height = 210 * H;
    label.FontSize = 8 * H;
    label.Top = DefLineLabel.Top - 20 * H;
    label.Left = i == 1 ? DefLineLabel.Right() + 30 * W : DefLinePlayLabel[i - 1].Right() + 34 * W;
  }
  StyleLabel[0].Width = 405;
  StyleLabel[0].Height = 210 * H;
  StyleLabel[0].FontSize = 8 * H;
  // Lined up by right edges, since the two labels differ in width: 200 + 360 gives 560 with W = 1,
  // and 560 - 405 puts this one at 155. The choices to the right of both then start in one column
  // at 590.
  StyleLabel[0].Left = DefLineLabel.Right() - StyleLabel[0].Width;
  StyleLabel[0].Top = DefLineLabel.Bottom() + 40 * H;
  StyleLabel[1].Width = 1050 * W;
  StyleLabel[1].Height = 210 * H;
  StyleLabel[1].FontSize = 8 * H;
  StyleLabel[1].Left = DefLinePlayLabel[1].Left;
  StyleLabel[1].Top = StyleLabel[0].Top - 15 * H;
  StyleLabel[2].Width = StyleLabel[1].Width;
  StyleLabel[2].Height = StyleLabel[1].Height;
  StyleLabel[2].FontSize = 8 * H;
  StyleLabel[2].Left = StyleLabel[1].Right() + 30 * W;
  StyleLabel[2].Top = StyleLabel[1].Top;
  DEOLBSwapLabel.Width = StyleLabel[1].Width;
  DEOLBSwapLabel.Height = 210 * H;
  DEOLBSwapLabel.FontSize = 8 * H;
  DEOLBSwapLabel.Left = DefLineLabel.Right() - DEOLBSwapLabel.Width;
  DEOLBSwapLabel.Top = StyleLabel[1].Top + DefLineLabel.Height + 80 * H;
  for (int i = 0; i <= 2; ++i) {
    Control& label = SwapLabel[i];
    label.Width = 600 * W;
    label.Height = 210 * H;
    label.FontSize = 8 * H;
    label.Top = DEOLBSwapLabel.Top;
    label.Left = i == 0 ? StyleLabel[1].Left : SwapLabel[i - 1].Right() + 20 * W;
  }
  RunSupportLabel.Width = 1020;
  RunSupportLabel.Height = 210 * H;
  RunSupportLabel.FontSize = 8 * H;
  RunSupportLabel.Left = 60 * W;
  // Measured up from the frame's foot, the run-support row would sit a third of its height
  // over the swap labels: it keeps 60 twips below the swap row instead, which the frame's foot
  // still has room for.
  RunSupportLabel.Top = std::max(KeyedDoubledFrame.Height - 2.6 * KeyedOffenseList.Top - 1.5 * RunSupportLabel.Height,
                                 SwapLabel[0].Bottom() + 60 * H);
  RunSupportCheck.Width = 1250 * W;
  RunSupportCheck.Height = 210 * H;
  RunSupportCheck.FontSize = 8 * H;
  RunSupportCheck.Left = RunSupportLabel.Right() + 40 * W;
  RunSupportCheck.Top = RunSupportLabel.Top - 0.1 * RunSupportCheck.Height;
  RunSupportNotAvailableLabel.Width = 1250 * W;
  RunSupportNotAvailableLabel.Height = 210 * H;
  RunSupportNotAvailableLabel.FontSize = 8 * H;
  // Takes nearly the same place as RunSupportCheck, five twips further left with W = 1, so the two
  // would overlap if both were shown.
  RunSupportNotAvailableLabel.Left = RunSupportLabel.Right() + 35 * W;
  RunSupportNotAvailableLabel.Top = RunSupportLabel.Top;
  QBspyList.Width = 0.35 * KeyedDoubledFrame.Width;
  QBspyList.Height = 315 * H;
  QBspyList.FontSize = 8 * H;
  // The factor 1.07 leaves a right margin of 7 percent of the list's own width: with W = 1 the
  // list is 1123.5 wide and ends about 79 twips before the frame's edge.
  QBspyList.Left = KeyedDoubledFrame.Width - 1.07 * QBspyList.Width;
  // Hung from the run-support row it would still reach up over the cornerbacks' swap label:
  // it starts 40 twips below the swap row.
  QBspyList.Top = std::max(RunSupportLabel.Bottom() - 1.15 * QBspyList.Height, SwapLabel[0].Bottom() + 40 * H);
  QbSpyLabel.Width = 570;
  QbSpyLabel.Height = 210;
  QbSpyLabel.FontSize = 8 * H;
  // The label stands level with the swap row, so it has to clear that row sideways: with both
  // factors at 1 the last swap label ends at 2430 and this one starts at about 2541. Its width
  // does not scale, which matters when either row is widened.
  QbSpyLabel.Left = QBspyList.Right() - 20 * W - QbSpyLabel.Width;
  QbSpyLabel.Top = QBspyList.Top - QbSpyLabel.Height;
  SackLabel.Width = 3067 * W;
  SackLabel.Height = 208 * H;
  SackLabel.FontSize = 8 * H;
  SackLabel.Left = 3325 * W;
  SackLabel.Top = 3950 * H;

  // The call buttons and the two small labels.
  DefenseComputerCommand.Width = DefensePlatoonList.Width;
  DefenseComputerCommand.Height = 380 * H;
  DefenseComputerCommand.FontSize = 9 * H;
  DefenseComputerCommand.Left = DefensePlatoonList.Left;
  // The three buttons are stacked upwards from the info bar at the foot of the panel, this one
  // lowest. It needs the bar's height copied at the top of the method.
  DefenseComputerCommand.Top = D.Height - DefenseInfoBar.Height - 40 * H - DefenseComputerCommand.Height;
  for (Control* button : {&DefenseTimeoutCommand, &DefenseLineupCommand}) {
    button->Width = DefenseComputerCommand.Width;
    button->Height = DefenseComputerCommand.Height;
    button->FontSize = DefenseComputerCommand.FontSize;
    button->Left = DefensePlatoonList.Left;
  }
  // The tops stay out of the loop because each depends on the button under it. With H = 1 the
  // pitch is 420 twips: 380 of button and 40 of gap.
  DefenseTimeoutCommand.Top = DefenseComputerCommand.Top - 40 * H - DefenseTimeoutCommand.Height;
  DefenseLineupCommand.Top = DefenseTimeoutCommand.Top - 40 * H - DefenseLineupCommand.Height;
  MisMatchLabel.Width = 470 * W;
  MisMatchLabel.Height = DefenseComputerCommand.Height;
  MisMatchLabel.FontSize = DefenseComputerCommand.FontSize + 2;
  // Centred under the quick list: with W = 1 the middle is 1275 + 873 = 2148, so the label starts
  // at 1913. The clock label below is centred on this one in the same way.
  MisMatchLabel.Left = QuickDefenseList.Left + QuickDefenseList.Width / 2 - MisMatchLabel.Width / 2;
  MisMatchLabel.Top = QuickDefenseList.Bottom() + 20 * H;
  DefenseClockRunningLabel.Width = 0.35 * DefLabel[0].Width;
  DefenseClockRunningLabel.Height = 0.8 * MisMatchLabel.Height;
  DefenseClockRunningLabel.FontSize = 11 * H;
  DefenseClockRunningLabel.Left = MisMatchLabel.Left + MisMatchLabel.Width / 2 - DefenseClockRunningLabel.Width / 2;
  DefenseClockRunningLabel.Top = MisMatchLabel.Bottom() + 40 * H;
  DefenseDownAndDistanceLabel.Width = DefensePlatoonList.Width;
  DefenseDownAndDistanceLabel.Left = DefensePlatoonList.Left;
  DefenseDownAndDistanceLabel.Top = DefPlayCallTeamLabel.Top;
  DefenseDownAndDistanceLabel.Height = DefPlayCallTeamLabel.Height;
  DefenseDownAndDistanceLabel.FontSize = DefPlayCallTeamLabel.FontSize;

  // The match-up panel.
  Control& M = MatchupPicture;
  // Only the panel's size is set here, not its place; the controls inside are measured from its
  // width and height, so both come first.
  M.Width = 7000 * W;
  M.Height = 5200 * H;
  Control& title = ManCoverageMatchUpPreferencesLabel;
  title.Width = M.Width - 80 * W;
  title.Height = 295 * H;
  title.FontSize = 10 * H;
  title.Left = 40 * W;
  title.Top = 45 * H;
  const double centre = title.Left + title.Width / 2;
  for (int k = 1; k <= 5; ++k) {
    // One row pairs label k at the left with label k + 10 at the right, with the two lists between
    // them.
    Control& left = MatchUpLabel[k];
    left.FontSize = 10 * H;
    left.Height = 546 * H;
    left.Width = 0.32 * title.Width;
    left.Left = title.Left;
    // The height is assigned before this line because the step uses it: 546 + 120 = 666 twips a
    // row with H = 1, giving tops 380, 1046, 1712, 2378 and 3044.
    left.Top = k == 1 ? title.Bottom() + 40 * H : MatchUpLabel[k - 1].Top + left.Height + 120 * H;
    Control& right = MatchUpLabel[k + 10];
    right.FontSize = 10 * H;
    right.Height = 546 * H;
    right.Width = 0.32 * title.Width;
    right.Left = title.Right() - right.Width;
    right.Top = left.Top;
    ListControl& pref = CoverPrefList[k];
    pref.Width = 0.155 * title.Width;
    pref.Height = 315 * H;
    pref.FontSize = 9 * H;
    // The lists meet near the title's centre. With W = 1 the centre is 3500, this list spans about
    // 2407 to 3480 and the depth list 3510 to 4548, between labels that end at 2254 and start
    // again at 4746.
    pref.Left = centre - 20 * W - pref.Width;
    pref.Top = left.Top + left.Height / 2 - pref.Height / 2;
    ListControl& depth = CustomDepthList[k];
    depth.Width = 0.15 * title.Width;
    depth.Height = pref.Height;
    depth.FontSize = 9 * H;
    depth.Left = centre + 10 * W;
    depth.Top = pref.Top;
  }
  HideMatchupsCommand.Width = 960 * W;
  HideMatchupsCommand.Height = 420 * H;
  HideMatchupsCommand.FontSize = 9 * H;
  HideMatchupsCommand.Left = title.Right() - 5 * W - HideMatchupsCommand.Width;
  HideMatchupsCommand.Top = M.Height - 60 * H - HideMatchupsCommand.Height;
  ResetCoverCommand.Width = HideMatchupsCommand.Width;
  ResetCoverCommand.Height = HideMatchupsCommand.Height;
  ResetCoverCommand.FontSize = 9 * H;
  ResetCoverCommand.Left = HideMatchupsCommand.Left;
  // Stacked on the hide button, which is itself measured from the panel's foot: 4720 for that one
  // and 4220 for this with H = 1.
  ResetCoverCommand.Top = HideMatchupsCommand.Top - 80 * H - ResetCoverCommand.Height;
  FreeSafetySlotList.Width = 2100 * W;
  FreeSafetySlotList.Height = 315 * H;
  FreeSafetySlotList.FontSize = 9 * H;
  FreeSafetySlotList.Left = MatchUpLabel[1].Left;
  FreeSafetySlotList.Top = M.Height - 80 * H - FreeSafetySlotList.Height;
  FreeSafetyLabel.Width = 1154 * W;
  FreeSafetyLabel.Height = 260 * H;
  FreeSafetyLabel.FontSize = 9 * H;
  FreeSafetyLabel.Left = FreeSafetySlotList.Left;
  FreeSafetyLabel.Top = FreeSafetySlotList.Top - 20 * H - FreeSafetyLabel.Height;
  RotateCoverageCheck.Width = 3205 * W;
  RotateCoverageCheck.Height = 257 * H;
  RotateCoverageCheck.FontSize = 9 * H;
  RotateCoverageCheck.Left = FreeSafetySlotList.Right() + 200 * W;
  // Shares its foot with the free-safety list, not its top, as the two differ in height: with H =
  // 1 both end at 5120.
  RotateCoverageCheck.Top = FreeSafetySlotList.Bottom() - RotateCoverageCheck.Height;
  MatchupDescriptionLabel.Width = 4618 * W;
  MatchupDescriptionLabel.Height = 500 * H;
  MatchupDescriptionLabel.FontSize = 8 * H;
  MatchupDescriptionLabel.Left = M.Width / 2 - MatchupDescriptionLabel.Width / 2;
  MatchupDescriptionLabel.Top = MatchUpLabel[5].Bottom() + 20 * H;
  CbMatchLabel.Width = 780;
  CbMatchLabel.Height = 245 * H;
  CbMatchLabel.FontSize = 9 * H;
  // The label ends at the centre of the description and the list starts 100 twips after it. That
  // gap and the label's width are fixed, so the pair is not centred as a whole.
  CbMatchLabel.Left = MatchupDescriptionLabel.Left + MatchupDescriptionLabel.Width / 2 - CbMatchLabel.Width;
  CbMatchLabel.Top = MatchupDescriptionLabel.Bottom() + 100;
  CbMatchList.Width = 1109 * W;
  CbMatchList.Height = 315 * H;
  CbMatchList.FontSize = 9 * H;
  CbMatchList.Left = CbMatchLabel.Right() + 100;
  CbMatchList.Top = CbMatchLabel.Top + CbMatchLabel.Height / 2 - CbMatchList.Height / 2;
  ZoneDbLabel.Width = 4025 * W;
  ZoneDbLabel.Height = 305 * H;
  ZoneDbLabel.FontSize = 9 * H;
  ZoneDbLabel.Left = FreeSafetyLabel.Left;
  ZoneDbLabel.Top = FreeSafetyLabel.Top - ZoneDbLabel.Height;
}

}  // namespace tf
