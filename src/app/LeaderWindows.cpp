// The league leaders' and the team reports' windows and procedures: the leader boards with
// their load (FbLeaders2023, LoadLeaderBoards), the awards' division choice and report
// (FbValidAwards, BuildAwardsReport), the leaders cache refresh after the preferences
// (BuildLeaders), the team reports (TEAMREPORTS) and the team comparison (TEAMCOMPAREFORM).

#include <QWidget>
#include <memory>

#include "app/Program.h"
#include "leaders/Awards.h"
#include "leaders/LeaderBoards.h"
#include "leaders/LeadersCache.h"
#include "teamreports/TeamCompare.h"
#include "teamreports/TeamReports.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ModalCloser.h"
#include "ui/leaders/LeaderBoardsWindow.h"
#include "ui/leaders/ValidAwardsWindow.h"
#include "ui/teamreports/TeamCompareWindow.h"
#include "ui/teamreports/TeamReportsWindow.h"

namespace tf {

namespace {

// A form loaded at its first use and kept (only hidden by its Exit) until the title bar
// unloads it; the next use then loads it afresh.
template <typename Form>
std::function<Form&(World&)> KeptForm() {
  auto held = std::make_shared<std::unique_ptr<Form>>();
  return [held](World& world) -> Form& {
    if (!*held || (*held)->Unloaded) {
      *held = std::make_unique<Form>(world);
      (*held)->Form_Load();
    }
    return **held;
  };
}

// Shows a kept form modally: its activation, then its dialog until it hides itself; a window
// opened over it activates it again as it closes.
template <typename Form, typename Dialog>
void ShowKept(World& world, Form& form, FormId id, QWidget* mainWindow) {
  if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
  Dialog dialog(form, *world.services.Prompt, mainWindow);
  const ModalCloser closer(world.services.Windows, id, dialog);
  const ActivateOnReturn again(world.services.Windows, id, dialog, [&form] { form.Form_Activate(); });
  dialog.exec();
}

}  // namespace

void RegisterLeaderWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;

  // The leader boards: their load, which the openers run just before they show the window,
  // creates the window when it does not exist yet.
  auto boards = KeptForm<LeaderBoardsForm>();
  windows.Register(ProcId::LoadLeaderBoards, [boards](World& world, const std::string&) {
    LeaderBoardsForm& form = boards(world);
    RunEvent(*world.services.Prompt, [&form] { form.LoadLeaderBoards(); });
  });
  windows.Register(FormId::FbLeaders2023, [boards, mainWindow](World& world) {
    ShowKept<LeaderBoardsForm, LeaderBoardsDialog>(world, boards(world), FormId::FbLeaders2023, mainWindow);
  });

  // The awards: the division choice, then the report.
  windows.Register(FormId::FbValidAwards, [mainWindow](World& world) {
    ValidAwardsForm form(world);
    form.Form_Load();
    form.Form_Activate();
    ValidAwardsDialog dialog(form, *world.services.Prompt, mainWindow);
    dialog.exec();
  });
  windows.Register(ProcId::BuildAwardsReport, [](World& world, const std::string&) {
    RunEvent(*world.services.Prompt, [&world] { BuildAwardsReport(world); });
  });

  // The main window's season leaders after the preferences close.
  windows.Register(ProcId::BuildLeaders, [](World& world, const std::string&) {
    RunEvent(*world.services.Prompt, [&world] { BuildLeaders(world); });
  });

  // The team reports, kept between openings.
  auto reports = KeptForm<TeamReportsForm>();
  windows.Register(FormId::TEAMREPORTS, [reports, mainWindow](World& world) {
    ShowKept<TeamReportsForm, TeamReportsDialog>(world, reports(world), FormId::TEAMREPORTS, mainWindow);
  });

  // The team comparison, unloaded when it closes.
  windows.Register(FormId::TEAMCOMPAREFORM, [mainWindow](World& world) {
    TeamCompareForm form(world);
    if (!RunEvent(*world.services.Prompt, [&form] {
          form.Form_Load();
          form.Form_Activate();
        }))
      return;
    TeamCompareDialog dialog(form, *world.services.Prompt, mainWindow);
    const ModalCloser closer(world.services.Windows, FormId::TEAMCOMPAREFORM, dialog);
    dialog.exec();
  });
}

}  // namespace tf
