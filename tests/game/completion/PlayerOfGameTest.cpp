// The player of the game: the rating of a player's game with its era lift, the three stars of
// each side with the best player of the game, and the winning side's most valuable player.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/completion/FinishedGame.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndSteps.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::FinishedGame;

// A game whose draws the test writes out, both teams of the season given.
struct RatedGame {
  FinishedGame g;
  World& w = *g.w;
  ScriptedRandom draws;
  explicit RatedGame(int season = 2010) {
    w.program.Random = &draws;
    w.sides[1].SideTeamHeader.SeasonYear = season;
    w.sides[2].SideTeamHeader.SeasonYear = season;
  }
  // A back of the side with the rushing yards given (a rating of 10 + yards / 10 unlifted).
  StatLine& Back(int side, int slot, long yards, const std::string& name = "Back") {
    StatLine& line = g.Player(side, slot, name);
    line.RushYards = yards;
    return line;
  }
  // One unlifted rating of a season after 1990 for each of n players.
  void Unlifted(int n) {
    for (int k = 0; k < n; ++k) draws.PushUpTo(10, 10);
  }
};

TEST(PlayerOfGame, RatingWithTheEraLift) {
  struct Case {
    const char* what;
    int season;
    long draw;       // RandomUpTo(10)
    double uniform;  // the lift's draw, below 0 when none is made
    void (*fill)(StatLine&, PassingSplitsRecord&);
    double rating;
  };
  const auto back = [](StatLine& l, PassingSplitsRecord&) {
    l.RushTouchdowns = 2;
    l.RushYards = 100;
  };
  const auto ballhawk = [](StatLine& l, PassingSplitsRecord&) {
    l.Interceptions = 1;
    l.Sacks = 1;
    l.ForcedFumbles = 1;
  };
  const auto blocker = [](StatLine&, PassingSplitsRecord& s) { s.KicksBlocked = 2; };
  const auto thrower = [](StatLine& l, PassingSplitsRecord&) { l.InterceptionsThrown = 2; };
  const std::vector<Case> cases = {
      {"1991: never lifted", 1991, 10, -1, back, 10 + 8 + 10},
      {"1981: always lifted", 1981, 1, 0.5, back, 10 + 18 * 1.15},
      {"1985, draw 4: not lifted", 1985, 4, -1, back, 10 + 18},
      {"1985, draw 5: lifted", 1985, 5, 0.5, back, 10 + 18 * 1.15},
      {"an interception, a sack and a forced fumble", 2010, 1, -1, ballhawk, 10 + 7 + 4 + 5 + 25},
      {"two blocked kicks", 2010, 1, -1, blocker, 10 + 20 + 25},
      {"interceptions thrown weigh less when lifted", 1970, 1, 0.5, thrower, 10 - 6 / 1.15},
  };
  for (const Case& c : cases) {
    RatedGame r(c.season);
    StatLine& line = r.g.Player(1, 4, "Ames");
    c.fill(line, r.w.sides[1].PassingSplits[3][4]);
    r.draws.PushUpTo(10, c.draw);
    if (c.uniform >= 0) r.draws.Push(c.uniform);
    r.w.scratch.LoopSide = 1;
    r.w.scratch.PlayerIndex = 4;
    PlayerOfGameRating(r.w);
    EXPECT_NEAR(r.w.completion.PlayerGameRating, c.rating, 1e-9) << c.what;
    EXPECT_EQ(r.draws.Remaining(), 0u) << c.what;
  }
}

// Every term of the rating on its own, for a 1970 team lifted by b = 1.15 (RandomUpTo(10) 1, u
// 0.5): the touchdowns and yards of passing, rushing and receiving are lifted, the rest are
// not; the two bonuses need more than one blocked kick and all three of an interception, a sack
// and a forced fumble.
TEST(PlayerOfGame, EveryTermWeighsAsGiven) {
  struct Case {
    const char* what;
    void (*fill)(StatLine&, PassingSplitsRecord&);
    double term;
  };
  constexpr double b = 1.15;
  const std::vector<Case> cases = {
      {"2 passing touchdowns", [](StatLine& l, PassingSplitsRecord&) { l.PassingTouchdowns = 2; }, 2 * 3 * b},
      {"2 rushing touchdowns", [](StatLine& l, PassingSplitsRecord&) { l.RushTouchdowns = 2; }, 2 * 4 * b},
      {"2 receiving touchdowns", [](StatLine& l, PassingSplitsRecord&) { l.ReceivingTouchdowns = 2; }, 2 * 4 * b},
      {"2 punt-return touchdowns", [](StatLine& l, PassingSplitsRecord&) { l.PuntReturnTouchdowns = 2; }, 2 * 3},
      {"2 kick-return touchdowns", [](StatLine& l, PassingSplitsRecord&) { l.KickReturnTouchdowns = 2; }, 2 * 3},
      {"2 interception touchdowns", [](StatLine& l, PassingSplitsRecord&) { l.InterceptionTouchdowns = 2; }, 2 * 5},
      {"2 fumble touchdowns", [](StatLine& l, PassingSplitsRecord&) { l.FumbleTouchdowns = 2; }, 2 * 5},
      {"264 passing yards", [](StatLine& l, PassingSplitsRecord&) { l.PassingYards = 264; }, 264 / 22.0 * b},
      {"120 receiving yards", [](StatLine& l, PassingSplitsRecord&) { l.ReceivingYards = 120; }, 120 / 12.0 * b},
      {"120 rushing yards", [](StatLine& l, PassingSplitsRecord&) { l.RushYards = 120; }, 120 / 10.0 * b},
      {"60 punt-return yards", [](StatLine& l, PassingSplitsRecord&) { l.PuntReturnYards = 60; }, 60 / 15.0},
      {"60 kick-return yards", [](StatLine& l, PassingSplitsRecord&) { l.KickReturnYardage = 60; }, 60 / 20.0},
      {"3 field goals", [](StatLine& l, PassingSplitsRecord&) { l.FieldGoalsMade = 3; }, 3 * 2},
      {"3 sacks", [](StatLine& l, PassingSplitsRecord&) { l.Sacks = 3; }, 3 * 4},
      {"3 interceptions", [](StatLine& l, PassingSplitsRecord&) { l.Interceptions = 3; }, 3 * 7},
      {"3 forced fumbles", [](StatLine& l, PassingSplitsRecord&) { l.ForcedFumbles = 3; }, 3 * 5},
      {"9 tackles", [](StatLine& l, PassingSplitsRecord&) { l.Tackles = 9; }, 9 * 0.5},
      {"3 passes defensed", [](StatLine& l, PassingSplitsRecord&) { l.PassesDefensed = 3; }, 3 * 0.8},
      {"3 stuffs", [](StatLine& l, PassingSplitsRecord&) { l.Stuffs = 3; }, 3},
      {"3 fumbles recovered", [](StatLine& l, PassingSplitsRecord&) { l.FumblesRecovered = 3; }, 3 * 2},
      {"3 fumbles", [](StatLine& l, PassingSplitsRecord&) { l.Fumbles = 3; }, 3 * -3},
      {"3 interceptions thrown", [](StatLine& l, PassingSplitsRecord&) { l.InterceptionsThrown = 3; }, 3 * -3 / b},
      {"2 field goals of 50 and more", [](StatLine& l, PassingSplitsRecord&) { l.FieldGoalsMade50Plus = 2; }, 2 * 3},
      {"one blocked kick: no bonus", [](StatLine&, PassingSplitsRecord& s) { s.KicksBlocked = 1; }, 10},
      {"an interception and a sack without a forced fumble: no bonus",
       [](StatLine& l, PassingSplitsRecord&) {
         l.Interceptions = 1;
         l.Sacks = 1;
       },
       7 + 4},
      {"a sack and a forced fumble without an interception: no bonus",
       [](StatLine& l, PassingSplitsRecord&) {
         l.Sacks = 1;
         l.ForcedFumbles = 1;
       },
       4 + 5},
  };
  for (const Case& c : cases) {
    RatedGame r(1970);
    StatLine& line = r.g.Player(1, 4, "Ames");
    c.fill(line, r.w.sides[1].PassingSplits[3][4]);
    r.draws.PushUpTo(10, 1);
    r.draws.Push(0.5);
    r.w.scratch.LoopSide = 1;
    r.w.scratch.PlayerIndex = 4;
    PlayerOfGameRating(r.w);
    EXPECT_NEAR(r.w.completion.PlayerGameRating, 10 + c.term, 1e-9) << c.what;
    EXPECT_EQ(r.draws.Remaining(), 0u) << c.what;
  }
}

// Stars are the players rated above 0, best first; the best player of the game is the visitor's
// on an equal rating, and a side rated 0 or below everywhere has no star.
TEST(PlayerOfGame, ThreeStarsAndTheBestPlayer) {
  struct Player {
    int side, slot;
    long yards, fumbles;
  };
  struct Case {
    const char* what;
    std::vector<Player> players;
    std::pair<int, int> visitorStars, homeStars;  // ranks 1 and 2
    int bestSide, bestSlot;
    double bestScore;
  };
  const std::vector<Case> cases = {
      {"equal ratings across the sides", {{1, 3, 100, 0}, {2, 2, 100, 0}}, {3, 0}, {2, 0}, 1, 3, 20},
      {"the home team's best outrates",
       {{1, 3, 100, 0}, {1, 7, 150, 0}, {2, 2, 200, 0}, {2, 5, 0, 0}},
       {7, 3},
       {2, 5},
       2,
       2,
       30},
      {"a side rated below zero", {{1, 3, 100, 0}, {2, 2, 0, 4}}, {3, 0}, {0, 0}, 1, 3, 20},
  };
  for (const Case& c : cases) {
    RatedGame r;
    for (const Player& p : c.players) r.Back(p.side, p.slot, p.yards).Fumbles = p.fumbles;
    r.Unlifted(static_cast<int>(c.players.size()));
    ChooseStarPlayers(r.w);
    const CompletionState& s = r.w.completion;
    EXPECT_EQ(r.draws.Remaining(), 0u) << c.what;
    EXPECT_EQ(s.TopRatedPlayers[1][1], c.visitorStars.first) << c.what;
    EXPECT_EQ(s.TopRatedPlayers[1][2], c.visitorStars.second) << c.what;
    EXPECT_EQ(s.TopRatedPlayers[1][3], 0) << c.what;
    EXPECT_EQ(s.TopRatedPlayers[2][1], c.homeStars.first) << c.what;
    EXPECT_EQ(s.TopRatedPlayers[2][2], c.homeStars.second) << c.what;
    EXPECT_EQ(s.PlayerOfGameSide, c.bestSide) << c.what;
    EXPECT_EQ(s.PlayerOfGameSlot, c.bestSlot) << c.what;
    EXPECT_DOUBLE_EQ(s.PlayerOfGameScore, c.bestScore) << c.what;
  }
}

// The winning side's most valuable player: the visitor's on a tie, the later slot on an equal
// rating, and his award counted unless he already has 100.
TEST(PlayerOfGame, MostValuablePlayerOfTheWinningSide) {
  struct Case {
    const char* what;
    int visitorPoints, homePoints;
    int seasonAwards;
    const char* name;
    int side, slot, seasonAfter, gameAfter;
  };
  const std::vector<Case> cases = {
      {"a tie rates the visitor; the later of equals wins", 20, 20, 5, "Dunn", 1, 4, 6, 1},
      {"a home win, the award already at 100", 17, 24, 100, "Cole", 2, 2, 100, 0},
  };
  for (const Case& c : cases) {
    RatedGame r;
    r.g.Score(c.visitorPoints, c.homePoints);
    r.Back(1, 1, 100, "Ames");
    r.Back(1, 4, 100, "Dunn");
    r.Back(2, 2, 120, "Cole");
    r.Back(2, 3, 0, "Bell").Games = 0;  // did not play: not rated
    r.Unlifted(c.side == 1 ? 2 : 1);
    r.w.sides[c.side].PassingSplits[2][c.slot].GameBalls = c.seasonAwards;
    ChooseGameMvp(r.w);
    EXPECT_EQ(r.draws.Remaining(), 0u) << c.what;
    EXPECT_EQ(r.w.completion.GameMvpName, c.name) << c.what;
    EXPECT_EQ(r.w.sides[c.side].PassingSplits[2][c.slot].GameBalls, c.seasonAfter) << c.what;
    EXPECT_EQ(r.w.sides[c.side].PassingSplits[3][c.slot].GameBalls, c.gameAfter) << c.what;
  }
}

}  // namespace
}  // namespace tf
