#include "workbench/DeveloperTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Paths.h"
#include "support/RecordIO.h"
#include "teamadmin/AdminWorld.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {
namespace {

using test::AdminLeague;

std::string Tree(const World& w) { return WithTrailingSep(w.program.DataDrive) + "trevalon-data/football/"; }
// The data tree's season folder as it is spelled on disk ("Seasons").
std::string Seasons(const World& w) { return WithTrailingSep(ResolveNoCase(Tree(w) + "seasons")); }

// The tools window opens only on a developer's installation: the setting on and the developer
// folder present.
TEST(DeveloperTools, OpensOnlyWithTheSettingOnAndTheFolderPresent) {
  AdminLeague league(1);
  World& w = *league;
  const std::string developer = Tree(w) + "Developer/";
  struct Case {
    bool Setting;
    bool Folder;
    bool Opens;
  };
  for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, false},
                       Case{true, true, true}}) {
    std::filesystem::remove_all(developer);
    if (c.Folder) CreateFolderTree(developer);
    w.program.Installation.DeveloperTools = c.Setting;
    EXPECT_EQ(DeveloperToolsAvailable(w), c.Opens) << c.Setting << c.Folder;
  }
}

// Every folder defaults to its name under the data tree; the settings file changes it, and a
// value that is not a plain absolute path is passed over.
TEST(DeveloperTools, FolderSettingsDefaultUnderTheDataTreeAndLoadFromTheProgramFolder) {
  AdminLeague league(1);
  World& w = *league;
  const WorkbenchFolders defaults(w);
  EXPECT_EQ(defaults.Path(WorkbenchFolder::Seasons), Seasons(w));
  EXPECT_EQ(UpperAscii(defaults.Path(WorkbenchFolder::Seasons)), UpperAscii(Tree(w) + "seasons/"));
  EXPECT_EQ(defaults.Path(WorkbenchFolder::SeasonArchives), Tree(w) + "aaaaFootball/");
  EXPECT_EQ(defaults.Path(WorkbenchFolder::OutsideStats), Tree(w) + "Stats-XML/");
  EXPECT_EQ(defaults.Path(WorkbenchFolder::CollegeStats), Tree(w) + "College Football Stats/");
  ReplaceFile(JoinPath(w.program.ProgramFolder, kWorkbenchSettingsFileName),
              std::string_view("# folders\nSeasonsFolder=/srv/seasons\nSupplierFolder=relative/pbp\n"
                               "OutsideStatsFolder=/srv/../etc\nUnknown=/x\nno equals sign\n"));
  const WorkbenchFolders read = LoadWorkbenchFolders(w);
  EXPECT_EQ(read.Path(WorkbenchFolder::Seasons), "/srv/seasons/");
  EXPECT_EQ(read.Path(WorkbenchFolder::Supplier), defaults.Path(WorkbenchFolder::Supplier));
  EXPECT_EQ(read.Path(WorkbenchFolder::OutsideStats), defaults.Path(WorkbenchFolder::OutsideStats));
}

// A tool joins only bare names to its folders.
TEST(DeveloperTools, FilesStayInsideTheirFolder) {
  AdminLeague league(1);
  const WorkbenchFolders folders(*league);
  const std::string supplier = folders.Path(WorkbenchFolder::Supplier);
  EXPECT_EQ(folders.FileIn(WorkbenchFolder::Supplier, "NFL_PlayerStats_2022.csv"), supplier + "NFL_PlayerStats_2022.csv");
  for (const char* bad : {"../TEAMS", "/etc/passwd", "a/b.csv", "..", "C:x", ""})
    EXPECT_FALSE(folders.FileIn(WorkbenchFolder::Supplier, bad).has_value()) << bad;
}

TEST(DeveloperTools, WindowListsItsToolsAndExitHides) {
  AdminLeague league(1);
  DeveloperToolsForm form(*league);
  form.Form_Load();
  EXPECT_EQ(form.Caption, "Vorn's Tools");
  EXPECT_EQ(form.SupplierFrame.Caption, "PBP Data");
  EXPECT_EQ(form.CorrectSupplierGamesPlaysCommand.Caption, "Correct PBP G, GS, Plays, Special Teams Stats");
  EXPECT_EQ(form.HistoryBioImportCommand.Caption, "&GHistory");
  EXPECT_EQ(form.FolderText.size(), static_cast<std::size_t>(kWorkbenchFolderCount));
  EXPECT_EQ(form.FolderText[2].Caption, Seasons(*league));
  // Nothing overlaps in a column: each button starts below the one above it, inside its frame.
  for (Control* frame : form.Frames())
    EXPECT_GT(frame->Height, 0) << frame->Caption;
  EXPECT_LT(form.ImportCollegePlayerCommand.Bottom(), form.CollegeImportPlayerNamesCommand.Top);
  EXPECT_LE(form.CollegeImportPlayerNamesCommand.Bottom(), form.CollegeFrame.Bottom());
  EXPECT_LE(form.MiscFrame.Bottom(), form.FoldersFrame.Top);
  form.Command1_Click();
  EXPECT_FALSE(form.Visible);
}

// Buttons the window binds to nothing (and the empty notes button) change nothing when pressed.
TEST(DeveloperTools, ButtonsWithoutAToolChangeNothing) {
  AdminLeague league(1);
  DeveloperToolsForm form(*league);
  form.Form_Load();
  for (Control* b : {&form.IMportScheduleCollegeHeightAndWeightFromProjectionCommand, &form.RatingsNotesCOmmonad,
                     &form.CorrectReceiverRatingsFromStockSeasonCommand,
                     &form.CorrectFbFranchisePlayerAndTeamYearsCommand}) {
    EXPECT_TRUE(b->Enabled) << b->Caption;
    form.Button_Click(*b);
  }
  EXPECT_TRUE(form.Visible);
  EXPECT_TRUE(league.Prompter.Shown().empty());
  EXPECT_FALSE(std::filesystem::exists(JoinPath(league->program.ProgramFolder, kWorkbenchSettingsFileName)));
}

// The folder boxes are saved as the settings; a box that is not a full path is named and
// nothing is written.
TEST(DeveloperTools, SaveFoldersWritesTheSettingsOrRefusesABadBox) {
  AdminLeague league(1);
  World& w = *league;
  const std::string file = JoinPath(w.program.ProgramFolder, kWorkbenchSettingsFileName);
  DeveloperToolsForm form(w);
  form.Form_Load();
  form.FolderText[2].Caption = "seasons";
  form.SaveFoldersCommand_Click();
  ASSERT_EQ(league.Prompter.Shown().size(), 1u);
  EXPECT_EQ(league.Prompter.Shown()[0].Text, "Season folders must be a full folder path.");
  EXPECT_FALSE(std::filesystem::exists(file));
  form.FolderText[2].Caption = "/srv/seasons";
  form.FolderText[9].Caption = "/srv/bios";
  form.Button_Click(form.SaveFoldersCommand);
  EXPECT_EQ(form.FolderText[2].Caption, "/srv/seasons/");
  EXPECT_EQ(form.HistoryBioImportCommand.Caption, "&Gbios");
  const WorkbenchFolders read = LoadWorkbenchFolders(w);
  EXPECT_EQ(read.Path(WorkbenchFolder::Seasons), "/srv/seasons/");
  EXPECT_EQ(read.Path(WorkbenchFolder::HistoryData), "/srv/bios/");
  DeveloperToolsForm reopened(w);
  reopened.Form_Load();
  EXPECT_EQ(reopened.FolderText[2].Caption, "/srv/seasons/");
}

// A folder typed with letters outside ASCII (the box holds them in the text's code page) is kept
// as the disk names it, in UTF-8, and a folder the window put in the box stays as it was.
TEST(DeveloperTools, AFolderTypedWithAccentsIsKeptAsTheDiskNamesIt) {
  AdminLeague league(1);
  World& w = *league;
  DeveloperToolsForm form(w);
  form.Form_Load();
  form.FolderText[2].Caption = "/srv/saisons \xE9t\xE9";
  form.SaveFoldersCommand_Click();
  EXPECT_EQ(LoadWorkbenchFolders(w).Path(WorkbenchFolder::Seasons), "/srv/saisons \xC3\xA9t\xC3\xA9/");
  form.SaveFoldersCommand_Click();
  EXPECT_EQ(LoadWorkbenchFolders(w).Path(WorkbenchFolder::Seasons), "/srv/saisons \xC3\xA9t\xC3\xA9/");
}

}  // namespace
}  // namespace tf
