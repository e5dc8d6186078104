// The game-log window: the player card's game-log rules over a club chosen from the league's
// list, its players by short name, and the log written as a report.

#include "playercard/GameLogWindow.h"

#include <cmath>

#include "data/Folders.h"
#include "data/PasserRating.h"
#include "game/loading/LoadTeam.h"
#include "playercard/CardCommon.h"
#include "playercard/GameLogLines.h"
#include "support/Numbers.h"
#include "support/ReportWriter.h"

namespace tf {
using namespace card;

namespace {

// Shows one player's game log, one category at a time, for a club picked from the league's list.
// Picking a club loads it into game side 1, reads its games into TeamGameList and lists its
// players; picking a player or a tab ends in DisplayPlayer, which fills the grid with a row for
// each game and a season row. The handlers pass the choice on through the shared values
// TeamNumber, LoopSide, PlayerIndex and SelectedPlayer, so a club must be picked before a player.
// The report prints whatever the grid holds at that moment.
const std::string kNotPlayedLine(47, '-');

// The exchange sort of short lists: each entry against every later one, swapped when greater.
template <typename Key>
void ExchangeSort(std::vector<int>& entries, Key key) {
  // Equal keys are not swapped with each other, yet they can change order: keys B(1), B(2), A end
  // as A, B(2), B(1), because the first exchange moves B(1) to the end.
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (std::size_t j = i + 1; j < entries.size(); ++j)
      if (key(entries[i]) > key(entries[j])) std::swap(entries[i], entries[j]);
}

}  // namespace

GameLogForm::GameLogForm(World& world) : w(world) {
  SSTab1.Captions = {"Run", "Rec", "Pass", "Def", "Ret", "Punt", "Kick", "Pen", "Plays"};
  Command1.Caption = "View/Print";
  CANCELCOMMAND.Caption = "&Cancel";
  // Design places in twips.
  const auto put = [](Control& c, double left, double top, double width, double height) {
    PlaceControl(c, left, top, width, height, 9.75);
  };
  put(TEAMLabel, 120, 120, 2400, 330);
  put(TEAMList, 120, 480, 2400, 3300);
  put(PLAYERLabel, 120, 3900, 2400, 330);
  put(PLAYERList, 120, 4260, 2400, 2400);
  put(SSTab1, 2700, 120, 7000, 6500);
  SSTab1.TabHeight = 330;
  put(LogGrid, 2760, 500, 6880, 6080);
  LogGrid.FontSize = 8.25;
  // The log lines are fixed-width text, so a fixed-pitch face keeps the figures under their
  // headings.
  LogGrid.FontName = "Courier New";
  put(Command1, 120, 6760, 1500, 420);
  put(CANCELCOMMAND, 1740, 6760, 1500, 420);
  TEAMLabel.FontBold = PLAYERLabel.FontBold = true;
  TEAMLabel.Alignment = PLAYERLabel.Alignment = TextAlign::Center;
}

void GameLogForm::Form_Activate() {
  World& world = w;
  Visible = true;
  // Leaves lists, labels and grid alone after a report. The flag stays 1 until PlayerList_Click
  // clears it.
  if (ReportJustShown == 1) return;
  // 1. The grid's week numbers.
  ResetGrid(LogGrid, 22, 3);
  LogGrid.FixedCols = 1;
  LogGrid.ColWidth(0) = 350;
  LogGrid.ColWidth(1) = 4500;
  LogGrid.SetText(0, 0, "Wk");
  for (long r = 1; r <= 20; ++r) LogGrid.SetText(r, 0, TrimStr(r));
  // 2.
  TEAMLabel.Caption.clear();
  PLAYERLabel.Caption.clear();
  // 3. The clubs by city name.
  LogListTeams.clear();
  for (int t = 1; t <= kMaxTeams; ++t)
    if (!RTrim(world.league.CityNames[t]).empty()) LogListTeams.push_back(t);
  // Sorted before the captions are added, so line i of TEAMList and entry i of LogListTeams name
  // the same club; TeamList_Click relies on that.
  ExchangeSort(LogListTeams, [&](int t) { return RTrim(world.league.CityNames[t]); });
  TEAMList.Items.clear();
  TEAMList.ListIndex = -1;
  for (int t : LogListTeams) TEAMList.Items.push_back(RTrim(world.league.CityNames[t]));
}

void GameLogForm::TeamList_Click(int index) {
  World& world = w;
  Scratch& s = world.scratch;
  if (index < 0 || index >= static_cast<int>(LogListTeams.size())) return;
  TEAMList.ListIndex = index;
  // No player belongs to the new club yet. With slot 0 a report asked for now carries the bare
  // title.
  s.PlayerIndex = 0;
  PLAYERLabel.Caption.clear();
  GameLogTabChosen = 0;
  s.TeamNumber = LogListTeams[static_cast<std::size_t>(index)];
  s.LoopSide = 1;
  // LoadTeam is handed only the world, so the team number and the side have to be in place before
  // the call.
  world.sides[1].SideTeamNumber = s.TeamNumber;
  LoadTeam(world);
  // Searches SCORES for scratch.TeamNumber, so it must follow the assignment above.
  LoadGameScores();
  ResetGrid(LogGrid, 1, 3);
  const TeamColours colours = ColoursOf(world, s.TeamNumber);
  TEAMLabel.Caption = RTrim(world.league.CityNames[s.TeamNumber]);
  for (Control* label : {&TEAMLabel, &PLAYERLabel}) {
    label->BackColor = colours.Back;
    label->ForeColor = colours.Fore;
  }
  // The club's players by short name.
  const Side& side = world.sides[1];
  LogListPlayers.clear();
  // Slots whose PlayerTeam is another number are left out, so a line of the list is not a slot
  // number; LogListPlayers translates one into the other.
  for (int p = 1; p <= kPlayersPerTeam; ++p)
    if (side.Players[p].PlayerTeam == s.TeamNumber) LogListPlayers.push_back(p);
  ExchangeSort(LogListPlayers, [&](int p) { return side.Players[p].ShortName.Get(); });
  PLAYERList.Items.clear();
  PLAYERList.ListIndex = -1;
  for (int p : LogListPlayers) PLAYERList.Items.push_back(side.Players[p].ShortName.GetRightTrimmed());
}

void GameLogForm::LoadGameScores() {
  // The league folder is current just for the SCORES search; afterwards the program folder is made
  // current, whatever was current before.
  w.program.CurrentFolder = w.program.LeagueFolder;
  FindClubGames(w, w.scratch.TeamNumber, TeamGameList);
  w.program.CurrentFolder = w.program.ProgramFolder;
}

void GameLogForm::PlayerList_Click(int index) {
  if (index < 0 || index >= static_cast<int>(LogListPlayers.size())) return;
  PLAYERList.ListIndex = index;
  w.windows.SelectedPlayer = LogListPlayers[static_cast<std::size_t>(index)];
  // 0 makes DisplayPlayer open the category that suits this player. SSTab1_Click leaves the value
  // alone, so a tab picked by hand holds until the next player is picked.
  GameLogTabChosen = 0;
  ResetGrid(LogGrid, 1, 3);
  ReportJustShown = 0;
  DisplayPlayer();
}

void GameLogForm::SSTab1_Click(int tab) {
  if (tab < 0 || tab >= static_cast<int>(SSTab1.Captions.size())) return;
  // The tab is stored even when no player is selected; picking a player then replaces it with his
  // first category.
  SSTab1.Tab = tab;
  const int index = PLAYERList.ListIndex;
  if (index < 0 || index >= static_cast<int>(LogListPlayers.size())) return;
  w.windows.SelectedPlayer = LogListPlayers[static_cast<std::size_t>(index)];
  DisplayPlayer();
}

void GameLogForm::DisplayPlayer() {
  World& world = w;
  Scratch& s = world.scratch;
  const Side& side = world.sides[1];
  const int sideTeam = side.SideTeamNumber;
  // 1. The grid in the club's colours.
  const TeamColours colours = ColoursOf(world, sideTeam);
  LogGrid.ForeColorFixed = colours.Fore;
  LogGrid.BackColorFixed = colours.Back;
  ResetGrid(LogGrid, 22, 3);
  LogGrid.FixedCols = 1;
  LogGrid.ColWidth(0) = 400;
  LogGrid.ColWidth(1) = 500;
  // The 900 is the 400 and 500 of the two columns before it, so the log line gets the rest of the
  // grid's width.
  LogGrid.ColWidth(2) = LogGrid.Width - 900;
  // 2. The player.
  s.PlayerIndex = world.windows.SelectedPlayer;
  // LoopSide is shared and may arrive as 2. This window works on side 1, and Command1_Click takes
  // the player's name from the side LoopSide gives.
  if (s.LoopSide > 1) s.LoopSide = 1;
  const int slot = s.PlayerIndex;
  // Without a valid slot the grid stays as just reset, with no log lines.
  if (slot < 1 || slot > kPlayersPerTeam) return;
  PLAYERLabel.Caption = side.Players[slot].FullName.GetRightTrimmed();
  // 4. The first category.
  if (GameLogTabChosen == 0) {
    SSTab1.Tab = static_cast<int>(FirstLogCategory(side.Players[slot], side.StatLines[1][slot]));
    GameLogTabChosen = 1;
  }
  const auto category = static_cast<LogCategory>(SSTab1.Tab);
  // The games: the week, the opponent's abbreviation and the player's line.
  const int team = s.TeamNumber;
  const int n = side.TeamGamesPlayed;
  // One heading row, n games and the season row: 16 games make 18 rows, with the season in row 17.
  LogGrid.SetRows(n + 2);
  LogGrid.SetText(0, 2, LogHeading(category, LogPlace::Window));
  const StatLine& season = side.StatLines[2][slot];
  const PlayerRatingsRecord& counters = side.PlayerRatings[slot];
  for (int i = 1; i <= n; ++i) {
    LogGrid.SetText(i, 0, TrimStr(i));
    std::string line = kNotPlayedLine;
    // TeamGameList holds entries 1 to 50, and box scores are read for the first 30 rows. Row 31
    // therefore shows its opponent beside dashes, and row 51 its number and dashes alone.
    if (i <= 50) {
      const GameScoreRecord& g = TeamGameList[static_cast<std::size_t>(i)];
      const int opponent = g.ScoreOpponent;
      LogGrid.SetText(i, 1, opponent >= 1 && opponent <= kMaxTeams ? world.league.TeamAbbreviations[opponent] : std::string());
      if (i <= 30) {
        try {
          const GameBoxLines box = ReadGameBoxLines(world, g.ScoreBoxNumber, g.ScoreHomeTeam == team, slot);
          // A game whose figures do not fit his season shows as one he did not play.
          if (box.Line.Games != 0 && GameFitsSeason(box, season, counters))
            line = GameLogLine(category, LogPlace::Window, box);
        } catch (const std::exception&) {
          // An unreadable box shows as a game not played.
        }
      }
    }
    LogGrid.SetText(i, 2, line);
  }
  LogGrid.SetText(n + 1, 0, " T");
  double rating = 0;
  if (category == LogCategory::Pass) {
    s.StatLineMode = 2;
    PasserRating(world);
    rating = s.CalcValue;
  }
  LogGrid.SetText(n + 1, 2,
                  Left(SeasonLogLine(category, LogPlace::Window, season, counters, side.PassingSplits[2][slot], rating), 48));
}

void GameLogForm::Command1_Click() {
  World& world = w;
  const Scratch& s = world.scratch;
  // Set before the report is shown, so that the activation which follows finds the flag and keeps
  // the log on screen.
  ReportJustShown = 1;
  ReportWriter report;
  const int slot = s.PlayerIndex;
  const Side& side = world.sides[s.LoopSide];
  // Without a player the report is the log's title alone.
  report.Print({slot >= 1 && slot <= kPlayersPerTeam
                    ? side.PlayerFirstName[slot] + " " + side.PlayerLastName[slot] + " Game Logs"
                    : std::string("Game Logs")});
  report.EndLine();
  for (long r = 0; r < LogGrid.Rows(); ++r)
    report.Print({LogGrid.TextMatrix(r, 0), Tab{4}, LogGrid.TextMatrix(r, 1), Tab{8}, LogGrid.TextMatrix(r, 2)});
  // StatReportXXX gets only the world, so the path, the saved file and the report kind must be
  // ready before it runs. Without a report service the file is still written, and nothing is
  // shown.
  world.report.WorkFilePath = InLeagueFolder(world, kReportWorkFileName);
  report.SaveTo(world.report.WorkFilePath);
  world.report.ReportKind = "GAMELOGS";
  if (world.services.Reports) world.services.Reports->StatReportXXX(world);
}

void GameLogForm::CancelCommand_Click() { Visible = false; }

}  // namespace tf
