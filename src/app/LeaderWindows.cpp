// The league leaders' and the team reports' windows and procedures: the leader boards with
// their load (FbLeaders2023, LoadLeaderBoards), the awards' division choice and report
// (FbValidAwards, BuildAwardsReport), the leaders cache refresh after the preferences
// (BuildLeaders), the team reports (TEAMREPORTS) and the team comparison (TEAMCOMPAREFORM).

#include <QWidget>
#include <memory>

#include "app/KeptWindow.h"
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

void RegisterLeaderWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;

  // The leader boards and the team reports are kept (KeptWindow.h) until the title bar unloads
  // them (their Exit only hides them); the next use then loads them afresh. The boards' load,
  // which the openers run just before they show the window, creates the window when it does
  // not exist yet.
  auto boards = std::make_shared<KeptForm<LeaderBoardsForm>>();
  windows.Register(ProcId::LoadLeaderBoards, [boards](World& world, const std::string&) {
    const std::shared_ptr<LeaderBoardsForm> form = boards->Show(world);
    if (form != nullptr) RunEvent(*world.services.Prompt, [&form] { form->LoadLeaderBoards(); });
  });
  RegisterKeptWindow<LeaderBoardsForm, LeaderBoardsDialog>(windows, FormId::FbLeaders2023, mainWindow, boards);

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

  // The team reports.
  RegisterKeptWindow<TeamReportsForm, TeamReportsDialog>(windows, FormId::TEAMREPORTS, mainWindow,
                                                         std::make_shared<KeptForm<TeamReportsForm>>());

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
