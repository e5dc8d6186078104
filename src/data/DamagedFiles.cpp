#include "data/DamagedFiles.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/Rules.h"
#include "data/ScheduleFiles.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// The bytes of its last record a file written by the league's own program holds: a record is
// written at its full length, or (by the program the league may come from) up to what it uses.
constexpr std::uint64_t kScheduleRecordUsed = 342;
constexpr std::uint64_t kCompanionRecordUsed = 7064;

// Whether a file holds records 1..count, the last at least `lastUsed` bytes long.
bool Holds(const std::string& path, long count, std::uint64_t recordLength, std::uint64_t lastUsed) {
  if (count <= 0) return true;
  return FileLengthOrZero(path) >= static_cast<std::uint64_t>(count - 1) * recordLength + lastUsed;
}

bool HoldsRecords(const std::string& path, long count, std::uint64_t recordLength) {
  return Holds(path, count, recordLength, recordLength);
}

std::optional<std::string> Damaged(const std::string& path) { return path; }

}  // namespace

std::string DamagedFileText(const std::string& path) {
  return path + " is damaged or missing; restore it from a backup";
}

std::optional<std::string> FindDamagedLeagueFile(const World& w, const Arr<std::string, 1, kTransferSlot>& names,
                                                 const Arr<TeamRecord, 1, kMaxTeams>& headers) {
  int lastNamed = 0, lastUsed = 0;
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (!headers[slot].City.IsBlank()) lastNamed = slot;
    if (!RTrim(names[slot]).empty()) lastUsed = slot;
  }
  const std::string city = InLeagueFolder(w, kCityFile.Name);
  if (!HoldsRecords(city, lastNamed, kCityFile.RecordLength)) return Damaged(city);
  const std::string teams = InLeagueFolder(w, kTeamsFile.Name);
  for (int slot = 1; slot <= lastUsed; ++slot) {
    if (RTrim(names[slot]).empty()) continue;
    // A named slot whose team the saver has written (its roster file is there) has its header.
    if (FileExists(InLeagueFolder(w, RosterFileName(slot))) && !HoldsRecords(teams, slot, kTeamsFile.RecordLength))
      return Damaged(teams);
    if (auto files = FindDamagedTeamFiles(w, slot, headers[slot])) return files;
  }
  if (auto schedule = FindDamagedScheduleFiles(w)) return schedule;
  return std::nullopt;
}

std::optional<std::string> FindDamagedTeamFiles(const World& w, int team, const TeamRecord& header) {
  // A league being made writes its teams' files one after another.
  if (team < 1 || team > kMaxTeams || w.league.TeamsBeingMade) return std::nullopt;
  const std::string teams = InLeagueFolder(w, kTeamsFile.Name);
  if (header.City.IsBlank()) {
    // A blank header is no team, unless the slot is named and its roster file is there: then the
    // header was lost.
    if (RTrim(ReadCityName(w, team)).empty() || !FileExists(InLeagueFolder(w, RosterFileName(team)))) return std::nullopt;
    return Damaged(teams);
  }
  if (!HoldsRecords(teams, team, kTeamsFile.RecordLength)) return Damaged(teams);
  // A team the saver has written (its header stamped with the roster format) has its settings
  // record and its whole roster file; a team being made (a new league's, not yet saved) or of
  // the older layout may have neither, and reads as zeros where they end.
  if (RosterLayoutOf(header.RosterFormatMarker) != RosterLayout::Blocks800) return std::nullopt;
  const std::string misc = InLeagueFolder(w, kTeamMiscFile.Name);
  if (!HoldsRecords(misc, team, kTeamMiscFile.RecordLength)) return Damaged(misc);
  const std::string roster = InLeagueFolder(w, RosterFileName(team));
  if (!HoldsRecords(roster, kRosterRecordCount, kRosterRecordLength)) return Damaged(roster);
  return std::nullopt;
}

std::optional<std::string> FindDamagedScheduleFiles(const World& w) {
  const std::string games = InLeagueFolder(w, kScheduleFileName);
  const std::string companions = InLeagueFolder(w, kScheduleExtraFileName);
  const std::uint64_t gameBytes = FileLengthOrZero(games);
  const std::uint64_t companionBytes = FileLengthOrZero(companions);
  // Companions with no games: the games were lost (the older layout has no companions file,
  // and its conversion writes one with the games).
  if (gameBytes == 0) return companionBytes > 0 ? Damaged(games) : std::nullopt;
  ScheduleGameRecord first;
  ScheduleGameFile(w, RecordFile::Mode::Read).Read(1, first);
  if (first.FormatMarker != kScheduleFormatMarker) return std::nullopt;  // the older layout
  constexpr std::uint64_t length = ScheduleGameLayout::RecordLength;
  const std::uint64_t tail = gameBytes % length;
  if (tail != 0 && tail < kScheduleRecordUsed) return Damaged(games);
  // A played game's companion holds its summary, written with its result; an unplayed game's
  // may be missing (the loader makes it).
  const std::vector<std::uint8_t> bytes = ReadWholeFile(games);
  long lastPlayed = 0;
  for (std::size_t at = 0; at < bytes.size(); at += length)
    if (bytes[at] == 'P') lastPlayed = static_cast<long>(at / length) + 1;  // the status letter
  if (!Holds(companions, lastPlayed, ScheduleExtraLayout::RecordLength, kCompanionRecordUsed)) return Damaged(companions);
  return std::nullopt;
}

std::optional<std::string> FindDamagedRulesFile(const World& w) {
  const std::string rules = InLeagueFolder(w, kRulesFileName);
  if (!FileExists(rules)) {
    // A league folder with no rules yet is a new one, unless it holds a team.
    for (int slot = 1; slot <= kMaxTeams; ++slot)
      if (!ReadTeamRecord(w, slot).City.IsBlank()) return Damaged(rules);
    return std::nullopt;
  }
  if (!HoldsRecords(rules, 1, kRulesRecordLength)) return Damaged(rules);
  return std::nullopt;
}

std::optional<std::string> FindDamagedSetupFile(const World& w) {
  const std::string setup = InCurrentFolder(w, SetupFileName(w));
  if (FileExists(setup) && !HoldsRecords(setup, 1, kSetupRecordLength)) return Damaged(setup);
  return std::nullopt;
}

bool RefuseWritesOver(const std::string& where, const std::string& damagedFile) {
  const std::string text = DamagedFileText(damagedFile);
  const bool told = WriteRefusal(damagedFile) == text;
  RefuseWritesIn(where, damagedFile, text);
  return !told;
}

void NoteFileWhole(const std::string& path) { LiftWriteRefusal(path); }

void RecheckRefusedRosterFile(const World& w) {
  const std::string refused = RefusingFile(InLeagueFolder(w, kTeamsFile.Name));
  if (refused.empty()) return;
  const std::string name = LastComponent(refused);
  constexpr std::string_view kRoster = "FB3.";
  if (name.size() <= kRoster.size() || !EqualsNoCase(name.substr(0, kRoster.size()), kRoster)) return;
  const std::string number = name.substr(kRoster.size());
  if (number.size() > 3 || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return;
  const int team = std::stoi(number);
  if (team < 1 || team > kMaxTeams) return;
  if (!FindDamagedTeamFiles(w, team, ReadTeamRecord(w, team))) LiftWriteRefusal(refused);
}

LeagueFilesCheck RecheckLeagueFiles(const World& w) {
  const std::string folder = w.program.LeagueFolder;
  auto names = std::make_unique<Arr<std::string, 1, kTransferSlot>>();
  auto headers = std::make_unique<Arr<TeamRecord, 1, kMaxTeams>>();
  ReadAllCityNames(w, *names);
  ReadAllTeamRecords(w, *headers);
  std::optional<std::string> damaged = FindDamagedLeagueFile(w, *names, *headers);
  if (!damaged) damaged = FindDamagedRulesFile(w);
  if (damaged) {
    RefuseWritesOver(folder, *damaged);
    return {damaged, false};
  }
  if (!LeagueWritesRefused(w)) return {};
  LiftWriteRefusal(RefusingFile(InLeagueFolder(w, kScheduleFileName)));
  return {std::nullopt, true};
}

// A refusal of the folder refuses every file of it, the schedule too.
bool LeagueWritesRefused(const World& w) { return !RefusingFile(InLeagueFolder(w, kScheduleFileName)).empty(); }

}  // namespace tf
