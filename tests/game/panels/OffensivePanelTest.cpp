// The offensive play-calling panel: the acceptance of a call and its refusals at each side of
// each bound, the random expansion of the basic categories, the poor-choice warning, the
// lists of a play label and of a player in the fixture snap, and the panel's layout at
// pinned screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../window/SnapFixture.h"
#include "game/finders/PlayPeople.h"
#include "game/gamescreen/panels/KickChoices.h"
#include "game/gamescreen/panels/OffensivePanel.h"
#include "game/gamescreen/window/UsagePage.h"
#include "game/gamescreen/panels/PanelPeople.h"
#include "support/Random.h"

namespace tf::test {
namespace {

class OffensivePanel : public SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    W().services.Prompt = &prompt_;
    panel_ = std::make_unique<OffensivePanelForm>(W());
    panel_->RunGame = [this](const std::function<void()>&) { ++handedOver_; };
    W().game.PoorCallWarningOn[1] = 0;
    W().game.PoorCallWarningOn[2] = 0;
  }
  // A "PLAY" list whose row 3 (a wide receiver) is chosen, with the call the list filler left.
  void OneRowList(const std::string& call, const std::string& route, const std::string& row = "3 Player    50%") {
    OffensivePanelForm& f = *panel_;
    f.OffensePlayListMode = "PLAY";
    f.PlayList.Items = {"1", "2", row};
    f.PlayList.ListIndex = 2;
    f.PlayListBox.Visible = true;
    W().play.OffensivePlayCall = call;
    W().play.PassRoute = route;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& s : prompt_.Shown()) t.push_back(s.Text + " | " + s.Title);
    return t;
  }
  ScriptedPrompter prompt_;
  std::unique_ptr<OffensivePanelForm> panel_;
  int handedOver_ = 0;
};

TEST_F(OffensivePanel, FieldPositionChecksRefuseAtEachSideOfTheirBounds) {
  struct Case {
    const char* Call;
    const char* Route;
    int YardsToGoal;
    bool Confirm;  // the special play's Yes/No comes first
    const char* Refusal;
  };
  const Case cases[] = {
      {"LONG", "OUT", 9, false, "Illegal play from inside the 20!"},
      {"LONG", "OUT", 10, false, nullptr},
      {"BOMB", "POST", 19, false, "Illegal play from inside the 30!"},
      {"BOMB", "POST", 20, false, nullptr},
      {"FLEAFLKR", "", 19, false, "Illegal play from inside the 30!"},
      {"HAILMARY", "", 19, false, "Illegal play from inside the 30!"},
      {"MEDIUM", "FADE", 21, false, "Illegal play from inside the 20!"},
      {"MEDIUM", "FADE", 20, false, nullptr},
      {"TAKESAFETY", "", 79, false, "Illegal play from outside your own 20!"},
      {"TAKESAFETY", "", 80, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Call) + " at " + std::to_string(c.YardsToGoal));
    prompt_ = ScriptedPrompter();
    handedOver_ = 0;
    W().play.YardsToGoal = c.YardsToGoal;
    W().game.GameSituation = "OFFENSE";
    OneRowList(c.Call, c.Route);
    if (c.Confirm) prompt_.Expect(MsgYes);
    panel_->AcceptOffensiveCall();
    if (c.Refusal != nullptr) {
      EXPECT_EQ(Texts(), std::vector<std::string>{std::string(c.Refusal) + " | " + c.Refusal});
      EXPECT_EQ(handedOver_, 0);
      EXPECT_EQ(W().play.OffensivePlayCall, c.Call);  // the call stays as it was
      EXPECT_EQ(W().play.PassRoute, c.Route);
    } else {
      EXPECT_EQ(handedOver_, 1);
      EXPECT_EQ(W().play.EstimatingPlay, 0);
      EXPECT_EQ(W().play.BallCarrierSlot, 3);
      EXPECT_EQ(W().play.BallCarrier, Offence(3));
    }
    EXPECT_FALSE(panel_->PlayListBox.Visible);
  }
}

TEST_F(OffensivePanel, DashedRowsBeepAndPassBlockersAreNoTargets) {
  OneRowList("SHORT", "OUT", "3 Player    ----------------------------");
  panel_->AcceptOffensiveCall();
  EXPECT_EQ(prompt_.Beeps, 1);
  EXPECT_TRUE(panel_->PlayListBox.Visible);  // the box stays open
  EXPECT_EQ(handedOver_, 0);

  OneRowList("SHORT", "OUT");
  W().play.ExtraBlockerFlags[3] = 1;
  W().play.PassBlockCandidates[3] = Offence(3);
  panel_->AcceptOffensiveCall();
  const std::string name = SurnameOf(S(1), Offence(3));
  EXPECT_EQ(Texts(), std::vector<std::string>{name + " is selected to pass block! | Illegal Play Call!"});
  EXPECT_EQ(handedOver_, 0);
  // A run by the same player is no pass: it goes.
  OneRowList("ENDAROUND", "");
  panel_->AcceptOffensiveCall();
  EXPECT_EQ(handedOver_, 1);
}

TEST_F(OffensivePanel, SpecialPlaysAreConfirmedAndADeclineReturnsToTheOffence) {
  struct Case {
    int Down;
    const char* Row;
    const char* Question;  // "" when no box is asked
    int Answer;
    bool Called;
  };
  const Case cases[] = {
      {1, "Take Delay", "Take Delay? Are you sure? | Confirm play choice.", MsgNo, false},
      {2, "Take Delay", "Take Delay? Are you sure? | Confirm play choice.", MsgYes, true},
      {4, "Take Delay", "", 0, true},
      {3, "Quick Kick", "Quick Kick? Are you sure? | Confirm play choice.", MsgYes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Row) + " on down " + std::to_string(c.Down));
    prompt_ = ScriptedPrompter();
    handedOver_ = 0;
    W().play.Down = c.Down;
    W().game.GameSituation = "PUNT";
    OffensivePanelForm& f = *panel_;
    f.OffensePlayListMode = "PLAYER";
    f.SelectedPlayerSlot = 6;
    f.PlayList.Items = {c.Row};
    f.PlayList.ListIndex = 0;
    W().play.OffensivePlayCall = "DELAY";  // what the player list leaves behind
    if (c.Answer != 0) prompt_.Expect(c.Answer);
    f.AcceptOffensiveCall();
    EXPECT_EQ(Texts(), std::string(c.Question).empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{c.Question});
    EXPECT_EQ(handedOver_, c.Called ? 1 : 0);
    if (!c.Called) { EXPECT_EQ(W().game.GameSituation, "OFFENSE"); }
  }
}

TEST_F(OffensivePanel, PoorChoiceWarningOnFourthDown) {
  struct Case {
    int YardsToGo;
    int YardsToGoal;
    long SecondsLeft;
    const char* Row;  // a player-list entry
    bool Warned;
  };
  const Case cases[] = {
      {10, 60, 800, "Draw", true},   // fourth and 10 in the first quarter, going for it
      {2, 60, 20, "Draw", false},    // fourth and 2 with 20 seconds left
      {2, 60, 31, "Draw", true},
      {9, 60, 30, "Draw", false},
      {10, 60, 30, "Draw", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.YardsToGo) + " to go, " + std::to_string(c.SecondsLeft) + " s");
    W().play.Down = 4;
    W().play.YardsToGo = c.YardsToGo;
    W().play.YardsToGoal = c.YardsToGoal;
    W().game.QuarterSecondsLeft = c.SecondsLeft;
    W().game.PoorCallWarningOn[1] = 1;
    handedOver_ = 0;
    std::vector<std::string> asked;
    panel_->RunPoorPlayChoice = [&asked](PoorPlayChoiceForm& form) {
      asked.push_back(form.Question);
      form.Answer = MsgNo;
    };
    panel_->OffensePlayListMode = "PLAYER";
    panel_->SelectedPlayerSlot = 1;
    panel_->PlayList.Items = {c.Row};
    panel_->PlayList.ListIndex = 0;
    panel_->AcceptOffensiveCall();
    EXPECT_EQ(asked, c.Warned ? std::vector<std::string>{"Are you sure about this play call? DRAW"}
                              : std::vector<std::string>{});
    EXPECT_EQ(handedOver_, c.Warned ? 0 : 1);
  }
  // "Don't ask me again" silences this side only.
  W().game.PoorCallWarningOn[2] = 1;
  W().play.YardsToGo = 10;
  panel_->RunPoorPlayChoice = [](PoorPlayChoiceForm& form) { form.DontAskAgain = true; };
  panel_->PlayList.ListIndex = 0;
  panel_->AcceptOffensiveCall();
  EXPECT_EQ(W().game.PoorCallWarningOn[1], 0);
  EXPECT_EQ(W().game.PoorCallWarningOn[2], 1);
}

TEST_F(OffensivePanel, BasicCategoriesExpandByTheirDraws) {
  struct Case {
    const char* Call;
    int YardsToGoal;
    std::vector<std::pair<long, long>> Draws;  // (n, k) in order
    const char* Code;
    const char* Route;
    const char* Direction;
  };
  const Case cases[] = {
      {"SHORT", 9, {{10, 5}}, "SHORT", "OUT", ""},
      {"SHORT", 10, {{10, 5}}, "SHORT", "FLAT", ""},
      {"SHORT", 40, {{10, 2}}, "SHORT", "OUT", ""},
      {"SHORT", 40, {{10, 3}}, "SHORT", "SLANT", ""},
      {"SHORT", 40, {{10, 7}}, "SHORT", "HITCH", ""},
      {"SHORT", 40, {{10, 8}}, "SHORT", "CROSS", ""},
      {"MEDIUM", 8, {{10, 2}, {15, 9}, {5, 1}}, "MEDIUM", "FADE", ""},
      {"MEDIUM", 9, {{10, 2}, {15, 9}, {5, 1}}, "MEDIUM", "FLY", ""},
      {"MEDIUM", 8, {{10, 5}, {15, 9}, {5, 2}}, "MEDIUM", "CROSS", ""},
      {"MEDIUM", 40, {{10, 6}, {15, 9}, {5, 1}}, "MEDIUM", "HITCH", ""},
      {"LONG", 40, {{10, 2}}, "LONG", "CROSS", ""},
      {"LONG", 40, {{10, 6}}, "LONG", "HITCH", ""},
      {"LONG", 40, {{10, 7}}, "LONG", "FLY", ""},
      {"BOMB", 40, {{2, 1}}, "BOMB", "POST", ""},
      {"BOMB", 40, {{2, 2}}, "BOMB", "FLY", ""},
      {"OUTSIDE RUN", 40, {{3, 2}, {3, 2}}, "SWEEP", "", "R"},
      {"OUTSIDE RUN", 40, {{3, 1}, {2, 1}, {3, 1}}, "PITCH", "", "L"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Call) + " at " + std::to_string(c.YardsToGoal));
    ScriptedRandom r;
    for (const auto& [n, k] : c.Draws) r.PushUpTo(n, k);
    RandomSource* const kept = W().program.Random;
    W().program.Random = &r;
    W().play.OffensivePlayCall = c.Call;
    W().play.PassRoute.clear();
    W().play.PlayDirection.clear();
    W().play.StrongSide = "R";
    W().play.YardsToGoal = c.YardsToGoal;
    W().play.GenericPlayCall = 0;
    panel_->ExpandBasicPlayCall();
    EXPECT_EQ(W().play.OffensivePlayCall, c.Code);
    EXPECT_EQ(W().play.PassRoute, c.Route);
    EXPECT_EQ(W().play.PlayDirection, c.Direction);
    EXPECT_EQ(W().play.GenericPlayCall, 1);
    EXPECT_EQ(r.Remaining(), 0u);
    W().program.Random = kept;
  }
}

TEST_F(OffensivePanel, PlayLabelListsHaveARowPerSkillPlayerAndTheFormulasHeader) {
  struct Case {
    int Label;
    int Analysis;
    int Hidden;
    const char* Title;
    const char* Header;
    const char* Row1Starts;  // what the figures of row 1 (the back) begin with, after the name
    std::size_t Rows;
  };
  const Case cases[] = {
      {36, 1, 0, "Medium-Out", "              Comp   Rte   Avg  Int    Td ", "", 7},
      {18, 1, 0, "Sweep-Left", "              Gain  1st   Avg    Td", " ", 7},
      {36, 0, 0, "Medium-Out", "", "Rec ", 7},
      {18, 0, 0, "Sweep-Left", "", "Ave ", 7},
      {18, 1, 1, "Sweep-Left", "", "", 7},
      {52, 1, 0, "Hail Mary", "              Comp   Rte   Avg  Int    Td ", "", 6},
      {64, 1, 0, "Double Rev", "              Gain  1st   Avg    Td", "", 7},
  };
  RandomSource* const kept = W().program.Random;
  ConstantRandom r(0.45);
  W().program.Random = &r;
  W().play.YardsToGoal = 40;  // within every quarterback's Hail Mary range
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Title);
    W().league.LeagueRules.PrePlayAnalysis = c.Analysis;
    W().league.LeagueRules.HideRealStats = c.Hidden;
    panel_->ShowOffensivePlayCallingBox();
    panel_->OffLabel_Click(c.Label);
    const OffensivePanelForm& f = *panel_;
    EXPECT_TRUE(f.PlayListBox.Visible);
    EXPECT_EQ(f.PlayListLabel.Caption, c.Title);
    EXPECT_EQ(f.PlayListHeader.Caption, c.Header);
    ASSERT_EQ(f.PlayList.Items.size(), c.Rows);
    const std::string name = LeftAlign(SurnameOf(S(1), Offence(1)), 10);
    EXPECT_EQ(f.PlayList.Items[0].substr(0, 13), "1 " + name + " ");
    EXPECT_EQ(f.PlayList.Items[0].substr(13, std::string(c.Row1Starts).size()), c.Row1Starts);
    if (c.Hidden != 0) { EXPECT_EQ(f.PlayList.Items[0], "1 " + name + " "); }
    if (c.Rows == 7) { EXPECT_EQ(f.PlayList.Items[6], "7 COMPUTER"); }
    if (c.Label == 52) { EXPECT_EQ(f.PlayList.Items[5], "< Click Any Receiver To Call Play >"); }
  }
  W().program.Random = kept;
}

TEST_F(OffensivePanel, AShortPassListLeavesItsDrawnRouteBehind) {
  // Every draw of 1..10 is 5: the flat, which becomes the out inside the 10 and before 1933.
  struct Case {
    int YardsToGoal;
    int Season;
    const char* Route;
  };
  const Case cases[] = {{40, 2015, "FLAT"}, {10, 2015, "FLAT"}, {9, 2015, "OUT"}, {8, 2015, "OUT"}, {40, 1932, "OUT"}};
  RandomSource* const kept = W().program.Random;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.YardsToGoal) + " in " + std::to_string(c.Season));
    ConstantRandom r(0.45);
    W().program.Random = &r;
    W().play.YardsToGoal = c.YardsToGoal;
    W().league.LeagueRules.SeasonYear = c.Season;
    panel_->OffLabel_Click(7);
    EXPECT_EQ(W().play.OffensivePlayCall, "SHORT");
    EXPECT_EQ(W().play.PassRoute, c.Route);
    EXPECT_EQ(W().play.EstimatingPlay, 1);
    W().program.Random = kept;
  }
  W().league.LeagueRules.SeasonYear = 2015;
}

// The chosen player's label shows reversed while his list is open; closing the list gives every
// label the team's colours back.
TEST_F(OffensivePanel, TheChosenPlayersLabelIsReversedWhileHisListIsOpen) {
  const TeamMiscRecord& misc = W().league.TeamMisc[S(1).SideTeamNumber];
  const long text = misc.HomeForeColor.Get();
  const long back = misc.HomeBackColor.Get();
  ASSERT_NE(text, back);
  OffensivePanelForm& f = *panel_;
  for (int chosen : {3, 6}) {
    SCOPED_TRACE(chosen);
    f.PlayerLabel_Click(chosen);
    ASSERT_TRUE(f.PlayListBox.Visible);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(f.PlayerLabel[k].BackColor, k == chosen ? text : back) << k;
      EXPECT_EQ(f.PlayerLabel[k].ForeColor, k == chosen ? back : text) << k;
    }
  }
  f.ClosePlayListBox();
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(f.PlayerLabel[k].BackColor, back) << k;
    EXPECT_EQ(f.PlayerLabel[k].ForeColor, text) << k;
  }
}

// Without the pre-play analysis a player's list shows his figures instead: the real line, or
// the replayed one when real statistics are hidden, each figure in four characters.
TEST_F(OffensivePanel, APlayerListWithoutAnalysisShowsHisFigures) {
  World& w = W();
  OffensivePanelForm& f = *panel_;
  const int formation = W().play.OffensiveFormation;
  const int back = S(1).OffenseLineups[formation][1];
  const int passer = S(1).OffenseLineups[formation][6];
  ASSERT_TRUE(back >= 1 && passer >= 1);
  for (int line : {1, 2}) {
    StatLine& s = S(1).StatLines[line][back];
    s.RushAttempts = line == 1 ? 200 : 20;
    s.RushYards = line == 1 ? 12345 : 90;
    s.RushLong = 45;
    s.RushTouchdowns = 7;
    s.Receptions = 0;
    s.ReceivingYards = 0;
    s.ReceivingLong = 0;
    s.ReceivingTouchdowns = 0;
    StatLine& q = S(1).StatLines[line][passer];
    q.PassAttempts = 300;
    q.Completions = 180;
    q.PassingYards = 2100;
    q.PassingTouchdowns = 15;
  }
  S(1).Players[back].UniformNumber = 32;
  struct Case {
    int Analysis, Hidden, Slot;
    std::vector<std::string> Lines;  // empty: no panel
  };
  const Case cases[] = {
      {1, 0, 1, {}},
      {0, 0, 1, {"", "     Rush   Rec", " Att  200     0", " Yds 2345     0", " Avg 61.7   0.0", "  Lg   45     0",
                 "  Td    7     0"}},
      {1, 1, 1, {"", "     Rush   Rec", " Att   20     0", " Yds   90     0", " Avg  4.5   0.0", "  Lg   45     0",
                 "  Td    7     0"}},
      {0, 0, 6, {"", "  Passing", "  Att  300", " Comp  180", "  Yds 2100", "  Td    15"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Analysis) + std::to_string(c.Hidden) + " slot " + std::to_string(c.Slot));
    w.league.LeagueRules.PrePlayAnalysis = c.Analysis;
    w.league.LeagueRules.HideRealStats = c.Hidden;
    f.ClosePlayListBox();
    f.PlayerLabel_Click(c.Slot);
    EXPECT_EQ(f.NoAnalysisPicture.Visible, !c.Lines.empty());
    if (c.Lines.empty()) continue;
    EXPECT_EQ(f.NoAnalysisLines, c.Lines);
    EXPECT_EQ(f.NoAnalysisImage.Picture + f.NoAnalysisImage.Caption, f.PlayCallOpImage.Picture + f.PlayCallOpImage.Caption);
    if (c.Slot == 1) {
      EXPECT_EQ(f.NoAnalysisLabel.Caption, "32");
    }
  }
}

TEST_F(OffensivePanel, PlayerListsOfferThePlaysOpenToThePlayer) {
  struct Case {
    int Slot;
    int YardsToGoal;
    int Expanded;
    std::vector<std::string> Entries;  // the first eleven characters of each row
  };
  const Case cases[] = {
      {3, 10, 0, {"Screen     ", "Short      ", "Medium     ", "Long       "}},
      {3, 9, 0, {"Screen     ", "Short      ", "Medium     "}},
      {3, 20, 0, {"Screen     ", "Short      ", "Medium     ", "Long       ", "Bomb       "}},
      {1, 40, 0, {"Draw       ", "Dive       ", "Trap       ", "Off Tkle   ", "Sweep      ", "Pitch      ",
                  "Screen     ", "Short      "}},
      {6, 85, 0, {"Draw       ", "Dive       ", "Bootleg    ", "Sneak      ", "Kneel      ", "Take Safety",
                  "Quick Kick ", "Take Delay"}},
      {6, 99, 0, {"Draw       ", "Dive       ", "Bootleg    ", "Sneak      ", "Take Safety", "Quick Kick ",
                  "Take Delay"}},
  };
  W().league.LeagueRules.AllowQbKneels = 1;
  W().league.LeagueRules.AllowQbSpikes = 1;
  W().game.ClockStopped = "Y";  // no spike with the clock stopped
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.Slot) + " at " + std::to_string(c.YardsToGoal));
    W().play.YardsToGoal = c.YardsToGoal;
    W().program.BBsetup.ExpandedPlayCalling = c.Expanded;
    panel_->PlayerLabel_Click(c.Slot);
    std::vector<std::string> entries;
    for (const std::string& row : panel_->PlayList.Items) entries.push_back(row.substr(0, 11));
    EXPECT_EQ(entries, c.Entries);
    EXPECT_EQ(panel_->OffensePlayListMode, "PLAYER");
  }
  // Pressing "3" on a player list calls with slot 3... on a play list digits do nothing.
  W().play.YardsToGoal = 40;
  panel_->OffLabel_Click(11);
  panel_->PlayList_KeyPress('3');
  EXPECT_EQ(handedOver_, 0);
  EXPECT_TRUE(panel_->PlayListBox.Visible);
}

TEST(OffensivePanelLayout, PlacesThePanelForPinnedScreens) {
  struct Case {
    const char* Name;
    int ScreenWidth;
    int ScreenHeight;
    double WindowHeightTwips;
    double BoxWidth;
    double PlatoonHeight;
  };
  const Case cases[] = {
      {"wide screen", 1920, 1080, 12000, 4600, 3000},
      {"1280 wide", 1280, 1024, 12000, 6000, 3000},
      {"799 high window on 1280 x 1024", 1280, 1024, 799 * 15, 6000, 3350},
      {"799 high window on 1600 wide", 1600, 1024, 799 * 15, 4600, 3000},
  };
  auto world = std::make_unique<World>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    OffensivePanelForm f(*world);
    OffensivePanelScreen s;
    s.FrameWidth = 8317;
    s.FrameHeight = 5000;
    s.ScreenWidthPixels = c.ScreenWidth;
    s.ScreenHeightPixels = c.ScreenHeight;
    s.WindowHeightTwips = c.WindowHeightTwips;
    f.LayoutOffensivePanel(s);
    EXPECT_DOUBLE_EQ(f.PlayListBox.Width, c.BoxWidth);
    EXPECT_DOUBLE_EQ(f.OffensePlatoonList.Height, c.PlatoonHeight);
    // The play-label picture and a label's design proportions.
    EXPECT_DOUBLE_EQ(f.OffLabelPicture.Left, 3813);
    EXPECT_DOUBLE_EQ(f.OffLabelPicture.Width, 4454);
    EXPECT_DOUBLE_EQ(f.OffLabelPicture.Height, 4650);
    EXPECT_DOUBLE_EQ(f.OffLabel[11].Left, 1485 * 4454.0 / 4335);
    EXPECT_DOUBLE_EQ(f.OffLabel[11].Top, 90 * 4650.0 / 5055);
    EXPECT_DOUBLE_EQ(f.OffLabel[41].Top, 3915 * 4650.0 / 5055);
    EXPECT_DOUBLE_EQ(f.OffLabel[1].FontSize, 9.75 * 4650.0 / 5055);
    EXPECT_DOUBLE_EQ(f.OffLabel[11].FontSize, 9 * 4650.0 / 5055);
    EXPECT_FALSE(f.OffLabel[5].Visible);
    // The bottom row sits around the picture's centre.
    const double g = 0.015 * 4454;
    EXPECT_DOUBLE_EQ(f.ComboPassLabel.Left, 4454 / 2.0 + g / 2);
    EXPECT_DOUBLE_EQ(f.SpecialsPlayLabel.Left, f.ComboPassLabel.Right() + g);
    EXPECT_DOUBLE_EQ(f.OffLabel[71].Right(), f.ComboPassLabel.Left - g);
    EXPECT_DOUBLE_EQ(f.OffLabel[72].Right(), f.OffLabel[71].Left - g);
    EXPECT_DOUBLE_EQ(f.OffLabel[72].Width, 0.23 * 4454);
    // Players, the audible option beside the quarterback, the buttons at the bottom.
    EXPECT_DOUBLE_EQ(f.PlayerLabel[2].Top, 385 + 304 + 20);
    EXPECT_DOUBLE_EQ(f.PlayerLabel[6].Top, 385 + 5 * 324 + 0.25 * 304);
    EXPECT_DOUBLE_EQ(f.OffOption[13].Left, 1380 + 1615 + 20);
    EXPECT_DOUBLE_EQ(f.OffenseComputerCommand.Bottom(), 5000 - 260 - 40);
    EXPECT_DOUBLE_EQ(f.FgCommand.Bottom(), f.OffenseComputerCommand.Top - 35);
    EXPECT_DOUBLE_EQ(f.PuntCommand.Right(), f.OffenseComputerCommand.Right());
    EXPECT_DOUBLE_EQ(f.ClockRunningFrame.Bottom(), 5000 - 260 - 30);
  }
}

TEST_F(OffensivePanel, APlayLabelListSizesItsBoxToItsRowsBelowTheLabel) {
  // A 4600-wide box on the panel laid out at W = H = 1: title 1.75 header heights, header 1.1
  // title heights down, the list 0.36 of the panel, the box the sum of its parts less 25 plus
  // 1.5 option heights (at most the picture's height), centred on the picture.
  struct Case {
    const char* Name;
    double FrameHeight;
    int Label;
    double BoxTop, BoxHeight;
  };
  const double header = 261.599, title = 1.75 * 261.599;
  const double parts = 261.599 + title + header + 270 - 25 + 1.5 * 256;  // all but the list
  const double tall = parts + 0.36 * 5000;
  const Case cases[] = {
      {"below Dive", 5000, 11, 60 + 1.07 * (90 * 4650.0 / 5055) + 285 * 4650.0 / 5055, tall},
      {"B-Fly's box moved up to the panel's bottom", 5000, 49, 5000 - tall, tall},
      {"short panel: no taller than the picture", 3000, 11, 60 + 1.07 * (90 * 2650.0 / 5055) + 285 * 2650.0 / 5055,
       3000 - 260 - 90},
  };
  RandomSource* const kept = W().program.Random;
  ConstantRandom r(0.45);
  W().program.Random = &r;
  W().play.YardsToGoal = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    OffensivePanelScreen screen;
    screen.FrameHeight = c.FrameHeight;
    panel_->LayoutOffensivePanel(screen);
    panel_->OffLabel_Click(c.Label);
    const OffensivePanelForm& f = *panel_;
    ASSERT_TRUE(f.PlayListBox.Visible);
    EXPECT_DOUBLE_EQ(f.PlayListBox.Left, 3813 + 4454 / 2.0 - 4600 / 2.0);
    EXPECT_DOUBLE_EQ(f.PlayListBox.Top, c.BoxTop);
    EXPECT_DOUBLE_EQ(f.PlayListBox.Height, c.BoxHeight);
    EXPECT_DOUBLE_EQ(f.XPlayBoxCommand.Left, 4600 - 1.3 * 287.05);
    EXPECT_DOUBLE_EQ(f.PlayListLabel.Width, 4600);
    EXPECT_DOUBLE_EQ(f.PlayListLabel.Height, title);
    EXPECT_DOUBLE_EQ(f.PlayListHeader.Top, 1.1 * title);
    EXPECT_DOUBLE_EQ(f.PlayListHeader.Width, 4600 + 500);
    EXPECT_DOUBLE_EQ(f.PlayList.Top, 1.1 * title + header);
    EXPECT_DOUBLE_EQ(f.PlayList.Height, 0.36 * c.FrameHeight);
    EXPECT_DOUBLE_EQ(f.PlayHelpLabel.Top, 1.1 * title + header + 0.36 * c.FrameHeight + 20);
    EXPECT_DOUBLE_EQ(f.PlayListBottomLabel.Top, c.BoxHeight - 270 + 10);
    // "Play Action", "Qb Must Pass", "Route +", "Run Counter": 0.24 of the box, equal gaps.
    const int order[] = {2, 5, 16, 4};
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(order[k]);
      const Control& o = f.OffOption[order[k]];
      EXPECT_DOUBLE_EQ(o.Width, 0.24 * 4600);
      EXPECT_DOUBLE_EQ(o.Left, 36.8 + k * (1104 + 36.8));
      EXPECT_DOUBLE_EQ(o.Top, c.BoxHeight - 270 + 10 - 1.15 * 256);
    }
    panel_->ClosePlayListBox();
  }
  W().program.Random = kept;
}

TEST_F(OffensivePanel, KickAndPlayerListsTakeTheirOwnBoxes) {
  // The same 4600-wide box and parts as above. A kick list stands right of the Punt button at
  // the panel's bottom under the kicker's photo; a player's list stands right of the team label
  // and runs down to the info bar, its options in whole-twip gaps above the bottom label.
  const double header = 261.599, title = 1.75 * 261.599, help = 261.599, bottom = 270;
  struct Case {
    const char* Name;
    int Opens;  // 1 punt, 2 field goal, 3 the player in slot 3
    double PhotoHeight, PhotoTop, HeaderTop, ListTop, ListHeight, BottomTop, BoxHeight;
  };
  const double kickPhoto = 2.7 * header, kickHeaderTop = 0.2 * header + kickPhoto - 0.8 * header;
  const double puntBox = help + 2000 + title + header + bottom - 25;
  const double goalBox = help + 1750 + title + header + bottom - 25;
  const double playerPhoto = 3.2 * header, playerHeaderTop = 0.05 * header + playerPhoto - 0.95 * header;
  const Case cases[] = {
      {"punt", 1, kickPhoto, 0.2 * header, kickHeaderTop, kickHeaderTop + header, 2000, puntBox - bottom + 20,
       puntBox - 10},
      {"field goal", 2, kickPhoto, 0.2 * header, kickHeaderTop, title + header - 20, 1750, goalBox - bottom + 10,
       goalBox - 10},
      {"player", 3, playerPhoto, 0.05 * header, playerHeaderTop, playerHeaderTop + header, 0.45 * 5000, 0, 0},
  };
  RandomSource* const kept = W().program.Random;
  ConstantRandom r(0.45);
  W().program.Random = &r;
  W().play.Quarter = 2;
  W().play.Down = 4;
  W().play.YardsToGoal = 30;
  W().program.BBsetup.ExpandedPlayCalling = 0;
  OffensivePanelScreen screen;
  screen.FrameHeight = 5000;
  panel_->LayoutOffensivePanel(screen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    OffensivePanelForm& f = *panel_;
    f.ClosePlayListBox();
    f.PuntCommand.Enabled = f.FgCommand.Enabled = true;
    f.HurryCheck.Enabled = false;
    if (c.Opens == 1) f.PuntCommand_Click();
    if (c.Opens == 2) f.FgCommand_Click();
    if (c.Opens == 3) f.PlayerLabel_Click(3);
    ASSERT_TRUE(f.PlayListBox.Visible);
    EXPECT_TRUE(f.PlayCallOpImage.Visible);
    EXPECT_DOUBLE_EQ(f.PlayCallOpImage.Height, c.PhotoHeight);
    EXPECT_DOUBLE_EQ(f.PlayCallOpImage.Width, c.PhotoHeight / 1.1);
    EXPECT_DOUBLE_EQ(f.PlayCallOpImage.Left, c.PhotoTop);
    EXPECT_DOUBLE_EQ(f.PlayCallOpImage.Top, c.PhotoTop);
    EXPECT_DOUBLE_EQ(f.PlayListHeader.Left, -75);
    EXPECT_DOUBLE_EQ(f.PlayListHeader.Top, c.HeaderTop);
    EXPECT_DOUBLE_EQ(f.PlayListHeader.Width, 4600 + 500);
    EXPECT_DOUBLE_EQ(f.PlayListLabel.Height, title);
    EXPECT_DOUBLE_EQ(f.PlayList.Top, c.ListTop);
    EXPECT_DOUBLE_EQ(f.PlayList.Height, c.ListHeight);
    EXPECT_DOUBLE_EQ(f.XPlayBoxCommand.Left, 4600 - 1.3 * 287.05);
    if (c.Opens != 3) {
      // No photo in the fixture: the image store's punter or kicker stands in.
      EXPECT_EQ(f.PlayCallOpImage.Caption, c.Opens == 1 ? "PunterImage" : "KickerImage");
      EXPECT_DOUBLE_EQ(f.PlayListBottomLabel.Top, c.BottomTop);
      EXPECT_DOUBLE_EQ(f.PlayListBox.Height, c.BoxHeight);
      EXPECT_DOUBLE_EQ(f.PlayHelpLabel.Top, c.BottomTop - help);
      EXPECT_FALSE(f.PlayHelpLabel.Visible);
      EXPECT_DOUBLE_EQ(f.PlayListBox.Left, f.PuntCommand.Right());
      EXPECT_DOUBLE_EQ(f.PlayListBox.Top, 5000 - c.BoxHeight - 10);
      for (int option : {2, 5, 16, 4}) EXPECT_FALSE(f.OffOption[option].Visible) << option;
      continue;
    }
    const Control& team = f.OffPlayCallTeamLabel;
    const double box = std::min(5000 - team.Top - 260 - 5, 4650.0);
    EXPECT_DOUBLE_EQ(f.PlayListBox.Left, team.Right() + 50);
    EXPECT_DOUBLE_EQ(f.PlayListBox.Top, team.Top);
    EXPECT_DOUBLE_EQ(f.PlayListBox.Height, box);
    EXPECT_DOUBLE_EQ(f.ExpandedLabel.Left, f.PlayCallOpImage.Right() + 10);
    EXPECT_DOUBLE_EQ(f.PlayListBottomLabel.Top, box - bottom + 10);
    // (4600 - 4 x 1104) / 5 = 36.8 rounds to 37 between the options.
    const int order[] = {2, 5, 16, 4};
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(order[k]);
      const Control& o = f.OffOption[order[k]];
      EXPECT_TRUE(o.Visible);
      EXPECT_DOUBLE_EQ(o.Left, 37 + k * (1104 + 37));
      EXPECT_DOUBLE_EQ(o.Top, box - bottom + 10 - 1.15 * 256);
    }
    // The fumble line stands 1.1 of its heights above "Play Action".
    EXPECT_DOUBLE_EQ(f.PlayHelpLabel.Top, f.OffOption[2].Top - 1.1 * help);
  }
  W().program.Random = kept;
}

// --- The formation controls: wide and blocker marks, the formation list, the combination pass --

class FormationControls : public OffensivePanel {
 protected:
  void SetUp() override {
    OffensivePanel::SetUp();
    panel_->LayoutOffensivePanel(OffensivePanelScreen{});
    panel_->ShowOffensivePlayCallingBox();
  }
  // "1" for each of the controls shown, "0" for each hidden.
  static std::string Shown(const Control* const* controls, int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += controls[k]->Visible ? '1' : '0';
    return s;
  }
  std::string WideMarks() const {
    const OffensivePanelForm& f = *panel_;
    const Control* c[] = {&f.RbWideCheck[1], &f.RbWideCheck[2], &f.RbWideCheck[3],
                          &f.TeWideCheck[1], &f.TeWideCheck[2], &f.TeWideCheck[3]};
    return Shown(c, 6);
  }
  std::string BlockerMarks() const {
    const OffensivePanelForm& f = *panel_;
    const Control* c[] = {&f.ExtraPassBlockerLabel[1], &f.ExtraPassBlockerLabel[2], &f.ExtraPassBlockerLabel[3],
                          &f.ExtraPassBlockerLabel[4], &f.ExtraPassBlockerLabel[5]};
    return Shown(c, 5);
  }
  bool On(const Control& mark) const { return mark.BackColor == panel_->HighlightBackColor; }
};

TEST_F(FormationControls, MarksStandBesideTheBacksAndTightEndsOfTheFormation) {
  struct Case {
    const char* Name;
    int Formation;
    int Special;
    const char* Wide;      // backs 1..3, tight ends 1..3
    const char* Blockers;  // slots 1..5
    int TightEndSlot;      // the slot beside which tight end 1's mark stands
  };
  const Case cases[] = {
      {"two backs, a tight end", 3, 0, "110100", "11001", 5},
      {"a direct snap: no mark for the back in slot 1", 3, 5, "010100", "01001", 5},
      {"three tight ends: two of them may block", 11, 0, "100111", "10110", 3},
      {"four receivers and a back", 6, 0, "100000", "10000", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    W().play.OffensiveFormation = c.Formation;
    W().play.SpecialFormation = c.Special;
    panel_->ShowOffensivePlayCallingBox();
    const OffensivePanelForm& f = *panel_;
    EXPECT_EQ(WideMarks(), c.Wide);
    EXPECT_EQ(BlockerMarks(), c.Blockers);
    const double column = f.PlayerLabel[1].Right() + 20;
    EXPECT_DOUBLE_EQ(f.RbWideCheck[2].Left, column);
    EXPECT_DOUBLE_EQ(f.RbWideCheck[2].Top, f.PlayerLabel[2].Top);
    if (c.TightEndSlot != 0) {
      EXPECT_DOUBLE_EQ(f.TeWideCheck[1].Top, f.PlayerLabel[c.TightEndSlot].Top);
    }
    for (int slot = 1; slot <= 5; ++slot) {
      SCOPED_TRACE(slot);
      const Control& mark = f.ExtraPassBlockerLabel[slot];
      const int player = OffensePlayerIn(W(), 1, c.Formation, slot);
      EXPECT_EQ(W().play.PassBlockCandidates[slot], mark.Visible ? player : 0);
      if (!mark.Visible) continue;
      EXPECT_DOUBLE_EQ(mark.Left, column + 333 + 20);
      EXPECT_DOUBLE_EQ(mark.Top, f.PlayerLabel[slot].Top);
      EXPECT_EQ(mark.ToolTip, " Keep " + SurnameOf(S(1), player) +
                                  " in the backfield for extra pass protection, will release if defense does not blitz. ");
    }
  }
  EXPECT_EQ(W().play.RbWidePlayers[1], OffensePlayerIn(W(), 1, 6, 1));
}

// A full house's tight ends are the men standing in its two flexible slots (4 and 5) when the
// panel is built: the count the formation table held at the last snap does not decide the marks.
TEST_F(FormationControls, AThreeBackSetsTightEndsAreCountedWhenThePanelIsBuilt) {
  struct Case {
    const char* Slot4;
    const char* Slot5;
    int TightEnds;
    const char* Wide;  // backs 1..3, tight ends 1..3
  };
  const Case cases[] = {
      {"TE", "TE", 2, "111110"},
      {"WR", "TE", 1, "111100"},
      {"TE", "WR", 1, "111100"},
      {"WR", "WR", 0, "111000"},
  };
  constexpr int kFullHouse = 12;
  ASSERT_EQ(W().program.Formations.FormationRunningBacks[kFullHouse], 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Slot4) + "/" + c.Slot5);
    W().program.Formations.FormationTightEnds[kFullHouse] = 3;  // as a last snap could have left it
    W().play.OffensiveFormation = kFullHouse;
    W().play.SpecialFormation = 0;
    S(1).Players[S(1).OffenseLineups[kFullHouse][4]].OffPosition = c.Slot4;
    S(1).Players[S(1).OffenseLineups[kFullHouse][5]].OffPosition = c.Slot5;
    panel_->ShowOffensivePlayCallingBox();
    EXPECT_EQ(W().program.Formations.FormationTightEnds[kFullHouse], c.TightEnds);
    EXPECT_EQ(WideMarks(), c.Wide);
  }
}

// The special-formation list is for sets of one or two backs: a three-back set (also a custom
// formation the game plan maps to one) hides it, and a hidden list takes no click.
TEST_F(FormationControls, TheSpecialFormationListIsHiddenForThreeBackSets) {
  struct Case {
    const char* Name;
    int Formation;
    int MapsTo;  // the game plan's base for the custom formation 1 (0: none)
    bool Shown;
  };
  const Case cases[] = {
      {"two backs", 3, 0, true},
      {"one back", 4, 0, true},
      {"no back", 7, 0, true},
      {"full house", 12, 0, false},
      {"custom formation on a full house", 1, 12, false},
      {"custom formation on two backs", 1, 3, true},
  };
  OffensivePanelForm& f = *panel_;
  GamePlanRecord& plan = W().league.GamePlans[S(1).SideTeamNumber];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    plan.OffFormationBase[1] = static_cast<std::uint8_t>(c.MapsTo);
    W().play.OffensiveFormation = c.Formation;
    W().play.SpecialFormation = 8;  // the game plan's wishbone, say
    f.SpecialFormationsList.Visible = !c.Shown;
    f.ShowSpecialFormationsList();
    EXPECT_EQ(f.SpecialFormationsList.Visible, c.Shown);
    f.SpecialFormationsList_Click(0);  // "Split Backs"
    EXPECT_EQ(W().play.SpecialFormation, c.Shown ? 0 : 8);
  }
}

// A "BK" mark carries the general hint until it is offered for a player, who then names himself.
TEST_F(FormationControls, ABlockerMarkHintsUntilItIsOffered) {
  W().play.OffensiveFormation = 3;
  W().play.SpecialFormation = 0;
  panel_->ShowOffensivePlayCallingBox();
  const OffensivePanelForm& f = *panel_;
  ASSERT_EQ(BlockerMarks(), "11001");
  for (int slot : {3, 4}) EXPECT_EQ(f.ExtraPassBlockerLabel[slot].ToolTip, " Hold this player in to provide extra pass blocking. ") << slot;
  EXPECT_EQ(f.ExtraPassBlockerLabel[1].ToolTip.substr(0, 6), " Keep ");
}

TEST_F(FormationControls, AWideMarkAndABlockerMarkExcludeEachOther) {
  OffensivePanelForm& f = *panel_;
  PlayState& p = W().play;
  f.RbWideCheck_Click(2);
  EXPECT_EQ(p.RbWideFlags[2], 1);
  EXPECT_TRUE(On(f.RbWideCheck[2]));
  EXPECT_FALSE(On(f.ExtraPassBlockerLabel[2]));
  // Keeping him in to block brings him back from the wing.
  f.ExtraPassBlockerLabel_Click(2);
  EXPECT_EQ(p.ExtraBlockerFlags[2], 1);
  EXPECT_EQ(p.RbWideFlags[2], 0);
  EXPECT_FALSE(On(f.RbWideCheck[2]));
  EXPECT_TRUE(On(f.ExtraPassBlockerLabel[2]));
  // Splitting him wide again drops the block.
  f.RbWideCheck_Click(2);
  EXPECT_EQ(p.ExtraBlockerFlags[2], 0);
  EXPECT_FALSE(On(f.ExtraPassBlockerLabel[2]));
  // The tight end in slot 5: his block takes him in from the wing.
  f.TeWideCheck_Click(1);
  EXPECT_EQ(p.TeWideFlags[1], 1);
  f.ExtraPassBlockerLabel_Click(5);
  EXPECT_EQ(p.TeWideFlags[1], 0);
  EXPECT_EQ(p.ExtraBlockerFlags[5], 1);
  f.ExtraPassBlockerLabel_Click(5);
  EXPECT_EQ(p.ExtraBlockerFlags[5], 0);
  // An I-formation loses its special formation when a back is split wide.
  p.SpecialFormation = 1;
  f.RbWideCheck_Click(1);
  EXPECT_EQ(p.SpecialFormation, 0);
  EXPECT_EQ(f.SpecialFormationsList.ListIndex, 0);
  EXPECT_EQ(handedOver_, 0);
}

TEST_F(FormationControls, TheFormationListTakesOnlyTheLeaguesFormations) {
  OffensivePanelForm& f = *panel_;
  PlayState& p = W().play;
  GamePlanRecord& plan = W().league.GamePlans[S(1).SideTeamNumber];
  struct Case {
    const char* Name;
    int Row;
    int Eligible;
    int TwoBackSet, FullHouse;
    int Formation, Special;
    const char* Shotgun;
  };
  const Case cases[] = {
      {"a formation the league does not allow", 11, 0, 0, 0, 3, 0, "N"},
      {"a two-back set takes the plan's", 9, 1, 1, 0, 10, 1, "N"},
      {"the plan's two-back set above 8 is none", 9, 1, 9, 0, 10, 0, "N"},
      {"a single-wing full house forces the shotgun", 11, 1, 0, 2, 12, 7, "Y"},
      {"a wishbone full house", 11, 1, 0, 1, 12, 8, "N"},
      {"one back: no special formation", 3, 1, 1, 2, 4, 0, "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Past the drive's first play, so that the panel keeps the pistol the test sets.
    W().game.DrivePlays = 1;
    p.OffensiveFormation = 3;
    p.SpecialFormation = 0;
    p.ShotgunFlag = "N";
    W().league.LeagueRules.EligibleOffFormations[c.Row + 1] = c.Eligible;
    plan.DefaultTwoBackSet = c.TwoBackSet;
    plan.FullHouseBackfield = c.FullHouse;
    f.ShowOffensivePlayCallingBox();
    p.PistolFlag = 1;
    p.ComboPassDepths[1] = 2;
    W().screen.QuickSubMade = 1;
    f.OffensePlatoonList.Enabled = true;
    f.OffensePlatoonList_Click(c.Row);
    EXPECT_EQ(p.OffensiveFormation, c.Formation);
    EXPECT_EQ(f.OffensePlatoonList.ListIndex, c.Formation - 1);
    EXPECT_EQ(p.SpecialFormation, c.Special);
    EXPECT_EQ(p.ShotgunFlag, c.Shotgun);
    EXPECT_EQ(p.PistolFlag, c.Shotgun == std::string("Y") ? 0 : 1);
    EXPECT_EQ(W().screen.QuickSubMade, c.Eligible == 1 ? 0 : 1);
    EXPECT_EQ(p.ComboPassDepths[1], c.Eligible == 1 ? 0 : 2);
    EXPECT_EQ(p.PreviousOffensiveFormation, c.Eligible == 1 ? 3 : p.PreviousOffensiveFormation);
  }
  // The formation already called, after the drive's first play: nothing more is done.
  p.OffensiveFormation = 3;
  p.ComboPassDepths[1] = 2;
  f.OffensePlatoonList.Enabled = true;
  f.OffensePlatoonList_Click(p.OffensiveFormation - 1);
  EXPECT_EQ(p.ComboPassDepths[1], 2);
  EXPECT_EQ(handedOver_, 0);
}

TEST_F(FormationControls, ACombinationPassNeedsTwoToFourReceiversAtDepthsTheFieldAllows) {
  OffensivePanelForm& f = *panel_;
  PlayState& p = W().play;
  struct Depths {
    int YardsToGoal;
    const char* Long;  // "L" enabled for slots 1..5
    const char* Bomb;
  };
  // Slots 1 and 2 are backs in the backfield: never a bomb.
  for (const Depths& d : {Depths{25, "11111", "00111"}, Depths{24, "11111", "00000"}, Depths{15, "11111", "00000"},
                          Depths{14, "00000", "00000"}}) {
    SCOPED_TRACE(d.YardsToGoal);
    p.YardsToGoal = d.YardsToGoal;
    f.ComboPassLabel_Click();
    ASSERT_TRUE(f.ComboPassFrame.Visible);
    std::string longs, bombs;
    for (int row = 1; row <= 5; ++row) {
      longs += f.ComboL[row].Enabled ? '1' : '0';
      bombs += f.ComboB[row].Enabled ? '1' : '0';
    }
    EXPECT_EQ(longs, d.Long);
    EXPECT_EQ(bombs, d.Bomb);
  }
  EXPECT_EQ(f.ComboPassPlayerLabel[3].Caption, " WR " + SurnameOf(S(1), Offence(3)));
  // A depth out of reach is dropped when the row is drawn again.
  p.YardsToGoal = 30;
  f.ComboPassLabel_Click();
  f.ComboL_Click(3);
  f.ComboB_Click(4);
  EXPECT_EQ(p.ComboPassDepths[3], 3);
  EXPECT_EQ(f.ComboL[3].BackColor, 255);
  EXPECT_TRUE(f.ComboL[3].FontBold);
  p.YardsToGoal = 14;
  f.DisplayComboRoutes(3);
  f.DisplayComboRoutes(4);
  EXPECT_EQ(p.ComboPassDepths[3], 0);
  EXPECT_EQ(p.ComboPassDepths[4], 0);
  // A second click on the chosen depth clears it.
  f.ComboS_Click(1);
  f.ComboS_Click(1);
  EXPECT_EQ(p.ComboPassDepths[1], 0);
  // One receiver, and all five, are refused with the box; two are called.
  const std::string refusal = "You must select 2-4 receivers to use the Combo Pass!";
  struct Ok {
    const char* Name;
    int Receivers;
    bool Called;
  };
  for (const Ok& o : {Ok{"one", 1, false}, Ok{"all five", 5, false}, Ok{"four", 4, true}, Ok{"two", 2, true}}) {
    SCOPED_TRACE(o.Name);
    prompt_ = ScriptedPrompter();
    handedOver_ = 0;
    f.ComboPassLabel_Click();
    f.ClearComboCommand_Click();
    for (int row = 1; row <= o.Receivers; ++row) f.ComboM_Click(row);
    p.EstimatingPlay = 1;
    f.ComboPassOkCommand_Click();
    EXPECT_EQ(Texts(), o.Called ? std::vector<std::string>{} : std::vector<std::string>{refusal + " | " + refusal});
    EXPECT_EQ(p.ComboPassOn, o.Called ? 1 : 0);
    EXPECT_EQ(f.ComboPassFrame.Visible, !o.Called);
    EXPECT_EQ(handedOver_, o.Called ? 1 : 0);
    EXPECT_EQ(p.EstimatingPlay, o.Called ? 0 : 1);
  }
  // Cancel only closes the frame.
  f.ComboPassLabel_Click();
  f.ComboPassCommand_Click();
  EXPECT_FALSE(f.ComboPassFrame.Visible);
}

// --- The panel's rebuild: kick lists, clock controls, overuse colours, the formation list ---

TEST_F(OffensivePanel, KickButtonsOpenTheirListsInThePlayListBox) {
  struct Case {
    bool Punt;
    int Quarter;
    int Own;
    int Theirs;
    bool Opens;  // else a beep and no list
    const char* FirstRow;
    const char* Code;  // the call a click on the first row hands over
  };
  const Case cases[] = {
      {true, 2, 0, 0, true, "Punt Deep", "PUNTDEEP"},   {true, 5, 0, 3, false, "", ""},
      {true, 5, 3, 3, true, "Punt Deep", "PUNTDEEP"},   {false, 5, 0, 3, true, "Field Goal", "FIELDGOAL"},
      {false, 5, 0, 4, false, "", ""},                  {false, 1, 7, 0, true, "Field Goal", "FIELDGOAL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Punt ? "punt" : "field goal") + " in quarter " + std::to_string(c.Quarter) + " at " +
                 std::to_string(c.Own) + "-" + std::to_string(c.Theirs));
    prompt_ = ScriptedPrompter();
    handedOver_ = 0;
    OffensivePanelForm& f = *panel_;
    W().play.Quarter = c.Quarter;
    W().play.Down = 4;
    W().play.YardsToGoal = 30;
    W().game.Score[1] = c.Own;
    W().game.Score[2] = c.Theirs;
    f.ClosePlayListBox();
    f.PuntCommand.Enabled = f.FgCommand.Enabled = true;
    f.HurryCheck.Enabled = false;
    if (c.Punt) f.PuntCommand_Click();
    else f.FgCommand_Click();
    EXPECT_EQ(prompt_.Beeps, c.Opens ? 0 : 1);
    EXPECT_EQ(f.PlayListBox.Visible, c.Opens);
    if (!c.Opens) continue;
    const Side& side = S(1);
    const int kicker = c.Punt ? side.Punter : side.FieldGoalKicker;
    EXPECT_EQ(f.PlayListLabel.Caption, panel::FirstNameOf(side, kicker) + " " + SurnameOf(side, kicker) + (c.Punt ? " P" : " K"));
    EXPECT_EQ(f.PlayList.Items.size(), c.Punt ? 5u : 4u);
    EXPECT_EQ(f.PlayList.Items[0].rfind(c.FirstRow, 0), 0u) << f.PlayList.Items[0];
    EXPECT_EQ(f.OffensePlayListMode, "PLAY");
    f.PlayList_Click(0);
    EXPECT_EQ(handedOver_, 1);
    EXPECT_EQ(W().play.OffensivePlayCall, c.Code);
  }
}

// A kick button that opens its list first closes the list still open and the combination-pass
// frame; the field-goal button drops the frame before its question about the time left, so a
// No leaves the frame closed and the open list as it was; a beep leaves both.
TEST_F(OffensivePanel, KickButtonsCloseTheOpenListAndTheComboFrameFirst) {
  struct Case {
    const char* What;
    bool Punt;
    int Quarter;
    long Seconds;
    int Theirs;
    int Answer;  // to the question about the time left (0: none asked)
    bool FrameLeft;
    int ListsClosed;
  };
  const Case cases[] = {
      {"the punt list", true, 2, 600, 0, 0, false, 1},
      {"the field-goal list", false, 2, 600, 0, 0, false, 1},
      {"the field goal refused for the time left", false, 4, 20, 0, MsgNo, false, 0},
      {"the field goal that cannot help in overtime", false, 5, 600, 4, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    prompt_ = ScriptedPrompter();
    OffensivePanelForm& f = *panel_;
    int closed = 0;
    f.HideBoxScorePanel = [&closed] { ++closed; };
    W().play.Quarter = c.Quarter;
    W().game.QuarterSecondsLeft = c.Seconds;
    W().play.Down = 4;
    W().play.YardsToGoal = 30;
    W().game.Score[1] = 0;
    W().game.Score[2] = c.Theirs;
    f.PuntCommand.Enabled = f.FgCommand.Enabled = true;
    f.HurryCheck.Enabled = c.Answer != 0;
    if (c.Answer != 0) prompt_.Expect(c.Answer);
    f.PlayListBox.Visible = true;
    f.ComboPassFrame.Visible = true;
    if (c.Punt) f.PuntCommand_Click();
    else f.FgCommand_Click();
    EXPECT_EQ(f.ComboPassFrame.Visible, c.FrameLeft);
    EXPECT_EQ(closed, c.ListsClosed);
    EXPECT_TRUE(f.PlayListBox.Visible);
    f.HideBoxScorePanel = nullptr;
  }
}

// The punt list's header names the receiving side's return men: one deep with his longest
// return or his touchdowns, two deep with both averages; a game plan's odd count reads as one.
TEST_F(OffensivePanel, ThePuntListsHeaderNamesTheReturnMen) {
  World& w = W();
  Side& r = S(2);
  ASSERT_NE(r.PuntReturner1, r.PuntReturner2);
  StatLine& first = r.StatLines[1][r.PuntReturner1];
  StatLine& second = r.StatLines[1][r.PuntReturner2];
  first.PuntReturns = 20;
  first.PuntReturnYards = 250;
  first.PuntReturnLong = 45;
  second.PuntReturns = 0;
  const std::string team = Trim(r.SideTeamHeader.Abbreviation.Get()) + ": ";
  const std::string one = SurnameOf(r, r.PuntReturner1);
  const std::string two = SurnameOf(r, r.PuntReturner2);
  struct Case {
    int Deep;
    int Touchdowns;
    std::string Header;
  };
  for (const Case& c : {Case{1, 0, team + one + "   12.5, Long 45   "}, Case{1, 2, team + one + "   12.5, 2 Td   "},
                        Case{3, 0, team + one + "   12.5, Long 45   "},
                        Case{2, 0, team + one + " 12.5, " + two + " 0.0   "}}) {
    SCOPED_TRACE(c.Header);
    w.league.GamePlans[r.SideTeamNumber].DeepPuntReturners = static_cast<std::uint8_t>(c.Deep);
    first.PuntReturnTouchdowns = static_cast<std::uint8_t>(c.Touchdowns);
    EXPECT_EQ(ShowPuntChoices(w).Header, c.Header);
  }
}

// Over the internet the field-goal button and the special formations are this machine's only
// in its turn.
TEST_F(OffensivePanel, TheFieldGoalListAndSpecialFormationsWaitForTheTurn) {
  for (int turn : {0, 1}) {
    SCOPED_TRACE(turn);
    OffensivePanelForm& f = *panel_;
    W().net.InternetHosting = "Y";
    W().net.InternetMyTurn = turn;
    W().play.Quarter = 1;
    W().play.SpecialFormation = 0;
    f.ClosePlayListBox();
    f.FgCommand.Enabled = true;
    f.HurryCheck.Enabled = false;
    f.FgCommand_Click();
    EXPECT_EQ(f.PlayListBox.Visible, turn == 1);
    f.SpecialFormationsList_Click(5);
    EXPECT_EQ(W().play.SpecialFormation, turn == 1 ? 5 : 0);
  }
}

// "No Play" lets the clock run: asked first only while the offence trails, a No keeps the
// panel, a Yes or no question hands "NO-PLAY" to the game.
TEST_F(OffensivePanel, NoPlayAsksOnlyATrailingOffence) {
  struct Case {
    int Offense;
    int Visitor;
    int Home;
    int Answer;  // 0: no question
    bool Called;
  };
  const Case cases[] = {
      {1, 7, 10, MsgNo, false},
      {1, 7, 10, MsgYes, true},
      {2, 7, 10, 0, true},   // leading
      {1, 10, 10, 0, true},  // tied
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Offense) + " " + std::to_string(c.Visitor) + "-" + std::to_string(c.Home));
    prompt_ = ScriptedPrompter();
    handedOver_ = 0;
    OffensivePanelForm& f = *panel_;
    f.NoPlayCommand.Enabled = true;
    f.OffenseFrame.Visible = true;
    W().play.OffenseSide = c.Offense;
    W().play.DefenseSide = 3 - c.Offense;
    W().game.Score[1] = c.Visitor;
    W().game.Score[2] = c.Home;
    W().play.OffensivePlayCall = "SWEEP";
    if (c.Answer != 0) prompt_.Expect(c.Answer);
    f.NoPlayCommand_Click();
    EXPECT_EQ(Texts(), c.Answer == 0 ? std::vector<std::string>{}
                                     : std::vector<std::string>{"Do not call a play? Please confirm. | No Play Call?"});
    EXPECT_EQ(handedOver_, c.Called ? 1 : 0);
    EXPECT_EQ(W().play.OffensivePlayCall, c.Called ? "NO-PLAY" : "SWEEP");
    EXPECT_EQ(f.OffenseFrame.Visible, !c.Called);
  }
  // A disabled button does nothing.
  handedOver_ = 0;
  panel_->NoPlayCommand.Enabled = false;
  panel_->NoPlayCommand_Click();
  EXPECT_EQ(handedOver_, 0);
}

TEST_F(OffensivePanel, ClockControlsShowTheRunoffRangesAndNoPlayItsWindow) {
  struct Case {
    const char* Stopped;
    int Quarter;
    long SecondsLeft;
    const char* League;
    double Slow;
    const char* Frame;
    const char* Hurry;
    const char* SlowCaption;
    bool NoPlay;
    bool Enabled;  // Hurry, Slow and Timeout
  };
  const Case cases[] = {
      {"N", 2, 125, "P", 10.6, "Clock (Next play 20-25)", "Hurry 10-15", "Slow 10", true, true},
      {"N", 2, 125, "C", 10.6, "Clock (Next play 20-25)", "Hurry 10-15", "Slow 10", false, true},
      {"N", 2, 131, "P", 10, "Clock (Next play 20-25)", "Hurry 10-15", "Slow 10", false, true},
      {"N", 4, 130, "P", 10, "Clock (Next play 20-25)", "Hurry 10-15", "Slow 10", true, true},
      {"N", 2, 120, "P", 10, "Clock (Next play 20-25)", "Hurry 10-15", "Slow 10", false, true},
      {"N", 3, 125, "P", 10, "Clock (Next play 20-25)", "Hurry 10-15", "Slow 10", false, true},
      {"N", 1, 31, "P", 31.9, "Clock (Next play 20-25)", "Hurry 10-15", "Slow 31", true, true},
      {"N", 1, 32, "P", 31.9, "Clock (Next play 20-25)", "Hurry 10-15", "Slow 31", false, true},
      {"Y", 2, 125, "P", 10, "Clock Stopped", "", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Stopped) + " quarter " + std::to_string(c.Quarter) + " " + std::to_string(c.SecondsLeft) +
                 " s " + c.League);
    GameState& g = W().game;
    g.ClockStopped = c.Stopped;
    W().play.Quarter = c.Quarter;
    g.QuarterSecondsLeft = c.SecondsLeft;
    W().league.LeagueRules.LeagueType = c.League;
    g.RunoffSecondsLow[0] = 20.7;
    g.RunoffSecondsHigh[0] = 25.2;
    g.RunoffSecondsLow[1] = 10;
    g.RunoffSecondsHigh[1] = 15;
    g.RunoffSecondsLow[3] = 30;
    g.RunoffSecondsHigh[3] = 35;
    g.RunoffSeconds[3] = c.Slow;
    W().play.NoHuddle = "Y";
    W().game.DrivePlays = 3;
    OffensivePanelForm& f = *panel_;
    f.HurryCheck.Caption = f.SlowCheck.Caption = "";
    f.ShowOffensivePlayCallingBox();
    EXPECT_EQ(f.ClockRunningFrame.Caption, c.Frame);
    EXPECT_EQ(f.NoPlayCommand.Enabled, c.NoPlay);
    EXPECT_EQ(f.HurryCheck.Enabled, c.Enabled);
    EXPECT_EQ(f.SlowCheck.Enabled, c.Enabled);
    EXPECT_EQ(f.OffenseTimeoutCommand.Enabled, c.Enabled);
    EXPECT_EQ(W().play.NoHuddle, c.Enabled ? "Y" : "N");  // a stopped clock ends the no-huddle series
    if (c.Enabled) {
      EXPECT_EQ(f.HurryCheck.Caption, c.Hurry);
      EXPECT_EQ(f.HurryCheck.ToolTip, " Hurry Offense: Next play starts in 10-15 seconds");
      EXPECT_EQ(f.SlowCheck.Caption, c.SlowCaption);
      EXPECT_EQ(f.SlowCheck.ToolTip, " Slow Offense: Next play starts in 30-35 seconds");
      EXPECT_EQ(g.RunoffSecondsLow[0], 20);  // cut to whole seconds
      EXPECT_EQ(g.RunoffSecondsHigh[0], 25);
    }
  }
}

TEST_F(OffensivePanel, TheClockLabelShowsLateInAHalfInTheClocksColours) {
  struct Case {
    int Quarter;
    long SecondsLeft;
    const char* Stopped;
    bool Shown;
    const char* Caption;
    bool Timeout;
  };
  const Case cases[] = {
      {2, 149, "N", true, "Clock Running 2:29", true},  {2, 150, "N", false, "Clock Running 2:30", false},
      {4, 100, "Y", true, "Clock Stopped 1:40", false}, {3, 100, "N", false, "Clock Running 1:40", false},
      {1, 59, "N", true, "Clock Running 0:59", false},  {1, 60, "N", false, "Clock Running 1:00", false},
      {5, 12, "N", true, "Clock Running 0:12", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("quarter " + std::to_string(c.Quarter) + " " + std::to_string(c.SecondsLeft) + " s " + c.Stopped);
    W().play.Quarter = c.Quarter;
    W().game.QuarterSecondsLeft = c.SecondsLeft;
    W().game.ClockStopped = c.Stopped;
    Control label;
    Control timeout;
    ShowOffenseClockLabel(W(), label, timeout, false);
    EXPECT_EQ(label.Visible, c.Shown);
    EXPECT_EQ(label.Caption, c.Caption);
    const bool running = std::string(c.Stopped) == "N";
    EXPECT_EQ(label.BackColor, running ? Rgb(0, 255, 0) : Rgb(255, 0, 0));
    EXPECT_EQ(label.ForeColor, running ? kBlack : kWhite);
    EXPECT_EQ(timeout.Visible, c.Timeout);
    EXPECT_EQ(timeout.Caption, "Timeout");
    EXPECT_FALSE(timeout.Enabled);  // as the panel's timeout button
  }
}

// Over the internet the running clock's timeout button stands only on the machine that coaches
// the side to call: the offence's in "OFFENSE", the defence's in "DEFENSE"; elsewhere (a kick
// return) the button keeps to the clock alone.
TEST_F(OffensivePanel, TheRunningClocksTimeoutIsOnlyOnTheCallingSidesMachine) {
  struct Case {
    const char* Name;
    const char* Situation;
    const char* Hosting;
    const char* Client;
    int MachineSide;
    bool Timeout;
  };
  const Case cases[] = {
      {"NoInternet", "OFFENSE", "N", "N", 0, true},
      {"HostsOffence", "OFFENSE", "Y", "N", 1, true},
      {"HostWatchesTheClientsOffence", "OFFENSE", "Y", "N", 2, false},
      {"ClientsOffence", "OFFENSE", "N", "Y", 1, true},
      {"ClientWatchesTheHostsOffence", "OFFENSE", "N", "Y", 2, false},
      {"HostsDefence", "DEFENSE", "Y", "N", 2, true},
      {"HostWatchesTheClientsDefence", "DEFENSE", "Y", "N", 1, false},
      {"ClientsDefence", "DEFENSE", "N", "Y", 2, true},
      {"ClientWatchesTheHostsDefence", "DEFENSE", "N", "Y", 1, false},
      {"AReturnKeepsToTheClock", "PUNTRETURN", "Y", "N", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    W().play.Quarter = 4;
    W().game.QuarterSecondsLeft = 100;
    W().game.ClockStopped = "N";
    W().game.GameSituation = c.Situation;
    W().net.InternetHosting = c.Hosting;
    W().net.InternetClientConnected = c.Client;
    W().net.InternetHostSide = std::string(c.Hosting) == "Y" ? c.MachineSide : 0;
    W().net.InternetClientSide = std::string(c.Client) == "Y" ? c.MachineSide : 0;
    Control label;
    Control timeout;
    ShowOffenseClockLabel(W(), label, timeout, true);
    EXPECT_TRUE(label.Visible);
    EXPECT_EQ(timeout.Visible, c.Timeout);
    EXPECT_EQ(timeout.Caption, std::string(c.Situation) == "PUNTRETURN" ? "" : "Timeout");
  }
}

// A person's game plan may ask for the shotgun in a down and distance: the panel lines up in it
// once a play (switched off again it stays off within the play), never while the offence leads
// in the fourth quarter, and not for the computer's coach.
TEST_F(OffensivePanel, TheGamePlansShotgunForAPersonOnceAPlay) {
  World& w = W();
  OffensivePanelForm& f = *panel_;
  GamePlanRecord& plan = w.league.GamePlans[S(1).SideTeamNumber];
  for (int t = 1; t <= 7; ++t)
    for (int d = 1; d <= 4; ++d) plan.HumanShotgunFlags.At(t, d) = 0;
  plan.HumanShotgunFlags.At(4, 3) = 1;  // 3rd and 6 to 8
  struct Case {
    const char* Name;
    const char* Coach;
    int Down, ToGo, Quarter, Own, Theirs;
    const char* Shotgun;
  };
  for (const Case& c : {Case{"ThirdAndSeven", "H", 3, 7, 2, 0, 0, "Y"}, Case{"ThirdAndFive", "H", 3, 5, 2, 0, 0, "N"},
                        Case{"SecondAndSeven", "H", 2, 7, 2, 0, 0, "N"}, Case{"LeadingInTheFourth", "H", 3, 7, 4, 10, 7, "N"},
                        Case{"TrailingInTheFourth", "H", 3, 7, 4, 7, 10, "Y"}, Case{"LeadingInTheThird", "H", 3, 7, 3, 10, 7, "Y"},
                        Case{"TheComputersCoach", "C", 3, 7, 2, 0, 0, "N"}}) {
    SCOPED_TRACE(c.Name);
    S(1).SideCoachType = c.Coach;
    w.play.Down = c.Down;
    w.play.YardsToGo = c.ToGo;
    w.play.Quarter = c.Quarter;
    w.game.Score[1] = c.Own;
    w.game.Score[2] = c.Theirs;
    w.play.ShotgunFlag = "N";
    ++w.game.PlayCount;  // a new play
    f.ShowOffensivePlayCallingBox();
    EXPECT_EQ(w.play.ShotgunFlag, c.Shotgun);
    // Switched off, the panel rebuilt within the play leaves it off.
    w.play.ShotgunFlag = "N";
    f.ShowOffensivePlayCallingBox();
    EXPECT_EQ(w.play.ShotgunFlag, "N");
  }
}

// The preference "Display Offensive Play Box": with "Click Play or Player" a click on a player
// label opens his list and the mouse over it nothing; with "Mouse Over Play or Player" the mouse
// opens it (once for the label it rests on, the field's hover card going) and a click nothing.
TEST_F(OffensivePanel, PlayerListsOpenByClickOrByTheMouseAsThePreferenceSays) {
  World& w = W();
  OffensivePanelForm& f = *panel_;
  int cardsHidden = 0;
  f.HideHoverCard = [&cardsHidden] { ++cardsHidden; };
  struct Case {
    const char* Name;
    int Mode;  // OffensePlayCallList
    bool Click;
    bool Opens;
    int CardsHidden;
  };
  for (const Case& c : {Case{"ClickInClickMode", 0, true, true, 0}, Case{"MouseInClickMode", 0, false, false, 0},
                        Case{"MouseInMouseMode", 1, false, true, 1}, Case{"ClickInMouseMode", 1, true, false, 0}}) {
    SCOPED_TRACE(c.Name);
    w.program.BBsetup.OffensePlayCallList = static_cast<std::uint8_t>(c.Mode);
    f.ShowOffensivePlayCallingBox();
    f.PlayListBox.Visible = false;
    f.OffensePlayListMode = "";
    f.LastPlayerLabelIndex = 0;
    cardsHidden = 0;
    if (c.Click) f.PlayerLabel_Click(3);
    else f.PlayerLabel_MouseMove(3);
    EXPECT_EQ(f.PlayListBox.Visible, c.Opens);
    EXPECT_EQ(f.OffensePlayListMode, c.Opens ? "PLAYER" : "");
    EXPECT_EQ(cardsHidden, c.CardsHidden);
    if (!c.Opens) continue;
    EXPECT_EQ(f.SelectedPlayerSlot, 3);
    // Resting on the same label opens it no further; another label does.
    f.PlayListBox.Visible = false;
    if (!c.Click) {
      f.PlayerLabel_MouseMove(3);
      EXPECT_FALSE(f.PlayListBox.Visible);
      f.PlayerLabel_MouseMove(5);
      EXPECT_TRUE(f.PlayListBox.Visible);
      EXPECT_EQ(f.SelectedPlayerSlot, 5);
    }
  }
  w.program.BBsetup.OffensePlayCallList = 0;
}

// The mouse on a play label takes the field's hover card and the box-score panel away in either
// mode and whether or not it opens a list: the list opens only in mouse mode, on a label other
// than the one it rests on.
TEST_F(OffensivePanel, PlayLabelMouseTakesTheHoverPanelsAway) {
  World& w = W();
  OffensivePanelForm& f = *panel_;
  int cardsHidden = 0;
  int boxesHidden = 0;
  f.HideHoverCard = [&cardsHidden] { ++cardsHidden; };
  f.HideBoxScorePanel = [&boxesHidden] { ++boxesHidden; };
  struct Case {
    const char* Name;
    int Mode;  // OffensePlayCallList
    int Last;  // LastPlayerLabelIndex before the move
    bool Opens;
  };
  for (const Case& c : {Case{"ClickModeOpensNothing", 0, 0, false}, Case{"MouseModeNewLabelOpens", 1, 0, true},
                        Case{"MouseModeSameLabelOpensNothing", 1, 11, false}}) {
    SCOPED_TRACE(c.Name);
    w.program.BBsetup.OffensePlayCallList = static_cast<std::uint8_t>(c.Mode);
    f.ShowOffensivePlayCallingBox();
    f.PlayListBox.Visible = false;
    f.LastPlayerLabelIndex = c.Last;
    cardsHidden = boxesHidden = 0;
    f.OffLabel_MouseMove(11);
    EXPECT_EQ(cardsHidden, 1);
    EXPECT_EQ(boxesHidden, 1);
    EXPECT_EQ(f.PlayListBox.Visible, c.Opens);
  }
  f.HideHoverCard = nullptr;
  f.HideBoxScorePanel = nullptr;
  w.program.BBsetup.OffensePlayCallList = 0;
}

// A player label's tip names him and his usage status in what his real season has: a back who
// ran and caught, a quarterback who also ran, a receiver who only caught.
TEST_F(OffensivePanel, PlayerLabelsTipTheirUsageStatus) {
  World& w = W();
  OffensivePanelForm& f = *panel_;
  for (int slot = 1; slot <= 6; ++slot) {
    SCOPED_TRACE(slot);
    const int player = Offence(slot);
    StatLine& real = S(1).StatLines[1][player];
    real.RushAttempts = static_cast<std::int16_t>(slot == 1 || slot == 6 ? 80 : 0);
    real.Receptions = static_cast<std::uint8_t>(slot <= 5 ? 30 : 0);
    real.PassAttempts = static_cast<std::int16_t>(slot == 6 ? 300 : 0);
  }
  f.ShowOffensivePlayCallingBox();
  for (int slot : {1, 3, 6}) {
    SCOPED_TRACE(slot);
    const int player = Offence(slot);
    const UsageCells cells = PlayerUsageCells(w, 1, player);
    std::string tip = Trim(S(1).PlayerFirstName[player]) + " " + SurnameOf(S(1), player) + " Usage Status:  ";
    if (slot == 1) tip += "Rushing:" + cells.Run + "   Receiving:" + cells.Rec;
    if (slot == 3) tip += "   Receiving:" + cells.Rec;
    if (slot == 6) tip += "Rushing:" + cells.Run + "   Passing:" + cells.Pass;
    EXPECT_EQ(f.PlayerLabel[slot].ToolTip, Trim(tip) + " ");
  }
}

TEST_F(OffensivePanel, OverusedPlaysWarmTheirLabels) {
  int trapLeft = 0;
  int sweepLeft = 0;
  for (int i = 11; i <= 64; ++i) {
    if (panel_->OffLabel[i].Caption == "Trap-L") trapLeft = i;
    if (panel_->OffLabel[i].Caption == "Sweep-L") sweepLeft = i;
  }
  ASSERT_GT(trapLeft, 0);
  ASSERT_GT(sweepLeft, 0);
  struct Case {
    long Traps;  // of 20 runs in 20 plays
    long Back;
    const char* Tip;
  };
  const Case cases[] = {
      {8, kWhite, ""},
      {9, Rgb(238, 232, 170), " Warning: Close To Abusing This Play "},
      {10, Rgb(244, 164, 96), " Abused Play - Defense Aware! "},
      {11, Rgb(205, 92, 92), " Extremely Abused Play - Defense Aware! "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Traps) + " traps");
    Side& off = S(1);
    off.GameOffensePlays = 20;
    off.GameRunPlays = 20;
    off.GamePassPlays = 0;
    off.GameRunsByKind[1] = c.Traps;
    off.GameRunsByKind[3] = 0;
    W().game.PlayCallOveruseScale = 1;
    PlayState& p = W().play;
    p.TrackerPlayCall = "SWEEP";
    p.TrackerRoute = "FLY";
    p.TrackerPenalty = 2;
    p.ExpectedRunPercent = 47;
    panel_->ShowOffensivePlayCallingBox();
    EXPECT_EQ(panel_->OffLabel[trapLeft].BackColor, c.Back);
    EXPECT_EQ(panel_->OffLabel[trapLeft].ToolTip, c.Tip);
    EXPECT_EQ(panel_->OffLabel[sweepLeft].BackColor, kWhite);  // no sweeps run
    // The tracker's working values are the play's, untouched by the colouring.
    EXPECT_EQ(p.TrackerPlayCall, "SWEEP");
    EXPECT_EQ(p.TrackerRoute, "FLY");
    EXPECT_EQ(p.TrackerPenalty, 2);
    EXPECT_EQ(p.ExpectedRunPercent, 47);
  }
}

// The basic categories read grey and slanted, the plays upright; the play list's close and
// expand marks take the offence's text colour.
TEST_F(OffensivePanel, BasicCategoriesAreSlantedAndTheListMarksTakeTheTeamsText) {
  const long text = W().league.TeamMisc[S(1).SideTeamNumber].HomeForeColor.Get();
  ASSERT_NE(text, kBlack);
  panel_->ShowOffensivePlayCallingBox();
  struct Case {
    int Label;
    bool Italic;
    long Back;
  };
  for (const Case& c : {Case{1, true, 14737632}, Case{10, true, 14737632}, Case{11, false, kWhite}}) {
    SCOPED_TRACE(c.Label);
    EXPECT_EQ(panel_->OffLabel[c.Label].FontItalic, c.Italic);
    EXPECT_EQ(panel_->OffLabel[c.Label].BackColor, c.Back);
    EXPECT_EQ(panel_->OffLabel[c.Label].ForeColor, kBlack);
  }
  EXPECT_EQ(panel_->XPlayBoxCommand.ForeColor, text);
  EXPECT_EQ(panel_->ExpandedLabel.ForeColor, text);
}

TEST_F(OffensivePanel, TheFormationListFollowsTheTempoAndWhatOpensIt) {
  struct Case {
    const char* Stopped;
    int Saved;  // the tempo the person chose
    const char* NoHuddle;
    const char* FirstDown;
    int Injury;
    const char* OutOfBounds;
    int Tempo;  // the tempo the panel ends with
    bool Open;
  };
  const Case cases[] = {
      {"N", 0, "N", "", 0, "N", 0, true},       {"N", 1, "N", "", 0, "N", 1, false},
      {"N", 1, "N", "GOOD", 0, "N", 1, true},   {"N", 1, "N", "SHORT", 0, "N", 1, true},
      {"N", 1, "N", "AUTOMATIC", 0, "N", 1, false}, {"N", 0, "Y", "", 0, "N", 0, false},
      {"N", 0, "Y", "", 1, "N", 0, true},       {"N", 3, "Y", "", 0, "Y", 3, true},
      {"Y", 1, "N", "", 0, "N", 0, true},       {"N", 3, "N", "", 0, "N", 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Stopped) + " tempo " + std::to_string(c.Saved) + " no huddle " + c.NoHuddle + " " +
                 c.FirstDown + " injury " + std::to_string(c.Injury) + " out " + c.OutOfBounds);
    PlayState& p = W().play;
    W().game.ClockStopped = c.Stopped;
    W().game.SavedRunoffOption = c.Saved;
    W().game.DrivePlays = 3;
    p.OffenseTempo = c.Saved;
    p.NoHuddle = c.NoHuddle;
    p.FirstDownCall = c.FirstDown;
    p.InjuryLineupChanged = c.Injury;
    p.LastPlayOutOfBounds = c.OutOfBounds;
    OffensivePanelForm& f = *panel_;
    f.ShowOffensivePlayCallingBox();
    EXPECT_EQ(p.OffenseTempo, c.Tempo);
    EXPECT_EQ(f.HurryTicked, c.Tempo == 1);
    EXPECT_EQ(f.SlowTicked, c.Tempo == 3);
    EXPECT_EQ(f.OffensePlatoonList.Enabled, c.Open);
    EXPECT_EQ(f.OffenseLineupCommand.Enabled, c.Open);
    ASSERT_EQ(f.OffensePlatoonList.Items.size(), 13u);
    EXPECT_EQ(f.OffensePlatoonList.Items[2], W().program.Formations.OffenseFormationNames[3]);
    EXPECT_EQ(f.OffensePlatoonList.ListIndex, 2);  // the called formation 3
  }
  // The title's down and distance comes after the clock.
  W().game.QuarterSecondsLeft = 252;
  W().play.Down = 3;
  W().play.YardsToGo = 7;
  panel_->OffensePlatoonList.Left = 65;
  panel_->OffensePlatoonList.Width = 1108;
  panel_->OffPlayCallTeamLabel.Top = 60;
  panel_->OffPlayCallTeamLabel.Height = 300;
  panel_->OffPlayCallTeamLabel.FontSize = 10;
  panel_->ShowOffensivePlayCallingBox();
  EXPECT_EQ(panel_->OffenseDownAndDistanceLabel.Caption, "4:12  |  3rd-7");
  // It stands over the formation list, as wide as the list, in the title's font and height.
  const Control& label = panel_->OffenseDownAndDistanceLabel;
  EXPECT_DOUBLE_EQ(label.Left, 65);
  EXPECT_DOUBLE_EQ(label.Width, 1108);
  EXPECT_DOUBLE_EQ(label.Top, 60);
  EXPECT_DOUBLE_EQ(label.Height, 300);
  EXPECT_DOUBLE_EQ(label.FontSize, 10);
}

TEST_F(OffensivePanel, NoHuddleAndHurryLineUpAsTheLastPlay) {
  struct Case {
    const char* Name;
    bool Hurry;           // else the No Huddle label
    int LastFormation;
    bool Hurt;            // a player of the last lineup is out
    int Injury;           // InjuryLineupChanged
    int Formation;        // the formation the offence ends in
    bool Taken;
  };
  const Case cases[] = {
      {"no huddle", false, 5, false, 0, 5, true},
      {"no huddle after an injury change", false, 5, false, 1, 5, true},
      {"no huddle with a player out", false, 5, true, 0, 3, false},
      {"no huddle after a formation outside 1..12", false, 13, false, 0, 1, true},
      {"hurry", true, 7, false, 0, 7, true},
      {"hurry with a player out", true, 7, true, 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    prompt_ = ScriptedPrompter();
    PlayState& p = W().play;
    W().game.ClockStopped = "N";
    W().game.DrivePlays = 3;
    W().game.SavedRunoffOption = 3;
    p.OffensiveFormation = 3;
    p.NoHuddle = "N";
    p.OffenseTempo = 3;
    p.InjuryLineupChanged = c.Injury;
    p.PlaysOut[1][Offence(4)] = 0;
    OffensivePanelForm& f = *panel_;
    f.ShowOffensivePlayCallingBox();
    ASSERT_TRUE(f.SlowTicked);
    f.LastPlayOffenseFormation = c.LastFormation;
    for (int slot = 1; slot <= 11; ++slot) f.LastPlayOffenseLineup[slot] = Offence(12 - slot);
    if (c.Hurt) p.PlaysOut[1][Offence(4)] = 2;
    if (c.Hurry) f.HurryCheck_Click(true);
    else f.OffOption_Click(14);
    EXPECT_EQ(Texts(), c.Taken ? std::vector<std::string>{}
                               : std::vector<std::string>{"You may not make this selection after an injury! | "
                                                          "You may not make this selection after an injury!"});
    EXPECT_EQ(p.OffensiveFormation, c.Formation);
    EXPECT_EQ(f.OffensePlatoonList.ListIndex, c.Formation - 1);
    if (c.Hurry) {
      EXPECT_EQ(f.HurryTicked, c.Taken);
      EXPECT_EQ(p.OffenseTempo, c.Taken ? 1 : 3);
    } else {
      EXPECT_EQ(p.NoHuddle, c.Taken ? "Y" : "N");
      EXPECT_EQ(p.OffenseTempo, c.Taken ? 0 : 3);  // a slow tempo ends with a no-huddle snap
      EXPECT_EQ(f.SlowTicked, !c.Taken);
    }
    if (!c.Taken) continue;
    EXPECT_EQ(S(1).OffenseLineups[c.Formation][2], f.LastPlayOffenseLineup[2]);
    EXPECT_EQ(S(1).OffenseLineups[c.Formation][11], f.LastPlayOffenseLineup[11]);
    EXPECT_EQ(f.OffensePlatoonList.Enabled, c.Injury == 1);
  }
  // Switching the no-huddle off opens the formation list again.
  W().play.NoHuddle = "Y";
  W().play.InjuryLineupChanged = 0;
  panel_->ShowOffensivePlayCallingBox();
  ASSERT_FALSE(panel_->OffensePlatoonList.Enabled);
  panel_->OffOption_Click(14);
  EXPECT_EQ(W().play.NoHuddle, "N");
  EXPECT_TRUE(panel_->OffensePlatoonList.Enabled);
}

// The options that move a player on the field (the quarterback's shotgun or pistol, the tight
// end's side, the back's counter step) redraw the field and place the skill pictures again; the
// shotgun and the pistol drop the I-formation through its list; the others leave the field.
TEST_F(OffensivePanel, OptionsThatMoveAPlayerRedrawTheField) {
  struct Case {
    const char* What;
    int Option;
    int Special;  // set through the list before the click
    int Redraws;  // the skill pictures placed again after the click
    const char* Shotgun;
    int Pistol;
    int SpecialAfter;
    int Beeps;
  };
  const Case cases[] = {
      {"shotgun", 1, 0, 1, "Y", 0, 0, 0},
      {"shotgun from the I-formation", 1, 1, 2, "Y", 0, 0, 0},
      {"pistol", 3, 0, 1, "N", 1, 0, 0},
      {"pistol from the I-formation", 3, 1, 2, "N", 1, 0, 0},
      {"pistol under a direct snap", 3, 5, 0, "Y", 0, 5, 1},
      {"strong side", 12, 0, 1, "N", 0, 0, 0},
      {"run counter", 4, 0, 1, "N", 0, 0, 0},
      {"motion", 8, 0, 0, "N", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    prompt_ = ScriptedPrompter();
    PlayState& p = W().play;
    OffensivePanelForm& f = *panel_;
    p.SpecialFormation = 0;
    p.ShotgunFlag = "N";
    p.PistolFlag = 0;
    p.StrongSide = "R";
    f.ShowOffensivePlayCallingBox();
    if (c.Special != 0) f.SpecialFormationsList_Click(c.Special);
    ASSERT_EQ(p.SpecialFormation, c.Special);
    if (c.Special != 5) p.ShotgunFlag = "N";
    int redraws = 0;
    f.SkillPicturesMoved = [&redraws] { ++redraws; };
    const std::string strongBefore = p.StrongSide.Str();
    f.OffOption_Click(c.Option);
    f.SkillPicturesMoved = nullptr;
    EXPECT_EQ(redraws, c.Redraws);
    EXPECT_EQ(p.ShotgunFlag, c.Shotgun);
    EXPECT_EQ(p.PistolFlag, c.Pistol);
    EXPECT_EQ(p.SpecialFormation, c.SpecialAfter);
    EXPECT_EQ(f.SpecialFormationsList.ListIndex, c.SpecialAfter);
    EXPECT_EQ(prompt_.Beeps, c.Beeps);
    EXPECT_EQ(p.StrongSide == strongBefore, c.Option != 12);
  }
}

// The tempo boxes rebuild the panel: a hurry disables the specials, the combination pass and
// the formation list and ends the slow tempo; the slow box unticks the hurry and opens them
// again; unticking returns to the normal tempo. A hurry after a formation the list does not
// hold takes formation 1 with the special formation a picked two-back formation would.
TEST_F(OffensivePanel, TempoBoxesRebuildThePanel) {
  enum Click { Hurry, Slow, NoSlow };
  struct Case {
    const char* What;
    std::vector<Click> Clicks;
    int LastFormation;
    int Tempo;
    bool HurryTicked, SlowTicked;
    bool Open;  // "Specials", " Combo Pass" and the formation list enabled
    int Special;
  };
  const Case cases[] = {
      {"hurry", {Hurry}, 3, 1, true, false, false, 0},
      {"slow after a hurry", {Hurry, Slow}, 3, 3, false, true, true, 0},
      {"slow unticked", {Slow, NoSlow}, 3, 0, false, false, true, 0},
      {"hurry after a formation outside the list", {Hurry}, 14, 1, true, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    prompt_ = ScriptedPrompter();
    PlayState& p = W().play;
    W().game.ClockStopped = "N";
    W().game.DrivePlays = 3;
    W().game.SavedRunoffOption = 0;
    W().league.GamePlans[S(1).SideTeamNumber].DefaultTwoBackSet = 1;
    p.OffensiveFormation = 3;
    p.SpecialFormation = 0;
    p.NoHuddle = "N";
    p.OffenseTempo = 0;
    p.InjuryLineupChanged = 0;
    OffensivePanelForm& f = *panel_;
    f.ShowOffensivePlayCallingBox();
    ASSERT_TRUE(f.SpecialsPlayLabel.Enabled);
    f.LastPlayOffenseFormation = c.LastFormation;
    for (int slot = 1; slot <= 11; ++slot) f.LastPlayOffenseLineup[slot] = 0;
    for (Click click : c.Clicks) {
      if (click == Hurry) f.HurryCheck_Click(true);
      if (click == Slow) f.SlowCheck_Click(true);
      if (click == NoSlow) f.SlowCheck_Click(false);
    }
    EXPECT_EQ(p.OffenseTempo, c.Tempo);
    EXPECT_EQ(W().game.SavedRunoffOption, c.Tempo);
    EXPECT_EQ(f.HurryTicked, c.HurryTicked);
    EXPECT_EQ(f.SlowTicked, c.SlowTicked);
    EXPECT_EQ(f.SpecialsPlayLabel.Enabled, c.Open);
    EXPECT_EQ(f.ComboPassLabel.Enabled, c.Open);
    EXPECT_EQ(f.OffensePlatoonList.Enabled, c.Open);
    EXPECT_EQ(p.SpecialFormation, c.Special);
    EXPECT_TRUE(prompt_.Shown().empty());
  }
}

// The hard count is refused with a beep in a hurry-up or no-huddle series unless an injury
// opened the lineup; taken, it asks whether to take the delay. After any option the "Lineups"
// button follows the formation list.
TEST_F(OffensivePanel, HardCountInAHurryOnlyAfterAnInjury) {
  struct Case {
    const char* What;
    int Tempo;
    const char* NoHuddle;
    int Injury;
    int Answer;  // to the delay question (0: refused with a beep)
    int HardCount, TakeDelay;
  };
  const Case cases[] = {
      {"normal tempo, delay taken", 0, "N", 0, MsgYes, 1, 1},
      {"normal tempo, no delay", 0, "N", 0, MsgNo, 1, 0},
      {"hurry", 1, "N", 0, 0, 0, 0},
      {"no huddle", 0, "Y", 0, 0, 0, 0},
      {"hurry after an injury", 1, "N", 1, MsgYes, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    prompt_ = ScriptedPrompter();
    PlayState& p = W().play;
    OffensivePanelForm& f = *panel_;
    W().game.ClockStopped = "N";
    p.HardCount = 0;
    p.HardCountTakeDelay = 0;
    p.OffenseTempo = c.Tempo;
    p.NoHuddle = c.NoHuddle;
    p.InjuryLineupChanged = c.Injury;
    W().game.DrivePlays = 3;
    W().game.SavedRunoffOption = c.Tempo;
    f.ShowOffensivePlayCallingBox();  // the looks from the flags
    ASSERT_EQ(p.OffenseTempo, c.Tempo);
    ASSERT_FALSE(f.OptionOn(11));
    f.OffOption[11].Enabled = true;
    f.OffensePlatoonList.Enabled = false;
    f.OffenseLineupCommand.Enabled = true;
    if (c.Answer != 0) prompt_.Expect(c.Answer);
    f.OffOption_Click(11);
    EXPECT_EQ(prompt_.Beeps, c.Answer == 0 ? 1 : 0);
    EXPECT_EQ(prompt_.Shown().size(), c.Answer == 0 ? 0u : 1u);
    EXPECT_EQ(p.HardCount, c.HardCount);
    EXPECT_EQ(p.HardCountTakeDelay, c.TakeDelay);
    EXPECT_EQ(f.OptionOn(11), c.HardCount == 1);
    EXPECT_EQ(f.OffenseLineupCommand.Enabled, c.Answer == 0);
  }
}

}  // namespace
}  // namespace tf::test
