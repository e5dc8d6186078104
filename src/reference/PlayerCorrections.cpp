/*
 * Repairs one side's player data from lookup tables that are passed in, or from the built-in set
 * through the one-argument forms at the end. SplitPlayerName has to run first for a player,
 * because the nickname, side, penalty and sack lookups build their keys from the split names it
 * leaves in the side. RepairNamedPlayerData instead matches the stored full name. The slot comes
 * from the scratch data, except in the 1955 pass, which walks the whole side.
 */
#include "reference/PlayerCorrections.h"

#include <string>
#include <string_view>

#include "reference/PlayerCorrectionTables.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Seasons are stored as years since 1850, so 2020 is code 170.
constexpr int kSeasonBase = 1850;

constexpr long kNicknameLength = 20;

int RealSeason(const Side& side, int slot) { return side.StatLines[1][slot].SeasonYearCode + kSeasonBase; }

// Exact, case-sensitive match where the first row wins. The result points into the table, and null
// means the name is not listed.
template <typename Row>
const Row* FirstNamed(std::span<const Row> rows, std::string_view name) {
  for (const Row& row : rows) {
    if (row.Name == name) return &row;
  }
  return nullptr;
}

// Returns a pointer so that an unlisted name (null) stays distinct from a row whose corrected text
// is empty.
const std::string_view* CorrectionOf(std::span<const StoredNameCorrection> rows, std::string_view stored) {
  for (const StoredNameCorrection& row : rows) {
    if (row.Stored == stored) return &row.Corrected;
  }
  return nullptr;
}

}  // namespace

std::string SpacedName(const Side& side, int slot) {
  return side.PlayerFirstName[slot] + " " + side.PlayerLastName[slot];
}

std::string CommaName(const Side& side, int slot) {
  return side.PlayerLastName[slot] + "," + side.PlayerFirstName[slot];
}

void SplitPlayerName(World& w, const PlayerCorrectionTables& t) {
  Side& side = w.CurrentSide();
  const int slot = w.scratch.PlayerIndex;
  PlayerRecord& p = side.Players[slot];
  if (p.PlayerTeam != side.SideTeamNumber) return;

  // The correction comes before the split, so the first and last names below are cut from the
  // corrected text.
  if (const std::string_view* corrected = CorrectionOf(t.SplitNameCorrections, p.FullName.Get())) {
    p.FullName = *corrected;
  }

  // Before the first comma the last name, after it the first name; commas are dropped.
  std::string last, first;
  // "A,B,C" gives last name "A" and first name "BC". Without a comma the whole text becomes the
  // last name and the first name stays empty.
  bool afterComma = false;
  for (char c : p.FullName.Get()) {
    if (c == ',') {
      afterComma = true;
    } else {
      (afterComma ? first : last) += c;
    }
  }
  last = Trim(last);
  first = Trim(first);

  const std::string suffix = Right(last, 3);
  // "Last Jr,First" is stored as "Last Jr.,First" with short name "Last Jr.". A name that already
  // has its period ends in "Jr." and does not match, so no second period is added.
  if (suffix == " Jr" || suffix == " Sr") {
    last += ".";
    p.FullName = last + "," + first;
    p.ShortName = last;
  }
  side.PlayerFirstName[slot] = first;
  side.PlayerLastName[slot] = last;
  side.PlayerDisplayName[slot] = Trim(last);
}

void ApplyPlayerNicknames(World& w, const PlayerCorrectionTables& t) {
  Side& side = w.CurrentSide();
  const int slot = w.scratch.PlayerIndex;
  const std::string key = SpacedName(side, slot);
  std::string nickname;
  for (const NicknameRow& row : t.Nicknames) {
    if (row.Names[0] == key || (!row.Names[1].empty() && row.Names[1] == key)) {
      nickname = Left(row.Nickname, kNicknameLength);
      break;
    }
  }
  // Written even when no row matched, which clears a nickname left from before.
  side.PlayerNicknames[slot] = nickname;
}

void SetHistoricalSide(World& w, const PlayerCorrectionTables& t) {
  Side& side = w.CurrentSide();
  const int slot = w.scratch.PlayerIndex;
  const std::string key = CommaName(side, slot);
  const PlayerRecord& p = side.Players[slot];
  PlayerUsageRecord& usage = side.PlayerUsage[slot];

  const PreferredSideRow* def = FirstNamed(t.DefensiveSides, key);
  // An unlisted player with a defensive position is reset to 0, while one without such a position
  // keeps the value he had. The offensive side below works the same way.
  if (!p.DefPosition.IsBlank()) usage.DefensePreferredSide = def != nullptr ? def->Side : 0;
  const PreferredSideRow* off = FirstNamed(t.OffensiveSides, key);
  if (!p.OffPosition.IsBlank()) usage.OffensePreferredSide = off != nullptr ? off->Side : 0;
}

void ApplyPenaltyRatingFixes(World& w, const PlayerCorrectionTables& t) {
  Side& side = w.CurrentSide();
  const int slot = w.scratch.PlayerIndex;
  PlayerRecord& p = side.Players[slot];
  const std::string key = SpacedName(side, slot);

  // Blank first, so that a player who is in neither table loses any earlier rating.
  p.PenaltyRating = " ";
  // This player's sign depends on his position, so he is tested ahead of the table, and a table
  // row under his name would not be reached.
  if (!t.PenaltyBySafetyPlayer.empty() && key == t.PenaltyBySafetyPlayer) {
    p.PenaltyRating = p.DefPosition.Get() == "S" ? "+" : "-";
  } else if (const PenaltyRatingRow* row = FirstNamed(t.PenaltyRatings, key)) {
    p.PenaltyRating = row->Rating;
  }
}

void SetSacked1955ByName(World& w, const PlayerCorrectionTables& t) {
  Side& side = w.CurrentSide();
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    StatLine& real = side.StatLines[1][slot];
    // Works on code 105, the season 1955; lines of other seasons keep their sacks.
    if (real.SeasonYearCode != 1955 - kSeasonBase) continue;
    for (const SackedRow& row : t.Sacked1955) {
      // Matched by last name alone, so two 1955 players of the side who share a surname get the
      // same figure. A suffix such as "Jr." is part of the name compared.
      if (row.Surname == side.PlayerLastName[slot]) {
        real.TimesSacked = row.TimesSacked;
        break;
      }
    }
  }
}

void RepairNamedPlayerData(World& w, const PlayerCorrectionTables& t) {
  Side& side = w.CurrentSide();
  const int slot = w.scratch.PlayerIndex;
  PlayerRecord& p = side.Players[slot];
  StatLine& real = side.StatLines[1][slot];
  PlayerUsageRecord& usage = side.PlayerUsage[slot];
  const int season = RealSeason(side, slot);

  // Respelling has to come first: the name read back below is the key for the other repairs, so
  // their rows must use the corrected spelling.
  if (const std::string_view* corrected = CorrectionOf(t.RepairRespellings, p.FullName.Get())) {
    p.FullName = *corrected;
  }
  const std::string name = p.FullName.Get();

  // The weight test also stops a repeat, since the new weight of 200 no longer passes it.
  if (season == 2020 && p.DefPosition.Get() == "CB" && usage.Weight > 300 && FirstNamed(t.HeavyCornerbacks2020, name)) {
    usage.HeightInches = 0;
    usage.Weight = 200;
    usage.College = "Texas AM";
  }
  for (const GamesDurabilityRow& row : t.GamesDurability) {
    // Name and season must both match, so a player's other seasons are untouched. The first
    // matching row ends the search.
    if (row.Name == name && row.Season == season) {
      real.Games = row.Games;
      side.PlayerRatings[slot].Durability = row.Durability;
      break;
    }
  }
  for (const KickReturnRow& row : t.KickReturns) {
    if (row.Name == name && row.Season == season) {
      real.KickReturns = row.Returns;
      real.KickReturnYardage = row.Yards;
      real.KickReturnLong = row.Long;
      break;
    }
  }
}

void SplitPlayerName(World& w) { SplitPlayerName(w, BuiltInPlayerCorrections()); }
void ApplyPlayerNicknames(World& w) { ApplyPlayerNicknames(w, BuiltInPlayerCorrections()); }
void SetHistoricalSide(World& w) { SetHistoricalSide(w, BuiltInPlayerCorrections()); }
void ApplyPenaltyRatingFixes(World& w) { ApplyPenaltyRatingFixes(w, BuiltInPlayerCorrections()); }
void SetSacked1955ByName(World& w) { SetSacked1955ByName(w, BuiltInPlayerCorrections()); }
void RepairNamedPlayerData(World& w) { RepairNamedPlayerData(w, BuiltInPlayerCorrections()); }

}  // namespace tf
