// The highlight box: which fact each candidate writes, with its figures and formats, which
// later candidate wins, the colours, the once-a-clock rule, the tab page and the ticker, with
// every roll scripted in the order the box draws them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/flow/FlowWorld.h"
#include "game/gamescreen/window/AnalysisPanels.h"
#include "game/gamescreen/window/HighlightBox.h"
#include "model/World.h"
#include "support/Random.h"

namespace tf {
namespace {

// The two colours are arbitrary but distinct, and neither is black or white, so a label that keeps
// the wrong pair fails the colour checks.
constexpr long kRoadBack = 0x112233;
constexpr long kRoadFore = 0x445566;
// The player numbers differ so that the expected captions, such as First21 Last21, show which
// player the box picked.
constexpr int kRunner = 21;
constexpr int kReceiver = 22;
constexpr int kPasser = 23;

// The rolls of one update, in the order the box draws them; each default keeps its candidate
// out (or, for the leader's category, names the first one).
struct Rolls {
  // The defaults 2 and 9 keep the ticker away: only a first roll of 1 brings it up, and 9 is high
  // enough to let a hidden box come back.
  long Ticker = 2, TickerHidden = 9;          // roll 10, roll 10
  long RushOrCatch = 1, Passer = 2;           // roll 2, roll 3
  // A default of 3 asks for 3 + 4 = 7 penalties, and a chance roll of 2 keeps the line out even
  // when the count is reached.
  long Penalties = 3, PenaltyChance = 2;      // roll 3, roll 10
  long SeasonYards = 2, SeasonScoring = 2;    // roll 10, roll 10
  // The default clock roll gives 600 + 300 = 900, which is not below any clock these tests set, so
  // the early-quarter route to a leader stays shut as well.
  long Leader = 2, LeaderEarly = 2, LeaderClock = 600, LeaderGames = 3;  // 5, 2, 600, 3
  // Zero means that Script queues no category at all. A case that expects a leader must set it,
  // because the box draws this roll only once it has decided to show one.
  long Category = 0;                          // roll 24 when a leader shows; 0: not drawn
  long RedZone = 2;                           // roll 5
  // These three rolls are drawn on third down only, so they are queued only when Script is told
  // that it is third down.
  long Third = 5, ThirdChance = 2, ThirdCount = 3;  // roll 5, 3, 3 on third down
  long SpreadQuarter = 1, SpreadChance = 2;   // roll 4, roll 10
};

// Fixture holding one world, one scripted random source and one box view. Tests set the world's
// facts, queue the rolls with Script, call ShowHighlightFact and then check that the queue is
// empty, which proves that the box drew as many rolls as were scripted.
class HighlightBox : public ::testing::Test {
 protected:
  // Also called by hand from the table tests after they replace the world, so everything a fresh
  // world needs must be set here and not in a constructor.
  void SetUp() override {
    // The world keeps a pointer to the fixture's source. A newly made world must be pointed at it
    // again, or the queued rolls would not reach the box.
    w_->program.Random = &random_;
    w_->game.GameInProgress = "Y";
    w_->play.OffenseSide = 1;
    w_->play.DefenseSide = 2;
    w_->play.OffensiveFormation = 3;
    // Second quarter, first down and 500 seconds left form the neutral state: no first-minute
    // spread, no third or fourth down line. The 500 is also the clock value that later checks
    // expect to see recorded.
    w_->play.Quarter = 2;
    w_->play.Down = 1;
    w_->game.QuarterSecondsLeft = 500;
    Side& s = w_->sides[1];
    // The passer is found through the lineup of the current formation, so the row 3 here must
    // match OffensiveFormation above.
    s.OffenseLineups[3][6] = kPasser;
    for (int p : {kRunner, kReceiver, kPasser}) {
      // A player counts as a leader only while his team matches the side's team. One case below
      // changes this to 9 and the runner's line disappears.
      s.Players[p].PlayerTeam = 1;
      s.PlayerFirstName[p] = "First" + std::to_string(p);
      s.PlayerLastName[p] = "Last" + std::to_string(p);
    }
    w_->league.TeamMisc[1].RoadBackColor = kRoadBack;
    w_->league.TeamMisc[1].RoadForeColor = kRoadFore;
  }
  // Queues one update's rolls in drawing order, each with the upper limit of its roll. The order
  // is part of what is tested: moving a line here, or a draw in the box, hands a value to the
  // wrong candidate. The flag must agree with the Down set in the world, since a mismatch leaves
  // the queue too long or too short.
  void Script(const Rolls& r, bool thirdDown = false) {
    random_.PushUpTo(10, r.Ticker);
    random_.PushUpTo(10, r.TickerHidden);
    random_.PushUpTo(2, r.RushOrCatch);
    random_.PushUpTo(3, r.Passer);
    random_.PushUpTo(3, r.Penalties);
    random_.PushUpTo(10, r.PenaltyChance);
    random_.PushUpTo(10, r.SeasonYards);
    random_.PushUpTo(10, r.SeasonScoring);
    random_.PushUpTo(5, r.Leader);
    random_.PushUpTo(2, r.LeaderEarly);
    random_.PushUpTo(600, r.LeaderClock);
    random_.PushUpTo(3, r.LeaderGames);
    // Queued between the leader's tests and the red zone roll, because the category is drawn as
    // soon as a leader is chosen.
    if (r.Category != 0) random_.PushUpTo(24, r.Category);
    random_.PushUpTo(5, r.RedZone);
    if (thirdDown) {
      random_.PushUpTo(5, r.Third);
      random_.PushUpTo(3, r.ThirdChance);
      random_.PushUpTo(3, r.ThirdCount);
    }
    random_.PushUpTo(4, r.SpreadQuarter);
    random_.PushUpTo(10, r.SpreadChance);
  }
  std::unique_ptr<World> w_ = test::MakeGameWorld();
  ScriptedRandom random_;
  HighlightBoxView box_;
};

// Table test in which each case changes the neutral world and the default rolls just enough to let
// its candidate through, or to miss by a single step. Candidates are tried in a fixed order and a
// later one overwrites an earlier one, so several cases let two through and expect the later.
TEST_F(HighlightBox, EachCandidateWithItsFiguresAndColours) {
  struct Case {
    const char* What;
    std::function<void(World&)> Set;
    std::function<void(Rolls&)> Roll;
    const char* Text;
    bool Plain;  // black on white, else the offence's road colours
  };
  // The explicit reference return type matters: a deduced one would give back a copy, and the
  // figures set by the cases would not reach the world.
  auto today = [](World& w, int p) -> StatLine& { return w.sides[1].StatLines[3][p]; };
  const Case cases[] = {
      {"nothing applies: an empty box in the offence's colours", [](World&) {}, [](Rolls&) {}, "", false},
      {"season averages (sacks off the passing yards)",
       [](World& w) {
         Side& s = w.sides[1];
         s.TeamGamesPlayed = 4;
         // 501 / 4 is 125.25 and must print as 125.3, so an exact half rounds up. The pass figure
         // is (950 - 60) / 4 = 222.5.
         s.SideTeamHeader.RushYds = 501;
         s.SideTeamHeader.PassYds = 950;
         s.SideTeamHeader.SackYdsLost = 60;
       },
       [](Rolls&) {}, "Season Averages\rRun 125.3  Pass 222.5", false},
      {"the averages are the host's: the internet client shows none",
       [](World& w) {
         w.sides[1].TeamGamesPlayed = 4;
         w.net.InternetClientConnected = "Y";
       },
       [](Rolls&) {}, "", false},
      {"today's rusher with his touchdown",
       [&](World& w) {
         today(w, kRunner).RushAttempts = 12;
         today(w, kRunner).RushYards = 85;
         today(w, kRunner).RushTouchdowns = 1;
         // One yard fewer than the runner's 85, so the case fails if the comparison of yards is
         // wrong or the first or last player simply wins.
         today(w, kReceiver).RushYards = 84;
         today(w, kReceiver).RushAttempts = 3;
       },
       [](Rolls&) {}, "First21 Last21\rRushing 12-85  1 Td", false},
      {"today's receiver, no touchdown",
       [&](World& w) {
         today(w, kReceiver).Receptions = 5;
         today(w, kReceiver).ReceivingYards = 60;
         // The runner has more yards, 85 against 60, yet the receiver is shown: the roll of 2
         // picks the receiving list before any yards are compared.
         today(w, kRunner).RushAttempts = 12;
         today(w, kRunner).RushYards = 85;
       },
       [](Rolls& r) { r.RushOrCatch = 2; }, "First22 Last22\rReceiving 5-60", false},
      {"a player of another team is no leader",
       [&](World& w) {
         today(w, kRunner).RushAttempts = 12;
         today(w, kRunner).RushYards = 85;
         w.sides[1].Players[kRunner].PlayerTeam = 9;
       },
       [](Rolls&) {}, "", false},
      {"the passer a third of the time, over the rusher",
       [&](World& w) {
         today(w, kRunner).RushAttempts = 12;
         today(w, kRunner).RushYards = 85;
         today(w, kPasser).PassAttempts = 10;
         today(w, kPasser).Completions = 7;
         today(w, kPasser).PassingYards = 95;
         today(w, kPasser).PassingTouchdowns = 2;
       },
       [](Rolls& r) { r.Passer = 1; }, "First23 Last23\rPassing 7-10, 95 Yards  2 Td", false},
      {"the passer when nobody gained a yard",
       [&](World& w) {
         today(w, kPasser).PassAttempts = 3;
         today(w, kPasser).Completions = 1;
         // The passer roll stays at its default of 2 here, so he appears only because there is no
         // rusher to show. Negative yards are printed as they are.
         today(w, kPasser).PassingYards = -2;
       },
       [](Rolls&) {}, "First23 Last23\rPassing 1-3, -2 Yards", false},
      {"before the kick-off the replayed season's line",
       [&](World& w) {
         w.play.Quarter = 0;
         // A full 900 seconds does not bring up the first-minute spread here, because the quarter
         // is 0 and not 1.
         w.game.QuarterSecondsLeft = 900;
         w.sides[1].TeamGamesPlayed = 0;  // no averages, and the real-life line then
         w.sides[1].StatLines[1][kRunner].RushAttempts = 250;
         w.sides[1].StatLines[1][kRunner].RushYards = 1100;
         // Today's figures are present as a decoy: with the quarter at 0 the line must come from
         // StatLines[1] and not from today's StatLines[3].
         today(w, kRunner).RushAttempts = 2;
         today(w, kRunner).RushYards = 9;
       },
       [](Rolls&) {}, "First21 Last21\rRushing 250-1100", false},
      {"penalties: 7 reach roll 3 + 4 and exceed twice the quarter",
       [](World& w) {
         w.sides[1].PenaltiesToday = 7;
         w.sides[1].PenaltyYardsToday = 55;
       },
       [](Rolls& r) { r.PenaltyChance = 1; }, "Metro Penalties Today\r7 for 55", false},
      {"penalties: 6 fall short of roll 3 + 4",
       [](World& w) {
         w.sides[1].PenaltiesToday = 6;
         w.sides[1].PenaltyYardsToday = 55;
       },
       [](Rolls& r) { r.PenaltyChance = 1; }, "", false},
      {"penalties: 8 are not more than twice the fourth quarter",
       [](World& w) {
         w.play.Quarter = 4;
         // The roll of 1 needs only 1 + 4 = 5 penalties, so that test passes. The line is kept out
         // solely because 8 is not more than 2 * 4.
         w.sides[1].PenaltiesToday = 8;
         w.sides[1].PenaltyYardsToday = 70;
       },
       [](Rolls& r) {
         r.PenaltyChance = 1;
         r.Penalties = 1;
       },
       "", false},
      {"season yards a game over the averages",
       [](World& w) {
         TeamRecord& t = w.sides[1].SideTeamHeader;
         // With games played the plain averages apply too, and the later candidate must replace
         // them. Offence: (500 + 900 - 50) / 4 = 337.5. Opponents: (400 + 830 - 31) / 4 = 299.75,
         // shown as 299.8.
         w.sides[1].TeamGamesPlayed = 4;
         t.RushYds = 500;
         t.PassYds = 900;
         t.SackYdsLost = 50;
         t.OppRushYds = 400;
         t.OppPassYds = 830;
         t.OppSackYdsLost = 31;
       },
       [](Rolls& r) { r.SeasonYards = 1; }, "Season Yards/Game\rMetro 337.5  Opp 299.8", false},
      {"season scoring over the yards",
       [](World& w) {
         w.sides[1].TeamGamesPlayed = 3;
         // 70 / 3 shows as 23.3 and 20 / 3 as 6.7. Both season rolls hit, so the yards line is
         // written first and then replaced.
         w.sides[1].SideTeamHeader.PointsFor = 70;
         w.sides[1].SideTeamHeader.PointsAgainst = 20;
       },
       [](Rolls& r) {
         r.SeasonYards = 1;
         r.SeasonScoring = 1;
       },
       "Season Scoring\rMetro 23.3  Opp 6.7", false},
      {"a league leader in tenths, black on white",
       [](World& w) {
         // The games are given to side 2, so the offence's own season averages stay out of the
         // case.
         w.sides[2].TeamGamesPlayed = 1;
         LeadersCacheRecord& c = w.completion.LeagueLeadersCache;
         // The rolled category counts from 1 and the cache from 0, so category 6 is read at 5 +
         // 31.
         c.LeaderName[5 + 31] = "Kemp Vadrel";
         c.LeaderTeamAbbrev[5 + 31] = "HAR";
         // This category is stored in tenths, so 1053 prints as 105.3. The field goal percentage
         // in the next case is stored whole, and 92 prints as 92.0.
         c.LeaderValue[5 + 31] = 1053;
       },
       [](Rolls& r) {
         r.Leader = 1;
         r.Category = 6;
       },
       "Passer Rating Leader\rKemp Vadrel - HAR 105.3", true},
      {"the leader early in the first quarter of an internet client",
       [](World& w) {
         w.net.InternetClientConnected = "Y";
         w.play.Quarter = 1;
         w.game.QuarterSecondsLeft = 700;  // past the spread's first minute
         w.sides[2].TeamGamesPlayed = 2;
         LeadersCacheRecord& c = w.completion.LeagueLeadersCache;
         c.LeaderName[19 + 31] = "Tal Brennick";
         c.LeaderTeamAbbrev[19 + 31] = "MET";
         c.LeaderValue[19 + 31] = 92;
       },
       [](Rolls& r) {
         r.Leader = 1;  // the first test is the host's
         r.LeaderEarly = 1;
         r.LeaderClock = 399;  // 699 < 700
         r.LeaderGames = 2;
         r.Category = 20;
       },
       "Field Goal Percentage Leader\rTal Brennick - MET 92.0", true},
      {"no leader: roll 600 + 300 is not below the clock",
       [](World& w) {
         w.play.Quarter = 1;
         w.game.QuarterSecondsLeft = 700;
         w.sides[2].TeamGamesPlayed = 2;
       },
       [](Rolls& r) {
         // The other early-quarter rolls are favourable, so only the clock decides: 400 + 300 =
         // 700 is not below 700. No category is scripted, since none may be drawn.
         r.LeaderEarly = 1;
         r.LeaderClock = 400;
         r.LeaderGames = 2;
       },
       "", false},
      {"the red zone's season record takes the offence's colours back",
       [](World& w) {
         w.sides[2].TeamGamesPlayed = 1;
         w.play.RedZonePlays = 1;
         w.play.Down = 2;
         TeamMiscRecord& m = w.league.TeamMisc[1];
         // The current trip is already counted and is taken off again: 6 - 1 = 5 attempts, and (3
         // + 1) / 5 gives 80%.
         m.RedZoneTrips[2] = 6;
         m.RedZoneTouchdowns[2] = 3;
         m.RedZoneFieldGoals[2] = 1;
       },
       [](Rolls& r) {
         // A leader is shown first and turns the label black on white. The red zone line that
         // replaces it must restore the road colours as well as the text.
         r.Leader = 1;
         r.Category = 1;
         r.RedZone = 1;
       },
       "Red Zone - Season\rAtt: 5  Td: 3  Fg: 1  80%", false},
      {"the red zone needs two trips before this one",
       [](World& w) {
         w.play.RedZonePlays = 1;
         // Two trips less the current one leave a single earlier trip, one short of what the line
         // needs.
         w.league.TeamMisc[1].RedZoneTrips[2] = 2;
       },
       [](Rolls& r) { r.RedZone = 1; }, "", false},
      {"fourth downs today",
       [](World& w) {
         w.play.Down = 4;
         w.sides[1].FourthDownAttempts = 2;
         w.sides[1].FourthDownConversions = 1;
       },
       [](Rolls&) {}, "Fourth Downs Today\r1 for 2", false},
      {"the point spread after the first minute",
       [](World& w) {
         w.game.PointSpread = 3;
         w.game.FavoredSide = 2;
         w.league.TeamTitles[2] = "Harbor Gulls";
       },
       [](Rolls& r) {
         r.SpreadQuarter = 2;
         r.SpreadChance = 1;
       },
       "Line: Harbor Gulls by 3", true},
      {"the point spread in the game's first minute whatever the rolls",
       [](World& w) {
         w.play.Quarter = 1;
         // One second inside the limit: 841 still counts as the first minute and 840, in the next
         // case, does not. No spread is set, so the line reads Even.
         w.game.QuarterSecondsLeft = 841;
       },
       [](Rolls&) {}, "Line: Even", true},
      {"no spread at 840 seconds: the first minute is over",
       [](World& w) {
         w.play.Quarter = 1;
         w.game.QuarterSecondsLeft = 840;
       },
       [](Rolls&) {}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Each case starts from a new world, so facts set by one case cannot leak into the next.
    w_ = test::MakeGameWorld();
    SetUp();
    // A new view also forgets the clock it last showed. Every case but a few runs at 500 seconds,
    // and an old view would treat the repeated clock as already done and draw nothing.
    box_ = HighlightBoxView{};
    c.Set(*w_);
    Rolls r;
    c.Roll(r);
    Script(r);
    ShowHighlightFact(*w_, box_);
    // The random source is shared by all the cases, so a roll left over here would also shift the
    // rolls of the next one.
    EXPECT_EQ(random_.Remaining(), 0u);
    const Control& label = box_.HighlightLabel2011;
    // The label stays visible even when no fact applies; it is then an empty box in the offence's
    // colours.
    EXPECT_TRUE(label.Visible);
    EXPECT_EQ(label.Caption, c.Text);
    EXPECT_EQ(label.BackColor, c.Plain ? kWhite : kRoadBack);
    EXPECT_EQ(label.ForeColor, c.Plain ? kBlack : kRoadFore);
  }
}

// Covers the two routes to the third down line: enough attempts against roll 5 + 5, or the
// one-in-three chance with attempts reaching roll 3. The first two cases turn the chance off, and
// the others roll 5, so that the first route would need 10 attempts.
TEST_F(HighlightBox, ThirdDownsToday) {
  struct Case {
    long Attempts, Conversions;
    Rolls R;
    const char* Text;
  };
  auto rolls = [](long third, long chance, long count) {
    Rolls r;
    r.Third = third;
    r.ThirdChance = chance;
    r.ThirdCount = count;
    return r;
  };
  const Case cases[] = {
      {6, 6, rolls(1, 2, 3), "Third Downs Today\r6 for 6"},  // a perfect day: 6 >= roll 5 + 5
      {5, 2, rolls(1, 2, 3), ""},                            // 5 < 6
      {2, 1, rolls(5, 1, 2), "Third Downs Today\r1 for 2"},  // the chance and 2 >= roll 3
      {2, 1, rolls(5, 1, 3), ""},                            // 2 < roll 3
      {2, 1, rolls(5, 2, 1), ""},                            // no chance
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text + std::to_string(c.Attempts));
    // The world and its clock of 500 are kept between cases, so the view must be reset or the
    // once-a-clock rule would skip every case after the first.
    box_ = HighlightBoxView{};
    w_->play.Down = 3;
    w_->sides[1].ThirdDownAttempts = c.Attempts;
    w_->sides[1].ThirdDownConversions = c.Conversions;
    Script(c.R, true);
    ShowHighlightFact(*w_, box_);
    EXPECT_EQ(random_.Remaining(), 0u);
    EXPECT_EQ(box_.HighlightLabel2011.Caption, c.Text);
  }
}

// Makes three calls on one view, since the rule depends on the clock value the view keeps. The
// first records 500, the second finds the same clock and leaves at once, and the third has a new
// clock but another tab page.
TEST_F(HighlightBox, OnceAClockAndOnlyOnTheFirstPage) {
  w_->sides[1].FourthDownAttempts = 1;
  w_->play.Down = 4;
  Script(Rolls{});
  ShowHighlightFact(*w_, box_);
  // Fatal on failure, because the later checks only mean something if this caption was really
  // shown.
  ASSERT_EQ(box_.HighlightLabel2011.Caption, "Fourth Downs Today\r0 for 1");
  EXPECT_EQ(box_.HighlightClockShown, 500);
  // The same clock: nothing is drawn and nothing changes, even with the other side's ball.
  w_->play.OffenseSide = 2;
  w_->play.Down = 1;
  ShowHighlightFact(*w_, box_);
  // Fifteen is the full set of one ordinary update: two ticker rolls, ten up to the leader's
  // games, one for the red zone and two for the spread. The count is unchanged by the second call,
  // whose queue was empty.
  EXPECT_EQ(random_.Drawn(), 15);
  EXPECT_EQ(box_.HighlightLabel2011.Caption, "Fourth Downs Today\r0 for 1");
  // Another page of the information tab hides the box after the ticker's two rolls.
  w_->game.QuarterSecondsLeft = 480;
  w_->program.BBsetup.InfoTabPage = 2;
  random_.PushUpTo(10, 2);
  random_.PushUpTo(10, 9);
  ShowHighlightFact(*w_, box_);
  EXPECT_EQ(random_.Remaining(), 0u);
  EXPECT_FALSE(box_.HighlightLabel2011.Visible);
}

// Checks when the ticker replaces the box. Both ticker rolls are drawn in every case, even when
// the rules or the schedule rule the ticker out; when it does show, the box draws nothing further.
TEST_F(HighlightBox, TheTickerTakesTheBoxsPlace) {
  struct Case {
    const char* What;
    bool Ticker, Scheduled;
    long GameIndex;
    bool Hidden;
    long Roll1, Roll2;
    bool TickerShows;
  };
  const Case cases[] = {
      {"one time in ten", true, true, 4, false, 1, 9, true},
      {"a hidden box stays hidden for rolls below 9", true, true, 4, true, 2, 8, true},
      {"a hidden box comes back at 9", true, true, 4, true, 2, 9, false},
      {"a shown box ignores the second roll", true, true, 4, false, 2, 1, false},
      {"no ticker in the rules", false, true, 4, false, 1, 1, false},
      {"not a scheduled game", true, false, 4, false, 1, 1, false},
      {"no game of the schedule", true, true, 0, false, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    w_ = test::MakeGameWorld();
    SetUp();
    box_ = HighlightBoxView{};
    // The box's visibility before the call is an input: a hidden box means the ticker has its
    // place, and then the second roll decides whether it stays.
    box_.HighlightLabel2011.Visible = !c.Hidden;
    w_->league.LeagueRules.TenMinuteTicker = c.Ticker ? "Y" : "N";
    w_->game.ScheduledGame = c.Scheduled ? "Y" : "N";
    w_->scratch.SkedGameIndex = c.GameIndex;
    w_->game.GameKind = "E";  // the ticker board then shows nothing and draws nothing
    random_.PushUpTo(10, c.Roll1);
    random_.PushUpTo(10, c.Roll2);
    if (!c.TickerShows) {
      // Script cannot be used here, as it would queue the two ticker rolls a second time. This
      // list must keep Script's order; it omits the category and third down rolls because no
      // leader shows and it is first down.
      Rolls rest;
      // The two ticker rolls are queued already.
      random_.PushUpTo(2, rest.RushOrCatch);
      random_.PushUpTo(3, rest.Passer);
      random_.PushUpTo(3, rest.Penalties);
      random_.PushUpTo(10, rest.PenaltyChance);
      random_.PushUpTo(10, rest.SeasonYards);
      random_.PushUpTo(10, rest.SeasonScoring);
      random_.PushUpTo(5, rest.Leader);
      random_.PushUpTo(2, rest.LeaderEarly);
      random_.PushUpTo(600, rest.LeaderClock);
      random_.PushUpTo(3, rest.LeaderGames);
      random_.PushUpTo(5, rest.RedZone);
      random_.PushUpTo(4, rest.SpreadQuarter);
      random_.PushUpTo(10, rest.SpreadChance);
    }
    ShowHighlightFact(*w_, box_);
    EXPECT_EQ(random_.Remaining(), 0u);
    EXPECT_EQ(box_.HighlightLabel2011.Visible, !c.TickerShows);
    // The recorded clock shows that the ticker board was really run and the box not merely hidden.
    // It stays 0 when the box keeps its place.
    EXPECT_EQ(w_->game.TickerLastClock, c.TickerShows ? 500 : 0) << "the ticker board ran";
  }
}

// Fixes the geometry for one set of panel sizes. The top of 4350 lies 20 below the picture's lower
// edge at 30 + 4300 = 4330, and the width of 3995 is 95 more than the grid and the offence label
// together, 1400 + 2500.
TEST(HighlightBoxLayout, UnderTheAnalysisPicture) {
  AnalysisPanelView panel;
  panel.Picture.Left = 30;
  panel.Picture.Top = 30;
  panel.Picture.Height = 4300;
  panel.Grid.Box.Left = 30;
  panel.Grid.Box.Width = 1400;
  panel.OffenseLabel.Width = 2500;
  HighlightBoxView v;
  LayoutHighlightBox(v, panel, 1.0, 2.0);
  const Control& c = v.HighlightLabel2011;
  EXPECT_DOUBLE_EQ(c.Left, 60);
  EXPECT_DOUBLE_EQ(c.Top, 4350);
  EXPECT_DOUBLE_EQ(c.Width, 3995);
  // The product comes to 874. The factor 0.95 has no exact binary form, so the comparison allows
  // the last few bits to differ.
  EXPECT_DOUBLE_EQ(c.Height, 0.95 * 460 * 2);
  EXPECT_DOUBLE_EQ(c.FontSize, 17);
}

}  // namespace
}  // namespace tf
