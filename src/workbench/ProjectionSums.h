#pragma once
// The weighted sums both projections (college and professional) build a player's projected
// season from: every season of his name among the collected seasons, weighted by how many years
// before the projection it lies, is added into accumulators of the averaged fields' own widths,
// each addition rounded into its field; the projection then scales the sums back.
//
// The collected players are also kept in a scratch file of groups of six 100-byte records a
// player (1 his player record, 2 his real-life line, 6 his extra record; 3 to 5 unwritten), as
// the tools always left them.

#include <string>
#include <vector>

#include "model/World.h"

namespace tf {

// One player of a collected season.
struct SeasonPlayer {
  PlayerRecord Player{};
  StatLine Real{};
  PlayerExtraRecord Extra{};
};

struct ProjectionSums {
  StatLine Real{};             // every averaged statistic, and the games five times weighted
  PlayerExtraRecord Extra{};   // run and pass blocking, run defence, pass rush, pass defence
  PlayerRecord Player{};       // the kickoff distance and the second kickoff figure
  double Weight = 0;           // the sum of the weights added
};

// The team players of the teams up to `lastTeam` of each season folder, in folder, team and slot
// order (each folder read as the active league for the while).
std::vector<SeasonPlayer> CollectSeasonPlayers(World& w, const std::vector<std::string>& folders, int lastTeam);

// Adds a season of weight w.
void AddSeason(ProjectionSums& sums, const SeasonPlayer& season, double w);
// Every averaged statistic and the two kickoff figures, times `factor`, rounded into their
// fields (the games left alone).
void ScaleStatistics(const ProjectionSums& sums, double factor, StatLine& real, PlayerRecord& player);
// The five averaged ratings, times `factor`, their whole parts.
void ScaleRatings(const ProjectionSums& sums, double factor, PlayerExtraRecord& extra);

// Writes the collected players into the scratch file (replaced whole).
void WriteSeasonPlayers(const std::string& path, const std::vector<SeasonPlayer>& players);
// Writes the blank-record file: one record of 100 zero bytes.
void WriteBlankRecordFile(const std::string& path);

}  // namespace tf
