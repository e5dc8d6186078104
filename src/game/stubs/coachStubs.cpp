// Procedures of this part of the engine that are not built yet: each faults naming itself.
// A procedure's definition leaves this file when it is built.

#include "game/coach/ComputerCoach.h"
#include "game/stubs/NotBuilt.h"

namespace tf {

void SetWeather(World&) { NotBuilt("SetWeather"); }
void SetWeatherIcons(World&) { NotBuilt("SetWeatherIcons"); }

}  // namespace tf
