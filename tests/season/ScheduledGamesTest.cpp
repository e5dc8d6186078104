#include "season/ScheduledGames.h"

#include <algorithm>
#include <functional>

#include "season/ScheduledGamesWeek.h"
#include "support/Numbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/Schedule.h"
#include "fixtures/GameDriver.h"
#include "fixtures/TempFolder.h"
#include "fixtures/LeagueFixture.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::LeagueFixture;

// Records the windows the form opens; the pre-game window answers as told.
class WindowLog final : public HeadlessGameView {
 public:
  std::vector<EngineWindow> Shown;
  bool CancelGameSetup = true;
  std::function<void(World&)> ChooseInGameSetup;  // what the person changes before OK
  void ShowWindow(World& w, EngineWindow window) override {
    Shown.push_back(window);
    if (window != EngineWindow::GameSetup) return;
    w.screen.GameSetupCancelled = CancelGameSetup ? 1 : 0;
    if (!CancelGameSetup && ChooseInGameSetup) ChooseInGameSetup(w);
  }
};

class CountingDisplay final : public ScheduledGamesDisplay {
 public:
  int Skeds = 0;
  int Standings = 0;
  void DisplaySked(World&) override { ++Skeds; }
  void DisplayAutoplayStandings(World&) override { ++Standings; }
};

// The fixture league (4 teams, a round robin of 3 weeks, 6 games, every coach the computer)
// with the Scheduled Games window open. An instant game is not played: the launch is noted
// and the game marked played, as the end of a game does.
class Autoplay : public ::testing::Test {
 protected:
  Autoplay() : w_(league_.MakeWorld()), form_(*w_) {
    World& w = *w_;
    test::OpenForInstantGames(w);
    w.services.View = &view_;
    form_.Display = &display_;
    form_.PlayInstant = [this](World& world) {
      const long game = world.scratch.SkedGameIndex;
      Started.push_back(game);
      Sides.push_back({world.sides[1].SideTeamNumber, world.sides[2].SideTeamNumber});
      if (DuringGame) DuringGame();
      if (world.completion.AutoplayExitRequested == 0) world.league.Schedule[game].Status = "P";
    };
    form_.LaunchAutoplay();
  }

  World& W() { return *w_; }
  ScheduleGameRecord& Game(long g) { return W().league.Schedule[g]; }
  void Queue(std::initializer_list<long> games) {
    for (long g : games) Game(g).Status = "N";
  }
  // The run command, then the timer until it stops starting games.
  void Run() {
    form_.PlayGamesSelected();
    for (int tick = 0; tick < 100 && W().completion.AutoplayNextReady == "Y"; ++tick) form_.Timer1_Timer();
  }
  std::string Letters() {
    std::string s;
    for (long g = 1; g <= W().league.SkedGameCount; ++g) s += Game(g).Status.Get();
    return s;
  }
  // The status letters of the schedule as saved.
  std::string SavedLetters() {
    auto w = league_.MakeWorld();
    test::OpenForInstantGames(*w);
    LoadSchedule(*w);
    std::string s;
    for (long g = 1; g <= w->league.SkedGameCount; ++g) s += w->league.Schedule[g].Status.Get();
    return s;
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& seen : W().services.HeadlessPrompter.Shown()) texts.push_back(seen.Text);
    return texts;
  }

  LeagueFixture league_;
  std::unique_ptr<World> w_;
  WindowLog view_;
  CountingDisplay display_;
  ScheduledGamesForm form_;
  std::vector<long> Started;
  std::vector<std::pair<int, int>> Sides;
  std::function<void()> DuringGame;
};

TEST_F(Autoplay, OpeningStartsNothing) {
  EXPECT_TRUE(form_.Visible);
  EXPECT_EQ(W().completion.AutoplayNextReady, "N");
  form_.Timer1_Timer();
  EXPECT_TRUE(Started.empty());
  EXPECT_EQ(Letters(), "UUUUUU");
}

// The engine tells a game played behind the window from the world: the window keeps its
// being shown and its leaders tab there.
TEST_F(Autoplay, TheWindowKeepsItsShowingAndLeadersTabInTheWorld) {
  EXPECT_TRUE(W().windows.AutoplaySkedShown);
  form_.LeaderTab = kLivePage;
  EXPECT_EQ(W().windows.AutoplaySkedLeaderTab, kLivePage);
  form_.Form_Unload();
  EXPECT_FALSE(W().windows.AutoplaySkedShown);
}

TEST_F(Autoplay, QueuedInstantGamesFollowOneAnotherInKeyOrder) {
  ASSERT_EQ(W().league.SkedGameCount, 6);
  Game(4).Week = 1;
  Game(4).Weekday = 5;  // a Thursday game of week 1 starts before its Sunday games
  Game(2).Weekday = 2;  // Monday
  Queue({1, 2, 4, 6});
  Run();
  EXPECT_EQ(Started, (std::vector<long>{4, 1, 2, 6}));
  for (std::size_t i = 0; i < Started.size(); ++i) {
    EXPECT_EQ(Sides[i].first, Game(Started[i]).VisitorTeam);
    EXPECT_EQ(Sides[i].second, Game(Started[i]).HomeTeam);
  }
  EXPECT_EQ(Letters(), "PPUPUP");
  EXPECT_EQ(Messages(), std::vector<std::string>{kAllGamesPlayedText});
  EXPECT_EQ(W().completion.AutoplayNextReady, "N");
  EXPECT_EQ(W().game.GameInProgress, "N");
  EXPECT_EQ(W().game.GameKind, "L");
  EXPECT_EQ(form_.PlayThroughWeekCaption, "Play Through Week " + std::to_string(Game(6).Week));
  EXPECT_EQ(display_.Standings, 1 + 4);  // the opening's, then one a game
  EXPECT_TRUE(view_.Shown.empty());  // no pre-game window, no game screen
}

TEST_F(Autoplay, TheQueueMarksAreSavedBeforeAGameStarts) {
  Queue({3, 5});
  DuringGame = [&] {
    if (Started.size() == 1) {
      EXPECT_EQ(SavedLetters(), "UUNUNU");
    }
  };
  Run();
  EXPECT_EQ(Started, (std::vector<long>{3, 5}));
}

TEST_F(Autoplay, ARunWithNothingQueuedSaysSo) {
  Game(1).Status = "P";
  Run();
  EXPECT_TRUE(Started.empty());
  EXPECT_EQ(Messages(), std::vector<std::string>{kNoGamesMarkedText});
  EXPECT_EQ(W().game.GameInProgress, "N");
}

TEST_F(Autoplay, ASingleGameBoxRunEndsWithoutTheMessage) {
  Queue({2});
  form_.SingleAutoGame = 1;
  Run();
  EXPECT_EQ(Started, std::vector<long>{2});
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(form_.SingleAutoGame, 0);
}

// A human coach, or two computers at the speed "REGULAR": the pre-game window, and the run
// ends there; cancelled, the game stays queued and the window is the person's again.
TEST_F(Autoplay, AShownGameGoesThroughThePreGameWindow) {
  struct Case {
    const char* Speed;
    const char* HomeCoach;
  };
  for (const Case c : {Case{"INSTANT", "h"}, Case{"REGULAR", "C"}}) {
    W().program.BBsetup.CompVsCompSpeed = c.Speed;
    Game(1).HomeCoach = c.HomeCoach;
    Queue({1, 2});
    view_.Shown.clear();
    Run();
    EXPECT_TRUE(Started.empty()) << c.Speed;
    EXPECT_EQ(view_.Shown, std::vector<EngineWindow>{EngineWindow::GameSetup}) << c.Speed;
    EXPECT_EQ(W().game.InstantGame, "N");
    EXPECT_EQ(W().sides[2].SideCoachType, c.HomeCoach == std::string("h") ? "H" : "C");
    EXPECT_EQ(W().game.GameInProgress, "N");
    EXPECT_EQ(W().completion.AutoplayNextReady, "N");
    EXPECT_EQ(Letters(), "NNUUUU");
    EXPECT_TRUE(form_.Visible);
    // The run has stopped: no box stays "Now Playing" and the boxes' buttons answer again.
    EXPECT_EQ(form_.PlayingBox, -1);
    EXPECT_TRUE(form_.GameBoxCommandsEnabled);
    EXPECT_TRUE(form_.GameBoxBoxButtonsEnabled);
  }
}

// The weather of a shown game is drawn by the runner before the pre-game window opens, in the
// month of the game's week: not in the month an earlier game left behind.
TEST_F(Autoplay, AShownGameIsDrawnInTheMonthOfItsWeek) {
  struct Case {
    int Week;
    int Month;  // index of the pre-game window's month list, 0 January
  } cases[] = {{1, 8}, {6, 9}, {13, 11}, {18, 0}};
  for (const Case c : cases) {
    Game(1).HomeCoach = "H";
    Game(1).Week = c.Week;
    Queue({1});
    W().game.GameMonthIndex = c.Month == 0 ? 10 : 0;
    view_.Shown.clear();
    Run();
    EXPECT_EQ(view_.Shown, std::vector<EngineWindow>{EngineWindow::GameSetup}) << c.Week;
    EXPECT_EQ(W().game.GameMonthIndex, c.Month) << "week " << c.Week;
    EXPECT_EQ(W().game.WeatherSet, 1) << c.Week;
  }
}

TEST_F(Autoplay, AShownGameStopsBeforeTheGameWindowWhenItWasClosed) {
  Game(1).VisitorCoach = "H";
  Queue({1, 2});
  view_.CancelGameSetup = false;
  W().game.GameWindowClosed = 1;
  Run();
  EXPECT_EQ(view_.Shown, std::vector<EngineWindow>{EngineWindow::GameSetup});
  EXPECT_FALSE(form_.Visible);  // hidden once the pre-game window was confirmed
  EXPECT_EQ(W().play.PlayStartOffense, 1);
  EXPECT_EQ(W().narration.PbpColorSide, 2);
  EXPECT_EQ(display_.Standings, 1);  // the opening's only
}

TEST_F(Autoplay, PauseStopsTheRunAfterTheRunningGame) {
  Queue({1, 2, 3});
  DuringGame = [&] { form_.PauseCommand_Click(); };
  Run();
  EXPECT_EQ(Started, std::vector<long>{1});
  EXPECT_EQ(Letters(), "PUUUUU");
  EXPECT_EQ(SavedLetters(), "UUUUUU");  // saved by Pause while game 1 was still running
  EXPECT_EQ(W().completion.AutoplayStopAfterGame, "Y");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Autoplay, ExitLeavesTheRunningGameUnrecorded) {
  Queue({1, 2, 3});
  DuringGame = [&] { form_.ExitCommand_Click(); };
  Run();
  EXPECT_EQ(Started, std::vector<long>{1});
  EXPECT_EQ(Letters(), "UUUUUU");
  EXPECT_EQ(SavedLetters(), "UUUUUU");
  EXPECT_FALSE(form_.Visible);
  EXPECT_EQ(W().completion.AutoplayNextReady, "Y");  // the timer still refuses: Exit blocks it
  form_.Timer1_Timer();
  EXPECT_EQ(Started.size(), 1u);
  // Exit does not write the leaders cache.
  EXPECT_EQ(FileLengthOrZero(league_.LeagueFolder() + kLeadersCacheFileName), 0u);
}

TEST_F(Autoplay, FinishPlaysTheGameOutAndStartsNoOther) {
  Queue({1, 2});
  DuringGame = [&] {
    W().completion.AutoplayPaused = 1;
    form_.FinishGameCommand_Click();
    EXPECT_EQ(W().completion.AutoplayPaused, 0);
  };
  Run();
  EXPECT_EQ(Started, std::vector<long>{1});
  EXPECT_EQ(Letters(), "PNUUUU");
  EXPECT_EQ(W().completion.AutoplayFinishing, 1);
  // The next run clears it as its instant game starts.
  DuringGame = nullptr;
  W().completion.AutoplayFinishing = 0;
  Run();
  EXPECT_EQ(Started, (std::vector<long>{1, 2}));
}

TEST_F(Autoplay, CancelIsRefusedWhileAGameIsPausedOnTheLivePage) {
  form_.LeaderTab = kLivePage;
  form_.ExitEnabled = true;
  form_.SingleAutoGame = 1;
  Queue({1});
  form_.CancelCommand_Click();
  EXPECT_EQ(form_.Beeps, 1);
  EXPECT_EQ(form_.SingleAutoGame, 0);
  EXPECT_TRUE(form_.Visible);
  EXPECT_EQ(Letters(), "NUUUUU");

  form_.ExitEnabled = false;
  W().completion.LeagueLeadersCache.LeadersMarker = 99;
  form_.CancelCommand_Click();
  EXPECT_FALSE(form_.Visible);
  EXPECT_EQ(SavedLetters(), "UUUUUU");
  const RecordFile leaders(league_.LeagueFolder() + kLeadersCacheFileName, kLeadersCacheRecordLength,
                           RecordFile::Mode::Read);
  EXPECT_EQ(leaders.Read<LeadersCacheRecord>(1).LeadersMarker, 99);
}

TEST_F(Autoplay, TheCountdownEndsThePauseOnTheLivePageOnly) {
  CompletionState& c = W().completion;
  struct Case {
    int Tab;
    const char* Label;
    int Active;
    const char* LabelAfter;
    bool LabelVisible;
    int PausedAfter;
    bool TimerAfter;
  };
  const Case cases[] = {
      {kLivePage, ":05", 1, ":04", true, 1, true},
      {kLivePage, ":01", 1, ":00", true, 0, false},
      {kLivePage, ":00", 1, ":00", false, 1, true},
      {kLivePage, ":05", 0, ":05", false, 1, true},
      {0, ":05", 1, ":04", true, 1, false},
  };
  for (const Case& k : cases) {
    form_.LeaderTab = k.Tab;
    form_.NowPlayingTimerLabel = k.Label;
    form_.NowPlayingTimerLabelVisible = true;
    form_.NowPlayingTimerEnabled = true;
    form_.Frame1Enabled = false;
    c.PauseCountdownActive = k.Active;
    c.AutoplayPaused = 1;
    form_.NowPlayingTimer_Timer();
    EXPECT_EQ(form_.NowPlayingTimerLabel, k.LabelAfter) << k.Label << " tab " << k.Tab;
    EXPECT_EQ(form_.NowPlayingTimerLabelVisible, k.LabelVisible) << k.Label;
    EXPECT_EQ(c.AutoplayPaused, k.PausedAfter) << k.Label;
    EXPECT_EQ(form_.Frame1Enabled, k.PausedAfter == 0) << k.Label;
    EXPECT_EQ(form_.NowPlayingTimerEnabled, k.TimerAfter) << k.Label << " tab " << k.Tab;
  }
}

TEST_F(Autoplay, NextPausesAgainAtTheNextCheck) {
  W().completion.AutoplayPaused = 1;
  form_.NextPlayCommand_Click();
  EXPECT_EQ(W().completion.PauseAtNextPlay, 1);
  EXPECT_EQ(W().completion.AutoplayPaused, 0);
}

TEST_F(Autoplay, JoinIsRefusedOnceRegulationEndedWithALeader) {
  CompletionState& c = W().completion;
  struct Case {
    int Quarter;
    int Visitor;
    int Home;
    bool Refused;
  };
  const Case cases[] = {{4, 20, 17, true}, {5, 3, 0, true}, {4, 17, 17, false}, {3, 20, 17, false}};
  for (const Case& k : cases) {
    form_.Beeps = 0;
    c.JoinPending = 0;
    c.PeriodClockExpired = 1;
    W().play.Quarter = k.Quarter;
    W().game.Score[1] = k.Visitor;
    W().game.Score[2] = k.Home;
    W().screen.GameWindowShown = 1;  // the game window is up: Join only hands the game over
    W().play.Down = 3;
    W().scratch.SkedGameIndex = 2;
    Game(2).HomeCoach = "C";
    form_.JoinGameCommand_Click();
    EXPECT_EQ(form_.Beeps, k.Refused ? 1 : 0) << k.Quarter;
    EXPECT_EQ(c.JoinPending, k.Refused ? 0 : 1) << k.Quarter;
    EXPECT_EQ(W().play.Down, k.Refused ? 3 : 2) << k.Quarter;
    EXPECT_EQ(Game(2).HomeCoach.Get(), k.Refused ? "C" : "H") << k.Quarter;
  }
  // The run ends with the joined game: the next start only clears the mark.
  Queue({1});
  W().completion.AutoplayNextReady = "Y";
  form_.Timer1_Timer();
  EXPECT_EQ(c.JoinPending, 0);
  EXPECT_TRUE(Started.empty());
}

// While a run plays its games the boxes' buttons are shut, the Box buttons of the played games
// with the others; the run's end and Pause open them all again.
TEST_F(Autoplay, ARunShutsTheBoxesButtonsUntilItEnds) {
  struct Case {
    const char* Name;
    bool PauseDuringFirstGame;
    std::vector<long> Started;
  };
  for (const Case& c : {Case{"played out", false, {1, 2}}, Case{"paused", true, {1}}}) {
    SCOPED_TRACE(c.Name);
    Started.clear();
    Queue({1, 2});
    std::vector<std::pair<bool, bool>> during;
    DuringGame = [&] {
      during.emplace_back(form_.GameBoxCommandsEnabled, form_.GameBoxBoxButtonsEnabled);
      if (c.PauseDuringFirstGame) form_.PauseCommand_Click();
    };
    Run();
    EXPECT_EQ(Started, c.Started);
    const std::vector<std::pair<bool, bool>> shut(c.Started.size(), {false, false});
    EXPECT_EQ(during, shut);
    EXPECT_TRUE(form_.GameBoxCommandsEnabled);
    EXPECT_TRUE(form_.GameBoxBoxButtonsEnabled);
  }
}

TEST_F(Autoplay, ThePlayingBoxScrollsIntoView) {
  form_.GameBoxIndex.assign(7, 0);
  const int boxes[] = {0, 15, 16, 24, 150, 151, -1};
  const int rows[] = {1, 4, 5, 7, 38, 1, 1};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ScheduledGamesForm::GameBoxRow(boxes[i]), rows[i]) << boxes[i];
  form_.GameBoxIndex[1] = 26;
  Queue({1});
  Run();
  EXPECT_EQ(form_.PlayingBox, 26);
  EXPECT_EQ(form_.BoxScrollerValue, 3);
  EXPECT_EQ(form_.BoxScrollerMax, 3);
  EXPECT_EQ(form_.PlayingBoxCaption, kPlayingBoxCaption);
}

TEST_F(Autoplay, TheNowPlayingPanelReadsTheGame) {
  struct Case {
    int Quarter;
    const char* Overtime;
    long SecondsLeft;
    int Down;
    int ToGo;
    int ToGoal;
    const char* Situation;
    const char* QuarterText;
    const char* Clock;
    const char* DownText;
  };
  const Case cases[] = {
      {2, "N", 7, 3, 0, 40, "SCRIMMAGE", " 2 ", "0:07", "3rd-inches "},
      {1, "N", 750, 1, 10, 8, "SCRIMMAGE", " 1 ", "12:30", "1st-goal "},
      {4, "N", 600, 2, 7, 50, "SCRIMMAGE", " 4 ", "10:00", "2nd-7 "},
      {5, "N", 0, 1, 10, 70, "GAMEDONE", "F", "0:00", "1st-10 "},
      {5, "Y", 420, 0, 0, 65, "KICKOFF", " 5 ", "7:00", ""},
      {3, "N", 900, 4, 1, 2, "EXTRA POINT", " 3 ", "15:00", ""},
  };
  W().league.TeamTitles[1] = "Visitors          ";
  W().sides[1].SideTeamNumber = 1;
  for (const Case& c : cases) {
    W().play.Quarter = c.Quarter;
    W().game.OvertimeFlag = c.Overtime;
    W().game.QuarterSecondsLeft = c.SecondsLeft;
    W().play.Down = c.Down;
    W().play.YardsToGo = c.ToGo;
    W().play.YardsToGoal = c.ToGoal;
    W().game.GameSituation = c.Situation;
    W().game.Score[1] = 14;
    form_.DisplayNowPlaying();
    EXPECT_EQ(form_.QuarterLabel, c.QuarterText) << c.Clock;
    EXPECT_EQ(form_.ClockLabel, c.Clock);
    EXPECT_EQ(form_.DownLabel, c.DownText) << c.Clock;
    EXPECT_EQ(form_.ScoreLabel[1], "14 ");
  }
  EXPECT_EQ(form_.TeamLabel[1], " Visitors");
  EXPECT_EQ(W().completion.NowPlayingPanelReady, 1);
}

TEST_F(Autoplay, TheNowPlayingPanelShowsEachTeamInItsColoursWithItsPictures) {
  World& w = W();
  // Picture folders of this test: what may be shown, and what may not.
  test::TempFolder pictures;
  w.program.TeamLogoFolder = pictures.Sub("logos");
  w.program.UniformsFolder = pictures.Sub("uniforms");
  auto write = [](const std::string& folder, const char* name, std::size_t bytes) {
    CreateFolderTree(folder);
    ReplaceFile(JoinPath(folder, name), std::string(bytes, 'x'));
    return JoinPath(folder, name);
  };
  const std::string logo = write(w.program.TeamLogoFolder, "visitors.jpg", 50);
  write(w.program.TeamLogoFolder, "tiny.gif", 49);  // under 50 bytes
  const std::string road = write(w.program.UniformsFolder, "road.bmp", 60);
  write(w.program.UniformsFolder, "house.bmp", 60);
  for (int side = 1; side <= 2; ++side) w.sides[side].SideTeamNumber = side;
  w.league.TeamMisc[1].HomeForeColor = static_cast<std::int32_t>(kWhite);
  w.league.TeamMisc[1].HomeBackColor = static_cast<std::int32_t>(Rgb(0, 0, 128));
  w.league.TeamMisc[2].HomeForeColor = static_cast<std::int32_t>(Rgb(255, 255, 0));
  w.league.TeamMisc[2].HomeBackColor = static_cast<std::int32_t>(Rgb(128, 0, 0));
  w.league.TeamMisc[1].LogoFile = "visitors.jpg";
  w.league.TeamMisc[2].LogoFile = "tiny.gif";
  w.league.GamePlans[1].RoadUniformFile = "road.bmp";    // the visitor wears its road uniform
  w.league.GamePlans[1].HomeUniformFile = "house.bmp";
  w.league.GamePlans[2].HomeUniformFile = "missing.bmp";  // named but not in the folder
  // The quarterback in slot 6 of the called formation of each side.
  w.play.OffensiveFormation = 2;
  for (int side = 1; side <= 2; ++side) {
    w.sides[side].OffenseLineups[2][6] = 7;
    w.sides[side].PlayerFirstName[7] = side == 1 ? "Al" : "Bo";
    w.sides[side].PlayerLastName[7] = "Passer";
    w.sides[side].PlayerExtras[7].PhotoFile = "qb.jpg";
  }
  ResolvePlayerPhotoFolder(w);
  const std::string photo = write(w.program.PlayerPhotoFolder, "qb.jpg", 51);
  w.completion.NowPlayingPanelReady = 0;
  w.play.Quarter = 1;
  w.play.OffenseSide = 1;

  form_.DisplayNowPlaying();
  EXPECT_EQ(form_.TeamLabelBackColor[1], Rgb(0, 0, 128));
  EXPECT_EQ(form_.TeamLabelForeColor[1], kWhite);
  EXPECT_EQ(form_.TeamLabelBackColor[2], Rgb(128, 0, 0));
  EXPECT_EQ(form_.TeamLabelForeColor[2], Rgb(255, 255, 0));
  EXPECT_TRUE(form_.TeamLabelVisible[1] && form_.TeamLabelVisible[2]);
  EXPECT_TRUE(form_.TeamImage[1].Visible);
  EXPECT_EQ(form_.TeamImage[1].Picture, logo);
  EXPECT_FALSE(form_.TeamImage[2].Visible);
  EXPECT_TRUE(form_.UniformImage[1].Visible);
  EXPECT_EQ(form_.UniformImage[1].Picture, road);
  EXPECT_FALSE(form_.UniformImage[2].Visible);
  EXPECT_EQ(w.completion.NowPlayingQbName[1], "Al Passer");
  EXPECT_TRUE(form_.QbImage[1].Visible);
  EXPECT_EQ(form_.QbImage[1].Picture, photo);
  EXPECT_FALSE(form_.QbImage[2].Visible);  // not yet with the ball

  // The home side's quarterback without a photo of his own shows the stock picture.
  w.sides[2].PlayerExtras[7].PhotoFile = "qb.png";
  w.play.OffenseSide = 2;
  form_.DisplayNowPlaying();
  EXPECT_EQ(w.completion.NowPlayingQbName[2], "Bo Passer");
  EXPECT_TRUE(form_.QbImage[2].Visible);
  EXPECT_EQ(form_.QbImage[2].Picture, "");
  // The same quarterback again: his picture is not looked up again.
  w.sides[2].PlayerExtras[7].PhotoFile = "qb.jpg";
  form_.DisplayNowPlaying();
  EXPECT_EQ(form_.QbImage[2].Picture, "");

  // A logo of 6 characters or more is needed; a photo of exactly 50 bytes is too short.
  write(w.program.PlayerPhotoFolder, "q.jpg", 50);
  w.sides[1].PlayerExtras[7].PhotoFile = "q.jpg";
  w.sides[1].PlayerFirstName[7] = "Cy";
  w.play.OffenseSide = 1;
  form_.DisplayNowPlaying();
  EXPECT_TRUE(form_.QbImage[1].Visible);
  EXPECT_EQ(form_.QbImage[1].Picture, "");
  w.league.TeamMisc[1].LogoFile = "v.jpg";
  write(w.program.TeamLogoFolder, "v.jpg", 60);
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = 1;
  form_.DisplayNowPlayingLogo();
  EXPECT_FALSE(form_.TeamImage[1].Visible);
}

TEST_F(Autoplay, AHighlightPauseHandsOverTheLivePageButtons) {
  form_.BeginHighlightPause(5);
  EXPECT_EQ(form_.NowPlayingTimerLabel, ":05");
  EXPECT_TRUE(form_.NowPlayingTimerEnabled);
  EXPECT_TRUE(form_.ContinueEnabled && form_.JoinGameEnabled && form_.NextPlayEnabled && form_.ExitEnabled &&
              form_.BoxEnabled && form_.FinishGameEnabled);
  EXPECT_FALSE(form_.Frame1Enabled || form_.GridEnabled);
  form_.EndHighlightPause();
  EXPECT_FALSE(form_.ContinueEnabled || form_.ExitEnabled || form_.NowPlayingTimerLabelVisible);
  EXPECT_TRUE(form_.Frame1Enabled && form_.GridEnabled && form_.BusyPointer);
  // The pause after the final whistle: the game cannot be joined, stepped or left.
  W().play.Quarter = 4;
  W().completion.PeriodClockExpired = 1;
  W().game.Score[1] = 3;
  form_.BeginHighlightPause(0);
  EXPECT_FALSE(form_.JoinGameEnabled || form_.NextPlayEnabled || form_.ExitEnabled);
  EXPECT_TRUE(form_.ContinueEnabled && form_.BoxEnabled && form_.FinishGameEnabled);
}


// ---- the window's commands, over the real week display ----------------------------------------

// The fixture's round robin: games 1-2 in week 1, 3-4 in week 2, 5-6 in week 3.
class SkedCommands : public Autoplay {
 protected:
  SkedCommands() : week_(form_) {
    form_.Display = &week_;
    form_.Form_Activate();
  }
  ScriptedPrompter& Prompt() { return W().services.HeadlessPrompter; }
  ScheduledGamesWeek week_;
};

struct CommandCase {
  const char* Name;
  const char* Before;                         // status letters of games 1..6
  int Week;                                   // the shown week
  std::vector<int> Answers;                   // the answers of the questions asked
  std::function<void(ScheduledGamesForm&, World&)> Command;
  const char* After;                          // the letters after the command and its run
  std::vector<std::string> Boxes;             // the message boxes' texts
};

TEST_F(SkedCommands, CommandsQueueTheirGamesAndRunThem) {
  const std::vector<CommandCase> cases = {
      {"play all", "UUPUUU", 1, {}, [](ScheduledGamesForm& f, World&) { f.PlayAllCommand_Click(); }, "PPPPPP",
       {kAllGamesPlayedText}},
      {"play week, earlier week unplayed, No", "UUUUUU", 2, {MsgNo},
       [](ScheduledGamesForm& f, World&) { f.PlayWeekCommand_Click(); }, "UUUUUU",
       {"There are unplayed games prior to week 2. Continue?"}},
      {"play week, earlier week unplayed, Yes", "UUUUUU", 2, {MsgYes},
       [](ScheduledGamesForm& f, World&) { f.PlayWeekCommand_Click(); }, "UUPPUU",
       {"There are unplayed games prior to week 2. Continue?", kAllGamesPlayedText}},
      {"play week, earlier weeks played: no question", "PPUUUU", 2, {},
       [](ScheduledGamesForm& f, World&) { f.PlayWeekCommand_Click(); }, "PPPPUU", {kAllGamesPlayedText}},
      {"play through week 2", "UUUUUU", 2, {}, [](ScheduledGamesForm& f, World&) { f.PlayThroughWeekCommand_Click(); },
       "PPPPUU", {kAllGamesPlayedText}},
      {"grid status: unplayed becomes queued", "UUUUUU", 1, {},
       [](ScheduledGamesForm& f, World&) { f.Grid_Click(1, 0); }, "NUUUUU", {}},
      {"grid status: queued becomes unplayed", "NUUUUU", 1, {},
       [](ScheduledGamesForm& f, World&) { f.Grid_Click(1, 0); }, "UUUUUU", {}},
      {"grid status: played is refused", "PUUUUU", 1, {},
       [](ScheduledGamesForm& f, World&) { f.Grid_Click(1, 0); }, "PUUUUU", {"This game has already been played!"}},
      {"grid status: header row does nothing", "UUUUUU", 1, {},
       [](ScheduledGamesForm& f, World&) { f.Grid_Click(0, 0); }, "UUUUUU", {}},
      {"grid statistics of an unplayed game", "UUUUUU", 1, {},
       [](ScheduledGamesForm& f, World&) { f.Grid_Click(1, 7); }, "UUUUUU", {"This game has not been played!"}},
      {"grid statistics with the ticker on", "PUUUUU", 1, {},
       [](ScheduledGamesForm& f, World& w) {
         w.league.LeagueRules.TenMinuteTicker = "Y";
         f.Grid_Click(1, 7);
       },
       "PUUUUU", {"Box scores may not be viewed when using the ten minute ticker!"}},
      {"box score of a game without a box number", "PUUUUU", 1, {},
       [](ScheduledGamesForm& f, World& w) {
         w.league.Schedule[1].BoxScoreNumber = 0;
         f.GameBoxCommand_Click(0);
       },
       "PUUUUU", {"Unable to find box score file!"}},
      {"auto on one box: no closing message", "UUUUUU", 1, {},
       [](ScheduledGamesForm& f, World&) { f.GameAutoCommand_Click(1); }, "UPUUUU", {}},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (long g = 1; g <= 6; ++g) {
      Game(g).Status = std::string(1, c.Before[g - 1]);
      Game(g).VisitorCoach = "C";
      Game(g).HomeCoach = "C";
      Game(g).BoxScoreNumber = 0;
    }
    W().league.LeagueRules.TenMinuteTicker = "N";
    W().scratch.CurrentWeek = c.Week;
    form_.ClearBoxCache();
    week_.DisplaySked(W());
    const std::size_t seen = Prompt().Shown().size();
    for (int a : c.Answers) Prompt().Expect(a);
    c.Command(form_, W());
    for (int tick = 0; tick < 100 && W().completion.AutoplayNextReady == "Y"; ++tick) form_.Timer1_Timer();
    EXPECT_EQ(Letters(), c.After);
    std::vector<std::string> boxes;
    for (std::size_t i = seen; i < Prompt().Shown().size(); ++i) boxes.push_back(Prompt().Shown()[i].Text);
    EXPECT_EQ(boxes, c.Boxes);
    EXPECT_EQ(form_.PlayAllBackColor, kLightGrey);
    EXPECT_EQ(form_.PlayWeekBackColor, kLightGrey);
  }
}

TEST_F(SkedCommands, PlayOnAComputerGameMakesBothCoachesHumanAndNeedsTheGameWindow) {
  form_.GameScreenAvailable = false;
  W().scratch.CurrentWeek = 1;
  week_.DisplaySked(W());
  form_.GamePlayCommand_Click(0);
  EXPECT_EQ(Game(1).VisitorCoach.Get(), "H");
  EXPECT_EQ(Game(1).HomeCoach.Get(), "H");
  EXPECT_EQ(Letters(), "UUUUUU");  // refused: the game stays unplayed and nothing is queued
  EXPECT_EQ(Messages(), std::vector<std::string>{kGameWindowNotAvailableText});
  EXPECT_TRUE(Started.empty());
  EXPECT_TRUE(form_.GameBoxCommandsEnabled);
  EXPECT_EQ(W().game.GameInProgress, "N");
}

// A single game's launch cancelled in the pre-game window changes nothing, in the schedule or
// in its file: the game is not left queued, nor its coaches turned into people.
TEST_F(SkedCommands, ASingleGameCancelledInThePreGameWindowChangesNothing) {
  struct Case {
    const char* Name;
    const char* Speed;
    std::function<void(ScheduledGamesForm&)> Click;
  };
  const Case cases[] = {
      {"Play on a computer game", "INSTANT", [](ScheduledGamesForm& f) { f.GamePlayCommand_Click(0); }},
      {"Auto watched at the regular speed", "REGULAR", [](ScheduledGamesForm& f) { f.GameAutoCommand_Click(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    view_.CancelGameSetup = true;
    W().program.BBsetup.CompVsCompSpeed = c.Speed;
    W().scratch.CurrentWeek = 1;
    week_.DisplaySked(W());
    Game(1).VisitorCoach = "C";
    Game(1).HomeCoach = "C";
    SaveSchedule(W());
    c.Click(form_);
    EXPECT_EQ(view_.Shown.back(), EngineWindow::GameSetup);
    EXPECT_EQ(Letters(), "UUUUUU");
    EXPECT_EQ(SavedLetters(), "UUUUUU");
    auto saved = league_.MakeWorld();
    test::OpenForInstantGames(*saved);
    LoadSchedule(*saved);
    for (World* w : {&W(), saved.get()}) {
      EXPECT_EQ(w->league.Schedule[1].VisitorCoach.Get(), "C");
      EXPECT_EQ(w->league.Schedule[1].HomeCoach.Get(), "C");
    }
    EXPECT_TRUE(Started.empty());
  }
}

// A queued game with a person's side whose pre-game window hands both sides to the computer at
// the instant speed is played as the run's other games are, without the game window, and the
// run goes on: Play Through plays every game up to its week.
TEST_F(SkedCommands, AGameMadeAnInstantComputerGameInThePreGameWindowKeepsTheRunGoing) {
  view_.CancelGameSetup = false;
  view_.ChooseInGameSetup = [](World& w) {
    w.sides[1].SideCoachType = "C";
    w.sides[2].SideCoachType = "C";
  };
  Game(1).VisitorCoach = "H";
  W().scratch.CurrentWeek = 2;
  week_.DisplaySked(W());
  form_.PlayThroughWeekCommand_Click();
  for (int tick = 0; tick < 100 && W().completion.AutoplayNextReady == "Y"; ++tick) form_.Timer1_Timer();
  EXPECT_EQ(view_.Shown, std::vector<EngineWindow>{EngineWindow::GameSetup});
  EXPECT_EQ(Started, (std::vector<long>{1, 2, 3, 4}));
  EXPECT_EQ(Letters(), "PPPPUU");
  EXPECT_EQ(Messages(), std::vector<std::string>{kAllGamesPlayedText});
  EXPECT_TRUE(form_.Visible);
}

TEST_F(SkedCommands, PlayOnAGameWithAHumanSideKeepsItsCoaches) {
  view_.CancelGameSetup = true;
  W().scratch.CurrentWeek = 1;
  week_.DisplaySked(W());
  Game(1).VisitorCoach = "H";
  form_.GamePlayCommand_Click(0);
  EXPECT_EQ(Game(1).VisitorCoach.Get(), "H");
  EXPECT_EQ(Game(1).HomeCoach.Get(), "C");
  EXPECT_EQ(view_.Shown, std::vector<EngineWindow>{EngineWindow::GameSetup});
}

// A box file from an older installation opens from the Box button as the main window opens
// it: the game's format marker chooses the layout, a later marker reading as the current one.
TEST_F(SkedCommands, TheBoxButtonReadsTheBoxFileOfTheGamesFormat) {
  struct Case {
    const char* Name;
    long Marker;               // the game's format marker
    std::size_t RecordLength;  // of the file's text lines
    long FirstRecord;          // of its first text line
    int Layout;                // the layout marker at record 15 (10000 bytes)
    long MarkerAfter;          // the game's format marker in memory afterwards
  };
  const Case cases[] = {
      {"an older file of 80-byte records", 2004, 80, 36, 0, 2004},
      {"the current layout", 2005, 100, 1501, 99, 2005},
      {"a later format reads as the current one", 2010, 100, 1501, 99, 2005},
      {"an older layout of the current format", 2005, 100, 35, 7, 2005},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    W().scratch.CurrentWeek = 1;  // a box header's week (0 in these files) becomes the shown week
    Game(1).Status = "P";
    Game(1).BoxScoreNumber = 12;
    Game(1).FormatMarker = static_cast<std::int16_t>(c.Marker);
    std::vector<std::uint8_t> bytes(2100 * 100, ' ');
    bytes[14 * 10000] = static_cast<std::uint8_t>(c.Layout);
    const std::string top = "FINAL " + std::to_string(c.Marker);
    std::copy(top.begin(), top.end(), bytes.begin() + static_cast<long>((c.FirstRecord - 1) * c.RecordLength));
    ReplaceFile(W().program.LeagueFolder + "BOX12.BOX", bytes);
    form_.ClearBoxCache();
    week_.DisplaySked(W());
    form_.SkipActivateOnce = 0;
    W().report.ReportScrolling = 1;
    const int shown = W().services.HeadlessReports.Shown;
    form_.GameBoxCommand_Click(0);
    ASSERT_EQ(W().services.HeadlessReports.Shown, shown + 1);
    EXPECT_EQ(W().services.HeadlessReports.LastKind, "BOXSCORE");
    const std::vector<std::uint8_t> text = ReadWholeFile(W().program.LeagueFolder + "TEMPKVX.TXT");
    EXPECT_EQ(std::string(text.begin(), text.begin() + static_cast<long>(top.size() + 2)), top + "\r\n");
    EXPECT_EQ(Game(1).FormatMarker, c.MarkerAfter);
    EXPECT_EQ(form_.SkipActivateOnce, 1);
    EXPECT_EQ(W().report.ReportScrolling, 0);
    EXPECT_EQ(W().sides[1].SideTeamNumber, Game(1).VisitorTeam);
    EXPECT_EQ(W().sides[2].SideTeamNumber, Game(1).HomeTeam);
  }
}

TEST_F(SkedCommands, SettingsAreRefusedWithABeepWhileAGameIsUnderWay) {
  W().league.LeagueRules.TenMinuteTicker = "N";
  W().game.GameInProgress = "Y";
  form_.TenMinuteTickerMenu_Click();
  form_.ComputerVsComputerSubMenu_Click(1);
  form_.SetAllCoachesToHuman_Click();
  form_.SelectTeamList_Click(0);
  EXPECT_EQ(Prompt().Beeps, 4);
  EXPECT_EQ(W().league.LeagueRules.TenMinuteTicker.Get(), "N");
  EXPECT_EQ(Game(1).HomeCoach.Get(), "C");
  W().game.GameInProgress = "N";
  form_.ComputerVsComputerSubMenu_Click(1);
  EXPECT_EQ(Trim(W().program.BBsetup.CompVsCompSpeed.Get()), "REGULAR");
  EXPECT_TRUE(form_.RegularSpeedChecked);
  EXPECT_FALSE(form_.InstantSpeedChecked);
  form_.TenMinuteTickerMenu_Click();
  EXPECT_EQ(W().league.LeagueRules.TenMinuteTicker.Get(), "Y");
  EXPECT_TRUE(form_.TenMinuteTickerChecked);
}

TEST_F(SkedCommands, TheTeamListQueuesTheChosenTeamsGames) {
  ASSERT_FALSE(form_.SelectTeamList.empty());
  const int team = form_.TeamListSlots[0];
  Prompt().Expect(MsgYes);
  form_.SelectTeamList_Click(0);
  for (int tick = 0; tick < 100 && W().completion.AutoplayNextReady == "Y"; ++tick) form_.Timer1_Timer();
  const std::string question = "Play All " + W().league.CityNames[team] + " Games?";
  EXPECT_EQ(Prompt().Shown().front().Text, question);
  EXPECT_EQ(Prompt().Shown().front().Title, question);
  for (long g = 1; g <= 6; ++g) {
    const bool mine = Game(g).VisitorTeam == team || Game(g).HomeTeam == team;
    EXPECT_EQ(Game(g).Status.Get(), mine ? "P" : "U") << g;
  }
  // The list is in ascending order of city name.
  EXPECT_TRUE(std::is_sorted(form_.SelectTeamList.begin(), form_.SelectTeamList.end()));
}

// The team list is ordered by an exchange sort on the names as stored: two teams of one city
// end in the order its exchanges leave them, not in slot order.
// The Live page's list keeps every play's lines with a line of 99 hyphens after each play,
// the last entry selected; a new game's first refresh empties it.
TEST_F(SkedCommands, TheLivePageListsThePlaysLines) {
  NarrationState& n = W().narration;
  const auto play = [&](std::initializer_list<const char*> lines) {
    n.PbpLineCount = 0;
    for (const char* line : lines) n.PlayTextLines[++n.PbpLineCount] = line;
    form_.AddPlayToLiveList();
  };
  W().completion.NowPlayingPanelReady = 0;
  form_.DisplayNowPlaying();
  play({"Brown up the middle", "gain of 5"});
  play({"incomplete"});
  const std::string rule(99, '-');
  EXPECT_EQ(form_.PbpList, (std::vector<std::string>{"Brown up the middle", "gain of 5", rule, "incomplete", rule}));
  EXPECT_EQ(form_.PbpListIndex, 4);
  EXPECT_TRUE(form_.NowPlayingFrameVisible);
  W().completion.NowPlayingPanelReady = 0;
  form_.DisplayNowPlaying();
  EXPECT_TRUE(form_.PbpList.empty());
  EXPECT_EQ(form_.PbpListIndex, -1);
}

TEST_F(SkedCommands, TheTeamListIsExchangeSortedByCityName) {
  League& l = W().league;
  l.CityNames[1] = "Boston";
  l.CityNames[2] = "Boston";
  l.CityNames[3] = "Austin";
  l.CityNames[4] = "boston";  // small letters after capitals
  form_.Form_Activate();
  EXPECT_EQ(form_.TeamListSlots, (std::vector<int>{3, 2, 1, 4}));
  EXPECT_EQ(form_.SelectTeamList, (std::vector<std::string>{"Austin", "Boston", "Boston", "boston"}));
}

TEST_F(SkedCommands, WeekPagingStaysWithinTheSeasonsWeeks) {
  W().scratch.CurrentWeek = 1;
  form_.Command5_Click();
  EXPECT_EQ(W().scratch.CurrentWeek, 1);
  form_.Command4_Click();
  EXPECT_EQ(W().scratch.CurrentWeek, 2);
  EXPECT_EQ(form_.WeekLabel, "Week: 2");
  EXPECT_EQ(form_.PlayWeekCaption, "Play Week 2");
  EXPECT_EQ(form_.PlayThroughWeekCaption, "Play Through Week 2");
  W().scratch.CurrentWeek = 50;
  form_.Command4_Click();
  EXPECT_EQ(W().scratch.CurrentWeek, 50);
}

TEST_F(SkedCommands, OpeningShowsTheEarliestWeekWithAGameToPlay) {
  for (long g = 1; g <= 6; ++g) Game(g).Status = g <= 3 ? "P" : "U";
  form_.Form_Activate();
  EXPECT_EQ(W().scratch.CurrentWeek, 2);
  for (long g = 1; g <= 6; ++g) Game(g).Status = "P";
  form_.Form_Activate();
  EXPECT_EQ(W().scratch.CurrentWeek, 3);  // every game played: the last week
  form_.SkipActivateOnce = 1;
  W().scratch.CurrentWeek = 1;
  form_.Form_Activate();
  EXPECT_EQ(W().scratch.CurrentWeek, 1);  // back from a modal window: nothing changes
  EXPECT_EQ(form_.SkipActivateOnce, 0);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// Counts the waits a game asks of the event loop.
class WaitCounter final : public Pacer {
 public:
  int Pauses = 0;
  void Pause(int) override { ++Pauses; }
  void Pump() override {}
  bool WaitUntil(const std::function<bool()>& done) override { return done(); }
};

// An instant computer game played from the window's game box goes through the whole engine and
// waits for nothing: every pause is for a viewer, and the program's pauses take real time.
TEST(ScheduledInstantGame, PlaysThroughTheEngineWithoutWaiting) {
  test::LeagueFixture league;
  auto w = league.MakeWorld();
  test::OpenForInstantGames(*w);
  WaitCounter waits;
  w->services.Pace = &waits;
  ScheduledGamesForm form(*w);
  ScheduledGamesWeek week(form);
  form.Display = &week;
  form.LaunchAutoplay();
  form.Form_Activate();
  for (long g = 1; g <= w->league.SkedGameCount; ++g) {
    w->league.Schedule[g].VisitorCoach = "C";
    w->league.Schedule[g].HomeCoach = "C";
  }
  w->program.BBsetup.ChalkboardOn = 1;
  w->program.BBsetup.CommentsDuringVideo = 1;
  w->program.BBsetup.NarratorSynopsis = 0;
  form.GameAutoCommand_Click(1);
  for (int tick = 0; tick < 100 && w->completion.AutoplayNextReady == "Y"; ++tick) form.Timer1_Timer();
  EXPECT_EQ(w->league.Schedule[2].Status.Get(), "P");
  EXPECT_EQ(waits.Pauses, 0);
}

}  // namespace
}  // namespace tf
