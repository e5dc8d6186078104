// The picture windows: the image archives made from the teams' pictures and installed into
// their folders, each hostile archive refused with nothing written; one player's photo chosen,
// cleared and searched for; and the clean-up of the picture folders, which lists what it
// deletes and asks first.

#include "teamadmin/ImageWindows.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AdminWorld.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "exchange/ExchangeWorld.h"
#include "platform/ZipArchive.h"

namespace tf {
namespace {

using test::AdminLeague;
using test::FolderImage;
using test::ImageOf;

// Every test starts from a two-team league where team 1 names pictures that exist on disk and team
// 2 names none, so a test picks the outcome it wants by the team and kinds it selects.
class ImageArchives : public ::testing::Test {
 protected:
  ImageArchives() : league(2) {
    // The world only borrows the zip service. Reload() builds a fresh world and sets just its
    // prompter, so a test that calls it has to set Zip again.
    league->services.Zip = &zip;
    // Team 1 names a logo, two uniforms and its first player's photo; the files are there.
    World& w = *league;
    // Load, edit, save is the needed order: the load fills side 1 with team 1, the names are then
    // changed in memory, and SaveTeam puts them into the league's files.
    league.LoadIntoSideOne(1);
    w.league.TeamMisc[1].LogoFile = "one.jpg";
    w.league.GamePlans[1].RoadUniformFile = "road1.jpg";
    w.league.GamePlans[1].HomeUniformFile = "home1.jpg";
    w.sides[1].PlayerExtras[1].PhotoFile = "player1.jpg";
    w.sides[1].PlayerExtras[2].PhotoFile = "../outside.jpg";  // never packed
    SaveTeam(w);
    const Program& p = w.program;
    AdminLeague::PutText(p.TeamLogoFolder, "one.jpg", "logo bytes of team one");
    AdminLeague::PutText(p.UniformsFolder, "road1.jpg", "road uniform");
    AdminLeague::PutText(p.UniformsFolder, "home1.jpg", "home uniform");
    AdminLeague::PutText(p.PlayerPhotoFolder, "player1.jpg", "a photo");
    // This file really exists one level above the logo folder. Its absence from the photo archive
    // therefore shows that the name was turned down, not that the file was missing.
    AdminLeague::PutText(league.DataTree(), "outside.jpg", "not to be packed");
  }
  // Declared before the league so that it is built first and destroyed last; the league's world
  // holds a pointer to it.
  ZipArchive zip;
  AdminLeague league;
};

// A round trip: pack team 1's pictures, empty the folders, install from the archives and compare
// the bytes.
TEST_F(ImageArchives, ArchivesHoldTheSelectedTeamsFilesAndInstallBackIntoTheirFolders) {
  World& w = *league;
  CreateImageZipsForm create(w);
  create.Form_Load();
  create.Form_Activate();
  create.DescriptionText.Caption = "Set";
  // The test runs the change handler itself after setting the text. The handler works the
  // description into the archive names, as in Football-Logos-Set.zip, but the stadium sounds name
  // stays without it.
  create.DescriptionText_Change();
  EXPECT_EQ(create.IncludeCheck[0].Caption, "Football-Logos-Set.zip");
  EXPECT_EQ(create.IncludeCheck[5].Caption, "Football-TeamStadiumSounds.zip");
  // Team 1 has files for kinds 0, 1 and 2 but none for kind 5, so four kinds are ticked and the
  // closing message counts three archives.
  for (int kind : {0, 1, 2, 5}) create.IncludeCheck[kind].Checked = true;
  // TeamListSlots gives the team slot behind each list row. Matching on it selects team 1 wherever
  // it stands in the list.
  for (std::size_t row = 0; row < create.TeamListSlots.size(); ++row)
    create.TeamList.Selected[row] = create.TeamListSlots[row] == 1;
  create.CreateZipsCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Title, "Zip Files Created!");
  EXPECT_EQ(league.Prompter.Shown().back().Text,
            "Zip Files Created: 3\r\rTeams Included: 1\r\rLocation: " + create.Dir1.Path());
  const std::string folder = WithTrailingSep(create.Dir1.Path());
  EXPECT_EQ(test::ZipNames(folder + "Football-Logos-Set.zip"), std::vector<std::string>{"one.jpg"});
  EXPECT_EQ(test::ZipNames(folder + "Football-Uniforms-Set.zip"), (std::vector<std::string>{"road1.jpg", "home1.jpg"}));
  EXPECT_EQ(test::ZipNames(folder + "Football-PlayerPhotos-Set.zip"), std::vector<std::string>{"player1.jpg"});
  EXPECT_FALSE(FileExists(folder + "Football-TeamStadiumSounds-Set.zip"));

  // Installed again after the pictures are gone, each into its own folder.
  const Program& p = w.program;
  // With the folders emptied, the bytes read back at the end can only have come out of the
  // archives.
  for (const std::string* f : {&p.TeamLogoFolder, &p.UniformsFolder, &p.PlayerPhotoFolder})
    for (const std::string& name : ListFolder(*f)) std::filesystem::remove(*f + name);
  InstallImageZipsForm install(w);
  install.Form_Load();
  install.Form_Activate();
  install.Dir1.SetPath(create.Dir1.Path());
  // The archive list has to be refreshed after the path is set. It then shows the three archives
  // just made, and SelectAll marks them for installing.
  install.UpdateModFolder();
  EXPECT_EQ(install.ZipFileList.Items.size(), 3u);
  install.ZipFileList.SelectAll(true);
  install.InstallZipsCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "Zips Installed!");
  EXPECT_EQ(AdminLeague::Read(p.TeamLogoFolder + "one.jpg"), "logo bytes of team one");
  EXPECT_EQ(AdminLeague::Read(p.UniformsFolder + "home1.jpg"), "home uniform");
  EXPECT_EQ(AdminLeague::Read(p.PlayerPhotoFolder + "player1.jpg"), "a photo");
}

// The number in the message is checked against the files found on disk, so neither can be wrong
// alone. A selected team counts as included even when nothing was written for it.
TEST_F(ImageArchives, TheCountIsOfArchivesWrittenNotOfKindsChosen) {
  // Team 2 names no picture of its own; the coach-photo and stadium kinds have no file of team 1.
  struct Case {
    const char* what;
    std::vector<int> kinds;
    int team;
    int written;
  };
  // Example: kinds 0 and 3 for team 1 give one archive, because one.jpg fills the logo archive and
  // kind 3 has nothing to pack.
  const Case cases[] = {
      {"two kinds, no picture there", {3, 6}, 1, 0},
      {"a kind with its picture and one without", {0, 3}, 1, 1},
      {"a team that names nothing", {0, 1, 2}, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World& w = *league;
    CreateImageZipsForm create(w);
    create.Form_Load();
    create.Form_Activate();
    for (int kind : c.kinds) create.IncludeCheck[kind].Checked = true;
    for (std::size_t row = 0; row < create.TeamListSlots.size(); ++row)
      create.TeamList.Selected[row] = create.TeamListSlots[row] == c.team;
    const std::string folder = WithTrailingSep(create.Dir1.Path());
    // Clears what an earlier case left. The second case writes a logo archive, and the third also
    // ticks kind 0 but expects no file, so a leftover would be counted as present. Removing a file
    // that isn't there is no error.
    for (int kind = 0; kind < kImageArchiveKinds; ++kind) std::filesystem::remove(folder + create.IncludeCheck[kind].Caption);
    create.CreateZipsCommand_Click();
    EXPECT_EQ(league.Prompter.Shown().back().Text,
              "Zip Files Created: " + std::to_string(c.written) + "\r\rTeams Included: 1\r\rLocation: " + create.Dir1.Path());
    int present = 0;
    for (int kind : c.kinds) present += FileExists(folder + create.IncludeCheck[kind].Caption) ? 1 : 0;
    EXPECT_EQ(present, c.written);
  }
}

// The result is the kind's index, or -1 for an archive that can't be installed here. Stadium
// sounds can be ticked when creating archives yet give -1, and so does a name that lacks the
// Football- part.
TEST_F(ImageArchives, OnlyArchivesOfTheKindPrefixesAreListedInAnyLetterCase) {
  EXPECT_EQ(InstallKindOf("football-logos-x.zip"), 0);
  EXPECT_EQ(InstallKindOf("Football-UNIFORMS.zip"), 1);
  EXPECT_EQ(InstallKindOf("Football-CoachPhotos.zip"), 3);
  EXPECT_EQ(InstallKindOf("Football-TeamStadiumSounds.zip"), -1);
  EXPECT_EQ(InstallKindOf("Logos.zip"), -1);
}

TEST_F(ImageArchives, AHostileArchiveIsRefusedWholeWithNothingWritten) {
  struct Case {
    const char* what;
    std::vector<test::ZipItem> items;
  };
  // Each case puts an ordinary picture first, so an installer that wrote entries as it met them
  // would leave good.jpg behind. The path a/../../evil.jpg goes down one folder and up two, ending
  // above the target. The octal values are Unix file modes: 0120777 marks a symbolic link and
  // 0010644 a named pipe.
  const Case cases[] = {
      {"absolute name", {{"good.jpg", "g"}, {"/tmp/evil.jpg", "e"}}},
      {"parent name", {{"good.jpg", "g"}, {"../evil.jpg", "e"}}},
      {"deep parent name", {{"good.jpg", "g"}, {"a/../../evil.jpg", "e"}}},
      {"link entry", {{"good.jpg", "g"}, {"link.jpg", "/etc/passwd", 0120777u}}},
      {"special file", {{"good.jpg", "g"}, {"fifo.jpg", "", 0010644u}}},
  };
  World& w = *league;
  const std::string tree = league.DataTree();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string archive = w.program.LeagueFolder + "Football-LOGOS-hostile.zip";
    test::BuildZip(archive, c.items);
    // The snapshot covers the parent of the picture folders, not just the logo folder, so a file
    // landing one level up would show as well.
    const FolderImage before = ImageOf(tree);
    InstallImageZipsForm install(w);
    install.Form_Load();
    install.Form_Activate();
    install.Dir1.SetPath(WithoutTrailingSep(w.program.LeagueFolder));
    install.UpdateModFolder();
    install.ZipFileList.SelectAll(true);
    install.InstallZipsCommand_Click();
    const auto& shown = league.Prompter.Shown();
    // The refusal is the message before last, as one more follows it. The assertion must stop the
    // test here, because size() - 2 is unsigned and would wrap round on a shorter list.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].Title, "Zip Not Installed!");
    EXPECT_EQ(ImageOf(tree), before);
    std::filesystem::remove(archive);
  }
}

TEST_F(ImageArchives, TheLimitsOfTheArchiveLayerRefuseAnArchiveTooLarge) {
  // Three one-byte files are far below 1048576 bytes, so it is the limit of 2 that this archive
  // exceeds.
  ZipArchive small({2, 1u << 20});
  league->services.Zip = &small;
  World& w = *league;
  test::BuildZip(w.program.LeagueFolder + "Football-STADIUMS.zip", {{"a.jpg", "a"}, {"b.jpg", "b"}, {"c.jpg", "c"}});
  const FolderImage before = ImageOf(w.program.StadiumsFolder);
  InstallImageZipsForm install(w);
  install.Form_Load();
  install.Dir1.SetPath(WithoutTrailingSep(w.program.LeagueFolder));
  install.UpdateModFolder();
  install.ZipFileList.SelectAll(true);
  install.InstallZipsCommand_Click();
  EXPECT_EQ(ImageOf(w.program.StadiumsFolder), before);
}

TEST(PhotoAssignment, AssignsAPictureOfMoreThanAHundredBytesOrClearsThePhoto) {
  AdminLeague league(2);
  World& w = *league;
  league.LoadIntoSideOne(1);
  // The form works on this player of side 1, so the index and the loaded team must be in place
  // before Form_Activate builds the captions from his name.
  w.scratch.PlayerIndex = 2;
  const std::string& folder = w.program.PlayerPhotoFolder;
  AdminLeague::Put(folder, "Big.JPEG", 500);
  AdminLeague::Put(folder, "Tiny.jpg", 80);
  AdminLeague::Put(folder, "Shot.png", 500);
  PhotoAssignmentForm form(w);
  form.Form_Activate();
  const std::string name = Trim(w.sides[1].PlayerFirstName[2]) + " " + Trim(w.sides[1].PlayerLastName[2]);
  EXPECT_EQ(form.Caption, "Assign Photo For " + name);
  EXPECT_EQ(form.InternetCommand.Caption, "Find " + name + " Photos Online");
  // Nothing has been picked from the list yet, so there is no picture to assign.
  form.AssignCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "Can't assign a blank image!");
  for (const char* refused : {"Tiny.jpg", "Shot.png"}) {
    form.File1.ListIndex = static_cast<int>(std::find(form.File1.Items.begin(), form.File1.Items.end(), refused) -
                                            form.File1.Items.begin());
    form.File1_Click();
    // A size of 0 means no usable choice. Tiny.jpg fails with its 80 bytes, while Shot.png has the
    // same 500 bytes as the accepted Big.JPEG and fails on its type.
    EXPECT_EQ(form.ChosenSize, 0) << refused;
  }
  form.File1.ListIndex = static_cast<int>(std::find(form.File1.Items.begin(), form.File1.Items.end(), "Big.JPEG") -
                                          form.File1.Items.begin());
  form.File1_Click();
  EXPECT_EQ(form.ChosenSize, 500);
  form.AssignCommand_Click();
  // Assigning changes the side held in memory and closes the form, which is why it is activated
  // again before the photo is cleared. Clearing stores Blank.jpg, not an empty name.
  EXPECT_EQ(w.sides[1].PlayerExtras[2].PhotoFile.Get(), "Big.JPEG");
  EXPECT_FALSE(form.Visible);
  form.Form_Activate();
  form.DeleteCommand_Click();
  EXPECT_EQ(w.sides[1].PlayerExtras[2].PhotoFile.Get(), "Blank.jpg");
}

TEST(PhotoAssignment, TheWebSearchAsksForThePlayersFootballImages) {
  AdminLeague league(2);
  World& w = *league;
  // Records the addresses it is asked to open, so the test can read the search.
  RecordingShellOpen shell;
  w.services.Shell = &shell;
  league.LoadIntoSideOne(1);
  w.scratch.PlayerIndex = 3;
  w.windows.SelectedPlayer = 3;
  w.program.Installation.ImageSearchHost = "https://search.example";
  PhotoAssignmentForm form(w);
  form.Form_Activate();
  form.InternetCommand_Click();
  ASSERT_EQ(shell.Opened.size(), 1u);
  const std::string first = Trim(w.sides[1].PlayerFirstName[3]);
  // rfind with position 0 looks only at the start of the text, so this is a prefix check.
  EXPECT_EQ(shell.Opened[0].rfind("https://search.example/search?q=+" + first + "+", 0), 0u) << shell.Opened[0];
  EXPECT_NE(shell.Opened[0].find("+Football+Images"), std::string::npos);
}

TEST(ImageCleanup, ListsTheFilesItWillDeleteAsksAndDeletesOnlyThem) {
  AdminLeague league(2);
  World& w = *league;
  const Program& p = w.program;
  AdminLeague::Put(p.PlayerPhotoFolder, "Smith-Copy.jpg", 5000);
  AdminLeague::Put(p.PlayerPhotoFolder, "SmithCopy(3).jpg", 5000);
  // These near matches differ from the doomed names only in letter case or in the number in
  // brackets, and are kept. They need a file system that tells upper case from lower.
  AdminLeague::Put(p.PlayerPhotoFolder, "Smith-copy.jpg", 5000);
  AdminLeague::Put(p.PlayerPhotoFolder, "Smith-Copy.JPG", 5000);
  AdminLeague::Put(p.PlayerPhotoFolder, "Smith-Copy(5).jpg", 5000);
  AdminLeague::Put(p.PlayerPhotoFolder, "Ten.jpg", 10);
  AdminLeague::Put(p.PlayerPhotoFolder, "Nine.jpg", 9);
  AdminLeague::Put(p.PlayerPhotoFolder, "a.gi", 1);
  // The size limit depends on the folder: 10 bytes is deleted among the logos but kept among the
  // photos, where 9 is deleted. The copy rule spares Logo-Copy.jpg here too.
  AdminLeague::Put(p.TeamLogoFolder, "Ten.jpg", 10);
  AdminLeague::Put(p.TeamLogoFolder, "Logo-Copy.jpg", 5000);
  AdminLeague::Put(p.StadiumsFolder, "Eleven.jpg", 11);
  // A link in a picture folder is never followed nor removed.
  AdminLeague::Put(league.DataTree(), "target.jpg", 3);
  // The target is only 3 bytes long, so a clean-up that followed the link would take it for a file
  // small enough to delete.
  std::filesystem::create_symlink(league.DataTree() + "target.jpg", p.UniformsFolder + "link.jpg");

  std::vector<std::string> doomed = CleanupCandidates(w);
  std::sort(doomed.begin(), doomed.end());
  std::vector<std::string> expected = {p.PlayerPhotoFolder + "Nine.jpg", p.PlayerPhotoFolder + "Smith-Copy.jpg",
                                       p.PlayerPhotoFolder + "SmithCopy(3).jpg", p.TeamLogoFolder + "Ten.jpg"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(doomed, expected);

  CleanFoldersForm form(w);
  // The answer is queued before the click because the question is asked inside it. After No, the
  // question is still the last message shown, so the file names are looked for there.
  league.Prompter.Expect(MsgNo);
  form.CleanCommand_Click();
  EXPECT_NE(league.Prompter.Shown().back().Text.find("Smith-Copy.jpg"), std::string::npos);
  EXPECT_TRUE(FileExists(p.PlayerPhotoFolder + "Nine.jpg"));
  // Read after the refused run. The counter then rises by one for the whole clean-up, although
  // three photos and a logo are deleted.
  const int changes = w.windows.PhotoFolderChanges;
  league.Prompter.Expect(MsgYes);
  form.CleanCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "Folders have been cleaned!");
  for (const std::string& path : expected) EXPECT_FALSE(FileExists(path)) << path;
  EXPECT_TRUE(FileExists(p.PlayerPhotoFolder + "Ten.jpg"));  // 10 bytes: kept in the photo folder
  EXPECT_TRUE(FileExists(p.PlayerPhotoFolder + "a.gi"));
  EXPECT_TRUE(FileExists(p.TeamLogoFolder + "Logo-Copy.jpg"));
  EXPECT_TRUE(FileExists(league.DataTree() + "target.jpg"));
  EXPECT_TRUE(std::filesystem::is_symlink(p.UniformsFolder + "link.jpg"));
  EXPECT_EQ(w.windows.PhotoFolderChanges, changes + 1);
}

}  // namespace
}  // namespace tf
