// A short seeded game's play-by-play, kept as a golden text: every play's lines as the game
// history keeps them, kickoff to final whistle, so a change of wording, order or draws shows
// as a diff that reads like the broadcast.

#include <gtest/gtest.h>

#include <string>

#include "fixtures/GameDriver.h"
#include "fixtures/Golden.h"
#include "fixtures/LeagueFixture.h"

namespace tf {
namespace {

std::string RightTrimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The kept lines of each play under its number; blank lines inside a play stay, those after
// its last line do not.
std::string PlayByPlay(const World& w) {
  std::string text;
  for (long play = 1; play <= w.game.PlayCount; ++play) {
    const auto& lines = w.narration.PlayTextHistory[play];
    int last = 0;
    for (int line = 1; line <= kNarrationLines; ++line)
      if (!RightTrimmed(lines[line]).empty()) last = line;
    text += "play " + std::to_string(play) + " (" + RightTrimmed(w.game.PlayResultText[play]) + ")\n";
    for (int line = 1; line <= last; ++line) text += RightTrimmed(lines[line]) + "\n";
  }
  return text;
}

TEST(PlayByPlay, ASeededShortGameReadsFromKickoffToTheEnd) {
  const test::LeagueFixture league;
  test::HeadlessGame game(league, {.Seed = 11});
  game.World().league.LeagueRules.QuarterMinutes = 3;
  game.Play();
  const World& w = game.World();
  ASSERT_EQ(w.game.GameSituation, "GAMEDONE");
  ASSERT_GT(w.game.PlayCount, 0);
  test::ExpectGolden("narration/seeded-short-game.txt", PlayByPlay(w));
}

}  // namespace
}  // namespace tf
