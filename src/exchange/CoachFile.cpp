/*
 * Turns a coach file into bytes and back, checks one received from elsewhere, and builds its file
 * name. Reading comes in two stages: ReadCoachFile judges the kind and size of the file, and
 * CoachFileFault then judges the numbers inside it. A caller needs both before using those numbers
 * as indexes.
 */
#include "exchange/CoachFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "game/engine/completion/GameEndSteps.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kLastRosterSlot = 100;
constexpr int kLastLineupSlot = 11;

// A league or city name as part of a file name: no separator of either system, no drive
// colon and no control character.
std::string NamePart(std::string_view text) {
  std::string part(text);
  // The test uses the unsigned value because a UTF-8 byte such as 0xC3 can be negative as a plain
  // char and would then count as a control character. "A/B:C" becomes "A-B-C".
  for (char& c : part) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) c = '-';
  }
  return part;
}

// 0 passes too, so a file whose role bytes are still zero is accepted.
bool RosterSlotOk(int slot) { return slot >= 0 && slot <= kLastRosterSlot; }

}  // namespace

// The buffer starts as zeros, which fills the gap between the plan and byte 30000. The settings'
// 10964 bytes then end exactly at 40964.
std::vector<std::uint8_t> CoachFileBytes(const CoachFile& file) {
  std::vector<std::uint8_t> bytes(kCoachFileLength, 0);
  std::memcpy(bytes.data(), &file.Plan, sizeof file.Plan);
  std::memcpy(bytes.data() + kCoachSettingsOffset, &file.Settings, sizeof file.Settings);
  return bytes;
}

void WriteCoachFile(const std::string& path, const CoachFile& file) { ReplaceFile(path, CoachFileBytes(file)); }

std::optional<CoachFile> ReadCoachFile(const std::string& path, std::string& refusal) {
  const std::string name = LastComponent(path);
  // Never through a link, never a pipe or device: only a regular file of its own is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  // The open descriptor is examined, not the path, so the file checked is the same one that is
  // read below.
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    refusal = name + " cannot be read as a coach file!";
    return std::nullopt;
  }
  // 40964 to 45000 bytes pass; 40963 and 45001 are refused.
  const auto length = static_cast<std::uint64_t>(st.st_size);
  if (length < kCoachFileLength || length > kCoachFileMaxLength) {
    ::close(fd);
    refusal = name + " is not a coach file: a coach file holds " + std::to_string(kCoachFileLength) + " bytes.";
    return std::nullopt;
  }
  // Takes the first 40964 bytes and leaves a longer file's tail unread. A read may deliver less
  // than asked, hence the loop; an error or an early end stops it, and the count check below
  // refuses the file.
  std::vector<std::uint8_t> bytes(kCoachFileLength);
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got != bytes.size()) {
    refusal = name + " cannot be read as a coach file!";
    return std::nullopt;
  }
  CoachFile file;
  std::memcpy(&file.Plan, bytes.data(), sizeof file.Plan);
  std::memcpy(&file.Settings, bytes.data() + kCoachSettingsOffset, sizeof file.Settings);
  return file;
}

// Returns the first fault found, so one message is shown even when several values are out of
// range.
std::string CoachFileFault(const CoachFile& file) {
  const int team = file.Plan.TeamNumberStamp;
  if (team < 1 || team > kMaxTeams) return "The coach file names no team slot from 1 to 192!";
  const CoachFileSettingsRecord& s = file.Settings;
  const int roles[] = {s.StCoverage[1],  s.StCoverage[2],   s.StCoverage[3],    s.KickReturners[1],
                       s.KickReturners[2], s.KickReturners[3], s.PuntReturner1,  s.PuntReturner2,
                       s.Punter,         s.FieldGoalKicker, s.KickoffKicker,    s.LongSnapper,
                       s.Holder,         s.ExtraPointKicker};
  for (int slot : roles)
    if (!RosterSlotOk(slot)) return "The coach file names a special-teams player outside roster slots 1 to 100!";
  // Slot bytes are unsigned, so the upper bound is enough; 0 is a valid entry.
  for (const SlotTable& t : s.OffenseSlots)
    for (const U8& slot : t)
      if (slot > kLastLineupSlot) return "The coach file names a lineup slot above 11!";
  for (const SlotTable& t : s.DefenseSlots)
    for (const U8& slot : t)
      if (slot > kLastLineupSlot) return "The coach file names a lineup slot above 11!";
  // The limits match the 13 offensive and 16 defensive formations of the slot tables; 0 passes
  // here as well.
  for (int k = 1; k <= 3; ++k)
    if (s.FlexOffense[k] > 13) return "The coach file names an offensive formation above 13!";
  for (int k = 1; k <= 2; ++k)
    if (s.FlexDefense[k] > 16) return "The coach file names a defensive formation above 16!";
  return {};
}

// Capitals are made while the city is still in the league's one-byte text, and the conversion to
// UTF-8 follows. Two exports of a team with the same date text get the same name, so in one folder
// the later file replaces the earlier.
std::string CoachFileNameFor(const World& w, int team) {
  // The folder's name is the disk's; the city, league text, is named on disk in UTF-8 too.
  return NamePart(w.league.LeagueFolderName) + " " + NamePart(Cp1252ToUtf8(UCase(w.league.CityNames[team]))) +
         " Coach " + GameDateText(w) + ".coa";
}

}  // namespace tf
