/*
 * Compares the two loaded game sides with the team and roster files of a chosen folder and tells
 * the first difference found. A click hands the folder to the search, which takes side 1 before
 * side 2 and the team figures before the players, and stops at the first text that is not empty.
 * Player data is compared by fixed byte offsets, not by field, so the offset lists have to follow
 * any change in the record layouts.
 */
#include "teamadmin/VerifyTeamData.h"

#include <cstdint>
#include <cstring>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "model/Services.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

namespace {

constexpr int kComparedSlots = 75;

// The compared bytes and 16-bit values of a record, by offset.
struct Offsets {
  // An initializer_list only points at its values, so an Offsets should be a static constant or a
  // literal used within the same call.
  std::initializer_list<std::size_t> Bytes;
  std::initializer_list<std::size_t> Words;
};

// Offsets count from 0 at the start of the record; a word at 4 covers bytes 4 and 5.
constexpr Offsets kRealLifeStatistics{
    {1, 2, 3, 8, 15, 20, 32, 33, 36, 40, 45, 49, 54, 55, 60, 66, 71, 72, 73, 78, 84, 85},
    {4, 6, 9, 16, 18, 26, 28, 30, 34, 50, 52, 56, 58, 61, 63, 67, 79, 81}};
// Tested with the ratings and absent from the statistics list, so a line that differs here is told
// as a ratings difference.
constexpr std::size_t kStatLineSeasonYear = 91;

template <typename R>
const std::uint8_t* BytesOf(const R& rec) {
  static_assert(IsRecordImage<R>);
  return reinterpret_cast<const std::uint8_t*>(&rec);
}

template <typename R>
bool Differ(const R& a, const R& b, const Offsets& offsets) {
  const std::uint8_t* x = BytesOf(a);
  const std::uint8_t* y = BytesOf(b);
  for (std::size_t at : offsets.Bytes)
    if (x[at] != y[at]) return true;
  // Some word offsets are odd, and memcmp compares two bytes at any address without needing
  // alignment.
  for (std::size_t at : offsets.Words)
    if (std::memcmp(x + at, y + at, 2) != 0) return true;
  return false;
}

bool RatingsDiffer(const Side& side, int slot, const PlayerRecord& player, const StatLine& line,
                   const PlayerExtraRecord& extra) {
  const PlayerExtraRecord& x = side.PlayerExtras[slot];
  const PlayerRecord& p = side.Players[slot];
  // Three records of the same player are tested in turn, and the first that differs settles the
  // answer.
  return Differ(x, extra, {{51, 52, 53, 54, 55}, {}}) || Differ(p, player, {{7, 88}, {89}}) ||
         Differ(side.StatLines[1][slot], line, {{kStatLineSeasonYear}, {}});
}

std::string SideCity(const Side& side) { return Trim(side.SideTeamHeader.City.Raw().substr(0, 15)); }

std::string SideDifference(const std::string& folder, const Side& side) {
  const int team = side.SideTeamNumber;
  // A number outside the slots has no team record or roster file to read, so such a side yields no
  // difference.
  if (team < 1 || team > kMaxTeams) return {};
  const std::string city = SideCity(side);
  const RecordFile teams(ResolveIn(folder, kTeamsFile.Name), kTeamsFile.RecordLength, RecordFile::Mode::Read);
  const TeamRecord stored = teams.Read<TeamRecord>(team);
  const TeamRecord& loaded = side.SideTeamHeader;
  if (stored.TeamPenaltyFrequency != loaded.TeamPenaltyFrequency) return city + " penalty rating doesn't match!";
  if (stored.ScheduleStrength != loaded.ScheduleStrength) return city + " strength of schedule rating doesn't match!";
  if (stored.SeasonYear != loaded.SeasonYear) return city + " team year doesn't match!";

  const RecordFile roster(ResolveIn(folder, RosterFileName(team)), kRosterRecordLength, RecordFile::Mode::Read);
  for (int slot = 1; slot <= kComparedSlots; ++slot) {
    // A slot's data lies in separate records of the roster file, so each part is found by its own
    // record number.
    const auto player = roster.Read<PlayerRecord>(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Player));
    const auto line = roster.Read<StatLine>(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Line1));
    const auto extra = roster.Read<PlayerExtraRecord>(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Extra));
    if (player.PlayerTeam != team || player.PlayerTeam == 0) continue;
    const std::string name = Trim(player.FullName.Get());
    // If slot 12 holds one name in the folder and another in the loaded side, the two are
    // different players and are not compared.
    if (name.empty() || name != Trim(side.Players[slot].FullName.Get())) continue;
    const std::string who = Trim(player.ShortName.Get()) + " (" + city + ")";
    // Ratings are tested first, so a player who differs in both is told by ratings alone.
    if (RatingsDiffer(side, slot, player, line, extra)) return who + " RATINGS don't match the current game files!";
    if (Differ(side.StatLines[1][slot], line, kRealLifeStatistics))
      return who + " REAL LIFE STATISTICS don't match the current game files!";
  }
  return {};
}

}  // namespace

std::string FindTeamDataDifference(const World& w, const std::string& folder) {
  const std::string at = WithTrailingSep(folder);
  for (int side = 1; side <= 2; ++side) {
    std::string difference = SideDifference(at, w.sides[side]);
    if (!difference.empty()) return difference;
  }
  return {};
}

VerifyTeamDataForm::VerifyTeamDataForm(World& w) : w_(w) {
  VerifyLabel = WhiteCaption("", 240, 120, 6720, 780);
  VerifyLabel.FontBold = false;
  Dir1Box = WhiteList(240, 1020, 6720, 3960);
  VerifyCommand = CommandButton("Verify", 1200, 5280, 2160, 10);
  OkCommand = CommandButton("Cancel", 3840, 5280, 2160, 10);
}

void VerifyTeamDataForm::Form_Activate() {
  // The cities are read on each activation because the sides may hold other teams by then; the
  // constructor leaves the label empty.
  VerifyLabel.Caption = "Choose a folder to verify ratings and real life statistics for " + SideCity(w_.sides[1]) +
                        " and " + SideCity(w_.sides[2]) + ".";
  Dir1.SetPath(w_.program.LeagueFolder);
  Visible = true;
}

void VerifyTeamDataForm::VerifyCommand_Click() {
  const std::string folder = Dir1.Path();
  const std::string difference = FindTeamDataDifference(w_, folder);
  if (!difference.empty()) w_.services.Prompt->Tell(difference, kTeamsDifferTitle);
  else w_.services.Prompt->Tell("Both teams match the files in " + folder, kTeamsMatchTitle);
}

}  // namespace tf
