// The internet wait panel's three read-outs (the play's lines, the recent plays, the team
// statistics), the host's blank panel before the opponent has viewed the play, and the
// scoreboard's ball icon that the lineup page moves beside the side with the ball.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "SnapFixture.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/InsetGrids.h"
#include "game/gamescreen/window/WaitPanel.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Each test gets a fresh fixture snap, writes the panel's source fields straight into the world
// and reads the rendered lines back. Show builds a new view on every call, so no text from an
// earlier rendering can reach a later check.
class WaitPanel : public test::SnapTest {
 protected:
  // Fills one summary entry. Only the down field and the text vary, because the down field decides
  // whether an entry counts as a play; the spot, clock and captions stay constant so that a whole
  // line can be compared.
  void Entry(int m, const char* downs, const std::string& text) {
    PlaySummaryRecord& e = W().game.PlaySummaryLines[m];
    e.EntryDownDistance = downs;
    e.EntrySpot = "own 35";
    e.EntryClock = "12:45";
    e.EntryText = text;
    e.OffenseCallCaption = "Smith Jones Robinson X";  // 22 characters: cut to 20
    e.DefenseCallCaption = "Cover 2";
  }
  WaitPanelView Show() {
    WaitPanelView v;
    DisplayWaitPanel(W(), v);
    return v;
  }
};

TEST_F(WaitPanel, RecentPlaysAreTheLastFifteenEntriesThatArePlays) {
  World& w = W();
  // This setting picks the read-out: 0 the play's own lines, 1 the recent plays, 2 the team
  // statistics.
  w.program.BBsetup.RecentPbpLines = 1;
  struct Case {
    int Count;
    int First;
  };
  // With more than fifteen plays the first one shown is Count - 14: 40 entries start at 26, 16 at
  // 2. Counts of 8 and 15 start at entry 1. The 16 case must stay last, since the full-line check
  // after the loop expects "Play 16".
  for (const Case& c : {Case{8, 1}, Case{40, 26}, Case{15, 1}, Case{16, 2}}) {
    for (int m = 1; m <= c.Count; ++m) Entry(m, "1-10", "Play " + std::to_string(m));
    w.game.SummaryLineCount = c.Count;
    const WaitPanelView v = Show();
    // Two blank lines precede the plays, so 40 entries give 2 + 15 = 17 lines. The assertion stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(v.Lines.size(), static_cast<std::size_t>(2 + c.Count - c.First + 1)) << c.Count;
    // The text column starts at character 18, after a blank, the down, spot and clock fields and
    // another blank, and is 25 wide.
    EXPECT_EQ(Trim(v.Lines[2].substr(18, 25)), "Play " + std::to_string(c.First)) << c.Count;
    EXPECT_EQ(Trim(v.Lines.back().substr(18, 25)), "Play " + std::to_string(c.Count)) << c.Count;
  }
  // A line: the fixed fields as stored, then both player columns cut to 20.
  EXPECT_EQ(Show().Lines.back(),
            " 1-10 own 3512:45 " + PadRight("Play 16", 25) + " Smith Jones Robinson " + PadRight("Cover 2", 20));
  // Headings and rows without a down are left out; a kickoff is a play.
  w.game.SummaryLineCount = 4;
  // Entries 5 to 16 still hold plays from the loop; the line count of 4 is what keeps them out.
  Entry(1, "Qtr", "1st Quarter");
  Entry(2, "KO", "Kickoff");
  Entry(3, "", "Timeout");
  Entry(4, "3-2", "Run");
  const WaitPanelView v = Show();
  ASSERT_EQ(v.Lines.size(), 4u);
  EXPECT_EQ(v.Lines[0], "");
  EXPECT_EQ(v.Lines[1], "");
  EXPECT_EQ(Trim(v.Lines[2].substr(18, 25)), "Kickoff");
  EXPECT_EQ(Trim(v.Lines[3].substr(18, 25)), "Run");
  // With no entries the two leading blank lines remain.
  w.game.SummaryLineCount = 0;
  EXPECT_EQ(Show().Lines, (std::vector<std::string>{"", ""}));
}

TEST_F(WaitPanel, TeamStatisticsSideBySide) {
  World& w = W();
  w.program.BBsetup.RecentPbpLines = 2;
  Side& a = S(1);
  Side& b = S(2);
  a.FirstDownsToday = 12;
  b.FirstDownsToday = 7;
  a.TeamRushYards = 95;
  b.TeamRushYards = -3;
  // Passing is net of sack yards: 220 - 14 = 206. The total adds rushing to that net figure: 95 +
  // 206 = 301, and for the other side -3 + 150 = 147.
  a.PassYardsToday = 220;
  a.GameSackYardsLost = 14;
  b.PassYardsToday = 150;
  b.GameSackYardsLost = 0;
  a.PenaltiesToday = 3;
  a.PenaltyYardsToday = 25;
  b.PenaltiesToday = 10;
  b.PenaltyYardsToday = 100;
  a.FumblesLostToday = 1;
  b.FumblesLostToday = 2;
  a.ThirdDownConversions = 4;
  a.ThirdDownAttempts = 11;
  b.ThirdDownConversions = 2;
  b.ThirdDownAttempts = 9;
  a.FourthDownConversions = 1;
  a.FourthDownAttempts = 2;
  b.FourthDownConversions = 0;
  b.FourthDownAttempts = 1;
  // Possession time is looked up by team number, not by side. It is rounded to whole seconds
  // before being split: 605.4 becomes 605, or 10:05, and 1795.6 becomes 1796, or 29:56.
  w.league.TeamMisc[a.SideTeamNumber].PossessionSeconds[3] = 605.4;
  w.league.TeamMisc[b.SideTeamNumber].PossessionSeconds[3] = 1795.6;
  const WaitPanelView v = Show();
  const std::string one = RightAlign(Trim(a.SideTeamHeader.Abbreviation.Get()), 3);
  const std::string two = RightAlign(Trim(b.SideTeamHeader.Abbreviation.Get()), 3);
  // Every row is 11 characters of label space and two right-aligned columns of six. "10-100" fills
  // its column completely, which is why it touches "3-25".
  const std::vector<std::string> expected = {"",
                                             "",
                                             "              " + one + "   " + two,
                                             "First Downs    12     7",
                                             "Rushing        95    -3",
                                             "Passing       206   150",
                                             "Total         301   147",
                                             "Penalties    3-2510-100",
                                             "Turnovers       1     2",
                                             "Third Down   4-11   2-9",
                                             "Fourth Down   1-2   0-1",
                                             "Possession  10:05 29:56"};
  EXPECT_EQ(v.Lines, expected);
  EXPECT_DOUBLE_EQ(v.LeftMargin, 75);
  EXPECT_EQ(v.FontName, "Courier New");
  EXPECT_DOUBLE_EQ(v.FontSize, 10);
}

TEST_F(WaitPanel, ThePlaysLinesAndTheHostsBlankPanel) {
  World& w = W();
  w.program.BBsetup.RecentPbpLines = 0;
  w.game.PlayCount = 3;
  w.narration.PlayTextHistory[3][1] = "Smith takes the snap";
  w.narration.PlayTextHistory[3][19] = "Last line";
  w.narration.PlayTextHistory[3][20] = "Not shown";
  WaitPanelView v = Show();
  ASSERT_EQ(v.Lines.size(), 22u);
  EXPECT_EQ(v.Lines[2], "");
  EXPECT_EQ(v.Lines[3], " Smith takes the snap");
  EXPECT_EQ(v.Lines[21], " Last line");
  EXPECT_TRUE(v.HideImageShown) << "a game on one machine shows the panel's picture";
  // The host before the opponent has viewed the play: one blank line whatever is chosen.
  w.net.InternetHosting = "Y";
  w.net.ClientViewedPbp = 0;
  // The blank panel is a single empty line, without the two leading blanks the read-outs have, so
  // its size alone tells it apart from an empty list of plays.
  for (int choice : {0, 1, 2}) {
    w.program.BBsetup.RecentPbpLines = static_cast<std::uint8_t>(choice);
    v = Show();
    EXPECT_EQ(v.Lines, std::vector<std::string>{""}) << choice;
    EXPECT_FALSE(v.HideImageShown);
  }
  // The machine is still the host here; the viewed mark alone brings the 22 lines back.
  w.net.ClientViewedPbp = 1;
  w.program.BBsetup.RecentPbpLines = 0;
  EXPECT_EQ(Show().Lines.size(), 22u);
}

TEST_F(WaitPanel, TheWindowsPanelAndItsButtons) {
  World& w = W();
  GameForm form(w);
  form.Form_Load();
  form.PlayClockLabel.Visible = true;
  // Starting from 0 makes the click's change to 2 visible.
  w.program.BBsetup.RecentPbpLines = 0;
  form.RecentPBPCommand_Click(2);  // "Box": the team statistics
  EXPECT_EQ(w.program.BBsetup.RecentPbpLines, 2);
  // With no window attached to the game's screen the click only keeps the choice; the panel
  // fills when the window shows it.
  form.DisplayWaitPanel();
  EXPECT_FALSE(form.PlayClockLabel.Visible);
  for (int i = 0; i <= 2; ++i) EXPECT_TRUE(form.RecentPBPCommand[i].Visible) << i;
  // Two blanks, the heading and nine statistics rows make 12 lines.
  ASSERT_EQ(form.Wait.Lines.size(), 12u);
  EXPECT_EQ(form.Wait.Lines[3], "First Downs     0     0");
}

TEST_F(WaitPanel, TheLineupPageMovesTheScoreboardBall) {
  ScoreboardView v;
  v.Labels[21].Left = 1000;
  v.Labels[21].Top = 100;
  v.Labels[22].Left = 9000;
  v.Labels[22].Top = 140;
  v.PossessionBall.Width = 200;
  // The ball sits 10 to the left of the label of the side with the ball and 10 below its top: 1000
  // - 200 - 10 = 790 and 100 + 10 = 110.
  for (const auto& [side, left, top] : {std::tuple{1, 790.0, 110.0}, std::tuple{2, 8790.0, 150.0}}) {
    W().play.OffenseSide = side;
    PlacePossessionBall(W(), v);
    EXPECT_DOUBLE_EQ(v.PossessionBall.Left, left) << side;
    EXPECT_DOUBLE_EQ(v.PossessionBall.Top, top) << side;
  }
  // In the window: only while the lineup page is open.
  World& w = W();
  w.play.OffenseSide = 2;
  GameForm form(w);
  form.Form_Load();
  // Both pages run on the same form, lineup page first, so a ball left standing where page 1 put
  // it would fail the check for page 2.
  for (int page : {1, 2}) {
    w.program.BBsetup.InfoTabPage = static_cast<std::uint8_t>(page);
    form.RefreshGameScreen();
    const ScoreboardView& shown = form.Scoreboard;
    ASSERT_EQ(shown.Labels.count(22), 1u);
    const double beside = shown.Labels.at(22).Left - shown.PossessionBall.Width - 10;
    // Both coordinates must match on page 1; on page 2 at least one must differ.
    EXPECT_EQ(shown.PossessionBall.Left == beside && shown.PossessionBall.Top == shown.Labels.at(22).Top + 10,
              page == 1)
        << "page " << page;
  }
}

}  // namespace
}  // namespace tf
