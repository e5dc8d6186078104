/*
 * Checks how a play's penalty is rolled, cancelled, given to a side and finally decided, together
 * with the out-of-bounds rules, snap counts, cancelled plays and fights. RollPlayPenalty sets the
 * odds and the flag, CancelPlayPenalty and DecidePlayPenalty can drop the flag again, and
 * CheckFoulsOfPlay names fouls that the play itself produced. The tests call these steps
 * separately and set up by hand what an earlier step would have left. Draws are scripted in order
 * as range and result, and Remaining() at 0 shows that a step took exactly the scripted number,
 * often even when the outcome was already settled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ScrimmageFixture.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"

namespace tf {
namespace {

using namespace scrimmage;
using test::ScrimmageGame;
using test::Draws;

// The table has the seasons on both sides of each change, such as 1969 and 1970 or 2013 and 2014,
// so a boundary that moves by one year fails. 2004 stands alone at 9 before the shift falls to 8
// in 2005.
TEST(PlayPenalty, EraShiftBySeason) {
  const std::vector<std::pair<int, int>> cases = {{1969, 0}, {1970, -3}, {1979, -3}, {1980, 0}, {2003, 0}, {2004, 9},
                                                  {2005, 8}, {2006, 8},  {2009, 8},  {2010, 5}, {2013, 5}, {2014, 9},
                                                  {2022, 9}};
  for (const auto& [year, shift] : cases) EXPECT_EQ(PenaltyEraShift(year), shift) << year;
}

// The odds are in thousandths. DefensePenaltyOdds holds the running sum of both sides and not the
// defence's own share: 21 for the offence and 9 for the defence are stored as 21 and 30. The flag
// falls when R(1000) is below that sum, so 29 draws a flag and 30 does not.
TEST(PlayPenalty, OddsAndRoll) {
  struct Case {
    const char* What;
    std::function<void(ScrimmageGame&)> Set;
    Draws Rolls;  // R(5) for deep throws, the pass draws, then R(1000)
    int Offence;
    int Sum;
    const char* Flag;
  };
  // The draws a pass takes between R(5) and R(1000). The two medium passes share these results and
  // differ in R(5) alone, which moves the odds from 28 and 42 to 31 and 52.
  const Draws passDraws = {{10, 10}, {8, 1}, {7, 7}, {10, 10}, {2, 1}, {5, 5}};
  // Wraps the pass draws between R(5) = 5 and R(1000) = 1000. The last one is above any sum in the
  // table, so these cases test the odds without drawing a flag.
  auto pass = [](const Draws& tail) {
    Draws all = {{5, 5}};
    all.insert(all.end(), tail.begin(), tail.end());
    all.push_back({1000, 1000});
    return all;
  };
  // In the traces below the value is rounded after each factor, with halves going to the even
  // number: 8.5 becomes 8 and 27.5 becomes 28. Joining factors or changing their order can
  // therefore alter the result.
  const std::vector<Case> cases = {
      // The home offence's run against a visiting pro defence of level 3 in 1990:
      // o = 23 x 0.9 = 20.7 -> 21; d = 8.5 -> 8, x 1.1 = 8.8 -> 9.
      {"home run, flag", [](ScrimmageGame& g) { std::swap(g->play.OffenseSide, g->play.DefenseSide); },
       {{5, 5}, {1000, 29}}, 21, 30, "Y"},
      {"home run, no flag", [](ScrimmageGame& g) { std::swap(g->play.OffenseSide, g->play.DefenseSide); },
       {{5, 5}, {1000, 30}}, 21, 30, "N"},
      // Visitors' long pass: o 25 -> 27.5 -> 28 -> 30.8 -> 31; d 8 -> 16.4 -> 16 -> 22.8 -> 23 -> 28.6 -> 29,
      // x 0.9 = 26.1 -> 26, + 2 for a deep throw the cover man could not stay with: 28.
      {"visitors' long pass", [](ScrimmageGame& g) {
         g.Call("LONG", 2, 3, "FLY");
         g->play.PassAirYards = 30;
       }, {{5, 5}, {10, 1}, {8, 8}, {7, 1}, {10, 10}, {2, 2}, {5, 5}, {1000, 58}}, 31, 59, "Y"},
      {"a medium pass only counts as deep on R(5) = 1", [](ScrimmageGame& g) {
         g.Call("MEDIUM", 2, 3, "OUT");
         g->play.PassAirYards = 30;
       }, {{5, 1}, {10, 10}, {8, 1}, {7, 7}, {10, 10}, {2, 1}, {5, 5}, {1000, 1000}}, 31, 52, "N"},
      {"a medium pass, R(5) = 2", [](ScrimmageGame& g) {
         g.Call("MEDIUM", 2, 3, "OUT");
         g->play.PassAirYards = 30;
       }, pass(passDraws), 28, 42, "N"},
      // 2010 (shift 5): o 30.5 -> 30 -> 33 -> x 0.7 = 23.1 -> 23; d 11 -> 9.9 -> 10 -> 7 -> x 1.5 = 10.5 -> 10.
      {"a playoff game against an aggressive defence in 2010", [](ScrimmageGame& g) {
         g->game.GameEraYear = 2010;
         g->game.PlayoffGame = "Y";
         g->play.DefensiveStyle = "AGGRESSIVE";
       }, {{5, 5}, {1000, 1000}}, 23, 33, "N"},
      // Injury rule: o 25 -> 26.25 -> 26, d 7 -> 7.35 -> 7; league level 20 doubles both.
      {"injury rule and the highest league level", [](ScrimmageGame& g) {
         // The doubling comes after the rounding: 26 x 2 = 52 for the offence and 7 x 2 = 14 for
         // the defence, which makes the sum 66.
         g->league.LeagueRules.KickRule10 = 10;
         g->league.LeagueRules.PenaltyFrequency = 20;
       }, {{5, 5}, {1000, 1000}}, 52, 66, "N"},
      {"an offence that played its season", [](ScrimmageGame& g) { g->sides[1].SideTeamHeader.Wins = 16; },
       {{5, 5}, {1000, 1000}}, 18, 23, "N"},
      // Draft league: the target (a receiver, weight 3 x 1 + 3) marked "-": 23 + 9 = 32 -> 35.2 -> 35 -> 38.5 -> 38.
      {"a draft-league passer's target often penalised", [](ScrimmageGame& g) {
         // The team's own level of 5 doesn't count in a draft league, where level 3 is used; the
         // mark on the target is what raises the odds.
         g->sides[1].SideTeamHeader.TeamKind = "D";
         g->sides[1].SideTeamHeader.TeamPenaltyFrequency = 5;
         g->sides[1].Players[3].PenaltyRating = "-";
         g.Call("SHORT", 2, 3, "SLANT");
       }, pass(passDraws), 38, 52, "N"},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    // The receiver's 9 against his cover man's 5 is the mismatch behind the extra 2 for a deep
    // throw. CoveredBy ties target 3 to defender 29, so the three lines belong together.
    g->sides[1].PlayerExtras[3].Receiving = 9;
    g->sides[2].PlayerExtras[29].PassDefense = 5;
    g->play.CoveredBy[3] = 29;
    // Runs after the defaults, so a case can replace the run with a pass or swap the sides.
    c.Set(g);
    g.Draws(c.Rolls);
    RollPlayPenalty(*g);
    EXPECT_EQ(g->penalty.OffensePenaltyOdds, c.Offence) << c.What;
    EXPECT_EQ(g->penalty.DefensePenaltyOdds, c.Sum) << c.What;
    EXPECT_EQ(g->penalty.PenaltyFlag, c.Flag) << c.What;
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
  // The draft-league level is written back into the team header and not just used for the roll, so
  // 5 reads 3 afterwards.
  ScrimmageGame draft;
  draft->sides[1].SideTeamHeader.TeamKind = "D";
  draft->sides[1].SideTeamHeader.TeamPenaltyFrequency = 5;
  draft.Call("DIVE", 1);
  draft.Draws({{5, 5}, {1000, 1000}});
  RollPlayPenalty(*draft);
  EXPECT_EQ(draft->sides[1].SideTeamHeader.TeamPenaltyFrequency, 3) << "a draft-league team plays at level 3";
}

// The step starts with a flag of -5 yards and either keeps or drops it. All nine draws are taken
// in each case, also where a rule without chance, such as a blocked kick, decides. A rule that
// returned early would leave draws over and fail the last check.
TEST(PlayPenalty, Cancellations) {
  struct Case {
    const char* What;
    std::function<void(ScrimmageGame&)> Set;
    Draws Rolls;  // R(3), R(10), R(10), R(29), R(2) x 3, R(30), R(20)
    const char* Flag;
    const char* Offsetting;
  };
  // Results with which an ordinary play keeps its flag. Each case changes as few of them as it
  // needs.
  const Draws keep = {{3, 2}, {10, 10}, {10, 10}, {29, 29}, {2, 2}, {2, 2}, {2, 2}, {30, 2}, {20, 20}};
  // Replaces one result by its position, counted from 0: with(0, 1) sets R(3) to 1, with(2, 7) the
  // second R(10) to 7, with(7, 1) R(30) to 1 and with(8, 11) R(20) to 11.
  auto with = [&keep](std::size_t at, long value) {
    Draws d = keep;
    d[at].second = value;
    return d;
  };
  // Several cases come in pairs around a limit: on a touchdown a second R(10) of 7 cancels and 8
  // doesn't, and 40 seconds before the half R(20) = 11 cancels and 10 doesn't. With 25 yards to go
  // it is the first R(2) that counts, not the second.
  const std::vector<Case> cases = {
      {"a flag that stands", [](ScrimmageGame&) {}, keep, "Y", "N"},
      {"a blowout of 26 points with R(3) = 1", [](ScrimmageGame& g) { g->game.Score[1] = 26; }, with(0, 1), "N", "N"},
      {"a margin of 16 never", [](ScrimmageGame& g) { g->game.Score[2] = 16; },
       Draws{{3, 1}, {10, 1}, {10, 10}, {29, 29}, {2, 2}, {2, 2}, {2, 2}, {30, 2}, {20, 20}}, "Y", "N"},
      {"a touchdown, R(10) = 7", [](ScrimmageGame& g) { g->play.TouchdownFlag = "Y"; }, with(2, 7), "N", "N"},
      {"a touchdown, R(10) = 8", [](ScrimmageGame& g) { g->play.TouchdownFlag = "Y"; }, with(2, 8), "Y", "N"},
      {"a long gain", [](ScrimmageGame& g) { g->play.YardsGained = 30; },
       Draws{{3, 2}, {10, 10}, {10, 1}, {29, 9}, {2, 2}, {2, 2}, {2, 2}, {30, 2}, {20, 20}}, "N", "N"},
      {"25 to go and the first R(2) = 1", [](ScrimmageGame& g) { g->play.YardsToGo = 25; }, with(4, 1), "N", "N"},
      {"25 to go and the second R(2) = 1", [](ScrimmageGame& g) { g->play.YardsToGo = 25; }, with(5, 1), "Y", "N"},
      {"a spike", [](ScrimmageGame& g) { g.Call("SPIKE", 2); }, keep, "N", "N"},
      {"a gain of exactly the distance", [](ScrimmageGame& g) { g->play.YardsGained = 10; }, keep, "N", "N"},
      {"nothing to go", [](ScrimmageGame& g) { g->play.YardsToGo = 0; }, keep, "N", "N"},
      {"offsetting fouls on R(30) = 1", [](ScrimmageGame&) {}, with(7, 1), "Y", "Y"},
      {"an interception never offsets", [](ScrimmageGame& g) { g->play.PassResultCode = "I"; }, with(7, 1), "Y", "N"},
      {"40 seconds before the half, R(20) = 11", [](ScrimmageGame& g) {
         // The rule needs both lines: the second quarter and little time left in it.
         g->play.Quarter = 2;
         g->game.QuarterSecondsLeft = 40;
       }, with(8, 11), "N", "N"},
      {"40 seconds before the half, R(20) = 10 ", [](ScrimmageGame& g) {
         g->play.Quarter = 2;
         g->game.QuarterSecondsLeft = 40;
       }, with(8, 10), "Y", "N"},
      {"a two-point try clears the offsetting fouls", [](ScrimmageGame& g) { g->kick.TryForTwo = "TRYTWO"; }, with(7, 1),
       "N", "N"},
      {"a blocked kick", [](ScrimmageGame& g) { g->kick.KickResult = "BK"; }, keep, "N", "N"},
      {"overtime between computer coaches", [](ScrimmageGame& g) { g->play.Quarter = 5; }, keep, "N", "N"},
      {"overtime with a human coach", [](ScrimmageGame& g) {
         g->play.Quarter = 5;
         // One human coach on either side of this match-up is enough to keep the flag in overtime;
         // here it is the defence's.
         g->sides[2].SideCoachType = "H";
       }, keep, "Y", "N"},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    g->penalty.PenaltyFlag = "Y";
    g->penalty.PenaltyYards = -5;
    c.Set(g);
    g.Draws(c.Rolls);
    CancelPlayPenalty(*g);
    EXPECT_EQ(g->penalty.PenaltyFlag, c.Flag) << c.What;
    EXPECT_EQ(g->penalty.OffsettingPenalties, c.Offsetting) << c.What;
    // The yards follow the flag. A dropped flag takes them to 0, while a flag that stands keeps
    // -5, even when the fouls were just marked as offsetting.
    EXPECT_EQ(g->penalty.PenaltyYards, std::string(c.Flag) == "Y" ? -5 : 0) << c.What;
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
}

// The draws of the out-of-bounds rules after the branch-specific ones: the leading, dive,
// trap and stay-in rules (R(2), R(30), R(30), R(3), R(10)), then the final R(2).
Draws InBoundsTail() { return {{2, 2}, {30, 30}, {30, 30}, {3, 3}, {10, 10}, {2, 2}}; }

// A play can end out of bounds by its route, by a sweep or by heading that way, but later rules
// can bring it back in. The scripts are long because the rules after the deciding one still take
// their draws.
TEST(OutOfBounds, OnlySweepsPitchesAndOutsideRoutes) {
  struct Case {
    const char* What;
    std::function<void(ScrimmageGame&)> Set;
    Draws Rolls;
    const char* Out;
  };
  // Adds the shared closing draws to a script. These have to come last, because the script is read
  // strictly in order.
  auto then = [](Draws d) {
    const Draws tail = InBoundsTail();
    d.insert(d.end(), tail.begin(), tail.end());
    return d;
  };
  // Draws of the later pass rules, which follow the route's own draws and come before the shared
  // tail.
  const Draws passLate = {{20, 20}, {2, 2}, {10, 10}, {2, 2}};
  // Takes the draws special to the route. An out has three of them, R(100) and two of R(2), and
  // more when the play heads out; a slant has none, so its case passes an empty list.
  auto passWith = [&](Draws d) {
    d.insert(d.end(), passLate.begin(), passLate.end());
    return then(d);
  };
  // Late draws of a run, used after the sweep's own rules. The dive writes its own six, with 1 in
  // the first three places.
  const Draws runLate = {{20, 20}, {10, 10}, {5, 5}, {10, 10}, {5, 5}, {2, 2}};
  // Joins four parts in order: the case's leading draws, the rest of the sweep rules, the late run
  // draws and the shared tail. The results in the middle part are all at the top of their range,
  // so the leading draws decide the sweep.
  auto sweepWith = [&](Draws d) {
    const Draws rest = {{5, 5}, {10, 10}, {3, 3}, {10, 10}, {3, 3}, {7, 7}, {3, 3}, {10, 10}, {5, 5}};
    d.insert(d.end(), rest.begin(), rest.end());
    d.insert(d.end(), runLate.begin(), runLate.end());
    return then(d);
  };
  // For a completed out, R(100) = 70 is the last result that goes out and 71 stays in. With 71, a
  // cover spread of IN and the first R(2) = 1 still send it out, and so does heading out with
  // R(10) = 7.
  const std::vector<Case> cases = {
      {"an out completed, R(100) = 70", [](ScrimmageGame& g) { g.Call("SHORT", 2, 3, "OUT"); },
       passWith({{100, 70}, {2, 2}, {2, 2}}), "Y"},
      {"an out completed, R(100) = 71", [](ScrimmageGame& g) { g.Call("SHORT", 2, 3, "OUT"); },
       passWith({{100, 71}, {2, 2}, {2, 2}}), "N"},
      {"an out completed against an inside spread", [](ScrimmageGame& g) {
         g.Call("SHORT", 2, 3, "OUT");
         g->play.CoverSpread = "IN";
       }, passWith({{100, 71}, {2, 1}, {2, 2}}), "Y"},
      {"an out completed, heading out of bounds", [](ScrimmageGame& g) {
         g.Call("SHORT", 2, 3, "OUT");
         g->play.HeadOutOfBounds = "Y";
       }, passWith({{100, 71}, {2, 2}, {2, 2}, {10, 7}, {10, 10}, {10, 10}}), "Y"},
      {"a slant never", [](ScrimmageGame& g) {
         g.Call("SHORT", 2, 3, "SLANT");
         g->play.HeadOutOfBounds = "Y";
       }, passWith({}), "N"},
      // R(100) < 16 and the gain of 8 at least R(10) = 8.
      {"a sweep", [](ScrimmageGame& g) { g.Call("SWEEP", 1); }, sweepWith({{100, 15}, {5, 5}, {10, 8}}), "Y"},
      {"a sweep, gain short of R(10)", [](ScrimmageGame& g) { g.Call("SWEEP", 1); }, sweepWith({{100, 15}, {5, 5}, {10, 9}}),
       "N"},
      // A dive heading out on a long run is set out of bounds, then kept in by the final rule.
      {"a dive never", [](ScrimmageGame& g) {
         // All three settings push toward the sideline, so the N shows that the closing rule
         // overrides the earlier ones for a dive.
         g.Call("DIVE", 1);
         g->play.HeadOutOfBounds = "Y";
         g->play.YardsGained = 60;
       }, then({{20, 1}, {10, 1}, {5, 1}, {10, 10}, {5, 5}, {2, 2}}), "N"},
      {"a touchdown never, and its fumble is forgotten", [](ScrimmageGame& g) {
         g.Call("SWEEP", 1);
         g->play.TouchdownFlag = "Y";
         g->play.FumbleFlag = "Y";
       }, sweepWith({{100, 1}, {5, 1}, {10, 1}}), "N"},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    c.Set(g);
    // Set after the case has called its play, since the category comes from that call: 2 for the
    // passes here, which count as completed.
    g->play.PassResultCode = g->play.PlayCategory == 2 ? "C" : "";
    // Eight yards unless the case gave its own gain. The sweep's limit depends on it: 8 reaches
    // R(10) = 8 but falls short of 9.
    if (g->play.YardsGained == 0) g->play.YardsGained = 8;
    g.Draws(c.Rolls);
    DecideOutOfBounds(*g);
    EXPECT_EQ(g->play.RanOutOfBounds, c.Out) << c.What;
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
  ScrimmageGame td;
  td.Call("SWEEP", 1);
  td->play.TouchdownFlag = "Y";
  td->play.FumbleFlag = "Y";
  td->play.YardsGained = 8;
  // This part looks at the fumble alone, so the script is filled in bulk with more or less
  // arbitrary high draws and the number left over isn't checked.
  td.draws.PushUnpinned(0.99, 40);
  DecideOutOfBounds(*td);
  EXPECT_EQ(td->play.FumbleFlag, "N");
}

TEST(PlayPenalty, FreePlayWipedOutByATurnover) {
  struct Case {
    const char* Result;
    const char* Fumble;
    const char* Touchdown;
    const char* Kept;
  };
  const std::vector<Case> cases = {
      {"C", "N", "N", "ENCROACHMENT"}, {"I", "N", "N", ""}, {"C", "D", "N", ""}, {"I", "N", "Y", "ENCROACHMENT"}};
  for (const Case& c : cases) {
    ScrimmageGame g;
    g->penalty.PlayFoulKind = "ENCROACHMENT";
    g->play.PassResultCode = c.Result;
    g->play.FumbleFlag = c.Fumble;
    g->play.TouchdownFlag = c.Touchdown;
    ClearWipedOutFreePlay(*g);
    EXPECT_EQ(g->penalty.PlayFoulKind, c.Kept) << c.Result << c.Fumble << c.Touchdown;
  }
}

// Two counts run side by side. A player's own snaps grow when he is on the field, and the team's
// plays grow for roster men as well, so that one can be set against the other. Defenders are found
// 20 places further on, which makes slot 1 player 21.
TEST(SnapCounts, EveryManOnTheFieldAndTheBlitzers) {
  ScrimmageGame g;
  g.Call("DIVE", 1);
  // PlayerTeam puts him on the team. He ends with 0 snaps of his own but 1 team play.
  g->sides[1].Players[40].PlayerTeam = 1;  // on the roster, not on the field
  g->play.Blitzing[26] = 1;
  CountSnaps(*g);
  const Side& offence = g->sides[1];
  const Side& defence = g->sides[2];
  for (int slot = 1; slot <= 11; ++slot) {
    EXPECT_EQ(offence.PlayerRatings[slot].OffensiveSnaps[3], 1) << slot;
    EXPECT_EQ(offence.PlayerRatings[slot].TeamOffensivePlays[3], 1) << slot;
    EXPECT_EQ(defence.PlayerRatings[slot + 20].DefensiveSnaps[3], 1) << slot;
    EXPECT_EQ(defence.PlayerRatings[slot + 20].TeamDefensivePlays[3], 1) << slot;
  }
  EXPECT_EQ(offence.PlayerRatings[40].OffensiveSnaps[3], 0);
  EXPECT_EQ(offence.PlayerRatings[40].TeamOffensivePlays[3], 1);
  // A blitz is booked twice, under side and player for the game and in the player's ratings.
  // Defender 25, who did not blitz, stays at 0.
  EXPECT_EQ(g->play.PlayerBlitzCounts[2][26], 1);
  EXPECT_EQ(defence.PlayerRatings[26].Blitzes[3], 1);
  EXPECT_EQ(defence.PlayerRatings[25].Blitzes[3], 0);

  // Two plays count no snaps even though a play was called: one whose kick was blocked, and one
  // that ended in the DEFPRE penalty phase.
  for (const char* kick : {"BK", ""}) {
    ScrimmageGame k;
    k.Call("FAKERUN", 1);
    k->kick.KickResult = kick;
    if (std::string(kick).empty()) k->penalty.PenaltyPhase = "DEFPRE";
    CountSnaps(*k);
    EXPECT_EQ(k->sides[1].PlayerRatings[1].OffensiveSnaps[3], 0) << kick;
  }
}

// Three draws give three lines: the whistle, a reason for it and the down to be replayed. What the
// play had achieved is undone, so the touchdown flag goes back to N, and the summary entry is
// replaced.
TEST(CancelledPlay, TheDownIsReplayed) {
  ScrimmageGame g;
  g->game.SummaryLineCount = 1;
  g->play.Down = 3;
  g->play.TouchdownFlag = "Y";
  g.Draws({{10, 3}, {10, 1}, {10, 5}});
  NarrateCancelledPlay(*g);
  const NarrationState& n = g->narration;
  ASSERT_EQ(n.PbpLineCount, 3);
  EXPECT_EQ(n.PlayTextLines[1], "the whistle blew before the play!");
  EXPECT_EQ(n.PlayTextLines[2], "we have a drunk fan on the field");
  EXPECT_EQ(n.PlayTextLines[3], "they'll replay 3rd down");
  EXPECT_EQ(n.PlayTextLineTeam[1], 0);
  EXPECT_EQ(n.PlayTextLineTeam[2], 99);
  EXPECT_EQ(n.PlayTextLineTeam[3], 99);
  EXPECT_EQ(g->game.PlaySummaryLines[1].EntryText.Get(), "MET Canceled Play");
  EXPECT_EQ(g->play.TouchdownFlag, "N");

  ScrimmageGame quiet;
  quiet->play.Down = 1;
  quiet.Draws({{10, 4}, {10, 2}});
  NarrateCancelledPlay(*quiet);
  EXPECT_EQ(quiet->narration.PlayTextLines[1], "the whistle had blown the play dead!");
  EXPECT_EQ(quiet->narration.PlayTextLineTeam[1], 99);
  EXPECT_EQ(quiet->narration.PlayTextLines[2], "they'll replay 1st down");
}

// Each case takes R(20), R(100) and R(3) in that order, whichever foul is possible, except that a
// foul already named or a league without penalties ends the check before the first draw.
TEST(FoulsOfThePlay, GroundingInterferenceLateHitFacemask) {
  struct Case {
    const char* What;
    std::function<void(ScrimmageGame&)> Set;
    Draws Rolls;  // R(20), R(100), R(3)
    const char* Kind;
    const char* Side;
  };
  // Shared start for incomplete passes. The setters that use it capture it by reference, which
  // works because the table is run inside this test.
  auto incomplete = [](ScrimmageGame& g) {
    g.Call("SHORT", 2, 3, "SLANT");
    g->play.PassResultCode = "X";
  };
  const std::vector<Case> cases = {
      {"thrown away by an often-penalised passer", [&](ScrimmageGame& g) {
         incomplete(g);
         // A passer marked "-" is called at R(20) = 10, while an average one already escapes at 6.
         g->narration.ThrownAway = 1;
         g->sides[1].Players[6].PenaltyRating = "-";
       }, {{20, 10}, {100, 100}, {3, 3}}, "INTENTIONAL GROUNDING", "OFF"},
      {"thrown away, an average passer, R(20) = 6", [&](ScrimmageGame& g) {
         incomplete(g);
         g->narration.ThrownAway = 1;
       }, {{20, 6}, {100, 100}, {3, 3}}, "", ""},
      {"thrown through the end zone", [&](ScrimmageGame& g) {
         incomplete(g);
         g->narration.ThrownAway = 1;
         // The end zone lifts the grounding call altogether: even R(20) = 1, the lowest draw,
         // names no foul.
         g->narration.ThrownThroughEndZone = 1;
       }, {{20, 1}, {100, 100}, {3, 3}}, "", ""},
      {"thrown away in the last minute of the half", [&](ScrimmageGame& g) {
         incomplete(g);
         g->narration.ThrownAway = 1;
         g->play.Quarter = 2;
         // Sixty seconds left in the second quarter also rules out grounding, again with the
         // lowest draw.
         g->game.QuarterSecondsLeft = 60;
       }, {{20, 1}, {100, 100}, {3, 3}}, "", ""},
      {"contact on the receiver, R(100) = 35", [&](ScrimmageGame& g) {
         incomplete(g);
         g->narration.InterferenceDrawn = 1;
       }, {{20, 20}, {100, 35}, {3, 3}}, "INTERFERENCE", "DEF"},
      {"contact on the receiver, R(100) = 36", [&](ScrimmageGame& g) {
         incomplete(g);
         g->narration.InterferenceDrawn = 1;
       }, {{20, 20}, {100, 36}, {3, 3}}, "", ""},
      {"contact drawn on the pass before, then the play reset", [&](ScrimmageGame& g) {
         g->narration.InterferenceDrawn = 1;
         g->narration.InterferenceTold = 1;
         // Contact noted on one pass must not be charged to the next. After the reset even R(100)
         // = 1, well inside the limit of 35, names no foul.
         ResetPlayState(*g);
         EXPECT_EQ(g->narration.InterferenceTold, 0);
         g.Call("SHORT", 2, 3, "SLANT");
         g->play.PassResultCode = "C";
       }, {{20, 20}, {100, 1}, {3, 3}}, "", ""},
      {"the passer hit late", [&](ScrimmageGame& g) {
         incomplete(g);
         g->play.LateHitChance = 1;
         g->play.QuarterbackIndex = 6;
         g->play.PassRusherName = "Def1";
       }, {{20, 20}, {100, 100}, {3, 1}}, "LATE HIT ON QB", "DEF"},
      {"a trick passer hit late", [&](ScrimmageGame& g) {
         incomplete(g);
         g->play.LateHitChance = 1;
         // The late hit applies to the regular passer, 6 in the case before. With the same R(3) =
         // 1, player 1 as passer draws no call.
         g->play.QuarterbackIndex = 1;
         g->play.PassRusherName = "Def1";
       }, {{20, 20}, {100, 100}, {3, 1}}, "", ""},
      {"a facemask on the tackle replaces interference", [](ScrimmageGame& g) {
         g.Call("SHORT", 2, 3, "SLANT");
         g->play.PassResultCode = "C";
         g->narration.InterferenceDrawn = 1;
         g->play.Tackler = 28;
         // R(100) = 1 would be enough for interference, so the result shows that the facemask is
         // checked later and overwrites it.
         g->penalty.FacemaskCandidate = 1;
         g->play.YardsGained = 12;
       }, {{20, 20}, {100, 1}, {3, 3}}, "FACEMASK TACKLE", "DEF"},
      {"a facemask one yard from the goal is not called", [](ScrimmageGame& g) {
         g.Call("DIVE", 1);
         g->play.Tackler = 28;
         g->penalty.FacemaskCandidate = 1;
         // The gain of 74 puts the tackle one yard from the goal, where the facemask is left
         // uncalled.
         g->play.YardsGained = 74;
       }, {{20, 20}, {100, 100}, {3, 3}}, "", ""},
      {"a foul of the play already called", [](ScrimmageGame& g) {
         g.Call("DIVE", 1);
         g->penalty.PlayFoulKind = "ENCROACHMENT";
         g->penalty.PlayFoulSide = "DEF";
         g->play.Tackler = 28;
         g->penalty.FacemaskCandidate = 1;
       }, {}, "ENCROACHMENT", "DEF"},
      {"no fouls in the league", [](ScrimmageGame& g) {
         g.Call("DIVE", 1);
         g->league.LeagueRules.PenaltyFrequency = 0;
         g->play.Tackler = 28;
         g->penalty.FacemaskCandidate = 1;
       }, {}, "", ""},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    c.Set(g);
    g.Draws(c.Rolls);
    CheckFoulsOfPlay(*g);
    EXPECT_EQ(g->penalty.PlayFoulKind, c.Kind) << c.What;
    EXPECT_EQ(g->penalty.PlayFoulSide, c.Side) << c.What;
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
}

// The last filter before a flag counts. Each case meets one reason to drop it, and the label line
// must go to 0 with it. All three opening draws are taken even when the reason needs none of them.
TEST(PlayPenalty, FinalDecisionCancels) {
  struct Case {
    const char* What;
    std::function<void(ScrimmageGame&)> Set;
    Draws Rolls;  // R(3), R(99), R(30)
  };
  // These results cancel nothing by themselves. R(3) = 2 drops the flag on a touchdown, R(99) = 59
  // drops it on a gain of 60, and R(30) = 1 is scripted for the two-point try.
  const Draws keep = {{3, 3}, {99, 99}, {30, 30}};
  const std::vector<Case> cases = {
      {"a facemask the refs missed", [](ScrimmageGame& g) { g->penalty.FacemaskMissed = 1; }, keep},
      {"a touchdown, R(3) = 2", [](ScrimmageGame& g) { g->play.TouchdownFlag = "Y"; }, {{3, 2}, {99, 99}, {30, 30}}},
      {"a gain beyond R(99)", [](ScrimmageGame& g) { g->play.YardsGained = 60; }, {{3, 1}, {99, 59}, {30, 30}}},
      {"college overtime", [](ScrimmageGame& g) {
         g->league.LeagueRules.LeagueType = "C";
         g->play.Quarter = 5;
       }, keep},
      {"a safety", [](ScrimmageGame& g) { g->play.SafetyFlag = "Y"; }, keep},
      {"a kneel-down", [](ScrimmageGame& g) { g.Call("QBKNEEL", 1); }, keep},
      {"a two-point try", [](ScrimmageGame& g) { g->kick.TryForTwo = "TRYTWO"; }, {{3, 3}, {99, 99}, {30, 1}}},
      {"a blocked kick", [](ScrimmageGame& g) { g->kick.KickResult = "BK"; }, keep},
      {"a measurement", [](ScrimmageGame& g) { g->play.FirstDownCall = "SHORT"; }, keep},
      {"a player came back", [](ScrimmageGame& g) { g->play.PlayerReturned = 1; }, keep},
      {"a flag that stands and is not allowed", [](ScrimmageGame& g) { g->penalty.PenaltyAllowed = 0; },
       {{3, 3}, {99, 99}, {30, 30}, {30, 20}}},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    g->penalty.PenaltyFlag = "Y";
    g->penalty.OffsettingPenalties = "Y";
    g->penalty.OffensePenaltyOdds = 20;
    g->penalty.DefensePenaltyOdds = 30;
    g->narration.FlagLabelLine = 3;
    c.Set(g);
    g.Draws(c.Rolls);
    DecidePlayPenalty(*g);
    EXPECT_EQ(g->penalty.PenaltyFlag, "N") << c.What;
    EXPECT_EQ(g->narration.FlagLabelLine, 0) << c.What;
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
  // The table leaves OffsettingPenalties unchecked. On a safety it has to be cleared along with
  // the flag.
  ScrimmageGame safety;
  safety.Call("DIVE", 1);
  safety->penalty.PenaltyFlag = "Y";
  safety->penalty.OffsettingPenalties = "Y";
  safety->play.SafetyFlag = "Y";
  safety.Draws(keep);
  DecidePlayPenalty(*safety);
  EXPECT_EQ(safety->penalty.OffsettingPenalties, "N");
}

// The side is drawn in proportion to the odds. With 20 for the offence and a sum of 30, results 1
// to 20 give OFF and 21 to 30 give DEF. A foul already named by the play overrides the draw: 5
// falls in the offence's part, yet the phase is DEF.
TEST(PlayPenalty, TheFlagPicksItsSide) {
  struct Case {
    long Draw;
    const char* Foul;
    const char* Phase;
  };
  const std::vector<Case> cases = {{20, "", "OFF"}, {21, "", "DEF"}, {5, "DEF", "DEF"}};
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    g->penalty.PenaltyFlag = "Y";
    g->penalty.OffensePenaltyOdds = 20;
    g->penalty.DefensePenaltyOdds = 30;
    // Kind and side are set together, so the first two cases have no foul of the play at all.
    g->penalty.PlayFoulKind = std::string(c.Foul).empty() ? "" : "INTERFERENCE";
    g->penalty.PlayFoulSide = c.Foul;
    g->penalty.PenaltyAllowed = 0;  // keeps the flag line out of it
    g.Draws({{3, 3}, {99, 99}, {30, 30}, {30, c.Draw}});
    DecidePlayPenalty(*g);
    EXPECT_EQ(g->penalty.PenaltyPhase, c.Phase) << c.Draw << c.Foul;
  }
}

// Two draws have to agree and the quarter has to allow it. R(1200) = 1 fails with R(4) = 2,
// R(1200) = 2 fails with R(4) = 1, and in quarter 5 even two ones start nothing. Fourth down, a
// touchdown, an interception or an injury ends the check before any draw.
TEST(Fight, StartsRarelyAndNeverInOvertime) {
  struct Case {
    const char* What;
    std::function<void(ScrimmageGame&)> Set;
    Draws Rolls;
  };
  const std::vector<Case> cases = {
      {"first quarter, R(4) = 2", [](ScrimmageGame&) {}, {{1200, 1}, {4, 2}}},
      {"fourth quarter, R(1200) = 2", [](ScrimmageGame& g) { g->play.Quarter = 4; }, {{1200, 2}, {4, 1}}},
      {"overtime", [](ScrimmageGame& g) { g->play.Quarter = 5; }, {{1200, 1}, {4, 1}}},
      {"fourth down", [](ScrimmageGame& g) { g->play.Down = 4; }, {}},
      {"a touchdown", [](ScrimmageGame& g) { g->play.TouchdownFlag = "Y"; }, {}},
      {"an interception", [](ScrimmageGame& g) { g->play.PassResultCode = "I"; }, {}},
      {"an injury on the play", [](ScrimmageGame& g) { g->play.InjuryOnPlay = "Y"; }, {}},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    // Both marks start as if left over from an earlier play. The step must clear them on every
    // path, including those that leave before drawing.
    g->penalty.FightOnPlay = 1;
    g->narration.ReviewingPastPlay = "Y";
    c.Set(g);
    g.Draws(c.Rolls);
    CheckForFight(*g);
    EXPECT_EQ(g->penalty.FightOnPlay, 0) << c.What;
    EXPECT_EQ(g->narration.ReviewingPastPlay, "N") << c.What;
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
