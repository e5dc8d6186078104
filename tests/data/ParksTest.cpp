/*
 * Checks that LoadParks takes the park count from the file length, corrects outdated parks and
 * appends renamed stadiums, and that SaveParks writes back only the parks in use. Most tests build
 * a file of 65-byte records with WriteParks, load it, and compare names, cities and the ten
 * climate numbers that Climate gathers. Parks are numbered from 1, both in the table and in the
 * file. The corrections depend on park numbers as well as names, so the position of a park in a
 * test file matters.
 */
#include "data/Parks.h"

#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"

namespace tf {
namespace {

using test::TestWorld;

// The default climate differs from both kDome and kNeutral, so a park that a correction touched
// can be told from one left alone.
ParkRecord Park(const std::string& name, const std::string& city = "Somewhere, ST", int temperature = 60,
                int precipitation = 2) {
  ParkRecord p{};
  p.ParkName = name;
  p.ParkCity = city;
  for (auto& t : p.ParkTemperatures) t = temperature;
  p.ParkSurface = 3;
  p.ParkPrecipitation = precipitation;
  p.ParkWind = 2;
  p.ParkHomeAdvantage = 2;
  return p;
}

// FBPARKS with count records; the parks given stand at their numbers, the rest are blank.
void WriteParks(const std::string& path, long count, const std::map<long, ParkRecord>& parks) {
  // Records not put into the image still count towards the file length, so count alone decides how
  // many parks a load finds.
  RecordImageBuilder image(kParkRecordLength, count);
  for (const auto& [n, p] : parks) image.Put(n, p);
  ReplaceFile(path, image.Bytes());
}

// The climate bytes: surface, precipitation, wind, advantage and the six temperatures.
std::vector<int> Climate(const ParkRecord& p) {
  std::vector<int> c = {p.ParkSurface, p.ParkPrecipitation, p.ParkWind, p.ParkHomeAdvantage};
  for (const auto& t : p.ParkTemperatures) c.push_back(t);
  return c;
}

// Same order as Climate: surface, precipitation, wind, home advantage, then six temperatures. A
// dome has no precipitation or wind and 70 degrees throughout.
const std::vector<int> kDome = {1, 0, 0, 4, 70, 70, 70, 70, 70, 70};
const std::vector<int> kNeutral = {3, 3, 3, 3, 82, 67, 55, 45, 30, 25};

class ParksTest : public ::testing::Test {
 protected:
  // The file lies in the program folder, which is also where LoadParks looks as long as
  // CurrentFolder has not been changed.
  std::string File() const { return t.program + kParksFileName; }
  std::uint64_t Length() const { return FileLengthOrZero(File()); }
  TestWorld t;
};

TEST_F(ParksTest, MissingFileIsCreatedWithTheNeutralParkAlone) {
  LoadParks(*t);
  EXPECT_EQ(Length(), 65u);
  EXPECT_EQ(t->program.ParkCount, 1);
  const ParkRecord& p = t->program.Parks[1];
  EXPECT_EQ(p.ParkName.Get(), "Neutral Park");
  EXPECT_EQ(p.ParkCity.Get(), "Anycity");
  EXPECT_EQ(Climate(p), kNeutral);
  // Table entries beyond ParkCount get a placeholder name in memory; the file length of 65 shows
  // that they are not written.
  EXPECT_EQ(t->program.Parks[255].ParkName.Get(), "Noname");
  RecordFile f(File(), kParkRecordLength, RecordFile::Mode::Read);
  EXPECT_EQ(f.Read<ParkRecord>(1).ParkName.Get(), "Neutral Park");
}

TEST_F(ParksTest, CountComesFromTheFileLengthAndStopsAt3000) {
  struct Case {
    std::size_t Bytes;
    long Count;
  };
  // A trailing part of a record counts as a park once it reaches 26 bytes: 220 bytes give 3 parks,
  // 221 give 4. Longer files stop at 3000, so 3005 records still load as 3000.
  for (const auto& c : std::vector<Case>{{65 * 3 + 25, 3}, {65 * 3 + 26, 4}, {65 * 3001, 3000}, {65 * 3005, 3000}}) {
    SCOPED_TRACE(c.Bytes);
    ReplaceFile(File(), std::vector<std::uint8_t>(c.Bytes, 'x'));
    LoadParks(*t);
    EXPECT_EQ(t->program.ParkCount, c.Count);
  }
  // Records past the 3000th are kept when the table is saved.
  const auto before = test::ReadText(File());
  // The last case left a file of 3005 records on disk, five more than the table took in, and those
  // five must survive the save. Park 2 starts at byte 65 with its name.
  t->program.Parks[2].ParkName = "Changed";
  SaveParks(*t);
  const auto after = test::ReadText(File());
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(65 * 3000), before.substr(65 * 3000));
  EXPECT_EQ(after.substr(65, 7), "Changed");
  // Saving must leave no other file, such as a temporary one, in the folder.
  EXPECT_EQ(ListFolder(t.program), std::vector<std::string>{kParksFileName});
}

TEST_F(ParksTest, NamesCitiesAndClimatesAreCorrected) {
  // Kept as a local because the load gives park 210 another name and climate, so the table no
  // longer holds the original to compare park 4 with.
  ParkRecord liberty = Park("Liberty Bowl", "Memphis, TN", 88, 1);
  WriteParks(File(), 300,
             {{2, Park("Univ. of Phoenix Sta", "Phoenix, AZ")},
              {3, Park("Rentschler Field")},
              {4, Park("Libery Bowl", "Memphis, TN", 50)},
              {5, Park("HHH Metrodome")},
              {6, Park("Trans World Dome")},
              {7, Park("TransWorld Dome")},
              {8, Park("Cowboys Stadium", "Arlington, TX", 60, 3)},
              {9, Park("Reliant Stadium", "Houston, TX", 60, 0)},
              {10, Park(" HHH Metrodome")},
              {11, Park("Sun Devil Stadium", "Tuscon")},
              {12, Park("Rose Bowl Stadium")},
              {13, Park("League Park")},
              {14, Park("Kezar Stadium")},
              {20, Park("EverBank Field")},
              {55, Park("Cleveland Stadium", "Cleveland, OH", 40)},
              {110, Park("3Com Park", "San Francisco, CA")},
              {117, Park("Arrowhead Pond", "Anaheim, CA")},
              {127, Park("Houston Field", "Houston, TX", 75)},
              {210, liberty},
              {245, Park("Candlestick Park", "San Francisco, CA", 58)},
              {246, Park("M&T Bank Stadium")},
              {243, Park("Raymond James Stadium")},
              {244, Park("Ray Jay")},
              {247, Park("cleveland Browns")},
              {248, Park("3Com Park")},
              {261, Park("AT&T Stadium", "Arlington, TX", 95)}});
  LoadParks(*t);
  const auto& p = t->program.Parks;
  EXPECT_EQ(p[2].ParkCity.Get(), "Glendale, AZ");
  EXPECT_EQ(p[3].ParkCity.Get(), "East Hartford, CT");
  EXPECT_EQ(p[4].ParkName.Get(), "Liberty Bowl");  // park 210's name and climate, its own city
  EXPECT_EQ(p[4].ParkCity.Get(), "Memphis, TN");
  // Park 4 must take its climate from park 210 before park 210 itself is replaced. In the opposite
  // order it would get the 58 degrees of park 245 instead of 88.
  EXPECT_EQ(Climate(p[4]), Climate(liberty));
  EXPECT_EQ(Climate(p[5]), kDome);
  EXPECT_EQ(Climate(p[6]), kDome);
  EXPECT_EQ(Climate(p[7]), kDome);
  EXPECT_EQ(Climate(p[8]), kDome);
  EXPECT_EQ(Climate(p[9]), Climate(Park("", "", 60, 0)));  // no precipitation: left alone
  EXPECT_EQ(Climate(p[10]), Climate(Park("")));            // prefixes count from the first byte
  EXPECT_EQ(p[11].ParkCity.Get(), "Tucson, AZ");
  EXPECT_EQ(p[12].ParkCity.Get(), "Pasadena, CA");
  EXPECT_EQ(p[13].ParkCity.Get(), "Canton, OH");
  EXPECT_EQ(p[14].ParkCity.Get(), "San Francisco, CA");
  // This rename happens in place and adds no park, unlike the renamed stadiums in the tests below.
  EXPECT_EQ(p[20].ParkName.Get(), "EverBank Stadium");

  EXPECT_EQ(p[110].ParkName.Get(), "First Energy Stadium");
  EXPECT_EQ(p[110].ParkCity.Get(), "Cleveland, OH");
  // Replaced parks take over the climate of another park in the same table: 110 from 55, 117 from
  // 261 and 210 from 245. The source parks therefore carry temperatures of their own here, 40, 95
  // and 58.
  EXPECT_EQ(Climate(p[110]), Climate(p[55]));
  EXPECT_EQ(p[117].ParkName.Get(), "AT&T Stadium");
  EXPECT_EQ(Climate(p[117]), Climate(p[261]));
  EXPECT_EQ(p[247].ParkName.Get(), "NRG Stadium");  // the prefix is compared in upper case
  EXPECT_EQ(p[247].ParkCity.Get(), "Houston, TX");
  EXPECT_EQ(p[210].ParkName.Get(), "Levi's Stadium");
  EXPECT_EQ(p[210].ParkCity.Get(), "Santa Clara, CA");
  EXPECT_EQ(Climate(p[210]), Climate(p[245]));
  for (long n : {243L, 244L, 246L}) {
    EXPECT_EQ(p[n].ParkName.Get(), "Available Stadium") << n;
    EXPECT_EQ(p[n].ParkCity.Get(), "Anycity, USA") << n;
    EXPECT_EQ(Climate(p[n]), kNeutral) << n;
  }
  EXPECT_EQ(p[248].ParkName.Get(), "3Com Park");  // only the listed parks are fixed
  // None of these corrections appends a park, so the count stays at the 300 records of the file.
  EXPECT_EQ(t->program.ParkCount, 300);
}

TEST_F(ParksTest, RenamedStadiumIsAddedOnceAndTheOldParkStays) {
  ParkRecord heinz = Park("Heinz Field", "Pittsburgh, PA", 55);
  // Park 30 has an old name whose new one is missing, so a copy is due. Park 32 has an old name
  // too, but its new name already stands at 31. Only one park is added: 300 becomes 301.
  WriteParks(File(), 300, {{30, heinz}, {31, Park("Lumen Field")}, {32, Park("CenturyLink Field")}});
  LoadParks(*t);
  ASSERT_EQ(t->program.ParkCount, 301);  // Lumen Field is there already: no copy of park 32
  const ParkRecord& added = t->program.Parks[301];
  EXPECT_EQ(added.ParkName.Get(), "Acrisure Stadium");
  EXPECT_EQ(added.ParkCity.Get(), "Pittsburgh, PA");
  EXPECT_EQ(Climate(added), Climate(heinz));
  EXPECT_EQ(t->program.Parks[30].ParkName.Get(), "Heinz Field");
  // The load itself writes the added park to the file, without a call to SaveParks.
  EXPECT_EQ(Length(), 301u * 65);
  RecordFile f(File(), kParkRecordLength, RecordFile::Mode::Read);
  EXPECT_EQ(f.Read<ParkRecord>(301).ParkName.Get(), "Acrisure Stadium");

  TestWorld again;
  // The second world has a folder of its own, so it must be pointed at the first one's file.
  // Finding the new name at 301, it adds nothing.
  again->program.CurrentFolder = t.program;
  LoadParks(*again);
  EXPECT_EQ(again->program.ParkCount, 301);
}

TEST_F(ParksTest, OldNamesAreLookedForAmongTheFirst400Parks) {
  // The old name stands at 450, beyond the searched range, so no copy is made and the count stays
  // at 500.
  WriteParks(File(), 500, {{450, Park("Heinz Field")}});
  LoadParks(*t);
  EXPECT_EQ(t->program.ParkCount, 500);
}

TEST_F(ParksTest, ALargeTableGainsNoSecondCopyAtTheNextLoad) {
  // The old name is within the first 400 but its copy lands at 451. The check for an existing copy
  // must therefore look past 400, or each load would append another one.
  WriteParks(File(), 450, {{30, Park("Superdome")}});
  LoadParks(*t);
  ASSERT_EQ(t->program.ParkCount, 451);
  EXPECT_EQ(t->program.Parks[451].ParkName.Get(), "Caesars Superdome");
  LoadParks(*t);
  EXPECT_EQ(t->program.ParkCount, 451);
}

TEST_F(ParksTest, AFullTableRefusesTheRenamedStadiumWithAMessage) {
  WriteParks(File(), kMaxParks, {{30, Park("Heinz Field")}});
  LoadParks(*t);
  EXPECT_EQ(t->program.ParkCount, kMaxParks);
  EXPECT_EQ(Length(), static_cast<std::uint64_t>(kMaxParks) * 65);
  const auto& shown = t->services.HeadlessPrompter.Shown();
  // Stops the test if there is no message, since the lines below read the first one.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, ParksFullMessage("Acrisure Stadium"));
  EXPECT_EQ(shown[0].Title, kParksFullTitle);
}

TEST_F(ParksTest, SaveWritesTheParksInUseAndKeepsTheRest) {
  WriteParks(File(), 5, {{5, Park("Fifth")}});
  LoadParks(*t);
  // Lowering the count does not shorten the file: records 1 to 3 are written, 4 and 5 keep their
  // old bytes, and the length stays at 5 * 65 = 325.
  t->program.ParkCount = 3;
  t->program.Parks[3] = Park("Third");
  SaveParks(*t);
  RecordFile f(File(), kParkRecordLength, RecordFile::Mode::Read);
  EXPECT_EQ(f.Read<ParkRecord>(3).ParkName.Get(), "Third");
  EXPECT_EQ(f.Read<ParkRecord>(5).ParkName.Get(), "Fifth");
  EXPECT_EQ(Length(), 5u * 65);
}

}  // namespace
}  // namespace tf
