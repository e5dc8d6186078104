// The internet windows over a real TCP connection on this machine: a host window listening,
// a client window calling it, the handshake, the accepted call, a chat line each way shown as
// plain text, the disconnect; and the pictures of the four windows.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <memory>

#include "fixtures/LeagueFixture.h"
#include "internet/InternetWindows.h"
#include "platform/QtNetService.h"
#include "ui/internet/InternetWindows.h"

namespace tf {

namespace {

// A service on a port the system chooses, which the client then calls.
class TestNetService final : public net::NetService {
 public:
  bool Listen(int, std::string& error) override {
    const bool ok = real_.Listen(0, error);
    Port = real_.ListeningPort();
    return ok;
  }
  void StopListening() override { real_.StopListening(); }
  std::unique_ptr<net::Connection> Connect(const std::string& address, int, std::string& error) override {
    return real_.Connect(address, Port, error);
  }
  static inline int Port = 0;

  TestNetService() {
    real_.OnIncoming = [this](std::unique_ptr<net::Connection> c) {
      if (OnIncoming) OnIncoming(std::move(c));
    };
  }

 private:
  QtNetService real_;
};

void Keep(QWidget* window, const char* name) {
  const QByteArray dir = qgetenv("TF_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  window->grab().save(QString::fromUtf8(dir) + "/internet-" + name + ".png");
}

}  // namespace

class InternetWindows : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void aCallIsAcceptedAndChatFlowsBothWays() {
    const test::LeagueFixture league;
    std::unique_ptr<World> hw = league.MakeWorld();
    std::unique_ptr<World> cw = league.MakeWorld();
    ScriptedPrompter hostPrompts, clientPrompts;
    hw->services.Prompt = &hostPrompts;
    cw->services.Prompt = &clientPrompts;
    cw->program.BBsetup.ScreenName = "Remote <b>Joe</b>";
    TestNetService hostNet, clientNet;
    net::InternetPlay hostPlay(*hw, hostNet), clientPlay(*cw, clientNet);
    net::HostWindowForm hostForm(hostPlay);
    net::ClientWindowForm clientForm(clientPlay);
    net::ChatForm hostChatForm(hostPlay), clientChatForm(clientPlay);
    InternetHostWindow host(hostForm, nullptr);
    InternetClientWindow client(clientForm, nullptr);
    InternetChatWindow hostChat(hostChatForm, nullptr), clientChat(clientChatForm, nullptr);
    hostPlay.Changed = [&] { host.Refresh(); };
    clientPlay.Changed = [&] { client.Refresh(); };
    hostPlay.ChatArrived = [&] { hostChat.Open(); };
    clientPlay.ChatArrived = [&] { clientChat.Open(); };

    host.Open();
    QVERIFY(TestNetService::Port > 0);
    QVERIFY(!hostForm.ACCEPTCommand.Enabled);
    client.Open();
    clientForm.IPText = "127.0.0.1";
    clientForm.CONNECTCommand_Click();
    QCOMPARE(clientForm.MESSAGELabel.Caption, std::string(" Locating host computer... "));
    QTRY_VERIFY_WITH_TIMEOUT(hostForm.ACCEPTCommand.Enabled, 10000);
    host.Refresh();
    QCOMPARE(hostForm.MESSAGELabel.Caption, std::string(" 'Remote <b>Joe</b>' would like to join a game session. "));
    auto* message = host.findChild<QLabel*>();
    QVERIFY(message != nullptr);
    QCOMPARE(message->textFormat(), Qt::PlainText);
    Keep(&host, "host");
    Keep(&client, "client");

    hostForm.ACCEPTCommand_Click();
    QVERIFY(!hostForm.Visible);
    QTRY_COMPARE_WITH_TIMEOUT(cw->net.InternetClientConnected, std::string("Y"), 10000);
    QCOMPARE(hw->net.InternetHosting, std::string("Y"));
    QVERIFY(!clientForm.Visible);

    clientChatForm.ChatText = "<i>hello</i> from the client";
    clientChatForm.SENDCommand_Click();
    QTRY_VERIFY_WITH_TIMEOUT(hostChat.isVisible(), 10000);
    auto* lines = hostChat.findChild<QListWidget*>();
    QVERIFY(lines != nullptr);
    QCOMPARE(lines->count(), 1);
    QCOMPARE(lines->item(0)->text(), QString("Opp><i>hello</i> from the client"));
    hostChatForm.ChatText = "and back";
    hostChatForm.SENDCommand_Click();
    QTRY_VERIFY_WITH_TIMEOUT(clientChat.isVisible(), 10000);
    clientChat.Refresh();
    Keep(&hostChat, "chat");

    // The main window's disconnect on the host: the client's session ends too.
    hostPlay.CloseSockets();
    QCOMPARE(hw->net.InternetHosting, std::string("N"));
    QTRY_COMPARE_WITH_TIMEOUT(cw->net.InternetClientConnected, std::string("N"), 10000);

    net::InternetSettingsForm settingsForm(*hw);
    InternetSettingsWindow settings(settingsForm, nullptr);
    settings.Open();
    Keep(&settings, "settings");
  }
};

}  // namespace tf

QTEST_MAIN(tf::InternetWindows)
#include "InternetWindowsTest.moc"
