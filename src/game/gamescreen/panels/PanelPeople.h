#pragma once
// The players the defensive panel reads, by side and roster index: a number outside the roster
// (nobody, an empty slot) reads an empty player, never a real roster slot. The engine's own
// readers serve; the panel adds the names it shows that the engine never reads.

#include <string>

#include "game/finders/PlayPeople.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf::panel {

using tf::BlitzingOf;
using tf::CoveredByOf;
using tf::DefPositionOf;
using tf::ExtrasOf;
using tf::IsRosterIndex;
using tf::LineOf;
using tf::OffPositionOf;
using tf::PlanOfSide;
using tf::RatingsOf;
using tf::SurnameOf;

inline std::string FirstNameOf(const Side& side, int p) {
  return IsRosterIndex(p) ? Trim(side.PlayerFirstName[p]) : std::string();
}
inline std::string ShortNameOf(const Side& side, int p) {
  return IsRosterIndex(p) ? Trim(side.Players[p].ShortName.Get()) : std::string();
}

// A team's line on the panels' information bar: its city, its nickname where it differs, its
// coach where he has a name, and its record when it has played.
inline std::string ClubLine(const TeamRecord& record) {
  const std::string city = Trim(record.City.Get());
  std::string info = city;
  const std::string nickname = Trim(record.Nickname.Get());
  if (nickname != city) info += " " + nickname;
  const std::string coach = Trim(record.CoachName.Get());
  if (coach.size() > 2) info += " - " + coach;
  const int won = record.Wins, lost = record.Losses, tied = record.Ties;
  if (won + lost + tied > 0) {
    info += "     " + std::to_string(won) + "-" + std::to_string(lost);
    if (tied != 0) info += "-" + std::to_string(tied);
  }
  return info;
}

}  // namespace tf::panel
