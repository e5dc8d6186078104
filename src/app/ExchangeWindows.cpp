// The data-exchange windows of the main window's Export, Import and Utilities menus: the
// games' export and import, the league data export, the backup, copy and deletion of league
// folders and the import of team colours, nicknames and logos.

#include <QWidget>

#include "app/Program.h"
#include "ui/common/FormSkin.h"
#include "ui/exchange/DataExchangeWindows.h"

namespace tf {
namespace {

// A window whose form loads and activates (an error of the activation is told and shows no
// window; a form without an activation only loads), shown modally by its skin.
template <typename Form, typename Dialog>
void RegisterExchangeWindow(WindowRegistry& windows, FormId id, QWidget* mainWindow,
                            std::function<void(Form&, World&)> prepare = {}) {
  windows.Register(id, [mainWindow, prepare](World& world) {
    Form form(world);
    if (prepare) prepare(form, world);
    form.Form_Load();
    if constexpr (requires { form.Form_Activate(); }) {
      if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    }
    if (!form.Visible) return;
    Dialog dialog(form, *world.services.Prompt, mainWindow);
    dialog.exec();
  });
}

}  // namespace

void RegisterDataExchangeWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;
  // The export's hint about the screen name opens the preferences on the screen name's page.
  RegisterExchangeWindow<ExportGamesForm, ExportGamesDialog>(
      windows, FormId::EXPORTGAMESFORM, mainWindow, [](ExportGamesForm& form, World& world) {
        form.ShowScreenNameSetup = [&world] {
          world.windows.PreferencesOpenTab = 4;
          world.services.Windows.Open(world, FormId::GAMESETUP);
        };
      });
  RegisterExchangeWindow<ImportGamesForm, ImportGamesDialog>(windows, FormId::IMPORTGAMESFORM, mainWindow);
  RegisterExchangeWindow<ExportLeagueDataForm, ExportLeagueDataDialog>(windows, FormId::FbExportLeagueData, mainWindow);
  // Decision: the backup window is modal like the other two, so the league it copies cannot
  // change under it.
  RegisterExchangeWindow<BackupLeagueForm, BackupLeagueDialog>(windows, FormId::BACKUPLEAGUEFORM, mainWindow);
  RegisterExchangeWindow<CopyDataBaseForm, CopyDataBaseDialog>(windows, FormId::FBCOPYDATABASE, mainWindow);
  RegisterExchangeWindow<DeleteLeagueFolderForm, DeleteLeagueFoldersDialog>(windows, FormId::FbDeleteLeagueFolder,
                                                                           mainWindow);
  RegisterExchangeWindow<ImportTeamLooksForm, ImportTeamLooksDialog>(windows, FormId::FbImportTeamColorsNicknamesLogos,
                                                                     mainWindow);
}

}  // namespace tf
