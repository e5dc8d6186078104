// Replay challenges: whether a scrimmage play holds a ruling a coach could challenge (which
// ruling, which side, how likely to be overturned), and the record of a challenge decided.

#include <algorithm>

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Numbers.h"

namespace tf {
namespace {

bool NoCandidate(const World& w) {
  const PlayState& p = w.play;
  const int quarter = p.Quarter;
  // Each test here ends the search before any draw is made, and the caller has already cleared the
  // kind.
  if (p.Down == 4) return true;
  // Exactly 180 seconds left already counts as too late. In the first and third quarters the clock
  // does not matter.
  if ((quarter == 2 || quarter >= 4) && w.game.QuarterSecondsLeft <= 180) return true;
  if (p.OffenseTempo == 1) return true;
  if (p.PassResultCode == "I" && p.FumbleFlag != "N") return true;
  return p.PassResultCode == "I" && w.narration.LeapingEffortTold == 1;
}

void DrawWinChance(World& w) {
  GameState& g = w.game;
  const long first = Draw(w, 50);
  // Each later step overwrites the chance drawn before it. For example, 20 + 25 gives 45; if the
  // next draw is 1, a fresh draw of 12 makes it 62; the last redraw can then replace that with any
  // value it draws.
  g.ChallengeWinChance = static_cast<int>(first + Draw(w, 50));
  if (Draw(w, 2) == 1) g.ChallengeWinChance = static_cast<int>(Draw(w, 50) + 50);
  if (Draw(w, 20) == 1) g.ChallengeWinChance = static_cast<int>(Draw(w, 100));
  // Keeps the chance below 100, so a sum of 50 + 50 is stored as 99.
  if (g.ChallengeWinChance >= 100) g.ChallengeWinChance = 99;
}

// A rule that fails leaves the earlier candidate alone, and one that holds replaces kind and side
// together, so the two always come from the same rule.
void Candidate(World& w, bool holds, const char* kind, int side) {
  if (!holds) return;
  w.game.ChallengeablePlayKind = kind;
  w.game.ChallengeSide = side;
}

// The rules in order; every draw is made, and a later rule that holds overrides an earlier.
void TestRules(World& w) {
  const PlayState& p = w.play;
  const NarrationState& n = w.narration;
  GameState& g = w.game;
  const int offense = p.OffenseSide;
  const int defense = p.DefenseSide;
  const bool noCall = p.FirstDownCall.empty();
  const bool noFumble = p.FumbleFlag == "N";
  const bool run = p.PlayCategory == 1;
  const bool pass = p.PlayCategory == 2;
  const bool shortOfGoal = p.YardsGained < p.YardsToGoal;
  const bool internet = IsInternetGame(w);
  const ShortCode& result = p.PassResultCode;

  // The draws go into locals first, here and in the rules below, because a draw placed inside the
  // condition would be skipped whenever an earlier term failed.
  const bool spot4 = Draw(w, 4) == 1;
  const bool spot2 = Draw(w, 2) == 1;
  // This rule needs a first down call and all the later ones need none, so none of them can
  // override it. After a SHORT call the offense is the side to challenge, otherwise the defense.
  Candidate(w, (spot4 || (spot2 && p.Quarter == 4)) && p.YardsToGoal > 2 && !noCall && noFumble &&
                   p.YardsGained + 1 < p.YardsToGoal,
            "FIRSTDOWN-BALL-SPOT", p.FirstDownCall == "SHORT" ? offense : defense);
  // Drops a weak spot challenge far from the goal. With a chance of 40 in the first quarter, 65
  // yards to the goal drops it; in the third quarter it would take more than 80. DrawWinChance
  // must therefore run before these rules.
  if (g.ChallengeablePlayKind == "FIRSTDOWN-BALL-SPOT" && g.ChallengeWinChance < 50 &&
      ((p.Quarter == 1 && p.YardsToGoal > 60) || (p.Quarter < 4 && p.YardsToGoal > 80))) {
    g.ChallengeablePlayKind.clear();
  }
  const bool lostRun = Draw(w, 3) == 1;
  Candidate(w, lostRun && run && p.FumbleFlag == "D" && shortOfGoal && noCall, "FUMBLE-OFFENSE-LOST", offense);
  const bool lostCatch = Draw(w, 3) == 1;
  Candidate(w, lostCatch && pass && result == "C" && p.FumbleFlag == "D" && shortOfGoal && noCall,
            "FUMBLE-OFFENSE-LOST", offense);
  const bool lostSack = Draw(w, 3) == 1;
  Candidate(w, lostSack && pass && result == "K" && p.FumbleFlag == "D" && shortOfGoal && noCall,
            "FUMBLE-SACK-INCOMPLETE", offense);
  const bool barely4 = Draw(w, 4) == 1;
  // The shorter the run, the likelier this holds: a gain of 1 needs a draw of 1 or more, a gain of
  // 4 needs 4 or more.
  const bool barelyShort = Draw(w, 5) >= p.YardsGained;
  Candidate(w, barely4 && barelyShort && run && p.TouchdownFlag == "Y" && n.BigRunFlag == "N" &&
                   p.YardsGained >= p.YardsToGoal && noFumble && noCall,
            "RUN-BARELY-TOUCHDOWN", defense);
  const bool shortRun = Draw(w, 3) == 1;
  const bool shortGain = p.YardsGained < Draw(w, 7);
  // Fits a run stopped exactly one yard short: with 4 yards to the goal the gain must be 3, and
  // the draw above must then be at least 4.
  Candidate(w, shortRun && shortGain && run && p.YardsGained + 1 == p.YardsToGoal && noFumble && noCall,
            "RUN-SHORT-OF-TOUCHDOWN", offense);
  const bool trapped = Draw(w, 3) == 1;
  Candidate(w, trapped && result == "C" && p.YardsGained > p.YardsToGo && n.DivingEffortTold == 1 && noFumble &&
                   shortOfGoal && noCall,
            "CATCH-TRAPPED", defense);
  const bool diving = Draw(w, 5) == 1;
  const bool hitHard = Draw(w, 10) == 1;
  // The pass must travel past the first down distance yet stay more than 7 yards short of the
  // goal. With 10 to go and 30 to the goal, 11 to 22 air yards fit.
  Candidate(w, ((n.DivingEffortTold == 1 && diving) || (n.ReceiverHitHard == 1 && hitHard)) && result == "X" &&
                   p.PassAirYards > p.YardsToGo && p.PassAirYards + 7 < p.YardsToGoal && p.BadPassThrown != "Y" &&
                   p.PassDeflected != "Y" && !internet && noCall,
            "CATCH-NOT-TRAPPED", offense);
  const bool dropped = Draw(w, 3) == 1;
  Candidate(w, dropped && n.ReceiverHitHard == 1 && n.CatchCalled == 1 && result == "X" && p.PassDeflected != "Y" &&
                   !internet && noCall,
            "CATCH-NOT-DROPPED", offense);
  const bool interception = Draw(w, 10) == 1;
  Draw(w, 33);  // compared with a threshold that is never set, so it always passes
  Candidate(w, interception && result == "I" && p.PassAirYards > 10 && !internet && noCall, "INTERCEPTION-TRAPPED",
            offense);
  const bool possible = Draw(w, 100) == 1;
  // As the last rule, it replaces an incompletion ruling found above and moves the challenge from
  // the offense to the defense.
  Candidate(w, possible && result == "X" && n.ThrownAway != 1 && noCall, "POSSIBLE-INTERCEPTION", defense);
}

// The outcome's line follows the play's narration; the outcome's film record, which is
// never shown as a play, keeps it as its one line.
void TellOutcome(World& w, const std::string& text) {
  NarrationState& n = w.narration;
  // When the narration is already full, the count stays at its limit and the outcome overwrites
  // the last line.
  n.PbpLineCount = std::min(n.PbpLineCount + 1, kNarrationLines);
  n.PlayTextLines[n.PbpLineCount] = text;
  GameState& g = w.game;
  if (g.FilmRecordCount < 1 || g.FilmRecordCount > kPlayLogRecords) return;
  PlayLogRecord& log = g.PlayLog[g.FilmRecordCount];
  log.LogLineCount = 1;
  log.LogLines[1] = text;
}

}  // namespace

void ChallengeCandidate(World& w) {
  GameState& g = w.game;
  g.ChallengeablePlayKind.clear();
  // A default that keeps the side valid for the index below when no rule holds.
  g.ChallengeSide = w.play.OffenseSide;
  if (NoCandidate(w)) return;
  DrawWinChance(w);
  TestRules(w);
  const int side = g.ChallengeSide;
  // These checks come after the rules because the challenges and timeouts left are those of the
  // side the rules chose. That side needs at least one of both.
  if (w.play.SafetyFlag == "Y" || w.penalty.PenaltyFlag == "Y" || w.penalty.PenaltyPhase != "N" ||
      w.league.LeagueRules.ChallengesPerGame == 0 || w.penalty.StatsPending == "N" || g.ChallengesLeft[side] <= 0 ||
      g.TimeoutsLeft[side] <= 0) {
    // An empty kind is what marks the play as having no candidate; the side and win chance keep
    // their values.
    g.ChallengeablePlayKind.clear();
  }
}

void RecordChallengeOutcome(World& w) {
  GameState& g = w.game;
  // Counted on every call, even when the outcome turns out to be neither WON nor LOST.
  ++g.ChallengeOpportunities;
  const std::string outcome = g.ChallengeOutcome;
  // The outcome is copied and then cleared, so a second call without a new outcome adds no further
  // record.
  g.ChallengeOutcome.clear();
  if (outcome != "WON" && outcome != "LOST") return;
  // Rebuilds the drive result with the scores as they stand now, and does so before the booth
  // check, so a lost booth review refreshes it too.
  if (w.play.TouchdownFlag == "Y") {
    g.DriveResultText = "Touchdown, " + SideAbbreviationTrimmed(w, 1) + " " + TrimStr(g.Score[1]) + " " +
                        SideAbbreviationTrimmed(w, 2) + " " + TrimStr(g.Score[2]);
  }
  const bool booth = g.BoothReview == "Y";
  // A booth review that changes nothing leaves no play log entry, summary line or narration.
  if (outcome == "LOST" && booth) return;
  AppendPlayLog(w);
  PlaySummaryRecord& line = g.PlaySummaryLines[std::clamp(g.SummaryLineCount, 1, kSummaryLines)];
  line.OffenseFormationCode = "";
  line.OffenseCallCaption = "";
  line.DefenseFormationCode = "";
  line.DefenseCallCaption = "";
  const int challenger = g.ChallengeSide;
  if (outcome == "WON" && booth) {
    line.EntryText = SideAbbreviation(w, w.play.OffenseSide) + " Booth Reverses Call";
    TellOutcome(w, "Replay Booth Reverses Call");
    return;
  }
  // A won challenge opens the entry with the offense's abbreviation, a lost one with the
  // challenger's. The challenger is named again before the result in both cases.
  const int firstTeam = outcome == "WON" ? w.play.OffenseSide : challenger;
  const std::string text = outcome == "WON" ? " Wins Challenge" : " Loses Challenge";
  line.EntryText = SideAbbreviation(w, firstTeam) + " " + SideAbbreviationTrimmed(w, challenger) + text;
  TellOutcome(w, SideCity(w, challenger) + text);
}

}  // namespace tf
