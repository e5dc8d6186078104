// League replay calibration: how far the league's replayed statistics have drifted from the
// real ones, turned into twelve small corrections the formulas add for this game, and the
// league's plays per team and game for the game clock.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {
namespace {

// Categories of the drift: 1 rushing, 2 completions, 3 interceptions thrown, 4 sacks taken,
// 5 yards per completion, 6 interception returns, 8 punt returns, 10 kickoff returns,
// 12 punting, 13 field goals, 21 inside runners, 22 outside runners.
struct DriftSums {
  Arr<double, 1, 22> Count{};
  Arr<double, 1, 22> Actual{};
  Arr<double, 1, 22> Expected{};

  void Add(int k, double count, double actual, double expected) {
    Count[k] += count;
    Actual[k] += actual;
    Expected[k] += expected;
  }
  double Drift(int k) const { return (Expected[k] - Actual[k]) / Count[k]; }
};

double Rate(double part, double whole) { return whole != 0 ? part / whole : 0; }

std::vector<int> ListedTeams(const World& w) {
  std::vector<int> teams;
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (!Trim(w.league.CityNames[slot]).empty()) teams.push_back(slot);
  }
  return teams;
}

// Step 1: a league of one season that is not a playoff module or a thin college league, and
// whose season fits the rules' era.
bool ScanWanted(const World& w, const std::vector<int>& teams) {
  if (teams.empty()) return false;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const int season = w.league.TeamHeaders[teams.front()].SeasonYear;
  bool allCollege = true;
  for (int team : teams) {
    const TeamRecord& header = w.league.TeamHeaders[team];
    if (header.SeasonYear != season) return false;
    if (header.TeamKind.Get() != "C") allCollege = false;
  }
  if (rules.IsPlayoffLeague == 1) return false;
  if (allCollege && season > 1920 && season < 2050) {
    const long gridTeams = std::max(0L, w.windows.TeamGrid.Rows() - 1);
    if (gridTeams < w.era.SeasonGames[1][season] / 2.0) return false;
  }
  const int era = rules.GameEra;
  if (era >= 2 && era <= 10 && (season < 1900 + 10 * era || season > 1909 + 10 * era)) return false;
  return true;
}

// Step 3: a defence whose play-calling history looks broken (hardly any run or pass calls)
// stops the calibration.
bool CallHistoryOrdinary(const World& w, int side) {
  const DefenseScoutingRecord& history = w.league.DefenseScouting[w.sides[side].SideTeamNumber];
  double total = 0, runCalls = 0, passCalls = 0;
  for (const ScoutingEntry& entry : history.Entries) {
    if (entry.Down < 1 || entry.Down > 4) continue;
    total += 1;
    const int group = entry.CallCodes[4];
    if (group == 2) runCalls += 1;
    if (group == 3 || group == 4) passCalls += 1;
  }
  const int season = w.sides[side].SideTeamHeader.SeasonYear;
  if (total < 50 || season < 1950) return true;
  if (passCalls / total < 0.1 || passCalls / total > 0.8 || runCalls / total < 0.01) return false;
  return !(season > 1979 && runCalls / total > 0.8);
}

// Step 4.
void MeasurePlaysPerGame(World& w, const std::vector<int>& teams, const Arr<TeamRecord, 1, kMaxTeams>& headers) {
  double games = 0, plays = 0;
  for (int team : teams) {
    const TeamRecord& h = headers[team];
    games += 2.0 * (h.Wins + h.Losses + h.Ties);
    plays += h.RushAtt + h.PassAtt + h.Sacked + h.OppRushAtt + h.OppPassAtt + h.OppSacked;
  }
  w.game.LeaguePlaysPerTeamGame = games >= 10 ? plays / games : 0;
}

// The era row's season of a player's real-life line; a line without a usable season takes
// its team's.
int LineSeason(const StatLine& real, int teamSeason) {
  const int season = real.SeasonYearCode + 1850;
  return (season >= 1900 && season <= 2100) ? season : std::clamp(teamSeason, 1900, 2100);
}

void AddRunner(World& w, DriftSums& sums, const PlayerRecord& player, const StatLine& real, const StatLine& replay) {
  const double carries = replay.RushAttempts;
  if (carries <= 0) return;
  const double expected = carries * Rate(real.RushYards, real.RushAttempts);
  sums.Add(1, carries, replay.RushYards, expected);
  const std::string style = player.RushingStyle.Get();
  if (style == "I" && Draw(w, 200) < real.RushAttempts) sums.Add(21, carries, replay.RushYards, expected);
  if (style == "O" && Draw(w, 200) < real.RushAttempts) sums.Add(22, carries, replay.RushYards, expected);
}

void AddPasser(const World& w, DriftSums& sums, const StatLine& real, const StatLine& replay, const TeamRecord& team) {
  const double attempts = replay.PassAttempts;
  if (attempts > 0) {
    sums.Add(2, attempts, replay.Completions, attempts * Rate(real.Completions, real.PassAttempts));
    sums.Add(3, attempts, replay.InterceptionsThrown, attempts * Rate(real.InterceptionsThrown, real.PassAttempts));
    double sackRate = Rate(real.TimesSacked, real.PassAttempts);
    if (real.PassAttempts != 0 && team.TeamKind.Get() == "D") {
      sackRate = sackRate / 2 + w.era.EraSacksPer100[1][LineSeason(real, team.SeasonYear)] / 200;
    }
    sums.Add(4, replay.TimesSacked, replay.TimesSacked, attempts * sackRate);
  }
  if (replay.Completions > 0) {
    sums.Add(5, replay.Completions, replay.PassingYards,
             replay.Completions * Rate(real.PassingYards, real.Completions));
  }
}

void AddReturnsAndKicks(DriftSums& sums, const StatLine& real, const StatLine& replay) {
  if (replay.Interceptions > 0) {
    sums.Add(6, replay.Interceptions, replay.InterceptionYards,
             replay.Interceptions * Rate(real.InterceptionYards, real.Interceptions));
  }
  if (replay.PuntReturns > 0) {
    sums.Add(8, replay.PuntReturns, replay.PuntReturnYards,
             replay.PuntReturns * Rate(real.PuntReturnYards, real.PuntReturns));
  }
  if (replay.KickReturns > 0) {
    sums.Add(10, replay.KickReturns, replay.KickReturnYardage,
             replay.KickReturns * Rate(real.KickReturnYardage, real.KickReturns));
  }
  if (replay.Punts > 0) {
    sums.Add(12, replay.Punts, replay.PuntYardage, replay.Punts * Rate(real.PuntYardage, real.Punts));
  }
  if (replay.FieldGoalsAttempted > 0) {
    sums.Add(13, replay.FieldGoalsAttempted, replay.FieldGoalsMade,
             replay.FieldGoalsAttempted * Rate(real.FieldGoalsMade, real.FieldGoalsAttempted));
  }
}

// What the scan reads of a team's roster: the file is read again only when its stamp no longer
// holds what it held when it was read (the game's end writes the two teams' files, and a person
// may replace a file), or when the header names another layout. Its name is resolved again only
// when the league folder's stamp, taken once a scan, no longer holds what it held then: a roster
// renamed, removed or replaced from outside moves the folder's times.
const DriftRoster& KeptRoster(World& w, int team, RosterLayout layout, const FolderStamp& folder) {
  DriftRoster& kept = w.league.DriftRosters[team];
  const bool pathHolds = kept.Read && kept.PathFolder.StillHolds(folder);
  std::string resolved;
  if (!pathHolds) resolved = RosterPath(w, team);
  const std::string& path = pathHolds ? kept.Path : resolved;
  const FileStamp stamp = StampOf(path);
  if (kept.Read && kept.Path == path && kept.Layout == static_cast<int>(layout) && kept.Stamp.StillHolds(stamp)) {
    if (!pathHolds) kept.PathFolder = folder;
    return kept;
  }
  const RosterImage image = RosterImage::Load(w, team);
  kept.Read = true;
  if (!pathHolds) kept.Path = std::move(resolved);
  kept.PathFolder = folder;
  kept.Layout = static_cast<int>(layout);
  kept.Stamp = stamp;
  kept.Members.clear();
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    image.Read(RosterRecordNumber(layout, slot, BlockPart::Player), kept.Players[slot]);
    if (kept.Players[slot].PlayerTeam != team) continue;
    DriftRoster::Member& m = kept.Members.emplace_back();
    m.Slot = slot;
    image.Read(RosterRecordNumber(layout, slot, BlockPart::Line1), m.Real);
    image.Read(RosterRecordNumber(layout, slot, BlockPart::Line2), m.Replay);
  }
  return kept;
}

// Step 5: every player of every listed team, in team and slot order. The scan reads the rosters
// through side 3, which it leaves holding every slot's master record of the last team and each
// slot's two lines of the last team that had a player there.
void ScanRosters(World& w, const std::vector<int>& teams, const Arr<TeamRecord, 1, kMaxTeams>& headers,
                 DriftSums& sums) {
  const DriftRoster* last = nullptr;
  Arr<const DriftRoster::Member*, 1, kPlayersPerTeam> lines{};
  const FolderStamp folder = FolderStamp::Of(w.program.LeagueFolder);
  for (int team : teams) {
    const DriftRoster& roster = KeptRoster(w, team, RosterLayoutOf(headers[team].RosterFormatMarker), folder);
    for (const DriftRoster::Member& m : roster.Members) {
      AddRunner(w, sums, roster.Players[m.Slot], m.Real, m.Replay);
      AddPasser(w, sums, m.Real, m.Replay, w.league.TeamHeaders[team]);
      AddReturnsAndKicks(sums, m.Real, m.Replay);
      lines[m.Slot] = &m;
    }
    last = &roster;
  }
  if (last == nullptr) return;
  Side& scratch = w.sides[3];
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    scratch.Players[slot] = last->Players[slot];
    if (lines[slot] == nullptr) continue;
    scratch.StatLines[1][slot] = lines[slot]->Real;
    scratch.StatLines[2][slot] = lines[slot]->Replay;
  }
}

// Step 6: how hard to push back, 0 when the league has too few replayed carries.
double DriftWeight(World& w, const DriftSums& sums) {
  const double carries = sums.Count[1];
  if (!(carries >= 100 + Draw(w, 100))) return 0;
  double weight = std::min(10.0, 5 + Int(carries / 1000));
  const bool first = Draw(w, 4) == 1;
  const bool second = Draw(w, 4) == 1;
  const bool few = carries < Draw(w, 2000);
  if (first || (second && few)) weight *= 0.5 + DrawUniform(w);
  return weight;
}

// Step 7: older eras are allowed larger corrections.
double EraBound(World& w) {
  const int season = w.sides[1].SideTeamHeader.SeasonYear;
  const long i = Draw(w, 20);
  double bound = 1.0;
  if (season <= 1940 + Draw(w, 20)) {
    bound = 2.5;
  } else if (season <= 1950 + i) {
    bound = 2.0;
  } else if (season <= 1969) {
    bound = 1.5;
  }
  switch (Draw(w, 4)) {
    case 1: bound *= 1 + 0.2 * DrawUniform(w); break;
    case 2: bound *= 1 - 0.2 * DrawUniform(w); break;
    default: break;
  }
  return bound;
}

double Corrected(double weight, const DriftSums& sums, int k, double limit) {
  return std::clamp(weight * sums.Drift(k), -limit, limit);
}

// Step 8.
void SetCorrections(World& w, const DriftSums& sums, double weight, double bound) {
  GameState& g = w.game;
  g.RushAvgCorrection = Corrected(weight, sums, 1, 0.5 * bound);
  if (sums.Count[21] > 50) g.InsideRunAvgCorrection = sums.Count[21] < 100 ? 0 : Corrected(weight, sums, 21, 0.8 * bound);
  if (sums.Count[22] > 50) g.OutsideRunAvgCorrection = sums.Count[22] < 100 ? 0 : Corrected(weight, sums, 22, 0.8 * bound);
  if (sums.Count[2] > 0) g.CompletionRateCorrection = Corrected(weight, sums, 2, 0.05 * bound);
  if (sums.Count[3] > 0) g.InterceptionRateCorrection = Corrected(weight, sums, 3, 0.015);
  if (sums.Count[4] > 0) g.SackRateCorrection = Corrected(weight, sums, 4, 0.05);
  if (sums.Count[5] > 0) g.YardsPerCompletionCorrection = Corrected(weight, sums, 5, 2 * bound);
  if (sums.Count[6] > 10) g.InterceptionReturnCorrection = Corrected(weight, sums, 6, 3);
  if (sums.Count[8] > 10) g.PuntReturnCorrection = Corrected(weight, sums, 8, 3);
  if (sums.Count[10] > 10) g.KickReturnCorrection = Corrected(weight, sums, 10, 3);
  if (sums.Count[12] > 10) g.PuntAverageCorrection = Corrected(weight, sums, 12, 2);
  if (sums.Count[13] > 10) g.FieldGoalRateCorrection = Corrected(weight, sums, 13, 0.1);
}

}  // namespace

void CalibrateReplayDrift(World& w) {
  const std::vector<int> teams = ListedTeams(w);
  if (!ScanWanted(w, teams)) return;
  for (int side = 1; side <= 2; ++side) {
    if (w.sides[side].SideTeamHeader.Wins + w.sides[side].SideTeamHeader.Losses +
            w.sides[side].SideTeamHeader.Ties <= 0) {
      return;
    }
  }
  if (!CallHistoryOrdinary(w, 1) || !CallHistoryOrdinary(w, 2)) return;
  auto headers = std::make_unique<Arr<TeamRecord, 1, kMaxTeams>>();
  ReadAllTeamRecords(w, *headers);
  MeasurePlaysPerGame(w, teams, *headers);
  DriftSums sums;
  ScanRosters(w, teams, *headers, sums);
  const double weight = DriftWeight(w, sums);
  if (weight == 0) return;
  const double bound = EraBound(w);
  SetCorrections(w, sums, weight, bound);
}

}  // namespace tf
