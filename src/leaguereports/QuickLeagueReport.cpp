/*
 * Runs a window whose ticked parts are gathered into one text report and then shown.
 * ViewReportCommand_Click empties the shared report work file, and each chosen part adds its
 * section at the end, so the order of the calls is the order of the report. BoxList, filled when
 * the window becomes active, supplies the game summaries, while the scores and upcoming games come
 * from the schedule in memory.
 */
#include "leaguereports/QuickLeagueReport.h"

#include <algorithm>

#include "data/Folders.h"
#include "data/Schedule.h"
#include "leaguereports/LeagueReports.h"
#include "mainwindow/DashboardTables.h"
#include "reports/ReportFile.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "reports/ControlPlacement.h"

namespace tf {

namespace {

// The starting value for a search for the lowest week, so it has to be above any real week number.
constexpr int kNoUpcomingWeek = 99;
constexpr long kQuickLeaderRows = 10;
constexpr long kQuickDefenceRows = 5;
constexpr double kPasserAttemptsPerGame = 15;
const std::string kQuickRule(100, '_');

// A section's text added to the report work file.
void AppendQuickSection(World& w, const std::function<void(ReportWriter&)>& write) {
  const std::string path = ReportFilePath(w);
  // Opened for appending, so the sections already in the file stay ahead of this one.
  ReportWriter out = ReportWriter::ForAppend(path);
  write(out);
  out.SaveTo(path);
  ReturnToProgramFolder(w);
}

std::string QuickCount(double v) { return RightAlign(Str(v), 5); }
std::string QuickAverage(double v) { return RightAlign(Format(v, "#0.0"), 5); }
// One place wider than the other columns, so "100.0" still has a blank before it.
std::string QuickPercent(double v) { return RightAlign(Format(v, "##0.0"), 6); }

}  // namespace

QuickLeagueReportForm::QuickLeagueReportForm(World& w, DashboardTables* tables) : w_(w), tables_(tables) {
  PlaceControl(OptionsFrame, "Quick League Report Options", 120, 120, 5160, 3360);
  PlaceControl(ReportsFrame, "Reports", 360, 480, 3000, 2760);
  PlaceControl(StandingsCheck, "Standings", 600, 840, 2640, 300);
  PlaceControl(RecentScoresCheck, "Recent Scores", 600, 1260, 2640, 300);
  PlaceControl(RecentSummariesCheck, "Recent Game Summaries", 600, 1680, 2640, 300);
  PlaceControl(UpcomingCheck, "Upcoming Games", 600, 2100, 2640, 300);
  PlaceControl(LeadersCheck, "League Leaders", 600, 2520, 2640, 300);
  PlaceControl(TeamRankingsCheck, "Team Rankings", 600, 2940, 2640, 300);
  PlaceControl(ViewReportCommand, "Build Report", 3600, 840, 1500, 420);
  PlaceControl(CancelCommand, "Cancel", 4200, 3600, 1080, 420);
  TeamRankingsCheck.Visible = false;
  OptionsFrame.BackColor = ReportsFrame.BackColor = Rgb(0, 64, 0);
  OptionsFrame.ForeColor = ReportsFrame.ForeColor = kWhite;
  for (CheckControl* c : {&StandingsCheck, &RecentScoresCheck, &RecentSummariesCheck, &UpcomingCheck, &LeadersCheck,
                          &TeamRankingsCheck})
    c->ForeColor = kWhite;
}

void QuickLeagueReportForm::Form_Load() {
  Loaded = true;
  for (CheckControl* c : {&StandingsCheck, &RecentScoresCheck, &RecentSummariesCheck, &UpcomingCheck, &LeadersCheck,
                          &TeamRankingsCheck})
    c->Checked = true;
}

void QuickLeagueReportForm::Form_Activate() {
  Visible = true;
  // Read again at each activation, newest game first.
  BoxList = PlayedGameList(w_);
  ReturnToProgramFolder(w_);
}

void QuickLeagueReportForm::CancelCommand_Click() { Visible = false; }

void QuickLeagueReportForm::ViewReportCommand_Click() {
  const HourglassHeld hourglass(Busy);
  // Clears the previous report; the sections below only add to the file.
  ReplaceFile(ReportFilePath(w_), std::string_view());
  if (StandingsCheck.Checked) QuickStandings();
  if (RecentScoresCheck.Checked) QuickPreviousDayScores();
  if (RecentSummariesCheck.Checked) QuickBoxes();
  if (UpcomingCheck.Checked) QuickUpcoming();
  if (LeadersCheck.Checked) QuickLeaders();
  if (TeamRankingsCheck.Checked) QuickTeamRankings();
  // Ends the hourglass before the report opens; the holder above would otherwise keep it until
  // this method returns.
  Busy = false;
  w_.report.ReportKind = "QUICKLEAGUE";
  // The kind and the path are set before the viewer is called, since it receives nothing but the
  // world.
  w_.report.WorkFilePath = ReportFilePath(w_);
  if (w_.services.Reports != nullptr) w_.services.Reports->StatReportXXX(w_);
  // The window is active again once the report has closed.
  Form_Activate();
}

void QuickLeagueReportForm::QuickStandings() { BuildStandings(w_); }

// Loads the schedule as a side effect, and its callers then read the games from memory. It returns
// 0 when no game has status "P", and they then add no section, not even a heading.
int QuickLeagueReportForm::LatestPlayedWeek() {
  LoadSchedule(w_);
  int latest = 0;
  for (long g = 1; g <= w_.league.SkedGameCount; ++g) {
    const ScheduleGameRecord& game = w_.league.Schedule[g];
    if (game.Status.Get() == "P") latest = std::max<int>(latest, game.Week);
  }
  return latest;
}

void QuickLeagueReportForm::QuickPreviousDayScores() {
  const int week = LatestPlayedWeek();
  if (week == 0) return;
  AppendQuickSection(w_, [&](ReportWriter& out) {
    out.EndLine();
    out.Print({"Recent Games"});
    for (long g = 1; g <= w_.league.SkedGameCount; ++g) {
      const ScheduleGameRecord& game = w_.league.Schedule[g];
      if (game.Status.Get() != "P" || game.Week != week) continue;
      const std::string score = Trim(game.ScoreText.Get());
      // Val stops at the dash, so "24-17" gives 24 for the visitor.
      std::string visitor = TrimStr(static_cast<long>(Val(score)));
      visitor = Left(visitor, 2);
      // The last two characters are the home score: "17" from "24-17". From "24-7" they are "-7",
      // and the test below then takes the last one, "7".
      std::string home = Right(score, 2);
      if (home.starts_with('-')) home = Right(score, 1);
      out.Print({Trim(w_.league.CityNames[game.VisitorTeam]) + " " + visitor + " " + Trim(w_.league.CityNames[game.HomeTeam]) +
                 " " + home});
    }
  });
}

void QuickLeagueReportForm::QuickBoxes() {
  const int week = LatestPlayedWeek();
  if (week == 0) return;
  AppendQuickSection(w_, [&](ReportWriter& out) {
    out.EndLine();
    out.Print({kQuickRule});
    out.EndLine();
    out.Print({"Game Summaries"});
    // BoxList is newest first, so walking it backwards prints the week's games in the order they
    // were played.
    for (auto entry = BoxList.rbegin(); entry != BoxList.rend(); ++entry) {
      // The week is read from the box file's own header, so each listed file is opened and its
      // header replaces the one loaded before.
      if (BoxFileWeek(w_, entry->BoxFile) != week) continue;
      out.Print({kQuickRule});
      const std::vector<std::string> lines = BoxFileTextLines(w_, entry->BoxFile);
      w_.report.ReportLines = lines;
      // Relies on BoxFileTextLines returning its full set of lines, blank ones included, even for
      // a missing file.
      for (std::size_t k = 0; k < 5; ++k) out.Print({lines[k]});
      out.EndLine();
      const long game = LastScheduleGame(w_, [&](const ScheduleGameRecord& g) {
        // Week, visitor and home team must all agree; if several games do, the last in the
        // schedule is taken.
        return g.Week == entry->Week && g.VisitorTeam == entry->Team && g.HomeTeam == entry->Opponent;
      });
      // Without a schedule entry there are no summary lines, and the game shows only its first
      // five box lines.
      if (game == 0) continue;
      const char* const headings[] = {" Rushing ", " Receiving ", " Passing ", " Defense ", " Injuries ", " Misc "};
      for (int part = 0; part < 6; ++part) {
        out.Print({headings[part]});
        out.Print({GameSummaryLine(w_, game, 2 * part + 1)});
        out.Print({GameSummaryLine(w_, game, 2 * part + 2)});
      }
    }
    out.Print({kQuickRule});
  });
}

void QuickLeagueReportForm::QuickUpcoming() {
  // With unplayed games in weeks 6 and 7, next becomes 6 and only that week is printed. With none
  // it stays 99, no game matches, and the section is just its heading.
  int next = kNoUpcomingWeek;
  for (long g = 1; g <= w_.league.SkedGameCount; ++g) {
    const ScheduleGameRecord& game = w_.league.Schedule[g];
    if (game.Status.Get() == "U") next = std::min<int>(next, game.Week);
  }
  AppendQuickSection(w_, [&](ReportWriter& out) {
    out.EndLine();
    out.Print({"Upcoming Games"});
    for (long g = 1; g <= w_.league.SkedGameCount; ++g) {
      const ScheduleGameRecord& game = w_.league.Schedule[g];
      if (game.Status.Get() != "U" || game.Week != next) continue;
      out.Print({Trim(w_.league.CityNames[game.VisitorTeam]) + " @ " + Trim(w_.league.CityNames[game.HomeTeam])});
    }
  });
}

void QuickLeagueReportForm::QuickLeaders() {
  bool played = false;
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (!OccupiedSlot(w_, team)) continue;
    const TeamRecord& h = w_.league.TeamHeaders[team];
    // One team with a win, loss or tie is enough to show that games have been played.
    if (h.Wins + h.Losses + h.Ties != 0) played = true;
  }
  if (!played) {
    // Before the first game no section is written, but the mode is still set, to 1 instead of 2.
    w_.scratch.StatLineMode = 1;
    return;
  }
  w_.scratch.StatLineMode = 2;
  if (tables_ == nullptr) return;
  DashboardTables& t = *tables_;
  const auto start = [&](long n) {
    const PlayerRecord& p = t.Players.LeaguePlayerMasters.at(static_cast<std::size_t>(n));
    const int team = p.PlayerTeam;
    // Name and abbreviation together fill 17 characters. A player whose team number is out of
    // range gets three blanks, so the figures stay under their headings.
    const std::string abbreviation =
        team >= 1 && team <= kMaxTeams ? LeftAlign(w_.league.TeamHeaders[team].Abbreviation.GetRightTrimmed(), 3) : "   ";
    return LeftAlign(t.Players.LeaguePlayerLastNames.at(static_cast<std::size_t>(n)), 14) + abbreviation;
  };
  // Column 0 of the grids holds the player's number. An empty cell gives 0, which the range test
  // in known rejects.
  const auto playerOf = [](const Table& grid, long row) { return static_cast<long>(Val(grid.Cell(row, 0))); };
  const auto known = [&t](long n) { return n > 0 && n <= t.Players.LeaguePlayerCount; };
  AppendQuickSection(w_, [&](ReportWriter& out) {
    out.EndLine();
    // Sorts the grid of the given tables in place, and each section sorts again by its own column,
    // so the sections cannot share one order.
    t.PlayerOffGrid.Sort(16, GridSort::GenericDescending);
    out.Print({"Rushing Leaders    Att  Yds  Avg   Lg   Td"});
    // Limits the rows looked at, not the lines printed: a row without a known player uses up one
    // of the ten places.
    for (long row = 1; row <= kQuickLeaderRows && row < t.PlayerOffGrid.Rows(); ++row) {
      const long n = playerOf(t.PlayerOffGrid, row);
      if (!known(n)) continue;
      const StatLine& l = t.Line(n);
      // A player without an attempt gets 0.0 instead of a division by zero.
      const double average = l.RushAttempts < 1 ? 0.0 : static_cast<double>(l.RushYards) / l.RushAttempts;
      out.Print({start(n) + QuickCount(l.RushAttempts) + QuickCount(l.RushYards) + QuickAverage(average) + QuickCount(l.RushLong) +
                 QuickCount(l.RushTouchdowns)});
    }
    out.EndLine();
    t.PlayerOffGrid.Sort(20, GridSort::GenericDescending);
    out.Print({"Receiving Leaders   No  Yds  Avg   Lg   Td"});
    for (long row = 1; row <= kQuickLeaderRows && row < t.PlayerOffGrid.Rows(); ++row) {
      const long n = playerOf(t.PlayerOffGrid, row);
      if (!known(n)) continue;
      const StatLine& l = t.Line(n);
      const double average = l.Receptions < 1 ? 0.0 : static_cast<double>(l.ReceivingYards) / l.Receptions;
      out.Print({start(n) + QuickCount(l.Receptions) + QuickCount(l.ReceivingYards) + QuickAverage(average) + QuickCount(l.ReceivingLong) +
                 QuickCount(l.ReceivingTouchdowns)});
    }
    out.EndLine();
    t.PlayerOffGrid.Sort(5, GridSort::GenericDescending);
    out.Print({"Passing Leaders    Att Comp    C%  Yds  Int   Td  Rate"});
    long printed = 0;
    // Here the limit counts printed lines, so passers with too few attempts are passed over and
    // the search goes on down the grid.
    for (long row = 1; printed < kQuickLeaderRows && row < t.PlayerOffGrid.Rows(); ++row) {
      const long n = playerOf(t.PlayerOffGrid, row);
      if (!known(n)) continue;
      const StatLine& l = t.Line(n);
      // Fifteen attempts a game: 30 in 2 games qualify.
      if (l.PassAttempts < kPasserAttemptsPerGame * l.Games) continue;
      ++printed;
      const double percent = l.PassAttempts < 1 ? 0.0 : 100.0 * l.Completions / l.PassAttempts;
      // The rate comes from column 5, the one the grid was just sorted by, so the printed order
      // agrees with it.
      out.Print({start(n) + QuickCount(l.PassAttempts) + QuickCount(l.Completions) + QuickPercent(percent) + QuickCount(l.PassingYards) +
                 QuickCount(l.InterceptionsThrown) + QuickCount(l.PassingTouchdowns) + QuickPercent(Val(t.PlayerOffGrid.Cell(row, 5)))});
    }
    // The column sets the order and figure picks the number printed; each call must pass two that
    // belong to the same statistic, or the list would look unsorted.
    const auto defence = [&](const char* title, long column, auto figure) {
      out.EndLine();
      t.PlayerDefGrid.Sort(column, GridSort::GenericDescending);
      out.Print({title});
      for (long row = 1; row <= kQuickDefenceRows && row < t.PlayerDefGrid.Rows(); ++row) {
        const long n = playerOf(t.PlayerDefGrid, row);
        if (!known(n)) continue;
        out.Print({start(n) + QuickCount(figure(t.Line(n)))});
      }
    };
    defence("Interception Leaders", 8, [](const StatLine& l) { return static_cast<double>(l.Interceptions); });
    defence("Sack Leaders", 7, [](const StatLine& l) { return static_cast<double>(l.Sacks); });
    defence("Tackle Leaders", 9, [](const StatLine& l) { return static_cast<double>(l.Tackles); });
  });
}

// The team rankings part writes nothing.
void QuickLeagueReportForm::QuickTeamRankings() {}

}  // namespace tf
