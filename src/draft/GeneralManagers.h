#pragma once
// Who drafts for each team and which free agents may be drafted at all: the general-managers
// window FBDRAFTGENERALMANAGERS ("General Managers": each team's general manager human or
// computer, and its four draft priorities) and the eligibility window FbDraftEligibility ("Set
// Player Draft Eligibility": the league's age and season range of draftable players).
//
// The kinds live in the draft log; the priorities are bytes of the team's settings record,
// written at each change; the range is four fields of the league rules.

#include <array>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

// A free agent may be drafted unless a bound of 1 or more excludes him: his age below
// DraftMinAge or above DraftMaxAge, the season of his real-life line below DraftMinYear or
// above DraftMaxYear, each test made only when its bound is at least 1.
bool IsDraftEligible(const LeagueRulesRecord& rules, const PlayerRecord& player, const StatLine& realLife);

// The team's four draft priorities (1..10): 0 offense, 1 defense, 2 special teams, 3 youth.
int DraftPriority(const World& w, int team, int k);

// A horizontal scroll bar and its value.
struct DraftScrollBar : Control {
  int Min = 1;
  int Max = 10;
  int Value = 1;
};

class GeneralManagersForm {
 public:
  explicit GeneralManagersForm(World& w);

  void Form_Load();
  void Form_Activate();
  void Command1_Click();  // "&Ok"
  void TeamList_Click(int index);
  void GMOption_Click(int index);  // 1 "Human", 2 "Computer"
  // A scroll bar's value changed (by the user or by the window itself).
  void PriorityScroll_Change(int k, int value);
  void AllHumanGeneralManagers_Click() { SetEveryKind(0); }
  void AllComputerGeneralManagers_Click() { SetEveryKind(1); }
  // Shows the team DraftOrderTeam (nothing when it is 0).
  void DisplayTeam();

  std::string Caption = "General Managers";
  bool Visible = true;
  bool Unloaded = false;
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  long BackColor = Rgb(0, 64, 0);

  Control Command1{.Caption = "&Ok"};
  Control Frame1{.Caption = "General Managers"};
  ListControl TeamList;
  Control TeamLabel{.Caption = "TeamLabel"};
  Control GMFrame{.Caption = "General Manager"};
  std::array<CheckControl, 3> GMOption{};  // 1 "Human", 2 "Computer"; 0 unused
  Control PriorityFrame{.Caption = "Draft Priorities"};
  std::array<DraftScrollBar, 4> PriorityScroll{};
  std::array<Control, 4> PriorityLabel{};
  std::array<Control, 4> PriorityCountLabel{};
  // The Tools menu: AllHumanGeneralManagers, AllComputerGeneralManagers.
  std::vector<MenuItem> Menus;

  int DraftOrderTeam = 0;

  static constexpr double kDesignWidth = 9000;
  static constexpr double kDesignHeight = 6600;

 private:
  void SetEveryKind(int kind);
  bool showing_ = false;  // raised while DisplayTeam sets the scroll bars: nothing is saved
  World& w_;
};

class DraftEligibilityForm {
 public:
  explicit DraftEligibilityForm(World& w) : w_(w) {}

  void Form_Load();
  void Form_Activate();
  void Command1_Click();  // "Ok"

  std::string Caption = "Set Player Draft Eligibility";
  bool Visible = true;
  bool Unloaded = false;
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  long BackColor = Rgb(0, 64, 0);

  Control Frame1{.Caption = "Set Player Eligibility Range"};
  Control MinLabel{.Caption = "Min"};
  Control MaxLabel{.Caption = "Max"};
  Control YearLabel{.Caption = "Year"};
  Control AgeLabel{.Caption = "Age"};
  // Text boxes: the caption is the text.
  Control YearMinText, YearMaxText, AgeMinText, AgeMaxText;
  Control Command1{.Caption = "Ok"};

  static constexpr double kDesignWidth = 4800;
  static constexpr double kDesignHeight = 3000;

 private:
  World& w_;
};

}  // namespace tf
