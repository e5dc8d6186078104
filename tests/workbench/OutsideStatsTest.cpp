/*
 * Checks three imports of comma-separated text into a league's stored teams: plays with penalties,
 * salaries, and a whole season of teams and players. Each test writes its text into the folder the
 * import reads, runs the import, and then compares the stored sides with the expected values. The
 * fixture first saves two teams with known names and usage figures, so that both a match and a
 * reset show up. Refusals are checked by their exact message and by a team file's bytes, which
 * must be the same before and after.
 */
#include "workbench/OutsideStats.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/SaveTeam.h"
#include "teamadmin/AdminWorld.h"

namespace tf {
namespace {

using test::AdminLeague;
using test::StoredSide;

// A line of `count` fields: those given by their 1-based column, `filler` elsewhere.
std::string Fields(int count, const std::map<int, std::string>& fields, const std::string& filler = "x") {
  std::string line;
  for (int c = 1; c <= count; ++c) {
    if (c > 1) line += ',';
    // A column given beyond `count` is never reached, so it is dropped without a word; an empty
    // string given for a column leaves that field empty.
    const auto it = fields.find(c);
    line += it != fields.end() ? it->second : filler;
  }
  return line + "\r\n";
}

// Two teams that share the same three player names, so one line of text can match a player of
// either team, and only the team's abbreviation tells them apart.
class OutsideStats : public ::testing::Test {
 protected:
  OutsideStats() : league_(2), folders_(*league_) {
    CreateFolderTree(folders_.Path(WorkbenchFolder::OutsideStats));
    World& w = *league_;
    // Team 2 writes the Jets' abbreviation in lower case.
    TeamRecord header = ReadTeamRecord(w, 2);
    header.Abbreviation = "nya";
    WriteTeamRecord(w, 2, header);
    // The load comes after the header is written, so that the league is read with "nya" in place.
    LoadLeague(w);
    // Both teams pass through the same side 1, so each must be saved before the next is loaded
    // over it.
    for (int team : {1, 2}) {
      league_.LoadIntoSideOne(team);
      Side& side = w.sides[1];
      side.Players[1].FullName = "Long,Al";
      // The cut leaves "Featherstonehaugh,Ba": 17 letters, the comma and two more. A line with the
      // full first name must still match it, and slot 3 has the same name, so one line has to
      // serve both slots.
      side.Players[2].FullName = "Featherstonehaugh,Bartholomew";  // cut to 20 characters
      side.Players[3].FullName = "Featherstonehaugh,Bartholomew";
      // Values that no import is expected to leave behind: 7 plays must become a figure from the
      // file or 0, and games 3 to 9 must become 1 to 99. Slot 4 is not renamed, so it stands for a
      // player without a line.
      for (int s = 1; s <= 4; ++s) {
        side.PlayerUsage[s].RealOffensivePlays = 7;
        side.PlayerUsage[s].FirstGame = 3;
        side.PlayerUsage[s].LastGame = 9;
      }
      SaveTeam(w);
    }
  }
  std::string Folder() const { return folders_.Path(WorkbenchFolder::OutsideStats); }
  static std::string PlayLine(const std::string& first, const std::string& last, const std::string& team,
                              const std::string& off, const std::string& def, const std::string& penalties) {
    // The columns not named here keep the filler "x", so a good line also shows that the import
    // does not ask for numbers in them.
    return Fields(kOutsidePlayFields, {{17, first}, {18, last}, {45, team}, {63, off}, {64, def}, {131, penalties}});
  }
  // Must stay declared before folders_, which is built from it; members are initialised in order
  // of declaration.
  AdminLeague league_;
  WorkbenchFolders folders_;
};

// Each player's plays and penalties read back: his name's first line under his team's
// abbreviation, the Jets' "NYJ" matching "nya"; a player without a line has none.
TEST_F(OutsideStats, PlayDataReadBack) {
  World& w = *league_;
  // The first line holds "header" in the number columns too, so the import succeeds only if it
  // skips that line.
  AdminLeague::PutText(Folder(), kOutsidePlayFileName,
                       Fields(kOutsidePlayFields, {}, "header") + PlayLine("Al", "Long", "HAR", "500.4", "3", "4") +
                           PlayLine("Al", "Long", "NYJ", "600", "2", "1") +
                           PlayLine("Al", "Long", "HAR", "999", "9", "9") +  // a later line of the name
                           PlayLine("Bartholomew", "Featherstonehaugh", "NYJ", "100", "200", "12"));
  const ImportOutcome out = ImportOutsidePlayData(w, folders_);
  ASSERT_TRUE(out.Imported) << out.Message;
  struct Want {
    int Team, Slot, Off, Def, Penalties, Marker, First;
  };
  // 500.4 is stored as 500. "Long,Al" gets 500 in team 1 and 600 in team 2, as the abbreviation
  // decides; the 999 line comes second for its name and team and is ignored. A Marker of -1 means
  // that the marker is not checked.
  const Want wants[] = {
      {1, 1, 500, 3, 4, 99, 1},  {2, 1, 600, 2, 1, 99, 1}, {2, 2, 100, 200, 12, 99, 1},
      {2, 3, 100, 200, 12, 99, 1}, {1, 2, 0, 0, 0, -1, 1},  // no line under his team
      {1, 4, 0, 0, 0, -1, 1},
  };
  for (const Want& want : wants) {
    const std::unique_ptr<Side> side = StoredSide(w, want.Team);
    const PlayerUsageRecord& u = side->PlayerUsage[want.Slot];
    const std::string who = std::to_string(want.Team) + "/" + std::to_string(want.Slot);
    EXPECT_EQ(u.RealOffensivePlays, want.Off) << who;
    EXPECT_EQ(u.RealDefensivePlays, want.Def) << who;
    EXPECT_EQ(u.RealPenalties, want.Penalties) << who;
    if (want.Marker >= 0) {
      EXPECT_EQ(u.ValueMarker, want.Marker) << who;
    }
    // Expected for the players without a line as well, so the game range is reset whether or not a
    // name matched.
    EXPECT_EQ(u.FirstGame, 1) << who;
    EXPECT_EQ(u.LastGame, 99) << who;
  }
}

// Bad lines of each file refuse it with their line; the rosters stay as they were.
TEST_F(OutsideStats, BadLinesRefused) {
  World& w = *league_;
  // Taken once, ahead of all the cases: no refusal may change a byte of team 1's file, so the same
  // copy serves each of them.
  const std::string before = AdminLeague::Read(w.program.LeagueFolder + "FB3.1");
  const std::string play = kOutsidePlayFileName;
  const std::string salary = kOutsideSalaryFileName;
  const std::string header = Fields(kOutsidePlayFields, {}, "h");
  const std::string good = PlayLine("Al", "Long", "HAR", "1", "1", "1");
  std::string short243 = good;
  // Removes the last field with its comma but keeps the two characters of the line end. The line
  // ends in ",x\r\n", so the comma is at size - 4 and 4 - 2 = 2 characters go, leaving 243 fields.
  short243.erase(short243.rfind(','), short243.size() - short243.rfind(',') - 2);
  struct Case {
    std::string File, Text, Message;
  };
  const Case cases[] = {
      {play, header + good + short243, play + " line 3: 243 fields, 244 expected"},
      {play, header + PlayLine("Al", "Long", "HAR", "many", "1", "1"), play + " line 2: field 63 is not a number"},
      {play, header + PlayLine("Al", "Long", "HAR", "1", "40000", "1"), play + " line 2: field 64 is out of its field's range"},
      {play, header + PlayLine("Al", "Long", "HAR", "1", "1", "256"), play + " line 2: field 131 is out of its field's range"},
      {salary, Fields(kOutsideSalaryFields, {}) + Fields(kOutsideSalaryFields, {{31, "$5"}}),
       salary + " line 2: field 31 is not a number"},
      {salary, Fields(kOutsideSalaryFields, {}) + Fields(kOutsideSalaryFields - 1, {}),
       salary + " line 2: 30 fields, 31 expected"},
  };
  for (const Case& c : cases) {
    AdminLeague::PutText(Folder(), c.File, c.Text);
    const ImportOutcome out = c.File == play ? ImportOutsidePlayData(w, folders_) : ImportOutsideSalaries(w, folders_);
    EXPECT_FALSE(out.Imported);
    EXPECT_EQ(out.Message, c.Message);
    EXPECT_EQ(AdminLeague::Read(w.program.LeagueFolder + "FB3.1"), before);
    // Leaves the folder without either file after each case; the missing-file check after the loop
    // depends on it.
    std::filesystem::remove(Folder() + c.File);
  }
  EXPECT_EQ(ImportOutsideSalaries(w, folders_).Message, salary + ": the file is missing");
}

// A salary from the first line of the name, whatever its team.
TEST_F(OutsideStats, SalariesReadBack) {
  World& w = *league_;
  AdminLeague::PutText(Folder(), kOutsideSalaryFileName,
                       Fields(kOutsideSalaryFields, {}, "h") +
                           Fields(kOutsideSalaryFields, {{19, "Al"}, {20, "Long"}, {31, "1250000.5"}}) +
                           Fields(kOutsideSalaryFields, {{19, "Al"}, {20, "Long"}, {31, "7"}}) +
                           Fields(kOutsideSalaryFields, {{19, "Bartholomew"}, {20, "Featherstonehaugh"}, {31, "900"}}));
  ASSERT_TRUE(ImportOutsideSalaries(w, folders_).Imported);
  // The fraction of 1250000.5 is dropped, and the later line with 7 is ignored. Both teams have a
  // "Long,Al", and both get the salary.
  EXPECT_EQ(StoredSide(w, 1)->PlayerUsage[1].PlayerValue, 1250000);
  EXPECT_EQ(StoredSide(w, 2)->PlayerUsage[1].PlayerValue, 1250000);
  EXPECT_EQ(StoredSide(w, 2)->PlayerUsage[3].PlayerValue, 900);
}

// The new-season conversion: teams from slot 2 on, each player's positions and default ratings.
TEST_F(OutsideStats, ConversionBuildsTeamsAndRatings) {
  World& w = *league_;
  const auto player = [](const std::string& team, const std::string& last, const std::string& pos, int games,
                         int starts, std::map<int, std::string> more = {}) {
    // `more` is a copy, so these columns can be set over whatever the caller gave. The rest are
    // filled with "0", which reads as a number where the conversion wants one.
    more[2] = team;
    more[3] = last;
    more[4] = "Jo";
    more[5] = pos;
    more[6] = std::to_string(games);
    more[7] = std::to_string(starts);
    return Fields(kConversionFields, more, "0");
  };
  // There is no header here: the first line is already a player. Slots follow the order of the
  // lines, so "Center" is slot 1 and "Ret" slot 9. The trailing space in "G " must not stop it
  // from being read as a guard.
  std::string text = player("Alpha Town", "Center", "C", 16, 16) + player("Alpha Town", "Guard", "G ", 16, 4) +
                     player("Alpha Town", "Tackle", "T", 8, 7) + player("Alpha Town", "End", "DE", 4, 1) +
                     player("Alpha Town", "Nose", "NT", 16, 16, {{29, "80"}, {31, "8"}}) +
                     player("Alpha Town", "Backer", "LB", 16, 0) + player("Alpha Town", "Full", "FB", 3, 0) +
                     player("Alpha Town", "Kick", "K", 16, 0, {{58, "29.6"}, {59, "4"}}) +
                     player("Alpha Town", "Ret", "PK", 16, 0, {{37, "3"}, {41, "2"}, {12, "9.9"}});
  // Many0 to Many100 are 101 players, one more than a team takes; Many99 lands in slot 100.
  for (int i = 0; i < 101; ++i) text += player("Beta", "Many" + std::to_string(i), "S", 10, 9);
  AdminLeague::PutText(w.program.LeagueFolder, kConversionFileName, text);
  std::vector<std::string> told;
  const ImportOutcome out = ConvertOutsideSeason(w, [&told](const std::string& t) { told.push_back(t); });
  ASSERT_TRUE(out.Imported) << out.Message;
  // Only the player left out is reported, and the import still counts as done.
  EXPECT_EQ(told, (std::vector<std::string>{"Missing:Beta - Jo Many100"}));
  EXPECT_EQ(w.league.CityNames[2], "Alpha Town");
  EXPECT_EQ(w.league.CityNames[3], "Beta");
  EXPECT_EQ(ReadTeamRecord(w, 2).Abbreviation.Get(), "Alp");
  EXPECT_EQ(ReadTeamRecord(w, 2).SeasonYear, kConversionSeason);
  EXPECT_EQ(ReadTeamMiscRecord(w, 3).HomeBackColor, 0xFFFFFF);
  EXPECT_EQ(ReadTeamMiscRecord(w, 3).RoadBackColor, 0);

  struct Want {
    int Slot;
    const char* Off;
    const char* Def;
    const char* St;
    int BaseBlock, RunBlock, PassBlock, RunDefense, PassRush, PassDefense;
  };
  // Blockers have no run defence and defenders no blocking, but pass rush is at least 1 in every
  // row, even for the kicker and the returner.
  const Want wants[] = {
      {1, "C", "", "", 6, 3, 3, 0, 2, 0},     // 16 of 16 starts: level 6; pass rush Int(2.21)
      {2, "G", "", "", 3, 3, 3, 0, 1, 0},     // Int(0.5 + 1.5) = 2, raised to 3
      {3, "T", "", "", 5, 3, 3, 0, 1, 0},     // 7 starts of 8: lowered to 5
      {4, "", "DE", "", 0, 0, 0, 3, 1, 0},    // L 3: run defence Int(2.64) raised to 3
      {5, "", "DT", "", 0, 0, 0, 4, 2, 0},    // L 6: Int(4.79) = 4; pass rush Int(2.21) = 2
      {6, "", "OLB", "", 0, 0, 0, 3, 1, 1},   // 16 games, no starts: L 4
      {7, "RB", "", "", 0, 1, 1, 0, 1, 0},    // L 3 from 3 games
      {8, "", "", "K", 0, 0, 0, 0, 1, 0},
      {9, "", "", "RET", 0, 0, 0, 0, 1, 0},
  };
  const std::unique_ptr<Side> side = StoredSide(w, 2);
  for (const Want& want : wants) {
    const PlayerRecord& p = side->Players[want.Slot];
    const PlayerExtraRecord& x = side->PlayerExtras[want.Slot];
    const std::string who = p.FullName.Get();
    EXPECT_EQ(p.PlayerTeam, 2) << who;
    EXPECT_EQ(p.OffPosition.Get(), want.Off) << who;
    EXPECT_EQ(p.DefPosition.Get(), want.Def) << who;
    EXPECT_EQ(p.StPosition.Get(), want.St) << who;
    // The run and pass base values are both held to the one BaseBlock column of the table.
    EXPECT_EQ(p.BaseRunBlock, want.BaseBlock) << who;
    EXPECT_EQ(p.BasePassBlock, want.BaseBlock) << who;
    EXPECT_EQ(x.RunBlock, want.RunBlock) << who;
    EXPECT_EQ(x.PassBlock, want.PassBlock) << who;
    EXPECT_EQ(x.RunDefense, want.RunDefense) << who;
    EXPECT_EQ(x.PassRush, want.PassRush) << who;
    EXPECT_EQ(x.PassDefense, want.PassDefense) << who;
    EXPECT_EQ(x.RatingsMarker, 32033) << who;
    EXPECT_EQ(x.OriginalTeam.Get(), "Alp") << who;
    // Season years are stored less 1850, so 170 is 2020.
    EXPECT_EQ(side->StatLines[1][want.Slot].SeasonYearCode, 170) << who;
  }
  EXPECT_EQ(side->Players[1].FullName.Get(), "Center,Jo");
  EXPECT_EQ(side->Players[1].ShortName.Get(), "Center");
  EXPECT_EQ(side->Players[8].KickoffDistance, 65);
  // From 29.6 in field 58; rounding down would give 29.
  EXPECT_EQ(side->Players[8].Age, 30);  // the age and uniform number are rounded
  EXPECT_EQ(side->Players[8].UniformNumber, 4);
  // From 9.9 in field 12, where rounding to the nearest would give 10.
  EXPECT_EQ(side->StatLines[1][9].RushAttempts, 9);  // statistics are rounded down
  EXPECT_EQ(side->StatLines[1][5].Tackles, 80);
  EXPECT_EQ(side->StatLines[1][5].Sacks, 8);
  // The hundred and first player of a team is left out.
  EXPECT_EQ(StoredSide(w, 3)->Players[100].FullName.Get(), "Many99,Jo");

  // A refused line changes nothing.
  AdminLeague::PutText(w.program.LeagueFolder, kConversionFileName,
                       player("Gamma", "A", "QB", 1, 1) + player("Gamma", "B", "QB", 1, 300));
  const std::string before = AdminLeague::Read(w.program.LeagueFolder + "FB3.2");
  EXPECT_EQ(ConvertOutsideSeason(w, {}).Message, std::string(kConversionFileName) + " line 2: field 7 is out of its field's range");
  EXPECT_EQ(AdminLeague::Read(w.program.LeagueFolder + "FB3.2"), before);
}

}  // namespace
}  // namespace tf
