// Whole computer-against-computer games, kickoff to final whistle, with no window.
//
// A whole game needs every part of the engine. Until the last of them is built, a game
// stops at the first procedure still missing (it faults naming itself); these tests then
// skip, naming it, and run as soon as nothing is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <cmath>
#include <map>
#include <string>

#include "data/TeamFiles.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadTeam.h"
#include "model/EngineServices.h"

namespace tf {
namespace {

using test::GameDigest;
using test::HeadlessGame;
using test::LeagueFixture;

std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

TEST(WholeGame, SeededExhibitionPlaysToTheFinalWhistle) {
  const LeagueFixture league;
  HeadlessGame game(league, {.Seed = 7});
  game.Play();
  const World& w = game.World();
  EXPECT_EQ(w.game.GameSituation, "GAMEDONE");
  EXPECT_EQ(w.game.GameOverFlag, "Y");
  EXPECT_EQ(w.game.GameDoneProcessed, "Y");
  EXPECT_EQ(w.game.GameInProgress, "N");
  // Pinned, so a changed step or draw anywhere in the game shows.
  EXPECT_EQ(w.play.Quarter, 5);
  EXPECT_EQ(w.game.FilmRecordCount, 178);
  EXPECT_EQ(w.game.Score[1], 34);
  EXPECT_EQ(w.game.Score[2], 17);
  // Every point is booked in its period: a play whose booking was held back scored nothing
  // there while its try still counted.
  for (int side = 1; side <= 2; ++side) {
    int periods = 0;
    for (int q = 1; q <= 6; ++q) periods += w.game.QuarterPoints[side][q];
    EXPECT_EQ(periods, w.game.Score[side]) << side;
  }
}

// The same seed with the display on, as a spectator game: every run and pass is also
// resolved against the default defence (its differences kept per play), the tackle assists
// are drawn and every shown play is animated (the plan's, the frames' and the snap's draws),
// so the game takes other draws and is pinned on its own.
TEST(WholeGame, SeededGameWithTheDisplayOn) {
  const LeagueFixture league;
  HeadlessGame game(league, {.Seed = 7, .DisplayOn = true});
  game.Play();
  const World& w = game.World();
  EXPECT_EQ(w.game.GameSituation, "GAMEDONE");
  EXPECT_EQ(w.game.GameDoneProcessed, "Y");
  EXPECT_EQ(w.game.PlayBoxDepth, 0);
  // Plays whose call changed the run or pass figures against the default defence, and the
  // differences summed in hundredths (average gain of runs, completion chance of passes).
  int changedPlays = 0;
  double runAverage = 0, completion = 0;
  for (int play = 1; play <= w.game.PlayCount; ++play) {
    if (w.game.PlayRunAvgDelta[play] != 0 || w.game.CompletionPctShift[play] != 0) ++changedPlays;
    runAverage += w.game.PlayRunAvgDelta[play];
    completion += w.game.CompletionPctShift[play];
  }
  // Pinned, so a changed step or draw of what runs only for shown plays shows.
  EXPECT_EQ(w.play.Quarter, 5);
  EXPECT_EQ(w.game.FilmRecordCount, 194);
  EXPECT_EQ(w.game.Score[1], 19);
  EXPECT_EQ(w.game.Score[2], 3);
  EXPECT_EQ(changedPlays, 146);
  EXPECT_EQ(std::lround(runAverage * 100), 5211);
  EXPECT_EQ(std::lround(completion * 100), -62598);
}

// Seed 120 once stopped at the nesting guard: the mark of a play not got off was never
// cleared, so its overtime went on period after period, and every late play's timeout offer
// nested one more call of the controller. The game now ends in one call, every nested call
// unwound.
TEST(WholeGame, GameOfManyTimeoutOffersEnds) {
  const LeagueFixture league({.Teams = 2, .PlayersPerTeam = 45});
  HeadlessGame game(league, {.Seed = 120});
  game.Play();
  const World& w = game.World();
  EXPECT_EQ(w.game.GameSituation, "GAMEDONE");
  EXPECT_EQ(w.game.PlayBoxDepth, 0);
  EXPECT_EQ(w.play.Quarter, 5);
  EXPECT_EQ(w.game.FilmRecordCount, 176);
  EXPECT_EQ(w.game.Score[1], 10);
  EXPECT_EQ(w.game.Score[2], 20);
}

TEST(WholeGame, SameSeedGivesTheSameGameAndFiles) {
  const LeagueFixture first;
  const LeagueFixture second;
  HeadlessGame a(first, {.Seed = 11, .GameKind = "L"});
  HeadlessGame b(second, {.Seed = 11, .GameKind = "L"});
  a.Play();
  b.Play();
  EXPECT_EQ(GameDigest(a.World()), GameDigest(b.World()));
  EXPECT_EQ(FolderFiles(first.LeagueFolder()), FolderFiles(second.LeagueFolder()));
}

// Sound and speech outs that hear everything, where the headless ones play and say nothing
// (and so are handed no file path and no prepared text). The action player answers busy at
// every third question, which drops that sound but none of its draws.
struct ListeningSound final : SoundOut {
  int Started = 0;
  int Asked = 0;
  void Play(SoundPlayer, const std::string& path) override { Started += path.empty() ? 0 : 1; }
  void SetVolume(SoundPlayer, int) override {}
  void Stop(SoundPlayer) override {}
  std::string StatusText(SoundPlayer) override { return ++Asked % 3 == 0 ? "Playing" : "Stopped"; }
};

struct ListeningSpeech final : SpeechOut {
  int Said = 0;
  void Speak(const std::string& text, int) override { Said += text.empty() ? 0 : 1; }
  int VoiceCount() override { return 1; }
  std::string VoiceName(int) override { return "voice"; }
  void SetVoice(int) override {}
  void SetRate(int) override {}
  void SetVolume(int) override {}
};

// A game heard through the outs is the game played with nobody listening: the same draws in
// the same order (the same digest, and the same next draw after the final whistle).
TEST(WholeGame, HeardGameIsTheSilentGame) {
  struct Case {
    std::uint64_t seed;
    bool displayOn;
  };
  for (const Case& c : {Case{7, false}, Case{11, false}, Case{7, true}}) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + (c.displayOn ? ", display on" : ""));
    const LeagueFixture league;
    HeadlessGame silent(league, {.Seed = c.seed, .DisplayOn = c.displayOn});
    HeadlessGame heard(league, {.Seed = c.seed, .DisplayOn = c.displayOn});
    ListeningSound sound;
    ListeningSpeech speech;
    heard.World().services.Sound = &sound;
    heard.World().services.Speech = &speech;
    silent.Play();
    heard.Play();
    EXPECT_GT(sound.Started, 100);
    EXPECT_GT(speech.Said, 100);
    EXPECT_EQ(GameDigest(heard.World()), GameDigest(silent.World()));
    EXPECT_EQ(heard.World().program.Random->UpTo(1000000), silent.World().program.Random->UpTo(1000000));
  }
}

TEST(WholeGame, DifferentSeedsGiveDifferentGames) {
  const LeagueFixture league;
  HeadlessGame game(league, {.Seed = 3});
  game.Play();
  const std::uint64_t firstGame = GameDigest(game.World());
  game.Play(4);
  EXPECT_NE(GameDigest(game.World()), firstGame);
}

// A league game's statistics are saved with the teams: reloaded, each team's season totals
// are the sums of its players' lines (the league had played no games before), and every
// completion is a reception of the same yards.
TEST(WholeGame, TeamTotalsAreThePlayersSums) {
  const LeagueFixture league;
  HeadlessGame game(league, {.Seed = 5, .GameKind = "L"});
  game.Play();
  World& w = game.World();
  for (int team = 1; team <= 2; ++team) {
    SCOPED_TRACE("team " + std::to_string(team));
    w.scratch.LoopSide = 3;
    w.scratch.TeamNumber = team;
    w.sides[3].SideTeamNumber = team;
    LoadTeam(w);
    const Side& s = w.sides[3];
    long rushAttempts = 0, rushYards = 0, passAttempts = 0, completions = 0, passYards = 0, interceptions = 0;
    long receptions = 0, receivingYards = 0;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      if (s.Players[slot].PlayerTeam != team) continue;
      const StatLine& line = s.StatLines[2][slot];
      rushAttempts += line.RushAttempts;
      rushYards += line.RushYards;
      passAttempts += line.PassAttempts;
      completions += line.Completions;
      passYards += line.PassingYards;
      interceptions += line.InterceptionsThrown;
      receptions += line.Receptions;
      receivingYards += line.ReceivingYards;
    }
    const TeamRecord header = ReadTeamRecord(w, team);
    EXPECT_EQ(header.RushAtt, rushAttempts);
    EXPECT_EQ(header.RushYds, rushYards);
    EXPECT_EQ(header.PassAtt, passAttempts);
    EXPECT_EQ(header.PassCmp, completions);
    EXPECT_EQ(header.PassYds, passYards);
    EXPECT_EQ(header.PassInt, interceptions);
    EXPECT_GT(completions, 0);
    EXPECT_EQ(receptions, completions);
    EXPECT_EQ(receivingYards, passYards);
  }
}

}  // namespace
}  // namespace tf
