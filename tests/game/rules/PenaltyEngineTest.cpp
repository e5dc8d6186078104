#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/rules/GameRules.h"
#include "RulesWorld.h"

namespace tf {
namespace {

using test::RulesGame;

// The candidate draws of CheckPenalties when nobody stands in the lineups: the line, front,
// linebacker, secondary and receiver draws over empty weights, then the tackler's stand-in.
void EmptyFoulDraws(RulesGame& g, long tacklerDraw = 1) {
  test::EmptyLineCandidateDraw(g);
  test::EmptyOtherCandidateDraws(g);
  g.R(5, tacklerDraw);
}

void Situation(RulesGame& g, const char* phase, int category, int down, int toGo, int toGoal) {
  g->penalty.PenaltyPhase = phase;
  g->play.PlayCategory = category;
  g->play.Down = down;
  g->play.YardsToGo = toGo;
  g->play.YardsToGoal = toGoal;
}

// A false start: R(100) above 35 charges the line, R(20) and R(5) are not 1, the false start
// is charged to the line again (R(100) above 30) and not to the quarterback (R(50) above 3).
void FalseStartDraws(RulesGame& g) {
  g.R(100, 50);
  g.R(20, 2);
  g.R(5, 2);
  g.R(100, 50);
  g.R(50, 50);
}

TEST(PreSnapOffensePenalty, FalseStartYardsNearTheOwnGoal) {
  struct Case {
    int ToGoal;
    int Yards;
  };
  for (const Case& c : std::vector<Case>{{50, 5}, {91, 5}, {96, 2}, {98, 1}, {99, 0}}) {
    RulesGame g;
    Situation(g, "OFFPRE", 1, 2, 7, c.ToGoal);
    EmptyFoulDraws(g);
    FalseStartDraws(g);
    CheckPenalties(*g);
    const PenaltyState& pen = g->penalty;
    EXPECT_EQ(pen.PenaltyCallText, "False Start-Offense") << c.ToGoal;
    EXPECT_EQ(pen.PenaltyName, "False Start-Offense-Team") << c.ToGoal;
    EXPECT_EQ(pen.PenaltyYards, c.Yards) << c.ToGoal;
    EXPECT_EQ(pen.PenaltyDecision, "A") << c.ToGoal;
    EXPECT_EQ(pen.PenaltyOnPlay, "Y") << c.ToGoal;
    EXPECT_EQ(pen.PenaltyFlag, "N") << c.ToGoal;
    EXPECT_EQ(g->play.YardsToGoal, c.ToGoal + c.Yards) << c.ToGoal;
    EXPECT_EQ(g->play.YardsToGo, 7 + c.Yards) << c.ToGoal;
    EXPECT_EQ(g->sides[1].PenaltiesToday, 1) << c.ToGoal;
    EXPECT_EQ(g->sides[1].PenaltyYardsToday, c.Yards) << c.ToGoal;
    EXPECT_EQ(g.Remaining(), 0u) << c.ToGoal;
  }
}

// The foul of one snap in 20 (R(20) 1) with the offence at normal tempo: a delay of game
// charged to the team, made a false start when the offence leads by more than R(7) in the
// fourth quarter with fewer than 360 + R(360) seconds left, or when a play clock is in use.
TEST(PreSnapOffensePenalty, OneSnapInTwentyIsADelayUnlessLateAndAhead) {
  struct Case {
    const char* What;
    int Quarter;
    long Left;
    int Lead;
    long LeadDraw, LateDraw;
    int PlayClock;
    const char* Foul;
  };
  const std::vector<Case> cases = {
      {"4th quarter, ahead by 4 over R(7) 3, 500 s under 360 + 141", 4, 500, 4, 3, 141, 0, "False Start-Offense"},
      {"ahead by 3: not more than R(7) 3", 4, 500, 3, 3, 141, 0, "Delay Of Game-Offense"},
      {"500 s is not under 360 + 140", 4, 500, 4, 3, 140, 0, "Delay Of Game-Offense"},
      {"3rd quarter", 3, 500, 4, 3, 141, 0, "Delay Of Game-Offense"},
      {"a play clock in use", 1, 800, 0, 7, 360, 1, "False Start-Offense"},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Situation(g, "OFFPRE", 1, 2, 7, 50);
    g->play.Quarter = c.Quarter;
    g->game.QuarterSecondsLeft = c.Left;
    g->game.Score[1] = c.Lead;
    g->program.BBsetup.PlayClockOn = c.PlayClock;
    EmptyFoulDraws(g);
    g.R(100, 50);  // the line candidate
    g.R(20, 1);    // one snap in 20
    g.R(7, c.LeadDraw);
    g.R(360, c.LateDraw);
    g.R(5, 2);
    const bool falseStart = std::string(c.Foul) == "False Start-Offense";
    if (falseStart) {
      g.R(100, 50);
      g.R(50, 50);
    }
    CheckPenalties(*g);
    EXPECT_EQ(g->penalty.PenaltyCallText, c.Foul) << c.What;
    EXPECT_EQ(g->penalty.PenaltyYards, 5) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

TEST(PreSnapOffensePenalty, DelayCallIsDelayOfGameAndMayBeDeclined) {
  RulesGame g;
  Situation(g, "OFFPRE", 1, 1, 10, 60);
  g->play.OffensivePlayCall = "DELAY";
  EmptyFoulDraws(g);
  g.R(100, 50);
  g.R(20, 2);
  g.R(5, 2);
  CheckPenalties(*g);
  EXPECT_EQ(g->penalty.PenaltyName, "Delay Of Game-Offense-Team");
  EXPECT_EQ(g->penalty.PenaltyMustAccept, "N");
  EXPECT_EQ(g->penalty.PenaltyYards, 5);
  EXPECT_EQ(g.Remaining(), 0u);
}

TEST(PreSnapDefensePenalty, EncroachmentYardsAndFirstDowns) {
  struct Case {
    const char* What;
    int Down, ToGo, ToGoal;
    int Yards;
    int DownAfter, ToGoAfter, ToGoalAfter;
    long PenaltyFirstDowns;
  };
  const std::vector<Case> cases = {
      {"at the opponent's 6: half the distance", 1, 6, 6, 3, 1, 3, 3, 0},
      {"at the 1: none", 2, 1, 1, 0, 2, 1, 1, 0},
      {"3rd and 4 at the 30: a first down", 3, 4, 30, 5, 1, 10, 25, 1},
      {"2nd and 9 at the 50", 2, 9, 50, 5, 2, 4, 45, 0},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Situation(g, "DEFPRE", 1, c.Down, c.ToGo, c.ToGoal);
    EmptyFoulDraws(g);
    g.R(100, 50);  // the front candidate
    g.R(5, 2);     // not a neutral-zone infraction
    g.R(10, 2);    // not unabated
    CheckPenalties(*g);
    EXPECT_EQ(g->penalty.PenaltyName, "Encroachment-Defense-Team") << c.What;
    EXPECT_EQ(g->penalty.PenaltyYards, c.Yards) << c.What;
    EXPECT_EQ(g->play.Down, c.DownAfter) << c.What;
    EXPECT_EQ(g->play.YardsToGo, c.ToGoAfter) << c.What;
    EXPECT_EQ(g->play.YardsToGoal, c.ToGoalAfter) << c.What;
    EXPECT_EQ(g->league.TeamMisc[1].PenaltyFirstDowns[3], c.PenaltyFirstDowns) << c.What;
    EXPECT_EQ(g->sides[2].PenaltiesToday, 1) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

TEST(PreSnapDefensePenalty, UnabatedToTheQuarterbackFromTheShotgunSince2007) {
  struct Case {
    int Season;
    const char* Foul;
  };
  for (const Case& c : std::vector<Case>{{2007, "Unabated To The Quarterback-Defense"}, {2006, "Encroachment-Defense"}}) {
    RulesGame g(c.Season);
    Situation(g, "DEFPRE", 1, 1, 10, 60);
    g->play.ShotgunFlag = "Y";
    EmptyFoulDraws(g);
    g.R(100, 50);
    g.R(5, 2);
    g.R(10, 1);
    CheckPenalties(*g);
    EXPECT_EQ(g->penalty.PenaltyCallText, c.Foul) << c.Season;
  }
}

// The kicking team kicked out of bounds: the kicker is charged, the receivers start by the
// rules' option.
TEST(KickOutOfBoundsPenalty, ReceivingTeamsStartByTheOption) {
  struct Case {
    int Option;
    int ToGoal;
    std::vector<std::pair<long, long>> Spot;
  };
  const std::vector<Case> cases = {
      {1, 65, {}},
      {2, 60, {}},
      {0, 75, {{15, 6}, {10, 2}}},
      {0, 51, {{15, 6}, {10, 1}, {35, 30}}},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Situation(g, "KICKOB", 5, 1, 10, 65);
    g->league.LeagueRules.PenaltyOptions[11] = c.Option;
    test::AddRosterPlayer(*g, 1, 40, "G", "");
    g->sides[1].PlayerExtras[40].RunBlock = 3;
    test::AddRosterPlayer(*g, 2, 9, "", "", "Boot");
    g->sides[2].KickoffKicker = 9;
    test::EmptyLineCandidateDraw(g);
    g.R(100, 40);   // kickoff: a guard of the receiving team
    g.R(3, 2);
    g.R(2, 1);
    g.R(1000, 2);   //   RunBlock 3 is at most 4: taken
    test::EmptyOtherCandidateDraws(g);
    g.R(5, 1);
    for (auto [n, k] : c.Spot) g.R(n, k);
    CheckPenalties(*g);
    EXPECT_EQ(g->play.YardsToGoal, c.ToGoal) << c.Option;
    EXPECT_EQ(g->penalty.PenaltyName, "Kick out of bounds-Kicking Team-Boot") << c.Option;
    EXPECT_EQ(g->penalty.PenalizedPlayer, 9) << c.Option;
    EXPECT_EQ(g->penalty.LineOffender, 40) << c.Option;
    EXPECT_EQ(g->play.Down, 1) << c.Option;
    EXPECT_EQ(g.Remaining(), 0u) << c.Option;
  }
}

// A receiving team with no reserve who qualifies: the kickoff's redraw of the line candidate
// gives up after 1000 draws instead of drawing for ever.
TEST(CheckPenalties, KickoffLineCandidateRedrawIsBounded) {
  RulesGame g;
  Situation(g, "KICKOB", 5, 1, 10, 65);
  g->league.LeagueRules.PenaltyOptions[11] = 1;
  test::EmptyLineCandidateDraw(g);
  g.Rs(1000, 100, 1);  // slot 1 holds nobody
  test::EmptyOtherCandidateDraws(g);
  g.R(5, 1);
  CheckPenalties(*g);
  EXPECT_EQ(g->penalty.LineOffender, 0);
  EXPECT_EQ(g->play.YardsToGoal, 65);
  EXPECT_EQ(g.Remaining(), 0u);
}

// The screen is refreshed after every penalty the display shows, a declined one too; only
// an enforced one reaches the tallies and the film record's flag line.
TEST(CheckPenalties, ScreenRefreshedAfterADeclinedPenaltyToo) {
  class RefreshCount final : public HeadlessGameView {
   public:
    int Refreshes = 0;
    void RefreshGameScreen(World&) override { ++Refreshes; }
  };
  RulesGame g;
  RefreshCount view;
  g->services.View = &view;
  g->game.SkipGameDisplay = "N";
  g->game.FilmRecordCount = 1;
  Situation(g, "KICK", 1, 1, 10, 65);
  EmptyFoulDraws(g);
  g.R(10, 5);    // the kicking team's secondary candidate
  g.R(100, 80);  // the receiving team offside
  g.R(5, 1);     // a return of 0 yards: the computer declines
  CheckPenalties(*g);
  EXPECT_EQ(g->penalty.PenaltyOnPlay, "N");
  EXPECT_EQ(view.Refreshes, 1);
  EXPECT_EQ(g->penalty.KickFoulTally, 0);
  EXPECT_EQ(g->game.LogFlagLine[1], 0);
  EXPECT_EQ(g.Remaining(), 0u);
}

// On a punt the centre is never the line candidate: a draw that lands on him takes the left
// tackle. Pre-snap weights: tackles 131, guards 110, centre 52 (running sums 131, 241, 293).
TEST(CheckPenalties, CentreIsNeverTheCandidateOnAKick) {
  RulesGame g;
  Situation(g, "OFFPRE", 3, 1, 10, 60);
  test::FillOffense(*g, 1, 1, 1);
  g.Rs(11, 5, 5);     // slots 1..11: not yet seasoned
  g.R(534, 260);      // running sums 131, 241, 293: the centre
  g.R(1, 1);          // front
  g.R(1, 1);          // linebackers
  g.RAt(0, 0.5);      // secondary
  g.R(525, 1);        // receivers: 51 + 51 + 151 + 151 + 121
  g.R(15, 1);         // a punt: the return team's candidates from formation 1
  g.R(4, 1);
  g.R(3, 1);
  g.R(4, 1);
  g.R(5, 1);          // tackler's stand-in
  g.R(100, 50);       // the family: the line candidate
  g.R(20, 2);
  g.R(5, 2);
  g.R(100, 50);       // false start: the line candidate
  g.R(50, 50);
  CheckPenalties(*g);
  EXPECT_EQ(g->penalty.LineOffender, 7);
  EXPECT_EQ(g->penalty.PenalizedPlayer, 7);
  EXPECT_EQ(g.Remaining(), 0u);
}

// The groups read their slot positions and counts from the formation the game plan maps a
// flex formation to, while the players stand in the called formation's lineup. A run from
// flex offence 1 (RB RB WR WR TE) played as the five-receiver set, against flex defence 1
// (4-3) played as the 5-2, with the passer in the slot after the backs and every player of
// slots 5..7 blitzing (a pre-snap foul counts only blitzing linebackers): the tight end's slot
// counts nothing for the line (131, 110, 52, 110, 131 from slot 7: 534), the front has five
// linemen (500, drawn over 501), the linebackers two (201), the corners stand in slots 8 and
// 9 of both (300, 300, 100, 100), every receiver slot is a wide receiver's (151 each), and
// the passer is in slot 1. Without the flex entries the tight end weighs 100 (634), the front
// four, the linebackers three, the receivers 51, 51, 151, 151, 121 and the passer is in slot 3.
TEST(CheckPenalties, OffenderGroupsReadAFlexFormationsBase) {
  struct Case {
    const char* What;
    bool Flex;
    long LineTotal, FrontTotal, FrontDraw, LinebackerTotal, ReceiverTotal;
    int Line, Front, Linebacker, Receiver;
    const char* Passer;
  };
  const std::vector<Case> cases = {
      {"flex formations", true, 534, 501, 450, 201, 755, 7, 25, 26, 2, "P1_1"},
      {"the called formations", false, 634, 401, 350, 301, 525, 5, 24, 25, 3, "P1_3"},
  };
  for (const Case& c : cases) {
    RulesGame g;
    World& w = *g;
    Situation(g, "OFFPRE", 1, 1, 10, 60);
    test::FillOffense(w, 1, 1, 1);
    test::FillDefense(w, 2, 1, 21);
    w.play.OffensiveFormation = 1;
    w.play.DefensiveFormation = 1;
    w.play.SpecialFormation = 6;
    for (int p : {25, 26, 27}) w.play.Blitzing[p] = 1;
    if (c.Flex) {
      w.league.GamePlans[1].OffFormationBase[1] = 8;  // "5 WR"
      w.league.GamePlans[2].DefFormationBase[1] = 3;  // "5-2 Basic"
    }
    g.Rs(6, 5, 5);  // slots 1..6: not yet seasoned
    for (int slot = 7; slot <= 11; ++slot) {
      if (slot == 9) g.R(2, 1);  // the centre's opponent
      g.R(5, 5);                 // not beaten
      g.R(5, 5);                 // not yet seasoned
    }
    g.R(c.LineTotal, 50);
    g.R(c.FrontTotal, c.FrontDraw);
    g.R(c.LinebackerTotal, 50);
    g.R(800, 650);
    g.R(c.ReceiverTotal, 160);
    g.R(5, 1);      // the tackler's stand-in
    g.R(100, 20);   // the family: the receiver candidate
    g.R(20, 2);
    g.R(5, 2);
    g.R(100, 20);   // false start: the receiver candidate
    g.R(50, 50);
    CheckPenalties(w);
    const PenaltyState& pen = w.penalty;
    EXPECT_EQ(pen.LineOffender, c.Line) << c.What;
    EXPECT_EQ(pen.FrontOffender, c.Front) << c.What;
    EXPECT_EQ(pen.LinebackerOffender, c.Linebacker) << c.What;
    EXPECT_EQ(pen.SecondaryOffender, 30) << c.What;
    EXPECT_EQ(pen.ReceiverOffender, c.Receiver) << c.What;
    EXPECT_EQ(w.narration.QuarterbackName, c.Passer) << c.What;
    EXPECT_EQ(pen.PenalizedPlayer, c.Receiver) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

// The line candidate on a run or pass of a 2015 offence (no rating, no older-season term): each
// lineman weighs 100, a tackle x 1.1 and the centre x 0.7, then + 10; a tight end counts 100 on a
// run and nothing on a pass; a lineman beaten by his defender (R(5) + his run blocking below the
// defender's run defence + pass rush) gets + 10 first, and one seasoned by at least 5 + R(5)
// replay games without a penalty x 1.5. Running sums on a run from slot 5: 100, 220, 330, 410,
// 520, 640; the draw at a sum's edge takes the next slot. (A tackle's 100 x 1.1 is a hair above
// 110 in binary, so a pass's draw of 120, its first sum, still takes him.)
TEST(CheckPenalties, LineCandidateWeightsOnARunOrPass) {
  struct Case {
    const char* What;
    int Category;
    long Beat7;       // the left tackle's R(5) against defender slot 4 (run defence + pass rush 4)
    int Games11;      // the right tackle's replay games
    long Seasoned11;  // his R(5) of 5 + R(5)
    long Total, Draw;
    int Line;
  };
  const std::vector<Case> cases = {
      {"the left tackle's sum is 220", 1, 4, 0, 5, 640, 219, 7},
      {"a draw of 220 takes the guard", 1, 4, 0, 5, 640, 220, 8},
      {"the centre weighs 80", 1, 4, 0, 5, 640, 409, 9},
      {"the right tackle weighs 120", 1, 4, 0, 5, 640, 520, 11},
      {"a beaten left tackle weighs 131", 1, 3, 0, 5, 651, 230, 7},
      {"the right tackle seasoned by 6 games of 5 + R(5) 1: 180", 1, 4, 6, 1, 700, 639, 11},
      {"6 games fall short of 5 + R(5) 2", 1, 4, 6, 2, 640, 639, 11},
      {"a pass: the tight end counts nothing", 2, 4, 0, 5, 540, 119, 7},
      {"the pass's guard", 2, 4, 0, 5, 540, 121, 8},
  };
  for (const Case& c : cases) {
    RulesGame g;
    World& w = *g;
    Situation(g, "DEFPRE", c.Category, 1, 10, 60);
    test::FillOffense(w, 1, 1, 1);
    test::FillDefense(w, 2, 1, 21);
    w.play.OffensiveFormation = 1;
    w.play.DefensiveFormation = 1;
    w.sides[2].PlayerExtras[24].RunDefense = 2;  // defensive slot 4
    w.sides[2].PlayerExtras[24].PassRush = 2;
    w.sides[1].StatLines[2][11].Games = c.Games11;
    g.Rs(6, 5, 5);  // slots 1..6: not yet seasoned
    for (int slot = 7; slot <= 11; ++slot) {
      if (slot == 9) g.R(2, 1);  // the centre's opponent
      g.R(5, slot == 7 ? c.Beat7 : 4);
      g.R(5, slot == 11 ? c.Seasoned11 : 5);
    }
    g.R(c.Total, c.Draw);
    g.R(401, 1);    // front: four linemen of 100
    g.R(301, 1);    // linebackers
    g.R(800, 1);    // secondary: the corners tripled
    g.R(525, 1);    // receivers: 51, 51, 151, 151, 121
    g.R(5, 1);      // the tackler's stand-in
    g.R(100, 50);   // encroachment by the front candidate
    g.R(5, 2);
    g.R(10, 2);
    CheckPenalties(w);
    EXPECT_EQ(w.penalty.LineOffender, c.Line) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

// A foul by the receiving team on a kickoff return: the spot is the return's end less R(5),
// replaced in one case of two by (0.7 + 0.3u) of the return and in one of two by (0.5 + 0.5u),
// each rounded to a yard and less R(5), measured from the receiving team's catch at its 5; from
// 50 on it is 40 + R(9); below 20 - R(5) it is 20 - R(5). The foul costs 10 yards, half the
// spot's distance inside the 20. The return is then cut to Int(0.3 x return) + R(return), over
// 20 yards redrawn as 10 + R(10), and never past the return less 8.
TEST(ReturnPenalty, KickoffReturnFoulSpotAndCut) {
  struct Case {
    const char* What;
    long Return;
    std::vector<std::pair<long, long>> SpotDraws;  // R(5), then the two R(2) arms
    double U1, U2;                                 // the arms' uniform values, when drawn
    std::vector<std::pair<long, long>> FloorDraws;
    int Spot, Yards;
    long CutDraw;
    std::vector<std::pair<long, long>> Redraw;
    int Cut;
  };
  const std::vector<Case> cases = {
      {"(0.7 + 0.3 x 0.55) x 40 = 34.6 rounds to 35: 5 + 35 - 1", 40, {{5, 2}, {2, 1}, {5, 1}, {2, 2}}, 0.55, -1,
       {{5, 3}}, 39, -10, 5, {}, 17},
      {"(0.5 + 0.5 x 0.29) x 40 = 25.8 rounds to 26: 5 + 26 - 4", 40, {{5, 1}, {2, 2}, {2, 1}, {5, 4}}, -1, 0.29,
       {{5, 1}}, 27, -10, 8, {}, 20},
      {"both arms: the second stands", 40, {{5, 1}, {2, 1}, {5, 1}, {2, 1}, {5, 4}}, 0.55, 0.29, {{5, 1}}, 27, -10, 9,
       {{10, 3}}, 13},
      {"the end of a 46-yard return less 1 is 50: 40 + R(9)", 46, {{5, 1}, {2, 2}, {2, 2}, {9, 9}}, -1, -1, {{5, 1}},
       49, -10, 1, {}, 14},
      {"less 2 is 49", 46, {{5, 2}, {2, 2}, {2, 2}}, -1, -1, {{5, 1}}, 49, -10, 1, {}, 14},
      {"a 10-yard return ends at the 15, under 20 - R(5) 2", 10, {{5, 1}, {2, 2}, {2, 2}}, -1, -1, {{5, 2}, {5, 4}},
       16, -8, 2, {}, 2},
      {"a 13-yard return less 1 is 17, not under 20 - R(5) 3", 13, {{5, 1}, {2, 2}, {2, 2}}, -1, -1, {{5, 3}}, 17,
       -8, 1, {}, 4},
      {"spot 20: the full 10 yards", 16, {{5, 1}, {2, 2}, {2, 2}}, -1, -1, {{5, 1}}, 20, -10, 1, {}, 5},
      {"spot 19: half of it, 9", 15, {{5, 1}, {2, 2}, {2, 2}}, -1, -1, {{5, 1}}, 19, -9, 1, {}, 5},
  };
  for (const Case& c : cases) {
    RulesGame g;
    World& w = *g;
    Situation(g, "CLIP", 5, 1, 10, 65);
    w.kick.KickoffSpot = 35;
    w.kick.KickoffYards = 60;  // caught at the receiving team's 5
    w.play.YardsGained = static_cast<int>(c.Return);
    test::AddRosterPlayer(w, 1, 40, "G", "");
    w.sides[1].PlayerExtras[40].RunBlock = 3;
    test::EmptyLineCandidateDraw(g);
    g.R(100, 40);  // kickoff: a guard of the receiving team
    g.R(3, 2);
    g.R(2, 1);
    g.R(1000, 2);
    test::EmptyOtherCandidateDraws(g);
    g.R(5, 1);
    g.R(10, 10);  // the offender: the line candidate
    g.R(2, 1);    // "Holding-Receiving Team"
    bool firstArm = false;
    for (auto [n, k] : c.SpotDraws) {
      g.R(n, k);
      if (n == 2 && k == 1) {
        g.U(firstArm || c.U1 < 0 ? c.U2 : c.U1);
        firstArm = true;
      }
    }
    for (auto [n, k] : c.FloorDraws) g.R(n, k);
    g.R(c.Return, c.CutDraw);
    for (auto [n, k] : c.Redraw) g.R(n, k);
    CheckPenalties(w);
    EXPECT_EQ(w.penalty.PenaltySpot, c.Spot) << c.What;
    EXPECT_EQ(w.penalty.PenaltyYards, c.Yards) << c.What;
    EXPECT_EQ(w.penalty.PenaltyName, "Holding-Receiving Team-P1_40") << c.What;
    EXPECT_EQ(w.penalty.PenaltyOnPlay, "Y") << c.What;
    EXPECT_EQ(w.play.YardsGained, c.Cut) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
