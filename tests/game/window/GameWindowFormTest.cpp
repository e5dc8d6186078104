// The game window's form model: its layout at pinned window sizes, the play clock and the menu
// guard, the close request, the field scenes of a fixture snap (start spots, rows and golden
// scenes, horizontal and vertical), the scoreboard's texts, and a watched game driven by the
// window's own procedures and timer that ends as the headless game does.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/CrashPoints.h"
#include "fixtures/GameDriver.h"
#include "fixtures/Golden.h"
#include "fixtures/TempFolder.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/PlayClockFixture.h"
#include "fixtures/TempFolder.h"
#include "game/coach/ComputerCoach.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/window/FieldScene.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/Scoreboard.h"
#include "model/World.h"
#include "SnapFixture.h"

namespace tf {
namespace {

// The league the window tests share: building it writes a league folder.
const test::LeagueFixture& League() { return test::WindowLeague(); }

// --- Layout at pinned window sizes ----------------------------------------------------------

struct LayoutCase {
  const char* Name;
  double Width, Height;
  int FieldLayout;
  double ScoreboardHeight, OffenseWidth, OffenseHeight, OffenseTop, OffenseLeft;
  double FieldWidth, FieldHeight, FieldTop, FieldLeft;
  double PbpWidth, PbpLeft, InfoLeft;
};

class GameWindowLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GameWindowLayout, RegionsFollowTheWindowSize) {
  const LayoutCase& c = GetParam();
  std::unique_ptr<World> w = League().MakeWorld();
  w->program.BBsetup.FieldLayout = static_cast<std::uint8_t>(c.FieldLayout);
  GameForm form(*w);
  form.Width = c.Width;
  form.Height = c.Height;
  form.Form_Load();
  constexpr double kTolerance = 0.01;
  EXPECT_NEAR(form.Picture1.Height, c.ScoreboardHeight, kTolerance);
  EXPECT_NEAR(form.Picture1.Width, c.Width - 60, kTolerance);
  EXPECT_NEAR(form.OffenseFrame.Width, c.OffenseWidth, kTolerance);
  EXPECT_NEAR(form.OffenseFrame.Height, c.OffenseHeight, kTolerance);
  EXPECT_NEAR(form.OffenseFrame.Top, c.OffenseTop, kTolerance);
  EXPECT_NEAR(form.OffenseFrame.Left, c.OffenseLeft, kTolerance);
  EXPECT_NEAR(form.FieldPicture.Width, c.FieldWidth, kTolerance);
  EXPECT_NEAR(form.FieldPicture.Height, c.FieldHeight, kTolerance);
  EXPECT_NEAR(form.FieldPicture.Top, c.FieldTop, kTolerance);
  EXPECT_NEAR(form.FieldPicture.Left, c.FieldLeft, kTolerance);
  EXPECT_NEAR(form.PbpPicture.Width, c.PbpWidth, kTolerance);
  EXPECT_NEAR(form.PbpPicture.Left, c.PbpLeft, kTolerance);
  EXPECT_NEAR(form.InfoTab.Left, c.InfoLeft, kTolerance);
  // The other panels take the offensive panel's place.
  for (const Control* panel : {&form.DefenseFrame, &form.SpecialTeamsFrame, &form.SpectatorPicture, &form.HidePicture}) {
    EXPECT_EQ(panel->Left, form.OffenseFrame.Left);
    EXPECT_EQ(panel->Top, form.OffenseFrame.Top);
    EXPECT_EQ(panel->Width, form.OffenseFrame.Width);
    EXPECT_EQ(panel->Height, form.OffenseFrame.Height);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GameWindowLayout,
    ::testing::Values(
        LayoutCase{"SmallHorizontal", 15360, 11520, 0, 750.72, 7604.114, 5312.64, 6207.36, 3872.943, 12288, 5388.733,
                   784.674, 1536, 3764, 37.140, 11558.860},
        LayoutCase{"ReferenceHorizontal", 16800, 12000, 0, 782, 8317, 5534, 6466, 4236.5, 13440, 5610.316, 818.842,
                   1680, 4116, 40.621, 12643.379},
        LayoutCase{"LargeHorizontal", 38400, 21600, 0, 1407.6, 19010.286, 9961.2, 11638.8, 9689.857, 30720, 9992.463,
                   1526.968, 3840, 9410, 92.849, 28897.151},
        LayoutCase{"ReferenceVertical", 16800, 12000, 1, 782, 8317, 5534, 6446, 8383, 8317, 11218, 845.158, 50, 4116,
                   8383, 12584},
        LayoutCase{"SmallVertical", 15360, 11520, 1, 750.72, 7604.114, 5312.64, 6187.36, 7655.886, 7604.114, 10769.28,
                   811.352, 50, 3764, 7655.886, 11496}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.Name); });

TEST(GameWindowLayoutGuard, AMinimisedWindowIsNotLaidOut) {
  std::unique_ptr<World> w = League().MakeWorld();
  GameForm form(*w);
  form.Width = 16800;
  form.Height = 12000;
  form.Form_Load();
  const double before = form.OffenseFrame.Height;
  form.Form_Resize(16800, 999);
  EXPECT_EQ(form.OffenseFrame.Height, before);
}

TEST(GameWindowLayoutPanels, EveryResizeLaysBothPlayCallingPanelsOut) {
  // One window resized in turn: each pass lays the offensive panel's inside out for the new
  // size, and the defensive panel copies its info bar (overhanging by 15 twips at each side and
  // 15 x H at the foot) and its title's top; the defensive buttons stand on that bar.
  struct Case {
    const char* Name;
    double Width, Height;
  };
  std::unique_ptr<World> w = League().MakeWorld();
  GameForm form(*w);
  form.Width = 15360;
  form.Height = 11520;
  form.Form_Load();
  for (const Case& c : {Case{"reference", 16800, 12000}, Case{"large", 38400, 21600}, Case{"small", 15360, 11520}}) {
    SCOPED_TRACE(c.Name);
    form.Form_Resize(c.Width, c.Height);
    const double H = c.Height / 11400 * 0.95;
    const double W = c.Width / 16800;
    const double FW = 8317 * W;
    const double FH = (c.Height - 782 * H - 150 * H) / 2;
    const Control& bar = form.Offense.OffenseInfoBar;
    EXPECT_DOUBLE_EQ(form.Offense.OffenseFrame.Width, FW);
    EXPECT_DOUBLE_EQ(bar.Left, -15);
    EXPECT_DOUBLE_EQ(bar.Width, FW + 30);
    EXPECT_DOUBLE_EQ(bar.Height, 260 * H);
    EXPECT_DOUBLE_EQ(bar.Top, FH - 260 * H + 15 * H);
    EXPECT_DOUBLE_EQ(bar.FontSize, 9 * H);
    EXPECT_DOUBLE_EQ(form.Offense.OffLabelPicture.Width, FW - (1380 + 2383 + 50) * W - 50 * W);
    const Control& copied = form.Defense.DefenseInfoBar;
    EXPECT_EQ(copied.Left, bar.Left);
    EXPECT_EQ(copied.Top, bar.Top);
    EXPECT_EQ(copied.Width, bar.Width);
    EXPECT_EQ(copied.Height, bar.Height);
    EXPECT_EQ(copied.FontSize, bar.FontSize);
    EXPECT_DOUBLE_EQ(form.Defense.DefPlayCallTeamLabel.Top, 60 * H);
    EXPECT_DOUBLE_EQ(form.Defense.DefenseComputerCommand.Bottom(), FH - 260 * H - 40 * H);
    // The down and distance stands over the formation list in the title's height.
    const Control& down = form.Offense.OffenseDownAndDistanceLabel;
    EXPECT_DOUBLE_EQ(down.Left, 65 * W);
    EXPECT_DOUBLE_EQ(down.Width, 1244 * W);
    EXPECT_DOUBLE_EQ(down.Top, 60 * H);
    EXPECT_DOUBLE_EQ(down.Height, 300 * H);
  }
}

// --- The play clock and the menu guard ------------------------------------------------------

struct ClockCase {
  const char* Name;
  int Seconds;          // PlayClockSeconds before the tick
  int InjuryPause;
  int TimeoutJustCalled;
  const char* Caption;  // after the tick
  int SecondsAfter;
  bool MenuRefused;     // the menu guard with that caption showing
};

class PlayClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(PlayClock, CaptionAndMenuGuard) {
  const ClockCase& c = GetParam();
  std::unique_ptr<World> w = League().MakeWorld();
  GameForm form(*w);
  form.Form_Load();
  World& world = *w;
  test::StartPlayClock(world, form, "OFFENSE", c.Seconds);
  world.screen.InjuryClockPause = c.InjuryPause;
  world.game.TimeoutJustCalled = c.TimeoutJustCalled;
  form.Timer1_Timer();
  EXPECT_EQ(form.PlayClockLabel.Caption, c.Caption);
  EXPECT_EQ(world.screen.PlayClockSeconds, c.SecondsAfter);
  form.CheckValidGameMenuChoice();
  EXPECT_EQ(world.screen.MenuChoiceValid, c.MenuRefused ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, PlayClock,
    ::testing::Values(ClockCase{"TenToNine", 10, 0, 0, " :09 ", 9, false},
                      ClockCase{"SevenToSix", 7, 0, 0, " :06 ", 6, false},
                      ClockCase{"SixToFiveRefusesMenus", 6, 0, 0, " :05 ", 5, true},
                      ClockCase{"InjuryPauseHoldsTheClock", 20, 1, 0, " Injury ", 20, true},
                      ClockCase{"TimeoutPauseHoldsTheClock", 20, 0, 1, " Timeout ", 20, true}),
    [](const ::testing::TestParamInfo<ClockCase>& param) { return std::string(param.param.Name); });

// Where the play clock does not count: under the match-up panel, under the penalty decision,
// on the internet opponent's turn, in an internet league without the play clock (hidden); an
// injury that stops no clock does not hold it. At zero on offence the play's lines are erased.
TEST(PlayClock, WaitsWhereItMayNotCount) {
  struct Case {
    const char* Name;
    bool Matchup;
    bool Penalty;
    const char* Hosting;
    int MyTurn;
    int LeagueClock;  // InternetPlayClock
    int InjuryPause;
    int InjuryNoStop;
    int SecondsAfter;
    bool Shown;
  };
  const Case cases[] = {
      {"Counts", false, false, "N", 0, 0, 0, 0, 9, true},
      {"UnderTheMatchupPanel", true, false, "N", 0, 0, 0, 0, 10, true},
      {"UnderThePenaltyDecision", false, true, "N", 0, 0, 0, 0, 10, true},
      {"TheOpponentsTurn", false, false, "Y", 0, 1, 0, 0, 10, true},
      {"ThisMachinesTurn", false, false, "Y", 1, 1, 0, 0, 9, true},
      {"NoInternetPlayClock", false, false, "Y", 1, 0, 0, 0, 10, false},
      {"InjuryWithoutAStop", false, false, "N", 0, 0, 1, 1, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<World> w = League().MakeWorld();
    World& world = *w;
    GameForm form(world);
    form.Form_Load();
    test::StartPlayClock(world, form, "OFFENSE", 10);
    form.Defense.MatchupPicture.Visible = c.Matchup;
    form.Dialogs.Referee.Visible = c.Penalty;
    world.net.InternetHosting = c.Hosting;
    world.net.InternetMyTurn = c.MyTurn;
    world.league.LeagueRules.InternetPlayClock = static_cast<std::uint8_t>(c.LeagueClock);
    world.screen.InjuryClockPause = c.InjuryPause;
    world.play.InjuryNoClockStop = c.InjuryNoStop;
    form.Timer1_Timer();
    EXPECT_EQ(world.screen.PlayClockSeconds, c.SecondsAfter);
    EXPECT_EQ(form.PlayClockLabel.Visible, c.Shown);
  }
  // At zero on offence: the delay's lines start from nothing (its play waits for the clock).
  std::unique_ptr<World> w = League().MakeWorld();
  World& world = *w;
  ManualFormClock clock;
  world.services.Clock = &clock;
  GameForm form(world);
  form.Form_Load();
  test::StartPlayClock(world, form, "OFFENSE", 1);
  world.narration.PlayTextLines[1] = "the last play";
  world.narration.PlayTextLines[7] = "its seventh line";
  form.Timer1_Timer();
  EXPECT_EQ(world.play.OffensivePlayCall, "DELAY");
  EXPECT_EQ(world.narration.PlayTextLines[1], "");
  EXPECT_EQ(world.narration.PlayTextLines[7], "");
  world.services.Clock = nullptr;
}

// The running clock's label blinks in a half's last 150 seconds, on the panel that shows it:
// hidden for 200 ms, shown for 600; not in the first and third quarters, with more time left,
// with the clock stopped, nor on a stopped clock's red label.
TEST(PlayClock, TheRunningClockBlinksLateInAHalf) {
  struct Case {
    const char* Name;
    int Quarter;
    long Seconds;
    const char* Stopped;
    bool Defence;
    bool Red;
    bool Blinks;
  };
  const Case cases[] = {
      {"SecondQuarter", 2, 150, "N", false, false, true},  {"FourthQuarter", 4, 30, "N", false, false, true},
      {"Overtime", 5, 100, "N", false, false, true},       {"OnDefence", 2, 120, "N", true, false, true},
      {"FirstQuarter", 1, 100, "N", false, false, false},  {"ThirdQuarter", 3, 100, "N", false, false, false},
      {"MoreTimeLeft", 2, 151, "N", false, false, false},  {"ClockStopped", 2, 100, "Y", false, false, false},
      {"RedLabel", 4, 100, "N", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<World> w = League().MakeWorld();
    World& world = *w;
    ManualFormClock clock;
    world.services.Clock = &clock;
    GameForm form(world);
    form.Form_Load();
    world.game.GameInProgress = "Y";
    world.play.Quarter = c.Quarter;
    world.game.QuarterSecondsLeft = c.Seconds;
    world.game.ClockStopped = c.Stopped;
    Control& label = c.Defence ? form.Defense.DefenseClockRunningLabel : form.ClockRunningLabel;
    (c.Defence ? form.DefenseFrame : form.OffenseFrame).Visible = true;
    label.Visible = true;
    label.BackColor = c.Red ? kStatusRed : kClockRunningGreen;
    // A first tick, then the timer it sets again for each next one.
    std::string seen;
    for (int ms = 0; ms <= 1100; ++ms) {
      const bool before = label.Visible;
      if (ms == 0) form.ClockRunningTimer_Timer();
      else clock.Advance(1);
      if (label.Visible != before) seen += std::to_string(ms) + (label.Visible ? "+" : "-") + " ";
    }
    EXPECT_EQ(seen, c.Blinks ? "0- 200+ 800- 1000+ " : "");
    if (c.Blinks) {
      EXPECT_EQ(form.Defense.DefenseClockRunningLabel.Visible, label.Visible);
    }
    world.services.Clock = nullptr;
  }
}

// In its last five seconds (five down to one showing) the play clock closes an open scouting
// report: the tick runs while the window shows, as the window's loop runs the game window's
// timers.
TEST(PlayClock, LastFiveSecondsCloseTheScoutingReport) {
  struct Case {
    int Seconds;  // before the tick
    const char* Situation;
    bool Closed;
  };
  const Case cases[] = {{7, "OFFENSE", false}, {6, "OFFENSE", true}, {2, "OFFENSE", true},
                        {6, "DEFENSE", true},  {3, "DEFENSE", true}, {9, "DEFENSE", false}};
  for (const Case& c : cases) {
    std::unique_ptr<World> w = League().MakeWorld();
    World& world = *w;
    GameForm form(world);
    form.Form_Load();
    test::StartPlayClock(world, form, c.Situation, c.Seconds);
    int closes = 0;
    WindowRegistry& windows = world.services.Windows;
    windows.Register(FormId::FBScout, [&](World&) {
      windows.SetCloser(FormId::FBScout, [&] { ++closes; });
      form.Timer1_Timer();
    });
    windows.Open(world, FormId::FBScout);
    EXPECT_EQ(world.screen.PlayClockSeconds, c.Seconds - 1) << c.Seconds << c.Situation;
    EXPECT_EQ(closes, c.Closed ? 1 : 0) << c.Seconds << c.Situation;
  }
}

TEST(PlayClockGuard, HiddenClockAndGamePhasesDecideTheMenus) {
  std::unique_ptr<World> w = League().MakeWorld();
  GameForm form(*w);
  form.Form_Load();
  World& world = *w;
  world.game.GameSituation = "OFFENSE";
  form.PlayClockLabel.Visible = false;
  form.PlayClockLabel.Caption = " :02 ";
  form.CheckValidGameMenuChoice();
  EXPECT_EQ(world.screen.MenuChoiceValid, 1) << "a hidden play clock refuses nothing";
  struct Refusal {
    const char* Situation;
    int Tempo;
    const char* FirstDown;
    int Valid;
  };
  for (const Refusal& r : {Refusal{"KICKRETURN-2", 0, "", 0}, Refusal{"PUNTRETURN-2", 0, "", 0},
                           Refusal{"OFFENSE-AUDIBLE", 0, "", 0}, Refusal{"OFFENSE", 1, "", 0},
                           Refusal{"OFFENSE", 1, "GOOD", 1}, Refusal{"DEFENSE", 0, "", 1}}) {
    world.game.GameSituation = r.Situation;
    world.play.OffenseTempo = r.Tempo;
    world.play.FirstDownCall = r.FirstDown;
    const int beeps = world.services.Prompt->Beeps;
    form.CheckValidGameMenuChoice();
    EXPECT_EQ(world.screen.MenuChoiceValid, r.Valid) << r.Situation << " tempo " << r.Tempo;
    EXPECT_EQ(world.services.Prompt->Beeps - beeps, r.Valid == 1 ? 0 : 1) << r.Situation;
  }
}

// --- The zoom menu by the clock ------------------------------------------------------------

// Each entry's moment: an entry whose moment has passed is disabled, the rest stay open. The
// strings list the thirteen entries, "1" open and "0" disabled.
TEST(ZoomMenu, EntriesWhoseMomentHasPassedAreDisabled) {
  std::unique_ptr<World> w = League().MakeWorld();
  GameForm form(*w);
  form.Form_Load();
  struct Case {
    int Quarter;
    long SecondsLeft;
    const char* Hosting;
    const char* Open;
  };
  for (const Case& c : {Case{1, 900, "N", "1111111111111"}, Case{1, 360, "N", "1111111111111"},
                        Case{1, 359, "N", "0111111111111"}, Case{2, 900, "N", "0011111111111"},
                        Case{2, 360, "N", "0011111111111"}, Case{2, 359, "N", "0001111111111"},
                        Case{2, 179, "N", "0000111111111"}, Case{2, 119, "N", "0000011111111"},
                        Case{2, 59, "N", "0000001111111"}, Case{3, 600, "N", "0000000111111"},
                        Case{3, 359, "N", "0000000011111"}, Case{3, 10, "N", "0000000011111"},
                        Case{4, 400, "N", "0000000001111"}, Case{4, 150, "N", "0000000000011"},
                        Case{4, 120, "N", "0000000000011"}, Case{4, 119, "N", "0000000000001"},
                        Case{4, 59, "N", "0000000000000"}, Case{5, 30, "N", "1111111111111"},
                        Case{1, 900, "Y", "0000000000000"}}) {
    w->play.Quarter = c.Quarter;
    w->game.QuarterSecondsLeft = c.SecondsLeft;
    w->net.InternetHosting = c.Hosting;
    form.RefreshMenus();
    std::string open;
    for (const MenuItem& item : form.FindMenuItem("ZoomMainMenu")->Items) open += item.Available ? '1' : '0';
    EXPECT_EQ(open, c.Open) << "quarter " << c.Quarter << " with " << c.SecondsLeft << " seconds";
  }
}

// --- The close request ----------------------------------------------------------------------

class ClosePrompter final : public Prompter {
 public:
  int Answer = MsgNo;
  std::vector<std::string> Titles;
  std::vector<std::string> Texts;
  int Ask(const std::string& text, const std::string& title, MsgButtons, MsgIcon) override {
    Titles.push_back(title);
    Texts.push_back(text);
    return Answer;
  }
};

TEST(GameWindowClose, AsksAndEndsTheGameAsTheSituationAllows) {
  struct Case {
    const char* Situation;
    const char* Coach;  // both sides
    int Answer;
    bool Closes;
    const char* Title;  // the box shown, "" none
    int Beeps;
  };
  for (const Case& c : {Case{"EXTRAPOINT", "H", MsgYes, false,
                             "You must kick the extra point before exiting the game!", 1},
                        Case{"OFFENSE", "C", MsgYes, false, "", 1},
                        Case{"OFFENSE", "H", MsgNo, false, "End The Game In Progress?", 0},
                        Case{"OFFENSE", "H", MsgYes, true, "End The Game In Progress?", 0}}) {
    std::unique_ptr<World> w = League().MakeWorld();
    ClosePrompter prompter;
    prompter.Answer = c.Answer;
    w->services.Prompt = &prompter;
    GameForm form(*w);
    form.Form_Load();
    w->game.GameInProgress = "Y";
    w->game.GameKind = "E";  // an exhibition saves no situation
    w->game.GameSituation = c.Situation;
    w->sides[1].SideCoachType = c.Coach;
    w->sides[2].SideCoachType = c.Coach;
    EXPECT_EQ(form.Form_QueryUnload(), c.Closes) << c.Situation << " " << c.Coach;
    EXPECT_EQ(prompter.Beeps, c.Beeps) << c.Situation;
    EXPECT_EQ(prompter.Titles.empty() ? std::string() : prompter.Titles.back(), std::string(c.Title));
    EXPECT_EQ(w->game.GameWindowClosed, c.Closes ? 1 : 0);
    EXPECT_EQ(w->game.GameInProgress, c.Closes ? "N" : "Y");
  }
}

// Game > Exit Game is the close request at any moment: before the kickoff (where the play clock's
// label stands empty and the menus' guard refused every command without a word), in the
// hurry-up; where the request would only beep (both sides the computer's), it says why.
TEST(GameWindowClose, ExitGameLeavesTheGameOrSaysWhyNot) {
  struct Case {
    const char* What;
    const char* Situation;
    const char* Coach;  // both sides
    const char* Spectator;  // the spectator's button
    bool HurryUp;
    bool Closes;
    const char* Title;  // the box shown
    const char* Text;   // its text, "" when not checked
  };
  // A computer game's advice names the buttons the window shows: no Pause before the kickoff
  // (the roster steps' and the coin toss's buttons, then Continue), Pause once it plays.
  const Case cases[] = {
      {"a person's game before the kickoff", "GAMESTART-1", "H", "Pause", false, true, "End The Game In Progress?", ""},
      {"a person's offence in the hurry-up", "OFFENSE", "H", "Pause", true, true, "End The Game In Progress?", ""},
      {"a computer game under way", "OFFENSE", "C", "Pause", false, false, "Exit Game", kExitWaitsForPauseText},
      {"a computer game at its roster steps", "GAMESTART-1", "C", "Continue", false, false, "Exit Game",
       kExitWaitsForTheKickoffText},
      {"a computer game at the coin toss", "COINTOSS", "C", "Continue", false, false, "Exit Game",
       kExitWaitsForTheKickoffText},
      {"a computer game waiting at its kickoff", "KICKOFF", "C", "Continue", false, false, "Exit Game",
       kExitWaitsForContinueText},
      {"the extra point", "EXTRAPOINT", "H", "Pause", false, false, "You must kick the extra point before exiting the game!", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    std::unique_ptr<World> w = League().MakeWorld();
    ClosePrompter prompter;
    prompter.Answer = MsgYes;
    w->services.Prompt = &prompter;
    GameForm form(*w);
    form.Form_Load();
    form.PlayClockLabel.Visible = true;  // the play clock's label, empty before the first snap
    form.PlayClockLabel.Caption.clear();
    w->game.GameInProgress = "Y";
    w->game.GameKind = "E";
    w->game.GameSituation = c.Situation;
    w->play.OffenseTempo = c.HurryUp ? 1 : 0;
    w->sides[1].SideCoachType = c.Coach;
    w->sides[2].SideCoachType = c.Coach;
    form.SpectatorPauseCommand.Caption = c.Spectator;
    form.MenuCommand("GameMenuExit");
    EXPECT_EQ(w->game.GameWindowClosed, c.Closes ? 1 : 0);
    EXPECT_EQ(w->game.GameInProgress, c.Closes ? "N" : "Y");
    ASSERT_FALSE(prompter.Titles.empty());
    EXPECT_EQ(prompter.Titles.back(), c.Title);
    if (*c.Text != '\0') {
      EXPECT_EQ(prompter.Texts.back(), c.Text);
    }
  }
}

// A new game shows none of the last game's narration from its first refresh, whether or not
// the window's activation came first: the launchers make the game's first step (which marks it
// started) before the window activates.
TEST(GameWindowNewGame, ItsFirstRefreshShowsNoneOfTheLastGamesNarration) {
  std::unique_ptr<World> w = League().MakeWorld();
  GameForm form(*w);
  form.Form_Load();
  w->game.GameIdentity = 11;
  w->game.GameStarted = "Y";
  form.RefreshGameScreen();
  form.PbpLabel[1].Text = " Tulsa ahead by 13";
  form.PbpLabel[2].Text = " 0:17 left in the game";
  form.PbpLabel[40].Text = " Game Over";
  form.RefreshGameScreen();
  EXPECT_EQ(form.PbpLabel[1].Text, " Tulsa ahead by 13") << "the same game keeps its lines";
  w->game.GameIdentity = 12;  // the next game, already started by its launcher
  form.RefreshGameScreen();
  for (int line = 0; line <= 50; ++line) EXPECT_EQ(form.PbpLabel[line].Text, "") << line;
}

// A timeout the computer defence calls after the play is told over the play's last line, white
// on black, through the refresh that follows; the play's own line stays in the narration.
TEST(GameWindowNarration, AComputersTimeoutAfterThePlayIsToldOverItsLastLine) {
  std::unique_ptr<World> w = League().MakeWorld();
  GameForm form(*w);
  GameWindowView view(*w);
  view.Attach(&form);
  w->services.View = &view;
  form.Form_Load();
  w->game.GameIdentity = 11;
  w->game.GameStarted = "Y";
  w->game.SkipGameDisplay = "N";
  form.RefreshGameScreen();  // the new game's first refresh, which empties the box
  w->play.OffenseSide = 1;
  w->play.DefenseSide = 2;
  w->sides[1].SideTeamNumber = 1;
  w->sides[2].SideTeamNumber = 2;
  w->sides[2].SideTeamHeader.City = "Harbor";
  w->game.TimeoutsLeft[2] = 3;
  w->game.PlayCount = 5;
  w->narration.PbpLineCount = 3;
  w->narration.PlayTextLines[3] = "gain of 3";
  form.ShowNarrationLine(3);
  CallDefenseTimeoutAfterPlay(*w);
  EXPECT_EQ(form.PbpLabel[3].Text, "Harbor calls time (2 remaining) ");
  EXPECT_EQ(form.PbpLabel[3].Fore, kWhite);
  EXPECT_EQ(form.PbpLabel[3].Back, kBlack);
  EXPECT_EQ(w->narration.PlayTextLines[3], "gain of 3");
  w->services.View = &w->services.HeadlessView;
}

// --- The field scene of a fixture snap -----------------------------------------------------

// The fixture snap of the window tests (SnapFixture.h).
using FieldSnap = test::SnapTest;

struct Spot {
  int Slot;
  double Lateral, Depth;
};

// At zero on defence the play clock closes an open scouting report before it gives the
// defence its basic call and runs the play.
TEST_F(FieldSnap, PlayClockAtZeroOnDefenceClosesTheScoutingReportFirst) {
  World& w = W();
  GameForm form(w);
  form.Form_Load();
  test::StartPlayClock(w, form, "DEFENSE", 1);
  w.play.OffensivePlayCall = "DIVE";
  w.game.DefensiveCall = "";
  std::vector<std::string> callsAtClose;
  WindowRegistry& windows = w.services.Windows;
  windows.Register(FormId::FBScout, [&](World&) {
    windows.SetCloser(FormId::FBScout, [&] { callsAtClose.push_back(w.game.DefensiveCall.Str()); });
    form.Timer1_Timer();
  });
  const auto plays = w.game.PlayCount;
  windows.Open(w, FormId::FBScout);
  w.services.HeadlessClock.RunPosted();  // the tick posts its play; the driver's next turn runs it
  EXPECT_EQ(callsAtClose, std::vector<std::string>{""});
  EXPECT_EQ(w.game.PlayCount, plays + 1);  // the basic defence's play ran
}

TEST_F(FieldSnap, HorizontalStartSpotsOfTheScrimmageLayout) {
  const FieldScene scene = ComputeHorizontalField(W(), FieldFrame{});
  const Spot offence[] = {{1, 3, -7},    {2, -3, -7}, {3, 13.5, 0}, {4, -13.5, -1}, {5, -9, 0}, {6, 0, -3.4},
                          {7, 6, 0},     {8, 3, 0},   {9, 0, 0},    {10, -3, 0},    {11, -6, 0}};
  for (const Spot& s : offence) {
    EXPECT_DOUBLE_EQ(scene.OffenseSpots[s.Slot].Lateral, s.Lateral) << "offence slot " << s.Slot;
    EXPECT_DOUBLE_EQ(scene.OffenseSpots[s.Slot].Depth, s.Depth) << "offence slot " << s.Slot;
  }
  // The 5-2: five linemen on the line, two backers at the backers' depth, the corners (the
  // better cover man at 14) and the safeties deep.
  const Spot defence[] = {{1, -6.8, 0}, {2, 6.8, 0}, {3, 0, 0}, {4, -3.5, 0}, {5, 3.5, 0}, {6, 5, -5},
                          {7, -6, -5},  {10, 6, -11}, {11, -6, -11}};
  for (const Spot& s : defence) {
    EXPECT_DOUBLE_EQ(scene.DefenseSpots[s.Slot].Lateral, s.Lateral) << "defence slot " << s.Slot;
    EXPECT_DOUBLE_EQ(scene.DefenseSpots[s.Slot].Depth, s.Depth) << "defence slot " << s.Slot;
  }
  EXPECT_DOUBLE_EQ(std::fabs(scene.DefenseSpots[8].Lateral), 14);
  EXPECT_DOUBLE_EQ(scene.DefenseSpots[9].Lateral, -scene.DefenseSpots[8].Lateral);
  EXPECT_DOUBLE_EQ(scene.DefenseSpots[8].Depth, -4);
}

TEST_F(FieldSnap, HorizontalCoverageAndDepthRules) {
  PlayState& p = W().play;
  struct Case {
    const char* Name;
    const char* Depth;
    int Tightness;
    double LbDepth, SafetyDepth;
  };
  for (const Case& c : {Case{"Normal", "NORMAL", 0, -5, -11}, Case{"Tight", "TIGHT", 0, -3.5, -7.5},
                        Case{"TightnessWinsOverDeep", "DEEP", 1, -3.5, -7.5}, Case{"Loose", "LOOSE", 0, -8, -18}}) {
    p.CoverageDepth = c.Depth;
    p.CoverageTightness = c.Tightness;
    const FieldScene scene = ComputeHorizontalField(W(), FieldFrame{});
    EXPECT_DOUBLE_EQ(scene.DefenseSpots[6].Depth, c.LbDepth) << c.Name;
    EXPECT_DOUBLE_EQ(scene.DefenseSpots[10].Depth, c.SafetyDepth) << c.Name;
  }
  // The back line of the end zone: a safety at -11 is pulled up to -9 at the 1, not at the 2.
  p.CoverageDepth = "NORMAL";
  p.CoverageTightness = 0;
  p.YardsToGoal = 1;
  EXPECT_DOUBLE_EQ(ComputeHorizontalField(W(), FieldFrame{}).DefenseSpots[10].Depth, -9);
  p.YardsToGoal = 2;
  EXPECT_DOUBLE_EQ(ComputeHorizontalField(W(), FieldFrame{}).DefenseSpots[10].Depth, -11);
  // Line play: the linemen move two toward the defence's left.
  p.YardsToGoal = 65;
  p.LinePlay = "LEFT";
  const FieldScene left = ComputeHorizontalField(W(), FieldFrame{});
  EXPECT_DOUBLE_EQ(left.DefenseSpots[1].Lateral, -4.8);
  EXPECT_DOUBLE_EQ(left.DefenseSpots[3].Lateral, 2);
}

TEST_F(FieldSnap, HorizontalKickLayouts) {
  PlayState& p = W().play;
  W().game.GameSituation = "PUNT";
  for (const auto& [ytg, depth] : {std::pair{99, -10.0}, std::pair{95, -14.0}, std::pair{94, -15.0}}) {
    p.YardsToGoal = ytg;
    EXPECT_DOUBLE_EQ(ComputeHorizontalField(W(), FieldFrame{}).OffenseSpots[6].Depth, depth) << ytg;
  }
  // The returner stands the punter's season average deep, held within 30..50, or at
  // 10 - YardsToGoal inside the 45.
  p.YardsToGoal = 60;
  const int punter = W().sides[1].Punter;
  ASSERT_GE(punter, 1);
  StatLine& line = W().sides[1].StatLines[1][punter];
  line.Punts = 0;
  line.PuntYardage = 0;
  EXPECT_DOUBLE_EQ(ComputeHorizontalField(W(), FieldFrame{}).DefenseSpots[1].Depth, -30);
  line.Punts = 10;
  line.PuntYardage = 441;
  EXPECT_NEAR(ComputeHorizontalField(W(), FieldFrame{}).DefenseSpots[1].Depth, -441 / 10.1, 1e-9);
  p.YardsToGoal = 40;
  EXPECT_DOUBLE_EQ(ComputeHorizontalField(W(), FieldFrame{}).DefenseSpots[1].Depth, -30);
  // The kickoff: the kicker at (3, -8) for a modern team; the cover men 3 apart.
  W().game.GameSituation = "KICKOFF";
  const FieldScene kickoff = ComputeHorizontalField(W(), FieldFrame{});
  EXPECT_DOUBLE_EQ(kickoff.DefenseSpots[6].Lateral, 3);
  EXPECT_DOUBLE_EQ(kickoff.DefenseSpots[6].Depth, -8);
  EXPECT_DOUBLE_EQ(kickoff.DefenseSpots[1].Lateral, -15);
  EXPECT_DOUBLE_EQ(kickoff.DefenseSpots[5].Depth, -4);
  // The receiving team before the kick stands from the kickoff's spot, the league's line moved
  // by a kickoff penalty (S = 35 + 5, F = 35): the front line at F - (S - 30) x 2.75, the deep
  // man 55 behind F; the kick's own record, which holds the last kickoff's spot (none before a
  // session's first kick), is not read.
  W().league.LeagueRules.KickoffLine = 35;
  W().penalty.KickoffPenaltyYards = 5;
  W().kick.KickoffSpot = 0;
  const FieldScene receiving = ComputeHorizontalField(W(), FieldFrame{});
  EXPECT_DOUBLE_EQ(receiving.OffenseSpots[9].Depth, 35 - 10 * 2.75);
  EXPECT_DOUBLE_EQ(receiving.OffenseSpots[1].Depth, 35 - 55 - 10 * 2.75);
  W().penalty.KickoffPenaltyYards = 0;
}

// The horizontal boxes' captions by the display choice: position codes, letters and ratings,
// uniform numbers (0 reads "00"), initials; a league hiding real statistics shows the codes but
// still the numbers and initials.
TEST_F(FieldSnap, HorizontalCaptionsByTheDisplayChoice) {
  World& w = W();
  const int back = Offence(1);
  const int end = Defence(1);
  S(1).Players[back].UniformNumber = 23;
  S(2).Players[end].UniformNumber = 0;
  S(1).PlayerFirstName[back] = "Jay";
  S(1).PlayerLastName[back] = "Stone";
  S(2).PlayerFirstName[end] = "Abe";
  S(2).PlayerLastName[end] = "Cole";
  struct Case {
    int Display;
    int Hide;
    const char* Offence;
    const char* Defence;  // "" for the rating
  };
  for (const Case& c : {Case{0, 0, "RB", "DE"}, Case{1, 0, "R", ""}, Case{2, 0, "23", "00"}, Case{3, 0, "JS", "AC"},
                        Case{1, 1, "RB", "DE"}, Case{2, 1, "23", "00"}, Case{3, 1, "JS", "AC"}}) {
    w.program.BBsetup.HorizontalPlayerDisplay = static_cast<std::uint8_t>(c.Display);
    w.league.LeagueRules.HideRealStats = static_cast<std::uint8_t>(c.Hide);
    const FieldScene scene = ComputeHorizontalField(w, FieldFrame{});
    EXPECT_EQ(scene.Find("olab", 1)->Text, c.Offence) << c.Display << " " << c.Hide;
    if (*c.Defence != 0) {
      EXPECT_EQ(scene.Find("dlab", 1)->Text, c.Defence) << c.Display << " " << c.Hide;
    }
  }
  w.program.BBsetup.HorizontalPlayerDisplay = 0;
  w.league.LeagueRules.HideRealStats = 0;
}

TEST_F(FieldSnap, VerticalRowsAndOffsets) {
  W().program.BBsetup.FieldLayout = 1;
  const FieldScene scene = ComputeVerticalField(W(), FieldFrame{8317, 11218, 16800, 12000, 16200});
  struct Place {
    int Slot;
    double Offset;
    long Row;
  };
  for (const Place& s : {Place{1, -1, 5}, Place{2, 1, 5}, Place{3, -11, 1}, Place{4, 11, 2}, Place{5, 3.02, 1},
                         Place{6, 0, 2}, Place{7, -2.01, 1}, Place{8, -1, 1}, Place{9, 0, 0}, Place{10, 1, 1},
                         Place{11, 2.01, 1}}) {
    EXPECT_DOUBLE_EQ(scene.OffenseBoxLateral[s.Slot], s.Offset) << "offence slot " << s.Slot;
    EXPECT_EQ(scene.OffenseBoxDepth[s.Slot], s.Row) << "offence slot " << s.Slot;
  }
  for (const Place& s : {Place{1, -2, 1}, Place{2, 2, 1}, Place{3, 0, 1}, Place{4, -1, 1}, Place{5, 1, 1},
                         Place{6, -1, 3}, Place{7, 1, 3}, Place{8, 11, 1}, Place{9, -11, 1}, Place{10, 1.4, 6},
                         Place{11, -1.4, 6}}) {
    EXPECT_DOUBLE_EQ(scene.DefenseBoxLateral[s.Slot], s.Offset) << "defence slot " << s.Slot;
    EXPECT_EQ(scene.DefenseBoxDepth[s.Slot], s.Row) << "defence slot " << s.Slot;
  }
}

TEST_F(FieldSnap, GoldenScenes) {
  test::ExpectGolden("gamewindow/HorizontalFieldScene.txt", ComputeHorizontalField(W(), FieldFrame{}).ToText());
  W().program.BBsetup.FieldLayout = 1;
  test::ExpectGolden("gamewindow/VerticalFieldScene.txt",
                     ComputeVerticalField(W(), FieldFrame{8317, 11218, 16800, 12000, 16200}).ToText());
}

TEST_F(FieldSnap, DrawingTheFieldLeavesTheGameAsItWas) {
  World& w = W();
  w.program.BBsetup.HorizontalPlayerDisplay = 1;  // ratings: the rating procedures run
  // Values no rating procedure would leave, so that any write shows.
  w.scratch.LineupSlot = 77;
  w.scratch.EffectiveRating = -5;
  w.scratch.SlotFits = "Q";
  w.play.OffenseFormationIndex = 9;
  w.play.CurrentFormationIndex = 14;
  const Scratch before = w.scratch;
  const int offenceIndex = w.play.OffenseFormationIndex;
  const int currentIndex = w.play.CurrentFormationIndex;
  ConstantRandom source(0.5);
  w.program.Random = &source;
  ComputeHorizontalField(w, FieldFrame{});
  w.program.BBsetup.FieldLayout = 1;
  ComputeVerticalField(w, FieldFrame{});
  EXPECT_EQ(w.scratch.LineupSlot, before.LineupSlot);
  EXPECT_EQ(w.scratch.EffectiveRating, before.EffectiveRating);
  EXPECT_EQ(w.scratch.SlotFits, before.SlotFits);
  EXPECT_EQ(w.play.OffenseFormationIndex, offenceIndex);
  EXPECT_EQ(w.play.CurrentFormationIndex, currentIndex);
  EXPECT_EQ(source.Drawn(), 0) << "the field draws no number";
  w.program.Random = &w.program.RandomGenerator;
}

// While the play's lines tell of a hurt player the field keeps its boxes: a change of lineup
// (here the strong side) shows only once the marks are cleared; a mark beyond the play's lines
// counts for nothing.
TEST_F(FieldSnap, AHurtPlayersLinesKeepTheFieldAsThePlayLeftIt) {
  struct Case {
    const char* Name;
    int Line;  // the line that marks a hurt player (0 none)
    bool Kept;
  };
  World& w = W();
  GameForm form(w);
  form.Form_Load();
  w.narration.PbpLineCount = 3;
  for (const Case& c : {Case{"no hurt player", 0, false}, Case{"hurt on line 1", 1, true},
                        Case{"hurt on the last line", 3, true}, Case{"a mark past the lines", 4, false}}) {
    SCOPED_TRACE(c.Name);
    w.narration.PbpHurtSlot.Clear();
    w.play.StrongSide = "R";
    form.DisplayFieldPlayers();
    const std::string before = form.Field.ToText();
    if (c.Line > 0) w.narration.PbpHurtSlot[c.Line] = 4;
    w.play.StrongSide = "L";
    form.DisplayFieldPlayers();
    EXPECT_EQ(form.Field.ToText() == before, c.Kept);
  }
  w.narration.PbpHurtSlot.Clear();
}

// --- The scoreboard -------------------------------------------------------------------------

TEST_F(FieldSnap, ScoreboardTexts) {
  World& w = W();
  GameState& g = w.game;
  PlayState& p = w.play;
  struct Clock {
    long Seconds;
    int Quarter;
    const char* Text;
    long Color;
  };
  for (const Clock& c : {Clock{125, 4, "2:05", kBlack}, Clock{120, 4, "2:00", Rgb(255, 0, 0)},
                         Clock{45, 1, "0:45", kBlack}, Clock{7, 5, "0:07", Rgb(255, 0, 0)},
                         Clock{765, 2, "12:45", kBlack}}) {
    g.QuarterSecondsLeft = c.Seconds;
    p.Quarter = c.Quarter;
    const ScoreboardView v = DisplayScoreboard(w, ScoreboardFrame{});
    EXPECT_EQ(v.Labels.at(3).Caption, c.Text);
    EXPECT_EQ(v.Labels.at(3).ForeColor, c.Color) << c.Text;
  }
  struct Down {
    int Down, ToGo, ToGoal;
    const char* Situation;
    const char* Caption;
  };
  for (const Down& d : {Down{3, 0, 40, "OFFENSE", "3rd-inches"}, Down{1, 8, 8, "OFFENSE", "1st-goal"},
                        Down{2, 7, 40, "DEFENSE", "2nd-7"}, Down{1, 3, 3, "EXTRAPOINTOFFENSE", ""}}) {
    p.Down = d.Down;
    p.YardsToGo = d.ToGo;
    p.YardsToGoal = d.ToGoal;
    g.GameSituation = d.Situation;
    EXPECT_EQ(DisplayScoreboard(w, ScoreboardFrame{}).Labels.at(5).Caption, d.Caption);
  }
  const std::string defence = Trim(w.sides[2].SideTeamHeader.Abbreviation.Get());
  const std::string offence = Trim(w.sides[1].SideTeamHeader.Abbreviation.Get());
  struct Ball {
    int ToGoal;
    const char* Situation;
    std::string Caption;
    bool Visible;
  };
  for (const Ball& b : {Ball{50, "OFFENSE", "Ball:  50", true}, Ball{30, "OFFENSE", "Ball: " + defence + " 30", true},
                        Ball{70, "OFFENSE", "Ball: " + offence + " 30", true}, Ball{100, "OFFENSE", "Ball: Goal", false},
                        Ball{0, "OFFENSE", "Ball: Goal", true}, Ball{101, "OFFENSE", "", false},
                        Ball{65, "KICKOFF", "Ball: " + defence + " 35", false}}) {
    p.YardsToGoal = b.ToGoal;
    p.YardsToGo = 10;
    g.GameSituation = b.Situation;
    const ScoreboardView v = DisplayScoreboard(w, ScoreboardFrame{});
    EXPECT_EQ(v.Labels.at(7).Caption, b.Caption) << b.ToGoal;
    EXPECT_EQ(v.Labels.at(7).Visible, b.Visible) << b.ToGoal;
  }
  g.GameSituation = "OFFENSE";
  p.YardsToGoal = 30;
  w.sides[2].SideTeamHeader.Abbreviation = "";
  EXPECT_EQ(DisplayScoreboard(w, ScoreboardFrame{}).Labels.at(7).Caption, "Ball: Def 30");
  g.DrivePlays = 0;
  EXPECT_FALSE(DisplayScoreboard(w, ScoreboardFrame{}).Labels.at(9).Visible);
  g.DrivePlays = 6;
  g.DriveYards = 42;
  g.DriveSeconds = 65;
  const ScoreboardView drive = DisplayScoreboard(w, ScoreboardFrame{});
  EXPECT_EQ(drive.Labels.at(9).Caption, " Drive: 6-42   1:05 ");
  EXPECT_TRUE(drive.Labels.at(9).Visible);
  g.TimeoutsLeft[1] = 3;
  g.ChallengesLeft[1] = 1;
  w.league.LeagueRules.ChallengesPerGame = 0;
  ScoreboardView t = DisplayScoreboard(w, ScoreboardFrame{});
  EXPECT_EQ(t.Labels.at(10).Caption, "TOL: 3");
  EXPECT_EQ(t.Labels.at(10).ToolTip, " Timeouts: 3  ");
  w.league.LeagueRules.ChallengesPerGame = 2;
  t = DisplayScoreboard(w, ScoreboardFrame{});
  EXPECT_EQ(t.Labels.at(10).Caption, "TOL: 3  Ch: 1");
  EXPECT_EQ(t.Labels.at(10).ToolTip, " Timeouts: 3, Challenges: 1   ");
  // The statistic lines, expanded.
  Side& s = w.sides[1];
  s.RushAttemptsToday = 20;
  s.TeamRushYards = 87;
  s.TeamRushTouchdowns = 1;
  s.PassAttemptsToday = 30;
  s.PassCompletionsToday = 18;
  s.PassYardsToday = 215;
  s.InterceptionsThrownToday = 2;
  s.PassTouchdownsToday = 2;
  s.GameSackYardsLost = 12;
  s.PenaltiesToday = 4;
  s.PenaltyYardsToday = 35;
  s.FumblesLostToday = 1;
  w.program.BBsetup.ScoreboardStats = 2;
  const ScoreboardView stats = DisplayScoreboard(w, ScoreboardFrame{});
  EXPECT_EQ(stats.Labels.at(12).Caption, "  Rushing  20/87  4.4  Td  ");
  EXPECT_EQ(stats.Labels.at(13).Caption, "  Passing  30/18  215 Yds  2 Int  2 Td  ");
  EXPECT_EQ(stats.Labels.at(14).Caption, "  Net  290   Pen 4/35   TO 1  ");
  // Self-sizing labels take the width their font gives the caption, plus their margins; the
  // home side's lines stand the widest of the six lines' width in from the strip's right edge.
  ScoreboardFrame measured;
  measured.CaptionWidth = [](const std::string& caption, double points, bool bold) {
    return static_cast<double>(caption.size()) * points * (bold ? 10 : 7);
  };
  const ScoreboardView fit = DisplayScoreboard(w, measured);
  // At the 782-twip strip the drive and statistic lines are 9-point bold: 90 twips a character.
  EXPECT_DOUBLE_EQ(fit.Labels.at(9).Width, 20 * 90 + 60);
  EXPECT_DOUBLE_EQ(fit.Labels.at(12).Width, 40 * 90 + 60);  // the passing line is the widest
  EXPECT_DOUBLE_EQ(fit.Labels.at(15).Width, 40 * 90 + 60);
  EXPECT_DOUBLE_EQ(fit.Labels.at(15).Left, measured.Width - (40 * 90 + 60) - 10);
  w.program.BBsetup.ScoreboardStats = 1;
  const ScoreboardView basic = DisplayScoreboard(w, ScoreboardFrame{});
  EXPECT_EQ(basic.Labels.at(14).Caption, "  Run 87   Pass 203   Net 290  ");
  EXPECT_FALSE(basic.Labels.at(12).Visible);
}

// What the strip shows at the moments around a game: before the opening kickoff no drive
// (the counters still hold the last game's) and first and ten; at a kickoff first and ten
// whatever the try or the new game left; after the final whistle the period that ended at 0:00
// (its end moved the counter on to a full fifth period, and the end's mark is gone by the
// game-over refresh), no down and no drive. An overtime decided on the field keeps its clock.
TEST_F(FieldSnap, ScoreboardAtTheGamesMoments) {
  World& w = W();
  GameState& g = w.game;
  PlayState& p = w.play;
  w.league.LeagueRules.QuarterMinutes = 15;
  w.league.LeagueRules.OvertimeMinutes = 10;
  struct Moment {
    const char* Name;
    const char* Situation;
    const char* Over;
    int Quarter;
    long Seconds;
    int Down, ToGo, ToGoal;
    int Visitors, Home;
    int PossessionOvertime;
    const char* ShownQuarter;
    const char* ShownClock;
    const char* ShownDown;
  };
  for (const Moment& m : {
           Moment{"RosterStep", "GAMESTART-1", "N", 1, 900, 2, 0, 3, 0, 0, 0, "1", "15:00", "1st-10"},
           Moment{"CoinToss", "COINTOSS", "N", 1, 900, 1, 0, 65, 0, 0, 0, "1", "15:00", "1st-10"},
           Moment{"KickoffAfterATry", "KICKOFF", "N", 2, 312, 4, 0, 2, 7, 0, 0, "2", "5:12", "1st-10"},
           Moment{"KickReturn", "KICKRETURN", "N", 2, 312, 4, 0, 65, 7, 0, 0, "2", "5:12", "1st-10"},
           Moment{"Scrimmage", "OFFENSE", "N", 3, 400, 3, 0, 40, 7, 3, 0, "3", "6:40", "3rd-inches"},
           Moment{"FinalWhistle", "GAMEDONE", "Y", 5, 900, 2, 11, 40, 24, 17, 0, "4", "0:00", ""},
           Moment{"FinalWhistleBeforeGameDone", "OFFENSE", "Y", 5, 900, 2, 11, 40, 24, 17, 0, "4", "0:00", ""},
           Moment{"TiedOvertimePeriodOver", "GAMEDONE", "Y", 6, 600, 1, 10, 70, 17, 17, 0, "5", "0:00", ""},
           Moment{"OvertimeWonOnTheField", "GAMEDONE", "Y", 5, 312, 1, 10, 70, 23, 17, 0, "5", "5:12", ""},
           Moment{"PossessionOvertimeOver", "GAMEDONE", "Y", 5, 300, 1, 10, 25, 24, 17, 1, "5", "5:00", ""}}) {
    SCOPED_TRACE(m.Name);
    g.GameSituation = m.Situation;
    g.GameOverFlag = m.Over;
    p.Quarter = m.Quarter;
    g.QuarterSecondsLeft = m.Seconds;
    p.Down = m.Down;
    p.YardsToGo = m.ToGo;
    p.YardsToGoal = m.ToGoal;
    g.Score[1] = m.Visitors;
    g.Score[2] = m.Home;
    g.PossessionOvertime = m.PossessionOvertime;
    g.PeriodEnded = 0;
    g.DrivePlays = 1;  // a drive in the counters: the last game's, the last play's
    g.DriveYards = -1;
    g.DriveSeconds = 7;
    const ScoreboardView v = DisplayScoreboard(w, ScoreboardFrame{});
    EXPECT_EQ(v.Labels.at(4).Caption, m.ShownQuarter);
    EXPECT_EQ(v.Labels.at(3).Caption, m.ShownClock);
    EXPECT_EQ(v.Labels.at(5).Caption, m.ShownDown);
    EXPECT_EQ(v.Labels.at(9).Visible, std::string(m.Name) == "Scrimmage");
  }
}

// A return's second decision on the special-teams panel: the four buttons the controller offers
// for it, not the first decision's six whose captions it leaves behind; the timeout of the
// field-goal and punt returns and nowhere else. The field keeps the kick's players while the
// decision waits.
TEST_F(FieldSnap, AReturnsSecondDecisionOffersItsOwnButtons) {
  World& w = W();
  GameForm form(w);
  form.Form_Load();
  GameScreenState& screen = w.screen;
  struct Box {
    const char* Situation;
    std::vector<std::string> Captions;  // as the controller leaves them, 1..7
    std::vector<int> Marked;            // the buttons it marks shown
    std::vector<std::string> Shown;
  };
  const std::vector<std::string> firstDecision = {"Punt Return", "Punt Block", "Let Punt Roll", "Fair Catch",
                                                  "Punt Return - Safe", "Watch Fake Punt", ""};
  for (const Box& b :
       {Box{"PUNTRETURN-2",
            {"Punt Return", "Fair Catch", "Let Roll", "Punt Return - Safe", "Punt Return - Safe", "Watch Fake Punt", ""},
            {1, 2, 3, 4},
            {"Punt Return", "Fair Catch", "Let Roll", "Punt Return - Safe"}},
        Box{"PUNTRETURN",
            firstDecision,
            {1, 2, 3, 4, 5, 6},
            {"Punt Return", "Punt Block", "Let Punt Roll", "Fair Catch", "Punt Return - Safe", "Watch Fake Punt",
             "Timeout"}},
        Box{"FIELDGOALRETURN",
            {"Block Kick", "Watch Fakes", "Let Punt Roll", "Fair Catch", "", "", "Timeout"},
            {1, 2},
            {"Block Kick", "Watch Fakes", "Timeout"}},
        Box{"KICKOFF",
            {"Kick Deep", "Kick To Goal Line", "Kick Angle", "Kick Squib", "Kick Onside", "", "Timeout"},
            {1, 2, 3, 4, 5},
            {"Kick Deep", "Kick To Goal Line", "Kick Angle", "Kick Squib", "Kick Onside"}}}) {
    SCOPED_TRACE(b.Situation);
    w.game.GameSituation = b.Situation;
    for (int i = 1; i <= 7; ++i) {
      screen.SpecialCommandCaptions[i] = b.Captions[static_cast<std::size_t>(i - 1)];
      screen.SpecialCommandVisible[i] = 0;
    }
    for (int i : b.Marked) screen.SpecialCommandVisible[i] = 1;
    form.SetFbPlayCallingBox();
    std::vector<std::string> shown;
    for (int i = 1; i <= 7; ++i)
      if (form.SpecialCommand[i].Visible) shown.push_back(form.SpecialCommand[i].Caption);
    EXPECT_EQ(shown, b.Shown);
  }
  // The punt's players stay on the field while its returner decides.
  w.game.GameSituation = "PUNTRETURN";
  form.DisplayFieldPlayers();
  const std::string punt = form.Field.ToText();
  ASSERT_NE(form.Field.Find("olab", 6), nullptr);
  w.game.GameSituation = "PUNTRETURN-2";
  form.DisplayFieldPlayers();
  EXPECT_EQ(form.Field.ToText(), punt);
}

// The special-teams panel laid out for the window: the caption over the column of buttons, the
// four lines right of the buttons 20 twips apart; at a kickoff the lines show the receiving
// side's return team in its colours (each returner's real average and longest return, or his
// touchdowns); the punt return offers its timeout while the defence has one, the clock runs and
// no safety was scored; the punt return's second decision names the receiving side by its
// abbreviation and the narration line it stopped at.
TEST_F(FieldSnap, TheSpecialTeamsPanelsCaptionLinesAndTimeout) {
  World& w = W();
  GameForm form(w);
  form.Width = 16800;
  form.Height = 12000;
  form.Form_Load();
  const double H = form.FormHeightFactor;
  const Control& caption = form.SpecialTeamPlayCallLabel;
  EXPECT_NEAR(caption.Left, 91, 1e-9);
  EXPECT_NEAR(caption.Top, 97 * H, 1e-9);
  EXPECT_NEAR(caption.Width, 3077, 1e-9);
  EXPECT_NEAR(caption.Height, 310 * H, 1e-9);
  EXPECT_NEAR(caption.FontSize, 10 * H, 1e-9);
  EXPECT_NEAR(form.SpecialCommand[1].Top, 97 * H + 1.5 * 310 * H, 1e-9);
  EXPECT_NEAR(form.SpecialTeamsLabel[0].Top, 489 * H, 1e-9);
  EXPECT_NEAR(form.SpecialTeamsLabel[3].Top, 489 * H + 3 * (310 * H + 20), 1e-9);
  EXPECT_NEAR(form.SpecialTeamsLabel[2].Width, 4037, 1e-9);
  EXPECT_NEAR(form.SpecialTeamsLabel[2].FontSize, 9 * H, 1e-9);
  // The spectator's button: 1700 x 700, centred across its panel, its foot 500 above the panel's.
  EXPECT_NEAR(form.SpectatorPauseCommand.Width, 1700, 1e-9);
  EXPECT_NEAR(form.SpectatorPauseCommand.FontSize, 12 * H, 1e-9);
  EXPECT_NEAR(form.SpectatorPauseCommand.Left + 850, form.SpectatorPicture.Width / 2, 1e-9);
  EXPECT_NEAR(form.SpectatorPauseCommand.Bottom(), form.SpectatorPicture.Height - 500 * H, 1e-9);

  // A kickoff to side 1: its three returners.
  Side& receivers = S(1);
  const int deep = receivers.KickReturners[1];
  const int shortLeft = receivers.KickReturners[2];
  const int shortRight = receivers.KickReturners[3];
  ASSERT_TRUE(deep > 0 && shortLeft > 0 && shortRight > 0);
  receivers.PlayerLastName[deep] = "Fairweather-Long";
  receivers.PlayerLastName[shortLeft] = "Ames";
  receivers.PlayerLastName[shortRight] = "Bo";
  auto real = [&](int man, int returns, int yards, int longest, int touchdowns) {
    StatLine& line = receivers.StatLines[1][man];
    line.KickReturns = static_cast<std::uint8_t>(returns);
    line.KickReturnYardage = static_cast<std::int16_t>(yards);
    line.KickReturnLong = static_cast<std::int16_t>(longest);
    line.KickReturnTouchdowns = static_cast<std::uint8_t>(touchdowns);
  };
  real(deep, 20, 487, 45, 0);
  real(shortLeft, 8, 250, 98, 2);
  real(shortRight, 0, 0, 0, 0);
  w.play.OffenseSide = 1;
  w.play.DefenseSide = 2;
  w.screen.SpecialCommandCaptions[7] = "Timeout";
  w.screen.SpecialCommandVisible[7] = 1;
  struct Lines {
    const char* Situation;
    bool Shown;
  };
  for (const Lines& c : {Lines{"KICKOFF", true}, Lines{"KICKRETURN", true}, Lines{"KICKRETURN-2", true},
                         Lines{"PUNT", false}, Lines{"FIELDGOAL", false}}) {
    SCOPED_TRACE(c.Situation);
    w.game.GameSituation = c.Situation;
    form.SetFbPlayCallingBox();
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(form.SpecialTeamsLabel[i].Visible, c.Shown);
    EXPECT_NEAR(form.SpecialTeamsLabel[0].Left, form.SpecialCommand[1].Right() + 200, 1e-9);
    if (!c.Shown) continue;
    EXPECT_FALSE(form.SpecialCommand[7].Visible);
    EXPECT_EQ(form.SpecialTeamsLabel[0].Caption, "  " + Trim(receivers.SideTeamHeader.City.Get()) + " Return Team");
    EXPECT_EQ(form.SpecialTeamsLabel[1].Caption, "  Deep - Fairweather-  24.4  Lg 45");
    EXPECT_EQ(form.SpecialTeamsLabel[2].Caption, " Short - Ames          31.3   2 Td");
    EXPECT_EQ(form.SpecialTeamsLabel[3].Caption, " Short - Bo             0.0  Lg 0");
    const TeamMiscRecord& misc = w.league.TeamMisc[receivers.SideTeamNumber];
    EXPECT_EQ(form.SpecialTeamsLabel[2].ForeColor, misc.HomeForeColor.Get());
    EXPECT_EQ(form.SpecialTeamsLabel[2].BackColor, misc.HomeBackColor.Get());
  }

  // The punt return's timeout.
  struct Timeout {
    const char* Name;
    int Left;
    const char* ClockStopped;
    const char* Safety;
    bool Shown;
  };
  w.game.GameSituation = "PUNTRETURN";
  w.screen.SpecialCommandVisible[7] = 0;
  for (const Timeout& c : {Timeout{"Offered", 2, "N", "N", true}, Timeout{"NoneLeft", 0, "N", "N", false},
                           Timeout{"ClockStopped", 2, "Y", "N", false}, Timeout{"AfterASafety", 1, "N", "Y", false}}) {
    SCOPED_TRACE(c.Name);
    w.game.TimeoutsLeft[w.play.DefenseSide] = c.Left;
    w.game.ClockStopped = c.ClockStopped;
    w.play.SafetyFlag = c.Safety;
    form.SetFbPlayCallingBox();
    EXPECT_EQ(form.SpecialCommand[7].Visible, c.Shown);
    EXPECT_EQ(form.SpecialCommand[7].Caption, "Timeout");
    EXPECT_NEAR(form.SpecialCommand[7].Left, form.SpecialTeamsLabel[0].Left, 1e-9);
    EXPECT_NEAR(form.SpecialCommand[7].Top, form.SpecialCommand[1].Top, 1e-9);
  }
  w.play.SafetyFlag = "N";

  // The second decision's caption.
  NarrationState& n = w.narration;
  n.PlayTextLines[4] = "  fielded at the 20 ";
  const std::string receiving = Trim(S(w.play.DefenseSide).SideTeamHeader.City.Get());
  for (int lines : {5, 3}) {
    SCOPED_TRACE(lines);
    n.PbpLineCount = lines;
    w.game.GameSituation = "PUNTRETURN-2";
    form.SetFbPlayCallingBox();
    EXPECT_EQ(form.SpecialTeamPlayCallLabel.Caption,
              lines > 3 ? SideAbbreviation(w, w.play.DefenseSide) + " (fielded at the 20)" : receiving + " Special Teams");
  }
}

// A click on a special-teams button: only on the panel the person sees, offering its calls, and
// not while a play is shown; a call takes the panel away (the roster steps keep it) and is
// handed on with its number; the timeout keeps the panel and marks the defence's call; the
// internet client calls nothing at the opening before it has seen the toss. (The client here
// waits for its turn, so nothing is played after the click's own steps.)
TEST_F(FieldSnap, TheSpecialTeamsButtonsHandOnTheirCall) {
  World& w = W();
  GameForm form(w);
  form.Form_Load();
  struct Case {
    const char* Name;
    const char* Situation;
    int Button;
    bool Caption;  // button 1 has a caption
    bool Panel;    // the panel shows
    int Busy;      // PlayShowBusy
    long Seconds;  // of the first quarter
    int CoinTossShown;
    int Choice;  // SpecialTeamsChoice afterwards (9 untouched)
    bool PanelAfter;
    const char* DefensiveCall;
  };
  const Case cases[] = {
      {"AKickoffCall", "KICKOFF", 2, true, true, 0, 600, 1, 2, false, "BASIC"},
      {"TheTimeout", "PUNTRETURN", 7, true, true, 0, 600, 1, 9, true, "TIME-DEFENSE"},
      {"ARosterStep", "GAMESTART-1", 3, true, true, 0, 900, 0, 3, true, "BASIC"},
      {"NoCaptions", "KICKOFF", 2, false, true, 0, 600, 1, 9, true, "BASIC"},
      {"PanelHidden", "KICKOFF", 2, true, false, 0, 600, 1, 9, false, "BASIC"},
      {"PlayShown", "KICKOFF", 2, true, true, 1, 600, 1, 9, true, "BASIC"},
      {"ClientBeforeTheToss", "KICKOFF", 2, true, true, 0, 900, 0, 9, true, "BASIC"},
      {"ClientAfterTheToss", "KICKOFF", 2, true, true, 0, 900, 1, 2, false, "BASIC"},
  };
  w.net.InternetClientConnected = "Y";
  w.net.InternetMyTurn = 0;
  w.play.Quarter = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    w.game.GameSituation = c.Situation;
    w.game.SpecialTeamsChoice = 9;
    w.game.DefensiveCall = "BASIC";
    w.game.QuarterSecondsLeft = c.Seconds;
    w.screen.CoinTossShown = c.CoinTossShown;
    w.narration.PlayShowBusy = c.Busy;
    form.SpecialCommand[1].Caption = c.Caption ? "Kick Deep" : "";
    form.SpecialTeamsFrame.Visible = c.Panel;
    form.SpecialCommand_Click(c.Button);
    EXPECT_EQ(w.game.SpecialTeamsChoice, c.Choice);
    EXPECT_EQ(form.SpecialTeamsFrame.Visible, c.PanelAfter);
    EXPECT_EQ(w.game.DefensiveCall, c.DefensiveCall);
  }
  w.net.InternetClientConnected = "N";
  w.narration.PlayShowBusy = 0;
}

// The field-goal return's "Timeout" takes the defence's timeout: the kick waits, the offence
// calls again.
TEST_F(FieldSnap, TheFieldGoalReturnsTimeoutIsTakenNotKicked) {
  World& w = W();
  S(1).SideCoachType = "H";
  S(2).SideCoachType = "H";
  GameForm form(w);
  form.Form_Load();
  w.game.GameSituation = "FIELDGOALRETURN";
  w.play.OffensivePlayCall = "FIELDGOAL";
  w.game.TimeoutsLeft[2] = 3;
  w.game.ClockStopped = "N";
  w.screen.SpecialCommandCaptions[1] = "Block Kick";
  w.screen.SpecialCommandCaptions[2] = "Watch Fakes";
  w.screen.SpecialCommandCaptions[7] = "Timeout";
  for (int i = 1; i <= 7; ++i) w.screen.SpecialCommandVisible[i] = i <= 2 ? 1 : 0;
  form.SetFbPlayCallingBox();
  ASSERT_TRUE(form.SpecialCommand[7].Visible);
  const int score[3] = {0, w.game.Score[1], w.game.Score[2]};
  form.SpecialCommand_Click(7);
  EXPECT_EQ(w.game.TimeoutsLeft[2], 2);
  EXPECT_EQ(w.game.GameSituation, "OFFENSE");
  EXPECT_EQ(w.game.Score[1], score[1]);
  EXPECT_EQ(w.game.Score[2], score[2]);
}

// Late in a half with the clock running, the play-by-play panel's clock label shows for a
// person's defence as for his offence; its timeout button goes with the offence's timeout
// button. The special-formation list follows the formation at the field's display and at the
// refresh: a full house hides it.
TEST_F(FieldSnap, TheClockLabelAndTheSpecialFormationListFollowThePanels) {
  World& w = W();
  S(1).SideCoachType = "H";
  S(2).SideCoachType = "H";
  GameForm form(w);
  form.Form_Load();
  w.play.Quarter = 4;
  w.game.QuarterSecondsLeft = 100;
  w.game.ClockStopped = "N";
  struct Case {
    const char* Situation;
    bool OffenceTimeoutUsable;
    bool Timeout;
  };
  for (const Case& c : {Case{"OFFENSE", true, true}, Case{"DEFENSE", true, true}, Case{"DEFENSE", false, false}}) {
    SCOPED_TRACE(std::string(c.Situation) + (c.OffenceTimeoutUsable ? "" : " without the offence's timeout"));
    w.game.GameSituation = c.Situation;
    form.Offense.OffenseTimeoutCommand.Enabled = c.OffenceTimeoutUsable;
    form.ClockRunningLabel.Visible = false;
    form.SetFbPlayCallingBox();
    EXPECT_TRUE(form.ClockRunningLabel.Visible);
    EXPECT_EQ(form.ClockRunningLabel.Caption, "Clock Running 1:40");
    EXPECT_EQ(form.ClockRunningTimeoutCommand.Visible, c.Timeout);
    EXPECT_DOUBLE_EQ(form.PreviousCommand[1].Top, c.Timeout ? form.ClockRunningTimeoutCommand.Top - 40 -
                                                                  form.PreviousCommand[1].Height
                                                            : form.ClockRunningTimeoutCommand.Top);
  }
  for (const int formation : {12, 3}) {
    SCOPED_TRACE(formation);
    w.game.GameSituation = "OFFENSE";
    w.play.OffensiveFormation = formation;
    form.Offense.SpecialFormationsList.Visible = formation == 12;
    form.DisplayFieldPlayers();
    EXPECT_EQ(form.Offense.SpecialFormationsList.Visible, formation != 12);
    form.Offense.SpecialFormationsList.Visible = formation == 12;
    form.RefreshGameScreen();
    EXPECT_EQ(form.Offense.SpecialFormationsList.Visible, formation != 12);
  }
}

// "CPU" on a person's offence: the computer's call shows on the field before the play runs.
TEST_F(FieldSnap, TheComputersCallForThePersonShowsBeforeThePlay) {
  World& w = W();
  class Moments final : public HeadlessGameView {
   public:
    explicit Moments(const World& w) : w_(w) {}
    void DisplayFieldPlayers(World&) override { Seen.push_back(w_.game.GameSituation.Str() + " " + std::to_string(w_.game.PlayCount)); }
    std::vector<std::string> Seen;

   private:
    const World& w_;
  };
  Moments view(w);
  w.services.View = &view;
  S(1).SideCoachType = "H";
  S(2).SideCoachType = "C";
  w.game.SkipGameDisplay = "N";
  w.game.GameSituation = "OFFENSE";
  const std::string before = "OFFENSE " + std::to_string(w.game.PlayCount);
  ComputerCall(w);
  ASSERT_FALSE(view.Seen.empty());
  EXPECT_EQ(view.Seen.front(), before);
  w.services.View = &w.services.HeadlessView;
}

// The scheduled game's step counts 10 a call and fires on the call that finds 90: the game goes
// on with its next box (here the person's offence); nothing outside a scheduled game or over
// the internet. The main menu's check of a menu choice beeps when the choice is refused.
TEST_F(FieldSnap, TheScheduledGameStepAndTheMenuCheck) {
  World& w = W();
  S(1).SideCoachType = "H";
  S(2).SideCoachType = "H";
  GameForm form(w);
  GameWindowView view(w);
  view.Attach(&form);
  w.services.View = &view;
  form.Form_Load();
  struct Case {
    const char* Name;
    const char* Scheduled;
    const char* Hosting;
    int Calls;
    int Count;
    const char* Fired;
  };
  for (const Case& c : {Case{"NineCalls", "Y", "N", 9, 90, "N"}, Case{"TheTenth", "Y", "N", 10, 100, "Y"},
                        Case{"Eleven", "Y", "N", 11, 110, "Y"}, Case{"NotScheduled", "N", "N", 10, 0, "N"},
                        Case{"OverTheInternet", "Y", "Y", 10, 0, "N"}}) {
    SCOPED_TRACE(c.Name);
    w.game.ScheduledGame = c.Scheduled;
    w.net.InternetHosting = c.Hosting;
    w.game.AutoStepCounter = 0;
    w.game.AutoStepFired = "N";
    w.game.GameSituation = "OFFENSE";
    form.OffenseFrame.Visible = false;
    for (int i = 0; i < c.Calls; ++i) form.ScheduledGameStep();
    EXPECT_EQ(w.game.AutoStepCounter, c.Count);
    EXPECT_EQ(w.game.AutoStepFired, c.Fired);
    EXPECT_EQ(form.OffenseFrame.Visible, std::string(c.Fired) == "Y");
  }
  w.net.InternetHosting = "N";
  w.game.ScheduledGame = "N";
  for (const char* situation : {"OFFENSE", "OFFENSE-AUDIBLE"}) {
    SCOPED_TRACE(situation);
    w.game.GameSituation = situation;
    const int beeps = w.services.Prompt->Beeps;
    form.MainMenuGameFormShow(0);
    // The refusal's own beep and the check's.
    EXPECT_EQ(w.services.Prompt->Beeps - beeps, std::string(situation) == "OFFENSE" ? 0 : 2);
  }
  w.services.View = &w.services.HeadlessView;
}

// Both panels' information bars: the information tab's scouting summary of the coming play,
// black on the formation list's colour, else the team's line (city, nickname, coach, record) in
// its colours; a click on a bar opens the scouting page.
// Closing an open play list takes the scoreboard's box-score panel away; with no list open the
// panel stays.
TEST_F(FieldSnap, ClosingThePlayListTakesTheBoxScorePanelAway) {
  World& w = W();
  S(1).SideCoachType = "H";
  GameForm form(w);
  form.Form_Load();
  w.game.GameSituation = "OFFENSE";
  form.Offense.ShowOffensivePlayCallingBox();
  form.MouseOverBoxPicture.Visible = true;
  form.Offense.ClosePlayListBox();
  EXPECT_TRUE(form.MouseOverBoxPicture.Visible);
  form.Offense.PlayerLabel_Click(1);
  ASSERT_TRUE(form.Offense.PlayListBox.Visible);
  form.Offense.ClosePlayListBox();
  EXPECT_FALSE(form.MouseOverBoxPicture.Visible);
}

// Each refresh of a game in progress gives the picture store each side's team font in turn,
// side 2's last; a font the machine lacks becomes "Arial" in that team's plan. Between games
// the refresh leaves the fonts alone.
TEST_F(FieldSnap, TheRefreshAppliesBothTeamsFonts) {
  struct Case {
    const char* InProgress;
    const char* Font1;
    const char* Font2;
    const char* Shown;
    const char* Plan1After;
    const char* Plan2After;
  };
  const Case cases[] = {
      {"Y", "Courier New", "Times New Roman", "Times New Roman", "Courier New", "Times New Roman"},
      {"Y", "Times New Roman", "Wingdings", "Times New Roman", "Times New Roman", "Arial"},
      {"Y", "Wingdings", "", "", "Arial", "Arial"},
      {"N", "Courier New", "Wingdings", "", "Courier New", "Wingdings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.InProgress) + c.Font1 + "/" + c.Font2);
    World& w = W();
    GameForm form(w);
    form.Form_Load();
    GamePlanRecord& plan1 = w.league.GamePlans[S(1).SideTeamNumber];
    GamePlanRecord& plan2 = w.league.GamePlans[S(2).SideTeamNumber];
    plan1.TeamFontName = c.Font1;
    plan2.TeamFontName = c.Font2;
    w.display.ImageStoreFontName = "";
    w.game.GameInProgress = c.InProgress;
    w.scratch.TeamNumber = 7;
    form.RefreshGameScreen();
    EXPECT_EQ(w.display.ImageStoreFontName, c.Shown);
    EXPECT_EQ(plan1.TeamFontName.GetRightTrimmed(), c.Plan1After);
    EXPECT_EQ(plan2.TeamFontName.GetRightTrimmed(), c.Plan2After);
    EXPECT_EQ(w.scratch.TeamNumber, 7);
  }
}

TEST_F(FieldSnap, TheInformationBarsShowTheScoutingSummaryOrTheClubLine) {
  World& w = W();
  S(1).SideCoachType = "H";
  S(2).SideCoachType = "H";
  test::TempFolder folder;  // the page chosen is saved with the setup
  const std::string kept = w.program.CurrentFolder;
  w.program.CurrentFolder = folder.Path();
  GameForm form(w);
  form.Form_Load();
  for (int side = 1; side <= 2; ++side) {
    TeamRecord& team = S(side).SideTeamHeader;
    team.City = side == 1 ? "Metro" : "Harbor";
    team.Nickname = side == 1 ? "Meteors" : "Harbor";
    team.CoachName = side == 1 ? "Al Vance" : "Jo";
    team.Wins = static_cast<std::uint8_t>(side == 1 ? 5 : 0);
    team.Losses = static_cast<std::uint8_t>(side == 1 ? 3 : 0);
    team.Ties = static_cast<std::uint8_t>(side == 1 ? 1 : 0);
  }
  struct Case {
    const char* Summary;
    std::string Offence;
    std::string Defence;
  };
  for (const Case& c : {Case{"", "Metro Meteors - Al Vance     5-3-1", "Harbor"},
                        Case{"(3rd, 4-5 to go)", "(3rd, 4-5 to go)", "(3rd, 4-5 to go)"}}) {
    SCOPED_TRACE(c.Summary);
    form.Info.ScoutingSummaryText = c.Summary;
    w.game.GameSituation = "OFFENSE";
    form.Offense.ShowOffensivePlayCallingBox();
    w.game.GameSituation = "DEFENSE";
    form.Defense.ShowDefensivePlayCallingBox();
    EXPECT_EQ(form.Offense.OffenseInfoBar.Caption, c.Offence);
    EXPECT_EQ(form.Defense.DefenseInfoBar.Caption, c.Defence);
    const bool summary = std::string(c.Summary) != "";
    EXPECT_EQ(form.Offense.OffenseInfoBar.ForeColor, summary ? kBlack : w.league.TeamMisc[S(1).SideTeamNumber].HomeForeColor.Get());
    EXPECT_EQ(form.Defense.DefenseInfoBar.ForeColor, summary ? kBlack : w.league.TeamMisc[S(2).SideTeamNumber].HomeForeColor.Get());
    EXPECT_FALSE(form.Offense.OffenseInfoBar.FontBold);
    EXPECT_EQ(form.Offense.OffenseInfoBar.BackColor,
              summary ? form.Offense.OffensePlatoonList.BackColor : w.league.TeamMisc[S(1).SideTeamNumber].HomeBackColor.Get());
    EXPECT_EQ(form.Offense.OffensePlatoonList.BackColor, kWhite);
  }
  w.program.BBsetup.InfoTabPage = 1;
  form.InfoBar_Click();
  EXPECT_EQ(form.Info.Page, 8);
  EXPECT_EQ(int{w.program.BBsetup.InfoTabPage}, 8);
  w.program.CurrentFolder = kept;
}

// The roster steps before the kickoff: "Computer Set Roster" has the computer's general manager
// set the side's game-day roster to the league's limit, counts it on the step's label and tells
// it; "Adjust Roster" opens the roster window for the side (a beep while the program has none).
// Neither moves the step on.
TEST_F(FieldSnap, TheRosterStepsBeforeTheKickoff) {
  World& w = W();
  class Told final : public Prompter {
   public:
    int Ask(const std::string& text, const std::string& title, MsgButtons, MsgIcon) override {
      Lines.push_back(title + ": " + text);
      return MsgOk;
    }
    std::vector<std::string> Lines;
  } told;
  Prompter* const before = w.services.Prompt;
  w.services.Prompt = &told;
  GameForm form(w);
  form.Form_Load();
  w.league.ActiveRosterLimit = 40;
  w.game.GameSituation = "GAMESTART-1";
  w.scratch.LoopSide = 1;
  CountActivePlayers(w);
  ASSERT_GT(w.sides[1].ActiveCount, 40) << "the fixture's side has more actives than the limit";
  form.SetFbPlayCallingBox();
  const std::string city = Trim(w.sides[1].SideTeamHeader.City.Get());
  auto press = [&](const char* caption) {
    for (int i = 1; i <= 7; ++i)
      if (form.SpecialCommand[i].Visible && form.SpecialCommand[i].Caption == caption) return form.SpecialCommand_Click(i);
    ADD_FAILURE() << "no button " << caption;
  };
  press("Adjust Roster");
  EXPECT_EQ(told.Beeps, 1);
  int rosterOpened = 0;
  w.services.Windows.Register(FormId::ROSTERFORM, [&](World& world) {
    ++rosterOpened;
    EXPECT_EQ(world.scratch.TeamNumber, world.sides[1].SideTeamNumber);
    EXPECT_EQ(world.screen.RosterWindowOpen, 1);
  });
  press("Adjust Roster");
  EXPECT_EQ(rosterOpened, 1);
  press("Computer Set Roster");
  EXPECT_EQ(w.sides[1].ActiveCount, 40);
  EXPECT_EQ(w.sides[1].PlayerListCount, 40);
  const std::string label = city + ": 40 Players (Max 40)";
  EXPECT_EQ(form.SpecialTeamPlayCallLabel.Caption, label);
  EXPECT_EQ(told.Lines, std::vector<std::string>{"Roster Set!: " + label});
  EXPECT_EQ(w.game.GameSituation, "GAMESTART-1");
  w.services.Prompt = before;
}

TEST_F(FieldSnap, ScoreboardCaptionAndWeather) {
  World& w = W();
  GameState& g = w.game;
  g.GameKind = "E";
  g.PlayoffGame = "N";
  g.GameParkNumber = 0;
  g.GameWindText = "12";
  g.WindDirection = "+";
  g.GamePrecipitation = "NONE";
  w.play.GameTemperature = 55;
  g.GameSituation = "OFFENSE";
  const std::string one = Trim(w.sides[1].SideTeamHeader.City.Get());
  const std::string two = Trim(w.sides[2].SideTeamHeader.City.Get());
  const std::string year = std::to_string(w.sides[1].SideTeamHeader.SeasonYear.Get());
  ScoreboardView v = DisplayScoreboard(w, ScoreboardFrame{});
  const std::string weather = "55\xB0 Clear   " + one + " With The Wind: 12 mph";
  EXPECT_EQ(v.WeatherText, weather);
  EXPECT_EQ(v.WindowCaption, year + " " + one + " vs  " + two + "        " + weather);
  g.GameKind = "L";
  w.sides[1].SideTeamHeader.Wins = 5;
  w.sides[1].SideTeamHeader.Losses = 3;
  w.sides[1].SideTeamHeader.Ties = 1;
  w.sides[2].SideTeamHeader.Wins = 0;
  w.sides[2].SideTeamHeader.Losses = 0;
  w.sides[2].SideTeamHeader.Ties = 0;
  g.GameWindText = "Calm";
  g.PlayoffGame = "Y";
  v = DisplayScoreboard(w, ScoreboardFrame{});
  EXPECT_EQ(v.WindowCaption,
            "Playoff Game: " + year + " " + one + " (5-3-1)  vs  " + two + "        55\xB0 Clear   No Wind");
  g.GameSituation = "KICKOFF";
  g.GameWindText = "8";
  g.WindDirection = "-";
  EXPECT_EQ(DisplayScoreboard(w, ScoreboardFrame{}).WeatherText, "55\xB0 Clear   " + two + " Kicking Into The Wind: 8 mph");
}

// The weather picture (never at a park without weather), the hidden banner's place and face,
// and the internet status light, left of the quarter at the strip's foot.
TEST_F(FieldSnap, ScoreboardWeatherPictureBannerAndStatusLight) {
  World& w = W();
  struct Weather {
    int Shown;
    int ParkKind;
    bool Visible;
  };
  for (const Weather& c : {Weather{1, 0, true}, Weather{1, 2, true}, Weather{1, 1, false}, Weather{0, 0, false}}) {
    w.program.BBsetup.WeatherIconShown = static_cast<std::uint8_t>(c.Shown);
    w.game.GamePark.ParkSurface = static_cast<std::uint8_t>(c.ParkKind);
    EXPECT_EQ(DisplayScoreboard(w, ScoreboardFrame{}).Weather.Visible, c.Visible) << c.Shown << " " << c.ParkKind;
  }
  const ScoreboardFrame frame{};  // 16740 x 782
  ScoreboardView v = DisplayScoreboard(w, frame);
  const Control& banner = v.Labels.at(0);
  EXPECT_FALSE(banner.Visible);
  EXPECT_EQ(banner.FontName, "Arial Black");
  EXPECT_TRUE(banner.FontBold);
  EXPECT_DOUBLE_EQ(banner.FontSize, 782.0 / 30);
  EXPECT_DOUBLE_EQ(banner.Left, 1);
  EXPECT_DOUBLE_EQ(banner.Top, 1);
  EXPECT_DOUBLE_EQ(banner.Width, 16738);
  EXPECT_DOUBLE_EQ(banner.Height, 780);
  EXPECT_DOUBLE_EQ(v.StatusLight.Width, 0) << "no light outside an internet game";
  for (const bool hosting : {true, false}) {
    w.net.InternetHosting = hosting ? "Y" : "N";
    w.net.InternetClientConnected = hosting ? "N" : "Y";
    v = DisplayScoreboard(w, frame);
    const Control& quarter = v.Labels.at(4);
    const double side = 0.7 * 0.35 * 0.0588059 * 16740;
    EXPECT_DOUBLE_EQ(v.StatusLight.Width, side);
    EXPECT_DOUBLE_EQ(v.StatusLight.Height, side);
    EXPECT_DOUBLE_EQ(v.StatusLight.Left, quarter.Left - side);
    EXPECT_DOUBLE_EQ(v.StatusLight.Top, 782 - side);
  }
  GameForm form(w);
  form.Form_Load();
  form.RefreshGameScreen();
  EXPECT_DOUBLE_EQ(form.MessageShape.Left, form.Scoreboard.StatusLight.Left) << "the window's light stands there";
  EXPECT_DOUBLE_EQ(form.MessageShape.Top, form.Scoreboard.StatusLight.Top);
  w.net.InternetHosting = "N";
  w.net.InternetClientConnected = "N";
}

// Each side's logo where its team has a usable picture; the statistic lines stand beside a
// logo shown and at the strip's edge beside one missing.
TEST_F(FieldSnap, ScoreboardLogos) {
  World& w = W();
  test::TempFolder logos;
  w.program.TeamLogoFolder = logos.Path();
  test::WriteBytes(logos.Path() + "visitor.jpg", 80);
  test::WriteBytes(logos.Path() + "small.jpg", 40);
  w.league.TeamMisc[w.sides[1].SideTeamNumber].LogoFile = "visitor.jpg";
  w.league.TeamMisc[w.sides[2].SideTeamNumber].LogoFile = "small.jpg";  // under 50 bytes
  const ScoreboardView v = DisplayScoreboard(w, ScoreboardFrame{});
  EXPECT_TRUE(v.TeamImage[1].Visible);
  EXPECT_EQ(v.TeamImage[1].Picture, logos.Path() + "visitor.jpg");
  EXPECT_FALSE(v.TeamImage[2].Visible);
  EXPECT_DOUBLE_EQ(v.Labels.at(12).Left, v.TeamImage[1].Left + 1.1 * v.TeamImage[1].Width);
  EXPECT_DOUBLE_EQ(v.Labels.at(15).Left, 16740 - v.Labels.at(15).Width - 10);
}

// In the game's first 100 seconds a logo that cannot be shown is replaced by the team's
// default name and shows at once; later, or for a team without a logo, it stays hidden.
TEST_F(FieldSnap, AMissingLogoIsRepairedInTheFirstSecondsOfTheGame) {
  World& w = W();
  test::TempFolder logos;
  w.program.TeamLogoFolder = logos.Path();
  test::WriteBytes(logos.Path() + "Harborview.jpg", 80);
  struct Case {
    int Quarter;
    long SecondsLeft;
    const char* Logo;
    const char* LogoAfter;
    bool Shown;
  };
  const Case cases[] = {
      {1, 900, "gone.jpg", "Harborview.jpg", true},
      {1, 800, "gone.jpg", "Harborview.jpg", true},
      {1, 799, "gone.jpg", "gone.jpg", false},
      {2, 900, "gone.jpg", "gone.jpg", false},
      {0, 900, "gone.jpg", "gone.jpg", false},
      {1, 900, "None.jpg", "None.jpg", false},
  };
  Side& visitor = w.sides[1];
  visitor.SideTeamHeader.City = "Harborview";
  visitor.SideTeamHeader.Abbreviation = "QZX";  // no team of the built-in picture table
  TeamMiscRecord& misc = w.league.TeamMisc[visitor.SideTeamNumber];
  GameForm form(w);
  form.Form_Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "quarter " << c.Quarter << ", " << c.SecondsLeft << " s, " << c.Logo);
    w.play.Quarter = c.Quarter;
    w.game.QuarterSecondsLeft = c.SecondsLeft;
    misc.LogoFile = c.Logo;
    w.scratch.LoopSide = 2;
    form.DisplayScoreboard();
    EXPECT_EQ(misc.LogoFile.Get(), c.LogoAfter);
    EXPECT_EQ(form.Scoreboard.TeamImage[1].Visible, c.Shown);
    EXPECT_EQ(w.scratch.LoopSide, 2) << "the side in use is put back";
    EXPECT_EQ(w.scratch.LogoRepairMode, 0);
  }
}

// While a platoon list's click redraws the window the scoreboard stays as it was.
TEST_F(FieldSnap, PlatoonRedrawLeavesTheScoreboard) {
  World& w = W();
  GameForm form(w);
  form.Form_Load();
  form.RefreshGameScreen();
  const std::string before = form.Scoreboard.Labels.at(21).Caption;
  w.game.Score[1] += 7;
  w.screen.PlatoonRefreshActive = 1;
  form.RefreshGameScreen();
  EXPECT_EQ(form.Scoreboard.Labels.at(21).Caption, before);
  w.screen.PlatoonRefreshActive = 0;
  form.RefreshGameScreen();
  EXPECT_EQ(form.Scoreboard.Labels.at(21).Caption, std::to_string(w.game.Score[1]));
}

// --- A watched game through the window's own procedures -------------------------------------

class NoPrompts final : public Prompter {
 public:
  int Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon) override {
    if (buttons == MsgButtons::Ok) return MsgOk;
    if (title == "Play Overtime?") return MsgYes;
    ADD_FAILURE() << "unexpected question \"" << title << "\": " << text;
    return MsgNo;
  }
};

// Presses the pre-game buttons as the spectator would, then lets the spectator timer play.
void WatchToTheEnd(GameForm& form, World& w, ManualFormClock& clock, bool pauseOnTheWay,
                   const std::function<void(long ms)>& eachMs = {}) {
  auto press = [&](const char* caption) {
    for (int i = 1; i <= 7; ++i) {
      if (form.SpecialCommand[i].Visible && form.SpecialCommand[i].Caption == caption) {
        form.SpecialCommand_Click(i);
        return;
      }
    }
    FAIL() << "no button \"" << caption << "\" in " << w.game.GameSituation;
  };
  ASSERT_EQ(w.game.GameSituation, "GAMESTART-1");
  press("Ready!");
  ASSERT_EQ(w.game.GameSituation, "GAMESTART-2");
  press("Ready!");
  ASSERT_EQ(w.game.GameSituation, "COINTOSS");
  press("Coin Toss");
  ASSERT_EQ(form.SpectatorPauseCommand.Caption, "Continue") << "a watched game starts paused";
  form.SpectatorPauseCommand_Click();
  bool paused = false;
  std::vector<std::string> tossOfferedAgain;  // the situations where the toss's button came back
  for (long ms = 0; w.game.GameSituation != "GAMEDONE" && ms < 2000000; ms += 1) {
    clock.Advance(1);
    if (eachMs) eachMs(ms);
    if (form.SpecialTeamsFrame.Visible && form.SpecialCommand[1].Visible && form.SpecialCommand[1].Caption == "Coin Toss" &&
        (tossOfferedAgain.empty() || tossOfferedAgain.back() != w.game.GameSituation)) {
      tossOfferedAgain.push_back(w.game.GameSituation.Str());
    }
    if (pauseOnTheWay && ms >= 60 && !paused && !StartsWith(w.game.GameSituation, "EXTRAPOINT")) {
      paused = true;
      const auto plays = w.game.PlayCount;
      form.SpectatorPauseCommand_Click();
      EXPECT_EQ(form.SpectatorPauseCommand.Caption, "Continue");
      EXPECT_EQ(w.sides[1].SideCoachType, "H");
      clock.Advance(50);
      EXPECT_EQ(w.game.PlayCount, plays) << "a paused game plays on no further";
      form.SpectatorPauseCommand_Click();
      EXPECT_EQ(form.SpectatorPauseCommand.Caption, "Pause");
    }
    if (pauseOnTheWay && w.game.GameSituation == "EXTRAPOINT" && form.SpectatorPauseCommand.Caption == "Pause") {
      form.SpectatorPauseCommand_Click();
      EXPECT_EQ(form.SpectatorPauseCommand.Caption, "Pause") << "the button does nothing during a try";
    }
  }
  EXPECT_EQ(tossOfferedAgain, std::vector<std::string>{}) << "the coin toss belongs to the opening alone";
}

// The headless game of a seed (11 unless told) and the same game prepared on a game window that
// has had its first activation, on a clock the test drives.
struct WatchedWindowGame {
  explicit WatchedWindowGame(std::uint64_t seed = 11)
      : headless{League(), {.Seed = seed, .DisplayOn = true}}, watched{League(), {.Seed = seed, .DisplayOn = true}} {
    headless.Play();
    Expected = test::GameDigest(headless.World());
    watched.Prepare(seed);
    w.services.Prompt = &prompts;
    w.services.Clock = &clock;
    view.Attach(&form);
    w.services.View = &view;
    form.Form_Load();
    form.Form_Activate();
  }
  ~WatchedWindowGame() { w.services.View = &w.services.HeadlessView; }
  test::HeadlessGame headless;
  test::HeadlessGame watched;
  World& w = watched.World();
  std::uint64_t Expected = 0;
  NoPrompts prompts;
  ManualFormClock clock;
  GameForm form{w};
  GameWindowView view{w};
};

// Over several seeds, so that the animation's draws meet interceptions, kickoffs in every
// period and catches with a run after.
TEST(WatchedGame, PlaysToTheEndAsTheHeadlessGameDoes) {
  for (const std::uint64_t seed : {11, 3, 12, 25, 40}) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    WatchedWindowGame game(seed);
    World& w = game.w;
    GameForm& form = game.form;
    WatchToTheEnd(form, w, game.clock, true);
    EXPECT_EQ(w.game.GameSituation, "GAMEDONE")
        << "plays " << w.game.PlayCount << " started " << w.game.GameStarted << " in progress " << w.game.GameInProgress
        << " button " << form.SpectatorPauseCommand.Caption << " panel " << form.SpectatorPicture.Visible << " coaches "
        << w.sides[1].SideCoachType << w.sides[2].SideCoachType << " skipped " << form.SkippedTicks << " busy "
        << w.narration.PlayShowBusy << " step " << w.game.SpectatorStepTaken << " over " << w.game.GameOverFlag
        << " skip " << w.game.SkipGameDisplay << " speed " << w.program.BBsetup.CompVsCompSpeed.Get();
    EXPECT_EQ(test::GameDigest(w), game.Expected);
    EXPECT_FALSE(form.SpectatorPicture.Visible);
  }
}

// The watched game waits while a window opened over it shows (the roster window, the player
// window, the preferences, the penalty decision), and plays on once it has gone.
TEST(WatchedGame, WaitsWhileAWindowOverItShows) {
  WatchedWindowGame game;
  World& w = game.w;
  GameForm& form = game.form;
  for (const char* caption : {"Ready!", "Ready!", "Coin Toss"}) {
    for (int i = 1; i <= 7; ++i) {
      if (form.SpecialCommand[i].Visible && form.SpecialCommand[i].Caption == caption) {
        form.SpecialCommand_Click(i);
        break;
      }
    }
  }
  ASSERT_EQ(form.SpectatorPauseCommand.Caption, "Continue");
  form.SpectatorPauseCommand_Click();
  for (long ms = 0; w.game.PlayCount < 4 && ms < 200000; ++ms) game.clock.Advance(1);
  ASSERT_EQ(w.game.PlayCount, 4);
  WindowRegistry& windows = w.services.Windows;
  struct Over {
    const char* Name;
    long PlaysBefore;  // the plays run when the window comes: one more after each window
    std::function<void(bool)> Show;
  };
  const Over overs[] = {{"Roster", 4, [&](bool on) { windows.SetShowing(FormId::ROSTERFORM, on); }},
                        {"Player", 5, [&](bool on) { windows.SetShowing(FormId::PLAYERFORM, on); }},
                        {"Preferences", 6, [&](bool on) { windows.SetShowing(FormId::GAMESETUP, on); }},
                        {"PenaltyDecision", 7, [&](bool on) { form.Dialogs.Referee.Visible = on; }}};
  for (const Over& over : overs) {
    SCOPED_TRACE(over.Name);
    // Between two plays, the window comes.
    for (long ms = 0; form.PlayRunning() && ms < 200000; ++ms) game.clock.Advance(1);
    over.Show(true);
    EXPECT_EQ(w.game.PlayCount, over.PlaysBefore);
    game.clock.Advance(500);
    EXPECT_EQ(w.game.PlayCount, over.PlaysBefore);
    over.Show(false);
    for (long ms = 0; w.game.PlayCount == over.PlaysBefore && ms < 200000; ++ms) game.clock.Advance(1);
    EXPECT_EQ(w.game.PlayCount, over.PlaysBefore + 1);
  }
}

// A window opened over the game window and closed every other millisecond of the watched game:
// each close activates the window once more, and the game stays the headless game of its seed.
TEST(WatchedGame, ModalClosesOverTheWindowLeaveTheGameAsItWas) {
  WatchedWindowGame game;
  World& w = game.w;
  w.services.Windows.Register(FormId::FBabout, [](World&) {});
  long closes = 0;
  WatchToTheEnd(game.form, w, game.clock, false, [&](long ms) {
    if (ms % 2 != 0 || w.game.GameSituation == "GAMEDONE") return;
    w.services.Windows.Open(w, FormId::FBabout);
    ++closes;
  });
  ASSERT_EQ(w.game.GameSituation, "GAMEDONE");
  // The seeded game lasts the same milliseconds of the test clock every run, so the count of
  // windows opened over it (one every other millisecond, to the game's end) is the seed's too.
  ASSERT_EQ(closes, 177);
  EXPECT_EQ(game.form.Activations, 1 + closes);
  EXPECT_EQ(test::GameDigest(w), game.Expected);
}

// A second game in the same session: the finished game hid the window, and the next game's
// launcher shows it again through the registry (as the program's host does, the window
// activates once it shows); the second game plays from its roster steps to its end as the
// headless game of its seed after the same first game.
TEST(WatchedGame, TheNextGameShowsTheWindowAgainAndPlays) {
  WatchedWindowGame game;
  World& w = game.w;
  GameForm& form = game.form;
  int opened = 0;
  w.services.Windows.Register(
      FormId::GAMEFORM,
      [&](World&) {
        ++opened;
        form.Form_Activate();
      },
      /*modal=*/false);
  WatchToTheEnd(form, w, game.clock, false);
  ASSERT_EQ(w.game.GameSituation, "GAMEDONE");
  EXPECT_FALSE(form.Visible) << "the finished game's window left the screen";
  EXPECT_FALSE(w.services.Windows.IsShowing(FormId::GAMEFORM));
  EXPECT_EQ(w.screen.GameWindowShown, 0);

  game.headless.Play(12);
  const std::uint64_t second = test::GameDigest(game.headless.World());
  game.watched.Prepare(12);
  // The launchers' step: the game window is shown when it does not show.
  if (w.screen.GameWindowShown == 0) w.services.View->ShowWindow(w, EngineWindow::GameScreen);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(form.Visible);
  EXPECT_TRUE(w.services.Windows.IsShowing(FormId::GAMEFORM));
  // Shown again while it shows, nothing more opens.
  w.services.View->ShowWindow(w, EngineWindow::GameScreen);
  EXPECT_EQ(opened, 1);
  WatchToTheEnd(form, w, game.clock, false);
  ASSERT_EQ(w.game.GameSituation, "GAMEDONE");
  EXPECT_EQ(test::GameDigest(w), second);
}

// A league game watched on the window whose rest the person hands to the instant speed (Pause,
// the speed set to Instant as the game's preferences set it, Continue: the rest plays unshown in
// that click) and whose end cannot be written (its box file's name is taken by a folder): the
// person is told once that it was not recorded, the window goes as after any end, and nothing
// of the game is in the league folder (the window left up wrote its box score from the released
// tables when asked).
TEST(WatchedGame, AnEndNotRecordedAfterTheSpeedTurnedInstantLeavesTheWindow) {
  const test::LeagueFixture league;
  const ScheduleGameRecord& first = league.Content().Games.front();
  test::HeadlessGame watched{league, {.Visitor = first.VisitorTeam, .Home = first.HomeTeam, .Seed = 11, .GameKind = "L",
                                      .SkedGameIndex = 1, .GameOverWindow = true, .DisplayOn = true}};
  World& w = watched.World();
  watched.Prepare(11);
  ScriptedPrompter person;
  ManualFormClock clock;
  w.services.Prompt = &person;
  w.services.Clock = &clock;
  GameForm form{w};
  GameWindowView view{w};
  view.Attach(&form);
  w.services.View = &view;
  form.Form_Load();
  form.Form_Activate();
  std::filesystem::create_directory(league.LeagueFolder() + "BOX1.BOX");
  const test::FolderImage before = test::ImageOf(league.LeagueFolder());
  bool handed = false;
  try {
    WatchToTheEnd(form, w, clock, false, [&](long ms) {
      if (ms < 200 || handed || form.SpectatorPauseCommand.Caption != "Pause" || form.PlayRunning()) return;
      handed = true;
      form.SpectatorPauseCommand_Click();
      w.program.BBsetup.CompVsCompSpeed = "INSTANT";
      form.SpectatorPauseCommand_Click();
    });
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the game's end went on to the window's caller: " << e.what();
  }
  w.services.View = &w.services.HeadlessView;
  ASSERT_TRUE(handed);
  ASSERT_EQ(person.Shown().size(), 1u);
  EXPECT_EQ(person.Shown()[0].Title, "Game Not Recorded!");
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(w.screen.GameWindowShown, 0);
  EXPECT_EQ(test::Differences(test::ImageOf(league.LeagueFolder()), before), std::vector<std::string>{});
}

// Before each kick of a watched game the field shows the kickoff from its spot: the receiving
// team's front line and its deep man downfield of the ball in the kick's direction, the kicker
// behind it. (The kick's record held the last kickoff's spot, none before the first, and after
// a field goal or a try YardsToGoal still held that kick's spot: the receivers stood on the
// kicking team's half or behind the kicker.)
TEST(WatchedGame, TheKickoffIsDrawnFromItsSpot) {
  WatchedWindowGame game;
  World& w = game.w;
  long looked = 0;
  std::vector<std::string> wrong;
  WatchToTheEnd(game.form, w, game.clock, false, [&](long ms) {
    if (w.game.GameSituation != "KICKOFF" || game.form.PlayRunning()) return;
    const FieldScene& field = game.form.Field;
    const SceneItem* ball = field.Find("ball", 0);
    const SceneItem* deep = field.Find("olab", 1);
    const SceneItem* front = field.Find("olab", 9);
    const SceneItem* kicker = field.Find("dlab", 6);
    if (ball == nullptr || deep == nullptr || front == nullptr || kicker == nullptr) return;
    ++looked;
    // The kicking team (the defence) kicks to the right from the left (side 1), else to the left.
    const long toward = w.play.DefenseSide == 1 ? 1 : -1;
    const bool right = (front->Left - ball->Left) * toward > 0 && (deep->Left - front->Left) * toward > 0 &&
                       (kicker->Left - ball->Left) * toward < 0;
    if (!right) {
      wrong.push_back(fmt::format("{} ms, kicking side {}, quarter {} {}: ball {} front {} deep {} kicker {}", ms,
                                  w.play.DefenseSide, w.play.Quarter, w.game.QuarterSecondsLeft, ball->Left, front->Left,
                                  deep->Left, kicker->Left));
    }
  });
  ASSERT_EQ(w.game.GameSituation, "GAMEDONE");
  EXPECT_GT(looked, 0);
  EXPECT_EQ(wrong, std::vector<std::string>{});
}

// The zoom of the Quick menu plays on without the display until its moment, in a watched game
// and in one whose sides the watcher has taken (a person's game): the click's call of the
// controller runs the plays to the moment, no line of them shown, and hands the sides back.
TEST(WatchedGame, TheZoomMenuPlaysOnUnshownToItsMoment) {
  struct CountingView final : GameWindowView {
    using GameWindowView::GameWindowView;
    long LinesDuringZoom = 0;
    void ShowNarrationLine(World& w, int line) override {
      if (w.game.ZoomTarget != "N") ++LinesDuringZoom;
      GameWindowView::ShowNarrationLine(w, line);
    }
  };
  for (const bool personTookTheSides : {false, true}) {
    SCOPED_TRACE(personTookTheSides ? "the watcher took the sides" : "watched");
    WatchedWindowGame game;
    World& w = game.w;
    CountingView view(w);
    view.Attach(&game.form);
    w.services.View = &view;
    bool zoomed = false;
    WatchToTheEnd(game.form, w, game.clock, false, [&](long) {
      if (zoomed || w.game.PlayCount < 3 || game.form.PlayRunning() || w.game.GameSituation != "OFFENSE") return;
      zoomed = true;
      const std::string coaches = personTookTheSides ? "H" : "C";
      if (personTookTheSides) game.form.SpectatorPauseCommand_Click();
      game.form.ZoomMenu_Click(9);  // "3rd Quarter - End": 900 seconds left
      EXPECT_EQ(w.game.ZoomTarget, "N") << "the zoom's moment reached in the click";
      EXPECT_EQ(w.play.Quarter, 4);
      EXPECT_EQ(w.game.SkipGameDisplay, "N");
      EXPECT_EQ(w.sides[1].SideCoachType, coaches);
      EXPECT_EQ(w.sides[2].SideCoachType, coaches);
      EXPECT_EQ(view.LinesDuringZoom, 0);
      if (personTookTheSides) game.form.SpectatorPauseCommand_Click();  // and hands them back
    });
    EXPECT_TRUE(zoomed);
    EXPECT_EQ(w.game.GameSituation, "GAMEDONE");
    w.services.View = &w.services.HeadlessView;
  }
}

// Pause in a watched game hands both sides to the person at the next call, whether it is
// pressed while a play is shown or between two plays: his offence calls on the offensive panel,
// his defence on the defensive panel, and the play runs with the defence he called. Continue
// hands the sides back.
TEST(WatchedGame, PauseHandsBothSidesToThePerson) {
  struct PausingView final : GameWindowView {
    using GameWindowView::GameWindowView;
    GameForm* Form = nullptr;
    bool Armed = false;
    void ShowNarrationLine(World& w, int line) override {
      GameWindowView::ShowNarrationLine(w, line);
      if (!Armed) return;
      Armed = false;
      Form->SpectatorPauseCommand_Click();
    }
  };
  auto press = [](GameForm& form, const std::string& caption) {
    for (int i = 1; i <= 7; ++i) {
      if (form.SpecialCommand[i].Visible && !form.SpecialCommand[i].Caption.empty() &&
          (caption.empty() || form.SpecialCommand[i].Caption == caption)) {
        form.SpecialCommand_Click(i);
        return;
      }
    }
  };
  for (const bool duringAPlay : {true, false}) {
    SCOPED_TRACE(duringAPlay ? "Pause pressed while a play is shown" : "Pause pressed between two plays");
    WatchedWindowGame game;
    World& w = game.w;
    GameForm& form = game.form;
    PausingView view(w);
    view.Form = &form;
    view.Attach(&form);
    w.services.View = &view;
    for (const char* caption : {"Ready!", "Ready!", "Coin Toss"}) press(form, caption);
    ASSERT_EQ(form.SpectatorPauseCommand.Caption, "Continue");
    form.SpectatorPauseCommand_Click();
    // On to a first down of the third play or later, with no play running.
    auto firstDownCall = [&] {
      return w.game.GameSituation == "OFFENSE" && w.play.Down == 1 && w.game.PlayCount >= 3 && !form.PlayRunning();
    };
    for (long ms = 0; ms < 200000 && !firstDownCall(); ++ms) game.clock.Advance(1);
    ASSERT_TRUE(firstDownCall());
    if (duringAPlay) {
      // The play of that call is shown; Pause comes with its first narration line.
      view.Armed = true;
      for (long ms = 0; ms < 20000 && view.Armed; ++ms) game.clock.Advance(1);
      ASSERT_FALSE(view.Armed);
    } else {
      form.SpectatorPauseCommand_Click();
    }
    EXPECT_EQ(form.SpectatorPauseCommand.Caption, "Continue");
    EXPECT_EQ(w.sides[1].SideCoachType + w.sides[2].SideCoachType, "HH");
    const long plays = w.game.PlayCount;
    game.clock.Advance(200);
    EXPECT_FALSE(form.PlayRunning());
    EXPECT_EQ(w.game.PlayCount, plays) << "a paused game plays on no further";
    // A kick after the paused play is the person's special teams' call: he makes it, up to the
    // offence's next snap.
    for (int kick = 0; kick < 6 && !form.OffenseFrame.Visible && form.SpecialTeamsFrame.Visible; ++kick) press(form, "");
    ASSERT_TRUE(form.OffenseFrame.Visible) << "no offensive panel for the person in " << w.game.GameSituation;
    ASSERT_EQ(w.game.GameSituation, "OFFENSE");
    const long before = w.game.PlayCount;
    form.Offense.OffLabel_Click(11);
    form.Offense.PlayList_Click(0);
    EXPECT_EQ(w.game.GameSituation, "DEFENSE");
    EXPECT_FALSE(form.OffenseFrame.Visible);
    ASSERT_TRUE(form.DefenseFrame.Visible) << "no defensive panel for the person";
    EXPECT_EQ(w.game.PlayCount, before) << "the play waits for the person's defence";
    form.Defense.DefLabel_Click(3);  // "Prevent"
    EXPECT_EQ(w.game.PlayCount, before + 1) << "the play runs once the person's defence is called";
    EXPECT_EQ(Trim(w.game.PlayLog[w.game.FilmRecordCount].LogDefenseCallText.Get()), "Prevent");
    // A try after a touchdown is the person's too (Continue waits until it is kicked).
    for (int kick = 0; kick < 6 && StartsWith(w.game.GameSituation, "EXTRAPOINT"); ++kick) press(form, "");
    // Continue: the computer calls again, and the spectator's ticks play on.
    form.SpectatorPauseCommand_Click();
    EXPECT_EQ(form.SpectatorPauseCommand.Caption, "Pause");
    EXPECT_EQ(w.sides[1].SideCoachType + w.sides[2].SideCoachType, "CC");
    for (long ms = 0; ms < 20000 && w.game.PlayCount < before + 3; ++ms) game.clock.Advance(1);
    EXPECT_GE(w.game.PlayCount, before + 3);
    w.services.View = &w.services.HeadlessView;
  }
}

}  // namespace
}  // namespace tf
