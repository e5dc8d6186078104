// The game plan window's "Coach" menu: the team's coach file written and read back through the
// data exchange's coach export and import.

#include "exchange/CoachExport.h"
#include "lineupwindows/GamePlanWindow.h"
#include "model/Services.h"
#include "model/Windows.h"

namespace tf {

void GamePlanForm::CoachExportMenu_Click() {
  if (!ExportImportEnabled || !ShowExportOneCoach) return;
  w_.scratch.TeamNumber = PlanTeam();
  ExportShownCoach(w_, ShowExportOneCoach);
}

void GamePlanForm::CoachImportMenu_Click() {
  if (!ExportImportEnabled) return;
  const int side = w_.scratch.LoopSide;
  w_.scratch.TeamNumber = PlanTeam();
  w_.windows.CoachImportTeam = w_.scratch.TeamNumber;
  w_.services.Windows.Open(w_, FormId::IMPORTCOACHESFORM);
  w_.windows.CoachImportTeam = 0;
  // The import works through side 1; the window goes on with its own side's team.
  w_.scratch.LoopSide = side;
  w_.scratch.TeamNumber = PlanTeam();
  DisplayGamePlan();
}

}  // namespace tf
