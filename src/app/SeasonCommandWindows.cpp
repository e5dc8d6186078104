// The season's commands that hang on the main window and the schedule window: the schedule's
// CSV import window (FBImportCSVSchedule), and the main window's playoff procedures: the
// switch between the regular season and the playoff folder, "Create Playoff Folder" and
// "Unscheduled Playoff Games" with its team choice. Each procedure ends with the main window's
// activation, which paints the season mode and the league it has opened.

#include <QApplication>
#include <QWidget>

#include "app/Program.h"
#include "season/GameLaunchers.h"
#include "season/PlayoffFolder.h"
#include "season/ScheduleCsv.h"
#include "season/TeamChoice.h"
#include "ui/common/FormSkin.h"
#include "ui/season/GameLaunchWindows.h"
#include "ui/season/ImportScheduleDialog.h"

namespace tf {
namespace {

// The main window activates again once a procedure it ran has ended, as after a window.
void ActivateMainWindow(World& w) {
  WindowRegistry& windows = w.services.Windows;
  if (windows.ModalDepth() == 0 && windows.AfterModal) windows.AfterModal();
}

}  // namespace

void ShowTeamChoice(World& w, QWidget* over) {
  TeamChoiceForm form(w);
  if (!RunEvent(*w.services.Prompt, [&form] {
        form.Form_Load();
        form.Form_Activate();
      }))
    return;
  TeamChoiceDialog dialog(form, *w.services.Prompt, over);
  dialog.exec();
}

void RegisterSeasonCommandWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;
  auto over = [mainWindow] {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : mainWindow;
  };

  windows.Register(FormId::FBImportCSVSchedule, [over](World& world) {
    ImportScheduleForm form(world);
    form.Form_Load();
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    ImportScheduleDialog dialog(form, *world.services.Prompt, over());
    dialog.exec();
  });

  windows.Register(ProcId::SeasonModeSwitch, [](World& world, const std::string&) {
    RunEvent(*world.services.Prompt, [&world] { PlayoffRegularSeasonToggleMenu_Click(world); });
    ActivateMainWindow(world);
  });
  windows.Register(ProcId::CreatePlayoffModule, [](World& world, const std::string&) {
    RunEvent(*world.services.Prompt, [&world] { CreatePlayoffFolderMenu_Click(world); });
    ActivateMainWindow(world);
  });
  windows.Register(ProcId::UnscheduledPlayoffGame, [mainWindow](World& world, const std::string&) {
    bool choose = false;
    RunEvent(*world.services.Prompt, [&world, &choose] { choose = UnscheduledPlayoffGamesMenu_Click(world); });
    if (choose) ShowTeamChoice(world, mainWindow);
    ActivateMainWindow(world);
  });
}

}  // namespace tf
