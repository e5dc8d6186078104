// The decisions that make a punt: the deep man, the block and the bad snap, the kick's
// distance and where it ends, the human receiver's second decision, the fair catch and the
// return.

#include <algorithm>
#include <cmath>

#include "game/finders/Finders.h"
#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/engine/pass/PassFormulas.h"
#include "support/Numbers.h"

namespace tf::kicks {

namespace {

// The returner draws end by chance; with returners who never return punts they could go on
// for a very long time, so each search stops after this many rounds.
constexpr int kMaxReturnerRounds = 2000;

// Reads the current sides, which still match the snap here: on the path through RunPuntPlay,
// possession is swapped only later, in BookAndSpot.
int Receiving(const World& w) { return w.play.DefenseSide; }
int Kicking(const World& w) { return w.play.OffenseSide; }
// Tests the remembered kind as well as the call, because a bad snap replaces the call with a
// FUMBLEPUNT code.
bool QuickKick(const World& w) { return w.kick.PuntKindCalled == "PUNTQUICK" || w.play.OffensivePlayCall == "PUNTQUICK"; }
bool IsPuntKind(std::string_view call) { return IsOneOf(call, {"PUNTDEEP", "PUNTSIDELINE", "PUNTPOOCH", "PUNTQUICK"}); }

// Returns per game on the given stat line. The added 0.1 keeps a man with no games from dividing
// by zero; 32 returns in 16 games give about 1.99.
float PuntReturnRate(World& w, int side, int line, int slot) {
  const StatLine& l = Line(w, side, line, slot);
  return CSng(l.PuntReturns / (l.Games + 0.1));
}

int DefenceSlotPlayer(World& w, int side, int slot) {
  const int f = std::clamp(w.play.DefensiveFormation, 1, 16);
  return w.sides[side].DefenseLineups[f][slot];
}

// The raw block chance per 1000 of the kicker: his real-life blocks, raised by `raise` and
// `plus`, and by the spot.
long BlockBase(World& w, double raise, bool spotPlus) {
  // Uses the snap side once it has been set; while it is still 0, the current offence stands in.
  const StatLine& real = Line(w, Kicking(w), 1, PuntKicker(w, w.play.SnapOffenseSide > 0 ? w.play.SnapOffenseSide : Kicking(w)));
  // The 15 added punts damp small samples. One block in 10 punts gives 1 / 25 * 1000 = 40, and a
  // raise of 1.35 makes that 55.
  long b = CLng(real.PuntsBlocked / (real.Punts + 15.0) * 1000);
  b = CLng(b * raise + 1);
  // A kicker with 30 or more punts is held to 30 per 1000 before the spot is applied; one with
  // fewer meets only the final limit of 50.
  if (real.Punts > 29 && b > 30) b = 30;
  const double plus = spotPlus ? 1 : 0;
  // YardsToGoal counts to the opponent's goal, so 99 is a snap at the kicking team's own 1. There
  // a capped 30 becomes 30 * 1.2 + 1 = 37 when spotPlus is set.
  switch (w.play.YardsToGoal) {
    case 99: b = CLng(b * 1.2 + plus); break;
    case 97: b = CLng(b * 1.15 + plus); break;
    case 96: b = CLng(b * 1.1 + plus); break;
    case 95: b = CLng(b * 1.05); break;
    default: break;
  }
  return std::min(b, 50L);
}

}  // namespace

// A quick kick is made by the man in slot 6 of the current offensive formation, any other punt by
// the side's punter. Block odds and kick distance both depend on this choice.
int PuntKicker(World& w, int side) {
  if (QuickKick(w)) return w.sides[side].OffenseLineups[std::clamp(w.play.OffensiveFormation, 1, 13)][6];
  return w.sides[side].Punter;
}

// With one deep man the first returner always gets the ball. With two, a draw of 1 or 2 out of 5
// names a man outright, and 3 to 5 starts a contest weighted by how often each returns punts in
// real life.
void ChoosePuntReturner(World& w) {
  const int side = Receiving(w);
  const Side& s = w.sides[side];
  KickState& k = w.kick;
  k.PuntReturnerIndex = s.PuntReturner1;
  if (Plan(w, side).DeepPuntReturners == 2) {
    for (int repeat = 0; repeat < kMaxReturnerRounds; ++repeat) {
      const long r = Draw(w, 5);
      if (r == 1) {
        k.PuntReturnerIndex = s.PuntReturner1;
      } else if (r == 2) {
        k.PuntReturnerIndex = s.PuntReturner2;
      } else {
        bool set = false;
        for (int round = 0; round < kMaxReturnerRounds && !set; ++round) {
          // Accepts with a chance of about a quarter of his returns per game, so a rate of 2
          // passes about half the time. The second man is tested even when the first has passed,
          // and he then replaces him.
          if (PuntReturnRate(w, side, 1, s.PuntReturner1) >= CSng(4 * CSng(Rnd(w)))) {
            k.PuntReturnerIndex = s.PuntReturner1;
            set = true;
          }
          if (PuntReturnRate(w, side, 1, s.PuntReturner2) >= CSng(4 * CSng(Rnd(w)))) {
            k.PuntReturnerIndex = s.PuntReturner2;
            set = true;
          }
          // These 1 in 100 chances let the search end even when neither man has a punt return to
          // his name.
          if (Draw(w, 100) == 1) {
            k.PuntReturnerIndex = s.PuntReturner1;
            set = true;
          }
          if (Draw(w, 100) == 1) {
            k.PuntReturnerIndex = s.PuntReturner2;
            set = true;
          }
        }
      }
      const bool coin = Draw(w, 2) == 1;
      const int chosen = k.PuntReturnerIndex;
      const bool aheadOfPace = PuntReturnRate(w, side, 2, chosen) > PuntReturnRate(w, side, 1, chosen);
      if (!(coin && aheadOfPace)) break;
    }
  }
  w.play.BallCarrier = k.PuntReturnerIndex;
}

// Settles whether the kick is blocked and, if it is not, whether the snap goes wrong. A block is
// left in KickResult as "BK"; a bad snap sets "F" and also changes the play call, which is what
// LeaveForScrimmage looks at.
void DecideBlockAndBadSnap(World& w) {
  PlayState& p = w.play;
  KickState& k = w.kick;
  const int kicking = Kicking(w);
  long b = BlockBase(w, 1.35, true);
  if (k.PuntReturnCall != "BLOCK")
    b = CLng(b * 0.8);
  else
    b *= 2;
  // Each blocker adds a tenth. A base of 30 under a BLOCK call doubles to 60, and two blockers
  // make it 72 per 1000; under another call, without blockers, it falls to 24.
  const int blockers = KickBlockers(w, Receiving(w));
  if (blockers >= 1) b = CLng(b * (1 + 0.1 * blockers));
  if (b >= Draw(w, 1000)) k.KickResult = "BK";
  {
    // A defence watching for the fake gives up its block nine times in ten. OpenPunt has already
    // turned its call into WATCHFAKES, so it does not count as BLOCK here.
    const bool notBlocking = k.PuntReturnCall != "BLOCK" && k.WatchFake == "Y";
    const bool mostly = Draw(w, 10) < 10;
    if (notBlocking && mostly) k.KickResult = "";
  }
  // Must be stored before a bad snap overwrites the call, since the kicker and the later punt
  // tests are found from the remembered kind.
  k.PuntKindCalled = p.OffensivePlayCall.Text();

  if (k.KickResult != "BK") {
    const PlayerRecord& snapper = Player(w, kicking, w.sides[kicking].LongSnapper);
    const int grades = snapper.BaseRunBlock + snapper.BasePassBlock;
    int r = 0;
    // From 2002 on a marked long snapper gets no penalty points. Others collect them for the era,
    // for a position off the line's centre group and for low grades.
    if (!(Team(w, kicking).SeasonYear > 2001 && snapper.IsLongSnapper != 0)) {
      if (Team(w, kicking).SeasonYear > 2001) r += 1;
      if (!IsOneOf(snapper.OffPosition.Get(), {"C", "C-G", "C-T", "OL"})) r += 3;
      if (grades < 3) r += 3;
    }
    // The lower limit of 1 protects the division below. BadSnapOdds is the N of "1 in N": grades
    // of 6 and r = 1 give 60 + 300 = 360, while grades of 2 and r = 7 give about 63.
    r = std::clamp(r, 1, 15);
    k.BadSnapOdds = std::max(CInt(10.0 * grades + 300.0 / r), static_cast<std::int16_t>(30));
    // All three draws are made whatever the others show. Besides the snapper's odds there is a
    // flat 1 in 2000, and 1 in 400 for a punter who has carried the ball in real life.
    const bool odds = Draw(w, k.BadSnapOdds) == 1;
    const bool rare = Draw(w, 2000) == 1;
    const bool runnerDraw = Draw(w, 400) == 1;
    const bool runner = Line(w, kicking, 1, w.sides[kicking].Punter).RushAttempts > 0 && runnerDraw;
    if (odds || rare || runner) {
      k.KickResult = "F";
      p.OffensivePlayCall = Draw(w, 3) == 1 ? "FUMBLEPUNT-RUN" : "FUMBLEPUNT";
      if (k.PuntKindCalled == "PUNTQUICK" && p.OffensivePlayCall == "FUMBLEPUNT-RUN") {
        const int six = w.sides[kicking].OffenseLineups[std::clamp(p.OffensiveFormation, 1, 13)][6];
        // Passes for sure with at most one real-life punt, half the time with two and never with
        // more. With the two draws after it, at most 1 run in 70 is turned back into a plain
        // fumble.
        const bool seldom = Draw(w, 2) >= Line(w, kicking, 1, six).Punts;
        const bool seventh = Draw(w, 7) == 1;
        if (seldom && seventh && Draw(w, 10) == 1) p.OffensivePlayCall = "FUMBLEPUNT";
      }
    }
  }
  // Records the chance for display, not the one just rolled: it leaves out the return call, the
  // blockers and the extra point for the spot.
  w.game.PlayPuntBlockPct[PlayIndex(w)] = PuntBlockChanceShown(w);
}

// Dividing by 10 turns a chance per 1000 into a percentage, so 30 is shown as 3.0 and the limit of
// 50 as 5.0.
double PuntBlockChanceShown(World& w) { return BlockBase(w, 1.3, false) / 10.0; }

// Works as a chain of rules in which a later one may overwrite the result or the distance set by
// an earlier one, so their order matters. A blank KickResult at the end means the ball can still
// be fielded.
void DecidePuntKick(World& w) {
  PlayState& p = w.play;
  KickState& k = w.kick;
  const LongCode& call = p.OffensivePlayCall;
  const int ytg = p.YardsToGoal;
  if (call == "PUNTDEEP") {
    if (Draw(w, 100) <= 5) {
      k.KickResult = "OB";
      if (Draw(w, 3) == 1) k.KickResult = "RD";
    }
  } else if (call == "PUNTPOOCH" || call == "PUNTQUICK") {
    if (Draw(w, 100) <= 2) k.KickResult = "OB";
  } else if (call == "PUNTSIDELINE") {
    const long r = Draw(w, 100);
    // Sideline punts go out of bounds 92, 75 or 65 times in 100, less often the farther the goal
    // is.
    if ((ytg <= 45 && r < 93) || (ytg >= 46 && ytg <= 55 && r < 76) || (ytg > 55 && r < 66)) k.KickResult = "OB";
  }

  const int kicker = PuntKicker(w, Kicking(w));
  const StatLine& real = Line(w, Kicking(w), 1, kicker);
  // A kicker without real-life punts is given a 30-yard average.
  double base = real.Punts > 0 ? static_cast<double>(real.PuntYardage) / real.Punts : 30;
  k.PuntYards = ComputePuntDistance(w, base);

  // The bar lies between 21 and 30 yards, so a punt of 21 or less always goes out and one over 30
  // never does by this rule.
  if (20 + Draw(w, 10) >= k.PuntYards) k.KickResult = "OB";
  // A free kick drops any result drawn so far, but it can still become a touchback below.
  if (p.SafetyFlag == "Y") k.KickResult = " ";
  if (k.KickResult == "BK") k.PuntYards = -static_cast<int>(5 + Draw(w, 10));
  // The distance is cut back to the goal line: from 40 yards out a 47-yard kick is stored as 40
  // with "TB".
  if (k.PuntYards >= ytg) {
    k.KickResult = "TB";
    k.PuntYards = ytg;
  }
  // A ball left to roll gains 1 to 8 yards, and one time in three as much again, then ends without
  // a return. If the roll reaches the goal, it is a touchback twice in ten and otherwise stops 1
  // to 5 yards short.
  if (k.PuntReturnCall == "LETROLL" && k.KickResult != "TB" && k.KickResult != "BK") {
    k.PuntYards += static_cast<int>(Draw(w, 8));
    if (Draw(w, 3) == 1) k.PuntYards += static_cast<int>(Draw(w, 8));
    k.KickResult = Draw(w, 3) == 1 ? "OB" : "RD";
    if (k.PuntYards >= ytg) {
      if (Draw(w, 10) <= 2) {
        k.KickResult = "TB";
        k.PuntYards = ytg;
      } else {
        k.PuntYards = static_cast<int>(ytg - Draw(w, 5));
      }
    }
  }
  if (k.PuntReturnCall == "FAIRCATCH" && k.PuntYards > 10 && !IsOneOf(k.KickResult, "RD", "OB", "TB", "BK") && k.LongPuntRolls == 0)
    k.KickResult = "FC";
  {
    // A ball coming down within about 1 to 3 yards of the goal still goes in for a touchback once
    // in 30.
    const bool near = ytg - k.PuntYards < 2 + Draw(w, 3);
    const bool rare = Draw(w, 30) == 1;
    if (near && rare) {
      k.KickResult = "TB";
      k.PuntYards = ytg;
    }
  }
  k.LongPuntRolls = 0;
  if (p.SafetyFlag != "Y") {
    // A punt of 68 yards or more always counts as long and one under 56 never does. In between the
    // draws decide, with 1 chance in 20 for those that pass only the second bar.
    const bool longKick = k.PuntYards >= 58 + Draw(w, 10);
    const bool longer = k.PuntYards >= 55 + Draw(w, 15);
    const bool rare = Draw(w, 20) == 1;
    if (longKick || (longer && rare)) k.LongPuntRolls = 1;
  }
  // A long punt is over the returner's head, so unless it is already dead it ends without a
  // return.
  if (k.LongPuntRolls == 1 && !IsOneOf(k.KickResult, "OB", "RD", "TB")) k.KickResult = call == "PUNTSIDELINE" ? "OB" : "RD";
  k.PuntOverReturnerFlag = k.LongPuntRolls;
}

// Gives a rounded mark for where the ball should land, blurred by a new draw at each step. At 12
// yards from the goal the answer is 10 one time in seven and otherwise 15. Zero means too close or
// too far to ask about.
int PuntLandingMark(World& w) {
  const int d = w.play.YardsToGoal - w.kick.PuntYards;
  if (d <= Draw(w, 3)) return 0;
  if (d <= Draw(w, 7)) return 5;
  if (d <= 5 + Draw(w, 7)) return 10;
  if (d <= 11 + Draw(w, 7)) return 15;
  if (d <= 19 + Draw(w, 5)) return 20;
  return 0;
}

bool ReceiverGetsSecondDecision(World& w, int mark) {
  const bool human = w.sides[Receiving(w)].SideCoachType == "H";
  // Marks of 5, 10 and 15 are always in range; 20 passes only when the limit is 21 or 22, two
  // times in five. A touchback needs no test of its own, as its mark is 0.
  const long upper = 17 + Draw(w, 5);
  const bool inRange = mark >= 1 && mark < upper;
  return human && inRange && !IsOneOf(w.kick.KickResult, "OB", "BK", "RD") && w.play.SafetyFlag != "Y" &&
         w.play.OffensivePlayCall != "PUNTQUICK";
}

// Works out the return average while the human receiver is deciding. The yards that
// ComputePuntReturn gives back are dropped, because the real return is computed later by
// ResolvePuntReturn.
void PuntReturnAverageForDecision(World& w) {
  KickState& k = w.kick;
  const int kicking = Kicking(w);
  const StatLine& ret = Line(w, Receiving(w), 1, k.PuntReturnerIndex);
  k.ReturnAverage = ret.PuntReturns > 0 ? static_cast<double>(ret.PuntReturnYards) / ret.PuntReturns : 3;
  const StatLine& kicker = Line(w, kicking, 1, PuntKicker(w, kicking));
  double a = 0;
  // The kicker's record counts only after more than 15 returns, and moves the average by at most
  // 5. If he allows about 10 a return and the returner averages 14, the change is about -4.
  if (kicker.PuntsReturned > 15)
    a = std::clamp(kicker.PuntReturnYardsAllowed / (kicker.PuntsReturned + 0.01) - k.ReturnAverage, -5.0, 5.0);
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const std::string kind = Team(w, kicking).TeamKind.Get();
  double weight = 3;
  if (rules.STCoverageOption == 1 && kind == "P") {
    const double v = kicker.PuntsReturned < 10 ? 0 : std::clamp(kicker.PuntReturnYardsAllowed / (kicker.PuntsReturned + 0.1), -1.0, 1.0);
    weight = 3 - v;
  }
  if (rules.STCoverageOption == 1) {
    // A higher coverage total lowers the expected return. For kind "D" the kicker's own effect is
    // also halved.
    const double total = w.sides[kicking].StCoverageTotal;
    if (kind == "P") a += 0.25 * (weight - total);
    if (kind == "D") a = a / 2 + 0.5 * (3 - total);
  }
  // Each of the first three coverage men adds 2 yards if his SpecialTeamsLevel is 0 and his
  // positions are those of a lineman rather than a back or receiver.
  for (int i = 1; i <= 3; ++i) {
    const int man = w.sides[kicking].StCoveragePlayers[i];
    if (Usage(w, kicking, man).SpecialTeamsLevel != 0) continue;
    const PlayerRecord& rec = Player(w, kicking, man);
    if (!IsOneOf(rec.OffPosition.Get(), {"RB", "RB-WR", "WR", "TE", "TE-WR"}) && IsOneOf(rec.DefPosition.Get(), {"", "DL", "DE", "DT"}))
      a += 2;
  }
  // For a kicker with no returned punts the whole adjustment is dropped, coverage included.
  if (kicker.PuntsReturned != 0) k.ReturnAverage += a;
  double average = k.ReturnAverage, n = 0, t = 0, q = 0;
  ComputePuntReturn(w, average, n, t, q);
}

// Turns a kick that is still open into a fair catch, a dead ball or a return. Both entries of the
// play pass through here, so a human's second call is applied at this point.
void DecideResultAfterKick(World& w) {
  PlayState& p = w.play;
  KickState& k = w.kick;
  const int kicking = Kicking(w), receiving = Receiving(w);
  if (IsPuntKind(k.PuntKindCalled.empty() ? p.OffensivePlayCall.Text() : std::string_view(k.PuntKindCalled)) && !IsOneOf(k.KickResult, "F", "TB", "OB", "RD", "BK")) {
    StatLine& punter = Line(w, kicking, 1, w.sides[kicking].Punter);
    // Written back to the stat line, so that punts less returns cannot go negative in the share
    // below.
    if (punter.PuntsReturned > punter.Punts) punter.PuntsReturned = punter.Punts;
    const StatLine& ret = Line(w, receiving, 1, k.PuntReturnerIndex);
    double f = ret.FairCatches;
    // Early returners with no fair catches listed are given an estimate: 10 returns count as 3.4
    // fair catches.
    if (ret.PuntReturns > 5 && Team(w, receiving).SeasonYear < 1950 && f == 0) f = 0.34 * ret.PuntReturns;
    const double punts = punter.Punts, returned = punter.PuntsReturned;
    // Scales by the share of the punter's kicks that were not returned, with 0.48 as neutral: 50
    // punts and 26 returns leave f unchanged.
    f = f * (punts - returned) / std::max(punts, 1.0) / 0.48;
    f = std::min(f, static_cast<double>(ret.PuntReturns));
    {
      const bool fifth = Draw(w, 5) == 1;
      const bool few = ret.PuntReturns < Draw(w, 10);
      if (f == 0 && fifth && few && ret.FairCatches != 0) f = 1;
    }
    if (Team(w, receiving).SeasonYear == 1965) f *= 0.61;
    f *= 1.05;
    {
      // With 20 returns, 10 fair catches and that neutral punter, f is 10.5, so 10 of the 30
      // possible draws give a fair catch.
      const bool catches = f >= Draw(w, ret.PuntReturns + ret.FairCatches);
      // A receiver who chose to return at his second decision is not overruled by this draw.
      if (k.SecondCallReturn != 1 && p.SafetyFlag != "Y" && catches && k.PuntYards > 20) {
        k.KickResult = "FC";
        const bool mostly = Draw(w, 100) <= 99;
        // Close to the goal the returner nearly always lets the ball go instead of catching it. It
        // is then a touchback in a third of cases, "RD" in two ninths and "OB" in four ninths.
        const bool nearGoal = p.YardsToGoal - k.PuntYards < 3 + Draw(w, 5);
        if (mostly && nearGoal) {
          k.KickResult = "OB";
          if (Draw(w, 3) == 1) k.KickResult = "RD";
          if (Draw(w, 3) == 1) {
            k.KickResult = "TB";
            k.PuntYards = p.YardsToGoal;
          }
        }
      }
    }
    const GameState& g = w.game;
    if (w.sides[receiving].SideCoachType == "C" && p.Quarter == 4 && std::abs(g.Score[1] - g.Score[2]) > 21 && k.KickResult == "RET" &&
        k.PuntYards > 20) {
      if (Draw(w, 2) == 1) k.KickResult = "FC";
      const bool coin = Draw(w, 2) == 1;
      if (g.Score[1] - g.Score[2] > 29 && coin) k.KickResult = "FC";
    }
    // A called fair catch has the last word over the draws above, provided the ball has not
    // reached the goal line.
    if (k.PuntReturnCall == "FAIRCATCH" && k.PuntYards > 10 && k.PuntYards < p.YardsToGoal) k.KickResult = "FC";
  }
  // A result that is still blank becomes a return here, which is what ResolvePuntReturn tests for.
  if (!IsOneOf(k.KickResult, "BK", "F", "OB", "TB", "FC", "RD") && k.PuntReturnCall != "LETROLL") k.KickResult = "RET";
}

// Sets the return average, the yards, the fumble and sometimes the tackler. BookAndSpot later
// works out the new spot from KickReturnYards.
void ResolvePuntReturn(World& w) {
  PlayState& p = w.play;
  KickState& k = w.kick;
  const int kicking = Kicking(w), receiving = Receiving(w);
  if (!IsPuntKind(k.PuntKindCalled.empty() ? p.OffensivePlayCall.Text() : std::string_view(k.PuntKindCalled))) return;
  auto catcher = [&]() {
    // A quick kick finds no returner back, so the man in defensive slot 10 or 11 fields it, drawn
    // anew at each call.
    if (k.PuntKindCalled == "PUNTQUICK") return DefenceSlotPlayer(w, receiving, static_cast<int>(10 + Draw(w, 2) - 1));
    return k.PuntReturnerIndex;
  };
  int r = catcher();
  const StatLine& ret = Line(w, receiving, 1, r);
  k.ReturnAverage = ret.PuntReturns > 0 ? static_cast<double>(ret.PuntReturnYards) / ret.PuntReturns : 5;
  const StatLine& punter = Line(w, kicking, 1, w.sides[kicking].Punter);
  // Moves the average by how far the punter's allowed return differs from 8 yards, or 6 in older
  // leagues: a returner at 10 facing a punter who allows 9.5 gets 11.5.
  if (punter.PuntsReturned > 0)
    k.ReturnAverage += static_cast<double>(punter.PuntReturnYardsAllowed) / punter.PuntsReturned -
                       (w.league.LeagueRules.SeasonYear < 1960 ? 6 : 8);
  // The two era corrections cancel out when both teams are from before 1945.
  if (Team(w, kicking).SeasonYear < 1945) k.ReturnAverage += 7;
  if (Team(w, receiving).SeasonYear < 1945) k.ReturnAverage -= 7;
  k.ReturnAverage = std::max(k.ReturnAverage, 0.0);
  r = catcher();

  if (k.KickResult == "RET") {
    if (p.TouchdownFlag != "Y") {
      const StatLine& real = Line(w, receiving, 1, r);
      double fumbles = real.Fumbles, rushes = real.RushAttempts, catches = real.Receptions;
      double punts = real.PuntReturns, kicks = real.KickReturns, sacks = real.TimesSacked;
      p.FumbleFlag = CheckForFumble(w, fumbles, rushes, catches, punts, kicks, sacks);
    }
    double average = k.ReturnAverage, n = 0, t = 0, q = 0;
    k.KickReturnYards = ComputePuntReturn(w, average, n, t, q);
    // The fumble is drawn before the yards are known, so a return that scores has to take it back.
    if (p.TouchdownFlag == "Y") p.FumbleFlag = "N";
    // On a third of long returns the punter is the one who makes the tackle. The bar lies between
    // 16 and 25 yards.
    const bool third = Draw(w, 3) == 1;
    const bool longReturn = k.KickReturnYards > 15 + Draw(w, 10);
    if (third && longReturn) {
      p.Tackler = w.sides[kicking].Punter;
      p.TacklerName = Surname(w, kicking, p.Tackler);
    }
  } else if (k.KickResult != " " && !k.KickResult.empty()) {
    // A dead ball must leave no return yards, since the spot calculation always subtracts them.
    k.KickReturnYards = 0;
  }
}

}  // namespace tf::kicks
