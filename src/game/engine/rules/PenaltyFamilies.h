#pragma once
// The families of fouls the penalty engine runs, and the helpers they share. Internal to the
// rules code: the play routines call CheckPenalties with PenaltyPhase set.

#include <string>

#include "model/World.h"

namespace tf {

// "OFFPRE", "DEFPRE", "KICKOB", "CLIP", "KICK", "OFF" and "DEF" (and any other phase).
void PreSnapOffensePenalty(World& w);
void PreSnapDefensePenalty(World& w);
void KickOutOfBoundsPenalty(World& w);
void ReturnPenalty(World& w);
void KickoffPenalty(World& w);
void OffensivePenalty(World& w);
void DefensivePenalty(World& w);

namespace rules {

// A foul as a family chooses it: its name, its yards, the offender (0 the team), the player
// charged when the one named is nobody (-1: the one named), and whether its yards are
// measured from the spot of the foul.
struct Foul {
  std::string Name;
  long Yards = 0;
  int Offender = 0;
  int Charged = -1;
  bool Spot = false;
};

// A foul choice that keeps drawing fouls the play cannot have (a kicking play whose yards
// equal the distance with no other foul possible) is given up after so many draws; the last
// foul drawn stands.
constexpr int kFoulChoiceLimit = 1000;

// PenaltyCallText takes the foul; PenaltyName the foul, a dash and PenaltyPlayerName.
void NamePenalty(World& w, const std::string& foul);
// The offender: a player of `side` (PenalizedPlayer and his surname), or the team.
void ChargePlayer(World& w, int side, int p);
void ChargeTeam(World& w);
// The referee dialog's answers: "A", "a", "1" accept; "D", "d", "2" decline.
bool Accepted(const std::string& decision);
bool Declined(const std::string& decision);
// One more penalty and its yards against the side this game.
void CountPenalty(World& w, int side, long yards);

}  // namespace rules

}  // namespace tf
