// The internet kill drives: two copies of the program on one screen, one hosting and one
// calling it on this machine. The host starts an exhibition and gives the caller the visitors;
// when it has confirmed its pre-game window it says so in the chat, and from then on each copy
// calls its own side's plays as a person does. Once the game has had three plays each copy
// stops calling, prints "kill: ready" and waits: the test's script kills one of the two
// (SIGKILL, nothing of it runs after). The other copy tells its person at once, in a box whose
// moment it prints on the standard error ("told at <seconds since 1970>"), and goes on as a
// session's end has it: the host coaches both sides, calls plays for each of them (its
// opponent's visitors among them) and leaves the game, kept for Resume Game; the client's game
// window closes and its main window returns with its league menus. Each copy keeps pictures of
// its windows.

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "drives/SelfTestGameMoves.h"
#include "drives/SelfTestSettings.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "ui/game/GameWindow.h"
#include "ui/internet/InternetWindows.h"
#include "mainwindow/MainMenu.h"
#include "ui/mainwindow/MainWindow.h"

namespace tf {

namespace {

const QString kKillHostTitle = "Waiting For Incoming Call...";
const QString kKillClientTitle = "Join Internet Game Session";
const QString kKillChatTitle = "Kavrel! RA Zivareda Chat";
const QString kKickOffLine = "Opp>Kick off when you like.";
// The plays of the game before the copies stop and one is killed.
constexpr int kPlaysBeforeKill = 3;

QWidget* ShownTitled(const QString& title) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == title) return top;
  }
  return nullptr;
}

bool TitledButtonEnabled(const QString& title, const QString& caption) {
  QWidget* window = ShownTitled(title);
  if (window == nullptr) return false;
  for (QPushButton* b : window->findChildren<QPushButton*>()) {
    if (b->text() == caption) return b->isEnabled();
  }
  return false;
}

// The box that tells the person the connection has closed.
QMessageBox* LostConnectionBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return nullptr;
  return box->text().startsWith("The connection to ") ? box : nullptr;
}

// The side that calls in the situation (0 when none does).
int ActingSide(const World& w) {
  const LongCode& s = w.game.GameSituation;
  if (IsOneOf(s, "OFFENSE-AUDIBLE", "FIELDGOAL", "OFFENSE", "EXTRAPOINTOFFENSE", "KICKRETURN", "KICKRETURN-2", "PUNT",
              "EXTRAPOINT"))
    return w.play.OffenseSide;
  if (IsOneOf(s, "FIELDGOALRETURN", "DEFENSE", "EXTRAPOINTDEFENSE", "PUNTRETURN", "PUNTRETURN-2", "KICKOFF"))
    return w.play.DefenseSide;
  return 0;
}

// One call of this copy's person when it is his turn; `made` counts them, each printed with
// the side it was made for.
bool CallOnce(SelfTestDrive& drive, PersonSideState& s, const char* who, std::vector<int>& sides) {
  GameWindow* window = PersonsGameFree(drive, s.Pictured);
  if (window == nullptr) return false;
  window->Sync();
  if (drive.Game().net.InternetMyTurn != 1) return false;
  const int side = ActingSide(drive.Game());
  const std::string situation = drive.Game().game.GameSituation.Str();
  if (!CoachMove(drive, *window, s)) return false;
  ++s.Moves;
  sides.push_back(side);
  std::printf("%s move %d (situation %s, side %d)\n", who, s.Moves, situation.c_str(), side);
  std::fflush(stdout);
  return true;
}

// Calls this copy's plays until the game has had its plays before the kill, then says so.
void PlayUntilTheKill(SelfTestDrive& drive, const char* who) {
  auto state = std::make_shared<PersonSideState>();
  auto sides = std::make_shared<std::vector<int>>();
  drive.Until(std::string("the ") + who + "'s calls before the kill", [&drive, state, sides, who] {
    if (drive.Game().game.PlayCount >= kPlaysBeforeKill && !drive.Busy() && SelfTestDrive::NoModal()) return true;
    CallOnce(drive, *state, who, *sides);
    return false;
  }, 300000);
  drive.Do("ready to be killed", [&drive, who] {
    if (GameWindow* window = ShownGameWindow()) drive.Picture(*window, std::string("GameWindow-") + who + "-before-kill");
    std::printf("kill: ready\n");
    std::fflush(stdout);
  });
  // The copy that is killed ends here; the other is told.
  drive.Until("told that the connection has closed", [] { return LostConnectionBox() != nullptr; }, 120000)
      .Do("the box", [&drive, who] {
        QMessageBox* box = LostConnectionBox();
        if (box == nullptr) return;
        std::fprintf(stderr, "told at %.3f\n", static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
        std::fflush(stderr);
        std::printf("told: %s\n", box->text().replace('\n', ' ').toStdString().c_str());
        std::fflush(stdout);
        drive.Picture(*box, std::string("LostConnection-") + who);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
      });
}

}  // namespace

void AddInternetKillHostDrive(SelfTestDrive& drive) {
  World& w = drive.Game();
  drive.Do("host a game session", [&drive] { drive.TriggerMainMenu("HostGameSession"); })
      .Until("a caller", [] { return TitledButtonEnabled(kKillHostTitle, "&Accept Call"); }, 120000)
      .Do("accept the call", [&drive] {
        if (QWidget* host = ShownTitled(kKillHostTitle)) {
          drive.Picture(*host, "KillHost-caller");
          SelfTestDrive::ClickButton(*host, "&Accept Call");
        }
      })
      .Then("menu Play > Exhibition Game", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("EXHIBITION"); });
  ChooseTeams(drive);
  drive.Then("the opponent's side: the visitors",
             [] { return dynamic_cast<InternetCallWindow*>(QApplication::activeModalWidget()) != nullptr; },
             [&drive] {
               auto* call = dynamic_cast<InternetCallWindow*>(QApplication::activeModalWidget());
               if (call == nullptr) return;
               drive.Picture(*call, "KillHost-side");
               const auto buttons = call->findChildren<QPushButton*>();
               if (!buttons.isEmpty()) SelfTestDrive::Click(buttons.front());
             });
  drive.Shown<GameSetupDialog>("KillHost-PreGame", [](GameSetupDialog& setup) {
    CheckSetting(setup, "PlayClockCheck", false);
    CheckSetting(setup, "VideoChalkboardHorizontalCheck", false);
    ChooseSettingRow(setup, "DisplayOffensePlayBox", 0);
    ChooseSettingRow(setup, "SelectOffensivePlayList", 0);
    ChooseSettingRow(setup, "SelectDefensivePlayList", 0);
    ClickOk(setup);
  });
  // The caller waits for this line before it confirms its roster.
  drive.Then("the game window, and the kick-off said in the chat", [] { return ShownGameWindow() != nullptr; },
             [&w] {
               w.net.ChatOutText = "Kick off when you like.";
               w.services.Peer->SendChat(w);
             });
  PlayUntilTheKill(drive, "host");
  // Alone now: the person calls both sides, the visitors' among them.
  auto state = std::make_shared<PersonSideState>();
  auto sides = std::make_shared<std::vector<int>>();
  drive.Until("the host's calls for both sides",
              [&drive, &w, state, sides] {
                if (w.net.InternetHosting == "Y") return false;
                const bool visitors = std::find(sides->begin(), sides->end(), 1) != sides->end();
                const bool home = std::find(sides->begin(), sides->end(), 2) != sides->end();
                if (visitors && home && !drive.Busy()) return true;
                CallOnce(drive, *state, "host alone", *sides);
                return false;
              },
              240000)
      .Do("the host's game, alone", [&drive] {
        if (GameWindow* window = ShownGameWindow()) drive.Picture(*window, "GameWindow-host-alone");
      });
  LeaveGameWithCloseBox(drive, "GameWindow-host-leaving");
  drive.Until("the main window again", [] { return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr; }, 60000)
      .Do("the host's main window", [&drive] { drive.Picture(drive.Window(), "KillHost-main-after"); });
}

void AddInternetKillClientDrive(SelfTestDrive& drive) {
  World& w = drive.Game();
  drive.Do("join a game session", [&drive] { drive.TriggerMainMenu("JoinGameSession"); })
      .Until("the client window", [] { return ShownTitled(kKillClientTitle) != nullptr; })
      .Do("call this machine", [] {
        QWidget* client = ShownTitled(kKillClientTitle);
        if (client == nullptr) return;
        const auto edits = client->findChildren<QLineEdit*>();
        if (edits.size() >= 2) {
          edits[1]->setText("127.0.0.1");
          Q_EMIT edits[1]->textEdited("127.0.0.1");
        }
        SelfTestDrive::ClickButton(*client, "&Connect");
      })
      // The host may not listen yet: a refused call enables Connect again, which is clicked anew.
      .Until("accepted", [&w, &drive] {
        if (w.net.InternetClientConnected == "Y") return true;
        if (!drive.Busy() && TitledButtonEnabled(kKillClientTitle, "&Connect")) {
          drive.Post([] {
            if (QWidget* client = ShownTitled(kKillClientTitle)) SelfTestDrive::ClickButton(*client, "&Connect");
          });
        }
        return false;
      }, 120000)
      .Until("the host's kick-off in the chat", [] {
        QWidget* chat = ShownTitled(kKillChatTitle);
        auto* list = chat != nullptr ? chat->findChild<QListWidget*>() : nullptr;
        if (list == nullptr) return false;
        for (int i = 0; i < list->count(); ++i) {
          if (list->item(i)->text() == kKickOffLine) return true;
        }
        return false;
      }, 180000)
      .Do("the chat put aside", [&drive] {
        if (QWidget* chat = ShownTitled(kKillChatTitle)) {
          drive.Picture(*chat, "KillClient-chat");
          chat->hide();
        }
      });
  PlayUntilTheKill(drive, "client");
  // The host is gone: the client's copy of the game has ended; its main window is the person's.
  drive.Until("the game window closed", [&w] {
    return ShownGameWindow() == nullptr && SelfTestDrive::NoModal() && w.net.InternetClientConnected == "N";
  }, 60000)
      .Until("the league menus back", [&drive] {
        const MenuItem* play = drive.Form().FindMenu("PLAYGAME");
        return play != nullptr && play->Usable();
      }, 30000)
      .Do("the client's main window", [&drive] { drive.Picture(drive.Window(), "KillClient-main-after"); });
}

}  // namespace tf
