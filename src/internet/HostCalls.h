#pragma once
// The host's handling of the client's play calls: the call, already decoded and checked, is
// copied into the host's play-call state as if its own panels had made it; then the turn
// passes to the host's side, or the play runs through the engine, and the between-plays
// controller opens the next box (which sends the next play box to the client).

#include "internet/CallMessages.h"
#include "model/World.h"

namespace tf::net {

void ApplyOffenseCall(World& w, const OffenseCall& c);
void ApplyDefenseCall(World& w, const DefenseCall& c);
void ApplySpecialTeamsCall(World& w, const SpecialTeamsCall& c);
void ApplyTimeoutCall(World& w);

}  // namespace tf::net
