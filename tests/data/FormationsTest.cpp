/*
 * Checks the formation and name tables that FillFormationTables writes into the world's program
 * data. The fixture fills them once before each test, and the tests compare names, position counts
 * and slot lists with literal tables. Numbering starts at 1, so row f is compared with cases[f -
 * 1]. One test cross-checks the defensive slots against the counts, and another fills the tables a
 * second time.
 */
#include "data/Formations.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tf {
namespace {

// The two overloads let Joined read tables of strings and tables of short codes alike.
std::string TextOf(const std::string& name) { return name; }
std::string TextOf(ShortCode code) { return code.Str(); }

// The slots of a formation as one text ("DE DE DT ...").
template <typename SlotTable>
std::string Joined(const SlotTable& slots, int from, int to) {
  // Both bounds are included, and the separator goes before every slot but the first, so the text
  // has no trailing blank to upset a comparison.
  std::string text;
  for (int s = from; s <= to; ++s) text += (s == from ? "" : " ") + TextOf(slots[s]);
  return text;
}

class FormationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = MakeWorld();
    FillFormationTables(*w_);
  }
  // Returns a reference to the live tables, so a test that refills them sees the new contents.
  const FormationTables& t() const { return w_->program.Formations; }
  std::unique_ptr<World> w_;
};

// Slots 1 to 5 vary with the formation, while 6 to 11 are the same passer and line in all sixteen.
// Formations 14 to 16 have blank names but still carry usable counts and slots.
TEST_F(FormationsTest, OffensiveFormations) {
  struct Case {
    const char* name;
    int rb, wr, te;
    const char* slots;
  } cases[] = {
      {"2 WR - 2 RB", 2, 2, 1, "RB RB WR WR TE"},   {"2 WR - 2 RB", 2, 2, 1, "RB RB WR WR TE"},
      {"2 WR - 2 RB", 2, 2, 1, "RB RB WR WR TE"},   {"3 WR - 1 RB", 1, 3, 1, "RB WR WR WR TE"},
      {"3 WR - 2 RB", 2, 3, 0, "RB RB WR WR WR"},   {"4 WR", 1, 4, 0, "RB WR WR WR WR"},
      {"4 WR - 1 TE", 0, 4, 1, "WR WR WR WR TE"},   {"5 WR", 0, 5, 0, "WR WR WR WR WR"},
      {"Dbl TE - 1 RB", 1, 2, 2, "RB WR WR TE TE"}, {"Dbl TE - 2 RB", 2, 1, 2, "RB RB WR TE TE"},
      {"Triple TE", 1, 1, 3, "RB WR TE TE TE"},
      {"Full House", 3, 1, 1, "RB RB RB T/W T/W"},  // the counts say one WR and one TE
      {"Blowout", 2, 2, 1, "RB RB WR WR TE"},       {"", 2, 2, 1, "RB RB WR WR TE"},
      {"", 2, 2, 1, "RB RB WR WR TE"},              {"", 2, 2, 1, "RB RB WR WR TE"},
  };
  for (int f = 1; f <= 16; ++f) {
    const auto& c = cases[f - 1];
    EXPECT_EQ(t().OffenseFormationNames[f], c.name) << f;
    EXPECT_EQ(t().FormationRunningBacks[f], c.rb) << f;
    EXPECT_EQ(t().FormationWideReceivers[f], c.wr) << f;
    EXPECT_EQ(t().FormationTightEnds[f], c.te) << f;
    EXPECT_EQ(Joined(t().OffenseSlotPositions[f], 1, 5), c.slots) << f;
    EXPECT_EQ(Joined(t().OffenseSlotPositions[f], 6, 11), "QB T G C G T") << f;
  }
}

// Slots run linemen, linebackers, backs, eleven in all. Four linemen give DE DE DT DT and further
// ones DL; three linebackers give OLB ILB OLB; four backs give CB CB S S and further ones DB. So
// 5-1 Nickel becomes DE DE DT DT DL, LB, CB CB S S DB. The 2-4 Nickel departs from the pattern
// with OLB LB LB OLB.
TEST_F(FormationsTest, DefensiveFormationsFollowTheSlotRule) {
  struct Case {
    const char* name;
    int dl, lb, db;
    const char* slots;
  } cases[] = {
      {"4-3 Basic", 4, 3, 4, "DE DE DT DT OLB ILB OLB CB CB S S"},
      {"3-4 Basic", 3, 4, 4, "DE DE DT OLB ILB ILB OLB CB CB S S"},
      {"5-2 Basic", 5, 2, 4, "DE DE DT DT DL LB LB CB CB S S"},
      {"3-3 Nickel", 3, 3, 5, "DE DE DT OLB ILB OLB CB CB S S DB"},
      {"4-2 Nickel", 4, 2, 5, "DE DE DT DT LB LB CB CB S S DB"},
      {"5-1 Nickel", 5, 1, 5, "DE DE DT DT DL LB CB CB S S DB"},
      {"2-4 Nickel", 2, 4, 5, "DL DL OLB LB LB OLB CB CB S S DB"},
      {"3-2 Dime", 3, 2, 6, "DE DE DT LB LB CB CB S S DB DB"},
      {"4-1 Dime", 4, 1, 6, "DE DE DT DT LB CB CB S S DB DB"},
      {"3-1 Quarter", 3, 1, 7, "DE DE DT LB CB CB S S DB DB DB"},
      {"4-4 Stack", 4, 4, 3, "DE DE DT DT OLB ILB ILB OLB CB CB S"},
      {"5-3 Stack", 5, 3, 3, "DE DE DT DT DL OLB ILB OLB CB CB S"},
      {"5-4 Stack", 5, 4, 2, "DE DE DT DT DL OLB ILB ILB OLB CB S"},
      {"6-2 Stack", 6, 2, 3, "DE DE DT DT DL DL LB LB CB CB S"},
      {"7-1 Diamond", 7, 1, 3, "DE DE DT DT DL DL DL LB CB CB S"},
      {"Blowout", 4, 3, 4, "DE DE DT DT OLB ILB OLB CB CB S S"},
  };
  for (int f = 1; f <= 16; ++f) {
    const auto& c = cases[f - 1];
    EXPECT_EQ(t().DefenseFormationNames[f], c.name) << f;
    EXPECT_EQ(t().FormationLinemen[f], c.dl) << f;
    EXPECT_EQ(t().FormationLinebackers[f], c.lb) << f;
    EXPECT_EQ(t().FormationDefensiveBacks[f], c.db) << f;
    EXPECT_EQ(Joined(t().DefenseSlotPositions[f], 1, 11), c.slots) << f;
  }
}

TEST_F(FormationsTest, DefensiveSlotsHoldExactlyTheFormationsCounts) {
  for (int f = 1; f <= 16; ++f) {
    int linemen = 0, linebackers = 0, backs = 0;
    // Goes through the whole row, so a slot left blank is reported as an unknown position.
    for (const auto& p : t().DefenseSlotPositions[f]) {
      if (p == "DE" || p == "DT" || p == "DL") ++linemen;
      else if (p == "LB" || p == "OLB" || p == "ILB") ++linebackers;
      else if (p == "CB" || p == "S" || p == "DB") ++backs;
      else ADD_FAILURE() << "formation " << f << ": unknown position '" << p << "'";
    }
    EXPECT_EQ(linemen, t().FormationLinemen[f]) << f;
    EXPECT_EQ(linebackers, t().FormationLinebackers[f]) << f;
    EXPECT_EQ(backs, t().FormationDefensiveBacks[f]) << f;
  }
}

TEST_F(FormationsTest, NameTables) {
  EXPECT_EQ(t().RunKindNames[1], "Any Run");
  EXPECT_EQ(t().RunKindNames[10], "Stretch");
  EXPECT_EQ(t().RunKindNames[17], "Over Top");
  EXPECT_EQ(t().PassKindNames[1], "Any Pass");
  EXPECT_EQ(t().PassKindNames[16], "Medium Straight");
  EXPECT_EQ(t().PassKindNames[28], "Hook & Ladder");
  EXPECT_EQ(t().PassKindNames[30], "Trick Pass");
  EXPECT_EQ(Joined(t().DayNames, 1, 7), "Sunday Monday Tuesday Wednesday Thursday Friday Saturday");
  EXPECT_EQ(t().DayNames[0], "");

  struct Injury {
    int code;
    const char* name;
  } injuries[] = {{0, "shaken"},      {4, "knee"},        {20, "undisclosed"},         {21, "ribs"},
                  {22, ""},           {30, ""},           {50, ""},                    {51, "intestinal"},
                  {58, "hip pointer"}, {59, "calf"},      {60, ""},                    {79, ""},
                  {80, "knee"},       {91, "ACL"},        {100, "torn patellar tendon"}, {101, "bruised lung"},
                  {102, ""},          {255, ""}};
  for (const auto& i : injuries) EXPECT_EQ(t().InjuryNames[i.code], i.name) << i.code;
  int named = 0;
  for (const auto& name : t().InjuryNames) named += name.empty() ? 0 : 1;
  // Named codes are 0..21, 51..59 and 80..101, that is 22, 9 and 22. The total catches a stray or
  // missing name between the codes sampled above.
  EXPECT_EQ(named, 22 + 9 + 22);
}

// Entries 30 and 14 are blank by design, so a refill has to reset them too, not just write the
// entries that have names.
TEST_F(FormationsTest, FillingAgainClearsWhatWasThere) {
  w_->program.Formations.InjuryNames[30] = "stray";
  w_->program.Formations.OffenseFormationNames[14] = "stray";
  FillFormationTables(*w_);
  EXPECT_EQ(t().InjuryNames[30], "");
  EXPECT_EQ(t().OffenseFormationNames[14], "");
}

}  // namespace
}  // namespace tf
