// The two pass outcomes told before any throw line: a pass deflected at the line (with the
// arm strip that turns it into an incomplete pass and changes who is credited) and a sack.

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

const std::string& R(const World& w) { return w.narration.BallCarrierName; }
const std::string& D(const World& w) { return w.narration.AssignedDefenderName; }
const std::string& LD(const World& w) { return w.play.DeflectingDefenderName; }
const std::string& CD(const World& w) { return w.play.CoveringDefenderName; }

// One draw picks the wording for both callers: 1, 2, 4 and 5 have a line each, 3, 6 and 7 share
// the "he's stripped by" form, and 8 to 10 fall through to the last. The `d <= 7` test relies on
// the smaller values having been taken before it.
std::string StripLine(World& w, const std::string& who) {
  const long d = Draw(w, 10);
  return d == 1 ? who + " ripped the ball out!" : d == 2 ? who + " knocked the ball out!" : d == 4 ? who + " ripped the ball loose!"
         : d == 5 ? who + " knocked the ball loose!" : d <= 7 ? "he's stripped by " + who + "!" : who + " stripped the ball out!";
}

void MarkHomeDefenceScore(World& w) {
  if (HomeDefense(w)) SetLineSound(w, w.narration.PbpLineCount, 60);
}

void DescribeDeflectedIntercept(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const long d = Draw(w, 10);
  if (d == 1) {
    AppendLine(w, CD(w), " ", Phrase(w, 89));
  } else if (d == 2) {
    AppendLine(w, Phrase(w, 15), " ", CD(w), "!");
  } else if (d == 3 || d == 4) {
    // A draw of 4 gives a dive only when there was no return, so that a dive is not followed by a
    // run back: 4 with 12 return yards still reads "leaps".
    AppendLine(w, CD(w), d == 3 || p.InterceptionReturnYards != 0 ? " leaps" : " dives");
    AppendLine(w, "and picks it off!");
  } else {
    AppendLine(w, "intercepted by ", CD(w), "!");
  }
  if (d == 3 || d == 4) n.LeapingEffortTold = 1;
  else n.SpeechParts[5].assign(CurrentLineView(w));
  SetLineTeam(w, n.PbpLineCount, 1);
  MarkHomeDefenceScore(w);
  // One time in fifty the catch is retold as a struggle, and speech part 5 is taken again so that
  // it holds the line naming the winner.
  if (OneIn(w, 50)) {
    n.ReceiverNamed = 1;
    WriteLine(w, R(w), " and ", D(w), " both have it!");
    AppendLine(w, "wrestled away by ", CD(w), "!");
    n.SpeechParts[5].assign(CurrentLineView(w));
  }
  // The lines from here to the last are marked for the defence before the return is told, so this
  // must stay ahead of the call below.
  SetLineTeamFrom(w, n.PbpLineCount, kNarrationLines, 1);
  DescribeInterceptionReturn(w);
}

}  // namespace

void DescribeLineDeflection(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  if (ShortPbp(w)) return;
  AdvanceLine(w);
  const ShortCode& r = p.PassResultCode;
  // Drawn ahead of the test so that the draw is used up whatever the play's codes say.
  const bool stripDraw = OneIn(w, 15);
  if (stripDraw && p.QuarterbackHurried != "Y" && r == "X") {
    WriteLine(w, StripLine(w, LD(w)));
    if (OneIn(w, 2)) {
      const long d = Draw(w, 10);
      // Draws of 7 to 10 give the ball to the defender, and the same range marks the line for the
      // defence below; the two limits must move together.
      AppendLine(w, d <= 2 ? n.PasserName + " got it back" : d <= 4 ? std::string("there's a scramble for the ball!") : d <= 6 ? std::string("there's a big fight for the ball!")
                                                                                                                         : LD(w) + " with the recovery!");
      if (d >= 7) SetLineTeam(w, n.PbpLineCount, 1);
    }
    AppendLine(w, "but ", n.PasserName, "'s arm was coming forward");
    AppendLine(w, "incomplete");
    // The deflection becomes a hurry: the defender is copied to PassRusher before PassDefender is
    // cleared, or the credit would be lost. Setting QuarterbackHurried also keeps this branch from
    // being taken again for the same play.
    p.QuarterbackHurried = "Y";
    p.PassRusher = p.PassDefender;
    p.PassDefender = 0;
    p.PassDeflected = "N";
    return;
  }
  WriteLine(w, n.PasserName, " throws");
  const long d = Draw(w, 10);
  AppendLine(w, d == 1 ? LD(w) + " " + Trim(Phrase(w, 76)) : d == 2 ? Phrase(w, 77) + " " + LD(w) : d == 3 ? "deflected at the line by " + LD(w)
                : d == 4 ? LD(w) + " hits it at the line" : d == 5 ? LD(w) + " knocks it down!" : d == 6 ? "knocked down by " + LD(w) : LD(w) + " " + Phrase(w, 76));
  const LongCode& call = p.OffensivePlayCall;
  const bool third = OneIn(w, 3);
  // A plain incompletion gets the tip line one time in three; a catch, an interception or either
  // DEFLECT call gets it every time.
  if (r == "C" || r == "I" || call == "DEFLECTL" || call == "DEFLECTQB" || third) {
    const long e = Draw(w, 10);
    WriteLine(w, e == 2 ? "batted up by " + LD(w) : e == 3 ? LD(w) + " tipped it up" : e == 4 ? LD(w) + " tipped it at the line" : e == 5 ? "hit in the air by " + LD(w)
                                                                                                                                      : LD(w) + " tipped it");
  }
  if (r == "C") {
    const long e = Draw(w, 10);
    AppendLine(w, e == 1 ? Phrase(w, 8) + " " + R(w) : e == 2 ? "great catch by " + R(w) + "!" : e <= 4 ? "caught by " + R(w) : e <= 6 ? "it's caught by " + R(w)
                                                                                                                                  : R(w) + " caught it");
    if (call == "DEFLECTL") {
      WriteLine(w, R(w), " caught it!");
      AppendLine(w, "a lineman's dream!");
    } else if (call == "DEFLECTQB") {
      WriteLine(w, "it came right back to ", R(w), "!");
      if (p.YardsGained >= 6) DescribeRunAfterCatch(w);
    }
  } else if (r == "I") {
    DescribeDeflectedIntercept(w);
  } else {
    AppendLine(w, "incomplete");
    if (call == "DEFLECTL") {
      WriteLine(w, R(w), " has it!");
      AppendLine(w, "but he dropped it!");
      AppendLine(w, "no surprise");
    } else if (call == "DEFLECTQB") {
      WriteLine(w, "it came right back to ", R(w), "!");
      AppendLine(w, "but he can't hang on");
      AppendLine(w, "incomplete");
    }
  }
}

void DescribeSack(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const std::string& sacker = p.SackerName;
  if (ShortPbp(w)) {
    AppendLine(w, "sacked by ", sacker);
    return;
  }
  if (p.YardsGained < -14) {
    const long d = Draw(w, 10);
    AppendLine(w, d <= 2 ? "scrambling backwards!" : d <= 5 ? "fading way back!" : "being forced backwards!");
    if (Draw(w, 10) <= 3) {
      AppendLine(w, "going to his right");
      AppendLine(w, "now going to his left!");
    } else {
      AppendLine(w, "this looks bad!");
    }
  }
  // The alias starts as the plain name so that no earlier tackler's nickname stays in it. A
  // nickname replaces it only for a home defence and only at 4 to 19 characters, which also rules
  // out an empty one.
  n.TacklerAlias = p.TacklerName;
  const std::string nick = Trim(NicknameOf(w, p.DefenseSide, p.Tackler));
  const bool homeAlias = HomeDefense(w) && nick.size() >= 4 && nick.size() <= 19;
  if (homeAlias) n.TacklerAlias = nick;
  std::string S = p.TacklerName;
  if (OneIn(w, 5) && homeAlias) S = n.TacklerAlias;
  // CueRushCrowdReaction normally marks the line after the current one, so it has to run before
  // the sack line is appended.
  if (DisplayOn(w)) CueRushCrowdReaction(w);
  const bool stripDraw = Draw(w, 10) < 6;
  // Half the fumbles are told as a strip; the rest, and a strip draw without a fumble, go on to
  // the sack wording below.
  if (stripDraw && p.FumbleFlag != "N") {
    n.FumbleStripTold = 1;
    AppendLine(w, StripLine(w, S));
    n.FumbleLabelLine = n.PbpLineCount;
  } else {
    const long h = Draw(w, 100);
    if (h <= 2) {
      if (w.game.WeatherFactor < 0) {
        AppendLine(w, Phrase(w, 4));
        AppendLine(w, sacker, " falls on him for the sack");
      } else {
        const bool passerIsQb = p.QuarterbackIndex != 0 && p.QuarterbackIndex == OffenseSlotPlayer(w, 6);
        const bool tripDraw = OneIn(w, 10);
        // The trip needs a nonzero quarterback index, since 0 could match an empty slot, and room
        // within the first four lines.
        if (passerIsQb && tripDraw && n.PbpLineCount + 1 <= 4 && p.PassRushPressure != "Y") {
          AppendLine(w, "he tripped on ", OffName(w, OffenseSlotPlayer(w, 9)), "!");
          AppendLine(w, sacker, " falls on him for the sack");
        } else {
          AppendLine(w, Phrase(w, 14), " ", sacker);
        }
      }
    } else if (h >= 11 && h <= 21) {
      AppendLine(w, OneIn(w, 2) ? Phrase(w, 178) : n.PasserName + " " + Phrase(w, 177));
      AppendLine(w, Phrase(w, 14), " ", sacker);
    } else {
      const long d = Draw(w, 10);
      if (d <= 4) {
        AppendLine(w, d == 1 ? sacker + " brings him down" : d == 2 ? "sacked by " + sacker : d == 3 ? sacker + " sacks him" : sacker + " takes him down");
      } else {
        AppendLine(w, Trim(Phrase(w, 14)), " ", sacker);
        if (OneIn(w, 10)) {
          const long e = Draw(w, 10);
          const char* part = e == 1 ? "shoulder pads" : e == 2 ? "neck" : e == 3 ? "arm" : e == 4 ? "leg" : e == 5 ? "belt" : e == 6 ? "foot" : "ankle";
          WriteLine(w, sacker, " pulls him down by the ", part);
        }
      }
    }
    n.SpeechParts[7].assign(CurrentLineView(w));
  }
  const bool coverageDraw = OneIn(w, 3);
  if (coverageDraw && p.YardsToGoal < 80 && p.OffensivePlayCall != "SECONDARY" && p.OffensivePlayCall != "SHORT" && p.CoverageType == "MAN" && p.BlitzerCount == 0 &&
      p.FumbleFlag == "N") {
    const int cover = ValidPlayer(p.BallCarrier) ? p.CoveredBy[p.BallCarrier] : 0;
    const int defence = ExtrasOf(w, p.DefenseSide, cover).PassDefense;
    // The defender must beat the receiver by 1 to 3 points: 9 against 7 passes on a draw of 1 or
    // 2. Failing that, a rating of at least 6 to 10, by the draw, earns the line one time in
    // three.
    const bool beatReceiver = defence >= ExtrasOf(w, p.OffenseSide, p.BallCarrier).Receiving + Draw(w, 3);
    const bool third = OneIn(w, 3);
    const bool rated = defence >= Draw(w, 5) + 5;
    if (beatReceiver || (third && rated)) {
      const long d = Draw(w, 10);
      AppendLine(w, d <= 2 ? "coverage sack for " + DefenseCity(w) : d == 3 ? std::string("coverage sack") : std::string("that's a coverage sack"));
    }
  }
  if (n.PbpLineCount <= 5) ExtendLine(w, "!");
  const bool safetyDraw = OneIn(w, 4);
  // Yards from the goal after the sack: from 95 out, a loss of 4 gives 99 and "yes, barely!", a
  // loss of 5 gives 100 and "nope!".
  const long end = p.YardsToGoal - p.YardsGained;
  if (p.FumbleFlag == "N" && safetyDraw && end >= 99 && end <= 101) {
    AppendLine(w, "did he make it out of the end zone?");
    AppendLine(w, end == 99 ? "yes, barely!" : "nope!");
  }
  const bool sackerBlitzed = ValidPlayer(p.Sacker) && p.Blitzing[p.Sacker] == 1;
  if (p.FumbleFlag == "N" && p.PlayActionFlag == "Y" && sackerBlitzed && n.PbpLineCount < 15)
    AppendLine(w, sacker, Draw(w, 10) <= 3 ? " didn't bite on the fake" : " didn't buy that fake");
  if (HomeDefense(w)) {
    const int sacks = StatsOf(w, p.DefenseSide, p.Sacker, 3).Sacks.Get();
    const bool a = OneIn(w, 3);
    const bool b = OneIn(w, 3);
    // With two sacks the name is called one time in three; from three on either draw will do, five
    // times in nine.
    if ((sacks > 1 && a) || (sacks > 2 && b)) AppendLine(w, FirstName(w, p.DefenseSide, p.Sacker), " ", Surname(w, p.DefenseSide, p.Sacker), "!");
  }
  const bool danceDraw = OneIn(w, 30);
  // The age limit runs from 22 to 33, so a sacker of 30 qualifies on a draw of 9 or more.
  const bool young = PlayerOf(w, p.DefenseSide, p.Sacker).Age <= Draw(w, 12) + 21;
  if (danceDraw && young && p.FumbleFlag == "N") AppendLine(w, sacker, " ", Phrase(w, 96));
  if (OneIn(w, 30) && p.FumbleFlag == "N") AppendLine(w, n.OffenseCoachName, " ", Phrase(w, 137));
}

}  // namespace tf
