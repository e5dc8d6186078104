// Star-player milestones: a short note about a player who reached a mark on the play.

#include <initializer_list>

#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;

// Two of these set a blank line between a note's headline and its detail.
const std::string kCr(1, '\r');

// A figure crossing T: at least T after the play, below T before it.
bool Crossed(long after, long gain, long mark) { return after >= mark && after - gain < mark; }

// Tests each mark from first to last in turn, so a play that jumps a mark still counts. With 148
// yards after a gain of 60, the total before was 88, and the mark of 100 was crossed; the
// headlines then print 148, not the mark.
long CrossedAny(long after, long gain, long first, long last, long step) {
  for (long t = first; t <= last; t += step)
    if (Crossed(after, gain, t)) return true;
  return false;
}

// Counts are matched exactly, not as crossings: 10 catches earn a note and 11 do not.
bool EqualsAny(long value, std::initializer_list<long> marks) {
  for (long m : marks)
    if (value == m) return true;
  return false;
}

std::string N(long v) { return std::to_string(v); }

// Without touchdowns the tail is empty, so the detail line ends at the average.
std::string TouchdownTail(long touchdowns) { return touchdowns != 0 ? " " + Str(touchdowns) + " TD" : ""; }

// Plain copies of the stat fields the notes need, so that game and season totals pass through the
// same text builders. Interceptions are those a passer threw; Intercepted are those a defender
// caught.
struct Figures {
  long RushAttempts = 0, RushYards = 0, RushTouchdowns = 0;
  long Receptions = 0, ReceivingYards = 0, ReceivingTouchdowns = 0;
  long PassAttempts = 0, Completions = 0, PassYards = 0, PassTouchdowns = 0, Interceptions = 0;
  long Tackles = 0, Sacks = 0, Intercepted = 0, Drops = 0, BadPasses = 0;
};

Figures Of(const StatLine& l) {
  Figures f;
  f.RushAttempts = l.RushAttempts;
  f.RushYards = l.RushYards;
  f.RushTouchdowns = l.RushTouchdowns;
  f.Receptions = l.Receptions;
  f.ReceivingYards = l.ReceivingYards;
  f.ReceivingTouchdowns = l.ReceivingTouchdowns;
  f.PassAttempts = l.PassAttempts;
  f.Completions = l.Completions;
  f.PassYards = l.PassingYards;
  f.PassTouchdowns = l.PassingTouchdowns;
  f.Interceptions = l.InterceptionsThrown;
  f.Tackles = l.Tackles;
  f.Sacks = l.Sacks;
  f.Intercepted = l.Interceptions;
  f.Drops = l.Drops;
  f.BadPasses = l.BadPasses;
  return f;
}

// Adds today's line to the replay line field by field. The sum is a season total only while the
// replay line does not yet contain today's game; otherwise today would count twice.
Figures Season(const StatLine& replay, const StatLine& game) {
  Figures a = Of(replay);
  const Figures b = Of(game);
  a.RushAttempts += b.RushAttempts;
  a.RushYards += b.RushYards;
  a.RushTouchdowns += b.RushTouchdowns;
  a.Receptions += b.Receptions;
  a.ReceivingYards += b.ReceivingYards;
  a.ReceivingTouchdowns += b.ReceivingTouchdowns;
  a.PassAttempts += b.PassAttempts;
  a.Completions += b.Completions;
  a.PassYards += b.PassYards;
  a.PassTouchdowns += b.PassTouchdowns;
  a.Interceptions += b.Interceptions;
  a.Tackles += b.Tackles;
  a.Sacks += b.Sacks;
  a.Intercepted += b.Intercepted;
  a.Drops += b.Drops;
  a.BadPasses += b.BadPasses;
  return a;
}

std::string RushingDetail(const Figures& f) {
  // The guard avoids a division by zero for a player without attempts. 20 rushes for 110 yards and
  // no touchdown read "20/110  5.5".
  const double average = f.RushAttempts > 0 ? static_cast<double>(f.RushYards) / f.RushAttempts : 0;
  return N(f.RushAttempts) + "/" + N(f.RushYards) + "  " + Format(average, "#0.0") + TouchdownTail(f.RushTouchdowns);
}

std::string ReceivingDetail(const Figures& f) {
  const double average = f.Receptions > 0 ? static_cast<double>(f.ReceivingYards) / f.Receptions : 0;
  return N(f.Receptions) + "/" + N(f.ReceivingYards) + "  " + Format(average, "#0.0") + TouchdownTail(f.ReceivingTouchdowns);
}

std::string PassingTail(const Figures& f) {
  return N(f.PassYards) + " Yds   " + N(f.PassTouchdowns) + " TD   " + N(f.Interceptions) + " Int";
}
std::string PassingGame(const Figures& f) { return N(f.PassAttempts) + "/" + N(f.Completions) + "  " + PassingTail(f); }
std::string PassingSeason(const Figures& f) { return N(f.Completions) + "/" + N(f.PassAttempts) + "  " + PassingTail(f); }

struct Notes {
  World& w;
  PlayState& play;
  int off;
  int def;
  explicit Notes(World& world) : w(world), play(world.play), off(world.play.OffenseSide), def(world.play.DefenseSide) {}

  // Overwrites whatever note is there. The last call therefore wins, and a stage that must not
  // displace an earlier note has to ask Empty first.
  void Name(int side, int p, const std::string& note) {
    play.StarPlayerIndex = p;
    play.StarPlayerSide = side;
    play.StarPlayerNote = note;
  }
  // Looks at the player index and not the text, so a player named with an empty note still counts
  // as taken.
  bool Empty() const { return play.StarPlayerIndex == 0; }
  const StatLine& Game(int side, int p) const { return w.sides[side].StatLines[3][p]; }
  const StatLine& Replay(int side, int p) const { return w.sides[side].StatLines[2][p]; }
  long High(int p, int code) const {
    const int team = w.sides[off].SideTeamNumber;
    // A high of 0 keeps SeasonHighs silent: each of its tests also needs the old high to exceed
    // some positive number.
    if (team < 1 || team > kMaxTeams) return 0;
    return w.league.PlayerGameHighs[team][p].BestGameValue[code];
  }
};

// The season test comes second so that its note replaces the game note. A 15-yard run that brings
// a back to 110 today and 1010 for the season crosses both 100 and 1000, and the season headline
// stays.
void RunMilestones(Notes& n, long gain) {
  const int p = n.play.BallCarrier;
  const Figures game = Of(n.Game(n.off, p));
  const Figures season = Season(n.Replay(n.off, p), n.Game(n.off, p));
  if (CrossedAny(game.RushYards, gain, 100, 400, 50))
    n.Name(n.off, p, N(game.RushYards) + " Yards Rushing Today" + kCr + kCr + RushingDetail(game));
  if (CrossedAny(season.RushYards, gain, 1000, 3000, 500))
    n.Name(n.off, p, N(season.RushYards) + " Yards Rushing On The Season" + kCr + kCr + RushingDetail(season));
}

// Notes rise in rank down the function: catches, then receiving yards, then the quarterback's
// passing yards, with season after game in each pair. If one completion takes the receiver past
// 100 yards and the passer past 300, the passer's note remains.
void CompletionMilestones(Notes& n, long gain) {
  const int r = n.play.BallCarrier;
  const int qb = n.play.QuarterbackIndex;
  if (IsPlayer(r)) {
    const Figures game = Of(n.Game(n.off, r));
    const Figures season = Season(n.Replay(n.off, r), n.Game(n.off, r));
    if (EqualsAny(game.Receptions, {10, 15, 20, 25, 30}))
      n.Name(n.off, r, N(game.Receptions) + " Catches Today" + kCr + kCr + ReceivingDetail(game));
    if (EqualsAny(season.Receptions, {100, 150, 200}))
      n.Name(n.off, r, N(season.Receptions) + " Catches On The Season" + kCr + kCr + ReceivingDetail(season));
    if (CrossedAny(game.ReceivingYards, gain, 100, 400, 50))
      n.Name(n.off, r, N(game.ReceivingYards) + " Yards Receiving Today" + kCr + kCr + ReceivingDetail(game));
    if (CrossedAny(season.ReceivingYards, gain, 1000, 5000, 500))
      n.Name(n.off, r, N(season.ReceivingYards) + " Yards Receiving On The Season" + kCr + kCr + ReceivingDetail(season));
  }
  // The completion's gain serves for the passer as well, since the same yards are taken off his
  // total to find where he stood before the play.
  if (IsPlayer(qb)) {
    const Figures game = Of(n.Game(n.off, qb));
    const Figures season = Season(n.Replay(n.off, qb), n.Game(n.off, qb));
    if (CrossedAny(game.PassYards, gain, 300, 700, 100))
      n.Name(n.off, qb, N(game.PassYards) + " Yards Passing Today" + kCr + kCr + PassingGame(game));
    if (CrossedAny(season.PassYards, gain, 3000, 7000, 1000))
      n.Name(n.off, qb, N(season.PassYards) + " Yards Passing On The Season" + kCr + kCr + PassingSeason(season));
  }
}

// The tackle notes give way to an offensive note, but the interception and sack blocks do not ask
// Empty and replace what stands.
void DefenceMilestones(Notes& n) {
  PlayState& play = n.play;
  const int tackler = play.Tackler;
  if (IsPlayer(tackler) && n.Empty() && play.TouchdownFlag == "N" && play.FumbleFlag == "N") {
    const Figures game = Of(n.Game(n.def, tackler));
    const Figures season = Season(n.Replay(n.def, tackler), n.Game(n.def, tackler));
    if (EqualsAny(game.Tackles, {10, 15, 20, 25, 30, 35})) n.Name(n.def, tackler, N(game.Tackles) + " Tackles Today");
    if (EqualsAny(season.Tackles, {100, 150, 200})) n.Name(n.def, tackler, N(season.Tackles) + " Tackles On The Season");
  }
  if (play.PlayCategory == 2 && play.PassResultCode == "I" && play.FumbleFlag == "N" && IsPlayer(play.CoveringDefender)) {
    const int p = play.CoveringDefender;
    const Figures season = Season(n.Replay(n.def, p), n.Game(n.def, p));
    // The season total includes today's line, so this interception must already be recorded there
    // for the first one to read as 1.
    n.Name(n.def, p, season.Intercepted == 1 ? "1st Interception Of The Year"
                                              : N(season.Intercepted) + " Interceptions On The Season");
  }
  if (play.PlayCategory == 2 && play.PassResultCode == "K" && IsPlayer(play.Sacker)) {
    const int p = play.Sacker;
    const Figures game = Of(n.Game(n.def, p));
    const Figures season = Season(n.Replay(n.def, p), n.Game(n.def, p));
    // The empty note drops any tackle note set above. With one sack today and no season mark it
    // stays empty, and the length test in StarPlayerNotes then keeps the window shut.
    n.Name(n.def, p, "");
    if (game.Sacks > 1) n.Name(n.def, p, N(game.Sacks) + " Sacks Today");
    if (EqualsAny(season.Sacks, {10, 15, 20, 25, 30, 35})) n.Name(n.def, p, N(season.Sacks) + " Sacks On The Season");
  }
}

// Compares the gain with the long on the replay line, which leaves out today's game, so several
// long plays on one day can each qualify. It speaks only when no milestone was named.
void LongestOfSeason(Notes& n, long gain) {
  PlayState& play = n.play;
  World& w = n.w;
  const int p = play.BallCarrier;
  if (!n.Empty() || play.FumbleFlag != "N" || !IsPlayer(p)) return;
  const StatLine& replay = n.Replay(n.off, p);
  if (play.PlayCategory == 1 && gain > replay.RushLong && gain > 9) {
    // The three values are drawn before any test, so a play that gets here uses the same number of
    // draws whether or not the test passes. Moving them into the condition would shift later
    // results from the shared source.
    const long a = Draw(w, 3);
    const long b = Draw(w, 50);
    const long c = Draw(w, 5);
    // Early in a season a long run means little. From 8 games on this always passes, because c + 3
    // is at most 8; before that it depends on the draws or on more than b + 50 earlier attempts.
    if (replay.Games >= a && (replay.Games >= c + 3 || b + 50 < replay.RushAttempts)) {
      const long d = Draw(w, 10);
      const long e = Draw(w, 10);
      // Either a clear margin over the old long or a long run in itself is enough. As e is at most
      // 10, a gain of 26 or more always passes.
      if (replay.RushLong + d < gain || e + 15 < gain)
        n.Name(n.off, p, "Longest Run Of The Season - " + N(gain) + " Yards");
    }
  }
  if (play.PlayCategory == 2 && play.PassResultCode == "C" && gain > replay.ReceivingLong && gain > 19) {
    const long a = Draw(w, 3);
    const long b = Draw(w, 20);
    const long c = Draw(w, 5);
    if (replay.Games >= a && (replay.Games >= c + 3 || b + 10 < replay.Receptions)) {
      const long d = Draw(w, 10);
      const long e = Draw(w, 10);
      // Same pattern as for runs with a higher bar: a catch of 36 yards or more always passes,
      // since e + 25 is at most 35.
      if (replay.ReceivingLong + d < gain || e + 25 < gain)
        n.Name(n.off, p, "Longest Catch Of The Season - " + N(gain) + " Yards");
    }
  }
}

// Handles incomplete passes. A repeated drop is looked at first, and the quarterback's bad passes
// only if that left no note.
void MissedPasses(Notes& n) {
  PlayState& play = n.play;
  if (!n.Empty() || play.PassResultCode != "X") return;
  if (play.DroppedPass == "Y" && IsPlayer(play.BallCarrier)) {
    const long drops = n.Game(n.off, play.BallCarrier).Drops;
    if (drops > 1) n.Name(n.off, play.BallCarrier, N(drops) + " Drops Today");
  }
  if (n.Empty() && play.BadPassThrown == "Y" && IsPlayer(play.QuarterbackIndex)) {
    const long a = Draw(n.w, 3);
    const long b = Draw(n.w, 3);
    const long bad = n.Game(n.off, play.QuarterbackIndex).BadPasses;
    // Five or six bad passes are mentioned one time in three. From seven on the second draw counts
    // too, which raises the chance to five in nine.
    if (bad > 4 && (a == 1 || (b == 1 && bad > 6))) n.Name(n.off, play.QuarterbackIndex, N(bad) + " Bad Passes Today");
  }
}

// Compares today's total with the stored best game. Draws and the size of the old high decide
// whether it is worth a note, so that beating a small early high mostly passes in silence.
void SeasonHighs(Notes& n, long gain) {
  PlayState& play = n.play;
  World& w = n.w;
  // Asked again before each kind of high, because a note set by one closes the rest for this play.
  // The SeasonHighNoted mark is kept by side and player, not by kind, so a back noted for rushing
  // is not noted for catches while it stands.
  auto open = [&](int p) {
    return n.Empty() && play.FumbleFlag == "N" && play.TouchdownFlag != "Y" && gain > 0 && IsPlayer(p) &&
           play.SeasonHighNoted[n.off][p] == 0;
  };
  auto noted = [&](int p) { play.SeasonHighNoted[n.off][p] = 1; };
  const int carrier = play.BallCarrier;
  if (play.PlayCategory == 1 && open(carrier)) {
    const long x = Draw(w, 50);
    const long y = Draw(w, 3);
    const long z = Draw(w, 50);
    const long h = n.High(carrier, 2);
    const Figures game = Of(n.Game(n.off, carrier));
    const long games = n.Replay(n.off, carrier).Games;
    // An old high above 100 always passes, as x + 50 is at most 100. A high of 40 needs z below 40
    // and more than y + 3 games on the replay line.
    if (h < game.RushYards && game.RushYards > 50 && (x + 50 < h || (y + 3 < games && z < h))) {
      n.Name(n.off, carrier, "Season High - " + N(game.RushYards) + " Yards Rushing" + kCr + kCr + RushingDetail(game));
      noted(carrier);
    }
  }
  if (play.PlayCategory != 2 || play.PassResultCode != "C") return;
  if (open(carrier)) {
    const long x = Draw(w, 50);
    const long y = Draw(w, 3);
    const long z = Draw(w, 50);
    const long h = n.High(carrier, 16);
    const Figures game = Of(n.Game(n.off, carrier));
    const long games = n.Replay(n.off, carrier).Games;
    if (h < game.ReceivingYards && game.ReceivingYards > 75 && (x + 50 < h || (y + 3 < games && z + 50 < h))) {
      n.Name(n.off, carrier, "Season High - " + N(game.ReceivingYards) + " Yards Receiving" + kCr + kCr + ReceivingDetail(game));
      noted(carrier);
    }
  }
  // The same carrier is tried for catches only if his yards gave no note just above.
  if (open(carrier)) {
    const long x = Draw(w, 2);
    const long y = Draw(w, 3);
    const long h = n.High(carrier, 15);
    const Figures game = Of(n.Game(n.off, carrier));
    const long games = n.Replay(n.off, carrier).Games;
    // An old high of 7 or more always passes, 5 or 6 depends on the draws or the games played, and
    // 4 or fewer never does.
    if (h < game.Receptions && game.Receptions > 3 && (x + 4 < h || (y + 3 < games && h > 4))) {
      n.Name(n.off, carrier, "Season High - " + N(game.Receptions) + " Catches" + kCr + kCr + ReceivingDetail(game));
      noted(carrier);
    }
  }
  const int qb = play.QuarterbackIndex;
  if (open(qb)) {
    const long y = Draw(w, 3);
    const long h = n.High(qb, 7);
    const Figures game = Of(n.Game(n.off, qb));
    const long games = n.Replay(n.off, qb).Games;
    // An old high of 300 or more needs no luck. From 201 to 299 the replay line must show more
    // than y + 3 games, which 7 games always satisfy.
    if (h < game.PassYards && game.PassYards > 199 && (h > 299 || (y + 3 < games && h > 200))) {
      n.Name(n.off, qb, "Season High - " + N(game.PassYards) + " Yards Passing" + kCr + kCr + kCr + kCr +
                            PassingSeason(game));
      noted(qb);
    }
  }
}

}  // namespace

// Must run after the play's statistics are on the game lines, because the crossings subtract the
// gain from totals that already include it. The stages run in a fixed order: milestones may
// replace one another, while the later three only fill an empty note.
void StarPlayerNotes(World& w) {
  PlayState& play = w.play;
  play.StarPlayerIndex = 0;
  play.StarPlayerSide = 0;
  play.StarPlayerNote.clear();
  // Notes indexes the sides without a check, so this return has to come before it is built.
  if (!IsGameSide(play.OffenseSide) || !IsGameSide(play.DefenseSide)) return;
  Notes n(w);
  const long gain = play.YardsGained;
  if (play.PlayCategory == 1 && gain > 0 && play.FumbleFlag == "N" && IsPlayer(play.BallCarrier)) RunMilestones(n, gain);
  if (play.PlayCategory == 2 && play.PassResultCode == "C" && gain > 0 && play.FumbleFlag == "N") CompletionMilestones(n, gain);
  DefenceMilestones(n);
  LongestOfSeason(n, gain);
  MissedPasses(n);
  SeasonHighs(n, gain);
  const bool internet = w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y";
  // Display settings are tested only here, after the stages have made their draws, so switching
  // the window off does not alter the random sequence.
  if (!internet && w.game.SkipGameDisplay != "Y" && w.program.BBsetup.NotablesPopUp == 1 && play.StarPlayerIndex > 0 &&
      play.StarPlayerSide > 0 && play.StarPlayerNote.size() > 3)
    w.services.View->ShowWindow(w, EngineWindow::StarPlayer);
  // The note lives only for the ShowWindow call; callers find these fields empty afterwards.
  play.StarPlayerIndex = 0;
  play.StarPlayerSide = 0;
  play.StarPlayerNote.clear();
}

}  // namespace tf
