/*
 * Turns the shared standings state into text rows for the grids. On activation the orders come
 * from the last ranking or, in a playoff folder, from the selected bracket, which is first copied
 * over the standings. One lambda looks up a slot's record and another builds a grid from a ranked
 * list.
 */
#include "season/PlayoffPicture.h"

#include <algorithm>

#include "data/Playoffs.h"
#include "data/TeamFiles.h"
#include "support/Numbers.h"

namespace tf {

const std::array<double, 3> PlayoffPictureForm::kColumnWidths = {0.1, 0.55, 0.33};

void PlayoffPictureForm::Form_Activate() {
  League& l = w_.league;
  StandingsState& st = w_.standings;
  const bool playoffFolder = l.LeagueRules.IsPlayoffLeague == 1;
  const PlayoffBracketRecord* bracket = nullptr;
  if (playoffFolder) {
    LoadPlayoffs(w_);
    bracket = &l.PlayoffBrackets[l.PlayoffBracketIndex];
    for (int c = 1; c <= 2; ++c) {
      for (int k = 1; k <= kSeedRows; ++k) {
        // The bracket is indexed by conference then rank, the standings by rank then conference.
        // Copying into the standings lets the grids below read one place in both cases.
        st.DivisionWinnerSeeds[k][c] = bracket->BracketSeed(c, k);
        st.WildCardOrder[k][c] = bracket->BracketWildCard(c, k);
      }
    }
  }
  // The record of a slot: its TEAMS counts, or the bracket's regular-season counts.
  const auto record = [&](int slot, int& won, int& lost, int& tied) {
    won = lost = tied = 0;
    if (slot < 1 || slot > kMaxTeams || Trim(l.CityNames[slot]).empty()) return false;
    if (bracket != nullptr) {
      won = bracket->BracketWon[slot];
      lost = bracket->BracketLost[slot];
      tied = bracket->BracketTied[slot];
    } else {
      const TeamRecord t = ReadTeamRecord(w_, slot);
      won = t.Wins;
      lost = t.Losses;
      tied = t.Ties;
    }
    // A team at 0-0-0 counts as having no record, so its row shows the rank number alone.
    return won + lost + tied > 0;
  };
  const auto fill = [&](Grid& grid, const char* header, int count, const auto& slotAt) {
    grid.assign(1, {"", header, ""});
    for (int k = 1; k <= count; ++k) {
      std::array<std::string, 3> row{" " + std::to_string(k) + " ", "", ""};
      int won = 0, lost = 0, tied = 0;
      const int slot = slotAt(k);
      if (record(slot, won, lost, tied)) {
        row[1] = Trim(l.TeamTitles[slot]);
        row[2] = std::to_string(won) + "-" + std::to_string(lost);
        // Ties are added only when there are some: 9-7, but 9-6-1.
        if (tied >= 1) row[2] += "-" + std::to_string(tied);
      }
      grid.push_back(row);
    }
  };
  for (int c = 1; c <= 2; ++c) {
    fill(DivisionGrid[static_cast<std::size_t>(c)], "Division Winners", std::min(st.ConferenceDivisionCount[c], kSeedRows),
         [&](int k) { return st.DivisionWinnerSeeds[k][c]; });
    fill(WildCardGrid[static_cast<std::size_t>(c)], "Wild Card Ranking", std::min(st.WildCardCount[c], kWildCardRanks),
         [&](int k) { return st.WildCardOrder[k][c]; });
  }
}

}  // namespace tf
