#pragma once
// The league files that name a team by its slot, beyond the team's own records: what a team
// move renumbers so that every file names the team where it now is. A file left naming the
// old slot disagrees with the schedule: a box score read back (the box viewer, Export Games,
// a game's "already recorded" check) or a saved game taken up again would name an open slot,
// and a saved game's end would write its team into it.
//
// Each file is renumbered where it names the old slot, and only there; a missing file stays
// missing. Entries indexed by slot (a favourite team's mark, a general manager's kind, a
// bracket's season record, the team's STAT2000 records) are copied to the new slot, and the
// old slot's entry stays as it was, as the old slot's own records do until a new team takes
// it. Call inside the team command's write journal (ChangeLeagueTeams): the files change with
// the rest of the move, or not at all.

#include <memory>

#include "model/World.h"

namespace tf {

// Renumbers team `from` as `to` in every file of the active league that names a slot:
// SCORES, the box scores (BOX<n>.BOX) and saved games (.HAL) with their team bytes and the
// teams of their block of lists, TICKER, FbLeaders (and the cache in memory), FbGameData (the
// opponents of every team's players' best and last games), PLAYOFFS, DraftLog, FbRules
// (favourite and pause teams), and STAT2000 (the team's records copied to the new slot).
void RenumberTeamSlot(World& w, int from, int to);

// The tables in memory that RenumberTeamSlot changes along with their files, kept before a
// team command and put back when it fails, so that they follow the files put back.
class TeamSlotTablesKept {
 public:
  explicit TeamSlotTablesKept(const World& w);
  ~TeamSlotTablesKept();
  TeamSlotTablesKept(const TeamSlotTablesKept&) = delete;
  TeamSlotTablesKept& operator=(const TeamSlotTablesKept&) = delete;
  void PutBack(World& w) const;

 private:
  struct Tables;
  std::unique_ptr<Tables> tables_;
};

}  // namespace tf
