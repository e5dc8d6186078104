// The card's game-log page: the club's games of the season with the player's figures of one
// category in each, his replayed season below them, and his injury history beside them.

#include <algorithm>
#include <cmath>
#include <fstream>

#include "data/Folders.h"
#include "data/PasserRating.h"
#include "playercard/CardCommon.h"
#include "playercard/GameLogLines.h"
#include "playercard/PlayerCard.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
using namespace card;

namespace {

constexpr long kReportLineCapacity = 10000;
const std::string kNoGameLine(99, '-');

// The injury history's lines: each line one quoted text, its text taken.
std::vector<std::string> InjuryHistoryLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  // The count is tested before the read, so no line is taken beyond the capacity. A file that does
  // not open fails the first read and gives an empty list.
  while (static_cast<long>(lines.size()) < kReportLineCapacity && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '"') {
      // Keeps what stands between the first two quotes: "abc" in quotes has its second quote at 4,
      // so 3 characters from 1 are taken. Without a second quote the rest of the line is kept.
      const std::size_t close = line.find('"', 1);
      line = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    lines.push_back(line);
  }
  return lines;
}

// The result of a game from the club's side: "W  24 @Rivertown 17".
std::string ClubResultText(const World& w, const GameScoreRecord& game, int sideTeam) {
  const char result = game.ScoreTeamPoints > game.ScoreOpponentPoints   ? 'W'
                      : game.ScoreTeamPoints < game.ScoreOpponentPoints ? 'L'
                                                                        : 'T';
  const int opponent = game.ScoreOpponent;
  // The opponent number indexes CityNames, so one out of range gives an empty city instead.
  const std::string city = opponent >= 1 && opponent <= kTransferSlot ? w.league.CityNames[opponent] : std::string();
  return std::string(1, result) + "  " + RightAlign(TrimStr(game.ScoreTeamPoints.Get()), 2) + " " +
         (game.ScoreHomeTeam != sideTeam ? "@" : " ") + city + " " + TrimStr(game.ScoreOpponentPoints.Get());
}

}  // namespace

// Lists the games first, then fills the figures, the total row and the injury list for the
// selected player. DisplayPlayer calls it last, after the statistics grids, because the injury
// grid copies its heading colours from one of them.
void PlayerCardForm::DisplayGameLogs() {
  World& world = w;
  Scratch& s = world.scratch;
  if (STATtab.Tab != kPageGameLogs) return;
  s.PlayerIndex = world.windows.SelectedPlayer;
  const int slot = s.PlayerIndex;
  const Side& side = world.sides[s.LoopSide];
  const int sideTeam = side.SideTeamNumber;

  // Layout.
  ResetGrid(LogGrid, 22, 3);
  LogGrid.FixedCols = 1;
  LogGrid.FontName = "Courier New";
  LogGrid.ColWidth(0) = 400;
  LogGrid.ColWidth(1) = std::nearbyint(0.33 * LogGrid.Width);
  LogGrid.ColWidth(2) = LogGrid.Width - LogGrid.ColWidth(0) - LogGrid.ColWidth(1);
  const double tabStrip = STATtab.TabHeight;
  SSTab1.Left = 0.5 * tabStrip;
  SSTab1.Top = 1.5 * tabStrip;
  SSTab1.Visible = true;
  LogGrid.Left = SSTab1.Left + std::fabs(SSTab1.Width - LogGrid.Width) / 2;
  LogGrid.Top = SSTab1.Top + SSTab1.TabHeight + 40;

  // The first category after an activation.
  if (GameLogTabChosen == 0 && slot >= 1 && slot <= kFreeAgentSlot) {
    // Picks the category from the player's real-life line once; the flag then keeps later redraws
    // from overriding the tab the user has chosen.
    SSTab1.Tab = static_cast<int>(FirstLogCategory(side.Players[slot], side.StatLines[1][slot]));
    GameLogTabChosen = 1;
  }
  const auto category = static_cast<LogCategory>(SSTab1.Tab);

  // The club's games.
  const int team = s.TeamNumber;
  FindClubGames(world, team, TeamGameList);
  const int n = side.TeamGamesPlayed;
  LogGrid.Clear();
  // The 22 rows set above hold a heading, 20 games and the total. With 21 games the grid must grow
  // to 23 so that the total, in row 22, still fits.
  if (n > 20) LogGrid.SetRows(n + 2);
  for (int i = 1; i <= n && i < LogGrid.Rows(); ++i) {
    LogGrid.SetText(i, 0, TrimStr(i));
    if (i <= 50) LogGrid.SetText(i, 1, ClubResultText(world, TeamGameList[static_cast<std::size_t>(i)], sideTeam));
  }
  if (n + 1 < LogGrid.Rows()) LogGrid.SetText(n + 1, 0, " T");
  LogGrid.SetText(0, 2, LogHeading(category, LogPlace::Card));
  // With no player slot the page stops at the list of games and the heading.
  if (slot < 1) return;
  // Now the grid is cut to its exact length: 16 games leave 18 rows, with the total in row 17.
  LogGrid.SetRows(n + 2);
  for (long r = 0; r < LogGrid.Rows(); ++r) LogGrid.RowHeight(r) = std::nearbyint(LogGrid.FontSize * 29);

  // Each game's line.
  const StatLine& season = side.StatLines[2][slot];
  const PlayerRatingsRecord& counters = side.PlayerRatings[slot];
  for (int i = 1; i <= n; ++i) {
    std::string line = kNoGameLine;
    if (i <= 30 && i <= 50) {
      const GameScoreRecord& g = TeamGameList[static_cast<std::size_t>(i)];
      try {
        const GameBoxLines box = ReadGameBoxLines(world, g.ScoreBoxNumber, g.ScoreHomeTeam == team, slot);
        // The dashes stay unless the box shows him in the game and GameFitsSeason accepts it
        // against his replayed season and counters.
        if (box.Line.Games != 0 && GameFitsSeason(box, season, counters)) line = GameLogLine(category, LogPlace::Card, box);
      } catch (const std::exception&) {
        // A game's box that cannot be read shows as one not played; the others still show.
      }
    }
    LogGrid.SetText(i, 2, line);
  }
  // The replayed season.
  double rating = 0;
  if (category == LogCategory::Pass) {
    // PasserRating takes its input from the scratch area and leaves its result in CalcValue, so
    // the mode is set to the replayed line before the call and the result is read straight after.
    s.StatLineMode = 2;
    PasserRating(world);
    rating = s.CalcValue;
  }
  LogGrid.SetText(n + 1, 2, Left(SeasonLogLine(category, LogPlace::Card, season, counters, side.PassingSplits[2][slot], rating), 48));

  // The injury history.
  CardGrid& injuries = InjuryHistoryGrid;
  injuries.Left = SSTab1.Left + SSTab1.Width + 100;
  injuries.Top = SSTab1.Top;
  injuries.Width = STATtab.Width - STATtab.TabHeight - SSTab1.Width - SSTab1.Left - 100;
  injuries.Height = SSTab1.Height;
  injuries.BackColorFixed = STATgrid[1].BackColorFixed;
  injuries.ForeColorFixed = STATgrid[1].ForeColorFixed;
  // Leaves only the heading row; matching injuries are added below it one at a time.
  ResetGrid(injuries, 1, 1);
  injuries.ColWidth(0) = injuries.Width;
  injuries.RowHeight(0) = std::nearbyint(injuries.FontSize * 29);
  injuries.SetText(0, 0, "Injury History");
  const std::string path = InLeagueFolder(world, "FBInjuryHistory.txt");
  CreateFileIfMissing(path);
  world.report.ReportLines = InjuryHistoryLines(path);
  // The team number indexes CityNames next, so without a valid one the grid keeps just its
  // heading.
  if (!IsTeamNumber(team)) return;
  const std::string city = Trim(world.league.CityNames[team]);
  const std::string name = Trim(side.Players[slot].FullName.Get());
  const std::string title = IsTeamNumber(sideTeam) ? Trim(world.league.TeamTitles[sideTeam]) : std::string();
  const long L = static_cast<long>(title.size());
  for (const std::string& line : world.report.ReportLines) {
    std::string row;
    // The lines have fixed columns counted from 1: the city fills 15 from 18, the name 20 from 34.
    // Both must equal the trimmed names exactly, case included.
    if (Trim(Mid(line, 18, 15)) == city && Trim(Mid(line, 34, 20)) == name) {
      row = Left(line, 17) + " " + Trim(Mid(line, 55, 20));
    } else if (!title.empty() && Trim(Mid(line, 18, L)) == title && Trim(Mid(line, L + 19, 20)) == name) {
      row = Left(line, 17) + " " + Trim(Mid(line, L + 34, 20));
    } else {
      continue;
    }
    const long r = injuries.Cells.AddRow();
    // AddRow extends only the cells, so the heights are brought to the same count, the new one
    // copying the heading's.
    injuries.RowHeights.resize(static_cast<std::size_t>(injuries.Rows()), injuries.RowHeight(0));
    injuries.SetText(r, 0, row);
  }
}

}  // namespace tf
