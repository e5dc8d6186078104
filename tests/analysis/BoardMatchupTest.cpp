// The board's match-up panel: the receivers and their cover men, the preferences and custom
// depths, the backs left deep, the free safety, the reset, the rotation and the cornerbacks'
// swap. The fixture's offence (team 2, formation 1) has backs Pembrook and Yardley, wide
// receivers Gaines and Calder and tight end Rowe in slots 1..5; its defence (team 3, the 4-3)
// has linebackers Upton, Dorsey, Sawyer in slots 5..7, corners Orton and Yardley in 8 and 9 and
// safeties Landry and Vance (the free safety) in 10 and 11.

#include <gtest/gtest.h>

#include <string>

#include "analysis/BoardFixture.h"
#include "game/finders/PlayPeople.h"

namespace tf {
namespace board_matchup_test {

// Roster indexes of the fixture's players.
constexpr int kPembrook = 2, kGaines = 4, kCalder = 3, kRowe = 6;
constexpr int kUpton = 16, kDorsey = 17, kOrton = 19, kYardley = 20, kLandry = 22, kVance = 21;

class BoardMatchupTest : public board_test::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    board_->MatchCommandLabel_Click();
  }
  Side& Offence() { return w_->sides[3]; }
  Side& Defence() { return w_->sides[4]; }
  int& Grade(int receiver) { return w_->play.CoverageGrades[3][receiver]; }
  std::array<int, 5> Grades() {
    std::array<int, 5> g{};
    for (int slot = 1; slot <= 5; ++slot) g[slot - 1] = Grade(Offence().OffenseLineups[1][slot]);
    return g;
  }
  int FreeSafetyPlanSlot() { return w_->league.GamePlans[3].FreeSafetySlots[w_->play.DefensiveFormation]; }
};

TEST_F(BoardMatchupTest, ThePanelOpensCentredInTheDefenceFrameAndHides) {
  PlayBoardForm& b = *board_;
  EXPECT_TRUE(b.MatchupPicture.Visible);
  // 4425 twips wide in the 4545 of the frame at 15000, 50 twips below its top at 120.
  EXPECT_EQ(b.MatchupPicture.Left, 15060);
  EXPECT_EQ(b.MatchupPicture.Top, 170);
  // While it shows, a blitzer and a formation change show the new assignment.
  b.BlitzList_Click(0);  // Upton, who covered Pembrook
  EXPECT_EQ(b.MatchUpLabel[11].Caption, "OLB  Upton\r*** BLITZING ***");
  b.Select(b.DefensePlatoonList, 3);  // the 3-3 nickel: five backs for the free safety
  EXPECT_EQ(b.FreeSafetySlotList.Items.size(), 5u);
  b.HideMatchupsCommand_Click();
  EXPECT_FALSE(b.MatchupPicture.Visible);
  // A new offence closes the panel that "Man Match" opened.
  b.MatchCommandLabel_Click();
  b.Select(b.TeamListOffense, b.TeamListOffense.ListIndex == 0 ? 1 : 0);
  EXPECT_FALSE(b.MatchupPicture.Visible);
}

TEST_F(BoardMatchupTest, EachPreferenceRowStoresItsClass) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  // Rows 0..7 are classes 1..8; a row outside them stores nothing.
  const struct {
    int Row, Grade;
  } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 8}, {-1, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Row);
    p.SpareManDefenders = 2;
    p.BallCarrier = kPembrook;
    b.CoverPrefList[3].ListIndex = -2;
    b.Select(b.CoverPrefList[3], c.Row);
    EXPECT_EQ(Grade(kGaines), c.Grade);
    EXPECT_EQ(p.BallCarrier, kPembrook);
    if (c.Row >= 0 && c.Row <= 7) {
      EXPECT_EQ(p.SpareManDefenders, 0);
      EXPECT_EQ(b.CoverPrefList[3].ListIndex, c.Row);
    }
  }
}

TEST_F(BoardMatchupTest, ChosenClassesStayAndUnchosenOnesAreGradedAgain) {
  PlayBoardForm& b = *board_;
  EXPECT_EQ(Grades(), (std::array<int, 5>{7, 7, 1, 2, 2}));
  Grade(kPembrook) = 8;  // "Don't Cover"
  Grade(kGaines) = 7;    // "vs LB"
  Grade(kCalder) = -1;   // after a reset
  Grade(kRowe) = 0;      // never graded
  b.DisplayCoverageGameboard();
  EXPECT_EQ(Grades(), (std::array<int, 5>{8, 7, 7, 2, 5}));
  EXPECT_EQ(b.CoverPrefList[1].ListIndex, 7);
  EXPECT_EQ(b.CoverPrefList[3].ListIndex, 6);
}

TEST_F(BoardMatchupTest, EachDepthRowStoresItsDepthAndCustomManTakesIt) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  const long kYellow = Rgb(255, 255, 192);
  const struct {
    const char* Name;
    int Coverage, Row;
    int Depth;
    long Back;
    const char* CoverageDepth;
  } cases[] = {
      {"man: tight stored, depth stays", 0, 1, 1, kYellow, "NORMAL"},
      {"man: loose stored", 0, 2, 2, kYellow, "NORMAL"},
      {"custom man with a tight receiver", 3, 1, 1, kYellow, "CUSTOM"},
      {"custom man with a loose receiver", 3, 2, 2, kYellow, "CUSTOM"},
      {"custom man with nobody tight or loose is plain man", 3, 0, 0, kWhite, "NORMAL"},
      {"a row beyond Loose stores nothing", 3, 3, 0, kWhite, "NORMAL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    p.CustomCoverageDepth = {};
    b.CustomDepthList[5].ListIndex = -1;
    b.Select(b.CoverageList, c.Coverage);
    b.Select(b.CustomDepthList[5], c.Row);
    EXPECT_EQ(p.CustomCoverageDepth[kRowe], c.Depth);
    EXPECT_EQ(b.CustomDepthList[5].BackColor, c.Back);
    EXPECT_EQ(p.CoverageDepth, c.CoverageDepth);
  }
}

TEST_F(BoardMatchupTest, ReceiversAndCoverMenReadAsTheirMatchUps) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  const struct {
    const char* Name;
    int Slot, Receiver, Rating, Cover, PassDefense;
    bool Blitzes;
    const char* ReceiverText;
    const char* CoverText;
  } cases[] = {
      {"a tight end 6 above his cover man", 5, kRowe, 9, kLandry, 3, false, "TE   Rowe   9\rAvg 10.4  Dbl 25%",
       "S  Landry  3\r*** MISMATCH ***"},
      {"a tight end 5 above is no mismatch", 5, kRowe, 9, kLandry, 4, false, "TE   Rowe   9\rAvg 10.4  Dbl 25%",
       "S  Landry  4"},
      {"ratings above 10 read 10+", 5, kRowe, 12, kLandry, 11, false, "TE   Rowe   10+\rAvg 10.4  Dbl 25%",
       "S  Landry  10+"},
      {"a wide receiver on a linebacker, whatever the ratings", 3, kGaines, 1, kDorsey, 9, false,
       "WR   Gaines   1\rAvg 14.3  Dbl 25%", "ILB  Dorsey  9\r*** MISMATCH ***"},
      {"a wide receiver on a safety", 3, kGaines, 9, kLandry, 5, false, "WR   Gaines   9\rAvg 14.3  Dbl 25%",
       "S  Landry  5\r*** MISMATCH ***"},
      {"a wide receiver on a corner", 3, kGaines, 9, kOrton, 4, false, "WR   Gaines   9\rAvg 14.3  Dbl 25%",
       "CB  Orton  4"},
      {"a wide receiver far above his corner", 3, kGaines, 10, kOrton, 4, false,
       "WR   Gaines   10\rAvg 14.3  Dbl 25%", "CB  Orton  4\r*** MISMATCH ***"},
      {"a blitzing cover man", 1, kPembrook, 4, kUpton, 3, true, "RB   Pembrook   4\rAvg 7.5  Dbl 25%",
       "OLB  Upton\r*** BLITZING ***"},
      {"nobody", 1, kPembrook, 4, 0, 0, false, "RB   Pembrook   4\rAvg 7.5  Dbl 25%", "*** UNCOVERED ***"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Offence().PlayerExtras[c.Receiver].Receiving = static_cast<std::uint8_t>(c.Rating);
    Offence().DoubleCoveredPct[c.Receiver] = 25;
    p.CoveredBy[c.Receiver] = c.Cover;
    p.Blitzing = {};
    if (c.Cover != 0) {
      Defence().PlayerExtras[c.Cover].PassDefense = static_cast<std::uint8_t>(c.PassDefense);
      p.Blitzing[c.Cover] = c.Blitzes ? 1 : 0;
    }
    b.DisplayCoverageGameboard();
    EXPECT_EQ(b.MatchUpLabel[c.Slot].Caption, c.ReceiverText);
    EXPECT_EQ(b.MatchUpLabel[c.Slot + 10].Caption, c.CoverText);
  }
  // The yards per catch round half away from zero: 49 yards on 4 catches read 12.3.
  Offence().StatLines[1][kRowe].Receptions = 4;
  Offence().StatLines[1][kRowe].ReceivingYards = 49;
  b.DisplayCoverageGameboard();
  EXPECT_EQ(b.MatchUpLabel[5].Caption.substr(b.MatchUpLabel[5].Caption.find('\r')), "\rAvg 12.3  Dbl 25%");
  // Receivers in the offence's colours, cover men in the defence's.
  EXPECT_EQ(b.MatchUpLabel[2].BackColor, w_->league.TeamMisc[2].HomeBackColor);
  EXPECT_EQ(b.MatchUpLabel[12].ForeColor, w_->league.TeamMisc[3].HomeForeColor);
}

TEST_F(BoardMatchupTest, TheZoneLineNamesTheBacksLeftDeep) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  const struct {
    const char* Name;
    int Uncovered;  // receiver whose cover man is taken off him (0 none)
    int Blitzer;
    int RunSupport;
    const char* Line;
  } cases[] = {
      {"the free safety alone", 0, 0, 0, "Zone DB(s): Vance"},
      {"a corner freed joins him", kCalder, 0, 0, "Zone DB(s): Orton, Vance"},
      {"the free safety blitzing", 0, kVance, 0, "Zone DB(s): NONE"},
      {"the free safety in run support", 0, 0, 1, "Zone DB(s): NONE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    b.ResetCoverCommand_Click();
    if (c.Uncovered != 0) p.CoveredBy[c.Uncovered] = 0;
    if (c.Blitzer != 0) p.Blitzing[c.Blitzer] = 1;
    p.RunSupportOn = c.RunSupport;
    b.DisplayCoverageGameboard();
    EXPECT_EQ(b.ZoneDbLabel.Caption, c.Line);
  }
}

TEST_F(BoardMatchupTest, TheFreeSafetyListStoresTheFormationsSafety) {
  PlayBoardForm& b = *board_;
  const std::vector<std::string> rows = {"CB Marcus Orton", "CB Aaron Yardley", " S " + Trim(Defence().PlayerFirstName[kLandry]) + " Landry",
                                         " S Gavin Vance"};
  EXPECT_EQ(b.FreeSafetySlotList.Items, rows);
  EXPECT_TRUE(b.FreeSafetySlotList.Enabled);
  EXPECT_EQ(b.FreeSafetySlotList.Text, " S Gavin Vance");
  EXPECT_EQ(b.FreeSafetySlotList.ListIndex, 3);
  // The rows follow the 4 linemen and 3 linebackers: row r is slot r + 8; a row past the
  // list stores nothing.
  const struct {
    int Row, Slot;
  } cases[] = {{0, 8}, {2, 10}, {3, 11}, {4, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Row);
    b.Select(b.FreeSafetySlotList, c.Row);
    EXPECT_EQ(FreeSafetyPlanSlot(), c.Slot);
    EXPECT_EQ(w_->play.FreeSafetyLineupSlot, c.Slot);
  }
  EXPECT_EQ(b.FreeSafetySlotList.Text, " S Gavin Vance");
  // Three backs (the 4-4 stack): no choice.
  b.Select(b.DefensePlatoonList, 10);
  EXPECT_FALSE(b.FreeSafetySlotList.Enabled);
}

TEST_F(BoardMatchupTest, ResetRegradesClearsTheBlitzAndPutsTheSafetyOnTheFourthBack) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  const struct {
    const char* Name;
    int Formation;  // row of the defence's formation list
    int SafetySlot;
  } cases[] = {{"the 4-3: the fourth back is slot 4 + 3 + 4", 0, 11},
               {"the 5-2: slot 5 + 2 + 4", 2, 11},
               {"the 3-3 nickel: slot 3 + 3 + 4", 3, 10},
               {"the 4-4 stack has 3 backs: none", 10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    b.Select(b.DefensePlatoonList, c.Formation);
    for (int slot = 1; slot <= 5; ++slot) Grade(Offence().OffenseLineups[1][slot]) = 3;
    w_->league.GamePlans[3].FreeSafetySlots[p.DefensiveFormation] = 8;
    b.BlitzList_Click(0);
    ASSERT_EQ(p.BlitzerCount, 1);  // precondition: a blitzer to clear
    p.SpareManDefenders = 2;
    p.RunSupportOn = 1;
    b.ResetCoverCommand_Click();
    EXPECT_EQ(Grades(), (std::array<int, 5>{7, 7, 1, 2, 5}));
    EXPECT_EQ(FreeSafetyPlanSlot(), c.SafetySlot);
    EXPECT_EQ(p.Blitzing, decltype(p.Blitzing){});
    EXPECT_EQ(p.BlitzerCount, 0);
    EXPECT_FALSE(b.BlitzList.IsSelected(0));
    EXPECT_EQ(p.RunSupportOn, 0);
    EXPECT_EQ(p.SpareManDefenders, 0);
  }
}

TEST_F(BoardMatchupTest, RotationAndTheCornerbacksSwapTurnOnAndOff) {
  PlayBoardForm& b = *board_;
  PlayState& p = w_->play;
  b.SetCheck(b.RotateCoverageCheck, true);
  EXPECT_EQ(p.RotateCoverage[4], 1);
  b.SetCheck(b.RotateCoverageCheck, false);
  EXPECT_EQ(p.RotateCoverage[4], 0);
  // The corners change men: Gaines goes from Yardley to Orton, and back.
  ASSERT_EQ(p.CoveredBy[kGaines], kYardley);
  b.SwapCommand_Click();
  EXPECT_EQ(p.CornerbacksSwapped[4], 1);
  EXPECT_EQ(p.CoveredBy[kGaines], kOrton);
  EXPECT_EQ(b.MatchUpLabel[13].Caption, "CB  Orton  8");
  EXPECT_EQ(b.SwapCommand.BackColor, w_->league.TeamMisc[3].HomeBackColor);
  b.SwapCommand_Click();
  EXPECT_EQ(p.CornerbacksSwapped[4], 0);
  EXPECT_EQ(p.CoveredBy[kGaines], kYardley);
  EXPECT_EQ(b.SwapCommand.BackColor, PlayBoardForm::kPlainBackColor);
}

}  // namespace board_matchup_test
}  // namespace tf
