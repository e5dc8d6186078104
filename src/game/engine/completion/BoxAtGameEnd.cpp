// The box score shown at once when a game ends, in place of the game-over window: a message
// with the final score, then the text box score as its file keeps it, up to the play list's
// closing line.

#include <string>
#include <vector>

#include "data/Folders.h"
#include "game/engine/completion/BoxFile.h"
#include "game/engine/completion/GameEndSteps.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"

namespace tf {
namespace {

constexpr int kShownLines = 500;
constexpr const char* kScratchBoxFile = "TempBoxFile";

// The text box score stored in the box file BoxFileName, up to (not including) the first line
// that begins with "GAME", in any case: the play list's closing line, after which come the
// starting lineups. The end marker ends the text too, when a text cut at the file's last text
// line lost the closing line.
std::vector<std::string> StoredBoxText(const World& w) {
  const BoxFileReader file(BoxFilePath(w));
  std::vector<std::string> lines;
  for (int k = 1; k <= kShownLines; ++k) {
    const std::string line = file.Get<BoxTextLine>(kBoxLineLength, kTextBoxFirstRecord + k - 1).Line.GetRightTrimmed();
    if (UCase(Left(line, 4)) == "GAME" || line == kTextBoxEndMarker) break;
    lines.push_back(line);
  }
  return lines;
}

// "Chicago 24 Detroit 17": the winner first (the visitor on a tie), each number with the
// leading blank of a positive number.
std::string FinalScoreText(const World& w) {
  const int first = w.game.Score[2] > w.game.Score[1] ? 2 : 1;
  const int second = first == 1 ? 2 : 1;
  const auto part = [&](int side) { return Trim(w.sides[side].SideTeamHeader.City.Get()) + Str(w.game.Score[side]); };
  return part(first) + " " + part(second);
}

}  // namespace

void ShowBoxAtGameEnd(World& w) {
  GameState& g = w.game;
  ReportState& r = w.report;
  w.scratch.StatLineMode = 3;
  const std::string reportPath = InLeagueFolder(w, kReportWorkFileName);
  try {
    // The box writer prints the text box score (head, the setup's player section, play list
    // and lineups) into the report file and keeps it in the scratch box file.
    w.completion.BoxFileName = kScratchBoxFile;
    SaveBoxScore(w);
    r.ReportLines = StoredBoxText(w);
    ReportWriter out;
    for (const std::string& line : r.ReportLines) out.Print({line});
    out.SaveTo(reportPath);
  } catch (const IoError& e) {
    // The game is done and its files are written; only the report is missing.
    w.services.Prompt->Tell(std::string("The report could not be written: ") + e.what(), "Report Not Written!");
    return;
  }
  r.WorkFilePath = reportPath;
  r.ReportKind = "BOXSCORE";
  r.ReportScrolling = 0;
  r.ReportFilmOpen = 0;
  if (g.GameKind != "E") g.GameInProgress = "N";
  // Under the report the game window shows its field and the offence's panel, uncovered.
  w.services.View->HideCoverPanel(w);
  w.services.View->ShowOffenceFrame(w);
  w.services.Prompt->Tell(FinalScoreText(w), "Game Over!");
  w.services.Reports->StatReportXXX(w);
  g.GameInProgress = "Y";
  r.ReportScrolling = 0;
  r.ReportFilmOpen = 0;
  w.windows.NewsNeedsRefresh = "Y";
}

}  // namespace tf
