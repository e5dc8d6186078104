// Historical player corrections tables, keyed by the names of players of the season data:
// stored-name corrections, nicknames, preferred sides of the field before 1980, 2013
// penalty ratings, times sacked of 1955 passers and single-player repairs.
//
// The rows are filled in as the season data they repair is checked; a table without rows
// changes nothing but what its procedure resets (nicknames, preferred sides, penalty
// ratings of the players it is run for).

#include "reference/PlayerCorrectionTables.h"

namespace tf {

const PlayerCorrectionTables& BuiltInPlayerCorrections() {
  static const PlayerCorrectionTables tables{};
  return tables;
}

}  // namespace tf
