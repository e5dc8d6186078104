// The roster window's coach files ("Import Coach " and "Export Coach" of the Coach menu) and
// its hidden names editor ("&Edit Names"). The coach files change or write the whole team, so
// neither is offered during a game: a game keeps its teams in the sides until its end saves
// them.

#include "data/Folders.h"
#include "exchange/CoachExport.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "rosterwindow/EditPlayerNames.h"
#include "rosterwindow/RosterForm.h"

namespace tf {

namespace {

constexpr int kLastNamesTab = kTabSpe;

}  // namespace

void RosterForm::AddCoachExchangeMenus() {
  AddMenuItem("COACHMENU", "&Coach", "ImportCoachMenu", "Import Coach ", [this] { ImportCoachMenu_Click(); });
  AddMenuItem("COACHMENU", "&Coach", "ExportCoachMenu", "Export Coach", [this] { ExportCoachMenu_Click(); });
}

void RosterForm::EnableCoachExchangeMenus() {
  const bool inGame = w.game.GameInProgress == "Y";
  for (MenuItem& top : Menus)
    for (MenuItem& item : top.Items) {
      if (item.Name == "ImportCoachMenu") {
        item.Available = w.services.Windows.Has(FormId::IMPORTCOACHESFORM);
        item.Enabled = !inGame;
      }
      if (item.Name == "ExportCoachMenu") {
        item.Available = static_cast<bool>(ShowExportOneCoach);
        item.Enabled = !inGame;
      }
    }
}

void RosterForm::ImportCoachMenu_Click() {
  if (w.game.GameInProgress == "Y") return;
  // The team's latest settings (a password just changed) go to its files first: the import
  // reads the team back from them.
  SaveShownTeam();
  const int side = w.scratch.LoopSide;
  w.windows.CoachImportTeam = w.scratch.TeamNumber;
  w.services.Windows.Open(w, FormId::IMPORTCOACHESFORM);
  w.windows.CoachImportTeam = 0;
  w.scratch.LoopSide = side;
  w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
  DisplayTeam();
}

void RosterForm::ExportCoachMenu_Click() {
  if (w.game.GameInProgress == "Y" || !ShowExportOneCoach) return;
  ExportShownCoach(w, ShowExportOneCoach);
}

void RosterForm::EditNamesCommand_Click() {
  if (ROSTERTAB.Tab > kLastNamesTab) {
    w.services.Prompt->Beep();
    return;
  }
  ReturnToProgramFolder(w);
  if (!w.program.Installation.DeveloperTools) return;
  if (!EditPlayerNames) {
    EditPlayerNames = std::make_shared<EditPlayerNamesForm>(w, Grid);
    EditPlayerNames->Form_Load();
  }
  EditPlayerNames->Form_Activate();
  if (ShowEditPlayerNames) ShowEditPlayerNames(*EditPlayerNames);
  ReturnToProgramFolder(w);
}

}  // namespace tf
