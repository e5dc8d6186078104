// The punt's returner, block and bad-snap odds, where the kick ends, the fair catch, the
// injuries it decides, its statistics by result, the summary entry and the summary text, and
// a punt whose clock runs out before the snap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KickFixture.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::AddKickPlayer;
using test::KickWorld;

constexpr int kOutcomePunter = 8, kOutcomeSnapper = 11, kOutcomeReturner = 20;

// Side 1 punts to side 2: a punter of 80 real punts, 2 of them blocked, a designated long
// snapper, and a returner.
void SetUpPunt(World& w) {
  StatLine& punter = AddKickPlayer(w, 1, kOutcomePunter, "Leg");
  punter.Punts = 80;
  punter.PuntsBlocked = 2;
  w.sides[1].Punter = kOutcomePunter;
  AddKickPlayer(w, 1, kOutcomeSnapper, "Snap", "C");
  w.sides[1].Players[kOutcomeSnapper].IsLongSnapper = 1;
  w.sides[1].Players[kOutcomeSnapper].BaseRunBlock = 2;
  w.sides[1].Players[kOutcomeSnapper].BasePassBlock = 2;
  w.sides[1].LongSnapper = kOutcomeSnapper;
  AddKickPlayer(w, 2, kOutcomeReturner, "Catch", "WR");
  w.kick.PuntReturnerIndex = kOutcomeReturner;
  w.narration.ReturnerName = "Catch";
  w.play.SnapOffenseSide = 1;
  w.play.SnapDefenseSide = 2;
  w.play.OffensivePlayCall = "PUNTDEEP";
  w.play.YardsToGoal = 60;
}

TEST(DecideBlockAndBadSnap, BlockChanceAndSnap) {
  struct Case {
    const char* What;
    std::string ReturnCall;
    std::string WatchFake;
    int YardsToGoal;
    std::vector<std::pair<long, long>> Draws;
    const char* Result;
    const char* Call;
    double Shown;
  };
  // 2 blocks in 80 punts: 21 per 1000, x 1.35 + 1 = 29; not rushing: x 0.8 = 23. The long
  // snapper (grades 2 + 2) gives bad-snap odds of 1 in 40 + 300 = 340.
  const std::vector<Case> cases = {
      {"blocked at the chance", "RETURN", "N", 60, {{1000, 23}, {10, 5}}, "BK", "PUNTDEEP", 2.8},
      {"one over it: a clean snap", "RETURN", "N", 60, {{1000, 24}, {10, 5}, {340, 2}, {2000, 2}, {400, 2}}, "RET", "PUNTDEEP", 2.8},
      {"a rush doubles the chance", "BLOCK", "N", 60, {{1000, 58}, {10, 5}}, "BK", "PUNTDEEP", 2.8},
      {"watching for a fake undoes the block; then a bad snap", "RETURN", "Y", 60,
       {{1000, 1}, {10, 9}, {340, 1}, {2000, 2}, {400, 2}, {3, 2}}, "F", "FUMBLEPUNT", 2.8},
      {"the bad snap the punter runs with", "RETURN", "N", 60, {{1000, 24}, {10, 5}, {340, 2}, {2000, 1}, {400, 2}, {3, 1}},
       "F", "FUMBLEPUNT-RUN", 2.8},
      // From the 1: x 1.2 + 1 = 36, x 0.8 = 29; shown without the + 1: 28 x 1.2 = 34.
      {"backed up to the 1", "RETURN", "N", 99, {{1000, 29}, {10, 5}}, "BK", "PUNTDEEP", 3.4},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    SetUpPunt(w);
    w.kick.PuntReturnCall = c.ReturnCall;
    w.kick.WatchFake = c.WatchFake;
    w.kick.KickResult = "RET";
    w.play.YardsToGoal = c.YardsToGoal;
    k.UpToAll(c.Draws);
    kicks::DecideBlockAndBadSnap(w);
    EXPECT_EQ(w.kick.KickResult, c.Result) << c.What;
    EXPECT_EQ(w.play.OffensivePlayCall, c.Call) << c.What;
    EXPECT_EQ(w.kick.PuntKindCalled, "PUNTDEEP") << c.What;
    EXPECT_NEAR(w.game.PlayPuntBlockPct[1], c.Shown, 1e-12) << c.What;
    EXPECT_EQ(k.Draws.Remaining(), 0u) << c.What;
  }
}

// The block chance per 1000 at each side of its draw (blocked at b, not at b + 1), by the
// punter's record, the spot, the receivers' call and their known kick blockers. 2 blocks in
// 80 punts: 21, x 1.35 + 1 = 29; from the 3: x 1.15 + 1 = 34, the 4: x 1.1 + 1 = 33, the 5:
// x 1.05 = 30; not rushing x 0.8, rushing x 2; then x (1 + 0.1 per known blocker). The shown
// chance takes 1.3 and no + 1, and neither the call nor the blockers.
TEST(DecideBlockAndBadSnap, BlockChanceAtItsDraw) {
  struct Case {
    const char* What;
    int Punts, Blocked;
    int YardsToGoal;
    const char* ReturnCall;
    int Blockers;
    long Chance;
    double Shown;
  };
  const std::vector<Case> cases = {
      {"not rushing", 80, 2, 60, "RETURN", 0, 23, 2.8},
      {"rushing", 80, 2, 60, "BLOCK", 0, 58, 2.8},
      {"one known blocker: 23 x 1.1", 80, 2, 60, "RETURN", 1, 25, 2.8},
      {"two: 23 x 1.2", 80, 2, 60, "RETURN", 2, 28, 2.8},
      {"rushing with one: 58 x 1.1", 80, 2, 60, "BLOCK", 1, 64, 2.8},
      {"rushing with three: 58 x 1.3", 80, 2, 60, "BLOCK", 3, 75, 2.8},
      {"from the 2: no spot factor", 80, 2, 98, "RETURN", 0, 23, 2.8},
      {"from the 3", 80, 2, 97, "RETURN", 0, 27, 3.2},
      {"from the 4", 80, 2, 96, "RETURN", 0, 26, 3.1},
      {"from the 5", 80, 2, 95, "RETURN", 0, 24, 2.9},
      // 5 in 80: 53, x 1.35 + 1 = 73, held at 30 for a punter of more than 29 punts.
      {"a punter of 80 punts is held at 30", 80, 5, 60, "RETURN", 0, 24, 3.0},
      // 3 in 30: 67, x 1.35 + 1 = 91, held at 30 (shown: 88, held at 30).
      {"a punter of 30 punts is held at 30", 30, 3, 60, "RETURN", 0, 24, 3.0},
      // 2 in 29: 45, x 1.35 + 1 = 62, held at 50 (shown: 60, held at 50).
      {"one of 29 punts only at 50", 29, 2, 60, "RETURN", 0, 40, 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    for (const long drawn : {c.Chance, c.Chance + 1}) {
      KickWorld k(2015);
      World& w = *k;
      SetUpPunt(w);
      StatLine& punter = w.sides[1].StatLines[1][kOutcomePunter];
      punter.Punts = c.Punts;
      punter.PuntsBlocked = c.Blocked;
      w.kick.PuntReturnCall = c.ReturnCall;
      w.kick.WatchFake = "N";
      w.kick.KickResult = "RET";
      w.play.YardsToGoal = c.YardsToGoal;
      w.sides[2].BlockingDefenderCount = c.Blockers;
      k.UpTo({{1000, drawn}, {10, 5}});
      if (drawn > c.Chance) k.UpTo({{340, 2}, {2000, 2}, {400, 2}});
      kicks::DecideBlockAndBadSnap(w);
      EXPECT_EQ(w.kick.KickResult, drawn > c.Chance ? "RET" : "BK") << drawn;
      EXPECT_NEAR(w.game.PlayPuntBlockPct[1], c.Shown, 1e-12);
      EXPECT_EQ(k.Draws.Remaining(), 0u);
    }
  }
}

TEST(BookPuntStatistics, ByResult) {
  struct Case {
    const char* What;
    std::string Result;
    int PuntYards;
    int ReturnYards;
    int Inside20, Touchbacks, FairCatches, Returns, Returned;
  };
  // From the kicking team's 40 (60 to go): a 40-yard punt comes down at the receivers' 20.
  const std::vector<Case> cases = {
      {"a fair catch at the 20 is inside the 20", "FC", 40, 0, 1, 0, 1, 0, 0},
      {"a return that ends at the 20 is not", "RET", 40, 0, 0, 0, 0, 1, 1},
      {"a return to the 19 after a 41-yard punt is", "RET", 41, 0, 1, 0, 0, 1, 1},
      {"a touchback counts as a touchback only", "TB", 60, 0, 0, 1, 0, 0, 0},
      {"out of bounds at the 15", "OB", 45, 0, 1, 0, 0, 0, 0},
      {"dead at the 25", "RD", 35, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    SetUpPunt(w);
    w.kick.KickResult = c.Result;
    w.kick.PuntYards = c.PuntYards;
    w.kick.KickReturnYards = c.ReturnYards;
    kicks::BookPuntStatistics(w);
    const StatLine& punter = w.sides[1].StatLines[3][kOutcomePunter];
    const StatLine& returner = w.sides[2].StatLines[3][kOutcomeReturner];
    EXPECT_EQ(punter.Punts, 1) << c.What;
    EXPECT_EQ(punter.PuntYardage, c.PuntYards) << c.What;
    EXPECT_EQ(punter.PuntLong, c.PuntYards) << c.What;
    EXPECT_EQ(punter.PuntsInside20, c.Inside20) << c.What;
    EXPECT_EQ(punter.PuntTouchbacks, c.Touchbacks) << c.What;
    EXPECT_EQ(punter.PuntsReturned, c.Returned) << c.What;
    EXPECT_EQ(returner.FairCatches, c.FairCatches) << c.What;
    EXPECT_EQ(returner.PuntReturns, c.Returns) << c.What;
    EXPECT_EQ(w.sides[1].GamePunts, 1) << c.What;
    EXPECT_EQ(w.sides[1].GamePuntYards, c.PuntYards) << c.What;
    EXPECT_EQ(w.sides[2].GamePuntReturns, c.Returns) << c.What;
  }
}

TEST(BookPuntStatistics, BlockedPuntCountsABlockOnly) {
  KickWorld k(2015);
  World& w = *k;
  SetUpPunt(w);
  w.kick.KickResult = "BK";
  w.kick.PuntYards = -9;
  kicks::BookPuntStatistics(w);
  EXPECT_EQ(w.sides[1].StatLines[3][kOutcomePunter].PuntsBlocked, 1);
  EXPECT_EQ(w.sides[1].StatLines[3][kOutcomePunter].Punts, 0);
  EXPECT_EQ(w.sides[1].GamePunts, 0);
}

TEST(WritePuntEntryText, ByResult) {
  struct Case {
    const char* What;
    std::string Result;
    int PuntYards, ReturnYards;
    std::string Fumble;
    std::string Touchdown;
    std::string Entry;
  };
  const std::vector<Case> cases = {
      {"a 45-yard punt returned 12", "RET", 45, 12, "N", "N", "MET Leg 45,Catch 12"},
      {"a fair catch", "FC", 45, 0, "N", "N", "MET Leg 45,Catch FC"},
      {"a touchback", "TB", 60, 0, "N", "N", "MET Leg 60, Tb"},
      {"out of bounds", "OB", 45, 0, "N", "N", "MET Leg 45, OB"},
      {"rolled dead", "RD", 45, 0, "N", "N", "MET Leg 45, dead"},
      {"a return touchdown", "RET", 45, 55, "N", "Y", "MET Leg 45,Catch 55 TD"},
      {"the returner fumbled and lost it", "RET", 45, 3, "O", "N", "MET Leg 45,Catch 3/F"},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    SetUpPunt(w);
    w.game.SummaryLineCount = 1;
    w.kick.KickResult = c.Result;
    w.kick.PuntYards = c.PuntYards;
    w.kick.KickReturnYards = c.ReturnYards;
    w.play.FumbleFlag = c.Fumble;
    w.play.TouchdownFlag = c.Touchdown;
    kicks::WritePuntEntryText(w);
    EXPECT_EQ(w.game.PlaySummaryLines[1].EntryText.Get(), c.Entry) << c.What;
  }
}

TEST(WritePuntEntryText, FoulsAndAPuntThatHitAReceiver) {
  KickWorld k(2015);
  World& w = *k;
  SetUpPunt(w);
  w.game.SummaryLineCount = 1;
  w.kick.KickResult = "RET";
  w.kick.PuntYards = 45;
  w.kick.KickReturnYards = 12;
  w.penalty.PenaltyOnPlay = "Y";
  w.penalty.PenaltyYards = -5;
  w.penalty.PenaltyPlayerName = "Grab";
  kicks::WritePuntEntryText(w);
  EXPECT_EQ(w.game.PlaySummaryLines[1].EntryText.Get(), "MET MET Pen 5(Grab)");
  w.penalty.PenaltyYards = 10;
  kicks::WritePuntEntryText(w);
  EXPECT_EQ(w.game.PlaySummaryLines[1].EntryText.Get(), "MET Leg 45,Catch 12/Pen 1");  // cut at 25

  w.penalty.PenaltyOnPlay = "N";
  AddKickPlayer(w, 2, 30, "Shin");
  w.kick.PuntHitFlag = 1;
  w.kick.PuntHitPlayer = 30;
  w.play.FumbleFlag = "D";
  kicks::WritePuntEntryText(w);
  EXPECT_EQ(w.game.PlaySummaryLines[1].EntryText.Get(), "MET Leg 45, Shin 0/F");
}

TEST(WritePuntSummaryText, ReturnForms) {
  struct Case {
    const char* What;
    int ReturnYards;
    long Draw;
    std::string Text;
  };
  const std::vector<Case> cases = {
      {"return of", 12, 5, " 45 yard punt by Leg, return of  12 by Catch"},
      {"yard return", 12, 2, " 45 yard punt by Leg ,  12 yard return by Catch"},
      {"no yards in the 1..3 band", 0, 2, " 45 yard punt by Leg , return of  0 by Catch"},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    SetUpPunt(w);
    w.game.SkipGameDisplay = "N";
    w.kick.KickResult = "RET";
    w.kick.PuntYards = 45;
    w.kick.KickReturnYards = c.ReturnYards;
    k.UpTo({{10, c.Draw}});
    kicks::WritePuntSummaryText(w);
    EXPECT_EQ(w.play.PlaySummaryText, c.Text) << c.What;
  }
}

// The injuries a punt decides, every draw written out. The punter Leg (durability 5, 10 real
// games of 16) may miss up to 6 games; coverage man Cover and the returner Catch have an
// average in-game durability (hurt on R(100) at most 50). The receiving team has played no
// game, so the early-season bar is always drawn: R(2) 2 lets the injury stand.
TEST(DecidePuntInjuries, PunterCoverageManReturnerAndTheBars) {
  using Draws = std::vector<std::pair<long, long>>;
  const Draws type = {{21, 5}, {20, 2}, {4, 4}, {5, 2}};  // injury type 5
  const auto join = [](std::initializer_list<Draws> parts) {
    Draws all;
    for (const Draws& d : parts) all.insert(all.end(), d.begin(), d.end());
    return all;
  };
  const Draws punterSpared = {{100, 2}, {100, 2}, {3, 1}, {2, 2}};
  // Every chance taken: the punter, the coverage man (no real carries, no rating that saves
  // him) and the returner.
  const Draws everyChance = {{100, 1}, {100, 1}, {3, 1}, {2, 2}, {77, 1}, {3, 1}, {100, 1}, {100, 1}, {2, 2},
                             {2, 2},   {3, 1},   {2, 2},   {77, 1}, {100, 1}, {3, 1}, {2, 2}};
  struct Case {
    const char* What;
    void (*Set)(World&);
    Draws Draws_;
    int Side, Injured;  // 0: nobody
    int Weeks;
    const char* Lines;
    int LineTeam;  // of both lines
    const char* Note;
    const char* Report;
    const char* Letter;
  };
  const std::vector<Case> cases = {
      {"the punter out for three games", nullptr, join({{{100, 1}, {100, 2}, {3, 1}, {2, 2}, {6, 3}}, type, {{4, 2}}}), 1, kOutcomePunter,
       3, "Leg was injured on the play(MET)|Out this game plus 2 game(s).", 0, "2   8:00 MET Leg Out 2 Games",
       "2  8:00 MET Leg          Out 2 Weeks", "q"},
      {"a coverage man for the game", nullptr,
       join({punterSpared, {{77, 1}, {3, 1}, {100, 50}, {100, 1}, {2, 2}, {2, 2}, {3, 1}, {2, 2}}, type}), 1, 7, 1,
       "Cover was injured on the play(MET)|Out this game.", 0, "2   8:00 MET Cover Out 1 Game",
       "2  8:00 MET Cover        Out", ""},
      {"the returner for the game", nullptr, join({punterSpared, {{77, 2}, {77, 1}, {100, 50}, {3, 1}, {2, 2}}, type}), 2,
       kOutcomeReturner, 1, "Catch was injured on the play(HAR)|Out this game.", 1, "2   8:00 HAR Catch Out 1 Game",
       "2  8:00 HAR Catch        Out", ""},
      {"a touchdown", [](World& w) { w.play.TouchdownFlag = "Y"; }, everyChance, 0, 0, 0, "", 0, "", "", ""},
      {"a fumble", [](World& w) { w.play.FumbleFlag = "O"; }, everyChance, 0, 0, 0, "", 0, "", "", ""},
      {"a safety", [](World& w) { w.play.SafetyFlag = "Y"; }, everyChance, 0, 0, 0, "", 0, "", "", ""},
      {"a flag", [](World& w) { w.penalty.PenaltyFlag = "Y"; }, everyChance, 0, 0, 0, "", 0, "", "", ""},
      {"a punt that hit a player", [](World& w) { w.kick.PuntHitPlayer = 3; }, everyChance, 0, 0, 0, "", 0, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    World& w = *k;
    SetUpPunt(w);
    w.sides[1].StatLines[1][kOutcomePunter].Games = 10;
    AddKickPlayer(w, 1, 7, "Cover", "", "LB");
    for (int i = 1; i <= 3; ++i) w.sides[1].StCoveragePlayers[i] = 7;
    w.play.Quarter = 2;
    w.game.QuarterSecondsLeft = 480;
    w.play.FumbleFlag = "N";
    w.play.TouchdownFlag = "N";
    w.play.SafetyFlag = "N";
    w.penalty.PenaltyFlag = "N";
    w.kick.KickReturnYards = 12;
    if (c.Set) c.Set(w);
    k.UpToAll(c.Draws_);
    kicks::DecidePuntInjuries(w);
    EXPECT_EQ(k.Draws.Remaining(), 0u);
    EXPECT_EQ(w.game.ClockText, " 8:00");
    EXPECT_EQ(w.play.InjuredPlayer, c.Injured);
    EXPECT_EQ(w.kick.PunterInjured, c.Injured == kOutcomePunter ? 1 : 0);
    if (c.Injured == 0) {
      EXPECT_EQ(w.game.GameInjuryNotes, "");
      EXPECT_EQ(w.narration.PbpLineCount, 0);
      continue;
    }
    EXPECT_EQ(w.play.InjuredSide, c.Side);
    EXPECT_EQ(w.scratch.TempPlayerIndex, c.Injured);
    EXPECT_EQ(w.play.InjuryWeeks, c.Weeks);
    std::string lines;
    for (int l = 1; l <= w.narration.PbpLineCount; ++l) {
      lines += (l > 1 ? "|" : "") + w.narration.PlayTextLines[l];
      EXPECT_EQ(w.narration.PlayTextLineTeam[l], c.LineTeam) << l;
    }
    EXPECT_EQ(lines, c.Lines);
    EXPECT_EQ(w.game.GameInjuryNotes, c.Note);
    EXPECT_EQ(w.game.InjuryReportCount[c.Side], 1);
    EXPECT_EQ(w.game.InjuryReportLines[c.Side][1], c.Report);
    EXPECT_EQ(w.sides[c.Side].StatLines[3][c.Injured].InjuryMark, c.Weeks);
    EXPECT_EQ(w.sides[c.Side].StatLines[2][c.Injured].InjuryMark, c.Weeks - 1);
    EXPECT_EQ(w.sides[c.Side].PlayerRatings[c.Injured].InjuryReportLetter.GetRightTrimmed(), c.Letter);
    EXPECT_EQ(w.sides[c.Side].Players[c.Injured].InjuryType, 5);
  }
}

// Where the punt ends, with every draw written out. A 45-yard punter's deep punt from the
// distance formula's draws: 50 yards (45 with the let-roll call's bounce-back draws).
TEST(DecidePuntKick, OutOfBoundsTouchbackLetRollAndFairCatch) {
  using Draws = std::vector<std::pair<long, long>>;
  const Draws fifty = {{20, 20}, {20, 20}, {3, 1}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}, {10, 1}};
  const Draws fortyFive = {{20, 20}, {20, 20}, {3, 1}, {15, 1}, {15, 5}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}, {10, 1}};
  Draws reaching = fifty;
  reaching.back() = {10, 5};
  // Not short (20 + R(10) 5); then not near the goal line or not the one in 30, not a long roll.
  const Draws notShort = {{10, 5}};
  const Draws tail = {{3, 1}, {30, 2}, {10, 10}, {15, 15}, {20, 2}};
  Draws after = notShort;
  after.insert(after.end(), tail.begin(), tail.end());
  const auto join = [](std::initializer_list<Draws> parts) {
    Draws all;
    for (const Draws& d : parts) all.insert(all.end(), d.begin(), d.end());
    return all;
  };
  struct Case {
    const char* What;
    const char* ReturnCall;
    int YardsToGoal;
    const char* Before;  // the result the block decision left
    int LongRollBefore;  // the game's previous punt rolled long
    Draws Draws_;
    const char* Result;
    int Yards;
  };
  const std::vector<Case> cases = {
      {"a punt to be returned", "RETURN", 60, "RET", 0, join({{{100, 6}}, fifty, after}), "RET", 50},
      {"out of bounds, 5 in 100", "RETURN", 60, "RET", 0, join({{{100, 5}, {3, 2}}, fifty, after}), "OB", 50},
      {"rolled dead, 1 in 3 of those", "RETURN", 60, "RET", 0, join({{{100, 5}, {3, 1}}, fifty, after}), "RD", 50},
      // The formula holds the 50 yards to the 45 (its one-in-two stop short, R(10) 1..4, not
      // drawn); the kick reaching the goal line is a touchback.
      {"past the goal line: a touchback", "RETURN", 45, "RET", 0, join({{{100, 6}}, reaching, after}), "TB", 45},
      // 45 + R(8) 8, then + R(8) 8 on the one in 3: 61, past the goal line at 60; 8 in 10 of
      // such punts stop R(5) short.
      {"let roll: stopped short of the goal line", "LETROLL", 60, "RET", 0,
       join({{{100, 6}}, fortyFive, notShort, {{8, 8}, {3, 1}, {8, 8}, {3, 2}, {10, 3}, {5, 4}}, tail}), "RD", 56},
      {"let roll: 2 in 10 a touchback", "LETROLL", 60, "RET", 0,
       join({{{100, 6}}, fortyFive, notShort, {{8, 8}, {3, 1}, {8, 8}, {3, 2}, {10, 2}}, tail}), "TB", 60},
      {"let roll out of bounds, 1 in 3", "LETROLL", 60, "RET", 0,
       join({{{100, 6}}, fortyFive, notShort, {{8, 2}, {3, 2}, {3, 1}}, tail}), "OB", 47},
      {"a called fair catch", "FAIRCATCH", 60, "RET", 0, join({{{100, 6}}, fifty, after}), "FC", 50},
      {"a fair catch refused after a long roll", "FAIRCATCH", 60, "RET", 1, join({{{100, 6}}, fifty, after}), "RET", 50},
      // A blocked punt goes back 5 + R(10) yards.
      {"blocked", "RETURN", 60, "BK", 0, join({{{100, 6}}, fifty, {{10, 5}, {10, 4}, {3, 1}, {30, 2}, {10, 10}, {15, 15}, {20, 2}}}), "BK", -9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    World& w = *k;
    SetUpPunt(w);
    w.sides[1].StatLines[1][kOutcomePunter].PuntYardage = 3600;
    w.kick.PuntReturnCall = c.ReturnCall;
    w.play.YardsToGoal = c.YardsToGoal;
    w.play.SafetyFlag = "N";
    w.kick.KickResult = c.Before;
    w.kick.LongPuntRolls = c.LongRollBefore;
    for (const auto& [n, v] : c.Draws_) {
      if (n == 0)
        k.Uniform(v / 1000.0);
      else
        k.UpTo({{n, v}});
    }
    kicks::DecidePuntKick(w);
    EXPECT_EQ(k.Draws.Remaining(), 0u);
    EXPECT_EQ(w.kick.KickResult, c.Result);
    EXPECT_EQ(w.kick.PuntYards, c.Yards);
    EXPECT_EQ(w.kick.LongPuntRolls, 0);
  }
}

// Whether a punt in the air is fair caught or returned. The returner has 30 returns and 20 fair
// catches; the punter 80 punts, 40 of them returned: f = 20 x (80 - 40) / 80 / 0.48 x 1.05
// = 21.875 against R(30 + 20).
TEST(DecideResultAfterKick, FairCatchModel) {
  struct Case {
    const char* What;
    void (*Set)(World&);
    std::vector<std::pair<long, long>> Draws;
    const char* Result;
    int Yards;
  };
  const std::vector<Case> cases = {
      {"fair caught at R(50) 21", nullptr, {{5, 2}, {10, 5}, {50, 21}, {100, 50}, {5, 5}}, "FC", 45},
      {"returned at R(50) 22", nullptr, {{5, 2}, {10, 5}, {50, 22}}, "RET", 45},
      // Coming down 5 yards from the goal line (below 3 + R(5) 5), 99 in 100 such catches go
      // out of bounds, then 1 in 3 roll dead, then 1 in 3 go into the end zone.
      {"near the goal line: out of bounds", [](World& w) { w.kick.PuntYards = 55; },
       {{5, 2}, {10, 5}, {50, 21}, {100, 99}, {5, 5}, {3, 2}, {3, 2}}, "OB", 55},
      {"near the goal line: rolled dead", [](World& w) { w.kick.PuntYards = 55; },
       {{5, 2}, {10, 5}, {50, 21}, {100, 99}, {5, 5}, {3, 1}, {3, 2}}, "RD", 55},
      {"near the goal line: a touchback", [](World& w) { w.kick.PuntYards = 55; },
       {{5, 2}, {10, 5}, {50, 21}, {100, 99}, {5, 5}, {3, 2}, {3, 1}}, "TB", 60},
      {"near the goal line, the one in 100", [](World& w) { w.kick.PuntYards = 55; },
       {{5, 2}, {10, 5}, {50, 21}, {100, 100}, {5, 5}}, "FC", 55},
      {"a receiver who chose to return", [](World& w) { w.kick.SecondCallReturn = 1; }, {{5, 2}, {10, 5}, {50, 1}}, "RET", 45},
      {"a punt of 20 yards", [](World& w) { w.kick.PuntYards = 20; }, {{5, 2}, {10, 5}, {50, 1}}, "RET", 20},
      // A computer receiving team 25 points apart in the fourth quarter fair-catches 1 in 2.
      {"a blowout", [](World& w) {
         w.sides[2].SideCoachType = "C";
         w.play.Quarter = 4;
         w.game.Score[1] = 10;
         w.game.Score[2] = 35;
       },
       {{5, 2}, {10, 5}, {50, 22}, {2, 1}, {2, 2}}, "FC", 45},
      {"a called fair catch", [](World& w) { w.kick.PuntReturnCall = "FAIRCATCH"; }, {{5, 2}, {10, 5}, {50, 22}}, "FC", 45},
      // A punter charged with more returns than punts is held to his punts: nothing is left to
      // fair-catch.
      {"returns above the punts", [](World& w) { w.sides[1].StatLines[1][kOutcomePunter].PuntsReturned = 90; },
       {{5, 1}, {10, 5}, {50, 1}}, "RET", 45},
      {"a punt that rolled dead is left alone", [](World& w) { w.kick.KickResult = "RD"; }, {}, "RD", 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    World& w = *k;
    SetUpPunt(w);
    w.sides[1].StatLines[1][kOutcomePunter].PuntsReturned = 40;
    StatLine& ret = w.sides[2].StatLines[1][kOutcomeReturner];
    ret.PuntReturns = 30;
    ret.FairCatches = 20;
    w.sides[2].SideCoachType = "H";
    w.kick.PuntKindCalled = "PUNTDEEP";
    w.kick.PuntReturnCall = "RETURN";
    w.kick.KickResult = "RET";
    w.kick.PuntYards = 45;
    w.play.SafetyFlag = "N";
    w.play.Quarter = 2;
    if (c.Set) c.Set(w);
    k.UpToAll(c.Draws);
    kicks::DecideResultAfterKick(w);
    EXPECT_EQ(k.Draws.Remaining(), 0u);
    EXPECT_EQ(w.kick.KickResult, c.Result);
    EXPECT_EQ(w.kick.PuntYards, c.Yards);
    EXPECT_EQ(w.sides[1].StatLines[1][kOutcomePunter].PuntsReturned, std::string(c.What) == "returns above the punts" ? 80 : 40);
  }
}

// Who fields the punt. With one deep man the first returner always does, without a draw. With
// two: R(5) 1 the first, 2 the second, 3..5 by their real returns a game against 4u (first
// 32 returns in 16 games: 2 a game; second 8: 0.5), and a choice is made again, on a coin,
// while the chosen man returns more a game in the replay than in his real season.
TEST(ChoosePuntReturner, OneOrTwoDeepMen) {
  using Draws = std::vector<std::pair<long, long>>;
  struct Case {
    const char* What;
    int Deep;
    int ReplayReturns;  // the first returner's replay line: returns in 10 games
    Draws Draws_;       // a uniform is {0, thousandths}
    int Returner;
  };
  const std::vector<Case> cases = {
      {"one deep man", 1, 0, {}, 1},
      {"two: R(5) 1", 2, 0, {{5, 1}, {2, 1}}, 1},
      {"two: R(5) 2", 2, 0, {{5, 2}, {2, 1}}, 2},
      // 2 >= 4 x 0.4 takes the first; 0.5 >= 4 x 0.2 fails; no one in a hundred.
      {"by their rates: the first", 2, 0, {{5, 3}, {0, 400}, {0, 200}, {100, 2}, {100, 2}, {2, 1}}, 1},
      // Both rates pass: the second replaces the first.
      {"by their rates: the second", 2, 0, {{5, 4}, {0, 400}, {0, 100}, {100, 2}, {100, 2}, {2, 1}}, 2},
      // Nobody passes in the first round; the one in a hundred then names the second.
      {"the one in a hundred", 2, 0, {{5, 5}, {0, 900}, {0, 900}, {100, 2}, {100, 1}, {2, 1}}, 2},
      // The first man returns 3 a game in the replay, above his real 2: on the coin the choice
      // is made again and falls to the second.
      {"ahead of his pace: chosen again", 2, 30, {{5, 1}, {2, 1}, {5, 2}, {2, 1}}, 2},
      {"ahead of his pace, the coin says no", 2, 30, {{5, 1}, {2, 2}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    World& w = *k;
    SetUpPunt(w);
    AddKickPlayer(w, 2, 21, "Second", "CB");
    StatLine& first = w.sides[2].StatLines[1][kOutcomeReturner];
    first.PuntReturns = 32;
    first.Games = 16;
    StatLine& second = w.sides[2].StatLines[1][21];
    second.PuntReturns = 8;
    second.Games = 16;
    w.sides[2].StatLines[2][kOutcomeReturner].PuntReturns = c.ReplayReturns;
    w.sides[2].StatLines[2][kOutcomeReturner].Games = 10;
    w.sides[2].PuntReturner1 = kOutcomeReturner;
    w.sides[2].PuntReturner2 = 21;
    w.league.GamePlans[2].DeepPuntReturners = c.Deep;
    for (const auto& [n, v] : c.Draws_) {
      if (n == 0)
        k.Uniform(v / 1000.0);
      else
        k.UpTo({{n, v}});
    }
    kicks::ChoosePuntReturner(w);
    EXPECT_EQ(k.Draws.Remaining(), 0u);
    const int expected = c.Returner == 1 ? kOutcomeReturner : 21;
    EXPECT_EQ(w.kick.PuntReturnerIndex, expected);
    EXPECT_EQ(w.play.BallCarrier, expected);
  }
}

// The punt whose clock runs out before the snap (the draws before the run-off are the
// narration's, from a seeded source; they decide nothing here). Metro punts from its own 40
// with the clock running, a 30-second run-off. In the second quarter from 2:10 the clock stops
// at 2:00 and no punt is kicked; from 0:20 the first quarter runs out with no play. Either way
// the kicking team calls again.
TEST(RunPuntPlay, ClockRunsOutBeforeTheSnap) {
  struct Case {
    const char* What;
    int Quarter;
    long Left;
    const char* Lines;
    const char* Entry;
    int EntriesAfter;  // summary entries written after the punt's own
    int QuarterAfter;
    long LeftAfter;
    double Possession;
  };
  const std::vector<Case> cases = {
      {"the two-minute warning", 2, 130, "Metro can't get a play off|Two Minute Warning", "MET Two Minute Warning", 0, 2, 120, 10},
      // The end of the period adds its own entry and the next period's heading, and settles the
      // visitor's time of possession as the period's time less the home team's.
      {"the end of the quarter", 1, 20, "Metro can't get a play off", "MET No Play", 2, 2, 900, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    World& w = *k;
    Generator rest(5);
    k.Draws.ContinueWith(&rest);
    SetUpPunt(w);
    w.sides[2].PuntReturner1 = kOutcomeReturner;
    w.league.GamePlans[2].DeepPuntReturners = 1;
    w.league.LeagueRules.QuarterMinutes = 15;
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
    w.play.Quarter = c.Quarter;
    w.game.QuarterSecondsLeft = c.Left;
    w.game.ClockStopped = "N";
    w.game.RunoffSeconds[0] = 30;
    w.play.OffenseTempo = 0;
    w.play.SafetyFlag = "N";
    w.kick.PuntReturnCall = "RETURN";
    w.game.GameSituation = "PUNTRETURN";
    w.game.GameInProgress = "Y";
    w.game.GameKind = "E";
    w.game.PlayBoxDepth = 1;  // the next play box is left to the test
    w.game.SummaryLineCount = 1;  // the game's first summary line
    const int before = w.game.SummaryLineCount;
    RunPuntPlay(w);
    std::string lines;
    for (int l = 1; l <= w.narration.PbpLineCount; ++l) lines += (l > 1 ? "|" : "") + w.narration.PlayTextLines[l];
    EXPECT_EQ(lines, c.Lines);
    EXPECT_EQ(w.game.SummaryLineCount, before + 1 + c.EntriesAfter);
    EXPECT_EQ(w.game.PlaySummaryLines[before + 1].EntryText.GetRightTrimmed(), c.Entry);
    EXPECT_EQ(w.game.GameSituation, "OFFENSE");
    EXPECT_EQ(w.play.OffenseSide, 1);
    EXPECT_EQ(w.play.Quarter, c.QuarterAfter);
    EXPECT_EQ(w.game.QuarterSecondsLeft, c.LeftAfter);
    EXPECT_DOUBLE_EQ(w.league.TeamMisc[1].PossessionSeconds[3], c.Possession);
    EXPECT_EQ(w.sides[1].StatLines[3][kOutcomePunter].Punts, 0);
    EXPECT_EQ(w.game.PlayBoxPending, 1);
  }
}

// The free kick after a safety, played whole from seeded draws: its entry shows "  KO" as the
// down, it is not counted as a punt, and the safety is left behind.
TEST(RunPuntPlay, FreeKickAfterASafety) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    KickWorld k(2015);
    World& w = *k;
    Generator rest(seed);
    k.Draws.ContinueWith(&rest);
    SetUpPunt(w);
    w.sides[1].StatLines[1][kOutcomePunter].PuntYardage = 3600;
    w.sides[2].PuntReturner1 = kOutcomeReturner;
    w.league.GamePlans[2].DeepPuntReturners = 1;
    w.league.LeagueRules.QuarterMinutes = 15;
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
    w.play.Quarter = 2;
    w.game.QuarterSecondsLeft = 480;
    w.game.ClockStopped = "Y";
    w.play.SafetyFlag = "Y";
    w.play.YardsToGoal = 80;
    w.kick.PuntReturnCall = "RETURN";
    w.game.GameSituation = "PUNTRETURN";
    w.game.GameInProgress = "Y";
    w.game.GameKind = "E";
    w.game.PlayBoxDepth = 1;
    w.game.SummaryLineCount = 1;
    RunPuntPlay(w);
    EXPECT_EQ(w.game.PlaySummaryLines[2].EntryDownDistance.GetRightTrimmed(), "  KO");
    EXPECT_EQ(w.play.SafetyFlag, "N");
    EXPECT_EQ(w.game.PlayCategories[1], 3);
    EXPECT_EQ(w.sides[1].StatLines[3][kOutcomePunter].Punts, 0);
    EXPECT_EQ(w.sides[1].GamePunts, 0);
  }
}

}  // namespace
}  // namespace tf
