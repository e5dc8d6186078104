// A field-goal attempt told after its result is known: snap and hold, the kick, a block with
// its blocker, a miss with its direction or a good kick with its flight, and the crowd. For a
// miss it also decides whether the receivers run it back, how far and whether they score; the
// field-goal play moves the ball from what it decided.

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

// A side after 2001 whose long snapper is not a marked long snapper.
bool UnmarkedSnapper(const World& w) {
  const int side = w.play.OffenseSide;
  if (!ValidSide(side)) return false;
  const Side& s = w.sides[side];
  return s.SideTeamHeader.SeasonYear > 2001 && PlayerOf(w, side, s.LongSnapper).CanLongSnap == 0;
}

// The further WeatherFactor lies below zero, the likelier this is: a factor of -1 passes when
// Uniform gives less than 0.5, a factor of -0.5 when it gives less than 0.25.
bool Wet(World& w) { return -2 * Uniform(w) > w.game.WeatherFactor; }

void DescribeSnapAndKick(World& w, bool& lowKick) {
  NarrationState& n = w.narration;
  const ShortCode& res = w.kick.FieldGoalResult;
  const std::string& S = n.SnapperName;
  const bool blockedKind = res == "K" || res == "BK";
  // The result is known before the snap is told, so it weights the praise: one in 2 for a good
  // kick, one in 10 for a miss, one in 100 for K or BK. Any other code takes no draw.
  bool goodSnap = res == "G" ? OneIn(w, 2) : res == "M" ? OneIn(w, 10) : blockedKind ? OneIn(w, 100) : false;
  if (goodSnap) {
    AppendLine(w, Phrase(w, 110));
    if (OneIn(w, 2)) {
      WriteLine(w, "clean snap from ", S);
      if (OneIn(w, 3)) WriteLine(w, "good snap from ", S);
    }
  }
  const bool unmarked = UnmarkedSnapper(w);
  const bool snapDraw = OneIn(w, 3);
  if ((!goodSnap && snapDraw) || unmarked) AppendLine(w, Draw(w, 10) <= 3 ? S + " with the snap" : "the snap from " + S);
  // A general one in 30, to which the unmarked snapper, the weather and the result add further
  // chances. Below, a and b are drawn into locals, so both are consumed whatever Wet says.
  bool bad = OneIn(w, 30);
  if (unmarked && OneIn(w, 20)) bad = true;
  if (res == "M") {
    const bool a = OneIn(w, 100);
    const bool wet = Wet(w);
    const bool b = OneIn(w, 50);
    if (a || (wet && b)) bad = true;
  } else if (blockedKind) {
    const bool a = OneIn(w, 5);
    const bool wet = Wet(w);
    const bool b = OneIn(w, 2);
    if (a || (wet && b)) bad = true;
  } else if (res == "G") {
    if (OneIn(w, 200)) bad = true;
  }
  if (bad && !goodSnap) {
    AppendLine(w, Phrase(w, 111));
    if (unmarked && OneIn(w, 4)) WriteLine(w, "bad snap from ", S, "!");
    AppendLine(w, "but ", n.HolderName, " got it down");
  }
  // Noted before the kick text is appended, and the sound goes on the same line; appending first
  // would shift both.
  n.KickLineIndex = n.PbpLineCount;
  SetLineSound(w, n.PbpLineCount, 5);
  if (res == "G" || res == "M" || res == "K") {
    AppendLine(w, Phrase(w, 112));
    if (OneIn(w, 30)) {
      lowKick = true;
      AppendLine(w, Draw(w, 10) <= 2 ? "it's low" : "low kick");
    }
  }
  if (res != "BK" && !lowKick) {
    const long dist = w.kick.KickDistance;
    // Suspense for long kicks: the first dots are possible from 42 yards and certain from 51, the
    // second from 52 and 61. At 55 yards the first line is sure and the second needs a draw of 4
    // or less.
    if (Draw(w, 10) + 40 < dist) AppendLine(w, "..");
    if (Draw(w, 10) + 50 < dist) AppendLine(w, "..");
  }
}

void DescribeBlockedKick(World& w) {
  KickState& k = w.kick;
  k.KickBlockedBy = DrawKickBlocker(w, w.play.DefenseSide);
  k.KickBlockedByName = DefName(w, k.KickBlockedBy);
  const long d = Draw(w, 10);
  AppendLine(w, d <= 2 || d == 5 || d == 6 ? "it's blocked by " : d <= 4 ? "the kick is blocked by " : "blocked by ", k.KickBlockedByName, "!");
  if (HomeDefense(w)) SetLineCrowdCode(w, w.narration.PbpLineCount, 60);
  else if (HomeOffense(w)) SetLineCrowdCode(w, w.narration.PbpLineCount, 70);
}

// A miss; true when it may be returned (the dead-centre short kick).
bool DescribeMiss(World& w) {
  NarrationState& n = w.narration;
  const long dist = w.kick.KickDistance;
  bool returnable = false;
  AdvanceLine(w);
  // This layout gets the bare verdict and leaves before the return chance and the saved speech
  // part. DescribeFieldGoal repeats the test, so such a miss is not run back.
  if (w.program.BBsetup.ChalkboardOn == 1 && w.program.BBsetup.FieldLayout == 0) {
    WriteLine(w, "no good");
    return false;
  }
  // Misses from 45 yards and beyond always come here, those of 40 or less never. h then splits
  // into 1-40, 41-55, 56-59 with 91-100, 60-80 and 81-90; the last two hold only while the tests
  // keep this order.
  if (dist > Draw(w, 5) + 39) {
    const long h = Draw(w, 100);
    if (h <= 40) {
      WriteLine(w, Phrase(w, 113));
    } else if (h <= 55) {
      const bool left = OneIn(w, 2);
      WriteLine(w, left ? "hooking left" : "starts wide right");
      AppendLine(w, left ? "and keeps going" : "and hooks further right");
      AppendLine(w, OneIn(w, 3) ? "not even close" : "no good");
    } else if (h <= 59 || h >= 91) {
      WriteLine(w, Phrase(w, 180));
    } else if (h <= 80) {
      // At 55 yards this passes on a draw of 7 or less. A return then still needs the one in
      // three, a draw of at most 7 out of 15 and a full minute left in the quarter.
      if (dist > Draw(w, 10) + 47) {
        WriteLine(w, Phrase(w, 114));
        AppendLine(w, Phrase(w, 117));
        const bool third = OneIn(w, 3);
        const bool farEnough = dist > Draw(w, 15) + 47;
        if (third && farEnough && w.game.QuarterSecondsLeft > 59) returnable = true;
      } else {
        WriteLine(w, Phrase(w, 113));
      }
    } else {
      WriteLine(w, Phrase(w, 115));
      AppendLine(w, Phrase(w, 116));
    }
  } else {
    WriteLine(w, Draw(w, 10) <= 3 ? Phrase(w, 113) : Phrase(w, 180));
  }
  // Saved before the remark below can be appended, so the speech part holds the miss itself.
  n.SpeechParts[11].assign(CurrentLineView(w));
  if (dist < Draw(w, 10) + 20) AppendLine(w, Draw(w, 10) <= 9 ? Phrase(w, 118) : n.OffenseCoachName + " " + Phrase(w, 137));
  return returnable;
}

bool HitsUpright(World& w, long oneIn) {
  // A kick with a chance of 0.8 passes when Uniform exceeds 0.6, one below 0.5 every time. The
  // oneIn draw is the fallback, taken just when the first test fails.
  const double chance = w.kick.FieldGoalChance;
  const bool a = chance < 0.5 + 0.5 * Uniform(w);
  return a || OneIn(w, oneIn);
}

void DescribeGoodKick(World& w) {
  NarrationState& n = w.narration;
  const long dist = w.kick.KickDistance;
  AdvanceLine(w);
  if (dist < Draw(w, 7) + 43) {
    const long h = Draw(w, 100);
    if (h <= 40) {
      WriteLine(w, Phrase(w, 114));
      AppendLine(w, Phrase(w, 143));
    } else if (h == 91 && HitsUpright(w, 1000)) {
      WriteLine(w, Phrase(w, 99));
      AppendLine(w, Phrase(w, 143), "!");
    } else {
      WriteLine(w, Phrase(w, 143));
    }
  } else {
    const long h = Draw(w, 100);
    if (h <= 40) {
      WriteLine(w, Phrase(w, 114));
      AppendLine(w, Phrase(w, 143));
    } else if (h <= 80) {
      WriteLine(w, Phrase(w, 115));
      AppendLine(w, Phrase(w, 143));
    } else if (h <= 82) {
      const bool left = OneIn(w, 2);
      WriteLine(w, left ? "hooking left" : "starts wide right");
      AppendLine(w, left ? "but stays inside the upright" : "but hooks inside the upright");
      AppendLine(w, "it's good");
    } else if (h <= 84) {
      if (HitsUpright(w, 10)) {
        WriteLine(w, Phrase(w, 99));
        AppendLine(w, Phrase(w, 143), "!");
      } else {
        WriteLine(w, Phrase(w, 143));
      }
    } else {
      WriteLine(w, Phrase(w, 143));
    }
  }
  n.SpeechParts[11].assign(CurrentLineView(w));
  // From 53 yards a needs a draw of 3 or less out of 5 and b cannot pass, so the remark comes
  // three times in ten.
  const bool a = dist >= Draw(w, 5) + 50;
  const bool b = dist >= Draw(w, 10) + 55;
  const bool c = OneIn(w, 2);
  if (a && (b || c)) WriteLine(w, Phrase(w, 119));
  if (HomeOffense(w)) {
    double level = 0.4 + 0.2 * Uniform(w);
    if (dist > Draw(w, 10) + 40) level += 0.4;
    SetLineCrowd(w, n.PbpLineCount, 60, level);
  } else if (HomeDefense(w)) {
    double level = 0.1 + 0.2 * Uniform(w);
    if (dist < Draw(w, 10) + 10) level += 0.2;
    SetLineCrowd(w, n.PbpLineCount, 70, level);
  }
}

// The return chance of a miss, drawn for every result.
bool DecideMissReturn(World& w, bool returnable) {
  const PlayState& p = w.play;
  const long dist = w.kick.KickDistance;
  const long longest = StatsOf(w, p.OffenseSide, w.sides[ValidSide(p.OffenseSide) ? p.OffenseSide : 1].FieldGoalKicker, 1).FieldGoalLong.Get();
  // Each rule below may turn the return on, and none turns it off until the clock test at the end.
  // For a 60-yard kick by a man whose long is 50, away from the GOALLINE rules, d passes on a draw
  // of 5 or less and then needs one in three, e cannot pass, and f and f2 are certain, leaving one
  // in five.
  bool on = returnable;
  if (w.league.LeagueRules.GoalpostLocation.Get() == "GOALLINE") {
    const bool a = Draw(w, 10) + 45 < dist;
    const bool a3 = OneIn(w, 3);
    if (a && a3) on = true;
    const bool b = w.league.LeagueRules.SeasonYear <= Draw(w, 10) + 1965;
    const bool b2 = Draw(w, 10) + 45 < dist;
    const bool b3 = OneIn(w, 3);
    if (b && b2 && b3) on = true;
    const bool c5 = OneIn(w, 5);
    if (dist > 0.95 * longest && dist > 35 && c5) on = true;
  }
  const bool d = dist >= Draw(w, 10) + 55;
  const bool d3 = OneIn(w, 3);
  if (d && d3) on = true;
  const bool e = dist >= Draw(w, 10) + 60;
  const bool e3 = OneIn(w, 3);
  if (e && e3) on = true;
  const bool f = dist > longest + Draw(w, 3);
  const bool f2 = Draw(w, 10) + 45 < dist;
  const bool f5 = OneIn(w, 5);
  if (f && f2 && f5) on = true;
  if (w.game.QuarterSecondsLeft < 60) on = false;
  return on;
}

void DescribeMissedKickReturn(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  KickState& k = w.kick;
  k.MissedKickReturn = 1;
  const int side = p.DefenseSide;
  const int returner = ValidSide(side) ? w.sides[side].KickReturners[1] : 0;
  const std::string T = Surname(w, side, returner);
  // Measured from the goal he runs towards, so 100 is his own goal line and 109 is nine yards
  // deep.
  k.MissedKickCatchSpot = static_cast<int>(100 + Draw(w, 9));
  // Gives 17 to 54 yards, or up to 84 with the extra draw. As the catch is at 101 or more, this
  // sum alone never scores.
  long ret = Draw(w, 15) + Draw(w, 15) - Draw(w, 10) + 25;
  if (OneIn(w, 3)) ret += Draw(w, 30);
  // Keeps him from going down short of his own 20: caught at 105 with 20 yards he would stop at
  // 85, so he gets 40 and is told down at the 35.
  if (k.MissedKickCatchSpot - ret > 80) ret += 20;
  k.MissedKickReturnYards = static_cast<int>(ret);
  const bool d10 = OneIn(w, 10);
  const bool breakaway = StatsOf(w, side, returner, 1).KickReturnLong.Get() > Draw(w, 20) + 30;
  if (d10 && breakaway) {
    p.TouchdownFlag = "Y";
    // Exactly the distance to the goal; ret has to be read again below, as the wording depends on
    // it.
    k.MissedKickReturnYards = k.MissedKickCatchSpot;
  }
  ret = k.MissedKickReturnYards;
  AppendLine(w, T, " will try and return it!");
  if (ret < Draw(w, 10) + 10) AppendLine(w, "not much running room");
  else if (ret > Draw(w, 20) + 20) AppendLine(w, "has room to run");
  else AppendLine(w, "has some running room");
  if (ret > 50) AppendLine(w, "big return!");
  if (p.TouchdownFlag != "Y") {
    long spot = k.MissedKickCatchSpot - ret;
    if (spot > 50) spot = 100 - spot;
    AppendLine(w, "he's tackled at the ", Num(spot));
  } else {
    n.RunnerGoneFlag = 1;
    AppendLine(w, "he'll score!");
    AppendLine(w, "Touchdown!");
    n.TouchdownLabelLine = n.PbpLineCount;
  }
}

}  // namespace

void DescribeFieldGoal(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  KickState& k = w.kick;
  w.coach.GameSecondsLeft = p.Quarter < 4 ? 999 : w.game.QuarterSecondsLeft;
  // Cleared for each attempt, or an earlier return would still be flagged.
  k.MissedKickReturn = 0;
  bool lowKick = false;
  if (!ShortPbp(w)) DescribeSnapAndKick(w, lowKick);
  const ShortCode& res = k.FieldGoalResult;
  bool returnable = false;
  if (res == "BK") DescribeBlockedKick(w);
  else if (res == "M") returnable = DescribeMiss(w);
  else if (res == "G") DescribeGoodKick(w);
  const bool chalkboardMiss = res == "M" && w.program.BBsetup.ChalkboardOn == 1 && w.program.BBsetup.FieldLayout == 0;
  const bool returned = DecideMissReturn(w, returnable);
  if (res == "M" && returned && !chalkboardMiss) DescribeMissedKickReturn(w);
  if (res == "G" && HomeOffense(w)) SetLineCrowdCode(w, n.PbpLineCount, 60);
}

}  // namespace tf
