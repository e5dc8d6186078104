// The automatic special-teams roles. Each empty role takes the best-scoring eligible player;
// outside a game the choice is also marked in his records so that it is saved with the club.
// The roles do not exclude each other (one kicker may kick, punt and hold), except that the
// returners of one kind are different players.

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"
#include "support/Random.h"

namespace tf {
using namespace lineups;

namespace {

// Scores every eligible candidate (the pool's, in roster order) and returns the best (0 for
// nobody). The scores read no scratch value, so the shared ones (the player, his codes, his
// score) are written once, as the last candidate left them.
template <typename Scorer, typename Excluded = std::nullptr_t>
int Pick(World& w, FillPool& pool, const Scorer& score, bool takeTies = false, const Excluded& excluded = nullptr) {
  const int sideNo = w.scratch.LoopSide;
  BestCandidate best;
  best.TakeTies = takeTies;
  // Zero marks that nobody was scored. In that case the shared scratch fields below keep the
  // values they had before the call.
  int last = 0;
  double lastScore = 0;
  for (const int p : pool.Players()) {
    // With no exclusion test passed in, nullptr cannot be called, so this branch must be dropped
    // when the template is compiled.
    if constexpr (!std::is_same_v<Excluded, std::nullptr_t>) {
      if (excluded(p)) continue;
    }
    // Many scorers draw random numbers, so each candidate is scored once and in pool order; an
    // extra call or another order would change the draws that follow.
    const double s = score(p);
    last = p;
    lastScore = s;
    best.Offer(p, s);
  }
  if (last != 0) {
    const Side& side = w.sides[sideNo];
    w.scratch.PlayerIndex = last;
    w.scratch.OffensePosition = PositionCode(side.Players[last].OffPosition);
    w.scratch.SpecialPosition = PositionCode(side.Players[last].StPosition);
    w.scratch.PlayerScore = lastScore;
  }
  return best.Player;
}

// In a game a player kept for emergencies keeps a hundredth of his score.
double Emergency(const World& w, const Side& side, int p, double score) {
  // A score of 300 becomes 3. Points that a caller adds after this call escape the cut, so the
  // order of steps in the scorers matters.
  return InGame(w) && side.PlayerUsage[p].OnlyPlayInEmergencies == 1 ? Round(score * 0.01) : score;
}

// A returner who has already been used more than in his real season is used less.
double UsageBalanced(World& w, int returnsReal, int gamesReal, int returnsReplay, int gamesReplay) {
  // The added 0.1 keeps the division defined for a player with no games. With 20 returns in 10
  // games the rate is 20 / 10.1, about 1.98.
  const double rate = returnsReal / (gamesReal + 0.1);
  const double replayRate = returnsReplay / (gamesReplay + 0.1);
  double a = 1;
  const double u = w.program.Random->Uniform();
  const long least = Draw(w, 3) + 2;
  // Usage is judged only once enough of the replay has been played. If u is 0.5 and he really
  // played 16 games, he needs more than 8 replay games as well as the drawn minimum.
  if (gamesReplay > u * gamesReal && gamesReplay >= least) {
    const double v = w.program.Random->Uniform();
    // The tolerance is drawn too: a v of 0.5 lets the replay rate reach 1.15 times the real one
    // before the factor drops to a half. This second uniform draw happens only when the games test
    // passes.
    a = replayRate > rate * (1 + 0.3 * v) ? 0.5 : 1;
  }
  // Only the real returns are halved, not the base of 100: a man with 40 returns scores 140
  // normally and 120 when over-used.
  return Round(returnsReal * a + 100);
}

// Whole codes are compared, so KR and KR-PR do not count as kickers here.
bool IsKicker(std::string_view st) { return IsOneOf(st, {"K", "K-P"}); }
bool IsRunnerOrReceiver(std::string_view o) { return IsOneOf(o, {"RB", "WR", "RB-WR"}); }

// Declared ahead because Run calls both, while the public entry points at the end of the file also
// use them without a SpecialTeamsFill.
void PickKickerFrom(World& w, FillPool& pool);
void PickCoveragePlayersFrom(World& w, FillPool& pool);

struct SpecialTeamsFill {
  // Must stay ahead of the two pools: members are initialised in declaration order, and the pools
  // are built from w and its LoopSide, which has to be set before the fill is created.
  World& w;
  Side& side;
  // Who may take a role: the long snapper is picked as the lineups are (an ejected player may
  // snap outside a game), every other role passes over an ejected player at all times.
  FillPool lineupPool{w, w.scratch.LoopSide, Ejection::InGameOnly};
  FillPool pool{w, w.scratch.LoopSide, Ejection::Always};

  explicit SpecialTeamsFill(World& world) : w(world), side(CurrentSide(world)) {}

  bool MarkPlayers() const { return !InGame(w); }

  double LongSnapper(int p) {
    double score = Draw(w, 5);
    // A centre's code replaces the random score instead of adding to it. A run block of 7 gives
    // 17, and the long-snap mark below lifts that to 117.
    if (IsOneOf(OffCodeView(side, p), {"C", "C-G", "C-T", "OL"})) score = side.PlayerExtras[p].RunBlock + 10.0;
    if (side.Players[p].CanLongSnap == 1) score += 100;
    return Emergency(w, side, p, score);
  }

  double Holder(int p) {
    double score = Draw(w, 5);
    const std::string_view o = OffCodeView(side, p), st = StCodeView(side, p);
    if (IsOneOf(o, {"QB", "QB-RB"})) {
      const int attempts = side.StatLines[1][p].PassAttempts;
      // Passers with little real work are preferred as holders: up to 100 attempts earns at least
      // the 10 points here, while 150 attempts earns 3 and 250 earns 5.
      if (attempts <= 100) score += Draw(w, 5) + 10;
      else if (attempts <= 200) score += 3;
      else score += 5;
    }
    // This adds to the passer's bonus, and the hold mark adds to both, so one player can collect
    // all three.
    if (IsOneOf(st, {"P", "K-P"})) score += Draw(w, 10) + 10;
    if (side.Players[p].CanHold == 1) score += 100;
    return Emergency(w, side, p, score);
  }

  double FieldGoalKicker(int p) {
    const std::string_view st = StCodeView(side, p), o = OffCodeView(side, p);
    const int attempts = side.StatLines[1][p].FieldGoalsAttempted;
    double score;
    // The bands overlap through the attempts. A K with none scores 100, but an ALL player with 80
    // attempts scores 110 and is chosen ahead of him.
    if (IsKicker(st)) score = attempts + 100;
    else if (st == "ALL") score = attempts + 30;
    else if (st == "P") score = Draw(w, 5) + 50;
    else if (o == "QB") score = Draw(w, 3) + 10;
    else if (o.empty() || o == "RB") score = Draw(w, 3) + 5;
    else score = Draw(w, 3);
    return Emergency(w, side, p, score);
  }

  double KickoffKicker(int p) {
    const std::string_view st = StCodeView(side, p);
    const int distance = side.Players[p].KickoffDistance;
    double score;
    // With a kickoff distance of 60, a kicker scores 260, a punter 160 and an ALL player 90; other
    // codes get only a small draw.
    if (IsKicker(st)) score = distance + 200;
    else if (st == "ALL") score = distance + 30;
    else if (st == "P") score = distance + 100;
    else score = Draw(w, 5);
    return Emergency(w, side, p, score);
  }

  double Punter(int p) {
    const std::string_view st = StCodeView(side, p);
    const int punts = side.StatLines[1][p].Punts;
    double score;
    // Real punts weigh most for a listed punter: 50 of them give 600 here, against 270 plus a draw
    // for a K and 60 plus a draw for an ALL player.
    if (IsOneOf(st, {"P", "K-P"})) score = punts * 10 + 100;
    else if (st == "K") score = punts * 5 + Draw(w, 10) + 20;
    else if (st == "ALL") score = punts + Draw(w, 10) + 10;
    else if (OffCodeView(side, p) == "QB") score = Draw(w, 3) + 10;
    else score = Draw(w, 5);
    // Emergency is not used here because the 10000 below must be withheld from such a player. A
    // score of 600 falls to 6 for him but rises to 10600 for anyone else.
    if (InGame(w) && side.PlayerUsage[p].OnlyPlayInEmergencies == 1) return Round(score * 0.01);
    return score + 10000;
  }

  double PuntReturner(int p) {
    const std::string_view st = StCodeView(side, p);
    const StatLine& real = side.StatLines[1][p];
    const StatLine& replay = side.StatLines[2][p];
    double score;
    if (st == "KR") score = Draw(w, 3) + 5;
    else if (IsOneOf(st, {"ALL", "PR", "KR-PR", "RET"}))
      score = InGame(w) && w.game.GameKind == "L"
                  ? UsageBalanced(w, real.PuntReturns, real.Games, replay.PuntReturns, replay.Games)
                  : real.PuntReturns + 5.0;
    else score = IsRunnerOrReceiver(OffCodeView(side, p)) ? Draw(w, 3) + 1 : 1;
    // The emergency cut comes before the bonus for real returns, so that bonus counts in full: 20
    // returns for 180 yards add 1180 whatever his usage setting.
    score = Emergency(w, side, p, score);
    if (real.PuntReturns > 0) score += real.PuntReturnYards + 1000;
    return score;
  }

  double KickReturner(int p) {
    const std::string_view st = StCodeView(side, p);
    const StatLine& real = side.StatLines[1][p];
    const StatLine& replay = side.StatLines[2][p];
    double score;
    if (IsOneOf(st, {"ALL", "KR", "KR-PR", "RET"})) {
      // In a game of kind L only a computer-coached side balances usage; otherwise the real
      // returns count as they stand.
      if (InGame(w) && w.game.GameKind == "L")
        score = side.SideCoachType == "C"
                    ? UsageBalanced(w, real.KickReturns, real.Games, replay.KickReturns, replay.Games)
                    : real.KickReturns;
      else score = real.KickReturns + 5.0;
    } else if (st == "PR") score = Draw(w, 5) + 2;
    else score = IsRunnerOrReceiver(OffCodeView(side, p)) ? Draw(w, 3) + 1 : 1;
    score = Emergency(w, side, p, score);
    // Unlike the punt bonus, this one uses the average and not the total yards: 30 returns for 720
    // yards add 1000 and about 23.9.
    if (real.KickReturns != 0) score = Round(score + 1000 + real.KickReturnYardage / (real.KickReturns + 0.1));
    return score;
  }

  void Run() {
    // Zero means an empty role throughout, so roles already set are kept. Pick can also return 0,
    // which is why each mark is guarded: without the test, record 0 would be written.
    if (side.LongSnapper == 0) {
      side.LongSnapper = Pick(w, lineupPool, [&](int p) { return LongSnapper(p); });
      if (MarkPlayers() && side.LongSnapper != 0) side.Players[side.LongSnapper].IsLongSnapper = 1;
    }
    if (side.Holder == 0) {
      side.Holder = Pick(w, pool, [&](int p) { return Holder(p); });
      if (MarkPlayers() && side.Holder != 0) side.Players[side.Holder].IsHolder = 1;
    }
    if (side.FieldGoalKicker == 0) {
      side.FieldGoalKicker = Pick(w, pool, [&](int p) { return FieldGoalKicker(p); });
      if (MarkPlayers() && side.FieldGoalKicker != 0) side.Players[side.FieldGoalKicker].IsFieldGoalKicker = 1;
    }
    if (side.KickoffKicker == 0) {
      side.KickoffKicker = Pick(w, pool, [&](int p) { return KickoffKicker(p); });
      if (MarkPlayers() && side.KickoffKicker != 0) side.Players[side.KickoffKicker].IsKickoffKicker = 1;
    }
    if (side.Punter == 0) {
      side.Punter = Pick(w, pool, [&](int p) { return Punter(p); });
      if (MarkPlayers() && side.Punter != 0) side.Players[side.Punter].IsPunter = 1;
    }
    // In a game the remaining returner moves up first, so that the search below fills the place
    // behind him and he becomes the first choice.
    if (InGame(w) && side.PuntReturner1 == 0) {
      side.PuntReturner1 = side.PuntReturner2;
      side.PuntReturner2 = 0;
    }
    // The slots are captured by reference and read at each call, so the player just put in slot 1
    // is already excluded when slot 2 is picked.
    auto isPuntReturner = [&](int p) { return p == side.PuntReturner1 || p == side.PuntReturner2; };
    if (side.PuntReturner1 == 0) {
      side.PuntReturner1 = Pick(w, pool, [&](int p) { return PuntReturner(p); }, true, isPuntReturner);
      if (MarkPlayers() && side.PuntReturner1 != 0) side.Players[side.PuntReturner1].IsPuntReturner1 = 1;
    }
    if (side.PuntReturner2 == 0) {
      side.PuntReturner2 = Pick(w, pool, [&](int p) { return PuntReturner(p); }, true, isPuntReturner);
      // The second returner's mark is kept in PlayerRatings, while the first one's is in Players.
      if (MarkPlayers() && side.PuntReturner2 != 0) side.PlayerRatings[side.PuntReturner2].IsPuntReturner2 = 1;
    }
    FillKickReturners();
    PickKickerFrom(w, pool);
    PickCoveragePlayersFrom(w, pool);
  }

  void FillKickReturners() {
    auto& kr = side.KickReturners;
    if (InGame(w)) {
      // Each step moves a returner up by one place, so repeated passes are needed. With slots 0,
      // 0, 7 the first pass gives 0, 7, 0 and the second 7, 0, 0.
      for (int pass = 0; pass < 3; ++pass)
        for (int k = 1; k <= 2; ++k)
          if (kr[k] == 0) {
            kr[k] = kr[k + 1];
            kr[k + 1] = 0;
          }
    }
    auto isKickReturner = [&](int p) { return p == kr[1] || p == kr[2] || p == kr[3]; };
    for (int k = 1; k <= 3; ++k) {
      if (kr[k] != 0) continue;
      kr[k] = Pick(w, pool, [&](int p) { return KickReturner(p); }, false, isKickReturner);
      // The slot number itself is stored, not a yes-or-no flag, so the order of the three
      // returners is kept with the club.
      if (MarkPlayers() && kr[k] != 0) side.Players[kr[k]].KickReturnerSlot = k;
    }
  }
};

void PickKickerFrom(World& w, FillPool& pool) {
  Side& side = CurrentSide(w);
  if (side.ExtraPointKicker != 0) return;
  side.ExtraPointKicker = Pick(w, pool, [&](int p) {
    const StatLine& real = side.StatLines[1][p];
    // The extra 1 avoids a division by zero and favours proven kickers: 1 of 1 gives 50, while 20
    // of 20 gives 95.
    double score = Round(real.ExtraPointsMade / (real.ExtraPointsAttempted + 1.0) * 100);
    // The two steps put the amount of real work above accuracy: 14 of 14 scores 93 + 1001 = 1094,
    // and 15 of 15 scores 94 + 2002 = 2096, before field goals are added.
    if (real.ExtraPointsMade > 4) score += 1001;
    if (real.ExtraPointsMade > 14) score += 1001;
    score += real.FieldGoalsAttempted;
    if (BeginsWith(StCodeView(side, p), "K")) score += 10;
    return Emergency(w, side, p, score);
  });
  if (!InGame(w) && side.ExtraPointKicker != 0) side.PlayerUsage[side.ExtraPointKicker].IsExtraPointKicker = 1;
}

void PickCoveragePlayersFrom(World& w, FillPool& pool) {
  Side& side = CurrentSide(w);
  auto& st = side.StCoveragePlayers;
  auto isCovering = [&](int p) { return p == st[1] || p == st[2] || p == st[3]; };
  for (int k = 1; k <= 3; ++k) {
    if (st[k] != 0) continue;
    st[k] = Pick(
        w, pool,
        [&](int p) {
          const StatLine& real = side.StatLines[1][p];
          const PlayerExtraRecord& x = side.PlayerExtras[p];
          const std::string_view o = OffCodeView(side, p), d = DefCodeView(side, p);
          double score = 0;
          // Regular ball carriers and receivers are kept off the coverage teams.
          if (IsOneOf(o, {"RB", "RB-WR", "WR", "TE", "TE-WR"})) {
            score = Round(score + 10 + real.Tackles / 2.0);
            const int touches = real.RushAttempts + real.Receptions;
            // The cuts add up: 60 touches pass two levels and leave about a hundredth, 100 touches
            // pass all three. They come before the defensive points, which a two-way player
            // therefore keeps in full.
            for (int level : {20, 50, 100})
              if (touches >= level) score = Round(score * 0.1);
          }
          if (!d.empty()) {
            // A linebacker or back with 14 games and 40 tackles gets 14 + 100 + 20 = 134, then 50
            // more below, which defensive linemen do not get.
            score = Round(score + real.Games + 100 + real.Tackles / 2.0);
            if (!IsOneOf(d, {"DE", "DL", "DT"})) score += 50;
          }
          // So are the starters of the first two lineups, quarterbacks and side specialists.
          if (x.OffenseSlots[1] != 0 || x.DefenseSlots[1] != 0) score = Round(score * 0.1);
          // A starter in both lineups is cut twice, so 184 becomes 18 and then 2.
          if (x.OffenseSlots[2] != 0 || x.DefenseSlots[2] != 0) score = Round(score * 0.1);
          if (BeginsWith(o, "QB")) score = Round(score * 0.1);
          if (side.PlayerUsage[p].DefensePreferredSide != 0) score = Round(score * 0.1);
          // Added after the cuts, so the level set for the player outweighs them: a starter cut to
          // 2 with level 1 scores 1002 and passes an uncut 184.
          score += side.PlayerUsage[p].SpecialTeamsLevel * 1000.0;
          return Emergency(w, side, p, score);
        },
        false, isCovering);
    if (!InGame(w) && st[k] != 0) side.PlayerUsage[st[k]].CoverageUnitSlot = k;
  }
}

}  // namespace

void AutofillSpecialTeams(World& w) {
  // In this mode no role is touched. The two single-role entry points below do not make this
  // check.
  if (w.game.BatchResetMode == 1) return;
  SpecialTeamsFill(w).Run();
}

void PickKicker(World& w) {
  // The pool is built for the side in LoopSide, which the caller must have set, with the same
  // ejection rule as in the full fill.
  FillPool pool(w, w.scratch.LoopSide, Ejection::Always);
  PickKickerFrom(w, pool);
}

void PickCoveragePlayers(World& w) {
  FillPool pool(w, w.scratch.LoopSide, Ejection::Always);
  PickCoveragePlayersFrom(w, pool);
}

}  // namespace tf
