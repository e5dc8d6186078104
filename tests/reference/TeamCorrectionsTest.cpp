/*
 * Runs the team corrections on a small league world and checks what they leave in the team header,
 * the misc record, the league tables and the city file. Most of the corrections take just the
 * world and find their team through scratch.LoopSide and scratch.TeamNumber, which the fixture
 * points at side 1 and team 9. The case tables loop over one shared world, so a pass sets its
 * inputs again before the call. The colour file tests go another way: text is written to disk,
 * read into records, searched by city and season, and the record found is applied to the misc
 * record.
 */
#include "reference/TeamCorrections.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Folders.h"
#include "data/TeamFiles.h"
#include "fixtures/LeagueWorld.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kTeam = 9;

class TeamCorrectionsTest : public ::testing::Test {
 protected:
  // The same team number goes into the scratch area and into side 1, so Header() and Misc()
  // describe one team whichever of the two numbers a correction uses to find it.
  TeamCorrectionsTest() {
    w_->scratch.LoopSide = 1;
    w_->scratch.TeamNumber = kTeam;
    w_->sides[1].SideTeamNumber = kTeam;
  }
  TeamRecord& Header() { return w_->sides[1].SideTeamHeader; }
  TeamMiscRecord& Misc() { return w_->league.TeamMisc[kTeam]; }
  // The park table counts from 1, so names[0] lands in Parks[1] and a park number is the list
  // position plus one. A shorter list leaves the older names in place above ParkCount: after three
  // parks and then two, slot 3 still holds the earlier name, and the count alone marks it as
  // unused.
  void SetParks(const std::vector<std::string>& names) {
    w_->program.ParkCount = static_cast<long>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) w_->program.Parks[static_cast<long>(i) + 1].ParkName = names[i];
  }

  test::LeagueWorld w_;
};

// ---- college stadium ----

struct StadiumCase {
  const char* College;
  int RulesYear;
  std::vector<std::string> Parks;
  int ExpectedPark;  // 0: the park number stays as it was
};

// The college and the rules year pick a stadium name, and the position of that name in the park
// table becomes HomePark. With 2008 rules Minnesota gets the Metrodome in slot 3 although TCF Bank
// Stad. is in slot 2; with 2016 rules it gets TCF Bank Stad. Park names are compared trimmed and
// without regard to case, which is why Nebraska ends at slot 3 and not at slot 1.
TEST_F(TeamCorrectionsTest, CollegeTeamGetsThePark) {
  const StadiumCase cases[] = {
      // the park's name matches in any letter case
      {"Minnesota", 2016, {"Neutral Site", "tcf bank stad."}, 2},
      {"Minnesota", 2008, {"Neutral Site", "TCF Bank Stad.", "Metrodome"}, 3},
      {"Akron", 2007, {"Rubber Bowl", "InfoCision Stadium"}, 1},
      {"Akron", 2008, {"Rubber Bowl", "InfoCision Stadium"}, 2},
      // the last matching park wins
      {"Nebraska", 2016, {"Memorial Stadium", "Neutral Site", "  MEMORIAL STADIUM "}, 3},
      // one of several spellings of a college
      {"Miami", 2016, {"Orange Bowl", "Dolphins Stadium"}, 2},
      {"El Paso", 2016, {"Sun Bowl Stadium"}, 1},
      {"San Jose State", 2016, {"Spartan Stadium"}, 1},
      // spellings compare exactly
      {"alabama", 2016, {"Bryant-Denny Stadium"}, 0},
      {"Nowhere Tech", 2016, {"Memorial Stadium"}, 0},
      // a stadium that is not in the park table leaves the number alone
      {"Alabama", 2016, {"Memorial Stadium"}, 0},
  };
  for (const StadiumCase& c : cases) {
    SCOPED_TRACE(std::string(c.College) + " " + std::to_string(c.RulesYear));
    Header().City = c.College;
    Header().TeamKind = "C";
    // The park number starts at 1 in each pass, so an ExpectedPark of 0 is checked as 1 below.
    Header().HomePark = 1;
    w_->league.RulesReferenceYear = c.RulesYear;
    SetParks(c.Parks);
    SetCollegeStadium(*w_);
    EXPECT_EQ(Header().HomePark, c.ExpectedPark == 0 ? 1 : c.ExpectedPark);
  }
}

// ---- franchise abbreviation and colours ----

struct Colors {
  long HomeFore, HomeBack, RoadFore, RoadBack, Third;
};
// Five different values, so a colour that was swapped with another or wrongly overwritten shows up
// in the comparison.
constexpr Colors kStarting{11, 12, 13, 14, 15};
// The third colour ends as 0 when no row supplies one, even where the other four colours stay as
// they were.
constexpr Colors kStartingNoThird{11, 12, 13, 14, 0};
constexpr Colors kWashington{Rgb(252, 215, 3), Rgb(143, 1, 15), Rgb(149, 0, 0), Rgb(255, 255, 255), Rgb(255, 255, 255)};

struct FranchiseCase {
  const char* City;
  int Season;
  const char* Kind;
  int MoveInProgress;
  const char* ExpectedAbbreviation;  // as stored, padded to 3
  Colors Expected;
};

// A college team or a move in progress stops the correction before anything changes. Otherwise the
// city and season look for a row. Dallas in 1961 has one and takes its abbreviation DaT and its
// five colours; Dallas in 1959 has none, so it gets the plain Dal, keeps four colours and loses
// the third. Some cities, such as Baltimore, have no plain abbreviation to fall back on and keep
// the stored one. Kind D is handled like P here.
TEST_F(TeamCorrectionsTest, FranchiseAbbreviationAndColours) {
  const FranchiseCase cases[] = {
      {"Dallas", 1961, "P", 0, "DaT",
       {Rgb(255, 255, 255), Rgb(189, 15, 15), Rgb(189, 15, 15), Rgb(255, 255, 255), Rgb(248, 200, 7)}},
      // the city is listed but no row covers the season: the city's own abbreviation
      {"Dallas", 1959, "P", 0, "Dal", kStartingNoThird},
      {"Houston", 1999, "P", 0, "Hou", kStartingNoThird},
      {"St. Louis", 1990, "P", 0, "StL", kStartingNoThird},
      {"Denver", 2051, "P", 0, "Den", kStartingNoThird},
      {"New York", 1965, "P", 0, "NYT", kStartingNoThird},
      {"New York", 1961, "P", 0, "NYT",
       {Rgb(253, 203, 2), Rgb(2, 17, 77), Rgb(255, 255, 255), Rgb(255, 255, 255), 0}},
      // the city keeps its abbreviation where no row covers the season
      {"Los Angeles", 1961, "P", 0, "XYZ", kStartingNoThird},
      {"Baltimore", 1990, "P", 0, "XYZ", kStartingNoThird},
      // a row that keeps the abbreviation but sets the colours
      {"Baltimore", 1960, "P", 0, "XYZ",
       {Rgb(255, 255, 255), Rgb(0, 0, 160), Rgb(0, 0, 160), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
      {"Boston", 1936, "P", 0, "Bos", kWashington},
      {"Boston", 1937, "P", 0, "Bos",
       {Rgb(207, 207, 207), Rgb(0, 0, 236), Rgb(0, 0, 240), Rgb(255, 255, 255), Rgb(255, 0, 0)}},
      {"Washington", 1990, "D", 0, "Was", kWashington},
      // cities missing from the table keep everything but the third colour
      {"Los Angeles (A)", 1990, "P", 0, "XYZ", kStartingNoThird},
      {"Los Angeles(A)", 1990, "P", 0, "XYZ", kStartingNoThird},
      {"Los Angeles (N)", 1990, "P", 0, "LAN",
       {Rgb(252, 215, 3), Rgb(1, 54, 143), Rgb(1, 54, 143), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
      // the first row covering the season wins; two-letter abbreviations are padded
      {"Green Bay", 1951, "P", 0, "GB ",
       {Rgb(252, 202, 3), Rgb(0, 64, 0), Rgb(0, 64, 0), Rgb(255, 255, 255), Rgb(252, 202, 3)}},
      {"Green Bay", 1955, "P", 0, "GB ",
       {Rgb(255, 205, 53), Rgb(0, 60, 119), Rgb(0, 51, 102), Rgb(255, 255, 255), Rgb(255, 255, 128)}},
      {"Chicago (B)", 1980, "P", 0, "Chi",
       {Rgb(255, 128, 0), Rgb(0, 28, 55), Rgb(0, 33, 66), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
      // college teams and moved teams are left as they were
      {"Dallas", 1961, "C", 0, "XYZ", kStarting},
      {"Dallas", 1961, "P", 1, "XYZ", kStarting},
  };
  for (const FranchiseCase& c : cases) {
    SCOPED_TRACE(std::string(c.City) + " " + std::to_string(c.Season) + " " + c.Kind);
    Header().City = c.City;
    Header().SeasonYear = c.Season;
    Header().TeamKind = c.Kind;
    // A placeholder no row uses, so finding XYZ afterwards means the abbreviation was not written.
    Header().Abbreviation = "XYZ";
    Misc().HomeForeColor = kStarting.HomeFore;
    Misc().HomeBackColor = kStarting.HomeBack;
    Misc().RoadForeColor = kStarting.RoadFore;
    Misc().RoadBackColor = kStarting.RoadBack;
    Misc().ThirdColor = kStarting.Third;
    w_->scratch.TeamMoveInProgress = c.MoveInProgress;

    SetTeamAbbreviation(*w_);

    // Raw() includes the padding blank, so Green Bay has to come out as three characters.
    EXPECT_EQ(Header().Abbreviation.Raw(), c.ExpectedAbbreviation);
    EXPECT_EQ(Misc().HomeForeColor, c.Expected.HomeFore);
    EXPECT_EQ(Misc().HomeBackColor, c.Expected.HomeBack);
    EXPECT_EQ(Misc().RoadForeColor, c.Expected.RoadFore);
    EXPECT_EQ(Misc().RoadBackColor, c.Expected.RoadBack);
    EXPECT_EQ(Misc().ThirdColor, c.Expected.Third);
  }
}

// ---- time zone ----

TEST_F(TeamCorrectionsTest, TimeZoneFromTheSlotName) {
  const struct {
    const char* Name;
    int Zone;
  } cases[] = {
      {"Michigan State", 1}, {"New York (N)", 0}, {"North Carolina", 2}, {"Texas Tech", 1},
      {"Cal Poly", 3},       {"UC Davis", 3},     {"Boston", 0},         {"Green Bay", 1},
      {"Denver", 2},         {"Seattle", 3},      {"Los Angeles (N)", 3}, {"North Dakota St", 2},
      {"Kansas City", 1},    {"Arizona State", 2}, {"Florida State", 0},  {"Carolina", 2},
      // "Cal" counts at the start only, "Texas" at either end
      {"Pascal", 0},         {"West Texas", 1},
      // a later rule overrides an earlier one
      {"Oregon-Texas", 3},   {"Texas-Oregon", 3},
      // names are compared as they stand in the slot, once trimmed
      {"  Denver  ", 2},     {"denver", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    w_->league.CityNames[kTeam] = c.Name;
    // 9 lies outside the expected range 0 to 3, so a result of 0 has to be written by the call and
    // cannot be left over.
    Misc().TimeZone = 9;
    SetTeamTimeZone(*w_);
    EXPECT_EQ(Misc().TimeZone, c.Zone);
  }
}

// ---- city spelling ----

TEST_F(TeamCorrectionsTest, CitySpellingNormalisedAndSaved) {
  const struct {
    const char* Stored;
    const char* Becomes;
  } cases[] = {
      {"New York  (G)", "New York (N)"}, {"N.Y. Giants", "New York (N)"},   {"New York(A)", "New York (A)"},
      {"Los Angeles (A", "Los Angeles (A)"}, {"LosAngeles (N", "Los Angeles (N)"}, {"Chicago  (C)", "Chicago (C)"},
      {"St.Louis", "St. Louis"},         {"New York", "New York"},         {"Los Angeles(A)", "Los Angeles(A)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    Header().City = c.Stored;
    Misc().CityNormalizedMarker = 0;
    w_->league.CityNames[kTeam] = "old";
    NormalizeTeamCity(*w_);
    EXPECT_EQ(Header().City.Get(), c.Becomes);
    EXPECT_EQ(Misc().CityNormalizedMarker, 11);
    EXPECT_EQ(w_->league.CityNames[kTeam], c.Becomes);
    EXPECT_EQ(ReadCityName(*w_, kTeam), c.Becomes);
  }
}

// The save is skipped when both conditions hold, a game in progress and kind E; either one alone
// still saves. The name in memory is corrected in all three cases, so during an exhibition game
// memory and file differ.
TEST_F(TeamCorrectionsTest, CityFileIsNotSavedDuringAnExhibitionGame) {
  const struct {
    const char* InProgress;
    const char* Kind;
    bool Saved;
  } cases[] = {{"Y", "E", false}, {"Y", "L", true}, {"N", "E", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.InProgress) + c.Kind);
    // Puts a known name in the file again, since an earlier pass may have saved the corrected one.
    WriteCityName(*w_, kTeam, "Before");
    w_->game.GameInProgress = c.InProgress;
    w_->game.GameKind = c.Kind;
    Header().City = "New York G";
    NormalizeTeamCity(*w_);
    EXPECT_EQ(w_->league.CityNames[kTeam], "New York (N)");
    EXPECT_EQ(ReadCityName(*w_, kTeam), c.Saved ? "New York (N)" : "Before");
  }
}

// ---- the colour file ----

class HistoricalColorsTest : public TeamCorrectionsTest {
 protected:
  std::string FilePath() { return InCurrentFolder(*w_, kHistoricalColorsFileName); }
  // The file with the given lines after enough records of another team to make it at least
  // 500 bytes long.
  void WriteFile(const std::string& text) {
    // The reader refuses a file under 500 bytes, so short test texts need padding. The filler goes
    // in front, which keeps the last line of the text the last record of the file, and its name
    // matches no city that is looked up.
    std::string filler;
    while (filler.size() + text.size() < 500) filler += "\"FILLER\",1900,1901,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n";
    ReplaceFile(FilePath(), filler + text);
  }
};

// 499 bytes is the longest length still refused. The short file keeps its length, so the refusal
// does not truncate or extend it.
TEST_F(HistoricalColorsTest, MissingOrShortFileIsReportedAndNothingRead) {
  for (const std::size_t length : {std::size_t{0}, std::size_t{499}}) {
    SCOPED_TRACE(length);
    if (length == 0) {
      std::filesystem::remove(FilePath());
    } else {
      ReplaceFile(FilePath(), std::string(length, 'x'));
    }
    ScriptedPrompter prompter;
    // A new prompter for each pass keeps the count of shown messages at one per read.
    w_->services.Prompt = &prompter;
    EXPECT_FALSE(ReadHistoricalColors(*w_).has_value());
    // An ASSERT and not an EXPECT, because the next line indexes the first message.
    ASSERT_EQ(prompter.Shown().size(), 1u);
    EXPECT_EQ(prompter.Shown()[0].Text, "Unable to locate FbHistoricalColors.txt in " + w_->program.ProgramFolder);
    EXPECT_TRUE(FileExists(FilePath()));  // a missing file is left behind empty
    EXPECT_EQ(FileLengthOrZero(FilePath()), length);
  }
}

// A line holds a name, a first and a last season and 15 colour components. Dallas in 1968 falls in
// both 1960-1970 and 1965-1975, and the later line wins with 21. Chicago (N) in 1940 is outside
// its own record of 1930-1931, so the second key leads it to the CHICAGO(N) record, which runs to
// 1943.
TEST_F(HistoricalColorsTest, RecordsAreFoundByNameSeasonAndSecondKey) {
  WriteFile(
      "CHICAGO(N),1920,1943,255,255,255,0,0,0,255,255,255,0,0,0,128,0,0\r\n"
      "\"Dallas\",1960,1970,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\r\n"
      " dallas ,1965,1975,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35\r\n"
      "Detroit,1950,,40,40,40,41,41,41,42,42,42,43,43,43,44,44,44\r\n"
      "Chicago (N),1930,1931,50,50,50,50,50,50,50,50,50,50,50,50,50,50,50\r\n");
  const auto records = ReadHistoricalColors(*w_);
  ASSERT_TRUE(records.has_value());

  const struct {
    const char* City;
    long Season;
    long FirstComponent;  // of the record found; 0 none
  } cases[] = {
      {"Dallas", 1968, 21},        // overlapping ranges: the later record
      {"Dallas", 1962, 1},
      {"DALLAS ", 1972, 21},       // names compare trimmed and in upper case
      {"Dallas", 1976, 0},
      {"Detroit", 2040, 40},       // a blank last season is open
      {"Detroit", 1949, 0},
      {"Chicago (N)", 1930, 50},   // its own name first
      {"Chicago (N)", 1940, 255},  // then the second key
      {"Chicago(C)", 1925, 255},
      {"chicago(c)", 1925, 0},     // the second key's city compares exactly
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.City) + " " + std::to_string(c.Season));
    const HistoricalColorRecord* r = FindHistoricalColor(*records, c.City, c.Season);
    // 0 can stand for no record because none of the records above begins with a 0 component.
    if (c.FirstComponent == 0) {
      EXPECT_EQ(r, nullptr);
      continue;
    }
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Components[0], c.FirstComponent);
  }
}

// The components come in threes, background before foreground: home back, home fore, road back,
// road fore, third. This differs from the fore-first order of Colors above, so the twelve distinct
// numbers would expose a swap. In the last group 300 becomes 255, while -5 and x become 0.
TEST_F(HistoricalColorsTest, RecordColoursGoToTheirOffsets) {
  WriteFile("Dallas,1960,1970,1,2,3,4,5,6,7,8,9,10,11,12,300,-5,x\r\n");
  const auto records = ReadHistoricalColors(*w_);
  ASSERT_TRUE(records.has_value());
  const HistoricalColorRecord* r = FindHistoricalColor(*records, "Dallas", 1965);
  ASSERT_NE(r, nullptr);
  ApplyHistoricalColor(Misc(), *r);
  EXPECT_EQ(Misc().HomeBackColor, Rgb(1, 2, 3));
  EXPECT_EQ(Misc().HomeForeColor, Rgb(4, 5, 6));
  EXPECT_EQ(Misc().RoadBackColor, Rgb(7, 8, 9));
  EXPECT_EQ(Misc().RoadForeColor, Rgb(10, 11, 12));
  // components outside 0..255 are held to it, items that are not numbers count as 0
  EXPECT_EQ(Misc().ThirdColor, Rgb(255, 0, 0));
}

TEST_F(HistoricalColorsTest, OnlyTheFirstHundredRecordsAreKeptAndTheLastMayBeShort) {
  std::string text;
  for (int i = 1; i <= 101; ++i) text += "T" + std::to_string(i) + ",1900,2000,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n";
  // 101 lines are well over 500 bytes, so no filler is added to take up places among the 100
  // records kept.
  WriteFile(text);
  auto records = ReadHistoricalColors(*w_);
  ASSERT_TRUE(records.has_value());
  EXPECT_EQ(records->size(), 100u);
  EXPECT_EQ(records->back().Name, "T100");

  // Keeps T1 and T2 and ends the file with a T3 line that has one component. The components it
  // lacks read as 0, and the record is still found by its seasons.
  WriteFile(text.substr(0, text.find("T3,")) + "T3,1900,1910,9\r\n");
  records = ReadHistoricalColors(*w_);
  ASSERT_TRUE(records.has_value());
  const HistoricalColorRecord* r = FindHistoricalColor(*records, "T3", 1905);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Components[0], 9);
  EXPECT_EQ(r->Components[1], 0);
}

TEST(HistoricalColorsMessage, CountFollowedByText) {
  EXPECT_EQ(HistoricalColorsDoneMessage(0), "0 teams found and updated!");
  EXPECT_EQ(HistoricalColorsDoneMessage(27), "27 teams found and updated!");
}

}  // namespace
}  // namespace tf
