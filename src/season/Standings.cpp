/*
 * Turns the league's team records and score lines into division places and playoff seeds, all kept
 * in World::standings. RankTeamStandings drives the work: it clears old results, ranks scoring
 * from the team grid, gives each slot its division and conference, reads the teams and derives the
 * comparison keys before FillRankingPlace is called for each place. The steps feed one another:
 * the split records need the divisions and the score lines, the split keys need the recounted
 * records, and the ordering comes after every key. The slot and division functions are plain
 * arithmetic over a fixed layout and hold no state.
 */
#include "season/Standings.h"

#include <array>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "data/Folders.h"
#include "data/TeamFiles.h"
#include "season/PlayoffSeeding.h"
#include "season/ScoreLines.h"
#include "season/TeamGrid.h"
#include "season/TieBreaks.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// A grid with fewer columns has not been built by the main window yet.
constexpr long kBuiltGridColumns = 10;
// A record of this many games or more is no season: its standing figure is that of no games.
constexpr long kMostSeasonGames = 50;
// Up to this season ties are left out of the winning percentage.
constexpr int kLastSeasonWithoutTies = 1971;

// First slot of divisions 1..8; the divisions after them take blocks of 12 from slot 73.
constexpr std::array<int, 9> kFirstSlotOfDivision = {0, 1, 17, 33, 9, 25, 41, 49, 61};
// Division of each block of 8 slots among 1..48.
constexpr std::array<int, 6> kDivisionOfEightBlock = {1, 4, 2, 5, 3, 6};
constexpr int kFirstTwelveBlockSlot = 49;
// Follows from the layout: divisions 7 and 8 take 12 slots each from 49, so 49 + 2 * 12 = 73 is
// where division 9 begins.
constexpr int kFirstUnseededSlot = 73;
constexpr int kLastEightSlotDivision = 6;
constexpr int kLastSeededDivision = 8;

void CheckDivision(int division) {
  if (division < 1 || division > kDivisionCount) IndexFault(division, 1, kDivisionCount);
}

void CheckSlot(int slot) {
  if (slot < 1 || slot > kMaxTeams) IndexFault(slot, 1, kMaxTeams);
}

// The two line numbers of a score line that name slots, when both do.
bool NamesTwoSlots(const GameScoreRecord& line) {
  // Both numbers index per-slot arrays in the callers, so a line with 0 or an out-of-range slot on
  // either side has to be skipped.
  return line.ScoreTeam >= 1 && line.ScoreTeam <= kMaxTeams && line.ScoreOpponent >= 1 &&
         line.ScoreOpponent <= kMaxTeams;
}

void Bump(U8& count) { count = count + 1; }  // saturates at 255

// Several figures are built by counting up (team counts, head-to-head wins), and others are left
// unwritten for unused slots or teams without conference games. Without this clear a second
// ranking would add to the first and keep stale values.
void ClearFigures(StandingsState& s) {
  s.DivisionTeamCount.Clear();
  s.ConferenceDivisionCount.Clear();
  s.StandingKey.Clear();
  s.DivisionKey.Clear();
  s.ConferenceKey.Clear();
  s.HeadToHeadWins.Clear();
  s.StrengthOfVictory.Clear();
  s.StrengthOfSchedule.Clear();
  s.ConferenceNetPoints.Clear();
  s.PointsScoredRank.Clear();
  s.PointsAllowedRank.Clear();
  s.RankedFlag.Clear();
}

// Sorts the grid on one column and gives every slot named in column 0 its row number.
void RankGridColumn(Table& grid, long column, GridSort order, StandingsState::PerSlot<int>& rank) {
  grid.Sort(column, order);
  // Heading rows are passed over, and the row number itself is the rank, so the rank depends on
  // the sort just done. A cell that gives no slot in range is ignored, and a slot absent from the
  // grid keeps its cleared rank.
  for (long row = grid.FixedRows(); row < grid.Rows(); ++row) {
    const double slot = Val(grid.Cell(row, kTeamGridTeamColumn));
    if (slot >= 1 && slot <= kMaxTeams) rank[static_cast<long>(slot)] = static_cast<int>(row);
  }
}

void SetLeagueShape(World& w) {
  StandingsState& s = w.standings;
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    s.TeamListOrder[slot] = SlotDivision(slot);
    s.TeamConference[slot] = SlotConference(slot);
    if (IsUsedSlot(w, slot)) ++s.DivisionTeamCount[s.TeamListOrder[slot]];
  }
  // Counts divisions that have a team, not teams: with teams in divisions 1, 2 and 4, conference 1
  // gets 2 and conference 2 gets 1. Divisions above 8 belong to no seeded conference and stay out.
  for (int d = 1; d <= kLastSeededDivision; ++d)
    if (s.DivisionTeamCount[d] >= 1) ++s.ConferenceDivisionCount[DivisionConference(d)];
}

void ReadTeams(World& w) {
  StandingsState& s = w.standings;
  ReadAllTeamRecords(w, s.RankingTeamHeaders);
  auto misc = std::make_unique<Arr<TeamMiscRecord, 1, kTransferSlot>>();
  ReadAllTeamMiscRecords(w, *misc);
  // The source is one switch for the whole league. It starts at the real-life records and moves to
  // the replayed ones as soon as one used team has a replayed game, so the two kinds are not mixed
  // in the standing keys.
  s.RecordSource = 1;
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (!IsUsedSlot(w, slot)) {
      // An empty slot gets a blank record, so figures left from a team that once held it cannot
      // count as an opponent's record.
      s.RankingTeamHeaders[slot] = TeamRecord{};
      continue;
    }
    w.league.TeamMisc[slot] = (*misc)[slot];
    if (SeasonRecordOf(s.RankingTeamHeaders[slot]).Games() > 0) s.RecordSource = 2;
  }
}

// The record the standings count for a slot: the replayed one, or the real-life one before
// any replayed game.
WonLostTied CountedRecord(const World& w, int slot) {
  return w.standings.RecordSource == 2 ? SeasonRecordOf(w.standings.RankingTeamHeaders[slot])
                                       : RealRecordOf(w.league.TeamMisc[slot]);
}

// The key is the winning share times 100000 plus wins minus losses, so equal shares are split by
// the margin. A 10-5-1 team gets 10.5 / 16 * 100000 + 5 = 65630; with ties left out it gets 10 /
// 15 * 100000 + 5, about 66671.67.
void SetStandingKeys(World& w) {
  StandingsState& s = w.standings;
  const bool tiesLeftOut = w.league.LeagueRules.SeasonYear <= kLastSeasonWithoutTies;
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (!IsUsedSlot(w, slot)) continue;
    const WonLostTied r = CountedRecord(w, slot);
    const long games = r.Games();
    if (games <= 0 || games >= kMostSeasonGames) {
      // On this scale 0.5 is close to nothing: it stands just above a winless 0-16 team, whose key
      // is -16, and below a 1-15 team at 6236.
      s.StandingKey[slot] = 0.5;
      continue;
    }
    double share = (r.Won + r.Tied / 2.0) / static_cast<double>(games);
    // A team with nothing but ties has games but no decisions, so the zero check keeps this from
    // dividing by zero.
    if (tiesLeftOut) share = r.Won + r.Lost == 0 ? 0.0 : static_cast<double>(r.Won) / static_cast<double>(r.Won + r.Lost);
    s.StandingKey[slot] = share * 100000 + static_cast<double>(r.Won - r.Lost);
  }
}

// Home, division and conference records from the home team's line of every game.

double SplitKey(long won, long lost, long tied) {
  // Equal shares are separated by the margin: 3-1 gives 7500 + 2 = 7502 and 6-2 gives 7500 + 4 =
  // 7504. No games gives 5000, the same as an even record.
  return 10000 * WinningShare(won, lost, tied, 0.5) + (won + tied / 2.0) - lost;
}

void SetSplitKeys(World& w) {
  StandingsState& s = w.standings;
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (!IsUsedSlot(w, slot)) continue;
    const TeamMiscRecord& m = w.league.TeamMisc[slot];
    s.DivisionKey[slot] = SplitKey(m.DivisionWins, m.DivisionLosses, m.DivisionTies);
    s.ConferenceKey[slot] = SplitKey(m.ConferenceWins, m.ConferenceLosses, m.ConferenceTies);
  }
}

// Head-to-head wins, strength of victory and of schedule, and conference net points, from
// each used slot's own lines.
void SetGameFigures(World& w) {
  StandingsState& s = w.standings;
  struct Sums {
    WonLostTied beaten, played;
    long conferenceGames = 0, conferenceNet = 0;
  };
  // Indexed directly by slot, with entry 0 unused.
  std::vector<Sums> sums(kMaxTeams + 1);
  for (const GameScoreRecord& line : s.ScoreLines) {
    if (!NamesTwoSlots(line) || !IsUsedSlot(w, line.ScoreTeam)) continue;
    const int team = line.ScoreTeam, opponent = line.ScoreOpponent;
    Sums& sum = sums[static_cast<std::size_t>(team)];
    // The two strengths may use different records: victory takes the opponent's replayed record,
    // while schedule takes whichever record the standings count. An opponent met twice is added
    // twice.
    const WonLostTied opponentRecord = SeasonRecordOf(s.RankingTeamHeaders[opponent]);
    const WonLostTied scheduleRecord = CountedRecord(w, opponent);
    if (line.ScoreTeamPoints > line.ScoreOpponentPoints) {
      int& wins = s.HeadToHeadWins[team][opponent];
      if (wins < 255) ++wins;
      sum.beaten.Won += opponentRecord.Won;
      sum.beaten.Lost += opponentRecord.Lost;
      sum.beaten.Tied += opponentRecord.Tied;
    }
    sum.played.Won += scheduleRecord.Won;
    sum.played.Lost += scheduleRecord.Lost;
    sum.played.Tied += scheduleRecord.Tied;
    if (s.TeamConference[team] == s.TeamConference[opponent]) {
      ++sum.conferenceGames;
      sum.conferenceNet += line.ScoreTeamPoints - line.ScoreOpponentPoints;
    }
  }
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    const Sums& sum = sums[static_cast<std::size_t>(slot)];
    s.StrengthOfVictory[slot] = WinningShare(sum.beaten.Won, sum.beaten.Lost, sum.beaten.Tied, 0.0);
    s.StrengthOfSchedule[slot] = WinningShare(sum.played.Won, sum.played.Lost, sum.played.Tied, 0.0);
    // An average per conference game: a win by 7 and a loss by 3 give 4 / 2 = 2.0. Without such a
    // game the cleared value stays.
    if (sum.conferenceGames >= 1)
      s.ConferenceNetPoints[slot] = static_cast<double>(sum.conferenceNet) / static_cast<double>(sum.conferenceGames);
  }
}

void OrderDivisions(World& w) {
  StandingsState& s = w.standings;
  RankingContext& ctx = s.Context;
  // Unused slots start with the flag already set, and the loop below asks for just as many places
  // as the division has used slots, so an empty division makes no call.
  for (int slot = 1; slot <= kMaxTeams; ++slot) s.RankedFlag[slot] = IsUsedSlot(w, slot) ? 0 : 1;
  for (int d = 1; d <= kDivisionCount; ++d) {
    ctx.RankDivision = d;
    ctx.CandidateFirst = DivisionFirstSlot(d);
    ctx.CandidateLast = DivisionLastSlot(d);
    for (int place = 1; place <= s.DivisionTeamCount[d]; ++place) {
      ctx.RankSlot = place;
      FillRankingPlace(w, RankingPlace::Division);
    }
  }
}

}  // namespace

void RecountSplitRecords(World& w) {
  StandingsState& s = w.standings;
  // The counts are only added to below, so every slot, used or not, must start from zero.
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    TeamMiscRecord& m = w.league.TeamMisc[slot];
    for (U8* count : {&m.HomeWins, &m.HomeLosses, &m.HomeTies, &m.DivisionWins, &m.DivisionLosses, &m.DivisionTies,
                      &m.ConferenceWins, &m.ConferenceLosses, &m.ConferenceTies})
      *count = 0;
  }
  for (const GameScoreRecord& line : s.ScoreLines) {
    // Taking the home team's line alone counts each game once; the visitor's division and
    // conference counts are updated from that same line.
    if (line.ScoreTeam != line.ScoreHomeTeam || !NamesTwoSlots(line)) continue;
    const int home = line.ScoreTeam, visitor = line.ScoreOpponent;
    TeamMiscRecord& h = w.league.TeamMisc[home];
    TeamMiscRecord& v = w.league.TeamMisc[visitor];
    // Needs the divisions and conferences from SetLeagueShape. Home slot 3 (division 1) beating
    // slot 20 (division 2) adds a home win and a conference win, and a conference loss for the
    // visitor, but nothing to the division counts.
    const bool division = s.TeamListOrder[home] == s.TeamListOrder[visitor];
    const bool conference = s.TeamConference[home] == s.TeamConference[visitor];
    if (line.ScoreTeamPoints > line.ScoreOpponentPoints) {
      Bump(h.HomeWins);
      if (division) Bump(h.DivisionWins), Bump(v.DivisionLosses);
      if (conference) Bump(h.ConferenceWins), Bump(v.ConferenceLosses);
    } else if (line.ScoreTeamPoints == line.ScoreOpponentPoints) {
      Bump(h.HomeTies);
      if (division) Bump(h.DivisionTies), Bump(v.DivisionTies);
      if (conference) Bump(h.ConferenceTies), Bump(v.ConferenceTies);
    } else {
      Bump(h.HomeLosses);
      if (division) Bump(h.DivisionLosses), Bump(v.DivisionWins);
      if (conference) Bump(h.ConferenceLosses), Bump(v.ConferenceWins);
    }
  }
}

int SlotDivision(int slot) {
  CheckSlot(slot);
  // Slot 20 falls in block 19 / 8 = 2, which is division 2; slot 9 falls in block 1, which is
  // division 4. From 49 on the arithmetic is direct: slot 60 gives 7 + 11 / 12 = 7 and slot 61
  // gives 8.
  if (slot < kFirstTwelveBlockSlot) return kDivisionOfEightBlock[static_cast<std::size_t>((slot - 1) / 8)];
  return 7 + (slot - kFirstTwelveBlockSlot) / 12;
}

int SlotConference(int slot) {
  CheckSlot(slot);
  if (slot < kFirstUnseededSlot) return DivisionConference(SlotDivision(slot));
  // Integer division again: slot 83 gives 3 + 35 / 12 = 5 and slot 84 gives 3 + 36 / 12 = 6.
  // Results start at 5 here, so they cannot be taken for the seeded conferences 1 and 2.
  return 3 + (slot - 48) / 12;
}

int DivisionFirstSlot(int division) {
  CheckDivision(division);
  if (division <= kLastSeededDivision) return kFirstSlotOfDivision[static_cast<std::size_t>(division)];
  // Division 9 starts at 73 and division 18 at 73 + 12 * 9 = 181, which makes its last slot 192.
  return kFirstUnseededSlot + 12 * (division - 9);
}

int DivisionLastSlot(int division) {
  return DivisionFirstSlot(division) + (division <= kLastEightSlotDivision ? 7 : 11);
}

int DivisionConference(int division) {
  CheckDivision(division);
  switch (division) {
    case 1: case 2: case 3: case 7: return 1;
    case 4: case 5: case 6: case 8: return 2;
    default: return 0;
  }
}

double WinningShare(double won, double lost, double tied, double whenNoGames) {
  const double games = won + lost + tied;
  // A tie is half a win: 9-6-1 gives 9.5 / 16 = 0.59375. The caller picks the figure for no games,
  // 0.5 for split keys and 0 for the strengths.
  return games > 0 ? (won + tied / 2) / games : whenNoGames;
}

WonLostTied SeasonRecordOf(const TeamRecord& team) { return {team.Wins, team.Losses, team.Ties}; }
WonLostTied RealRecordOf(const TeamMiscRecord& misc) { return {misc.RealWins, misc.RealLosses, misc.RealTies}; }

void RankTeamStandings(World& w) {
  StandingsState& s = w.standings;
  // Results are cleared before the grid check, so an unbuilt grid leaves empty standings rather
  // than those of an earlier ranking.
  s.WildCardOrder.Clear();
  s.DivisionWinnerSeeds.Clear();
  s.DivisionOrder.Clear();
  if (w.windows.TeamGrid.Cols() < kBuiltGridColumns) return;

  ClearFigures(s);
  RankGridColumn(w.windows.TeamGrid, kTeamGridPointsColumn, GridSort::GenericDescending, s.PointsScoredRank);
  RankGridColumn(w.windows.TeamGrid, kTeamGridOpponentsColumn, GridSort::GenericAscending, s.PointsAllowedRank);
  SetLeagueShape(w);
  ReadTeams(w);
  SetStandingKeys(w);

  s.ScoreLines = ReadScoreLines(w);
  s.ScoreLineCount = static_cast<long>(s.ScoreLines.size());
  ReturnToProgramFolder(w);

  // Must follow ReadTeams, which replaces the TeamMisc entries holding these counts, and come
  // before SetSplitKeys, which reads them.
  RecountSplitRecords(w);
  SetSplitKeys(w);
  SetGameFigures(w);
  OrderDivisions(w);

  SetDivisionPlaces(w);
  SeedWildCards(w);
  SeedDivisionWinners(w);
}

}  // namespace tf
