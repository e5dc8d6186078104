// The pass play narration: the fixed sequence of stages from the drop-back to the outcome,
// the per-play decisions and flags they share, and the few decisions that reach the rest of
// the game (hits on the passer, a throw-away, a "tangled up" line, an arm strip).

#include "game/narration/NarrationInternal.h"
#include "game/narration/PassNarration.h"

namespace tf {

namespace {

using namespace narr;

// A bound on the draws for the player who takes the pitch on a ladder route.
constexpr int kLadderDraws = 1000;

// The receiver the ball is meant for is held in BallCarrier even when the pass falls incomplete or
// is picked off. Callers test it with ValidPlayer before using it as an index into CoveredBy.
int Target(const World& w) { return w.play.BallCarrier; }

// 2. A pass to a secondary receiver: its depth by the receiver's slot, and the depth of an
// interception.
void SetSecondaryDepths(World& w) {
  PlayState& p = w.play;
  // Slot 0 stands for a target who fills none of the five slots. The panels read this slot
  // afterwards to look up the coverage depth on the target.
  p.BallCarrierSlot = 0;
  for (int slot = 1; slot <= 5; ++slot)
    if (p.BallCarrier != 0 && OffenseSlotPlayer(w, slot) == p.BallCarrier) p.BallCarrierSlot = slot;
  // The base depth is 4 to 6 yards. A tight end loses 1.5 of it, a receiver adds another 4 to 6
  // for 8 to 12 in all, and a back starts again from 1 to 3.
  long air = Draw(w, 3) + 3;
  const ShortCode pos = OffenseSlotPosition(w, p.BallCarrierSlot);
  if (pos == "TE") {
    air = CInt(air - 1.5);
  } else if (pos == "WR") {
    air += Draw(w, 3) + 3;
  } else if (pos == "RB") {
    air = Draw(w, 3);
    bool wide = false;
    for (int i = 1; i <= 3; ++i) wide = wide || (p.RbWideFlags[i] == 1 && p.RbWidePlayers[i] == p.BallCarrier);
    // A back who is not split wide has a seven in ten chance of a new depth, the difference of two
    // draws of 1 to 5. That runs from -4 to 4, so he may catch the ball behind the line.
    if (!wide && Draw(w, 10) < 8) {
      // The first draw is stored before the second is made because C++ does not fix the order in
      // which the two operands of a subtraction are evaluated. Written as one expression, the same
      // random sequence could give different depths.
      const long a = Draw(w, 5);
      air = a - Draw(w, 5);
    }
  }
  air += p.ScrambleYards;
  // A completed ball cannot have travelled further in the air than the play gained, so 9 air yards
  // on a gain of 6 become 6.
  if (p.PassResultCode == "C" && air > p.YardsGained) air = p.YardsGained;
  p.PassAirYards = static_cast<int>(air);
  // The exact depth must be set along with the whole one: for a completion DescribePassPlay
  // computes PassAirYards again from it.
  p.PassAirYardsExact = static_cast<double>(air);
  const long a = Draw(w, 8);
  // This gives 2 to 14 yards, and one time in four the next line adds 1 to 7 more. The depth is
  // drawn whatever the result, but DescribePassPlay uses it only when the pass is intercepted.
  p.InterceptionDepth = static_cast<int>(a - Draw(w, 6) + 7);
  if (Draw(w, 4) == 1) p.InterceptionDepth += static_cast<int>(Draw(w, 7));
}

// 5. How a contested or reaching catch is made.
void DecideCatchStyle(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const long d = Draw(w, 10);
  // The first choice is a leap four times in ten, a dive five times and a great catch once. The
  // tests below may change it, and a later one overrides an earlier one.
  n.CatchStyle = d <= 4 ? "LEAP" : d <= 9 ? "DIVE" : "GREAT";
  const PlayerUsageRecord& u = UsageOf(w, p.OffenseSide, Target(w));
  const int height = u.HeightFeet * 12 + u.HeightInches;
  const bool tallDraw = Draw(w, 2) == 1;
  // The height needed is 75 to 77 inches, drawn afresh. A man of 6 feet 3 is 75 inches tall and
  // passes only when the inner draw is 1.
  if (tallDraw && height >= 74 + Draw(w, 3)) n.CatchStyle = "LEAP";
  // A receiver who ran on for more than three yards after the catch cannot have gone to the ground
  // for it, so the dive becomes a leap.
  if (n.CatchStyle == "DIVE" && p.PassAirYards + 3 < p.YardsGained) n.CatchStyle = "LEAP";
  const bool badDraw = Draw(w, 3) == 1;
  if (p.BadPassThrown == "Y" && badDraw) n.CatchStyle = "LEAP";
  if (n.CatchStyle == "GREAT" && p.PassResultCode != "C") n.CatchStyle = "DIVE";
}

// These flags live in the narration state and would otherwise carry over from the previous pass.
// They must be cleared before DecideExtraEffort and DecideBigHit, which set two of them for the
// stages that follow.
void ClearPassFlags(NarrationState& n) {
  n.TargetCoverageMode = 0;
  n.HitJarredBall = 0;
  n.PasserHitOnThrow = 0;
  n.HitAfterThrowPending = 0;
  n.HitAsHeThrowsTold = 0;
  n.HitAfterThrowTold = 0;
  n.ExtraEffortCatch = 0;
  n.CoverageLineTold = 0;
  n.BobbleTold = 0;
  n.BigHitOnCatch = 0;
  n.BigHitTold = 0;
  n.ThrownAway = 0;
  n.DivingEffortTold = 0;
  n.LeapingEffortTold = 0;
  n.CatchSpotTold = 0;
  n.ReceiverNamed = 0;
  n.ResultTold = 0;
}

// 7. Whether the target must reach, dive or leap for the ball.
void DecideExtraEffort(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  // All three draws are made before the test, so the random sequence moves on by the same amount
  // whether or not the play qualifies. The depth needed is 4 to 13 yards.
  const bool deep = p.PassAirYards >= Draw(w, 10) + 3;
  const bool atCatch = p.PassAirYards + Draw(w, 3) >= p.YardsGained;
  const bool rare = Draw(w, 10) == 1;
  if (!(deep && (atCatch || rare))) return;
  const StatLine& real = StatsOf(w, p.OffenseSide, Target(w), 1);
  // Receptions are scaled to a 16-game season, and the 0.01 avoids a division by zero for a man
  // without games. For example, 40 catches in 8 games give 40 / 8.01 * 16, about 79.9.
  const double catchRate = real.Receptions.Get() / (real.Games.Get() + 0.01) * 16;
  const ShortCode& r = p.PassResultCode;
  if (r == "C") {
    const bool a = Draw(w, 20) == 1;
    if (a && real.Receptions.Get() >= Draw(w, 10)) n.ExtraEffortCatch = 1;
    const bool b = Draw(w, 10) == 1;
    if (b && catchRate >= Draw(w, 100)) n.ExtraEffortCatch = 1;
  } else if (r == "X" || r == "I") {
    if (Draw(w, 7) == 1) n.ExtraEffortCatch = 1;
    const bool b = Draw(w, 7) == 1;
    // On a ball not caught the comparison is turned round: the fewer catches a man makes in a
    // season, the likelier he is to be seen stretching for it.
    if (b && Draw(w, 100) >= catchRate) n.ExtraEffortCatch = 1;
    // An interception then loses the effort nine times in ten. The draw runs from 1 to 10, so only
    // a 10 keeps it.
    if (r == "I" && Draw(w, 10) < 10) n.ExtraEffortCatch = 0;
  }
  if (p.DroppedPass == "Y") n.ExtraEffortCatch = 0;
  if (p.TightCoverage == 1 && Draw(w, 100) < 96) n.ExtraEffortCatch = 0;
}

// 10. Whether the target is hit hard at the catch.
void DecideBigHit(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  n.BigHitOnCatch = 0;
  if (!IsOneOf(p.OffensivePlayCall, "SHORT", "MEDIUM", "LONG", "BOMB", "SECONDARY")) return;
  const ShortCode& r = p.PassResultCode;
  const bool fumbleDraw = Draw(w, 10) < 10;
  if (r == "C" && p.FumbleFlag != "N" && fumbleDraw && p.YardsGained < p.PassAirYards + 3) n.BigHitOnCatch = 1;
  // Without a valid target the defender is number 0, which keeps CoveredBy from being read outside
  // its range.
  const int cover = ValidPlayer(Target(w)) ? p.CoveredBy[Target(w)] : 0;
  const int coverRating = ExtrasOf(w, p.DefenseSide, cover).PassDefense;
  const std::string marker = PlayerOf(w, p.DefenseSide, cover).PenaltyRating.Get();
  if (r == "C") {
    const bool a = ExtrasOf(w, p.OffenseSide, Target(w)).Receiving >= Draw(w, 10);
    if (a && Draw(w, 100) < 6) n.BigHitOnCatch = 1;
  } else if (r == "X") {
    if (p.DroppedPass == "Y" && Draw(w, 3) == 1) n.BigHitOnCatch = 1;
    const bool a = coverRating >= Draw(w, 10);
    const bool b = Draw(w, 100) < 11;
    // The defender's rating must first beat a draw of 1 to 10, then comes a ten in a hundred
    // chance. A "+" marker rules this hit out, while a "-" marker brings a separate 25 in 100
    // chance on the next line.
    if (a && b && marker != "+") n.BigHitOnCatch = 1;
    if (marker == "-" && Draw(w, 100) < 26) n.BigHitOnCatch = 1;
  } else if (r == "I") {
    const bool a = coverRating >= Draw(w, 10);
    if (a && Draw(w, 100) < 3) n.BigHitOnCatch = 1;
  }
  // From here on the tests only take the hit away, so they must follow those that grant it. One of
  // them reads ExtraEffortCatch, which is why DecideExtraEffort has to run before this method.
  const bool outDraw = Draw(w, 10) < 7;
  if (p.PassRoute == "OUT" && outDraw) n.BigHitOnCatch = 0;
  if (p.TightCoverage == 1) n.BigHitOnCatch = 0;
  if (n.ExtraEffortCatch == 1) n.BigHitOnCatch = 0;
  const bool badDraw = Draw(w, 10) < 9;
  if (p.BadPassThrown == "Y" && badDraw) n.BigHitOnCatch = 0;
  const bool runDraw = Draw(w, 10) < 9;
  if (r == "C" && p.PassAirYards + 3 < p.YardsGained && runDraw) n.BigHitOnCatch = 0;
}

// 15. Where the ball arrives, and its phrase.
void SetCatchSpot(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const bool td = p.TouchdownFlag == "Y";
  n.CatchSpotYards = FoldYardLine(p.YardsToGoal - p.PassAirYards);
  const int s = n.CatchSpotYards;
  std::string phrase = " at the " + Num(s);
  if (s == 0) phrase = " at the goal line ";
  const bool deepEnough = p.PassAirYards >= Draw(w, 7) + 7;
  // Near the goal the exact yard gives way to a looser phrase, so a spot of 12 reads " inside the
  // 15". Spots of 5, 10 and 15 match none of the ranges and keep their number.
  if (s >= 1 && s <= 19 && deepEnough && p.YardsToGoal - p.YardsGained < 20) {
    if (s <= 4) phrase = " inside the 5";
    if (s >= 6 && s <= 9) phrase = " inside the 10";
    if (s >= 11 && s <= 14) phrase = " inside the 15";
    if (s >= 16) phrase = " inside the 20";
  }
  // The limit is drawn from 1 to 5, so a loss or no gain always drops the phrase and a gain of 5
  // or more never does so here.
  if (p.YardsGained < Draw(w, 5)) phrase.clear();
  if (td && w.screen.AnimationPlayOffset < 10) phrase.clear();
  const bool backfield = Draw(w, 2) == 1;
  if (p.OffensivePlayCall == "SCREEN" && backfield && PlayerOf(w, p.OffenseSide, Target(w)).OffPosition.Get() == "RB") phrase = " in the backfield";
  // The goal line and end zone phrases are set last so that they replace a phrase cleared above. A
  // completion beyond the line without a touchdown is told at the goal line, since a catch in the
  // end zone would have scored.
  if (s == 0) phrase = td ? " in the end zone" : " at the goal line";
  if (s < 0) phrase = p.PassResultCode == "C" && !td ? " at the goal line" : " in the end zone";
  n.CatchSpotPhrase = phrase;
}

// 21. Whether the passer had time to throw.
bool DecideTimeToThrow(World& w) {
  const PlayState& p = w.play;
  const ShortCode& r = p.PassResultCode;
  const LongCode& call = p.OffensivePlayCall;
  bool time = false;
  if (r == "C") {
    if (Draw(w, 50) == 1) time = true;
    if (call == "SCREEN" || call == "SHORT") {
      time = false;
    } else if (call == "LONG" || call == "BOMB") {
      if (Draw(w, 5) == 1) time = true;
    } else if (Draw(w, 10) == 1) {
      time = true;
    }
  } else if (r == "X") {
    time = Draw(w, 30) == 1;
  } else if (r == "I") {
    time = Draw(w, 70) == 1;
  }
  // Pressure, a scramble or a run-pass option contradicts a passer with time, so this overrides
  // all the draws above. DescribePassPlay zeroes the scramble yards for calls other than SECONDARY
  // before this is read.
  if (p.PassRushPressure == "Y" || p.ScrambleYards > 0 || p.RunPassOption == 1) time = false;
  return time;
}

// 22. Whether the rush flushed the passer out.
void DecideHeavyRush(World& w) {
  PlayState& p = w.play;
  const ShortCode& r = p.PassResultCode;
  const LongCode& call = p.OffensivePlayCall;
  const ShortCode& route = p.PassRoute;
  p.HeavyRushFlag = Draw(w, 200) == 1 ? "Y" : "N";
  const bool extended = p.ScrambleYards > Draw(w, 10);
  if (call == "SECONDARY" && extended) p.HeavyRushFlag = "Y";
  const StatLine& real = StatsOf(w, p.OffenseSide, p.QuarterbackIndex, 1);
  // This is sacks plus runs for every 500 attempts, and the added 1 avoids a division by zero.
  // With 30 sacks, 50 runs and 500 attempts it is about 79.8, which beats 79 of the 200 possible
  // draws.
  double pressure = (real.TimesSacked.Get() + real.RushAttempts.Get()) / (real.PassAttempts.Get() + 1.0) * 500;
  // The quarterback's own record is left out for these calls. A pressure of 0 never exceeds a draw
  // that starts at 1.
  if (IsOneOf(call, "RBPASS", "WRPASS", "TEPASS", "DOUBLEPASS", "PASSTOQB")) pressure = 0;
  if (pressure > Draw(w, 200)) {
    bool rush = false;
    if (call == "SECONDARY") {
      rush = Draw(w, 2) == 1;
    } else if (r == "K") {
      rush = Draw(w, 3) == 1;
    } else if (r == "I") {
      rush = Draw(w, 5) == 1;
    } else if (r == "X") {
      rush = Draw(w, 10) == 1;
    } else if (r == "C") {
      rush = Draw(w, 15) == 1;
    }
    if (rush) p.HeavyRushFlag = "Y";
  }
  const bool badDraw = Draw(w, 2) == 1;
  if (w.play.BadPassThrown == "Y" && badDraw) p.HeavyRushFlag = "Y";
  // Quick throws cancel the rush at the end, whatever set it before. Moving these lines up would
  // let the bad-pass draw bring it back.
  const bool shortDraw = Draw(w, 10) < 8;
  if (call == "SHORT" && shortDraw) p.HeavyRushFlag = "N";
  if (route == "SLANT" && (call == "SHORT" || call == "MEDIUM")) p.HeavyRushFlag = "N";
  if (call == "SHORT" && (route == "QUICK" || route == "FLAT" || route == "OUT")) p.HeavyRushFlag = "N";
}

// The check for interference after a drop or an incompletion, with the coverage modes that
// allow it.
bool InterferenceCheck(World& w, bool anyMode) {
  const NarrationState& n = w.narration;
  const PlayState& p = w.play;
  // The draw comes first, so it is made even when another condition already rules the check out.
  const bool deepEnough = p.PassAirYards >= Draw(w, 7);
  const bool mode = anyMode ? n.TargetCoverageMode > 0 : (n.TargetCoverageMode == 1 || n.TargetCoverageMode == 2);
  if (!(!n.AssignedDefenderName.empty() && deepEnough && mode && n.ExtraEffortCatch == 0 && p.TightCoverage == 0 && n.BigHitOnCatch == 0 &&
        p.OffensivePlayCall != "SCREEN"))
    return false;
  // DecideInterference leaves its answer in InterferenceDrawn. When the conditions above fail it
  // is not called, and that field keeps its earlier value, so callers should use the returned
  // result.
  DecideInterference(w);
  return n.InterferenceDrawn == 1;
}

// R8. The hits a passer has taken start to tell, once a game.
void DescribeHitsImpact(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const int qb = p.QuarterbackIndex;
  if (p.PassResultCode == "C" || !ValidPlayer(qb) || !ValidSide(p.OffenseSide) || p.OffenseSide > kGameSides) return;
  int& told = n.HitsImpactTold[p.OffenseSide][qb];
  const int hits = n.QbHitCount[p.OffenseSide][qb];
  const StatLine& game = StatsOf(w, p.OffenseSide, qb, 3);
  const StatLine& real = StatsOf(w, p.OffenseSide, qb, 1);
  const int sacked = game.TimesSacked.Get();
  const int runs = game.RushAttempts.Get();
  // The passer must have been sacked at least four times, with sacks and other hits adding up to
  // eight or more.
  if (!(told == 0 && sacked > 3 && sacked + hits >= 8 && runs + sacked + hits >= 6)) return;
  // The game is measured against his usual sacks and runs per game. With 32 sacks and 48 runs in
  // 16 games the rate is about 4.97 and the limit about 9.7, so 10 sacks and runs together bring
  // the line and 9 do not.
  const double rate = (real.TimesSacked.Get() + real.RushAttempts.Get()) / (real.Games.Get() + 0.1);
  if (sacked + runs > rate * 1.75 + 1) {
    told = 1;
    AppendLine(w, "the hits are starting to impact ", n.PasserName);
  }
}

// R1 to R8: the result stage.
void DescribePassResult(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  const ShortCode& r = p.PassResultCode;
  const bool hitDraw = Draw(w, 4) == 1;
  // The hit can come before the result only if the receiver has already been named. A completion
  // does this one time in four and otherwise tells the hit after the catch further down.
  if (n.BigHitOnCatch == 1 && n.BigHitTold == 0 && n.ReceiverNamed == 1 && (r != "C" || hitDraw)) DescribeHitOnReceiver(w);
  if (p.DroppedPass == "Y") {
    DescribeDrop(w);
    if (r == "X") n.ResultTold = 1;
    if (InterferenceCheck(w, true)) {
      AdvanceLine(w);
      DescribeTightCoverage(w);
      n.InterferenceTold = 1;
      if (Draw(w, 3) == 1) DescribeFlagPlea(w);
    }
  }
  if (n.ExtraEffortCatch == 1) DescribeReachForBall(w);
  // A completed ladder goes in even when the result has been told, because the pitch to the second
  // man is told only inside this block.
  if (n.ResultTold == 0 || (p.PassRoute == "LADDER" && r == "C")) {
    if (r == "I") {
      DescribeInterception(w);
      DescribeInterceptionReturn(w);
    } else if (r == "X") {
      DescribeIncompletion(w);
      if (n.ReceiverNamed == 0) {
        DescribeIntendedReceiver(w);
      } else if (InterferenceCheck(w, false)) {
        AdvanceLine(w);
        DescribeTightCoverage(w);
        if (Draw(w, 3) == 1) DescribeFlagPlea(w);
      }
    } else if (r == "C") {
      if (n.ExtraEffortCatch == 1) {
        DescribeGreatCatch(w);
      } else {
        DescribeCatch(w);
      }
      // The line now being written is remembered for the "Fd" marker that NarrationLineMarkers
      // puts beside it. A ball caught at or beyond the goal line gets none.
      if (p.PassAirYards > p.YardsToGo && p.PassAirYards < p.YardsToGoal) n.FirstDownLabelLine = n.PbpLineCount;
      if (p.PassRoute == "LADDER" && n.LadderPitchMan != 0) {
        const std::string pitchMan = OffName(w, n.LadderPitchMan);
        AppendLine(w, "he pitched it to ", pitchMan, "!");
        // The name changes here, before DescribeRunAfterCatch is called, because the ball now
        // belongs to the man who took the pitch.
        n.BallCarrierName = pitchMan;
      }
      if (n.BigHitOnCatch == 1 && n.BigHitTold == 0) DescribeHitOnReceiver(w);
    }
  }
  if (r == "C") DescribeRunAfterCatch(w);
  // InterferenceCheck refuses a play with a big hit, so an incompletion on which the hit was told
  // gets its own interference decision here.
  if (n.BigHitTold == 1 && r == "X" && n.ExtraEffortCatch == 0 && p.TightCoverage == 0) {
    DecideInterference(w);
    if (n.InterferenceDrawn == 1) {
      if (Draw(w, 3) == 1) AppendLine(w, n.AssignedDefenderName, Draw(w, 10) <= 3 ? "'s hit may have been early" : " may have arrived early");
      if (Draw(w, 3) == 1) DescribeFlagPlea(w);
    }
  }
  if (n.HitAfterThrowPending == 1 && n.HitAfterThrowTold == 0 && r != "I") {
    n.HitAfterThrowTold = 1;
    const long d = Draw(w, 10);
    AppendLine(w, n.PasserName, d <= 2 ? " was hit after the throw" : d <= 4 ? " was nailed on the throw" : d <= 6 ? " was drilled on the throw"
                                  : " was leveled after the throw");
  }
  DescribeHitsImpact(w);
}

}  // namespace

// A man already chosen is kept, so a second call changes nothing. If a thousand draws find nobody,
// the value stays 0 and DescribePassResult leaves out the pitch line.
void DecideLadderPitchMan(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  // The pass formulas name the man who takes the pitch when they turn a long pass into a
  // ladder; a called or converted ladder draws him here, from the formation's first five
  // slots. Either way the statistics credit the man the narration names.
  if (n.LadderPitchMan == 0) n.LadderPitchMan = p.LadderReceiver;
  for (int attempt = 0; n.LadderPitchMan == 0 && attempt < kLadderDraws; ++attempt) {
    const int man = OffenseSlotPlayer(w, static_cast<int>(Draw(w, 5)));
    if (man != 0 && man != Target(w)) n.LadderPitchMan = man;
  }
  p.LadderReceiver = n.LadderPitchMan;
}

// The order matters: depths come first, then the flags, then the decisions that read both, and
// only then the lines of text. A sack, a ball deflected at the line or a false from
// DescribeThrowStage ends the narration before the result stage.
void DescribePassPlay(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  if (call != "SECONDARY") p.ScrambleYards = 0;
  SetRouteWord(w);
  n.NoOpenReceiverTold = 0;
  n.ChaseTold = 0;
  if (call == "SECONDARY") SetSecondaryDepths(w);
  // This must follow SetSecondaryDepths, which sets both the exact depth and the interception
  // depth copied here.
  if (p.PassResultCode == "C") p.PassAirYards = CInt(p.PassAirYardsExact);
  if (p.PassResultCode == "I") p.PassAirYards = p.InterceptionDepth;
  if (call == "SPIKE") return;

  DecideCatchStyle(w);
  ClearPassFlags(n);
  DecideExtraEffort(w);
  // These calls have no route of their own. Clearing it first keeps the ladder, fade and OUT rules
  // below from acting on them.
  if (IsOneOf(call, "SCREEN", "HAILMARY", "FLEAFLKR", "REVERSEFLEAFLKR", "ODDPASS", "DEFLECTQB", "DEFLECTL", "RBPASS")) p.PassRoute.clear();
  if (p.PassRoute == "LADDER") DecideLadderPitchMan(w);
  DecideBigHit(w);
  n.AssignedDefenderName = DefName(w, ValidPlayer(Target(w)) ? p.CoveredBy[Target(w)] : 0);
  if (p.PassResultCode == "X") p.FumbleFlag = "N";
  // A fade is always aimed five yards into the end zone. It has to be set before SetCatchSpot,
  // which then works from a spot of -5, and after DecideBigHit, which still sees the former depth.
  if (p.PassRoute == "FADE") p.PassAirYards = p.YardsToGoal + 5;
  n.RunEndYardLine = FoldYardLine(static_cast<int>(p.YardsToGoal - p.YardsGained));
  SetCatchSpot(w);
  SetLineSound(w, n.PbpLineCount, Draw(w, 5) == 1 ? 3 : 2);

  if (p.PlayActionFlag == "Y") DescribePlayAction(w);
  if (call != "SECONDARY" && p.PlayActionFlag == "Y" && w.game.DefensiveCall == "RUN") {
    const ShortCode& r = p.PassResultCode;
    // The three chances, one in 5, 20 and 100, are all drawn before the result is looked at, so
    // the number of draws does not depend on it.
    const bool c = Draw(w, 5) == 1;
    const bool x = Draw(w, 20) == 1;
    const bool i = Draw(w, 100) == 1;
    if ((r == "C" && c) || (r == "X" && x) || (r == "I" && i)) WriteLine(w, "froze the linebackers");
  }
  if (!ShortPbp(w)) DescribeDropBack(w);
  if (p.PassRushPressure == "Y" && !ShortPbp(w)) DescribePassRush(w);
  n.TimeToThrowTold = DecideTimeToThrow(w) ? 1 : 0;
  if (n.TimeToThrowTold == 1 && !ShortPbp(w)) DescribeTimeToThrow(w);
  DecideHeavyRush(w);
  if (p.HeavyRushFlag == "Y" && !ShortPbp(w)) DescribeScramble(w);

  if (p.PassResultCode == "K") {
    DescribeSack(w);
    return;
  }
  if (p.PassDeflected == "Y") {
    DescribeLineDeflection(w);
    return;
  }
  // The two deflection calls skip the throw stage and go straight to the result. For other calls a
  // false return means the throw stage has already finished the story.
  if (call != "DEFLECTQB" && call != "DEFLECTL" && !DescribeThrowStage(w)) return;
  DescribePassResult(w);
}

}  // namespace tf
