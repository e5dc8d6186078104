#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/engine/rules/GameRules.h"
#include "RulesWorld.h"

namespace tf {
namespace {

using test::RulesGame;

// The candidate draws of CheckPenalties with nobody in the lineups (see PenaltyEngineTest).
void EmptyCandidateDraws(RulesGame& g) {
  test::EmptyLineCandidateDraw(g);
  test::EmptyOtherCandidateDraws(g);
  g.R(5, 1);
}

void Situation(RulesGame& g, const char* phase, int category, int down, int toGo, int toGoal, long gain) {
  g->penalty.PenaltyPhase = phase;
  g->penalty.PenaltyFlag = "Y";
  g->play.PlayCategory = category;
  g->play.Down = down;
  g->play.YardsToGo = toGo;
  g->play.YardsToGoal = toGoal;
  g->play.YardsGained = gain;
  g->play.OffensivePlayCall = category == 1 ? "DIVE" : "SHORT";
}

using Draws = std::vector<std::pair<long, long>>;  // RandomUpTo(n) = k, in order

// A holding drawn on a run: R(10) no screen holder, R(100) 50 "Holding", R(7) and R(5) no
// new holder, R(50) no crack-back.
const Draws kRunHolding = {{10, 2}, {100, 50}, {7, 2}, {5, 2}, {50, 2}};

void RunHoldingDraws(RulesGame& g) {
  for (auto [n, k] : kRunHolding) g.R(n, k);
}

// A defensive personal foul on a run: R(10) 8 the default offender, R(3) 2 no offside by the
// front, R(100) 30 (at most 40) a personal foul, and no holding on the run (R(100) 50).
const Draws kDefensivePersonalFoulOnARun = {{10, 8}, {3, 2}, {100, 30}, {5, 2}, {50, 2}, {3, 2}, {20, 2}, {100, 50}};

Draws Repeated(int times, const Draws& draws) {
  Draws all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), draws.begin(), draws.end());
  return all;
}

TEST(OffensivePenalty, ComputerDefenceChoosesByTheGainAndTheDown) {
  struct Case {
    const char* What;
    int Down, ToGo;
    long Gain;
    const char* Decision;
    int Yards;
    long GainAfter;
  };
  const std::vector<Case> cases = {
      {"holding on a 4-yard run on 3rd and 6: declined, 4th down follows", 3, 6, 4, "D", 0, 4},
      {"holding on a run that lost 3: declined", 1, 10, -3, "D", 0, -3},
      {"holding on a 4-yard run on 1st and 10: accepted, the play is wiped out", 1, 10, 4, "A", -10, 0},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Situation(g, "OFF", 1, c.Down, c.ToGo, 50, c.Gain);
    EmptyCandidateDraws(g);
    RunHoldingDraws(g);
    CheckPenalties(*g);
    const PenaltyState& pen = g->penalty;
    EXPECT_EQ(pen.PenaltyCallText, "Holding-Offense") << c.What;
    EXPECT_EQ(pen.PenaltyDecision, c.Decision) << c.What;
    EXPECT_EQ(pen.PenaltyYards, c.Yards) << c.What;
    EXPECT_EQ(g->play.YardsGained, c.GainAfter) << c.What;
    EXPECT_EQ(pen.PenaltyOnPlay, std::string(c.Decision) == "A" ? "Y" : "N") << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

TEST(OffensivePenalty, YardsByTheRulesOptionsAndHalfTheDistance) {
  struct Case {
    const char* What;
    int Category;
    int ToGoal;
    int Option;  // entry, value 1
    long FoulDraw;
    std::vector<std::pair<long, long>> After;  // draws after R(100)
    const char* Name;
    int Yards;
  };
  const std::vector<Case> cases = {
      {"personal foul at the own 24: half the distance", 1, 76, -1, 14, {{2, 2}, {50, 2}}, "Personal Foul-Offense", -12},
      {"personal foul at the own 40", 1, 60, -1, 14, {{2, 2}, {50, 2}}, "Personal Foul-Offense", -15},
      {"holding with the 15-yard option", 1, 50, 0, 50, {{7, 2}, {5, 2}, {50, 2}}, "Holding-Offense", -15},
      {"holding at the own 15: half the distance", 1, 85, -1, 50, {{7, 2}, {5, 2}, {50, 2}}, "Holding-Offense", -8},
      {"offside at the own 1: nothing", 1, 99, -1, 11, {{50, 2}}, "Offside-Offense", 0},
      {"offensive pass interference with its 15-yard option", 2, 50, 2, 50,
       {{7, 2}, {5, 2}, {100, 50}, {50, 2}, {20, 2}, {100, 10}, {10, 10}}, "Pass Interference-Offense", -15},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Situation(g, "OFF", c.Category, 1, 10, c.ToGoal, 0);
    if (c.Category == 2) g->play.PassResultCode = "C";
    if (c.Option >= 0) g->league.LeagueRules.PenaltyOptions[c.Option] = 1;
    EmptyCandidateDraws(g);
    g.R(10, 2);
    g.R(100, c.FoulDraw);
    for (auto [n, k] : c.After) g.R(n, k);
    CheckPenalties(*g);
    EXPECT_EQ(g->penalty.PenaltyCallText, c.Name) << c.What;
    EXPECT_EQ(g->penalty.PenaltyDecision, "A") << c.What;
    EXPECT_EQ(g->penalty.PenaltyYards, c.Yards) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

// Intentional grounding from the own 3: in nine cases of ten the passer stood in his end zone.
TEST(OffensivePenalty, GroundingInTheEndZoneIsASafety) {
  struct Case {
    long EndZone;
    int PenaltySafety;
    const char* SafetyFlag;
    int Yards;
  };
  for (const Case& c : std::vector<Case>{{9, 1, "Y", -4}, {10, 0, "N", -2}}) {
    RulesGame g;
    Situation(g, "OFF", 2, 2, 10, 97, 0);
    g->play.PassResultCode = "X";
    g->penalty.PlayFoulKind = "INTENTIONAL GROUNDING";
    g->narration.ThrownAway = 1;
    EmptyCandidateDraws(g);
    g.R(10, 2);  // no screen holder; the play's own foul ends the choice
    g.R(4, 2);   // 97 >= 100 - 2 - 2
    g.R(4, 2);
    g.R(10, c.EndZone);
    CheckPenalties(*g);
    const PenaltyState& pen = g->penalty;
    EXPECT_EQ(pen.PenaltyCallText, "Intentional Grounding-Offense") << c.EndZone;
    EXPECT_EQ(pen.PenaltySafety, c.PenaltySafety) << c.EndZone;
    EXPECT_EQ(g->play.SafetyFlag, c.SafetyFlag) << c.EndZone;
    EXPECT_EQ(pen.PenaltyYards, c.Yards) << c.EndZone;
    EXPECT_EQ(pen.PenaltyMustAccept, "Y") << c.EndZone;
    EXPECT_EQ(pen.PenaltyDecision, "A") << c.EndZone;
    EXPECT_EQ(pen.PenaltyLossOfDown, c.PenaltySafety == 1 ? "N" : "Y") << c.EndZone;
    EXPECT_EQ(g.Remaining(), 0u) << c.EndZone;
  }
}

TEST(DefensivePenalty, InterferenceAtTheSpotOfTheFoul) {
  struct Case {
    const char* What;
    int Option;
    int AirYards;
    int Yards;
  };
  const std::vector<Case> cases = {
      {"35 yards, spot of the foul, at the opponent's 20: the ball at the 1", 0, 35, 19},
      {"35 yards with the 15-yard option", 1, 35, 15},
      {"9 yards with the 15-yard option", 1, 9, 9},
      {"3 yards: at least 5", 0, 3, 5},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Situation(g, "DEF", 2, 2, 10, 20, 0);
    g->play.PassResultCode = "X";
    g->play.PassAirYards = c.AirYards;
    g->penalty.PlayFoulKind = "INTERFERENCE";
    g->league.LeagueRules.PenaltyOptions[6] = c.Option;
    EmptyCandidateDraws(g);
    g.R(10, 1);  // the default offender
    CheckPenalties(*g);
    const PenaltyState& pen = g->penalty;
    EXPECT_EQ(pen.PenaltyCallText, "Pass Interference-Defense") << c.What;
    EXPECT_EQ(pen.PenaltyYards, c.Yards) << c.What;
    EXPECT_EQ(pen.PenaltyAutoFirstDown, "Y") << c.What;
    EXPECT_EQ(pen.PenaltyDecision, "A") << c.What;
    EXPECT_EQ(pen.InterferenceTally, 1) << c.What;
    EXPECT_EQ(g->sides[2].PenaltiesToday, 1) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

// A personal foul on a touchdown run is carried to the kickoff only with more than 30
// seconds left.
TEST(DefensivePenalty, PersonalFoulOnATouchdownCarriedToTheKickoff) {
  struct Case {
    long Left;
    int ToKickoff;
    int KickoffYards;
  };
  for (const Case& c : std::vector<Case>{{40, 1, 15}, {20, 0, 0}}) {
    RulesGame g;
    Situation(g, "DEF", 1, 1, 10, 8, 8);
    g->play.TouchdownFlag = "Y";
    g->game.QuarterSecondsLeft = c.Left;
    g->league.LeagueRules.PenaltyFrequency = 10;
    g->league.LeagueRules.TdFoulOnKickoff = 1;
    EmptyCandidateDraws(g);
    for (auto [n, k] : kDefensivePersonalFoulOnARun) g.R(n, k);
    CheckPenalties(*g);
    EXPECT_EQ(g->penalty.PenaltyToKickoff, c.ToKickoff) << c.Left;
    EXPECT_EQ(g->penalty.KickoffPenaltyYards, c.KickoffYards) << c.Left;
    EXPECT_EQ(g.Remaining(), 0u) << c.Left;
  }
}

// One foul each: the situation, its own state, the draws after the candidates' and what the
// engine decides. A figure left empty is not looked at for that foul.
TEST(PenaltyEngine, SingleFoulsChosenAndEnforced) {
  struct Case {
    const char* What;
    const char* Phase;
    int Category, Down, ToGo, ToGoal;
    long Gain;
    void (*Set)(World&);
    Draws After;
    const char* CallText = nullptr;
    const char* Name = nullptr;
    std::optional<int> Yards = std::nullopt;
    const char* Decision = nullptr;
    const char* OnPlay = nullptr;
    const char* StatsPending = nullptr;
    const char* AutoFirstDown = nullptr;
    const char* AddedToPlay = nullptr;
    std::optional<long> GainAfter = std::nullopt;
    std::optional<int> PersonalFoulTally = std::nullopt;
  };
  const std::vector<Case> cases = {
      {.What = "offsetting penalties replay the down",
       .Phase = "OFF", .Category = 1, .Down = 2, .ToGo = 5, .ToGoal = 40, .Gain = 7,
       .Set = [](World& w) { w.penalty.OffsettingPenalties = "Y"; },
       .After = kRunHolding,
       .Name = "Offsetting Penalties", .Yards = 0, .Decision = "A", .OnPlay = "N", .StatsPending = "N"},
      // A shovel pass cannot draw an interference: the foul is drawn again from the start.
      {.What = "a shovel pass draws again instead of an interference",
       .Phase = "OFF", .Category = 2, .Down = 1, .ToGo = 10, .ToGoal = 50, .Gain = 3,
       .Set = [](World& w) {
         w.play.PassResultCode = "C";
         w.play.PassRoute = "SHOVEL";
       },
       .After = {{10, 2}, {100, 50}, {7, 2}, {5, 2}, {100, 50}, {50, 2}, {20, 2},
                 {100, 10},  // interference: drawn again
                 {10, 2},
                 {100, 11},  // offside
                 {100, 50}, {50, 2}, {20, 2},
                 {100, 50}},  // no interference now
       .CallText = "Offside-Offense", .Yards = -5},
      // Defensive holding on 3rd and 8 after a 3-yard completion: the coverage foul replaces the
      // offside (R(100) 3 within 5), R(10) 5 the secondary, R(100) 30 "Holding".
      {.What = "defensive holding short of the first down is accepted",
       .Phase = "DEF", .Category = 2, .Down = 3, .ToGo = 8, .ToGoal = 45, .Gain = 3,
       .Set = [](World& w) { w.play.PassResultCode = "C"; },
       .After = {{10, 8},    // default offender
                 {3, 2},     // offside by the front
                 {100, 50},  // d above 40: the offside stands
                 {100, 3},   // a coverage foul
                 {10, 5}, {5, 5}, {2, 2},
                 {100, 30},  // holding
                 {3, 2}},
       .CallText = "Holding-Defense", .Yards = 5, .Decision = "A", .OnPlay = "Y", .StatsPending = "N",
       .AutoFirstDown = "Y"},
      // An interference on a 12-yard completion past the line to gain, thrown 25 yards deep: the
      // foul's yards exceed the gain, so the computer offence must take them, and the
      // interference brings no first down of its own (R(100) 60: interference, not holding).
      {.What = "an interference longer than a completion past the line to gain",
       .Phase = "DEF", .Category = 2, .Down = 2, .ToGo = 10, .ToGoal = 60, .Gain = 12,
       .Set = [](World& w) {
         w.play.PassResultCode = "C";
         w.play.PassAirYards = 25;
       },
       .After = {{10, 8}, {3, 2}, {100, 50}, {100, 3}, {10, 5}, {5, 5}, {2, 2}, {100, 60}},
       .CallText = "Pass Interference-Defense", .Yards = 25, .Decision = "A", .OnPlay = "Y", .StatsPending = "N",
       .AutoFirstDown = "N", .GainAfter = 0},
      // A personal foul added to a 30-yard run that ends at the opponent's 12: half the distance
      // from the end of the play, and the run stands.
      {.What = "a personal foul added to the end of the run",
       .Phase = "DEF", .Category = 1, .Down = 1, .ToGo = 10, .ToGoal = 42, .Gain = 30,
       .Set = nullptr,
       .After = kDefensivePersonalFoulOnARun,
       .CallText = "Personal Foul-Defense", .Yards = 6, .StatsPending = "Y", .AddedToPlay = "Y", .GainAfter = 30,
       .PersonalFoulTally = 1},
      {.What = "a facemask the options do not allow is drawn again",
       .Phase = "DEF", .Category = 1, .Down = 1, .ToGo = 10, .ToGoal = 60, .Gain = 4,
       .Set = nullptr,
       .After = {{10, 8}, {3, 2},
                 {100, 10},  // a drawn facemask, not allowed: drawn again
                 {10, 8}, {3, 2},
                 {100, 50},  // the offside stands
                 {100, 50}},
       .CallText = "Offside-Defense"},
      {.What = "the play's own facemask on the tackle",
       .Phase = "DEF", .Category = 1, .Down = 1, .ToGo = 10, .ToGoal = 60, .Gain = 4,
       .Set = [](World& w) { w.penalty.PlayFoulKind = "FACEMASK TACKLE"; },
       .After = {{10, 8}, {7, 2}, {3, 2}, {2, 2}, {5, 2}},
       .CallText = "Grabbing The Facemask-Defense", .Yards = 15},
      // A blocked field goal on 4th and 5: the only foul the defence can draw is a 5-yard
      // offside, which equals the distance and is drawn again; the choice gives up after 1000
      // draws and the offside stands.
      {.What = "the redraw on a kicking play is bounded",
       .Phase = "DEF", .Category = 4, .Down = 4, .ToGo = 5, .ToGoal = 20, .Gain = 0,
       .Set = [](World& w) {
         w.kick.FieldGoalResult = "BK";
         w.sides[1].SideCoachType = "H";
       },
       .After = Repeated(1000, {{10, 8}, {3, 2}, {100, 50}}),
       .CallText = "Offside-Defense", .Yards = 5},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Situation(g, c.Phase, c.Category, c.Down, c.ToGo, c.ToGoal, c.Gain);
    if (c.Set) c.Set(*g);
    EmptyCandidateDraws(g);
    for (auto [n, k] : c.After) g.R(n, k);
    CheckPenalties(*g);
    const PenaltyState& pen = g->penalty;
    const auto expect = [&](const char* want, const std::string& got, const char* figure) {
      if (want) {
        EXPECT_EQ(got, want) << c.What << ": " << figure;
      }
    };
    expect(c.CallText, pen.PenaltyCallText, "call");
    expect(c.Name, pen.PenaltyName, "name");
    expect(c.Decision, pen.PenaltyDecision, "decision");
    expect(c.OnPlay, pen.PenaltyOnPlay, "on the play");
    expect(c.StatsPending, pen.StatsPending.Str(), "statistics pending");
    expect(c.AutoFirstDown, pen.PenaltyAutoFirstDown, "first down");
    expect(c.AddedToPlay, pen.PenaltyAddedToPlay, "added to the play");
    if (c.Yards) {
      EXPECT_EQ(pen.PenaltyYards, *c.Yards) << c.What;
    }
    if (c.GainAfter) {
      EXPECT_EQ(g->play.YardsGained, *c.GainAfter) << c.What;
    }
    if (c.PersonalFoulTally) {
      EXPECT_EQ(pen.PersonalFoulTally, *c.PersonalFoulTally) << c.What;
    }
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}


// A foul by the return team ("CLIP"). On a punt the return ends at the foul, at most 5 yards
// into the return, and the 10 yards (15 with the clipping option) become half the distance
// when that spot is nearer the return team's goal than twice the penalty. On a kickoff the
// spot is drawn back from the return's end and the return is cut; a return the kickers got
// back is declined.
TEST(ReturnPenalty, PuntAndKickoffSpotsAndYards) {
  struct Case {
    const char* What;
    int Category;
    int ToGoal;  // the punting team's distance to the goal, or the kickoff spot + the kick
    int Caught;  // a punt caught this far from the return team's goal
    int Return;
    int ClipOption;
    const char* Fumble;
    Draws After;      // the family's draws after the offender's; {0, p} is a uniform draw of p / 100
    double SpotDraw;  // the punt's spot draw (u)
    const char* Decision;
    int Spot, Yards, ReturnAfter;
  };
  const std::vector<Case> cases = {
      // Caught at the 3 and returned to the 14: the spot is Int(0.9 x 11) = 9, held to 5 yards
      // into the return (the 8); 8 is inside 20, so half the distance, Int(8 / 2 + 0.5) = 4.
      {"punt returned from the 3 to the 14", 3, 60, 3, 11, 0, "N", {{2, 1}}, 0.9, "A", 5, 4, 5},
      // Caught at the 30, 2 yards into the return: 32 to the goal, a whole 10 or 15.
      {"punt at the 30", 3, 70, 30, 20, 0, "N", {{2, 2}}, 0.1, "A", 2, 10, 2},
      {"punt at the 30, the 15-yard option", 3, 70, 30, 20, 1, "N", {{2, 2}}, 0.1, "A", 2, 15, 2},
      // Caught at the 20 and 5 yards up: 25 is inside 30, Int(25 / 2 + 0.5) = 13.
      {"punt at the 20, the 15-yard option", 3, 80, 20, 20, 1, "N", {{2, 2}}, 0.5, "A", 5, 13, 5},
      {"punt the kickers recovered: declined", 3, 70, 30, 20, 0, "O", {{2, 2}}, 0.5, "D", 5, 0, 20},
      // Caught at the goal line, returned 30: the spot is the end less R(5) 2 = 28; the cut
      // return Int(0.3 x 30) + R(30) 5 = 14.
      {"kickoff returned to the 30", 5, 100, 0, 30, 0, "N",
       {{2, 1}, {5, 2}, {2, 2}, {2, 2}, {5, 3}, {30, 5}}, -1, "A", 28, -10, 14},
      // The half-return spot: 0.5 x 30 - R(5) 1 = 14 is below 20 - R(5) 5, so the spot is
      // 20 - R(5) 4 = 16 and the yards half of it; the cut 9 + 30 = 39 is above 30: 10 + R(15) 7.
      {"kickoff foul deep in the return team's end", 5, 100, 0, 30, 0, "N",
       {{2, 2}, {5, 1}, {2, 2}, {2, 1}, {0, 0}, {5, 1}, {5, 5}, {5, 4}, {30, 30}, {15, 7}}, -1, "A", 16, -8, 17},
      // The three-quarter spot 5 + 0.85 x 60 - R(5) 1 = 55 is past midfield: 40 + R(9) 3.
      // The cut Int(18) + R(60) 40 = 58 is above 50: 10 + R(35) 20.
      {"kickoff returned from the 5 past midfield", 5, 95, 0, 60, 0, "N",
       {{2, 1}, {5, 1}, {2, 1}, {0, 50}, {5, 1}, {2, 2}, {9, 3}, {5, 1}, {60, 40}, {35, 20}}, -1, "A", 43, -10, 30},
      // A share of the return is rounded: 0.79 x 25 = 19.75 gives the 20, less R(5) 2; the 18
      // is inside 20, so half of it, 9. The cut Int(7.5) + R(25) 5 = 12.
      {"kickoff foul three quarters into a 25-yard return", 5, 100, 0, 25, 0, "N",
       {{2, 1}, {5, 2}, {2, 1}, {0, 30}, {5, 2}, {2, 2}, {5, 5}, {25, 5}}, -1, "A", 18, -9, 12},
      // Caught at the 10: 10 + 0.55 x 25 = 13.75 rounded, less R(5) 1, is the 23; a whole 10.
      {"kickoff foul half-way into a return from the 10", 5, 90, 0, 25, 0, "N",
       {{2, 2}, {5, 1}, {2, 2}, {2, 1}, {0, 10}, {5, 1}, {5, 5}, {25, 5}}, -1, "A", 23, -10, 12},
      {"kickoff the kickers recovered: declined", 5, 100, 0, 30, 0, "D",
       {{2, 1}, {5, 2}, {2, 2}, {2, 2}, {5, 3}}, -1, "D", 28, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    RulesGame g;
    World& w = *g;
    w.penalty.PenaltyPhase = "CLIP";
    w.penalty.PenaltyFlag = "Y";
    w.play.PlayCategory = c.Category;
    w.play.Down = 1;
    w.play.YardsToGo = 10;
    w.play.FumbleFlag = c.Fumble;
    w.play.TouchdownFlag = "N";
    w.league.LeagueRules.PenaltyOptions[5] = c.ClipOption;
    // A kickoff's return is the play's gain; the punt's return yards are left over from an
    // earlier punt and must not count.
    w.kick.KickReturnYards = c.Category == 3 ? c.Return : 11;
    if (c.Category == 5) w.play.YardsGained = c.Return;
    if (c.Category == 3) {
      w.play.YardsToGoal = c.ToGoal;
      w.kick.PuntYards = c.ToGoal - c.Caught;
    } else {
      w.kick.KickoffSpot = 35;
      w.kick.KickoffYards = c.ToGoal - 35;
      w.play.YardsToGoal = c.ToGoal;
    }
    test::EmptyLineCandidateDraw(g);
    if (c.Category == 5) {
      // A kickoff draws its line candidate again from the roster: a guard who qualifies.
      test::AddRosterPlayer(w, 1, 40, "G", "");
      w.sides[1].PlayerExtras[40].RunBlock = 3;
      g.R(100, 40);
      g.R(3, 2);
      g.R(2, 1);
      g.R(1000, 2);
    }
    test::EmptyOtherCandidateDraws(g);
    if (c.Category == 3) {
      g.R(15, 1);  // a punt's defensive candidates: formation 1's lineman, linebacker and back
      g.R(4, 1);
      g.R(3, 1);
      g.R(4, 1);
    }
    g.R(5, 1);   // the tackler's stand-in
    g.R(10, c.Category == 3 ? 2 : 10);  // the offender: the linebacker, or on a kickoff the guard
    if (c.Category == 3) g.U(c.SpotDraw);
    for (auto [n, k] : c.After) {
      if (n == 0)
        g.U(k / 100.0);
      else
        g.R(n, k);
    }
    CheckPenalties(w);
    const PenaltyState& pen = w.penalty;
    EXPECT_EQ(g.Remaining(), 0u);
    EXPECT_EQ(pen.PenaltyDecision, c.Decision);
    EXPECT_EQ(pen.PenaltySpot, c.Spot);
    EXPECT_EQ(pen.PenaltyYards, c.Yards);
    EXPECT_EQ(c.Category == 3 ? w.kick.KickReturnYards : w.play.YardsGained, c.ReturnAfter);
    if (c.Category == 5) {
      EXPECT_EQ(w.kick.KickReturnYards, 11);
    }
    EXPECT_EQ(pen.ReturnPenaltyFlag, "Y");
    const bool accepted = std::string(c.Decision) == "A";
    EXPECT_EQ(pen.PenaltyOnPlay, accepted ? "Y" : "N");
    EXPECT_EQ(w.play.FumbleFlag, accepted ? "N" : c.Fumble);
    const int returnSide = c.Category == 3 ? 2 : 1;
    EXPECT_EQ(pen.PenalizedSide, returnSide);
    EXPECT_EQ(pen.PenaltyChooserSide, 3 - returnSide);
    EXPECT_EQ(w.sides[returnSide].PenaltiesToday, accepted ? 1 : 0);
    EXPECT_EQ(w.sides[returnSide].PenaltyYardsToday, std::abs(c.Yards));
    if (c.Category == 5) {
      EXPECT_EQ(pen.PenalizedPlayer, 40);
      EXPECT_EQ(w.sides[1].PassingSplits[3][40].Penalties, accepted ? 1 : 0);
      EXPECT_EQ(w.sides[1].PassingSplits[3][40].PenaltyYardage, accepted ? -c.Yards : 0);
    }
  }
}

// A foul on the kicker of a good field goal: the computer offence keeps the points or takes
// the penalty by the clock, the automatic first down and the score before the kick's points
// are added. Fourth and 10 at the opponent's 20, where 15 yards become half the distance (10).
TEST(DefensivePenalty, FoulOnAGoodFieldGoalTheOffenceMayDecline) {
  struct Case {
    const char* What;
    bool Roughing;
    int Quarter;
    long Left;
    int Lead;  // before the kick's points
    const char* Decision;
    int Yards;
  };
  const std::vector<Case> cases = {
      // With 2:00 left a roughing foul's first down is worth more than the 3 points...
      {"roughing, 2:00 left, leading by 2", true, 4, 120, 2, "A", 10},
      // ...unless the kick leaves the offence level or at most 3 behind without its points:
      // trailing by 1, the kick puts it 2 ahead, and the points stand.
      {"roughing, 2:00 left, the kick puts it ahead by 2", true, 4, 120, -1, "D", 0},
      {"running into the kicker, 2:00 left: no first down", false, 4, 120, 2, "D", 0},
      // Inside 30 seconds the clock rule decides nothing and the first down's accept stands.
      {"roughing, 25 seconds left", true, 4, 25, 2, "A", 10},
      // Before the fourth quarter a first down is taken, 5 yards short of the distance are not;
      // in overtime the points always stand.
      {"roughing, second quarter", true, 2, 600, 7, "A", 10},
      {"running into the kicker, second quarter", false, 2, 600, 7, "D", 0},
      {"roughing in overtime", true, 5, 400, 0, "D", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    RulesGame g;
    World& w = *g;
    Situation(g, "DEF", 4, 4, 10, 20, 0);
    w.kick.FieldGoalResult = "G";
    w.play.Quarter = c.Quarter;
    w.game.QuarterSecondsLeft = c.Left;
    w.game.Score[1] = 20 + c.Lead;
    w.game.Score[2] = 20;
    EmptyCandidateDraws(g);
    g.R(10, 8);   // the default offender
    g.R(3, 2);    // the offside stands
    g.R(100, 3);  // a foul on the kicker
    g.R(10, c.Roughing ? 9 : 8);
    CheckPenalties(w);
    const PenaltyState& pen = w.penalty;
    EXPECT_EQ(g.Remaining(), 0u);
    EXPECT_EQ(pen.PenaltyCallText, c.Roughing ? "Roughing The Kicker-Defense" : "Running Into Kicker-Defense");
    EXPECT_EQ(pen.PenaltyDecision, c.Decision);
    EXPECT_EQ(pen.PenaltyYards, c.Yards);
  }
}

}  // namespace
}  // namespace tf
