// The Scheduled Games window's hover box: the teams' lines and records of a played game, the
// statistics page's sections and the scoring page's lines, the logos it takes, and the cases
// that open nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "season/HoverBox.h"
#include "support/Paths.h"
#include "ScheduleWorld.h"

namespace tf {
namespace {

using test::GameRow;
using test::ScheduleWorld;

// Every test hovers over one played game, in which team 3 visits team 5 and wins 24-7. The world
// is declared before the box because the box is built from it and reads it again at each mouse
// move, so changes a test makes to the league take effect at the next move.
class HoverBox : public ::testing::Test {
 protected:
  HoverBox() : box_(*w_) {
    // The trailing blanks check the trimming: the caption must come out as the title, two blanks
    // and the score.
    w_->league.TeamTitles[3] = "2024 Ashford      ";
    w_->league.TeamTitles[5] = "Bly Harbor";
    w_->league.TeamMisc[3].HomeForeColor = 0x00FFFF;
    w_->league.TeamMisc[3].HomeBackColor = 0x800000;
    w_->program.TeamLogoFolder = w_->program.ProgramFolder;
    game_ = w_.Add({"P", 2, 3, 5, 1, "24-7"});
    ScheduleGameRecord& g = w_->league.Schedule[game_];
    // Index 1 is the visitor and index 2 the home team. No ties gives "3-1", while one tie adds a
    // third number, "1-2-1".
    g.WinsAfter[1] = 3;
    g.LossesAfter[1] = 1;
    g.TiesAfter[1] = 0;
    g.WinsAfter[2] = 1;
    g.LossesAfter[2] = 2;
    g.TiesAfter[2] = 1;
    ScheduleExtraRecord& c = w_->league.ScheduleCompanions[game_];
    // With 99 here the text lines are shown; with 0 the box still opens, but without them.
    c.CompanionMarker = 99;
    // The statistics lines count from 0 and the scoring lines below from 1, so element 4 holds
    // "stat 5".
    for (int k = 0; k < 20; ++k) c.StatisticsLines[k] = "stat " + std::to_string(k + 1);
    c.ScoringLineCount = 25;
    for (int k = 1; k <= 25; ++k) c.ScoringLines[k] = "score " + std::to_string(k);
    // With these two values a text label is 5000 - 100 * 1.5 = 4850 wide.
    box_.BoxWidth = 5000;
    box_.WidthFactor = 1.5;
  }
  // The temporary stream closes at the end of the statement, so the file has its full length
  // before the box looks at it.
  void WriteLogo(const std::string& name, std::size_t bytes) {
    std::ofstream(w_->program.TeamLogoFolder + name, std::ios::binary) << std::string(bytes, 'x');
  }
  // The text labels shown, as "index:caption".
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> shown;
    for (int k = 1; k <= kHoverTextLabels; ++k)
      if (box_.Text[k].Visible) shown.push_back(std::to_string(k) + ":" + box_.Text[k].Caption);
    return shown;
  }

  ScheduleWorld w_ = ScheduleWorld({{3, "Ashford"}, {5, "Bly Harbor"}});
  long game_ = 0;
  ScheduledGamesHoverBox box_;
};

TEST_F(HoverBox, APlayedGameShowsBothTeamsAndTheStatisticsPage) {
  box_.GameLabel_MouseMove(game_, false);
  ASSERT_TRUE(box_.Visible);
  EXPECT_EQ(box_.VisitorLabel.Caption, "2024 Ashford  24");
  EXPECT_EQ(box_.HomeLabel.Caption, "Bly Harbor  7");
  EXPECT_EQ(box_.VisitorLabel.ForeColor, 0x00FFFF);
  EXPECT_EQ(box_.VisitorLabel.BackColor, 0x800000);
  EXPECT_EQ(box_.VisitorRecord.Caption, "3-1");
  EXPECT_EQ(box_.HomeRecord.Caption, "1-2-1");
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{
                              "1: Passing ", "2:stat 5", "3:stat 6", "4: Rushing ", "5:stat 1", "6:stat 2",
                              "7: Receiving ", "8:stat 3", "9:stat 4", "10: Defense ", "11:stat 7", "12:stat 8",
                              "13: Injuries ", "14:stat 9", "15:stat 10", "16: Misc ", "17:stat 11", "18:stat 12"}));
  // Text labels are the box's width less 100 twips scaled; headings 0.15 of that, white on black.
  EXPECT_DOUBLE_EQ(box_.Text[2].Width, 4850);
  EXPECT_DOUBLE_EQ(box_.Text[4].Width, 0.15 * 4850);
  EXPECT_TRUE(box_.Text[4].Centred);
  EXPECT_EQ(box_.Text[4].ForeColor, 0xFFFFFF);
  EXPECT_EQ(box_.Text[4].BackColor, 0);
  EXPECT_EQ(box_.Text[5].BackColor, 0xFFFFFF);
  EXPECT_EQ(box_.StatsTab.BackColor, 0);
  EXPECT_EQ(box_.ScoringTab.BackColor, 0xFFFFFF);
}

TEST_F(HoverBox, TheScoringPageShowsLinesTwoToTwentyAndIsSaved) {
  box_.GameLabel_MouseMove(game_, false);
  box_.MouseBoxScoring_Click();
  std::vector<std::string> expected{"1: Scoring Plays "};
  for (int k = 2; k <= 20; ++k) expected.push_back(std::to_string(k) + ": score " + std::to_string(k));
  EXPECT_EQ(ShownTexts(), expected);
  EXPECT_TRUE(box_.Text[1].Bold);
  EXPECT_EQ(box_.ScoringTab.BackColor, 0);
  EXPECT_EQ(box_.StatsTab.BackColor, 0xFFFFFF);
  EXPECT_EQ(int{w_->program.BBsetup.HoverBoxPage}, 1);
  // A click on a tab redraws the labels at once, without another mouse move, and must also take
  // back the bold heading.
  box_.MouseBoxStats_Click();
  EXPECT_EQ(box_.Text[1].Caption, " Passing ");
  EXPECT_FALSE(box_.Text[1].Bold);
}

TEST_F(HoverBox, WhatOpensNothingAndWhatShowsNoText) {
  box_.GameLabel_MouseMove(game_, true);  // an unplayed game's box shows its Auto button
  EXPECT_FALSE(box_.Visible);
  w_->league.LeagueRules.TenMinuteTicker = "Y";
  box_.GameLabel_MouseMove(game_, false);
  EXPECT_FALSE(box_.Visible);
  w_->league.LeagueRules.TenMinuteTicker = "N";
  w_->league.ScheduleCompanions[game_].CompanionMarker = 0;
  box_.GameLabel_MouseMove(game_, false);
  EXPECT_TRUE(box_.Visible);
  EXPECT_EQ(box_.VisitorLabel.Caption, "2024 Ashford  24");
  EXPECT_TRUE(ShownTexts().empty());
  box_.MouseBoxX_Click();
  EXPECT_FALSE(box_.Visible);
}

TEST_F(HoverBox, ALogoNeedsItsKindFiftyBytesAndSevenCharacters) {
  struct Case {
    const char* Name;
    std::size_t Bytes;
    bool Shown;
  };
  const Case cases[] = {
      {"ash.jpg", 50, true},     {"ash.jpg", 49, false},  {"as.jpg", 60, false},
      {"ash.JPEG", 60, true},    {"ash.png", 60, false},  {"ash.wmf", 60, true},
  };
  for (const Case& c : cases) {
    // The second case cuts the same file from 50 to 49 bytes, so the logo shown by the first must
    // be dropped although game and name are unchanged.
    WriteLogo(c.Name, c.Bytes);
    w_->league.TeamMisc[3].LogoFile = c.Name;
    box_.GameLabel_MouseMove(game_, false);
    EXPECT_EQ(!box_.Logo[1].empty(), c.Shown) << c.Name << " " << c.Bytes;
    EXPECT_TRUE(box_.Logo[2].empty());
  }
}

}  // namespace
}  // namespace tf
