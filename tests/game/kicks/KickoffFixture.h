#pragma once
// A kickoff of side 2 (Harbor) to side 1 (Metro), set up whole: the kicker, three designated
// returners and both lineups of formation 1. Draws not scripted by a test come from `rest`.

#include <string>

#include "KickFixture.h"

namespace tf::test {

constexpr int kKickoffKicker = 12;
constexpr int kKickoffReturner = 31;

// Side 2 (Harbor) kicks off from the 35 to side 1 (Metro) in the second quarter at 8:00. The
// kicker's rating is 63; three returners of 40 real returns; both lineups of formation 1
// filled. No fouls, so no kick goes out of bounds.
struct KickoffGame {
  KickoffGame() : k(2015), rest(7) {
    World& w = *k;
    for (int r = 1; r <= 3; ++r) {
      StatLine& real = AddKickPlayer(w, 1, 30 + r, "Ret" + std::to_string(r), "WR", "");
      real.KickReturns = 40;
      real.KickReturnYardage = 960;
      real.KickReturnLong = 60;
      real.Games = 16;
      w.sides[1].KickReturners[r] = 30 + r;
    }
    AddKickPlayer(w, 2, kKickoffKicker, "Boot", "K", "");
    w.sides[2].Players[kKickoffKicker].KickoffDistance = 63;
    w.sides[2].KickoffKicker = kKickoffKicker;
    FillKickLineups(w, {.FirstOffense = 40, .FirstDefense = 60, .DefenseName = "Cov", .TotalDefense = -1});
    w.league.LeagueRules.QuarterMinutes = 15;
    w.league.LeagueRules.PenaltyFrequency = 0;
    w.play.Quarter = 2;
    w.game.QuarterSecondsLeft = 480;
    w.game.GameSituation = "KICKOFF";
    w.game.GameInProgress = "Y";
    w.game.GameKind = "E";
    w.play.OffensivePlayCall = "KICKDEEP";
    w.kick.WatchOnside = "N";
    k.Draws.ContinueWith(&rest);
  }

  // The distance formula's draws for a kick of 67 + up - down yards: the kicker's 65 (63 + 2)
  // gains 1 + R(2) 2 as a kicker of the 2010s and loses 1 against receivers of the 2000s; the
  // weather, the era, the returner's season and the deep-kick rules add nothing. With
  // `spread` the one-in-a-hundred wide spread R(15) - R(15), otherwise R(6) - R(6).
  void KickOf(long up, long down, bool spread) {
    k.Uniform(0);                            // 1 + Int(3u)
    k.UpTo({{2, 2}, {20, 20}, {20, 20}, {3, 3}});
    k.Uniform(0);                            // + u
    k.UpTo({{7, 7}, {3, 3}});
    k.Uniform(0);                            // a returner of a season after 2014: + 3u
    k.UpTo({{100, spread ? 1 : 50}, {spread ? 15 : 6, up}, {spread ? 15 : 6, down}});
    k.UpTo({{10, 10}});
    k.Uniform(0);
    k.UpTo({{7, 7}, {10, 10}, {5, 5}, {10, 10}, {3, 3}, {10, 10}});  // not out of the end zone
  }

  KickWorld k;
  Generator rest;
};

}  // namespace tf::test
