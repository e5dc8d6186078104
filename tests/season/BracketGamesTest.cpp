// Bracket games on a real league: an unplayed game is set up like a scheduled game and, with
// two computer coaches at the speed "INSTANT", played to its end at once (its end on the
// game-over window), its result written into the bracket; a played game's box score is read
// back into the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Playoffs.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "PreGameAnswers.h"
#include "season/Brackets.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::LeagueFixture;

using test::PreGameAnswers;

// What a finished game leaves in the game's globals, to set against its box score read back.
struct GameTrace {
  Arr<int, 1, 2> Score{};
  BySide<Arr<int, 1, 6>> QuarterPoints{};
  int DriveCount = 0;
  std::vector<std::string> ScoringLines;
  std::vector<std::string> DriveLines;
};

GameTrace TraceOf(const World& w) {
  GameTrace t;
  const GameState& g = w.game;
  t.Score[1] = g.Score[1];
  t.Score[2] = g.Score[2];
  t.QuarterPoints = g.QuarterPoints;
  t.DriveCount = g.DriveCount;
  for (int k = 1; k <= kScoringLines; ++k) t.ScoringLines.push_back(Trim(g.ScoringSummaryLines[k]));
  for (int k = 1; k <= g.DriveCount && k <= kDriveLines; ++k) t.DriveLines.push_back(Trim(g.DriveSummaryLines[k]));
  return t;
}

// The fixture league's 18 teams, every coach the computer at the speed "INSTANT", with the
// bracket window open on bracket 1; a game's end shows the game-over window ("Automatically
// Display Box After Game" unticked).
class BracketGames : public ::testing::Test {
 protected:
  BracketGames() : w_(league_.MakeWorld()), form_(*w_) {
    test::OpenForInstantGames(*w_);
    w_->program.BBsetup.AutoShowBoxAfterGame = 0;
    w_->services.View = &view_;
    w_->services.Prompt = &prompter_;
    w_->program.RandomGenerator.Seed(1);
    form_.Form_Load();
    form_.Form_Activate();
  }
  World& W() { return *w_; }
  PlayoffBracketRecord& Shown() { return W().league.PlayoffBrackets[1]; }
  // Seeds teams first..first+n-1 into a half (0 or 1) and pairs the bracket.
  void Seed(int half, int first, int n) {
    for (int s = 1; s <= n; ++s) Shown().SeedSlots[half * 8 + s] = first + s - 1;
  }
  PlayoffBracketRecord Saved() {
    auto copy = league_.MakeWorld();
    LoadPlayoffs(*copy);
    return copy->league.PlayoffBrackets[1];
  }
  std::string LastMessage() const { return prompter_.Shown().empty() ? "" : prompter_.Shown().back().Text; }

  LeagueFixture league_{{.Teams = 18}};
  std::unique_ptr<World> w_;
  PreGameAnswers view_;
  ScriptedPrompter prompter_;
  PlayoffBracketForm form_;
};

TEST_F(BracketGames, AnInstantGameIsPlayedAndItsWinnerMovesOn) {
  Seed(0, 1, 2);
  Seed(1, 3, 2);
  form_.PairingsCommand_Click();
  ASSERT_EQ(Shown().GameHome[13], 1);
  ASSERT_EQ(Shown().GameVisitor[13], 2);

  EXPECT_EQ(form_.GameCommand_Click(15), BracketGameAction::Refused);
  EXPECT_EQ(LastMessage(), "The Previous Round Must Be Completed Before Playing This Game!");
  EXPECT_EQ(prompter_.Shown().back().Title, "Invalid Selection!");

  ASSERT_EQ(form_.GameCommand_Click(13), BracketGameAction::GameStarted);
  const GameTrace game13 = TraceOf(W());
  EXPECT_EQ(W().game.GameSituation, "GAMEDONE");
  EXPECT_EQ(W().game.GameInProgress, "N");
  // The main window, whose activation does nothing while the display is skipped, paints again.
  EXPECT_EQ(W().game.SkipGameDisplay, "N");
  EXPECT_EQ(W().game.PlayoffGame, "Y");
  EXPECT_FALSE(form_.Visible);
  // An instant game needs no game screen; its end shows the game-over window with the score.
  EXPECT_EQ(view_.Shown, (std::vector<EngineWindow>{EngineWindow::GameSetup, EngineWindow::GameOver}));

  // The seeded game's result, with the visitor's and the home team's points.
  const PlayoffBracketRecord& br = Shown();
  EXPECT_EQ(int{br.GameVisitorScore[13]}, 13);
  EXPECT_EQ(int{br.GameHomeScore[13]}, 21);
  EXPECT_EQ(game13.Score[1], 13);
  EXPECT_EQ(game13.Score[2], 21);
  EXPECT_EQ(br.GameWinner[13], 1);
  EXPECT_EQ(br.GameHome[15], 1);
  EXPECT_EQ(br.GameVisitor[15], 0);
  EXPECT_EQ(br.GameBoxNumber[13], 1);
  EXPECT_TRUE(FileExists(league_.LeagueFolder() + "BOX1.BOX"));
  const PlayoffBracketRecord saved = Saved();
  EXPECT_EQ(saved.GameWinner[13], 1);
  EXPECT_EQ(saved.GameHome[15], 1);
  EXPECT_EQ(saved.GameBoxNumber[13], 1);

  // The championship waits for the other half's final.
  EXPECT_EQ(form_.GameCommand_Click(15), BracketGameAction::Refused);
  EXPECT_EQ(LastMessage(), "The Previous Round Must Be Completed Before Playing This Game!");

  ASSERT_EQ(form_.GameCommand_Click(14), BracketGameAction::GameStarted);
  EXPECT_EQ(Shown().GameVisitor[15], Shown().GameWinner[14]);
  EXPECT_EQ(Shown().GameBoxNumber[14], 2);

  // Game 13's box score, read back after game 14 has filled the globals with its own game.
  view_.Shown.clear();
  ASSERT_EQ(form_.GameCommand_Click(13), BracketGameAction::BoxShown);
  EXPECT_TRUE(view_.Shown.empty());
  EXPECT_EQ(W().services.HeadlessReports.Shown, 1);
  EXPECT_EQ(W().services.HeadlessReports.LastKind, "BOXSCORE");
  EXPECT_EQ(W().sides[1].SideTeamNumber, 2);
  EXPECT_EQ(W().sides[2].SideTeamNumber, 1);
  EXPECT_EQ(W().report.ReportKind, "BOXSCORE");
  EXPECT_EQ(W().report.ReportFilmOpen, 0);
  EXPECT_EQ(W().game.PlayoffGameNumber, 13);
  const GameTrace loaded = TraceOf(W());
  EXPECT_EQ(loaded.Score[1], game13.Score[1]);
  EXPECT_EQ(loaded.Score[2], game13.Score[2]);
  for (int side = 1; side <= 2; ++side)
    for (int q = 1; q <= 6; ++q) EXPECT_EQ(loaded.QuarterPoints[side][q], game13.QuarterPoints[side][q]) << side << q;
  EXPECT_EQ(loaded.DriveCount, game13.DriveCount);
  EXPECT_EQ(W().sides[1].SideTeamHeader.HomePark, league_.Content().Teams[1].Header.HomePark);
  EXPECT_EQ(W().sides[2].SideTeamHeader.HomePark, league_.Content().Teams[0].Header.HomePark);
}

TEST_F(BracketGames, TheBoxScoreReportEndsBeforeTheFirstGameLine) {
  Seed(0, 1, 1);
  Seed(1, 2, 1);
  form_.PairingsCommand_Click();
  ASSERT_EQ(form_.GameCommand_Click(15), BracketGameAction::GameStarted);
  const int number = Shown().GameBoxNumber[15];
  ASSERT_EQ(number, 1);
  // The box score's text lines are the 100-byte records from 1501; the report stops before the
  // first one that starts with "GAME" in any case.
  const std::string path = league_.LeagueFolder() + "BOX" + std::to_string(number) + ".BOX";
  std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  ASSERT_EQ(bytes.size(), 2500u * 100);  // the box file's 2,500 records of 100 bytes
  const std::vector<std::string> lines = {"Visitor 10", "Home 17", "game notes", "more"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::fill(bytes.begin() + static_cast<long>((1500 + i) * 100), bytes.begin() + static_cast<long>((1501 + i) * 100), ' ');
    std::copy(lines[i].begin(), lines[i].end(), bytes.begin() + static_cast<long>((1500 + i) * 100));
  }
  ReplaceFile(path, bytes);
  ASSERT_EQ(form_.GameCommand_Click(15), BracketGameAction::BoxShown);
  const auto text = ReadWholeFile(league_.LeagueFolder() + "TEMPKVX.TXT");
  const std::string expected = "Visitor 10\r\nHome 17\r\n";
  EXPECT_EQ(std::string(text.begin(), text.end()), expected);
}

TEST_F(BracketGames, AGameWaitsForTheRoundsBeforeIt) {
  struct Case {
    const char* Name;
    int Game;
    int UnplayedFirstRound;    // a first-round game with its teams but no result, 0 none
    bool ScorelessFirstRound;  // the first-round games ended 0-0
    bool OneTeam;              // the game's visitor is missing
    const char* Message;       // nullptr: the game is set up
  };
  const Case cases[] = {
      {"game 9 with game 6 unplayed", 9, 6, false, false, "The Previous Round Must Be Completed Before Playing This Game!"},
      {"game 13 with game 1 unplayed", 13, 1, false, false, "The Previous Round Must Be Completed Before Playing This Game!"},
      {"game 9 after the first round", 9, 0, false, false, nullptr},
      {"game 9 after a 0-0 first round", 9, 0, true, false, nullptr},
      {"game 9 with one team", 9, 0, false, true, "Only one team is listed for this game!"},
      {"an unplayed first-round game", 3, 0, false, false, nullptr},
  };
  view_.Given = PreGameAnswers::Answer::Cancel;
  for (const Case& c : cases) {
    PlayoffBracketRecord& br = Shown();
    br = PlayoffBracketRecord{};
    Seed(0, 1, 8);
    Seed(1, 11, 8);
    PairBracket(br);
    for (int g = 1; g <= 8; ++g) {
      if (g == c.UnplayedFirstRound || g == c.Game) continue;
      StoreBracketGameResult(br, g, c.ScorelessFirstRound ? 0 : 7, 0, g);
    }
    if (c.OneTeam) br.GameVisitor[c.Game] = 0;
    W().game.PlayoffGameNumber = 0;
    form_.UpdateCheck = 1;
    const std::size_t before = prompter_.Shown().size();
    const BracketGameAction done = form_.GameCommand_Click(c.Game);
    EXPECT_EQ(Saved().UpdateStats, 1) << c.Name;
    if (c.Message != nullptr) {
      EXPECT_EQ(done, BracketGameAction::Refused) << c.Name;
      ASSERT_EQ(prompter_.Shown().size(), before + 1) << c.Name;
      EXPECT_EQ(prompter_.Shown().back().Text, c.Message) << c.Name;
      EXPECT_EQ(W().game.PlayoffGameNumber, 0) << c.Name;
    } else {
      EXPECT_EQ(done, BracketGameAction::SetupCancelled) << c.Name;
      EXPECT_EQ(prompter_.Shown().size(), before) << c.Name;
      EXPECT_EQ(W().game.PlayoffGameNumber, c.Game) << c.Name;
    }
  }
  EXPECT_EQ(prompter_.Shown()[0].Title, "Invalid Selection!");
}

TEST_F(BracketGames, TheGameIsSetUpBeforeThePreGameWindow) {
  // A game that is not instant goes on on the game screen, which the test does not run.
  struct Case {
    PreGameAnswers::Answer Given;
    const char* Speed;
    BracketGameAction Expected;
    std::vector<EngineWindow> Windows;
  };
  const Case cases[] = {
      {PreGameAnswers::Answer::Cancel, "INSTANT", BracketGameAction::SetupCancelled, {EngineWindow::GameSetup}},
      {PreGameAnswers::Answer::Humans, "INSTANT", BracketGameAction::GameStarted,
       {EngineWindow::GameSetup, EngineWindow::GameScreen}},
      {PreGameAnswers::Answer::Computers, "REGULAR", BracketGameAction::GameStarted,
       {EngineWindow::GameSetup, EngineWindow::GameScreen}},
  };
  Seed(0, 1, 2);
  Seed(1, 3, 2);
  form_.PairingsCommand_Click();
  Shown().GameHome[13] = 5;  // a home team with its own park
  for (const Case& c : cases) {
    view_.Given = c.Given;
    view_.Shown.clear();
    W().program.BBsetup.CompVsCompSpeed = c.Speed;
    W().screen.GameSetupCancelled = 1;  // a cancel left from an earlier game does not count
    EXPECT_EQ(form_.GameCommand_Click(13), c.Expected);
    EXPECT_EQ(view_.Shown, c.Windows);
    const World& w = W();
    EXPECT_EQ(w.sides[1].SideTeamNumber, 2);
    EXPECT_EQ(w.sides[2].SideTeamNumber, 5);
    EXPECT_EQ(w.sides[1].SideTeamHeader.HomePark, league_.Content().Teams[1].Header.HomePark);
    EXPECT_EQ(w.game.GameParkNumber, std::max(1L, long{league_.Content().Teams[4].Header.HomePark}));
    EXPECT_EQ(w.game.PlayoffGame, "Y");
    EXPECT_EQ(w.game.PlayoffGameNumber, 13);
    EXPECT_EQ(w.game.GameKind, "L");
    EXPECT_EQ(w.game.CallingContext, "GAME");
    EXPECT_EQ(w.game.GameInProgress, "N");
    EXPECT_EQ(w.screen.LineupPlatoon, "O");
    EXPECT_EQ(w.scratch.LoopSide, 1);
    // Nothing was played.
    EXPECT_EQ(Saved().GameWinner[13], 0);
    EXPECT_FALSE(FileExists(league_.LeagueFolder() + "BOX1.BOX"));
  }
}

}  // namespace
}  // namespace tf
