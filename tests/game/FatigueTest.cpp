#include "game/engine/Fatigue.h"

#include <gtest/gtest.h>

#include <vector>

#include "SideBuilder.h"

namespace tf {
namespace {

using test::AddPlayer;
using test::MakeSideWorld;

constexpr int kWeak = 'c';
constexpr int kNormal = 'd';
constexpr int kStrong = 'e';

std::unique_ptr<World> MeterWorld(int season = 2015) {
  auto w = MakeSideWorld(season);
  w->league.LeagueRules.GameFatigueMeter = 1;
  w->sides[2].SideTeamNumber = 2;
  w->sides[2].SideTeamHeader.SeasonYear = season;
  return w;
}

// A back whose replayed season ran at `replayTouches` touches in 8 games against 320 in 16.
void AddBack(World& w, int slot, int replayTouches) {
  StatLine& real = AddPlayer(w, 1, slot, "RB", "");
  real.Games = 16;
  real.RushAttempts = 260;
  real.Receptions = 60;
  StatLine& replay = w.sides[1].StatLines[2][slot];
  replay.Games = 8;
  replay.RushAttempts = replayTouches - 20;
  replay.Receptions = 20;
}

// A defensive end who played `snaps` plays in 8 replayed games.
void AddEnd(World& w, int slot, int letter, int snaps, int season = 2015) {
  StatLine& real = AddPlayer(w, 1, slot, "", "DE", season);
  real.Games = 16;
  w.sides[1].StatLines[2][slot].Games = 8;
  w.sides[1].PlayerRatings[slot].DefensiveSnaps[2] = snaps;
  w.sides[1].PlayerRatings[slot].UsageClass = letter;
}

// A normal-class defensive lineman of side 2 (the defence) who has played `snaps` plays today.
void AddDefensiveLineman(World& w, int slot, const char* position, int snaps) {
  StatLine& real = AddPlayer(w, 2, slot, "", position);
  real.Games = 16;
  Side& defence = w.sides[2];
  defence.PlayerRatings[slot].UsageClass = kNormal;
  defence.PlayerRatings[slot].DefensiveSnaps[3] = snaps;
  defence.PlayerExtras[slot].TotalDefense = 5;
}

TEST(InitFatigueMeters, StartingEnergyFromOveruse) {
  struct Case {
    const char* What;
    void (*Add)(World&);
    double Energy;
  };
  const std::vector<Case> cases = {
      {"back at his real pace", [](World& w) { AddBack(w, 1, 160); }, 100},
      {"back 25% ahead", [](World& w) { AddBack(w, 1, 200); }, 97},
      {"back far ahead: never below 85", [](World& w) { AddBack(w, 1, 320); }, 85},
      {"end 75 a game, normal", [](World& w) { AddEnd(w, 1, kNormal, 600); }, 97.7},
      {"end 75 a game, normal, before 2013", [](World& w) { AddEnd(w, 1, kNormal, 600, 2010); }, 98.9},
      {"end 75 a game, weak", [](World& w) { AddEnd(w, 1, kWeak, 600); }, 95},
      {"end 75 a game, strong", [](World& w) { AddEnd(w, 1, kStrong, 600); }, 100},
      {"end of another team", [](World& w) {
         AddEnd(w, 1, kWeak, 600);
         w.sides[1].Players[1].PlayerTeam = 9;
       }, 100},
  };
  for (const Case& c : cases) {
    auto w = MeterWorld();
    c.Add(*w);
    InitFatigueMeters(*w);
    EXPECT_NEAR(w->play.Energy[1][1], c.Energy, 1e-9) << c.What;
    EXPECT_NEAR(w->play.FatigueMeter[1][1], c.Energy, 1e-9) << c.What;
    EXPECT_EQ(w->play.Energy[1][2], 100) << c.What;
  }
}

TEST(InitFatigueMeters, FreshEverywhereWhenOveruseDoesNotCount) {
  struct Case {
    const char* What;
    int Meter;
    const char* Kind;
    const char* InProgress;
    int Playoff;
  };
  for (const Case& c : {Case{"meter off", 0, "L", "Y", 0}, Case{"exhibition", 1, "E", "Y", 0},
                        Case{"playoff league", 1, "L", "Y", 1}}) {
    auto w = MeterWorld();
    w->league.LeagueRules.GameFatigueMeter = c.Meter;
    w->league.LeagueRules.IsPlayoffLeague = c.Playoff;
    w->game.GameKind = c.Kind;
    w->game.GameInProgress = c.InProgress;
    AddBack(*w, 1, 320);
    w->play.Energy[1][1] = 40;
    InitFatigueMeters(*w);
    EXPECT_EQ(w->play.Energy[1][1], 100) << c.What;
    EXPECT_EQ(w->play.FatigueMeter[1][1], 100) << c.What;
  }
  auto w = MeterWorld();
  w->scratch.LoopSide = 3;
  w->play.Energy[1][1] = 40;
  InitFatigueMeters(*w);
  EXPECT_EQ(w->play.Energy[1][1], 40);  // the analysis sides have no meters
}

TEST(UpdateFatigueMeters, MeterOffLeavesEveryoneAsTheyAre) {
  auto w = MeterWorld();
  w->league.LeagueRules.GameFatigueMeter = 0;
  AddEnd(*w, 1, kWeak, 600);
  w->sides[1].DefenseLineups[1][1] = 1;
  w->play.OffenseSide = 2;
  w->play.DefenseSide = 1;
  w->play.PlayCategory = 1;
  w->play.Energy[1][1] = 100;
  w->play.FatigueMeter[1][1] = 100;
  ScriptedRandom none;
  w->program.Random = &none;
  for (int play = 0; play < 5; ++play) UpdateFatigueMeters(*w);
  EXPECT_EQ(w->play.Energy[1][1], 100);
  EXPECT_EQ(w->play.ConsecutiveSnaps[1][1], 0);
}

TEST(UpdateFatigueMeters, RestingPlayersRecoverByDurability) {
  auto w = MeterWorld();
  const int letters[5] = {0, kStrong, kNormal, kWeak, 0};
  for (int i = 1; i <= 4; ++i) {
    AddPlayer(*w, 1, i, "WR", "");
    w->sides[1].PlayerRatings[i].UsageClass = letters[i];  // slot 4: no letter plays as normal
    w->sides[1].OffenseLineups[1][i] = i;  // in the lineup, but a kick is played
    w->play.Energy[1][i] = 0;
    w->play.FatigueMeter[1][i] = 100;
    w->play.ConsecutiveSnaps[1][i] = 4;
  }
  AddPlayer(*w, 1, 5, "WR", "");
  w->play.Energy[1][5] = 50;
  w->play.FatigueMeter[1][5] = 90;
  w->play.PlayCategory = 3;
  ScriptedRandom none;
  w->program.Random = &none;

  struct Expect {
    int Plays, Slot;
    double Energy;
  };
  // In order of plays: strong players are full after 10 plays off, normal ones after 15 (and
  // 95 after 10), weak ones after 20 (85 after 10, 90 after 15); nobody above his ceiling.
  const std::vector<Expect> expected = {
      {1, 1, 2.1},   {9, 1, 18.9}, {9, 2, 12.6}, {10, 1, 100}, {10, 2, 95},  {10, 3, 85},
      {10, 4, 95},   {13, 2, 99.2}, {14, 3, 87.8}, {15, 2, 100}, {15, 3, 90}, {19, 3, 92.8},
      {20, 3, 100},  {20, 5, 90},
  };
  int played = 0;
  for (const Expect& e : expected) {
    while (played < e.Plays) {
      UpdateFatigueMeters(*w);
      ++played;
      EXPECT_EQ(w->play.ConsecutiveSnaps[1][1], 0);
    }
    EXPECT_NEAR(w->play.Energy[1][e.Slot], e.Energy, 1e-9) << "slot " << e.Slot << " after " << e.Plays;
  }
  EXPECT_EQ(w->play.PlaysRested[1][1], 20);
}

// The update walks the side's own players only, up to the last roster slot: another club's
// player in the roster keeps his figures, while the own players beside him and in slot 100 rest.
TEST(UpdateFatigueMeters, AnotherClubsPlayerInTheRosterIsLeftAlone) {
  auto w = MeterWorld();
  for (int slot : {1, 2, kPlayersPerTeam}) {
    AddPlayer(*w, 1, slot, "WR", "");
    w->sides[1].PlayerRatings[slot].UsageClass = kNormal;
    w->play.Energy[1][slot] = 50;
    w->play.FatigueMeter[1][slot] = 100;
    w->play.ConsecutiveSnaps[1][slot] = 3;
  }
  w->sides[1].Players[2].PlayerTeam = 9;
  w->play.PlayCategory = 3;
  ScriptedRandom none;
  w->program.Random = &none;
  UpdateFatigueMeters(*w);
  struct Expect {
    int Slot;
    double Energy;
    int Snaps, Rested;
  };
  for (const Expect& e : {Expect{1, 51.4, 0, 1}, Expect{2, 50, 3, 0}, Expect{kPlayersPerTeam, 51.4, 0, 1}}) {
    EXPECT_NEAR(w->play.Energy[1][e.Slot], e.Energy, 1e-9) << "slot " << e.Slot;
    EXPECT_EQ(w->play.ConsecutiveSnaps[1][e.Slot], e.Snaps) << "slot " << e.Slot;
    EXPECT_EQ(w->play.PlaysRested[1][e.Slot], e.Rested) << "slot " << e.Slot;
  }
}

TEST(UpdateFatigueMeters, StoppageRestsEvenThePlayersOnTheField) {
  auto w = MeterWorld();
  AddPlayer(*w, 1, 1, "WR", "");
  w->sides[1].PlayerRatings[1].UsageClass = kNormal;
  w->sides[1].OffenseLineups[1][2] = 1;
  w->play.PlayCategory = 1;
  w->play.StoppageRest = 1;
  w->play.Energy[1][1] = 80;
  w->play.FatigueMeter[1][1] = 100;
  w->play.MeterBonusFlag[1][1] = 1;
  ScriptedRandom none;
  w->program.Random = &none;
  UpdateFatigueMeters(*w);
  EXPECT_NEAR(w->play.Energy[1][1], 91.4, 1e-9);  // 1.4 for the rest and 10 of bonus
}

TEST(UpdateFatigueMeters, DefensiveLinemanOnALongSeries) {
  auto w = MeterWorld();
  AddDefensiveLineman(*w, 5, "DE", 30);
  Side& defence = w->sides[2];
  defence.DefenseLineups[1][1] = 5;
  PlayState& p = w->play;
  p.OffenseSide = 1;
  p.DefenseSide = 2;
  p.PlayCategory = 2;
  p.GameTemperature = 70;
  p.Energy[2][5] = 100;
  p.FatigueMeter[2][5] = 100;
  p.ConsecutiveSnaps[2][5] = 5;
  p.PeriodSnaps[2][5] = 9;

  ScriptedRandom r;
  r.PushUpTo(20, 1);  // heat: 76 degrees needed
  r.PushUpTo(4, 1);
  r.PushUpTo(6, 1);   // quarterback run (none)
  r.PushUpTo(3, 1);   // series limit 6, x 0.8 for a lineman: 5
  r.PushUpTo(20, 1);
  r.PushUpTo(2, 1);   // game load checked from 3 plays on
  r.PushUpTo(5, 1);
  r.PushUpTo(20, 1);
  r.PushUpTo(5, 1);
  r.Push(0.9);        // spread of the drain
  r.Push(0.1);
  w->program.Random = &r;
  UpdateFatigueMeters(*w);
  EXPECT_EQ(r.Remaining(), 0u);
  // 1 for a lineman, 1 more for the sixth play in a row, then spread by +0.45 - 0.05 of 2.
  EXPECT_NEAR(p.Energy[2][5], 97.2, 1e-9);
  EXPECT_EQ(p.ConsecutiveSnaps[2][5], 6);
  EXPECT_EQ(p.PeriodSnaps[2][5], 10);
  EXPECT_EQ(p.GameSnaps[2][5], 31);
  EXPECT_EQ(p.PlaysRested[2][5], 0);
}

// A starter taken out to rest keeps his remembered slot, but it is his fill-in who stands in
// the lineup and plays the snap: the fill-in tires, the starter recovers.
TEST(UpdateFatigueMeters, TheFillInPlaysAndTheRestedStarterRecovers) {
  auto w = MeterWorld();
  Side& defence = w->sides[2];
  for (int i : {5, 6}) AddDefensiveLineman(*w, i, "DT", 10);
  defence.DefenseSlotByPlayer[1][5] = 1;  // the starter's own slot
  defence.DefenseLineups[1][1] = 6;       // the fill-in stands in it
  PlayState& p = w->play;
  p.OffenseSide = 1;
  p.DefenseSide = 2;
  p.PlayCategory = 2;
  p.GameTemperature = 70;
  p.Energy[2][5] = 78;
  p.FatigueMeter[2][5] = 100;
  p.ConsecutiveSnaps[2][5] = 6;
  p.PeriodSnaps[2][5] = 9;
  p.Energy[2][6] = 100;
  p.FatigueMeter[2][6] = 100;
  p.PeriodSnaps[2][6] = 9;

  ScriptedRandom r;
  r.PushUpTo(20, 1);  // heat: 76 degrees needed
  r.PushUpTo(4, 1);
  r.PushUpTo(6, 1);   // quarterback run (none)
  r.PushUpTo(3, 1);   // series limit 5 for a lineman; his first play in a row
  r.PushUpTo(20, 1);
  r.PushUpTo(2, 2);   // game load checked from 4 plays on
  r.Push(0.5);        // spread of the drain
  r.Push(0.5);
  w->program.Random = &r;
  UpdateFatigueMeters(*w);
  EXPECT_EQ(r.Remaining(), 0u);
  EXPECT_NEAR(p.Energy[2][6], 99, 1e-9);  // 1 for a lineman, spread by +0.5 - 0.5
  EXPECT_EQ(p.ConsecutiveSnaps[2][6], 1);
  EXPECT_EQ(p.GameSnaps[2][6], 11);
  EXPECT_NEAR(p.Energy[2][5], 79.4, 1e-9);  // 1.4 back on the sideline
  EXPECT_EQ(p.ConsecutiveSnaps[2][5], 0);
  EXPECT_EQ(p.PlaysRested[2][5], 1);
}

// A player named in two slots of the lineup plays the later one, once: named at receiver (slot
// 3) and at guard (slot 8), he drains as a lineman, whose first draw is the long-series test,
// and counts one snap.
TEST(UpdateFatigueMeters, APlayerInTwoSlotsPlaysTheLaterOnce) {
  auto w = MeterWorld();
  AddPlayer(*w, 1, 3, "WR", "");
  Side& offence = w->sides[1];
  offence.PlayerRatings[3].UsageClass = kNormal;
  offence.OffenseLineups[1][3] = 3;
  offence.OffenseLineups[1][8] = 3;
  PlayState& p = w->play;
  p.PlayCategory = 2;
  p.GameTemperature = 70;
  p.Energy[1][3] = 100;
  p.FatigueMeter[1][3] = 100;

  ScriptedRandom r;
  r.PushUpTo(5, 1);   // a lineman tires from his sixth play in a row on: this is his first
  r.PushUpTo(20, 1);  // no heat
  r.PushUpTo(4, 1);
  w->program.Random = &r;
  UpdateFatigueMeters(*w);
  EXPECT_EQ(r.Remaining(), 0u);
  EXPECT_NEAR(p.Energy[1][3], 100, 1e-9);
  EXPECT_EQ(p.ConsecutiveSnaps[1][3], 1);
  EXPECT_EQ(p.PeriodSnaps[1][3], 1);
}

TEST(UpdateFatigueMeters, BallCarrierTiresWithHisCarries) {
  auto w = MeterWorld();
  StatLine& real = AddPlayer(*w, 1, 2, "RB", "");
  real.Games = 16;
  real.RushAttempts = 160;
  real.RushYards = 700;
  Side& offence = w->sides[1];
  offence.StatLines[3][2].RushAttempts = 10;
  offence.PlayerRatings[2].UsageClass = kNormal;
  offence.PlayerExtras[2].RunBlock = 3;
  offence.OffenseLineups[1][1] = 2;
  PlayState& p = w->play;
  p.PlayCategory = 1;
  p.BallCarrier = 2;
  p.GameTemperature = 70;
  p.Energy[1][2] = 100;
  p.FatigueMeter[1][2] = 100;
  p.ConsecutiveSnaps[1][2] = 4;
  p.ConsecutiveCarries[1][2] = 1;

  ScriptedRandom r;
  r.PushUpTo(5, 1);   // 10 carries today is a heavy load (8 or more)
  r.PushUpTo(3, 2);   // no check against his replayed pace
  r.PushUpTo(8, 1);
  r.Push(0.5);
  r.PushUpTo(20, 1);  // no heat
  r.PushUpTo(4, 1);
  r.PushUpTo(25, 1);  // a modern back
  r.PushUpTo(3, 1);   // 10 carries by the first quarter's 6.75
  r.Push(0.5);
  r.Push(0.5);
  w->program.Random = &r;
  UpdateFatigueMeters(*w);
  EXPECT_EQ(r.Remaining(), 0u);
  // 0.2 x 5 plays + 1 + 0.5 x 2 carries, and 1 for the workload.
  EXPECT_NEAR(p.Energy[1][2], 96, 1e-9);
  EXPECT_EQ(p.ConsecutiveCarries[1][2], 2);
  EXPECT_EQ(p.ConsecutiveTargets[1][2], 1);  // over 0.7 of his usual carries in the first half
  EXPECT_EQ(p.ConsecutiveSnaps[1][2], 5);
}

}  // namespace
}  // namespace tf
