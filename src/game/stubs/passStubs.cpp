// Procedures of this part of the engine that are not built yet: each faults naming itself.
// A procedure's definition leaves this file when it is built.

#include "game/engine/pass/PassFormulas.h"
#include "game/stubs/NotBuilt.h"

namespace tf {

void ResolvePassPlay(World&) { NotBuilt("ResolvePassPlay"); }
std::string ComputePassResult(World&, double&, double&, double&, double&, double&, std::string&) {
  NotBuilt("ComputePassResult");
}
int ComputePassYardage(World&, double, double) { NotBuilt("ComputePassYardage"); }
int ComputeSackYardage(World&) { NotBuilt("ComputeSackYardage"); }
int ComputeInterceptionReturn(World&, double&) { NotBuilt("ComputeInterceptionReturn"); }
std::string CheckForFumble(World&, double&, double&, double&, double&, double&, double&) {
  NotBuilt("CheckForFumble");
}
void ResolveFumble(World&) { NotBuilt("ResolveFumble"); }
int ComputeFumbleReturnYards(World&) { NotBuilt("ComputeFumbleReturnYards"); }

}  // namespace tf
