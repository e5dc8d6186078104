// The leader boards' load: every team of the league through the team loader, every player with
// games on a line written as rows of text into the four hidden tables of that line.

#include <utility>

#include "data/PasserRating.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/PlayerLoadHelpers.h"
#include "leaders/LeaderBoardData.h"
#include "support/Fault.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using Heading = std::pair<long, const char*>;

// Pairs of hidden column number and heading text. AddOffenseRow writes its cells by these same
// numbers, so a heading that moves needs its matching Set or Flag call moved with it.
constexpr Heading kOffHeadings[] = {
    {0, "Player ID"}, {1, "  G"}, {2, "Game Qualifier"}, {3, "Rushing Attempt Qualifier"},
    {4, "Receiving Catch Qualifier"}, {5, "Passing Attempt Qualifier"}, {7, "  F"}, {8, "Yds"}, {9, " Td"},
    {10, " Rush"}, {11, " Att"}, {12, "   Yds"}, {13, " Avg"}, {14, "  Gain"}, {15, "10"}, {16, "25"}, {17, "50"},
    {18, " FD"}, {19, " Lg"}, {20, " Td"}, {21, "   Att/G"}, {22, " Yds/G"}, {23, "FD%"}, {24, "TD%"},
    {31, "  Rec"}, {32, " No"}, {33, " Dp"}, {34, " Att"}, {35, "Rac"}, {36, "   Yds"}, {37, " Avg"}, {38, "25"},
    {39, "50"}, {40, " FD"}, {41, " Lg"}, {42, "Td"}, {43, "Rec/G"}, {44, "Yds/G"}, {45, "Rac Avg"}, {46, "FD%"},
    {47, "Td%"}, {50, " Pass"}, {51, " Att"}, {52, "Cmp"}, {53, " C%"}, {54, "   Yds"}, {55, " Y/C"}, {56, " Lg"},
    {57, " Bad"}, {58, "25"}, {59, "50"}, {60, "  In"}, {61, "  I%"}, {62, "Td"}, {63, "Td%"}, {64, " Sk"},
    {65, " Rate"}, {66, " Y/Att"}, {70, " MVP"}};

constexpr Heading kDefHeadings[] = {
    {0, "Player ID"}, {1, "  G"}, {2, "Game Qualifier"}, {11, " Tk"}, {12, " Sk"}, {13, "   Yds"}, {14, "Stuf"},
    {15, "   Yds"}, {16, "Defl"}, {17, "Hur"}, {21, " Int"}, {22, "   Yds"}, {23, " Avg"}, {24, " Lg"}, {25, " Td"},
    {31, "Tk/G"}, {32, "FRec"}, {33, "FF"}, {34, " Sfty"}, {35, "Blk Kicks"}, {40, " MVP"}};

// Columns have to be told apart by number, since heading texts repeat: " Pts" stands over 41
// (kicking), 60 (kicking again), 75 (touchdowns, conversions and safeties) and 77 (the two
// together).
constexpr Heading kSpeHeadings[] = {
    {0, "Player ID"}, {1, "  G"}, {2, "Game Qualifier"}, {3, "Kick Return Qualifier"}, {4, "Punt Return Qualifier"},
    {5, "Field Goal Qualifier"}, {6, "Extra Point Qualifier"}, {7, "Punt Qualifier"}, {11, " No"}, {12, "   Yds"},
    {13, " Avg"}, {14, " Lg"}, {15, " Td"}, {18, " No"}, {19, "FC"}, {20, "   Yds"}, {21, " Avg"}, {22, " Lg"},
    {23, " Td"}, {25, "Yds"}, {26, " Td"}, {30, "XPA"}, {31, "XPM"}, {32, "XP%"}, {33, "FGA"}, {34, "FGM"},
    {35, "FG%"}, {36, " Lg"}, {37, "40"}, {38, "40%"}, {39, "50"}, {40, "50%"}, {41, " Pts"}, {45, " No"},
    {46, "   Yds"}, {47, " Lg"}, {48, " Tb"}, {49, " Bk"}, {50, "20"}, {51, " Ret"}, {52, "   Yds"}, {53, "   Net"},
    {54, "Gross"}, {60, " Pts"}, {65, "Td-Run"}, {66, "Td-Rec"}, {67, "KR"}, {68, "PR"}, {69, "Int"}, {70, "Fm"},
    {73, "Sf"}, {74, "2Pt"}, {75, " Pts"}, {76, " MVP"}, {77, " Pts"}};

constexpr Heading kMiscHeadings[] = {{0, "Player ID"}, {1, "  G"},         {2, "Game Qualifier"},
                                     {4, "Big Holes"}, {5, "Bad Runs"},    {6, "Sacks Allowed"},
                                     {7, "Pen"},       {8, "Pen Yds"},     {9, "Game MVP"}};

// N is deduced from the array, so a heading list can grow without a separate count to keep in
// step.
template <std::size_t N>
void StartTable(Table& table, long columns, const Heading (&headings)[N]) {
  // Assigning a new table drops the rows of an earlier load, so loading again does not append to
  // old data. The headings go into row 0.
  table = Table(1, columns, 1);
  for (const auto& [col, text] : headings) table.SetCell(0, col, text);
}

std::string Whole(long v) { return TrimStr(v); }
std::string Ratio(double v, const char* pattern) { return Format(v, pattern); }

// A row being written: the cells of one new last row of a table.
class Row {
 public:
  // Constructing a Row already appends it to the table, so callers create one after deciding that
  // the player belongs there. Column 0 keeps the board player id, the link from a table row back
  // to LeaderBoardData::Player.
  Row(Table& table, long id, long games) : table_(table), row_(table.AddRow()) {
    Set(0, id);
    Set(1, games);
  }
  void Set(long col, long v) { table_.SetCell(row_, col, Whole(v)); }
  void Set(long col, const std::string& text) { table_.SetCell(row_, col, text); }
  // An unmet condition writes nothing and leaves the cell as AddRow made it. A reader of these
  // flags should test for "1" rather than expect a "0".
  void Flag(long col, bool set) {
    if (set) table_.SetCell(row_, col, "1");
  }

 private:
  Table& table_;
  long row_;
};

// The playing-time credit of a lineman or defender: his games, scaled down on the replay line
// when his plays a game fall below the limits.
long PlayingTimeCredit(long games, long plays, int line, const long (&limits)[4]) {
  // The zero test also protects the division below. Example with the limits 20, 30, 40, 50: 10
  // games and 250 plays give 25 plays a game, which is under 30, so the credit is 10 x 0.4 = 4
  // games.
  if (line != 2 || games == 0) return games;
  const double p = static_cast<double>(plays) / static_cast<double>(games);
  if (p < limits[0]) return static_cast<long>(Round(games * 0.2));
  if (p < limits[1]) return static_cast<long>(Round(games * 0.4));
  if (p < limits[2]) return static_cast<long>(Round(games * 0.6));
  if (p < limits[3]) return static_cast<long>(Round(games * 0.8));
  return games;
}

bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

// Factor for the passer rating in OffensiveMvpScore, rising with attempts so that a good rating on
// a few throws counts for little. A rating of 80 adds 80 x 0.1 = 8 points at 50 attempts, but 80 x
// 2.75 = 220 at 320.
double MvpPassingWeight(long attempts) {
  if (attempts < 51) return 0.1;
  if (attempts <= 100) return 0.25;
  if (attempts <= 200) return 0.75;
  if (attempts <= 300) return 1.5;
  if (attempts <= 350) return 2.75;
  return 3.25;
}

namespace {

// The scores are rounded to whole numbers after nearly every addition, not once at the end.
// Merging or reordering these steps can shift a total by a point and change the ranking.
long R(double v) { return static_cast<long>(Round(v)); }

// Writes one player's offense row. Needs tg of at least 1 (BoardTeamGames sees to that) and a stat
// line with games, because the per-game columns divide by both. The world is not const because the
// passer rating works through w.scratch. A block whose statistic is absent leaves its cells unset.
void AddOffenseRow(World& w, Table& table, long id, int slot, int line, long tg) {
  const Side& side = w.sides[1];
  const StatLine& l = side.StatLines[line][slot];
  const long games = l.Games;
  Row row(table, id, games);
  // Qualifiers scale with the team's games. For 16 team games they ask for 12 games played, 100
  // rushing attempts (6.25 a game) and 30 catches (1.875 a game).
  row.Flag(2, games >= 0.75 * tg);
  row.Flag(3, static_cast<double>(l.RushAttempts) / tg >= 6.25);
  row.Flag(4, static_cast<double>(l.Receptions) / tg >= 1.875);
  const long realYear = side.StatLines[1][slot].SeasonYearCode + 1850L;
  // Passing attempts needed per team game by season: 14 from 1978, 12 for 1976 and 1977, 10
  // before. A 16-game season from 1978 on therefore needs 224 attempts.
  const double passMinimum = realYear >= 1978 ? 14 : (realYear >= 1976 ? 12 : 10);
  row.Flag(5, static_cast<double>(l.PassAttempts) / tg >= passMinimum);
  row.Set(7, static_cast<long>(l.Fumbles));
  // HasOffense also lets in players who have nothing but fumbles or sacks taken. For them this is
  // false, and the row holds just the id, games, qualifiers, fumbles and MVP score.
  const bool a = l.PassAttempts != 0 || l.RushAttempts != 0 || l.Receptions != 0 || l.Drops != 0 || l.Targets != 0;
  if (a) {
    row.Set(8, static_cast<long>(l.RushYards) + l.ReceivingYards);
    row.Set(9, static_cast<long>(l.RushTouchdowns) + l.ReceivingTouchdowns);
  }
  if (a && l.RushAttempts != 0) {
    const double att = l.RushAttempts;
    row.Set(10, static_cast<long>(l.RushYards));
    row.Set(11, static_cast<long>(l.RushAttempts));
    row.Set(12, static_cast<long>(l.RushYards));
    row.Set(13, Ratio(l.RushYards / att, "#0.0"));
    // Share of rushes that gained yards: 100 attempts with 20 for no gain or a loss give "80.0".
    row.Set(14, Ratio(100 * (att - l.NonPositiveRuns) / att, "##0.0"));
    row.Set(15, static_cast<long>(l.Rushes10Plus));
    row.Set(16, static_cast<long>(l.Rushes25Plus));
    row.Set(17, static_cast<long>(l.Rushes50Plus));
    row.Set(18, static_cast<long>(l.RushFirstDowns));
    row.Set(19, static_cast<long>(l.RushLong));
    row.Set(20, static_cast<long>(l.RushTouchdowns));
    row.Set(21, Ratio(att / games, "#0.0"));
    row.Set(22, Ratio(l.RushYards / static_cast<double>(games), "##0.0"));
    row.Set(23, Ratio(100.0 * l.RushFirstDowns / att, "##0.0"));
    row.Set(24, Ratio(100.0 * l.RushTouchdowns / att, "##0.0"));
  }
  // Targets or drops without a catch are enough for the receiving block, so rec can be 0 inside
  // it. The average therefore tests for zero, and the rates per catch sit behind a minimum.
  const bool c = a && (l.Targets != 0 || l.Receptions != 0 || l.Drops != 0);
  if (c) {
    const double rec = l.Receptions;
    row.Set(31, static_cast<long>(l.ReceivingYards));
    row.Set(32, static_cast<long>(l.Receptions));
    row.Set(33, static_cast<long>(l.Drops));
    row.Set(34, static_cast<long>(l.Targets));
    row.Set(35, static_cast<long>(l.YardsAfterCatch));
    row.Set(36, static_cast<long>(l.ReceivingYards));
    row.Set(37, rec == 0 ? std::string("0.0") : Ratio(Round(l.ReceivingYards / rec, 1), "#0.0"));
    row.Set(38, static_cast<long>(l.Receptions25Plus));
    row.Set(39, static_cast<long>(l.Receptions50Plus));
    row.Set(40, static_cast<long>(l.ReceivingFirstDowns));
    row.Set(41, static_cast<long>(l.ReceivingLong));
    row.Set(42, static_cast<long>(l.ReceivingTouchdowns));
    row.Set(43, Ratio(rec / games, "#0.0"));
    row.Set(44, Ratio(l.ReceivingYards / static_cast<double>(games), "##0.0"));
    // The rates per catch need two catches per team game, 32 in a 16-game season. Below that the
    // cells stay unset, so a few long catches cannot lead the list.
    if (l.Receptions > 1 && rec >= 2.0 * tg) {
      row.Set(45, Ratio(l.YardsAfterCatch / rec, "##0.0"));
      row.Set(46, Ratio(100.0 * l.ReceivingFirstDowns / rec, "##0.0"));
      row.Set(47, Ratio(100.0 * l.ReceivingTouchdowns / rec, "##0.0"));
    }
  }
  if (a && l.PassAttempts != 0) {
    const double att = l.PassAttempts;
    row.Set(50, static_cast<long>(l.PassingYards));
    row.Set(51, static_cast<long>(l.PassAttempts));
    row.Set(52, static_cast<long>(l.Completions));
    row.Set(53, Ratio(100.0 * l.Completions / att, "##0.0"));
    row.Set(54, static_cast<long>(l.PassingYards));
    row.Set(55, l.Completions == 0 ? std::string("0.0") : Ratio(l.PassingYards / static_cast<double>(l.Completions), "##0.0"));
    row.Set(56, static_cast<long>(l.PassLong));
    row.Set(57, static_cast<long>(l.BadPasses));
    row.Set(58, static_cast<long>(l.Passes25Plus));
    row.Set(59, static_cast<long>(l.Passes50Plus));
    row.Set(60, static_cast<long>(l.InterceptionsThrown));
    row.Set(61, Ratio(100.0 * l.InterceptionsThrown / att, "##0.0"));
    row.Set(62, static_cast<long>(l.PassingTouchdowns));
    row.Set(63, Ratio(100.0 * l.PassingTouchdowns / att, "##0.0"));
    row.Set(64, static_cast<long>(l.TimesSacked));
    // The rating is filled from 15 attempts per team game, a stricter limit than the qualifier in
    // column 5: at 16 games, 230 attempts set the flag but leave the rating unset, as 240 are
    // needed.
    if (att >= 15.0 * tg) {
      // PasserRating gets its player through these scratch fields and leaves its result in
      // CalcValue. Set them before the call and read the result straight after it, because
      // OffensiveMvpScore below runs the same calculation through the same fields.
      w.scratch.LoopSide = 1;
      w.scratch.PlayerIndex = slot;
      w.scratch.StatLineMode = line;
      PasserRating(w);
      row.Set(65, Ratio(w.scratch.CalcValue, "##0.0"));
    }
    row.Set(66, Ratio(l.PassingYards / att, "##0.0"));
    row.Set(67, Ratio(l.PassingYards / static_cast<double>(games), "##0.0"));
  }
  row.Set(70, OffensiveMvpScore(w, slot, line));
}

void AddDefenseRow(const World& w, Table& table, long id, int slot, int line, long tg) {
  const Side& side = w.sides[1];
  const StatLine& l = side.StatLines[line][slot];
  const long games = l.Games;
  Row row(table, id, games);
  row.Flag(2, games >= 0.75 * tg);
  row.Set(11, static_cast<long>(l.Tackles));
  row.Set(12, static_cast<long>(l.Sacks));
  row.Set(13, static_cast<long>(l.SackYards));
  row.Set(14, static_cast<long>(l.Stuffs));
  row.Set(15, static_cast<long>(l.StuffYards));
  row.Set(16, static_cast<long>(l.PassesDefensed));
  row.Set(17, static_cast<long>(l.Hurries));
  row.Set(21, static_cast<long>(l.Interceptions));
  row.Set(22, static_cast<long>(l.InterceptionYards));
  row.Set(23, l.Interceptions == 0 ? std::string("0.0")
                                   : Ratio(l.InterceptionYards / static_cast<double>(l.Interceptions), "##0.0"));
  row.Set(24, static_cast<long>(l.InterceptionLong));
  row.Set(25, static_cast<long>(l.InterceptionTouchdowns));
  // Tackles per game count from three quarters of the team's games. With 16 team games, 90 tackles
  // in 12 games give "7.5", while 11 games give "0.0" whatever the tackles.
  row.Set(31, games < 0.75 * tg ? std::string("0.0") : Ratio(l.Tackles / static_cast<double>(games), "##0.0"));
  row.Set(32, static_cast<long>(l.FumblesRecovered));
  row.Set(33, static_cast<long>(l.ForcedFumbles));
  row.Set(34, static_cast<long>(l.Safeties));
  if (line == 2) row.Set(35, static_cast<long>(side.PassingSplits[2][slot].KicksBlocked));
  row.Set(40, DefensiveMvpScore(w, slot, line));
}

// made x 100 / attempted as "##0.0"; "0.0" without attempts or below the minimum.
std::string Percentage(long made, long attempted, double minimum) {
  // The test for zero attempts comes first and holds even if a caller passes a minimum of 0, so
  // the division cannot fail.
  if (attempted == 0 || attempted < minimum) return "0.0";
  return Ratio(100.0 * made / attempted, "##0.0");
}

// Yards per return, or "0.0" when the count is zero or below the minimum. With a minimum of 16,
// 500 yards on 20 returns give "25.0", and the same yards on 15 returns give "0.0".
std::string Average(long yards, long count, double minimum) {
  if (count == 0 || count < minimum) return "0.0";
  return Ratio(static_cast<double>(yards) / count, "##0.0");
}

void AddSpecialRow(const World& w, Table& table, long id, int slot, int line, long tg) {
  const StatLine& l = w.sides[1].StatLines[line][slot];
  const long games = l.Games;
  Row row(table, id, games);
  row.Flag(2, games >= 0.75 * tg);
  // These two qualifiers write an explicit "0" when not met, unlike Flag. The limit is 1.25
  // returns per team game, 20 in a 16-game season.
  row.Set(3, l.KickReturns >= 1.25 * tg ? "1" : "0");
  row.Set(4, l.PuntReturns >= 1.25 * tg ? "1" : "0");
  row.Set(11, static_cast<long>(l.KickReturns));
  row.Set(12, static_cast<long>(l.KickReturnYardage));
  // The minimum is one return per team game, lower than the 1.25 of the qualifier in column 3, so
  // a player can show an average without qualifying.
  row.Set(13, Average(l.KickReturnYardage, l.KickReturns, static_cast<double>(tg)));
  row.Set(14, static_cast<long>(l.KickReturnLong));
  row.Set(15, static_cast<long>(l.KickReturnTouchdowns));
  row.Set(18, static_cast<long>(l.PuntReturns));
  row.Set(19, static_cast<long>(l.FairCatches));
  row.Set(20, static_cast<long>(l.PuntReturnYards));
  row.Set(21, Average(l.PuntReturnYards, l.PuntReturns, static_cast<double>(tg)));
  row.Set(22, static_cast<long>(l.PuntReturnLong));
  row.Set(23, static_cast<long>(l.PuntReturnTouchdowns));
  row.Set(25, static_cast<long>(l.KickReturnYardage) + l.PuntReturnYards);
  row.Set(26, static_cast<long>(l.KickReturnTouchdowns) + l.PuntReturnTouchdowns);
  row.Set(30, static_cast<long>(l.ExtraPointsAttempted));
  row.Set(31, static_cast<long>(l.ExtraPointsMade));
  row.Set(32, Percentage(l.ExtraPointsMade, l.ExtraPointsAttempted, static_cast<double>(tg)));
  row.Set(33, static_cast<long>(l.FieldGoalsAttempted));
  row.Set(34, static_cast<long>(l.FieldGoalsMade));
  row.Set(35, Percentage(l.FieldGoalsMade, l.FieldGoalsAttempted, static_cast<double>(tg)));
  row.Set(36, static_cast<long>(l.FieldGoalLong));
  row.Set(37, static_cast<long>(l.FieldGoalsMade40Plus));
  // Long field goals use fixed minimums, 10 attempts here and 5 from 50 yards, which do not scale
  // with the team's games as the other percentages do.
  row.Set(38, Percentage(l.FieldGoalsMade40Plus, l.FieldGoalsAttempted40Plus, 10));
  row.Set(39, static_cast<long>(l.FieldGoalsMade50Plus));
  row.Set(40, Percentage(l.FieldGoalsMade50Plus, l.FieldGoalsAttempted50Plus, 5));
  const long kickingPoints = l.ExtraPointsMade + 3L * l.FieldGoalsMade;
  row.Set(41, kickingPoints);
  row.Set(45, static_cast<long>(l.Punts));
  row.Set(46, static_cast<long>(l.PuntYardage));
  row.Set(47, static_cast<long>(l.PuntLong));
  row.Set(48, static_cast<long>(l.PuntTouchbacks));
  row.Set(49, static_cast<long>(l.PuntsBlocked));
  row.Set(50, static_cast<long>(l.PuntsInside20));
  row.Set(51, static_cast<long>(l.PuntsReturned));
  row.Set(52, static_cast<long>(l.PuntReturnYardsAllowed));
  // Net and gross averages need 2.5 punts per team game, 40 in a 16-game season. The test for zero
  // punts guards the divisions below.
  const bool punter = l.Punts != 0 && l.Punts >= 2.5 * tg;
  const double punts = l.Punts;
  // Net average: return yards and 20 yards per touchback come off before dividing. 40 punts for
  // 2000 yards with 300 returned and 5 touchbacks give (2000 - 300 - 100) / 40 = "40.0"; the gross
  // average would be "50.0".
  row.Set(53, punter ? Ratio((l.PuntYardage - l.PuntReturnYardsAllowed - 20.0 * l.PuntTouchbacks) / punts, "##0.0")
                     : std::string("0.0"));
  row.Set(54, punter ? Ratio(l.PuntYardage / punts, "##0.0") : std::string("0.0"));
  row.Set(60, kickingPoints);
  row.Set(65, static_cast<long>(l.RushTouchdowns));
  row.Set(66, static_cast<long>(l.ReceivingTouchdowns));
  row.Set(67, static_cast<long>(l.KickReturnTouchdowns));
  row.Set(68, static_cast<long>(l.PuntReturnTouchdowns));
  row.Set(69, static_cast<long>(l.InterceptionTouchdowns));
  row.Set(70, static_cast<long>(l.FumbleTouchdowns));
  row.Set(73, static_cast<long>(l.Safeties));
  row.Set(74, static_cast<long>(l.TwoPointConversionsMade));
  // Points without kicking: 6 a touchdown, 2 a conversion, 2 a safety. Two rushing touchdowns, one
  // conversion and one safety make 12 + 2 + 2 = 16. Passing touchdowns are not counted, as the
  // points belong to the receiver.
  const long touchdownPoints = 6L * (l.RushTouchdowns + l.ReceivingTouchdowns + l.KickReturnTouchdowns +
                                     l.PuntReturnTouchdowns + l.InterceptionTouchdowns + l.FumbleTouchdowns) +
                               2L * l.TwoPointConversionsMade + 2L * l.Safeties;
  row.Set(75, touchdownPoints);
  row.Set(76, SpecialTeamsMvpScore(w, slot, line, tg));
  row.Set(77, touchdownPoints + 3L * l.FieldGoalsMade + l.ExtraPointsMade);
}

void AddMiscRow(const World& w, Table& table, long id, int slot, int line, long tg) {
  const Side& side = w.sides[1];
  const StatLine& l = side.StatLines[line][slot];
  Row row(table, id, l.Games);
  row.Flag(2, l.Games >= 0.75 * tg);
  if (line != 2) return;
  const PassingSplitsRecord& s = side.PassingSplits[2][slot];
  row.Set(4, static_cast<long>(s.BigHoles));
  row.Set(5, static_cast<long>(s.BadRuns));
  row.Set(6, static_cast<long>(s.SacksAllowed));
  row.Set(7, static_cast<long>(s.Penalties));
  row.Set(8, static_cast<long>(s.PenaltyYardage));
  row.Set(9, static_cast<long>(s.GameBalls));
}

// Gate for the offense table, tested before a Row is made. Sacks and fumbles count too, so a
// player without an attempt or catch can still have a row.
bool HasOffense(const StatLine& l) {
  return l.PassAttempts > 0 || l.RushAttempts > 0 || l.Receptions != 0 || l.Drops != 0 || l.Targets > 0 ||
         l.TimesSacked != 0 || l.Fumbles != 0;
}
bool HasDefense(const StatLine& l) {
  return l.Tackles != 0 || l.Sacks != 0 || l.Stuffs != 0 || l.FumblesRecovered != 0 || l.Interceptions != 0 ||
         l.Hurries != 0 || l.PassesDefensed != 0;
}
// Rushing, receiving and interception touchdowns count here because this table also carries the
// scoring columns. A running back who scored gets a row even if he played no part in the kicking
// game.
bool HasSpecial(const StatLine& l) {
  return l.Punts != 0 || l.KickReturns != 0 || l.PuntReturns > 0 || l.ExtraPointsAttempted != 0 ||
         l.FieldGoalsAttempted != 0 || l.InterceptionTouchdowns != 0 || l.FumbleTouchdowns != 0 ||
         l.RushTouchdowns != 0 || l.ReceivingTouchdowns != 0 || l.Safeties != 0 || l.TwoPointConversionsMade != 0;
}

}  // namespace

const BoardPlayer& LeaderBoardData::Player(long id) const {
  // Ids start at 1 and the vector at 0, so id 1 is Players[0]. An id of 0, such as a failed lookup
  // might give, throws instead of reading before the vector.
  if (id < 1 || id > BoardPlayerCount()) throw FaultError("board player id out of range");
  return Players[static_cast<std::size_t>(id - 1)];
}

long BoardTeamGames(const World& w, const TeamRecord& team, int line) {
  const long games = line == 1 ? loading::RealSeasonGames(w, team.SeasonYear) : long{team.Wins} + team.Losses + team.Ties;
  // At least 1, because the row writers divide by this value and a team may not have played yet.
  return games < 1 ? 1 : games;
}

// Score of one offensive player from side 1, which must already hold his team. Blockers are scored
// by playing time and ratings, others by their statistics. Without an offensive position just the
// fumble deduction at the end applies.
long OffensiveMvpScore(World& w, int slot, int line) {
  const Side& side = w.sides[1];
  const StatLine& l = side.StatLines[line][slot];
  const std::string pos = Trim(side.Players[slot].OffPosition.Get());
  long score = 0;
  if (!pos.empty()) {
    if (line == 2) {
      const long awards = side.PassingSplits[2][slot].GameBalls;
      // Awards count only when they are plausible (under 17 and no more than the games played) and
      // the player had a real workload. 8 awards then add 80 points.
      if (awards < 17 && awards <= l.Games && (l.RushAttempts > 50 || l.Receptions > 25 || l.PassAttempts > 100))
        score += 10 * awards;
    }
    const bool quarterback = StartsWith(pos, "QB");
    if (quarterback) {
      w.scratch.LoopSide = 1;
      w.scratch.PlayerIndex = slot;
      w.scratch.StatLineMode = line;
      PasserRating(w);
      score = R(static_cast<double>(score) + w.scratch.CalcValue * MvpPassingWeight(l.PassAttempts));
    }
    // The match is exact: a position text other than C, G or T, even a longer one that contains
    // one of these letters, is scored as a ball handler.
    if (pos != "C" && pos != "G" && pos != "T") {
      score = R(static_cast<double>(score) + l.ReceivingYards / 5.0 + 2.0 * l.ReceivingTouchdowns);
      // Rushing counts far less for a quarterback. 700 yards and 5 touchdowns add 100 + 20 = 120
      // points for another player, but 15 + 5 = 20 for a quarterback.
      if (!quarterback)
        score = R(static_cast<double>(score) + l.RushYards / 7.0 + 4.0 * l.RushTouchdowns);
      else
        score = R(static_cast<double>(score) + 0.15 * l.RushYards / 7.0 + l.RushTouchdowns);
      score -= l.Fumbles;
      if (line == 2 && pos == "QB") score += 2L * side.SideTeamHeader.Wins;
    } else {
      static constexpr long kLimits[4] = {20, 30, 40, 50};
      const PlayerExtraRecord& extra = side.PlayerExtras[slot];
      const long credit = PlayingTimeCredit(l.Games, side.PlayerRatings[slot].OffensiveSnaps[2], line, kLimits);
      // Games credited times the two blocking ratings, divided by 3: 16 full games with ratings of
      // 5 and 4 give 16 x 9 / 3 = 48.
      score += R(credit * (static_cast<double>(extra.RunBlock) + extra.PassBlock) / 3.0);
    }
  }
  // This deduction applies to everyone. Ball handlers have already lost one point a fumble above,
  // so a fumble costs them 6 and a lineman 5.
  return score - 5L * l.Fumbles;
}

long DefensiveMvpScore(const World& w, int slot, int line) {
  const Side& side = w.sides[1];
  const StatLine& l = side.StatLines[line][slot];
  const std::string pos = Trim(side.Players[slot].DefPosition.Get());
  if (pos.empty()) return 0;
  const long rating = side.PlayerExtras[slot].TotalDefense;
  long score = 0;
  if (line == 2) {
    const long awards = side.PassingSplits[2][slot].GameBalls;
    if (awards < 17 && awards <= l.Games && rating > 4 && (l.Tackles > 20 || l.Sacks > 5 || l.Interceptions > 3))
      score += 5 * awards;
  }
  static constexpr long kLimits[4] = {10, 20, 30, 40};
  score += PlayingTimeCredit(l.Games, side.PlayerRatings[slot].DefensiveSnaps[2], line, kLimits) * rating;
  score = R(static_cast<double>(score) + 1.5 * l.Sacks);
  score = R(static_cast<double>(score) + l.Tackles / 7.0);
  score = R(static_cast<double>(score) + 3.5 * l.Interceptions);
  score += 2L * l.ForcedFumbles;
  score += 5L * (l.InterceptionTouchdowns + l.FumbleTouchdowns);
  score += 2L * side.SideTeamHeader.Wins;
  return score;
}

long SpecialTeamsMvpScore(const World& w, int slot, int line, long tg) {
  const Side& side = w.sides[1];
  const StatLine& l = side.StatLines[line][slot];
  const std::string pos = Trim(side.Players[slot].StPosition.Get());
  long score = 0;
  if (!pos.empty()) {
    score = 15L * l.FieldGoalsMade + 2L * l.ExtraPointsMade;
    // Accuracy bonus from 10 field goals up. The 2 added to the attempts damps small samples: 20
    // of 23 gives 150 x 20 / 25 = 120.
    if (l.FieldGoalsMade > 9)
      score = R(static_cast<double>(score) + 150.0 * l.FieldGoalsMade / (l.FieldGoalsAttempted + 2.0));
    score += 7L * l.FieldGoalsMade40Plus + 15L * l.FieldGoalsMade50Plus;
    const double kr = l.KickReturns;
    // Average yards times a factor that grows with the number of returns; the added 1 avoids
    // dividing by zero. 500 yards on 24 returns give 500 / 25 x 1.96 x 10 = 392.
    score = R(static_cast<double>(score) + l.KickReturnYardage / (kr + 1) * (kr / 25 + 1) * 10);
    score += 50L * l.KickReturnTouchdowns;
    // A fair catch counts as a return without yards: it lowers the average but raises the volume
    // factor. 300 yards on 20 returns and 9 fair catches give 300 / 30 x 2.93 x 10, about 293.
    const double n = static_cast<double>(l.PuntReturns) + l.FairCatches;
    score = R(static_cast<double>(score) + l.PuntReturnYards / (n + 1) * (n / 15 + 1) * 10);
    score += 50L * l.PuntReturnTouchdowns;
    if (l.PuntYardage >= 3 * tg) {
      // This assigns rather than adds: the kicking and return points gathered so far are dropped,
      // and the net punting average becomes the score. The order of the blocks therefore matters.
      score = l.Punts == 0
                  ? 0
                  : R((l.PuntYardage - l.PuntReturnYardsAllowed - 20.0 * l.PuntTouchbacks) / static_cast<double>(l.Punts));
      if (l.PuntsBlocked > 0) score = R(score / 2.0);
      // A second test, not an alternative, so two or more blocked punts halve the score twice: 40
      // becomes 20, then 10.
      if (l.PuntsBlocked > 1) score = R(score / 2.0);
    }
    score -= 5L * l.Fumbles;
  }
  // Scales the sum down at the very end, after the fumble deduction: 300 points become 57.
  return R(score * 0.19);
}

// Rebuilds the data for both lines in one pass over the teams. Each team is loaded into side 1 in
// turn, so whatever the caller had there is overwritten and the last team loaded remains.
void LoadLeaderBoards(World& w, LeaderBoardData& data) {
  data.NoGamesPlayed[1] = data.NoGamesPlayed[2] = 1;
  for (int line = 1; line <= 2; ++line) {
    StartTable(data.OffGrid[line], kBoardOffColumns, kOffHeadings);
    StartTable(data.DefGrid[line], kBoardDefColumns, kDefHeadings);
    StartTable(data.SpeGrid[line], kBoardSpeColumns, kSpeHeadings);
    StartTable(data.MiscGrid[line], kBoardMiscColumns, kMiscHeadings);
  }
  // Cleared together with the tables, because the ids in their rows are positions in this list.
  // Emptying one without the other would make rows point at the wrong players.
  data.Players.clear();
  for (int team = 1; team <= kMaxTeams; ++team) {
    // A blank city name marks an unused team number, which is skipped before the loader runs.
    if (Trim(w.league.CityNames[team]).empty()) continue;
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = team;
    w.sides[1].SideTeamNumber = team;
    LoadTeam(w);
    const Side& side = w.sides[1];
    const TeamMiscRecord& misc = w.league.TeamMisc[team];
    for (int line = 1; line <= 2; ++line) {
      // Taken after LoadTeam, since the season year and the record come from the header just
      // loaded.
      const long tg = BoardTeamGames(w, side.SideTeamHeader, line);
      data.NoGamesPlayed[line] = 0;
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        const StatLine& l = side.StatLines[line][slot];
        // Players without games on this line are left out, which also keeps the per-game divisions
        // in the row writers from dividing by zero.
        if (side.Players[slot].PlayerTeam != team || l.Games == 0) continue;
        const PlayerRecord& p = side.Players[slot];
        // The list gets one entry per line, so a player with games on both lines has two entries
        // with different ids. The values are given by position and must follow the field order of
        // BoardPlayer.
        data.Players.push_back({side.PlayerLastName[slot], side.SideTeamHeader.Abbreviation.Get(), team, slot,
                                Trim(p.OffPosition.Get()), Trim(p.DefPosition.Get()), Trim(p.StPosition.Get()),
                                Trim(side.PlayerExtras[slot].PhotoFile.Get()), misc.HomeForeColor,
                                misc.HomeBackColor});
        // The count after the push is the new entry's id, starting at 1. It has to be taken before
        // the rows below, which store it in column 0.
        const long id = data.BoardPlayerCount();
        if (HasOffense(l)) AddOffenseRow(w, data.OffGrid[line], id, slot, line, tg);
        if (HasDefense(l)) AddDefenseRow(w, data.DefGrid[line], id, slot, line, tg);
        if (HasSpecial(l)) AddSpecialRow(w, data.SpeGrid[line], id, slot, line, tg);
        // Written without a test, so each player listed for a line has a row here, even one who is
        // in none of the other three tables.
        AddMiscRow(w, data.MiscGrid[line], id, slot, line, tg);
      }
    }
  }
}

}  // namespace tf
