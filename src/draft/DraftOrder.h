#pragma once
// The draft order and its log: the draft windows' team list (every slot with a city name,
// sorted by city), the pick plan of the draft log (which team owns each pick of each round)
// and the draft order window FBDRAFTORDER ("Draft Order"), which edits the plan: the number of
// rounds, the order style "Loop" or "Standard", a random order, and team-by-team entries in a
// grid of picks by rounds.
//
// The plan is read by the pick loop round by round and pick by pick (`NextPlannedPick`); the
// "Loop" style shows only in how the plan was filled (even rounds mirrored).

#include <array>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/World.h"

namespace tf {

// The back colour of the draft's small windows (dark green).
inline constexpr long kDraftWindowBack = Rgb(0, 64, 0);
// The heading rows of the draft's grids: the main window's button colour.
inline constexpr long kDraftGridHeadColor = Rgb(144, 188, 139);

// A Yes/No question of the draft's windows; true on Yes.
bool AskDraftQuestion(World& w, const std::string& text, const std::string& title, MsgIcon icon = MsgIcon::Question);

// ---- The draft log in memory ----

// The team owning pick p (1..192) of round r (1..50), 0 for none; and whether it is made.
int PickTeam(const World& w, int round, int pick);
void SetPickTeam(World& w, int round, int pick, int team);
bool PickMade(const World& w, int round, int pick);
void SetPickMade(World& w, int round, int pick, bool made);
// The 25-character text of a pick (as stored, blank-padded), and its writing.
std::string PickText(const World& w, int round, int pick);
void SetPickText(World& w, int round, int pick, const std::string& text);
// The text a made pick keeps: the city name, ": ", the player's short name trimmed, a blank
// and his three position codes trimmed and joined by single blanks (the whole trimmed).
std::string PickTextOf(const std::string& city, const PlayerRecord& player);

// The first pick of the plan, walking rounds 1..DraftRounds and within each picks 1..192, whose
// team is not 0 and which is not made; {0, 0} when the plan is used up.
struct PlannedPick {
  int Round = 0;
  int Pick = 0;
};

// ---- The team list ----

// TeamListTeamNumbers (DraftTeamList) and ListedTeamCount: the slots whose city name is not
// blank, sorted by city name in ascending character-code order with the exchange sort (for each
// position, every later entry whose city is smaller is swapped into it). Returns the count.
int BuildDraftTeamList(World& w);

// ---- The draft order window ----

class DraftOrderForm {
 public:
  explicit DraftOrderForm(World& w);

  void Form_Load();
  void Form_Activate();
  void Command1_Click();  // "&Ok"
  void TeamList_Click(int index);
  void RoundsList_Click(int index);
  void DraftStyle_Click(int index);  // 1 "Loop", 2 "Standard"
  void Grid_Click(long row, long col);
  void ClearDraftOrder_Click();
  void SetRandomDraftOrder_Click();
  // Draws the grid: picks 1..N down, rounds 1..DraftRounds across.
  void DisplayGrid();

  std::string Caption = "Draft Order";
  bool Visible = true;
  bool Unloaded = false;
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  long BackColor = kDraftWindowBack;

  Control Command1{.Caption = "&Ok"};
  ListControl TeamList;
  ListControl RoundsList;
  Control DraftStyleFrame{.Caption = "Draft Style"};
  std::array<CheckControl, 3> DraftStyle{};  // 1 "Loop", 2 "Standard"; 0 unused
  GridControl Grid;
  Control Label1{.Caption = "Rounds"};
  Control Label2{.Caption = "* Pick already made."};
  Control Label3{.Caption = "Teams"};
  // The Tools menu: ClearDraftOrder, SetRandomDraftOrder.
  std::vector<MenuItem> Menus;

  // The team chosen in the team list (0 none), and the grid cell clicked last. The clicked
  // cell is the window's own: it never moves the draft window's current pick.
  int DraftOrderTeam = 0;
  int DraftRound = 0;
  int DraftPick = 0;

  static constexpr double kDesignWidth = 12600;
  static constexpr double kDesignHeight = 8400;

 private:
  void FillRounds(int round, int pick, int team);
  World& w_;
};

}  // namespace tf
