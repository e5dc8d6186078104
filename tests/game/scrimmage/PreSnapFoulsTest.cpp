/*
 * Checks how the engine decides on pre-snap fouls, free plays and bad snaps before a down is
 * played. A typical test builds a new ScrimmageGame, calls a play, changes a few World fields,
 * scripts the random draws and runs one step. It then compares the value returned or the World
 * fields the step wrote. Draws are written as {n, k}, meaning that a draw from 1 to n gives k, so
 * their order in a row has to match the order in which the step asks for them. Checks that no
 * scripted draws remain also catch a step that stops drawing too early.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ScrimmageFixture.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"

namespace tf {
namespace {

using scrimmage::CheckPreSnapFoul;
using scrimmage::ComputeBadSnapOdds;
using scrimmage::ComputePreSnapOdds;
using scrimmage::PreSnapFoulCheckRuns;
using scrimmage::RollBadSnap;
using scrimmage::RollFreePlay;
using test::RunAsFarAsBuilt;
using test::ScrimmageGame;

// The clock limit applies below 60 seconds and is tied to the quarter: 59 seconds stops the check
// in the second quarter but not in the third. Quarter 5 stops it only with league type "C".
TEST(PreSnapFoul, CheckRunsOnlyWhenAFoulCanMatter) {
  struct Case {
    const char* What;
    std::function<void(World&)> Set;
    bool Runs;
  };
  const std::vector<Case> cases = {
      {"an ordinary snap", [](World&) {}, true},
      {"a play blown dead before the snap", [](World& w) { w.play.PlayCancelled = 1; }, false},
      {"college overtime", [](World& w) { w.league.LeagueRules.LeagueType = "C"; w.play.Quarter = 5; }, false},
      {"pro overtime", [](World& w) { w.play.Quarter = 5; }, true},
      {"59 seconds left in the second quarter", [](World& w) { w.play.Quarter = 2; w.game.QuarterSecondsLeft = 59; }, false},
      {"60 seconds left in the second quarter", [](World& w) { w.play.Quarter = 2; w.game.QuarterSecondsLeft = 60; }, true},
      {"59 seconds left in the third quarter", [](World& w) { w.play.Quarter = 3; w.game.QuarterSecondsLeft = 59; }, true},
      {"a kneel-down", [](World& w) { w.play.OffensivePlayCall = "QBKNEEL"; }, false},
      {"a fumbled punt snap", [](World& w) { w.play.OffensivePlayCall = "FUMBLEPUNT-RUN"; }, false},
      {"a hard count taking the delay, even on a kneel-down", [](World& w) {
         // Both fields are set to show precedence: a kneel-down alone turns the check off, but
         // taking the delay turns it back on.
         w.play.OffensivePlayCall = "QBKNEEL";
         w.play.HardCountTakeDelay = 1;
       }, true},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    // The change has to follow Call, because some rows replace OffensivePlayCall and Call would
    // overwrite it with "DIVE".
    c.Set(*g);
    EXPECT_EQ(PreSnapFoulCheckRuns(*g), c.Runs) << c.What;
  }
}

TEST(PreSnapFoul, OddsPerThousand) {
  struct Case {
    const char* What;
    std::function<void(World&)> Set;
    // For 1990, 1965 + 15 = 1980 is not past the season, so R(5) is skipped. For 1970, 1965 + 10 =
    // 1975 is past it: an R(5) of 1 ends the step before R(200), while 2 lets it go on.
    std::vector<std::pair<long, long>> Draws;  // R(15), then R(5) when 1965 + R(15) is past the season, then R(200)
    // False comes with zero odds for both sides, but zero odds do not imply false: in the last
    // minute of the half the result is still possible, with 0 and 0.
    bool Possible;
    int Offence;
    int Defence;
  };
  // Results are rounded between steps, so the order of the factors matters. The offence's 335 / 20
  // = 16.75 becomes 17 before the side factor is applied: 17 x 1.05 = 17.85 gives 18 for the
  // visitors, and 17 x 0.95 = 16.15 gives 16 at home.
  const std::vector<Case> cases = {
      // 335 and 60 at level 10 give 17 and 3; the visitors' offence 17 x 1.05 = 17.85, 3 x 0.95 = 2.85.
      {"visitors at the default level", [](World&) {}, {{15, 15}, {200, 200}}, true, 18, 3},
      {"home offence", [](World& w) { std::swap(w.play.OffenseSide, w.play.DefenseSide); }, {{15, 15}, {200, 200}}, true, 16, 3},
      // 393 + 40 (first quarter) + 20 (hurrying early) = 453 -> 22.65 -> 23 -> 24.15.
      {"hurry-up in the first quarter", [](World& w) { w.play.OffenseTempo = 1; }, {{15, 15}, {200, 200}}, true, 24, 3},
      // Second quarter at 5:00: the +40 needs R(200) + 180 < 300; 393 -> 19.65 -> 20 -> 21,
      // 433 -> 21.65 -> 22 -> 23.1.
      {"hurry-up at 5:00 of the second quarter, late draw", [](World& w) {
         w.play.OffenseTempo = 1;
         w.play.Quarter = 2;
         w.game.QuarterSecondsLeft = 300;
       }, {{15, 15}, {200, 120}}, true, 21, 3},
      {"hurry-up at 5:00 of the second quarter, early draw", [](World& w) {
         // One second inside the limit: 119 + 180 = 299 is below 300, so the 40 is added. The row
         // before draws 120, reaches exactly 300 and gets nothing.
         w.play.OffenseTempo = 1;
         w.play.Quarter = 2;
         w.game.QuarterSecondsLeft = 300;
       }, {{15, 15}, {200, 119}}, true, 23, 3},
      // 335 + 30 + 20 = 385 -> 19.25 -> 19 -> 19.95 -> 20.
      {"no huddle", [](World& w) { w.play.NoHuddle = "Y"; }, {{15, 15}, {200, 200}}, true, 20, 3},
      // d 60 + 30 + 4 linemen + 10 + 15 (normal style) = 119 -> 5.95 -> 6 -> 5.7 -> 6; o 340 -> 17.
      {"hard count against two blitzers", [](World& w) {
         w.play.HardCount = 1;
         w.play.BlitzerCount = 2;
       }, {{15, 15}, {200, 200}}, true, 18, 6},
      // Level 5: 335 x 1.3 = 435.5 -> 436 -> 21.8 -> 22 -> 23.1.
      {"an undisciplined offence", [](World& w) { w.sides[1].SideTeamHeader.TeamPenaltyFrequency = 5; },
       {{15, 15}, {200, 200}}, true, 23, 3},
      // Draft league: tackle and guard marked "-" add 10 x 1.5 and 8 x 1.5: 362 -> 18.1 -> 18 -> 18.9.
      {"a draft-league offence by its players' marks", [](World& w) {
         w.sides[1].SideTeamHeader.TeamKind = "D";
         // The fixture uses the slot number as the roster index, so 7 and 8 are the tackle and
         // guard of formation 1. Their marks add 15 and 12 to 335, which makes 362.
         w.sides[1].Players[7].PenaltyRating = "-";
         w.sides[1].Players[8].PenaltyRating = "-";
       }, {{15, 15}, {200, 200}}, true, 19, 3},
      {"the last minute of the half", [](World& w) { w.play.Quarter = 2; w.game.QuarterSecondsLeft = 60; },
       {{15, 15}, {200, 200}}, true, 0, 0},
      {"a two-point try", [](World& w) { w.kick.TryForTwo = "TRYTWO"; }, {{15, 15}}, false, 0, 0},
      {"after a first-down call with nothing to go", [](World& w) {
         w.play.PreviousFirstDownCall = "GOOD";
         w.play.YardsToGo = 0;
       }, {{15, 15}}, false, 0, 0},
      {"an early season, second draw 1", [](World& w) { w.game.GameEraYear = 1970; }, {{15, 10}, {5, 1}}, false, 0, 0},
      {"an early season, second draw 2", [](World& w) { w.game.GameEraYear = 1970; },
       {{15, 10}, {5, 2}, {200, 200}}, true, 18, 3},
      // Take the delay: 10 x 2 + 30 = 50, trailing by 10: 15, fourth down: 7.5 -> 8; o = 992.
      {"hard count taking the delay", [](World& w) {
         // When the delay is taken, the offence gets what the defence leaves of 1000: 1000 - 8 =
         // 992 here and 1000 - 1 = 999 in the next row. The two odds then fill the whole range.
         w.play.HardCountTakeDelay = 1;
         w.play.BlitzerCount = 2;
         w.play.Down = 4;
         w.game.Score[2] = 10;
       }, {{15, 15}, {200, 200}}, true, 992, 8},
      {"taking the delay against a conservative defence", [](World& w) {
         w.play.HardCountTakeDelay = 1;
         w.play.DefensiveStyle = "CONSERVATIVE";
       }, {{15, 15}, {200, 200}}, true, 999, 1},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    c.Set(*g);
    g.Draws(c.Draws);
    const scrimmage::PreSnapOdds odds = ComputePreSnapOdds(*g);
    EXPECT_EQ(odds.Possible, c.Possible) << c.What;
    EXPECT_EQ(odds.Offence, c.Offence) << c.What;
    EXPECT_EQ(odds.Defence, c.Defence) << c.What;
    // This makes the draw list part of the expected result: the two-point try, for example, must
    // still use R(15) before it gives up.
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
}

// One draw covers both sides in adjoining bands: 1 to 18 is the offence, the next three numbers,
// 19 to 21, are the defence, and from 22 on the ball is snapped. The rows sit on the edges of
// these bands.
TEST(PreSnapFoul, TheDrawPicksTheFoulOrTheSnap) {
  // The visitors' odds at the default level are 18 (offence) and 3 (defence) per 1000.
  struct Case {
    long Draw;  // R(1000)
    const char* Phase;
  };
  for (const Case& c : std::vector<Case>{{1, "OFFPRE"}, {18, "OFFPRE"}, {19, "DEFPRE"}, {21, "DEFPRE"}, {22, "N"}}) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    // These three fields start at values a foul has to change, so that a foul that leaves the
    // clock, the runoff or the pending statistics alone is noticed.
    g->game.ClockStopped = "N";
    g->game.RunoffThisPlay = 30;
    g->penalty.StatsPending = "Y";
    g.Draws({{15, 15}, {200, 200}, {1000, c.Draw}});
    Generator enforcement;  // the penalty engine's own draws once a foul is called
    // The generator is handed over by address, so it has to stay alive while the step runs.
    g.draws.ContinueWith(&enforcement);
    // Snap is also the mark for a step that did not finish: if RunAsFarAsBuilt catches the "is not
    // built yet" fault, the assignment never happens and this value stays.
    scrimmage::Join join = scrimmage::Join::Snap;
    RunAsFarAsBuilt([&] { join = CheckPreSnapFoul(*g); });
    EXPECT_EQ(g->penalty.PenaltyPhase, c.Phase) << c.Draw;
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.Draw;
    const bool foul = std::string(c.Phase) != "N";
    EXPECT_EQ(g->penalty.PenaltyFlag, foul ? "Y" : "N") << c.Draw;
    EXPECT_EQ(g->game.RunoffThisPlay, foul ? 0 : 30) << c.Draw;
    EXPECT_EQ(g->game.ClockStopped, foul ? "Y" : "N") << c.Draw;
    if (!foul) {
      EXPECT_EQ(join, scrimmage::Join::Snap);
    } else if (join != scrimmage::Join::Snap) {
      // Reached only when the step returned after a foul. The fields checked above are set before
      // enforcement can stop the step, but the join and StatsPending are checked only once it has
      // come back.
      EXPECT_EQ(join, scrimmage::Join::Tail) << c.Draw;
      EXPECT_EQ(g->penalty.StatsPending, "N") << c.Draw;
    }
  }
}

// The call itself decides the foul, so no scripted odds are needed and the draw count stays at 0.
// The second quarter at 30 seconds is where PreSnapFoulCheckRuns says no, and the delay must be
// enforced there too.
TEST(PreSnapFoul, ACalledDelayIsEnforcedEvenWhenNoFoulCouldHappen) {
  for (int quarter : {1, 2}) {
    ScrimmageGame g;
    g.Call("DELAY", 1);
    g->play.Quarter = quarter;
    g->game.QuarterSecondsLeft = 30;  // the last minute of the half: no pre-snap foul draws
    Generator enforcement;  // the penalty engine's own draws for the delay it enforces
    g.draws.ContinueWith(&enforcement);
    scrimmage::Join join = scrimmage::Join::Snap;
    RunAsFarAsBuilt([&] { join = CheckPreSnapFoul(*g); });
    EXPECT_EQ(g->penalty.PenaltyPhase, "OFFPRE") << quarter;
    EXPECT_EQ(g.draws.Drawn(), 0) << quarter;
    if (join != scrimmage::Join::Snap) {
      // An enforced delay call goes on to Situation, whereas a foul picked by the draw goes on to
      // Tail.
      EXPECT_EQ(join, scrimmage::Join::Situation) << quarter;
    }
  }
}

TEST(PreSnapFoul, FreePlayOfAJumpingDefence) {
  struct Case {
    const char* What;
    std::function<void(World&)> Set;
    // In order R(100), R(100) and R(120). A first draw of 1 is the jump; the later two matter for
    // the hard count. Rows barred by the formation or by an earlier foul still use up all three,
    // and only a penalty frequency of 0 skips them.
    std::vector<std::pair<long, long>> Draws;
    bool Free;
  };
  const std::vector<Case> cases = {
      {"no jump", [](World&) {}, {{100, 2}, {100, 1}, {120, 1}}, false},
      {"the defence jumps", [](World&) {}, {{100, 1}, {100, 2}, {120, 120}}, true},
      {"a possible free play called", [](World& w) { w.play.PossibleFreePlay = 1; }, {{100, 2}, {100, 2}, {120, 120}}, true},
      {"a hard count draws them offside", [](World& w) { w.play.HardCount = 1; }, {{100, 2}, {100, 1}, {120, 1}}, true},
      {"a hard count too late in the quarter", [](World& w) {
         // The draws are those of the row before, which succeeds with the fixture's 840 seconds,
         // so the clock alone makes the difference.
         w.play.HardCount = 1;
         w.game.QuarterSecondsLeft = 61;
       }, {{100, 2}, {100, 1}, {120, 1}}, false},
      {"a direct snap formation", [](World& w) { w.play.SpecialFormation = 7; }, {{100, 1}, {100, 1}, {120, 1}}, false},
      {"a foul of the play already set", [](World& w) { w.penalty.PlayFoulKind = "INTERFERENCE"; },
       {{100, 1}, {100, 1}, {120, 1}}, false},
      {"no fouls in the league", [](World& w) { w.league.LeagueRules.PenaltyFrequency = 0; }, {}, false},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    c.Set(*g);
    g.Draws(c.Draws);
    RollFreePlay(*g);
    EXPECT_EQ(g->penalty.EncroachmentFreePlay, c.Free ? 1 : 0) << c.What;
    EXPECT_EQ(g->penalty.PenaltyFlag, c.Free ? "Y" : "N") << c.What;
    // Kind and side are checked only for a free play, because one row starts with a foul kind of
    // its own.
    if (c.Free) {
      EXPECT_EQ(g->penalty.PlayFoulKind, "ENCROACHMENT") << c.What;
      EXPECT_EQ(g->penalty.PlayFoulSide, "DEF") << c.What;
    }
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
}

TEST(BadSnap, OddsOneIn) {
  struct Case {
    const char* What;
    std::function<void(World&)> Set;
    // The chance is one in this number, so a larger value means a rarer bad snap.
    int Odds;
  };
  // The kneel-down change comes before the other factors: 450 x 3 + 500 = 1850, x 1.25 = 2312.5 ->
  // 2312, x 0.629 -> 1454. The direct snap goes without the under-centre 1.25: 450 x 0.629 -> 283.
  const std::vector<Case> cases = {
      // 450, centre grade 5: x 1; under centre x 1.25 = 562.5 -> 562; x (1 + (2e - 1) / 2) with
      // e = 10 x 40 / 31 / 100 -> 353.5 -> 354.
      {"dry, under centre, 1990", [](World&) {}, 354},
      {"a strong centre", [](World& w) { w.sides[1].Players[9].BaseRunBlock = 9; }, 496},
      {"rain and hurry-up", [](World& w) {
         w.game.WeatherFactor = -0.5;
         w.play.OffenseTempo = 1;
       }, 125},
      {"heavy snow and no centre: never below 1 in 100", [](World& w) {
         w.game.WeatherFactor = -0.9;
         // Slot 9 is the centre of formation 1, and roster number 0 leaves it empty.
         w.sides[1].OffenseLineups[1][9] = 0;
       }, 100},
      {"a kneel-down: x 3 + 500", [](World& w) { w.play.OffensivePlayCall = "QBKNEEL"; }, 1454},
      {"shotgun in 2010", [](World& w) {
         // A trend of 62 gives e = 62 x 40 / 31 / 100 = 0.8 and a factor of 1 + 0.6 / 2 = 1.3,
         // against about 0.629 for the 10 of 1990.
         w.program.SeasonTrendTable[2010] = 62;
         w.sides[1].SideTeamHeader.SeasonYear = 2010;
         w.play.ShotgunFlag = "Y";
       }, 220},
      {"pistol in 2010", [](World& w) {
         w.program.SeasonTrendTable[2010] = 62;
         w.sides[1].SideTeamHeader.SeasonYear = 2010;
         w.play.PistolFlag = 1;
       }, 306},
      {"a direct snap to a back who never passes", [](World& w) { w.play.SpecialFormation = 7; }, 283},
      {"a season outside 1920..2050 reads as 2006", [](World& w) {
         w.program.SeasonTrendTable[2006] = 62;
         // 1900 is below the range, so the 62 stored under 2006 is used and the result equals that
         // of the 2010 shotgun row.
         w.sides[1].SideTeamHeader.SeasonYear = 1900;
         w.play.ShotgunFlag = "Y";
       }, 220},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g->program.SeasonTrendTable[1990] = 10;
    g->sides[1].Players[9].BaseRunBlock = 5;
    g.Call("DIVE", 1);
    c.Set(*g);
    EXPECT_EQ(ComputeBadSnapOdds(*g), c.Odds) << c.What;
    // The odds are both returned and stored in the World, and the two must agree.
    EXPECT_EQ(g->kick.BadSnapOdds, c.Odds) << c.What;
  }
}

TEST(BadSnap, TheQuarterbackFallsOnIt) {
  for (long draw : {1L, 2L}) {
    ScrimmageGame g;
    g->program.SeasonTrendTable[1990] = 10;
    g->sides[1].Players[9].BaseRunBlock = 5;
    g.Call("SHORT", 2, 3, "SLANT");
    // The range 354 is the odds computed for this same setup in the test above, so changing that
    // formula means changing this script too. Only a draw of 1 is a bad snap.
    g.Draws({{354, draw}});
    RollBadSnap(*g);
    const bool bad = draw == 1;
    EXPECT_EQ(g->play.OffensivePlayCall, bad ? "BADSNAP" : "SHORT");
    EXPECT_EQ(g->play.FumbleFlag, bad ? "Y" : "N");
    // A bad snap moves the ball from the called receiver in slot 3 to the quarterback in slot 6,
    // and the play category changes from 2 to 1 with it.
    EXPECT_EQ(g->play.BallCarrier, bad ? 6 : 3);
    EXPECT_EQ(g->play.PlayCategory, bad ? 1 : 2);
    EXPECT_EQ(g.draws.Remaining(), 0u);
  }
}

}  // namespace
}  // namespace tf
