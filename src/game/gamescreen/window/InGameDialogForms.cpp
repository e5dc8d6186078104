// The game's modal dialogs as a person sees them: each activation fills the controls from the
// game, each button runs the dialog's procedure of game/gamescreen/ (the computer's path runs
// the same ones), and the host shows and hides them for the engine.

#include "game/gamescreen/window/InGameDialogForms.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/window/HoverBox.h"
#include "data/PictureChoice.h"
#include "data/Setup.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

// Sets a control's place in the design's own twips, before any scaling. The coin toss and penalty
// windows pass their controls through ScaleControls afterwards, so a control placed later than
// that would keep its design size.
void PlaceDialogControl(Control& c, double left, double top, double width, double height, double points, bool bold) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.FontSize = points;
  c.FontBold = bold;
}

// Turns the primary screen's pixels into twips, the unit of the forms' places: 1920 pixels at 15
// twips each are 28800.
double ScreenWidthTwips(const World& w) {
  const ScreenSize s = w.services.Screen->Primary();
  return static_cast<double>(s.WidthPixels) * s.TwipsPerPixelX;
}

double ScreenHeightTwips(const World& w) {
  const ScreenSize s = w.services.Screen->Primary();
  return static_cast<double>(s.HeightPixels) * s.TwipsPerPixelY;
}

namespace {

// Only the name is upper-cased, so the tail must be given in capitals. The length is compared
// first because the subtraction would wrap around for a name shorter than the tail.
bool EndsWithUpper(const std::string& name, const char* tail) {
  const std::string upper = UCase(name);
  const std::string t = tail;
  return upper.size() >= t.size() && upper.compare(upper.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

// Gives the logo's full path, or an empty string that callers take as the sign to hide the image.
// The tests run from the name to the file, so the file is measured only once its name has passed.
std::string UsableTeamLogo(const World& w, const std::string& logoFile) {
  const std::string file = Trim(logoFile);
  const bool kind = EndsWithUpper(file, ".JPG") || EndsWithUpper(file, ".BMP") || EndsWithUpper(file, ".GIF") ||
                    EndsWithUpper(file, ".WMF") || EndsWithUpper(file, ".JPEG");
  const std::string path = w.program.TeamLogoFolder + file;
  // The length counts the extension: "A.JPG" has five characters and is refused, "AB.JPG" has six
  // and goes on to the other tests.
  const bool shown = kind && file.size() >= 6 && IsBareName(file) && FileLengthOrZero(path) >= 50 &&
                     w.services.Pictures->CanShow(path);
  return shown ? path : std::string();
}

namespace {

// Both the side and the team number are clamped before they index an array, so side 0 reads side
// 1's team. The result refers to the league's own record, not to a copy.
const TeamMiscRecord& DialogTeamMisc(const World& w, int side) {
  const int s = std::clamp(side, 1, 2);
  return w.league.TeamMisc[std::clamp(w.sides[s].SideTeamNumber, 1, static_cast<int>(kTransferSlot))];
}

void HomeColours(const World& w, int side, Control& c) {
  const TeamMiscRecord& misc = DialogTeamMisc(w, side);
  c.ForeColor = misc.HomeForeColor.Get();
  c.BackColor = misc.HomeBackColor.Get();
}

std::string DialogTeamName(const World& w, int side) { return SideCity(w, std::clamp(side, 1, 2)); }

// Whether this machine makes a choice that belongs to `side` (an internet game's other
// machine makes its own).
bool ChoiceHere(const World& w, int side) {
  // A machine that is neither host nor connected client passes both tests, so outside an internet
  // game the choice is made here for either side.
  if (w.net.InternetHosting == "Y" && w.net.InternetHostSide != side) return false;
  if (w.net.InternetClientConnected == "Y" && w.net.InternetClientSide != side) return false;
  return true;
}


}  // namespace

// --- The coin toss ---------------------------------------------------------------------------

void CoinTossForm::Form_Load() {
  // GameDialogHost::Show looks at this flag to build the form once and only activate it
  // afterwards.
  Loaded = true;
  Label2.Caption.clear();
  PlaceDialogControl(CoinLabel, 135, 90, 6000, 690, 11.25, true);
  CoinLabel.Caption = "Coin Toss";
  CoinLabel.Alignment = TextAlign::Center;
  PlaceDialogControl(RECEIVECommand, 4050, 1035, 2085, 555, 9.75, true);
  RECEIVECommand.Caption = "Receive 1st Half";
  PlaceDialogControl(KICKCommand, 4050, 1665, 2085, 555, 9.75, true);
  KICKCommand.Caption = "Kick 1st Half";
  PlaceDialogControl(DEFERCommand, 4050, 2295, 2085, 555, 9.75, true);
  DEFERCommand.Caption = "Defer To 2nd Half";
  PlaceDialogControl(ContinueCommand, 4050, 2925, 2085, 555, 9.75, true);
  ContinueCommand.Caption = "Continue";
  for (Control* b : {&RECEIVECommand, &KICKCommand, &DEFERCommand, &ContinueCommand}) b->BackColor = Rgb(192, 192, 192);
  PlaceDialogControl(TeamImage, 90, 1170, 2085, 1905);
  PlaceDialogControl(CoinShape, 2745, 1845, 780, 690);
  PlaceDialogControl(Label2, 90, 3465, 6090, 240);
  PlaceDialogControl(WeatherLabel, 45, 3870, 6180, 600, 11.25, true);
  WeatherLabel.ForeColor = Rgb(255, 255, 192);
  // The screen's share: 0.5 x the aspect over the screen's, at most 0.35 of its width and
  // 0.4 of its height.
  FormScale scale = ScaleForm(ScreenWidthTwips(w_), w_.program.ScreenAspectRatio, 6285, 4560, 0.5, 0.35);
  const double most = 0.4 * ScreenHeightTwips(w_);
  // When the height is the tighter limit, the width follows from the design's 6285 by 4560. On a
  // screen 16200 twips high the form gets 6480 by about 8931. Both factors are worked out again,
  // or the controls would be scaled for the size just given up.
  if (scale.Height > most) {
    scale.Height = most;
    scale.Width = most * 6285 / 4560;
    scale.Wf = scale.Width / 6285;
    scale.H = scale.Height / 4560;
  }
  Width = scale.Width;
  Height = scale.Height;
  // Comes after all the placing above, as it works on the places already set.
  ScaleControls(scale, {&CoinLabel, &RECEIVECommand, &KICKCommand, &DEFERCommand, &ContinueCommand, &TeamImage,
                        &CoinShape, &Label2, &WeatherLabel});
}

// Names the side that has the choice, in its colours and with its logo. Activation uses it, and so
// does a deferral, which turns the same window over to the loser of the toss.
void CoinTossForm::ShowSide(int side, const std::string& text) {
  CoinLabel.Caption = text;
  HomeColours(w_, side, CoinLabel);
  // The logo: a picture file of the accepted kinds, at least 50 bytes, with a name of six
  // characters or more that does not start with a blank.
  const std::string path = UsableTeamLogo(w_, DialogTeamMisc(w_, side).LogoFile.Get());
  // An empty path hides the image, so no logo of the side shown before stays on view.
  TeamImage.Visible = !path.empty();
  TeamImage.Picture = path;
}

// Takes the whole window from CoinTossWindowView and may run again while the window is open, as
// GameDialogHost does when the choice changes hands.
void CoinTossForm::Form_Activate() {
  Visible = true;
  // Each activation makes the host's first Defer click a warning again.
  DeferWarned = false;
  const CoinTossView view = CoinTossWindowView(w_);
  WeatherLabel.Caption = view.WeatherLine;
  // The coin's colour is more than a picture: the click procedures read it to learn whether this
  // machine may choose.
  CoinShape.BackColor = view.ChoiceHere ? kChoiceGreen : kChoiceRed;
  RECEIVECommand.Enabled = view.ReceiveEnabled;
  KICKCommand.Enabled = view.KickEnabled;
  DEFERCommand.Enabled = view.DeferEnabled;
  ContinueCommand.Enabled = view.ContinueEnabled;
  ShowSide(view.LogoSide, view.CoinLabel);
  Caption = Trim(DialogTeamName(w_, 1)) + " @ " + Trim(DialogTeamName(w_, 2));
}

// The host tells its person that the choice is on its way to the client.
void CoinTossForm::ShowSending() {
  if (w_.net.InternetHosting == "Y") Label2.Caption = "Sending coin toss information to client, please wait..";
}

// The host sends its choice to the client under the hourglass.
void CoinTossForm::SendingChoice(const std::function<void()>& choice) {
  // The choice comes in as a callable so that the same work can run either inside the hourglass or
  // directly.
  if (w_.net.InternetHosting == "Y") WithHourglass(Hourglass, choice);
  else choice();
}

// The client's choice has gone to the host: its window waits, both choices disabled, until the
// host closes it.
void CoinTossForm::ChoiceSent() {
  if (IsInternetClient(w_)) RECEIVECommand.Enabled = KICKCommand.Enabled = false;
}

void CoinTossForm::RECEIVECommand_Click() {
  if (CoinShape.BackColor != kChoiceGreen) {
    w_.services.Prompt->Beep();
    return;
  }
  // The notice is set before the choice runs, so the host's person has it in front of him during
  // the sending.
  ShowSending();
  SendingChoice([this] { CoinTossReceiveClick(w_); });
  ChoiceSent();
}

// Over the internet the kick only beeps while the Defer button shows, but in the window of the
// machine that chooses once the other has deferred (CoinTossKickRefused).
void CoinTossForm::KICKCommand_Click() {
  if (CoinShape.BackColor != kChoiceGreen || CoinTossKickRefused(w_, DEFERCommand.Visible)) {
    w_.services.Prompt->Beep();
    return;
  }
  // A refused confirmation returns before anything is sent or disabled, so both choices stay open.
  if (!ConfirmCoinTossKick(w_, DEFERCommand.Visible)) return;
  ShowSending();
  SendingChoice([this] { ApplyCoinTossKick(w_); });
  ChoiceSent();
}

void CoinTossForm::DEFERCommand_Click() {
  if (CoinShape.BackColor != kChoiceGreen) {
    w_.services.Prompt->Beep();
    return;
  }
  // The host's first click only asks for patience while the toss reaches the opponent.
  if (w_.net.InternetHosting == "Y" && !DeferWarned) {
    // The next click finds the flag set and goes on to the deferral itself.
    DeferWarned = true;
    const char* text = "Please wait for opponent to receive coin toss information!";
    w_.services.Prompt->Ask(text, text, MsgButtons::Ok, MsgIcon::None);
    return;
  }
  // Disabled before the choice runs, so the deferral is not offered a second time while it is
  // being carried out.
  DEFERCommand.Enabled = false;
  // Over the internet the choice passes to the other machine: this one waits, its coin red (the
  // host's Defer button goes; the client's stays, disabled).
  if (IsInternetGame(w_)) {
    // Hiding the button also changes what KICKCommand_Click passes to CoinTossKickRefused and
    // ConfirmCoinTossKick, since both are told whether it shows.
    if (w_.net.InternetHosting == "Y") DEFERCommand.Visible = false;
    RECEIVECommand.Enabled = KICKCommand.Enabled = false;
    // With a red coin the Receive and Kick clicks only beep, until an activation finds the choice
    // here and turns it green.
    CoinShape.BackColor = kChoiceRed;
  }
  ShowSending();
  // The host sends the deferral under the hourglass, as it sends its other choices.
  SendingChoice([this] { CoinTossDeferClick(w_); });
  // A person who lost the toss now makes the first-half choice in the same window; the
  // client's window, whose choice has gone to the host, stays as it is, waiting.
  if (Visible && !IsInternetClient(w_)) {
    // Read after the deferral has run, so the label goes by the game as that left it.
    const int loser = w_.game.TossLoserSide;
    ShowSide(loser, Trim(DialogTeamName(w_, loser)) + " make the 1st half choice.");
  }
}

void CoinTossForm::ContinueCommand_Click() { w_.services.View->HideWindow(w_, EngineWindow::CoinToss); }

// --- The second-half choice -----------------------------------------------------------------

void SecondHalfForm::Form_Load() {
  // The places below are used as they stand; this form has no scaling step of its own.
  Loaded = true;
  PlaceDialogControl(Label1, 120, 240, 5175, 375, 11.25, true);
  Label1.Alignment = TextAlign::Center;
  PlaceDialogControl(LOGOImage, 180, 855, 1575, 1575);
  PlaceDialogControl(SecondCoinShape, 2250, 1350, 690, 600);
  PlaceDialogControl(RECEIVECommand, 3285, 855, 1950, 555, 9.75, true);
  // The ampersand marks the access key, here R, and K on the other button.
  RECEIVECommand.Caption = "&Receive";
  PlaceDialogControl(KICKCommand, 3285, 1800, 1950, 555, 9.75, true);
  KICKCommand.Caption = "&Kickoff";
}

void SecondHalfForm::Form_Activate() {
  Visible = true;
  const int chooser = w_.game.SecondHalfChooser;
  // The colour set here decides in Choose whether a click counts.
  SecondCoinShape.BackColor = ChoiceHere(w_, chooser) ? kChoiceGreen : kChoiceRed;
  ShowSecondHalfWindow(w_);
  Label1.Caption = RTrim(DialogTeamName(w_, chooser)) + " make second half choice.";
  HomeColours(w_, chooser, Label1);
  // The chooser's logo as the game window's scoreboard shows it.
  LOGOImage.Picture = UsableTeamLogo(w_, DialogTeamMisc(w_, chooser).LogoFile.Get());
  // Without a usable logo the path is empty and the image is hidden.
  LOGOImage.Visible = !LOGOImage.Picture.empty();
}

// A choice of the chooser's machine; the other machine's buttons only beep, and the client
// waits for the host once it has sent its choice.
void SecondHalfForm::Choose(void (*choice)(World&)) {
  // Both buttons pass through this one gate. The coin turns green at activation when the chooser
  // belongs to this machine, or later when the opponent has gone.
  if (SecondCoinShape.BackColor != kChoiceGreen) {
    w_.services.Prompt->Beep();
    return;
  }
  choice(w_);
  if (IsInternetClient(w_)) RECEIVECommand.Enabled = KICKCommand.Enabled = false;
}

void SecondHalfForm::RECEIVECommand_Click() { Choose(SecondHalfReceiveClick); }

void SecondHalfForm::KICKCommand_Click() { Choose(SecondHalfKickClick); }

// --- The penalty decision -------------------------------------------------------------------

void RefereeForm::Form_Load() {
  Loaded = true;
  PlaceDialogControl(Label1, 2025, 180, 5730, 735, 36, true);
  Label1.Caption = "PENALTY";
  Label1.ForeColor = Rgb(255, 255, 0);
  Label1.BackColor = kBlack;
  PlaceDialogControl(Shape2, 1935, 135, 5910, 870);
  PlaceDialogControl(Label2, 1935, 1080, 5910, 285, 11.25, true);
  Label2.Alignment = TextAlign::Center;
  PlaceDialogControl(Shape3, 1935, 1440, 5910, 915);
  for (Control* c : {&Label3, &Label4}) {
    c->FontSize = 12;
    c->FontBold = true;
    c->ForeColor = kWhite;
    c->BackColor = Rgb(85, 107, 47);
    c->Alignment = TextAlign::Center;
  }
  PlaceDialogControl(Label3, 1980, 1530, 5820, 330, 12, true);
  PlaceDialogControl(Label4, 1980, 1890, 5820, 330, 12, true);
  PlaceDialogControl(SpecialLabel, 1935, 2475, 5910, 345, 11.25, true);
  SpecialLabel.ForeColor = kWhite;
  SpecialLabel.BackColor = Rgb(255, 0, 0);
  SpecialLabel.Alignment = TextAlign::Center;
  PlaceDialogControl(Shape1, 1800, 2970, 690, 510);
  PlaceDialogControl(ACCEPT, 2925, 2970, 1905, 555, 12, true);
  ACCEPT.Caption = "&Accept";
  ACCEPT.ToolTip = "Accept penalty";
  ACCEPT.BackColor = Rgb(0, 128, 0);
  ACCEPT.ForeColor = kWhite;
  PlaceDialogControl(DECLINE, 4950, 2970, 1905, 555, 12, true);
  DECLINE.Caption = "&Decline";
  DECLINE.ToolTip = "Decline penalty";
  DECLINE.BackColor = Rgb(255, 255, 0);
  PlaceDialogControl(PenaltyAssessedOnKickoffLabel, 1980, 3555, 5910, 285);
  PenaltyAssessedOnKickoffLabel.Caption = "This Penalty Will Be Assessed On The Kickoff.";
  PenaltyAssessedOnKickoffLabel.BackColor = Rgb(255, 0, 0);
  PlaceDialogControl(INTlabel, 1935, 3555, 5910, 285);
  INTlabel.Caption = "Press any key to continue..";
  INTlabel.BackColor = Rgb(255, 0, 0);
  PlaceDialogControl(PenaltyOptionFrame, 2565, 3915, 4740, 780);
  PenaltyOptionFrame.Caption = "Accept Penalty And:";
  // The option buttons are placed on the form and not inside the frame, so the frame's corner is
  // added to each offset: 2565 + 180 puts the first at 2745.
  PlaceDialogControl(AcceptOption[1], 2565 + 180, 3915 + 315, 2000, 300);
  AcceptOption[1].Caption = "Re-Kick";
  PlaceDialogControl(AcceptOption[2], 2565 + 2295, 3915 + 315, 2300, 300);
  AcceptOption[2].Caption = "Assess On Next Play";
  PlaceDialogControl(EndZoneHoldingLabel, 3600, 3915, 2310, 735, 24);
  EndZoneHoldingLabel.Caption = "Safety!";
  EndZoneHoldingLabel.ForeColor = kWhite;
  EndZoneHoldingLabel.BackColor = Rgb(255, 0, 0);
  PlaceDialogControl(RefereeImage, 120, 135, 1700, 2300);
  // Not among the controls scaled below; activation works out its height from its width and its
  // top from the form's height.
  PlaceDialogControl(PenaltyImage, 40, 0, 1500, 1500);
  // The screen's share: 0.51 x the aspect over the screen's, at most 0.95 of its width.
  const FormScale scale = ScaleForm(ScreenWidthTwips(w_), w_.program.ScreenAspectRatio, 8010, 4860, 0.51);
  Width = scale.Width;
  // FullHeight keeps the size that has room for the options; activation takes part of it away when
  // they are not shown.
  Height = FullHeight = scale.Height;
  ScaleControls(scale, {&Label1, &Shape2, &Label2, &Shape3, &Label3, &Label4, &SpecialLabel, &Shape1, &ACCEPT, &DECLINE,
                        &PenaltyAssessedOnKickoffLabel, &INTlabel, &PenaltyOptionFrame, &AcceptOption[1],
                        &AcceptOption[2], &EndZoneHoldingLabel, &RefereeImage});
  AcceptLeft = ACCEPT.Left;
  // Only a first place: activation checks the remembered one against the game window and sets it
  // again.
  Top = w_.program.BBsetup.RefereeFormTop;
  Left = w_.program.BBsetup.RefereeFormLeft;
  Label2.Caption.clear();
  Label3.Caption.clear();
  Label4.Caption.clear();
  SpecialLabel.Caption.clear();
}

namespace {

// Finds the signal by the whole text of the call, whatever its case. "Holding-Offense" gives
// "ImageHolding", while "Holding" alone matches no row and gives an empty string.
std::string SignalPictureFor(const std::string& callText) {
  struct Signal {
    const char* Call;
    const char* Picture;
  };
  // The calls must be written in capitals, because only the text looked for is upper-cased. Each
  // row stands for itself, so a new wording needs a row of its own.
  static const Signal kSignals[] = {
      {"ILLEGAL MOTION-OFFENSE", "ImageIllegalMotion"},
      {"FALSE START-OFFENSE", "ImageFalsStart"},
      {"PASS INTERFERENCE-OFFENSE", "ImageInterference"},
      {"PASS INTERFERENCE-DEFENSE", "ImageInterference"},
      {"HOLDING-OFFENSE", "ImageHolding"},
      {"OFFENSE-ILLEGAL BLOCK", "ImageHolding"},
      {"ILLEGAL BLOCK-OFFENSE", "ImageHolding"},
      {"HOLDING-DEFENSE", "ImageHolding"},
      {"HOLDING-RECEIVING TEAM", "ImageHolding"},
      {"HOLDING-KICKING TEAM", "ImageHolding"},
      {"ILLEGAL BLOCK-RECEIVING TEAM", "ImageHolding"},
      {"ILLEGAL CONTACT-DEFENSE", "ImageHolding"},
      {"ILLEGAL FORMATION-OFFENSE", "ImageIllegalShift"},
      {"ILLEGAL SHIFT-OFFENSE", "ImageIllegalShift"},
      {"12 MEN ON THE FIELD-OFFENSE", "ImageIllegalShift"},
      {"13 MEN ON THE FIELD-DEFENSE", "ImageIllegalShift"},
      {"14 MEN ON THE FIELD-DEFENSE", "ImageIllegalShift"},
      {"14 MEN ON THE FIELD-OFFENSE", "ImageIllegalShift"},
      {"13 MEN ON THE FIELD-OFFENSE", "ImageIllegalShift"},
      {"TRIPPING-OFFENSE", "ImageTripping"},
      {"TRIPPING-DEFENSE", "ImageTripping"},
      {"OFFSIDE-OFFENSE", "ImageOffside"},
      {"OFFSIDE-DEFENSE", "ImageOffside"},
      {"ENCROACHMENT-DEFENSE", "ImageOffside"},
      {"OFFSIDE", "ImageOffside"},
      {"NEUTRAL ZONE INFRACTION-DEFENSE", "ImageOffside"},
      {"UNABATED TO THE QUARTERBACK-DEFENSE", "ImageOffside"},
      {"INELIGIBLE MAN DOWNFIELD-OFFENSE", "ImageIneligibleReceiver"},
      {"TWISTING THE FACEMASK-DEFENSE", "ImageFacemask"},
      {"GRASPING THE FACEMASK-DEFENSE", "ImageFacemask"},
      {"GRABBING THE FACEMASK-DEFENSE", "ImageFacemask"},
      {"DELAY OF GAME-OFFENSE", "ImageDelay"},
      {"DELAY", "ImageDelay"},
      {"PASSER OVER THE LINE-OFFENSE", "ImagePasserOverLine"},
      {"PASSER OVER THE LINE OF SCRIMMAGE-OFFENSE", "ImagePasserOverLine"},
      {"INTENTIONAL GROUNDING", "ImageIntentionalGrounding"},
      {"INTENTIONAL GROUNDING-OFFENSE", "ImageIntentionalGrounding"},
      {"UNSPORTSMANLIKE-DEFENSE", "ImageUnsportsmanlike"},
      {"UNSPORTSMANLIKE-OFFENSE", "ImageUnsportsmanlike"},
      {"PERSONAL FOUL-DEFENSE", "ImageUnsportsmanlike"},
      {"PERSONAL FOUL-OFFENSE", "ImageUnsportsmanlike"},
      {"UNNECESSARY ROUGHNESS-DEFENSE", "ImageUnsportsmanlike"},
      {"UNNECESSARY ROUGHNESS-OFFENSE", "ImageUnsportsmanlike"},
      {"HORSE COLLAR TACKLE-DEFENSE", "ImageUnsportsmanlike"},
      {"TAUNTING-OFFENSE", "ImageUnsportsmanlike"},
      {"TAUNTING-DEFENSE", "ImageUnsportsmanlike"},
      {"EXCESSIVE CELEBRATION-OFFENSE", "ImageUnsportsmanlike"},
      {"EXCESSIVE CELEBRATION-DEFENSE", "ImageUnsportsmanlike"},
      {"ILLEGAL CRACK BACK-OFFENSE", "ImageUnsportsmanlike"},
      {"ILLEGAL CHOP BLOCK-OFFENSE", "ImageUnsportsmanlike"},
      {"ROUGHING THE PASSER-DEFENSE", "ImageRoughingPasser"},
      {"ROUGHING KICKER-DEFENSE", "ImageRoughingPasser"},
      {"LATE HIT-DEFENSE", "ImageRoughingPasser"},
      {"PILING ON-DEFENSE", "ImageRoughingPasser"},
      {"RUNNING INTO KICKER-DEFENSE", "ImageRoughingPasser"},
      {"OFFSETTING PENALTIES", "ImageDecline"},
  };
  const std::string upper = UCase(callText);
  for (const Signal& s : kSignals) {
    if (upper == s.Call) return s.Picture;
  }
  return {};
}

// The penalized player's photo file, or "" when he has none to show: a bare name of a ".BMP",
// ".GIF", ".JPG" or "JPEG" picture, not one marked unused ("_" before its extension), of a
// file in the player-photo folder holding more than 30 bytes.
std::string PenalizedPlayerPhoto(const World& w, int side, int player) {
  const std::string name = Trim(w.sides[side].PlayerExtras[player].PhotoFile.Get());
  const std::size_t n = name.size();
  // The two tests cover extensions of four and three letters. In "AB_.JPEG" the mark is the sixth
  // character from the end, in "AB_.JPG" the fifth; the lengths are tested first so that short
  // names are not read before their start.
  const bool unused = (n >= 6 && name[n - 6] == '_' && name[n - 5] == '.') || (n >= 5 && name[n - 5] == '_' && name[n - 4] == '.');
  // Four characters take in the dot of ".JPG" but not that of ".JPEG", hence the kind without a
  // dot in the test below.
  const std::string kind = UCase(Right(name, 4));
  if (unused || !(kind == ".BMP" || kind == ".GIF" || kind == ".JPG" || kind == "JPEG") || !IsBareName(name)) return {};
  // The file is measured only for a name that passed all the tests above.
  const std::string path = w.program.PlayerPhotoFolder + name;
  return FileLengthOrZero(path) > 30 ? path : std::string();
}

// These two texts also steer the window: activation compares the caption it has chosen with them
// to decide which of the two buttons stays.
constexpr const char* kAutoDeclined = "This penalty will be automatically declined.";
constexpr const char* kAutoAccepted = "This penalty will be automatically accepted.";

}  // namespace

// Works in two halves around the announcement. First it fills the texts, buttons and place while
// the signal, the call and the photo are hidden; once AnnouncePenalty returns it reveals them and
// sizes the form. Moving a reveal ahead of the announcement would give the call away early.
void RefereeForm::Form_Activate() {
  Visible = true;
  const PenaltyState& f = w_.penalty;
  const PlayState& p = w_.play;
  // On the internet client the host's window says whether the options show.
  const bool hostShowsOptions = w_.screen.RefereeOptionFrameVisible == 1;
  PenaltyImage.Visible = false;
  PenaltyImage.Picture.clear();
  PenaltyImage.Caption.clear();
  PenaltyImage.Height = PenaltyImage.Width * w_.league.PhotoHeightFactor;
  EndZoneHoldingLabel.Visible = false;
  for (Control* c : {&RefereeImage, &Label3, &Label4, &SpecialLabel}) c->Visible = false;
  const bool here = RefereeDecisionIsHere(w_);
  // OnlyWatching and Form_KeyPress read this colour later to tell a client that decides from one
  // that looks on.
  Shape1.BackColor = here ? kChoiceGreen : kChoiceRed;
  // The texts and the buttons, from the penalty the routines describe.
  SignalPicture = SignalPictureFor(f.PenaltyCallText);
  // The penalty's name outranks the call's text, so offsetting fouls get this signal whatever was
  // called.
  if (UCase(f.PenaltyName) == "OFFSETTING PENALTIES") SignalPicture = "ImageDecline";
  // The signal's picture is not part of the program: its name stands in for it.
  RefereeImage.Caption = SignalPicture.size() > 5 ? SignalPicture.substr(5) : std::string();
  Label2.Caption = "Down: " + TrimStr(p.Down) + "  To Go: " + TrimStr(p.YardsToGo) + "  Ball On: " +
                   TrimStr(p.BallOnYardLine) + "  Play Gain: " + TrimStr(p.YardsGained);
  Label3.Caption = f.PenaltyName;
  // The sign of the yards is dropped, and the additions follow in a fixed order. A 15-yard foul
  // with an automatic first down and no spot ends in "15 yards /automatic first down".
  std::string yards = Str(std::abs(f.PenaltyYards)) + " yards ";
  if (f.PenaltySpot > 0) yards += " (Spot foul at " + TrimStr(f.PenaltySpot) + ")";
  if (f.PenaltyLossOfDown == "Y") yards += " plus loss of down";
  if (f.PenaltyAddedToPlay == "Y") yards += "/added to play";
  if (f.PenaltyAutoFirstDown == "Y") yards += "/automatic first down";
  Label4.Caption = yards;
  // The later tests overwrite the earlier ones: offsetting penalties win over a forced acceptance,
  // and that over an advised decline. The single blank stands for no text and keeps the label
  // hidden at the end.
  std::string special = " ";
  if (f.PenaltyDeclineAdvised == "Y") special = kAutoDeclined;
  if (f.PenaltyMustAccept == "Y") special = kAutoAccepted;
  if (UCase(f.PenaltyName) == "OFFSETTING PENALTIES") special = "The down will be repeated.";
  SpecialLabel.Caption = special;
  // The left edge that centres a lone button under the label. In design twips: 1935 + 2955 - 952.5
  // = 3937.5.
  const double centred = SpecialLabel.Left + SpecialLabel.Width / 2 - ACCEPT.Width / 2;
  // A forced acceptance leaves one button, which reads "Ok". The caption holds one text at a time,
  // so this case and the automatic decline below cannot both hide their button. The other branches
  // put caption, place and visibility back after an earlier penalty.
  if (special == kAutoAccepted) {
    ACCEPT.Caption = "Ok";
    ACCEPT.Left = centred;
    DECLINE.Visible = false;
  } else {
    ACCEPT.Caption = "Accept";
    ACCEPT.Left = Shape3.Left + Shape1.Width;
    DECLINE.Visible = true;
  }
  if (special == kAutoDeclined) {
    DECLINE.Caption = "Ok";
    DECLINE.Left = centred;
    ACCEPT.Visible = false;
  } else {
    DECLINE.Caption = "Decline";
    // Mirrors the Accept button: each stands in from its edge of Shape3 by the width of Shape1. In
    // design twips the left edge is 1935 + 5910 - 1905 - 690 = 5250.
    DECLINE.Left = Shape3.Left + Shape3.Width - DECLINE.Width - Shape1.Width;
    ACCEPT.Visible = true;
  }
  INTlabel.Visible = false;
  PenaltyAssessedOnKickoffLabel.Visible = f.PenaltyToKickoff == 1;
  // Outside an internet game the coin is hidden but keeps its colour.
  Shape1.Visible = IsInternetGame(w_);
  // The remembered place, reset when it lies off the game window.
  SetupRecord& setup = w_.program.BBsetup;
  const double bound = 0.8 * GameWindowWidth;
  if (setup.RefereeFormLeft < 0 || setup.RefereeFormLeft > bound) setup.RefereeFormLeft = setup.RefereeFormTop = 0;
  if (setup.RefereeFormTop < 0 || setup.RefereeFormTop > bound) setup.RefereeFormLeft = setup.RefereeFormTop = 0;
  Left = setup.RefereeFormLeft;
  Top = setup.RefereeFormTop;
  // The reveal: the enforcement options, the host's message to the client (the client's window
  // opens while the host's announcement plays), and the referee's announcement.
  PreparePenaltyReveal(w_);
  if (w_.net.InternetHosting == "Y") w_.services.Peer->SendMessage(w_, "REFEREE", "");
  AnnouncePenalty(w_);
  // The watching client shows the options as its host does, whatever the calls above have set
  // here.
  if (IsInternetClient(w_) && !here) w_.screen.RefereeOptionFrameVisible = hostShowsOptions ? 1 : 0;
  const bool options = w_.screen.RefereeOptionFrameVisible == 1;
  PenaltyOptionFrame.Visible = options;
  if (p.PlayCategory == 4) {
    AcceptOption[1].Caption = "Assess Now";
    AcceptOption[2].Caption = "Assess On Kickoff";
  } else {
    AcceptOption[1].Caption = "Punt Again";
    AcceptOption[2].Caption = "Assess On Next Play";
  }
  // Without the options both marks are cleared, and ACCEPT_Click then falls back to option 1.
  AcceptOptionValue[1] = options && w_.screen.RefereeAcceptOption == 1;
  AcceptOptionValue[2] = options && w_.screen.RefereeAcceptOption == 2;
  // Half the frame's height is given up when the options are hidden: in design twips 4860 becomes
  // 4470.
  Height = options ? FullHeight : FullHeight - PenaltyOptionFrame.Height / 2;
  // Set after the height, because the picture keeps its bottom edge 120 twips above the form's.
  PenaltyImage.Top = Height - PenaltyImage.Height - 120;
  RefereeImage.Visible = true;
  Label3.Visible = Label4.Visible = true;
  // The blank caption trims to nothing and stays hidden; the real texts are all longer than ten
  // characters.
  SpecialLabel.Visible = Trim(SpecialLabel.Caption).size() > 10;
  EndZoneHoldingLabel.Visible = f.PenaltySafety == 1;
  // A player or side of 0 means that nobody in particular is penalized. After a safety the
  // "Safety!" label is shown and the photo is not.
  if (f.PenalizedPlayer > 0 && f.PenalizedSide > 0 && f.PenaltySafety == 0) ShowPenalizedPlayer();
  // The hint goes with Form_KeyPress, where any key puts the window away on a client that only
  // watches.
  if (IsInternetClient(w_) && !here) INTlabel.Visible = true;
}

// The penalized player's photo, else the image store's picture of his position group (its name
// stands in for it).
void RefereeForm::ShowPenalizedPlayer() {
  const PenaltyState& f = w_.penalty;
  const int side = f.PenalizedSide;
  const int player = f.PenalizedPlayer;
  // Tests only the upper limits, as the call in Form_Activate has already turned away zero and
  // less.
  if (side > 2 || player > kPlayersPerTeam) return;
  PenaltyImage.Picture = PenalizedPlayerPhoto(w_, side, player);
  if (PenaltyImage.Picture.empty()) {
    // GetPlayerImageGroup takes its player from the scratch values and leaves its answer in the
    // display state. Both are kept and put back, so showing a penalty does not disturb a loop that
    // is using them.
    const Scratch kept = w_.scratch;
    const std::string keptGroup = w_.display.PlayerImageGroup;
    w_.scratch.PlayerIndex = player;
    w_.scratch.LoopSide = side;
    GetPlayerImageGroup(w_);
    PenaltyImage.Caption = GenericPictureFor(w_.display.PlayerImageGroup);
    w_.display.PlayerImageGroup = keptGroup;
    w_.scratch = kept;
  }
  // Shown with either a photo or a caption, since one of the two has been filled in by now.
  PenaltyImage.Visible = true;
}

void RefereeForm::AcceptOption_Click(int index) {
  if (index < 1 || index > 2) return;
  AcceptOptionValue[1] = index == 1;
  AcceptOptionValue[2] = index == 2;
  // Goes to the game state at once, not only when Accept is pressed.
  w_.screen.RefereeAcceptOption = index;
}

// Follows the coin's colour, so the watching ends as soon as OpponentGone turns the coin green.
bool RefereeForm::OnlyWatching() const { return IsInternetClient(w_) && Shape1.BackColor == kChoiceRed; }

// Tells its caller whether the click is used up. Accept and Decline stop on true, so a client that
// only watches closes its window without deciding the penalty.
bool RefereeForm::PutAwayWhileOpponentDecides() {
  if (!OnlyWatching()) return false;
  EndZoneHoldingLabel.Visible = false;
  w_.services.View->HideWindow(w_, EngineWindow::Referee);
  return true;
}

void RefereeForm::ACCEPT_Click() {
  if (PutAwayWhileOpponentDecides()) return;
  // With neither option marked this gives 1.
  w_.screen.RefereeAcceptOption = AcceptOptionValue[2] ? 2 : 1;
  // The place is noted before the decision runs, rounded to whole twips. It goes to the setup in
  // memory; this procedure does not itself write the setup file.
  w_.program.BBsetup.RefereeFormLeft = CLng(Left);
  w_.program.BBsetup.RefereeFormTop = CLng(Top);
  RefereeAccept(w_);
}

void RefereeForm::DECLINE_Click() {
  if (PutAwayWhileOpponentDecides()) return;
  w_.program.BBsetup.RefereeFormLeft = CLng(Left);
  w_.program.BBsetup.RefereeFormTop = CLng(Top);
  RefereeDecline(w_);
}

void RefereeForm::Form_KeyPress(char key) {
  // The cast matters because toupper is undefined for a negative char, which a key beyond ASCII
  // can be.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  if (upper == 'A') {
    ACCEPT_Click();
  } else if (upper == 'D') {
    DECLINE_Click();
  } else if (IsInternetClient(w_) && Shape1.BackColor == kChoiceRed) {
    // On a watching client this only puts the window away; on a machine that decides, keys other
    // than A and D do nothing.
    DECLINE_Click();
  }
}

// Closing the window never decides the penalty. A watching client has its place saved and its
// window put away; on the deciding machine nothing happens here.
bool RefereeForm::Form_QueryUnload() {
  if (OnlyWatching()) {
    w_.program.BBsetup.RefereeFormLeft = CLng(Left);
    w_.program.BBsetup.RefereeFormTop = CLng(Top);
    SaveSetup(w_);
    PutAwayWhileOpponentDecides();
  }
  return false;
}

// --- The replay challenge -------------------------------------------------------------------

void ReplayChallengeForm::Form_Load() {
  Loaded = true;
  PlaceDialogControl(ChallengeLabel, 270, 135, 6225, 1095, 12, true);
  ChallengeLabel.Caption = "NONE";
  ChallengeLabel.Alignment = TextAlign::Center;
  PlaceDialogControl(TeamImage, 90, 1305, 1095, 1095);
  PlaceDialogControl(ChallengeCommand, 1485, 1440, 1500, 510, 8, true);
  ChallengeCommand.Caption = "Challenge!";
  PlaceDialogControl(ChallengePctLabel, 3105, 1575, 735, 330, 8, true);
  ChallengePctLabel.Caption = "33%";
  ChallengePctLabel.ToolTip = "Overrule Percentage";
  PlaceDialogControl(ChallengeShape, 3150, 1935, 510, 465);
  PlaceDialogControl(CancelCommand, 3825, 1440, 1500, 510, 8, true);
  CancelCommand.Caption = "Cancel";
}

// Asks about the challenge, or settles it right here when the computer coaches the side or the
// booth reviews the play. A client leaves early with its host's question on show, because the host
// does the drawing and sends the messages.
void ReplayChallengeForm::Form_Activate() {
  Visible = true;
  GameState& g = w_.game;
  w_.play.OffenseTempo = 0;
  g.SavedRunoffOption = 0;
  const int side = g.ChallengeSide;
  // Clamped because the side indexes the array directly.
  const long left = g.ChallengesLeft[std::clamp(side, 1, 2)];
  Caption = Trim(DialogTeamName(w_, side)) + " has " + TrimStr(left) +
            (left == 1 ? " challenge remaining." : " challenges remaining.");
  // The challenging team's logo as the game window's scoreboard shows it.
  TeamImage.Picture = UsableTeamLogo(w_, DialogTeamMisc(w_, std::clamp(side, 1, 2)).LogoFile.Get());
  TeamImage.Visible = !TeamImage.Picture.empty();
  ChallengeCommand.Enabled = CancelCommand.Enabled = true;
  ChallengeLabel.FontBold = false;
  ChallengeLabel.ForeColor = kBlack;
  const bool booth = g.BoothReview == "Y";
  // True only while a person at the other machine has the decision. OpponentGone reads it to hand
  // the buttons over to this machine, which must not happen for the computer or the booth.
  OpponentChallenges = IsInternetGame(w_) && !ChoiceHere(w_, side) && !IsComputerCoached(w_, side) && !booth;
  if ((IsInternetGame(w_) && !ChoiceHere(w_, side)) || IsComputerCoached(w_, side) || booth) {
    ChallengeCommand.Enabled = CancelCommand.Enabled = false;
  }
  // Taken from the button, so the light and the buttons cannot disagree at this point.
  ChallengeShape.BackColor = ChallengeCommand.Enabled ? kChoiceGreen : kChoiceRed;
  ChallengePctLabel.Caption = TrimStr(g.ChallengeWinChance) + "%";
  const char* review = "The replay booth is reviewing the last play, please wait..";
  if (booth && g.ZoomTarget == "N") {
    // Set before the announcement, so the text is already in place when that begins.
    ChallengeLabel.Caption = review;
    AnnounceBoothReview(w_);
  }
  if (IsInternetClient(w_)) {
    // The host's question, as its window shows it.
    ChallengeLabel.Caption = w_.screen.ChallengeLabelText;
    if (ChoiceHere(w_, side)) Hourglass = false;
    return;
  }
  const std::string question = ChallengeQuestion(w_);
  // An empty question leaves the label as it was.
  if (!question.empty()) ChallengeLabel.Caption = question;
  if (booth) {
    // Set once more because the question above may have replaced it.
    ChallengeLabel.Caption = review;
    ChallengeCommand.Enabled = CancelCommand.Enabled = false;
  }
  // Stored before the message goes out: the client's window takes its text from this field.
  w_.screen.ChallengeLabelText = ChallengeLabel.Caption;
  if (w_.net.InternetHosting == "Y") w_.services.Peer->SendMessage(w_, "DISPLAY-CHALLENGE", "");
  if (IsComputerCoached(w_, side) || booth) {
    PauseWithHourglass(w_, 3000);
    // The draw must not exceed the chance: with a chance of 33 a draw of 33 wins and one of 34
    // loses.
    if (g.ChallengeWinChance < Draw(w_, 100)) ChallengeLose(w_);
    else ChallengeWin(w_);
    ShowOutcomeText();
  }
}

void ReplayChallengeForm::ChallengeCommand_Click() {
  // The state is tested here too, so a call that does not come from an enabled button has no
  // effect.
  if (!ChallengeCommand.Enabled) return;
  // Disabled before anything else, so a second click during the outcome is turned away by the test
  // above.
  ChallengeCommand.Enabled = CancelCommand.Enabled = false;
  w_.game.ClockStopped = "Y";
  w_.play.NoHuddle = "N";
  if (IsInternetClient(w_)) {
    // The host draws the outcome; the client waits for it under the hourglass.
    w_.services.View->ShowHourglass(w_, true);
    Hourglass = true;
    // The client returns without drawing; two machines drawing for themselves could come to
    // different outcomes.
    w_.services.Peer->SendMessage(w_, "CHALLENGE-YES", "");
    return;
  }
  // The same comparison as in the activation, so a person's challenge has the same odds as the
  // computer's.
  if (w_.game.ChallengeWinChance < Draw(w_, 100)) ChallengeLose(w_);
  else ChallengeWin(w_);
  ShowOutcomeText();
}

// Puts up the text left in the game's screen state, in bold red, and disables both buttons. The
// next activation turns the label black and plain again.
void ReplayChallengeForm::ShowOutcomeText() {
  ChallengeLabel.Caption = w_.screen.ChallengeLabelText;
  ChallengeLabel.FontBold = true;
  ChallengeLabel.ForeColor = Rgb(255, 0, 0);
  ChallengeCommand.Enabled = CancelCommand.Enabled = false;
}

void ReplayChallengeForm::CancelCommand_Click() {
  if (!CancelCommand.Enabled) return;
  // Either machine tells the other in its own words: the client sends the cancel to the host, the
  // host tells the client that there is no challenge. Both then go on to close their own window.
  if (IsInternetClient(w_)) {
    w_.services.View->ShowHourglass(w_, true);
    Hourglass = true;
    w_.services.Peer->SendMessage(w_, "CHALLENGE-CANCEL", "");
  }
  if (w_.net.InternetHosting == "Y") w_.services.Peer->SendMessage(w_, "REPLAY-NO-CHALLENGE", "");
  ChallengeCommand.Enabled = CancelCommand.Enabled = false;
  w_.services.View->HideWindow(w_, EngineWindow::ReplayChallenge);
}

// --- The star-player pop-up -----------------------------------------------------------------

StarPlayerForm::~StarPlayerForm() {
  // The timer's callback holds this form's pointer, so it must be stopped before the form is gone.
  if (timer_ != 0) w_.services.Clock->Stop(timer_);
}

void StarPlayerForm::Form_Load() {
  Loaded = true;
  PlaceDialogControl(NameLabel, 90, 90, 5865, 420, 14.25, true);
  NameLabel.Alignment = TextAlign::Center;
  PlaceDialogControl(TextLabel, 1665, 585, 4290, 1635, 10, true);
  TextLabel.Alignment = TextAlign::Center;
  PlaceDialogControl(StarPlayerImage, 90, 585, 1485, 1635);
  PlaceDialogControl(Shape1, 90, 2340, 5865, 150);
  PlaceDialogControl(OkCommand, 2430, 2610, 1230, 510, 8, true);
  OkCommand.Caption = "Ok";
  PlaceDialogControl(PleaseWaitLabel, 1530, 3150, 3060, 225, 9, true);
  PleaseWaitLabel.Caption = "Please wait, opponent viewing play..";
  PleaseWaitLabel.ForeColor = Rgb(255, 0, 0);
  PleaseWaitLabel.Visible = false;
}

void StarPlayerForm::Form_Activate() {
  Visible = true;
  // The pop-up closes by itself only when nobody is there to press Ok.
  TimerEnabled = BothComputerCoached(w_);
  // The kept id prevents a second timer when the form is activated again while the first is still
  // held.
  if (TimerEnabled && timer_ == 0) timer_ = w_.services.Clock->Start(3000, [this] { Timer1_Timer(); });
  // Side and player are both clamped, as they index the arrays below.
  const int side = std::clamp(w_.play.StarPlayerSide, 1, 2);
  const int player = std::clamp(w_.play.StarPlayerIndex, 1, static_cast<int>(kPlayersPerTeam));
  // Together with PlayerIndex below, this tells GetPlayerImageGroup which player is meant.
  w_.scratch.LoopSide = side;
  const Side& s = w_.sides[side];
  const std::string first = Trim(s.PlayerFirstName[player]);
  const std::string last = Trim(s.PlayerLastName[player]);
  Caption = first + " " + last;
  const PlayerRecord& record = s.Players[player];
  std::string name;
  // Number 0 counts as having none. Otherwise number, name and positions are set apart by five
  // blanks; the inner Trim drops the stray blank when one of the two positions is empty.
  if (record.UniformNumber != 0) name = TrimStr(record.UniformNumber) + Space(5);
  name += first + " " + last + Space(5) + Trim(Trim(record.OffPosition.Get()) + " " + Trim(record.DefPosition.Get()));
  NameLabel.Caption = Trim(name);
  const TeamMiscRecord& misc = DialogTeamMisc(w_, side);
  NameLabel.ForeColor = misc.HomeForeColor.Get();
  NameLabel.BackColor = misc.HomeBackColor.Get();
  TextLabel.Caption = Trim(w_.play.StarPlayerNote) + "\r";
  // The text wears the name bar's two colours the other way round.
  TextLabel.ForeColor = misc.HomeBackColor.Get();
  TextLabel.BackColor = misc.HomeForeColor.Get();
  Shape1.ForeColor = misc.HomeBackColor.Get();
  Shape1.BackColor = misc.ThirdColor.Get();
  // The photo: a picture file of the accepted kinds, longer than 50 bytes; without one the
  // stock picture of the player's group stands in.
  StarPlayerImage.Visible = false;
  StarPlayerImage.Picture.clear();
  StarPlayerImage.Caption.clear();
  // The namespace is spelled out because the form's own Left, its position, hides the function of
  // that name.
  const std::string photo = Trim(tf::Left(s.PlayerExtras[player].PhotoFile.Get(), 30));
  const std::size_t n = photo.size();
  // The same "_" mark before the extension that PenalizedPlayerPhoto looks for.
  const bool marked = (n >= 6 && photo[n - 6] == '_' && photo[n - 5] == '.') ||
                      (n >= 5 && photo[n - 5] == '_' && photo[n - 4] == '.');
  const bool kind = EndsWithUpper(photo, ".BMP") || EndsWithUpper(photo, ".GIF") || EndsWithUpper(photo, ".JPG") ||
                    EndsWithUpper(photo, "JPEG");
  const std::string path = w_.program.PlayerPhotoFolder + photo;
  // The picture itself is tried last, after its name and its size have passed.
  if (!marked && kind && FileLengthOrZero(path) > 50 && w_.services.Pictures->CanShow(path)) {
    StarPlayerImage.Picture = path;
    StarPlayerImage.Visible = true;
  }
  StockPicture.clear();
  // Reached for a missing, marked or unreadable photo; the image then shows a caption in place of
  // a picture.
  if (!StarPlayerImage.Visible) {
    w_.scratch.PlayerIndex = player;
    GetPlayerImageGroup(w_);
    const std::string group = w_.display.PlayerImageGroup;
    StockPicture = GenericPictureFor(group);
    // The stock pictures are not part of the program: the group stands in for them.
    StarPlayerImage.Caption = group.empty() ? std::string("GENERIC") : group;
    StarPlayerImage.Visible = true;
  }
  // The remembered place, reset where it would put the window off the screen.
  SetupRecord& setup = w_.program.BBsetup;
  // Each coordinate is judged with the form's size added: on a screen 28800 wide, a form 6000 wide
  // may start at 22800 at most. One that is off goes back to 0 without touching the other.
  if (setup.StarPlayerFormLeft + Width > ScreenWidthTwips(w_)) setup.StarPlayerFormLeft = 0;
  if (setup.StarPlayerFormTop + Height > ScreenHeightTwips(w_)) setup.StarPlayerFormTop = 0;
  if (setup.StarPlayerFormLeft < 0) setup.StarPlayerFormLeft = 0;
  if (setup.StarPlayerFormTop < 0) setup.StarPlayerFormTop = 0;
  Left = setup.StarPlayerFormLeft;
  Top = setup.StarPlayerFormTop;
}

// Notes the place and writes the setup at once, so the next pop-up opens where this one was left.
void StarPlayerForm::KeepPosition() {
  w_.program.BBsetup.StarPlayerFormLeft = CLng(Left);
  w_.program.BBsetup.StarPlayerFormTop = CLng(Top);
  SaveSetup(w_);
}

void StarPlayerForm::OkCommand_Click() {
  KeepPosition();
  TimerEnabled = false;
  if (timer_ != 0) {
    w_.services.Clock->Stop(timer_);
    // Cleared along with the stop, or the next activation would take the old timer for a running
    // one.
    timer_ = 0;
  }
  w_.services.View->HideWindow(w_, EngineWindow::StarPlayer);
}

void StarPlayerForm::Timer1_Timer() {
  // A tick does nothing once the window is hidden, or when a person has come to coach either side
  // since the timer was started.
  if (!Visible || IsHumanCoached(w_, 1) || IsHumanCoached(w_, 2)) return;
  KeepPosition();
  w_.services.View->HideWindow(w_, EngineWindow::StarPlayer);
}

bool StarPlayerForm::Form_QueryUnload() {
  w_.services.View->HideWindow(w_, EngineWindow::StarPlayer);
  return true;
}

// --- The host -------------------------------------------------------------------------------

void StatusLightForChoice::Show(long choiceColour) {
  if (!IsInternetGame(w_)) return;
  // Only the first Show keeps the earlier colour. The coin toss can call this again while it is
  // lit, and keeping the colour then would save the choice's own colour as the one to go back to.
  if (!shown_) before_ = w_.net.MessageShapeColor;
  shown_ = true;
  choice_ = choiceColour;
  w_.net.MessageShapeColor = choiceColour;
  w_.services.View->PaintStatusLight(w_);
}

void StatusLightForChoice::Restore() {
  if (!shown_) return;
  shown_ = false;
  // When something else has changed the light meanwhile, its colour stays; only the colour set by
  // Show is taken back.
  if (!IsInternetGame(w_) || w_.net.MessageShapeColor != choice_) return;
  w_.net.MessageShapeColor = before_;
  w_.services.View->PaintStatusLight(w_);
}

GameDialogHost::GameDialogHost(World& w)
    : CoinToss(w), SecondHalf(w), Referee(w), Challenge(w), StarPlayer(w), w_(w) {}

// Runs `step` on the dialog the engine's window names, with its skin's modal loop; false when
// the window is none of these dialogs.
template <typename Step>
bool GameDialogHost::WithDialog(EngineWindow window, Step&& step) {
  // Hands each dialog over together with the modal loop made for it. The step is a generic
  // callable, compiled once per form type, so one body can serve all five.
  switch (window) {
    case EngineWindow::CoinToss: step(CoinToss, Run.CoinToss); return true;
    case EngineWindow::SecondHalf: step(SecondHalf, Run.SecondHalf); return true;
    case EngineWindow::Referee: step(Referee, Run.Referee); return true;
    case EngineWindow::ReplayChallenge: step(Challenge, Run.Challenge); return true;
    case EngineWindow::StarPlayer: step(StarPlayer, Run.StarPlayer); return true;
    default: return false;
  }
}

// Builds the dialog on first use, activates it, lights the status light for the four choices and
// then runs the modal loop. The result says only whether the window is one of these dialogs, not
// whether it was shown.
bool GameDialogHost::Show(EngineWindow window) {
  const bool person = IsHumanCoached(w_, 1) || IsHumanCoached(w_, 2);
  return WithDialog(window, [this, person](auto& form, auto& run) {
    // With the computer coaching both sides nothing is opened, and Show still answers true.
    if (!person) return;
    // A game's coin toss gives the second-half choice its buttons again: the client disabled
    // them when it sent an earlier game's choice, and the window is kept between games.
    if constexpr (std::is_same_v<std::decay_t<decltype(form)>, CoinTossForm>) {
      SecondHalf.RECEIVECommand.Enabled = SecondHalf.KICKCommand.Enabled = true;
    }
    if (form.Visible) {
      // Only the coin toss's activation just reads the game (the others draw, send and
      // announce): shown again, it takes whose choice it is now.
      if constexpr (std::is_same_v<std::decay_t<decltype(form)>, CoinTossForm>) {
        form.Form_Activate();
        light_.Show(form.CoinShape.BackColor);
        if (Reactivated) Reactivated();
      }
      // A dialog already open has its loop running; a second one must not be started on top of it.
      return;
    }
    if (!form.Loaded) form.Form_Load();
    form.Form_Activate();
    using F = std::decay_t<decltype(form)>;
    if constexpr (std::is_same_v<F, CoinTossForm>) light_.Show(form.CoinShape.BackColor);
    if constexpr (std::is_same_v<F, SecondHalfForm>) light_.Show(form.SecondCoinShape.BackColor);
    if constexpr (std::is_same_v<F, RefereeForm>) light_.Show(form.Shape1.BackColor);
    if constexpr (std::is_same_v<F, ReplayChallengeForm>) light_.Show(form.ChallengeShape.BackColor);
    // An activation can settle the dialog by itself, as a computer's challenge does, and may leave
    // it closed. Without this test its loop would wait for a person who has nothing to answer.
    if (!form.Visible || !run) return;
    // The person answers the dialog under the normal pointer, whatever the play left standing.
    w_.services.View->ShowHourglass(w_, false);
    run(form);
    // Comes after the modal loop has returned.
    if (AfterRun) AfterRun();
  });
}

// Turns choices that waited for the opponent over to this machine. Open dialogs are changed in
// place and their loops go on; Reactivated is called once at the end, however many have changed.
void GameDialogHost::OpponentGone() {
  light_.Forget();
  bool changed = false;
  // The coin toss reads the game again: the choice is this machine's now.
  if (CoinToss.Visible) {
    CoinToss.Form_Activate();
    // The activation may have enabled the button again, but a toss already deferred cannot be
    // deferred a second time.
    if (w_.game.TossDeferred == 1) CoinToss.DEFERCommand.Enabled = false;
    changed = true;
  }
  if (SecondHalf.Visible && SecondHalf.SecondCoinShape.BackColor != kChoiceGreen) {
    SecondHalf.SecondCoinShape.BackColor = kChoiceGreen;
    changed = true;
  }
  if (Referee.Visible && Referee.Shape1.BackColor != kChoiceGreen && RefereeDecisionIsHere(w_)) {
    Referee.Shape1.BackColor = kChoiceGreen;
    // The hint goes because a key no longer just closes the window: with a green coin, A and D
    // decide.
    Referee.INTlabel.Visible = false;
    changed = true;
  }
  if (Challenge.Visible) w_.services.View->ShowHourglass(w_, false);
  // A review by the booth or a computer's challenge has this flag off and keeps its buttons
  // disabled.
  if (Challenge.Visible && Challenge.OpponentChallenges) {
    Challenge.OpponentChallenges = false;
    Challenge.ChallengeCommand.Enabled = Challenge.CancelCommand.Enabled = true;
    Challenge.ChallengeShape.BackColor = kChoiceGreen;
    changed = true;
  }
  if (changed && Reactivated) Reactivated();
}

bool GameDialogHost::Hide(EngineWindow window) {
  return WithDialog(window, [this, window](auto& form, auto&) {
    form.Visible = false;
    // Called for whichever dialog closes; it does nothing when the light was not lit, as with the
    // star-player window.
    light_.Restore();
    // The client's wait for the host's answer to its challenge ends with the dialog.
    if (window == EngineWindow::ReplayChallenge) w_.services.View->ShowHourglass(w_, false);
    if (Closed) Closed();
  });
}

}  // namespace tf
