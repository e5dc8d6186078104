/*
 * Copies the engine's calibration counters out of the game, play, penalty and narration states
 * into one flat struct. Nothing is reset and the world is const, so the result is a snapshot: two
 * calls without a play between them give the same numbers, and a later call includes the earlier
 * counts. ADJPTS is not assigned and keeps its default of 0.
 */
#include "devtools/CalibrationTallies.h"

namespace tf {

namespace {

// Turns five parallel arrays into rows. The braces fill DepthTally by position, so their order
// must follow its field order.
void ReadDepthTable(Arr<DepthTally, 1, 5>& rows, const Arr<long, 1, 5>& calls, const Arr<long, 1, 5>& attempts,
                    const Arr<long, 1, 5>& completions, const Arr<long, 1, 5>& interceptions,
                    const Arr<long, 1, 5>& yards) {
  for (int k = 1; k <= 5; ++k) rows[k] = {calls[k], attempts[k], completions[k], interceptions[k], yards[k]};
}

}  // namespace

CalibrationTallies ReadCalibrationTallies(const World& w) {
  const GameState& g = w.game;
  const PlayState& p = w.play;
  const PenaltyState& pen = w.penalty;
  CalibrationTallies t;
  t.PLAYS = p.PlayTally;
  t.SGP = p.ShotgunPlayTally;
  t.PASSES = p.PassPlayTally;
  t.RUNS = p.RunPlayTally;
  t.SGPASS = p.ShotgunPassTally;
  t.SGRUN = p.ShotgunRunTally;
  t.D4R = g.FourthDownRuns;
  t.D4P = g.FourthDownPasses;
  t.RUNPTS = p.RunTallyDefenseTotal;
  t.RBLKPTS = p.RunTallyBlockTotal;
  t.RUNN = p.RunTallyCount;
  t.PASSPTS = p.CoverageTotalSum;
  t.SACKPTS = p.PassRushTotalSum;
  t.PBLKPTS = p.PassBlockTotalSum;
  t.RECPTS = p.TargetRatingSum;
  t.DLSKPTS = p.LinePassRushSum;
  t.PASSN = p.PassPlaysCounted;
  t.DBPTS = p.ManCoverRatingSum;
  t.DBN = p.ManCoverPasses;
  t.MANINT = p.ManCoveragePlays;
  t.MANINTCG = p.ManCoverageMatches;
  t.PENO = pen.OffenseFoulTally;
  t.PEND = pen.DefenseFoulTally;
  t.PENS = pen.KickFoulTally;
  t.DPI = pen.InterferenceTally;
  t.HOLD = pen.HoldingTally;
  t.PF = pen.PersonalFoulTally;
  t.FS = pen.FalseStartTally;
  t.ENC = pen.EncroachmentTally;
  t.RTP = pen.RoughingPasserTally;
  t.FMT = w.narration.FacemaskCount;
  t.EJ = pen.EjectionTotal;
  // The index falls as the fields go on: element 3 feeds the 20 field, 2 the 19 and 1 the 9.
  t.RTD20 = p.RunTouchdownTally[3];
  t.RTD19 = p.RunTouchdownTally[2];
  t.RTD9 = p.RunTouchdownTally[1];
  t.PTD20 = p.TouchdownPassTally[3];
  t.PTD19 = p.TouchdownPassTally[2];
  t.PTD9 = p.TouchdownPassTally[1];
  t.CHAL = g.ChallengeOpportunities;
  t.INJ = p.InjuryTally;
  t.INJGE = p.GameEndingInjuryTally;
  t.INJGO = p.InjuryGamesOutTally;
  // The five arguments have the same type, so their order alone decides which counter lands in
  // which column; a swap would still compile.
  ReadDepthTable(t.OC, g.OwnHalfDepthPlays, g.OwnHalfDepthThrows, g.OwnHalfDepthCompletions,
                 g.OwnHalfDepthInterceptions, g.OwnHalfDepthYards);
  ReadDepthTable(t.RC, g.DepthPlays, g.DepthThrows, g.DepthCompletions, g.DepthInterceptions, g.DepthYards);
  t.DUMP = p.SecondaryPassCount;
  t.PBDAtt = p.PassCallAttemptsByDown;
  t.PBDComp = p.PassCallCompletionsByDown;
  t.PIZAtt = p.PassCallAttemptsInside;
  t.PIZComp = p.PassCallCompletionsInside;
  t.RBDRuns = p.RunTallyCountBySituation;
  t.RBDYards = p.RunTallyYardsBySituation;
  t.RIZRuns = p.RunTallyCountNearGoal;
  t.RIZYards = p.RunTallyYardsNearGoal;
  t.QRUNRuns = p.RunTallyPlainCount;
  t.QRUNYards = p.RunTallyPlainYards;
  for (int f = 1; f <= 13; ++f) {
    t.QRUNFormationRuns[f] = p.RunTallyCountByFormation[f];
    t.QRUNFormationYards[f] = p.RunTallyYardsByFormation[f];
  }
  return t;
}

}  // namespace tf
