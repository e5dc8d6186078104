#pragma once
// "Box Search" (FbBoxSearch): every saved box score of the league searched for single-game
// performances that meet the minimums the user types (150 rushing yards and two touchdowns...).
// Each box file is loaded with the box-score loader; each player's line of that game is tested
// against the minimums; the matches fill a grid whose columns follow the chosen view. A double
// click opens the row's box score in the report viewer; "View/Print" shows the grid as text.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "model/GridControl.h"

namespace tf {

inline constexpr int kBoxSearchMinimums = 57;
// A box file is at least this long; shorter files named BOX... are passed over.
inline constexpr std::uint64_t kSmallestBoxFile = 200000;

// The twelve views of the result grid.
const std::vector<std::string>& BoxSearchViews();

// One player's game line tested against the minimums: the statistic box k (0..56) compares.
double BoxSearchStatistic(World& w, int side, int slot, int box);

class BoxSearchForm {
 public:
  static constexpr double kDesignWidth = 14400;
  static constexpr double kDesignHeight = 9600;

  explicit BoxSearchForm(World& w);

  void Form_Load();
  void Form_Activate();
  void SearchCommand_Click();
  void ClearCommand_Click();  // "&Clear Filter"
  void Command1_Click();      // "E&xit"
  void ViewPrintCommand_Click();
  void Grid_DblClick(long row);
  void HeaderGrid_Click(long column);

  // The result grid's text as "View/Print" writes it.
  std::string GridReportText() const;

  std::string Caption = "Box Search";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Frame1;  // "Search Minimums"
  Arr<Control, 0, kBoxSearchMinimums - 1> BoxSearch;       // the minimum boxes (Caption = text)
  Arr<Control, 0, kBoxSearchMinimums - 1> BoxSearchLabel;  // each box's statistic caption
  std::vector<Control> GroupCaptions;
  Control CLEARCommand;
  Control SearchCommand;
  Control Command1;
  Control ViewPrintCommand;
  Control Frame9;  // "Display"
  ListControl ViewList;
  GridControl Grid;        // row 0 its own headings (height 0); column 0 the box file (width 0)
  GridControl HeaderGrid;  // the headings shown above the grid; a click sorts
  Control StatusLabel;

  // [team][slot] the name and team of every roster slot of every team as last loaded.
  std::vector<std::string> BoxSearchNames;
  std::vector<int> BoxSearchTeams;
  int BoxSearchReturning = 0;
  bool Visible = false;
  bool Loaded = false;
  bool Unloaded = false;  // never: the window is only hidden
  MousePointer Busy;  // the hourglass while the window works
  // Runs after each match, so that a window can show the growing grid.
  std::function<void()> RowAdded;

 private:
  void SetColumns();
  void AddRow(int side, int slot, int week);
  std::string& NameOf(int team, int slot);
  int& TeamOf(int team, int slot);
  World& w_;
};

}  // namespace tf
