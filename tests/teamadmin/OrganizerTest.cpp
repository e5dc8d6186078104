// The older team organiser: its grids' slots, the team panel's record, and erasing a team
// (refused once it has played; otherwise its city and roster file emptied, its other files
// kept).

#include "teamadmin/Organizer.h"

#include <gtest/gtest.h>

#include "AdminWorld.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"

namespace tf {
namespace {

using test::AdminLeague;

TEST(Organizer, GridRowsStandForTheirDivisionsSlots) {
  struct Case {
    int page, grid, row, slot;
  };
  for (const Case& c : {Case{0, 1, 0, 1}, Case{0, 4, 2, 11}, Case{0, 2, 7, 24}, Case{0, 2, 8, 0}, Case{0, 7, 11, 60},
                        Case{1, 2, 3, 100}, Case{1, 9, 11, 192}, Case{1, 1, 12, 0}})
    EXPECT_EQ(OrganizerSlot(c.page, c.grid, c.row), c.slot) << c.page << " " << c.grid << " " << c.row;
}

TEST(Organizer, EraseTakesOnlyATeamWithoutGames) {
  AdminLeague league(3);
  World& w = *league;
  league.GivePlayedGame(2);
  OrganizerForm form(w);
  form.Form_Load();
  form.Form_Activate();
  form.TeamList_Click(1, 1);  // slot 2
  EXPECT_TRUE(form.TeamFrame.Visible);
  EXPECT_EQ(form.RecordLabel.Caption, "1-0");
  const std::string city2 = Trim(ReadTeamRecord(w, 2).City.Get());
  form.ERASETEAM_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, city2 + " has already played games and may not be deleted!");
  EXPECT_EQ(league.Prompter.Shown().back().Title, city2 + " may not be deleted!");

  const std::vector<std::uint8_t> header = ReadWholeFile(InLeagueFolder(w, "TEAMS"));
  form.TeamList_Click(1, 2);  // slot 3
  league.Prompter.Expect(MsgYes);
  league.Prompter.Expect(MsgYes);
  form.ERASETEAM_Click();
  EXPECT_EQ(ReadCityName(w, 3), "");
  EXPECT_EQ(FileLengthOrZero(InLeagueFolder(w, RosterFileName(3))), 0u);
  EXPECT_EQ(ReadWholeFile(InLeagueFolder(w, "TEAMS")), header);
  EXPECT_EQ(form.TeamList[1].TextMatrix(2, 0), "");
}

}  // namespace
}  // namespace tf
