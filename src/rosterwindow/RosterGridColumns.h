#pragma once
// The roster grid's pages as data: each player page's columns (heading and base width in
// twips before the window's scaling) and the rows it lists, one per player of the shown side.
// Column 0 holds the player's roster slot, column 1 the page's sort key, columns 2 to 5 his
// status, position, name and age.

#include <string>
#include <vector>

#include "model/World.h"
#include "support/Table.h"

namespace tf {

struct RosterColumn {
  std::string Header;
  double Width = 0;
};
using RosterGridLayout = std::vector<RosterColumn>;

struct RosterColumnOptions {
  bool ShowAge = false;        // the Age box
  bool RealLineShown = true;   // the real-life line is shown (the line's blocking counters are empty)
  bool NarrowScreen = false;   // a screen narrower than 1.3 : 1
};

// The columns of page `tab` (0..17 the player pages; 18 "Team" keeps 14 columns with empty
// headings from column 7).
RosterGridLayout RosterColumns(int tab, const RosterColumnOptions& options);

struct RosterRowOptions {
  bool StarterMarks = true;    // the "S = Starter" box
  bool ViewAllPlayers = true;  // the View All Players box (for in or out of a game)
};

// Fills rows 1.. of `grid` (its columns and row 0 already set) with the players of side
// `side` that page `tab` lists, in roster-slot order. On the defence pages each listed
// player's overall defence rating is recomputed and stored; a player without a display name
// gets "Noname" stored.
void FillRosterRows(World& w, int side, int tab, const RosterRowOptions& options, Table& grid);

// The status text of a player of the side: injuries, inactivity, game-day list, fatigue,
// ejection, the emergency-only mark and his availability window.
std::string RosterStatusText(const World& w, int side, int slot);

// The overall defence rating from run defence, pass defence and pass rush.
int OverallDefenseRating(int runDefense, int passDefense, int passRush);

// The usage text of one category from its real count, its trigger levels (1..3) and the
// rules' season level of the category with its exemption multiplier; `unit` follows the
// "after 1" of the moderate and major texts.
struct UsageText {
  std::string Text;
  int Level = 0;  // -1 exempt, 0 none, 1 mild, 2 moderate, 3 major
};
UsageText UsageCategoryText(const World& w, long realCount, const Arr<long, 1, 3>& triggers, int rulesLevel,
                            int multiplier, const char* unit);

}  // namespace tf
