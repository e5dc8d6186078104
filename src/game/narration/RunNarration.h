#pragma once
// The two halves of the run narration meet here: the hand-off half hands the runner to the
// blocking, tackles and gain half, or straight to its tackle line.

#include "model/World.h"

namespace tf {

// From the lead blocker to the tackle (the steps after the run-kind lines).
void DescribeRunAfterHandOff(World& w);
// The run's last step: the tackle, unless the run scored or reached the goal line.
void EndRunWithTackle(World& w);

}  // namespace tf
