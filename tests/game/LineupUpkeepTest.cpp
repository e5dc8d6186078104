/*
 * Exercises the upkeep of one side's records and game plan: loading lineup slots into the side
 * tables and storing them back, choosing field pictures, renumbering formations, tuning receiver
 * formations, checking playoff figures and placing quarterbacks. The tests fill an in-memory
 * world, call an upkeep function on it and compare the records, the side tables or the plan with
 * expected values. Lineup slots exist twice, in a player's record and in the side's tables, and
 * both copies have to agree after a change. Markers in the game plan stop some steps from running
 * twice, so several case tables begin each case with a new world or a blank plan.
 */
#include "game/loading/LineupUpkeep.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tf {
namespace {

// Serves both as the index into the league arrays and as the PlayerTeam value of the side's own
// players; kTeam + 1 stands for another team.
constexpr int kTeam = 5;

// A side holding team kTeam, built in memory.
class LineupUpkeepTest : public ::testing::Test {
 protected:
  LineupUpkeepTest() { Fresh(); }

  // A new world for the next case of a table.
  void Fresh() {
    // Assigning a new world destroys the old one, so references obtained through S(), Plan(), P()
    // or X() must be taken again after this call.
    w_ = MakeWorld();
    // S() is fixed to sides[1] and Plan() to kTeam, so these scratch and side numbers must match
    // them; otherwise the functions would work on data that the checks do not look at.
    w_->scratch.LoopSide = 1;
    w_->scratch.TeamNumber = kTeam;
    S().SideTeamNumber = kTeam;
    S().SideTeamHeader.SeasonYear = 1990;
  }

  World& W() { return *w_; }
  Side& S() { return w_->sides[1]; }
  GamePlanRecord& Plan() { return w_->league.GamePlans[kTeam]; }
  PlayerRecord& P(int slot) { return S().Players[slot]; }
  PlayerExtraRecord& X(int slot) { return S().PlayerExtras[slot]; }

  // Sets PlayerTeam to kTeam, so a test that wants another team's player has to overwrite the team
  // after this call, not before it.
  void AddPlayer(int slot, const std::string& off = "WR", int receptions = 0) {
    P(slot).PlayerTeam = kTeam;
    P(slot).OffPosition = off;
    S().StatLines[1][slot].Receptions = receptions;
  }
  // The player number travels in scratch.PlayerIndex because LoadPlayerLineupSlots takes only the
  // world.
  void LoadSlot(int slot) {
    w_->scratch.PlayerIndex = slot;
    LoadPlayerLineupSlots(*w_);
  }

  std::unique_ptr<World> w_;
};

// ---- Lineups from the records ----

TEST_F(LineupUpkeepTest, LineupBytesOutOfRangeAreClearedAndMirrored) {
  AddPlayer(3);
  // Valid slots end at 11: the 12 and the 200 become 0 in the record, while 11, 7 and 9 reach the
  // side table. Formation 13 of the offence and 16 of the defence sit in separate bytes but obey
  // the same limit and land in rows 13 and 16 of the tables.
  X(3).OffenseSlots[4] = 12;
  X(3).OffenseSlots[5] = 11;
  X(3).DefenseSlots[15] = 200;
  X(3).DefenseSlots[2] = 7;
  X(3).Formation13Slot = 12;
  X(3).Formation16Slot = 9;
  LoadSlot(3);
  EXPECT_EQ(X(3).OffenseSlots[4], 0);
  EXPECT_EQ(S().OffenseSlotByPlayer[4][3], 0);
  EXPECT_EQ(S().OffenseSlotByPlayer[5][3], 11);
  EXPECT_EQ(X(3).DefenseSlots[15], 0);
  EXPECT_EQ(S().DefenseSlotByPlayer[2][3], 7);
  EXPECT_EQ(X(3).Formation13Slot, 0);
  EXPECT_EQ(S().OffenseSlotByPlayer[13][3], 0);
  EXPECT_EQ(S().DefenseSlotByPlayer[16][3], 9);
}

TEST_F(LineupUpkeepTest, SpecialTeamsFlagsMakeTheLastFlaggedPlayerHoldTheJob) {
  for (int slot : {10, 20}) {
    AddPlayer(slot, "K");
    P(slot).IsPunter = 1;
    P(slot).IsLongSnapper = 1;
  }
  P(10).IsFieldGoalKicker = 1;
  P(10).IsKickoffKicker = 1;
  P(10).IsHolder = 1;
  P(10).IsPuntReturner1 = 1;
  S().PlayerRatings[10].IsPuntReturner2 = 1;
  P(10).KickReturnerSlot = 2;
  // 4 is outside the accepted returner numbers, so the load resets it to 0 in the record and
  // enters player 20 nowhere in KickReturners.
  P(20).KickReturnerSlot = 4;
  // Each load takes over the jobs flagged on its player, so the order matters: 20 replaces 10 as
  // punter and long snapper, while the jobs flagged on 10 alone stay with him.
  LoadSlot(10);
  LoadSlot(20);
  EXPECT_EQ(S().Punter, 20);
  EXPECT_EQ(S().LongSnapper, 20);
  EXPECT_EQ(S().FieldGoalKicker, 10);
  EXPECT_EQ(S().KickoffKicker, 10);
  EXPECT_EQ(S().Holder, 10);
  EXPECT_EQ(S().PuntReturner1, 10);
  EXPECT_EQ(S().PuntReturner2, 10);
  EXPECT_EQ(S().KickReturners[2], 10);
  EXPECT_EQ(P(20).KickReturnerSlot, 0);
  EXPECT_EQ(S().KickReturners[1], 0);
  EXPECT_EQ(S().KickReturners[3], 0);
}

struct SkipCase {
  const char* What;
  int InjuryGames;
  const char* GameInProgress;
  const char* GameKind;
  int PresetInactive;
  // True if the player's slots and jobs are expected in the side tables. An injury prevents that
  // only together with a game in progress of kind "L"; the inactive list does so for a healthy
  // player too.
  bool Loaded;
};

TEST_F(LineupUpkeepTest, InjuredInLeagueGameOrInactivePlayersGetNoLineupEntries) {
  const SkipCase cases[] = {
      {"injured, league game in progress", 2, "Y", "L", 0, false},
      {"injured, exhibition in progress", 2, "Y", "E", 0, true},
      {"injured, no game in progress", 2, "N", "L", 0, true},
      {"healthy, inactive by the game-day list", 0, "Y", "L", 1, false},
      {"healthy, league game", 0, "Y", "L", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Fresh();
    AddPlayer(7, "QB");
    P(7).InjuryGames = c.InjuryGames;
    P(7).IsPunter = 1;
    X(7).OffenseSlots[1] = 6;
    // Slot 14 is invalid and shows whether the record was processed: a loaded player gets it
    // cleared to 0, a skipped player keeps 14 because his record is left alone.
    X(7).OffenseSlots[2] = 14;
    S().PresetInactive[7] = c.PresetInactive;
    S().OffenseSlotByPlayer[3][7] = 6;  // left by an earlier load of this side
    w_->game.GameInProgress = c.GameInProgress;
    w_->game.GameKind = c.GameKind;
    LoadSlot(7);
    EXPECT_EQ(S().OffenseSlotByPlayer[1][7], c.Loaded ? 6 : 0);
    // The stale 6 must go in both outcomes: a loaded player has no slot in formation 3, and a
    // skipped player must not keep table entries from an earlier load.
    EXPECT_EQ(S().OffenseSlotByPlayer[3][7], 0);
    EXPECT_EQ(S().Punter, c.Loaded ? 7 : 0);
    EXPECT_EQ(X(7).OffenseSlots[1], 6);
    EXPECT_EQ(X(7).OffenseSlots[2], c.Loaded ? 0 : 14);
  }
}

// ---- Field pictures ----

struct PictureCase {
  const char* What;
  const char* LeagueType;
  int Season;
  int GamesPlayed;
  // Season for which the stored pictures were chosen; if it equals the team's season, no new
  // choice is made.
  int PicturesSeason;
  const char* Dry;
  bool Chosen;
};

TEST_F(LineupUpkeepTest, FieldPicturesAreChosenAgainAtANewSeason) {
  // Season, league type and file name decide together. With pictures from the year before, 2015
  // chooses again even after 14 games, but 2010 does so after 10 games and not after 11.
  // "hDallStadium.jpg" counts as named after Dallas although it holds just the first four letters.
  const PictureCase cases[] = {
      {"recent season, new", "P", 2015, 14, 2014, "Grass.jpg", true},
      {"recent season, same", "P", 2015, 14, 2015, "Grass.jpg", false},
      {"older season, early in the year", "P", 2010, 10, 2009, "Grass.jpg", true},
      {"older season, late in the year", "P", 2010, 11, 2009, "Grass.jpg", false},
      {"draft league", "D", 2015, 0, 2014, "Grass.jpg", false},
      {"generic picture", "P", 2015, 0, 2014, "h-Grass.jpg", false},
      {"named after the city", "P", 2015, 0, 2014, "hDallStadium.jpg", false},
      {"city name itself", "P", 2015, 0, 2014, "Dallas.jpg", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Fresh();
    w_->league.CityNames[kTeam] = "Dallas";
    w_->league.LeagueRules.LeagueType = c.LeagueType;
    TeamRecord& h = S().SideTeamHeader;
    h.City = "Dallas";
    h.Abbreviation = "DAL";
    h.SeasonYear = c.Season;
    h.Wins = c.GamesPlayed;
    h.HomePark = 1;
    TeamMiscRecord& m = w_->league.TeamMisc[kTeam];
    m.HorizontalFieldFiles[1] = c.Dry;
    m.UniformFiles[1] = "Uni.jpg";
    Plan().StadiumPicturesSeasonYear = c.PicturesSeason;
    RefreshFieldPictures(W());
    // A new choice blanks the uniform file, which makes it visible here. The season year is stored
    // even when nothing was chosen, so a team passed over late in the year is not considered again
    // in that season.
    EXPECT_EQ(m.UniformFiles[1].IsBlank(), c.Chosen);
    EXPECT_EQ(Plan().StadiumPicturesSeasonYear, c.Season);
    EXPECT_EQ(Plan().NoHashmarkPicturesMarker, 0);
  }
}

TEST_F(LineupUpkeepTest, EarlyTeamsGetTheNoHashmarkPicturesOnce) {
  for (const char* dry : {"Grass.jpg", "h-Grass.jpg"}) {
    SCOPED_TRACE(dry);
    Fresh();
    w_->league.CityNames[kTeam] = "Canton";
    S().SideTeamHeader.City = "Canton";
    S().SideTeamHeader.SeasonYear = 1931;
    S().SideTeamHeader.HomePark = 1;
    TeamMiscRecord& m = w_->league.TeamMisc[kTeam];
    m.HorizontalFieldFiles[1] = dry;
    // A generic picture in entry 1 keeps the whole set and leaves the marker at 0; another picture
    // is replaced by the six no-hashmark files and the marker becomes 133.
    const bool generic = std::string(dry).starts_with("h-");
    RefreshFieldPictures(W());
    EXPECT_EQ(Plan().NoHashmarkPicturesMarker, generic ? 0 : 133);
    if (!generic) {
      EXPECT_EQ(m.HorizontalFieldFiles[1].Get(), "h-NoHashmarks-Dry.jpg");
      EXPECT_EQ(m.HorizontalFieldFiles[2].Get(), "h-NoHashmarks-Rain.jpg");
      EXPECT_EQ(m.HorizontalFieldFiles[3].Get(), "h-NoHashmarks-Snow.jpg");
      EXPECT_EQ(Plan().VerticalFieldFiles[1].Get(), "v-NoHashmarks-Dry.jpg");
      EXPECT_EQ(Plan().VerticalFieldFiles[2].Get(), "v-NoHashmarks-Rain.jpg");
      EXPECT_EQ(Plan().VerticalFieldFiles[3].Get(), "v-NoHashmarks-Snow.jpg");
    } else {
      EXPECT_EQ(m.HorizontalFieldFiles[1].Get(), "h-Grass.jpg");
    }
    // Once the marker is set, a picture of the user's own choice is kept.
    m.HorizontalFieldFiles[2] = "Mine.jpg";
    // With the plan's year equal to the team's season, the new-season choice cannot interfere, so
    // the second call tests only whether the no-hashmark step leaves entry 2 alone.
    Plan().StadiumPicturesSeasonYear = 1931;
    RefreshFieldPictures(W());
    EXPECT_EQ(m.HorizontalFieldFiles[2].Get(), "Mine.jpg");
  }
}

// ---- Formation upgrade ----

struct RenumberCase {
  const char* What;
  // Numbering state of the plan: 55 takes the intermediate path, 0 and 77 the oldest one, and 123
  // means the plan is already current.
  int Marker;
  int DefenseGrid;  // 0: offensive grid 1
  // Row of the grid. The cases in rows 1 to 5 are renumbered, while rows 6 and 7 keep their
  // values.
  int ToGo;
  int Before;
  int After;
};

TEST_F(LineupUpkeepTest, PersonnelGridsAreRenumberedByTheFormationMarker) {
  // The same old number can mean different formations: offence 12 becomes 7 under marker 55 but 1
  // under marker 0. The marker therefore has to be evaluated before it is overwritten with 123.
  const RenumberCase cases[] = {
      {"intermediate: offence 12 becomes 7", 55, 0, 1, 12, 7},
      {"intermediate: offence 9 gains 1", 55, 0, 5, 9, 10},
      {"intermediate: offence 6 stays", 55, 0, 3, 6, 6},
      {"intermediate: defence untouched", 55, 1, 1, 8, 8},
      {"oldest: offence 12 becomes 1", 0, 0, 1, 12, 1},
      {"oldest: offence 7 gains 1", 77, 0, 2, 7, 8},
      {"oldest: defence 8 gains 1", 0, 1, 1, 8, 9},
      {"oldest: defence 13 gains 2", 0, 2, 4, 13, 15},
      {"oldest: defence 14 becomes 1", 0, 1, 1, 14, 1},
      {"oldest: defence grid 3 holding 4 becomes 5", 0, 3, 1, 4, 5},
      {"oldest: defence grid 1 holding 4 stays", 0, 1, 1, 4, 4},
      {"oldest: defence grid 4 untouched", 0, 4, 1, 14, 14},
      {"current: nothing changes", 123, 0, 1, 12, 12},
      {"bucket 6 not renumbered", 55, 0, 6, 12, 12},
      {"bucket 7 not renumbered", 0, 1, 7, 14, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // The previous case left the marker at 123 and its values in a grid; without a blank plan they
    // would carry over into this case.
    Plan() = GamePlanRecord{};
    Plan().FormationNumberingMarker = c.Marker;
    // Both arms are lvalues of the same type, so `grid` refers to the plan's own table and the
    // upgrade sees the values written through it.
    auto& grid = c.DefenseGrid == 0 ? Plan().OffPlatoons[1] : Plan().DefPlatoons[c.DefenseGrid];
    for (int down = 1; down <= kDowns; ++down) grid.At(c.ToGo, down) = c.Before;
    UpgradeFormationNumbering(W());
    for (int down = 1; down <= kDowns; ++down) EXPECT_EQ(grid.At(c.ToGo, down), c.After);
    EXPECT_EQ(Plan().FormationNumberingMarker, 123);
  }
}

// Sets one player's offensive slots 1..12 in the record and the side's table alike.
void SetOffense(Side& s, int slot, std::initializer_list<std::pair<int, int>> slots) {
  // Each pair is a formation and a slot. Formation 13 does not belong here, because the record
  // keeps it in Formation13Slot and not in OffenseSlots.
  for (auto [f, v] : slots) {
    s.PlayerExtras[slot].OffenseSlots[f] = v;
    s.OffenseSlotByPlayer[f][slot] = v;
  }
}
// Defensive counterpart, for formations 1 to 15; formation 16 has its own byte in the record.
void SetDefense(Side& s, int slot, std::initializer_list<std::pair<int, int>> slots) {
  for (auto [f, v] : slots) {
    s.PlayerExtras[slot].DefenseSlots[f] = v;
    s.DefenseSlotByPlayer[f][slot] = v;
  }
}

TEST_F(LineupUpkeepTest, OldLineupsShiftOffensiveFormationsAndBuildNewFormationSeven) {
  Plan().FormationNumberingMarker = 55;
  // A receiver in slot 3 of formation 6, formation 7..11 slots, formation 12 slot.
  SetOffense(S(), 1, {{6, 3}, {7, 2}, {8, 0}, {9, 4}, {10, 0}, {11, 9}, {12, 5}});
  // A quarterback in slot 6 of formation 1, in no slot of formation 6.
  SetOffense(S(), 2, {{1, 6}, {6, 0}, {7, 6}});
  // A lineman in slot 9 of formation 6 (not a source of formation 7).
  SetOffense(S(), 3, {{6, 9}, {1, 9}});
  // An empty slot holds nothing and keeps nothing.
  UpgradeFormationNumbering(W());
  // Both copies of the lineups are checked with the same expectations, because an upgrade that
  // moved only one would leave record and table in disagreement.
  for (int side = 0; side < 2; ++side) {
    auto slotOf = [&](int f, int p) -> int {
      return side == 0 ? static_cast<int>(X(p).OffenseSlots[f]) : S().OffenseSlotByPlayer[f][p];
    };
    SCOPED_TRACE(side == 0 ? "record bytes" : "side table");
    EXPECT_EQ(slotOf(7, 1), 2);   // from formation 6 slot 3
    // Old formations 7 to 11 move up by one, giving 2, 0, 4, 0, 9 in 8 to 12, and the old slot 5
    // of formation 12 is dropped. A shift done from the low end would copy the 2 upwards through
    // all five, which these values would reveal.
    EXPECT_EQ(slotOf(8, 1), 2);   // old 7
    EXPECT_EQ(slotOf(9, 1), 0);   // old 8
    EXPECT_EQ(slotOf(10, 1), 4);  // old 9
    EXPECT_EQ(slotOf(11, 1), 0);  // old 10
    EXPECT_EQ(slotOf(12, 1), 9);  // old 11
    EXPECT_EQ(slotOf(7, 2), 6);   // quarterback from formation 1
    EXPECT_EQ(slotOf(8, 2), 6);
    EXPECT_EQ(slotOf(7, 3), 0);
    EXPECT_EQ(slotOf(6, 3), 9);
    EXPECT_EQ(slotOf(1, 3), 9);
  }
}

TEST_F(LineupUpkeepTest, OldestLineupsRebuildDefensiveFormationsSevenAndEleven) {
  Plan().FormationNumberingMarker = 0;
  // D1, D2, D4 and D12 are the player's slots in those defensive formations, from which new 7 and
  // 11 are derived. Old7 and Old11 are to be discarded, not shifted.
  struct Case {
    int D1, D2, D4, D12, Old7, Old11;
    int New7, New11;
  };
  // Each row becomes one player, numbered from 1, so a single upgrade covers them all. Player 3,
  // in slot 7 of formation 1 and slot 5 of formation 2, ends in slot 4 of formation 7 and slot 6
  // of formation 11. Player 5 had slot 2 in both and ends with 0, as none of his slots maps.
  const Case cases[] = {
      {1, 0, 0, 0, 5, 5, 1, 1},     // nose of formation 1
      {4, 0, 0, 0, 0, 0, 2, 4},     // slot 4 of formation 1
      {7, 5, 0, 0, 0, 0, 4, 6},     // defensive back of formation 1, slot 5 of formation 2
      {0, 0, 8, 10, 3, 3, 8, 10},   // formations 4 and 12 only
      {5, 3, 6, 8, 2, 2, 0, 0},     // nothing that maps
  };
  int slot = 0;
  for (const auto& c : cases) {
    ++slot;
    SetDefense(S(), slot, {{1, c.D1}, {2, c.D2}, {4, c.D4}, {12, c.D12}, {7, c.Old7}, {11, c.Old11}});
  }
  UpgradeFormationNumbering(W());
  slot = 0;
  for (const auto& c : cases) {
    ++slot;
    SCOPED_TRACE(slot);
    EXPECT_EQ(X(slot).DefenseSlots[7], c.New7);
    EXPECT_EQ(X(slot).DefenseSlots[11], c.New11);
    EXPECT_EQ(S().DefenseSlotByPlayer[7][slot], c.New7);
    EXPECT_EQ(S().DefenseSlotByPlayer[11][slot], c.New11);
  }
}

TEST_F(LineupUpkeepTest, UpgradeAfterADepthChartRebuildRenumbersThePlanButKeepsLineups) {
  Plan().FormationNumberingMarker = 55;
  Plan().OffPlatoons[2].At(1, 1) = 12;
  SetOffense(S(), 1, {{6, 3}, {7, 2}, {12, 5}});
  // Rebuilt depth charts already use the new numbers, so the flag spares the lineups while the
  // plan's grid still turns 12 into 7. The upgrade then resets the flag, so that it covers one run
  // only.
  w_->game.DepthChartsRebuilt = 1;
  UpgradeFormationNumbering(W());
  EXPECT_EQ(Plan().OffPlatoons[2].At(1, 1), 7);
  EXPECT_EQ(X(1).OffenseSlots[7], 2);
  EXPECT_EQ(X(1).OffenseSlots[12], 5);
  EXPECT_EQ(w_->game.DepthChartsRebuilt, 0);
}

TEST_F(LineupUpkeepTest, CurrentPlanKeepsLineupsAndClearsTheRebuildFlag) {
  Plan().FormationNumberingMarker = 123;
  // A repeated upgrade would be destructive: the slot 2 in formation 7 would move to formation 8.
  // Marker 123 has to prevent that for offence and defence alike.
  SetOffense(S(), 1, {{6, 3}, {7, 2}, {12, 5}});
  SetDefense(S(), 1, {{1, 1}, {7, 9}});
  UpgradeFormationNumbering(W());
  EXPECT_EQ(X(1).OffenseSlots[7], 2);
  EXPECT_EQ(X(1).OffenseSlots[12], 5);
  EXPECT_EQ(X(1).DefenseSlots[7], 9);
  EXPECT_EQ(w_->game.DepthChartsRebuilt, 0);
}

// ---- Receiver tuning ----

struct ReceiverCase {
  const char* What;
  std::vector<std::pair<std::string, int>> Receivers;  // position, receptions
  // Number of the offensive grid. It matters because the same formation can be treated differently
  // by grid: with one 20+ receiver, 4 becomes 1 in grid 2 but stays in grid 4.
  int Grid;
  int Before;
  int After;
};

TEST_F(LineupUpkeepTest, ReceiverHeavyFormationsAreThinnedByTheReceiversAtHand) {
  const std::vector<std::pair<std::string, int>> deep = {{"WR", 60}, {"WR", 50}, {"TE-WR", 30}, {"RB-WR", 25}};
  // Two counts decide: receivers with at least 10 and with at least 20 receptions. Four at 10 turn
  // formation 8 into 6, while a fifth lets 8 stay; three at 20 still lower 7 to 4. Codes
  // containing "WR", such as "TE-WR", count, but a plain "TE" with 80 receptions does not.
  const ReceiverCase cases[] = {
      {"four 10+ receivers: 8 becomes 6", deep, 1, 8, 6},
      {"four 10+ receivers: 6 stays", deep, 2, 6, 6},
      {"five 10+ receivers: 8 stays", {{"WR", 60}, {"WR", 50}, {"WR", 40}, {"WR", 30}, {"WR", 20}}, 5, 8, 8},
      {"three 20+ of three 10+: 7 becomes 4", {{"WR", 60}, {"WR", 50}, {"WR", 40}}, 4, 7, 4},
      {"three 20+ of three 10+: grid 3 keeps 4", {{"WR", 60}, {"WR", 50}, {"WR", 40}}, 3, 4, 4},
      {"one 20+ receiver: grid 3 all 1", {{"WR", 60}, {"WR", 12}, {"WR", 12}}, 3, 11, 1},
      {"one 20+ receiver: grid 2 holding 4 becomes 1", {{"WR", 60}, {"WR", 12}, {"WR", 12}}, 2, 4, 1},
      {"one 20+ receiver: grid 4 holding 4 stays", {{"WR", 60}, {"WR", 12}, {"WR", 12}}, 4, 4, 4},
      {"tight ends and low counts do not count", {{"TE", 80}, {"QB", 80}, {"WR", 2}}, 3, 9, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Fresh();
    int slot = 0;
    for (const auto& [pos, rec] : c.Receivers) AddPlayer(++slot, pos, rec);
    // A receiver of another team does not count.
    for (int i = 0; i < 5; ++i) {
      // Five receivers with 90 receptions would be enough to keep formation 8 if they counted, so
      // a missing team check would show up in the first case.
      AddPlayer(++slot, "WR", 90);
      P(slot).PlayerTeam = kTeam + 1;
    }
    // Row 7 is used here, so tuning has to reach a row that the formation renumbering leaves
    // alone.
    for (int down = 1; down <= kDowns; ++down) Plan().OffPlatoons[c.Grid].At(7, down) = c.Before;
    TuneReceiverFormations(W());
    for (int down = 1; down <= kDowns; ++down) EXPECT_EQ(Plan().OffPlatoons[c.Grid].At(7, down), c.After);
  }
}

TEST_F(LineupUpkeepTest, ReceiverTuningRunsOnlyOnce) {
  AddPlayer(1, "WR", 40);
  Plan().OffPlatoons[1].At(1, 1) = 8;
  TuneReceiverFormations(W());
  EXPECT_EQ(Plan().OffPlatoons[1].At(1, 1), 1);
  EXPECT_EQ(Plan().ReceiverTuningMarker, 99);
  // Formation 8 is put back by hand after the first run turned it into 1. With marker 99 set, the
  // second call must leave it, so later changes to the plan survive.
  Plan().OffPlatoons[1].At(1, 1) = 8;
  TuneReceiverFormations(W());
  EXPECT_EQ(Plan().OffPlatoons[1].At(1, 1), 8);
}

// ---- Playoff figures ----

struct FigureCase {
  const char* What;
  const char* StPosition;
  int GamesMissed, Rushes, Passes, FieldGoals;
  bool Cleared;
};

TEST_F(LineupUpkeepTest, ImplausiblePlayoffFiguresAreClearedForTheWholePlayer) {
  // Limits are exceeded only above the stated number: a kicker passes with 70 attempts and fails
  // with 71. "K-P" and "ALL" get the kicker's limit, "P" does not. Above 50 attempts a kicker also
  // fails with 251 rushes, or with 51 rushes and 51 passes, though each figure alone would pass.
  const FigureCase cases[] = {
      {"plausible passer", "", 2, 40, 500, 0, false},
      {"games missed above 100", "", 101, 0, 0, 0, true},
      {"rushes above 500", "", 0, 501, 0, 0, true},
      {"passes above 1000", "", 0, 0, 1001, 0, true},
      {"kicker with 70 attempts", "K", 0, 0, 0, 70, false},
      {"kicker with 71 attempts", "K-P", 0, 0, 0, 71, true},
      {"non-kicker with 26 attempts", "P", 0, 0, 0, 26, true},
      {"ALL with 26 attempts", "ALL", 0, 0, 0, 26, false},
      {"kicker with 51 attempts and 251 rushes", "K", 0, 251, 0, 51, true},
      {"kicker with 51 attempts, 51 rushes and 51 passes", "K", 0, 51, 51, 51, true},
      {"kicker with 51 attempts, 51 rushes, 50 passes", "K", 0, 51, 50, 51, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Plan() = GamePlanRecord{};
    AddPlayer(9, "QB");
    P(9).StPosition = c.StPosition;
    Plan().RegularSeasonGamesMissed[9] = c.GamesMissed;
    Plan().CarriedRushAttempts[9] = c.Rushes;
    Plan().CarriedPassAttempts[9] = c.Passes;
    Plan().CarriedFieldGoalAttempts[9] = c.FieldGoals;
    // These four figures are harmless in themselves; they are expected to disappear as soon as one
    // of the figures above condemns the player.
    Plan().CarriedReceptions[9] = 7;
    Plan().RegularSeasonKickReturns[9] = 3;
    Plan().CarriedPuntReturns[9] = 4;
    Plan().CarriedPunts[9] = 5;
    // Another team's slot is not checked.
    P(10).PlayerTeam = kTeam + 1;
    // 200 exceeds the limit of 100 for games missed, so it can survive only if the check skips
    // players of other teams.
    Plan().RegularSeasonGamesMissed[10] = 200;
    CheckPlayoffUsageBlock(W());
    EXPECT_EQ(Plan().RegularSeasonGamesMissed[10], 200);
    EXPECT_EQ(Plan().CarriedReceptions[9], c.Cleared ? 0 : 7);
    EXPECT_EQ(Plan().RegularSeasonKickReturns[9], c.Cleared ? 0 : 3);
    EXPECT_EQ(Plan().CarriedPuntReturns[9], c.Cleared ? 0 : 4);
    EXPECT_EQ(Plan().CarriedPunts[9], c.Cleared ? 0 : 5);
    EXPECT_EQ(Plan().CarriedRushAttempts[9], c.Cleared ? 0 : c.Rushes);
    EXPECT_EQ(Plan().CarriedPassAttempts[9], c.Cleared ? 0 : c.Passes);
    EXPECT_EQ(Plan().CarriedFieldGoalAttempts[9], c.Cleared ? 0 : c.FieldGoals);
    EXPECT_EQ(Plan().RegularSeasonGamesMissed[9], c.Cleared ? 0 : c.GamesMissed);
  }
}

// ---- Lineups back into the records ----

TEST_F(LineupUpkeepTest, StoringLineupsSetsJobFlagsAndKeepsReturnerNumbersAndSnapperFlags) {
  AddPlayer(1, "WR");
  AddPlayer(2, "C");
  AddPlayer(3, "K");
  P(4).PlayerTeam = kTeam + 1;  // another team's player is not written
  // These marks are left from earlier lineups and partly contradict the jobs set on the side
  // below, which shows what storing overwrites and what it keeps.
  P(1).KickReturnerSlot = 3;
  P(1).IsPunter = 1;
  P(2).IsLongSnapper = 1;
  P(2).IsHolder = 1;
  P(4).IsPunter = 1;
  S().OffenseSlotByPlayer[7][1] = 2;
  S().OffenseSlotByPlayer[13][1] = 4;
  S().DefenseSlotByPlayer[16][2] = 5;
  S().DefenseSlotByPlayer[3][2] = 1;
  S().KickReturners[2] = 2;
  S().PuntReturner2 = 1;
  S().Punter = 3;
  S().FieldGoalKicker = 3;
  S().KickoffKicker = 3;
  S().Holder = 3;
  S().LongSnapper = 0;
  // Works against the direction of LoadPlayerLineupSlots: rows 13 and 16 of the tables go back to
  // their separate bytes, the other rows to the slot arrays.
  StoreTeamLineupsInRecords(W());
  EXPECT_EQ(X(1).OffenseSlots[7], 2);
  EXPECT_EQ(X(1).Formation13Slot, 4);
  EXPECT_EQ(X(2).Formation16Slot, 5);
  EXPECT_EQ(X(2).DefenseSlots[3], 1);
  EXPECT_EQ(P(1).KickReturnerSlot, 3);  // returns no kicks now: kept
  EXPECT_EQ(P(2).KickReturnerSlot, 2);
  // The punter flag follows the side's current job holder and is removed from player 1. IsHolder
  // differs: it ends up set on both 2 and 3, so a later load gives that job to whichever of them
  // is loaded last.
  EXPECT_EQ(P(1).IsPunter, 0);
  EXPECT_EQ(S().PlayerRatings[1].IsPuntReturner2, 1);
  EXPECT_EQ(P(2).IsLongSnapper, 1);  // no long snapper now: kept
  EXPECT_EQ(P(2).IsHolder, 1);       // holds no more: kept
  EXPECT_EQ(P(3).IsHolder, 1);
  EXPECT_EQ(P(3).IsPunter, 1);
  EXPECT_EQ(P(3).IsFieldGoalKicker, 1);
  EXPECT_EQ(P(3).IsKickoffKicker, 1);
  EXPECT_EQ(P(4).IsPunter, 1);
}

// ---- Quarterback of a computer coach ----

struct QbCase {
  const char* What;
  const char* GameInProgress;
  const char* GameKind;
  const char* Coach;
  int PassingLevel;
  int Limited;
  // Either a passing level of 1 or the usage limit is enough, but only with a game in progress,
  // kind "L" and coach type "C" together.
  bool TakenOut;
};

TEST_F(LineupUpkeepTest, ComputerCoachBenchesAQuarterbackWhoseUsageIsLimited) {
  const QbCase cases[] = {
      {"passing level 1 in a league game", "Y", "L", "C", 1, 0, true},
      {"usage limited in a league game", "Y", "L", "C", 0, 1, true},
      {"no limit", "Y", "L", "C", 0, 0, false},
      {"exhibition", "Y", "E", "C", 2, 1, false},
      {"human coach", "Y", "L", "H", 2, 1, false},
      {"no game in progress", "N", "L", "C", 2, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Fresh();
    w_->game.GameInProgress = c.GameInProgress;
    w_->game.GameKind = c.GameKind;
    S().SideCoachType = c.Coach;
    AddPlayer(1, "QB");
    AddPlayer(2, "QB");
    S().PassingPenaltyLevel[1] = c.PassingLevel;
    S().UsageLimited[1] = c.Limited;
    for (int f : {1, 13}) {
      S().OffenseLineups[f][6] = 1;
      S().OffenseSlotByPlayer[f][1] = 6;
    }
    // The second quarterback has no limit, so his slot shows that entries are removed by player
    // and slot 6 is not simply emptied in every formation.
    S().OffenseLineups[2][6] = 2;
    S().OffenseSlotByPlayer[2][2] = 6;
    ClearLimitedQuarterbackSlots(W());
    for (int f : {1, 13}) {
      EXPECT_EQ(S().OffenseLineups[f][6], c.TakenOut ? 0 : 1);
      EXPECT_EQ(S().OffenseSlotByPlayer[f][1], c.TakenOut ? 0 : 6);
    }
    EXPECT_EQ(S().OffenseLineups[2][6], 2);
    EXPECT_EQ(S().OffenseSlotByPlayer[2][2], 6);
  }
}

// ---- Starting-quarterback chart ----

TEST_F(LineupUpkeepTest, ChartEntriesMustNameAQuarterbackOrPasserOfTheTeam) {
  struct Case {
    const char* What;
    int Entry;
    const char* Position;
    int PassAttempts;
    int Team;
    bool Kept;
  };
  // A code containing "QB" needs no attempts; another position needs enough of them, and 3 is too
  // few while 5 suffices. The team comes first: 300 attempts do not help a player of another team.
  // Entry 101 lies beyond the last player slot and is reset to 0.
  const Case cases[] = {
      {"quarterback", 8, "QB", 0, kTeam, true},
      {"QB-RB", 8, "QB-RB", 0, kTeam, true},
      {"running back with 3 attempts", 8, "RB", 3, kTeam, false},
      {"running back with 5 attempts", 8, "RB", 5, kTeam, true},
      {"quarterback of another team", 8, "QB", 300, kTeam + 1, false},
      {"slot above 100", 101, "QB", 0, kTeam, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Fresh();
    AddPlayer(8, c.Position);
    P(8).PlayerTeam = c.Team;
    S().StatLines[1][8].PassAttempts = c.PassAttempts;
    Plan().StartingQbChart[3] = c.Entry;
    CheckStartingQbChart(W());
    EXPECT_EQ(Plan().StartingQbChart[3], c.Kept ? c.Entry : 0);
  }
}

TEST_F(LineupUpkeepTest, ChartStarterTakesTheQuarterbackSlotInALeagueGame) {
  struct Case {
    const char* What;
    const char* GameKind;
    const char* PlayoffGame;
    int Switch;
    int StarterInjury;
    bool Starts;
  };
  const Case cases[] = {
      {"fifth league game", "L", "N", 1, 0, true},
      {"exhibition", "E", "N", 1, 0, false},
      {"playoff game", "L", "Y", 1, 0, false},
      {"chart switched off", "L", "N", 0, 0, false},
      {"starter injured", "L", "N", 1, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Fresh();
    w_->game.GameInProgress = "Y";
    w_->game.GameKind = c.GameKind;
    w_->game.PlayoffGame = c.PlayoffGame;
    // 3 wins and 1 tie make four games played, so the game in progress is the fifth and chart
    // entry 5, player 12, applies. Entry 4 names the present starter, so a count that was one too
    // low would leave the lineup unchanged and fail the first case.
    S().SideTeamHeader.Wins = 3;
    S().SideTeamHeader.Ties = 1;
    AddPlayer(1, "QB");
    AddPlayer(12, "QB");
    P(12).InjuryGames = c.StarterInjury;
    Plan().StartingQbsSet = c.Switch;
    Plan().StartingQbChart[5] = 12;
    Plan().StartingQbChart[4] = 1;
    for (int f = 1; f <= 13; ++f) {
      // The record array ends at formation 12; formation 13 is set through its own byte after the
      // loop.
      if (f <= 12) X(1).OffenseSlots[f] = 6;
      S().OffenseSlotByPlayer[f][1] = 6;
      S().OffenseLineups[f][6] = 1;
    }
    X(1).Formation13Slot = 6;
    CheckStartingQbChart(W());
    // The change has to reach the lineup table, the table by player and the records of both
    // quarterbacks; otherwise the old starter would return when the side is loaded from the
    // records.
    for (int f = 1; f <= 12; ++f) {
      EXPECT_EQ(S().OffenseLineups[f][6], c.Starts ? 12 : 1);
      EXPECT_EQ(X(12).OffenseSlots[f], c.Starts ? 6 : 0);
      EXPECT_EQ(S().OffenseSlotByPlayer[f][12], c.Starts ? 6 : 0);
      EXPECT_EQ(X(1).OffenseSlots[f], c.Starts ? 0 : 6);
      EXPECT_EQ(S().OffenseSlotByPlayer[f][1], c.Starts ? 0 : 6);
    }
    // Formation 13 stays with player 1 in every case, since the chart's starter takes over
    // formations 1 to 12 only.
    EXPECT_EQ(S().OffenseLineups[13][6], 1);
    EXPECT_EQ(S().OffenseSlotByPlayer[13][1], 6);
    EXPECT_EQ(X(1).Formation13Slot, 6);
  }
}

}  // namespace
}  // namespace tf
