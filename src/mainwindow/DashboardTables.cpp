/*
 * Builds the tables behind the dashboard: one grid of teams and three of players for offense,
 * defense and special teams. BuildDashboardTables makes a team pass first, which cleans
 * implausible records in memory and settles whether real-life or replayed figures are used, and
 * then a player pass that depends on both results. Cells are text, and many are sort keys rather
 * than plain figures, with a small fraction added to separate ties. Every player slot of a used
 * team gets a running number n, which indexes the player vectors and stands in column 0 of the
 * player grids.
 */
#include "mainwindow/DashboardTables.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/PasserRating.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "game/loading/TeamPassRate.h"
#include "support/Numbers.h"
#include "season/TeamGrid.h"
#include "support/Sort.h"

namespace tf {
namespace {

// The team pass clears a win-loss-tie record whose games add up to more than this.
constexpr int kMostGridGames = 40;
constexpr const char* kPerGame = "####.####";
constexpr const char* kRatio5 = "###.#####";
constexpr const char* kCountKey = "######.#####";
constexpr const char* kRatio3 = "###.000";
constexpr const char* kAverage3 = "##0.000";
constexpr long kOffColumns = 30;
constexpr long kDefColumns = 20;
constexpr long kSpeColumns = 20;

bool AnyCount(const TeamRecord& h) { return h.Wins != 0 || h.Losses != 0 || h.Ties != 0; }

// A ratio whose divisor is 0 is 0.
double Ratio(double part, double whole) { return whole == 0 ? 0 : part / whole; }

// A count as a sort key: the count plus n / 100000, so equal counts rank by n.
std::string CountKey(double count, long n) { return Format(count + static_cast<double>(n) / 100000, kCountKey); }

// Decimal text at full precision, for the cells written without a pattern.
std::string PlainDecimal(double v) { return fmt::format("{}", v); }

// Pass attempts a team game needed for a rating, by the team's season year.
int AttemptsPerGame(int seasonYear) {
  // Multiplied by the team's games to give the passing minimum: at 12 a game, a 1976 team with 14
  // games asks for 168 attempts.
  if (seasonYear <= 1930) return 3;
  if (seasonYear <= 1975) return 10;
  if (seasonYear <= 1977) return 12;
  return 14;
}

// Team games of the player tables: a real-life season's length, or the team's games in a
// replayed season.
long TeamGames(const World& w, const StatLine& line, const TeamRecord& team, int statLineMode) {
  long games = 16;
  // The stat line stores its year as an offset, so code 126 means 1976. The range test keeps the
  // lookup in SeasonGames within known years; any other year counts as 16 games.
  const int year = line.SeasonYearCode + 1850;
  if (year >= 1910 && year <= 2050) games = w.era.SeasonGames[1][year];
  // A replayed season counts the games played so far, which can be 0. The callers' minimums have
  // to allow for that.
  if (statLineMode == 2) games = team.Wins + team.Losses + team.Ties;
  return games;
}

void WriteTeamHeadings(Table& grid) {
  // Columns 10, 18 to 20, 28 to 30 and 38 to 40 have no heading. The captions at 21 to 27 are
  // repeated at 31 to 37 for the opponents' figures, so a column is identified by its number and
  // not by its text.
  static const std::pair<long, const char*> kHeadings[] = {
      {0, "TEAM-ID"}, {1, "TEAM-NAME"}, {2, "WINS"}, {3, "LOSSES"}, {4, "TIES"}, {5, "PCT"}, {6, "DIVISION"},
      {7, "DIVISION WINS"}, {8, "DIVISION LOSSES"}, {9, "DIVISION TIES"}, {11, "PTS/Game"}, {12, "OPP/Game"},
      {13, "YARDS/Game"}, {14, "OPPONENT YARDS/Game"}, {15, "POWER"}, {16, "YARDS/PLAY"}, {17, "OPP YARDS/PLAY"},
      {21, "RUSH/GAME"}, {22, "PASS/GAME"}, {23, "RUSH AVG"}, {24, "PASS RATE"}, {25, "TOTAL TOUCHDOWNS"},
      {26, "TURNOVERS/GAME"}, {27, "3RD%"}, {31, "RUSH/GAME"}, {32, "PASS/GAME"}, {33, "RUSH AVG"},
      {34, "PASS RATE"}, {35, "TOTAL TOUCHDOWNS"}, {36, "TURNOVERS/GAME"}, {37, "3RD%"},
      {41, "KICK RETURN AVG"}, {42, "PUNT RETURN AVG"}, {43, "FIELD GOAL%"}, {44, "PUNTING GROSS"}};
  for (const auto& [col, text] : kHeadings) grid.SetCell(0, col, text);
}

// The statistics columns of one team's row.
void WriteTeamStatistics(World& w, Table& grid, long row, TeamRecord& h) {
  const double g = h.Wins + h.Losses + h.Ties;
  // Guards the divisions by g. A team without games, or with an implausible total, keeps these
  // cells unset.
  if (g > 0 && g < kMostGridGames && h.PassYds < 10000) {
    grid.SetCell(row, 11, Format(h.PointsFor / g, kPerGame));
    grid.SetCell(row, 12, Format(h.PointsAgainst / g, kPerGame));
    grid.SetCell(row, 13, Format((h.RushYds + h.PassYds - h.SackYdsLost) / g, kPerGame));
    grid.SetCell(row, 14, Format((h.OppRushYds + h.OppPassYds - h.OppSackYdsLost) / g, kPerGame));
    grid.SetCell(row, 15, Format(h.SeasonPowerTotal / g, kPerGame));
    grid.SetCell(row, 21, Format(h.RushYds / g, kPerGame));
    grid.SetCell(row, 22, Format((h.PassYds - h.SackYdsLost) / g, kPerGame));
    grid.SetCell(row, 23, Format(Ratio(h.RushYds, h.RushAtt), "##.#####"));
    grid.SetCell(row, 24, Format(TeamRatingOf(w, h.PassAtt, h.PassCmp, h.PassInt, h.PassTD, h.PassYds), kRatio5));
    grid.SetCell(row, 25, TrimStr(h.RushTD + h.PassTD));
    grid.SetCell(row, 26, Format(h.Turnovers / g, "###.###"));
    grid.SetCell(row, 27, Format(Ratio(h.ThirdDownConv, h.ThirdDownAtt), kRatio5));
    grid.SetCell(row, 31, PlainDecimal(h.OppRushYds / g));
    grid.SetCell(row, 32, PlainDecimal((h.OppPassYds - h.OppSackYdsLost) / g));
    grid.SetCell(row, 33, Format(Ratio(h.OppRushYds, h.OppRushAtt), "##.#####"));
    // The opponents' interceptions thrown are the team's interceptions.
    grid.SetCell(row, 34,
                 Format(TeamRatingOf(w, h.OppPassAtt, h.OppPassCmp, h.OppPassInt, h.OppPassTD, h.OppPassYds), kRatio5));
    grid.SetCell(row, 35, TrimStr(h.OppRushTD + h.OppPassTD));
    grid.SetCell(row, 36, Format(h.OppTurnovers / g, "###.###"));
    grid.SetCell(row, 37, Format(Ratio(h.OppThirdDownConv, h.OppThirdDownAtt), kRatio5));
    grid.SetCell(row, 41, Format(Ratio(h.KickRetYds, h.KickRet), kRatio5));
    grid.SetCell(row, 42, Format(Ratio(h.PuntRetYds, h.PuntRet), kRatio5));
    grid.SetCell(row, 43, Format(Ratio(h.FgMade, h.FgAtt), kRatio5));
    grid.SetCell(row, 44, Format(Ratio(h.PuntYds, h.Punts), kRatio5));
  }
  // Figures out of range are neutralised in memory before the yards per play.
  if (h.PassAtt > 3000 || h.Sacked > 3000) {
    // Changes the header held in league.TeamHeaders, not a copy, so later readers in memory see
    // the corrected figures. The per-game cells above were already written from the figures as
    // read.
    h.PassAtt = 0;
    h.Sacked = 0;
  }
  // A negative loss would be subtracted below and so add yards.
  if (h.SackYdsLost < 0) h.SackYdsLost = 0;
  if (h.PassYds < -1111) h.PassYds = 0;
  if (h.RushYds < -1111) h.RushYds = 0;
  if (h.OppSacked > 20000 || h.OppPassAtt > 20000 || h.OppRushAtt > 20000) {
    // With all three play counts at 0 the divisor for column 17 is 0, and Ratio makes the cell 0.
    h.OppSacked = 0;
    h.OppPassAtt = 0;
    h.OppRushAtt = 0;
    h.OppRushYds = 0;
  }
  if (g <= kMostGridGames && h.RushAtt <= 3000 && h.RushYds <= 10000 && h.PassYds <= 15000 && h.Sacked >= 0) {
    // Sacks count as plays and their yards come off the total: 1800 rushing and 3600 passing yards
    // less 200 on sacks, over 450 rushes, 500 passes and 50 sacks, is 5200 / 1000 = 5.2. A team
    // with no plays gets 0.
    grid.SetCell(row, 16, Format(Ratio(h.RushYds + h.PassYds - h.SackYdsLost, h.RushAtt + h.PassAtt + h.Sacked), kRatio5));
    grid.SetCell(row, 17, Format(Ratio(h.OppRushYds + h.OppPassYds - h.OppSackYdsLost,
                                       h.OppRushAtt + h.OppPassAtt + h.OppSacked),
                                 kRatio5));
  }
}

// The first five columns every player row shares.
long AddPlayerRow(Table& grid, long n, int team, const std::string& lastName, long teamGames,
                  const PlayerExtraRecord& profile) {
  const long row = grid.AddRow();
  // Column 0 is the way back from a row to the player's records, since n is also the index into
  // the LeaguePlayerTables vectors. It has to stay correct when rows are sorted or left out.
  grid.SetCell(row, 0, TrimStr(n));
  grid.SetCell(row, 1, TrimStr(team));
  grid.SetCell(row, 2, lastName);
  grid.SetCell(row, 3, TrimStr(teamGames));
  grid.SetCell(row, 4, Trim(profile.PhotoFile.Get()));
  return row;
}

void AddOffenseRow(Table& grid, long n, int team, const std::string& lastName, long tg, int q, const StatLine& l,
                   const PlayerExtraRecord& profile) {
  const bool qualifies = l.PassAttempts > 0 || l.RushAttempts > 0 || l.Receptions != 0 || l.Fumbles != 0 ||
                         l.FumbleTouchdowns != 0 || l.InterceptionTouchdowns != 0 || l.KickReturnTouchdowns != 0 ||
                         l.PuntReturnTouchdowns != 0 || l.ReceivingTouchdowns != 0 || l.RushTouchdowns != 0 ||
                         l.TwoPointConversionsMade != 0;
  // Drops alone do not earn a row; they are shown for players who qualify through another figure.
  if (!qualifies) return;
  const long row = AddPlayerRow(grid, n, team, lastName, tg, profile);
  if (l.PassAttempts > 0) {
    // Below the minimum the rating is written as 0 while the counts beside it are still shown, so
    // a passer with a handful of attempts cannot lead the rating column.
    const double rating = l.PassAttempts < tg * q ? 0.0
                                                  : PasserRatingOf(l.PassAttempts, l.Completions, l.PassingYards,
                                                                   l.PassingTouchdowns, l.InterceptionsThrown);
    grid.SetCell(row, 5, Format(rating, kRatio3));
    const double passing[] = {static_cast<double>(l.PassAttempts),      static_cast<double>(l.Completions),
                              static_cast<double>(l.InterceptionsThrown), static_cast<double>(l.PassingTouchdowns),
                              static_cast<double>(l.PassingYards),      static_cast<double>(l.TimesSacked)};
    // Columns 6 to 11 in the order of the array. With n = 250, 12 interceptions become the key
    // 12.0025; the whole part remains the count as long as n is under 100000.
    for (long c = 0; c < 6; ++c) grid.SetCell(row, 6 + c, CountKey(passing[c], n));
    grid.SetCell(row, 12, Format(Ratio(l.InterceptionsThrown, l.PassAttempts), kRatio3));
  }
  if (l.RushAttempts > 0) {
    grid.SetCell(row, 14, Format(Ratio(l.RushYards, l.RushAttempts), kAverage3));
    const double rushing[] = {static_cast<double>(l.RushAttempts), static_cast<double>(l.RushYards),
                              static_cast<double>(l.RushTouchdowns), static_cast<double>(l.RushLong)};
    for (long c = 0; c < 4; ++c) grid.SetCell(row, 15 + c, CountKey(rushing[c], n));
  }
  if ((l.Receptions != 0 || l.Drops != 0) && l.FumbleTouchdowns < 20) {
    const double receiving[] = {static_cast<double>(l.Receptions), static_cast<double>(l.Drops),
                                static_cast<double>(l.ReceivingYards), static_cast<double>(l.ReceivingLong),
                                static_cast<double>(l.ReceivingTouchdowns)};
    for (long c = 0; c < 5; ++c) grid.SetCell(row, 20 + c, CountKey(receiving[c], n));
    // The minimum is 1.875 catches a team game: 30 over 16 games, and 27 over 14, where the
    // product is 26.25. Short of it, or with no team games, the average is 0.
    const double average = l.Receptions >= 1.875 * static_cast<double>(tg) && tg > 0
                               ? Ratio(l.ReceivingYards, l.Receptions)
                               : 0.0;
    grid.SetCell(row, 25, Format(average, kRatio3));
  }
  grid.SetCell(row, 26, CountKey(l.Fumbles, n));
  double points = 2.0 * l.TwoPointConversionsMade;
  // Touchdowns are left out of the points when FumbleTouchdowns is 20 or more, the same limit that
  // suppresses the receiving cells. Otherwise two rushing touchdowns, one receiving touchdown and
  // one two-point conversion make 18 + 2 = 20 points. Touchdown passes do not count for the
  // passer.
  if (l.FumbleTouchdowns < 20)
    points += 6.0 * (l.RushTouchdowns + l.ReceivingTouchdowns + l.KickReturnTouchdowns + l.PuntReturnTouchdowns +
                     l.InterceptionTouchdowns + l.FumbleTouchdowns);
  grid.SetCell(row, 28, Format(points + static_cast<double>(n) / 1000000, kCountKey));
}

void AddDefenseRow(Table& grid, long n, int team, const std::string& lastName, long tg, int statLineMode,
                   const StatLine& l, const PlayerRecord& master, const PlayerExtraRecord& profile,
                   const PlayerRatingsRecord& ratings) {
  if (l.Hurries == 0 && l.Tackles == 0 && l.PassesDefensed == 0 && l.Stuffs == 0 && l.Sacks == 0 &&
      l.Interceptions == 0 && l.FumblesRecovered == 0)
    return;
  const long row = AddPlayerRow(grid, n, team, lastName, tg, profile);
  const double counts[] = {static_cast<double>(l.Sacks),          static_cast<double>(l.Interceptions),
                           static_cast<double>(l.Tackles),        static_cast<double>(l.Stuffs),
                           static_cast<double>(l.PassesDefensed), static_cast<double>(l.Hurries),
                           static_cast<double>(l.FumblesRecovered), static_cast<double>(l.ForcedFumbles)};
  for (long c = 0; c < 8; ++c) grid.SetCell(row, 7 + c, CountKey(counts[c], n));
  // Stands for no coverage figure. As a large number it falls behind the real ratios in an
  // ascending sort, where 0 would come first.
  std::string coverage = "9999";
  const std::string position = Trim(master.DefPosition.Get());
  const double targets = ratings.CoverageTargets[2];
  // Only cornerbacks and defensive backs in a replayed season get a ratio, and only with more than
  // two targets a team game: at least 33 over 16 games. 20 completions on 40 targets give one
  // half.
  if (statLineMode == 2 && (position == "CB" || position == "DB") && targets > 2.0 * static_cast<double>(tg))
    coverage = Format(ratings.CoverageCompletions[2] / targets, kRatio3);
  grid.SetCell(row, 15, coverage);
}

void AddSpecialRow(Table& grid, long n, int team, const std::string& lastName, long tg, int statLineMode,
                   StatLine& l, const PlayerExtraRecord& profile) {
  if (l.ExtraPointsAttempted == 0 && l.KickReturns == 0 && l.FieldGoalsAttempted == 0 && l.Punts == 0 &&
      !(l.PuntReturns > 0))
    return;
  const long row = AddPlayerRow(grid, n, team, lastName, tg, profile);
  const double fn = static_cast<double>(n);
  grid.SetCell(row, 5, Format(Ratio(l.KickReturnYardage, l.KickReturns), kAverage3));
  grid.SetCell(row, 6, Format(Ratio(l.PuntReturnYards, l.PuntReturns), kAverage3));
  grid.SetCell(row, 7, Format(l.KickReturnYardage + l.PuntReturnYards + fn / 100000, "#####.######"));
  // Negative yards allowed would raise the net average below. The correction is made in the
  // caller's stat line, so it also stays in the player tables.
  if (l.PuntReturnYardsAllowed < 0) l.PuntReturnYardsAllowed = 0;
  // Both punting averages need two punts a team game, 32 over 16 games; with no team games they
  // are 0.
  const bool punter = l.Punts >= 2 * tg && tg > 0;
  grid.SetCell(row, 9, Format(punter ? Ratio(l.PuntYardage, l.Punts) : 0.0, kAverage3));
  // Net average takes off return yards and 20 yards a touchback: 50 punts for 2000 yards with 200
  // returned and 5 touchbacks give 1700 / 50 = 34, against 40 gross.
  grid.SetCell(row, 10,
               Format(punter ? Ratio(l.PuntYardage - l.PuntReturnYardsAllowed - 20.0 * l.PuntTouchbacks, l.Punts) : 0.0,
                      kAverage3));
  grid.SetCell(row, 11, CountKey(l.FieldGoalsMade, n));
  if (statLineMode == 2) grid.SetCell(row, 12, CountKey(l.FieldGoalsMade50Plus, n));
  // One attempt a team game is enough for a field goal percentage.
  const bool kicker = l.FieldGoalsAttempted >= tg && tg > 0;
  grid.SetCell(row, 13, Format(kicker ? Ratio(l.FieldGoalsMade, l.FieldGoalsAttempted) : 0.0, kAverage3));
  // Kicking points, with n as the tie-break: 25 field goals and 30 extra points make 105.
  grid.SetCell(row, 19, Format(3.0 * l.FieldGoalsMade + l.ExtraPointsMade + fn / 100000, "######.######"));
}

}  // namespace

double TeamRatingOf(World& w, double attempts, double completions, double interceptions, double touchdowns,
                    double yards) {
  // The two functions take their arguments in different orders. All are doubles, so a swapped pair
  // would compile and give a wrong rating.
  return TeamPassRateOf(w, attempts, completions, yards, touchdowns, interceptions);
}

void LeaguePlayerTables::Clear(long count) {
  LeaguePlayerCount = count;
  // One entry more than there are players, because n counts from 1 and entry 0 is unused.
  // Assigning fresh records also drops what an earlier build left.
  const auto size = static_cast<std::size_t>(count + 1);
  LeaguePlayerSlot.assign(size, 0);
  LeaguePlayerMasters.assign(size, PlayerRecord{});
  LeaguePlayerStatLines.assign(size, StatLine{});
  LeaguePlayerExtraStats.assign(size, PassingSplitsRecord{});
  LeaguePlayerRushReceiveSplits.assign(size, RushReceiveSplitsRecord{});
  LeaguePlayerProfiles.assign(size, PlayerExtraRecord{});
  LeaguePlayerRatings.assign(size, PlayerRatingsRecord{});
  LeaguePlayerLastNames.assign(size, std::string());
  LeaguePlayerFirstNames.assign(size, std::string());
}

void SplitLeaguePlayerName(const std::string& fullName, std::string& last, std::string& first) {
  const std::string name = Trim(fullName);
  const std::size_t comma = name.find(',');
  if (comma == std::string::npos) {
    // A name without a comma is taken whole as the last name.
    last = name;
    first.clear();
    return;
  }
  last = name.substr(0, comma);
  first.clear();
  // Further commas are dropped but spaces are kept, so "Smith, John" gives the first name with its
  // leading space.
  for (std::size_t i = comma + 1; i < name.size(); ++i)
    if (name[i] != ',') first += name[i];
}

std::vector<int> SortTeamsByCity(const World& w) {
  // The 0 in front makes the list count from 1, matching the bounds given to the sort. It is part
  // of the returned vector, so callers must start at index 1.
  std::vector<int> teams{0};
  for (int t = 1; t <= kMaxTeams; ++t)
    if (!Trim(w.league.CityNames[t]).empty()) teams.push_back(t);
  const auto& cities = w.league.CityNames;
  ExchangeSort(
      1, static_cast<long>(teams.size()) - 1,
      [&](long a, long b) {
        return cities[teams[static_cast<std::size_t>(a)]] < cities[teams[static_cast<std::size_t>(b)]];
      },
      SwapIn(teams));
  return teams;
}

double TeamRankingKey(const World& w, int team, long won, long lost, long tied, int standingsSource) {
  const TeamMiscRecord& m = w.league.TeamMisc[team];
  if (standingsSource == 1) {
    won = m.RealWins;
    lost = m.RealLosses;
    tied = m.RealTies;
  }
  const double W = static_cast<double>(won);
  const double L = static_cast<double>(lost);
  const double T = static_cast<double>(tied);
  double p = 0;
  // A tie counts as half a win: 10-4-2 is 11 / 16 = 0.6875.
  if (W + L + T > 0) p = (W + T / 2) / (W + L + T);
  // Through 1971 ties are left out of the percentage altogether, so 10-4-2 becomes 10 / 14. A team
  // with ties only gets 0.
  if (w.league.LeagueRules.SeasonYear <= 1971) p = W + L == 0 ? 0 : W / (W + L);
  // The percentage dominates, and the record itself separates equal percentages: 10-4-2 at 0.6875
  // gives 687500 + 200 + 2000 - 800 = 688900.
  double key = p * 1000000 + 100 * T + 200 * W - 200 * L;
  if (standingsSource == 2) {
    const double dw = m.DivisionWins;
    const double dl = m.DivisionLosses;
    const double dt = m.DivisionTies;
    // Adds less than 1, so it only matters between otherwise equal records. The 0.01 keeps the
    // divisor above 0 before any division game: 4-2 gives 4 / 6.01, about 0.666.
    key += (dw + dt / 2) / (dw + dl + dt + 0.01);
  }
  // The last tie-break favours the lower team slot: team 1 adds 0.9999 and team 5 adds 0.9995.
  return key + (10000.0 - team) / 10000;
}

void CleanRealRecords(World& w, long fewestGames) {
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (Trim(w.league.CityNames[t]).empty()) continue;
    TeamMiscRecord& m = w.league.TeamMisc[t];
    // Read afresh, which replaces the copy in memory even when nothing has to be cleaned.
    m = ReadTeamMiscRecord(w, t);
    const long games = m.RealWins + m.RealLosses + m.RealTies;
    if (m.RealWins > 99 || m.RealLosses > 99 || m.RealTies > 99 || m.RealPointsFor > 1999 || m.RealPointsFor < 0 ||
        m.RealPointsAgainst > 1999 || m.RealPointsAgainst < 0 || games < fewestGames) {
      // One bad figure clears the whole real-life record, points included, and the cleared record
      // is written back to the team's file.
      m.RealWins = 0;
      m.RealLosses = 0;
      m.RealTies = 0;
      m.RealPointsFor = 0;
      m.RealPointsAgainst = 0;
      WriteTeamMiscRecord(w, t, m);
    }
  }
}

void LoadTeamDataSpecs(World& w) { CleanRealRecords(w, 0); }

void BuildDashboardTables(World& w, DashboardTables& t) {
  League& league = w.league;
  // The divisions in use and the teams counted.
  t.DivisionInUse = {};
  t.DivisionTeamCount = {};
  t.ListedTeamCount = 0;
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (Trim(league.CityNames[team]).empty()) continue;
    ++t.ListedTeamCount;
    const int d = league.TeamDivision[team];
    // A team whose division is out of range is still counted as listed, but in no division.
    if (d >= 1 && d <= kDivisionCount) {
      t.DivisionInUse[d] = 1;
      ++t.DivisionTeamCount[d];
    }
  }
  Table& grid = w.windows.TeamGrid;
  grid = Table(1, kTeamGridColumns);
  WriteTeamHeadings(grid);

  // Which records the standings show: the replayed season once any team has one.
  ReadAllTeamRecords(w, league.TeamHeaders);
  // Starts from the real-life records; one used team with a plausible replayed record switches the
  // whole grid. Headers with a count above 50 have no say in it.
  int source = 1;
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (Trim(league.CityNames[team]).empty()) {
      // Unused slots are blanked so that the header read for them does not linger in memory.
      league.TeamHeaders[team] = TeamRecord{};
      continue;
    }
    const TeamRecord& h = league.TeamHeaders[team];
    if (h.Wins > 50 || h.Losses > 50 || h.Ties > 50) continue;
    if (AnyCount(h)) source = 2;
  }
  w.windows.StandingsSource = source;
  // Has to come before the team pass, which reads the same records from file again and so picks up
  // the cleaned ones.
  if (source == 1) LoadTeamDataSpecs(w);

  // The team pass.
  bool anyPlayed = false;
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (Trim(league.CityNames[team]).empty()) continue;
    TeamRecord& h = league.TeamHeaders[team];
    // Done before anyPlayed is updated, so a cleared record does not count as a season played.
    if (h.Wins + h.Losses + h.Ties > kMostGridGames) {
      h.Wins = 0;
      h.Losses = 0;
      h.Ties = 0;
    }
    anyPlayed = anyPlayed || AnyCount(h);
    league.TeamMisc[team] = ReadTeamMiscRecord(w, team);
    const TeamMiscRecord& m = league.TeamMisc[team];
    const long row = grid.AddRow();
    grid.SetCell(row, 0, TrimStr(team));
    grid.SetCell(row, 1, h.City.Get());
    const bool real = source == 1;
    grid.SetCell(row, 2, TrimStr(real ? m.RealWins.Get() : h.Wins.Get()));
    grid.SetCell(row, 3, TrimStr(real ? m.RealLosses.Get() : h.Losses.Get()));
    grid.SetCell(row, 4, TrimStr(real ? m.RealTies.Get() : h.Ties.Get()));
    // The cell under "PCT" holds the ranking key, not the bare percentage, so sorting on it gives
    // the order of the standings.
    grid.SetCell(row, 5, Format(TeamRankingKey(w, team, h.Wins, h.Losses, h.Ties, source), "#######.#######"));
    grid.SetCell(row, 6, TrimStr(league.TeamDivision[team]));
    grid.SetCell(row, 7, TrimStr(m.DivisionWins.Get()));
    grid.SetCell(row, 8, TrimStr(m.DivisionLosses.Get()));
    grid.SetCell(row, 9, TrimStr(m.DivisionTies.Get()));
    WriteTeamStatistics(w, grid, row, h);
  }
  // Settled only after every header has been cleaned. Mode 2 makes the player pass read the
  // replayed stat lines, mode 1 the real-life ones.
  const int mode = anyPlayed ? 2 : 1;
  w.scratch.StatLineMode = mode;
  w.scratch.LoopSide = 1;
  t.NewsStatLineMode = mode;

  // The player pass: every slot of every used team numbered, its records read once.
  t.PlayerOffGrid = Table(1, kOffColumns, 1);
  t.PlayerDefGrid = Table(1, kDefColumns, 1);
  t.PlayerSpeGrid = Table(1, kSpeColumns, 1);
  LeaguePlayerTables& p = t.Players;
  // Must cover every n handed out below. It does because ListedTeamCount and the loop use the same
  // test for a used team.
  p.Clear(static_cast<long>(t.ListedTeamCount) * kPlayersPerTeam);
  long n = 0;
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (Trim(league.CityNames[team]).empty()) continue;
    const TeamRecord& h = league.TeamHeaders[team];
    const RosterImage image = RosterImage::Load(w, team);
    const RosterLayout layout = RosterLayoutOf(h.RosterFormatMarker);
    const int q = AttemptsPerGame(h.SeasonYear);
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      // Counted before any slot is skipped, so n is the number of used teams before this one times
      // kPlayersPerTeam, plus the slot.
      ++n;
      const auto i = static_cast<std::size_t>(n);
      p.LeaguePlayerSlot[i] = slot;
      PlayerRecord& master = p.LeaguePlayerMasters[i];
      image.Read(RosterRecordNumber(layout, slot, BlockPart::Player), master);
      SplitLeaguePlayerName(master.FullName.Get(), p.LeaguePlayerLastNames[i], p.LeaguePlayerFirstNames[i]);
      // A slot whose player is marked for another team keeps its number, master record and name,
      // but gets no statistics and no rows.
      if (master.PlayerTeam != team) continue;
      StatLine& line = p.LeaguePlayerStatLines[i];
      image.Read(RosterRecordNumber(layout, slot, mode == 2 ? BlockPart::Line2 : BlockPart::Line1), line);
      // Only this layout supplies the splits, profile and ratings here. For others the blank
      // records from Clear remain, which leaves the photo cell empty and the coverage at 9999.
      if (layout == RosterLayout::Blocks800) {
        if (mode == 2) {
          image.Read(RosterRecordNumber(layout, slot, BlockPart::PassingSplits), p.LeaguePlayerExtraStats[i]);
          image.Read(RosterRecordNumber(layout, slot, BlockPart::RushReceiveSplits), p.LeaguePlayerRushReceiveSplits[i]);
        }
        image.Read(RosterRecordNumber(layout, slot, BlockPart::Extra), p.LeaguePlayerProfiles[i]);
        image.Read(RosterRecordNumber(layout, slot, BlockPart::Ratings), p.LeaguePlayerRatings[i]);
      }
      // A player without games gets no row, though the records read so far stay in the player
      // tables.
      if (line.Games == 0) continue;
      const long tg = TeamGames(w, line, h, mode);
      const std::string& last = p.LeaguePlayerLastNames[i];
      const PlayerExtraRecord& profile = p.LeaguePlayerProfiles[i];
      // Each call decides for itself whether the player qualifies, so one player can appear in all
      // three grids or in none.
      AddOffenseRow(t.PlayerOffGrid, n, team, last, tg, q, line, profile);
      AddDefenseRow(t.PlayerDefGrid, n, team, last, tg, mode, line, master, profile, p.LeaguePlayerRatings[i]);
      AddSpecialRow(t.PlayerSpeGrid, n, team, last, tg, mode, line, profile);
    }
  }
}

}  // namespace tf
