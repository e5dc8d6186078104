// Who fields a kickoff, whether a returner brings an end-zone kick out, and who comes up
// with an onside kick.

#include <algorithm>

#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KicksInternal.h"
#include "support/Numbers.h"

namespace tf::kicks {

namespace {

// Draws of a roster slot go on until a player is chosen; a side whose roster offers nobody
// would draw for ever, so the search gives up after this many rounds (far beyond what a
// real roster needs: the one-in-a-hundred lineup pick alone ends it within a few hundred).
constexpr int kMaxFielderRounds = 5000;

bool IsLineman(const std::string& off) { return IsOneOf(off, {"T", "G", "C", "OL", "C-T", "G-T"}); }
bool IsLinebacker(const std::string& def) { return IsOneOf(def, {"LB", "OLB", "ILB"}); }

void SetFielder(World& w, int slot, int returnerSlot) {
  w.play.BallCarrier = slot;
  w.kick.KickReturnerSlot = returnerSlot;
}

// One in a hundred, the player in a lineup slot of a random formation is taken instead of
// the drawn one; an empty slot takes nobody.
int LineupPick(World& w, int side, bool defence) {
  if (Draw(w, 100) != 1) return 0;
  // A draw of 1 gives lineup slot 7 and a draw of 5 gives slot 11.
  const long slot = Draw(w, 5) + 6;
  const long formation = Draw(w, 12);
  return defence ? w.sides[side].DefenseLineups[formation][slot] : w.sides[side].OffenseLineups[formation][slot];
}

}  // namespace

// Each round draws a roster slot and takes the player if he is available and fits one of three
// profiles; otherwise LineupPick gets its small chance. When the rounds run out, the first kick
// returner is the answer, so the caller gets a slot in any case.
int DrawFrontLineFielder(World& w) {
  const int side = w.play.OffenseSide;
  for (int round = 0; round < kMaxFielderRounds; ++round) {
    const int slot = static_cast<int>(Draw(w, 100));
    if (Available(w, side, slot)) {
      const PlayerRecord& p = Player(w, side, slot);
      const std::string off = p.OffPosition.Get();
      const int runBlock = Extras(w, side, slot).RunBlock;
      // The three draws are made before the tests, so each available candidate uses the same
      // number of them. Moved into the conditions, they would be skipped by short-circuiting and
      // the count would depend on his position.
      const long d1 = Draw(w, 2), d2 = Draw(w, 50), d3 = Draw(w, 2);
      const bool lineman = IsLineman(off) && runBlock <= d1 + 3;
      const bool back = off == "RB" && Line(w, side, 1, slot).RushAttempts < d2 && runBlock < 3;
      const bool backer = IsLinebacker(p.DefPosition.Get()) && Extras(w, side, slot).TotalDefense < d3 + 3;
      if (lineman || back || backer) return slot;
    }
    const int picked = LineupPick(w, side, false);
    if (IsSlot(picked)) return picked;
  }
  return w.sides[side].KickReturners[1];
}

// Settles the ball carrier for the three calls it knows and may replace an earlier choice several
// times, the last one winning. For another call the carrier stays as it was, and only the name and
// the play's records are written from it.
void ChooseKickoffFielder(World& w) {
  const int side = w.play.OffenseSide;
  const Side& s = w.sides[side];
  const LongCode& call = w.play.OffensivePlayCall;
  const int yards = w.kick.KickoffYards;
  auto returner = [&](int k) { SetFielder(w, s.KickReturners[k], k); };

  if (call == "KICKDEEP") {
    // A draw of 1 to 100 above t sends the ball away from the first returner. With t at 75 that is
    // 25 kicks in 100, a third of which go on to the third man. A first returner with no real
    // returns gets 75, since 0 is below any draw plus 5.
    int t = 98;
    const int r1 = Line(w, side, 1, s.KickReturners[1]).KickReturns;
    if (r1 < Draw(w, 15) + 5)
      t = 75;
    else if (r1 < Draw(w, 25) + 10)
      t = 90;
    else if (r1 > Draw(w, 50) + 50)
      t = 100;
    else if (r1 > Draw(w, 50) + 30)
      t = 99;
    {
      const bool notDraft = Team(w, side).TeamKind.Get() != "D";
      const bool second = Line(w, side, 1, s.KickReturners[2]).KickReturns >= Draw(w, 20) + 10;
      // A second returner with enough real returns overrides whatever the first man's count gave,
      // even the 100 that would have shut him out.
      if (notDraft && second) t = 70;
    }
    if (Draw(w, 100) > t) {
      returner(2);
      if (Draw(w, 3) == 1) returner(3);
    } else {
      returner(1);
    }
    w.game.PbpLineSide[PlayIndex(w)] = side;
    w.game.PlayOffenseStarPlayer[PlayIndex(w)] = w.play.BallCarrier;
    {
      const bool third = Draw(w, 3) == 1;
      const bool shortKick = yards < Draw(w, 10) + 50;
      if (third && shortKick) {
        returner(2);
        if (Draw(w, 3) == 1) returner(3);
      }
    }
  } else if (call == "KICKANGLE" || call == "KICKSQUIB") {
    const long k = Draw(w, 100);
    if (k >= 66 && k <= 95) {
      returner(2);
    } else if (k >= 96) {
      returner(3);
    } else {
      returner(1);
      // Two separate chances to count as short. A kick of 30 yards passes the first when its draw
      // is above 5 and the second when its draw is above 15.
      const bool short1 = yards < Draw(w, 25) + 25;
      const bool odds1 = Draw(w, 10) < 10;
      const bool short2 = yards < Draw(w, 25) + 15;
      const bool odds2 = Draw(w, 10) < 10;
      if ((short1 && odds1) || (short2 && odds2)) {
        returner(3);
        if (Draw(w, 2) == 1) returner(2);
      }
    }
    // A front-line man replaces the returner chosen above: for a squib on a coin toss if the kick
    // is under 41 to 50 yards, for an angled kick once in 30 whatever its length.
    bool frontLine = false;
    if (call == "KICKSQUIB") {
      const bool shortKick = yards < Draw(w, 10) + 40;
      const bool coin = Draw(w, 2) == 1;
      frontLine = shortKick && coin;
    } else {
      frontLine = Draw(w, 30) == 1;
    }
    if (frontLine) {
      const int fielder = DrawFrontLineFielder(w);
      Line(w, side, 3, fielder).Games = 1;
      SetFielder(w, fielder, static_cast<int>(Draw(w, 7)));
    }
  }
  // The name and the play's star are taken from BallCarrier, so they have to follow the last
  // change of fielder.
  w.narration.ReturnerName = Surname(w, side, w.play.BallCarrier);
  w.game.PbpLineSide[PlayIndex(w)] = side;
  w.game.PlayOffenseStarPlayer[PlayIndex(w)] = w.play.BallCarrier;
}

// The decision starts as "R" and later tests overwrite earlier ones, so their order is their
// priority. A higher setting v makes a return more likely, and the high-school rule comes last
// because nothing may override it.
void DecideEndZoneReturn(World& w) {
  const int side = w.play.OffenseSide;
  const int v = std::clamp<int>(Plan(w, side).EndZoneKickReturnSetting, 0, 4);
  const int y = w.play.YardsToGoal;
  const StatLine& real = Line(w, side, 1, w.play.BallCarrier);
  std::string& decision = w.penalty.PenaltyDecision;
  decision = "R";

  if (y > Draw(w, 2 * v) + 101) {
    // With v at 0 eight draws in nine down the ball; with v at 4 the limit is 0 and none does.
    if (Draw(w, 9) <= 8 - 2 * v) decision = "D";
    {
      const bool forty = w.kick.KickoffSpot == 40;
      const bool bold = Draw(w, 100) <= 10 * v;
      if (forty && bold && y <= v + 101) decision = "R";
    }
    {
      const bool likely = Draw(w, 10) < 8;
      const long deep = Draw(w, 3) + 104;
      if (likely && y >= deep) decision = "D";
    }
    {
      const bool likely = Draw(w, 10) < 10;
      const long deep = Draw(w, 3) + 105;
      if (likely && y >= deep) decision = "D";
    }
    // The added return avoids a division by zero and marks down small samples: 100 yards on 4
    // returns count as 20. With v at 0 an average below 23 to 29 downs the ball and one above 35
    // to 50 brings it out.
    const double a = static_cast<double>(real.KickReturnYardage) / (real.KickReturns + 1);
    if (a < Draw(w, 7 - v) + 22 - 2 * v) decision = "D";
    if (a > Draw(w, 16 - 2 * v) + 34 - 2 * v) decision = "R";
  }
  {
    const bool deep = y > Draw(w, v + 1) + 100;
    if (deep && real.KickReturnLong < y) decision = "D";
  }
  {
    const bool reaches = real.KickReturnLong >= y;
    const bool bold = Draw(w, 100) < 25 * v;
    // A longest return that covers the distance can undo any "D" from above. The chance grows by
    // 25 in 100 with each step of v, and at v 0 it is nil.
    if (reaches && bold) decision = "R";
  }
  if (w.league.LeagueRules.HighSchoolRules == 1) decision = "D";
}

// The receiving side's season sets the chance, the later the lower. An expected onside kick cuts
// it to 35 percent, so 25 becomes 8.75 and draws of 1 to 8 succeed; the floor of 1 keeps one
// chance in 100.
bool KickersKeepOnside(World& w) {
  const int season = Team(w, w.play.OffenseSide).SeasonYear;
  double chance = 25;
  if (season > 2022)
    chance = 4;
  else if (season > 2020)
    chance = 14;
  else if (season > 2017)
    chance = 9;
  if (w.kick.WatchOnside == "Y") chance *= 0.35;
  chance = std::max(chance, 1.0);
  return !(Draw(w, 100) > chance);
}

// Searches like DrawFrontLineFielder, with profiles that depend on the side. The kicking team
// offers lightly used backs and receivers and some defenders, a hands team is judged by position
// alone, and an ordinary receiving front offers linemen and linebackers. If nobody turns up, the
// kicker or the first returner recovers.
int DrawOnsideRecoverer(World& w, bool kickingTeam) {
  const int side = kickingTeam ? w.play.DefenseSide : w.play.OffenseSide;
  const bool hands = w.kick.WatchOnside == "Y";
  for (int round = 0; round < kMaxFielderRounds; ++round) {
    const int slot = static_cast<int>(Draw(w, 100));
    if (Available(w, side, slot)) {
      const PlayerRecord& p = Player(w, side, slot);
      const std::string off = p.OffPosition.Get();
      const std::string def = p.DefPosition.Get();
      const int runBlock = Extras(w, side, slot).RunBlock;
      const int total = Extras(w, side, slot).TotalDefense;
      if (kickingTeam) {
        const long d1 = Draw(w, 50), d2 = Draw(w, 20), d3 = Draw(w, 2);
        const bool back = off == "RB" && Line(w, side, 1, slot).RushAttempts < d1 && runBlock < 3;
        const bool receiver = off == "WR" && Line(w, side, 1, slot).Receptions < d2;
        const bool defender = IsOneOf(def, {"LB", "OLB", "ILB", "DB", "S", "CB"}) && total < d3 + 3;
        if (back || receiver || defender) return slot;
      } else if (hands) {
        if (IsOneOf(off, {"RB", "WR", "CB", "S", "DB"})) return slot;
      } else {
        const long d1 = Draw(w, 2), d2 = Draw(w, 2);
        const bool lineman = IsLineman(off) && runBlock <= d1 + 3;
        const bool backer = IsLinebacker(def) && total < d2 + 3;
        if (lineman || backer) return slot;
      }
    }
    // The flag also picks the lineup: defensive formations for the kicking team, offensive ones
    // for the receivers.
    const int picked = LineupPick(w, side, kickingTeam);
    if (IsSlot(picked)) return picked;
  }
  return kickingTeam ? w.sides[side].KickoffKicker : w.sides[side].KickReturners[1];
}

}  // namespace tf::kicks
