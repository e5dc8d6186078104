// The record book after a league game: the game's team totals, both teams' season totals,
// every player's game line and every player's season line are offered to the five best of
// each category. The same update serves the league's book and the all-time book.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "data/LeagueRecords.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndSteps.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// UpdateAllTimeRecords loads the book, refreshes the team totals, passes the game and season
// figures through one BookUpdate, and saves once at the end. The category tables pair an entry
// number with a function that reads its figure, and the Offer functions walk them for both sides.
// BookUpdate compares a figure with the fifth best and, if it enters, writes it and sorts the five
// again. Its side, slot and season fields say whose figure is offered, so they must be set before
// Offer is called.
constexpr int kGameLine = 3;
constexpr int kSeasonLine = 2;
// Fewest figures are stored as 9999 minus the value, so that the smallest one sorts first like the
// other records: 17 points allowed become 9982 and rank above 20, which become 9979.
constexpr long kFewestBase = 9999;

// AtLeast lets a figure equal to the fifth best take its place, Above demands a better one, and
// Fewest also fills a place that has no holder yet.
enum class Test { AtLeast, Above, Fewest };

using PlayerFigure = long (*)(const StatLine&);

// Player categories 1..63, game entry g and season entry g + 100.
struct PlayerCategory {
  // Reads the same figure from a game line or a season line, so one table serves both.
  PlayerFigure figure;
  // With Above, a player without a single return or kick does not enter a place whose value is
  // still 0; with AtLeast a 0 would.
  Test test;
};

// clang-format off
const PlayerCategory kPlayerCategories[63] = {
  {[](const StatLine& l) -> long { return l.RushAttempts; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.RushYards; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.RushTouchdowns; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.RushLong; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.Rushes10Plus; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.RushFirstDowns; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.Fumbles; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.FumblesRecovered; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.FumbleTouchdowns; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return long{l.RushYards} + l.ReceivingYards; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return long{l.KickReturnYardage} + l.PuntReturnYards; }, Test::AtLeast},
  {[](const StatLine& l) -> long {
     // Widening the first term makes the whole sum run in long. Touchdown passes are left out,
     // since the table credits them to the passer in a category of their own.
     return long{l.RushTouchdowns} + l.ReceivingTouchdowns + l.FumbleTouchdowns + l.KickReturnTouchdowns +
            l.InterceptionTouchdowns + l.PuntReturnTouchdowns; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return long{l.ExtraPointsMade} + 3L * l.FieldGoalsMade; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.Receptions; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.ReceivingYards; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.ReceivingLong; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.ReceivingTouchdowns; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.Receptions25Plus; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.ReceivingFirstDowns; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.Drops; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.Targets; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.YardsAfterCatch; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return long{l.Fumbles} + l.InterceptionsThrown; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.PassAttempts; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.Completions; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.PassingYards; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.InterceptionsThrown; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.PassLong; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.PassingTouchdowns; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.TimesSacked; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.BadPasses; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.PuntReturns; }, Test::Above},
  {[](const StatLine& l) -> long { return l.PuntReturnYards; }, Test::Above},
  {[](const StatLine& l) -> long { return l.FairCatches; }, Test::Above},
  {[](const StatLine& l) -> long { return l.PuntReturnLong; }, Test::Above},
  {[](const StatLine& l) -> long { return l.PuntReturnTouchdowns; }, Test::Above},
  {[](const StatLine& l) -> long { return l.KickReturns; }, Test::Above},
  {[](const StatLine& l) -> long { return l.KickReturnYardage; }, Test::Above},
  {[](const StatLine& l) -> long { return l.KickReturnLong; }, Test::Above},
  {[](const StatLine& l) -> long { return l.KickReturnTouchdowns; }, Test::Above},
  {[](const StatLine& l) -> long { return l.ExtraPointsAttempted; }, Test::Above},
  {[](const StatLine& l) -> long { return l.ExtraPointsMade; }, Test::Above},
  {[](const StatLine& l) -> long { return l.FieldGoalsAttempted; }, Test::Above},
  {[](const StatLine& l) -> long { return l.FieldGoalsMade; }, Test::Above},
  {[](const StatLine& l) -> long { return l.FieldGoalLong; }, Test::Above},
  {[](const StatLine& l) -> long { return l.FieldGoalsMade40Plus; }, Test::Above},
  {[](const StatLine& l) -> long { return l.FieldGoalsMade50Plus; }, Test::Above},
  {[](const StatLine& l) -> long { return l.Interceptions; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.InterceptionYards; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.InterceptionLong; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.InterceptionTouchdowns; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.Tackles; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.Sacks; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.SackYards; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.Stuffs; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.StuffYards; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.PassesDefensed; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.Hurries; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.Safeties; }, Test::AtLeast},
  {[](const StatLine& l) -> long { return l.Punts; }, Test::Above},
  {[](const StatLine& l) -> long { return l.PuntYardage; }, Test::Above},
  {[](const StatLine& l) -> long { return l.PuntsBlocked; }, Test::Above},
  {[](const StatLine& l) -> long { return l.PuntLong; }, Test::Above},
};
// clang-format on

using GameTotal = long (*)(const Side&);
using SeasonTotal = long (*)(const TeamRecord&);

// A team category: its game entry g (the opponents' is g + 47), the side's total of this
// game, and its season entries g + 100 (own) and g + 147 (allowed), when it has them.
struct TeamCategory {
  // From 203 the game entries are 203 and 250 and the season entries 303 and 350. The highest own
  // entry, 238, reaches 285 with the offset, which stays clear of the fewest entries from 291 on.
  int entry;
  // Null for the points alone, whose value OfferTeamGames takes from the score.
  GameTotal game;
  // Null where the category has no season entry; OfferTeamSeasons skips it. The same holds for the
  // allowed total.
  SeasonTotal own;
  SeasonTotal allowed;
};

// A passing touchdown is counted once, through the passer's total, with no receiving touchdowns
// added.
long Touchdowns(const Side& s) {
  return s.TeamFumbleReturnTouchdowns + s.PassTouchdownsToday + s.TeamRushTouchdowns + s.TeamKickReturnTouchdowns +
         s.TeamPuntReturnTouchdowns + s.TeamInterceptionTouchdowns;
}

// The points: the game value comes from the score, not from the side.
constexpr int kPointsEntry = 203;

// clang-format off
const TeamCategory kTeamCategories[] = {
  {203, nullptr, [](const TeamRecord& t) -> long { return t.PointsFor; }, [](const TeamRecord& t) -> long { return t.PointsAgainst; }},
  {204, [](const Side& s) { return s.PassAttemptsToday; }, [](const TeamRecord& t) -> long { return t.PassAtt; }, [](const TeamRecord& t) -> long { return t.OppPassAtt; }},
  {205, [](const Side& s) { return s.PassCompletionsToday; }, [](const TeamRecord& t) -> long { return t.PassCmp; }, [](const TeamRecord& t) -> long { return t.OppPassCmp; }},
  {206, [](const Side& s) { return s.InterceptionsThrownToday; }, [](const TeamRecord& t) -> long { return t.PassInt; }, [](const TeamRecord& t) -> long { return t.OppPassInt; }},
  {207, [](const Side& s) { return s.PassTouchdownsToday; }, [](const TeamRecord& t) -> long { return t.PassTD; }, [](const TeamRecord& t) -> long { return t.OppPassTD; }},
  {208, [](const Side& s) { return s.SackedToday; }, [](const TeamRecord& t) -> long { return t.Sacked; }, [](const TeamRecord& t) -> long { return t.OppSacked; }},
  {209, [](const Side& s) { return s.PassYardsToday; }, [](const TeamRecord& t) -> long { return t.PassYds; }, [](const TeamRecord& t) -> long { return t.OppPassYds; }},
  {210, [](const Side& s) { return s.RushAttemptsToday; }, [](const TeamRecord& t) -> long { return t.RushAtt; }, [](const TeamRecord& t) -> long { return t.OppRushAtt; }},
  {212, [](const Side& s) { return s.TeamRushYards; }, [](const TeamRecord& t) -> long { return t.RushYds; }, [](const TeamRecord& t) -> long { return t.OppRushYds; }},
  {213, [](const Side& s) { return s.TeamRushTouchdowns; }, [](const TeamRecord& t) -> long { return t.RushTD; }, [](const TeamRecord& t) -> long { return t.OppRushTD; }},
  {214, [](const Side& s) { return s.FumblesLostToday; }, [](const TeamRecord& t) -> long { return t.Turnovers; }, [](const TeamRecord& t) -> long { return t.OppTurnovers; }},
  {215, [](const Side& s) { return s.FirstDownsToday; }, [](const TeamRecord& t) -> long { return t.FirstDowns; }, [](const TeamRecord& t) -> long { return t.OppFirstDowns; }},
  {216, [](const Side& s) { return s.GamePuntReturns; }, [](const TeamRecord& t) -> long { return t.PuntRet; }, [](const TeamRecord& t) -> long { return t.OppPuntRet; }},
  {217, [](const Side& s) { return s.GamePuntReturnYards; }, [](const TeamRecord& t) -> long { return t.PuntRetYds; }, [](const TeamRecord& t) -> long { return t.OppPuntRetYds; }},
  {219, [](const Side& s) { return s.GameKickReturns; }, [](const TeamRecord& t) -> long { return t.KickRet; }, [](const TeamRecord& t) -> long { return t.OppKickRet; }},
  {220, [](const Side& s) { return s.GameKickReturnYards; }, [](const TeamRecord& t) -> long { return t.KickRetYds; }, [](const TeamRecord& t) -> long { return t.OppKickRetYds; }},
  {224, [](const Side& s) { return s.GamePunts; }, [](const TeamRecord& t) -> long { return t.Punts; }, [](const TeamRecord& t) -> long { return t.OppPunts; }},
  {225, [](const Side& s) { return s.GamePuntYards; }, [](const TeamRecord& t) -> long { return t.PuntYds; }, [](const TeamRecord& t) -> long { return t.OppPuntYds; }},
  // The season's interceptions are those the opponents threw; the allowed ones the team's own.
  {226, [](const Side& s) { return s.TeamInterceptions; }, [](const TeamRecord& t) -> long { return t.OppPassInt; }, [](const TeamRecord& t) -> long { return t.PassInt; }},
  {227, [](const Side& s) { return s.TeamInterceptionYards; }, nullptr, nullptr},
  {228, [](const Side& s) { return s.TeamInterceptionTouchdowns; }, nullptr, nullptr},
  {229, [](const Side& s) { return s.FumblesToday; }, [](const TeamRecord& t) -> long { return t.Fumbles; }, [](const TeamRecord& t) -> long { return t.OppFumbles; }},
  {230, [](const Side& s) { return s.GameFieldGoalAttempts; }, [](const TeamRecord& t) -> long { return t.FgAtt; }, [](const TeamRecord& t) -> long { return t.OppFgAtt; }},
  {231, [](const Side& s) { return s.GameFieldGoalsMade; }, [](const TeamRecord& t) -> long { return t.FgMade; }, [](const TeamRecord& t) -> long { return t.OppFgMade; }},
  {233, [](const Side& s) { return s.GameExtraPointAttempts; }, [](const TeamRecord& t) -> long { return t.XpAtt; }, [](const TeamRecord& t) -> long { return t.OppXpAtt; }},
  {234, [](const Side& s) { return s.GameExtraPointsMade; }, [](const TeamRecord& t) -> long { return t.XpMade; }, [](const TeamRecord& t) -> long { return t.OppXpMade; }},
  {236, Touchdowns, nullptr, nullptr},
  {237, [](const Side& s) { return s.PenaltiesToday; }, [](const TeamRecord& t) -> long { return t.Penalties; }, [](const TeamRecord& t) -> long { return t.OppPenalties; }},
  {238, [](const Side& s) { return s.PenaltyYardsToday; }, [](const TeamRecord& t) -> long { return t.PenaltyYds; }, [](const TeamRecord& t) -> long { return t.OppPenaltyYds; }},
};

// Fewest categories: the game entry (0 when the game does not count), the opponents' total
// of this game, and the season total allowed.
struct FewestCategory {
  // These entries get no opponents' offset, because they already describe what the team allowed.
  // The season entry is 100 higher, so 291 becomes 391.
  int entry;
  // Called with the opposing side, not the one credited with the record. Null leaves the category
  // to the season alone, as for points and rushing touchdowns.
  GameTotal game;
  // Must be set in every row, since OfferTeamSeasons calls it without a test.
  SeasonTotal allowed;
};

const FewestCategory kFewestCategories[] = {
  {291, nullptr, [](const TeamRecord& t) -> long { return t.PointsAgainst; }},
  {292, [](const Side& s) { return s.PassAttemptsToday; }, [](const TeamRecord& t) -> long { return t.OppPassAtt; }},
  {293, [](const Side& s) { return s.PassCompletionsToday; }, [](const TeamRecord& t) -> long { return t.OppPassCmp; }},
  {294, [](const Side& s) { return s.PassYardsToday; }, [](const TeamRecord& t) -> long { return t.OppPassYds; }},
  {295, [](const Side& s) { return s.RushAttemptsToday; }, [](const TeamRecord& t) -> long { return t.OppRushAtt; }},
  {296, [](const Side& s) { return s.TeamRushYards; }, [](const TeamRecord& t) -> long { return t.OppRushYds; }},
  {297, nullptr, [](const TeamRecord& t) -> long { return t.OppRushTD; }},
  {298, [](const Side& s) { return s.FirstDownsToday; }, [](const TeamRecord& t) -> long { return t.OppFirstDowns; }},
};
// clang-format on

constexpr int kOpponentOffset = 47;
// Shared by players and teams: a player's rushing yards go to entry 2 for the game and 102 for the
// season.
constexpr int kSeasonOffset = 100;

// Meant to live for one update only, because it keeps the date texts it has worked out. It changes
// the records in the world directly and leaves loading and saving to the caller.
class BookUpdate {
 public:
  explicit BookUpdate(World& w) : w_(w) {}

  // Offers value v of the current side (and player slot, for entries up to 200) to entry e.
  void Offer(int entry, long v, Test test) {
    // Looking at the fifth place is enough because Post leaves the five in falling order.
    const LeagueRecordEntry& fifth = w_.league.RecordsTable[5][entry];
    bool enters = false;
    switch (test) {
      case Test::AtLeast: enters = v >= fifth.RecordValue; break;
      case Test::Above: enters = v > fifth.RecordValue; break;
      // The blank test is needed for an unused place, whatever value it holds.
      case Test::Fewest: enters = v >= fifth.RecordValue || fifth.RecordHolder.IsBlank(); break;
    }
    if (enters) Post(entry, v);
  }

  // The side being credited, 1 or 2. It selects the team named in the record and the cached season
  // text.
  int side = 1;
  // Read only for entries up to 200, so the team entries work without it.
  int slot = 0;
  // Decides between a season year and a game date in the record, and whether an existing entry may
  // be updated in place.
  bool season = false;

 private:
  void Post(int entry, long v) {
    auto& book = w_.league.RecordsTable;
    const TeamRecord& team = w_.sides[side].SideTeamHeader;
    // Views into the players and the team header, which a post never changes.
    const std::string_view holder =
        entry <= 200 ? w_.sides[side].Players[slot].ShortName.View() : team.City.View().substr(0, 10);
    // Cut and trimmed the same way as when it was stored, or the comparison below would not
    // recognise the team's earlier entry.
    const std::string_view abbreviation = TrimView(team.Abbreviation.View().substr(0, 3));
    // Without an earlier entry, the new record replaces the fifth best.
    int rank = 5;
    if (season) {
      // The same player or team in the same season is updated in place, never listed twice.
      const std::string_view trimmedHolder = TrimView(holder);
      // Rank 5 need not be searched, as it is the place taken by default.
      for (int k = 1; k <= 4; ++k) {
        const LeagueRecordEntry& e = book[k][entry];
        // The year is part of the match, so the same player's seasons of two different years can
        // stand side by side in the book.
        if (e.RecordHolder.View() == trimmedHolder && e.RecordTeam.View() == abbreviation &&
            Val(e.RecordDate.View()) == team.SeasonYear)
          rank = k;
      }
    }
    LeagueRecordEntry& target = book[rank][entry];
    target.RecordValue = v;
    target.RecordHolder = holder;
    target.RecordTeam = abbreviation;
    // The season search above reads this text back as a year, so season records must hold the year
    // and not a date.
    target.RecordDate = season ? SeasonText(team) : GameDate();
    // Sorts into falling order, wherever the new value was written. With 10, 8, 7, 5 and a new 9
    // in fifth place, the 9 moves to second and the result is 10, 9, 8, 7, 5. Equal values are not
    // exchanged.
    for (int j = 1; j <= 5; ++j)
      for (int i = j; i <= 5; ++i)
        if (book[j][entry].RecordValue < book[i][entry].RecordValue) std::swap(book[j][entry], book[i][entry]);
  }

  // Both dates are the same at every post of an update, so each is worked out once: the
  // game's date (the clock's day unless the game is given one) and each side's season.
  const std::string& GameDate() {
    if (!gameDate_) gameDate_ = GameDateText(w_);
    return *gameDate_;
  }
  // The text is cached by side and not by the team passed in, so the team must be the current
  // side's header, as it is in Post.
  const std::string& SeasonText(const TeamRecord& team) {
    std::optional<std::string>& text = seasonTexts_[side == 1 ? 0 : 1];
    if (!text) text = Str(static_cast<long>(team.SeasonYear));
    return *text;
  }

  World& w_;
  std::optional<std::string> gameDate_;
  // Index 0 belongs to side 1 and index 1 to side 2.
  std::optional<std::string> seasonTexts_[2];
};

// One figure out of range rejects the player's whole game line, since the others may be damaged
// too. The limits are exclusive: a run of 99 yards passes and 100 does not. The season line is not
// judged by this test.
bool PlausibleGameLine(const StatLine& l) {
  return l.RushLong < 100 && l.ReceivingLong < 100 && l.PassLong < 100 && l.RushAttempts < 100 &&
         l.Receptions < 100 && l.PassAttempts < 100 && l.ExtraPointsAttempted < 20 && l.FieldGoalsAttempted < 20 &&
         l.KickReturns < 20;
}

void OfferTeamGames(World& w, BookUpdate& book) {
  for (int side = 1; side <= 2; ++side) {
    book.side = side;
    const Side& other = w.sides[3 - side];
    // No category table offers to entries 201 and 202; their top values are simply reset here for
    // both sides.
    w.league.RecordsTable[1][201].RecordValue = 0;
    w.league.RecordsTable[1][202].RecordValue = 0;
    // The points entry must be singled out before the call, because its game function is null.
    const auto value = [&](const TeamCategory& c, int whose) {
      return c.entry == kPointsEntry ? long{w.game.Score[whose]} : c.game(w.sides[whose]);
    };
    // With a score of 24 to 17, side 1 offers 24 to entry 203 and then 17 to entry 250, and side 2
    // does the reverse. Both are credited to the side in book.side.
    for (const TeamCategory& c : kTeamCategories) book.Offer(c.entry, value(c, side), Test::AtLeast);
    for (const TeamCategory& c : kTeamCategories)
      book.Offer(c.entry + kOpponentOffset, value(c, 3 - side), Test::AtLeast);
    // The opponents' total is turned round: 212 passing yards allowed are offered as 9787.
    for (const FewestCategory& c : kFewestCategories)
      if (c.game != nullptr) book.Offer(c.entry, kFewestBase - c.game(other), Test::Fewest);
  }
}

// The caller must have set book.season, so that a team's growing totals replace its earlier entry
// of the same season and do not fill several places.
void OfferTeamSeasons(World& w, BookUpdate& book) {
  for (int side = 1; side <= 2; ++side) {
    book.side = side;
    const TeamRecord& t = w.sides[side].SideTeamHeader;
    // Wins and losses have no row in the category table, as they come from the season record
    // alone.
    book.Offer(301, t.Wins, Test::AtLeast);
    book.Offer(302, t.Losses, Test::AtLeast);
    for (const TeamCategory& c : kTeamCategories)
      if (c.own != nullptr) book.Offer(c.entry + kSeasonOffset, c.own(t), Test::AtLeast);
    for (const TeamCategory& c : kTeamCategories)
      if (c.allowed != nullptr) book.Offer(c.entry + kSeasonOffset + kOpponentOffset, c.allowed(t), Test::AtLeast);
    const long games = long{t.Wins} + t.Losses + t.Ties;
    // Fewest totals count only when the schedule is complete. After 3 of 16 games nearly every
    // team would otherwise hold a record for points allowed. Ties are part of the count, so 9
    // wins, 6 losses and 1 tie make 16.
    if (games != w.league.LeagueRules.RegularSeasonGames) continue;
    for (const FewestCategory& c : kFewestCategories)
      book.Offer(c.entry + kSeasonOffset, kFewestBase - c.allowed(t), Test::Fewest);
  }
}

void OfferPlayers(World& w, BookUpdate& book, bool season) {
  book.season = season;
  w.scratch.StatLineMode = season ? kSeasonLine : kGameLine;
  for (int side = 1; side <= 2; ++side) {
    book.side = side;
    Side& s = w.sides[side];
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      StatLine& game = s.StatLines[kGameLine][slot];
      // The game line decides in both passes: a player who did not appear in this game has no new
      // season figures to offer. The team test keeps out a player whose own record names another
      // team.
      if (game.Games == 0 || s.Players[slot].PlayerTeam != s.SideTeamNumber) continue;
      StatLine& replay = s.StatLines[kSeasonLine][slot];
      if (!season) {
        // Leaves before the cuts below, so a rejected line is not changed either.
        if (!PlausibleGameLine(game)) continue;
        // A damaged return total would hold the record for good; it is cut where it lies.
        game.KickReturnYardage = std::min<long>(game.KickReturnYardage, 500);
        // The season total is cut during the game pass, which is why that pass must come before
        // the season pass offers it.
        replay.KickReturnYardage = std::min<long>(replay.KickReturnYardage, 2500);
      }
      // Post looks up the holder's name by this slot, so it must be set before the first offer.
      book.slot = slot;
      const StatLine& line = season ? replay : game;
      // Categories count from 1 and the table from 0. The highest entry is 63 for a game and 163
      // for a season, both within the 200 that Post treats as players.
      for (int g = 1; g <= 63; ++g) {
        const PlayerCategory& c = kPlayerCategories[g - 1];
        book.Offer(g + (season ? kSeasonOffset : 0), c.figure(line), c.test);
      }
    }
  }
}

}  // namespace

void UpdateAllTimeRecords(World& w) {
  // Leaves before anything is loaded, so a playoff game neither changes nor rewrites the book.
  if (w.game.PlayoffGame == "Y") return;
  LoadRecords(w);
  // The stat sheets' team totals must hold this game's figures, whatever window is open.
  const int forced = w.completion.TeamTotalsForced;
  w.completion.TeamTotalsForced = 1;
  w.scratch.StatLineMode = kGameLine;
  for (int side = 1; side <= 2; ++side) {
    // ComputeTeamStatTotals takes no side argument, so the side and its team are handed over in
    // the scratch state.
    w.scratch.LoopSide = side;
    w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
    ComputeTeamStatTotals(w);
  }
  w.completion.TeamTotalsForced = forced;
  // Created after the totals are computed, and new for each update, so no date is carried over
  // from an earlier game.
  BookUpdate book(w);
  book.season = false;
  OfferTeamGames(w, book);
  book.season = true;
  OfferTeamSeasons(w, book);
  // The game pass goes first because it cuts the return yards that the season pass then offers.
  OfferPlayers(w, book, false);
  OfferPlayers(w, book, true);
  // The season line is the mode left behind on return, whatever was set before the call.
  w.scratch.StatLineMode = kSeasonLine;
  SaveRecords(w);
}

}  // namespace tf
