// The draft drive (--self-test-draft <folder>): a person fills a league by a draft. The
// bundled league's first week is played first (SelfTestDraftLeagueGame.cpp); then the Utilities
// menu's "Create New Draft League" makes "Draft Room" from it (its teams, emptied, and all its
// players in the pool); the Draft menu's "Modify Draft Order" sets
// seven rounds and a random order (Tools), "Modify General Manager" makes every general manager
// a computer (Tools) but the first listed team's, a person's; "Set Draft Eligibility" is
// pictured. Then "Draft Players" opens the draft window: "Round-By-Round", "After Each Round",
// "Continue Draft" lets the computers pick up to the person's team, the person picks the first
// player of the list with "Draft Player" and the computers pick on to the end of the round.
// After the round the list's first free agent is shown on the player card. The window is left
// and opened again; the Utilities menu's "Model League Tool" is pictured and cancelled; last,
// the player database lists the draft league's free agents and shows the first on the card.
// The draft window's other routes follow (SelfTestDraftRoutes.cpp), then the second round and the
// draft league's first game (SelfTestDraftLeagueGame.cpp).

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableView>
#include <cstdio>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "model/World.h"
#include "ui/common/GridView.h"
#include "ui/draft/DraftRoomWindows.h"
#include "ui/draft/DraftWindows.h"
#include "ui/history/DatabaseWindow.h"
#include "ui/history/HistoryGridView.h"
#include "ui/playercard/PlayerCardWindows.h"

namespace tf {

namespace {

void DriveSay(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Chooses the item of this text in the window's combo box of this object name, as a person does.
void DriveChoose(QWidget& window, const char* name, const QString& item) {
  auto* combo = window.findChild<QComboBox*>(QString::fromLatin1(name));
  const int index = combo == nullptr ? -1 : combo->findText(item);
  DriveSay(std::string("choose ") + name + ": " + (index < 0 ? "missing" : item.toStdString()));
  if (index < 0) return;
  combo->setCurrentIndex(index);
  Q_EMIT combo->activated(index);
}

// Chooses the item of this text in whichever of the window's combo boxes holds it.
void DriveChooseEntry(QWidget& window, const QString& item) {
  for (auto* combo : window.findChildren<QComboBox*>()) {
    const int index = combo->findText(item);
    if (index < 0) continue;
    DriveSay("choose " + item.toStdString() + ": chosen");
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
    return;
  }
  DriveSay("choose " + item.toStdString() + ": missing");
}

// Clicks the window's option button of this caption.
void DriveOption(QWidget& window, const QString& caption) {
  for (auto* option : window.findChildren<QRadioButton*>())
    if (option->text() == caption && option->isVisible()) {
      DriveSay("option: " + caption.toStdString());
      option->click();
      return;
    }
  DriveSay("option " + caption.toStdString() + ": missing");
}

// Runs the item of the window's menu bar with this caption.
void DriveMenuItem(DraftBoundDialog& window, const QString& caption) {
  for (QAction* menu : window.MenuBar()->actions())
    for (QAction* a : menu->menu()->actions())
      if (a->text() == caption) {
        DriveSay("menu: " + caption.toStdString());
        a->trigger();
        return;
      }
  DriveSay("menu " + caption.toStdString() + ": missing");
}

// The window of this kind when it is the modal window on top (no message box over it).
template <typename Dialog>
Dialog* OnTopOfAll() {
  return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

// Chooses the item of this text in the window's combo box that holds `count` items.
void DriveChooseIn(QWidget& window, int count, const QString& item) {
  for (auto* combo : window.findChildren<QComboBox*>()) {
    if (combo->count() != count) continue;
    const int index = combo->findText(item);
    DriveSay("choose " + item.toStdString() + " of " + std::to_string(count) + ": " + (index < 0 ? "missing" : "chosen"));
    if (index < 0) return;
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
    return;
  }
  DriveSay("choose " + item.toStdString() + " of " + std::to_string(count) + ": missing");
}

// A person's double click on a cell of the grid `view` gives, posted: the card it opens is
// modal, so the click returns once the card has closed.
void PostDoubleClick(SelfTestDrive& drive, std::function<QTableView*()> view, int row, int col) {
  drive.Post([view = std::move(view), row, col] {
    QTableView* grid = view();
    if (grid != nullptr)
      SelfTestDrive::DoubleClickAt(grid->viewport(), grid->visualRect(grid->model()->index(row, col)).center());
  });
}

// The player card a double click opened: pictured, its title printed after `say`, closed by Ok.
void CardShown(SelfTestDrive& drive, const std::string& picture, const std::string& say) {
  drive.Shown<PlayerCardDialog>(picture, [say](PlayerCardDialog& card) {
    DriveSay(say + card.windowTitle().toStdString());
    SelfTestDrive::ClickButton(card, QStringLiteral("Ok"));
  });
}

template <typename Dialog>
void DraftMenuWindow(SelfTestDrive& drive, const std::string& menu, const std::string& picture,
                     std::function<void(Dialog&)> act) {
  drive.Then("menu " + menu, SelfTestDrive::NoModal, [&drive, menu] { drive.TriggerMainMenu(menu); });
  drive.Shown<Dialog>(picture, std::move(act));
}

}  // namespace

void AddDraftDrive(SelfTestDrive& drive) {
  AddSourceWeekSteps(drive);
  drive.Then("menu CreateDraftLeagueMenu", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("CreateDraftLeagueMenu"); });
  drive.Shown<NewDraftLeagueDialog>("NewDraftLeague", [](NewDraftLeagueDialog& window) {
    auto* folder = window.findChild<QLineEdit*>(QStringLiteral("LeagueFolderLabel"));
    if (folder != nullptr) {
      folder->setText(QStringLiteral("Draft Room"));
      Q_EMIT folder->textEdited(folder->text());
    }
    if (auto* teams = window.findChild<QRadioButton*>(QStringLiteral("TeamOption1"))) teams->click();
    DriveChoose(window, "TeamFolderList", QStringLiteral("FB Fiction League"));
    if (auto* players = window.findChild<QRadioButton*>(QStringLiteral("PlayerOptions1"))) players->click();
    DriveChoose(window, "PlayerFolderList", QStringLiteral("FB Fiction League"));
  });
  drive.Then("new draft league: filled", [] { return OnTopOfAll<NewDraftLeagueDialog>() != nullptr; },
             [&drive] {
               auto* window = SelfTestDrive::Showing<NewDraftLeagueDialog>();
               drive.Picture(*window, "NewDraftLeague-filled");
               SelfTestDrive::ClickButton(*window, QStringLiteral("Create League"));
             });
  drive.Until("the draft league made", [&drive] {
    return SelfTestDrive::NoModal() && drive.Game().program.LeagueFolder.find("Draft Room") != std::string::npos;
  });

  DraftMenuWindow<DraftOrderDialog>(drive, "DraftSubMenu(2)", "DraftOrder", [](DraftOrderDialog& window) {
    DriveChooseIn(window, kDraftRounds, QStringLiteral("7"));
    DriveOption(window, QStringLiteral("Loop"));
    DriveMenuItem(window, QStringLiteral("Set Random Draft Order"));
  });
  drive.Then("draft order: a random order, Yes", [] { return OnTopOfAll<QMessageBox>() != nullptr; }, [] {
    QMessageBox* box = OnTopOfAll<QMessageBox>();
    DriveSay("question: " + box->text().toStdString());
    if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
  });
  drive.Then("draft order: random", [] { return OnTopOfAll<DraftOrderDialog>() != nullptr; },
             [&drive] {
               auto* window = SelfTestDrive::Showing<DraftOrderDialog>();
               drive.Picture(*window, "DraftOrder-random");
               SelfTestDrive::ClickButton(*window, QStringLiteral("Ok"));
             });
  DraftMenuWindow<GeneralManagersDialog>(drive, "DraftSubMenu(3)", "GeneralManagers", [](GeneralManagersDialog& window) {
    DriveMenuItem(window, QStringLiteral("All Computer General Managers"));
    DriveOption(window, QStringLiteral("Human"));
  });
  drive.Then("general managers: one person", [] { return OnTopOfAll<GeneralManagersDialog>() != nullptr; },
             [&drive] {
               auto* window = SelfTestDrive::Showing<GeneralManagersDialog>();
               drive.Picture(*window, "GeneralManagers-person");
               SelfTestDrive::ClickButton(*window, QStringLiteral("Ok"));
             });
  DraftMenuWindow<DraftEligibilityDialog>(drive, "DraftSubMenu(4)", "DraftEligibility",
                                          [](DraftEligibilityDialog& window) {
                                            SelfTestDrive::ClickButton(window, QStringLiteral("Ok"));
                                          });

  // The pick loop yields to the message loop once a round: its clicks run through Post, and the
  // steps after them wait until they have returned.
  DraftMenuWindow<DraftDialog>(drive, "DraftSubMenu(1)", "Draft", [&drive](DraftDialog& window) {
    DraftWindowWhole(drive, window, "Draft-over-the-main-window");
    DriveOption(window, QStringLiteral("Round-By-Round"));
    DriveOption(window, QStringLiteral("After Each Round"));
    drive.Post([] {
      if (auto* draft = SelfTestDrive::Showing<DraftDialog>()) SelfTestDrive::ClickButton(*draft, QStringLiteral("Continue Draft"));
    });
  });
  // The computers have picked up to the person's team, which is on the clock.
  drive.Then(
      "draft: the person on the clock",
      [&drive] { return !drive.Busy() && OnTopOfAll<DraftDialog>() != nullptr; },
      [&drive] {
        auto* window = SelfTestDrive::Showing<DraftDialog>();
        drive.Picture(*window, "Draft-person-on-the-clock");
        GridView* grid = window->Players();
        const QRect row = grid->visualRect(grid->model()->index(1, 0));
        SelfTestDrive::ClickAt(grid->viewport(), row.center());
      });
  drive.Then(
      "draft: the person's choice",
      [&drive] { return !drive.Busy() && OnTopOfAll<DraftDialog>() != nullptr; },
      [&drive] {
        auto* window = SelfTestDrive::Showing<DraftDialog>();
        drive.Picture(*window, "Draft-person-chooses");
        drive.Post([] {
          if (auto* draft = SelfTestDrive::Showing<DraftDialog>()) SelfTestDrive::ClickButton(*draft, QStringLiteral("Draft Player"));
        });
      });
  // The computers pick on to the end of the round ("Round 1 is complete!" answered).
  drive.Then(
      "draft: the round complete",
      [&drive] { return !drive.Busy() && OnTopOfAll<DraftDialog>() != nullptr; },
      [&drive] {
        auto* window = SelfTestDrive::Showing<DraftDialog>();
        drive.Picture(*window, "Draft-after-round-1");
        // A double click on the list's first free agent shows him on the player card.
        PostDoubleClick(drive, [] {
          auto* draft = SelfTestDrive::Showing<DraftDialog>();
          return draft == nullptr ? nullptr : static_cast<QTableView*>(draft->Players());
        }, 1, 0);
      });
  CardShown(drive, "Draft-player-card", "draft card: ");
  drive.Then(
      "draft: back from the card",
      [&drive] { return !drive.Busy() && OnTopOfAll<DraftDialog>() != nullptr; },
      [] { DriveMenuItem(*SelfTestDrive::Showing<DraftDialog>(), QStringLiteral("Draft Order")); });
  drive.Shown<DraftOrderDialog>("DraftOrder-after-round-1",
                                [](DraftOrderDialog& window) { SelfTestDrive::ClickButton(window, QStringLiteral("Ok")); });
  drive.Then(
      "draft: exit",
      [&drive] { return !drive.Busy() && OnTopOfAll<DraftDialog>() != nullptr; },
      [] { SelfTestDrive::ClickButton(*SelfTestDrive::Showing<DraftDialog>(), QStringLiteral("Exit")); });
  // Opened again, the window keeps its lists.
  DraftMenuWindow<DraftDialog>(drive, "DraftSubMenu(1)", "Draft-reopened", [](DraftDialog& window) {
    SelfTestDrive::ClickButton(window, QStringLiteral("Exit"));
  });
  // The league modelling window of the Utilities menu, pictured and cancelled.
  DraftMenuWindow<LeagueModelDialog>(drive, "ModelLeagueMenu", "LeagueModel", [](LeagueModelDialog& window) {
    SelfTestDrive::ClickButton(window, QStringLiteral("Cancel"));
  });
  // The player database of the draft league: its free agents alone, the first shown on the card.
  drive.Then("database: the main window's button", SelfTestDrive::NoModal, [&drive] { drive.ClickMainButton("Database"); });
  drive.Shown<DatabaseDialog>("Database-draft-league", [](DatabaseDialog& window) {
    DriveChooseEntry(window, QStringLiteral("Roster Info"));
    DriveChooseEntry(window, QStringLiteral("Free Agents Only"));
  });
  drive.Then("database: the free agents", [] { return OnTopOfAll<DatabaseDialog>() != nullptr; }, [&drive] {
    auto* window = OnTopOfAll<DatabaseDialog>();
    DriveSay("database free agents: " + window->Found()->text().toStdString());
    drive.Picture(*window, "Database-free-agents");
    PostDoubleClick(drive, [] {
      auto* database = OnTopOfAll<DatabaseDialog>();
      return database == nullptr ? nullptr : static_cast<QTableView*>(database->ResultGrid());
    }, 0, 1);
  });
  CardShown(drive, "Database-free-agent-card", "database card: ");
  drive.Then("database: back from the card", [&drive] { return !drive.Busy() && OnTopOfAll<DatabaseDialog>() != nullptr; },
             [] { SelfTestDrive::Click(OnTopOfAll<DatabaseDialog>()->ExitButton()); });
  drive.Then("back at the main window after the database", SelfTestDrive::NoModal, {});
  AddDraftRouteSteps(drive);
  AddDraftLeagueGameSteps(drive);
}

}  // namespace tf
