// The roster window's Team page (the schedule with scores, the team's ranks), its picture
// strip, and the Stats and History pages.

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "data/PictureChoice.h"
#include "rosterwindow/RosterForm.h"
#include "support/Paths.h"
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

namespace {

// The picture of one player: his photo when it is a file of more than 50 bytes, else the
// stock picture of his position group (named in the picture's caption).
void ShowPlayerPicture(World& w, int side, int slot, Control& image) {
  image.Picture.clear();
  image.Caption.clear();
  std::string folder = w.program.PlayerPhotoFolder;
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += "/";
  const std::string name = Trim(w.sides[side].PlayerExtras[slot].PhotoFile.Get());
  const std::string ending = name.size() >= 4 ? UCase(name.substr(name.size() - 4)) : std::string();
  bool loaded = false;
  if (IsBareName(name) && (ending == ".BMP" || ending == ".GIF" || ending == ".JPG" || ending == "JPEG")) {
    std::error_code error;
    const std::string path = folder + name;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > 50 && w.services.Pictures && w.services.Pictures->CanShow(path)) {
      image.Picture = path;
      loaded = true;
    }
  }
  if (!loaded) {
    const int savedIndex = w.scratch.PlayerIndex, savedSide = w.scratch.LoopSide;
    w.scratch.PlayerIndex = slot;
    w.scratch.LoopSide = side;
    GetPlayerImageGroup(w);
    w.scratch.PlayerIndex = savedIndex;
    w.scratch.LoopSide = savedSide;
    const std::string group = w.display.PlayerImageGroup;
    image.Caption = group == "QB-RUN" || group == "QB-WR" ? "QB" : (group == "QB-RB" ? "RB" : (group == "TE" ? "WR" : group));
  }
  image.Visible = true;
}

}  // namespace

void RosterForm::ShowStarterMarks() {
  World& world = w;
  if (!Visible) return;
  const int side = world.scratch.LoopSide;
  const Side& s = world.sides[side];
  const std::string caption = TabCaptionUpper();
  const bool inGame = world.game.GameInProgress == "Y";
  std::fill(PhotoPlayers.begin(), PhotoPlayers.end(), 0);
  RosterPictureCount = 0;
  const double heightFactor = world.league.PhotoHeightFactor > 0 ? world.league.PhotoHeightFactor : 1.1;
  for (int k = 1; k <= PhotoColumns; ++k) {
    PlayerImage[k].Width = PlayerImage[k].Height / heightFactor;
    PlayerImage[k].Left = PlayerImageLabel[k].Left + PlayerImageLabel[k].Width / 2 - PlayerImage[k].Width / 2;
    PlayerImage[k].Visible = PlayerImageLabel[k].Visible = false;
  }
  const bool offenseTab = caption == "OFF" || caption == "OL" || caption == "QB" || caption == "SKILL" ||
                          caption == "WR/TE" || caption == "RB";
  const bool defenseTab = caption == "DEF" || caption == "DL" || caption == "LB" || caption == "DB";
  const long rows = Grid.Cells.Rows();
  long n = rows - 1;
  if (caption == "OFF" || caption == "DEF" || (inGame && (offenseTab || defenseTab))) n = 11;
  const bool started = inGame && world.game.GameStarted == "Y" &&
                       (world.game.GameSituation == "OFFENSE" || world.game.GameSituation == "DEFENSE");
  int offenseFormation = 1, defenseFormation = 1;
  if (started && world.play.OffenseSide == side) offenseFormation = std::clamp(world.play.OffensiveFormation, 1, 13);
  if (started && world.play.DefenseSide == side) defenseFormation = std::clamp(world.play.DefensiveFormation, 1, 16);
  for (long i = 1; i <= n && RosterPictureCount < PhotoColumns; ++i) {
    int player = 0;
    const bool useOffense = (STStarterTicked && caption == "OFF") || (inGame && offenseTab);
    const bool useDefense = (STStarterTicked && caption == "DEF") || (inGame && defenseTab);
    if (useOffense && i <= 11) player = s.OffenseLineups[offenseFormation][static_cast<int>(i)];
    if (useDefense && i <= 11) player = s.DefenseLineups[defenseFormation][static_cast<int>(i)];
    if (i >= rows) continue;
    if (player == 0 && rows > 1) player = static_cast<int>(Val(Grid.Cells.Cell(i, 0)));
    if (player < 1 || player > kPlayersPerTeam) continue;
    const PlayerRecord& p = s.Players[player];
    bool qualifies = true;
    if (caption == "OFF") qualifies = !Trim(p.OffPosition.Get()).empty();
    else if (caption == "DEF") qualifies = !Trim(p.DefPosition.Get()).empty();
    else if (caption == "SPE") qualifies = !Trim(p.StPosition.Get()).empty();
    else if (caption == "QB") qualifies = Trim(p.OffPosition.Get()).rfind("QB", 0) == 0;
    if (inGame && (offenseTab || defenseTab)) qualifies = true;
    if (rows - 1 <= PhotoColumns) qualifies = true;
    if (!qualifies) continue;
    const int c = ++RosterPictureCount;
    PhotoPlayers[static_cast<std::size_t>(c)] = player;
    Control& label = PlayerImageLabel[c];
    label.ForeColor = TeamButton.ForeColor;
    label.BackColor = TeamButton.BackColor;
    const std::string code = offenseTab ? p.OffPosition.Get() : (defenseTab ? p.DefPosition.Get() : p.StPosition.Get());
    label.Caption = s.PlayerLastName[player] + "\r" + Trim(code);
    label.Visible = true;
    ShowPlayerPicture(world, side, player, PlayerImage[c]);
  }
}

}  // namespace tf
