/*
 * Runs StarPlayerNotes on hand-written stat lines and play state, and checks which notes reach the
 * game view. The fixture turns the pop-up on and installs a view that records notes instead of
 * showing them. Each test then sets the game and season lines and the play just run, calls
 * StarPlayerNotes and compares the recorded side, player and text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/rules/GameRules.h"
#include "RulesWorld.h"

namespace tf {
namespace {

using test::RulesGame;

// A game view that keeps the star-player notes it is asked to show.
class NoteView final : public HeadlessGameView {
 public:
  // Copies side, player and text during the call, because StarPlayerNotes has cleared the index
  // and the text by the time it returns.
  void ShowWindow(World& w, EngineWindow window) override {
    if (window == EngineWindow::StarPlayer) Notes.push_back({w.play.StarPlayerSide, w.play.StarPlayerIndex, w.play.StarPlayerNote});
  }
  struct Note {
    int Side;
    int Player;
    std::string Text;
  };
  std::vector<Note> Notes;
};

const std::string kCr2 = "\r\r";

class StarPlayerTest : public ::testing::Test {
 protected:
  StarPlayerTest() {
    // RulesGame starts with the display skipped, so it is switched on here for the notes to reach
    // the view.
    g->game.SkipGameDisplay = "N";
    g->program.BBsetup.NotablesPopUp = 1;
    g->services.View = &view;
    test::AddRosterPlayer(*g, 1, 1, "RB", "");
    test::AddRosterPlayer(*g, 1, 3, "WR", "");
    test::AddRosterPlayer(*g, 1, 6, "QB", "");
    test::AddRosterPlayer(*g, 2, 8, "", "CB");
    test::AddRosterPlayer(*g, 2, 2, "", "DE");
    g->play.QuarterbackIndex = 6;
  }
  StatLine& Game(int side, int p) { return g->sides[side].StatLines[3][p]; }
  StatLine& Season(int side, int p) { return g->sides[side].StatLines[2][p]; }
  // Declared before the game, which keeps a pointer to it, so the view is destroyed last.
  NoteView view;
  RulesGame g;
};

// The 60-yard run takes him from 155 - 60 = 95 yards to 155, and only the higher mark is noted.
// The average, 155 / 20 = 7.75, is printed as 7.8.
TEST_F(StarPlayerTest, RunCrossingTwoMarksGivesOneNote) {
  StatLine& line = Game(1, 1);
  line.RushAttempts = 20;
  line.RushYards = 155;
  line.RushTouchdowns = 1;
  g->play.PlayCategory = 1;
  g->play.YardsGained = 60;
  g->play.BallCarrier = 1;
  StarPlayerNotes(*g);
  ASSERT_EQ(view.Notes.size(), 1u);
  EXPECT_EQ(view.Notes[0].Side, 1);
  EXPECT_EQ(view.Notes[0].Player, 1);
  EXPECT_EQ(view.Notes[0].Text, "155 Yards Rushing Today" + kCr2 + "20/155  7.8  1 TD");
  EXPECT_EQ(g->play.StarPlayerIndex, 0);
  EXPECT_EQ(g->play.StarPlayerNote, "");
}

TEST_F(StarPlayerTest, CatchesAreCountedOnTheMarkOnly) {
  for (int catches : {10, 11}) {
    // Both rounds share one view and one world, so the first round's note must go before the
    // second is checked.
    view.Notes.clear();
    StatLine& line = Game(1, 3);
    line.Receptions = catches;
    line.ReceivingYards = 90;
    g->play.PlayCategory = 2;
    g->play.PassResultCode = "C";
    g->play.YardsGained = 9;
    g->play.BallCarrier = 3;
    Season(1, 3).ReceivingLong = 80;
    if (catches == 11) {  // no note yet: the season-high tests draw and find nothing
      g.R(50, 50);
      g.R(3, 3);
      g.R(50, 50);
      g.R(2, 2);
      g.R(3, 3);
      g.R(3, 3);
    }
    StarPlayerNotes(*g);
    EXPECT_EQ(g.Remaining(), 0u);
    if (catches == 10) {
      ASSERT_EQ(view.Notes.size(), 1u);
      EXPECT_EQ(view.Notes[0].Text, "10 Catches Today" + kCr2 + "10/90  9.0");
    } else {
      EXPECT_TRUE(view.Notes.empty());
    }
  }
}

TEST_F(StarPlayerTest, InterceptionsAndSacks) {
  g->play.PlayCategory = 2;
  g->play.PassResultCode = "I";
  g->play.CoveringDefender = 8;
  Game(2, 8).Interceptions = 1;
  StarPlayerNotes(*g);
  ASSERT_EQ(view.Notes.size(), 1u);
  EXPECT_EQ(view.Notes[0].Text, "1st Interception Of The Year");
  EXPECT_EQ(view.Notes[0].Side, 2);

  view.Notes.clear();
  // The season line leaves out the game in progress: 4 earlier interceptions and today's 1 make
  // the 5 in the note.
  Season(2, 8).Interceptions = 4;
  StarPlayerNotes(*g);
  EXPECT_EQ(view.Notes[0].Text, "5 Interceptions On The Season");

  view.Notes.clear();
  g->play.PassResultCode = "K";
  g->play.Sacker = 2;
  Game(2, 2).Sacks = 1;
  StarPlayerNotes(*g);
  EXPECT_TRUE(view.Notes.empty());  // named, but no text to show
  Game(2, 2).Sacks = 2;
  StarPlayerNotes(*g);
  ASSERT_EQ(view.Notes.size(), 1u);
  EXPECT_EQ(view.Notes[0].Text, "2 Sacks Today");
}

// The same interception earns a note in the test above, so here the hosting flag alone keeps the
// view empty.
TEST_F(StarPlayerTest, NoPopUpInInternetGames) {
  g->net.InternetHosting = "Y";
  g->play.PlayCategory = 2;
  g->play.PassResultCode = "I";
  g->play.CoveringDefender = 8;
  Game(2, 8).Interceptions = 1;
  StarPlayerNotes(*g);
  EXPECT_TRUE(view.Notes.empty());
}

}  // namespace
}  // namespace tf
