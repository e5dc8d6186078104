// The board's special formations and its "W" and "BK" marks over the fixture league.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/BoardFixture.h"
#include "game/finders/PlayPeople.h"

namespace tf {
namespace board_formations_test {

class BoardFormationsTest : public board_test::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // Formation 3: two backs, two receivers and a tight end unless a case says otherwise.
    board_->Select(board_->OffensePlatoonList, 2);
    SetCounts(2, 2, 1);
  }

  void SetCounts(int backs, int receivers, int tightEnds) {
    FormationTables& t = w_->program.Formations;
    t.FormationRunningBacks[3] = backs;
    t.FormationWideReceivers[3] = receivers;
    t.FormationTightEnds[3] = tightEnds;
  }

  GamePlanRecord& Plan() { return w_->league.GamePlans[2]; }

  // "1" for each mark shown, "0" for each hidden.
  static std::string Shown(std::initializer_list<const Control*> marks) {
    std::string s;
    for (const Control* c : marks) s += c->Visible ? '1' : '0';
    return s;
  }
  std::string WideMarks() const {
    const PlayBoardForm& b = *board_;
    return Shown({&b.RbWideCheck[1], &b.RbWideCheck[2], &b.RbWideCheck[3], &b.TeWideCheck[1], &b.TeWideCheck[2],
                  &b.TeWideCheck[3]});
  }
  std::string BlockerMarks() const {
    const PlayBoardForm& b = *board_;
    return Shown({&b.ExtraPassBlockerLabel[1], &b.ExtraPassBlockerLabel[2], &b.ExtraPassBlockerLabel[3],
                  &b.ExtraPassBlockerLabel[4], &b.ExtraPassBlockerLabel[5]});
  }
  bool On(const Control& mark) const { return BoardFixture::On(mark, 3); }
};

TEST_F(BoardFormationsTest, SpecialFormationsAreCheckedAgainstTheFormation) {
  struct Case {
    const char* Name;
    int Backs, Receivers, TightEnds, WideBack;
    int TwoBackSet, FullHouse;
    int Row;
    int Special;  // SpecialFormation afterwards
    int ListRow;  // the list's row afterwards
    const char* Message;
  };
  const Case cases[] = {
      {"I-formation with two backs", 2, 2, 1, 0, 0, 0, 1, 1, 1, ""},
      {"I-formation with a back split wide: split backs, whatever the plan", 2, 2, 1, 1, 4, 0, 1, 0, 0,
       "You must have two RB's for this formation!"},
      {"RB snap needs a back", 0, 4, 1, 0, 0, 0, 5, 0, 0, "This formation requires a Running Back!"},
      {"RB snap with one back", 1, 3, 1, 0, 0, 0, 5, 5, 5, ""},
      {"WR snap needs a receiver", 2, 0, 3, 0, 0, 0, 6, 0, 0, "This formation requires a Wide Receiver!"},
      {"trips need three receivers: the plan's two-back set returns", 2, 2, 1, 0, 1, 0, 2, 1, 1,
       "You must have three WR's for this formation!"},
      {"trips without two backs: nothing of the plan", 1, 2, 2, 0, 1, 0, 3, 0, 0,
       "You must have three WR's for this formation!"},
      {"trips right with three receivers", 1, 3, 1, 0, 0, 0, 3, 3, 3, ""},
      {"unbalanced line needs one tight end", 1, 2, 2, 0, 0, 0, 4, 0, 0, "You must have 1 TE for this formation!"},
      {"unbalanced line", 2, 2, 1, 0, 0, 0, 4, 4, 4, ""},
      {"three backs take the plan's full house (2: the single wing)", 3, 1, 1, 0, 0, 2, 6, 7, 6, ""},
      {"three backs, full house 3", 3, 3, 0, 0, 0, 3, 2, 9, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PlayBoardForm& b = *board_;
    PlayState& p = w_->play;
    SetCounts(c.Backs, c.Receivers, c.TightEnds);
    Plan().DefaultTwoBackSet = static_cast<std::uint8_t>(c.TwoBackSet);
    Plan().FullHouseBackfield = static_cast<std::uint8_t>(c.FullHouse);
    b.SpecialFormationsList.ListIndex = 0;
    p.SpecialFormation = 0;
    p.RbWideFlags = {};
    p.RbWideFlags[1] = c.WideBack;
    const std::size_t before = prompter_.Shown().size();
    b.Select(b.SpecialFormationsList, c.Row);
    EXPECT_EQ(p.SpecialFormation, c.Special);
    EXPECT_EQ(b.SpecialFormationsList.ListIndex, c.ListRow);
    if (std::string(c.Message).empty()) {
      EXPECT_EQ(prompter_.Shown().size(), before);
    } else {
      ASSERT_EQ(prompter_.Shown().size(), before + 1);
      EXPECT_EQ(prompter_.Shown().back().Text, c.Message);
      EXPECT_EQ(prompter_.Shown().back().Title, c.Message);
    }
  }
}

TEST_F(BoardFormationsTest, TripsWithOneTightEndPlayStrongToTheOtherSide) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  SetCounts(1, 3, 1);
  p.StrongSide = "L";
  b.Select(b.SpecialFormationsList, 2);  // Trips Left
  EXPECT_EQ(p.StrongSide, "R");
  b.Select(b.SpecialFormationsList, 3);  // Trips Right
  EXPECT_EQ(p.StrongSide, "L");
  // With two tight ends the side stays.
  b.Select(b.SpecialFormationsList, 0);
  SetCounts(0, 3, 2);
  b.Select(b.SpecialFormationsList, 2);
  EXPECT_EQ(p.StrongSide, "L");
}

TEST_F(BoardFormationsTest, TheOffenceTeamStartsFromItsPlansTwoBackSet) {
  // Team 2's plan (loaded with the team) gives its two-back formations the I-formation.
  board_->Select(board_->OffensePlatoonList, 0);
  board_->Select(board_->SpecialFormationsList, 0);
  board_->Form_Activate();
  ASSERT_EQ(RunningBacks(*w_, MappedOffenseFormation(*w_, 3)), 2);  // precondition of the fixture
  ASSERT_EQ(Plan().DefaultTwoBackSet, 1);
  EXPECT_EQ(w_->play.SpecialFormation, 1);
  EXPECT_EQ(board_->SpecialFormationsList.ListIndex, 1);
  EXPECT_TRUE(prompter_.Shown().empty());
}

TEST_F(BoardFormationsTest, MarksStandBesideTheBacksAndTightEnds) {
  PlayBoardForm& b = *board_;
  struct Case {
    const char* Name;
    int Backs, Receivers, TightEnds, Special;
    const char* Wide;      // backs 1..3, tight ends 1..3
    const char* Blockers;  // slots 1..5
  };
  const Case cases[] = {
      {"two backs, a tight end", 2, 2, 1, 0, "110100", "11001"},
      {"a direct snap: no mark for the back in slot 1", 2, 2, 1, 5, "010100", "01001"},
      {"three backs: two marks on the board, two blockers", 3, 1, 1, 0, "110100", "11001"},
      {"three tight ends: two of them may block", 1, 1, 3, 0, "100111", "10110"},
      {"four receivers and no back", 0, 4, 1, 0, "000100", "00001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetCounts(c.Backs, c.Receivers, c.TightEnds);
    for (int slot = 1; slot <= 5; ++slot) {
      const std::string pos = slot <= c.Backs ? "RB" : slot <= c.Backs + c.Receivers ? "WR" : "TE";
      w_->program.Formations.OffenseSlotPositions[3][slot] = pos;
    }
    w_->play.SpecialFormation = c.Special;
    b.SetGameBoardOffense();
    EXPECT_EQ(WideMarks(), c.Wide);
    EXPECT_EQ(BlockerMarks(), c.Blockers);
    // The marks stand 20 twips right of the player labels, the "BK" 40 past the "W", on the row
    // of their player.
    const double column = b.PlayerLabel[1].Right() + 20;
    for (int slot = 1; slot <= 5; ++slot) {
      const Control& mark = b.ExtraPassBlockerLabel[slot];
      EXPECT_EQ(w_->play.PassBlockCandidates[slot], mark.Visible ? OffensePlayerIn(*w_, 3, 3, slot) : 0) << slot;
      if (!mark.Visible) continue;
      EXPECT_DOUBLE_EQ(mark.Left, column + b.RbWideCheck[1].Width + 40);
      EXPECT_DOUBLE_EQ(mark.Top, b.PlayerLabel[slot].Top);
    }
    if (b.RbWideCheck[2].Visible) {
      EXPECT_DOUBLE_EQ(b.RbWideCheck[2].Top, b.PlayerLabel[2].Top);
    }
    if (b.TeWideCheck[1].Visible) {
      EXPECT_DOUBLE_EQ(b.TeWideCheck[1].Left, column);
    }
  }
}

TEST_F(BoardFormationsTest, AWideMarkAndABlockerMarkExcludeEachOther) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  for (int slot = 1; slot <= 5; ++slot)
    w_->program.Formations.OffenseSlotPositions[3][slot] = slot <= 2 ? "RB" : slot <= 4 ? "WR" : "TE";
  b.SetGameBoardOffense();
  // The carrier in slot 1, split wide, is given the receivers' plays.
  b.RbWideCheck_Click(1);
  EXPECT_EQ(p.RbWideFlags[1], 1);
  EXPECT_TRUE(On(b.RbWideCheck[1]));
  EXPECT_FALSE(On(b.ExtraPassBlockerLabel[1]));
  ASSERT_FALSE(b.RunList.Items.empty());
  EXPECT_EQ(b.RunList.Items[0].substr(0, 11), "End Around ");
  // Keeping him in to block brings him back from the wing.
  b.ExtraPassBlockerLabel_Click(1);
  EXPECT_EQ(p.ExtraBlockerFlags[1], 1);
  EXPECT_EQ(p.RbWideFlags[1], 0);
  EXPECT_FALSE(On(b.RbWideCheck[1]));
  EXPECT_TRUE(On(b.ExtraPassBlockerLabel[1]));
  EXPECT_EQ(b.RunList.Items[0].substr(0, 11), "Draw       ");
  // Splitting him wide again drops the block.
  b.RbWideCheck_Click(1);
  EXPECT_EQ(p.ExtraBlockerFlags[1], 0);
  EXPECT_FALSE(On(b.ExtraPassBlockerLabel[1]));
  // The tight end in slot 5: his block takes him in from the wing; a second click releases him.
  b.TeWideCheck_Click(1);
  EXPECT_EQ(p.TeWideFlags[1], 1);
  EXPECT_TRUE(On(b.TeWideCheck[1]));
  b.ExtraPassBlockerLabel_Click(5);
  EXPECT_EQ(p.TeWideFlags[1], 0);
  EXPECT_FALSE(On(b.TeWideCheck[1]));
  EXPECT_EQ(p.ExtraBlockerFlags[5], 1);
  b.ExtraPassBlockerLabel_Click(5);
  EXPECT_EQ(p.ExtraBlockerFlags[5], 0);
  // Hidden marks take no clicks: the second tight end's, and a third back's.
  b.TeWideCheck_Click(2);
  b.RbWideCheck_Click(3);
  EXPECT_EQ(p.TeWideFlags[2], 0);
  EXPECT_EQ(p.RbWideFlags[3], 0);
  // An I-formation ends when a back is split wide.
  b.RbWideCheck_Click(1);
  ASSERT_EQ(p.RbWideFlags[1], 0);
  b.Select(b.SpecialFormationsList, 1);
  ASSERT_EQ(p.SpecialFormation, 1);
  b.RbWideCheck_Click(2);
  EXPECT_EQ(p.SpecialFormation, 0);
  EXPECT_EQ(b.SpecialFormationsList.ListIndex, 0);
  EXPECT_EQ(p.RbWideFlags[2], 1);
}

// Accepting a special formation clears the wide flags with the option labels and leaves the
// blockers: a back kept in to block stays in, his mark on, for the estimates and test runs.
TEST_F(BoardFormationsTest, ASpecialFormationKeepsTheBlockersAndClearsTheWideFlags) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  for (int slot = 1; slot <= 5; ++slot)
    w_->program.Formations.OffenseSlotPositions[3][slot] = slot <= 2 ? "RB" : slot <= 4 ? "WR" : "TE";
  b.SetGameBoardOffense();
  b.ExtraPassBlockerLabel_Click(2);
  b.TeWideCheck_Click(1);
  ASSERT_EQ(p.ExtraBlockerFlags[2], 1);
  ASSERT_EQ(p.TeWideFlags[1], 1);
  const int kept = p.PassBlockCandidates[2];
  ASSERT_NE(kept, 0);
  b.Select(b.SpecialFormationsList, 4);  // Unbalanced Line: one tight end, accepted
  ASSERT_EQ(p.SpecialFormation, 4);
  EXPECT_EQ(p.ExtraBlockerFlags[2], 1);
  EXPECT_EQ(p.PassBlockCandidates[2], kept);
  EXPECT_TRUE(On(b.ExtraPassBlockerLabel[2]));
  EXPECT_TRUE(b.ExtraPassBlockerLabel[2].Visible);
  EXPECT_EQ(p.TeWideFlags[1], 0);
  EXPECT_EQ(p.TeWidePlayers[1], 0);
  EXPECT_FALSE(On(b.TeWideCheck[1]));
  // A refused choice leaves them too.
  b.Select(b.SpecialFormationsList, 2);  // Trips Left: two receivers only
  EXPECT_EQ(p.ExtraBlockerFlags[2], 1);
  EXPECT_TRUE(On(b.ExtraPassBlockerLabel[2]));
}

// A "BK" mark carries the general hint until it is offered for a player, who then names himself.
TEST_F(BoardFormationsTest, ABlockerMarkHintsUntilItIsOffered) {
  PlayBoardForm& b = *board_;
  for (int slot = 1; slot <= 5; ++slot)
    w_->program.Formations.OffenseSlotPositions[3][slot] = slot <= 2 ? "RB" : slot <= 4 ? "WR" : "TE";
  b.SetGameBoardOffense();
  ASSERT_EQ(BlockerMarks(), "11001");
  for (int slot : {3, 4}) EXPECT_EQ(b.ExtraPassBlockerLabel[slot].ToolTip, " Hold this player in to provide extra pass blocking. ") << slot;
  EXPECT_EQ(b.ExtraPassBlockerLabel[5].ToolTip.substr(0, 6), " Keep ");
}

TEST_F(BoardFormationsTest, TheOpeningHidesTheMarks) {
  EXPECT_EQ(WideMarks(), "110100");  // shown by the formation chosen in the set-up
  board_->Form_Activate();
  EXPECT_EQ(WideMarks(), "000000");
  EXPECT_EQ(BlockerMarks().substr(0, 4), "0000");
}

}  // namespace board_formations_test
}  // namespace tf
