#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PlayWorld.h"
#include "game/engine/run/RunFormula.h"
#include "game/engine/run/RunFormulas.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::MakePlayWorld;
using test::PlayWorld;

using WorldChange = std::function<void(PlayWorld&)>;

// A 4.0-yard back of 2005 (160 carries in 16 games, long 30) runs a dive from the offence's
// 40 against a 4-3 whose era, like his, averages 4.0 a carry; the offence's run share is the
// era's 45%. Everything else is neutral.
std::unique_ptr<PlayWorld> RunWorld() {
  auto pw = MakePlayWorld(2005);
  World& w = pw->w();
  for (int y = 1900; y <= 2100; ++y) w.era.EraRushingAverage[1][y] = 4.0;
  PlayState& p = w.play;
  p.PlayCategory = 1;
  p.OffensivePlayCall = "DIVE";
  p.BallCarrier = PlayWorld::Offense(1);
  p.BallCarrierSlot = 1;
  p.DefenseEraRushAverage = 4.0;
  p.RunDefenseTotal = 37;
  p.CoverShareLeft = 1;
  p.EstimatingPlay = 1;
  w.game.GameInProgress = "Y";
  w.game.GameKind = "L";
  w.game.TeamRunPercent[1] = 45;
  w.game.TeamYardsPerCompletion[1] = 11;
  w.game.TeamYardsPerCompletion[2] = 11;
  StatLine& real = pw->off().StatLines[1][PlayWorld::Offense(1)];
  real.Games = 16;
  real.RushAttempts = 160;
  real.RushYards = 640;
  real.RushLong = 30;
  for (int s = 1; s <= 11; ++s) {
    pw->off().PlayerRatings[PlayWorld::Offense(s)].Breakaway = 5;
    pw->off().PlayerRatings[PlayWorld::Offense(s)].ShortYardage = 5;
  }
  return pw;
}

// The working values a later stage starts from: the play's call and carrier, an average of
// `average`, a long ceiling of 35, ten carries a game, two backs and one tight end in line.
RunWork StageWork(PlayWorld& pw, const std::string& call, double average) {
  pw.play().OffensivePlayCall = call;
  pw.w().scratch.OffensePosition = "RB";
  RunWork r;
  r.call = call;
  r.carrier = pw.play().BallCarrier;
  r.avg = average;
  r.longCap = 35;
  r.longRun = 30;
  r.apgFull = 10;
  r.backsInBackfield = 2;
  r.inlineTightEnds = 1;
  r.blockingBacks = 1;
  return r;
}

// The first stage with every step traced by hand: 4.0 + 0.2 (record) + 0.2 (a season of the
// 2000s) + 0.16 (era run share 45: (45 - 41) x 0.04) = 4.56; x 1.015 away from the goal;
// + 5 x 0.005 x (60 - 30) / 10 in the open field; the era blend leaves it (E = D, first
// entry); the shotgun share of an era without shotgun data (0.05): + 0.075, then
// + 0.075 x 0.05 - 0.075 x 0.95. The long run of 30 gains 5.
TEST(RunAverageFromCarrier, TracedAverages) {
  struct Case {
    const char* What;
    WorldChange Change;
    double YardsPerCarry;
    double LongRun;
    int Draws;  // R(100) and R(3) of the record step, also in an estimate
    double Average;
    double Long;
  };
  const auto season1950 = [](PlayWorld& pw) { pw.off().StatLines[1][1].SeasonYearCode = 100; };
  const auto noCarries = [](PlayWorld& pw) {
    StatLine& real = pw.off().StatLines[1][1];
    real.RushAttempts = 0;
    real.RushYards = 0;
    real.RushLong = 0;
  };
  const auto outOfPosition = [](PlayWorld& pw) { pw.off().Players[1].OffPosition = "QB"; };
  const auto noSeasonOrRow = [](PlayWorld& pw) {
    pw.off().StatLines[1][1].SeasonYearCode = 0;  // 1850: read as the tables' first season
    pw.off().Players[1].LeagueCode = 7;           // no such row: read as row 1
  };
  const std::vector<Case> cases = {
      {"a 4.0 back", nullptr, 4.0, 30, 2, ((4.56 * 1.015 + 0.075) + 0.075) - 0.0675, 35},
      // 4.2 + 0.8 + 0.16, no 2000s bonus.
      {"a season of 1950 gains 0.8", season1950, 4.0, 30, 2, ((5.16 * 1.015 + 0.075) + 0.075) - 0.0675, 35},
      // The record step and its draws are skipped; the back with more than 30 carries is held
      // to E - 1.5 = 2.5.
      {"1.5 or less: no record step, no draws", nullptr, 1.5, 30, 0, ((2.5 * 1.015 + 0.075) + 0.075) - 0.0675, 35},
      // No real carries: at most E - 2 and a long run of 9; the open field adds 0.15.
      {"a back without carries", noCarries, 4.0, 0, 2, ((2.0 * 1.015 + 0.15) + 0.075) - 0.0675, 9},
      // A line with no season and a league code outside the tables: no 2000s bonus.
      {"era lookups held inside the tables", noSeasonOrRow, 4.0, 30, 2, ((4.36 * 1.015 + 0.075) + 0.075) - 0.0675, 35},
      // Out of position: half the average, at most 3, and half the long run.
      {"out of position in his slot", outOfPosition, 4.0, 30, 2, (((4.56 * 1.015 + 0.075) + 0.075) - 0.0675) * 0.5, 15},
  };
  for (const Case& c : cases) {
    auto pw = RunWorld();
    if (c.Change) c.Change(*pw);
    pw->Lowest(c.Draws);
    RunWork r;
    r.avg = r.YardsPerCarry = c.YardsPerCarry;
    r.longRun = r.LongRun = c.LongRun;
    RunAverageFromCarrier(pw->w(), r);
    EXPECT_NEAR(r.avg, c.Average, 1e-9) << c.What;
    EXPECT_NEAR(r.avgBeforeLine, c.Average, 1e-9) << c.What;
    EXPECT_DOUBLE_EQ(r.longRun, c.Long) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
    EXPECT_EQ(pw->w().scratch.OffensePosition, "RB") << c.What;
    EXPECT_DOUBLE_EQ(pw->w().coach.EraRunPercent, 45) << c.What;
  }
}

TEST(RunAverageFromCarrier, SidesAndBreakawayRepaired) {
  auto pw = RunWorld();
  PlayState& p = pw->play();
  p.OffenseSide = 0;
  p.DefenseSide = 0;
  pw->off().PlayerRatings[1].Breakaway = 0;
  pw->Lowest(2);
  RunWork r;
  r.avg = 4;
  r.longRun = 30;
  RunAverageFromCarrier(pw->w(), r);
  EXPECT_EQ(p.OffenseSide, 1);
  EXPECT_EQ(p.DefenseSide, 2);
  EXPECT_EQ(pw->off().PlayerRatings[1].Breakaway, 1);
}

// The second stage's fixed starts and the draw near the goal.
TEST(RunAverageFromPersonnel, FakesAndDrawsNearTheGoal) {
  struct Case {
    const char* What;
    std::string Call;
    WorldChange Change;
    double Average;
  };
  const auto watchFake = [](PlayWorld& pw) { pw.w().kick.WatchFake = "Y"; };
  const auto watchFakes = [](PlayWorld& pw) { pw.w().kick.KickDefenseCall = "WATCHFAKES"; };
  const auto holder = [](PlayWorld& pw) { pw.off().Players[1].IsHolder = 1; };
  const auto quarterbackDraw = [](PlayWorld& pw) {
    pw.play().YardsToGoal = 5;
    pw.play().BallCarrier = 6;
    pw.play().BallCarrierSlot = 6;
    pw.w().scratch.OffensePosition = "QB";
  };
  const std::vector<Case> cases = {
      {"fake punt by a punter without punts", "FAKERUN", nullptr, -3},
      {"fake punt against a return team watching for it", "FAKERUN", watchFake, -5},
      {"holder fake by a player who is not the holder", "FAKERUN-HOLDER", nullptr, 0},
      {"... against a defence watching for fakes", "FAKERUN-HOLDER", watchFakes, -5},
      {"the holder himself keeps his average", "FAKERUN-HOLDER", holder, 2.9},
      // 0.9 x (0.9 x (0.9 x 2.9 - 1) - 0.5), then x 0.9 three times for a quarterback.
      {"a quarterback draw from the 5", "DRAW", quarterbackDraw, 0.9 * (0.9 * (0.9 * 2.9 - 1) - 0.5) * 0.9 * 0.9 * 0.9},
  };
  for (const Case& c : cases) {
    auto pw = RunWorld();
    pw->w().game.GameInProgress = "N";
    RunWork r = StageWork(*pw, c.Call, 3);  // the run without a direction loses 0.1 first
    if (c.Change) c.Change(*pw);
    r.carrier = pw->play().BallCarrier;
    r.avgBeforeLine = 3;
    r.backsInBackfield = 1;
    RunAverageFromPersonnel(pw->w(), r);
    EXPECT_NEAR(r.avg, c.Average, 1e-9) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

// Rain and snow, and a defence showing its tightness or a blitz, move a run's average by fixed
// amounts: weather + 1.5 x the weather factor; a coverage tightness that is not 0, and a shown
// blitz (option 2, not the delayed one), + 0.3 each. Each case against the same run without.
TEST(RunAverage, WeatherTightnessAndShownBlitz) {
  struct Case {
    const char* What;
    double Weather;
    int Tightness, BlitzOption;
    double Change;
  };
  const std::vector<Case> cases = {
      {"heavy rain", -2, 0, 0, -3},          {"light rain", -0.5, 0, 0, -0.75},
      {"a fine day", 1, 0, 0, 1.5},          {"tight coverage", 0, 1, 0, 0.3},
      {"loose coverage", 0, -2, 0, 0.3},     {"a shown blitz", 0, 0, 2, 0.3},
      {"a delayed blitz without blitzers", 0, 0, 1, 0}, {"both", 0, 3, 2, 0.6},
  };
  // The weather is a step of the personnel stage, the call's marks one of the call's stage.
  const auto average = [](double weather, int tightness, int option) {
    auto pw = RunWorld();
    pw->w().game.WeatherFactor = weather;
    pw->play().CoverageTightness = tightness;
    pw->play().BlitzOption = option;
    pw->w().coach.EraRunPercent = 45;
    RunWork r = StageWork(*pw, "DIVE", 7);
    r.avgBeforeLine = 7;
    RunAverageFromPersonnel(pw->w(), r);
    const double personnel = r.avg;
    r.avg = 7;
    r.E = 4;
    r.baseline = 4;
    r.apg = 10;
    RunAverageAgainstTheCall(pw->w(), r);
    EXPECT_EQ(pw->Random.Remaining(), 0u);
    return personnel + r.avg;
  };
  const double plain = average(0, 0, 0);
  for (const Case& c : cases)
    EXPECT_NEAR(average(c.Weather, c.Tightness, c.BlitzOption) - plain, c.Change, 1e-9) << c.What;
}

// A reverse by a wide receiver against the basic call: 1.15 x 3 + 0.5 (at least 2), x 1.15 +
// 0.5, the sweep group's + 0.1 for four backs, x 0.95 for a receiver, + 0.2 and x 1.2 + 0.2
// for the call; its long ceiling at least 10. Against a custom depth the reverse is then
// multiplied by 1 - 0.4 x the loose marks: three give -0.2, five give -1, which the
// receiver's floor of -3 holds. A dive by a back who has a positive average is held at his
// floor: 0.6 x the era baseline of 4.
TEST(RunAverageAgainstTheCall, ReverseAndRunFloor) {
  struct Case {
    const char* What;
    std::string Call;
    int Slot;
    std::string SlotPos;
    int LooseMarks;  // a custom coverage depth when not 0
    double Start;
    double Average;
    double LongCap;
    double Floor;
  };
  const double reverse = ((((1.15 * 3 + 0.5) * 1.15 + 0.5) + 0.1) * 0.95 + 0.2) * 1.2 + 0.2;
  const std::vector<Case> cases = {
      {"reverse by a receiver", "REVERSE", 3, "WR", 0, 3, reverse, 10, -3},
      {"... against three loose marks", "REVERSE", 3, "WR", 3, 3, reverse * -0.2, 10, -3},
      {"... against five loose marks, held at -3", "REVERSE", 3, "WR", 5, 3, -3, 10, -3},
      {"a dive held at the back's floor", "DIVE", 1, "RB", 0, 0.5, 2.4, 0, 2.4},
  };
  for (const Case& c : cases) {
    auto pw = RunWorld();
    PlayState& p = pw->play();
    if (c.LooseMarks != 0) {
      p.CoverageDepth = "CUSTOM";
      p.CoverageTightnessShift = c.LooseMarks;
    }
    p.OffensivePlayCall = c.Call;
    p.BallCarrier = PlayWorld::Offense(c.Slot);
    p.BallCarrierSlot = c.Slot;
    pw->w().scratch.OffensePosition = c.SlotPos;
    pw->w().coach.EraRunPercent = 45;
    RunWork r;
    r.call = c.Call;
    r.carrier = p.BallCarrier;
    r.avg = c.Start;
    r.E = 4;
    r.baseline = 4;
    r.apg = 160 / 16.01;
    r.apgFull = 10;
    r.backsInBackfield = 2;
    r.inlineTightEnds = 1;
    RunAverageAgainstTheCall(pw->w(), r);
    EXPECT_NEAR(r.avg, c.Average, 1e-9) << c.What;
    EXPECT_NEAR(r.longCap, c.LongCap, 1e-9) << c.What;
    EXPECT_NEAR(r.runFloor, c.Floor, 1e-9) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

TEST(CoverageDepthFactor, ByDepth) {
  struct Case {
    std::string Depth;
    int Shift;
    double Share;
    double Factor;
  };
  // A custom depth with all five receivers loose and no blitz gives 1 - 0.4 x 5 = -1: a
  // misdirection run against it changes sign.
  const std::vector<Case> cases = {
      {"TIGHT", -5, 1, 1.2}, {"SHORT", -5, 0.5, 1.1}, {"DEEP", 5, 1, 0.8},     {"LOOSE", 5, 0.5, 0.9},
      {"CUSTOM", 5, 1, -1},  {"CUSTOM", 3, 1, -0.2},  {"CUSTOM", 2, 1, 0.2},   {"CUSTOM", -2, 0.5, 1.4},
      {"NORMAL", 0, 1, 1},
  };
  for (const Case& c : cases) {
    PlayState p;
    p.CoverageDepth = c.Depth;
    p.CoverageTightnessShift = c.Shift;
    p.CoverShareLeft = c.Share;
    EXPECT_NEAR(CoverageDepthFactor(p, 0.2), c.Factor, 1e-12) << c.Depth;
  }
}

// A piece of the gain's shape: the share of its ordinary gains that reach the distance.
TEST(PieceShare, WidthsIncludingNone) {
  struct Case {
    const char* What;
    double Point, Width, Weight, Ordinary, Distance, Share;
  };
  const std::vector<Case> cases = {
      {"beyond the distance", 16.25, 11.25, 0.1, 80, 10, 6.25 / 11.25 * 0.1 * 80},
      {"short of the distance", 8.75, 3.75, 0.4, 80, 10, 0},
      {"exactly at it", 10, 3.75, 0.4, 80, 10, 0},
      {"no width (a mean gain of 1.25) reaching it: all its runs", 1.25, 0, 0.4, 80, 1, 32},
      {"no width short of it", 1.25, 0, 0.4, 80, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(PieceShare(c.Point, c.Width, c.Weight, c.Ordinary, c.Distance), c.Share, 1e-9) << c.What;
}

// The fourth stage's fixed results.
TEST(RunOutcomeChances, FixedResults) {
  struct Case {
    const char* What;
    std::string Call;
    WorldChange Change;
    std::function<void(const PlayWorld&, const RunWork&)> Check;
  };
  const std::vector<Case> cases = {
      {"a scramble gains 100, cut to the ceiling of 97", "SCRAMBLE",
       [](PlayWorld& pw) { pw.off().PlayerRatings[1].ShortYardage = 8; },
       [](const PlayWorld&, const RunWork& r) { EXPECT_EQ(r.p, 97); }},
      {"a yard to go: the gain chance, cut to 0.9 p - 1", "DIVE",
       [](PlayWorld& pw) { pw.play().YardsToGo = 1; },
       [](const PlayWorld&, const RunWork& r) { EXPECT_EQ(r.FD, CLng(0.9 * r.p - 1)); }},
      {"a kneel: no gain, an average of -1 in the analysis", "QBKNEEL",
       [](PlayWorld& pw) { pw.play().EstimatingPlay = 0; },
       [](const PlayWorld& pw, const RunWork& r) {
         EXPECT_EQ(r.p, 0);
         EXPECT_EQ(r.BC, 0);
         EXPECT_DOUBLE_EQ(pw.W->game.PlayRunAverage[1], -1);
         EXPECT_DOUBLE_EQ(pw.W->game.PlayRunGainPct[1], 0);
       }},
      {"taking a safety", "TAKESAFETY", nullptr,
       [](const PlayWorld&, const RunWork& r) {
         EXPECT_EQ(r.p, 0);
         EXPECT_DOUBLE_EQ(r.avg, -40);
         EXPECT_DOUBLE_EQ(r.L, -40);
       }},
      {"goal to go: the first-down chance is the rounded touchdown chance", "DIVE",
       [](PlayWorld& pw) {
         pw.play().YardsToGo = 3;
         pw.play().YardsToGoal = 3;
       },
       [](const PlayWorld&, const RunWork& r) { EXPECT_EQ(r.FD, CLng(r.TD)); }},
      {"the breakaways that make the first down add one share at a time", "DIVE",
       // 2 to go: the gain's pieces, thinned by usage, give 68; a breakaway chance of 9 reaches
       // 2 yards with all four shares, each rounded as it is added: 68.45 to 68, 68.45 to 68,
       // 70.7 to 71, 76.4 to 76 (the shares summed first would give 77).
       [](PlayWorld& pw) {
         pw.play().YardsToGo = 2;
         pw.play().YardsToGoal = 60;
       },
       [](const PlayWorld&, const RunWork& r) {
         EXPECT_EQ(r.BC, 9);
         EXPECT_EQ(r.FD, 76);
       }},
      {"a play the carrier cannot run: dashes", "REVERSE", nullptr,
       [](const PlayWorld& pw, const RunWork&) { EXPECT_EQ(pw.W->play.RunEstimateText, std::string(28, '-')); }},
  };
  for (const Case& c : cases) {
    auto pw = RunWorld();
    pw->w().league.LeagueRules.PrePlayAnalysis = 1;
    RunWork r = StageWork(*pw, c.Call, 4);
    if (c.Change) c.Change(*pw);
    RunOutcomeChances(pw->w(), r);
    c.Check(*pw, r);
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

TEST(RunOutcomeChances, EstimateLine) {
  auto pw = RunWorld();
  World& w = pw->w();
  w.league.LeagueRules.PrePlayAnalysis = 1;
  RunWork r = StageWork(*pw, "DIVE", 4);
  RunOutcomeChances(w, r);
  const std::string line = w.play.RunEstimateText;
  const std::string gain = Right("  " + std::to_string(r.p), 2);
  const std::string first = Right("  " + std::to_string(r.FD), 2);
  EXPECT_EQ(line, " " + gain + "%  " + first + "%  " + Right("   " + Format(r.avg, "#0.0"), 4) + "  " +
                      (r.TD < 0.1 ? std::string(" <.1") : Right("     " + Format(r.TD, "#0.0"), 4)));
  w.play.TrickPlayOveruse = 2;
  RunOutcomeChances(w, r);
  EXPECT_EQ(w.play.RunEstimateText.substr(w.play.RunEstimateText.size() - 6), " PEN!!");
  w.league.LeagueRules.HideRealStats = 1;
  RunOutcomeChances(w, r);
  EXPECT_EQ(w.play.RunEstimateText, "");
}

// The draw's fixed results, whatever the draws.
TEST(DrawRunYardage, FixedResults) {
  struct Case {
    const char* What;
    std::string Call;
    int YardsToGoal;
    std::string Style;
    long Yards;
    std::string Touchdown;
    std::string Safety;
  };
  const std::vector<Case> cases = {
      {"taking a safety", "TAKESAFETY", 60, "NORMAL", -40, "N", "Y"},
      {"a conservative defence inside its 11 lets the run score", "DIVE", 8, "CONSERVATIVE", 8, "Y", "N"},
  };
  for (const Case& c : cases)
    for (std::uint64_t seed : {11u, 12u, 13u}) {
      auto pw = RunWorld();
      World& w = pw->w();
      w.program.RandomGenerator.Seed(seed);
      w.program.Random = &w.program.RandomGenerator;
      PlayState& p = pw->play();
      p.EstimatingPlay = 0;
      p.OffensivePlayCall = c.Call;
      p.YardsToGoal = c.YardsToGoal;
      p.DefensiveStyle = c.Style;
      EXPECT_EQ(ComputeRunYardage(w, 4.0, 30), c.Yards) << c.What;
      EXPECT_EQ(p.PlayYards, c.Yards) << c.What;
      EXPECT_EQ(p.TouchdownFlag, c.Touchdown) << c.What;
      EXPECT_EQ(p.SafetyFlag, c.Safety) << c.What;
    }
}

// Inside the 10 the reach of a breakaway is at most the distance, so no run breaks away.
TEST(DrawRunYardage, NoBreakawayInsideTheTen) {
  auto pw = RunWorld();
  World& w = pw->w();
  w.program.Random = &w.program.RandomGenerator;
  PlayState& p = pw->play();
  p.EstimatingPlay = 0;
  p.YardsToGoal = 9;
  ComputeRunYardage(w, 4.0, 30);
  EXPECT_EQ(p.RunBreakawayChance, 0);
}

// The draws of a run that touches none of these steps: no stuffed dive, no draw play, no
// broken tackle, no scoring reach (a back without touchdowns).
void QuietLateDraws(PlayWorld& pw) {
  pw.R(20, 20).R(10, 10).R(20, 20).R(4, 4);  // stuffed, draw, broken tackle
  pw.R(2, 2);                                // no scoring reach without touchdowns
  pw.R(10, 10).R(20, 20);                    // scoring in a game
}

// No house call, no busted play for a 30-year-old quarterback, none of the last rules.
void HouseCallAndBustedDraws(PlayWorld& pw) {
  pw.U(0.99).R(100, 100);                                        // average, carries
  for (int i = 0; i < 5; ++i) pw.R(50, 50);                      // the five long gains
  pw.R(5, 5).U(0.5).R(20, 20).R(10, 10).R(40, 40).R(15000, 15000);
  pw.R(7, 7).R(5, 5).R(300, 300).R(5000, 5000);                  // busted plays at 30
  pw.R(5, 5).R(10, 10).R(10, 10);                                // last rules
}

// The draw after the roll, step by step, with every draw scripted: the back of RunWorld
// (160 carries, long 30) on a dive with a gain chance of 80, a breakaway chance of 5, a loss
// of 1, a good gain of 9.6 and a reach of 35. The split leaves 75 ordinary gains of mean
// r = (400 - 5 x 10.835 + 8) / 75 = 4.71767 and spread s = 3.46767.
TEST(DrawRunYardage, SituationalTouchesInOrder) {
  struct Case {
    const char* What;
    std::string OffenceCoach;
    long ToGo;
    int ToGoal;
    int RushTouchdowns;
    int RushLong;
    std::function<void(PlayWorld&)> Script;
    long Yards;
    std::string Touchdown;
  };
  // Third and 8 from the offence's 40: a gain of r + s x 0.5 = 6.45 (5.95 for a human offence,
  // whose average against a computer defence is 0.25 lower) reaches 8 - 3 and is stopped short
  // of the marker at 8 - 2 - 1 = 5 (step 9); a computer offence then reaches it, 8 + 2 x 0.25
  // (step 10); a human one is not held up further (step 20 draws, but SR is 0).
  const auto thirdAndEight = [](bool computer) {
    return [computer](PlayWorld& pw) {
      pw.R(100, 50);                                     // the roll: an ordinary gain
      pw.R(10, 5).U(0.5).R(15, 2);                       // r + s x u; no surprise
      pw.R(10, 10).U(0).U(0);                            // keyed runner
      pw.R(4, 4);                                        // near the marker
      pw.U(0).R(2, 2);                                   // scramble to the marker
      pw.U(0).R(2, 2).R(2, 2).R(2, 2);                   // big day
      pw.R(5, 5).R(3, 3).R(3, 1).R(2, 2);                // long yardage: third and 1 + 4 or more
      pw.R(3, 3).R(10, 5).R(50, 50).R(10, 10).R(2, 2);   // stopped on third down: 8 - 2 - 1
      if (computer) pw.U(0.9).R(10, 10).R(2, 1).U(0.25); // to the marker and 2 x 0.25 beyond
      pw.U(0).U(0).R(3, 3);                              // carried in
      pw.U(0);                                           // tackled at ten
      pw.U(0).R(10, 10);                                 // near the twenty-five
      QuietLateDraws(pw);
      if (!computer) pw.U(0).R(2, 2).R(2, 2);            // held up: short of the marker
      pw.R(10, 10).R(10, 10);                            // the runner's record
      pw.R(2, 2).R(10, 10).R(10, 10);                    // old-time goal line
      pw.U(0).R(10, 10).R(15, 15).R(5, 5);               // scorer near the goal
      HouseCallAndBustedDraws(pw);
      pw.U(0.3).U(0);                                    // Int(y + 0.3); breakaway shown
    };
  };
  // First and 10 from the 30: a breakaway of 9.6 + 20 x 0.9 = 27.6 is carried in (step 11:
  // 27.6 > 10 + 10 x 0.5 and 30 <= 27.6 + 7 x 0.5). A back with 8 touchdowns in 160 carries
  // has SR = 8 / 161 x 95 x 40 / 38 = 4.969, reach 1.2 x SR + 4 + 1 = 10.96, short of the
  // goal; 3 x 0.5 is below SR, so the score stands (step 19). Held up, 2 yards back, as
  // SR > 8 x 0.5 (step 20); beyond his long of 25 the run is held to 25 + 5 x 0.2 - 5 x 0.8
  // (step 21) and ends at Int(22 + 0.6).
  const auto carriedIn = [](PlayWorld& pw) {
    pw.R(100, 5);                                        // the roll: a breakaway
    pw.R(100, 40).R(20, 1).U(0.9).R(5, 5);               // M + 20u
    pw.U(0).R(2, 2);                                     // a receiver's surprise
    pw.R(5, 1).R(3, 3).R(3, 3).R(2, 2);                  // not long yardage on first and 10
    pw.U(0).R(10, 10).R(2, 2);                           // computer offence, not third down
    pw.U(0.5).U(0.5).R(3, 1);                            // carried in
    pw.U(0);                                             // tackled at ten
    pw.U(0).R(10, 10);                                   // near the twenty-five
    pw.R(20, 20).R(10, 10).R(20, 20).R(4, 4);            // stuffed, draw, broken tackle
    pw.R(2, 1).R(4, 4);                                  // scoring reach 10.96
    pw.R(10, 1).R(20, 1);                                // in a game: the goal beyond reach
    pw.U(0.5);                                           // 3u >= SR: not so
    pw.U(0.5).R(2, 1).R(2, 2);                           // held up 2; not before 1976
    pw.R(10, 10).R(10, 9).U(0.2).U(0.8);                 // the runner's record
    pw.R(2, 2).R(10, 10).R(10, 10);                      // old-time goal line
    pw.U(0).R(10, 10).R(15, 15).R(5, 5);                 // scorer near the goal
    HouseCallAndBustedDraws(pw);
    pw.U(0.6).U(0);                                      // Int(y + 0.6); breakaway shown
  };
  const std::vector<Case> cases = {
      {"a computer offence stopped short reaches the marker", "C", 8, 60, 0, 30, thirdAndEight(true), 8, "N"},
      {"a human offence stays stopped short", "H", 8, 60, 0, 30, thirdAndEight(false), 5, "N"},
      {"carried in, held up and held to the runner's long", "C", 10, 30, 8, 25, carriedIn, 22, "N"},
  };
  for (const Case& c : cases) {
    auto pw = RunWorld();
    World& w = pw->w();
    PlayState& p = pw->play();
    p.EstimatingPlay = 0;
    p.Down = c.ToGo == 10 ? 1 : 3;
    p.YardsToGo = c.ToGo;
    p.YardsToGoal = c.ToGoal;
    w.sides[1].SideCoachType = c.OffenceCoach;
    pw->off().Players[PlayWorld::Offense(6)].Age = 30;
    StatLine& real = pw->off().StatLines[1][PlayWorld::Offense(1)];
    real.RushTouchdowns = c.RushTouchdowns;
    real.RushLong = c.RushLong;
    RunWork r = StageWork(*pw, "DIVE", 4.0);
    r.p = 80;
    r.BC = 5;
    r.L = -1;
    r.M = 9.6;
    c.Script(*pw);
    EXPECT_EQ(DrawRunYardage(w, r), c.Yards) << c.What;
    EXPECT_EQ(p.PlayYards, c.Yards) << c.What;
    EXPECT_EQ(p.TouchdownFlag, c.Touchdown) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

// The draws from the marker touches to the last rules of a dive that none of them changes
// (first down, a computer offence, a 30-year-old quarterback), for a back with 8 touchdowns in
// 160 carries (scoring rate 4.969, reach 10.96) or none.
void UntouchedDiveDraws(PlayWorld& pw, bool scorer, bool atTheGoal) {
  pw.R(5, 5).R(3, 3).R(3, 3).R(2, 2);           // long yardage
  pw.U(0).R(10, 10).R(2, 2);                    // computer offence at the marker
  pw.U(0).U(0).R(3, 3);                         // carried in
  pw.U(0);                                      // tackled at ten
  pw.U(0).R(10, 10);                            // near the twenty-five
  pw.R(20, 20).R(10, 10).R(20, 20).R(4, 4);     // stuffed, draw, broken tackle
  if (scorer) pw.R(2, 1).R(4, 4);               // scoring reach
  else pw.R(2, 2);
  pw.R(10, 10).R(20, 20);                       // scoring in a game
  if (atTheGoal) pw.U(0.5);                     // 3u below the rate: the score stands
  pw.R(10, 10).R(10, 10);                       // the runner's record
  pw.R(2, 2).R(10, 10).R(10, 10);               // old-time goal line
  pw.U(0).R(10, 10).R(15, 15).R(5, 5);          // scorer near the goal
  pw.U(0.99).R(100, 100);                       // house call
  for (int i = 0; i < 5; ++i) pw.R(50, 50);
  pw.R(5, 5).U(0.5).R(20, 20).R(10, 10).R(40, 40).R(15000, 15000);
  pw.R(7, 7).R(5, 5).R(300, 300).R(5000, 5000); // busted plays at 30
  pw.R(5, 5);                                   // the sneak's bar
}

// The last rules of a run at either goal line. From the own 1 a dive that loses a yard is
// put back on the 1 nine times in ten and is a safety the tenth. From the 3 a dive that
// reaches the goal line scores unless one of three rare draws rules it short: R(10) of 1
// with R(3) at least the yards, R(100) of 1 with the yards below R(10), R(500) of 1 with the
// yards below R(100).
TEST(DrawRunYardage, OwnGoalLineAndRuledShort) {
  struct Case {
    const char* What;
    int ToGoal;
    long SafetyCoin;
    std::vector<std::pair<long, long>> RuledShort;  // the three pairs of draws, or none
    int NoTouchdown;
    long Yards;
    std::string Touchdown, Safety;
  };
  const std::vector<std::pair<long, long>> scores = {{10, 2}, {3, 3}, {100, 2}, {10, 10}, {500, 2}, {100, 100}};
  const auto with = [&](std::size_t i, long k) {
    auto draws = scores;
    draws[i].second = k;
    return draws;
  };
  const std::vector<Case> cases = {
      {"a loss from the 1, nine in ten: on the 1", 99, 9, {}, 0, 0, "N", "N"},
      {"a loss from the 1, the tenth: a safety", 99, 10, {}, 0, -1, "N", "Y"},
      {"a dive reaching the goal line scores", 3, 10, scores, 0, 3, "Y", "N"},
      {"R(10) of 1 and R(3) reaching the yards: short", 3, 10, [&] { auto d = with(0, 1); d[1].second = 3; return d; }(),
       0, 3, "N", "N"},
      {"R(10) of 1 and R(3) short of the yards: scores", 3, 10, [&] { auto d = with(0, 1); d[1].second = 2; return d; }(),
       0, 3, "Y", "N"},
      {"R(100) of 1 and the yards below R(10): short", 3, 10,
       [&] { auto d = with(2, 1); d[3].second = 4; return d; }(), 0, 3, "N", "N"},
      {"R(100) of 1 and R(10) equal to the yards: scores", 3, 10,
       [&] { auto d = with(2, 1); d[3].second = 3; return d; }(), 0, 3, "Y", "N"},
      {"R(500) of 1 and the yards below R(100): short", 3, 10,
       [&] { auto d = with(4, 1); d[5].second = 4; return d; }(), 0, 3, "N", "N"},
      {"R(500) of 1 and R(100) equal to the yards: scores", 3, 10,
       [&] { auto d = with(4, 1); d[5].second = 3; return d; }(), 0, 3, "Y", "N"},
      {"a play that cannot score stops on the goal line", 3, 10, {}, 1, 3, "N", "N"},
  };
  for (const Case& c : cases) {
    auto pw = RunWorld();
    World& w = pw->w();
    PlayState& p = pw->play();
    p.EstimatingPlay = 0;
    p.YardsToGoal = c.ToGoal;
    p.YardsToGo = std::min(c.ToGoal, 10);
    p.NoTouchdownFlag = c.NoTouchdown;
    p.SafetyFlag = "N";
    pw->off().Players[PlayWorld::Offense(6)].Age = 30;
    const bool atTheGoal = c.ToGoal == 3;
    pw->off().StatLines[1][PlayWorld::Offense(1)].RushTouchdowns = atTheGoal ? 8 : 0;
    RunWork r = StageWork(*pw, "DIVE", 4.0);
    r.p = 80;
    r.BC = 5;
    r.L = -1;
    r.M = 9.6;
    if (atTheGoal) {
      // An ordinary gain of r = (400 + 8) / 80 = 5.1 (no breakaway inside the 10).
      pw->R(100, 50).R(10, 5).U(0).R(15, 2);
      pw->R(10, 10).U(0).U(0).R(4, 4).U(0).R(2, 2).U(0).R(2, 2).R(2, 2).R(2, 2);
    } else {
      // A loss of the loss size, 1 yard.
      pw->R(100, 100).R(10, 10).U(0).U(0).U(0);
    }
    UntouchedDiveDraws(*pw, atTheGoal, atTheGoal);
    pw->R(10, c.SafetyCoin).R(10, 10);           // the own goal line; stopped at the one
    pw->U(0.5);                                  // Int(y + 0.5)
    for (auto [n, k] : c.RuledShort) pw->R(n, k);
    pw->U(0.99);                                 // breakaway shown: no
    EXPECT_EQ(DrawRunYardage(w, r), c.Yards) << c.What;
    EXPECT_EQ(p.PlayYards, c.Yards) << c.What;
    EXPECT_EQ(p.TouchdownFlag, c.Touchdown) << c.What;
    EXPECT_EQ(p.SafetyFlag, c.Safety) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

// An estimate draws only what the stages draw for every call and records nothing of a play.
TEST(ComputeRunYardage, EstimateLeavesThePlayAlone) {
  auto pw = RunWorld();
  World& w = pw->w();
  PlayState& p = pw->play();
  p.PlayYards = 7;
  p.TouchdownFlag = "N";
  w.game.PlayRunAverage[1] = 123;
  pw->Lowest(2);
  EXPECT_EQ(ComputeRunYardage(w, 4.0, 30), 0);
  EXPECT_EQ(p.PlayYards, 7);
  EXPECT_EQ(p.TouchdownFlag, "N");
  EXPECT_DOUBLE_EQ(w.game.PlayRunAverage[1], 123);
  EXPECT_DOUBLE_EQ(p.ExpectedRunAverage, p.RunEstimateAverage);
  EXPECT_EQ(pw->Random.Remaining(), 0u);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// The run branch with the display off: the carrier's reference average (his alternate
// factor under that rule) and long run feed the formula, whose yards the play keeps. (A play
// that has already scored makes no fumble roll.)
TEST(ResolveRunPlay, ReferenceFiguresAndTheYards) {
  for (std::uint64_t seed : {21u, 22u, 23u}) {
    auto pw = RunWorld();
    World& w = pw->w();
    w.program.RandomGenerator.Seed(seed);
    w.program.Random = &w.program.RandomGenerator;
    w.league.LeagueRules.AlternateReality = 1;
    pw->off().AlternateRealityFactors[1].AltRushAvgPct = 50;
    PlayState& p = pw->play();
    p.EstimatingPlay = 0;
    p.TouchdownFlag = "Y";
    ResolveRunPlay(w);
    EXPECT_DOUBLE_EQ(w.scratch.CalcValue, 2.0) << seed;
    EXPECT_DOUBLE_EQ(p.ReferenceLongGain, 30) << seed;
    EXPECT_EQ(p.FumbleFlag, "N") << seed;
    EXPECT_EQ(p.YardsGained, p.PlayYards) << seed;
    EXPECT_TRUE(p.Tackler == 0 || (p.Tackler >= PlayWorld::Defense(1) && p.Tackler <= PlayWorld::Defense(11))) << seed;
  }
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// Many seeded runs of an era-average back (4.0 a carry in an era of 4.0) on the common calls
// from midfield, first and ten against a base defence: the yards a carry land near the era's
// average (4.3 with this seed) and a few runs lose yards (4 in 100). The bounds are wide; a
// broken stage or draw moves the figures far outside them.
TEST(ComputeRunYardage, SeededRunsNearTheEraAverage) {
  const std::vector<std::string> calls = {"DIVE", "OFFTACKLE", "SWEEP", "TRAP", "PITCH", "DRAW", "INSIDE RUN", "OUTSIDE RUN"};
  auto pw = RunWorld();
  World& w = pw->w();
  w.program.RandomGenerator.Seed(2024);
  w.program.Random = &w.program.RandomGenerator;
  PlayState& p = pw->play();
  p.EstimatingPlay = 0;
  long runs = 0;
  long yards = 0;
  long losses = 0;
  for (int i = 0; i < 4000; ++i) {
    p.OffensivePlayCall = calls[static_cast<std::size_t>(i) % calls.size()];
    p.BallCarrier = PlayWorld::Offense(1);
    p.BallCarrierSlot = 1;
    p.YardsToGoal = 60;
    p.YardsToGo = 10;
    p.Down = 1;
    const int gained = ComputeRunYardage(w, 4.0, 30);
    ++runs;
    yards += gained;
    if (gained < 0) ++losses;
  }
  const double perCarry = static_cast<double>(yards) / runs;
  const double lossShare = static_cast<double>(losses) / runs;
  // The seeded figures, pinned so a changed constant or draw shows; an era-average back in a
  // 4.0 era lands near the era's average with few losses.
  EXPECT_EQ(yards, 17295);
  EXPECT_EQ(losses, 150);
  EXPECT_NEAR(perCarry, 4.32375, 1e-9);
  EXPECT_NEAR(lossShare, 0.0375, 1e-9);
}

}  // namespace
}  // namespace tf
