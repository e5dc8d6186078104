#pragma once
// A World whose program folder and default drive are fresh folders of one test.

#include <memory>
#include <string>

#include "fixtures/TempFolder.h"
#include "model/World.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf::test {

struct TestWorld {
  TempFolder tmp;
  std::unique_ptr<World> w = MakeWorld();
  std::string program = tmp.Sub("program");
  std::string home = tmp.Sub("home");  // the default drive
  std::string homeDrive = WithoutTrailingSep(home);

  TestWorld() {
    w->program.ProgramFolder = program;
    w->program.CurrentFolder = program;
    w->program.DefaultDrive = homeDrive;
  }
  World& operator*() { return *w; }
  World* operator->() { return w.get(); }
};

inline std::string ReadText(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  return std::string(bytes.begin(), bytes.end());
}

inline void WriteText(const std::string& path, std::string_view text) { ReplaceFile(path, text); }

}  // namespace tf::test
