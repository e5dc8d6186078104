/*
 * Checks that a folder belongs to the data drive only if the match ends at a path separator or the
 * path's end; /media/disk2/x/ therefore falls to the default drive.
 */
#include "data/Folders.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(Folders, DriveOfMatchesWholePathComponents) {
  auto w = MakeWorld();
  w->program.DefaultDrive = "/home/u";
  w->program.DataDrive = "/media/disk";
  const struct {
    const char* folder;
    const char* drive;
  } cases[] = {{"/media/disk/Leagues/1985/", "/media/disk"},
               {"/media/disk", "/media/disk"},
               {"/media/disk2/x/", "/home/u"},
               {"/home/u/league/", "/home/u"}};
  for (const auto& c : cases) EXPECT_EQ(DriveOf(*w, c.folder), c.drive) << c.folder;
}

}  // namespace
}  // namespace tf
