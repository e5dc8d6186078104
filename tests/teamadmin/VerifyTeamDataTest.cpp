// The team data check of an internet game: a copy of the league is the folder checked, and
// each damage of the copy's files is found with its message, side 1 before side 2, the team's
// fields before its players, ratings before statistics; players past slot 75 are not looked at.

#include "teamadmin/VerifyTeamData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AdminWorld.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"

namespace tf {
namespace {

using test::AdminLeague;

// Each test starts from two loaded teams and a folder holding copies of their files, damages
// records there, and compares the text returned by the check with the expected message. The
// constructor writes the teams out before copying, so an undamaged copy agrees with memory. Damage
// alters only the copy, while City and ShortName read the loaded sides, so the expected names
// don't depend on what was damaged. Damages last until the end of a test, and their order matters.
class VerifyTeamData : public ::testing::Test {
 protected:
  VerifyTeamData() : league(3) {
    World& w = *league;
    for (int side = 1; side <= 2; ++side) {
      // Side and team get the same number, so FB3.1 and TEAMS record 1 belong to side 1, FB3.2 and
      // TEAMS record 2 to side 2.
      w.scratch.LoopSide = side;
      w.scratch.TeamNumber = side;
      w.sides[side].SideTeamNumber = side;
      LoadTeam(w);
      SaveTeam(w);  // the files as the loaded teams stand
    }
    copy = w.program.LeagueFolder + "Copy";
    std::filesystem::create_directory(copy);
    for (const char* name : {"TEAMS", "FB3.1", "FB3.2"})
      std::filesystem::copy_file(InLeagueFolder(w, name), copy + "/" + name);
  }
  // Changes one record of the copy's file.
  template <typename R, typename Change>
  void Damage(const char* file, long record, Change change) {
    // The record length turns the record number into a file position: 420 bytes for TEAMS, 100 for
    // the roster files. R must be the type stored at that record, as nothing here checks it.
    RecordFile f(copy + "/" + file, std::string(file) == "TEAMS" ? 420 : 100, RecordFile::Mode::ReadWrite);
    R rec = f.Read<R>(record);
    change(rec);
    f.Write(record, rec);
  }
  std::string City(int side) const { return Trim(league->sides[side].SideTeamHeader.City.Get()); }
  std::string ShortName(int side, int slot) const { return Trim(league->sides[side].Players[slot].ShortName.Get()); }
  AdminLeague league;
  std::string copy;
};

TEST_F(VerifyTeamData, UndamagedFilesMatch) {
  VerifyTeamDataForm form(*league);
  form.Form_Activate();
  EXPECT_EQ(form.VerifyLabel.Caption,
            "Choose a folder to verify ratings and real life statistics for " + City(1) + " and " + City(2) + ".");
  form.Dir1.SetPath(copy);
  form.VerifyCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Title, kTeamsMatchTitle);
  EXPECT_EQ(league.Prompter.Shown().back().Text, "Both teams match the files in " + form.Dir1.Path());
}

TEST_F(VerifyTeamData, FindsTheFirstDifference) {
  const long x1 = RosterRecordNumber(RosterLayout::Blocks800, 1, BlockPart::Extra);
  const long s1 = RosterRecordNumber(RosterLayout::Blocks800, 1, BlockPart::Line1);
  const long s3 = RosterRecordNumber(RosterLayout::Blocks800, 3, BlockPart::Line1);
  // The damages pile up from the last one checked to the first, so each new message also proves
  // that its check comes before those already failing.
  Damage<TeamRecord>("TEAMS", 2, [](TeamRecord& h) { h.TeamPenaltyFrequency = h.TeamPenaltyFrequency + 1; });
  EXPECT_EQ(FindTeamDataDifference(*league, copy), City(2) + " penalty rating doesn't match!");
  Damage<StatLine>("FB3.1", s3, [](StatLine& s) { s.RushYards = s.RushYards + 7; });
  EXPECT_EQ(FindTeamDataDifference(*league, copy),
            ShortName(1, 3) + " (" + City(1) + ") REAL LIFE STATISTICS don't match the current game files!");
  Damage<PlayerExtraRecord>("FB3.1", x1, [](PlayerExtraRecord& x) { x.PassBlock = x.PassBlock + 1; });
  // Player 1 now differs in ratings and statistics at once, and player 3 still in statistics; the
  // ratings message for player 1 must win.
  Damage<StatLine>("FB3.1", s1, [](StatLine& s) { s.Sacks = s.Sacks + 1; });
  EXPECT_EQ(FindTeamDataDifference(*league, copy),
            ShortName(1, 1) + " (" + City(1) + ") RATINGS don't match the current game files!");
  Damage<TeamRecord>("TEAMS", 1, [](TeamRecord& h) { h.SeasonYear = h.SeasonYear + 1; });
  EXPECT_EQ(FindTeamDataDifference(*league, copy), City(1) + " team year doesn't match!");
  Damage<TeamRecord>("TEAMS", 1, [](TeamRecord& h) { h.ScheduleStrength = h.ScheduleStrength + 1; });
  EXPECT_EQ(FindTeamDataDifference(*league, copy), City(1) + " strength of schedule rating doesn't match!");
  Damage<TeamRecord>("TEAMS", 1, [](TeamRecord& h) { h.TeamPenaltyFrequency = h.TeamPenaltyFrequency + 1; });
  EXPECT_EQ(FindTeamDataDifference(*league, copy), City(1) + " penalty rating doesn't match!");
}

TEST_F(VerifyTeamData, PassesOverPlayersItCannotPairAndSlotsPastSeventyFive) {
  const long p2 = RosterRecordNumber(RosterLayout::Blocks800, 2, BlockPart::Player);
  const long x2 = RosterRecordNumber(RosterLayout::Blocks800, 2, BlockPart::Extra);
  // Player 2's name in the file differs: he is not compared, however damaged.
  Damage<PlayerRecord>("FB3.1", p2, [](PlayerRecord& p) { p.FullName = "Somebody,Else"; });
  // This change would give a RATINGS message if player 2 were compared, so it shows that the
  // differing name alone passes him over.
  Damage<PlayerExtraRecord>("FB3.1", x2, [](PlayerExtraRecord& x) { x.RunDefense = x.RunDefense + 3; });
  const long x80 = RosterRecordNumber(RosterLayout::Blocks800, 80, BlockPart::Extra);
  // Slot 80 keeps its name, so only the slot limit can keep this change from being reported.
  Damage<PlayerExtraRecord>("FB3.2", x80, [](PlayerExtraRecord& x) { x.RunDefense = x.RunDefense + 3; });
  EXPECT_EQ(FindTeamDataDifference(*league, copy), "");
}

}  // namespace
}  // namespace tf
