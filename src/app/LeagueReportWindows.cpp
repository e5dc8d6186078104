// The league reports the main window runs and the windows that write reports a league shares:
// the Reports menu's league reports by their caption paths, the quick league report, game
// recaps, week reports, the box search, the league web site, and the report viewer's header
// and footer.

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/KeptWindow.h"
#include "app/Program.h"
#include "leaguereports/LeagueReports.h"
#include "leaguereports/LeagueWebsite.h"
#include "ui/common/FormSkin.h"
#include "ui/reports/LeagueReportDialogs.h"

namespace tf {
namespace {

// The window the report viewer's header dialog goes over: the viewer when it shows.
QWidget* Over(QWidget* mainWindow) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr ? modal : mainWindow;
}

}  // namespace

void RegisterLeagueReportWindows(World& w, QWidget* mainWindow, MainMenuForm& mainForm) {
  WindowRegistry& windows = w.services.Windows;
  windows.Register(ProcId::LeagueReport, [](World& world, const std::string& path) {
    RunEvent(*world.services.Prompt, [&world, &path] { RunLeagueReport(world, path); });
  });

  // The quick league report ranks the main window's own league-wide player tables.
  RegisterKeptWindow<QuickLeagueReportForm, QuickLeagueReportDialog>(
      windows, FormId::FbQuickLeagueReport, mainWindow,
      [&mainForm](World& world) { return std::make_unique<QuickLeagueReportForm>(world, &mainForm.News); });
  RegisterKeptWindow<GameRecapsForm, GameRecapsDialog>(
      windows, FormId::FbGameRecaps, mainWindow, [](World& world) { return std::make_unique<GameRecapsForm>(world); });
  RegisterKeptWindow<WeekReportsForm, WeekReportsDialog>(
      windows, FormId::FBWEEKREPORTS, mainWindow, [](World& world) { return std::make_unique<WeekReportsForm>(world); });
  RegisterKeptWindow<BoxSearchForm, BoxSearchDialog>(
      windows, FormId::FbBoxSearch, mainWindow, [](World& world) { return std::make_unique<BoxSearchForm>(world); });
  // The site's leaders, comparison and team pages come from the leaders and team reports
  // windows' report builders.
  RegisterKeptWindow<LeagueWebsiteForm, LeagueWebsiteDialog>(
      windows, FormId::FBCREATEWEBSITE, mainWindow,
      [](World& world) { return std::make_unique<LeagueWebsiteForm>(world, ProgramWebsiteSources()); });

  windows.Register(FormId::FBREPORTHEADER, [mainWindow](World& world) {
    ReportHeaderForm form(world);
    form.Form_Activate();
    ReportHeaderDialog dialog(form, *world.services.Prompt, Over(mainWindow));
    dialog.exec();
  });
}

}  // namespace tf
