#pragma once
// The lineup window: for every offensive and defensive formation of one side, the eleven
// slots with their starters and, beside each slot, up to ten ranked substitutes; a
// double-click puts a substitute into the slot, for the moment or as a lasting change of the
// stored lineup. It changes the side's lineup tables and stored slots in memory only.

#include <array>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

class LineupWindowForm {
 public:
  static constexpr double kDesignWidth = 15000;
  static constexpr double kDesignHeight = 9600;
  static constexpr long kBackColor = Rgb(0, 64, 0);
  static constexpr int kColumns = 14;
  static constexpr int kPicks = 10;
  enum Page { OffensePage = 0, DefensePage = 1, SpecialTeamsPage = 2 };

  explicit LineupWindowForm(World& w);

  void Form_Load();
  void Form_Activate();
  void OkCommand_Click() { Visible = false; }
  void SSTab1_Click();
  void PlatoonList_Click();
  void Grid_Click(int row, int column);
  void Grid_DblClick(int row, int column);
  // A substitute's row: his player card.
  void SubGrid_Click(int row);

  void DisplayPlatoonList();
  void DisplayOffense();
  void DisplayDefense();
  // The special-teams page: each role's holder and his ranked candidates.
  void DisplaySpecial();
  void DisplaySubGrid();
  // The two texts of player PlayerIndex: StatusText and UsageMark.
  void BuildStatusText();
  // The side's team logo in its square box, hidden when the team has no usable logo.
  void DisplayTeamLogo();

  std::string Caption = "Lineups";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  std::array<std::string, 3> TabCaptions{"Offense", "Defense", "Special Teams"};
  int CurrentTab = OffensePage;
  Control SSTab1;  // the tab strip, centred in the window
  ListControl PlatoonList;
  // Grid [row][column 0..13]; row r - 1 is slot r.
  std::vector<std::array<std::string, kColumns>> Grid;
  std::array<double, kColumns> GridColumnWidths{};
  std::vector<std::array<int, kColumns>> GridCellPlayer;
  // SubGrid: a header row and one row a listed substitute, three columns.
  std::vector<std::array<std::string, 3>> SubGrid;
  std::vector<int> SubGridPlayer;
  Control TeamLabel;
  // The logo's box (square from the first showing) and the logo itself at its top left.
  Control TeamLogoPicture;
  Control TeamLogoImage;
  Control OkCommand;
  Control DoubleClickLabel;
  Control UsageLabel;
  Control GridArea;
  Control SubGridArea;
  long FixedBackColor = 0;
  long FixedForeColor = kWhite;

  // Kept between showings (the game window sets them before it opens the window).
  int ShownOffenseFormation = 1;
  int ShownDefenseFormation = 1;
  // Opened over the roster window: it opens on formation 1 of each page, as outside a game.
  bool RosterWindowShown = false;
  // 1 while the player card opened from the substitutes shows: the activation that follows its
  // close leaves the display as it was.
  int ReturningFromPlayerCard = 0;
  std::array<int, kPlayersPerTeam + 1> EligiblePlayers{};
  std::array<int, 12> SubstituteCount{};
  std::array<std::array<int, 12>, kPicks + 1> SubstituteList{};
  std::string StatusText;
  std::string UsageMark;
  bool Visible = true;

 private:
  Side& TheSide();
  bool InGame() const;
  int NextGame();
  bool Eligible(int p);
  void ShowOpenPage();
  void ClearPage();
  void ShowPage(bool offense);
  // The special-teams page: a role's figures of a player (as its holder or a candidate),
  // whether a player is a candidate for it and his score, and the double-click's assignment.
  std::string SpecialFigures(int row, int p, bool holder);
  bool SpecialCandidate(int row, int p, double& score);
  void AssignSpecial(int row, int column);
  std::string SlotLabel(bool offense, int slot);
  long OffenseScore(const std::string& label, int p);
  long DefenseScore(const std::string& label, int p);
  std::string OffenseFigures(const std::string& label, int p, bool starter);
  std::string DefenseRatingText(int p);
  std::string Rate(int p);
  const StatLine& Line(int p);

  World& w_;
};

// The figure a special-teams coverage starter shows for his coverage rating.
int ShownCoverageRating(const Side& side, int p);

}  // namespace tf
