// The roster window's coach-file items and its hidden names editor: when each can be used,
// what it hands the window it opens, and the names editor's rows, save and cancel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Windows.h"
#include "rosterwindow/EditPlayerNames.h"
#include "rosterwindow/RosterWorld.h"
#include "support/Numbers.h"

namespace tf {
namespace coach_links {

using test::RosterWorld;

// Both values are set before Open. The first test below expects an empty prompt list after opening
// this way, so a window opened in this state must ask nothing.
void OpenForNames(RosterWorld& world) {
  world->program.BBsetup.RosterTipShown = 99;
  world->league.LeagueRules.RulesEditionStamp = static_cast<std::int16_t>(world->program.EditionYear);
  world.Open();
}

// Looks one level down, through the items of each top menu, and returns the first whose name
// matches, or null. The pointer leads into form.Menus, so the tests look an item up afresh after
// each step and do not hold on to it.
const MenuItem* FindItem(const RosterForm& form, const std::string& name) {
  for (const MenuItem& top : form.Menus)
    for (const MenuItem& item : top.Items)
      if (item.Name == name) return &item;
  return nullptr;
}

TEST(CoachFileLinks, ImportHandsTheWindowTheShownTeamAndExportUsesItsFolderWindow) {
  RosterWorld world;
  World& w = *world;
  int imports = 0;
  // Runs inside Menu_Click, so it sees the team number while the window is open. CoachImportTeam
  // must be 1 here and back to 0 once the click returns, which is checked after the count.
  w.services.Windows.Register(FormId::IMPORTCOACHESFORM, [&](World& opened) {
    ++imports;
    EXPECT_EQ(opened.windows.CoachImportTeam, 1);
  });
  int folders = 0;
  // The stub leaves CANCEL as the folder, so the export click must end after one call of the
  // window and without a message.
  world.Form->ShowExportOneCoach = [&] {
    ++folders;
    w.windows.CoachExportFolder = "CANCEL";
  };
  OpenForNames(world);
  ASSERT_NE(FindItem(*world.Form, "ImportCoachMenu"), nullptr);
  EXPECT_EQ(FindItem(*world.Form, "ImportCoachMenu")->Caption, "Import Coach ");
  EXPECT_EQ(FindItem(*world.Form, "ExportCoachMenu")->Caption, "Export Coach");
  EXPECT_TRUE(FindItem(*world.Form, "ImportCoachMenu")->Usable());
  EXPECT_TRUE(FindItem(*world.Form, "ExportCoachMenu")->Usable());
  world.Form->Menu_Click("ImportCoachMenu");
  EXPECT_EQ(imports, 1);
  EXPECT_EQ(w.windows.CoachImportTeam, 0);
  world.Form->Menu_Click("ExportCoachMenu");
  EXPECT_EQ(folders, 1);
  EXPECT_TRUE(world.Prompter.Shown().empty());
  // During a game neither is offered: the game holds its teams until its end saves them.
  w.game.GameInProgress = "Y";
  // Activation works out the items' state again after the game flag changes. The handlers are then
  // called directly, past the menu, to show that they refuse by themselves: both counts stay at 1.
  world.Form->Form_Activate();
  EXPECT_FALSE(FindItem(*world.Form, "ImportCoachMenu")->Usable());
  EXPECT_FALSE(FindItem(*world.Form, "ExportCoachMenu")->Usable());
  world.Form->ImportCoachMenu_Click();
  world.Form->ExportCoachMenu_Click();
  EXPECT_EQ(imports, 1);
  EXPECT_EQ(folders, 1);
}

// Same opening as above, but with no import window registered and no export hook set. That
// difference alone makes the items unusable.
TEST(CoachFileLinks, WithoutTheirWindowsTheItemsCannotBeUsed) {
  RosterWorld world;
  OpenForNames(world);
  EXPECT_FALSE(FindItem(*world.Form, "ImportCoachMenu")->Usable());
  EXPECT_FALSE(FindItem(*world.Form, "ExportCoachMenu")->Usable());
}

// Two refusals are told apart here: a wrong page on a developer's installation beeps, while an
// installation without the developer tools gives neither window nor beep. In each case the current
// folder must end as the program folder.
TEST(EditNamesCommand, OpensOnThePlayerPagesOfADevelopersInstallation) {
  struct Case {
    const char* Name;
    int Tab;
    bool Developer;
    int Shown;
    int Beeps;
  };
  const Case cases[] = {
      {"first page", kTabOff, true, 1, 0},
      {"special teams page", kTabSpe, true, 1, 0},
      {"kicking page beeps", kTabKicking, true, 0, 1},
      {"team page beeps", kTabTeam, true, 0, 1},
      {"not a developer's installation", kTabOff, false, 0, 0},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    world->program.Installation.DeveloperTools = c.Developer;
    int shown = 0;
    // Counts the openings and checks that the editor is already visible when the hook receives it.
    world.Form->ShowEditPlayerNames = [&](EditPlayerNamesForm& form) {
      ++shown;
      EXPECT_TRUE(form.Visible) << c.Name;
    };
    OpenForNames(world);
    world.Form->ROSTERTAB.Tab = c.Tab;
    world.Form->EditNamesCommand_Click();
    EXPECT_EQ(shown, c.Shown) << c.Name;
    EXPECT_EQ(world.Prompter.Beeps, c.Beeps) << c.Name;
    EXPECT_EQ(world->program.CurrentFolder, world->program.ProgramFolder) << c.Name;
  }
}

// The editor over the roster window's first page.
struct NamesWorld {
  RosterWorld world;
  // Bound to the world declared just above, so the order of these members matters. Form comes last
  // and is therefore destroyed first, before the roster grid it was built on.
  World& w = *world;
  std::unique_ptr<EditPlayerNamesForm> Form;
  // The roster window must be open before the editor is built, since the editor takes its rows
  // from that window's grid. Form_Activate fills the rows, and a test below calls it again after
  // changing the grid.
  NamesWorld() {
    OpenForNames(world);
    Form = std::make_unique<EditPlayerNamesForm>(w, world.Form->Grid);
    Form->Form_Load();
    Form->Form_Activate();
  }
  // Column 0 of the roster grid holds the player's slot as text. A row number is not a slot
  // number, so the tests go through this to reach the right record.
  int SlotOfRow(int row) const { return static_cast<int>(Val(world.Form->Grid.Cells.Cell(row, 0))); }
};

TEST(EditPlayerNames, RowsCopyThePagesPlayersAndHideStatusNameAndAgeColumns) {
  NamesWorld f;
  const FormGrid& roster = f.world.Form->Grid;
  const int n = static_cast<int>(roster.Cells.Rows() - 1);
  // Precondition: the fixture's page lists players (each row is then pinned against the page).
  ASSERT_GT(n, 1);
  EXPECT_EQ(f.Form->RowCount, n);
  for (int i = 1; i <= n; ++i) {
    EXPECT_TRUE(f.Form->NameText[i].Visible);
    EXPECT_EQ(f.Form->NameText[i].Caption, f.w.sides[1].Players[f.SlotOfRow(i)].FullName.Get());
    EXPECT_EQ(f.Form->Grid[i].Cells.Cell(0, 3), roster.Cells.Cell(i, 3));
  }
  // The editor has more row controls than the page has players, so the first one past the end must
  // exist but be hidden.
  EXPECT_FALSE(f.Form->NameText[n + 1].Visible);
  EXPECT_FALSE(f.Form->Grid[n + 1].Visible);
  for (long c = 0; c < roster.Cells.Cols(); ++c) {
    const std::string heading = Trim(roster.Cells.Cell(0, c));
    // Columns 1, 2 and 4 are hidden by position, the others by a blank or Age heading. Hiding
    // means a width of 0: the heading text is still copied, so column numbers stay the same in
    // both grids.
    const bool hidden = c == 1 || c == 2 || c == 4 || heading.empty() || heading == "Age";
    EXPECT_EQ(f.Form->Grid[0].ColWidth[static_cast<std::size_t>(c)],
              hidden ? 0 : roster.ColWidth[static_cast<std::size_t>(c)])
        << c;
    EXPECT_EQ(f.Form->Grid[0].Cells.Cell(0, c), roster.Cells.Cell(0, c));
  }
  EXPECT_EQ(f.Form->Grid[0].BackColor, roster.BackColorFixed);
  // The height comes to 14904. The save button sits three of its own heights above the bottom
  // edge, and the name rows are 1.07 heights apart, which leaves a gap of 7 percent.
  EXPECT_DOUBLE_EQ(f.Form->Height, 0.92 * 1080 * 15);
  EXPECT_DOUBLE_EQ(f.Form->SaveCommand.Top, f.Form->Height - 3 * f.Form->SaveCommand.Height);
  EXPECT_DOUBLE_EQ(f.Form->NameText[2].Top - f.Form->NameText[1].Top, 1.07 * f.Form->NameText[1].Height);
}

TEST(EditPlayerNames, SaveStoresNameAndShortNameAndTellsSurnamesApart) {
  NamesWorld f;
  Side& s = f.w.sides[1];
  const int a = f.SlotOfRow(1), b = f.SlotOfRow(2), c = f.SlotOfRow(3);
  // The outer blanks must go before storing, and the short name is the part before the comma. The
  // third name has no comma, so its short name is its first ten characters, Onlyonelon.
  f.Form->NameText[1].Caption = "  Smith,John ";
  f.Form->NameText[2].Caption = "Smith, Jim";
  f.Form->NameText[3].Caption = "Onlyonelongname Here";
  f.Form->SaveCommand_Click();
  EXPECT_FALSE(f.Form->Visible);
  EXPECT_EQ(s.Players[a].FullName.Get(), "Smith,John");
  EXPECT_EQ(s.Players[a].ShortName.Get(), "Smith");
  EXPECT_EQ(s.Players[b].FullName.Get(), "Smith, Jim");
  EXPECT_EQ(s.PlayerFirstName[b], "Jim");
  EXPECT_EQ(s.Players[c].FullName.Get(), "Onlyonelongname Here");
  EXPECT_EQ(s.Players[c].ShortName.Get(), "Onlyonelon");
  // Two players share the surname, so an initial is added to both. John and Jim have the same
  // initial, and the two display names still come out equal.
  EXPECT_EQ(s.PlayerDisplayName[a], "Smith,J");
  EXPECT_EQ(s.PlayerDisplayName[b], "Smith,J");
}

TEST(EditPlayerNames, PlayersOfAnotherTeamKeepTheirDisplayNames) {
  NamesWorld f;
  Side& s = f.w.sides[1];
  const int a = f.SlotOfRow(1), b = f.SlotOfRow(2);
  // Moves the second player to another team while he stays in the same side's arrays. His surname
  // then matches the new one, but a namesake on another team must not make the first player's
  // display name gain an initial.
  s.Players[b].PlayerTeam = 2;
  const std::string otherDisplay = s.PlayerDisplayName[b];
  s.PlayerLastName[b] = "Smith";
  f.Form->NameText[1].Caption = "Smith,John";
  f.Form->SaveCommand_Click();
  EXPECT_EQ(s.PlayerDisplayName[b], otherDisplay);
  EXPECT_NE(s.PlayerDisplayName[a], "Smith,J");
}

TEST(EditPlayerNames, CancelAsksAndNoKeepsTheTypedText) {
  NamesWorld f;
  const int a = f.SlotOfRow(1);
  const std::string before = f.w.sides[1].Players[a].FullName.Get();
  f.Form->NameText[1].Caption = "Changed,Name";
  // The answer is queued before the click because the question is asked within it. No leaves the
  // window and its text alone; the later Yes closes it with the record unchanged.
  f.world.Prompter.Expect(MsgNo);
  f.Form->CancelCommand_Click();
  EXPECT_TRUE(f.Form->Visible);
  EXPECT_EQ(f.Form->NameText[1].Caption, "Changed,Name");
  f.world.Prompter.Expect(MsgYes);
  f.Form->CancelCommand_Click();
  EXPECT_FALSE(f.Form->Visible);
  EXPECT_EQ(f.w.sides[1].Players[a].FullName.Get(), before);
  ASSERT_EQ(f.world.Prompter.Shown().size(), 2u);
  EXPECT_EQ(f.world.Prompter.Shown()[0].Text, "Exit without saving?");
  EXPECT_EQ(f.world.Prompter.Shown()[0].Title, "Trevalon Football");
}

TEST(EditPlayerNames, AShorterPageShowsOnlyItsRows) {
  NamesWorld f;
  FormGrid shorter = f.world.Form->Grid;
  const long keep = 3;
  // One row more than the players kept, for the headings in row 0.
  Table cut(keep + 1, shorter.Cells.Cols());
  for (long r = 0; r <= keep; ++r)
    for (long c = 0; c < shorter.Cells.Cols(); ++c) cut.SetCell(r, c, shorter.Cells.Cell(r, c));
  f.world.Form->Grid.Cells = cut;
  // The editor reads the roster window's own grid at activation and not a copy from its
  // construction, so the cut table takes effect here. Row 4 must be hidden even if the longer page
  // had shown it.
  f.Form->Form_Activate();
  EXPECT_EQ(f.Form->RowCount, 3);
  EXPECT_TRUE(f.Form->NameText[3].Visible);
  EXPECT_FALSE(f.Form->NameText[4].Visible);
}

}  // namespace coach_links
}  // namespace tf
