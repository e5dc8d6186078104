#include "internet/InternetWindows.h"

#include "data/DraftLog.h"
#include "data/Setup.h"
#include "model/Windows.h"
#include "support/Fault.h"
#include "support/Numbers.h"

namespace tf::net {

// ---- the two sessions -----------------------------------------------------------------------

InternetPlay::InternetPlay(World& w, NetService& service)
    : w_(w), service_(service), host_(w, End::Host), client_(w, End::Client) {
  host_.Changed = [this] { SessionChanged(); };
  client_.Changed = [this] {
    const Phase p = client_.CurrentPhase();
    const bool on = p == Phase::AwaitingGame || p == Phase::ClientInGame;
    const bool ended = clientOn_ && p == Phase::None;
    clientOn_ = on;
    if (ended && ClientEnded) ClientEnded();
    SessionChanged();
  };
  host_.ChatArrived = [this](const std::string&) {
    if (ChatArrived) ChatArrived();
  };
  client_.ChatArrived = host_.ChatArrived;
  host_.ChatLineAdded = [this](const std::string& line) {
    if (ChatLineAdded) ChatLineAdded(host_, line);
  };
  client_.ChatLineAdded = [this](const std::string& line) {
    if (ChatLineAdded) ChatLineAdded(client_, line);
  };
  service_.OnIncoming = [this](std::unique_ptr<Connection> c) {
    // One caller: the host stops listening as soon as one has called.
    StopListening();
    host_.TakeCaller(std::move(c));
  };
}

InternetPlay::~InternetPlay() {
  service_.OnIncoming = nullptr;
  if (w_.services.Peer == &hostLink_ || w_.services.Peer == &clientLink_) w_.services.Peer = &w_.services.HeadlessPeer;
}

Session* InternetPlay::Active() {
  if (w_.net.InternetHosting == "Y" && host_.Connected()) return &host_;
  if (w_.net.InternetClientConnected == "Y" && client_.Connected()) return &client_;
  return nullptr;
}

void InternetPlay::SessionChanged() {
  // The engine's send points follow the session that is on.
  Session* on = Active();
  w_.services.Peer = on == &host_ ? static_cast<PeerLink*>(&hostLink_)
                     : on == &client_ ? static_cast<PeerLink*>(&clientLink_)
                                      : &w_.services.HeadlessPeer;
  // A caller that went before the person accepted it (it hung up, or was dropped) leaves the
  // open host window listening for the next one.
  if (HostWindowOpen && !host_.Connected() && w_.net.InternetHosting != "Y") StartListening();
  if (Changed) Changed();
}

bool InternetPlay::StartListening() {
  if (listening_ || host_.Connected()) return true;
  std::string error;
  if (!service_.Listen(GamePort(), error)) {
    w_.services.Prompt->Ask(kNoNetworkText, kNoNetworkText, MsgButtons::Ok, MsgIcon::None);
    return false;
  }
  listening_ = true;
  return true;
}

void InternetPlay::StopListening() {
  if (!listening_) return;
  service_.StopListening();
  listening_ = false;
}

void InternetPlay::CloseSockets() {
  StopListening();
  host_.Close();
  client_.Close();
  SessionChanged();
}

// ---- the opponent's side --------------------------------------------------------------------

void InternetCallForm::Form_Activate() {
  World& w = play_.W();
  if (w.net.InternetHosting == "Y") w.net.InternetMyTurn = 0;  // the status light red
  w.screen.PlayClockShown = "N";
  w.screen.PlayClockSeconds = 9999;
  w.screen.PlayClockLabelVisible = 0;
  Command1.Caption = "Internet Opponent will coach " + RTrim(w.sides[1].SideTeamHeader.City.Get());
  Command2.Caption = "Internet Opponent will coach " + RTrim(w.sides[2].SideTeamHeader.City.Get());
  Visible = true;
}

void InternetCallForm::Form_Load() { Size = LayOutInternetWindow(play_.W(), kDesignWidth, kDesignHeight, 0.4, 0.4); }

void InternetCallForm::Command1_Click() { InternetOpponentChosen(1); }
void InternetCallForm::Command2_Click() { InternetOpponentChosen(2); }

void InternetCallForm::InternetOpponentChosen(int clientSide) {
  BusyPointer = true;
  play_.Host().HandOverGame(clientSide);
  BusyPointer = false;
  Visible = false;
}

// ---- the host window ------------------------------------------------------------------------

InternetWindowSize LayOutInternetWindow(World& w, double designWidth, double designHeight, double factor, double cap) {
  const ScreenSize screen = w.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w.program.ScreenAspectRatio, designWidth, designHeight, factor, cap);
  InternetWindowSize size;
  size.Width = scale.Width;
  size.Height = scale.Height;
  size.FontSize *= scale.H;
  return size;
}

void HostWindowForm::Form_Load() {
  Size = LayOutInternetWindow(play_.W(), kDesignWidth, kDesignHeight, 0.45, 0.35);
  Caption = "Waiting For Incoming Call...";
  ACCEPTCommand.Enabled = false;
  DECLINECommand.Enabled = false;
  MESSAGELabel.Caption.clear();
  // Why an earlier caller went is not news to a window opened anew.
  play_.Host().CallerGone.clear();
  Visible = true;
  play_.HostWindowOpen = true;
  play_.StartListening();
  Refresh();
}

void HostWindowForm::Form_Activate() {
  Visible = true;
  play_.HostWindowOpen = true;
  if (!play_.Host().Connected() && play_.W().net.InternetHosting != "Y") play_.StartListening();
  Refresh();
}

void HostWindowForm::Refresh() {
  const Session& s = play_.Host();
  const Phase phase = s.CurrentPhase();
  const bool calling = phase == Phase::CallerIdentified;
  ACCEPTCommand.Enabled = calling;
  DECLINECommand.Enabled = calling;
  if (calling) {
    MESSAGELabel.Caption = " '" + s.CallerName + "'" + " would like to join a game session. ";
    // The caller who has named himself brings the window up, once.
    if (!callerShown_) Visible = true;
    callerShown_ = true;
    return;
  }
  callerShown_ = false;
  if (phase == Phase::None && !s.CallerGone.empty() && play_.W().net.InternetHosting != "Y") {
    MESSAGELabel.Caption = " " + s.CallerGone + (play_.Listening() ? " Waiting for another call... " : " ");
  }
}

void HostWindowForm::EscapeKey() {
  if (DECLINECommand.Enabled)
    DECLINECommand_Click();
  else
    Hide();
}

void HostWindowForm::ACCEPTCommand_Click() {
  if (!play_.Host().Accept()) return;
  ACCEPTCommand.Enabled = false;
  DECLINECommand.Enabled = false;
  Hide();
}

// The caller stays connected and waits: showing the window again offers him once more.
void HostWindowForm::DECLINECommand_Click() { Hide(); }

void HostWindowForm::Hide() {
  Visible = false;
  play_.HostWindowOpen = false;
  play_.StopListening();
}

// ---- the client window ----------------------------------------------------------------------

void ClientWindowForm::Form_Load() {
  Size = LayOutInternetWindow(play_.W(), kDesignWidth, kDesignHeight, 0.5, 0.35);
  MESSAGELabel.Caption.clear();
  Visible = true;
}

void ClientWindowForm::Form_Activate() {
  World& w = play_.W();
  MyScreenNameLabel.Caption = "My Screen Name:";
  MyScreenText = w.program.BBsetup.ScreenName.Get();
  IPlist.clear();
  const AddressBookRecord& book = w.league.AddressBook[1];
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    const std::string address = book.MemberInternetAddresses[m].Get();
    if (address.empty()) continue;
    IPlist.push_back(LeftAlign(address, 20) + " " + PadRight(book.MemberNames[m].GetRightTrimmed(), 70));
  }
  if (UCase(Trim(MyScreenText)) == "MYNAME" && w.program.BBsetup.ScreenNameHintShown != 44) {
    w.program.BBsetup.ScreenNameHintShown = 44;
    try {
      SaveSetup(w);
    } catch (const IoError&) {
      // The hint is offered again next time; nothing else depends on the save.
    }
    const int answer = w.services.Prompt->Ask("To change your screen name (MyName) go to the setup sceen.",
                                              "Change Your Screen Name?", MsgButtons::YesNo, MsgIcon::Question);
    if (answer == MsgYes && OpenPreferences) OpenPreferences();
  }
  Refresh();
}

void ClientWindowForm::Refresh() {
  const Phase p = play_.Client().CurrentPhase();
  const bool calling = p == Phase::AwaitingIdRequest || p == Phase::AwaitingAcceptance;
  CONNECTCommand.Enabled = !calling && p != Phase::AwaitingGame && p != Phase::ClientInGame;
  // A call that ended before the host accepted it (refused at once: nothing listens there)
  // says so; the line kept saying the host was being located.
  if (calling_ && p == Phase::None) MESSAGELabel.Caption = " Could not connect to the host computer. ";
  if (!calling) calling_ = false;
  if (p == Phase::AwaitingGame && Visible) Visible = false;  // accepted: the window hides
}

void ClientWindowForm::MyScreenText_Change(const std::string& text) {
  MyScreenText = text;
  play_.W().program.BBsetup.ScreenName = Trim(text);
}

void ClientWindowForm::IPlist_Click(int index) {
  if (index < 0 || index >= static_cast<int>(IPlist.size())) return;
  IPText = Trim(Left(IPlist[static_cast<std::size_t>(index)], 20));
}

void ClientWindowForm::CONNECTCommand_Click() {
  World& w = play_.W();
  Prompter& p = *w.services.Prompt;
  w.program.BBsetup.ScreenName = Trim(MyScreenText);
  if (Trim(MyScreenText).empty()) {
    p.Ask("You must enter a screen name!", "You must enter a screen name!", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  const std::string address = UCase(Trim(IPText));
  if (address.size() < 3) {
    p.Ask("Please enter a valid IP address!", "Please enter a valid IP address!", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  // The name the call sends is kept in the setup file: the main window's activation reads it
  // again, which dropped a name only typed here (a later call of the run went as "MyName").
  try {
    SaveSetup(w);
  } catch (const IoError&) {
    // The name still goes with this call.
  }
  std::string error;
  std::unique_ptr<Connection> c = play_.Service().Connect(address, play_.GamePort(), error);
  if (c == nullptr) {
    p.Ask(kNoNetworkText, kNoNetworkText, MsgButtons::Ok, MsgIcon::None);
    return;
  }
  play_.Client().StartCall(std::move(c));
  CONNECTCommand.Enabled = false;
  calling_ = true;
  MESSAGELabel.Caption = " Locating host computer... ";
  PlayHandshakeSound(w, "dial.wav");
}

void ClientWindowForm::CancelCommand_Click() {
  calling_ = false;
  play_.Client().Close();
  NetState& n = play_.W().net;
  n.InternetHostSide = 0;
  n.InternetClientSide = 0;
  n.InternetHosting = "N";
  n.InternetClientConnected = "N";
  CONNECTCommand.Enabled = true;
  Visible = false;
}

// ---- the chat -------------------------------------------------------------------------------

void ChatForm::Form_Load() { Size = LayOutInternetWindow(play_.W(), kDesignWidth, kDesignHeight, 0.6, 0.6); }

Session& ChatForm::Current() {
  if (Session* s = play_.Active()) return *s;
  return play_.W().net.InternetHosting == "Y" ? play_.Host() : play_.Client();
}

void ChatForm::Refresh() {
  // A list that has shown nothing yet takes the lines of the session on; afterwards every line
  // comes through AddLine, an earlier session's kept (the chat of the run is one).
  if (!linesTaken_) {
    const Session& s = Current();
    ChatList.assign(s.ChatLines.begin(), s.ChatLines.end());
    linesTaken_ = true;
  }
  SelectedLine = ChatList.size() > 5 ? static_cast<int>(ChatList.size()) - 1 : -1;
  // The game window's light; outside a game nobody waits for a call; no session, no light.
  const NetState& n = play_.W().net;
  const bool on = n.InternetHosting == "Y" || n.InternetClientConnected == "Y";
  const bool inGame = play_.W().game.GameInProgress == "Y" && (n.InternetHostSide > 0 || n.InternetClientSide > 0);
  LightColor = !on ? 0 : inGame ? n.MessageShapeColor : kStatusGreen;
}

bool ChatForm::AddLine(const Session&, const std::string& line) {
  linesTaken_ = true;
  ChatList.push_back(line);
  if (ChatList.size() > kChatLinesKept) ChatList.erase(ChatList.begin());
  SelectedLine = ChatList.size() > 5 ? static_cast<int>(ChatList.size()) - 1 : -1;
  return true;
}

void ChatForm::SENDCommand_Click() {
  World& w = play_.W();
  if (w.net.InternetHosting != "Y" && w.net.InternetClientConnected != "Y") {
    w.services.Prompt->Beep();
    return;
  }
  Session& s = w.net.InternetHosting == "Y" ? play_.Host() : play_.Client();
  s.SendChat(ChatText);
  ChatText.clear();
}

void ChatForm::CLEARCommand_Click() {
  ChatText.clear();
  ChatList.clear();
  SelectedLine = -1;
}

// ---- the settings ---------------------------------------------------------------------------

void InternetSettingsForm::Form_Load() {
  Loaded = true;
  try {
    LoadAddressBook(w_);
  } catch (const IoError&) {
    // A book that cannot be read leaves the one in memory.
  }
}

void InternetSettingsForm::Form_Activate() {
  // Only the screen name and Ok are in view; the rest lies below.
  Height = kInternetSettingsHeight;
  const SetupRecord& setup = w_.program.BBsetup;
  MyScreenNameText = setup.ScreenName.Get();
  MyIpAddressText = setup.MyIpAddress.Get();
  ReceiveLiveScoreUpdatesCheck = setup.LiveScoreUpdates != 0;
  SendLiveScoreUpdatesCheck = setup.SendLiveScoreUpdates != 0;
  AlwaysDisplayLiveUpdatesCheck = setup.AlwaysShowLiveScoreBox != 0;
  Visible = true;
}

void InternetSettingsForm::MyScreenNameText_Change(const std::string& text) {
  MyScreenNameText = text;
  w_.program.BBsetup.ScreenName = Trim(text);
}

void InternetSettingsForm::MyIpAddressText_Change(const std::string& text) {
  MyIpAddressText = text;
  w_.program.BBsetup.MyIpAddress = Trim(text);
}

void InternetSettingsForm::OkCommand_Click() {
  SetupRecord& setup = w_.program.BBsetup;
  setup.LiveScoreUpdates = ReceiveLiveScoreUpdatesCheck ? 1 : 0;
  setup.SendLiveScoreUpdates = SendLiveScoreUpdatesCheck ? 1 : 0;
  setup.AlwaysShowLiveScoreBox = AlwaysDisplayLiveUpdatesCheck ? 1 : 0;
  try {
    SaveSetup(w_);
  } catch (const IoError& e) {
    w_.services.Prompt->Ask(e.what(), "Internet Settings", MsgButtons::Ok, MsgIcon::Exclamation);
  }
  Visible = false;
}

}  // namespace tf::net
