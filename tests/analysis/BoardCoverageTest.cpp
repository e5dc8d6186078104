// The board's coverage display: the "Zone DB" labels and the coverage list.

#include <gtest/gtest.h>

#include <string>

#include "analysis/BoardFixture.h"
#include "game/finders/PlayPeople.h"
#include "support/Numbers.h"

namespace tf {
namespace board_coverage_test {

// Checks the deep-back labels and the list of cover men against the play state behind them, on the
// board the fixture opens with team 3 defending. Two tests put the number of backs offered and
// chosen straight into the play state, have the labels rebuilt, and read the result from the
// labels and the state. The last test changes nothing and reads the list as the opening left it.
class BoardCoverageTest : public board_test::BoardFixture {
 protected:
  // Hidden labels are skipped because On fails the test for a label that has neither the full team
  // look nor the plain one.
  std::string Shown() const {
    std::string s;
    for (int k = 0; k <= 3; ++k) s += board_->CoverDeepLabel[k].Visible ? (On(board_->CoverDeepLabel[k], 4) ? 'X' : 'o') : '-';
    return s;
  }
};

TEST_F(BoardCoverageTest, ZoneDbLabelsFollowTheBacksOffered) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  struct Case {
    const char* Name;
    const char* Coverage;
    int Offered, Deep;
    const char* Shown;  // labels 0..3: X on, o off, - hidden
    int DeepAfter;
  };
  // Label k stands for k deep backs, so n offered shows labels 0 to n. With 3 offered, a choice of
  // 5 is cut to 3 and label 3 lights: "oooX".
  const Case cases[] = {
      {"man, two offered, none chosen", "MAN", 2, 0, "Xoo-", 0},
      {"man, three offered, two chosen", "MAN", 3, 2, "ooXo", 2},
      {"man, none offered", "MAN", 0, 0, "X---", 0},
      {"man, above 3 becomes 3", "MAN", 3, 5, "oooX", 3},
      {"zone: no labels, no deep backs", "ZONE", 3, 2, "----", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    p.CoverageType = c.Coverage;
    p.ZoneDbChoices = c.Offered;
    p.DeepZoneBacks = c.Deep;
    b.ResetCoverDeepLabels();
    EXPECT_EQ(Shown(), c.Shown);
    EXPECT_EQ(b.CoverLabel.Visible, std::string(c.Coverage) == "MAN");
    // The reset also writes the corrected count back to the play state, not just to the labels.
    EXPECT_EQ(p.DeepZoneBacks, c.DeepAfter);
  }
}

TEST_F(BoardCoverageTest, ChoosingTheDeepBacks) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  // Row 0 is man coverage, which the labels need to be visible. The counts are set after it, so
  // they hold whatever the selection did.
  b.Select(b.CoverageList, 0);
  p.ZoneDbChoices = 3;
  p.DeepZoneBacks = 0;
  b.ResetCoverDeepLabels();
  // A choice is asked of the coverage assignment (which works out the spare men itself); the
  // run support goes.
  p.RunSupportOn = 1;
  b.CoverDeepLabel_Click(2);
  EXPECT_EQ(p.DeepZoneBacks, 2);
  EXPECT_EQ(p.DeepZoneBacksRequested, 2);
  EXPECT_EQ(p.RunSupportOn, 0);
  EXPECT_TRUE(On(b.CoverDeepLabel[2], 4));
  EXPECT_FALSE(On(b.CoverDeepLabel[0], 4));
  b.CoverDeepLabel_Click(1);
  EXPECT_EQ(p.DeepZoneBacksRequested, 1);
  // Label 1 was clicked last, so clicking it again repeats the current choice.
  const int most = 1;
  // The current choice beeps and changes nothing.
  const int beeps = prompter_.Beeps;
  b.CoverDeepLabel_Click(most);
  EXPECT_EQ(prompter_.Beeps, beeps + 1);
  EXPECT_EQ(p.DeepZoneBacks, most);
}

TEST_F(BoardCoverageTest, TheCoverListNamesEachReceiversCoverMan) {
  const PlayBoardForm& b = *board_;
  const Side& offence = w_->sides[3];
  const Side& defence = w_->sides[4];
  ASSERT_EQ(b.CoverList.Items.size(), 5u);
  for (int slot = 1; slot <= 5; ++slot) {
    SCOPED_TRACE(slot);
    const int receiver = offence.OffenseLineups[w_->play.OffensiveFormation][slot];
    const StatLine& real = offence.StatLines[1][receiver];
    // CoveredBy is indexed by the player's number, not his lineup slot; 0 means nobody covers him.
    const int cover = w_->play.CoveredBy[receiver];
    ASSERT_NE(cover, 0);  // precondition: man coverage covers each receiver of the fixture
    // A receiver without a catch shows 0.0 instead of dividing by zero; 150 yards on 12 catches
    // would show 12.5.
    const std::string perCatch =
        Format(real.Receptions != 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0.0, "#0.0");
    // Slots count from 1 and list rows from 0, so slot 1 is row 0.
    EXPECT_EQ(b.CoverList.Items[static_cast<std::size_t>(slot - 1)],
              Trim(offence.Players[receiver].ShortName.Get()) + " (" + std::to_string(real.Receptions) + "/" + perCatch +
                  ") vs " + Trim(defence.Players[cover].ShortName.Get()) +
                  Str(static_cast<int>(defence.PlayerExtras[cover].PassDefense)) + " " +
                  defence.Players[cover].DefPosition.Get());
  }
}

}  // namespace board_coverage_test
}  // namespace tf
