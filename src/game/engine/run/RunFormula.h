#pragma once
// The stages of the run formula and the working values they hand on. ComputeRunYardage runs
// the stages in order on one RunWork: the carrier, his era and usage; personnel, teams,
// field and blocking; the defensive call; the outcome chances; and, for a real run, the draw.

#include <string>

#include "model/World.h"

namespace tf {

struct RunWork {
  // The arguments.
  double YardsPerCarry = 0;
  double LongRun = 0;

  // The expected average gain and the long-run figures, carried through the stages.
  double avg = 0;
  double longRun = 0;
  double avgBeforeLine = 0;  // before the hard count and the line match-up
  double longCap = 0;        // working ceiling of long gains
  double apg = 0;            // real carries per game, at most 20
  double apgFull = 0;        // real carries per game, uncapped, alternate factor applied
  double baseline = 0;       // the game era's reference average
  int overused = 0;          // 1: the carrier is past his usage
  int inlineTightEnds = 0;
  int backsInBackfield = 0;
  int blockingBacks = 0;
  double runFloor = 0;

  // The shape of the run's distribution (stage 4); whole numbers where the game keeps them so.
  long p = 0;        // gain chance, per cent
  long BC = 0;       // breakaway chance, per cent
  double L = 0;      // typical loss, yards (negative)
  double M = 0;      // good gain, yards
  long Ls = 0;       // loss chance
  long N0 = 0;       // no-gain chance
  long FD = 0;       // first-down chance
  double TD = 0;     // touchdown chance

  // Looked up once per call.
  int carrier = 0;
  LongCode call;
  double E = 0;  // era rushing average of the carrier's league and season
  double D = 0;  // era rushing average of the defending team's players
};

// The run formula's stages.
void RunAverageFromCarrier(World& w, RunWork& r);
void RunAverageFromPersonnel(World& w, RunWork& r);
void RunAverageAgainstTheCall(World& w, RunWork& r);
void RunOutcomeChances(World& w, RunWork& r);
long DrawRunYardage(World& w, RunWork& r);

// The share of `ordinary` gains of one piece of the gain's shape (its runs spread evenly over
// `width` yards above `point`, `weight` of them) that reach `distance`. A piece of no width
// (every such run gains exactly its point) counts whole when its point reaches the distance.
double PieceShare(double point, double width, double weight, double ordinary, double distance);

// The carrier's reference yards per carry: his real average (0 without carries), scaled by
// his alternate-reality factor in per cent when `alternate` is set.
double ReferenceRushAverage(const World& w, int side, int carrier, bool alternate);

// The era tables' row and season for a league code and a season year, held inside the tables.
int EraRow(int leagueCode);
int EraSeason(long year);

// Helpers the stages share.
bool IsOutsideRun(const LongCode& call);  // the outside group of runs
bool RealCall(const World& w);               // not an estimate
bool GameOn(const World& w);                 // a game is in progress

// The coverage depth's factor on a run: 1 + weight x CoverShareLeft for a short or tight
// depth, 1 - weight x it for a deep or loose one, and for a custom depth 1 - 2 x weight x it
// x the tightness shift (negative for a coverage marked loose enough).
double CoverageDepthFactor(const PlayState& p, double weight);

}  // namespace tf
