// The game window's internet wait panel, its clicks on the field's boxes, the grids, the
// scoreboard and the field, and the information tab's "Use" page.

#include <algorithm>

#include "data/Folders.h"
#include "data/Setup.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/gamescreen/window/FieldSceneCommon.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/rosters/Lineups.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"

namespace tf {

namespace {

constexpr int kRightButton = 2;  // the mouse buttons: 1 left, 2 right

bool InternetGameOn(const World& w) { return w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y"; }

// True for the scrimmage and extra-point calls of either side. Kicks, returns and the start of the
// game are not among them, so the handlers that test this ignore clicks in those situations.
bool ScrimmagePhase(const LongCode& s) {
  return s == "OFFENSE" || s == "DEFENSE" || s == "EXTRAPOINTOFFENSE" || s == "EXTRAPOINTDEFENSE";
}

}  // namespace

// --- The internet wait panel ---

void GameForm::DisplayWaitPanel() {
  PlayClockLabel.Visible = false;
  for (int i = 0; i <= 2; ++i) RecentPBPCommand[i].Visible = true;
  // The tf:: qualifier is needed: inside the class the plain name finds this member, which takes
  // no arguments, and not the free function that fills the view.
  tf::DisplayWaitPanel(w_, Wait);
  Notify();
}

// The view's methods forward to the form and do nothing while there is none, so the engine can
// call them without a window. The World argument is unused because the form works on its own
// reference.
void GameWindowView::DisplayWaitPanel(World&) {
  if (form_ != nullptr) form_->DisplayWaitPanel();
}

void GameForm::ShowCoverPanel(const std::string& caption) {
  HideLabel.Caption = caption;
  HidePicture.Visible = true;
  Notify();
}

// The window's own DefenseFrame and the one inside Defense are separate controls with separate
// visibility, so both have to be hidden.
void GameForm::HidePlayCallingPanels() {
  OffenseFrame.Visible = false;
  DefenseFrame.Visible = false;
  Defense.DefenseFrame.Visible = false;
  SpecialTeamsFrame.Visible = false;
  ClockRunningTimeoutCommand.Visible = false;
  Notify();
}

// The colour goes back to red while the labels are hidden, so whatever shows them next starts from
// red unless it sets another colour.
void GameForm::HideClockRunningLabels() {
  for (Control* label : {&ClockRunningLabel, &Defense.DefenseClockRunningLabel}) {
    label->Visible = false;
    label->BackColor = Rgb(255, 0, 0);
  }
  Notify();
}

void GameForm::ShowOffenceFrame() {
  OffenseFrame.Visible = true;
  Notify();
}

void GameForm::HideCoverPanel() {
  // When the panel is already hidden nothing is redrawn, and CoverLines keeps its content.
  if (!HidePicture.Visible) return;
  HidePicture.Visible = false;
  CoverLines.clear();
  Notify();
}

void GameWindowView::ShowCoverPanel(World&, const std::string& caption) {
  if (form_ != nullptr) form_->ShowCoverPanel(caption);
}

void GameWindowView::HidePlayCallingPanels(World&) {
  if (form_ != nullptr) form_->HidePlayCallingPanels();
}

void GameWindowView::PeriodEndedOnScreen(World&) {
  if (form_ != nullptr) form_->HideClockRunningLabels();
}

void GameWindowView::ShowOffenceFrame(World&) {
  if (form_ != nullptr) form_->ShowOffenceFrame();
}

void GameWindowView::HideCoverPanel(World&) {
  if (form_ != nullptr) form_->HideCoverPanel();
}

bool GameWindowView::CoverPanelShown(World&) { return form_ != nullptr && form_->HidePicture.Visible; }

// The light's state lives in the net record and the shape is a copy of it, so a change made to the
// shape alone is lost at the next copy. This step does not notify; PaintStatusLight adds that.
void GameForm::CopyStatusLight() {
  MessageShape.Visible = w_.net.MessageShapeVisible != 0;
  MessageShape.BackColor = w_.net.MessageShapeColor;
}

void GameForm::PaintStatusLight() {
  CopyStatusLight();
  Notify();
}

void GameWindowView::PaintStatusLight(World&) {
  if (form_ != nullptr) form_->PaintStatusLight();
}

void GameForm::OpponentGone() {
  Dialogs.OpponentGone();
  // A question may be open at this moment, and it is told as well as the dialogs; the pointer is
  // null when there is none.
  if (openQuestion_ != nullptr) openQuestion_->OpponentGone();
  Notify();
}

void GameWindowView::OpponentGone(World&) {
  if (form_ != nullptr) form_->OpponentGone();
}

// --- The guards of the clicks ---

bool GameForm::TurnGuardRefuses() {
  // A game on one machine has no turns, so nothing is refused and the peer service is never
  // touched.
  if (w_.net.InternetClientConnected != "Y" && w_.net.InternetHosting != "Y") return false;
  // The guard has a visible effect: the turn status is shown on every call in an internet game,
  // even when the click is then allowed. Its place in a chain of guards therefore matters.
  w_.services.Peer->ShowInternetTurnStatus(w_);
  return w_.net.InternetMyTurn == 0;
}

bool GameForm::SpectatorGuardRefuses() const {
  // The button's caption serves as the state: while it reads "Pause" clicks are refused, and any
  // other caption lets them through. Rewording the button would change this guard.
  return SpectatorPicture.Visible && SpectatorPauseCommand.Caption == "Pause";
}

bool GameForm::TempoRuleRefuses() {
  const PlayState& p = w_.play;
  // A lineup changed through injury lifts the rule, so substitutions stay possible at the fast
  // tempo or without a huddle. A refusal is heard as a beep, which is why callers should test this
  // only when a click really asks for a change.
  if ((p.OffenseTempo == 1 || p.NoHuddle == "Y") && w_.play.InjuryLineupChanged == 0) {
    w_.services.Prompt->Beep();
    return true;
  }
  return false;
}

// The tempo rule once more before a change: a measured first down also allows it.
bool GameForm::TempoRefusesUnmeasured() {
  const PlayState& p = w_.play;
  const bool measured = p.FirstDownCall == "GOOD" || p.FirstDownCall == "SHORT";
  if (measured) return false;
  return TempoRuleRefuses();
}

// --- Player cards ---

void GameForm::OpenGamePlayerCard(int side, int player) {
  // An invalid side or player number is dropped silently, so the grid handlers can pass on a
  // lineup slot that holds 0 without testing it first.
  if ((side != 1 && side != 2) || player < 1 || player > kPlayersPerTeam) return;
  World& w = w_;
  // The card receives its side, team and player through these shared fields, not as arguments.
  // They are overwritten here, so a caller that still needs the old values has to save them.
  w.scratch.LoopSide = side;
  w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
  // The card's activation works on PlayerIndex, its display on SelectedPlayer: both name him.
  w.scratch.PlayerIndex = player;
  w.windows.SelectedPlayer = player;
  w.game.GameInProgress = "Y";
  w.services.Windows.Open(w, FormId::PLAYERFORM);
}

void GameForm::PlayerImage_Click() {
  if (!ScrimmagePhase(w_.game.GameSituation)) return;
  if (PlayClockGuardRefuses() || TurnGuardRefuses() || PlayClockGuardRefuses()) return;
  OpenGamePlayerCard(Hover.Side, Hover.Player);
  RefreshGameScreen();
}

void GameForm::LineupGrid_DblClick(int side, long row) {
  if (side != 1 && side != 2) return;
  if (!ScrimmagePhase(w_.game.GameSituation) || SpectatorGuardRefuses()) return;
  if (PlayClockGuardRefuses() || TurnGuardRefuses() || PlayClockGuardRefuses()) return;
  World& w = w_;
  const PlayState& p = w.play;
  w.game.GameInProgress = "Y";
  // A row outside the lineup goes to the nearest slot: row 0 gives slot 1 and row 14 gives slot
  // 11.
  const int slot = static_cast<int>(std::clamp(row, 1L, 11L));
  // Both formations are used as indexes, so without a valid one on each side there is no lineup to
  // read and the click is dropped.
  if (p.OffensiveFormation < 1 || p.OffensiveFormation > 13 || p.DefensiveFormation < 1 || p.DefensiveFormation > 16) {
    return;
  }
  const Side& s = w.sides[side];
  const bool offence = side == p.OffenseSide;
  const int player = offence ? s.OffenseLineups[p.OffensiveFormation][slot] : s.DefenseLineups[p.DefensiveFormation][slot];
  // The roster window's page for the card: receivers and backs, the passer, the line; the
  // defence's linemen, backers and backs.
  int page = 7;
  if (offence) {
    // Slots 1 to 5 open page 1, slot 6 page 0 and slots 7 to 11 page 4.
    page = slot <= 5 ? 1 : slot == 6 ? 0 : 4;
  } else {
    const int g = field::DefenseIndex(w);
    const int linemen = w.program.Formations.FormationLinemen[g];
    const int backers = w.program.Formations.FormationLinebackers[g];
    // The lineup lists linemen first, then backers, then backs. With 4 linemen and 3 backers,
    // slots 1 to 4 give page 5, slots 5 to 7 page 6 and slots 8 to 11 page 7.
    page = slot <= linemen ? 5 : slot <= linemen + backers ? 6 : 7;
  }
  w.program.BBsetup.RosterTab = static_cast<std::uint8_t>(page);
  // OpenGamePlayerCard overwrites both fields, so they are kept here and put back after it. The
  // roster page chosen above is not put back.
  const int keepPlayer = w.scratch.PlayerIndex;
  const int keepSide = w.scratch.LoopSide;
  OpenGamePlayerCard(side, player);
  w.scratch.PlayerIndex = keepPlayer;
  w.scratch.LoopSide = keepSide;
}

void GameForm::OutGrid_DblClick(int side, long row) {
  // The row indexes the player list directly, so entry 0 is never opened, and a row past the end
  // of the list is ignored.
  if ((side != 1 && side != 2) || row <= 0) return;
  const std::vector<int>& players = Info.OutGridPlayers[side];
  if (row >= static_cast<long>(players.size())) return;
  const int player = players[static_cast<std::size_t>(row)];
  if (player <= 0 || player > 76) return;
  // The flag is raised just around the call and cleared afterwards, even when OpenGamePlayerCard
  // turns the player down.
  w_.windows.PlayerCardSinglePlayer = 1;
  OpenGamePlayerCard(side, player);
  w_.windows.PlayerCardSinglePlayer = 0;
}

// --- The roster window from the scoreboard ---

void GameForm::TeamImage_Click(int index) {
  Hover.PlayerPictureBox.Visible = false;
  if (index != 1 && index != 2) return;
  OpenRosterFromScoreboard(index);
}

void GameForm::ScoreboardLabel_Click(int index) {
  if (index != 1 && index != 2) return;
  Hover.PlayerPictureBox.Visible = false;
  OpenRosterFromScoreboard(index);
}

void GameForm::OpenRosterFromScoreboard(int side) {
  // The tempo rule comes last because it beeps: a click already refused by the cover panel or the
  // spectator guard stays silent.
  if (HidePicture.Visible || SpectatorGuardRefuses() || TempoRuleRefuses()) return;
  // GameFormRosterMenu takes its side from LoopSide, so this has to be set before the call.
  w_.scratch.LoopSide = side;
  GameFormRosterMenu();
}

void GameForm::GameFormRosterMenu() {
  World& w = w_;
  CheckValidGameMenuChoice();
  // The check gives its answer through MenuChoiceValid, not as a return value, so the flag is read
  // straight after it.
  if (w.screen.MenuChoiceValid == 0) return;
  const int side = w.scratch.LoopSide;
  if (side != 1 && side != 2) return;
  // Once an installation: the hint that a click on a player's box opens the quick substitution.
  U8& hintShown = QuickSubHintShown(w.program.BBsetup);
  if (hintShown != 1) {
    // The reference leads into the setup record, so this assignment is what SaveSetup writes.
    // Saving comes before the message, and the hint counts as shown as soon as it appears.
    hintShown = 1;
    SaveSetup(w);
    w.services.Prompt->Ask("For quicker subbing click the player name!", "Quick Sub Form Available!", MsgButtons::Ok,
                           MsgIcon::Critical);
  }
  w.game.CallingContext = "GAMELINEUP";
  // The platoon follows possession: "O" for the side with the ball, "D" for the other.
  w.screen.LineupPlatoon = side == w.play.OffenseSide ? "O" : "D";
  if (!w.services.Windows.Has(FormId::ROSTERFORM)) {
    w.services.Prompt->Beep();
    return;
  }
  // The flag is 1 just for the duration of the Open call. The field and the screen are redrawn
  // after it, when the lineups may have changed.
  w.screen.RosterWindowOpen = 1;
  w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
  w.services.Windows.Open(w, FormId::ROSTERFORM);
  w.screen.RosterWindowOpen = 0;
  DisplayFieldPlayers();
  RefreshGameScreen();
  // The panel of a person's call shows the lineups as the roster window left them.
  const LongCode& s = w.game.GameSituation;
  // The panel is rebuilt only if it is already visible, so closing the roster window doesn't bring
  // up a calling panel that was hidden.
  if ((s == "OFFENSE" || s == "EXTRAPOINTOFFENSE") && OffenseFrame.Visible) {
    Offense.ShowOffensivePlayCallingBox();
    SetPlayCallingControls(w);
  } else if ((s == "DEFENSE" || s == "EXTRAPOINTDEFENSE") && DefenseFrame.Visible) {
    ShowDefensePanel();
  }
  // Over the internet a return man changed while a kick waits for its return call: the
  // kicking side calls its kick again.
  if (!InternetGameOn(w) || (s != "KICKRETURN" && s != "PUNTRETURN")) return;
  // This has to be worked out before GameSituation is assigned: s is a reference to that field, so
  // after the next assignment it no longer reads "KICKRETURN".
  const bool kickoff = s == "KICKRETURN";
  w.services.Peer->SendInternetLineup(w);
  // A kick-off return goes back to the kick-off call, a punt return to the offence's call.
  w.game.GameSituation = kickoff ? "KICKOFF" : "OFFENSE";
  // Here just the client sends the reset message, after the lineup; both ends then run the game on
  // from the restored situation. The code is padded to a fixed 20 characters, so "RESET-KICKOFF"
  // gets 7 blanks.
  if (w.net.InternetClientConnected == "Y") {
    w.services.Peer->SendMessage(w, PadRight(kickoff ? "RESET-KICKOFF" : "RESET-OFFENSE", 20), "");
  }
  RunGame([this] { SetPlayBox(w_); });
}

// --- Quick substitution from the field's boxes ---

void GameForm::OlabText_MouseDown(int index, int button) {
  World& w = w_;
  if (index < 1 || index > 11) return;
  if (SpecialCommand[1].Caption == "Continue With Extra Point") return;
  if (TurnGuardRefuses() || SpectatorGuardRefuses() || PlayClockGuardRefuses() || TempoRuleRefuses()) return;
  // The hover boxes are hidden before the button is tested, so a right click clears them and does
  // nothing more.
  Hover.PlayerPictureBox.Visible = false;
  Hover.MouseOverUsageWarningLabel.Visible = false;
  if (button == kRightButton) return;
  const PlayState& p = w.play;
  const int side = p.OffenseSide;
  if (side != 1 && side != 2) return;
  if (w.sides[side].SideCoachType == "C") {
    w.services.Prompt->Ask("You can only change your team!", "Illegal choice", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  const LongCode& s = w.game.GameSituation;
  if (s != "OFFENSE" && s != "EXTRAPOINTOFFENSE" && s != "KICKRETURN") {
    w.services.Prompt->Ask("You can't change the offense!", "Invalid choice!", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  if (TempoRefusesUnmeasured()) return;
  // The clamp keeps an unset formation inside the table: 0 reads the lineup of formation 1.
  w.windows.SelectedPlayer = w.sides[side].OffenseLineups[std::clamp(p.OffensiveFormation, 1, 13)][index];
  w.scratch.LineupSlot = index;
  if (s == "KICKRETURN") {
    int returner = index;
    // With FieldLayout 0 the boxes run the other way: 11, 10 and 9 stand for returners 1, 2 and 3.
    // In the other layout the box number is used as it is.
    if (w.program.BBsetup.FieldLayout == 0) returner = index == 11 ? 1 : index == 10 ? 2 : index == 9 ? 3 : index;
    w.scratch.LineupSlot = returner;
    // A returner comes from the list of kick returners, which replaces the lineup player picked
    // above; for slots 4 to 11 that player stays selected.
    if (returner >= 1 && returner <= 3) w.windows.SelectedPlayer = w.sides[side].KickReturners[returner];
  }
  QuickSubstitution(side);
}

void GameForm::DlabText_MouseDown(int index, int button) {
  World& w = w_;
  if (index < 1 || index > 11) return;
  if (TurnGuardRefuses() || PlayClockGuardRefuses() || TempoRuleRefuses() || SpectatorGuardRefuses()) return;
  Hover.PlayerPictureBox.Visible = false;
  Hover.MouseOverUsageWarningLabel.Visible = false;
  if (button == kRightButton) return;
  const PlayState& p = w.play;
  const LongCode& s = w.game.GameSituation;
  // During a kick return the return men stand in these boxes, and they belong to the side about to
  // get the ball, so OffenseSide is used here.
  const int side = s == "KICKRETURN" ? p.OffenseSide : p.DefenseSide;
  if (side != 1 && side != 2) return;
  if (w.sides[side].SideCoachType == "C") {
    w.services.Prompt->Ask("You can only change your team!", "Illegal choice", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  const bool horizontal = w.program.BBsetup.FieldLayout == 0;
  // The return man's box depends on the layout: 1 when the field is horizontal, 11 when it is
  // vertical.
  if (s == "PUNTRETURN" && index != (horizontal ? 1 : 11)) {
    w.services.Prompt->Ask("You may only change your return man.", "Invalid choice!", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  if (s == "KICKRETURN") {
    if (index < 9) {
      w.services.Prompt->Ask("You may only change your return men.", "Invalid choice", MsgButtons::Ok, MsgIcon::None);
      return;
    }
    // Boxes below 9 have already been refused, so the last case can only be box 9: 11, 10 and 9
    // give returners 1, 2 and 3.
    const int returner = index == 11 ? 1 : index == 10 ? 2 : 3;
    w.scratch.LineupSlot = returner;
    w.windows.SelectedPlayer = w.sides[side].KickReturners[returner];
    // The window runs inside this call, so the situation is tested again afterwards before
    // anything is reset.
    OpenSubstitutionWindow(side);
    // Over the internet the kick-off is reset with the new return men on both machines.
    if (InternetGameOn(w) && w.game.GameSituation == "KICKRETURN") {
      w.services.Peer->SendInternetLineup(w);
      w.game.GameSituation = "KICKOFF";
      if (w.net.InternetClientConnected == "Y") w.services.Peer->SendMessage(w, PadRight("RESET-KICKOFF", 20), "");
      RunGame([this] { SetPlayBox(w_); });
    }
    RefreshGameScreen();
    DisplayFieldPlayers();
    return;
  }
  if (s != "PUNTRETURN" && s != "DEFENSE") {
    w.services.Prompt->Ask("You can't change the defense!", "Invalid choice!", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  if (TempoRefusesUnmeasured()) return;
  w.windows.SelectedPlayer = w.sides[side].DefenseLineups[std::clamp(p.DefensiveFormation, 1, 16)][index];
  w.scratch.LineupSlot = index;
  if (s == "PUNTRETURN") {
    // The return man replaces the lineup player picked above, and slot 1 names him to the
    // substitution window.
    w.windows.SelectedPlayer = w.sides[side].PuntReturner1;
    w.scratch.LineupSlot = 1;
    OpenSubstitutionWindow(side);
    // Over the internet the offence's call starts again with the new return man.
    if (InternetGameOn(w) && w.game.GameSituation == "PUNTRETURN") {
      w.services.Peer->SendInternetLineup(w);
      w.game.GameSituation = "OFFENSE";
      // Unlike the kick-off reset, this message goes out from the host as well as the client, and
      // the cover panel goes up here instead of the game being run on.
      w.services.Peer->SendMessage(w, PadRight("RESET-OFFENSE", 20), "");
      HidePicture.Visible = true;
    }
    return;
  }
  QuickSubstitution(side);
}

// The quick-substitution window over the side whose player was clicked: the slot (or the
// returner) and the player now in it are handed over, and the window runs until "&Ok".
void GameForm::OpenSubstitutionWindow(int side) {
  World& w = w_;
  QuickSub.DraftOrderTeam = side;
  // One LineupSlot feeds both fields, each clamped to its own range: slot 8 gives SubstitutionSlot
  // 8 and ReturnerSlot 3. The caller must have set LineupSlot and SelectedPlayer before this
  // point.
  QuickSub.SubstitutionSlot = std::clamp(w.scratch.LineupSlot, 1, 11);
  QuickSub.ReturnerSlot = std::clamp(w.scratch.LineupSlot, 1, 3);
  for (int s = 1; s <= 2; ++s) QuickSub.GameTeamImage[s] = Scoreboard.TeamImage[s];
  w.screen.QuickSubWindowOpen = 1;
  // Loading happens once for the window's life, activation at every opening, after the side and
  // the slots have been set.
  if (!QuickSub.Loaded) QuickSub.Form_Load();
  QuickSub.Form_Activate();
  // If activation leaves the window hidden, or no runner has been set, the method ends here
  // without running the window or activating the form again.
  if (!QuickSub.Visible || !RunQuickSub) return;
  RunQuickSub(QuickSub);
  ActivateAgain();
}

// After the window returns, strengths and coverage are worked out again from the changed lineup
// before it is sent and drawn. These steps also run when the window did not open or nothing was
// changed.
void GameForm::QuickSubstitution(int side) {
  World& w = w_;
  OpenSubstitutionWindow(side);
  w.scratch.LoopSide = side;
  ComputeLineupStrengths(w);
  AssignCoverage(w);
  SendLineupToOpponent();
  RefreshGameScreen();
  DisplayFieldPlayers();
}

// A side coached over the internet gets the changed lineup.
void GameForm::SendLineupToOpponent() {
  if (w_.net.InternetHostSide > 0 || w_.net.InternetClientSide > 0) w_.services.Peer->SendInternetLineup(w_);
}

// --- The field ---

void GameForm::FieldImage_Click() {
  // The replay of the last play needs its recorded frames, which only the play animation makes.
  if (w_.program.BBsetup.FieldLayout == 0 && w_.screen.ReplayFrameCount >= 1) PreviousCommand_Click(1);
}

// --- The "Use" page ---

void GameForm::DisplayUsagePage() {
  // The page is laid out even while the game display is being skipped; just the filling of the
  // grid is left out.
  LayoutUsagePage(UsePage, InfoTab.Width, InfoTab.Height, FormHeightFactor);
  if (w_.game.SkipGameDisplay != "Y") DisplayUsageGrid(w_, UsePage);
}

// --- The grids over the field ---

void GameForm::DisplayInsetGrids() {
  const LongCode& s = w_.game.GameSituation;
  const bool vertical = w_.program.BBsetup.FieldLayout != 0;
  SizeInsetGrids(Insets, Width, FormHeightFactor);
  if (s == "GAMESTART-1" || s == "GAMESTART-2" || s == "COINTOSS") {
    // Before the kick-off there are no lineups to show, so all four grids are hidden and the rest
    // is passed over.
    for (int g = 1; g <= 4; ++g) Insets.InsetLineupGrid[g].Visible = false;
    return;
  }
  InsetFrame frame;
  frame.Vertical = vertical;
  frame.WindowWidth = Width;
  frame.WindowHeight = Height;
  frame.FieldPicture = FieldPicture;
  frame.ScoreboardLeft = Picture1.Left;
  frame.CallingPanelShown = OffenseFrame.Visible || DefenseFrame.Visible;
  // The ball's position is relative to the field picture, so the picture's top is added to get
  // window coordinates: 1200 and 300 give 1500. Without a ball in the scene BallTop keeps its
  // default.
  if (const SceneItem* ball = Field.Find("ball")) frame.BallTop = FieldPicture.Top + static_cast<double>(ball->Top);
  // While the display is skipped the grids have been resized but keep their content and
  // visibility.
  if (w_.game.SkipGameDisplay == "Y") return;
  if (vertical) DisplayTiredPlayerGrids(w_, Insets, frame);
  const SetupRecord& setup = w_.program.BBsetup;
  // Each field layout has its own setting for the inset lineups.
  const int inset = vertical ? setup.InsetLineupsVertical : setup.InsetLineupsHorizontal;
  const bool kick = s == "KICKOFF" || s == "KICKRETURN" || s == "PUNTRETURN" || s == "FIELDGOAL" ||
                    s == "FIELDGOALDEFENSE" || s == "PUNT" || s == "KICKRETURN-2";
  // In the kicking situations the lineup grids are hidden whatever the setting says. Only grids 1
  // and 2 are switched off here; the tired-player display above is not affected.
  if (inset != 0 && !kick) {
    DisplayInsetLineupGrid(w_, Insets, frame);
  } else {
    Insets.InsetLineupGrid[1].Visible = false;
    Insets.InsetLineupGrid[2].Visible = false;
  }
}

void GameForm::InsetLineupGrid_DblClick(int grid, long row) {
  if (grid != 1 && grid != 2) return;
  if (PlayClockGuardRefuses() || TurnGuardRefuses() || PlayClockGuardRefuses()) return;
  World& w = w_;
  w.game.GameInProgress = "Y";
  const PlayState& p = w.play;
  const int slot = static_cast<int>(std::clamp(row, 1L, 11L));
  // Grid 1 lists the defence and grid 2 the offence, so the side follows possession and not a
  // fixed team.
  const int side = grid == 1 ? p.DefenseSide : p.OffenseSide;
  if (side != 1 && side != 2) return;
  const Side& s = w.sides[side];
  // Unlike LineupGrid_DblClick, which drops the click, an unset formation is clamped here: 0 reads
  // the lineup of formation 1.
  const int player = grid == 1 ? s.DefenseLineups[std::clamp(p.DefensiveFormation, 1, 16)][slot]
                               : s.OffenseLineups[std::clamp(p.OffensiveFormation, 1, 13)][slot];
  OpenGamePlayerCard(side, player);
}

}  // namespace tf
