// The encyclopedia and the player database in the windows drive: the encyclopedia opened from
// the main window's menu, the installed league's season added to it through the add window, a
// single-season rushing search of the real-life lines and the player record book, each
// pictured; then the player database from the player-reports menu with its CSV export. And the
// database opened twice on the replayed lines for the reports drive.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <cstdio>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "ui/history/DatabaseWindow.h"
#include "ui/history/EncyclopediaWindows.h"
#include "ui/history/HistoryGridView.h"

namespace tf {

namespace {

// Null when no modal window is up or the one on top is of another type, so the same call serves as
// a step's wait condition and, inside the step, as the way to fetch the window. Steps look it up
// afresh instead of keeping a pointer from an earlier step.
template <typename T>
T* Modal() {
  return qobject_cast<T*>(QApplication::activeModalWidget());
}

// Flushed after each line, so what was printed is not left in stdio's buffer if the run ends
// abruptly.
void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Chooses a list entry as a person's pick does.
void Choose(QComboBox* box, int index) {
  // Setting the index in code does not make Qt emit activated, which is kept for a user's choice.
  // It is emitted by hand so that slots connected to that signal run too.
  box->setCurrentIndex(index);
  Q_EMIT box->activated(index);
}

// Answers the question on top with its Yes button, printing it.
void AnswerYes() {
  // The box is used without a null test: both steps that pass this function wait until a
  // QMessageBox is the active modal window.
  auto* box = Modal<QMessageBox>();
  Print("question: " + box->text().toStdString());
  // button() gives null when the box has no Yes button; the question is then printed but not
  // clicked.
  if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
}

}  // namespace

// Lines up the steps in the order a person would take them. The actions hold the drive by
// reference, so it has to outlive them. Most waits name the window type the next action needs,
// which is why those actions use Modal's result directly.
void AddHistorySteps(SelfTestDrive& drive) {
  drive.Then("menu ENCYCLOPEDIA", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("ENCYCLOPEDIA"); });
  drive.Shown<EncyclopediaDialog>("Encyclopedia-opened", [&drive](EncyclopediaDialog& window) {
    drive.MenusBeside(window, "Encyclopedia-over-the-main-window");
    QAction* add = SelfTestDrive::MenuAction(window, QStringLiteral("Add Data To Encyclopedia"));
    Print(std::string("encyclopedia menu Add Data To Encyclopedia: ") + (add == nullptr ? "missing" : "found"));
    if (add != nullptr) add->trigger();
  });
  // The installed league's folder, player and team data.
  drive.Shown<AddEncyclopediaDialog>("AddEncyclopedia-opened", [](AddEncyclopediaDialog& add) {
    QListWidget* folders = add.Folders();
    Print("add window: " + std::to_string(folders->count()) + " season folders");
    for (int row = 0; row < folders->count(); ++row) {
      if (!folders->item(row)->text().contains(QStringLiteral("Fiction"))) continue;
      // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and not
      // to the list itself. The loop does not stop at a match: each row whose text contains the
      // word is clicked.
      SelfTestDrive::ClickAt(folders->viewport(), folders->visualItemRect(folders->item(row)).center());
      Print("add window: chose " + folders->item(row)->text().toStdString());
    }
    // A box is ticked by a click on its square, at its left.
    for (QCheckBox* box : {add.PlayerData(), add.TeamData()})
      if (!box->isChecked()) SelfTestDrive::ClickAt(box, QPoint(8, box->height() / 2));
  });
  // A step of its own, so the picture is taken after the folder click and the ticks of the step
  // before.
  drive.Then("add window: chosen", [] { return Modal<AddEncyclopediaDialog>() != nullptr; }, [&drive] {
    AddEncyclopediaDialog* add = Modal<AddEncyclopediaDialog>();
    drive.Picture(*add, "AddEncyclopedia");
    for (QPushButton* button : add->findChildren<QPushButton*>()) {
      if (!button->text().endsWith(QStringLiteral("Seasons"))) continue;
      // Allows 8 pixels beyond the caption's width: a caption 90 pixels wide counts as whole on a
      // button of 98 or more and as cut on one of 97.
      const bool whole = button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width();
      Print("add window button " + button->text().toStdString() + ": " + (whole ? "whole" : "cut"));
    }
    SelfTestDrive::Click(add->AddButton());
  });
  drive.Then("add window: the question", [] { return Modal<QMessageBox>() != nullptr; }, AnswerYes);
  // The update's message is answered by the drive; the add window hides itself after it.
  drive.Then("encyclopedia: the season added", [] { return Modal<EncyclopediaDialog>() != nullptr; },
             [] {
               EncyclopediaDialog* window = Modal<EncyclopediaDialog>();
               Choose(window->StatLine(), 0);  // "Real": the bundled league's played season
               SelfTestDrive::Click(window->RefreshButton());
             });
  drive.Then("encyclopedia: a rushing search", [] { return Modal<EncyclopediaDialog>() != nullptr; }, [&drive] {
    EncyclopediaDialog* window = Modal<EncyclopediaDialog>();
    // Read one step after Refresh was clicked, so the label and the picture belong to the search
    // on the "Real" line.
    Print("encyclopedia search:" + window->Matches()->text().toStdString());
    drive.Picture(*window, "Encyclopedia-search");
    // The record book is built by Refresh on its tab.
    SelfTestDrive::ClickAt(window->Tabs(), window->Tabs()->tabRect(2).center());
    // The tab has to be chosen first, since Refresh acts on the tab in front. Tab numbers count
    // from 0, so 2 is the third tab.
    SelfTestDrive::Click(window->RefreshButton());
  });
  drive.Then("encyclopedia: the player record book", [] { return Modal<EncyclopediaDialog>() != nullptr; },
             [&drive] {
               EncyclopediaDialog* window = Modal<EncyclopediaDialog>();
               Print("encyclopedia tab " + window->Tabs()->tabText(window->Tabs()->currentIndex()).toStdString() +
                     ": offense book " + std::to_string(window->RecordGrid(0)->model()->rowCount()) + " rows");
               drive.Picture(*window, "Encyclopedia-record-book");
               // Only switches the tab; the next step takes the picture. Unlike the record book,
               // this tab gets no click on Refresh.
               SelfTestDrive::ClickAt(window->Tabs(), window->Tabs()->tabRect(4).center());
             });
  drive.Then("encyclopedia: the career leaders", [] { return Modal<EncyclopediaDialog>() != nullptr; },
             [&drive] {
               EncyclopediaDialog* window = Modal<EncyclopediaDialog>();
               drive.Picture(*window, "Encyclopedia-career-leaders");
               SelfTestDrive::ClickAt(window->Tabs(), window->Tabs()->tabRect(0).center());
               SelfTestDrive::Click(window->ExitButton());
             });
  // The player database: every player of the league, and its CSV export.
  drive.Then("menu PlayerReportsSubMenu(1)", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("PlayerReportsSubMenu(1)"); });
  drive.Shown<DatabaseDialog>("Database-opened", [](DatabaseDialog& window) {
    Print("database: " + window.Reports()->currentText().toStdString() + "," + window.Found()->text().toStdString());
    SelfTestDrive::Click(window.CsvButton());
  });
  // The folder box and the folder list name the folder the file goes to, the league's.
  drive.Shown<CsvDialog>("Csv", [](CsvDialog& csv) {
    const QString box = csv.FolderBox()->toolTip();
    const QListWidgetItem* shown = csv.Folders()->currentItem();
    // Prints the last part of the path alone, so the output does not depend on where the league is
    // installed: "/a/b/Fiction" gives "Fiction". Without a slash lastIndexOf is -1, and mid(0)
    // keeps the whole text.
    Print("csv folder box: " + box.mid(box.lastIndexOf(QLatin1Char('/')) + 1).toStdString() +
          "; folder list: " + (shown == nullptr ? std::string("none") : shown->text().trimmed().toStdString()));
    // Left by Cancel: the step compares the two folder displays and does not go on to an export.
    SelfTestDrive::Click(csv.CancelButton());
  });
  drive.Then("database: back from the CSV export", [] { return Modal<DatabaseDialog>() != nullptr; },
             [] { SelfTestDrive::Click(Modal<DatabaseDialog>()->ExitButton()); });
  // No action, just a wait: the steps after it start with no modal window open.
  drive.Then("back at the main window after the database", SelfTestDrive::NoModal, {});
}

// Prints the same facts at three moments: after the replayed lines are chosen, when the window is
// opened a second time, and after Refresh there. Comparing the three lines shows whether the
// second opening comes up with the same line and results before anything is clicked in it.
void AddDatabaseTwiceSteps(SelfTestDrive& drive) {
  // Captured by value in the steps below, because this local is gone once the function returns.
  const auto shown = [](const std::string& opening, DatabaseDialog& window) {
    const HistoryGridView* grid = window.ResultGrid();
    // Row 0, column 1: the second column of the first result stands for the whole list in the
    // printed line.
    const QModelIndex first = grid->model()->index(0, 1);
    Print("database " + opening + ": " + window.StatLine()->currentText().toStdString() + "," +
          window.Found()->text().toStdString() + ", first " + grid->model()->data(first).toString().trimmed().toStdString());
  };
  drive.Then("database: the main window's button", SelfTestDrive::NoModal, [&drive] { drive.ClickMainButton("Database"); });
  drive.Shown<DatabaseDialog>("Database-real", [](DatabaseDialog& window) {
    // findText matches the whole caption and its case by default, so the entry must read exactly
    // "Replay".
    const int replay = window.StatLine()->findText(QStringLiteral("Replay"));
    Choose(window.StatLine(), replay);
  });
  drive.Then("database: the replayed lines", [] { return Modal<DatabaseDialog>() != nullptr; }, [&drive, shown] {
    DatabaseDialog* window = Modal<DatabaseDialog>();
    shown("chosen", *window);
    drive.Picture(*window, "Database-replay");
    SelfTestDrive::Click(window->ExitButton());
  });
  drive.Then("database: the main window's button again", SelfTestDrive::NoModal, [&drive] { drive.ClickMainButton("Database"); });
  drive.Shown<DatabaseDialog>("Database-replay-again", [shown](DatabaseDialog& window) {
    // Printed before Refresh is clicked, so it shows what the window holds on opening.
    shown("opened again", window);
    SelfTestDrive::Click(window.RefreshButton());
  });
  drive.Then("database: refreshed", [] { return Modal<DatabaseDialog>() != nullptr; }, [shown] {
    DatabaseDialog* window = Modal<DatabaseDialog>();
    shown("refreshed", *window);
    SelfTestDrive::Click(window->ExitButton());
  });
  drive.Then("back at the main window after the database twice", SelfTestDrive::NoModal, {});
}

// The same way through the add window as in AddHistorySteps, but for the league now loaded and
// with player data left out.
void AddTeamSeasonsToEncyclopedia(SelfTestDrive& drive) {
  drive.Then("menu ENCYCLOPEDIA for the team seasons", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("ENCYCLOPEDIA"); });
  drive.Shown<EncyclopediaDialog>("Encyclopedia-for-team-seasons", [](EncyclopediaDialog& window) {
    if (QAction* add = SelfTestDrive::MenuAction(window, QStringLiteral("Add Data To Encyclopedia"))) add->trigger();
  });
  // The league's own folder, its team data alone.
  drive.Shown<AddEncyclopediaDialog>("AddEncyclopedia-team-seasons", [&drive](AddEncyclopediaDialog& add) {
    std::string league = drive.Game().program.LeagueFolder;
    while (!league.empty() && league.back() == '/') league.pop_back();
    // Cuts the path to its last folder, the form the list's rows are compared with.
    // "leagues/Fiction/" loses its trailing slash above and becomes "Fiction". With no slash left,
    // find_last_of gives npos, and npos + 1 wraps to 0, so the whole name stays.
    league = league.substr(league.find_last_of('/') + 1);
    QListWidget* folders = add.Folders();
    for (int row = 0; row < folders->count(); ++row) {
      // The full name must match here, so a folder whose name merely contains the league's is
      // passed over.
      if (folders->item(row)->text().toStdString() != league) continue;
      SelfTestDrive::ClickAt(folders->viewport(), folders->visualItemRect(folders->item(row)).center());
      Print("add window: chose " + league);
    }
    // A click flips a box, so each is clicked only when its state is not the wanted one: player
    // data off, team data on, however the window opened.
    if (add.PlayerData()->isChecked()) SelfTestDrive::ClickAt(add.PlayerData(), QPoint(8, add.PlayerData()->height() / 2));
    if (!add.TeamData()->isChecked()) SelfTestDrive::ClickAt(add.TeamData(), QPoint(8, add.TeamData()->height() / 2));
    SelfTestDrive::Click(add.AddButton());
  });
  drive.Then("add window: the question for the team seasons", [] { return Modal<QMessageBox>() != nullptr; }, AnswerYes);
  // Waits for the encyclopedia to be the active modal window again, which means the question and
  // the add window are out of the way, before leaving it.
  drive.Then("encyclopedia: the team seasons added", [] { return Modal<EncyclopediaDialog>() != nullptr; },
             [] { SelfTestDrive::Click(Modal<EncyclopediaDialog>()->ExitButton()); });
  drive.Then("back at the main window after the encyclopedia", SelfTestDrive::NoModal, {});
}

}  // namespace tf
