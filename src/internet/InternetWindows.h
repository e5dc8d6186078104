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
  // Ends both sessions and stops listening: the main window's disconnect.
  void CloseSockets();

  // The TCP port the host listens on and the client calls (the program may set another).
  int GamePort = kInternetGamePort;

  // The windows' repaint and the chat's arrival, hooked by the skins.
  std::function<void()> Changed;
  std::function<void()> ChatArrived;

 private:
  void SessionChanged();

  World& w_;
  NetService& service_;
  Session host_;
  Session client_;
  SessionPeerLink hostLink_{host_};
  SessionPeerLink clientLink_{client_};
  bool listening_ = false;
};

// The host window: "Waiting For Incoming Call...".
class HostWindowForm {
 public:
  explicit HostWindowForm(InternetPlay& play) : play_(play) {}
  void Form_Load();
  // Takes the session's state into the controls.
  void Refresh();
  void ACCEPTCommand_Click();
  void DECLINECommand_Click();
  void Hide();

  std::string Caption = "Waiting For Incoming Call...";
  Control ACCEPTCommand{.Caption = "&Accept Call"};
  Control DECLINECommand{.Caption = "&Decline Call"};
  Control MESSAGELabel{};
  bool Visible = false;

 private:
  InternetPlay& play_;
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
  // Opens the preferences on their internet tab (the screen-name hint's Yes).
  std::function<void()> OpenPreferences;

 private:
  InternetPlay& play_;
};

// The chat window.
class ChatForm {
 public:
  explicit ChatForm(InternetPlay& play) : play_(play) {}
  void Refresh();
  void SENDCommand_Click();
  void CLEARCommand_Click();

  std::string Caption = "Kavrel! RA Zivareda Chat";
  std::vector<std::string> ChatList;
  int SelectedLine = -1;  // the line scrolled into view
  std::string ChatText;
  Control SENDCommand{.Caption = "&Send"};
  Control HIDECommand{.Caption = "&Hide"};
  Control CLEARCommand{.Caption = "&Clear"};
  // The status light: green on this machine's turn, red while the opponent calls.
  bool LightGreen = true;

 private:
  InternetPlay& play_;
  std::size_t cleared_ = 0;  // lines of the session's chat before the last Clear
};

// The host's choice of the side its internet opponent coaches (FBINTERNETCALL), shown by
// every game launcher while a session is hosted: either button hands the whole game over.
// There is no way to decline; one of the two sides must be chosen.
class InternetCallForm {
 public:
  explicit InternetCallForm(InternetPlay& play) : play_(play) {}
  void Form_Activate();
  void Command1_Click();  // the opponent coaches the visitor
  void Command2_Click();  // the opponent coaches the home team

  std::string Caption = "Select a team for your internet opponent.";
  Control MessageLabel{.Caption = "Select a team for your internet opponent."};
  Control Command1{.Caption = "Coach Visitor"};
  Control Command2{.Caption = "Coach Home"};
  bool Visible = false;
  // The pointer shows the hourglass while the game is sent.
  std::function<void(bool)> Busy;

 private:
  void InternetOpponentChosen(int clientSide);
  InternetPlay& play_;
};

// The internet settings: the screen name sent when calling a host.
class InternetSettingsForm {
 public:
  explicit InternetSettingsForm(World& w) : w_(w) {}
  void Form_Activate();
  void MyScreenNameText_Change(const std::string& text);
  void OkCommand_Click();

  std::string Caption = "Internet Settings";
  std::string MyScreenNameText;
  bool ReceiveLiveScoreUpdatesCheck = false;
  bool Visible = false;

 private:
  World& w_;
};

}  // namespace tf::net
