/*
 * Exercises two ways of filling in players' personal data: from one roster text per team, and from
 * two projection season folders. Known players are put into side 1 of a small fixture league and
 * saved with SaveTeam before an import runs, and the outcome is then checked through a separately
 * reopened World, not the one the import worked on. The roster text tests share a fixture that
 * holds the league, the folder of texts and the city names from which the file names are made.
 * Refusals are checked by their exact message.
 */
#include "workbench/ProjectionBiographies.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/Paths.h"
#include "support/RecordIO.h"
#include "teamadmin/AdminWorld.h"
#include "workbench/SeasonFolderFixture.h"
#include "workbench/SeasonFolderVisit.h"

namespace tf {
namespace {

using test::AdminLeague;

// Builds one row of twelve fields: uniform, first name, last name, two fillers, age, height,
// weight, college, three fillers. Nothing is quoted here, so a college with a comma must arrive
// with its own quotes or the row would have thirteen fields.
std::string BioLine(const std::string& uniform, const std::string& first, const std::string& last,
                    const std::string& age, const std::string& height, const std::string& weight,
                    const std::string& college) {
  return uniform + "," + first + "," + last + ",x,x," + age + "," + height + "," + weight + "," + college +
         ",x,x,x\r\n";
}

// The member order matters, because expected values are written as plain brace lists: {7, 25, 6,
// 2, 205, ...} is uniform 7, age 25, 6 feet 2 inches, 205 pounds.
struct Bio {
  int Uniform, Age, Feet, Inches, Weight;
  std::string College;
};

// A player's data is spread over two records that share the slot number: uniform and age in
// Players, the rest in PlayerUsage.
Bio Read(const Side& side, int slot) {
  const PlayerUsageRecord& u = side.PlayerUsage[slot];
  return {side.Players[slot].UniformNumber, side.Players[slot].Age, u.HeightFeet, u.HeightInches, u.Weight,
          u.College.Get()};
}

void ExpectBio(const Bio& got, const Bio& want, const std::string& who) {
  EXPECT_EQ(got.Uniform, want.Uniform) << who;
  EXPECT_EQ(got.Age, want.Age) << who;
  EXPECT_EQ(got.Feet, want.Feet) << who;
  EXPECT_EQ(got.Inches, want.Inches) << who;
  EXPECT_EQ(got.Weight, want.Weight) << who;
  EXPECT_EQ(got.College, want.College) << who;
}

class RosterTexts : public ::testing::Test {
 protected:
  RosterTexts() : league_(2), folders_(*league_) {
    texts_ = folders_.Path(WorkbenchFolder::RosterTexts);
    CreateFolderTree(texts_);
    league_.LoadIntoSideOne(1);
    Side& side = league_->sides[1];
    // Stored names put the surname first, while the rows put the first name first. This one holds
    // only an initial, to be matched by the row of John Doe.
    side.Players[2].FullName = "Doe,J";
    side.Players[3].FullName = "Smith,Bob";
    // The uniform numbers differ by slot: slots 1, 2 and 3 get 51, 52 and 53, and slot 100 gets
    // 50. A slot that no row reaches can so be recognised by its old number.
    for (int slot : {1, 2, 3, 100}) {
      PlayerUsageRecord& u = side.PlayerUsage[slot];
      side.Players[slot].UniformNumber = 50 + slot % 50;
      side.Players[slot].Age = 30;
      u.HeightFeet = 6;
      u.HeightInches = 3;
      u.Weight = 250;
      u.College = "Old U";
    }
    SaveTeam(*league_);
    name1_ = side.Players[1].FullName.Get();
    city1_ = league_->league.CityNames[1];
    city2_ = league_->league.CityNames[2];
  }
  // Returns the surname, then the first name. Without a comma, both halves are the whole name,
  // since npos + 1 wraps to 0.
  std::pair<std::string, std::string> Split(const std::string& n) const {
    const std::size_t comma = n.find(',');
    return {n.substr(0, comma), n.substr(comma + 1)};
  }
  // Joins both teams' roster files into one string, so a single comparison shows a change in
  // either.
  std::string Rosters() const {
    return AdminLeague::Read(league_->program.LeagueFolder + "FB3.1") +
           AdminLeague::Read(league_->program.LeagueFolder + "FB3.2");
  }

  // Must stay declared before folders_, which is constructed from the league.
  AdminLeague league_;
  WorkbenchFolders folders_;
  std::string texts_, name1_, city1_, city2_;
};

// Every row read back into its player: a full row for a stored initial, the later of two rows,
// no row for a stored surname that only begins the row's; every slot without a row loses its
// height, weight and college; a team without a file gets an empty one.
TEST_F(RosterTexts, RowsReadBackIntoTheirPlayers) {
  const auto [last, first] = Split(name1_);
  AdminLeague::PutText(texts_, RosterTextFileName(city1_),
                       BioLine("12", first, last, "24", "6 01", "201", "First Row U") +
                           BioLine("7", " " + first + " ", last, "25", "6 02", "205", "\"Texas A&M, College\"") +
                           BioLine("33", "John", "Doe", "22", "5 11", "180", "Doe U") +
                           BioLine("9", "Bob", "Smithers", "33", "6 00", "300", "Smithers U"));
  // The second row for slot 1 has spaces around the first name and a quoted comma in the college,
  // so its values arrive only if names are trimmed and quotes are honoured.
  const BiographyOutcome out = ImportProjectionBiographies(*league_, folders_);
  ASSERT_TRUE(out.Imported) << out.Message;
  EXPECT_EQ(out.Message, "Done!");
  EXPECT_TRUE(FileExists(texts_ + RosterTextFileName(city2_)));
  EXPECT_EQ(FileLengthOrZero(texts_ + RosterTextFileName(city2_)), 0u);
  const std::unique_ptr<World> back = league_.Reopen(1);
  const Side& side = back->sides[1];
  ExpectBio(Read(side, 1), {7, 25, 6, 2, 205, "Texas A&M, College"}, "the later row");
  ExpectBio(Read(side, 2), {33, 22, 5, 11, 180, "Doe U"}, "a stored initial");
  // "Smithers" must not match the stored "Smith". Uniform 53 and age 30 stay, as only height,
  // weight and college are cleared.
  ExpectBio(Read(side, 3), {53, 30, 0, 0, 0, ""}, "a surname that only begins the row's");
  ExpectBio(Read(side, 100), {50, 30, 0, 0, 0, ""}, "a slot of no player");
  const std::unique_ptr<World> two = league_.Reopen(2);
  // Team 2 had no text, so its players are cleared just like those without a row.
  EXPECT_EQ(two->sides[1].PlayerUsage[1].HeightFeet, 0);
  EXPECT_EQ(two->sides[1].PlayerUsage[1].College.Get(), "");
}

// A bad line refuses the import with its file and line; no roster changes.
TEST_F(RosterTexts, BadLinesAreRefusedWithTheirLine) {
  const std::string good = BioLine("12", "A", "B", "24", "6 01", "201", "U");
  const std::string file = RosterTextFileName(city1_);
  struct Case {
    std::string Line;
    std::string Message;
  };
  // Fields are counted from 1. The uniform number 256 and the weight 1000 each lie one above the
  // highest value accepted.
  const Case cases[] = {
      {"1,2,3,4,5,6,7,8,9,10,11\r\n", file + " line 2: 11 fields, 12 expected"},
      {BioLine("12", "A", "B", "24", "6-02", "201", "U"), file + " line 2: field 7 is not a height of feet and inches"},
      {BioLine("12", "A", "B", "old", "6 01", "201", "U"), file + " line 2: field 6 is not an age from 0 to 255"},
      {BioLine("256", "A", "B", "24", "6 01", "201", "U"), file + " line 2: field 1 is not a uniform number from 0 to 255"},
      {BioLine("12", "A", "B", "24", "6 01", "1000", "U"), file + " line 2: field 8 is not a weight from 0 to 999"},
  };
  const std::string before = Rosters();
  for (const Case& c : cases) {
    AdminLeague::PutText(texts_, file, good + c.Line);
    const BiographyOutcome out = ImportProjectionBiographies(*league_, folders_);
    EXPECT_FALSE(out.Imported);
    EXPECT_EQ(out.Message, c.Message);
    EXPECT_EQ(Rosters(), before);
  }
  std::filesystem::remove_all(texts_);
  EXPECT_EQ(ImportProjectionBiographies(*league_, folders_).Message,
            WithoutTrailingSep(texts_) + ": the folder is missing");
}

// The two projection seasons' players: a player below 5 feet takes the first season's entry of
// his name; one the first season leaves below 5 feet takes the second's as well (counted twice);
// one of 5 feet or more, and one of no listed name, are left alone.
TEST(ProjectionSeasonBiographies, BeforeAndAfterOnAFixtureTeam) {
  AdminLeague league(1);
  const WorkbenchFolders folders(*league);
  const std::string seasons = folders.Path(WorkbenchFolder::Seasons);
  struct Listed {
    int Feet;
    const char* College;
  };
  // Sets up one season folder with chosen data in slots 1 and 2. It sets no names: entries are
  // found by name, so the test relies on the season fixture giving these slots the same names as
  // the active league.
  const auto put = [&](const char* name, Listed slot1, Listed slot2) {
    const std::string folder = seasons + name + "/";
    test::PutSeasonFolder(folder, {.Teams = 1, .PlayersPerTeam = 12, .Seed = 3});
    // Inside the visit, loading and saving act on the season folder instead of the active
    // league's.
    VisitLeagueFolder(*league, folder, [&] {
      league.LoadIntoSideOne(1);
      Side& side = league->sides[1];
      for (auto [slot, l] : {std::pair{1, slot1}, std::pair{2, slot2}}) {
        side.PlayerUsage[slot].HeightFeet = l.Feet;
        side.PlayerUsage[slot].HeightInches = 1;
        // The weight follows from the feet, 6 giving 206 and 4 giving 204, which helps show whose
        // entry was copied.
        side.PlayerUsage[slot].Weight = 200 + l.Feet;
        side.PlayerUsage[slot].College = l.College;
      }
      SaveTeam(*league);
    });
  };
  // Slot 1 reaches 6 feet here, so the second season's 5 feet must not replace it. Slot 2 gets
  // only 4 feet and is still open for the second season.
  put(kFirstBiographySeason, {6, "First One"}, {4, "First Two"});
  put(kSecondBiographySeason, {5, "Second One"}, {6, "Second Two"});
  league.LoadIntoSideOne(1);
  Side& side = league->sides[1];
  for (int slot : {1, 2, 3, 4}) side.PlayerUsage[slot].HeightFeet = slot == 3 ? 6 : 3;
  side.PlayerUsage[3].College = "Kept U";
  side.Players[4].FullName = "Nobody,Here";
  SaveTeam(*league);

  const BiographyOutcome out = CopyBiographiesFromProjectionSeasons(*league, folders);
  ASSERT_TRUE(out.Imported) << out.Message;
  // Slot 1 counts once and slot 2 twice, giving 3.
  EXPECT_EQ(out.Message, "Players Updated: 3");
  // The copy has to leave the league pointing at its own folder again after reading the seasons.
  EXPECT_EQ(league->program.LeagueFolder, league.Fixture().LeagueFolder());
  const std::unique_ptr<World> back = league.Reopen(1);
  const Side& after = back->sides[1];
  struct Want {
    int Slot, Feet, Weight;
    const char* College;
  };
  // A weight of -1 or a null college means that the value is not checked.
  for (const Want& want : {Want{1, 6, 206, "First One"}, Want{2, 6, 206, "Second Two"}, Want{3, 6, -1, "Kept U"},
                           Want{4, 3, -1, nullptr}}) {
    EXPECT_EQ(after.PlayerUsage[want.Slot].HeightFeet, want.Feet) << want.Slot;
    if (want.Weight >= 0) {
      EXPECT_EQ(after.PlayerUsage[want.Slot].Weight, want.Weight) << want.Slot;
    }
    if (want.College != nullptr) {
      EXPECT_EQ(after.PlayerUsage[want.Slot].College.Get(), want.College) << want.Slot;
    }
  }
  // With the first season still in place, the missing second one alone is enough to refuse the
  // copy.
  std::filesystem::remove_all(seasons + kSecondBiographySeason);
  EXPECT_EQ(CopyBiographiesFromProjectionSeasons(*league, folders).Message,
            seasons + kSecondBiographySeason + ": the season folder is missing");
}

}  // namespace
}  // namespace tf
