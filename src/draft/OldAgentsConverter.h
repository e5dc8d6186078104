#pragma once
// The converter of an older free-agent file (ConvertOldAgentsFile): AGENTS of the league folder
// from three 100-byte records an agent (master record, real-life line, replayed line) into the
// seven records an agent of the pool, the new records blank. AGENTS-II is not touched. Nothing
// in the file tells which layout it has and no command runs the conversion; it stays a
// procedure for whoever must bring an older pool forward.
//
// The file is outside input: a length that is not a whole number of older agents, or more
// agents than the pool holds, is refused with a message and the file is left as it was. The
// new file replaces the old one whole (a temporary file renamed into place).

#include "model/World.h"

namespace tf {

// True when the file was converted (an empty file counts, and stays empty).
bool ConvertOldAgentsFile(World& w);

}  // namespace tf
