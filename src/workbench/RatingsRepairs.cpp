/*
 * Recomputes or repairs player ratings across a whole league and merges partial players' records
 * into free agents. The work runs through side 1: ForTeams loads one team after another there, a
 * callback changes its slots, and the side is saved before the next load replaces it. The rating
 * routines take no player argument but find theirs through w.scratch, so the index must be set
 * before each call. The two combining routines copy team players into a vector, match them to the
 * agent pool by name and write the agents back. League changes are made inside
 * JournaledLeagueUpdate.
 */
#include "workbench/RatingsRepairs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "draft/AgentPool.h"
#include "game/loading/PlayerFactors.h"
#include "game/loading/PlayerLoadHelpers.h"
#include "game/loading/SaveTeam.h"
#include "reference/Ratings.h"
#include "reference/PositionCodes.h"
#include "support/Numbers.h"
#include "devtools/HiddenTools.h"
#include "workbench/LeagueUpdate.h"
#include "workbench/SeasonFolderVisit.h"

namespace tf {

namespace {

using loading::StartsWith;


bool Exists(const World& w, int team) { return !Trim(w.league.CityNames[team]).empty(); }

// Each existing team of slots 1..last loaded into side 1 and shown to `each`; saved after it
// when `save`.
void ForTeams(World& w, int last, bool save, const std::function<void(Side&, int team)>& each) {
  for (int t = 1; t <= last; ++t) {
    if (!Exists(w, t)) continue;
    LoadTeamIntoSideOne(w, t);
    // The Side passed here is the same object for every team, so a callback must copy out what it
    // wants to keep. Without `save`, its changes are lost at the next load.
    each(w.sides[1], t);
    if (save) SaveTeam(w);
  }
}

void ForTeamPlayers(const Side& side, int team, const std::function<void(int slot)>& each) {
  for (int s = 1; s <= kPlayersPerTeam; ++s)
    if (side.Players[s].PlayerTeam == team) each(s);
}

void RateEveryReceiver(World& w, Side& side, int team) {
  ForTeamPlayers(side, team, [&w](int s) {
    w.scratch.PlayerIndex = s;
    RateReceiver(w);
  });
}

// The first 20 characters of a name field, the key partial players are matched by.
std::string Key20(const PlayerRecord& p) { return p.FullName.Raw(); }

// In-game durability from the plays a game: strong above 60 over three games or more, weak
// below 40, average for a player of no position.
int InGameDurability(const PlayerRecord& p, double plays, double games) {
  int level = 100;
  // The three tests run in this order and the last one overrides the others. With 195 plays, three
  // games give 65 a game and level 101; 130 plays in two games are also 65 a game, but stay at 100
  // because of the three-game minimum.
  if (plays / games > 60 && games >= 3) level = 101;
  if (plays / games < 40) level = 99;
  if (p.OffPosition.Get().empty() && p.DefPosition.Get().empty()) level = 100;
  return level;
}

// The blocking and defence levels of a regular player: a regular starter of five starts or
// more plays at 6, many plays or a few starts raise a lower level.
void RaiseByPlay(long& level, bool regular, long starts, double plays) {
  // This sets the level outright where the lines below only raise it, so a level above 6 passed in
  // would drop. Both calls pass 3 or 6. A player who is no regular gets 4 from 250 plays and 5
  // from 450.
  if (regular && starts >= 5) level = 6;
  if (plays > 400 && level < 5) level = 5;
  if (plays > 200 && level < 4) level = 4;
  if (starts >= 3 && level < 4) level = 4;
}

// Rebuilds one player's ratings from his statistics line and play counts. `seasonGames` is the
// number of games his team played and is used for durability alone; the other per-game figures
// divide by the player's own games.
void DefaultRatingsOf(World& w, Side& side, int s, long seasonGames) {
  PlayerRecord& p = side.Players[s];
  const StatLine& l = side.StatLines[1][s];
  PlayerExtraRecord& x = side.PlayerExtras[s];
  PlayerRatingsRecord& r = side.PlayerRatings[s];
  PlayerUsageRecord& u = side.PlayerUsage[s];
  w.scratch.PlayerIndex = s;
  x.RatingsMarker = 32033;
  RateReceiver(w);
  if (l.FieldGoalsMade > 0) p.KickoffDistance = 65;
  RateBacksFromStats(w);
  x.RunBlock = 0;
  x.PassBlock = 0;
  x.PassRush = 0;
  x.PassDefense = 0;
  x.RunDefense = 0;
  // Tenths of the season played, rounded: 16 of 17 games give 0.5 + 9.41, so 9. The cap at 10
  // covers a player with more games than the season count, and a result of 0 is stored as 1.
  double durability = Int(0.5 + 10.0 * l.Games / static_cast<double>(std::max(seasonGames, 1L)));
  durability = std::min(durability, 10.0);
  r.Durability = durability == 0 ? 1 : static_cast<int>(durability);
  SetPenaltyRatingFromPlays(w);

  const double games = std::max<int>(l.Games, 1);
  u.FactorMarker = l.SeasonYearCode > 170 ? 199 : 99;
  const long starts = p.RealGamesStarted;
  const double plays = u.RealOffensivePlays + u.RealDefensivePlays + r.RealSpecialTeamsPlays + 1.0;
  r.UsageClass = InGameDurability(p, plays, games);
  // Regular means starting more than half of his games: 9 starts in 17 games are 0.53 and round to
  // 1, while 8 in 16 are exactly 0.5, which nearbyint in its default mode rounds to the even 0.
  const bool regular = std::nearbyint(static_cast<double>(starts) / games) >= 1;

  const std::string off = p.OffPosition.Get();
  // Only linemen have their blocking worked out from play, with one level for both run and pass.
  // Backs and tight ends take fixed values, and other positions keep the zeros set above.
  if (!IsAnyOf(off, {"G", "T", "C", "OL", "G-T", "C-G", "C-T"})) {
    if (IsAnyOf(off, {"TE", "HB"})) {
      x.RunBlock = 4;
      x.PassBlock = 2;
    } else if (IsAnyOf(off, {"RB", "FB"})) {
      x.RunBlock = 1;
      x.PassBlock = 1;
    }
  } else {
    long level = 3;
    RaiseByPlay(level, regular, starts, plays);
    x.RunBlock = level;
    x.PassBlock = level;
  }

  const long sacks = l.Sacks;
  const long tackles = l.Tackles;
  // Half the sacks, cut to a whole number and held to 8: 7 sacks give 3 and 20 give 8. A single
  // sack would give 0, so the next line lifts it to 1.
  long passRush = std::min(static_cast<long>(Int(sacks / 2.0)), 8L);
  if (sacks > 0 && passRush == 0) passRush = 1;
  x.TotalDefense = 0;
  long level = 3;
  if (regular && starts >= 5) level = 6;
  if (sacks > 9 && level < 6) level = 6;
  RaiseByPlay(level, regular, starts, plays);
  // Both start from the values cleared above, so a player of none of the positions below ends with
  // 0 for pass and run defence.
  long passDefense = x.PassDefense;
  long runDefense = x.RunDefense;
  const std::string def = p.DefPosition.Get();
  if (IsAnyOf(def, {"DE", "DT", "DL"})) {
    passRush = std::max(passRush, 1L);
    if (passRush > 4 && level < 5) level = 4;
    if (tackles > 29 && sacks > 4 && level < 5) level = 5;
    if (tackles > 49 && sacks > 7 && level < 7) level = 7;
    if (tackles > 49 && sacks > 14 && level < 8) level = 8;
    // Part of the pass rush is taken off the run defence. A regular with 10 starts, 50 tackles and
    // 12 sacks has a pass rush of 6 and reaches level 7; 7 - 2.7 + 0.5 is 4.8, so his run defence
    // is 4. His total below is 3.4 + 2.7 + 0.5, so 6.
    runDefense = static_cast<long>(Int(static_cast<double>(level) - 0.45 * static_cast<double>(passRush) + 0.5));
  } else if (IsAnyOf(def, {"OLB", "ILB", "LB"})) {
    if (tackles > 49 && sacks > 7 && level < 7) level = 7;
    if (tackles > 119 && level < 7) level = 7;
    passDefense = 2 * l.Interceptions + l.PassesDefensed > 4 ? 2 : 1;
    // Only the larger of the two deductions counts. At level 6 with pass defence 2 and pass rush
    // 3, 2 outweighs 1.35, and 6 - 2 + 0.5 gives 4.
    runDefense = static_cast<long>(Int(static_cast<double>(level) -
                                       std::max(static_cast<double>(passDefense), 0.45 * static_cast<double>(passRush)) +
                                       0.5));
  } else if (IsAnyOf(def, {"DB", "CB", "S"})) {
    if (2 * l.Interceptions + l.PassesDefensed > 9 && level < 5) level = 5;
    if (l.Interceptions > 4 && level < 7) level = 7;
    // A defensive back puts his whole level into pass defence and leaves run defence at 0. Five
    // interceptions are enough for level 7.
    passDefense = level;
  }
  x.PassRush = passRush;
  x.PassDefense = passDefense;
  x.RunDefense = runDefense;
  const long total = static_cast<long>(
      Int(0.85 * static_cast<double>(runDefense) +
          std::max(static_cast<double>(passDefense), 0.45 * static_cast<double>(passRush)) + 0.5));
  // Run or pass defence alone may exceed the weighted total, so the stored figure is never below
  // either. Pass rush enters only through the total.
  x.TotalDefense = std::max({total, runDefense, passDefense});
}

// ---- Combined players ------------------------------------------------------------------------

// The counting fields of a statistics line, added up over the partial players.
using Count8 = U8 StatLine::*;
using Count16 = I16 StatLine::*;
constexpr Count8 kByteCounts[] = {
    &StatLine::Games, &StatLine::Fumbles, &StatLine::FumblesRecovered, &StatLine::FumbleTouchdowns,
    &StatLine::RushTouchdowns, &StatLine::Rushes10Plus, &StatLine::RushFirstDowns, &StatLine::Receptions,
    &StatLine::ReceivingTouchdowns, &StatLine::Receptions25Plus, &StatLine::ReceivingFirstDowns, &StatLine::Drops,
    &StatLine::PassingTouchdowns, &StatLine::InterceptionsThrown, &StatLine::TimesSacked, &StatLine::Passes25Plus,
    &StatLine::BadPasses, &StatLine::Tackles, &StatLine::Stuffs, &StatLine::PassesDefensed, &StatLine::Hurries,
    &StatLine::Sacks, &StatLine::Safeties, &StatLine::Interceptions, &StatLine::InterceptionTouchdowns,
    &StatLine::KickReturns, &StatLine::KickReturnTouchdowns, &StatLine::FairCatches, &StatLine::PuntReturnTouchdowns,
    &StatLine::ExtraPointsAttempted, &StatLine::ExtraPointsMade, &StatLine::FieldGoalsAttempted,
    &StatLine::FieldGoalsMade, &StatLine::FieldGoalsMade40Plus, &StatLine::FieldGoalsAttempted40Plus,
    &StatLine::FieldGoalsMade50Plus, &StatLine::FieldGoalsAttempted50Plus, &StatLine::Punts, &StatLine::PuntTouchbacks,
    &StatLine::PuntsBlocked, &StatLine::PuntsReturned, &StatLine::PuntsInside20, &StatLine::TwoPointConversionsMade,
    &StatLine::NonPositiveRuns, &StatLine::Rushes25Plus, &StatLine::Rushes50Plus, &StatLine::Receptions50Plus,
    &StatLine::Passes50Plus, &StatLine::ForcedFumbles};
constexpr Count16 kWordCounts[] = {
    &StatLine::RushAttempts, &StatLine::RushYards, &StatLine::Targets, &StatLine::ReceivingYards,
    &StatLine::YardsAfterCatch, &StatLine::PassAttempts, &StatLine::Completions, &StatLine::PassingYards,
    &StatLine::StuffYards, &StatLine::SackYards, &StatLine::InterceptionYards, &StatLine::KickReturnYardage,
    &StatLine::PuntReturns, &StatLine::PuntReturnYards, &StatLine::PuntYardage, &StatLine::PuntReturnYardsAllowed};
// The eight longest plays, which take the larger value.
constexpr Count16 kWordLongs[] = {&StatLine::RushLong,         &StatLine::ReceivingLong, &StatLine::PassLong,
                                  &StatLine::InterceptionLong, &StatLine::KickReturnLong, &StatLine::PuntReturnLong,
                                  &StatLine::PuntLong};
constexpr Count8 kByteLongs[] = {&StatLine::FieldGoalLong};

// Adds one partial line into a running one. A StatLine field that stands in none of the four lists
// is not carried over, so a new field needs an entry in the list that fits its width and its way
// of combining.
void AddLine(StatLine& sum, const StatLine& part) {
  for (Count8 f : kByteCounts) sum.*f = (sum.*f).Get() + (part.*f).Get();
  for (Count16 f : kWordCounts) sum.*f = (sum.*f).Get() + (part.*f).Get();
  for (Count16 f : kWordLongs) sum.*f = std::max((sum.*f).Get(), (part.*f).Get());
  for (Count8 f : kByteLongs) sum.*f = std::max((sum.*f).Get(), (part.*f).Get());
}

// The ratings averaged over the partial players, weighted by their games.
struct Averaged {
  std::array<double, 14> Sum{};
  // The position in this array is the only link between a rating and its sum. Of and Store must
  // list the fourteen fields in the same order, or one rating would be written into another's
  // field.
  static std::array<double, 14> Of(const PlayerBlock& b) {
    return {static_cast<double>(b.Extra.Receiving),   static_cast<double>(b.Extra.RunBlock),
            static_cast<double>(b.Extra.PassBlock),   static_cast<double>(b.Extra.RunDefense),
            static_cast<double>(b.Extra.PassDefense), static_cast<double>(b.Extra.PassRush),
            static_cast<double>(b.Extra.TotalDefense), static_cast<double>(b.Ratings.ShortYardage),
            static_cast<double>(b.Ratings.Breakaway), static_cast<double>(b.Ratings.Audible),
            static_cast<double>(b.Ratings.Pressure), static_cast<double>(b.Usage.SpecialTeamsLevel),
            static_cast<double>(b.Player.KickoffDistance), static_cast<double>(b.Player.KickReturnAdjustment)};
  }
  void Add(const PlayerBlock& partial) {
    const auto v = Of(partial);
    // A partial player without games adds nothing to the average, whatever his ratings are.
    for (std::size_t i = 0; i < v.size(); ++i) Sum[i] += v[i] * partial.Line1.Games;
  }
  void Store(PlayerBlock& b, double games) const {
    std::array<long, 14> a{};
    // A rating of 7 over 10 games and one of 4 over 6 games sum to 94; divided by 16 that is
    // 5.875, stored as 6. `games` must be above 0, which the caller checks.
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<long>(Int(Sum[i] / games + 0.5));
    b.Extra.Receiving = a[0];
    b.Extra.RunBlock = a[1];
    b.Extra.PassBlock = a[2];
    b.Extra.RunDefense = a[3];
    b.Extra.PassDefense = a[4];
    b.Extra.PassRush = a[5];
    b.Extra.TotalDefense = a[6];
    b.Ratings.ShortYardage = a[7];
    b.Ratings.Breakaway = a[8];
    b.Ratings.Audible = a[9];
    b.Ratings.Pressure = a[10];
    b.Usage.SpecialTeamsLevel = a[11];
    b.Player.KickoffDistance = a[12];
    b.Player.KickReturnAdjustment = a[13];
  }
};

void ClearPlayCounts(PlayerBlock& b) {
  b.Player.RealGamesStarted = 0;
  b.Usage.RealOffensivePlays = 0;
  b.Usage.RealDefensivePlays = 0;
  b.Usage.RealPenalties = 0;
}
void AddPlayCounts(PlayerBlock& sum, const PlayerBlock& part) {
  sum.Player.RealGamesStarted = sum.Player.RealGamesStarted + part.Player.RealGamesStarted;
  sum.Usage.RealOffensivePlays = sum.Usage.RealOffensivePlays + part.Usage.RealOffensivePlays;
  sum.Usage.RealDefensivePlays = sum.Usage.RealDefensivePlays + part.Usage.RealDefensivePlays;
  sum.Usage.RealPenalties = sum.Usage.RealPenalties + part.Usage.RealPenalties;
}

}  // namespace

void ResetReceiverRatings(World& w) {
  JournaledLeagueUpdate(w, [&w] { ForTeams(w, 80, true, [&w](Side& side, int t) { RateEveryReceiver(w, side, t); }); });
}

void CorrectDurability(World& w) {
  JournaledLeagueUpdate(w, [&w] {
    ForTeams(w, kMaxTeams, true, [](Side& side, int t) {
      // Each team takes three passes: the passing attempts of all its quarterbacks, then whether
      // one of them has at least 90 percent of these, then the changes. The second test needs the
      // full sum, so the passes can't be merged.
      long attempts = 0;
      ForTeamPlayers(side, t, [&](int s) {
        if (StartsWith(side.Players[s].OffPosition.Get(), "QB")) attempts += side.StatLines[1][s].PassAttempts;
      });
      bool mainPasser = false;
      ForTeamPlayers(side, t, [&](int s) {
        if (StartsWith(side.Players[s].OffPosition.Get(), "QB") &&
            side.StatLines[1][s].PassAttempts >= 0.9 * static_cast<double>(attempts))
          mainPasser = true;
      });
      ForTeamPlayers(side, t, [&](int s) {
        const PlayerRecord& p = side.Players[s];
        PlayerRatingsRecord& r = side.PlayerRatings[s];
        const long own = side.StatLines[1][s].PassAttempts;
        if (p.OffPosition.Get().empty() && p.DefPosition.Get().empty()) r.UsageClass = 100;
        // The sums above take every position that begins with QB, but only a plain QB is changed.
        // With attempts of 500, 40 and 10 the first passes the 495 mark, so the 40 and the 10 both
        // go to durability 9; without a main passer only the one below 30 would. A durability of
        // 10 is left alone.
        if (p.OffPosition.Get() != "QB" || own >= 50) return;
        if (mainPasser && r.Durability < 10) r.Durability = 9;
        if (own < 30 && r.Durability < 10) r.Durability = 9;
      });
    });
  });
}

void GenerateDefaultRatings(World& w) {
  // Read before the update starts, because ForTeams replaces the contents of side 1 with its first
  // load. The season used is therefore that of the team in side 1 when the routine is called.
  const long season = w.sides[1].SideTeamHeader.SeasonYear;
  JournaledLeagueUpdate(w, [&w, season] {
    ForTeams(w, 80, true, [&w, season](Side& side, int t) {
      const std::string city = Trim(w.league.CityNames[t]);
      // These two teams played 16 games in 2022, the others 17. Without the correction a man who
      // played all 16 would get 0.5 + 160 / 17, so durability 9, where 0.5 + 160 / 16 gives him
      // the full 10.
      const long adjustment = season == 2022 && (city == "Buffalo" || city == "Cincinnati") ? -1 : 0;
      side.SideSeasonGames = static_cast<int>(loading::RealSeasonGames(w, season));
      ForTeamPlayers(side, t,
                     [&](int s) { DefaultRatingsOf(w, side, s, side.SideSeasonGames + adjustment); });
    });
    // A second round over freshly loaded teams, run once the first has saved every team, so the
    // receivers are rated again with the new default ratings in place.
    ForTeams(w, 80, true, [&w](Side& side, int t) { RateEveryReceiver(w, side, t); });
  });
}

long CombinePlayerDraftData(World& w) {
  std::vector<PlayerBlock> partials;
  // The partial players are copied out with SlotBlock because side 1 is reused for each team.
  // Nothing is saved in this pass.
  ForTeams(w, 100, false, [&partials](Side& side, int t) {
    ForTeamPlayers(side, t, [&](int s) { partials.push_back(SlotBlock(side, s)); });
  });
  AgentPool pool;
  JournaledLeagueUpdate(w, [&] {
    LoadAgents(w, pool);
    for (long k = 1; k <= pool.FreeAgentCount; ++k) {
      PlayerBlock& agent = pool.Agent(k);
      // The counts are rebuilt from the partial players, so the agent's old ones must go first, or
      // a second run would add to the first. An agent without a match is written with zeros.
      ClearPlayCounts(agent);
      agent.Usage.ValueMarker = 99;
      agent.Usage.GameRangeMarker = 199;
      for (const PlayerBlock& part : partials) {
        if (Key20(part.Player) != Key20(agent.Player)) continue;
        AddPlayCounts(agent, part);
        // Play counts add up over the matches, but these fields are overwritten each time, so the
        // last matching player in team and slot order decides them.
        agent.Usage.College = part.Usage.College.Raw();
        agent.Usage.DraftYear = part.Usage.DraftYear;
        agent.Usage.DraftRound = part.Usage.DraftRound;
        agent.Usage.DraftPick = part.Usage.DraftPick;
        agent.Usage.PlayerValue = part.Usage.PlayerValue;
      }
      // Only the two changed parts are written; the agent's statistics and ratings stay as they
      // are on file.
      WriteAgentRecords(w, k, agent, {BlockPart::Player, BlockPart::Usage});
    }
  });
  // The agent records have just changed on file, so the agents are marked as not loaded.
  w.windows.AgentsLoaded = "N";
  return pool.FreeAgentCount;
}

long CombinePlayerRatings(World& w) {
  AgentPool pool;
  JournaledLeagueUpdate(w, [&] {
    LoadAgents(w, pool);
    std::vector<PlayerBlock> partials;
    ForTeams(w, 80, false, [&partials](Side& side, int t) {
      ForTeamPlayers(side, t, [&](int s) { partials.push_back(SlotBlock(side, s)); });
    });
    for (long k = 1; k <= pool.FreeAgentCount; ++k) {
      PlayerBlock& agent = pool.Agent(k);
      Averaged averaged;
      // The line is rebuilt from nothing, like the play counts, so that running the routine again
      // gives the same sums and not doubled ones.
      agent.Line1 = StatLine{};
      ClearPlayCounts(agent);
      for (const PlayerBlock& part : partials) {
        if (Key20(part.Player) != Key20(agent.Player)) continue;
        agent.Player.Age = part.Player.Age;
        agent.Player.OffPosition = part.Player.OffPosition.Raw();
        agent.Player.DefPosition = part.Player.DefPosition.Raw();
        agent.Usage.College = part.Usage.College.Raw();
        agent.Usage.DraftRound = part.Usage.DraftRound;
        agent.Usage.DraftPick = part.Usage.DraftPick;
        agent.Usage.DraftYear = part.Usage.DraftYear;
        agent.Usage.HeightFeet = part.Usage.HeightFeet;
        agent.Usage.HeightInches = part.Usage.HeightInches;
        agent.Usage.Weight = part.Usage.Weight;
        // The marker that keeps the college, height and weight just taken (the team loader
        // blanks them under any other value).
        agent.Usage.BioMarker = 123;
        AddPlayCounts(agent, part);
        AddLine(agent.Line1, part.Line1);
        averaged.Add(part);
      }
      // At least 1, to keep the division in InGameDurability defined for an agent with no matching
      // partial player.
      const double games = std::max<int>(agent.Line1.Games, 1);
      agent.Usage.FactorMarker = 199;
      const double plays = agent.Usage.RealOffensivePlays + agent.Usage.RealDefensivePlays +
                           agent.Ratings.RealSpecialTeamsPlays + 1.0;
      agent.Ratings.UsageClass = InGameDurability(agent.Player, plays, games);
      // The penalty rating is figured in the side's scratch slot, where a free agent is shown.
      Side& side = w.sides[1];
      // SetPenaltyRatingFromPlays takes its player from a side and slot and not from a
      // PlayerBlock. The agent's records are therefore put into the slot, the scratch indexes
      // pointed at it, and the result copied back.
      side.Players[kFreeAgentSlot] = agent.Player;
      side.PlayerUsage[kFreeAgentSlot] = agent.Usage;
      w.scratch.LoopSide = 1;
      w.scratch.PlayerIndex = kFreeAgentSlot;
      SetPenaltyRatingFromPlays(w);
      agent.Player.PenaltyRating = side.Players[kFreeAgentSlot].PenaltyRating.Raw();
      agent.Usage.OnlyPlayInEmergencies = 0;
      agent.Usage.OffensePreferredSide = 0;
      agent.Usage.DefensePreferredSide = 0;
      const bool offence = !agent.Player.OffPosition.Get().empty();
      const bool defence = !agent.Player.DefPosition.Get().empty();
      for (int i = 1; i <= 5; ++i) {
        agent.Usage.OffensiveUsage[i] = offence ? 1 : 0;
        agent.Usage.DefensiveUsage[i] = defence ? 1 : 0;
      }
      // Without games there is no average to take, so such an agent keeps the ratings he had. His
      // cleared line and counts are still written below.
      if (agent.Line1.Games > 0) averaged.Store(agent, agent.Line1.Games);
      WriteAgentRecords(w, k, agent,
                      {BlockPart::Player, BlockPart::Line1, BlockPart::Extra, BlockPart::Ratings, BlockPart::Usage});
    }
  });
  w.windows.AgentsLoaded = "N";
  return pool.FreeAgentCount;
}

std::string CorrectReceiverRatingsFromStockSeason(World& w, const WorkbenchFolders& folders) {
  if (w.services.Prompt->Ask("Correct receiver ratings?", kWorkbenchTitle, MsgButtons::YesNo, MsgIcon::Critical) !=
      MsgYes)
    return {};
  const std::string& seasons = folders.Path(WorkbenchFolder::Seasons);
  const std::string stock = ExistingSeasonFolder(seasons, kStockSeasonFolderName);
  if (stock.empty()) return seasons + kStockSeasonFolderName + ": the season folder is missing";
  struct StockEntry {
    std::string Name;
    int Games, Weight, Age;
    int Receiving;
    // Name, games, weight and age together tell apart players who share a name. Receiving is left
    // out because it is the value being corrected; a player whose age or weight differs from the
    // stock season finds no match and keeps his rating.
    bool Same(const StockEntry& o) const { return Name == o.Name && Games == o.Games && Weight == o.Weight && Age == o.Age; }
  };
  // Both leagues go through this one function, so names are trimmed alike before they are
  // compared.
  const auto listedOf = [](const Side& side, int s) {
    return StockEntry{Trim(Key20(side.Players[s])), side.StatLines[1][s].Games, side.PlayerUsage[s].Weight,
                  side.Players[s].Age, side.PlayerExtras[s].Receiving};
  };
  std::vector<StockEntry> listed;
  // The stock season is only read: the teams are not saved, and the list holds copies that outlast
  // the visit.
  VisitLeagueFolder(w, stock, [&] {
    ForTeams(w, 80, false, [&](Side& side, int t) {
      ForTeamPlayers(side, t, [&](int s) { listed.push_back(listedOf(side, s)); });
    });
  });
  JournaledLeagueUpdate(w, [&] {
    ForTeams(w, 80, true, [&](Side& side, int t) {
      ForTeamPlayers(side, t, [&](int s) {
        const StockEntry mine = listedOf(side, s);
        // The search does not stop at the first match, so among equal entries the last one listed
        // decides.
        for (const StockEntry& entry : listed)
          if (entry.Same(mine)) side.PlayerExtras[s].Receiving = entry.Receiving;
      });
    });
  });
  return "Done!";
}

}  // namespace tf
