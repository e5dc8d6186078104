// After a league game: the teams' results with their splits and streaks, the two score
// lines, the team season totals, the team ratings and the scouting history.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "data/Folders.h"
#include "game/engine/completion/GameEndSteps.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Maps a team slot to a conference group. Slots 1 to 48 alternate between groups 1 and 2 in blocks
// of eight, 49 to 60 are group 1, 61 to 72 group 2, and from 73 on a new group starts every twelve
// slots: 84 gives 3 and 85 gives 4.
int ConferenceGroup(int slot) {
  if (slot >= 73) return 3 + (slot - 73) / 12;
  const int block = (slot - 1) / 8;  // 0..8
  if (slot >= 49 && slot <= 60) return 1;
  if (slot >= 61) return 2;
  // Reached for slots up to 48. Slot 10 lies in block 9/8 = 1, which is odd and gives group 2;
  // slot 17 lies in block 2 and gives group 1.
  return block % 2 == 0 ? 1 : 2;
}

// Returns a reference into the league's own table, so what callers change through it is changed in
// the league data at once.
TeamMiscRecord& Misc(World& w, int side) { return w.league.TeamMisc[w.sides[side].SideTeamNumber]; }

void Bump(U8& field) { field = Wide(field) + 1; }

}  // namespace

// Must run before PostTeamResults, which reads both flags to decide which split records to raise.
// Both start at "N", and the later tests can raise the conference flag but do not take it back.
void SetGameGroups(World& w) {
  std::string& division = w.completion.DivisionGame;
  std::string& conference = w.completion.ConferenceGame;
  division = "N";
  conference = "N";
  const int visitor = w.sides[1].SideTeamNumber;
  const int home = w.sides[2].SideTeamNumber;
  const int visitorDivision = w.league.TeamDivision[visitor];
  const int homeDivision = w.league.TeamDivision[home];
  if (visitorDivision == homeDivision) {
    division = "Y";
    conference = "Y";
  }
  // A division number outside the name table has no name to compare.
  const auto divisionName = [&](int d) { return d >= 1 && d <= 18 ? Left(w.league.DivisionNames[d], 7) : std::string(); };
  // Divisions whose names agree in their first seven characters count as one conference here. The
  // visitor's kind decides whether the names are compared at all.
  if (w.sides[1].SideTeamHeader.TeamKind.Get() == "C" && divisionName(visitorDivision) == divisionName(homeDivision))
    conference = "Y";
  // Applies to teams of any kind: even without a shared division or name, two slots of the same
  // group make it a conference game.
  if (ConferenceGroup(visitor) == ConferenceGroup(home)) conference = "Y";
}

// Posts the result to two places: overall wins, losses and ties go to the side's team header, the
// splits and streaks to the league's TeamMisc. The counts are raised in place, so it has to run
// once for a game.
void PostTeamResults(World& w) {
  const int visitorPoints = w.game.Score[1];
  const int homePoints = w.game.Score[2];
  const bool division = w.completion.DivisionGame == "Y";
  const bool conference = w.completion.ConferenceGame == "Y";
  const bool internet = w.net.InternetHostSide > 0;
  if (visitorPoints == homePoints) {
    for (int side = 1; side <= 2; ++side) {
      TeamMiscRecord& m = Misc(w, side);
      Bump(w.sides[side].SideTeamHeader.Ties);
      // A tie ends a winning or losing streak; the next decided game starts again at 1 or -1.
      m.StreakCount = 0;
      if (division) Bump(m.DivisionTies);
      if (conference) Bump(m.ConferenceTies);
      if (internet) Bump(m.InternetTies);
    }
    Bump(Misc(w, 2).HomeTies);
    return;
  }
  const int winner = homePoints > visitorPoints ? 2 : 1;
  const int loser = 3 - winner;
  TeamMiscRecord& wm = Misc(w, winner);
  TeamMiscRecord& lm = Misc(w, loser);
  Bump(w.sides[winner].SideTeamHeader.Wins);
  Bump(w.sides[loser].SideTeamHeader.Losses);
  // One signed number holds the streak, positive for wins and negative for losses. A winner at 3
  // goes to 4 and one at -2 goes to 1; a loser at -1 goes to -2 and one at 4 goes to -1.
  wm.StreakCount = wm.StreakCount > 0 ? wm.StreakCount + 1 : 1;
  lm.StreakCount = lm.StreakCount < 0 ? lm.StreakCount - 1 : -1;
  // Side 2 is the home team, and the home split is kept for it alone. The visitor's record gets no
  // entry for playing away.
  Bump(winner == 2 ? Misc(w, 2).HomeWins : Misc(w, 2).HomeLosses);
  if (division) {
    Bump(wm.DivisionWins);
    Bump(lm.DivisionLosses);
  }
  if (conference) {
    Bump(wm.ConferenceWins);
    Bump(lm.ConferenceLosses);
  }
  if (internet) {
    Bump(wm.InternetWins);
    Bump(lm.InternetLosses);
  }
}

// Builds the line from one side's point of view; 3 - side gives the opponent. The wins, losses and
// ties are read from the team header as it stands, so PostTeamResults must have run for them to
// include this game. The box number, week and internet mark are left for AppendScoreLines.
GameScoreRecord ScoreLineOfSide(const World& w, int side) {
  const TeamRecord& own = w.sides[side].SideTeamHeader;
  GameScoreRecord rec{};
  rec.ScoreTeam = w.sides[side].SideTeamNumber;
  rec.ScoreOpponent = w.sides[3 - side].SideTeamNumber;
  rec.ScoreHomeTeam = w.sides[2].SideTeamNumber;
  rec.ScoreTeamPoints = w.game.Score[side];
  rec.ScoreOpponentPoints = w.game.Score[3 - side];
  rec.ScoreSide = side;
  rec.ScoreTemperature = w.play.GameTemperature;
  rec.ScoreWindText = w.game.GameWindText;
  rec.ScorePrecipitation = w.game.GamePrecipitation;
  rec.ScoreWinsAfter = own.Wins.Get();
  rec.ScoreLossesAfter = own.Losses.Get();
  rec.ScoreTiesAfter = own.Ties.Get();
  rec.ScoreLayoutMarker = 11;
  return rec;
}

void AppendScoreLines(World& w) {
  // Fetched once ahead of the loop, so both lines of a game carry the same box number.
  const long number = GameNumberFromScores(w, 0.5);
  const std::string path = InLeagueFolder(w, kGameScoresFile);
  const bool internet = w.net.InternetHostSide > 0 || w.net.InternetHosting == "Y";
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& home = w.sides[2].SideTeamHeader;
    GameScoreRecord rec = ScoreLineOfSide(w, side);
    rec.ScoreBoxNumber = number;
    const bool scheduled = w.game.ScheduledGame == "Y" && w.scratch.SkedGameIndex > 0;
    // Without a schedule entry the week is the number of games the home team has played: a 5-3-1
    // record gives week 9. The home record is used for both sides, so the two lines agree.
    rec.ScoreWeek = scheduled ? long{w.league.Schedule[w.scratch.SkedGameIndex].Week}
                              : long{home.Wins} + home.Losses + home.Ties;
    rec.ScoreInternetGame = internet ? "Y" : "N";
    RecordFile file(path, kGameScoreRecordLength, RecordFile::Mode::ReadWrite);
    // Records are numbered from 1, so the next free one is the count of whole records plus one.
    // The length is read again for the second side, which puts its line after the first.
    file.Write(static_cast<long>(file.LengthBytes() / kGameScoreRecordLength) + 1, rec);
  }
}

namespace {

// Adds to a stored total of whatever field type is passed in. The amount may be negative, as a
// team's rushing yards can be.
template <typename F>
void Raise(F& field, long by) {
  field = Wide(field) + by;
}

}  // namespace

// Adds one game to a team's season record, pairing each own figure with the same figure of the
// opponent. The Side fields must hold this game's numbers: ComputeTeamStatTotals in mode 1 or 2
// puts season figures into several of them, and those would then be added on top of the season.
void AddHeaderTotals(TeamRecord& t, const Side& own, const Side& opp, long ownPoints, long oppPoints) {
  Raise(t.SackYdsLost, own.GameSackYardsLost);
  Raise(t.OppSackYdsLost, opp.GameSackYardsLost);
  Raise(t.Penalties, own.PenaltiesToday);
  Raise(t.OppPenalties, opp.PenaltiesToday);
  Raise(t.PenaltyYds, own.PenaltyYardsToday);
  Raise(t.OppPenaltyYds, opp.PenaltyYardsToday);
  Raise(t.PointsFor, ownPoints);
  Raise(t.PointsAgainst, oppPoints);
  Raise(t.Fumbles, own.FumblesToday);
  Raise(t.OppFumbles, opp.FumblesToday);
  Raise(t.RushAtt, own.RushAttemptsToday);
  Raise(t.OppRushAtt, opp.RushAttemptsToday);
  Raise(t.RushYds, own.TeamRushYards);
  Raise(t.OppRushYds, opp.TeamRushYards);
  // Rushing and passing touchdowns and fumbles come from the player lines summed by
  // ComputeTeamStatTotals, so a line it rejects as implausible is missing here too.
  Raise(t.RushTD, own.TeamRushTouchdowns);
  Raise(t.OppRushTD, opp.TeamRushTouchdowns);
  Raise(t.PassAtt, own.PassAttemptsToday);
  Raise(t.OppPassAtt, opp.PassAttemptsToday);
  Raise(t.PassCmp, own.PassCompletionsToday);
  Raise(t.OppPassCmp, opp.PassCompletionsToday);
  Raise(t.PassYds, own.PassYardsToday);
  Raise(t.OppPassYds, opp.PassYardsToday);
  Raise(t.Sacked, own.SackedToday);
  Raise(t.OppSacked, opp.SackedToday);
  Raise(t.PassInt, own.InterceptionsThrownToday);
  Raise(t.OppPassInt, opp.InterceptionsThrownToday);
  Raise(t.PassTD, own.PassTouchdownsToday);
  Raise(t.OppPassTD, opp.PassTouchdownsToday);
  Raise(t.Safeties, own.GameSafeties);
  Raise(t.OppSafeties, opp.GameSafeties);
  Raise(t.Turnovers, own.FumblesLostToday);  // the field at 105 takes the fumbles lost
  Raise(t.OppTurnovers, opp.FumblesLostToday);
  Raise(t.FirstDowns, own.FirstDownsToday);
  Raise(t.OppFirstDowns, opp.FirstDownsToday);
  Raise(t.ThirdDownConv, own.ThirdDownConversions);
  Raise(t.OppThirdDownConv, opp.ThirdDownConversions);
  Raise(t.ThirdDownAtt, own.ThirdDownAttempts);
  Raise(t.OppThirdDownAtt, opp.ThirdDownAttempts);
  Raise(t.PuntRet, own.GamePuntReturns);
  Raise(t.OppPuntRet, opp.GamePuntReturns);
  Raise(t.PuntRetYds, own.GamePuntReturnYards);
  Raise(t.OppPuntRetYds, opp.GamePuntReturnYards);
  Raise(t.KickRet, own.GameKickReturns);
  Raise(t.OppKickRet, opp.GameKickReturns);
  Raise(t.KickRetYds, own.GameKickReturnYards);
  Raise(t.OppKickRetYds, opp.GameKickReturnYards);
  Raise(t.XpAtt, own.GameExtraPointAttempts);
  Raise(t.OppXpAtt, opp.GameExtraPointAttempts);
  Raise(t.XpMade, own.GameExtraPointsMade);
  Raise(t.OppXpMade, opp.GameExtraPointsMade);
  Raise(t.FgAtt, own.GameFieldGoalAttempts);
  Raise(t.OppFgAtt, opp.GameFieldGoalAttempts);
  Raise(t.FgMade, own.GameFieldGoalsMade);
  Raise(t.OppFgMade, opp.GameFieldGoalsMade);
  Raise(t.Punts, own.GamePunts);
  Raise(t.OppPunts, opp.GamePunts);
  Raise(t.PuntYds, own.GamePuntYards);
  Raise(t.OppPuntYds, opp.GamePuntYards);
}

// In these arrays index 2 holds the season and index 3 the game just played. The season entry is
// raised by the game's figure, so a second run for the same game would count it twice.
void AddTeamSeasonTotals(World& w) {
  for (int side = 1; side <= 2; ++side) {
    const int opp = 3 - side;
    TeamMiscRecord& m = Misc(w, side);
    const TeamMiscRecord& om = Misc(w, opp);
    for (int period = 1; period <= 6; ++period) {
      // A stored season figure above 3000 points in one period is taken as damaged and restarted
      // at 0 before the game is added.
      if (m.OppPointsByPeriod[2][period] > 3000) m.OppPointsByPeriod[2][period] = 0;
      if (m.PointsByPeriod[2][period] > 3000) m.PointsByPeriod[2][period] = 0;
      Raise(m.PointsByPeriod[2][period], w.game.QuarterPoints[side][period]);
      Raise(m.OppPointsByPeriod[2][period], w.game.QuarterPoints[opp][period]);
      m.PointsByPeriod[3][period] = w.game.QuarterPoints[side][period];
      m.OppPointsByPeriod[3][period] = w.game.QuarterPoints[opp][period];
    }
    const Side& own = w.sides[side];
    const Side& other = w.sides[opp];
    m.FourthDownsPlayed[3] = own.FourthDownAttempts;
    m.FourthDownsConverted[3] = own.FourthDownConversions;
    m.OppFourthDownsPlayed[3] = other.FourthDownAttempts;
    m.OppFourthDownsConverted[3] = other.FourthDownConversions;
    Raise(m.FourthDownsPlayed[2], own.FourthDownAttempts);
    Raise(m.FourthDownsConverted[2], own.FourthDownConversions);
    Raise(m.OppFourthDownsPlayed[2], other.FourthDownAttempts);
    Raise(m.OppFourthDownsConverted[2], other.FourthDownConversions);
    // The game counts in entry 3 were kept up during play by the challenge code, so the season
    // entry just takes them over. A season figure above 150 restarts first: 151 with 2 new
    // challenges becomes 2.
    for (auto* pair : {&m.ChallengesMade, &m.ChallengesWon}) {
      if ((*pair)[2] > 150) (*pair)[2] = 0;
      Raise((*pair)[2], (*pair)[3]);
    }
    Raise(m.RushFirstDowns[2], m.RushFirstDowns[3]);
    Raise(m.PassFirstDowns[2], m.PassFirstDowns[3]);
    Raise(m.PenaltyFirstDowns[2], m.PenaltyFirstDowns[3]);
    // The opponent's figures are read from its own entry 3, which this loop does not change, so it
    // makes no difference which side is handled first.
    Raise(m.OppRushFirstDowns[2], om.RushFirstDowns[3]);
    Raise(m.OppPassFirstDowns[2], om.PassFirstDowns[3]);
    Raise(m.OppPenaltyFirstDowns[2], om.PenaltyFirstDowns[3]);
    m.OppRushFirstDowns[3] = om.RushFirstDowns[3].Get();
    m.OppPassFirstDowns[3] = om.PassFirstDowns[3].Get();
    m.OppPenaltyFirstDowns[3] = om.PenaltyFirstDowns[3].Get();
    m.PossessionSeconds[2] = m.PossessionSeconds[2] + m.PossessionSeconds[3];
    m.OppPossessionSeconds[2] = m.OppPossessionSeconds[2] + om.PossessionSeconds[3];
    AddHeaderTotals(w.sides[side].SideTeamHeader, own, other, w.game.Score[side], w.game.Score[opp]);
  }
}

void UpdateTeamRatings(World& w) {
  const int margin = std::abs(w.game.Score[1] - w.game.Score[2]);
  // The margin counts for less as it grows, and the steps join without a jump: 10 gives 10, 20
  // gives 19, 30 gives 25 and 40 gives 28. A margin of 35 becomes 25 + 0.3 * 5 = 26.5.
  double base = margin;
  if (margin > 40) {
    base = 28 + 0.1 * (margin - 40);
  } else if (margin > 30) {
    base = 25 + 0.3 * (margin - 30);
  } else if (margin > 20) {
    base = 19 + 0.6 * (margin - 20);
  } else if (margin > 10) {
    base = 10 + 0.9 * (margin - 10);
  }
  for (int side = 1; side <= 2; ++side) {
    TeamRecord& own = w.sides[side].SideTeamHeader;
    const TeamRecord& opp = w.sides[3 - side].SideTeamHeader;
    const int ownPoints = w.game.Score[side];
    const int oppPoints = w.game.Score[3 - side];
    // The game is valued around 50. A visitor winning by 14 has base 13.6 and gets 56.8; beating a
    // 5-2 opponent adds (5/7 + 0.4) * 7 = 7.8, and playing away 1.5, about 66.1 before the last
    // adjustment.
    double value = 50;
    if (ownPoints > oppPoints) {
      value = 50 + base / 2;
      const double games = static_cast<double>(opp.Wins) + opp.Losses + opp.Ties;
      const double share = games > 0 ? opp.Wins / games : 0;  // an opponent with no games adds no share
      const double n = std::min(games, 7.0);
      double bonus = std::clamp((share + 0.4) * n, 2.0, 10.0);
      // Applied after the clamp, so the bonus can leave the range 2 to 10. A ScheduleStrength of 7
      // keeps it unchanged, and 1 halves it.
      if (own.TeamKind.Get() == "C" && opp.TeamKind.Get() == "C") bonus = bonus * (opp.ScheduleStrength + 5) / 12;
      value += bonus;
    } else if (ownPoints < oppPoints) {
      value = 50 - base / 2;
    }
    value += side == 1 ? 1.5 : -1.5;
    const long oppGames = long{opp.Wins} + opp.Losses + opp.Ties;
    // At least two games are required because the divisor is games less one. A total of 110 over 3
    // games averages 55 and adds 5/3, about 1.7.
    if (oppGames >= 2) value += (static_cast<double>(opp.SeasonPowerTotal) / (oppGames - 1) - 50) / 3;
    own.SeasonPowerTotal = Wide(own.SeasonPowerTotal) + static_cast<long long>(Int(value + 0.5));
  }
}

namespace {

// Copies calls into the stored history from the first free entry on. Calls beyond the last entry
// are dropped, and a full history stays unchanged. The byte count must fit both the stored entry
// and ScoutingEntry, as memcpy checks neither.
template <typename Record>
void AppendCalls(Record& stored, const Arr<ScoutingEntry, 1, kGameCallEntries>& calls, int count, std::size_t bytes) {
  int first = 0;
  for (int i = 1; i <= kScoutingEntries && first == 0; ++i)
    if (stored.Entries[i].IsFree()) first = i;
  if (first == 0) return;
  for (int k = 1; k <= count && first + k - 1 <= kScoutingEntries; ++k)
    std::memcpy(&stored.Entries[first + k - 1], &calls[k], bytes);
}

}  // namespace

void AddScoutingHistory(World& w) {
  for (int side = 1; side <= 2; ++side) {
    const int team = w.sides[side].SideTeamNumber;
    // A reference, so the limit of 150 below also lowers the game's own play count, and does so
    // when the offense history still has a free entry.
    int& plays = w.game.OffensivePlayCount[side];
    bool free = false;
    for (int i = 1; i <= kScoutingEntries && !free; ++i) free = w.league.OffenseScouting[team].Entries[i].IsFree();
    if (free) plays = std::min(plays, 150);
    // The count is limited to the size of the game's log, so the copy does not read past its end.
    // Offense entries take 8 bytes of a call and defense entries 10.
    AppendCalls(w.league.OffenseScouting[team], w.game.OffensivePlayLog[side], std::min(plays, kGameCallEntries), 8);
    AppendCalls(w.league.DefenseScouting[team], w.game.GameDefenseCalls[side],
                std::min(w.game.GameDefenseCallCount[side], kGameCallEntries), 10);
  }
}

}  // namespace tf
