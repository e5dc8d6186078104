// The league's season leaders cache (record 1 of FbLeaders): the ten best of each category,
// changed only by offering the players of each game just played, never rebuilt from rosters.

#include <cstring>
#include <string>
#include <string_view>

#include "data/Folders.h"
#include "data/PasserRating.h"
#include "game/engine/completion/GameCompletion.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

inline constexpr std::string_view kLeadersFile = "FbLeaders";
inline constexpr std::size_t kLeadersRecordLength = 30000;
// Stride of the record's arrays. Changing it would move the entries in files already written, even
// though just the first kUsedCategories are offered.
constexpr int kCategories = 31;
constexpr int kUsedCategories = 24;
constexpr int kListed = 10;
// From this category on the figures are longest plays of a single game, where one player may hold
// several places.
constexpr int kFirstGameLong = 20;

// Positions run from 1 to 10, and the places of one category lie 31 apart: category 5, position 3
// is 5 + 31 * 3 = 98.
int Entry(int category, int position) { return category + kCategories * position; }

// The five arrays are parallel, so an entry has to move in all of them or a name would end up
// beside another player's value.
void SwapEntries(LeadersCacheRecord& r, int a, int b) {
  std::swap(r.LeaderName[a], r.LeaderName[b]);
  std::swap(r.LeaderTeamAbbrev[a], r.LeaderTeamAbbrev[b]);
  std::swap(r.LeaderValue[a], r.LeaderValue[b]);
  std::swap(r.LeaderSlot[a], r.LeaderSlot[b]);
  std::swap(r.LeaderTeamNumber[a], r.LeaderTeamNumber[b]);
}

// Exchange sort with the highest value first, which leaves the lowest at position 10, where Offer
// looks for the value to beat.
void SortLeaderCategory(LeadersCacheRecord& r, int category) {
  for (int j = 1; j <= kListed; ++j)
    for (int i = j; i <= kListed; ++i)
      if (r.LeaderValue[Entry(category, j)] < r.LeaderValue[Entry(category, i)])
        SwapEntries(r, Entry(category, j), Entry(category, i));
}

// Offer recognises a listed player by this text and his team's abbreviation. If the form of the
// name changed during a season, he would be entered a second time.
std::string LeaderNameOf(const World& w, int side, int slot) {
  const Side& s = w.sides[side];
  const bool surnameOnly =
      w.league.LeagueRules.LeagueType.Get() == "C" ||
      (s.StatLines[1][slot].SeasonYearCode == 124 && Trim(w.league.CityNames[1]) == "Florida" &&
       Trim(w.league.CityNames[2]) == "New York");
  const std::string name = surnameOnly ? s.PlayerLastName[slot] : s.PlayerFirstName[slot] + " " + s.PlayerLastName[slot];
  return PadRight(Left(name, 25), 25);
}

// A rate's value: yards (or makes) over the count, 0 below the count's minimum, scaled.
long Rate(double numerator, double count, double minimum, double scale) {
  // Too small a count gives 0 instead of a rate. After 3 games, 4 kick returns for 98 yards give
  // 24.5, stored with scale 10 as 245; 2 returns would give 0.
  const double rate = count < minimum ? 0 : numerator / count;
  return static_cast<long>(CInt(rate * scale));
}

struct Candidate {
  bool offered = false;  // count categories: beats the tenth; rates: a count above 0
  long value = 0;
};

// Categories below kFirstGameLong read StatLines[2], the later ones this game's StatLines[3].
// `tenth` is the value in the last place, which matters to the count categories alone.
Candidate Value(World& w, int category, int side, int slot, long games, long tenth) {
  const Side& s = w.sides[side];
  const StatLine& l = s.StatLines[2][slot];
  const StatLine& g = s.StatLines[3][slot];
  const auto count = [&](long v) { return Candidate{v > tenth, v}; };
  switch (category) {
    case 0: return count(l.RushYards);
    case 1: return count(l.RushTouchdowns);
    case 2: return count(l.Receptions);
    case 3: return count(l.ReceivingYards);
    case 4: return count(l.ReceivingTouchdowns);
    case 5: {
      if (l.PassAttempts <= 0) return {};
      // PasserRating takes its side, slot and line through scratch and leaves its result in
      // CalcValue, which is why UpdateLeaders saves LoopSide and puts it back.
      w.scratch.LoopSide = side;
      w.scratch.PlayerIndex = slot;
      w.scratch.StatLineMode = 2;
      PasserRating(w);
      // Fewer than 14 attempts per team game rate as 0: after 3 games a passer needs 42.
      if (l.PassAttempts < 14 * games) w.scratch.CalcValue = 0;
      return {true, static_cast<long>(CInt(w.scratch.CalcValue * 10))};
    }
    case 6: return count(l.PassingYards);
    case 7: return count(l.PassingTouchdowns);
    case 8: return count(l.Interceptions);
    case 9: return count(l.Sacks);
    case 10: return count(l.Tackles);
    case 11: return count(l.Stuffs);
    case 12: return count(l.ForcedFumbles);
    case 13: return count(l.Hurries);
    case 14: return count(l.PassesDefensed);
    case 15: return count(long{l.InterceptionTouchdowns} + l.FumbleTouchdowns);
    case 16:
      if (l.KickReturns <= 0) return {};
      return {true, Rate(l.KickReturnYardage, l.KickReturns, static_cast<double>(games), 10)};
    case 17:
      if (l.PuntReturns <= 0) return {};
      return {true, Rate(l.PuntReturnYards, l.PuntReturns, static_cast<double>(games), 10)};
    case 18:
      if (l.Punts <= 0) return {};
      return {true, Rate(l.PuntYardage, l.Punts, 3.0 * games, 10)};
    case 19:
      if (l.FieldGoalsAttempted <= 0) return {};
      // Scale 100 makes this a whole percentage: 9 of 12 field goals give 75.
      return {true, Rate(l.FieldGoalsMade, l.FieldGoalsAttempted, static_cast<double>(games), 100)};
    case 20: return count(g.KickReturnLong);
    case 21: return count(g.PuntReturnLong);
    case 22: return count(g.PuntLong);
    default: return count(g.FieldGoalLong);
  }
}

void Offer(World& w, LeadersCacheRecord& r, int category, int side, int slot, long games) {
  const Candidate c = Value(w, category, side, slot, games, r.LeaderValue[Entry(category, kListed)]);
  if (!c.offered) return;
  const Side& s = w.sides[side];
  const std::string name = LeaderNameOf(w, side, slot);
  const std::string abbreviation = Trim(s.SideTeamHeader.Abbreviation.Get());
  // The search covers places 1 to 9. A player already in tenth place needs no search, since that
  // is the default, and a newcomer in a count category replaces the tenth he has just beaten.
  int position = kListed;
  // Season figures overwrite the player's own earlier entry so that he is listed once; longest
  // plays skip this, as each game's play stands for itself.
  if (category < kFirstGameLong) {
    for (int p = 1; p < kListed; ++p)
      if (Trim(r.LeaderName[Entry(category, p)].Get()) == Trim(name) &&
          Trim(r.LeaderTeamAbbrev[Entry(category, p)].Get()) == abbreviation)
        position = p;
  }
  const int e = Entry(category, position);
  r.LeaderValue[e] = c.value;
  r.LeaderTeamAbbrev[e] = s.SideTeamHeader.Abbreviation.Get();
  r.LeaderSlot[e] = slot;
  r.LeaderTeamNumber[e] = s.SideTeamNumber;
  r.LeaderName[e] = name;
  // Sorted after every change, because the next offer takes the tenth entry as the lowest.
  SortLeaderCategory(r, category);
}

}  // namespace

void UpdateLeaders(World& w) {
  const int savedSide = w.scratch.LoopSide;
  LeadersCacheRecord& r = w.completion.LeagueLeadersCache;
  // A cache never loaded in this run (no window read it before the game) is read from the
  // file too, so that the lists of earlier games are never written over with empty ones.
  // The file is looked up only when it is read or written: a league without it costs a
  // listing of the league folder, and a hidden autoplay game with the cache loaded does
  // neither.
  if (w.game.GameInProgress == "N" || r.LeadersMarker != 99) ReadLeadersCache(w);
  // Still unmarked after the read means there are no lists to continue, so all categories start
  // empty. With values at 0, any positive count gets in.
  if (r.LeadersMarker != 99) {
    r.LeadersMarker = 99;
    for (int category = 0; category < kCategories; ++category)
      for (int position = 1; position <= kListed; ++position) {
        const int e = Entry(category, position);
        r.LeaderTeamAbbrev[e] = "0";
        r.LeaderName[e] = "";
        r.LeaderValue[e] = 0;
        r.LeaderSlot[e] = 0;
        r.LeaderTeamNumber[e] = 0;
      }
  }
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& team = w.sides[side].SideTeamHeader;
    // The games behind the minimums of the rate categories come from the team's record, not from
    // the player's own appearances.
    const long games = long{team.Wins} + team.Losses + team.Ties;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      // A player who did not appear in this game is not offered, and any entry he has stays as it
      // is.
      if (w.sides[side].StatLines[3][slot].Games == 0) continue;
      for (int category = 0; category < kUsedCategories; ++category) Offer(w, r, category, side, slot, games);
    }
  }
  w.scratch.StatLineMode = 2;
  w.scratch.LoopSide = savedSide;
  const bool hiddenAutoplay =
      w.game.GameInProgress == "Y" && w.game.ScheduledGame != "N" && w.screen.GameWindowShown == 0;
  // The lists then stay in memory alone until a later write; ReadLeadersCache is what keeps them
  // from being replaced by the older file meanwhile.
  if (hiddenAutoplay) return;
  WriteLeadersCache(w);
}

// Reads the file but keeps the lists in memory when they are ahead of it, then notes the file's
// content and path for the next comparison.
void ReadLeadersCache(World& w) {
  CompletionState& c = w.completion;
  const std::string path = InLeagueFolder(w, kLeadersFile);
  const RecordFile file(path, kLeadersRecordLength, RecordFile::Mode::Read);
  const LeadersCacheRecord onDisk = file.Read<LeadersCacheRecord>(1);
  // Memory wins only if it is marked, belongs to the same path and the file still has the bytes
  // last seen. After an unwritten game the file is unchanged and memory stays; if the file changed
  // or the league folder is another, the file's lists are taken.
  const bool newer = c.LeagueLeadersCache.LeadersMarker == 99 && c.LeadersCacheFile == path &&
                     std::memcmp(&onDisk, &c.LeadersCacheOnDisk, sizeof onDisk) == 0;
  if (!newer) c.LeagueLeadersCache = onDisk;
  c.LeadersCacheOnDisk = onDisk;
  c.LeadersCacheFile = path;
}

void WriteLeadersCache(World& w) {
  CompletionState& c = w.completion;
  const std::string path = InLeagueFolder(w, kLeadersFile);
  RecordFile file(path, kLeadersRecordLength, RecordFile::Mode::ReadWrite);
  file.Write(1, c.LeagueLeadersCache);
  // Noted after the write, so the next read finds the file equal to this copy and can tell a later
  // change in memory from a change on disk.
  c.LeadersCacheOnDisk = c.LeagueLeadersCache;
  c.LeadersCacheFile = path;
}

}  // namespace tf
