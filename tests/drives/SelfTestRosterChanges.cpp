// The roster drive's changes to the shown team, as a general manager makes them in the roster
// window: a free agent signed (Roster Tools > Draft Players, "No" to the draft-team question,
// the draft list's first player, Draft Player, Exit), a player released, a player traded to
// another team and a player renamed in the player editor. After each the drive prints where
// the player shows in the window (the roster grid, the lineup list, the picture strip) and
// keeps a picture of the window.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "support/Numbers.h"
#include "ui/common/GridView.h"
#include "ui/draft/DraftRoomWindows.h"
#include "ui/lineups/LineupWindows.h"
#include "ui/roster/ModifyPlayerWindow.h"
#include "ui/roster/RosterWindow.h"
#include "ui/roster/TradeWindow.h"

namespace tf {

namespace {

template <typename T>
bool OnTop() {
  return qobject_cast<T*>(QApplication::activeModalWidget()) != nullptr;
}

RosterDialog* Roster() { return SelfTestDrive::Showing<RosterDialog>(); }

// The roster grid's row (0 the first player) in the name column.
QModelIndex GridName(int row) {
  QTableView* table = Roster()->RosterGrid()->Table();
  return table->model()->index(row, 4);
}

// Where the window shows a name: in the roster grid, in the lineup list, on the picture strip.
std::string WhereShown(const std::string& name, const std::string& surname) {
  RosterDialog* roster = Roster();
  bool grid = false, lineup = false, strip = false;
  QAbstractItemModel* model = roster->RosterGrid()->Table()->model();
  for (int r = 0; r < model->rowCount(); ++r)
    if (Trim(model->index(r, 4).data().toString().toStdString()) == name) grid = true;
  if (auto* list = roster->findChild<QListWidget*>(QStringLiteral("List9")))
    for (int r = 0; r < list->count(); ++r)
      if (list->item(r)->text().toStdString().find(Left(name, 12)) != std::string::npos) lineup = true;
  for (const Control& label : roster->PictureStrip()->Labels())
    if (label.Visible && label.Caption.substr(0, label.Caption.find('\r')) == surname) strip = true;
  auto yesNo = [](bool b) { return b ? "yes" : "no"; };
  return std::string("grid ") + yesNo(grid) + ", lineup list " + yesNo(lineup) + ", strip " + yesNo(strip);
}

// The lineup list's slots that name a player.
int FilledLineupSlots() {
  int filled = 0;
  if (auto* list = Roster()->findChild<QListWidget*>(QStringLiteral("List9")))
    for (int r = 0; r < list->count(); ++r)
      if (Trim(list->item(r)->text().toStdString()).size() > 4) ++filled;
  return filled;
}

// The grid's player on `row`, chosen by a click on his name; his name and surname are kept.
void ChooseGridPlayer(int row, std::string& name, std::string& surname) {
  QTableView* table = Roster()->RosterGrid()->Table();
  const QModelIndex cell = GridName(row);
  name = Trim(cell.data().toString().toStdString());
  surname = name.substr(0, name.find(','));
  SelfTestDrive::ClickAt(table->viewport(), table->visualRect(cell).center());
}

// Runs a menu item of the roster window by its caption.
void RosterMenu(const QString& caption) {
  QAction* action = SelfTestDrive::MenuAction(*Roster(), caption);
  std::printf("roster menu %s: %s\n", caption.toStdString().c_str(),
              action == nullptr ? "missing" : action->isEnabled() ? "enabled" : "disabled");
  std::fflush(stdout);
  if (action != nullptr && action->isEnabled()) action->trigger();
}

// Types into a text box as a person does: all of it chosen and deleted, then the new text.
void Retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  auto key = [box](int code, const QString& character) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, character);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, character);
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::sendEvent(box, &release);
  };
  key(Qt::Key_Delete, QString());
  for (const QChar c : text) key(0, QString(c));
}

// The names on the roster grid.
std::set<std::string> GridNames() {
  std::set<std::string> names;
  QAbstractItemModel* model = Roster()->RosterGrid()->Table()->model();
  for (int r = 0; r < model->rowCount(); ++r) names.insert(Trim(model->index(r, 4).data().toString().toStdString()));
  return names;
}

// The window after a change, printed and pictured.
void AfterChange(SelfTestDrive& drive, const std::string& change, const std::string& picture, const std::string& name,
                 const std::string& surname) {
  drive.Then("roster window after the player " + change, [] { return OnTop<RosterDialog>(); },
             [&drive, change, picture, &name, &surname] {
               std::printf("roster %s: %s (%s)\n", change.c_str(), name.c_str(), WhereShown(name, surname).c_str());
               std::printf("roster lineup list: %d of 11 slots filled\n", FilledLineupSlots());
               std::fflush(stdout);
               drive.Picture(*Roster(), picture);
             });
}

// The names the steps pass on, kept for the drive's run.
struct Chosen {
  std::string Name, Surname;
};

// The roster grid's rows drawn marked (by their background), "none" without one.
std::string MarkedRows() {
  QAbstractItemModel* model = Roster()->RosterGrid()->Table()->model();
  std::string rows;
  for (int r = 0; r < model->rowCount(); ++r)
    if (model->index(r, 4).data(Qt::BackgroundRole).isValid()) rows += (rows.empty() ? "" : " ") + std::to_string(r + 1);
  return rows.empty() ? "none" : rows;
}

}  // namespace

void AnswerUntil(SelfTestDrive& drive, const std::string& what,
                 std::vector<std::pair<QString, QMessageBox::StandardButton>> answers, std::function<bool()> done) {
  answers.emplace_back(QStringLiteral("Continue?"), QMessageBox::Yes);
  drive.Until(what, [&drive, answers, done] {
    if (drive.Busy()) return false;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return done();
    for (const auto& [text, button] : answers) {
      if (!box->text().startsWith(text)) continue;
      std::printf("question: %s: %s\n", box->text().replace('\r', ' ').replace('\n', ' ').toStdString().c_str(),
                  button == QMessageBox::Yes ? "Yes" : "No");
      std::fflush(stdout);
      drive.Post([box, button = button] {
        if (QAbstractButton* answer = box->button(button)) answer->click();
      });
      return false;
    }
    return false;
  });
}

void AddRosterChoiceSteps(SelfTestDrive& drive) {
  // Back from the card: no player chosen, no row marked, and Trade Player asks for one.
  drive.Then("roster window: the grid after the card", [] { return OnTop<RosterDialog>(); }, [&drive] {
    const int chosen = drive.Game().windows.SelectedPlayer;
    std::printf("roster after the card: player chosen %s, rows marked %s\n",
                chosen > 0 ? std::to_string(chosen).c_str() : "none", MarkedRows().c_str());
    std::fflush(stdout);
    drive.Picture(*Roster(), "Roster-after-card");
  });
  drive.Then("roster window: Trade Player with no player chosen", [] { return OnTop<RosterDialog>(); },
             [] { RosterMenu(QStringLiteral("Trade Player")); });
  AnswerUntil(drive, "trade: the league's warning answered", {}, [] { return OnTop<RosterDialog>(); });
  // A click on the grid's second row marks it; Trade Player then names that player.
  drive.Then("roster window: choose the grid's second player", [] { return OnTop<RosterDialog>(); }, [] {
    std::string name, surname;
    ChooseGridPlayer(1, name, surname);
  });
  drive.Then("roster window: the chosen row", [] { return OnTop<RosterDialog>(); }, [&drive] {
    World& w = drive.Game();
    const int chosen = w.windows.SelectedPlayer;
    const QModelIndex cell = GridName(1);
    const QColor back = cell.data(Qt::BackgroundRole).value<QColor>();
    const QColor fore = cell.data(Qt::ForegroundRole).value<QColor>();
    std::printf("roster chosen: %s (rows marked %s, text %s on %s)\n",
                chosen > 0 ? RTrim(w.sides[1].Players[chosen].ShortName.Get()).c_str() : "nobody", MarkedRows().c_str(),
                fore.name().toStdString().c_str(), back.name().toStdString().c_str());
    std::fflush(stdout);
    drive.Picture(*Roster(), "Roster-chosen");
    RosterMenu(QStringLiteral("Trade Player"));
  });
  drive.Then("trade: the window for the chosen player", [] { return OnTop<OneTeamDialog>(); }, [&drive] {
    auto* trade = SelfTestDrive::Showing<OneTeamDialog>();
    std::printf("trade window: %s\n", trade->windowTitle().toStdString().c_str());
    std::fflush(stdout);
    drive.Picture(*trade, "Roster-TradeWindow-chosen");
    SelfTestDrive::CloseBox(*trade);
  });
  // "Lineups" in the display options' frame, with the lineup page on the defence: the lineup
  // window opens on its defence page.
  drive.Then("roster window: the lineup page's defence", [] { return OnTop<RosterDialog>(); }, [] {
    QTabBar* platoons = Roster()->PlatoonTabs();
    SelfTestDrive::ClickAt(platoons, platoons->tabRect(1).center());
  });
  drive.Then("roster window: Lineups", [] { return OnTop<RosterDialog>(); }, [&drive] {
    RosterDialog* roster = Roster();
    QPushButton* button = roster->LineupsButton();
    const bool inFrame = button->parentWidget() == roster->ModifyTeamButton()->parentWidget();
    std::printf("roster lineups button: %s (%s, %s)\n", button->text().toStdString().c_str(),
                inFrame ? "in the display options' frame" : "elsewhere",
                button->isVisible() && button->isEnabled() ? "enabled" : "not usable");
    std::fflush(stdout);
    drive.Picture(*roster, "Roster-LineupsButton");
    if (button->isVisible() && button->isEnabled()) drive.Post([button] { SelfTestDrive::Click(button); });
  });
  drive.Then("lineup window from the Lineups button", [] { return OnTop<LineupWindowDialog>(); }, [&drive] {
    auto* lineups = SelfTestDrive::Showing<LineupWindowDialog>();
    QTabBar* tabs = lineups->Tabs();
    std::printf("lineup window: from the roster window's %s page, shows %s\n",
                Roster()->PlatoonTabs()->tabText(Roster()->PlatoonTabs()->currentIndex()).toStdString().c_str(),
                tabs->tabText(tabs->currentIndex()).toStdString().c_str());
    std::fflush(stdout);
    drive.Picture(*lineups, "Roster-Lineups-window");
    SelfTestDrive::CloseBox(*lineups);
  });
  drive.Then("roster window: the lineup page's offence again", [] { return OnTop<RosterDialog>(); }, [] {
    QTabBar* platoons = Roster()->PlatoonTabs();
    SelfTestDrive::ClickAt(platoons, platoons->tabRect(0).center());
    // The picture strip's captions as drawn, a line break as "/".
    const LabelPanel* strip = Roster()->PictureStrip();
    std::string captions;
    for (std::size_t k = 0; k < strip->Labels().size(); k += 2) {
      const Control& label = strip->Labels()[k];
      if (!label.Visible) continue;
      captions += (captions.empty() ? "" : " ") + strip->CaptionLines(label).join('/').toStdString();
    }
    std::printf("roster strip captions: %s\n", captions.c_str());
    std::fflush(stdout);
  });
}

void AddRosterChangeSteps(SelfTestDrive& drive) {
  static Chosen signed_, released, traded, renamed;

  // The grid's first player (a starter of the "Off" page) released.
  drive.Then("roster window: choose the first player", [] { return OnTop<RosterDialog>(); },
             [] { ChooseGridPlayer(0, released.Name, released.Surname); });
  drive.Then("roster window: Player menu Release Player", [] { return OnTop<RosterDialog>(); },
             [] { RosterMenu(QStringLiteral("Release Player")); });
  AnswerUntil(drive, "release: the question answered", {{QStringLiteral("Are you sure you want to release "), QMessageBox::Yes}},
              [] { return OnTop<RosterDialog>(); });
  AfterChange(drive, "released", "Roster-released", released.Name, released.Surname);

  // A free agent signed through the draft window in its roster mode: the league holds no free
  // agent but the one just released, so he is signed back.
  static std::set<std::string> before;
  drive.Then("roster window: Roster Tools menu Draft Players", [] { return OnTop<RosterDialog>(); }, [] {
    before = GridNames();
    RosterMenu(QStringLiteral("Draft Players"));
  });
  // Before the draft window: the draft-team question, answered No.
  AnswerUntil(drive, "draft: the window, past the questions",
              {{QStringLiteral("WARNING! This is not a 'Draft' team!"), QMessageBox::No}}, [] { return OnTop<DraftDialog>(); });
  drive.Then("draft: all players listed", [&drive] { return !drive.Busy() && OnTop<DraftDialog>(); }, [] {
    auto* window = SelfTestDrive::Showing<DraftDialog>();
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
      const int all = combo->findText(QStringLiteral("All Players"));
      if (all < 0) continue;
      combo->setCurrentIndex(all);
      Q_EMIT combo->activated(all);
    }
  });
  drive.Then("draft: the first free agent chosen", [&drive] { return !drive.Busy() && OnTop<DraftDialog>(); }, [] {
    auto* window = SelfTestDrive::Showing<DraftDialog>();
    GridView* grid = window->Players();
    const QModelIndex cell = grid->model()->index(1, 0);
    SelfTestDrive::ClickAt(grid->viewport(), grid->visualRect(cell).center());
  });
  drive.Then("draft: Draft Player", [&drive] { return !drive.Busy() && OnTop<DraftDialog>(); }, [&drive] {
    drive.Picture(*SelfTestDrive::Showing<DraftDialog>(), "Roster-Draft-chosen");
    drive.Post([] {
      if (auto* draft = SelfTestDrive::Showing<DraftDialog>()) SelfTestDrive::ClickButton(*draft, QStringLiteral("Draft Player"));
    });
  });
  drive.Then("draft: exit", [&drive] { return !drive.Busy() && OnTop<DraftDialog>(); },
             [] { SelfTestDrive::ClickButton(*SelfTestDrive::Showing<DraftDialog>(), QStringLiteral("Exit")); });
  drive.Then("roster window after the signing", [] { return OnTop<RosterDialog>(); }, [&drive] {
    // The signed player is the grid's name that was not there before.
    for (const std::string& name : GridNames())
      if (before.count(name) == 0) signed_ = {name, name.substr(0, name.find(','))};
    std::printf("roster signed: %s (%s)\n", signed_.Name.empty() ? "nobody" : signed_.Name.c_str(),
                WhereShown(signed_.Name, signed_.Surname).c_str());
    std::printf("roster lineup list: %d of 11 slots filled\n", FilledLineupSlots());
    std::fflush(stdout);
    drive.Picture(*Roster(), "Roster-signed");
  });

  // The grid's first player now traded to the first team of the first division listed.
  drive.Then("roster window: choose the player to trade", [] { return OnTop<RosterDialog>(); },
             [] { ChooseGridPlayer(0, traded.Name, traded.Surname); });
  drive.Then("roster window: Player menu Trade Player", [] { return OnTop<RosterDialog>(); },
             [] { RosterMenu(QStringLiteral("Trade Player")); });
  drive.Then("trade: a division", [] { return OnTop<OneTeamDialog>(); }, [] {
    auto* trade = SelfTestDrive::Showing<OneTeamDialog>();
    QListWidget* divisions = trade->Divisions();
    if (divisions->count() > 0) SelfTestDrive::ClickAt(divisions->viewport(), divisions->visualItemRect(divisions->item(0)).center());
  });
  drive.Then("trade: a team", [] { return OnTop<OneTeamDialog>(); }, [&drive] {
    auto* trade = SelfTestDrive::Showing<OneTeamDialog>();
    QListWidget* teams = trade->Slots();
    // The division's first team but the shown one (a row " <slot> <city>").
    const int shown = drive.Game().sides[1].SideTeamNumber;
    for (int row = 0; row < teams->count(); ++row) {
      const std::string item = teams->item(row)->text().toStdString();
      const int slot = static_cast<int>(Val(item));
      if (slot == shown || Trim(item).find(' ') == std::string::npos) continue;
      std::printf("trade: to %s\n", Trim(item).c_str());
      std::fflush(stdout);
      SelfTestDrive::ClickAt(teams->viewport(), teams->visualItemRect(teams->item(row)).center());
      break;
    }
    drive.Picture(*trade, "Roster-TradeWindow");
    SelfTestDrive::Click(trade->TradeButton());
  });
  AnswerUntil(drive, "trade: the question answered", {{QStringLiteral("Trade "), QMessageBox::Yes}},
              [] { return OnTop<RosterDialog>(); });
  AfterChange(drive, "traded", "Roster-traded", traded.Name, traded.Surname);

  // The grid's first player renamed in the player editor.
  drive.Then("roster window: choose the player to rename", [] { return OnTop<RosterDialog>(); }, [] {
    std::string name, surname;
    ChooseGridPlayer(0, name, surname);
    std::printf("rename: %s\n", name.c_str());
    std::fflush(stdout);
  });
  drive.Then("roster window: Player menu Modify Player", [] { return OnTop<RosterDialog>(); },
             [] { RosterMenu(QStringLiteral("Modify Player")); });
  drive.Then("modify player: renamed and saved", [] { return OnTop<ModifyPlayerDialog>(); }, [&drive] {
    auto* editor = SelfTestDrive::Showing<ModifyPlayerDialog>();
    Retype(editor->Box("FTEXT"), QStringLiteral("Newcombe,Al"));
    Retype(editor->Box("STEXT"), QStringLiteral("Newcombe"));
    drive.Picture(*editor, "Roster-ModifyPlayer-renamed");
    SelfTestDrive::Click(editor->SaveButton());
  });
  renamed = {"Newcombe", "Newcombe"};
  AfterChange(drive, "renamed", "Roster-renamed", renamed.Name, renamed.Surname);
}

}  // namespace tf
