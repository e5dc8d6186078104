#include <gtest/gtest.h>

#include <vector>

#include "PlayWorld.h"
#include "game/finders/Finders.h"
#include "game/finders/TackleAssists.h"

namespace tf {
namespace {

using test::MakePlayWorld;
using test::PlayWorld;

// A completed pass to the WR in slot 3, covered by the corner in defensive slot 8.
void SetCompletion(PlayWorld& pw, long gain, int airYards) {
  PlayState& p = pw.play();
  p.PlayCategory = 2;
  p.PassResultCode = "C";
  p.BallCarrier = PlayWorld::Offense(3);
  p.YardsGained = gain;
  p.PassAirYards = airYards;
  p.CoveredBy[PlayWorld::Offense(3)] = PlayWorld::Defense(8);
}

// A 3-yard run by the back in slot 1.
void SetThreeYardRun(PlayWorld& pw) {
  PlayState& p = pw.play();
  p.PlayCategory = 1;
  p.BallCarrier = PlayWorld::Offense(1);
  p.YardsGained = 3;
}

TEST(FindTackler, CoverDefenderShortcuts) {
  struct Case {
    const char* What;
    std::string Call;
    long Gain;
    int CoverDefender;  // roster slot assigned to the receiver
    std::vector<std::pair<long, long>> Draws;
    int Tackler;
  };
  const int corner = PlayWorld::Defense(8);
  const std::vector<Case> cases = {
      {"short completion: 95 in 100", "SHORT", 10, corner, {{100, 95}, {3, 1}, {5, 1}}, corner},
      {"within air yards + R(3): always", "SHORT", 8, corner, {{100, 96}, {3, 2}, {5, 1}}, corner},
      {"cover defender off the field: nobody", "SHORT", 8, 77, {{100, 50}, {3, 1}, {5, 5}}, 0},
      {"bomb caught short of air yards + 10", "BOMB", 25, corner, {{100, 96}, {3, 1}, {100, 97}}, corner},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    SetCompletion(*pw, c.Gain, 6);
    if (c.Call == "BOMB") pw->play().PassAirYards = 20;
    pw->play().CoveredBy[PlayWorld::Offense(3)] = c.CoverDefender;
    for (auto [n, k] : c.Draws) pw->R(n, k);
    EXPECT_EQ(FindTackler(pw->w(), LongCode(c.Call)), c.Tackler) << c.What;
    EXPECT_EQ(pw->play().Tackler, c.Tackler) << c.What;
    EXPECT_EQ(pw->play().TacklerName, c.Tackler ? "D28" : "") << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
    // The shortcuts credit no game and draw no missed tackler.
    EXPECT_EQ(pw->def().StatLines[3][corner].Games, 0) << c.What;
    EXPECT_EQ(pw->play().MissedTackler, 0) << c.What;
  }
}

// A 3-yard run against the 4-3 with no tackling records: the eleven weights are 141 for each
// lineman, 115, 172, 115 for the backers, 1 for each corner and 15, 24 for the safeties
// (1007 in all); to the right on a sweep they become 14, 1414, 28, 636, 115, 17, 1149, 6, 0,
// 15, 24 (3418). With every draw at its highest the shortcuts and the 59 weight draws pass.
TEST(FindTackler, RunWeightsAndTheDraw) {
  struct Case {
    const char* What;
    std::string Call;
    std::string Direction;
    long Total;
    long Drawn;
    int Tackler;
  };
  const std::vector<Case> cases = {
      {"no direction: draw in the last slot", "DIVE", "", 1007, 1006, PlayWorld::Defense(11)},
      {"no direction: a draw on slot 1's total goes to slot 2", "DIVE", "", 1007, 141, PlayWorld::Defense(2)},
      {"no direction: a draw equal to the total", "DIVE", "", 1007, 1007, 0},
      {"sweep right: slot 1 keeps 14", "SWEEP", "R", 3418, 13, PlayWorld::Defense(1)},
      {"sweep right: slot 2 takes 1414", "SWEEP", "R", 3418, 1428, PlayWorld::Defense(3)},
      {"sweep right: the last slot", "SWEEP", "R", 3418, 3417, PlayWorld::Defense(11)},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    SetThreeYardRun(*pw);
    PlayState& p = pw->play();
    p.PlayDirection = c.Direction;
    pw->Highest(4 + 59).R(c.Total, c.Drawn).Highest(8);
    EXPECT_EQ(FindTackler(pw->w(), LongCode(c.Call)), c.Tackler) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
    if (c.Tackler != 0) {
      EXPECT_EQ(pw->def().StatLines[3][c.Tackler].Games, 1) << c.What;
      EXPECT_EQ(p.TacklerName, "D" + std::to_string(c.Tackler)) << c.What;
    } else {
      EXPECT_EQ(p.TacklerName, "") << c.What;
    }
    // The missed tackler: slot 7 drawn and kept.
    EXPECT_EQ(p.MissedTackler, PlayWorld::Defense(7)) << c.What;
  }
}

// The inside backer of slot 6 on the same 3-yard run, with a tackling record: 172 x 1.2 = 207
// (R(5) = 1 for the record), doubled to 413 when his tackles per game, Tackles / (Games +
// 0.1), pass R(5) + 5. The draw of T(6) - 1 names him, so both his weight and the total of
// the eleven are pinned. 70 tackles in 10 games are 6.93 a game; 1 tackle in no game is 10.
TEST(FindTackler, TacklesPerGameDoubleTheWeight) {
  struct Case {
    const char* What;
    int Tackles, Games;
    long PerGameDraw;  // R(5) of the tackles-per-game test
    long Weight;
  };
  const std::vector<Case> cases = {
      {"6.93 a game past R(5) + 5 = 6: doubled", 70, 10, 1, 413},
      {"6.93 a game short of R(5) + 5 = 7: kept", 70, 10, 2, 207},
      {"no game played: 10 a game past 9, doubled", 1, 0, 4, 413},
      {"no game played: 10 a game, not past 10", 1, 0, 5, 207},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    SetThreeYardRun(*pw);
    const int backer = PlayWorld::Defense(6);
    pw->def().StatLines[1][backer].Tackles = c.Tackles;
    pw->def().StatLines[1][backer].Games = c.Games;
    const long before = 4 * 141 + 115;  // T(5)
    // The shortcuts and slots 1..5; slot 6's record, gain, middle-guard, per-game and
    // run-support draws; slots 7..11; the draw of the total; the missed tackler.
    pw->Highest(4 + 25);
    pw->R(5, 1).R(20, 20).R(20, 20).R(5, c.PerGameDraw).R(7, 7);
    pw->Highest(29).R(1007 - 172 + c.Weight, before + c.Weight - 1).Highest(8);
    EXPECT_EQ(FindTackler(pw->w(), "DIVE"), backer) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

TEST(FindTackler, ReplacedWhenPresetInactiveOrEmergencyOnly) {
  struct Case {
    const char* What;
    int Preset;
    int EmergencyOnly;
    int Tackler;
  };
  const int last = PlayWorld::Defense(11);
  const std::vector<Case> cases = {
      {"active", 0, 0, PlayWorld::Defense(2)},
      {"pre-set inactive: slot 11", 1, 0, last},
      {"pre-set inactive (other mark): slot 11", 2, 0, last},
      {"emergencies only: slot 11", 0, 1, last},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    PlayState& p = pw->play();
    p.PlayCategory = 1;
    p.YardsGained = 3;
    pw->def().PresetInactive[PlayWorld::Defense(2)] = c.Preset;
    pw->def().PlayerUsage[PlayWorld::Defense(2)].OnlyPlayInEmergencies = c.EmergencyOnly;
    pw->Highest(4 + 59).R(1007, 141).Highest(8);
    EXPECT_EQ(FindTackler(pw->w(), "DIVE"), c.Tackler) << c.What;
    EXPECT_EQ(pw->def().StatLines[3][c.Tackler].Games, 1) << c.What;
  }
}

// Kick returns: the covering side's coverage starter, drawn 8 times in 10, is the tackler once
// he is available, whatever his position.
TEST(FindTackler, KickReturnCoverageStarter) {
  struct Case {
    const char* What;
    int Category;  // 3 punt, 5 kickoff
    int Covering;  // side
  };
  const std::vector<Case> cases = {
      {"kickoff: the kicking side (DefenseSide)", 5, 2},
      {"punt: the punting side (OffenseSide)", 3, 1},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld(1950);  // no lineup filters before 1961
    PlayState& p = pw->play();
    p.PlayCategory = c.Category;
    p.YardsGained = 20;
    pw->w().game.SkipGameDisplay = "N";
    Side& cover = pw->w().sides[c.Covering];
    const int starter = c.Covering == 2 ? PlayWorld::Defense(5) : PlayWorld::Offense(6);
    cover.Players[starter].OffPosition = "QB";
    cover.StCoveragePlayers[2] = starter;
    pw->R(100, 96).R(3, 1).R(100, 98);      // the two pass shortcuts
    pw->R(100, 40).R(3, 2).R(10, 8);
    if (c.Category == 3) pw->R(2000, 2);
    pw->R(10, 10);                          // the kickoff's lineman test
    pw->R(3, 1).R(30000, 30000);            // the blitzer test
    pw->R(4, 1).R(10000, 2).R(1000, 2);     // the rare lineman
    EXPECT_EQ(FindTackler(pw->w(), "RETURN"), starter) << c.What;
    EXPECT_EQ(p.TacklerName, cover.PlayerLastName[starter]) << c.What;
    EXPECT_EQ(cover.StatLines[3][starter].Games, 1) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
    // Shown kick plays have no assists and draw no missed tackler.
    EXPECT_EQ(p.TackleAssist1, kNoAssist) << c.What;
    EXPECT_EQ(p.TackleAssist4, kNoAssist) << c.What;
    EXPECT_EQ(p.MissedTackler, 0) << c.What;
  }
}

// A covering side with nobody who can make the tackle and empty line slots: the search
// gives up and names nobody instead of running for ever.
TEST(FindTackler, KickSearchEndsWhenNobodyQualifies) {
  auto pw = MakePlayWorld();
  World& w = pw->w();
  w.program.Random = &w.program.RandomGenerator;
  Side& kicking = pw->def();
  for (int i = 1; i <= kPlayersPerTeam; ++i) kicking.Players[i].InjuryGames = 3;
  for (int s = 1; s <= 11; ++s) kicking.DefenseLineups[1][s] = 0;
  pw->play().PlayCategory = 5;
  EXPECT_EQ(FindTackler(w, "RETURN"), 0);
  EXPECT_EQ(pw->play().TacklerName, "");
}

TEST(FindMissedTackler, EndsOnAnEmptyLineup) {
  auto pw = MakePlayWorld();
  World& w = pw->w();
  w.program.Random = &w.program.RandomGenerator;
  for (int s = 1; s <= 11; ++s) pw->def().DefenseLineups[1][s] = 0;
  pw->play().PlayCategory = 1;
  FindMissedTackler(w);
  EXPECT_EQ(pw->play().MissedTackler, 0);
  w.game.SkipGameDisplay = "N";
  FindTackleAssists(w);
  EXPECT_EQ(pw->play().TackleAssist1, 0);
  EXPECT_EQ(pw->play().TackleAssist4, 0);
}

// With plays shown, four different defenders other than the tackler join the tackle.
TEST(FindTackleAssists, FourDifferentDefendersBesideTheTackler) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    auto pw = MakePlayWorld();
    World& w = pw->w();
    w.program.RandomGenerator.Seed(seed);
    w.program.Random = &w.program.RandomGenerator;
    w.game.SkipGameDisplay = "N";
    PlayState& p = pw->play();
    p.PlayCategory = 1;
    p.YardsGained = 4;
    for (int s = 1; s <= 11; ++s) pw->def().StatLines[1][PlayWorld::Defense(s)].Tackles = 60;
    FindTackler(w, "DIVE");
    const std::vector<int> named = {p.Tackler, p.TackleAssist1, p.TackleAssist2, p.TackleAssist3, p.TackleAssist4};
    for (std::size_t i = 1; i < named.size(); ++i) {
      EXPECT_GE(named[i], PlayWorld::Defense(1)) << seed;
      EXPECT_LE(named[i], PlayWorld::Defense(11)) << seed;
      for (std::size_t j = 0; j < i; ++j) EXPECT_NE(named[i], named[j]) << seed;
    }
  }
}

// The defender who missed a tackle on a 20-yard completion: the outside backer drawn first is
// kept unless the gain passes R(7) + 15 (with R(10) below 10) or his rating reaches R(10) on
// the coin; one draw in 20 names a defensive back, slot R(4) + 7, instead.
TEST(FindMissedTackler, LinebackerOnACompletion) {
  struct Case {
    const char* What;
    long Reach, Rating, Back, DeepPick;
    int Missed;
  };
  const std::vector<Case> cases = {
      {"the gain just within R(7) + 15: the backer", 5, 7, 1, 2, PlayWorld::Defense(5)},
      {"past it: refused, the one-in-20 back", 4, 7, 2, 1, PlayWorld::Defense(9)},
      {"a rating of 6 reaching R(10): refused, the back", 5, 6, 4, 1, PlayWorld::Defense(11)},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    SetCompletion(*pw, 20, 10);
    pw->R(7, 5).R(10, 9).R(7, c.Reach).R(100, 1).R(2, 1).R(10, c.Rating).R(4, c.Back).R(20, c.DeepPick);
    FindMissedTackler(pw->w());
    EXPECT_EQ(pw->play().MissedTackler, c.Missed) << c.What;
    EXPECT_EQ(pw->play().MissedTacklerName, "D" + std::to_string(c.Missed)) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

// A 4-yard run to the left, tackled by the inside backer (slot 6), with plays shown. Every
// defender rates 6; the outside backer in slot 5 has 40 real tackles in 16 games, which in a
// season after 1994 weighs him 2 x 40 / 17 = 4.7. Each attempt draws its slot, the rating
// test, the cover-defender test, then a = R(3), b = R(1000), e = R(weight) (refused when a is 1
// and e < b) and, for assists 2 to 4, the direction factor and the position tests, and last the
// weight against R(25).
TEST(FindTackleAssists, DrawnInTurnWithTheirTests) {
  auto pw = MakePlayWorld();
  World& w = pw->w();
  w.game.SkipGameDisplay = "N";
  PlayState& p = pw->play();
  p.PlayCategory = 1;
  p.YardsGained = 4;
  p.PlayDirection = "L";
  p.Tackler = PlayWorld::Defense(6);
  StatLine& backer = pw->def().StatLines[1][PlayWorld::Defense(5)];
  backer.Tackles = 40;
  // The position tests of a back ("any other" position): not short of R(3), not short of
  // R(9) on a run, the third coin; then the loss and stuff tests and the blitzer.
  const auto backTests = [&](long shortOfNine, long coin) {
    pw->R(3, 3).R(3, 1).R(9, shortOfNine).R(3, 1).R(3, coin);
    pw->R(5, 1).R(2, 2).R(1000, 1);
  };
  // Assist 1. The tackler himself is drawn and refused; then the outside backer: e = b keeps
  // him, and his weight of 4.7 passes R(25) = 4.
  pw->R(11, 6).R(10, 10).R(5, 5).R(10, 10).R(3, 2).R(1000, 1).R(6, 6).R(25, 1);
  pw->R(11, 5).R(10, 10).R(5, 5).R(10, 10).R(3, 1).R(1000, 5).R(5, 5).R(25, 4);
  // Assist 2: the corner in slot 9, to the left x 1.75 = 10.5, passes R(25) = 10.
  pw->R(11, 9).R(10, 10).R(5, 5).R(5, 5).R(3, 2).R(1000, 1000).R(6, 1);
  backTests(4, 3);
  pw->R(25, 10);
  // Assist 3. Half the time the first back's slot (12 - 4 = 8): a = 1 with e < b refuses him.
  // Then a safety in slot 11 refused on a run short of R(9) with R(3) below 3; then the safety
  // in slot 10, his weight of 6 passing R(25) = 6.
  pw->R(11, 3).R(2, 1).R(10, 10).R(5, 5).R(5, 5).R(3, 1).R(1000, 7).R(6, 6);
  backTests(4, 3);
  pw->R(25, 1);
  pw->R(11, 11).R(2, 2).R(10, 10).R(5, 5).R(5, 5).R(3, 3).R(1000, 1).R(6, 1);
  pw->R(3, 3).R(3, 1).R(9, 5).R(3, 2).R(3, 3).R(5, 5).R(2, 1).R(1000, 1);
  pw->R(25, 1);
  pw->R(11, 10).R(2, 2).R(10, 10).R(5, 5).R(5, 5).R(3, 2).R(1000, 1).R(6, 1);
  backTests(4, 3);
  pw->R(25, 6);
  // Assist 4. The end in slot 1, on the left x 0.1 = 0.6, fails R(25) = 1 (a gain of 4 is not
  // past R(7) + 3); the end in slot 2, x 2.5 = 15, passes R(25) = 15.
  pw->R(11, 1).R(2, 2).R(10, 10).R(5, 5).R(5, 5).R(3, 2).R(1000, 1).R(6, 1);
  pw->R(7, 1).R(5, 5).R(5, 1).R(2, 2).R(1000, 1).R(25, 1);
  pw->R(11, 2).R(2, 2).R(10, 10).R(5, 5).R(5, 5).R(3, 2).R(1000, 1).R(6, 1);
  pw->R(7, 1).R(5, 5).R(5, 1).R(2, 2).R(1000, 1).R(25, 15);
  FindTackleAssists(w);
  EXPECT_EQ(p.TackleAssist1, PlayWorld::Defense(5));
  EXPECT_EQ(p.TackleAssist2, PlayWorld::Defense(9));
  EXPECT_EQ(p.TackleAssist3, PlayWorld::Defense(10));
  EXPECT_EQ(p.TackleAssist4, PlayWorld::Defense(2));
  EXPECT_EQ(pw->Random.Remaining(), 0u);
}

}  // namespace
}  // namespace tf
