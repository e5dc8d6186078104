// Late scratches, post-game injuries and injuries applied by the kicking plays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "game/engine/rules/GameRules.h"
#include "RulesWorld.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::RulesGame;

// Side 1: back 20 (durability 2, 10 real games of 16: six missed) and back 21, his healthy
// reserve (a full real season).
void Prepare(RulesGame& g, const test::TempFolder& folder) {
  g->program.LeagueFolder = folder.Path();
  g->league.TeamHeaders[1].City = "Capital City";
  StatLine& a = test::AddRosterPlayer(*g, 1, 20, "RB", "", "Smith");
  a.Games = 10;
  a.RushAttempts = 100;
  g->sides[1].Players[20].FullName = "Smith,Al";
  g->sides[1].PlayerRatings[20].Durability = 2;
  StatLine& b = test::AddRosterPlayer(*g, 1, 21, "RB", "");
  b.Games = 16;
  b.RushAttempts = 150;
  g->sides[1].StatLines[3][20].Games = 1;
}

class ScratchesTest : public ::testing::Test {
 protected:
  ScratchesTest() { Prepare(g, folder); }
  // The history lines held for the game's end.
  std::string History() const { return g->game.PendingInjuryHistory; }
  // The draws of a post-game injury to the visitor's player 20, not given up, of type 3 with
  // status letter "o"; the length draw is R(10) = 5.
  void PostGameInjuryOfPlayer20() {
    g.R(2, 1);
    g.R(100, 20);
    g.R(4, 2);     // no kicker or returner in his place
    g.R(5, 2);
    g.R(5, 1);
    g.R(3, 2);
    g.R(40, 2);    // not given up
    g.R(10, 5);
    g.R(21, 3);    // the injury type
    g.R(20, 2);
    g.R(4, 4);
    g.R(5, 2);
    g.R(4, 4);     // status letter "o"
  }
  test::TempFolder folder;
  RulesGame g;
};

TEST_F(ScratchesTest, LateScratchOfAPlayerWhoMissedGamesInHisRealSeason) {
  g.U(0.5);      // back 20 counts as a reserve back (9.9 carries a game >= 2)
  g.U(0.5);      // so does back 21
  g.R(10, 10);   // his quota is not reached anyway
  g.R(9, 9);     // 9 is not below his durability of 2
  g.R(9, 9);
  g.R(200, 1);   // one in 200: scratched
  g.R(10, 3);    // "late scratch.."
  g.R(10, 5);    // " is inactive for today"
  CheckLateScratches(*g);
  EXPECT_EQ(g.Remaining(), 0u);
  const NarrationState& n = g->narration;
  ASSERT_EQ(n.PbpLineCount, 3);
  EXPECT_EQ(n.PlayTextLines[1], "late scratch..");
  EXPECT_EQ(n.PlayTextLines[2], "Smith is inactive for today");
  EXPECT_EQ(n.PlayTextLines[3], "    ");
  EXPECT_EQ(g->play.InjuryDurationText, "Smith out this game");
  EXPECT_EQ(g->sides[1].Players[20].InjuryGames, 1);
  EXPECT_EQ(g->sides[1].StatLines[3][20].InjuryMark, 1);
  EXPECT_EQ(g->game.InjuryReportCount[1], 1);
  EXPECT_EQ(g->game.InjuryReportLines[1][1], "1   Pre VIS Smith        Out");
  EXPECT_EQ(History(), "\"Game 1  Pre      Capital City    Smith,Al             Out\"\r\n");
  EXPECT_EQ(g->game.InjuryNoteCount, 1);
}

TEST(CheckLateScratches, NeverTheDurableTheSpecialistsOrTheLastOfAPosition) {
  struct Case {
    const char* What;
    void (*Set)(World&);
    std::vector<std::pair<long, double>> Draws;  // (n, k) for R(n) = k, (0, u) for a uniform draw
  };
  const std::vector<Case> cases = {
      {"durability 10", [](World& w) { w.sides[1].PlayerRatings[20].Durability = 10; }, {{0, 0.5}, {0, 0.5}}},
      {"a special-teams player", [](World& w) { w.sides[1].Players[20].StPosition = "KR"; }, {{0, 0.5}, {0, 0.5}}},
      {"no games missed in his real season", [](World& w) { w.sides[1].StatLines[1][20].Games = 16; },
       {{0, 0.5}, {0, 0.5}}},
      {"the only back: he starts and nobody else is left", [](World& w) {
         w.sides[1].Players[21].PlayerTeam = 0;
         w.sides[1].OffenseLineups[1][1] = 20;
       }, {{10, 10}}},  // his quota draw
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    RulesGame g;
    Prepare(g, folder);
    c.Set(*g);
    for (auto [n, v] : c.Draws) {
      if (n == 0) g.U(v);
      else g.R(n, static_cast<long>(v));
    }
    CheckLateScratches(*g);
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
    EXPECT_EQ(g->sides[1].Players[20].InjuryGames, 0) << c.What;
  }
}

TEST_F(ScratchesTest, PostGameInjuryOfARandomPlayer) {
  g->league.LeagueRules.InjuryRate = 3;
  g->sides[1].PlayerRatings[20].Durability = 5;
  test::AddRosterPlayer(*g, 1, 6, "QB", "");
  g.R(2, 1);
  g.R(100, 6);   // a quarterback: drawn again
  PostGameInjuryOfPlayer20();  // length 6: W = 8 held to M - R = 6
  WritePostGameInjuryReport(*g);
  EXPECT_EQ(g.Remaining(), 0u);
  EXPECT_EQ(g->sides[1].Players[20].InjuryGames, 6);
  EXPECT_EQ(g->sides[1].PlayerRatings[20].InjuryReportLetter.Get(), "o");
  EXPECT_EQ(g->game.GameInjuryNotes, "Smith      (VIS-5)");
  EXPECT_EQ(g->game.InjuryReportLines[1][1], "   Post VIS Smith        Out");
  EXPECT_EQ(History(), "\"Game 1  F   Post Capital City    Smith,Al             5 Weeks\"\r\n");
}

// The games missed are a share of the season: durability 7 misses at most 3 x 16 / 10 = 4.8
// real games of his six. W = Int(0.3 x 16 + 0.5) = 5, held to 4.8, is 5 games as a whole
// number, which no longer falls short of the games missed, so no R(2) - R(2) follows.
TEST_F(ScratchesTest, PostGameLengthRoundsTheGamesMissed) {
  g->league.LeagueRules.InjuryRate = 3;
  g->sides[1].PlayerRatings[20].Durability = 7;
  PostGameInjuryOfPlayer20();
  WritePostGameInjuryReport(*g);
  EXPECT_EQ(g.Remaining(), 0u);
  EXPECT_EQ(g->sides[1].Players[20].InjuryGames, 5);
  EXPECT_EQ(g->game.GameInjuryNotes, "Smith      (VIS-4)");
}

TEST_F(ScratchesTest, PostGameInjuriesNeverAfterPlayoffGamesOrWithoutInjuries) {
  g->league.LeagueRules.InjuryRate = 3;
  g->game.PlayoffGame = "Y";
  WritePostGameInjuryReport(*g);
  EXPECT_EQ(g.Drawn(), 0);
  g->game.PlayoffGame = "N";
  g->league.LeagueRules.InjuryRate = 0;
  WritePostGameInjuryReport(*g);
  EXPECT_EQ(g.Drawn(), 0);
}

// Every slot out for weeks: the draw is given up after 1000 draws instead of going on for ever.
TEST_F(ScratchesTest, PostGameDrawIsBounded) {
  g->league.LeagueRules.InjuryRate = 3;
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= kPlayersPerTeam; ++p) g->sides[s].Players[p].InjuryGames = 3;
  for (int i = 0; i < 1000; ++i) {
    g.R(2, 1);
    g.R(100, 7);
  }
  WritePostGameInjuryReport(*g);
  EXPECT_EQ(g.Remaining(), 0u);
  EXPECT_EQ(g->play.InjuredPlayer, 0);
  EXPECT_EQ(g->play.InjuryWeeks, 0);
}

TEST(ApplyInjuryToRoster, ClearsTheSlotsAndRolesAndRefills) {
  RulesGame g;
  test::FillOffense(*g, 1, 1, 1);
  for (int p = 30; p <= 40; ++p) test::AddRosterPlayer(*g, 1, p, "RB", "");
  Side& side = g->sides[1];
  side.KickReturners[1] = 2;
  side.KickReturners[2] = 30;
  g->play.InjuredSide = 1;
  g->play.InjuredPlayer = 2;
  g->play.InjuryWeeks = 4;
  ApplyInjuryToRoster(*g);
  EXPECT_EQ(side.Players[2].InjuryGames, 4);
  EXPECT_EQ(side.StatLines[3][2].InjuryMark, 4);
  EXPECT_EQ(side.StatLines[2][2].InjuryMark, 3);
  EXPECT_EQ(side.OffenseSlotByPlayer[1][2], 0);
  EXPECT_NE(side.OffenseLineups[1][2], 2);
  EXPECT_EQ(g->play.SavedOffenseSlot[1][1][2], 0);
  EXPECT_EQ(g->play.InjuryLineupChanged, 1);

  RulesGame h;
  h->play.InjuredPlayer = 0;
  ApplyInjuryToRoster(*h);
  EXPECT_EQ(h->play.InjuryLineupChanged, 0);
}

}  // namespace
}  // namespace tf
