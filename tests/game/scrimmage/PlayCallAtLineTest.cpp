/*
 * Checks the steps between a called play and the snap, mostly one step function per test, on a
 * ScrimmageGame from the shared fixture. A test makes a call, changes the state that matters,
 * queues the random draws, runs the step and reads the result from the game state. Side 1 has the
 * ball and side 2 defends, slot 6 is the quarterback, and category 1 is a run and 2 a pass. A draw
 * is a pair of range and result, so {10, 7} is R(10) = 7; draws are queued in the order in which
 * the step asks for them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ScrimmageFixture.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"

namespace tf {
namespace {

using namespace scrimmage;
using test::ScrimmageGame;
using test::Draws;
using test::Setter;

// Each side goes through its own plan: the offence of side 1 through
// GamePlans[1].OffFormationBase, the defence of side 2 through GamePlans[2].DefFormationBase.
// Offence 1 becomes 4 and defence 2 becomes 9; formations given no base here, such as 3 and 3,
// come out as they went in.
TEST(Formations, FlexSlotsMappedByTheGamePlans) {
  struct Case {
    int Offence, Defence, OffenceIndex, DefenceIndex;
  };
  for (const Case& c : std::vector<Case>{{1, 2, 4, 9}, {2, 1, 2, 1}, {3, 3, 3, 3}}) {
    ScrimmageGame g;
    g->league.GamePlans[1].OffFormationBase[1] = 4;
    g->league.GamePlans[2].DefFormationBase[2] = 9;
    g->play.OffensiveFormation = c.Offence;
    g->play.DefensiveFormation = c.Defence;
    MapFormationIndexes(*g);
    EXPECT_EQ(g->play.OffenseFormationIndex, c.OffenceIndex) << c.Offence;
    EXPECT_EQ(g->play.CurrentFormationIndex, c.DefenceIndex) << c.Defence;
  }
  // Formations are remembered when DrivePlays is 0, each under the side that used it: 2 for the
  // offence at [1] and 1 for the defence at [2]. With one play already in the drive both entries
  // must still hold 0.
  for (int drivePlays : {0, 1}) {
    ScrimmageGame g;
    g->game.DrivePlays = drivePlays;
    g->play.OffensiveFormation = 2;
    g->play.DefensiveFormation = 1;
    RememberFlexFormations(*g);
    EXPECT_EQ(g->play.LastCustomOffFormation[1], drivePlays == 0 ? 2 : 0);
    EXPECT_EQ(g->play.LastCustomDefFormation[2], drivePlays == 0 ? 1 : 0);
  }
}

TEST(Formations, TightEndsOfTheFullHouseCounted) {
  struct Case {
    const char* Slot4;
    const char* Slot5;
    int TightEnds;
  };
  for (const Case& c : std::vector<Case>{{"TE", "TE", 2}, {"WR", "TE", 1}, {"WR", "WR", 0}}) {
    ScrimmageGame g;
    g->play.OffensiveFormation = g->play.OffenseFormationIndex = 12;
    // With player n in slot n, the positions given to players 4 and 5 are those of slots 4 and 5
    // of formation 12, the two slots the count is tested on.
    for (int slot = 1; slot <= 11; ++slot) g->sides[1].OffenseLineups[12][slot] = slot;
    g->sides[1].Players[4].OffPosition = c.Slot4;
    g->sides[1].Players[5].OffPosition = c.Slot5;
    RecountThreeBackTightEnds(*g);
    EXPECT_EQ(g->program.Formations.FormationTightEnds[12], c.TightEnds) << c.Slot4 << c.Slot5;
  }
}

TEST(Starters, RecordedAtTheFirstSnap) {
  ScrimmageGame g;
  g.Call("DIVE", 1);
  RecordStarters(*g);
  EXPECT_EQ(g->game.OffenseStartersRecorded[1], 1);
  EXPECT_EQ(g->game.DefenseStartersRecorded[2], 1);
  // A starter line holds the position right-aligned in five columns, a blank and the name, padded
  // with blanks on the right, so the comparison fails if a single blank is lost.
  EXPECT_EQ(g->game.OffenseStarterLines[1][1], "   RB Off1                    ");
  EXPECT_EQ(g->game.OffenseStarterLines[1][6], "   QB Off6                    ");
  EXPECT_EQ(g->game.DefenseStarterLines[2][5], "  OLB Def5                    ");
  for (int slot = 1; slot <= 11; ++slot) {
    EXPECT_EQ(g->sides[1].PlayerRatings[slot].OffensiveStarts[3], 1) << slot;
    // The defence lines up players 21 to 31, so defensive slot n is player n + 20.
    EXPECT_EQ(g->sides[2].PlayerRatings[slot + 20].DefensiveStarts[3], 1) << slot;
  }

  // After the offence has run a play, only a defence without a starter yet is recorded.
  ScrimmageGame later;
  later.Call("DIVE", 1);
  later->sides[1].RushAttemptsToday = 1;
  // The recorded flag alone does not hold the defence back: player 21 still gets his start,
  // because no defender has one yet.
  later->game.DefenseStartersRecorded[2] = 1;
  RecordStarters(*later);
  EXPECT_EQ(later->game.OffenseStartersRecorded[1], 0);
  EXPECT_EQ(later->sides[1].PlayerRatings[1].OffensiveStarts[3], 0);
  EXPECT_EQ(later->sides[2].PlayerRatings[21].DefensiveStarts[3], 1);

  ScrimmageGame started;
  started.Call("DIVE", 1);
  started->sides[1].RushAttemptsToday = 1;
  // Player 40 is outside the lineup of players 21 to 31, yet his one start as a member of team 2
  // is enough to keep the others from being credited.
  started->sides[2].PlayerRatings[40].DefensiveStarts[3] = 1;
  started->sides[2].Players[40].PlayerTeam = 2;
  RecordStarters(*started);
  EXPECT_EQ(started->sides[2].PlayerRatings[21].DefensiveStarts[3], 0);
}

// The eight draws of the computer's read of the defence, none of which makes it read.
const Draws kNoRead = {{2, 2}, {20, 20}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}};

// Joins two draw lists in order. The first is taken by value, so the shared kNoRead is copied and
// stays unchanged for the next case.
Draws Then(Draws d, const Draws& more) {
  d.insert(d.end(), more.begin(), more.end());
  return d;
}

// The reads take fixed places among the eight draws, so a case puts a 1 at the place of the read
// it wants and leaves the others at their highest value. The R(10) draw comes before them and is
// used up even where a human offence, a split back or a lack of audibles stops the step; 7 lets
// the computer go on and 8 stops it.
TEST(ComputerAudible, ReadsTheDefence) {
  struct Case {
    const char* What;
    Setter Set;
    Draws Rolls;
    const char* Call;
    const char* Route;
    int Carrier;
    int Category;
    int Triggered;
  };
  const std::vector<Case> cases = {
      {"a human offence never", [](ScrimmageGame& g) {
         g->sides[1].SideCoachType = "H";
         g->game.DefensiveCall = "GOALLINE";
       }, {{10, 1}}, "DIVE", "", 1, 1, 0},
      {"R(10) = 8 never", [](ScrimmageGame& g) { g->game.DefensiveCall = "GOALLINE"; }, {{10, 8}}, "DIVE", "", 1, 1, 0},
      {"a back split wide never", [](ScrimmageGame& g) {
         g->game.DefensiveCall = "GOALLINE";
         g->play.RbWideFlags[2] = 1;
       }, {{10, 1}}, "DIVE", "", 1, 1, 0},
      {"no audibles left never", [](ScrimmageGame& g) {
         g->game.DefensiveCall = "GOALLINE";
         g->game.AudiblesLeft[1] = 0;
       }, {{10, 1}}, "DIVE", "", 1, 1, 0},
      {"no read", [](ScrimmageGame&) {}, Then({{10, 7}}, kNoRead), "DIVE", "", 1, 1, 0},
      // Goal-line defence 75 yards out: the dive becomes a short slant to the receiver of slot 3
      // (hands 9 >= R(5) + 3); the light-box rule still draws its R(2).
      {"a run against a goal-line defence far out", [](ScrimmageGame& g) { g->game.DefensiveCall = "GOALLINE"; },
       Then(Then({{10, 7}}, kNoRead), {{2, 2}, {5, 1}, {5, 3}, {5, 5}, {2, 2}, {3, 3}, {2, 2}}), "SHORT", "SLANT", 3, 2, 1},
      {"... a medium hitch on R(2) = 1, R(3) = 1", [](ScrimmageGame& g) { g->game.DefensiveCall = "GOALLINE"; },
       Then(Then({{10, 7}}, kNoRead), {{2, 2}, {5, 1}, {5, 3}, {5, 5}, {2, 1}, {3, 1}, {3, 3}, {2, 2}}), "MEDIUM", "HITCH",
       3, 2, 1},
      {"... and no change to a receiver with poor hands", [](ScrimmageGame& g) {
         g->game.DefensiveCall = "GOALLINE";
         // The last R(5) = 5 asks for hands of 5 + 3 = 8. These 7 fall short where the usual 9
         // pass, so the dive stands and the draws for the new route are not made.
         g->sides[1].PlayerExtras[3].Receiving = 7;
       }, Then(Then({{10, 7}}, kNoRead), {{2, 2}, {5, 1}, {5, 3}, {5, 5}}), "DIVE", "", 1, 1, 0},
      {"a pass against tight coverage goes long", [](ScrimmageGame& g) {
         g.Call("SHORT", 2, 3, "OUT");
         g->play.CoverageDepth = "TIGHT";
       }, {{10, 7}, {2, 1}, {20, 1}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {4, 4}, {3, 1}, {10, 1}, {2, 2}},
       "LONG", "HITCH", 4, 2, 1},
      {"a pass against a blitz becomes a screen to the back", [](ScrimmageGame& g) {
         g.Call("MEDIUM", 2, 3, "OUT");
         g->play.BlitzerCount = 2;
         g->play.CoverageTightness = 1;
         g->sides[1].PlayerExtras[1].Receiving = 9;
       }, {{10, 7}, {2, 2}, {20, 20}, {2, 2}, {2, 1}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {5, 1}, {5, 5}, {2, 2}},
       "SCREEN", "", 1, 2, 1},
      // A light box (4 linemen, 4 backs, R(2) = 1) on first and 10: the pass becomes a sweep
      // right by the back of slot 1, without spending an audible.
      {"a pass against a light box", [](ScrimmageGame& g) {
         // The sweep that replaces this pass keeps its route: call, carrier and category change
         // but PassRoute stays OUT, which is why the expected row pairs SWEEP with OUT.
         g.Call("SHORT", 2, 3, "OUT");
         g->play.CoverageTightness = 3;
       }, {{10, 7}, {2, 2}, {20, 20}, {2, 2}, {2, 2}, {2, 1}, {2, 2}, {2, 2}, {2, 2}, {2, 1}, {3, 1}, {2, 2}, {10, 1}, {2, 1}},
       "SWEEP", "OUT", 1, 1, 0},
      {"fourth down never", [](ScrimmageGame& g) {
         g->game.DefensiveCall = "GOALLINE";
         // All eight read draws are still used up on fourth down, but none follows them and the
         // dive stands.
         g->play.Down = 4;
       }, Then({{10, 7}}, kNoRead), "DIVE", "", 1, 1, 0},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    g->game.AudiblesLeft[1] = 3;
    g->sides[1].PlayerExtras[3].Receiving = 9;
    // The case's setup runs after the defaults, so it can replace the call, the audibles left or
    // the hands of the receiver in slot 3.
    c.Set(g);
    g.Draws(c.Rolls);
    ComputerReadsDefence(*g);
    const PlayState& p = g->play;
    EXPECT_EQ(p.OffensivePlayCall, c.Call) << c.What;
    EXPECT_EQ(p.PassRoute, c.Route) << c.What;
    EXPECT_EQ(p.BallCarrier, c.Carrier) << c.What;
    EXPECT_EQ(p.PlayCategory, c.Category) << c.What;
    EXPECT_EQ(p.AudibleTriggered, c.Triggered) << c.What;
    // The two audible flags agree in every case; for the sweep against the light box both stay 0
    // although the call has changed.
    EXPECT_EQ(p.AudibleCalled, c.Triggered) << c.What;
    // A draw left over means that the step stopped early, so this also pins how many draws each
    // path takes.
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
}

// R(4) = 1 pitches to the back of slot 1. With R(4) = 2 and that back keyed, R(2) = 1 makes the
// quarterback of slot 6 keep the ball as a sweep, while R(2) = 2 leaves the called pass and its
// carrier alone.
TEST(Options, ReadOptionAndTrickPasses) {
  struct Case {
    const char* What;
    int CarrierSlot;
    int Keyed;
    Draws Rolls;
    const char* Call;
    int Carrier;
  };
  const std::vector<Case> cases = {
      {"the quarterback pitches", 6, 0, {{4, 1}, {2, 2}}, "PITCH", 1},
      {"the quarterback keeps when the back is keyed", 1, 1, {{4, 2}, {2, 1}}, "SWEEP", 6},
      {"no read", 1, 1, {{4, 2}, {2, 2}}, "SHORT", 1},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("SHORT", 2, c.CarrierSlot, "SLANT");
    g->play.ReadOption = 1;
    g->play.KeyedRunner = c.Keyed;
    g.Draws(c.Rolls);
    ResolveReadOption(*g);
    EXPECT_EQ(g->play.OffensivePlayCall, c.Call) << c.What;
    EXPECT_EQ(g->play.BallCarrier, c.Carrier) << c.What;
    // The conversion to std::string makes this compare the text; two const char pointers would be
    // compared by address.
    EXPECT_EQ(g->play.PlayCategory, std::string(c.Call) == "SHORT" ? 2 : 1) << c.What;
  }
  // The called carrier, slot 1, becomes the passer and a new target is drawn. R(4) = 3 gives slot
  // 3; R(4) = 1 gives slot 5, as slot 1 is the passer.
  for (const auto& [draw, target] : std::vector<std::pair<long, int>>{{1, 5}, {3, 3}}) {
    ScrimmageGame g;
    g.Call("RBPASS", 2, 1);
    g.Draws({{4, draw}});
    SetTrickPasser(*g);
    EXPECT_EQ(g->play.QuarterbackIndex, 1);
    EXPECT_EQ(g->play.BallCarrier, target) << "never the passer himself";
  }
}

TEST(Audibles, CountedWhileAnyAreLeft) {
  struct Case {
    int Option, Called, Left, After;
  };
  // Either flag alone spends one audible (2 becomes 1), no flag spends none, and a count of 0
  // stays 0 instead of turning negative.
  for (const Case& c : std::vector<Case>{{1, 0, 2, 1}, {0, 1, 2, 1}, {0, 0, 2, 2}, {1, 0, 0, 0}}) {
    ScrimmageGame g;
    g->play.AudibleOptionOn = c.Option;
    g->play.AudibleCalled = c.Called;
    g->game.AudiblesLeft[1] = c.Left;
    CountAudible(*g);
    EXPECT_EQ(g->game.AudiblesLeft[1], c.After);
  }
}

TEST(DefensiveCall, WhatSurvivesOfIt) {
  struct Case {
    const char* Call;
    const char* Coverage;
    bool Doubles;
    bool Key;
    bool Blitz;
    const char* CoverageAfter;
    const char* Depth;
  };
  // Each case starts with the same three extras: receiver 3 doubled, runner 1 keyed and player 26
  // blitzing. RUN drops the doubles, PASS the key, PREVENT and GOALLINE all three. Zone coverage
  // drops the doubles even under BASIC, and GOALLINE also forces tight man coverage.
  const std::vector<Case> cases = {
      {"BASIC", "MAN", true, true, true, "MAN", "NORMAL"},
      {"RUN", "MAN", false, true, true, "MAN", "NORMAL"},
      {"PASS", "MAN", true, false, true, "MAN", "NORMAL"},
      {"PREVENT", "MAN", false, false, false, "MAN", "NORMAL"},
      {"GOALLINE", "ZONE", false, false, false, "MAN", "TIGHT"},
      {"BASIC", "ZONE", false, true, true, "ZONE", "NORMAL"},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g->game.DefensiveCall = c.Call;
    g->play.CoverageType = c.Coverage;
    g->play.DoubleCoveredReceivers[1] = 3;
    g->play.KeyedRunner = 1;
    g->play.Blitzing[26] = 1;
    NormalizeDefensiveCall(*g);
    EXPECT_EQ(g->play.DoubleCoveredReceivers[1] != 0, c.Doubles) << c.Call << c.Coverage;
    EXPECT_EQ(g->play.KeyedRunner != 0, c.Key) << c.Call;
    EXPECT_EQ(g->play.Blitzing[26] != 0, c.Blitz) << c.Call;
    EXPECT_EQ(g->play.CoverageType, c.CoverageAfter) << c.Call;
    EXPECT_EQ(g->play.CoverageDepth, c.Depth) << c.Call;
  }
}

TEST(Directions, StretchQuickAndDive) {
  struct Case {
    const char* Call;
    const char* Strong;
    const char* Direction;
  };
  // STRETCH and FAKEREVERSE go to the strong side and QUICK to the opposite one. The X is no real
  // direction, so finding it again after the SWEEP shows that the step left the field alone.
  for (const Case& c : std::vector<Case>{{"STRETCH", "L", "L"}, {"FAKEREVERSE", "R", "R"}, {"QUICK", "L", "R"},
                                         {"QUICK", "R", "L"}, {"SWEEP", "L", "X"}}) {
    ScrimmageGame g;
    g.Call(c.Call, 1);
    g->play.StrongSide = c.Strong;
    g->play.PlayDirection = "X";
    SetRunDirections(*g);
    EXPECT_EQ(g->play.PlayDirection, c.Direction) << c.Call << c.Strong;
  }
  ScrimmageGame dive;
  dive.Call("DIVE", 1);
  dive->play.PlayDirection = "L";
  dive.Draws({{10, 10}});  // the computer's mood for an audible
  // This runs the larger step, which includes the computer's read, so it needs a draw; R(10) = 10
  // ends that read at once and the dive's direction is cleared all the same.
  ChangeCallAtLine(*dive);
  EXPECT_EQ(dive->play.PlayDirection, "");
}

TEST(Ladder, OneMediumHitchInThreeHundred) {
  struct Case {
    long Draw;
    const char* Route;
    int Goal;
    int Converted;
  };
  // A conversion needs three things at once: R(300) = 1, a HITCH or OUT, and more than 30 yards to
  // the goal (31 converts, 30 does not).
  for (const Case& c : std::vector<Case>{{1, "HITCH", 31, 1}, {1, "OUT", 31, 1}, {1, "HITCH", 30, 0}, {1, "SLANT", 50, 0},
                                         {2, "HITCH", 50, 0}}) {
    ScrimmageGame g;
    g.Call("MEDIUM", 2, 3, c.Route);
    g->play.YardsToGoal = c.Goal;
    // Starting from 1 shows that the step resets the flag when it does not convert, so nothing
    // carries over from an earlier play.
    g->play.LadderConverted = 1;
    g.Draws({{300, c.Draw}});
    RollLadder(*g);
    EXPECT_EQ(g->play.LadderConverted, c.Converted) << c.Route << c.Goal;
    EXPECT_EQ(g->play.PassRoute, c.Converted ? "LADDER" : c.Route);
    if (c.Converted) {
      // The replaced route is kept because the summary caption still shows it instead of the
      // ladder.
      EXPECT_EQ(g->play.LadderOriginalRoute, c.Route);
    }
  }
}

TEST(OddPlays, WrongWayTipsAndScramblePitch) {
  struct Case {
    const char* What;
    Setter Set;
    Draws Rolls;
    const char* Call;
    int Carrier;
    long Gained;
    int Category;
  };
  // The empty setup relies on the default DIVE. The draws are made before their outcome is
  // limited: at 70 yards both wrong-way draws are used up without effect, a short pass takes the
  // R(10) that matters to a long one, and R(3000) for the scramble pitch is drawn even after a
  // tip. A lineman is slot 6 + R(5): 3 gives 9 and 5 gives 11.
  const std::vector<Case> cases = {
      {"a dive the wrong way", [](ScrimmageGame&) {}, {{1000, 1}, {250, 1}}, "WRONGWAY", 1, -25, 1},
      {"never within 70 yards of the goal", [](ScrimmageGame& g) { g->play.YardsToGoal = 70; }, {{1000, 1}, {250, 1}},
       "DIVE", 1, 0, 1},
      {"a sweep never", [](ScrimmageGame& g) { g.Call("SWEEP", 1); }, {}, "SWEEP", 1, 0, 1},
      {"tipped back to the quarterback", [](ScrimmageGame& g) { g.Call("SHORT", 2, 3, "SLANT"); },
       {{1200, 1}, {10, 10}, {5, 1}, {3000, 2}}, "DEFLECTQB", 6, 0, 2},
      {"tipped to a lineman", [](ScrimmageGame& g) { g.Call("SHORT", 2, 3, "SLANT"); },
       {{1200, 1}, {10, 10}, {5, 2}, {5, 3}, {3000, 2}}, "DEFLECTL", 9, 0, 2},
      {"a long pass is tipped only on R(10) = 1", [](ScrimmageGame& g) { g.Call("LONG", 2, 3, "FLY"); },
       {{1200, 1}, {10, 2}, {3000, 2}}, "LONG", 3, 0, 2},
      {"a scramble pitch to the second back", [](ScrimmageGame& g) { g.Call("LONG", 2, 3, "FLY"); },
       {{1200, 2}, {10, 2}, {3000, 1}, {5, 2}, {3, 1}, {3, 1}}, "SCRAMBLE-PITCH", 2, 0, 1},
      {"a scramble pitch to a lineman", [](ScrimmageGame& g) { g.Call("LONG", 2, 3, "FLY"); },
       {{1200, 2}, {10, 2}, {3000, 1}, {5, 5}, {3, 2}, {3, 2}}, "SCRAMBLE-PITCH", 11, 0, 1},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    c.Set(g);
    g.Draws(c.Rolls);
    RollOddPlays(*g);
    EXPECT_EQ(g->play.OffensivePlayCall, c.Call) << c.What;
    EXPECT_EQ(g->play.BallCarrier, c.Carrier) << c.What;
    EXPECT_EQ(g->play.YardsGained, c.Gained) << c.What;
    // A tipped pass stays a pass (2), while a scramble pitch turns into a run (1).
    EXPECT_EQ(g->play.PlayCategory, c.Category) << c.What;
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
}

TEST(SnapState, KickingTeamCarriersAndTheCalledValues) {
  struct Case {
    const char* Call;
    const char* PuntKind;
    int Carrier;
    int Category;
  };
  for (const Case& c : std::vector<Case>{{"FAKEPASS-HOLDER", "", 5, 2},
                                         {"FAKERUN-KICKER", "", 12, 1},
                                         {"FAKERUN-HOLDER", "", 13, 1},
                                         {"FUMBLEPUNT", "PUNTQUICK", 6, 1},
                                         {"FUMBLEPUNT", "PUNTDEEP", 14, 1}}) {
    ScrimmageGame g;
    g.Call(c.Call, 1, 0);
    // A recognisable carrier: the deep punt must leave this 14 in place, while the quick punt
    // replaces it with the quarterback and the fakes with slot 5, the kicker or the holder.
    g->play.BallCarrier = 14;
    g->sides[1].FieldGoalKicker = 12;
    g->sides[1].Holder = 13;
    g->kick.PuntKindCalled = c.PuntKind;
    // The order matters: the carrier is settled first, survives the clearing of the play values,
    // and is then copied by SetSnapState into CalledBallCarrier.
    SetKickingTeamCarrier(*g);
    ClearPlayValues(*g);
    SetSnapState(*g);
    EXPECT_EQ(g->play.BallCarrier, c.Carrier) << c.Call << c.PuntKind;
    EXPECT_EQ(g->play.CalledBallCarrier, c.Carrier) << c.Call;
    EXPECT_EQ(g->play.PlayCategory, c.Category) << c.Call;
    EXPECT_EQ(g->play.CalledPlayCode, c.Call);
    EXPECT_EQ(g->play.BustedPlayOdds, 600);
    EXPECT_EQ(g->screen.PlayClockSeconds, 999);
    EXPECT_EQ(g->game.GameInProgress, "Y");
    EXPECT_EQ(g->play.FumbleFlag, "N");
  }
}

}  // namespace
}  // namespace tf
