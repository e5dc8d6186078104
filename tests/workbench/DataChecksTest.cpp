#include "workbench/DataChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/loading/SaveTeam.h"
#include "support/TextLines.h"
#include "teamadmin/AdminWorld.h"

namespace tf {
namespace {

using test::AdminLeague;

// Three fixture teams whose players are unremarkable quarterbacks; each test gives a few of
// them what it checks.
class DataChecks : public ::testing::Test {
 protected:
  DataChecks() : league_(3), folders_(*league_) {
    CreateFolderTree(folders_.Path(WorkbenchFolder::Developer));
    for (int team : {1, 2, 3})
      Edit(team, [team](Side& side) {
        for (int s = 1; s <= kPlayersPerTeam; ++s) {
          PlayerRecord& p = side.Players[s];
          p.FullName = "Quiet" + std::to_string(team * 100 + s) + ",Q";
          p.OffPosition = "QB";
          p.DefPosition = "";
          p.UniformNumber = 10;
          p.Age = 25;
          p.RealGamesStarted = 0;
          side.PlayerUsage[s].Weight = 200;
          side.PlayerUsage[s].HeightFeet = 6;
          side.PlayerUsage[s].HeightInches = 0;
          side.StatLines[1][s] = StatLine{};
        }
      });
  }
  template <typename F>
  void Edit(int team, F change) {
    league_.LoadIntoSideOne(team);
    change(league_->sides[1]);
    SaveTeam(*league_);
  }
  static void Set(Side& side, int s, const char* name, const char* off, const char* def, int uniform, int feet,
                  int inches, int weight) {
    PlayerRecord& p = side.Players[s];
    p.FullName = name;
    p.OffPosition = off;
    p.DefPosition = def;
    p.UniformNumber = uniform;
    side.PlayerUsage[s].HeightFeet = feet;
    side.PlayerUsage[s].HeightInches = inches;
    side.PlayerUsage[s].Weight = weight;
    side.PlayerUsage[s].College = "State";
  }
  AdminLeague league_;
  WorkbenchFolders folders_;
};

// The suspicious list: who is listed and how a listed player's line reads; a team of nobody
// suspicious still gets its empty line.
TEST_F(DataChecks, SuspiciousList) {
  Edit(1, [](Side& side) {
    Set(side, 1, "Tall,Sid", "", "S", 20, 6, 4, 200);      // a 76-inch safety: listed
    Set(side, 2, "Fine,Sam", "", "S", 20, 6, 3, 229);      // 75 inches, 229: not
    Set(side, 3, "Light,Dan", "", "DE", 90, 6, 3, 235);    // a 235-pound end: listed
    Set(side, 4, "Big,Wes", "WR", "LB", 80, 6, 2, 260);    // a receiver with a defensive position
    Set(side, 5, "Smith,Joe", "QB", "", 10, 6, 0, 200);    // a common surname
    Set(side, 6, "Guard,Gil", "G", "", 35, 6, 4, 300);     // a lineman's number 35: listed
    Set(side, 7, "Slim,Ty", "TE", "", 85, 6, 3, 215);      // tall and light, not a back
    Set(side, 8, "Back,Ray", "RB", "", 95, 5, 11, 210);    // a back in the nineties
  });
  const std::string text = SuspiciousDataReport(*league_);
  const std::vector<std::string> expected = {
      "Suspicious List:",
      "",
      "Harbor City     Tall,Sid                   S    Age: 25    6-4  200  State                         ",
      "",
      "Harbor City     Light,Dan                  DE   Age: 25    6-3  235  State                         ",
      "",
      "Harbor City     Smith,Joe            QB         Age: 25    6-0  200  State                         ",
      "",
      "Harbor City     Guard,Gil            G          Age: 25    6-4  300  State                         ",
      "",
      "Harbor City     Slim,Ty              TE         Age: 25    6-3  215  State                         ",
      "",
      "Harbor City     Back,Ray             RB         Age: 25    5-11 210  State                         ",
      "",
      "",
      "",
      "",
  };
  EXPECT_EQ(TextLines(text), expected);
  EXPECT_EQ(league_->report.ReportKind, "DATA");
}

// The starter list of a team: its groups by starts and games, a player of 21 starts missing.
TEST_F(DataChecks, StarterList) {
  Edit(1, [](Side& side) {
    const auto starter = [&side](int s, const char* name, const char* off, const char* def, int starts, int games) {
      Set(side, s, name, off, def, 10, 6, 0, 200);
      side.Players[s].RealGamesStarted = starts;
      side.StatLines[1][s].Games = games;
    };
    starter(1, "Run,One", "RB", "", 3, 16);
    starter(2, "Run,Two", "RB", "", 16, 16);
    starter(3, "Run,Many", "RB", "", 21, 21);
    starter(4, "Catch,Al", "WR", "", 0, 2);
    starter(5, "Stop,Ed", "", "ILB", 5, 9);
    starter(6, "Stop,Lu", "", "LB", 5, 12);
  });
  league_.LoadIntoSideOne(1);
  const std::vector<std::string> expected = {
      "Harbor City    ", "", "                             GS     G",
      "Run,Two              RB      16    16", "Run,One              RB       3    16", "",  // RB: 16 starts before 3, 21 starts missing
      "Catch,Al             WR       0     2", "",      // WR
      "", "", "", "",  // TE, C, G, T
      "------------------------------------------------------------", "", "                             GS     G",
      "", "", "",  // DT, DE, DL
      "Stop,Lu              LB       5    12", "Stop,Ed              ILB      5     9", "",  // LB, OLB and ILB together: 12 games before 9
      "", "", ""};  // DB, CB, S
  EXPECT_EQ(TextLines(StarterListPage(league_->sides[1])), expected);
  auto& printer = league_->services.HeadlessPrinter;
  PrintStarterLists(*league_);
  EXPECT_EQ(printer.Documents, 3);
  EXPECT_EQ(printer.Lines.front().FontSize, 8);
}

// Two entries of one name on teams 1..80 give a line; a name on three teams three lines.
TEST_F(DataChecks, PossibleCombinedPlayers) {
  for (int team : {1, 2, 3})
    Edit(team, [](Side& side) { side.Players[4].FullName = "Twice,Tom"; });
  Edit(1, [](Side& side) { side.Players[9].FullName = "Once,Only"; });
  const std::string text = WritePossibleCombinedPlayers(*league_, folders_);
  const std::vector<std::string> expected = {
      "Possible Combo Guys:", "", "Twice,Tom            HAR PIN", "Twice,Tom            HAR RED",
      "Twice,Tom            PIN RED"};
  EXPECT_EQ(TextLines(text), expected);
  EXPECT_EQ(AdminLeague::Read(folders_.Path(WorkbenchFolder::Developer) + kPossibleComboFileName), text);
}

}  // namespace
}  // namespace tf
