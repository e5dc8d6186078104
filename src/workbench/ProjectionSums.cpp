/*
 * Gathers players from several season folders, adds their seasons up under weights, scales the
 * sums back and writes the scratch files. CollectSeasonPlayers yields the entries; a caller feeds
 * those of one player to AddSeason, then passes the sums with a factor of its own to
 * ScaleStatistics and ScaleRatings. The member-pointer lists are shared by the adding and the
 * scaling, so a field added to a list takes part in both.
 */
#include "workbench/ProjectionSums.h"

#include <array>

#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "workbench/SeasonFolderVisit.h"

namespace tf {

namespace {

// The averaged fields of each record, by width.
using S = StatLine;
// Words and bytes need separate lists because a pointer to member carries the field's type. Games
// stands in neither list: AddSeason gives it a weight of its own and ScaleStatistics must not
// touch it.
constexpr std::array<I16 S::*, 19> kStatWords = {
    &S::RushAttempts,      &S::RushYards,       &S::RushLong,          &S::ReceivingYards, &S::ReceivingLong,
    &S::PassAttempts,      &S::Completions,     &S::PassingYards,      &S::PassLong,       &S::InterceptionYards,
    &S::InterceptionLong,  &S::KickReturnYardage, &S::KickReturnLong,  &S::PuntReturns,    &S::PuntReturnYards,
    &S::PuntReturnLong,    &S::PuntYardage,     &S::PuntLong,          &S::PuntReturnYardsAllowed};
constexpr std::array<U8 S::*, 28> kStatBytes = {
    &S::Fumbles,          &S::FumblesRecovered,     &S::RushTouchdowns,       &S::Receptions,
    &S::ReceivingTouchdowns, &S::Drops,             &S::PassingTouchdowns,    &S::InterceptionsThrown,
    &S::TimesSacked,      &S::Tackles,              &S::Stuffs,               &S::PassesDefensed,
    &S::Hurries,          &S::Sacks,                &S::Interceptions,        &S::InterceptionTouchdowns,
    &S::KickReturns,      &S::KickReturnTouchdowns, &S::FairCatches,          &S::PuntReturnTouchdowns,
    &S::ExtraPointsAttempted, &S::ExtraPointsMade,  &S::FieldGoalsAttempted,  &S::FieldGoalsMade,
    &S::FieldGoalLong,    &S::Punts,                &S::PuntsBlocked,         &S::PuntsReturned};
using E = PlayerExtraRecord;
constexpr std::array<U8 E::*, 5> kAveragedRatings = {&E::RunDefense, &E::PassRush, &E::PassDefense, &E::RunBlock,
                                                     &E::PassBlock};

}  // namespace

std::vector<SeasonPlayer> CollectSeasonPlayers(World& w, const std::vector<std::string>& folders, int lastTeam) {
  std::vector<SeasonPlayer> collected;
  for (const std::string& folder : folders)
    VisitLeagueFolder(w, folder, [&] {
      ForEachTeamLoaded(w, [&](Side& side) {
        if (side.SideTeamNumber > lastTeam) return;
        for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
          if (side.Players[slot].PlayerTeam == side.SideTeamNumber)
            collected.push_back({side.Players[slot], side.StatLines[1][slot], side.PlayerExtras[slot]});
      });
    });
  return collected;
}

void AddSeason(ProjectionSums& sums, const SeasonPlayer& c, double w) {
  // Each sum goes back into a whole-number field at once, so fractions do not build up: three
  // seasons of 4 at weight 0.3 leave 1, 2 and 3, where the exact 3.6 would round to 4.
  for (auto m : kStatWords) sums.Real.*m = sums.Real.*m + w * (c.Real.*m);
  for (auto m : kStatBytes) sums.Real.*m = sums.Real.*m + w * (c.Real.*m);
  // Three seasons of 16 games at weight 1 come to 240 here, near the 255 that a byte field holds.
  sums.Real.Games = sums.Real.Games + 5 * w * c.Real.Games;
  for (auto m : kAveragedRatings) sums.Extra.*m = sums.Extra.*m + w * (c.Extra.*m);
  sums.Player.KickoffDistance = sums.Player.KickoffDistance + w * c.Player.KickoffDistance;
  sums.Player.KickReturnAdjustment = sums.Player.KickReturnAdjustment + w * c.Player.KickReturnAdjustment;
  sums.Weight += w;
}

void ScaleStatistics(const ProjectionSums& sums, double factor, StatLine& real, PlayerRecord& player) {
  for (auto m : kStatWords) real.*m = (sums.Real.*m) * factor;
  for (auto m : kStatBytes) real.*m = (sums.Real.*m) * factor;
  player.KickoffDistance = sums.Player.KickoffDistance * factor;
  player.KickReturnAdjustment = sums.Player.KickReturnAdjustment * factor;
}

void ScaleRatings(const ProjectionSums& sums, double factor, PlayerExtraRecord& extra) {
  // Ratings lose their fraction where statistics are rounded: a sum of 19 times 0.25 is 4.75,
  // which gives a rating of 4 but a statistic of 5.
  for (auto m : kAveragedRatings) extra.*m = Int((sums.Extra.*m) * factor);
}

void WriteSeasonPlayers(const std::string& path, const std::vector<SeasonPlayer>& players) {
  // The file is emptied first, so that a shorter list leaves no players of an earlier, longer one
  // behind.
  ReplaceFile(path, std::string_view());
  RecordFile file(path, 100, RecordFile::Mode::ReadWrite);
  for (std::size_t k = 1; k <= players.size(); ++k) {
    // Record numbers count from 1: player 1 starts at record 1, player 2 at 7, player 3 at 13.
    const long first = 6 * static_cast<long>(k) - 5;
    file.Write(first, players[k - 1].Player);
    file.Write(first + 1, players[k - 1].Real);
    file.Write(first + 5, players[k - 1].Extra);
  }
}

void WriteBlankRecordFile(const std::string& path) {
  // The count constructor is needed because a string literal would end at its first zero byte.
  // With the line end the file is 102 bytes long.
  ReplaceFile(path, std::string_view(std::string(100, '\0') + "\r\n"));
}

}  // namespace tf
