// The small phrase pickers the kickoff and the punt narration share. Each draws and writes the
// current line, brought within the buffer first.

#include "game/narration/LineBuffer.h"
#include "game/narration/Narration.h"
#include "game/narration/NarrationCommon.h"
#include "support/Numbers.h"

namespace tf {

void PickSidelinePhrase(World& w) {
  const long r = narr::Draw(w, 10);
  LineWithinBuffer(w) = r <= 2 ? "towards the sideline" : (r <= 4 ? "near the sideline" : "heading towards the sideline");
}

void PickLineDrivePhrase(World& w) {
  const long r = narr::Draw(w, 10);
  LineWithinBuffer(w) = r <= 3 ? "low line drive kick" : (r == 4 ? "low liner" : "line drive kick");
}

void DescribeKickoffBounce(World& w) {
  long b = w.kick.KickoffSpot + w.kick.KickoffYards - narr::Draw(w, 15);
  if (b >= 95) b = narr::Draw(w, 5) + 90;
  LineWithinBuffer(w) = "it bounces at the " + TrimStr(100 - b);
}

}  // namespace tf
