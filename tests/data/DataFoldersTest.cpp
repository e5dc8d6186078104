/*
 * Tests how the program finds its data drive, builds the folder tree below it and picks a league
 * folder from the list of recent leagues. The drive comes from a small quoted text file in the
 * program folder, and the tree, the recent list and the photo folders hang on it, so the drive
 * must be settled first. Results pass through shared World fields such as DataDrive, LeagueFolder
 * and CurrentFolder. Bad or missing files are expected to lead to a fallback folder, not to an
 * exception. The last tests point the package installers at an archive service that only records
 * its calls.
 */
#include "data/DataFolders.h"

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"

namespace tf {
namespace {

using test::ReadText;
using test::TestWorld;
using test::WriteText;

std::string DriveFile(const TestWorld& t) { return t.program + kDataDriveFileName; }

// To be kept, a drive must be a quoted absolute name of an existing folder, with no trailing
// separator, parent step or control character. In the other cases the program folder's drive is
// used and the file is rewritten with it.
TEST(DataDrive, UnusableContentFallsBackToTheProgramDriveAndIsRewritten) {
  struct Case {
    const char* Name;
    std::optional<std::string> FileText;  // nothing: no file
    bool Kept;                            // the file's drive is used as it stands
  };
  // Its home drive differs from that of the world made for each case, so a kept drive
  // (probe.homeDrive) can be told from the fallback (t.homeDrive).
  TestWorld probe;  // only for a folder that exists
  const std::vector<Case> cases = {
      {"missing file", std::nullopt, false},
      {"empty line", "\r\n", false},
      {"relative name", "\"x\"\r\n", false},
      {"trailing separator", "\"" + probe.tmp.Path() + "\"\r\n", false},
      {"folder that is gone", "\"/no/such/drive\"\r\n", false},
      {"existing folder reached through a parent step", "\"" + probe.program + "../home\"\r\n", false},
      {"existing folder with a control character", "\"" + WithoutTrailingSep(probe.tmp.Sub("dr\x01ive")) + "\"\r\n",
       false},
      {"existing folder", "\"" + probe.homeDrive + "\"\r\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TestWorld t;
    if (c.FileText) WriteText(DriveFile(t), *c.FileText);
    LoadDataDrive(*t);
    if (c.Kept) {
      EXPECT_EQ(t->program.DataDrive, probe.homeDrive);
      EXPECT_EQ(ReadText(DriveFile(t)), *c.FileText);
    } else {
      EXPECT_EQ(t->program.DataDrive, t.homeDrive);
      EXPECT_EQ(ReadText(DriveFile(t)), "\"" + t.homeDrive + "\"\r\n");
    }
    EXPECT_EQ(t->program.ProgramFolder, t.program);
  }
}

TEST(DataDrive, ADriveThatCannotBeEnteredGivesTheCurrentDriveWrittenInTheCurrentFolder) {
  TestWorld t;
  const std::string elsewhere = t.tmp.Sub("elsewhere");
  t->program.CurrentFolder = elsewhere;
  t->program.DataDrive = "/no/such/drive";
  TestDataDrive(*t);
  EXPECT_EQ(t->program.ProgramFolder, elsewhere);  // the current folder is taken as the program folder
  EXPECT_EQ(t->program.DataDrive, t.homeDrive);
  EXPECT_EQ(ReadText(elsewhere + kDataDriveFileName), "\"" + t.homeDrive + "\"\r\n");

  // This time the drive can be entered, so the file must be left alone; the odd text would show a
  // rewrite.
  t->program.DataDrive = t.homeDrive;
  WriteText(elsewhere + kDataDriveFileName, "unchanged");
  TestDataDrive(*t);
  EXPECT_EQ(ReadText(elsewhere + kDataDriveFileName), "unchanged");
}

TEST(DataDrive, SaveWritesTheTrimmedDriveQuoted) {
  TestWorld t;
  t->program.DataDrive = "  " + t.homeDrive + " ";
  SaveDataDrive(*t);
  EXPECT_EQ(ReadText(DriveFile(t)), "\"" + t.homeDrive + "\"\r\n");
}

TEST(DataTree, CreatesTheFoldersSetsTheGlobalsAndStampsTheMarkers) {
  TestWorld t;
  t->program.DataDrive = t.homeDrive;
  t->scratch.SkipNextSetNews = 1;
  const std::string tree = t.home + "trevalon-data/football/";
  ASSERT_TRUE(CreateFolderTree(tree + "Sounds"));
  // The three markers cover three cases: an older edition is replaced, the current one between
  // blanks is recognized and keeps its bytes, and a missing one (Logos) is written new.
  WriteText(tree + "Sounds/football-Sound-Edition", "2019\r\n");
  WriteText(tree + "Sounds/football-Park-Edition", " 2023 \r\n");  // already this edition: untouched
  CreateDataFolders(*t);

  // Stadiums is not in the list although StadiumsFolder is set below: that path is set without
  // making its folder.
  EXPECT_EQ(ListFolder(tree), (std::vector<std::string>{"PlayerPhotos", "Seasons", "Sounds", "TeamLogos", "Uniforms"}));
  EXPECT_EQ(t->program.PlayerPhotoFolder, tree + "PlayerPhotos/");
  EXPECT_EQ(t->program.TeamLogoFolder, tree + "TeamLogos/");
  EXPECT_EQ(t->program.StadiumsFolder, tree + "Stadiums/");
  EXPECT_EQ(t->program.SoundsFolder, tree + "Sounds/");
  EXPECT_EQ(t->program.UniformsFolder, tree + "Uniforms/");
  EXPECT_EQ(ReadText(tree + "Sounds/football-Sound-Edition"), "2023\r\n");
  EXPECT_EQ(ReadText(tree + "Sounds/football-Park-Edition"), " 2023 \r\n");
  EXPECT_EQ(ReadText(tree + "Sounds/football-Logos-Edition"), "2023\r\n");
  EXPECT_EQ(t->scratch.SkipNextSetNews, 0);
}

TEST(DataTree, FoldersSpelledInOtherCaseAreReused) {
  TestWorld t;
  t->program.DataDrive = t.homeDrive;
  ASSERT_TRUE(CreateFolderTree(t.home + "Trevalon-Data/Football/seasons"));
  CreateDataFolders(*t);
  EXPECT_EQ(ListFolder(t.home), (std::vector<std::string>{"Trevalon-Data"}));
  // Five and not six: the existing "seasons" serves as Seasons, so no second folder is made beside
  // it.
  EXPECT_EQ(ListFolder(t.home + "Trevalon-Data/Football").size(), 5u);
  EXPECT_TRUE(FileExists(t.home + "Trevalon-Data/Football/Sounds/football-Sound-Edition"));
}

TEST(DataTree, AnEmptyDataDriveIsTheCurrentFoldersDrive) {
  TestWorld t;
  t->program.DataDrive = "  ";
  CreateDataFolders(*t);
  EXPECT_EQ(t->program.DataDrive, t.homeDrive);
  EXPECT_TRUE(FolderExists(t.home + "trevalon-data/football/Uniforms"));
}

TEST(DataTree, AnUnwritableTreeNeverStopsTheProgram) {
  TestWorld t;
  // A file where the tree's top folder should be: nothing below it can be made or written.
  WriteText(t.home + "trevalon-data", "in the way");
  WriteText(DriveFile(t), "\"" + t.homeDrive + "\"\r\n");
  t->program.RecentLeagues[1] = t.tmp.Path() + "leagues/1985/";
  EXPECT_NO_THROW(SaveRecentLeagues(*t));
  EXPECT_NO_THROW(LoadRecentLeagues(*t));
  EXPECT_EQ(t->program.DataDrive, t.homeDrive);
  // Nothing could be saved, so the load has no entry to open and takes the program folder, without
  // its last separator.
  EXPECT_EQ(t->program.LeagueFolder, t.program.substr(0, t.program.size() - 1));
  EXPECT_EQ(ReadText(t.home + "trevalon-data"), "in the way");
}

class RecentLeaguesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The drive file has to be there before the load, which then makes the tree and an empty list
    // file below home. The tests overwrite that file or the slots in memory afterwards.
    WriteText(DriveFile(t), "\"" + t.homeDrive + "\"\r\n");
    LoadRecentLeagues(*t);
  }
  std::string RecentFile() const { return t.home + "trevalon-data/football/football-Recent"; }
  std::string Line(const std::string& folder) const { return "\"" + folder + "\"\r\n"; }
  // Declared before leagues, whose initializer makes a folder through t.tmp; members are
  // initialized in the order of their declaration.
  TestWorld t;
  std::string leagues = t.tmp.Sub("leagues");
};

TEST_F(RecentLeaguesTest, EmptyListGivesTheCurrentFolderWithoutItsSeparator) {
  EXPECT_TRUE(FileExists(RecentFile()));
  EXPECT_EQ(t->program.RecentLeagues[1], "");
  EXPECT_EQ(t->program.LeagueFolder, t.program.substr(0, t.program.size() - 1));
  NormalizeLeagueFolder(*t);  // the setup loader's second pass
  EXPECT_EQ(t->program.LeagueFolder, t.program);
}

TEST_F(RecentLeaguesTest, ReadsAtMost51EntriesAndOpensTheFirst) {
  std::string text;
  for (int k = 1; k <= 53; ++k) text += Line(t.tmp.Sub("leagues/L" + std::to_string(k)));
  WriteText(RecentFile(), text);
  LoadRecentLeagues(*t);
  EXPECT_EQ(t->program.RecentLeagues[51], leagues + "L51/");
  EXPECT_EQ(t->program.LeagueFolder, leagues + "L1/");
}

// The list may have been edited or come from elsewhere: an entry is used only when it names
// an existing league folder, and no folder is ever made from it.
TEST_F(RecentLeaguesTest, OnlyExistingLeagueFoldersAreUsedAndNoneIsMade) {
  struct Case {
    const char* Name;
    std::string Entry;
    bool Used;
  };
  const std::string league = t.tmp.Sub("leagues/Season 1985");
  WriteText(league + "TEAMS", "x");
  const std::string rulesOnly = t.tmp.Sub("leagues/Rules Only");
  WriteText(rulesOnly + "FbRules", "x");
  const std::string notes = t.tmp.Sub("leagues/Notes");
  WriteText(notes + "notes.txt", "x");
  const std::string fresh = t.tmp.Sub("leagues/Fresh");
  // The literal is split because a \x escape takes in the hex digits that follow it: unsplit, the
  // 8 and the 5 would become part of the control character.
  const std::string controlled = t.tmp.Sub("leagues/19\x01" "85");
  WriteText(controlled + "TEAMS", "x");
  const std::vector<Case> cases = {
      {"league folder", league, true},
      {"league folder named in other letter case", leagues + "SEASON 1985/", true},
      {"folder holding only the rules", rulesOnly, true},
      {"empty folder: a league just made", fresh, true},
      {"folder that holds no league", notes, false},
      {"missing folder", leagues + "Gone/", false},
      {"missing folder below one that is gone", leagues + "Gone/Deeper/", false},
      {"relative name", "Relative League/", false},
      {"league reached through a parent step", notes + "../Season 1985/", false},
      {"league with a control character", controlled, false},
  };
  // A good entry that follows the tested one in the file. When the tested entry is refused, this
  // one must move up from slot 2 to slot 1 and become the league folder.
  const std::string other = t.tmp.Sub("leagues/Other");
  WriteText(other + "TEAMS", "x");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteText(RecentFile(), Line(c.Entry) + Line(other));
    // The listings are taken before the load and compared after the save. A folder made from the
    // relative name would show up in the program folder, one made from "Gone/" in the leagues
    // folder.
    const auto programBefore = ListFolder(t.program);
    const auto leaguesBefore = ListFolder(leagues);
    LoadRecentLeagues(*t);
    // A used entry keeps the spelling of the list: "SEASON 1985/" is found as "Season 1985" but is
    // not renamed to it.
    EXPECT_EQ(t->program.LeagueFolder, c.Used ? c.Entry : other);
    EXPECT_EQ(t->program.RecentLeagues[1], c.Used ? c.Entry : other);
    EXPECT_EQ(t->program.RecentLeagues[2], c.Used ? other : "");
    SaveRecentLeagues(*t);
    EXPECT_EQ(ListFolder(t.program), programBefore);
    EXPECT_EQ(ListFolder(leagues), leaguesBefore);

    // The entry picked in the list goes through the same test as the entries read from the file,
    // so the two answers must agree for each case.
    t->program.RecentListChoice = c.Entry;
    CheckFolderExists(*t);
    EXPECT_EQ(t->program.RecentFolderExists, c.Used ? 1 : 0);
  }
}

// Saving walks the slots in order, compares without regard to letter case and mends the separators
// in memory as it goes. "ONE/" equals the mended "One/" and is left out, while "two" still lacks
// its separator when it is compared with "Two/", so the texts differ and it is written as "two/".
TEST_F(RecentLeaguesTest, SaveMendsDropsDuplicatesAndShortEntries) {
  auto& list = t->program.RecentLeagues;
  list[1] = leagues + "One";        // mended before the next entry is compared
  list[2] = leagues + "ONE/";       // so this one is a duplicate
  list[3] = leagues + "Two/";       // compared before it is mended...
  list[4] = leagues + "two";        // ...so this one is written too
  list[5] = leagues + "Three//";    // a doubled separator loses one
  list[6] = "/short/";              // 10 characters or fewer: never written
  list[51] = leagues + "Beyond/";   // only 50 entries are written
  SaveRecentLeagues(*t);
  EXPECT_EQ(ReadText(RecentFile()),
            Line(leagues + "One/") + Line(leagues + "Two/") + Line(leagues + "two/") + Line(leagues + "Three/"));
  EXPECT_EQ(list[1], leagues + "One/");
  // A duplicate is left out of the file only; its slot in memory keeps its text.
  EXPECT_EQ(list[2], leagues + "ONE/");
  EXPECT_EQ(list[5], leagues + "Three/");
  EXPECT_EQ(t->program.LeagueFolder, leagues + "One/");
  EXPECT_FALSE(FolderExists(leagues + "One"));  // the list never makes a folder
  EXPECT_EQ(t->program.PlayerPhotoFolder, t.home + "trevalon-data/football/PlayerPhotos/");
}

// "/tmp/x/" has 7 characters, too few to be written, yet slot 1 decides the league folder whether
// or not it reaches the file.
TEST_F(RecentLeaguesTest, AShortFirstEntryStillBecomesTheLeagueFolder) {
  t->program.RecentLeagues[1] = "/tmp/x/";
  t->program.RecentLeagues[2] = leagues + "Other/";
  SaveRecentLeagues(*t);
  EXPECT_EQ(ReadText(RecentFile()), Line(leagues + "Other/"));
  EXPECT_EQ(t->program.LeagueFolder, "/tmp/x/");
}

// A usable name comes back with its separator, a fallback without one. The order is the given
// folder, then the current folder, then the program folder, and the same length rule holds for the
// first two.
TEST(LeagueFolder, NormalizeGivesOneTrailingSeparatorOrAFallback) {
  struct Case {
    std::string Given, Current, Expected;
  };
  const std::vector<Case> cases = {
      {"/leagues/1985", "/prog/", "/leagues/1985/"},
      {"/leagues/1985/", "/prog/", "/leagues/1985/"},
      {"/leagues/1985//", "/prog/", "/leagues/1985/"},
      {"/ab", "/current/", "/current"},   // "/ab/" is 4 characters: unusable
      {"", "/current/", "/current"},
      {"   ", "/current/", "/current"},
      {"", "/ab/", "/program"},           // the current folder is unusable too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Given);
    auto w = MakeWorld();
    w->program.ProgramFolder = "/program/";
    w->program.CurrentFolder = c.Current;
    w->program.LeagueFolder = c.Given;
    NormalizeLeagueFolder(*w);
    EXPECT_EQ(w->program.LeagueFolder, c.Expected);
  }
}

TEST(LeagueFolder, CheckFolderExistsTestsTheChoiceAndReturnsToTheProgramFolder) {
  TestWorld t;
  const std::string league = t.tmp.Sub("Seasons/1985");
  // The choices are a name with its separator, one in other letter case without it, a missing
  // folder and an empty choice. An empty choice counts as not existing.
  for (const auto& [choice, exists] : std::vector<std::pair<std::string, int>>{
           {league, 1}, {t.tmp.Path() + "seasons/1985", 1}, {t.tmp.Path() + "gone/", 0}, {"", 0}}) {
    SCOPED_TRACE(choice);
    // Set to another folder beforehand, so that the last check proves the return to the program
    // folder, also after a choice that was not found.
    t->program.CurrentFolder = t.home;
    t->program.RecentListChoice = choice;
    CheckFolderExists(*t);
    EXPECT_EQ(t->program.RecentFolderExists, exists);
    EXPECT_EQ(t->program.CurrentFolder, t.program);
  }
}

// The league's own name is the last part of its folder, with or without a trailing separator:
// "/d/Seasons/My League" gives "My League/". Where that part is missing or is "..", the shared
// folder is used, which keeps the path from leaving PlayerPhotos.
TEST(PlayerPhotos, LeaguePhotoFolderAddsTheLeaguesOwnName) {
  struct Case {
    int LeaguePhotoFolder;
    std::string League;
    std::string Expected;  // below the shared PlayerPhotos folder
  };
  const std::vector<Case> cases = {
      {1, "/d/Seasons/My League/", "My League/"},
      {1, "/d/Seasons/My League", "My League/"},
      {0, "/d/Seasons/My League/", ""},
      {1, "/", ""},
      {1, "/d/..", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.League);
    TestWorld t;
    t->program.DataDrive = t.homeDrive;
    t->league.LeagueRules.LeaguePhotoFolder = c.LeaguePhotoFolder;
    t->program.LeagueFolder = c.League;
    const std::string shared = t.home + "trevalon-data/football/PlayerPhotos/";
    ASSERT_TRUE(CreateFolderTree(shared));
    SetPlayerPhotoFolder(*t);
    EXPECT_EQ(t->program.PlayerPhotoFolder, shared + c.Expected);
    EXPECT_TRUE(FolderExists(shared + c.Expected));
    // The folder is removed so that ResolvePlayerPhotoFolder has to deal with a missing one. With
    // the setting on it is made again, also where the name fell back to the shared folder as for
    // "/"; with the setting off it stays gone.
    std::filesystem::remove_all(shared + c.Expected);
    ResolvePlayerPhotoFolder(*t);
    EXPECT_EQ(t->program.PlayerPhotoFolder, shared + c.Expected);
    EXPECT_EQ(FolderExists(shared + c.Expected), c.LeaguePhotoFolder == 1);  // the shared one is not made
  }
}

// An archive service that records what it was asked and answers from a script.
class RecordingArchive final : public Archive {
 public:
  // The installers only unpack, so writing needs no record and returns a default result.
  Result WriteArchive(const std::string&, const std::vector<Member>&, bool) override { return {}; }
  struct Call {
    std::string ArchivePath, Target;
  };
  // Notes the call without touching the disk, then takes the next scripted answer from the front.
  // Once the script is empty, calls succeed: {false, false} fails twice and lets a third call
  // through.
  Result ExtractAll(const std::string& archivePath, const std::string& targetFolder) override {
    calls.push_back({archivePath, targetFolder});
    Result r;
    r.Ok = okAnswers.empty() ? true : okAnswers.front();
    if (!okAnswers.empty()) okAnswers.erase(okAnswers.begin());
    if (!r.Ok) r.Message = "cannot";
    return r;
  }
  std::vector<Call> calls;
  std::vector<bool> okAnswers;
};

TEST(Packages, EachInstallerUnpacksItsArchiveIntoItsFolderOfTheProgramDrive) {
  TestWorld t;
  RecordingArchive zip;
  t->services.Zip = &zip;
  // If an installer used DataDrive, its target would start with this name and the comparison with
  // tree would fail.
  t->program.DataDrive = "/elsewhere";  // the packages go to the program folder's drive all the same
  const std::string tree = t.home + "trevalon-data/football/";
  struct Case {
    Archive::Result (*Install)(World&);
    const char* ArchiveName;
    std::string Target;
  };
  const std::vector<Case> cases = {
      {InstallStadiumPackage, kStadiumPackageArchive, tree + "Stadiums/"},
      {InstallSoundPackage, kSoundPackageArchive, tree + "Sounds/"},
      {InstallPlayDiagramPackage, kPlayDiagramPackageArchive, tree + "PlayDiagrams/"},
      {InstallLogoPackage, kLogoPackageArchive, tree + "TeamLogos/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ArchiveName);
    // The same service is used for the four cases, so its record is emptied to make the count of
    // one call hold for each.
    zip.calls.clear();
    EXPECT_TRUE(c.Install(*t).Ok);
    ASSERT_EQ(zip.calls.size(), 1u);
    EXPECT_EQ(zip.calls[0].ArchivePath, t.program + c.ArchiveName);
    EXPECT_EQ(zip.calls[0].Target, c.Target);
  }
}

TEST(Packages, PointerAndLogoRetryFollowTheInstallers) {
  TestWorld t;
  RecordingArchive zip;
  t->services.Zip = &zip;
  InstallStadiumPackage(*t);
  EXPECT_TRUE(t->program.MainWindowHourglass);  // left for the caller to restore
  InstallLogoPackage(*t);
  EXPECT_TRUE(t->program.MainWindowHourglass);
  // The sound installer is the one of these three that takes the hourglass away itself.
  InstallSoundPackage(*t);
  EXPECT_FALSE(t->program.MainWindowHourglass);

  // The logo installer makes its empty folder first and tries a failed unpack once more.
  ASSERT_TRUE(CreateFolderTree(t.home + "trevalon-data/football"));
  zip.calls.clear();
  // Two failures use up both tries, and the message of the failed unpack reaches the caller. A
  // third try would find the script empty and succeed, so the checks below would notice it.
  zip.okAnswers = {false, false};
  const auto r = InstallLogoPackage(*t);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Message, "cannot");
  EXPECT_EQ(zip.calls.size(), 2u);
  EXPECT_TRUE(FolderExists(t.home + "trevalon-data/football/TeamLogos"));

  // Without an archive service an installer has to report failure and must not call through the
  // null pointer.
  t->services.Zip = nullptr;
  EXPECT_FALSE(InstallSoundPackage(*t).Ok);
}

}  // namespace
}  // namespace tf
