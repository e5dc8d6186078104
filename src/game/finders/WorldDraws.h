#pragma once
// The program's one random source as the engine's procedures draw from it: RandomUpTo(n).

#include "model/World.h"
#include "support/Random.h"

namespace tf {

inline long Draw(World& w, long n) { return RandomUpTo(*w.program.Random, n); }

}  // namespace tf
