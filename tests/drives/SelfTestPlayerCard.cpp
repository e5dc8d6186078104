// The player card in the roster drive: opened by a click on a player of the main window's
// leader panel, and from the roster window by a double click on the first row of its roster
// grid. Each time every page of the card is clicked and pictured; from the roster window another
// player of its list is chosen and the ratings explained are opened from the card; the card is
// closed with its Ok button.

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabBar>
#include <QTableView>
#include <cstdio>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "mainwindow/MainMenu.h"
#include "support/Numbers.h"
#include "ui/common/FormSkin.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/playercard/PlayerCardWindows.h"
#include "ui/roster/RosterWindow.h"

namespace tf {
namespace {

// The card's pages clicked one by one, each pictured; from the roster window the list's second
// player chosen and pictured; then Ok.
void CardPages(SelfTestDrive& drive, const std::string& prefix, bool choosePlayer) {
  drive.Shown<PlayerCardDialog>(prefix, [&drive, prefix, choosePlayer](PlayerCardDialog& card) {
    std::printf("card: %s\n", card.windowTitle().toStdString().c_str());
    QTabBar* tabs = card.Tabs();
    for (int i = 0; i < tabs->count(); ++i) {
      SelfTestDrive::ClickAt(tabs, tabs->tabRect(i).center());
      std::printf("card tab: %d %s (shown %d)\n", i, tabs->tabText(i).toStdString().c_str(), tabs->currentIndex());
      char name[160];
      std::snprintf(name, sizeof name, "%s-%02d-%s", prefix.c_str(), i,
                    tabs->tabText(i).replace(QLatin1Char(' '), QLatin1Char('-')).toStdString().c_str());
      drive.Picture(card, name);
    }
    SelfTestDrive::ClickAt(tabs, tabs->tabRect(0).center());
    QListWidget* players = card.Players();
    std::printf("card list: %d players\n", players->count());
    if (choosePlayer && players->count() > 1) {
      QListWidgetItem* second = players->item(1);
      SelfTestDrive::ClickAt(players->viewport(), players->visualItemRect(second).center());
      std::printf("card list click: %s; card: %s\n", second->text().toStdString().c_str(),
                  card.windowTitle().toStdString().c_str());
      drive.Picture(card, prefix + "-second-player");
      // The ratings explained, from the label under the ratings: the drive's next step closes
      // them, and the card's Ok follows.
      std::printf("card: Ratings?\n");
      std::fflush(stdout);
      SelfTestDrive::Click(card.RatingsHelp());
    }
    std::fflush(stdout);
    if (!SelfTestDrive::ClickButton(card, QStringLiteral("Ok"))) std::printf("card: no Ok button\n");
  });
}

}  // namespace

void AddDashboardPlayerCard(SelfTestDrive& drive) {
  drive.Then("click the first player of the leader panel", SelfTestDrive::NoModal, [&drive] {
    MainWindow& window = drive.Window();
    const LabelScene& scene = drive.Form().LeaderScene;
    for (const SceneLabel& label : scene.Labels) {
      if (label.Kind != 2) continue;
      std::printf("leader click: %s (player %ld)\n", Trim(label.Look.Caption).c_str(), label.Number);
      std::fflush(stdout);
      LabelPanel* panel = window.LeaderPanel();
      const TwipScale scale = TwipScale::Fit(scene.Width, scene.Height, panel->size());
      SelfTestDrive::ClickAt(panel, scale.Rect(label.Look).center());
      return;
    }
    std::printf("leader click: no player line\n");
  });
  CardPages(drive, "PlayerCard-leaders", false);
  drive.Then("back at the main window from the card", SelfTestDrive::NoModal, {});
}

void AddRosterPlayerCard(SelfTestDrive& drive) {
  drive.Then("roster window: double click the roster grid's first player",
             [] { return qobject_cast<RosterDialog*>(QApplication::activeModalWidget()) != nullptr; },
             [] {
               QTableView* table = SelfTestDrive::Showing<RosterDialog>()->RosterGrid()->Table();
               const QModelIndex first = table->model()->index(0, 1);
               std::printf("roster grid double click: %s\n", first.data().toString().toStdString().c_str());
               std::fflush(stdout);
               SelfTestDrive::DoubleClickAt(table->viewport(), table->visualRect(first).center());
             });
  CardPages(drive, "PlayerCard-roster", true);
  drive.Shown<RatingsHelpDialog>("RatingsHelp", [](RatingsHelpDialog& help) { SelfTestDrive::ClickButton(help, QStringLiteral("Ok")); });
  drive.Then("back at the roster window from the card",
             [] { return qobject_cast<RosterDialog*>(QApplication::activeModalWidget()) != nullptr; }, {});
}

}  // namespace tf
