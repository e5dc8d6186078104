// How a play ends: the tackle (a slide, a dive for the marker, a plain tackle, a big hit, a
// gang tackle, a facemask, a saving tackle) with the spot; the carrier going out of bounds;
// and the close of a run or pass with the goal-line lunge, the touchdown, the gain or loss,
// the first down and the down that follows.

#include <cstdlib>

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

bool RunOrPass(const World& w) { return w.play.PlayCategory == 1 || w.play.PlayCategory == 2; }
bool Fumbled(const World& w) {
  const ShortCode& f = w.play.FumbleFlag;
  return f == "Y" || f == "O" || f == "D";
}
// A completion that ends within three yards of where it was caught.
bool ShortCompletion(const World& w) {
  // A pass caught 12 yards downfield counts up to a gain of 15; at 16 the run after the catch is
  // long enough to be told with its spot.
  return w.play.PlayCategory == 2 && w.play.PassResultCode == "C" && w.play.YardsGained <= w.play.PassAirYards + 3;
}

const std::string& Tackler(const World& w) { return w.play.TacklerName; }
const std::string& Carrier(const World& w) { return w.narration.BallCarrierName; }

// True when DescribeTackle must write nothing: the call has no ordinary tackle, nobody is credited
// with one, the play reached the goal, or the hit was already told with the catch.
bool NoTackleTold(const World& w) {
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  if (call == "BADSNAP" && RunOrPass(w)) return true;
  if (call == "TAKESAFETY" || call == "FUMBLEPUNT" || call == "KICKONSIDE" || call == "QBKNEEL") return true;
  if (p.Tackler == 0 || p.TouchdownFlag == "Y" || p.YardsGained >= p.YardsToGoal) return true;
  if (w.kick.TryForTwo == "TRYTWO" && p.YardsGained >= 2) return true;
  // The last case: the defender who covered the receiver hit him at the catch, is also the
  // tackler, and the play ended within three yards of it. A second tackle line would repeat the
  // hit. ValidPlayer guards the index into CoveredBy.
  const int cover = ValidPlayer(p.BallCarrier) ? p.CoveredBy[p.BallCarrier] : 0;
  return w.narration.BigHitOnCatch == 1 && p.PlayCategory == 2 && p.YardsGained <= p.PassAirYards + 3 && cover == p.Tackler;
}

// Only side 2 gets nicknames, and only those of 4 to 19 characters. In this file the alias appears
// in the big-hit lines alone; the other tackle lines use TacklerName.
std::string TacklerAliasOf(const World& w) {
  const PlayState& p = w.play;
  if (p.DefenseSide == 2) {
    const std::string nick = Trim(NicknameOf(w, p.DefenseSide, p.Tackler));
    if (nick.size() >= 4 && nick.size() <= 19) return nick;
  }
  return p.TacklerName;
}

void SetTackleSpot(World& w) {
  const PlayState& p = w.play;
  NarrationState& n = w.narration;
  // The yards left become a yard line: from 70 out, a gain of 12 leaves 58, past midfield, and
  // reads "at the 42", while 40 left reads "at the 40".
  const long d = p.YardsToGoal - p.YardsGained;
  const std::string spot = d <= 50 ? Num(d) : d <= 100 ? Num(100 - d) : "in the end zone";
  n.SpotText = "at the " + spot;
  // From 100 yards left on, the whole text is replaced, so the "0" that 100 would give is never
  // shown.
  if (d > 99) n.SpotText = Draw(w, 10) == 1 ? "at the goal line!" : "in the end zone!";
  // A pass that gained just its air yards gets no spot; DescribeTackleSpot takes the empty text as
  // the sign to add none.
  if (p.PlayCategory == 2 && p.YardsGained == p.PassAirYards) n.SpotText.clear();
}

// 5. A kick return played safe ends with the returner going down.
bool DescribeSafeReturn(World& w) {
  const PlayState& p = w.play;
  if (p.PlayCategory <= 2 || w.kick.ReturnSafe != 1 || p.TouchdownFlag == "Y") return false;
  // The two kinds measure the return by different fields: a kickoff by YardsGained under 30, a
  // punt by KickReturnYards under 10.
  const bool shortKickoff = p.PlayCategory == 5 && p.YardsGained < 30;
  const bool shortPunt = p.PlayCategory == 3 && w.kick.KickReturnYards < 10;
  if (!shortKickoff && !shortPunt) return false;
  const long r = Draw(w, 10);
  WriteLine(w, r <= 3 ? "he slides down" : r <= 5 ? "he goes to the ground" : "he steps out of bounds");
  return true;
}

// 6. A quarterback scrambling in a modern season slides to avoid the hit.
bool DescribeQuarterbackSlide(World& w) {
  const PlayState& p = w.play;
  if (p.OffensivePlayCall != "SCRAMBLE") return false;
  const int age = PlayerOf(w, p.OffenseSide, p.BallCarrier).Age;
  const bool modern = SeasonOf(w, p.OffenseSide, p.BallCarrier) > 1999;
  // These draws are all made before the test, so a scramble uses the same number of them whichever
  // condition fails. The least gain for a slide comes out between 4 and 10 yards.
  const bool enough = p.YardsGained >= 3 + Draw(w, 7);
  const bool often = Draw(w, 100) < 31;
  const bool longGain = p.YardsGained > 10 + Draw(w, 10);
  const bool longDraw = Draw(w, 3) == 1;
  const bool older = age >= 32 + Draw(w, 7);
  const bool olderDraw = Draw(w, 2) == 1;
  // The first four conditions are required; after them any one reason is enough: the plain 30 in
  // 100, a long gain with its one-in-three draw, or an older runner with his one-in-two.
  if (!(modern && enough && p.TouchdownFlag != "Y" && p.FumbleFlag == "N" && (often || (longGain && longDraw) || (older && olderDraw))))
    return false;
  const std::string& spot = w.narration.SpotText;
  const long r = Draw(w, 10);
  AppendLine(w, r <= 3 ? "slides down " : r <= 5 ? "slides down safely " : "he's slides down ", spot);
  const bool veteran = age >= 34 + Draw(w, 5);
  if (veteran && Draw(w, 3) == 1) {
    const long r2 = Draw(w, 10);
    WriteLine(w, r2 <= 2 ? "gently slides down " : r2 <= 4 ? "slides his old body down " : "wisely slides down ", spot);
    if (Draw(w, 100) == 1 && age >= 38) WriteLine(w, "slides his old bones down ", spot);
  }
  return true;
}

// 8. A carrier who dives for the line to gain.
void DescribeDiveForMarker(World& w) {
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  // Goal to go is left out, since there the line to gain is the goal line itself and
  // DescribePlayEnd has its own dive for it.
  if (!RunOrPass(w) || g < 0 || g >= p.YardsToGoal || p.YardsToGo == p.YardsToGoal) return;
  // The gain can match only one of these three, so at most one draw is made. With 10 to go, a gain
  // of 10 dives 5 times in 100, and 9 or 11 yards 3 times in 100.
  const bool atMarker = g == p.YardsToGo && Draw(w, 100) < 6;
  const bool yardShort = g == p.YardsToGo - 1 && Draw(w, 100) < 4;
  const bool yardPast = g == p.YardsToGo + 1 && Draw(w, 100) < 4;
  if (!(atMarker || yardShort || yardPast)) return;
  // A receiver needs at least five yards after the catch before he can be told as diving for the
  // marker.
  if (p.PlayCategory == 2 && g < p.PassAirYards + 5) return;
  const std::string c = Carrier(w);
  const long r = Draw(w, 10);
  WriteLine(w, r == 1 ? c + " dives" : r == 2 ? "he dives for the marker" : r == 3 ? "he lunges for the marker" : r == 4 ? "dives first down marker"
               : r == 5 ? "trying for the first down" : r <= 7 ? c + " dives for the marker" : c + " reaches for the marker");
  const bool sticks = Draw(w, 2) == 1;
  const LongCode& call = p.OffensivePlayCall;
  if (sticks && (p.RanOutOfBounds == "Y" || p.HeadOutOfBounds == "Y" || call == "SWEEP" || call == "PITCH")) WriteLine(w, c, " dives for the sticks");
  // The tackle wording starts with WriteLine, which rewrites the current line; without this step
  // it would replace the dive.
  AdvanceLine(w);
}

// What DescribeTackle does after a plain tackle: Done ends the description at once, LongRun tries
// the caught-from-behind lines and then the spot, Spot goes straight to the spot.
enum class AfterTackle { Done, LongRun, Spot };

// 9. A plain tackle: the first rule that applies.
AfterTackle DescribePlainTackle(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const std::string t = Tackler(w);
  const std::string c = Carrier(w);
  const long g = p.YardsGained;
  // Each rule draws only when the ones above it did not return, so reordering them would change
  // both the odds and the sequence of draws.
  if (Draw(w, 1000) == 1) {
    WriteLine(w, Draw(w, 10) == 1 ? "he ran into an official!" : Phrase(w, 4));
    AppendLine(w, Draw(w, 10) == 1 ? t + " touches him down" : t + " " + Phrase(w, 184));
    return AfterTackle::LongRun;
  }
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  // Needs a run or pass, this penalty option at 3 and a season from 2010 on. The nonzero
  // FacemaskLine set here also stops DescribeTackleSpot from adding the spot.
  if (Draw(w, 200) == 1 && RunOrPass(w) && rules.PenaltyOptions[7] == 3 && rules.SeasonYear > 2009) {
    n.FacemaskCount += 1;
    n.FacemaskLine = n.PbpLineCount;
    const long r = Draw(w, 10);
    WriteLine(w, t, r == 1 ? " yanks him down by the facemask!" : r == 2 ? " rips him down by the facemask!" : " pulls him down by the facemask!");
    // One time in fifty the flag is waved: the count is taken back and the line number cleared,
    // which lets the spot be added after all, though the facemask wording stays.
    if (Draw(w, 50) == 1) {
      n.FacemaskWaved = 1;
      n.FacemaskLine = 0;
      n.FacemaskCount -= 1;
    }
    return AfterTackle::Spot;
  }
  // A gain of 0 always passes the last test, 1 passes on a draw of 2 or 3, 2 only on a 3, and more
  // never.
  if (Draw(w, 75) == 1 && RunOrPass(w) && g >= 0 && g < Draw(w, 3)) {
    const long r = Draw(w, 10);
    const std::string city = DefenseCity(w);
    WriteLine(w, r == 1 ? "tackled by half the defense" : r == 2 ? "tackled by multiple " + city + " defenders"
                 : r == 3 ? "multiple " + city + " players on the stop" : "gang tackled");
    return AfterTackle::Spot;
  }
  const bool shortDraw = Draw(w, 2) == 1;
  const bool enough = g >= 3 + Draw(w, 3);
  // For example third and 8 with a gain of 7. It returns Done because the line already says where
  // the play ended, so no spot is added.
  if (shortDraw && (p.Down >= 3 || p.YardsToGo > 10) && enough && g == p.YardsToGo - 1 && p.YardsToGoal - g > 5) {
    const long r = Draw(w, 10);
    WriteLine(w, r <= 2 ? "tackled just short the first down" : r <= 4 ? "tackled just short the marker"
                 : r <= 6 ? "brought down just short the marker" : "tackled a yard shy of the first down");
    return AfterTackle::Done;
  }
  if (Draw(w, 50) == 1 && RunOrPass(w)) {
    const long r = Draw(w, 10);
    WriteLine(w, r <= 2 ? t + " makes the tackle on " + c : r <= 4 ? t + " brings down " + c : r <= 6 ? c + " is brought down by " + t
                 : c + " is tackled by " + t);
    return AfterTackle::Spot;
  }
  // Draws of 1 to 19 have fixed wordings; 20 to 30 reach the default, 11 times in 30.
  switch (Draw(w, 30)) {
    case 1:
    case 2:
    case 3: WriteLine(w, "tackled by ", t); break;
    case 4: WriteLine(w, t, " brings him down"); break;
    case 5:
    case 15: WriteLine(w, t, " with the tackle"); break;
    case 6:
    case 13: WriteLine(w, Phrase(w, 1), " ", t); break;
    case 7: WriteLine(w, "spun down by ", t); break;
    case 8: WriteLine(w, "whipped down by ", t); break;
    case 9: WriteLine(w, t, " spins him down"); break;
    case 10: WriteLine(w, Draw(w, 5) == 1 ? t + " pancakes him" : t + " brings him down"); break;
    case 11: WriteLine(w, "tripped up by ", t); break;
    case 12: WriteLine(w, t, " pulls him down"); break;
    case 14: WriteLine(w, "tackled by ", t); break;
    case 16: WriteLine(w, t, " tackles him"); break;
    case 17: WriteLine(w, "brought down by ", t); break;
    case 18: WriteLine(w, t, " on the stop"); break;
    case 19: WriteLine(w, t, " with the stop"); break;
    default: {
      WriteLine(w, t, " ", Phrase(w, 5));
      // WriteLine replaces the line, so the phrase above stands only on a draw of 3, and the
      // body-part wording below replaces whichever is there.
      if (Draw(w, 3) <= 2) WriteLine(w, "tackled by ", t);
      if (Draw(w, 50) == 1) {
        const long r = Draw(w, 10);
        const char* part = r == 1 ? "shoulder pads" : r == 2 ? "neck" : r == 3 ? "arm" : r == 4 ? "leg" : r == 5 ? "belt" : r == 6 ? "foot" : "ankle";
        if (Draw(w, 10) != 1) {
          WriteLine(w, t, " tackles him by the ", part);
        } else {
          WriteLine(w, t, " grabs him by the ", part);
          const long r2 = Draw(w, 10);
          AppendLine(w, r2 == 1 ? "and yanks him down" : r2 == 2 ? "and wrestles him down" : r2 == 3 ? "and makes the tackle"
                        : r2 == 4 ? "and makes the stop" : "and pulls him down");
          return AfterTackle::Spot;
        }
      }
      break;
    }
  }
  return AfterTackle::LongRun;
}

// 10. A big hit.
void DescribeBigHit(World& w) {
  // DescribeTackle must have set TacklerAlias before this, or an earlier play's name would be
  // told.
  const std::string name = w.narration.TacklerAlias;
  const long r = Draw(w, 10);
  switch (r) {
    case 1:
    case 6: WriteLine(w, "nailed by ", name); break;
    case 2: WriteLine(w, "decked by ", name); break;
    case 3: WriteLine(w, "drilled by ", name); break;
    case 4: WriteLine(w, name, " drills him"); break;
    case 5: WriteLine(w, "hammered by ", name); break;
    case 7: WriteLine(w, "stoned by ", name); break;
    default: WriteLine(w, Phrase(w, 2), " ", name); break;
  }
}

// 11. A long run caught from behind, or a return brought down by the kicker.
void DescribeLongRunCaught(World& w) {
  const PlayState& p = w.play;
  const long g = p.YardsGained;
  const std::string t = Tackler(w);
  // The drawn limits are over 26 to 50 yards for a run, over 16 to 30 yards past the catch for a
  // pass, and fewer than 11 to 30 yards left to the goal. All three are drawn for every play that
  // comes here, returns included.
  const bool longRun = g > 25 + Draw(w, 25);
  const bool longPass = g > p.PassAirYards + 15 + Draw(w, 15);
  const bool nearGoal = p.YardsToGoal - g < 10 + Draw(w, 20);
  const bool runCaught = ((p.PlayCategory == 1 && longRun) || (p.PlayCategory == 2 && longPass)) && nearGoal;
  // The kicking team is the offence on a punt but the defence on a kickoff, so the two lookups
  // take their kicker from opposite sides.
  const bool punter = p.PlayCategory == 3 && p.Tackler == w.sides[p.OffenseSide].Punter;
  const bool kicker = p.PlayCategory == 5 && p.Tackler == w.sides[p.DefenseSide].KickoffKicker;
  if (!(runCaught || punter || kicker) || g >= p.YardsToGoal || p.TouchdownFlag == "Y") return;
  switch (Draw(w, 10)) {
    case 1: WriteLine(w, t, " finally drags him down"); break;
    case 2: WriteLine(w, t, " finally pulls him down"); break;
    case 3: WriteLine(w, t, " finally brings him down"); break;
    case 4: WriteLine(w, "finally brought down by ", t); break;
    case 5: WriteLine(w, "finally pulled down by ", t); break;
    case 6: WriteLine(w, "finally dragged down by ", t); break;
    case 7: WriteLine(w, "great open field tackle by ", t); break;
    case 8: WriteLine(w, "tackled from behind by ", t); break;
    default: WriteLine(w, "finally tackled by ", t); break;
  }
  if (RunOrPass(w)) {
    const bool sure = TacklingOf(w, p.DefenseSide, p.Tackler) >= 6 + Draw(w, 4);
    const bool close = p.YardsToGoal - g < 5 + Draw(w, 10);
    if (sure && close) {
      WriteLine(w, "saving tackle by ", t);
      // A positive value is the defence's lead. At 1 to 6 points with at most 30 seconds left in
      // the fourth quarter or later, a touchdown would have tied the game or taken the lead, hence
      // the stronger line.
      const int behind = w.game.Score[p.DefenseSide] - w.game.Score[p.OffenseSide];
      if (p.Quarter >= 4 && w.game.QuarterSecondsLeft < 31 && behind > 0 && behind < 7) WriteLine(w, "game saving tackle by ", t);
    }
  } else if (Draw(w, 2) == 1) {
    WriteLine(w, p.PlayCategory == 3 ? "the punter " : "the kicker ", t, " drags him down");
  }
}

// 12. The spot of the tackle and its emphasis. Returns false when a short completion ends
// the description.
bool DescribeTackleSpot(World& w, bool bigHit) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  // Stored before the returns below, so that speech has the bare tackle line even when no spot
  // follows.
  n.SpeechParts[1].assign(CurrentLineView(w));
  if (!RunOrPass(w)) return false;
  if (ShortCompletion(w)) return false;
  if (n.FacemaskLine == 0 && !n.SpotText.empty()) {
    const std::string line = Trim(CurrentLine(w));
    AssignPieces(n.SpeechParts[1], CurrentLineView(w), " ", n.SpotText);
    // The spot joins the line only when the two together have at most 39 characters: 25 with "at
    // the 42" makes 34 and fits, 31 makes 40 and puts the spot on its own line. Speech gets both
    // joined either way.
    if (line.size() + n.SpotText.size() > 39) {
      AppendLine(w, n.SpotText);
    } else {
      std::string text = line + " " + Trim(n.SpotText);
      const long r = Draw(w, 10);
      const bool fumbleDraw = Draw(w, 2) == 1;
      // A big hit earns the mark one time in ten, on half the fumbles, or whenever the play gained
      // nothing or lost yards.
      if (bigHit && (r == 1 || (Fumbled(w) && fumbleDraw) || p.YardsGained < 1)) text += "!";
      WriteLine(w, text);
    }
    if (bigHit && Fumbled(w) && Draw(w, 3) == 1) ExtendLine(w, "!");
  }
  // A gain that leaves exactly 10 to go after at least 15, such as second and 20 with 10 gained,
  // is back near where the series would have begun.
  if (p.YardsToGo > 14 && p.YardsGained == p.YardsToGo - 10) AppendLine(w, "near the original line of scrimmage");
  return true;
}

// 13. A fumble that the whistle takes back, one play in 2500.
void DescribeWhistledFumble(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const bool drawn = Draw(w, 2500) == 1;
  // Only text and line marks come of this: the play is read through a const reference, so the
  // fumble flag and the credited players stay as they were. The line limit leaves room for the
  // lines that follow.
  if (!(drawn && RunOrPass(w) && p.FumbleFlag == "N" && n.PbpLineCount < 15 && n.DivingEffortTold == 0 && p.RanOutOfBounds != "Y")) return;
  const long r = Draw(w, 15);
  std::string text;
  switch (r) {
    case 1: text = "and he fumbled!"; break;
    case 2: text = "he fumbled!"; break;
    case 5: text = "the ball is on the ground!"; break;
    case 6: text = "the ball is loose!"; break;
    case 7: text = "loose ball!"; break;
    case 9: text = "there's a fumble!"; break;
    case 10: text = "ball's out!"; break;
    case 11:
    case 12: text = "fumble! "; break;
    case 13:
    case 14:
    case 15: {
      // A slot outside 1 to 20 falls back to 1 so that the phrase table is not read out of range.
      const int variant = n.BlockerSlot >= 1 && n.BlockerSlot <= 20 ? n.BlockerSlot : 1;
      text = Trim(n.PhraseTable[variant][16]);
      break;
    }
    default: text = "fumble!"; break;
  }
  AppendLine(w, text);
  if (DisplayOn(w)) SetCrowdReaction(w);
  const bool defence = Draw(w, 2) == 2;
  int slot = static_cast<int>(Draw(w, 11));
  std::string name;
  if (!defence) {
    // Downfield, the recovering player is drawn from fewer slots. Past 3 yards the offence redraws
    // slots 6 to 11 as 1 to 5, and the defence uses 7 to 11; past 20 yards the defence uses 9 to
    // 11.
    if (p.YardsGained > 3 && slot > 5) slot = static_cast<int>(Draw(w, 5));
    name = OffName(w, OffenseSlotPlayer(w, slot));
  } else {
    if (p.YardsGained > 3) slot = 6 + static_cast<int>(Draw(w, 5));
    if (p.YardsGained > 20) slot = 8 + static_cast<int>(Draw(w, 3));
    name = DefName(w, DefenseSlotPlayer(w, slot));
  }
  AppendLine(w, "recovered by ", name, defence ? "!" : "");
  if (defence) {
    SetLineTeam(w, n.PbpLineCount, 1);
    if (n.PbpLineCount < 15) {
      AppendLine(w, DefenseCity(w), " ball!");
      SetLineTeam(w, n.PbpLineCount, 1);
    }
  }
  AppendLine(w, Draw(w, 10) <= 3 ? "now they're saying the whistle had blown" : "the whistle had blown");
  // Set back to 0 because the recovery may have marked the lines above for the defence, and the
  // ball stays with the offence.
  SetLineTeam(w, n.PbpLineCount, 0);
  if (n.PbpLineCount < 17) {
    AppendLine(w, "no fumble");
    SetLineTeam(w, n.PbpLineCount, 0);
  }
}

// 14. A diving catch touched down where it was made.
void DescribeDivingCatchDown(World& w) {
  const PlayState& p = w.play;
  if (p.PlayCategory != 2 || w.narration.DivingEffortTold != 1 || p.YardsGained > p.PassAirYards + 3) return;
  const std::string t = Tackler(w);
  WriteLine(w, Draw(w, 10) <= 3 ? "touched down by " + t : t + " touches him down");
}

// The gain as told, "!" added on a long one; `onThePlay` allows the "on the play" form.
std::string GainText(World& w, long g, bool onThePlay) {
  // Of twenty draws, 1 to 5 pick the rarer forms and 6 to 20 give "gain of"; a 5 does so too when
  // "on the play" is not allowed.
  const long r = Draw(w, 20);
  const std::string n = Num(g);
  if (r == 1) return n + " yard gain";
  if (r == 2) return g == 1 && onThePlay ? "one yard gain" : Phrase(w, 163) + " " + n;
  if (r <= 4) return g == 1 && onThePlay ? "one yard gain" : n + " yards";
  if (r == 5 && onThePlay) return "gain of " + n + " on the play";
  return "gain of " + n;
}

bool LongGain(World& w, long g) {
  // The gain must pass a limit of 21 to 70 yards and then win an even draw, so 21 yards or less
  // never gets the mark.
  const bool far = g > 20 + Draw(w, 50);
  return Draw(w, 2) == 1 && far;
}

// 5. The result line by the gain.
void DescribeResult(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  const long g = p.YardsGained;
  const std::string c = Carrier(w);
  const int off = p.OffenseSide;
  // The yardage reached the goal but no touchdown was given, so the runner is told as just short
  // instead of with a gain.
  if (g >= p.YardsToGoal && p.TouchdownFlag != "Y") {
    const long r = Draw(w, 10);
    std::string line = r == 1 ? "he's just short" : r == 2 ? "just short" : r == 3 ? "inches short" : r == 4 ? "short by a few inches"
                       : r == 5 ? "short of the goal line" : "he was tackled short of the line";
    if (g > 5) line += "!";
    WriteLine(w, line);
    return;
  }
  if (g >= p.YardsToGoal) {
    if (Draw(w, 100) == 1 && Trim(w.league.LeagueRules.GoalpostLocation.Get()) == "GOALLINE") {
      WriteLine(w, "he ran into the goalpost!");
      AdvanceLine(w);
    }
    const std::string surname = OffName(w, p.BallCarrier);
    std::string line;
    switch (Draw(w, 10)) {
      case 1: line = Phrase(w, 152); break;
      case 2:
      case 3: line = "Touchdown " + OffenseCity(w); break;
      case 4:
      case 5: line = "Touchdown " + Nickname(w, off); break;
      case 6: line = "Touchdown " + FirstName(w, off, p.BallCarrier) + " " + surname; break;
      case 7:
      case 8: line = "Touchdown " + c; break;
      case 9: line = "Touchdown " + Trim(surname); break;
      default: line = "Touchdown"; break;
    }
    const std::string& alias = n.BallCarrierAlias;
    const bool aliasDraw = Draw(w, 4) == 1;
    // A nickname replaces the drawn wording one time in four, for side 2 only, on a run or pass
    // without a fumble or interception.
    if (RunOrPass(w) && off == 2 && p.PassResultCode != "I" && p.FumbleFlag == "N" && alias.size() >= 4 && alias.size() <= 19 && aliasDraw)
      line = "Touchdown " + alias;
    WriteLine(w, line, "!");
    n.TouchdownLabelLine = n.PbpLineCount;
    if (off == 2) {
      const int season = w.sides[off].SideTeamHeader.SeasonYear.Get();
      const bool greenBay = City(w, off) == "Green Bay" && season > 1993;
      const bool gbGain = Draw(w, 20) < g;
      const bool gbDraw = Draw(w, 4) == 1;
      const bool gbAny = Draw(w, 5) == 1;
      const bool modern = season >= 2003 + Draw(w, 4);
      const bool longTd = g > 50 + Draw(w, 49);
      const bool longDraw = Draw(w, 10) == 1;
      const bool rare = Draw(w, 100) == 1;
      // Two ways into the stands. The named city, from 1994 on, needs a gain above a draw of 20
      // with a one-in-four draw, or a plain one-in-five. Any other home side needs a season past a
      // drawn limit of 2004 to 2007, then a touchdown of over 51 to 99 yards with a one-in-ten
      // draw, or a one-in-a-hundred.
      if ((greenBay && ((gbGain && gbDraw) || gbAny)) || (modern && ((longTd && longDraw) || rare))) {
        n.StandsLeapFlag = 1;
        AppendLine(w, "and he leaps into the stands!");
      }
    }
    p.OffenseTempo = 0;
    return;
  }
  if (g < 0) {
    const long loss = -g;
    std::string line = Draw(w, 10) == 1 ? Num(loss) + " yard loss" : "loss of " + Num(loss);
    if ((p.PlayCategory == 1 && loss > 1) || (p.PlayCategory == 2 && loss > 9)) line += "!";
    WriteLine(w, line);
    if (p.SafetyFlag == "Y") {
      WriteLine(w, Phrase(w, 185));
      if (p.OffensivePlayCall == "WRONGWAY")
        AppendLine(w, "he's being congratulated by ", DefName(w, DefenseSlotPlayer(w, static_cast<int>(Draw(w, 11)))), "!");
    }
    return;
  }
  if (g > 0) {
    const bool wellPast = g > p.YardsToGo + 3 + Draw(w, 3);
    // With 10 to go, a gain of 12 always goes on to the first-down call and 17 never does, because
    // the drawn limit lies between 14 and 16. A very long gain speaks for itself.
    if (g <= p.YardsToGo || wellPast) {
      std::string line = GainText(w, g, true);
      if (LongGain(w, g)) line += "!";
      WriteLine(w, line);
      return;
    }
    // The call is skipped when the first down was already announced. AdvanceLine then keeps "first
    // down" from being overwritten by the gain.
    const bool call = n.FirstDownCalledFlag == 0 && !ShortPbp(w) && p.FumbleFlag != "Y" && n.PbpLineCount < 12;
    if (call) {
      WriteLine(w, Draw(w, 10) == 1 ? Phrase(w, 153) : "first down");
      AdvanceLine(w);
    }
    std::string line = GainText(w, g, false);
    const bool longGain = LongGain(w, g);
    const bool longRun = g > 15 + Draw(w, 10);
    if (longGain || (p.PlayCategory == 1 && longRun)) line += "!";
    WriteLine(w, line);
    return;
  }
  WriteLine(w, Draw(w, 10) <= 3 ? Phrase(w, 162) : "no gain");
  if (p.YardsToGo == 0 && Draw(w, 2) == 1) WriteLine(w, Draw(w, 10) <= 2 ? "didn't get much on that one" : "doesn't look like he got much");
}

// 6. The down that the play brings up.
void DescribeNextDown(World& w) {
  const PlayState& p = w.play;
  const int count = w.narration.PbpLineCount;
  const long toGo = p.YardsToGo - p.YardsGained;
  const bool clean = p.FumbleFlag == "N" && w.penalty.PenaltyFlag == "N";
  const bool time = w.game.QuarterSecondsLeft > 45;
  const bool close = std::abs(w.game.Score[p.OffenseSide] - w.game.Score[p.DefenseSide]) < 21;
  const bool thirdDraw = Draw(w, 5) == 1;
  // Third and 8 with a gain of 5 leaves 3 and can be told; a converted down leaves less than 1 and
  // cannot. It also wants a score within 20 points and more than 45 seconds in the quarter.
  if (p.Down == 3 && toGo >= 1 && toGo < 6 && clean && p.SafetyFlag != "Y" && count < 13 && time && close && thirdDraw) {
    const long r = Draw(w, 10);
    AppendLine(w, r <= 3 ? "that brings up a 4th down" : r <= 5 ? "brings up 4th down" : "and that will bring up 4th down");
  }
  const bool secondDraw = Draw(w, 6) == 1;
  // Second and 10 with a gain of 6 reads "3rd and 4". The line count is read afresh here, not
  // taken from `count`.
  if (p.Down == 2 && toGo >= 1 && clean && w.narration.PbpLineCount <= 12 && time && secondDraw) {
    const std::string yards = Num(toGo);
    AppendLine(w, Draw(w, 10) <= 3 ? "brings up 3rd and " + yards + " for " + OffenseCity(w) : "3rd and " + yards + " upcoming for " + OffenseCity(w));
  }
}

}  // namespace

void DescribeTackle(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  // Cleared before the first return, so a play without a tackle does not keep the marks of the one
  // before.
  n.TackleTold = 0;
  n.FacemaskLine = 0;
  n.FacemaskWaved = 0;
  if (NoTackleTold(w)) return;
  n.TacklerAlias = TacklerAliasOf(w);
  n.TackleTold = 1;

  const bool outside = n.CutOutsideFlag == 1 && Draw(w, 4) == 1;
  if (outside) p.RanOutOfBounds = "Y";
  // Must follow the cut-outside draw, because a fumble, a touchdown or reaching the goal overrides
  // it: such a play is not told as out of bounds.
  if (Fumbled(w) || p.TouchdownFlag == "Y" || p.YardsGained >= p.YardsToGoal) p.RanOutOfBounds = "N";
  if (p.RanOutOfBounds == "Y") return;

  // Sets SpotText, which the slide, and later the spot step, read.
  SetTackleSpot(w);
  if (DescribeSafeReturn(w)) return;
  if (DescribeQuarterbackSlide(w)) return;

  const bool fumbleHit = Draw(w, 50) <= 30;
  bool bigHit = Fumbled(w) && fumbleHit;
  // A fumble has a 30-in-50 chance of a big hit, and every play that misses it gets one in 50. The
  // next two tests then override in order: a loss may turn it on, a long run turns it off last.
  if (!(Fumbled(w) && fumbleHit)) bigHit = Draw(w, 50) == 1;
  if (Draw(w, 10) == 1 && p.YardsGained < 0) bigHit = true;
  if (p.PlayCategory == 1 && p.YardsGained > 10 + Draw(w, 20)) bigHit = false;
  if (p.YardsGained < p.YardsToGoal) AdvanceLine(w);
  // Comes after the advance so that the sound sits on the tackle's own line.
  if (p.TouchdownFlag != "Y") SetLineSound(w, n.PbpLineCount, 1);

  DescribeDiveForMarker(w);
  if (!bigHit) {
    const AfterTackle next = DescribePlainTackle(w);
    if (next == AfterTackle::Done) return;
    if (next == AfterTackle::LongRun) DescribeLongRunCaught(w);
  } else {
    DescribeBigHit(w);
  }
  // Kick returns and short completions make the spot step return false, which also rules out the
  // whistled fumble.
  if (DescribeTackleSpot(w, bigHit)) DescribeWhistledFumble(w);
  // Runs last because it rewrites the current line: a diving catch that went nowhere ends as
  // touched down in place of the tackle told above.
  DescribeDivingCatchDown(w);
}

void DescribeOutOfBounds(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const long d = p.YardsToGoal - p.YardsGained;
  // Here SpotText is the bare yard line, without the "at the" that SetTackleSpot puts in; the
  // wordings below supply their own.
  n.SpotText = d <= 50 ? Num(d) : d <= 100 ? Num(100 - d) : "in the end zone";
  if (RunOrPass(w) && n.TackleLineOpen != 1) AdvanceLine(w);
  const std::string t = Tackler(w);
  const long r = Draw(w, 10);
  if (r == 1) {
    WriteLine(w, RTrim(Phrase(w, 151)));
    AppendLine(w, "at the ", n.SpotText);
    AppendLine(w, t, " gets the tackle");
    return;
  }
  switch (r) {
    case 2: WriteLine(w, "knocked out by ", t); break;
    case 3:
    case 6: WriteLine(w, t, " knocks him out"); break;
    case 4: WriteLine(w, "shoved out by ", t); break;
    case 5: WriteLine(w, "angled out by ", t); break;
    case 7: WriteLine(w, t, " pushed him out"); break;
    case 8: WriteLine(w, t, " hits him out"); break;
    default: WriteLine(w, "pushed out by ", t); break;
  }
  const bool heading = p.HeadOutOfBounds == "Y" && Draw(w, 10) <= 8;
  const bool rarely = Draw(w, 10) == 1;
  // Replaces the defender's line above with the carrier stepping out by himself. The first draw is
  // made only when he was heading out, the second on every play that gets here.
  if (heading || rarely) {
    const long r2 = Draw(w, 10);
    WriteLine(w, r2 == 1 ? "he stepped out of bounds" : r2 <= 4 ? "steps out at the " + n.SpotText : r2 == 5 ? "dives out at the " + n.SpotText
                 : "stepped out at the " + n.SpotText);
    return;
  }
  if (ShortCompletion(w)) return;
  const long r3 = Draw(w, 10);
  const std::string word = r3 == 2 ? " near the " : r3 == 3 ? " at about the " : r3 == 4 ? " around the " : " at the ";
  const std::string line = Trim(CurrentLine(w));
  // `word` counts with its spaces: a line of 30 characters with " at the " and "42" makes 40 and
  // stays on one line. Beyond 44 the spot takes a line of its own, without the leading space.
  if (line.size() + word.size() + n.SpotText.size() > 44) {
    AppendLine(w, LTrim(word), n.SpotText);
  } else {
    WriteLine(w, line, word, n.SpotText);
  }
}

void DescribePlayEnd(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  const long g = p.YardsGained;
  const bool td = p.TouchdownFlag == "Y";
  if (w.program.BBsetup.FieldLayout != 0 && p.FumbleFlag == "N" && !(td && g != p.YardsToGoal)) SetLineSound(w, n.PbpLineCount, 8);
  if (p.OffensivePlayCall == "QBKNEEL") return;
  // A score or a play that reached the goal clears the fumble flag first, so that it passes the
  // next test and still gets its result line; any other fumble stops there.
  if (g >= p.YardsToGoal || td) p.FumbleFlag = "N";
  if (p.FumbleFlag != "N") return;

  const std::string c = Carrier(w);
  const std::string t = Tackler(w);
  if (g == p.YardsToGoal) {
    bool dive = Draw(w, 2) == 1;
    // Always true for a gain of 1 or less, true half the time for 2, and never for more, so a
    // one-yard plunge loses its dive most easily.
    const bool d2b = Draw(w, 2) >= g;
    const bool d2c = Draw(w, 2) == 1;
    if (d2b && d2c) dive = false;
    // At a gain of 1 this never cancels the dive, at 3 it does two times in five, and from 6 on
    // always.
    if (td && Draw(w, 5) < g) dive = false;
    if (td && Draw(w, 2) == 1) dive = false;
    if (p.YardsToGoal > 20 + Draw(w, 20)) dive = false;
    const bool lowGain = g < Draw(w, 3);
    const bool lowDraw = Draw(w, 5) == 1;
    const bool rare = Draw(w, 100) == 1;
    const bool rareGain = g < Draw(w, 30);
    // Without a touchdown the tackle is always told; on a touchdown it is a rare false alarm,
    // likelier on the shortest gains.
    bool tackle = !td || (lowGain && lowDraw) || (rare && rareGain);
    // A pass caught at or beyond the goal line needs neither a dive nor a tackle, so both are
    // dropped whatever was drawn.
    if (p.PlayCategory == 2 && n.CatchSpotYards <= 0) {
      dive = false;
      tackle = false;
    }
    if (dive) {
      const long r = Draw(w, 10);
      AppendLine(w, c, r == 1 ? " dives" : r == 2 ? " leans forward" : r == 3 ? " pushes forward" : " dives for the end zone");
      if (g >= 1 + Draw(w, 5)) WriteLine(w, c, " dives for the end zone");
    }
    if (tackle) {
      const long r = Draw(w, 10);
      AppendLine(w, r == 1 ? "dropped by " + t : r == 2 ? "brought down by " + t : r == 3 ? "pulled down by " + t : r == 4 ? t + " brings him down"
                    : r == 5 ? t + " pulls him down" : "tackled by " + t);
      // The suspense lines follow gains of 1 always, of 2 and 3 by the draw, and of 4 or more
      // never.
      if (!(g >= 1 + Draw(w, 3))) {
        const long r2 = Draw(w, 10);
        AppendLine(w, r2 == 1 ? "the refs are sorting this one out" : r2 == 2 ? "this one is close" : "..");
        if (Draw(w, 2) == 1 && n.PbpLineCount < 10) AppendLine(w, "..");
      }
    }
  }
  // Taken before the advance, so it marks the last line ahead of the result.
  n.SnapLineIndex = n.PbpLineCount;
  AdvanceLine(w);
  DescribeResult(w);
  DescribeNextDown(w);
}

}  // namespace tf
