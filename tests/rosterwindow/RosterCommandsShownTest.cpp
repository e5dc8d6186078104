// The roster window after each of its own commands: the grid, the lineup lists and the picture
// strip show the side's records and lineups as the command left them; and after a window opened
// over it closes, the window activates again and shows what that window changed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "game/rosters/Lineups.h"
#include "model/Windows.h"
#include "rosterwindow/ModifyPlayer.h"
#include "rosterwindow/RosterWorld.h"
#include "rosterwindow/TradeWindow.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::RosterWorld;

// The fixture team's starting quarterback (lineup 1, slot 6, after the autofill), his backup,
// and the slot a signed or imported player takes.
constexpr int kStarter = 1, kBackup = 25, kNewSlot = 46;
constexpr int kQuarterbackSlot = 6;

// The window opened on the "Off" page, with its tip seen, on a league of this edition, over a
// team whose lineups were filled and saved.
void OpenOnFilledLineups(RosterWorld& world) {
  World& w = *world;
  w.program.BBsetup.RosterTipShown = 99;
  w.league.LeagueRules.RulesEditionStamp = static_cast<std::int16_t>(w.program.EditionYear);
  world.Open();
  AutofillAllLineups(w);
  world.Form->SaveShownTeam();
  world.Form->ROSTERTAB_Click(kTabOff);
}

// A player written into the team's roster file at slot 46, as the draft and the importer leave
// him: a copy of slot 45 under another name.
void SignIntoTeamFile(World& w, const std::string& fullName, const std::string& shortName) {
  const int team = w.scratch.TeamNumber;
  w.scratch.LoopSide = 3;
  w.sides[3].SideTeamNumber = team;
  LoadTeam(w);
  Side& s = w.sides[3];
  SetSlotBlock(s, kNewSlot, SlotBlock(s, 45));
  s.PlayerUsage[kNewSlot] = s.PlayerUsage[45];
  s.Players[kNewSlot].FullName = fullName;
  s.Players[kNewSlot].ShortName = shortName;
  for (auto& lineup : s.OffenseSlotByPlayer) lineup[kNewSlot] = 0;
  for (auto& lineup : s.DefenseSlotByPlayer) lineup[kNewSlot] = 0;
  SaveTeam(w);
  w.scratch.LoopSide = 1;
}

// The name of lineup 1's slot `slot` in the lineup list ("" for an empty slot).
std::string LineupName(const RosterForm& f, int slot) {
  const std::string& entry = f.List9.Items.at(static_cast<std::size_t>(slot - 1));
  return entry.size() > 4 ? Trim(entry.substr(4, 12)) : "";
}

// The status of the grid's row of the player shown under `name` (nullopt: no such row).
std::optional<std::string> GridStatus(const RosterForm& f, const std::string& name) {
  for (long r = 1; r < f.Grid.Cells.Rows(); ++r)
    if (Trim(f.Grid.Cells.Cell(r, 4)) == name) return Trim(f.Grid.Cells.Cell(r, 2));
  return std::nullopt;
}

// The surnames on the picture strip, in order.
std::vector<std::string> StripNames(const RosterForm& f) {
  std::vector<std::string> names;
  for (int k = 1; k <= f.PhotoColumns; ++k) {
    const Control& label = f.PlayerImageLabel[static_cast<std::size_t>(k)];
    if (label.Visible) names.push_back(label.Caption.substr(0, label.Caption.find('\r')));
  }
  return names;
}

TEST(RosterCommandsShown, TheWindowShowsTheSidesRecordsAfterEachCommand) {
  struct Case {
    const char* Name;
    std::function<void(RosterWorld&)> Command;
    std::string QuarterbackListed;                            // lineup 1's quarterback in the list
    std::vector<std::pair<std::string, std::string>> Rows;    // grid rows: name and status
    std::vector<std::string> NotInGrid;
    std::string StripQuarterback;                             // the strip's sixth picture
    std::vector<std::string> NotOnStrip;
  };
  const std::vector<Case> cases = {
      {"Build Lineups: the lineup window makes the backup the starter",
       [](RosterWorld& world) {
         world->services.Windows.Register(FormId::FBLineup, [](World& w) {
           Side& s = w.sides[w.scratch.LoopSide];
           s.OffenseLineups[1][kQuarterbackSlot] = kBackup;
           s.OffenseSlotByPlayer[1][kBackup] = kQuarterbackSlot;
           s.OffenseSlotByPlayer[1][kStarter] = 0;
         });
         world.Form->Form_Activate();  // the item is usable once the window is part of the program
         world.Form->Menu_Click("BuildLineupsMenu");
       },
       "Tolbert",
       {{"Tolbert", "S"}, {"Dorsey,X", ""}},
       {},
       "Tolbert",
       {"Dorsey"}},
      {"Release Player: the starter released",
       [](RosterWorld& world) {
         world->windows.SelectedPlayer = kStarter;
         world.Prompter.Expect(MsgYes);
         world.Form->Menu_Click("RELEASEPLAYER");
       },
       "",
       {{"Tolbert", ""}},
       {"Dorsey,X"},
       "",
       {"Dorsey"}},
      {"Trade Player: the starter traded to the second team",
       [](RosterWorld& world) {
         world.Form->ShowOneTeam = [](OneTeamForm& form) {
           form.DIVlist_Click(0);
           form.LOCList.ListIndex = 1;
           form.TRADECommand_Click();
         };
         world->windows.SelectedPlayer = kStarter;
         world.Prompter.Expect(MsgYes);
         world.Form->Menu_Click("TRADEPLAYER");
       },
       "",
       {{"Tolbert", ""}},
       {"Dorsey,X"},
       "",
       {"Dorsey"}},
      {"Modify Player: the starter renamed",
       [](RosterWorld& world) {
         world.Form->ShowModifyPlayer = [](ModifyPlayerForm& form) {
           form.Text("FTEXT") = "Newcombe,Al";
           form.Text("STEXT") = "Newcombe";
           form.Command2_Click();
         };
         world->windows.SelectedPlayer = kStarter;
         world.Form->Menu_Click("MODIFYPLAYERMENU");
       },
       "Newcombe",
       {{"Newcombe", "S"}},
       {"Dorsey,X"},
       "Newcombe",
       {"Dorsey"}},
      {"Draft Players: a free agent signed, the lineups kept",
       [](RosterWorld& world) {
         world->services.Windows.Register(FormId::FBdraft, [](World& w) { SignIntoTeamFile(w, "Signed,Sam", "Signed"); });
         world.Form->Form_Activate();
         world.Prompter.Expect(MsgNo);  // not made a draft team
         world.Form->Menu_Click("DRAFTPLAYER");
       },
       "Dorsey,X",
       {{"Dorsey,X", "S"}, {"Signed", ""}},
       {},
       "Dorsey",
       {}},
      {"Import Players: a player imported, the lineups kept",
       [](RosterWorld& world) {
         world.Form->ShowImportPlayer = [&world](int) { SignIntoTeamFile(*world, "Imported,Ian", "Imported"); };
         world.Form->Form_Activate();
         world.Form->Menu_Click("ImportPlayerMenu");
       },
       "Dorsey,X",
       {{"Dorsey,X", "S"}, {"Imported", ""}},
       {},
       "Dorsey",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RosterWorld world;
    OpenOnFilledLineups(world);
    RosterForm& f = *world.Form;
    ASSERT_EQ(LineupName(f, kQuarterbackSlot), "Dorsey,X");
    c.Command(world);
    EXPECT_EQ(LineupName(f, kQuarterbackSlot), c.QuarterbackListed);
    for (const auto& [name, status] : c.Rows) EXPECT_EQ(GridStatus(f, name), status) << name;
    for (const std::string& name : c.NotInGrid) EXPECT_EQ(GridStatus(f, name), std::nullopt) << name;
    const std::vector<std::string> strip = StripNames(f);
    if (!c.StripQuarterback.empty()) {
      ASSERT_GE(strip.size(), static_cast<std::size_t>(kQuarterbackSlot));
      EXPECT_EQ(strip[kQuarterbackSlot - 1], c.StripQuarterback);
    }
    for (const std::string& name : c.NotOnStrip) EXPECT_EQ(std::count(strip.begin(), strip.end(), name), 0) << name;
  }
}


// The roster window shown through the registry as the program shows it: its skin leaves its
// activation there and runs each command as one of its events.
void AsShownWindow(RosterWorld& world, const std::function<void()>& command) {
  World& w = *world;
  WindowRegistry& windows = w.services.Windows;
  WindowEvents events;
  events.Activate = [&world] { world.Form->Form_Activate(); };
  windows.Register(FormId::ROSTERFORM, [&](World&) {
    windows.SetActivation(FormId::ROSTERFORM, [&events] { events.ActivateAgain(); });
    events.Run(command);
  });
  windows.Open(w, FormId::ROSTERFORM);
}

TEST(RosterCommandsShown, AWindowOpenedOverTheWindowShowsItsChangesOnceItCloses) {
  struct Case {
    const char* Name;
    FormId Window;
    std::function<void(World&)> Changes;  // what the window opened over the roster window does
    std::function<void(RosterForm&)> Command;
    std::function<void(const RosterForm&)> Shows;
  };
  const std::vector<Case> cases = {
      {"the team information renames the coach", FormId::FbModifyTeamInformation,
       [](World& w) { w.sides[1].SideTeamHeader.CoachName = "New Coach"; },
       [](RosterForm& f) { f.ModifyTeamCommand_Click(); },
       [](const RosterForm& f) { EXPECT_EQ(f.CoachLabel.Caption, "New Coach"); }},
      {"the player card's coach page keeps the starter out three games", FormId::PLAYERFORM,
       [](World& w) { w.sides[1].Players[kStarter].InjuryGames = 3; },
       [](RosterForm& f) { f.PlayerImage_Click(kQuarterbackSlot); },
       [](const RosterForm& f) { EXPECT_EQ(GridStatus(f, "Dorsey,X"), "S Inj-3"); }},
      {"the team reports read the team again: the lineups are back in the lists", FormId::TEAMREPORTS, [](World&) {},
       [](RosterForm& f) { f.Menu_Click("TEAMREPORTSMENU"); },
       [](const RosterForm& f) { EXPECT_EQ(LineupName(f, kQuarterbackSlot), "Dorsey,X"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RosterWorld world;
    world->services.Windows.Register(c.Window, c.Changes);
    OpenOnFilledLineups(world);
    RosterForm& f = *world.Form;
    world->windows.SelectedPlayer = kStarter;
    AsShownWindow(world, [&] { c.Command(f); });
    EXPECT_EQ(world->services.Windows.Opened.back(), c.Window);
    c.Shows(f);
    // The activation runs once the command has ended: no player is chosen any more.
    EXPECT_EQ(world->windows.SelectedPlayer, 0);
  }
}

// The roster grid marks the chosen player's row (the one the Player menu's commands act on) and
// no other: a click marks it black with white text; whatever leaves no player chosen (a window
// opened over the window closing, a sort, another page) leaves no row marked, and Trade Player
// then asks for a player; with a row marked it trades that row's player.
TEST(RosterCommandsShown, TheGridMarksTheChosenPlayersRowAndNoOther) {
  struct Case {
    const char* Name;
    std::function<void(RosterWorld&)> Steps;  // after a click on the grid's third row
    long Row;                                 // the row marked afterwards, 0 none
    long Back, Fore;                          // the marked row's colours
  };
  const std::vector<Case> cases = {
      {"the click alone", [](RosterWorld&) {}, 3, kBlack, kWhite},
      {"the keyboard moves on to the fifth row", [](RosterWorld& world) { world.Form->Grid_EnterCell(5); }, 5, kBlack,
       kWhite},
      {"a double click: the player's card closes",
       [](RosterWorld& world) {
         world->services.Windows.Register(FormId::PLAYERFORM, [](World&) {});
         world.Form->Grid_DblClick();
       },
       0, kBlack, kWhite},
      {"the game plan closes",
       [](RosterWorld& world) {
         world.Form->ShowGamePlan = [&world] { world->services.Windows.ModalChildClosed(); };
         world.Form->GameplanCommand_Click();
       },
       0, kBlack, kWhite},
      {"the team information closes",
       [](RosterWorld& world) {
         world->services.Windows.Register(FormId::FbModifyTeamInformation, [](World&) {});
         world.Form->ModifyTeamCommand_Click();
       },
       0, kBlack, kWhite},
      {"a heading click sorts", [](RosterWorld& world) { world.Form->RosterGridHeader_Click(4); }, 0, kBlack, kWhite},
      {"another page", [](RosterWorld& world) { world.Form->ROSTERTAB_Click(kTabQB); }, 0, kBlack, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RosterWorld world;
    OpenOnFilledLineups(world);
    RosterForm& f = *world.Form;
    std::string traded;
    f.ShowOneTeam = [&traded](OneTeamForm& form) { traded = form.Caption; };
    AsShownWindow(world, [&] {
      f.Grid_Click(3);
      c.Steps(world);
    });
    EXPECT_EQ(f.ChosenRow(), c.Row);
    EXPECT_EQ(f.Grid.BackColorSel, c.Back);
    EXPECT_EQ(f.Grid.ForeColorSel, c.Fore);
    const int chosen = c.Row > 0 ? static_cast<int>(Val(f.Grid.Cells.Cell(c.Row, 0))) : 0;
    EXPECT_EQ(world->windows.SelectedPlayer, chosen);
    const std::size_t told = world.Prompter.Shown().size();
    f.Menu_Click("TRADEPLAYER");
    if (chosen == 0) {
      ASSERT_EQ(world.Prompter.Shown().size(), told + 1);
      EXPECT_EQ(world.Prompter.Shown().back().Text, "You must select a player to trade");
      EXPECT_EQ(traded, "");
    } else {
      EXPECT_EQ(traded, "Choose a new team for " + RTrim(world->sides[1].Players[chosen].ShortName.Get()));
    }
  }
}

// Before any click the keyboard's row shows in the desktop's highlight colours.
TEST(RosterCommandsShown, TheKeyboardsRowBeforeAnyClickTakesTheDesktopsColours) {
  RosterWorld world;
  OpenOnFilledLineups(world);
  RosterForm& f = *world.Form;
  EXPECT_EQ(f.ChosenRow(), 0);
  f.Grid_EnterCell(2);
  EXPECT_EQ(f.ChosenRow(), 2);
  EXPECT_EQ(f.Grid.BackColorSel, kNoColor);
  EXPECT_EQ(f.Grid.ForeColorSel, kNoColor);
}

}  // namespace
}  // namespace tf
