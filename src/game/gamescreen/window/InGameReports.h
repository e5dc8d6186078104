#pragma once
// The reports a coach can look at during a game, each written to the league's report work
// file and shown through the report display: the box score so far, the play-by-play list and
// the injury list of both teams. The game window stays open underneath.

#include <functional>
#include <string>
#include <vector>

namespace tf {

struct World;

// The box score of the game so far ("BOXSCORE"); at the very start of the game a beep only.
void BoxScoreView(World& w);
// The game's play list ("FINEPRINT"); nothing at the very start of the game.
void PbpView(World& w);
// Both teams' injured players (the empty kind).
void GameInjuryReport(World& w);
// The injury report's lines: the title, then one line an injured player, visitors first.
std::vector<std::string> InjuryReportLines(const World& w);
// The roster window's grid on its offensive usage page for the team of side LoopSide: its
// cells by row (row 0 the headings) and whether the roster shows ages. The game library
// cannot reach the roster window: the program hands the grid in.
struct UsageReportGrid {
  std::vector<std::vector<std::string>> Rows;
  bool AgeShown = false;
};
using UsageGridSource = std::function<UsageReportGrid(World&)>;

// The usage report's lines: the team's short title and " Usage Report", then a line a grid
// row with its position and player columns and three usage columns (shifted one on when the
// roster shows ages).
std::vector<std::string> UsageReportLines(const World& w, int side, const UsageReportGrid& grid);
// Player usage ("USAGE") of a game side, through the roster window's usage grid. The usage
// procedure the grid runs writes to the sides: everything it writes is put back, so a game
// whose usage was looked at plays on as one whose was not.
void ShowPlayerUsageReport(World& w, int side, const UsageGridSource& grid);

// The text records of a box-score file (500 lines of 100 characters from its text area; a
// missing file or a short one gives blank lines).
std::vector<std::string> StoredBoxLines(const std::string& path);
// The box text as the report shows it: every line of 100 characters up to the first that
// begins "GAME" (in any case) or the box file's end marker, at most 500.
std::vector<std::string> BoxReportLines(const std::vector<std::string>& boxLines);

// The box score so far as the game window's panels show it: printed compact (CompactBoxScore
// 1, today's lines, the preferences' style) to the report work file and read back line by
// line. The scratch values it sets are put back; a file that cannot be written or read throws.
std::vector<std::string> CompactBoxScoreLines(World& w);

}  // namespace tf
