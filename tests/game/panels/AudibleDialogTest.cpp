// The audible window at the line: the quarterback's read of the defence with its draws, the
// new plays each skill player offers, the new call, the countdown, the close request and the
// timeout at the line, in the fixture snap (slots 1-2 backs, 3-4 receivers, 5 the tight end).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "../window/SnapFixture.h"
#include "game/finders/PlayPeople.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/gamescreen/panels/AudibleDialog.h"
#include "fixtures/TempFolder.h"
#include "model/MediaPlayer.h"
#include "support/Random.h"

namespace tf::test {
namespace {

// Drives the audible window without a screen or player. A test sets play and game state, shows the
// form with scripted draws, then calls its click, timer or close handlers directly and checks
// captions, lists and the rewritten call. The form hands control back through RunGame, which the
// fixture replaces with a recorder, so the play itself does not run on. Tests that loop over cases
// mostly call SetUp again inside the loop, which gives a new form and a zeroed hand-over count.
// The prompter is not renewed there, so its beeps and messages add up until a test replaces it.
class Audible : public SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    W().services.Prompt = &prompt_;
    form_ = std::make_unique<AudibleForm>(W());
    handedOver_ = 0;
    step_ = nullptr;
    // Counts the hand-over and keeps the step without running it. A test can thus see that play
    // would go on, and the timeout test runs the kept step itself to see its effects.
    form_->RunGame = [this](const std::function<void()>& step) {
      ++handedOver_;
      step_ = step;
    };
    // Whatever adds a line to the read of the defence starts switched off, so a case turns on just
    // the condition it is about. With these values and a first draw of 2 out of 5 the window reads
    // only "Coverage: Unknown".
    PlayState& p = W().play;
    p.MotionOn = "N";
    p.BlitzOption = 0;
    p.BlitzerCount = 0;
    p.RunSupportOn = 0;
    p.PossibleFreePlay = 0;
    p.CoverageTightness = 0;
    p.DoubleCoveredReceivers.Clear();
    p.OffensivePlayCall = "SHORT";
    p.PassRoute = "OUT";
    p.PlayDirection = "";
    p.BallCarrier = Offence(3);
    W().game.GameSituation = "OFFENSE-AUDIBLE";
    W().game.SkipGameDisplay = "Y";  // no field to redraw
  }
  // Shows the window with the scripted draws; true when every draw was taken.
  bool ShowWith(ScriptedRandom& r) {
    // The script is in place only while the window activates, so draws made elsewhere cannot use
    // it up. The old source must go back because the scripted one is a local of the calling test
    // and the world outlives it.
    RandomSource* const kept = W().program.Random;
    W().program.Random = &r;
    form_->Form_Activate();
    W().program.Random = kept;
    // A draw left over means the window skipped a decision the case expected it to make.
    return r.Remaining() == 0;
  }
  std::string Head() {
    return SideCity(W(), 2) + " Formation: " + W().program.Formations.DefenseFormationNames[3];
  }
  ScriptedPrompter prompt_;
  std::unique_ptr<AudibleForm> form_;
  int handedOver_ = 0;
  std::function<void()> step_;
};

TEST_F(Audible, TheReadOfTheDefenceDrawsAsTheQuarterbackSeesIt) {
  struct Case {
    const char* Name;
    std::function<void(World&)> Set;
    // Each pair is the range of a draw and the number it yields, in the order the window asks for
    // them.
    std::vector<std::pair<long, long>> Draws;
    std::string Read;  // after the formation line
  };
  const std::string wr = SurnameOf(S(1), Offence(3));
  // A 1 out of 5 lets the quarterback see the coverage, and a draw out of 100 then settles what he
  // reads: with motion, 25 gives ZONE and 26 gives MAN. Motion takes the second draw of 5 even
  // when the first already saw. A man reading is followed by a draw out of 3. For the blitz, a
  // draw out of 3 is added to 2: three blitzers against 2+2=4 show BLITZ, against 2+1=3 HEAVY
  // BLITZ. A doubled receiver at depth 0 needs 5 or less out of 10 to be named, while at depth 1
  // no such draw is made.
  const Case cases[] = {
      {"unseen", [](World&) {}, {{5, 2}}, "\nCoverage: Unknown"},
      {"motion gives a second look", [](World& w) { w.play.MotionOn = "Y"; }, {{5, 2}, {5, 1}, {100, 25}},
       "\nCoverage: Possible ZONE"},
      {"a motion's second draw when the first saw", [](World& w) { w.play.MotionOn = "Y"; }, {{5, 1}, {5, 2}, {100, 26}, {3, 2}},
       "\nCoverage: Possible MAN"},
      {"tight by the tightness", [](World& w) { w.play.CoverageTightness = 1; }, {{5, 2}},
       "\nCoverage: Unknown (Short/Tight)"},
      {"loose", [](World& w) { w.play.CoverageTightness = 3; }, {{5, 2}}, "\nCoverage: Unknown (Deep/Loose)"},
      {"goal line", [](World& w) { w.game.DefensiveCall = "GOALLINE"; }, {{5, 2}}, "\nCoverage: Unknown (Short/Tight)"},
      {"three blitzers under 2+2", [](World& w) { w.play.BlitzerCount = 3; }, {{5, 2}, {3, 2}},
       "\nCoverage: Unknown\nShowing BLITZ!"},
      {"three blitzers at 2+1", [](World& w) { w.play.BlitzerCount = 3; }, {{5, 2}, {3, 1}},
       "\nCoverage: Unknown\nShowing HEAVY BLITZ!"},
      {"a delayed blitz is not shown", [](World& w) { w.play.BlitzerCount = 3; w.play.BlitzOption = 1; }, {{5, 2}},
       "\nCoverage: Unknown"},
      {"a shown blitz without blitzers", [](World& w) { w.play.BlitzOption = 2; }, {{5, 2}, {3, 1}},
       "\nCoverage: Unknown\nShowing BLITZ!"},
      {"run support and a free play", [](World& w) { w.play.RunSupportOn = 1; w.play.PossibleFreePlay = 1; }, {{5, 2}},
       "\nCoverage: Unknown\nFree safety in run support\nPOSSIBLE FREE PLAY!"},
      {"a doubled receiver in man at 5", [this](World& w) { w.play.CoverageType = "MAN"; w.play.DoubleCoveredReceivers[3] = Offence(3); w.play.CustomCoverageDepth[Offence(3)] = 0; },
       {{5, 1}, {100, 90}, {3, 1}, {10, 5}}, "\nCoverage: Possible MAN\n Possibly Doubled: " + wr},
      {"a doubled receiver in man at 6", [this](World& w) { w.play.CoverageType = "MAN"; w.play.DoubleCoveredReceivers[3] = Offence(3); w.play.CustomCoverageDepth[Offence(3)] = 0; },
       {{5, 1}, {100, 90}, {3, 1}, {10, 6}}, "\nCoverage: Possible MAN"},
      {"a doubled receiver pressed", [this](World& w) { w.play.CoverageType = "MAN"; w.play.DoubleCoveredReceivers[3] = Offence(3); w.play.CustomCoverageDepth[Offence(3)] = 1; },
       {{5, 1}, {100, 90}, {3, 1}}, "\nCoverage: Possible MAN\n Possibly Doubled: " + wr},
      {"a doubled back is never named", [this](World& w) { w.play.CoverageType = "MAN"; w.play.DoubleCoveredReceivers[1] = Offence(1); },
       {{5, 1}, {100, 90}, {3, 1}}, "\nCoverage: Possible MAN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Starts again from the plain state, since a case changes the world and its settings would
    // otherwise leak into the next read.
    SetUp();
    c.Set(W());
    ScriptedRandom r;
    for (const auto& [n, k] : c.Draws) r.PushUpTo(n, k);
    EXPECT_TRUE(ShowWith(r));
    // The whole caption is compared, so a line too many fails as surely as one missing.
    EXPECT_EQ(form_->DefenseLabel.Caption, Head() + c.Read);
    EXPECT_TRUE(form_->Visible);
    EXPECT_EQ(W().game.AudibleDialogUp, "Y");
  }
}

TEST_F(Audible, EachSkillPlayerOffersThePlaysOfHisPlace) {
  struct Case {
    int YardsToGoal;
    const char* Shotgun;
    int Slot;
    std::vector<std::string> Items;
  };
  const std::vector<std::string> wrTail = {"Isolate Man", "Zone Seam"};
  // The rows sit on both sides of the distance limits: Bomb-Fly is offered at 25 yards to goal but
  // not at 24, and Long-Fly at 20 but not at 14. From the shotgun a back loses Dive and both
  // sweeps. Slot 6 is the quarterback.
  const Case cases[] = {
      {20, "N", 3, {"Short-Quick", "Short-Slant", "Medium-Hitch", "Medium-Slant", "Medium-Fly", "Long-Fly", "Isolate Man", "Zone Seam"}},
      {25, "N", 4, {"Short-Quick", "Short-Slant", "Medium-Hitch", "Medium-Slant", "Medium-Fly", "Long-Fly", "Bomb-Fly", "Isolate Man", "Zone Seam"}},
      {24, "N", 4, {"Short-Quick", "Short-Slant", "Medium-Hitch", "Medium-Slant", "Medium-Fly", "Long-Fly", "Isolate Man", "Zone Seam"}},
      {14, "N", 3, {"Short-Quick", "Short-Slant", "Medium-Hitch", "Medium-Slant", "Medium-Fly", "Isolate Man", "Zone Seam"}},
      {50, "N", 1, {"Draw", "Dive", "Sweep-L", "Sweep-R", "Quick Pitch", "Screen", "Short-Flat"}},
      {50, "Y", 2, {"Draw", "Quick Pitch", "Screen", "Short-Flat"}},
      {50, "N", 5, {"Short-Hitch", "Short-Slant", "Medium-Hitch", "Isolate Man", "Zone Seam"}},
      {50, "N", 6, {"Draw", "Sneak", "Bootleg"}},
  };
  // The same form is shown again without SetUp, so activation has to rebuild the lists. Slot 4
  // comes up twice running, at 25 and then 24 yards, and a stale Bomb-Fly would show.
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.Slot) + " at " + std::to_string(c.YardsToGoal));
    W().play.YardsToGoal = c.YardsToGoal;
    W().play.ShotgunFlag = c.Shotgun;
    ScriptedRandom r;
    r.PushUpTo(5, 2);
    EXPECT_TRUE(ShowWith(r));
    EXPECT_EQ(form_->AudibleList[c.Slot].Items, c.Items);
  }
  const int qb = Offence(6);
  EXPECT_EQ(form_->Caption, Trim(S(1).PlayerFirstName[qb]) + " " + SurnameOf(S(1), qb) + " Audible?");
  EXPECT_EQ(form_->QbLabel.Caption,
            " " + SurnameOf(S(1), qb) + " (Audible " + std::to_string(RatingsOf(S(1), qb).Audible) + ") ");
  EXPECT_EQ(form_->OriginalPlayCallLabel.Caption, "Original Play: SHORT-" + SurnameOf(S(1), Offence(3)));
  EXPECT_EQ(form_->AudibleTimeoutCommand.Caption,
            "Timeout (" + std::to_string(W().game.TimeoutsLeft[1]) + " left)");
  EXPECT_EQ(form_->AudibleTeamLabel.Caption, "    " + SideCity(W(), 1) + " Audible?    ");
}

// The window's pictures and sound: the quarterback's photo from the photo folder, or the image
// store's quarterback; the accent line in the team label's colour; the play-called sound when
// the preference is on, on the machine that coaches the offence only.
TEST_F(Audible, ThePhotoTheAccentAndThePlayCalledSound) {
  World& w = W();
  test::TempFolder photos;
  w.program.PlayerPhotoFolder = photos.Path();
  const int qb = Offence(6);
  S(1).PlayerExtras[qb].PhotoFile = "qb one.jpg";
  struct Case {
    const char* Name;
    int Chime;
    const char* Hosting;
    int HostSide;
    int PhotoBytes;  // 0: no file
    bool Sound;
    bool Photo;
  };
  // Side 1 has the ball, so a host on side 1 hears the sound and a host on side 2 does not. The
  // photo sizes matter too: a 60-byte file is shown, but the 50-byte one is expected to give way
  // to the stored picture, as a missing file does.
  for (const Case& c : {Case{"ChimeOn", 1, "N", 0, 60, true, true}, Case{"ChimeOff", 0, "N", 0, 60, false, true},
                        Case{"OffencesMachine", 1, "Y", 1, 0, true, false},
                        Case{"DefencesMachine", 1, "Y", 2, 50, false, false}}) {
    SCOPED_TRACE(c.Name);
    // Clears the file of the case before; removing one that does not exist is no error.
    std::filesystem::remove(photos.Path() + "qb one.jpg");
    if (c.PhotoBytes > 0) std::ofstream(photos.Path() + "qb one.jpg", std::ios::binary) << std::string(c.PhotoBytes, 'x');
    ScriptedSoundOut sound;
    SoundOut* kept = w.services.Sound;
    w.services.Sound = &sound;
    w.program.BBsetup.AudibleChime = static_cast<std::uint8_t>(c.Chime);
    w.net.InternetHosting = c.Hosting;
    w.net.InternetHostSide = c.HostSide;
    ScriptedRandom r;
    r.PushUpTo(5, 2);
    EXPECT_TRUE(ShowWith(r));
    const std::vector<std::string> played =
        c.Sound ? std::vector<std::string>{"play action " + w.program.SoundsFolder + "KVX Play Called.wav"}
                : std::vector<std::string>{};
    EXPECT_EQ(sound.Calls, played);
    // Without a usable photo the picture path is empty and the caption carries the name of the
    // stored image instead.
    EXPECT_EQ(form_->QbImage.Picture, c.Photo ? photos.Path() + "qb one.jpg" : "");
    EXPECT_EQ(form_->QbImage.Caption, c.Photo ? "" : "QbImage");
    EXPECT_EQ(form_->AccentLine.BackColor, form_->AudibleTeamLabel.BackColor);
    // The recorder ends with this pass of the loop, so the world must not keep pointing at it.
    w.services.Sound = kept;
  }
  w.net.InternetHosting = "N";
}

TEST_F(Audible, ADoubleClickRewritesTheCallAndRunsThePlay) {
  struct Case {
    int Slot;
    const char* Entry;
    const char* Call;
    const char* Route;
    const char* Direction;
    int Category;
  };
  // Category 1 goes with Draw, Sweep, Sneak and Bootleg, and 2 with the rest, Quick Pitch and
  // Screen included. The direction starts as "X" to show who writes it: the receivers' and tight
  // end's plays leave it alone, Sweep-R sets "R", Quick Pitch takes the strong side "L", and the
  // others clear it.
  const Case cases[] = {
      {1, "Draw", "DRAW", "", "", 1},           {1, "Sweep-R", "SWEEP", "OUT", "R", 1},
      {1, "Quick Pitch", "QUICK", "OUT", "L", 2}, {1, "Screen", "SCREEN", "", "", 2},
      {6, "Sneak", "QBSNEAK", "OUT", "", 1},    {6, "Bootleg", "BOOTLEG", "OUT", "", 1},
      {3, "Medium-Fly", "MEDIUM", "FLY", "X", 2}, {3, "Zone Seam", "SEAM", "", "X", 2},
      {5, "Short-Hitch", "SHORT", "HITCH", "X", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Entry);
    SetUp();
    W().play.StrongSide = "L";
    W().play.PlayDirection = "X";
    W().play.YardsToGoal = 50;
    ScriptedRandom r;
    r.PushUpTo(5, 2);
    ASSERT_TRUE(ShowWith(r));
    const auto& items = form_->AudibleList[c.Slot].Items;
    // The row is looked up by its text, so the cases do not depend on the order of the list.
    const int row = static_cast<int>(std::find(items.begin(), items.end(), c.Entry) - items.begin());
    form_->AudibleList_DblClick(c.Slot, row);
    EXPECT_EQ(W().play.OffensivePlayCall, c.Call);
    EXPECT_EQ(W().play.PassRoute, c.Route);
    EXPECT_EQ(W().play.PlayDirection, c.Direction);
    EXPECT_EQ(W().play.PlayCategory, c.Category);
    EXPECT_EQ(W().play.BallCarrierSlot, c.Slot);
    EXPECT_EQ(W().play.BallCarrier, Offence(c.Slot));
    EXPECT_EQ(W().play.AudibleCalled, 1);
    EXPECT_EQ(W().play.AudibleTriggered, 1);
    EXPECT_FALSE(form_->Visible);
    EXPECT_EQ(W().game.AudibleDialogUp, "N");
    EXPECT_EQ(handedOver_, 1);
  }
  // A back split wide takes no handoff: a beep, the window stays.
  SetUp();
  W().play.RbWideFlags[1] = 1;
  W().play.RbWidePlayers[1] = Offence(1);
  ScriptedRandom r;
  r.PushUpTo(5, 2);
  ASSERT_TRUE(ShowWith(r));
  EXPECT_EQ(form_->AudiblePlayerLabel[1].Caption.substr(0, 8), "RB-Wide\n");
  // Puts a handoff at row 0 by hand, so the refusal is tested whatever the window offers a back
  // split wide.
  form_->AudibleList[1].Items = {"Draw"};
  form_->AudibleList_DblClick(1, 0);
  // SetUp leaves the prompter alone, so a total of one also shows that none of the accepted calls
  // above beeped.
  EXPECT_EQ(prompt_.Beeps, 1);
  EXPECT_EQ(W().play.OffensivePlayCall, "SHORT");
  EXPECT_TRUE(form_->Visible);
  EXPECT_EQ(handedOver_, 0);
}

TEST_F(Audible, TheCountdownTurnsRedAtFiveAndKeepsTheCallAtNought) {
  W().game.GameInProgress = "Y";
  W().game.SkipGameDisplay = "N";
  W().league.LeagueRules.AudibleTimer = 1;
  // The window is marked as shown without being activated, so the countdown needs no scripted
  // draws.
  form_->Visible = true;
  form_->AudibleCountdown = 15;
  // The ticks add up from row to row: 15 less 9 is :06 and still green, one more gives :05 and
  // red, and five more reach :00, where the original call is handed over.
  const struct {
    int Ticks;
    const char* Caption;
    long Back;
    bool Kept;
  } steps[] = {{9, ":06", Rgb(0, 255, 0), false}, {1, ":05", Rgb(255, 0, 0), false}, {5, ":00", Rgb(255, 0, 0), true}};
  for (const auto& s : steps) {
    for (int i = 0; i < s.Ticks; ++i) form_->AudibleTimer_Timer();
    EXPECT_EQ(form_->AudibleTimeLabel.Caption, s.Caption);
    EXPECT_EQ(form_->AudibleTimeLabel.BackColor, s.Back);
    EXPECT_EQ(handedOver_, s.Kept ? 1 : 0);
  }
  EXPECT_FALSE(form_->Visible);
  // Running out also winds the countdown back to its full 15, ready for the next showing.
  EXPECT_EQ(form_->AudibleCountdown, 15);
  // Without the league's timer the window waits.
  form_->Visible = true;
  W().league.LeagueRules.AudibleTimer = 0;
  form_->AudibleTimer_Timer();
  EXPECT_FALSE(form_->AudibleTimeLabel.Visible);
  EXPECT_EQ(form_->AudibleCountdown, 15);
  // A close request keeps the original call and is refused.
  EXPECT_FALSE(form_->Form_QueryUnload());
  // One hand-over came from the countdown running out, the second from the close request.
  EXPECT_EQ(handedOver_, 2);
  EXPECT_EQ(W().play.OffensivePlayCall, "SHORT");
}

TEST_F(Audible, ATimeoutAtTheLineIsAskedAndCharged) {
  struct Case {
    int Called;
    int Left;
    int Answer;  // 0: nothing asked
    const char* Shown;
    bool Charged;
  };
  const std::string city = SideCity(W(), 1);
  // Shown joins the message and its title with a bar, and CITY stands for the offence's city,
  // filled in below. The two refusals are only notices, so no answer is scripted for them.
  const Case cases[] = {
      {1, 2, 0, "You may not call back-to-back timeouts! | You may not call back-to-back timeouts!", false},
      {0, 0, 0, "No timeouts remaining for CITY | No timeouts remaining!", false},
      {0, 2, MsgNo, "CITY call timeout(2 left)? | Timeout?", false},
      {0, 2, MsgYes, "CITY call timeout(2 left)? | Timeout?", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Shown);
    SetUp();
    // The messages shown pile up, and exactly one is expected per case. Assigning in place keeps
    // the address that the world's services already hold.
    prompt_ = ScriptedPrompter();
    W().game.TimeoutCalled[1] = c.Called;
    W().game.TimeoutsLeft[1] = c.Left;
    W().completion.AutoplayExitRequested = 1;  // the controller returns at once after the timeout
    if (c.Answer != 0) prompt_.Expect(c.Answer);
    form_->Visible = true;
    form_->AudibleTimeoutCommand_Click();
    std::string shown = c.Shown;
    if (const std::size_t at = shown.find("CITY"); at != std::string::npos) shown.replace(at, 4, city);
    ASSERT_EQ(prompt_.Shown().size(), 1u);
    EXPECT_EQ(prompt_.Shown()[0].Text + " | " + prompt_.Shown()[0].Title, shown);
    EXPECT_EQ(handedOver_, c.Charged ? 1 : 0);
    if (!c.Charged) continue;
    // Answering yes only hands over a step; the charge is checked once that step has run. Two
    // timeouts become one, which is also the number in the narration line.
    step_();
    EXPECT_EQ(W().game.TimeoutsLeft[1], 1);
    EXPECT_EQ(W().game.TimeoutCalled[1], 1);
    EXPECT_EQ(W().game.ClockStopped, "Y");
    EXPECT_EQ(W().play.PlayCategory, 99);
    EXPECT_EQ(W().narration.PlayTextLines[1], SurnameOf(S(1), Offence(6)) + " calls time(1 remaining)");
    EXPECT_EQ(W().game.GameSituation, "OFFENSE");
    EXPECT_FALSE(form_->Visible);
  }
}

}  // namespace
}  // namespace tf::test
