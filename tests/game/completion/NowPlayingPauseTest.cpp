/*
 * Drives CheckNowPlayingPause with hand-set rules, play results and scores, and judges a pause by
 * whether the view was asked to begin one. The fixture connects a world to two doubles: a view
 * that notes each request, and a pacer whose wait ends the pause itself, so that no user is
 * needed. Restart replaces the world but keeps the doubles, so their counts run on. Within one
 * world, settings and marks carry over from check to check, and some tests depend on that. The
 * last test asks NowPlayingCheckDue alone whether a check is due.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/engine/completion/GameCompletion.h"
#include "model/World.h"

namespace tf {
namespace {

// Notes what the scheduled-games window is asked to show around a pause.
class PauseLog final : public HeadlessGameView {
 public:
  int Refreshes = 0;
  std::vector<int> Pauses;  // the countdown of each pause
  int Ends = 0;
  int Redraws = 0;
  void RefreshNowPlaying(World&) override { ++Refreshes; }
  void BeginNowPlayingPause(World&, int seconds) override { Pauses.push_back(seconds); }
  void EndNowPlayingPause(World&) override { ++Ends; }
  void RedrawScheduledGames(World&) override { ++Redraws; }
};

// The user goes on at once: the wait sees the pause end.
class Continues final : public Pacer {
 public:
  int Waits = 0;
  // Restart must point this at each new world; otherwise the wait would write to the one just
  // destroyed.
  World* w = nullptr;
  void Pause(int) override {}
  void Pump() override {}
  bool WaitUntil(const std::function<bool()>& done) override {
    ++Waits;
    // The hold on the next game can be seen only from inside the wait: the flag is "Y" before the
    // check and "Y" again once it returns.
    EXPECT_EQ(w->completion.AutoplayNextReady, "N");
    // Clearing the flag stands for the user going on, and it has to come before done() is asked,
    // so that the condition sees the pause already ended.
    w->completion.AutoplayPaused = 0;
    return done();
  }
};

class NowPlayingPause : public ::testing::Test {
 protected:
  // The world is set up in the constructor's body because view_ and pacer_ are declared after w_
  // and do not exist until all the members have been built.
  NowPlayingPause() { Restart(); }
  // A fresh game of teams 1 and 2 (team 2 a pause team) in the second quarter.
  void Restart() {
    w_ = MakeWorld();
    World& w = *w_;
    w.services.View = &view_;
    pacer_.w = &w;
    w.services.Pace = &pacer_;
    w.sides[1].SideTeamNumber = 1;
    w.sides[2].SideTeamNumber = 2;
    // The table is indexed by team number. One pause team of the two is enough for the game to
    // pause, so team 1 is left unset.
    w.league.LeagueRules.PauseTeams[2] = 255;
    w.play.Quarter = 2;
    w.game.QuarterSecondsLeft = 600;
    w.completion.AutoplayNextReady = "Y";
  }
  World& W() { return *w_; }
  LeagueRulesRecord& Rules() { return w_->league.LeagueRules; }
  // Comparing the count before and after makes the answer that of this check alone, since view_
  // keeps the pauses of earlier ones. A check that only refreshes the panel counts as false.
  bool Check() {
    const std::size_t before = view_.Pauses.size();
    CheckNowPlayingPause(W());
    return view_.Pauses.size() > before;
  }
  std::unique_ptr<World> w_;
  PauseLog view_;
  Continues pacer_;
};

TEST_F(NowPlayingPause, LongGainsAndReturnsPauseFromTheirSetting) {
  struct Case {
    int Category;
    long Gain;
    int Setting;
    int ReturnYards;
    bool Pauses;
  };
  // A gain equal to the setting pauses, as 15 at 15 does, and one yard short does not, as 29 at
  // 30. Category 3 also needs return yards: a gain of 20 pauses with 12 of them and not with 0.
  // Those 12 are themselves below the setting, so it is the gain that is measured against it.
  // Category 5 pauses with none.
  const Case cases[] = {
      {1, 15, 15, 0, true},  {1, 15, 16, 0, false}, {1, -3, 0, 0, false}, {1, 0, 1, 0, false},
      {2, 40, 30, 0, true},  {2, 29, 30, 0, false}, {3, 20, 20, 12, true}, {3, 20, 20, 0, false},
      {5, 45, 40, 0, true},  {5, 39, 40, 0, false},
  };
  for (const Case& c : cases) {
    // The cases share one world, so all four settings are cleared first and only the one for the
    // case's category is in force.
    Rules().PauseRushingPlays = Rules().PausePassingPlays = Rules().PausePuntReturn = Rules().PauseKickReturn = 0;
    if (c.Category == 1) Rules().PauseRushingPlays = c.Setting;
    if (c.Category == 2) Rules().PausePassingPlays = c.Setting;
    if (c.Category == 3) Rules().PausePuntReturn = c.Setting;
    if (c.Category == 5) Rules().PauseKickReturn = c.Setting;
    W().play.PlayCategory = c.Category;
    W().play.YardsGained = c.Gain;
    W().kick.KickReturnYards = c.ReturnYards;
    EXPECT_EQ(Check(), c.Pauses) << c.Category << " " << c.Gain << " " << c.Setting;
  }
}

TEST_F(NowPlayingPause, FieldGoalsRedZoneSafetyInjuryAndPeriodEnds) {
  struct Case {
    const char* Name;
    std::function<void(World&)> Set;
    bool Pauses;
  };
  // The red zone begins at 20 yards to goal: from 25 a gain of 5 reaches it and pauses, while a
  // play starting at 20 was already inside.
  const Case cases[] = {
      {"a 48-yard field goal, 45 set", [](World& w) { w.league.LeagueRules.PauseFieldGoal = 45; w.play.PlayCategory = 4; w.kick.FieldGoalResult = "G"; w.kick.KickDistance = 48; }, true},
      {"a missed 48-yarder", [](World& w) { w.league.LeagueRules.PauseFieldGoal = 45; w.play.PlayCategory = 4; w.kick.FieldGoalResult = "M"; w.kick.KickDistance = 48; }, false},
      {"any field goal when every score pauses", [](World& w) { w.league.LeagueRules.PauseAllScoringPlays = 1; w.play.PlayCategory = 4; w.kick.FieldGoalResult = "M"; }, true},
      {"into the red zone", [](World& w) { w.league.LeagueRules.PauseEnteredRedZone = 1; w.play.PlayStartYardsToGoal = 25; w.play.YardsGained = 5; }, true},
      {"already inside it", [](World& w) { w.league.LeagueRules.PauseEnteredRedZone = 1; w.play.PlayStartYardsToGoal = 20; w.play.YardsGained = 5; }, false},
      {"a safety", [](World& w) { w.league.LeagueRules.PauseAllScoringPlays = 1; w.play.SafetyFlag = "Y"; }, true},
      {"a 3-game injury, 3 set", [](World& w) { w.league.LeagueRules.PauseInjury = 3; w.play.InjuryWeeks = 3; }, true},
      {"a 2-game injury, 3 set", [](World& w) { w.league.LeagueRules.PauseInjury = 3; w.play.InjuryWeeks = 2; }, false},
      {"the end of a quarter", [](World& w) { w.league.LeagueRules.PauseEndOfQuarter = 1; w.completion.PeriodClockExpired = 1; }, true},
      {"the end of regulation is no quarter's end", [](World& w) { w.league.LeagueRules.PauseEndOfQuarter = 1; w.play.Quarter = 4; w.completion.PeriodClockExpired = 1; }, false},
      {"the end of the game", [](World& w) { w.league.LeagueRules.PauseEndOfGame = 1; w.play.Quarter = 4; w.completion.GameEndedFlag = 1; w.game.GameOverFlag = "Y"; }, true},
  };
  for (const Case& c : cases) {
    // Each setter only adds to the world, so without a fresh one an injury or a rule from one case
    // could pause the next. The view is kept, which is why the redraws below are a total over all
    // the cases.
    Restart();
    c.Set(W());
    EXPECT_EQ(Check(), c.Pauses) << c.Name;
  }
  EXPECT_EQ(view_.Redraws, 1);  // only the pause after the game's end redraws the week
}

// A touchdown pauses after its try, not on its own play (in regulation).
TEST_F(NowPlayingPause, TouchdownsAreJudgedAfterTheTry) {
  struct Case {
    const char* Name;
    int Category;
    long Yards;
    const char* PassResult;
    const char* Fumble;
    int OffensiveMinimum;
    int Defensive;
    int AllScores;
    bool Pauses;
  };
  // The offensive minimum applies to the touchdown's own yards, so 3 fails against 5 and 12
  // passes, but the rule for every score overrides it. An interception return of 40 is not
  // measured against that minimum. Fumble flag "D" makes a run's touchdown defensive, and "O"
  // keeps the defensive rule from applying even with pass result "I".
  const Case cases[] = {
      {"a 3-yard run, 5 set", 1, 3, "", "N", 5, 0, 0, false},
      {"a 3-yard run, every score", 1, 3, "", "N", 5, 0, 1, true},
      {"a 12-yard pass, 5 set", 2, 12, "C", "N", 5, 0, 0, true},
      {"an interception return is not the offence's", 2, 40, "I", "N", 5, 0, 0, false},
      {"an interception return, defensive set", 2, 40, "I", "N", 0, 1, 0, true},
      {"a fumble return after a run, defensive set", 1, 4, "", "D", 0, 1, 0, true},
      {"a fumble the offence kept", 2, 30, "I", "O", 0, 1, 0, false},
  };
  for (const Case& c : cases) {
    Rules().PauseOffensiveTDs = c.OffensiveMinimum;
    Rules().PauseDefensiveTouchdown = c.Defensive;
    Rules().PauseAllScoringPlays = c.AllScores;
    // The touchdown play itself.
    W().play.TouchdownFlag = "Y";
    // Category 0 keeps the rushing and passing rules out of it, and the extra-point mark is reset
    // because the preceding case set it for its try.
    W().play.PlayCategory = 0;
    W().completion.ExtraPointPauseCheck = 0;
    EXPECT_FALSE(Check()) << c.Name;
    // The try after it.
    W().play.TouchdownFlag = "N";
    CompletionState& k = W().completion;
    // By the time of the try the play fields no longer describe the touchdown, so the check judges
    // it from the details held in the completion state.
    k.ExtraPointPauseCheck = 1;
    k.TouchdownPlayCategory = c.Category;
    k.TouchdownYards = c.Yards;
    k.TouchdownPassResult = c.PassResult;
    k.TouchdownFumbleFlag = c.Fumble;
    EXPECT_EQ(Check(), c.Pauses) << c.Name;
  }
}

TEST_F(NowPlayingPause, AnOvertimeTouchdownPlayPausesUnderThePlayRules) {
  Rules().PauseRushingPlays = 10;
  W().play.PlayCategory = 1;
  W().play.YardsGained = 25;
  W().play.TouchdownFlag = "Y";
  W().play.Quarter = 4;
  EXPECT_FALSE(Check());
  // Nothing but the quarter changes: the same 25-yard touchdown run, well over the 10 set, is
  // passed over in the fourth and pauses in the fifth.
  W().play.Quarter = 5;
  EXPECT_TRUE(Check());
}

TEST_F(NowPlayingPause, ACloseLateGamePausesOnceUntilTheNextScore) {
  // The time is set in minutes and compared with seconds left, so 2 lets 119 through and stops
  // 121. The margin may equal the setting: 30-23 pauses at 7, and 31-23 does not at 8.
  Rules().Pause4thQuarterTime = 2;
  Rules().Pause4thQuarterScore = 7;
  W().play.Quarter = 4;
  W().game.QuarterSecondsLeft = 119;
  W().game.Score[1] = 24;
  W().game.Score[2] = 20;
  EXPECT_TRUE(Check());
  W().game.QuarterSecondsLeft = 100;
  EXPECT_FALSE(Check());
  W().kick.FieldGoalResult = "G";  // 24-23: a score sets it up again
  W().game.Score[2] = 23;
  EXPECT_TRUE(Check());
  // The field goal's result is removed so that the next pause can be owed only to the touchdown
  // clearing the mark.
  W().kick.FieldGoalResult = " ";
  W().game.Score[1] = 31;
  W().play.TouchdownFlag = "Y";  // a touchdown play itself does not pause, but clears the mark
  EXPECT_FALSE(Check());
  W().play.TouchdownFlag = "N";
  W().game.Score[1] = 30;
  EXPECT_TRUE(Check());
  // Earlier than the set minutes, or a wider margin: no pause.
  W().completion.LateGamePauseTaken = 0;
  W().game.QuarterSecondsLeft = 121;
  EXPECT_FALSE(Check());
  W().game.QuarterSecondsLeft = 60;
  W().game.Score[1] = 31;
  EXPECT_FALSE(Check());
}

TEST_F(NowPlayingPause, OnlyPauseTeamsPauseExceptAfterNext) {
  Rules().PauseRushingPlays = 10;
  W().play.PlayCategory = 1;
  W().play.YardsGained = 25;
  Rules().PauseTeams[2] = 0;
  EXPECT_FALSE(Check());
  // This request overrides both the team choice and the play rules, since a 2-yard run would not
  // pause at 10. It is used up by the pause it causes, so the following check finds none.
  W().completion.PauseAtNextPlay = 1;
  W().play.YardsGained = 2;
  EXPECT_TRUE(Check());
  EXPECT_EQ(W().completion.PauseAtNextPlay, 0);
  EXPECT_FALSE(Check());
}

TEST_F(NowPlayingPause, FinishPlaysOnWithoutPausesAndRefreshesOnlyAtTheEnd) {
  Rules().PauseRushingPlays = 10;
  W().play.PlayCategory = 1;
  W().play.YardsGained = 25;
  // A long run and a pending request would each cause a pause, so the absence of one is due to
  // finishing alone.
  W().completion.AutoplayFinishing = 1;
  W().completion.PauseAtNextPlay = 1;
  EXPECT_FALSE(Check());
  EXPECT_EQ(W().completion.PauseAtNextPlay, 1);  // not reached
  W().game.GameOverFlag = "Y";
  EXPECT_FALSE(Check());
  // This is the total after both checks so far. With the game window shown, the third check must
  // leave it unchanged.
  EXPECT_EQ(view_.Refreshes, 2);
  W().screen.GameWindowShown = 1;  // a game on the game screen has no panel
  EXPECT_FALSE(Check());
  EXPECT_EQ(view_.Refreshes, 2);
}

TEST_F(NowPlayingPause, APauseWaitsWithTheNextGameHeldBackAndItsCountdown) {
  Rules().PauseRushingPlays = 10;
  Rules().KeyPlayPauseTime = 5;
  W().play.PlayCategory = 1;
  W().play.YardsGained = 25;
  EXPECT_TRUE(Check());
  EXPECT_EQ(view_.Pauses, std::vector<int>{5});
  EXPECT_EQ(pacer_.Waits, 1);
  EXPECT_EQ(view_.Ends, 1);
  // The countdown flag is still set after the pause has ended, unlike the paused flag, which the
  // pacer cleared during the wait.
  EXPECT_EQ(W().completion.PauseCountdownActive, 1);
  EXPECT_EQ(W().completion.AutoplayNextReady, "Y");
  EXPECT_EQ(W().completion.AutoplayPaused, 0);
}

TEST_F(NowPlayingPause, TheEngineChecksOnceThePanelIsUpOrTheLivePageShows) {
  struct Case {
    const char* What;
    const char* Coaches;  // visitor, home
    int GameWindow;
    int PanelReady;
    bool SkedShown;
    int LeaderTab;
    bool Due;
  };
  // Two computer coaches and no game window are required in every case. Beyond that, either the
  // panel is already up or the window is shown with its page 3 selected.
  const Case cases[] = {
      {"the Live page of the shown window sets the panel up", "CC", 0, 0, true, 3, true},
      {"another page before the panel is up", "CC", 0, 0, true, 2, false},
      {"the Live page of a window no longer shown", "CC", 0, 0, false, 3, false},
      {"the panel already up, on another page", "CC", 0, 1, true, 0, true},
      {"a person's side", "CH", 0, 1, true, 3, false},
      {"a game on the game window", "CC", 1, 1, true, 3, false},
  };
  for (const Case& c : cases) {
    // All the inputs are written again for each case, so a panel flag left by one call cannot
    // decide the next.
    World& w = W();
    w.sides[1].SideCoachType = std::string(1, c.Coaches[0]);
    w.sides[2].SideCoachType = std::string(1, c.Coaches[1]);
    w.screen.GameWindowShown = c.GameWindow;
    w.completion.NowPlayingPanelReady = c.PanelReady;
    w.windows.AutoplaySkedShown = c.SkedShown;
    w.windows.AutoplaySkedLeaderTab = c.LeaderTab;
    EXPECT_EQ(NowPlayingCheckDue(w), c.Due) << c.What;
  }
}

}  // namespace
}  // namespace tf
