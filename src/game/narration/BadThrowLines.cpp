// An inaccurate pass (right to a defender, nobody near it, overthrown, thrown away) and how an
// incomplete pass ends. The throw-away decided here reaches the scrimmage play, which may call
// intentional grounding on it.

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

// Tells how an inaccurate pass misses and how an incompletion ends. DescribeBadThrow tries its
// specific endings in a fixed order and stops at the first that fits; failing those, it gives a
// general remark and may turn the pass into a throw-away. DescribeIncompletion later reads the
// flags left by that, together with those of the catch attempt, to choose an ending that agrees
// with what was said. Endings that already give the outcome set ResultTold. Some choices also
// write to the play itself, namely the bad-pass flag and the covering defender's name, so the
// order of the steps matters.
const std::string& R(const World& w) { return w.narration.BallCarrierName; }
const std::string& D(const World& w) { return w.narration.AssignedDefenderName; }

// The passer's marker: that of the formation's quarterback.
std::string PasserMarker(const World& w) { return PlayerOf(w, w.play.OffenseSide, OffenseSlotPlayer(w, 6)).PenaltyRating.Get(); }

// Interceptions per attempt. The added 0.1 avoids a division by zero for a passer without attempts
// and hardly moves a real rate: 12 in 400 stays about 0.03.
double InterceptionRate(const World& w) {
  const StatLine& real = StatsOf(w, w.play.OffenseSide, w.play.QuarterbackIndex, 1);
  return real.InterceptionsThrown.Get() / (real.PassAttempts.Get() + 0.1);
}

// 2. The ball thrown right to a defender; true when told.
bool DescribeThrownToDefender(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const bool a = OneIn(w, 3);
  const bool b = OneIn(w, 3);
  const double u = Uniform(w);
  // Past the first one-in-three draw, either a second such draw or a high interception rate is
  // enough. The limit slides with u: at 0.1 it is 0.028, which a rate of 0.03 beats; at 0.5 it is
  // 0.06, which it does not.
  if (!(p.PassResultCode == "I" && a && n.HitAsHeThrowsTold == 0 && n.WobblyPassTold == 0 && p.TightCoverage == 0 && (b || InterceptionRate(w) > 0.02 + 0.08 * u)))
    return false;
  n.ResultTold = 1;
  if (n.ReceiverNamed == 0) AdvanceLine(w);
  WriteLine(w, "he threw it right to ", p.CoveringDefenderName, "!");
  // Covers this line and all after it, so the return told next falls under the same team mark.
  SetLineTeamFrom(w, n.PbpLineCount, kNarrationLines, 1);
  DescribeInterceptionReturn(w);
  return true;
}

// 4. Nobody near the ball; true when told.
bool DescribeNobodyNear(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const bool chance = Draw(w, 100) <= 60;
  // From the fourth quarter on, overtime included, the last three minutes rule this ending out.
  const bool lateGame = w.game.QuarterSecondsLeft <= 180 && p.Quarter >= 4;
  if (!(p.PassResultCode == "X" && n.ReceiverNamed == 0 && n.BigHitOnCatch == 0 && p.TightCoverage == 0 && n.ExtraEffortCatch == 0 &&
        IsOneOf(p.OffensivePlayCall, "SHORT", "MEDIUM", "LONG", "BOMB") && p.PassRoute != "SHOVEL" && !lateGame && chance))
    return false;
  n.ResultTold = 1;
  const long d = Draw(w, 10);
  AppendLine(w, d <= 2 ? "no receiver near it" : d <= 4 ? "nobody near it" : d <= 6 ? "nobody in the vicinity" : "nobody there");
  AppendLine(w, Draw(w, 10) <= 2 ? "incomplete" : "and it falls incomplete");
  const std::string marker = PasserMarker(w);
  // With draws from 1 to 20, the pass counts as thrown away one time in twenty for "+", half the
  // time for "-" and a quarter of the time otherwise.
  const long chanceAway = marker == "+" ? 1 : marker == "-" ? 10 : 5;
  if (chanceAway >= Draw(w, 20)) {
    // Set whether or not the remark below is made, so the flag can be up without the text having
    // said so. It also blocks the miscommunication remark.
    n.ThrownAway = 1;
    if (OneIn(w, 2)) AppendLine(w, Draw(w, 10) <= 3 ? "looks like " + n.PasserName + " just threw it away" : std::string("looks like he just threw it away"));
  }
  const bool pageDraw = OneIn(w, 2);
  if (n.ThrownAway == 0 && n.HitAsHeThrowsTold == 0 && pageDraw) {
    const long e = Draw(w, 10);
    const std::string line = e <= 2 ? "miscommunication between " + n.PasserName + " and " + R(w) : n.PasserName + " and " + R(w) + " were not on the same page";
    // Too long for one line, so the text is split in two. The split always uses the "same page"
    // wording, even when the miscommunication text was drawn.
    if (line.size() >= 43) {
      AppendLine(w, n.PasserName, " and ", R(w));
      AppendLine(w, "were not on the same page");
    } else {
      AppendLine(w, line);
    }
  }
  return true;
}

// 5. An overthrown deep ball; true when told.
bool DescribeOverthrow(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const bool half = OneIn(w, 2);
  // Needs a receiver already named, whereas DescribeNobodyNear needs none named, so the two
  // endings do not compete for the same pass.
  if (!(p.PassResultCode == "X" && half && p.TightCoverage == 0 && n.ReceiverNamed == 1 && (p.OffensivePlayCall == "BOMB" || p.OffensivePlayCall == "LONG") &&
        (p.PassRoute == "FLY" || p.PassRoute == "POST") && n.ExtraEffortCatch == 0))
    return false;
  // More blitzers make the open receiver likelier: three of them satisfy any draw up to 3. A
  // defensive call of "RUN" or the separate one-in-two draw does as well.
  const bool blitz = p.BlitzerCount >= Draw(w, 4);
  const bool open = OneIn(w, 2);
  if (blitz || open || w.game.DefensiveCall == "RUN") AppendLine(w, OneIn(w, 3) ? "he's wide open!" : "he's open");
  AppendLine(w, "incomplete");
  if (OneIn(w, 2)) {
    WriteLine(w, "overthrown");
    AppendLine(w, "incomplete");
  } else {
    AppendLine(w, R(w), " had a step on ", D(w));
    AppendLine(w, "but the ball was overthrown");
  }
  n.ResultTold = 1;
  return true;
}

// Chooses only; DescribeThrowAway sets the flags and writes the text. A heavy rush is required,
// and a passer playing safe then needs no luck while others need the one-in-two draw.
bool DecideThrowAway(World& w) {
  const NarrationState& n = w.narration;
  const PlayState& p = w.play;
  if (p.HeavyRushFlag != "Y") return false;
  const bool half = OneIn(w, 2);
  if (!(p.PlaySafe == 1 || half)) return false;
  if (p.PassResultCode == "I" || p.PassResultCode == "C" || p.TightCoverage == 1 || p.QbMustPass == "Y" || p.OffensivePlayCall == "HAILMARY") return false;
  // A throw-away is not considered in the last 30 seconds of a half or of overtime: 29 seconds
  // left rules it out in quarter 2 but not in quarter 3.
  if (w.game.QuarterSecondsLeft < 30 && (p.Quarter == 2 || p.Quarter > 3)) return false;
  // On fourth down, throwing the ball away would give up possession, so the pass stays a plain bad
  // throw.
  return n.ExtraEffortCatch != 1 && p.Down != 4;
}

void DescribeThrowAway(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  n.ThrownAway = 1;
  StepBackLine(w);
  DescribeNoOpenReceiver(w);
  // Taken before the line advances, because the way the passer is referred to is worked out from
  // the text of the current line.
  const std::string P = PasserReference(w, LineView(w, w.narration.PbpLineCount));
  AdvanceLine(w);
  const long d = Draw(w, 10);
  std::string line = d <= 3 ? P + " just threw it away" : d <= 5 ? "thrown away in the direction of " + R(w) : P + " threw it away";
  // A long receiver name can push the line past 40 characters; the fallback leaves the receiver
  // out.
  if (line.size() > 40) line = P + " just threw it away";
  WriteLine(w, line);
  const bool routeForEndZone = IsOneOf(p.PassRoute, "CROSS", "SLANT", "OUT", "HITCH", "FLY");
  // The reach varies with the draw: a draw of 5 allows it with fewer than 15 yards to go.
  if (routeForEndZone && p.YardsToGoal < Draw(w, 10) + 10) {
    AppendLine(w, "through the back of the end zone");
    n.ThrownThroughEndZone = 1;
  }
  const bool flagDraw = OneIn(w, 10);
  const bool unsafeDraw = OneIn(w, 2);
  // No flag is asked for on a ball that left through the end zone. A passer playing safe must also
  // win the second draw, which halves the chance.
  if (flagDraw && (p.PlaySafe == 0 || unsafeDraw) && n.ThrownThroughEndZone == 0) {
    n.FlagRequestTold = 1;
    const long e = Draw(w, 10);
    AppendLine(w, e <= 3 ? std::string("we may see a flag on that one!") : e == 4 ? DefenseCity(w) + " is asking for a flag!" : DefenseCity(w) + " wants a flag!");
  }
}

}  // namespace

void DescribeBadThrow(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  if (ShortPbp(w)) return;
  // Cleared before any ending is tried, so a throw-away from an earlier pass cannot carry over
  // into DescribeIncompletion.
  n.ThrownAway = 0;
  if (DescribeThrownToDefender(w)) return;
  const bool landsDraw = Draw(w, 10) < 8;
  if (p.PassResultCode == "X" && n.HitAsHeThrowsTold == 1 && p.TightCoverage == 0 && landsDraw) {
    n.ResultTold = 1;
    WriteLine(w, Draw(w, 10) <= 2 ? "and it lands incomplete" : "and it falls incomplete");
    return;
  }
  if (DescribeNobodyNear(w)) return;
  if (DescribeOverthrow(w)) return;
  const long d = Draw(w, 10);
  AppendLine(w, d <= 4 ? Phrase(w, 83) + " " + n.PasserName : d <= 7 ? Phrase(w, 7) : std::string("bad pass"));
  const bool leapDraw = OneIn(w, 3);
  // A receiver who had to leap does not fit a low ball, so a current line starting with "low" gets
  // "high throw" without needing the draw.
  if (n.CatchStyle == "LEAP" && (leapDraw || StartsWith(CurrentLineView(w), "low"))) WriteLine(w, "high throw");
  if (DecideThrowAway(w)) DescribeThrowAway(w);
}

void DescribeIncompletion(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  // Only a throw-away that stayed in the field ends here. One through the end zone goes on, which
  // is why later conditions still test ThrownAway.
  if (n.ThrownAway == 1 && n.ThrownThroughEndZone == 0) {
    AppendLine(w, "incomplete");
    return;
  }
  const bool bodyDraw = OneIn(w, 300);
  if (n.ReceiverNamed == 1 && bodyDraw && n.ExtraEffortCatch == 0 && n.BigHitOnCatch == 0 && p.DroppedPass != "Y" && n.ThrownAway == 0 && p.BadPassThrown != "Y" &&
      p.TightCoverage == 0) {
    AppendLine(w, OffTheBodyText(w));
    if (OneIn(w, 4)) AppendLine(w, "..");
    if (OneIn(w, 4)) AppendLine(w, "..");
    AppendLine(w, "incomplete");
    return;
  }
  if (n.ExtraEffortCatch == 1) {
    const long d = Draw(w, 10);
    AppendLine(w, d == 1 ? "but he can't make the catch" : d == 3 ? "but he can't pull it in" : d == 4 ? "just out of reach" : d == 5 ? "but he can't reach it"
                                                                                                                                   : "but he can't come up with it");
    const bool lostDraw = OneIn(w, 15);
    // A rare false catch for a diving receiver: the catch is announced and then taken back, so the
    // play still ends incomplete.
    if (n.DivingEffortTold == 1 && p.BadPassThrown != "Y" && lostDraw) {
      const long e = Draw(w, 10);
      WriteLine(w, e == 1 ? std::string("and he makes the catch!") : e == 2 ? std::string("he's got it!") : e == 3 ? std::string("he caught it!")
                   : e == 4 ? std::string("great catch!") : e == 5 ? R(w) + " " + Phrase(w, 87) : std::string("and makes the catch!"));
      AppendLine(w, Draw(w, 10) <= 3 ? "but he lost it when he hit the ground" : "but hit the ground and lost it");
    }
    AppendLine(w, "incomplete");
    return;
  }
  bool nearPick = false;
  const bool nearDraw = OneIn(w, 10);
  if (n.BigHitOnCatch == 0 && p.DroppedPass != "Y" && !AssignedDefenderBlitzes(w) && nearDraw) {
    nearPick = true;
    // Changes the play, not just the text: from here on the pass counts as badly thrown, which
    // rules out the false "complete" below and the varied incompletion phrase.
    if (OneIn(w, 2)) p.BadPassThrown = "Y";
    const int cover = AssignedDefender(w);
    p.CoveringDefenderName = DefName(w, cover);
    const std::string& cd = p.CoveringDefenderName;
    AppendLine(w, cd, OneIn(w, 2) ? " leaps" : " dives");
    // Remembers where the leap or dive was told, since the dropped-interception text is written at
    // that line and not at whichever is current by then.
    const int effortLine = n.PbpLineCount;
    const long d = Draw(w, 10);
    AppendLine(w, d <= 2 ? "but he can't come up with it" : d == 3 ? "but he can't pull it in" : d <= 5 ? "just out of reach" : d == 6 ? "but he can't reach it"
                  : d <= 8 ? "but he can't make the interception" : "but he can't make the pick");
    const bool tenth = OneIn(w, 10);
    const bool fewPicks = StatsOf(w, p.DefenseSide, cover, 1).Interceptions.Get() <= Draw(w, 3);
    const bool fifth = OneIn(w, 5);
    // One chance in ten for anyone, and a further one in five for a defender with few
    // interceptions: with 2, a draw of 2 or 3 qualifies. An empty name would leave the sentence
    // without a subject.
    if ((tenth || (fewPicks && fifth)) && !cd.empty()) {
      const long e = Draw(w, 10);
      const std::string lead = e == 1 ? "bobbled and dropped by " : e <= 3 ? "dropped by " : "right through the hands of ";
      WriteLineAt(w, effortLine, lead, cd, "!");
    }
  }
  // Receiver slots follow those of the backs: with 2 backs and 3 receivers they are 3 to 5.
  const bool receiverSlot = p.BallCarrierSlot > FormationBacks(w) && p.BallCarrierSlot <= FormationBacks(w) + FormationReceivers(w);
  if (n.ExtraEffortCatch == 0 && p.DroppedPass != "Y" && !AssignedDefenderBlitzes(w) && p.TightCoverage == 0 && n.ThrownAway == 0 && D(w).size() > 4 && receiverSlot &&
      p.PassRoute == "OUT") {
    if (OneIn(w, 100)) {
      n.ResultTold = 1;
      n.ReceiverNamed = 1;
      AppendLine(w, "intercepted by ", D(w), "!");
      // Only the false interception carries the other team mark; it is set back to 0 once the
      // correction has been appended.
      SetLineTeam(w, n.PbpLineCount, 1);
      AppendLine(w, "but he was out of bounds");
      SetLineTeam(w, n.PbpLineCount, 0);
      return;
    }
    const bool outDraw = OneIn(w, 10);
    if (n.ReceiverNamed == 1 && outDraw && p.BadPassThrown != "Y") {
      n.ResultTold = 1;
      n.ReceiverNamed = 1;
      AppendLine(w, "complete");
      if (DisplayOn(w)) CueCatchCrowdReaction(w);
      // Announced only when the throw itself reached the goal line, and withdrawn by the next
      // line.
      if (p.PassAirYards >= p.YardsToGoal) WriteLine(w, "Touchdown!");
      AppendLine(w, "but he was out of bounds");
      return;
    }
  }
  if (n.BigHitOnCatch == 1 && p.DroppedPass != "Y") {
    const long d = Draw(w, 10);
    AppendLine(w, d == 1 ? "and he knocked the ball out" : d == 2 ? "he knocked the ball out" : "the ball is knocked loose");
  }
  const long d = Draw(w, 10);
  std::string line = d == 1 ? "that's incomplete" : d <= 3 ? Phrase(w, 176) : d == 4 ? "incomplete pass" : "incomplete";
  // Replaces only the phrase drawn for 2 or 3. After a dive, a leap or a bad throw the plain word
  // is used, and the other wordings stand.
  if (d >= 2 && d <= 3 && (n.DivingEffortTold == 1 || n.LeapingEffortTold == 1 || p.BadPassThrown == "Y")) line = "incomplete";
  AppendLine(w, line);
  if (n.BigHitOnCatch == 1 && OneIn(w, 3)) {
    // A rating of 8 passes draws up to 5. Ratings too low for the limit still have the
    // one-in-a-hundred draw.
    const bool rating = ExtrasOf(w, p.DefenseSide, AssignedDefender(w)).PassDefense >= Draw(w, 8) + 3;
    const bool rare = OneIn(w, 100);
    if (rating || rare) {
      const long e = Draw(w, 10);
      AppendLine(w, e <= 2 ? "what a shot by " + D(w) + "!" : e == 3 ? D(w) + " delivered a big hit!" : e == 4 ? "big time hit by " + D(w) + "!" : "what a hit by " + D(w) + "!");
    }
  }
  const bool wrestleDraw = OneIn(w, 100);
  if (wrestleDraw && !nearPick && n.TargetCoverageMode > 1 && n.BigHitOnCatch == 0 && n.LeapingEffortTold == 0 && n.DivingEffortTold == 0 && p.DroppedPass != "Y" &&
      !AssignedDefenderBlitzes(w)) {
    n.ReceiverNamed = 1;
    WriteLine(w, R(w), " and ", D(w), " both have it!");
    AppendLine(w, OneIn(w, 2) ? D(w) + " pulled it away" : "wrestled away by " + D(w));
    // Marks all lines from here on for the defender's moment; the matching call after the ruling
    // returns them to 0, or later text would keep the mark.
    SetLineTeamFrom(w, n.PbpLineCount, kNarrationLines, 1);
    AppendLine(w, "it's ruled incomplete");
    SetLineTeamFrom(w, n.PbpLineCount, kNarrationLines, 0);
  }
  // Applies through season 1974, for a fourth-down pass whose air yards reach the end zone.
  if (w.league.LeagueRules.SeasonYear < 1975 && p.Down == 4 && p.PassAirYards >= p.YardsToGoal) AppendLine(w, "they'll spot the ball on the 20");
  DescribePredictableRoutes(w);
}

// A deep receiver who almost never catches short passes, or one who catches almost nothing
// but short ones on a short call, is said to run predictable routes; once a game each.
void DescribePredictableRoutes(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const int side = p.OffenseSide;
  const int player = p.BallCarrier;
  // The side and player are checked first because both index the flag array in the same condition;
  // reordering could read outside it.
  if (!ValidSide(side) || !ValidPlayer(player) || n.PredictableRoutesTold[side][player] != 0) return;
  const Side& s = w.sides[side];
  const int depthClass = s.ReceiverDepthClass[player];
  const long targets = StatsOf(w, side, player, 2).Targets.Get() + StatsOf(w, side, player, 3).Targets.Get();
  // At least 40 targets are needed for a pattern, which also keeps the division below away from
  // zero.
  if (depthClass < 3 || targets <= 39) return;
  long shortCatches = 0;
  for (int line = 2; line <= 3; ++line)
    for (int length = 1; length <= 2; ++length) shortCatches += s.RushReceiveSplits[line][player].SplitReceptions[length].Get();
  const double x = static_cast<double>(shortCatches) / static_cast<double>(targets);
  // The limit falls with depth class: 0.15 for class 3, 0.08 for class 4. In class 4 with 50
  // targets, 3 short catches (0.06) bring the remark and 4 (0.08) do not.
  if (x < 0.15 - (depthClass - 3) * 0.07) {
    AppendLine(w, R(w), " is running predictable routes(downfield)");
    // Both remarks share this flag, so whichever comes first shuts out the other for that player.
    n.PredictableRoutesTold[side][player] = 1;
  } else if (x > 0.85 && p.OffensivePlayCall == "SHORT") {
    // With 40 targets it takes 35 short catches (0.875), as 34 only equals the limit.
    AppendLine(w, R(w), " is running predictable routes(short/med)");
    n.PredictableRoutesTold[side][player] = 1;
  }
}

}  // namespace tf
