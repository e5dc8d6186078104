#pragma once
// The internet play windows' form models: the host window (FbInternetHost) that listens and
// takes one caller, the client window (FbInternetClient) that names the person and calls a
// host, the chat (FbInternetChat) and the internet settings (FBInternetSettings). They share
// one InternetPlay, which keeps the program's two sessions (host and client) and the engine's
// send points over the one that is on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "internet/Connection.h"
#include "internet/Session.h"
#include "internet/SessionPeerLink.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf::net {

inline constexpr const char* kNoNetworkText =
    "You are either not connected to the internet or your firewall is blocking game access!";

class InternetPlay {
 public:
  InternetPlay(World& w, NetService& service);
  ~InternetPlay();

  World& W() { return w_; }
  NetService& Service() { return service_; }
  Session& Host() { return host_; }
  Session& Client() { return client_; }
  // The session that is on (accepted), else nullptr.
  Session* Active();

  // Listening while the host window is open; false (and the person told) when it cannot.
  bool StartListening();
  void StopListening();
  bool Listening() const { return listening_; }
  // Ends both sessions and stops listening: the main window's disconnect.
  void CloseSockets();

  // The TCP port the host listens on and the client calls, read anew at each listen and each
  // call (the installation may name another port than the program's own).
  std::function<int()> GamePort = [] { return kInternetGamePort; };
  // The host window is open: a caller that goes before the person accepted it leaves the host
  // listening again.
  bool HostWindowOpen = false;

  // The windows' repaint, the chat's arrival and each chat line, hooked by the skins; the
  // client's session ended (its chat window is hidden).
  std::function<void()> Changed;
  std::function<void()> ClientEnded;
  std::function<void()> ChatArrived;
  std::function<void(const Session&, const std::string&)> ChatLineAdded;

 private:
  void SessionChanged();

  World& w_;
  bool clientOn_ = false;  // the client's session was accepted and has not ended
  NetService& service_;
  Session host_;
  Session client_;
  SessionPeerLink hostLink_{host_};
  SessionPeerLink clientLink_{client_};
  bool listening_ = false;
};

// How the internet windows lay themselves out at their load: the screen's width times the
// smaller of `cap` and `factor` x (design width / design height) / the screen's aspect ratio,
// the design's shape kept; every control's place, size and font size scale with it (the font
// by the height factor). The windows' design sizes are this program's own (the sizes their Qt
// layouts fill at 15 twips a pixel), their design font 8 points.
struct InternetWindowSize {
  double Width = 0;  // twips
  double Height = 0;
  double FontSize = 8;
};
InternetWindowSize LayOutInternetWindow(World& w, double designWidth, double designHeight, double factor, double cap);

// The host window: "Waiting For Incoming Call...". It listens while it is open and no caller
// is connected; a caller that names itself shows it, hidden or not.
class HostWindowForm {
 public:
  explicit HostWindowForm(InternetPlay& play) : play_(play) {}
  void Form_Load();
  // Shown again while loaded ("Host Game Session" once more): listens again when no caller is
  // connected.
  void Form_Activate();
  // Takes the session's state into the controls.
  void Refresh();
  void ACCEPTCommand_Click();
  void DECLINECommand_Click();
  // Esc presses the cancel button, Decline, when it is enabled; while the window listens it
  // does nothing.
  void EscapeKey();
  void Hide();

  std::string Caption = "Waiting For Incoming Call...";
  Control ACCEPTCommand{.Caption = "&Accept Call"};
  Control DECLINECommand{.Caption = "&Decline Call"};
  Control MESSAGELabel{};
  bool Visible = false;
  static constexpr double kDesignWidth = 6900, kDesignHeight = 2100;
  InternetWindowSize Size;  // set at the load: factor 0.45, at most 0.35 of the screen's width

 private:
  InternetPlay& play_;
  bool callerShown_ = false;  // the identified caller has shown the window once
};

// The client window: "Join Internet Game Session".
class ClientWindowForm {
 public:
  explicit ClientWindowForm(InternetPlay& play) : play_(play) {}
  void Form_Load();
  void Form_Activate();
  void Refresh();
  void MyScreenText_Change(const std::string& text);
  void IPlist_Click(int index);
  void CONNECTCommand_Click();
  void CancelCommand_Click();

  std::string Caption = "Join Internet Game Session";
  Control MyScreenNameLabel{.Caption = "My Screen Name:"};
  std::string MyScreenText;
  std::vector<std::string> IPlist;
  std::string IPText;
  Control CONNECTCommand{.Caption = "&Connect"};
  Control CancelCommand{.Caption = "&Cancel"};
  Control MESSAGELabel{};
  bool Visible = false;
  static constexpr double kDesignWidth = 6300, kDesignHeight = 3900;
  InternetWindowSize Size;  // set at the load: factor 0.5, at most 0.35 of the screen's width
  // Opens the preferences on their internet tab (the screen-name hint's Yes).
  std::function<void()> OpenPreferences;

 private:
  InternetPlay& play_;
  bool calling_ = false;  // Connect started a call the host has not yet accepted
};

// The chat window. Its list holds the last 500 lines of the program's run, of every session
// (the conversation is lost only when the program ends, or by Clear); a line that arrives is
// added at the end (the first going past 500), nothing else redrawn.
class ChatForm {
 public:
  explicit ChatForm(InternetPlay& play) : play_(play) {}
  // Lays the window out (factor 0.6, at most 0.6 of the screen's width).
  void Form_Load();
  // Takes the session's state: the light, and the lines of the session on when the list has
  // shown none yet.
  void Refresh();
  // One line of a session's chat, added at the end of the list: true (the list is never taken
  // anew).
  bool AddLine(const Session& session, const std::string& line);
  void SENDCommand_Click();
  void CLEARCommand_Click();

  std::string Caption = "Kavrel! RA Zivareda Chat";
  std::vector<std::string> ChatList;
  int SelectedLine = -1;  // the line scrolled into view
  std::string ChatText;
  Control SENDCommand{.Caption = "&Send"};
  Control HIDECommand{.Caption = "&Hide"};
  Control CLEARCommand{.Caption = "&Clear"};
  // The status light, the game window's colour (green on this machine's turn, red while the
  // opponent calls); green outside a game, black once no session is on.
  long LightColor = kStatusGreen;
  static constexpr double kDesignWidth = 7800, kDesignHeight = 4800;
  InternetWindowSize Size;

 private:
  Session& Current();
  InternetPlay& play_;
  bool linesTaken_ = false;  // the list has taken a session's lines
};

// The host's choice of the side its internet opponent coaches (FBINTERNETCALL), shown by
// every game launcher while a session is hosted: either button hands the whole game over.
// There is no way to decline; one of the two sides must be chosen.
class InternetCallForm {
 public:
  explicit InternetCallForm(InternetPlay& play) : play_(play) {}
  // Lays the window out (factor 0.4, at most 0.4 of the screen's width).
  void Form_Load();
  void Form_Activate();
  void Command1_Click();  // the opponent coaches the visitor
  void Command2_Click();  // the opponent coaches the home team

  std::string Caption = "Select a team for your internet opponent.";
  Control MessageLabel{.Caption = "Select a team for your internet opponent."};
  Control Command1{.Caption = "Coach Visitor"};
  Control Command2{.Caption = "Coach Home"};
  bool Visible = false;
  // The pointer shows the hourglass while the game is sent.
  MousePointer BusyPointer;
  static constexpr double kDesignWidth = 6000, kDesignHeight = 2250;
  InternetWindowSize Size;

 private:
  void InternetOpponentChosen(int clientSide);
  InternetPlay& play_;
};

// The internet settings: the screen name sent when calling a host, and below the window's
// visible height the user's own internet address, the three live-score options and the send
// button with its note.
inline constexpr double kInternetSettingsHeight = 2100;  // twips: the screen name and Ok in view

class InternetSettingsForm {
 public:
  explicit InternetSettingsForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate();
  void MyScreenNameText_Change(const std::string& text);
  void MyIpAddressText_Change(const std::string& text);
  void OkCommand_Click();
  // The send button does nothing.
  void IpSendCommand_Click() {}

  std::string Caption = "Internet Settings";
  double Height = kInternetSettingsHeight;
  Control MyScreenNameLabel{.Caption = "My Screen Name"};
  std::string MyScreenNameText;
  Control MyIpAddressLabel{.Caption = "My IP Address"};
  std::string MyIpAddressText;
  Control LiveScoreFrame{.Caption = "Live Score Updates"};
  Control ReceiveLiveScoreUpdatesCaption{.Caption = "Receive Live Score Updates"};
  bool ReceiveLiveScoreUpdatesCheck = false;
  Control SendLiveScoreUpdatesCaption{.Caption = "Send Live Score Updates"};
  bool SendLiveScoreUpdatesCheck = false;
  Control AlwaysDisplayLiveUpdatesCaption{
      .Caption = "Always Display Live Score Updates Box When Opening Kavrel Software"};
  bool AlwaysDisplayLiveUpdatesCheck = false;
  Control IpSendCommand{.Caption = "Send Dynamic IP Address to  League Members"};
  Control NoteLabel{.Caption = "To receive scores with a dynamic IP address your screen name must match your member "
                               "name in the league address book."};
  Control OkCommand{.Caption = "Ok"};
  bool Loaded = false;  // loaded once; Ok and Esc only hide it
  bool Visible = false;

 private:
  World& w_;
};

}  // namespace tf::net
