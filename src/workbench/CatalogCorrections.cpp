/*
 * Corrects one catalog entry in three stages, each working on what the one before it wrote: the
 * fixed rules, then the name table, then the college spelling. The table therefore looks up a name
 * the fixed rules may already have changed, and the spelling stage also covers a college written
 * by either. Copies taken at the start decide whether anything changed.
 */
#include "workbench/CatalogCorrections.h"

#include <algorithm>

#include "reference/PlayerFixes.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// The cut piece is compared whole, so a PrefixText of another length, trailing blanks not counted
// in, does not match a full-width name field.
constexpr std::size_t kPrefixLength = 13;
constexpr const char* kExactNewNameCollege = "Kentucky";

// Unused name slots are skipped; otherwise a player with a blank name would match any case that
// leaves a slot free.
bool Lists(const CatalogNameCase& c, std::string_view name) {
  return std::any_of(c.Names.begin(), c.Names.end(), [name](std::string_view n) { return !n.empty() && n == name; });
}

// Both ends are included. A first season of 1950 with a last of 0 holds from 1950 on.
bool InSeasons(const CatalogNameCase& c, int season) {
  return (c.FirstSeason == 0 || season >= c.FirstSeason) && (c.LastSeason == 0 || season <= c.LastSeason);
}

// A blank position is never listed, so NoneOf holds for it while OneOf does not.
bool PositionHolds(const CatalogNameStep& step, std::string_view position) {
  const auto listed = [&step, position] {
    return std::any_of(step.Positions.begin(), step.Positions.end(),
                       [position](std::string_view p) { return !p.empty() && p == position; });
  };
  switch (step.Test) {
    case PositionTest::Any: return true;
    case PositionTest::OneOf: return listed();
    case PositionTest::NoneOf: return !listed();
    case PositionTest::Blank: return position.empty();
    case PositionTest::NotBlank: return !position.empty();
  }
  return false;
}

void WriteNameAndCollege(PlayerRecord& player, PlayerUsageRecord& usage, std::string_view name, std::string_view college) {
  if (!name.empty()) player.FullName = name;
  if (!college.empty()) usage.College = college;
}

// Order matters: the returns fix tests the name as it came in, before the two renames. The prefix
// result can in turn be ExactName, and the college rule sees the name after both, including a
// receiver who had ExactNewName from the start.
void ApplyFixedRules(PlayerRecord& player, StatLine& real, PlayerUsageRecord& usage, const CatalogFixedRules& f,
                     int season) {
  if (!f.ReturnsName.empty() && player.FullName.View() == f.ReturnsName) {
    for (const KickReturnFix& row : f.Returns) {
      if (row.Season != season) continue;
      real.KickReturns = row.Returns;
      real.KickReturnYardage = row.Yards;
      real.KickReturnLong = row.Long;
    }
  }
  if (!f.PrefixText.empty() && player.FullName.Raw().substr(0, kPrefixLength) == f.PrefixText)
    player.FullName = f.PrefixName;
  if (!f.ExactName.empty() && player.FullName.View() == f.ExactName) player.FullName = f.ExactNewName;
  if (!f.ExactNewName.empty() && player.FullName.View() == f.ExactNewName && player.OffPosition.View() == "WR")
    usage.College = kExactNewNameCollege;
}

void ApplyNameTable(PlayerRecord& player, PlayerUsageRecord& usage, std::span<const CatalogNameCase> table,
                    int season) {
  // Name and position are copied out, so the tests keep using the values from before any step
  // writes.
  const std::string name = player.FullName.Get();
  const auto found = std::find_if(table.begin(), table.end(), [&name](const CatalogNameCase& c) { return Lists(c, name); });
  if (found == table.end()) return;
  const CatalogNameCase& c = *found;
  if (!c.College.empty() && usage.College.View() != c.College) return;
  if (!InSeasons(c, season)) return;
  if (c.ByPosition.empty()) {
    WriteNameAndCollege(player, usage, c.NewName, c.NewCollege);
    return;
  }
  const std::string position = player.OffPosition.Get();
  // There is no stop at the first match: when two steps hold, the later one overwrites what the
  // earlier wrote. The case's own NewName and NewCollege are not used here.
  for (const CatalogNameStep& step : c.ByPosition)
    if (PositionHolds(step, position)) WriteNameAndCollege(player, usage, step.NewName, step.NewCollege);
}

}  // namespace

std::string CorrectedCollege(const std::string& college) {
  const std::string c = Trim(college);
  // "St." alone has no four characters to replace and stays.
  return c == "St." ? c : NormalizeCollegeName(c);
}

// With these tables no name or statistic changes; only the college spelling can alter an entry.
const CatalogCorrections& BuiltInCatalogCorrections() {
  static const CatalogCorrections corrections{};
  return corrections;
}

bool CorrectCatalogEntry(PlayerRecord& player, StatLine& real, PlayerUsageRecord& usage,
                         const CatalogCorrections& corrections) {
  const PlayerRecord playerBefore = player;
  const StatLine realBefore = real;
  const PlayerUsageRecord usageBefore = usage;
  // The season is stored as years after 1850, so a code of 100 is 1950.
  const int season = real.SeasonYearCode + 1850;
  ApplyFixedRules(player, real, usage, corrections.Fixed, season);
  ApplyNameTable(player, usage, corrections.Names, season);
  const std::string college = CorrectedCollege(usage.College.Raw());
  if (college != Trim(usage.College.Raw())) usage.College = college;
  // These five fields are the ones the rules can write. A new rule that writes another field needs
  // it added here, or its change goes unreported.
  return player.FullName.Raw() != playerBefore.FullName.Raw() || usage.College.Raw() != usageBefore.College.Raw() ||
         real.KickReturns != realBefore.KickReturns || real.KickReturnYardage != realBefore.KickReturnYardage ||
         real.KickReturnLong != realBefore.KickReturnLong;
}

}  // namespace tf
