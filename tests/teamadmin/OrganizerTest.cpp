// The older team organiser: its grids' slots, the team panel's record, and erasing a team
// (refused once it has played; otherwise its city and roster file emptied, its other files
// kept).

#include "teamadmin/Organizer.h"

#include <gtest/gtest.h>

#include "AdminWorld.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "fixtures/PointerTrace.h"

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

// "View Roster", and a click on the team or the nickname label, open the roster of the slot
// chosen, or refuse without one.
TEST(Organizer, TheTeamAndNicknameLabelsActAsViewRoster) {
  for (void (OrganizerForm::*command)() :
       {&OrganizerForm::TEAMROSTER_Click, &OrganizerForm::TeamLabel_Click, &OrganizerForm::NicknameLabel_Click}) {
    AdminLeague league(3);
    World& w = *league;
    OrganizerForm form(w);
    form.Form_Load();
    form.Form_Activate();
    w.services.Windows.Register(FormId::ROSTERFORM, [](World&) {});
    w.scratch.TeamNumber = 0;
    (form.*command)();
    ASSERT_FALSE(league.Prompter.Shown().empty());
    EXPECT_EQ(league.Prompter.Shown().back().Text, "You must select a team.");
    EXPECT_EQ(league.Prompter.Shown().back().Title, "Invalid choice!");
    form.TeamList_MouseDown(1, 1);  // slot 2, not loaded by the press
    EXPECT_EQ(w.scratch.TeamNumber, 2);
    (form.*command)();
    EXPECT_EQ(w.services.Windows.Opened, std::vector<FormId>{FormId::ROSTERFORM});
    EXPECT_EQ(w.game.CallingContext, "ROSTER");
    EXPECT_EQ(w.sides[1].SideTeamNumber, 2);
  }
}

// Before the roster opens, every side's players are emptied and sides 1 and 2 lose their
// special-teams roles (the extra-point kicker and the second punt returner are not among them).
TEST(Organizer, TheRosterOpensWithTheSpecialTeamsRolesCleared) {
  AdminLeague league(3);
  World& w = *league;
  OrganizerForm form(w);
  form.Form_Load();
  form.Form_Activate();
  for (int s = 1; s <= 2; ++s) {
    Side& side = w.sides[s];
    side.KickoffKicker = side.FieldGoalKicker = side.ExtraPointKicker = side.Punter = 5;
    side.PuntReturner1 = side.PuntReturner2 = side.Holder = side.LongSnapper = 6;
    for (int k = 1; k <= 3; ++k) side.KickReturners[k] = 6 + k;
  }
  w.sides[3].KickoffKicker = 4;
  w.sides[2].Players[3].FullName = "Kept,Not";
  w.scratch.TeamNumber = 2;
  form.TEAMCHOSEN();
  const Side& two = w.sides[2];
  EXPECT_EQ(two.KickoffKicker, 0);
  EXPECT_EQ(two.FieldGoalKicker, 0);
  EXPECT_EQ(two.Punter, 0);
  EXPECT_EQ(two.PuntReturner1, 0);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(two.KickReturners[k], 0) << k;
  EXPECT_EQ(two.Holder, 0);
  EXPECT_EQ(two.LongSnapper, 0);
  EXPECT_EQ(two.ExtraPointKicker, 5);
  EXPECT_EQ(two.PuntReturner2, 6);
  EXPECT_EQ(w.sides[3].KickoffKicker, 4);
  EXPECT_TRUE(two.Players[3].FullName.IsBlank());
}

// "Free Agents" prepares the draft under the hourglass, opens the draft window with the normal
// pointer, then empties the agents' tables so that the pool is read again.
TEST(Organizer, FreeAgentsOpensTheDraftWindowWithTheNormalPointerAndEmptiesThePool) {
  AdminLeague league(3);
  World& w = *league;
  OrganizerForm form(w);
  form.Form_Load();
  form.Form_Activate();
  test::PointerTrace trace(w, form.BusyPointer);
  w.services.Windows.Register(FormId::FBdraft, [&trace](World& world) {
    trace.Events.push_back("draft window, team " + std::to_string(world.scratch.TeamNumber) + ", pick team " +
                           std::to_string(world.windows.DraftPickTeam));
  });
  w.services.Windows.Register(ProcId::EmptyAgentTables,
                              [&trace](World&, const std::string&) { trace.Events.push_back("agents emptied"); });
  w.scratch.TeamNumber = 3;
  w.windows.DraftPickTeam = 4;
  w.windows.AgentsLoaded = "Y";
  w.scratch.LoopSide = 2;
  form.FreeAgentCommand_Click();
  EXPECT_EQ(trace.Events, (std::vector<std::string>{"hourglass", "normal", "draft window, team 0, pick team 0",
                                                    "hourglass", "agents emptied", "normal"}));
  EXPECT_EQ(w.windows.AgentsLoaded, "N");
  EXPECT_EQ(w.scratch.LoopSide, 1);
  EXPECT_EQ(w.windows.DraftFormReady, 0);
}

// A repaint empties the calling context.
TEST(Organizer, APaintEmptiesTheCallingContext) {
  AdminLeague league(3);
  World& w = *league;
  OrganizerForm form(w);
  form.Form_Load();
  form.Form_Activate();
  w.game.CallingContext = "ROSTER";
  form.Form_Paint();
  EXPECT_EQ(w.game.CallingContext, "");
}

// The window takes 0.9 of the screen's width by its design's shape (at most 0.95), is 1.18 times
// as wide as high, and scales every control by the new width over 12615 and the new height over
// 10665.
TEST(Organizer, TheWindowIsOnePointOneEightTimesAsWideAsHigh) {
  AdminLeague league(3);
  OrganizerForm form(*league);
  form.Form_Load();
  EXPECT_NEAR(form.Width, 17245.8228, 1e-3);   // 28800 x 0.9 x (12615 / 10665) / (1920 / 1080)
  EXPECT_NEAR(form.Height, 14615.1041, 1e-3);  // the width / 1.18
  EXPECT_NEAR(form.TeamFrame.Top, 720 * 14615.1041 / 10665, 1e-3);
  EXPECT_NEAR(form.TeamFrame.Left, 8760 * 17245.8228 / 12615, 1e-3);
  EXPECT_NEAR(form.DIRLABEL.FontSize, 8 * 14615.1041 / 10665, 1e-3);
}

}  // namespace
}  // namespace tf
