// How the target was covered and what the defence did to the ball: the coverage line, the
// contested pass (near interceptions, tips, break-ups), a jumped route, whom an incomplete
// pass was meant for, and the interference talk.

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

// Tells how well the target was covered and what the defence did to the ball.
// DescribeTargetCoverage stores the assigned defender's name, which the other lines read, and
// picks a wording routine by coverage mode. DescribeContestedPass offers the play to the near
// interception first and tells an ordinary tip or break-up only if that declines.
// DescribeIntendedReceiver adds the coverage when it has not been told, then lets
// DecideInterference choose whether the tight coverage and the plea for a flag follow.
const std::string& R(const World& w) { return w.narration.BallCarrierName; }
const std::string& D(const World& w) { return w.narration.AssignedDefenderName; }
const std::string& PD(const World& w) { return w.play.PassDefenderName; }
// Strictly beyond the goal distance: with 20 yards to go to the goal, 21 in the air counts and 20
// does not.
bool EndZonePass(const World& w) { return w.play.PassAirYards > w.play.YardsToGoal; }


void CoverOpen(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  bool fell = false;
  const bool fallDraw = OneIn(w, 50);
  // The draw is already made, so short passes spend it too. Only throws of 10 yards or more can
  // have the defender fall.
  if (p.PassAirYards > 9 && fallDraw) {
    fell = true;
    AppendLine(w, D(w), " fell down!");
    // The defender who fell is also the one who made the tackle.
    if (p.Tackler != 0 && p.Tackler == AssignedDefender(w)) WriteLine(w, R(w), " is wide open!");
  }
  AppendLine(w, fell ? R(w) + " is open" : Phrase(w, 79));
  // A draw of 3 lets this through once the offset is above 8.
  if (w.screen.AnimationPlayOffset > Draw(w, 5) + 5) {
    if (fell) {
      WriteLine(w, R(w), " is wide open!");
    } else if (n.ReceiverNamed == 0) {
      WriteLine(w, R(w), " is wide open");
      // He has just been named, so later lines can say "he".
      n.ReceiverNamed = 1;
    } else {
      WriteLine(w, OneIn(w, 5) ? Phrase(w, 80) : "he's wide open!");
    }
  }
  if (EndZonePass(w)) {
    if (fell) WriteLine(w, R(w), " is wide open in the end zone!");
    else WriteLine(w, Draw(w, 10) == 3 ? "open in the end zone!" : "open in the end zone");
  }
}

void CoverCovered(World& w) {
  const PlayState& p = w.play;
  const long d = Draw(w, 10);
  // Without a defender's name the line must stand on its own, or it would end after "by".
  if (D(w).empty()) AppendLine(w, "well covered");
  else AppendLine(w, d <= 2 ? "covered by " + D(w) : Phrase(w, 149) + " " + D(w));
  const bool manDraw = OneIn(w, 2);
  // A rating of 7 passes on draws up to 3, and a rating of 10 passes on every draw.
  const bool ratingDraw = PlayerOf(w, p.DefenseSide, AssignedDefender(w)).BasePassDefense >= Draw(w, 6) + 4;
  if (p.CoverageType == "MAN" && manDraw && ratingDraw) {
    WriteLine(w, Phrase(w, 81));
    if (OneIn(w, 2) && !D(w).empty()) WriteLine(w, "well covered by ", D(w));
  }
  if (EndZonePass(w)) WriteLine(w, "covered in the end zone");
}

void CoverDouble(World& w) {
  const PlayState& p = w.play;
  const long d = Draw(w, 10);
  AppendLine(w, d == 1 ? "two guys on him" : d <= 3 ? "he's double covered" : d <= 5 ? "double covered" : Phrase(w, 82));
  // A completion without a touchdown leaves the end zone out, as the lines would otherwise
  // contradict each other.
  if (EndZonePass(w)) WriteLine(w, p.PassResultCode == "C" && p.TouchdownFlag != "Y" ? "double covered" : "double covered in the end zone");
  const bool deep = p.DeepZoneBacks >= Draw(w, 2);
  const bool third = OneIn(w, 3);
  const bool far = p.PassAirYards >= Draw(w, 10) + 10;
  const ShortCode& r = p.PassResultCode;
  // The less successful the pass, the likelier the extra remark: one in 50 for a catch, one in 20
  // for an incompletion, one in 10 for an interception and none for other results.
  const bool byResult = r == "C" ? OneIn(w, 50) : r == "X" ? OneIn(w, 20) : r == "I" ? OneIn(w, 10) : false;
  if (deep && third && far && byResult) WriteLine(w, Phrase(w, 175));
}

// The near interception of a contested pass; true when it told the result.
bool DescribeNearInterception(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const bool chance = Draw(w, 100) < 36;
  // Only an incomplete pass without a story of its own qualifies. False tells
  // DescribeContestedPass to go on with its ordinary wording.
  if (!(p.PassResultCode == "X" && !D(w).empty() && n.WobblyPassTold == 0 && n.ExtraEffortCatch == 0 && n.BigHitOnCatch == 0 && p.BadPassThrown != "Y" && chance)) return false;
  if (OneIn(w, 10)) {
    AppendLine(w, "deflected and nearly intercepted by ", D(w));
    return true;
  }
  if (!JumpableRoute(w)) return false;
  DescribeJumpedRoute(w);
  const long d = Draw(w, 10);
  AppendLine(w, d <= 2 ? "and bats it away" : d <= 4 ? "and swats it away" : d <= 6 ? "and tips it away" : "and knocks it down");
  std::string closing = "incomplete";
  if (OneIn(w, 30)) {
    WriteLine(w, "and picked it off!");
    // The mark covers only the line that claims the interception; the next line is set back to 0
    // once he loses the ball.
    SetLineTeam(w, n.PbpLineCount, 1);
    AppendLine(w, "but he can't hang on!");
    SetLineTeam(w, n.PbpLineCount, 0);
    if (OneIn(w, 2) && p.OffensivePlayCall == "SHORT") closing = "that would have been 6 the other way!";
  }
  AppendLine(w, closing);
  n.ResultTold = 1;
  return true;
}

}  // namespace

void DescribeTargetCoverage(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  if (ShortPbp(w)) return;
  // Double coverage, mode 3, skips this draw and goes on; the other modes are left untold when it
  // hits.
  if (n.TargetCoverageMode != 3 && OneIn(w, 2)) return;
  if (IsOneOf(p.OffensivePlayCall, "SCREEN", "SECONDARY", "FAKEPASS-HOLDER", "FAKERUN-KICKER", "FAKERUN-HOLDER")) return;
  if (AssignedDefenderBlitzes(w)) return;
  // Set only past all the early returns. If one of them was taken, DescribeIntendedReceiver may
  // still tell the coverage.
  n.CoverageLineTold = 1;
  // Must come before the switch, because the routines below read this name.
  n.AssignedDefenderName = DefName(w, AssignedDefender(w));
  switch (n.TargetCoverageMode) {
    case 1: CoverOpen(w); break;
    case 2: CoverCovered(w); break;
    case 3: CoverDouble(w); break;
    case 4: AppendLine(w, Phrase(w, 175)); break;
    default: break;
  }
  if (p.OffensivePlayCall == "HAILMARY") AppendLine(w, "..");
}

void DescribeContestedPass(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  if (ShortPbp(w)) return;
  if (IsOneOf(p.OffensivePlayCall, "FAKEPASS-HOLDER", "FAKERUN-KICKER", "FAKERUN-HOLDER")) return;
  if (DescribeNearInterception(w)) return;
  const ShortCode& r = p.PassResultCode;
  // Opens an empty line so that its number can be kept as the deflection line before any wording
  // is chosen.
  AppendLine(w, "");
  n.DeflectionLine = n.PbpLineCount;
  const long d = Draw(w, 20);
  if (d == 1) {
    // A false completion, taken back by the two lines that follow. It returns at once and leaves
    // the speech text for the deflection untouched.
    if (r == "X") {
      WriteLine(w, "complete");
      if (DisplayOn(w)) CueCatchCrowdReaction(w);
      const long e = Draw(w, 10);
      AppendLine(w, e == 1 ? "wait a minute!" : e == 2 ? "maybe not!" : "no!");
      const long f = Draw(w, 10);
      AppendLine(w, f == 1 ? PD(w) + " broke it up!" : f == 2 ? PD(w) + " ripped it out!" : "broken up by " + PD(w) + "!");
      return;
    }
    WriteLine(w, "deflected by ", PD(w));
    // The catch is still to be told, and after the defender's name "he" would be unclear, so the
    // receiver gets named again.
    if (r == "C") n.ReceiverNamed = 0;
  } else if (d <= 5) {
    WriteLine(w, PD(w), " ", Trim(Phrase(w, 85)));
  } else if (d <= 9) {
    WriteLine(w, Phrase(w, 19), " ", PD(w));
  } else if (d <= 11) {
    WriteLine(w, "broken up by ", PD(w));
  } else if (d <= 18) {
    WriteLine(w, "tipped by ", PD(w));
  } else {
    WriteLine(w, "deflected by ", PD(w));
    const bool rare = OneIn(w, 100);
    if (p.FourthDownBreakup != 1 && p.PassDefender != 0 && p.PassDefender == AssignedDefender(w) && rare) {
      const long e = Draw(w, 10);
      WriteLine(w, e <= 3 ? "off the helmet of " + PD(w) + "!" : "off the back of " + PD(w) + "'s head!");
    }
  }
  // Comes after the general wording and has the last word before the speech text is copied.
  if (p.FourthDownBreakup == 1) {
    const long e = Draw(w, 10);
    WriteLine(w, e == 1 ? "knocked away by " + PD(w) : e <= 4 ? PD(w) + " just knocks it down" : "knocked down by " + PD(w));
  }
  n.SpeechParts[5].assign(CurrentLineView(w));
  // The result decides the odds of a ball batted up: one in 10 when intercepted, one in 30 when
  // incomplete, one in 100 when caught.
  const bool batted = (r == "I" && OneIn(w, 10)) || (r == "X" && OneIn(w, 30)) || (r == "C" && OneIn(w, 100));
  if (!batted) return;
  if (OneIn(w, 2)) {
    const long e = Draw(w, 10);
    AppendLine(w, e <= 2 ? "in the air" : e == 3 ? "up in the air" : "high in the air!");
  } else {
    const long f = Draw(w, 10);
    WriteLine(w, f == 1 ? "tipped up by " + PD(w) : f == 2 ? PD(w) + " batted it up" : f == 3 ? PD(w) + " knocked it in the air" : "batted up by " + PD(w));
    n.SpeechParts[5].assign(CurrentLineView(w));
  }
}

void DescribeJumpedRoute(World& w) {
  // On an interception the name comes from the play's covering defender instead of the assigned
  // one.
  const std::string defender = w.play.PassResultCode == "I" ? w.play.CoveringDefenderName : D(w);
  const std::string target = w.narration.ReceiverNamed == 1 ? std::string("him") : R(w);
  const long d = Draw(w, 10);
  std::string line = d <= 2 ? defender + " jumps in front of " + target : d <= 6 ? defender + " steps in front of " + target : defender + " jumps the route";
  // The longer wordings add 19 characters to the two names: names of 26 together make 45 and stay,
  // 27 make 46 and fall back to the short form.
  if (line.size() > 45) line = defender + " jumps the route";
  AppendLine(w, line);
}

void DescribeIntendedReceiver(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  if (ShortPbp(w)) return;
  // Each of these has already told what became of the receiver, or there was no real target.
  if (n.LeapingEffortTold == 1 || n.DivingEffortTold == 1 || n.BobbleTold == 1 || p.DroppedPass == "Y" || n.ThrownAway == 1) return;
  if (p.PassResultCode == "I" || p.PassDeflected == "Y" || IsOneOf(p.OffensivePlayCall, "DEFLECTQB", "DEFLECTL", "HAILMARY")) return;
  const long d = Draw(w, 10);
  AppendLine(w, d == 1 ? R(w) + " was the intended receiver" : d == 2 ? "trying for " + R(w) : d == 4 ? "pass was intended for " + R(w) : "intended for " + R(w));
  if (n.CoverageLineTold == 1 || AssignedDefenderBlitzes(w)) return;
  // The defender who played the ball goes before the assigned one. The name is stored because the
  // tight coverage lines below read it.
  n.AssignedDefenderName = DefName(w, p.PassDefender != 0 ? p.PassDefender : AssignedDefender(w));
  if (Trim(D(w)).size() > 3 && p.TightCoverage == 0 && p.OffensivePlayCall != "FAKEPASS") {
    const long e = Draw(w, 10);
    AppendLine(w, e <= 2 ? "covered by " + D(w) : D(w) + " on the coverage");
    if (PlayerOf(w, p.DefenseSide, AssignedDefender(w)).BasePassDefense >= Draw(w, 5) + 5) {
      const long f = Draw(w, 10);
      WriteLine(w, f <= 3 ? "tight coverage by " + D(w) : "good coverage by " + D(w));
    }
  }
  if (n.TargetCoverageMode == 1 || n.TargetCoverageMode == 2) {
    // Decided first, since the lines below depend on its answer. They say "him", which works
    // because the receiver was named above.
    DecideInterference(w);
    if (n.InterferenceDrawn == 1) {
      DescribeTightCoverage(w);
      if (OneIn(w, 4)) DescribeFlagPlea(w);
    }
  }
}

void DecideInterference(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  // Cleared each time so that an earlier play's answer cannot carry over.
  n.InterferenceDrawn = 0;
  const int d = AssignedDefender(w);
  const std::string marker = PlayerOf(w, p.DefenseSide, d).PenaltyRating.Get();
  const bool draftTeam = ValidSide(p.DefenseSide) && w.sides[p.DefenseSide].SideTeamHeader.TeamKind.Get() == "D";
  long chance = 25;
  if (marker == "-") chance = draftTeam ? 30 : 45;
  if (marker == "+") chance = 7;
  // Applies only to a blank marker, so the base is still 25 here: a PassDefense of 8 gives 25 + 3
  // - 4 = 24, and better defenders go lower.
  if (marker.empty() && SeasonOf(w, p.DefenseSide, d) < 2012) chance = chance + 3 - CInt(ExtrasOf(w, p.DefenseSide, d).PassDefense / 2.0);
  const bool rusher = ExtrasOf(w, p.DefenseSide, d).PassRush >= Draw(w, 5);
  // Adds to the "-" cases only: 45 becomes 60, and 30 becomes 45 for a draft team.
  if (marker == "-" && rusher) chance += 15;
  if (chance >= Draw(w, 100)) n.InterferenceDrawn = 1;
}

void DescribeTightCoverage(World& w) {
  const long d = Draw(w, 10);
  WriteLine(w, d == 1 ? D(w) + " was tangled up with him" : d <= 3 ? "tight coverage by " + D(w) : d <= 5 ? D(w) + " was draped all over him" : D(w) + " was all over him");
}

void DescribeFlagPlea(World& w) {
  const long d = Draw(w, 10);
  AppendLine(w, R(w), d == 1 ? " is pleading for a flag!" : d == 2 ? " is screaming for a flag!" : d <= 4 ? " wants an interference call!" : " wants a flag!");
}

}  // namespace tf
