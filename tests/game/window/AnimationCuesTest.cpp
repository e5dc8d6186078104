// The commentary of the play animation: the sounds at a frame's start, the crowd or the whistle
// at the play's end, the pop-ups over the ball and the narrator's lines around the kick. Every
// draw is scripted; a sound request to the narration's sound service makes its own draw (one
// RandomUpTo(10) for a crowd sound), so the script also counts the requests.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/gamescreen/animation/PlayAnimation.h"
#include "model/World.h"
#include "support/Random.h"
#include "AnimationFixture.h"

namespace tf {
namespace {

struct SaidLines final : SpeechOut {
  std::vector<std::pair<std::string, int>> Said;
  void Speak(const std::string& text, int flags) override { Said.emplace_back(text, flags); }
  int VoiceCount() override { return 1; }
  std::string VoiceName(int) override { return "voice"; }
  void SetVoice(int) override {}
  void SetRate(int) override {}
  void SetVolume(int) override {}
};

struct Waits final : Pacer {
  std::vector<int> Asked;
  void Pause(int ms) override { Asked.push_back(ms); }
  void Pump() override {}
  bool WaitUntil(const std::function<bool()>& done) override { return done(); }
};

class AnimationCues : public test::ScriptedAnimationTest {
 protected:
  void SetUp() override {
    test::ScriptedAnimationTest::SetUp();
    World& w = W();
    speech_.Said.clear();
    waits_.Asked.clear();
    w.services.Speech = &speech_;
    w.services.Pace = &waits_;
    SetupRecord& s = w.program.BBsetup;
    s.GameActionSound = 1;
    s.GameActionVolume = 0;  // contact sounds draw inside the sound service: kept silent here
    s.CrowdReactionVolume = 50;
    s.RefereeWhistleVolume = 0;
    s.NarratorFullPbp = 0;
    s.CommentsDuringVideo = 0;
    s.PreSnapComments = 0;
    s.PostPlayComments = 0;
    s.PopUpResultsPause = 2;
    for (int i = 0; i < 5; ++i) s.PopUpResults[i] = 0;
    PlayState& p = w.play;
    p.TouchdownFlag = "N";
    p.FumbleFlag = "N";
    p.PassResultCode = "";
    p.YardsGained = 0;
    w.kick.KickResult = "";
    w.kick.KickReturnYards = 0;
    w.kick.FieldGoalResult = " ";
    w.narration.SoundCode = 0;
    w.narration.SoundLevel = 0;
    CuesBegin(w);
  }
  void TearDown() override {
    test::ScriptedAnimationTest::TearDown();
    W().services.Speech = &W().services.HeadlessSpeech;
    W().services.Pace = &W().services.HeadlessPace;
  }
  void Script(const std::vector<std::pair<long, long>>& draws) {
    for (const auto& [range, value] : draws) {
      if (range == 0) script_.Push(static_cast<double>(value) / 100);  // a uniform draw, in hundredths
      else script_.PushUpTo(range, value);
    }
  }

  SaidLines speech_;
  Waits waits_;
};

// A frame's first sounds: the turnover's cheer or groan, the crowd's planned cheers, the
// contact at the line and on runs a little later, the last frame's tackle. (0, n) is a uniform
// draw of n hundredths; (10, k) the sound service's own draw for a request.
TEST_F(AnimationCues, FrameStartSounds) {
  struct Case {
    const char* name;
    int category;
    int offence;
    const char* result;
    const char* fumble;
    const char* touchdown;
    int interceptionFrame, fumbleFrame;
    double cheers;  // the frame of all three crowd cheers, 0 none
    int crowdVolume;
    int frame;
    std::vector<std::pair<long, long>> draws;
    int code;
    double level;
  };
  const Case cases[] = {
      {"a visitor interception cheers loudly", 2, 1, "I", "N", "N", 4, 0, 0, 50, 4, {{10, 1}}, 61, 1},
      {"a visitor fumble after the catch cheers", 2, 1, "I", "D", "N", 4, 6, 0, 50, 6, {{10, 1}}, 60, 1},
      {"a home fumble groans", 1, 2, "", "D", "N", 0, 5, 0, 50, 5, {{0, 50}, {10, 1}}, 70, 0.4},
      {"a muted crowd is not asked for", 2, 1, "I", "N", "N", 4, 0, 0, 0, 4, {}, 61, 1},
      {"the crowd's three cheers", 2, 1, "C", "N", "N", 0, 0, 6, 50, 6, {{2, 1}, {10, 1}, {2, 1}, {10, 1}, {2, 2}, {10, 1}}, 61, 0.9},
      {"a tackle at the line", 2, 1, "C", "N", "N", 0, 0, 0, 50, 3, {{2, 2}, {5, 1}}, 1, 0.3},
      {"a block at the line", 2, 1, "C", "N", "N", 0, 0, 0, 50, 3, {{2, 2}, {5, 2}}, 3, 0.3},
      {"a block on a run a little later", 1, 1, "", "N", "N", 0, 0, 0, 50, 4, {{3, 1}, {3, 2}, {2, 1}, {5, 3}}, 2, 0.3},
      {"no block when the second test fails", 1, 1, "", "N", "N", 0, 0, 0, 50, 5, {{3, 1}, {3, 3}}, 0, 0},
      // Both rolls of the test are drawn though the first already fails it.
      {"no block when the first test fails", 1, 1, "", "N", "N", 0, 0, 0, 50, 6, {{3, 1}, {3, 1}}, 0, 0},
      {"the last frame's tackle", 2, 1, "C", "N", "N", 0, 0, 0, 50, 8, {}, 1, 0.3},
      {"a touchdown's last frame is quiet", 2, 1, "C", "N", "Y", 0, 0, 0, 50, 8, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    p.PlayCategory = c.category;
    p.OffenseSide = c.offence;
    p.DefenseSide = 3 - c.offence;
    p.PassResultCode = c.result;
    p.FumbleFlag = c.fumble;
    p.TouchdownFlag = c.touchdown;
    w.program.BBsetup.CrowdReactionVolume = c.crowdVolume;
    AnimationPlan& a = Plan();
    a.AnimationFrameCount = 8;
    a.HandoffFrame = 3;
    a.InterceptionFrame = c.interceptionFrame;
    a.FumbleFrame = c.fumbleFrame;
    for (int j = 1; j <= 3; ++j) a.CrowdCheerFrames[j] = c.cheers;
    Script(c.draws);
    CueFrameStart(w, c.frame);
    EXPECT_EQ(script_.Remaining(), 0u) << c.name;
    EXPECT_EQ(w.narration.SoundCode, c.code) << c.name;
    EXPECT_NEAR(w.narration.SoundLevel, c.level, 1e-12) << c.name;
    TearDown();
  }
}

// The end of the play: the referee's whistle, or the crowd's roar after a big home play.
TEST_F(AnimationCues, WhistleOrRoar) {
  struct Case {
    const char* name;
    int category;
    int offence;
    long gained;
    const char* result;
    const char* fumble;
    const char* touchdown;
    const char* kick;
    int returned;
    std::vector<std::pair<long, long>> draws;
    bool roar;
  };
  const Case cases[] = {
      // The long-gain roll is drawn whatever the touchdown and the turnovers give.
      {"a home touchdown run", 1, 2, 12, "", "N", "Y", "", 0, {{20, 1}}, true},
      {"a home run past roll 20 + 20", 1, 2, 25, "", "N", "N", "", 0, {{20, 4}}, true},
      {"a home run to roll 20 + 20", 1, 2, 24, "", "N", "N", "", 0, {{20, 4}, {0, 50}}, false},
      {"a home touchdown fumbled away", 1, 2, 40, "", "D", "Y", "", 0, {{20, 1}, {0, 50}}, false},
      {"a home interception", 2, 1, 5, "I", "N", "N", "", 0, {}, true},
      {"a home sack", 2, 1, -6, "K", "N", "N", "", 0, {}, true},
      {"a visitor run losing four", 1, 1, -4, "", "N", "N", "", 0, {}, true},
      {"a visitor run losing three", 1, 1, -3, "", "N", "N", "", 0, {{0, 50}}, false},
      {"a home return of 31", 3, 1, 0, "", "N", "N", "RET", 31, {}, true},
      {"a home return of 30", 3, 1, 0, "", "N", "N", "RET", 30, {{0, 50}}, false},
      {"a punt blocked for the home side", 3, 1, 0, "", "N", "N", "BK", 0, {}, true},
      {"a home field goal", 4, 2, 0, "", "N", "N", "", 0, {}, true},
      {"a visitor field goal", 4, 1, 0, "", "N", "N", "", 0, {{0, 50}}, false},
      {"a home kickoff return touchdown still gets the whistle", 5, 2, 90, "", "N", "Y", "RET", 0, {{0, 50}}, false},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    w.program.BBsetup.CrowdReactionVolume = 0;
    PlayState& p = w.play;
    p.PlayCategory = c.category;
    p.OffenseSide = c.offence;
    p.DefenseSide = 3 - c.offence;
    p.YardsGained = c.gained;
    p.PassResultCode = c.result;
    p.FumbleFlag = c.fumble;
    p.TouchdownFlag = c.touchdown;
    w.kick.KickResult = c.kick;
    w.kick.KickReturnYards = c.returned;
    w.kick.FieldGoalResult = c.category == 4 ? "G" : " ";
    Script(c.draws);
    CueClosingSound(w);
    EXPECT_EQ(script_.Remaining(), 0u) << c.name;
    EXPECT_EQ(w.narration.SoundCode, c.roar ? 61 : 8) << c.name;
    EXPECT_NEAR(w.narration.SoundLevel, c.roar ? 1 : 0.45, 1e-12) << c.name;  // 0.3 + 0.3 x 0.5
    TearDown();
  }
}

// The pop-ups: the tackle's name centred over the ball (below it near the top), the run's
// carrier beside the ball as the ball changes hands, and the blocked punt where the box
// waits; each paints, pauses its half seconds (none when shortened under the narrator's
// comments) and is gone after its step.
TEST_F(AnimationCues, PopUps) {
  World& w = W();
  test::StepRecorder painter;
  AttachAnimationCanvas(w, &painter);
  PlayState& p = w.play;
  p.PlayCategory = 1;
  p.OffensivePlayCall = "DIVE";
  p.Tackler = Defence(2);
  p.BallCarrier = Offence(1);
  w.sides[2].PlayerLastName[p.Tackler] = "Quarles";
  w.sides[1].PlayerLastName[p.BallCarrier] = "Mendt";
  w.program.BBsetup.PopUpResults[0] = 1;
  w.program.BBsetup.PopUpResults[3] = 1;
  w.program.BBsetup.PopUpResults[4] = 1;
  AnimationStep now;
  now.BallLeft = 6000;
  now.BallTop = 2000;
  now.BallHeight = 160;
  CueView v{now};
  v.FieldWidth = 13440;
  v.FieldHeight = 4500;
  v.OBoxW = 247, v.OBoxH = 200;
  v.BallWidth = 112;
  v.BoxFontPoints = 8;
  v.OffenceBack = 111, v.OffenceFore = 222, v.DefenceBack = 333, v.DefenceFore = 444;
  v.FrameSubSteps = 15;
  // The tackle: " Tackle - Quarles " is 18 characters of 10 points: 18 x 120 + 60 wide, 300 high.
  CueEndOfPlay(w, v);
  ASSERT_EQ(painter.Painted.size(), 1u);
  const PopUpBox& tackle = painter.Painted[0].PopUp;
  EXPECT_TRUE(tackle.Shown);
  EXPECT_EQ(tackle.Text, " Tackle - Quarles ");
  EXPECT_EQ(tackle.Width, 2220);
  EXPECT_EQ(tackle.Height, 300);
  EXPECT_EQ(tackle.Left, 6000 - 1110);
  EXPECT_EQ(tackle.Top, 2000 - 660);
  EXPECT_EQ(tackle.Back, 333);
  EXPECT_EQ(tackle.Fore, 444);
  EXPECT_FALSE(now.PopUp.Shown);
  ASSERT_EQ(waits_.Asked.size(), 1u);
  EXPECT_EQ(waits_.Asked[0], 1000);
  // Near the top of the field it stands below the ball; the narrator's comments take the
  // shortened pause away and speak the tackle.
  w.program.BBsetup.CommentsDuringVideo = 1;
  w.narration.SpeechParts[1] = "  ";
  now.BallTop = 500;
  CueEndOfPlay(w, v);
  ASSERT_EQ(painter.Painted.size(), 2u);
  EXPECT_EQ(painter.Painted[1].PopUp.Top, 500 + 160 + 360);
  EXPECT_EQ(waits_.Asked.back(), 0);
  ASSERT_EQ(speech_.Said.size(), 1u);
  EXPECT_EQ(speech_.Said[0].second, 2);
  EXPECT_NE(speech_.Said[0].first.find("Quarles"), std::string::npos);
  w.program.BBsetup.CommentsDuringVideo = 0;
  // The carrier's name beside the ball (the visitors: its right edge at the ball's), in the
  // first step of a frame whose holder changed, with the full pause.
  Plan().BallHolderByFrame[2] = 6;
  Plan().BallHolderByFrame[3] = 1;
  now.BallTop = 2000;
  CueStepBefore(w, v, 3, 2);  // not the first step
  EXPECT_EQ(painter.Painted.size(), 2u);
  CueStepBefore(w, v, 3, 1);
  ASSERT_EQ(painter.Painted.size(), 3u);
  const PopUpBox& carrier = painter.Painted[2].PopUp;
  EXPECT_EQ(carrier.Text, " Mendt ");
  EXPECT_EQ(carrier.Left, 6000 + 112 - carrier.Width);
  EXPECT_EQ(carrier.Back, 111);
  EXPECT_EQ(waits_.Asked.back(), 1000);
  // The blocked punt, in its flight's next-to-last step, red where the box last stood; the
  // narrator's "blocked!" even without the pop-up.
  p.PlayCategory = 3;
  w.kick.KickResult = "BK";
  now.PopUp.Left = 4321;
  now.PopUp.Top = 4000;
  CueStepBefore(w, v, 3, 14);
  ASSERT_EQ(painter.Painted.size(), 4u);
  EXPECT_EQ(painter.Painted[3].PopUp.Text, "  BLOCKED!  ");
  EXPECT_EQ(painter.Painted[3].PopUp.Left, 4321);
  EXPECT_EQ(painter.Painted[3].PopUp.Back, 255);
  EXPECT_EQ(painter.Painted[3].PopUp.Fore, kWhite);
  w.program.BBsetup.PopUpResults[4] = 0;
  w.program.BBsetup.CommentsDuringVideo = 1;
  speech_.Said.clear();
  CueStepBefore(w, v, 3, 14);
  EXPECT_EQ(painter.Painted.size(), 4u);
  ASSERT_EQ(speech_.Said.size(), 1u);
  EXPECT_EQ(speech_.Said[0].second, 1);
  EXPECT_EQ(script_.Drawn(), 0);
  DetachAnimationCanvas(w, &painter);
}

// The narrator's lines up to the kick: spoken once each, interrupting (flags 2), skipping ".."
// lines; only with the video narrator on; an extra point speaks its first line alone.
TEST_F(AnimationCues, KickLines) {
  struct Case {
    const char* name;
    int category;
    int fullPbp;
    int kickLine;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {"a punt's lines to the kick", 3, 1, 3, {"the snap", "the punt"}},
      {"a narrator that is off", 3, 0, 3, {}},
      {"no kick line", 4, 1, 0, {}},
      {"an extra point's first line", 6, 1, 3, {"the snap"}},
      {"a run speaks none before the snap", 1, 1, 3, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    NarrationState& n = w.narration;
    w.program.BBsetup.NarratorFullPbp = c.fullPbp;
    w.play.PlayCategory = c.category;
    n.PbpLineCount = 4;
    n.PlayTextLines[1] = "the snap";
    n.PlayTextLines[2] = " .. ";
    n.PlayTextLines[3] = "the punt";
    n.PlayTextLines[4] = "the return";
    n.KickLineIndex = c.kickLine;
    CueKickNarration(w);
    ASSERT_EQ(speech_.Said.size(), c.said.size()) << c.name;
    for (std::size_t i = 0; i < c.said.size(); ++i) {
      EXPECT_NE(speech_.Said[i].first.find(c.said[i]), std::string::npos) << c.name << " " << i;
      EXPECT_EQ(speech_.Said[i].second, 2) << c.name;
    }
    // Before the snap the same lines are not spoken twice.
    w.program.BBsetup.PreSnapComments = 1;
    const std::size_t before = speech_.Said.size();
    CuePreKickNarration(w);
    if (c.category == 3 && c.fullPbp == 1) {
      EXPECT_EQ(speech_.Said.size(), before) << c.name;
    }
    TearDown();
  }
}

}  // namespace
}  // namespace tf
