// The roster window's commands over the shown club's game-day actives and its lineups as a
// whole: active or inactive one at a time or all together, the computer general manager's
// actives, the pre-set game-day lists, a week's rest, the usage, starting-quarterback, lineup
// and flexible-lineup windows, filling and erasing lineups and depth charts, and the two
// resets of usage settings. Every command that changes a locked club asks for its password.

#include <algorithm>
#include <string>

#include "game/coach/ComputerCoach.h"
#include "game/rosters/Lineups.h"
#include "rosterwindow/CoachLock.h"
#include "rosterwindow/RosterForm.h"
#include "rosterwindow/RosterPlaces.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// Only Yes counts as consent. The callers test this before the coach lock in a short-circuit
// condition, so a No ends the command without the password being asked for.
bool Confirm(World& w, const std::string& text, const std::string& title, MsgIcon icon = MsgIcon::Question) {
  return w.services.Prompt->Ask(text, title, MsgButtons::YesNo, icon) == MsgYes;
}

// Whether this machine may change the shown side's lineups in an internet game.
bool MayChangeLineups(World& w) {
  // With neither flag at "Y" both halves of the test below are false and the change is allowed.
  // While hosting with InternetHostSide 1, a shown side of 2 gives false and a shown side of 1
  // gives true.
  NetState& net = w.net;
  net.InternetMyTurn = 1;
  const int s = w.scratch.LoopSide;
  return !((net.InternetClientConnected == "Y" && net.InternetClientSide != s) ||
           (net.InternetHosting == "Y" && net.InternetHostSide != s));
}

// Returns a reference into the league's plans, so a caller that assigns through it changes the
// stored plan. The clamp keeps the index in the table: a side with team number 0 gets record 1.
GamePlanRecord& ShownPlan(World& w) {
  return w.league.GamePlans[std::clamp(w.sides[w.scratch.LoopSide].SideTeamNumber, 1, kTransferSlot)];
}

// A slot counts as the club's only while its PlayerTeam equals the side's team number. The loops
// over the whole club use this to pass over free slots and slots with another number.
bool OnClub(const Side& side, int p) { return side.Players[p].PlayerTeam == side.SideTeamNumber; }

}  // namespace

// Takes a snapshot of the grid as it is now displayed, so the window that receives it lists the
// same players in the same order. Row 0 is left out, and the caption stays empty if the tab number
// has no entry in the captions.
RosterListing RosterForm::PageListing() const {
  RosterListing listing;
  for (long r = 1; r < Grid.Cells.Rows(); ++r) {
    const int slot = static_cast<int>(Val(Grid.Cells.Cell(r, 0)));
    // The slot number is read from the text of column 0, so a row whose first cell does not give a
    // valid roster slot is dropped.
    if (!IsRosterSlot(slot)) continue;
    // Pages with three columns or fewer have no column 3; their rows carry an empty text instead
    // of reading past the grid's edge.
    listing.Rows.push_back({slot, Grid.Cells.Cols() > 3 ? Grid.Cells.Cell(r, 3) : std::string()});
  }
  const int tab = ROSTERTAB.Tab;
  if (tab >= 0 && tab < static_cast<int>(ROSTERTAB.Captions.size()))
    listing.PageCaption = ROSTERTAB.Captions[static_cast<std::size_t>(tab)];
  listing.TeamBackColor = TeamButton.BackColor;
  listing.TeamForeColor = TeamButton.ForeColor;
  return listing;
}

void RosterForm::AddLineupCommands() {
  // The menu actions run long after this function has returned. They may hold world by reference
  // because it names the form's World, not a local object, while the local helpers redrawAll and
  // locked are captured by value.
  World& world = w;
  // The standard refresh after a change to the club's players.
  auto redrawAll = [this] {
    DisplayRosterTab();
    DisplayLineupGrids();
    ShowRosterCount();
    SaveShownTeam();
  };
  // The lock is asked at the time of the click, not when the menu is built, so a change of the
  // shown side is taken into account.
  auto locked = [&world] { return !CoachLockAllows(world); };

  AddMenuItem("PLAYERMENU", "&Player", "ActiveInactiveMenu", "Active\\Inactive", [&world, redrawAll, locked] {
    const int p = world.windows.SelectedPlayer;
    if (p == 0) {
      world.services.Prompt->Tell("You must select a player!", "You must select a player!");
    } else if (IsRosterSlot(p) && !locked()) {
      world.scratch.PlayerIndex = p;
      U8& status = world.sides[world.scratch.LoopSide].Players[p].InjuryStatus;
      // 99 marks an inactive player and 0 an active one. A status other than 99, for example 3,
      // turns into 99 on the first click and into 0 on the second.
      status = status == 99 ? 0 : 99;
    }
    redrawAll();
    const int s = world.scratch.LoopSide;
    if (world.net.InternetHostSide == s || world.net.InternetClientSide == s) world.services.Peer->SendInternetLineup(world);
  });

  AddMenuItem("COACHMENU", "&Coach", "SetAllPlayersActiveMENU", "Set All Players Active", [&world, redrawAll, locked] {
    const std::string q = "Set All Players Active?";
    if (!Confirm(world, q, q) || locked()) return;
    Side& side = world.sides[world.scratch.LoopSide];
    // Any former status of the club's players is replaced by 0. InjuryGames is not touched here.
    for (int p = 1; p <= kPlayersPerTeam; ++p)
      if (OnClub(side, p)) side.Players[p].InjuryStatus = 0;
    redrawAll();
  });

  AddMenuItem("COACHMENU", "&Coach", "SetActiveRosterMenu", "Set Active Roster", [&world, redrawAll, locked] {
    if (!Confirm(world, "Set Active Roster To " + TrimStr(world.league.ActiveRosterLimit) + " Players?",
                 "Set Active Roster?") ||
        locked())
      return;
    Side& side = world.sides[world.scratch.LoopSide];
    // The whole club is first put to 99, so that SetGameDayActives starts from a roster with
    // nobody active and earlier choices do not carry over.
    for (int p = 1; p <= kPlayersPerTeam; ++p)
      if (OnClub(side, p)) side.Players[p].InjuryStatus = 99;
    // SetGameDayActives is given only the world, so the club's number has to be in the scratch
    // area before the call.
    world.scratch.TeamNumber = side.SideTeamNumber;
    SetGameDayActives(world);
    redrawAll();
  });

  AddMenuItem("COACHMENU", "&Coach", "AllowComputerGMToMakeRosterChangesMenu",
              "Allow Computer GM To Make Game Day Active Status Changes", [this, &world, locked] {
                GamePlanRecord& plan = ShownPlan(world);
                // The warning comes only when the flag is about to be switched on; switching it
                // off goes straight to the lock. Answering No leaves the plan as it was.
                if (plan.ComputerGmFlag == 0 && plan.UseGameDayList == 1 &&
                    !Confirm(world,
                             "Are you sure? This team is also set to use Game Day Active lists. Using both is not "
                             "recommended.",
                             "Please confirm!", MsgIcon::Critical))
                  return;
                if (locked()) return;
                plan.ComputerGmFlag = plan.ComputerGmFlag == 0 ? 1 : 0;
                // The check mark is taken from the plan's flag, so it has to be refreshed after
                // the toggle.
                RefreshLineupMenus();
              });

  // Shared by the menu item and the label. On a tab from kTabTeam upwards both do nothing, but
  // only the menu explains why; a click on the label is ignored silently.
  auto gameDay = [this, &world, locked](bool fromMenu) {
    if (ROSTERTAB.Tab >= kTabTeam) {
      if (fromMenu) world.services.Prompt->Tell("Please select a player display tab!", "Please select a player display tab!");
      return;
    }
    if (locked()) return;
    // The page is handed over through the window state, so it must be filled before Open. The save
    // follows once Open has returned.
    world.windows.RosterPage = PageListing();
    world.services.Windows.Open(world, FormId::FBScheduledGamesOff);
    SaveShownTeam();
  };
  AddMenuItem("COACHMENU", "&Coach", "ScheduleGamesOff", "Pre-Set Game Day Actives", [gameDay] { gameDay(true); });
  GameDayLabelCommand = [gameDay] { gameDay(false); };

  AddMenuItem(kRosterToolsMenu, kRosterToolsCaption, "WEEKSOFF", "Rest With Weeks Off", [this, &world, locked] {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: a context that begins with "GAME" is refused, one that has it further on is not.
    if (world.game.CallingContext.rfind("GAME", 0) == 0) {
      world.services.Prompt->Tell("This option is not available during a game", "Invalid Choice!");
      return;
    }
    if (!Confirm(world, "Rest all players for one week?", "Rest all players one week?") || locked()) return;
    Side& side = world.sides[world.scratch.LoopSide];
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      PlayerRecord& pr = side.Players[p];
      // The count is lowered before it is tested, so a player with 1 game left is cleared in the
      // same click, while one with 2 goes to 1 and keeps his injury marks. The test for more than
      // 0 keeps a count of 0 from going below it.
      if (pr.InjuryGames > 0) pr.InjuryGames = pr.InjuryGames - 1;
      if (pr.InjuryGames != 0) continue;
      // Blank already (also zero bytes never written) stays as it is.
      if (!side.StatLines[3][p].GameInjuryKind.IsBlank()) side.StatLines[3][p].GameInjuryKind = "";
      if (!side.PlayerRatings[p].InjuryReportLetter.IsBlank()) side.PlayerRatings[p].InjuryReportLetter = "";
      side.StatLines[3][p].InjuryMark = 0;
      // Players who already stood at 0 games come through here as well, so their status becomes 0
      // too, even from 99.
      pr.InjuryStatus = 0;
    }
    DisplayRosterTab();
    SaveShownTeam();
  });

  AddMenuItem("COACHMENU", "&Coach", "PLAYERUSAGE", "Player Usage", [this, &world, locked] {
    if (locked()) return;
    Side& side = world.sides[world.scratch.LoopSide];
    if (world.game.GameInProgress == "Y") world.scratch.TeamNumber = side.SideTeamNumber;
    // The usage window is opened only if at least one slot belongs to the club; an empty club gets
    // the message, and neither the page listing nor the file is touched.
    bool any = false;
    for (int p = 1; p <= kPlayersPerTeam; ++p) any = any || OnClub(side, p);
    if (!any) {
      world.services.Prompt->Tell("There are no players on this team!", "No Players!");
      return;
    }
    world.windows.RosterPage = PageListing();
    world.services.Windows.Open(world, FormId::USAGEFORM);
    SaveShownTeam();
  });

  AddMenuItem("COACHMENU", "&Coach", "SetStartingQuarterBacksMenu", "Set Starting Quarterbacks", [this, &world, locked] {
    if (locked()) return;
    world.services.Windows.Open(world, FormId::FbStartingQuarterbacks);
    // The window may have changed StartingQbsSet, which decides this item's check mark.
    RefreshLineupMenus();
    SaveShownTeam();
  });

  AddMenuItem("LINEUPSMENU", "&Lineups", "BuildLineupsMenu", "Build Lineups", [&world, redrawAll, locked] {
    if (locked()) return;
    // The menu passes -1, where the Lineups button passes a page from 0 to 2 taken from the open
    // tab.
    world.windows.LineupWindowPage = -1;
    world.services.Windows.Open(world, FormId::FBLineup);
    // The new starters show in the grid's marks, the strip and the lineup lists.
    redrawAll();
  });

  // The work shared by the Lineups menu and the Coach menu. It checks only the internet side and
  // returns silently if the lineups belong to the other player; the coach lock is left to the
  // callers, so a new caller has to ask it first.
  auto autofill = [this, &world] {
    if (!MayChangeLineups(world)) return;
    AutofillAllLineups(world);
    DisplayLineupGrids();
    SaveShownTeam();
  };
  auto erase = [this, &world] {
    if (!MayChangeLineups(world)) return;
    EraseSideLineups(world);
    DisplayLineupGrids();
    SaveShownTeam();
  };
  AddMenuItem("LINEUPSMENU", "&Lineups", "AUTOFILLLINEUPS", "Autofill Lineups", [autofill, locked] {
    if (!locked()) autofill();
  });
  AddMenuItem("LINEUPSMENU", "&Lineups", "ERASELINEUPS", "Erase Lineups", [erase, locked] {
    if (!locked()) erase();
  });
  // Unlike the item of the Lineups menu, this one asks for confirmation before the lock.
  AddMenuItem("COACHMENU", "&Coach", "AutofillAllLineupsMenu", "Autofill All Lineups", [this, &world, autofill, locked] {
    const std::string q = "Autofill all blank lineup slots?";
    if (!Confirm(world, q, q, MsgIcon::Critical) || locked()) return;
    autofill();
    SaveShownTeam();
  });
  AddMenuItem("COACHMENU", "&Coach", "ClearAllLineupsMenu", "Clear All Lineups", [this, &world, erase, locked] {
    const std::string q = "Clear all lineups?";
    if (!Confirm(world, q, q, MsgIcon::Critical) || locked()) return;
    erase();
    SaveShownTeam();
  });

  AddMenuItem("COACHMENU", "&Coach", "RemoveAllPlayerDownAndDistanceAutoPulls",
              "Clear All Player Down and Distance Auto-Pulls", [this, &world, locked] {
                const std::string q = "Clear all player down and distance auto-pull settings?";
                if (!Confirm(world, q, q) || locked()) return;
                Side& side = world.sides[world.scratch.LoopSide];
                for (int p = 1; p <= kPlayersPerTeam; ++p) {
                  if (!OnClub(side, p)) continue;
                  // The reset value depends on whether the player has a position on that side of
                  // the ball. With "WR" on offense and a blank defensive position, offensive
                  // entries 1 to 5 become 1 and defensive entries 1 to 5 become 0.
                  const int off = side.Players[p].OffPosition.IsBlank() ? 0 : 1;
                  const int def = side.Players[p].DefPosition.IsBlank() ? 0 : 1;
                  for (int i = 1; i <= 5; ++i) {
                    side.PlayerUsage[p].OffensiveUsage[i] = static_cast<std::uint8_t>(off);
                    side.PlayerUsage[p].DefensiveUsage[i] = static_cast<std::uint8_t>(def);
                  }
                }
                world.services.Prompt->Tell("Settings cleared!", "Settings cleared!");
                SaveShownTeam();
              });
  AddMenuItem("COACHMENU", "&Coach", "RemoveAllPlayerPreferredSideSettings",
              "Clear All Player Preferred Side (Left/Right) Settings", [this, &world, locked] {
                const std::string q = "Clear all player preferred side (left/right) of field settings?";
                if (!Confirm(world, q, q) || locked()) return;
                Side& side = world.sides[world.scratch.LoopSide];
                for (int p = 1; p <= kPlayersPerTeam; ++p) {
                  if (!OnClub(side, p)) continue;
                  // 0 stands for no preferred side.
                  side.PlayerUsage[p].OffensePreferredSide = 0;
                  side.PlayerUsage[p].DefensePreferredSide = 0;
                }
                world.services.Prompt->Tell("Settings cleared!", "Settings cleared!");
                SaveShownTeam();
              });

  Command1.Caption = "Computer Depth";
  Command2.Caption = "Clear Depth";
  Command3.Caption = "Autofill Lineups";
  Command4.Caption = "Erase Lineups";
  FlexCommand.Caption = "* Flexible Lineups(1-2)";
  GameplanCommand.Caption = "Game Plan";
  BuildLineupsCommand.Caption = "Lineups";
  GameDayActiveLabel.Caption = "Game Day Active List In Use";
  Label32.Caption = "Default 2-Rb";
  SecondPuntReturnerAsterisk.Caption = "* Game Plan Is Set For Only One Deep Punt Returner.";
  SkillDepthTab.Captions = {"QB", "RB", "BK", "WR", "TE"};
  LineDepthTab.Captions = {"G", "C", "T"};
  DefenseDepthTab.Captions = {"DE", "DT", "ILB", "OLB", "CB", "S"};
}

// The items' captions, check marks and whether their windows exist in this program; the label
// that tells the club's game-day lists are in use.
void RosterForm::RefreshLineupMenus() {
  World& world = w;
  // Reads the shown club's plan afresh, so this has to run again when another club is shown or the
  // plan changes.
  const GamePlanRecord& plan = ShownPlan(world);
  const WindowRegistry& windows = world.services.Windows;
  // The club's pre-set game-day lists in use where the league's rules allow them.
  const bool listsInUse = world.league.LeagueRules.PresetGameDayActives == 1 && plan.UseGameDayList == 1;
  GameDayActiveLabel.Visible = listsInUse;
  for (MenuItem& top : Menus)
    for (MenuItem& item : top.Items) {
      // Items are found by the names given in AddLineupCommands, so a renamed item must be renamed
      // here too or it stops being updated. This caption replaces the plain one with the league's
      // current limit.
      if (item.Name == "SetActiveRosterMenu")
        item.Caption = "Set Active Roster To " + TrimStr(world.league.ActiveRosterLimit) + " Players";
      if (item.Name == "AllowComputerGMToMakeRosterChangesMenu") item.Checked = plan.ComputerGmFlag != 0;
      if (item.Name == "SetStartingQuarterBacksMenu") {
        item.Checked = plan.StartingQbsSet != 0;
        // An item is offered only if its window is registered, since the action opens the window
        // without a test of its own.
        item.Available = windows.Has(FormId::FbStartingQuarterbacks);
      }
      if (item.Name == "ScheduleGamesOff") {
        item.Checked = listsInUse;
        item.Available = windows.Has(FormId::FBScheduledGamesOff);
      }
      if (item.Name == "PLAYERUSAGE") item.Available = windows.Has(FormId::USAGEFORM);
      if (item.Name == "BuildLineupsMenu") item.Available = windows.Has(FormId::FBLineup);
    }
  FlexCommand.Enabled = windows.Has(FormId::FbFlexLineups);
  BuildLineupsCommand.Enabled = windows.Has(FormId::FBLineup);
}

void RosterForm::GameDayActiveLabel_Click() {
  // The command is stored by AddLineupCommands; until then it is empty, and calling an empty
  // function object would throw.
  if (GameDayLabelCommand) GameDayLabelCommand();
}

void RosterForm::BuildLineupsCommand_Click() {
  if (!CoachLockAllows(w)) return;
  // The lineup window opens on the page that matches the tab in front; the clamp keeps the page
  // within 0 to 2.
  w.windows.LineupWindowPage = std::clamp(SSTab1.Tab, 0, 2);
  w.services.Windows.Open(w, FormId::FBLineup);
  // As after the menu's window, without the save.
  DisplayRosterTab();
  DisplayLineupGrids();
}

void RosterForm::FlexCommand_Click() {
  if (!CoachLockAllows(w)) return;
  w.services.Windows.Open(w, FormId::FbFlexLineups);
  DisplayLineupGrids();
}

void RosterForm::Command3_Click() {
  if (!CoachLockAllows(w)) return;
  // Only the part shown in the tab is filled: 0 is offense, 1 defense, and any other tab special
  // teams. The menu's autofill does all lineups at once.
  if (SSTab1.Tab == 0) AutofillOffense(w);
  else if (SSTab1.Tab == 1) AutofillDefense(w);
  else AutofillSpecialTeams(w);
  DisplayLineupGrids();
  SaveShownTeam();
}

void RosterForm::Command4_Click() {
  World& world = w;
  if (!CoachLockAllows(world)) return;
  Side& side = world.sides[world.scratch.LoopSide];
  if (SSTab1.Tab == 0) {
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      // The assignments are stored both by player and by formation, so both directions are
      // cleared, or a player would still point to a slot that no longer names him. The tables
      // differ in length, 13 against 12 here and 16 against 15 for defense, hence the separate
      // bounds.
      for (int f = 1; f <= 13; ++f) side.OffenseSlotByPlayer[f][p] = 0;
      for (int f = 1; f <= 12; ++f) side.PlayerExtras[p].OffenseSlots[f] = 0;
    }
    for (int f = 1; f <= 13; ++f)
      for (int s = 1; s <= 11; ++s) side.OffenseLineups[f][s] = 0;
  } else if (SSTab1.Tab == 1) {
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      for (int f = 1; f <= 16; ++f) side.DefenseSlotByPlayer[f][p] = 0;
      for (int f = 1; f <= 15; ++f) side.PlayerExtras[p].DefenseSlots[f] = 0;
    }
    for (int f = 1; f <= 16; ++f)
      for (int s = 1; s <= 11; ++s) side.DefenseLineups[f][s] = 0;
  } else {
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      // Special teams roles are kept twice as well: as marks on each player and as player numbers
      // on the side. The loop clears the marks for all slots, and the lines after it clear the
      // side's numbers.
      PlayerRecord& pr = side.Players[p];
      pr.IsPuntReturner1 = 0;
      side.PlayerRatings[p].IsPuntReturner2 = 0;
      pr.KickReturnerSlot = 0;
      pr.IsFieldGoalKicker = 0;
      pr.IsPunter = 0;
      pr.IsKickoffKicker = 0;
      pr.IsHolder = 0;
      pr.IsLongSnapper = 0;
      side.PlayerUsage[p].IsExtraPointKicker = 0;
      side.PlayerUsage[p].CoverageUnitSlot = 0;
    }
    side.ExtraPointKicker = side.KickoffKicker = side.FieldGoalKicker = side.Punter = 0;
    side.PuntReturner1 = side.PuntReturner2 = side.Holder = side.LongSnapper = 0;
    for (int k = 1; k <= 3; ++k) side.KickReturners[k] = side.StCoveragePlayers[k] = 0;
  }
  DisplayLineupGrids();
  SaveShownTeam();
}

void RosterForm::Command1_Click() {
  const std::string q = "Generate Default Depth Charts?";
  // The charts are rebuilt only after a Yes and an open lock. The grid is redrawn afterwards
  // because it still holds the old depth.
  if (!Confirm(w, q, q) || !CoachLockAllows(w)) return;
  BuildDefaultDepthCharts(w);
  DisplayRosterTab();
}

void RosterForm::Command2_Click() {
  const std::string q = "Clear Depth Charts?";
  if (!Confirm(w, q, q) || !CoachLockAllows(w)) return;
  ClearDepthCharts(w);
  DisplayRosterTab();
}

}  // namespace tf
