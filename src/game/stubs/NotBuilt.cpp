/*
 * Turns a procedure's name into a fault message and raises it.
 */
#include "game/stubs/NotBuilt.h"

#include <string>

#include "support/Fault.h"

namespace tf {

void NotBuilt(const char* procedure) { Fault(std::string(procedure) + " is not built yet"); }

}  // namespace tf
