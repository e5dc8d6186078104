#pragma once
// The draft window FBdraft ("Kavrel! RA Zivareda Draft"): the one screen of the draft and of
// free-agent signing. It lists the free-agent pool (FreeAgentList.h) and runs the draft from
// the draft log's plan: a team with a human general manager waits for the user's pick, one
// with a computer general manager picks at once (ComputerGeneralManager.h), and the loop
// pauses after each pick, after each round or only at the end.
//
// Every pick ends in a signing: the agent's records move from the pool into a free roster slot
// of the team and his pool entry is marked taken. A signing, with the pick it makes in the
// draft log, is one journaled transaction of the league folder (support/RecordIO.h,
// WriteJournal): a kill between two picks leaves each player on exactly one of the team and the
// pool, and the log agreeing with them.
//
// In roster mode (the roster window is showing and handed over its team) the window signs to
// that one team by hand.

#include <array>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/FreeAgentList.h"
#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kDraftWindowCaption = "Kavrel! RA Zivareda Draft";

class DraftForm {
 public:
  explicit DraftForm(World& w);

  void Form_Load();
  void Form_Activate();

  // The list and the player.
  void TeamList_Click(int index);
  void SortList_Click(int index);
  void DraftOptionList_Click(int index);
  // One of the five filter texts changed (its new text already in its control).
  void FilterText_Change();
  void ClearCommand_Click();
  // A mouse button pressed on a grid row (row 0 the header).
  void Grid_MouseDown(long row, bool rightButton);
  void Grid_DblClick();
  // "CSV": the grid, every cell and column width, handed to the CSV export dialog, which opens.
  void CsvCommand_Click();
  void OpeningCheck_Click();  // the box already shows its new state
  void Command6_Click();  // "&Refresh"

  // The draft.
  void DraftOption_Click(int index);  // 1 "Manual Draft", 2 "Round-By-Round"
  void PauseOption_Click(int index);  // 1 "After Each Pick", 2 "After Each Round", 3 "After Draft"
  void ContinueCommand_Click();       // the pick loop
  void DraftCommand_Click();          // a person's pick
  void Command5_Click();              // "&Computer Suggest"
  void Command2_Click();              // "Modify Draft &Order"
  void Command3_Click();              // "&General Managers"
  void DeletePartialCommand_Click();  // "Delete Partial"
  void Command4_Click();              // "&View Player"
  void ViewDraftPicksList_Click(int index);
  void Command7_Click();  // "&View/Print"
  void Command8_Click();  // "&View/Print All"
  void Command1_Click();  // "Exit"
  void SetDraftEligibilityMenu_Click();

  // Signs pool entry SelectedPlayer to DraftPickTeam (nothing when none is selected); with
  // `pickMade` the current pick of the plan is made in the same transaction, with its text
  // when "Round-By-Round" is selected.
  void PutPlayerOnTeam(bool pickMade = false);
  // Deletes the pool's partial entries (DeletePartialRoutine).
  void DeletePartialRoutine();
  // Shows the selected player in the player frame.
  void DisplayPlayer();
  // Rebuilds the list from the pool (SortAgents).
  void SortAgents();
  bool RosterMode() const;

  std::string Caption = kDraftWindowCaption;
  bool Visible = true;
  bool Unloaded = false;
  MousePointer Hourglass;
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  long BackColor = Rgb(0, 64, 0);

  CheckControl OpeningCheck{{.Caption = "Opening Screen"}};
  Control Frame4;
  Control SearchLabel{.Caption = "Search"}, CollegeLabel{.Caption = "College"},
      OriginalTeamLabel{.Caption = "Original Team"}, YearsLabel{.Caption = "Years"}, DashLabel{.Caption = "-"};
  // Text boxes: the caption is the text.
  Control SearchText, CollegeText, OriginalTeamText, FirstYearText, LastYearText;
  CheckControl ComboSearchCheck{{.Caption = "Combo Search"}};
  Control ClearCommand{.Caption = "Clear Filter"};
  Control PlayersLabel{.Caption = "Players"}, SortLabel{.Caption = "Sort"};
  ListControl DraftOptionList, SortList;
  Control Command6{.Caption = "&Refresh"}, Command7{.Caption = "&View/Print"}, Command8{.Caption = "&View/Print All"},
      CsvCommand{.Caption = "CSV"}, Command1{.Caption = "Exit"};
  Control PlayerFrame{.Caption = "Player"};
  Control PositionLabel;
  Control DraftCommand{.Caption = "&Draft Player"}, Command4{.Caption = "&View Player"};
  Control Frame1{.Caption = "On The Clock"};
  Control Frame2{.Caption = "Draft Specifications"};
  std::array<CheckControl, 3> DraftOption{};  // 1 "Manual Draft", 2 "Round-By-Round"
  Control Frame3{.Caption = "Pause"};
  std::array<CheckControl, 4> PauseOption{};  // 1 "After Each Pick", 2 "After Each Round", 3 "After Draft"
  Control Command2{.Caption = "Modify Draft &Order"}, Command3{.Caption = "&General Managers"},
      Command5{.Caption = "&Computer Suggest"}, ContinueCommand{.Caption = "&Continue Draft"},
      DeletePartialCommand{.Caption = "Delete Partial"};
  ListControl TeamList;
  Control TeamLabel, PickLabel{.Caption = "Pick"};
  Control Label8{.Caption = "View Picks>"};
  ListControl ViewDraftPicksList;
  GridControl Grid;
  Control Label7{.Caption = "Double-click to view player. Right-click to delete."};
  Control AvailableLabel{.Caption = "Players"};
  // The Tools menu: SetDraftEligibilityMenu, DraftOrderMenu, GeneralManagersMenu,
  // DeletePartialPlayersMenu.
  std::vector<MenuItem> Menus;

  // The pool and the list.
  AgentPool Pool;
  AgentList List;
  int DraftSortChoice = 2;
  int DraftFormLoading = 0;
  // The current pick of the plan (0 none) and the computer's last choice.
  int DraftRound = 0;
  int DraftPick = 0;
  long ChosenAgent = 0;
  long DraftSavedSelectedPlayer = 0;
  std::string DraftReturnFromCard = "N";

  static constexpr double kDesignWidth = 13215;
  static constexpr double kDesignHeight = 10590;

 private:
  void LayOut();
  void SetDraftOption(int index);
  void SetPauseOption(int index);
  void SetTeamLabel(int team, bool colours);
  void BlankPlayerFrame();
  // The pick loop's search of the plan; false when it stopped (a pause) before a pick.
  bool FindNextPick(bool pauseRequested, int lastPausedRound);
  void ViewAgentCard(bool restoreIndex);
  void WriteGridReport(const std::vector<std::string>& lines);
  std::vector<std::string> GridLines() const;
  bool RoundByRound() const { return DraftOption[2].Checked; }
  bool PickInPlan() const;
  World& w_;
};

}  // namespace tf
