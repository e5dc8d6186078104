#pragma once
// The in-game dialogs whose state travels as a record or a text the host builds from its
// game: the referee's penalty (REFEREE, and PENALTY with the decision, sent by either
// machine), the replay challenge's question (DISPLAY-CHALLENGE) and ruling
// (CHALLENGE-RESULTS), and the star-player pop-up (STAR-PLAYER-DATA). The receiver checks the
// whole message first and applies it only when all of it passed.

#include <string>
#include <string_view>

#include "model/World.h"

namespace tf::net {

std::string BuildReferee(const World& w);
void InstallReferee(World& w, std::string_view message);

// The decision made in the referee window: "A" accept or "D" decline, and the chosen
// enforcement options.
std::string BuildPenalty(const World& w);
struct PenaltyChoice {
  bool Accept = true;
  int FieldGoalOption = 0;
  int KickOption = 0;
};
PenaltyChoice DecodePenalty(std::string_view message);

// Host: the question of its challenge window, the chance, the challenging side and whether
// the booth reviews. Client: the window's question and its figures set from it.
std::string BuildDisplayChallenge(const World& w);
void InstallDisplayChallenge(World& w, std::string_view message);
// The ruling text of a decided challenge, as the window shows it.
void InstallChallengeResults(World& w, std::string_view message);

// A player slot of 100 does not fit the message's two characters: no pop-up is shown for him
// in an internet game.
bool StarPlayerTravels(const World& w);
std::string BuildStarPlayer(const World& w);
void InstallStarPlayer(World& w, std::string_view message);

}  // namespace tf::net
