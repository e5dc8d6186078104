#pragma once
// What a window shows of a player while the player card is not part of the program: his
// name and positions, then his real-life and replayed season lines, as report text.

#include <string>

namespace tf {

struct World;

std::string PlayerStandInText(const World& w, int side, int slot);

}  // namespace tf
