#pragma once
// The built-in rules of the per-player fixes that are keyed by a player's name, and the fixes
// run on a given set of rules (the public procedures run them on the built-in set).

#include <array>
#include <span>
#include <string_view>

#include "model/World.h"

namespace tf {

// The player a rule works on, with his records in the side tables.
struct PlayerFixTarget {
  World& w;
  Side& side;
  int slot;
  PlayerRecord& player;
  StatLine& real;  // statistics line 1, the real-life season
  PlayerExtraRecord& extra;
  PlayerRatingsRecord& ratings;
  PlayerUsageRecord& usage;
};

enum class FixKey {
  FullName,       // the trimmed "Last,First"
  ShortName,      // the trimmed short name
  FullNameStart,  // the first five characters of the trimmed full name
};

// A repair of one player's season data. It runs after the general rule AfterRule (1..12;
// 0 before the first) when the key and every condition given hold; Apply may test more.
struct NamedPlayerFix {
  int AfterRule = 0;
  FixKey Key = FixKey::FullName;
  std::string_view Name{};
  int Season = 0;                      // real-life season; 0 any
  int TeamSeason = 0;                  // season of the side's team; 0 any
  std::string_view TeamCity{};         // trimmed CityNames entry of the team; "" any
  std::string_view TeamAbbreviation{}; // the side's team abbreviation; "" any
  void (*Apply)(PlayerFixTarget&) = nullptr;
};

// A special-teams role (1..3) given by name; DefPosition, when not empty, must also match.
struct SpecialTeamsRoleRow {
  std::string_view Name{};
  int Role = 0;
  std::string_view DefPosition{};
};

// One entry of the older-season name table: up to three spellings (Keys[0] may itself be
// empty; further empty keys are unused) with the new name, its conditions and a new college.
struct OlderNameFix {
  std::array<std::string_view, 3> Keys{};
  std::string_view NewName{};
  bool KeepsName = false;             // the entry changes only the college
  std::string_view College{};         // condition: the player's college is this; "" none
  std::string_view OffPosition{};     // condition on the offensive position; "" none
  bool NotOffPosition = false;        // the condition is that he does not play OffPosition
  int FirstSeason = 0;                // condition on the real-life season; 0 open
  int LastSeason = 0;
  std::string_view NewCollege{};      // "" keeps the college
};

struct PlayerFixTables {
  std::span<const NamedPlayerFix> NamedFixes{};
  std::span<const SpecialTeamsRoleRow> Roles2019{};
  std::span<const SpecialTeamsRoleRow> Roles2017{};
  std::span<const OlderNameFix> OlderNames{};
};

const PlayerFixTables& BuiltInPlayerFixes();

void ApplyPlayerFixes(World& w, const PlayerFixTables& tables);
void ApplyOlderSeasonNameFixes(World& w, std::span<const OlderNameFix> table);

}  // namespace tf
