#include "data/Schedule.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>
#include <system_error>
#include <string>
#include <string_view>
#include <vector>

#include "data/DamagedFiles.h"
#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/ScheduleFiles.h"
#include "data/TeamFiles.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kFirstWeek = 1;
constexpr int kLastWeek = 50;

// A game whose team slot has no city (or whose team number names no slot) belongs to no
// league team.
bool IsEmptySlot(const World& w, int team) {
  if (team < 1 || team > kMaxTeams) return true;
  return !IsUsedSlot(w, team);
}

bool HasEmptyTeamSlot(const World& w, const ScheduleGameRecord& game) {
  return IsEmptySlot(w, game.HomeTeam) || IsEmptySlot(w, game.VisitorTeam);
}

// The number of games the schedule file holds when it can be read whole; nothing when it
// cannot (an older layout of more than 2000 games, or more games than the tables hold).
struct ScheduleFileShape {
  bool OldLayout = false;
  long Games = 0;
};
std::optional<ScheduleFileShape> ReadableShape(const World& w) {
  const ScheduleGameFile current(w, RecordFile::Mode::Read);
  ScheduleGameRecord first;
  current.Read(1, first);
  ScheduleFileShape shape;
  if (first.FormatMarker != kScheduleFormatMarker) {
    shape.OldLayout = true;
    shape.Games = OldScheduleFile(w, RecordFile::Mode::Read).RecordCount();
    if (shape.Games > kOldScheduleMaxGames) return std::nullopt;
  } else {
    shape.Games = current.RecordCount();
  }
  if (shape.Games > League::MaxScheduleGames) return std::nullopt;
  return shape;
}

std::string SchedulePath(const World& w) { return InLeagueFolder(w, kScheduleFileName); }

// Replaces SKED, then SKED2; when SKED2 cannot be replaced, SKED is put back as it was.
// Without companions SKED2 already holds them and only SKED is replaced.
void ReplaceScheduleFiles(const World& w, const RecordImageBuilder& games, const RecordImageBuilder* companions) {
  const std::string gamesPath = SchedulePath(w);
  const bool hadGames = FileExists(gamesPath);
  const std::vector<std::uint8_t> oldGames = ReadWholeFile(gamesPath);
  ReplaceFile(gamesPath, games.Bytes());
  if (companions == nullptr) return;
  try {
    ReplaceFile(InLeagueFolder(w, kScheduleExtraFileName), companions->Bytes());
  } catch (...) {
    try {
      if (hadGames) {
        ReplaceFile(gamesPath, oldGames);
      } else {
        std::error_code ignored;
        std::filesystem::remove(gamesPath, ignored);
      }
    } catch (...) {
      // The error reported is the one that stopped the save.
    }
    throw;
  }
}

// The older layout keeps status, week, teams, coaches and score; the new records start blank.
void ConvertOldSchedule(World& w, long games) {
  League& l = w.league;
  const OldScheduleFile old(w, RecordFile::Mode::Read);
  RecordImageBuilder image(ScheduleGameLayout::RecordLength);
  for (long g = 1; g <= games; ++g) {
    OldScheduleRecord from;
    old.Read(g, from);
    ScheduleGameRecord& to = l.Schedule[g];
    to.FormatMarker = kScheduleFormatMarker;
    for (auto& note : to.GameNotes) note = "";
    to.Status = from.Status;
    to.Week = from.Week;
    to.HomeTeam = from.HomeTeam;
    to.HomeCoach = from.HomeCoach;
    to.VisitorTeam = from.VisitorTeam;
    to.VisitorCoach = from.VisitorCoach;
    to.ScoreText = from.ScoreText;
    image.Put(g, to);
  }
  if (games == 0) return;
  // The new layout's companions go with it (the older layout has none), so that the two files
  // agree on the games the league holds; a companions file already there is kept.
  if (FileExists(InLeagueFolder(w, kScheduleExtraFileName))) {
    ReplaceFile(SchedulePath(w), image.Bytes());
    return;
  }
  RecordImageBuilder companions(ScheduleExtraLayout::RecordLength);
  ScheduleExtraRecord blank;
  InitScheduleExtraRecord(blank);
  for (long g = 1; g <= games; ++g) companions.Put(g, blank);
  ReplaceScheduleFiles(w, image, &companions);
}

void ClearSchedule(League& l) {
  l.Schedule.Reset();
  l.ScheduleCompanions.Reset();
}

std::string CompanionsPath(const World& w) { return InLeagueFolder(w, kScheduleExtraFileName); }

constexpr std::size_t kExtra = ScheduleExtraLayout::RecordLength;

std::span<const std::uint8_t> CompanionBytes(const ScheduleExtraRecord& rec) {
  return {reinterpret_cast<const std::uint8_t*>(&rec), kExtra};
}

// Whether SKED2 holds the companions of the games in `order`: compared whole unless what is
// known of the file still holds, then only the records whose companion may have moved since
// (marks are never given twice, so a record of another game has another mark; a mark of 0 is
// a companion never written, blank wherever it stands).
bool CompanionsFileHolds(const League& l, const std::string& path, const FileStamp& stamp,
                         const std::vector<long>& order, const PieceSource& piece) {
  const ScheduleCompanionsOnDisk& known = l.ScheduleCompanionsKnown;
  if (!known.Known || known.Path != path || !known.Stamp.StillHolds(stamp) || known.Marks.size() != order.size())
    return FileHoldsExactly(path, order.size() * kExtra, piece);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const long g = order[k];
    if (known.Marks[k] == l.ScheduleCompanions.Mark(g)) continue;
    if (!FileHoldsAt(path, k * kExtra, CompanionBytes(l.ScheduleCompanions[g]))) return false;
  }
  return true;
}

// Notes that SKED2 holds the companions of the games in `order` as they stand, under stamp;
// with the stamp known before, what is known of the disk under a staged state is kept.
void KnowCompanions(League& l, const std::string& path, const FileStamp& stamp, const std::vector<long>& order) {
  ScheduleCompanionsOnDisk& known = l.ScheduleCompanionsKnown;
  const bool sameState = known.Known && known.Path == path && known.Stamp.SameAs(stamp);
  const bool hasDiskBase = sameState && known.HasDiskBase;
  const FileStamp diskBase = known.DiskBase;
  known.Forget();
  known.Path = path;
  known.Stamp = stamp;
  known.HasDiskBase = hasDiskBase;
  known.DiskBase = diskBase;
  known.Marks.reserve(order.size());
  for (const long g : order) known.Marks.push_back(std::as_const(l.ScheduleCompanions).Mark(g));
  known.Known = true;
}

bool IsKeptStatus(const ScheduleGameRecord& game) {
  const std::string_view status = game.Status.View();
  return status == "P" || status == "U" || status == "N";
}

}  // namespace

void LoadSchedule(World& w) {
  Program& p = w.program;
  League& l = w.league;
  if (!IsUsableLeagueFolder(p.LeagueFolder)) p.LeagueFolder = p.CurrentFolder;
  if (!IsUsableLeagueFolder(p.LeagueFolder)) p.LeagueFolder = p.ProgramFolder;
  NormalizeLeagueFolder(w);
  NormalizeLeagueFolder(w);

  ProgramFolderOnExit back(w);
  ChangeFolder(w, p.LeagueFolder);
  const std::optional<ScheduleFileShape> shape = ReadableShape(w);
  ClearSchedule(l);
  l.ScheduleCompanionsKnown.Forget();
  if (!shape) {
    l.SkedGameCount = 0;
    l.SkedGameTotal = 0;
    w.services.Prompt->Tell("The schedule file " + SchedulePath(w) +
                                " holds more games than can be read. It was not loaded and is kept as it is.",
                            std::string(kScheduleTooLargeTitle), MsgIcon::Exclamation);
    return;
  }
  // A schedule cut short or deleted from outside is read as the format reads it, told, and
  // nothing writes in the league until it is whole again (the next save would have kept only
  // the games left, or lost the played games' summaries).
  if (const std::optional<std::string> damaged = FindDamagedScheduleFiles(w)) {
    if (RefuseWritesOver(p.LeagueFolder, *damaged))
      w.services.Prompt->Tell(DamagedFileText(*damaged), kDamagedFileTitle, MsgIcon::Exclamation);
  } else {
    NoteFileWhole(SchedulePath(w));
    NoteFileWhole(InLeagueFolder(w, kScheduleExtraFileName));
  }
  if (shape->OldLayout) {
    ConvertOldSchedule(w, shape->Games);
    ClearSchedule(l);
  }

  {
    const ScheduleGameFile file(w, RecordFile::Mode::Read);
    l.SkedGameCount = file.RecordCount();
    for (long g = 1; g <= l.SkedGameCount; ++g) file.Read(g, l.Schedule[g]);
  }
  l.Schedule[1].FormatMarker = kScheduleFormatMarker;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    if (HasEmptyTeamSlot(w, l.Schedule[g])) l.Schedule[g].Status = "E";
  }
  l.SkedGameTotal = l.SkedGameCount;

  const ScheduleExtraFile companions(w, RecordFile::Mode::Read);
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    ScheduleExtraRecord& rec = l.ScheduleCompanions[g];
    companions.Read(g, rec);
    if (rec.CompanionMarker != kScheduleCompanionMarker) InitScheduleExtraRecord(rec);
  }
}

void SaveSchedule(World& w) {
  League& l = w.league;
  ProgramFolderOnExit back(w);
  ChangeFolder(w, w.program.LeagueFolder);
  // A file the loader refused still holds the league's games; it is never written over.
  const std::optional<ScheduleFileShape> shape = ReadableShape(w);
  if (!shape) {
    w.services.Prompt->Tell("The schedule file " + SchedulePath(w) +
                                " could not be read, so it is kept as it is and the schedule was not saved.",
                            std::string(kScheduleKeptTitle), MsgIcon::Exclamation);
    return;
  }

  for (long g = 1; g <= l.SkedGameCount; ++g) {
    ScheduleGameRecord& game = l.Schedule[g];
    game.FormatMarker = kScheduleFormatMarker;
    if (HasEmptyTeamSlot(w, game)) game.Status = "E";
  }
  if (l.SkedGameCount == 0) l.SkedGameCount = ScheduleGameFile(w, RecordFile::Mode::Read).RecordCount();

  // The kept games in the order they are written: by week, then by game number, sorted into
  // their weeks in one pass.
  const League& read = l;
  std::array<std::vector<long>, kLastWeek - kFirstWeek + 1> byWeek;
  for (long g = 1; g <= read.SkedGameCount; ++g) {
    const ScheduleGameRecord& game = read.Schedule[g];
    const long week = game.Week;
    if (week < kFirstWeek || week > kLastWeek || !IsKeptStatus(game)) continue;
    byWeek[static_cast<std::size_t>(week - kFirstWeek)].push_back(g);
  }
  std::vector<long> order;
  for (const std::vector<long>& week : byWeek) order.insert(order.end(), week.begin(), week.end());

  RecordImageBuilder games(ScheduleGameLayout::RecordLength);
  games.Reserve(static_cast<long>(order.size()));
  for (std::size_t k = 0; k < order.size(); ++k) games.Put(static_cast<long>(k) + 1, read.Schedule[order[k]]);

  // SKED2 is 10000 bytes a game and the save runs before every game the window plays; the
  // game's end has already written its companion in place, so the file nearly always holds
  // the image already. What is known of the file tells which records to compare (all of them
  // when the file's stamp moved), each as it would be written, and the image is built (and the
  // file replaced with SKED) only when they differ.
  const auto companionBytes = [&](std::uint64_t offset, std::size_t n, std::uint8_t* scratch) {
    for (std::size_t done = 0; done < n;) {
      const std::uint64_t at = offset + done;
      const std::size_t within = static_cast<std::size_t>(at % kExtra);
      const std::size_t take = std::min(n - done, kExtra - within);
      const auto* rec = reinterpret_cast<const std::uint8_t*>(&read.ScheduleCompanions[order[at / kExtra]]);
      std::memcpy(scratch + done, rec + within, take);
      done += take;
    }
    return static_cast<const std::uint8_t*>(scratch);
  };
  const std::string companionsPath = CompanionsPath(w);
  const FileStamp stamp = StampOf(companionsPath);
  if (CompanionsFileHolds(l, companionsPath, stamp, order, companionBytes)) {
    // A stamp that still holds stays as it was (a stamp of the program's own write counts as
    // settled; the one taken now may not be).
    const ScheduleCompanionsOnDisk& known = l.ScheduleCompanionsKnown;
    const bool trusted = known.Known && known.Path == companionsPath && known.Stamp.StillHolds(stamp);
    KnowCompanions(l, companionsPath, trusted ? known.Stamp : stamp, order);
    ReplaceScheduleFiles(w, games, nullptr);
    return;
  }
  l.ScheduleCompanionsKnown.Forget();
  RecordImageBuilder companions(kExtra);
  companions.Reserve(static_cast<long>(order.size()));
  for (std::size_t k = 0; k < order.size(); ++k)
    companions.Put(static_cast<long>(k) + 1, read.ScheduleCompanions[order[k]]);
  ReplaceScheduleFiles(w, games, &companions);
  KnowCompanions(l, companionsPath, StampOfOwnWrite(companionsPath), order);
}

void WriteScheduleCompanion(World& w, long game) {
  League& l = w.league;
  ScheduleCompanionsOnDisk& known = l.ScheduleCompanionsKnown;
  const std::string path = CompanionsPath(w);
  const FileStamp before = StampOf(path);
  const bool keep = known.Known && known.Path == path && game >= 1 &&
                    static_cast<std::size_t>(game) <= known.Marks.size() && known.Stamp.StillHolds(before);
  known.Known = false;
  try {
    WriteScheduleExtraRecord(w, game, l.ScheduleCompanions[game]);
  } catch (...) {
    known.Forget();
    throw;
  }
  if (!keep) {
    known.Forget();
    return;
  }
  const auto k = static_cast<std::size_t>(game - 1);
  known.Marks[k] = l.ScheduleCompanions.Mark(game);
  known.Stamp = StampOfOwnWrite(path);
  if (before.StagedVersion == 0 && known.Stamp.StagedVersion != 0) {
    // The first write a journal stages over the file on disk: its commit writes what the disk
    // held with this record laid over it.
    known.HasDiskBase = true;
    known.DiskBase = before;
  }
  known.Known = true;
}

ScheduleCompanionsCommit::ScheduleCompanionsCommit(const World& w)
    : path_(CompanionsPath(w)), staged_(StampOf(path_)), disk_(StampOnDisk(path_)) {}

void ScheduleCompanionsCommit::Committed(World& w) const {
  ScheduleCompanionsOnDisk& known = w.league.ScheduleCompanionsKnown;
  if (!known.Known || known.Path != path_ || known.Stamp.StagedVersion == 0) return;
  // A journal inside another leaves its writes staged in the outer one.
  if (known.Stamp.SameAs(StampOf(path_))) return;
  // The commit wrote the staged state known over the disk's state known under it; anything
  // else (the disk changed from outside since, another staged state) is compared again.
  if (known.HasDiskBase && staged_.StagedVersion != 0 && known.Stamp.SameAs(staged_) && known.DiskBase.SameAs(disk_)) {
    known.Stamp = StampOfOwnWrite(path_);
    known.HasDiskBase = false;
    return;
  }
  known.Forget();
}

}  // namespace tf
