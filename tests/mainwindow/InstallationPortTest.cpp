// The internet game port of the installation's settings file: the program's own port unless
// the file names another that is a whole port number.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "fixtures/TempFolder.h"
#include "mainwindow/Installation.h"
#include "model/World.h"

namespace tf {
namespace {

TEST(InstallationSettings, InternetGamePort) {
  struct Case {
    const char* File;  // nullptr: no settings file
    int Port;
  };
  const Case cases[] = {
      {nullptr, 32019},
      {"DeveloperTools=1\n", 32019},
      {"InternetGamePort=40123\n", 40123},
      {"# a note\n  InternetGamePort = 1  \n", 1},
      {"InternetGamePort=65535\n", 65535},
      {"InternetGamePort=65536\n", 32019},
      {"InternetGamePort=0\n", 32019},
      {"InternetGamePort=-5\n", 32019},
      {"InternetGamePort=4012x\n", 32019},
      {"InternetGamePort=\n", 32019},
      {"#InternetGamePort=40123\n", 32019},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File == nullptr ? "no file" : c.File);
    test::TempFolder folder;
    if (c.File != nullptr) std::ofstream(folder.Path() + kInstallationSettingsFileName) << c.File;
    std::unique_ptr<World> w = MakeWorld();
    w->program.ProgramFolder = folder.Path();
    EXPECT_EQ(InternetGamePortSetting(*w), c.Port);
  }
}

}  // namespace
}  // namespace tf
