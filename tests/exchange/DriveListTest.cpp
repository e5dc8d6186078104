// The exchange windows' drive list: the drives the machine mounts (a removable one among them),
// the drive of the folder shown chosen, and what choosing one does in each kind of window: the
// folder list goes to a readable drive; a drive that cannot be read says "Device unavailable!"
// (or nothing, in the season installer) and leaves the folder list as it was; the windows whose
// drive list moves nothing keep their folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/CoachExport.h"
#include "exchange/FolderChoice.h"
#include "exchange/ImportGames.h"
#include "leaguetools/FolderList.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/TempFolder.h"
#include "model/Services.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// A machine with the root, a readable removable medium holding an exchanged game, and a medium
// that was taken out after the list was made.
struct DriveMachine {
  test::LeagueFixture league{{.Teams = 2, .PlayersPerTeam = 12, .Seed = 5}};
  std::unique_ptr<World> w = league.MakeWorld();
  test::TempFolder media;
  std::string usb = media.Sub("USB");
  std::string gone = media.Path() + "GONE/";
  ScriptedPrompter prompter;

  DriveMachine() {
    w->services.Prompt = &prompter;
    w->services.HeadlessDrives.List = {"/", WithoutTrailingSep(usb), WithoutTrailingSep(gone)};
    ReplaceFile(usb + "Week 3.XBX", std::string_view("x"));
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const auto& m : prompter.Shown()) out.push_back(m.Text + " | " + m.Title);
    return out;
  }
};

TEST(DriveList, TheImportWindowOffersTheMountedDrivesAndMovesToTheOneChosen) {
  DriveMachine m;
  ImportGamesForm form(*m.w);
  form.Form_Load();
  const std::string league = WithTrailingSep(m.w->program.LeagueFolder);
  ASSERT_EQ(form.Dir1.Path(), league);
  EXPECT_EQ(form.Dir1.Drives, (std::vector<std::string>{"/", m.usb, m.gone}));
  EXPECT_EQ(form.Dir1.DriveIndex, form.Dir1.DriveOf(league));
  ASSERT_TRUE(form.Dir1.DriveChange);

  // The removable medium: the folder list goes to it and the window lists its games.
  form.ImportFileMarks.assign(3, 1);
  form.Dir1.DriveChange(1);
  EXPECT_EQ(form.Dir1.Path(), m.usb);
  EXPECT_EQ(form.Dir1.DriveIndex, 1);
  EXPECT_EQ(form.File1.Items, std::vector<std::string>{"Week 3.XBX"});
  EXPECT_EQ(form.ImportFileMarks, std::vector<int>{0});
  EXPECT_TRUE(m.Shown().empty());

  // The medium taken out: "Device unavailable!", and the list stays where it was.
  form.Dir1.DriveChange(2);
  EXPECT_EQ(m.Shown(), std::vector<std::string>{"Device unavailable! | Device unavailable!"});
  EXPECT_EQ(form.Dir1.Path(), m.usb);
  EXPECT_EQ(form.Dir1.DriveIndex, 1);
  EXPECT_EQ(form.File1.Items, std::vector<std::string>{"Week 3.XBX"});

  // The root drive: the folder list goes to the root; choosing the drive of the folder shown
  // keeps the folder.
  form.Dir1.DriveChange(0);
  EXPECT_EQ(form.Dir1.Path(), "/");
  ASSERT_TRUE(form.Dir1.SetPath(league));
  form.Dir1.DriveChange(form.Dir1.DriveOf(league));
  EXPECT_EQ(form.Dir1.Path(), league);
  // A jump moves the drive list along with the folder.
  form.Dir1.SetPath(m.usb);
  EXPECT_EQ(form.Dir1.DriveIndex, 1);
}

TEST(DriveList, WhatChoosingADriveDoesByWindow) {
  struct Case {
    const char* Name;
    DriveChoice Choice;
    int Drive;
    bool Moves;
    std::vector<std::string> Shown;
  };
  const std::vector<Case> cases = {
      {"a readable drive", DriveChoice::Move, 1, true, {}},
      {"a drive taken out", DriveChoice::Move, 2, false, {"Device unavailable! | Device unavailable!"}},
      {"a drive taken out, quietly (the season installer)", DriveChoice::MoveQuietly, 2, false, {}},
      {"a readable drive, quietly", DriveChoice::MoveQuietly, 1, true, {}},
      {"a list that moves nothing (the coach export, the league archive)", DriveChoice::Stay, 1, false, {}},
  };
  for (const Case& c : cases) {
    DriveMachine m;
    FolderListControl dir;
    int changes = 0;
    dir.Change = [&changes] { ++changes; };
    const std::string league = WithTrailingSep(m.w->program.LeagueFolder);
    ASSERT_TRUE(dir.SetPath(league));
    changes = 0;
    OfferDrives(*m.w, dir, c.Choice);
    ChooseDrive(*m.w, dir, c.Drive, c.Choice);
    EXPECT_EQ(dir.Path(), c.Moves ? m.usb : league) << c.Name;
    EXPECT_EQ(changes, c.Moves ? 1 : 0) << c.Name;
    EXPECT_EQ(dir.DriveIndex, c.Moves || c.Choice == DriveChoice::Stay ? c.Drive : dir.DriveOf(league)) << c.Name;
    EXPECT_EQ(m.Shown(), c.Shown) << c.Name;
  }
}

// The folder list names its folder by the way down to it: from the root of the drive that holds
// it, or from the file system's root where no drive offered does.
TEST(DriveList, TheFolderListNamesTheWayDownToItsFolder) {
  test::TempFolder top;
  const std::string deep = top.Sub("a/b c");
  const auto below = [&top](const std::vector<std::string>& parts) {
    std::vector<std::string> way;
    for (const std::string& part : parts) way.push_back(top.Path() + part);
    return way;
  };
  struct Case {
    const char* name;
    std::vector<std::string> drives;
    std::string folder;
    std::vector<std::string> way;  // after the top folder's own way, where the case says so
    bool fromTheRoot;
  } cases[] = {
      {"a drive holds it", {"/", top.Path()}, deep, below({"", "a/", "a/b c/"}), false},
      {"the drive itself", {top.Path()}, top.Path(), below({""}), false},
      {"no drive offered", {}, deep, below({"a/", "a/b c/"}), true},
      {"no drive holds it", {"/no/such/"}, deep, below({"a/", "a/b c/"}), true},
  };
  for (const Case& c : cases) {
    FolderListControl dir;
    dir.Drives = c.drives;
    ASSERT_TRUE(dir.SetPath(c.folder)) << c.name;
    std::vector<std::string> expected;
    if (c.fromTheRoot) {
      // The file system's root, then every folder down to the top folder.
      expected.push_back("/");
      for (std::size_t at = 1; at < top.Path().size(); ++at)
        if (top.Path()[at] == '/') expected.push_back(top.Path().substr(0, at + 1));
    }
    expected.insert(expected.end(), c.way.begin(), c.way.end());
    EXPECT_EQ(dir.WayDown(), expected) << c.name;
  }
  EXPECT_EQ(FolderListControl().WayDown(), std::vector<std::string>{});
}

// The coach export's own window keeps the folder highlighted whatever drive is chosen.
TEST(DriveList, TheCoachExportsFolderStaysWithTheHighlightedFolder) {
  DriveMachine m;
  ExportOneCoachForm form(*m.w);
  form.Form_Load();
  form.Form_Activate();
  ASSERT_EQ(form.Dir1.Drives.size(), 3u);
  form.Dir1.DriveChange(1);
  EXPECT_EQ(form.Dir1.Path(), WithTrailingSep(m.w->program.LeagueFolder));
  form.HighlightFolderCommand_Click();
  EXPECT_EQ(m.w->windows.CoachExportFolder, WithTrailingSep(m.w->program.LeagueFolder));
}

}  // namespace
}  // namespace tf
