#include "reference/UsageLevels.h"

#include <gtest/gtest.h>

#include <array>

#include "PlayerWorld.h"

namespace tf {
namespace {

using test::PlayerWorld;
using Triggers = std::array<long, 3>;

// Copies the 1-based triggers into a std::array, which compares and prints as a whole in the
// checks.
Triggers Of(const Arr<long, 1, 3>& t) { return {t[1], t[2], t[3]}; }

// A league of 16-game seasons replaying 1990 (16 games) with every usage rule off.
struct UsageWorld : PlayerWorld {
  UsageWorld() {
    Season(1990);
    LeagueRulesRecord& r = rules();
    r.RegularSeasonGames = 16;
    // The stored levels are offsets: a season level is added to 100 % and a game level to 5 %. So
    // 0, 10, 20 mean 100, 110, 120 %, and a game level of 0, as one case below uses, means 5 %.
    for (int k = 1; k <= 3; ++k) {
      r.SeasonUsageLevels[k] = static_cast<int>(10 * (k - 1));  // 100, 110, 120 %
      r.GameUsageLevels[k] = static_cast<int>(5 * k);           // 10, 15, 20 % of the season in a game
    }
    line(1).Games = 16;
    w->sides[2].SideTeamHeader.SeasonYear = 1990;
  }
  LeagueRulesRecord& rules() { return w->league.LeagueRules; }
  void Carries(int real, int replay, int game) {
    line(1).RushAttempts = real;
    line(2).RushAttempts = replay;
    line(3).RushAttempts = game;
  }
  void Run() { ComputeUsageLevels(*w); }
  int& rushLevel() { return side().RushingPenaltyLevel[1]; }
};

// 340 carries against 8 real ones would pass any step, yet no trigger is set. The preset levels 2
// and 1 survive, so with both rules off the call does not clear old penalties.
TEST(ComputeUsageLevelsTest, WithBothRulesOffNothingIsLimited) {
  UsageWorld u;
  u.Positions("RB", "");
  u.Carries(8, 300, 40);
  u.rushLevel() = 2;
  u.side().PassingPenaltyLevel[1] = 1;
  u.Run();
  for (const auto* t : {&u->scratch.RushTriggerLevels, &u->scratch.ReceivingTriggerLevels, &u->scratch.PassTriggerLevels,
                        &u->scratch.KickReturnTriggerLevels, &u->scratch.PuntReturnTriggerLevels,
                        &u->scratch.PuntTriggerLevels, &u->scratch.FieldGoalTriggerLevels}) {
    EXPECT_EQ(Of(*t), (Triggers{999, 999, 999}));
  }
  EXPECT_EQ(u.rushLevel(), 2);
  EXPECT_EQ(u.side().PassingPenaltyLevel[1], 1);
}

// Replay and current game are added and taken from each limit. With 200 real carries the limits
// are 200, 220 and 240; 150 + 10 are used, which leaves 40, 60 and 80. With 100 real carries the
// same 160 is past 120, hence level 3.
TEST(ComputeUsageLevelsTest, SeasonTriggersCountWhatIsLeftOfEachStep) {
  struct Case {
    const char* what;
    int real, replay, game;
    bool exhibitionUnderway;
    Triggers triggers;
    int level;
  } cases[] = {
      {"well inside", 200, 150, 10, false, {40, 60, 80}, 0},
      {"past every step", 100, 150, 10, false, {-60, -50, -40}, 3},  // used 1.6 of his season
      {"an exhibition in progress has no season limits", 200, 150, 10, true, {999, 999, 999}, 0},
  };
  for (const auto& c : cases) {
    UsageWorld u;
    u.rules().SeasonUsageRules = 1;
    u.Positions("RB", "");
    u.Carries(c.real, c.replay, c.game);
    if (c.exhibitionUnderway) {
      u->game.GameKind = "E";
      u->game.GameInProgress = "Y";
    }
    u.Run();
    EXPECT_EQ(Of(u->scratch.RushTriggerLevels), c.triggers) << c.what;
    EXPECT_EQ(u.rushLevel(), c.level) << c.what;
  }
}

// The season rule alone leaves kick returns at 999. With the switches on, 40 real returns give
// limits of 40, 44 and 48, and the 30 already made leave 10, 14 and 18.
TEST(ComputeUsageLevelsTest, ReturnAndKickingLimitsNeedTheirOwnSwitches) {
  UsageWorld u;
  u.rules().SeasonUsageRules = 1;
  u.Positions("WR", "", "KR");
  u.line(1).KickReturns = 40;
  u.line(2).KickReturns = 30;
  u.line(1).Punts = 50;
  u.Run();
  EXPECT_EQ(Of(u->scratch.KickReturnTriggerLevels), (Triggers{999, 999, 999}));
  u.rules().KickPuntReturnUsage = 1;
  u.rules().KickerPunterUsage = 1;
  u.Run();
  EXPECT_EQ(Of(u->scratch.KickReturnTriggerLevels), (Triggers{10, 14, 18}));
  EXPECT_EQ(Of(u->scratch.PuntTriggerLevels), (Triggers{50, 55, 60}));
}

// A step is passed when usage goes above it, not when it is reached: 4 of 20 carries equal the 20
// % step, leave 0 there and give level 2. With 300 carries and a third step of 5 %, 15 carries
// leave 0 and no penalty, and the 16th gives level 3. Under the running-back rule the limits of
// the 20-carry back rise to 5, so 4 carries leave 1 at each step.
TEST(ComputeUsageLevelsTest, GamePenaltiesFollowTheShareOfTheSeasonTakenInOneGame) {
  struct Case {
    const char* what;
    const char* position;
    int real, game;
    int gameLevel3;       // GameUsageLevels[3]; the others stay 5 and 10
    bool runningBackRule; // "Allow all RB's 5 attempts"
    int level;
    Triggers triggers;
  } cases[] = {
      {"300 carries: 16 in a game passes 5 %", "RB", 300, 16, 0, false, 3, {14, 29, -1}},
      {"300 carries: 15 in a game does not", "RB", 300, 15, 0, false, 0, {15, 30, 0}},
      {"a back of 8 real carries with his first carry", "RB", 8, 1, 15, false, 3, {-1, 0, -1}},
      {"a light back is not spared by the running-back rule", "RB", 8, 1, 15, true, 3, {4, 4, -1}},
      {"20 carries: 4 in a game is 20 %", "RB", 20, 4, 15, false, 2, {-2, -1, 0}},
      {"the same under the running-back rule", "RB", 20, 4, 15, true, 0, {1, 1, 1}},
      {"10 % of his season", "RB", 300, 31, 15, false, 1, {-1, 14, 29}},
  };
  for (const auto& c : cases) {
    UsageWorld u;
    u.rules().GameUsageRules = 1;
    u.rules().GameUsageLevels[3] = c.gameLevel3;
    u.rules().MinimumRbGame = c.runningBackRule ? 1 : 0;
    u.Positions(c.position, "");
    u.Carries(c.real, 0, c.game);
    u.Run();
    EXPECT_EQ(u.rushLevel(), c.level) << c.what;
    EXPECT_EQ(Of(u->scratch.RushTriggerLevels), c.triggers) << c.what;
  }
}

TEST(ComputeUsageLevelsTest, ReceivingAndPassingLevelsFollowTheLatestGameTest) {
  UsageWorld u;
  u.rules().GameUsageRules = 1;
  u.Positions("QB", "");
  u.line(1).PassAttempts = 400;
  u.line(3).PassAttempts = 45;  // 11 %: mild
  // A stale level that the game test must replace: 45 of 400 is 11.25 %, above the 10 % step and
  // below 15 %, so 1 is expected.
  u.side().PassingPenaltyLevel[1] = 3;
  u.Run();
  EXPECT_EQ(u.side().PassingPenaltyLevel[1], 1);
  EXPECT_EQ(u.side().ReceivingPenaltyLevel[1], 3) << "a player with under 5 real catches";
  EXPECT_EQ(u->scratch.ReceivingTriggerLevels[3], 0) << "no real catches: no allowance";
}

// The 5 passes already thrown are taken from the raised limits: 30 - 5 = 25 and, for the moderate
// step alone, 40 - 5 = 35. The third trigger therefore ends below the second.
TEST(ComputeUsageLevelsTest, GameAllowancesHaveMinimumsAndTheirExemptions) {
  UsageWorld u;
  u.rules().GameUsageRules = 1;
  u.rules().MinimumQbGame = 1;
  u.rules().GameUsagePassing = 40;  // exempt from 40 a game
  u.Positions("QB", "");
  u.line(1).PassAttempts = 100;  // 6.25 a game
  u.line(3).PassAttempts = 5;
  u.Run();
  // 10, 15 and 20 % of 100 are below the quarterbacks' 30; the moderate step is raised to 40.
  EXPECT_EQ(Of(u->scratch.PassTriggerLevels), (Triggers{25, 35, 25}));

  u.line(1).PassAttempts = 700;  // 43.75 a game: above the exemption, no game limit
  u.Run();
  EXPECT_EQ(Of(u->scratch.PassTriggerLevels), (Triggers{999, 999, 999}));
}

// 800 replay attempts are far past the 480 that 120 % of 400 allows, so without an exemption a
// penalty is certain. The same 400 real attempts qualify at 8 and not at 9, and 0 means no
// exemption at all.
TEST(ComputeUsageLevelsTest, SeasonExemptionsLiftLimitsAndPenalties) {
  struct Case {
    int exemption, realAttempts;
    bool lifted;
  } cases[] = {{0, 400, false}, {8, 400, true}, {9, 400, false}};
  for (const auto& c : cases) {
    UsageWorld u;
    u.rules().SeasonUsageRules = 1;
    u.rules().SeasonUsagePassing = c.exemption;
    u.Positions("QB", "");
    u.line(1).PassAttempts = c.realAttempts;
    u.line(2).PassAttempts = 800;
    u.Run();
    EXPECT_EQ(u->scratch.PassTriggerLevels[1] == 999, c.lifted) << c.exemption;
    EXPECT_EQ(u.side().PassingPenaltyLevel[1] == 0, c.lifted) << c.exemption;
  }
}

// The carried 197 attempts count as used when the rule is on: 187 - 197 = -10, 206 - 197 = 9 and
// 224 - 197 = 27. When it is off they are ignored, although they are still in the game plan.
TEST(ComputeUsageLevelsTest, APlayoffLeagueCarriesTheRegularSeasonIntoTheSeasonSoFar) {
  struct Case {
    bool carry;
    Triggers triggers;
  } cases[] = {{false, {187, 206, 224}}, {true, {-10, 9, 27}}};
  for (const auto& c : cases) {
    UsageWorld u;
    u.rules().SeasonUsageRules = 1;
    u.rules().IsPlayoffLeague = 1;
    u.rules().CarryUsageToPlayoffs = c.carry ? 1 : 0;
    u.side().SideTeamHeader.Wins = 0;  // factor (0 + 16 + 1) / 16
    u.Positions("RB", "");
    u.Carries(176, 0, 0);  // limits 187, 205.7, 224.4 with the playoff factor 17 / 16
    u->league.GamePlans[PlayerWorld::kTeam].CarriedRushAttempts[1] = 197;
    u->scratch.RushTriggerLevels.Fill(0);
    u.Run();
    EXPECT_DOUBLE_EQ(u.side().SeasonLengthFactor, 17.0 / 16) << c.carry;
    EXPECT_EQ(Of(u->scratch.RushTriggerLevels), c.triggers) << c.carry;
  }
}

// The factor stretches limits to the longer replay season: (16 played + 1) / 16 once the regular
// season is over, and (3 + 16 + 1) / 16 in a playoff league. It does not drop below 1, as the
// 4-game season shows.
TEST(ComputeUsageLevelsTest, SeasonLengthsOfBothSides) {
  struct Case {
    const char* what;
    int season;
    const char* kind;
    int regular, played;
    bool playoff;
    int seasonGames;
    double factor;
  } cases[] = {
      {"pro 1990", 1990, "P", 16, 0, false, 16, 1},
      {"college 1990: 16 - 3 - 2", 1990, "C", 16, 0, false, 11, 16.0 / 11},
      {"college 1970: 14 - 3", 1970, "C", 12, 0, false, 11, 12.0 / 11},
      {"college 1982: at least 9", 1982, "C", 9, 0, false, 9, 1},
      {"a longer replay than the real season", 1990, "P", 20, 5, false, 16, 20.0 / 16},
      {"games played beyond the regular season", 1990, "P", 16, 16, false, 16, 17.0 / 16},
      {"playoff league", 1990, "P", 16, 3, true, 16, 20.0 / 16},
      {"a season outside the tables is 2006", 0, "P", 16, 0, false, 16, 1},
      {"a regular season under 4 games is 4", 1990, "P", 2, 0, false, 16, 1},
  };
  for (const auto& c : cases) {
    UsageWorld u;
    TeamRecord& team = u.w->sides[2].SideTeamHeader;
    team.SeasonYear = c.season;
    team.TeamKind = c.kind;
    team.Wins = c.played;
    u.rules().RegularSeasonGames = c.regular;
    u.rules().IsPlayoffLeague = c.playoff ? 1 : 0;
    u.Run();
    EXPECT_EQ(u.w->sides[2].SideSeasonGames, c.seasonGames) << c.what;
    EXPECT_DOUBLE_EQ(u.w->sides[2].SeasonLengthFactor, c.factor) << c.what;
    // The replacements for a season outside the tables and for too few games are stored back in
    // the team header and the rules, not just used in the sum.
    EXPECT_GE(team.SeasonYear, 1919) << c.what;
    EXPECT_GE(u.rules().RegularSeasonGames, 4) << c.what;
  }
}

// A side of 3, a slot of 0 or a player of another team makes the call leave before it touches the
// triggers. The 7s show this, since even a run without limits would have written 999.
TEST(ComputeUsageLevelsTest, IgnoresPlayersOutsideTheSidesTeam) {
  struct Case {
    int side, slot, team;
  } cases[] = {{3, 1, PlayerWorld::kTeam}, {1, 0, PlayerWorld::kTeam}, {1, 1, PlayerWorld::kTeam + 1}};
  for (const auto& c : cases) {
    UsageWorld u;
    u.rules().SeasonUsageRules = 1;
    u.Carries(100, 0, 0);
    u.player().PlayerTeam = c.team;
    u->scratch.LoopSide = c.side;
    u->scratch.PlayerIndex = c.slot;
    u->scratch.RushTriggerLevels.Fill(7);
    u.Run();
    EXPECT_EQ(Of(u->scratch.RushTriggerLevels), (Triggers{7, 7, 7})) << c.side << " " << c.slot << " " << c.team;
  }
}

}  // namespace
}  // namespace tf
