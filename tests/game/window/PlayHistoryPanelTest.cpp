// The play-by-play panel's history: "<" and ">" page through the plays kept with the game
// within its first and newest play, showing each one's kept lines black on white without
// changing the game; "Replay" needs a recorded play on the horizontal field; the waiting
// panel's buttons keep their choice in the setup; the buttons' places on the panel.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "game/flow/FlowWorld.h"
#include "game/gamescreen/window/GameForm.h"
#include "model/World.h"
#include "support/Random.h"

namespace tf {
namespace {

std::unique_ptr<World> HistoryWorld() {
  auto w = test::MakeGameWorld();
  w->game.PlayCount = 3;
  for (int play = 1; play <= 3; ++play) {
    for (int line = 1; line <= 3; ++line) {
      w->narration.PlayTextHistory[play][line] = " play " + std::to_string(play) + " line " + std::to_string(line);
    }
  }
  w->narration.PlayTextHistory[2][30] = " play 2 line 30";
  w->narration.ReviewPlayNumber = 3;
  w->narration.PlayTextLines[1] = "the live play";
  w->narration.PbpLineCount = 1;
  return w;
}

TEST(PlayHistoryPanel, PagesWithinTheGamesPlays) {
  struct Case {
    const char* Name;
    const char* Presses;  // '<' and '>'
    long Shown;
  };
  for (const Case& c : {Case{"BackOne", "<", 2}, Case{"BackToTheFirst", "<<", 1}, Case{"StaysOnTheFirst", "<<<<", 1},
                        Case{"ForwardAgain", "<<>", 2}, Case{"StaysOnTheNewest", ">", 3},
                        Case{"BackAndForward", "<<>>>", 3}}) {
    SCOPED_TRACE(c.Name);
    auto w = HistoryWorld();
    ScriptedRandom noDraws;  // paging draws nothing: any draw fails the test
    w->program.Random = &noDraws;
    GameForm form(*w);
    form.PbpLabel[40].Text = "an old line";
    for (const char* p = c.Presses; *p != '\0'; ++p) {
      if (*p == '<') form.PreviousCommand_Click(0);
      else form.NextCommand_Click();
    }
    EXPECT_EQ(w->narration.ReviewPlayNumber, c.Shown);
    EXPECT_EQ(w->narration.ReviewingPastPlay, "N");
    EXPECT_EQ(w->game.PlayCount, 3);
    EXPECT_EQ(w->narration.PlayTextLines[1], "the live play");
    const std::string play = std::to_string(c.Shown);
    EXPECT_EQ(form.PbpLabel[1].Text, " play " + play + " line 1");
    EXPECT_EQ(form.PbpLabel[3].Text, " play " + play + " line 3");
    EXPECT_EQ(form.PbpLabel[30].Text, c.Shown == 2 ? " play 2 line 30" : "");
    EXPECT_EQ(form.PbpLabel[4].Text, "");
    // "<" empties every label, ">" only those up to 30.
    const bool back = std::string(c.Presses).find('<') != std::string::npos;
    EXPECT_EQ(form.PbpLabel[40].Text, back ? "" : "an old line");
    EXPECT_EQ(form.PbpLabel[1].Back, kWhite);
    EXPECT_EQ(form.PbpLabel[1].Fore, kBlack);
    EXPECT_EQ(noDraws.Drawn(), 0);
  }
}

// A play's markers stand beside their lines as the lines come; a reviewed play, or a panel
// whose lines go over the calls, shows none. Paging takes the flag and the first down away.
TEST(PlayHistoryPanel, MarkersStandBesideTheirLinesUntilPaging) {
  struct Case {
    const char* Name;
    const char* Reviewing;
    int Location;  // PbpLocation
    bool Shown;
  };
  for (const Case& c : {Case{"LivePlay", "N", 0, true}, Case{"BothLocations", "N", 2, true},
                        Case{"OverThePlayCalls", "N", 1, false}, Case{"ReviewedPlay", "Y", 0, false}}) {
    SCOPED_TRACE(c.Name);
    auto w = HistoryWorld();
    NarrationState& n = w->narration;
    n.PlayTextLines[2] = "second";
    n.PlayTextLines[3] = "third";
    n.FlagLabelLine = 2;
    n.FirstDownLabelLine = 3;
    n.TouchdownLabelLine = 3;
    n.AudibleLabelLine = 1;
    n.FumbleLabelLine = 0;
    n.ReviewingPastPlay = c.Reviewing;
    w->program.BBsetup.PbpLocation = static_cast<std::uint8_t>(c.Location);
    GameForm form(*w);
    form.Form_Load();
    for (int line = 1; line <= 3; ++line) form.ShowNarrationLine(line);
    n.ReviewingPastPlay = "N";
    EXPECT_EQ(form.FlagLabel.Label.Visible, c.Shown);
    EXPECT_EQ(form.AudibleLabel.Label.Visible, c.Shown);
    EXPECT_EQ(form.FirstDownLabel.Label.Visible, c.Shown);
    EXPECT_EQ(form.TdLabel.Label.Visible, c.Shown);
    EXPECT_FALSE(form.FumbleLabel.Label.Visible);
    if (!c.Shown) continue;
    EXPECT_EQ(form.FlagLabel.Line, 2);
    EXPECT_EQ(form.AudibleLabel.Line, 1);
    EXPECT_EQ(form.FirstDownLabel.Line, 3);
    EXPECT_EQ(form.TdLabel.Line, 3);
    EXPECT_EQ(form.FlagLabel.Label.Caption, "X");
    EXPECT_EQ(form.FirstDownLabel.Label.Caption, "Fd");
    const double W = form.FormWidthFactor;
    const double H = form.FormHeightFactor;
    EXPECT_NEAR(form.TdLabel.Label.Width, 335 * W, 1e-9);
    EXPECT_NEAR(form.TdLabel.Label.Height, 257 * H, 1e-9);
    EXPECT_NEAR(form.TdLabel.Label.FontSize, 10 * H, 1e-9);
    // Paging hides the flag and the first down; the other markers stay as they were.
    form.PreviousCommand_Click(0);
    EXPECT_FALSE(form.FlagLabel.Label.Visible);
    EXPECT_FALSE(form.FirstDownLabel.Label.Visible);
    EXPECT_TRUE(form.TdLabel.Label.Visible);
    form.FlagLabel.Label.Visible = form.FirstDownLabel.Label.Visible = true;
    form.NextCommand_Click();
    EXPECT_FALSE(form.FlagLabel.Label.Visible);
    EXPECT_FALSE(form.FirstDownLabel.Label.Visible);
    // The next play's lines start with no marker.
    form.ClearNarrationLines();
    EXPECT_FALSE(form.TdLabel.Label.Visible);
    EXPECT_FALSE(form.AudibleLabel.Label.Visible);
  }
}

// Over the internet the last play's flag goes when the next call is handed on; a game on one
// machine keeps it until the next play's lines.
TEST(PlayHistoryPanel, AnInternetCallTakesTheFlagAway) {
  for (const char* hosting : {"Y", "N"}) {
    SCOPED_TRACE(hosting);
    auto w = HistoryWorld();
    w->net.InternetHosting = hosting;
    w->net.InternetGameReady = 1;
    w->net.InternetMyTurn = 1;
    w->game.GameSituation = "GAMEDONE";
    GameForm form(*w);
    form.FlagLabel.Label.Visible = form.TdLabel.Label.Visible = true;
    form.FbPlayCallingBoxCommand();
    EXPECT_EQ(form.FlagLabel.Label.Visible, std::string(hosting) != "Y");
    EXPECT_TRUE(form.TdLabel.Label.Visible);
  }
}

// After paging, an internet game's light is green again (this machine may act); a game on one
// machine keeps its light as it was.
TEST(PlayHistoryPanel, PagingTurnsTheInternetLightGreen) {
  struct Case {
    const char* Name;
    const char* Hosting;
    const char* Client;
    long Light;
  };
  for (const Case& c : {Case{"Host", "Y", "N", kStatusGreen}, Case{"Client", "N", "Y", kStatusGreen},
                        Case{"OneMachine", "N", "N", kStatusRed}}) {
    SCOPED_TRACE(c.Name);
    for (bool back : {true, false}) {
      auto w = HistoryWorld();
      w->net.InternetHosting = c.Hosting;
      w->net.InternetClientConnected = c.Client;
      w->net.MessageShapeColor = kStatusRed;
      GameForm form(*w);
      if (back) form.PreviousCommand_Click(0);
      else form.NextCommand_Click();
      EXPECT_EQ(w->net.MessageShapeColor, c.Light);
      EXPECT_EQ(form.MessageShape.BackColor, c.Light == kStatusGreen ? kStatusGreen : kNoColor);
      EXPECT_TRUE(form.WindowEnabled);
    }
  }
}

// The mouse over the narration takes the field's hover card away (with its usage warning) and
// the box-score panel; the window between its panels takes only the box-score panel away.
TEST(PlayHistoryPanel, TheMouseOverThePanelHidesTheHoverPanels) {
  struct Case {
    const char* Name;
    bool Card;
    bool Warning;
    bool BoxScore;
    bool OverThePanel;  // else over the window between the panels
    bool CardAfter;
    bool WarningAfter;
  };
  for (const Case& c : {Case{"Card", true, true, false, true, false, false},
                        Case{"BoxScore", false, false, true, true, false, false},
                        Case{"Both", true, false, true, true, false, false},
                        Case{"WarningAlone", false, true, false, true, false, true},
                        Case{"WindowCard", true, true, false, false, true, true},
                        Case{"WindowBoxScore", true, false, true, false, true, false}}) {
    SCOPED_TRACE(c.Name);
    auto w = HistoryWorld();
    GameForm form(*w);
    form.Form_Load();
    form.Hover.PlayerPictureBox.Visible = c.Card;
    form.Hover.MouseOverUsageWarningLabel.Visible = c.Warning;
    form.MouseOverBoxPicture.Visible = c.BoxScore;
    int changes = 0;
    form.Changed = [&changes] { ++changes; };
    if (c.OverThePanel) form.PbpPicture_MouseMove();
    else form.Form_MouseMove();
    EXPECT_EQ(form.Hover.PlayerPictureBox.Visible, c.CardAfter);
    EXPECT_EQ(form.Hover.MouseOverUsageWarningLabel.Visible, c.WarningAfter);
    EXPECT_FALSE(form.MouseOverBoxPicture.Visible);
    EXPECT_EQ(changes > 0, c.CardAfter != c.Card || c.BoxScore);
    form.Changed = nullptr;
  }
}

// The panel's background: the program's texture when the window loads, then the warm or the
// cold texture by the game's temperature (above 34 degrees warm); a missing picture leaves the
// one the panel had.
TEST(PlayHistoryPanel, TheBackgroundFollowsTheGamesTemperature) {
  auto w = HistoryWorld();
  test::TempFolder folder;
  w->program.CurrentFolder = folder.Path();
  auto write = [&](const std::string& name) {
    std::ofstream(folder.Path() + name, std::ios::binary) << std::string(64, 'x');
    return folder.Path() + name;
  };
  const std::string texture = write("FootballTexture.jpg");
  const std::string warm = write("pbp texture warm.jpg");
  w->play.GameTemperature = 20;
  GameForm form(*w);
  form.Width = 16800;
  form.Height = 12000;
  form.Form_Load();
  EXPECT_EQ(form.PbpPicture.Picture, texture);  // no cold picture: the texture stays
  struct Step {
    int Temperature;
    bool ColdWritten;
    std::string Picture;
  };
  for (const Step& step : {Step{35, false, warm}, Step{34, false, warm}, Step{34, true, folder.Path() + "pbp texture cold.jpg"},
                           Step{35, true, warm}}) {
    SCOPED_TRACE(step.Temperature);
    if (step.ColdWritten) write("pbp texture cold.jpg");
    w->play.GameTemperature = step.Temperature;
    form.SetupGameScreen();
    EXPECT_EQ(form.PbpPicture.Picture, step.Picture);
  }
}

TEST(PlayHistoryPanel, RestylesTheLabelsEachButtonEmptied) {
  auto w = HistoryWorld();
  GameForm form(*w);
  for (int i = 0; i <= 50; ++i) form.PbpLabel[i].Back = kNoColor;
  form.NextCommand_Click();
  EXPECT_EQ(form.PbpLabel[30].Back, kWhite);
  EXPECT_EQ(form.PbpLabel[31].Back, kNoColor);
  form.PreviousCommand_Click(0);
  EXPECT_EQ(form.PbpLabel[50].Back, kWhite);
}

TEST(PlayHistoryPanel, NewLivePlayStartsTheHistoryAgain) {
  auto w = HistoryWorld();
  GameForm form(*w);
  form.PreviousCommand_Click(0);
  form.PreviousCommand_Click(0);
  ASSERT_EQ(w->narration.ReviewPlayNumber, 1);
  // A live play is shown: it becomes the newest, and "<" goes back from it.
  w->game.PlayCount = 4;
  w->narration.ReviewPlayNumber = 4;
  w->narration.PlayTextHistory[4][1] = " play 4 line 1";
  form.PreviousCommand_Click(0);
  EXPECT_EQ(w->narration.ReviewPlayNumber, 3);
  EXPECT_EQ(form.PbpLabel[1].Text, " play 3 line 1");
}

// At the end of a half the possession has changed hands once; paging back to the last play
// of the half does not hand the ball over again.
TEST(PlayHistoryPanel, PagingAtTheEndOfTheHalfKeepsThePossession) {
  for (int quarter : {2, 4}) {
    SCOPED_TRACE(quarter);
    auto w = HistoryWorld();
    w->play.Quarter = quarter;
    w->game.QuarterSecondsLeft = 0;
    w->play.OffenseSide = 2;
    w->play.DefenseSide = 1;
    GameForm form(*w);
    form.PreviousCommand_Click(0);
    EXPECT_EQ(w->play.OffenseSide, 2);
    EXPECT_EQ(w->play.DefenseSide, 1);
  }
}

class ExpandCounter final : public HeadlessGameView {
 public:
  int Expanded = 0;
  int Restored = 0;
  void ExpandFieldForVideo(World&) override { ++Expanded; }
  void RestoreFieldAfterExpand(World&) override { ++Restored; }
};

TEST(PlayHistoryPanel, ReplayNeedsARecordedPlayOnTheHorizontalField) {
  struct Case {
    const char* Name;
    int FieldLayout;
    long Frames;
    int Index;
    int Expanded;
  };
  for (const Case& c : {Case{"Recorded", 0, 12, 1, 1}, Case{"VerticalField", 1, 12, 1, 0},
                        Case{"NothingRecorded", 0, 0, 1, 0}, Case{"OtherIndex", 0, 12, 2, 0}}) {
    SCOPED_TRACE(c.Name);
    auto w = HistoryWorld();
    ExpandCounter view;
    w->services.View = &view;
    w->program.BBsetup.FieldLayout = static_cast<std::uint8_t>(c.FieldLayout);
    w->program.BBsetup.ExpandFieldDuringVideo = 1;
    w->program.BBsetup.ChalkboardOnHorizontal = 1;
    w->screen.ReplayFrameCount = c.Frames;
    GameForm form(*w);
    form.PreviousCommand_Click(c.Index);
    EXPECT_EQ(view.Expanded, c.Expanded);
    EXPECT_EQ(view.Restored, c.Expanded);
    EXPECT_EQ(w->screen.ReplayInProgress, 0);
    EXPECT_EQ(w->screen.ExpandedFieldActive, 0);
    EXPECT_EQ(w->narration.ReviewPlayNumber, 3);
    w->services.View = &w->services.HeadlessView;
  }
}

class WaitPanelCounter final : public HeadlessGameView {
 public:
  int Drawn = 0;
  void DisplayWaitPanel(World&) override { ++Drawn; }
};

TEST(PlayHistoryPanel, WaitingPanelButtonsKeepTheirChoice) {
  struct Case {
    int Index;
    int Lines;  // RecentPbpLines afterwards
    int Drawn;
  };
  for (const Case& c : {Case{0, 1, 1}, Case{1, 0, 1}, Case{2, 2, 1}, Case{3, 9, 0}, Case{-1, 9, 0}}) {
    SCOPED_TRACE(c.Index);
    auto w = HistoryWorld();
    // The choice is saved with the setup, which goes to the current folder: a test's own.
    test::TempFolder folder;
    w->program.CurrentFolder = folder.Path();
    WaitPanelCounter view;
    w->services.View = &view;
    w->program.BBsetup.RecentPbpLines = 9;
    GameForm form(*w);
    form.RecentPBPCommand_Click(c.Index);
    EXPECT_EQ(int{w->program.BBsetup.RecentPbpLines}, c.Lines);
    EXPECT_EQ(view.Drawn, c.Drawn);
    w->services.View = &w->services.HeadlessView;
  }
}

TEST(PlayHistoryPanel, ButtonsStandAtTheFootOfThePanel) {
  auto w = HistoryWorld();
  GameForm form(*w);
  form.Width = 16800;
  form.Height = 12000;
  form.Form_Load();
  const double H = 12000.0 / 11400 * 0.95;
  const Control& panel = form.PbpPicture;
  EXPECT_NEAR(form.NextCommand.Height, 305 * H, 1e-9);
  EXPECT_NEAR(form.NextCommand.Width, 305 * H, 1e-9);
  EXPECT_NEAR(form.NextCommand.Left + form.NextCommand.Width, panel.Width - 1, 1e-9);
  EXPECT_NEAR(form.NextCommand.Top + form.NextCommand.Height, panel.Height - 20 * H, 1e-9);
  EXPECT_NEAR(form.PreviousCommand[0].Left + form.PreviousCommand[0].Width, form.NextCommand.Left - 30, 1e-9);
  EXPECT_EQ(form.PreviousCommand[0].Top, form.NextCommand.Top);
  EXPECT_NEAR(form.ClockRunningTimeoutCommand.Left, 35, 1e-9);
  EXPECT_NEAR(form.ClockRunningTimeoutCommand.Width, 792, 1e-9);
  EXPECT_EQ(form.PreviousCommand[1].Left, form.ClockRunningTimeoutCommand.Left);
  EXPECT_EQ(form.PreviousCommand[1].Top, form.ClockRunningTimeoutCommand.Top);
  EXPECT_EQ(form.PreviousCommand[1].Caption, "Replay");
  // With the clock's timeout button shown, "Replay" moves up over it with a 40-twip gap.
  form.ClockRunningTimeoutCommand.Visible = true;
  form.PlaceReplayCommand();
  EXPECT_NEAR(form.PreviousCommand[1].Top, form.ClockRunningTimeoutCommand.Top - 40 - 305 * H, 1e-9);
  form.ClockRunningTimeoutCommand.Visible = false;
  form.PlaceReplayCommand();
  EXPECT_EQ(form.PreviousCommand[1].Top, form.ClockRunningTimeoutCommand.Top);
  EXPECT_FALSE(form.PreviousCommand[1].Visible);
  EXPECT_TRUE(form.PreviousCommand[0].Visible);
  EXPECT_EQ(form.PreviousCommand[0].Caption, "<");
  EXPECT_EQ(form.NextCommand.Caption, ">");
  const Control& middle = form.RecentPBPCommand[0];
  EXPECT_NEAR(middle.Left + middle.Width / 2, form.HidePicture.Width / 2, 1e-9);
  EXPECT_NEAR(middle.Top + middle.Height, form.HidePicture.Height - 100, 1e-9);
  EXPECT_NEAR(form.RecentPBPCommand[1].Left, middle.Left - 1230 - 200, 1e-9);
  EXPECT_NEAR(form.RecentPBPCommand[2].Left, middle.Left + 1230 + 200, 1e-9);
  EXPECT_EQ(form.RecentPBPCommand[1].Caption, "Last Play");
  EXPECT_EQ(form.RecentPBPCommand[2].Caption, "Box");
}

// Where a live play's line is shown, by the display location: in the box (0), printed on the
// cover over the play calls with two blanks before it (1, the box's label left empty), or both
// (2); a reviewed play's line is the kept one in the box wherever the lines go.
TEST(PlayHistoryPanel, TheLineGoesWhereTheLocationSays) {
  struct Case {
    int Location;
    bool Reviewing;
    const char* Box;
    std::vector<std::string> Cover;
  };
  const std::vector<Case> cases = {
      {0, false, " the live play  ", {}},
      {1, false, "", {"  the live play"}},
      {2, false, " the live play  ", {"  the live play"}},
      {1, true, " play 3 line 1", {"  the live play"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Location);
    auto w = HistoryWorld();
    w->narration.PlayTextLines[1] = "the live play  ";
    w->program.BBsetup.PbpLocation = c.Location;
    w->narration.ReviewingPastPlay = c.Reviewing ? "Y" : "N";
    GameForm form(*w);
    form.ShowNarrationLine(1);
    EXPECT_EQ(form.PbpLabel[1].Text, c.Box);
    EXPECT_EQ(form.CoverLines, c.Cover);
    form.ClearNarrationLines();
    EXPECT_TRUE(form.CoverLines.empty());
  }
}

}  // namespace
}  // namespace tf
