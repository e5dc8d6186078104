// The historical colours of the Import menu: every team whose city and season a record of the
// colour file covers takes its five colours, the count is told; a missing or short file
// changes nothing.

#include "teamadmin/HistoricalColors.h"

#include <gtest/gtest.h>

#include "AdminWorld.h"
#include "data/TeamFiles.h"
#include "reference/TeamCorrections.h"

namespace tf {
namespace {

using test::AdminLeague;

TEST(HistoricalColors, RestylesTheTeamsTheFileCoversAndCountsThem) {
  AdminLeague league(3);
  World& w = *league;
  const TeamRecord first = ReadTeamRecord(w, 1);
  const int year = first.SeasonYear;
  std::string file = UpperAscii(Trim(first.City.Get())) + "," + std::to_string(year - 1) + "," + std::to_string(year) +
                     ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\r\n";
  // Filler records of other names, so the file is long enough to be read.
  for (int k = 0; k < 12; ++k) file += "NOWHERE " + std::to_string(k) + ",1900,1950,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  AdminLeague::PutText(w.program.ProgramFolder, kHistoricalColorsFileName, file);
  const TeamMiscRecord untouched = ReadTeamMiscRecord(w, 2);
  ApplyHistoricalColors(w);
  EXPECT_EQ(league.Prompter.Shown().back().Text, "1 teams found and updated!");
  const TeamMiscRecord m = ReadTeamMiscRecord(w, 1);
  EXPECT_EQ(m.HomeBackColor, Rgb(1, 2, 3));
  EXPECT_EQ(m.HomeForeColor, Rgb(4, 5, 6));
  EXPECT_EQ(m.RoadBackColor, Rgb(7, 8, 9));
  EXPECT_EQ(m.RoadForeColor, Rgb(10, 11, 12));
  EXPECT_EQ(m.ThirdColor, Rgb(13, 14, 15));
  EXPECT_EQ(ReadTeamMiscRecord(w, 2).HomeBackColor, untouched.HomeBackColor);
}

TEST(HistoricalColors, AShortFileIsToldAndChangesNothing) {
  AdminLeague league(2);
  World& w = *league;
  AdminLeague::PutText(w.program.ProgramFolder, kHistoricalColorsFileName, "SHORT,1900,2100,1,2,3\r\n");
  const auto before = test::ImageOf(w.program.LeagueFolder);
  ApplyHistoricalColors(w);
  EXPECT_EQ(league.Prompter.Shown().back().Text.rfind("Unable to locate FbHistoricalColors.txt in ", 0), 0u);
  EXPECT_EQ(test::ImageOf(w.program.LeagueFolder), before);
}

}  // namespace
}  // namespace tf
