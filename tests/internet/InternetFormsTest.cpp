// The internet windows' form models: the host window's listening (again after a caller has
// gone, and on "Host Game Session" while it is open), its Esc, and a named caller bringing it
// up; the port read anew at each listen and each call; the chat window's list; the internet
// settings window, each of its fields edited and read back from the setup file.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "internet/Connection.h"
#include "internet/InternetWindows.h"
#include "internet/MessageKinds.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf::net {
namespace {

const test::LeagueFixture& FormsLeague() {
  static const test::LeagueFixture league{{.Seed = 6}};
  return league;
}

// The host's listening, with callers joined in memory.
class ListeningNet final : public NetService {
 public:
  bool Listen(int port, std::string&) override {
    Listening = true;
    Ports.push_back(port);
    return true;
  }
  void StopListening() override { Listening = false; }
  std::unique_ptr<Connection> Connect(const std::string&, int port, std::string&) override {
    Ports.push_back(port);
    Calls.push_back(std::make_unique<LoopbackPair>());
    return Calls.back()->TakeClientEnd();
  }
  LoopbackPair& Call() {
    Calls.push_back(std::make_unique<LoopbackPair>());
    if (OnIncoming) OnIncoming(Calls.back()->TakeHostEnd());
    return *Calls.back();
  }
  bool Listening = false;
  std::vector<int> Ports;
  std::vector<std::unique_ptr<LoopbackPair>> Calls;
};

struct HostDesk {
  HostDesk() { w->services.Prompt = &prompts; }
  // A caller connects and names himself.
  LoopbackPair& NamedCaller(const std::string& name) {
    LoopbackPair& pair = net.Call();
    pair.ClientEnd().Send(FrameMessage("HERE IS MY NAME", name));
    pair.Pump();
    form.Refresh();
    return pair;
  }
  std::unique_ptr<World> w = FormsLeague().MakeWorld();
  ScriptedPrompter prompts;
  ListeningNet net;
  InternetPlay play{*w, net};
  HostWindowForm form{play};
};

// Each internet window lays itself out at its load: the screen's width times the smaller of its
// cap and its factor x its design's shape over the screen's, the shape kept, the 8-point design
// font scaled by the height factor.
TEST(InternetWindows, EachLaysItselfOutByItsFactorAndCap) {
  struct Case {
    const char* Window;
    int ScreenWidth, ScreenHeight;
    double Width, Height, FontSize;
  };
  const Case cases[] = {
      {"host", 1920, 1080, 10080, 3067.8261, 11.687},    // the cap 0.35 (factor 0.45)
      {"host", 1024, 768, 5376, 1636.1739, 6.233},
      {"client", 1920, 1080, 10080, 6240, 12.8},          // the cap 0.35 (factor 0.5)
      {"client", 1024, 768, 5376, 3328, 6.8267},
      {"chat", 1920, 1080, 15795, 9720, 16.2},            // the factor 0.6 (below the cap 0.6)
      {"chat", 1024, 768, 9216, 5671.3846, 9.4523},
      {"opponent's side", 1920, 1080, 11520, 4320, 15.36},  // the cap 0.4 (factor 0.4)
      {"opponent's side", 1024, 768, 6144, 2304, 8.192},
  };
  for (const Case& c : cases) {
    HostDesk d;
    FixedScreen screen;
    screen.Size.WidthPixels = c.ScreenWidth;
    screen.Size.HeightPixels = c.ScreenHeight;
    d.w->services.Screen = &screen;
    d.w->program.ScreenAspectRatio = static_cast<double>(c.ScreenWidth) / c.ScreenHeight;
    InternetWindowSize size;
    const std::string window = c.Window;
    if (window == "host") {
      d.form.Form_Load();
      size = d.form.Size;
      d.form.Hide();
    } else if (window == "client") {
      ClientWindowForm client(d.play);
      client.Form_Load();
      size = client.Size;
    } else if (window == "chat") {
      ChatForm chat(d.play);
      chat.Form_Load();
      size = chat.Size;
    } else {
      InternetCallForm call(d.play);
      call.Form_Load();
      size = call.Size;
    }
    SCOPED_TRACE(window + " " + std::to_string(c.ScreenWidth));
    EXPECT_NEAR(size.Width, c.Width, 1e-3);
    EXPECT_NEAR(size.Height, c.Height, 1e-3);
    EXPECT_NEAR(size.FontSize, c.FontSize, 1e-3);
    d.w->services.Screen = &d.w->services.HeadlessScreen;
  }
}

TEST(HostWindow, EscClosesWhileListeningAndDeclinesACaller) {
  HostDesk d;
  d.form.Form_Load();
  ASSERT_TRUE(d.net.Listening);
  d.form.EscapeKey();
  EXPECT_FALSE(d.form.Visible) << "Esc closes the window while it listens";
  EXPECT_FALSE(d.net.Listening) << "and nothing listens unseen";
  d.form.Form_Load();
  ASSERT_TRUE(d.net.Listening);
  d.NamedCaller("Joe");
  ASSERT_TRUE(d.form.DECLINECommand.Enabled);
  d.form.EscapeKey();
  EXPECT_FALSE(d.form.Visible) << "Esc is Decline";
  EXPECT_TRUE(d.play.Host().Connected()) << "the caller waits";
  EXPECT_EQ(d.play.Host().CurrentPhase(), Phase::CallerIdentified);
}

TEST(HostWindow, ACallerWhoNamesHimselfBringsTheWindowUpOnce) {
  HostDesk d;
  d.form.Form_Load();
  // The window is hidden (its close box) while the person waits ... and listens no more.
  d.form.Hide();
  EXPECT_FALSE(d.net.Listening);
  d.form.Form_Load();
  EXPECT_TRUE(d.net.Listening);
  d.form.Visible = false;  // put out of sight some other way while listening goes on
  d.NamedCaller("Joe");
  EXPECT_TRUE(d.form.Visible);
  EXPECT_EQ(d.form.MESSAGELabel.Caption, " 'Joe' would like to join a game session. ");
  d.form.DECLINECommand_Click();
  d.form.Refresh();
  EXPECT_FALSE(d.form.Visible) << "declined, it stays hidden";
  d.form.Form_Activate();
  EXPECT_TRUE(d.form.Visible);
  EXPECT_TRUE(d.form.ACCEPTCommand.Enabled) << "the same caller is offered again";
}

TEST(HostWindow, AfterACallerHasGoneTheOpenWindowListensAgain) {
  HostDesk d;
  d.form.Form_Load();
  LoopbackPair& first = d.NamedCaller("First");
  EXPECT_FALSE(d.net.Listening);
  first.Drop(false);
  d.form.Refresh();
  EXPECT_TRUE(d.net.Listening) << "the window is open: the host listens again";
  EXPECT_FALSE(d.form.ACCEPTCommand.Enabled);
  EXPECT_EQ(d.form.MESSAGELabel.Caption, " The caller hung up. Waiting for another call... ");
  // An accepted session that ends leaves the host listening only once the window is shown
  // again ("Host Game Session").
  d.NamedCaller("Second");
  d.form.ACCEPTCommand_Click();
  ASSERT_EQ(d.w->net.InternetHosting, "Y");
  d.net.Calls.back()->Drop(false);
  EXPECT_EQ(d.w->net.InternetHosting, "N");
  EXPECT_FALSE(d.net.Listening);
  d.form.Form_Load();
  EXPECT_TRUE(d.net.Listening);
  // The window open and listening: shown again, nothing changes.
  d.form.Form_Activate();
  EXPECT_TRUE(d.net.Listening);
}

// The port is asked for at each listen and each call, so a changed installation file counts
// at once.
TEST(HostWindow, ThePortIsReadAnewAtEachListenAndEachCall) {
  HostDesk d;
  int port = 40000;
  d.play.GamePort = [&port] { return port; };
  d.form.Form_Load();
  port = 40001;
  d.form.Hide();
  d.form.Form_Load();
  ClientWindowForm client(d.play);
  client.Form_Load();
  client.MyScreenText = "Me";
  client.IPText = "127.0.0.1";
  port = 40002;
  client.CONNECTCommand_Click();
  EXPECT_EQ(d.net.Ports, (std::vector<int>{40000, 40001, 40002}));
}

// The chat's list: each line added at the end, the first going past 500; Clear empties it;
// a line of another session takes that session's lines.
TEST(ChatWindow, LinesAreAddedAtTheEndAndTheListKeeps500) {
  HostDesk d;
  d.form.Form_Load();
  d.NamedCaller("Chatty");
  d.form.ACCEPTCommand_Click();
  ChatForm chat(d.play);
  int appended = 0, retaken = 0;
  d.play.ChatLineAdded = [&](const Session& s, const std::string& line) { (chat.AddLine(s, line) ? appended : retaken)++; };
  chat.Refresh();
  for (int i = 0; i < 502; ++i) {
    chat.ChatText = "line " + std::to_string(i);
    chat.SENDCommand_Click();
  }
  EXPECT_EQ(appended, 502);
  EXPECT_EQ(retaken, 0);
  ASSERT_EQ(chat.ChatList.size(), 500u);
  EXPECT_EQ(chat.ChatList.front(), "You>line 2");
  EXPECT_EQ(chat.ChatList.back(), "You>line 501");
  EXPECT_EQ(chat.SelectedLine, 499);
  chat.CLEARCommand_Click();
  EXPECT_TRUE(chat.ChatList.empty());
  chat.Refresh();
  EXPECT_TRUE(chat.ChatList.empty()) << "cleared stays cleared";
  chat.ChatText = "after";
  chat.SENDCommand_Click();
  EXPECT_EQ(chat.ChatList, std::vector<std::string>{"You>after"});
  EXPECT_EQ(chat.SelectedLine, -1) << "five lines or fewer: none selected";
}

// The chat's light is the game window's: red while the opponent calls, green on this machine's
// turn, green outside a game, black once the session has ended, and black already behind the
// box that tells the person (it stayed green there).
TEST(ChatWindow, TheLightIsTheGameWindowsAndGoesOutWithTheSession) {
  HostDesk d;
  World& w = *d.w;
  d.form.Form_Load();
  LoopbackPair& caller = d.NamedCaller("Chatty");
  d.form.ACCEPTCommand_Click();
  ChatForm chat(d.play);
  d.play.Changed = [&chat] { chat.Refresh(); };
  chat.Refresh();
  EXPECT_EQ(chat.LightColor, kStatusGreen) << "no game yet";
  w.game.GameInProgress = "Y";
  w.net.InternetHostSide = 2;
  w.net.InternetClientSide = 1;
  w.net.MessageShapeColor = kStatusRed;
  chat.Refresh();
  EXPECT_EQ(chat.LightColor, kStatusRed);
  class LightAtTheBox final : public Prompter {
   public:
    explicit LightAtTheBox(const ChatForm& chat) : chat_(chat) {}
    int Ask(const std::string&, const std::string&, MsgButtons, MsgIcon) override {
      Seen.push_back(chat_.LightColor);
      return MsgOk;
    }
    std::vector<long> Seen;

   private:
    const ChatForm& chat_;
  } box(chat);
  w.services.Prompt = &box;
  caller.Drop(false);
  EXPECT_EQ(box.Seen, std::vector<long>{0}) << "the light is out behind the box";
}

// The client's chat window is hidden when its session ends; the host's stays, showing the
// opponent's last lines.
TEST(ChatWindow, TheClientsSessionEndingHidesItsChatTheHostsDoesNot) {
  for (const bool client : {true, false}) {
    SCOPED_TRACE(client ? "the client" : "the host");
    HostDesk d;
    int hidden = 0;
    d.play.ClientEnded = [&hidden] { ++hidden; };
    if (client) {
      ClientWindowForm window(d.play);
      window.Form_Load();
      window.MyScreenText_Change("Remote");
      window.IPText = "127.0.0.1";
      window.CONNECTCommand_Click();
      ASSERT_FALSE(d.net.Calls.empty());
      LoopbackPair& host = *d.net.Calls.back();
      host.HostEnd().Send(FrameMessage("ID-REQUEST") + FrameMessage("CALLACCEPTED"));
      host.Pump();
      ASSERT_EQ(d.w->net.InternetClientConnected, "Y");
      host.Drop(true);
    } else {
      d.form.Form_Load();
      LoopbackPair& caller = d.NamedCaller("Chatty");
      d.form.ACCEPTCommand_Click();
      caller.Drop(false);
    }
    EXPECT_EQ(hidden, client ? 1 : 0);
  }
}

// The screen name typed in the client window is the one the next call sends, in a later
// session of the run too: the main window's activation reads the setup file again, which
// reset it to "MyName". The call keeps it in the setup file.
TEST(ClientWindow, TheScreenNameTypedOutlivesTheMainWindowsActivation) {
  HostDesk d;
  World& w = *d.w;
  LoadSetup(w);
  w.program.BBsetup.ScreenNameHintShown = 44;
  ClientWindowForm window(d.play);
  window.Form_Load();
  window.Form_Activate();
  window.MyScreenText_Change("Remote Coach");
  window.IPText = "127.0.0.1";
  window.CONNECTCommand_Click();
  ASSERT_FALSE(d.net.Calls.empty());
  LoadSetup(w);  // the main window activates
  EXPECT_EQ(w.program.BBsetup.ScreenName.Get(), "Remote Coach");
  window.CancelCommand_Click();
  window.Form_Activate();
  EXPECT_EQ(window.MyScreenText, "Remote Coach");
}

// A call the host refuses at once (nothing listens) says so in the client window, Connect
// enabled again; it kept saying " Locating host computer... ".
TEST(ClientWindow, ACallRefusedAtOnceSaysItCouldNotConnect) {
  HostDesk d;
  ClientWindowForm window(d.play);
  d.play.Changed = [&window] { window.Refresh(); };
  window.Form_Load();
  window.MyScreenText_Change("Remote");
  window.IPText = "127.0.0.1";
  window.CONNECTCommand_Click();
  EXPECT_EQ(window.MESSAGELabel.Caption, " Locating host computer... ");
  EXPECT_FALSE(window.CONNECTCommand.Enabled);
  ASSERT_FALSE(d.net.Calls.empty());
  d.net.Calls.back()->Drop(true);
  EXPECT_EQ(window.MESSAGELabel.Caption, " Could not connect to the host computer. ");
  EXPECT_TRUE(window.CONNECTCommand.Enabled);
  EXPECT_TRUE(d.prompts.Shown().empty()) << "no box: the window's line says it";
}

// Each field of the internet settings, edited in the window and read back from the setup file.
TEST(InternetSettings, EachFieldIsEditedAndReadBack) {
  std::unique_ptr<World> w = FormsLeague().MakeWorld();
  ScriptedPrompter prompts;
  w->services.Prompt = &prompts;
  LoadSetup(*w);
  InternetSettingsForm form(*w);
  form.Form_Load();
  form.Form_Activate();
  EXPECT_EQ(form.Height, 2100) << "only the screen name and Ok in view";
  EXPECT_EQ(form.AlwaysDisplayLiveUpdatesCaption.Caption,
            "Always Display Live Score Updates Box When Opening Kavrel Software");
  EXPECT_EQ(form.IpSendCommand.Caption, "Send Dynamic IP Address to  League Members");
  struct Case {
    std::string Name, Address;
    bool Receive, Send, Always;
  };
  const Case cases[] = {
      {"Coach Zed", "198.51.100.4", true, false, true},
      {"  " + std::string(30, 'N') + " ", " " + std::string(30, '9'), false, true, false},
      {"Plain", "", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    form.Form_Activate();
    form.MyScreenNameText_Change(c.Name);
    form.MyIpAddressText_Change(c.Address);
    form.ReceiveLiveScoreUpdatesCheck = c.Receive;
    form.SendLiveScoreUpdatesCheck = c.Send;
    form.AlwaysDisplayLiveUpdatesCheck = c.Always;
    form.IpSendCommand_Click();
    form.OkCommand_Click();
    EXPECT_FALSE(form.Visible);
    std::unique_ptr<World> again = FormsLeague().MakeWorld();
    LoadSetup(*again);
    const SetupRecord& setup = again->program.BBsetup;
    EXPECT_EQ(setup.ScreenName.Get(), Trim(c.Name).substr(0, 25));
    EXPECT_EQ(setup.MyIpAddress.Get(), Trim(c.Address).substr(0, 25));
    EXPECT_EQ(setup.LiveScoreUpdates, c.Receive ? 1 : 0);
    EXPECT_EQ(setup.SendLiveScoreUpdates, c.Send ? 1 : 0);
    EXPECT_EQ(setup.AlwaysShowLiveScoreBox, c.Always ? 1 : 0);
    InternetSettingsForm shown(*again);
    shown.Form_Activate();
    EXPECT_EQ(shown.MyScreenNameText, Trim(c.Name).substr(0, 25));
    EXPECT_EQ(shown.MyIpAddressText, Trim(c.Address).substr(0, 25));
    EXPECT_EQ(shown.ReceiveLiveScoreUpdatesCheck, c.Receive);
    EXPECT_EQ(shown.SendLiveScoreUpdatesCheck, c.Send);
    EXPECT_EQ(shown.AlwaysDisplayLiveUpdatesCheck, c.Always);
  }
  EXPECT_TRUE(prompts.Shown().empty());
}

}  // namespace
}  // namespace tf::net
