#pragma once
// The team choice window FbGameTeams: the visiting and the home team of a game that is not on
// the schedule, each side from a league folder of its own (an exhibition may bring two seasons
// together; a league game keeps the visitors' folder covered by the "League Game" picture),
// and "&Play", which loads both teams, runs the pre-game window and starts the game.

#include <functional>
#include <string>
#include <vector>

#include "leaguetools/FolderList.h"
#include "model/World.h"
#include "season/GameLaunchers.h"
#include "support/Bounded.h"

namespace tf {

inline constexpr const char* kInvalidGameTitle = "Invalid Game Information";
inline constexpr const char* kSelectTwoTeamsText = "You must select two teams for a game!";
inline constexpr const char* kTeamsMustDifferText = "Visiting and Home teams must be different!";
inline constexpr int kRosterTabColumn = 30;

// The team list's order: the slots 1..192 with a name, in slot order, then an exchange sort by
// name (each position compared with every later one, swapped when the earlier name is greater
// by character code).
std::vector<int> SortedTeamOrder(const Arr<std::string, 1, kTransferSlot>& names);

class TeamChoiceForm {
 public:
  explicit TeamChoiceForm(World& w);
  TeamChoiceForm(const TeamChoiceForm&) = delete;
  TeamChoiceForm& operator=(const TeamChoiceForm&) = delete;

  void Form_Load();
  void Form_Activate();
  // The side's folder list (TeamDir) shows another folder: its teams are read.
  void TeamDir_Change(int side);
  // The user chose entry `index` (from 0) of the side's team list.
  void TeamList_Click(int side, int index);
  // Checks the choice and starts the game; NotStarted when a check refused it.
  GameLaunch PlayCommand_Click();
  void CancelCommand_Click();

  struct SideView {
    std::vector<std::string> TeamList;    // the names shown
    std::vector<int> TeamOrder;           // SideTeamOrder: the team behind each entry
    int TeamListIndex = -1;
    Arr<std::string, 1, kTransferSlot> FolderTeamNames;
    std::string LabelCaption;
    long LabelForeColor = 0xFFFFFF;
    long LabelBackColor = 0;
    std::vector<std::string> RosterLines;  // the roster picture's printed lines
    long RosterBackColor = 0xFFFFFF;
    long RosterForeColor = 0;
    long ThirdColor = 0;
    std::string LabelFont;
    // The two logo places of the side (TeamImage side and side + 2): the file shown, or empty.
    std::string Logo;
    bool LogoVisible = false;
  };

  std::string Caption;
  // The window's size from its load, twips: its share of the screen's width by the design's
  // proportions (12840 x 10170 twips), the height that width over 1.26.
  double Width = 12840;
  double Height = 10170;
  // The folder lists (a path ending in '/'); setting another folder runs TeamDir_Change.
  Arr<FolderListControl, 1, 2> TeamDir{};
  Arr<SideView, 1, 2> Sides{};
  bool LeagueGamePictureVisible = false;
  std::string LeagueGameLabel = "League Game";
  bool Visible = true;

  std::string SavedLeagueFolder;
  int ChosenVisitingTeam = 0;
  int ChosenHomeTeam = 0;
  std::string CrossFolderGame = "N";
  // The hourglass while a side's folder is read (it does not yield: the skin's `Busy` sets the
  // program's pointer at once); the normal pointer again when the list is filled, or when the
  // reading failed.
  bool BusyPointer = false;
  std::function<void(bool)> Busy;

 private:
  void SetBusy(bool on);
  void FillTeamList(int side, const Arr<std::string, 1, kTransferSlot>& names);
  void ClearRoster(int side);
  void PrintRoster(int side);
  bool DisplayGameTeamsLogo(int side);
  void ShowLogo(int side);
  World& w_;
};

}  // namespace tf
