#pragma once
// The sandbox of a fuzzing process: one folder (under $TF_FUZZ_TMP, else the system's
// temporary folder) holding two whole installations made by the test fixture writer, each with
// its program folder, data drive (data tree, recent-league list) and league folder:
//
//   <sandbox>/t.../program/  home/trevalon-data/football/...  home/CurrentLeague/
//   <sandbox>/t.../program/  home/trevalon-data/football/...  home/OlderLeague/
//
// Built once per process, then kept byte for byte in memory with every file's time set to a
// fixed moment long past, so any write shows. After each input the sandbox is put back from
// memory: files that changed are rewritten, new ones removed. Removed at the process's end.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "FuzzTarget.h"

namespace tf::fuzz {

// One entry of the sandbox tree as lstat sees it.
struct EntryState {
  mode_t Type = 0;  // S_IFREG, S_IFDIR, S_IFLNK...
  std::uint64_t Size = 0;
  std::int64_t MtimeNs = 0;
  std::uint64_t Inode = 0;
};
// Paths relative to the sandbox folder, without a trailing '/'.
using Snapshot = std::map<std::string, EntryState>;

class Sandbox {
 public:
  // The sandbox of this process, built at the first call.
  static Sandbox& Get();

  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  // A fresh World on a league: its folders set, the prompter answering `answer`, the zip
  // service wired, the random source seeded; nothing read. It lives until the next call: its
  // storage (some 20 MB) is kept from run to run, since mapping it anew for every input
  // would take most of a run's time under the sanitizers.
  World& FreshWorld(LeagueKind league, int answer);

  // Absolute path of a place of a league (folders end in '/').
  std::string PathOf(LeagueKind league, Place folder, const std::string& name) const;
  // The same relative to the sandbox folder (no trailing '/').
  std::string RelativeOf(LeagueKind league, Place folder, const std::string& name) const;

  // The file as it stands in the sandbox at rest; empty when it does not exist.
  std::vector<std::uint8_t> RestingContent(LeagueKind league, Place folder, const std::string& name) const;

  Snapshot Take() const;
  // Puts every entry back as it was at rest, given the state it is in now.
  void Restore(const Snapshot& now);

  const std::string& Root() const { return root_; }
  // Removes the sandbox folder now (before an abort, which runs no destructor).
  void RemoveFolder() const;

 private:
  Sandbox();
  struct Installation;
  struct Resting {
    EntryState State;
    std::vector<std::uint8_t> Content;  // files only
  };
  void CaptureResting();
  const Installation& Of(LeagueKind league) const;

  std::string root_;
  std::unique_ptr<Installation> current_;
  std::unique_ptr<Installation> older_;
  std::map<std::string, Resting> resting_;
  void* worldStorage_ = nullptr;
  World* world_ = nullptr;
};

}  // namespace tf::fuzz
