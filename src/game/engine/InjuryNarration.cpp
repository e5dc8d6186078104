/*
 * Writes the play-by-play lines about an injured player and picks his injury type, working from
 * the side, player and lineup slot in w.scratch and from the weeks and plays out in w.play.
 * AnnounceInjury comes first, since it sets the injured player and has the type picked; the lines
 * on his leaving or staying follow it. New lines go through NewLine, and the code after a call
 * uses PbpLineCount to reword or mark the line just added. Chance comes from one shared generator,
 * so adding, dropping or moving a draw changes the draws after it.
 */
#include "game/engine/InjuryNarration.h"

#include "support/Numbers.h"

namespace tf {

namespace {

// Callers take the result as 1..n: kHurt, for one, has an empty entry 0 and its last text at 10.
long Draw(World& w, long n) { return RandomUpTo(*w.program.Random, n); }

// Lines about a player are in the defence's colours when he plays defence.
int ColourOf(const World& w, int side) { return side == w.play.DefenseSide ? 1 : 0; }

void NewLine(World& w, const std::string& text, int colour) {
  NarrationState& n = w.narration;
  n.PbpLineCount += 1;
  n.PlayTextLines[n.PbpLineCount] = text;
  n.PlayTextLineTeam[n.PbpLineCount] = colour;
}

// Whether the pause goes on by one more line: one in `odds`, and only for a longer injury
// or absence, and never once the play's narration is long.
bool LongerPause(World& w, long weeks, long playsOut, long odds, long weeksDraw, long playsDraw) {
  // The four draws are made before the test, so a call uses up the same number of them whatever
  // the outcome.
  const bool full = w.narration.PbpLineCount >= 12 + Draw(w, 5);
  const bool skip = Draw(w, odds) != 1;
  // A long injury or a long absence is enough by itself: with draws up to 3 and 50, 3 weeks is
  // never minor and 51 plays out is never soon.
  const bool minor = weeks < Draw(w, weeksDraw);
  const bool soon = Draw(w, playsDraw) >= playsOut;
  return !(full || skip || (minor && soon));
}

std::string Surname(const World& w) { return Trim(w.sides[w.scratch.LoopSide].PlayerLastName[w.scratch.PlayerIndex]); }

}  // namespace

void PickInjuryType(World& w) {
  const PlayState& play = w.play;
  Side& side = w.sides[play.InjuredSide];
  U8& type = side.Players[play.InjuredPlayer].InjuryType;
  if (type != 0) return;
  long t = Draw(w, 21);
  if (Draw(w, 20) == 1) t = 50 + Draw(w, 9);
  // The limit falls in 4..7: 3 weeks never reaches it, 5 weeks does half the time, 7 or more
  // always. The type is then 80..101, so InjuryNames must reach that far.
  if (play.InjuryWeeks >= 3 + Draw(w, 4)) t = 79 + Draw(w, 22);
  // Comes after the serious types, so one time in five even a long injury ends up as type 2.
  if (Draw(w, 5) == 1) t = 2;
  // Concussions were not reported as such before 2005.
  if (side.SideTeamHeader.SeasonYear < 2005 && t == 92) t = 79 + Draw(w, 12);
  type = t;
}

void AnnounceInjury(World& w) {
  const int s = w.scratch.LoopSide;
  const int i = w.scratch.PlayerIndex;
  NarrationState& n = w.narration;
  // Set before PickInjuryType, which finds the player through these two fields.
  w.play.InjuredPlayer = i;
  w.play.InjuredSide = s;
  PickInjuryType(w);

  const std::string surname = Surname(w);
  const int colour = ColourOf(w, s);
  const long weeks = w.play.InjuryWeeks;
  static const char* const kHurt[] = {
      "",
      "was shaken-up on the play",
      "appears to have been hurt on the play",
      "looks to have been hurt on the play",
      "was injured on the play",
      "was injured on the play",
      "was injured on the play",
      "was hurt on the play",
      "was hurt on the play",
      "was hurt on the play",
      "was hurt on the play",
  };
  NewLine(w, surname + " " + kHurt[Draw(w, 10)], colour);
  // Copied here because the step below may replace the line's text; the speech keeps the sentence
  // with his name.
  n.SpeechParts[16] = n.PlayTextLines[n.PbpLineCount];

  if (Draw(w, 3) == 1) {
    n.PlayTextLines[n.PbpLineCount] = Draw(w, 10) <= 3 ? "injured player on the field" : "injury on the play";
    const std::string city = Trim(w.sides[s].SideTeamHeader.City.Get());
    NewLine(w, (Draw(w, 10) <= 3 ? "" : "it's ") + surname + " from " + city, colour);
  }

  // Bound only now, so that the injury type goes on the last line, whether one or two were
  // written.
  std::string& line = n.PlayTextLines[n.PbpLineCount];
  const bool anyDraw = Draw(w, 10) == 1;
  // True for 0 or 1 week, two times in three for 2 weeks, never from 4 weeks on.
  const bool shortInjury = Draw(w, 3) >= weeks;
  const bool quiet = Draw(w, 5) == 1;
  if (anyDraw || (shortInjury && quiet))
    line = Trim(line) + " (undisclosed injury)";
  else
    line = Trim(line) + " (" + w.program.Formations.InjuryNames[w.sides[s].Players[i].InjuryType] + ")";
  n.PbpHurtSide[n.PbpLineCount] = s;
  n.PbpHurtSlot[n.PbpLineCount] = w.scratch.LoopI;

  // A pause while he is looked at, the longer the worse the injury.
  const long playsOut = w.play.PlaysOut[s][i];
  bool pause = false;
  if (Draw(w, 5) == 1) pause = true;
  {
    const bool coin = Draw(w, 2) == 1;
    const bool hurt = weeks >= Draw(w, 3);
    if (coin && hurt) pause = true;
  }
  {
    const bool third = Draw(w, 3) == 1;
    const bool sitting = Draw(w, 50) < playsOut;
    if (third && playsOut > 0 && sitting) pause = true;
  }
  // Comes last to overrule the reasons above: from a limit of 13..17 lines on, there is no pause.
  if (n.PbpLineCount >= 12 + Draw(w, 5)) pause = false;
  if (!pause) return;
  NewLine(w, "..", colour);
  if (!LongerPause(w, weeks, playsOut, 3, 3, 50)) return;
  NewLine(w, "..", colour);
  if (!LongerPause(w, weeks, playsOut, 5, 7, 100)) return;
  NewLine(w, "..", colour);
}

void AnnounceInjuryExit(World& w) {
  const int s = w.scratch.LoopSide;
  NarrationState& n = w.narration;
  const std::string surname = Surname(w);
  const int colour = ColourOf(w, s);
  const long weeks = w.play.InjuryWeeks;

  // A verdict is likelier the longer he is out. At 10 weeks longOut is false and weeksOut needs a
  // draw of 1..4, so that branch passes 0.7 * 0.4 = 28% of the time; at 0 weeks no branch can
  // pass.
  const bool third = Draw(w, 3) == 1;
  const bool longOut = weeks >= 23 + Draw(w, 6);
  const bool likely = Draw(w, 10) < 8;
  const bool weeksOut = weeks > 5 + Draw(w, 10);
  const bool rare = Draw(w, 10) == 1;
  const bool anyOut = weeks >= Draw(w, 3);
  if ((third && longOut) || (likely && weeksOut) || (rare && anyOut)) {
    std::string text;
    switch (Draw(w, 10)) {
      case 1: text = "looks serious"; break;
      case 2:
      case 4: text = "could be a serious injury"; break;
      case 3: text = surname + " is in pain"; break;
      case 5: text = "looks bad"; break;
      case 6: text = "doesn't look good for " + surname; break;
      case 7: text = "this doesn't look good"; break;
      case 8: text = "he doesn't look good"; break;
      case 9: text = surname + " doesn't look good"; break;
      default: text = "this looks bad"; break;
    }
    NewLine(w, text, colour);
  }

  const long how = Draw(w, 10);
  NewLine(w, surname + (how == 4 ? " is slow getting up" : how == 5 ? " coming out" : " to the sideline"), colour);
  // Marks the line on his leaving, apart from the PbpHurt marks that AnnounceInjury puts on the
  // injury line.
  n.PbpInjurySlot[n.PbpLineCount] = w.scratch.LoopI;
  n.PbpInjurySide[n.PbpLineCount] = s;
}

void AnnouncePlayerStaysIn(World& w) {
  // Drawn once and kept, so both tests see the same number: one in ten for each special text,
  // eight in ten for the last.
  const long r = Draw(w, 10);
  NewLine(w, r == 1 ? "but he'll be okay" : r == 2 ? "he shook it off" : "but he'll remain in the game",
          ColourOf(w, w.scratch.LoopSide));
}

}  // namespace tf
