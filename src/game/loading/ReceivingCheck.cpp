/*
 * Works out which receiving rating the current player's real receptions per game would earn
 * against the norm of his season, and calls RateReceiver when the stored rating differs. Short
 * seasons cap the rating, and the closing caps run after RateReceiver because it may write a
 * higher one.
 */
#include <algorithm>
#include <cmath>

#include "game/loading/PlayerFactors.h"
#include "game/loading/PlayerLoadHelpers.h"
#include "reference/Ratings.h"
#include "support/Numbers.h"

namespace tf {

using namespace loading;

void CheckReceivingRating(World& w) {
  Slot s = CurrentSlot(w);
  Side& side = s.side;
  const StatLine& l = s.l1;
  const bool college = IsCollegeTeam(side);
  s.x.RatingsMarker = kRatingsMarker;

  // How much the player's team passed against the league of his season.
  const int year = EraYear(s.Season());
  double T = 0;
  for (int i = 1; i <= kPlayersPerTeam; ++i)
    if (side.Players[i].PlayerTeam == w.scratch.TeamNumber) T += side.StatLines[1][i].PassAttempts;
  const double L = static_cast<double>(w.era.EraPassAttempts[1][year]);
  if (T < 0.25 * L) T = L;
  T += 1;
  // With L = 520 and T = 500 this is (2.08 + 1) / 3 = 1.03: receivers of teams that passed less
  // gain slightly.
  double k = (L / T * 2 + 1) / 3;
  if (s.p.PlayerTeam > 198 || college) k = 1;
  k = std::clamp(k, 0.9, 1.1);

  U8& rating = s.x.Receiving;
  const int rec = l.Receptions;
  const int games = l.Games;
  if (rec == 0) rating = 0;
  if (rec > 0 && TeamKind(side) != "D") {
    if (w.era.SeasonGames[1][year] < 1) w.era.SeasonGames[1][year] = 16;
    const double G = static_cast<double>(w.era.SeasonGames[1][year]);
    double norm = static_cast<double>(w.era.EraReceptionNorm[1][year]) / G;
    if (norm == 0) norm = 2;  // era tables without a reception norm for the season
    const double r = games > 0 ? static_cast<double>(rec) / games : 0.0;
    double A = r / norm * k;
    if (college) {
      const int code = l.SeasonYearCode;
      A *= code <= 99 ? 1.4 : code <= 109 ? 1.3 : code <= 119 ? 1.2 : code <= 129 ? 1.1 : 1.0;
    }
    long B;
    if (A <= 1) {
      B = SaturateTrunc<long>(Int(5 * A + 0.5));
    } else {
      w.scratch.ReceiverRatingBoost = 1;
      // A = 2 gives 5 * 7 / 4 + 0.5 = 9.25, so 9; above the norm the slope falls from 5 to 3.75.
      B = SaturateTrunc<long>(Int(5 * (1 + 3 * A) / 4 + 0.5));
    }
    const double F = games / (G + 1);
    if (F < 0.25 && B > 7) {
      // Writing the rating along with B leaves no difference, so RateReceiver is not called below
      // for a capped player.
      rating = 7;
      B = 7;
    } else if (F < 0.5 && B > 8) {
      rating = 8;
      B = 8;
    }
    if (games < 2 && B >= 5) {
      rating = 5;
      B = 5;
    }
    if (games < 3 && B >= 6) {
      rating = 6;
      B = 6;
    }
    if (std::abs(B - static_cast<long>(rating)) >= 0.5 && !(rating > 8 && rec / (games + 1.0) > 4)) RateReceiver(w);
  }
  if (games < 2 && rating > 4) rating = 5;
  if (games < 3 && rating > 5) rating = 6;
}

}  // namespace tf
