#pragma once
// The team list (FbRosters2021, "Team Rosters"): the league's home page for team
// administration. Every team of the active league is a coloured box with its city and season
// record in its division's column (nine divisions a page, two pages), the open slots too when
// asked. A box opens the team's roster; a right press pops up the per-slot menu (open, create,
// import, move, delete). The window edits division names and the league name, switches to a
// recent league, and opens the league's other windows and the game launchers.
//
// Decisions where the design leaves room:
// - Every build reads the header and settings record of every slot, so the record mode (real
//   or replayed records) is decided from the whole league, not only the slots shown so far.
// - The colour repairs of a damaged record are made for the drawing only; the league's tables
//   stay as the files hold them.
// - A left press opens the roster once (the press; the click that follows it opens nothing).

#include <functional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

inline constexpr const char* kTeamListTipText =
    "You can right-click a team or blank team slot to open, create, delete, import, or move a team.";
inline constexpr const char* kNoTeamsText = "This league does not contain any teams!";
inline constexpr const char* kLeagueFullText = "This league is full!";

enum class MouseButton { Left, Right };

class TeamListForm {
 public:
  static constexpr double kDesignWidth = 15360;
  static constexpr double kDesignHeight = 8700;
  static constexpr long kBackColor = Rgb(0, 64, 0);
  static constexpr int kLabels = kMaxTeams;
  static constexpr int kColumns = 9;

  explicit TeamListForm(World& w);

  void Form_Load();
  void Form_Activate();
  // Rebuilds everything shown from the league's files.
  void BuildTeamList();
  // Opens TeamNumber's roster (a team's slot) or refuses an open slot.
  void OpenRoster();
  void DisplayLeagueLogo();
  void ResizeFbRosters2021();

  void Command4_Click();  // "Exit"
  void DivisionCommand_Click(int index);
  void DisplayOpenSlotsCheck_Click();
  void OpeningCheck_Click();
  // A mouse button pressed on team label i (1..192): the left one opens the roster, the right
  // one pops up the per-slot menu (PopupSingleTeams).
  void TeamLabel_MouseDown(int label, MouseButton button);
  void DivLabel_Change(int box);
  void MainLeagueNameText_Change();
  void RecentList_Click();

  // The buttons and menus of the window (their items by name, below).
  void ExhibitionCommand_Click();
  void PlayCommand_Click();
  void ScheduleCommand_Click();
  void RulesCommand_Click();
  void LeagueResetCommand_Click();
  void FreeAgentsCommand_Click();
  // Runs the menu item of that name (of Menus or of SingleTeamsMenu).
  void Menu_Click(const std::string& name);

  // The per-slot commands on TeamNumber.
  void SingleOpen_Click() { OpenRoster(); }
  void SingleCreate_Click();
  void SingleImport_Click();
  void SingleMove_Click();
  void SingleDelete_Click();

  // The team windows this one opens, with the slot they work on (0: any).
  std::function<void()> ShowCreateTeams;
  std::function<void()> ShowDeleteTeams;
  std::function<void(int targetSlot)> ShowMoveTeams;
  std::function<void(int targetSlot)> ShowImportTeams;

  // What the program does once the window has closed: a launcher started by a button that
  // hides the window first.
  enum class AfterClose { Nothing, Exhibition, Autoplay };
  AfterClose Then = AfterClose::Nothing;

  std::string Caption = "Team Rosters";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control LeagueFrame;
  TextBoxControl MainLeagueNameText;
  Arr<Control, 0, 1> LeagueLogoImage{};
  Arr<TextBoxControl, 1, kColumns> DivLabel{};
  Arr<Control, 1, kLabels> TeamLabel{};
  Arr<Control, 1, kLabels> TeamLabelShape{};  // the box: back colour, border colour (ForeColor)
  Control RecentCaption;
  ListControl RecentList;
  CheckControl DisplayOpenSlotsCheck;
  CheckControl OpeningCheck;
  Control DivisionFrame;
  Arr<Control, 1, 2> DivisionCommand{};
  Control BannerImage;
  Control BannerShape;
  Control ExhibitionCommand, PlayCommand, ScheduleCommand, RulesCommand, LeagueResetCommand, FreeAgentsCommand;
  Control Command4;
  std::vector<MenuItem> Menus;
  MenuItem SingleTeamsMenu;
  // Set by a right press on a team label: the skin pops the per-slot menu up and clears it.
  bool PopupSingleTeams = false;

  int DivisionPage = 1;
  Arr<int, 1, kLabels> LabelTeamSlot{};
  Arr<int, 1, kMaxTeams> SlotOrder{};
  Arr<int, 1, kColumns> ColumnDivision{};
  // The header and settings record of every slot as the last build read them.
  Arr<TeamRecord, 1, kMaxTeams> Headers{};
  Arr<TeamMiscRecord, 1, kMaxTeams> Settings{};
  int LoadingWindow = 0;
  int SettingLeagueName = 0;
  bool Visible = true;
  MousePointer BusyPointer;  // while the player database's tables load
  bool Unloaded = false;  // never: the window is only hidden

 private:
  bool HasTeam(int slot) const;
  // Refusal A ("no teams") and B ("full"), after counting the teams.
  bool RefuseWithoutTeams();
  bool RefuseWhenFull();
  void Open(FormId form);
  void BuildMenus();
  void ShowLabel(int label, int slot, double left, double top);
  void FillRecentList();
  World& w_;
};

// The record text of a team label: W-L, or W-L-T with ties; empty with no game at all.
std::string TeamRecordText(int wins, int losses, int ties);

}  // namespace tf
