// The main window's form model: its controls as designed and the menu bar with the command
// behind every item. The start-up steps, the layout, the commands, the splash and the
// dashboard's frame are in the MainMenu*.cpp files beside this one.

#include "mainwindow/MainMenu.h"

#include <fmt/format.h>

#include "data/DataFolders.h"
#include "data/DraftLog.h"
#include "data/Folders.h"
#include "data/LeagueRecords.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "mainwindow/MainUtilities.h"
#include "season/PlayoffFolder.h"
#include "season/ScheduleMenu.h"
#include "support/RecordIO.h"
#include "support/ScopedValue.h"

namespace tf {
namespace {

// The sub-menus whose items are created at load, with their captions (item 1 exists as
// designed).
const std::vector<std::string> kPlayerReportCaptions = {"Database", "Rushing", "Receiving", "Passing", "Punt Returns",
                                                        "Kick Returns", "Punting", "Kicking", "Scoring", "Interceptions",
                                                        "Sacks", "Defense", "Game Logs", "Leaders"};
// The order counts: BuildMenus uses entry 0 for item 1, and AddSubMenuItems picks entries 1 to 3
// by index. Moving a caption would therefore put it over another item's command.
const std::vector<std::string> kDraftCaptions = {"Draft Players", "Modify Draft Order", "Modify General Manager",
                                                 "Eligible Player Rules"};
// Entries 1 to 5 are paired by position with the setupForms array in AddSubMenuItems. A caption
// added here needs a form at the matching place there, or the loop would read past that array.
const std::vector<std::string> kSetupCaptions = {"Game Preferences", "Install Season", "Active Season", "Play-By-Play",
                                                 "Stadiums", "Custom Sounds"};
const std::vector<std::string> kImportCaptions = {"Games", "Coaches", "Team Colors, Nicknames, Logos, Stadiums",
                                                  "Historical Colors"};
const std::vector<std::string> kExportCaptions = {"Games", "Coaches", "League Database"};

// Builds the name of one item in a numbered sub-menu: "DraftSubMenu" and 2 give "DraftSubMenu(2)".
// The same text is the item's name and its key in the command table, so both sides have to build
// it here.
std::string ArrayName(const std::string& array, std::size_t index) { return fmt::format("{}({})", array, index); }

// Searches depth first, an item before its children, and returns the first match or null. The
// pointer leads into the menu vectors, so it may dangle once an item is added to the vector that
// holds it.
MenuItem* Find(std::vector<MenuItem>& items, const std::string& name) {
  for (MenuItem& item : items) {
    if (item.Name == name) return &item;
    if (MenuItem* found = Find(item.Items, name)) return found;
  }
  return nullptr;
}

}  // namespace

// Styles the controls and hides those that are not to show yet, then builds the menus and works
// out which items can be used. BuildMenus has to run before RefreshAvailability, which walks the
// command table it fills. The later items of the run-time sub-menus are not made here but in
// AddSubMenuItems.
MainMenuForm::MainMenuForm(World& w) : w_(w) {
  // The controls as designed; the layout pass sizes most of them.
  for (Control& b : MainCommand) {
    b.BackColor = kMainButtonColor;
    b.Alignment = TextAlign::Center;
  }
  CurrentLabel.Alignment = TextAlign::Center;
  CurrentLabel.BackColor = kWhite;
  CurrentLabel.FontBold = true;
  CurrentLabelShape.Visible = false;
  Picture1.BackColor = Rgb(0, 64, 0);
  Picture2.BackColor = Rgb(0, 64, 0);
  Picture1.Border = Picture2.Border = true;
  YearLabel = {.Caption = "", .Width = 1773, .Height = 320, .FontSize = 11,
               .BackColor = kBlack, .ForeColor = kWhite, .Alignment = TextAlign::Center};
  // The whole control is copied, so the size, font, colours and alignment of YearLabel have to be
  // set before this line. Only the position and the caption differ afterwards.
  SeasonModeLabel = YearLabel;
  SeasonModeLabel.Left = 600;
  SeasonModeLabel.Top = 8400;
  SeasonModeLabel.Caption = "Regular Season";
  YearLabelShape.BackColor = kBlack;
  SeasonModeLabelShape.BackColor = kBlack;
  // This copy also takes the position set just above, so both mode labels lie at 600, 8400. This
  // one starts hidden, which keeps them from covering each other.
  AlternateRealityModeLabel = SeasonModeLabel;
  AlternateRealityModeLabel.Caption = "Alternate Reality";
  AlternateRealityModeLabel.Visible = false;
  HideRealStatsLabel = {.Caption = "Real Statistics Hidden", .Width = 2200, .Height = 240, .FontSize = 8,
                        .Visible = false, .ForeColor = kWhite};
  LeagueFolderLabel.Visible = false;
  MessageLabel.ForeColor = kWhite;
  RecentLeaguesLabel = {.Caption = "Recent Seasons", .FontSize = 8, .ForeColor = kWhite};
  RecentList.Height = 315;
  LeaderPictureList.Height = 315;
  OpeningSeasonList.Height = 315;
  Label5 = {.Caption = "Seasons", .ForeColor = kWhite};
  OpeningPicture.Visible = false;
  RecentGamesGrid.Visible = false;
  UpcomingGamesGrid.Visible = false;
  StandingsScroll.Visible = false;
  LeaderPictureList.Visible = false;
  LeaderPictureList.Height = 315;
  PlayoffBracketsCommand = {.Caption = "Playoff Brackets", .Visible = false};
  KavrelImage.Caption = kMainWindowCaption;
  KavrelImageShape.Visible = false;
  SplashPicture.Visible = false;
  SplashPicture.BackColor = kBlack;
  SplashLoadingLabel.ForeColor = kWhite;
  SplashLoadingLabel.Alignment = TextAlign::Right;
  SplashZVTImage.Caption = kMainWindowCaption;
  Label1.Caption = "Game Preferences";
  for (int i = 1; i <= kStandingsLabels; ++i) Slab[i].Visible = false;
  for (int i = 1; i <= kLeaderLabels; ++i) Leader.Llab[i].Visible = false;
  for (int i = 1; i <= 20; ++i) StandingsBorder[i].Visible = false;
  BuildMenus();
  RefreshAvailability();
  // The hook holds a bare pointer to this form, which is why the destructor clears it. Without
  // that, a modal window closing later would call into a destroyed object. The captured pointer
  // also means the form must not be moved or copied while the hook is set.
  w_.services.Windows.AfterModal = [this] { ModalClosed(); };
}

MainMenuForm::~MainMenuForm() { w_.services.Windows.AfterModal = nullptr; }

// A modal window opened by an event procedure activates the window once that procedure has
// ended; one opened by the activation itself, once the activation has ended (Form_Activate).
void MainMenuForm::ModalClosed() {
  if (eventDepth_ > 0)
    activationAsked_ = true;
  else
    Form_Activate();
}

// Runs one user action and delays any activation that a modal window asks for until that action
// has ended. If a command opens a window, ModalClosed sees a depth of 1 and only sets
// activationAsked_; back at depth 0, Form_Activate runs once. In a nested Event the inner call
// returns to depth 1 and leaves the activation to the outer one.
void MainMenuForm::Event(const std::function<void()>& procedure) {
  if (Ended) return;
  {
    // The inner block exists for this object: the depth must be back at its old value before the
    // test below reads it.
    const ScopedValue depth(eventDepth_, eventDepth_ + 1);
    procedure();
  }
  // Ended is tested a second time because the procedure may itself have ended the program, as the
  // Exit command can. The activating_ flag keeps an activation from starting inside another one.
  if (eventDepth_ == 0 && activationAsked_ && !activating_ && !Ended) Form_Activate();
  Refresh();
}

// The returned reference points into parent, and the next item added to parent may move it. A
// sub-menu therefore has to be filled completely before its parent gets another item, an order
// that BuildMenus keeps throughout.
MenuItem& MainMenuForm::AddMenu(std::vector<MenuItem>& parent, const std::string& name, const std::string& caption) {
  parent.push_back({.Name = name, .Caption = caption});
  return parent.back();
}

// The item itself holds only its name and caption; what it does is stored in commands_ under the
// same name. Names must be unique over all menus, because a second command under a name replaces
// the first and both items would then run the later one.
MenuItem& MainMenuForm::Add(std::vector<MenuItem>& parent, const std::string& name, const std::string& caption,
                            Command command) {
  commands_[name] = std::move(command);
  return AddMenu(parent, name, caption);
}

// Fills the menu tree and the command table together. A command is made of the procedure to run,
// the forms it needs and the procedures it needs. The last two lists run nothing: CommandAvailable
// reads them to decide whether the item can be used, so they have to be kept in step with what the
// procedure opens or runs. The button commands come last because several are copied from menu
// commands.
void MainMenuForm::BuildMenus() {
  using F = FormId;
  using P = ProcId;
  World& w = w_;
  // Makes a command that only opens a form. The form is captured by value, since the command is
  // run long after this function has returned.
  auto open = [this](F form) { return [this, form] { Open(form); }; };

  // Play.
  {
    auto& m = AddMenu(Menus, "PLAYGAME", "Play").Items;
    Add(m, "EXHIBITION", "Exhibition Game", {[this] { Run(P::ExhibitionLauncher); }, {}, {P::ExhibitionLauncher}});
    Add(m, "SCENARIOGAME", "Scenario Game", {[this] { Run(P::ScenarioLauncher); }, {}, {P::ScenarioLauncher}});
    Add(m, "RESUMEmenu", "Resume Game", {[this] { Run(P::ResumeGame); }, {}, {P::ResumeGame}});
    auto& po = AddMenu(m, "PLAYOFFMENU", "Playoffs").Items;
    Add(po, "PlayoffRegularSeasonToggleMenu", "PlayoffRegularSeasonToggle",
        {[this] { SeasonModeLabel_Click(); }, {}, {P::SeasonModeSwitch}});
    Add(po, "ScheduledPlayoffGamesChartMenu", "Playoff Bracket",
        {[this, &w] {
           if (w.league.LeagueRules.IsPlayoffLeague == 1)
             PlayoffLaunch();
           else
             w.services.Prompt->Tell(kNotPlayoffFolderText, kNotPlayoffFolderText);
         },
         {F::FBPLAYOFFS}});
    Add(po, "PlayoffPictureMenu", "Playoff Picture", {open(F::FbPlayoffPicture), {F::FbPlayoffPicture}});
    Add(po, "UnscheduledPlayoffGamesMenu", "Unscheduled Playoff Games",
        {[this] { Run(P::UnscheduledPlayoffGame); }, {}, {P::UnscheduledPlayoffGame}});
    // The click check decides whether to go on. Only when it returns true does this item take the
    // same path as "Scheduled League Game(s)".
    Add(po, "ScheduledPlayoffGamesMenu", "Scheduled Playoff Games",
        {[this, &w] {
           if (ScheduledPlayoffGamesMenu_Click(w)) ScheduledLeagueGames();
         },
         {F::AUTOPLAYSKED}});
    Add(po, "CreatePlayoffFolderMenu", "Create Playoff Folder",
        {[this] { Run(P::CreatePlayoffModule); }, {}, {P::CreatePlayoffModule}});
    Add(m, "League", "Unscheduled League Game", {[this] { Run(P::UnscheduledLeagueGame); }, {}, {P::UnscheduledLeagueGame}});
    Add(m, "AUTOPLAYGAME", "Scheduled &League Game(s)", {[this] { ScheduledLeagueGames(); }, {F::AUTOPLAYSKED}});
  }

  // Organize.
  {
    auto& m = AddMenu(Menus, "ORGANIZE", "Organize").Items;
    // The scope is set before the window opens, with team number 0 and the context "MODIFY-ALL".
    // The league is read again after Open returns, a step that the Team Graphics item below does
    // not take.
    Add(m, "TeamInformationMenu", "Team Information",
        {[this, &w] {
           w.scratch.TeamNumber = 0;
           w.game.CallingContext = "MODIFY-ALL";
           Open(F::FbModifyTeamInformation);
           LoadLeague(w);
         },
         {F::FbModifyTeamInformation}});
    Add(m, "TeamLogosMenu", "Team Graphics",
        {[this, &w] {
           w.scratch.TeamNumber = 0;
           w.game.CallingContext = "MODIFY-ALL";
           Open(F::FbModifyTeamLogos);
         },
         {F::FbModifyTeamLogos}});
    Add(m, "TEAMS", "Teams And Rosters", {[this] { TeamsAndRosters(); }, {F::FbRosters2021}});
    Add(m, "LEAGUETOOLS", "League Tools", {open(F::FBLEAGUETOOLS), {F::FBLEAGUETOOLS}});
    // The week goes back to 1 before the check, so it is reset even when the check keeps the
    // schedule window from opening.
    Add(m, "SCHEDULELEAGUE", "Schedule",
        {[this, &w] {
           w.scratch.CurrentWeek = 1;
           if (ScheduleOpeningCheck(w)) Open(F::SCHEDULEMENU);
         },
         {F::SCHEDULEMENU}});
    Add(m, "RULESformdisplay", "Rules", {[this] { RulesCommand(); }, {F::RULESMENU}});
    Add(m, "ENCYCLOPEDIA", "Encyclopedia", {[this] { EncyclopediaCommand(); }, {F::FBENCYCLOPEDIA}});
    Add(m, "PLAYERSEARCH", "Player Search", {open(F::searchform), {F::searchform}});
    auto& er = AddMenu(m, "EDITRECORDS", "Edit Records").Items;
    // Both items open the same form. RecordsFolder tells the two record books apart, so it has to
    // be set before Open.
    Add(er, "LeagueRecordsEdit", "League Records",
        {[this, &w] {
           w.league.RecordsFolder = w.program.LeagueFolder;
           Open(F::FBEDITRECORDS);
         },
         {F::FBEDITRECORDS}});
    Add(er, "AllTimeRecordsEdit", "All-Time Records",
        {[this, &w] {
           w.league.RecordsFolder = AllTimeRecordsFolder(w);
           Open(F::FBEDITRECORDS);
         },
         {F::FBEDITRECORDS}});
    Add(m, "CAREERTOOLS", "Career Tools", {[] {}});
    Add(m, "LeagueAddressBookMenu", "League Address Book", {open(F::FBADDRESSBOOK), {F::FBADDRESSBOOK}});
    Add(m, "LEAGUENOTEBOOK", "League Notebook", {open(F::FBLEAGUENOTEBOOK), {F::FBLEAGUENOTEBOOK}});
  }

  // Draft (items created at load).
  AddMenu(Menus, "MainDraftMenu", "Draft");

  // Reports.
  {
    auto& m = AddMenu(Menus, "REPORTS", "Reports").Items;
    AddMenu(m, "MainReportsPlayerMenu", "Players");
    auto& teams = AddMenu(m, "MainReportsTeamMenu", "Teams").Items;
    Add(teams, "TEAMSTATS", "Team Statistics", {[this] { TeamStatistics(); }, {F::TEAMREPORTS}});
    Add(teams, "TeamChartsMenu", "Team Charts", {[this] { TeamCharts(); }, {F::TEAMCOMPAREFORM}});
    Add(teams, "TEAMCOMPARE", "Team Comparison Charts", {[this] { TeamCharts(); }, {F::TEAMCOMPAREFORM}});
    auto& games = AddMenu(m, "MainReportsGameMenu", "Games").Items;
    Add(games, "BoxSearchMenu", "Box Search", {open(F::FbBoxSearch), {F::FbBoxSearch}});
    Add(games, "GAMEFILMS", "Game Films", {open(F::FbGameFilmList), {F::FbGameFilmList}});
    Add(games, "BIGGAMES", "Big Games", {open(F::BIGGAMEFORM), {F::BIGGAMEFORM}});
    Add(games, "GameRecapsMenu", "Game Recaps", {open(F::FbGameRecaps), {F::FbGameRecaps}});
    auto& league = AddMenu(m, "LEAGUESTATS", "League").Items;
    // The path is both the argument of the report procedure and part of the command's key.
    // Captions alone would not do, since "Top 5" occurs under both books: the paths
    // "Records/League/Top 5" and "Records/All-Time/Top 5" keep them apart. The Standings button
    // looks up "LeagueReport(Standings)", so that path has to stay as it is.
    auto report = [this](std::vector<MenuItem>& parent, const std::string& path, const std::string& caption) {
      Add(parent, "LeagueReport(" + path + ")", caption,
          {[this, path] { Run(P::LeagueReport, path); }, {}, {P::LeagueReport}});
    };
    for (const char* caption : {"Standings", "Power Rankings", "Head-To-Head Results", "Record In Common Games",
                                "Opponents Records", "Strength Of Victory Rankings", "Salary Cap", "Directory"})
      report(league, caption, caption);
    auto& records = AddMenu(league, "LeagueRecordsReportMenu", "Records").Items;
    for (const char* book : {"League", "All-Time"}) {
      auto& tops = AddMenu(records, fmt::format("{}RecordsReportMenu", book), book).Items;
      for (const char* top : {"Top 1", "Top 5"}) report(tops, fmt::format("Records/{}/{}", book, top), top);
    }
    auto& injuries = AddMenu(league, "InjuriesReportMenu", "Injuries").Items;
    for (const char* caption : {"Current Injuries", "Injury History", "All Injuries"})
      report(injuries, fmt::format("Injuries/{}", caption), caption);
    Add(league, "AWARDS", "Awards",
        {[this, &w] {
           // The answer is preset to No, so the report is built only if something changes it while
           // the window is open. Closing the window without an answer counts as a refusal.
           w.scratch.MsgAnswer = MsgNo;
           Open(F::FbValidAwards);
           if (w.scratch.MsgAnswer == MsgNo) return;
           // The flags are shared with Team Rating Analysis, which sets them all to 1, so they are
           // cleared first. A team in division 5 is then included if AwardChoices[4] is not 0, and
           // a team with a division outside 1 to 18 stays out.
           for (int t = 1; t <= kMaxTeams; ++t) w.windows.TeamIncludeFlags[t] = 0;
           for (int t = 1; t <= kMaxTeams; ++t) {
             const int division = w.league.TeamDivision[t];  // 1..18, byte division - 1
             if (division >= 1 && division <= 18 && w.program.BBsetup.AwardChoices[division - 1] != 0)
               w.windows.TeamIncludeFlags[t] = 1;
           }
           Run(P::BuildAwardsReport);
         },
         {F::FbValidAwards},
         {P::BuildAwardsReport}});
    Add(league, "WEEKREPORTS", "Week Reports",
        {[this, &w] {
           w.completion.AutoplayNextReady = "N";
           Open(F::FBWEEKREPORTS);
         },
         {F::FBWEEKREPORTS}});
    Add(league, "LeagueScoutingReportMenu", "League Scouting Report",
        {[this, &w] {
           // The scouting data of every team is read before the window opens. A slot whose city
           // name is blank holds no team and is skipped.
           for (int t = 1; t <= kMaxTeams; ++t) {
             if (Trim(w.league.CityNames[t]).empty()) continue;
             ReadOffenseScouting(w, t, w.league.OffenseScouting[t]);
             ReadDefenseScouting(w, t, w.league.DefenseScouting[t]);
           }
           Open(F::FBLeagueScoutingReport);
         },
         {F::FBLeagueScoutingReport}});
    Add(league, "TEAMRATINGPOINTS", "Team Rating Analysis",
        {[this, &w] {
           // Hidden real statistics end the command before the include flags are touched, so a
           // refusal leaves an earlier team selection as it was.
           if (w.league.LeagueRules.HideRealStats == 1) {
             w.services.Prompt->Tell("Not Available When Hiding Stats!", "Not Available When Hiding Stats!");
             return;
           }
           for (int t = 1; t <= kMaxTeams; ++t) w.windows.TeamIncludeFlags[t] = 1;
           Open(F::FBTeamRatingsAnalysis);
         },
         {F::FBTeamRatingsAnalysis}});
    // Setup and league are both read again when Open returns, so the main window goes on with what
    // is stored in the files.
    Add(league, "PlayerResearch", "Player Research",
        {[this, &w] {
           Open(F::FbPlayerResearch);
           LoadSetup(w);
           LoadLeague(w);
         },
         {F::FbPlayerResearch}});
    Add(m, "GAMEBOARDANAL", "Play Analysis",
        {[this, &w] {
           // The flag is 1 only while this command runs. Setting it back after Open keeps a later
           // opening of the same form by another route from being taken for one from the menu.
           w.windows.PlayAnalysisFromMenu = 1;
           LoadLeague(w);
           Open(F::FbGameBoard2013);
           w.windows.PlayAnalysisFromMenu = 0;
         },
         {F::FbGameBoard2013}});
    // The spelling of this name matters: "PlayoffPictureMenu" is already the key of the item in
    // the Playoffs sub-menu. With the same name, this command would replace that one, and the two
    // differ, as this one beeps for league type "C" instead of opening the form.
    Add(m, "PlyoffPictureMenu", "Playoff Picture",
        {[this, &w] {
           if (w.league.LeagueRules.LeagueType.View() == "C")
             w.services.Prompt->Beep();
           else
             Open(F::FbPlayoffPicture);
         },
         {F::FbPlayoffPicture}});
    Add(m, "QuickLeagueReport", "Quick League Report", {open(F::FbQuickLeagueReport), {F::FbQuickLeagueReport}});
  }

  // Internet.
  {
    auto& m = AddMenu(Menus, "InternetTools", "Internet").Items;
    Add(m, "InternetSetup", "Internet Screen Name", {open(F::FBInternetSettings), {F::FBInternetSettings}});
    Add(m, "HostGameSession", "Host Game Session", {open(F::FbInternetHost), {F::FbInternetHost}});
    Add(m, "JoinGameSession", "Join Game Session", {open(F::FbInternetClient), {F::FbInternetClient}});
    // Nothing changes unless DisconnectInternet returns true. Only then are the Play and Organize
    // menus enabled again, the sockets closed and the news painted.
    Add(m, "InternetDisconnect", "Disconnect From Internet Opponent",
        {[this, &w] {
           if (!DisconnectInternet(w)) return;
           SetMenusEnabled({"PLAYGAME", "ORGANIZE"}, true);
           Run(P::CloseInternetSockets);
           PaintNews();
         }});
    // Chat needs a live session on either side, as host or as connected client; otherwise the item
    // only beeps.
    Add(m, "InternetChat", "Chat",
        {[this, &w] {
           if (w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y")
             Open(F::FbInternetChat);
           else
             w.services.Prompt->Beep();
         }});
    Add(m, "InternetGameReports", "Live Game Reports", {[&w] { w.program.BBsetup.LiveScoreUpdates = 1; }});
    // Makes the command for one web page, with the page captured by value. The news is painted
    // again only when OpenWebPage returns true.
    auto web = [this, &w](WebPage page) {
      return [this, &w, page] {
        if (OpenWebPage(w, page)) PaintNews();
      };
    };
    Add(m, "InternetHelpmenu", "Find My IP Address", {web(WebPage::FindMyAddress)});
    Add(m, "InternetHelp", "Internet Help", {web(WebPage::InternetHelp)});
    Add(m, "OpenPort32019", "Open Windows Firewall Port 32019",
        {[this, &w] {
           OpenFirewallPort(w);
           PaintNews();
         }});
    Add(m, "ForwardPort32019", "Forward Port 32019 - Router", {web(WebPage::PortForwardGuide)});
    Add(m, "DownloadDeluxeStadiumPackageMenu", "Download Deluxe Stadium Package", {web(WebPage::DeluxeStadiums)});
    Add(m, "CreateWebsite", "Create Website", {open(F::FBCREATEWEBSITE), {F::FBCREATEWEBSITE}});
    Add(m, "CheckForGameUpdates", "Service Updates", {web(WebPage::ServiceUpdates)});
    Add(m, "ShopForFootballSeasons", "Shop For Football Seasons", {web(WebPage::Shop)});
    // The address is copied into the caption while the menu is built, so Installation has to be
    // filled in before the form is constructed. A later change of MakerAddress does not reach the
    // caption.
    Add(m, "VisitMakerMenu", "Visit " + w.program.Installation.MakerAddress, {web(WebPage::MakerHome)});
  }

  // Import and Export (items created at load).
  AddMenu(Menus, "MainImportMenu", "Import");
  AddMenu(Menus, "ExportMenu", "Export");

  // Utilities.
  {
    auto& m = AddMenu(Menus, "UTILITIES", "Utilities").Items;
    Add(m, "ZIPLEAGUEFILES", "Zip League Files",
        {[this, &w] {
           // The zip window lists this file; a missing one is made empty.
           RecordFile touch(InCurrentFolder(w, "GAMEPSECS"), 30000, RecordFile::Mode::ReadWrite);
           Open(F::FBZIPLEAGUEFILES);
         },
         {F::FBZIPLEAGUEFILES}});
    Add(m, "BACKUPLEAGUE", "Backup League", {open(F::BACKUPLEAGUEFORM), {F::BACKUPLEAGUEFORM}});
    // The league is read before the window opens, so the tool starts from the stored files and not
    // from what earlier commands left in memory.
    Add(m, "ModelLeagueMenu", "Model League Tool",
        {[this, &w] {
           LoadLeague(w);
           Open(F::FBMODEL);
         },
         {F::FBMODEL}});
    Add(m, "CREATEBLANKLEAGUE", "Create B&lank League", {open(F::BLANKLEAGUE), {F::BLANKLEAGUE}});
    Add(m, "CreateDraftLeagueMenu", "Create New Draft League", {open(F::FbCreateNewDraftLeague), {F::FbCreateNewDraftLeague}});
    Add(m, "LeagueOptionsMenu", "League Options", {open(F::FbFiction), {F::FbFiction}});
    Add(m, "CreateFictionalPlayerMenu", "Create Fictional Player",
        {open(F::FbCreateFictionalPlayer), {F::FbCreateFictionalPlayer}});
    Add(m, "COPYDATABASEMENU", "Backup Current Database", {open(F::FBCOPYDATABASE), {F::FBCOPYDATABASE}});
    Add(m, "CleanImageFilesMenu", "Remove Blank Photo, Logo, and Stadium Images", {[&w] { RemoveBlankImages(w); }});
    Add(m, "DeletePlayerFormOriginalTeamReference", "Delete Original Team Reference From Player Form",
        {[&w] { DeleteOriginalTeamReferences(w); }});
    Add(m, "DeleteLeagueFoldersMenu", "Delete League Folder(s)", {open(F::FbDeleteLeagueFolder), {F::FbDeleteLeagueFolder}});
    Add(m, "DeletUnsedPhotos", "Delete Unused Photo, Logo, Uniform, and Stadium Files",
        {open(F::FbCleanFolders), {F::FbCleanFolders}});
    Add(m, "AssignStadiumPhotosMenu", "Assign Stadium Default Photos", {[&w] { AssignStadiumDefaultPhotos(w); }});
    Add(m, "EditYeareForAllPlayersMenu", "Edit Year For All Players", {open(F::FbEditPlayerYear), {F::FbEditPlayerYear}});
    Add(m, "Deletelistofrecentseasons", "Clear List Of Recent Seasons",
        {[this] { Run(P::ClearRecentSeasons); }, {}, {P::ClearRecentSeasons}});
    Add(m, "EditNarratorTranslationsMenu", "Edit Narrator Translations",
        {open(F::FbTranslationEditor), {F::FbTranslationEditor}});
  }

  // Setup (items created at load).
  AddMenu(Menus, "MainSetupMenu", "Setup");

  // Install.
  {
    auto& m = AddMenu(Menus, "InstallMainMenu", "Install").Items;
    Add(m, "InstallSeasonMenu", "Season", {open(F::FBInstallSeasonFromZip), {F::FBInstallSeasonFromZip}});
    Add(m, "ReinstallStadiumsPhotosMenu", "Reinstall Stadium Photos", {[&w] { ReinstallStadiumPhotos(w); }});
    Add(m, "ReinstallSoundFilesMenu", "Reinstall Sound Files", {[&w] { ReinstallSoundFiles(w); }});
  }

  // User Mods.
  {
    auto& m = AddMenu(Menus, "UserModsMenu", "User Mods").Items;
    Add(m, "ZURTeamReferenceModTools", "ZUR Team Reference Mod Tools", {open(F::FBModTools), {F::FBModTools}});
    Add(m, "CreateUserImageZipFilesMenu", "Create User Image Zip Files", {open(F::FBModToolCreateZips), {F::FBModToolCreateZips}});
    Add(m, "InstallUserImageZipFilesMenu", "Install User Image Zip Files",
        {open(F::FBModToolInstallZips), {F::FBModToolInstallZips}});
    auto& photos = AddMenu(m, "PlayePhotoAssignmentsMenu", "Player Photo Assignments").Items;
    Add(photos, "SavePhotoAssignmentsMenu", "Save Photo Assignments", {[&w] { SavePhotoAssignments(w); }});
    // After a successful restore the news is set before it is painted; in the other order the old
    // content would be painted. A restore that returns false leaves the news alone.
    Add(photos, "RestorePhotoAssignmentsMenu", "Restore Photo Assignments",
        {[this, &w] {
           if (!RestorePhotoAssignments(w)) return;
           SetNews();
           PaintNews();
         }});
  }

  // Help.
  {
    auto& m = AddMenu(Menus, "MainAboutMenu", "Help").Items;
    Add(m, "ManualMenu", "Football Manual", {[&w] { OpenManual(w); }});
    Add(m, "StrategyGuideMenu", "Football Strategy Guide", {[&w] { OpenStrategyGuide(w); }});
    Add(m, "KavrelKeyMenu", "Kavrel Key", {open(F::FbAboutKEY), {F::FbAboutKEY}});
    Add(m, "AboutMenu", "About", {open(F::FBabout), {F::FBabout}});
  }

  // Item 1 of each run-time sub-menu exists as designed.
  Add(FindMenu("MainReportsPlayerMenu")->Items, ArrayName("PlayerReportsSubMenu", 1), kPlayerReportCaptions[0],
      {[this] { PlayerReports(kPlayerReportCaptions[0]); }, {F::FBDATABASE}, {P::LoadDataForDatabaseReports}});
  // The parent menu must already exist under exactly this name, because the result of FindMenu is
  // used at once. This is why the empty Draft, Import, Export and Setup menus are added further
  // up.
  Add(FindMenu("MainDraftMenu")->Items, ArrayName("DraftSubMenu", 1), kDraftCaptions[0],
      {[this] { DraftPlayers(); }, {F::FBdraft}});
  Add(FindMenu("MainSetupMenu")->Items, ArrayName("SetupSubMenu", 1), kSetupCaptions[0],
      {[this] { GamePreferences(); }, {F::GAMESETUP}});
  Add(FindMenu("MainImportMenu")->Items, ArrayName("ImportSubMenu", 1), kImportCaptions[0],
      {open(F::IMPORTGAMESFORM), {F::IMPORTGAMESFORM}});
  Add(FindMenu("ExportMenu")->Items, ArrayName("ExportSubMenu", 1), kExportCaptions[0],
      {[this, &w] {
         // A SCORES file shorter than 40 bytes counts as holding no games: at 39 bytes the user is
         // told so, at 40 the form opens. The return to the program folder below follows in both
         // cases.
         if (FileLengthOrZero(InLeagueFolder(w, "SCORES")) >= 40)
           Open(F::EXPORTGAMESFORM);
         else
           w.services.Prompt->Tell("There are no games to export!", "No games available!");
         ReturnToProgramFolder(w);
       },
       {F::EXPORTGAMESFORM}});

  // The button bar's commands, by caption.
  commands_["button:Play"] = {[this, &w] {
                                // A playoff league goes to the playoff launch. A value of 0 leads
                                // to the scheduled games, but not while this side is the connected
                                // client of an internet game, when the click does nothing more.
                                // Any other value also starts nothing.
                                w.game.AnthemPlayed = 0;
                                const int playoff = w.league.LeagueRules.IsPlayoffLeague;
                                if (playoff == 1)
                                  PlayoffLaunch();
                                else if (playoff == 0 && w.net.InternetClientConnected != "Y")
                                  ScheduledLeagueGames();
                              },
                              {F::AUTOPLAYSKED, F::FBPLAYOFFS}};
  commands_["button:Exhibition"] = {[this, &w] {
                                      w.game.AnthemPlayed = 0;
                                      Run(P::ExhibitionLauncher);
                                    },
                                    {},
                                    {P::ExhibitionLauncher}};
  // The button gets its own copy of the menu command, with its form and procedure lists. The menu
  // command has to be registered before this line, since indexing a missing key would add an empty
  // command, which CommandAvailable would accept because it needs nothing.
  commands_["button:Rosters"] = commands_["TEAMS"];
  commands_["button:Standings"] = commands_["LeagueReport(Standings)"];
  commands_["button:Team Stats"] = {[this, &w] {
                                      w.game.GameInProgress = "N";
                                      TeamStatistics();
                                    },
                                    {F::TEAMREPORTS}};
  commands_["button:Compare"] = commands_["TEAMCOMPARE"];
  commands_["button:Leaders"] = {[this] {
                                   // The boards are loaded before the window opens. The form and
                                   // the procedure are both listed as needed, so the button is
                                   // unavailable if either is absent.
                                   Run(P::LoadLeaderBoards);
                                   Open(F::FbLeaders2023);
                                 },
                                 {F::FbLeaders2023},
                                 {P::LoadLeaderBoards}};
  commands_["button:Database"] = {[this, &w] {
                                    // The start category is reset before the data is loaded and
                                    // the form opened, so the button does not pick up a category
                                    // left by an earlier report.
                                    w.windows.DatabaseStartCategory = 0;
                                    Run(P::LoadDataForDatabaseReports);
                                    Open(F::FBDATABASE);
                                  },
                                  {F::FBDATABASE},
                                  {P::LoadDataForDatabaseReports}};
  commands_["button:Encyclopedia"] = commands_["ENCYCLOPEDIA"];
  commands_["button:Rules"] = commands_["RULESformdisplay"];
  commands_["button:Tools"] = commands_["LEAGUETOOLS"];
  // The key resolves to "SetupSubMenu(1)", so this button opens the game preferences. The other
  // Setup items are not made until AddSubMenuItems runs and could not be copied here.
  commands_["button:Setup"] = commands_[ArrayName("SetupSubMenu", 1)];
  commands_["button:Season"] = {open(F::SETUPFORM), {F::SETUPFORM}};
  commands_["button:Exit"] = {[this] { ExitTheProgram(); }};
}

// The sub-menu items 2.. with their captions, as the window's load creates them.
void MainMenuForm::AddSubMenuItems() {
  using F = FormId;
  using P = ProcId;
  // BuildMenus must have run before, since the parent menus are looked up and used at once. The
  // function is meant to run once for a form: a second call would append every item again under
  // the same names.
  World& w = w_;
  auto& players = FindMenu("MainReportsPlayerMenu")->Items;
  // Items count from 1 and captions from 0, so item 2 takes kPlayerReportCaptions[1], "Rushing".
  // Item 1 was made by BuildMenus.
  for (std::size_t i = 2; i <= kPlayerReportCaptions.size(); ++i) {
    const std::string caption = kPlayerReportCaptions[i - 1];
    Command c{[this, caption] { PlayerReports(caption); }, {F::FBDATABASE}, {P::LoadDataForDatabaseReports}};
    // All these items run PlayerReports with their caption, and only the needs differ. "Leaders"
    // and "Game Logs" lead to other forms, so they must not depend on the database form being
    // there. The tests compare the caption text, so renaming a caption means changing it here too.
    if (caption == "Leaders") c = {[this, caption] { PlayerReports(caption); }, {F::FbLeaders2023}, {P::LoadLeaderBoards}};
    if (caption == "Game Logs") c = {[this, caption] { PlayerReports(caption); }, {F::FBGAMELOG}};
    Add(players, ArrayName("PlayerReportsSubMenu", i), caption, std::move(c));
  }
  auto& draft = FindMenu("MainDraftMenu")->Items;
  Add(draft, ArrayName("DraftSubMenu", 2), kDraftCaptions[1],
      {[this, &w] {
         // The draft log is read first, so the draft order window opens on the stored state. The
         // General Manager item below does the same.
         LoadDraftLog(w);
         Open(F::FBDRAFTORDER);
       },
       {F::FBDRAFTORDER}});
  Add(draft, ArrayName("DraftSubMenu", 3), kDraftCaptions[2],
      {[this, &w] {
         LoadDraftLog(w);
         Open(F::FBDRAFTGENERALMANAGERS);
       },
       {F::FBDRAFTGENERALMANAGERS}});
  Add(draft, ArrayName("DraftSubMenu", 4), kDraftCaptions[3],
      {[this] { Open(F::FbDraftEligibility); }, {F::FbDraftEligibility}});

  auto& setup = FindMenu("MainSetupMenu")->Items;
  // The form at place i - 2 belongs to item i: item 3, "Active Season", gets setupForms[1], which
  // is SETUPFORM. The Season button opens the same form.
  const F setupForms[] = {F::FBInstallSeasonFromZip, F::SETUPFORM, F::DESCRIP, F::PARKFORM, F::FbCustomSound};
  for (std::size_t i = 2; i <= kSetupCaptions.size(); ++i) {
    const F form = setupForms[i - 2];
    Add(setup, ArrayName("SetupSubMenu", i), kSetupCaptions[i - 1], {[this, form] { Open(form); }, {form}});
  }

  auto& import = FindMenu("MainImportMenu")->Items;
  Add(import, ArrayName("ImportSubMenu", 2), kImportCaptions[1],
      {[this] { Open(F::IMPORTCOACHESFORM); }, {F::IMPORTCOACHESFORM}});
  Add(import, ArrayName("ImportSubMenu", 3), kImportCaptions[2],
      {[this] { Open(F::FbImportTeamColorsNicknamesLogos); }, {F::FbImportTeamColorsNicknamesLogos}});
  Add(import, ArrayName("ImportSubMenu", 4), kImportCaptions[3],
      {[this, &w] {
         // Only a No ends the command here; any other answer goes on to apply the colours.
         if (w.services.Prompt->Ask("Import historical team colors from 'FbHistoricalColors.txt'?", "Import Colors?",
                                    MsgButtons::YesNo, MsgIcon::Question) == MsgNo)
           return;
         Run(P::ApplyHistoricalColors);
       },
       {},
       {P::ApplyHistoricalColors}});

  auto& exports = FindMenu("ExportMenu")->Items;
  Add(exports, ArrayName("ExportSubMenu", 2), kExportCaptions[1],
      {[this] { Open(F::EXPORTCOACHESFORM); }, {F::EXPORTCOACHESFORM}});
  Add(exports, ArrayName("ExportSubMenu", 3), kExportCaptions[2],
      {[this, &w] {
         w.scratch.TeamNumber = 0;
         Open(F::FbExportLeagueData);
       },
       {F::FbExportLeagueData}});
  // The items added above have not been checked yet, so the availability is worked out again for
  // the whole table.
  RefreshAvailability();
}

MenuItem* MainMenuForm::FindMenu(const std::string& name) { return Find(Menus, name); }

const MenuItem* MainMenuForm::FindMenu(const std::string& name) const {
  // The cast lets both overloads share one search. Find changes nothing, and the result goes out
  // as a pointer to const, so a const form stays unchanged.
  return Find(const_cast<std::vector<MenuItem>&>(Menus), name);
}

// Every listed form and procedure must be present, even if a single click would use only one: the
// Play button needs both AUTOPLAYSKED and FBPLAYOFFS. A command with two empty lists is available
// at all times.
bool MainMenuForm::CommandAvailable(const Command& c) const {
  for (FormId f : c.Forms)
    if (!w_.services.Windows.Has(f)) return false;
  for (ProcId p : c.Procs)
    if (!w_.services.Windows.Has(p)) return false;
  return true;
}

// Walks the commands and not the menus. The "button:" keys match no menu item and are skipped
// here, as ButtonAvailable answers for them when asked. Menu headings have no command, so their
// Available value is left alone.
void MainMenuForm::RefreshAvailability() {
  for (const auto& [name, command] : commands_) {
    if (MenuItem* item = FindMenu(name)) item->Available = CommandAvailable(command);
  }
}

bool MainMenuForm::ButtonAvailable(int index) const {
  // The current caption is the key, so a button showing "Team Stats" looks up "button:Team Stats".
  // Changing a caption changes the command behind the button, and a caption without a command
  // makes the button unavailable.
  const auto it = commands_.find("button:" + MainCommand[static_cast<std::size_t>(index)].Caption);
  return it != commands_.end() && CommandAvailable(it->second);
}

// Runs an item by name, and only if it exists, has a command and is usable at this moment.
// Headings stop at the missing command. Button keys stop at the missing item, so they cannot be
// run through here.
void MainMenuForm::MenuClick(const std::string& name) {
  if (Ended) return;
  const MenuItem* item = FindMenu(name);
  const auto it = commands_.find(name);
  if (item == nullptr || it == commands_.end() || !item->Usable()) return;
  Event(it->second.Run);  // a copy: the command may rebuild the table
}

// Changes only the item's own Enabled flag. Its children and the Available flag kept by
// RefreshAvailability are not touched, and an unknown name is ignored.
void MainMenuForm::SetEnabled(const std::string& name, bool enabled) {
  if (MenuItem* item = FindMenu(name)) item->Enabled = enabled;
}

void MainMenuForm::SetMenusEnabled(std::initializer_list<const char*> names, bool enabled) {
  for (const char* name : names) SetEnabled(name, enabled);
}

void MainMenuForm::Refresh() {
  // The form also works with no view attached, in which case there is nothing to repaint.
  if (View != nullptr) View->Refresh();
}

}  // namespace tf
