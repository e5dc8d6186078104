#pragma once
// The corrections the history collection makes to each entry of the all-players catalog before
// it gathers careers: four fixed rules, the ordered name table, and the colleges' spellings.
//
// The rules and the name table are the maker's data about real players; this build carries their
// mechanism with empty tables (BuiltInCatalogCorrections), as it does the other tables keyed by
// real players' names. A rule or case without a name never applies.
//
// The name table is matched against the trimmed name, exactly and with letter case, case by case
// in order: the first case that lists the name applies and no later case is tried, even when the
// case's condition fails; a name no case lists is left alone. A name written by a case is not
// looked up again. A case is of one of six kinds, by the fields it gives:
//   name -> name                      Names, NewName
//   name and college -> name          Names, College, NewName (and at times LastSeason)
//   name and era -> name              Names, FirstSeason and/or LastSeason, NewName
//   name and offensive position       Names, ByPosition: each step whose position test holds
//                                     writes its name and college, in order
//   name -> college                   Names, NewCollege
//   name, college and era -> college  Names, College, FirstSeason and/or LastSeason, NewCollege

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "model/PlayerRecords.h"

namespace tf {

// One season's kick returns of the player the statistics fix names.
struct KickReturnFix {
  int Season = 0;
  int Returns = 0;
  int Yards = 0;
  int Long = 0;
};

struct CatalogFixedRules {
  // The statistics fix: the kick returns, their yards and the longest of the named player's
  // seasons.
  std::string_view ReturnsName{};
  std::span<const KickReturnFix> Returns{};
  // The prefix fix: a name field whose first 13 characters are PrefixText gets PrefixName.
  std::string_view PrefixText{};
  std::string_view PrefixName{};
  // The exact fix: a trimmed name ExactName becomes ExactNewName; a receiver ("WR") of that new
  // name went to college at "Kentucky".
  std::string_view ExactName{};
  std::string_view ExactNewName{};
};

// The test of a by-position step on the trimmed offensive position.
enum class PositionTest { Any, OneOf, NoneOf, Blank, NotBlank };

struct CatalogNameStep {
  PositionTest Test = PositionTest::Any;
  std::array<std::string_view, 2> Positions{};  // for OneOf and NoneOf
  std::string_view NewName{};                   // "" keeps the name
  std::string_view NewCollege{};                // "" keeps the college
};

struct CatalogNameCase {
  std::array<std::string_view, 3> Names{};  // the names the case lists; unused ones ""
  std::string_view College{};               // condition: the trimmed college is this ("" none)
  int FirstSeason = 0;                      // condition on the entry's season (0 open)
  int LastSeason = 0;
  std::string_view NewName{};               // "" keeps the name
  std::string_view NewCollege{};            // "" keeps the college
  std::span<const CatalogNameStep> ByPosition{};  // when given, these steps instead
};

struct CatalogCorrections {
  CatalogFixedRules Fixed{};
  std::span<const CatalogNameCase> Names{};
};

// A catalog college as the collection spells it: trimmed, "St." at the end written " State",
// then the college table's own spelling.
std::string CorrectedCollege(const std::string& college);

// The build's own tables: empty.
const CatalogCorrections& BuiltInCatalogCorrections();

// Corrects one catalog entry in place: the fixed rules, the name table, then the college trimmed,
// "St." at its end written " State" and spelled as the college table has it. True when the
// entry's name, statistics line or college changed.
bool CorrectCatalogEntry(PlayerRecord& player, StatLine& real, PlayerUsageRecord& usage,
                         const CatalogCorrections& corrections);

}  // namespace tf
