#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/InGameDialogs.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::MakeGameWorld;

// A game screen that keeps the lines told over the narration box.
class NoticeView final : public HeadlessGameView {
 public:
  std::vector<std::pair<int, std::string>> Notices;
  void ShowNarrationNotice(World&, int line, const std::string& text) override { Notices.emplace_back(line, text); }
};

std::unique_ptr<World> TimeoutWorld(long secondsLeft) {
  auto w = MakeGameWorld();
  w->game.QuarterSecondsLeft = secondsLeft;
  w->game.TimeoutsLeft[1] = 3;
  w->game.TimeoutsLeft[2] = 3;
  w->play.OffenseSide = 1;
  w->play.DefenseSide = 2;
  w->play.Quarter = 2;
  return w;
}

// A confused defence's timeout lets a few seconds run off first, never past the two-minute
// mark and never the whole period.
TEST(CallDefenseTimeoutBeforeSnap, ConfusedDefenceRunoff) {
  struct Case {
    long Left;
    long Draw;
    long Runoff;
  };
  const Case cases[] = {{125, 8, 4}, {125, 3, 3}, {5, 8, 4}, {5, 5, 5}, {300, 10, 10}};
  for (const Case& c : cases) {
    auto w = TimeoutWorld(c.Left);
    w->game.DefenseConfusedTimeout = 1;
    ScriptedRandom r;
    w->program.Random = &r;
    r.PushUpTo(10, c.Draw);
    CallDefenseTimeoutBeforeSnap(*w);
    EXPECT_EQ(w->game.PreSnapRunoff, c.Runoff) << c.Left << " " << c.Draw;
    EXPECT_EQ(w->game.QuarterSecondsLeft, c.Left - c.Runoff) << c.Left << " " << c.Draw;
    EXPECT_EQ(w->game.TimeoutsLeft[2], 2);
    EXPECT_EQ(w->game.TimeoutCalled[2], 1);
    EXPECT_EQ(w->game.ClockStopped, "Y");
    EXPECT_EQ(w->game.GameSituation, "OFFENSE");
    EXPECT_EQ(w->narration.PbpLineCount, 1);
    EXPECT_EQ(w->narration.PlayTextLines[1], "Harbor calls time (2 remaining)");
    EXPECT_EQ(w->game.PlaySummaryLines[w->game.SummaryLineCount].EntryText.GetRightTrimmed(), "MET HAR Timeout");
  }
}

TEST(CallOffenseTimeout, TextsOfTheTimeout) {
  struct Case {
    const char* Coach;
    long Left;
    int Runoff;
    const char* Text;
  };
  const Case cases[] = {
      {"H", 17, 10, "MET calls time with 7 seconds remaining"},
      {"H", 17, 0, "Metro calls time (2 remaining)"},
      {"H", 40, 10, "Metro calls time (2 remaining)"},
      {"C", 17, 10, "MET calls time with 7 seconds remaining"},
  };
  for (const Case& c : cases) {
    auto w = TimeoutWorld(c.Left);
    w->sides[1].SideCoachType = c.Coach;
    w->game.TimeoutRunoffChoice = c.Runoff;
    w->game.PlayCount = 5;  // the last play shown, whose lines the buffer still holds
    w->narration.PbpLineCount = 3;
    w->narration.PlayTextHistory[5][3] = " gain of 3";
    CallOffenseTimeout(*w);
    EXPECT_EQ(w->game.QuarterSecondsLeft, c.Left - c.Runoff);
    EXPECT_EQ(w->game.TimeoutsLeft[1], 2);
    const bool human = std::string(c.Coach) == "H";
    EXPECT_EQ(w->narration.PbpLineCount, human ? 1 : 3);
    EXPECT_EQ(w->narration.PlayTextLines[human ? 1 : 3], c.Text);
    EXPECT_EQ(w->game.FilmRecordCount, human ? 1 : 0);
    EXPECT_EQ(w->game.GameSituation, "OFFENSE");
    // A computer offence's timeout takes the place of the shown play's last line in the
    // history too; a human's is shown, and kept, as a play of its own.
    EXPECT_EQ(w->narration.PlayTextHistory[5][3], human ? " gain of 3" : c.Text);
    EXPECT_EQ(w->narration.PlayTextHistory[6][3], "");
  }
}

// After a play the defence is offered a timeout only late in a half or overtime, with the
// clock running and timeouts left, or when its computer coach wants one.
TEST(OfferDefenseTimeout, WhenTheOfferIsMade) {
  struct Case {
    const char* What;
    int Quarter;
    long Left;
    const char* Stopped;
    int TimeoutsLeft;
    const char* Wanted;
    bool Offered;
  };
  const Case cases[] = {
      {"2:30 left in the fourth", 4, 150, "N", 3, "", true},
      {"2:59 left in the second", 2, 179, "N", 1, "", true},
      {"3:00 left in the fourth", 4, 180, "N", 3, "", false},
      {"the first period", 1, 150, "N", 3, "", false},
      {"the third period, the coach wants one", 3, 500, "N", 3, "Y", true},
      {"overtime", 5, 100, "N", 2, "", true},
      {"the clock stopped", 4, 150, "Y", 3, "Y", false},
      {"no timeouts left", 4, 150, "N", 0, "Y", false},
  };
  for (const Case& c : cases) {
    auto w = TimeoutWorld(c.Left);
    w->play.Quarter = c.Quarter;
    w->game.ClockStopped = c.Stopped;
    w->game.TimeoutsLeft[2] = c.TimeoutsLeft;
    w->game.CoachTimeoutWanted[2] = c.Wanted;
    w->game.GameSituation = "OFFENSE";
    // A human defence: an offer leaves the timeout question up (the game waits for it).
    w->sides[2].SideCoachType = "H";
    OfferDefenseTimeout(*w);
    EXPECT_EQ(w->game.GameSituation, c.Offered ? "DEFENSE-TIME-OPTION" : "OFFENSE") << c.What;
  }
}

// Made while the controller's loop runs (the scrimmage play's hand-back), the offer's call of
// the controller is a nested run that ends before the offer returns, so the play's reset and
// save come after it. The computer defence's decision is made first.
TEST(OfferDefenseTimeout, InsideTheLoopTheNextBoxRunsNested) {
  struct Case {
    const char* What;
    const char* Coach;
    long Left;
    const char* Situation;
    int TimeoutsLeft;
  };
  const Case cases[] = {
      {"a human defence is asked at once", "H", 150, "DEFENSE-TIME-OPTION", 3},
      {"a computer defence behind late calls time", "C", 100, "OFFENSE", 2},
      {"a computer defence with time left lets it run", "C", 170, "OFFENSE", 3},
  };
  for (const Case& c : cases) {
    auto w = TimeoutWorld(c.Left);
    w->play.Quarter = 4;
    w->coach.GameSecondsLeft = c.Left;
    w->game.Score[1] = 10;
    w->game.Score[2] = 7;
    w->game.ClockStopped = "N";
    w->game.GameSituation = "OFFENSE";
    w->sides[1].SideCoachType = "H";  // the next box waits for the human offence
    w->sides[2].SideCoachType = c.Coach;
    w->game.PlayBoxDepth = 1;     // the controller's loop is running
    w->screen.QuickSubMade = 1;   // the controller's entry clears it
    OfferDefenseTimeout(*w);
    EXPECT_EQ(w->screen.QuickSubMade, 0) << c.What;
    EXPECT_EQ(w->game.PlayBoxPending, 0) << c.What;
    EXPECT_EQ(w->game.PlayBoxDepth, 1) << c.What;
    EXPECT_EQ(w->game.GameSituation, c.Situation) << c.What;
    EXPECT_EQ(w->game.TimeoutsLeft[2], c.TimeoutsLeft) << c.What;
  }
}

// The timeout gets a film record of its own, of the timeout kind; the narration line on screen
// is the play's just shown, and stays in that play's history.
TEST(CallDefenseTimeoutAfterPlay, LogsATimeoutRecord) {
  auto w = TimeoutWorld(97);
  w->play.Quarter = 4;
  w->game.Score[1] = 17;
  w->game.Score[2] = 20;
  w->play.Down = 3;
  w->play.YardsToGo = 6;
  w->game.PlayCount = 5;
  w->narration.PbpLineCount = 4;
  w->narration.PlayTextLines[4] = "gain of 3";
  CallDefenseTimeoutAfterPlay(*w);
  EXPECT_EQ(w->game.PlayCount, 5);
  EXPECT_EQ(w->narration.PlayTextHistory[5][4], "gain of 3");
  EXPECT_EQ(w->narration.PlayTextHistory[6][4], "");
  EXPECT_EQ(w->game.TimeoutsLeft[2], 2);
  EXPECT_EQ(w->game.TimeoutPause, 1);
  EXPECT_EQ(w->screen.PlayClockSeconds, 999);
  const PlayLogRecord& log = w->game.PlayLog[1];
  EXPECT_EQ(log.LogQuarter, 4);
  EXPECT_EQ(log.LogClock, 97);
  EXPECT_EQ(log.LogDown, 1);
  EXPECT_EQ(log.LogYardsToGo, 10);
  EXPECT_EQ(log.LogLineCount, 1);
  EXPECT_EQ(log.LogLines[1].Get(), "Harbor calls time (2 remaining)");
  EXPECT_EQ(log.LogPlayCategory, 99);
  EXPECT_EQ(w->game.PlaySummaryLines[2].EntryText.GetRightTrimmed(), "MET HAR Timeout");
}

// With the display on, the timeout a computer calls is told over the line on screen, white on
// black, while the play's own lines stay: the defence's after the play, and the computer
// offence's before the snap (which also takes the line's place in the narration). A human
// offence's timeout starts narration of its own instead; with the display off nothing is told.
TEST(Timeouts, TheComputersTimeoutIsToldOverTheLineOnScreen) {
  using Notices = std::vector<std::pair<int, std::string>>;
  const struct {
    const char* What;
    bool AfterPlay;
    const char* OffenceCoach;
    const char* Display;
    Notices Told;
  } cases[] = {
      {"the defence after the play", true, "C", "N", {{4, "Harbor calls time (2 remaining)"}}},
      {"the defence after the play, display off", true, "C", "Y", {}},
      {"a computer offence before the snap", false, "C", "N", {{4, "Metro calls time (2 remaining)"}}},
      {"a computer offence, display off", false, "C", "Y", {}},
      {"a human offence", false, "H", "N", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    auto w = TimeoutWorld(97);
    w->play.Quarter = 4;
    w->sides[1].SideCoachType = c.OffenceCoach;
    w->game.SkipGameDisplay = c.Display;
    w->game.PlayCount = 5;
    w->narration.PbpLineCount = 4;
    w->narration.PlayTextLines[4] = "gain of 3";
    NoticeView view;
    w->services.View = &view;
    if (c.AfterPlay) {
      CallDefenseTimeoutAfterPlay(*w);
    } else {
      CallOffenseTimeout(*w);
    }
    EXPECT_EQ(view.Notices, c.Told);
    if (c.AfterPlay) {
      EXPECT_EQ(w->narration.PlayTextLines[4], "gain of 3");
    }
  }
}

// A person answering the timeout question: the line on screen becomes the timeout, in the
// history of the play just shown; the timeout gets its film record as the computer's does.
TEST(PlayCallingBoxDefenseTimeOption, HumanDefenceTakesTheTimeout) {
  auto w = TimeoutWorld(97);
  w->play.Quarter = 4;
  w->sides[2].SideCoachType = "H";
  w->game.DefenseTimeoutCall = "Y";  // the question's answer
  w->game.PlayCount = 5;
  w->narration.PbpLineCount = 4;
  w->narration.PlayTextLines[4] = "gain of 3";
  PlayCallingBoxDefenseTimeOption(*w);
  EXPECT_EQ(w->game.TimeoutsLeft[2], 2);
  EXPECT_EQ(w->game.GameSituation, "OFFENSE");
  EXPECT_EQ(w->narration.PlayTextLines[4], " Harbor calls time (2 remaining)");
  EXPECT_EQ(w->narration.PlayTextHistory[5][4], " Harbor calls time (2 remaining)");
  EXPECT_EQ(w->narration.PlayTextHistory[6][4], "");
  ASSERT_EQ(w->game.FilmRecordCount, 1);
  const PlayLogRecord& log = w->game.PlayLog[1];
  EXPECT_EQ(int{log.LogQuarter}, 4);
  EXPECT_EQ(int{log.LogClock}, 97);
  EXPECT_EQ(int{log.LogDown}, 1);
  EXPECT_EQ(int{log.LogYardsToGo}, 10);
  EXPECT_EQ(int{log.LogLineCount}, 1);
  EXPECT_EQ(log.LogLines[1].Get(), "Harbor calls time (2 remaining)");
  EXPECT_EQ(int{log.LogPlayCategory}, 99);
  EXPECT_EQ(w->game.PlaySummaryLines[2].EntryText.GetRightTrimmed(), "MET HAR Timeout");
}

}  // namespace
}  // namespace tf
