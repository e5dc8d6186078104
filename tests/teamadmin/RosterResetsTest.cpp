// The league tools' resets over a small league, one row each: the fields a reset changes (and
// the ones it must leave) read back from the files before and after it runs. The fixture's
// roster of twelve: slot 1 the only quarterback, 8 a guard, 9 the only centre; slot 13 empty.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdminWorld.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "teamadmin/RosterTools.h"

namespace tf::roster_resets {
namespace {

using test::AdminLeague;
using test::StoredSide;

constexpr int kQuarterback = 1, kRunningBack = 2, kGuard = 8, kCentre = 9, kEmpty = 13;

// One field as the files hold it.
struct Field {
  const char* Name;
  std::function<std::string(const World&)> Read;
  std::string Before, After;
};

// A record field's number as text (a plain byte or one of the records' number fields).
template <typename T>
std::string Number(const T& value) {
  if constexpr (requires { value.Get(); }) {
    return std::to_string(static_cast<long>(value.Get()));
  } else {
    return std::to_string(static_cast<long>(value));
  }
}

// A player field of a team's roster file.
template <typename Get>
std::function<std::string(const World&)> Player(int team, Get get) {
  return [team, get](const World& w) { return Number(get(*StoredSide(w, team))); };
}

// Loads a team into side 1, lets `change` set the fields up (the game plan and the team's
// extra record through the league's tables) and saves it with its lineup assignments as set.
void Prepare(AdminLeague& league, int team, const std::function<void(World&, Side&)>& change) {
  World& w = *league;
  league.LoadIntoSideOne(team);
  change(w, w.sides[1]);
  w.game.BatchResetMode = 1;
  SaveTeam(w);
  w.game.BatchResetMode = 0;
}

struct Row {
  const char* Tool;
  std::function<void(AdminLeague&)> Setup;
  std::function<void(World&)> Run;
  std::vector<Field> Fields;
};

void Check(const Row& row) {
  SCOPED_TRACE(row.Tool);
  AdminLeague league(2);
  World& w = *league;
  row.Setup(league);
  for (const Field& f : row.Fields) EXPECT_EQ(f.Read(w), f.Before) << "before: " << f.Name;
  row.Run(w);
  for (const Field& f : row.Fields) EXPECT_EQ(f.Read(w), f.After) << "after: " << f.Name;
}

// A guard's salary from his blocking alone: 750 a point of the mean block rating above 3.
void Lineman(Side& side, int slot, int block) {
  PlayerExtraRecord& x = side.PlayerExtras[slot];
  x.RunBlock = x.PassBlock = block;
  side.Players[slot].PenaltyRating = "";
  side.Players[slot].Salary = 999;
  side.PlayerRatings[slot].Durability = 7;  // (7 + 10) / 17: his value as it is
  side.PlayerUsage[slot].SpecialTeamsLevel = 0;
  side.StatLines[1][slot].Fumbles = 0;
  side.StatLines[1][slot].FumblesRecovered = 0;
}

// A guard in the free-agent pool, his salary 999 until it is figured.
PlayerBlock PoolGuard(int block) {
  PlayerBlock agent;
  agent.Player.FullName = "Pool,Guard";
  agent.Player.OffPosition = "G";
  agent.Player.PlayerTeam = 255;
  agent.Player.LeagueCode = 1;
  agent.Player.Salary = 999;
  agent.Extra.RunBlock = agent.Extra.PassBlock = block;
  agent.Ratings.Durability = 7;
  return agent;
}

TEST(RosterResets, EachResetsItsFieldsOnDisk) {
  const auto salary = [](int team, int slot) {
    return Player(team, [slot](const Side& s) { return s.Players[slot].Salary; });
  };
  const auto depth = [](int slot, U8 PlayerRatingsRecord::*chart) {
    return Player(1, [slot, chart](const Side& s) { return s.PlayerRatings[slot].*chart; });
  };
  const auto formationOneSlot = [](int slot) {
    return Player(1, [slot](const Side& s) { return s.PlayerExtras[slot].OffenseSlots[1]; });
  };
  const auto plan = [](int team, auto member) {
    return [team, member](const World& w) { return Number(ReadGamePlan(w, team).*member); };
  };
  const auto logo = [](int team) {
    return [team](const World& w) { return ReadTeamMiscRecord(w, team).LogoFile.Get(); };
  };
  const auto field = [](int team) {
    return [team](const World& w) { return ReadGamePlan(w, team).VerticalFieldFiles[1].Get(); };
  };
  // The lineup tools load their teams outside any game, whatever the league was doing.
  const auto inAGame = [](World& w) {
    w.game.GameInProgress = "Y";
    w.game.GameKind = "LEAGUE";
  };

  const Row rows[] = {
      {"ResetUsage: the team's players' usage baselines and coach settings",
       [](AdminLeague& league) {
         // Stale figures under the markers that tell the team loader they are set already.
         Prepare(league, 1, [](World&, Side& s) {
           StatLine& real = s.StatLines[1][kRunningBack];
           real.Games = 15;
           real.RushAttempts = 150;
           real.Receptions = 31;
           PlayerExtraRecord& x = s.PlayerExtras[kRunningBack];
           x.BaselineRushAttempts[2] = 45;
           x.BaselineRushAttempts[3] = 3;
           x.BaselineReceptions[3] = 0;
           x.UsageBaselineMarker = 22;
           for (const int slot : {kRunningBack, kEmpty}) {
             s.PlayerUsage[slot].CoachDefaultsMarker = 77;
             s.PlayerUsage[slot].RestWhenTired = 0;
           }
         });
       },
       ResetUsage,
       {{"carries a game", Player(1, [](const Side& s) { return s.PlayerExtras[kRunningBack].BaselineRushAttempts[3]; }), "3", "10"},
        {"carries", Player(1, [](const Side& s) { return s.PlayerExtras[kRunningBack].BaselineRushAttempts[2]; }), "45", "150"},
        {"catches a game", Player(1, [](const Side& s) { return s.PlayerExtras[kRunningBack].BaselineReceptions[3]; }), "0", "2"},
        {"rest when tired", Player(1, [](const Side& s) { return s.PlayerUsage[kRunningBack].RestWhenTired; }), "0", "1"},
        {"an empty slot is nobody's", Player(1, [](const Side& s) { return s.PlayerUsage[kEmpty].RestWhenTired; }), "0", "0"}}},

      {"EraseDepthCharts: every chart byte 0",
       [](AdminLeague& league) {
         Prepare(league, 1, [](World&, Side& s) {
           s.PlayerRatings[kQuarterback].DepthQB = 10;
           s.PlayerRatings[kCentre].DepthC = 7;
           s.PlayerRatings[kEmpty].DepthS = 3;
         });
       },
       EraseDepthCharts,
       {{"quarterback", depth(kQuarterback, &PlayerRatingsRecord::DepthQB), "10", "0"},
        {"centre", depth(kCentre, &PlayerRatingsRecord::DepthC), "7", "0"},
        {"empty slot", depth(kEmpty, &PlayerRatingsRecord::DepthS), "3", "0"}}},

      {"ResetDepthCharts: the best of each chart 10",
       [](AdminLeague& league) {
         Prepare(league, 1, [](World&, Side& s) {
           for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
             s.PlayerRatings[slot].DepthQB = 0;
             s.PlayerRatings[slot].DepthC = 0;
           }
         });
       },
       ResetDepthCharts,
       {{"the only quarterback", depth(kQuarterback, &PlayerRatingsRecord::DepthQB), "0", "10"},
        {"the only centre", depth(kCentre, &PlayerRatingsRecord::DepthC), "0", "10"},
        {"a guard is no centre", depth(kGuard, &PlayerRatingsRecord::DepthC), "0", "0"}}},

      {"ResetAllTeamLineups: no lineup slot, no kicking role",
       [&inAGame](AdminLeague& league) {
         Prepare(league, 1, [](World&, Side& s) {
           s.PlayerExtras[kQuarterback].OffenseSlots[1] = 1;
           s.PlayerExtras[kCentre].OffenseSlots[1] = 9;
           s.PlayerExtras[kGuard].DefenseSlots[2] = 4;
           s.Players[kGuard].IsPunter = 1;
         });
         inAGame(*league);
       },
       ResetAllTeamLineups,
       {{"quarterback in formation 1", formationOneSlot(kQuarterback), "1", "0"},
        {"centre in formation 1", formationOneSlot(kCentre), "9", "0"},
        {"guard in defence 2", Player(1, [](const Side& s) { return s.PlayerExtras[kGuard].DefenseSlots[2]; }), "4", "0"},
        {"punter", Player(1, [](const Side& s) { return s.Players[kGuard].IsPunter; }), "1", "0"}}},

      {"ResetAutofill: the empty slots of each lineup filled",
       [&inAGame](AdminLeague& league) {
         Prepare(league, 1, [](World&, Side& s) {
           for (int slot = 1; slot <= kPlayersPerTeam; ++slot) s.PlayerExtras[slot].OffenseSlots[1] = 0;
         });
         inAGame(*league);
       },
       ResetAutofill,
       {{"quarterback in formation 1's slot 2", formationOneSlot(kQuarterback), "0", "2"},
        {"centre in formation 1's slot 9", formationOneSlot(kCentre), "0", "9"},
        {"the empty slot stays out", formationOneSlot(kEmpty), "0", "0"}}},

      {"RESETCOACHES: a default computer game plan",
       [](AdminLeague& league) {
         Prepare(league, 2, [](World& w, Side&) {
           GamePlanRecord& p = w.league.GamePlans[2];
           p.NextGameOffenseAdjust = 0;
           p.ShotgunUpgradeMarker = 0;
           p.DefaultTwoBackSet = 0;
           p.OnsideKickSetting = 0;
           p.CoverTeWithCbRatingMin = 0;
         });
       },
       RESETCOACHES,
       {{"offence adjust", plan(2, &GamePlanRecord::NextGameOffenseAdjust), "0", "5"},
        {"shotgun marker", plan(2, &GamePlanRecord::ShotgunUpgradeMarker), "0", "99"},
        {"two-back set after 1999", plan(2, &GamePlanRecord::DefaultTwoBackSet), "0", "1"},
        {"onside kicks", plan(2, &GamePlanRecord::OnsideKickSetting), "0", "2"},
        {"tight end cover rating", plan(2, &GamePlanRecord::CoverTeWithCbRatingMin), "0", "8"}}},

      {"ResetSalary: every player slot from his season, then the free agents",
       [](AdminLeague& league) {
         Prepare(league, 1, [](World&, Side& s) {
           Lineman(s, kGuard, 5);
           s.Players[kEmpty].Salary = 999;
         });
         // The last team's first slot holds a player whose durability and kick coverage
         // would change a salary: the free agent's are his own.
         Prepare(league, 2, [](World&, Side& s) {
           s.PlayerRatings[1].Durability = 10;
           s.PlayerUsage[1].SpecialTeamsLevel = 3;
         });
         const PlayerBlock agent = PoolGuard(6);
         WriteAgentBlock(*league, 1, agent);
         WriteAgentBlock(*league, 2, agent);
       },
       ResetSalary,
       {{"guard blocking 5", salary(1, kGuard), "999", "1500"},
        {"empty slot: the least", salary(1, kEmpty), "999", "350"},
        {"agent 1 blocking 6", [](const World& w) { return Number(ReadAgentBlock(w, 1).Player.Salary); },
         "999", "2250"},
        {"agent 2", [](const World& w) { return Number(ReadAgentBlock(w, 2).Player.Salary); }, "999",
         "2250"}}},

      {"AssignGenericLogos: the logo by abbreviation or city, the fields kept",
       [](AdminLeague& league) {
         Prepare(league, 2, [](World& w, Side& s) {
           s.SideTeamHeader.Abbreviation = "Atl";  // a park the picture table knows
           w.league.TeamMisc[2].LogoFile = "old.jpg";
           w.league.GamePlans[2].VerticalFieldFiles[1] = "Kept.jpg";
         });
         Prepare(league, 1, [](World& w, Side&) { w.league.TeamMisc[1].LogoFile = "old.jpg"; });
       },
       AssignGenericLogos,
       {{"a known abbreviation", logo(2), "old.jpg", "Atlanta.jpg"},
        {"an unknown one: the city", logo(1), "old.jpg", "Harbor City.jpg"},
        {"field picture", field(2), "Kept.jpg", "Kept.jpg"}}},
  };
  for (const Row& row : rows) Check(row);
}

// The salary reset writes back only each free agent's master record: his other six records
// in the pool and his usage record beside it stay byte for byte.
TEST(RosterResets, TheSalaryResetRewritesOnlyTheAgentsMasterRecords) {
  AdminLeague league(2);
  World& w = *league;
  PlayerBlock agent = PoolGuard(0);
  agent.Line2.Games = 4;
  agent.Usage.Weight = 301;
  WriteAgentBlock(w, 1, agent);
  const std::string pool = AdminLeague::Read(InLeagueFolder(w, kAgentsFileName));
  const std::string usage = AdminLeague::Read(InLeagueFolder(w, kAgentUsageFileName));
  ResetSalary(w);
  const std::string after = AdminLeague::Read(InLeagueFolder(w, kAgentsFileName));
  ASSERT_EQ(after.size(), pool.size());
  // The master record is record 1; its salary bytes 96..99 alone may change.
  constexpr std::size_t kSalary = 96;
  EXPECT_EQ(after.substr(0, kSalary), pool.substr(0, kSalary));
  EXPECT_EQ(after.substr(kSalary + 4), pool.substr(kSalary + 4));
  EXPECT_EQ(ReadAgentBlock(w, 1).Player.Salary, 350);
  EXPECT_EQ(AdminLeague::Read(InLeagueFolder(w, kAgentUsageFileName)), usage);
}

}  // namespace
}  // namespace tf::roster_resets
