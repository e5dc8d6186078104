/*
 * Fills a seven-team league's standings by hand, activates the playoff picture form and compares
 * the text of its grids. The first test reads the standings arrays and team records; the second
 * turns on the playoff-league flag and expects a bracket's own seeds and records instead. Both
 * start from the same filled standings, so a value from the wrong source shows up as a mismatch.
 */
#include "season/PlayoffPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Playoffs.h"
#include "data/TeamFiles.h"
#include "season/ScheduleWorld.h"

namespace tf {
namespace {

using test::ScheduleWorld;

using Rows = std::vector<std::array<std::string, 3>>;

void Record(World& w, int slot, int won, int lost, int tied) {
  TeamRecord t{};
  t.Wins = won;
  t.Losses = lost;
  t.Ties = tied;
  WriteTeamRecord(w, slot, t);
  // The trailing spaces must not reach the grid: slot 1 is stored with three after its title, yet
  // its cell is expected as "Title 1".
  w.league.TeamTitles[slot] = "Title " + std::to_string(slot) + "   ";
}

// Conference 1 with three divisions and two wild cards, conference 2 with two and one; the
// standings arrays as the last ranking left them.
ScheduleWorld PictureLeague() {
  return ScheduleWorld({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}, {6, "F"}, {7, "G"}});
}

void FillPicture(const ScheduleWorld& s) {
  World& w = *s;
  Record(w, 1, 10, 6, 0);
  Record(w, 2, 9, 6, 1);
  Record(w, 3, 0, 0, 0);
  Record(w, 4, 8, 8, 0);
  Record(w, 5, 7, 9, 0);
  Record(w, 6, 11, 5, 0);
  Record(w, 7, 3, 12, 1);
  StandingsState& st = w.standings;
  st.ConferenceDivisionCount[1] = 3;
  st.ConferenceDivisionCount[2] = 2;
  st.WildCardCount[1] = 2;
  st.WildCardCount[2] = 1;
  // The first index is the seed and the second the conference, so [2][1] is seed 2 of conference
  // 1.
  st.DivisionWinnerSeeds[1][1] = 1;
  st.DivisionWinnerSeeds[2][1] = 2;
  st.DivisionWinnerSeeds[3][1] = 3;  // no games yet: the number only
  st.WildCardOrder[1][1] = 4;
  st.WildCardOrder[2][1] = 0;        // an empty rank
  st.DivisionWinnerSeeds[1][2] = 6;
  st.DivisionWinnerSeeds[2][2] = 7;
  st.WildCardOrder[1][2] = 5;
}

TEST(PlayoffPicture, SeedsAndWildCardsOfBothConferencesWithTheirRecords) {
  ScheduleWorld s = PictureLeague();
  FillPicture(s);
  PlayoffPictureForm form(*s);
  form.Form_Activate();
  struct Case {
    const char* Name;
    const PlayoffPictureForm::Grid& Grid;
    Rows Expected;
  };
  // Row 0 is the heading, and the division or wild-card count sets how many rows follow. Ties
  // appear only when there are some: 10-6-0 reads "10-6", 9-6-1 reads "9-6-1".
  const std::vector<Case> cases = {
      {"division winners, conference 1", form.DivisionGrid[1],
       {{"", "Division Winners", ""}, {" 1 ", "Title 1", "10-6"}, {" 2 ", "Title 2", "9-6-1"}, {" 3 ", "", ""}}},
      {"wild cards, conference 1", form.WildCardGrid[1],
       {{"", "Wild Card Ranking", ""}, {" 1 ", "Title 4", "8-8"}, {" 2 ", "", ""}}},
      {"division winners, conference 2", form.DivisionGrid[2],
       {{"", "Division Winners", ""}, {" 1 ", "Title 6", "11-5"}, {" 2 ", "Title 7", "3-12-1"}}},
      {"wild cards, conference 2", form.WildCardGrid[2], {{"", "Wild Card Ranking", ""}, {" 1 ", "Title 5", "7-9"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Grid, c.Expected);
  }
  EXPECT_EQ(form.ConferenceNameLabel[1], "Conference 1");
  form.OkCommand_Click();
  EXPECT_FALSE(form.Visible);
}

TEST(PlayoffPicture, APlayoffFolderShowsTheBracketsFrozenSeedsAndRecords) {
  ScheduleWorld s = PictureLeague();
  FillPicture(s);
  World& w = *s;
  LoadPlayoffs(w);  // the first load gives the brackets their cleared seed tables
  w.league.PlayoffBracketIndex = 2;
  PlayoffBracketRecord& br = w.league.PlayoffBrackets[2];
  br.BracketSeed(1, 1) = 5;
  // Here the conference comes first, unlike WildCardOrder: (2, 1) is expected in
  // WildCardGrid[2][1].
  br.BracketWildCard(2, 1) = 1;
  // Slot 5 is 7-9 in its team record, so "12-4" can only come from the bracket.
  br.BracketWon[5] = 12;
  br.BracketLost[5] = 4;
  br.BracketWon[1] = 2;
  br.BracketLost[1] = 1;
  br.BracketTied[1] = 1;
  SavePlayoffs(w);
  w.league.LeagueRules.IsPlayoffLeague = 1;
  PlayoffPictureForm form(w);
  form.Form_Activate();
  EXPECT_EQ(form.DivisionGrid[1][1], (std::array<std::string, 3>{" 1 ", "Title 5", "12-4"}));
  // The standings still name slot 2 as this seed, so a blank row shows they don't fill the
  // bracket's gaps.
  EXPECT_EQ(form.DivisionGrid[1][2], (std::array<std::string, 3>{" 2 ", "", ""}));  // the bracket's empty seed
  EXPECT_EQ(form.WildCardGrid[2][1], (std::array<std::string, 3>{" 1 ", "Title 1", "2-1-1"}));
}

}  // namespace
}  // namespace tf
