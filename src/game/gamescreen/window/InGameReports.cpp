// The game window's reports: the box score so far, the play-by-play list and the injury list,
// each written to TEMPKVX.TXT in the league folder and handed to the report display.

#include "game/gamescreen/window/InGameReports.h"

#include <algorithm>
#include <cmath>

#include "data/Folders.h"
#include "game/engine/completion/BoxFile.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/UsagePage.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"
#include "support/ReportWriter.h"

namespace tf {

namespace {

// StoredBoxLines returns this many lines whatever the file holds, and BoxReportLines stops at the
// same count.
constexpr int kBoxTextRecords = 500;  // the box score report's lines at the most
constexpr const char* kTempBoxFile = "TempBoxFile";

// True until the clock of quarter 1 has moved: with 15-minute quarters that is 900 seconds left,
// and at 899 the reports open.
bool AtGameStart(const World& w) {
  return w.play.Quarter == 1 && w.game.QuarterSecondsLeft == w.league.LeagueRules.QuarterMinutes * 60L;
}

// The turn guard of an internet game and the play clock's last seconds refuse a report.
bool ReportRefused(World& w, const GameForm* form) {
  if (w.net.InternetHostSide + w.net.InternetClientSide > 0) {
    w.services.Peer->ShowInternetTurnStatus(w);
    // The turn status is shown even when it is this machine's turn; only the value 0 turns the
    // report away.
    if (w.net.InternetMyTurn == 0) return true;  // "N": not this machine's turn
  }
  // Without an open form there is no play clock to ask, so a null form lets the report through.
  return form != nullptr && form->PlayClockGuardRefuses();
}

std::string WorkFile(const World& w) { return InLeagueFolder(w, kReportWorkFileName); }

// Each line, the last one included, gets its own CR LF, and an empty list writes an empty file.
// The old contents are replaced, not added to.
void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  ReplaceFile(path, std::string_view(text));
}


// The kind and the path go into the world before the call, because StatReportXXX gets nothing but
// the world. With no report display attached they are still set and nothing is shown.
void Show(World& w, const char* kind) {
  w.report.ReportKind = kind;
  w.report.WorkFilePath = WorkFile(w);
  if (w.services.Reports != nullptr) w.services.Reports->StatReportXXX(w);
}

// Gives null both when there is no view and when the view is not a game window, and ReportRefused
// accepts null.
const GameForm* OpenForm(const World& w) {
  const auto* view = dynamic_cast<const GameWindowView*>(w.services.View);
  return view != nullptr ? view->Form() : nullptr;
}

}  // namespace

std::vector<std::string> StoredBoxLines(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (FileLengthOrZero(path) > 0) bytes = ReadWholeFile(path);
  std::vector<std::string> lines;
  for (int k = 0; k < kBoxTextRecords; ++k) {
    // Records count from 1, hence the minus 1: line k starts kTextBoxFirstRecord - 1 + k whole
    // records into the file.
    const std::size_t start = static_cast<std::size_t>(kTextBoxFirstRecord - 1 + k) * kBoxLineLength;
    std::string line(kBoxLineLength, ' ');
    // Bytes past the end of the file keep the blanks the line was filled with, so a record cut
    // short is padded. Zero bytes become blanks too, which keeps them out of the report text.
    for (std::size_t i = 0; i < kBoxLineLength && start + i < bytes.size(); ++i)
      line[i] = bytes[start + i] == 0 ? ' ' : static_cast<char>(bytes[start + i]);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> BoxReportLines(const std::vector<std::string>& boxLines) {
  std::vector<std::string> lines;
  for (const std::string& line : boxLines) {
    if (lines.size() >= static_cast<std::size_t>(kBoxTextRecords)) break;
    // Case is ignored here but not for the end marker below. Blank lines stop nothing, so a
    // missing box file comes through as 500 blank lines.
    if (UpperAscii(line.substr(0, 4)) == "GAME") break;
    // The box file closes its text with a marker of its own, which is no line of the report.
    if (Trim(line) == "ENDFINEPRINT") break;
    std::string full = line.substr(0, kBoxLineLength);
    full.resize(kBoxLineLength, ' ');
    lines.push_back(full);
  }
  return lines;
}

void BoxScoreView(World& w) {
  if (AtGameStart(w)) {
    w.services.Prompt->Beep();
    return;
  }
  if (ReportRefused(w, OpenForm(w))) return;
  w.report.ReportLines.clear();
  ReportWriter& out = w.completion.BoxReport;
  // The report writer is shared by the box score, the play list and the hover panel, so it is
  // emptied first or the last report's text would lead this one.
  out = ReportWriter{};
  PrintBoxScoreSummary(w);
  PrintSideBySidePlayerStats(w);
  out.SaveTo(WorkFile(w));
  // The name has to be set before SaveBoxScore, since the file is read back under this same name
  // two lines further down.
  w.completion.BoxFileName = kTempBoxFile;
  SaveBoxScore(w);
  const std::vector<std::string> lines = BoxReportLines(StoredBoxLines(InLeagueFolder(w, kTempBoxFile)));
  // Replaces the text saved to the work file above with the lines taken from the box file; this is
  // what the display gets.
  WriteLines(WorkFile(w), lines);
  w.report.ReportScrolling = 0;
  w.report.ReportFilmOpen = 0;
  // The game counts as not in progress only while the box score is displayed, and for kind "E" not
  // even then. The flag returns to "Y" right after Show.
  if (w.game.GameKind != "E") w.game.GameInProgress = "N";
  Show(w, "BOXSCORE");
  w.game.GameInProgress = "Y";
}

void PbpView(World& w) {
  if (AtGameStart(w)) return;
  if (ReportRefused(w, OpenForm(w))) return;
  // The play list ignores its errors: a failure leaves the report as far as it came.
  try {
    ReportWriter& out = w.completion.BoxReport;
    out = ReportWriter{};
    PrintPlayList(w);
    out.SaveTo(WorkFile(w));
    Show(w, "FINEPRINT");
  } catch (const std::exception&) {
  }
}

std::vector<std::string> InjuryReportLines(const World& w) {
  auto title = [&w](int side) {
    // The clamp keeps a side without a proper team number inside the title table.
    return Trim(w.league.TeamTitles[std::clamp(w.sides[side].SideTeamNumber, 1, static_cast<int>(kTransferSlot))]);
  };
  std::vector<std::string> lines{title(1) + " @ " + title(2) + " Injury Report"};
  for (int side = 1; side <= 2; ++side) {
    const Side& s = w.sides[side];
    const std::string team = Trim(s.SideTeamHeader.Abbreviation.Get());
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const PlayerRecord& p = s.Players[slot];
      const int games = p.InjuryGames;
      // Any count other than 0 lists the player, in slot order within the side.
      if (games == 0) continue;
      const std::string positions =
          Trim(p.OffPosition.Get()) + " " + Trim(p.DefPosition.Get()) + " " + Trim(p.StPosition.Get());
      lines.push_back(s.PlayerFirstName[slot] + " " + s.PlayerLastName[slot] + " " + positions + " (" + team + ")" +
                      (games == 1 ? std::string("1 game") : std::to_string(games) + " games"));
    }
  }
  return lines;
}

// Unlike the box score and the play list, this report asks neither for the start of the game nor
// for the turn or play clock.
void GameInjuryReport(World& w) {
  WriteLines(WorkFile(w), InjuryReportLines(w));
  Show(w, "");
}

std::vector<std::string> UsageReportLines(const World& w, int side, const UsageReportGrid& grid) {
  const int team = w.sides[side].SideTeamNumber;
  ReportWriter out;
  out.Print({Trim(team >= 1 && team <= kTransferSlot ? w.league.TeamTitles[team] : std::string()) + " Usage Report"});
  // With ages shown the three usage columns are 6, 7 and 8, otherwise 5, 6 and 7; columns 3 and 4
  // stay put.
  const std::size_t start = grid.AgeShown ? 6 : 5;
  // A row with too few cells prints blanks instead of reading past its end.
  auto cell = [](const std::vector<std::string>& row, std::size_t col) { return col < row.size() ? row[col] : std::string(); };
  for (const std::vector<std::string>& row : grid.Rows)
    out.Print({cell(row, 3), Tab{7}, cell(row, 4), Tab{21}, cell(row, start), Tab{53}, cell(row, start + 1), Tab{85},
               cell(row, start + 2)});
  std::vector<std::string> lines;
  std::string text = out.Text();
  // Splits the printed text at CR LF, which WriteLines adds again. "A\r\nB\r\n" gives two lines:
  // the second break ends at the text's size, so no empty line follows.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

void ShowPlayerUsageReport(World& w, int side, const UsageGridSource& grid) {
  if ((side != 1 && side != 2) || !grid) return;
  UsageReportGrid rows;
  {
    // The guard lives only for this block, so the sides and scratch values are put back before the
    // report is written. The rows are declared outside it to outlive it.
    const UsageScratch keep(w);
    w.scratch.LoopSide = side;
    w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
    rows = grid(w);
  }
  WriteLines(WorkFile(w), UsageReportLines(w, side, rows));
  Show(w, "USAGE");
}

// --- The game window's report commands ------------------------------------------------------

// A report shown from a menu takes the place of the scoreboard's box-score panel.
void GameForm::BoxScoreReport_Click() {
  w_.screen.ReportViewerOpen = 1;
  w_.report.ReportFilmOpen = 0;
  w_.report.ReportScrolling = 0;
  // The panel is hidden first, so it is gone even when BoxScoreView beeps or refuses.
  MouseOverBoxPicture.Visible = false;
  BoxScoreView(w_);
  Notify();
}

void GameForm::PbpReport_Click() {
  w_.screen.ReportViewerOpen = 1;
  MouseOverBoxPicture.Visible = false;
  PbpView(w_);
  Notify();
}

void GameForm::GameInjuryReport_Click() {
  MouseOverBoxPicture.Visible = false;
  GameInjuryReport(w_);
  Notify();
}

// --- The box-score hover panel ---------------------------------------------------------------

void GameForm::ScoreboardLabel_MouseMove(int index) {
  if (index != 3) return;
  // In an internet game only the machine whose turn it is shows the panel.
  const bool internet = w_.net.InternetHosting == "Y" || w_.net.InternetClientConnected == "Y";
  // Leaves quietly, without the turn status message ReportRefused would bring up on every mouse
  // move.
  if (internet && w_.net.InternetMyTurn == 0) return;
  MouseOverBoxScore();
}

std::vector<std::string> CompactBoxScoreLines(World& w) {
  // A full copy of the scratch values, put back on both ways out. The report kind, the path and
  // the report writer keep what is set here.
  const Scratch keep = w.scratch;
  const std::string path = WorkFile(w);
  std::vector<std::string> lines;
  try {
    w.completion.CompactBoxScore = 1;
    w.scratch.StatLineMode = 3;
    w.report.ReportKind = "BOXSCORE";
    w.report.WorkFilePath = path;
    ReportWriter& out = w.completion.BoxReport;
    out = ReportWriter{};
    PrintBoxScoreSummary(w);
    const std::string style = Trim(w.program.BBsetup.BoxScoreStyle.Get());
    // The style must match exactly as spelled here; any other text, a blank one included, prints
    // the side-by-side statistics.
    if (style == "EXPANDED2") {
      for (int side = 1; side <= 2; ++side) {
        w.scratch.LoopSide = side;
        PrintExpandedPlayerStats(w);
      }
    } else if (style == "TRADITIONA") {
      PrintGameLeaders(w);
    } else {
      PrintSideBySidePlayerStats(w);
    }
    out.SaveTo(path);
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    lines = TextLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (...) {
    // MouseOverBoxScore swallows the exception, so without this reset the compact setting would
    // stay on for the next full box score.
    w.completion.CompactBoxScore = 0;
    w.scratch = keep;
    throw;
  }
  w.completion.CompactBoxScore = 0;
  w.scratch = keep;
  return lines;
}

void GameForm::MouseOverBoxScore() {
  World& w = w_;
  // Mouse moves arrive in a stream; once the panel is up they end here instead of printing the box
  // score again.
  if (MouseOverBoxPicture.Visible) return;
  Defense.MatchupPicture.Visible = false;
  if (TurnGuardRefuses()) return;
  try {
    // The lines are fetched before the panel is made visible, so a failure leaves it hidden.
    const std::vector<std::string> lines = CompactBoxScoreLines(w);
    MouseOverBoxPicture.Visible = true;
    MouseOverBoxPicture.Width = 0.7 * Width;
    MouseOverBoxPicture.Height = 0.95 * Height - Picture1.Height - 200;
    // Centres the panel: a window 10000 wide gives a panel of 7000 with 1500 on either side.
    MouseOverBoxPicture.Left = std::round((Width - MouseOverBoxPicture.Width) / 2);
    MouseOverBoxPicture.Top = Picture1.Height;
    BoxScoreHoverLines.clear();
    w.report.ReportLines.clear();
    for (std::string line : lines) {
      // Longer lines are cut and shorter ones padded, so with the leading blank each is 101
      // characters.
      line.resize(100, ' ');
      BoxScoreHoverLines.push_back(" " + line);
    }
  } catch (const std::exception&) {
    // A box score that cannot be written or read back shows no panel.
  }
  Notify();
}

void GameForm::HideMouseOverBoxPicture() {
  MouseOverBoxPicture.Visible = false;
  Hover.MouseOverUsageWarningLabel.Visible = false;
  DisplayInfoTab();
  if (w_.program.BBsetup.FieldLayout == 0) DisplayFieldPlayers();
  Notify();
}

}  // namespace tf
