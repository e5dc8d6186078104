// The stat sheet's player lists (who is listed, in what order) and the team totals of the
// same statistics line.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/completion/FinishedGame.h"
#include "game/engine/completion/GameCompletion.h"

namespace tf {
namespace {

using test::FinishedGame;

// These are the first index of StatLines and also the values of StatLineMode. A test that fills
// one line while the mode names the other would collect an empty line.
constexpr int kListsSeasonLine = 2;
constexpr int kListsGameLine = 3;

// One finished game set up for collecting side 1. The order of the members matters: w is bound
// from g, and c from w, so each must be declared after the one it refers to.
struct Sheet {
  FinishedGame g;
  World& w = *g.w;
  CompletionState& c = w.completion;
  // The collector takes its side, team number and statistics line from the scratch fields and not
  // from arguments, so they must be set before it is called. A test that needs another line
  // overwrites StatLineMode afterwards.
  Sheet() {
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = w.sides[1].SideTeamNumber;
    w.scratch.StatLineMode = kListsGameLine;
  }
  // The slot's line of the mode, the slot given to the side's team.
  StatLine& Line(int slot, int mode = kListsGameLine) {
    // The slot is registered on each call, so a test may call this again for the same slot to add
    // figures, as the rusher test does.
    g.Player(1, slot, "P" + std::to_string(slot));
    return w.sides[1].StatLines[mode][slot];
  }
  // The lists count from 1 and their length is held in a separate field. Entries past the count
  // are not looked at, and a count of 0 gives an empty vector.
  static std::vector<int> Slots(const Arr<int, 1, kPlayersPerTeam>& list, int count) {
    std::vector<int> slots;
    for (int k = 1; k <= count; ++k) slots.push_back(list[k]);
    return slots;
  }
};

// A figure just past the one-game cap keeps the player off the list of a game line but not
// off the list of a season line.
TEST(StatSheetLists, GameCapsAreTighterThanSeasonCaps) {
  struct Case {
    const char* what;
    std::function<void(StatLine&)> fill;
    std::function<int(const CompletionState&)> count;
  };
  // One figure per row, each checked against the count of the list it feeds. The length of the
  // sacks list is held in RusherWeight, not in a field named after sacks.
  const std::vector<Case> cases = {
      {"31 hurries", [](StatLine& l) { l.Hurries = 31; }, [](const CompletionState& c) { return c.HurriesListCount; }},
      {"31 stuffs", [](StatLine& l) { l.Stuffs = 31; }, [](const CompletionState& c) { return c.StuffsListCount; }},
      {"31 sacks", [](StatLine& l) { l.Sacks = 31; }, [](const CompletionState& c) { return c.RusherWeight; }},
      {"100 rushes", [](StatLine& l) { l.RushAttempts = 100; },
       [](const CompletionState& c) { return c.RusherListCount; }},
      {"51 targets", [](StatLine& l) { l.Targets = 51; }, [](const CompletionState& c) { return c.ReceiverListCount; }},
      {"100 passes", [](StatLine& l) { l.PassAttempts = 100; },
       [](const CompletionState& c) { return c.PasserListCount; }},
      {"21 punt returns", [](StatLine& l) { l.PuntReturns = 21; },
       [](const CompletionState& c) { return c.PuntReturnListCount; }},
      {"51 tackles", [](StatLine& l) { l.Tackles = 51; }, [](const CompletionState& c) { return c.TacklesListCount; }},
      {"26 interceptions", [](StatLine& l) { l.Interceptions = 26; },
       [](const CompletionState& c) { return c.InterceptionsListCount; }},
      {"16 fumbles", [](StatLine& l) { l.Fumbles = 16; }, [](const CompletionState& c) { return c.FumblesListCount; }},
  };
  for (const Case& k : cases) {
    for (const int mode : {kListsGameLine, kListsSeasonLine}) {
      // A new sheet for each run keeps one case's figures and counts out of the next.
      Sheet s;
      s.w.scratch.StatLineMode = mode;
      // The figure must go into the same line that StatLineMode selects. Otherwise the count would
      // be 0 in both runs and the game-line case would pass without testing its cap.
      k.fill(s.Line(4, mode));
      CollectStatSheetPlayers(s.w);
      EXPECT_EQ(k.count(s.c), mode == kListsGameLine ? 0 : 1) << k.what << " in line " << mode;
    }
  }
}

TEST(StatSheetLists, YardsWithoutAttemptsStillList) {
  Sheet s;
  s.Line(1).RushYards = 5;            // no carries, 5 yards
  s.Line(2).KickReturnYardage = 12;   // no returns, 12 yards
  s.Line(3).ReceivingYards = 8;       // no catches or targets, 8 yards
  s.Line(4).InterceptionYards = 20;   // no interceptions, 20 yards
  s.Line(5).RushYards = -2;           // a loss counts too
  s.Line(6).KickReturnYardage = -2;   // but returns need a gain
  CollectStatSheetPlayers(s.w);
  // Slot 5 is listed on a loss alone and ranks below the 5 yards of slot 1.
  EXPECT_EQ(Sheet::Slots(s.c.RusherList, s.c.RusherListCount), (std::vector<int>{1, 5}));
  // Slot 6 is missing here: -2 is enough for a rusher but not for a returner.
  EXPECT_EQ(Sheet::Slots(s.c.KickReturnList, s.c.KickReturnListCount), (std::vector<int>{2}));
  EXPECT_EQ(Sheet::Slots(s.c.ReceiverList, s.c.ReceiverListCount), (std::vector<int>{3}));
  EXPECT_EQ(Sheet::Slots(s.c.InterceptionsList, s.c.InterceptionsListCount), (std::vector<int>{4}));
}

TEST(StatSheetLists, ListsAreOrderedBestFirstAndTiesKeepTheExchangeOrder) {
  // In every group below, the slot expected first is not the group's lowest, so a list left in
  // slot order fails.
  Sheet s;
  s.Line(1).RushYards = 5;
  s.Line(2).RushYards = 7;
  s.Line(3).RushYards = 7;
  // Equal carries leave the yards (5, 7, 7) to decide. Exchanging a lower entry with a higher
  // later one takes 1,2,3 to 2,1,3 and then 2,3,1, so slot 2 stays ahead of slot 3 in the tie.
  for (const int slot : {1, 2, 3}) s.Line(slot).RushAttempts = 2;
  // 3 catches for 20 yards (key 305) below 3 catches for 40 (key 310), above 2 for 90.
  StatLine& short3 = s.Line(4);
  short3.Receptions = 3;
  short3.ReceivingYards = 20;
  StatLine& long3 = s.Line(5);
  long3.Receptions = 3;
  long3.ReceivingYards = 40;
  // The keys 305 and 310 fit 100 a catch plus a quarter of the yards. On that scale two catches
  // for 90 come to about 222, so the most yards still rank last.
  StatLine& two = s.Line(6);
  two.Receptions = 2;
  two.ReceivingYards = 90;
  // Kick returners by average: 30 on one, 25 on two, 0 with yards alone.
  s.Line(7).KickReturnYardage = 9;
  // Slot 8 has more yards than slot 9 (50 against 30) but the lower average, so an order by total
  // yards would fail here. Slot 7 has no returns to divide by and must still be listed, at the
  // end.
  StatLine& k1 = s.Line(8);
  k1.KickReturns = 2;
  k1.KickReturnYardage = 50;
  StatLine& k2 = s.Line(9);
  k2.KickReturns = 1;
  k2.KickReturnYardage = 30;
  // Passers by rating: 10 of 10 for 150 yards and a touchdown above 5 of 10 for 40.
  StatLine& weak = s.Line(10);
  weak.PassAttempts = 10;
  weak.Completions = 5;
  weak.PassingYards = 40;
  StatLine& strong = s.Line(11);
  strong.PassAttempts = 10;
  strong.Completions = 10;
  strong.PassingYards = 150;
  strong.PassingTouchdowns = 1;
  // Interceptions: 1 for 40 (key 120) above 1 for 10 (key 105).
  StatLine& i1 = s.Line(12);
  // With one interception each, the yards decide. The keys fit 100 an interception plus half the
  // yards: 100 + 5 and 100 + 20.
  i1.Interceptions = 1;
  i1.InterceptionYards = 10;
  StatLine& i2 = s.Line(13);
  i2.Interceptions = 1;
  i2.InterceptionYards = 40;
  CollectStatSheetPlayers(s.w);
  EXPECT_EQ(Sheet::Slots(s.c.RusherList, s.c.RusherListCount), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(Sheet::Slots(s.c.ReceiverList, s.c.ReceiverListCount), (std::vector<int>{5, 4, 6}));
  EXPECT_EQ(Sheet::Slots(s.c.KickReturnList, s.c.KickReturnListCount), (std::vector<int>{9, 8, 7}));
  EXPECT_EQ(Sheet::Slots(s.c.PasserList, s.c.PasserListCount), (std::vector<int>{11, 10}));
  EXPECT_EQ(Sheet::Slots(s.c.InterceptionsList, s.c.InterceptionsListCount), (std::vector<int>{13, 12}));
}

TEST(StatSheetLists, DefensiveListsAndOnlyTheTeamsPlayers) {
  Sheet s;
  StatLine& a = s.Line(1);
  a.Tackles = 3;
  a.Sacks = 1;
  StatLine& b = s.Line(2);
  b.Tackles = 6;
  b.Hurries = 2;
  b.PassesDefensed = 1;
  StatLine& sackOnly = s.Line(3);
  sackOnly.Sacks = 2;
  sackOnly.ForcedFumbles = 1;
  sackOnly.FumblesRecovered = 1;
  sackOnly.Fumbles = 1;
  StatLine& other = s.Line(4);  // a player of another team held in the roster
  other.Tackles = 9;
  other.Sacks = 3;
  // This must follow the Line call, which gives the slot to the side's team. With 9 tackles and 3
  // sacks he would head both lists if the team were not checked.
  s.w.sides[1].Players[4].PlayerTeam = 99;
  CollectStatSheetPlayers(s.w);
  // Slot 3 comes last with no tackles at all, so having a tackle is not a condition for this list.
  EXPECT_EQ(Sheet::Slots(s.c.TacklesList, s.c.TacklesListCount), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(Sheet::Slots(s.c.SacksList, s.c.RusherWeight), (std::vector<int>{3, 1}));
  EXPECT_EQ(Sheet::Slots(s.c.HurriesList, s.c.HurriesListCount), (std::vector<int>{2}));
  EXPECT_EQ(Sheet::Slots(s.c.DeflectionsList, s.c.DeflectionsListCount), (std::vector<int>{2}));
  EXPECT_EQ(Sheet::Slots(s.c.ForcedFumblesList, s.c.ForcedFumblesListCount), (std::vector<int>{3}));
  EXPECT_EQ(Sheet::Slots(s.c.FumbleRecoveriesList, s.c.FumbleRecoveriesListCount), (std::vector<int>{3}));
  EXPECT_EQ(Sheet::Slots(s.c.FumblesList, s.c.FumblesListCount), (std::vector<int>{3}));
  EXPECT_EQ(s.c.StuffsListCount, 0);
}

TEST(StatSheetLists, TotalsByStatisticsLine) {
  for (const int mode : {1, 2, 3}) {
    Sheet s;
    s.w.scratch.StatLineMode = mode;
    Side& side = s.w.sides[1];
    side.RushAttemptsToday = 30;  // the game's running total
    side.TeamRushYards = 120;
    side.SideTeamHeader.RushAtt = 400;
    side.SideTeamHeader.RushYds = 1700;
    // A stale value, there to show that the total is started afresh: the result must be 2, not 79.
    side.TeamTackles = 77;        // left from an earlier sheet
    StatLine& back = s.Line(1, mode);
    back.RushAttempts = 12;
    back.RushYards = 50;
    back.RushLong = 21;
    back.RushTouchdowns = 1;
    StatLine& back2 = s.Line(2, mode);
    back2.RushAttempts = 4;
    back2.RushYards = 9;
    back2.RushLong = 6;
    back2.Tackles = 2;
    StatLine& damaged = s.Line(3, mode);  // a run longer than the field: left out
    damaged.RushAttempts = 1;
    damaged.RushYards = 150;
    damaged.RushLong = 150;
    damaged.Tackles = 5;
    CollectStatSheetPlayers(s.w);
    const long attempts[] = {0, 16, 400, 30};
    const long yards[] = {0, 59, 1700, 120};
    EXPECT_EQ(side.RushAttemptsToday, attempts[mode]) << mode;
    EXPECT_EQ(side.TeamRushYards, yards[mode]) << mode;
    EXPECT_EQ(side.TeamLongestRun, 21) << mode;
    EXPECT_EQ(side.TeamRushTouchdowns, 1) << mode;
    // The damaged line is dropped whole, so its 5 tackles are missing too, although that figure is
    // plausible by itself.
    EXPECT_EQ(side.TeamTackles, 2) << mode;
  }
}

TEST(StatSheetLists, GameFiguresPastTheirGameLimitsLeaveThePlayerOutOfTheTotals) {
  for (const int mode : {kListsGameLine, kListsSeasonLine}) {
    Sheet s;
    s.w.scratch.StatLineMode = mode;
    StatLine& l = s.Line(1, mode);
    // The totals have a tighter limit than the 31 sacks used for the list above: 16 in a game line
    // already drop the player's 4 tackles from the team's sum, while a season line keeps them.
    l.Sacks = 16;
    l.Tackles = 4;
    CollectStatSheetPlayers(s.w);
    EXPECT_EQ(s.w.sides[1].TeamTackles, mode == kListsGameLine ? 0 : 4) << mode;
  }
}

// With a game in progress and the roster window open, the player lists are still rebuilt but the
// team totals stay as they are. Only a direct call to ComputeTeamStatTotals with TeamTotalsForced
// set recomputes them.
TEST(StatSheetLists, AWatchedRosterWindowKeepsTheTotalsUnlessForced) {
  for (const int forced : {0, 1}) {
    Sheet s;
    s.w.game.GameInProgress = "Y";
    s.w.screen.RosterWindowOpen = 1;
    s.w.completion.TeamTotalsForced = forced;
    // Differs from the player's 3 tackles, so a kept total (40), a recomputed one (3) and one
    // added on top (43) can be told apart.
    s.w.sides[1].TeamTackles = 40;
    s.Line(1).Tackles = 3;
    CollectStatSheetPlayers(s.w);
    EXPECT_EQ(s.c.TacklesListCount, 1);
    EXPECT_EQ(s.w.sides[1].TeamTackles, 40);  // the collection never forces
    ComputeTeamStatTotals(s.w);
    EXPECT_EQ(s.w.sides[1].TeamTackles, forced == 1 ? 3 : 40) << forced;
  }
}

}  // namespace
}  // namespace tf
