#include "workbench/Catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/PointerTrace.h"
#include "fixtures/SeasonArchive.h"
#include "platform/ZipArchive.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"
#include "teamadmin/AdminWorld.h"
#include "workbench/DeveloperTools.h"

namespace tf {
namespace {

using test::AdminLeague;
using test::LeagueOptions;

TEST(Catalog, TakesTheArchivesByYearWithTheSecondLeagues) {
  struct Case {
    int Year;
    std::vector<std::string> Names;
    std::vector<std::string> Leagues;
  };
  const Case cases[] = {
      {1946, {"FB1946.zip", "FB1946AAFC.zip"}, {"N", "AAFC"}},
      {1949, {"FB1949.zip", "FB1949AAFC.zip"}, {"N", "AAFC"}},
      {1950, {"FB1950.zip"}, {"N"}},
      {1960, {"FB1960N.zip", "FB1960A.zip"}, {"N", "A"}},
      {1969, {"FB1969N.zip", "FB1969A.zip"}, {"N", "A"}},
      {1970, {"FB1970.zip"}, {"N"}},
  };
  for (const Case& c : cases) {
    const std::vector<CatalogArchive> archives = CatalogArchives(c.Year, c.Year);
    ASSERT_EQ(archives.size(), c.Names.size()) << c.Year;
    for (std::size_t i = 0; i < archives.size(); ++i) {
      EXPECT_EQ(archives[i].Name, c.Names[i]);
      EXPECT_EQ(archives[i].League, c.Leagues[i]);
    }
  }
  // 1940 to 2022: 83 years, 14 of them with two leagues.
  EXPECT_EQ(CatalogArchives(kCatalogFirstYear, 2022).size(), 97u);
  EXPECT_EQ(CatalogArchiveFiles().size(), 201u);
  EXPECT_EQ(CatalogArchiveFiles().front(), "fb3.1");
  EXPECT_EQ(CatalogArchiveFiles()[191], "fb3.192");
  EXPECT_EQ(CatalogArchiveFiles().back(), "SKED2");
}

class CatalogBuild : public ::testing::Test {
 protected:
  CatalogBuild() : league_(1), folders_(*league_) {
    league_->services.Zip = &zip_;
    archives_ = folders_.Path(WorkbenchFolder::SeasonArchives);
    CreateFolderTree(archives_);
    // Three seasons: 1946 (two teams of three players), its second league (three teams of
    // two) and 1947 (one team of four).
    Write("FB1946.zip", {.Teams = 2, .PlayersPerTeam = 3, .Seed = 11, .SeasonYear = 1946});
    Write("FB1946AAFC.zip", {.Teams = 3, .PlayersPerTeam = 2, .Seed = 12, .SeasonYear = 1946});
    Write("FB1947.zip", {.Teams = 1, .PlayersPerTeam = 4, .Seed = 13, .SeasonYear = 1947});
  }
  void Write(const std::string& name, const LeagueOptions& options) {
    test::WriteSeasonArchive(zip_, archives_ + name, options);
    const test::LeagueContent content = test::MakeLeagueContent(options);
    for (const test::FixtureTeam& team : content.Teams)
      for (std::size_t p = 0; p < team.Players.size(); ++p)
        expected_.push_back({team.CityName, team.Header.SeasonYear, team.Header.Abbreviation.Raw(),
                             team.Players[p].Player.FullName.Get(), name});
  }
  struct Entry {
    std::string City;
    int Year;
    std::string Abbreviation;
    std::string Name;
    std::string Archive;
  };

  AdminLeague league_;
  ZipArchive zip_;
  WorkbenchFolders folders_;
  std::string archives_;
  std::vector<Entry> expected_;
};

// Every player of every team in use, by archive, team and slot: the team line, the entry's
// eight records with team number 255 and the team's abbreviation, and the count agreeing with
// both files. The 1947 season's blank city slots add nothing though the AAFC rosters remain.
TEST_F(CatalogBuild, CataloguesEveryPlayerOfThreeArchives) {
  World& w = *league_;
  std::vector<std::string> captions;
  std::vector<CatalogArchive> three = CatalogArchives(1946, 1946);
  three.push_back(CatalogArchives(1947, 1947).front());
  const long count = BuildCatalog(w, folders_, three,
                                  [&captions](const std::string& c) { captions.push_back(c); });
  ASSERT_EQ(expected_.size(), 16u);
  EXPECT_EQ(count, 16);
  EXPECT_EQ(captions, (std::vector<std::string>{"Installing:FB1946.zip FbCatalogCt: 0",
                                                "Installing:FB1946AAFC.zip FbCatalogCt: 6",
                                                "Installing:FB1947.zip FbCatalogCt: 12"}));
  const std::string catalog = CatalogFolder(folders_);
  EXPECT_EQ(catalog, folders_.Path(WorkbenchFolder::Seasons) + "FBCatalog-All-Players/");
  EXPECT_EQ(CatalogEntries(catalog), 16);
  const std::string text = AdminLeague::Read(catalog + kCatalogTeamsFileName);
  const std::vector<std::string> lines = TextLines(text);
  ASSERT_EQ(lines.size(), 16u);
  const std::vector<std::string> leagues = {"N", "AAFC", "N"};
  RecordFile entries(catalog + kCatalogFileName, 100, RecordFile::Mode::Read);
  for (std::size_t k = 0; k < expected_.size(); ++k) {
    const Entry& e = expected_[k];
    const std::string league = e.Archive == "FB1946AAFC.zip" ? "AAFC" : "N";
    EXPECT_EQ(lines[k], e.City + ", " + std::to_string(e.Year) + " ," + league) << k;
    PlayerRecord player{};
    StatLine real{};
    PlayerExtraRecord extra{};
    const long first = 8 * static_cast<long>(k + 1) - 7;
    entries.Read(first, player);
    entries.Read(first + 1, real);
    entries.Read(first + 5, extra);
    EXPECT_EQ(player.PlayerTeam, 255) << k;
    EXPECT_EQ(player.FullName.Get(), e.Name) << k;
    EXPECT_EQ(real.SeasonYearCode, e.Year - 1850) << k;
    EXPECT_EQ(extra.OriginalTeam.Raw(), e.Abbreviation) << k;
  }
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // The catalog folder is the active league, remembered in the setup record.
  EXPECT_EQ(w.program.LeagueFolder, catalog);
  EXPECT_EQ(Trim(w.program.BBsetup.LastLeagueFolder.Raw()), catalog);
}

// A missing archive unpacks nothing: the teams whose files remain were catalogued (255) and add
// no entries again. The build starts from nothing each time.
TEST_F(CatalogBuild, AMissingArchiveAddsNothingAndARebuildStartsAfresh) {
  World& w = *league_;
  std::vector<CatalogArchive> archives = CatalogArchives(1946, 1946);
  archives.push_back({"FB1945.zip", "N"});  // not in the folder
  EXPECT_EQ(BuildCatalog(w, folders_, archives), 12);
  EXPECT_EQ(BuildCatalog(w, folders_, {CatalogArchives(1947, 1947).front()}), 4);
  EXPECT_EQ(CatalogEntries(CatalogFolder(folders_)), 4);
}

// An archive the archive layer refuses (here one that is no zip at all) unpacks nothing: the
// catalog keeps what the earlier archives gave, and the refused season's teams, whose files
// remain from the earlier season, are not catalogued twice.
TEST_F(CatalogBuild, ARefusedArchiveUnpacksNothing) {
  World& w = *league_;
  AdminLeague::PutText(archives_, "FB1948.zip", "not a zip");
  EXPECT_EQ(BuildCatalog(w, folders_, {{"FB1947.zip", "N"}, {"FB1948.zip", "N"}}), 4);
  EXPECT_EQ(TextLines(AdminLeague::Read(CatalogFolder(folders_) + kCatalogTeamsFileName)).size(), 4u);
}

// The window's button asks first; No leaves every file and the active league as they were.
TEST_F(CatalogBuild, TheWindowAsksFirstAndNoChangesNothing) {
  World& w = *league_;
  DeveloperToolsForm form(w);
  form.Form_Load();
  EXPECT_TRUE(form.CreateCatalogCommand.Enabled);
  const std::string active = w.program.LeagueFolder;
  league_.Prompter.Expect(MsgNo);
  {
    // A tool runs under the window's hourglass; its question is answered with the normal pointer.
    test::PointerTrace trace(w, form.BusyPointer);
    form.Button_Click(form.CreateCatalogCommand);
    EXPECT_EQ(trace.Events, (std::vector<std::string>{"hourglass", "normal", "box: Create FBCatalog-All-Players?",
                                                      "hourglass", "normal"}));
  }
  ASSERT_EQ(league_.Prompter.Shown().size(), 1u);
  EXPECT_EQ(league_.Prompter.Shown()[0].Text, "Create FBCatalog-All-Players?");
  EXPECT_EQ(w.program.LeagueFolder, active);
  EXPECT_FALSE(FileExists(CatalogFolder(folders_) + kCatalogFileName));
  EXPECT_FALSE(form.BusyPointer);
}

}  // namespace
}  // namespace tf
