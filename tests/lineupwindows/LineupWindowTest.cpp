// The lineup window's offense and defense pages: who is eligible, the starters' and the
// ranked substitutes' cells, the substitutes grid, and the double-click that puts a
// substitute in for now or for good.

#include "lineupwindows/LineupWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "LineupWindowsWorld.h"
#include "fixtures/TempFolder.h"
#include "model/Windows.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::WindowSide;

constexpr int kQbSlot = 6;
constexpr int kQbRow = kQbSlot - 1;

// Slot 1 the starting quarterback (stored in slot 6 of formation 1), 2 and 3 backups of equal
// standing, 4 an injured one ranked first on the chart, 5 a guard who starts at slot 8.
class LineupWindow : public ::testing::Test {
 protected:
  LineupWindow() {
    s.AddNamed(1, "QB", "Starter");
    s.ratings(1).DepthQB = 10;
    s.AddNamed(2, "QB", "Backup");
    s.ratings(2).DepthQB = 9;
    s.AddNamed(3, "QB", "Third");
    s.ratings(3).DepthQB = 9;
    s.AddNamed(4, "QB", "Hurt");
    s.ratings(4).DepthQB = 10;
    s.player(4).InjuryGames = 2;
    s.AddNamed(5, "G", "Guard");
    s.extra(5).RunBlock = 7;
    s.extra(5).PassBlock = 8;
    for (int p = 1; p <= 5; ++p) {
      s->play.Energy[1][p] = 100;
      for (int i = 1; i <= 5; ++i) s.usage(p).OffensiveUsage[i] = 1;
    }
    s.side().OffenseSlotByPlayer[1][1] = kQbSlot;
    s.side().OffenseLineups[1][kQbSlot] = 1;
    s.side().OffenseSlotByPlayer[1][5] = 8;
    s.side().OffenseLineups[1][8] = 5;
    s.side().SideTeamHeader.City = "Harbor City";
  }

  LineupWindowForm& Open() {
    form = std::make_unique<LineupWindowForm>(*s);
    form->Form_Load();
    form->Form_Activate();
    return *form;
  }

  std::vector<int> Substitutes(int row) {
    std::vector<int> out;
    for (int c = 4; c < LineupWindowForm::kColumns; ++c)
      if (int p = form->GridCellPlayer[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)]; p != 0) out.push_back(p);
    return out;
  }

  WindowSide s;
  std::unique_ptr<LineupWindowForm> form;
};

TEST_F(LineupWindow, StartersAndSubstitutesOutsideAGame) {
  s->play.Energy[1][3] = 80.5;
  LineupWindowForm& f = Open();
  ASSERT_EQ(f.Grid.size(), 11u);
  EXPECT_EQ(f.Grid[kQbRow][0], "QB");
  EXPECT_EQ(f.Grid[kQbRow][1], LeftAlign("Starter", 17) + " ");
  EXPECT_EQ(f.Grid[kQbRow][2], "Pass   0   0.0");
  EXPECT_EQ(f.Grid[7][1], LeftAlign("Guard", 17) + " ");
  EXPECT_EQ(f.Grid[7][2], "Blk 7.5");
  // Outside a game the injured player is eligible; he leads on the chart, then the two of
  // equal score in roster order.
  EXPECT_EQ(Substitutes(kQbRow), (std::vector<int>{4, 2, 3}));
  EXPECT_EQ(f.Grid[kQbRow][4], "QB " + LeftAlign("Hurt", 13) + "   0   0.0 Inj-2");
  EXPECT_EQ(f.Grid[kQbRow][6], "QB " + LeftAlign("Third", 13) + "   0   0.0 81%");
  EXPECT_EQ(f.PlatoonList.ListIndex, 0);
  EXPECT_EQ(f.PlatoonList.Items[2], " 3> " + s->program.Formations.OffenseFormationNames[3]);
}

struct EligibleCase {
  const char* name;
  const char* kind;  // "" outside a game
  std::vector<int> substitutes;
};

class LineupWindowEligible : public LineupWindow, public ::testing::WithParamInterface<EligibleCase> {};

TEST_P(LineupWindowEligible, InjuredPlayersSitOutOfLeagueGamesOnly) {
  const EligibleCase& c = GetParam();
  if (*c.kind != 0) s.InGame(c.kind);
  s.player(3).InjuryStatus = 99;  // inactive: never listed
  Open();
  EXPECT_EQ(Substitutes(kQbRow), c.substitutes);
}

INSTANTIATE_TEST_SUITE_P(Table, LineupWindowEligible,
                         ::testing::Values(EligibleCase{"Outside", "", {4, 2}}, EligibleCase{"Exhibition", "E", {4, 2}},
                                           EligibleCase{"League", "L", {2}}),
                         test::CaseName());

// The team logo stands in its square box when the team's logo file is usable: a picture name
// of at least 7 characters, a file of at least 50 bytes, a team with a city.
TEST_F(LineupWindow, TheTeamLogoShowsInItsSquareBoxWhenUsable) {
  test::TempFolder logos;
  s->program.TeamLogoFolder = logos.Path();
  std::ofstream(logos.Path() + "Harbor.JPEG") << std::string(50, 'x');
  std::ofstream(logos.Path() + "Hb.jpg") << std::string(60, 'x');
  std::ofstream(logos.Path() + "Hbr.jpg") << std::string(60, 'x');
  std::ofstream(logos.Path() + "Harbor.txt") << std::string(60, 'x');
  std::ofstream(logos.Path() + "Little.jpg") << std::string(49, 'x');
  struct Case {
    const char* file;
    const char* city;
    bool shown;
  } cases[] = {
      {"Harbor.JPEG", "Harbor City", true},
      {"Hbr.jpg", "Harbor City", true},       // a name of 7 characters
      {"Hb.jpg", "Harbor City", false},       // of 6
      {"Harbor.txt", "Harbor City", false},   // not a picture's name
      {"Little.jpg", "Harbor City", false},   // 49 bytes
      {"Absent.jpg", "Harbor City", false},   // no such file
      {"Harbor.JPEG", "", false},             // a team without a city
  };
  for (const Case& c : cases) {
    s->league.TeamMisc[test::kClub].LogoFile = c.file;
    s.side().SideTeamHeader.City = c.city;
    LineupWindowForm& f = Open();
    EXPECT_EQ(f.TeamLogoImage.Visible, c.shown) << c.file << " " << c.city;
    EXPECT_EQ(f.TeamLogoImage.Picture, c.shown ? logos.Path() + c.file : "") << c.file;
    EXPECT_EQ(f.TeamLogoPicture.Width, f.TeamLogoPicture.Height);
    EXPECT_EQ(f.TeamLogoImage.Left, f.TeamLogoPicture.Left);
    EXPECT_EQ(f.TeamLogoImage.Top, f.TeamLogoPicture.Top);
    EXPECT_EQ(f.TeamLogoImage.Width, f.TeamLogoPicture.Width);
  }
}

TEST_F(LineupWindow, HiddenRealStatsLeaveBlockFiguresEmpty) {
  s->league.LeagueRules.HideRealStats = 1;
  LineupWindowForm& f = Open();
  EXPECT_EQ(f.Grid[7][2], "");
  EXPECT_EQ(s->scratch.StatLineMode, 2);
}

TEST_F(LineupWindow, SubstitutesGridListsTheClickedSlot) {
  LineupWindowForm& f = Open();
  f.Grid_Click(kQbRow, 1);
  ASSERT_EQ(f.SubGrid.size(), 4u);
  EXPECT_EQ(f.SubGrid[0][0], "Subs");
  EXPECT_EQ(f.SubGrid[0][1], "Double Click To View");
  EXPECT_EQ(f.SubGrid[1][0], "Al Hurt");
  EXPECT_EQ(f.SubGrid[1][1], "Pass   0   0.0");
  EXPECT_EQ(f.SubGrid[1][2], "Inj-2");
  EXPECT_EQ(f.SubGridPlayer[2], 2);
}

// The player card opened from the substitutes gives the window its activation back as it closes,
// and that activation leaves the display as it was: the formation chosen and the slot's
// substitutes; the activation after it is a whole one again.
TEST_F(LineupWindow, ReturningFromThePlayerCardLeavesTheDisplayAsItWas) {
  LineupWindowForm& f = Open();
  WindowRegistry& windows = s->services.Windows;
  WindowEvents events;
  events.Activate = [&f] { f.Form_Activate(); };
  auto asShownWindow = [&](const std::function<void()>& click) {
    windows.Register(FormId::FBLineup, [&](World&) {
      windows.SetActivation(FormId::FBLineup, [&events] { events.ActivateAgain(); });
      events.Run(click);
    });
    windows.Open(*s, FormId::FBLineup);
  };
  f.PlatoonList.ListIndex = 2;
  f.PlatoonList_Click();
  f.Grid_Click(kQbRow, 1);
  const auto substitutes = f.SubGridPlayer;
  ASSERT_NE(substitutes[2], 0);
  int cards = 0;
  windows.Register(FormId::PLAYERFORM, [&cards](World&) { ++cards; });
  asShownWindow([&f] { f.SubGrid_Click(2); });
  EXPECT_EQ(cards, 1);
  EXPECT_EQ(f.ShownOffenseFormation, 3);
  EXPECT_EQ(f.SubGridPlayer, substitutes);
  EXPECT_EQ(f.ReturningFromPlayerCard, 0);
  // The next activation is a whole one: outside a game the window goes back to formation 1.
  f.Form_Activate();
  EXPECT_EQ(f.ShownOffenseFormation, 1);
}

struct SwapCase {
  const char* name;
  bool inGame;
  int answer;  // 0: no question
  int lineupAfter;
  int storedBackup;
  int storedStarter;
};

class LineupWindowSwap : public LineupWindow, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(LineupWindowSwap, DoubleClickPutsTheSubstituteInForNowOrForGood) {
  const SwapCase& c = GetParam();
  if (c.inGame) {
    s.InGame("E");
    // The starter has already left the slot: the question is asked.
    s.side().OffenseLineups[1][kQbSlot] = 3;
  }
  LineupWindowForm& f = Open();
  const std::vector<int> subs = Substitutes(kQbRow);
  const int column = 4 + static_cast<int>(std::find(subs.begin(), subs.end(), 2) - subs.begin());
  if (c.answer != 0) s.prompter.Expect(c.answer);
  f.Grid_DblClick(kQbRow, column);
  if (c.answer == 0) {
    EXPECT_TRUE(s.prompter.Shown().empty());
  } else {
    ASSERT_EQ(s.prompter.Shown().size(), 1u);
    EXPECT_EQ(s.prompter.Shown()[0].Text,
              "Also replace the original starter (Starter) in this lineup for the remainder of the game?");
    EXPECT_EQ(s.prompter.Shown()[0].Title, "Make This Change Permanent?");
  }
  EXPECT_EQ(s.side().OffenseLineups[1][kQbSlot], c.lineupAfter);
  EXPECT_EQ(s.side().OffenseSlotByPlayer[1][2], c.storedBackup);
  EXPECT_EQ(s.side().OffenseSlotByPlayer[1][1], c.storedStarter);
  EXPECT_EQ(f.GridCellPlayer[kQbRow][1], c.lineupAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, LineupWindowSwap,
                         ::testing::Values(SwapCase{"OutsideIsLasting", false, 0, 2, kQbSlot, 0},
                                           SwapCase{"InGameNoIsForNow", true, MsgNo, 2, 0, kQbSlot},
                                           SwapCase{"InGameYesIsLasting", true, MsgYes, 2, kQbSlot, 0}),
                         test::CaseName());

TEST_F(LineupWindow, DoubleClicksOnLabelsAndEmptyCellsDoNothing) {
  LineupWindowForm& f = Open();
  f.Grid_DblClick(kQbRow, 0);
  f.Grid_DblClick(kQbRow, 2);
  f.Grid_DblClick(kQbRow, 13);
  EXPECT_EQ(s.side().OffenseLineups[1][kQbSlot], 1);
  EXPECT_EQ(s.side().OffenseSlotByPlayer[1][1], kQbSlot);
}

}  // namespace
}  // namespace tf
