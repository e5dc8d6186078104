#pragma once
// The throw stage of the pass narration, which may end the whole pass narration (a short
// play-by-play incompletion, a ball thrown away).

#include "model/World.h"

namespace tf {

// The throw stage; false when the pass narration ends with it.
bool DescribeThrowStage(World& w);

}  // namespace tf
