#pragma once
// What the computer coach's calls share: the one random source, the two sides of the coming
// snap and their game plans, the situation-grid cells, the formation tables read through the
// flex map, and the per-game rates of the players' statistics lines. Internal to the coach.
//
// A lineup slot without a player (0) reads as a player whose records are all zero, so a rule
// that weighs him makes its draws and gets nothing from him.

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/World.h"
#include "support/Numbers.h"
#include "support/Random.h"
#include "support/StringEquals.h"

namespace tf::coach {

// r(n) and a fresh uniform value u of the program's one source. Inline: the calls make tens
// of thousands of draws a game, and a call of its own cost each draw a third again.
inline long R(World& w, long n) { return RandomUpTo(*w.program.Random, n); }
inline double U(World& w) { return w.program.Random->Uniform(); }

// Halves to the even neighbour, as every whole-number weight of the coach is rounded.
inline long RoundEven(double v) { return CLng(v); }
// A whole-number weight scaled by a factor and rounded the same way.
inline long Scaled(long weight, double factor) { return RoundEven(static_cast<double>(weight) * factor); }

inline int OffenseSideNo(const World& w) { return w.play.OffenseSide; }
inline int DefenseSideNo(const World& w) { return w.play.DefenseSide; }
inline Side& OffenseOf(World& w) { return w.sides[w.play.OffenseSide]; }
inline Side& DefenseOf(World& w) { return w.sides[w.play.DefenseSide]; }
inline const Side& OffenseOf(const World& w) { return w.sides[w.play.OffenseSide]; }
inline const Side& DefenseOf(const World& w) { return w.sides[w.play.DefenseSide]; }

// The game plan of a side's team; the scratch record 193 for a side without a valid team.
GamePlanRecord& PlanOfSide(World& w, int side);
inline GamePlanRecord& OffensePlan(World& w) { return PlanOfSide(w, w.play.OffenseSide); }
inline GamePlanRecord& DefensePlan(World& w) { return PlanOfSide(w, w.play.DefenseSide); }
TeamMiscRecord& MiscOfSide(World& w, int side);

// The cell of a situation grid at the classified down and to-go bucket.
inline int Cell(const SituationGrid& g, const World& w) { return g.At(w.coach.PlanToGo, w.coach.PlanDown); }
// The cell of a special-situation table at the classified time and score categories.
inline int SpecialCell(const SpecialSituationGrid& g, const World& w) {
  return g.At(w.coach.TimeCategory, w.coach.ScoreCategory);
}

// To-go bucket 1..7 of a distance; a negative distance keeps `previous`.
int ToGoBucket(int yardsToGo, int previous);
// Score category 0..10 of a margin; a margin of 100 or more either way keeps `previous`.
int ScoreCategoryOf(int margin, int previous);

// A formation number as the per-formation tables read it: formations 1 and 2 (and 3 for the
// offence) through the plan's flex map when its entry is not 0.
int OffenseBaseOf(World& w, int side, int formation);
int DefenseBaseOf(World& w, int side, int formation);

// Personnel of a formation number (0 for a number outside the tables).
int BacksOf(const World& w, int formation);
int ReceiversOf(const World& w, int formation);
int TightEndsOf(const World& w, int formation);
int LinemenOf(const World& w, int formation);
int LinebackersOf(const World& w, int formation);
int DefensiveBacksOf(const World& w, int formation);
// The formation table's codes (blank outside the tables).
ShortCode OffenseSlotPosition(const World& w, int formation, int slot);
ShortCode DefenseSlotPosition(const World& w, int formation, int slot);

// The player in a lineup slot (0 for an empty slot or a lineup outside the tables).
int OffensePlayerAt(const World& w, int formation, int slot);
int DefensePlayerAt(const World& w, int formation, int slot);

// A player's records; a slot outside 1..100 (nobody) reads as all zeros.
const StatLine& LineOf(const Side& s, int line, int p);
const PlayerRecord& PlayerOf(const Side& s, int p);
const PlayerExtraRecord& ExtraOf(const Side& s, int p);
const PlayerRatingsRecord& RatingsOf(const Side& s, int p);
const PlayerUsageRecord& UsageOf(const Side& s, int p);
double EnergyOfPlayer(const World& w, int side, int p);

// The player's trimmed offensive position code, read in place in his record.
std::string_view OffCodeOf(const Side& s, int p);

using tf::IsOneOf;

// 1 when two-point conversions are allowed.
int TwoPoint(const World& w);
int SeasonOf(const Side& s);
std::string_view KindOf(const Side& s);
bool InGame(const World& w);

// The league's shotgun share of plays in a season, in percent (the same figure for every
// league).
double EraShotgunPercent(int year);

// Period seconds expected at the snap for a tempo option: the clock less the lower runoff
// bound when it runs.
long SnapSecondsFor(const World& w, int tempo);
// Period seconds at the snap with the longest runoff of the offence's tempo.
long LongestRunoffSnapSeconds(const World& w);

}  // namespace tf::coach
