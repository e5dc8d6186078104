#pragma once
// Clock and drive texts the rules procedures share.

#include <string>

#include "model/World.h"

namespace tf {

// Seconds as the drive and summary lines write them: the minutes with a leading blank, a
// colon and two-digit seconds (" 9:59", " 12:05").
std::string DriveClockText(long seconds);
// The same written into `out`, which keeps its memory.
void AssignDriveClockText(std::string& out, long seconds);
// A summary entry's clock: the same text without its leading blank.
void SetEntryClock(Text<6>& field, long seconds);

// Rewrites the current drive's summary line: its first 44 characters, a blank, DriveTimeText
// padded to 7, a blank and DriveResultText padded to 35.
void RewriteDriveSummaryLine(World& w);

}  // namespace tf
