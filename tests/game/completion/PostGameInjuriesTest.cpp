// Injuries added after a league game, as the end of the game runs them: after the result and
// the season lines are posted, before the teams and the box score are saved, with the calls
// repeated by chance and after an overused quarterback was picked.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerFiles.h"
#include "game/SideBuilder.h"
#include "game/completion/FinishedGame.h"
#include "game/engine/completion/GameCompletion.h"
#include "support/Random.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::FinishedGame;

// A league game Chicago (2-1) lost 17-24 at Detroit, with post-game injuries on. Chicago's
// back Smith (slot 20, durability 5) missed 6 games of 16 in real life; he had played 2 games
// of the replay before this one.
struct InjuredGame {
  FinishedGame g;
  World& w = *g.w;
  ScriptedRandom random;

  InjuredGame() {
    w.program.Random = &random;
    w.game.InstantGame = "Y";
    w.game.GameInProgress = "Y";
    w.league.LeagueRules.PostGameInjuries = 1;
    w.league.LeagueRules.InjuryRate = 3;
    w.league.TeamHeaders[3].City = "Chicago";
    Side& s = w.sides[1];
    g.Player(1, 20, "Smith").RushYards = 30;
    s.Players[20].FullName = "Smith,Al";
    s.PlayerRatings[20].Durability = 5;
    s.StatLines[1][20].Games = 10;
    s.StatLines[2][20].Games = 2;
    s.TeamGamesPlayed = 3;  // as the team was loaded for this game
  }
  void R(long n, long k) { random.PushUpTo(n, k); }
  // A draw of the back that misses: the drawn slot is not a player of the side, and the
  // draw is given up.
  void MissedDraw() {
    R(2, 2);
    R(100, 50);
    R(4, 2);
    R(5, 2);
    R(5, 2);
    R(3, 2);
    R(40, 1);
  }
  std::string Read(const std::string& name) const {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(g.Path(name));
    return std::string(bytes.begin(), bytes.end());
  }
  int SavedInjuryGames(int team, int slot) const {
    auto side = std::make_unique<Side>();
    ReadPlayerBlock(RosterImage::Load(w, team), RosterLayout::Blocks800, slot, *side);
    return side->Players[slot].InjuryGames;
  }
};

// Smith is drawn at the first call. By then the loss is posted (4 team games) and this game is
// in his season line (3 games), so he has missed 1 replay game of his 6: W = (10 - 5) / 10 * 16
// + 0.5 = 8, held to 6 - 1 = 5. The save counts the game just played off, so his team file,
// the notes and the history line say 4 more games; the history line is numbered by the
// posted record (game 5). Of the three chance rounds the first calls again and finds nobody.
TEST(PostGameInjuries, ARandomPlayerAfterTheResultIsPosted) {
  InjuredGame t;
  t.R(10, 10);  // his player-of-the-game rating
  t.R(2, 1);    // the first call: Chicago's slot 20
  t.R(100, 20);
  t.R(4, 2);    // no kicker or returner in his place
  t.R(5, 2);
  t.R(5, 1);
  t.R(3, 2);
  t.R(40, 2);   // not given up
  t.R(10, 5);   // the length
  t.R(21, 3);   // the injury type
  t.R(20, 2);
  t.R(4, 4);
  t.R(5, 2);
  t.R(4, 4);    // status letter "o"
  t.R(3, 1);    // the first round calls
  t.R(2, 1);    // Smith again: out now, drawn again
  t.R(100, 20);
  t.MissedDraw();
  t.R(3, 2);    // the other two rounds do not
  t.R(3, 3);
  ProcessGameEnd(t.w);
  EXPECT_EQ(t.random.Remaining(), 0u);
  EXPECT_EQ(t.w.game.GameInjuryNotes, "Smith      (CHI-4)");
  EXPECT_EQ(t.SavedInjuryGames(3, 20), 4);
  EXPECT_EQ(t.Read("FBInjuryHistory.txt"), "\"Game 5  F   Post Chicago         Smith,Al             4 Weeks\"\r\n");

  // The box score keeps the report line and the history line.
  FinishedGame fresh;
  World& box = *fresh.w;
  box.program.LeagueFolder = t.g.folder.Path();
  box.completion.BoxFileName = "BOX1.BOX";
  LoadBoxScore(box);
  EXPECT_EQ(box.game.InjuryReportCount[1], 1);
  EXPECT_EQ(box.game.InjuryReportLines[1][1], "   Post CHI Smith        Out");
  EXPECT_EQ(box.game.InjuryNoteCount, 1);
  EXPECT_EQ(box.game.InjuryNotes[1], "Game 5  F   Post Chicago         Smith,Al             4 Weeks");
}

// With overused quarterbacks prone to injury, the first call finds Chicago's passer Lane (slot
// 6) used beyond his real season, with Hale to back him up, and injures him for 5 games (4
// after the save). That asks for a second call; a call that stops at the injury-rate draw leaves
// the request standing, so every round calls once more: five calls in all.
TEST(PostGameInjuries, AnOverusedQuarterbackAsksForMoreCalls) {
  InjuredGame t;
  World& w = t.w;
  w.league.LeagueRules.OverusedInjuryProne = 1;
  w.league.LeagueRules.InjuryRate = 2;
  StatLine& lane = t.g.Player(1, 6, "Lane", "QB");
  lane.PassAttempts = 20;
  w.sides[1].PlayerRatings[6].Durability = 5;
  w.sides[1].StatLines[1][6].Games = 10;
  w.sides[1].StatLines[1][6].PassAttempts = 100;
  w.sides[1].StatLines[2][6].Games = 2;
  w.sides[1].StatLines[2][6].PassAttempts = 200;
  test::AddPlayer(w, 1, 7, "QB", "").PassAttempts = 50;  // Hale, who did not play
  for (int k = 1; k <= 3; ++k) t.R(10, 10);  // the player-of-the-game ratings of slots 6, 7, 20
  t.R(100, 31);  // the first call passes the injury-rate draw
  t.R(2, 1);     // Smith is drawn
  t.R(100, 20);
  t.R(4, 2);
  t.R(5, 2);
  t.R(5, 1);
  t.R(3, 2);
  t.R(2, 1);     // the quarterback scan starts with Chicago
  t.R(50, 1);    // Lane: 200 replay attempts above 1 and 0.8 x 100
  t.random.Push(0.0);
  t.R(2, 2);     // a quarterback is kept
  t.R(5, 1);
  t.R(40, 2);
  t.R(10, 5);    // the length
  t.R(21, 3);    // the injury type
  t.R(20, 2);
  t.R(4, 4);
  t.R(5, 2);
  t.R(4, 4);     // status letter "o"
  t.R(100, 1);   // the call asked for: stops at the rate draw
  for (int round = 1; round <= 3; ++round) {
    t.R(3, 2);   // no chance call
    t.R(100, 1); // the standing request: another call, stopped at the rate draw
  }
  ProcessGameEnd(w);
  EXPECT_EQ(t.random.Remaining(), 0u);
  EXPECT_EQ(w.play.PostGameInjuryAgain, 1);
  EXPECT_EQ(w.game.GameInjuryNotes, "Lane      (CHI-4)");
  EXPECT_EQ(t.SavedInjuryGames(3, 6), 4);
  EXPECT_EQ(t.SavedInjuryGames(3, 20), 0);
}

// The rule off, or an exhibition game: no call and no draw after the ratings.
TEST(PostGameInjuries, NoneWithTheRuleOffOrOutsideLeagueGames) {
  struct Case {
    const char* what;
    int rule;
    const char* kind;
  };
  const Case cases[] = {{"rule off", 0, "L"}, {"exhibition", 1, "E"}};
  for (const Case& c : cases) {
    InjuredGame t;
    t.w.league.LeagueRules.PostGameInjuries = c.rule;
    t.w.game.GameKind = c.kind;
    t.R(10, 10);  // his player-of-the-game rating
    ProcessGameEnd(t.w);
    EXPECT_EQ(t.random.Remaining(), 0u) << c.what;
    EXPECT_EQ(t.random.Drawn(), 1) << c.what;
    EXPECT_EQ(t.w.game.GameInjuryNotes, "") << c.what;
    EXPECT_FALSE(FileExists(t.g.Path("FBInjuryHistory.txt"))) << c.what;
  }
}

}  // namespace
}  // namespace tf
