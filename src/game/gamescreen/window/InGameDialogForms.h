#pragma once
// The modal dialogs a game raises for the person who coaches a side: the coin toss, the
// second-half choice, the penalty decision, the replay challenge and the star-player pop-up.
// Each is a form model: its controls as the window shows them, its activation and its buttons,
// which run the same procedures (and draws) as the computer's path (game/gamescreen/). The
// game window holds them in a `GameDialogHost`, which shows one when the engine asks the game
// screen for it and hides it when the dialog's logic hides it; a skin (ui/game/) runs each
// modally while it is visible.

#include <functional>
#include <string>

#include "model/EngineServices.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "support/Bounded.h"

namespace tf {

struct World;

// Places a control of a dialog's design (twips) with its font size and weight.
void PlaceDialogControl(Control& c, double left, double top, double width, double height, double points = 8,
                        bool bold = false);

// The primary screen's size in twips.
double ScreenWidthTwips(const World& w);
double ScreenHeightTwips(const World& w);

// The path of a club's logo picture when it can be shown: a name of six characters or more
// ending in ".JPG", ".BMP", ".GIF", ".WMF" or ".JPEG" (any case) of a file in the logo folder
// of 50 bytes or more that the picture readers accept; empty otherwise.
std::string UsableTeamLogo(const World& w, const std::string& logoFile);

inline constexpr long kChoiceGreen = kStatusGreen;  // the circle: this machine makes the choice
inline constexpr long kChoiceRed = kStatusRed;      // the other machine does

// --- The coin toss ---------------------------------------------------------------------------
class CoinTossForm {
 public:
  explicit CoinTossForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate();
  void RECEIVECommand_Click();
  void KICKCommand_Click();
  void DEFERCommand_Click();
  void ContinueCommand_Click();

  std::string Caption = "Kavrel! RA Zivareda Coin Toss";
  double Width = 6285;  // client size, twips
  double Height = 4560;
  bool Loaded = false;
  bool Visible = false;
  Control CoinLabel;
  Control RECEIVECommand;
  Control KICKCommand;
  Control DEFERCommand;
  Control ContinueCommand;
  Control TeamImage;
  Control CoinShape;
  Control Label2;
  Control WeatherLabel;

  // The host's first Defer click over the internet was answered with a request to wait.
  bool DeferWarned = false;
  // The hourglass while the host sends the choice to its client.
  MousePointer Hourglass;

 private:
  void ShowSide(int side, const std::string& text);
  void ShowSending();
  void SendingChoice(const std::function<void()>& choice);
  void ChoiceSent();
  World& w_;
};

// --- The second-half choice -----------------------------------------------------------------
class SecondHalfForm {
 public:
  explicit SecondHalfForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate();
  void RECEIVECommand_Click();
  void KICKCommand_Click();

  std::string Caption = "Second Half Choice";
  double Width = 5400;
  double Height = 2745;
  bool Loaded = false;
  bool Visible = false;
  Control Label1;
  Control LOGOImage;
  Control SecondCoinShape;
  Control RECEIVECommand;
  Control KICKCommand;

 private:
  void Choose(void (*choice)(World&));
  World& w_;
};

// --- The penalty decision -------------------------------------------------------------------
class RefereeForm {
 public:
  explicit RefereeForm(World& w) : w_(w) {}
  void Form_Load();
  // The reveal: the texts, the options, the buttons, and the referee's announcement.
  void Form_Activate();
  void ACCEPT_Click();
  void DECLINE_Click();
  void AcceptOption_Click(int index);
  void Form_KeyPress(char key);
  // The frame's close box never closes the window, but for the internet client whose side does
  // not decide: there it puts the window away (its place kept) to wait for the host's decision.
  bool Form_QueryUnload();

  std::string Caption = "Flag On The Play!";
  double Width = 8010;
  double Height = 4860;
  double FullHeight = 4860;  // the scaled height with the option frame shown
  double AcceptLeft = 0;     // ACCEPT's scaled design left
  double Left = 0;
  double Top = 0;
  bool Loaded = false;
  bool Visible = false;
  Control Label1;
  Control Label2;
  Control Label3;
  Control Label4;
  Control SpecialLabel;
  Control Shape1;
  Control Shape2;
  Control Shape3;
  Control ACCEPT;
  Control DECLINE;
  Control PenaltyAssessedOnKickoffLabel;
  Control INTlabel;
  Control PenaltyOptionFrame;
  Arr<Control, 1, 2> AcceptOption;
  Arr<bool, 1, 2> AcceptOptionValue{};
  Control EndZoneHoldingLabel;
  Control RefereeImage;
  Control PenaltyImage;
  std::string SignalPicture;  // the hidden signal picture RefereeImage copies ("" none)
  // The game window's width (twips), which bounds the remembered position.
  double GameWindowWidth = 16800;

 private:
  void ShowPenalizedPlayer();
  // This machine is the internet client and the decision is the host's (the red shape).
  bool OnlyWatching() const;
  // The internet client whose side does not decide only watches: a button, a key or the close
  // box puts its window away (true), and the host's decision comes later.
  bool PutAwayWhileOpponentDecides();
  World& w_;
};

// --- The replay challenge -------------------------------------------------------------------
class ReplayChallengeForm {
 public:
  explicit ReplayChallengeForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate();
  void ChallengeCommand_Click();
  void CancelCommand_Click();
  // Closing is refused while Cancel is disabled.
  bool Form_QueryUnload() const { return CancelCommand.Enabled; }
  // The outcome's text after ChallengeWin or ChallengeLose: bold and red.
  void ShowOutcomeText();

  std::string Caption = "Challenge The Ruling On The Field?";
  double Width = 6765;
  double Height = 2490;
  bool Loaded = false;
  bool Visible = false;
  Control ChallengeLabel;
  Control TeamImage;
  Control ChallengeCommand;
  Control ChallengePctLabel;
  Control ChallengeShape;
  Control CancelCommand;
  // The challenge is the internet opponent's to make: this machine's buttons wait for it.
  bool OpponentChallenges = false;
  // The client's hourglass from its answer until the host's ruling; the normal pointer at the
  // next challenge that is the client's own.
  MousePointer Hourglass;

 private:
  World& w_;
};

// --- The star-player pop-up -----------------------------------------------------------------
class StarPlayerForm {
 public:
  explicit StarPlayerForm(World& w) : w_(w) {}
  ~StarPlayerForm();
  StarPlayerForm(const StarPlayerForm&) = delete;
  StarPlayerForm& operator=(const StarPlayerForm&) = delete;
  void Form_Load();
  void Form_Activate();
  void OkCommand_Click();
  void Timer1_Timer();
  // Closing the window from its frame closes it.
  bool Form_QueryUnload();

  std::string Caption;
  double Width = 6060;
  double Height = 3435;
  double Left = 0;
  double Top = 0;
  bool Loaded = false;
  bool Visible = false;
  bool TimerEnabled = false;
  Control NameLabel;
  Control TextLabel;
  Control StarPlayerImage;
  Control Shape1;
  Control OkCommand;
  Control PleaseWaitLabel;
  // Which stock picture stands in for a missing photo ("QbImage"...; "" when a photo shows).
  std::string StockPicture;

 private:
  void KeepPosition();
  World& w_;
  int timer_ = 0;
};

// The game window's status light while a dialog that opens on both machines of an internet
// game stands: the dialog's circle (green where this machine chooses), then back to the turn's
// colour.
class StatusLightForChoice {
 public:
  explicit StatusLightForChoice(World& w) : w_(w) {}
  void Show(long choiceColour);
  void Restore();
  // The session has ended and painted its own light: nothing is taken back.
  void Forget() { shown_ = false; }

 private:
  World& w_;
  bool shown_ = false;
  long before_ = 0;
  long choice_ = 0;
};

// The game window's dialogs: loaded at their first show, afterwards only hidden, so their
// controls keep their state between shows. `Run` holds the skins' modal loops; a dialog
// without one stays as its activation left it (the tests answer through `Run`).
struct GameDialogRunners {
  std::function<void(CoinTossForm&)> CoinToss;
  std::function<void(SecondHalfForm&)> SecondHalf;
  std::function<void(RefereeForm&)> Referee;
  std::function<void(ReplayChallengeForm&)> Challenge;
  std::function<void(StarPlayerForm&)> StarPlayer;
};

class GameDialogHost {
 public:
  explicit GameDialogHost(World& w);
  // Shows the engine's window when it is one of these dialogs and a person's side takes part;
  // the coin toss, when open already, activates again with the game's state in the loop it runs
  // in; true when the window is one of them.
  bool Show(EngineWindow window);
  // Hides it (its logic has decided); true when the window is one of them.
  bool Hide(EngineWindow window);
  // The internet opponent has gone: the open dialog that waits for his choice takes the
  // person's (Reactivated tells its skin).
  void OpponentGone();

  GameDialogRunners Run;
  // Told when a dialog hides itself, so a skin's modal loop ends.
  std::function<void()> Closed;
  // Told when a skin's modal loop of a dialog has returned (the game window activates again).
  std::function<void()> AfterRun;
  // Told when the open coin toss took the game's state again (the internet opponent deferred,
  // so the choice is this machine's now), so the skin repaints it.
  std::function<void()> Reactivated;
  CoinTossForm CoinToss;
  SecondHalfForm SecondHalf;
  RefereeForm Referee;
  ReplayChallengeForm Challenge;
  StarPlayerForm StarPlayer;

 private:
  template <typename Step>
  bool WithDialog(EngineWindow window, Step&& step);
  World& w_;
  // Over the internet the game window's light says whose choice the dialog waits for while it
  // stands (green here, red on the other machine), and takes back the turn's colour when it
  // closes, unless the turn status painted it anew meanwhile.
  StatusLightForChoice light_{w_};
};

// A game screen with no game window: the dialogs shown and hidden on a host (tests).
class DialogHostView : public HeadlessGameView {
 public:
  explicit DialogHostView(GameDialogHost& host) : host_(host) {}
  void ShowWindow(World&, EngineWindow window) override { host_.Show(window); }
  void HideWindow(World&, EngineWindow window) override { host_.Hide(window); }

 private:
  GameDialogHost& host_;
};

}  // namespace tf
