// The play analysis board over a small fixture league: the situation controls, the teams in
// the board's sides, the play lists offered to each carrier, and the test runs with their
// reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fstream>
#include <sstream>

#include "analysis/BoardFixture.h"
#include "analysis/PlayBoard.h"
#include "data/Parks.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "model/Services.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

class PlayBoardTest : public board_test::BoardFixture {
 protected:
  PlayBoardTest() { OpensAtSetUp = false; }

  // The board opened with teams 2 (offence) and 3 (defence) remembered.
  PlayBoardForm& Open(int offence = 2, int defence = 3) { return OpenBoard(offence, defence); }

  std::string Report() const {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(w_->program.LeagueFolder + "TEMPKVX.TXT");
    return {bytes.begin(), bytes.end()};
  }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  static std::vector<std::string> Captions(const ListControl& list) {
    std::vector<std::string> out;
    for (const std::string& row : list.Items) out.push_back(Trim(row.substr(0, 11)));
    return out;
  }

};

TEST_F(PlayBoardTest, LoadPresetsTheSituation) {
  const PlayBoardForm& b = Open();
  const PlayState& p = w_->play;
  EXPECT_EQ(p.Down, 1);
  EXPECT_EQ(p.YardsToGo, 10);
  EXPECT_EQ(p.YardsToGoal, 70);
  EXPECT_EQ(p.Quarter, 1);
  EXPECT_EQ(w_->game.QuarterSecondsLeft, 900);
  EXPECT_EQ(p.GameTemperature, 70);
  EXPECT_EQ(b.ToGoList.Items.back(), "21+");
  EXPECT_EQ(b.ClockTicksList.Items[0], "15:00");
  EXPECT_EQ(b.ClockTicksList.Items[14], " 1:00");
  EXPECT_EQ(b.GameTempList.Items.size(), 131u);
  EXPECT_EQ(b.HashmarkList.ListIndex, 1);
  EXPECT_EQ(b.TestList.Text, "1000 Plays");
  EXPECT_EQ(p.StrongSide, "R");
  EXPECT_EQ(b.Caption, "Kavrel! RA Zivareda Play Analysis");
  // The window keeps the design's proportions: 2.03 wide for 1 high.
  EXPECT_NEAR(b.Width / b.Height, 2.03, 1e-9);
}

// Before any team is chosen the board already shows its special formation "Split Backs" and
// names its nine defensive calls.
TEST_F(PlayBoardTest, TheFirstOpeningNamesTheCallsAndTheStandardSet) {
  const PlayBoardForm& b = Open(0, 0);
  EXPECT_EQ(b.SpecialFormationsList.ListIndex, 0);
  const char* const calls[] = {"Basic", "Run", "Pass", "Prevent", "Goal Line",
                               "Run -", "Pass - ", "Pass - Short", "Pass - Long"};
  for (int k = 0; k <= 8; ++k) EXPECT_EQ(b.DefLabel[k].Caption, calls[k]) << k;
}

// The window's size on screens of three shapes: a wide screen gives 0.95 of its width scaled by
// the design's proportions, capped at 0.85 of the height; on a 16:10 or 4:3 screen that cap
// still leaves it wider than the screen, and it takes 0.95 of the screen's width instead.
TEST_F(PlayBoardTest, WindowFitsTheScreen) {
  struct Case {
    int W, H;
    double Width;  // twips
  };
  for (const Case& c : {Case{1920, 1080, 0.85 * 1080 * 15 * 2.03}, Case{1600, 1000, 0.95 * 1600 * 15},
                        Case{1024, 768, 0.95 * 1024 * 15}, Case{2560, 1440, 0.85 * 1440 * 15 * 2.03}}) {
    SCOPED_TRACE(c.W);
    screen_.Size.WidthPixels = c.W;
    screen_.Size.HeightPixels = c.H;
    w_->program.ScreenAspectRatio = static_cast<double>(c.W) / c.H;
    const PlayBoardForm& b = OpenBoard(2, 3);
    EXPECT_NEAR(b.Width, c.Width, 1e-6);
    EXPECT_NEAR(b.Height, c.Width / 2.03, 1e-6);
  }
}

TEST_F(PlayBoardTest, SituationHandlersSetTheGameValues) {
  PlayBoardForm& b = Open();
  PlayState& p = w_->play;
  GameState& g = w_->game;
  b.Select(b.ClockTicksList, 6);  // " 9:00"
  EXPECT_EQ(g.QuarterSecondsLeft, 540);
  b.Select(b.QuarterList, 4);
  EXPECT_EQ(p.Quarter, 5);
  b.Select(b.DownList, 2);
  EXPECT_EQ(p.Down, 3);
  // To Goal 5 while To Go shows 10: To Go follows.
  b.Select(b.YardsToGoalList, 4);
  EXPECT_EQ(p.YardsToGoal, 5);
  EXPECT_EQ(b.ToGoList.ListIndex, 5);
  EXPECT_EQ(p.YardsToGo, 5);
  struct Wind {
    int Row;
    double Level;
    const char* Direction;
  };
  for (const Wind& c : {Wind{0, 0, "+"}, Wind{1, 3, "+"}, Wind{8, 10, "+"}, Wind{9, 3, "-"}, Wind{16, 10, "-"}}) {
    b.WindList.ListIndex = c.Row;
    b.WindList_Click();
    EXPECT_EQ(g.GameWindLevel, c.Level) << c.Row;
    EXPECT_EQ(p.BoardWindDirection, c.Direction) << c.Row;
  }
  b.SetCheck(b.SlowCheck, true);
  EXPECT_EQ(p.OffenseTempo, 3);
  b.SetCheck(b.HurryCheck, true);
  EXPECT_EQ(p.OffenseTempo, 1);
  // Without a stadium file of two records the park is the first.
  b.SetCheck(b.HomeTeamCheck, true);
  EXPECT_EQ(p.BoardOffenseAtHome, 1);
  EXPECT_EQ(g.GameParkNumber, 1);
  // With one, the offence's park when it is at home (team 2 plays in park 3), else the
  // defence's (team 3 in park 4).
  std::ofstream(w_->program.ProgramFolder + "FBPARKS", std::ios::binary) << std::string(10 * 65, '\0');
  b.SetCheck(b.HomeTeamCheck, false);
  EXPECT_EQ(p.BoardOffenseAtHome, 0);
  EXPECT_EQ(g.GameParkNumber, 4);
  b.SetCheck(b.HomeTeamCheck, true);
  EXPECT_EQ(g.GameParkNumber, 3);
}

// The weather check stops the set-up: light snow at 70 degrees keeps the list's factor; at
// 30 degrees the same snow goes through and the weather's own factor replaces it.
TEST_F(PlayBoardTest, WeatherOutOfSeasonStopsTheSetUp) {
  PlayBoardForm& b = Open();
  GameState& g = w_->game;
  b.Select(b.PrecipList, 4);
  EXPECT_EQ(g.SnowLevel, 1);
  EXPECT_EQ(g.RainLevel, 0);
  EXPECT_DOUBLE_EQ(g.WeatherFactor, -0.5);
  b.Select(b.GameTempList, 50);
  EXPECT_EQ(w_->play.GameTemperature, 30);
  EXPECT_NE(g.WeatherFactor, -0.5);
  // Rain below 30 degrees stops it as well.
  b.Select(b.GameTempList, 49);
  b.Select(b.PrecipList, 1);
  EXPECT_DOUBLE_EQ(g.WeatherFactor, -0.2);
}

TEST_F(PlayBoardTest, HeavyRainDrawsItsLevel) {
  PlayBoardForm& b = Open();
  ScriptedRandom draws;
  draws.PushUpTo(3, 2);  // the list's own draw
  draws.PushUpTo(3, 3);  // the set-up's draw
  draws.ContinueWith(&w_->program.RandomGenerator);
  b.Select(b.GameTempList, 70);  // 50 degrees
  // Only the draws from the precipitation's choice on are scripted: the redisplay's pre-play
  // match-ups draw for the defenders free to double-cover.
  w_->program.Random = &draws;
  b.Select(b.PrecipList, 3);
  EXPECT_EQ(w_->game.RainLevel, 7);
  w_->program.Random = &w_->program.RandomGenerator;
}

TEST_F(PlayBoardTest, ActivationListsTeamsByCityAndLoadsTheBoardSides) {
  const PlayBoardForm& b = Open(2, 3);
  ASSERT_EQ(b.TeamsByName.size(), 4u);
  // The team lists run in the cities' alphabetical order.
  std::vector<std::string> cities;
  for (int team : b.TeamsByName) cities.push_back(w_->league.CityNames[team]);
  std::vector<std::string> sorted = cities;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(cities, sorted);
  EXPECT_EQ(w_->play.OffenseSide, 3);
  EXPECT_EQ(w_->play.DefenseSide, 4);
  EXPECT_EQ(w_->sides[3].SideTeamNumber, 2);
  EXPECT_EQ(w_->sides[4].SideTeamNumber, 3);
  EXPECT_EQ(w_->play.OffensiveFormation, 1);
  EXPECT_EQ(w_->play.DefensiveFormation, 1);
  EXPECT_FALSE(w_->sides[3].PlayerLastName[1].empty());
  EXPECT_FALSE(b.RunList.Items.empty());
  EXPECT_EQ(b.TeamListOffense.Items[static_cast<std::size_t>(b.TeamListOffense.ListIndex)], w_->league.CityNames[2]);
  // Sides 1 and 2 keep what they held.
  EXPECT_EQ(w_->sides[1].SideTeamNumber, 0);
}

TEST_F(PlayBoardTest, FromTheRosterWindowTheRostersTeamIsOffered) {
  w_->windows.BoardOpenedFromRoster = 1;
  w_->report.SavedTeamNo = 4;
  Open(0, 0);
  EXPECT_EQ(w_->sides[3].SideTeamNumber, 4);
  EXPECT_EQ(w_->sides[4].SideTeamNumber, 4);
}

TEST_F(PlayBoardTest, TheCloseBoxBeepsAndExitHides) {
  PlayBoardForm& b = Open();
  const int beeps = prompter_.Beeps;
  EXPECT_FALSE(b.Form_QueryUnload());
  EXPECT_EQ(prompter_.Beeps, beeps + 1);
  EXPECT_TRUE(b.Visible);
  b.ExitCommand_Click();
  EXPECT_FALSE(b.Visible);
  EXPECT_EQ(w_->scratch.LoopSide, 1);
  EXPECT_EQ(w_->sides[3].SideTeamNumber, 2);
}

// The plays offered to each kind of carrier, at two places on the field.
TEST_F(PlayBoardTest, PlayListsFollowTheCarrierAndTheField) {
  PlayBoardForm& b = Open();
  // Formation 1's slot 1 is a running back, slot 6 the quarterback.
  b.PlayerLabel_Click(1);
  EXPECT_EQ(Captions(b.RunList),
            (std::vector<std::string>{"Draw", "Dive", "Trap-L", "Trap-R", "Off Tkle-L", "Off Tkle-R", "Stretch",
                                      "Quick Pitch", "Sweep-L", "Sweep-R", "Pitch-L", "Pitch-R"}));
  EXPECT_EQ(Captions(b.PassList), (std::vector<std::string>{"Screen", "Short-Flat", "S-Quick", "Sho-Hitch", "Shovel",
                                                            "Zone Seam", "Iso Man"}));
  EXPECT_EQ(b.SSTab1Tab, 0);
  b.PlayerLabel_Click(6);
  EXPECT_EQ(Captions(b.RunList), (std::vector<std::string>{"Draw", "Dive", "Sweep-L", "Sweep-R", "Bootleg", "Sneak",
                                                           "QB Option"}));
  EXPECT_TRUE(b.PassList.Items.empty());
  // A receiver on the 25: the long passes, no fade, no bombs.
  int receiver = 0;
  for (int slot = 1; slot <= 5 && receiver == 0; ++slot)
    if (w_->program.Formations.OffenseSlotPositions[1][slot] == "WR") receiver = slot;
  ASSERT_NE(receiver, 0);
  b.Select(b.YardsToGoalList, 24);
  b.PlayerLabel_Click(receiver);
  EXPECT_EQ(b.SSTab1Tab, 1);
  EXPECT_EQ(Captions(b.RunList), (std::vector<std::string>{"End Around", "Jet Sweep", "Reverse", "Double Rev"}));
  const std::vector<std::string> passes = Captions(b.PassList);
  EXPECT_EQ(passes.size(), 19u);
  EXPECT_EQ(std::count(passes.begin(), passes.end(), "Med-Fade"), 0);
  EXPECT_EQ(std::count(passes.begin(), passes.end(), "Long-Slugo"), 1);
  EXPECT_EQ(std::count(passes.begin(), passes.end(), "Bomb-Post"), 0);
  // Inside the 20 the fade comes, the long passes go.
  b.Select(b.YardsToGoalList, 14);
  const std::vector<std::string> near = Captions(b.PassList);
  EXPECT_EQ(std::count(near.begin(), near.end(), "Med-Fade"), 1);
  EXPECT_EQ(std::count(near.begin(), near.end(), "Long-Cross"), 0);
  // Every row is its caption padded to 11 characters and the formula's estimate.
  EXPECT_EQ(b.PassList.Items[0].substr(0, 11), "Screen     ");
}

TEST_F(PlayBoardTest, EarlySeasonsHaveNoBackScreens) {
  w_->league.LeagueRules.SeasonYear = 1932;
  PlayBoardForm& b = Open();
  b.PlayerLabel_Click(1);
  EXPECT_EQ(Captions(b.PassList), (std::vector<std::string>{"Sho-Hitch", "Shovel", "Zone Seam", "Iso Man"}));
}

TEST_F(PlayBoardTest, TheTestCountIsCheckedAndCapped) {
  PlayBoardForm& b = Open();
  b.PlayerLabel_Click(1);
  b.RunList.ListIndex = 0;
  for (const char* text : {"0 Plays", "Plays"}) {
    b.TestList.Text = text;
    b.RunList_DblClick();
  }
  ASSERT_EQ(prompter_.Shown().size(), 2u);
  EXPECT_EQ(prompter_.Shown()[0].Text, "You must specify a quantity of test plays.");
  EXPECT_EQ(prompter_.Shown()[0].Title, "You must specify a quantity of test plays.");
  EXPECT_EQ(reports_.Shown, 0);
  b.TestList.Text = "20000";
  b.RunList_DblClick();
  EXPECT_EQ(b.TestList.Text, "10000 Plays");
  const std::vector<std::string> lines = Lines(Report());
  EXPECT_EQ(lines[4], "Attempts: 10000");
  EXPECT_EQ(lines.size(), 4u + 9 + 1000);
}

// A run test's summary is the count of its own entries: every figure is recomputed here from
// the grid it printed.
TEST_F(PlayBoardTest, RunTestSummaryAgreesWithItsEntries) {
  PlayBoardForm& b = Open();
  b.PlayerLabel_Click(1);
  b.Select(b.ToGoList, 3);
  b.RunList.ListIndex = 1;  // "Dive"
  b.TestList.Text = "25 Plays";
  b.RunList_DblClick();
  EXPECT_EQ(w_->report.ReportKind, "PLAY-TEST");
  EXPECT_EQ(reports_.Shown, 1);
  const std::vector<std::string> lines = Lines(Report());
  const Side& s = w_->sides[3];
  const int carrier = w_->sides[3].OffenseLineups[1][1];
  EXPECT_EQ(lines[0], "Test Results: " + s.PlayerFirstName[carrier] + " " + s.PlayerLastName[carrier]);
  EXPECT_EQ(lines[1], " Run       Gain  1st   Avg    Td        ");
  EXPECT_EQ(lines[2].substr(0, 11), "Dive       ");
  EXPECT_EQ(lines[3], "");
  ASSERT_EQ(lines.size(), 4u + 9 + 3);
  // Ten entries a line, each right-aligned in five characters.
  std::vector<std::string> entries;
  for (std::size_t l = 13; l < 16; ++l) {
    const std::string& line = lines[l];
    // Entry k of a line starts at column 10 k (the first at column 1).
    for (std::size_t k = 0; k == 0 || 10 * k - 1 < line.size(); ++k)
      entries.push_back(Trim(line.substr(k == 0 ? 0 : 10 * k - 1, 5)));
  }
  ASSERT_EQ(entries.size(), 25u);
  long yards = 0, longest = 0, firsts = 0, gains = 0, tds = 0, fumbles = 0;
  for (const std::string& e : entries) {
    const long gain = static_cast<long>(Val(e));
    yards += gain;
    longest = std::max(longest, gain);
    if (gain >= 3) ++firsts;
    if (gain > 0) ++gains;
    if (e.find("Td") != std::string::npos) ++tds;
    if (e.find("Fmb") != std::string::npos) ++fumbles;
  }
  EXPECT_EQ(lines[4], "Attempts: 25");
  EXPECT_EQ(lines[5], "   Yards:" + Str(yards));
  EXPECT_EQ(lines[6], "     Avg: " + Format(yards / 25.0, "#0.0"));
  EXPECT_EQ(lines[7], "1st Down: " + Format(100.0 * firsts / 25, "#0.0"));
  EXPECT_EQ(lines[8], "   Gain%: " + Format(100.0 * gains / 25, "#0.0"));
  EXPECT_EQ(lines[9], "    Long:" + Str(longest));
  EXPECT_EQ(lines[10], "      Td:" + Format(100.0 * tds / 25, "#0.0"));
  EXPECT_EQ(lines[11], " Fumbles:" + Str(fumbles));
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(lines[15].size(), 44u);  // the last line: five entries, the fifth at column 40
}

TEST_F(PlayBoardTest, PassTestSummaryAgreesWithItsEntries) {
  PlayBoardForm& b = Open();
  int receiver = 0;
  for (int slot = 1; slot <= 5 && receiver == 0; ++slot)
    if (w_->program.Formations.OffenseSlotPositions[1][slot] == "WR") receiver = slot;
  b.PlayerLabel_Click(receiver);
  b.PassList.ListIndex = 2;  // "Sho-Cross"
  b.TestList.Text = "40 Plays";
  b.PassList_DblClick();
  const std::vector<std::string> lines = Lines(Report());
  EXPECT_EQ(lines[1], " Pass      Comp   Rte   Avg  Int    Td  Att  Sack Run Dump");
  EXPECT_EQ(lines[2].substr(0, 11), "Sho-Cross  ");
  ASSERT_EQ(lines.size(), 4u + 9 + 4);
  std::vector<std::string> entries;
  for (std::size_t l = 13; l < 17; ++l)
    for (std::size_t k = 0; k == 0 || 10 * k - 1 < lines[l].size(); ++k)
      entries.push_back(Trim(lines[l].substr(k == 0 ? 0 : 10 * k - 1, 7)));
  ASSERT_EQ(entries.size(), 40u);
  long comp = 0, inc = 0, ints = 0, sacks = 0, dumps = 0, runs = 0, tds = 0, yards = 0;
  for (const std::string& e : entries) {
    if (e == "X") ++inc;
    else if (e.rfind("Sack", 0) == 0) ++sacks;
    else if (e == "Dump") ++dumps;
    else if (e == "QB Run") ++runs;
    else if (e.rfind("Int", 0) == 0) ++ints;
    else {
      ++comp;
      yards += static_cast<long>(Val(e));
    }
    if (e.find("Td") != std::string::npos) ++tds;
  }
  const long att = comp + inc + ints;
  const auto pct = [att](long n) { return RightAlign(Format(att ? 100.0 * n / att : 0.0, "##0.0"), 5); };
  EXPECT_EQ(lines[4], "  Att:" + Str(att));
  EXPECT_EQ(lines[5], "Comp%:" + pct(comp));
  EXPECT_EQ(lines[6], " Int%:" + pct(ints));
  EXPECT_EQ(lines[7], "  Td%:" + pct(tds));
  EXPECT_EQ(lines[8], "  Avg:" + RightAlign(Format(comp ? static_cast<double>(yards) / comp : 0.0, "#0.0"), 5));
  EXPECT_EQ(lines[9], "Sacked:" + Str(sacks));
  EXPECT_EQ(lines[10], "QB Run:" + Str(runs));
  EXPECT_EQ(lines[11], "Dumped:" + Str(dumps));
}

// One seed, one test: the board draws nothing of its own between the formulas' draws.
TEST_F(PlayBoardTest, ASeededRunTestRepeats) {
  std::string first;
  for (int round = 0; round < 2; ++round) {
    SetUp();
    PlayBoardForm& b = Open();
    b.PlayerLabel_Click(1);
    b.RunList.ListIndex = 8;  // "Sweep-L"
    b.TestList.Text = "100 Plays";
    b.RunList_DblClick();
    if (round == 0) first = Report();
    else EXPECT_EQ(Report(), first);
  }
}

TEST_F(PlayBoardTest, DefensiveCallsAreRefusedByTheBacks) {
  PlayBoardForm& b = Open();
  GameState& g = w_->game;
  // Find a formation with 3 or fewer backs and one with 5 or more.
  int few = 0, many = 0;
  for (int f = 1; f <= 16; ++f) {
    const int backs = w_->program.Formations.FormationDefensiveBacks[f];
    if (backs <= 3 && few == 0 && f > 2) few = f;
    if (backs >= 5 && many == 0 && f > 2) many = f;
  }
  ASSERT_NE(few, 0);
  ASSERT_NE(many, 0);
  b.Select(b.DefensePlatoonList, few - 1);
  b.DefLabel_Click(3);
  ASSERT_EQ(prompter_.Shown().size(), 1u);
  EXPECT_EQ(prompter_.Shown()[0].Text, "You may not call a PASS defense with fewer than 4 defensive backs!");
  EXPECT_EQ(prompter_.Shown()[0].Title, "Illegal Play Call!");
  EXPECT_EQ(g.DefensiveCall, "BASIC");
  b.DefLabel_Click(1);
  EXPECT_EQ(g.DefensiveCall, "RUN");
  b.Select(b.DefensePlatoonList, many - 1);
  // Five or more backs turn a run call into the basic one.
  EXPECT_EQ(g.DefensiveCall, "BASIC");
  b.DefLabel_Click(4);
  EXPECT_EQ(prompter_.Shown().back().Text, "You may not call a GOAL LINE defense with 5 or more defensive backs!");
  b.DefLabel_Click(3);
  EXPECT_EQ(g.DefensiveCall, "PREVENT");
  EXPECT_EQ(w_->play.CoverageType, "ZONE");
  EXPECT_EQ(w_->play.CoverageDepth, "DEEP");
  EXPECT_EQ(b.CoverageList.ListIndex, 6);
  EXPECT_EQ(b.DefLabel[3].BackColor, b.ChosenForeColor);
}

TEST_F(PlayBoardTest, CoverageRowsSetTypeAndDepth) {
  PlayBoardForm& b = Open();
  // "Custom Man" with no receiver given a custom depth is played as normal man coverage by the
  // coverage engine that the redisplay runs.
  const char* depths[] = {"NORMAL", "TIGHT", "LOOSE", "NORMAL", "NORMAL", "SHORT", "DEEP"};
  for (int row = 6; row >= 0; --row) {
    b.Select(b.CoverageList, row);
    EXPECT_EQ(w_->play.CoverageType, row <= 3 ? "MAN" : "ZONE") << row;
    EXPECT_EQ(w_->play.CoverageDepth, depths[row]) << row;
    EXPECT_EQ(w_->play.SideCoverageType[4], w_->play.CoverageType);
  }
}

// A board opened with no team remembered: a formation or a special formation chosen before any
// team changes nothing but the choice (no team's tables are read).
TEST_F(PlayBoardTest, AFormationBeforeAnyTeamIsOnlyRemembered) {
  w_->sides[1].SideTeamNumber = 0;
  w_->sides[2].SideTeamNumber = 0;
  PlayBoardForm& b = Open(0, 0);
  ASSERT_EQ(b.TeamListOffense.ListIndex, -1);
  EXPECT_NO_THROW(b.Select(b.OffensePlatoonList, 2));
  EXPECT_EQ(w_->play.OffensiveFormation, 3);
  EXPECT_NO_THROW(b.Select(b.DefensePlatoonList, 1));
  EXPECT_EQ(w_->play.DefensiveFormation, 2);
  EXPECT_NO_THROW(b.Select(b.SpecialFormationsList, 1));
  EXPECT_TRUE(prompter_.Shown().empty());
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(b.ExtraPassBlockerLabel[k].Visible) << k;
  // The team chosen afterwards shows its marks.
  b.Select(b.TeamListOffense, 0);
  EXPECT_EQ(w_->play.OffenseSide, 3);
}

TEST_F(PlayBoardTest, PlayerLabelsShowPositionAndSurname) {
  PlayBoardForm& b = Open();
  Side& s = w_->sides[3];
  const int back = s.OffenseLineups[1][1];
  struct Case {
    const char* Surname;
    const char* Caption;
  };
  const Case cases[] = {{"Short", " RB Short"},
                        {"Tenletters", "Tenletters"},
                        {"TwelveLetter", "TwelveLetter"},
                        {"Thirteenchars", "Thirteench.."}};
  for (const Case& c : cases) {
    s.PlayerLastName[back] = c.Surname;
    b.SetGameBoardOffense();
    EXPECT_EQ(b.PlayerLabel[1].Caption, c.Caption);
  }
  // The ball carrier's label in the reversed colours.
  b.PlayerLabel_Click(2);
  EXPECT_EQ(b.PlayerLabel[2].BackColor, w_->league.TeamMisc[2].HomeForeColor);
  EXPECT_EQ(b.PlayerLabel[1].BackColor, w_->league.TeamMisc[2].HomeBackColor);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

class PlayBoardOptionsTest : public PlayBoardTest {};

// Each option switches its global and its look; the pairs that exclude each other switch the
// other off.
TEST_F(PlayBoardOptionsTest, OptionsToggleTheirGlobals) {
  PlayBoardForm& b = Open();
  PlayState& p = w_->play;
  EXPECT_EQ(b.OffOption[12].Caption, "Strong-R");
  b.OffOption_Click(1);  // Shotgun
  EXPECT_EQ(p.ShotgunFlag, "Y");
  EXPECT_TRUE(b.OptionOn(1));
  EXPECT_TRUE(b.OffOption[1].FontBold);
  b.OffOption_Click(3);  // Pistol switches the shotgun off
  EXPECT_EQ(p.PistolFlag, 1);
  EXPECT_EQ(p.ShotgunFlag, "N");
  EXPECT_FALSE(b.OptionOn(1));
  b.OffOption_Click(7);  // Stay In
  b.OffOption_Click(6);  // Head OB switches Stay In off
  EXPECT_EQ(p.HeadOutOfBounds, "Y");
  EXPECT_EQ(p.StayIn, 0);
  EXPECT_FALSE(b.OptionOn(7));
  b.OffOption_Click(2);  // Play Action
  b.OffOption_Click(4);  // Run Counter switches it off
  EXPECT_EQ(p.RunCounterFlag, "Y");
  EXPECT_EQ(p.PlayActionFlag, "N");
  b.OffOption_Click(15);  // QB Rollout on, then off: the run counter goes too
  b.OffOption_Click(15);
  EXPECT_EQ(p.QbRollout, "N");
  EXPECT_EQ(p.RunCounterFlag, "N");
  // The strong side: the caption names the side a click switches to.
  b.OffOption_Click(12);
  EXPECT_EQ(p.StrongSide, "L");
  EXPECT_EQ(b.OffOption[12].Caption, "Strong-R");
  EXPECT_EQ(b.OffOption[12].ToolTip, "Currently playing strong left");
  b.OffOption_Click(12);
  EXPECT_EQ(p.StrongSide, "R");
  EXPECT_EQ(b.OffOption[12].Caption, "Strong-L");
  EXPECT_EQ(b.OffOption[12].ToolTip, "Currently playing strong right");
  // Safe far from the goal takes the rollout away.
  b.OffOption_Click(15);
  b.OffOption_Click(9);
  EXPECT_EQ(p.PlaySafe, 1);
  EXPECT_EQ(p.QbRollout, "N");
  EXPECT_FALSE(b.OptionOn(15));
}

TEST_F(PlayBoardOptionsTest, HardCountIsRefusedInAHurry) {
  PlayBoardForm& b = Open();
  PlayState& p = w_->play;
  b.SetCheck(b.SlowCheck, true);
  b.OffOption_Click(14);  // No Huddle under the slow tempo: the tempo goes back to normal
  EXPECT_EQ(p.NoHuddle, "Y");
  EXPECT_FALSE(b.SlowCheck.Value);
  EXPECT_EQ(p.OffenseTempo, 0);
  const int beeps = prompter_.Beeps;
  b.OffOption_Click(11);
  EXPECT_EQ(prompter_.Beeps, beeps + 1);
  EXPECT_EQ(p.HardCount, 0);
  b.OffOption_Click(14);
  b.OffOption_Click(11);
  EXPECT_EQ(p.HardCount, 1);
  // A special formation above 3 refuses the shotgun.
  p.SpecialFormation = 4;
  b.OffOption_Click(1);
  EXPECT_EQ(prompter_.Beeps, beeps + 2);
  EXPECT_EQ(p.ShotgunFlag, "N");
}

// The shotgun or the pistol ends an I-formation: the list shows "Split Backs" again.
TEST_F(PlayBoardOptionsTest, TheShotgunEndsTheIFormation) {
  PlayBoardForm& b = Open();
  PlayState& p = w_->play;
  for (int option : {1, 3}) {
    SCOPED_TRACE(option);
    p.ShotgunFlag = "N";
    p.PistolFlag = 0;
    b.SetOffenseOptionList();
    b.Select(b.SpecialFormationsList, 1);
    ASSERT_EQ(p.SpecialFormation, 1);
    b.OffOption_Click(option);
    EXPECT_EQ(p.SpecialFormation, 0);
    EXPECT_EQ(b.SpecialFormationsList.ListIndex, 0);
    EXPECT_TRUE(b.OptionOn(option));
  }
}

// A new formation shows the options whose globals are on, and clears the wide players.
TEST_F(PlayBoardOptionsTest, AFormationChangeShowsTheOptionsHeld) {
  PlayBoardForm& b = Open();
  PlayState& p = w_->play;
  p.MotionOn = "Y";
  p.RbWideFlags[1] = 1;
  b.Select(b.OffensePlatoonList, 3);
  EXPECT_TRUE(b.OptionOn(8));
  EXPECT_FALSE(b.OptionOn(1));
  EXPECT_FALSE(b.OptionOn(12));
  EXPECT_EQ(p.RbWideFlags[1], 0);
  EXPECT_EQ(p.OffensiveFormation, 4);
  // Strong left is the strong-side option's "on" value.
  p.StrongSide = "L";
  b.Select(b.OffensePlatoonList, 2);
  EXPECT_TRUE(b.OptionOn(12));
}

}  // namespace
}  // namespace tf
