// The History page: the seasons of the shown club that the encyclopedia in use holds, in each
// category, from a fixture club file (golden texts). The club file is found whatever the letter
// case of its name on disk: the encyclopedia's builder appends it as "-TEAM".

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/Encyclopedia.h"
#include "fixtures/Golden.h"
#include "rosterwindow/RosterGridColumns.h"
#include "rosterwindow/RosterWorld.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace roster_history_test {

// The grid as text: one line a row (the headings first), cells between bars.
std::string HistoryText(const FormGrid& grid) {
  std::string text;
  for (long r = 0; r < grid.Cells.Rows(); ++r) {
    for (long c = 0; c < grid.Cells.Cols(); ++c) text += grid.Cells.Cell(r, c) + "|";
    text += "\n";
  }
  return text;
}

// One season of a club, with figures that differ from field to field.
TeamRecord Season(const std::string& city, const std::string& abbreviation, int year, int wins, int losses, int ties) {
  TeamRecord t{};
  t.City = city;
  t.Abbreviation = abbreviation;
  t.CoachName = "Coach " + std::to_string(year);
  t.SeasonYear = static_cast<std::int16_t>(year);
  t.Wins = static_cast<std::uint8_t>(wins);
  t.Losses = static_cast<std::uint8_t>(losses);
  t.Ties = static_cast<std::uint8_t>(ties);
  const int k = year % 100;
  t.PointsFor = static_cast<std::int16_t>(300 + k);
  t.PointsAgainst = static_cast<std::int16_t>(250 + k);
  t.RushAtt = 450;
  t.RushYds = static_cast<std::int16_t>(1800 + k);
  t.RushTD = 14;
  t.PassAtt = 480;
  t.PassCmp = 288;
  t.PassYds = static_cast<std::int16_t>(3400 + k);
  t.SackYdsLost = 210;
  t.Sacked = 30;
  t.PassInt = 16;
  t.PassTD = 22;
  t.Turnovers = 27;
  t.OppRushAtt = 420;
  t.OppRushYds = 1650;
  t.OppRushTD = 11;
  t.OppPassAtt = 500;
  t.OppPassCmp = 290;
  t.OppPassYds = 3300;
  t.OppSackYdsLost = 250;
  t.OppSacked = 35;
  t.OppPassInt = 18;
  t.OppPassTD = 20;
  t.OppTurnovers = 31;
  t.KickRet = 55;
  t.KickRetYds = 1210;
  t.PuntRet = 30;
  t.PuntRetYds = 270;
  t.Punts = 70;
  t.PuntYds = 2940;
  t.XpMade = 40;
  t.XpAtt = 41;
  t.FgMade = 22;
  t.FgAtt = 29;
  return t;
}

class RosterHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    World& w = *world;
    w.program.FootballDataFolder = WithTrailingSep(JoinPath(world.League().Root(), "football"));
    ASSERT_TRUE(CreateFolderTree(w.program.FootballDataFolder));
    const TeamRecord& club = w.sides[1].SideTeamHeader;
    city = Trim(club.City.Get());
    abbreviation = Trim(club.Abbreviation.Get());
    w.league.TeamMisc[w.sides[1].SideTeamNumber].AlsoKnownAs[2] = "XQZ";
    // The club's seasons (one under its old abbreviation elsewhere, one under another city but
    // its own abbreviation), another club's, and seasons that are never listed.
    const TeamRecord seasons[] = {
        Season(city, abbreviation, 1985, 10, 5, 1),
        Season("Elsewhere", "ELS", 1986, 9, 7, 0),
        Season("Old Town", "xqz", 1962, 4, 9, 1),
        Season(UCase(city), "", 1999, 12, 4, 0),
        Season("Old Town", abbreviation, 1971, 7, 7, 0),
        Season(city, abbreviation, 1917, 6, 3, 0),
        Season(city, abbreviation, 1990, 0, 0, 0),
    };
    RecordImageBuilder file(420);
    long n = 0;
    for (const TeamRecord& t : seasons) file.Put(++n, t);
    ReplaceFile(w.program.FootballDataFolder + "FbEncyclopedia-TEAM", file.Bytes());
    world.Open();
  }
  test::RosterWorld world;
  std::string city;
  std::string abbreviation;
};

TEST_F(RosterHistory, EachCategoryListsTheClubsSeasons) {
  RosterForm& form = *world.Form;
  form.ROSTERTAB_Click(kTabHistory);
  ASSERT_EQ(form.EncyclopediaList.Items[0], "FbEncyclopedia");
  // The columns that stay in place while the figures scroll: the row's number, year, city and
  // abbreviation, and on "General" the coach too.
  const std::map<std::string, long> fixedColumns = {{"General", 5}, {"Offense", 4}, {"Defense", 4},
                                                    {"Special", 4}, {"Rushing", 4}, {"Passing", 4}};
  for (int category = 0; category < static_cast<int>(form.HistoryGridList.Items.size()); ++category) {
    const std::string name = form.HistoryGridList.Items[static_cast<std::size_t>(category)];
    SCOPED_TRACE(name);
    form.HistoryGridList_Click(category);
    EXPECT_TRUE(form.HistoryGrid.Visible);
    EXPECT_EQ(form.HistoryGrid.FixedCols, fixedColumns.at(name));
    test::ExpectGolden("roster/history-" + name + ".txt", HistoryText(form.HistoryGrid));
  }
}

// Another encyclopedia, whose club file is missing, lists no season and leaves its club file
// made empty; an encyclopedia name that is no bare file name reads nothing outside the data
// folder.
TEST_F(RosterHistory, AnEncyclopediaWithoutAClubFileListsNothing) {
  RosterForm& form = *world.Form;
  const std::string& data = world->program.FootballDataFolder;
  form.ROSTERTAB_Click(kTabHistory);
  ASSERT_EQ(form.HistoryGrid.Cells.Rows(), 5);  // the first encyclopedia: the heading and its four seasons
  ASSERT_FALSE(FileExists(data + "2FbEncyclopedia-Team"));
  form.EncyclopediaList_Click(1);
  EXPECT_EQ(form.HistoryGrid.Cells.Rows(), 1);
  EXPECT_TRUE(FileExists(data + "2FbEncyclopedia-Team"));
  EXPECT_EQ(FileLengthOrZero(data + "2FbEncyclopedia-Team"), 0u);
  // Shown again, the empty file lists no season and stays empty.
  form.HistoryGridList_Click(1);
  EXPECT_EQ(form.HistoryGrid.Cells.Rows(), 1);
  EXPECT_EQ(FileLengthOrZero(data + "2FbEncyclopedia-Team"), 0u);
  world->program.BBsetup.EncName[1] = "../football/FbEncyclopedia";
  form.EncyclopediaList_Click(0);
  EXPECT_EQ(form.HistoryGrid.Cells.Rows(), 1);
}

// The club seasons the encyclopedia's own writer appends (as adding a season does) are the
// page's: the second encyclopedia, written through the update of the encyclopedia files.
TEST_F(RosterHistory, SeasonsTheEncyclopediaAddedAreListed) {
  World& w = *world;
  w.program.BBsetup.EncName[2] = "Added";
  const EncyclopediaFiles files = *EncyclopediaFilesNamed(w, "Added");
  RunEncyclopediaUpdate(w, [&] {
    for (const TeamRecord& t : {Season(city, abbreviation, 2001, 11, 6, 0), Season("Elsewhere", "ELS", 2001, 6, 11, 0),
                                Season(city, abbreviation, 2002, 8, 9, 0)})
      AppendTeamSeason(files, t);
  });
  RosterForm& form = *world.Form;
  form.ROSTERTAB_Click(kTabHistory);
  form.EncyclopediaList_Click(1);
  form.HistoryGridList_Click(0);
  ASSERT_EQ(form.HistoryGrid.Cells.Rows(), 3);
  EXPECT_EQ(form.HistoryGrid.Cells.Cell(1, 1) + form.HistoryGrid.Cells.Cell(1, 5) + "-" + form.HistoryGrid.Cells.Cell(1, 6),
            "200111-6");
  EXPECT_EQ(form.HistoryGrid.Cells.Cell(2, 1) + form.HistoryGrid.Cells.Cell(2, 5) + "-" + form.HistoryGrid.Cells.Cell(2, 6),
            "20028-9");
}

}  // namespace roster_history_test
}  // namespace tf
