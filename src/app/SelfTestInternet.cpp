// The internet drives: two copies of the program on one screen, one hosting and one calling
// it on this machine. The host opens "Host Game Session" and waits for the caller; the client
// opens "Join Game Session", types the address and connects; the host accepts; the client
// sends a chat line, the host's chat opens with it and answers; then each disconnects. Each
// copy keeps pictures of its windows.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "app/SelfTestDrive.h"
#include "app/SelfTestDrives.h"
#include "model/World.h"
#include "ui/mainwindow/MainWindow.h"

namespace tf {

namespace {

// The visible top-level window with this title.
QWidget* WindowTitled(const QString& title) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == title) return top;
  }
  return nullptr;
}

bool ButtonEnabled(const QString& title, const QString& caption) {
  QWidget* window = WindowTitled(title);
  if (window == nullptr) return false;
  for (QPushButton* b : window->findChildren<QPushButton*>()) {
    if (b->text() == caption) return b->isEnabled();
  }
  return false;
}

const QString kHostTitle = "Waiting For Incoming Call...";
const QString kClientTitle = "Join Internet Game Session";
const QString kChatTitle = "Kavrel! RA Zivareda Chat";

void Chat(SelfTestDrive& drive, const QString& text) {
  QWidget* chat = WindowTitled(kChatTitle);
  if (chat == nullptr) return;
  if (auto* line = chat->findChild<QLineEdit*>()) line->setText(text);
  SelfTestDrive::ClickButton(*chat, "&Send");
  (void)drive;
}

}  // namespace

void AddInternetHostDrive(SelfTestDrive& drive) {
  World& w = drive.Game();
  drive.Do("host a game session", [&drive] { drive.TriggerMainMenu("HostGameSession"); })
      .Until("a caller", [] { return ButtonEnabled(kHostTitle, "&Accept Call"); }, 120000)
      .Do("host window", [&drive] {
        if (QWidget* host = WindowTitled(kHostTitle)) drive.Picture(*host, "InternetHost");
      })
      .Do("accept the call", [] {
        if (QWidget* host = WindowTitled(kHostTitle)) SelfTestDrive::ClickButton(*host, "&Accept Call");
      })
      .Until("the caller's chat line", [] { return WindowTitled(kChatTitle) != nullptr; }, 120000)
      .Do("answer", [&drive] {
        Chat(drive, "Welcome! The visitors are yours.");
        if (QWidget* chat = WindowTitled(kChatTitle)) drive.Picture(*chat, "InternetHostChat");
      })
      .Do("main window", [&drive] { drive.Picture(drive.Window(), "InternetHostMain"); })
      .Until("the caller leaves", [&w] { return w.net.InternetHosting != "Y"; }, 120000);
}

void AddInternetClientDrive(SelfTestDrive& drive) {
  World& w = drive.Game();
  drive.Do("join a game session", [&drive] { drive.TriggerMainMenu("JoinGameSession"); })
      .Until("the client window", [] { return WindowTitled(kClientTitle) != nullptr; })
      .Do("call this machine", [&drive] {
        QWidget* client = WindowTitled(kClientTitle);
        if (client == nullptr) return;
        const auto edits = client->findChildren<QLineEdit*>();
        if (edits.size() >= 2) {
          edits[1]->setText("127.0.0.1");
          Q_EMIT edits[1]->textEdited("127.0.0.1");
        }
        drive.Picture(*client, "InternetClient");
        SelfTestDrive::ClickButton(*client, "&Connect");
      })
      // The host may not listen yet: a refused call enables Connect again, which is clicked anew.
      .Until("accepted", [&w, &drive] {
        if (w.net.InternetClientConnected == "Y") return true;
        if (!drive.Busy() && ButtonEnabled(kClientTitle, "&Connect")) {
          drive.Post([] {
            if (QWidget* client = WindowTitled(kClientTitle)) SelfTestDrive::ClickButton(*client, "&Connect");
          });
        }
        return false;
      }, 120000)
      .Do("open the chat", [&drive] { drive.TriggerMainMenu("InternetChat"); })
      .Until("the chat", [] { return WindowTitled(kChatTitle) != nullptr; })
      .Do("say hello", [&drive] { Chat(drive, "Hello from the client <b>not bold</b>"); })
      .Until("the host's answer", [] {
        QWidget* chat = WindowTitled(kChatTitle);
        if (chat == nullptr) return false;
        auto* list = chat->findChild<QListWidget*>();
        if (list == nullptr) return false;
        for (int i = 0; i < list->count(); ++i) {
          if (list->item(i)->text().startsWith("Opp>")) return true;
        }
        return false;
      }, 120000)
      .Do("client chat", [&drive] {
        if (QWidget* chat = WindowTitled(kChatTitle)) drive.Picture(*chat, "InternetClientChat");
        drive.Picture(drive.Window(), "InternetClientMain");
      })
      .Do("leave", [] {});
}

}  // namespace tf
