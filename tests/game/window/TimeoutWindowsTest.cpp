// The game window's timeout windows: the offence's list of clock times for its timeout, the
// windows' size on the screen, the defence's question and its answers on each machine, and
// the timeout buttons' way to the offence's or the defence's timeout.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/flow/FlowWorld.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/TimeoutWindows.h"
#include "model/World.h"

namespace tf {
namespace {

std::unique_ptr<World> TimeoutWorld() {
  auto w = test::MakeGameWorld();
  w->play.OffenseSide = 1;
  w->play.DefenseSide = 2;
  w->game.RunoffSeconds[3] = 25;
  w->league.TeamMisc[1].HomeForeColor = 0x00FFFF;
  w->league.TeamMisc[1].HomeBackColor = 0x800000;
  w->league.TeamMisc[2].HomeForeColor = 0xFFFFFF;
  w->league.TeamMisc[2].HomeBackColor = 0x000080;
  w->league.TeamTitles[1] = "Metro Meteors      ";
  w->league.TeamTitles[2] = "Harbor Hawks      ";
  return w;
}

// --- The options list -----------------------------------------------------------------------

TEST(TimeoutOptions, ClockTimesRunDownToTheLongestRunoff) {
  struct Case {
    const char* Name;
    int Quarter;
    long SecondsLeft;
    const char* LeagueType;
    int HighSchool;
    std::size_t Entries;
    const char* First;
    const char* Last;
  };
  for (const Case& c : {
           // Before the warning in the second quarter: down to the two-minute mark.
           Case{"SecondQuarterToTheWarning", 2, 130, "P", 0, 11, "2:10", "2:00"},
           Case{"FourthQuarterToTheWarning", 4, 125, "P", 0, 6, "2:05", "2:00"},
           // ... but never more than 35 seconds.
           Case{"SecondQuarterAtMost35", 2, 400, "P", 0, 36, "6:40", "6:05"},
           Case{"EvenOvertimePeriod", 6, 200, "P", 0, 36, "3:20", "2:45"},
           // Elsewhere the longest tempo runoff, the time left less one second at most.
           Case{"FirstQuarter", 1, 130, "P", 0, 26, "2:10", "1:45"},
           Case{"ThirdQuarter", 3, 130, "P", 0, 26, "2:10", "1:45"},
           Case{"PastTheWarning", 2, 119, "P", 0, 26, "1:59", "1:34"},
           Case{"CollegeLeague", 2, 130, "C", 0, 26, "2:10", "1:45"},
           Case{"HighSchoolRules", 2, 130, "P", 1, 26, "2:10", "1:45"},
           Case{"ShortClock", 1, 10, "P", 0, 10, "0:10", "0:01"},
           Case{"LastSecond", 1, 1, "P", 0, 1, "0:01", "0:01"},
       }) {
    SCOPED_TRACE(c.Name);
    auto w = TimeoutWorld();
    w->play.Quarter = c.Quarter;
    w->game.QuarterSecondsLeft = c.SecondsLeft;
    w->league.LeagueRules.LeagueType = c.LeagueType;
    w->league.LeagueRules.HighSchoolRules = static_cast<std::uint8_t>(c.HighSchool);
    TimeoutOptionsForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    ASSERT_EQ(form.TimeOutRunOffList.Items.size(), c.Entries);
    EXPECT_EQ(form.TimeOutRunOffList.Items.front(), c.First);
    EXPECT_EQ(form.TimeOutRunOffList.Items.back(), c.Last);
    EXPECT_EQ(form.TimeoutLabel.Caption, "Metro");
    EXPECT_EQ(form.TimeoutLabel.ForeColor, 0x00FFFF);
    EXPECT_EQ(form.TimeoutLabel.BackColor, 0x800000);
  }
}

TEST(TimeoutOptions, ChoicesSetTheRunoff) {
  struct Case {
    const char* Name;
    int Click;  // 0 an entry of the list, 1 "Call Time Now", 2 "Cancel"
    int Entry;
    int Choice;
  };
  for (const Case& c : {Case{"FourthEntry", 0, 3, 3}, Case{"FirstEntry", 0, 0, 0}, Case{"Now", 1, 0, 0},
                        Case{"Cancel", 2, 0, -99}}) {
    SCOPED_TRACE(c.Name);
    auto w = TimeoutWorld();
    w->play.Quarter = 1;
    w->game.QuarterSecondsLeft = 300;
    w->game.TimeoutRunoffChoice = 7;
    TimeoutOptionsForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    ASSERT_TRUE(form.Visible);
    if (c.Click == 0) form.TimeOutRunOffList_Click(c.Entry);
    if (c.Click == 1) form.CallTimeNowCommand_Click();
    if (c.Click == 2) form.CancelCommand_Click();
    EXPECT_EQ(w->game.TimeoutRunoffChoice, c.Choice);
    EXPECT_FALSE(form.Visible);
    EXPECT_FALSE(form.Form_QueryUnload());
  }
}

// Both windows take at most 0.3 of the screen's width, else half their aspect over the
// screen's; controls scale with them.
TEST(TimeoutWindowsSize, TakeTheScreensShare) {
  struct Case {
    const char* Name;
    int WidthPixels, HeightPixels;
    double OptionsWidth, OptionsHeight, QuestionWidth, QuestionHeight;
  };
  for (const Case& c : {Case{"Wide", 1920, 1080, 7395.652, 8100, 8640, 4984.615},
                        Case{"Square", 1280, 1024, 5760, 6308.571, 5760, 3323.077}}) {
    SCOPED_TRACE(c.Name);
    auto w = TimeoutWorld();
    w->services.HeadlessScreen.Size = ScreenSize{c.WidthPixels, c.HeightPixels, 15, 15};
    w->program.ScreenAspectRatio = static_cast<double>(c.WidthPixels) / c.HeightPixels;
    TimeoutOptionsForm options(*w);
    options.Form_Load();
    EXPECT_NEAR(options.Width, c.OptionsWidth, 0.001);
    EXPECT_NEAR(options.Height, c.OptionsHeight, 0.001);
    EXPECT_NEAR(options.CancelCommand.Width, 1900 * c.OptionsWidth / 4200, 0.001);
    EXPECT_NEAR(options.CancelCommand.FontSize, 10 * c.OptionsHeight / 4600, 0.001);
    DefenseTimeoutQuestionForm question(*w, "1:23");
    question.Form_Load();
    EXPECT_NEAR(question.Width, c.QuestionWidth, 0.001);
    EXPECT_NEAR(question.Height, c.QuestionHeight, 0.001);
    EXPECT_NEAR(question.YesCommand.Top, 2100 * c.QuestionHeight / 3000, 0.001);
  }
}

// --- The defence's question -----------------------------------------------------------------

class SentMessages final : public HeadlessPeerLink {
 public:
  std::vector<std::string> Sent;
  void SendMessage(World&, const std::string& kind, const std::string& payload) override {
    Sent.push_back(kind + "|" + payload);
  }
};

TEST(DefenseTimeoutQuestion, AsksTheDefenceAndTakesItsAnswer) {
  struct Case {
    const char* Name;
    const char* Hosting;
    const char* Client;
    int HostSide, ClientSide;
    bool Yes;
    bool Enabled;
    const char* Answer;
    bool Hidden;
    std::vector<std::string> Sent;
  };
  for (const Case& c : {
           Case{"NoInternetYes", "N", "N", 0, 0, true, true, "Y", true, {}},
           Case{"NoInternetNo", "N", "N", 0, 0, false, true, "N", true, {}},
           Case{"HostCoachingTheDefence", "Y", "N", 2, 1, true, true, "Y", true, {"CLOSE-DEFENSE-TIME|"}},
           Case{"ClientCoachingTheDefence", "N", "Y", 1, 2, false, true, "N", false, {"DEFENSE-TIMEOUT|N"}},
           // The machine that does not coach the defence can only watch.
           Case{"HostCoachingTheOffence", "Y", "N", 1, 2, true, false, "-", false, {}},
           Case{"ClientCoachingTheOffence", "N", "Y", 2, 1, true, false, "-", false, {}},
       }) {
    SCOPED_TRACE(c.Name);
    auto w = TimeoutWorld();
    SentMessages peer;
    w->services.Peer = &peer;
    w->net.InternetHosting = c.Hosting;
    w->net.InternetClientConnected = c.Client;
    w->net.InternetHostSide = c.HostSide;
    w->net.InternetClientSide = c.ClientSide;
    w->game.TimeoutsLeft[2] = 2;
    w->game.DefenseTimeoutCall = "-";
    DefenseTimeoutQuestionForm form(*w, " 1:47");
    form.Form_Load();
    form.Form_Activate();
    EXPECT_EQ(form.ClockLabel.Caption, " 1:47");
    EXPECT_EQ(form.DefenseTimeLabel.Caption, "Harbor Call Timeout?\n(2 left)");
    EXPECT_EQ(form.DefenseTimeLabel.ForeColor, 0xFFFFFF);
    EXPECT_EQ(form.DefenseTimeLabel.BackColor, 0x000080);
    EXPECT_EQ(form.YesCommand.Enabled, c.Enabled);
    EXPECT_EQ(form.NoCommand.Enabled, c.Enabled);
    if (c.Yes) form.YesCommand_Click();
    else form.NoCommand_Click();
    EXPECT_EQ(w->game.DefenseTimeoutCall, c.Answer);
    EXPECT_EQ(form.Visible, !c.Hidden);
    EXPECT_EQ(peer.Sent, c.Sent);
    if (c.Client[0] == 'Y' && c.Enabled) {
      EXPECT_FALSE(form.YesCommand.Enabled);  // the client waits for the host
    }
  }
}

// --- The game window's timeout buttons ------------------------------------------------------

// The running-clock button takes the offence's timeout in its phase and the defence's in the
// defence's phases: a refusal tells which side's rule refused it.
TEST(GameWindowTimeouts, RunningClockButtonTakesTheSideOfThePhase) {
  struct Case {
    const char* Situation;
    std::vector<std::string> Titles;
  };
  for (const Case& c : {Case{"OFFENSE", {"You may not call back-to-back timeouts!"}},
                        Case{"DEFENSE", {"No timeouts remaining!"}},
                        Case{"PUNTRETURN", {"No timeouts remaining!"}},
                        Case{"FIELDGOALRETURN", {"No timeouts remaining!"}},
                        Case{"KICKOFF", {}},
                        Case{"EXTRAPOINTOFFENSE", {}}}) {
    SCOPED_TRACE(c.Situation);
    auto w = TimeoutWorld();
    ScriptedPrompter prompter;  // the refusals are OK boxes
    w->services.Prompt = &prompter;
    w->game.GameSituation = c.Situation;
    w->game.TimeoutCalled[1] = 1;  // the offence called one for this stoppage
    w->game.TimeoutsLeft[1] = 2;
    w->game.TimeoutsLeft[2] = 0;   // the defence has none left
    GameForm form(*w);
    form.ClockRunningTimeoutCommand_Click();
    std::vector<std::string> titles;
    for (const ScriptedPrompter::Seen& seen : prompter.Shown()) titles.push_back(seen.Title);
    EXPECT_EQ(titles, c.Titles);
    EXPECT_EQ(w->game.GameSituation, c.Situation);
  }
}

// Over the internet a machine takes only the timeouts of the side it coaches; the client sends
// its timeout with its call, waits under the cover, its play clock and timeout buttons gone, and
// the hover card goes.
TEST(GameWindowTimeouts, OverTheInternetEachMachineTakesItsOwnSidesTimeouts) {
  struct Case {
    const char* Name;
    const char* Situation;
    const char* Hosting;
    const char* Client;
    int MachineSide;
    bool Taken;  // the call went to the peer
  };
  for (const Case& c : {Case{"ClientsOffence", "OFFENSE", "N", "Y", 1, true},
                        Case{"HostsOffenceOnTheClient", "OFFENSE", "N", "Y", 2, false},
                        Case{"ClientsDefence", "DEFENSE", "N", "Y", 2, true},
                        Case{"ClientsOffenceOnItsDefenceButton", "DEFENSE", "N", "Y", 1, false},
                        Case{"HostOnTheClientsDefence", "DEFENSE", "Y", "N", 1, false}}) {
    SCOPED_TRACE(c.Name);
    auto w = TimeoutWorld();
    GameWindowView view(*w);
    w->services.View = &view;
    class Calls final : public HeadlessPeerLink {
     public:
      int Offence = 0;
      int Defence = 0;
      void SendOffenseCall(World&) override { ++Offence; }
      void SendDefenseCall(World&) override { ++Defence; }
    } peer;
    w->services.Peer = &peer;
    ScriptedPrompter prompter;
    if (c.Taken && std::string(c.Situation) == "DEFENSE") prompter.Expect(MsgYes);  // "Timeout?"
    w->services.Prompt = &prompter;
    w->game.GameSituation = c.Situation;
    w->game.TimeoutsLeft[1] = w->game.TimeoutsLeft[2] = 3;
    w->net.InternetHosting = c.Hosting;
    w->net.InternetClientConnected = c.Client;
    (std::string(c.Hosting) == "Y" ? w->net.InternetHostSide : w->net.InternetClientSide) = c.MachineSide;
    GameForm form(*w);
    view.Attach(&form);
    form.Form_Load();
    form.RunTimeoutOptions = [](TimeoutOptionsForm& options) { options.CallTimeNowCommand_Click(); };
    form.Hover.PlayerPictureBox.Visible = true;
    form.ClockRunningTimeoutCommand.Visible = true;
    form.PlayClockLabel.Visible = true;
    form.ClockRunningTimeoutCommand_Click();
    const bool offence = std::string(c.Situation) == "OFFENSE";
    EXPECT_EQ(offence ? peer.Offence : peer.Defence, c.Taken ? 1 : 0);
    EXPECT_EQ(form.HidePicture.Visible, c.Taken);
    EXPECT_EQ(form.Hover.PlayerPictureBox.Visible, !c.Taken);
    EXPECT_EQ(form.PlayClockLabel.Visible, !c.Taken);
    if (offence) {
      EXPECT_EQ(form.ClockRunningTimeoutCommand.Visible, !c.Taken);
      EXPECT_EQ(form.Offense.OffenseTimeoutCommand.Enabled, !c.Taken);
    }
    view.Attach(nullptr);
    w->services.View = &w->services.HeadlessView;
  }
}

// A called play on its way takes the panels and the clock's timeout button off the game window.
TEST(GameWindowTimeouts, TheClocksButtonAndLabelsGoWithTheCallAndThePeriod) {
  auto w = TimeoutWorld();
  GameWindowView view(*w);
  w->services.View = &view;
  GameForm form(*w);
  view.Attach(&form);
  form.Form_Load();
  for (Control* c : {&form.OffenseFrame, &form.DefenseFrame, &form.Defense.DefenseFrame, &form.SpecialTeamsFrame,
                     &form.ClockRunningTimeoutCommand})
    c->Visible = true;
  view.HidePlayCallingPanels(*w);
  EXPECT_FALSE(form.OffenseFrame.Visible);
  EXPECT_FALSE(form.DefenseFrame.Visible);
  EXPECT_FALSE(form.Defense.DefenseFrame.Visible);
  EXPECT_FALSE(form.SpecialTeamsFrame.Visible);
  EXPECT_FALSE(form.ClockRunningTimeoutCommand.Visible);
  // At a period's end the clock labels of both panels go, red; the offence's panel comes back
  // before an overtime's question.
  for (Control* label : {&form.ClockRunningLabel, &form.Defense.DefenseClockRunningLabel}) {
    label->Visible = true;
    label->BackColor = kClockRunningGreen;
  }
  view.PeriodEndedOnScreen(*w);
  for (const Control* label : {&form.ClockRunningLabel, &form.Defense.DefenseClockRunningLabel}) {
    EXPECT_FALSE(label->Visible);
    EXPECT_EQ(label->BackColor, Rgb(255, 0, 0));
  }
  view.ShowOffenceFrame(*w);
  EXPECT_TRUE(form.OffenseFrame.Visible);
  view.Attach(nullptr);
  w->services.View = &w->services.HeadlessView;
}

// The options window of the offence's timeout goes through the window; a cancel leaves no trace.
TEST(GameWindowTimeouts, CancelledOptionsLeaveTheGameAsItWas) {
  auto w = TimeoutWorld();
  GameWindowView view(*w);
  w->services.View = &view;
  w->game.GameSituation = "OFFENSE";
  w->game.TimeoutsLeft[1] = 3;
  w->play.Quarter = 2;
  w->game.QuarterSecondsLeft = 130;
  w->play.OffensivePlayCall = "PASS";
  GameForm form(*w);
  view.Attach(&form);
  std::vector<std::string> shown;
  form.RunTimeoutOptions = [&shown](TimeoutOptionsForm& options) {
    shown = options.TimeOutRunOffList.Items;
    options.CancelCommand_Click();
  };
  form.OffenseTimeoutCommand_Click();
  EXPECT_EQ(shown.size(), 11u);
  EXPECT_EQ(w->game.TimeoutRunoffChoice, -99);
  EXPECT_EQ(w->game.TimeoutCalled[1], 0);
  EXPECT_EQ(w->game.TimeoutsLeft[1], 3);
  EXPECT_EQ(w->play.OffensivePlayCall, "PASS");
  EXPECT_EQ(w->game.GameSituation, "OFFENSE");
  view.Attach(nullptr);
  w->services.View = &w->services.HeadlessView;
}

// The question is put through the window once at a time; without an answer it is "No".
TEST(GameWindowTimeouts, DefenceQuestionGoesThroughTheWindow) {
  auto w = TimeoutWorld();
  GameWindowView view(*w);
  w->services.View = &view;
  w->game.TimeoutsLeft[2] = 1;
  GameForm form(*w);
  view.Attach(&form);
  int asked = 0;
  form.RunDefenseTimeoutQuestion = [&](DefenseTimeoutQuestionForm& question) {
    ++asked;
    EXPECT_EQ(question.DefenseTimeLabel.Caption, "Harbor Call Timeout?\n(1 left)");
    view.ShowWindow(*w, EngineWindow::DefenseTimeoutQuestion);  // already shown: not again
    question.YesCommand_Click();
  };
  view.ShowWindow(*w, EngineWindow::DefenseTimeoutQuestion);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(w->game.DefenseTimeoutCall, "Y");
  form.RunDefenseTimeoutQuestion = nullptr;
  view.ShowWindow(*w, EngineWindow::DefenseTimeoutQuestion);
  EXPECT_EQ(w->game.DefenseTimeoutCall, "N");
  view.Attach(nullptr);
  w->services.View = &w->services.HeadlessView;
}

// The question shows the defence's team picture as the scoreboard shows it: the defence's
// logo where it has one, nothing where the scoreboard shows none.
TEST(GameWindowTimeouts, DefenceQuestionShowsTheDefencesLogoAsTheScoreboardDoes) {
  struct Case {
    const char* Name;
    int Defense;
    const char* Picture;
    bool Visible;
  };
  for (const Case& c : {Case{"HomeDefenceWithItsLogo", 2, "home logo.jpg", true},
                        Case{"VisitingDefenceWithItsLogo", 1, "visitor logo.jpg", true},
                        Case{"DefenceWithoutALogo", 2, "", false}}) {
    SCOPED_TRACE(c.Name);
    auto w = TimeoutWorld();
    GameWindowView view(*w);
    w->services.View = &view;
    w->play.DefenseSide = c.Defense;
    w->play.OffenseSide = 3 - c.Defense;
    w->game.TimeoutsLeft[c.Defense] = 1;
    GameForm form(*w);
    view.Attach(&form);
    form.Scoreboard.TeamImage[c.Defense].Picture = c.Picture;
    form.Scoreboard.TeamImage[c.Defense].Visible = c.Visible;
    form.Scoreboard.TeamImage[3 - c.Defense].Picture = "the offence's logo.jpg";
    form.Scoreboard.TeamImage[3 - c.Defense].Visible = true;
    std::string picture = "-";
    bool visible = !c.Visible;
    form.RunDefenseTimeoutQuestion = [&](DefenseTimeoutQuestionForm& question) {
      picture = question.TeamImage.Picture;
      visible = question.TeamImage.Visible;
      question.NoCommand_Click();
    };
    view.ShowWindow(*w, EngineWindow::DefenseTimeoutQuestion);
    EXPECT_EQ(picture, c.Picture);
    EXPECT_EQ(visible, c.Visible);
    view.Attach(nullptr);
    w->services.View = &w->services.HeadlessView;
  }
}

// Over the internet the question stands on both machines; the answer that reaches the host
// first closes both: the host's own window and, through CLOSE-DEFENSE-TIME, the client's, each
// hidden from outside while it waits.
TEST(GameWindowTimeouts, TheOpponentsAnswerClosesTheOpenQuestion) {
  auto w = TimeoutWorld();
  GameWindowView view(*w);
  w->services.View = &view;
  GameForm form(*w);
  view.Attach(&form);
  int closed = 0;
  bool visibleAfterHide = true;
  form.RunDefenseTimeoutQuestion = [&](DefenseTimeoutQuestionForm& question) {
    question.Closed = [&closed] { ++closed; };
    view.HideWindow(*w, EngineWindow::DefenseTimeoutQuestion);  // the other machine answered
    visibleAfterHide = question.Visible;
  };
  view.ShowWindow(*w, EngineWindow::DefenseTimeoutQuestion);
  EXPECT_FALSE(visibleAfterHide);
  EXPECT_EQ(closed, 1) << "the window's skin is told to close";
  // With no question open, hiding it does nothing.
  view.HideWindow(*w, EngineWindow::DefenseTimeoutQuestion);
  EXPECT_EQ(closed, 1);
  form.RunDefenseTimeoutQuestion = nullptr;
  view.Attach(nullptr);
  w->services.View = &w->services.HeadlessView;
}

}  // namespace
}  // namespace tf
