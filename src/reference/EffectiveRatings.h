#pragma once
// Effective in-game ratings: what one player brings to one lineup slot right now, from his
// working ratings, tiredness and whether he fits the slot.

#include <string>
#include <string_view>

#include "model/World.h"

namespace tf {

struct EffectiveRatings {
  long Run = 0;      // run block, or run defence
  long Pass = 0;     // pass block, or pass defence
  long Rush = 0;     // pass rush (defenders)
  long Overall = 0;  // overall defence at this slot (defenders)
};

// A blocker at an offensive slot.
struct BlockerAtSlot {
  int RunBlock = 0;
  int PassBlock = 0;
  ShortCode Position;            // the player's trimmed offensive position
  bool Tired = false;
  bool Fits = true;              // SlotFits "Y"
  int OutOfPositionPenalty = 0;  // league rule
  bool CentreSlot = false;       // the slot's position in formation 1 is "C"
  ShortCode SlotPosition;        // the slot's position in the current formation
};

// A defender at a defensive slot.
struct DefenderAtSlot {
  // Starting ratings: the working ratings, or the alternate-reality ones.
  double Run = 0;
  double Pass = 0;
  double Rush = 0;
  // The player's working ratings.
  int RunDefense = 0;
  int PassDefense = 0;
  int PassRush = 0;
  int TotalDefense = 0;
  ShortCode Position;            // the player's trimmed defensive position
  int Formation = 0;             // defensive formation 1..16 (LineupNo)
  int Slot = 0;                  // 1..11
  int Linemen = 0;               // of the current formation
  int Linebackers = 0;
  ShortCode SlotPosition;        // the slot's position in the current formation
  LongCode DefensiveCall;        // the defence's call, as the game holds it
  bool GameInProgress = false;
  bool MiddleGuardOption = false;
  bool Tired = false;
  bool Fits = true;
  int OutOfPositionPenalty = 0;
};

// Run and pass block at the slot; Rush and Overall are 0.
EffectiveRatings BlockerRatings(const BlockerAtSlot& b);

// Run defence, pass defence, pass rush and overall defence (at most TotalDefense) at the slot.
// position, when given, receives the position the player counts as (a middle guard's).
EffectiveRatings DefenderRatings(const DefenderAtSlot& d, ShortCode* position = nullptr);

}  // namespace tf
