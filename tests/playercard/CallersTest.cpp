// The windows that open the player card, through their own form models: each sets the side, the
// slot (as both SelectedPlayer and PlayerIndex), the side's team and the one-player flag the
// card reads, with its own guards and refusals. (The main window's player labels are in the
// dashboard's tests.)

#include <gtest/gtest.h>

#include <optional>

#include "game/gamescreen/window/DualMonitor.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/QuickSubForm.h"
#include "draft/FictionalPlayerWindow.h"
#include "game/window/SnapFixture.h"
#include "lineupwindows/LineupWindow.h"
#include "rosterwindow/RosterForm.h"
#include "season/GamePreview.h"

namespace tf::test {
namespace {

// What the card finds when it opens.
struct Opening {
  // Selected and Index are kept apart because a caller must set both to the same slot; setting
  // just one of them would fail the comparison.
  int Side = 0, Selected = 0, Index = 0, Team = 0, Single = 0;
  bool operator==(const Opening&) const = default;
};
// Lets GoogleTest print both openings in words when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Opening& o) {
  return out << "side " << o.Side << " slot " << o.Selected << "/" << o.Index << " team " << o.Team << " single " << o.Single;
}

// The formation the game preview shows of a side: its team's basic offence, else the first.
int PreviewedOffense(const World& w, int side) {
  // Formations run from 1 to 13; a plan holding 0 or 14, for example, gives formation 1.
  const int f = w.league.GamePlans[w.sides[side].SideTeamNumber].BaseOffenseFormation;
  return f >= 1 && f <= 13 ? f : 1;
}

// Puts a recorder in place of the player card window, so a test sees the state the card would have
// read without building a card.
class CardCallers : public SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    World& w = W();
    w.services.Prompt = &prompter_;
    // The values are copied at the moment of opening, since a caller may change them straight
    // afterwards: the out-of-game list sets the one-player flag for the opening and then clears
    // it.
    w.services.Windows.Register(FormId::PLAYERFORM, [this](World& world) {
      opened_ = Opening{world.scratch.LoopSide, world.windows.SelectedPlayer, world.scratch.PlayerIndex,
                        world.scratch.TeamNumber, world.windows.PlayerCardSinglePlayer};
    });
  }
  // The prompter is a member of this fixture, so the world is handed back its own before the
  // fixture goes away and is not left pointing at it.
  void TearDown() override { W().services.Prompt = &W().services.HeadlessPrompter; }
  // Runs a caller's event; what the card was opened with, if it was.
  std::optional<Opening> Run(const std::function<void()>& event) {
    // Cleared first, so an empty result means that this very event opened nothing, not that an
    // earlier opening was seen again.
    opened_.reset();
    event();
    return opened_;
  }
  // The opening expected for a slot. The team number is read when this is called, not when the
  // event runs.
  Opening On(int side, int slot, int single = 0) { return {side, slot, slot, S(side).SideTeamNumber, single}; }
  ScriptedPrompter prompter_;
  std::optional<Opening> opened_;
};

TEST_F(CardCallers, EachOpensTheCardOnItsSideAndSlot) {
  World& w = W();
  GameForm game(w);
  game.Form_Load();
  RosterForm roster(w);
  GamePreviewForm preview(w);
  LineupWindowForm lineup(w);
  // The side and team have to be chosen before the lineup window loads. Clicking its first slot
  // then fills the list of substitutes, where row 0 is the heading and row 1 the first player.
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = S(1).SideTeamNumber;
  lineup.Form_Load();
  lineup.Form_Activate();
  lineup.Grid_Click(0, 0);
  ASSERT_GE(lineup.SubGridPlayer.size(), 2U) << "the first slot has substitutes";
  const int substitute = lineup.SubGridPlayer[1];
  // The preview shows each side's lineup of its basic formation.
  const int previewed = S(2).OffenseLineups[PreviewedOffense(w, 2)][1];
  // Row 0 is the heading. Row 1 holds slot 5, which opens the card, and row 2 holds slot 77, which
  // is past the last slot allowed, 76.
  game.Info.OutGridPlayers[2] = {0, 5, 77, 0};
  game.Hover.Side = 2;
  game.Hover.Player = 9;
  // The roster's picture strip shows slot 6 in its third picture, nobody in its fourth.
  roster.PhotoPlayers[3] = 6;
  roster.PhotoPlayers[4] = 0;
  // The fictional-player maker, with names enough to make players.
  FictionState fiction;
  // The loaded lists are replaced below by short fixed ones. Entry 0 is a blank place that the
  // counts leave out: eleven strings make 10 last names, and two make 1 first name.
  LoadFictionNameLists(w, fiction);
  fiction.FictionLastNames = {"", "Abbott", "Baker", "Carter", "Dalton", "Ellis", "Foster", "Grant", "Hayes",
                              "Irwin", "Jensen"};
  fiction.FictionLastNameCount = 10;
  fiction.FictionFirstNames = {"", "Adam"};
  fiction.FictionFirstNameCount = 1;
  w.era.SeasonGames[1][S(1).SideTeamHeader.SeasonYear] = 17;
  FictionalPlayerForm maker(w, fiction);
  maker.Form_Load();
  maker.Form_Activate(false);
  // The index picks the quantity: 0 makes one player, after which the card opens on him, and 1
  // makes a hundred, after which no card opens.
  const auto make = [&](int quantity) {
    maker.QuantityPlayerList.ListIndex = quantity;
    maker.CreateCommand_Click();
  };

  struct Case {
    const char* Name;
    std::function<void()> Event;
    std::optional<Opening> Expected;
  };
  // The expected openings are worked out while this table is built, before any event has run. The
  // events then run in order on the same windows and world, so each one sets the side, slot or
  // team it depends on unless the set-up above has already done so.
  const Case cases[] = {
      {"the roster grid's double-click", [&] { w.scratch.LoopSide = 1, w.windows.SelectedPlayer = 5, roster.Grid_DblClick(); },
       On(1, 5)},
      {"the roster grid's double-click with nobody chosen",
       [&] { w.windows.SelectedPlayer = 0, roster.Grid_DblClick(); }, std::nullopt},
      {"View Player", [&] { w.scratch.LoopSide = 1, w.windows.SelectedPlayer = 7, roster.VIEWPLAYERMENU_Click(); },
       On(1, 7)},
      {"a title row of the roster's statistics grids", [&] { roster.StatGrid_Click(1, 0); }, std::nullopt},
      {"a substitute of the lineup window", [&] { w.scratch.LoopSide = 1, lineup.SubGrid_Click(1); }, On(1, substitute)},
      {"the lineup window's heading row", [&] { lineup.SubGrid_Click(0); }, std::nullopt},
      {"the game preview's home offence", [&] { preview.OffenseGrid_Click(2, 1); }, On(2, previewed)},
      {"the game preview's heading row", [&] { preview.DefenseGrid_Click(1, 0); }, std::nullopt},
      {"the game window's lineup grid", [&] { game.LineupGrid_DblClick(1, 4); }, On(1, Offence(4))},
      {"the game window's inset lineup of the defence", [&] { game.InsetLineupGrid_DblClick(1, 2); }, On(2, Defence(2))},
      {"the game window's out-of-game list", [&] { game.OutGrid_DblClick(2, 1); }, On(2, 5, 1)},
      {"above slot 76 of the out-of-game list", [&] { game.OutGrid_DblClick(2, 2); }, std::nullopt},
      {"the hover card's photo", [&] { game.PlayerImage_Click(); }, On(2, 9)},
      {"the roster's picture strip", [&] { w.scratch.LoopSide = 1, roster.PlayerImage_Click(3); }, On(1, 6)},
      {"an empty picture of the strip", [&] { roster.PlayerImage_Click(4); }, std::nullopt},
      {"a picture past the strip", [&] { roster.PlayerImage_Click(21); }, std::nullopt},
      {"one fictional player made in a team's slot",
       [&] {
         // The maker fills the slot already chosen in the world, so slot 40 of side 1 must be set
         // before the button is pressed.
         w.scratch.LoopSide = 1, w.scratch.PlayerIndex = 40, w.scratch.TeamNumber = S(1).SideTeamNumber;
         make(0);
       },
       On(1, 40)},
      {"one fictional player made from the main window's menu",
       [&] {
         w.scratch.TeamNumber = S(2).SideTeamNumber;
         // Points the maker at the menu's own side and slot, so the player does not land in a slot
         // chosen by an earlier case.
         UseMenuFictionSlot(w);
         make(0);
       },
       On(kMenuFictionSide, kMenuFictionSlot)},
      {"a hundred fictional players at once", [&] { UseMenuFictionSlot(w), make(1); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::optional<Opening> got = Run(c.Event);
    // Checked before the contents, so an unwanted opening and a missing one both fail; the
    // contents are compared only when there are two openings to compare.
    EXPECT_EQ(got.has_value(), c.Expected.has_value());
    if (got && c.Expected) {
      EXPECT_EQ(*got, *c.Expected);
    }
  }
  // The out-of-game case expects the flag to be 1 while the card opens, and here it is 0 again.
  EXPECT_EQ(w.windows.PlayerCardSinglePlayer, 0) << "the out-of-game list resets the flag";
  // View Player with nobody chosen says so.
  w.windows.SelectedPlayer = 0;
  // Refused with a message whose text is also its title, unlike the grid's double-click, which is
  // only checked for opening nothing.
  EXPECT_FALSE(Run([&] { roster.VIEWPLAYERMENU_Click(); }).has_value());
  ASSERT_FALSE(prompter_.Shown().empty());
  EXPECT_EQ(prompter_.Shown().back().Text, "You must select a player to view!");
  EXPECT_EQ(prompter_.Shown().back().Title, "You must select a player to view!");
}

TEST_F(CardCallers, TheGameWindowsGuardsThePlayClockAndTheOpponentsTurn) {
  World& w = W();
  GameForm game(w);
  game.Form_Load();
  game.Hover.Side = 1;
  game.Hover.Player = 3;
  struct Case {
    const char* Name;
    const char* Clock;  // shown play clock, "" hidden
    bool OpponentsTurn;
    const char* Situation;
    bool Opens;
  };
  // The play clock stops the card from 5 seconds down: 6 still opens it and 5 does not. A hidden
  // clock does not count.
  for (const Case& c : {Case{"no play clock", "", false, "OFFENSE", true}, Case{"six seconds", "6", false, "OFFENSE", true},
                        Case{"five seconds", "5", false, "OFFENSE", false},
                        Case{"the opponent's turn", "", true, "DEFENSE", false},
                        Case{"a kickoff", "", false, "KICKOFF", false}}) {
    SCOPED_TRACE(c.Name);
    game.PlayClockLabel.Visible = std::string(c.Clock) != "";
    game.PlayClockLabel.Caption = c.Clock;
    // The opponent's turn is an internet game, "Y", in which InternetMyTurn is 0; the other cases
    // are played with hosting off.
    w.net.InternetHosting = c.OpponentsTurn ? "Y" : "N";
    w.net.InternetMyTurn = c.OpponentsTurn ? 0 : 1;
    w.game.GameSituation = c.Situation;
    EXPECT_EQ(Run([&] { game.PlayerImage_Click(); }).has_value(), c.Opens);
    EXPECT_EQ(Run([&] { game.LineupGrid_DblClick(1, 2); }).has_value(), c.Opens);
    // The inset lineup keeps the guards for the clock and the opponent's turn but, unlike the main
    // grid and the photo, still opens the card at a kickoff.
    EXPECT_EQ(Run([&] { game.InsetLineupGrid_DblClick(2, 2); }).has_value(),
              c.Opens || std::string(c.Situation) == "KICKOFF");
    game.Info.OutGridPlayers[1] = {0, 4};  // the screen's refreshes rebuild the list
    EXPECT_TRUE(Run([&] { game.OutGrid_DblClick(1, 1); }).has_value()) << "the out-of-game list has no guards";
  }
  w.net.InternetHosting = "N";
}

TEST_F(CardCallers, TheSecondMonitorAndTheQuickSubstitutionsRatings) {
  World& w = W();
  DualMonitorForm dual(w);
  dual.DualDisplay();
  w.screen.PlayClockShown = "N";
  // The click handler gets only the side, so the row must be set on the grid beforehand, as a real
  // click would have done.
  dual.OffenseLineupGrid[1].Row = 3;
  const std::optional<Opening> got = Run([&] { dual.OffenseLineupGrid_Click(1); });
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->Side, 1);
  EXPECT_EQ(got->Selected, got->Index);
  // The grid's players are indexed by row and then by side, so this is the player in row 3 of side
  // 1.
  EXPECT_EQ(got->Index, dual.OffenseGridPlayers[3][1]);
  // The quick substitution's "Ratings?" opens the ratings explained.
  int help = 0;
  // The handler counts through a reference to the local variable, so it must not be called once
  // this test has ended.
  w.services.Windows.Register(FormId::FbRatingsHelpForm, [&help](World&) { ++help; });
  QuickSubForm quick(w);
  quick.RatingsLabel_Click();
  EXPECT_EQ(help, 1);
}

}  // namespace
}  // namespace tf::test
