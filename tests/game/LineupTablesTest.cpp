/*
 * Checks the slot-fit functions and the erasing of a side's lineups on worlds held by RosterSide.
 * The fit tests write a lineup, a slot and a position code into the world's scratch fields, run
 * the check and read the answer from scratch.SlotFits, so input and result travel through shared
 * state. Case tables compare that answer with "Y" or "N", also where the game plan makes a lineup
 * borrow another layout. The last test fills tables, roles and player marks, erases them and
 * reloads, since a leftover in the records could refill the tables.
 */
#include <gtest/gtest.h>

#include "RosterSide.h"
#include "game/rosters/Lineups.h"

namespace tf {
namespace {

using test::RosterSide;

// Fit reads the lineup, slot and code only; `fits` is the expected answer, compared by the calling
// test.
struct FitCase {
  int lineup, slot;
  const char* code;
  const char* fits;
};

// Runs one slot-fit test with the position code in `position` and returns SlotFits.
std::string Fit(RosterSide& r, const FitCase& c, void (*check)(World&), ShortCode Scratch::*position) {
  World& w = *r;
  w.scratch.LineupNo = c.lineup;
  w.scratch.LineupSlot = c.slot;
  // The member pointer selects the scratch field that receives the code, so one helper serves both
  // checks.
  w.scratch.*position = c.code;
  check(w);
  return w.scratch.SlotFits;
}

std::string OffenseFit(RosterSide& r, const FitCase& c) {
  return Fit(r, c, CheckOffensiveSlotFit, &Scratch::OffensePosition);
}
std::string DefenseFit(RosterSide& r, const FitCase& c) {
  return Fit(r, c, CheckDefensiveSlotFit, &Scratch::DefensePosition);
}

TEST(SlotFit, OffensiveCodesAgainstSlotPositions) {
  RosterSide r;
  // A combined code fits if one of its parts does: "G-T" passes slots 7, 8 and 10 of lineup 1 but
  // not slot 9. Numbers outside the tables, such as lineup 14 or slot 12, answer "Y" and so do not
  // reject the player.
  const FitCase cases[] = {
      {11, 4, "WR", "Y"},  {11, 5, "WR", "Y"},  {11, 4, "RB", "N"},  {11, 5, "HB", "Y"},  // triple TE
      {12, 4, "WR", "Y"},  {12, 5, "TE-WR", "Y"}, {12, 4, "RB", "N"},                     // full house T/W
      {1, 7, "OL", "Y"},   {1, 8, "OL", "Y"},   {1, 9, "OL", "Y"},   {1, 11, "OL", "Y"},
      {1, 7, "G-T", "Y"},  {1, 8, "G-T", "Y"},  {1, 9, "G-T", "N"},  {1, 10, "G-T", "Y"},
      {1, 6, "QB-RB", "Y"}, {1, 6, "RB", "N"},  {1, 1, "QB-RB", "Y"}, {1, 3, "QB", "N"},
      {14, 6, "RB", "Y"},  {-1, 6, "RB", "Y"},  {1, 0, "RB", "Y"},   {1, 12, "RB", "Y"},  // outside the tables
  };
  for (const FitCase& c : cases) EXPECT_EQ(OffenseFit(r, c), c.fits) << c.lineup << "/" << c.slot << " " << c.code;
}

TEST(SlotFit, FlexibleLayoutsOfTheGamePlan) {
  struct Case {
    int entry;
    bool cardShown;
    const char* fits;  // a tight end in slot 3 of lineup 1
    int index;
  } cases[] = {
      {11, false, "Y", 11},  // borrows the triple-TE layout: slot 3 is a TE slot
      {11, true, "N", 1},    // the player card shows the lineup's own layout
      {20, false, "N", 1},   // an entry beyond the catalogue uses formation 1
      {0, false, "N", 1},
  };
  for (const Case& c : cases) {
    RosterSide r;
    r.plan().OffFormationBase[1] = c.entry;
    r->windows.PlayerCardShown = c.cardShown;
    EXPECT_EQ(OffenseFit(r, {1, 3, "TE", ""}), c.fits) << c.entry;
    // Besides the answer, the check leaves the formation it used in the play state: entry 11 gives
    // index 11, while entries 20 and 0 give 1, the lineup's own number.
    EXPECT_EQ(r->play.OffenseFormationIndex, c.index) << c.entry;
  }
}

TEST(SlotFit, DefensiveCodesFlexAndMiddleGuard) {
  // The last seven rows show that the middle guard needs the option, an early season and lineup 3
  // together: "ILB" fits slot 3 in 1955 with option 1, but not in 1960, not with option 0 and not
  // in lineup 1.
  struct Case {
    int season, middleGuard, flex;
    FitCase fit;
  } cases[] = {
      {2000, 0, 0, {1, 1, "DE-LB", "Y"}},  {2000, 0, 0, {1, 3, "DE", "N"}},
      {2000, 0, 0, {1, 6, "LB-S", "Y"}},   {2000, 0, 0, {1, 10, "CB", "N"}},
      {2000, 0, 0, {5, 11, "LB-S", "Y"}},  {2000, 0, 0, {3, 5, "DE-LB", "Y"}},
      {2000, 0, 0, {17, 1, "CB", "Y"}},    {2000, 0, 0, {1, 0, "CB", "Y"}},
      {2000, 0, 3, {1, 5, "DL", "Y"}},     // lineup 1 borrows 5-2: slot 5 is a DL slot
      {2000, 0, 20, {1, 5, "DL", "N"}},    // an entry beyond 15 falls back to formation 1 (OLB)
      {1955, 1, 0, {3, 3, "ILB", "Y"}},    {1955, 1, 0, {3, 3, "LB", "Y"}},
      {1955, 1, 0, {3, 3, "DE", "N"}},     {1955, 1, 0, {1, 3, "ILB", "N"}},
      {1960, 1, 0, {3, 3, "ILB", "N"}},    {1955, 0, 0, {3, 3, "ILB", "N"}},
  };
  for (const Case& c : cases) {
    RosterSide r;
    r.side().SideTeamHeader.SeasonYear = c.season;
    r.plan().MiddleGuardOption = c.middleGuard;
    r.plan().DefFormationBase[1] = c.flex;
    EXPECT_EQ(DefenseFit(r, c.fit), c.fit.fits)
        << c.season << " " << c.fit.lineup << "/" << c.fit.slot << " " << c.fit.code;
  }
}

TEST(EraseSideLineups, ClearsTablesRolesAndTheirMarks) {
  RosterSide r;
  Side& s = r.side();
  r.Add(4, "K", "", "K");
  // Lineup tables are indexed [lineup][slot] and hold a player; the ByPlayer tables are indexed
  // [lineup][player] and hold a slot. Offensive lineup 13 and defensive lineup 16 have their own
  // byte in the player's extra record, so both kinds of storage are filled here.
  s.OffenseLineups[3][6] = 4;
  s.DefenseLineups[16][2] = 4;
  s.OffenseSlotByPlayer[13][4] = 6;
  s.DefenseSlotByPlayer[16][4] = 2;
  r.extra(4).OffenseSlots[12] = 6;
  r.extra(4).Formation13Slot = 6;
  r.extra(4).DefenseSlots[1] = 2;
  r.extra(4).Formation16Slot = 2;
  s.FieldGoalKicker = s.KickoffKicker = s.ExtraPointKicker = s.Punter = s.PuntReturner1 = s.PuntReturner2 = 4;
  s.LongSnapper = s.Holder = s.KickReturners[2] = s.StCoveragePlayers[3] = 4;
  r.player(4).IsFieldGoalKicker = r.player(4).IsKickoffKicker = r.player(4).IsPunter = 1;
  r.player(4).IsPuntReturner1 = r.player(4).IsLongSnapper = r.player(4).IsHolder = 1;
  r.player(4).KickReturnerSlot = 2;
  r.usage(4).IsExtraPointKicker = 1;
  r.usage(4).CoverageUnitSlot = 3;
  r.ratings(4).IsPuntReturner2 = 1;

  EraseSideLineups(*r);
  // Rebuilt from the records, nothing comes back.
  LoadSideLineups(*r);

  EXPECT_EQ(s.OffenseLineups[3][6], 0);
  EXPECT_EQ(s.DefenseLineups[16][2], 0);
  EXPECT_EQ(s.OffenseSlotByPlayer[13][4], 0);
  EXPECT_EQ(s.DefenseSlotByPlayer[16][4], 0);
  EXPECT_EQ(r.extra(4).OffenseSlots[12], 0);
  EXPECT_EQ(r.extra(4).Formation13Slot, 0);
  EXPECT_EQ(r.extra(4).DefenseSlots[1], 0);
  EXPECT_EQ(r.extra(4).Formation16Slot, 0);
  for (int role : {s.FieldGoalKicker, s.KickoffKicker, s.ExtraPointKicker, s.Punter, s.PuntReturner1,
                   s.PuntReturner2, s.LongSnapper, s.Holder, s.KickReturners[2], s.StCoveragePlayers[3]})
    EXPECT_EQ(role, 0);
  const PlayerRecord& pr = r.player(4);
  // The unary plus yields promoted values, so the braced list deduces a single element type even
  // where the fields are narrower than int.
  for (int mark : {+pr.IsFieldGoalKicker, +pr.IsKickoffKicker, +pr.IsPunter, +pr.IsPuntReturner1,
                   +pr.IsLongSnapper, +pr.IsHolder, +pr.KickReturnerSlot, +r.usage(4).IsExtraPointKicker,
                   +r.usage(4).CoverageUnitSlot, +r.ratings(4).IsPuntReturner2})
    EXPECT_EQ(mark, 0);
}

}  // namespace
}  // namespace tf
