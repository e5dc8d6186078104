// The draft drive's other ways into the draft window: the team list's "Free Agents" button, and
// Roster Tools > Draft Players of a roster window opened from a team of the team list and from
// the main window's standings. Each time the whole screen is pictured and the drive prints
// whether the window shows whole, its last row (the hint, the count of players available and
// "Opening Screen") on the screen.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <string>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "ui/common/GridView.h"
#include "ui/draft/DraftRoomWindows.h"
#include "ui/roster/RosterWindow.h"
#include "ui/teamadmin/TeamAdminSkins.h"

namespace tf {
namespace {

template <typename T>
T* RouteModal() {
  return qobject_cast<T*>(QApplication::activeModalWidget());
}

// The screen's rectangle of the draft window's last row: its hint, its count of players
// available and its "Opening Screen" box.
QRect LastRow(const QWidget& window) {
  QRect row;
  const auto add = [&row](const QWidget* w) {
    if (w->isVisible()) row |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  };
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->text().startsWith(QStringLiteral("Double-click")) || label->text().endsWith(QStringLiteral(" available")))
      add(label);
  for (const QCheckBox* box : window.findChildren<QCheckBox*>())
    if (box->text() == QStringLiteral("Opening Screen")) add(box);
  return row;
}

// The team list's first team box, pressed as a person presses it.
void PressFirstTeam(TeamListDialog& list) {
  TeamBoxPanel* boxes = list.Boxes();
  for (int y = 0; y < boxes->height(); y += 4)
    for (int x = 0; x < boxes->width(); x += 4)
      if (boxes->LabelAt(QPoint(x, y)) != 0) {
        SelfTestDrive::ClickAt(boxes, QPoint(x + 4, y + 4));
        return;
      }
  std::printf("team list: no team box\n");
  std::fflush(stdout);
}

// The roster window on top: its Roster Tools > Draft Players, the league's warning before a
// roster change answered Yes and the draft-team question No; the draft window shown whole as
// <picture>, left by Exit; the roster window closed.
void DraftFromRoster(SelfTestDrive& drive, const std::string& picture) {
  drive.Then("draft routes: Roster Tools > Draft Players", [] { return RouteModal<RosterDialog>() != nullptr; }, [] {
    QAction* action = SelfTestDrive::MenuAction(*RouteModal<RosterDialog>(), QStringLiteral("Draft Players"));
    std::printf("roster menu Draft Players: %s\n", action == nullptr ? "missing" : action->isEnabled() ? "enabled" : "disabled");
    std::fflush(stdout);
    if (action != nullptr && action->isEnabled()) action->trigger();
  });
  AnswerUntil(drive, "draft routes: the questions answered",
              {{QStringLiteral("WARNING! This is not a 'Draft' team!"), QMessageBox::No}},
              [] { return RouteModal<DraftDialog>() != nullptr; });
  drive.Then("draft routes: the roster window's Draft Players", [&drive] { return !drive.Busy() && RouteModal<DraftDialog>() != nullptr; },
             [&drive, picture] {
               DraftDialog* window = RouteModal<DraftDialog>();
               DraftWindowWhole(drive, *window, picture);
               SelfTestDrive::ClickButton(*window, QStringLiteral("Exit"));
             });
  drive.Then("draft routes: the roster window closed", [] { return RouteModal<RosterDialog>() != nullptr; },
             [] { SelfTestDrive::CloseBox(*RouteModal<RosterDialog>()); });
}

}  // namespace

void DraftWindowWhole(SelfTestDrive& drive, DraftDialog& window, const std::string& name) {
  drive.MenusBeside(window, name);
  const QRect screen = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  const QRect row = LastRow(window);
  const QWidget* list = window.Players();
  const int listBottom = list->mapToGlobal(QPoint(0, list->height() - 1)).y();
  const bool whole =
      screen.contains(frame) && !row.isEmpty() && frame.contains(row) && screen.contains(row) && listBottom < row.top();
  std::printf("draft window %s: %s\n", name.c_str(), whole ? "whole, its last row on the screen" : "cut");
  std::fflush(stdout);
  drive.Timing("draft window " + name + ": lines " + std::to_string(frame.top()) + " to " + std::to_string(frame.bottom()) +
               ", its list to " + std::to_string(listBottom) + ", its last row " + std::to_string(row.top()) + " to " +
               std::to_string(row.bottom()) + ", the screen's " + std::to_string(screen.top()) + " to " +
               std::to_string(screen.bottom()));
}

void AddDraftRouteSteps(SelfTestDrive& drive) {
  drive.Then("draft routes: Rosters", SelfTestDrive::NoModal, [&drive] { drive.ClickMainButton("Rosters"); });
  drive.Shown<TeamListDialog>("DraftRoutes-TeamList",
                              [](TeamListDialog& list) { SelfTestDrive::ClickButton(list, QStringLiteral("Free Agents")); });
  drive.Then("draft routes: the team list's Free Agents", [&drive] { return !drive.Busy() && RouteModal<DraftDialog>() != nullptr; },
             [&drive] {
               auto* window = RouteModal<DraftDialog>();
               DraftWindowWhole(drive, *window, "Draft-from-the-team-list");
               SelfTestDrive::ClickButton(*window, QStringLiteral("Exit"));
             });
  drive.Then("draft routes: a team of the team list", [] { return RouteModal<TeamListDialog>() != nullptr; },
             [] { PressFirstTeam(*RouteModal<TeamListDialog>()); });
  DraftFromRoster(drive, "Draft-from-a-team-of-the-team-list");
  drive.Then("draft routes: the team list left", [] { return RouteModal<TeamListDialog>() != nullptr; },
             [] { SelfTestDrive::ClickButton(*RouteModal<TeamListDialog>(), QStringLiteral("Exit")); });
  drive.Then("draft routes: a team of the standings", SelfTestDrive::NoModal, [&drive] { ClickFirstStandingsTeam(drive); });
  DraftFromRoster(drive, "Draft-from-a-team-of-the-standings");
  drive.Then("draft routes: back at the main window", SelfTestDrive::NoModal, {});
}

}  // namespace tf
