#include "data/EraTable.h"

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/EraSeasons.h"
#include "data/Folders.h"
#include "support/Fields.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;
constexpr int kFirstFilledYear = 1919;   // seasons before it stay 0
constexpr int kLastBackFilledYear = 2005;
constexpr int kStrikeYear = 1982;        // nine games: the reception norm is scaled down
constexpr double kStrikeNormFactor = 0.5625;
constexpr long kUnrecordedSacksRate = 8;
constexpr int kReplacementGamesYear = 1987;  // the game clock's plays per game are fixed
constexpr double kReplacementGamesPlays = 62;

// The nearest whole number, halves to the even neighbour.
long NearestWhole(double v) { return SaturateFromDouble<long>(v); }

// Calls f on each of the twelve tables filled from the built-in columns, in column order.
template <typename F>
void ForEachColumn(EraTables& era, F&& f) {
  f(era.SeasonGames);
  f(era.EraRushingAverage);
  f(era.EraRushAttempts);
  f(era.EraCompletionPct);
  f(era.EraInterceptionPct);
  f(era.EraYardsPerCompletion);
  f(era.EraPassAttempts);
  f(era.EraSacksPer100);
  f(era.EraPuntReturnAverage);
  f(era.EraKickReturnAverage);
  f(era.EraPuntAverage);
  f(era.EraFieldGoalPct);
}

// A row as the file gives it back.
struct ReadRow {
  double Year = 0;
  std::string League;
  std::array<double, kEraColumnCount> Values{};
};

bool SameRow(const ReadRow& read, const EraSeasonRow& written) {
  return read.Year == written.Year && read.League == written.League && read.Values == written.Values;
}

// Writes the built-in rows to the file and reads them back. Nothing when the file cannot be
// written or does not give back exactly what was written.
std::optional<std::vector<ReadRow>> RoundTripThroughFile(const std::string& path) {
  try {
    SeqWriter out;
    for (const auto& r : kEraSeasons) {
      const auto& v = r.Values;
      out.Write({r.Year, r.League, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]});
    }
    out.SaveTo(path);

    SeqReader in = SeqReader::FromFile(path);
    std::vector<ReadRow> rows;
    while (!in.AtEnd() && rows.size() < kEraSeasons.size()) {
      ReadRow row;
      row.Year = in.ReadNumber();
      row.League = in.ReadItem();
      for (auto& value : row.Values) value = in.ReadNumber();
      if (!SameRow(row, kEraSeasons[rows.size()])) return std::nullopt;
      rows.push_back(std::move(row));
    }
    if (rows.size() != kEraSeasons.size() || !in.AtEnd()) return std::nullopt;
    return rows;
  } catch (const IoError&) {
    return std::nullopt;
  }
}

// Stores one season's twelve figures at [row, year]; the code's first letter "N" is row 1,
// any other row 2. Whole-number tables take the nearest whole number.
void StoreSeason(EraTables& era, int year, std::string_view league, const std::array<double, kEraColumnCount>& values) {
  const int row = !league.empty() && league.front() == 'N' ? 1 : 2;
  std::size_t column = 0;
  ForEachColumn(era, [&](auto& table) {
    const double value = values[column++];
    using Cell = std::remove_cvref_t<decltype(table[row][year])>;
    if constexpr (std::is_integral_v<Cell>) {
      table[row][year] = NearestWhole(value);
    } else {
      table[row][year] = value;
    }
  });
}

void FillGaps(EraTables& era) {
  // Seasons after the last row repeat the season before them.
  for (int year = kLastBackFilledYear + 1; year <= kLastYear; ++year) {
    if (era.SeasonGames[1][year] != 0) continue;
    ForEachColumn(era, [&](auto& table) { table[1][year] = table[1][year - 1]; });
  }
  // Earlier gaps, figure by figure, take the nearest later season that has the figure.
  for (int year = kLastBackFilledYear; year >= kFirstFilledYear; --year) {
    ForEachColumn(era, [&](auto& table) {
      if (table[1][year] == 0) table[1][year] = table[1][year + 1];
    });
  }
  // A season with one league has row 2 equal to row 1.
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    if (era.SeasonGames[2][year] != 0) continue;
    ForEachColumn(era, [&](auto& table) { table[2][year] = table[1][year]; });
  }
  // Sacks still missing (the AAFC's) take a fixed rate.
  for (int row = 1; row <= 2; ++row) {
    for (int year = kLastBackFilledYear; year >= kFirstFilledYear; --year) {
      if (era.EraSacksPer100[row][year] == 0) era.EraSacksPer100[row][year] = kUnrecordedSacksRate;
    }
  }
}

void DeriveNormAndPlays(EraTables& era) {
  for (int year = kFirstFilledYear; year <= kLastYear; ++year) {
    for (int row = 1; row <= 2; ++row) {
      const double games = static_cast<double>(era.SeasonGames[row][year]);
      const double passes = static_cast<double>(era.EraPassAttempts[row][year]);
      const double rushes = static_cast<double>(era.EraRushAttempts[row][year]);

      // Receptions a team's leading receiver is measured against; the completion
      // percentage is always the NFL's, also for the second league.
      long norm = NearestWhole(era.EraCompletionPct[1][year] / 100 * passes / games * 42 / 19);
      if (year == kStrikeYear) norm = NearestWhole(static_cast<double>(norm) * kStrikeNormFactor);
      era.EraReceptionNorm[row][year] = norm;

      // Offensive plays per team and game: runs, passes and sacks.
      const long plays = NearestWhole(rushes + passes + passes / 100 * era.EraSacksPer100[row][year]);
      era.EraPlaysPerGame[row][year] = static_cast<double>(plays) / games;
    }
  }
  era.EraPlaysPerGame[1][kReplacementGamesYear] = kReplacementGamesPlays;
}

}  // namespace

void LoadEraTable(World& w) {
  EraTables& era = w.era;
  std::optional<std::string> path;
  if (!w.program.CurrentFolder.empty()) path = InCurrentFolder(w, kEraFileName);

  const auto rows = path ? RoundTripThroughFile(*path) : std::nullopt;
  if (rows) {
    for (const auto& r : *rows) StoreSeason(era, SaturateTrunc<int>(r.Year), r.League, r.Values);
  } else {
    for (const auto& r : kEraSeasons) StoreSeason(era, r.Year, r.League, r.Values);
  }
  era.SeasonGames[1][2021] = 17;
  era.SeasonGames[2][2021] = 17;

  if (path) {
    try {
      ReplaceFile(*path, std::string_view{});
    } catch (const IoError&) {
      // The file is scratch: a folder that does not allow it changes nothing.
    }
  }

  FillGaps(era);
  DeriveNormAndPlays(era);
}

}  // namespace tf
