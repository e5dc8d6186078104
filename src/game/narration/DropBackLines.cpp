// Between the snap and the throw: the fake hand-off of a play-action pass, the drop-back by
// depth and call or a rollout, and the set-up of the trick passes (fake punt, fake field goal,
// flea flickers, pass back to the quarterback, halfback, receiver and double passes).

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

const std::string& Qb(const World& w) { return w.narration.QuarterbackName; }
const std::string& Passer(const World& w) { return w.narration.PasserName; }

// A line of more than 29 characters falls back to a short fixed wording. A 12-letter name, a space
// and a 17-letter phrase make 30, so the phrase is dropped.
std::string FadesBack(const World& w) {
  const std::string line = Qb(w) + " " + Phrase(w, 23);
  return line.size() > 29 ? Qb(w) + " back to pass" : line;
}

std::string LateralLine(World& w) { return Draw(w, 10) <= 3 ? "that's a lateral" : "that was a lateral"; }

void DescribeFakePunt(World& w) {
  NarrationState& n = w.narration;
  const int snapper = w.sides[w.play.OffenseSide].LongSnapper;
  // The snapper's name is stored before the line that speaks it. The fake field goal reads the
  // same field without setting it, so there it must be filled beforehand.
  n.SnapperName = Trim(OffName(w, snapper));
  WriteLine(w, n.PunterName, " back to punt");
  AppendLine(w, "the snap from ", n.SnapperName);
  AppendLine(w, n.PunterName, " is looking to pass!");
}

void DescribeFakeFieldGoal(World& w) {
  const NarrationState& n = w.narration;
  // KickDistance was worked out by DescribeDropBack just before this call.
  WriteLine(w, Num(w.kick.KickDistance), " ", Phrase(w, 106), " ", n.KickerName);
  AppendLine(w, n.HolderName, " to hold");
  AppendLine(w, "the snap from ", n.SnapperName);
  if (Draw(w, 2) == 1) AppendLine(w, "fake!");
  AppendLine(w, n.HolderName, " is looking to pass!");
}

void DescribeReverseFleaFlicker(World& w) {
  NarrationState& n = w.narration;
  const long d = Draw(w, 10);
  // The hand-off has to be told first, because LeadBackName is overwritten below with the man on
  // the reverse and keeps that name afterwards.
  WriteLine(w, d <= 2 ? std::string("hand off to ") : d <= 4 ? Qb(w) + " gives to " : Qb(w) + " " + Phrase(w, 167) + " ", n.LeadBackName);
  // The slot after the last back takes the reverse, so two backs give slot 3. If that man is
  // already the ball carrier, slot 5 takes it; the test for 0 keeps an empty slot from matching an
  // unset carrier.
  int slot = FormationBacks(w) + 1;
  if (OffenseSlotPlayer(w, slot) == w.play.BallCarrier && w.play.BallCarrier != 0) slot = 5;
  n.LeadBackName = OffName(w, OffenseSlotPlayer(w, slot));
  const long d2 = Draw(w, 10);
  AppendLine(w, (d2 == 3 || d2 == 4) ? n.LeadBackName + " on the reverse!" : "reverse to " + n.LeadBackName + "!");
  AppendLine(w, "he pitches it back to ", Qb(w));
  if (Draw(w, 3) == 1) AppendLine(w, "flea flicker!");
}

void DescribePassToQuarterback(World& w) {
  const PlayState& p = w.play;
  int slot = 0;
  // The search looks for the quarterback among slots 1 to 5. An unset index of 0 is kept from
  // matching an empty slot, and a later match would replace an earlier one.
  for (int s = 1; s <= 5; ++s)
    if (p.QuarterbackIndex != 0 && OffenseSlotPlayer(w, s) == p.QuarterbackIndex) slot = s;
  if (OffenseSlotPosition(w, slot) == "RB") {
    WriteLine(w, Phrase(w, 43), " ", Passer(w));
    AppendLine(w, Draw(w, 2) == 1 ? "sweep left" : "sweep right");
    AppendLine(w, Phrase(w, 171));
    return;
  }
  WriteLine(w, FadesBack(w));
  AppendLine(w, "short out to ", Passer(w));
  AppendLine(w, Phrase(w, 6));
  AppendLine(w, LateralLine(w));
}

void DescribeReceiverPass(World& w) {
  WriteLine(w, FadesBack(w));
  // When the receiver throws, one lateral puts the ball in his hands. When the quarterback is
  // still the passer, the ball goes out to slot 1 and comes back to him, so the second pass is
  // his.
  if (Passer(w) != Qb(w)) {
    AppendLine(w, "short out to ", Passer(w));
    AppendLine(w, Phrase(w, 6));
    AppendLine(w, LateralLine(w));
  } else {
    AppendLine(w, "quick out to ", OffName(w, OffenseSlotPlayer(w, 1)));
    AppendLine(w, Phrase(w, 6));
    AppendLine(w, LateralLine(w));
    AppendLine(w, "back to ", Qb(w), "!");
  }
  AppendLine(w, Phrase(w, 171));
}

void DescribeOrdinaryDropBack(World& w, const std::string& P) {
  const PlayState& p = w.play;
  const std::string passer = Passer(w);
  // PasserReference may give "he" in place of a name. The choice is kept through the whole
  // routine, and the pronoun wordings are fixed texts that need no length check.
  const bool he = P == "he";
  if (!he) {
    const std::string line = passer + " " + Phrase(w, 23);
    if (line.size() > 29) {
      WriteLine(w, passer, Draw(w, 10) <= 3 ? " fades back to pass" : " back to pass");
    } else {
      WriteLine(w, line);
    }
  } else {
    const long d = Draw(w, 10);
    WriteLine(w, d <= 2 ? "fades back to pass" : d <= 4 ? "drops back to pass" : "he fades back to pass");
  }
  const bool safeDraw = Draw(w, 3) == 1;
  // A rollout replaces the drop, so the routine ends here without telling its depth. A play marked
  // safe rolls out on one draw in three.
  if (p.QbRollout == "Y" || (p.PlaySafe == 1 && safeDraw)) {
    WriteLine(w, he ? std::string("he rolls outside") : passer + " " + Phrase(w, 68));
    return;
  }
  const bool drop = Draw(w, 2) == 1;
  // The depth of the drop is told about half the time, but a QUICK route gets it regardless.
  if (!(drop || p.PassRoute == "QUICK")) return;
  const bool shotgun = p.ShotgunFlag == "Y" || p.PistolFlag == 1;
  LongCode call = p.OffensivePlayCall;
  // From the shotgun or pistol a short call is cleared in this local copy, so the general wording
  // below is used and no step drop is told. The play state keeps its call.
  if (call == "SHORT" && shotgun) call.clear();
  if (call == "SHORT") {
    if (!he) {
      const long d = Draw(w, 10);
      const std::string line = passer + (d == 1 || d == 5 || d == 6 ? std::string(" with a short drop") : d == 2 ? std::string(" with a quick drop")
                                         : d == 3 ? std::string(" with 3 step drop") : d == 4 ? std::string(" sets to throw") : " " + Phrase(w, 69));
      WriteLine(w, line.size() > 29 ? passer + " with a short drop" : line);
    } else {
      const long d = Draw(w, 10);
      WriteLine(w, d <= 2 ? "takes a quick drop" : d == 3 ? "takes a 3 step drop" : d <= 6 ? "he sets to throw" : "takes a short drop");
    }
  } else if (call == "LONG" || call == "BOMB" || call == "SCREEN") {
    if (!he) {
      const long d = Draw(w, 10);
      const std::string line = passer + (d == 1 ? std::string(" drops deep in the pocket") : d == 2 ? std::string(" fades deep in the pocket")
                                         : d == 3 ? std::string(" with a 7 step drop") : " " + Phrase(w, 70));
      WriteLine(w, line.size() > 29 ? passer + " fades back to pass" : line);
    } else {
      const long d = Draw(w, 10);
      WriteLine(w, d <= 2 ? "drops back to pass" : d == 3 ? "takes a 5 step drop" : d <= 6 ? "he fades deep" : "takes a deep drop");
    }
  } else {
    const std::string line = passer + " " + Phrase(w, 23);
    WriteLine(w, line.size() > 29 ? Qb(w) + " fades back to pass" : line);
    if (Draw(w, 2) == 1) {
      const long d = Draw(w, 10);
      if (!he) {
        std::string text = d == 1 ? passer + " to throw" : (d == 2 || d == 4) ? passer + " back to pass" : d == 3 ? passer + " sets to throw"
                           : passer + " " + Phrase(w, 23);
        // Only the drawn phrase can run long, so the check applies from a draw of 5 up; the fixed
        // wordings before it are left as they are.
        if (d >= 5 && text.size() >= 30) text = Qb(w) + " fades back to pass";
        WriteLine(w, text);
      } else {
        WriteLine(w, d <= 2 ? "back to pass" : d <= 4 ? "drops back to pass" : d <= 6 ? "sets to throw" : "fades back to pass");
      }
    }
    if (p.PassRoute == "FADE" && !shotgun) WriteLine(w, he ? std::string("he takes a quick drop") : passer + " " + Phrase(w, 69));
  }
}

}  // namespace

void DescribePlayAction(World& w) {
  const PlayState& p = w.play;
  AppendLine(w, Draw(w, 10) <= 3 ? Phrase(w, 170) : "play action");
  const bool d5 = Draw(w, 5) == 1;
  const bool rare = Draw(w, 30) == 1;
  // The mock hand-off needs a back in the formation and a draw of 1 in 5. On results other than
  // "C" it also needs the 1-in-30 draw, so the closing praise seldom precedes a pass that was not
  // completed.
  if (!(d5 && FormationBacks(w) > 0 && (p.PassResultCode == "C" || rare))) return;
  const std::string qb = Qb(w);
  const std::string rb = OffName(w, OffenseSlotPlayer(w, 1));
  switch (Draw(w, 10)) {
    case 1: WriteLine(w, qb, " gives to ", rb); break;
    case 2: WriteLine(w, qb, " hands to ", rb); break;
    case 3: WriteLine(w, rb, " with the hand off"); break;
    case 4: WriteLine(w, "the hand off to ", rb); break;
    case 5:
    case 6: WriteLine(w, qb, " ", Phrase(w, 42), " ", rb); break;
    case 7:
    case 8: WriteLine(w, Phrase(w, 43), " ", rb); break;
    default: WriteLine(w, rb, " ", Phrase(w, 44)); break;
  }
  AppendLine(w, qb, " still has it");
  AppendLine(w, "great play action!");
}

void DescribeDropBack(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  // The reference is taken from the last line told, so it must be read before AdvanceLine moves
  // on.
  const std::string P = PasserReference(w, LineView(w, w.narration.PbpLineCount));
  // Adding 1 points DropBackLine at the line that AdvanceLine is about to open.
  n.DropBackLine = n.PbpLineCount + 1;
  // The fake field goal needs a distance although nothing is kicked. From 30 yards out it is 47,
  // or 48 when the league season is after 2007.
  w.kick.KickDistance = p.YardsToGoal + 17 + (w.league.LeagueRules.SeasonYear > 2007 ? 1 : 0);
  AdvanceLine(w);
  // The trick passes are told apart by CalledPlayCode, while the ordinary drop-back judges its
  // depth by OffensivePlayCall.
  const LongCode& called = p.CalledPlayCode;
  if (called == "FAKEPASS") {
    DescribeFakePunt(w);
  } else if (called == "FAKEPASS-HOLDER") {
    DescribeFakeFieldGoal(w);
  } else if (called == "FLEAFLKR") {
    WriteLine(w, "hand off to ", n.LeadBackName);
    AppendLine(w, "he pitches it back to ", Qb(w));
    if (Draw(w, 3) == 1) AppendLine(w, "flea flicker!");
  } else if (called == "REVERSEFLEAFLKR") {
    DescribeReverseFleaFlicker(w);
  } else if (called == "PASSTOQB") {
    DescribePassToQuarterback(w);
  } else if (called == "RBPASS") {
    WriteLine(w, Phrase(w, 43), " ", Passer(w));
    AppendLine(w, Draw(w, 2) == 1 ? "sweep left" : "sweep right");
    AppendLine(w, Phrase(w, 171));
  } else if (called == "WRPASS" || called == "TEPASS") {
    DescribeReceiverPass(w);
  } else if (called == "DOUBLEPASS") {
    WriteLine(w, Qb(w), " ", Phrase(w, 23));
    AppendLine(w, "quick out to ", n.LeadBackName);
    AppendLine(w, "complete");
    if (DisplayOn(w)) CueCatchCrowdReaction(w);
    AppendLine(w, "that was a lateral");
    AppendLine(w, "he tosses it back to ", Qb(w), "!");
  } else {
    DescribeOrdinaryDropBack(w, P);
  }
}

}  // namespace tf
