// The roster window's menu items that open other windows for the shown team: what each sets
// before the window opens and what it does after it closes. An item whose window is not
// part of this program is shown and cannot be used.

#include "data/Schedule.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "rosterwindow/RosterForm.h"

namespace tf {

namespace {

struct Link {
  const char* Menu;
  const char* MenuCaption;
  const char* Name;
  const char* Caption;
  FormId Window;
};

constexpr Link kLinks[] = {
    {"TEAMMENU", "&Team", "INFORMATIONMENU", "Information", FormId::FbModifyTeamInformation},
    {"TEAMMENU", "&Team", "LOGOSMENU", "Graphics", FormId::FbModifyTeamLogos},
    {"TEAMMENU", "&Team", "TEAMNOTEBOOK", "Notebook", FormId::FBLEAGUENOTEBOOK},
    {"TEAMMENU", "&Team", "PLAYERPHOTOS", "Player Photos", FormId::FBPHOTOS},
    {"TEAMMENU", "&Team", "TEAMREPORTSMENU", "Statistics", FormId::TEAMREPORTS},
    {"TEAMMENU", "&Team", "TENDENCIES", "Scout", FormId::FBScout},
    {"TEAMMENU", "&Team", "PlayAnalysisMenu", "Play Analysis", FormId::FbGameBoard2013},
    {"HELPMENU", "&Help", "KavrelKeyMenu", "Kavrel Key", FormId::FbAboutKEY},
    {kRosterToolsMenu, kRosterToolsCaption, "PrintPlayerCardsMenu", "Print Player Cards", FormId::FBPrintPlayerCards},
    {kRosterToolsMenu, kRosterToolsCaption, "DEFAULTRATINGS", "Generate D&efault Ratings", FormId::FBRATINGSFORM},
};

bool LinksInGame(const World& w) { return w.game.GameInProgress == "Y"; }

}  // namespace

void RosterForm::OpenLinkedWindow(const std::string& name) {
  World& world = w;
  const int side = world.scratch.LoopSide;
  Side& s = world.sides[side];
  WindowRegistry& windows = world.services.Windows;
  if (name == "INFORMATIONMENU") {
    if (world.game.CallingContext == "GAME") world.scratch.TeamNumber = s.SideTeamNumber;
    world.report.SavedTeamNo = world.scratch.TeamNumber;
    windows.Open(world, FormId::FbModifyTeamInformation);
    world.scratch.TeamNumber = world.report.SavedTeamNo;
    s.SideTeamNumber = world.scratch.TeamNumber;
    SaveShownTeam();
  } else if (name == "LOGOSMENU") {
    if (world.game.CallingContext == "GAME") world.scratch.TeamNumber = s.SideTeamNumber;
    windows.Open(world, FormId::FbModifyTeamLogos);
    SaveShownTeam();
  } else if (name == "TEAMNOTEBOOK") {
    world.report.SavedTeamNo = world.scratch.TeamNumber;
    windows.Open(world, FormId::FBLEAGUENOTEBOOK);
    world.scratch.TeamNumber = world.report.SavedTeamNo;
  } else if (name == "PLAYERPHOTOS") {
    windows.Open(world, FormId::FBPHOTOS);
    SaveShownTeam();
  } else if (name == "TEAMREPORTSMENU") {
    // The team reports read the team's files: it is saved and read back first.
    if (LinksInGame(world)) return;
    world.scratch.TeamNumber = world.report.SavedTeamNo = s.SideTeamNumber;
    SaveTeam(world);
    LoadTeam(world);
    LoadSchedule(world);
    windows.Open(world, FormId::TEAMREPORTS);
    ShowRosterCount();
  } else if (name == "TENDENCIES") {
    windows.Open(world, FormId::FBScout);
  } else if (name == "PlayAnalysisMenu") {
    // The board loads teams into the spare sides; the shown team is saved first and read
    // back into side 1 afterwards.
    if (LinksInGame(world)) {
      world.services.Prompt->Beep();
      return;
    }
    world.windows.PlayAnalysisFromMenu = 1;
    SaveTeam(world);
    // The board's test reports keep their own team in SavedTeamNo while they show, so the
    // roster's team is kept here as well: the roster window gets its own team back.
    const int rosterTeam = world.scratch.TeamNumber;
    world.report.SavedTeamNo = rosterTeam;
    world.windows.BoardOpenedFromRoster = 1;
    windows.Open(world, FormId::FbGameBoard2013);
    world.windows.BoardOpenedFromRoster = 0;
    world.report.SavedTeamNo = rosterTeam;
    world.scratch.LoopSide = 1;
    world.scratch.TeamNumber = world.report.SavedTeamNo;
    world.sides[1].SideTeamNumber = world.scratch.TeamNumber;
    LoadTeam(world);
    world.windows.PlayAnalysisFromMenu = 0;
  } else if (name == "KavrelKeyMenu") {
    windows.Open(world, FormId::FbAboutKEY);
  } else if (name == "PrintPlayerCardsMenu") {
    // The card printer lists the players of the grid in its current order.
    world.windows.CardListSlots.clear();
    world.windows.CardListCount = static_cast<int>(Grid.Cells.Rows()) - 1;
    world.windows.RosterPage = PageListing();
    windows.Open(world, FormId::FBPrintPlayerCards);
  } else if (name == "DEFAULTRATINGS") {
    windows.Open(world, FormId::FBRATINGSFORM);
  }
}

void RosterForm::ModifyTeamCommand_Click() {
  World& world = w;
  if (world.game.CallingContext == "GAME") world.scratch.TeamNumber = world.sides[world.scratch.LoopSide].SideTeamNumber;
  world.services.Windows.Open(world, FormId::FbModifyTeamInformation);
}

void RosterForm::AddLinkMenus() {
  for (const Link& link : kLinks)
    AddMenuItem(link.Menu, link.MenuCaption, link.Name, link.Caption, [this, name = std::string(link.Name)] {
      OpenLinkedWindow(name);
    });
  ModifyTeamCommand.Caption = "Modify Team";
  PlayAnalysisCommand.Caption = "Play Analysis";
  StatsCommand.Caption = "Stats";
}

void RosterForm::EnableLinkMenus() {
  const bool exhibitionGame = LinksInGame(w) && w.game.GameKind == "E";
  for (MenuItem& top : Menus)
    for (MenuItem& item : top.Items)
      for (const Link& link : kLinks) {
        if (item.Name != link.Name) continue;
        item.Available = w.services.Windows.Has(link.Window);
        if (item.Name == "INFORMATIONMENU" || item.Name == "LOGOSMENU") item.Enabled = !exhibitionGame;
        if (item.Name == "TEAMREPORTSMENU") item.Enabled = w.game.CallingContext.substr(0, 4) != "GAME";
        if (item.Name == "PlayAnalysisMenu")
          item.Enabled = !LinksInGame(w) && w.league.LeagueRules.HideRealStats == 0;
      }
  const WindowRegistry& windows = w.services.Windows;
  ModifyTeamCommand.Enabled = !exhibitionGame && windows.Has(FormId::FbModifyTeamInformation);
  PlayAnalysisCommand.Enabled =
      !LinksInGame(w) && w.league.LeagueRules.HideRealStats == 0 && windows.Has(FormId::FbGameBoard2013);
  StatsCommand.Enabled = w.game.CallingContext.substr(0, 4) != "GAME" && windows.Has(FormId::TEAMREPORTS);
}

}  // namespace tf
