#pragma once
// The play engine's calibration counters, gathered in one place for the league statistics
// check. The engine raises them in the state of the step that counts (the run and pass
// formulas, the per-play statistics, the penalties, the narration...) and never stores them;
// they grow with every game played since the program started.

#include "model/World.h"

namespace tf {

// One row of a pass-depth table (1 screen, 2 short, 3 medium, 4 long, 5 bomb).
struct DepthTally {
  long Calls = 0;
  long Attempts = 0;
  long Completions = 0;
  long Interceptions = 0;
  long Yards = 0;
};

struct CalibrationTallies {
  // Per-play statistics: all run and pass plays, from the shotgun or pistol, and split.
  long PLAYS = 0, SGP = 0, PASSES = 0, RUNS = 0, SGPASS = 0, SGRUN = 0;
  long D4R = 0, D4P = 0;  // 4th-down runs and passes
  // The run formula's match-up points and count.
  double RUNPTS = 0, RBLKPTS = 0;
  long RUNN = 0;
  // The pass formula's match-up points and count.
  double PASSPTS = 0, SACKPTS = 0, PBLKPTS = 0, RECPTS = 0, DLSKPTS = 0;
  long PASSN = 0;
  double DBPTS = 0;  // the covering defender's points under man coverage
  long DBN = 0;
  double ADJPTS = 0;  // adjusted team pass points: raised nowhere
  long MANINT = 0, MANINTCG = 0;
  long PENO = 0, PEND = 0, PENS = 0;
  long DPI = 0, HOLD = 0, PF = 0, FS = 0, ENC = 0, RTP = 0, FMT = 0, EJ = 0;
  long RTD20 = 0, RTD19 = 0, RTD9 = 0;
  long PTD20 = 0, PTD19 = 0, PTD9 = 0;
  long CHAL = 0;
  // Injuries as the injury history records them, those that ended a player's game, and the
  // later games they cost.
  long INJ = 0, INJGE = 0, INJGO = 0;
  Arr<DepthTally, 1, 5> OC{};          // by the called length, 50 or more yards from the goal
  Arr<DepthTally, 1, 5> RC{};          // by the resolved play, anywhere
  long DUMP = 0;
  // Passes by down (1st, 2nd, 3rd and 0-5, 3rd and 6+, 4th) and inside the 10 and the 20.
  Arr<long, 1, 5> PBDAtt{}, PBDComp{};
  Arr<long, 1, 2> PIZAtt{}, PIZComp{};
  // Runs by down (1st, 2nd, 3rd and 0-2, 3-7, 8+, 4th) and inside the 10 and the 20.
  Arr<long, 1, 6> RBDRuns{}, RBDYards{};
  Arr<long, 1, 2> RIZRuns{}, RIZYards{};
  // Qualifying runs: all, and by defensive formation.
  long QRUNRuns = 0, QRUNYards = 0;
  Arr<long, 1, 13> QRUNFormationRuns{}, QRUNFormationYards{};
};

// The counters as the engine's state holds them now.
CalibrationTallies ReadCalibrationTallies(const World& w);

}  // namespace tf
