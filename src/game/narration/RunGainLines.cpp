// The run narration, second half: the lead blocker, ball security, a conceded score, the
// keyed runner, broken and missed tackles, the loss or the gain, the crowd, the yard lines of
// a long run and its break-away calls, and the tackle.

#include "game/narration/NarrationInternal.h"
#include "game/narration/RunNarration.h"

namespace tf {

namespace {

using namespace narr;

// A bound on the draws for a missing tackler: a formation whose only filled slots hold the
// tackler or the last man who missed would draw for ever.
constexpr int kMissedTacklerDraws = 1000;

const std::string& Bc(const World& w) { return w.narration.BallCarrierName; }
int RunBlockOf(const World& w, int player) { return PlayerOf(w, w.play.OffenseSide, player).BaseRunBlock; }
int Carries(const World& w) { return StatsOf(w, w.play.OffenseSide, w.play.BallCarrier, 1).RushAttempts.Get(); }
// The longest run on record for the ball carrier, the yardstick by which the break-away calls
// judge whether this run is out of the ordinary for him.
int LongestRun(const World& w) { return StatsOf(w, w.play.OffenseSide, w.play.BallCarrier, 1).RushLong.Get(); }
// Markers count yards to the goal, so those beyond midfield are folded back: 65 is spoken as the
// 35.
std::string MarkerText(int m) { return Num(m > 50 ? 100 - m : m); }

// The name is filled in for the calls LeadBlocker handles, but it may be spoken only when Told is
// true.
struct Blocker {
  std::string Name;
  bool Told = false;
};

int SplitWideBacks(const World& w, int entries) {
  int n = 0;
  // The flags are read from entry 1 on; entry 0 is left out.
  for (int i = 1; i <= entries; ++i) n += w.play.RbWideFlags[i] == 1 ? 1 : 0;
  return n;
}

// Step 2: the lead blocker of the run, when one is worth naming.
Blocker LeadBlocker(World& w) {
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const long g = p.YardsGained;
  Blocker b;
  if (call == "SWEEP" || call == "PITCH") {
    const int left = OffenseSlotPlayer(w, 8);
    const int right = OffenseSlotPlayer(w, 10);
    b.Name = Draw(w, 2) == 1 ? RTrim(OffName(w, right)) + " and " + OffName(w, left) : OffName(w, left) + " and " + OffName(w, right);
    // The two ratings are added and held against 10 to 18. A pair rated 7 and 6 makes 13 and
    // passes on a draw of 4 or less.
    const int rating = RunBlockOf(w, left) + RunBlockOf(w, right);
    const bool d2 = Draw(w, 2) == 1;
    const bool gain = g >= Draw(w, 3) + 3;
    const bool strong = rating >= Draw(w, 9) + 9;
    b.Told = d2 && gain && strong;
    // A pitch has to win one more even draw, so its blockers are named about half as often as
    // those of a sweep with the same gain.
    if (call == "PITCH" && Draw(w, 2) == 1) b.Told = false;
  } else if (call == "DIVE" || call == "OFFTACKLE") {
    int player;
    if (call == "DIVE") {
      player = OffenseSlotPlayer(w, 7 + static_cast<int>(Draw(w, 3)));
    } else {
      const bool left = p.PlayDirection == "L";
      int slot = left ? 7 : 11;
      // Three times in four the outer slot on the side of the run is named, 7 or 11, and otherwise
      // the next one in, 8 or 10.
      if (Draw(w, 4) == 1) slot = left ? 8 : 10;
      player = OffenseSlotPlayer(w, slot);
    }
    b.Name = OffName(w, player);
    const bool d3 = Draw(w, 3) == 1;
    const bool gain = g >= Draw(w, 3) + 3;
    const bool strong = RunBlockOf(w, player) >= Draw(w, 5) + 5;
    b.Told = d3 && gain && strong;
    const int fullback = p.FullbackIndex;
    // The fullback counts as a lead blocker only if he is not carrying the ball himself and more
    // than one back remains after those split wide are taken off. Three backs with two split wide
    // leave one, and he is passed over.
    if (fullback > 0 && fullback != p.BallCarrier && FormationBacks(w) - SplitWideBacks(w, call == "DIVE" ? 3 : 2) > 1) {
      b.Name = OffName(w, fullback);
      const bool draw = Draw(w, call == "DIVE" ? 2 : 3) == 1;
      const bool fbGain = g >= Draw(w, 3) + 1;
      const bool fbStrong = RunBlockOf(w, fullback) >= Draw(w, 3) + 1;
      // This replaces the verdict on the slot player and is not added to it, so Name and Told
      // always speak of the same man, even if the first blocker had been good enough to mention.
      b.Told = draw && fbGain && fbStrong;
    }
  }
  return b;
}

// Step 9: the runner breaks the tackle of the defender who was to miss him.
void DescribeBrokenTackle(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const bool chance = Draw(w, 7) == 1;
  // The mark runs from 0 to 6, so a run for no gain can still break a tackle on the lowest draw,
  // while a loss never can.
  const bool gain = p.YardsGained >= Draw(w, 7) - 1;
  if (!(chance && gain)) return;
  const int carries = Carries(w);
  // Three ways in, all favouring backs who run often or far. With 30 carries the first passes one
  // time in ten, the second one in three times 30 in 50, or one in five, and the third needs a one
  // in 30 draw and a gain to match.
  const bool workhorse = carries >= Draw(w, 300);
  const bool lucky = Draw(w, 3) == 1;
  const bool busy = carries >= Draw(w, 50);
  const bool rare = Draw(w, 30) == 1;
  const bool far = p.YardsGained >= Draw(w, 20);
  if (!(workhorse || (lucky && busy) || (rare && far))) return;
  if (n.MissedTackleCount < 20) {
    // The count goes up before the write, so entries run from 1 to 20 and the newest always sits
    // at the count itself. DescribeMissedTackle reads it there. Past 20 the miss is still told but
    // no longer recorded.
    n.MissedTackleCount += 1;
    n.MissedTacklers[n.MissedTackleCount] = p.MissedTackler;
  }
  const std::string name = p.MissedTacklerName;
  switch (Draw(w, 10)) {
    case 1: AppendLine(w, Phrase(w, 2), " ", name); break;
    case 2: AppendLine(w, name, " has him!"); break;
    case 3: AppendLine(w, "drilled by ", name, "!"); break;
    case 4: AppendLine(w, "hit by ", name, "!"); break;
    case 5: AppendLine(w, "grabbed by ", name, "!"); break;
    case 6: AppendLine(w, "nailed by ", name, "!"); break;
    default: AppendLine(w, name, " ", Phrase(w, 57)); break;
  }
  const std::string bc = Bc(w);
  switch (Draw(w, 5)) {
    case 1: AppendLine(w, Phrase(w, 17)); break;
    case 2: AppendLine(w, bc, " ", Phrase(w, 58)); break;
    case 3: AppendLine(w, bc, " broke the tackle"); break;
    case 4: AppendLine(w, bc, " broke loose"); break;
    default: AppendLine(w, bc, " got away"); break;
  }
}

// Returns the text and leaves the telling to the caller. The wording matches the hits in
// DescribeBrokenTackle, so a change to one probably belongs in both.
std::string HitLine(World& w, const std::string& t) {
  switch (Draw(w, 10)) {
    case 1: return Phrase(w, 2) + " " + t;
    case 2: return t + " has him!";
    case 3: return "drilled by " + t + "!";
    case 4: return "hit by " + t + "!";
    case 5: return "grabbed by " + t + "!";
    case 6: return "nailed by " + t + "!";
    default: return t + " " + Phrase(w, 57);
  }
}

// Step 10: a loss or no gain, told with its own tackle line.
void DescribeNoGain(World& w) {
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  const LongCode& call = p.OffensivePlayCall;
  const std::string t = p.TacklerName;
  const std::string bc = Bc(w);
  bool missedBlock = false;
  const bool nowhere = Draw(w, 4) == 1;
  // A loss with a key blocker always gets the nowhere-to-go remark; other runs stopped here get it
  // one time in four.
  if (nowhere || (p.KeyBlocker > 0 && g < 0)) {
    const long r = Draw(w, 10);
    AppendLine(w, r <= 2 ? "nowhere to go" : r == 3 ? "he won't get anywhere" : (r <= 5 || r == 7 || r == 8) ? "no place to run"
                  : r == 6 ? "no running room" : "nowhere to run");
    const bool blockDraw = Draw(w, 10) < 10;
    if (p.KeyBlocker > 0 && g < 0 && blockDraw && IsOneOf(call, "DIVE", "SWEEP", "TRAP", "OFFTACKLE", "PITCH")) {
      WriteLine(w, OffName(w, p.KeyBlocker), " missed a block");
      // Remembered so that the tackle can be told once more further down, after the missed block
      // has come between the runner and his tackler.
      missedBlock = true;
    } else if (Draw(w, 2) == 1) {
      const long r2 = Draw(w, 10);
      WriteLine(w, r2 <= 3 ? "not much room to run" : r2 == 4 ? "not much" : "not much running room");
    }
  }
  const long r = Draw(w, 10);
  AppendLine(w, r == 1 ? t + " " + Phrase(w, 5) : r <= 4 ? Phrase(w, 1) + " " + t : r == 5 ? "brought down by " + t + "!" : Phrase(w, 2) + " " + t);
  const bool atLine = Draw(w, 2) == 1;
  // The line-of-scrimmage wording is true only of a run for exactly no gain, and even then two
  // draws in six add nothing.
  if (g == 0 && atLine) {
    switch (Draw(w, 6)) {
      case 1: WriteLine(w, t, " ", Phrase(w, 59)); break;
      case 2: WriteLine(w, Phrase(w, 60), " ", t); break;
      case 3: WriteLine(w, "stopped at the line by ", t); break;
      case 4: WriteLine(w, t, " has him at the line"); break;
      default: break;
    }
  }
  if (Draw(w, 3) == 1) WriteLine(w, HitLine(w, t));
  if (missedBlock) {
    const long r2 = Draw(w, 10);
    WriteLine(w, r2 <= 3 ? "and " + t + " tackles " + bc : r2 <= 7 ? "and " + bc + " is tackled by " + t : "and " + t + " brings down " + bc);
  }
  // This stresses whatever line was told last, so it has to stay behind the tackle lines and ahead
  // of the remark on the play.
  if (g <= -3) ExtendLine(w, "!");
  const bool stuffDraw = Draw(w, 3) == 1;
  // Credit for stuffing the play is withheld when a key blocker is on record, since the loss then
  // has another cause, and on bad snaps and fumbled punts, where no run was really stopped.
  if (g < -1 && stuffDraw && !IsOneOf(call, "BADSNAP", "FUMBLEPUNT", "FUMBLEPUNT-RUN") && p.KeyBlocker == 0) {
    const long r2 = Draw(w, 10);
    AppendLine(w, r2 == 1 ? "that play didn't have a chance" : r2 == 2 ? "great play by " + t : r2 == 3 ? "nothing doing on that one!"
                  : r2 == 4 ? t + " really stuffed that one!" : r2 == 5 ? "poor execution on that play!" : "what a play by " + t);
  }
  if (call == "WRONGWAY") {
    for (const char* line : {"he bounced out of the pack!", "he looks woozy", "he's going the WRONG way!", "15", "10", "5"}) AppendLine(w, line);
  }
}

void SetFirstDownMarkers(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  // With the goal as the line to gain there is no first down to mark, and all three tests fail
  // together.
  const bool notGoal = p.YardsToGo != p.YardsToGoal;
  const bool near1 = p.YardsToGo < Draw(w, 3) + 6;
  const bool past1 = p.YardsToGo + Draw(w, 2) < g;
  if (notGoal && near1 && past1) n.FirstDownLabelLine = n.PbpLineCount;
  const bool near2 = p.YardsToGo < Draw(w, 3) + 8;
  const bool past2 = p.YardsToGo + Draw(w, 2) < g;
  // The three tests go from short to long gains and the last to pass wins. With 5 to go and a gain
  // of 18 every one passes, and the label ends up two lines past the current one, further along
  // the run, where the first down is more likely to be reached in the telling.
  if (notGoal && near2 && past2 && g > 10) n.FirstDownLabelLine = n.PbpLineCount + 1;
  const bool near3 = p.YardsToGo < Draw(w, 3) + 8;
  const bool past3 = p.YardsToGo + Draw(w, 2) < g;
  if (notGoal && near3 && past3 && g > 15) n.FirstDownLabelLine = n.PbpLineCount + 2;
}

void DescribeBigHole(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const std::string bc = Bc(w);
  // Raised for any run that gets this far. DescribeGoneCall sets it as well.
  n.BigRunFlag = "Y";
  switch (Draw(w, 20)) {
    case 1: AppendLine(w, "big hole"); break;
    case 2: AppendLine(w, bc, " ", Phrase(w, 144)); break;
    case 3: AppendLine(w, "room to run!"); break;
    case 4: AppendLine(w, "lots of daylight!"); break;
    case 5: AppendLine(w, "room for ", bc, "!"); break;
    case 6: AppendLine(w, "has an opening"); break;
    case 7: AppendLine(w, Phrase(w, 144)); break;
    case 8: AppendLine(w, "running room"); break;
    case 9: AppendLine(w, "with daylight"); break;
    case 10: AppendLine(w, "with a lane"); break;
    case 11: AppendLine(w, bc, " running room"); break;
    case 12: AppendLine(w, bc, " with daylight"); break;
    case 13: AppendLine(w, bc, " with a lane"); break;
    case 14:
    case 15: AppendLine(w, bc, " gets to the second level"); break;
    default: AppendLine(w, Phrase(w, 10)); break;
  }
  // Cleared on each call, so a dropped ball from an earlier run does not carry over.
  n.DroppedAndRecoveredFlag = 0;
  if (Draw(w, 1000) == 1) {
    // Marking the first down as called keeps the first-down lines at the end of this method from
    // following the dropped ball.
    n.FirstDownCalledFlag = 1;
    n.DroppedAndRecoveredFlag = 1;
    AppendLine(w, "he dropped the ball!");
    AppendLine(w, "it bounced right back to him!");
  }
  const std::string& alias = n.BallCarrierAlias;
  const bool aliasDraw = Draw(w, 3) == 1;
  // The nickname is used only for side 2 on offense and only between 4 and 19 characters, which
  // rules out an empty one and one too long for the phrase after it.
  if (p.OffenseSide == 2 && aliasDraw && alias.size() >= 4 && alias.size() <= 19) WriteLine(w, alias, " ", Phrase(w, 144));
  // The mark is 10 to 14 yards, and a line that already ends in an exclamation mark is not given a
  // second.
  if (p.YardsGained >= Draw(w, 5) + 9 && !EndsWith(CurrentLineView(w), "!")) TrimAndExtendLine(w, "!");
  SetFirstDownMarkers(w);
  const bool longGain = p.YardsGained > p.YardsToGo + 2;
  const bool longToGo = p.YardsToGo > Draw(w, 3) + 5;
  const bool callDraw = Draw(w, 2) == 1;
  // The first down is announced only once per run, for a gain clearly past a long distance to go
  // and with more than 30 yards left to the goal, where it is not overshadowed by a possible
  // score.
  if (longGain && longToGo && p.YardsToGoal > 30 && n.FirstDownCalledFlag == 0 && callDraw) {
    n.FirstDownCalledFlag = 1;
    if (Draw(w, 3) == 1) AdvanceLine(w);
    WriteLine(w, Draw(w, 10) <= 3 ? "first down" : "he's got the first down");
    const bool moreDraw = Draw(w, 5) == 1;
    if (moreDraw && p.YardsGained > p.YardsToGo + Draw(w, 3) + 3) WriteLine(w, "first down and more");
  }
}

bool MissedTackleChance(World& w, long carriesDraw) {
  // All three draws are taken before they are combined, so each call uses up the same number.
  const bool d3 = Draw(w, 3) == 1;
  // A smaller carriesDraw makes a miss likelier for the same man. With 40 carries and 400 the test
  // passes one time in ten, with 300 about two in fifteen; either way the even draw alone can be
  // enough.
  const bool many = Carries(w) >= Draw(w, carriesDraw);
  const bool d2 = Draw(w, 2) == 1;
  return d3 && (many || d2);
}

void DescribeInsideGain(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  const bool reach = g >= Draw(w, 2);
  if (reach && Draw(w, 2) == 1) {
    const long r = Draw(w, 10);
    AppendLine(w, r == 1 ? "straight ahead" : r == 2 ? "cuts through the line" : r == 3 ? "through the line" : r == 4 ? "into the line"
                  : r == 5 ? "fighting for yardage" : r == 6 ? "fights for yardage" : "hits the line");
    if (p.OffensivePlayCall == "DIVE" && Draw(w, 2) == 1) {
      const long r2 = Draw(w, 10);
      WriteLine(w, r2 == 1 ? "up the gut" : r2 == 3 ? "plows forward" : "straight ahead");
      const int weight = UsageOf(w, p.OffenseSide, p.BallCarrier).Weight.Get();
      // The mark is 230 to 249, so a lighter back is never said to pound the middle and one of 249
      // or more always passes on weight.
      const bool heavy = weight >= Draw(w, 20) + 229;
      const bool gain = g >= Draw(w, 5);
      if (heavy && gain && Draw(w, 10) == 1) {
        const long r3 = Draw(w, 10);
        WriteLine(w, Num(weight), r3 <= 3 ? " pounds the middle" : r3 <= 5 ? " pounds up the middle" : " pounds up the gut");
      }
    }
  }
  // Only distances of four yards or less can pass here. DescribeBigHole may move the label again
  // for longer gains.
  const bool shortToGo = p.YardsToGo < Draw(w, 5);
  const bool past = p.YardsToGo + Draw(w, 2) < g;
  if (p.YardsToGo != p.YardsToGoal && shortToGo && past) n.FirstDownLabelLine = n.PbpLineCount;
  const bool far = g >= Draw(w, 10);
  if (MissedTackleChance(w, 400) && far) DescribeMissedTackle(w);
  // The mark is 7 to 9 yards, so a gain of nine or more always goes on to the big hole and a gain
  // of six never does.
  if (g >= Draw(w, 3) + 6) DescribeBigHole(w);
}

void DescribeOutsideGain(World& w) {
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  if (Draw(w, 5) < 5) {
    const long r = Draw(w, 5);
    AppendLine(w, r == 1 ? "trying to get the corner" : r == 2 ? "trying to get outside" : r == 3 ? "trying the corner" : Phrase(w, 53));
  }
  const bool far = g >= Draw(w, 10);
  if (MissedTackleChance(w, 300) && far) DescribeMissedTackle(w);
  const bool gain = g >= Draw(w, 3) + 5;
  if (gain && Draw(w, 3) < 3) {
    // Kept before the next phrase is added, because the follow-up below asks how the line ended
    // before this method's own words, and by then the current line may be another one.
    const std::string before = Trim(LineText(w, w.narration.PbpLineCount));
    switch (Draw(w, 13)) {
      case 1: AppendLine(w, Phrase(w, 54)); break;
      case 2: AppendLine(w, "around the corner"); break;
      case 3: AppendLine(w, "around the end"); break;
      case 4: AppendLine(w, "blocking in front"); break;
      case 5: AppendLine(w, "he has an escort"); break;
      case 6: AppendLine(w, "lots of blocking"); break;
      case 7: AppendLine(w, "two blockers in front"); break;
      case 8: AppendLine(w, "a blocker in front"); break;
      case 9: AppendLine(w, "bounces outside"); break;
      default: AppendLine(w, "has ", w.narration.BlockerName, " in front!"); break;
    }
    // A line that broke off at a block is completed with where the runner went after it.
    if (EndsWith(before, "block")) {
      const long r = Draw(w, 3);
      WriteLine(w, r == 1 ? "around the corner" : r == 2 ? "gets around the edge" : "around the end");
    }
    if (g >= Draw(w, 5) + 9) TrimAndExtendLine(w, "!");
  }
}

// Step 12: the crowd's reaction to a gain.
void CueRunCrowd(World& w) {
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  const int line = w.narration.PbpLineCount;
  if (HomeOffense(w) && g >= Draw(w, 3) + 3) {
    double level = 0.5;
    // The level starts at 0.5 and the two tests can each add up to 0.2, so a long gain by the home
    // offense peaks at 0.9.
    if (g >= Draw(w, 4) + 4) level += Uniform(w) * 0.2;
    if (g >= Draw(w, 7) + 7) level += Uniform(w) * 0.2;
    const int code = g >= Draw(w, 10) + 7 ? 61 : 60;
    SetLineCrowd(w, line, code, level);
  }
  if (g >= Draw(w, 10) + 15) {
    const int target = line + static_cast<int>(Draw(w, 2)) + 1;
    if (HomeOffense(w)) {
      const int code = g > Draw(w, 20) + 20 ? 61 : 60;
      SetLineCrowd(w, target, code, 0.8 + Uniform(w) * 0.2);
    } else if (HomeDefense(w)) {
      SetLineCrowd(w, target, 70, 0.3 + Uniform(w) * 0.3);
    }
  }
}

struct Markers {
  int First = 0;
  int Last = 0;
  int Breakaway = 0;
  int Gone = 0;
};

Markers ComputeMarkers(World& w) {
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  Markers m;
  // The first marker is a multiple of five at least one yard past the start. From 60 yards out
  // with a draw of 2, 58 / 5 gives 11 and the marker is 55.
  m.First = 5 * static_cast<int>(Int((p.YardsToGoal - Draw(w, 3)) / 5.0));
  // The end is rounded to the nearest five and held at 5, so the goal line is never announced as a
  // marker. A run from 60 out for 23 ends at 37 and gives 35.
  m.Last = std::max(5, 5 * static_cast<int>(Int((p.YardsToGoal - g) / 5.0 + 0.5)));
  const bool longRun = g > Draw(w, 10) + 25;
  const bool nearEnd = p.YardsToGoal - g < Draw(w, 15) + 5;
  // The break-away call lies 20, 25 or 30 yards beyond the first marker. With First at 55 and a
  // draw of 2 it comes at the 30.
  if (longRun && nearEnd) m.Breakaway = m.First - (5 * static_cast<int>(Draw(w, 3)) + 15);
  const bool tdRun = g >= p.YardsToGoal;
  const bool farEnough = g > Draw(w, 15) + 15;
  if (tdRun && farEnough) {
    if (Draw(w, 10) + 25 < g) m.Gone = 5 * static_cast<int>(Draw(w, 2)) + 5;
    // Each test draws anew and a later one overwrites the one before, so the longer the run, the
    // further from the goal the runner can be called gone: 10 or 15, then 15 to 25, then 20 to 35.
    if (Draw(w, 10) + 35 < g) m.Gone = 5 * static_cast<int>(Draw(w, 3)) + 10;
    if (Draw(w, 10) + 45 < g) m.Gone = 5 * static_cast<int>(Draw(w, 4)) + 15;
  }
  // The markers count down, so a break-away call at or below the gone mark would come too late.
  // Zero means no call, and this also clears a value that fell below zero.
  if (m.Breakaway <= m.Gone) m.Breakaway = 0;
  return m;
}

void DescribeBreakawayCall(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  const std::string bc = Bc(w);
  const bool chance = MissedTackleChance(w, 400);
  if (chance && n.MissedTackleCount <= 2) DescribeMissedTackle(w);
  if (Draw(w, 20) == 1) AppendLine(w, "look out!");
  switch (Draw(w, 10)) {
    case 1: AppendLine(w, "one man to beat"); break;
    case 2: AppendLine(w, "could go all the way"); break;
    case 3: AppendLine(w, "might score"); break;
    case 4: AppendLine(w, bc, " could go"); break;
    case 5: AppendLine(w, bc, " could go all the way"); break;
    case 6: AppendLine(w, "could go"); break;
    default: AppendLine(w, Phrase(w, 12)); break;
  }
  const bool longTd = g > Draw(w, 30) + 30;
  // A touchdown more than 30 yards longer than the man's best earns the extra line, but only if
  // nobody has missed him yet, since with misses already told there was more than one man to beat.
  if (longTd && p.TouchdownFlag == "Y" && g > LongestRun(w) + 30 && n.MissedTackleCount == 0) {
    WriteLine(w, "one man to beat!");
    if (Draw(w, 10) == 1) AppendLine(w, "and that man slipped and fell!");
  }
  // Spreads one sentence over six calls, so it is tried only while the story is short, and only
  // for a runner who has broken a run of over 60 yards before.
  if (Draw(w, 250) == 1 && n.PbpLineCount < 7 && g > 30 && LongestRun(w) > 60 && n.MissedTackleCount == 0) {
    WriteLine(w, "he");
    for (const char* word : {"could", "go", "all", "the", "way"}) AppendLine(w, word);
  }
}

void DescribeGoneCall(World& w) {
  NarrationState& n = w.narration;
  const std::string bc = Bc(w);
  // From here on DescribeMissedTackle does nothing for this run, so no defender gets near a runner
  // who has been called gone.
  n.RunnerGoneFlag = 1;
  n.BigRunFlag = "Y";
  switch (Draw(w, 10)) {
    case 1: AppendLine(w, "he's gone!"); break;
    case 2: AppendLine(w, "he'll score!"); break;
    case 3: AppendLine(w, "they won't catch ", bc, "!"); break;
    case 4: AppendLine(w, Phrase(w, 139), " ", bc); break;
    case 5: AppendLine(w, bc, " is gone!"); break;
    case 6: AppendLine(w, "they're not going to get him!"); break;
    case 7: AppendLine(w, "they won't catch him!"); break;
    default: AppendLine(w, Phrase(w, 13)); break;
  }
}

// The yard line a long run passes, and what the runner does there.
void DescribeMarkerLine(World& w, const Markers& mk, int m, bool& secondaryTold) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  const std::string M = MarkerText(m);
  switch (Draw(w, 10)) {
    case 1:
    case 7: AppendLine(w, "across the ", M); break;
    case 2: AppendLine(w, "past the ", M); break;
    case 4: AppendLine(w, "cuts past the ", M); break;
    case 5: AppendLine(w, M); break;
    case 6: AppendLine(w, "to the ", M); break;
    case 8: AppendLine(w, "got the ", M); break;
    default: AppendLine(w, "the ", M); break;
  }
  // The extras below are for a run on which no tackle has been missed so far. A miss told at this
  // or an earlier marker leaves just the plain yard line.
  const bool clean = n.MissedTackleCount == 0;
  const bool bareDraw = Draw(w, 3) < 3;
  const bool bareFar = m < 50 || Draw(w, 20) == 1;
  if (clean && bareDraw && g > 30 && m > 10 && bareFar && p.YardsToGoal > 70) WriteLine(w, M);
  // This is the first ten yards of the run, counted from where it began: from 60 out, markers 50
  // and up.
  if (clean && m >= p.YardsToGoal - 10) {
    const long r = Draw(w, 10);
    WriteLine(w, r == 1 || r == 6 ? "across the " : r == 2 ? "past the " : r == 3 ? "at the " : r == 4 ? "cuts past the " : r == 5 ? "crosses the "
                  : r == 7 ? "fights past the " : "to the ", M);
  }
  const bool fifteenDraw = Draw(w, 3) == 1;
  const bool eludeDraw = Draw(w, 10) == 1;
  // The third marker of the run may bring a move on a tackler, the fourth only with a further one
  // in three draw, and both then need one in ten.
  if (clean && (m == mk.First - 10 || (m == mk.First - 15 && fifteenDraw)) && eludeDraw) {
    const long r = Draw(w, 10);
    WriteLine(w, r == 1 ? "sheds a tackler at the " : r == 2 ? "stiff-arms a tackler at the " : r == 3 ? "makes a spin move at the "
                  : r == 4 ? "eludes a tackler at the " : r == 5 ? "cuts left at the " : r == 6 ? "cuts right at the " : "slips a tackler at the ", M);
    if (Draw(w, 50) == 1) WriteLine(w, "hurdles a defender at the ", M, "!");
  }
  const bool cutGain = g >= Draw(w, 10) + 7;
  const bool cutDraw = Draw(w, 10) == 1;
  const bool cutOther = Draw(w, 3) == 1;
  const LongCode& call = p.OffensivePlayCall;
  if (clean && cutGain && cutDraw && (IsOneOf(call, "SWEEP", "PITCH", "SCRAMBLE") || cutOther)) {
    n.CutOutsideFlag = 1;
    WriteLine(w, Draw(w, 10) <= 3 ? "cuts towards the sidelines at the " : "cuts outside at the ", M);
  }
  if (clean && p.TouchdownFlag == "Y" && mk.Breakaway > 0 && m <= mk.Breakaway) WriteLine(w, M);
  if (clean && g > 30 && m < 21) WriteLine(w, M);
  const bool deep = g >= Draw(w, 20) + 10;
  const bool secondaryDraw = Draw(w, 10) == 1;
  if (clean && !secondaryTold && deep && p.YardsToGoal > 29 && (m == mk.First - 5 || m == mk.First - 10) && secondaryDraw) {
    // Goes back to DescribeYardMarkers through the reference, so the secondary is reached only
    // once however many markers follow.
    secondaryTold = true;
    const long r = Draw(w, 20);
    WriteLine(w, r == 1 ? "galloping into the secondary!" : r <= 8 ? "into the secondary!" : r <= 16 ? Bc(w) + " is into the secondary!"
                 : "he's into the secondary!");
  }
}

void DescribeYardMarkers(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  const Markers mk = ComputeMarkers(w);
  const long end = p.YardsToGoal - g;
  bool heroTold = false;
  bool secondaryTold = false;
  for (int m = mk.First; m >= mk.Last; m -= 5) {
    // The rounded last marker can lie past the real end of the run, and this test stops that one
    // from being told. Ending at 37 with Last at 35, the 40 is told and the 35 is not. The line
    // bound keeps a very long run from filling the story.
    if (!(end < m && n.PbpLineCount < 14)) break;
    // On runs over 20 yards the fives from 95 down to 45 are left out to save lines, and nothing
    // is drawn for them. From 40 on in, every five is told.
    if (g > 20 && (m == 95 || m == 85 || m == 75 || m == 65 || m == 55 || m == 45)) continue;
    const bool missDraw = Draw(w, 3) == 1;
    const bool missFar = Draw(w, 30) < g;
    const bool missMany = Carries(w) >= Draw(w, 400);
    const bool missLuck = Draw(w, 2) == 1;
    // A miss is told before the yard line, and it also turns off the extras in DescribeMarkerLine
    // for the rest of the run.
    if (missDraw && missFar && (missMany || missLuck)) DescribeMissedTackle(w);
    const bool heroGain = g >= Draw(w, 10) + 9;
    const bool heroDraw = Draw(w, 6) == 1;
    if (!heroTold && HomeOffense(w) && heroGain && heroDraw) {
      heroTold = true;
      WriteLine(w, FirstName(w, p.OffenseSide, p.BallCarrier), " ", OffName(w, p.BallCarrier), "!");
    }
    // The order is the build-up: a possible score first, then the runner gone, then the yard line
    // itself.
    if (mk.Breakaway != 0 && m == mk.Breakaway) DescribeBreakawayCall(w);
    if (mk.Gone != 0 && m == mk.Gone) DescribeGoneCall(w);
    DescribeMarkerLine(w, mk, m, secondaryTold);
  }
}

}  // namespace

void EndRunWithTackle(World& w) {
  const PlayState& p = w.play;
  // Either sign of a score is enough to leave out the tackle: the touchdown flag, or a gain that
  // covers the whole distance to the goal.
  if (p.TouchdownFlag != "Y" && p.YardsGained < p.YardsToGoal) DescribeTackle(w);
}

// Tells the run from the hand-off to the tackle: lead blocker, ball security, a conceded score,
// then either a bare tackle or the full account. A loss or no gain goes to DescribeNoGain, which
// has its own tackle lines, and every other full account ends in EndRunWithTackle.
void DescribeRunAfterHandOff(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const long g = p.YardsGained;
  if (p.PlayCategory == 1) n.RunSpeechLine = n.PbpLineCount;
  // Chosen before the short play-by-play leaves, so its draws are used up and a blocker can be
  // named there too.
  const Blocker blocker = LeadBlocker(w);
  if (blocker.Told) {
    const long r = Draw(w, 10);
    AppendLine(w, r == 1 ? blocker.Name + " in front" : r == 3 ? "following " + blocker.Name : r == 4 ? blocker.Name + " leading" : "behind " + blocker.Name);
  }
  if (ShortPbp(w)) return;
  if (p.PlaySafe == 1) {
    const long r = Draw(w, 10);
    AppendLine(w, r <= 2 ? "covering the ball" : r <= 4 ? "protecting the ball" : "carrying it with two hands");
  }
  // The defense lets a man score only late in the fourth quarter, under 180 seconds and inside the
  // 6, and not on a play where scoring is ruled out. The return skips the tackle, as nobody makes
  // one.
  if (p.YardsToGoal < 6 && p.DefensiveStyle == "CONSERVATIVE" && p.NoTouchdownFlag != 1 && p.Quarter == 4 && w.game.QuarterSecondsLeft < 180 &&
      !IsOneOf(call, "OVERTOP", "WRONGWAY", "QBKNEEL")) {
    AppendLine(w, DefenseCity(w), " will let him score!");
    return;
  }
  const bool wrongWay = call == "WRONGWAY";
  const bool gate1a = Draw(w, 10) >= 9;
  const bool gate1b = Draw(w, 4) < g;
  const bool gate2a = Draw(w, 10) >= 9;
  const bool gate2b = Draw(w, 3) < g;
  // Both halves must pass to get the full account. A loss has only the second half's draw of 9 or
  // 10, so four times in five it is told by its tackle alone. A gain of five or more always passes
  // both, and a wrong-way run is never cut short.
  const bool gate = (gate1a || p.TouchdownFlag != "Y" || gate1b || wrongWay) && (gate2a || gate2b || wrongWay);
  if (!gate) {
    EndRunWithTackle(w);
    return;
  }
  int sound = 2;
  if (Draw(w, 5) == 1) sound = 3;
  if (IsOneOf(call, "SWEEP", "PITCH", "ENDAROUND", "REVERSE")) sound = 3;
  SetLineSound(w, n.PbpLineCount, sound);
  const bool keyShort = Draw(w, 3) >= g;
  const bool keyDraw = Draw(w, 2) == 1;
  if (keyShort && keyDraw && p.KeyedRunner == p.BallCarrier && p.TouchdownFlag != "Y" && n.KeyedRunnerSaid != 1) {
    const long r = Draw(w, 10);
    AppendLine(w, r == 1 ? "they're keying on him" : r <= 4 ? "they're waiting for him" : r <= 6 ? "they're looking for him" : "they were expecting him");
  }
  // Comes before the loss is split off, so a run for no gain can also have its broken tackle.
  DescribeBrokenTackle(w);
  if (g < 1) {
    DescribeNoGain(w);
    return;
  }
  // A gain of one never gets this description and a gain of eight or more always gets past the
  // draw; what is said then depends on the call.
  if (Draw(w, 7) < g) {
    if (IsOneOf(call, "OFFTACKLE", "DIVE", "TRAP", "WRONGWAY", "DIREDTSNAP")) DescribeInsideGain(w);
    if (IsOneOf(call, "STRETCH", "SWEEP", "PITCH", "REVERSE", "BOOTLEG", "ENDAROUND", "QBRUN", "QBPITCH", "DOUBLEREV")) DescribeOutsideGain(w);
  }
  // Must come ahead of the yard markers, because the cue counts its lines from the current one.
  CueRunCrowd(w);
  DescribeYardMarkers(w);
  EndRunWithTackle(w);
}

void DescribeMissedTackle(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  if (n.RunnerGoneFlag == 1) return;
  const long g = p.YardsGained;
  const int backs = DefenseFormationCount(w, 3);
  const int linebackers = DefenseFormationCount(w, 2);
  const int linemen = DefenseFormationCount(w, 1);
  int slot = 0;
  int defender = 0;
  // A slot gives a defender only if he passes every test below, so the loop is bounded and may end
  // with none. The method then leaves without text and without touching the recorded misses.
  for (int attempt = 0; attempt < kMissedTacklerDraws && defender == 0; ++attempt) {
    slot = static_cast<int>(Draw(w, 11));
    const bool deep = Draw(w, 10) + 5 < g;
    const bool deepDraw = Draw(w, 2) == 1;
    // On long gains the last slots are favoured: with four backs, 12 less a draw of 1 to 4 gives
    // slots 8 to 11.
    if (deep && deepDraw) slot = 12 - static_cast<int>(Draw(w, backs));
    const bool pastLine = g >= Draw(w, 3) + 3;
    // A lineman is replaced once the run is three to six yards old. With four backs and three
    // linebackers the result runs from 6 to 12, and the next line brings the 12 back into 9 to 11.
    if (linemen >= slot && pastLine) slot = 13 - static_cast<int>(Draw(w, backs + linebackers));
    if (slot > 11) slot = 12 - static_cast<int>(Draw(w, 3));
    int candidate = DefenseSlotPlayer(w, slot);
    const bool coverDraw = Draw(w, 2) == 1;
    // Under man coverage, half the time the defender assigned to the ball carrier takes the place
    // of the one from the slot, provided there is one.
    if (p.PlayCategory == 2 && p.CoverageType == "MAN" && coverDraw && ValidPlayer(p.BallCarrier) && p.CoveredBy[p.BallCarrier] > 0)
      candidate = p.CoveredBy[p.BallCarrier];
    const bool sureDraw = Draw(w, 2) == 1;
    // A good tackler is less likely to be the one who misses. Someone rated 10 is turned down on
    // every even draw that goes against him, about half the time; someone rated 2 about one time
    // in ten.
    const bool sure = TacklingOf(w, p.DefenseSide, candidate) >= Draw(w, 10);
    const int latest = n.MissedTackleCount >= 1 ? n.MissedTacklers[n.MissedTackleCount] : 0;
    // The man who makes the tackle cannot also miss it, and the latest to miss cannot miss again
    // straight away, though he may after someone else has.
    if (candidate == 0 || candidate == p.Tackler || (sureDraw && sure) || candidate == latest) continue;
    defender = candidate;
  }
  if (defender == 0) return;
  if (n.MissedTackleCount < 20) {
    n.MissedTackleCount += 1;
    n.MissedTacklers[n.MissedTackleCount] = defender;
  }
  // DescribeBrokenTackle reads these two fields for the man who was to miss the runner, so index
  // and name have to change together.
  p.MissedTackler = defender;
  p.MissedTacklerName = DefName(w, defender);
  const std::string name = p.MissedTacklerName;
  const long r = Draw(w, 10);
  AppendLine(w, r == 1 ? "shook off " + name : r == 2 ? name + " can't hang on to him" : r == 3 ? name + " missed him"
                : r == 4 ? name + " can't pull him down" : name + " missed a tackle");
  const bool inLineup = slot >= 1 && slot <= 11;
  n.MissedTackleSlot = inLineup ? slot : 0;
  // Slot and line are set or cleared as a pair, so a reader never finds the slot of one miss next
  // to the line of another.
  n.MissedTackleLine = inLineup ? n.PbpLineCount : 0;
  if (Draw(w, 5) == 1) {
    WriteLine(w, "hit by ", name);
    const long r2 = Draw(w, 10);
    AppendLine(w, r2 <= 3 ? "he can't bring him down" : r2 == 4 ? Bc(w) + " shook him off" : Bc(w) + " got away");
  }
}

}  // namespace tf
