// Post-game injuries: after the game a player may be found to miss further games.

#include <algorithm>

#include "game/engine/InjuryNarration.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/InjuryRecords.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;

constexpr int kInactive = 99;
// A draw that no player can end (every slot out for weeks or a quarterback) is given up after
// this many draws, as the draw is given up by chance.
constexpr int kDrawLimit = 1000;

// Counts a player as out for games still to be missed or for a mark made in the current game.
// StatLines is indexed by period first: 1 holds the real season, 2 the replay season and 3 this
// game.
bool OutNow(const Side& s, int p) { return s.Players[p].InjuryGames != 0 || s.StatLines[3][p].InjuryMark != 0; }

long TeamGames(const Side& s) {
  const TeamRecord& h = s.SideTeamHeader;
  return h.Wins + h.Losses + h.Ties;
}

// Steps 5 to 7: a kicker, punter or returner in the drawn player's place.
int SpecialTeamsInstead(World& w, int side, int p) {
  const Side& s = w.sides[side];
  const bool internet = w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y";
  // All four draws are taken before the test. Moved into the condition, short-circuiting would
  // skip some of them and shift the random sequence for everything drawn later.
  const long a = Draw(w, 4);
  const long b = Draw(w, 5);
  const long c = Draw(w, 5);
  const long d = Draw(w, 3);
  if ((a == 1 || (b == 1 && internet)) && (TeamGames(s) >= c || d == 1)) {
    switch (Draw(w, 6)) {
      case 1: p = s.FieldGoalKicker; break;
      case 2: p = s.KickoffKicker; break;
      case 3: p = s.Punter; break;
      case 4: p = s.KickReturners[1]; break;
      case 5: p = s.KickReturners[2]; break;
      default: p = s.PuntReturner1; break;
    }
  }
  // True when another player of this side at one of the given positions is already injured, which
  // means losing p too could leave the side without a kicker or punter.
  auto backupOut = [&](std::initializer_list<std::string_view> codes) {
    for (int k = 1; k <= kPlayersPerTeam; ++k)
      if (k != p && OnSideTeam(w, side, k) && s.Players[k].InjuryGames != 0 && IsOneOf(s.Players[k].StPosition.Get(), codes))
        return true;
    return false;
  };
  // The replacement is a bare number from 1 to 100 that may not belong to this side, so DrawPlayer
  // checks it again. The punter test below then works on the new p.
  if (IsPlayer(p) && p == s.FieldGoalKicker && backupOut({"K", "K-P"})) p = static_cast<int>(Draw(w, 100));
  if (IsPlayer(p) && p == s.Punter && backupOut({"P", "K-P"})) p = static_cast<int>(Draw(w, 100));
  return p;
}

// Real-life games missed (M) and replay games missed (R) of the post-game rules.
void MissedGames(const World& w, int side, int p, double& real, double& replay) {
  const Side& s = w.sides[side];
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const int durability = s.PlayerRatings[p].Durability;
  const StatLine& line1 = s.StatLines[1][p];
  const double seasonGames = SeasonGamesOfYear(w, line1.SeasonYearCode + 1850);
  // Team games the player did not appear in, floored at zero: 6 team games and 5 of his own give
  // 1.
  replay = std::max(0.0, static_cast<double>(s.TeamGamesPlayed) - s.StatLines[2][p].Games);
  if (rules.IsPlayoffLeague == 1) {
    const GamePlanRecord* plan = PlanOfSide(w, side);
    if (plan != nullptr) replay += plan->RegularSeasonGamesMissed[p];
  }
  real = seasonGames - line1.Games;
  if (durability == 10) real = std::min(real, 1.0);
  if (durability == 9) real = std::min(real, 3.0);
  if (durability == 8) real = std::min(real, 5.0);
  // The share cap applies on top of the fixed limits above. With 16 games, durability 7 allows at
  // most 4.8 and durability 8 at most 3.2, while durability 10 leaves nothing.
  real = std::min(real, (10 - durability) * seasonGames / 10);
  // Replaces the capped figure instead of limiting it further, so the real games played no longer
  // matter: durability 5 over 16 games gives 5.6. The full-season test below must stay last, since
  // it overrides this too.
  if (rules.AlternateReality == 1) real = 0.7 * (10 - durability) * seasonGames / 10;
  if (line1.Games >= s.SideSeasonGames) real = 0;
}

// Steps 8 and 9: a quarterback used beyond his real season. Returns true when one was chosen.
bool OverusedQuarterback(World& w) {
  PlayState& play = w.play;
  // Only the first quarterback who qualifies is taken, so the starting side is drawn to keep
  // either side from being favoured.
  const int first = Draw(w, 2) == 1 ? 1 : 2;
  for (int k = 0; k < 2; ++k) {
    const int side = k == 0 ? first : OtherSide(first);
    const Side& s = w.sides[side];
    for (int q = 1; q <= kPlayersPerTeam; ++q) {
      if (!OnSideTeam(w, side, q) || Left(s.Players[q].OffPosition.Get(), 2) != "QB") continue;
      const long a = Draw(w, 50);
      const double u = Uniform(w);
      const StatLine& real = s.StatLines[1][q];
      const StatLine& replay = s.StatLines[2][q];
      const StatLine& game = s.StatLines[3][q];
      // The share of real attempts that triggers this floats between 0.8 and 0.95. With 400 real
      // attempts and u at 0.5, he qualifies from 350 replay attempts, provided that also exceeds
      // the draw a.
      if (OutNow(s, q) || game.Games == 0 || s.PlayerRatings[q].Durability >= 10 || game.PassAttempts <= 0 ||
          replay.PassAttempts <= a || replay.PassAttempts < (0.8 + 0.15 * u) * real.PassAttempts)
        continue;
      // Cleared for each candidate, so a backup found for one quarterback does not count for the
      // next.
      play.BackupQbAvailable = 0;
      for (int b = 1; b <= kPlayersPerTeam; ++b)
        if (b != q && OnSideTeam(w, side, b) && s.Players[b].OffPosition.Get() == "QB" &&
            s.StatLines[1][b].PassAttempts > 20 && play.PlaysOut[side][b] == 0 && !OutNow(s, b) &&
            s.Players[b].InjuryStatus != kInactive)
          play.BackupQbAvailable = 1;
      double missed = 0;
      double replayMissed = 0;
      MissedGames(w, side, q, missed, replayMissed);
      if (play.BackupQbAvailable == 1 && replayMissed < missed) {
        play.InjuredSide = side;
        play.InjuredPlayer = q;
        play.PostGameInjuryAgain = 1;
        return true;
      }
    }
  }
  return false;
}

// Step 4: the draw. Returns false when it is given up (or the side uses its game-day list).
bool DrawPlayer(World& w) {
  PlayState& play = w.play;
  for (int attempt = 0; attempt < kDrawLimit; ++attempt) {
    play.InjuredSide = static_cast<int>(Draw(w, 2));
    play.InjuredPlayer = static_cast<int>(Draw(w, 100));
    const int side = play.InjuredSide;
    const GamePlanRecord* plan = PlanOfSide(w, side);
    // Ends the whole draw instead of trying the other side.
    if (plan != nullptr && plan->UseGameDayList == 1) return false;
    const Side& s = w.sides[side];
    if (OutNow(s, play.InjuredPlayer)) continue;
    // Quarterbacks drawn directly are skipped; one can get past here only as a special teams
    // replacement or through OverusedQuarterback.
    if (s.Players[play.InjuredPlayer].OffPosition.Get() == "QB") continue;
    play.InjuredPlayer = SpecialTeamsInstead(w, side, play.InjuredPlayer);
    // May overwrite both the side and the player in play, which is why they are read again below
    // instead of reusing side and s.
    if (w.league.LeagueRules.OverusedInjuryProne == 1) OverusedQuarterback(w);
    const int p = play.InjuredPlayer;
    bool accepted = false;
    if (IsPlayer(p)) {
      const int s2 = play.InjuredSide;
      const Side& ps = w.sides[s2];
      accepted = OnSideTeam(w, s2, p);
      if (ps.Players[p].OffPosition.Get() == "QB") {
        const long a = Draw(w, 2);
        const long b = Draw(w, 5);
        // In half of the draws a quarterback needs a minimum of 21 to 25 real pass attempts,
        // depending on b.
        if (a == 1 && ps.StatLines[1][p].PassAttempts < 20 + b) accepted = false;
      }
      if (ps.StatLines[3][p].Games == 0) accepted = false;
    }
    const bool returner = IsPlayer(p) && w.sides[play.InjuredSide].StatLines[1][p].KickReturns > 19;
    const long givenUp = Draw(w, 40);
    // Tested before acceptance, so even a valid player is dropped here if he has 20 or more real
    // kick returns or the draw of 40 gives 1.
    if (returner || givenUp == 1) return false;
    if (accepted) return true;
  }
  return false;
}

// Steps 13 to 17: the length.
long PostGameLength(World& w, int side, int p) {
  Side& s = w.sides[side];
  const int durability = s.PlayerRatings[p].Durability;
  long weeks = static_cast<long>(Int((10 - durability) / 10.0 * s.SideSeasonGames + 0.5));
  // Must be refreshed before MissedGames, which subtracts the player's games from it.
  s.TeamGamesPlayed = static_cast<int>(TeamGames(s));
  double real = 0;
  double replay = 0;
  MissedGames(w, side, p, real, replay);
  // The games missed are reals (a durability's share of a season); the length made from them
  // is a whole number of games, rounded.
  weeks = CLng(std::min<double>(weeks, real - replay));
  {
    const long a = Draw(w, 10);
    // Applies only when the durability cap or rounding left the length short of the gap. With real
    // 3.2 and replay 1, weeks is 2 and 3 is below 3.2, so nine times in ten it becomes 2.2 shifted
    // by -1, 0 or 1, then rounded.
    if (replay + weeks < real && a < 10) {
      const long up = Draw(w, 2);
      const long down = Draw(w, 2);
      weeks = CLng(real - replay + up - down);
    }
  }
  weeks = std::max(weeks, 0L);
  // Lengths below 2 are not recorded by the caller, so a player who has missed nothing yet is
  // raised to the smallest one that counts. The checks after this can still cancel it.
  if (weeks < 2 && replay == 0 && real >= 1) weeks = 2;
  if (durability == 10) weeks = 0;
  if (weeks > 1 && real == 0) weeks = 1;
  // The player has already missed his real share, so an injury is left to rare draws; only the
  // second can reach 2, the length that gets recorded.
  if (replay >= real) {
    weeks = 0;
    const long one = Draw(w, 20);
    if (real >= 1 && one == 1) weeks = 1;
    const long two = Draw(w, 100);
    if (real >= 2 && two == 1) weeks = Draw(w, 2);
  }
  if (s.Players[p].InjuryGames != 0) weeks = 0;
  return weeks;
}

// Expects weeks of at least 2, because notes and history show weeks - 1: a length of 3 is stored
// in InjuryGames as 3 but printed as 2.
void RecordPostGame(World& w, int side, int p, long weeks) {
  PlayState& play = w.play;
  Side& s = w.sides[side];
  play.InjuryWeeks = static_cast<int>(weeks);
  PickInjuryType(w);
  s.Players[p].InjuryGames = weeks;
  std::string& notes = w.game.GameInjuryNotes;
  // NONE is a placeholder for an empty list and has to go before the separator test, or the first
  // name would be appended to it.
  if (UCase(Trim(notes)) == "NONE") notes.clear();
  if (!Trim(notes).empty()) notes += ", *";
  notes += Surname(w, side, p) + "      (" + RTrim(s.SideTeamHeader.Abbreviation.Get()) + "-" + std::to_string(weeks - 1) + ")";
  AddPostGameReportLine(w, side, p);
  w.scratch.LoopSide = side;
  w.scratch.PlayerIndex = p;
  static const char* const kLetters[] = {"p", "q", "d", "o"};
  const std::string letter = kLetters[Draw(w, 4) - 1];
  s.PlayerRatings[p].InjuryReportLetter = letter;
  s.StatLines[3][p].GameInjuryKind = letter;
  if (w.game.GameKind != "E")
    WriteHistoryLine(w, HistoryLineHead(w, side, p, "F   Post ") + std::to_string(weeks - 1) + (weeks == 2 ? " Week" : " Weeks"),
                     {weeks, true});
}

}  // namespace

// Runs the steps in order: the rate gate, DrawPlayer, PostGameLength, then RecordPostGame. Side
// and player travel through w.play, and a draw that is given up clears them with the week count.
void WritePostGameInjuryReport(World& w) {
  PlayState& play = w.play;
  if (w.league.PostGameInjuryRoll != 1 || w.game.PlayoffGame == "Y") return;
  switch (w.league.LeagueRules.InjuryRate) {
    case 0: return;
    // Rate 1 lets draws of 76 to 100 through and rate 2 those of 31 to 100; any other nonzero rate
    // passes without a draw.
    case 1: if (!(Draw(w, 100) > 75)) return; break;
    case 2: if (!(Draw(w, 100) > 30)) return; break;
    default: break;
  }
  play.PostGameInjuryAgain = 0;
  play.InjuredPlayer = 0;
  if (!DrawPlayer(w)) {
    play.InjuredSide = 0;
    play.InjuredPlayer = 0;
    play.InjuryWeeks = 0;
    return;
  }
  const int side = play.InjuredSide;
  const int p = play.InjuredPlayer;
  const long weeks = PostGameLength(w, side, p);
  if (weeks > 1) RecordPostGame(w, side, p, weeks);
}

}  // namespace tf
