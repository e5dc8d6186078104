// What the target does with the ball after the catch: a remark on his running, a screen that
// goes nowhere, room to run or a struggle for yards, the yard lines he passes on a long gain
// with their set pieces, the crowd, and the tackle.

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

// Turns the yardage of a completed pass into the lines between catch and tackle.
// DescribeRunAfterCatch drives it: after a minimum gain it makes the running remark, asks
// GoesOnByCall whether the call earns more, then has DescribeRoom set the tone before the crowd
// cues and the yard marks. A false from either of those two skips the rest of the run, yet the
// tackle is still told unless the play reached the goal. The gain is already settled and is only
// read here; what passes between the steps is the current line and the told-flags in the narration
// state. Many draws are taken into locals ahead of the condition using them, so moving one inside
// the condition changes the sequence of draws.
const std::string& R(const World& w) { return w.narration.BallCarrierName; }
int Target(const World& w) { return w.play.BallCarrier; }

// 1. The remark on the target's running after the catch.
void DescribeAfterCatchRemark(World& w) {
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  const long a = p.PassAirYards;
  const bool half = OneIn(w, 2);
  // The yards after the catch must beat the draw: 12 gained on a 6-yard throw leaves 6, which
  // passes a draw of 5.
  if (!(half && g - a > Draw(w, 5))) return;
  bool on = true;
  const ShortCode& route = p.PassRoute;
  if ((route == "CROSS" || route == "OUT" || route == "HITCH" || route == "FLAT") && Draw(w, 3) <= 2) on = false;
  const StatLine& real = StatsOf(w, p.OffenseSide, Target(w), 1);
  const std::string pos = PlayerOf(w, p.OffenseSide, Target(w)).OffPosition.Get();
  const long t = pos == "WR" ? 14 : pos == "RB" ? 10 : 12;
  const long u = pos == "WR" ? 4 : pos == "RB" ? 3 : 4;
  // The extra 1.0 avoids a division by zero and holds down small samples: one catch for 30 yards
  // counts as 15.0, ten for 150 as about 13.6.
  const double perCatch = real.ReceivingYards.Get() / (real.Receptions.Get() + 1.0);
  if (perCatch < Draw(w, u) + t) on = false;
  // No remark on a score that needed little running. With 20 yards to go and 16 in the air, 16 + 5
  // reaches the goal, so a touchdown there is left alone.
  if (g >= p.YardsToGoal && (a + 5 >= p.YardsToGoal || p.YardsToGoal <= 12)) on = false;
  if (w.narration.BigHitOnCatch == 1) on = false;
  if (on && OneIn(w, 2)) AppendLine(w, Draw(w, 10) <= 3 ? "tough after the catch" : "dangerous after the catch");
}

// 2. Whether the call's gain is worth telling; false stops at the tackle.
bool GoesOnByCall(World& w) {
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const ShortCode& route = p.PassRoute;
  const long g = p.YardsGained;
  if (call == "SCREEN") {
    if (g >= Draw(w, 4)) return true;
    if (OneIn(w, 3)) {
      if (p.TouchdownFlag == "Y") {
        AppendLine(w, "he'll score");
      } else {
        const long d = Draw(w, 10);
        AppendLine(w, d == 1 ? "not much running room" : d <= 3 ? "not much room to run" : "not much blocking");
      }
    }
    return false;
  }
  // The limits from here on test the whole gain, not the yards after the catch. A SHORT call on a
  // route other than FLAT or SHOVEL needs 8 yards when the draw is 3.
  if (call == "SHORT" || call == "SECONDARY") {
    if (route == "FLAT" || route == "SHOVEL") return g >= Draw(w, 3);
    return g >= Draw(w, 5) + 5;
  }
  if (call == "MEDIUM") {
    if (route == "FADE") return false;
    if (route == "OUT") return g >= Draw(w, 3) + 7;
    return g >= Draw(w, 5) + 8;
  }
  if (call == "LONG") return g >= Draw(w, 8) + 18;
  if (call == "BOMB" || call == "FLEAFLKR" || call == "HAILMARY" || call == "REVERSEFLEAFLKR") return g >= Draw(w, 15) + 30;
  // A call not named above has no minimum of its own and goes on.
  return true;
}

std::string TurnUpField(World& w) { return Draw(w, 10) <= 3 ? "turns back up field" : "spins and heads up field"; }

// 5-6. Room to run or a struggle; false when the describer goes to the tackle.
bool DescribeRoom(World& w) {
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  const long a = p.PassAirYards;
  bool room = g >= a + Draw(w, 3) + 3;
  // Matters for balls caught behind the line: at -4 air yards, a gain of 2 passes the test above
  // with a draw of 2 (-4 + 2 + 3 = 1), but is no open field.
  if (g < 5) room = false;
  // This uses a fresh draw, so it can stop a run that was just found to have room. It returns true
  // with nothing written, and the caller still goes on to the yard marks.
  if (!(g > a + Draw(w, 3) + 1)) return true;
  const bool hitch = p.PassRoute == "HITCH" && p.OffensivePlayCall != "SECONDARY";
  if (!room) {
    if (p.TouchdownFlag == "Y") return true;
    if (hitch && g > a + 2 && OneIn(w, 10)) AppendLine(w, TurnUpField(w));
    AdvanceLine(w);
    const bool half = OneIn(w, 2);
    // A narrow case, as the gain has already beaten a similar limit. With 6 air yards and 9
    // gained, a draw of 1 passed above (9 > 8) and a draw of 2 passes here (9 <= 9). Only this
    // branch sends the caller straight to the tackle.
    if (half && g <= a + Draw(w, 2) + 1) {
      const long d = Draw(w, 10);
      WriteLine(w, d == 1 ? Phrase(w, 9) : d == 2 ? std::string("not much room to run") : d <= 4 ? std::string("not much more") : d == 5 ? std::string("not much room")
                   : d <= 7 ? std::string("he won't go much farther") : std::string("he won't get much more"));
      return false;
    }
    const long d = Draw(w, 10);
    WriteLine(w, d <= 2 ? "struggles for yardage" : d <= 4 ? "tacks on a few more yards" : d == 5 ? "lunges for extra yardage" : d <= 7 ? "struggles for more"
                 : "picks up a few more yards");
    return true;
  }
  const bool fifth = OneIn(w, 5);
  if (fifth && (p.OffensivePlayCall != "SCREEN" || OneIn(w, 3))) DescribeMissedTackle(w);
  if (hitch && g > a + 5 && OneIn(w, 3)) AppendLine(w, TurnUpField(w));
  const long d = Draw(w, 10);
  AppendLine(w, d == 1 ? R(w) + " has running room" : d == 2 ? R(w) + " with daylight" : d == 3 ? Phrase(w, 144) : d == 4 ? std::string("running room")
                : d == 5 ? std::string("with daylight") : d == 6 ? std::string("with an opening") : d == 7 ? R(w) + " with room" : d == 8 ? R(w) + " has an opening"
                : std::string("room to run"));
  return true;
}

void DescribeAfterCatchCrowd(World& w) {
  const PlayState& p = w.play;
  const double extra = p.YardsGained - p.PassAirYardsExact;
  // The two thresholds are drawn separately, so a long run can cue the crowd both on the current
  // line and again further on.
  if (extra >= Draw(w, 5) + 5 && HomeOffense(w)) SetLineCrowd(w, w.narration.PbpLineCount, 60, 0.2 + 0.2 * Uniform(w));
  if (extra >= Draw(w, 10) + 15) {
    // Aims past the current line: a draw of 1 places the cue two lines ahead, where the yard marks
    // are likely to be told.
    const int line = w.narration.PbpLineCount + static_cast<int>(Draw(w, 2)) + 1;
    if (HomeOffense(w)) {
      const int code = p.YardsGained > Draw(w, 20) + 20 ? 61 : 60;
      SetLineCrowd(w, line, code, 0.8 + 0.2 * Uniform(w));
    } else if (HomeDefense(w)) {
      SetLineCrowd(w, line, 70, 0.3 + 0.3 * Uniform(w));
    }
  }
}

// Walks the ten-yard marks from 60 yards out down to 10 and tells those the runner passed well
// after the catch. With 75 to go, 10 in the air and 50 gained, he ends 25 out; marks must lie
// below 58, so 50, 40 and 30 are told and 20 is not.
void CountDownMarks(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  const long a = p.PassAirYards;
  const long e = p.YardsToGoal - g;
  n.OneManToBeatTold = 0;
  n.StillOnFeetTold = 0;
  int marks = 0;
  bool chant = false;
  for (int m = 60; m >= 10; m -= 10) {
    // The draw loosens the end of the run slightly: ending at 31 still tells the 30 when the draw
    // is 3 (31 < 32). The second half keeps marks at least 8 yards beyond the spot of the catch.
    if (!(e < m + Draw(w, 3) - 1 && m < p.YardsToGoal - a - 7)) continue;
    // The loop counts yards to the goal, so 60 out is the offense's own 40.
    const std::string mark = Num(m == 60 ? 40 : m);
    ++marks;
    AdvanceLine(w);
    const long d = Draw(w, 10);
    if (d == 4 || d == 5) {
      // Gives back the line opened above before the missed tackle is told in place of the mark.
      StepBackLine(w);
      DescribeMissedTackle(w);
    } else {
      WriteLine(w, d == 1 ? "across the " + mark : d == 2 ? "he cuts back at the " + mark : d == 3 ? "he's at the " + mark : d == 6 ? "past the " + mark
                   : d == 7 ? "to the " + mark : d == 8 ? "the " + mark : "at the " + mark);
    }
    const ShortCode& route = p.PassRoute;
    const bool cutDraw = OneIn(w, 10);
    if (route != "OUT" && route != "QUICK" && p.OffensivePlayCall != "BOMB" && g > a + Draw(w, 7) + 5 && n.MissedTackleCount == 0 && cutDraw) {
      n.CutOutsideFlag = 1;
      WriteLine(w, Draw(w, 10) <= 3 ? "cuts towards the sidelines at the " : "cuts outside at the ", mark);
    }
    if (!chant) {
      const bool chantDraw = OneIn(w, 3);
      if (g >= a + 10 && g > 19 && chantDraw && HomeOffense(w)) {
        chant = true;
        WriteLine(w, FirstName(w, p.OffenseSide, Target(w)), " ", Surname(w, p.OffenseSide, Target(w)), "!");
      }
    }
    if (n.MissedTackleCount == 0) {
      const bool a20 = OneIn(w, 20);
      const bool a2 = OneIn(w, 2);
      // The bare repeat needs either a second mark already told or a gain of 50 or more at the 20
      // or the 10.
      if ((a20 && marks >= 2) || (m < 21 && g > 49 && a2)) WriteLine(w, Draw(w, 10) <= 3 ? "the " + mark : mark);
    }
    if (n.RunnerGoneFlag == 1) WriteLine(w, mark);
    if (n.MissedTackleCount == 0 && n.RunnerGoneFlag == 0 && n.OneManToBeatTold == 0 && n.StillOnFeetTold == 0) {
      if (OneIn(w, 100)) WriteLine(w, Draw(w, 10) <= 3 ? "hurdles a tackler at the " : "hurdles a defender at the ", mark);
      if (OneIn(w, 5)) {
        n.StillOnFeetTold = 1;
        WriteLine(w, "still on his feet at the ", mark);
      }
    }
    {
      const bool near = e < Draw(w, 15);
      const bool third = OneIn(w, 3);
      if (n.OneManToBeatTold == 0 && n.RunnerGoneFlag == 0 && near && g - a > 10 && g > 25 && third) {
        n.OneManToBeatTold = 1;
        const long d2 = Draw(w, 10);
        AppendLine(w, d2 == 1 ? Phrase(w, 12) : d2 == 2 ? std::string("one man to beat!") : std::string("he could go all the way"));
        const bool half = OneIn(w, 2);
        // The bigger call is kept for a gain far beyond his longest catch: with a long of 30, it
        // takes more than 65 yards.
        if (g > StatsOf(w, p.OffenseSide, Target(w), 1).ReceivingLong.Get() + 35 && half) {
          WriteLine(w, "one man to beat!");
          if (p.TouchdownFlag == "Y") {
            AppendLine(w, "and that man fell down!");
            // Marks the runner as gone, which shuts out the scoring call below; the remaining
            // marks then also get their bare repeat.
            n.RunnerGoneFlag = 1;
          }
        }
      }
    }
    // The closer the mark, the likelier the call: a draw of 25 admits the 20 and the 10 but not
    // the 30.
    if (n.RunnerGoneFlag == 0 && m < Draw(w, 40) && p.TouchdownFlag == "Y" && n.MissedTackleCount == 0) {
      n.RunnerGoneFlag = 1;
      const long d2 = Draw(w, 10);
      WriteLine(w, d2 <= 2 ? Phrase(w, 41) : d2 == 3 ? Phrase(w, 139) + " " + R(w) : d2 <= 5 ? std::string("he'll score!") : d2 <= 7 ? std::string("he's gone!")
                   : std::string("he'll go all the way!"));
    }
    // Stricter than the test that admitted the mark, because the run must truly have passed it:
    // the spot named lies behind him, such as the 43 when a draw of 3 is added to 40.
    if ((m == 50 && e < 50) || (m == 40 && e < 40)) {
      if (OneIn(w, 100)) {
        WriteLine(w, "he goes down at the ", Num(Draw(w, 6) + m));
        AppendLine(w, "but he wasn't touched!!");
      }
    }
  }
}

}  // namespace

void DescribeRunAfterCatch(World& w) {
  PlayState& p = w.play;
  // A catch at or near the goal line leaves no run to tell: with 20 to go and a draw of 2, the
  // throw may cover at most 18 yards.
  const bool shortOfGoal = p.YardsToGoal - Draw(w, 3) >= p.PassAirYards;
  if (!ShortPbp(w) && shortOfGoal && p.YardsGained >= p.PassAirYards + 3) {
    DescribeAfterCatchRemark(w);
    if (GoesOnByCall(w)) {
      if (p.PlaySafe == 1) {
        const long d = Draw(w, 10);
        AppendLine(w, d <= 2 ? "covering the ball" : d <= 4 ? "protecting the ball" : "carrying it with two hands");
      }
      if (w.narration.BigHitOnCatch == 1 && p.YardsGained > p.PassAirYards + 5) AppendLine(w, "and he broke the tackle!");
      if (DescribeRoom(w)) {
        const bool screenBlocks = p.OffensivePlayCall == "SCREEN";
        // DescribeRoom may just have told a missed tackle, and the blocking remark is left out
        // then.
        if (screenBlocks && p.YardsGained >= Draw(w, 8) + 7 && w.narration.MissedTackleCount == 0) {
          AdvanceLine(w);
          const long d = Draw(w, 10);
          WriteLine(w, d <= 2 ? "blocking in front" : d == 3 ? "he has an escort!" : d == 4 ? "lots of blocking" : d == 5 ? "two blockers in front"
                       : d == 6 ? "a blocker in front" : "");
        }
        DescribeAfterCatchCrowd(w);
        CountDownMarks(w);
      }
    }
  }
  // Stands outside the conditions above, so short play-by-play and short gains get their tackle
  // too.
  if (!(p.TouchdownFlag == "Y" || p.YardsGained >= p.YardsToGoal)) DescribeTackle(w);
}

}  // namespace tf
