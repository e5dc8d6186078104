#pragma once
// Steps of the between-plays controller that stay inside game flow: the computer's kicking
// decisions and the controller's nested entry.

#include "model/World.h"

namespace tf {

// The computer's kicking decisions (each a chain of tests in which the last that fires
// decides).
void DecideKickoffKind(World& w);          // "KICKOFF": kind of kick; leads to "KICKRETURN"
void DecideOnsideWatch(World& w);          // "KICKRETURN": the receivers watch for an onside kick
void DecidePuntKind(World& w);             // "PUNT": deep or sideline; leads to "PUNTRETURN"
void DecidePuntOrFake(World& w);           // the offence called "PT": kind of punt or a fake
void DecidePuntReturnCall(World& w);       // "PUNTRETURN": return, let it roll or block
void DecideExtraPointOrTwo(World& w);      // "EXTRAPOINT": SpecialTeamsChoice 1 kick, 2 go for two

// SetPlayBox called from the middle of a routine whose remaining steps must run after it:
// always a nested run of the controller, never deferred to the loop that is running.
void SetPlayBoxNested(World& w);

}  // namespace tf
