// What the user sees when a game ends: the game-over window, or, by the preference to display
// the box after the game, a "Game Over!" message with the final score and the text box score
// in the report viewer.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/completion/FinishedGame.h"
#include "game/engine/completion/BoxFile.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"

namespace tf {
namespace {

using test::FinishedGame;

// What the end of the game shows: the windows it opens and the reports it displays ("report "
// and the kind), with GameInProgress as each one opened.
struct WindowLog final : HeadlessGameView, ReportDisplay {
  struct Opened {
    std::string window;
    std::string inProgress;
  };
  std::vector<Opened> opened;
  // What the game window shows under the box report, and the report, in order.
  std::vector<std::string> screen;
  void HideCoverPanel(World&) override { screen.push_back("cover hidden"); }
  void ShowOffenceFrame(World&) override { screen.push_back("offence frame"); }
  void ShowWindow(World& w, EngineWindow window) override {
    opened.push_back({window == EngineWindow::GameOver ? "game over" : "other", w.game.GameInProgress});
  }
  void StatReportXXX(World& w) override {
    opened.push_back({"report " + w.report.ReportKind, w.game.GameInProgress});
    screen.push_back("report");
  }
  void HideWindow(World& w, EngineWindow window) override {
    if (window == EngineWindow::GameScreen) opened.push_back({"game window hidden", w.game.GameInProgress});
  }
};

struct ShownGame {
  FinishedGame g;
  World& w = *g.w;
  WindowLog view;
  ShownGame(const std::string& kind, int displayBox) {
    w.services.View = &view;
    w.services.Reports = &view;
    w.game.GameKind = kind;
    w.game.InstantGame = "N";
    w.game.GameInProgress = "Y";
    w.program.BBsetup.AutoShowBoxAfterGame = static_cast<std::uint8_t>(displayBox);
    w.program.BBsetup.BoxScoreStyle = "TRADITIONA";
    StatLine& ames = g.Player(1, 1, "Ames");
    ames.RushAttempts = 3;
    ames.RushYards = 20;
    w.sides[1].RushAttemptsToday = 3;
    w.sides[1].TeamRushYards = 20;
    GameState& s = w.game;
    s.SummaryLineCount = 2;
    s.PlaySummaryLines[1].EntryDownDistance = "1-10 ";
    s.PlaySummaryLines[1].EntrySpot = "CHI 25";
    s.PlaySummaryLines[1].EntryClock = "15:00 ";
    s.PlaySummaryLines[1].EntryText = "Ames 12 yd run";
    s.PlaySummaryLines[2].EntryDownDistance = "1-10 ";
    s.PlaySummaryLines[2].EntrySpot = "CHI 37";
    s.PlaySummaryLines[2].EntryClock = "14:31 ";
    s.PlaySummaryLines[2].EntryText = "Ames 8 yd run";
    s.SummaryPlayNumbers[1] = 1;
    s.SummaryPlayNumbers[2] = 2;
  }
  std::vector<std::string> Windows() const {
    std::vector<std::string> shown;
    for (const WindowLog::Opened& o : view.opened) shown.push_back(o.window);
    return shown;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> shown;
    for (const ScriptedPrompter::Seen& m : w.services.HeadlessPrompter.Shown()) shown.push_back(m.Title + ": " + m.Text);
    return shown;
  }
};

std::vector<std::string> FileLines(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  return TextLines(std::string(bytes.begin(), bytes.end()));
}

// The preference decides between the game-over window and the box score: 1 or above 99 shows
// the box, 0 and 2 to 99 the window. An instant game shows neither, and the second monitor
// keeps its state.
TEST(GameOverDisplay, PreferenceChoosesTheWindow) {
  struct Case {
    const char* instant;
    int displayBox;
    std::vector<std::string> windows;
    int dualMonitorAfter;
  };
  const std::vector<std::string> gameOver{"game over"};
  const std::vector<std::string> report{"report BOXSCORE"};
  const Case cases[] = {
      {"N", 0, gameOver, 0}, {"N", 1, report, 0},  {"N", 2, gameOver, 0},
      {"N", 99, gameOver, 0}, {"N", 100, report, 0}, {"Y", 1, {}, 1},
  };
  for (const Case& c : cases) {
    ShownGame s("L", c.displayBox);
    s.w.game.InstantGame = c.instant;
    s.w.game.DualMonitorShown = 1;
    ProcessGameEnd(s.w);
    const std::string what = std::string(c.instant) + " " + std::to_string(c.displayBox);
    EXPECT_EQ(s.Windows(), c.windows) << what;
    EXPECT_EQ(s.w.game.DualMonitorShown, c.dualMonitorAfter) << what;
    EXPECT_EQ(FileExists(s.g.Path("TempBoxFile")), c.windows == report) << what;
  }
}

// The between-plays controller at the game's end: the game-over window (or the box), then the
// finished game's window goes, the game no longer in progress. An instant game had no window.
TEST(GameOverDisplay, ControllerHidesTheFinishedGamesWindow) {
  struct Case {
    const char* instant;
    int displayBox;
    std::vector<std::string> windows;
  };
  const Case cases[] = {
      {"N", 0, {"game over", "game window hidden"}},
      {"N", 1, {"report BOXSCORE", "game window hidden"}},
      {"Y", 0, {"game window hidden"}},
  };
  for (const Case& c : cases) {
    ShownGame s("L", c.displayBox);
    s.w.game.InstantGame = c.instant;
    s.w.game.GameStarted = "Y";
    s.w.game.GameOverFlag = "Y";
    s.w.game.GameDoneProcessed = "N";
    SetPlayBox(s.w);
    const std::string what = std::string(c.instant) + " " + std::to_string(c.displayBox);
    EXPECT_EQ(s.Windows(), c.windows) << what;
    ASSERT_FALSE(s.view.opened.empty()) << what;
    EXPECT_EQ(s.view.opened.back().inProgress, "N") << what;
    EXPECT_EQ(s.w.screen.GameWindowShown, 0) << what;
  }
}

// The box shown at once: the final score with the winner first (the visitor on a tie), then the
// box score's text as the scratch box file keeps it, stopping before the play list's closing
// "Game" line, so neither that line nor the starting lineups after it are shown.
TEST(GameOverDisplay, BoxReportShowsTheFinalScoreAndTheTextUpToTheGameLine) {
  struct Case {
    int visitor, home;
    const char* message;
    std::string mvp;  // the head names the most valuable player of the winner, who has Ames
  };
  const Case cases[] = {{17, 24, "Game Over!: Detroit 24 Chicago 17", ""},
                        {30, 3, "Game Over!: Chicago 30 Detroit 3", "MVP:Ames  "},
                        {20, 20, "Game Over!: Chicago 20 Detroit 20", "MVP:Ames  "}};
  for (const Case& c : cases) {
    ShownGame s("L", 1);
    s.g.Score(c.visitor, c.home);
    ProcessGameEnd(s.w);
    EXPECT_EQ(s.Messages(), std::vector<std::string>{c.message});

    const std::vector<std::string> shown = FileLines(s.g.Path("TEMPKVX.TXT"));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(s.w.report.ReportLines, shown);
    EXPECT_EQ(shown.front(), "10-04-2026   Temp:70 Wind:  No Line  " + c.mvp + "HFA:OFF");
    ASSERT_EQ(shown.size(), 52u);
    EXPECT_EQ(shown[50], "1-10 CHI 2515:00 Ames 12 yd run");
    EXPECT_EQ(shown[51], "1-10 CHI 3714:31 Ames 8 yd run");
    // The scratch box file holds the whole text: the closing line comes next, then the lineups.
    const BoxFileReader box(s.g.Path("TempBoxFile"));
    const auto stored = [&](long line) {
      return box.Get<BoxTextLine>(kBoxLineLength, kTextBoxFirstRecord + line - 1).Line.GetRightTrimmed();
    };
    EXPECT_EQ(stored(52), shown[51]);
    EXPECT_EQ(stored(53), "Game");
    EXPECT_EQ(stored(55), "Starting Lineups");
    ASSERT_EQ(s.view.opened.size(), 1u);
    // Under the report the game window shows its field and the offence's panel, uncovered.
    EXPECT_EQ(s.view.screen, (std::vector<std::string>{"cover hidden", "offence frame", "report"}));
    EXPECT_EQ(s.view.opened[0].inProgress, "N");  // a league game is not in progress while shown
    EXPECT_EQ(s.w.game.GameInProgress, "N");      // and the game is closed afterwards
    EXPECT_EQ(s.w.report.WorkFilePath, s.g.Path("TEMPKVX.TXT"));
    EXPECT_EQ(s.w.report.ReportKind, "BOXSCORE");
    EXPECT_EQ(s.w.report.ReportScrolling, 0);
    EXPECT_EQ(s.w.report.ReportFilmOpen, 0);
    EXPECT_EQ(s.w.windows.NewsNeedsRefresh, "Y");
    EXPECT_EQ(s.w.completion.GameEndedFlag, 1);
  }
}

// An exhibition writes no box file of its own but still shows its box, the game counted as in
// progress while it is shown. A box report that cannot be written is reported, and the game
// stays closed with its files written.
TEST(GameOverDisplay, ExhibitionBoxAndAReportThatCannotBeWritten) {
  {
    ShownGame s("E", 1);
    ProcessGameEnd(s.w);
    EXPECT_FALSE(FileExists(s.g.Path("BOX1.BOX")));
    EXPECT_TRUE(FileExists(s.g.Path("TempBoxFile")));
    ASSERT_EQ(s.view.opened.size(), 1u);
    EXPECT_EQ(s.view.opened[0].window, "report BOXSCORE");
    EXPECT_EQ(s.view.opened[0].inProgress, "Y");
    EXPECT_EQ(FileLines(s.g.Path("TEMPKVX.TXT")).size(), 52u);
  }
  ShownGame s("L", 1);
  std::filesystem::create_directory(s.g.Path("TempBoxFile"));
  ProcessGameEnd(s.w);
  const std::vector<std::string> messages = s.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].substr(0, 53), "Report Not Written!: The report could not be written:");
  EXPECT_TRUE(s.view.opened.empty());
  EXPECT_EQ(s.w.completion.GameEndedFlag, 1);
  EXPECT_EQ(s.w.game.GameDoneProcessed, "Y");
  EXPECT_TRUE(FileExists(s.g.Path("BOX1.BOX")));
}

// A game the scheduled games play hidden pauses on its end when the league asks for it and its
// Now Playing panel is up: the week's games are redrawn and the pause shown with its countdown.
TEST(GameOverDisplay, HiddenScheduledGamePausesOnItsEnd) {
  struct Pauses final : HeadlessGameView {
    int refreshes = 0;
    int redraws = 0;
    std::vector<int> pauses;
    void RefreshNowPlaying(World&) override { ++refreshes; }
    void BeginNowPlayingPause(World&, int seconds) override { pauses.push_back(seconds); }
    void RedrawScheduledGames(World&) override { ++redraws; }
  };
  struct Case {
    const char* what;
    int panelReady;
    const char* homeCoach;
    int refreshes;
    std::vector<int> pauses;
  };
  const Case cases[] = {{"hidden, panel up", 1, "C", 1, {8}},
                        {"panel not up", 0, "C", 0, {}},
                        {"a human coaches", 1, "H", 0, {}}};
  for (const Case& c : cases) {
    FinishedGame g;
    World& w = *g.w;
    Pauses view;
    w.services.View = &view;
    w.game.InstantGame = "Y";
    w.sides[1].SideCoachType = "C";
    w.sides[2].SideCoachType = c.homeCoach;
    w.completion.NowPlayingPanelReady = c.panelReady;
    w.play.Quarter = 4;
    w.league.LeagueRules.PauseEndOfGame = 1;
    w.league.LeagueRules.PauseTeams[7] = 255;
    w.league.LeagueRules.KeyPlayPauseTime = 8;
    ProcessGameEnd(w);
    EXPECT_EQ(view.refreshes, c.refreshes) << c.what;
    EXPECT_EQ(view.pauses, c.pauses) << c.what;
    EXPECT_EQ(view.redraws, static_cast<int>(c.pauses.size())) << c.what;
  }
}

}  // namespace
}  // namespace tf
