/*
 * Fills in players' biographical fields, either from roster text rows or from two other seasons.
 * Both entry points have one shape: they gather everything into plain vectors first, then change
 * the league in a single ForEachTeamJournaled pass, so a missing folder or a refused line returns
 * with a message while the league is still untouched. A slot counts as a team player only where
 * its PlayerTeam equals the side's team number. The text import blanks the old values and
 * overwrites them; the season copy fills only players whose height is below 5 feet.
 */
#include "workbench/ProjectionBiographies.h"

#include <optional>
#include <vector>

#include "data/TeamFiles.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "workbench/RosterMaintenance.h"
#include "workbench/SeasonFolderVisit.h"
#include "workbench/StrictCsv.h"

namespace tf {

namespace {

struct RosterTextRow {
  std::string Key;  // trimmed last name, ",", trimmed first name
  int Uniform = 0;
  int Age = 0;
  int Feet = 0;
  int Inches = 0;
  int Weight = 0;
  std::string College;
};

// A whole number of a field in range; an empty field reads as 0, as the old reader took it.
std::optional<long> NumberOrZero(const std::string& field, long hi) {
  if (Trim(field).empty()) return 0;
  return WholeNumber(field, 0, hi);
}

// Checks and reads one line of a roster text file; the refusal's text when it is bad.
std::optional<std::string> ReadRosterTextRow(const std::string& file, const CsvRow& row, RosterTextRow& out) {
  const std::vector<std::string>& f = row.Fields;
  // The text gives the first name before the last, so the two are swapped: John and Smith become
  // "Smith,John", with no space after the comma, because the import compares this key character by
  // character with the stored name.
  out.Key = Trim(f[2]) + "," + Trim(f[1]);
  const auto uniform = NumberOrZero(f[0], 255);
  if (!uniform) return FieldError(file, row, 0, "is not a uniform number from 0 to 255");
  const auto age = NumberOrZero(f[5], 255);
  if (!age) return FieldError(file, row, 5, "is not an age from 0 to 255");
  // The height: its first character the feet, its last three the inches ("6-02" reads 6 and -2,
  // which no byte holds, so such a line is refused).
  const std::string& height = f[6];
  const double feet = Val(Left(height, 1));
  const double inches = Val(Right(height, 3));
  // A height of "6011" reads 6 and 011, so 6 feet 11 inches. The whole-number tests are needed
  // because both values are cast to int below: "61.5" ends in "1.5" and is refused instead of
  // being cut to 1 inch.
  if (feet < 0 || feet > 9 || inches < 0 || inches > 255 || feet != Int(feet) || inches != Int(inches))
    return FieldError(file, row, 6, "is not a height of feet and inches");
  const auto weight = NumberOrZero(f[7], 999);
  if (!weight) return FieldError(file, row, 7, "is not a weight from 0 to 999");
  out.Uniform = static_cast<int>(*uniform);
  out.Age = static_cast<int>(*age);
  out.Feet = static_cast<int>(feet);
  out.Inches = static_cast<int>(inches);
  out.Weight = static_cast<int>(*weight);
  out.College = f[8];
  return std::nullopt;
}

// One listed player of a projection season.
struct Listed {
  std::string Name;  // trimmed
  std::string College;
  int Feet = 0;
  int Inches = 0;
  int Weight = 0;
};

// Returns copies of the values, not references into the sides, because the caller runs this inside
// a folder visit and uses the list after the visit has ended.
std::vector<Listed> ListTeamPlayers(World& w) {
  std::vector<Listed> listed;
  ForEachTeamLoaded(w, [&listed](Side& side) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      if (side.Players[slot].PlayerTeam != side.SideTeamNumber) continue;
      const PlayerUsageRecord& u = side.PlayerUsage[slot];
      listed.push_back({Trim(side.Players[slot].FullName.Raw()), u.College.Raw(), u.HeightFeet, u.HeightInches,
                        u.Weight});
    }
  });
  return listed;
}

}  // namespace

std::string RosterTextFileName(const std::string& city) { return Trim(city) + ".txt"; }

BiographyOutcome ImportProjectionBiographies(World& w, const WorkbenchFolders& folders) {
  BiographyOutcome out;
  const std::string& folder = folders.Path(WorkbenchFolder::RosterTexts);
  if (!FolderExists(folder)) {
    out.Message = WithoutTrailingSep(folder) + ": the folder is missing";
    return out;
  }
  std::vector<RosterTextRow> rows;
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (!IsUsedSlot(w, team)) continue;
    const std::string name = RosterTextFileName(w.league.CityNames[team]);
    const std::optional<std::string> path = folders.FileIn(WorkbenchFolder::RosterTexts, name);
    if (!path) continue;  // a city that is no file name has no rows
    const std::string file = ResolveNoCase(*path);
    // The name is resolved against the folder before the file is created, so that a file whose
    // name differs only in case is used and no second one is made beside it.
    CreateFileIfMissing(file);
    const CsvRead read = ReadStrictCsvFile(file, {.Fields = kRosterTextFields, .HeaderLines = 0, .MaxFieldLength = 64});
    if (!read.Ok) {
      out.Message = read.Error;
      return out;
    }
    for (const CsvRow& row : read.Rows) {
      RosterTextRow bio;
      if (const auto refused = ReadRosterTextRow(LastComponent(file), row, bio)) {
        out.Message = *refused;
        return out;
      }
      rows.push_back(std::move(bio));
    }
  }
  ForEachTeamJournaled(w, [&rows](Side& side) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      PlayerUsageRecord& u = side.PlayerUsage[slot];
      // The blanking comes before the team test, so slots of no team player lose these fields too.
      // Uniform number and age are not blanked: a player without a matching row keeps both.
      u.HeightFeet = 0;
      u.HeightInches = 0;
      u.Weight = 0;
      u.College = "";
      if (side.Players[slot].PlayerTeam != side.SideTeamNumber) continue;
      const std::string name = Trim(side.Players[slot].FullName.Raw());
      for (const RosterTextRow& row : rows) {
        // The row's key may be longer than the stored name, not the other way round: a stored
        // "Smith,John" accepts the row "Smith,Johnny", while a stored "Smith,Johnny" does not
        // accept "Smith,John".
        if (row.Key.compare(0, name.size(), name) != 0) continue;
        side.Players[slot].UniformNumber = row.Uniform;
        side.Players[slot].Age = row.Age;
        u.HeightFeet = row.Feet;
        u.HeightInches = row.Inches;
        u.Weight = row.Weight;
        u.College = row.College;
      }
    }
  });
  out.Imported = true;
  out.Message = "Done!";
  return out;
}

BiographyOutcome CopyBiographiesFromProjectionSeasons(World& w, const WorkbenchFolders& folders) {
  BiographyOutcome out;
  const std::string& seasons = folders.Path(WorkbenchFolder::Seasons);
  std::vector<std::vector<Listed>> passes;
  // Both folders are read before the update starts, so a missing second folder also leaves the
  // league as it was. The order of the names is the order of preference below.
  for (const char* name : {kFirstBiographySeason, kSecondBiographySeason}) {
    const std::string folder = ExistingSeasonFolder(seasons, name);
    if (folder.empty()) {
      out.Message = seasons + name + ": the season folder is missing";
      return out;
    }
    VisitLeagueFolder(w, folder, [&] { passes.push_back(ListTeamPlayers(w)); });
  }
  long updated = 0;
  ForEachTeamJournaled(w, [&passes, &updated](Side& side) {
    for (const std::vector<Listed>& listed : passes) {
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        PlayerUsageRecord& u = side.PlayerUsage[slot];
        // The height is tested afresh in each pass. An entry of 6 feet taken from the first season
        // closes the player to the second, while an entry of 0 feet leaves him open to it.
        if (side.Players[slot].PlayerTeam != side.SideTeamNumber || u.HeightFeet >= 5) continue;
        const std::string name = Trim(side.Players[slot].FullName.Raw());
        for (const Listed& entry : listed) {
          if (entry.Name != name) continue;
          u.College = entry.College;
          u.HeightFeet = entry.Feet;
          u.HeightInches = entry.Inches;
          u.Weight = entry.Weight;
          ++updated;
          break;
        }
      }
    }
  });
  out.Imported = true;
  out.PlayersUpdated = updated;
  out.Message = "Players Updated:" + Str(updated);
  return out;
}

}  // namespace tf
