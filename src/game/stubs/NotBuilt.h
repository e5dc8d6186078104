#pragma once
// Procedures of the engine that are declared but not built yet fault when called, naming
// themselves, so a game never runs on with a step missing.

namespace tf {

[[noreturn]] void NotBuilt(const char* procedure);

}  // namespace tf
