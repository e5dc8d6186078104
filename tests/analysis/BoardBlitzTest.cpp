// The board's blitz list, its blitz options, the quarterback spy and the run support.

#include <gtest/gtest.h>

#include <string>

#include "analysis/BoardFixture.h"
#include "game/finders/PlayPeople.h"
#include "support/Numbers.h"

namespace tf {
namespace board_blitz_test {

class BoardBlitzTest : public board_test::BoardFixture {
 protected:
  Side& Defence() { return w_->sides[4]; }
  int DefenceIn(int slot) { return Defence().DefenseLineups[w_->play.DefensiveFormation][slot]; }
  std::string Position(int slot) const {
    const int index = MappedDefenseFormation(*w_, 4);
    return w_->program.Formations.DefenseSlotPositions[index][slot].Str();
  }
};

TEST_F(BoardBlitzTest, BlitzRowsShowTheRateAndTheOverusedBlitzer) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  const int first = p.FirstBlitzerSlot;
  ASSERT_GT(first, 1);  // precondition: the fixture's formation has linemen
  const int player = DefenceIn(first);
  const std::string surname = SurnameOf(Defence(), player);
  struct Case {
    const char* Name;
    int Rush, Blitzes, Plays;
    bool Narrow;
    const char* Tail;  // after the position, the surname and a blank
  };
  const Case cases[] = {
      {"10 of 30 with pass rush 4: past 3 blitzes and 32%", 4, 10, 30, false, " 4   33%!"},
      {"8 of 25 is 32%: not above", 4, 8, 25, false, " 4   32%"},
      {"2 blitzes are below the 3 least", 4, 2, 4, false, " 4   50%"},
      {"pass rush 10: at least 5 blitzes, above 35%", 10, 5, 14, false, " 10   36%!"},
      {"pass rush 10: 4 blitzes are too few", 10, 4, 8, false, " 10   50%"},
      {"no pass rush, no blitz", 0, 0, 30, false, ""},
      {"blitzes without plays", 2, 3, 0, false, " 2   0%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Defence().PlayerExtras[player].PassRush = static_cast<std::uint8_t>(c.Rush);
    Defence().PlayerRatings[player].Blitzes[3] = static_cast<std::int16_t>(c.Blitzes);
    Defence().PlayerRatings[player].TeamDefensivePlays[3] = static_cast<std::int16_t>(c.Plays);
    b.SetGameBoardBlitzList();
    ASSERT_FALSE(b.BlitzList.Items.empty());
    EXPECT_EQ(b.BlitzList.Items[0], Position(first) + " " + surname + " " + c.Tail);
  }
  // On a narrow screen (here below 25000 twips wide, though 16:9) a blitzer's surname is cut
  // to seven letters.
  screen_.Size.WidthPixels = 1600;
  screen_.Size.HeightPixels = 900;
  Defence().PlayerLastName[player] = "Longsurname";
  b.SetGameBoardBlitzList();
  EXPECT_EQ(b.BlitzList.Items[0].substr(0, Position(first).size() + 9), Position(first) + " Longsur ");
}

TEST_F(BoardBlitzTest, LineSlotsGetNoRowAndNineRowsAtMost) {
  PlayBoardForm& b = *board_;
  const int index = MappedDefenseFormation(*w_, 4);
  FormationTables& t = w_->program.Formations;
  // Two linemen: the nine others are listed.
  t.FormationLinemen[index] = 2;
  for (int slot = 3; slot <= 11; ++slot) t.DefenseSlotPositions[index][slot] = slot <= 6 ? "LB" : "CB";
  b.SetGameBoardBlitzList();
  ASSERT_EQ(b.BlitzList.Items.size(), 9u);
  // One linemen: still nine rows.
  t.FormationLinemen[index] = 1;
  t.DefenseSlotPositions[index][2] = "LB";
  b.SetGameBoardBlitzList();
  EXPECT_EQ(b.BlitzList.Items.size(), 9u);
  EXPECT_EQ(w_->play.BlitzListPlayer[9], DefenceIn(10));
  // A tackle among them gets no row; the rows after him name the players listed.
  t.DefenseSlotPositions[index][3] = "DT";
  b.SetGameBoardBlitzList();
  EXPECT_EQ(b.BlitzList.Items.size(), 9u);
  EXPECT_EQ(w_->play.BlitzListPlayer[1], DefenceIn(2));
  EXPECT_EQ(w_->play.BlitzListPlayer[2], DefenceIn(4));
  b.BlitzList_Click(1);
  EXPECT_EQ(w_->play.Blitzing[DefenceIn(4)], 1);
  EXPECT_EQ(w_->play.Blitzing[DefenceIn(3)], 0);
}

TEST_F(BoardBlitzTest, BlitzersAndTheShownBlitzExcludeEachOther) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  const int one = p.BlitzListPlayer[1];
  const int two = p.BlitzListPlayer[2];
  b.BlitzList_Click(0);
  b.BlitzList_Click(1);
  EXPECT_EQ(p.BlitzerCount, 2);
  EXPECT_EQ(p.Blitzing[one], 1);
  EXPECT_EQ(p.Blitzing[two], 1);
  EXPECT_TRUE(b.BlitzList.IsSelected(1));
  b.BlitzList_Click(1);  // a second click calls him off
  EXPECT_EQ(p.BlitzerCount, 1);
  EXPECT_EQ(p.Blitzing[two], 0);
  EXPECT_EQ(p.BlitzerFlags[2], 0);
  // "Show" takes every blitzer away and empties the selection.
  b.BlitzOptionLabel_Click(2);
  EXPECT_EQ(p.BlitzOption, 2);
  EXPECT_TRUE(On(b.BlitzOptionLabel[2], 4));
  EXPECT_EQ(p.BlitzerCount, 0);
  EXPECT_EQ(p.Blitzing[one], 0);
  EXPECT_FALSE(b.BlitzList.IsSelected(0));
  // A blitzer afterwards switches "Show" off.
  b.BlitzList_Click(0);
  EXPECT_EQ(p.BlitzOption, 0);
  EXPECT_FALSE(On(b.BlitzOptionLabel[2], 4));
  EXPECT_EQ(p.BlitzerCount, 1);
  // "Delay" on and off.
  b.BlitzOptionLabel_Click(1);
  EXPECT_EQ(p.BlitzOption, 1);
  EXPECT_TRUE(On(b.BlitzOptionLabel[1], 4));
  b.BlitzOptionLabel_Click(1);
  EXPECT_EQ(p.BlitzOption, 0);
  EXPECT_FALSE(On(b.BlitzOptionLabel[1], 4));
}

TEST_F(BoardBlitzTest, TheSpyIsALinebackerOrSuchAndKeptWhileHeStays) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  // The candidates: the players after the linemen whose own position is not a lineman's or a
  // back's.
  std::vector<int> expected = {0};
  for (int slot = p.FirstBlitzerSlot; slot <= 11; ++slot) {
    const std::string code = DefPositionOf(Defence(), DefenceIn(slot)).Str();
    if (code != "DE" && code != "DT" && code != "DL" && code != "CB" && code != "S" && code != "DB")
      expected.push_back(DefenceIn(slot));
  }
  ASSERT_GE(expected.size(), 2u);  // precondition: the fixture's defence has a linebacker
  EXPECT_EQ(b.QbSpyCandidates, expected);
  EXPECT_EQ(b.QBspyList.Items[0], "None");
  EXPECT_EQ(b.QBspyList.Items[1],
            DefPositionOf(Defence(), expected[1]).Str() + " " + Trim(Defence().Players[expected[1]].ShortName.Get()));
  b.Select(b.QBspyList, 1);
  EXPECT_EQ(p.QbSpyPlayer[4], expected[1]);
  // The repaint keeps him.
  b.SetGameBoardDefense();
  EXPECT_EQ(b.QBspyList.ListIndex, 1);
  EXPECT_EQ(p.QbSpyPlayer[4], expected[1]);
  // Made a cornerback, he is no candidate: the list falls back to "None".
  Defence().Players[expected[1]].DefPosition = "CB";
  b.SetGameBoardDefense();
  EXPECT_EQ(b.QBspyList.ListIndex, 0);
  EXPECT_EQ(p.QbSpyPlayer[4], 0);
}

TEST_F(BoardBlitzTest, RunSupportBringsTheFreeSafetyUp) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  ASSERT_TRUE(b.RunSupportCheck.Visible);  // precondition: the fixture's 4-3 has a free safety
  const int safety = DefenceIn(p.FreeSafetyLineupSlot);
  EXPECT_EQ(b.RunSupportCheck.Caption, " " + SurnameOf(Defence(), safety) + " ");
  b.RunSupportCheck_Click();
  EXPECT_EQ(p.RunSupportOn, 1);
  EXPECT_TRUE(On(b.RunSupportCheck, 4));
  // A pass defence is refused while he supports the run.
  b.DefLabel_Click(2);
  EXPECT_EQ(prompter_.Shown().back().Text, "You may not call a PASS defense with the FS in run support!");
  b.RunSupportCheck_Click();
  EXPECT_EQ(p.RunSupportOn, 0);
  EXPECT_FALSE(On(b.RunSupportCheck, 4));
}

}  // namespace board_blitz_test
}  // namespace tf
