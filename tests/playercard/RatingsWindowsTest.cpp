// The ratings windows: the ratings explained, a player's base year, and a team's default
// ratings with their checks, formulas and the league file.

#include <gtest/gtest.h>

#include "data/Folders.h"
#include "playercard/CardWorld.h"
#include "playercard/RatingsWindows.h"
#include "support/RecordIO.h"

namespace tf::test {
namespace {

TEST(RatingsHelp, TwentyFiveLabelsStackedSixtyTwipsApart) {
  CardWorld world;
  RatingsHelpForm help(*world);
  help.Form_Load();
  EXPECT_EQ(help.Caption, "Football Ratings");
  EXPECT_EQ(help.Labels[0].Caption, "Run Block: Adjusts rushing by .1 yards per point. Average lineman is rated a 6.");
  EXPECT_EQ(help.Labels[22].Caption, "Contract: User entered contract information.");
  EXPECT_EQ(help.Labels[23].Caption, "");
  EXPECT_EQ(help.Labels[24].Caption,
            "Formula adjustments listed above are approximate and vary with game situation, field position, etc.");
  EXPECT_TRUE(help.Labels[24].FontBold);
  for (std::size_t k = 1; k < help.Labels.size(); ++k) {
    EXPECT_DOUBLE_EQ(help.Labels[k].Top, help.Labels[k - 1].Bottom() + 60);
    EXPECT_TRUE(help.Labels[k].Visible);
  }
  help.Form_Activate();
  help.OkCommand_Click();
  EXPECT_FALSE(help.Visible);
}

// The ratings' abbreviations: a heading row, then the twelve ratings sorted on the abbreviation
// (the grid's generic sort, upper case before lower: "BKR" before "Blk", "KO" before "Key").
TEST(PlayerRatingsDescriptions, TwelveRatingsSortedUnderTheirHeading) {
  CardWorld world;
  PlayerRatingsDescriptionsForm form(*world);
  form.Form_Load();
  EXPECT_EQ(form.Caption, "Player Ratings");
  const GridControl& g = form.Grid;
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"Rating", "Description"},
      {"B, Breakaway Rushing", "Breakaway rushing reflecting the chance of a breakaway run(1-10)."},
      {"BKP, Pass Block",
       "Pass block rating. Adjusts sack percentage by .5 sacks per point per 100 attempts. Average lineman is rated a 6."},
      {"BKR, Run Block", "Run block rating. Each rating point is worth approximately .1 yards. Average lineman is rated a 6."},
      {"Blk", "Run block/pass block ratings."},
      {"Catch", "Receiver rating that adjusts completion and interception percentages."},
      {"KO, Kickoff Distance", "Average kickoff distance."},
      {"Key", "Yardage subtracted from a rushing play when runner is correctly keyed."},
      {"Opp Kick Return Adj", "Average yardage adjustment to opponent kick return average."},
      {"RAC, Receiving RAC", "Run after catch rating reflecting the receiver's ability to gain yardage after the catch."},
      {"Route, Receiving-Routes", "Depth of pass routes where receiver will be most successful."},
      {"S, Short Yardage", "Short yardage rushing reflecting the chance of gaining yardage(1-10)."},
      {"Work", "Yardage added to a rushing play when defense is not keying the player OR playing a run defense."},
  };
  ASSERT_EQ(g.Rows(), static_cast<long>(rows.size()));
  ASSERT_EQ(g.Cols(), 2);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(g.TextMatrix(static_cast<long>(r), 0), rows[r].first) << r;
    EXPECT_EQ(g.TextMatrix(static_cast<long>(r), 1), rows[r].second) << r;
  }
  EXPECT_EQ(g.Cells.FixedRows(), 1);
  EXPECT_DOUBLE_EQ(g.ColWidths[0], 0.2 * g.Width);
  EXPECT_DOUBLE_EQ(g.ColWidths[1], g.Width);
  form.Form_Activate();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.ExitCommand.Caption, "Exit");
  form.ExitCommand_Click();
  EXPECT_FALSE(form.Visible);
}

TEST(PlayerBaseYear, TheChosenYearBecomesTheRealLinesSeason) {
  CardWorld world;
  World& w = *world;
  PlayerBaseYearForm years(w);
  ASSERT_EQ(years.YearList.Items.size(), 106U);
  EXPECT_EQ(years.YearList.Items.front(), "1920");
  EXPECT_EQ(years.YearList.Items.back(), "2025");
  w.scratch.LoopSide = 1;
  w.windows.SelectedPlayer = kTE;
  years.Form_Activate();
  years.CancelCommand_Click();
  EXPECT_FALSE(years.Visible);
  years.Form_Activate();
  years.YearList_DblClick(1999 - 1920);
  EXPECT_EQ(world.SideOf().StatLines[1][kTE].SeasonYearCode, 1999 - 1850);
  EXPECT_FALSE(years.Visible);
}

class DefaultRatings : public ::testing::Test {
 protected:
  DefaultRatings() : form(*world) {
    World& w = *world;
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = 1;
    w.era.SeasonGames[1][world.SideOf().SideTeamHeader.SeasonYear] = 16;
    world.SideOf().SideSeasonGames = 16;
    form.Form_Activate();
  }
  void Tick(DefaultRatingsForm::Choice c) { form.RatingChecks[static_cast<std::size_t>(c)].Checked = true; }
  void Type(DefaultRatingsForm::Box& box, const char* text) { box.Text.Caption = text; }
  // The opponents' and the league's figures of the defence's ratings, the league's sacks aside.
  void TypeDefenceFigures(const char* leagueSacks) {
    Type(form.OPPRUSHTEXT, "3.5");
    Type(form.OPPCOMPTEXT, "51.5");
    Type(form.OPPPASSYDSTEXT, "10");
    Type(form.OPPSACKTEXT, "7");
    Type(form.LEAGUERUSHText, "4");
    Type(form.LEAGUECOMPText, "60");
    Type(form.LEAGUEPASSYDSText, "11");
    Type(form.LEAGUESACKText, leagueSacks);
  }
  CardWorld world;
  DefaultRatingsForm form;
};

TEST_F(DefaultRatings, TheLeagueFiguresOfTheTeamsSeasonAndNothingAfterANo) {
  World& w = *world;
  const int year = world.SideOf().SideTeamHeader.SeasonYear;
  EXPECT_EQ(form.LEAGUERUSHText.Text.Caption, Str(w.era.EraRushingAverage[1][year]).substr(1));
  EXPECT_EQ(form.LEAGUESACKText.Text.Caption, Str(w.era.EraSacksPer100[1][year]).substr(1));
  const PlayerExtraRecord before = world.SideOf().PlayerExtras[kGuard];
  Tick(DefaultRatingsForm::kLinemen);
  world.Prompter.Expect(MsgNo);
  form.CalculateCommand_Click();
  EXPECT_TRUE(form.Visible);
  EXPECT_FALSE(FileExists(InLeagueFolder(w, "LEAGUE.DAT")));
  EXPECT_EQ(world.SideOf().PlayerExtras[kGuard].RunBlock, before.RunBlock);
  EXPECT_EQ(world.Prompter.Shown().back().Text, kDefaultRatingsQuestion);
}

TEST_F(DefaultRatings, InsufficientDataChangesNothing) {
  World& w = *world;
  Tick(DefaultRatingsForm::kLinemen);
  Type(form.TEAMRUSHINGText, "12");  // above 9
  world.Prompter.Expect(MsgYes);
  form.CalculateCommand_Click();
  EXPECT_EQ(world.Prompter.Shown().back().Text, kCannotRateLinemen);
  EXPECT_FALSE(FileExists(InLeagueFolder(w, "LEAGUE.DAT")));
  form.RatingChecks[DefaultRatingsForm::kLinemen].Checked = false;
  Tick(DefaultRatingsForm::kDefensive);
  world.SideOf().DefenseLineups[1][7] = 0;
  world.Prompter.Expect(MsgYes);
  form.CalculateCommand_Click();
  EXPECT_EQ(world.Prompter.Shown().back().Text, kCannotRateDefence);
}

TEST_F(DefaultRatings, LinemenAtTheLeaguesLevelDurabilityAndQuarterbacksAndTheLeagueFile) {
  World& w = *world;
  Side& s = world.SideOf();
  ASSERT_NE(s.PlayerExtras[kGuard].OffenseSlots[1], 0) << "the fixture's guard starts";
  for (int k = 1; k <= 5; ++k) ASSERT_NE(s.OffenseLineups[1][k], 0);
  s.StatLines[1][kGuard].Games = 16;
  s.StatLines[1][kRB].Games = 16;
  s.StatLines[1][kTE].Games = 8;
  s.Players[kQB].Age = 33;
  s.StatLines[1][kQB].PassAttempts = 400;
  Tick(DefaultRatingsForm::kLinemen);
  Tick(DefaultRatingsForm::kDurability);
  Tick(DefaultRatingsForm::kAudible);
  Type(form.TEAMRUSHINGText, "4.2");
  Type(form.LEAGUERUSHText, "4.2");
  Type(form.TEAMSACKText, "6");
  Type(form.LEAGUESACKText, "6");
  Type(form.LEAGUECOMPText, "61.5");
  Type(form.LEAGUEPASSYDSText, "11.25");
  world.Prompter.Expect(MsgYes);
  form.CalculateCommand_Click();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(s.PlayerExtras[kGuard].RunBlock, 6);
  EXPECT_EQ(s.PlayerExtras[kGuard].PassBlock, 6);
  EXPECT_EQ(s.PlayerRatings[kRB].Durability, 10);
  EXPECT_EQ(s.Players[kRB].DurabilityScale5, 5);
  EXPECT_EQ(s.PlayerRatings[kTE].Durability, 5);
  EXPECT_EQ(s.Players[kTE].DurabilityScale5, 3);
  EXPECT_EQ(s.Players[kQB].AudibleScale5, 5);
  EXPECT_EQ(s.PlayerRatings[kQB].Audible, 10);
  EXPECT_EQ(s.PlayerRatings[kRB].Audible, 0);
  const std::vector<std::uint8_t> bytes = ReadWholeFile(InLeagueFolder(w, "LEAGUE.DAT"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "4.2,61.5,11.25,6\r\n");
}

TEST_F(DefaultRatings, RushingShortYardageBreakawayAndStyle) {
  Side& s = world.SideOf();
  StatLine& l = s.StatLines[1][kRB];
  l.RushAttempts = 200;
  l.RushTouchdowns = 12;
  l.RushYards = 760;
  l.RushLong = 55;
  Tick(DefaultRatingsForm::kShortYardage);
  Tick(DefaultRatingsForm::kBreakaway);
  Tick(DefaultRatingsForm::kStyle);
  world.Prompter.Expect(MsgYes);
  form.CalculateCommand_Click();
  // A touchdown every 16.7 carries at 3.8 a carry: two points over a back's 6.
  EXPECT_EQ(s.PlayerRatings[kRB].ShortYardage, 8);
  EXPECT_EQ(s.Players[kRB].ShortYardageScale5, 4);
  // 3.8 a carry earns no back's point; a long run of 55 keeps him at 6; a touchdown rate above
  // 0.05 but not 0.06 changes nothing.
  EXPECT_EQ(s.PlayerRatings[kRB].Breakaway, 6);
  EXPECT_EQ(s.Players[kRB].RushingStyle.Get(), "B");
  EXPECT_EQ(s.Players[kQB].RushingStyle.Get(), "Q");
  EXPECT_EQ(s.Players[kWR].RushingStyle.Get(), "E");
  EXPECT_EQ(s.Players[kGuard].RushingStyle.Get(), "O");
  EXPECT_EQ(s.PlayerRatings[kGuard].ShortYardage, 1) << "not a back";
}

// The defence's ratings from the team's defence against the league's: the figures below give
// k8 = 7 / 6 x 8, r = 10 x (4 - 3.5) + 25 = 30 and the pass base 30 + 10 x (6.6 - 5.15) =
// 44.5; the lineup's fourth man is a tackle, so four linemen. Every defender of the lineup
// plays every game but the second safety (seven missed).
TEST_F(DefaultRatings, DefendersFromTheTeamsDefenceAgainstTheLeagues) {
  Side& s = world.SideOf();
  struct Line {
    int Slot;
    long Sacks, Tackles, Stuffs, Interceptions, PassesDefensed;
  };
  // The fixture's defensive lineup 1: ends 32 and 12, tackles 13 and 14, linebackers 18 (OLB),
  // 34 (ILB) and 35 (OLB), corners 20 and 36, safeties 21 (slot 10) and 22; 15 (DE) and 37 (CB)
  // are not in it.
  const Line lines[] = {{32, 4, 20, 2, 0, 0}, {12, 8, 30, 4, 0, 0},  {13, 0, 40, 3, 0, 0}, {14, 0, 10, 1, 0, 0},
                        {18, 2, 50, 5, 1, 3}, {34, 0, 100, 6, 0, 2}, {35, 0, 25, 0, 0, 0}, {20, 0, 45, 0, 4, 10},
                        {36, 0, 30, 0, 1, 5}, {21, 0, 60, 0, 3, 6},  {22, 0, 75, 0, 0, 3},  {15, 0, 0, 0, 0, 0},
                        {37, 0, 0, 0, 0, 0}};
  for (const Line& line : lines) {
    StatLine& l = s.StatLines[1][line.Slot];
    l.Sacks = line.Sacks, l.Tackles = line.Tackles, l.Stuffs = line.Stuffs;
    l.Interceptions = line.Interceptions, l.PassesDefensed = line.PassesDefensed;
    l.Games = 16;
  }
  ASSERT_EQ(s.Players[14].DefPosition.Get(), "DT");
  ASSERT_EQ(s.PlayerExtras[21].DefenseSlots[1], 10);
  s.StatLines[1][22].Games = 9;
  s.PlayerExtras[20].RunDefense = 0;  // a corner's run defence is left as it is
  s.PlayerExtras[36].RunDefense = 2;
  s.PlayerExtras[37].RunDefense = 0;
  s.PlayerExtras[kQB].RunDefense = 5;  // no defender: cleared
  Tick(DefaultRatingsForm::kDefensive);
  TypeDefenceFigures("6");
  world.Prompter.Expect(MsgYes);
  form.CalculateCommand_Click();
  struct Rated {
    int Slot;
    int Run, Pass, Rush;
    const char* Why;
  };
  const Rated expected[] = {
      {12, 5, 0, 5, "an end: 8 of the 14 sacks; 0.163 r and his stuffs and tackles against the line's"},
      {14, 4, 0, 1, "a tackle without a sack rushes at 1"},
      {15, 3, 0, 1, "an end off the lineup loses a point of run defence"},
      {18, 4, 3, 1, "an outside linebacker: 0.07 of the pass base"},
      {34, 4, 5, 0, "an inside linebacker: 0.09 of the pass base"},
      {20, 0, 9, 0, "a corner: 0.2 of the pass base and his coverage against the backs'"},
      {36, 1, 8, 0, "a corner's 9 in coverage and his kept 2 make 11: scaled to ten"},
      {21, 1, 7, 0, "the safety of lineup slot 10: 0.17 of the pass base, less a point"},
      {22, 1, 6, 0, "the other safety: 0.2 of the base, less 0.15 a missed game"},
      {37, 0, 6, 0, "a corner off the lineup: 1.5 less"},
      {kQB, 0, 0, 0, "no defender"},
  };
  for (const Rated& r : expected) {
    SCOPED_TRACE(r.Why);
    const PlayerExtraRecord& x = s.PlayerExtras[r.Slot];
    EXPECT_EQ(x.RunDefense, r.Run);
    EXPECT_EQ(x.PassDefense, r.Pass);
    EXPECT_EQ(x.PassRush, r.Rush);
  }
}

// A league's sacks may be typed as 0 (the check allows 0..29 for the defence): the defence's
// sacks then have no league rate to be measured against, and the multiplier keeps its floor
// of 2, so the end with 24 of the line's 28 sacks rushes at Int(24 / 28 x 2 + 0.5) = 2 and a
// linebacker without a sack at 0.
TEST_F(DefaultRatings, ALeagueTypedWithoutSacksLeavesThePassRushAtItsFloor) {
  Side& s = world.SideOf();
  for (int slot : {32, 12, 13, 14, 18, 34, 35, 20, 36, 21, 22}) {
    s.StatLines[1][slot].Games = 16;
    s.StatLines[1][slot].Tackles = 40;
    s.StatLines[1][slot].Sacks = 0;
  }
  s.StatLines[1][12].Sacks = 24;
  s.StatLines[1][32].Sacks = 4;
  Tick(DefaultRatingsForm::kDefensive);
  TypeDefenceFigures("0");
  world.Prompter.Expect(MsgYes);
  form.CalculateCommand_Click();
  EXPECT_EQ(world.Prompter.Shown().back().Text, kDefaultRatingsQuestion);
  EXPECT_EQ(s.PlayerExtras[12].PassRush, 2);
  EXPECT_EQ(s.PlayerExtras[32].PassRush, 1);  // Int(0.79), raised to a lineman's 1
  EXPECT_EQ(s.PlayerExtras[34].PassRush, 0);
}

}  // namespace
}  // namespace tf::test
