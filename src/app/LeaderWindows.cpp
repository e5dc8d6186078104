// The league leaders' and the team reports' windows and procedures: the leader boards with
// their load (FbLeaders2023, LoadLeaderBoards), the awards' division choice and report
// (FbValidAwards, BuildAwardsReport), the leaders cache refresh after the preferences
// (BuildLeaders), the team reports (TEAMREPORTS) and the team comparison (TEAMCOMPAREFORM).

#include <QWidget>
#include <memory>

#include "app/Program.h"
#include "leaders/LeaderBoards.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ModalCloser.h"
#include "ui/leaders/LeaderBoardsWindow.h"

namespace tf {

void RegisterLeaderWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;

  // The leader boards are loaded once and only hidden by Exit; the load, which the openers run
  // just before they show the window, creates the window when it does not exist yet.
  auto boards = std::make_shared<std::unique_ptr<LeaderBoardsForm>>();
  auto boardsForm = [boards](World& world) -> LeaderBoardsForm& {
    if (!*boards || (*boards)->Unloaded) {
      *boards = std::make_unique<LeaderBoardsForm>(world);
      (*boards)->Form_Load();
    }
    return **boards;
  };
  windows.Register(ProcId::LoadLeaderBoards, [boardsForm](World& world, const std::string&) {
    LeaderBoardsForm& form = boardsForm(world);
    RunEvent(*world.services.Prompt, [&form] { form.LoadLeaderBoards(); });
  });
  windows.Register(FormId::FbLeaders2023, [boardsForm, mainWindow](World& world) {
    LeaderBoardsForm& form = boardsForm(world);
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    LeaderBoardsDialog dialog(form, *world.services.Prompt, mainWindow);
    const ModalCloser closer(world.services.Windows, FormId::FbLeaders2023, dialog);
    dialog.exec();
  });
}

}  // namespace tf
