// The game launchers on a real league: the globals each Play-menu launcher sets, the team
// choice's lists, labels and refusals, its "&Play" through the pre-game window to an instant
// game, the upcoming game's preview and launch, and the scenario form's checks and draws.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/Schedule.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/settings/GameSetup.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/TempFolder.h"
#include "PreGameAnswers.h"
#include "season/Brackets.h"
#include "season/GameLaunchers.h"
#include "season/ScheduledGames.h"
#include "season/TeamChoice.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::LeagueFixture;

using test::PreGameAnswers;

class Launchers : public ::testing::Test {
 protected:
  Launchers() : w_(league_.MakeWorld()) {
    test::OpenForInstantGames(*w_);
    // A game's end shows the game-over window ("Automatically Display Box After Game" unticked).
    w_->program.BBsetup.AutoShowBoxAfterGame = 0;
    SaveSetup(*w_);  // "&Play" reads the setup record again
    w_->services.View = &view_;
    w_->services.Prompt = &prompter_;
    w_->program.RandomGenerator.Seed(1);
  }
  World& W() { return *w_; }
  std::string LastMessage() const { return prompter_.Shown().empty() ? "" : prompter_.Shown().back().Text; }
  // The team list entry of a team on a side.
  static int EntryOf(const TeamChoiceForm& form, int side, int team) {
    const auto& order = form.Sides[side].TeamOrder;
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[i] == team) return static_cast<int>(i);
    return -1;
  }

  // "&Play" of the team choice for a game of this kind between these teams.
  GameLaunch PlayChosenGame(LaunchKind kind = LaunchKind::Exhibition, int visitor = 1, int home = 2) {
    SetLaunchMode(W(), kind);
    TeamChoiceForm form(W());
    form.Form_Load();
    form.Form_Activate();
    form.TeamList_Click(1, EntryOf(form, 1, visitor));
    form.TeamList_Click(2, EntryOf(form, 2, home));
    return form.PlayCommand_Click();
  }
  // The first bracket's final, teams 3 and 4 seeded into it, started from the bracket window.
  BracketGameAction PlayBracketGame() {
    PlayoffBracketForm form(W());
    form.Form_Load();
    form.Form_Activate();
    W().league.PlayoffBrackets[1].SeedSlots[1] = 3;
    W().league.PlayoffBrackets[1].SeedSlots[9] = 4;
    form.PairingsCommand_Click();
    return form.GameCommand_Click(15);
  }

  LeagueFixture league_;
  std::unique_ptr<World> w_;
  PreGameAnswers view_;
  ScriptedPrompter prompter_;
};

// ---- the Play menu's launchers -------------------------------------------------------------

TEST_F(Launchers, EachMenuLauncherSetsItsColumnOfTheModeTable) {
  struct Case {
    LaunchKind Kind;
    const char* GameKind;
    const char* ScenarioMode;
    const char* GameInProgress;    // set to "Y" before the launch
    const char* SituationSave;     // set to "Y" before
    const char* NewsNeedsRefresh;  // set to "N" before
    int AnthemPlayed;              // 1 before
    int CoinTossWinner;            // 2 before
    int SecondHalfChooser;         // 2 before
    int SideTeam;                  // 3 before
  };
  const Case cases[] = {
      {LaunchKind::Exhibition, "E", "N", "N", "N", "Y", 0, 0, 0, 3},
      {LaunchKind::UnscheduledLeague, "L", "N", "Y", "Y", "Y", 0, 2, 2, 0},
      {LaunchKind::Scenario, "E", "Y", "Y", "N", "N", 1, 0, 2, 0},
  };
  for (const Case& c : cases) {
    GameState& g = W().game;
    g.GameInProgress = "Y";
    g.SituationSaveActive = "Y";
    W().windows.NewsNeedsRefresh = "N";
    g.AnthemPlayed = 1;
    g.CoinTossWinner = 2;
    g.SecondHalfChooser = 2;
    g.ScheduledGame = g.PlayoffGame = g.InstantGame = "Y";
    g.SkipGameDisplay = "Y";
    g.DualMonitorShown = g.GameWindowClosed = 1;
    W().sides[1].SideCoachType = W().sides[2].SideCoachType = "C";
    W().sides[1].SideTeamNumber = W().sides[2].SideTeamNumber = 3;
    W().sides[1].Players[1].Age = 30;

    SetLaunchMode(W(), c.Kind);
    SCOPED_TRACE(c.GameKind + std::string(c.ScenarioMode));
    EXPECT_EQ(g.GameKind, c.GameKind);
    EXPECT_EQ(g.ScenarioMode, c.ScenarioMode);
    EXPECT_EQ(g.GameInProgress, c.GameInProgress);
    EXPECT_EQ(g.SituationSaveActive, c.SituationSave);
    EXPECT_EQ(W().windows.NewsNeedsRefresh, c.NewsNeedsRefresh);
    EXPECT_EQ(g.AnthemPlayed, c.AnthemPlayed);
    EXPECT_EQ(g.CoinTossWinner, c.CoinTossWinner);
    EXPECT_EQ(g.SecondHalfChooser, c.SecondHalfChooser);
    EXPECT_EQ(W().sides[1].SideTeamNumber, c.SideTeam);
    EXPECT_EQ(W().sides[2].SideTeamNumber, c.SideTeam);
    EXPECT_EQ(W().sides[1].SideCoachType + W().sides[2].SideCoachType, "HH");
    EXPECT_EQ(g.ScheduledGame + g.PlayoffGame + g.InstantGame + g.SkipGameDisplay.Str(), "NNNN");
    EXPECT_EQ(g.CallingContext, "GAME");
    EXPECT_EQ(g.DualMonitorShown, 0);
    EXPECT_EQ(g.GameWindowClosed, 0);
    EXPECT_EQ(int{W().sides[1].Players[1].Age}, 0);
  }
}

// ---- the team choice ------------------------------------------------------------------------

TEST(TeamChoiceOrder, TheExchangeSortOrdersByCharacterCodeAndSwapsEqualNamesAsItGoes) {
  Arr<std::string, 1, kTransferSlot> names;
  names[1] = "Boston";
  names[2] = "Boston";
  names[3] = "Atlanta";
  names[5] = "atlanta";  // small letters after capitals
  names[7] = "   ";       // blank: a free slot
  // A stable sort would give 3, 1, 2, 5: the exchange of slot 1 with slot 3 puts slot 2 first.
  EXPECT_EQ(SortedTeamOrder(names), (std::vector<int>{3, 2, 1, 5}));
}

TEST_F(Launchers, ActivationCaptionsAndListsFollowTheGameKind) {
  struct Case {
    const char* Kind;
    const char* Caption;
    bool LeaguePicture;
  };
  const Case cases[] = {{"E", "Choose teams for an exhibition game.", false},
                        {"S", "Choose teams for a scenario game.", false},
                        {"L", "Choose teams for an unscheduled league game.", true}};
  for (const Case& c : cases) {
    W().game.GameKind = c.Kind;
    TeamChoiceForm form(W());
    form.Form_Load();
    form.Form_Activate();
    EXPECT_EQ(form.Caption, c.Caption);
    EXPECT_EQ(form.LeagueGamePictureVisible, c.LeaguePicture) << c.Kind;
    EXPECT_EQ(form.Sides[1].LabelCaption, "Visiting Team");
    EXPECT_EQ(form.Sides[2].LabelCaption, "Home Team");
    ASSERT_EQ(form.Sides[1].TeamList.size(), 4u);
    EXPECT_EQ(form.Sides[1].TeamList, form.Sides[2].TeamList);
    EXPECT_EQ(form.Sides[1].FolderTeamNames[1], Trim(W().league.CityNames[1]));
  }
}

// The team choice's size: 0.95 of the screen's width by the design's proportions over the
// screen's, at most 0.95 of it; the height is the width over 1.26.
TEST_F(Launchers, TheTeamChoiceTakesItsShareOfTheScreen) {
  struct Case {
    int width, height;  // the screen, pixels of 15 twips
    double formWidth, formHeight;
  };
  const Case cases[] = {{1920, 1080, 19430.442477876106, 15420.986093552465}, {1280, 1024, 18240, 14476.190476190475}};
  for (const Case& c : cases) {
    W().services.HeadlessScreen.Size = {c.width, c.height, 15, 15};
    W().program.ScreenAspectRatio = static_cast<double>(c.width) / c.height;
    TeamChoiceForm form(W());
    form.Form_Load();
    EXPECT_NEAR(form.Width, c.formWidth, 1e-6) << c.width;
    EXPECT_NEAR(form.Height, c.formHeight, 1e-6) << c.width;
  }
}

// A side's folder is read under the hourglass: it stands from before the side's list is
// emptied until the folder's teams fill it again, and comes down when the folder cannot be read.
TEST_F(Launchers, ASidesFolderIsReadUnderTheHourglass) {
  SetLaunchMode(W(), LaunchKind::Exhibition);
  TeamChoiceForm form(W());
  form.Form_Load();
  form.Form_Activate();
  const std::size_t teams = form.Sides[2].TeamList.size();
  ASSERT_EQ(teams, 4u);
  std::vector<std::string> seen;
  form.Busy = [&](bool on) {
    seen.push_back(std::string(on ? "hourglass" : "normal") + " with " + std::to_string(form.Sides[2].TeamList.size()));
  };
  test::TempFolder other;
  Arr<std::string, 1, kTransferSlot> names;
  names[7] = "Canton";
  names[9] = "Akron";
  const std::string kept = W().program.LeagueFolder;
  W().program.LeagueFolder = other.Path();
  WriteAllCityNames(W(), names);
  W().program.LeagueFolder = kept;
  ASSERT_TRUE(form.TeamDir[2].SetPath(other.Path()));
  EXPECT_EQ(seen, (std::vector<std::string>{"hourglass with " + std::to_string(teams), "normal with 2"}));
  EXPECT_EQ(form.Sides[2].TeamList, (std::vector<std::string>{"Akron", "Canton"}));
  EXPECT_FALSE(form.BusyPointer);
  // A folder whose team names cannot be read: the pointer comes back with the failure.
  seen.clear();
  test::TempFolder broken;
  std::filesystem::create_directory(std::filesystem::path(broken.Path()) / "CITY");
  EXPECT_ANY_THROW(form.TeamDir[2].SetPath(broken.Path()));
  EXPECT_EQ(seen, (std::vector<std::string>{"hourglass with 2", "normal with 0"}));
  EXPECT_FALSE(form.BusyPointer);
}

TEST_F(Launchers, AChosenTeamShowsItsSeasonRecordColoursAndStartingLineups) {
  // Team 2 has played: 10-5-1 in its header.
  TeamRecord header = ReadTeamRecord(W(), 2);
  header.Wins = 10;
  header.Losses = 5;
  header.Ties = 1;
  WriteTeamRecord(W(), 2, header);
  struct Case {
    const char* Kind;
    int Side;
    std::string Record;
  };
  const Case cases[] = {{"L", 2, "  (10-5-1)"}, {"E", 2, ""}, {"L", 1, "  (10-5-1)"}};
  for (const Case& c : cases) {
    W().game.GameKind = c.Kind;
    TeamChoiceForm form(W());
    form.Form_Load();
    form.Form_Activate();
    form.TeamList_Click(c.Side, EntryOf(form, c.Side, 2));
    const TeamChoiceForm::SideView& s = form.Sides[c.Side];
    const std::string city = Trim(W().league.CityNames[2]);
    EXPECT_EQ(s.LabelCaption, std::to_string(league_.Team(2).Header.SeasonYear.Get()) + " " + city + c.Record + "  ")
        << c.Kind << c.Side;
    const TeamMiscRecord& misc = W().league.TeamMisc[2];
    EXPECT_EQ(s.LabelForeColor, c.Side == 1 ? misc.RoadForeColor.Get() : misc.HomeForeColor.Get());
    EXPECT_EQ(s.LabelBackColor, c.Side == 1 ? misc.RoadBackColor.Get() : misc.HomeBackColor.Get());
    EXPECT_EQ(s.RosterBackColor, s.LabelForeColor);
    EXPECT_EQ(W().sides[c.Side].SideTeamNumber, 2);
    ASSERT_EQ(s.RosterLines.size(), 14u);
    EXPECT_EQ(s.RosterLines[2], "     Offense                 " "    Defense");
    // Slot 6 of offensive formation 1 is the quarterback; every line's defence starts at
    // column 30.
    const Side& side = W().sides[c.Side];
    const int qb = side.OffenseLineups[1][6];
    ASSERT_GE(qb, 1);
    EXPECT_EQ(s.RosterLines[8].substr(0, 5 + side.PlayerFirstName[qb].size()),
              " " + fmt::format("{:<4}", W().program.Formations.OffenseSlotPositions[1][6].Str()) + side.PlayerFirstName[qb]);
    for (std::size_t k = 3; k < s.RosterLines.size(); ++k)
      EXPECT_EQ(s.RosterLines[k].substr(29, 4), fmt::format("{:<4}", W().program.Formations.DefenseSlotPositions[1][int(k) - 2].Str()));
  }
}

TEST_F(Launchers, PlayRefusesAnIncompleteOrDoubledChoiceWithItsMessage) {
  struct Case {
    const char* Kind;
    int Visitor;  // team clicked on side 1 (0: none)
    int Home;
    int KeptVisitor;  // a side's team from an earlier game, never clicked this time
    const char* Message;
  };
  const Case cases[] = {
      {"E", 0, 0, 0, kSelectTwoTeamsText},
      {"E", 1, 0, 0, kSelectTwoTeamsText},
      {"E", 0, 2, 3, kSelectTwoTeamsText},  // the kept team of the last game is no choice
      {"L", 0, 0, 0, kSelectTwoTeamsText},
      {"L", 1, 0, 0, kSelectTwoTeamsText},
      {"L", 3, 3, 0, kTeamsMustDifferText},
  };
  for (const Case& c : cases) {
    W().game.GameKind = c.Kind;
    W().sides[1].SideTeamNumber = W().sides[2].SideTeamNumber = 0;
    TeamChoiceForm form(W());
    form.Form_Load();
    form.Form_Activate();
    if (c.KeptVisitor != 0) W().sides[1].SideTeamNumber = c.KeptVisitor;
    if (c.Visitor != 0) form.TeamList_Click(1, EntryOf(form, 1, c.Visitor));
    if (c.Home != 0) form.TeamList_Click(2, EntryOf(form, 2, c.Home));
    view_.Shown.clear();
    const std::size_t before = prompter_.Shown().size();
    EXPECT_EQ(form.PlayCommand_Click(), GameLaunch::NotStarted) << c.Kind << c.Visitor << c.Home;
    ASSERT_EQ(prompter_.Shown().size(), before + 1);
    EXPECT_EQ(LastMessage(), c.Message);
    EXPECT_EQ(prompter_.Shown().back().Title, kInvalidGameTitle);
    EXPECT_TRUE(form.Visible);
    EXPECT_TRUE(view_.Shown.empty());
    EXPECT_EQ(W().game.GameInProgress, "Y");  // until Cancel
  }
}

TEST_F(Launchers, PlayGoesThroughThePreGameWindowToTheGame) {
  struct Case {
    PreGameAnswers::Answer Answer;
    const char* Speed;
    GameLaunch Result;
    bool Visible;
    std::vector<EngineWindow> Windows;
    const char* Message;
  };
  using A = PreGameAnswers::Answer;
  const Case cases[] = {
      {A::Cancel, "INSTANT", GameLaunch::SetupCancelled, true, {EngineWindow::GameSetup}, ""},
      {A::Humans, "INSTANT", GameLaunch::Coached, false, {EngineWindow::GameSetup, EngineWindow::GameScreen}, ""},
      {A::Computers, "REGULAR", GameLaunch::Watched, false, {EngineWindow::GameSetup, EngineWindow::GameScreen}, ""},
  };
  for (const Case& c : cases) {
    W().game.GameKind = "L";
    W().program.BBsetup.CompVsCompSpeed = c.Speed;
    SaveSetup(W());
    view_.Given = c.Answer;
    view_.Shown.clear();
    TeamChoiceForm form(W());
    form.Form_Load();
    form.Form_Activate();
    form.TeamList_Click(1, EntryOf(form, 1, 1));
    form.TeamList_Click(2, EntryOf(form, 2, 2));
    const std::size_t before = prompter_.Shown().size();
    EXPECT_EQ(form.PlayCommand_Click(), c.Result) << c.Speed;
    EXPECT_EQ(form.Visible, c.Visible);
    EXPECT_EQ(view_.Shown, c.Windows);
    EXPECT_EQ(prompter_.Shown().size() - before, std::string(c.Message).empty() ? 0u : 1u);
    if (!std::string(c.Message).empty()) {
      EXPECT_EQ(LastMessage(), c.Message);
    }
  }
}

// An exhibition names the folder each side's team was chosen from, for the pre-game window's
// team pictures; a league game's teams are the league folder's and name none.
TEST_F(Launchers, AnExhibitionNamesEachSidesTeamFolder) {
  struct Case {
    LaunchKind Kind;
    bool Named;
  } cases[] = {{LaunchKind::Exhibition, true}, {LaunchKind::UnscheduledLeague, false}, {LaunchKind::Exhibition, true}};
  view_.Given = PreGameAnswers::Answer::Cancel;
  for (const Case& c : cases) {
    W().game.ExhibitionTeamFolders = {};
    W().game.ExhibitionTeamFolders[2] = "/an/earlier/game/";
    ASSERT_EQ(PlayChosenGame(c.Kind, 3, 4), GameLaunch::SetupCancelled);
    for (int side = 1; side <= 2; ++side)
      EXPECT_EQ(W().game.ExhibitionTeamFolders[side], c.Named ? WithTrailingSep(W().program.LeagueFolder) : "") << side;
  }
}

TEST_F(Launchers, AnUnscheduledLeagueGameIsPlayedAtOnceAndCountsInTheStandings) {
  ASSERT_EQ(PlayChosenGame(LaunchKind::UnscheduledLeague, 3, 4), GameLaunch::Played);
  EXPECT_EQ(W().game.GameSituation, "GAMEDONE");
  EXPECT_EQ(W().game.GameInProgress, "N");
  // Nothing keeps the main window's activation from showing the league again.
  EXPECT_EQ(W().game.SkipGameDisplay, "N");
  // No game window, and the game-over window with the final score at the game's end.
  EXPECT_EQ(view_.Shown, (std::vector<EngineWindow>{EngineWindow::GameSetup, EngineWindow::GameOver}));
  const TeamRecord visitor = ReadTeamRecord(W(), 3);
  const TeamRecord home = ReadTeamRecord(W(), 4);
  EXPECT_EQ(visitor.Wins + visitor.Losses + visitor.Ties, 1);
  EXPECT_EQ(home.Wins + home.Losses + home.Ties, 1);
  EXPECT_EQ(visitor.Wins, home.Losses);
}

// A game of two computer coaches at the speed "INSTANT" from a launcher that plays it through
// the controller with no game screen: not marked instant, so its end shows the game-over window
// with the final score, and afterwards nothing keeps the main window from showing the league.
TEST_F(Launchers, AnInstantComputerGameEndsOnTheGameOverWindow) {
  struct Case {
    const char* Name;
    std::function<bool()> Launch;  // true when the launcher says it played or started the game
  };
  const Case cases[] = {
      {"an exhibition from the Play menu",
       [&] { return PlayChosenGame() == GameLaunch::Played; }},
      {"a playoff bracket's game",
       [&] { return PlayBracketGame() == BracketGameAction::GameStarted; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    view_.Shown.clear();
    ASSERT_TRUE(c.Launch());
    const GameState& g = W().game;
    EXPECT_EQ(g.GameSituation, "GAMEDONE");
    EXPECT_EQ(view_.Shown, (std::vector<EngineWindow>{EngineWindow::GameSetup, EngineWindow::GameOver}));
    EXPECT_EQ(g.InstantGame, "N");
    EXPECT_EQ(g.SkipGameDisplay, "N");
    EXPECT_EQ(g.GameInProgress, "N");
  }
}

// The pre-game window as a person answers it who coaches one side (the visitors, or the home
// team) and zooms to the second quarter's last minute at the instant speed: its OK hands both
// sides to the computer up to the zoom's moment. When the zoom's end brings the window back, he
// leaves it as it opened (his side given back). Notes the windows shown.
class ZoomingPerson final : public HeadlessGameView {
 public:
  static constexpr int kSecondQuarterLastMinute = 6;  // the zoom list's "2nd Quarter - 1 Minute"
  explicit ZoomingPerson(int side) : side_(side) {}
  void ShowWindow(World& w, EngineWindow window) override {
    Shown.push_back(window);
    if (window != EngineWindow::GameSetup) return;
    GameSetupChoices ok;
    ok.VisitorComputer = w.sides[1].SideCoachType == "C";
    ok.HomeComputer = w.sides[2].SideCoachType == "C";
    if (++setups_ == 1) {
      w.screen.GameSetupCancelled = 0;
      ok.VisitorComputer = side_ != 1;
      ok.HomeComputer = side_ != 2;
      ok.ZoomEntry = kSecondQuarterLastMinute;
    }
    ConfirmGameSetup(w, ok);
  }
  void HideCoverPanel(World&) override { ++CoversHidden; }
  std::vector<EngineWindow> Shown;
  int CoversHidden = 0;  // the zoom's end takes the cover off the game window

 private:
  int side_;
  int setups_ = 0;
};

// A zoom chosen in the pre-game window at the instant speed plays the person's game by the
// computer up to the zoom's moment and gives it back to him on the game window: from the team
// choice (an exhibition), from the Scheduled Games window (a scheduled game of the person's) and
// from a playoff bracket, whichever side the person coaches. The launcher shows the game window
// and runs the zoom; "Zoom complete!" and the preferences come at the second quarter's last
// minute, and the game goes on, his side his again, on the game window (it was played without
// one: the person's box stood in no window, or the Scheduled Games window took it for an instant
// game and played it to its end; with the home side's coach letter taken from the visitor's,
// the same for a person coaching the home team).
TEST_F(Launchers, AZoomAtTheInstantSpeedGivesThePersonHisGameOnTheGameWindow) {
  struct Case {
    const char* Name;
    std::function<bool(int)> Launch;  // true when the launcher says it started the person's game
  };
  const Case cases[] = {
      {"an exhibition from the Play menu",
       [&](int) { return PlayChosenGame() == GameLaunch::Coached; }},
      {"a scheduled game from the Scheduled Games window",
       [&](int side) {
         ScheduledGamesForm sked(W());
         ScheduledGamesDisplay display;
         sked.Display = &display;
         sked.LaunchAutoplay();
         ScheduleGameRecord& game = W().league.Schedule[1];
         game.VisitorCoach = side == 1 ? "H" : "C";
         game.HomeCoach = side == 2 ? "H" : "C";
         game.Status = "N";
         sked.PlayGamesSelected();
         return W().league.Schedule[1].Status.Get() != "P";
       }},
      {"a playoff bracket's game",
       [&](int) { return PlayBracketGame() == BracketGameAction::GameStarted; }},
  };
  for (const Case& c : cases) {
    for (const int side : {1, 2}) {
      SCOPED_TRACE(std::string(c.Name) + (side == 1 ? ", the person's visitors" : ", the person's home team"));
      const LeagueFixture league;
      w_ = league.MakeWorld();
      test::OpenForInstantGames(*w_);
      SaveSetup(*w_);
      ZoomingPerson person(side);
      w_->services.View = &person;
      ScriptedPrompter prompts;
      w_->services.Prompt = &prompts;
      w_->program.RandomGenerator.Seed(1);
      EXPECT_TRUE(c.Launch(side));
      const World& w = W();
      EXPECT_EQ(person.Shown, (std::vector<EngineWindow>{EngineWindow::GameSetup, EngineWindow::GameScreen,
                                                         EngineWindow::GameSetup}));
      std::vector<std::string> told;
      for (const ScriptedPrompter::Seen& seen : prompts.Shown()) told.push_back(seen.Text);
      EXPECT_EQ(told, std::vector<std::string>{"Zoom complete!"});
      EXPECT_EQ(person.CoversHidden, 1);
      EXPECT_EQ(w.game.GameInProgress, "Y");
      EXPECT_EQ(w.game.ZoomTarget, "N");
      EXPECT_EQ(w.game.SkipGameDisplay, "N");
      EXPECT_EQ(w.game.InstantGame, "N");
      EXPECT_EQ(w.sides[1].SideCoachType + w.sides[2].SideCoachType, side == 1 ? "HC" : "CH");
      EXPECT_EQ(w.play.Quarter, 2);
      EXPECT_LE(w.game.QuarterSecondsLeft, 60);
      w_->services.View = &view_;
      w_->services.Prompt = &prompter_;
    }
  }
}

TEST_F(Launchers, CancelPutsTheLeagueFolderBackAndEndsTheGame) {
  W().game.GameKind = "L";
  TeamChoiceForm form(W());
  form.Form_Load();
  form.Form_Activate();
  const std::string league = W().program.LeagueFolder;
  form.TeamList_Click(1, EntryOf(form, 1, 1));
  W().program.LeagueFolder = "/elsewhere/";
  W().game.GameInProgress = "Y";
  form.CancelCommand_Click();
  EXPECT_EQ(W().program.LeagueFolder, league);
  EXPECT_EQ(W().game.GameInProgress, "N");
  EXPECT_EQ(W().windows.NewsNeedsRefresh, "Y");
  EXPECT_FALSE(form.Visible);
}

// ---- the upcoming game ------------------------------------------------------------------------

TEST_F(Launchers, ThePreviewNamesBothTeamsTheWeekAndTheStadium) {
  LoadSchedule(W());
  W().league.TeamHeaders[1].Wins = 2;
  W().league.TeamHeaders[1].Ties = 1;
  W().program.Parks[3].ParkName = "Fixture Field";
  const ScheduleGameRecord& first = W().league.Schedule[1];
  W().league.TeamHeaders[first.HomeTeam].HomePark = 3;
  W().league.Schedule[1].Week = 5;
  W().scratch.SkedGameIndex = 1;
  UpcomingGamePreviewForm form(W());
  form.Form_Load();
  form.Form_Activate();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.GameDateLabel, "  Week 5  ");
  EXPECT_EQ(form.ArenaLabel, "  Fixture Field  ");
  auto expected = [&](int team) {
    std::string s = Trim(W().league.CityNames[team]);
    if (team == 1) s += " (2-0-1)";
    return s;
  };
  EXPECT_EQ(form.TeamLabel[1].Caption, expected(first.VisitorTeam));
  EXPECT_EQ(form.TeamLabel[2].Caption, expected(first.HomeTeam));
  EXPECT_EQ(form.TeamLabel[2].BackColor, W().league.TeamMisc[first.HomeTeam].HomeBackColor.Get());
  form.OkCommand_Click();
  EXPECT_EQ(form.PlayNowChosen, 0);
  EXPECT_FALSE(form.Visible);

  W().scratch.SkedGameIndex = 0;
  form.Form_Activate();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(form.GameDateLabel, "  Week 5  ");  // nothing filled
}

TEST_F(Launchers, AnUpcomingGameStartsOnlyFromPlayNow) {
  LoadSchedule(W());
  int previews = 0;
  // The header row or an empty list: nothing, not even the preview.
  EXPECT_EQ(LaunchUpcomingGame(W(), 0, [&] { return ++previews, true; }), GameLaunch::NotStarted);
  EXPECT_EQ(previews, 0);
  // The preview cancelled: every global as it was.
  W().game.GameInProgress = "N";
  W().sides[1].SideTeamNumber = 0;
  EXPECT_EQ(LaunchUpcomingGame(W(), 2, [&] { return ++previews, false; }), GameLaunch::NotStarted);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(W().scratch.SkedGameIndex, 2);
  EXPECT_EQ(W().game.GameInProgress, "N");
  EXPECT_EQ(W().sides[1].SideTeamNumber, 0);
  EXPECT_TRUE(view_.Shown.empty());

  // Play Now with computer coaches chosen in the pre-game window: played, and the schedule
  // holds the result.
  const ScheduleGameRecord game = W().league.Schedule[2];
  EXPECT_EQ(LaunchUpcomingGame(W(), 2, [] { return true; }), GameLaunch::Played);
  EXPECT_EQ(W().sides[1].SideTeamNumber, game.VisitorTeam);
  EXPECT_EQ(W().sides[2].SideTeamNumber, game.HomeTeam);
  EXPECT_EQ(view_.Shown, (std::vector<EngineWindow>{EngineWindow::GameSetup, EngineWindow::GameOver}));
  auto reread = league_.MakeWorld();
  LoadLeague(*reread);
  LoadSchedule(*reread);
  EXPECT_EQ(reread->league.Schedule[2].Status.Get(), "P");
  EXPECT_EQ(std::string(reread->league.Schedule[1].Status.Get()), "U");
}

// The main window's upcoming game is drawn in the month of its own week, whatever week the
// main window shows and whatever month an earlier game left in the pre-game window.
TEST_F(Launchers, AnUpcomingGameIsDrawnInTheMonthOfItsWeek) {
  LoadSchedule(W());
  view_.Given = PreGameAnswers::Answer::Cancel;
  struct Case {
    int Week;
    int Month;
  } cases[] = {{1, 8}, {9, 10}, {17, 0}};
  for (const Case c : cases) {
    W().league.Schedule[2].Week = c.Week;
    W().scratch.CurrentWeek = 18 - c.Week;
    W().game.GameMonthIndex = c.Month == 0 ? 8 : 0;
    EXPECT_EQ(LaunchUpcomingGame(W(), 2, [] { return true; }), GameLaunch::SetupCancelled) << c.Week;
    EXPECT_EQ(W().game.GameMonthIndex, c.Month) << "week " << c.Week;
  }
}

// ---- the scenario form --------------------------------------------------------------------------

class Scenario : public Launchers {
 protected:
  Scenario() : form_(W()) {
    W().league.LeagueRules.QuarterMinutes = 15;
    W().program.Random = &random_;
    form_.Form_Activate();
  }
  void Type(const char* quarter, const char* minutes, const char* seconds, const char* down, const char* toGo,
            const char* toGoal) {
    form_.QuarterText = quarter;
    form_.MinutesText = minutes;
    form_.SecondsText = seconds;
    form_.DownText = down;
    form_.ToGoText = toGo;
    form_.YardsToGoalText = toGoal;
  }
  ConstantRandom rest_{0.99};  // draws past a script: no score, no possession change
  ScriptedRandom random_;
  ScenarioForm form_;
};

TEST_F(Scenario, OkChecksEachEntryOnBothSidesOfItsBounds) {
  struct Case {
    const char* Quarter;
    const char* Minutes;
    const char* Seconds;
    const char* Down;
    const char* ToGo;
    const char* ToGoal;
    const char* Message;  // "" accepted
  };
  const Case cases[] = {
      {"0", "5", "0", "1", "10", "80", "Invalid Quarter!"},
      {"6", "5", "0", "1", "10", "80", "Invalid Quarter!"},
      {"5", "5", "0", "1", "10", "80", ""},
      {"2", "0", "0", "1", "10", "80", "Invalid Time!"},
      {"2", "0", "1", "1", "10", "80", ""},
      {"2", "15", "0", "1", "10", "80", ""},
      {"2", "15", "1", "1", "10", "80", "Invalid Time!"},
      {"2", "5", "", "0", "10", "80", "Invalid Down!"},
      {"2", "5", "", "5", "10", "80", "Invalid Down!"},
      {"2", "5", "", "4", "-1", "80", "Invalid To Go Distance!"},
      {"2", "5", "", "4", "99", "99", ""},
      {"2", "5", "", "4", "100", "80", "Invalid To Go Distance!"},
      {"2", "5", "", "4", "0", "-1", "Invalid To Goal Distance!"},
      {"2", "5", "", "4", "0", "100", "Invalid To Goal Distance!"},
  };
  for (const Case& c : cases) {
    Type(c.Quarter, c.Minutes, c.Seconds, c.Down, c.ToGo, c.ToGoal);
    form_.Visible = true;
    const std::size_t before = prompter_.Shown().size();
    const bool accepted = form_.Command1_Click();
    SCOPED_TRACE(std::string(c.Quarter) + " " + c.Minutes + ":" + c.Seconds + " " + c.Down + " " + c.ToGo + " " +
                 c.ToGoal);
    EXPECT_EQ(accepted, std::string(c.Message).empty());
    EXPECT_EQ(form_.Visible, !accepted);
    if (!accepted) {
      ASSERT_EQ(prompter_.Shown().size(), before + 1);
      EXPECT_EQ(LastMessage(), c.Message);
      EXPECT_EQ(prompter_.Shown().back().Title, c.Message);
    }
  }
}

TEST_F(Scenario, OkSetsTheSituationWarningHeadingAndPossession) {
  struct Case {
    const char* Quarter;
    const char* Minutes;
    const char* Seconds;
    int Possession;  // list entry from 0
    int ToGo;
    std::string Warning1, Warning2;
    const char* Heading;
    int Offense;
    const char* Situation;
  };
  const Case cases[] = {
      {"4", "1", "30", 0, 5, "N", "Y", "4th Quarter", 1, "OFFENSE"},
      {"2", "1", "59", 1, 5, "Y", "N", "2nd Quarter", 2, "OFFENSE"},
      {"2", "2", "0", 2, 5, "N", "N", "2nd Quarter", 2, "KICKOFF"},
      {"3", "1", "0", 3, 5, "N", "N", "3rd Quarter", 1, "KICKOFF"},
  };
  for (const Case& c : cases) {
    W().game.TwoMinuteWarningGiven[1] = W().game.TwoMinuteWarningGiven[2] = "N";
    W().game.PlaySummaryLines[1].OffenseCallCaption = "1st Quarter";
    Type(c.Quarter, c.Minutes, c.Seconds, "3", "10", "5");
    form_.VisitorScore = "14";
    form_.HomeScore = "x";
    form_.PossessionIndex = c.Possession;
    ASSERT_TRUE(form_.Command1_Click());
    const PlayState& p = W().play;
    EXPECT_EQ(p.YardsToGo, c.ToGo);  // never more than the yards to the goal
    EXPECT_EQ(p.YardsToGoal, 5);
    EXPECT_EQ(p.Down, 3);
    EXPECT_EQ(W().game.TwoMinuteWarningGiven[1], c.Warning1) << c.Quarter;
    EXPECT_EQ(W().game.TwoMinuteWarningGiven[2], c.Warning2) << c.Quarter;
    EXPECT_EQ(W().game.PlaySummaryLines[1].OffenseCallCaption.GetRightTrimmed(), c.Heading);
    EXPECT_EQ(p.OffenseSide, c.Offense);
    EXPECT_EQ(p.DefenseSide, 3 - c.Offense);
    EXPECT_EQ(W().game.GameSituation, c.Situation);
    EXPECT_EQ(W().game.Score[1], 14);
    EXPECT_EQ(W().game.Score[2], 0);
  }
}

TEST_F(Scenario, TheRandomEntryOfThePossessionListDrawsOneOfTheFour) {
  Type("2", "5", "0", "1", "10", "80");
  form_.PossessionIndex = 4;  // "Random"
  ASSERT_EQ(form_.PossessionItems.size(), 5u);
  EXPECT_EQ(form_.PossessionItems[4], "Random");
  random_.PushUpTo(4, 3);
  ASSERT_TRUE(form_.Command1_Click());
  EXPECT_EQ(W().game.GameSituation, "KICKOFF");
  EXPECT_EQ(W().play.OffenseSide, 2);
}

TEST_F(Scenario, AFullGameAsksToBecomeALeagueGame) {
  random_.ContinueWith(&rest_);  // the team loads draw
  for (const int answer : {MsgNo, MsgYes}) {
    W().game.GameKind = "E";
    W().game.ScenarioMode = "Y";
    W().sides[1].SideTeamNumber = 1;
    W().sides[2].SideTeamNumber = 2;
    W().sides[1].SideTeamHeader = {};
    Type("1", "15", "", "1", "10", "80");
    prompter_.Expect(answer);
    ASSERT_TRUE(form_.Command1_Click());
    EXPECT_EQ(prompter_.Shown().back().Title, "Change to league game?");
    EXPECT_EQ(W().game.GameKind, answer == MsgYes ? "L" : "E");
    EXPECT_EQ(W().game.ScenarioMode, answer == MsgYes ? "N" : "Y");
    // Yes reloads both teams.
    EXPECT_EQ(Trim(W().sides[1].SideTeamHeader.City.Get()).empty(), answer == MsgNo);
  }
}

TEST_F(Scenario, ClosingDropsTheScenarioWithoutOksChecks) {
  Type("9", "", "", "0", "", "");  // every entry invalid: OK would refuse
  W().game.GameInProgress = "Y";
  const std::size_t before = prompter_.Shown().size();
  form_.Form_QueryUnload();
  EXPECT_EQ(prompter_.Shown().size(), before);
  EXPECT_EQ(W().screen.GameSetupCancelled, 1);
  EXPECT_EQ(W().game.GameInProgress, "N");
  EXPECT_FALSE(form_.Visible);
}

TEST_F(Scenario, RandomDrawsTheSituationThenOneScoringChanceEveryNinetySeconds) {
  struct Case {
    long Quarter, Minutes, Seconds;  // seconds as drawn (the text is one less)
    long Chances;
  };
  // 4th quarter 1:00 left: (3600 - 60) / 90 = 39.33, 39 chances; 1st quarter 8:15 left:
  // (3600 - 3195) / 90 = 4.5, to the even 4; 1st quarter 15:00: none.
  const Case cases[] = {{4, 1, 1, 39}, {1, 8, 16, 4}, {1, 15, 1, 0}};
  for (const Case& c : cases) {
    random_.PushUpTo(4, c.Quarter);
    random_.PushUpTo(15, c.Minutes);
    random_.PushUpTo(60, c.Seconds);
    random_.PushUpTo(4, 2);   // down
    random_.PushUpTo(10, 4);  // to go: a long one
    random_.PushUpTo(30, 17);
    random_.PushUpTo(99, 40);  // yards to goal, replaced
    random_.PushUpTo(5, 4);
    random_.PushUpTo(60, 12);
    random_.PushUpTo(4, 2);  // possession
    // Each chance: the side, then the kind; a touchdown asks whether the extra point missed.
    for (long n = 1; n <= c.Chances; ++n) {
      const long side = n % 2 + 1;
      random_.PushUpTo(2, side);
      switch (n % 4) {
        case 0:
          random_.PushUpTo(100, 12);
          random_.PushUpTo(30, 1);  // missed: 6
          break;
        case 1:
          random_.PushUpTo(100, 1);
          random_.PushUpTo(30, 2);  // 7
          break;
        case 2:
          random_.PushUpTo(100, 18);  // 3
          break;
        default:
          random_.PushUpTo(100, 19);
          random_.PushUpTo(10, 1);  // 2
          break;
      }
    }
    long expected[3] = {0, 0, 0};
    for (long n = 1; n <= c.Chances; ++n) expected[n % 2 + 1] += (n % 4 == 0 ? 6 : n % 4 == 1 ? 7 : n % 4 == 2 ? 3 : 2);
    if (c.Quarter == 1 && c.Minutes == 15) prompter_.Expect(MsgNo);
    ASSERT_TRUE(form_.RANDOMCommand_Click()) << c.Quarter;
    EXPECT_EQ(form_.QuarterText, std::to_string(c.Quarter));
    EXPECT_EQ(form_.SecondsText, c.Minutes == 15 ? "" : std::to_string(c.Seconds - 1));
    EXPECT_EQ(form_.DownText, "2");
    EXPECT_EQ(form_.ToGoText, "17");
    EXPECT_EQ(form_.YardsToGoalText, "32");
    EXPECT_EQ(form_.PossessionIndex, 1);
    EXPECT_EQ(W().game.Score[1], expected[1]) << c.Quarter;
    EXPECT_EQ(W().game.Score[2], expected[2]) << c.Quarter;
    EXPECT_EQ(form_.VisitorScore, std::to_string(expected[1]));
    EXPECT_EQ(W().play.YardsToGo, 17);
    EXPECT_EQ(W().play.OffenseSide, 2);
  }
}

TEST_F(Scenario, ShortToGoAndTheKeptYardsToGoalComeFromTheirOwnDraws) {
  // r = 2 draws the to-go distance from 10; a fifth draw of 5 keeps the first yards to goal.
  random_.PushUpTo(4, 3);
  random_.PushUpTo(15, 7);
  random_.PushUpTo(60, 31);
  random_.PushUpTo(4, 4);
  random_.PushUpTo(10, 2);
  random_.PushUpTo(10, 6);
  random_.PushUpTo(99, 71);
  random_.PushUpTo(5, 5);
  random_.PushUpTo(4, 1);
  random_.ContinueWith(&rest_);
  ASSERT_TRUE(form_.RANDOMCommand_Click());
  EXPECT_EQ(form_.ToGoText, "6");
  EXPECT_EQ(form_.YardsToGoalText, "71");
  EXPECT_EQ(form_.MinutesText, "7");
  EXPECT_EQ(form_.SecondsText, "30");
  EXPECT_EQ(W().game.QuarterSecondsLeft, 450);
  EXPECT_EQ(W().coach.GameSecondsLeft, 450 + 900);
}

}  // namespace
}  // namespace tf
