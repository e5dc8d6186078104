#pragma once
// Team preparation at load: brings the computer game plan of the team being loaded up to the
// current edition and fills what a new or older league lacks (the plan programmed by the
// computer coach, depth charts rebuilt once, formation choices, picture names, one-time cell
// corrections). Nearly every step is guarded by a marker byte of the plan, so it runs once
// per team; a few checks run at every load.

#include "model/World.h"

namespace tf {

// The last step of LoadTeam for a team number 1..192. The caller has set LoopSide,
// TeamNumber and the side's SideTeamNumber and has read the team's records and players.
// Calls into the computer coach and the lineup code run with GameInProgress "N" and restore
// it afterwards. Steps that reprogram or reset the plan write it to FbGamePlan at once; the
// other changes reach the file with the next save of the team. Shows and reports nothing.
void PrepareTeamAtLoad(World& w);

}  // namespace tf
