// The lines of scripted runs: a loss, no gain, a gain, a bad snap and a fumbled pitch, with
// every draw written out.

#include <gtest/gtest.h>

#include "NarrationTestKit.h"
#include "game/narration/Narration.h"

namespace tf {
namespace {

using test::Draws;
using test::Lines;
using test::ScriptedDraws;
using Texts = std::vector<std::string>;

// Metro runs from formation 1: Brown (player 1) in slot 1, Smith (6) takes the snap, the
// linemen Ames, Bell, Cole, Dean and Earl stand in slots 7..11; Jones (5) of Harbor tackles.
std::unique_ptr<World> RunWorld(const std::string& call, int gained, int toGoal) {
  auto w = test::MakeNarrationWorld();
  const std::pair<int, const char*> offence[] = {{1, "Brown"}, {6, "Smith"}, {7, "Ames"}, {8, "Bell"},
                                                 {9, "Cole"},  {10, "Dean"}, {11, "Earl"}};
  for (const auto& [slot, surname] : offence) {
    test::AddPlayer(*w, 1, slot, slot == 1 ? "RB" : slot == 6 ? "QB" : "OL", "");
    test::Name(*w, 1, slot, surname);
    w->sides[1].OffenseLineups[1][slot] = slot;
  }
  test::AddPlayer(*w, 2, 5, "", "LB");
  test::Name(*w, 2, 5, "Jones");
  const std::pair<int, const char*> phrases[] = {{1, "tackled by"}, {2, "nailed by"}, {5, "with the tackle"},
                                                 {98, "the snap is fumbled!"}, {164, "dive play"}};
  for (const auto& [category, text] : phrases) w->narration.PlayPhrases[category] = text;
  PlayState& p = w->play;
  p.PlayCategory = 1;
  p.OffensivePlayCall = call;
  p.CalledPlayCode = call;
  p.OffensiveFormation = 1;
  p.PlayDirection = "L";
  p.BallCarrier = 1;
  p.BallCarrierSlot = 1;
  p.Tackler = 5;
  p.TacklerName = "Jones";
  p.YardsGained = gained;
  p.YardsToGoal = toGoal;
  p.YardsToGo = 10;
  p.Down = 1;
  p.Quarter = 1;
  p.TouchdownFlag = gained >= toGoal ? "Y" : "N";
  p.FumbleFlag = "N";
  return w;
}

// The dive told up to the runner having the ball: the synopsis, "Brown with the hand off",
// then "dive play" replaced by "dive with Brown" over the hand-off line.
const Draws kDiveOpening = {{10, 2}, {10, 3}, {2, 2}, {10, 2}, {2, 1}, {10, 3}};
// The lead blocker (Bell, no rating: never told), the gate passed on its second d10, the
// action sound, the keyed-runner and broken-tackle tests failing.
const Draws kDiveMiddle = {{3, 1}, {3, 2}, {3, 1}, {5, 1}, {10, 1}, {4, 1}, {10, 9}, {3, 1},
                           {5, 2}, {3, 1}, {2, 1}, {7, 2}, {7, 1}};

using test::Joined;

TEST(DescribeRun, LossOrNoGainEndsWithItsOwnTackleLine) {
  struct Case {
    const char* What;
    int Gained;
    int KeyBlocker;
    Draws Rest;
    Texts Expected;
  };
  const std::vector<Case> cases = {
      {"three-yard loss, stuffed", -3, 0,
       // nowhere to go: "no running room", then d2 writes "not much running room"; the tackle
       // line gets its "!" for the loss; the stuff remark
       {{4, 1}, {10, 6}, {10, 3}, {2, 1}, {10, 5}, {10, 2}, {2, 1}, {3, 2}, {3, 1}, {10, 4}},
       {"dive with Brown", "not much running room", "tackled by Jones!", "Jones really stuffed that one!"}},
      {"missed block", -2, 9,
       // the key blocker's miss over "nowhere to run"; the hit line, then the missed-block
       // tackle over it; no stuff remark with a key blocker
       {{4, 3}, {10, 9}, {10, 9}, {10, 1}, {2, 2}, {3, 1}, {10, 6}, {10, 8}, {3, 1}},
       {"dive with Brown", "Cole missed a block", "and Jones brings down Brown"}},
      {"no gain, stopped at the line", 0, 0,
       {{4, 2}, {10, 7}, {2, 1}, {6, 3}, {3, 2}, {3, 1}},
       {"dive with Brown", "stopped at the line by Jones"}},
  };
  for (const Case& c : cases) {
    auto w = RunWorld("DIVE", c.Gained, 60);
    w->play.KeyBlocker = c.KeyBlocker;
    ScriptedDraws r(*w, Joined({kDiveOpening, kDiveMiddle, c.Rest}));
    DescribeRun(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.What;
    EXPECT_EQ(w->narration.SpeechParts[2], "Brown with the hand off") << c.What;
    EXPECT_EQ(w->narration.RunSpeechLine, 1) << c.What;
    EXPECT_EQ(w->narration.PbpSoundCode[1], 2) << c.What;
    EXPECT_EQ(w->narration.TackleTold, 0) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

TEST(DescribeRun, ShortPlayByPlayEndsAfterTheLeadBlocker) {
  auto w = RunWorld("DIVE", 5, 60);
  w->program.BBsetup.ShortPlayByPlay = 1;
  w->sides[1].Players[9].BaseRunBlock = 8;
  // Cole in slot 7 + 2, d3 = 1, 5 ≥ 2 + 3, rating 8 ≥ 3 + 5: "following Cole"
  ScriptedDraws r(*w, Joined({kDiveOpening, {{3, 2}, {3, 1}, {3, 2}, {5, 3}, {10, 3}}}));
  DescribeRun(*w);
  EXPECT_EQ(Lines(*w), (Texts{"dive with Brown", "following Cole"}));
  EXPECT_EQ(r.Source.Remaining(), 0u);
}

TEST(DescribeRun, TouchdownDiveWithABigHoleAndTheYardLines) {
  auto w = RunWorld("DIVE", 12, 12);
  const Draws script = Joined({
      kDiveOpening,
      // no blocker; gate; sound 3; keyed runner and broken tackle fail
      {{3, 1}, {3, 2}, {3, 1}, {5, 1}, {10, 1}, {4, 1}, {10, 1}, {3, 1}, {5, 1}, {3, 1}, {2, 1}, {7, 2}, {7, 1}},
      // inside gain: "into the line", no dive words, no marker, no missed tackle
      {{7, 3}, {2, 1}, {2, 1}, {10, 4}, {2, 2}, {5, 1}, {2, 1}, {10, 5}, {3, 2}, {400, 1}, {2, 1}},
      // big hole "room to run!", no drop, no alias, the "!" already there, no first-down
      // markers nor call
      {{3, 1}, {20, 3}, {1000, 2}, {3, 2}, {5, 1}, {3, 1}, {2, 1}, {3, 1}, {2, 1}, {3, 1}, {2, 1}, {3, 1}, {2, 1}},
      // no crowd; markers 10 down to 5, no break-away nor gone call
      {{10, 1}, {3, 2}, {10, 1}, {15, 1}, {15, 1}},
      // the 10: "to the 10" then, close to the start, "crosses the 10"
      {{3, 2}, {30, 1}, {400, 1}, {2, 1}, {10, 1}, {6, 1}, {10, 6}, {3, 1}, {10, 5}, {3, 2}, {10, 2}, {10, 1}, {10, 2}, {3, 2}, {20, 1}, {10, 2}},
      // the 5: "past the 5" then "at the 5"
      {{3, 2}, {30, 1}, {400, 1}, {2, 1}, {10, 1}, {6, 1}, {10, 2}, {3, 1}, {10, 3}, {3, 2}, {10, 2}, {10, 1}, {10, 2}, {3, 2}, {20, 1}, {10, 2}},
  });
  ScriptedDraws r(*w, script);
  DescribeRun(*w);
  EXPECT_EQ(Lines(*w), (Texts{"dive with Brown", "into the line", "room to run!", "crosses the 10", "at the 5"}));
  EXPECT_EQ(w->narration.PbpSoundCode[1], 3);
  EXPECT_EQ(w->narration.BigRunFlag, "Y");
  EXPECT_EQ(w->narration.MissedTackleCount, 0);
  EXPECT_EQ(r.Source.Remaining(), 0u);
}

TEST(DescribeRun, FumbledSnapsAndPitchStopTheDescriber) {
  struct Case {
    const char* What;
    const char* Call;
    const char* CalledCode;
    const char* Shotgun;
    int Carrier;
    int Gained;
    Draws Script;
    const char* Expected;
  };
  const std::vector<Case> cases = {
      {"under centre, the called bad snap", "BADSNAP", "BADSNAP", "N", 6, -4, {{10, 3}, {2, 1}}, "bad snap"},
      {"under centre, the carrier fumbles", "BADSNAP", "BADSNAP", "N", 6, -4, {{10, 3}, {2, 2}}, "Smith can't handle the snap!"},
      {"under centre, a passing play", "BADSNAP", "PASS", "N", 6, -4, {{10, 1}}, "bad snap!"},
      {"shotgun, a long loss", "BADSNAP", "PASS", "Y", 6, -9, {{3, 2}}, "high snap!"},
      {"shotgun, a short loss", "BADSNAP", "PASS", "Y", 6, -2, {{3, 3}}, "the snap is fumbled!!"},
      {"quick pitch dropped", "QUICK", "QUICK", "N", 1, -3, {{10, 4}, {10, 4}}, "pitch to Brown"},
  };
  for (const Case& c : cases) {
    auto w = RunWorld(c.Call, c.Gained, 60);
    w->play.CalledPlayCode = c.CalledCode;
    w->play.ShotgunFlag = c.Shotgun;
    w->play.BallCarrier = c.Carrier;
    w->play.BallCarrierSlot = c.Carrier;
    w->play.FumbleFlag = "Y";
    w->narration.PitchFumbleFlag = "Y";
    ScriptedDraws r(*w, c.Script);
    DescribeRun(*w);
    EXPECT_EQ(Lines(*w), Texts{c.Expected}) << c.What;
    EXPECT_EQ(w->narration.SpeechParts[2], c.Expected) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
