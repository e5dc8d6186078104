#pragma once
// What the injury check knows of one candidate, shared by the multi-game steps and the
// partial-game, temporary and shaken-up steps. Internal to the rules code.

#include <string>

#include "model/World.h"

namespace tf::rules {

struct InjuryCandidate {
  int Side = 0;
  int Slot = 0;          // lineup slot 1..11 of the called formation
  int Player = 0;        // roster slot
  bool Offence = false;
  double SeasonSnaps = 0;   // S
  double UsageShare = 0;    // U
  long HalfMinutes = 10;    // H
  std::string PeriodName;   // "1st" .. "8th"
  bool Overused = false;    // V
};

// What the multi-game steps work with: games missed in real life (M) and in the replay (R),
// games left in the regular season (L) and games owed (O).
struct InjuryFigures {
  double RealMissed = 0;
  double ReplayMissed = 0;
  double Left = 0;
  double Owed = 0;
  int Year = 0;  // the season year of the player's real-life line
  bool Quota() const { return ReplayMissed >= RealMissed; }
};

// The length W of a multi-game injury (steps 39 to 49 of the injury check); 0 sends the
// candidate on to the partial-game checks.
long InjuryLength(World& w, const InjuryCandidate& c, InjuryFigures f);

// The in-game durability class: 'e' strong, 'c' weak, anything else average.
char DurabilityClass(const World& w, int side, int p);

// The early-game sparing of a line or secondary player: early in the game means
// (R(3) >= quarter and R(10) < odds) or (R(2) >= quarter and R(10) < odds); not strong means
// offence run block plus pass block at most 6 + R(4), defence overall at most 2 + R(3). Every
// draw is made, the strength test's too, whether or not the game is early.
bool EarlyAndNotStrong(World& w, const InjuryCandidate& c, long odds);

// Whether the candidate is the offence's ball carrier (not the quarterback's slot).
bool IsOffenceCarrier(const World& w, const InjuryCandidate& c);
// The offence's quarterback slot who was sacked or hit as he threw on this play.
bool QuarterbackHitOnPlay(const World& w, const InjuryCandidate& c);

// Steps 50 of the injury check: the partial-game, temporary and shaken-up checks. Returns
// true when the candidate took a partial-game injury (the examination goes on with the next
// slot).
void PartialGameChecks(World& w, InjuryCandidate& c);

}  // namespace tf::rules
