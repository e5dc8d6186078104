// The board's defence panel: the call labels with their refusals, the option labels, and the
// keyed and doubled lists.

#include <gtest/gtest.h>

#include <string>

#include "analysis/BoardFixture.h"
#include "game/finders/PlayPeople.h"

namespace tf {
namespace board_defense_test {

class BoardDefenseTest : public board_test::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // Defensive formation 3, whose backs each case sets.
    board_->Select(board_->DefensePlatoonList, 2);
  }
  void SetBacks(int backs) { w_->program.Formations.FormationDefensiveBacks[3] = backs; }
  int Offence(int slot) const { return w_->sides[3].OffenseLineups[w_->play.OffensiveFormation][slot]; }
  // Which labels of a group show on: "1" on, "0" off.
  template <typename Labels>
  std::string Looks(const Labels& labels, int first, int last) const {
    std::string s;
    for (int k = first; k <= last; ++k) s += On(labels[k], 4) ? '1' : '0';
    return s;
  }
};

TEST_F(BoardDefenseTest, KeyedAndDoubledCallsAreCheckedAndCompleted) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  GameState& g = w_->game;
  // The leading runner and receiver by real-life yards per game played plus one.
  Side& offence = w_->sides[3];
  offence.StatLines[1][Offence(4)].RushYards = 3000;
  offence.StatLines[1][Offence(3)].ReceivingYards = 3000;
  struct Case {
    const char* Name;
    int Label, Backs;
    bool RunSupport, KeyEnabled, DoubleEnabled;
    const char* Coverage;
    const char* Message;  // empty: accepted
    const char* Call;     // afterwards
    const char* Depth;
  };
  const Case cases[] = {
      {"keyed run, four backs", 5, 4, false, true, true, "MAN", "", "RUN", "NORMAL"},
      {"keyed run without the keyed list", 5, 4, false, false, true, "MAN", "You may not key a runner with this setup!",
       "BASIC", "NORMAL"},
      // The panel's repaint takes the keyed list away from five backs before the check.
      {"keyed run, five backs", 5, 5, false, true, true, "MAN", "You may not key a runner with this setup!", "BASIC",
       "NORMAL"},
      {"doubled pass, four backs", 6, 4, false, true, true, "MAN", "", "PASS", "NORMAL"},
      {"doubled pass without the doubled list", 6, 4, false, true, false, "MAN",
       "You don't have enough available players for double coverage!", "BASIC", "NORMAL"},
      // ... and the doubled list from three.
      {"doubled pass, three backs", 6, 3, false, true, true, "MAN",
       "You don't have enough available players for double coverage!", "BASIC", "NORMAL"},
      {"short pass in man", 7, 4, false, true, true, "MAN", "", "PASS", "TIGHT"},
      {"short pass in zone", 7, 4, false, true, true, "ZONE", "", "PASS", "SHORT"},
      {"long pass in man", 8, 4, false, true, true, "MAN", "", "PASS", "LOOSE"},
      {"long pass in zone", 8, 4, false, true, true, "ZONE", "", "PASS", "DEEP"},
      {"long pass, three backs", 8, 3, false, true, true, "MAN",
       "You may not call a PASS defense with fewer than 4 defensive backs!", "BASIC", "NORMAL"},
      {"short pass, the safety in run support", 7, 4, true, true, true, "ZONE",
       "You may not call a PASS defense with the FS in run support!", "BASIC", "NORMAL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetBacks(c.Backs);
    g.DefensiveCall = "BASIC";
    p.CoverageType = c.Coverage;
    p.CoverageDepth = "NORMAL";
    p.CoverageTightness = 2;
    p.RunSupportOn = c.RunSupport ? 1 : 0;
    p.KeyedRunner = 0;
    p.DoubleCoveredReceivers = {};
    b.KeyList.Enabled = c.KeyEnabled;
    b.DoubleList.Enabled = c.DoubleEnabled;
    const std::size_t before = prompter_.Shown().size();
    b.DefLabel_Click(c.Label);
    EXPECT_EQ(g.DefensiveCall, c.Call);
    EXPECT_EQ(p.CoverageDepth, c.Depth);
    if (std::string(c.Message).empty()) {
      EXPECT_EQ(prompter_.Shown().size(), before);
      // The labels still show the call as it was before the click.
      EXPECT_TRUE(b.DefLabel[0].BackColor == w_->league.TeamMisc[3].HomeForeColor);
    } else {
      ASSERT_EQ(prompter_.Shown().size(), before + 1);
      EXPECT_EQ(prompter_.Shown().back().Text, c.Message);
      EXPECT_EQ(prompter_.Shown().back().Title, "Illegal Play Call!");
    }
    const bool accepted = std::string(c.Message).empty();
    if (c.Label == 5) {
      EXPECT_EQ(p.KeyedRunner, accepted ? Offence(4) : 0);
      EXPECT_EQ(b.DoubleList.Enabled, !accepted && c.DoubleEnabled);
    }
    if (c.Label == 6) {
      EXPECT_EQ(p.DoubleCoveredReceivers[1], accepted ? Offence(3) : 0);
      EXPECT_EQ(p.CoverageType, accepted ? "MAN" : c.Coverage);
    }
    if (c.Label >= 7) {
      EXPECT_EQ(p.CoverageTightness, accepted ? 0 : 2);
    }
  }
}

TEST_F(BoardDefenseTest, OptionLabelsToggleTheirGlobals) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  // The disguised depth must differ from the real one.
  b.Select(b.CoverageList, 0);  // Man: the normal depth
  b.ShowCoverLabel_Click(1);
  EXPECT_EQ(p.CoverageTightness, 1);
  EXPECT_EQ(Looks(b.ShowCoverLabel, 1, 3), "100");
  b.ShowCoverLabel_Click(3);
  EXPECT_EQ(p.CoverageTightness, 3);
  EXPECT_EQ(Looks(b.ShowCoverLabel, 1, 3), "001");
  b.ShowCoverLabel_Click(3);
  EXPECT_EQ(p.CoverageTightness, 0);
  EXPECT_EQ(Looks(b.ShowCoverLabel, 1, 3), "000");
  b.ShowCoverLabel_Click(2);  // "Normal" over a normal depth: nothing
  EXPECT_EQ(p.CoverageTightness, 0);
  EXPECT_EQ(Looks(b.ShowCoverLabel, 1, 3), "000");
  b.Select(b.CoverageList, 6);  // Deep Zone
  b.ShowCoverLabel_Click(1);   // "Tight" over a deep zone: nothing either
  EXPECT_EQ(p.CoverageTightness, 0);
  b.ShowCoverLabel_Click(2);
  EXPECT_EQ(p.CoverageTightness, 2);
  EXPECT_EQ(Looks(b.ShowCoverLabel, 1, 3), "010");
  // A new coverage drops the disguise.
  b.Select(b.CoverageList, 5);
  EXPECT_EQ(p.CoverageTightness, 0);
  EXPECT_EQ(Looks(b.ShowCoverLabel, 1, 3), "000");

  struct Click {
    const char* Group;
    int Index;
    const char* Value;
    const char* Looks;
  };
  const Click clicks[] = {
      {"spread", 1, "IN", "10"},          {"spread", 2, "OUT", "01"},        {"spread", 2, "NORMAL", "00"},
      {"line", 3, "LEFT", "0010"},         {"line", 3, "NORMAL", "0000"},     {"line", 1, "INSIDE", "1000"},
      {"line", 4, "RIGHT", "0001"},        {"line", 2, "OUTSIDE", "0100"},    {"style", 1, "AGGRESSIVE", "10"},
      {"style", 2, "CONSERVATIVE", "01"}, {"style", 0, "CONSERVATIVE", "01"}, {"style", 2, "NORMAL", "00"},
  };
  for (const Click& c : clicks) {
    const std::string group = c.Group;
    SCOPED_TRACE(group + " " + std::to_string(c.Index));
    if (group == "spread") {
      b.CoverSpreadLabel_Click(c.Index);
      EXPECT_EQ(p.CoverSpread, c.Value);
      EXPECT_EQ(Looks(b.CoverSpreadLabel, 1, 2), c.Looks);
    } else if (group == "line") {
      b.DefLinePlayLabel_Click(c.Index);
      EXPECT_EQ(p.LinePlay, c.Value);
      EXPECT_EQ(Looks(b.DefLinePlayLabel, 1, 4), c.Looks);
    } else {
      b.StyleLabel_Click(c.Index);
      EXPECT_EQ(p.DefensiveStyle, c.Value);
      EXPECT_EQ(Looks(b.StyleLabel, 1, 2), c.Looks);
    }
  }
  // The repaint of the panel shows the globals again.
  p.LinePlay = "LEFT";
  b.SetGameBoardDefense();
  EXPECT_EQ(Looks(b.DefLinePlayLabel, 1, 4), "0010");
}

TEST_F(BoardDefenseTest, AKeyedRunnerAndDoubledReceiversExcludeEachOther) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  SetBacks(4);
  b.Select(b.DefensePlatoonList, 3);
  b.Select(b.DefensePlatoonList, 2);
  ASSERT_EQ(b.KeyList.Items.size(), 7u);
  EXPECT_EQ(b.KeyList.Items[2], "2 " + Trim(w_->sides[3].Players[Offence(2)].ShortName.Get()) + " " +
                                    w_->sides[3].Players[Offence(2)].OffPosition.Get());
  ASSERT_EQ(b.DoubleList.Items.size(), 6u);
  EXPECT_TRUE(b.KeyList.Enabled);
  EXPECT_TRUE(b.DoubleList.Enabled);
  b.Select(b.KeyList, 2);
  EXPECT_EQ(p.KeyedRunner, Offence(2));
  EXPECT_FALSE(b.DoubleList.Enabled);
  b.Select(b.KeyList, 0);
  EXPECT_EQ(p.KeyedRunner, 0);
  EXPECT_TRUE(b.DoubleList.Enabled);
  // Doubling a receiver takes the key away.
  b.Select(b.KeyList, 1);
  b.DoubleList.Enabled = true;
  b.ToggleDoubleRow(3);
  const int coverers = p.DoubleCoverBacks + p.DoubleCoverLinebackers;
  ASSERT_GE(coverers, 1);  // precondition: the fixture's defence has a man free to double
  EXPECT_EQ(p.DoubleCoveredReceivers[3], Offence(3));
  EXPECT_FALSE(b.DoubleList.IsSelected(0));
  EXPECT_EQ(b.KeyList.ListIndex, 0);
  EXPECT_EQ(p.KeyedRunner, 0);
  EXPECT_FALSE(b.KeyList.Enabled);
  // No more receivers than free defenders: the one too many is deselected at once.
  for (int row = 1; row <= 5; ++row)
    if (row != 3) b.ToggleDoubleRow(row);
  int doubled = 0;
  for (int row = 1; row <= 5; ++row) doubled += b.DoubleList.IsSelected(row) ? 1 : 0;
  EXPECT_EQ(doubled, std::min(coverers, 5));
  // "None" drops them all and gives the keyed list back.
  b.ToggleDoubleRow(0);
  EXPECT_EQ(p.DoubleCoveredReceivers, (Arr<int, 1, 6>{}));
  EXPECT_TRUE(b.KeyList.Enabled);
  // A zone takes the doubled list away.
  b.Select(b.CoverageList, 4);
  EXPECT_FALSE(b.DoubleList.Enabled);
}

TEST_F(BoardDefenseTest, TheFormationsBacksEnableTheLists) {
  PlayBoardForm& b = *board_;
  struct Case {
    int Backs;
    bool Key, Double;
  };
  for (const Case& c : {Case{3, true, false}, Case{4, true, true}, Case{5, false, true}}) {
    SCOPED_TRACE(c.Backs);
    w_->program.Formations.FormationDefensiveBacks[4] = c.Backs;
    b.Select(b.DefensePlatoonList, 3);
    EXPECT_EQ(b.KeyList.Enabled, c.Key);
    EXPECT_EQ(b.DoubleList.Enabled, c.Double);
    b.Select(b.DefensePlatoonList, 2);
  }
}

}  // namespace board_defense_test
}  // namespace tf
