/*
 * Checks what RunRosterLoop makes of players read from a roster file. A test builds a block with
 * Player, changes the fields it cares about, and puts it into the image with Write. Run then saves
 * the image to a temporary folder and loads it into the side under test. Random draws come from a
 * script, so that injury decisions can be set in advance. Tests with several cases write over the
 * same slot and run again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlayerLoadFixture.h"
#include "data/PlayerFiles.h"
#include "fixtures/TempFolder.h"
#include "game/loading/PlayerChecks.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::kTeam;
using test::PlayerLoadWorld;

// A roster file written from blocks made by the test, and side 1 ready to read it.
class RosterLoop : public ::testing::Test {
 protected:
  // The folders must point to the temporary folder before the first Run, since the image is saved
  // and read back through them. The format marker tells the loop that the file has the current
  // layout.
  RosterLoop() {
    w->program.ProgramFolder = folder.Path();
    w->program.CurrentFolder = folder.Path();
    w->program.LeagueFolder = folder.Sub("League");
    w.side().SideTeamHeader.RosterFormatMarker = kCurrentRosterFormat;
    w->program.Random = &draws;
  }

  // A valid player of the team, as stored, with his one-time markers already set.
  static PlayerBlock Player(const std::string& off, const std::string& def, const std::string& st) {
    PlayerBlock b;
    b.Player.PlayerTeam = kTeam;
    b.Player.FullName = "Stone,Avery";
    b.Player.ShortName = "Stone";
    b.Player.OffPosition = off;
    b.Player.DefPosition = def;
    b.Player.StPosition = st;
    b.Player.LeagueCode = 1;
    b.Player.RushingStyle = "O";
    b.Player.ShortYardageScale5 = 3;
    b.Player.BreakawayScale5 = 3;
    // Years are stored as the distance from 1850, so 1995 becomes 145.
    b.Line1.SeasonYearCode = 1995 - 1850;
    b.Line1.Games = 16;
    b.Line2.SeasonYearCode = 1995 - 1850;
    b.Ratings.RatingsScaleMarker = 22;
    b.Ratings.ShortYardage = 5;
    b.Ratings.Breakaway = 5;
    b.Ratings.UsageClass = 100;
    b.Usage.OldSeasonSettingsMarker = 123;
    return b;
  }

  void Write(int slot, const PlayerBlock& b) {
    // Side 3 serves as a work area for building the block, which keeps the side under test as it
    // was. Nothing reaches the file until Run, and slots written earlier stay in the image.
    SetSlotBlock(w->sides[3], slot, b);
    WritePlayerBlock(image, slot, w->sides[3]);
  }
  void Run() {
    image.Save(*w, kTeam);
    RunRosterLoop(*w);
  }
  void LeagueGame(bool resumed = false) {
    // All three fields are set each time, so a resumed game from an earlier case can't carry over.
    w->game.GameInProgress = "Y";
    w->game.GameKind = "L";
    w->game.ResumedGame = resumed ? "Y" : "N";
  }
  PlayerRecord& P(int slot) { return w.side().Players[slot]; }

  test::TempFolder folder;
  PlayerLoadWorld w;
  ScriptedRandom draws;
  RosterImage image;
};

// Each slot holds a different value to repair: a combined returner code, a kickoff distance of 30
// that is raised to 55, a combined line code, an unknown penalty letter and league code 7. The
// fourth player has no position at all and loses his team.
TEST_F(RosterLoop, CodesAreCleanedOnEverySlot) {
  PlayerBlock returner = Player("WR", "", "KR-PR");
  PlayerBlock kicker = Player("", "", "K");
  kicker.Player.KickoffDistance = 30;
  PlayerBlock guard = Player("C-G-T", "", "");
  guard.Player.PenaltyRating = "x";
  guard.Player.LeagueCode = 7;
  PlayerBlock nobody = Player("", "", "");
  Write(1, returner);
  Write(2, kicker);
  Write(3, guard);
  Write(4, nobody);
  Run();
  EXPECT_EQ(P(1).StPosition.Get(), "RET");
  EXPECT_EQ(P(2).KickoffDistance, 55);
  EXPECT_EQ(P(3).OffPosition.Get(), "OL");
  EXPECT_EQ(P(3).PenaltyRating.Get(), "");
  EXPECT_EQ(P(3).LeagueCode, 1);
  EXPECT_EQ(P(4).PlayerTeam, 0);
  EXPECT_EQ(w.side().SideSeasonGames, 16);
  EXPECT_EQ(w.side().PlayerExtras[1].LoadedTeam.Get(), "BOS");
}

TEST_F(RosterLoop, AnInvalidSlotIsNotReadAndLeavesEveryLineup) {
  PlayerBlock released = Player("WR", "", "");
  released.Player.PlayerTeam = 255;
  released.Player.IsPunter = 1;
  released.Extra.RunBlock = 9;  // stored, but never read for an invalid slot
  Write(1, released);
  w.side().PlayerExtras[1].OffenseSlots[3] = 4;
  w.side().PlayerExtras[1].RunBlock = 2;
  Run();
  EXPECT_EQ(P(1).PlayerTeam, 0);  // no replayed games: emptied
  EXPECT_EQ(P(1).OffPosition.Get(), "");
  EXPECT_EQ(P(1).IsPunter, 0);
  EXPECT_EQ(w.side().PlayerExtras[1].OffenseSlots[3], 0);
  // The 2 already in memory survives, not the stored 9, which shows that the extra block was
  // skipped. The lineup slot above is cleared nevertheless.
  EXPECT_EQ(w.side().PlayerExtras[1].RunBlock, 2);
}

TEST_F(RosterLoop, AnEmptiedSlotWithReplayedGamesIsReleased) {
  PlayerBlock gone = Player("WR", "", "");
  gone.Player.PlayerTeam = 0;
  // Three replayed games are what keeps the slot from being emptied: it ends as 255, where the
  // released player in the test before, who had none, ends as 0.
  gone.Line2.Games = 3;
  Write(1, gone);
  w.side().SideTeamHeader.Wins = 5;
  Run();
  EXPECT_EQ(P(1).PlayerTeam, 255);
}

TEST_F(RosterLoop, SpecialTeamsPositionFromTheRealLine) {
  struct Case {
    const char* Name;
    int Punts, PuntReturns, FieldGoals;
    const char* St;
  } const cases[] = {
      {"punter", 40, 2, 0, "P"},
      {"kicker", 0, 0, 30, "K"},
      {"both", 20, 0, 10, "K-P"},
      {"returner", 0, 3, 0, "PR"},
  };
  for (const Case& c : cases) {
    PlayerBlock b = Player("WR", "", "");
    b.Line1.Punts = c.Punts;
    b.Line1.PuntReturns = c.PuntReturns;
    b.Line1.FieldGoalsAttempted = c.FieldGoals;
    Write(1, b);
    Run();
    EXPECT_EQ(P(1).StPosition.Get(), c.St) << c.Name;
  }
}

// A draw up to 100 decides whether a listed player can play: 50 is still good enough for "q" and
// 75 for "p", while 26 is too high for "d". Whoever plays has his injury games and status set to 0
// and keeps his letter; whoever sits gets "o". In a resumed game the draw is still used up, but
// even a 10 doesn't let him play.
TEST_F(RosterLoop, InjuriesForTheGameAboutToBePlayed) {
  struct Case {
    const char* Name;
    const char* Letter;
    bool League;
    bool Resumed;
    long Draw;  // 0: no draw expected
    int GamesAfter;
    const char* LetterAfter;
  } const cases[] = {
      {"questionable plays on 50", "q", true, false, 50, 0, "q"},
      {"questionable sits on 51", "q", true, false, 51, 1, "o"},
      {"probable plays on 75", "p", true, false, 75, 0, "p"},
      {"doubtful sits on 26", "d", true, false, 26, 1, "o"},
      {"out draws nothing", "o", true, false, 0, 1, "o"},
      {"resumed game keeps him out", "q", true, true, 10, 1, "o"},
      {"blank letter outside a game becomes q", "", false, false, 0, 1, "q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh game state keeps the league game of one case out of the last one, which runs outside
    // a game.
    w->game = GameState{};
    if (c.League) LeagueGame(c.Resumed);
    PlayerBlock b = Player("WR", "", "");
    b.Player.InjuryGames = 1;
    b.Player.InjuryType = 3;
    b.Ratings.InjuryReportLetter = c.Letter;
    Write(1, b);
    if (c.Draw) draws.PushUpTo(100, c.Draw);
    Run();
    EXPECT_EQ(P(1).InjuryGames, c.GamesAfter);
    EXPECT_EQ(P(1).InjuryStatus, c.GamesAfter ? 99 : 0);
    EXPECT_EQ(w.side().PlayerRatings[1].InjuryReportLetter.Get(), c.LetterAfter);
    // A scripted draw that the loop never asked for would be left over here.
    EXPECT_EQ(draws.Remaining(), 0u);
  }
}

TEST_F(RosterLoop, EarlyBacksRunBalancedOnce) {
  PlayerBlock b = Player("RB", "", "");
  // A 1938 back stored with "O" becomes "B" and is marked.
  b.Line1.SeasonYearCode = 1938 - 1850;
  b.Line1.RushAttempts = 50;
  Write(1, b);
  Run();
  EXPECT_EQ(P(1).RushingStyle.Get(), "B");
  EXPECT_EQ(w.side().PlayerRatings[1].EarlyBackStyleMarker, 1);

  // With the marker already stored, the "I" is left alone, so a style chosen later isn't
  // overwritten at the next load.
  b.Ratings.EarlyBackStyleMarker = 1;
  b.Player.RushingStyle = "I";
  Write(1, b);
  Run();
  EXPECT_EQ(P(1).RushingStyle.Get(), "I");
}

// Only "O", "I" and "B" are kept: the end-run and quarterback-run codes the style
// derivation gives are repaired like any other, at every load.
TEST_F(RosterLoop, RushingStylesOtherThanOutsideInsideOrBalancedBecomeOutside) {
  const struct Case {
    const char* Stored;
    const char* Loaded;
  } cases[] = {{"O", "O"}, {"I", "I"}, {"B", "B"}, {"Q", "O"}, {"E", "O"}, {"", "O"}, {"x", "O"}};
  for (const Case& c : cases) {
    PlayerBlock b = Player("QB", "", "");
    b.Player.RushingStyle = c.Stored;
    Write(1, b);
    Run();
    EXPECT_EQ(P(1).RushingStyle.Get(), c.Loaded) << '"' << c.Stored << '"';
  }
}

// Both players carry the same game day entry. The receiver is benched by being given one injury
// game, but the quarterback in slot 2 is named in the starting chart, so he stays active and his
// entry is erased.
TEST_F(RosterLoop, ThePresetGameDayListBenchesItsPlayers) {
  LeagueGame();
  w->league.LeagueRules.PresetGameDayActives = 1;
  GamePlanRecord& g = w->league.GamePlans[kTeam];
  g.UseGameDayList = 1;
  g.StartingQbChart[1] = 2;
  PlayerBlock bench = Player("WR", "", "");
  bench.Ratings.GameDayList[1] = 13;
  PlayerBlock starter = Player("QB", "", "");
  starter.Ratings.GameDayList[1] = 13;
  Write(1, bench);
  Write(2, starter);
  Run();
  EXPECT_EQ(w.side().PresetInactive[1], 1);
  EXPECT_EQ(P(1).InjuryGames, 1);
  EXPECT_EQ(w.side().PresetInactive[2], 0);
  EXPECT_EQ(w.side().PlayerRatings[2].GameDayList[1], 0);
}

}  // namespace
}  // namespace tf
