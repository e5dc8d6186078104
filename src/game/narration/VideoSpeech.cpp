// The narrator's short calls while the play's animation runs: the drop-back, the run call,
// the throw, the pass result, the runner finding room and the kick returns. The animation
// decides when each is called; each speaks at most once per play (its mark) and then waits,
// so the picture does not run ahead of the voice. Every draw is made whatever the picture
// shows, since the calls happen only with the animation on.

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

// Either side number above 0 counts as an internet game. The bar then holds unless the league rule
// AllowNarratorFullPbp is non-zero; outside internet games that rule has no effect here.
bool InternetBarsNarrator(const World& w) {
  const bool internet = w.net.InternetHostSide > 0 || w.net.InternetClientSide > 0;
  return internet && w.league.LeagueRules.AllowNarratorFullPbp == 0;
}

bool FullNarrator(const World& w) { return w.program.BBsetup.NarratorFullPbp != 0; }

// Either setting is enough to let the short calls speak, but the internet bar overrides both of
// them.
bool NarratorSpeaks(const World& w) {
  const SetupRecord& s = w.program.BBsetup;
  return (s.NarratorFullPbp != 0 || s.CommentsDuringVideo != 0) && !InternetBarsNarrator(w);
}

void Events(World& w) { w.services.Pace->Pump(); }

// Speaks `text` with the flags and waits `perCharacter` ms for each character as spoken.
void SayAndWait(World& w, std::string text, int flags, int perCharacter) {
  // The flags are stored in the narration state before speaking, so they stay set after this call
  // until another one writes them.
  w.narration.SpeechFlags = flags;
  SpeakText(w, text);
  w.services.Pace->Pause(perCharacter * static_cast<int>(text.size()));
}

// A marker line of the buffer; lines outside it (0 when no line was marked) are never marked,
// so their call is not held back.
bool LineSpoken(const World& w, int line) { return line >= 1 && line <= kNarrationLines && w.narration.SpokenLineFlags[line] != 0; }
void MarkLineSpoken(World& w, int line) {
  if (line >= 1 && line <= kNarrationLines) w.narration.SpokenLineFlags[line] = 1;
}

// The start is tested on the text as given and the end on the trimmed text, so trailing blanks do
// not hide a name at the end.
bool BeginsOrEndsWith(const std::string& text, const std::string& name) { return StartsWith(text, name) || EndsWith(Trim(text), name); }

// A part of three characters or fewer counts as absent and comes back empty, which callers take as
// "keep the composed text". The index is not checked, so it must lie within SpeechParts.
std::string SpeechPart(const World& w, int part) {
  const std::string& s = w.narration.SpeechParts[part];
  return s.size() > 3 ? s : std::string();
}

// A runner or returner `x` with room in front of him: one draw from 10.
std::string RoomCall(World& w, const std::string& x) {
  // Draws without a case of their own fall to the default, so with 9 and 10 landing there "room to
  // run" comes up more often than each numbered call.
  switch (Draw(w, 10)) {
    case 1: return x + " has running room";
    case 2: return x + " with daylight";
    case 3: return Phrase(w, 144);
    case 4: return "running room";
    case 5: return "with daylight";
    case 6: return "with an opening";
    case 7: return x + " with room";
    case 8: return x + " has an opening";
    default: return "room to run";
  }
}

// Fallback for when the buffer line does not name the carrier at either end. Codes are matched
// exactly, and an unlisted one gets the neutral "with the ball".
std::string RunCallFromCode(const World& w) {
  const std::string& bc = w.narration.BallCarrierName;
  const LongCode& call = w.play.OffensivePlayCall;
  if (call == "DIVE") return bc + " on the dive";
  if (call == "DRAW") return bc + " on the draw";
  if (call == "OFFTACKLE") return "off tackle run with " + bc;
  if (call == "TRAP") return "trap with " + bc;
  if (call == "SWEEP") return bc + " on the sweep";
  if (call == "PITCH") return "pitch to " + bc;
  if (call == "SCRAMBLE") return bc + " on the run";
  return bc + " with the ball";
}

// Composes a general call first, then lets the play code replace it. The first draw is made even
// when its text is thrown away, and SHORT and BOMB make a second one. A SHORT play with route
// SLANT therefore uses two draws and still says "slant to" the carrier.
std::string ThrowCall(World& w) {
  const NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const std::string& bc = n.BallCarrierName;
  const long d = Draw(w, 10);
  std::string text = d <= 2 ? n.PasserName + " throws to " + bc : d <= 4 ? n.PasserName + "  to " + bc : "pass to " + bc;
  const LongCode& call = p.OffensivePlayCall;
  if (call == "SCREEN") {
    text = "screen to " + bc;
  } else if (call == "SHORT") {
    text = Draw(w, 10) <= 2 ? n.PasserName + " throws short to " + bc : "short pass to " + bc;
    if (p.PassRoute == "SLANT") text = "slant to " + bc;
    if (p.PassRoute == "QUICK") text = "quick out to " + bc;
  } else if (call == "MEDIUM") {
    if (p.PassRoute == "SLANT") text = "slant to " + bc;
  } else if (call == "LONG") {
    text = "long pass to " + bc;
  } else if (call == "BOMB") {
    text = Draw(w, 10) <= 3 ? "bomb to " + bc : "deep pass to " + bc;
  }
  return text;
}

// Besides returning the text, this fills CoveringDefenderName on an interception and SackerName on
// a sack. A result code with no branch here leaves the text empty unless part 7 supplies one.
std::string PassResultCall(World& w) {
  const NarrationState& n = w.narration;
  PlayState& p = w.play;
  const ShortCode& r = p.PassResultCode;
  std::string text;
  if (r == "C") {
    text = Draw(w, 10) <= 3 ? Phrase(w, 6) : "complete";
    // Later lines win: a leaping catch replaces a diving one, and a prepared part 4 replaces both
    // and the drawn wording.
    if (n.DivingEffortTold == 1) text = "diving catch";
    if (n.LeapingEffortTold == 1) text = "leaping catch";
    if (!SpeechPart(w, 4).empty()) text = SpeechPart(w, 4);
  } else if (r == "X") {
    text = "incomplete";
  } else if (r == "I") {
    p.CoveringDefenderName = DefName(w, p.CoveringDefender);
    const std::string& name = p.CoveringDefenderName;
    const long d = Draw(w, 10);
    text = d == 1 ? name + " " + Phrase(w, 89) : d == 2 ? Phrase(w, 15) + " " + name + "!" : "intercepted by " + name + "!";
    if (!SpeechPart(w, 5).empty()) text = SpeechPart(w, 5);
  } else if (r == "K") {
    p.SackerName = DefName(w, p.Sacker);
    const std::string& name = p.SackerName;
    switch (Draw(w, 10)) {
      case 1: text = name + " brings him down"; break;
      case 2: text = "sacked by " + name; break;
      case 3: text = name + " sacks him"; break;
      case 4: text = name + " takes him down"; break;
      default: text = Trim(Phrase(w, 14)) + " " + name; break;
    }
  }
  // Tested after the whole chain because it compares against SackerName, which the K branch has
  // just set. A sack part that neither begins nor ends with that name is ignored.
  const std::string sack = SpeechPart(w, 7);
  if (!sack.empty() && BeginsOrEndsWith(sack, p.SackerName)) text = sack;
  return text;
}

// A run needs 10 to 16 yards: a draw of 3 gives 12, so a 12-yard gain is called. A pass needs its
// air yards plus 9 to 13, and the ball must have arrived in the last frame: 15 air yards and a
// draw of 2 need 25. An empty result means no call.
std::string RunningRoomCall(World& w, bool ballArrivedLastFrame) {
  const PlayState& p = w.play;
  const std::string& bc = w.narration.BallCarrierName;
  // A condition's draw is made whenever the condition is reached, whatever kind of play.
  const long runNeed = Draw(w, 7) + 9;
  if (p.PlayCategory == 1 && p.YardsGained >= runNeed) {
    // The five draws from 16 to 20 share phrase 10. Returning from here also skips the draw for
    // the pass condition below.
    switch (Draw(w, 20)) {
      case 1: return "big hole";
      case 2: return bc + " " + Phrase(w, 144);
      case 3: return "room to run!";
      case 4: return "lots of daylight!";
      case 5: return "room for " + bc + "!";
      case 6: return "has an opening";
      case 7: return Phrase(w, 144);
      case 8: return "running room";
      case 9: return "with daylight";
      case 10: return "with a lane";
      case 11: return bc + " running room";
      case 12: return bc + " with daylight";
      case 13: return bc + " with a lane";
      case 14:
      case 15: return bc + " gets to the second level";
      default: return Phrase(w, 10);
    }
  }
  const long passNeed = p.PassAirYards + Draw(w, 5) + 8;
  if (p.PlayCategory == 2 && ballArrivedLastFrame && p.YardsGained >= passNeed) return RoomCall(w, bc);
  return {};
}

}  // namespace

// The mark is set before the settings are tested, so a call made while the narrator is silent
// still uses up the play's one chance. A DropBackLine of 0 means there is no line to speak.
void SpeakVideoLine(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  if (n.VideoLineSpoken == 1) return;
  n.VideoLineSpoken = 1;
  if (!NarratorSpeaks(w) || n.DropBackLine == 0) return;
  const bool scramble = p.OffensivePlayCall == "SCRAMBLE";
  std::string text = scramble ? n.BallCarrierName + " " + Phrase(w, 23) : LineText(w, n.DropBackLine);
  n.SpeechFlags = 1;
  SpeakText(w, text);
  const int length = static_cast<int>(text.size());
  // The wait grows with the text: 40 characters give 1000 ms, and a scramble adds another 400 ms
  // after events have been pumped.
  w.services.Pace->Pause(25 * length);
  Events(w);
  if (scramble) w.services.Pace->Pause(10 * length);
  // Under pressure, or when the passer runs, the voice is given time for the rush before the
  // picture goes on; the rush itself is not called.
  if (p.PassRushPressure == "Y" || p.HeavyRushFlag == "Y" || scramble || p.PassResultCode == "R") {
    n.SpeechFlags = 1;
    // Phrase 27 serves as a measure of time here: its trimmed length sets the pause.
    w.services.Pace->Pause(20 * static_cast<int>(Trim(Phrase(w, 27)).size()));
    Events(w);
    // A result of R opens this block by itself, while K gets the extra pause only when pressure,
    // the heavy rush flag or a scramble has opened it.
    if (p.PassResultCode == "K" || p.PassResultCode == "R") w.services.Pace->Pause(350);
  }
}

// Text is chosen in three steps: the buffer line if the carrier's name begins or ends it,
// otherwise a call built from the play code, and finally part 2 over either when present. As with
// the drop-back, the mark is used up even when the narrator is silent.
void SpeakRunCall(World& w) {
  NarrationState& n = w.narration;
  if (n.RunCallSpoken == 1) return;
  n.RunCallSpoken = 1;
  if (!NarratorSpeaks(w)) return;
  std::string text = LineText(w, n.RunSpeechLine);
  if (!BeginsOrEndsWith(text, n.BallCarrierName)) text = RunCallFromCode(w);
  if (!SpeechPart(w, 2).empty()) text = SpeechPart(w, 2);
  SayAndWait(w, text, 1, 10);
}

// Here the mark is the buffer line's own flag, set once the other tests have passed. A sack
// returns before that, so no throw is called and the line stays unmarked.
void SpeakPassThrow(World& w) {
  NarrationState& n = w.narration;
  if (!NarratorSpeaks(w) || LineSpoken(w, n.ThrowLine) || w.play.PassResultCode == "K") return;
  MarkLineSpoken(w, n.ThrowLine);
  // Composed even when part 3 will replace it, so the draws are made either way.
  std::string text = ThrowCall(w);
  if (!SpeechPart(w, 3).empty()) text = SpeechPart(w, 3);
  n.SpeechFlags = 1;
  SpeakText(w, text);
  const int air = w.play.PassAirYards;
  // Shorter throws get longer steps: 20 air yards give 50 ms, 12 give 60 and 8 give 70. Over ten
  // steps that is 500, 600 or 700 ms, split up so that events are pumped in between.
  const int wait = 50 + (air <= 15 ? 10 : 0) + (air <= 10 ? 10 : 0);
  for (int i = 0; i < 10; ++i) {
    w.services.Pace->Pause(wait);
    Events(w);
  }
}

void SpeakPassResult(World& w) {
  NarrationState& n = w.narration;
  if (!NarratorSpeaks(w) || n.PassResultSpoken == 1) return;
  // Set before the text is built, so a result that yields no words is not tried again in this
  // play.
  n.PassResultSpoken = 1;
  std::string text = PassResultCall(w);
  if (text.empty()) return;
  // The 250 ms pause comes before the words, unlike the other calls, which wait after speaking.
  for (int i = 0; i < 10; ++i) {
    w.services.Pace->Pause(25);
    Events(w);
  }
  n.SpeechFlags = 2;
  SpeakText(w, text);
}

// CommentsDuringVideo alone is not enough for this call. No mark is kept here, so every call makes
// fresh draws and may speak.
void SpeakRunningRoom(World& w, bool ballArrivedLastFrame) {
  if (!FullNarrator(w) || InternetBarsNarrator(w)) return;
  const std::string text = RunningRoomCall(w, ballArrivedLastFrame);
  if (!text.empty()) SayAndWait(w, text, 1, 10);
}

void SpeakKickoffReturn(World& w) {
  NarrationState& n = w.narration;
  const KickState& k = w.kick;
  if (!NarratorSpeaks(w) || LineSpoken(w, n.KickSpeechLine)) return;
  MarkLineSpoken(w, n.KickSpeechLine);
  std::string text = Trim(LineText(w, n.KickSpeechLine));
  const bool touchback = k.KickoffTouchback == "Y";
  // On a touchback the line is spoken as it stands and "touch back" follows as a second call.
  if (!touchback && !BeginsOrEndsWith(text, n.ReturnerName)) text = "fielded by " + n.ReturnerName;
  SayAndWait(w, text, 1, 20);
  if (touchback) SayAndWait(w, "touch back", 1, 20);
  // The return must reach 19 to 28 yards: a draw of 4 needs 22, and exactly 22 is enough. The draw
  // is made for a touchback too.
  const long need = Draw(w, 10) + 18;
  if (k.KickResult == "RET" && w.play.YardsGained >= need) SayAndWait(w, RoomCall(w, n.ReturnerName), 1, 20);
}

// Shares the KickSpeechLine mark with the kickoff call. TB and OB replace the line outright, RET
// and FC do so only when the returner's name is at neither end, and other results speak the line
// unchanged.
void SpeakPuntReturn(World& w) {
  NarrationState& n = w.narration;
  const ShortCode& result = w.kick.KickResult;
  if (!NarratorSpeaks(w) || LineSpoken(w, n.KickSpeechLine)) return;
  MarkLineSpoken(w, n.KickSpeechLine);
  std::string text = Trim(LineText(w, n.KickSpeechLine));
  const bool named = BeginsOrEndsWith(text, n.ReturnerName);
  if (result == "TB") text = "touch back";
  else if (result == "OB") text = "ot of bounds";
  else if (result == "RET" && !named) text = "fielded by " + n.ReturnerName;
  else if (result == "FC" && !named) text = n.ReturnerName + " with a fair catch";
  SayAndWait(w, text, result == "RET" ? 2 : 1, 20);
  const long need = Draw(w, 7) + 7;
  // Strictly more than the drawn 8 to 14 yards is needed: a draw of 3 gives 10, so 10 yards stay
  // silent and 11 are called.
  if (result == "RET" && w.play.YardsGained > need) SayAndWait(w, RoomCall(w, n.ReturnerName), 1, 20);
}

}  // namespace tf
