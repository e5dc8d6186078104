/*
 * Fills in college, height, weight and draft data from a supplier's roster file, and can blank
 * them again. The import works in two phases: the whole file is parsed and range-checked into rows
 * first, and only then are the teams walked, so a bad figure ends the import with nothing changed.
 * Each player is matched by name and team, then by name alone. Both operations change the teams
 * through the same journaled walk.
 */
#include "workbench/CollegeHeightWeight.h"

#include <functional>
#include <optional>
#include <vector>

#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "workbench/RosterMaintenance.h"
#include "workbench/StrictCsv.h"

namespace tf {

namespace {

// The fields the import reads (1-based, as the supplier's columns are counted).
constexpr std::size_t kTeamField = 18;
constexpr std::size_t kFirstNameField = 29;
constexpr std::size_t kLastNameField = 30;
constexpr std::size_t kHeightField = 42;
constexpr std::size_t kWeightField = 43;
constexpr std::size_t kCollegeField = 62;
constexpr std::size_t kRoundField = 76;
constexpr std::size_t kPickField = 77;
constexpr std::size_t kDraftYearField = 79;

struct RosterRow {
  std::string Name;  // last name, ",", first name, blank-padded and cut to 20 characters
  std::string Team;  // trimmed, upper case
  std::string College;
  int Height = 0;
  int Weight = 0;
  int Round = 0;
  int Pick = 0;
  int DraftYear = 0;
};

// The index is not checked here; it relies on the reader having been told the full field count.
// The number is counted from 1, so 0 must not be passed.
const std::string& Field(const CsvRow& row, std::size_t oneBased) { return row.Fields[oneBased - 1]; }

// A whole number of a field in range; an empty field reads as 0.
std::optional<long> Number(const CsvRow& row, std::size_t oneBased, long hi) {
  const std::string& text = Field(row, oneBased);
  if (Trim(text).empty()) return 0;
  return WholeNumber(text, 0, hi);
}

// Height comes in inches: 74 gives 74 / 12 = 6 feet and 74 - 72 = 2 inches. The upper limit of 119
// keeps it to 9 feet 11. A zero from a blank field overwrites what the player had.
void Apply(PlayerUsageRecord& usage, const RosterRow& row) {
  usage.College = row.College.substr(0, 30);
  usage.HeightFeet = row.Height / 12;
  usage.HeightInches = row.Height - 12 * (row.Height / 12);
  usage.Weight = row.Weight;
  usage.DraftRound = row.Round;
  usage.DraftPick = row.Pick;
  usage.DraftYear = row.DraftYear;
}

}  // namespace

ImportOutcome ImportSupplierRosterData(World& w, const WorkbenchFolders& folders) {
  ImportOutcome out;
  const std::optional<std::string> path = folders.FileIn(WorkbenchFolder::OutsideStats, kSupplierRosterFileName);
  const CsvRead read = ReadStrictCsvFile(*path, {.Fields = kSupplierRosterFields, .HeaderLines = 1, .MaxFieldLength = 64});
  if (!read.Ok) {
    out.Message = read.Error;
    return out;
  }
  std::vector<RosterRow> rows;
  for (const CsvRow& row : read.Rows) {
    const auto bad = [&](std::size_t field, const char* what) {
      out.Message = FieldError(kSupplierRosterFileName, row, field - 1, what);
    };
    RosterRow r;
    std::string name = Field(row, kLastNameField) + "," + Field(row, kFirstNameField);
    // Pads or cuts to the width of the stored name field, because the match below compares the raw
    // field, blanks included. A longer name is cut and matches on its first 20 characters.
    name.resize(20, ' ');
    r.Name = name;
    r.Team = UpperAscii(Trim(Field(row, kTeamField)));
    r.College = Field(row, kCollegeField);
    const auto height = Number(row, kHeightField, 119);
    const auto weight = Number(row, kWeightField, 999);
    const auto round = Number(row, kRoundField, 255);
    const auto pick = Number(row, kPickField, 255);
    const auto year = Number(row, kDraftYearField, 9999);
    const struct {
      bool Ok;
      std::size_t Field;
      const char* What;
    } checks[] = {{height.has_value(), kHeightField, "is not a height from 0 to 119 inches"},
                  {weight.has_value(), kWeightField, "is not a weight from 0 to 999"},
                  {round.has_value(), kRoundField, "is not a draft round from 0 to 255"},
                  {pick.has_value(), kPickField, "is not a draft pick from 0 to 255"},
                  {year.has_value(), kDraftYearField, "is not a draft year from 0 to 9999"}};
    // The checks run in the order listed, so a row with several bad figures is reported for the
    // first. The values are unwrapped only after this loop.
    for (const auto& check : checks) {
      if (check.Ok) continue;
      bad(check.Field, check.What);
      return out;
    }
    r.Height = static_cast<int>(*height);
    r.Weight = static_cast<int>(*weight);
    r.Round = static_cast<int>(*round);
    r.Pick = static_cast<int>(*pick);
    r.DraftYear = static_cast<int>(*year);
    rows.push_back(std::move(r));
  }
  ForEachTeamJournaled(w, [&rows](Side& side) {
    const std::string team = UpperAscii(Trim(side.SideTeamHeader.Abbreviation.Raw()));
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      // Slots that do not belong to the team held by this side are left alone.
      if (side.Players[slot].PlayerTeam != side.SideTeamNumber) continue;
      const std::string name = side.Players[slot].FullName.Raw();
      PlayerUsageRecord& usage = side.PlayerUsage[slot];
      const RosterRow* found = nullptr;
      // The full list is searched for name and team before the name alone counts, so a namesake on
      // another team earlier in the file does not win. Among equal rows the first is taken.
      for (const RosterRow& r : rows)
        if (r.Name == name && r.Team == team) {
          found = &r;
          break;
        }
      if (found != nullptr) {
        Apply(usage, *found);
        // The game range is opened only on a team match; a player found by name alone keeps his
        // own.
        usage.FirstGame = 1;
        usage.LastGame = 99;
        continue;
      }
      for (const RosterRow& r : rows)
        if (r.Name == name) {
          Apply(usage, r);
          break;
        }
    }
  });
  out.Imported = true;
  out.Message = "Done!";
  return out;
}

// Unlike the import, this clears each slot whatever team its player has. It also zeroes
// PlayerValue, which the import does not write back, and leaves FirstGame and LastGame as they
// are.
void RemoveCollegeHeightWeight(World& w) {
  ForEachTeamJournaled(w, [](Side& side) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      PlayerUsageRecord& usage = side.PlayerUsage[slot];
      usage.College = "";
      usage.Weight = 0;
      usage.HeightFeet = 0;
      usage.HeightInches = 0;
      usage.DraftYear = 0;
      usage.DraftRound = 0;
      usage.DraftPick = 0;
      usage.PlayerValue = 0;
    }
  });
}

}  // namespace tf
