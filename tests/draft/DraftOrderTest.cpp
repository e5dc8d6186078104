// The draft order window over the draft log: filling a team through the rounds in "Loop" and
// "Standard" style, made picks left alone, a random order, clearing and cancelling; the
// eligibility window's rules; and the converter of an older free-agent file with its refusals.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "DraftTestKit.h"
#include "data/DraftLog.h"
#include "data/PlayerFiles.h"
#include "data/Rules.h"
#include "draft/AgentPool.h"
#include "draft/ComputerGeneralManager.h"
#include "draft/DraftOrder.h"
#include "draft/GeneralManagers.h"
#include "draft/OldAgentsConverter.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// A league of twelve teams with the order window open on a plan of `rounds` rounds.
struct OrderWindow {
  test::OpenLeague League{{.Teams = 12, .PlayersPerTeam = 0}};
  World& w = *League;
  DraftOrderForm form{w};

  explicit OrderWindow(int rounds = 4, int style = 1) {
    form.Form_Load();
    form.Form_Activate();
    form.RoundsList_Click(rounds - 1);
    form.DraftStyle_Click(style);
  }
  // The team list's index of team t (the list is sorted by city).
  int IndexOf(int team) const {
    for (int i = 1; i <= w.windows.ListedTeamCount; ++i)
      if (w.windows.DraftTeamList[i] == team) return i - 1;
    return -1;
  }
  std::vector<int> PicksOf(int team, int rounds) const {
    std::vector<int> picks;
    for (int r = 1; r <= rounds; ++r)
      for (int p = 1; p <= kDraftTeams; ++p)
        if (PickTeam(w, r, p) == team) picks.push_back(p);
    return picks;
  }
};

TEST(DraftOrder, FillingEveryRoundByStyle) {
  struct Case {
    int Style;
    int Answer;
    std::vector<int> Picks;  // team 5's pick in rounds 1..4
  };
  const std::vector<Case> cases{
      {1, MsgYes, {3, 10, 3, 10}},  // "Loop": even rounds mirrored among 12 teams
      {2, MsgYes, {3, 3, 3, 3}},    // "Standard"
      {1, MsgNo, {3}},              // round 1 only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Style * 10 + c.Answer);
    OrderWindow t(4, c.Style);
    t.form.TeamList_Click(t.IndexOf(5));
    t.League.Prompt().Expect(c.Answer);
    t.form.Grid_Click(3, 1);
    EXPECT_EQ(t.PicksOf(5, 4), c.Picks);
    EXPECT_EQ(t.form.Grid.TextMatrix(3, 1), RTrim(t.w.league.CityNames[5]));
  }
}

TEST(DraftOrder, MadePicksAreLeftAloneAndCancelledOnlyByHand) {
  OrderWindow t(3, 2);
  SetPickTeam(t.w, 2, 4, 7);
  SetPickMade(t.w, 2, 4, true);
  SetPickText(t.w, 2, 4, "City: Smith QB");
  t.form.TeamList_Click(t.IndexOf(5));
  t.League.Prompt().Expect(MsgYes);
  t.form.Grid_Click(4, 1);
  EXPECT_EQ(PickTeam(t.w, 2, 4), 7);  // made: untouched
  EXPECT_EQ(PickTeam(t.w, 3, 4), 5);
  // No team chosen: refused.
  t.form.DraftOrderTeam = 0;
  t.form.Grid_Click(5, 2);
  EXPECT_EQ(PickTeam(t.w, 2, 5), 0);
  // Cancelling the made pick blanks its text and asks for the release; the team stays.
  t.League.Prompt().Expect(MsgYes);
  t.form.Grid_Click(4, 2);
  EXPECT_FALSE(PickMade(t.w, 2, 4));
  EXPECT_EQ(Trim(PickText(t.w, 2, 4)), "");
  EXPECT_EQ(PickTeam(t.w, 2, 4), 7);
  EXPECT_EQ(t.League.Shown(), (std::vector<std::string>{
                                  "Fill this selection for every round? | Fill this selection for every round?",
                                  "You must select a team to enter. | You must select a team to enter.",
                                  "Cancel This Selection? | City: Smith QB",
                                  "City: Smith QB now needs to be released from his roster. | City: Smith QB now "
                                  "needs to be released from his roster."}));
}

TEST(DraftOrder, ARandomOrderClearingAndABegunDraft) {
  OrderWindow t(2, 1);
  t.w.program.RandomGenerator.Seed(9);
  t.League.Prompt().Expect(MsgYes);
  t.form.SetRandomDraftOrder_Click();
  // Each listed team once a round, for all 50 rounds; the even rounds mirror the odd ones.
  for (int r = 1; r <= kDraftRounds; ++r) {
    std::set<int> teams;
    for (int p = 1; p <= 12; ++p) teams.insert(PickTeam(t.w, r, p));
    EXPECT_EQ(teams.size(), 12u) << r;
    EXPECT_EQ(teams.count(0), 0u) << r;
    EXPECT_EQ(PickTeam(t.w, r, 13), 0) << r;
    for (int p = 1; p <= 12; ++p)
      EXPECT_EQ(PickTeam(t.w, r, p), PickTeam(t.w, 1, r % 2 == 0 ? 13 - p : p)) << r << " " << p;
  }
  EXPECT_EQ(t.form.Grid.Rows(), 13);
  EXPECT_EQ(t.form.Grid.Cols(), 3);
  // A made pick: clearing keeps it made, and a random order is then refused.
  SetPickMade(t.w, 1, 2, true);
  t.League.Prompt().Expect(MsgYes);
  t.form.ClearDraftOrder_Click();
  EXPECT_EQ(PickTeam(t.w, 1, 1), 0);
  EXPECT_TRUE(PickMade(t.w, 1, 2));
  t.form.SetRandomDraftOrder_Click();
  EXPECT_EQ(t.League.Shown().back(), "The draft has already begun! | The draft has already begun!");
  EXPECT_EQ(PickTeam(t.w, 1, 1), 0);
}

TEST(DraftEligibility, TheRangeAndItsCorrections) {
  struct Case {
    const char *YearMin, *YearMax, *AgeMin, *AgeMax;
    int MinYear, MaxYear, MinAge, MaxAge;
  };
  const std::vector<Case> cases{
      {"1990", "2010", "21", "30", 1990, 2010, 21, 30},
      {"2000", "1990", "31", "30", 0, 1990, 0, 30},  // a minimum above its maximum becomes 0
      {"-5", "-1", "abc", "-2", 0, 0, 0, 0},          // negatives and text switch the bounds off
      {"1990.5", "2000", "22.5", "23.5", 1990, 2000, 22, 24},  // halves to even
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.YearMin);
    test::OpenLeague league;
    LoadRules(*league);
    DraftEligibilityForm form(*league);
    form.Form_Load();
    form.Form_Activate();
    form.YearMinText.Caption = c.YearMin;
    form.YearMaxText.Caption = c.YearMax;
    form.AgeMinText.Caption = c.AgeMin;
    form.AgeMaxText.Caption = c.AgeMax;
    form.Command1_Click();
    EXPECT_FALSE(form.Visible);
    LoadRules(*league);
    const LeagueRulesRecord& r = league->league.LeagueRules;
    EXPECT_EQ(r.DraftMinYear, c.MinYear);
    EXPECT_EQ(r.DraftMaxYear, c.MaxYear);
    EXPECT_EQ(r.DraftMinAge, c.MinAge);
    EXPECT_EQ(r.DraftMaxAge, c.MaxAge);
  }
  // The rule: each bound tested only when it is at least 1.
  LeagueRulesRecord rules{};
  rules.DraftMinAge = 22;
  rules.DraftMaxAge = 25;
  rules.DraftMinYear = 0;
  rules.DraftMaxYear = 2020;
  struct Agent {
    int Age, Season;
    bool Eligible;
  };
  for (const Agent& a : std::vector<Agent>{{21, 2019, false}, {22, 2019, true}, {25, 1950, true}, {26, 2019, false},
                                           {23, 2021, false}, {23, 2020, true}}) {
    const PlayerBlock b = test::MakeAgent("Rule,Agent", "QB", "", "", a.Age, a.Season);
    EXPECT_EQ(IsDraftEligible(rules, b.Player, b.Line1), a.Eligible) << a.Age << " " << a.Season;
  }
}

// The older layout's 3n records become 7n, in order, the new records blank; an empty file
// stays empty; a length that is not whole agents, or more agents than the pool holds, is
// refused and the file left as it was.
TEST(OldAgentsConverter, ThreeRecordsAnAgentBecomeSeven) {
  for (long n : {0L, 1L, 2L, 5L}) {
    SCOPED_TRACE(n);
    test::OpenLeague league;
    World& w = *league;
    RecordImageBuilder old(kRosterRecordLength);
    for (long i = 1; i <= n; ++i) {
      const PlayerBlock b = test::MakeAgent("Old" + std::to_string(i) + ",Agent", "RB", "", "", 20 + static_cast<int>(i));
      old.Put(3 * i - 2, b.Player);
      StatLine line = b.Line1;
      line.RushYards = static_cast<int>(100 * i);
      old.Put(3 * i - 1, line);
      line.RushYards = static_cast<int>(7 * i);
      old.Put(3 * i, line);
    }
    ReplaceFile(w.program.LeagueFolder + "AGENTS", old.Bytes());
    w.windows.AgentsLoaded = "Y";
    EXPECT_TRUE(ConvertOldAgentsFile(w));
    EXPECT_EQ(w.windows.AgentsLoaded, "N");
    EXPECT_EQ(FileLengthOrZero(w.program.LeagueFolder + "AGENTS"), static_cast<std::uint64_t>(700 * n));
    for (long i = 1; i <= n; ++i) {
      const PlayerBlock b = ReadAgentBlock(w, i);
      EXPECT_EQ(b.Player.FullName.Get(), "Old" + std::to_string(i) + ",Agent");
      EXPECT_EQ(b.Line1.RushYards, 100 * i);
      EXPECT_EQ(b.Line2.RushYards, 7 * i);
      EXPECT_EQ(b.Extra.RatingsMarker, 0);
      EXPECT_EQ(b.Ratings.Durability, 0);
    }
    EXPECT_TRUE(league.Shown().empty());
  }
  struct Refusal {
    std::size_t Bytes;
    const char* Text;
  };
  for (const Refusal& r : std::vector<Refusal>{
           {301, "AGENTS holds 301 bytes, which is not a whole number of agents of 300 bytes! The file is left as it "
                 "was. | Old Free-Agent File"},
           {300 * 13001, "AGENTS holds 13001 agents; the pool holds at most 13000! The file is left as it was. | Old "
                         "Free-Agent File"}}) {
    test::OpenLeague league;
    World& w = *league;
    const std::vector<std::uint8_t> bytes(r.Bytes, 7);
    ReplaceFile(w.program.LeagueFolder + "AGENTS", bytes);
    EXPECT_FALSE(ConvertOldAgentsFile(w));
    EXPECT_EQ(ReadWholeFile(w.program.LeagueFolder + "AGENTS"), bytes);
    EXPECT_EQ(league.Shown(), std::vector<std::string>{r.Text});
  }
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// One agent's scores for a team with scripted draws: the value's own draw, the age rule, the
// need weight, a blank code's draw, the priorities and the youth factor.
TEST(ComputerGeneralManager, ScoresByPriorityWithScriptedDraws) {
  struct Case {
    const char* Name;
    int Age;
    std::array<int, 4> Priorities;  // offense, defense, special teams, youth
    long Offense, Defense, Special;
  };
  const std::vector<Case> cases{
      // 100 + R(10)=4 = 104; age 27: the fourth age test (27 <= R(3)=3 + 24) gives x 1.05 = 109;
      // QB need 2 = 218; blank defence U 0.7 -> 1, blank special U 0.2 -> 0; youth factor 0.8.
      {"neutral", 27, {5, 5, 5, 5}, 174, 1, 0},
      {"offense 10", 27, {10, 5, 5, 5}, 262, 1, 0},  // 218 x 1.5 = 327, x 0.8
      {"offense 1", 27, {1, 5, 5, 5}, 105, 1, 0},    // 218 x 0.6 = 131 (130.8), x 0.8 = 104.8
      {"defense 10", 27, {5, 10, 5, 5}, 174, 2, 0},  // 1 x 1.5 = 2 (1.5 to even), x 0.8 = 1.6 -> 2
      {"youth 1", 27, {5, 5, 5, 1}, 174, 1, 0},      // 1 + 0.1 x (21 - 27) = 0.4: still 0.8
      // Age 21: the third test (21 <= R(3)=1 + 22) gives x 1.1: 104 x 1.1 = 114, need = 228;
      // youth 1 gives 1 + 0.1 x (21 - 21) = 1, youth 5 gives 0.8.
      {"young, youth 1", 21, {5, 5, 5, 1}, 228, 1, 0},
      {"young, youth 5", 21, {5, 5, 5, 5}, 182, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    test::OpenLeague league;
    World& w = *league;
    for (int k = 0; k < 4; ++k) w.league.TeamMisc[1].GeneralManagerSettings[k + 1] = c.Priorities[static_cast<std::size_t>(k)];
    AgentPool pool;
    pool.Agents.push_back(test::MakeAgent("Score,Agent", "QB", "", "", c.Age));
    pool.OffenseValue.push_back(100.4);
    pool.DefenseValue.push_back(0);
    pool.SpecialTeamsValue.push_back(0);
    pool.FreeAgentCount = 1;
    NeedWeights needs;
    needs.Set(NeedPosition::QB, 2);
    ScriptedRandom draws;
    draws.PushUpTo(10, 4);
    draws.PushUpTo(3, 1);  // 27 >= 36? no
    draws.PushUpTo(3, 1);  // 27 >= 31? no
    if (c.Age == 27) {
      draws.PushUpTo(3, 2);  // 27 <= 24? no
      draws.PushUpTo(3, 3);  // 27 <= 27: x 1.05
    } else {
      draws.PushUpTo(3, 1);  // 21 <= 23: x 1.1
    }
    draws.Push(0.7);
    draws.Push(0.2);
    w.program.Random = &draws;
    const AgentScores s = ScoreAgent(w, pool, 1, needs, 1);
    w.program.Random = &w.program.RandomGenerator;
    EXPECT_EQ(s.Offense, c.Offense);
    EXPECT_EQ(s.Defense, c.Defense);
    EXPECT_EQ(s.Special, c.Special);
    EXPECT_EQ(draws.Remaining(), 0u);
  }
}

// Dual codes split by their draws; the returner rules of the need model and of the scoring.
TEST(ComputerGeneralManager, PositionsSplitByDraws) {
  struct Case {
    const char* Code;
    std::vector<long> UpTo;  // the draws' results, R(2) unless the code is OL (R(3), then R(2))
    ReturnerRule Rule;
    int KickReturns, PuntReturns;
    const char* Becomes;
  };
  const std::vector<Case> cases{
      {"QB-WR", {1}, ReturnerRule::Scoring, 0, 0, "WR"}, {"QB-WR", {2}, ReturnerRule::Scoring, 0, 0, "QB"},
      {"DB", {1}, ReturnerRule::Scoring, 0, 0, "S"},     {"DB", {2}, ReturnerRule::Scoring, 0, 0, "CB"},
      {"OL", {1, 1}, ReturnerRule::Scoring, 0, 0, "G"},  {"OL", {1, 2}, ReturnerRule::Scoring, 0, 0, "T"},
      {"OL", {2, 2}, ReturnerRule::Scoring, 0, 0, "C"},  {"LB", {1}, ReturnerRule::Scoring, 0, 0, "ILB"},
      {"RET", {}, ReturnerRule::Need, 30, 16, "PR"},     {"RET", {}, ReturnerRule::Need, 30, 15, "KR"},
      {"RET", {}, ReturnerRule::Scoring, 30, 15, "PR"},  {"RET", {}, ReturnerRule::Scoring, 31, 15, "KR"},
      {"K  ", {}, ReturnerRule::Scoring, 0, 0, "K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Code) + " -> " + c.Becomes);
    StatLine line{};
    line.KickReturns = c.KickReturns;
    line.PuntReturns = c.PuntReturns;
    ScriptedRandom draws;
    for (std::size_t i = 0; i < c.UpTo.size(); ++i)
      draws.PushUpTo(std::string(c.Code) == "OL" && i == 0 ? 3 : 2, c.UpTo[i]);
    EXPECT_EQ(NormalisePosition(c.Code, line, c.Rule, draws), c.Becomes);
    EXPECT_EQ(draws.Remaining(), 0u);
  }
}

}  // namespace
}  // namespace tf
