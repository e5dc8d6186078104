#pragma once
// The team list's windows that change the league's teams: create new teams by division
// (fBCreateNewTeams2021), move teams between slots (FbMoveTeams2021), import teams from
// another league folder (FbImportTeams2021, and the older single-team IMPORTTEAMFORM that the
// organiser opens), and delete teams that have not played (FbDeleteTeams2021). Every press
// that changes the league runs as one update of its files (teamadmin/TeamSlots.h).
//
// Decisions where the design leaves room:
// - A press on an open slot of the move window is refused and arms nothing: the release that
//   follows it moves no team.
// - The teams offered for deletion, and their names, are read from the league's TEAMS file,
//   not from the team list's copies, so every team with a city is judged by its own record.
// - A folder browsed for an import is only read: no CITY file is made there, and none removed.

#include <functional>
#include <string>
#include <vector>

#include "leaguetools/FolderList.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

inline constexpr long kAdminBackColor = Rgb(0, 64, 0);

// ---- Create New Teams -------------------------------------------------------------------------

class CreateTeamsForm {
 public:
  static constexpr double kDesignWidth = 17895;
  static constexpr double kDesignHeight = 9525;
  static constexpr int kDivisionRows = 18;

  explicit CreateTeamsForm(World& w);
  void Form_Load();
  void Form_Activate();
  void CreateCommand_Click();
  void ExitCommand_Click() { Visible = false; }

  std::string Caption = "Create New Teams";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Frame1, Label1, Label2;
  Arr<Control, 1, kDivisionRows> DivLabel{};
  Arr<ListControl, 1, kDivisionRows> CreateTeamList{};
  Arr<Control, 1, kDivisionRows> CurrentTeamsListLabel{};
  Control CreateCommand, ExitCommand;
  int Created = 0;
  bool Visible = true;
  bool Unloaded = false;

 private:
  World& w_;
};

// ---- Move Teams -------------------------------------------------------------------------------

class MoveTeamsForm {
 public:
  static constexpr double kDesignWidth = 7200;
  static constexpr double kDesignHeight = 8400;

  // targetSlot: the team the per-slot "Move" chose (0: any number of moves).
  MoveTeamsForm(World& w, int targetSlot);
  void Form_Load();
  void Form_Activate() { BuildTeamList(); }
  void BuildTeamList();
  // A mouse button pressed and released over a row (from 0).
  void TeamList_MouseDown(int row);
  void TeamList_MouseUp(int row);
  void ExitCommand_Click();

  std::string Caption = "Move Teams";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Label1;
  ListControl TeamList;
  Control ExitCommand;
  int OriginalTeamLocation = 0;
  int NewLocation = 0;
  MousePointer BusyPointer;
  bool Visible = true;
  bool Unloaded = false;

 private:
  World& w_;
  int target_;
  bool armed_ = false;  // a press on a team's row read its records into the transfer slot
};

// ---- Import Teams -----------------------------------------------------------------------------

class ImportTeamsForm {
 public:
  static constexpr double kDesignWidth = 9600;
  static constexpr double kDesignHeight = 7800;

  // targetSlot: the open slot the per-slot "Import" chose (0: the lowest open slots).
  ImportTeamsForm(World& w, int targetSlot);
  void Form_Load();
  void Form_Activate();
  void FillTeamList();
  void IMPORTCommand_Click();
  void SelectAllCommand_Click() { ImportTeamList.SelectAll(true); }
  void ClearCommand_Click() { ImportTeamList.SelectAll(false); }
  void CANCEL_Click() { Visible = false; }

  // The move window, opened after an import to place the new teams.
  std::function<void()> ShowMoveTeams;

  std::string Caption = "Import Teams";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Label1, SelectTeamsToImportLabel;
  FolderListControl Dir1;
  Control Dir1Box;
  SelectListControl ImportTeamList;
  Control IMPORTCommand, SelectAllCommand, ClearCommand, CANCEL;
  std::vector<int> RowSlots;  // the source slot of each row
  MousePointer BusyPointer;
  bool Visible = true;
  bool Unloaded = false;

 private:
  void ShowCapacity();
  World& w_;
  int target_;
};

// ---- Import Team (the organiser's single import) ----------------------------------------------

class ImportTeamForm {
 public:
  static constexpr double kDesignWidth = 8400;
  static constexpr double kDesignHeight = 6600;

  // targetSlot: the free slot that receives the team.
  ImportTeamForm(World& w, int targetSlot);
  void Form_Load();
  void Form_Activate();
  void FillTeamList();
  void TEAMLIST_Click();
  void IMPORTCommand_Click();
  void CANCEL_Click();

  std::string Caption = "Import Team";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Frame1, Label1;
  FolderListControl Dir1;
  Control Dir1Box;
  ListControl TEAMLIST;
  Control IMPORTCommand, CANCEL;
  std::vector<int> RowSlots;
  int ImportSourceTeam = 0;
  bool Visible = true;
  bool Unloaded = false;

 private:
  World& w_;
  int target_;
  std::string activeFolder_;
};

// ---- Delete Teams -----------------------------------------------------------------------------

class DeleteTeamsForm {
 public:
  static constexpr double kDesignWidth = 7200;
  static constexpr double kDesignHeight = 7800;

  explicit DeleteTeamsForm(World& w);
  void Form_Load();
  void Form_Activate();
  void DeleteTeamsCommand_Click();
  void SelectAllCommand_Click() { TeamList.SelectAll(true); }
  void ClearCommand_Click() { TeamList.SelectAll(false); }
  void Command4_Click() { Visible = false; }

  std::string Caption = "Delete Teams";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Label1, Label2;
  SelectListControl TeamList;
  Control DeleteTeamsCommand, SelectAllCommand, ClearCommand, Command4;
  std::vector<int> RowSlots;
  MousePointer BusyPointer;
  bool Visible = true;
  bool Unloaded = false;

 private:
  World& w_;
};

// The row of a slot in the move window: its number right-aligned in three characters, its
// division's name and its city, or " *** Available Location ***".
std::string MoveListRow(const World& w, int slot);

}  // namespace tf
