// How far the player who recovered a fumble carries it: long for players with long real-life
// runs and returns or fumble touchdowns, short for linemen and quarterbacks, nearly never for
// the offence, and cut down late in a period, on kicks and in some overtimes.

#include <algorithm>
#include <cstdlib>

#include "game/engine/pass/PassFormulas.h"
#include "game/engine/pass/PassInternals.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using pass::IsAny;
using pass::R;
using pass::U;

// One match in either position list is enough, so a two-way player counts by whichever code fits.
// Codes are compared whole: a combination that isn't listed sends him down the longer-running
// branch of FullReturn.
bool IsBigMan(const PlayerRecord& player) {
  return IsAny(player.DefPosition.Get(), "DE", "DT", "DL") ||
         IsAny(player.OffPosition.Get(), "C", "G", "T", "OL", "C-G", "C-T", "G-T", "C-G-T", "QB");
}

// The draws overlay one another: each later success overwrites d, so the order of the steps is
// also their priority. Big men start from a share of their longest real run, everyone else from a
// share of 100.
double FullReturn(World& w, const PlayerRecord& player, const StatLine& real, double longest) {
  const PlayState& p = w.play;
  double d;
  if (IsBigMan(player)) {
    d = longest * U(w);
    if (R(w, 5) == 1) {
      // The first draw goes into a local because C++ does not fix the order in which the operands
      // of a product are evaluated.
      const double u1 = U(w);
      d = 100 * u1 * U(w);
    }
    if (R(w, 2) == 1 && real.FumbleTouchdowns != 0) d = 100;
    if (R(w, 100) == 1) d = 100;
  } else {
    d = 100 * U(w);
    {
      // Both numbers are drawn before the test. Inside the condition, a failed coin would skip the
      // second draw and shift every later one in the random sequence.
      const long coin = R(w, 2);
      const double u = U(w);
      if (coin == 1 && 30 * u > d) d = 100 * U(w);
    }
    {
      const long coin = R(w, 2);
      const double u = U(w);
      if (coin == 1 && 40 * u > d) d = longest * U(w);
    }
    if (R(w, 4) == 1 && d < 30) d = 100 * U(w);
    if (R(w, 3) == 1) d = 100;
    {
      const long coin = R(w, 2);
      const long a = R(w, 3);
      const long b = R(w, 3);
      if (coin == 1 && a == 1 && p.YardsGained >= b) d = 100;
    }
    if (R(w, 2) == 1 && real.FumbleTouchdowns != 0) d = 100;
    {
      const long coin = R(w, 3);
      const double u = U(w);
      if (coin == 1 && p.YardsToGoal > 70 + 15 * u) d = 100;
    }
  }
  const long coin = R(w, 10);
  // In a game with a gap of 30 points or more, this can replace even a 100 picked above, so it has
  // to follow all the other draws.
  if (d > 10 && std::abs(w.game.Score[1] - w.game.Score[2]) >= 30 && coin < 6) d = R(w, 10);
  return d;
}

}  // namespace

int ComputeFumbleReturnYards(World& w) {
  const PlayState& p = w.play;
  const int side = p.FumbleRecoverySide;
  const int player = p.FumbleRecoverer;
  const PlayerRecord& record = pass::PlayerOf(w, side, player);
  const StatLine& real = pass::LineOf(w, side, player, 1);
  const StatLine& replay = pass::LineOf(w, side, player, 2);
  const StatLine& game = pass::LineOf(w, side, player, 3);
  const bool defence = p.FumbleFlag == "D";
  const long season = pass::StatYear(real);
  // The 25 is a floor: a player with no long run or return on his real line still has something to
  // scale.
  double longest = std::max({25.0, static_cast<double>(real.RushLong), static_cast<double>(real.ReceivingLong),
                             static_cast<double>(real.KickReturnLong), static_cast<double>(real.PuntReturnLong),
                             static_cast<double>(real.InterceptionLong)});
  double bonus = replay.FumbleTouchdowns > real.FumbleTouchdowns ? 15.0 * real.FumbleTouchdowns : 0;
  {
    const long games = R(w, 15);
    if (replay.Games >= games && replay.FumbleTouchdowns < real.FumbleTouchdowns) bonus += 15;
  }
  // The cap bounds how far the two thresholds below can move: at 30 they drop from 25 and 52 to -5
  // and 22.
  bonus = std::min(bonus, 30.0);
  {
    const long coin = R(w, 2);
    const long year = 1965 + R(w, 10);
    if (coin == 1 && season <= year) {
      const double u1 = U(w);
      bonus = bonus * u1 * U(w);
      const double v1 = U(w);
      const double v2 = U(w);
      longest = longest * v1 * v2 * U(w);
    }
  }
  double d;
  const long f = R(w, 100);
  // The bonus shifts both limits down together. With a bonus of 15, f up to 10 gives no return, 11
  // to 37 a short one and 38 or more a full return.
  if (f <= CInt(25 - bonus)) {
    d = 0;
  } else if (f > CInt(52 - bonus)) {
    d = FullReturn(w, record, real, longest);
  } else {
    d = 6 * U(w);
    const long coin = R(w, 10);
    if (defence && coin == 1) {
      d = 20 * U(w);
      if (R(w, 5) == 1) d = 50 * U(w);
    }
    const long pitch = R(w, 3);
    if (p.PitchCaughtFlag == "Y" && pitch == 1) d = 100 * U(w);
  }
  {
    const long gain = R(w, 20) + 3;
    const double u = U(w);
    const long coin = R(w, 3);
    if (p.YardsGained > gain && d > 30 + 30 * u && coin == 1) d *= U(w);
  }
  {
    const long coin = R(w, 3);
    const long least = R(w, 2);
    if (coin == 1 && real.FumbleTouchdowns >= least) d = 100;
  }
  {
    const long coin = R(w, 5);
    // Counts touchdowns still owed: with 2 in real life and 1 in the replay the test can pass, but
    // one more in this game makes it 2 < 2 and it fails.
    if (defence && coin == 1 && real.FumbleTouchdowns != 0 &&
        replay.FumbleTouchdowns + game.FumbleTouchdowns < real.FumbleTouchdowns) {
      d = 100;
    }
  }
  if (!defence) {
    const double u1 = U(w);
    const double u2 = U(w);
    d = d * u1 * u2 * U(w);
    // Applied after the three-draw cut, so an offensive recovery needs this one draw to hit, and a
    // real rushing attempt, to gain anything.
    if (R(w, 10) != 10) d = 0;
    if (real.RushAttempts == 0) d = 0;
  }
  const bool runOrPass = p.PlayCategory == 1 || p.PlayCategory == 2;
  if (p.OffensivePlayCall == "BADSNAP" && runOrPass && p.YardsGained > -2) {
    if (R(w, 10) != 10) d = 0;
  }
  {
    const long coin = R(w, 2);
    const long year = 1965 + R(w, 10);
    if (coin == 1 && season <= year) {
      const double u1 = U(w);
      d = d * u1 * U(w);
    }
  }
  if (p.PlayCategory == 2 && p.PassResultCode != "K") {
    if (R(w, 10) <= 7) d *= U(w);
    const long reach = R(w, 20);
    const long coin = R(w, 10);
    if (p.PassAirYards < reach && coin < 8) d *= U(w);
  }
  {
    const double u = U(w);
    const long games = R(w, 8);
    const long coin = R(w, 10);
    const TeamRecord& team = w.sides[p.OffenseSide].SideTeamHeader;
    // Bites mostly early in a season: a team at 1-1 needs a draw of only 2 or more, one at 6-5
    // needs 11.
    if (d > 30 + 30 * u && games >= team.Wins + team.Losses && coin < 5) d *= U(w);
  }
  const bool overtime = p.Quarter > 4;
  // Stays last because it must beat every step above that may have set 100.
  if (p.PlayCategory > 2 || p.PassResultCode == "I" || w.game.QuarterSecondsLeft < 30 ||
      (overtime && w.sides[p.OffenseSide].SideTeamHeader.TeamKind.Get() == "C") ||
      (overtime && w.league.LeagueRules.PlayoffOvertimeRule > 1) || w.kick.PuntHitFlag == 1) {
    d = 0;
  }
  // The fraction is dropped, so 6.9 becomes 6. The distance to the goal line is not applied here.
  return static_cast<int>(Int(std::max(d, 0.0)));
}

}  // namespace tf
