#pragma once
// How the main window's commands show a report they wrote: the report viewer shows the league
// folder's report work file by the report kind and the viewer preferences.

#include "model/World.h"

namespace tf {

void ShowReportFile(World& w);

}  // namespace tf
