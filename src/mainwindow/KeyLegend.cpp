/*
 * Fills and prints the legend grid from one fixed table of symbols and meanings. Form_Load scales
 * the window and its controls to the screen, copies the table into two parallel lists, then builds
 * the grid from them without repeats and sorts it. PrintMenu_Click works from that finished grid,
 * not from the table, so the report has the same rows in the same order and needs Form_Load to
 * have run.
 */
#include "mainwindow/KeyLegend.h"

#include <algorithm>
#include <cmath>

#include "data/Folders.h"
#include "data/PictureChoice.h"
#include "mainwindow/ReportSeam.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/ReportWriter.h"
#include "support/TextLines.h"

namespace tf {

// The order matters: of two entries that clash, the earlier one is shown, so "A" appears as
// "Audible" and not as "Aggressive defense". The number of entries must match kLegendEntries: one
// too many does not compile, and one too few leaves null pointers that LoadListXandY would turn
// into strings.
const LegendEntry kLegend[kLegendEntries] = {
    {"ST", "Starter"},
    {"G#-#", "First and last games available for the team. Example, G1-7 indicates player is available games 1 "
             "through 7."},
    {"m%", "Player fatigue meter level if less than 100%. Example, m95% indicates player is at 95% of full strength. "
           "Penalties start below 80%"},
    {"S", "Short yardage rushing"},
    {"B", "Breakaway rushing"},
    {"Flex", "Flexible formation. Offensive and defensive lineups 1 and 2 may be set to any formation."},
    {"Att", "Attempts"},
    {"Cmp", "Completions"},
    {"TD", "Touchdowns"},
    {"Int", "Interceptions"},
    {"C%", "Completion percentage"},
    {"TD%", "Touchdown percentage"},
    {"I%", "Interception percentage"},
    {"Rate", "Rating"},
    {"Y/A", "Yards per attempt"},
    {"Y/C", "Yards per completion"},
    {"Lg", "Long"},
    {"10, 10+", "Gains of 10 or longer"},
    {"25, 25+", "Gains of 25 or longer"},
    {"50, 50+", "Gains of 50 or longer"},
    {"Avg", "Average"},
    {"Pre", "Quarterback pressure rating (1-10). "},
    {"Aud", "Quarterback audible rating (1-10)."},
    {"Blk", "Overall blocking rating (average of Run and Pass block ratings. "},
    {"Wrk, Work", "Workhorse rating. Average yardage added to ball carrier when another runner is keyed."},
    {"Route", "Best route distances for a receiver. Short (S), Medium (M), Long(L), Bomb(B)."},
    {"KR", "Kick Returns"},
    {"PR", "Punt Returns"},
    {"Dp, Drop", "Dropped reception attempts"},
    {"F, Fmb", "Fumbles"},
    {"F%", "Fumble percentage"},
    {"Sty, Style", "Rushing style. Balanced (B), Inside(I), Outside (O), End Runs (E), Quarterback Runs (Q)."},
    {"Hur", "Hurries"},
    {"Defl", "Deflections"},
    {"FF", "Forced fumbles"},
    {"Stf", "Stuffs, tackles for loss."},
    {"Rec", "Catch rating."},
    {"Inj-", "Injured, games to miss."},
    {"G", "Games played"},
    {"LS", "Long snapper"},
    {"Holder", "Holder on place kicks"},
    {"ST-1, ST-2, St-3, ST-4", "Special teams gunner rating"},
    {"RAC", "Run after catch rating"},
    {"Dbl", "Average complete percentage reduction when double covered"},
    {"Dur", "Durability rating. Multi-game injury rating (1-10) and in-game rating (-weak, average, or +strong). "},
    {"Pen", "Penalty rating (-more, average, or +fewer)"},
    {"KO", "Average kickoff distance"},
    {"Ret", "For kickers, +/- adjustment to opponent kick returns."},
    {"BK", "Punts blocked"},
    {"Pace", "Current usage pace for a passer, receiver, or ball barrier."},
    {"Trick Run Penalty", "Runner will be downgraded on rushing plays."},
    {"Key", "Additional yardage subtracted when runner is keyed."},
    {"O", "Out for the game."},
    {"D", "Doubtful for the next game."},
    {"Q", "Questionable for the next game."},
    {"P", "Probable for the next game."},
    {"IA", "Inactive"},
    {"SG", "Shotgun"},
    {"PA", "Play Action"},
    {"RO", "Roll Out"},
    {"A", "Audible"},
    {"RB", "Running Back. RB wide if listed in play-by-play."},
    {"RS", "Run Safe"},
    {"SI", "Stay in"},
    {"HO", "Head out"},
    {"TO", "Timeout"},
    {"OB", "Out of bounds"},
    {"ND", "No dump off"},
    {"NS", "No scramble"},
    {"PBK", "Extra pass blocking"},
    {"L", "Left"},
    {"R", "Right"},
    {"Ll", "Line left"},
    {"Lr", "Line right"},
    {"Li", "Line inside"},
    {"Lo", "Line outside"},
    {"t", "Tight coverage"},
    {"l", "Loose coverage"},
    {"s", "Short coverage"},
    {"d", "Deep coverage"},
    {"m", "Man coverage"},
    {"z", "Zone coverage"},
    {"A", "Aggressive defense"},
    {"C", "Conservative defense"},
};

// Index i in ListX and ListY belongs to the same entry. The lists are appended to, not cleared,
// and keep the repeats that the grid leaves out.
void KeyLegendForm::LoadListXandY() {
  for (const LegendEntry& e : kLegend) {
    ListX.emplace_back(e.Symbol);
    ListY.emplace_back(e.Meaning);
  }
}

void KeyLegendForm::Form_Load() {
  const Program& p = w_.program;
  // 1. The background as the main window's.
  Picture = MainWindowPicture(w_);
  // 2. The window keeps its design shape and takes most of the screen's width.
  const ScreenSize screen = w_.services.Screen->Primary();
  const double screenWidth = static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX;
  // The design shape is 9960 / 7560, about 1.32. With a ScreenAspectRatio of 1.78 the width factor
  // is 0.9 * 1.32 / 1.78, about 0.67; the 0.95 cap takes over only for ratios below about 1.25.
  const double aspect = kDesignWidth / kDesignHeight;
  Width = screenWidth * std::min(0.9 * aspect / p.ScreenAspectRatio, 0.95);
  Height = Width / aspect;
  // Height was derived from Width through the same aspect, so H and Wf come out equal apart from
  // rounding, and fonts scaled by H keep their proportion to the widths.
  const double H = Height / kDesignHeight;
  const double Wf = Width / kDesignWidth;
  // 3.
  for (Control* c : {&GridControl, &ExitCommand}) {
    // The scaling multiplies in place, so it relies on the controls still holding their design
    // values when the loop starts.
    c->Left *= Wf;
    c->Width *= Wf;
    c->Top *= H;
    c->Height *= H;
    c->FontSize *= H;
  }
  // Column 1 takes whatever the rounded tenth leaves, so the two always add up to the grid's
  // width: 9480 would give 948 and 8532.
  GridColumn0Width = std::round(GridControl.Width * 0.1);
  GridColumn1Width = GridControl.Width - GridColumn0Width;
  // 4.
  LoadListXandY();
  // 5. An entry repeating a symbol or a meaning already in the grid is left out.
  Grid = Table(0, 2, 0);
  // Each entry is compared with all rows accepted so far, in upper case on both sides, so "l"
  // counts as a repeat of "L". Either a matching symbol or a matching meaning is enough to drop
  // it.
  for (std::size_t i = 0; i < ListX.size(); ++i) {
    const std::string symbol = UpperAscii(ListX[i]);
    const std::string meaning = UpperAscii(ListY[i]);
    bool repeated = false;
    for (long r = 0; r < Grid.Rows() && !repeated; ++r)
      repeated = UpperAscii(Trim(Grid.Cell(r, 0))) == symbol || UpperAscii(Trim(Grid.Cell(r, 1))) == meaning;
    if (repeated) continue;
    const long row = Grid.AddRow();
    Grid.SetCell(row, 0, ListX[i]);
    Grid.SetCell(row, 1, ListY[i]);
  }
  // 6.
  Grid.Sort(0, GridSort::GenericAscending);
}

// Builds the report in memory, saves it to the league folder, and hands it to the viewer through
// w_.report.
void KeyLegendForm::PrintMenu_Click() {
  ReportWriter report;
  report.Print({"Kavrel Key"});
  report.EndLine();
  for (long r = 0; r < Grid.Rows(); ++r) {
    report.Print({Grid.Cell(r, 0), Tab{23}, Grid.Cell(r, 1)});
    // Rows count from 0, so the first block has six rows (0 to 5) and later ones five. The grid
    // holds at most 84 rows, so the limit of 110 is not reached.
    if (r >= 5 && r <= 110 && r % 5 == 0) report.EndLine();
  }
  const std::string path = InLeagueFolder(w_, kReportWorkFileName);
  try {
    report.SaveTo(path);
  } catch (const std::exception&) {
    // Leaving here keeps w_.report untouched, so the details of an earlier report stay as they
    // were.
    return;
  }
  w_.report.WorkFilePath = path;
  w_.report.ReportKind = kKeyLegendReportKind;
  // The lines come from the text in memory, not from reading the saved file back. ShowReportFile
  // receives only the World, so these fields are set before the call.
  w_.report.ReportLines = TextLines(report.Text());
  ShowReportFile(w_);
}

}  // namespace tf
