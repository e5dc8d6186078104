#pragma once
// The information tab below the field of the game window: its nine pages and what five of
// them and the lineup page show (this game's team statistics, the skill players' lines, the
// players out, both teams' season averages, the lineups on the field with their grades, and
// how both teams have called plays in the coming down and distance). Every page is rebuilt
// from the game state; painting a page never changes the game, so the rounded figures it
// shows (the time of possession, the fourth downs) are not written back.

#include <array>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/GridControl.h"
#include "support/Bounded.h"

namespace tf {

struct World;
struct ScoreboardView;

inline constexpr std::array<const char*, 9> kInfoTabCaptions = {"%",   "Line", "Box", "Stat", "Use",
                                                                 "Out", "Man",  "YTD", "Sct"};

// A picture box printed in lines of fixed-pitch text.
struct PrintedPicture : Control {
  std::vector<std::string> Lines;
  double LeftMargin = 0;  // twips before every line
  double TopMargin = 0;
};

struct InfoTabView {
  int Page = 1;  // the open page, 0..8
  double TabWidth = 4100;  // the tab control, twips
  // "Line"
  Arr<GridControl, 1, 2> LineupGrid;
  Arr<Control, 1, 2> TeamRunLabel;
  Arr<Control, 1, 2> TeamPassLabel;
  Arr<Control, 1, 2> TeamSackLabel;
  Arr<Control, 1, 2> TeamOverallDefenseLabel;
  // "Box"
  PrintedPicture GameStatsPicture;
  // "Stat"
  Arr<Control, 1, 2> SmallLogoImage;  // the scoreboard's logo of the side again, beside its name
  Arr<Control, 1, 2> ScreenTabTeamLabel;
  Arr<PrintedPicture, 1, 2> ScreenTabStatsPicture;
  // "Out"
  Arr<GridControl, 1, 2> OutGrid;
  Arr<std::vector<int>, 1, 2> OutGridPlayers;  // [side][row]: the roster slot of each row, row 0 none
  // "Man": the coverage match-ups of the previous play, a receiver a line.
  Control OffenseMatchUpPicture;
  Arr<Control, 1, 5> OffenseMatchUpLabel;
  // "YTD"
  Arr<GridControl, 1, 2> YtdGrid;
  // "Sct"
  GridControl ScoutGrid;
  Control ScoutDownAndDistanceLabel;
  std::string ScoutingSummaryText;

  const char* Caption() const { return Page >= 0 && Page <= 8 ? kInfoTabCaptions[static_cast<std::size_t>(Page)] : ""; }
};

// Every page one line a cell or a printed line: the golden form of the pages.
std::string InfoTabText(const InfoTabView& v);
// A grid's cells, a row a line, the cells separated by "|".
std::string GridText(const GridControl& g);

// The figures the "Box" page works out for a side, as it shows them.
struct BoxPageFigures {
  long PossessionSeconds = 0;  // rounded to whole seconds
  long FourthDownConversions = 0;  // never above the attempts
  long NetOffense = 0;
};
BoxPageFigures BoxFigures(const World& w, int side);

// The letter grade of a grade value: "A+" from 9 down to "F" below 3.
std::string LetterGrade(double value);

// The city of a side's team as a page shows it: trimmed, and with a leading season year
// (a value above 1000) and its blank dropped when `dropYear`.
std::string PageTeamName(const World& w, int side, bool dropYear);

// Sizes the page controls for the tab's size in twips (the window's height factor scales the
// fonts); the pages' painters then fill them.
void LayoutInfoTab(InfoTabView& v, double tabWidth, double tabHeight, double heightFactor);

void DisplayGameStatsPage(const World& w, InfoTabView& v, double heightFactor);
// The "Stat" page: each side's name, its scoreboard logo (shown while that page is open and the
// scoreboard shows the logo) and its skill players' lines.
void DisplayPlayerStatsPage(const World& w, InfoTabView& v, const ScoreboardView& board);
void DisplayOutGrid(const World& w, InfoTabView& v);
void DisplayYtdGrid(const World& w, InfoTabView& v, double windowWidth, double windowHeight);
void DisplayScoutingTendencies(const World& w, InfoTabView& v);
// The "Man" page: each receiver's match-up line of the last play; empty at a drive's start.
void DisplayCoverageMatchups(const World& w, InfoTabView& v);
// The "Line" page; the world is only read (the ratings are worked out on scratch values that
// are put back).
void DisplayLineupGrid(World& w, InfoTabView& v);
// Every page the refresh paints; `formationChange` keeps the "Box", "Out" and "YTD" pages. The
// scoreboard gives the "Stat" page its logos.
void DisplayInfoTab(World& w, InfoTabView& v, const ScoreboardView& board, double heightFactor, double windowWidth,
                    double windowHeight, bool formationChange = false);

}  // namespace tf
