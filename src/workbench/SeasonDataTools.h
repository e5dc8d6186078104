#pragma once
// The tools window's buttons of the season data tools: the play-by-play supplier's season,
// correction and weekly imports, the outside statistics imports, the ratings repairs and the
// data checks. Each asks what its tool asks before it starts and ends with its message.

#include "model/World.h"
#include "workbench/DeveloperTools.h"

namespace tf {

void BindSeasonDataTools(DeveloperToolsForm& form, World& w);

}  // namespace tf
