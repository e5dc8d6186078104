// The partial-game, temporary and shaken-up checks the injury check makes for a candidate who
// got no multi-game injury: the odds, the severity, the plays sat out, the lines, the notes
// and report lines, and the history line written through the league's safe writer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesWorld.h"
#include "fixtures/TempFolder.h"
#include "game/engine/rules/InjuryCheck.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::RulesGame;

// The candidate: roster slot 4 of side 2 (the defence), an average defensive end in lineup
// slot 1, with an injury type already given (so the narration draws no type). A league game
// at 9:05 of the first quarter, normal injury rate, partial-game injuries on.
struct Candidate {
  Candidate() {
    g->program.LeagueFolder = folder.Path();
    LeagueRulesRecord& rules = g->league.LeagueRules;
    rules.InjuryRate = 2;
    rules.PartialGameInjuries = 1;
    test::AddRosterPlayer(*g, 2, 4, "", "DE", "End");
    Side& side = g->sides[2];
    side.Players[4].FullName = "End,Joe";
    side.Players[4].InjuryType = 3;
    side.PlayerRatings[4].UsageClass = 100;
    side.DefenseLineups[1][1] = 4;
    side.DefenseSlotByPlayer[1][4] = 1;
    g->league.TeamHeaders[2].City = "Homers";
    g->game.QuarterSecondsLeft = 545;
    g->game.ClockText = " 9:05";
    g->play.PlayCategory = 1;
    g->play.FatigueMeter[2][4] = 100;
    g->program.BBsetup.BoxPartialGameInjuries = 1;
    c.Side = 2;
    c.Slot = 1;
    c.Player = 4;
    c.Offence = false;
    c.HalfMinutes = 15;
    c.PeriodName = "1st";
    g->scratch.LoopSide = 2;
    g->scratch.PlayerIndex = 4;
    g->scratch.LoopI = 1;
  }

  // One in n: R(n) of 1 hits, 2 misses; the scripted source fails the test when the odds
  // are any other whole number.
  void Roll(long n, bool hit) { g.R(n, hit ? 1 : 2); }

  // Steps 1..6 of the partial-game injury for the average defender without snaps: the four
  // usage comparisons, severity draws giving k, and the early-game sparing that does not
  // apply (the strength test is drawn all the same).
  void PartialDraws(long severity) {
    for (long spread : {100, 100, 100, 100}) {
      g.U(0.5);
      g.R(spread, 1);
    }
    g.R(5, severity + 1);
    g.R(10, 9);   // no durability change
    g.R(2, 2);    // no rate change
    g.R(3, 1);    // early by the first pair's quarter test, but R(10) 8 is not below 8
    g.R(10, 8);
    g.R(2, 2);
    g.R(10, 10);
    g.R(3, 3);    // strength test
  }
  // The injury lines with no second line, the type told, no pause, and no serious line;
  // "End to the sideline".
  void QuietNarration() {
    g.R(10, 4);   // "was injured on the play"
    g.R(3, 2);
    g.R(10, 2);
    g.R(3, 1);
    g.R(5, 2);
    g.R(5, 2);    // no pause
    g.R(2, 2);
    g.R(3, 3);
    g.R(3, 2);
    g.R(50, 50);
    g.R(5, 5);
    g.R(3, 2);    // exit
    g.R(6, 6);
    g.R(10, 10);
    g.R(10, 10);
    g.R(10, 10);
    g.R(3, 3);
    g.R(10, 1);
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 1; i <= g->narration.PbpLineCount; ++i) lines.push_back(g->narration.PlayTextLines[i]);
    return lines;
  }
  // The history lines held for the game's end.
  std::string History() const { return g->game.PendingInjuryHistory; }

  test::TempFolder folder;
  RulesGame g;
  rules::InjuryCandidate c;
};

class PartialInjuriesTest : public ::testing::Test, protected Candidate {};

constexpr const char* kHead = "Game 1  Q1  9:05 Homers          End,Joe              ";

TEST_F(PartialInjuriesTest, SeverityGivesStatusPlaysOutAndRecords) {
  struct Case {
    long K;
    std::vector<std::pair<long, long>> After;  // draws after the narration
    const char* Word;
    int PlaysOut;
    const char* LastLine;
    const char* Letter;
    const char* Box;
    const char* Note;
    int Weeks;
    int Counted;
  };
  const std::vector<Case> cases = {
      // 5 (R(3) 1), not 10, + 5 on the first pair (a = 2), nothing on the second; not late.
      {0, {{3, 1}, {5, 2}, {2, 1}, {2, 1}, {2, 2}, {2, 2}, {3, 2}, {3, 1}, {2, 1}, {2, 1}, {120, 1}}, "TEMP", 10,
       "End to the sideline (out about 10 plays)", "R", "Temporary(10)", "", 0, 1},
      // 0.3 x 15 = 4.5 rounds to 4, 0.7 x 15 = 10.5 to 10: halves go to the even number.
      // Four plays out: like a short temporary absence, not counted against the limits.
      {1, {}, "PROBABLE", 4, "his return is probable", "P", "Probable", "1st-End (HOM-temp)", 0, 0},
      {2, {}, "QUESTIONABLE", 10, "his return is questionable", "Q", "Questionable", "1st-End (HOM-temp)", 0, 1},
      {3, {}, "DOUBTFUL", 18, "his return is doubtful", "D", "Doubtful", "1st-End (HOM-temp)", 0, 1},
      {4, {{10, 3}}, "OUT", 0, "he won't return", "o", "Out", "1st-End (HOM-game)", 1, 1},
  };
  for (const Case& t : cases) {
    Candidate x;
    RulesGame& w = x.g;
    SCOPED_TRACE(t.Word);
    x.PartialDraws(t.K);
    x.Roll(350, true);  // 500 for average durability, x 0.7 for a defender
    x.QuietNarration();
    for (const auto& [n, k] : t.After) w.R(n, k);
    rules::PartialGameChecks(*w, x.c);
    EXPECT_EQ(w.Remaining(), 0u);
    EXPECT_EQ(w->play.InjuryStatusWord, t.Word);
    EXPECT_EQ(w->play.PlaysOut[2][4], t.PlaysOut);
    ASSERT_FALSE(x.Lines().empty());
    EXPECT_EQ(x.Lines().back(), t.LastLine);
    EXPECT_EQ(w->sides[2].PlayerRatings[4].InjuryReportLetter.Get(), t.Letter);
    ASSERT_EQ(w->game.InjuryReportCount[2], 1);
    EXPECT_EQ(w->game.InjuryReportLines[2][1], std::string("1  9:05 HOM End          ") + t.Box);
    EXPECT_EQ(w->game.GameInjuryNotes, t.Note);
    EXPECT_EQ(w->play.InjuryWeeks, t.Weeks);
    EXPECT_EQ(w->sides[2].Players[4].InjuryGames, t.Weeks);
    EXPECT_EQ(w->play.PartialInjuredCount[2], t.Counted);
    EXPECT_EQ(w->play.InjuryOnPlay, "Y");
    EXPECT_EQ(w->sides[2].DefenseLineups[1][1], 0);  // out of the lineup
    const std::string status = t.K == 0 ? "Temporary" : t.K == 4 ? "Out" : std::string(t.Box);
    EXPECT_EQ(x.History(), "\"" + std::string(kHead) + status + "\"\r\n");
  }
}

TEST_F(PartialInjuriesTest, OneInThreeHundredFiftyMissesJustOutside) {
  PartialDraws(1);
  Roll(350, false);
  g.R(300, 300);    // not late: the breather block follows
  Roll(300, false); // no breather
  Roll(700, false); // not shaken up
  rules::PartialGameChecks(*g, c);
  EXPECT_EQ(g.Remaining(), 0u);
  EXPECT_EQ(g->play.PlaysOut[2][4], 0);
  EXPECT_EQ(g->narration.PbpLineCount, 0);
}

// A temporary injury of a few plays: he sits out 1..5 plays and does not count against the
// side's limits; the shaken-up check follows and finds nothing.
TEST_F(PartialInjuriesTest, BreatherOfAFewPlaysIsNotCounted) {
  PartialDraws(0);
  Roll(350, false);
  g.R(300, 1);
  Roll(300, true);  // average durability
  QuietNarration();
  g.R(2, 1);
  g.R(5, 3);        // three plays
  g.R(10, 3);
  Roll(700, false);
  rules::PartialGameChecks(*g, c);
  EXPECT_EQ(g.Remaining(), 0u);
  EXPECT_EQ(g->play.InjuryStatusWord, "TEMP");
  EXPECT_EQ(g->play.PlaysOut[2][4], 3);
  EXPECT_EQ(Lines().back(), "he'll be back (out a few plays)");
  EXPECT_EQ(g->play.InjuryDurationText, "End - will return");
  EXPECT_EQ(g->play.PartialInjuredCount[2], 0);
  EXPECT_EQ(g->play.CurrentInjuredCount[2], 0);
  EXPECT_EQ(History(), "\"" + std::string(kHead) + "Temporary\"\r\n");
}

// From the fourth quarter on, with 240 seconds or less left, no breather is drawn.
TEST_F(PartialInjuriesTest, NoBreatherLateInTheGame) {
  g->play.Quarter = 4;
  g->game.QuarterSecondsLeft = 240;
  PartialDraws(0);
  Roll(350, false);
  g.R(300, 1);       // 241 seconds: the block is skipped
  Roll(700, false);
  rules::PartialGameChecks(*g, c);
  EXPECT_EQ(g.Remaining(), 0u);
  EXPECT_EQ(g->play.PlaysOut[2][4], 0);
}

// With partial-game injuries off only the shaken-up check runs: a sacked quarterback is shaken
// up one time in R(15), and stays in.
TEST_F(PartialInjuriesTest, SackedQuarterbackShakenUpStaysIn) {
  g->league.LeagueRules.PartialGameInjuries = 0;
  test::AddRosterPlayer(*g, 1, 6, "QB", "", "Passer");
  g->sides[1].Players[6].InjuryType = 3;
  g->sides[1].PlayerRatings[6].UsageClass = 100;
  g->play.PlayCategory = 2;
  g->play.PassResultCode = "K";
  c.Side = 1;
  c.Slot = 6;
  c.Player = 6;
  c.Offence = true;
  g->scratch.LoopSide = 1;
  g->scratch.PlayerIndex = 6;
  g->scratch.LoopI = 6;
  g.R(15, 4);
  Roll(4, true);
  g.R(10, 4);  // "was injured on the play"
  g.R(3, 2);
  g.R(10, 2);
  g.R(3, 1);
  g.R(5, 2);
  g.R(5, 2);
  g.R(2, 2);
  g.R(3, 3);
  g.R(3, 2);
  g.R(50, 50);
  g.R(5, 5);
  g.R(10, 3);  // "but he'll remain in the game"
  rules::PartialGameChecks(*g, c);
  EXPECT_EQ(g.Remaining(), 0u);
  EXPECT_EQ(Lines().back(), "but he'll remain in the game");
  EXPECT_EQ(g->play.PlaysOut[1][6], 0);
  EXPECT_EQ(History(), "");
}

}  // namespace
}  // namespace tf
