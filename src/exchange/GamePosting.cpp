/*
 * Posts a game played elsewhere into this league's season. TakeImportedBox first sets the loaded
 * box aside, because PostImportedGame then loads both teams from the league over the same sides,
 * puts the box's game figures back and adds them to the season figures step by step before saving.
 * In the paired records, element 2 is the season part and element 3 the game part. Side 1 is the
 * visitor and side 2 the home team, so 3 - side is the opponent. The scores are read from w.game
 * throughout and must still be the imported ones. The steps add, so running them twice counts the
 * game twice.
 */
#include "exchange/GamePosting.h"

#include <algorithm>
#include <string>

#include "data/Folders.h"
#include "data/Playoffs.h"
#include "game/engine/completion/GameEndSteps.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "season/Standings.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {

// The two sides are allocated apart from the box, so moving a box hands them over without copying
// their records. The box moved from is left without them.
ImportedBox::ImportedBox() : visitor_(std::make_unique<Side>()), home_(std::make_unique<Side>()) {}
ImportedBox::~ImportedBox() = default;
ImportedBox::ImportedBox(ImportedBox&&) noexcept = default;
ImportedBox& ImportedBox::operator=(ImportedBox&&) noexcept = default;

// Must run while w.sides still holds the imported game, since PostImportedGame overwrites it. Only
// the two sides and their teams' settings are copied here; Week, Internet and PossessionSeconds,
// which the posting also reads, are not set.
ImportedBox TakeImportedBox(const World& w) {
  ImportedBox box;
  for (int side = 1; side <= 2; ++side) {
    box.GameSide(side) = w.sides[side];
    // The box keeps its settings by side, the league by team number, so the side's team number is
    // the key.
    box.Misc[side] = w.league.TeamMisc[w.sides[side].SideTeamNumber];
  }
  return box;
}

namespace {

// The sum is formed in long long before it goes back into the narrower field.
template <typename F>
void Raise(F& field, long long by) {
  field = Wide(field) + by;
}

// A [season, game] pair's season part raised by the game part of another record's pair.
template <typename T>
void AddGamePart(SeasonGame<T>& season, const SeasonGame<T>& from) {
  Raise(season[2], Wide(from[3]));
}
template <typename T, std::size_t N, long First>
void AddGamePart(SeasonGame<FieldArray<T, N, First>>& season, const SeasonGame<FieldArray<T, N, First>>& from) {
  // Stored arrays may start at an index other than 0: with First 1 and N 4 the loop covers
  // elements 1 to 4.
  for (long k = First; k < First + static_cast<long>(N); ++k) Raise(season[2][k], Wide(from[3][k]));
}
// Numbers with a fraction are added directly, because Raise takes its amount as a whole number.
void AddGamePart(SeasonGame<F64>& season, const SeasonGame<F64>& from) { season[2] = season[2] + from[3]; }

// The side's game lines, split records and game totals as the box carried them, put back
// over a side the team loader has just filled.
void RestoreBoxGame(Side& s, const Side& box) {
  // Only element 3 comes from the box. The season elements stay as the league's own files gave
  // them, and the later steps add to those.
  s.StatLines[3] = box.StatLines[3];
  s.ExtraStatLines[3] = box.ExtraStatLines[3];
  s.PassingSplits[3] = box.PassingSplits[3];
  s.RushReceiveSplits[3] = box.RushReceiveSplits[3];
  for (long Side::*total :
       {&Side::FumblesToday, &Side::RushAttemptsToday, &Side::TeamRushYards, &Side::TeamRushTouchdowns,
        &Side::PassAttemptsToday, &Side::PassCompletionsToday, &Side::PassYardsToday, &Side::SackedToday,
        &Side::InterceptionsThrownToday, &Side::PassTouchdownsToday, &Side::GameSafeties, &Side::ThirdDownConversions,
        &Side::ThirdDownAttempts, &Side::FourthDownConversions, &Side::FourthDownAttempts, &Side::NetOffenseYards,
        &Side::PenaltiesToday, &Side::PenaltyYardsToday, &Side::GameSackYardsLost, &Side::FumblesLostToday,
        &Side::FirstDownsToday, &Side::GamePunts, &Side::GamePuntYards, &Side::GamePuntReturns,
        &Side::GamePuntReturnYards, &Side::GameKickReturns, &Side::GameKickReturnYards, &Side::GameExtraPointAttempts,
        &Side::GameExtraPointsMade, &Side::GameFieldGoalAttempts, &Side::GameFieldGoalsMade})
    s.*total = box.*total;
}

// Looks the record up by the side's present team number, so SideTeamNumber must be set before any
// step that uses this. The reference leads to the league's own record, so changes made through it
// stay.
TeamMiscRecord& Misc(World& w, int side) { return w.league.TeamMisc[w.sides[side].SideTeamNumber]; }

void Bump(U8& field) { field = Wide(field) + 1; }

}  // namespace

namespace posting {

// Slots 1 to 48 alternate between groups 1 and 2 in runs of eight: slot 8 gives 7 / 8 = 0 and
// group 1, slot 9 gives 1 and group 2, slot 17 gives 2 and group 1 again. Higher slots get a group
// from 3 upwards.
int ConferenceGroupOf(int slot) {
  if (slot >= 49) return 3 + static_cast<int>(Int((slot - 48) / 12.0));
  return (slot - 1) / 8 % 2 == 0 ? 1 : 2;
}

// Three records meet here: m is the league's, which is changed, b is the box's copy for the same
// side, and ob is the box's copy for the opponent. Season parts grow only by game parts from the
// box, so whatever an earlier game left in element 3 of m is not counted again.
void AddBoxTeamSettings(World& w, int side, const ImportedBox& box) {
  TeamMiscRecord& m = Misc(w, side);
  const TeamMiscRecord& b = box.Misc[side];
  const TeamMiscRecord& ob = box.Misc[3 - side];
  // 2. Each season part raised by the box copy's game part, once.
  for (auto pair : {&TeamMiscRecord::TeamRunCalls, &TeamMiscRecord::TeamPassCalls, &TeamMiscRecord::BasicBlitzCalls,
                    &TeamMiscRecord::RunBlitzCalls, &TeamMiscRecord::PassBlitzCalls, &TeamMiscRecord::BasicDefenseCalls,
                    &TeamMiscRecord::RunDefenseCalls, &TeamMiscRecord::PassDefenseCalls,
                    &TeamMiscRecord::PreventDefenseCalls, &TeamMiscRecord::GoalLineDefenseCalls,
                    &TeamMiscRecord::RushFirstDowns, &TeamMiscRecord::PassFirstDowns,
                    &TeamMiscRecord::PenaltyFirstDowns, &TeamMiscRecord::FourthDownsPlayed,
                    &TeamMiscRecord::FourthDownsConverted})
    AddGamePart(m.*pair, b.*pair);
  for (long k = 1; k <= 5; ++k) AddGamePart(m.CounterPairs[k], b.CounterPairs[k]);
  for (auto pair : {&TeamMiscRecord::ChallengesMade, &TeamMiscRecord::ChallengesWon, &TeamMiscRecord::RedZoneTrips,
                    &TeamMiscRecord::RedZoneTouchdowns, &TeamMiscRecord::RedZoneFieldGoals,
                    &TeamMiscRecord::FumblesLost})
    AddGamePart(m.*pair, b.*pair);
  AddGamePart(m.TeamRunKindCalls, b.TeamRunKindCalls);
  for (auto pair : {&TeamMiscRecord::TeamPassKindCalls, &TeamMiscRecord::TeamPassRouteCalls,
                    &TeamMiscRecord::PointsByPeriod, &TeamMiscRecord::OppPointsByPeriod})
    AddGamePart(m.*pair, b.*pair);
  for (long k = 1; k <= 20; ++k) {
    // A season count above 20000 is taken as unusable and starts again from 0, so 20001 with 12
    // new calls ends at 12.
    if (m.DefenseCallsByKind[2][k] > 20000) m.DefenseCallsByKind[2][k] = 0;
    const long game = b.DefenseCallsByKind[3][k];
    // A game count outside 0 to 1000 adds nothing, and the season count stays as it is.
    Raise(m.DefenseCallsByKind[2][k], game > 1000 || game < 0 ? 0 : game);
  }
  AddGamePart(m.RunsLeftRight, b.RunsLeftRight);
  AddGamePart(m.CounterGridA, b.CounterGridA);
  AddGamePart(m.CounterGridB, b.CounterGridB);
  // The times of possession are added here once: the later step that names them again adds
  // nothing more (adding twice doubled each team's season time).
  AddGamePart(m.PossessionSeconds, b.PossessionSeconds);
  AddGamePart(m.OppPossessionSeconds, b.OppPossessionSeconds);

  // 3. The opponents' totals, from the opponent's box copy.
  Raise(m.OppRushFirstDowns[2], Wide(ob.RushFirstDowns[3]));
  Raise(m.OppPassFirstDowns[2], Wide(ob.PassFirstDowns[3]));
  Raise(m.OppPenaltyFirstDowns[2], Wide(ob.PenaltyFirstDowns[3]));
  Raise(m.OppFourthDownsPlayed[2], Wide(ob.FourthDownsPlayed[3]));
  Raise(m.OppFourthDownsConverted[2], Wide(ob.FourthDownsConverted[3]));
  // What the opponent gained is what this side allowed: 4 red-zone trips in side 2's copy raise
  // side 1's trips allowed by 4.
  Raise(m.RedZoneTripsAllowed[2], Wide(ob.RedZoneTrips[3]));
  Raise(m.RedZoneTouchdownsAllowed[2], Wide(ob.RedZoneTouchdowns[3]));
  Raise(m.RedZoneFieldGoalsAllowed[2], Wide(ob.RedZoneFieldGoals[3]));
  Raise(m.OppFumblesLost[2], Wide(ob.FumblesLost[3]));

  // 4. This game's time of possession, from the side record.
  m.PossessionSeconds[3] = static_cast<double>(box.PossessionSeconds[side]);

  // 5. The red-zone game parts.
  m.RedZoneTrips[3] = b.RedZoneTrips[3].Get();
  m.RedZoneTouchdowns[3] = b.RedZoneTouchdowns[3].Get();
  // The game parts are set and not added, so they show this game alone. The season parts were
  // raised above, straight from the box.
  m.RedZoneFieldGoals[3] = b.RedZoneFieldGoals[3].Get();
  m.RedZoneTripsAllowed[3] = ob.RedZoneTrips[3].Get();
  m.RedZoneTouchdownsAllowed[3] = ob.RedZoneTouchdowns[3].Get();
  m.RedZoneFieldGoalsAllowed[3] = ob.RedZoneFieldGoals[3].Get();
}

// Updates the home, division and conference records from the final score. It writes to the
// league's team records, which PostImportedGame has already raised by the box.
void PostGameRecords(World& w) {
  for (int side = 1; side <= 2; ++side) {
    TeamMiscRecord& m = Misc(w, side);
    // A count above 100 cannot be a real record and is cleared before the game is added. The
    // Internet counts are cleared here too, so this must come before PostInternetRecord raises
    // them.
    for (U8* count : {&m.HomeWins, &m.HomeLosses, &m.HomeTies, &m.DivisionWins, &m.DivisionLosses, &m.DivisionTies,
                      &m.InternetWins, &m.InternetLosses, &m.InternetTies, &m.ConferenceWins, &m.ConferenceLosses,
                      &m.ConferenceTies})
      if (*count > 100) *count = 0;
  }
  const int visitorPoints = w.game.Score[1];
  const int homePoints = w.game.Score[2];
  const int visitor = w.sides[1].SideTeamNumber;
  const int home = w.sides[2].SideTeamNumber;
  const bool tie = visitorPoints == homePoints;
  // On equal scores this gives 1, so the uses below test for a tie first.
  const int winner = homePoints > visitorPoints ? 2 : 1;
  TeamMiscRecord& homeMisc = Misc(w, 2);
  // Only the home team has a home record to raise; the visitor gets no entry here.
  Bump(tie ? homeMisc.HomeTies : winner == 2 ? homeMisc.HomeWins : homeMisc.HomeLosses);
  // The member pointers let one rule serve several sets of counters: on a tie both teams get a
  // tie, otherwise the winner gets a win and the other side a loss.
  const auto split = [&](U8 TeamMiscRecord::*won, U8 TeamMiscRecord::*lost, U8 TeamMiscRecord::*tied) {
    if (tie) {
      Bump(Misc(w, 1).*tied);
      Bump(Misc(w, 2).*tied);
      return;
    }
    Bump(Misc(w, winner).*won);
    Bump(Misc(w, 3 - winner).*lost);
  };
  if (SlotDivision(visitor) == SlotDivision(home))
    split(&TeamMiscRecord::DivisionWins, &TeamMiscRecord::DivisionLosses, &TeamMiscRecord::DivisionTies);
  if (ConferenceGroupOf(visitor) == ConferenceGroupOf(home))
    split(&TeamMiscRecord::ConferenceWins, &TeamMiscRecord::ConferenceLosses, &TeamMiscRecord::ConferenceTies);
}

}  // namespace posting

namespace {

// A game line the posting takes: counts a game can hold.
bool PlausibleGameLine(const StatLine& g) {
  // Only upper limits are tested: 100 rushes pass and 101 do not, while pass attempts may reach
  // 200. One figure too high makes PostPlayers skip the whole line, status and games included.
  return g.RushAttempts < 101 && g.Targets < 101 && g.PassAttempts < 201 && g.KickReturns < 101 && g.PuntReturns < 101 &&
         g.ExtraPointsAttempted < 101 && g.FieldGoalsAttempted < 101 && g.Punts < 101 && g.Tackles < 101 &&
         g.Interceptions < 101;
}

// The length test is needed because find also matches an empty string and runs such as "OD".
bool IsClearedStatus(const std::string& code) { return code.size() == 1 && std::string("PODQBST").find(code) != std::string::npos; }

// 3.1 Status and injury.
void PostStatus(StatLine& g, PlayerRecord& p, PlayerRatingsRecord& r) {
  // The letter is cleared first, since the tests below take a blank letter to mean that no injury
  // remains.
  if (IsClearedStatus(g.GameInjuryKind.Get())) g.GameInjuryKind = "";
  r.InjuryReportLetter = g.GameInjuryKind.Get();
  if (g.InjuryMark != 0) {
    // A mark on the game line replaces the games left, so an older injury's count is not added to
    // it.
    p.InjuryGames = g.InjuryMark.Get();
  } else if (p.InjuryGames > 0) {
    // Without a new mark, this game uses up one game of the old injury: a count of 1 falls to 0
    // and the status is cleared with it.
    p.InjuryGames = p.InjuryGames - 1;
    if (p.InjuryGames == 0) p.InjuryStatus = 0;
  }
  if (p.InjuryGames == 0) {
    g.GameInjuryKind = "";
    r.InjuryReportLetter = "";
    g.InjuryMark = 0;
  }
  // The letter has the last word. With a mark of 2 and the letter "Q", the letter is blanked at
  // the top, the count is set to 2, and here both count and mark return to 0.
  if (g.GameInjuryKind.IsBlank()) {
    p.InjuryGames = 0;
    g.InjuryMark = 0;
    r.InjuryReportLetter = "";
  }
}

// 3.2 Games: a player with any figure of the game played it.
void PostGames(StatLine& g, const ExtraStatRecord& e) {
  // Plays on the field count as well, so a blocker with no other figure is still given the game.
  // PostReplayLine relies on this mark, so it must be set before that runs.
  if (g.RushAttempts != 0 || g.Receptions != 0 || g.PassAttempts != 0 || g.KickReturns != 0 || g.PuntReturns != 0 ||
      g.Tackles != 0 || g.Punts != 0 || g.FieldGoalsAttempted != 0 || g.ExtraPointsAttempted != 0 ||
      e.GameOffensivePlays != 0 || e.GameDefensivePlays != 0)
    g.Games = 1;
}

// 3.3 A ratings pair's game part from the extra line, then added into its season part.
template <typename Pair, typename Field>
void Tally(Pair& pair, const Field& game) {
  // The old game part is replaced even when the new figure is 0, so nothing of the previous game
  // lingers. The season part is then raised by the value as the field stored it.
  pair[3] = Wide(game);
  Raise(pair[2], Wide(pair[3]));
}

// The game figures sit in the extra stat line, while the season and game pairs sit in the ratings
// record.
void PostTallies(PlayerRatingsRecord& r, const ExtraStatRecord& e) {
  Tally(r.FieldGoalAttemptDistance, e.GameFieldGoalAttemptDistance);
  Tally(r.FieldGoalMadeDistance, e.GameFieldGoalMadeDistance);
  Tally(r.Kickoffs, e.GameKickoffs);
  Tally(r.KickoffTouchbacks, e.GameKickoffTouchbacks);
  Tally(r.KickoffsReturned, e.GameKickoffsReturned);
  Tally(r.KickoffReturnYardsAllowed, e.GameKickoffReturnYardsAllowed);
  Tally(r.KickoffYardage, e.GameKickoffYardage);
  Tally(r.OffensiveSnaps, e.GameOffensivePlays);
  Tally(r.TeamOffensivePlays, e.GameTeamOffensivePlays);
  Tally(r.DefensiveSnaps, e.GameDefensivePlays);
  Tally(r.TeamDefensivePlays, e.GameTeamDefensivePlays);
  Tally(r.OffensiveStarts, e.GameOffensiveStart);
  Tally(r.DefensiveStarts, e.GameDefensiveStart);
  Tally(r.Blitzes, e.GameBlitzes);
  Tally(r.CoverageTargets, e.GameCoverageTargets);
  Tally(r.CoverageCompletions, e.GameCoverageCompletions);
  Tally(r.MissedTackles, e.GameMissedTackles);
}

template <typename... Fields>
void AddFields(StatLine& season, const StatLine& game, Fields StatLine::*... field) {
  (Raise(season.*field, Wide(game.*field)), ...);
}

template <typename... Fields>
void KeepLongest(StatLine& season, const StatLine& game, Fields StatLine::*... field) {
  ((season.*field = std::max(Wide(season.*field), Wide(game.*field))), ...);
}

// 3.4 The game line added into the replayed season.
void PostReplayLine(StatLine& s, const StatLine& g) {
  // Adds one game whatever number the line holds.
  if (g.Games != 0) s.Games = s.Games + 1;
  using L = StatLine;
  // Longest gains are compared and not summed: a season best of 45 with a game best of 38 stays
  // 45.
  KeepLongest(s, g, &L::RushLong, &L::ReceivingLong, &L::PassLong, &L::InterceptionLong, &L::KickReturnLong,
              &L::PuntReturnLong, &L::FieldGoalLong, &L::PuntLong);
  // The limit applies to the old value before the game is added, so 240 with 8 new tackles becomes
  // 238.
  if (s.Tackles > 230) s.Tackles = 230;
  Raise(s.Tackles, Wide(g.Tackles));
  // A counter missing from this list does not grow when a game is imported, so a new summed field
  // of StatLine must be named here.
  AddFields(s, g, &L::Fumbles, &L::FumblesRecovered, &L::FumbleTouchdowns, &L::RushAttempts, &L::RushYards,
            &L::RushTouchdowns, &L::Rushes10Plus, &L::RushFirstDowns, &L::Targets, &L::Receptions, &L::ReceivingYards,
            &L::ReceivingTouchdowns, &L::Receptions25Plus, &L::ReceivingFirstDowns, &L::Drops, &L::YardsAfterCatch,
            &L::PassAttempts, &L::Completions, &L::PassingYards, &L::PassingTouchdowns, &L::InterceptionsThrown,
            &L::TimesSacked, &L::Passes25Plus, &L::BadPasses, &L::Stuffs, &L::StuffYards, &L::PassesDefensed,
            &L::Hurries, &L::Sacks, &L::SackYards, &L::Safeties, &L::Interceptions, &L::InterceptionYards,
            &L::InterceptionTouchdowns, &L::KickReturns, &L::KickReturnYardage, &L::KickReturnTouchdowns,
            &L::PuntReturns, &L::PuntReturnYards, &L::FairCatches, &L::PuntReturnTouchdowns,
            &L::ExtraPointsAttempted, &L::ExtraPointsMade, &L::FieldGoalsAttempted, &L::FieldGoalsMade,
            &L::FieldGoalsMade40Plus, &L::FieldGoalsAttempted40Plus, &L::FieldGoalsMade50Plus,
            &L::FieldGoalsAttempted50Plus, &L::Punts, &L::PuntYardage, &L::PuntTouchbacks, &L::PuntsBlocked,
            &L::PuntsReturned, &L::PuntReturnYardsAllowed, &L::PuntsInside20, &L::TwoPointConversionsMade,
            &L::NonPositiveRuns, &L::Rushes25Plus, &L::Rushes50Plus, &L::Receptions50Plus, &L::Passes50Plus,
            &L::ForcedFumbles);
}

// Ten counters of a split group raised by the extra line's; `cap` lowers a season value above
// it first (0: none).
template <typename Season, typename Game>
void AddSplit(Season& season, const Game& game, long cap = 0) {
  for (long k = 1; k <= 10; ++k) {
    // With a cap of 200, a stored 250 and a game figure of 12 end at 212.
    if (cap > 0 && season[k] > cap) season[k] = cap;
    Raise(season[k], Wide(game[k]));
  }
}

// 3.5 The split records of the replayed season, and the blocking counters.
void PostSplits(PassingSplitsRecord& p, RushReceiveSplitsRecord& r, const StatLine& g, const ExtraStatRecord& e) {
  // A player who neither ran, threw nor was thrown to has no splits to add, so the 14 groups are
  // passed over.
  if (Wide(g.RushAttempts) + Wide(g.Targets) + Wide(g.PassAttempts) > 0) {
    AddSplit(p.SplitPassAttempts, e.SplitPassAttempts, 200);
    AddSplit(p.SplitCompletions, e.SplitCompletions);
    AddSplit(p.SplitPassingYards, e.SplitPassingYards);
    AddSplit(p.SplitPassingTouchdowns, e.SplitPassingTouchdowns);
    AddSplit(p.SplitInterceptionsThrown, e.SplitInterceptionsThrown);
    AddSplit(p.SplitTimesSacked, e.SplitTimesSacked);
    AddSplit(r.SplitReceptions, e.SplitReceptions);
    AddSplit(r.SplitTargets, e.SplitTargets);
    AddSplit(r.SplitReceivingYards, e.SplitReceivingYards);
    AddSplit(r.SplitReceivingTouchdowns, e.SplitReceivingTouchdowns);
    AddSplit(r.SplitRushAttempts, e.SplitRushAttempts, 200);
    AddSplit(r.SplitRushYards, e.SplitRushYards);
    AddSplit(r.SplitRushTouchdowns, e.SplitRushTouchdowns);
    AddSplit(r.SplitRushGains, e.SplitRushGains);
  }
  // These stand outside the test above because a blocker has such figures without ever touching
  // the ball.
  Raise(p.BadRuns, Wide(e.GameBadRuns));
  Raise(p.BigHoles, Wide(e.GameBigHoles));
  Raise(p.SacksAllowed, Wide(e.GameSacksAllowed));
  Raise(p.Penalties, Wide(e.GamePenalties));
  Raise(p.PenaltyYardage, Wide(e.GamePenaltyYards));
  Raise(p.GameBalls, Wide(e.GameBall));
  Raise(p.KicksBlocked, Wide(e.GameKicksBlocked));
}

}  // namespace

namespace posting {

// Posts the game line of each roster slot into that player's season. Lines and players are matched
// by slot, so the loaded roster and the restored box lines must both be in w.sides by now.
void PostPlayers(World& w, int side) {
  Side& s = w.sides[side];
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    // A reference and not a copy: PostStatus and PostGames change the line, and the later calls
    // read what they set.
    StatLine& game = s.StatLines[3][slot];
    // A slot whose player does not belong to this team is skipped, and so is a line with
    // impossible counts.
    if (s.Players[slot].PlayerTeam != s.SideTeamNumber || !PlausibleGameLine(game)) continue;
    const ExtraStatRecord& extra = s.ExtraStatLines[3][slot];
    PostStatus(game, s.Players[slot], s.PlayerRatings[slot]);
    PostGames(game, extra);
    PostTallies(s.PlayerRatings[slot], extra);
    PostReplayLine(s.StatLines[2][slot], game);
    PostSplits(s.PassingSplits[2][slot], s.RushReceiveSplits[2][slot], game, extra);
  }
}

void PostWonLost(World& w) {
  const int visitorPoints = w.game.Score[1];
  const int homePoints = w.game.Score[2];
  if (visitorPoints == homePoints) {
    // A tie ends both teams' streaks at 0, so the next win or loss starts from 1 or -1.
    for (int side = 1; side <= 2; ++side) {
      Bump(w.sides[side].SideTeamHeader.Ties);
      Misc(w, side).StreakCount = 0;
    }
    return;
  }
  const int winner = homePoints > visitorPoints ? 2 : 1;
  Bump(w.sides[winner].SideTeamHeader.Wins);
  Bump(w.sides[3 - winner].SideTeamHeader.Losses);
  I16& won = Misc(w, winner).StreakCount;
  I16& lost = Misc(w, 3 - winner).StreakCount;
  // Streaks are signed, losses below zero. A loser at -2 goes to -3 and one at 3 goes to -1; the
  // winner's count below mirrors this.
  lost = lost < 0 ? Wide(lost) - 1 : -1;
  won = won > 0 ? Wide(won) + 1 : 1;
}

// Adds two lines to the league's score file, the visitor's and then the home team's, each marked
// with the week and the box number.
void AppendImportedScoreLines(World& w, int week, long gameNumber) {
  const std::string path = InLeagueFolder(w, kGameScoresFile);
  for (int side = 1; side <= 2; ++side) {
    GameScoreRecord rec = ScoreLineOfSide(w, side);
    rec.Unwritten32 = "Y";
    rec.ScoreBoxNumber = gameNumber;
    rec.ScoreWeek = week;
    // Opened inside the loop, so that the length is measured again and the second line lands after
    // the first.
    RecordFile file(path, kGameScoreRecordLength, RecordFile::Mode::ReadWrite);
    // Record numbers start at 1. A file of three whole records gives Int(3.5) + 1 = 4. A broken
    // tail shorter than half a record is written over, while a longer one counts as a record.
    file.Write(static_cast<long>(Int(static_cast<double>(file.LengthBytes()) / kGameScoreRecordLength + 0.5)) + 1,
               rec, TailPolicy::Keep);
  }
}

void PostInternetRecord(World& w, const std::string& internet) {
  // Any text other than exactly "Y" leaves the Internet records alone.
  if (internet != "Y") return;
  const int visitorPoints = w.game.Score[1];
  const int homePoints = w.game.Score[2];
  for (int side = 1; side <= 2; ++side) {
    TeamMiscRecord& m = Misc(w, side);
    const int own = w.game.Score[side];
    const int opp = w.game.Score[3 - side];
    // Each side compares its own points with the opponent's, so one pass gives a win to one team
    // and a loss to the other, or a tie to both.
    Bump(visitorPoints == homePoints ? m.InternetTies : own > opp ? m.InternetWins : m.InternetLosses);
  }
}

}  // namespace posting

// Runs the whole posting. Loading, restoring and adding must come first, since every later step
// reads the sides and team records they prepare, and saving must come last, or the changes made in
// between would not reach the team files.
void PostImportedGame(World& w, const ImportedBox& box, long gameNumber) {
  using namespace posting;
  w.scratch.StatLineMode = 3;
  for (int side = 1; side <= 2; ++side) {                                      // 1
    w.scratch.LoopSide = side;
    // LoadTeam and SaveTeam get only the World, so the side and the team are named in the scratch
    // fields before each call.
    w.scratch.TeamNumber = box.GameSide(side).SideTeamNumber;
    w.sides[side].SideTeamNumber = w.scratch.TeamNumber;
    LoadTeam(w);
    // The load has just written over the side, so the game figures must be put back before
    // anything reads them.
    RestoreBoxGame(w.sides[side], box.GameSide(side));
    AddBoxTeamSettings(w, side, box);
  }
  PostGameRecords(w);                                                          // 2
  for (int side = 1; side <= 2; ++side) PostPlayers(w, side);                  // 3
  PostWonLost(w);                                                              // 4
  AppendImportedScoreLines(w, box.Week, gameNumber);                           // 5
  PostInternetRecord(w, box.Internet);                                         // 6
  for (int side = 1; side <= 2; ++side)                                        // 7
    AddHeaderTotals(w.sides[side].SideTeamHeader, w.sides[side], w.sides[3 - side], w.game.Score[side],
                    w.game.Score[3 - side]);
  UpdateTeamRatings(w);                                                        // 8
  AddScoutingHistory(w);                                                       // 9
  UpdateLastGameRecords(w);                                                    // 10
  // A loop of its own, because the steps above work on both teams together and neither may be
  // saved until they are done.
  for (int side = 1; side <= 2; ++side) {
    w.scratch.LoopSide = side;
    w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
    SaveTeam(w);
  }
}

namespace {

std::string ShortNameOf(const World& w, int side, int slot) { return Trim(w.sides[side].Players[slot].ShortName.Get()); }

}  // namespace

// Fills the schedule entry's notes with the best rusher, receiver and passer and any notable
// performance. SkedGameIndex must already point at this game, and the sides must still hold its
// lines in element 3.
void WriteImportedGameLeaders(World& w) {
  ScheduleGameRecord& rec = w.league.Schedule[w.scratch.SkedGameIndex];
  const auto lineOf = [&](const GameLeader& l) -> const StatLine& { return w.sides[l.side].StatLines[3][l.slot]; };
  const GameLeader rusher = FindGameLeader(w, [](const StatLine& g) { return long{g.RushYards}; });
  // Without a positive total there is no leader to name, and the note keeps whatever it held. The
  // receiver and passer notes follow the same rule.
  if (rusher.value > 0) {
    const StatLine& g = lineOf(rusher);
    // Reads as attempts, yards and any touchdowns, so 20 runs for 115 yards and 2 scores give
    // "20-115 2 Td" after the name.
    std::string t = ShortNameOf(w, rusher.side, rusher.slot) + " " + TrimStr(g.RushAttempts) + "-" + TrimStr(g.RushYards);
    if (g.RushTouchdowns > 0) t += " " + TrimStr(g.RushTouchdowns) + " Td";
    rec.GameNotes[1] = t;
  }
  const GameLeader receiver = FindGameLeader(w, [](const StatLine& g) { return long{g.ReceivingYards}; });
  if (receiver.value > 0) {
    const StatLine& g = lineOf(receiver);
    std::string t =
        ShortNameOf(w, receiver.side, receiver.slot) + " " + TrimStr(g.Receptions) + "-" + TrimStr(g.ReceivingYards);
    if (g.ReceivingTouchdowns > 0) t += " " + TrimStr(g.ReceivingTouchdowns) + " Td";
    rec.GameNotes[2] = t;
  }
  const GameLeader passer = FindGameLeader(w, [](const StatLine& g) { return long{g.PassingYards}; });
  if (passer.value > 0) {
    const StatLine& g = lineOf(passer);
    // The order is attempts, completions, yards: "31-19-240 2 Td 1 Int". The touchdown and
    // interception parts are left out at zero.
    std::string t = ShortNameOf(w, passer.side, passer.slot) + " " + TrimStr(g.PassAttempts) + "-" +
                    TrimStr(g.Completions) + "-" + TrimStr(g.PassingYards);
    if (g.PassingTouchdowns > 0) t += " " + TrimStr(g.PassingTouchdowns) + " Td";
    if (g.InterceptionsThrown > 0) t += " " + TrimStr(g.InterceptionsThrown) + " Int";
    rec.GameNotes[3] = t;
  }
  const std::string performance =
      NotablePerformanceText(w, [&w](int side, int slot) { return ShortNameOf(w, side, slot); }, false);
  // Note 4 is not touched by this function.
  if (!performance.empty()) rec.GameNotes[5] = performance;
}

// Finds the playoff bracket in which these two teams meet as this visitor and this home team; the
// same pair with the roles turned round does not match.
int ImportedBracketIndex(const World& w) {
  const int visitor = w.sides[1].SideTeamNumber;
  const int home = w.sides[2].SideTeamNumber;
  // Bracket 1 is the answer when no game matches, so the result is a usable index either way.
  int found = 1;
  for (int b = 1; b <= kPlayoffBrackets; ++b)
    for (int g = 1; g <= 15; ++g) {
      const PlayoffBracketRecord& r = w.league.PlayoffBrackets[b];
      // The search does not stop at a match, so the last bracket holding the pairing wins.
      if (r.GameVisitor[g] == visitor && r.GameHome[g] == home) found = b;
    }
  return found;
}

// Records the result in the playoff bracket and sends the winner on to the next game.
// PlayoffGameNumber must hold the game's place in the bracket.
void PostImportedBracket(World& w, long gameNumber) {
  // The brackets are loaded first, because ImportedBracketIndex searches them on the next line.
  LoadPlayoffs(w);
  PlayoffBracketRecord& r = w.league.PlayoffBrackets[ImportedBracketIndex(w)];
  const int g = w.game.PlayoffGameNumber;
  const int visitorPoints = w.game.Score[1];
  const int homePoints = w.game.Score[2];
  const int winner = w.sides[homePoints > visitorPoints ? 2 : 1].SideTeamNumber;
  r.GameVisitorScore[g] = visitorPoints;
  r.GameHomeScore[g] = homePoints;
  r.GameWinner[g] = winner;
  r.GameBoxNumber[g] = gameNumber;
  if (g <= 14) {
    // Games pair up by whole division: 1 and 2 lead to 9, 7 and 8 to 12, 9 and 10 to 13, 13 and 14
    // to 15. Game 15 is the last and leads nowhere.
    const int next = 9 + (g - 1) / 2;
    // A zero means the home place is still open, so the first winner to arrive takes it and the
    // second becomes the visitor.
    if (r.GameHome[next] == 0) r.GameHome[next] = winner;
    else r.GameVisitor[next] = winner;
  }
  SavePlayoffs(w);
}

}  // namespace tf
