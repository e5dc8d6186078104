// The draft drive (--self-test-draft <folder>): a person fills a league by a draft. The
// Utilities menu's "Create New Draft League" makes "Draft Room" from the bundled league (its
// teams, emptied, and all its players in the pool); the Draft menu's "Modify Draft Order" sets
// seven rounds and a random order (Tools), "Modify General Manager" makes every general manager
// a computer (Tools) but the first listed team's, a person's; "Set Draft Eligibility" is
// pictured. Then "Draft Players" opens the draft window: "Round-By-Round", "After Each Round",
// "Continue Draft" lets the computers pick up to the person's team, the person picks the first
// player of the list with "Draft Player" and the computers pick on to the end of the round.
// The window is left and opened again; last, the Utilities menu's "Model League Tool" is
// pictured and cancelled.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableView>
#include <cstdio>

#include "app/SelfTestDrive.h"
#include "app/SelfTestDrives.h"
#include "model/World.h"
#include "ui/common/GridView.h"
#include "ui/draft/DraftRoomWindows.h"
#include "ui/draft/DraftWindows.h"

namespace tf {

namespace {

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Chooses the item of this text in the window's combo box of this object name, as a person does.
void Choose(QWidget& window, const char* name, const QString& item) {
  auto* combo = window.findChild<QComboBox*>(QString::fromLatin1(name));
  const int index = combo == nullptr ? -1 : combo->findText(item);
  Say(std::string("choose ") + name + ": " + (index < 0 ? "missing" : item.toStdString()));
  if (index < 0) return;
  combo->setCurrentIndex(index);
  Q_EMIT combo->activated(index);
}

// Clicks the window's option button of this caption.
void Option(QWidget& window, const QString& caption) {
  for (auto* option : window.findChildren<QRadioButton*>())
    if (option->text() == caption && option->isVisible()) {
      Say("option: " + caption.toStdString());
      option->click();
      return;
    }
  Say("option " + caption.toStdString() + ": missing");
}

// Runs the item of the window's menu bar with this caption.
void MenuItem(DraftBoundDialog& window, const QString& caption) {
  for (QAction* menu : window.MenuBar()->actions())
    for (QAction* a : menu->menu()->actions())
      if (a->text() == caption) {
        Say("menu: " + caption.toStdString());
        a->trigger();
        return;
      }
  Say("menu " + caption.toStdString() + ": missing");
}

// The league opened by the draft drive has its own draft log, pool and rosters.
template <typename Dialog>
void DraftMenuWindow(SelfTestDrive& drive, const std::string& menu, const std::string& picture,
                     std::function<void(Dialog&)> act) {
  drive.Then("menu " + menu, SelfTestDrive::NoModal, [&drive, menu] { drive.TriggerMainMenu(menu); });
  drive.Shown<Dialog>(picture, std::move(act));
}

}  // namespace

void AddDraftDrive(SelfTestDrive& drive) {
  drive.Then("menu CreateDraftLeagueMenu", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("CreateDraftLeagueMenu"); });
  drive.Shown<NewDraftLeagueDialog>("NewDraftLeague", [](NewDraftLeagueDialog& window) {
    auto* folder = window.findChild<QLineEdit*>(QStringLiteral("LeagueFolderLabel"));
    if (folder != nullptr) {
      folder->setText(QStringLiteral("Draft Room"));
      Q_EMIT folder->textEdited(folder->text());
    }
    if (auto* teams = window.findChild<QRadioButton*>(QStringLiteral("TeamOption1"))) teams->click();
    Choose(window, "TeamFolderList", QStringLiteral("FB Fiction League"));
    if (auto* players = window.findChild<QRadioButton*>(QStringLiteral("PlayerOptions1"))) players->click();
    Choose(window, "PlayerFolderList", QStringLiteral("FB Fiction League"));
  });
  drive.Then("new draft league: filled", [] { return SelfTestDrive::Showing<NewDraftLeagueDialog>() != nullptr; },
             [&drive] {
               auto* window = SelfTestDrive::Showing<NewDraftLeagueDialog>();
               drive.Picture(*window, "NewDraftLeague-filled");
               SelfTestDrive::ClickButton(*window, QStringLiteral("Create League"));
             });
  drive.Until("the draft league made", [&drive] {
    return SelfTestDrive::NoModal() && drive.Game().program.LeagueFolder.find("Draft Room") != std::string::npos;
  });

  DraftMenuWindow<DraftOrderDialog>(drive, "DraftSubMenu(2)", "DraftOrder", [](DraftOrderDialog& window) {
    Choose(window, "RoundsList", QStringLiteral("7"));
    Option(window, QStringLiteral("Loop"));
    MenuItem(window, QStringLiteral("Set Random Draft Order"));
  });
  drive.Then("draft order: random", [] { return SelfTestDrive::Showing<DraftOrderDialog>() != nullptr; },
             [&drive] {
               auto* window = SelfTestDrive::Showing<DraftOrderDialog>();
               drive.Picture(*window, "DraftOrder-random");
               SelfTestDrive::ClickButton(*window, QStringLiteral("Ok"));
             });
  DraftMenuWindow<GeneralManagersDialog>(drive, "DraftSubMenu(3)", "GeneralManagers", [](GeneralManagersDialog& window) {
    MenuItem(window, QStringLiteral("All Computer General Managers"));
    Option(window, QStringLiteral("Human"));
  });
  drive.Then("general managers: one person", [] { return SelfTestDrive::Showing<GeneralManagersDialog>() != nullptr; },
             [&drive] {
               auto* window = SelfTestDrive::Showing<GeneralManagersDialog>();
               drive.Picture(*window, "GeneralManagers-person");
               SelfTestDrive::ClickButton(*window, QStringLiteral("Ok"));
             });
  DraftMenuWindow<DraftEligibilityDialog>(drive, "DraftSubMenu(4)", "DraftEligibility",
                                          [](DraftEligibilityDialog& window) {
                                            SelfTestDrive::ClickButton(window, QStringLiteral("Ok"));
                                          });

  DraftMenuWindow<DraftDialog>(drive, "DraftSubMenu(1)", "Draft", [](DraftDialog& window) {
    Option(window, QStringLiteral("Round-By-Round"));
    Option(window, QStringLiteral("After Each Round"));
    SelfTestDrive::ClickButton(window, QStringLiteral("Continue Draft"));
  });
  // The computers have picked up to the person's team, which is on the clock.
  drive.Then(
      "draft: the person on the clock",
      [] {
        auto* window = SelfTestDrive::Showing<DraftDialog>();
        return window != nullptr && QApplication::activeModalWidget() == window;
      },
      [&drive] {
        auto* window = SelfTestDrive::Showing<DraftDialog>();
        drive.Picture(*window, "Draft-person-on-the-clock");
        GridView* grid = window->Players();
        const QRect row = grid->visualRect(grid->model()->index(1, 0));
        SelfTestDrive::ClickAt(grid->viewport(), row.center());
      });
  drive.Then(
      "draft: the person's choice",
      [] {
        auto* window = SelfTestDrive::Showing<DraftDialog>();
        return window != nullptr && QApplication::activeModalWidget() == window;
      },
      [&drive] {
        auto* window = SelfTestDrive::Showing<DraftDialog>();
        drive.Picture(*window, "Draft-person-chooses");
        SelfTestDrive::ClickButton(*window, QStringLiteral("Draft Player"));
      });
  // The computers pick on to the end of the round ("Round 1 is complete!" answered).
  drive.Then(
      "draft: the round complete",
      [] {
        auto* window = SelfTestDrive::Showing<DraftDialog>();
        return window != nullptr && QApplication::activeModalWidget() == window;
      },
      [&drive] {
        auto* window = SelfTestDrive::Showing<DraftDialog>();
        drive.Picture(*window, "Draft-after-round-1");
        MenuItem(*window, QStringLiteral("Draft Order"));
      });
  drive.Shown<DraftOrderDialog>("DraftOrder-after-round-1",
                                [](DraftOrderDialog& window) { SelfTestDrive::ClickButton(window, QStringLiteral("Ok")); });
  drive.Then(
      "draft: exit",
      [] {
        auto* window = SelfTestDrive::Showing<DraftDialog>();
        return window != nullptr && QApplication::activeModalWidget() == window;
      },
      [] { SelfTestDrive::ClickButton(*SelfTestDrive::Showing<DraftDialog>(), QStringLiteral("Exit")); });
  // Opened again, the window keeps its lists.
  DraftMenuWindow<DraftDialog>(drive, "DraftSubMenu(1)", "Draft-reopened", [](DraftDialog& window) {
    SelfTestDrive::ClickButton(window, QStringLiteral("Exit"));
  });
  // The league modelling window of the Utilities menu, pictured and cancelled.
  DraftMenuWindow<LeagueModelDialog>(drive, "ModelLeagueMenu", "LeagueModel", [](LeagueModelDialog& window) {
    SelfTestDrive::ClickButton(window, QStringLiteral("Cancel"));
  });
}

}  // namespace tf
