// The league leaders' pool: the chosen teams' eligible players read from the league's files
// for one statistics line and filed into the fourteen candidate lists.

#include "leaders/LeadersPool.h"

#include <algorithm>

#include "data/Folders.h"
#include "data/Setup.h"
#include "data/PlayerFiles.h"
#include "game/loading/LoadLeague.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {

// Builds the in-memory pool that leader listings draw from. LoadLeaders turns the setup record's
// choices into division and team flags, reads the team records, then walks the rosters and hands
// each kept player to FileIntoLists. The candidate lists hold entry numbers counted from 1, not
// copies, so sorting a list moves no entry, and the numbers hold only until the next clear. A
// changed conference has to go through StoreLeaderConference before loading, because loading only
// adds division flags.
void LeadersPool::Clear() {
  Entries.clear();
  for (std::vector<int>& list : Lists) list.clear();
  HighlightItems.clear();
}

namespace {

// A player's line passes when it is plausible: 1 to 30 games, fewer than 6 safeties, fewer
// than 1000 rushing attempts and fewer than 32 two-point conversions.
bool Plausible(const StatLine& l) {
  // The lower bound on games also drops a player whose line is all zero.
  return l.Games >= 1 && l.Games <= 30 && l.Safeties < 6 && l.RushAttempts < 1000 && l.TwoPointConversionsMade < 32;
}

void FileIntoLists(LeadersPool& pool, int entry) {
  const LeaderPoolEntry& e = pool.Entry(entry);
  const StatLine& l = e.Line;
  const PassingSplitsRecord& s = e.Splits;
  const auto add = [&](LeaderCategory c, bool passes) {
    if (passes) pool.List(c).push_back(entry);
  };
  const long scoring = long{l.Safeties} + l.TwoPointConversionsMade + l.FieldGoalsMade + l.ExtraPointsMade +
                       l.FumbleTouchdowns + l.PuntReturnTouchdowns + l.KickReturnTouchdowns + l.InterceptionTouchdowns +
                       l.ReceivingTouchdowns + l.RushTouchdowns;
  add(LeaderCategory::Scoring, scoring != 0);
  add(LeaderCategory::Rushing, l.RushAttempts > 0);
  add(LeaderCategory::Receiving, l.Receptions != 0);
  add(LeaderCategory::Passing, l.PassAttempts > 0);
  add(LeaderCategory::KickReturns, l.KickReturns != 0);
  add(LeaderCategory::PuntReturns, l.PuntReturns > 0);
  add(LeaderCategory::Interceptions, l.Interceptions != 0);
  add(LeaderCategory::Tackles, l.Tackles != 0);
  add(LeaderCategory::Sacks, long{l.Sacks} + l.Hurries != 0);
  add(LeaderCategory::Fumbles, long{l.Fumbles} + l.FumblesRecovered != 0);
  add(LeaderCategory::Penalty, s.Penalties != 0);
  add(LeaderCategory::Blocking, s.BadRuns != 0 || s.BigHoles != 0 || s.SacksAllowed != 0);
  // Element 2 of KickoffTouchbacks lets in a player who has no field goal or extra point attempts.
  add(LeaderCategory::Kicking, long{l.ExtraPointsAttempted} + l.FieldGoalsAttempted + e.Ratings.KickoffTouchbacks[2] > 0);
  add(LeaderCategory::Punting, l.Punts != 0);
}

}  // namespace

void StoreLeaderConference(World& w, int index) {
  w.program.BBsetup.LeaderConference = static_cast<std::uint8_t>(std::max(index, 0));
  SaveSetup(w);
  LoadSetup(w);
  // LoadLeaders sets flags and clears none, so without this a change from conference 1 to 2 would
  // keep divisions 1, 2, 3 and 7 in the pool.
  for (int d = 1; d <= 18; ++d) w.windows.DivisionIncludeFlags[d] = 0;
}

void LoadLeaders(World& w, LeadersPool& pool) {
  const int conference = w.program.BBsetup.LeaderConference;
  Arr<int, 1, 18>& divisions = w.windows.DivisionIncludeFlags;
  if (conference == 0) {
    for (int d = 1; d <= 18; ++d) divisions[d] = 1;
  } else if (conference == 1) {
    for (int d : {1, 2, 3, 7}) divisions[d] = 1;
  } else if (conference == 2) {
    for (int d : {4, 5, 6, 8}) divisions[d] = 1;
  } else if (conference - 2 <= 18) {
    // Choices from 3 up name one division: 3 is division 1 and 20 is division 18.
    divisions[conference - 2] = 1;
  }
  const int line = w.program.BBsetup.LeaderMinimumList + 1;
  w.scratch.StatLineMode = line;
  for (int t = 1; t <= kMaxTeams; ++t) w.windows.TeamIncludeFlags[t] = divisions[DivisionOfSlot(t)] == 1 ? 1 : 0;
  pool.Clear();
  pool.HighlightItems.push_back("-----");

  const RecordFile teams(InLeagueFolder(w, "TEAMS"), sizeof(TeamRecord), RecordFile::Mode::Read);
  const RecordFile misc(InLeagueFolder(w, "TEAMMISC"), sizeof(TeamMiscRecord), RecordFile::Mode::Read);
  for (int t = 1; t <= kMaxTeams; ++t) {
    // Record numbers equal team slots, so passing over an unnamed slot does not shift the teams
    // after it.
    if (RTrim(w.league.CityNames[t]).empty()) continue;
    TeamRecord team{};
    teams.Read(t, team);
    pool.TeamAbbreviation[t] = LeftAlign(team.Abbreviation.GetRightTrimmed(), 3);
    pool.HighlightItems.push_back(Trim(team.Abbreviation.Get()));
    if (line == 1) {
      const long year = team.SeasonYear;
      // For example, 1959 gives 12 games, 1975 gives 14 and 1976 gives 16.
      pool.TeamGames[t] = year > 1975 ? 16 : (year >= 1960 ? 14 : 12);
    } else {
      pool.TeamGames[t] = long{team.Wins} + team.Losses + team.Ties;
    }
    TeamMiscRecord settings{};
    misc.Read(t, settings);
    pool.TeamForeColor[t] = settings.HomeForeColor;
    pool.TeamBackColor[t] = settings.HomeBackColor;
  }
  ReturnToProgramFolder(w);

  for (int t = 1; t <= kMaxTeams; ++t) {
    if (RTrim(w.league.CityNames[t]).empty() || w.windows.TeamIncludeFlags[t] != 1) continue;
    const RosterImage roster = RosterImage::Load(w, t);
    const long players = CLng(static_cast<double>(roster.Bytes().size()) / 700);
    for (int slot = 1; slot <= std::min<long>(players, kPlayersPerTeam); ++slot) {
      const auto record = [slot](BlockPart part) { return RosterRecordNumber(RosterLayout::Blocks800, slot, part); };
      LeaderPoolEntry entry;
      roster.Read(record(BlockPart::Player), entry.Player);
      roster.Read(record(line == 1 ? BlockPart::Line1 : BlockPart::Line2), entry.Line);
      if (line == 2) {
        roster.Read(record(BlockPart::PassingSplits), entry.Splits);
        roster.Read(record(BlockPart::Ratings), entry.Ratings);
      }
      const int teamByte = entry.Player.PlayerTeam;
      // The stored team byte has to be tested here, before the next step overwrites it with the
      // slot number.
      if (teamByte == 0 || teamByte == 255 || !Plausible(entry.Line)) continue;
      entry.Player.PlayerTeam = t;
      entry.Name = LeftAlign(entry.Player.ShortName.GetRightTrimmed(), 10) + " " + pool.TeamAbbreviation[t];
      pool.Entries.push_back(std::move(entry));
      // The size after the append is the new entry's number, counted from 1 as Entry() expects.
      FileIntoLists(pool, static_cast<int>(pool.Entries.size()));
    }
  }
}

double LeaderPoolPasserRating(const LeadersPool& pool, int entry) {
  const StatLine& l = pool.Entry(entry).Line;
  const double a = l.PassAttempts;
  if (a == 0) return 0;
  const auto limit = [](double v) { return std::min(std::max(v, 0.0), 2.375); };
  // Each of the four parts ends between 0 and 2.375. For 20 of 30 passes, 250 yards, 2 touchdowns
  // and 1 interception they are 1.833, 1.333, 1.542 and 1.333; their sum of 6.042 times 100 / 6 is
  // 100.69, rounded to 100.7.
  const double completion = limit((100 * l.Completions / a - 30) / 47.5 * 2.375);
  const double touchdown = std::min(100 * l.PassingTouchdowns / a * 0.2, 2.375);
  const double interception = std::max(9.5 - 100 * l.InterceptionsThrown / a, 0.0) / 9.5 * 2.375;
  const double yards = limit((l.PassingYards / a - 3) / 9.5 * 2.375);
  const double rating = Int(100 * (completion + yards + touchdown + interception) / 6 * 10 + 0.5) / 10;
  return std::max(rating, 0.0);
}

void LeaderExchangeSort(std::vector<int>& list, const std::function<double(int)>& key, bool descending, bool held,
                        const std::function<void(int, int)>& beforeCompare) {
  const long n = static_cast<long>(list.size());
  for (long j = 0; j < n; ++j) {
    // Holding the key changes only how ties fall. Sorting 3A, 3B, 4 downward gives 4, 3A, 3B with
    // a held key, but 4, 3B, 3A with a fresh one, because the displaced 3A is then compared by its
    // own key.
    const double heldKey = held ? key(list[static_cast<std::size_t>(j)]) : 0;
    for (long i = 0; i <= j; ++i) {
      int& a = list[static_cast<std::size_t>(i)];
      int& b = list[static_cast<std::size_t>(j)];
      // Runs before the fresh keys are read, so it can prepare what they depend on; a held key has
      // already been taken by then.
      if (beforeCompare) beforeCompare(a, b);
      const double ki = key(a);
      const double kj = held ? heldKey : key(b);
      if (descending ? ki < kj : ki > kj) std::swap(a, b);
    }
  }
}

}  // namespace tf
