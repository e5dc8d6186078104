// The draft window's list: each group's rating key, the sort orders with their rule for equal
// keys, and the filters (eligibility, a partial year, Combo Search's kept hits).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DraftTestKit.h"
#include "data/Rules.h"
#include "draft/FreeAgentList.h"

namespace tf {
namespace {

// A quarterback of 300 attempts (passer rating 84.0), a kick returner, a kicker, a punter, and
// a kick returner of special-teams level 2.
std::vector<PlayerBlock> KeyAgents() {
  PlayerBlock qb = test::MakeAgent("Passer,Quinn", "QB");
  qb.Line1.PassAttempts = 300;
  qb.Line1.Completions = 180;
  qb.Line1.PassingYards = 2100;
  qb.Line1.PassingTouchdowns = 15;
  qb.Line1.InterceptionsThrown = 10;
  PlayerBlock kr = test::MakeAgent("Returner,Kim", "WR", "", "KR");
  kr.Line1.KickReturns = 20;
  kr.Line1.KickReturnYardage = 500;
  PlayerBlock k = test::MakeAgent("Kicker,Kai", "", "", "K");
  k.Line1.FieldGoalsAttempted = 25;
  k.Line1.FieldGoalsMade = 20;
  PlayerBlock p = test::MakeAgent("Punter,Pat", "", "", "P");
  p.Line1.Punts = 40;
  p.Line1.PuntYardage = 1800;
  PlayerBlock st = kr;
  st.Player.FullName.Set("Special,Sam");
  st.Usage.SpecialTeamsLevel = 2;
  return {qb, kr, k, p, st};
}

TEST(FreeAgentList, GroupKeysAndMembership) {
  const std::vector<PlayerBlock> a = KeyAgents();
  struct Case {
    int Group;
    std::size_t Agent;
    bool Member;
    long Key;
  };
  const std::vector<Case> cases{
      {0, 0, true, 301},    // round(1.2 x 84.0) = 101, + 200 above 200 attempts
      {13, 1, true, 134},   // round(500 / 21) = 24, + 110 above 16 returns
      {15, 2, true, 277},   // round(20 / 26 x 100) = 77, + 200 above 20 attempts
      {16, 3, true, 154},   // round(1800 / 41) = 44, + 110 above 30 punts
      {20, 3, true, 154},   // "All Players" keys by the punters' key
      {20, 0, true, 0},
      {13, 4, false, 0},    // level 2: out of "Kick Returners"
      {19, 4, true, 2},     // and in "Special Teams" with its level
      {2, 1, true, 0},      // a receiver keys by receptions
      {1, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("group " + std::to_string(c.Group) + " agent " + std::to_string(c.Agent));
    EXPECT_EQ(InAgentGroup(c.Group, a[c.Agent]), c.Member);
    if (c.Member) {
      EXPECT_EQ(AgentGroupKey(c.Group, a[c.Agent]), c.Key);
    }
  }
}

// A league whose pool is the agents, listed by the window's inputs: the names in list order.
struct ListRoom {
  test::OpenLeague League;
  World& w = *League;
  AgentPool pool;
  AgentList list;
  GridControl grid;

  explicit ListRoom(const std::vector<PlayerBlock>& agents) {
    LoadRules(w);
    for (const PlayerBlock& b : agents) {
      pool.Agents.push_back(b);
      pool.OffenseValue.push_back(0);
      pool.DefenseValue.push_back(0);
      pool.SpecialTeamsValue.push_back(0);
    }
    pool.FreeAgentCount = static_cast<long>(agents.size());
  }
  std::vector<std::string> Listed(AgentListInputs in) {
    SortAgents(w, pool, in, list, grid, 9000);
    std::vector<std::string> names;
    for (long row = 1; row < grid.Rows(); ++row) names.push_back(pool.Agent(list.AgentOfRow(row)).Player.FullName.Get());
    return names;
  }
};

TEST(FreeAgentList, SortOrdersAndTheirRuleForEqualKeys) {
  // Running backs keyed by rushing yards: four equal keys, which the exchange rule leaves in
  // an order of its own (not the pool's).
  std::vector<PlayerBlock> backs;
  const std::vector<std::pair<std::string, int>> rows{{"Delta,D", 500}, {"Echo,E", 500}, {"Alpha,A", 500},
                                                      {"Charlie,C", 500}, {"Bravo,B", 900}};
  int age = 30;
  for (const auto& [name, yards] : rows) {
    PlayerBlock b = test::MakeAgent(name, "RB", "", "", age--);
    b.Line1.RushYards = yards;
    b.Player.Salary = 1000 + yards;
    backs.push_back(b);
  }
  ListRoom t(backs);
  AgentListInputs rb;
  rb.Group = 1;
  rb.SortChoice = 2;
  // Rating, descending; equal keys in the order the exchange rule leaves them.
  EXPECT_EQ(t.Listed(rb), (std::vector<std::string>{"Bravo,B", "Echo,E", "Alpha,A", "Charlie,C", "Delta,D"}));
  AgentListInputs alpha = rb;
  alpha.SortChoice = 1;
  EXPECT_EQ(t.Listed(alpha), (std::vector<std::string>{"Alpha,A", "Bravo,B", "Charlie,C", "Delta,D", "Echo,E"}));
  AgentListInputs ages = rb;
  ages.SortChoice = 4;  // ascending ages: the last written is the youngest
  EXPECT_EQ(t.Listed(ages), (std::vector<std::string>{"Bravo,B", "Charlie,C", "Alpha,A", "Echo,E", "Delta,D"}));
  EXPECT_EQ(t.list.AvailableLabel, "5 Running Backs available");
}

TEST(FreeAgentList, FiltersEligibilityAndComboSearch) {
  std::vector<PlayerBlock> backs;
  backs.push_back(test::MakeAgent("Young,Yan", "RB", "", "", 22, 2010));
  backs.push_back(test::MakeAgent("Old,Otto", "RB", "", "", 26, 2015));
  backs.push_back(test::MakeAgent("Oldest,Ole", "RB", "", "", 30, 1995));
  ListRoom t(backs);
  t.w.league.LeagueRules.DraftMaxAge = 25;
  AgentListInputs in;
  in.Group = 1;
  in.SortChoice = 1;
  EXPECT_EQ(t.Listed(in), std::vector<std::string>{"Young,Yan"});
  t.w.league.LeagueRules.DraftMaxAge = 0;  // off
  in.FirstYearText = "19";                 // a partial year is ignored
  EXPECT_EQ(t.Listed(in).size(), 3u);
  in.FirstYearText = "2000";
  EXPECT_EQ(t.Listed(in), (std::vector<std::string>{"Old,Otto", "Young,Yan"}));
  // Combo Search keeps the earlier hits past the later filters.
  in.FirstYearText.clear();
  in.SearchText = "Young";
  EXPECT_EQ(t.Listed(in), std::vector<std::string>{"Young,Yan"});
  in.ComboSearch = true;
  in.SearchText = "Oldest";
  EXPECT_EQ(t.Listed(in), (std::vector<std::string>{"Oldest,Ole", "Young,Yan"}));
}

}  // namespace
}  // namespace tf
