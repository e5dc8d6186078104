// A kickoff return, told after the kick itself: trouble at the catch, room to run, the yard
// lines passed, the break-away calls, and the end of the return with its yardage. During the
// return the returning side is the offence and the ball carrier is the returner.

#include "game/finders/Finders.h"
#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

const std::string& BC(const World& w) { return w.narration.BallCarrierName; }

bool WeakCatcher(World& w) {
  const StatLine& real = StatsOf(w, w.play.OffenseSide, w.play.BallCarrier, 1);
  // The 0.1 keeps a man without returns from dividing by zero. An average of 20 makes a true when
  // Uniform exceeds 0.5, and with the even draw added he counts as weak three times in four.
  const double average = real.KickReturnYardage.Get() / (real.KickReturns.Get() + 0.1);
  const bool a = 40 * Uniform(w) > average;
  return OneIn(w, 2) || a;
}

std::string SpotOf(long yardsFromOwnGoal) {
  long l = yardsFromOwnGoal;
  if (l > 50) l = 100 - l;
  return " " + Num(l);
}

void DownAtCatch(World& w, const std::string& verb) {
  PlayState& p = w.play;
  // This changes the play itself: its gain and its tackler are overwritten. With YardsToGoal 95
  // and a gain of 2 the spot is 2 - 95 + 100 = 7.
  p.YardsGained = static_cast<int>(Draw(w, 3));
  p.Tackler = FindTackler(w, p.OffensivePlayCall);
  p.TacklerName = DefName(w, p.Tackler);
  AppendLine(w, "and ", p.TacklerName, verb, SpotOf(p.YardsGained - p.YardsToGoal + 100), "!");
}

// 3 a-c. Trouble at the catch; true when it ends the description.
bool DescribeCatchTrouble(World& w) {
  PlayState& p = w.play;
  const KickState& k = w.kick;
  // A fumble already on the play rules this trouble out. Where the function returns true,
  // DescribeKickoff stops at once, so no markers, tackle or yardage follow.
  if (p.FumbleFlag != "N") return false;
  if (k.KickoffToSideline == 1 && p.YardsToGoal < 100 && k.KickoffRunningCatch == 1) {
    const bool weak = WeakCatcher(w);
    if (weak && OneIn(w, 10)) {
      p.YardsGained = static_cast<int>(Draw(w, 3));
      AppendLine(w, "he stepped out at the ", Num(p.YardsGained - p.YardsToGoal + 100), "!");
      return true;
    }
  }
  // Caught between his own 1 and 19, since YardsToGoal counts to the far goal.
  if (p.YardsToGoal >= 81 && p.YardsToGoal <= 99) {
    const bool weak = WeakCatcher(w);
    if (weak && OneIn(w, 300)) {
      AppendLine(w, "he slips and falls!");
      DownAtCatch(w, " touches him down at the");
      return true;
    }
    const bool weak2 = WeakCatcher(w);
    const bool a = OneIn(w, 300);
    const bool b = OneIn(w, 100);
    if (weak2 && (a || (k.KickoffBounced == 1 && b))) {
      AppendLine(w, "he bobbles it");
      DownAtCatch(w, " nails him at the");
      if (OneIn(w, 10)) p.FumbleFlag = "Y";
      return true;
    }
  }
  return false;
}

void DescribeRoomOnReturn(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  const long g = p.YardsGained;
  {
    const bool a = OneIn(w, 50);
    const bool b = g < Draw(w, 10) + 10;
    const bool c = OneIn(w, 200);
    const bool d = OneIn(w, 50);
    const bool e = OneIn(w, 500);
    if ((p.FumbleFlag == "Y" && a) || (b && c) || (k.KickoffBounced == 1 && d) || e) {
      AppendLine(w, "he bobbles it");
      AppendLine(w, "but hangs on");
    }
  }
  // The limits move with the draw: up to 6 yards is always cramped, up to 17 gets a line here or
  // from the next test, 24 to 26 gets none, and 36 or more always has room.
  if (g < Draw(w, 6) + 6) {
    if (p.TouchdownFlag != "Y") SetLineSound(w, n.PbpLineCount, 1);
    const long d = Draw(w, 10);
    AppendLine(w, d <= 2 ? Phrase(w, 105) : d <= 4 ? std::string("not going anywhere") : Phrase(w, 9));
    if (OneIn(w, 100)) {
      WriteLine(w, "got room to run");
      AppendLine(w, "slipped and fell!");
    }
  } else if (g < Draw(w, 7) + 17) {
    AppendLine(w, Phrase(w, 9));
  } else if (g > Draw(w, 10) + 25) {
    AdvanceLine(w);
    if (OneIn(w, 50)) {
      WriteLine(w, Draw(w, 10) <= 3 ? Phrase(w, 9) : Phrase(w, 105));
      AppendLine(w, Phrase(w, 17));
      AdvanceLine(w);
    }
    const long d = Draw(w, 10);
    WriteLine(w, d <= 2 ? std::string("he has a wedge in front") : d == 3 ? Phrase(w, 22) : d <= 5 ? std::string("with a lane") : Phrase(w, 10));
  }
  // DescribeMarkers begins at the 30, so the 20 is called here.
  if (g > 20 && p.YardsToGoal > 80 && n.PbpLineCount < 11 && p.YardsToGoal - g < 80) AppendLine(w, "at the 20");
}

void DescribeMarkers(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  const long end = p.YardsToGoal - g;
  const int returner = p.BallCarrier;
  const long longest = StatsOf(w, p.OffenseSide, returner, 1).KickReturnLong.Get();
  bool hero = false;
  int told = 0;
  for (int m = 70; m >= 10; m -= 10) {
    // Marks count yards to the far goal. With YardsToGoal 95 and a gain of 40 he ends at 55, so 70
    // and 60 pass and are called 30 and 40. A mark he passed by a single yard is told half the
    // time.
    if (!(end < m + Draw(w, 2) - 2 && g > 20 && p.YardsToGoal > 85)) continue;
    ++told;
    const std::string M = m == 70 ? "30" : m == 60 ? "40" : Num(m);
    const long d = Draw(w, 10);
    AppendLine(w, d == 1 ? "across the " : d == 2 ? "he cuts back at the " : d == 3 ? "he's at the " : d == 4 ? "breaks a tackle at the " : d == 5 ? "past the "
                   : d == 6 ? "to the " : d == 7 ? "the " : "at the ", M);
    if (!hero && HomeOffense(w)) {
      const bool a = g >= Draw(w, 30) + 39;
      const bool b = OneIn(w, 3);
      if (a && b) {
        hero = true;
        WriteLine(w, FirstName(w, p.OffenseSide, returner), " ", Surname(w, p.OffenseSide, returner), "!");
      }
    }
    if (m == 40 && HomeOffense(w)) SetLineCrowdCode(w, n.PbpLineCount, 60);
    if (m > 49 && OneIn(w, 4)) WriteLine(w, Draw(w, 10) <= 3 ? "through a hole to the " : "he gets a block at the ", M);
    if (OneIn(w, 5) && n.CutOutsideFlag == 0) {
      // Held for the rest of the return: it stops a second cut and makes DescribeKickoff end a
      // tackled run out of bounds.
      n.CutOutsideFlag = 1;
      WriteLine(w, Draw(w, 10) <= 3 ? "cuts towards the sidelines at the " : "cuts outside at the ", M);
    }
    {
      const bool a = OneIn(w, 2);
      const bool b = OneIn(w, 10);
      if ((m < 51 && g > 39 && a) || (told >= 2 && b) || (g > 60 && m < 31)) WriteLine(w, Draw(w, 10) <= 3 ? "the " + M : M);
    }
    if (n.RunnerGoneFlag == 1) WriteLine(w, M);
    // Once he has one man to beat or is gone, more tacklers to shake off would contradict the
    // telling.
    if (n.StillOnFeetTold == 0 && n.OneManToBeatTold == 0 && n.RunnerGoneFlag == 0) {
      if (OneIn(w, 100)) WriteLine(w, Draw(w, 10) <= 3 ? "hurdles a tackler at the " : "hurdles a defender at the ", M);
      if (OneIn(w, 5)) {
        n.StillOnFeetTold = 1;
        WriteLine(w, "still on his feet at the ", M);
      }
    }
    if (n.OneManToBeatTold == 0 && n.RunnerGoneFlag == 0 && g > 50 && OneIn(w, 3)) {
      n.OneManToBeatTold = 1;
      const long e = Draw(w, 10);
      AppendLine(w, e == 1 ? Phrase(w, 12) : e == 2 ? std::string("one man to beat!") : std::string("he could go all the way"));
      if (p.TouchdownFlag == "Y") {
        const bool half = OneIn(w, 2);
        // A score far beyond his best, on an even draw, or by a man whose best is under 35, is
        // explained by the last tackler falling. RunnerGoneFlag then stops the call below and
        // makes later marks bare.
        if ((g > longest + 35 && half) || longest < 35) {
          WriteLine(w, "one man to beat!");
          AppendLine(w, "and that man fell down!");
          n.RunnerGoneFlag = 1;
        }
      }
    }
    // Cannot pass at 40 or above; at 30 it passes one time in four, at 20 one in two, at 10 three
    // in four. The flag keeps the call to one per return.
    if (n.RunnerGoneFlag == 0 && m < Draw(w, 40) && p.TouchdownFlag == "Y") {
      n.RunnerGoneFlag = 1;
      const long e = Draw(w, 10);
      WriteLine(w, e <= 2 ? Phrase(w, 41) : e == 3 ? Phrase(w, 139) + " " + BC(w) : e <= 5 ? std::string("he'll score!") : e <= 7 ? std::string("he's gone!")
                   : std::string("he'll go all the way!"));
    }
  }
}

void TouchdownLine(World& w) {
  AppendLine(w, "Touchdown!");
  w.narration.TouchdownLabelLine = w.narration.PbpLineCount;
  if (HomeOffense(w)) SetLineSound(w, w.narration.PbpLineCount, 60);
}

}  // namespace

void DescribeKickoff(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  if (w.kick.OnsideKeptByKickers == "Y") return;
  {
    // Folded at midfield: an end 70 yards out is told as the 30.
    const long e = p.YardsToGoal - p.YardsGained;
    n.RunEndYardLine = static_cast<int>(e >= 50 ? 100 - e : e);
  }
  // Onside kicks and the short telling skip the catch and the room, but still go through the
  // markers and the ending.
  if (p.OffensivePlayCall != "KICKONSIDE" && !ShortPbp(w)) {
    if (DescribeCatchTrouble(w)) return;
    DescribeRoomOnReturn(w);
  }
  const long g = p.YardsGained;
  if (g > 30) {
    // The crowd for a home returner goes on the line still to be written, in the other case on the
    // current one.
    if (HomeOffense(w)) SetLineCrowd(w, n.PbpLineCount + 1, 60, 0.4 + 0.4 * Uniform(w));
    else SetLineCrowd(w, n.PbpLineCount, 70, 0.3 + 0.3 * Uniform(w));
  }
  DescribeMarkers(w);
  const long longest = StatsOf(w, p.OffenseSide, p.BallCarrier, 1).KickReturnLong.Get();
  {
    const bool rare = OneIn(w, 1000);
    const bool shortRun = g < Draw(w, 20) + 30;
    // A false breakaway for a run of at most 49 yards by a man with a long over 60. It is told and
    // then taken back, and the return comes before tackle text that would contradict it.
    if (rare && p.FumbleFlag == "N" && longest > 60 && shortRun) {
      WriteLine(w, "he cuts outside");
      AppendLine(w, "he's at the 50");
      AppendLine(w, Phrase(w, 12));
      AppendLine(w, "30");
      AppendLine(w, "20");
      AppendLine(w, "10");
      if (OneIn(w, 4)) {
        AppendLine(w, "he's gone");
        TouchdownLine(w);
      }
      AppendLine(w, "wait a minute");
      AppendLine(w, "they're saying he stepped out");
      return;
    }
  }
  if (p.TouchdownFlag == "Y") {
    TouchdownLine(w);
    return;
  }
  if (p.TouchdownFlag != "N") return;
  DescribeTackle(w);
  if (n.CutOutsideFlag == 1) AppendLine(w, "out of bounds");
  // Extends the line just written, the tackle or the out of bounds, so the order of these calls
  // decides what the spot is joined to.
  ExtendLine(w, " at the ", Num(n.RunEndYardLine));
  // A fumble leaves the praise and the yardage untold.
  if (p.FumbleFlag != "N") return;
  SetLineSound(w, n.PbpLineCount, 1);
  if (n.PbpLineCount < 15 && g > Draw(w, 20) + 35) {
    const long d = Draw(w, 3);
    if (d == 1) {
      const long e = Draw(w, 5);
      AppendLine(w, e == 1 ? "great runback" : e == 2 ? "great return" : "nice return!");
    } else if (d == 2) {
      AppendLine(w, OneIn(w, 5) ? "that sets up good field position!" : "great field position!");
    }
  }
  if (n.PbpLineCount < 15) {
    // Possible when he ends 19 yards or less from scoring: at 5 yards out it passes on a draw of 6
    // or more, three times in four.
    const bool nearGoal = p.YardsToGoal - g < Draw(w, 20);
    if (nearGoal && g > 30) {
      const std::string& t = p.TacklerName;
      const long d = Draw(w, 5);
      AppendLine(w, d == 1 ? "Touchdown saving tackle by " + t : d == 2 ? t + " just got him!" : d == 3 ? "what hustle by " + t : t + " saved a touchdown!");
    }
  }
  // The yardage has a looser limit than the praise: it may still follow at 16 lines, where the
  // praise stops after 14.
  if (n.PbpLineCount <= 16) {
    if (g == 0) {
      AppendLine(w, "no return");
    } else if (g == 1) {
      AppendLine(w, "return of 1");
    } else {
      const long d = Draw(w, 3);
      AppendLine(w, d == 1 ? Num(g) + " yard return" : d == 2 ? "return of " + Num(g) + " yards" : "return of " + Num(g));
    }
  }
}

}  // namespace tf
