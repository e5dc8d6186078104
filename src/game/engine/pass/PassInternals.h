#pragma once
// What the pass formulas share among themselves: the working chances of one pass
// computation, the draws, and guarded readers of players, formations and era tables.
//
// The formulas read players by roster index from play state that other routines fill
// (targets, cover men, tacklers, finders' results); an index outside the roster (0 nobody,
// 999 none) reads as a blank player rather than faulting, and a year outside the era tables
// reads the 2006 season.

#include <string>
#include <string_view>

#include "model/World.h"
#include "support/Random.h"

namespace tf::pass {

// The working state of one pass-result computation.
struct PassRateState {
  double Attempts = 0;
  double Completion = 0;
  double Interception = 0;
  double QbRun = 0;         // expected scrambles, then (from the base rates' share step) a share of dropbacks
  double Sack = 0;          // sacks taken, then a share of dropbacks
  double DumpOff = 0;       // share of dropbacks dumped to a secondary receiver
  double ReceiverNorm = 1;
  double TargetQuality = 5;
  int TargetDoubleCovered = 0;
  int ExtraBlockers = 0;
  double CompletionCapBase = 0;
  double DumpOffReference = 0;
  double EraCompletionBase = 0;
  double SackEraBase = 0;
  std::string Outcome;
};

// One call of the pass-result formula: the world, the pass kind (the caller's text, normally
// OffensivePlayCall itself, so what the formula's trial yardage does to the call is undone by
// restoring the kind) and the working chances.
struct PassCall {
  World& w;
  LongCode& Kind;
  PassRateState s;
};

// ---- draws ----------------------------------------------------------------------------------

inline long R(World& w, long n) { return RandomUpTo(*w.program.Random, n); }
inline double U(World& w) { return w.program.Random->Uniform(); }

// ---- players --------------------------------------------------------------------------------

inline bool IsRosterSlot(long player) { return player >= 1 && player <= kPlayersPerTeam; }
inline bool IsSide(long side) { return side >= 1 && side <= kAllSides; }

// A player's records; an index outside the roster or the sides reads as a blank record.
const PlayerRecord& PlayerOf(const World& w, int side, int player);
const StatLine& LineOf(const World& w, int side, int player, int line);
const PlayerExtraRecord& ExtraOf(const World& w, int side, int player);
const PlayerRatingsRecord& RatingsOf(const World& w, int side, int player);
const AlternateRealityRecord& AltOf(const World& w, int side, int player);
const RushReceiveSplitsRecord& SplitsOf(const World& w, int side, int player, int line);
// Per-player tables of a side; 0 outside the roster.
int ReceivingPenalty(const World& w, int side, int player);
int PassingPenalty(const World& w, int side, int player);
int RushingPenalty(const World& w, int side, int player);
double EnergyOf(const World& w, int side, int player);
int PlaysOutOf(const World& w, int side, int player);
int CoveredByOf(const World& w, int player);
bool IsBlitzing(const World& w, int player);
std::string SurnameOf(const World& w, int side, int player);

// The season of a statistics line: its year byte + 1850.
inline int StatYear(const StatLine& l) { return l.SeasonYearCode + 1850; }

// ---- formations -----------------------------------------------------------------------------

// The player in a slot of a side's offensive or defensive lineup (0 for a slot outside 1..11
// or a lineup outside the tables).
int OffensePlayerAt(const World& w, int side, int formation, int slot);
int DefensePlayerAt(const World& w, int side, int formation, int slot);
// The position code of a slot of a catalogue formation (blank outside the tables).
ShortCode OffenseSlotPosition(const World& w, int formationIndex, int slot);
ShortCode DefenseSlotPosition(const World& w, int formationIndex, int slot);
// The formation counts of a catalogue formation (0 outside the tables).
int RunningBacksOf(const World& w, int formationIndex);
int WideReceiversOf(const World& w, int formationIndex);
int TightEndsOf(const World& w, int formationIndex);
int LinemenOf(const World& w, int formationIndex);
int LinebackersOf(const World& w, int formationIndex);
int DefensiveBacksOf(const World& w, int formationIndex);
// The called formation of a side mapped through its game plan's flex entries.
int MappedOffenseFormation(const World& w, int side, int called);
int MappedDefenseFormation(const World& w, int side, int called);

// The last slot 1..last of a side's offensive / defensive lineup that holds `player` (0 none).
int OffenseSlotOf(const World& w, int side, int formation, int player, int last = 11);
int DefenseSlotOf(const World& w, int side, int formation, int player);

// Whether a back or tight end is split wide (RbWideFlags / TeWideFlags with the player).
bool BackSplitWide(const World& w, int player);
bool EndSplitWide(const World& w, int player);
// Whether `player` is one of the double-covered receivers.
bool IsDoubleCovered(const World& w, int player);

// ---- era tables ------------------------------------------------------------------------------

// The table row of a league code: 1, or 2 for code 2.
inline int EraRow(long leagueCode) { return leagueCode == 2 ? 2 : 1; }
// A season the tables hold values for (1919..2100); any other reads the 2006 season.
inline int EraSeason(long year) { return year >= 1919 && year <= 2100 ? static_cast<int>(year) : 2006; }

double EraCompletion(const World& w, int row, long year);
double EraInterception(const World& w, int row, long year);
double EraSacks(const World& w, int row, long year);
double EraYardsPerCompletionAt(const World& w, int row, long year);
long EraReceptionNormAt(const World& w, int row, long year);
long EraRushAttemptsAt(const World& w, int row, long year);
long EraPassAttemptsAt(const World& w, int row, long year);
double EraShotgunShare(const World& w, long year);

// ---- text -----------------------------------------------------------------------------------

inline bool Is(const std::string& s, std::string_view a) { return s == a; }
// Always inlined, so each literal's length is known where it is compared.
template <typename S, typename... T>
[[gnu::always_inline]] inline bool IsAny(const S& s, const T&... options) {
  return ((s == options) || ...);
}
inline bool IsFakeKind(const LongCode& kind) { return StartsWith(kind, "FAKE"); }

// ---- shared figures -------------------------------------------------------------------------

// The run share the offence is expected to keep, 25..60.
int ExpectedRunShare(const World& w);
// How far a back or tight end split wide threatens downfield, 1 (deep) .. 3 (short); leaves
// his yards per catch in CalcValue.
int SplitWideClass(World& w, int side, int player);
// A receiver's scoring habit: his touchdowns per catch against 11 %, 0.1..3 (at most 1.2 with
// fewer catches than games, at most 1 with fewer than half as many).
double ReceiverScoringRate(const StatLine& real);
// Two pro teams of different levels: which side is of the lower level (caliber 1).
struct LevelGap {
  bool OffenceLower = false;
  bool DefenceLower = false;
};
LevelGap ProLevelGap(const World& w);
// The era's sack base the defence's season gives (DefenseEraFactor of the match-ups).
inline double EraSackBaseOf(const World& w) { return w.play.DefenseEraFactor; }

// ---- steps of the pass branch of the scrimmage play --------------------------------------------

// Where an interception of the call is caught, in yards past the line of scrimmage.
long InterceptionDepthOfCall(World& w);
// The pressure the passer felt on an interception.
void SetInterceptionPressure(World& w);
// The throw to a secondary receiver after a dump-off result: the new target and call.
void ThrowToSecondaryReceiver(World& w);
// Balls tipped at the line, and whether a tip stands.
void TipBallsAtTheLine(World& w, bool dropped);

// Steps of the set-up: how far beyond his usual rate a non-passer throws on a trick pass
// (TrickPassOveruse 0..3), and the target depth the kind of pass draws (PassAirYards).
void RateTrickPassOveruse(PassCall& c);
void SetPassAirYards(PassCall& c);
// The incompletion: a drop, a bad pass, tight coverage and the pressure on the passer.
void ResolveIncompletePass(World& w);

// ---- the stages of the pass-result formula, in their order -----------------------------------

void SetUpPassFormula(PassCall& c);             // stage 1
void ComputePasserBaseRates(PassCall& c);       // stage 2
bool ApplySeasonAndKindAdjustments(PassCall& c);  // stage 3; false: a "SECONDARY" pass skips on
void ApplyMatchupsAndEra(PassCall& c);          // stage 4
void ApplyCoverageAndFormation(PassCall& c);    // stage 5
void ApplyPassRush(PassCall& c);                // stage 6, up to the slot fit
void ApplySituationAdjustments(PassCall& c);    // stage 6 from the slot fit on
void ApplyBlitzAndLimits(PassCall& c);          // stage 7
void PublishPassReadouts(PassCall& c);          // stage 8
std::string DrawPassOutcome(PassCall& c);       // stage 9

}  // namespace tf::pass
