#pragma once
// The older team organiser (TEAMMENU, "Organize Teams and Rosters"): the league's 192 slots in
// nine division grids on two pages, a panel with the selected team, and commands to view a
// roster, create, modify, move, erase and import teams, open the free agents, and rename the
// league and its divisions. No command of the program opens it; it is kept complete.
//
// Decisions where the design leaves room: its "Move Team" opens the move window for the team
// (as the team list's per-slot "Move" does), and its "Erase Team" runs as one update of the
// league's files, as every team command does.

#include <functional>
#include <string>

#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

// The slot shown in row `row` (from 0) of grid `grid` (1..9) of page `page` (0 or 1); 0 when
// the row lies past the division.
int OrganizerSlot(int page, int grid, int row);

class OrganizerForm {
 public:
  static constexpr double kDesignWidth = 12615;
  static constexpr double kDesignHeight = 10665;

  explicit OrganizerForm(World& w);
  void Form_Load();
  void Form_Activate();
  void RemakeTeamList();
  void TEAMCHOSEN();
  void SSTab1_Click(int page);
  void DivLabel_Change(int box);
  void TeamList_MouseDown(int grid, int row);
  void TeamList_Click(int grid, int row);
  void TeamList_DblClick(int grid, int row);
  void Form_Paint();
  void TEAMROSTER_Click();
  // The team and nickname labels of the team panel act as "View Roster".
  void TeamLabel_Click();
  void NicknameLabel_Click();
  void CREATETEAM_Click();
  void MODIFYTEAM_Click();
  void RELOCATETEAM_Click();
  void ERASETEAM_Click();
  void IMPORTCommand_Click();
  void FreeAgentCommand_Click();
  void EXITTEAMMENU_Click();

  // The windows it opens with a slot: the move window for a team, the import window for a free slot.
  std::function<void(int slot)> ShowMoveTeam;
  std::function<void(int slot)> ShowImportTeam;

  std::string Caption = "Organize Teams and Rosters";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control SSTab1;
  int Page = 0;
  Arr<GridControl, 1, 9> TeamList{};
  Arr<TextBoxControl, 1, 18> DivLabel{};
  TextBoxControl LEAGUELABEL;
  Control DIRLABEL;
  Control TeamFrame, TeamLabel, NickNameLabel, CoachLabel, RecordLabel, LogoImage;
  Control TEAMROSTER, CREATETEAM, MODIFYTEAM, RELOCATETEAM, ERASETEAM, IMPORTCommand, FreeAgentCommand, EXITTEAMMENU;
  int LastGrid = 0;
  bool Visible = true;
  MousePointer BusyPointer;  // while the draft window is prepared
  bool Unloaded = false;

 private:
  bool HasTeam(int slot) const;
  World& w_;
};

}  // namespace tf
