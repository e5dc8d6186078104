// The play results page: the replayed season by run type, by pass length caught and thrown, as
// fixed-width lines through the report work file.

#include <gtest/gtest.h>

#include "data/Folders.h"
#include "playercard/CardWorld.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"

namespace tf::test {
namespace {

// Index 2 holds the replayed season. Its stat line and both split records are zeroed together,
// because the page draws on all three and a leftover in one would show among the zeros. The season
// code is read before the wipe and written back, so the line still belongs to a year.
void ClearReplay(Side& s, int slot) {
  const int year = s.StatLines[2][slot].SeasonYearCode;
  s.StatLines[2][slot] = StatLine{};
  s.StatLines[2][slot].SeasonYearCode = static_cast<std::uint8_t>(year);
  s.RushReceiveSplits[2][slot] = RushReceiveSplitsRecord{};
  s.PassingSplits[2][slot] = PassingSplitsRecord{};
}

// Reads the work file as raw bytes and splits it into lines, so a test can count what the page
// left in the league folder.
std::vector<std::string> WorkFileLines(const World& w) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(InLeagueFolder(w, "TEMPKVX.TXT"));
  return TextLines(std::string(bytes.begin(), bytes.end()));
}

TEST(PlayResults, ThreeTablesOfZerosWithoutAReplayedSeason) {
  CardWorld world;
  ClearReplay(world.SideOf(), kRB);
  world.ShowPage(kRB, kPagePlayResults);
  const PlayerCardForm& card = *world.Card;
  const CardGrid& rushing = card.AnalGrid[1];
  const CardGrid& receiving = card.AnalGrid[2];
  const CardGrid& passing = card.AnalGrid[3];
  // Row 0 is the heading and row 8 the totals, which leaves seven run types between them. The two
  // pass tables have one row more.
  ASSERT_EQ(rushing.Rows(), 9);
  ASSERT_EQ(receiving.Rows(), 10);
  ASSERT_EQ(passing.Rows(), 10);
  EXPECT_EQ(rushing.TextMatrix(0, 0), "Rushing    Att Yards  Ave  Gain%  TD");
  EXPECT_EQ(rushing.TextMatrix(1, 0), "Dive         0    0   0.0    0.0   0");
  EXPECT_EQ(rushing.TextMatrix(4, 0), "Off Tackle   0    0   0.0    0.0   0");
  EXPECT_EQ(rushing.TextMatrix(8, 0), "Totals       0    0   0.0    0.0   0");
  EXPECT_EQ(receiving.TextMatrix(0, 0), "Receiving  Rec Att    C%  Yds  Ave  TD");
  EXPECT_EQ(receiving.TextMatrix(7, 0), "3rd Down     0   0   0.0    0  0.0   0");
  EXPECT_EQ(passing.TextMatrix(0, 0), "Passing    Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate");
  EXPECT_EQ(passing.TextMatrix(9, 0), "Totals       0   0   0.0    0  0.0   0   0.0    0   0   0.0   0.0");
  EXPECT_EQ(world->scratch.StatLineMode, 2);
  // The work file keeps the passing table alone.
  const std::vector<std::string> lines = WorkFileLines(*world);
  // Ten lines match the ten passing rows. Had the other two tables stayed in the file there would
  // be 29.
  ASSERT_EQ(lines.size(), 10U);
  EXPECT_EQ(lines.front(), passing.TextMatrix(0, 0));
  // At a font size of 8.25 the scale is 1.12, and the column width below follows from it.
  EXPECT_DOUBLE_EQ(card.GridFontScale, card.AnalGrid[1].FontSize / 8.25 * 1.12);
  EXPECT_DOUBLE_EQ(receiving.Left, rushing.Right() + 200);
  EXPECT_DOUBLE_EQ(passing.Top, receiving.Bottom() + 100);
  EXPECT_DOUBLE_EQ(rushing.ColWidths[0], std::nearbyint(card.GridFontScale * 3600));
}

TEST(PlayResults, BusyRunTypesGainsAndALengthsPasserRating) {
  CardWorld world;
  Side& s = world.SideOf();
  ClearReplay(s, kQB);
  RushReceiveSplitsRecord& rr = s.RushReceiveSplits[2][kQB];
  // As many gains as carries on 230 attempts is more than the page accepts, while 200 of 200
  // further down is left alone and prints 100.0.
  rr.SplitRushAttempts[1] = 230;
  rr.SplitRushGains[1] = 230;
  rr.SplitRushYards[1] = 1000;
  rr.SplitRushAttempts[2] = 200;
  rr.SplitRushGains[2] = 200;
  rr.SplitRushYards[2] = 700;
  StatLine& l = s.StatLines[2][kQB];
  // The season line agrees with the splits: 230 + 200 carries and 1000 + 700 yards. The totals row
  // then shows 1700 / 430 = 4.0, and its gains use the lowered figure, 427 / 430 = 99.3%.
  l.RushAttempts = 430;
  l.RushYards = 1700;
  PassingSplitsRecord& ps = s.PassingSplits[2][kQB];
  // Ten of ten for 200 yards, three touchdowns and no interception puts all four parts of the
  // passer rating at their cap of 2.375, so the rating is 9.5 / 6 x 100 = 158.3.
  ps.SplitPassAttempts[1] = 10;
  ps.SplitCompletions[1] = 10;
  ps.SplitPassingYards[1] = 200;
  ps.SplitPassingTouchdowns[1] = 3;
  world.ShowPage(kQB, kPagePlayResults);
  const PlayerCardForm& card = *world.Card;
  // The page writes the lowered count back into the side's record, which is why the reference
  // taken before ShowPage sees it. 227 / 230 gives the 98.7% in the row.
  EXPECT_EQ(rr.SplitRushGains[1], 227) << "lowered to the whole part of 0.99 x 230";
  EXPECT_EQ(card.AnalGrid[1].TextMatrix(1, 0), "Dive       230 1000   4.3   98.7   0");
  EXPECT_EQ(card.AnalGrid[1].TextMatrix(2, 0), "Draw       200  700   3.5  100.0   0");
  EXPECT_EQ(card.AnalGrid[1].TextMatrix(8, 0), "Totals     430 1700   4.0   99.3   0");
  EXPECT_EQ(card.AnalGrid[3].TextMatrix(1, 0), "Screen      10  10 100.0  200 20.0   0   0.0    0   3  30.0 158.3");
}

TEST(PlayResults, NothingForASideOfTheAnalysisBoard) {
  CardWorld world;
  World& w = *world;
  // The page is asked for side 3 here, not the default side. It must leave the rushing grid blank
  // and write no work file.
  world.LoadTeamInto(3, 2);
  world.ShowPage(kRB, kPagePlayResults, 3);
  EXPECT_EQ(world.Card->AnalGrid[1].TextMatrix(0, 0), "");
  EXPECT_FALSE(FileExists(InLeagueFolder(w, "TEMPKVX.TXT")));
}

}  // namespace
}  // namespace tf::test
