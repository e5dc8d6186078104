// The roster window's Team page (the schedule with scores, the team's ranks), its picture
// strip, and the Stats and History pages.

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "data/Encyclopedia.h"
#include "data/PictureChoice.h"
#include "data/Rules.h"
#include "game/engine/completion/GameCompletion.h"
#include "rosterwindow/RosterForm.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "season/ScoreLines.h"
#include "support/Fault.h"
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
// For most figures the best offence has the highest value and the best defence allows the lowest,
// so the pair is kDown, kUp. Interceptions and turnovers run the other way, since an offence wants
// few and a defence wants many. With the right order for each row, row 1 of the sorted table is
// the best team.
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
  // Column 24 holds the team number, so a table of 24 columns or fewer cannot be searched and
  // gives the empty result. Its rank of 0 is what the callers test before they write a cell, which
  // leaves the figure and rank blank.
  if (col >= table.Cols() || table.Cols() <= 24) return {};
  // The sort reorders the shared league table itself, not a copy, so the table stays in the order
  // of the last column asked for. The rank is the plain row number: two teams with equal figures
  // get different ranks.
  table.Sort(col, order);
  for (long row = 1; row < table.Rows(); ++row)
    if (Val(table.Cell(row, 24)) == team) return {table.Cell(row, col), row};
  return {};
}

}  // namespace

// Fills the Team page for the side in LoopSide in two halves: games with scores followed by games
// still listed as U or N, then the rank table. It also leaves the shown team in
// scratch.TeamNumber, where other code of the program can pick it up.
void RosterForm::DisplayTeamSchedule() {
  World& world = w;
  const Side& s = world.sides[world.scratch.LoopSide];
  const int team = s.SideTeamNumber;
  world.scratch.TeamNumber = team;
  const TeamRecord& head = s.SideTeamHeader;

  // The schedule with scores.
  ScheduleGrid.Reset(1, 3);
  ScheduleGrid.BackColorFixed = ScheduleGrid.BackColorBkg = TeamButton.BackColor;
  ScheduleGrid.ForeColorFixed = TeamButton.ForeColor;
  ScheduleGrid.Cells.SetCell(0, 1, " " + Trim(head.City.Get()) + " Schedule");
  ScheduleGrid.ColWidth = {std::nearbyint(ScheduleGrid.Width * 0.08), std::nearbyint(ScheduleGrid.Width * 0.71),
                           std::nearbyint(ScheduleGrid.Width * 0.18)};
  // The range check keeps a team number from a score line or schedule record inside CityNames. A
  // number outside 1 to kTransferSlot shows as an empty name.
  auto city = [&](int t) { return t >= 1 && t <= kTransferSlot ? RTrim(world.league.CityNames[t]) : std::string(); };
  // ScheduleBoxFiles runs parallel to the grid rows, with an empty entry 0 for the heading. It
  // grows only with the scored games, so the rows added later for unplayed games have no entry,
  // and an index taken from a grid row must be checked against its size.
  ScheduleBoxFiles.assign(1, std::string());
  int won = 0, lost = 0, tied = 0;
  for (const GameScoreRecord& line : ReadScoreLines(world)) {
    if (line.ScoreTeam != team) continue;
    const long row = ScheduleGrid.Cells.AddRow();
    ScheduleBoxFiles.resize(static_cast<std::size_t>(row) + 1);
    ScheduleBoxFiles[static_cast<std::size_t>(row)] = "Box" + TrimStr(line.ScoreBoxNumber.Get()) + ".box";
    // A score line is told from the side of ScoreTeam, but the row shows the visitor first and the
    // home team second. If team 5 won 20 to 17 at home against team 9, the visitor is 9 with 17
    // points and the home team is 5 with 20.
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
    // This is the running record after the game in this row, so it depends on the order of the
    // score lines. Whether ties are shown is decided by the season total in the header, which
    // gives each row the same form: after three wins, a loss and a tie the text is "3-1-1".
    std::string record = TrimStr(won) + "-" + TrimStr(lost);
    if (head.Ties > 0) record += "-" + TrimStr(tied);
    ScheduleGrid.Cells.SetCell(row, 2, record);
  }
  for (long game = 1; game <= world.league.SkedGameCount; ++game) {
    const ScheduleGameRecord& g = world.league.Schedule[game];
    const std::string status = g.Status.Get();
    // Only games with status U or N are added here, below the scored ones. They have no record
    // text, and a game away from home is marked with "@" before the home team's city.
    if (status != "U" && status != "N") continue;
    if (g.HomeTeam != team && g.VisitorTeam != team) continue;
    const long row = ScheduleGrid.Cells.AddRow();
    ScheduleGrid.Cells.SetCell(row, 0, TrimStr(g.Week));
    ScheduleGrid.Cells.SetCell(row, 1, g.HomeTeam == team ? " " + city(g.VisitorTeam) : " @" + city(g.HomeTeam));
  }
  ScheduleGrid.Height = kGridRowTwips * static_cast<double>(ScheduleGrid.Cells.Rows()) + 200;

  // The ranks.
  RankGrid.Reset(13, 6);
  RankGrid.BackColorFixed = RankGrid.BackColorBkg = TeamButton.BackColor;
  RankGrid.ForeColorFixed = TeamButton.ForeColor;
  const double width = RankGrid.Width;
  RankGrid.ColWidth = {0, std::nearbyint(width * 0.19), std::nearbyint(width * 0.16), std::nearbyint(width * 0.185),
                       std::nearbyint(width * 0.16), std::nearbyint(width * 0.02)};
  // Column 0 takes what the other five leave, computed after their rounding so that the six widths
  // add up to exactly the grid's width. At a width of 6000 the others take 1140, 960, 1110, 960
  // and 120, and 1710 remains.
  double rest = width;
  for (std::size_t c = 1; c < 6; ++c) rest -= RankGrid.ColWidth[c];
  RankGrid.ColWidth[0] = rest;
  RankGrid.Visible = true;
  std::string prefix;
  // Wider grids push the headings to the right: one extra blank above 6000 twips and a second
  // above 7500.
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
  // Before the team has played a game the labels stand alone, and the shared league tables are
  // neither searched nor re-sorted.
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

// Draws the Stats page from the choice in StatPictureList. Everything the other pages may have
// left showing is hidden first, then all ten statistics grids are hidden and coloured, and the
// chosen panel turns on what it needs.
void RosterForm::DisplayPlayerPanels() {
  World& world = w;
  // While the list is being filled its selection is not yet the user's choice, so the page is left
  // as it is.
  if (StatListFilling) return;
  StatGridPlayers.clear();
  Grid.Visible = PlayerPhotoBox.Visible = ScheduleGrid.Visible = RankGrid.Visible = false;
  // StatLineMode is shared state and is set before the player lists are collected. A league that
  // hides real statistics forces mode 2 whatever option is chosen; otherwise only option 2 gives
  // mode 2.
  world.scratch.StatLineMode = StatsOptionChosen == 2 || world.league.LeagueRules.HideRealStats != 0 ? 2 : 1;
  for (int n = 1; n <= 10; ++n) {
    FormGrid& grid = StatGrid[static_cast<std::size_t>(n)];
    FormGrid& footer = StatHeaderGrid[static_cast<std::size_t>(n)];
    grid.Visible = footer.Visible = false;
    grid.BackColorFixed = TeamButton.BackColor;
    // The body of a grid swaps the button's two colours: its background is the button's text
    // colour, while the fixed cells keep the button's own scheme.
    grid.ForeColorFixed = grid.BackColorBkg = TeamButton.ForeColor;
    footer.BackColor = footer.BackColorFixed = TeamButton.BackColor;
    footer.ForeColor = footer.ForeColorFixed = TeamButton.ForeColor;
  }
  // The statistics panels: the shown team's player lists and totals, then the chosen panel.
  CollectStatSheetPlayers(world);
  // An index outside 0 to 3, such as -1 with nothing selected, draws no panel.
  switch (StatPictureList.ListIndex) {
    case 0: ShowOffensePanel(); break;
    case 1: ShowDefensePanel(); break;
    case 2: ShowSpecialTeamsPanel(); break;
    case 3: ShowInjuryPanel(); break;
    default: break;
  }
}

namespace {

// The first non-blank of a player's three position codes.
std::string FirstPosition(const PlayerRecord& p) {
  // The order decides for a player with several codes: offence comes before defence, and defence
  // before special teams.
  for (const std::string& code : {Trim(p.OffPosition.Get()), Trim(p.DefPosition.Get()), Trim(p.StPosition.Get())})
    if (!code.empty()) return code;
  return {};
}

}  // namespace

// Lists tired, hurt and inactive players in order of seriousness without a sort, by going over the
// roster once for each degree. Pass 0 takes tired players, passes 1 to 100 those out for that many
// plays, passes 101 to 151 those out for 1 to 51 games, and pass 152 those with status 99. A
// player out for 7 plays appears in pass 7, and one out for 3 games in pass 103.
void RosterForm::ShowInjuryPanel() {
  World& world = w;
  const int side = world.scratch.LoopSide;
  const Side& s = world.sides[side];
  const bool inGame = world.game.GameInProgress == "Y";
  FormGrid& grid = StatGrid[1];
  grid.Reset(1, 3);
  grid.Cells.SetCell(0, 1, "Injuries");
  const double width = 0.5 * StatPicture.Width;
  grid.Width = width;
  grid.ColWidth = {std::nearbyint(width * 0.15), std::nearbyint(width * 0.45), std::nearbyint(width * 0.40)};
  // Outside a game no count of plays applies. Clearing the shared counts keeps leftovers of an
  // earlier game from listing healthy players in passes 1 to 100.
  if (!inGame) world.play.PlaysOut = {};
  // Only sides 1 and 2 are looked up in the play state. For a higher side the two helpers answer 0
  // plays out and full energy, so such a team shows neither tired players nor injuries counted in
  // plays.
  auto playsOut = [&](int slot) { return side <= 2 ? world.play.PlaysOut[side][slot] : 0; };
  auto energy = [&](int slot) { return side <= 2 ? world.play.Energy[side][slot] : 100.0; };
  for (int pass = 0; pass <= 152; ++pass) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const PlayerRecord& p = s.Players[slot];
      if (p.PlayerTeam != s.SideTeamNumber) continue;
      const int gamesOut = p.InjuryGames;
      const int todayOut = s.StatLines[3][slot].InjuryMark;
      bool listed = false;
      // The limit of 79.5 agrees with the rounding of the percentage below: 79.4 is listed and
      // shown as 79%, while 79.5 would round to 80% and is left out. Injured players are excluded
      // here because a later pass lists them.
      if (pass == 0)
        listed = world.league.LeagueRules.GameFatigueMeter != 0 && energy(slot) < 79.5 && gamesOut == 0 && todayOut == 0 &&
                 playsOut(slot) == 0;
      else if (pass <= 100)
        listed = playsOut(slot) == pass;
      else if (pass <= 151)
        listed = gamesOut + 100 == pass || todayOut + 100 == pass;
      else
        listed = p.InjuryStatus == 99;
      if (!listed) continue;
      std::string status;
      // The status is built up in steps and a later one replaces an earlier one: energy, the
      // report letter, games out, ejection, and last the inactive mark. Changing the order of
      // these lines changes which fact the user sees.
      if (inGame) status = TrimStr(static_cast<long>(Int(energy(slot) + 0.5))) + "%";
      // The report letter matters for an injury counted in plays and, outside a game, for a player
      // who misses one game. During a game, one play out with letter R reads "1 Play".
      if ((gamesOut == 0 && playsOut(slot) > 0) || (!inGame && gamesOut == 1)) {
        const std::string letter = s.PlayerRatings[slot].InjuryReportLetter.Get().substr(0, 1);
        if (letter == "P" || letter == "p") status = "Injured-Probable";
        else if (letter == "D" || letter == "d") status = "Injured-Doubtful";
        else if (letter == "Q" || letter == "q") status = "Injured-Questionable";
        else if (letter == "O" || letter == "o") status = "Injured-Out";
        else if (letter == "R") status = TrimStr(playsOut(slot)) + (playsOut(slot) == 1 ? " Play" : " Plays");
      }
      // Outside a game a single missed game keeps the wording of the report letter, so only two or
      // more are counted here. During a game one is enough and reads "Injured-1 game".
      if (gamesOut > 1 || (inGame && gamesOut > 0)) status = "Injured-" + TrimStr(gamesOut) + (gamesOut == 1 ? " game" : " games");
      if (inGame && s.PlayerEjected[slot] == 1) status = "Ejected";
      if (pass == 152) status = "Inactive";
      const long row = grid.Cells.AddRow();
      grid.Cells.SetCell(row, 0, FirstPosition(p));
      grid.Cells.SetCell(row, 1, p.FullName.Get());
      grid.Cells.SetCell(row, 2, status);
    }
  }
  // The height stops growing at 25 rows, the heading included, with a fifth of a row to spare.
  // Four rows give 54 + 1080 = 1134 twips; 25 or more give 6804.
  grid.Height = 0.2 * kGridRowTwips + static_cast<double>(std::min<long>(grid.Cells.Rows(), 25)) * kGridRowTwips;
  grid.Left = 0.005 * StatPicture.Width;
  grid.Top = 0.01 * StatPicture.Height;
  grid.Visible = true;
}

namespace {

// The club passer rating of a season's totals (the history grid's "Rate").
double TeamPassRate(double a, double c, double y, double t, double i) {
  // Differs from LeaguePassRate in that the completion part has no lower limit: under 30 percent
  // it turns negative and pulls the sum down. For 10 attempts, 2 completions, 60 yards, no
  // touchdowns and no interceptions the parts are -0.5, 0, 2.375 and 0.75, which gives 43.7.
  if (a == 0) return 0;
  double pa = (100 * c / a - 30) / 20;
  if (pa > 2.375) pa = 2.375;
  double pb = 20 * t / a;
  if (pb > 2.375) pb = 2.375;
  double pc = (9.5 - 100 * i / a) / 4;
  if (pc < 0) pc = 0;
  const double pd = std::clamp((y / a - 3) / 4, 0.0, 2.375);
  const double rating = Int((pa + pb + pc + pd) * 16.666 * 10 + 0.5) / 10;
  return rating < 0 ? 0 : rating;
}

// The league's passer rating of a season's totals (the "Passing" view).
double LeaguePassRate(double a, double c, double y, double t, double i) {
  // Each of the four parts is held between 0 and 2.375 before they are added, so a weak part
  // cannot eat into the others. The season that rates 43.7 in TeamPassRate has a completion part
  // of 0 here and rates 52.1.
  if (a <= 0) return 0;
  auto part = [](double v) { return std::clamp(v, 0.0, 2.375); };
  const double sum = part((100 * c / a - 30) / 20) + part(100 * t / a * 0.2) + part((9.5 - 100 * i / a) * 0.25) +
                     part((y / a - 3) * 0.25);
  const double rating = Int(100 * sum / 6 * 10 + 0.5) / 10;
  return rating < 0 ? 0 : rating;
}

// A zero denominator prints as a formatted zero, so seasons without attempts, kicks or returns
// need no check by the caller.
std::string Ratio(double num, double den, const char* pattern) { return Format(den != 0 ? num / den : 0.0, pattern); }

using HistoryHeadings = std::vector<const char*>;

// The headings must match HistoryFigures in number and order, category by category, because the
// grid pairs them by position. A category not named here gets the passing headings, just as
// HistoryFigures falls through to the passing figures.
const HistoryHeadings& HistoryColumns(const std::string& category) {
  static const HistoryHeadings kGeneral = {" Coach", " W", " L", " T", " Pct", " Pts", "  Avg", " Opp", "  Avg"};
  static const HistoryHeadings kSides = {" G",  " Pts",  " Avg", "Run", "  Yds", "  Avg", "TD",   "Pass", "Cmp", "   %",
                                         "  Yds", "  Avg", "TD", "   %", " Int", "   %", " Sk", "   %", "Rate", " To"};
  static const HistoryHeadings kSpecial = {" G",    " KR",  "  Yds", "  Avg", " PR",  "  Yds", "  Avg", "  PT",
                                           "  Yds", "  Avg", "XPM",  " XPA", "    %", "FGM",  "FGA",  "    %"};
  static const HistoryHeadings kRushing = {"    Att", "  Yds", "  Avg", "TD"};
  static const HistoryHeadings kPassing = {"    Att", "Cmp", " C%", "  Yds", "Yd/A", "Yd/C",
                                           "TD",      "TD%", "Int", " Int%", "Sack", " Rate"};
  if (category == "General") return kGeneral;
  if (category == "Offense" || category == "Defense") return kSides;
  if (category == "Special") return kSpecial;
  if (category == "Rushing") return kRushing;
  return kPassing;
}

double HistoryWidthFactor(const std::string& heading) {
  static const std::pair<std::vector<const char*>, double> kFactors[] = {
      {{"G", "W", "L", "T"}, 0.6},
      {{"KR", "PR", "PTS", "FD"}, 0.85},
      {{"XPA", "XPM", "FGA", "FGM"}, 0.95},
      {{"SK", "INT", "LG", "NO", "FC", "TB", "20", "BLK", "FF"}, 0.7},
      {{"TD", "TO"}, 0.65},
      {{"AVG"}, 0.91},
      {{"CMP", "RUN"}, 0.86},
      {{"R/G", "P/G", "TOT"}, 1.1},
      {{"%", "3%", "RATE"}, 0.9},
      {{"PLAY"}, 0},
  };
  // The heading must arrive trimmed and in capitals, as the table is written. "AVG" gives 0.91,
  // while "YDS" has no entry and keeps the full width of 1.0.
  for (const auto& [headings, factor] : kFactors)
    for (const char* h : headings)
      if (heading == h) return factor;
  return 1.0;
}

// The figures of one season in a category, from column 4 on.
std::vector<std::string> HistoryFigures(const std::string& category, const TeamRecord& t) {
  // Games are the sum of wins, losses and ties, and a tie counts as half a win in the percentage:
  // 10 wins, 5 losses and a tie give 10.5 / 16, shown as .656.
  const double g = t.Wins + t.Losses + t.Ties;
  if (category == "General")
    return {t.CoachName.Get(), TrimStr(t.Wins), TrimStr(t.Losses), TrimStr(t.Ties), Ratio(t.Wins + t.Ties * 0.5, g, "#.000"),
            TrimStr(t.PointsFor), Ratio(t.PointsFor, g, "##0.0"), TrimStr(t.PointsAgainst), Ratio(t.PointsAgainst, g, "##0.0")};
  if (category == "Offense" || category == "Defense") {
    // Both categories share one layout. For the defence each figure is the opponents' total, so
    // one list of results below serves both and their columns cannot drift apart.
    const bool d = category == "Defense";
    const double points = d ? t.PointsAgainst : t.PointsFor;
    const double runs = d ? t.OppRushAtt : t.RushAtt, runYards = d ? t.OppRushYds : t.RushYds;
    const double runTd = d ? t.OppRushTD : t.RushTD;
    const double att = d ? t.OppPassAtt : t.PassAtt, cmp = d ? t.OppPassCmp : t.PassCmp;
    const double yards = d ? t.OppPassYds : t.PassYds, sackYards = d ? t.OppSackYdsLost : t.SackYdsLost;
    const double td = d ? t.OppPassTD : t.PassTD, ints = d ? t.OppPassInt : t.PassInt;
    const double sacks = d ? t.OppSacked : t.Sacked, turnovers = d ? t.OppTurnovers : t.Turnovers;
    // Passing yards are shown net of sack yards, but the rating is computed from the gross yards.
    // With 240 yards, 20 lost to sacks and 30 attempts the row shows 220 and 7.3. The sack
    // percentage counts sacks as tries too: 3 sacks make 300 / 33 = 9.1.
    return {TrimStr(static_cast<long>(g)), TrimStr(static_cast<long>(points)), Ratio(points, g, "##0.0"),
            TrimStr(static_cast<long>(runs)), TrimStr(static_cast<long>(runYards)), Ratio(runYards, runs, "#0.0"),
            TrimStr(static_cast<long>(runTd)), TrimStr(static_cast<long>(att)), TrimStr(static_cast<long>(cmp)),
            Ratio(cmp * 100, att, "#0.0"), TrimStr(static_cast<long>(yards - sackYards)), Ratio(yards - sackYards, att, "#0.0"),
            TrimStr(static_cast<long>(td)), Ratio(td * 100, att, "#0.0"), TrimStr(static_cast<long>(ints)),
            Ratio(ints * 100, att, "#0.0"), TrimStr(static_cast<long>(sacks)), Ratio(sacks * 100, att + sacks, "#0.0"),
            Format(TeamPassRate(att, cmp, yards, td, ints), "##0.0"), TrimStr(static_cast<long>(turnovers))};
  }
  if (category == "Special")
    return {TrimStr(static_cast<long>(g)), TrimStr(t.KickRet),   TrimStr(t.KickRetYds), Ratio(t.KickRetYds, t.KickRet, "##0.0"),
            TrimStr(t.PuntRet),            TrimStr(t.PuntRetYds), Ratio(t.PuntRetYds, t.PuntRet, "##0.0"), TrimStr(t.Punts),
            TrimStr(t.PuntYds),            Ratio(t.PuntYds, t.Punts, "##0.0"), TrimStr(t.XpMade), TrimStr(t.XpAtt),
            Ratio(t.XpMade * 100.0, t.XpAtt, "##0.0"), TrimStr(t.FgMade), TrimStr(t.FgAtt), Ratio(t.FgMade * 100.0, t.FgAtt, "##0.0")};
  if (category == "Rushing")
    return {TrimStr(t.RushAtt), TrimStr(t.RushYds), Ratio(t.RushYds, t.RushAtt, "##0.0"), TrimStr(t.RushTD)};
  const double att = t.PassAtt, cmp = t.PassCmp;
  return {TrimStr(t.PassAtt), TrimStr(t.PassCmp), Ratio(cmp * 100, att, "##0.0"), TrimStr(t.PassYds - t.SackYdsLost),
          cmp != 0 ? Ratio(t.PassYds + t.SackYdsLost, att, "#0.0") : Format(0.0, "#0.0"), Ratio(t.PassYds, cmp, "#0.0"),
          TrimStr(t.PassTD), Ratio(t.PassTD * 100.0, att, "##0.0"), TrimStr(t.PassInt), Ratio(t.PassInt * 100.0, att, "##0.0"),
          TrimStr(t.Sacked), Format(LeaguePassRate(att, cmp, t.PassYds, t.PassTD, t.PassInt), "##0.0")};
}

bool SameName(const std::string& a, const std::string& b) { return UCase(Trim(a)) == UCase(Trim(b)); }

}  // namespace

std::vector<TeamRecord> HistorySeasons(const World& w, int side, const std::vector<TeamRecord>& file) {
  const Side& s = w.sides[side];
  const std::string city = s.SideTeamHeader.City.Get(), abbreviation = s.SideTeamHeader.Abbreviation.Get();
  // The clamp keeps the index into TeamMisc valid even when the side holds a team number out of
  // range.
  const TeamMiscRecord& misc = w.league.TeamMisc[std::clamp(s.SideTeamNumber, 1, kTransferSlot)];
  std::vector<TeamRecord> seasons;
  for (const TeamRecord& t : file) {
    // Records with a year outside 1918 to 2100 or without a single game are passed over, and the
    // list stops growing at 30000 seasons.
    if (t.SeasonYear < 1918 || t.SeasonYear > 2100 || t.Wins + t.Losses + t.Ties < 1 || seasons.size() >= 30000) continue;
    // Seasons are matched by name, not by team number: the same city, the same abbreviation, or
    // one of the team's three other abbreviations is enough. That keeps seasons played under an
    // earlier abbreviation in the history.
    bool match = SameName(t.City.Get(), city) || SameName(t.Abbreviation.Get(), abbreviation);
    for (int k = 1; k <= 3; ++k) match = match || SameName(t.Abbreviation.Get(), misc.AlsoKnownAs[k].Get());
    if (match) seasons.push_back(t);
  }
  return seasons;
}

// Draws the History page for the chosen category: headings and widths first, then one row for each
// matching season in the order of the club file. It returns early while the list is being filled
// or is empty, and picks the first category when none is selected.
void RosterForm::DisplayRosterStatGrids() {
  World& world = w;
  if (HistoryListFilling || HistoryGridList.Items.empty()) return;
  if (HistoryGridList.ListIndex < 0) HistoryGridList.ListIndex = 0;
  const std::string category = HistoryGridList.Items[static_cast<std::size_t>(HistoryGridList.ListIndex)];
  Grid.Visible = PlayerPhotoBox.Visible = ScheduleGrid.Visible = RankGrid.Visible = false;
  const HistoryHeadings& headings = HistoryColumns(category);
  const long cols = 4 + static_cast<long>(headings.size());
  HistoryGrid.Reset(1, cols);
  // The running number, year, city and abbreviation (and the coach of "General") stay in
  // place, in the club's colours, while the figures scroll.
  HistoryGrid.FixedCols = category == "General" ? 5 : 4;
  HistoryGrid.BackColorFixed = TeamButton.BackColor;
  HistoryGrid.ForeColorFixed = TeamButton.ForeColor;
  HistoryGrid.Cells.SetCell(0, 2, category);
  for (std::size_t k = 0; k < headings.size(); ++k) HistoryGrid.Cells.SetCell(0, static_cast<long>(k) + 4, headings[k]);
  // The running number is kept in the grid for sorting but not shown, so its column has no width.
  HistoryGrid.ColWidth[0] = 0;
  HistoryGrid.ColWidth[1] = 620;
  HistoryGrid.ColWidth[2] = 1860;
  for (long c = 3; c < cols; ++c) {
    const std::string heading = UCase(Trim(HistoryGrid.Cells.Cell(0, c)));
    double width = heading == "RATE" ? 716 : 651;
    if (category == "General" && c == 4) width = 2500;
    // Widths are laid out for a window 17580 wide and scale with the real one. In a window half as
    // wide, 8790, an "Avg" column gets 651 * 0.91 / 2, rounded to 296.
    HistoryGrid.ColWidth[static_cast<std::size_t>(c)] = std::nearbyint(width * HistoryWidthFactor(heading) * Width / 17580);
  }
  // The encyclopedia's club seasons, from its club file in the data folder (found whatever the
  // letter case of its name there; a name that is no bare file name reads nothing). Opening
  // the file for its seasons makes an empty one where none is, as the encyclopedia's builder
  // then adds to; where it cannot be made, no season is listed either.
  if (const auto files = CurrentEncyclopediaFiles(world); files && FolderExists(world.program.FootballDataFolder)) {
    std::error_code error;
    // The error code tells a missing file from one that could not be looked up. Only a file known
    // to be missing is created; without the second test an existing file that cannot be examined
    // might be replaced by an empty one.
    if (!std::filesystem::exists(files->Teams, error) && !error) {
      try {
        ReplaceFile(files->Teams, std::string_view());
      } catch (const IoError&) {
      }
    }
  }
  const std::vector<TeamRecord> file = ReadTeamSeasons(world);
  long row = 0;
  for (const TeamRecord& t : HistorySeasons(world, world.scratch.LoopSide, file)) {
    row = HistoryGrid.Cells.AddRow();
    HistoryGrid.Cells.SetCell(row, 0, TrimStr(row));
    HistoryGrid.Cells.SetCell(row, 1, TrimStr(t.SeasonYear.Get()));
    HistoryGrid.Cells.SetCell(row, 2, t.City.Get());
    HistoryGrid.Cells.SetCell(row, 3, t.Abbreviation.Get());
    const std::vector<std::string> figures = HistoryFigures(category, t);
    for (std::size_t k = 0; k < figures.size() && 4 + static_cast<long>(k) < cols; ++k)
      HistoryGrid.Cells.SetCell(row, 4 + static_cast<long>(k), figures[k]);
  }
  HistoryGrid.Col = 0;
  SortGrid(HistoryGrid, 0, GridSort::GenericAscending);
  HistoryGrid.Visible = true;
}

namespace {

// The picture of one player: his photo when it is a file of more than 50 bytes, else the
// stock picture of his position group (named in the picture's caption).
void ShowPlayerPicture(World& w, int side, int slot, Control& image) {
  image.Picture.clear();
  image.Caption.clear();
  std::string folder = w.program.PlayerPhotoFolder;
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += "/";
  const std::string name = Trim(w.sides[side].PlayerExtras[slot].PhotoFile.Get());
  // The last four characters are compared, so the longer ending appears as "JPEG" without its dot.
  // A name shorter than four characters has no ending and leads to the stock picture.
  const std::string ending = name.size() >= 4 ? UCase(name.substr(name.size() - 4)) : std::string();
  bool loaded = false;
  if (IsBareName(name) && (ending == ".BMP" || ending == ".GIF" || ending == ".JPG" || ending == "JPEG")) {
    std::error_code error;
    const std::string path = folder + name;
    const auto size = std::filesystem::file_size(path, error);
    // The error is tested before the size because file_size returns the largest possible value on
    // failure, which would pass the 50-byte test.
    if (!error && size > 50 && w.services.Pictures && w.services.Pictures->CanShow(path)) {
      image.Picture = path;
      loaded = true;
    }
  }
  if (!loaded) {
    // GetPlayerImageGroup takes its player from the shared PlayerIndex and LoopSide. Both are put
    // back afterwards, since other methods of the window use LoopSide to find the shown team.
    const int savedIndex = w.scratch.PlayerIndex, savedSide = w.scratch.LoopSide;
    w.scratch.PlayerIndex = slot;
    w.scratch.LoopSide = side;
    GetPlayerImageGroup(w);
    w.scratch.PlayerIndex = savedIndex;
    w.scratch.LoopSide = savedSide;
    const std::string group = w.display.PlayerImageGroup;
    // Several groups share a stock picture: both "QB-RUN" and "QB-WR" show "QB", "QB-RB" shows
    // "RB", and "TE" shows "WR". Other groups use their own name.
    image.Caption = group == "QB-RUN" || group == "QB-WR" ? "QB" : (group == "QB-RB" ? "RB" : (group == "TE" ? "WR" : group));
  }
  image.Visible = true;
}

}  // namespace

// Fills the picture strip for the current tab. It clears the strip, decides how many places to
// look at, finds a player for each from the lineup or the grid, and gives those who qualify the
// next free picture.
void RosterForm::ShowStarterMarks() {
  World& world = w;
  if (!Visible) return;
  // The rules again: the photos' shape and folder may have changed since the league was read.
  LoadRules(world);
  const int side = world.scratch.LoopSide;
  const Side& s = world.sides[side];
  const std::string caption = TabCaptionUpper();
  const bool inGame = world.game.GameInProgress == "Y";
  std::fill(PhotoPlayers.begin(), PhotoPlayers.end(), 0);
  RosterPictureCount = 0;
  // The factor is height divided by width. A missing or zero value falls back to 1.1, which also
  // avoids dividing by zero: a picture 1100 high becomes 1000 wide and is then centred on its
  // label.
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
  // As a rule each grid row is a candidate. The OFF and DEF tabs, and any offence or defence tab
  // during a game, look at only the 11 places of a lineup.
  long n = rows - 1;
  if (caption == "OFF" || caption == "DEF" || (inGame && (offenseTab || defenseTab))) n = 11;
  const bool started = inGame && world.game.GameStarted == "Y" &&
                       (world.game.GameSituation == "OFFENSE" || world.game.GameSituation == "DEFENSE");
  // Formation 1 stands in until play is under way and this side is the one on offence or defence.
  // The clamps keep the formation inside the lineup arrays.
  int offenseFormation = 1, defenseFormation = 1;
  if (started && world.play.OffenseSide == side) offenseFormation = std::clamp(world.play.OffensiveFormation, 1, 13);
  if (started && world.play.DefenseSide == side) defenseFormation = std::clamp(world.play.DefensiveFormation, 1, 16);
  for (long i = 1; i <= n && RosterPictureCount < PhotoColumns; ++i) {
    int player = 0;
    const bool useOffense = (STStarterTicked && caption == "OFF") || (inGame && offenseTab);
    const bool useDefense = (STStarterTicked && caption == "DEF") || (inGame && defenseTab);
    if (useOffense && i <= 11) player = s.OffenseLineups[offenseFormation][static_cast<int>(i)];
    if (useDefense && i <= 11) player = s.DefenseLineups[defenseFormation][static_cast<int>(i)];
    // A place past the end of the grid is skipped, even if the lineup names a player for it, and
    // this also keeps the read of the cell below in range. A lineup place that holds 0 falls back
    // to the player number in column 0 of the same grid row.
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
    // When the whole list fits in the strip nobody is left out. The position tests matter only for
    // longer lists, where they save the limited places for players with a code for the tab.
    if (rows - 1 <= PhotoColumns) qualifies = true;
    if (!qualifies) continue;
    // Pictures are numbered from 1 without gaps, whatever rows were skipped. PhotoPlayers links
    // each picture to its roster slot, and entries cleared to 0 above mark places without a
    // player.
    const int c = ++RosterPictureCount;
    PhotoPlayers[static_cast<std::size_t>(c)] = player;
    Control& label = PlayerImageLabel[c];
    label.ForeColor = TeamButton.ForeColor;
    label.BackColor = TeamButton.BackColor;
    // A tab that is neither offence nor defence shows the special teams code. The carriage return
    // in the caption puts the code on a line below the name.
    const std::string code = offenseTab ? p.OffPosition.Get() : (defenseTab ? p.DefPosition.Get() : p.StPosition.Get());
    label.Caption = s.PlayerLastName[player] + "\r" + Trim(code);
    label.Visible = true;
    ShowPlayerPicture(world, side, player, PlayerImage[c]);
  }
}

}  // namespace tf
