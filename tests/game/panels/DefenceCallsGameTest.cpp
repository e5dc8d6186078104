// A person's defence calling plays through the defensive panel in a seeded game: the
// offence and every kick are the computer's, each defensive snap of the home side is called
// on the panel from a fixed script of labels, and the same script played twice gives the
// same game, while another script gives another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/panels/DefensePanel.h"
#include "model/World.h"

namespace tf {

namespace {

const test::LeagueFixture& CallsLeague() {
  static const test::LeagueFixture league;
  return league;
}

struct ScriptResult {
  std::uint64_t Digest = 0;
  int Calls = 0;
  std::vector<std::string> CallsMade;
};

// Plays the first `snaps` defensive snaps of the home side through the panel, the labels
// taken in turn from `script`; everything else is called by the computer.
ScriptResult PlayScript(const std::vector<int>& script, int snaps) {
  test::HeadlessGame game(CallsLeague(), {.Seed = 21, .DisplayOn = false});
  game.Prepare(21);
  World& w = game.World();
  w.sides[2].SideCoachType = "H";
  w.program.BBsetup.DefensivePlayCallList = 0;
  w.program.BBsetup.AutoBlitz = 0;
  ScriptedPrompter prompter;
  w.services.Prompt = &prompter;
  DefensePanel panel(w);
  ScriptResult result;
  SetPlayBox(w);
  for (int step = 0; step < 5000 && result.Calls < snaps && w.game.GameSituation != "GAMEDONE"; ++step) {
    std::string& s = w.game.GameSituation;
    const bool homeDefends = w.play.DefenseSide == 2;
    if (s == "GAMESTART-1") {
      s = "GAMESTART-2";
      SetPlayBox(w);
    } else if (s == "GAMESTART-2") {
      s = "COINTOSS";
      SetPlayBox(w);
    } else if (s == "COINTOSS") {
      DispatchCalledPlay(w);
    } else if (s == "DEFENSE-TIME-OPTION") {
      w.game.GameSituation = "OFFENSE";
      SetPlayBox(w);
    } else if ((s == "DEFENSE" || s == "EXTRAPOINTDEFENSE") && homeDefends) {
      panel.ShowDefensivePlayCallingBox();
      const int label = script[static_cast<std::size_t>(result.Calls) % script.size()];
      const int before = static_cast<int>(w.game.PlayCount);
      panel.DefLabel_Click(label);
      if (w.game.PlayCount == before && (s == "DEFENSE" || s == "EXTRAPOINTDEFENSE")) panel.DefLabel_Click(0);
      result.CallsMade.push_back(w.game.DefensiveCall);
      ++result.Calls;
    } else if (s == "OFFENSE" || s == "EXTRAPOINTOFFENSE" || s == "DEFENSE" || s == "EXTRAPOINTDEFENSE") {
      ComputerCall(w);
    } else {
      w.game.SpecialTeamsChoice = 1;
      DispatchCalledPlay(w);
    }
  }
  result.Digest = test::GameDigest(w);
  return result;
}

TEST(DefenceCallsThroughThePanel, AScriptReplaysTheSameGame) {
  const std::vector<int> script = {0, 1, 2, 7, 8, 0, 5};
  const ScriptResult first = PlayScript(script, 12);
  ASSERT_EQ(first.Calls, 12);
  const ScriptResult again = PlayScript(script, 12);
  EXPECT_EQ(again.Digest, first.Digest);
  EXPECT_EQ(again.CallsMade, first.CallsMade);
  const ScriptResult other = PlayScript({2}, 12);
  EXPECT_NE(other.Digest, first.Digest);
}

}  // namespace
}  // namespace tf
