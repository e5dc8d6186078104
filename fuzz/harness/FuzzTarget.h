#pragma once
// One fuzz target: the file a user can receive that the fuzzed bytes are laid in as, and the
// program's own loaders that read it. Every target runs in a sandbox folder of its process
// (FuzzSandbox.h) holding whole league folders written by the test fixture writer; each
// input is laid into one file of them, the loaders run on a fresh World, and the run fails
// (abort) when any file or folder of the sandbox outside the input's league folder was
// created, written, renamed or deleted, save the few program files a target names.
//
// A target file defines its target and hands it to TF_FUZZ_TARGET:
//
//   const tf::fuzz::Target kParks{
//       .Name = "parks",
//       .Files = {{.Folder = tf::fuzz::Place::Program, .Name = "FBPARKS"}},
//       .Run = [](tf::World& w, const tf::fuzz::FuzzFile&) { LoadParks(w); SaveParks(w); },
//   };
//   TF_FUZZ_TARGET(kParks)
//
// With more than one file, the first byte of an input picks the file (modulo their count)
// and the rest is the file's content; with one file the whole input is the content.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Services.h"
#include "model/World.h"

namespace tf::fuzz {

// The league folders of the sandbox.
enum class LeagueKind {
  Current,  // opened, played a week, every team loaded and saved: every file in its current layout
  Older,    // as written in the older layouts (three-record roster of team 3, 15-byte SKED, packed
            // PLAYOFFS, STAT2000) and never opened, so the loaders convert it
};

// Where a file lies.
enum class Place {
  League,    // the league folder
  Program,   // the program folder
  DataTree,  // the data tree's football folder on the data drive
};

// A file or folder of the sandbox, by its place. A name ending in '/' is a folder with
// everything below it.
struct SandboxPath {
  Place Folder = Place::League;
  std::string Name{};
};

// A file the fuzzed bytes are laid in as.
struct FuzzFile {
  LeagueKind League = LeagueKind::Current;
  Place Folder = Place::League;
  std::string Name{};
};

struct Target {
  const char* Name = "";
  std::vector<FuzzFile> Files{};
  // Runs the loaders on a World of the file's league: folders set, the headless prompter
  // answering every question with Answer, the zip service wired, nothing read yet. An IoError
  // it throws is a refusal and ends the run quietly; any other exception is a finding.
  void (*Run)(World& w, const FuzzFile& file) = nullptr;
  // The answer to every Yes/No question (an OK box is answered OK).
  int Answer = MsgNo;
  // Files outside the league folder that these loaders rewrite by design, besides the file
  // under test and the files every program start rewrites (the setup file and the era
  // tables' scratch file of the program folder).
  std::vector<SandboxPath> MayChange{};
  // The input may name the drive of the shared data tree, which the program makes wherever
  // that is: everything in a trevalon-data folder anywhere in the sandbox may change.
  bool DataTreeAnywhere = false;
  // Seeds besides the files as the sandbox holds them (whole inputs), for a file the sandbox
  // does not hold at rest; built from the sandbox when the seeds are asked for.
  std::vector<std::vector<std::uint8_t>> (*MoreSeeds)() = nullptr;
};

// The entry point's work: lays the input in, runs the target, checks the sandbox, puts the
// sandbox back as it was. Aborts on a finding.
int RunOne(const Target& target, const std::uint8_t* data, std::size_t size);

// The target's seeds: each file's content as the sandbox holds it, behind its selector byte
// when the target has more than one file, then the target's MoreSeeds.
std::vector<std::vector<std::uint8_t>> Seeds(const Target& target);

// Whole-input seeds from texts, one seed a text (a MoreSeeds of text files).
std::vector<std::vector<std::uint8_t>> TextSeeds(const std::vector<std::string>& texts);

// The target of this program, defined by TF_FUZZ_TARGET.
const Target& ThisTarget();

}  // namespace tf::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

#define TF_FUZZ_TARGET(target)                                                               \
  const ::tf::fuzz::Target& ::tf::fuzz::ThisTarget() { return target; }                      \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {       \
    return ::tf::fuzz::RunOne(target, data, size);                                           \
  }
