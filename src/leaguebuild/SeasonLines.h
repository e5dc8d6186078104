#pragma once
// The bundled league's real-life season lines. The fictional-player generator gives a player
// his name, positions, build, games and blocking and defensive ratings, but no figure of the
// season line the play engine replays (passes, carries, catches, returns, kicks, tackles).
// This step writes those lines for a whole roster from one row of the league season averages,
// so that every team's lines add up to that season's rates: attempts, completions, yards a
// carry and a catch, interceptions, sacks, returns, kicking and punting. Within a team the
// totals are shared out by position and depth, and on defence by the generated ratings, with
// a little seeded spread per player; each total is apportioned in whole numbers that add up
// exactly.

#include <string>
#include <vector>

#include "model/World.h"
#include "support/Random.h"

namespace tf {

// One row of the league season averages (the era-seasons table).
struct EraSeasonRow {
  int Year = 0;
  std::string League;
  double Games = 0;        // games a team played (rounded to the season's length)
  double RushAverage = 0;  // yards a carry
  double RushAttempts = 0; // a team's carries in the season
  double CompletionPct = 0;
  double InterceptionPct = 0;
  double YardsPerCompletion = 0;
  double PassAttempts = 0; // a team's passes in the season
  double SacksPer100 = 0;  // sacks per 100 dropbacks (passes and sacks)
  double PuntReturnAverage = 0;
  double KickReturnAverage = 0;
  double PuntAverage = 0;
  double FieldGoalShare = 0;  // 0..1
};

// Reads the table (a header line, then one row a season). Throws IoError when the file cannot
// be read or a row is malformed.
std::vector<EraSeasonRow> ReadEraSeasonRows(const std::string& path);
// The row of the latest season (the last row of that year in the file).
const EraSeasonRow& LatestEraSeason(const std::vector<EraSeasonRow>& rows);

// What a roster place plays.
enum class LineRole { QB, RB, WR, TE, OL, DL, LB, CB, S, K, P };

// One place of the roster template: the position code the generator is asked for, the role,
// and the player's depth at his role (1 the starter).
struct RosterPlace {
  const char* Code;
  LineRole Role;
  int Depth;
};

// The full roster every bundled team carries, slot 1 first: the starting lineups and kickers,
// then the backups.
const std::vector<RosterPlace>& BundledRosterTemplate();
// The slots of the template whose players return kicks (first, second) and punts.
inline constexpr int kFirstReturnerSlot = 26;   // the second back
inline constexpr int kSecondReturnerSlot = 28;  // the fourth receiver
inline constexpr int kLongSnapperSlot = 33;     // the second centre

// A team's season totals, from the row: every count a whole number. Interceptions and return
// yards carry the replay's calibration (SeasonLines.cpp).
struct TeamSeasonTotals {
  int Games = 0;
  int PassAttempts = 0, Completions = 0, PassingYards = 0, Interceptions = 0, Sacks = 0, PassTouchdowns = 0;
  int DefensiveInterceptions = 0;  // the defenders' (the passers' are Interceptions)
  int RushAttempts = 0, RushYards = 0, RushTouchdowns = 0;
  int KickReturns = 0, KickReturnYards = 0, PuntReturns = 0, PuntReturnYards = 0, FairCatches = 0;
  int Punts = 0, PuntYards = 0;
  int FieldGoalAttempts = 0, FieldGoalsMade = 0, ExtraPointAttempts = 0, ExtraPointsMade = 0;
  int Tackles = 0, Fumbles = 0;
};
// `team` (0..) is the team's place in the league, for the totals shared over its teams.
TeamSeasonTotals TeamTotalsOf(const EraSeasonRow& row, int team = 0);

// Shares a whole total out by the weights (largest remainders, ties to the earlier place):
// the parts add up to the total exactly. All-zero weights give all the total to the first.
std::vector<int> Apportion(int total, const std::vector<double>& weights);

// Writes line 1 of every template slot of the side (its players already generated) from the
// team totals, with the season year code, and the players' real snap counts. Draws the
// per-player spread from the source, slot by slot in template order.
void WriteSeasonLines(Side& side, const TeamSeasonTotals& totals, int seasonYear, RandomSource& random);

}  // namespace tf
