// The rating of a player's game, the three stars of each side with the best player of the
// game, and the winning side's most valuable player.

#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndSteps.h"
#include "support/Numbers.h"

namespace tf {

// Turns a player's current-game line into one weighted number, which the two choosers below
// compare. The player is passed in through LoopSide and PlayerIndex in the scratch state, and the
// result comes back in PlayerGameRating, so a caller must set the first two and read the third
// before the next call. The rating may contain a random part, so rating the same player twice can
// give two values.
void PlayerOfGameRating(World& w) {
  const Side& s = w.sides[w.scratch.LoopSide];
  const int slot = w.scratch.PlayerIndex;
  const StatLine& g = s.StatLines[3][slot];
  const double blocked = s.PassingSplits[3][slot].KicksBlocked;
  double b = 1;
  const long r = RandomUpTo(*w.program.Random, 10);
  // Seasons after 1990 keep b at 1 and those up to 1980 get a bonus between 1 and 1.3. Between
  // them the draw decides: 1985 keeps 1 when r is 3 but gets the bonus when r is 7.
  if (!(s.SideTeamHeader.SeasonYear > 1980 + r)) b = 1 + 0.3 * w.program.Random->Uniform();
  double rating = 10;
  rating += g.PassingTouchdowns * 3 * b;
  rating += g.RushTouchdowns * 4 * b;
  rating += g.ReceivingTouchdowns * 4 * b;
  rating += g.PuntReturnTouchdowns * 3;
  rating += g.KickReturnTouchdowns * 3;
  rating += g.InterceptionTouchdowns * 5;
  rating += g.FumbleTouchdowns * 5;
  rating += g.PassingYards / 22.0 * b;
  rating += g.ReceivingYards / 12.0 * b;
  rating += g.RushYards / 10.0 * b;
  rating += g.PuntReturnYards / 15.0;
  rating += g.KickReturnYardage / 20.0;
  rating += g.FieldGoalsMade * 2;
  rating += g.Sacks * 4;
  rating += g.Interceptions * 7;
  rating += g.ForcedFumbles * 5;
  rating += g.Tackles * 0.5;
  rating += g.PassesDefensed * 0.8;
  rating += g.Stuffs * 1;
  rating += g.FumblesRecovered * 2;
  rating += g.Fumbles * -3;
  // Dividing by b makes an interception cost less where the bonus makes yards and touchdowns count
  // more.
  rating += g.InterceptionsThrown * -3 / b;
  rating += g.FieldGoalsMade50Plus * 3;
  rating += blocked * 10;
  if (blocked > 1) rating += 25;
  if (g.Interceptions > 0 && g.Sacks > 0 && g.ForcedFumbles > 0) rating += 25;
  w.completion.PlayerGameRating = rating;
}

void ChooseStarPlayers(World& w) {
  CompletionState& c = w.completion;
  c.PlayerOfGameSlot = 0;
  c.PlayerOfGameSide = 0;
  c.PlayerOfGameScore = 0;
  c.TopRatedPlayers = {};
  c.PlayerGameRatings = {};
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      if (!PlaysForSide(w, side, slot)) continue;
      w.scratch.LoopSide = side;
      w.scratch.PlayerIndex = slot;
      PlayerOfGameRating(w);
      // Kept so that the three rankings compare one fixed rating per player and not fresh random
      // ones.
      c.PlayerGameRatings[side][slot] = c.PlayerGameRating;
    }
    Arr<bool, 1, kPlayersPerTeam> chosen{};
    for (int rank = 1; rank <= 3; ++rank) {
      int candidate = 0;
      double best = 0;
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        const double rating = c.PlayerGameRatings[side][slot];
        // Slots that were not rated hold 0 and cannot pass the strict test. On equal ratings the
        // lower slot stays ahead.
        if (chosen[slot] || rating <= best) continue;
        candidate = slot;
        best = rating;
        if (best > c.PlayerOfGameScore) {
          c.PlayerOfGameSlot = slot;
          c.PlayerOfGameSide = side;
          c.PlayerOfGameScore = best;
        }
      }
      // A side with fewer than three rated players leaves the remaining ranks at 0.
      if (candidate == 0) continue;
      c.TopRatedPlayers[side][rank] = candidate;
      chosen[candidate] = true;
    }
  }
}

void ChooseGameMvp(World& w) {
  CompletionState& c = w.completion;
  // A tied score falls to side 1.
  const int side = w.game.Score[2] > w.game.Score[1] ? 2 : 1;
  c.GameMvpName = " ";
  c.GameMvpRating = 0;
  int choice = 0;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (!PlaysForSide(w, side, slot) || w.sides[side].StatLines[3][slot].Games <= 0) continue;
    w.scratch.LoopSide = side;
    w.scratch.PlayerIndex = slot;
    PlayerOfGameRating(w);
    // Here a tie goes to the later slot, unlike in the star ranking.
    if (c.PlayerGameRating >= c.GameMvpRating) {
      choice = slot;
      c.GameMvpName = w.sides[side].PlayerLastName[slot];
      c.GameMvpRating = c.PlayerGameRating;
    }
  }
  if (choice == 0) return;
  U8& season = w.sides[side].PassingSplits[2][choice].GameBalls;
  U8& game = w.sides[side].PassingSplits[3][choice].GameBalls;
  // Both counters rise together or not at all, so a season count of 100 also stops the game's.
  if (season < 100 && game < 100) {
    season = Wide(season) + 1;
    game = Wide(game) + 1;
  }
}

}  // namespace tf
