#pragma once
// The refresh of the main window's season leaders after the preferences close.

#include "model/World.h"

namespace tf {

// Reads the setup record again and, unless the leader panel is switched off, the league's
// season leaders (record 1 of FbLeaders) into the cache the main window paints from. A missing
// file reads as empty leaders; one that cannot be read leaves the cache as it was.
void BuildLeaders(World& w);

}  // namespace tf
