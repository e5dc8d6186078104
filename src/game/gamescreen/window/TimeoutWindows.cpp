// The timeout windows: the offence's choice of the clock time at which its timeout is called,
// and the question put to a person's defence after a play with the clock running.

#include "game/gamescreen/window/TimeoutWindows.h"

#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/window/GameForm.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>
#include <utility>

#include "game/engine/flow/FlowCommon.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/ScopedValue.h"

namespace tf {

namespace {

// The windows' design sizes (twips); on load they take the screen's share the game's dialogs
// take: at most 0.3 of its width, 0.5 x their aspect over the screen's.
constexpr double kOptionsWidth = 4200;
constexpr double kOptionsHeight = 4600;
constexpr double kQuestionWidth = 5200;
constexpr double kQuestionHeight = 3000;
constexpr double kDialogFactor = 0.5;
constexpr double kDialogCap = 0.3;

void PlaceTimeoutControl(Control& c, double left, double top, double width, double height, double points,
                         bool bold = false) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.FontSize = points;
  c.FontBold = bold;
}

// The screen's width in twips is its pixels times the twips a pixel: 1920 pixels at 15 twips make
// 28800, of which the cap of 0.3 allows 8640.
FormScale DialogScale(const World& w, double designWidth, double designHeight) {
  const ScreenSize screen = w.services.Screen->Primary();
  return ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX, w.program.ScreenAspectRatio,
                   designWidth, designHeight, kDialogFactor, kDialogCap);
}

// Both indexes are clamped, so a side or a team number of 0 reads entry 1 instead of falling
// outside its array.
const TeamMiscRecord& SideMisc(const World& w, int side) {
  const int s = std::clamp(side, 1, 2);
  return w.league.TeamMisc[std::clamp(w.sides[s].SideTeamNumber, 1, static_cast<int>(kTransferSlot))];
}

void SideColours(const World& w, int side, Control& c) {
  const TeamMiscRecord& misc = SideMisc(w, side);
  c.ForeColor = misc.HomeForeColor.Get();
  c.BackColor = misc.HomeBackColor.Get();
}

std::string TimeoutCity(const World& w, int side) {
  return Trim(w.sides[std::clamp(side, 1, 2)].SideTeamHeader.City.Get());
}


}  // namespace

// Normally the smaller of RunoffSeconds[3] and one second less than the time left, so the timeout
// is called with at least 0:01 on the clock: with 20 seconds left the result is at most 19. With
// no time left it is -1, and the options list stays empty.
int LongestTimeoutRunoff(const World& w) {
  const long left = w.game.QuarterSecondsLeft;
  long longest = std::min(static_cast<long>(w.game.RunoffSeconds[3]), left - 1);
  const int q = w.play.Quarter;
  const bool evenPeriod = q >= 2 && q % 2 == 0;
  // Before the two-minute warning of a professional league's half, the clock may be run
  // down to the warning itself.
  if (left >= 120 && w.league.LeagueRules.HighSchoolRules == 0 && w.league.LeagueRules.LeagueType.Get() != "C" &&
      evenPeriod) {
    // Replaces the limit above, RunoffSeconds[3] included. With 130 seconds left it gives 10, so
    // the list runs from 2:10 to 2:00; with 200 left it gives 35 and the list ends at 2:45; at
    // exactly 120 it gives 0, and only the present time is offered.
    longest = std::min(left - 120, 35L);
  }
  return static_cast<int>(longest);
}

// --- Timeout Options ------------------------------------------------------------------------

TimeoutOptionsForm::TimeoutOptionsForm(World& w) : w_(w) {}

void TimeoutOptionsForm::Form_Load() {
  PlaceTimeoutControl(TimeoutLabel, 120, 120, 3960, 460, 12, true);
  TimeoutLabel.Alignment = TextAlign::Center;
  PlaceTimeoutControl(CallTimeAtLabel, 120, 700, 3960, 300, 10, true);
  CallTimeAtLabel.Caption = "Call Time At:";
  PlaceTimeoutControl(TimeOutRunOffList, 120, 1040, 3960, 2700, 10);
  PlaceTimeoutControl(CallTimeNowCommand, 120, 3900, 1900, 520, 10, true);
  CallTimeNowCommand.Caption = "Call Time Now";
  PlaceTimeoutControl(CancelCommand, 2180, 3900, 1900, 520, 10);
  CancelCommand.Caption = "Cancel";
  const FormScale scale = DialogScale(w_, kOptionsWidth, kOptionsHeight);
  Width = scale.Width;
  Height = scale.Height;
  // Scaling works on the placed design values, so it comes last, and a control added above must be
  // listed here too.
  ScaleControls(scale, {&TimeoutLabel, &CallTimeAtLabel, &TimeOutRunOffList, &CallTimeNowCommand, &CancelCommand});
}

void TimeoutOptionsForm::Form_Activate() {
  Visible = true;
  TimeOutRunOffList.Items.clear();
  TimeOutRunOffList.ListIndex = -1;
  const long left = w_.game.QuarterSecondsLeft;
  const int longest = LongestTimeoutRunoff(w_);
  // Row i is the clock after i seconds have run off, and the click handler stores the row number
  // as the runoff. With 130 seconds left, row 4 reads 2:06 and means 4 seconds, so the rows must
  // stay one a second, starting at the time left now.
  for (int i = 0; i <= longest; ++i) {
    const long at = left - i;
    TimeOutRunOffList.Items.push_back(fmt::format("{}:{:02}", at / 60, at % 60));
  }
  const int offense = w_.play.OffenseSide;
  TimeoutLabel.Caption = TimeoutCity(w_, offense);
  SideColours(w_, offense, TimeoutLabel);
}

void TimeoutOptionsForm::TimeOutRunOffList_Click(int index) {
  // A click outside the rows, as on an empty list, leaves both the choice and the window as they
  // are.
  if (index < 0 || index >= static_cast<int>(TimeOutRunOffList.Items.size())) return;
  TimeOutRunOffList.ListIndex = index;
  w_.game.TimeoutRunoffChoice = index;
  Visible = false;
}

void TimeoutOptionsForm::CallTimeNowCommand_Click() {
  w_.game.TimeoutRunoffChoice = 0;
  Visible = false;
}

void TimeoutOptionsForm::CancelCommand_Click() {
  // No row number is negative, so -99 cannot be mistaken for a runoff.
  w_.game.TimeoutRunoffChoice = -99;
  Visible = false;
}

// --- Defense Call Timeout? ------------------------------------------------------------------

DefenseTimeoutQuestionForm::DefenseTimeoutQuestionForm(World& w, std::string gameClock, const Control& defenceImage)
    : w_(w), gameClock_(std::move(gameClock)), defenceImage_(defenceImage) {}

void DefenseTimeoutQuestionForm::Form_Load() {
  PlaceTimeoutControl(ClockLabel, 120, 120, 1700, 520, 14, true);
  ClockLabel.Alignment = TextAlign::Center;
  ClockLabel.ForeColor = kWhite;
  ClockLabel.BackColor = kBlack;
  PlaceTimeoutControl(TeamImage, 3920, 120, 1160, 1160, 8);
  TeamImage.Visible = false;
  PlaceTimeoutControl(DefenseTimeLabel, 120, 780, 3700, 1000, 11, true);
  DefenseTimeLabel.Alignment = TextAlign::Center;
  PlaceTimeoutControl(YesCommand, 600, 2100, 1800, 580, 11, true);
  YesCommand.Caption = "Timeout";
  PlaceTimeoutControl(NoCommand, 2800, 2100, 1800, 580, 11, true);
  NoCommand.Caption = "No";
  const FormScale scale = DialogScale(w_, kQuestionWidth, kQuestionHeight);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&ClockLabel, &TeamImage, &DefenseTimeLabel, &YesCommand, &NoCommand});
}

void DefenseTimeoutQuestionForm::Form_Activate() {
  Visible = true;
  ClockLabel.Caption = gameClock_;
  const int defense = std::clamp(w_.play.DefenseSide, 1, 2);
  DefenseTimeLabel.Caption =
      TimeoutCity(w_, defense) + " Call Timeout?\n(" + std::to_string(w_.game.TimeoutsLeft[defense]) + " left)";
  SideColours(w_, defense, DefenseTimeLabel);
  // In an internet game only the machine playing the defence may answer. The buttons' Enabled then
  // serves as that mark: Answer, OpponentGone and the game window's status light all read it.
  const bool mine = !IsInternetGame(w_) || MachineSide(w_) == defense;
  YesCommand.Enabled = mine;
  NoCommand.Enabled = mine;
  // The defence's team picture as the game window shows it: none where the scoreboard has none.
  TeamImage.Picture = defenceImage_.Picture;
  TeamImage.Visible = defenceImage_.Visible;
}

// Records no answer: DefenseTimeoutCall keeps what it held. Visible goes false before Closed runs,
// so a second Hide, even from inside the callback, does nothing.
void DefenseTimeoutQuestionForm::Hide() {
  if (!Visible) return;
  Visible = false;
  if (Closed) Closed();
}

void DefenseTimeoutQuestionForm::OpponentGone() {
  // Enabled buttons mean the question is already this machine's. Disabled ones belong either to
  // the side that was only watching or to a client that has sent its answer and still waits.
  if (!Visible || YesCommand.Enabled) return;
  YesCommand.Enabled = true;
  NoCommand.Enabled = true;
  if (Changed) Changed();
}

void DefenseTimeoutQuestionForm::YesCommand_Click() { Answer("Y"); }
void DefenseTimeoutQuestionForm::NoCommand_Click() { Answer("N"); }

// The answer is stored in the World first, whichever machine gives it. A host also tells the other
// machine to close its question, then hides its own; a game without the internet just hides it.
void DefenseTimeoutQuestionForm::Answer(const char* answer) {
  if (!YesCommand.Enabled) return;
  w_.game.DefenseTimeoutCall = answer;
  if (w_.net.InternetHosting == "Y") w_.services.Peer->SendMessage(w_, "CLOSE-DEFENSE-TIME", "");
  if (w_.net.InternetClientConnected == "Y") {
    w_.services.Peer->SendMessage(w_, "DEFENSE-TIMEOUT", answer);
    // The client's window stays open after sending, until it is hidden from outside; the disabled
    // buttons keep a second answer from being sent.
    YesCommand.Enabled = false;
    NoCommand.Enabled = false;
    return;
  }
  Visible = false;
}

}  // namespace tf

// --- The game window's timeout buttons and windows ------------------------------------------

namespace tf {

namespace {

// The sum of both sides, compared before and after a click to tell whether a timeout was charged.
int TimeoutsLeftInTheGame(const World& w) { return w.game.TimeoutsLeft[1] + w.game.TimeoutsLeft[2]; }

}  // namespace

// A timeout taken (charged here, or sent by the client with its call) takes the hover card and
// the play clock away; the client's buttons then wait for the host's next box.
void GameForm::OffenseTimeoutCommand_Click() {
  if (PlayRunning() || w_.narration.PlayShowBusy == 1) return;
  Offense.ClosePlayListBox();
  const int left = TimeoutsLeftInTheGame(w_);
  // The call is kept from before the click, so a TIME-OFFENSE that already stood there is not
  // taken for one sent by this click.
  const std::string call = w_.play.OffensivePlayCall.Str();
  RunGame([this] { OffenseTimeoutCommandClick(w_); });
  const bool sent = IsInternetClient(w_) && call != "TIME-OFFENSE" && w_.play.OffensivePlayCall == "TIME-OFFENSE";
  // Neither sent nor charged means the click had no effect, and the window stays as it was.
  if (!sent && TimeoutsLeftInTheGame(w_) == left) return;
  Hover.PlayerPictureBox.Visible = false;
  if (sent) {
    PlayClockLabel.Visible = false;
    ClockRunningTimeoutCommand.Visible = false;
    Offense.OffenseTimeoutCommand.Enabled = false;
  }
  Notify();
}

// Works as the offence's button does, but watches DefensiveCall, and a sent call hides only the
// play clock, leaving the buttons alone.
void GameForm::DefenseTimeoutCommand_Click() {
  if (PlayRunning() || w_.narration.PlayShowBusy == 1) return;
  const int left = TimeoutsLeftInTheGame(w_);
  const std::string call = w_.game.DefensiveCall.Str();
  RunGame([this] { DefenseTimeoutCommandClick(w_); });
  const bool sent = IsInternetClient(w_) && call != "TIME-DEFENSE" && w_.game.DefensiveCall == "TIME-DEFENSE";
  if (!sent && TimeoutsLeftInTheGame(w_) == left) return;
  Hover.PlayerPictureBox.Visible = false;
  if (sent) PlayClockLabel.Visible = false;
  Notify();
}

// One button serves both sides: the situation picks the handler, with punt and field goal returns
// counted as defence. In any other situation the click does nothing.
void GameForm::ClockRunningTimeoutCommand_Click() {
  const LongCode& s = w_.game.GameSituation;
  if (s == "OFFENSE") {
    OffenseTimeoutCommand_Click();
  } else if (s == "DEFENSE" || s == "PUNTRETURN" || s == "FIELDGOALRETURN") {
    DefenseTimeoutCommand_Click();
  }
}

void GameForm::ShowTimeoutOptions() {
  TimeoutOptionsForm options(w_);
  options.Form_Load();
  options.Form_Activate();
  // Set before the window runs, so one that ends without a choice, or is never run, counts as
  // cancelled.
  w_.game.TimeoutRunoffChoice = -99;
  if (RunTimeoutOptions) {
    RunTimeoutOptions(options);
    ActivateAgain();
  }
  if (w_.game.TimeoutRunoffChoice != -99) {
    // The timeout holds the play clock: its label goes until the next call.
    PlayClockLabel.Visible = false;
    w_.screen.PlayClockLabelVisible = 0;
  }
  Notify();
}

void GameForm::HideDefenseTimeoutQuestion() {
  if (openQuestion_ != nullptr) openQuestion_->Hide();
}

void GameForm::ShowDefenseTimeoutQuestion() {
  // The question runs modally, and a second request made while it is open is dropped.
  if (questionShown_) return;
  const auto clock = Scoreboard.Labels.find(3);
  DefenseTimeoutQuestionForm question(w_, clock != Scoreboard.Labels.end() ? clock->second.Caption : std::string(),
                                      Scoreboard.TeamImage[std::clamp(w_.play.DefenseSide, 1, 2)]);
  question.Form_Load();
  question.Form_Activate();
  // The answer is No until a button says otherwise, also when no window is run.
  w_.game.DefenseTimeoutCall = "N";
  // Over the internet the light says whose answer the question waits for.
  StatusLightForChoice light(w_);
  light.Show(question.YesCommand.Enabled ? kChoiceGreen : kChoiceRed);
  {
    const ScopedValue shown(questionShown_, true);
    // The pointer is to a local object, so it is set only for this scope;
    // HideDefenseTimeoutQuestion can reach the question while it runs and not after.
    const ScopedValue open(openQuestion_, &question);
    if (RunDefenseTimeoutQuestion) RunDefenseTimeoutQuestion(question);
  }
  light.Restore();
  if (RunDefenseTimeoutQuestion) ActivateAgain();
  Notify();
}

}  // namespace tf
