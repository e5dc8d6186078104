// Edit Year For All Players: the year's check, the question, and the pass over every team.

#include "rosterwindow/EditPlayerYear.h"

#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "rosterwindow/ModifyPlayer.h"
#include "support/Numbers.h"

namespace tf {

EditPlayerYearForm::EditPlayerYearForm(World& world) : w(world) {
  Label1 = EditorControl(240, 240, 4920, 300, "Select a year for all players in the league:");
  YearText = EditorControl(240, 660, 1500, 345);
  EditLeagueCommand = EditorControl(240, 1380, 2300, 450, "Edit League");
  CancelCommand = EditorControl(2860, 1380, 2300, 450, "Cancel");
}

void EditPlayerYearForm::Form_Load() { YearText.Caption.clear(); }

void EditPlayerYearForm::EditLeagueCommand_Click() {
  const double year = Val(YearText.Caption);
  // Both ends are accepted. An invalid year returns before any team is loaded, with the window
  // still open.
  if (year < 1920 || year > 2100) {
    w.services.Prompt->Tell("Invalid Year!", "Invalid Year!");
    return;
  }
  const std::string question = "Change all player years to " + TrimStr(year) + "?";
  if (w.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  // The stored code counts years from 1850: 2024 becomes 174, and the accepted years give codes 70
  // to 250.
  const double code = Round(year - 1850);
  // Side 1 serves as the work area: each team is loaded over the one before, stamped and saved.
  // The team that stood there is replaced, and side 1 and TeamNumber end on the last team visited.
  w.scratch.LoopSide = 1;
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (w.league.CityNames[team].empty()) continue;
    w.scratch.TeamNumber = team;
    w.sides[1].SideTeamNumber = team;
    // Loading must come before the stamp, so that the save writes the team's own data with just
    // the year changed.
    LoadTeam(w);
    for (int p = 1; p <= kPlayersPerTeam; ++p) w.sides[1].StatLines[1][p].SeasonYearCode = code;
    SaveTeam(w);
  }
  Visible = false;
}

}  // namespace tf
