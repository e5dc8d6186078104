// The featured offensive and defensive player of a run or pass, each with a short note of his
// figures in this game, this play included.

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// "3 tackles", "1 hurry", "2 sacks allowed"; " bad passes" is always plural.
std::string CountNote(long k, const std::string& word) {
  std::string text = word;
  // A count of 0 or 1 keeps the singular word.
  if (k > 1) {
    if (word == " hurry") {
      text = " hurries";
    } else if (word == " sack allowed") {
      text = " sacks allowed";
    } else if (word != " bad passes") {
      text += "s";
    }
  }
  return TrimStr(k) + text;
}

// The two leading spaces set the part off from the note before it: 2 with " Td" gives "  2 Tds".
std::string Suffix(long k, const char* word) { return "  " + TrimStr(k) + word + (k > 1 ? "s" : ""); }

// Set tells the caller whether to write this side at all. Set with Player 0 writes an empty pick,
// while unset leaves the play's stored entry as it was.
struct Featured {
  int Player = 0;
  std::string Note;
  bool Set = false;
};

// These figures do not yet include the current play, which is why the notes add one or this play's
// yards. The notes must therefore be made before the play is added to the statistics, or it would
// be counted twice.
const StatLine& GameLine(const World& w, int side, int player) { return w.sides[side].StatLines[3][player]; }
const PassingSplitsRecord& GameSplits(const World& w, int side, int player) {
  return w.sides[side].PassingSplits[3][player];
}

// Callers test this before using a player number as an index into the statistics.
bool ValidPlayer(int player) { return player >= 1 && player <= kPlayersPerTeam; }

// A touchdown on a play with a fumble is not credited in the notes.
int ThisPlaysTouchdown(const World& w) { return w.play.TouchdownFlag == "Y" && w.play.FumbleFlag == "N" ? 1 : 0; }

// A blocker is featured for his block when his count comes up in a coin toss.
bool BlockerFeatured(World& w, long count) {
  const long coin = Draw(w, 2);
  const long third = Draw(w, 3);
  // The bits of count + 1 are matched against a coin of 1 or 2. A first block (1) matches only
  // coin 1, so with the one-in-three chance it is featured two times in three. A third (3) matches
  // either coin and is always featured; a fourth (4) matches neither and relies on the one in
  // three.
  return ((count + 1) & coin) != 0 || third == 1;
}

// The ball carrier is the default, a blocker who opened a hole may replace him, and one who missed
// his block may replace either, so the later test wins.
void RunPlayers(World& w, Featured& offense, Featured& defense) {
  const PlayState& p = w.play;
  const int side = p.OffenseSide;
  offense = {p.BallCarrier, "", true};
  // On a touchdown the defence stays unset, so nothing is written for it.
  if (p.TouchdownFlag != "Y" && ValidPlayer(p.Tackler)) {
    defense = {p.Tackler, CountNote(GameLine(w, p.DefenseSide, p.Tackler).Tackles + 1, " tackle"), true};
  }
  if (ValidPlayer(p.BallCarrier)) {
    const StatLine& runner = GameLine(w, side, p.BallCarrier);
    // Attempts and yards: 11 runs for 48 yards before a gain of 6 read "12/54".
    offense.Note = TrimStr(runner.RushAttempts + 1) + "/" + TrimStr(runner.RushYards + p.YardsGained);
    const long touchdowns = runner.RushTouchdowns + ThisPlaysTouchdown(w);
    if (touchdowns > 0) offense.Note += Suffix(touchdowns, " Td");
  }
  if (p.HoleBlocker > 0 && ValidPlayer(p.HoleBlocker)) {
    const long holes = GameSplits(w, side, p.HoleBlocker).BigHoles;
    if (BlockerFeatured(w, holes)) offense = {p.HoleBlocker, CountNote(holes + 1, " big hole"), true};
  }
  if (p.MissedBlocker > 0 && ValidPlayer(p.MissedBlocker)) {
    const long bad = GameSplits(w, side, p.MissedBlocker).BadRuns;
    if (BlockerFeatured(w, bad)) offense = {p.MissedBlocker, CountNote(bad + 1, " bad run"), true};
  }
}

void PasserNote(const World& w, Featured& offense) {
  const PlayState& p = w.play;
  const StatLine& passer = GameLine(w, p.OffenseSide, p.QuarterbackIndex);
  const ShortCode& result = p.PassResultCode;
  const long completions = passer.Completions + (result == "C" ? 1 : 0);
  // Completions, attempts and yards: 9 of 15 for 120 before a 12-yard completion reads
  // "10/16/132". A sack is no attempt and gets no such figures.
  if (result == "X" || result == "I" || result == "C") {
    offense.Note = TrimStr(completions) + "/" + TrimStr(passer.PassAttempts + 1) + "/" +
                   TrimStr(passer.PassingYards + p.YardsGained);
  }
  // Further parts are added only while the note is under 10 characters. "10/16/132" has 9, so
  // touchdowns still go on, but the result is then too long for interceptions.
  if (offense.Note.size() < 10) {
    const long touchdowns = passer.PassingTouchdowns + ThisPlaysTouchdown(w);
    if (touchdowns > 0) offense.Note += Suffix(touchdowns, " Td");
  }
  if (offense.Note.size() < 10) {
    const long interceptions = passer.InterceptionsThrown + (result == "I" ? 1 : 0);
    if (interceptions > 0) offense.Note += Suffix(interceptions, " Int");
  }
}

// Starts with the quarterback and lets more telling events replace him: the receiver on a
// completion, a receiver who dropped the ball, a passer with repeated bad throws, or the beaten
// blocker on a sack.
void PassOffense(World& w, Featured& offense) {
  const PlayState& p = w.play;
  const int side = p.OffenseSide;
  const ShortCode& result = p.PassResultCode;
  offense = {p.QuarterbackIndex, "", true};
  if (result == "C" && ValidPlayer(p.BallCarrier)) {
    const StatLine& receiver = GameLine(w, side, p.BallCarrier);
    offense = {p.BallCarrier,
               TrimStr(receiver.Receptions + 1) + "/" + TrimStr(receiver.ReceivingYards + p.YardsGained), true};
    const long touchdowns = receiver.ReceivingTouchdowns + ThisPlaysTouchdown(w);
    if (touchdowns > 0) offense.Note += Suffix(touchdowns, " Td");
  }
  if (offense.Player == p.QuarterbackIndex && ValidPlayer(p.QuarterbackIndex)) PasserNote(w, offense);
  if (result == "X" && p.DroppedPass == "Y" && ValidPlayer(p.BallCarrier)) {
    offense = {p.BallCarrier, CountNote(GameLine(w, side, p.BallCarrier).Drops + 1, " drop"), true};
  }
  if (result == "X" && p.BadPassThrown == "Y" && ValidPlayer(p.QuarterbackIndex)) {
    const long bad = GameLine(w, side, p.QuarterbackIndex).BadPasses;
    // An earlier bad pass is required, so the number shown is at least 2 and fits the fixed
    // plural.
    if (bad > 0) offense = {p.QuarterbackIndex, CountNote(bad + 1, " bad passes"), true};
  }
  if (result == "K") {
    bool blocker = false;
    if (p.BeatenBlocker > 0 && ValidPlayer(p.BeatenBlocker)) {
      const long r = Draw(w, 2);
      Draw(w, 2);
      const long allowed = GameSplits(w, side, p.BeatenBlocker).SacksAllowed;
      // A blocker who has already allowed a sack in this game is always featured; for his first it
      // is an even chance, and otherwise the sacked quarterback is shown.
      if (allowed > 0 || r == 1) {
        offense = {p.BeatenBlocker, CountNote(allowed + 1, " sack allowed"), true};
        blocker = true;
      }
    }
    if (!blocker && ValidPlayer(p.QuarterbackIndex)) {
      offense = {p.QuarterbackIndex, CountNote(GameLine(w, side, p.QuarterbackIndex).TimesSacked + 1, " sack"), true};
    }
  }
}

void PassDefense(World& w, Featured& defense) {
  const PlayState& p = w.play;
  const int side = p.DefenseSide;
  const ShortCode& result = p.PassResultCode;
  // Marked as set from the start, so a pass with no defender to name writes player 0 and an empty
  // note, unlike a run.
  defense = {0, "", true};
  if (result == "C" && p.TouchdownFlag != "Y" && ValidPlayer(p.Tackler)) {
    defense = {p.Tackler, CountNote(GameLine(w, side, p.Tackler).Tackles + 1, " tackle"), true};
  } else if (result == "I" && ValidPlayer(p.CoveringDefender)) {
    defense = {p.CoveringDefender, CountNote(GameLine(w, side, p.CoveringDefender).Interceptions + 1, " interception"),
               true};
  } else if (result == "X") {
    if (p.PassDefender > 0 && ValidPlayer(p.PassDefender)) {
      defense = {p.PassDefender, CountNote(GameLine(w, side, p.PassDefender).PassesDefensed + 1, " deflection"), true};
    }
    const long r = Draw(w, 3);
    // On an incompletion the pass rusher is featured if no defender broke up the pass, and
    // otherwise replaces that defender one time in three.
    if (p.PassRusher > 0 && ValidPlayer(p.PassRusher) && (p.PassDefender == 0 || r == 1)) {
      defense = {p.PassRusher, CountNote(GameLine(w, side, p.PassRusher).Hurries + 1, " hurry"), true};
    }
  } else if (result == "K" && p.Sacker > 0 && ValidPlayer(p.Sacker)) {
    defense = {p.Sacker, CountNote(GameLine(w, side, p.Sacker).Sacks + 1, " sack"), true};
  }
}

}  // namespace

// Stores both picks under the current play number. Timeouts, cancelled plays and penalties before
// the snap clear the entry, since no player did anything to show; plays that are neither run nor
// pass leave it untouched.
void LogFeaturedPlayers(World& w) {
  const PlayState& p = w.play;
  GameState& g = w.game;
  const int n = CurrentPlayNumber(w);
  const LongCode& call = p.OffensivePlayCall;
  const ShortCode& phase = w.penalty.PenaltyPhase;
  if (g.DefenseConfusedTimeout == 1 || g.DefensiveCall == "TIMEOUT-DEFENSE" || p.PlayCancelled == 1 ||
      phase == "OFFPRE" || phase == "DEFPRE" || call == "TIMEOUT-OFFENSE" || call == "TIMEOUT" || call == "NO-PLAY" ||
      call == "TIMEOUT-DEFENSE") {
    g.PlayOffenseStarPlayer[n] = 0;
    g.PlayDefenseStarPlayer[n] = 0;
    g.PlayOffenseStarNote[n].clear();
    g.PlayDefenseStarNote[n].clear();
    return;
  }
  Featured offense;
  Featured defense;
  if (p.PlayCategory == 1) RunPlayers(w, offense, defense);
  if (p.PlayCategory == 2) {
    PassOffense(w, offense);
    PassDefense(w, defense);
  }
  if ((p.PlayCategory == 1 || p.PlayCategory == 2) && p.FumbleFlag != "N" && offense.Set && ValidPlayer(p.BallCarrier)) {
    // The fumble count is the ball carrier's, with this play added: a runner's first turns "12/54"
    // into "12/54  1-F".
    offense.Note += "  " + TrimStr(GameLine(w, p.OffenseSide, p.BallCarrier).Fumbles + 1) + "-F";
  }
  if (offense.Set) {
    g.PlayOffenseStarPlayer[n] = offense.Player;
    g.PlayOffenseStarNote[n] = offense.Note;
  }
  if (defense.Set) {
    g.PlayDefenseStarPlayer[n] = defense.Player;
    g.PlayDefenseStarNote[n] = defense.Note;
  }
}

}  // namespace tf
