// The board's match-up panel: who covers each receiver, with the preferences, custom depths,
// free safety and rotation that steer the coverage assignment, and the cornerbacks' swap. The
// read-out and the choices' stores are the game window's match-up panel's.

#include <algorithm>

#include "analysis/BoardSides.h"
#include "analysis/PlayBoard.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/run/RunFormulas.h"
#include "game/finders/PlayPeople.h"
#include "game/gamescreen/panels/MatchupReadout.h"

namespace tf {

void PlayBoardForm::DisplayCoverageGameboard() {
  if (!BothTeams()) return;
  PlayState& p = w_.play;
  {
    BoardEngineSides engine(w_);
    // Both formation indexes are stored before the read-out and the tightness are worked out, and
    // all of it happens within the lifetime of the engine object.
    p.OffenseFormationIndex = OffenseIndex();
    p.CurrentFormationIndex = DefenseIndex();
    ShowMatchupReadout(w_, MatchupReader::AnalysisBoard,
                       {MatchUpLabel, CoverPrefList, CustomDepthList, ZoneDbLabel, FreeSafetyLabel, FreeSafetySlotList,
                        RunSupportCheck});
    ComputeCoverageTightness(w_);
  }
  // The list's index is found again from its text, because FreeSafetySlotList_Click goes by the
  // index. A text that matches no row gives -1, which that handler ignores.
  const auto& rows = FreeSafetySlotList.Items;
  const auto at = std::find(rows.begin(), rows.end(), FreeSafetySlotList.Text);
  FreeSafetySlotList.ListIndex = at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
}

// Besides opening the panel, this is the way an open one is refreshed. With the width
// LayoutMatchups gives it, the frame's less 120, centring puts it 60 twips inside the frame.
void PlayBoardForm::MatchCommandLabel_Click() {
  PlayState& p = w_.play;
  p.CurrentFormationIndex = DefenseIndex();
  ResetCover();
  MatchupPicture.Left = DefenseFrame.Left + (DefenseFrame.Width - MatchupPicture.Width) / 2;
  MatchupPicture.Top = DefenseFrame.Top + 50;
  MatchupPicture.Visible = true;
  DisplayCoverageGameboard();
}

void PlayBoardForm::RefreshMatchups() {
  // A hidden panel is left alone, and so is the cover that opening it would reset; callers that
  // change the defence call ResetCover themselves.
  if (MatchupPicture.Visible) MatchCommandLabel_Click();
}

void PlayBoardForm::HideMatchupsCommand_Click() { MatchupPicture.Visible = false; }

void PlayBoardForm::CoverPrefList_Click(int index) {
  if (index < 1 || index > 5 || !BothTeams()) return;
  const int row = CoverPrefList[index].ListIndex;
  if (row < 0 || row > 7) return;
  PlayState& p = w_.play;
  // The ball carrier is kept aside and put back before the grid is drawn, so that it shows the
  // same carrier whatever the steps between leave in that field.
  const int carrier = p.BallCarrier;
  SetCoverPreference(w_, index, row);
  p.SpareManDefenders = 0;
  ResetCover();
  ResetCoverDeepLabels();
  DisplayCoverageGameboard();
  p.BallCarrier = carrier;
  DisplayGrid();
}

void PlayBoardForm::CustomDepthList_Click(int index) {
  if (index < 1 || index > 5 || !BothTeams()) return;
  const int row = CustomDepthList[index].ListIndex;
  if (row < 0 || row > 2) return;
  PlayState& p = w_.play;
  // The depth turns CUSTOM only while row 3 of the coverage list is chosen; under another row the
  // receiver's depth is still passed on to be stored.
  if (CoverageList.ListIndex == 3) p.CoverageDepth = "CUSTOM";
  const int carrier = p.BallCarrier;
  SetCustomCoverageDepth(w_, index, row);
  p.SpareManDefenders = 0;
  ResetCover();
  DisplayCoverageGameboard();
  ResetCoverDeepLabels();
  p.BallCarrier = carrier;
  DisplayGrid();
}

void PlayBoardForm::ResetCoverCommand_Click() {
  if (!BothTeams()) return;
  PlayState& p = w_.play;
  for (int slot = 1; slot <= 5; ++slot) {
    const int receiver = MatchupReceiver(w_, slot);
    // The grades are indexed by roster number, so a slot without a valid receiver has to be
    // skipped.
    if (IsRosterIndex(receiver)) p.CoverageGrades[p.OffenseSide][receiver] = -1;
  }
  ResetFreeSafetySlot(w_);
  // Nobody blitzes: the blitz list is cleared with the blitzers, so that it shows none.
  SetGameBoardBlitzList();
  p.RunSupportOn = 0;
  p.SpareManDefenders = 0;
  // The cover is worked out again only after the grades, free safety, blitzers and run support
  // have been cleared, so that none of the old choices steers it.
  ResetCover();
  RefreshMatchups();
  DisplayGrid();
}

void PlayBoardForm::FreeSafetySlotList_Click() {
  const int row = FreeSafetySlotList.ListIndex;
  if (!BothTeams() || row < 0 || row >= static_cast<int>(FreeSafetySlotList.Items.size())) return;
  // An entry that is not accepted leaves the cover and the display as they were.
  if (!StoreFreeSafetyEntry(w_, row)) return;
  ResetCover();
  RefreshMatchups();
  DisplayGrid();
}

void PlayBoardForm::RotateCoverageCheck_Click() {
  PlayState& p = w_.play;
  // The setting is kept for each side and stored even when a team is missing; only the redisplay
  // needs both.
  p.RotateCoverage[p.DefenseSide] = RotateCoverageCheck.Value ? 1 : 0;
  if (!BothTeams()) return;
  ResetCover();
  SetGameBoardKeyedDoubledLists();
  RefreshMatchups();
}

void PlayBoardForm::SwapCommand_Click() {
  if (!BothTeams()) return;
  PlayState& p = w_.play;
  // The swap is a 0 or 1 kept for each side, so a second click puts the cornerbacks back.
  p.CornerbacksSwapped[p.DefenseSide] = p.CornerbacksSwapped[p.DefenseSide] == 1 ? 0 : 1;
  ResetCover();
  if (!KeyedDoubledListsBusy) SetGameBoardKeyedDoubledLists();
  SetGameBoardDefense();
  RefreshMatchups();
  DisplayGrid();
}

// --- Layout ---------------------------------------------------------------------------------

// The panel fits inside the defence frame, centred in it; each receiver takes a row of two
// labels (he and his cover man) over his preference and depth lists.
void PlayBoardForm::LayoutMatchups() {
  const auto at = [](Control& c, double left, double top, double width, double height, double font) {
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    c.FontSize = font;
  };
  at(MatchupPicture, DefenseFrame.Left + 60, DefenseFrame.Top + 50, DefenseFrame.Width - 120, 8040, 8);
  MatchupPicture.BackColor = Rgb(0, 96, 0);
  MatchupPicture.Border = true;
  MatchupPicture.Visible = false;
  // Positions from here on are measured from the panel's own corner, with a margin of 60 on either
  // side.
  const double inner = MatchupPicture.Width - 120;
  at(ManCoverageMatchUpPreferencesLabel, 60, 60, inner, 285, 9);
  ManCoverageMatchUpPreferencesLabel.Caption = "Man Coverage Matchup Preferences";
  ManCoverageMatchUpPreferencesLabel.FontBold = true;
  ManCoverageMatchUpPreferencesLabel.Alignment = TextAlign::Center;
  // Two halves and the gap of 60 between them fill the inner width, which is why the second label
  // starts at 120 plus one half.
  const double half = (inner - 60) / 2;
  for (int k = 1; k <= 5; ++k) {
    // Each receiver's row is 1020 high: a label of 540, a gap of 45, lists of 315 and 120 to
    // spare. The fifth starts at 4500 and its lists end at 5400, above the description at 5540.
    const double top = 420 + (k - 1) * 1020;
    at(MatchUpLabel[k], 60, top, half, 540, 8);
    // The second label of a row has the first one's index plus 10, so the array is used at 1 to 5
    // and 11 to 15.
    at(MatchUpLabel[k + 10], 120 + half, top, half, 540, 8);
    for (Control* label : {&MatchUpLabel[k], &MatchUpLabel[k + 10]}) {
      label->Border = true;
      label->Visible = true;
    }
    at(CoverPrefList[k], 60, top + 585, 1500, 315, 8);
    at(CustomDepthList[k], 1620, top + 585, 1080, 315, 8);
    CoverPrefList[k].ToolTip = " Preferred Cover Player ";
    CustomDepthList[k].ToolTip = " Custom Man Coverage Depth ";
  }
  at(MatchupDescriptionLabel, 60, 5540, inner, 450, 7.5);
  at(ZoneDbLabel, 60, 6060, inner, 450, 8);
  ZoneDbLabel.Caption = "Zone DB(s):";
  at(FreeSafetyLabel, 60, 6600, 1200, 255, 8);
  FreeSafetyLabel.Caption = "Free Safety:";
  at(FreeSafetySlotList, 1320, 6560, 2880, 315, 8);
  at(RotateCoverageCheck, 60, 7020, 3000, 300, 8);
  RotateCoverageCheck.Caption = "Rotate Coverage When Blitzing";
  at(ResetCoverCommand, 60, 7440, 1200, 420, 8);
  ResetCoverCommand.Caption = "Reset";
  // Its left edge is counted back from the inner width, so the button ends level with the labels
  // above it.
  at(HideMatchupsCommand, inner + 60 - 1200, 7440, 1200, 420, 8);
  HideMatchupsCommand.Caption = "Hide";
  // The cast gives all the pointers in the braced list one type, without which the loop's range
  // could not be deduced.
  for (Control* c : {&ManCoverageMatchUpPreferencesLabel, &MatchupDescriptionLabel, &ZoneDbLabel, &FreeSafetyLabel,
                     static_cast<Control*>(&RotateCoverageCheck)}) {
    c->ForeColor = kWhite;
    c->BackColor = Rgb(0, 96, 0);
  }
}

}  // namespace tf
