#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "CoachFixture.h"
#include "game/coach/ComputerCoach.h"

namespace tf {
namespace {

using test::CoachGame;
using test::ConstantRandom;
using test::kHighDraws;
using test::kLowDraws;

// A club of `count` healthy players on side 1 (every third a quarterback-free lineman "OL",
// the rest backs), all inactive unless said, each with 16 real-life games.
void Club(CoachGame& g, int count, bool inactive) {
  Side& s = g.offence();
  for (int p = 1; p <= count; ++p) {
    PlayerRecord& pr = s.Players[p];
    pr.PlayerTeam = s.SideTeamNumber;
    pr.OffPosition = p == 1 ? "QB" : p % 3 == 0 ? "OL" : "RB";
    pr.InjuryStatus = inactive ? 99 : 0;
    s.StatLines[1][p].Games = 16;
    s.PlayerUsage[p].FirstGame = 1;
    s.PlayerUsage[p].LastGame = 99;
  }
  g->scratch.LoopSide = 1;
  g->game.GameInProgress = "N";
}

TEST(GameDayRoster, CountsGroupsAndNeeds) {
  CoachGame g;
  Club(g, 7, false);
  Side& s = g.offence();
  s.Players[5].InjuryGames = 2;  // an injured back
  s.Players[2].OffPosition = "RB-WR";
  s.StatLines[1][2].ReceivingYards = 500;  // more receiving than rushing: counted a receiver
  CountActivePlayers(*g);
  EXPECT_EQ(s.PlayerListCount, 7);
  EXPECT_EQ(s.ActiveCount, 6);
  EXPECT_DOUBLE_EQ(s.OffenseGroupCount[5], 0.66);  // two "OL" players: 0.33 each to G, C and T
  EXPECT_DOUBLE_EQ(s.OffenseGroupCount[6], 0.66);
  EXPECT_DOUBLE_EQ(s.OffenseGroupCount[1], 2);    // backs 4 and 7; 5 is hurt
  EXPECT_DOUBLE_EQ(s.OffenseGroupCount[2], 1);    // the folded back-receiver
  EXPECT_EQ(s.CountedOffensePosition[2], "WR");
  EXPECT_EQ(s.PositionNeed[1], 1);  // one quarterback
  EXPECT_EQ(s.PositionNeed[5], 0);  // the injured are never judged
}

TEST(GameDayRoster, TheGeneralManagerReachesTheLimit) {
  struct Case {
    const char* what;
    int players;
    bool inactive;
    int limit, chartStarter, injured;
    int active;
  } cases[] = {
      {"50 inactive players, a limit of 46", 50, true, 46, 0, 0, 46},
      {"no limit dresses every healthy player", 60, true, 100, 0, 0, 60},
      {"the chart's starter is among the 46", 50, true, 46, 50, 0, 46},
      {"an injured player is never dressed", 50, false, 100, 0, 7, 49},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Club(g, c.players, c.inactive);
    Side& s = g.offence();
    g->league.ActiveRosterLimit = c.limit;
    if (c.chartStarter != 0) {
      s.Players[c.chartStarter].OffPosition = "QB";
      g.offencePlan().StartingQbsSet = 1;
      g.offencePlan().StartingQbChart[1] = c.chartStarter;
    }
    if (c.injured != 0) s.Players[c.injured].InjuryGames = 3;
    ConstantRandom high(kHighDraws);
    g.Use(high);
    SetGameDayActives(*g);
    EXPECT_EQ(s.GameDayActiveCount, c.active) << c.what;
    int dressed = 0;
    for (int p = 1; p <= c.players; ++p) dressed += s.Players[p].InjuryStatus == 0 && s.Players[p].InjuryGames == 0;
    EXPECT_EQ(dressed, c.active) << c.what;
    if (c.chartStarter != 0) {
      EXPECT_EQ(s.Players[c.chartStarter].InjuryStatus, 0) << c.what;
    }
    if (c.injured != 0) {
      EXPECT_EQ(s.Players[c.injured].InjuryStatus, 99) << c.what;
    }
  }
}

TEST(GameDayRoster, APlayerWithoutGamesSitsAndTiesGoToTheLowerSlot) {
  CoachGame g;
  Club(g, 4, false);
  Side& s = g.offence();
  s.StatLines[1][4].Games = 0;
  g->league.ActiveRosterLimit = 3;
  ConstantRandom low(kLowDraws);
  g.Use(low);
  SetGameDayActives(*g);
  EXPECT_EQ(s.Players[4].InjuryStatus, 99);  // r(5) is at least his 0 games
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(s.Players[p].InjuryStatus, 0) << p;

  // Equal candidates: the lower roster slot goes first.
  CoachGame h;
  Club(h, 3, true);
  for (int p = 1; p <= 3; ++p) h.offence().Players[p].OffPosition = "RB";
  h->league.ActiveRosterLimit = 100;
  ConstantRandom high(kHighDraws);
  h.Use(high);
  CountActivePlayers(*h);
  AddActivePlayer(*h);
  EXPECT_EQ(h.offence().Players[1].InjuryStatus, 0);
  EXPECT_EQ(h.offence().Players[2].InjuryStatus, 99);
  EXPECT_EQ(h.offence().Players[3].InjuryStatus, 99);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

using test::CoachGame;
using test::ConstantRandom;
using test::kHighDraws;

// A club of three healthy, active players on side 1 (a quarterback, a back, a lineman).
void SmallClub(CoachGame& g) {
  Side& s = g.offence();
  const char* codes[] = {"", "QB", "RB", "OL"};
  for (int p = 1; p <= 3; ++p) {
    s.Players[p].PlayerTeam = s.SideTeamNumber;
    s.Players[p].OffPosition = codes[p];
    s.StatLines[1][p].Games = 16;
    s.PlayerUsage[p].FirstGame = 1;
    s.PlayerUsage[p].LastGame = 99;
  }
  g->scratch.LoopSide = 1;
  g->game.GameInProgress = "N";
}

// Whether the back is out for the coming game (game number = the record's games + 1): the
// pre-set list's 13 for that game sits him only when the team's lists are in use, the league
// pre-sets actives and has pre-game injuries; the starting-quarterback chart's man for the
// game plays whatever the chart's use; in a game, the games he is available for decide too.
TEST(GameDayRoster, UnavailableForTheComingGame) {
  struct Case {
    const char* what;
    int listsInUse, leaguePreset, preGameInjuries;
    bool chartStarter;
    const char* inGame;
    int first, last, played;
    int out;
  } cases[] = {
      {"the list sits him", 1, 1, 1, false, "N", 1, 99, 0, 1},
      {"the chart's starter plays", 1, 1, 1, true, "N", 1, 99, 0, 0},
      {"the team's lists not in use", 0, 1, 1, false, "N", 1, 99, 0, 0},
      {"the league pre-sets no actives", 1, 0, 1, false, "N", 1, 99, 0, 0},
      {"no pre-game injuries", 1, 1, 0, false, "N", 1, 99, 0, 0},
      {"game 21 has no list", 1, 1, 1, false, "N", 1, 99, 20, 0},
      {"in a game before his first", 0, 0, 0, false, "Y", 3, 99, 1, 1},
      {"in a game after his last", 0, 0, 0, false, "Y", 1, 1, 1, 1},
      {"in a game within his games", 0, 0, 0, false, "Y", 2, 2, 1, 0},
      {"before his first, out of a game", 0, 0, 0, false, "N", 3, 99, 1, 0},
  };
  for (const Case& c : cases) {
    CoachGame g;
    SmallClub(g);
    Side& s = g.offence();
    g->game.GameInProgress = c.inGame;
    s.SideTeamHeader.Wins = c.played;
    g.offencePlan().UseGameDayList = c.listsInUse;
    g->league.LeagueRules.PresetGameDayActives = c.leaguePreset;
    g->league.LeagueRules.PreGameInjuries = c.preGameInjuries;
    for (int game = 1; game <= 20; ++game) s.PlayerRatings[2].GameDayList[game] = 13;
    if (c.chartStarter) g.offencePlan().StartingQbChart[c.played + 1] = 2;
    s.PlayerUsage[2].FirstGame = c.first;
    s.PlayerUsage[2].LastGame = c.last;
    CountActivePlayers(*g);
    EXPECT_EQ(s.GameDayUnavailable[2], c.out) << c.what;
    EXPECT_EQ(s.ActiveCount, 3 - c.out) << c.what;
  }
}

// A dual code counts as the position the player mostly plays (active players only; "HB" is a
// tight end), and the kicking groups take what his real season shows: a kicker his attempts
// and extra points, a punter his punts, a kicker-punter and a returner only the side that
// passes 5.
TEST(GameDayRoster, DualCodesAndKickingGroups) {
  struct Case {
    const char* what;
    const char* off;
    const char* st;
    int rushYards, recYards, passes, runBlock;
    int goalTries, extraTries, punts, kickReturns, puntReturns;
    bool inactive;
    const char* counted;
    double kickers, punters, kickReturners, puntReturners;
    long kickTotal, puntTotal;
  } cases[] = {
      {"back-receiver with more receiving", "RB-WR", "", 100, 200, 0, 0, 0, 0, 0, 0, 0, false, "WR", 0, 0, 0, 0, 0, 0},
      {"with as much rushing", "RB-WR", "", 200, 200, 0, 0, 0, 0, 0, 0, 0, false, "RB", 0, 0, 0, 0, 0, 0},
      {"an inactive one keeps his code", "RB-WR", "", 100, 200, 0, 0, 0, 0, 0, 0, 0, true, "RB-WR", 0, 0, 0, 0, 0, 0},
      {"tight end-receiver who blocks 3", "TE-WR", "", 0, 0, 0, 3, 0, 0, 0, 0, 0, false, "TE", 0, 0, 0, 0, 0, 0},
      {"who blocks 2", "TE-WR", "", 0, 0, 0, 2, 0, 0, 0, 0, 0, false, "WR", 0, 0, 0, 0, 0, 0},
      {"quarterback-back with 100 passes and 110 yards", "QB-RB", "", 60, 50, 100, 0, 0, 0, 0, 0, 0, false, "RB", 0, 0,
       0, 0, 0, 0},
      {"with 100 yards", "QB-RB", "", 50, 50, 100, 0, 0, 0, 0, 0, 0, false, "QB", 0, 0, 0, 0, 0, 0},
      {"quarterback-receiver", "QB-WR", "", 0, 20, 10, 0, 0, 0, 0, 0, 0, false, "WR", 0, 0, 0, 0, 0, 0},
      {"halfback", "HB", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, false, "TE", 0, 0, 0, 0, 0, 0},
      {"kicker", "", "K", 0, 0, 0, 0, 20, 30, 0, 0, 0, false, "", 1, 0, 0, 0, 50, 0},
      {"punter", "", "P", 0, 0, 0, 0, 0, 0, 60, 0, 0, false, "", 0, 1, 0, 0, 0, 60},
      {"kicker-punter who kicks", "", "K-P", 0, 0, 0, 0, 6, 30, 5, 0, 0, false, "", 1, 0, 0, 0, 6, 0},
      {"kicker-punter who punts", "", "K-P", 0, 0, 0, 0, 5, 30, 6, 0, 0, false, "", 0, 1, 0, 0, 0, 6},
      {"returner of kicks", "", "RET", 0, 0, 0, 0, 0, 0, 0, 6, 5, false, "", 0, 0, 1, 0, 0, 0},
      {"returner of punts", "", "RET", 0, 0, 0, 0, 0, 0, 0, 5, 6, false, "", 0, 0, 0, 1, 0, 0},
      {"kick returner", "", "KR", 0, 0, 0, 0, 0, 0, 0, 0, 0, false, "", 0, 0, 1, 0, 0, 0},
      {"an inactive kicker", "", "K", 0, 0, 0, 0, 20, 30, 0, 0, 0, true, "", 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CoachGame g;
    SmallClub(g);
    Side& s = g.offence();
    PlayerRecord& pr = s.Players[2];
    pr.OffPosition = c.off;
    pr.StPosition = c.st;
    pr.InjuryStatus = c.inactive ? 99 : 0;
    s.PlayerExtras[2].RunBlock = c.runBlock;
    StatLine& real = s.StatLines[1][2];
    real.RushYards = c.rushYards;
    real.ReceivingYards = c.recYards;
    real.PassAttempts = c.passes;
    real.FieldGoalsAttempted = c.goalTries;
    real.ExtraPointsAttempted = c.extraTries;
    real.Punts = c.punts;
    real.KickReturns = c.kickReturns;
    real.PuntReturns = c.puntReturns;
    CountActivePlayers(*g);
    EXPECT_EQ(s.CountedOffensePosition[2], c.counted) << c.what;
    EXPECT_DOUBLE_EQ(s.SpecialGroupCount[1], c.kickers) << c.what;
    EXPECT_DOUBLE_EQ(s.SpecialGroupCount[2], c.punters) << c.what;
    EXPECT_DOUBLE_EQ(s.SpecialGroupCount[3], c.kickReturners) << c.what;
    EXPECT_DOUBLE_EQ(s.SpecialGroupCount[4], c.puntReturners) << c.what;
    EXPECT_EQ(s.SpecialGroupTotal[1], c.kickTotal) << c.what;
    EXPECT_EQ(s.SpecialGroupTotal[2], c.puntTotal) << c.what;
  }
}

// The count reads the player's three codes from his record: a code field with a NUL inside
// (never written by this program) counts as a blank code, in no group, and stops nothing.
TEST(GameDayRoster, ACodeWithANulInsideCountsAsBlank) {
  struct Case {
    std::string_view off, def, st, counted;
    double backs, ends, kickers;
  } cases[] = {
      {"RB", "DE", "K", "RB", 1, 1, 1},
      {std::string_view("R\0B", 3), std::string_view("D\0E", 3), std::string_view("K\0", 2), "", 0, 0, 1},
      {std::string_view("R\0B", 3), std::string_view("D\0E", 3), std::string_view("K\0P", 3), "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    CoachGame g;
    SmallClub(g);
    Side& s = g.offence();
    s.Players[2].OffPosition = c.off;
    s.Players[2].DefPosition = c.def;
    s.Players[2].StPosition = c.st;
    CountActivePlayers(*g);
    EXPECT_EQ(s.CountedOffensePosition[2], c.counted) << c.off;
    EXPECT_EQ(s.CountedDefensePosition[2].empty(), c.ends == 0) << c.def;
    EXPECT_DOUBLE_EQ(s.OffenseGroupCount[1], c.backs) << c.off;
    EXPECT_DOUBLE_EQ(s.DefenseGroupCount[1], c.ends) << c.def;
    EXPECT_DOUBLE_EQ(s.SpecialGroupCount[1], c.kickers) << c.st;
  }
}

// Whether the last player's group is short, counted over the active players (him included
// when active): backs and receivers at most 4 each or 9 together, tight ends at most 3, "OL"
// 0.33 to each line group and a dual code 0.5 to each (guards and tackles at most 3, centres
// at most 2), defensive backs at most 3 each or 7 together, one kicker, a kick returner with
// more than 2 returns.
TEST(GameDayRoster, PositionNeedByGroup) {
  struct Case {
    const char* what;
    std::vector<const char*> off, def, st;  // the club's codes; the last player is judged
    int need;
    bool lastInactive = false;
    int kickReturns = 0;
  } cases[] = {
      {"the fourth back", {"WR", "WR", "WR", "WR", "WR", "WR", "RB", "RB", "RB", "RB"}, {}, {}, 1},
      {"the fifth back with five receivers", {"WR", "WR", "WR", "WR", "WR", "RB", "RB", "RB", "RB", "RB"}, {}, {}, 0},
      {"the fifth back with four receivers", {"WR", "WR", "WR", "WR", "RB", "RB", "RB", "RB", "RB"}, {}, {}, 1},
      {"an inactive sixth back", {"WR", "WR", "WR", "WR", "WR", "RB", "RB", "RB", "RB", "RB", "RB"}, {}, {}, 0, true},
      {"the third tight end", {"TE", "TE", "TE"}, {}, {}, 1},
      {"the fourth", {"TE", "TE", "TE", "TE"}, {}, {}, 0},
      {"ten linemen: 3.3 of each", {"OL", "OL", "OL", "OL", "OL", "OL", "OL", "OL", "OL", "OL"}, {}, {}, 0},
      {"nine: 2.97 guards", {"OL", "OL", "OL", "OL", "OL", "OL", "OL", "OL", "OL"}, {}, {}, 1},
      {"a centre among two", {"C", "C"}, {}, {}, 1},
      {"among two and a half", {"C", "C-G", "C"}, {}, {}, 0},
      {"four corners and four safeties", {}, {"CB", "CB", "CB", "S", "S", "S", "S", "CB"}, {}, 0},
      {"four corners and three safeties", {}, {"CB", "CB", "CB", "S", "S", "S", "CB"}, {}, 1},
      {"a back among 4.5 corners and 3.5 safeties", {}, {"CB", "CB", "CB", "CB", "S", "S", "S", "DB"}, {}, 0},
      {"the one kicker", {}, {}, {"K"}, 1},
      {"one of two", {}, {}, {"K", "K"}, 0},
      {"the kick returner with 3 returns", {}, {}, {"KR"}, 1, false, 3},
      {"with 2", {}, {}, {"KR"}, 0, false, 2},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Side& s = g.offence();
    const std::size_t count = std::max({c.off.size(), c.def.size(), c.st.size()});
    for (std::size_t i = 0; i < count; ++i) {
      const int p = static_cast<int>(i) + 1;
      s.Players[p].PlayerTeam = s.SideTeamNumber;
      if (i < c.off.size()) s.Players[p].OffPosition = c.off[i];
      if (i < c.def.size()) s.Players[p].DefPosition = c.def[i];
      if (i < c.st.size()) s.Players[p].StPosition = c.st[i];
      s.StatLines[1][p].KickReturns = c.kickReturns;
    }
    const int last = static_cast<int>(count);
    if (c.lastInactive) s.Players[last].InjuryStatus = 99;
    g->scratch.LoopSide = 1;
    g->game.GameInProgress = "N";
    CountActivePlayers(*g);
    EXPECT_EQ(s.PositionNeed[last], c.need) << c.what;
  }
}

// The keep score of two candidates that differ in one figure, against the second one's salary
// on either side of the balance (r(n) = n throughout: 16 games beat r(4), so + 1000, and r(3)
// does not scale). A plain candidate to remove scores (salary + 16 + 1000 + 1000 + 10) x 0.1 +
// 1000, one to add (salary + 16 + 1000 + 1000) x 0.1 + 1000. Remove takes the lower score, add
// the higher; a player the pre-set list sits is no candidate for removal.
TEST(GameDayRoster, KeepScoresAgainstTheSalary) {
  struct Case {
    const char* what;
    bool add;
    void (*first)(World&, Side&);
    int salary1, salary2;
    int changed;
  } cases[] = {
      {"remove: a top depth value, (102026) x 0.1 + 1000, against 99999", false,
       [](World&, Side& s) { s.PlayerRatings[1].DepthRB = 9; }, 0, 99999, 2},
      {"against 100001", false, [](World&, Side& s) { s.PlayerRatings[1].DepthRB = 9; }, 0, 100001, 1},
      {"remove: a short group, + 200000, against 199999", false,
       [](World&, Side& s) {
         s.Players[1].StPosition = "KR";
         s.StatLines[1][1].KickReturns = 3;
       },
       0, 199999, 2},
      {"against 200001", false,
       [](World&, Side& s) {
         s.Players[1].StPosition = "KR";
         s.StatLines[1][1].KickReturns = 3;
       },
       0, 200001, 1},
      {"remove: always active, 2026 + 1000001 + 1000, against 10018243", false,
       [](World&, Side& s) { s.PlayerUsage[1].AlwaysActiveWhenHealthy = 1; }, 0, 10018243, 2},
      {"against 10018245", false, [](World&, Side& s) { s.PlayerUsage[1].AlwaysActiveWhenHealthy = 1; }, 0, 10018245,
       1},
      {"remove: emergencies only, x 0.1 again, a salary of 18233 against none", false,
       [](World&, Side& s) { s.PlayerUsage[1].OnlyPlayInEmergencies = 1; }, 18233, 0, 1},
      {"18235", false, [](World&, Side& s) { s.PlayerUsage[1].OnlyPlayInEmergencies = 1; }, 18235, 0, 2},
      {"remove: 3 games below r(4), x 0.01, a salary of 1200586 against none", false,
       [](World&, Side& s) { s.StatLines[1][1].Games = 3; }, 1200586, 0, 1},
      {"1200588", false, [](World&, Side& s) { s.StatLines[1][1].Games = 3; }, 1200588, 0, 2},
      {"remove: the lower salary goes", false, [](World&, Side&) {}, 0, 100, 1},
      {"unless the pre-set list sits him", false,
       [](World& w, Side& s) {
         w.league.GamePlans[1].UseGameDayList = 1;
         w.league.LeagueRules.PresetGameDayActives = 1;
         s.PlayerRatings[1].GameDayList[1] = 13;
       },
       0, 100, 2},
      {"add: always active, 2016 + 1000001 + 1000, against 10018153", true,
       [](World&, Side& s) { s.PlayerUsage[1].AlwaysActiveWhenHealthy = 1; }, 0, 10018153, 1},
      {"against 10018155", true, [](World&, Side& s) { s.PlayerUsage[1].AlwaysActiveWhenHealthy = 1; }, 0, 10018155,
       2},
      {"add: a quarterback wanted (and short), + 200000 then + 100000, against 1199999", true,
       [](World&, Side& s) { s.Players[1].OffPosition = "QB"; }, 0, 1199999, 1},
      {"against 1200001", true, [](World&, Side& s) { s.Players[1].OffPosition = "QB"; }, 0, 1200001, 2},
      {"add: a kicker wanted (and short), + 99999 + 3 x 8 made, against 1200229", true,
       [](World&, Side& s) {
         s.Players[1].StPosition = "K";
         s.StatLines[1][1].FieldGoalsAttempted = 10;
         s.StatLines[1][1].FieldGoalsMade = 8;
       },
       0, 1200229, 1},
      {"against 1200231", true,
       [](World&, Side& s) {
         s.Players[1].StPosition = "K";
         s.StatLines[1][1].FieldGoalsAttempted = 10;
         s.StatLines[1][1].FieldGoalsMade = 8;
       },
       0, 1200231, 2},
      {"add: a punter wanted (and short), + 99998 + 50 punts, against 1200479", true,
       [](World&, Side& s) {
         s.Players[1].StPosition = "P";
         s.StatLines[1][1].Punts = 50;
       },
       0, 1200479, 1},
      {"against 1200481", true,
       [](World&, Side& s) {
         s.Players[1].StPosition = "P";
         s.StatLines[1][1].Punts = 50;
       },
       0, 1200481, 2},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Side& s = g.offence();
    for (int p = 1; p <= 2; ++p) {
      s.Players[p].PlayerTeam = s.SideTeamNumber;
      s.Players[p].InjuryStatus = c.add ? 99 : 0;
      s.StatLines[1][p].Games = 16;
      s.PlayerUsage[p].FirstGame = 1;
      s.PlayerUsage[p].LastGame = 99;
    }
    s.Players[1].Salary = c.salary1;
    s.Players[2].Salary = c.salary2;
    c.first(*g, s);
    g->scratch.LoopSide = 1;
    g->game.GameInProgress = "N";
    ConstantRandom high(kHighDraws);
    g.Use(high);
    CountActivePlayers(*g);
    if (c.add) AddActivePlayer(*g);
    else RemoveActivePlayer(*g);
    for (int p = 1; p <= 2; ++p) {
      const bool moved = p == c.changed;
      EXPECT_EQ(s.Players[p].InjuryStatus, moved == c.add ? 0 : 99) << c.what << ", player " << p;
    }
  }
}

// A player the general manager sits leaves every lineup and every kicking role; the others
// keep theirs. The count left for the game is the limit.
TEST(GameDayRoster, ASatPlayerLeavesTheLineupsAndRoles) {
  CoachGame g;
  SmallClub(g);
  Side& s = g.offence();
  s.StatLines[1][2].Games = 0;  // r(5) is at least his 0 games
  g->league.ActiveRosterLimit = 2;
  for (int f = 1; f <= 13; ++f) {
    s.OffenseLineups[f][1] = 2;
    s.OffenseLineups[f][6] = 1;
  }
  for (int f = 1; f <= 16; ++f) s.DefenseLineups[f][11] = 2;
  s.FieldGoalKicker = s.ExtraPointKicker = s.KickoffKicker = s.Punter = 2;
  s.PuntReturner1 = s.PuntReturner2 = s.Holder = s.LongSnapper = 2;
  s.KickReturners[3] = 2;
  s.StCoveragePlayers[2] = 2;
  s.KickReturners[1] = 3;
  ConstantRandom high(kHighDraws);
  g.Use(high);
  SetGameDayActives(*g);
  EXPECT_EQ(s.Players[2].InjuryStatus, 99);
  EXPECT_EQ(s.GameDayActiveCount, 2);
  for (int f = 1; f <= 13; ++f) {
    EXPECT_EQ(s.OffenseLineups[f][1], 0) << f;
    EXPECT_EQ(s.OffenseLineups[f][6], 1) << f;
  }
  for (int f = 1; f <= 16; ++f) EXPECT_EQ(s.DefenseLineups[f][11], 0) << f;
  for (int role : {s.FieldGoalKicker, s.ExtraPointKicker, s.KickoffKicker, s.Punter, s.PuntReturner1, s.PuntReturner2,
                   s.Holder, s.LongSnapper, s.KickReturners[3], s.StCoveragePlayers[2]})
    EXPECT_EQ(role, 0);
  EXPECT_EQ(s.KickReturners[1], 3);
}

}  // namespace
}  // namespace tf
