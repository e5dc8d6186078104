// The offensive panel's formation controls: the formation list, the "Lineups" button, the
// special formations, the "W" marks that split a back or tight end wide, the "BK" marks that
// keep one in to block, and the combination pass with its receivers' depths.

#include <algorithm>

#include "game/coach/CoachRules.h"
#include "game/coach/ComputerCoach.h"
#include "game/finders/PlayPeople.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/gamescreen/panels/KickChoices.h"
#include "game/gamescreen/panels/OffensivePanel.h"
#include "game/gamescreen/panels/PanelPeople.h"
#include "game/gamescreen/panels/PanelSupport.h"
#include "game/gamescreen/panels/WideBlockerMarks.h"
#include "game/rosters/Lineups.h"
#include "model/World.h"

namespace tf {

using panel::SurnameOf;

namespace {

constexpr long kChosenDepthRed = 255;  // pure red, the chosen depth's button

bool OffensePhase(const LongCode& s) { return s == "OFFENSE" || s == "EXTRAPOINTOFFENSE"; }

}  // namespace

// --- Wide and blocker marks --------------------------------------------------------------------

WideBlockerMarks OffensivePanelForm::Marks() {
  // Gathers this panel's marks, labels and highlight colours for the shared mark functions, which
  // do the toggling and painting.
  return WideBlockerMarks{RbWideCheck,        TeWideCheck,        ExtraPassBlockerLabel, PlayerLabel,
                          HighlightBackColor, HighlightForeColor, false,                 formWidth_};
}

void OffensivePanelForm::ShowWideAndBlockerMarks() { ::tf::ShowWideAndBlockerMarks(w_, Marks()); }

void OffensivePanelForm::SetMarkLook(Control& mark, bool on) { SetWideBlockerMarkLook(Marks(), mark, on); }

// SkillPicturesMoved is an optional callback; it runs last, once the field has been redrawn.
void OffensivePanelForm::RedrawField() {
  w_.services.View->DisplayFieldPlayers(w_);
  w_.services.View->RefreshGameScreen(w_);
  if (SkillPicturesMoved) SkillPicturesMoved();
}

void OffensivePanelForm::RbWideCheck_Click(int back) {
  World& w = w_;
  PlayState& p = w.play;
  if (back < 1 || back > 3 || !RbWideCheck[back].Visible) return;
  if (PanelInternetGame(w) && w.net.InternetMyTurn == 0) return;
  // Special formation 1, the I, needs two backs who are not split wide, so it is taken off before
  // a back is moved.
  if (p.SpecialFormation == 1) SpecialFormationsList_Click(0);
  ToggleBackWide(w, Marks(), back);
  RedrawField();
  RefreshOpenList();
  Notify();
}

void OffensivePanelForm::TeWideCheck_Click(int tightEnd) {
  World& w = w_;
  if (tightEnd < 1 || tightEnd > 3 || !TeWideCheck[tightEnd].Visible) return;
  if (PanelInternetGame(w) && w.net.InternetMyTurn == 0) return;
  ToggleTightEndWide(w, Marks(), tightEnd);
  // The count is read after the toggle. For a tight end beyond it the field stays as drawn, and
  // listeners are still notified.
  if (tightEnd > WideMarkTightEnds(w)) {
    Notify();
    return;
  }
  RedrawField();
  RefreshOpenList();
  Notify();
}

void OffensivePanelForm::ExtraPassBlockerLabel_Click(int slot) {
  World& w = w_;
  // A false result ends the click without a redraw or a notification.
  if (!ToggleExtraBlocker(w, Marks(), slot)) return;
  w.services.View->DisplayFieldPlayers(w);
  w.services.View->RefreshGameScreen(w);
  RefreshOpenList();
  Notify();
}

// --- Formations --------------------------------------------------------------------------------

void OffensivePanelForm::ResetSpecialFormation(bool shotgunRule) {
  World& w = w_;
  PlayState& p = w.play;
  const GamePlanRecord& plan = PlanOfSide(w, p.OffenseSide);
  const int base = MappedOffenseFormation(w, p.OffenseSide);
  p.SpecialFormation = 0;
  // A two-back formation takes its set from the game plan, and a value above 8 counts as none: 8
  // stays 8, 9 becomes 0.
  if (RunningBacks(w, base) == 2) p.SpecialFormation = plan.DefaultTwoBackSet > 8 ? 0 : plan.DefaultTwoBackSet;
  // The list has rows 0 to 6, so sets 7 and 8 hold in the play state while the list keeps its
  // earlier row.
  if (p.SpecialFormation < 7) SpecialFormationsList.ListIndex = p.SpecialFormation;
  if (RunningBacks(w, base) == 3) {
    const int fullHouse = FullHouseSpecialFormation(plan.FullHouseBackfield);
    if (fullHouse != 0) p.SpecialFormation = fullHouse;
    // Only a formation picked from the list passes shotgunRule as true; coming back from the
    // lineup window leaves the shotgun and pistol flags as they were.
    if (shotgunRule && (p.SpecialFormation == 7 || p.SpecialFormation == 9)) {
      p.ShotgunFlag = "Y";
      p.PistolFlag = 0;
    }
  }
}

void OffensivePanelForm::OffensePlatoonList_Click(int row) {
  World& w = w_;
  PlayState& p = w.play;
  if (!OffensePlatoonList.Enabled || row < 0 || row > 12) return;
  if (PanelInternetGame(w) && w.net.InternetMyTurn == 0) return;
  if (w.net.InternetHosting == "Y" && w.net.InternetGameReady != 1) return;
  ClosePlayListBox();
  const int formation = row + 1;
  // The league's rules bar this formation, so the list is put back to the one in force and nothing
  // else about the formation changes.
  if (w.league.LeagueRules.EligibleOffFormations[formation] == 0) {
    OffensePlatoonList.ListIndex = p.OffensiveFormation - 1;
    Notify();
    return;
  }
  OffensePlatoonList.ListIndex = row;
  if (formation != p.OffensiveFormation) w.screen.QuickSubMade = 0;
  if (OffensePhase(w.game.GameSituation)) {
    const bool unchanged = formation == p.OffensiveFormation;
    p.PreviousOffensiveFormation = p.OffensiveFormation;
    p.OffensiveFormation = formation;
    // MakeOffenseSubstitutions gets no side as an argument; LoopSide is set to the offence just
    // before it, and the two lines belong together.
    w.scratch.LoopSide = p.OffenseSide;
    MakeOffenseSubstitutions(w);
    // Picking the same formation again during a drive reruns the substitutions and stops there,
    // which keeps the special formation and the combination depths. Before the drive's first play
    // it goes on to the full reset.
    if (unchanged && w.game.DrivePlays != 0) {
      Notify();
      return;
    }
  }
  ComboPassFrame.Visible = false;
  ResetSpecialFormation(true);
  w.screen.PlatoonRefreshActive = 1;  // the window is redrawn, the scoreboard left as it is
  AfterLineupChange();
  w.screen.PlatoonRefreshActive = 0;
}

void OffensivePanelForm::OffenseLineupCommand_Click() {
  World& w = w_;
  PlayState& p = w.play;
  if (!OffenseLineupCommand.Enabled) return;
  // These window fields say what the lineup window opens on; both formation numbers go back to 0
  // when it returns.
  w.windows.LineupWindowOffenseFormation = p.OffensiveFormation;
  w.windows.LineupWindowDefenseFormation = 1;
  w.windows.LineupWindowPage = 0;
  w.scratch.LoopSide = p.OffenseSide;
  w.scratch.TeamNumber = w.sides[p.OffenseSide].SideTeamNumber;
  if (RunLineupWindow) RunLineupWindow();
  w.windows.LineupWindowOffenseFormation = 0;
  w.windows.LineupWindowDefenseFormation = 0;
  w.services.View->DisplayFieldPlayers(w);
  // Set again because the lineup window has run since the first assignment and shares the same
  // scratch state.
  w.scratch.LoopSide = p.OffenseSide;
  MakeOffenseSubstitutions(w);
  ComboPassFrame.Visible = false;
  ResetSpecialFormation(false);
  AfterLineupChange();
}

// The common end of a formation or lineup change. Strengths and coverage are worked out first,
// then the controls and match-ups, and the box and field are drawn from the results.
void OffensivePanelForm::AfterLineupChange() {
  World& w = w_;
  PlayState& p = w.play;
  w.scratch.LoopSide = p.OffenseSide;
  ComputeLineupStrengths(w);
  AssignCoverage(w);
  if (p.SpecialFormation >= 0 && p.SpecialFormation <= 6) SpecialFormationsList.ListIndex = p.SpecialFormation;
  SetPlayCallingControls(w);
  ComputePrePlayMatchups(w);
  LastPlayerLabelIndex = 0;
  ShowOffensivePlayCallingBox();
  RedrawField();
  // Depths are kept by row, not by player, so old choices would pass to whoever now stands in that
  // slot.
  p.ComboPassDepths.Clear();
  Notify();
}

void OffensivePanelForm::ShowSpecialFormationsList() {
  const PlayState& p = w_.play;
  if (p.OffenseSide < 1 || p.OffenseSide > 2) return;
  // With three backs the special formation comes from the plan's full-house setting in
  // ResetSpecialFormation, so there is nothing to pick. Hiding the list also makes its click
  // handler return at once.
  SpecialFormationsList.Visible = RunningBacks(w_, MappedOffenseFormation(w_, p.OffenseSide)) != 3;
}

void OffensivePanelForm::SpecialFormationsList_Click(int index) {
  World& w = w_;
  if (index < 0 || index > 6 || !SpecialFormationsList.Visible) return;
  if (NotThisMachinesTurn(w)) return;
  PlayListBox.Visible = false;
  // The leading :: is needed, because the member of the same name would otherwise hide the free
  // function. The entry taken can differ from the one clicked, so the list is set from the result.
  const int taken = ::tf::SpecialFormationsList_Click(w, index);
  SpecialFormationsList.ListIndex = taken >= 0 && taken <= 6 ? taken : 0;
  // Brings the option buttons into line with the entry taken: the direct snaps (5 and 6) light
  // option 1 and put out 13 and 3, and the I (1) puts out 1 and 3.
  if (taken == 5 || taken == 6) {
    SetOptionLook(13, false);
    SetOptionLook(1, true);
    OffOption[1].FontBold = true;
    SetOptionLook(3, false);
  } else if (taken == 1) {
    SetOptionLook(1, false);
    SetOptionLook(3, false);
  }
  w.services.View->DisplayFieldPlayers(w);
  w.services.View->RefreshGameScreen(w);
  ShowOffensivePlayCallingBox();
  if (SkillPicturesMoved) SkillPicturesMoved();
  Notify();
}

// --- The combination pass ----------------------------------------------------------------------

void OffensivePanelForm::ComboPassLabel_Click() {
  World& w = w_;
  PlayState& p = w.play;
  if (!ComboPassLabel.Enabled) return;
  PlayListBox.Visible = false;
  const Side& side = w.sides[p.OffenseSide];
  const Control& picture = OffLabelPicture;
  // Centres the frame on the picture: with a picture at 100, 300 wide, and a frame 200 wide, Left
  // is 100 + 150 - 100 = 150.
  ComboPassFrame.Left = picture.Left + picture.Width / 2 - ComboPassFrame.Width / 2;
  ComboPassFrame.Top = picture.Top + picture.Height / 2 - ComboPassFrame.Height / 2;
  const TeamMiscRecord& misc = w.league.TeamMisc[std::clamp(side.SideTeamNumber, 1, static_cast<int>(kTransferSlot))];
  ComboPassFrame.ForeColor = misc.HomeBackColor.Get();
  for (int row = 1; row <= 5; ++row) {
    ComboPassPlayerLabel[row].Caption =
        " " + OffenseSlotPos(w, MappedOffenseFormation(w, p.OffenseSide), row).Str() + " " + SurnameOf(side, PlayerInSlot(row));
    DisplayComboRoutes(row);
  }
  ComboPassFrame.Visible = true;
  Notify();
}

void OffensivePanelForm::DisplayComboRoutes(int row) {
  PlayState& p = w_.play;
  if (row < 1 || row > 5) return;
  // Ordered by depth, so depth 1 to 4 is found at depth - 1.
  Arr<Control, 1, 5>* buttons[4] = {&ComboS, &ComboM, &ComboL, &ComboB};
  for (int depth = 1; depth <= 4; ++depth) {
    Control& b = (*buttons[depth - 1])[row];
    b.BackColor = ComboPassFrame.BackColor;
    b.FontBold = false;
    b.Enabled = true;
  }
  // No long route inside the 15, no bomb inside the 25, and no bomb for a back who stays in
  // the backfield.
  const bool backfield = SlotPosition(row) == "RB" && !(row <= 3 && p.RbWideFlags[row] == 1);
  // At 12 yards to go both L and B are disabled, at 15 only B is, and at 25 neither is, unless the
  // back rule applies. A stored depth that is no longer allowed falls back to 0.
  if (p.YardsToGoal < 15) {
    if (p.ComboPassDepths[row] == 3) p.ComboPassDepths[row] = 0;
    ComboL[row].Enabled = false;
  }
  if (p.YardsToGoal < 25 || backfield) {
    if (p.ComboPassDepths[row] == 4) p.ComboPassDepths[row] = 0;
    ComboB[row].Enabled = false;
  }
  // Read after the checks above, so a depth they dropped is not painted as chosen.
  const int depth = p.ComboPassDepths[row];
  if (depth >= 1 && depth <= 4) {
    Control& chosen = (*buttons[depth - 1])[row];
    chosen.BackColor = kChosenDepthRed;
    chosen.FontBold = true;
  }
}

void OffensivePanelForm::ComboDepth_Click(int row, int depth) {
  PlayState& p = w_.play;
  if (row < 1 || row > 5) return;
  // Pressing the chosen depth again takes it off: 2 then 2 gives 0, while 2 then 3 gives 3.
  p.ComboPassDepths[row] = p.ComboPassDepths[row] == depth ? 0 : depth;
  DisplayComboRoutes(row);
  Notify();
}

void OffensivePanelForm::ComboS_Click(int row) { ComboDepth_Click(row, 1); }
void OffensivePanelForm::ComboM_Click(int row) { ComboDepth_Click(row, 2); }
// L and B test Enabled because DisplayComboRoutes can disable them; it leaves S and M enabled on
// every row.
void OffensivePanelForm::ComboL_Click(int row) {
  if (row >= 1 && row <= 5 && ComboL[row].Enabled) ComboDepth_Click(row, 3);
}
void OffensivePanelForm::ComboB_Click(int row) {
  if (row >= 1 && row <= 5 && ComboB[row].Enabled) ComboDepth_Click(row, 4);
}

void OffensivePanelForm::ClearComboCommand_Click() {
  w_.play.ComboPassDepths.Clear();
  for (int row = 1; row <= 5; ++row) DisplayComboRoutes(row);
  Notify();
}

// Closes the frame without calling the pass. The chosen depths stay and show again when it is
// reopened.
void OffensivePanelForm::ComboPassCommand_Click() {
  ComboPassFrame.Visible = false;
  Notify();
}

void OffensivePanelForm::ComboPassOkCommand_Click() {
  World& w = w_;
  PlayState& p = w.play;
  int receivers = 0;
  for (int row = 1; row <= 5; ++row) receivers += p.ComboPassDepths[row] > 0 ? 1 : 0;
  // One receiver or all five are refused; the frame stays open so that the choice can be
  // corrected.
  if (receivers < 2 || receivers > 4) {
    w.services.Prompt->Tell("You must select 2-4 receivers to use the Combo Pass!",
                            "You must select 2-4 receivers to use the Combo Pass!");
    p.ComboPassOn = 0;
    return;
  }
  ComboPassFrame.Visible = false;
  p.ComboPassOn = 1;
  // The panel estimates while it is drawn; the play itself is no estimate.
  p.EstimatingPlay = 0;
  Notify();
  // An internet client sends its call to the peer and stops here, without dispatching the play
  // itself.
  if (PanelInternetClient(w)) {
    w.services.Peer->SendOffenseCall(w);
    return;
  }
  RememberLastPlayLineup();
  // RunGame, when set, is handed the dispatch to run; without it the play is dispatched here at
  // once.
  auto step = [&w] { DispatchCalledPlay(w); };
  if (RunGame) RunGame(step);
  else step();
}

}  // namespace tf
