// Offensive penalties of the play: the foul, its offender and yards, half the distance, an
// end-zone safety, the defence's choice and the outcome the play routine applies.

#include <algorithm>
#include <cstdlib>

#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/PenaltyFamilies.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;


// Picks one foul for the offence, prices it, settles whether the defence takes it and writes the
// result into the shared world state. A foul is drawn first, then adjusted for end-zone safeties,
// punts, fights and offsetting calls, and its yards are cut near the own goal. A computer defence
// then decides, rules common to every call may overrule it, and the referee dialog runs before the
// forced decisions. The last step changes the play, kick and drive figures. Stages talk through
// the penalty flags, where later writes win, so their order matters.
bool Option(const World& w, int entry) { return w.league.LeagueRules.PenaltyOptions[entry] == 1; }

int Passer(const World& w) { return OffensePlayer(w, w.play.OffenseSide, w.play.OffensiveFormation, 6); }

// Steps 1 to 5. Returns false when the foul must be drawn again.
bool ChooseFoul(World& w, Foul& foul, bool& produced) {
  // Starts from holding by the line offender and lets later draws replace it. Each attempt clears
  // the enforcement flags first, so a refused draw leaves no loss of down or forced accept behind.
  // A false return asks the caller for another attempt.
  PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  const int off = play.OffenseSide;
  const bool run = play.PlayCategory == 1;
  const bool pass = play.PlayCategory == 2;
  const bool kick = play.PlayCategory > 2;
  const bool punt = play.PlayCategory == 3;
  produced = false;
  ClearPenaltyEnforcement(w);
  const long holding = Option(w, 0) ? -15 : -10;
  foul = {"Holding", holding, pen.LineOffender};

  int holder = 0;
  {
    const long screen = Draw(w, 10);
    // On one screen in ten a receiver may become the holder. With one back and three receivers,
    // only slots 3 and 4 pass the range test, and the ball carrier is excluded because he cannot
    // block for himself.
    if ((run || pass) && play.OffensivePlayCall == "SCREEN" && screen == 1) {
      const int s = static_cast<int>(Draw(w, 5));
      const int backs = RunningBacksOf(w, play.OffensiveFormation);
      const int receivers = WideReceiversOf(w, play.OffensiveFormation);
      const int p = OffensePlayer(w, off, play.OffensiveFormation, s);
      if (backs + 1 < s && s <= backs + receivers && p != play.BallCarrier) holder = p;
    }
  }
  if (holder != 0) foul.Offender = holder;

  // Grounding returns before the general draws, so nothing below can replace it. Setting produced
  // makes the caller force the accept even after the dialog.
  if (pass && pen.PlayFoulKind == "INTENTIONAL GROUNDING" && w.narration.ThrownAway == 1) {
    foul = {"Intentional Grounding", -(10 + 5L * w.league.LeagueRules.PenaltyOptions[4]), Passer(w)};
    pen.PenaltyLossOfDown = "Y";
    pen.PenaltyMustAccept = "Y";
    pen.PenaltyDeclineAdvised = "N";
    produced = true;
    return true;
  }

  // Fourteen of the hundred values lead to the named fouls below; 2 and 16 to 100 fall through to
  // the last branch, which normally keeps holding.
  const long d = Draw(w, 100);
  if (d == 1) {
    foul = {"Tripping", Option(w, 1) ? -15L : -10L, pen.LineOffender};
    if (Draw(w, 10) == 1) foul.Offender = pen.ReceiverOffender;
  } else if (d >= 3 && d <= 10) {
    foul = {kick ? "Offside" : "Illegal Motion", -5, pen.ReceiverOffender};
    if (!kick && Draw(w, 10) == 1) foul.Name = "Illegal Shift";
  } else if (d == 11) {
    foul = {"Offside", -5, pen.LineOffender};
  } else if (d == 12) {
    foul = {"12 Men On The Field", -5, 0};
    if (Draw(w, 100) == 1) foul.Name = "13 Men On The Field";
    if (Draw(w, 1000) == 1) foul.Name = "14 Men On The Field";
  } else if (d >= 13 && d <= 15) {
    if (kick) return false;
    foul = {"Personal Foul", -15, pen.LineOffender};
    if (Draw(w, 2) == 1) foul.Offender = pen.ReceiverOffender;
  } else {
    if (holder != 0) foul.Offender = holder;
    // From inside the own 7, this holding call becomes a five-yard offside, which the caller's
    // end-zone safety test does not match.
    if (pass && play.YardsToGoal > 93) foul = {"Offside", -5, pen.LineOffender};
    const int rc = pen.ReceiverOffender;
    // Both draws are taken on every play that gets here, run or not, so the number of draws used
    // does not depend on the play type.
    const long first = Draw(w, 7);
    if (run && first == 1 && rc != play.BallCarrier) foul.Offender = rc;
    const long second = Draw(w, 5);
    if (run && second == 1 && rc != play.BallCarrier) foul.Offender = rc;
  }

  if (run) {
    // Only the name and yards change, so the offender chosen above is kept.
    if (Draw(w, 50) == 1 && foul.Name == "Holding") {
      foul.Name = Draw(w, 2) == 1 ? "Illegal Chop Block" : "Illegal Crack Back";
      foul.Yards = -15;
    }
  } else if (punt) {
    const long odds = Draw(w, 100);
    if (odds <= 15 && w.league.LeagueRules.SeasonYear >= 1980) foul = {"Ineligble Man Downfield", -5, pen.LineOffender};
  } else if (pass) {
    const long over = Draw(w, 100);
    if (play.PassResultCode != "K" && play.HeavyRushFlag == "Y" && over == 1) {
      foul = {"Passer Over The Line", -5, Passer(w)};
      pen.PenaltyLossOfDown = "Y";
    }
    const long downfield = Draw(w, 50);
    const long screenDownfield = Draw(w, 20);
    if (downfield == 1 || (play.OffensivePlayCall == "SCREEN" && screenDownfield == 1))
      foul = {"Ineligible Man Downfield", -5, pen.LineOffender};
    const ShortCode& result = play.PassResultCode;
    const long odds = Draw(w, 100);
    const bool interference =
        (result == "C" && odds <= 16) || ((result == "I" || result == "X") && odds <= 2);
    if (interference) {
      if (play.PassRoute == "SHOVEL") return false;
      foul = {"Pass Interference", Option(w, 2) ? -15L : -10L, play.BallCarrier};
      const std::string rating =
          IsPlayer(play.BallCarrier) ? w.sides[off].Players[play.BallCarrier].PenaltyRating.Get() : "";
      // A roll of 1 to 10 at or under this chance turns interference back into holding. A "+"
      // carrier therefore keeps the interference call only on a 10, while a "-" carrier keeps it
      // unless one of the three play conditions applies.
      const long chance = rating == "+" ? 9 : rating == "-" ? 0 : 5;
      const long roll = Draw(w, 10);
      if (roll <= chance || play.PassDeflected == "Y" || play.TightCoverage == 1 || w.narration.ThrownAway == 1) {
        foul = {"Holding", holding, pen.LineOffender};
        pen.PenaltyMustAccept = "N";
        pen.PenaltyLossOfDown = "N";
      }
    }
  }
  return true;
}

// Step 11: half the distance to the own goal.
long HalfTheDistance(const World& w, long yards) {
  // Distance to the own goal is 100 minus this value. At 90 a ten-yard foul halves the remaining
  // 10: 10 / 2 + 0.5 is 5.5, cut to 5, so the result is -5. Beyond 98 no yards are left to give,
  // and a foul of 0 yards stays 0.
  const long spot = w.play.YardsToGoal;
  const long size = std::abs(yards);
  if (spot > 98) return 0;
  if ((size == 15 && spot > 70) || (size == 10 && spot > 80) || (size == 5 && spot > 90) || spot + size >= 100)
    return -static_cast<long>(Int((100 - spot) / 2.0 + 0.5));
  return yards;
}

// Steps 13 to 21: the computer defence's choice.
void DefenceChooses(World& w, const Foul& foul) {
  PenaltyState& pen = w.penalty;
  const PlayState& play = w.play;
  const KickState& k = w.kick;
  const bool punt = play.PlayCategory == 3;
  const long gain = play.YardsGained;
  std::string& decision = pen.PenaltyDecision;
  auto accept = [&] { decision = "A"; };
  auto decline = [&] { decision = "D"; };
  if (punt) {
    if (k.PuntYards - play.FumbleReturnYards > 35 + Draw(w, 5)) accept();
    if (play.TouchdownFlag == "Y" && play.FumbleReturnYards > 20 && play.FumbleFlag == "N") decline();
  }
  if (pen.PenaltyLossOfDown == "Y") {
    accept();
    pen.PenaltyDeclineAdvised = "Y";
  }
  if (play.PlayCategory > 2) {
    if (k.FieldGoalResult == "M") decline();
    if (k.FieldGoalResult == "G" && w.sides[play.DefenseSide].SideCoachType == "C") {
      accept();
      pen.PenaltyMustAccept = "Y";
    }
  }
  if (play.SafetyFlag == "Y") decline();
  if (pen.PenaltyMustAccept == "Y") accept();
  // The gain test sets the decision in every case, and the down test can then overturn it. On
  // third and 8 with a gain of 5, the first accepts and the second declines, because the defence
  // already has its stop.
  if (gain < -2) decline();
  else accept();
  if ((play.Down == 3 || play.Down == 4) && gain < play.YardsToGo) decline();
  if (punt) {
    // Estimates where the receiving side takes over. From 50 yards out, a 45-yard punt without a
    // return leaves 5, below the bar of 11 to 15, so a re-kick is wanted.
    if (play.YardsToGoal + k.KickReturnYards - k.PuntYards < 10 + Draw(w, 5)) {
      pen.PenaltyDeclineAdvised = "N";
      pen.PenaltyMustAccept = "Y";
    }
    if (k.KickResult == "TB" && std::abs(foul.Yards) < 6) {
      pen.PenaltyDeclineAdvised = "Y";
      pen.PenaltyMustAccept = "N";
    }
  }
  // Asks whether the yards would push the offence out of its kicker's range. At 30 yards with no
  // gain and an adjustment of 17, the kick is 47; against a longest of 50, a ten-yard foul makes
  // it 57, so the defence accepts.
  if (pen.PenaltyDeclineAdvised == "Y" && play.YardsToGoal < 60 && play.Down != 4) {
    const int kicker = w.sides[play.OffenseSide].FieldGoalKicker;
    const long longest = IsPlayer(kicker) ? static_cast<long>(w.sides[play.OffenseSide].StatLines[1][kicker].FieldGoalLong) : 0;
    long adjust = 17;
    if (w.league.LeagueRules.GoalpostLocation.Get() == "GOALLINE") adjust -= 10;
    if (w.league.LeagueRules.SeasonYear >= 2008) adjust += 1;
    const long after = play.YardsToGoal - gain + adjust;
    const long pushed = play.YardsToGoal + std::abs(foul.Yards) + adjust;
    if (after < longest + Draw(w, 3) && pushed > longest) {
      accept();
      pen.PenaltyMustAccept = "Y";
    }
  }
  if (pen.PenaltySafety == 1) accept();
  // Brings the flags into line with an accepted decision; a declined one leaves them as the tests
  // above set them.
  if (Accepted(decision)) {
    pen.PenaltyMustAccept = "Y";
    pen.PenaltyDeclineAdvised = "N";
  }
}

// Steps 22 to 26: what every call settles whoever chooses.
void SettleForEveryCall(World& w) {
  PenaltyState& pen = w.penalty;
  PlayState& play = w.play;
  const KickState& k = w.kick;
  const bool touchdown = play.TouchdownFlag == "Y";
  const bool punt = play.PlayCategory == 3;
  // Runs for human and computer defences alike and after the computer's choice, so these rules
  // override it.
  if (play.FumbleFlag == "D") pen.PenaltyDecision = "D";
  if ((play.FumbleFlag == "O" || play.FumbleFlag == "N") && touchdown) pen.PenaltyMustAccept = "Y";
  if (punt) {
    if (touchdown && play.FumbleFlag == "N") pen.PenaltyMustAccept = "Y";
    if (play.FumbleFlag == "D" && !touchdown) pen.PenaltyMustAccept = "N";
    if (play.FumbleFlag == "O") pen.PenaltyMustAccept = "Y";
  }
  if (play.PassResultCode == "I") {
    pen.PenaltyDecision = "D";
    pen.PenaltyDeclineAdvised = "Y";
    pen.PenaltyMustAccept = "N";
  }
  if (k.FieldGoalResult == "G" && w.sides[play.DefenseSide].SideCoachType == "C") pen.PenaltyMustAccept = "Y";
  if (play.PlayCategory == 5 && touchdown && play.FumbleFlag == "N") pen.PenaltyMustAccept = "Y";
  if (punt && touchdown && play.FumbleFlag == "N") {
    pen.PenaltyDeclineAdvised = "Y";
    pen.PenaltyMustAccept = "N";
  }
  // A scoring run or pass with the kickoff option keeps its touchdown. The fixed 15 yards replace
  // the earlier figure, including any half-the-distance cut, because they are walked off from the
  // kickoff spot.
  if (pen.PenaltyToKickoff == 1 && (play.PlayCategory == 1 || play.PlayCategory == 2) && touchdown) {
    pen.PenaltyMustAccept = "Y";
    pen.PenaltyYards = -15;
    pen.KickoffPenaltyYards = -15;
    pen.StatsPending = "Y";
  }
}

// Step 29.
void ApplyOutcome(World& w) {
  PenaltyState& pen = w.penalty;
  PlayState& play = w.play;
  KickState& k = w.kick;
  GameState& g = w.game;
  const int off = play.OffenseSide;
  const std::string& decision = pen.PenaltyDecision;
  // Both deferred outcomes count the penalty but return before the play is wiped, so its yards and
  // score stand.
  if (decision == "Tack-On Next Play") {
    pen.StatsPending = "Y";
    CountPenalty(w, off, pen.PenaltyYards);
    pen.PenaltyOnPlay = "Y";
    return;
  }
  if (decision == "Assess On Kickoff") {
    pen.StatsPending = "Y";
    CountPenalty(w, off, pen.PenaltyYards);
    pen.PenaltyOnPlay = "N";
    return;
  }
  if (Accepted(decision)) {
    // Punts under this option skipped the cut in the caller, so it happens here, before the yards
    // are counted and added to the drive. Moving it lower would record the full distance.
    if (play.PlayCategory == 3 && w.league.LeagueRules.PuntTeamPenaltyOption == 1)
      pen.PenaltyYards = static_cast<int>(HalfTheDistance(w, pen.PenaltyYards));
    if (play.OffensivePlayCall == "FIELDGOAL") play.OffensivePlayCall.clear();
    k.FieldGoalResult = "N";
    if (play.FumbleFlag == "O") play.FumbleReturnYards = 0;
    pen.PenaltyOnPlay = "Y";
    play.SafetyFlag = pen.PenaltySafety == 1 ? "Y" : "N";
    play.TouchdownFlag = "N";
    CountPenalty(w, off, pen.PenaltyYards);
    g.DriveYards += pen.PenaltyYards;
    k.PuntYards = 0;
    k.KickReturnYards = 0;
    // StatsPending must read the gain before it is zeroed. With loss of down the pass result and
    // fumble flag survive; otherwise they are cleared so the down can be replayed.
    if (pen.PenaltyLossOfDown == "Y") {
      pen.StatsPending = play.YardsGained < 1 ? "Y" : "N";
      play.YardsGained = 0;
    } else {
      pen.StatsPending = "N";
      play.YardsGained = 0;
      play.PassResultCode.clear();
      play.FumbleFlag = "N";
    }
    return;
  }
  if (Declined(decision)) {
    pen.KickPenaltyYards = 0;
    pen.PenaltyLossOfDown = "N";
    pen.PenaltyYards = 0;
  }
}

}  // namespace

void OffensivePenalty(World& w) {
  PenaltyState& pen = w.penalty;
  PlayState& play = w.play;
  const int off = play.OffenseSide;
  const bool punt = play.PlayCategory == 3;
  const bool puntOption = w.league.LeagueRules.PuntTeamPenaltyOption == 1;
  Foul foul;
  bool produced = false;
  // Retries refused fouls up to a fixed limit. If every attempt is refused, the foul half built by
  // the last one is used.
  for (int attempt = 0; attempt < kFoulChoiceLimit; ++attempt)
    if (ChooseFoul(w, foul, produced)) break;

  const bool pass = play.PlayCategory == 2;
  if (pass && (foul.Name == "Holding" || foul.Name == "Intentional Grounding") && play.PassResultCode != "I" &&
      play.PassResultCode != "K" && play.FumbleFlag != "D") {
    const long a = Draw(w, 4);
    const long b = Draw(w, 4);
    const long inside = Draw(w, 10);
    // Each of a and b is 1 to 4, so the foul must lie within 2 to 8 yards of the own goal. At 95,
    // draws of 2 and 3 just qualify, and 95 - 101 gives -6, one yard behind the goal line.
    if (play.YardsToGoal >= 100 - a - b && inside <= 9) {
      pen.PenaltySafety = 1;
      play.SafetyFlag = "Y";
      foul.Yards = play.YardsToGoal - 101;
      pen.PenaltyMustAccept = "Y";
      pen.PenaltyLossOfDown = "N";
    }
  }
  if (punt) {
    if (foul.Name == "Holding") foul = {"Offside", -5, pen.LineOffender};
    if (puntOption && w.kick.PuntYards - play.YardsToGoal - w.kick.KickReturnYards < -70)
      foul = {"Offside", -5, pen.LineOffender};
  }
  if (pen.FightOnPlay == 1) foul = {"Personal Foul", -15, pen.FightPlayer};
  // The suffix goes on after the last comparison of foul names; adding it sooner would make the
  // tests for "Holding" fail.
  foul.Name += "-Offense";
  pen.PenaltyCallText = foul.Name;
  ChargePlayer(w, off, foul.Offender);
  if (foul.Offender == 0) ChargeTeam(w);

  const bool offsetting = pen.OffsettingPenalties == "Y";
  // The offender has already been charged and the call text keeps his foul. Zero yards and the
  // offsetting flag then bypass the computer's choice and ApplyOutcome.
  if (offsetting) {
    foul.Name = "Offsetting Penalties";
    foul.Yards = 0;
    pen.PenaltySafety = 0;
    pen.PenaltyDecision = "A";
    play.TouchdownFlag = "N";
    pen.PenaltyMustAccept = "Y";
    pen.PenaltyOnPlay = "N";
    pen.StatsPending = "N";
    pen.PenaltyLossOfDown = "N";
    pen.PenaltyAutoFirstDown = "N";
    pen.PenaltyAddedToPlay = "N";
    pen.FightOnPlay = 0;
  }
  if (!(punt && puntOption)) foul.Yards = HalfTheDistance(w, foul.Yards);
  // Restores the safety distance that halving has just changed: at 95 yards, -6 had become -3.
  if (pen.PenaltySafety == 1) foul.Yards = play.YardsToGoal - 101;
  pen.PenaltyYards = static_cast<int>(foul.Yards);
  if (pen.PenaltyMustAccept == "Y" && (foul.Yards == 0 || foul.Yards == -1) && play.YardsGained < 1 &&
      pen.PenaltySafety != 1 && !offsetting)
    pen.PenaltyMustAccept = "N";

  const int def = play.DefenseSide;
  const bool computer = w.sides[def].SideCoachType == "C" || (w.game.ComputerBothDefenses == "Y" && !punt);
  if (computer && !offsetting) DefenceChooses(w, foul);
  SettleForEveryCall(w);

  // An accept that is required overrides advice to decline, so the dialog never sees both flags at
  // Y.
  if (pen.PenaltyMustAccept == "Y") pen.PenaltyDeclineAdvised = "N";
  pen.PenaltyName = offsetting ? foul.Name : foul.Name + "-" + pen.PenaltyPlayerName;
  ShowRefereeDialog(w);

  if (pen.PenaltySafety == 1) pen.PenaltyMustAccept = "Y";
  // These forced decisions come after the dialog so that they replace whatever decision stands by
  // then.
  if (produced) {
    pen.PenaltyMustAccept = "Y";
    pen.PenaltyDecision = "A";
  }
  if (pen.PenaltyToKickoff == 1 && pen.PenaltyMustAccept == "Y") {
    pen.PenaltyOnPlay = "Y";
    pen.StatsPending = "N";
    play.YardsGained = 0;
    pen.PenaltyDecision = "A";
  }
  const bool scored = play.TouchdownFlag == "Y" && (play.PlayCategory == 1 || play.PlayCategory == 2);
  if (scored && pen.PenaltyToKickoff == 1) pen.PenaltyDecision = "Assess On Kickoff";
  if (punt && pen.KickPenaltyOption == 2 && pen.PenaltyDecision != "D") pen.PenaltyDecision = "Tack-On Next Play";
  if (!offsetting) ApplyOutcome(w);
}

}  // namespace tf
