// The play-by-play panel's history: "<" and ">" page through the narration of every play of
// the game, "Replay" replays the last play's animation, and the waiting panel's three buttons
// choose what that panel shows while an internet opponent views a play.

#include <algorithm>

#include "data/Setup.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/gamescreen/window/ExpandedField.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/narration/Narration.h"
#include "model/World.h"

namespace tf {

void GameForm::PlaceReplayCommand() {
  const Control& timeout = ClockRunningTimeoutCommand;
  Control& replay = PreviousCommand[1];
  replay.Top = timeout.Visible ? timeout.Top - 40 - replay.Height : timeout.Top;
}

void GameForm::LayoutPlayHistoryPanel() {
  const double W = FormWidthFactor;
  const double H = FormHeightFactor;
  ClockRunningLabel.Caption = "Clock Running";
  ClockRunningLabel.Width = 2100 * W;
  ClockRunningLabel.Height = 305 * H;
  ClockRunningLabel.FontSize = 10 * H;
  ClockRunningLabel.Left = PbpPicture.Width / 2 - ClockRunningLabel.Width / 2;
  ClockRunningLabel.Top = PbpPicture.Height - 30 * H - ClockRunningLabel.Height;
  NextCommand.Caption = ">";
  NextCommand.Height = ClockRunningLabel.Height;
  NextCommand.Width = NextCommand.Height;
  NextCommand.FontSize = 8 * H;
  NextCommand.Left = PbpPicture.Width - 1 * W - NextCommand.Width;
  NextCommand.Top = PbpPicture.Height - 20 * H - NextCommand.Height;
  Control& previous = PreviousCommand[0];
  previous.Caption = "<";
  previous.Width = NextCommand.Width;
  previous.Height = NextCommand.Height;
  previous.FontSize = 8 * H;
  previous.Left = NextCommand.Left - 30 * W - previous.Width;
  previous.Top = NextCommand.Top;
  ClockRunningTimeoutCommand.Caption = "Timeout";
  ClockRunningTimeoutCommand.Height = NextCommand.Height;
  ClockRunningTimeoutCommand.Width = 792 * W;
  ClockRunningTimeoutCommand.FontSize = 8 * H;
  ClockRunningTimeoutCommand.Left = 35 * W;
  ClockRunningTimeoutCommand.Top = NextCommand.Top;
  Control& replay = PreviousCommand[1];
  const bool shown = replay.Visible;
  replay = ClockRunningTimeoutCommand;
  replay.Visible = shown;
  replay.Caption = "Replay";
  replay.ToolTip = " Video replay. Clicking on the field will also display the replay. ";
  PlaceReplayCommand();
  // The waiting panel's buttons: "Recent PBP" in the middle near the bottom, "Last Play" left of
  // it, "Box" right of it.
  const char* captions[3] = {"Recent PBP", "Last Play", "Box"};
  for (int i = 0; i <= 2; ++i) {
    Control& b = RecentPBPCommand[i];
    b.Caption = captions[i];
    b.Width = 1230 * W;
    b.Height = 420 * H;
    b.FontSize = 9 * H;
  }
  Control& middle = RecentPBPCommand[0];
  middle.Left = HidePicture.Width / 2 - middle.Width / 2;
  middle.Top = HidePicture.Height - 100 - middle.Height;
  RecentPBPCommand[1].Left = middle.Left - RecentPBPCommand[1].Width - 200;
  RecentPBPCommand[2].Left = middle.Left + middle.Width + 200;
  RecentPBPCommand[1].Top = RecentPBPCommand[2].Top = middle.Top;
  // The cover's caption: 430 high, centred across the panel at 45 from its top.
  HideLabel.Height = 430 * H;
  HideLabel.FontSize = 12 * H;
  HideLabel.Width = HidePicture.Width;
  HideLabel.Left = 0;
  HideLabel.Top = 45 * H;
  // The line markers' size; each stands at the right end of its line when shown.
  for (PbpMarker* m : {&FlagLabel, &AudibleLabel, &FirstDownLabel, &FumbleLabel, &TdLabel}) {
    m->Label.Width = 335 * W;
    m->Label.Height = 257 * H;
    m->Label.FontSize = 10 * H;
  }
}

void GameForm::HidePbpMarkers() {
  for (PbpMarker* m : {&FlagLabel, &AudibleLabel, &FirstDownLabel, &FumbleLabel, &TdLabel}) m->Label.Visible = false;
}

// The mouse over the narration: the field's hover card and the box-score panel go.
void GameForm::PbpPicture_MouseMove() {
  const bool card = Hover.PlayerPictureBox.Visible;
  if (card) {
    Hover.PlayerPictureBox.Visible = false;
    Hover.MouseOverUsageWarningLabel.Visible = false;
  }
  if (MouseOverBoxPicture.Visible) HideMouseOverBoxPicture();
  else if (card) Notify();
}

void GameForm::Form_MouseMove() {
  if (MouseOverBoxPicture.Visible) HideMouseOverBoxPicture();
}

// Shows the play ReviewPlayNumber from the history: the presentation re-shows it (its panels
// and the lines it reveals), and every line kept with the play is put in its label; labels
// 0..lastLabel are then black on white.
void GameForm::ShowHistoryPlay(int lastLabel) {
  NarrationState& n = w_.narration;
  RunGame([this] { ShowPlayByPlay(w_); });
  n.ReviewingPastPlay = "N";
  const long play = std::clamp(n.ReviewPlayNumber, 1L, static_cast<long>(kMaxPlayCount));
  for (int line = 1; line <= std::min(30, kNarrationLines); ++line) {
    PbpLabel[line].Text = n.PlayTextHistory[play][line];
  }
  for (int i = 0; i <= lastLabel; ++i) {
    PbpLabel[i].Back = kWhite;
    PbpLabel[i].Fore = kBlack;
  }
  // The analysis panel shows the reviewed play's grids, filled once its lines were shown.
  RefreshAnalysisPanel();
  SetWindowEnabled(true);
  // Over the internet the light turns green: this machine may act again.
  if (IsInternetGame(w_)) {
    w_.net.MessageShapeColor = kStatusGreen;
    PaintStatusLight();
  }
  Notify();
}

void GameForm::PreviousCommand_Click(int index) {
  // Paging waits for the play being shown to end: the presentation is not run twice at once.
  if (PlayRunning() || w_.narration.PlayShowBusy == 1 || !WindowEnabled) return;
  NarrationState& n = w_.narration;
  if (index == 1) {
    if (w_.program.BBsetup.FieldLayout != 0 || w_.screen.ReplayFrameCount < 1) return;
    GameScreenState& s = w_.screen;
    s.ReplayInProgress = 1;
    // The hourglass shows while the replay runs.
    Hourglass = true;
    ExpandFieldForVideo(w_);
    ReplayLastPlay(w_);  // the play animation's recorded steps
    s.ReplayInProgress = 0;
    Hourglass = false;
    // The replay puts back the situation its expansion kept, and the window's layout.
    if (s.ExpandedFieldActive == 1) {
      w_.game.GameSituation = s.SavedGameSituation;
      RestoreFieldAfterExpand(w_);
    }
    Notify();
    return;
  }
  if (index != 0) return;
  FlagLabel.Label.Visible = FirstDownLabel.Label.Visible = false;
  n.ReviewingPastPlay = "Y";
  n.ReviewPlayNumber = std::max(1L, n.ReviewPlayNumber - 1);
  for (int i = 0; i <= 50; ++i) PbpLabel[i].Text.clear();
  ShowHistoryPlay(50);
}

void GameForm::NextCommand_Click() {
  if (PlayRunning() || w_.narration.PlayShowBusy == 1 || !WindowEnabled) return;
  NarrationState& n = w_.narration;
  n.ReviewingPastPlay = "Y";
  FlagLabel.Label.Visible = FirstDownLabel.Label.Visible = false;
  n.ReviewPlayNumber = std::max(1L, std::min(n.ReviewPlayNumber + 1, static_cast<long>(w_.game.PlayCount)));
  for (int i = 0; i <= 30; ++i) PbpLabel[i].Text.clear();
  ShowHistoryPlay(30);
}

void GameForm::RecentPBPCommand_Click(int index) {
  // The waiting panel's choice: 1 the recent plays' summaries, 0 the last play, 2 the box.
  constexpr int kChoice[3] = {1, 0, 2};
  if (index < 0 || index > 2) return;
  w_.program.BBsetup.RecentPbpLines = static_cast<std::uint8_t>(kChoice[index]);
  SaveSetup(w_);
  w_.services.View->DisplayWaitPanel(w_);
  Notify();
}

}  // namespace tf
