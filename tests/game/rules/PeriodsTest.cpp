#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "support/Numbers.h"
#include "RulesWorld.h"

namespace tf {
namespace {

using test::RulesGame;

void EndOfQuarter(RulesGame& g, int quarter, int visitor, int home) {
  g->play.Quarter = quarter;
  g->game.QuarterSecondsLeft = 0;
  g->game.Score[1] = visitor;
  g->game.Score[2] = home;
}

TEST(CheckEndOfPeriod, RegulationEndsTiedOrWithALeader) {
  struct Case {
    const char* What;
    const char* Playoff;
    int PlayOvertime;
    int Home;
    const char* GameOver;
    int QuarterAfter;
  };
  const std::vector<Case> cases = {
      {"17-17, regular season, no overtime in the rules: a tie", "N", 0, 17, "Y", 5},
      {"17-20: the home side wins", "N", 1, 20, "Y", 5},
      {"17-17, regular season, overtime checked: one period", "N", 1, 17, "N", 5},
      {"17-17 in a playoff game: overtime", "Y", 0, 17, "N", 5},
  };
  for (const Case& c : cases) {
    RulesGame g;
    g->game.PlayoffGame = c.Playoff;
    g->league.LeagueRules.PlayOvertime = c.PlayOvertime;
    EndOfQuarter(g, 4, 17, c.Home);
    if (std::string(c.GameOver) == "N") g.R(2, 2);  // the overtime coin toss: side 2 receives
    CheckEndOfPeriod(*g);
    EXPECT_EQ(g->game.GameOverFlag, c.GameOver) << c.What;
    EXPECT_EQ(g->play.Quarter, c.QuarterAfter) << c.What;
    EXPECT_EQ(g->game.PeriodEnded, 1) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
    if (std::string(c.GameOver) == "N") {
      EXPECT_EQ(g->play.OffenseSide, 2) << c.What;
      EXPECT_EQ(g->play.DefenseSide, 1) << c.What;
      EXPECT_EQ(g->play.YardsToGoal, 65) << c.What;
      EXPECT_EQ(g->game.GameSituation, "KICKOFF") << c.What;
      EXPECT_EQ(g->game.OvertimeFlag, "Y") << c.What;
      EXPECT_EQ(g->game.TimeoutsLeft[1], 2) << c.What;
      EXPECT_EQ(g->game.QuarterSecondsLeft, 900) << c.What;
      EXPECT_EQ(g->game.SecondHalfKickingSide, 1) << c.What;
    }
  }
}

TEST(CheckEndOfPeriod, OvertimeStartsByTheRules) {
  struct Case {
    const char* What;
    const char* LeagueType;
    int HighSchool;
    int ToGoal;
    const char* Situation;
    int PossessionOvertime;
  };
  const std::vector<Case> cases = {
      {"pro: kickoff from the 65", "P", 0, 65, "KICKOFF", 0},
      {"college: the ball at the 25", "C", 0, 25, "OFFENSE", 1},
      {"high school: the ball at the 10", "P", 1, 10, "OFFENSE", 1},
  };
  for (const Case& c : cases) {
    RulesGame g;
    g->game.PlayoffGame = "Y";
    g->league.LeagueRules.LeagueType = c.LeagueType;
    g->league.LeagueRules.HighSchoolRules = c.HighSchool;
    EndOfQuarter(g, 4, 21, 21);
    g.R(2, 1);
    CheckEndOfPeriod(*g);
    EXPECT_EQ(g->play.YardsToGoal, c.ToGoal) << c.What;
    EXPECT_EQ(g->game.GameSituation, c.Situation) << c.What;
    EXPECT_EQ(g->game.PossessionOvertime, c.PossessionOvertime) << c.What;
    EXPECT_EQ(g->play.OffenseSide, 1) << c.What;
  }
}

TEST(CheckEndOfPeriod, LaterOvertimePeriods) {
  struct Case {
    const char* What;
    const char* Playoff;
    const char* GameOver;
  };
  for (const Case& c : std::vector<Case>{{"a playoff game plays a third period", "Y", "N"},
                                         {"a regular-season game ends after one period", "N", "Y"}}) {
    RulesGame g;
    g->game.PlayoffGame = c.Playoff;
    g->league.LeagueRules.PlayOvertime = 1;
    EndOfQuarter(g, 5, 24, 24);
    CheckEndOfPeriod(*g);
    EXPECT_EQ(g->game.GameOverFlag, c.GameOver) << c.What;
    EXPECT_EQ(g->play.Quarter, 6) << c.What;
    EXPECT_EQ(g.Drawn(), 0) << c.What;
  }
}

// Each period's end adds its "Qtr" line and the next period's heading on an entry of its own,
// which the next period's first play leaves standing (its entry comes after); a score on the
// play that ended the period goes on that play's entry, above both lines.
TEST(CheckEndOfPeriod, TheNextPeriodsHeadingStandsOnItsOwnEntry) {
  struct Case {
    int Quarter;
    const char* Caption;  // the heading's call caption
    const char* Text;     // the heading's play text
    int Lines;            // entries the period's end adds
  };
  const std::vector<Case> cases = {
      {1, "2nd Quarter", "", 2},
      {2, "3rd Quarter", "", 2},
      {3, "4th Quarter", "", 2},
      {4, "", "    Overtime", 2},
      {5, "", "    Overtime", 1},
  };
  for (const Case& c : cases) {
    RulesGame g;
    g->game.PlayoffGame = "Y";
    g->game.SummaryLineCount = 5;
    g->game.PlaySummaryLines[5].EntryDownDistance = "3-4";
    EndOfQuarter(g, c.Quarter, 7, 7);
    if (c.Quarter == 4) g.R(2, 2);  // the overtime coin toss
    CheckEndOfPeriod(*g);
    const int heading = 5 + c.Lines;
    ASSERT_EQ(g->game.SummaryLineCount, heading) << c.Quarter;
    if (c.Lines == 2) {
      EXPECT_EQ(g->game.PlaySummaryLines[6].EntryDownDistance.GetRightTrimmed(), "Qtr") << c.Quarter;
    }
    const PlaySummaryRecord& h = g->game.PlaySummaryLines[heading];
    EXPECT_EQ(h.OffenseCallCaption.GetRightTrimmed(), c.Caption) << c.Quarter;
    EXPECT_EQ(h.EntryText.GetRightTrimmed(), c.Text) << c.Quarter;
    EXPECT_EQ(h.EntryDownDistance.GetRightTrimmed(), "") << c.Quarter;

    // The score of the play that ended the period is stamped on the play, not on the lines.
    g->game.Score[1] = 14;
    StampScoringPlayScore(*g);
    EXPECT_EQ(g->game.PlaySummaryLines[5].EntryScore.GetRightTrimmed(), "14-7") << c.Quarter;
    EXPECT_EQ(h.EntryScore.GetRightTrimmed(), "") << c.Quarter;

    // The next play takes the entry after the heading.
    g->play.OffenseSide = 1;
    g->play.DefenseSide = 2;
    AppendPlayLog(*g);
    EXPECT_EQ(g->game.SummaryLineCount, heading + 1) << c.Quarter;
    EXPECT_EQ(h.OffenseCallCaption.GetRightTrimmed(), c.Caption) << c.Quarter;
    EXPECT_EQ(h.EntryText.GetRightTrimmed(), c.Text) << c.Quarter;
  }
}

// The drive still open when a period ends: "End Half", or "Game Over" from the 4th quarter on
// with the scores apart; a tied overtime (its regular-season period played, no more to come)
// ends with "End Half" as a tied 4th quarter does. A drive with a result keeps it.
TEST(CheckEndOfPeriod, AnOpenDriveTakesTheEndOfThePeriod) {
  struct Case {
    const char* What;
    int Quarter, Visitor, Home, Plays;
    const char* ResultBefore;
    const char* Result;
  };
  const std::vector<Case> cases = {
      {"1st quarter", 1, 7, 3, 4, "", "End Half"},
      {"half time", 2, 7, 3, 4, "", "End Half"},
      {"4th quarter, scores apart", 4, 17, 20, 4, "", "Game Over"},
      {"4th quarter, tied", 4, 17, 17, 4, "", "End Half"},
      {"overtime, scores apart", 5, 20, 23, 4, "", "Game Over"},
      {"overtime, tied", 5, 20, 20, 4, "", "End Half"},
      {"a drive already ended keeps its result", 4, 17, 20, 4, "Punt", "Punt"},
      {"no drive under way", 4, 17, 20, 0, "", ""},
  };
  for (const Case& c : cases) {
    RulesGame g;
    g->league.LeagueRules.PlayOvertime = 0;
    g->game.SecondHalfKickingSide = 2;
    g->game.SecondHalfReceivingSide = 1;
    EndOfQuarter(g, c.Quarter, c.Visitor, c.Home);
    g->game.DriveCount = 3;
    g->game.DrivePlays = c.Plays;
    g->game.DriveTimeText = " 2:05";
    g->game.DriveResultText = c.ResultBefore;
    const std::string start = " 5 Chicago         CHI 25  4 plays  31 yards ";
    g->game.DriveSummaryLines[3] = start;
    CheckEndOfPeriod(*g);
    EXPECT_EQ(g->game.DriveResultText, c.Result) << c.What;
    const std::string line = *c.Result != 0 && *c.ResultBefore == 0
                                 ? Left(start, 44) + " " + PadRight(" 2:05", 7) + " " + PadRight(c.Result, 35)
                                 : start;
    EXPECT_EQ(g->game.DriveSummaryLines[3], line) << c.What;
  }
}

TEST(CheckEndOfPeriod, ExhibitionAsksWhetherToPlayOvertime) {
  for (int answer : {MsgYes, MsgNo}) {
    RulesGame g;
    g->game.GameKind = "E";
    EndOfQuarter(g, 4, 10, 10);
    ScriptedPrompter prompter;
    prompter.Expect(answer);
    g->services.Prompt = &prompter;
    if (answer == MsgYes) g.R(2, 1);
    CheckEndOfPeriod(*g);
    ASSERT_EQ(prompter.Shown().size(), 1u);
    EXPECT_EQ(prompter.Shown()[0].Text, "Play Overtime?");
    EXPECT_EQ(prompter.Shown()[0].Title, "Play Overtime?");
    EXPECT_EQ(g->game.GameOverFlag, answer == MsgYes ? "N" : "Y");
  }
}

// The game window at a period's end: the clock-running labels go (red, the clock stopped), and
// the offence's panel stands behind the overtime question; with the display off nothing shows.
TEST(CheckEndOfPeriod, TheWindowAtThePeriodsEnd) {
  struct Case {
    const char* What;
    int Quarter;
    const char* Display;
    std::vector<std::string> Seen;
  };
  const std::vector<Case> cases = {
      {"end of the first quarter", 1, "N", {"clock labels"}},
      {"a tie at the end of the fourth", 4, "N", {"clock labels", "offence frame", "Play Overtime?"}},
      {"a tie at the end of the fourth, unshown", 4, "Y", {"Play Overtime?"}},
  };
  struct Screen final : HeadlessGameView {
    std::vector<std::string>* Seen = nullptr;
    void PeriodEndedOnScreen(World&) override { Seen->push_back("clock labels"); }
    void ShowOffenceFrame(World&) override { Seen->push_back("offence frame"); }
  };
  struct Boxes final : Prompter {
    std::vector<std::string>* Seen = nullptr;
    int Ask(const std::string& text, const std::string&, MsgButtons, MsgIcon) override {
      Seen->push_back(text);
      return MsgNo;
    }
  };
  for (const Case& c : cases) {
    RulesGame g;
    g->game.GameKind = "E";
    g->game.SkipGameDisplay = c.Display;
    EndOfQuarter(g, c.Quarter, 10, 10);
    std::vector<std::string> seen;
    Screen screen;
    screen.Seen = &seen;
    Boxes boxes;
    boxes.Seen = &seen;
    g->services.View = &screen;
    g->services.Prompt = &boxes;
    CheckEndOfPeriod(*g);
    EXPECT_EQ(seen, c.Seen) << c.What;
    g->services.View = &g->services.HeadlessView;
  }
}

TEST(CheckEndOfPeriod, HalfTime) {
  RulesGame g;
  g->league.LeagueRules.AudibleLimit = 4;
  g->game.SecondHalfKickingSide = 2;
  g->game.SecondHalfReceivingSide = 1;
  g->game.TimeoutsLeft[1] = 0;
  g->game.TimeoutsLeft[2] = 1;
  g->play.SideCoverageType[2] = "ZONE";
  g->narration.DriveStartAnnounced[1] = 1;
  g->narration.DriveStartAnnounced[2] = 1;
  EndOfQuarter(g, 2, 3, 0);
  CheckEndOfPeriod(*g);
  EXPECT_EQ(g->play.Quarter, 3);
  EXPECT_EQ(g->game.QuarterSecondsLeft, 900);
  EXPECT_EQ(g->game.TimeoutsLeft[1], 3);
  EXPECT_EQ(g->game.TimeoutsLeft[2], 3);
  EXPECT_EQ(g->game.AudiblesLeft[1], 4);
  // The side the toss made the second-half receiver receives: it is the offence at a kickoff.
  EXPECT_EQ(g->play.OffenseSide, 1);
  EXPECT_EQ(g->play.DefenseSide, 2);
  EXPECT_EQ(g->play.OffensivePlayCall, "STARTHALF");
  EXPECT_EQ(g->game.GameSituation, "KICKOFF");
  EXPECT_EQ(g->play.YardsToGoal, 65);
  EXPECT_EQ(g->play.CoverageType, "ZONE");
  EXPECT_EQ(g->game.ClockStopped, "Y");
  EXPECT_EQ(g->game.GameOverFlag, "N");
  // Each side's first drive of the second half is announced again.
  EXPECT_EQ(g->narration.DriveStartAnnounced[1], 0);
  EXPECT_EQ(g->narration.DriveStartAnnounced[2], 0);
}

TEST(CheckEndOfPeriod, KickoffSpotOfTheSecondHalfByTheKickoffLine) {
  for (int line : {30, 35, 40}) {
    RulesGame g;
    g->league.LeagueRules.KickoffLine = line;
    EndOfQuarter(g, 2, 0, 0);
    CheckEndOfPeriod(*g);
    EXPECT_EQ(g->play.YardsToGoal, 100 - line) << line;
  }
}

TEST(CheckEndOfPeriod, TouchdownAsTheHalfRunsOutLeavesTimeForTheTry) {
  struct Case {
    const char* Coach;
    long Left;
    int Quarter;
  };
  for (const Case& c : std::vector<Case>{{"C", 1, 2}, {"H", 900, 3}}) {
    RulesGame g;
    g->sides[1].SideCoachType = c.Coach;
    EndOfQuarter(g, 2, 6, 0);
    g->play.TouchdownFlag = "Y";
    CheckEndOfPeriod(*g);
    EXPECT_EQ(g->game.QuarterSecondsLeft, c.Left) << c.Coach;
    EXPECT_EQ(g->play.Quarter, c.Quarter) << c.Coach;
  }
}

TEST(CheckEndOfPeriod, PlayersMarkedToReturnComeBackAtHalfTime) {
  REQUIRE_BUILT(ReturnPlayerToLineup);
  RulesGame g;
  test::AddRosterPlayer(*g, 1, 7, "RB", "");
  Side& side = g->sides[1];
  side.StatLines[3][7].Games = 1;
  side.PlayerRatings[7].OffensiveSnaps[3] = 12;
  side.PlayerRatings[7].InjuryReportLetter = "R";
  g->play.PlaysOut[1][7] = 18;
  EndOfQuarter(g, 2, 0, 0);
  CheckEndOfPeriod(*g);
  EXPECT_EQ(g->play.PlaysOut[1][7], 0);
}

// At a period's end every player rests: the fatigue meters are updated 15 times at half time,
// 7 after the 4th quarter and 5 after the others (a bench player's rested plays count them). A
// player sitting out a few plays who is marked "R" loses 5 of them, 20 more at half time; any
// other returns with the chance 1 in his plays out, with five more such draws at half time
// (all five drawn, also after he is back).
TEST(CheckEndOfPeriod, RestAndReturnsAtAPeriodsEnd) {
  REQUIRE_BUILT(ReturnPlayerToLineup);
  struct Case {
    const char* What;
    int Quarter;
    const char* Letter;
    int PlaysOut;
    int Draws1in4;  // R(4) draws that miss before the last one
    bool LastHits;
    int PlaysOutAfter;
    int Rested;
    int DrawsAfterReturn = 0;  // draws over no plays out once he is back
  };
  const std::vector<Case> cases = {
      {"1st quarter: 6 plays out less 5", 1, "R", 6, 0, false, 1, 5},
      {"1st quarter: 5 plays out less 5", 1, "R", 5, 0, false, 0, 5},
      {"half time: 26 plays out less 25", 2, "R", 26, 0, false, 1, 15},
      {"half time: 25 plays out less 25", 2, "R", 25, 0, false, 0, 15},
      {"3rd quarter: R(4) 2 misses", 3, "", 4, 1, false, 4, 5},
      {"3rd quarter: R(4) 1 hits", 3, "", 4, 0, true, 0, 5},
      {"half time: the sixth draw hits", 2, "", 4, 5, true, 0, 15},
      {"half time: six draws miss", 2, "", 4, 6, false, 4, 15},
      {"half time: back at the first draw, five more drawn", 2, "", 4, 0, true, 0, 15, 5},
      {"half time: back at the third draw, three more drawn", 2, "", 4, 2, true, 0, 15, 3},
      {"end of regulation with a leader", 4, "", 4, 1, false, 4, 7},
  };
  for (const Case& c : cases) {
    RulesGame g;
    g->league.LeagueRules.GameFatigueMeter = 1;
    test::AddRosterPlayer(*g, 1, 7, "RB", "");
    Side& side = g->sides[1];
    side.StatLines[3][7].Games = 1;
    side.PlayerRatings[7].OffensiveSnaps[3] = 12;
    side.PlayerRatings[7].InjuryReportLetter = c.Letter;
    g->play.PlaysOut[1][7] = c.PlaysOut;
    EndOfQuarter(g, c.Quarter, c.Quarter == 4 ? 7 : 0, 0);
    g.Rs(c.Draws1in4, 4, 2);
    if (c.LastHits) g.R(4, 1);
    for (int k = 0; k < c.DrawsAfterReturn; ++k) g.RAt(0, 0.5);
    CheckEndOfPeriod(*g);
    EXPECT_EQ(g->play.PlaysOut[1][7], c.PlaysOutAfter) << c.What;
    EXPECT_EQ(g->play.PlaysRested[1][7], c.Rested) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

TEST(CheckOvertimeEnd, ProOvertimeRules) {
  struct Case {
    const char* What;
    int Rule;
    int Visitor, Home;
    int PossessionsDone;  // 1: the visitor only, 2: both
    const char* GameOver;
  };
  const std::vector<Case> cases = {
      {"sudden death: a field goal ends it", 1, 3, 0, 1, "Y"},
      {"2010 rule: a first-possession touchdown ends it before the try", 2, 6, 0, 1, "Y"},
      {"2010 rule: a first-possession field goal does not", 2, 3, 0, 1, "N"},
      {"2010 rule: both sides have had the ball", 2, 10, 7, 2, "Y"},
      {"2022 rule: a first-possession touchdown does not end it", 3, 6, 0, 1, "N"},
      {"2022 rule: both sides have had the ball", 3, 9, 6, 2, "Y"},
      {"another rule value: play on", 0, 6, 0, 2, "N"},
  };
  for (const Case& c : cases) {
    RulesGame g;
    g->league.LeagueRules.RegularOvertimeRule = c.Rule;
    g->play.Quarter = 5;
    g->game.QuarterSecondsLeft = 600;
    g->game.Score[1] = c.Visitor;
    g->game.Score[2] = c.Home;
    g->game.OvertimePossessionDone[1] = 1;
    g->game.OvertimePossessionDone[2] = c.PossessionsDone == 2 ? 1 : 0;
    CheckOvertimeEnd(*g);
    EXPECT_EQ(g->game.GameOverFlag, c.GameOver) << c.What;
  }
}

// A regular-season game is one the home team plays before its season's games are used up;
// after that the playoff rule decides.
TEST(CheckOvertimeEnd, PlayoffRuleAfterTheRegularSeason) {
  struct Case {
    int HomeGamesPlayed;
    const char* GameOver;
  };
  for (const Case& c : std::vector<Case>{{15, "Y"}, {16, "N"}}) {
    RulesGame g;
    g->league.LeagueRules.RegularOvertimeRule = 1;
    g->league.LeagueRules.PlayoffOvertimeRule = 3;
    g->sides[2].SideTeamHeader.Wins = c.HomeGamesPlayed;
    g->play.Quarter = 5;
    g->game.Score[1] = 6;
    g->game.OvertimePossessionDone[1] = 1;
    CheckOvertimeEnd(*g);
    EXPECT_EQ(g->game.GameOverFlag, c.GameOver) << c.HomeGamesPlayed;
  }
}

TEST(CheckOvertimeEnd, CollegeOvertimeRounds) {
  struct Case {
    const char* What;
    int Visitor, Home;
    int VisitorPossessions, HomePossessions;
    const char* Situation;
    const char* GameOver;
  };
  const std::vector<Case> cases = {
      {"first side's touchdown and kick: the other side's turn comes", 7, 0, 1, 0, "OFFENSE", "N"},
      {"second side scores, margin 1, its try to come", 7, 6, 1, 0, "EXTRAPOINT", "N"},
      {"the try ties it: the next round", 7, 7, 1, 1, "KICKOFF", "N"},
      {"a round ends with a leader", 14, 7, 2, 2, "OFFENSE", "Y"},
      {"margin 1 after equal rounds", 15, 14, 2, 2, "OFFENSE", "Y"},
  };
  for (const Case& c : cases) {
    RulesGame g;
    g->league.LeagueRules.LeagueType = "C";
    g->game.PossessionOvertime = 1;
    g->play.Quarter = 5;
    g->game.Score[1] = c.Visitor;
    g->game.Score[2] = c.Home;
    g->game.OvertimePossessions[1] = c.VisitorPossessions;
    g->game.OvertimePossessions[2] = c.HomePossessions;
    g->game.GameSituation = c.Situation;
    g->game.QuarterSecondsLeft = 12;
    CheckOvertimeEnd(*g);
    EXPECT_EQ(g->game.GameOverFlag, c.GameOver) << c.What;
    EXPECT_EQ(g->game.QuarterSecondsLeft, 300) << c.What;
  }
}

}  // namespace
}  // namespace tf
