// The weather changes during a game now and then: the picture drifts a step, rain or snow
// sets in, grows, eases or stops, and in the cold rain can turn to snow.

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"

namespace tf {
namespace {

bool PlayedInDome(const World& w) {
  const long park = w.game.GameParkNumber;
  return park >= 1 && park <= kMaxParks && w.program.Parks[park].ParkSurface == 1;
}

// -1, 0 or +1 with chances 1/4, 1/2, 1/4.
void DriftPicture(World& w) {
  const long up = Draw(w, 2);
  w.game.WeatherIconIndex += static_cast<int>(up - Draw(w, 2));
}

void DryWeather(World& w) {
  GameState& g = w.game;
  DriftPicture(w);
  if (g.WeatherIconIndex < 0) g.WeatherIconIndex = 0;
  if (g.WeatherIconIndex >= 4) {
    // The rain picture shows while the text still reads "None".
    g.RainLevel = 2;
    g.GamePrecipitation = "None";
  }
}

void RainyWeather(World& w) {
  GameState& g = w.game;
  DriftPicture(w);
  if (g.WeatherIconIndex >= 6) g.WeatherIconIndex = 6;
  switch (g.WeatherIconIndex) {
    case 3: g.RainLevel = 0; g.GamePrecipitation = "None"; break;
    case 4: g.GamePrecipitation = "Light Rain"; g.RainLevel = 1; break;
    case 5: g.GamePrecipitation = "Rain"; g.RainLevel = 3; break;
    case 6: g.GamePrecipitation = "Heavy Rain"; g.RainLevel = static_cast<int>(Draw(w, 3) + 4); break;
    default: break;
  }
  if (g.SnowLevel > 0) g.RainLevel = 0;
}

// Icons 7 and below are light snow, 8 snow, 9 and above heavy snow (a drawn depth).
void SetSnowByIcon(World& w) {
  GameState& g = w.game;
  if (g.WeatherIconIndex <= 7) {
    g.GamePrecipitation = "Light Snow";
    g.SnowLevel = 1;
  } else if (g.WeatherIconIndex == 8) {
    g.GamePrecipitation = "Snow";
    g.SnowLevel = 3;
  } else {
    g.GamePrecipitation = "Heavy Snow";
    g.SnowLevel = static_cast<int>(Draw(w, 3) + 4);
  }
}

void SnowyWeather(World& w) {
  GameState& g = w.game;
  DriftPicture(w);
  if (g.WeatherIconIndex > 9) g.WeatherIconIndex = 9;
  if (g.WeatherIconIndex <= 6) {
    g.SnowLevel = 0;
    g.WeatherIconIndex = 3;
    g.GamePrecipitation = "None";
  } else {
    SetSnowByIcon(w);
  }
  if (g.RainLevel > 0) g.SnowLevel = 0;
  if (g.SnowLevel > 0) g.RainLevel = 0;
}

void RainTurnsToSnow(World& w) {
  GameState& g = w.game;
  const long t = Draw(w, 3);
  const long s = Draw(w, 50);
  if (!(w.play.GameTemperature < t + 30 && g.RainLevel > 0 && s == 1)) return;
  g.RainLevel = 0;
  g.WeatherIconIndex += 3;
  SetSnowByIcon(w);
}

}  // namespace

void ChangeGameWeather(World& w) {
  if (PlayedInDome(w)) return;
  GameState& g = w.game;
  ++g.WeatherChangeCount;
  const int picture = g.WeatherIconIndex;
  if (picture >= 0 && picture <= 3) {
    DryWeather(w);
  } else if (picture >= 4 && picture <= 6) {
    RainyWeather(w);
  } else if (picture >= 7 && picture <= 9) {
    SnowyWeather(w);
  }
  ComputeWeatherModifiers(w);
  RainTurnsToSnow(w);
}

}  // namespace tf
