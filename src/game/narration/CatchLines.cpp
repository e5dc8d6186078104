// The moment the ball reaches the target: an ordinary catch with its rare set pieces, a catch
// that took an extra effort, a reach for the ball, the big hit at the catch and the drop.

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

// Puts the arrival of the ball into words, choosing each phrase from random draws and from the
// facts of the play. The functions share the told-flags in NarrationState, above all
// ReceiverNamed, ResultTold, CatchSpotTold and BigHitTold, so that one does not repeat what
// another has said. DescribeCatch first tries its rare set pieces, which return early, and
// otherwise builds the usual catch line and its extras. Both DescribeCatch and DescribeDrop hand
// an untold big hit to DescribeHitOnReceiver, which may change the play itself by marking the pass
// as dropped.
const std::string& R(const World& w) { return w.narration.BallCarrierName; }
const std::string& D(const World& w) { return w.narration.AssignedDefenderName; }
const std::string& PD(const World& w) { return w.play.PassDefenderName; }
bool Deflect(const World& w) { return w.play.OffensivePlayCall == "DEFLECTQB" || w.play.OffensivePlayCall == "DEFLECTL"; }

// Gate for the rare set pieces. The receiver must already be named, because the ricochet lines
// speak only of "he" and "his", and a play with its own story (extra effort, big hit, bad pass,
// tight coverage) is kept out.
bool CleanCatch(const World& w) {
  const NarrationState& n = w.narration;
  const PlayState& p = w.play;
  return n.ReceiverNamed == 1 && n.ExtraEffortCatch == 0 && n.BigHitOnCatch == 0 && p.DroppedPass != "Y" && n.ThrownAway == 0 && p.BadPassThrown != "Y" &&
         p.TightCoverage == 0;
}

// Callers use it twice in a row with 2, which gives a pause of no, one or two lines of dots.
void MaybeDots(World& w, long n) {
  if (OneIn(w, n)) AppendLine(w, "..");
}

std::string OffTheBody(World& w) {
  const long d = Draw(w, 10);
  return d == 1 ? "off his back" : d == 2 ? "off his knee" : d == 3 ? "off his foot" : d == 4 ? "off his hip" : d <= 7 ? "off his helmet" : "off his shoulder pads";
}

// 3. The ball ricochets off him and is ruled a catch.
void DescribeRicochetCatch(World& w) {
  AppendLine(w, OffTheBody(w));
  MaybeDots(w, 2);
  MaybeDots(w, 2);
  // A false call on purpose: the play counts as a catch, and the lines below take this one back
  // before "complete!".
  AppendLine(w, "incomplete");
  MaybeDots(w, 2);
  MaybeDots(w, 2);
  const long d = Draw(w, 10);
  AppendLine(w, d <= 3 ? "they're saying he caught it?" : d <= 6 ? "hold on, he caught it?" : "wait, he caught it?");
  AppendLine(w, "complete!");
}

// The flag is shared with DescribeGreatCatch, so the spot is told once whichever function gets
// there first.
void TellCatchSpot(World& w) {
  NarrationState& n = w.narration;
  if (n.CatchSpotTold == 1) return;
  n.CatchSpotTold = 1;
  ExtendLine(w, n.CatchSpotPhrase);
}

}  // namespace

std::string OffTheBodyText(World& w) { return OffTheBody(w); }

void DescribeCatch(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  if (ShortPbp(w) || Deflect(w)) return;
  // Set before any wording, so the hit told at the end of this function does not announce the
  // catch a second time.
  n.ResultTold = 1;
  const bool clean = CleanCatch(w);
  // Drawn before the other conditions are looked at, so the draw is spent on every ordinary catch.
  // Moving it behind them would change how many draws a play uses.
  const bool simultaneous = OneIn(w, 5000);
  if (simultaneous && clean && !PD(w).empty()) {
    DescribeSimultaneousCatch(w, "ruled a catch!");
    return;
  }
  const bool ricochet = OneIn(w, 30000);
  if (ricochet && clean) {
    DescribeRicochetCatch(w);
    return;
  }
  const bool jumped = OneIn(w, 500);
  // Coverage mode 1 is the open receiver, which would contradict a defender jumping the route. The
  // receiver need not be named yet, since the closing line names him.
  if (jumped && !D(w).empty() && p.TightCoverage == 0 && n.WobblyPassTold == 0 && n.TargetCoverageMode != 1 && n.ExtraEffortCatch == 0 &&
      n.BigHitOnCatch == 0 && p.BadPassThrown != "Y") {
    // When the route cannot be jumped, control falls through to the ordinary catch below.
    if (JumpableRoute(w)) {
      DescribeJumpedRoute(w);
      const long d = Draw(w, 10);
      AppendLine(w, d <= 2 ? "but " + R(w) + " makes the catch!" : d <= 4 ? "but " + R(w) + " has it!" : "but it's caught by " + R(w) + "!");
      n.ReceiverNamed = 1;
      n.ResultTold = 1;
      return;
    }
  }
  if (n.ReceiverNamed == 0) {
    const long d = Draw(w, 10);
    AppendLine(w, d <= 2 ? R(w) + " with the catch" : "caught by " + R(w));
    TellCatchSpot(w);
    if (n.CatchSpotYards < 0) ExtendLine(w, "!");
    n.SpeechParts[4].assign(CurrentLineView(w));
    const bool firstDraw = OneIn(w, 3);
    // The gain must be strictly greater than the distance: with 10 to go, 11 qualifies and 10 does
    // not. A name of at most 9 characters keeps either wording below within 36.
    if (p.YardsGained > p.YardsToGo && p.PassAirYards < 20 && p.YardsToGoal > 30 && firstDraw && R(w).size() < 10) {
      n.FirstDownCalledFlag = 1;
      const long e = Draw(w, 10);
      WriteLine(w, e <= 3 ? "caught for a first down by " + R(w) : "caught by " + R(w) + " for a first down");
      // Copied again because the speech text taken above still holds the wording without the first
      // down.
      n.SpeechParts[4].assign(CurrentLineView(w));
    }
  } else {
    const long d = Draw(w, 10);
    AppendLine(w, d <= 3 ? Phrase(w, 6) : "complete");
    if (DisplayOn(w)) CueCatchCrowdReaction(w);
    if (n.CatchSpotTold == 0) {
      n.CatchSpotTold = 1;
      // A line of 39 characters still takes the spot at its end. From 40 on the spot gets its own
      // line, trimmed because the phrase carries its own spacing for joining.
      if (CurrentLineView(w).size() > 39) AppendLine(w, Trim(n.CatchSpotPhrase));
      else ExtendLine(w, n.CatchSpotPhrase);
    }
  }
  const bool firstDownDraw = OneIn(w, 5);
  // A second chance for the first down, with a wider margin: with 10 to go it takes a gain of 13.
  // The flag keeps it from following the wording above that already said so.
  if (p.YardsGained > p.YardsToGo + 2 && p.PassAirYards < 20 && p.YardsToGoal > 30 && n.FirstDownCalledFlag == 0 && firstDownDraw) {
    n.FirstDownCalledFlag = 1;
    AppendLine(w, Draw(w, 10) <= 3 ? "first down" : "he's got the first down");
  }
  if (n.WobblyPassTold == 1) TrimAndExtendLine(w, "!");
  // The exclamation mark may already be there from the catch spot or the wobbly pass, hence the
  // check of the ending.
  if ((p.OffensivePlayCall == "BOMB" || p.OffensivePlayCall == "HAILMARY") && !EndsWith(CurrentLineView(w), "!")) ExtendLine(w, "!");
  if (n.BigHitOnCatch == 1 && n.BigHitTold == 0) DescribeHitOnReceiver(w);
}

// Three cases: a plain great catch, the end of a leap or dive already begun, and a leap or dive
// told whole with the receiver's name.
void DescribeGreatCatch(World& w) {
  NarrationState& n = w.narration;
  if (ShortPbp(w)) return;
  AdvanceLine(w);
  const ShortCode style = n.CatchStyle;
  const bool named = n.ReceiverNamed == 1;
  if (style != "LEAP" && style != "DIVE") {
    const long d = Draw(w, 10);
    if (named) {
      WriteLine(w, d == 1 ? "amazing catch" : "great catch");
    } else {
      WriteLine(w, d <= 3 ? R(w) + " with a great catch" : "great catch by " + R(w));
      n.ReceiverNamed = 1;
      n.SpeechParts[4].assign(CurrentLineView(w));
    }
  } else if (named) {
    // Begins with "and" because it continues an effort told before, such as "he leaps" from
    // DescribeReachForBall.
    const long d = Draw(w, 10);
    WriteLine(w, d == 1 ? "and makes the grab" : d == 2 ? "and hauls it in" : "and makes the catch");
  } else if (style == "DIVE") {
    n.DivingEffortTold = 1;
    const long d = Draw(w, 10);
    WriteLine(w, d <= 2 ? "diving grab by " + R(w) + "!" : d <= 4 ? R(w) + " with a diving catch!" : "diving catch by " + R(w) + "!");
    n.SpeechParts[4].assign(CurrentLineView(w));
  } else {
    n.LeapingEffortTold = 1;
    const long d = Draw(w, 10);
    WriteLine(w, d <= 2 ? "leaping grab by " + R(w) + "!" : d == 3 ? R(w) + " with a leaping catch!" : d == 4 ? R(w) + " with a leaping grab!"
                                                                                                      : "leaping catch by " + R(w) + "!");
    const bool amazingDraw = OneIn(w, 10);
    // A draw of 2 asks for a Receiving value of 5, and a draw of 7 asks for 10.
    const bool rateDraw = ExtrasOf(w, w.play.OffenseSide, w.play.BallCarrier).Receiving >= Draw(w, 7) + 3;
    if (amazingDraw && rateDraw) WriteLine(w, R(w), " with an amazing leaping catch!!");
    if (OneIn(w, 100)) WriteLine(w, "over the shoulder grab by ", R(w), "!");
    if (OneIn(w, 100)) WriteLine(w, "leaping one-handed grab by ", R(w), "!");
    // Taken after the optional rewordings, so speech gets the last one written.
    n.SpeechParts[4].assign(CurrentLineView(w));
  }
  // The spot goes in before the closing exclamation mark, which has to end the line.
  if (n.CatchSpotTold == 0) {
    TrimAndExtendLine(w, n.CatchSpotPhrase);
    n.CatchSpotTold = 1;
  }
  TrimAndExtendLine(w, "!");
}

void DescribeLeapAttempt(World& w) {
  NarrationState& n = w.narration;
  if (ShortPbp(w) || n.ThrownAway == 1) return;
  // DescribeIntendedReceiver reads this flag and stays silent after a leap.
  n.LeapingEffortTold = 1;
  const long d = Draw(w, 10);
  if (w.play.TightCoverage == 1) AppendLine(w, R(w), d == 1 ? " stretches" : d == 2 ? " goes up" : d == 3 ? " jumps" : d == 4 ? " elevates" : " leaps");
  else AppendLine(w, d == 1 ? "he jumps" : d == 2 ? "he goes up" : d == 3 ? "he stretches" : "he leaps");
}

// Tells a catch in full and then withdraws it. Routes other than these three leave no line at all.
void DescribeSteppedOutCatch(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  if (!IsOneOf(p.PassRoute, "OUT", "SIDELINE", "FLY")) return;
  WriteLine(w, "complete");
  if (HomeOffense(w) && DisplayOn(w)) CueCatchCrowdReaction(w);
  AppendLine(w, "out of bounds");
  // With 20 yards to the goal, 25 in the air is called a touchdown, while 15 reads "gain of 15".
  if (p.PassAirYards > p.YardsToGoal) {
    AppendLine(w, "Touchdown!");
    // Read after the append, so the count points at the touchdown line itself.
    n.TouchdownLabelLine = n.PbpLineCount;
    if (HomeOffense(w)) SetLineSound(w, n.PbpLineCount, 60);
  } else {
    AppendLine(w, "gain of ", p.PassAirYards);
  }
  for (const char* line : {"hold on", "they're ruling he stepped out", "before the catch", "incomplete"}) AppendLine(w, line);
}

void DescribeReachForBall(World& w) {
  NarrationState& n = w.narration;
  if (ShortPbp(w) || Deflect(w) || n.CatchStyle == "GREAT") return;
  // Forgets that he was named, so the lines below use his name again after a bad pass.
  if (w.play.BadPassThrown == "Y") n.ReceiverNamed = 0;
  AdvanceLine(w);
  // Must be read before the flag is set on the next line, or the text would always say "he".
  const bool named = n.ReceiverNamed == 1;
  if (!named) n.ReceiverNamed = 1;
  if (n.CatchStyle == "DIVE") {
    n.DivingEffortTold = 1;
    WriteLine(w, named ? std::string("he dives") : R(w) + " dives");
  } else if (n.CatchStyle == "LEAP") {
    n.LeapingEffortTold = 1;
    const long d = Draw(w, 10);
    const char* verb = d == 1 ? "stretches" : d == 2 ? "goes up" : d == 3 ? "jumps" : "leaps";
    WriteLine(w, named ? std::string("he") : R(w), " ", verb);
  }
}

void DescribeHitOnReceiver(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  if (ShortPbp(w)) return;
  const ShortCode& r = p.PassResultCode;
  // Tells the catch only if nobody has yet. After DescribeCatch this block is skipped and only the
  // hit is described.
  if (n.ResultTold == 0) {
    bool tell = false;
    if (r == "C") {
      const bool a = Draw(w, 100) < 60;
      const bool b = OneIn(w, 2);
      // The second way in needs little run after the catch: with 12 yards in the air, a gain of 13
      // qualifies and 14 does not.
      tell = a || (p.YardsGained < p.PassAirYards + 2 && b);
    } else {
      tell = Draw(w, 100) <= 20;
    }
    if (tell) {
      // The pass was not completed, yet the line below says it was caught. This flag makes the hit
      // the reason the ball came loose, and DescribeDrop finishes the story.
      if (r != "C") n.HitJarredBall = 1;
      n.ResultTold = 1;
      AppendLine(w, Draw(w, 10) <= 3 ? "caught by " + R(w) : "complete to " + R(w));
      n.SpeechParts[4].assign(CurrentLineView(w));
      if (DisplayOn(w)) CueCatchCrowdReaction(w);
    }
  }
  n.BigHitTold = 1;
  const long d = Draw(w, 10);
  AppendLine(w, d == 1 ? "hit by " + D(w) : d == 2 ? D(w) + " drills him" : d == 3 ? D(w) + " nails him" : d == 4 ? "hammered by " + D(w)
                : d == 5 ? "nailed by " + D(w) : d == 6 ? "hit hard by " + D(w) : "drilled by " + D(w));
  if (r == "C" && p.FumbleFlag == "N") AppendLine(w, "but ", R(w), Draw(w, 10) <= 2 ? " held on" : " hung on");
  // Changes the play, not just the text: later code that asks about a drop, such as
  // DescribeIntendedReceiver, sees it.
  if (n.HitJarredBall == 1 && r != "C") p.DroppedPass = "Y";
}

void DescribeDrop(World& w) {
  NarrationState& n = w.narration;
  if (ShortPbp(w)) return;
  // The hit comes first because it may set HitJarredBall, which the last line of this function
  // reads.
  if (n.BigHitOnCatch == 1 && n.BigHitTold == 0) DescribeHitOnReceiver(w);
  AdvanceLine(w);
  const long d = Draw(w, 10);
  if (n.ReceiverNamed == 0) {
    if (R(w).empty()) {
      WriteLine(w, "it's dropped!");
    } else {
      WriteLine(w, d == 1 ? R(w) + " " + Phrase(w, 90) : d == 2 ? "off the hands of " + R(w) : d == 3 ? "dropped by " + R(w)
                   : d == 4 ? "right through the hands of " + R(w) : d == 5 ? "it's dropped by " + R(w) : d <= 7 ? R(w) + " bobbles it"
                   : d == 8 ? "in and out of the hands of " + R(w) : R(w) + " dropped it");
      // Draws 6 and 7 are exactly those that chose "bobbles it" above. The two ranges must be
      // changed together.
      if (d == 6 || d == 7) n.BobbleTold = 1;
    }
  } else {
    WriteLine(w, d <= 2 ? "he dropped it" : d == 3 ? "he couldn't hang on" : d <= 6 ? Phrase(w, 88) : d <= 8 ? "right through his hands" : Phrase(w, 18));
    if (d >= 4 && d <= 6) n.BobbleTold = 1;
  }
  // A bobble leaves the outcome open, so this line closes it.
  if (n.BobbleTold == 1) {
    const long e = Draw(w, 10);
    AppendLine(w, e <= 2 ? "but can't hold on" : e == 3 ? "and he lost the handle" : e == 4 ? "and he can't hold on" : e == 5 ? "and he lost it" : "but he can't hold on");
  }
  if (n.HitJarredBall == 1) WriteLine(w, Draw(w, 10) <= 2 ? "and the hit jarred it loose" : "and he can't hang on");
}

}  // namespace tf
