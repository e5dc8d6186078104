// The refusal drive: one copy of the program hosts, and a hostile caller (the test's script,
// not a copy of the program) sends at the coin toss a choice the host must refuse. Three
// sessions, one refused choice each, each in an exhibition with the caller on the visitors'
// side:
//   1. the caller wins the toss and kicks, and sends a second Kick with it;
//   2. the host wins, and while its person chooses the caller sends Receive;
//   3. under league rules without deferral, the caller wins and sends Defer.
// Each time the host must close the session and tell its person in a box on the screen (the
// display's own picture of it is kept), which the person answers; then the host's windows are
// his again: where the toss window still stands a click on its Receive is taken, and the game
// window's close request (as a window manager sends it) asks "End The Game In Progress?",
// answered Yes. The person's clicks and the close request go through the display server: the
// drive prints them as "hand: click <x> <y>" and "hand: close <window>" for the test's helper,
// which carries them out, so a window that a modal box blocks does not take them, and a box
// that lies under another window is not clicked.

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "drives/SelfTestGameMoves.h"
#include "drives/SelfTestSettings.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "ui/game/GameWindow.h"
#include "ui/game/InGameDialogSkins.h"
#include "ui/internet/InternetWindows.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/settings/SettingsDialog.h"

namespace tf {

namespace {

const QString kRefusalHostTitle = "Waiting For Incoming Call...";

struct RefusedAct {
  const char* Name;     // as the hostile caller names it
  int TossWinner;       // the side that wins the toss (the caller coaches side 1)
  bool TossStandsAfter; // the host's toss window still stands once the session has ended
};

constexpr RefusedAct kRefusedActs[] = {
    {"second-kick", 1, false},
    {"receive-early", 2, true},
    {"defer-off", 1, true},
};

QWidget* TitledWindow(const QString& title) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == title) return top;
  }
  return nullptr;
}

bool AcceptEnabled() {
  QWidget* window = TitledWindow(kRefusalHostTitle);
  if (window == nullptr) return false;
  for (QPushButton* b : window->findChildren<QPushButton*>()) {
    if (b->text() == "&Accept Call") return b->isEnabled();
  }
  return false;
}

// The random source steered so that its next draw of 1 or 2, the toss's, is `winner`.
void SteerTossTo(World& w, int winner) {
  for (int i = 0; i < 64; ++i) {
    Generator probe = w.program.RandomGenerator;
    if (probe.UpTo(2) == winner) return;
    w.program.RandomGenerator.Next();
  }
}

// The box that tells the person a message of the opponent was refused.
QMessageBox* RefusalBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible() || !box->text().contains("was refused")) return nullptr;
  return box;
}

// On the screen: the display shows the window where it stands, as the window draws itself (a
// window that is mapped but lies under another, or never mapped, is not).
bool OnTheScreen(QWidget* window) {
  if (window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) return false;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  const QRect at = window->geometry();
  const QImage shown = screen->grabWindow(0, at.x(), at.y(), at.width(), at.height()).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shown.size() != drawn.size() || shown.isNull()) return false;
  long differ = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) differ += shown.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
  // The pointer may stand over it.
  return differ * 50 < static_cast<long>(shown.width()) * shown.height();
}

// The person's click on a button, through the display server.
void HandClick(QPushButton* button) {
  const QPoint at = button->mapToGlobal(QPoint(button->width() / 2, button->height() / 2));
  std::printf("hand: click %d %d\n", at.x(), at.y());
  std::fflush(stdout);
}

// The whole screen as the display shows it.
void PictureScreen(SelfTestDrive& drive, const std::string& name) {
  const std::string path = drive.Folder() + name + ".png";
  QScreen* screen = QGuiApplication::primaryScreen();
  const QPixmap picture = screen != nullptr ? screen->grabWindow(0) : QPixmap();
  const bool saved = !picture.isNull() && picture.save(QString::fromStdString(path), "PNG");
  std::printf("picture: %s %s (%dx%d)\n", path.c_str(), saved ? "saved" : "NOT saved", picture.width(), picture.height());
  std::fflush(stdout);
}

// A step that ends once `done` holds, waiting meanwhile for what the person sees or does: a box
// standing meanwhile is not answered by the drive in his stead. Past `seconds` the drive fails
// (the drive's own wait does not count while it is held so).
void UntilByHand(SelfTestDrive& drive, const std::string& what, std::function<bool()> done, double seconds = 30) {
  auto since = std::make_shared<double>(-1);
  drive.Until(what, [&drive, what, done, since, seconds] {
    if (*since < 0) *since = drive.Elapsed();
    if (done()) return true;
    if (drive.Elapsed() - *since > seconds) {
      std::printf("FAILED waited too long for: %s\n", what.c_str());
      std::fflush(stdout);
      std::_Exit(3);
    }
    drive.Post([] {});
    return false;
  });
}

struct RefusalState {
  std::string Clicked;  // the situation whose button the person has clicked
  bool Steered = false;
  int LooksShown = 0;  // the drive's looks in a row that found the refusal's box on the screen
};

void AddRefusedAct(SelfTestDrive& drive, const RefusedAct& act) {
  World& w = drive.Game();
  auto state = std::make_shared<RefusalState>();
  const std::string name = act.Name;
  drive.Then("host a game session for " + name, SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("HostGameSession"); })
      .Until("the hostile caller", AcceptEnabled, 120000)
      .Do("accept the call", [] {
        if (QWidget* host = TitledWindow(kRefusalHostTitle)) SelfTestDrive::ClickButton(*host, "&Accept Call");
      })
      .Then("menu Play > Exhibition Game", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("EXHIBITION"); });
  ChooseTeams(drive);
  drive.Then("the opponent's side: the visitors",
             [] { return dynamic_cast<InternetCallWindow*>(QApplication::activeModalWidget()) != nullptr; },
             [] {
               auto* call = dynamic_cast<InternetCallWindow*>(QApplication::activeModalWidget());
               const auto buttons = call != nullptr ? call->findChildren<QPushButton*>() : QList<QPushButton*>();
               if (!buttons.isEmpty()) SelfTestDrive::Click(buttons.front());
             });
  drive.Shown<GameSetupDialog>("Refusal-PreGame-" + name, [](GameSetupDialog& setup) {
    CheckSetting(setup, "PlayClockCheck", false);
    CheckSetting(setup, "VideoChalkboardHorizontalCheck", false);
    ClickOk(setup);
  });
  // The host's person confirms his roster and tosses the coin, steered to the act's winner.
  // The caller may answer before the window has shown: its refusal's box stands then.
  drive.Until("the coin toss", [&drive, &w, state, act] {
    if (SelfTestDrive::Showing<CoinTossDialog>() != nullptr || RefusalBox() != nullptr) return true;
    GameWindow* window = ShownGameWindow();
    if (window == nullptr || drive.Busy() || !SelfTestDrive::NoModal()) return false;
    window->Sync();
    if (w.net.InternetMyTurn != 1) return false;
    const std::string situation = w.game.GameSituation.Str();
    if (situation == state->Clicked) return false;
    if (situation == "COINTOSS" && !state->Steered) {
      SteerTossTo(w, act.TossWinner);
      state->Steered = true;
    }
    // Ready! at the roster step, then Coin Toss: each clicked once by the person's hand.
    QPushButton* button = SpecialButton(*window, situation == "COINTOSS" ? QStringLiteral("Coin Toss") : QStringLiteral("Ready!"));
    if (button == nullptr) return false;
    state->Clicked = situation;
    std::printf("person: %s\n", button->text().toStdString().c_str());
    HandClick(button);
    drive.Post([] {});
    return false;
  }, 120000);
  drive.Do("the toss window", [&drive, &w, name] {
    CoinTossDialog* toss = SelfTestDrive::Showing<CoinTossDialog>();
    if (toss != nullptr && toss->isVisible()) drive.Picture(*toss, "Refusal-Toss-" + name);
    std::printf("toss for %s: won by side %d\n", name.c_str(), w.game.CoinTossWinner);
    std::fflush(stdout);
  });
  // The refusal's box, on the screen: a box Qt holds as shown but the display never drew is
  // waited for (up to five seconds) without being answered, and then failed.
  // The refusal's box, on the screen as it draws itself for a few looks in a row (a box Qt holds
  // as shown that the display never drew, or that lies under another window, is not).
  drive.Until("the refusal", [] { return RefusalBox() != nullptr; }, 60000);
  UntilByHand(drive, "the refusal's box on the screen", [state] {
    QMessageBox* box = RefusalBox();
    state->LooksShown = box != nullptr && OnTheScreen(box) ? state->LooksShown + 1 : 0;
    return state->LooksShown >= 3;
  }, 5);
  drive.Do("the box pictured", [&drive, name] {
    QMessageBox* box = RefusalBox();
    if (box == nullptr) return;
    std::printf("refusal box on the screen: %s | %s\n", box->windowTitle().toStdString().c_str(),
                box->text().replace('\n', ' ').toStdString().c_str());
    std::fflush(stdout);
    PictureScreen(drive, "Refusal-Box-" + name + "-screen");
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) HandClick(static_cast<QPushButton*>(ok));
  });
  UntilByHand(drive, "the box answered", [&w] { return RefusalBox() == nullptr && w.net.InternetHosting == "N"; });
  if (act.TossStandsAfter) {
    // The toss is the person's now: his click on Receive is taken.
    const auto toss = [] { return qobject_cast<CoinTossDialog*>(QApplication::activeModalWidget()); };
    UntilByHand(drive, "the toss window on the screen, the person's", [toss] {
      return toss() != nullptr && OnTheScreen(toss()) && toss()->Receive()->isEnabled();
    });
    drive.Do("the toss window's Receive, clicked", [&drive, name, toss] {
      if (toss() == nullptr) return;
      PictureScreen(drive, "Refusal-After-" + name + "-screen");
      HandClick(toss()->Receive());
    });
    UntilByHand(drive, "the toss taken", [] { return SelfTestDrive::Showing<CoinTossDialog>() == nullptr; });
  } else {
    drive.Then("the game window after the refusal", [] { return SelfTestDrive::NoModal() && ShownGameWindow() != nullptr; },
               [&drive, name] { PictureScreen(drive, "Refusal-After-" + name + "-screen"); }, 30000);
  }
  // The game window's close request, as the window manager sends it.
  drive.Then("the game window's close request", [&drive] { return SelfTestDrive::NoModal() && !drive.Busy() && ShownGameWindow() != nullptr; },
             [] {
               GameWindow* window = ShownGameWindow();
               std::printf("hand: close %llu\n", static_cast<unsigned long long>(window->winId()));
               std::fflush(stdout);
             },
             30000);
  const auto question = [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr && box->windowTitle() == QStringLiteral("End The Game In Progress?") ? box : nullptr;
  };
  UntilByHand(drive, "End The Game In Progress? on the screen", [question] {
    QMessageBox* box = question();
    return box != nullptr && OnTheScreen(box);
  });
  drive.Do("End The Game In Progress? Yes", [&drive, name, question] {
    QMessageBox* box = question();
    if (box == nullptr) return;
    drive.Picture(*box, "Refusal-EndGame-" + name);
    if (QAbstractButton* yes = box->button(QMessageBox::Yes)) HandClick(static_cast<QPushButton*>(yes));
  });
  UntilByHand(drive, "the question answered", [question] { return question() == nullptr; });
  drive.Until("the main window again", [] { return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr; }, 60000);
}

}  // namespace

void AddInternetRefusalHostDrive(SelfTestDrive& drive) {
  for (const RefusedAct& act : kRefusedActs) {
    if (std::string_view(act.Name) == "defer-off") {
      // A league whose toss winner may not defer.
      drive.Then("menu Organize > Rules", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("RULESformdisplay"); });
      drive.Shown<RulesMenuDialog>("Refusal-Rules", [](RulesMenuDialog& rules) {
        CheckSetting(rules, "DeferCheck", false);
        ClickOk(rules);
      });
    }
    AddRefusedAct(drive, act);
  }
  drive.Do("the host's main window at the end", [&drive] { drive.Picture(drive.Window(), "Refusal-End"); });
}

}  // namespace tf
