/*
 * Checks ChangeGameWeather and StartPlayReset by scripting the random numbers they draw and
 * comparing the world's fields after one call. The table tests build a new world for each row, so
 * no row sees what an earlier one left behind. Draws are queued before the call, and a remaining
 * count of zero afterwards shows that the function used them all, so dropping a draw fails a row
 * even if its results still match.
 */
#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::MakeGameWorld;

// Puts the game in park 2 with surface 3, under which the weather can change. The random source is
// left for the caller to set.
std::unique_ptr<World> WeatherWorld(int picture, int rain, int snow, int temperature = 60) {
  auto w = MakeGameWorld();
  w->game.WeatherIconIndex = picture;
  w->game.RainLevel = rain;
  w->game.SnowLevel = snow;
  w->play.GameTemperature = temperature;
  w->game.GameParkNumber = 2;
  w->program.Parks[2].ParkSurface = 3;
  return w;
}

TEST(ChangeGameWeather, DomeNeverChanges) {
  auto w = WeatherWorld(5, 3, 0);
  // Surface 1 replaces the helper's 3 and alone holds the weather still; no draws are queued
  // because none may be made.
  w->program.Parks[2].ParkSurface = 1;
  ScriptedRandom r;
  w->program.Random = &r;
  ChangeGameWeather(*w);
  EXPECT_EQ(w->game.WeatherChangeCount, 0);
  EXPECT_EQ(w->game.WeatherIconIndex, 5);
  EXPECT_EQ(r.Drawn(), 0);
}

TEST(ChangeGameWeather, DriftAndPrecipitation) {
  struct Case {
    const char* What;
    int Picture;
    int Rain;
    int Snow;
    // With a 50-draw of 1, the rows at 30 and 31 degrees turn rain to snow while the row at 33
    // keeps its rain.
    int Temperature;
    // Pairs of a draw's upper limit and its result. The first two decide the drift: 2 then 1 moves
    // the picture up (5 to 6), 1 then 2 moves it down (5 to 4), and equal results leave it.
    std::vector<std::pair<long, long>> Draws;
    int NewPicture;
    int NewRain;
    int NewSnow;
    const char* Precipitation;
    double Factor;
  };
  const Case cases[] = {
      // Dry skies drifting into the rain band: the rain picture, the text still "None".
      {"dry to rain picture", 3, 0, 0, 60, {{2, 2}, {2, 1}, {3, 3}, {50, 50}}, 4, 2, 0, "None", -0.3},
      {"dry stays dry", 1, 0, 0, 60, {{2, 1}, {2, 2}, {3, 3}, {50, 50}}, 0, 0, 0, "", 0},
      {"rain gets heavy", 5, 3, 0, 60, {{2, 2}, {2, 1}, {3, 2}, {3, 3}, {50, 50}}, 6, 6, 0, "Heavy Rain", -0.9},
      {"rain eases", 5, 3, 0, 60, {{2, 1}, {2, 2}, {3, 3}, {50, 50}}, 4, 1, 0, "Light Rain", -0.3},
      {"rain never drifts into snow", 6, 5, 0, 60, {{2, 2}, {2, 1}, {3, 1}, {3, 3}, {50, 50}}, 6, 5, 0, "Heavy Rain", -0.9},
      {"snow stops", 7, 0, 1, 20, {{2, 1}, {2, 2}, {3, 3}, {50, 50}}, 3, 0, 0, "None", 0},
      // In the cold, one change in fifty turns rain to snow.
      {"light rain to light snow", 4, 1, 0, 30, {{2, 1}, {2, 1}, {3, 1}, {50, 1}}, 7, 0, 1, "Light Snow", -0.3},
      {"heavy rain to heavy snow", 6, 4, 0, 31, {{2, 2}, {2, 2}, {3, 3}, {3, 2}, {50, 1}, {3, 3}}, 9, 0, 7, "Heavy Snow", -0.9},
      {"too warm for snow", 4, 1, 0, 33, {{2, 1}, {2, 1}, {3, 3}, {50, 1}}, 4, 1, 0, "Light Rain", -0.3},
  };
  for (const Case& c : cases) {
    auto w = WeatherWorld(c.Picture, c.Rain, c.Snow, c.Temperature);
    w->game.GamePrecipitation = "";
    ScriptedRandom r;
    w->program.Random = &r;
    for (auto [n, k] : c.Draws) r.PushUpTo(n, k);
    ChangeGameWeather(*w);
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
    // The change is counted even in rows where picture, rain and snow all stay as they were.
    EXPECT_EQ(w->game.WeatherChangeCount, 1) << c.What;
    EXPECT_EQ(w->game.WeatherIconIndex, c.NewPicture) << c.What;
    EXPECT_EQ(w->game.RainLevel, c.NewRain) << c.What;
    EXPECT_EQ(w->game.SnowLevel, c.NewSnow) << c.What;
    EXPECT_EQ(w->game.GamePrecipitation, c.Precipitation) << c.What;
    // The factor is worked out before rain turns to snow; the next reset does it again.
    EXPECT_DOUBLE_EQ(w->game.WeatherFactor, c.Factor) << c.What;
  }
}

// The start of a scrimmage play (it needs the coverage tightness of the run formulas).
TEST(StartPlayReset, ClassifiesTheCallAndMayBlowThePlayDead) {
  struct Case {
    const char* Call;
    const char* Stopped;
    // The result of the 2500-draw. A 1 cancels DIVE with the clock stopped, but not DELAY or
    // QBKNEEL, nor SPIKE with the clock running.
    long Whistle;
    int Category;
    int Cancelled;
  };
  const Case cases[] = {
      {"SPIKE", "N", 1, 2, 0},     {"DIVE", "Y", 1, 1, 1},  {"DIVE", "Y", 2, 1, 0},
      {"DELAY", "Y", 1, 1, 0},     {"QBKNEEL", "Y", 1, 1, 0}, {"FAKEPASS-HOLDER", "N", 7, 2, 0},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->game.SkipGameDisplay = "Y";
    w->play.OffensivePlayCall = c.Call;
    w->game.ClockStopped = c.Stopped;
    w->play.AudibleOptionOn = 1;
    // A leftover value, which the reset must bring back to 1 whatever the call.
    w->play.DefensiveFormation = 17;
    w->play.PlayNotRun = 1;  // the last play was not got off
    w->play.PossessionChanged = "Y";  // the last play changed possession
    w->narration.MissedTacklers[2] = 41;
    w->narration.MissedTackleCount = 2;
    ScriptedRandom r;
    w->program.Random = &r;
    // All three draws are used for every call, even one that is not cancelled.
    r.PushUpTo(100, 2);
    r.PushUpTo(10, 1);
    r.PushUpTo(2500, c.Whistle);
    StartPlayReset(*w);
    EXPECT_EQ(w->play.PlayCategory, c.Category) << c.Call;
    EXPECT_EQ(w->play.PlayCancelled, c.Cancelled) << c.Call;
    EXPECT_EQ(w->play.DefensiveFormation, 1) << c.Call;
    EXPECT_EQ(w->play.PlayNotRun, 0) << c.Call;
    EXPECT_EQ(w->play.PossessionChanged, "N") << c.Call;
    EXPECT_EQ(w->narration.MissedTacklers[2], 0) << c.Call;
    EXPECT_EQ(w->narration.MissedTackleCount, 0) << c.Call;
    const std::string call = c.Call;
    // Starting from 1, the option is cleared for these two calls and left alone for the others.
    EXPECT_EQ(w->play.AudibleOptionOn, call == "SPIKE" || call == "QBKNEEL" ? 0 : 1) << c.Call;
    EXPECT_EQ(w->play.OffenseTempo, call == "SPIKE" ? 1 : 0) << c.Call;
    EXPECT_EQ(r.Remaining(), 0u) << c.Call;
  }
}

}  // namespace
}  // namespace tf
