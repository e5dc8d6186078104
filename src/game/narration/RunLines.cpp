// The run narration, first half: names and synopsis, the run/pass option, broken plays, the
// hand-off and the run-kind lines, and the special-teams runs after bad snaps and fakes. The
// second half (RunGainLines.cpp) tells the blocking, tackles, gain and break-away.

#include "game/narration/NarrationInternal.h"
#include "game/narration/RunNarration.h"

namespace tf {

namespace {

using namespace narr;

// Gives a reference into the narration state, as Bc does, so both are meaningful only after
// SetRunNames has filled the names. Most describers copy the result into a local string before
// they write lines.
const std::string& Qb(const World& w) { return w.narration.QuarterbackName; }
const std::string& Bc(const World& w) { return w.narration.BallCarrierName; }
// Any value other than "L", an empty one included, reads as "right".
std::string Dir(const World& w) { return w.play.PlayDirection == "L" ? "left" : "right"; }
// The trailing space is part of the word, so it can be put straight in front of "pitches" or
// "draw", and the empty result leaves no double blank.
std::string Counter(const World& w) { return w.play.RunCounterFlag == "Y" ? "counter " : ""; }
std::string SlotName(const World& w, int slot) { return OffName(w, OffenseSlotPlayer(w, slot)); }

// The line just written is the one the narrator speaks for the run.
void Spoken(World& w) { w.narration.SpeechParts[2].assign(CurrentLineView(w)); }

// Each result starts with a blank because callers join it directly to the name. Draws up to 4 give
// the first wording, 5 to 8 the second, the rest the third.
std::string RunningWord(World& w) {
  const long r = Draw(w, 10);
  return r <= 4 ? " running" : r <= 8 ? " tucks it under" : " on the run";
}

// The hand-off line of the first table; `to` is who takes it.
std::string HandOffLine(World& w, const std::string& to) {
  // Draws 1 to 4 give fixed wordings, the pairs 5-6 and 7-8 and the remaining values go to the
  // phrase tables. No length check is made here; DescribeHandOff checks the width itself.
  const std::string qb = Qb(w);
  const long r = Draw(w, 10);
  switch (r) {
    case 1: return qb + " gives to " + to;
    case 2: return qb + " hands to " + to;
    case 3: return to + " with the hand off";
    case 4: return "the hand off to " + to;
    case 5:
    case 6: return qb + " " + Phrase(w, 42) + " " + to;
    case 7:
    case 8: return Phrase(w, 43) + " " + to;
    default: return to + " " + Phrase(w, 44);
  }
}

// The give line of a read option: the same table, but the third entry names the keeper.
std::string GiveLine(World& w, const std::string& back) {
  // Used when the carrier is also the snap taker, so Bc in entry 3 names the man who keeps the
  // ball while the other entries name the back.
  const std::string qb = Qb(w);
  const long r = Draw(w, 10);
  switch (r) {
    case 1: return qb + " gives to " + back;
    case 2: return qb + " hands to " + back;
    case 3: return Bc(w) + " with the hand off";
    case 4: return "the hand off to " + back;
    case 5:
    case 6: return qb + " " + Phrase(w, 42) + " " + back;
    case 7:
    case 8: return Phrase(w, 43) + " " + back;
    default: return back + " " + Phrase(w, 44);
  }
}

std::string SweepWord(World& w) {
  // A draw of 3 falls through to the last wording together with 9 and 10. Each result ends in a
  // blank because the direction follows it directly.
  const long r = Draw(w, 10);
  return r <= 2 ? "sweep " : (r >= 4 && r <= 8) ? "sweeps " : "sweeps to the ";
}

// Puts a text over the hand-off line, dropping the line just written.
void ReplaceHandOff(World& w, const std::string& text) {
  // Relies on the AdvanceLine at the top of DescribeRunKind: the hand-off stands one line above
  // the run-kind line, so one step back lands on it. The speech part is not touched, so the
  // narrator still speaks the hand-off recorded by DescribeHandOff.
  StepBackLine(w);
  WriteLine(w, text);
}

// Step 3: broken plays.
void DescribeBrokenPlay(World& w) {
  // Handles only three codes and writes nothing for the others. The pitch out of a scramble never
  // calls Spoken, so its speech stays as SetRunNames left it.
  const LongCode& call = w.play.OffensivePlayCall;
  const std::string qb = Qb(w);
  const std::string bc = Bc(w);
  if (call == "SCRAMBLE-PITCH") {
    AppendLine(w, qb, " back to pass");
    AppendLine(w, Phrase(w, 27));
    AppendLine(w, qb, " is on the run");
    const long r = Draw(w, 10);
    AppendLine(w, r == 1 ? "he handed it to " : r == 2 ? "he gave it to " : "he pitched it to ", bc, "!");
    // The exclamation is kept for a carrier whose rushing attempts still stand at zero.
    if (StatsOf(w, w.play.OffenseSide, w.play.BallCarrier, 1).RushAttempts.Get() == 0) {
      const long r2 = Draw(w, 10);
      AppendLine(w, r2 == 1 ? "good luck!" : r2 == 2 ? "oh my goodness!" : "are you kidding me?");
    }
  }
  if (call == "BUSTED" || call == "BUSTEDL") {
    const long r = Draw(w, 10);
    if (r <= 3) {
      AppendLine(w, "hand off to");
      AppendLine(w, "nobody!");
      AppendLine(w, "busted play!");
    } else if (r <= 5) {
      AppendLine(w, "mix up in the backfield");
    } else {
      AppendLine(w, "busted play!");
    }
    // Recorded before the closing line is added, so the narrator speaks "busted play!" or "mix up
    // in the backfield" and not who ended up with the ball.
    Spoken(w);
    AppendLine(w, call == "BUSTED" ? qb + " " + Phrase(w, 40) : qb + " gave the ball to " + bc + "!");
  }
}

// Step 4: the hand-off.
void DescribeHandOff(World& w) {
  // Leaves the hand-off as the current line, which DescribeRunKind then moves past. Spoken is
  // called right after a line is written because later writes replace the text on the screen line
  // but should leave the speech alone.
  const PlayState& p = w.play;
  const std::string qb = Qb(w);
  const std::string bc = Bc(w);
  AdvanceLine(w);
  // The fake gets its own line; without the AdvanceLine after it the next WriteLine would
  // overwrite it.
  if (p.TripleOption == 1 && p.OffensivePlayCall == "SWEEP") {
    WriteLine(w, qb, " fakes to ", SlotName(w, 2));
    AdvanceLine(w);
  }
  // The snap taker keeps the ball, so there is no hand-off to tell. This branch returns before the
  // width check and the counter line below.
  if (p.BallCarrierSlot == SnapTakerSlot(w)) {
    WriteLine(w, qb, RunningWord(w));
    Spoken(w);
    // Drawn before the option is tested, so this path uses the draw whether or not it is a read
    // option. Moving it into the condition would change how many draws are made.
    const bool readDraw = Draw(w, 2) == 1;
    if (p.ReadOption == 1 && readDraw) {
      const std::string back = SlotName(w, 1);
      if (Draw(w, 10) >= 8) {
        WriteLine(w, bc, " fakes to ", back);
        return;
      }
      // Replaces the running line with a give to the back, which the next line takes back again.
      // The speech keeps the running line recorded above.
      WriteLine(w, GiveLine(w, back));
      AppendLine(w, Draw(w, 10) <= 3 ? "but " + bc + " will keep it" : "but " + bc + " pulled it back");
    }
    return;
  }
  WriteLine(w, HandOffLine(w, bc));
  Spoken(w);
  const bool readDraw = Draw(w, 2) == 1;
  // On a read option the hand-off line is replaced by the quarterback running, and the give moves
  // to the line after it, which then becomes the spoken one.
  if (p.ReadOption == 1 && readDraw) {
    WriteLine(w, qb, RunningWord(w));
    const long r = Draw(w, 10);
    AppendLine(w, r == 1 ? "gives to " : r == 2 ? "hands to " : "hand off to ", bc);
    Spoken(w);
  }
  // Lines here are held to 33 characters. A longer one is drawn again, and if that is still too
  // long the fixed form is used. Its lead-in takes 16 characters, so a name of 17 just fits; a
  // longer name is written anyway, as the width is not tested a third time.
  if (CurrentLineView(w).size() > 33) {
    const long r = Draw(w, 10);
    WriteLine(w, r == 1 ? qb + " gives to " + bc : r <= 3 ? qb + " hands to " + bc : r == 4 ? bc + " with the hand off"
                 : r <= 6 ? "the hand off to " + bc : r <= 8 ? Phrase(w, 43) + " " + bc : bc + " " + Phrase(w, 44));
    if (CurrentLineView(w).size() > 33) WriteLine(w, "the hand off to ", bc);
    Spoken(w);
  }
  // Written over the hand-off after Spoken, so the counter shows on the screen while the narrator
  // speaks the plain hand-off.
  if (p.RunCounterFlag == "Y") WriteLine(w, Draw(w, 10) <= 3 ? "counter give to " : "counter hand off to ", bc);
}

void DescribeDive(World& w) {
  const std::string bc = Bc(w);
  const long r = Draw(w, 10);
  WriteLine(w, r == 1 ? "quick hitter" : r == 2 ? "dive play" : Phrase(w, 164));
  // On one of two draw values the play is told in a single line that carries the runner's name and
  // takes the place of the hand-off; otherwise both lines stay.
  if (Draw(w, 2) == 1) {
    const long r2 = Draw(w, 10);
    ReplaceHandOff(w, r2 == 2 ? "dive play with " + bc : r2 == 3 ? "dive with " + bc : bc + " on the dive play");
  }
}

void DescribeTrap(World& w) {
  const std::string bc = Bc(w);
  const std::string dir = Dir(w);
  WriteLine(w, Draw(w, 10) == 1 ? std::string("trap ") : Phrase(w, 165) + " ", dir);
  // As for the dive, the merged line must name the carrier, because the hand-off line that named
  // him is the one it replaces.
  if (Draw(w, 2) == 1) {
    const long r = Draw(w, 10);
    ReplaceHandOff(w, (r == 1 || r == 4) ? bc + " on the trap " + dir : r == 2 ? bc + " on the trap to the " + dir
                      : r == 3 ? "trap to the " + dir + " with " + bc : "trap " + dir + " with " + bc);
  }
}

void DescribeOffTackle(World& w) {
  const std::string bc = Bc(w);
  const std::string dir = Dir(w);
  const long r = Draw(w, 10);
  // Only draws 4 to 6 name the blocker, and that wording leaves out the direction.
  WriteLine(w, r <= 3 ? dir + " off tackle" : r <= 6 ? "off tackle behind " + w.narration.BlockerName : "off tackle " + dir);
  if (Draw(w, 3) == 1) {
    const long r2 = Draw(w, 10);
    ReplaceHandOff(w, r2 == 1 ? bc + " off tackle " + dir : r2 == 2 ? bc + " off tackle to the " + dir
                      : r2 == 3 ? "off tackle to the " + dir + " with " + bc : r2 == 4 ? bc + " " + dir + " off tackle "
                      : "off tackle " + dir + " with " + bc);
  }
}

void DescribeSweep(World& w) {
  const PlayState& p = w.play;
  const std::string bc = Bc(w);
  const std::string dir = Dir(w);
  // Only a plain sweep may overwrite the line above. Option sweeps keep it, since it holds the
  // fake, the give or the keeper that the sweep line builds on.
  if (p.ReadOption != 1 && p.TripleOption != 1) {
    const long r = Draw(w, 10);
    WriteLine(w, r <= 3 ? std::string("sweep ") : r <= 5 ? std::string("sweeps ") : r == 6 ? std::string("sweeps to the ") : Phrase(w, 166) + " ", dir);
    if (Draw(w, 2) == 1) {
      const long r2 = Draw(w, 10);
      ReplaceHandOff(w, r2 <= 3 ? bc + " sweeps " + dir : r2 == 4 ? bc + " sweeps to the " + dir : r2 == 5 ? "sweep to the " + dir + " with " + bc
                        : r2 == 6 ? bc + " on the sweep " + dir : r2 == 7 ? "they sweep " + dir + " with " + bc : "sweep " + dir + " with " + bc);
    }
  }
  if (p.ReadOption == 1) {
    const long r = Draw(w, 10);
    WriteLine(w, r <= 3 ? "sweep " : r <= 5 ? "sweeps " : "sweeps to the ", dir);
  }
  // Comes after the read-option line and overwrites it, so with both flags set the triple-option
  // wording is the one that stays.
  if (p.TripleOption == 1) WriteLine(w, Qb(w), " ", SweepWord(w), dir);
  if (p.OffensivePlayCall == "FAKEREVERSE") {
    const long r = Draw(w, 10);
    // The decoy is taken from the slot after the backs, capped at slot 5: two backs give slot 3,
    // and five backs would give 6 but yield 5.
    const int slot = std::min(FormationBacks(w) + 1, 5);
    AppendLine(w, r <= 3 ? "fake reverse to " : r <= 5 ? "fakes a hand off to " : "fakes a reverse to ", SlotName(w, slot));
  }
}

void DescribePitch(World& w) {
  const PlayState& p = w.play;
  const std::string qb = Qb(w);
  const std::string bc = Bc(w);
  const std::string dir = Dir(w);
  // The fallback for wordings over 33 characters. With two eight-letter names, the quarterback
  // form to the right is 8 + 18 + 8 = 34 characters, so this form with 15 + 8 = 23 is written
  // instead.
  const std::string plain = "pitch " + dir + " to " + bc;
  // A pitch does not go through DescribeHandOff, so the fake and the option text are told here.
  // The closing AdvanceLine keeps the pitch line from overwriting them.
  if (p.TripleOption == 1) {
    WriteLine(w, qb, " fakes to ", SlotName(w, 2));
    const long r = Draw(w, 10);
    AppendLine(w, r <= 2 ? "running the option" : r <= 4 ? "on the option" : "option play");
    if (Draw(w, 2) == 1) AppendLine(w, SweepWord(w), dir);
    AdvanceLine(w);
  }
  if (p.ReadOption == 1) {
    WriteLine(w, qb, " ", SweepWord(w), dir);
    AppendLine(w, Draw(w, 10) <= 2 ? "running the option" : "option play");
    AdvanceLine(w);
  }
  const long r = Draw(w, 10);
  if (r == 1) {
    WriteLine(w, plain);
  } else if (r == 2) {
    const std::string line = qb + " pitches " + dir + " to " + bc;
    WriteLine(w, line.size() > 33 ? plain : line);
  } else if (r <= 4) {
    const long r2 = Draw(w, 10);
    if (r2 <= 2) {
      WriteLine(w, qb, " pitches to ", bc);
    } else if (r2 <= 4) {
      const std::string line = bc + " with the pitch from " + qb;
      WriteLine(w, line.size() > 33 ? plain : line);
    } else {
      WriteLine(w, "pitch to ", bc);
    }
    AppendLine(w, Draw(w, 10) <= 3 ? "he's running " : "running ", dir);
  } else {
    // Only this wording carries the counter word, and it is lost when the line is too long and the
    // plain form takes over.
    const std::string line = qb + " " + Counter(w) + "pitches " + dir + " to " + bc;
    WriteLine(w, line.size() > 33 ? plain : line);
  }
  Spoken(w);
}

void DescribeDraw(World& w) {
  const PlayState& p = w.play;
  const std::string qb = Qb(w);
  const std::string bc = Bc(w);
  // A delayed draw always shows the pass fake first, a plain draw only on one value in three. Each
  // branch advances so that the draw line does not replace the drop-back.
  if (p.OffensivePlayCall == "DELAYDRAW") {
    WriteLine(w, qb, " fades back to pass");
    AppendLine(w, Draw(w, 10) <= 3 ? Phrase(w, 27) : Phrase(w, 28));
    AdvanceLine(w);
  } else if (Draw(w, 3) == 1) {
    WriteLine(w, qb, " fades back to pass");
    AdvanceLine(w);
  }
  // Tests the position set by SetRunNames, which can differ from the player's listed one in
  // special formation 7.
  if (w.scratch.OffensePosition != "QB") {
    const long r = Draw(w, 10);
    if (r <= 3) {
      WriteLine(w, bc, " on the draw");
      Spoken(w);
    } else if (r <= 5) {
      WriteLine(w, HandOffLine(w, bc));
      Spoken(w);
      // Overwrites the hand-off once it has been recorded for speech, so "draw" follows the
      // counter line on the screen.
      if (p.RunCounterFlag == "Y") WriteLine(w, Draw(w, 10) <= 3 ? "counter give to " : "counter hand off to ", bc);
      AppendLine(w, Draw(w, 10) <= 5 ? "draw" : "draw play");
    } else {
      WriteLine(w, Counter(w), "draw to ", bc);
      Spoken(w);
    }
    return;
  }
  WriteLine(w, Draw(w, 10) <= 3 ? qb + " on the draw" : "quarterback draw");
  // In this formation the line with the carrier's name replaces the quarterback wording, and
  // Spoken then records the replacement.
  if (p.SpecialFormation == 7) WriteLine(w, bc, " on the draw");
  Spoken(w);
}

void DescribeReverses(World& w) {
  const PlayState& p = w.play;
  const NarrationState& n = w.narration;
  const LongCode& call = p.OffensivePlayCall;
  const std::string qb = Qb(w);
  const std::string bc = Bc(w);
  const bool back = w.scratch.OffensePosition == "RB";
  if (call == "REVERSE") {
    // A carrier who is not a running back gets the ball second hand, so the give to the lead back
    // is told first and kept by the AdvanceLine.
    if (!back) {
      const long r = Draw(w, 10);
      WriteLine(w, r <= 2 ? std::string("hand off to ") : r <= 4 ? qb + " gives to " : qb + " " + Phrase(w, 167) + " ", n.LeadBackName);
      AdvanceLine(w);
    }
    const long r = Draw(w, 10);
    WriteLine(w, (r == 3 || r == 4) ? bc + " on the reverse!" : "reverse to " + bc + "!");
    Spoken(w);
  } else if (call == "DOUBLEREV") {
    // Tells the three exchanges in order, ending with the final carrier. Spoken is not called, so
    // the speech stays as set by SetRunNames.
    WriteLine(w, qb, " ", Phrase(w, 167), " ", n.LeadBackName);
    AppendLine(w, "reverse to ", n.ReverseRunnerName);
    AppendLine(w, "reverses to ", bc, "!");
  } else {
    // The caller passes only four codes, so what reaches this branch is either the end around or
    // the jet sweep.
    const bool end = call == "ENDAROUND";
    const long r = Draw(w, 10);
    if (r <= 2) {
      WriteLine(w, qb, " gives to ", bc, "!");
      if (!back) AppendLine(w, end ? "end around" : "jet sweep");
    } else if (r <= 4) {
      WriteLine(w, "it's ", bc, end ? " on the end around" : " on the jet sweep");
    } else {
      WriteLine(w, end ? "end around to " : "jet sweep with ", bc);
    }
    Spoken(w);
  }
}

void DescribeScrambleRun(World& w) {
  NarrationState& n = w.narration;
  // Undoes the advance made by DescribeRunKind, as the drop-back describers bring their own lines.
  // Play action steps back once more and advances after its text.
  StepBackLine(w);
  if (w.play.PlayActionFlag == "Y") {
    StepBackLine(w);
    DescribePlayAction(w);
    AdvanceLine(w);
  }
  DescribeDropBack(w);
  if (Draw(w, 1000) == 1) {
    AppendLine(w, Phrase(w, 45));
    AppendLine(w, "he's back up");
  }
  const long r = Draw(w, 10);
  // Draws 1 to 4 tell the scramble alone, 5 to 7 the rush alone, and 8 to 10 both, with the rush
  // first.
  if (r <= 4) {
    DescribeScramble(w);
  } else if (r <= 7) {
    DescribePassRush(w);
  } else {
    DescribePassRush(w);
    DescribeScramble(w);
  }
  // This is a view of the current line, not a copy. It is used only in the test below and must not
  // be read after the next AppendLine, which may change the text under it.
  const std::string_view before = CurrentLineView(w);
  const std::string& passer = n.PasserName;
  // When the line before already opens or closes with the passer's name, most of the wordings
  // switch to "he" to avoid saying it twice in a row.
  if (StartsWith(before, passer) || EndsWith(before, passer)) {
    const long r2 = Draw(w, 10);
    AppendLine(w, r2 <= 2 ? Phrase(w, 50) : r2 == 3 ? "he's running" : r2 == 4 ? "he's running with it" : r2 == 5 ? "he'll have to run"
                  : r2 == 6 ? "he tucks it under" : r2 <= 8 ? "he'll run" : passer + " is off and running");
    // Set by hand instead of through Spoken, because the line just written may say only "he" and
    // the speech needs the name.
    n.SpeechParts[2] = passer + " is running";
  } else {
    const long r2 = Draw(w, 10);
    AppendLine(w, passer, r2 == 1 ? " is running" : r2 == 2 ? " is running with it" : r2 == 3 ? " will have to run" : r2 == 4 ? " tucks it under"
                           : r2 <= 7 ? " will run" : " is off and running");
    Spoken(w);
  }
}

void DescribeKneel(World& w) {
  const PlayState& p = w.play;
  const GameState& g = w.game;
  const std::string qb = Qb(w);
  WriteLine(w, qb, " ", Phrase(w, 51));
  // Drawn ahead of the clock test, so the number of draws does not depend on the game clock.
  const bool burn = Draw(w, 3) == 1;
  if (burn && (g.QuarterSecondsLeft > 120 || p.Quarter < 4)) AppendLine(w, Phrase(w, 52));
  // Replaces the first kneel line late in the fourth quarter and records it for speech. The test
  // above excludes this case: at 90 seconds only this one can apply, at exactly 120 neither does
  // and the first line stands.
  if (p.Quarter == 4 && g.QuarterSecondsLeft < 120) {
    const long r = Draw(w, 10);
    WriteLine(w, qb, r <= 3 ? " will go to a knee" : r <= 6 ? " takes a knee" : " will take a knee");
    Spoken(w);
  }
  const bool ahead = g.Score[p.OffenseSide] > g.Score[p.DefenseSide];
  const bool endDraw = Draw(w, 2) == 1;
  // Closing remarks need a fourth quarter under 30 seconds, a lead for the offense and a defense
  // without timeouts. The two remarks are drawn separately, so both, one or neither may appear.
  if (p.Quarter == 4 && g.QuarterSecondsLeft < 30 && ahead && g.TimeoutsLeft[p.DefenseSide] == 0 && endDraw) {
    if (Draw(w, 2) == 1) AppendLine(w, Draw(w, 10) <= 2 ? "that should do it" : "that should wrap things up");
    if (Draw(w, 2) == 1) AppendLine(w, DefenseCity(w), " can't stop the clock");
  }
}

std::string KickAttemptLine(const World& w) {
  const NarrationState& n = w.narration;
  // Reads the kick distance from shared state, so DescribeFakeKickRun has to store it before
  // calling; DescribeFieldGoalSnapRun uses the value already there.
  return Num(w.kick.KickDistance) + " " + Phrase(w, 106) + " " + n.KickerName;
}

void DescribeFakeKickRun(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  // This code is the fake from punt formation. The holder and kicker codes go on to the field-goal
  // wording below.
  if (p.OffensivePlayCall == "FAKERUN") {
    WriteLine(w, n.PunterName, " back to punt");
    if (Draw(w, 2) == 1) AppendLine(w, "fake");
    AppendLine(w, "he's running!");
    Spoken(w);
    return;
  }
  // Adds 17 yards to the distance to the goal, and 18 for seasons after 2007: from the 20 that is
  // 37 yards in 2007 and 38 in 2008. The result stays in the shared kick state.
  w.kick.KickDistance = p.YardsToGoal + 17 + (w.league.LeagueRules.SeasonYear > 2007 ? 1 : 0);
  WriteLine(w, KickAttemptLine(w));
  AppendLine(w, n.HolderName, " to hold");
  AppendLine(w, "the snap from ", n.SnapperName);
  if (Draw(w, 2) == 1) AppendLine(w, "it's a fake!");
  AppendLine(w, Bc(w), Draw(w, 10) <= 3 ? " is running" : " is running with it!");
  Spoken(w);
}

void DescribeScrimmageBadSnap(World& w) {
  const PlayState& p = w.play;
  // The quarterback counts as under centre only when neither the shotgun nor the pistol flag is
  // set.
  const bool underCentre = p.ShotgunFlag != "Y" && p.PistolFlag != 1;
  const std::string snapPhrase = underCentre ? "bad snap" : Phrase(w, 98);
  if (underCentre) {
    WriteLine(w, Draw(w, 10) <= 2 ? "bad snap!" : Qb(w) + " can't handle the snap!");
  } else {
    std::string line = Trim(Phrase(w, 98)) + "!";
    // The limit moves with the draw. With values 1 to 3 it lies at -6, -7 or -8, so a loss of 7
    // becomes a high snap only on a 1, while a loss of 9 always does.
    if (p.YardsGained < -(Draw(w, 3) + 5)) line = "high snap!";
    WriteLine(w, line);
  }
  // These two tests look at the play as it was called, not at the code it turned into, and their
  // text replaces the line written above.
  if (p.CalledPlayCode == "BADSNAP") WriteLine(w, Draw(w, 2) == 1 ? snapPhrase : Bc(w) + " can't handle the snap!");
  if (IsOneOf(p.CalledPlayCode, "FAKEPASS", "FAKERUN", "FAKEPASS-HOLDER", "FAKERUN-HOLDER", "FAKERUN-KICKER")) WriteLine(w, snapPhrase);
  Spoken(w);
}

// Snap trouble on a punt. Returns false when the describer stops (the fumble is told
// elsewhere).
bool DescribeFumbledPunt(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  // The quick kick and the run after the fumble are independent, which gives four paths through
  // the shared snap lines.
  const bool quick = w.kick.PuntKindCalled == "PUNTQUICK";
  const bool run = p.OffensivePlayCall == "FUMBLEPUNT-RUN";
  if (!quick) {
    const std::string line = n.PunterName + " " + Trim(Phrase(w, 102));
    // The limit here is 30 characters, not the 33 used for the hand-off and pitch lines.
    WriteLine(w, line.size() > 30 ? n.PunterName + " back to punt" : line);
    if (Draw(w, 3) == 1) DescribeWind(w);
  } else {
    // A punter with three punts or fewer in the stats gets an exclamation mark, as the quick kick
    // from him is a surprise.
    const bool rarePunter = StatsOf(w, p.OffenseSide, OffenseSlotPlayer(w, 6), 1).Punts.Get() <= 3;
    WriteLine(w, n.PunterName, " drops back to punt", rarePunter ? "!" : "");
  }
  AppendLine(w, Draw(w, 10) <= 3 ? n.SnapperName + " with the snap" : "the snap from " + n.SnapperName);
  bool badSnapLine = true;
  // Only a quick kick that turns into a run can pass without a remark on the snap; it is made
  // there only on a draw of 10. The other paths always make it.
  if (run && quick) badSnapLine = Draw(w, 10) == 10;
  if (badSnapLine) {
    const long r = Draw(w, 10);
    // On draws up to 3 the wording follows the result: a loss of 10 or more is a high snap,
    // anything better a low one.
    AppendLine(w, r <= 3 ? (p.YardsGained < -9 ? "high snap" : "low snap!") : r <= 6 ? "bad snap!" : "high snap!");
  }
  if (!run) {
    Spoken(w);
    return false;
  }
  // Recovering the ball is told only if the trouble with the snap was told before it.
  if (badSnapLine && Draw(w, 2) == 1) {
    const long r = Draw(w, 10);
    AppendLine(w, n.PunterName, r <= 2 ? " has got it" : r == 3 ? " came up with it" : " has it");
  }
  AppendLine(w, n.PunterName, " won't get the kick off");
  Spoken(w);
  const long r = Draw(w, 10);
  AppendLine(w, r <= 2 ? "he has to run!" : r <= 4 ? "he's on the run!" : "he's running with it!");
  return true;
}

void DescribeFieldGoalSnapRun(World& w) {
  const NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const std::string runner = Bc(w);
  WriteLine(w, KickAttemptLine(w));
  AppendLine(w, n.HolderName, " to hold");
  AppendLine(w, "bad snap from ", n.SnapperName, "!");
  const bool recovered = Draw(w, 5) == 1;
  // The run is told for any result of -6 or better. Worse than that it needs a draw of 1, and from
  // -13 down it is left out: a loss of 10 is told on one value in five, a loss of 13 never.
  if (p.YardsGained >= -6 || (recovered && p.YardsGained > -13)) {
    if (Draw(w, 2) == 1) {
      const long r = Draw(w, 10);
      AppendLine(w, runner, r <= 2 ? " has got it" : r == 3 ? " came up with it" : " has it");
    }
    AppendLine(w, runner, " is running with it!");
  }
  Spoken(w);
}

// Tells DescribeRun how to go on: Continue leads to the blocking and gain, End goes straight to
// the tackle, and Stop leaves with no further lines.
enum class RunNext { Continue, End, Stop };

// Step 5: the run-kind lines by the run code.
RunNext DescribeRunKind(World& w) {
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const std::string qb = Qb(w);
  const std::string bc = Bc(w);
  // Moves off the hand-off line so the run-kind text goes below it. ReplaceHandOff, the scramble
  // and the broken plays count on exactly this one step. A code that matches no branch writes
  // nothing and continues.
  AdvanceLine(w);
  if (call == "DIVE" || call == "WRONGWAY") {
    DescribeDive(w);
  } else if (call == "TRAP") {
    DescribeTrap(w);
  } else if (call == "OFFTACKLE") {
    DescribeOffTackle(w);
  } else if (call == "SWEEP" || call == "FAKEREVERSE") {
    DescribeSweep(w);
  } else if (call == "STRETCH") {
    WriteLine(w, "running ", Dir(w));
  } else if (call == "PITCH") {
    DescribePitch(w);
  } else if (call == "QUICK") {
    const long r = Draw(w, 10);
    WriteLine(w, r <= 3 ? "quick toss to " : r <= 5 ? "pitch to " : "quick pitch to ", bc);
    Spoken(w);
    // A fumbled pitch ends the telling here, after the toss itself has been written and recorded.
    if (w.narration.PitchFumbleFlag == "Y") return RunNext::Stop;
  } else if (call == "DRAW" || call == "DELAYDRAW") {
    DescribeDraw(w);
  } else if (call == "STATUE") {
    WriteLine(w, qb, " fades back to pass");
    AppendLine(w, Draw(w, 10) <= 3 ? Phrase(w, 27) : Phrase(w, 28));
    AppendLine(w, qb, " hands to ", bc);
    AppendLine(w, "statue of liberty!");
    Spoken(w);
  } else if (IsOneOf(call, "REVERSE", "DOUBLEREV", "ENDAROUND", "JETSWEEP")) {
    DescribeReverses(w);
  } else if (call == "OVERTOP") {
    if (w.scratch.OffensePosition != "QB") {
      const long r = Draw(w, 10);
      WriteLine(w, r <= 2 ? qb + " gives to " + bc : r <= 4 ? bc + " with the hand off" : "quick hand off to " + bc);
      Spoken(w);
      AppendLine(w, bc, " ", Phrase(w, 168));
      // Overwrites the phrase line with the dive, so the hand-off above it stays.
      if (Draw(w, 3) == 1) WriteLine(w, "dives over the line");
    } else {
      WriteLine(w, qb, " ", Phrase(w, 168));
    }
    return RunNext::End;
  } else if (call == "QBSNEAK") {
    const long r = Draw(w, 10);
    WriteLine(w, qb, r <= 3 ? " will take it himself" : r <= 5 ? " up the middle" : " on the sneak");
    // Fills the speech part that SetRunNames cleared for this play.
    Spoken(w);
    return RunNext::End;
  } else if (call == "QBPITCH") {
    WriteLine(w, qb, " on the option");
    AppendLine(w, "pitchs to ", bc);
  } else if (call == "BOOTLEG") {
    WriteLine(w, qb, " fakes the hand off");
    AppendLine(w, "Bootleg!");
    Spoken(w);
  } else if (call == "SCRAMBLE") {
    DescribeScrambleRun(w);
  } else if (call == "QBKNEEL") {
    DescribeKneel(w);
    return RunNext::End;
  } else if (call == "TAKESAFETY") {
    if (Draw(w, 10) >= 8) {
      WriteLine(w, qb, " is heading for the end zone!");
    } else {
      WriteLine(w, qb, " fades back to pass");
      AppendLine(w, "and through the back of the end zone!");
    }
    return RunNext::End;
  } else if (IsOneOf(call, "FAKERUN", "FAKERUN-HOLDER", "FAKERUN-KICKER")) {
    DescribeFakeKickRun(w);
  } else if (call == "BADSNAP") {
    DescribeScrimmageBadSnap(w);
    return RunNext::Stop;
  } else if (call == "FUMBLEPUNT" || call == "FUMBLEPUNT-RUN") {
    // A false result means the ball was not run after the bad snap, so no gain or tackle is told.
    if (!DescribeFumbledPunt(w)) return RunNext::Stop;
  } else if (call == "BADSNAP-HOLDERRUN" || call == "BADSNAP-KICKERRUN") {
    DescribeFieldGoalSnapRun(w);
  } else if (IsOneOf(call, "SCRAMBLE-PITCH", "BUSTED", "BUSTEDL")) {
    // DescribeBrokenPlay has already written these, so the step back cancels the advance above and
    // leaves no gap before the lines that follow.
    StepBackLine(w);
  }
  return RunNext::Continue;
}

// Step 1: names and the narrator's synopsis of the run.
void SetRunNames(World& w) {
  // Must run before the other describers: it fills the names behind Qb and Bc, and the position
  // that the draw, reverse and over-the-top lines test. The speech set here is a default that
  // later Spoken calls replace.
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const int qbSlot = SnapTakerSlot(w);
  n.QuarterbackName = SlotName(w, qbSlot);
  w.scratch.OffensePosition = PositionCode(PlayerOf(w, p.OffenseSide, p.BallCarrier).OffPosition);
  if (p.SpecialFormation == 7) {
    // In special formation 7 the slot decides the position, not the roster. The zero checks keep a
    // missing carrier from matching a slot that also yields 0, and if both slots held the carrier,
    // "RB" would win.
    if (p.BallCarrier != 0 && OffenseSlotPlayer(w, 1) == p.BallCarrier) w.scratch.OffensePosition = "QB";
    if (p.BallCarrier != 0 && OffenseSlotPlayer(w, 6) == p.BallCarrier) w.scratch.OffensePosition = "RB";
  }
  n.BallCarrierName = RTrim(OffName(w, p.BallCarrier));
  const LongCode& call = p.OffensivePlayCall;
  const std::string qb = n.QuarterbackName;
  const std::string bc = n.BallCarrierName;
  if (call == "TAKESAFETY") {
    n.SpeechParts[2] = qb + " will take a safety";
  } else if (call == "SCRAMBLE") {
    n.SpeechParts[2] = qb + " will run";
  } else if (call == "PITCH") {
    n.SpeechParts[2] = "pitch to " + bc;
  } else if (call == "QBSNEAK") {
    // Cleared so that no text from an earlier play is spoken if nothing replaces it.
    n.SpeechParts[2].clear();
  } else if (p.BallCarrier != 0 && OffenseSlotPlayer(w, 6) == p.BallCarrier) {
    n.SpeechParts[2] = qb + " running";
  } else {
    n.SpeechParts[2] = Draw(w, 10) <= 3 ? bc + " with the ball" : "hand off to " + bc;
  }
  // With 30 yards to go and a gain of 12, the value handed to FoldYardLine is 18.
  n.RunEndYardLine = FoldYardLine(static_cast<int>(p.YardsToGoal - p.YardsGained));
}

}  // namespace

// Entry point for a run. The names come first, then the option, broken-play and hand-off lines,
// and last the run-kind lines, whose result picks the ending. The order matters because each step
// writes relative to the line the previous one left current.
void DescribeRun(World& w) {
  const PlayState& p = w.play;
  SetRunNames(w);
  if (p.RunPassOption == 1) {
    AppendLine(w, Bc(w), " ", Phrase(w, 68));
    // Both tests read the line as the option's phrase left it.
    const bool left = EndsWith(CurrentLineView(w), "left");
    const bool right = EndsWith(CurrentLineView(w), "right");
    // The phrase may name the side opposite to the play's direction. In that case the whole line
    // is replaced with the side the play really goes to.
    if (left && p.PlayDirection == "R") WriteLine(w, "he rolls right");
    if (right && p.PlayDirection == "L") WriteLine(w, "he rolls left");
  }
  DescribeBrokenPlay(w);
  // Only these codes share the common hand-off. The others tell their own exchange inside
  // DescribeRunKind, or have none.
  if (IsOneOf(p.OffensivePlayCall, "DIVE", "OFFTACKLE", "SWEEP", "TRAP", "WRONGWAY", "STRETCH", "FAKEREVERSE")) DescribeHandOff(w);
  switch (DescribeRunKind(w)) {
    case RunNext::Stop: return;
    case RunNext::End: EndRunWithTackle(w); return;
    case RunNext::Continue: DescribeRunAfterHandOff(w); return;
  }
}

}  // namespace tf
