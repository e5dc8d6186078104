// Releasing, deleting, deactivating and activating several players at once: who is listed,
// the questions by count, the refusal without a selection, what each command changes in the
// side and what a release appends to the free-agent pool.

#include "lineupwindows/SeveralPlayers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineupWindowsWorld.h"
#include "data/PlayerFiles.h"
#include "fixtures/TempFolder.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::WindowSide;

// Club players in slots 1..5, slot 6 released earlier (255), slot 7 of another club; the
// page lists 5, 6, 1, 7, 3 in that order.
class SeveralPlayers : public ::testing::Test {
 protected:
  SeveralPlayers() {
    // The league folder lies below the program folder and starts as the current one, so the
    // release test can see the current folder move to the program folder.
    s->program.ProgramFolder = folder.Path();
    s->program.LeagueFolder = folder.Sub("League");
    s->program.CurrentFolder = s->program.LeagueFolder;
    s->league.TeamTitles[test::kClub] = "Fixture City Flyers And More";
    for (int p = 1; p <= 5; ++p) s.AddNamed(p, "WR", "Last" + std::to_string(p), "First" + std::to_string(p), 0);
    s.AddNamed(6, "RB", "Gone");
    s.player(6).PlayerTeam = 255;
    s.AddNamed(7, "TE", "Other");
    s.player(7).PlayerTeam = test::kClub + 1;
    // Slot 6 (team 255) and slot 7 (another club) are put between the club's players on purpose:
    // the form has to filter them out and still keep the page's order.
    listing = test::ListSlots(*s, {5, 6, 1, 7, 3});
    form = std::make_unique<SeveralPlayersForm>(*s, listing);
    form->Form_Load();
    form->Form_Activate();
  }

  // Rows are positions in the form's filtered list, not slots or rows of the page: 0 is slot 5, 1
  // is slot 1 and 2 is slot 3. The call adds to the current selection and clears nothing.
  void Select(const std::vector<int>& rows) {
    for (int r : rows) form->Selected[static_cast<std::size_t>(r)] = true;
  }

  const std::vector<ScriptedPrompter::Seen>& Shown() { return s.prompter.Shown(); }

  // Members are destroyed in reverse order, so the form goes before the listing and the world it
  // was built on, and the folder goes last. Keep this order when adding members.
  test::TempFolder folder;
  WindowSide s;
  RosterListing listing;
  std::unique_ptr<SeveralPlayersForm> form;
};

TEST_F(SeveralPlayers, ListsTheClubsPlayersOfThePageInItsOrder) {
  EXPECT_EQ(form->ListedSlots, (std::vector<int>{5, 1, 3}));
  // Names are shown first name first, while the record holds them as "Last5,First5", as the
  // release test reads back.
  EXPECT_EQ(form->PlayerList.Items, (std::vector<std::string>{"First5 Last5", "First1 Last1", "First3 Last3"}));
  // The title is cut to its first 18 characters, which drops the "s" of "Flyers", and then gets
  // two spaces on both sides.
  EXPECT_EQ(form->TeamLabel.Caption, "  Fixture City Flyer  ");
}

struct CommandCase {
  const char* name;
  // A member pointer lets one test body drive all four commands.
  void (SeveralPlayersForm::*command)();
  std::vector<int> rows;
  std::vector<std::string> questions;
  std::vector<int> answers;
  bool done;  // the command changed the players and hid the window
};

class SeveralPlayersCommands : public SeveralPlayers, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(SeveralPlayersCommands, AskByTheCountAndActOnlyOnYes) {
  const CommandCase& c = GetParam();
  Select(c.rows);
  s.player(5).InjuryStatus = 99;  // already inactive: stays so, counted like the others
  // Answers are queued before the click because the command asks while it runs. NoneSelected
  // queues none: its message is shown, but no answer is scripted for it.
  for (int a : c.answers) s.prompter.Expect(a);
  (form.get()->*c.command)();
  // This must be an assertion that stops the test, since the loop below indexes the shown messages
  // by the expected count.
  ASSERT_EQ(Shown().size(), c.questions.size());
  for (std::size_t i = 0; i < c.questions.size(); ++i) {
    EXPECT_EQ(Shown()[i].Text, c.questions[i]);
    EXPECT_EQ(Shown()[i].Title, c.questions[i]);
  }
  EXPECT_EQ(form->Visible, !c.done);
  if (!c.done) {
    // Slot 1 stands for the whole selection here: all the cases answered No include row 1, so a
    // change made before the last answer would show in it.
    EXPECT_EQ(s.player(1).PlayerTeam, test::kClub);
    EXPECT_EQ(s.player(1).InjuryStatus, 0);
    EXPECT_EQ(CountFreeAgents(*s), 0);
  }
}

using F = SeveralPlayersForm;
// Together the cases cover singular and plural wording and the point at which a command acts.
// DeleteSecondNo answers Yes and then No, and expects that the first Yes alone has changed
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, SeveralPlayersCommands,
    ::testing::Values(
        CommandCase{"NoneSelected", &F::ReleaseCommand_Click, {}, {"No Players Selected!"}, {}, false},
        CommandCase{"DeactivateOne", &F::MakeInactiveCommand_Click, {1}, {"Make 1 Player Inactive?"}, {MsgYes}, true},
        CommandCase{"DeactivateNo", &F::MakeInactiveCommand_Click, {1}, {"Make 1 Player Inactive?"}, {MsgNo}, false},
        CommandCase{"ActivateTwo", &F::MakeActiveCommand_Click, {0, 2}, {"Make 2 Players Active?"}, {MsgYes}, true},
        CommandCase{"ReleaseThree",
                    &F::ReleaseCommand_Click,
                    {0, 1, 2},
                    {"Release 3 Players To The Free Agent Pool?"},
                    {MsgYes},
                    true},
        CommandCase{"ReleaseNo", &F::ReleaseCommand_Click, {1}, {"Release 1 Player To The Free Agent Pool?"}, {MsgNo}, false},
        CommandCase{"DeleteTwice",
                    &F::DeleteCommand_Click,
                    {1},
                    {"Delete 1 Player From The League Folder?", "Please confirm. Delete 1 Player From The League Folder?"},
                    {MsgYes, MsgYes},
                    true},
        CommandCase{"DeleteSecondNo",
                    &F::DeleteCommand_Click,
                    {0, 1},
                    {"Delete 2 Players From The League Folder?", "Please confirm. Delete 2 Players From The League Folder?"},
                    {MsgYes, MsgNo},
                    false},
        CommandCase{"DeleteFirstNo", &F::DeleteCommand_Click, {1}, {"Delete 1 Player From The League Folder?"}, {MsgNo}, false}),
    test::CaseName());

TEST_F(SeveralPlayers, EmptyListDoesNothing) {
  // Reactivating makes the form read the listing again. With no rows at all the command stays
  // silent, unlike NoneSelected, where a filled list without a selection brings up a message.
  listing.Rows.clear();
  form->Form_Activate();
  form->ReleaseCommand_Click();
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(form->Visible);
}

TEST_F(SeveralPlayers, StatusCommandsSetTheGameDayStatusOfTheChosen) {
  s.player(5).InjuryStatus = 99;
  Select({0, 2});
  s.prompter.Expect(MsgYes);
  form->MakeInactiveCommand_Click();
  // Slot 5 was at 99 before the command, so this shows that the status is set and not toggled.
  EXPECT_EQ(s.player(5).InjuryStatus, 99);
  EXPECT_EQ(s.player(3).InjuryStatus, 99);
  EXPECT_EQ(s.player(1).InjuryStatus, 0);
  // Activating again starts a fresh selection. If row 2 were still chosen, the next command would
  // also reset slot 3, which has to stay at 99.
  form->Form_Activate();
  Select({0});
  s.prompter.Expect(MsgYes);
  form->MakeActiveCommand_Click();
  EXPECT_EQ(s.player(5).InjuryStatus, 0);
  EXPECT_EQ(s.player(3).InjuryStatus, 99);
}

TEST_F(SeveralPlayers, ReleaseAppendsAgentsInListOrderAndEmptiesTheirLineups) {
  // An agent already in the pool: the released follow him.
  PlayerBlock earlier;
  earlier.Player.FullName = "Earlier,Agent";
  // The earlier agent takes place 1, so slot 5 (row 0) must land in place 2 and slot 1 (row 1) in
  // place 3.
  WriteAgentBlock(*s, 1, earlier);
  // A lineup place is stored in both directions: player 1 has place 6 in lineup 3, and place 6 of
  // lineup 3 names player 1. The player's extra record repeats it. A release has to clear all of
  // them, or the lineup would still point at a player who has left.
  s.side().OffenseSlotByPlayer[3][1] = 6;
  s.side().OffenseLineups[3][6] = 1;
  s.side().DefenseSlotByPlayer[16][1] = 2;
  s.side().DefenseLineups[16][2] = 1;
  s.extra(1).OffenseSlots[3] = 6;
  s.extra(1).Formation16Slot = 2;
  // These fields get nonzero values so that the checks can tell what the release clears from what
  // it carries into the pool.
  s.player(1).IsPunter = 1;
  s.player(1).KickReturnerSlot = 2;
  s.player(1).IsHolder = 1;
  s.ratings(1).DepthQB = 10;
  s.side().Punter = 1;
  s.real(1).Receptions = 44;
  Select({0, 1});
  s.prompter.Expect(MsgYes);
  form->ReleaseCommand_Click();
  EXPECT_EQ(CountFreeAgents(*s), 3);
  EXPECT_EQ(ReadAgentBlock(*s, 2).Player.FullName.Get(), "Last5,First5");
  const PlayerBlock agent = ReadAgentBlock(*s, 3);
  EXPECT_EQ(agent.Player.FullName.Get(), "Last1,First1");
  EXPECT_EQ(agent.Player.PlayerTeam, 255);
  EXPECT_EQ(agent.Player.IsPunter, 0);
  EXPECT_EQ(agent.Player.KickReturnerSlot, 0);
  EXPECT_EQ(agent.Player.IsHolder, 1);  // the release keeps the holder flag and depth places
  EXPECT_EQ(agent.Ratings.DepthQB, 10);
  // The pooled copy has to be free of lineup places too, not just the side's own tables.
  EXPECT_EQ(agent.Extra.OffenseSlots[3], 0);
  EXPECT_EQ(agent.Line1.Receptions, 44);
  // Both files grow by one fixed-size record per agent, 700 and 100 bytes, so three agents give
  // 2100 and 300.
  EXPECT_EQ(FileLengthOrZero(s->program.LeagueFolder + "AGENTS"), 3u * 700u);
  EXPECT_EQ(FileLengthOrZero(s->program.LeagueFolder + "AGENTS-II"), 3u * 100u);
  // The slot keeps its place in the side and is marked with 255, the value that kept slot 6 off
  // the list.
  EXPECT_EQ(s.player(1).PlayerTeam, 255);
  EXPECT_EQ(s.side().OffenseLineups[3][6], 0);
  EXPECT_EQ(s.side().DefenseLineups[16][2], 0);
  EXPECT_EQ(s.side().OffenseSlotByPlayer[3][1], 0);
  EXPECT_EQ(s.side().DefenseSlotByPlayer[16][1], 0);
  EXPECT_EQ(s.extra(1).Formation16Slot, 0);
  EXPECT_EQ(s.side().Punter, 1);  // the side's designations are not changed here
  EXPECT_EQ(s->windows.AgentsLoaded, "N");
  EXPECT_EQ(s->program.CurrentFolder, s->program.ProgramFolder);
  // The listing still names slots 5 and 1; their team value of 255 is what drops them now.
  form->Form_Activate();  // the released are no longer listed
  EXPECT_EQ(form->ListedSlots, (std::vector<int>{3}));
}

TEST_F(SeveralPlayers, DeleteBlanksThePlayerAndZeroesHisFiguresButKeepsUsage) {
  s.real(1).Receptions = 44;
  // The second index is the player's slot, so this is a stat line of slot 1, the player in row 1.
  s.side().StatLines[2][1].Receptions = 12;
  s.ratings(1).DepthWR = 9;
  s.usage(1).RestWhenTired = 1;
  s.extra(1).OffenseSlots[2] = 4;
  Select({1});
  // Deleting asks twice, so two answers are needed before anything changes.
  s.prompter.Expect(MsgYes);
  s.prompter.Expect(MsgYes);
  form->DeleteCommand_Click();
  const PlayerRecord& p = s.player(1);
  // A deleted slot gets team 0, not the 255 of a released one, and nothing is added to the pool.
  EXPECT_EQ(p.PlayerTeam, 0);
  EXPECT_EQ(p.FullName.Get(), "");
  EXPECT_EQ(p.ShortName.Get(), "");
  EXPECT_EQ(p.OffPosition.Get(), "");
  EXPECT_EQ(s.real(1).Receptions, 0);
  EXPECT_EQ(s.side().StatLines[2][1].Receptions, 0);
  EXPECT_EQ(s.ratings(1).DepthWR, 0);
  // Usage and lineup places outlive the deletion, so a blank slot can still hold values from the
  // former player.
  EXPECT_EQ(s.usage(1).RestWhenTired, 1);
  EXPECT_EQ(s.extra(1).OffenseSlots[2], 4);
  EXPECT_EQ(CountFreeAgents(*s), 0);
}

}  // namespace
}  // namespace tf
