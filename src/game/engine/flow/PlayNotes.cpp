// Notes of a scrimmage play: the line the penalty flag shows on, a flag picked up again, the
// end-of-period and score phrases, the measurement at the line to gain, and the host's check
// of an internet call.

#include <algorithm>

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/FlowSteps.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Once the list is full, the count stays at kNarrationLines and each new text replaces the last
// line. The team is stored only when it is not zero, so a line written over another keeps the
// earlier team unless a new one is given.
int NewLine(World& w, const std::string& text, int team = 0) {
  NarrationState& n = w.narration;
  n.PbpLineCount = std::min(n.PbpLineCount + 1, kNarrationLines);
  n.PlayTextLines[n.PbpLineCount] = text;
  if (team != 0) n.PlayTextLineTeam[n.PbpLineCount] = team;
  return n.PbpLineCount;
}

// The phrase drawn for the play in a category, or its built-in text when none was drawn.
std::string DrawnPhrase(const World& w, int category) {
  // A text under three characters counts as not drawn.
  const std::string& drawn = w.narration.PlayPhrases[category];
  return drawn.size() < 3 ? w.narration.DefaultPhrases[category] : drawn;
}

// Several independent chances, any one of which is enough. The draws go into locals before they
// are combined, so every call takes the same draws in the same order whatever the play was;
// folding them into the conditions would let short-circuiting skip some and shift the later ones.
bool LateFlag(World& w) {
  const PlayState& p = w.play;
  const bool touchdown = p.TouchdownFlag == "Y";
  const bool pass = p.PlayCategory == 2;
  const long gain = p.YardsGained;
  const bool first = Draw(w, 3) == 1;
  const bool second = Draw(w, 2) == 1 && touchdown;
  const bool thirdDraw = Draw(w, 2) == 1;
  // A draw of 10 gives 30, so only a touchdown gaining 31 yards or more passes the third test.
  const long thirdLength = Draw(w, 30) + 20;
  const bool third = thirdDraw && touchdown && gain > thirdLength;
  const bool fourthDraw = Draw(w, 2) == 1;
  const long fourthLength = Draw(w, 30) + 30;
  const bool fourth = fourthDraw && gain > fourthLength;
  // A draw of 2 asks for a loss of two yards or more.
  const bool lossDraw = gain <= -Draw(w, 3);
  const bool fifthDraw = Draw(w, 2) == 1;
  const bool fifth = lossDraw && fifthDraw;
  const bool sixthDraw = Draw(w, 2) == 1;
  const bool sixth = pass && sixthDraw && p.PassResultCode == "K";
  const bool seventhDraw = Draw(w, 2) == 1;
  const long depth = Draw(w, 20) + 20;
  const bool seventh = pass && seventhDraw && p.TightCoverage == 1 && p.PassResultCode == "X" && p.PassAirYards >= depth;
  return first || second || third || fourth || fifth || sixth || seventh;
}

void AutomaticFirstDown(World& w) {
  const bool phrase = Draw(w, 10) <= 2;
  NewLine(w, phrase ? DrawnPhrase(w, 153) : "first down");
  if (w.play.YardsGained == 0) {
    const long d = Draw(w, 10);
    const char* text = d <= 2 ? "but just enough"
                       : d <= 4 ? "but he got the first down"
                       : d == 5 ? "but he got to the sticks"
                                : "but enough for a first down";
    // Replaces the line just added instead of adding another, so this path costs one line whatever
    // the gain.
    w.narration.PlayTextLines[w.narration.PbpLineCount] = text;
  }
  w.play.FirstDownCall = "AUTOMATIC";
}

// Adds three lines: how close it is, the call for the sticks, and the result. The result comes
// from a draw alone; no yardage is consulted.
void Measurement(World& w) {
  NarrationState& n = w.narration;
  const long near = Draw(w, 10);
  NewLine(w, near <= 2 ? "near the first down " : near <= 4 ? "close to a first down" : "close to the first down marker");
  // When the draw fails, the phrase left in the narration state is told again.
  if (Draw(w, 3) < 3) n.MeasurePhrase = "here come the sticks";
  NewLine(w, n.MeasurePhrase);
  int sound = 0;
  double level = 0;
  if (Draw(w, 2) == 1) {
    NewLine(w, RTrim(DrawnPhrase(w, 159)));
    w.play.FirstDownCall = "SHORT";
    sound = 70;
    level = 0.1;
  } else {
    if (Draw(w, 3) < 3) {
      n.MeasureMadePhrase = "he got it";
      if (Draw(w, 2) == 1) n.MeasureMadePhrase = "first down!";
    }
    NewLine(w, n.MeasureMadePhrase);
    w.play.FirstDownCall = "GOOD";
    sound = 60;
    level = 0.2;
  }
  // Sound belongs to the result line, and only when side 2 has the ball. A uniform draw of 0.5
  // gives a level of 0.2 for a short measurement and 0.3 for a good one.
  if (w.play.OffenseSide == 2) {
    n.PbpSoundCode[n.PbpLineCount] = sound;
    n.PbpCrowdLevel[n.PbpLineCount] = level + 0.2 * DrawUniform(w);
  }
}

bool HoldsBallCarrier(const World& w, int carrier) {
  const PlayState& p = w.play;
  // Keeps a formation outside 1 to 13 from indexing the lineup table.
  if (p.OffensiveFormation < 1 || p.OffensiveFormation > 13) return false;
  const auto& lineup = w.sides[p.OffenseSide].OffenseLineups[p.OffensiveFormation];
  for (int slot = 1; slot <= 6; ++slot) {
    if (lineup[slot] == carrier) return true;
  }
  return false;
}

}  // namespace

// The rules run from weakest to strongest, each overwriting the one before, so their order
// matters. The last one clears the line when there is no flag or a try for two is set.
void PlacePenaltyFlagLine(World& w) {
  PlayState& p = w.play;
  NarrationState& n = w.narration;
  PenaltyState& f = w.penalty;
  if (p.PlayCategory == 1 || p.PlayCategory == 2) {
    if (LateFlag(w)) f.LateFlag = 1;
  }
  if (n.FlagLabelLine == 0) {
    n.FlagLabelLine = n.PbpLineCount - static_cast<int>(Draw(w, 5));
    if (n.FlagLabelLine <= 2) n.FlagLabelLine = static_cast<int>(Draw(w, 3) + 1);
    if (n.FlagLabelLine <= 0) n.FlagLabelLine = 1;
  }
  if (f.LateFlag == 1) n.FlagLabelLine = n.PbpLineCount;
  if (f.PlayFoulKind == "ENCROACHMENT") n.FlagLabelLine = std::max(1, n.KickLineIndex - 1);
  if (f.PlayFoulKind == "INTENTIONAL GROUNDING" || f.PlayFoulKind == "INTERFERENCE") n.FlagLabelLine = 0;
  if (f.PlayFoulKind == "FACEMASK TACKLE") n.FlagLabelLine = n.FacemaskLine;
  if (f.PenaltyFlag == "N" || !w.kick.TryForTwo.empty()) n.FlagLabelLine = 0;
}

void AddFlagPickedUpLine(World& w) {
  w.penalty.FlagPickedUp = 1;
  // Drawn before the new line is added, so the range covers only the lines already told.
  w.narration.FlagLabelLine = static_cast<int>(Draw(w, w.narration.PbpLineCount));
  NewLine(w, "they'll pick up the flag, no penalty", 99);
}

void AddEndOfPeriodNote(World& w) {
  PlayState& p = w.play;
  // A long text leaves before the mark is set, and it gets no score either.
  if (p.ScoreSummaryText.size() > 20 || p.PeriodNoteAdded == 1) return;
  p.PeriodNoteAdded = 1;
  switch (p.Quarter) {
    case 1: p.ScoreSummaryText += " , end of the first quarter"; break;
    case 2: p.ScoreSummaryText += " , end of the first half"; break;
    case 3: p.ScoreSummaryText += " , end of the third quarter"; break;
    // Other quarters add no phrase but still go on to the score.
    default: break;
  }
  AppendScoreNote(w);
}

void AppendScoreNote(World& w) {
  PlayState& p = w.play;
  if (p.ScoreNoteAdded == 1) return;
  // Marked before the length test, so a text that is too long also uses up the play's one score
  // note. The length includes any period phrase: ten characters plus the 27 of the first-quarter
  // phrase make 37, and no score follows.
  p.ScoreNoteAdded = 1;
  if (p.ScoreSummaryText.size() > 30) return;
  // A tie puts side 1 first.
  const int leader = w.game.Score[1] < w.game.Score[2] ? 2 : 1;
  const int other = OtherSide(leader);
  p.ScoreSummaryText += " , " + SideCity(w, leader) + Str(w.game.Score[leader]) + ", " + SideCity(w, other) +
                        Str(w.game.Score[other]);
}

// Nothing here compares the gain with the yards to go; that decision rests with the caller.
void AnnounceMeasurement(World& w) {
  const PlayState& p = w.play;
  const ShortCode& phase = w.penalty.PenaltyPhase;
  if (p.OffensivePlayCall == "QBKNEEL" || p.TouchdownFlag == "Y" || phase == "OFFPRE" || phase == "DEFPRE" ||
      (p.ShortPlayFlag == "Y" && p.FumbleFlag != "N") || w.kick.TryForTwo == "TRYTWO" || p.FumbleFlag == "O" ||
      p.FumbleFlag == "D" || p.YardsGained >= p.YardsToGoal || p.PassResultCode == "X" || p.PassResultCode == "I") {
    return;
  }
  const long b = Draw(w, 3);
  // The short form adds one line where the measurement adds three, so a list already past 11 lines
  // takes the short form.
  if (w.narration.PbpLineCount > 11 || b == 1) {
    AutomaticFirstDown(w);
  } else {
    Measurement(w);
  }
}

void ValidateRemotePlayCall(World& w) {
  PlayState& p = w.play;
  NetState& net = w.net;
  net.RemoteCallValid = p.OffensivePlayCall.empty() ? 0 : 1;
  const Side& offense = w.sides[p.OffenseSide];
  const bool found = HoldsBallCarrier(w, p.BallCarrier) || p.BallCarrier == offense.Punter || p.BallCarrier == offense.Holder;
  if (!found) {
    // The fallback must be in the formation's first six slots; being punter or holder does not
    // count here. The replaced carrier stays in place even when the call is refused.
    p.BallCarrier = net.RemoteBallCarrier;
    if (!HoldsBallCarrier(w, p.BallCarrier)) net.RemoteCallValid = 0;
  }
  if (net.RemoteCallValid == 1) return;
  const std::string where = "Down:" + Str(p.Down) + "  To Go:" + Str(p.YardsToGo);
  w.services.Prompt->Ask("Internet error, play reset.\r\r" + where, "Internet Error!", MsgButtons::Ok, MsgIcon::None);
  net.ChatOutText = "Internet error, play reset. " + where;
  w.services.Peer->SendChat(w);
  w.game.GameSituation = "OFFENSE";
  SetPlayBox(w);
}

}  // namespace tf
