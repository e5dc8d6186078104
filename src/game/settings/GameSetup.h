#pragma once
// The logic of the pre-game set-up window: the game's weather (SetWeather and SetWeatherIcons
// are declared with the computer coach's seams), the weather controls' change handling, the
// month the window picks, and what its OK sets when a new game starts. The window itself is a
// skin over these.

#include "model/World.h"

namespace tf {

// Change handling of the weather controls; each runs only when the shown value changes.
void SelectWeatherMonth(World& w, int monthIndex);  // 0 January .. 11 December
void SetWeatherTemperatureText(World& w, const std::string& text);
void SelectWeatherWind(World& w, int entry);        // 0 "Calm" .. 8 "40+"
void SelectWeatherPrecipitation(World& w, int entry);  // 0 "None" .. 6 "Heavy Snow"
// The wind and precipitation entries of the game's weather texts ("Dome" reads as the first).
int WindEntryOf(const std::string& text);
int PrecipitationEntryOf(const std::string& text);

// The month the window selects when it opens for a game (September by default; a league game
// by the home team's games played or the scheduled week; a playoff game January).
int WeatherMonthForGame(const World& w);
// A launcher's draw of the coming game's weather before the pre-game window opens (or instead
// of it): the month the window chooses for the game is selected first, so the window finds the
// weather of its own month and draws nothing again; the game plays alike with it or without.
void DrawLaunchWeather(World& w);

// The coaches and options the window's controls hold when OK is pressed.
struct GameSetupChoices {
  bool VisitorComputer = true;
  bool HomeComputer = true;
  bool ComputerBothOffenses = false;
  bool ComputerBothDefenses = false;
  int ZoomEntry = 0;  // 0 "None" .. 13 "4th Quarter - 1 Minute"
};

// OK of the pre-game window during a game: the coaches, the zoom, and for a game not started
// yet the new game's score, clock, down, timeouts, first sides and coverage, then StartNewGame.
void ConfirmGameSetup(World& w, const GameSetupChoices& choices);

// Cancel of the pre-game window: before the game has started the launcher drops the game;
// during a game only the open mark clears.
void CancelGameSetup(World& w);

}  // namespace tf
