// The internet windows over a real TCP connection on this machine: a host window listening,
// a client window calling it, the handshake, the accepted call, the host's choice of the
// opponent's side, a chat line each way shown as plain text, the disconnect; and the pictures
// of the five windows.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <cstdio>

#include <memory>
#include <utility>

#include "fixtures/GameDriver.h"
#include "data/Folders.h"
#include "data/PictureChoice.h"
#include "fixtures/LeagueFixture.h"
#include "internet/InternetWindows.h"
#include "platform/QtNetService.h"
#include "ui/common/QtWorldFixture.h"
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
  void StopListening() override {
    ++Stops;
    real_.StopListening();
  }
  static inline int Stops = 0;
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
    test::OpenForInstantGames(*cw);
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
    // As the program wires them: a line that arrives brings a hidden chat up, and each line is
    // added at the end of the list.
    hostPlay.ChatArrived = [&] {
      if (!hostChat.isVisible()) hostChat.Open();
    };
    clientPlay.ChatArrived = [&] {
      if (!clientChat.isVisible()) clientChat.Open();
    };
    hostPlay.ChatLineAdded = [&](const net::Session& session, const std::string& line) { hostChat.AddLine(session, line); };
    clientPlay.ChatLineAdded = [&](const net::Session& session, const std::string& line) {
      clientChat.AddLine(session, line);
    };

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
    // Typed in the chat window: a curly apostrophe, the euro sign and a dash travel in the
    // connection's single-byte text and arrive as typed; a character it cannot hold goes as "?".
    auto* clientLine = clientChat.findChild<QLineEdit*>();
    QVERIFY(clientLine != nullptr);
    clientLine->setText(QString::fromUtf8("It\u2019s 5\u20ac \u2013 fine \u263a"));
    QTest::keyClick(clientLine, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(lines->count(), 3, 10000);
    QCOMPARE(lines->item(1)->text(), QString("You>and back"));
    QCOMPARE(lines->item(2)->text(), QString::fromUtf8("Opp>It\u2019s 5\u20ac \u2013 fine ?"));
    // Enter sends and keeps the window open, also after the person has been on its other
    // buttons (Enter hid the in-game chat).
    QVERIFY(clientChat.isVisible());
    for (const char* caption : {"&Hide", "&Clear"}) {
      for (QPushButton* button : clientChat.findChildren<QPushButton*>()) {
        if (button->text() == caption) button->setFocus();
      }
      clientLine->setFocus();
      clientLine->setText(QString("after ") + caption);
      QTest::keyClick(clientLine, Qt::Key_Return);
      QVERIFY2(clientChat.isVisible(), caption);
    }
    QTRY_COMPARE_WITH_TIMEOUT(lines->count(), 5, 10000);
    QVERIFY(hostPlay.Host().Connected());
    Keep(&hostChat, "chat");

    // A launcher asks the host for the opponent's side: the window names both cities, and the
    // choice hands the game over on the connection.
    for (int side = 1; side <= 2; ++side) hw->sides[side].SideTeamNumber = side;
    hw->sides[1].SideTeamHeader.City.Set("Pine Falls");
    hw->sides[2].SideTeamHeader.City.Set("Harbor City");
    net::InternetCallForm callForm(hostPlay);
    InternetCallWindow call(callForm, nullptr);
    QTimer::singleShot(0, [&call] {
      QTRY_VERIFY_WITH_TIMEOUT(call.isVisible(), 10000);
      Keep(&call, "call");
      const auto buttons = call.findChildren<QPushButton*>();
      QCOMPARE(buttons.size(), 2);
      QCOMPARE(buttons[0]->text(), QString("Internet Opponent will coach Pine Falls"));
      QCOMPARE(buttons[1]->text(), QString("Internet Opponent will coach Harbor City"));
      call.close();  // no way out but a choice
      QVERIFY(call.isVisible());
      buttons[0]->click();
    });
    call.Open();
    QVERIFY(!call.isVisible());
    QCOMPARE(hw->net.InternetClientSide, 1);
    QCOMPARE(hw->net.InternetHostSide, 2);
    QCOMPARE(hw->sides[1].SideCoachType, std::string("H"));
    QCOMPARE(hw->sides[2].SideCoachType, std::string("H"));
    QCOMPARE(hostPlay.Host().CurrentPhase(), net::Phase::GameSent);
    // The game's 251,862 characters arrive whole over the socket and the client takes it.
    QTRY_VERIFY2_WITH_TIMEOUT(hostPlay.Host().CurrentPhase() != net::Phase::GameSent, "", 20000);
    QVERIFY2(hostPlay.Host().CurrentPhase() == net::Phase::InGame,
             (clientPlay.Client().ClosedReason + "|" + hostPlay.Host().ClosedReason).c_str());
    QCOMPARE(cw->net.InternetClientSide, 1);

    // The main window's disconnect on the host: the client's session ends too.
    hostPlay.CloseSockets();
    QCOMPARE(hw->net.InternetHosting, std::string("N"));
    QTRY_COMPARE_WITH_TIMEOUT(cw->net.InternetClientConnected, std::string("N"), 10000);

    net::InternetSettingsForm settingsForm(*hw);
    InternetSettingsWindow settings(settingsForm, nullptr);
    settings.Open();
    // The window opens as high as the screen name and Ok need; the rest lies below.
    QCOMPARE(settings.height(), 2100 / 15);
    Keep(&settings, "settings");
    settings.resize(settings.width(), 420);
    Keep(&settings, "settings-whole");
    const auto boxes = settings.findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes[2]->text(), QString("Always Display Live Score Updates Box When Opening Kavrel Software"));

    // The address book laid out as its load gives it, over the main window's background
    // picture; a member chosen, then deleted: his number stays current, his boxes empty.
    const std::string texture = InCurrentFolder(*hw, kTexturePicture);
    QVERIFY(test::WriteTexturePicture(QString::fromStdString(texture)));
    net::AddressBookForm bookForm(*hw);
    AddressBookWindow book(bookForm, nullptr);
    hw->program.BBsetup.MyIpAddress = "203.0.113.9";
    book.Open();
    QCOMPARE(book.size(), QSize(static_cast<int>(bookForm.Width / 15), static_cast<int>(bookForm.Height / 15)));
    QVERIFY(!book.palette().window().texture().isNull());
    for (const auto& [name, email] : {std::pair{"Dana Wills", "dana@example.org"}, std::pair{"Lee Ortega", "lee@example.org"}}) {
      bookForm.AddCommand_Click();
      bookForm.MemberText = name;
      bookForm.MemberText_LostFocus();
      bookForm.EmailText = email;
      bookForm.EmailText_LostFocus();
    }
    bookForm.Command2_Click();  // saved; the next showing reads the book again
    book.Open();
    const auto lists = book.findChildren<QListWidget*>();
    QCOMPARE(lists.size(), 1);
    test::ClickRow(lists[0], 1);
    QCOMPARE(bookForm.CurrentMember, 2);
    Keep(&book, "address-book");
    QPushButton* remove = nullptr;
    for (QPushButton* button : book.findChildren<QPushButton*>())
      if (button->text() == "Delete Member") remove = button;
    QVERIFY(remove != nullptr);
    hostPrompts.Expect(MsgYes);
    remove->click();
    QCOMPARE(bookForm.CurrentMember, 2);
    QCOMPARE(lists[0]->count(), 1);
    QCOMPARE(bookForm.MemberText, std::string());
    std::remove(texture.c_str());
  }

  // Waiting for a call, Accept and Decline are disabled: Esc closes the window all the same,
  // through the form, which stops listening.
  void escapeClosesTheHostWindowWhileItWaits() {
    const test::LeagueFixture league;
    std::unique_ptr<World> hw = league.MakeWorld();
    ScriptedPrompter prompts;
    hw->services.Prompt = &prompts;
    TestNetService net;
    net::InternetPlay play(*hw, net);
    net::HostWindowForm form(play);
    InternetHostWindow host(form, nullptr);
    host.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(form.Visible);
    QVERIFY(!form.DECLINECommand.Enabled);
    const int stops = TestNetService::Stops;
    QTest::keyClick(&host, Qt::Key_Escape);
    QVERIFY(!host.isVisible());
    QVERIFY(!form.Visible);
    QCOMPARE(TestNetService::Stops, stops + 1);
  }
};

}  // namespace tf

QTEST_MAIN(tf::InternetWindows)
#include "InternetWindowsTest.moc"
