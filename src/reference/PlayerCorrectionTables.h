#pragma once
// The built-in per-player tables of the player corrections, and the corrections run on a
// given set of tables (the public procedures run them on the built-in set).

#include <array>
#include <span>
#include <string_view>

#include "model/World.h"

namespace tf {

struct StoredNameCorrection {
  std::string_view Stored;     // trimmed "Last,First" as the season data has it
  std::string_view Corrected;
};

struct NicknameRow {
  std::array<std::string_view, 2> Names;  // spaced names "First Last"; a second may be empty
  std::string_view Nickname;
};

struct PreferredSideRow {
  std::string_view Name;  // comma name "Last,First"
  int Side;               // 1 left, 2 right
};

struct PenaltyRatingRow {
  std::string_view Name;  // spaced name
  std::string_view Rating;
};

struct SackedRow {
  std::string_view Surname;
  int TimesSacked;
};

struct HeavyCornerbackRow {
  std::string_view Name;  // trimmed full name; season 2020, "CB", weight above 300
};

struct GamesDurabilityRow {
  std::string_view Name;
  int Season;
  int Games;
  int Durability;
};

struct KickReturnRow {
  std::string_view Name;
  int Season;
  int Returns;
  int Yards;
  int Long;
};

struct PlayerCorrectionTables {
  std::span<const StoredNameCorrection> SplitNameCorrections{};
  std::span<const NicknameRow> Nicknames{};
  std::span<const PreferredSideRow> DefensiveSides{};
  std::span<const PreferredSideRow> OffensiveSides{};
  std::string_view PenaltyBySafetyPlayer{};  // "+" when he plays "S", else "-"
  std::span<const PenaltyRatingRow> PenaltyRatings{};
  std::span<const SackedRow> Sacked1955{};
  std::span<const StoredNameCorrection> RepairRespellings{};
  std::span<const HeavyCornerbackRow> HeavyCornerbacks2020{};
  std::span<const GamesDurabilityRow> GamesDurability{};
  std::span<const KickReturnRow> KickReturns{};
};

const PlayerCorrectionTables& BuiltInPlayerCorrections();

void SplitPlayerName(World& w, const PlayerCorrectionTables& t);
void ApplyPlayerNicknames(World& w, const PlayerCorrectionTables& t);
void SetHistoricalSide(World& w, const PlayerCorrectionTables& t);
void ApplyPenaltyRatingFixes(World& w, const PlayerCorrectionTables& t);
void SetSacked1955ByName(World& w, const PlayerCorrectionTables& t);
void RepairNamedPlayerData(World& w, const PlayerCorrectionTables& t);

}  // namespace tf
