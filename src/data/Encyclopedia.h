#pragma once
// The files of an encyclopedia (model/EncyclopediaRecords.h): where they lie, how many
// records they hold, and every read and write of them. The encyclopedia window, the roster
// window's History page and the player card's History tab all read them through here.
//
// The files lie directly in the shared data folder, named by the encyclopedia's name. Reading
// never creates a file: a missing file holds nothing. A name that is not a bare file name (a
// blank one would name the data folder itself) names no files: nothing is read, and a write
// is refused.
//
// Every change of the files runs as one update (RunEncyclopediaUpdate): its writes are staged
// and made at once through the rollback journal of the data folder, so a failure or a crash
// part-way leaves every file as it was before the update.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/EncyclopediaRecords.h"
#include "model/World.h"
#include "support/RecordIO.h"

namespace tf {

inline constexpr std::size_t kEncyclopediaRecordLength = 100;
inline constexpr std::size_t kPlayerSeasonBytes = sizeof(PlayerSeasonBlock);
inline constexpr std::size_t kTeamSeasonBytes = sizeof(TeamRecord);
inline constexpr std::size_t kCareerRecordLength = 500;

// The two career indexes.
inline constexpr int kCareerTotals = 1;  // one line per player
inline constexpr int kCareerByTeam = 2;  // one line per player and team

// The trimmed name of encyclopedia `index` (1..10; another index is taken as the nearest).
std::string EncyclopediaNameAt(const SetupRecord& setup, int index);
// The name of the encyclopedia in use (CurrentEncyclopedia).
std::string CurrentEncyclopediaName(const World& w);

// The files of one encyclopedia by its name; none when the name is not a bare file name.
struct EncyclopediaFiles {
  std::string Players;       // the name
  std::string Teams;         // the name + "-Team" (appended as "-TEAM"; names ignore case)
  std::string CareerTotals;  // the name + "-Career-TOT"
  std::string CareerByTeam;  // the name + "-Career-ABBREV"

  const std::string& Career(int kind) const { return kind == kCareerByTeam ? CareerByTeam : CareerTotals; }
};
std::optional<EncyclopediaFiles> EncyclopediaFilesNamed(const World& w, const std::string& name);
std::optional<EncyclopediaFiles> CurrentEncyclopediaFiles(const World& w);

// Counts from a file's length.
long PlayerSeasonCountOf(std::uint64_t length);  // Int(length / 700 + 0.9)
long TeamSeasonCountOf(std::uint64_t length);    // Int(length / 420 + 0.9)
long CareerLineCountOf(std::uint64_t length);    // Int(length / 500 + 0.7)

// The player file read one player-season at a time, or in runs; a missing file has none.
class PlayerSeasonFile {
 public:
  // The player file of the encyclopedia in use.
  explicit PlayerSeasonFile(const World& w);
  explicit PlayerSeasonFile(const std::optional<EncyclopediaFiles>& files);

  bool Exists() const { return file_.has_value(); }
  long Count() const { return count_; }
  // Player-season k (1..Count; past the end reads as zeros).
  PlayerSeasonBlock Read(long k) const;
  // Calls visit(k, block) for k = first..Count in file order, reading many at a time; stops
  // when visit returns false.
  void ForEach(const std::function<bool(long k, const PlayerSeasonBlock& block)>& visit, long first = 1) const;

 private:
  std::optional<RecordFile> file_;
  long count_ = 0;
};

// Every record of the team file of the encyclopedia in use, record j at index j - 1.
std::vector<TeamRecord> ReadTeamSeasons(const World& w);
// The lines of a career file (kind 1 or 2), line k at index k - 1.
std::vector<CareerRecord> ReadCareerLines(const World& w, int kind);

// ---- changes: each inside RunEncyclopediaUpdate ----

// Runs the writes as one update of the encyclopedia files (see above) and commits it. Throws
// IoError when the update cannot be made; the files are then as they were.
void RunEncyclopediaUpdate(const World& w, const std::function<void()>& writes);

// Appends player-seasons to the player file: after its last whole record (Int(length / 100 +
// 0.9) records), seven records a player-season.
void AppendPlayerSeasons(const EncyclopediaFiles& files, std::span<const PlayerSeasonBlock> blocks);
// Appends one team-season at record Int(length / 420 + 0.5) + 1 of the team file.
void AppendTeamSeason(const EncyclopediaFiles& files, const TeamRecord& team);

// Rewrites records of player-season k in place: its PlayerRecord, real-life line or extra
// record.
class PlayerSeasonWriter {
 public:
  explicit PlayerSeasonWriter(const EncyclopediaFiles& files);
  void WritePlayer(long k, const PlayerRecord& player);
  void WriteReal(long k, const StatLine& real);
  void WriteExtra(long k, const PlayerExtraRecord& extra);

 private:
  RecordFile file_;
};
// The records of a player-season that a rewrite changed.
enum PlayerSeasonPart : unsigned { kPlayerPart = 1, kRealPart = 2, kExtraPart = 4 };
// Visits every player-season in file order; change(k, block) changes the block and says which
// of its records it changed (0 none), and those are written back in place.
void RewritePlayerSeasons(const EncyclopediaFiles& files,
                          const std::function<unsigned(long k, PlayerSeasonBlock& block)>& change);
// Deletes a player-season where it stands: a blank name and blank positions, team code 0, and
// the real-life line's year byte 0. Changes the player and the real-life records.
unsigned BlankPlayerSeason(PlayerSeasonBlock& block);

// Rewrites team-season j in place.
void WriteTeamSeason(const EncyclopediaFiles& files, long j, const TeamRecord& team);
// A career file afresh: record j = line j, nothing after the last.
void WriteCareerLines(const EncyclopediaFiles& files, int kind, const std::vector<CareerRecord>& lines);
// Cuts a file to length 0; a missing file stays missing.
void EmptyEncyclopediaFile(const std::string& path);

// After a change of the player file: the player card reads the encyclopedia again.
void MarkEncyclopediaChanged(World& w);

// Puts back an encyclopedia update that a crash interrupted, from the journal it left in the
// data folder, before anything reads the files. False, after telling the user why, when the
// journal failed its checks or could not be put back: the files must not be read or written.
bool RecoverEncyclopediaFolder(World& w);

}  // namespace tf
