// The interception itself (a jumped route, a simultaneous catch, an acrobatic or plain pick, a
// repeat interceptor, a ball wrestled away) and its return.

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

const std::string& R(const World& w) { return w.narration.BallCarrierName; }
const std::string& D(const World& w) { return w.narration.AssignedDefenderName; }
// In these routines the covering defender is the man credited with the interception, while D is
// the assigned defender, whose name the jumped route requires.
const std::string& CD(const World& w) { return w.play.CoveringDefenderName; }
const std::string& PD(const World& w) { return w.play.PassDefenderName; }

// Marks the current line and those after it as team 1, so later lines need no marking of their
// own. Call it once the first line meant for the defence is current.
void DefenceFromHere(World& w) { SetLineTeamFrom(w, w.narration.PbpLineCount, kNarrationLines, 1); }
void CrowdReaction(World& w) {
  if (DisplayOn(w)) SetCrowdReaction(w);
}

// Yards the interceptor had to go to score, and yards left where his return ended.
long ToScore(const World& w) { return w.play.InterceptionDepth - w.play.YardsToGoal + 100; }
long LeftAtEnd(const World& w) { return ToScore(w) - w.play.InterceptionReturnYards; }

void TellTouchdown(World& w, const std::string& text) {
  AppendLine(w, text);
  w.narration.TouchdownLabelLine = w.narration.PbpLineCount;
  if (HomeDefense(w)) SetLineSound(w, w.narration.PbpLineCount, 60);
}

std::string ReturnTackleText(World& w) {
  // The yard line is folded at midfield, so 35 left reads 35 and 70 left reads 30. Outside 1 to 99
  // the text ends without a number, which is why callers check that range before telling it.
  const long l = LeftAtEnd(w);
  const long d = Draw(w, 10);
  std::string text = d <= 3 ? "brought down" : d == 4 ? "knocked out" : "tackled";
  text += " at the";
  if (l >= 1 && l <= 50) text += " " + Num(l);
  else if (l >= 51 && l <= 99) text += " " + Num(100 - l);
  if (w.play.InterceptionReturnYards >= Draw(w, 10) + 15) text = "finally " + text;
  return text;
}

std::string ReturnLength(long yards) { return yards == 0 ? std::string("no return") : Num(yards) + (yards == 1 ? " yard" : " yards"); }

std::string NowhereToGo(World& w) {
  const long d = Draw(w, 10);
  return d <= 3 ? "nowhere to go" : d == 4 ? "he won't get anywhere" : d == 5 ? "no place to run" : "nowhere to run";
}

// 6. The pick itself, acrobatic or plain.
void DescribePick(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  const double u = Uniform(w);
  const double chance = p.InterceptionChancePercent / 100.0;
  // The acrobatic pick is for interceptions that had under a 2 percent chance: 1 percent passes
  // when Uniform exceeds 0.5. A stored 0 is shut out by the first test.
  if (chance > 0 && chance < 0.02 * u) {
    if (OneIn(w, 2)) {
      // Written to the play, not just the text, so later checks of BadPassThrown see it.
      p.BadPassThrown = "Y";
      const long d = Draw(w, 10);
      AppendLine(w, d == 1 ? Phrase(w, 83) + " " + n.PasserName : d == 2 ? Phrase(w, 7) : std::string("bad pass"));
    }
    // A pick with return yards is told as a leap whatever the draw, so he does not dive and then
    // run.
    const bool leapDraw = OneIn(w, 2);
    WriteLine(w, CD(w), leapDraw || p.InterceptionReturnYards != 0 ? " leaps" : " dives");
    AdvanceLine(w);
    DefenceFromHere(w);
    const long d = Draw(w, 10);
    WriteLine(w, d <= 3 ? "and intercepts it!" : d <= 5 ? "and picks it!" : "and picks it off!");
    if (OneIn(w, 100)) WriteLine(w, OneIn(w, 10) ? "and picks it one-handed!" : "one-handed pick!");
    return;
  }
  AdvanceLine(w);
  DefenceFromHere(w);
  const long d = Draw(w, 10);
  if (d == 1) {
    WriteLine(w, "picked off by ", CD(w));
  } else if (d == 2) {
    std::string phrase = Trim(Phrase(w, 89));
    if (EndsWith(phrase, "!")) phrase.pop_back();
    WriteLine(w, CD(w), " ", phrase);
  } else if (d == 3) {
    WriteLine(w, Phrase(w, 15), " ", CD(w));
  } else if (d == 4) {
    const long k = Draw(w, 3);
    if (k == 1 || k == 2) {
      WriteLine(w, CD(w), k == 1 || p.InterceptionReturnYards != 0 ? " leaps" : " dives");
      // DefenceFromHere has already marked this line, so the leap is set back to 0 and the
      // defence's lines start with the catch.
      SetLineTeam(w, n.PbpLineCount, 0);
      AdvanceLine(w);
      const long e = Draw(w, 10);
      WriteLine(w, e <= 3 ? (k == 1 ? " and intercepts it" : "and intercepts it") : e <= 5 ? "and picks it" : "and picks it off");
    } else {
      WriteLine(w, "intercepted by ", CD(w));
    }
  } else {
    WriteLine(w, "intercepted by ", CD(w));
  }
  if (d <= 3) n.SpeechParts[5].assign(CurrentLineView(w));
  bool repeat = false;
  const bool again = StatsOf(w, p.DefenseSide, p.CoveringDefender, 3).Interceptions.Get() > 0;
  const bool againDraw = OneIn(w, 3);
  if (again && againDraw) {
    repeat = true;
    WriteLine(w, Draw(w, 10) <= 3 ? "picked off by " + CD(w) + " again!" : CD(w) + " with another interception!");
    n.SpeechParts[5].assign(CurrentLineView(w));
  }
  // True when DescribeInterception cleared the phrase, since even a spot with a one-digit yard
  // line takes nine characters.
  const bool shortSpot = n.CatchSpotPhrase.size() < 8;
  const bool halfDraw = OneIn(w, 2);
  const bool longReturn = p.InterceptionReturnYards > Draw(w, 20) + 5;
  if (!repeat && !(shortSpot && halfDraw && longReturn)) {
    TrimAndExtendLine(w, n.CatchSpotPhrase);
    if (n.SpeechParts[5].size() > 5) n.SpeechParts[5] += n.CatchSpotPhrase;
  }
  TrimAndExtendLine(w, "!");
}

void CountDownReturn(World& w, bool& scoreCall) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const long t = ToScore(w);
  const long l = LeftAtEnd(w);
  const long ret = p.InterceptionReturnYards;
  // Starts nearer the goal as the line count grows, so a long telling does not run on: at 12 lines
  // three thresholds are passed and the marks start at 60, at 16 or more they start at 20.
  int start = 90;
  for (int threshold = 9; threshold <= 15; ++threshold)
    if (n.PbpLineCount > threshold) start -= 10;
  bool allTheWay = false;
  bool chant = false;
  bool stillOnFeet = false;
  int marks = 0;
  for (int m = start; m >= 10; m -= 10) {
    // Keeps the marks he really passed, leaving out one within five yards of the catch. With 60 to
    // go and 35 left at the end, 50 and 40 are told.
    if (!(l < m && m < t - 5)) continue;
    const std::string mark = Num(m > 50 ? 100 - m : m);
    {
      const bool a = m < Draw(w, 30) + 20;
      const bool b = OneIn(w, 2);
      if (!allTheWay && l <= 15 && n.PbpLineCount < 12 && !scoreCall && ret > 20 && a && b) {
        allTheWay = true;
        AppendLine(w, Phrase(w, 12));
      }
    }
    {
      const bool a = ret >= Draw(w, 30) + 29;
      const bool b = OneIn(w, 4);
      if (!chant && a && b && HomeDefense(w)) {
        chant = true;
        WriteLine(w, FirstName(w, p.DefenseSide, p.CoveringDefender), " ", Surname(w, p.DefenseSide, p.CoveringDefender), "!");
      }
    }
    {
      const bool a = m < Draw(w, 30) + 20;
      const bool b = OneIn(w, 2);
      // Reserved for returns that reach the goal. Once scoreCall is set, the allTheWay and
      // stillOnFeet lines are shut off and the marks are written bare.
      if (!scoreCall && l <= 0 && n.PbpLineCount < 12 && ret > 20 && a && b) {
        scoreCall = true;
        const long d = Draw(w, 10);
        AppendLine(w, d <= 3 ? Phrase(w, 41) : d <= 6 ? std::string("he'll score!") : d == 7 ? Phrase(w, 139) + " " + CD(w) : std::string("he'll go all the way!"));
      }
    }
    AdvanceLine(w);
    long d = Draw(w, 10);
    // A draw of 8 or more means a bare number. The first mark redraws until it has lead words, and
    // for marks above 40 before a score call nine in ten bare ones are drawn again. The guard
    // bounds the loop.
    for (int guard = 0; guard < 100 && d >= 8 && (marks == 0 || (m > 40 && !scoreCall && Draw(w, 10) <= 9)); ++guard) d = Draw(w, 10);
    const char* lead = d == 1 ? "he's at the " : d == 2 ? "at the " : d <= 4 ? "the " : d == 5 ? "across the " : d == 6 ? "to the " : d == 7 ? "past the " : "";
    WriteLine(w, lead, mark);
    if (marks == 0) {
      const long e = Draw(w, 10);
      WriteLine(w, e <= 3 ? "he's across the " : e <= 6 ? "he's past the " : "he's at the ", mark);
    } else {
      // marks counts those already told, so a is certain from the fourth mark on and b starts to
      // matter at the fifth.
      const bool a = marks >= Draw(w, 3);
      const bool b = OneIn(w, 2);
      const bool c = OneIn(w, 2);
      if (a && ((b && marks > 3) || c)) WriteLine(w, Draw(w, 10) <= 3 ? "the " + mark : mark);
    }
    if (scoreCall) WriteLine(w, mark);
    ++marks;
    const bool feetDraw = OneIn(w, 5);
    if (!stillOnFeet && n.PbpLineCount < 12 && feetDraw && !scoreCall) {
      stillOnFeet = true;
      AppendLine(w, Phrase(w, 30));
    }
  }
}

}  // namespace

void DescribeInterception(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  if (ShortPbp(w)) {
    AppendLine(w, "intercepted by ", CD(w));
    SetLineTeam(w, n.PbpLineCount, 1);
    return;
  }
  if (n.ResultTold == 1) return;
  {
    // Passes 35 times in 100. The route is told as jumped only if nothing so far contradicts it:
    // no tight coverage, wobbly pass, extra effort, big hit or bad pass. This branch returns
    // before the catch spot is worked out.
    const bool chance = Draw(w, 100) < 36;
    const bool routeOk = JumpableRoute(w);
    if (!D(w).empty() && p.TightCoverage == 0 && n.WobblyPassTold == 0 && n.ExtraEffortCatch == 0 && n.BigHitOnCatch == 0 && p.BadPassThrown != "Y" && chance && routeOk) {
      DescribeJumpedRoute(w);
      AppendLine(w, "and picks it off!");
      DefenceFromHere(w);
      CrowdReaction(w);
      return;
    }
  }
  const bool simultaneous = OneIn(w, 100);
  if (simultaneous && !PD(w).empty() && n.ReceiverNamed == 1 && n.ExtraEffortCatch == 0 && n.BigHitOnCatch == 0 && p.DroppedPass != "Y" && n.ThrownAway == 0 &&
      p.BadPassThrown != "Y" && p.TightCoverage == 0) {
    DescribeSimultaneousCatch(w, "ruled an interception!");
    return;
  }
  // YardsToGoal 60 and depth 20 give 40. Zero is the goal line and a negative value the end zone,
  // and as those tests come last they win over the cleared phrase and the screen wording.
  const long spot = p.YardsToGoal - p.InterceptionDepth;
  n.CatchSpotYards = FoldYardLine(static_cast<int>(spot));
  n.CatchSpotPhrase = " at the " + Num(n.CatchSpotYards);
  if (p.TouchdownFlag == "Y" && w.screen.AnimationPlayOffset < 10) n.CatchSpotPhrase.clear();
  const bool screenDraw = OneIn(w, 2);
  if (p.OffensivePlayCall == "SCREEN" && screenDraw && PlayerOf(w, p.OffenseSide, p.BallCarrier).OffPosition.Get() == "RB") n.CatchSpotPhrase = " in the backfield";
  if (spot == 0) n.CatchSpotPhrase = " at the goal line";
  if (spot < 0) n.CatchSpotPhrase = " in the end zone";
  const bool quick = OneIn(w, 5);
  if (quick && p.TightCoverage == 0 && n.WobblyPassTold == 0 && p.BadPassThrown == "N") {
    const long d = Draw(w, 10);
    AppendLine(w, d <= 2 ? "picked off!" : d <= 5 ? "interception!" : d == 6 ? "broken up and intercepted!" : "intercepted!");
    CrowdReaction(w);
    DefenceFromHere(w);
    AppendLine(w, "it's ", CD(w), n.CatchSpotPhrase);
    return;
  }
  const bool bobble = OneIn(w, 100);
  if (bobble && n.TargetCoverageMode > 1 && n.BigHitOnCatch == 0 && n.LeapingEffortTold == 0 && n.DivingEffortTold == 0) {
    AppendLine(w, R(w), " bobbles it");
    // Rules out the wrestling below, so the receiver is not shown fighting for the ball twice.
    n.BobbleTold = 1;
  }
  DescribePick(w);
  CrowdReaction(w);
  const bool wrestle = OneIn(w, 20);
  if (wrestle && n.TargetCoverageMode > 1 && n.BigHitOnCatch == 0 && n.LeapingEffortTold == 0 && n.DivingEffortTold == 0 && n.BobbleTold == 0) {
    n.ReceiverNamed = 1;
    WriteLine(w, R(w), " and ", CD(w), " both have it!");
    AppendLine(w, OneIn(w, 2) ? CD(w) + " pulled it away!" : "wrestled away by " + CD(w));
    CrowdReaction(w);
    // DescribePick marked its lines for the defence; while both men hold the ball, the two lines
    // before the current one go back to 0, and the defence's run starts anew from the line that
    // settles it.
    SetLineTeam(w, n.PbpLineCount - 2, 0);
    SetLineTeam(w, n.PbpLineCount - 1, 0);
    DefenceFromHere(w);
    AppendLine(w, "interception!");
  }
}

void DescribeInterceptionReturn(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  const long ret = p.InterceptionReturnYards;
  if (ShortPbp(w)) {
    AppendLine(w, LeftAtEnd(w) <= 0 && p.FumbleFlag == "N" ? std::string("Touchdown") : "return of " + Num(ret));
    SetLineTeam(w, n.PbpLineCount, 1);
    return;
  }
  const LongCode& call = p.OffensivePlayCall;
  // A reference, so the limits below change the play's own depth. They must come before
  // ReturnTackleText, ToScore and LeftAtEnd, which read it: a BOMB depth of 12 becomes 30 and adds
  // 18 yards to the distance to score.
  int& depth = p.InterceptionDepth;
  if (call == "SCREEN") depth = std::max(depth, -5);
  else if (call == "SHORT") {
    // Not a floor like the others: a depth under 3 is redrawn from 1 to 3.
    if (depth < 3) depth = static_cast<int>(Draw(w, 3));
  } else if (call == "LONG" || call == "FLEAFLKR" || call == "REVERSEFLEAFLKR") depth = std::max(depth, 15);
  else if (call == "BOMB") depth = std::max(depth, 30);
  else if (call == "HAILMARY") depth = std::clamp(depth, 35, 65);
  else depth = std::max(depth, 5);
  const std::string tackle = ReturnTackleText(w);
  const long t = ToScore(w);
  const long l = LeftAtEnd(w);
  const bool touchdown = l <= 0;
  // Caught on or past the goal line and not brought out, so there is no spot or tackle to tell.
  if (ret == 0 && depth >= p.YardsToGoal) {
    const long d = Draw(w, 10);
    AppendLine(w, d <= 2 ? "he'll just slide to the ground" : d <= 4 ? "he won't return it" : "he won't bring it out");
    return;
  }
  if (p.InterceptionLateralTo > 0) {
    if (OneIn(w, 5)) AppendLine(w, NowhereToGo(w));
    AppendLine(w, "he pitched it to ", DefName(w, p.InterceptionLateralTo), "!");
  }
  const std::string city = DefenseCity(w);
  // Returns of 26 or more always take the long telling and those of 16 or less never do.
  if (ret > Draw(w, 10) + 15) {
    const ShortCode& route = p.PassRoute;
    const bool halfDraw = OneIn(w, 2);
    const bool early = touchdown && p.TightCoverage == 0 && l <= 0 &&
                       ((call == "SHORT" && (route == "OUT" || route == "QUICK" || route == "FLAT")) || (call == "MEDIUM" && route == "OUT" && halfDraw));
    if (early) {
      const long d = Draw(w, 10);
      AppendLine(w, d <= 3 ? Phrase(w, 41) : d <= 6 ? std::string("he'll score!") : std::string("he'll go all the way!"));
      if (ret > Draw(w, 20) + 20) AppendLine(w, "down the sidelines");
      // Yards the return must exceed, paired with the yard line then called. A score from 65 yards
      // gives 50, 40, 30, 20, 10.
      const std::pair<long, const char*> marks[] = {{80, "30"}, {70, "40"}, {60, "50"}, {50, "40"}, {40, "30"}, {30, "20"}, {20, "10"}};
      for (const auto& [over, text] : marks)
        if (ret > over) AppendLine(w, text);
      TellTouchdown(w, "Touchdown " + city + "!");
      return;
    }
    if (OneIn(w, 5) && n.PbpLineCount < 11) AppendLine(w, Phrase(w, 11));
    const bool a = ret > 20 && OneIn(w, 2);
    const bool b = OneIn(w, 2);
    if (n.PbpLineCount < 12 && (a || b)) AppendLine(w, Draw(w, 10) <= 3 ? std::string("room to run") : Phrase(w, 10));
    bool scoreCall = false;
    CountDownReturn(w, scoreCall);
    if (!touchdown) {
      if (l >= 1 && l <= 99 && p.FumbleFlag == "N") {
        AppendLine(w, tackle);
        if (ret > 50 || (ret > 30 && l < 10)) ExtendLine(w, "!");
      }
      AppendLine(w, Phrase(w, 189), " ", Num(ret), " yards");
    } else {
      const long d = Draw(w, 10);
      TellTouchdown(w, d <= 3 ? "Touchdown " + city + "!" : d <= 6 ? "Touchdown " + CD(w) : std::string("Touchdown!"));
    }
    const bool coachDraw = OneIn(w, 10);
    if (coachDraw && p.YardsToGoal < Draw(w, 30) && p.FumbleFlag == "N") AppendLine(w, n.OffenseCoachName, " ", Trim(Phrase(w, 137)));
    return;
  }
  // True when he gained at least 11 and ended within 10 yards of scoring or beyond: with 20 to go,
  // a return of 12 passes because 22 is not under 20.
  const bool nearGoal = !(ret < 11 || ret + 10 < t);
  if (!touchdown && !nearGoal) {
    if (ret >= Draw(w, 5) + 10) AppendLine(w, Phrase(w, 10));
    if (ret >= Draw(w, 3) + 1) AppendLine(w, Phrase(w, 11));
    // Certain for 0 or 1 yards and an even chance for 2. The nowhere text is drawn even when a
    // fumble replaces it.
    if (Draw(w, 2) >= ret) {
      const std::string nowhere = NowhereToGo(w);
      AppendLine(w, p.FumbleFlag != "N" ? std::string("hit there") : nowhere);
    }
    if (l >= 1 && l <= 99 && p.FumbleFlag == "N") AppendLine(w, tackle);
    AppendLine(w, ret == 0 ? std::string("no return") : Phrase(w, 189) + " " + ReturnLength(ret));
    return;
  }
  if (ret >= Draw(w, 5) + 10) AppendLine(w, Phrase(w, 10));
  const bool halfDraw = OneIn(w, 2);
  if (ret > 9 && halfDraw && p.PassRoute != "OUT") AppendLine(w, Phrase(w, 12));
  if (touchdown) {
    TellTouchdown(w, "Touchdown " + city + "!");
    return;
  }
  if (l >= 1 && l <= 99 && p.FumbleFlag == "N") AppendLine(w, tackle);
  AppendLine(w, "return of ", Num(ret));
}

}  // namespace tf
