#include "workbench/CollegeHeightWeight.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/Paths.h"
#include "teamadmin/AdminWorld.h"

namespace tf {
namespace {

using test::AdminLeague;

// One line of the supplier's all-roster file: 85 fields, those the import reads set by their
// column number (1-based), the others filler.
std::string RosterLine(const std::map<int, std::string>& fields) {
  std::string line;
  for (int c = 1; c <= kSupplierRosterFields; ++c) {
    if (c > 1) line += ',';
    const auto it = fields.find(c);
    line += it != fields.end() ? it->second : "x" + std::to_string(c);
  }
  return line + "\r\n";
}

std::string Row(const std::string& last, const std::string& first, const std::string& team, const std::string& height,
                const std::string& weight, const std::string& college, const std::string& round,
                const std::string& pick, const std::string& year) {
  return RosterLine({{18, team}, {29, first}, {30, last}, {42, height}, {43, weight}, {62, college}, {76, round},
                     {77, pick}, {79, year}});
}

class SupplierRoster : public ::testing::Test {
 protected:
  SupplierRoster() : league_(2), folders_(*league_) {
    CreateFolderTree(folders_.Path(WorkbenchFolder::OutsideStats));
    // Players 1 and 2 of team 1 and player 1 of team 2 with a game range of 3..12.
    for (int team : {1, 2}) {
      league_.LoadIntoSideOne(team);
      Side& side = league_->sides[1];
      abbreviation_[team] = side.SideTeamHeader.Abbreviation.Get();
      for (int slot : {1, 2}) {
        name_[team][slot] = side.Players[slot].FullName.Get();
        side.PlayerUsage[slot].FirstGame = 3;
        side.PlayerUsage[slot].LastGame = 12;
        side.PlayerUsage[slot].College = "Old U";
      }
      SaveTeam(*league_);
    }
  }
  // The stored "Last,First" split back into the file's two fields.
  std::pair<std::string, std::string> Split(int team, int slot) {
    const std::string& n = name_[team][slot];
    const std::size_t comma = n.find(',');
    return {n.substr(0, comma), n.substr(comma + 1)};
  }
  void PutFile(const std::string& rows) {
    AdminLeague::PutText(folders_.Path(WorkbenchFolder::OutsideStats), kSupplierRosterFileName,
                         RosterLine({{18, "Team"}, {29, "FirstName"}, {30, "LastName"}}) + rows);
  }
  std::string Rosters() const {
    return AdminLeague::Read(league_->program.LeagueFolder + "FB3.1") +
           AdminLeague::Read(league_->program.LeagueFolder + "FB3.2");
  }

  AdminLeague league_;
  WorkbenchFolders folders_;
  std::map<int, std::string> abbreviation_;
  std::map<int, std::map<int, std::string>> name_;
};

// Each player's row read back: his own team's row first (and games 1..99), else a row of another
// team (his range kept); a name in other letter case matches nobody.
TEST_F(SupplierRoster, RowsReadBackIntoTheirPlayers) {
  const auto [last1, first1] = Split(1, 1);
  const auto [last2, first2] = Split(1, 2);
  const auto [last3, first3] = Split(2, 1);
  PutFile(Row(last1, first1, abbreviation_[2], "70", "200", "Wrong Team U", "3", "70", "2015") +
          Row(last1, first1, abbreviation_[1], "74", "215", "Right Team U", "1", "12", "2018") +
          Row(last2, first2, abbreviation_[2], "71", "", "\"Texas A&M, College Station\"", "", "", "") +
          Row(UpperAscii(last3), UpperAscii(first3), abbreviation_[2], "80", "300", "Caps U", "7", "200", "2020"));
  const ImportOutcome out = ImportSupplierRosterData(*league_, folders_);
  ASSERT_TRUE(out.Imported) << out.Message;
  EXPECT_EQ(out.Message, "Done!");
  struct Want {
    int Team, Slot;
    const char* College;
    int Feet, Inches, Weight, Round, Pick, Year, First, Last;
  };
  const Want wants[] = {
      {1, 1, "Right Team U", 6, 2, 215, 1, 12, 2018, 1, 99},
      {1, 2, "Texas A&M, College Station", 5, 11, 0, 0, 0, 0, 3, 12},
      {2, 1, "Old U", -1, -1, -1, -1, -1, -1, 3, 12},
  };
  for (const Want& want : wants) {
    const std::unique_ptr<World> back = league_.Reopen(want.Team);
    const PlayerUsageRecord& u = back->sides[1].PlayerUsage[want.Slot];
    const std::string who = name_[want.Team][want.Slot];
    EXPECT_EQ(u.College.Get(), want.College) << who;
    if (want.Feet >= 0) {
      EXPECT_EQ(u.HeightFeet, want.Feet) << who;
      EXPECT_EQ(u.HeightInches, want.Inches) << who;
      EXPECT_EQ(u.Weight, want.Weight) << who;
      EXPECT_EQ(u.DraftRound, want.Round) << who;
      EXPECT_EQ(u.DraftPick, want.Pick) << who;
      EXPECT_EQ(u.DraftYear, want.Year) << who;
    }
    EXPECT_EQ(u.FirstGame, want.First) << who;
    EXPECT_EQ(u.LastGame, want.Last) << who;
  }
}

// A bad line refuses the whole file with its line and changes no roster.
TEST_F(SupplierRoster, BadLinesAreRefusedWithTheirLineAndChangeNothing) {
  const auto [last, first] = Split(1, 1);
  const std::string good = Row(last, first, abbreviation_[1], "74", "215", "U", "1", "12", "2018");
  const std::string before = Rosters();
  struct Case {
    std::string Line;
    std::string Message;
  };
  std::string short84 = good;
  short84.erase(short84.rfind(','), short84.size() - short84.rfind(',') - 2);
  const std::string file = kSupplierRosterFileName;
  const Case cases[] = {
      {short84, file + " line 3: 84 fields, 85 expected"},
      {Row(last, first, "X", "6-2", "215", "U", "1", "12", "2018"), file + " line 3: field 42 is not a height from 0 to 119 inches"},
      {Row(last, first, "X", "74", "1000", "U", "1", "12", "2018"), file + " line 3: field 43 is not a weight from 0 to 999"},
      {Row(last, first, "X", "74", "215", "U", "1", "256", "2018"), file + " line 3: field 77 is not a draft pick from 0 to 255"},
      {Row(last, first, "X", "74", "215", "U", "-1", "12", "2018"), file + " line 3: field 76 is not a draft round from 0 to 255"},
      {Row(last, first, "X", "74", "215", std::string(65, 'U'), "1", "12", "2018"),
       file + " line 3: field 62 is longer than 64 characters"},
  };
  for (const Case& c : cases) {
    PutFile(good + c.Line);
    const ImportOutcome out = ImportSupplierRosterData(*league_, folders_);
    EXPECT_FALSE(out.Imported);
    EXPECT_EQ(out.Message, c.Message);
    EXPECT_EQ(Rosters(), before);
  }
  std::filesystem::remove(folders_.Path(WorkbenchFolder::OutsideStats) + kSupplierRosterFileName);
  EXPECT_EQ(ImportSupplierRosterData(*league_, folders_).Message, file + ": the file is missing");
}

// The removal, before and after, on a player and on a slot that holds no player of the team.
// The last team the loop saves (team 2) stays in side 1 as it was written.
TEST_F(SupplierRoster, RemovalClearsEverySlot) {
  league_.LoadIntoSideOne(2);
  Side& side = league_->sides[1];
  for (int slot : {1, 100}) {
    PlayerUsageRecord& u = side.PlayerUsage[slot];
    u.HeightFeet = 6;
    u.HeightInches = 1;
    u.Weight = 230;
    u.DraftYear = 2016;
    u.DraftRound = 4;
    u.DraftPick = 99;
    u.PlayerValue = 1250000;
  }
  SaveTeam(*league_);
  RemoveCollegeHeightWeight(*league_);
  ASSERT_EQ(side.SideTeamNumber, 2);
  for (int slot : {1, 100}) {
    const PlayerUsageRecord& u = side.PlayerUsage[slot];
    EXPECT_EQ(u.College.Get(), "") << slot;
    EXPECT_EQ(u.HeightFeet, 0) << slot;
    EXPECT_EQ(u.HeightInches, 0) << slot;
    EXPECT_EQ(u.Weight, 0) << slot;
    EXPECT_EQ(u.DraftYear, 0) << slot;
    EXPECT_EQ(u.DraftRound, 0) << slot;
    EXPECT_EQ(u.DraftPick, 0) << slot;
    // The salary is the usage record's (the player record's salary value is the loader's).
    EXPECT_EQ(u.PlayerValue, 0) << slot;
  }
  EXPECT_EQ(league_.Reopen(2)->sides[1].PlayerUsage[1].DraftYear, 0);
  EXPECT_EQ(league_.Reopen(2)->sides[1].PlayerUsage[100].PlayerValue, 0);
}

}  // namespace
}  // namespace tf
