/*
 * Checks the two schedule imports by putting a small CSV file in a fixture league's folder,
 * running the import and comparing the games in memory, the message and the schedule files.
 * Accepted files are loaded again with LoadSchedule, so what was written is tested as well as what
 * was parsed. Refused files are checked against a copy of the SKED and SKED2 bytes taken
 * beforehand. The last test calls the weekday, number and CSV helpers directly, without a league.
 */
#include "workbench/ScheduleImports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "teamadmin/AdminWorld.h"
#include "workbench/StrictCsv.h"

namespace tf {
namespace {

using test::AdminLeague;

// A league of four teams named for the schedule files.
class ScheduleImport : public ::testing::Test {
 protected:
  // City i of the list goes to team i + 1, as team numbers start at 1. The names are written to
  // the files first and reach the world through LoadLeague, so a name written after that call
  // would not be in the loaded league.
  explicit ScheduleImport(std::vector<std::string> cities = {"Wisconsin", "Texas A+M", "Ohio State", "Wisconsin"})
      : league_(4) {
    World& w = *league_;
    for (std::size_t i = 0; i < cities.size(); ++i) WriteCityName(w, static_cast<int>(i) + 1, cities[i]);
    LoadLeague(w);
    LoadSchedule(w);
  }
  std::string Folder() const { return league_->program.LeagueFolder; }
  // Both files are joined into one string, so a single comparison notices a change in either.
  std::string Sked() const { return AdminLeague::Read(Folder() + "SKED") + AdminLeague::Read(Folder() + "SKED2"); }
  AdminLeague league_;
};

TEST_F(ScheduleImport, CollegeGamesReadBackAndUnknownTeamsDropped) {
  World& w = *league_;
  // Of the five games one is dropped for its unknown visitor and the blank line counts for
  // nothing. The names also show that "Texas A&M" finds the city "Texas A+M", and that case and
  // surrounding blanks do not matter.
  AdminLeague::PutText(Folder(), CollegeScheduleFileName(w),
                       "Week,Date,Visitor,Home\r\n"
                       "1,\"Sat, Sep 3\",Texas A&M,Ohio State\r\n"
                       "1,Thursday Sep 1,Nowhere,Wisconsin\r\n"
                       "\r\n"
                       "2,Sep 10, OHIO STATE ,wisconsin\r\n"
                       "51,\"Sun, Sep 11\",Wisconsin,Texas A+M\r\n");
  EXPECT_EQ(CollegeScheduleFileName(w), "FB2022CollegeSchedule.csv");
  const ScheduleImportOutcome out = ImportCollegeSchedule(w);
  ASSERT_TRUE(out.Imported) << out.Message;
  EXPECT_EQ(out.Message, " 3 Games!");
  struct Game {
    int Week, Day, Visitor, Home;
  };
  // Two slots called Wisconsin: the higher one plays; a day the date does not name is the day
  // of the game before.
  const Game expected[] = {{1, 7, 2, 3}, {2, 7, 3, 4}, {51, 1, 4, 2}};
  ASSERT_EQ(w.league.SkedGameCount, 3);
  for (int g = 1; g <= 3; ++g) {
    const ScheduleGameRecord& r = w.league.Schedule[g];
    const Game& e = expected[g - 1];
    EXPECT_EQ(r.Week, e.Week) << g;
    // Game 2 has only "Sep 10" and takes 7 from the Saturday game. The dropped Thursday line
    // between them leaves no 5 behind.
    EXPECT_EQ(r.Weekday, e.Day) << g;
    EXPECT_EQ(r.VisitorTeam, e.Visitor) << g;
    EXPECT_EQ(r.HomeTeam, e.Home) << g;
    EXPECT_EQ(r.Status.Get(), "U");
    EXPECT_EQ(r.VisitorCoach.Get(), "C");
    EXPECT_EQ(r.HomeCoach.Get(), "C");
  }
  EXPECT_EQ(w.league.Schedule[1].WeekdaysSetMarker, 99);
  // Read back from the files: the week-51 game is not written.
  LoadSchedule(w);
  // Three games were in memory after the import; two come back from the files.
  ASSERT_EQ(w.league.SkedGameCount, 2);
  EXPECT_EQ(w.league.Schedule[1].VisitorTeam, 2);
  EXPECT_EQ(w.league.Schedule[2].HomeTeam, 4);
  EXPECT_EQ(w.league.Schedule[1].Weekday, 7);
}

// Every refusal names the file and line, and leaves SKED and SKED2 as they were.
TEST_F(ScheduleImport, BadCollegeLinesAreRefusedWithTheirLineAndChangeNothing) {
  World& w = *league_;
  const std::string before = Sked();
  const std::string header = "Week,Date,Visitor,Home\n";
  struct Case {
    std::string Line;
    std::string Message;
  };
  const std::string name = "FB2022CollegeSchedule.csv";
  const Case cases[] = {
      {"1,Sat,Wisconsin", name + " line 3: 3 fields, 4 expected"},
      {"1,Sat,Wisconsin,Ohio State,extra", name + " line 3: 5 fields, 4 expected"},
      {"x,Sat,Wisconsin,Ohio State", name + " line 3: field 1 is not a week from 0 to 255"},
      {"256,Sat,Wisconsin,Ohio State", name + " line 3: field 1 is not a week from 0 to 255"},
      {"-1,Sat,Wisconsin,Ohio State", name + " line 3: field 1 is not a week from 0 to 255"},
      {"1,\"Sat, Sep 3,Wisconsin,Ohio State", name + " line 3: a quoted field is not closed"},
      {"1,\"Sat\" x,Wisconsin,Ohio State", name + " line 3: text after a quoted field"},
      {"1,Sat," + std::string(61, 'W') + ",Ohio State", name + " line 3: field 3 is longer than 60 characters"},
      {"1,Sat,Wis\x01consin,Ohio State", name + " line 3: a control character"},
  };
  for (const Case& c : cases) {
    AdminLeague::PutText(Folder(), name, header + "1,Sat,Wisconsin,Ohio State\n" + c.Line + "\n");
    const ScheduleImportOutcome out = ImportCollegeSchedule(w);
    EXPECT_FALSE(out.Imported) << c.Line;
    EXPECT_EQ(out.Message, c.Message);
    EXPECT_EQ(Sked(), before) << c.Line;
  }
  std::filesystem::remove(Folder() + name);
  EXPECT_EQ(ImportCollegeSchedule(w).Message, name + ": the file is missing");
  AdminLeague::PutText(Folder(), name, "Week,Date,Visitor\n");
  EXPECT_EQ(ImportCollegeSchedule(w).Message, name + " line 1: 3 fields, 4 expected");
  EXPECT_EQ(Sked(), before);
}

class ProjectionScheduleImport : public ScheduleImport {
 protected:
  // "Green" in slot 4 is also the beginning of "Green Bay Packers", so that text fits slots 3 and
  // 4 and the higher one, 4, plays.
  ProjectionScheduleImport() : ScheduleImport({"New York (A)", "New York (N)", "Green Bay", "Green"}) {}
};

// The marker orders the teams (empty: the second team is on the road), the two-team cities
// take their aliases, and the highest slot whose city begins the text plays.
TEST_F(ProjectionScheduleImport, GamesReadBackOrAMissingTeamRefusesTheFile) {
  World& w = *league_;
  EXPECT_EQ(ProjectionScheduleFileName(w), "FB2023Schedule.csv");
  const std::string header = "Week,Day,Date,Time,Team 1,At,Team 2\n";
  const std::string games = "1,Sun,9/11,1:00,New York Jets,@,Green Bay Packers\n"
                            "1,Mon,9/12,8:15,New York Giants,,Green Bay Packers\n";
  const std::string before = Sked();
  AdminLeague::PutText(Folder(), "FB2023Schedule.csv", header + games + "2,Sun,9/18,1:00,Chicago Bears,@,New York Giants\n");
  ScheduleImportOutcome out = ImportProjectionSchedule(w);
  EXPECT_FALSE(out.Imported);
  EXPECT_EQ(out.Message, " 3 Missing ROAD:Chicago Bears");
  EXPECT_EQ(Sked(), before);
  // The same row with its teams exchanged, so the unknown city is now reported as the home team.
  AdminLeague::PutText(Folder(), "FB2023Schedule.csv", header + games + "2,Sun,9/18,1:00,New York Giants,@,Chicago Bears\n");
  EXPECT_EQ(ImportProjectionSchedule(w).Message, " 3 Missing HOME:Chicago Bears");
  EXPECT_EQ(Sked(), before);

  AdminLeague::PutText(Folder(), "FB2023Schedule.csv", header + games);
  out = ImportProjectionSchedule(w);
  ASSERT_TRUE(out.Imported) << out.Message;
  EXPECT_EQ(out.Message, " 2");
  LoadSchedule(w);
  ASSERT_EQ(w.league.SkedGameCount, 2);
  // Jets "@" Packers: the first team travels, so 1 visits 4.
  EXPECT_EQ(w.league.Schedule[1].VisitorTeam, 1);
  EXPECT_EQ(w.league.Schedule[1].HomeTeam, 4);
  EXPECT_EQ(w.league.Schedule[1].Weekday, 1);
  // With an empty marker the second team travels: in Giants, Packers the visitor is 4 and the home
  // team 2.
  EXPECT_EQ(w.league.Schedule[2].VisitorTeam, 4);
  EXPECT_EQ(w.league.Schedule[2].HomeTeam, 2);
  EXPECT_EQ(w.league.Schedule[2].Weekday, 2);
}

TEST(StrictCsv, WeekdaysAndWholeNumbers) {
  struct Day {
    const char* Text;
    int Day;
  };
  // Days run from 1 for Sunday to 7 for Saturday, and 0 means that the text names none. Three
  // letters are enough in either case, two are not.
  for (const Day d : {Day{"Sun", 1}, Day{" monday", 2}, Day{"TUE, Sep 3", 3}, Day{"Wed", 4}, Day{"thu", 5},
                      Day{"Fri", 6}, Day{"Saturday", 7}, Day{"Sep 3", 0}, Day{"", 0}, Day{"Su", 0}})
    EXPECT_EQ(WeekdayOf(d.Text), d.Day) << d.Text;
  EXPECT_EQ(WholeNumber("0", 0, 255), 0);
  EXPECT_EQ(WholeNumber("+12", 0, 255), 12);
  EXPECT_EQ(WholeNumber("255", 0, 255), 255);
  // 256 is one past the inclusive upper bound, and the twenty nines exceed a 64-bit integer, which
  // must give no value instead of a wrapped one.
  for (const char* bad : {"256", "", "1.5", "1e3", " 1", "--1", "99999999999999999999"})
    EXPECT_FALSE(WholeNumber(bad, 0, 255).has_value()) << bad;
  // Quoted fields keep their commas and doubled quotes.
  const CsvRead read = ReadStrictCsv("\"a, \"\"b\"\"\" , c\n", "f.csv", {.Fields = 2});
  ASSERT_TRUE(read.Ok) << read.Error;
  // The blank between the closing quote and the comma is dropped, as is the one before c.
  EXPECT_EQ(read.Rows[0].Fields, (std::vector<std::string>{"a, \"b\"", "c"}));
  EXPECT_EQ(read.Rows[0].Line, 1);
}

}  // namespace
}  // namespace tf
