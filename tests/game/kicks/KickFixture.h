#pragma once
// A game World for the kicking plays: two pro teams of one season on sides 1 and 2, flat era
// tables, and a scripted random source whose draws each test writes out.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../SideBuilder.h"
#include "model/World.h"
#include "support/Random.h"

namespace tf::test {

struct KickWorld {
  explicit KickWorld(int season);
  KickWorld(const KickWorld&) = delete;
  KickWorld& operator=(const KickWorld&) = delete;

  std::unique_ptr<World> W;
  ScriptedRandom Draws;

  World& operator*() { return *W; }
  World* operator->() { return W.get(); }

  // R(n) = k for each pair, in order.
  void UpTo(std::initializer_list<std::pair<long, long>> draws) {
    for (const auto& [n, k] : draws) Draws.PushUpTo(n, k);
  }
  void UpToAll(const std::vector<std::pair<long, long>>& draws) {
    for (const auto& [n, k] : draws) Draws.PushUpTo(n, k);
  }
  void Uniform(double u) { Draws.Push(u); }
  // R(0): a draw over no weight, which gives 1 whatever the value.
  void UpToNothing() { Draws.PushUpToAt(0, 0.5); }
};

// Side 1 (team 1) and side 2 (team 2), both pro teams of `season`; side 1 has the ball.
// Every era has 22-yard kick returns, 45-yard punts, 9-yard punt returns and 80% field
// goals; seasons are 16 games long.
inline KickWorld::KickWorld(int season) : W(MakeSideWorld(season, "P", 1, 1)) {
  World& w = *W;
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    s.SideTeamNumber = side;
    s.SideTeamHeader.SeasonYear = season;
    s.SideTeamHeader.TeamKind = "P";
    s.SideTeamHeader.City = side == 1 ? "Metro" : "Harbor";
    s.SideTeamHeader.Abbreviation = side == 1 ? "MET" : "HAR";
    s.SideSeasonGames = 16;
    s.SideCoachType = "C";
  }
  for (int y = 1900; y <= 2100; ++y) {
    for (int row = 1; row <= 2; ++row) {
      w.era.EraKickReturnAverage[row][y] = 22;
      w.era.EraPuntAverage[row][y] = 45;
      w.era.EraPuntReturnAverage[row][y] = 9;
      w.era.EraFieldGoalPct[row][y] = 0.8;
      w.era.SeasonGames[row][y] = 16;
    }
  }
  w.play.DefenseEraKickReturnAverage = 22;
  w.play.DefenseEraPuntAverage = 45;
  w.play.DefenseEraPuntReturnAverage = 9;
  w.play.DefenseEraFieldGoalPct = 0.8;
  w.play.OffenseSide = 1;
  w.play.DefenseSide = 2;
  w.league.LeagueRules.SeasonYear = season;
  w.league.LeagueRules.LeagueType = "P";
  w.league.LeagueRules.GoalpostLocation = "ENDLINE";
  w.league.LeagueRules.KickoffLine = 35;
  w.league.LeagueRules.InjuryRate = 2;
  w.league.LeagueRules.MultiGameInjuries = 1;
  w.league.LeagueRules.PartialGameInjuries = 1;
  w.league.LeagueRules.PenaltyFrequency = 10;
  w.game.WindDirection = "+";
  w.game.GameWindLevel = 0;
  w.play.GameTemperature = 70;
  w.game.SkipGameDisplay = "Y";
  w.program.Random = &Draws;
}

// A player of side `side` in `slot` with his surname; returns his real-life line.
inline StatLine& AddKickPlayer(World& w, int side, int slot, const std::string& surname, const std::string& off = "",
                               const std::string& def = "", int season = 0) {
  StatLine& real = AddPlayer(w, side, slot, off, def, season);
  w.sides[side].PlayerLastName[slot] = surname;
  w.sides[side].PlayerDisplayName[slot] = surname;
  w.sides[side].Players[slot].ShortName = surname;
  w.sides[side].PlayerRatings[slot].Durability = 5;
  w.sides[side].PlayerRatings[slot].UsageClass = 100;
  return real;
}

// Side 1's holder and long snapper. A designated unit is a quarterback who holds and a centre
// who snaps; otherwise a receiver and a centre with neither mark.
inline void AddHolderAndSnapper(World& w, int holder, int snapper, bool designated) {
  AddKickPlayer(w, 1, holder, "Hold", designated ? "QB" : "WR", "");
  AddKickPlayer(w, 1, snapper, "Snap", "C", "");
  w.sides[1].Players[holder].IsHolder = designated ? 1 : 0;
  w.sides[1].Players[snapper].IsLongSnapper = designated ? 1 : 0;
  w.sides[1].Holder = holder;
  w.sides[1].LongSnapper = snapper;
}

// Players 21..31 of side 1 and 41..51 of side 2 (defence 5) in the places of formation 1,
// standing in every offensive and defensive lineup.
// Where the lineup players stand on the roster, what the defenders are called and their
// total-defence rating (below 0: left alone); each kick test keeps its own, as its seeded figures depend on them.
struct KickLineups {
  int FirstOffense = 20;
  int FirstDefense = 40;
  const char* DefenseName = "Def";
  int TotalDefense = 5;
};

inline void FillKickLineups(World& w, const KickLineups& l = {}) {
  for (int slot = 1; slot <= 11; ++slot) {
    const int off = l.FirstOffense + slot, def = l.FirstDefense + slot;
    AddKickPlayer(w, 1, off, "Off" + std::to_string(slot), w.program.Formations.OffenseSlotPositions[1][slot].Str());
    AddKickPlayer(w, 2, def, l.DefenseName + std::to_string(slot), "", w.program.Formations.DefenseSlotPositions[1][slot].Str());
    for (int f = 1; f <= 13; ++f) w.sides[1].OffenseLineups[f][slot] = off;
    for (int f = 1; f <= 16; ++f) w.sides[2].DefenseLineups[f][slot] = def;
    if (l.TotalDefense >= 0) w.sides[2].PlayerExtras[def].TotalDefense = l.TotalDefense;
  }
}

// What the film record of a kick stopped before the snap shows: one line, the kick's kind,
// the kicking side 1, and down, distance and spot of the kick; the play's summary entry
// points at it and names the foul.
struct StoppedKickFilm {
  int Record, SummaryLine;
  int Category;
  const char* Line1;
  int Down, ToGo, ToGoal;
  const char* EntryText;
};

inline void ExpectStoppedKickFilm(const World& w, const StoppedKickFilm& e) {
  ASSERT_EQ(w.game.FilmRecordCount, e.Record);
  const PlayLogRecord& log = w.game.PlayLog[e.Record];
  EXPECT_EQ(int{log.LogPlayCategory}, e.Category);
  EXPECT_EQ(int{log.LogLineCount}, 1);
  EXPECT_EQ(log.LogLines[1].GetRightTrimmed(), e.Line1);
  EXPECT_EQ(int{log.LogOffenseSide}, 1);
  EXPECT_EQ(int{log.LogDown}, e.Down);
  EXPECT_EQ(int{log.LogYardsToGo}, e.ToGo);
  EXPECT_EQ(int{log.LogYardsToGoal}, e.ToGoal);
  EXPECT_EQ(w.game.SummaryPlayNumbers[e.SummaryLine], e.Record);
  EXPECT_EQ(w.game.PlaySummaryLines[e.SummaryLine].EntryText.GetRightTrimmed(), e.EntryText);
}

}  // namespace tf::test
