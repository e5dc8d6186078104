// Situation saves, taken before plays and after them while a person coaches a side, so that
// an interrupted game can be taken up again from the resume command.

#include "game/engine/flow/SituationSaves.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "data/Folders.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/RecordedGames.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/loading/LoadTeam.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr std::size_t kPlayLogLength = sizeof(PlayLogRecord);
constexpr long kSituationTeamMiscRecord = 43;  // the visitor's; the home team's follows

int GameWeek(const World& w) {
  const long game = w.scratch.SkedGameIndex;
  if (game >= 1 && game <= League::MaxScheduleGames) return w.league.Schedule[game].Week;
  const TeamRecord& home = w.sides[2].SideTeamHeader;
  return home.Wins + home.Losses + home.Ties + 1;
}

// The quarter, "-", the minutes and the two-digit seconds: 2-1205, 4-007.
std::string ClockText(const World& w) {
  const long left = w.game.QuarterSecondsLeft;
  const long minutes = static_cast<long>(Int(left / 60.0));
  const long seconds = left - minutes * 60;
  return TrimStr(w.play.Quarter) + "-" + TrimStr(minutes) + (seconds < 10 ? "0" : "") + TrimStr(seconds);
}

std::string DetailSuffix(const World& w) {
  const PlayState& p = w.play;
  const std::string down = p.Down >= 1 && p.Down <= 99 ? w.program.OrdinalTexts[p.Down] : TrimStr(p.Down);
  return " " + ClockText(w) + " " + SideAbbreviationTrimmed(w, p.OffenseSide) + "  " + down + " and " +
         TrimStr(p.YardsToGo);
}

std::string Ha2Name(const std::string& halName) { return Left(halName, static_cast<long>(halName.size()) - 3) + "HA2"; }

SituationPlayerRecord RowOf(const World& w, int side, int slot) {
  const PlayState& p = w.play;
  const PlayerRatingsRecord& ratings = w.sides[side].PlayerRatings[slot];
  SituationPlayerRecord row{};
  row.RowMarker = 99;
  row.OffensiveSnapsToday = ratings.OffensiveSnaps[3];
  row.DefensiveSnapsToday = ratings.DefensiveSnaps[3];
  row.PeriodSnaps = p.PeriodSnaps[side][slot];
  row.ConsecutiveSnaps = p.ConsecutiveSnaps[side][slot];
  row.PlaysRested = p.PlaysRested[side][slot];
  row.MeterBonusFlag = p.MeterBonusFlag[side][slot];
  row.ConsecutiveCarries = p.ConsecutiveCarries[side][slot];
  row.ConsecutiveTargets = p.ConsecutiveTargets[side][slot];
  row.Energy = p.Energy[side][slot];
  row.FatigueMeter = p.FatigueMeter[side][slot];
  for (long i = 0; i < 8; ++i) row.GameIdentity[i] = static_cast<std::uint8_t>((w.game.GameIdentity >> (8 * i)) & 0xFF);
  return row;
}

template <typename Pair>
void MoveGameIntoSeason(Pair& pair, int sign) {
  AddCounter(pair[2], pair[3], sign);
}

// The box score's copies of the two teams' counters (records 43 and 44 of 1000 bytes) hold the
// season without the game so far, as the resume expects them.
void WriteSituationTeamCounters(const World& w, const std::string& halName) {
  RecordFile file(InLeagueFolder(w, halName), sizeof(TeamMiscRecord), RecordFile::Mode::ReadWrite);
  for (int side = 1; side <= 2; ++side) {
    const int team = w.sides[side].SideTeamNumber;
    if (team < 1 || team > kMaxTeams) continue;
    TeamMiscRecord copy = w.league.TeamMisc[team];
    AddGameTeamCountersToSeason(copy, -1);
    file.Write(kSituationTeamMiscRecord + side - 1, copy);
  }
}

long RowNumber(int side, int slot) { return kSituationFirstRow - 1 + (side - 1) * kPlayersPerTeam + slot; }

}  // namespace

void AddGameTeamCountersToSeason(TeamMiscRecord& m, int sign) {
  MoveGameIntoSeason(m.TeamRunCalls, sign);
  MoveGameIntoSeason(m.TeamPassCalls, sign);
  MoveGameIntoSeason(m.TeamRunKindCalls, sign);
  MoveGameIntoSeason(m.TeamPassKindCalls, sign);
  MoveGameIntoSeason(m.TeamPassRouteCalls, sign);
  MoveGameIntoSeason(m.PointsByPeriod, sign);
  MoveGameIntoSeason(m.OppPointsByPeriod, sign);
  MoveGameIntoSeason(m.CounterGridA, sign);
  MoveGameIntoSeason(m.CounterGridB, sign);
  MoveGameIntoSeason(m.BasicDefenseCalls, sign);
  MoveGameIntoSeason(m.RunDefenseCalls, sign);
  MoveGameIntoSeason(m.PassDefenseCalls, sign);
  MoveGameIntoSeason(m.PreventDefenseCalls, sign);
  MoveGameIntoSeason(m.GoalLineDefenseCalls, sign);
  MoveGameIntoSeason(m.CounterPairs[1], sign);
  MoveGameIntoSeason(m.CounterPairs[2], sign);
}

std::string SituationFileName(const World& w, const std::string& kind) {
  // An exhibition has no week of the season: it is named as the game it is.
  const std::string game = w.game.GameKind == "E" ? "Exhibition" : "Week " + TrimStr(GameWeek(w));
  const std::string base = game + " " + Trim(w.league.CityNames[w.sides[1].SideTeamNumber]) + " at " +
                           Trim(w.league.CityNames[w.sides[2].SideTeamNumber]);
  const std::string upper = UCase(kind);
  std::string suffix = " Current";
  if (upper == "PREVIOUS") {
    suffix = " Previous Play";
  } else if (upper == "QUARTER") {
    suffix = " " + ClockText(w);
  } else if (upper == "DETAIL") {
    suffix = DetailSuffix(w);
  } else if (upper == "TURNOVER") {
    suffix = DetailSuffix(w);
    if (w.play.PassResultCode == "I") suffix += " Interception";
    if (w.play.FumbleFlag != "N") suffix += " Fumble";
  }
  return base + suffix + ".HAL";
}

void WriteSituationRows(const World& w, const std::string& halName) {
  RecordFile file(InLeagueFolder(w, halName), kSituationRowLength, RecordFile::Mode::ReadWrite);
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) file.Write(RowNumber(side, slot), RowOf(w, side, slot));
  }
}

void WriteSituationPlayLog(World& w, const std::string& halName) {
  const int count = std::clamp(w.game.FilmRecordCount, 0, kPlayLogRecords);
  RecordImageBuilder image(kPlayLogLength, count);
  for (int n = 1; n <= count; ++n) image.Put(n, w.game.PlayLog[n]);
  w.game.SituationLogFileName = Ha2Name(halName);
  ReplaceFile(InLeagueFolder(w, w.game.SituationLogFileName), image.Bytes());
}

void ReadSituationRows(World& w, const std::string& halName) {
  const RecordFile file(InLeagueFolder(w, halName), kSituationRowLength, RecordFile::Mode::Read);
  PlayState& p = w.play;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      SituationPlayerRecord row{};
      file.Read(RowNumber(side, slot), row);
      if (row.RowMarker != 99) continue;
      // The game's identity, kept by every row; a saved game made before it was kept leaves
      // the game the identity its preparation gave it.
      std::uint64_t identity = 0;
      for (long i = 0; i < 8; ++i) identity |= static_cast<std::uint64_t>(row.GameIdentity[i]) << (8 * i);
      if (identity != 0) w.game.GameIdentity = identity;
      PlayerRatingsRecord& ratings = w.sides[side].PlayerRatings[slot];
      ratings.OffensiveSnaps[3] = row.OffensiveSnapsToday;
      ratings.DefensiveSnaps[3] = row.DefensiveSnapsToday;
      p.PeriodSnaps[side][slot] = row.PeriodSnaps;
      p.ConsecutiveSnaps[side][slot] = row.ConsecutiveSnaps;
      p.PlaysRested[side][slot] = row.PlaysRested;
      p.MeterBonusFlag[side][slot] = row.MeterBonusFlag;
      p.ConsecutiveCarries[side][slot] = row.ConsecutiveCarries;
      p.ConsecutiveTargets[side][slot] = row.ConsecutiveTargets;
      p.Energy[side][slot] = row.Energy;
    }
  }
}

void ReadSituationPlayLog(World& w, const std::string& halName) {
  const RecordFile file(InLeagueFolder(w, Ha2Name(halName)), kPlayLogLength, RecordFile::Mode::Read);
  const double length = static_cast<double>(file.LengthBytes());
  // A longer file than the log holds gives the records the log has room for.
  const int count = std::clamp(static_cast<int>(Int(length / kPlayLogLength + 0.7)), 0, kPlayLogRecords);
  w.game.FilmRecordCount = count;
  for (int n = 1; n <= count; ++n) file.Read(n, w.game.PlayLog[n]);
}

bool ResumeSituation(World& w, const std::string& halName) {
  const auto corrupt = [&] {
    w.services.Prompt->Tell("The game file " + halName + " is corrupt!", "", MsgIcon::Critical);
    return false;
  };
  if (FileLengthOrZero(InLeagueFolder(w, halName)) < kSituationMinimumBytes) return corrupt();
  w.completion.BoxFileName = halName;
  // The head names the teams and the moment; the teams come back from the league by those
  // numbers before the rest of the box is read over them, so the game's statistics, lines and
  // lists restored from the box are not lost to the teams' reload.
  LoadBoxScoreHeader(w);
  for (int side = 1; side <= 2; ++side) {
    const int team = w.sides[side].SideTeamNumber;
    if (team < 1 || team > kMaxTeams) return corrupt();
  }
  // A game ended at the fourth quarter's last second, or one the league already holds (its end
  // came later, from another saved game or the game played on), is not taken up again.
  const std::optional<GameRecordKey> key = SavedGameKey(w, halName);
  if ((w.play.Quarter == 4 && w.game.QuarterSecondsLeft == 0) || (key && GameAlreadyRecorded(w, *key))) {
    w.services.Prompt->Tell("This Game Has Been Completed!", "Invalid Selection!", MsgIcon::Critical);
    return false;
  }
  for (int side = 1; side <= 2; ++side) {
    w.scratch.LoopSide = side;
    w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
    LoadTeam(w);
  }
  LoadBoxScore(w);
  ReadSituationRows(w, halName);
  ReadSituationPlayLog(w, halName);
  w.game.GameSaved = 1;
  return true;
}

void CheckSituationSave(World& w) {
  GameState& g = w.game;
  const int quarter = w.play.Quarter;
  const long left = g.QuarterSecondsLeft;
  g.SituationSaveKind = "PREVIOUS";
  SaveSituation(w);
  if (quarter > 1 && left == w.league.LeagueRules.QuarterMinutes * 60L) {
    g.SituationSaveKind = "QUARTER";
    SaveSituation(w);
  }
  if (quarter == 2 && left <= 30) {
    g.SituationSaveKind = "DETAIL";
    SaveSituation(w);
  }
  if (quarter > 3 && left <= 30 && std::abs(g.Score[1] - g.Score[2]) <= 16) {
    g.SituationSaveKind = "DETAIL";
    SaveSituation(w);
  }
}

void SaveSituation(World& w) {
  GameState& g = w.game;
  if (DisplayOff(w) || BothComputerCoached(w) || g.GameOverFlag == "Y" || g.CrossLeagueGame == "Y" ||
      IsInternetClient(w)) {
    return;
  }
  const std::string halName = SituationFileName(w, g.SituationSaveKind);
  g.SituationSaveKind.clear();
  // City names come from the league's data: a name that would not stay a plain file of the
  // league folder is not saved at all.
  if (!IsBareName(halName)) return;
  g.SituationSaveActive = "Y";
  w.completion.BoxFileName = halName;
  try {
    SaveBoxScore(w);
    WriteSituationRows(w, halName);
    WriteSituationTeamCounters(w, halName);
    WriteSituationContinuation(w, halName);
  } catch (const IoError&) {
    // The box score or the rows could not be written: the log is still saved.
  }
  g.SituationSaveActive = "N";
  WriteSituationPlayLog(w, halName);
  g.GameSaved = 1;
}

}  // namespace tf
