/*
 * Moves per-team records between the files of a league folder and memory, using the team number as
 * the record number. Single-record calls on the current league folder share two templates that
 * check the number and open the file for that one transfer. The bulk calls open their file once
 * and move all 192 records as one run. Coach records also pass through a password conversion in
 * both directions.
 */
#include "data/TeamFiles.h"

#include <span>
#include <vector>

#include <fmt/format.h>

#include "data/CoachPassword.h"
#include "data/Folders.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

RecordFile OpenForReading(const World& w, const TeamFile& file) {
  return RecordFile(InLeagueFolder(w, file.Name), file.RecordLength, RecordFile::Mode::Read);
}

// Nothing in this signature ties R to the file, so each caller must pair a record type with its
// own TeamFile constant.
template <typename R>
void ReadTeamRecordOf(const World& w, const TeamFile& file, int team, R& rec) {
  CheckTeamNumber(team);
  OpenForReading(w, file).Read(team, rec);
}

template <typename R>
void WriteTeamRecordOf(const World& w, const TeamFile& file, int team, const R& rec) {
  // The check comes before the open, so a bad team number faults without the file being touched.
  CheckTeamNumber(team);
  RecordFile f(InLeagueFolder(w, file.Name), file.RecordLength, RecordFile::Mode::ReadWrite);
  f.Write(team, rec, TailPolicy::Zero);
}

}  // namespace

void CheckTeamNumber(int team) {
  if (team < 1 || team > kMaxTeams) Fault(fmt::format("team number {} is outside 1..{}", team, kMaxTeams));
}

TeamRecord ReadTeamRecord(const World& w, int team) {
  TeamRecord rec;
  ReadTeamRecordOf(w, kTeamsFile, team, rec);
  return rec;
}

void WriteTeamRecord(const World& w, int team, const TeamRecord& rec) { WriteTeamRecordOf(w, kTeamsFile, team, rec); }

TeamMiscRecord ReadTeamMiscRecord(const World& w, int team) {
  TeamMiscRecord rec;
  ReadTeamRecordOf(w, kTeamMiscFile, team, rec);
  return rec;
}

std::optional<TeamMiscRecord> ReadTeamMiscRecordIn(std::string_view folder, int team) {
  CheckTeamNumber(team);
  const std::string path = ResolveIn(folder, kTeamMiscFile.Name);
  // A missing file would otherwise read as a zero record, which the caller could not tell from
  // real data. A file that exists but ends before this team still gives zeros, not an empty
  // result.
  if (!FileExists(path)) return std::nullopt;
  TeamMiscRecord rec;
  RecordFile(path, kTeamMiscFile.RecordLength, RecordFile::Mode::Read).Read(team, rec);
  return rec;
}

void WriteTeamMiscRecord(const World& w, int team, const TeamMiscRecord& rec) {
  WriteTeamRecordOf(w, kTeamMiscFile, team, rec);
}

// Looks at the names in memory, not at the CITY file, so they must be loaded first. The slot is
// not checked here.
bool IsUsedSlot(const World& w, int slot) { return !Trim(w.league.CityNames[slot]).empty(); }

std::string ReadCityName(const World& w, int team) {
  CityRecord rec;
  ReadTeamRecordOf(w, kCityFile, team, rec);
  return rec.CityName.GetRightTrimmed();
}

void WriteCityName(const World& w, int team, std::string_view name) {
  CityRecord rec;
  rec.CityName = name;
  WriteTeamRecordOf(w, kCityFile, team, rec);
}

CoachRecord ReadCoachRecord(const World& w, int team) {
  CoachRecord rec;
  ReadTeamRecordOf(w, kCoachesFile, team, rec);
  // Converts the returned copy only; the file keeps its old contents until the record is written
  // back.
  ConvertClearCoachPassword(rec);
  return rec;
}

void WriteCoachRecord(const World& w, int team, const CoachRecord& rec) {
  // Converting a copy leaves the caller's record as it was, so that one may still hold the clear
  // password.
  CoachRecord stored = rec;
  ConvertClearCoachPassword(stored);
  WriteTeamRecordOf(w, kCoachesFile, team, stored);
}

GamePlanRecord ReadGamePlan(const World& w, int team) {
  GamePlanRecord rec;
  ReadTeamRecordOf(w, kGamePlanFile, team, rec);
  return rec;
}

void WriteGamePlan(const World& w, int team, const GamePlanRecord& rec) { WriteTeamRecordOf(w, kGamePlanFile, team, rec); }

void ReadOffenseScouting(const World& w, int team, OffenseScoutingRecord& rec) {
  ReadTeamRecordOf(w, kScoutOffenseFile, team, rec);
}

void WriteOffenseScouting(const World& w, int team, const OffenseScoutingRecord& rec) {
  WriteTeamRecordOf(w, kScoutOffenseFile, team, rec);
}

void ReadDefenseScouting(const World& w, int team, DefenseScoutingRecord& rec) {
  ReadTeamRecordOf(w, kScoutDefenseFile, team, rec);
}

void WriteDefenseScouting(const World& w, int team, const DefenseScoutingRecord& rec) {
  WriteTeamRecordOf(w, kScoutDefenseFile, team, rec);
}

void ReadAllTeamRecords(const World& w, Arr<TeamRecord, 1, kMaxTeams>& headers) {
  const RecordFile f = OpenForReading(w, kTeamsFile);
  // This array has exactly kMaxTeams entries, so its full range matches records 1 to 192.
  f.ReadRun(1, std::span<TeamRecord>(headers.begin(), headers.end()));
}

void ReadAllTeamMiscRecords(const World& w, Arr<TeamMiscRecord, 1, kTransferSlot>& misc) {
  const RecordFile f = OpenForReading(w, kTeamMiscFile);
  // The array has one entry more than there are teams, so the span is cut to kMaxTeams; running to
  // end() would ask for record 193 and overwrite the transfer slot.
  f.ReadRun(1, std::span<TeamMiscRecord>(&misc[1], kMaxTeams));
}

void ReadAllCityNames(const World& w, Arr<std::string, 1, kTransferSlot>& names) {
  const RecordFile f = OpenForReading(w, kCityFile);
  std::vector<CityRecord> recs(kMaxTeams);
  f.ReadRun(1, std::span<CityRecord>(recs));
  // The vector counts from 0 and the names from 1: team 1 comes from recs[0] and team 192 from
  // recs[191].
  for (int team = 1; team <= kMaxTeams; ++team) names[team] = recs[static_cast<std::size_t>(team - 1)].CityName.GetRightTrimmed();
}

// Rewrites every team's name, so the array must be completely filled beforehand: an entry left
// empty blanks that team's name in the file. Entry 193 is not written.
void WriteAllCityNames(const World& w, const Arr<std::string, 1, kTransferSlot>& names) {
  RecordFile f(InLeagueFolder(w, kCityFile.Name), kCityFile.RecordLength, RecordFile::Mode::ReadWrite);
  std::vector<CityRecord> recs(kMaxTeams);
  for (int team = 1; team <= kMaxTeams; ++team) recs[static_cast<std::size_t>(team - 1)].CityName = names[team];
  f.WriteRun(1, std::span<const CityRecord>(recs));
}

}  // namespace tf
