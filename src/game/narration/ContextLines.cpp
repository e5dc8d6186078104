// Remarks beyond the single play: who meets whom at the opening kickoff, late-game tension
// and windy days before a play, and the drive, players' form and last games after it. Most
// are told at most once a game per side or per player.

#include <cstdlib>

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

// Remark numbers of ContextSaid.
constexpr int kCriticalPlay = 1;
// These values index the second dimension of ContextSaid directly, so two remarks with the same
// number would silence each other.
constexpr int kWindyConditions = 2;
constexpr int kPoundingAway = 50;
constexpr int kTacklingMachine = 51;
constexpr int kHotPasser = 52;
constexpr int kColdPasser = 53;
constexpr int kDriveAlive = 101;

// Statistic codes of the last-game record.
constexpr int kRushAttempts = 1;
// These index LastGameValue directly and must match the layout of that record.
constexpr int kRushYards = 2;
constexpr int kRushTouchdowns = 3;
constexpr int kPassAttempts = 5;
constexpr int kCompletions = 6;
constexpr int kPassYards = 7;
constexpr int kTouchdownPasses = 8;
constexpr int kInterceptionsThrown = 9;
constexpr int kReceptions = 15;
constexpr int kReceivingYards = 16;
constexpr int kReceivingTouchdowns = 17;

// Rate stays 0 for a team that has not played, which looks the same as winless. Check Games before
// trusting it.
struct TeamForm {
  int Games = 0;
  double Rate = 0;
};

TeamForm FormOf(const World& w, int side) {
  const TeamRecord& t = w.sides[side].SideTeamHeader;
  TeamForm f;
  f.Games = t.Wins.Get() + t.Losses.Get() + t.Ties.Get();
  // A tie counts half: 6 wins, 3 losses and 1 tie give 6.5 / 10 = 0.65. Dividing by 2.0 keeps the
  // half that integer division would drop.
  if (f.Games > 0) f.Rate = (t.Wins.Get() + t.Ties.Get() / 2.0) / f.Games;
  return f;
}

// Returns 0 for a team number out of range, which can never pass for first place.
int DivisionPlaceOf(const World& w, int side) {
  const int team = w.sides[side].SideTeamNumber;
  return team >= 1 && team <= kMaxTeams ? w.standings.DivisionPlace[team] : 0;
}

// Returns -1 when the team or its division is unknown. DivisionPlaceOf gives 0 for an unknown
// team, so the two never match and such a team is not called last.
int DivisionSizeOf(const World& w, int side) {
  const int team = w.sides[side].SideTeamNumber;
  if (team < 1 || team > kMaxTeams) return -1;
  const int division = w.standings.TeamListOrder[team];
  return division >= 1 && division <= kDivisionCount ? w.standings.DivisionTeamCount[division] : -1;
}

// Returns a reference, so the same call tests a remark and marks it. Neither index is checked
// here.
int& Said(World& w, int side, int remark) { return w.narration.ContextSaid[side][remark]; }

// Looks up the side on offence only, by its team number rather than its side. The result is null
// for an invalid team or player, and callers must test it before going on.
const PlayerLastGameRecord* LastGameOf(const World& w, int index) {
  const int team = w.sides[w.play.OffenseSide].SideTeamNumber;
  if (team < 1 || team > kMaxTeams || !ValidPlayer(index)) return nullptr;
  return &w.league.PlayerGameHighs[team][index];
}

// Gives an empty text for an opponent number out of range.
std::string OpponentTitle(const World& w, const PlayerLastGameRecord& g) {
  const int opp = g.LastGameOpponent;
  return opp >= 1 && opp <= kTransferSlot ? Trim(w.league.TeamTitles[opp]) : std::string();
}

// One mark per player, shared by the passer, runner and receiver remarks: a quarterback whose
// passing was told will not have his rushing told later. The index is not checked, so LastGameOf
// must have accepted the player first.
int& LastGameSaid(World& w, int index) { return w.narration.LastGameSaid[w.play.OffenseSide][index]; }

// 2. The passer's big game last time out.
void DescribePasserLastGame(World& w) {
  const PlayState& p = w.play;
  const int qb = p.QuarterbackIndex;
  const PlayerLastGameRecord* g = LastGameOf(w, qb);
  // The null test comes first and protects the uses of the record and the index below. The play
  // itself must be a completion of at least 10 yards that went beyond the distance needed.
  if (g == nullptr || p.Quarter >= 4 || p.PassResultCode != "C" || p.YardsGained <= 9 || p.YardsGained <= p.YardsToGo) return;
  if (LastGameSaid(w, qb) != 0) return;
  int threshold = 300;
  // Older seasons get a lower bar, with a blurred border year. A draw of 4 puts the border at
  // 1979, so a 1978 season counts as old, and a second draw of 25 then asks for 225 yards instead
  // of 300.
  if (SeasonOf(w, p.OffenseSide, qb) < 1975 + Draw(w, 10)) threshold = 200 + static_cast<int>(Draw(w, 50));
  const bool draw = Draw(w, 3) == 1;
  const int yards = g->LastGameValue[kPassYards];
  if (!(draw && yards >= threshold)) return;
  std::string line = w.narration.PasserName + " threw for " + Num(yards) + " last game (" + OpponentTitle(w, *g) + "), " +
                     Num(g->LastGameValue[kCompletions]) + "/" + Num(g->LastGameValue[kPassAttempts]);
  // Interceptions and touchdowns are added only when there were some, so the line may end as
  // "24/35, 1 Int, 2 Td" or simply as "24/35".
  if (g->LastGameValue[kInterceptionsThrown] > 0) line += ", " + Num(g->LastGameValue[kInterceptionsThrown]) + " Int";
  if (g->LastGameValue[kTouchdownPasses] > 0) line += ", " + Num(g->LastGameValue[kTouchdownPasses]) + " Td";
  AppendLine(w, line);
  // Marked only once the line is out. A play that fails the draw leaves the remark open for a
  // later one.
  LastGameSaid(w, qb) = 1;
}

// 3. The runner's big game last time out.
void DescribeRunnerLastGame(World& w) {
  const PlayState& p = w.play;
  const int bc = p.BallCarrier;
  const PlayerLastGameRecord* g = LastGameOf(w, bc);
  // A draw of 2 asks for a gain of 7 on this play.
  const bool enough = p.YardsGained >= 5 + Draw(w, 5);
  // The null test has to stay ahead of LastGameSaid, which uses the same player index unchecked.
  if (g == nullptr || p.Quarter >= 4 || p.PlayCategory != 1 || !enough || LastGameSaid(w, bc) != 0) return;
  const bool draw = Draw(w, 3) == 1;
  const int yards = g->LastGameValue[kRushYards];
  // The bar is a fixed 100 yards for every season, unlike those for passers and receivers.
  if (!(draw && yards >= 100)) return;
  std::string line = w.narration.BallCarrierName + " ran for " + Num(yards) + " last game (" + OpponentTitle(w, *g) + "), " +
                     Num(g->LastGameValue[kRushAttempts]) + "/" + Num(yards);
  if (g->LastGameValue[kRushTouchdowns] > 0) line += ", " + Num(g->LastGameValue[kRushTouchdowns]) + " Td";
  AppendLine(w, line);
  LastGameSaid(w, bc) = 1;
}

// 4. The receiver's big game last time out.
void DescribeReceiverLastGame(World& w) {
  const PlayState& p = w.play;
  const int bc = p.BallCarrier;
  const PlayerLastGameRecord* g = LastGameOf(w, bc);
  const bool enough = p.YardsGained >= 5 + Draw(w, 5);
  if (g == nullptr || p.Quarter >= 4 || p.PassResultCode != "C" || !enough || LastGameSaid(w, bc) != 0) return;
  int threshold = 4 + static_cast<int>(Draw(w, 3));
  // Early seasons ask for fewer catches: a draw of 1 makes it 4, where the modern bar with the
  // same draw is 5.
  if (SeasonOf(w, p.OffenseSide, bc) < 1970 + Draw(w, 20)) threshold = 3 + static_cast<int>(Draw(w, 2));
  const bool draw = Draw(w, 4) == 1;
  const int receptions = g->LastGameValue[kReceptions];
  const int yards = g->LastGameValue[kReceivingYards];
  // Must be beaten, not just met: a draw of 30 asks for 81 yards. It joins the catch count, so
  // many short catches alone are not enough.
  const bool manyYards = yards > 50 + Draw(w, 50);
  if (!(draw && receptions >= threshold && manyYards)) return;
  std::string line = w.narration.BallCarrierName + " caught " + Num(receptions) + " passes last game (" + OpponentTitle(w, *g) + "), " +
                     Num(receptions) + "/" + Num(yards);
  if (g->LastGameValue[kReceivingTouchdowns] > 0) line += ", " + Num(g->LastGameValue[kReceivingTouchdowns]) + " Td";
  AppendLine(w, line);
  LastGameSaid(w, bc) = 1;
}

bool TargetDoubled(const World& w) {
  // Slots run from 1 to 5 and hold player numbers. The test above 0 keeps an empty slot from
  // matching a play without a ball carrier.
  for (int i = 1; i <= 5; ++i)
    if (w.play.DoubleCoveredReceivers[i] > 0 && w.play.DoubleCoveredReceivers[i] == w.play.BallCarrier) return true;
  return false;
}

// 5. A completion that beat a double team.
void DescribeBeatenDouble(World& w) {
  const PlayState& p = w.play;
  const NarrationState& n = w.narration;
  const bool draw = Draw(w, 2) == 1;
  // Nothing is marked as said here, so this remark can come back on every play that qualifies.
  if (!(p.PassResultCode == "C" && p.PassAirYards > 10 && p.YardsGained > p.YardsToGo && p.BadPassThrown != "Y" && TargetDoubled(w) && draw)) return;
  const long r = Draw(w, 10);
  if (r <= 2) {
    AppendLine(w, n.BallCarrierName, " beat that double team");
  } else if (r <= 4) {
    // A dive or leap told earlier in the play turns the credit from the throw to the catch.
    const bool effort = n.DivingEffortTold == 1 || n.LeapingEffortTold == 1;
    AppendLine(w, effort ? "great catch to beat the double" : "nice throw by " + n.PasserName + " to beat the double");
  } else {
    AppendLine(w, n.PasserName, " and ", n.BallCarrierName, " beat that double");
  }
}

// 6. A back the offence keeps feeding.
void DescribePoundingAway(World& w) {
  const PlayState& p = w.play;
  const StatLine& game = StatsOf(w, p.OffenseSide, p.BallCarrier, 3);
  const bool gain = p.YardsGained >= 3 + Draw(w, 5);
  // The first two quarters pass with any draw, the third needs at least 2 and the fourth needs 3.
  const bool early = 1 + Draw(w, 3) >= p.Quarter;
  const int carries = game.RushAttempts.Get();
  // The test on carries comes first and prevents a division by zero.
  const bool average = carries > 0 && static_cast<double>(game.RushYards.Get()) / carries >= 4;
  // The number of carries asked for grows with the game: more than 10 in the first quarter, more
  // than 20 in the third.
  if (!(p.PlayCategory == 1 && gain && w.game.QuarterSecondsLeft > 150 && carries > 5 * p.Quarter + 5 && early && average)) return;
  if (Said(w, p.OffenseSide, kPoundingAway) != 0) return;
  const long r = Draw(w, 10);
  const std::string& bc = w.narration.BallCarrierName;
  AppendLine(w, r <= 3 ? "another dose of " + bc : r <= 5 ? "again with " + bc : "they keep pounding away with " + bc);
  Said(w, p.OffenseSide, kPoundingAway) = 1;
}

// 7. A defender who is in on every tackle.
void DescribeTacklingMachine(World& w) {
  const PlayState& p = w.play;
  const bool shortGain = p.YardsGained <= 5 + Draw(w, 2);
  const int tackles = StatsOf(w, p.DefenseSide, p.Tackler, 3).Tackles.Get();
  // The bar rises with the quarter: in the second, with a draw of 1, it takes 8 tackles. The next
  // test ignores the quarter, and either one is enough.
  const bool busy = tackles > 2 * p.Quarter + 2 + Draw(w, 3);
  const bool many = tackles >= 10 + Draw(w, 3);
  const bool runOrPass = p.PlayCategory == 1 || p.PlayCategory == 2;
  if (!(runOrPass && shortGain && p.YardsGained < p.YardsToGo && p.Tackler != 0 && (busy || many))) return;
  // Kept per side, not per player: once one defender has been praised, no teammate gets this
  // remark.
  if (Said(w, p.DefenseSide, kTacklingMachine) != 0) return;
  const long r = Draw(w, 10);
  AppendLine(w, p.TacklerName, r <= 3 ? " is a all over the field today!" : r <= 5 ? " is a force today!" : " is a tackling machine today!");
  Said(w, p.DefenseSide, kTacklingMachine) = 1;
}

// 8 and 9. A passer who cannot miss, or who cannot hit anything.
void DescribePasserForm(World& w) {
  const PlayState& p = w.play;
  const StatLine& game = StatsOf(w, p.OffenseSide, p.QuarterbackIndex, 3);
  const StatLine& real = StatsOf(w, p.OffenseSide, p.QuarterbackIndex, 1);
  const int attempts = game.PassAttempts.Get();
  // Falls back to 0 before the first attempt instead of dividing by zero.
  const double rate = attempts > 0 ? static_cast<double>(game.Completions.Get()) / attempts : 0;
  const std::string& passer = w.narration.PasserName;
  if (p.PassResultCode == "C" && p.PassAirYards > 10 && p.YardsGained > p.YardsToGo) {
    const bool volume = attempts >= 10 + Draw(w, 10);
    // The rate must exceed 0.8: 16 of 20 is not enough, 17 of 20 is. A single interception rules
    // the remark out.
    if (w.game.QuarterSecondsLeft > 150 && volume && game.InterceptionsThrown.Get() == 0 && rate > 0.8 &&
        Said(w, p.OffenseSide, kHotPasser) == 0) {
      const long r = Draw(w, 10);
      AppendLine(w, passer, r <= 3 ? " is red hot!" : r <= 5 ? " is on a roll!" : r == 6 ? " is feeling it today!" : " is hot today!");
      Said(w, p.OffenseSide, kHotPasser) = 1;
    }
  }
  if (p.PassResultCode == "X") {
    const bool volume = attempts >= 10 + Draw(w, 10);
    // The extra 1.0 avoids a zero divisor, since this is computed before the attempts are checked.
    // With 60 of 100 it gives about 0.594, so today's rate must be below about 0.444.
    const double realRate = real.Completions.Get() / (real.PassAttempts.Get() + 1.0);
    if (w.game.QuarterSecondsLeft > 150 && volume && real.PassAttempts.Get() > 99 && game.InterceptionsThrown.Get() >= 1 &&
        rate < realRate - 0.15 && Said(w, p.OffenseSide, kColdPasser) == 0) {
      AppendLine(w, passer, Draw(w, 10) <= 3 ? " can't find it today" : " is off today");
      Said(w, p.OffenseSide, kColdPasser) = 1;
    }
  }
}

}  // namespace

void DescribeGameIntro(World& w) {
  const long r = Draw(w, 10);
  const char* word = r == 1 ? " travels to meet " : r == 2 ? " takes on " : r == 3 ? " versus " : r == 4 ? " and " : r == 5 ? " battles " : " against ";
  AppendLine(w, City(w, 1), word, City(w, 2));
  // A league's playoff folder counts the playoff games alone: every team still playing is
  // unbeaten there, so its records tell nothing of the season (nor do their places).
  if (w.league.LeagueRules.IsPlayoffLeague != 0) return;
  const TeamForm visitors = FormOf(w, 1);
  const TeamForm home = FormOf(w, 2);
  // With fewer than three games on either side a record says little, so only the matchup line is
  // told.
  if (visitors.Games < 3 || home.Games < 3) return;
  // Comparing with exactly 1 works because the rate is then a number divided by itself. One tie is
  // enough to fail it.
  if (visitors.Rate == 1 && home.Rate == 1) {
    AppendLine(w, "a battle of undefeated teams today");
    return;
  }
  const bool enoughGames = visitors.Games >= 3 + Draw(w, 3);
  if (enoughGames && DivisionPlaceOf(w, 1) == 1 && DivisionPlaceOf(w, 2) == 1) {
    AppendLine(w, Draw(w, 10) <= 3 ? "a battle of division leaders" : "a battle of first place teams");
    return;
  }
  // Last place is a place equal to the size of the division, so it adapts to divisions of
  // different sizes.
  if (enoughGames && DivisionPlaceOf(w, 1) == DivisionSizeOf(w, 1) && DivisionPlaceOf(w, 2) == DivisionSizeOf(w, 2)) {
    AppendLine(w, Draw(w, 10) <= 3 ? "a battle of last place teams" : "a battle of cellar dwellers");
    return;
  }
  struct Remark {
    int Side;
    double Rate;
    bool Unbeaten;
  };
  // The remarks on a single team. Two unbeaten teams have already returned above, but two winless
  // ones both get their line, since the loop does not stop at the first match.
  const Remark remarks[] = {{1, 1, true}, {2, 1, true}, {1, 0, false}, {2, 0, false}};
  for (const Remark& m : remarks) {
    const TeamForm f = m.Side == 1 ? visitors : home;
    // Drawn anew for each row: a draw of 1 asks for 6 games.
    const bool enough = f.Games >= 5 + Draw(w, 3);
    if (!(enough && f.Rate == m.Rate)) continue;
    const bool r3 = Draw(w, 10) <= 3;
    const std::string city = City(w, m.Side);
    if (m.Unbeaten) {
      AppendLine(w, city, r3 ? " is working on an undefeated season" : " is perfect on the season");
    } else {
      AppendLine(w, city, r3 ? " is still winless" : " is winless on the season");
    }
  }
}

void DescribeCriticalSituation(World& w) {
  const PlayState& p = w.play;
  const GameState& g = w.game;
  const int off = p.OffenseSide;
  // Positive when the team with the ball trails.
  const int behind = g.Score[p.DefenseSide] - g.Score[off];
  const long s = g.QuarterSecondsLeft;
  // A third down in the fourth quarter, between 61 and 359 seconds left, trailing by 1 to 7
  // points. Trailing 17 to 21 with 300 seconds left fits; a tie or an 8-point gap does not.
  if (p.Quarter == 4 && p.Down == 3 && p.YardsToGo < 16 && p.YardsToGoal > 40 && s >= 61 && s <= 359 && behind >= 1 && behind <= 7 &&
      Said(w, off, kCriticalPlay) == 0) {
    const long r = Draw(w, 10);
    const std::string city = OffenseCity(w);
    AppendLine(w, r == 1 ? "critical play here for " + city : r == 2 ? "big play here for " + city : r == 3 ? "important play for " + city
                  : city + " needs a big play here");
    Said(w, off, kCriticalPlay) = 1;
  }
  // The later the quarter, the likelier: a draw of 3 fails in the second quarter, and in the
  // fourth every draw passes.
  const bool quarterDraw = Draw(w, 4) <= p.Quarter;
  const bool windy = g.GameWindLevel >= 5 + Draw(w, 3);
  const bool draw = Draw(w, 2) == 1;
  // Wind concerns both teams, so it is kept under side 1 whoever has the ball and told once a game
  // rather than once a side.
  if (g.DrivePlays == 0 && quarterDraw && windy && Said(w, 1, kWindyConditions) == 0 && draw) {
    const long r = Draw(w, 10);
    AppendLine(w, r <= 2 ? "very windy on the field" : r == 3 ? "very windy conditions" : "extremely windy conditions");
    Said(w, 1, kWindyConditions) = 1;
  }
}

void DescribePlayContext(World& w) {
  // A penalty silences all the remarks below, the drive line included.
  if (w.penalty.PenaltyFlag != "N") return;
  const PlayState& p = w.play;
  const GameState& g = w.game;
  const int off = p.OffenseSide;
  // A draw of 3 asks for at least 9 plays in the drive.
  const bool longDrive = g.DrivePlays >= 6 + Draw(w, 6);
  const int diff = std::abs(g.Score[off] - g.Score[p.DefenseSide]);
  if (p.Quarter >= 3 && (p.Down == 3 || p.Down == 4) && p.YardsGained > p.YardsToGo && longDrive && diff < 8 &&
      Said(w, off, kDriveAlive) == 0) {
    AppendLine(w, OffenseCity(w), " keeps the drive alive");
    Said(w, off, kDriveAlive) = 1;
  }
  // Stands after the drive remark, so that one can still be told on a fumble or touchdown while
  // the rest cannot.
  if (p.FumbleFlag != "N" || p.TouchdownFlag == "Y") return;
  // Each of these decides for itself whether to speak, so one play can bring several remarks, in
  // this order.
  DescribePasserLastGame(w);
  DescribeRunnerLastGame(w);
  DescribeReceiverLastGame(w);
  DescribeBeatenDouble(w);
  DescribePoundingAway(w);
  DescribeTacklingMachine(w);
  DescribePasserForm(w);
}

}  // namespace tf
