// A small main for a fuzz target without the fuzzing engine: feeds the target's seeds and
// the given files (folders: every file below them, in name order) to its entry point, as the
// engine would, so that ordinary tests replay them under the sanitizers.
//
//   replay_<target> [files or folders...]   the seeds, then each file; aborts on a finding (a
//                                           folder named with a trailing '/' may be missing)
//   replay_<target> --write-seeds FOLDER    writes the seeds as files seed-1, seed-2, ...

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "support/RecordIO.h"

namespace fs = std::filesystem;

namespace {

// An argument ending in '/' is a folder that may be missing.
std::vector<std::string> FilesOf(const std::string& arg) {
  std::vector<std::string> files;
  if (!arg.empty() && arg.back() == '/' && !fs::exists(arg)) return files;
  if (fs::is_directory(arg)) {
    for (const auto& e : fs::recursive_directory_iterator(arg))
      if (e.is_regular_file()) files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
  } else {
    files.push_back(arg);
  }
  return files;
}

void Feed(const std::vector<std::uint8_t>& bytes) { LLVMFuzzerTestOneInput(bytes.data(), bytes.size()); }

}  // namespace

int main(int argc, char** argv) {
  const tf::fuzz::Target& target = tf::fuzz::ThisTarget();
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--write-seeds") {
    fs::create_directories(args[1]);
    int n = 0;
    for (const auto& seed : tf::fuzz::Seeds(target))
      tf::ReplaceFile((fs::path(args[1]) / ("seed-" + std::to_string(++n))).string(), seed);
    std::printf("%s: %d seeds written to %s\n", target.Name, n, args[1].c_str());
    return 0;
  }
  int runs = 0;
  for (const auto& seed : tf::fuzz::Seeds(target)) {
    Feed(seed);
    ++runs;
  }
  for (const std::string& arg : args) {
    for (const std::string& file : FilesOf(arg)) {
      std::printf("%s: %s\n", target.Name, file.c_str());
      std::fflush(stdout);
      Feed(tf::ReadWholeFile(file));
      ++runs;
    }
  }
  std::printf("%s: %d inputs, no finding\n", target.Name, runs);
  return 0;
}
