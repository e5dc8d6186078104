// The roster window's Team page (the schedule with scores, the team's ranks), its picture
// strip, and the Stats and History pages.

#include <cmath>

#include "rosterwindow/RosterForm.h"
#include "season/ScoreLines.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// The height of one grid row in twips.
constexpr double kGridRowTwips = 270;

// The rank table: label, league-table column, offence and defence sort.
struct RankRow {
  const char* Label;
  long Column;
  GridSort Offense;
  GridSort Defense;
};
constexpr GridSort kUp = GridSort::GenericAscending;
constexpr GridSort kDown = GridSort::GenericDescending;
constexpr RankRow kRankRows[] = {
    {"Points", 23, kDown, kUp},    {"Yards", 17, kDown, kUp},    {"Rushing", 15, kDown, kUp},
    {"Passing", 16, kDown, kUp},   {"Rush Ave", 3, kDown, kUp},  {"Comp%", 7, kDown, kUp},
    {"TD%", 13, kDown, kUp},       {"Int%", 11, kUp, kDown},     {"Pass Rate", 14, kDown, kUp},
    {"Turnovers", 22, kUp, kDown}, {"Third Down%", 21, kDown, kUp}, {"Yards/Play", 18, kDown, kUp},
};

// The figure and rank of a team in a league table sorted on one column: the text of the
// team's row and its row number (1 the best); empty when the team is not in the table.
std::pair<std::string, long> RankIn(Table& table, long col, GridSort order, int team) {
  if (col >= table.Cols() || table.Cols() <= 24) return {};
  table.Sort(col, order);
  for (long row = 1; row < table.Rows(); ++row)
    if (Val(table.Cell(row, 24)) == team) return {table.Cell(row, col), row};
  return {};
}

}  // namespace

void RosterForm::DisplayTeamSchedule() {
  World& world = w;
  const Side& s = world.sides[world.scratch.LoopSide];
  const int team = s.SideTeamNumber;
  world.scratch.TeamNumber = team;
  const TeamRecord& head = s.SideTeamHeader;

  // The schedule with scores.
  ScheduleGrid.Reset(1, 3);
  ScheduleGrid.BackColorFixed = TeamButton.BackColor;
  ScheduleGrid.ForeColorFixed = TeamButton.ForeColor;
  ScheduleGrid.Cells.SetCell(0, 1, " " + Trim(head.City.Get()) + " Schedule");
  ScheduleGrid.ColWidth = {std::nearbyint(ScheduleGrid.Width * 0.08), std::nearbyint(ScheduleGrid.Width * 0.71),
                           std::nearbyint(ScheduleGrid.Width * 0.18)};
  auto city = [&](int t) { return t >= 1 && t <= kTransferSlot ? RTrim(world.league.CityNames[t]) : std::string(); };
  ScheduleBoxFiles.assign(1, std::string());
  int won = 0, lost = 0, tied = 0;
  for (const GameScoreRecord& line : ReadScoreLines(world)) {
    if (line.ScoreTeam != team) continue;
    const long row = ScheduleGrid.Cells.AddRow();
    ScheduleBoxFiles.resize(static_cast<std::size_t>(row) + 1);
    ScheduleBoxFiles[static_cast<std::size_t>(row)] = "Box" + TrimStr(line.ScoreBoxNumber.Get()) + ".box";
    const bool home = line.ScoreHomeTeam == team;
    const int visitor = home ? line.ScoreOpponent : line.ScoreTeam;
    const int homeTeam = home ? line.ScoreTeam : line.ScoreOpponent;
    const int visitorPoints = home ? line.ScoreOpponentPoints : line.ScoreTeamPoints;
    const int homePoints = home ? line.ScoreTeamPoints : line.ScoreOpponentPoints;
    ScheduleGrid.Cells.SetCell(row, 0, TrimStr(line.ScoreWeek));
    ScheduleGrid.Cells.SetCell(row, 1, " " + city(visitor) + " " + TrimStr(visitorPoints) + "  " + city(homeTeam) + " " +
                                           TrimStr(homePoints));
    if (line.ScoreTeamPoints > line.ScoreOpponentPoints) ++won;
    else if (line.ScoreTeamPoints < line.ScoreOpponentPoints) ++lost;
    else ++tied;
    std::string record = TrimStr(won) + "-" + TrimStr(lost);
    if (head.Ties > 0) record += "-" + TrimStr(tied);
    ScheduleGrid.Cells.SetCell(row, 2, record);
  }
  for (long game = 1; game <= world.league.SkedGameCount; ++game) {
    const ScheduleGameRecord& g = world.league.Schedule[game];
    const std::string status = g.Status.Get();
    if (status != "U" && status != "N") continue;
    if (g.HomeTeam != team && g.VisitorTeam != team) continue;
    const long row = ScheduleGrid.Cells.AddRow();
    ScheduleGrid.Cells.SetCell(row, 0, TrimStr(g.Week));
    ScheduleGrid.Cells.SetCell(row, 1, g.HomeTeam == team ? " " + city(g.VisitorTeam) : " @" + city(g.HomeTeam));
  }
  ScheduleGrid.Height = kGridRowTwips * static_cast<double>(ScheduleGrid.Cells.Rows()) + 200;

  // The ranks.
  RankGrid.Reset(13, 6);
  RankGrid.BackColorFixed = TeamButton.BackColor;
  RankGrid.ForeColorFixed = TeamButton.ForeColor;
  const double width = RankGrid.Width;
  RankGrid.ColWidth = {0, std::nearbyint(width * 0.19), std::nearbyint(width * 0.16), std::nearbyint(width * 0.185),
                       std::nearbyint(width * 0.16), std::nearbyint(width * 0.02)};
  double rest = width;
  for (std::size_t c = 1; c < 6; ++c) rest -= RankGrid.ColWidth[c];
  RankGrid.ColWidth[0] = rest;
  RankGrid.Visible = true;
  std::string prefix;
  if (width > 6000) prefix += " ";
  if (width > 7500) prefix += " ";
  RankGrid.Cells.SetCell(0, 0, head.Nickname.Get());
  RankGrid.Cells.SetCell(0, 1, prefix + " Offense");
  RankGrid.Cells.SetCell(0, 2, prefix + "   Rank");
  RankGrid.Cells.SetCell(0, 3, prefix + "Defense");
  RankGrid.Cells.SetCell(0, 4, prefix + "   Rank");
  for (long k = 1; k <= 12; ++k) RankGrid.Cells.SetCell(k, 0, kRankRows[k - 1].Label);
  RankGrid.Height = kGridRowTwips * 13 + 200;
  const int games = head.Wins + head.Losses + head.Ties;
  if (games > 0) {
    world.league.CompareTeamGames[team] = games;
    for (long k = 1; k <= 12; ++k) {
      const RankRow& r = kRankRows[k - 1];
      const auto [offense, offenseRank] = RankIn(world.windows.OffGrid, r.Column, r.Offense, team);
      if (offenseRank > 0) {
        RankGrid.Cells.SetCell(k, 1, offense);
        RankGrid.Cells.SetCell(k, 2, TrimStr(offenseRank));
      }
    }
    for (long k = 1; k <= 12; ++k) {
      const RankRow& r = kRankRows[k - 1];
      const auto [defense, defenseRank] = RankIn(world.windows.DefGrid, r.Column, r.Defense, team);
      if (defenseRank > 0) {
        RankGrid.Cells.SetCell(k, 3, defense);
        RankGrid.Cells.SetCell(k, 4, TrimStr(defenseRank));
      }
    }
  }
}

void RosterForm::DisplayPlayerPanels() {}

void RosterForm::DisplayRosterStatGrids() {}

void RosterForm::ShowStarterMarks() {}

}  // namespace tf
