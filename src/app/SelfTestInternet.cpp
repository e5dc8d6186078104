// The internet drives: two copies of the program on one screen, one hosting and one calling
// it on this machine. The host opens "Host Game Session" and waits for the caller; the client
// opens "Join Game Session", types the address and connects; the host accepts; the client
// sends a chat line, the host's chat opens with it and answers. Then the host starts a league
// game from the Play menu, gives the caller the visitors in the side choice and confirms the
// pre-game window; each copy calls its own side's plays in its game window as a person does
// (the client's calls travel to the host) until each has called a few. The client then
// disconnects and leaves; the host, coaching both sides now, leaves the game. Each copy keeps
// pictures of its windows.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <QMessageBox>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/SelfTestDrive.h"
#include "app/SelfTestDrives.h"
#include "app/SelfTestGameMoves.h"
#include "app/SelfTestSettings.h"
#include "model/World.h"
#include "ui/game/GameWindow.h"
#include "ui/internet/InternetWindows.h"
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

// The calls each copy makes of its own side before the client leaves.
constexpr int kCallsEach = 3;

// Each copy's own side in the game: its dialogs answered, its calls made from the panels.
// True once it has made its calls and `enough` holds.
bool PlayOwnSide(SelfTestDrive& drive, PersonSideState& s, const char* who, const std::function<bool()>& enough) {
  GameWindow* window = PersonsGameFree(drive, s.Pictured);
  if (window == nullptr) return false;
  window->Sync();
  if (s.Moves >= kCallsEach && enough()) return true;
  // A person calls on his own turn only: while the opponent calls, a cover hides the panels.
  if (drive.Game().net.InternetMyTurn != 1) return false;
  const int before = s.Moves;
  if (CoachMove(drive, *window, s)) {
    ++s.Moves;
    std::printf("%s move %d (situation %s, play %d)\n", who, s.Moves, drive.Game().game.GameSituation.Str().c_str(),
                drive.Game().game.PlayCount);
    std::fflush(stdout);
    if (before == 0) drive.Picture(*window, std::string("GameWindow-") + who + "-first-call");
  }
  return false;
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
      .Do("main window", [&drive] {
        drive.Picture(drive.Window(), "InternetHostMain");
        if (QWidget* chat = WindowTitled(kChatTitle)) chat->hide();
      })
      .Do("menu Play > Unscheduled League Game", [&drive] { drive.TriggerMainMenu("League"); });
  ChooseTeams(drive);
  drive.Then("the opponent's side: the visitors",
             [] { return dynamic_cast<InternetCallWindow*>(QApplication::activeModalWidget()) != nullptr; },
             [&drive] {
               auto* call = dynamic_cast<InternetCallWindow*>(QApplication::activeModalWidget());
               if (call == nullptr) return;
               drive.Picture(*call, "InternetCall");
               const auto buttons = call->findChildren<QPushButton*>();
               if (!buttons.isEmpty()) SelfTestDrive::Click(buttons.front());
             });
  drive.Shown<GameSetupDialog>("PreGame-internet", [](GameSetupDialog& setup) {
    CheckSetting(setup, "PlayClockCheck", false);
    CheckSetting(setup, "VideoChalkboardHorizontalCheck", false);
    ChooseSettingRow(setup, "DisplayOffensePlayBox", 0);
    ChooseSettingRow(setup, "SelectOffensivePlayList", 0);
    ChooseSettingRow(setup, "SelectDefensivePlayList", 0);
    ClickOk(setup);
  });
  auto state = std::make_shared<PersonSideState>();
  // The host calls its side until the client, having called its own, leaves.
  drive.Until("the host's calls, until the caller leaves",
              [&drive, &w, state] {
                const bool done = PlayOwnSide(drive, *state, "host", [&w] { return w.net.InternetHosting != "Y"; });
                if (done) {
                  if (GameWindow* window = ShownGameWindow()) drive.Picture(*window, "GameWindow-host");
                }
                return done;
              },
              480000);
  LeaveGameWithCloseBox(drive, "GameWindow-host-alone");
  // The main window takes the person back once the game window has gone.
  drive.Until("the main window again", [] { return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr; }, 60000)
      .Do("the host's main window", [&drive] { drive.Picture(drive.Window(), "InternetHostAfterGame"); });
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
        if (QWidget* chat = WindowTitled(kChatTitle)) {
          drive.Picture(*chat, "InternetClientChat");
          chat->hide();
        }
        drive.Picture(drive.Window(), "InternetClientMain");
      });
  auto state = std::make_shared<PersonSideState>();
  // The client's person reads his game window a while first: the host is still confirming its
  // pre-game window, and a roster confirmed before that would reach it in the middle.
  auto shownAt = std::make_shared<double>(0);
  drive.Until("the client's game window", [] { return ShownGameWindow() != nullptr; }, 120000)
      .Do("read the game window", [&drive, shownAt] { *shownAt = drive.Elapsed(); })
      .Until("a while", [&drive, shownAt] { return drive.Elapsed() - *shownAt > 10; });
  drive.Until("the client's calls", [&drive, &w, state] {
    return PlayOwnSide(drive, *state, "client", [&w] { return w.game.PlayCount >= kCallsEach + 1; });
  }, 480000);
  drive.Do("the client's game", [&drive] {
    if (GameWindow* window = ShownGameWindow()) drive.Picture(*window, "GameWindow-client");
  });
  // The disconnect asks first; it is answered Yes.
  drive.Do("menu Internet > Disconnect From Internet Opponent", [&drive] { drive.TriggerMainMenu("InternetDisconnect"); })
      .Until("disconnected", [&drive, &w] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box != nullptr && box->isVisible()) {
          if (QAbstractButton* yes = box->button(QMessageBox::Yes)) drive.Post([yes] { yes->click(); });
          else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) drive.Post([ok] { ok->click(); });
          return false;
        }
        return w.net.InternetClientConnected != "Y";
      }, 60000);
}

}  // namespace tf
