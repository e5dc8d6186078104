#pragma once
// The host's handling of the client's play calls: the call, already decoded and checked, is
// copied into the host's play-call state as if its own panels had made it; then the turn
// passes to the host's side, or the play runs through the engine, and the between-plays
// controller opens the next box (which sends the next play box to the client).

#include <functional>
#include <string>
#include <string_view>

#include "internet/CallMessages.h"
#include "model/World.h"

namespace tf::net {

void ApplyOffenseCall(World& w, const OffenseCall& c);
void ApplyDefenseCall(World& w, const DefenseCall& c);
void ApplySpecialTeamsCall(World& w, const SpecialTeamsCall& c);
void ApplyTimeoutCall(World& w);

// A message of the client's game, already checked for its phase and turn, applied to the
// host's game: the calls, the roster confirmation, the lineup, the coin-toss and second-half
// choices, the defence's timeout answer. `reply` sends the host's answer where there is one.
// Throws MessageRefused (nothing applied) for a field out of range.
void ApplyClientMessage(World& w, std::string_view kind, const std::string& message,
                        const std::function<void(const std::string&)>& reply);

}  // namespace tf::net
