// The throw stage of the pass narration: a hit on the passer as he throws, the throw line by
// the call and the route with its embellishments (back-shoulder throw, bullet, touch pass,
// off the back foot, wobbly pass), the catch-spot phrase and the coverage mode of the target.

#include "game/narration/NarrationInternal.h"
#include "game/narration/PassNarration.h"

namespace tf {

namespace {

using namespace narr;

// Hands back a reference into the narration state, so a caller that needs the name to hold while
// lines are being written takes its own copy, as DescribeThrowLine does.
const std::string& R(const World& w) { return w.narration.BallCarrierName; }
bool Doubled(const World& w) {
  // Slots 1 to 5 are read. The test for above zero keeps an empty slot from matching a ball
  // carrier index of 0, which would report double coverage with nobody covered.
  for (int i = 1; i <= 5; ++i)
    if (w.play.DoubleCoveredReceivers[i] > 0 && w.play.DoubleCoveredReceivers[i] == w.play.BallCarrier) return true;
  return false;
}
// True when the passer is the player in offense slot 6. The zero test keeps an unset passer index
// from matching an empty slot.
bool FormationQuarterbackThrows(const World& w) {
  return w.play.QuarterbackIndex != 0 && w.play.QuarterbackIndex == OffenseSlotPlayer(w, 6);
}
// Refers to the passer in view of the line before the current one. It suits steps that rewrite the
// current line, because the listener has just heard the one before it. The answer can be plain
// "he", which DescribeShortThrow tests for.
std::string PreviousLineReference(const World& w) { return PasserReference(w, LineView(w, w.narration.PbpLineCount - 1)); }

// Flag and text go together: later steps read ReceiverNamed to decide whether the name still has
// to be told. AddCatchSpotToThrow wants it at 1, DescribeQuickCatch at 0.
void NameTarget(World& w) {
  w.narration.ReceiverNamed = 1;
  ExtendLine(w, " to ", R(w));
}

// A big hit counts as a reason to name the target only if the pass was not completed.
bool HitAfterCatchOnMiss(const World& w) { return w.narration.BigHitOnCatch == 1 && w.play.PassResultCode != "C"; }

// T1. The rusher who got to the passer hits him as he throws, or just after.
void DescribeHitOnThrow(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  if (p.QuarterbackHurried != "Y") return;
  const ShortCode& r = p.PassResultCode;
  // The result sets the first threshold: a draw of 5 gives a hit on an interception ("I") but not
  // on an incompletion ("X") or a completion ("C"). Other result codes leave the flag as it stood.
  if (r == "C") n.PasserHitOnThrow = Draw(w, 10) == 1 ? 1 : 0;
  if (r == "X") n.PasserHitOnThrow = Draw(w, 10) <= 4 ? 1 : 0;
  if (r == "I") n.PasserHitOnThrow = Draw(w, 10) <= 6 ? 1 : 0;
  if (r == "X" || r == "I") {
    // Both draws are made before the test, so the number of draws does not depend on coverage or
    // pass quality. Moving them into the condition would let short-circuiting skip one and shift
    // the draws that follow.
    const bool looseDraw = Draw(w, 2) == 1;
    const bool hitDraw = Draw(w, 10) < 8;
    // A second chance for bad passes, which can raise the flag but not lower it. An incompletion
    // whose first draw was 8 still becomes a hit if hitDraw comes from a 5 and coverage is not
    // tight.
    if (p.BadPassThrown == "Y" && (p.TightCoverage == 0 || looseDraw) && hitDraw) n.PasserHitOnThrow = 1;
  }
  // The vetoes come after the draws so that they win over them. A chase or a long time to throw
  // already told rules the hit out; on a screen only a draw of 10 lets it stand.
  if (n.ChaseTold == 1) n.PasserHitOnThrow = 0;
  const bool screenDraw = Draw(w, 10) < 10;
  if (p.OffensivePlayCall == "SCREEN" && screenDraw) n.PasserHitOnThrow = 0;
  if (n.TimeToThrowTold == 1) n.PasserHitOnThrow = 0;
  if (n.PasserHitOnThrow != 1) return;
  // The side and the player index are checked before they index the table. The count goes up
  // before the choice of telling the hit now or later, so a pending hit is counted too.
  if (ValidPlayer(p.QuarterbackIndex) && p.OffenseSide >= 1 && p.OffenseSide <= kGameSides) n.QbHitCount[p.OffenseSide][p.QuarterbackIndex] += 1;
  // On a 1 the hit is left pending and no text is written. HitAsHeThrowsTold is not set on this
  // path, so the later steps that it blocks can still run.
  if (Draw(w, 3) == 1) {
    n.HitAfterThrowPending = 1;
    return;
  }
  // This flag steers the rest of the stage: it rules out the back-shoulder, bullet, short,
  // quick-catch and off-balance steps, and DescribeWobblyPass requires it.
  n.HitAsHeThrowsTold = 1;
  const std::string& passer = n.PasserName;
  const long d = Draw(w, 10);
  AppendLine(w, passer, d <= 2 ? " is drilled as he throws!" : d == 3 ? " is nailed as he throws!" : d <= 5 ? " throws and takes a hit!"
                          : d == 6 ? " throws and gets leveled!" : d == 7 ? " throws and gets drilled!" : " is hit as he throws!");
  n.PasserHitLine = n.PbpLineCount;
  if (Draw(w, 10) <= 7) {
    const std::string& rusher = w.play.PassRusherName;
    const long d2 = Draw(w, 10);
    std::string line = d2 <= 2 ? rusher + " nails " + passer + " as he throws!" : d2 <= 4 ? rusher + " drills " + passer + " as he throws!"
                       : d2 <= 6 ? passer + " is hit by " + rusher + " as he throws!" : d2 <= 8 ? passer + " throws and takes a hit from " + rusher + "!"
                       : rusher + " hits " + passer + " as he throws!";
    // The two names can make the line long. Above 45 characters the rusher is dropped and only the
    // passer is named.
    if (line.size() > 45) line = passer + " is hit as he throws!";
    WriteLine(w, line);
  }
  n.SpeechParts[3].assign(CurrentLineView(w));
}

// The naming rules of the throw line by the depth of the call.
bool NamingShort(World& w) {
  // The first draw is enough by itself; the second counts only when BadPassThrown is exactly "N".
  // With draws of 7 and 5 the target is named on an "N" pass and otherwise only through
  // HitAfterCatchOnMiss.
  const bool a = Draw(w, 10) < 6;
  const bool b = Draw(w, 10) < 6;
  return a || (w.play.BadPassThrown == "N" && b) || HitAfterCatchOnMiss(w);
}

bool NamingMedium(World& w) {
  const NarrationState& n = w.narration;
  const bool a = Draw(w, 10) < 5;
  const bool b = Draw(w, 10) < 6;
  const bool c = Draw(w, 2) == 1;
  // Two parts must hold: a reason to name the target, and room for it. Once the hit on the passer
  // has been told, the name gets through only if the last draw was 1.
  return (Doubled(w) || a || (w.play.BadPassThrown == "N" && b) || n.PasserHitOnThrow == 1 || HitAfterCatchOnMiss(w)) && (c || n.HitAsHeThrowsTold == 0);
}

bool NamingDeep(World& w, long first, long second) {
  const NarrationState& n = w.narration;
  const bool a = Draw(w, 10) < first;
  const bool b = Draw(w, 10) < second;
  // Stricter than NamingMedium: a told hit blocks the name outright. The limits are exclusive, so
  // a call with 3 and 4 passes on draws below 3 and below 4.
  return n.HitAsHeThrowsTold == 0 && (Doubled(w) || a || (w.play.BadPassThrown == "N" && b) || HitAfterCatchOnMiss(w));
}

std::string DeepWording(World& w, const std::string& P) {
  const long d = Draw(w, 10);
  return P + (d <= 2 ? " airs it out" : d <= 4 ? " throws a high arcing pass" : d <= 6 ? " throws deep" : " throws deep downfield");
}

bool IntoTheWind(World& w, long odds) {
  // The level must reach the draw plus 3: level 5 passes with a draw of 2 (5 >= 5) and fails with
  // 3. The wind must also blow in direction "-", and the draw out of odds must be 1, so larger
  // odds make the line rarer.
  const bool strong = w.game.GameWindLevel >= Draw(w, 5) + 3;
  const bool draw = Draw(w, odds) == 1;
  return w.game.WindDirection == "-" && strong && draw;
}

// A throw that comes within 3 yards of the goal line also counts: 12 air yards with 15 to go
// passes, since 12 + 3 >= 15. Inside the 15 any throw does.
bool NearGoal(const World& w) { return w.play.PassAirYards + 3 >= w.play.YardsToGoal || w.play.YardsToGoal < 15; }

// The opening of a pass to a secondary, seam or isolated receiver: the passer cannot find
// his first man. Returns the passer reference of the line before the throw line.
std::string SecondaryOpening(World& w) {
  NarrationState& n = w.narration;
  const bool draw = Draw(w, 10) < 9;
  // The opening is told only for a pass that is not bad, with no hit told and no scramble yards
  // gained.
  if (w.play.BadPassThrown != "Y" && draw && n.HitAsHeThrowsTold == 0 && w.play.ScrambleYards <= 0) {
    DescribeNoOpenReceiver(w);
    AdvanceLine(w);
  }
  // Set on both paths because the callers put the receiver's name into their wordings. The passer
  // reference is taken last, after AdvanceLine, so that it follows from the opening line when
  // there is one.
  n.ReceiverNamed = 1;
  return PreviousLineReference(w);
}

// A flipped ball: the passer looks sacked but got rid of it.
void DescribeFlippedBall(World& w) {
  const PlayState& p = w.play;
  const bool rare = Draw(w, 150) == 1;
  // The throw must be short against a moving limit: 5 air yards pass with a draw of 3 (5 < 6) but
  // not with 2.
  const bool shortThrow = p.PassAirYards < Draw(w, 6) + 3;
  if (!(rare && shortThrow)) return;
  const int qb = OffenseSlotPlayer(w, 6);
  const StatLine& real = StatsOf(w, p.OffenseSide, qb, 1);
  // Adding 1.0 avoids division by zero for a passer without attempts and forces fractional
  // division. Two rushes and 19 passes give 2 / 20 = 0.1, which beats 0.05 + 0.15 * Uniform when
  // the uniform draw is below one third.
  const double r1 = real.RushAttempts.Get() / (real.PassAttempts.Get() + 1.0);
  // Yards per rush, damped by the extra attempt: 48 yards on 5 rushes give 48 / 6 = 8, which beats
  // the limit when the uniform draw is below one half.
  const double r2 = real.RushYards.Get() / (real.RushAttempts.Get() + 1.0);
  const bool runner = r1 > 0.05 + 0.15 * Uniform(w);
  const bool gainer = r2 > 4 + 8 * Uniform(w);
  const bool old = PlayerOf(w, p.OffenseSide, qb).Age >= Draw(w, 10) + 30;
  // The same rushing test as for runner but with a fresh uniform draw, so an older passer gets a
  // second try at it.
  const bool oldRunner = r1 > 0.05 + 0.15 * Uniform(w);
  if (!(runner || gainer || (old && oldRunner))) return;
  WriteLine(w, w.narration.PasserName, " is sacked!");
  if (Draw(w, 2) == 1) WriteLine(w, "he's sacked by ", DefName(w, DefenseSlotPlayer(w, 1)), "!");
  AppendLine(w, "but he had flipped it to ", R(w), "!");
}

void DescribeSecondaryThrow(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const std::string P = SecondaryOpening(w);
  const int a = p.PassAirYards;
  // A diving or leaping catch that has been told resets ReceiverNamed to 0 in the "wide open"
  // wordings below, which keeps AddCatchSpotToThrow and the target coverage from adding to them.
  const bool told = n.DivingEffortTold == 1 || n.LeapingEffortTold == 1;
  // The depth bands have moving edges, and each failed test makes a new draw. At 34 air yards a
  // draw up to 4 takes this branch (34 >= 34); a higher one falls through to the next band.
  if (a >= Draw(w, 10) + 30) {
    WriteLine(w, DeepWording(w, P));
    n.ReceiverNamed = 1;
    TrimAndExtendLine(w, " to ", R(w), "!");
    const bool c = p.PassResultCode == "C";
    const bool d5 = Draw(w, 5) == 1;
    const bool d3 = Draw(w, 3) == 1;
    if ((c || d5) && d3) {
      WriteLine(w, "he has ", R(w), " wide open deep!");
      n.ReceiverNamed = told ? 0 : 1;
      AppendLine(w, DeepWording(w, P));
    }
  } else if (a > Draw(w, 7) + 18) {
    // This band starts above 18 plus the draw: 22 air yards get here with a draw up to 3 (22 >
    // 21).
    WriteLine(w, P, Draw(w, 10) <= 3 ? " throws downfield" : " throws long");
    NameTarget(w);
    const bool c = p.PassResultCode == "C";
    const bool d5 = Draw(w, 5) == 1;
    const bool d3 = Draw(w, 3) == 1;
    if ((c || d5) && d3) {
      WriteLine(w, "he has ", R(w), " wide open!");
      n.ReceiverNamed = told ? 0 : 1;
      AppendLine(w, "he throws downfield");
    }
  } else if (a > Draw(w, 8) + 9) {
    WriteLine(w, P, Draw(w, 10) <= 3 ? " fires downfield to " : " throws downfield to ", R(w));
    // After a told hit the passer has just been the subject, so the line starts with the ball
    // instead.
    if (n.HitAsHeThrowsTold == 1) WriteLine(w, "downfield to ", R(w));
  } else {
    const long d = Draw(w, 10);
    WriteLine(w, P, d <= 2 ? " throws to " : d == 3 ? " passes to " : d <= 5 ? " checks down to " : d <= 7 ? " throws underneath to " : " dumps it to ", R(w));
    if (n.HitAsHeThrowsTold == 1) WriteLine(w, "it's dumped to ", R(w));
    // Close to the goal line, wording such as "checks down" gives way to a plain throw or pass.
    if (NearGoal(w)) WriteLine(w, P, Draw(w, 10) <= 2 ? " passes to " : " throws to ", R(w));
    DescribeFlippedBall(w);
  }
}

void DescribeSeamOrIsolation(World& w) {
  const NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const std::string P = SecondaryOpening(w);
  WriteLine(w, P, Draw(w, 10) <= 2 ? " throws to " : " passes to ", R(w));
  if (n.HitAsHeThrowsTold == 1) WriteLine(w, "it's dumped to ", R(w));
  if (p.OffensivePlayCall == "SEAM") {
    // Drawn before the coverage test, so zone and other coverages use up the same draw here.
    const bool draw = Draw(w, 2) == 1;
    if (p.CoverageType == "ZONE" && draw) WriteLine(w, P, Draw(w, 10) <= 2 ? " splits the zone to " : " in the seam to ", R(w));
  } else {
    const bool draw = Draw(w, 2) == 1;
    const bool d = Draw(w, 10) >= 3;
    // Needs man coverage and both draws; this is the wording that brings in the assigned defender.
    if (p.CoverageType == "MAN" && draw && d) WriteLine(w, P, " to ", R(w), " against ", n.AssignedDefenderName);
  }
  // Tested last so that the goal-line wording takes precedence over the seam and isolation
  // wordings.
  if (NearGoal(w)) {
    const long d = Draw(w, 10);
    WriteLine(w, P, d <= 2 ? " passes to " : d <= 4 ? " fires to " : " throws to ", R(w));
  }
}

// T3. The throw line by the call and the route.
void DescribeThrowLine(World& w, const std::string& P) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const ShortCode& route = p.PassRoute;
  // The call and the route as one key, "SHORT-SHOVEL", compared without joining them.
  auto keyIs = [&call, &route](std::string_view key) {
    // The length test comes first and keeps the index and the second substr within the key.
    // "SHORT-SHOVEL" has 12 characters, 5 + 1 + 6. A key that ends in a dash, such as "SCREEN-",
    // matches only an empty route.
    return key.size() == call.size() + 1 + route.size() && key.substr(0, call.size()) == call && key[call.size()] == '-' &&
           key.substr(call.size() + 1) == route;
  };
  const std::string r = R(w);
  // The exact call-and-route keys must stay ahead of the tests on the call alone. Otherwise
  // "SHORT-FLAT" or "MEDIUM-LADDER" would be caught by the general SHORT or MEDIUM branch.
  if (keyIs("SHORT-SHOVEL") || keyIs("SHORT-QUICK")) {
    WriteLine(w, keyIs("SHORT-SHOVEL") ? "shovel pass to " : "quick out to ", r);
    n.ReceiverNamed = 1;
  } else if (keyIs("SHORT-FLAT") || keyIs("SCREEN-")) {
    if (keyIs("SHORT-FLAT")) {
      WriteLine(w, Draw(w, 10) <= 3 ? "short pass in the flat" : "pass in the flat");
    } else {
      WriteLine(w, "screen");
    }
    const bool named = Draw(w, 10) < 9;
    // A draw of 10 leaves the target unnamed, unless a big hit on a pass that was not caught calls
    // for the name.
    if (named || HitAfterCatchOnMiss(w)) NameTarget(w);
  } else if (keyIs("FLEAFLKR-") || keyIs("REVERSEFLEAFLKR-")) {
    WriteLine(w, "he throws downfield to ", r);
    n.ReceiverNamed = 1;
  } else if (keyIs("HAILMARY-")) {
    const long d = Draw(w, 10);
    // No target is named here, so ReceiverNamed is left as it was.
    WriteLine(w, d <= 2 ? n.PasserName + " heaves it downfield" : d <= 5 ? n.PasserName + " throws it up for grabs!" : "Hail Mary pass");
  } else if (keyIs("RBPASS-")) {
    WriteLine(w, "he throws to ", r);
    n.ReceiverNamed = 1;
  } else if (keyIs("ODDPASS-")) {
  } else if (keyIs("FAKEPASS-") || keyIs("FAKEPASS-HOLDER-")) {
    WriteLine(w, "he throws");
  } else if (keyIs("PASSTOQB-")) {
    const long d = Draw(w, 10);
    WriteLine(w, d <= 2 ? "he throws downfield" : d <= 6 ? "throws downfield" : "passes downfield");
  } else if (keyIs("MEDIUM-LADDER")) {
    const long d = Draw(w, 10);
    WriteLine(w, d <= 2 ? "sideline pass to " : d <= 4 ? "outside pass to " : "out pass to ", r);
    n.ReceiverNamed = 1;
  } else if (call == "SHORT") {
    // RouteWord is used only for routes whose word reads well after "short"; the others get the
    // plain form.
    WriteLine(w, IsOneOf(route, "IN", "CROSS", "OUT", "HITCH", "SLANT") ? "short " + n.RouteWord : "short pass");
    if (NamingShort(w)) NameTarget(w);
  } else if (call == "MEDIUM") {
    if (IsOneOf(route, "IN", "CROSS", "OUT", "HITCH", "FLY", "SLANT")) {
      WriteLine(w, "medium ", n.RouteWord);
      const bool d3 = Draw(w, 3) == 1;
      const bool d2 = Draw(w, 2) == 1;
      const bool d20 = Draw(w, 20) == 1;
      // The first draw must hit in any case. An interception then needs only the one-in-two draw,
      // while other results need the draw out of 20.
      if (d3 && ((p.PassResultCode == "I" && d2) || d20) && IsOneOf(route, "IN", "HITCH", "SLANT")) {
        WriteLine(w, P, " throws into a tight window");
        if (Draw(w, 2) == 1) WriteLine(w, P, " fires into a tight window");
      }
    } else {
      WriteLine(w, n.HitAsHeThrowsTold == 1 ? std::string("downfield") : P + " throws downfield");
    }
    // Naming extends the line, so it has to wait until the wording is settled. Called earlier, the
    // name would go onto a wording that a later WriteLine replaces.
    if (NamingMedium(w)) NameTarget(w);
  } else if (call == "LONG") {
    if (IsOneOf(route, "IN", "CROSS", "OUT", "HITCH", "FLY", "SLANT")) {
      WriteLine(w, "long ", n.RouteWord);
    } else {
      WriteLine(w, P, " throws long");
      if (Draw(w, 4) == 1) WriteLine(w, P, " throws downfield");
      // With the hit told, the line drops the passer and speaks of the ball. The wind wording
      // comes after it and can still take its place.
      if (n.HitAsHeThrowsTold == 1) WriteLine(w, "it's a deep pass");
      if (IntoTheWind(w, 3)) WriteLine(w, P, " throws deep into the wind");
    }
    if (NamingDeep(w, 3, 4)) NameTarget(w);
  } else if (call == "BOMB") {
    WriteLine(w, DeepWording(w, P));
    if (Draw(w, 3) == 1) WriteLine(w, P, " throws a deep ", n.RouteWord);
    const bool fly = Draw(w, 3) == 1;
    if (route == "FLY" && fly) WriteLine(w, P, " throws deep down the sidelines");
    if (n.HitAsHeThrowsTold == 1) WriteLine(w, "it's deep downfield");
    if (IntoTheWind(w, 2)) WriteLine(w, P, " throws deep into the wind");
    if (NamingDeep(w, 2, 3)) NameTarget(w);
    // The exclamation mark goes on after the name so that it ends the line. AddCatchSpotToThrow
    // looks for it and then adds no phrase.
    ExtendLine(w, "!");
  } else if (call == "SECONDARY") {
    DescribeSecondaryThrow(w);
  } else if (call == "SEAM" || call == "ISOLATE") {
    DescribeSeamOrIsolation(w);
  }
}

// T4. A throw to the receiver's back shoulder.
void DescribeBackShoulder(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const ShortCode& route = p.PassRoute;
  if ((route == "FLY" && (call == "MEDIUM" || call == "LONG")) || route == "OUT") {
    const bool d10 = Draw(w, 10) == 1;
    // The back-shoulder wording presents a deliberate, well-placed throw, so a bad pass, rush
    // pressure, tight coverage or an earlier story about the hit or the missing open man rules it
    // out.
    if (d10 && n.NoOpenReceiverTold == 0 && n.HitAsHeThrowsTold == 0 && p.BadPassThrown != "Y" && p.TightCoverage == 0 && p.HeavyRushFlag != "Y" &&
        p.PassRushPressure != "Y") {
      // A catch qualifies if it gained little after the ball arrived: with 15 air yards a gain of
      // 17 fits and 18 does not. A long run after the catch would not match this kind of throw.
      const bool caught = p.PassResultCode == "C" && p.YardsGained < p.PassAirYards + 3;
      const bool a = Draw(w, 5) == 1;
      const bool b = Draw(w, 4) == 1;
      const bool c = Draw(w, 10) == 1;
      if (caught || a || (b && p.DroppedPass == "Y") || c) {
        n.ReceiverNamed = 1;
        WriteLine(w, Draw(w, 10) <= 3 ? "back shoulder throw to " + R(w) : "throws to " + R(w) + "'s back shoulder");
      }
    }
  }
  // Done outside the route test, so the spoken part takes the current line whether or not the
  // back-shoulder wording was used.
  n.SpeechParts[3].assign(CurrentLineView(w));
}

// T6. The catch spot on the throw line.
void AddCatchSpotToThrow(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  // A view of the current line, not a copy. It must not be read again once the line has been
  // extended.
  const std::string_view line = TrimView(CurrentLineView(w));
  if (!(n.ReceiverNamed == 1 && n.CatchSpotTold == 0 && p.TightCoverage == 0 && line.size() < 35)) return;
  // Keeps the whole line within 45 characters: 34 plus a phrase of 11 fits, a phrase of 12 does
  // not.
  if (n.ExtraEffortCatch == 1 || n.CatchSpotPhrase.size() + line.size() > 45) return;
  if (p.OffensivePlayCall == "SECONDARY" && p.ScrambleYards > 15) return;
  // Marked as told even when the line ends in "!" and gets no phrase.
  n.CatchSpotTold = 1;
  if (!EndsWith(line, "!")) TrimAndExtendLine(w, n.CatchSpotPhrase);
}

// T7. A bullet, a step-up throw or a touch pass.
void DescribeBullet(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const bool d5 = Draw(w, 5) == 1;
  const bool badOk = Draw(w, 3) == 1;
  const bool resultOk = Draw(w, 3) == 1;
  // Beyond the draws, this needs a medium or long call by the formation quarterback with no rush
  // pressure. Bad or uncaught passes get in only through their own extra draw.
  if (!(d5 && p.PassRushPressure != "Y" && n.HitAsHeThrowsTold == 0 && n.NoOpenReceiverTold == 0 && p.HeavyRushFlag != "Y" &&
        (call == "MEDIUM" || call == "LONG") && FormationQuarterbackThrows(w) && (p.BadPassThrown != "Y" || badOk) &&
        (p.PassResultCode == "C" || resultOk)))
    return;
  const std::string P = PreviousLineReference(w);
  // The throw line is about to be rewritten, so what it said about the name, the catch spot and
  // the result no longer counts. Without the reset, later steps would treat lost text as told.
  n.CatchSpotTold = 0;
  n.ReceiverNamed = 0;
  n.ResultTold = 0;
  const long d = Draw(w, 10);
  WriteLine(w, P, d == 1 ? " fires a bullet" : d == 2 ? " rifles a pass" : d == 3 ? " drills a pass" : d == 4 ? " steps up and fires"
                    : d == 5 ? " steps up and throws" : d == 6 ? " drills one" : d == 7 ? " fires" : " steps up and fires a bullet");
  const bool mediumDraw = Draw(w, 4) == 1;
  // A long call always takes one of these two step-up wordings in place of the one above; a medium
  // call does so on a draw of 1.
  if (call == "LONG" || (call == "MEDIUM" && mediumDraw)) WriteLine(w, P, Draw(w, 10) == 1 ? " steps up and fires" : " steps up and throws");
  const bool loftDraw = Draw(w, 10) == 1;
  // A soft throw needs more than 19 air yards and any route but a slant. The fade test follows it,
  // so a fade ends up with an end zone wording.
  if (p.PassRoute != "SLANT" && p.PassAirYards > 19 && loftDraw) {
    const long d2 = Draw(w, 10);
    WriteLine(w, P, d2 <= 3 ? " lofts it downfield" : d2 <= 5 ? " lobs one downfield" : d2 <= 7 ? " throws a touch pass" : " lofts a pass downfield");
  }
  if (p.PassRoute == "FADE") {
    const long d2 = Draw(w, 10);
    WriteLine(w, P, d2 <= 3 ? " lofts it to the end zone" : d2 <= 5 ? " lobs one to the end zone" : " lofts a pass to the end zone");
  }
  // At 32 characters or more the name does not go on and ReceiverNamed stays 0, which leaves
  // DescribeQuickCatch free to bring it in.
  if (CurrentLineView(w).size() < 32) {
    NameTarget(w);
    if (CurrentLineView(w).size() < 40 && n.ExtraEffortCatch == 0 && p.PassAirYards < 30) {
      TrimAndExtendLine(w, n.CatchSpotPhrase);
      n.CatchSpotTold = 1;
    }
  }
}

// T8. A short throw, perhaps told incomplete at once.
void DescribeShortThrow(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const bool d5 = Draw(w, 5) == 1;
  if (!(p.OffensivePlayCall == "SHORT" && p.PassRoute != "FLAT" && p.PassRoute != "SHOVEL" && d5 && n.ExtraEffortCatch == 0 &&
        n.HitAsHeThrowsTold == 0 && p.TightCoverage == 0))
    return;
  const std::string P = PreviousLineReference(w);
  // On a dropped pass the flag keeps its value, although the line names the receiver.
  if (p.DroppedPass != "Y") n.ReceiverNamed = 1;
  n.CatchSpotTold = 1;
  const long d = Draw(w, 10);
  // A full passer reference has to open the line, while "he" may be left out, which allows clipped
  // forms such as "short to".
  if (P != "he") {
    WriteLine(w, P, d <= 3 ? " throws short to " : " to ", R(w));
  } else {
    WriteLine(w, std::string(d <= 2 ? "to " : d <= 4 ? "short to " : d <= 6 ? "throws to " : d == 7 ? "passes to " : "throws short to ") + R(w));
  }
  ExtendLine(w, n.CatchSpotPhrase);
  const bool d2 = Draw(w, 2) == 1;
  // Told at once only for a plain miss. Since a dropped pass is excluded, DescribeQuickCatch
  // cannot follow up with a catch, even though ReceiverNamed goes back to 0 here.
  if (p.PassResultCode == "X" && d2 && n.BigHitOnCatch == 0 && p.BadPassThrown != "Y" && p.DroppedPass != "Y") {
    n.ResultTold = 1;
    n.ReceiverNamed = 0;
    WriteLine(w, P == "he" ? "he throws incomplete to " + R(w) : P + " throws incomplete to " + R(w));
  }
}

// T9. The catch told at once.
void DescribeQuickCatch(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const bool d4 = Draw(w, 4) == 1;
  const bool dropDraw = Draw(w, 100) < 11;
  // A dropped pass can also be called as a catch, on a draw of 10 or less out of 100. ResultTold
  // then keeps DescribeThrowStage from adding the target coverage.
  const bool outcome = p.PassResultCode == "C" || (p.PassResultCode == "X" && p.DroppedPass == "Y" && dropDraw);
  if (!(d4 && n.ReceiverNamed == 0 && p.TightCoverage == 0 && n.HitAsHeThrowsTold == 0 && n.ExtraEffortCatch == 0 && n.NoOpenReceiverTold == 0 &&
        p.OffensivePlayCall != "SCREEN" && p.PassRoute != "FLAT" && p.BadPassThrown != "Y" && outcome))
    return;
  n.ReceiverNamed = 1;
  n.ResultTold = 1;
  const long d = Draw(w, 10);
  AppendLine(w, d <= 2 ? "he's got " : d <= 4 ? "it's " : "caught by ", R(w));
  const int a = p.PassAirYards;
  // "In stride" wants clear running after the catch: 25 air yards and a gain of 34 pass with a
  // draw up to 3 (34 > 33).
  const bool stride = p.YardsGained > a + Draw(w, 5) + 5;
  if (a > 19 && stride && IsOneOf(p.PassRoute, "POST", "SLANT", "FLY")) WriteLine(w, Draw(w, 10) <= 3 ? "hits " : "to ", R(w), " in stride");
  // A line above 40 characters has no room for the catch spot, so the phrase is trimmed and
  // appended separately.
  if (CurrentLineView(w).size() > 40) {
    AppendLine(w, Trim(n.CatchSpotPhrase));
  } else {
    ExtendLine(w, n.CatchSpotPhrase);
  }
}

// T10. A throw off balance.
void DescribeOffBalanceThrow(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const bool d10 = Draw(w, 10) == 1;
  const bool pressureDraw = Draw(w, 3) == 1;
  const bool badDraw = Draw(w, 3) == 1;
  if (!(p.PassRoute != "SLANT" && d10 && (p.PassRushPressure == "Y" || pressureDraw) && n.HitAsHeThrowsTold == 0 && n.NoOpenReceiverTold == 0 &&
        p.HeavyRushFlag != "Y" && p.OffensivePlayCall != "SCREEN" && p.OffensivePlayCall != "HAILMARY" && FormationQuarterbackThrows(w) &&
        (p.BadPassThrown == "Y" || badDraw)))
    return;
  const std::string P = PreviousLineReference(w);
  // Same reset as in DescribeBullet. This step runs after DescribeShortThrow and
  // DescribeQuickCatch, so it also withdraws a result told there.
  n.CatchSpotTold = 0;
  n.ReceiverNamed = 0;
  n.ResultTold = 0;
  const long d = Draw(w, 10);
  WriteLine(w, d <= 3 ? std::string("backpedaling as he throws") : d == 4 ? P + " throws across his body" : P + " throws off his back foot");
  if (CurrentLineView(w).size() < 30) {
    NameTarget(w);
    // Tighter than in DescribeBullet: at most 37 characters plus a phrase of 5 gives 42.
    if (CurrentLineView(w).size() < 38 && n.ExtraEffortCatch == 0 && p.PassAirYards < 30 && n.CatchSpotPhrase.size() < 6) {
      TrimAndExtendLine(w, n.CatchSpotPhrase);
      n.CatchSpotTold = 1;
    }
  }
}

// T12. A wobbly pass after a hit on the passer.
void DescribeWobblyPass(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  // Cleared before the early returns so that the flag of an earlier pass does not carry over.
  n.WobblyPassTold = 0;
  // The pass needs some flight: 10 air yards pass with a draw up to 3 (10 >= 10).
  const bool deep = p.PassAirYards >= Draw(w, 7) + 7;
  if (!(deep && n.HitAsHeThrowsTold == 1 && n.ReceiverNamed == 0 && n.ResultTold == 0 && p.TightCoverage == 0)) return;
  const ShortCode& r = p.PassResultCode;
  const long chance = Draw(w, 100);
  // One draw serves all three results. A 40 makes an intercepted pass wobble but neither a
  // completed nor an incomplete one.
  if ((r == "C" && chance <= 5) || (r == "X" && chance <= 15) || (r == "I" && chance <= 75)) n.WobblyPassTold = 1;
  if (n.WobblyPassTold != 1) return;
  const long d = Draw(w, 10);
  AppendLine(w, d == 1 ? "floater" : d == 2 ? "end over end pass" : d == 3 ? "flutter ball" : d == 4 ? "it's a dying quail" : "wobbler");
  const bool d2 = Draw(w, 2) == 1;
  const bool d3 = Draw(w, 3) == 1;
  if (d2 && p.OffensivePlayCall != "HAILMARY" && (d3 || r == "I" || r == "C")) AppendLine(w, Draw(w, 10) <= 3 ? "high in the air!" : "up for grabs!");
}

// T14. The coverage mode of the target.
void SetTargetCoverageMode(World& w) {
  // The mode is settled in layers, and the later ones win: the result, then a clearing to 0 by
  // call, then a dropped pass, then double coverage. A completed short pass cleared to 0 still
  // ends at 3 if the target is doubled.
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const ShortCode& r = p.PassResultCode;
  const LongCode& call = p.OffensivePlayCall;
  if (r == "C") {
    n.TargetCoverageMode = 1;
    if (Draw(w, 5) == 1) n.TargetCoverageMode = 2;
  } else if (r == "X" || r == "I") {
    n.TargetCoverageMode = 2;
    if (Draw(w, 20) == 1) n.TargetCoverageMode = 1;
  }
  bool clear = false;
  if (call == "SCREEN" || call == "SHORT") {
    // The shorter the call, the more often the mode is cleared: a draw of 5 clears a screen or a
    // medium pass but not a long one. The two deflection calls are not cleared.
    clear = Draw(w, 10) <= 9;
  } else if (call == "MEDIUM" || call == "SECONDARY") {
    clear = Draw(w, 10) <= 5;
  } else if (call == "LONG" || call == "BOMB") {
    clear = Draw(w, 10) < 3;
  } else if (call != "DEFLECTL" && call != "DEFLECTQB") {
    clear = Draw(w, 10) <= 3;
  }
  if (clear) n.TargetCoverageMode = 0;
  const bool dropDraw = Draw(w, 5) == 1;
  if (p.DroppedPass == "Y" && dropDraw) n.TargetCoverageMode = 1;
  if (Doubled(w)) n.TargetCoverageMode = 3;
}

}  // namespace

void SetRouteWord(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  // A reference to the play's route, not a copy, so the route may be changed only after RouteWord
  // has been picked from it.
  const ShortCode& route = p.PassRoute;
  if (route == "QUICK") {
    n.RouteWord = "pass";
  } else if (route == "FADE") {
    n.RouteWord = Draw(w, 3) == 1 ? "corner fade" : "fade";
  } else if (route == "SHOVEL" || route == "FLAT" || route == "FLY" || route == "POST" || route == "SLANT" || route == "SEAM") {
    n.RouteWord = LCase(route.Text());
  } else if (route == "SLUGO") {
    n.RouteWord = "slant and go";
  } else if (route == "ISOLATE") {
    n.RouteWord = "isolation pass";
  } else if (route == "OUT" || route == "LADDER") {
    const long d = Draw(w, 10);
    n.RouteWord = d <= 2 ? "sideline pass" : d <= 4 ? "outside pass" : d <= 6 ? "out pass" : "out";
  } else if (route == "CROSS") {
    const long d = Draw(w, 10);
    n.RouteWord = d <= 3 ? "in" : d == 4 ? "crossing pattern" : d == 5 ? "crossing pass" : "cross";
  } else if (route == "HITCH") {
    const long d = Draw(w, 10);
    n.RouteWord = d <= 3 ? Phrase(w, 169) : d == 4 ? "curl" : d == 5 ? "button hook" : "hitch";
  } else {
    // An unlisted route empties the word, so that one from an earlier pass is not told again.
    n.RouteWord.clear();
  }
  const LongCode& call = p.OffensivePlayCall;
  // RouteWord survives the clearing. DescribeThrowLine relies on the empty route, because its
  // "SCREEN-" and "FAKEPASS-" keys match nothing else.
  if (IsOneOf(call, "FAKEPASS", "SECONDARY", "SCREEN", "FAKEPASS-HOLDER")) p.PassRoute.clear();
  if (call == "FLEAFLKR" || call == "REVERSEFLEAFLKR") p.PassRoute = "Flicker";
}

void DescribeNicePass(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  if (!ShortPbp(w)) {
    const long d = Draw(w, 5);
    AppendLine(w, d == 1 ? "nice pass by " + n.PasserName : d == 2 ? Phrase(w, 86) : std::string("nice pass"));
    // Praise goes to passes with a low chance: 0.2 counts as unlikely when the uniform draw is
    // above two thirds. An uncaught pass then also needs a drop or the one-in-two draw.
    const bool unlikely = p.PassCompletionChance < 0.1 + 0.15 * Uniform(w);
    const bool half = OneIn(w, 2);
    if (unlikely && (p.PassResultCode == "C" || half || p.DroppedPass == "Y")) {
      const long e = Draw(w, 10);
      WriteLine(w, e == 1 ? "nice pass by " : e == 2 ? "nice pass from " : e == 3 ? "perfect pass from " : e <= 5 ? "great pass from " : "great pass by ",
                n.PasserName, "!");
    }
  }
  // Done in short narration too. From here on the pass counts as a good one, which keeps
  // DescribeThrowStage from calling DescribeBadThrow if it has not got there yet.
  p.BadPassThrown = "N";
}

bool DescribeThrowStage(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  // Has to run first, because the flags it sets decide which of the later steps may speak.
  DescribeHitOnThrow(w);
  // Taken before AdvanceLine, while the current line is still the one the listener hears just
  // before the throw.
  const std::string P = PasserReference(w, LineView(w, w.narration.PbpLineCount));
  AdvanceLine(w);
  n.ThrowLine = n.PbpLineCount;
  const ShortCode& r = p.PassResultCode;
  if (r == "C" || r == "I" || r == "X") AssignPieces(n.SpeechParts[3], n.PasserName, " throws to ", SurnameView(w, p.OffenseSide, p.BallCarrier));
  DescribeThrowLine(w, P);
  DescribeBackShoulder(w);
  // Short narration ends an incompletion here. The stage returns false in just two cases, this one
  // and a pass thrown away, both with result "X".
  if (ShortPbp(w) && r == "X") {
    AppendLine(w, "incomplete");
    return false;
  }
  // The order matters. The catch spot extends the finished throw line, the bullet and off-balance
  // steps may rewrite it and reset the flags, and the quick catch looks at whether the name is
  // still open.
  AddCatchSpotToThrow(w);
  DescribeBullet(w);
  DescribeShortThrow(w);
  DescribeQuickCatch(w);
  DescribeOffBalanceThrow(w);
  if (p.BadPassThrown == "Y") {
    DescribeBadThrow(w);
    if (r == "X" && n.ThrownAway == 1) return false;
  }
  DescribeWobblyPass(w);
  if (p.TightCoverage == 1) DescribeContestedPass(w);
  SetTargetCoverageMode(w);
  // Target coverage is added only when the receiver is named, the result is still open, and no
  // special catch, big hit, tight coverage or bad pass has its own story.
  if (n.ExtraEffortCatch == 0 && p.TightCoverage == 0 && n.BigHitOnCatch == 0 && n.ReceiverNamed == 1 && n.ResultTold == 0 && p.BadPassThrown != "Y")
    DescribeTargetCoverage(w);
  return true;
}

}  // namespace tf
