#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/InjuryCheck.h"
#include "InjuryCheckFixture.h"
#include "RulesWorld.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::InjuryCheckTest;
using test::RulesGame;

TEST(RemovePlayerFromGame, TakesHimOutOfEveryPlaceAndRemembersIt) {
  RulesGame g;
  test::FillOffense(*g, 1, 4, 1);  // slot 6 (quarterback) holds player 6
  Side& side = g->sides[1];
  side.OffenseLineups[9][2] = 3;
  side.OffenseSlotByPlayer[9][3] = 2;
  side.KickReturners[1] = 3;
  side.KickReturners[2] = 20;
  side.KickReturners[3] = 21;
  side.Punter = 3;
  side.StCoveragePlayers[2] = 3;
  g->scratch.LoopSide = 1;
  g->scratch.PlayerIndex = 3;
  g->play.InjuryWeeks = 3;
  RemovePlayerFromGame(*g);
  EXPECT_EQ(side.OffenseLineups[4][3], 0);
  EXPECT_EQ(side.OffenseLineups[9][2], 0);
  EXPECT_EQ(side.OffenseSlotByPlayer[4][3], 0);
  EXPECT_EQ(g->play.SavedOffenseSlot[1][4][3], 3);
  EXPECT_EQ(g->play.SavedOffenseSlot[1][9][3], 2);
  EXPECT_EQ(g->play.SavedReturnerIndex[1][3], 1);
  EXPECT_EQ(g->play.WasPunter[1][3], 1);
  EXPECT_EQ(side.Punter, 0);
  EXPECT_EQ(side.StCoveragePlayers[2], 0);
  EXPECT_EQ(side.KickReturners[1], 20);
  EXPECT_EQ(side.KickReturners[2], 21);
  EXPECT_EQ(side.KickReturners[3], 0);
  EXPECT_EQ(side.Players[3].InjuryGames, 3);
  EXPECT_EQ(side.StatLines[3][3].InjuryMark, 3);
  EXPECT_EQ(side.StatLines[2][3].InjuryMark, 2);
  EXPECT_EQ(g->play.SideNeedsRefill[1], 1);
  EXPECT_EQ(g->play.InjuryRemovalCount, 1);
  EXPECT_EQ(g->play.InjuryLineupChanged, 1);
}

TEST(RemovePlayerFromGame, LengthsAndEdgeCases) {
  struct Case {
    const char* What;
    int Player;
    int Weeks;
    int WeeksOut, GameMark, SeasonMark;
  };
  const std::vector<Case> cases = {
      {"a temporary absence leaves his records alone", 6, 0, 0, 4, 4},
      {"a negative length counts as none", 6, -2, 0, 4, 4},
      {"out for the rest of the game", 6, 1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    RulesGame g;
    test::FillOffense(*g, 1, 1, 1);
    Side& side = g->sides[1];
    side.StatLines[3][6].InjuryMark = 4;
    side.StatLines[2][6].InjuryMark = 4;
    g->play.SnapQuarterback = 6;
    g->scratch.LoopSide = 1;
    g->scratch.PlayerIndex = c.Player;
    g->play.InjuryWeeks = c.Weeks;
    RemovePlayerFromGame(*g);
    EXPECT_EQ(side.Players[6].InjuryGames, c.WeeksOut) << c.What;
    EXPECT_EQ(side.StatLines[3][6].InjuryMark, c.GameMark) << c.What;
    EXPECT_EQ(side.StatLines[2][6].InjuryMark, c.SeasonMark) << c.What;
    EXPECT_EQ(g->play.SnapQuarterback, 0) << c.What;  // the quarterback left
    EXPECT_EQ(side.OffenseLineups[1][6], 0) << c.What;
  }
  RulesGame g;
  g->scratch.LoopSide = 1;
  g->scratch.PlayerIndex = 0;
  RemovePlayerFromGame(*g);
  EXPECT_EQ(g->play.InjuryRemovalCount, 1);
  EXPECT_EQ(g->play.SideNeedsRefill[1], 0);
}

TEST(CheckFights, NarrationAndEjection) {
  {
    RulesGame g;
    g->narration.PbpLineCount = 26;
    CheckFights(*g);
    EXPECT_EQ(g->narration.PbpLineCount, 26);
    EXPECT_EQ(g.Drawn(), 0);
  }
  {
    RulesGame g;
    g.R(10, 3);
    g.R(2, 2);
    CheckFights(*g);
    ASSERT_EQ(g->narration.PbpLineCount, 2);
    EXPECT_EQ(g->narration.PlayTextLines[1], "there is a fight on the field");
    EXPECT_EQ(g->narration.PlayTextLines[2], "no ejections");
    EXPECT_EQ(g->play.InjuryWeeks, 1);
  }
  RulesGame g;
  test::FillDefense(*g, 2, 1, 1);
  g->sides[2].PlayerLastName[5] = "Jones   ";
  g->penalty.FightSide = 2;
  g->penalty.FightPlayer = 5;
  g.R(10, 1);
  g.R(2, 1);
  g.R(10, 7);
  CheckFights(*g);
  ASSERT_EQ(g->narration.PbpLineCount, 2);
  EXPECT_EQ(g->narration.PlayTextLines[1], "fists are flying");
  EXPECT_EQ(g->narration.PlayTextLines[2], "Jones (HOM) has been ejected!");
  EXPECT_EQ(g->narration.PlayTextLineTeam[2], 1);
  EXPECT_EQ(g->narration.PlayTextLineTeam[3], 1);
  EXPECT_EQ(g->sides[2].PlayerEjected[5], 1);
  EXPECT_EQ(g->sides[2].Players[5].InjuryGames, 1);
  EXPECT_EQ(g->sides[2].StatLines[3][5].InjuryMark, 1);
  EXPECT_EQ(g->sides[2].StatLines[2][5].InjuryMark, 0);
  EXPECT_EQ(g->sides[2].DefenseLineups[1][5], 0);
  EXPECT_EQ(g->penalty.EjectionTotal, 1);
  EXPECT_EQ(g->play.InjuredSide, 2);
  EXPECT_EQ(g->play.InjuredPlayer, 5);
}

class HistoryTest : public ::testing::Test {
 protected:
  HistoryTest() {
    g->program.LeagueFolder = folder.Path();
    test::AddRosterPlayer(*g, 1, 8, "WR", "", "Smith");
    g->sides[1].Players[8].FullName = "Smith,John";
    g->league.TeamHeaders[1].City = "Capital City";
    g->sides[1].SideTeamHeader.Wins = 4;
    g->sides[1].SideTeamHeader.Losses = 2;
    g->game.ClockText = " 9:05";
    g->scratch.LoopSide = 1;
    g->scratch.PlayerIndex = 8;
  }
  // The lines held for the game's end, which writes them into the league's history.
  const std::string& History() const { return g->game.PendingInjuryHistory; }
  test::TempFolder folder;
  RulesGame g;
};

TEST_F(HistoryTest, LineLayoutAndStatus) {
  struct Case {
    const char* Word;
    int Weeks;
    const char* Letter;
    const char* Status;
  };
  const std::vector<Case> cases = {
      {"", 1, "", "Out"},         {"", 2, "q", "1 Week(Questionable)"}, {"", 2, "o", "1 Week"},
      {"", 2, "x", ""},           {"", 3, "", "2 Weeks"},               {"TEMP", 0, "", "Temporary"},
      {"PROBABLE", 0, "", "Probable"}, {"OUT", 1, "", "Out"},           {"BELL-RUNG", 0, "", ""},
  };
  std::string expected;
  for (const Case& c : cases) {
    g->play.InjuryStatusWord = c.Word;
    g->play.InjuryWeeks = c.Weeks;
    g->sides[1].PlayerRatings[8].InjuryReportLetter = c.Letter;
    AppendInjuryHistory(*g);
    const std::string line = std::string("Game 7  Q1  9:05 Capital City    Smith,John           ") + c.Status;
    expected += "\"" + line + "\"\r\n";
    EXPECT_EQ(g->game.InjuryNotes[g->game.InjuryNoteCount], line) << c.Status;
  }
  EXPECT_EQ(History(), expected);
}

TEST_F(HistoryTest, GameNumberAndLongPeriods) {
  g->sides[1].SideTeamHeader.Wins = 99;
  g->sides[1].SideTeamHeader.Losses = 24;
  g->play.Quarter = 10;
  g->play.InjuryWeeks = 1;
  AppendInjuryHistory(*g);
  EXPECT_EQ(History(), "\"Game 12 Q10  9:05 Capital City    Smith,John           Out\"\r\n");
}

TEST_F(HistoryTest, FiftyNotesAGameButEveryLineForTheHistory) {
  g->play.InjuryWeeks = 1;
  for (int i = 0; i < 51; ++i) AppendInjuryHistory(*g);
  EXPECT_EQ(g->game.InjuryNoteCount, 50);
  const std::string text = History();
  long lines = 0;
  for (char ch : text) lines += ch == '\n';
  EXPECT_EQ(lines, 51);
}

TEST_F(InjuryCheckTest, NoneInjuryRateMeansNoInjuries) {
  g->league.LeagueRules.InjuryRate = 0;
  CheckInjuries(*g);
  EXPECT_EQ(g.Drawn(), 0);
  EXPECT_EQ(g->sides[2].Players[1].InjuryGames, 0);
}

TEST_F(InjuryCheckTest, NoInjuryInTheLastSecondsOfAPeriod) {
  g->game.QuarterSecondsLeft = 20;
  g->game.RunoffThisPlay = 6;
  g.R(2, 2);
  g.R(4, 2);
  CheckInjuries(*g);
  EXPECT_EQ(g.Remaining(), 0u);
}

// A multi-game injury rolled for a player whose durability is 10: his length comes out as 0,
// which the floor of two games raises (out for this game and the next).
TEST_F(InjuryCheckTest, DurabilityTenStillMissesTwoGames) {
  g->sides[2].PlayerRatings[1].Durability = 10;
  OpeningDraws();
  CandidateDraws(1, 175);
  g.R(3, 2);    // length: no change
  g.R(3, 2);
  g.R(5, 5);
  g.R(10, 10);
  g.R(5, 5);    // no real-life games missed, but he is not spared
  g.R(4, 4);    // not season-ending
  g.R(10, 10);
  g.Unpinned(0.5);
  CheckInjuries(*g);
  EXPECT_EQ(g->sides[2].Players[1].InjuryGames, 2);
  EXPECT_EQ(g->sides[2].StatLines[3][1].InjuryMark, 2);
  EXPECT_EQ(g->sides[2].DefenseLineups[1][1], 0);
  EXPECT_EQ(g->play.InjuryOnPlay, "Y");
  EXPECT_EQ(g->play.InjuryRemovalCount, 1);
}

// The same roll for durability 9: two games (out this game and the next).
TEST_F(InjuryCheckTest, DurabilityNineTakesTheInjury) {
  g->sides[2].PlayerRatings[1].Durability = 9;
  OpeningDraws();
  CandidateDraws(1);
  TwoGameInjuryDraws();
  CheckInjuries(*g);
  EXPECT_EQ(g->sides[2].Players[1].InjuryGames, 2);
  EXPECT_EQ(g->sides[2].StatLines[3][1].InjuryMark, 2);
  EXPECT_EQ(g->sides[2].DefenseLineups[1][1], 0);
  EXPECT_EQ(g->play.InjuryOnPlay, "Y");
  // The history line is held for the game's end: the league's file is not written in play.
  EXPECT_NE(g->game.PendingInjuryHistory, "");
  EXPECT_FALSE(FileExists(folder.Path() + "FBInjuryHistory.txt"));
}

// The same injury in an exhibition game: out for this game only, and no line is held for the
// league's history.
TEST_F(InjuryCheckTest, ExhibitionInjuryIsForThisGameOnly) {
  g->game.GameKind = "E";
  g->sides[2].PlayerRatings[1].Durability = 9;
  OpeningDraws();
  CandidateDraws(1);
  TwoGameInjuryDraws();
  CheckInjuries(*g);
  EXPECT_EQ(g->sides[2].Players[1].InjuryGames, 1);
  EXPECT_EQ(g->sides[2].StatLines[3][1].InjuryMark, 1);
  EXPECT_EQ(g->sides[2].DefenseLineups[1][1], 0);
  EXPECT_EQ(g->play.InjuryOnPlay, "Y");
  EXPECT_EQ(g->game.PendingInjuryHistory, "");
}

// The visitor's player in lineup slot and roster place `slot`, hurt on offence.
rules::InjuryCandidate OffenceCandidate(int slot) {
  rules::InjuryCandidate c;
  c.Side = 1;
  c.Slot = slot;
  c.Player = slot;
  c.Offence = true;
  return c;
}

// The length of an overused quarterback's injury: an overused backup-class passer (100 real
// passes, 120 in the replay) owing 2 games with 8 left in the season. W runs 3, 4 (missed
// real games), 3 (at most owed + 1 for a quarterback), 4 (a light passer), 5 (overused); the
// overuse then sets it from the games left: 8 - R(3) + R(3) = 8 - 3 + 1 = 6, which neither the
// coin draws nor the replay's pace change.
TEST(InjuryLength, OverusedQuarterbackFromTheGamesLeft) {
  RulesGame g;
  World& w = *g;
  w.league.LeagueRules.OverusedInjuryProne = 1;
  test::AddRosterPlayer(w, 1, 6, "QB", "", "Passer");
  Side& side = w.sides[1];
  side.SideSeasonGames = 17;
  side.TeamGamesPlayed = 9;
  side.PlayerRatings[6].Durability = 5;
  side.StatLines[1][6].PassAttempts = 100;
  side.StatLines[2][6].PassAttempts = 120;
  w.scratch.OffensePosition = "QB";
  rules::InjuryCandidate c = OffenceCandidate(6);
  c.Overused = true;
  rules::InjuryFigures f;
  f.RealMissed = 3;
  f.Left = 8;
  f.Owed = 2;
  g.R(3, 2);      // no wobble
  g.R(3, 3);      // 3 real games missed: + 1
  g.R(5, 5);
  g.R(10, 10);
  g.R(150, 150);  // a light passer: + 1
  g.R(4, 4);      // not season-ending
  g.R(10, 10);
  g.R(150, 150);  // overused and light: from the games left
  g.U(0.5);
  g.R(10, 10);
  g.R(150, 150);
  g.U(0.5);
  g.R(10, 10);
  g.R(150, 150);
  g.U(0.5);
  g.U(0.5);
  g.R(3, 3);      // 8 - 3
  g.R(3, 1);      // + 1
  g.R(2, 2);
  g.R(2, 2);
  g.U(0.5);       // 120 is not below 112.5
  g.U(0.5);
  g.R(10, 10);    // nor above 140
  EXPECT_EQ(rules::InjuryLength(w, c, f), 6);
  EXPECT_EQ(g.Remaining(), 0u);
}

// Under the limit of games missed the length is held to the real games missed less the
// replayed ones, plus this game: 2.6 - 0 + 1 = 3.6 games, rounded to 4. W runs 3 (owed + 1),
// 4 (real games missed), 4 against the limit, 4 at the end.
TEST(InjuryLength, HeldToTheGamesMissedRounded) {
  RulesGame g;
  World& w = *g;
  w.league.LeagueRules.LimitGamesMissed = 1;
  test::AddRosterPlayer(w, 1, 1, "RB", "", "Back");
  Side& side = w.sides[1];
  side.SideSeasonGames = 16;
  side.TeamGamesPlayed = 0;
  side.PlayerRatings[1].Durability = 5;
  w.scratch.OffensePosition = "RB";
  const rules::InjuryCandidate c = OffenceCandidate(1);
  rules::InjuryFigures f;
  f.RealMissed = 2.6;
  f.Left = 16;
  f.Owed = 2;
  g.R(3, 2);    // no wobble
  g.R(3, 1);    // real games missed: + 1
  g.R(5, 5);
  g.R(10, 10);
  g.R(4, 1);    // not season-ending
  g.R(10, 10);
  EXPECT_EQ(rules::InjuryLength(w, c, f), 4);
  EXPECT_EQ(g.Remaining(), 0u);
}

// The gates late and early in a period: no new injury once the play leaves two minutes or less
// in the second or fourth quarter or an overtime period, nor on a kneel-down; early in a
// period (more than 600 + R(300) seconds left) a third of the checks end.
TEST(CheckInjuries, GatesByTheClock) {
  struct Case {
    const char* What;
    int Quarter;
    long Left, Runoff;
    const char* Call;
    long Early, Third;  // R(300) and R(3) of the early-period gate
  };
  const std::vector<Case> cases = {
      {"second quarter, 1:50 left", 2, 110, 0, "DIVE", 1, 2},
      {"fourth quarter, a play ending at 2:00", 4, 126, 6, "DIVE", 1, 2},
      {"overtime, 1:40 left", 5, 100, 0, "DIVE", 1, 2},
      {"a kneel-down", 1, 700, 0, "QBKNEEL", 1, 2},
      {"early in the period, one in three", 1, 900, 0, "DIVE", 299, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    RulesGame game;
    World& w = *game;
    w.league.LeagueRules.InjuryRate = 3;
    w.play.PlayCategory = 1;
    w.play.Down = 1;
    w.penalty.PenaltyPhase = "N";
    w.game.GameSituation = "OFFENSE";
    w.play.Quarter = c.Quarter;
    w.game.QuarterSecondsLeft = c.Left;
    w.game.RunoffThisPlay = c.Runoff;
    w.play.OffensivePlayCall = c.Call;
    game.R(2, 2);  // the first-quarter gate passes
    game.R(4, 2);
    game.R(2, 2);  // the playoff draw
    game.R(300, c.Early);
    game.R(3, c.Third);
    CheckInjuries(w);
    EXPECT_EQ(game.Remaining(), 0u);
    EXPECT_EQ(w.play.InjuryOnPlay, "N");
    EXPECT_EQ(w.play.InjuredPlayer, 0);
  }
}

}  // namespace
}  // namespace tf
