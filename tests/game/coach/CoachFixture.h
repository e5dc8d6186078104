#pragma once
// A game between two small in-memory sides for the computer coach's tests: side 1 has the
// ball, both teams are computer-coached, the clock and down are set by each test, and the
// random source is either a script of draws or a constant value.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/Formations.h"
#include "model/World.h"
#include "support/Random.h"

namespace tf::test {

using tf::ConstantRandom;

inline constexpr double kLowDraws = 0.0;      // r(n) = 1, u = 0
inline constexpr double kHighDraws = 0.99999;  // r(n) = n, u just below 1

// One scripted draw: r(n) = k, or where n is 0 the uniform value u itself (see Uniform).
struct Draw {
  constexpr Draw(long upTo, long value) : n(upTo), k(static_cast<double>(value)) {}
  long n;
  double k;
};
using Draws = std::vector<Draw>;
inline constexpr Draw Uniform(double u) {
  Draw d(0, 0);
  d.k = u;
  return d;
}
// r(0), the draw over an empty total, which still takes a draw (its uniform value u).
inline constexpr long kUpToNothing = -1;
inline constexpr Draw UpToNothing(double u) {
  Draw d(kUpToNothing, 0);
  d.k = u;
  return d;
}

// Scripts joined in the order they are drawn.
inline Draws Then(std::initializer_list<Draws> parts) {
  Draws all;
  for (const Draws& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct CoachGame {
  std::unique_ptr<World> w = MakeWorld();
  ScriptedRandom script;

  explicit CoachGame(int season = 2000, const std::string& kind = "P") {
    World& g = *w;
    FillFormationTables(g);
    for (int y = 1900; y <= 2100; ++y) {
      g.era.EraRushAttempts[1][y] = 45;
      g.era.EraPassAttempts[1][y] = 50;
      g.era.EraSacksPer100[1][y] = 10;
      g.era.SeasonGames[1][y] = 16;
    }
    for (int s = 1; s <= 2; ++s) {
      Side& side = g.sides[s];
      side.SideTeamNumber = s;
      side.SideTeamHeader.SeasonYear = season;
      side.SideTeamHeader.TeamKind = kind;
      side.SideCoachType = "C";
      g.game.TimeoutsLeft[s] = 3;
      g.game.AudiblesLeft[s] = 3;
    }
    g.league.LeagueRules.SeasonYear = season;
    g.league.LeagueRules.LeagueType = "P";
    g.game.GameInProgress = "Y";
    g.game.GameStarted = "Y";
    g.game.GameKind = "L";
    g.play.OffenseSide = 1;
    g.play.DefenseSide = 2;
    g.play.Quarter = 1;
    g.game.QuarterSecondsLeft = 900;
    g.play.Down = 1;
    g.play.YardsToGo = 10;
    g.play.YardsToGoal = 75;
    g.program.Random = &script;
  }

  World& operator*() { return *w; }
  World* operator->() { return w.get(); }
  Side& offence() { return w->sides[1]; }
  Side& defence() { return w->sides[2]; }
  GamePlanRecord& offencePlan() { return w->league.GamePlans[1]; }
  GamePlanRecord& defencePlan() { return w->league.GamePlans[2]; }

  void Score(int offence, int defence) {
    w->game.Score[1] = offence;
    w->game.Score[2] = defence;
  }
  void Clock(int quarter, long seconds) {
    w->play.Quarter = quarter;
    w->game.QuarterSecondsLeft = seconds;
  }
  void Ball(int down, int toGo, int toGoal) {
    w->play.Down = down;
    w->play.YardsToGo = toGo;
    w->play.YardsToGoal = toGoal;
  }
  void Use(RandomSource& source) { w->program.Random = &source; }
  // Queues r(n) = k.
  void Up(long n, long k) { script.PushUpTo(n, k); }
  void Queue(const Draws& draws) {
    for (const Draw& d : draws) {
      if (d.n == 0) script.Push(d.k);
      else if (d.n == kUpToNothing) script.PushUpToAt(0, d.k);
      else script.PushUpTo(d.n, static_cast<long>(d.k));
    }
  }
  // Draws past the script come from `rest`: the neighbour's choices a test does not pin.
  void ThenFrom(RandomSource& rest) { script.ContinueWith(&rest); }
  // Queues `count` draws of the uniform value u: the draws before the last ones a test pins.
  void Lead(double u, long count) { script.PushUnpinned(u, count); }
};

// How many draws `choose` makes on this game from a source of the constant value u; the game's
// source is the script again afterwards. A test that pins a choice's last draws counts the ones
// before them this way (they are the same constant in the scripted run).
template <class Choose>
long DrawsMade(CoachGame& g, double u, Choose choose) {
  ConstantRandom source(u);
  g.Use(source);
  choose(*g);
  g.Use(g.script);
  return source.Drawn();
}

}  // namespace tf::test

namespace tf::test {

// Roster slots of the offence built by FillOffence.
enum OffencePlayer : int {
  kQb = 1, kBack1 = 2, kBack2 = 3, kWr1 = 4, kWr2 = 5, kWr3 = 6, kTe = 7, kLine = 8,  // 8..12 the line
  kKicker = 13, kBack3 = 14, kWr4 = 15, kWr5 = 16, kTe2 = 17, kTe3 = 18
};

// The offence (side 1) with a quarterback, two backs, three receivers, a tight end, a line and
// a kicker, every one in his slots of every formation; real-life lines of a 16-game season.
inline void FillOffence(CoachGame& g) {
  World& w = *g;
  Side& s = g.offence();
  struct Man {
    int slot;
    const char* off;
    int rushes, rushYards, receptions, recYards, recLong, passes;
  } men[] = {
      {kQb, "QB", 40, 100, 0, 0, 0, 500},         {kBack1, "RB", 250, 1100, 40, 320, 30, 0},
      {kBack2, "RB", 50, 200, 20, 150, 20, 0},     {kWr1, "WR", 0, 0, 80, 1200, 60, 0},
      {kWr2, "WR", 0, 0, 60, 800, 45, 0},          {kWr3, "WR", 0, 0, 30, 390, 40, 0},
      {kTe, "TE", 0, 0, 40, 440, 30, 0},           {kBack3, "RB", 30, 110, 5, 30, 10, 0},
      {kWr4, "WR", 0, 0, 20, 240, 35, 0},          {kWr5, "WR", 0, 0, 10, 120, 25, 0},
      {kTe2, "TE", 0, 0, 15, 150, 20, 0},          {kTe3, "TE", 0, 0, 8, 70, 15, 0},
      {kKicker, "K", 0, 0, 0, 0, 0, 0},
  };
  for (const Man& m : men) {
    PlayerRecord& pr = s.Players[m.slot];
    pr.PlayerTeam = s.SideTeamNumber;
    pr.OffPosition = m.off;
    StatLine& real = s.StatLines[1][m.slot];
    real.Games = 16;
    real.SeasonYearCode = s.SideTeamHeader.SeasonYear - 1850;
    real.RushAttempts = m.rushes;
    real.RushYards = m.rushYards;
    real.Receptions = m.receptions;
    real.ReceivingYards = m.recYards;
    real.ReceivingLong = m.recLong;
    real.PassAttempts = m.passes;
    s.PlayerExtras[m.slot].BaselineRushAttempts[3] = m.rushes / 16;
    s.PlayerExtras[m.slot].BaselineReceptions[3] = m.receptions / 16;
    s.PlayerExtras[m.slot].OffenseSlots[1] = 1;
    w.play.Energy[1][m.slot] = 100;
  }
  for (int line = kLine; line < kLine + 5; ++line) {
    s.Players[line].PlayerTeam = s.SideTeamNumber;
    s.Players[line].OffPosition = "OL";
    s.StatLines[1][line].Games = 16;
    w.play.Energy[1][line] = 100;
  }
  StatLine& kick = s.StatLines[1][kKicker];
  kick.FieldGoalsAttempted = 30;
  kick.FieldGoalsMade = 24;
  kick.FieldGoalLong = 50;
  s.FieldGoalKicker = kKicker;
  for (int f = 1; f <= 13; ++f) {
    int backs[] = {kBack1, kBack2, kBack3}, wrs[] = {kWr1, kWr2, kWr3, kWr4, kWr5}, tes[] = {kTe, kTe2, kTe3};
    int b = 0, r = 0, t = 0;
    for (int slot = 1; slot <= 5; ++slot) {
      const std::string pos = w.program.Formations.OffenseSlotPositions[f][slot].Str();
      s.OffenseLineups[f][slot] = pos == "RB" ? backs[b++] : pos == "WR" ? wrs[r++] : tes[t++];
    }
    s.OffenseLineups[f][6] = kQb;
    for (int slot = 7; slot <= 11; ++slot) s.OffenseLineups[f][slot] = kLine + slot - 7;
  }
  for (int line = 1; line <= 2; ++line) {
    for (int p = 1; p <= 18; ++p) {
      s.StatLines[line][p].SeasonYearCode = s.SideTeamHeader.SeasonYear - 1850;
    }
  }
  w.game.RunShareCorrection[1] = 1;
  w.game.RunShareCorrection[2] = 1;
}

// A plan for the offence that uses formation f in every situation, a run share of `run` and
// equal run and pass preferences, and the fourth-down level `level` everywhere.
inline void PlainOffencePlan(CoachGame& g, int f = 1, int run = 50, int level = 2) {
  GamePlanRecord& plan = g.offencePlan();
  plan.BaseOffenseFormation = 1;
  for (long i = 0; i < 28; ++i) {
    for (int row = 1; row <= 5; ++row) plan.OffPlatoons[row].Cells[i] = f;
    plan.OffRunPercent.Cells[i] = run;
    for (int row = 1; row <= 4; ++row) plan.OffRunPrefs[row].Cells[i] = 10;
    for (int row = 1; row <= 6; ++row) plan.OffPassPrefs[row].Cells[i] = 10;
  }
  for (long i = 0; i < 49; ++i) plan.FourthDownTable.Cells[i] = level;
  plan.LongFieldGoalSetting = 2;
  plan.NextGameOffenseAdjust = 5;
  for (int f2 = 1; f2 <= 3; ++f2) plan.OffFormationBase[f2] = 0;
  for (long f2 = 1; f2 <= 13; ++f2) g->league.LeagueRules.EligibleOffFormations[f2] = 1;
}

}  // namespace tf::test

namespace tf::test {

// The defence (side 2): seven linemen (1..7), four linebackers (8..11) and seven backs
// (12..18), each lineup of every formation filled from them in slot order.
inline void FillDefence(CoachGame& g) {
  World& w = *g;
  Side& s = g.defence();
  const char* positions[] = {"", "DE", "DE", "DT", "DT", "DL", "DL", "DL", "OLB", "ILB", "ILB", "OLB",
                             "CB", "CB", "S", "S", "DB", "DB", "DB"};
  for (int p = 1; p <= 18; ++p) {
    s.Players[p].PlayerTeam = s.SideTeamNumber;
    s.Players[p].DefPosition = positions[p];
    s.StatLines[1][p].Games = 16;
    s.PlayerExtras[p].PassRush = 5;
    w.play.Energy[2][p] = 100;
  }
  for (int f = 1; f <= 16; ++f) {
    int line = 1, backer = 8, back = 12;
    for (int slot = 1; slot <= 11; ++slot) {
      const std::string pos = w.program.Formations.DefenseSlotPositions[f][slot].Str();
      const bool isLine = pos == "DE" || pos == "DT" || pos == "DL";
      const bool isBacker = pos == "LB" || pos == "OLB" || pos == "ILB";
      const int p = isLine ? line++ : isBacker ? backer++ : back++;
      s.DefenseLineups[f][slot] = p;
      s.DefenseSlotByPlayer[f][p] = slot;
    }
  }
  GamePlanRecord& plan = g.defencePlan();
  plan.BaseDefenseFormation = 1;
  plan.GoalLineInside = 10;
  plan.NextGameDefenseAdjust = 5;
  for (long f = 1; f <= 16; ++f) w.league.LeagueRules.EligibleDefFormations[f] = 1;
  for (long i = 0; i < 28; ++i)
    for (int row = 1; row <= 5; ++row) plan.DefPlatoons[row].Cells[i] = 1;
  w.coach.PlanBaseFormation = 1;
  w.coach.PlanFormationsUsed.Fill(1);
  w.play.DefensiveFormation = 1;
  w.play.PriorDefenseFormation = 1;
  w.play.OffenseFormationIndex = 1;
  w.play.CurrentFormationIndex = 1;
}

}  // namespace tf::test
