// The play call at the line: the formations in use, the game's starters, what a computer
// offence changes after reading the defence, the option plays, trick passes and directions,
// what survives of the defensive call, the snap state, and the rare plays at the line.

#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/run/RunFormulas.h"
#include "game/engine/scrimmage/ScrimmageCommon.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"
#include "support/Numbers.h"

namespace tf::scrimmage {

namespace {

// The formation a flex slot (1 or 2) stands for in the game plan of the side's team.
int MappedFormation(const World& w, int side, int formation, bool offence) {
  // Formation numbers from 3 up, and sides outside the game, come back unchanged, so only the two
  // flex slots reach the plan lookup. The team number is checked next because it indexes the
  // plans.
  if (formation > 2 || formation < 1 || !IsGameSide(side)) return formation;
  const int team = w.sides[side].SideTeamNumber;
  if (team < 1 || team > kTransferSlot) return formation;
  const GamePlanRecord& plan = w.league.GamePlans[team];
  const int mapped = offence ? plan.OffFormationBase[formation] : plan.DefFormationBase[formation];
  // A stored 0 means the plan names no base formation, and the slot number then stands for itself:
  // slot 2 with base 7 gives 7, with base 0 it gives 2.
  return mapped != 0 ? mapped : formation;
}

// Builds one line-up line and marks the player as a starter. The line is written even for a number
// that is no roster slot; the mark is not, because that number would index the ratings.
void RecordStarter(World& w, int side, int slot, int player, ShortCode position, bool offence) {
  auto& lines = offence ? w.game.OffenseStarterLines : w.game.DefenseStarterLines;
  lines[side][slot] = LeftAlign(RightAlign(position.Text(), 5) + " " + Surname(w, side, player), 30);
  if (!IsRosterSlot(player)) return;
  PlayerRatingsRecord& ratings = w.sides[side].PlayerRatings[player];
  if (offence) ratings.OffensiveStarts[3] = 1;
  else ratings.DefensiveStarts[3] = 1;
}

// The player comes from the formation as called, his position label from the mapped index.
// MapFormationIndexes therefore has to run before the starters are recorded.
void RecordOffenceStarters(World& w) {
  const int side = w.play.OffenseSide;
  for (int slot = 1; slot <= 11; ++slot)
    RecordStarter(w, side, slot, OffensePlayer(w, side, w.play.OffensiveFormation, slot),
                  OffenseSlotPosition(w, w.play.OffenseFormationIndex, slot), true);
}

void RecordDefenceStarters(World& w) {
  const int side = w.play.DefenseSide;
  for (int slot = 1; slot <= 11; ++slot)
    RecordStarter(w, side, slot, DefensePlayer(w, side, w.play.DefensiveFormation, slot),
                  DefenseSlotPosition(w, w.play.CurrentFormationIndex, slot), false);
}

// Looks for a starter mark on someone who still belongs to the side's team. RecordStarters uses
// the answer to decide whether the defence must be written again.
bool DefenceHasStarter(const World& w) {
  const Side& side = w.sides[w.play.DefenseSide];
  for (int p = 1; p <= kPlayersPerTeam; ++p)
    if (side.Players[p].PlayerTeam == side.SideTeamNumber && side.PlayerRatings[p].DefensiveStarts[3] == 1)
      return true;
  return false;
}

ShortCode SlotPosition(const World& w, int slot) {
  return OffenseSlotPosition(w, w.play.OffenseFormationIndex, slot);
}

// Slot and player have to change together: the option code tests the slot, while the key tests and
// the captions read the player.
void MakeCarrier(World& w, int slot) {
  w.play.BallCarrierSlot = slot;
  w.play.BallCarrier = OffenceSlotPlayer(w, slot);
}

// The route is written along with the call, so a screen passes an empty route and does not keep
// the one of the earlier call. The play category is left to the caller.
void SetCall(World& w, const char* call, const char* route) {
  w.play.OffensivePlayCall = call;
  w.play.PassRoute = route;
}

// A run turned into a quick pass to a receiver whose hands are good enough.
void AudibleRunToPass(World& w) {
  PlayState& p = w.play;
  // Both draws are made before either is tested. With run support on, either one can let the
  // change go on; without it the draw from five has to come up 1.
  const long supportDraw = R(w, 2);
  const long anyDraw = R(w, 5);
  if (!((p.RunSupportOn == 1 && supportDraw == 1) || anyDraw == 1)) return;
  const int slot = static_cast<int>(R(w, 5));
  const int player = OffenceSlotPlayer(w, slot);
  // The bar is the draw plus 3, so a draw of 2 asks for a catch rating of 5. Falling short returns
  // before anything is written, and the run stands.
  if (CatchRating(w, p.OffenseSide, player) < R(w, 5) + 3) return;
  const ShortCode position = SlotPosition(w, slot);
  SetCall(w, "SHORT", "SLANT");
  if (position == "RB") SetCall(w, "SCREEN", "");
  // The draw stands left of the position test, so it is made for every position; the inner route
  // draw is made just for a receiver. The same holds for the LONG step below, which overwrites
  // MEDIUM when both come up.
  if (R(w, 2) == 1 && position == "WR") {
    SetCall(w, "MEDIUM", "SLANT");
    if (R(w, 3) == 1) p.PassRoute = "HITCH";
  }
  if (R(w, 3) == 1 && position == "WR") {
    SetCall(w, "LONG", "FLY");
    if (R(w, 3) == 1) p.PassRoute = "SLANT";
  }
  p.BallCarrier = player;
  p.BallCarrierSlot = slot;
  p.AudibleTriggered = 1;
  // From here the play counts as a pass, so the pass steps that follow in ComputerReadsDefence may
  // change it once more.
  p.PlayCategory = 2;
}

// Picks the new target among the backs and receivers together. Both callers first check that the
// formation has receivers, which keeps the range of the draw above zero.
void TargetBackOrReceiver(World& w) {
  const int formation = w.play.OffensiveFormation;
  MakeCarrier(w, static_cast<int>(R(w, FormationBacks(w, formation) + FormationReceivers(w, formation))));
}

// A pass against a light box becomes a run by the back of slot 1.
void AudibleToRunAgainstLightBox(World& w) {
  PlayState& p = w.play;
  const int defence = p.CurrentFormationIndex;
  // The clock test applies to each of the first three quarters: with 180 seconds or fewer left in
  // any of them the pass stays a pass.
  const bool earlyEnough = p.Quarter <= 3 && w.game.QuarterSecondsLeft > 180;
  const bool manyBacks = FormationBacksOfDefence(w, defence) > 4;
  const long lightDraw = R(w, 2);
  // More than four defensive backs satisfy the last condition outright; otherwise the draw has to
  // allow it. Fewer than five linemen are needed in both cases.
  if (!(earlyEnough && FormationBacks(w, p.OffenseFormationIndex) > 0 && w.game.DefensiveCall != "GOALLINE" &&
        FormationLinemenOf(w, defence) < 5 && (manyBacks || lightDraw == 1)))
    return;
  const int down = p.Down;
  const int toGo = p.YardsToGo;
  // Distances a run can reasonably cover: up to 10 yards on first down, 7 on second, 1 on third.
  // Fourth down matches none of them.
  if (!((down == 1 && toGo < 11) || (down == 2 && toGo < 8) || (down == 3 && toGo < 2))) return;
  p.OffensivePlayCall = "DIVE";
  MakeCarrier(w, 1);
  p.PlayCategory = 1;
  // Most changes stop here as a plain DIVE. Any direction left on a DIVE is blanked later by
  // ChangeCallAtLine.
  if (R(w, 3) != 1) return;
  if (R(w, 2) == 1) p.OffensivePlayCall = "OFFTACKLE";
  // Tested after OFFTACKLE, so SWEEP wins when both draws come up. If neither does, the call
  // remains DIVE.
  if (R(w, 10) == 1) p.OffensivePlayCall = "SWEEP";
  p.PlayDirection = "L";
  if (R(w, 2) == 1) p.PlayDirection = "R";
}

// Every draw of the tests is made, whatever the tests before it found.
bool ReadsTheDefence(World& w) {
  const PlayState& p = w.play;
  const ShortCode& depth = p.CoverageDepth;
  // A goal-line call with more than 10 yards to go to the goal is the one sign noticed without a
  // draw.
  bool reads = w.play.YardsToGoal > 10 && w.game.DefensiveCall == "GOALLINE";
  const long depthDraw = R(w, 2);
  const long depthRoom = R(w, 20) + 10;
  // The room needed is the draw plus 10. A draw of 15 gives 25, so the depth is read from 26 yards
  // out but not from 25.
  if (depthDraw == 1 && p.CoverageTightness != 2 && IsOneOf(depth, "DEEP", "SHORT", "TIGHT", "LOOSE") &&
      depthRoom < p.YardsToGoal)
    reads = true;
  const long shownBlitzDraw = R(w, 2);
  if (p.BlitzOption == 2 && shownBlitzDraw == 1) reads = true;
  const long tightDraw = R(w, 2);
  if (p.CoverageTightness == 1 && tightDraw == 1) reads = true;
  const long looseDraw = R(w, 2);
  if (p.CoverageTightness == 3 && looseDraw == 1) reads = true;
  const long delayedDraw = R(w, 2);
  const long blitzersDraw = R(w, 2);
  // A delayed blitz is easier to notice with more blitzers: a blitzersDraw of 2 needs at least two
  // of them, a draw of 1 needs one.
  if (delayedDraw == 1 && p.BlitzOption == 1 && p.BlitzerCount >= blitzersDraw) reads = true;
  const long supportDraw = R(w, 2);
  if (supportDraw == 1 && p.RunSupportOn == 1) reads = true;
  // This veto must stay last, since it cancels whatever the tests above found: fourth down, the
  // last four minutes of the fourth quarter, and a kneel-down keep the call as it is.
  if (p.Down == 4 || (p.Quarter == 4 && w.game.QuarterSecondsLeft < 240) || p.OffensivePlayCall == "QBKNEEL")
    reads = false;
  return reads;
}

}  // namespace

// Runs just while the drive has no plays, so the remembered slot is the one the drive opened with.
// Formation numbers of 3 and up leave the earlier memory alone.
void RememberFlexFormations(World& w) {
  PlayState& p = w.play;
  if (w.game.DrivePlays != 0) return;
  if (p.OffensiveFormation < 3 && IsGameSide(p.OffenseSide)) p.LastCustomOffFormation[p.OffenseSide] = p.OffensiveFormation;
  if (p.DefensiveFormation < 3 && IsGameSide(p.DefenseSide)) p.LastCustomDefFormation[p.DefenseSide] = p.DefensiveFormation;
}

// Position lookups in this file go through these indexes, so they must be refreshed whenever
// either formation changes. CurrentFormationIndex is the defence's.
void MapFormationIndexes(World& w) {
  PlayState& p = w.play;
  p.OffenseFormationIndex = MappedFormation(w, p.OffenseSide, p.OffensiveFormation, true);
  p.CurrentFormationIndex = MappedFormation(w, p.DefenseSide, p.DefensiveFormation, false);
}

// Only a formation with three backs is recounted, by the listed position of the men in slots 4 and
// 5: a TE and a WR give 1. The result goes into the shared formation table and stays there until
// something writes it again.
void RecountThreeBackTightEnds(World& w) {
  const int formation = w.play.OffenseFormationIndex;
  if (FormationBacks(w, formation) != 3) return;
  int tightEnds = 0;
  for (int slot : {4, 5}) {
    const int player = OffenceSlotPlayer(w, slot);
    if (IsRosterSlot(player) && w.sides[w.play.OffenseSide].Players[player].OffPosition.Get() == "TE") ++tightEnds;
  }
  w.program.Formations.FormationTightEnds[formation] = tightEnds;
}

void RecordStarters(World& w) {
  const int offence = w.play.OffenseSide;
  const int defence = w.play.DefenseSide;
  if (!IsGameSide(offence) || !IsGameSide(defence)) return;
  const Side& o = w.sides[offence];
  // The offence must not yet have run, thrown or been sacked today, so the eleven recorded are
  // those of its first run or pass. The per-side flags keep a second call from overwriting them.
  if (w.play.PlayCategory < 3 && o.SackedToday == 0 && o.RushAttemptsToday == 0 && o.PassAttemptsToday == 0) {
    if (w.game.OffenseStartersRecorded[offence] == 0) {
      w.game.OffenseStartersRecorded[offence] = 1;
      RecordOffenceStarters(w);
    }
    if (w.game.DefenseStartersRecorded[defence] == 0) {
      w.game.DefenseStartersRecorded[defence] = 1;
      RecordDefenceStarters(w);
    }
  }
  // A fallback outside the first-play test: when no defender on the team carries the mark, the
  // current eleven are recorded, even late in the game.
  if (!DefenceHasStarter(w)) RecordDefenceStarters(w);
}

void ComputerReadsDefence(World& w) {
  PlayState& p = w.play;
  const int offence = p.OffenseSide;
  // Drawn before the side is known to be computer-run, so a human offence uses up the same draw.
  const long mood = R(w, 10);
  bool wideBack = false;
  for (int k = 1; k <= 3; ++k) wideBack = wideBack || p.RbWideFlags[k] != 0 || p.TeWideFlags[k] != 0;
  if (!(IsComputer(w, offence) && mood < 8 && w.game.AudiblesLeft[offence] > 0 && p.SpecialFormation == 0 && !wideBack))
    return;
  p.AudibleTriggered = 0;
  if (ReadsTheDefence(w)) {
    const ShortCode& depth = p.CoverageDepth;
    const bool receivers = FormationReceivers(w, p.OffensiveFormation) > 0;
    // The steps below run in order and each tests the category afresh. A run turned into a pass
    // here can be retargeted by the next ones and even turned back into a run at the end.
    if (p.PlayCategory == 1) AudibleRunToPass(w);
    // Close coverage is answered with a deep throw; the step after it answers loose coverage with
    // a short one, provided 10 yards or fewer are needed.
    if (p.PlayCategory == 2 && IsOneOf(depth, "TIGHT", "SHORT") && receivers) {
      p.AudibleTriggered = 1;
      TargetBackOrReceiver(w);
      SetCall(w, "LONG", "FLY");
      if (R(w, 3) == 1) {
        p.PassRoute = "SLANT";
        if (R(w, 10) == 1) p.PassRoute = "HITCH";
      }
    }
    if (p.PlayCategory == 2 && p.YardsToGo <= 10 && IsOneOf(depth, "LOOSE", "DEEP") && receivers) {
      p.AudibleTriggered = 1;
      TargetBackOrReceiver(w);
      SetCall(w, "SHORT", "SLANT");
      if (R(w, 3) == 1) p.PassRoute = "HITCH";
    }
    // Answers an ordinary blitz with at least one blitzer, or any delayed one. The quick throw
    // replaces the target just when the drawn man's hands pass the same bar as in
    // AudibleRunToPass.
    if (p.PlayCategory == 2 && ((p.BlitzerCount > 0 && p.BlitzOption == 0) || p.BlitzOption == 1)) {
      p.AudibleTriggered = 1;
      const int slot = static_cast<int>(R(w, 5));
      const int player = OffenceSlotPlayer(w, slot);
      if (CatchRating(w, offence, player) >= R(w, 5) + 3) {
        if (SlotPosition(w, slot) == "RB") SetCall(w, "SCREEN", "");
        else SetCall(w, "SHORT", "SLANT");
        p.BallCarrier = player;
        p.BallCarrierSlot = slot;
      }
    }
    if (p.PlayCategory == 2) AudibleToRunAgainstLightBox(w);
  }
  if (p.AudibleTriggered == 1) p.AudibleCalled = 1;
}

void ResolveReadOption(World& w) {
  PlayState& p = w.play;
  if (p.ReadOption != 1) return;
  const long giveDraw = R(w, 4);
  const long keyDraw = R(w, 2);
  // One draw of four switches the runner. A defence keying the present carrier adds a second way
  // to the same switch.
  if (!(giveDraw == 1 || (p.KeyedRunner == p.BallCarrier && keyDraw == 1))) return;
  p.PlayCategory = 1;
  // Slots 6 and 1 trade the ball. The else matters: after the first branch the carrier slot is 1,
  // and a separate test would hand the ball straight back.
  if (p.BallCarrierSlot == 6) {
    p.OffensivePlayCall = "PITCH";
    MakeCarrier(w, 1);
  } else if (p.BallCarrierSlot == 1) {
    p.OffensivePlayCall = "SWEEP";
    MakeCarrier(w, 6);
  }
}

void ResolveTripleOptionCall(World& w) {
  PlayState& p = w.play;
  if (p.TripleOption != 1) return;
  const long first = R(w, 2);
  const long second = R(w, 2);
  // The first draw decides alone; a key on the carrier gives the second draw a say too.
  if (first == 1 || (second == 1 && p.KeyedRunner == p.BallCarrier)) ReadTripleOption(w);
}

// The computer's change comes first because the options and the combo pass work on the carrier and
// call it leaves. The direction is blanked after the options, which may also change the call.
void ChangeCallAtLine(World& w) {
  ComputerReadsDefence(w);
  ResolveReadOption(w);
  ResolveTripleOptionCall(w);
  if (w.play.OffensivePlayCall == "DIVE") w.play.PlayDirection = "";
  if (w.play.ComboPassOn == 1) ChooseComboPassTarget(w);
}

void SetTrickPasser(World& w) {
  PlayState& p = w.play;
  if (!IsOneOf(p.OffensivePlayCall, "RBPASS", "QBPASS", "PASSTOQB", "WRPASS", "TEPASS")) return;
  // The man named as carrier becomes the thrower, and a new target is drawn from the first four
  // slots. If that is the thrower himself, slot 5 takes over. A second run on the same play would
  // turn the target into the thrower.
  p.QuarterbackIndex = p.BallCarrier;
  int slot = static_cast<int>(R(w, 4));
  if (OffenceSlotPlayer(w, slot) == p.QuarterbackIndex) slot = 5;
  MakeCarrier(w, slot);
}

void CountAudible(World& w) {
  PlayState& p = w.play;
  const int offence = p.OffenseSide;
  // One audible is charged even if both flags are set, and the count stops at zero.
  if ((p.AudibleOptionOn == 1 || p.AudibleCalled == 1) && IsGameSide(offence) && w.game.AudiblesLeft[offence] > 0)
    w.game.AudiblesLeft[offence] -= 1;
}

void NormalizeDefensiveCall(World& w) {
  PlayState& p = w.play;
  const LongCode& call = w.game.DefensiveCall;
  if (call == "RUN") p.DoubleCoveredReceivers.Clear();
  if (call == "PASS") p.KeyedRunner = 0;
  if (call == "GOALLINE" || call == "PREVENT") {
    p.DoubleCoveredReceivers.Clear();
    p.KeyedRunner = 0;
    p.Blitzing.Clear();
  }
  // Double coverage survives only in man coverage. The goal-line call sets MAN below, but its
  // doubles were already cleared above.
  if (p.CoverageType != "MAN") p.DoubleCoveredReceivers.Clear();
  if (call == "GOALLINE") {
    p.CoverageType = "MAN";
    p.CoverageDepth = "TIGHT";
  }
}

void CountFourthDownCall(World& w) {
  if (w.play.Down != 4) return;
  if (w.play.PlayCategory == 1) ++w.game.FourthDownRuns;
  if (w.play.PlayCategory == 2) ++w.game.FourthDownPasses;
}

void SetRunDirections(World& w) {
  PlayState& p = w.play;
  if (IsOneOf(p.OffensivePlayCall, "STRETCH", "FAKEREVERSE")) p.PlayDirection = p.StrongSide;
  // QUICK goes away from the strong side: strong side L gives R, and anything else gives L.
  if (p.OffensivePlayCall == "QUICK") p.PlayDirection = p.StrongSide == "L" ? "R" : "L";
}

void ComputeMatchupsAtLine(World& w) {
  // Keeps the category as it stands at the line. RollOddPlays can turn a pass into a run, and the
  // summary captions still choose their wording by this saved value.
  w.play.CalledPlayCategory = w.play.PlayCategory;
  w.play.PlayerReturned = 0;
  ComputePrePlayMatchups(w);
}

void RollLadder(World& w) {
  PlayState& p = w.play;
  const long draw = R(w, 300);
  // The original call and route are saved before LADDER replaces the route, so PassCaption can go
  // on showing the hitch or out that was called.
  if (draw == 1 && p.OffensivePlayCall == "MEDIUM" && IsOneOf(p.PassRoute, "HITCH", "OUT") && p.YardsToGoal > 30) {
    p.LadderConverted = 1;
    p.LadderOriginalCall = p.OffensivePlayCall;
    p.LadderOriginalRoute = p.PassRoute;
    p.PassRoute = "LADDER";
  } else {
    // Clearing the flag is enough to retire an earlier conversion, because the saved route is read
    // just while the flag is 1.
    p.LadderConverted = 0;
  }
}

void ClearPlayValues(World& w) {
  PlayState& p = w.play;
  if (p.OffensivePlayCall == "STRETCH") p.PlayDirection = p.StrongSide;
  p.InjuryOnPlay = "N";
  p.InjuredPlayer = 0;
  p.HeavyRushFlag = "N";
  w.kick.FieldGoalResult = "";
  w.kick.KickResult = "";
  p.FumbleFlag = "";
  p.FumbleReturner = 0;
  w.game.GameInProgress = "Y";
  // Runs and passes get 600; other categories get 0.
  w.play.BustedPlayOdds = p.PlayCategory <= 2 ? 600 : 0;
}

// Fake kicks name their man outside the usual line-up: the pass to slot 5 of formation 1, the runs
// to the kicker or holder of the side. These runs set the player and leave the slot alone.
void SetKickingTeamCarrier(World& w) {
  PlayState& p = w.play;
  const int offence = p.OffenseSide;
  const LongCode& call = p.OffensivePlayCall;
  if (call == "FAKEPASS-HOLDER") {
    p.PlayCategory = 2;
    p.BallCarrierSlot = 5;
    p.BallCarrier = OffensePlayer(w, offence, 1, 5);
    p.IntendedReceiver = p.BallCarrier;
  } else if (call == "FAKERUN-KICKER" && IsGameSide(offence)) {
    p.BallCarrier = w.sides[offence].FieldGoalKicker;
  } else if (call == "FAKERUN-HOLDER" && IsGameSide(offence)) {
    p.BallCarrier = w.sides[offence].Holder;
  } else if (w.kick.PuntKindCalled == "PUNTQUICK" && IsOneOf(call, "FUMBLEPUNT", "FUMBLEPUNT-RUN")) {
    MakeCarrier(w, 6);
  }
}

// Copies the call, route and carrier, then resets the results. It has to come before RollOddPlays,
// which overwrites the call and, for WRONGWAY, stores yards that this reset would wipe out.
void SetSnapState(World& w) {
  PlayState& p = w.play;
  w.screen.PlayClockSeconds = 999;
  p.CalledPlayCode = p.OffensivePlayCall;
  p.CalledPassRoute = p.PassRoute;
  p.CalledBallCarrier = p.BallCarrier;
  p.YardsGained = 0;
  p.TouchdownFlag = "N";
  p.FumbleFlag = "N";
  w.penalty.PenaltyFlag = "N";
  p.PassResultCode = "";
  p.FumbleReturnYards = 0;
  w.kick.PuntYards = 0;
  w.kick.KickReturnYards = 0;
  w.penalty.PenaltyYards = 0;
  w.kick.KickResult = "";
  w.penalty.KickoffPenaltyYards = 0;
  w.penalty.PenaltyPhase = "N";
  w.penalty.PenaltyOnPlay = "N";
}

void RollOddPlays(World& w) {
  PlayState& p = w.play;
  if (p.PlayCategory == 1 && IsOneOf(p.OffensivePlayCall, "DIVE", "TRAP")) {
    const long first = R(w, 1000);
    const long second = R(w, 250);
    if (first == 1 && second == 1 && p.YardsToGoal > 70) {
      p.OffensivePlayCall = "WRONGWAY";
      // The loss that ends on the offence's own goal line: with 80 yards to go the result is -20.
      p.YardsGained = p.YardsToGoal - 100;
    }
  }
  if (p.PlayCategory != 2) return;
  const long tip = R(w, 1200);
  const long anyCall = R(w, 10);
  // SHORT, SCREEN and MEDIUM passes can be tipped on the first draw alone; other calls also need a
  // 1 from the second.
  if (tip == 1 && (anyCall == 1 || IsOneOf(p.OffensivePlayCall, "SHORT", "SCREEN", "MEDIUM"))) {
    p.PassDeflected = "Y";
    if (R(w, 5) == 1) {
      p.OffensivePlayCall = "DEFLECTQB";
      MakeCarrier(w, 6);
    } else {
      p.OffensivePlayCall = "DEFLECTL";
      MakeCarrier(w, static_cast<int>(R(w, 5)) + 6);
    }
  }
  if (R(w, 3000) != 1) return;
  // The intended target is kept before MakeCarrier replaces him, so that the loop below does not
  // pitch the ball to that same man.
  const int carrier = p.BallCarrier;
  p.OffensivePlayCall = "SCRAMBLE-PITCH";
  p.PlayCategory = 1;
  MakeCarrier(w, static_cast<int>(R(w, 5)) + 6);
  // The carrier drawn from the slots after 6 stands unless a back in slot 1 or 2 takes the pitch.
  // Slot 2 is tried last and wins if both qualify.
  for (int slot : {1, 2}) {
    const long draw = R(w, 3);
    if (draw == 1 && SlotPosition(w, slot) == "RB" && OffenceSlotPlayer(w, slot) != carrier) MakeCarrier(w, slot);
  }
}

}  // namespace tf::scrimmage
