#pragma once
// The computer coach's calls, the substitutions and game-day actives of the rosters, and
// the pre-game set-up and weather that the engine runs.

#include "model/World.h"

namespace tf {

// Calls.
void ClassifySituation(World& w);
void ChooseOffensiveCall(World& w);
void ChooseDefensiveCall(World& w);
void ChooseBlitzers(World& w);
void DecideDefenseTimeout(World& w);          // sets DefenseTimeoutCall
void ChooseBallCarrier(World& w);
void ChooseReceiver(World& w);

// Substitutions and the game-day roster (for the side in LoopSide where said).
void MakeOffenseSubstitutions(World& w);
void MakeDefenseSubstitutions(World& w);
void CountActivePlayers(World& w);
void SetGameDayActives(World& w);
void AddActivePlayer(World& w);
void RemoveActivePlayer(World& w);

// The game's weather.
void SetWeather(World& w);
void SetWeatherIcons(World& w);

}  // namespace tf
