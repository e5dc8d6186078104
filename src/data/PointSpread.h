#pragma once
// The betting line of the game between the teams loaded into sides 1 (visitor) and 2 (home).

#include <string>

#include "model/World.h"

namespace tf {

// Sets FavoredSide (0 even, 1 visitor, 2 home) and PointSpread (whole points, never
// negative) from the two side headers' season power per game and the home park's
// home-advantage level (0 when the league's home-field switch is off). A team without games
// makes the game even. The comparison uses the park's edge; the spread itself always counts
// the home team 3 points better, rounded half to even. A home park number outside the park
// table gives no edge.
void ComputePointSpread(World& w);

struct PointSpreadResult {
  int FavoredSide = 0;  // 0 even, 1 visitor, 2 home
  long Points = 0;
};
// The same line between two team headers, the home park being `home`'s; nothing is stored.
PointSpreadResult PointSpreadBetween(const World& w, const TeamRecord& visitor, const TeamRecord& home);

// The line as the pre-game window shows it: "Line: " + the favoured side's trimmed team title
// + " by" + the spread with its leading blank ("Line: Chicago by 3"), or "Line: Even" when
// the spread is 0 or no side is favoured.
std::string PointSpreadLine(const World& w);

}  // namespace tf
