// The main window's own commands: photo assignments saved and restored, the blank-picture
// clean-up, the pages and documents opened with the shell, the firewall note and the end of
// an internet session.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "fixtures/TempFolder.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "mainwindow/Installation.h"
#include "mainwindow/MainUtilities.h"
#include "mainwindow/ShellWorld.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::ShellWorld;

void LoadTeamIntoSide1(World& w, int team) {
  w.scratch.TeamNumber = team;
  w.scratch.LoopSide = 1;
  w.sides[1].SideTeamNumber = team;
  LoadTeam(w);
}

class PhotoAssignments : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Form->Form_Initialize();
    ReturnToProgramFolder(*world);
    // Two players of one name on team 1; their figures tell them apart.
    LoadTeamIntoSide1(*world, 1);
    Side& s = world->sides[1];
    s.Players[1].FullName.Set("Twin,Sam");
    s.Players[2].FullName.Set("Twin,Sam");
    s.PlayerExtras[1].PhotoFile.Set("quarterback.jpg");
    s.PlayerExtras[2].PhotoFile.Set("runner.jpg");
    s.PlayerExtras[3].PhotoFile.Set("third.jpg");
    SaveTeam(*world);
  }
  std::string PhotoOf(int slot) {
    LoadTeamIntoSide1(*world, 1);
    return world->sides[1].PlayerExtras[slot].PhotoFile.Get();
  }
  ShellWorld world;
};

TEST_F(PhotoAssignments, PlayersOfOneNameKeepTheirOwnPhotos) {
  world.Prompter.Expect(MsgYes);
  SavePhotoAssignments(*world);
  const std::string file = InLeagueFolder(*world, kPhotoAssignmentsFileName);
  ASSERT_EQ(FileLengthOrZero(file) % kPhotoAssignmentRecordLength, 0u);
  {
    // Record 1 is team 1's slot 1.
    const RecordFile f(file, kPhotoAssignmentRecordLength, RecordFile::Mode::Read);
    const auto rec = f.Read<PhotoAssignmentRecord>(1);
    EXPECT_EQ(rec.FirstName.Raw(), "Sam            ");
    EXPECT_EQ(rec.LastName.Raw(), "Twin           ");
    EXPECT_EQ(rec.PhotoFile.Get(), "quarterback.jpg");
    // Each of team 1's 45 players in slot order, with the sum of rushes, passes, catches,
    // field goals tried, tackles and games of his real-life line and his five working ratings.
    LoadTeamIntoSide1(*world, 1);
    for (int slot = 1; slot <= 45; ++slot) {
      const StatLine& line = world->sides[1].StatLines[1][slot];
      const PlayerExtraRecord& x = world->sides[1].PlayerExtras[slot];
      const long sum = line.RushAttempts + line.PassAttempts + line.Receptions + line.FieldGoalsAttempted +
                       line.Tackles + line.Games + x.RunDefense + x.PassRush + x.PassDefense + x.RunBlock +
                       x.PassBlock;
      EXPECT_EQ(f.Read<PhotoAssignmentRecord>(slot).IdentityNumber, sum) << slot;
    }
  }
  // The photos are changed, one player renamed, then the assignments restored.
  LoadTeamIntoSide1(*world, 1);
  Side& s = world->sides[1];
  for (int slot : {1, 2, 3}) s.PlayerExtras[slot].PhotoFile.Set("other.jpg");
  s.Players[3].FullName.Set("Renamed,Player");
  SaveTeam(*world);
  world.Prompter.Expect(MsgYes);
  EXPECT_TRUE(RestorePhotoAssignments(*world));
  EXPECT_EQ(PhotoOf(1), "quarterback.jpg");
  EXPECT_EQ(PhotoOf(2), "runner.jpg");
  EXPECT_EQ(PhotoOf(3), "other.jpg");
  const auto& shown = world.Prompter.Shown();
  EXPECT_EQ(shown[0].Text, "Save player photo assignments?");
  EXPECT_EQ(shown[1].Text, "Photo assignments saved!");
  EXPECT_EQ(shown[2].Text, "Restore player photo assignments?");
  EXPECT_EQ(shown[3].Text, "Player photo assignments restored!");
}

TEST_F(PhotoAssignments, RestoreWithoutAFileSaysWhereItLooked) {
  EXPECT_FALSE(RestorePhotoAssignments(*world));
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, "Photo-Assignments file not found in " + world->program.LeagueFolder + "!");
  EXPECT_EQ(world.Prompter.Shown()[0].Title, "Photo-Assignments file not found!");
}

// Every player's original team is blanked and saved; the free agents' file is not made.
TEST(OriginalTeamReferences, ClearedForEveryPlayerWithoutMakingFiles) {
  ShellWorld world;
  world.Form->Form_Initialize();
  ReturnToProgramFolder(*world);
  LoadTeamIntoSide1(*world, 2);
  world->sides[1].PlayerExtras[7].OriginalTeam.Set("ABC");
  SaveTeam(*world);
  world.Prompter.Expect(MsgYes);
  DeleteOriginalTeamReferences(*world);
  LoadTeamIntoSide1(*world, 2);
  EXPECT_EQ(world->sides[1].PlayerExtras[7].OriginalTeam.Raw(), "   ");
  EXPECT_FALSE(FileExists(InLeagueFolder(*world, kAgentsFileName)));
  EXPECT_EQ(world.Prompter.Shown().back().Text, "Deletion Complete!");
}

// A file under 10 bytes is blank; a folder of 1000 files is cleaned only when forced.
TEST(CleanImages, RemovesFilesUnderTenBytes) {
  ShellWorld world;
  world.Form->Form_Initialize();
  const Program& p = world->program;
  ReplaceFile(JoinPath(p.TeamLogoFolder, "nine.png"), std::string(9, 'x'));
  ReplaceFile(JoinPath(p.TeamLogoFolder, "ten.png"), std::string(10, 'x'));
  ReplaceFile(JoinPath(p.UniformsFolder, "blank.png"), std::string());
  for (int i = 0; i < 1000; ++i) std::ofstream(JoinPath(p.StadiumsFolder, "s" + std::to_string(i))) << std::string(i % 20, 'x');
  CleanImageFiles(*world);
  EXPECT_FALSE(FileExists(JoinPath(p.TeamLogoFolder, "nine.png")));
  EXPECT_TRUE(FileExists(JoinPath(p.TeamLogoFolder, "ten.png")));
  EXPECT_FALSE(FileExists(JoinPath(p.UniformsFolder, "blank.png")));
  EXPECT_TRUE(FileExists(JoinPath(p.StadiumsFolder, "s3")));
  world.Prompter.Expect(MsgYes);
  RemoveBlankImages(*world);
  EXPECT_FALSE(FileExists(JoinPath(p.StadiumsFolder, "s3")));
  EXPECT_TRUE(FileExists(JoinPath(p.StadiumsFolder, "s10")));
  EXPECT_EQ(world->windows.ForceImageClean, 0);
  EXPECT_EQ(world.Prompter.Shown().back().Text, "Blank Images Removed!");
}

// The menu command lists what it deletes and asks first; a picture folder that is a link is
// never followed, so nothing outside the data tree is listed or deleted.
TEST(CleanImages, TheMenuCommandListsAndAsksAndNeverFollowsALinkedFolder) {
  for (const int answer : {MsgNo, MsgYes}) {
    SCOPED_TRACE(answer == MsgYes ? "Yes" : "No");
    ShellWorld world;
    world.Form->Form_Initialize();
    Program& p = world->program;
    test::TempFolder outside;
    ReplaceFile(outside.Path() + "small.txt", std::string(3, 'x'));
    const std::string linked = WithoutTrailingSep(p.PlayerPhotoFolder) + "-linked";
    ASSERT_EQ(::symlink(WithoutTrailingSep(outside.Path()).c_str(), linked.c_str()), 0);
    p.PlayerPhotoFolder = WithTrailingSep(linked);
    ReplaceFile(JoinPath(p.TeamLogoFolder, "nine.png"), std::string(9, 'x'));
    ASSERT_EQ(BlankImageFiles(*world), std::vector<std::string>{JoinPath(p.TeamLogoFolder, "nine.png")});
    world.Prompter.Expect(answer);
    RemoveBlankImages(*world);
    const auto& shown = world.Prompter.Shown();
    ASSERT_FALSE(shown.empty());
    const std::size_t asked = answer == MsgYes ? shown.size() - 2 : shown.size() - 1;
    EXPECT_EQ(shown[asked].Text, "These 1 files will be deleted:\r\r" + JoinPath(p.TeamLogoFolder, "nine.png") + "\r\rDelete them?");
    EXPECT_EQ(FileExists(JoinPath(p.TeamLogoFolder, "nine.png")), answer == MsgNo);
    EXPECT_EQ(shown.back().Text, answer == MsgYes ? "Blank Images Removed!" : shown[asked].Text);
    EXPECT_TRUE(FileExists(outside.Path() + "small.txt"));
    EXPECT_EQ(world->windows.ForceImageClean, 0);
    // Nor does the clean-up at the main window's close follow it.
    CleanImageFiles(*world);
    EXPECT_TRUE(FileExists(outside.Path() + "small.txt"));
  }
}

TEST(ShellPages, OpenTheSettingsAddressesAndReportFailures) {
  ShellWorld world;
  RecordingShellOpen& shell = world->services.HeadlessShell;
  EXPECT_TRUE(OpenWebPage(*world, WebPage::ServiceUpdates));
  EXPECT_EQ(shell.Opened.back(), "https://www.kavrel-football.example/service.htm");
  EXPECT_FALSE(OpenWebPage(*world, WebPage::InternetHelp));  // opens, repaints nothing
  EXPECT_EQ(shell.Opened.size(), 2u);
  EXPECT_TRUE(world.Prompter.Shown().empty());

  // An address that is not a web page is never handed to the shell.
  world->program.Installation.ShopPage = "file:///etc/passwd";
  EXPECT_FALSE(OpenWebPage(*world, WebPage::Shop));
  EXPECT_EQ(shell.Opened.size(), 2u);
  EXPECT_EQ(world.Prompter.Shown().back().Text, "Unable To Connect To Page!");

  shell.Result = 2;  // the shell failed
  EXPECT_FALSE(OpenWebPage(*world, WebPage::FindMyAddress));
  EXPECT_EQ(world.Prompter.Shown().back().Text, "Your current IP address is 127.0.0.1");
  EXPECT_EQ(world.Prompter.Shown().back().Title, "Current IP Address");
  EXPECT_FALSE(OpenWebPage(*world, WebPage::MakerHome));
  EXPECT_EQ(world.Prompter.Shown().back().Text, "Unable To Find Find Page!");
}

TEST(ShellDocuments, AManualUnderOneHundredBytesIsMissing) {
  ShellWorld world;
  const std::string manual = JoinPath(world->program.ProgramFolder, "2023 Kavrel Football Manual.pdf");
  ReplaceFile(manual, std::string(99, 'x'));
  OpenManual(*world);
  EXPECT_EQ(world.Prompter.Shown().back().Text,
            "Unable to locate 2023 Kavrel Football Manual.pdf in " + world->program.ProgramFolder);
  EXPECT_TRUE(world->services.HeadlessShell.Opened.empty());
  ReplaceFile(manual, std::string(100, 'x'));
  OpenManual(*world);
  EXPECT_EQ(world->services.HeadlessShell.Opened, std::vector<std::string>{manual});
}

// The installation's settings file is read anew: the firewall's message and the Internet
// menu's two port items name the port in use after each change of the file, at the main
// window's activation and whenever the Internet menu opens (they kept the old port until the
// next activation).
TEST(InternetCommands, TheFirewallAndTheMenusNameThePortInUse) {
  ShellWorld world;
  world.Start();
  const std::string file = world->program.ProgramFolder + kInstallationSettingsFileName;
  struct Case {
    const char* File;  // nullptr: no settings file
    int Port;
  };
  for (const Case& c : {Case{nullptr, 32019}, Case{"InternetGamePort=40123\n", 40123}, Case{"InternetGamePort=40999\n", 40999},
                        Case{nullptr, 32019}}) {
    SCOPED_TRACE(c.Port);
    std::remove(file.c_str());
    if (c.File != nullptr) std::ofstream(file) << c.File;
    const std::string port = std::to_string(c.Port);
    for (const bool activation : {false, true}) {
      if (activation) {
        world.Form->Form_Activate();
      } else {
        world.Form->MenuOpening("InternetTools");
      }
      ASSERT_NE(world.Form->FindMenu("OpenPort32019"), nullptr);
      EXPECT_EQ(world.Form->FindMenu("OpenPort32019")->Caption, "Open Windows Firewall Port " + port);
      EXPECT_EQ(world.Form->FindMenu("ForwardPort32019")->Caption, "Forward Port " + port + " - Router");
    }
    OpenFirewallPort(*world);
    EXPECT_EQ(world.Prompter.Shown().back().Title, "Port " + port);
    EXPECT_NE(world.Prompter.Shown().back().Text.find("on port " + port + " "), std::string::npos);
  }
}

TEST(InternetCommands, FirewallIsAMessageAndDisconnectNeedsASession) {
  ShellWorld world;
  OpenFirewallPort(*world);
  EXPECT_EQ(world.Prompter.Shown().back().Title, "Port 32019");
  EXPECT_TRUE(world->services.HeadlessShell.Opened.empty());

  EXPECT_FALSE(DisconnectInternet(*world));
  EXPECT_EQ(world.Prompter.Shown().back().Text, "You are not connected to an internet opponent!");
  world->net.InternetHosting = "Y";
  world->net.InternetHostSide = 2;
  world.Prompter.Expect(MsgNo);
  EXPECT_FALSE(DisconnectInternet(*world));
  EXPECT_EQ(world->net.InternetHosting, "Y");
  world.Prompter.Expect(MsgYes);
  EXPECT_TRUE(DisconnectInternet(*world));
  EXPECT_EQ(world->net.InternetHosting, "N");
  EXPECT_EQ(world->net.InternetHostSide, 0);
}

}  // namespace
}  // namespace tf
