// The roster window's load, activation, page changes, display options, team choice, team
// caption and the sorts of its grids.

#include "rosterwindow/RosterForm.h"

#include <algorithm>

#include "data/Setup.h"
#include "data/TeamLoadSteps.h"
#include "game/coach/ComputerCoach.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "game/rosters/Lineups.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "rosterwindow/PlayerCommands.h"
#include "support/Numbers.h"

namespace tf {

// Drives one team's roster window: it sets up captions and menus, loads and activates the window,
// and turns clicks into state changes followed by a redraw. The team shown is the one in the game
// side that the scratch area's LoopSide names, and handlers and drawing code share it through the
// World reference. Option handlers follow one path: set the form's state, copy it into the setup
// record, store that record and redraw what depends on it. Form_Load restores saved choices once,
// Form_Activate refreshes everything at each showing, and DisplayTeam is the full redraw both
// activation and a team change end in.
const std::array<const char*, kRosterTabCount> kRosterTabCaptions = {
    "Off", "QB",      "Skill",   "RB",      "WR/TE", "OL",  "Def",   "DL",   "LB",   "DB",     "Spe",
    "Kicking", "Returns", "Special", "Play", "Usage-O", "Usage-S", "ALL", "Team", "Stats", "History",
};

// Throws away the old cells and gives every column width 0, so a caller has to set widths again
// before the columns can be seen.
void FormGrid::Reset(long rows, long cols) {
  Cells = Table(rows, cols);
  ColWidth.assign(static_cast<std::size_t>(cols), 0);
}

// Unlike Reset this keeps the widths of the columns that remain; added columns start at width 0.
void FormGrid::SetCols(long cols) {
  Cells.SetCols(cols);
  ColWidth.resize(static_cast<std::size_t>(cols), 0);
}

void SortGrid(FormGrid& grid, long col, GridSort order) {
  // A column outside the table leaves the rows as they are, so callers may pass a clicked or
  // stored column without checking it first.
  if (col < 0 || col >= grid.Cells.Cols()) return;
  grid.Cells.Sort(col, order);
}

// Sets up fixed captions, list items and menus; the saved choices wait for Form_Load. The menu
// commands capture this object's address, so the form must stay at one place in memory for as long
// as they can be run.
RosterForm::RosterForm(World& world) : w(world) {
  ROSTERTAB.Captions.assign(kRosterTabCaptions.begin(), kRosterTabCaptions.end());
  MasterTab.Captions = {"Lineups", "Depth"};
  SSTab1.Captions = {"Off", "Def", "Spe"};
  AgeCheck.Caption = "Age";
  DurabilityCheck.Caption = "Durability";
  ValueCheck.Caption = "Value";
  PhotosCheck.Caption = "Photos";
  STStarterCheck.Caption = "S = Starter";
  ViewAllPlayersCheck.Caption = "View All Players";
  StatsOption[1].Caption = "Real";
  StatsOption[2].Caption = "Replay";
  StatPictureList.Items = {"Offense", "Defense", "Special", "Injuries"};
  DefaultRbsetList.Items = {"Pro Set", "I Formation"};
  OffenseBaseLabel.Caption = "Base";
  DefenseBaseLabel.Caption = "Base";

  // Top menus appear in the order their first item is added, and items in the order of these
  // calls, so moving a call moves the entry on the menu bar.
  AddMenuItem("FILEMENU", "&File", "EXITTEAMROSTER", "Exit", [this] { PLAYGAME_Click(); });
  AddMenuItem("PLAYERMENU", "&Player", "VIEWPLAYERMENU", "View Player", [this] { VIEWPLAYERMENU_Click(); });
  AddMenuItem("REPORTSMENU", "&Reports", "INJURYREPORT", "Current Injuries", [this] { INJURYREPORT_Click(); });
  AddMenuItem("REPORTSMENU", "&Reports", "SALARYREPORT", "Salaries", [this] { SALARYREPORT_Click(); });
  AddMenuItem("REPORTSMENU", "&Reports", "ViewPrintRosterMenu", "View/Print Roster", [this] { ViewPrintRosterMenu_Click(); });
  AddMenuItem("REPORTSMENU", "&Reports", "InjuryHistoryMenu", "Injury History", [this] { InjuryHistoryMenu_Click(); });
  AddMenuItem("HELPMENU", "&Help", "FootballManualMenu", "Football Manual", [this] { FootballManualMenu_Click(); });
  // The active roster and lineup commands.
  AddLineupCommands();
  // Player commands: trade, clear injury, release, delete, draft, release all, salaries.
  AddPlayerCommandMenus(*this);
  AddLinkMenus();
  AddCoachWindowMenus();
  AddCoachExchangeMenus();
}

void RosterForm::AddMenuItem(const std::string& menu, const std::string& menuCaption, const std::string& name,
                             const std::string& caption, std::function<void()> command) {
  // Menus are matched by control name, so the caption passed for a menu that already exists is
  // ignored.
  auto top = std::find_if(Menus.begin(), Menus.end(), [&](const MenuItem& m) { return m.Name == menu; });
  if (top == Menus.end()) {
    Menus.push_back(MenuItem{menu, menuCaption});
    // The iterator is taken again because push_back may move the vector's storage and leave the
    // old one invalid.
    top = Menus.end() - 1;
  }
  top->Items.push_back(MenuItem{name, caption});
  // Commands are keyed by item name alone, across all top menus. A second item with the same name
  // would replace the first one's command, so names have to be unique over the whole bar.
  MenuCommands[name] = std::move(command);
}

void RosterForm::Menu_Click(const std::string& name) {
  // The command runs after this check alone, so an item that is not usable does nothing even when
  // a click for it arrives. The search covers the items directly under a top menu.
  for (const MenuItem& top : Menus)
    for (const MenuItem& item : top.Items)
      if (item.Name == name && !item.Usable()) return;
  const auto it = MenuCommands.find(name);
  // A name with no command is ignored.
  if (it != MenuCommands.end()) it->second();
}

std::string RosterForm::TabCaptionUpper() const {
  const int tab = ROSTERTAB.Tab;
  // An index outside the strip gives empty text instead of reading past the captions.
  if (tab < 0 || tab >= static_cast<int>(ROSTERTAB.Captions.size())) return {};
  return UCase(ROSTERTAB.Captions[static_cast<std::size_t>(tab)]);
}

void RosterForm::StoreSetup() { SaveSetup(w); }

// ---- load and activation ------------------------------------------------------------------

void RosterForm::Form_Load() {
  SetupRecord& setup = w.program.BBsetup;
  const bool inGame = w.game.GameInProgress == "Y";
  // One check box stands for two saved settings: the Defense field holds its state during a game
  // and the Offense field outside one. ViewAllPlayersCheck_Click writes back by the same rule, so
  // the two places must agree.
  ViewAllPlayersTicked = (inGame ? setup.ViewAllPlayersDefense : setup.ViewAllPlayersOffense) != 0;
  STStarterTicked = setup.RosterSpecialTeamsStarters != 0;

  // The flag is true just while code sets the selection, which lets a handler that tests it tell
  // this from a user's choice.
  StatListFilling = true;
  StatPictureList.ListIndex = 0;
  StatListFilling = false;
  MasterTab.Tab = 0;
  SSTab1.Tab = 0;
  w.screen.LineupPlatoon = "O";

  HistoryListFilling = true;
  HistoryGridList.Items = {"General", "Offense", "Defense", "Special", "Rushing", "Passing"};
  HistoryGridList.ListIndex = 0;
  HistoryListFilling = false;

  // A page whose sort was never set sorts on its key (column 1), highest first. The setup
  // record's loader leaves the sorts cleared.
  bool sortsSet = false;
  for (int page = 0; page < kRosterTabCount; ++page) {
    // Order 1 is ascending and 2 descending, as RosterGridHeader_Click reads them. Any other value
    // counts as unset, and then the page's column is replaced along with its order.
    if (setup.RosterSortOrders[page] == 1 || setup.RosterSortOrders[page] == 2) continue;
    setup.RosterSortColumns[page] = 1;
    setup.RosterSortOrders[page] = 2;
    sortsSet = true;
  }
  // The record is written once after the loop, and not at all when every page already had an
  // order.
  if (sortsSet) StoreSetup();

  ROSTERTAB.Tab = setup.RosterTab;
  // A saved page past the last one, such as 21 with 21 pages numbered from 0, falls back to the
  // first page.
  if (ROSTERTAB.Tab >= kRosterTabCount) ROSTERTAB.Tab = 0;
  // Any stored value other than 2 means option 1, "Real".
  StatsOptionChosen = setup.RosterStatsLine == 2 ? 2 : 1;
  ResizeRoster2012();
  Loaded = true;
}

// Runs at every showing, because the game mode, the connection and the shown side may have changed
// since the last one. Lists and availability are brought up to date first, then DisplayTeam draws
// the team from them.
void RosterForm::Form_Activate() {
  World& world = w;
  const bool inGame = world.game.GameInProgress == "Y";
  Visible = true;
  ApplyTeamFont(world);

  HistoryGridList.Enabled = !inGame;
  // The list is locked during a game, so it is also put back to its first entry, "General";
  // otherwise an earlier choice would stay with no way to change it.
  if (inGame) HistoryGridList.ListIndex = 0;

  EncyclopediaList.Items.clear();
  for (int k = 1; k <= 10; ++k) EncyclopediaList.Items.push_back(Trim(world.program.BBsetup.EncName[k].Get()));
  // Encyclopedias are numbered 1 to 10 in the setup but the list counts from 0. A stored 3 selects
  // index 2, while a stored 0 is raised to 1 and selects index 0.
  EncyclopediaList.ListIndex = std::clamp<int>(world.program.BBsetup.CurrentEncyclopedia, 1, 10) - 1;

  FillTeamList();
  TeamList.Visible = !inGame;
  // Player commands: which can be used in this mode.
  EnablePlayerCommandMenus(*this);
  EnableLinkMenus();
  EnableCoachWindowMenus();
  EnableCoachExchangeMenus();
  // The depth charts are changed outside internet play only; the strips come back with the
  // next activation outside it.
  const bool internet = world.net.InternetClientConnected == "Y" || world.net.InternetHosting == "Y";
  // The casts give every element of the braced list the type Control*. Without them the grid, tab
  // strip and plain control pointers would differ and the loop would not compile.
  for (Control* c : {static_cast<Control*>(&SkillDepthGrid), static_cast<Control*>(&SkillDepthTab),
                     static_cast<Control*>(&LineDepthTab), static_cast<Control*>(&DefenseDepthTab), &Command1, &Command2})
    c->Enabled = !internet;

  // The chosen player is held in two places, which are cleared together so that no player command
  // acts on a choice from an earlier showing.
  world.windows.SelectedPlayer = 0;
  world.scratch.PlayerIndex = 0;
  // In a game the strip opens on the platoon the shown side has on the field: if LoopSide is 2 and
  // DefenseSide is 2, the page becomes 1 and the platoon "D". Outside a game the page last used
  // stays.
  if (inGame) {
    if (world.scratch.LoopSide == world.play.DefenseSide) SSTab1.Tab = 1;
    else if (world.scratch.LoopSide == world.play.OffenseSide) SSTab1.Tab = 0;
  }
  static constexpr const char* kPlatoons[] = {"O", "D", "S"};
  // The platoon letter is derived after the page is settled, so the two agree; a page outside 0 to
  // 2 counts as offense.
  world.screen.LineupPlatoon = kPlatoons[SSTab1.Tab >= 0 && SSTab1.Tab <= 2 ? SSTab1.Tab : 0];
  if (ROSTERTAB.Tab < 0) ROSTERTAB.Tab = 0;
  if (world.game.GameStarted != "Y") world.play.PlaysOut = {};

  ShowRosterCount();
  // The active roster and lineup commands' captions and check marks.
  RefreshLineupMenus();
  DisplayTeam();

  SetupRecord& setup = world.program.BBsetup;
  // The value 99 marks the tip as already shown. It is stored before the message appears, so later
  // activations skip the tip.
  if (setup.RosterTipShown != 99) {
    setup.RosterTipShown = 99;
    StoreSetup();
    world.services.Prompt->Tell(kRosterTipText, kRosterTipTitle);
  }
}

// ---- the team list --------------------------------------------------------------------------

void RosterForm::FillTeamList() {
  World& world = w;
  // Teams without a name are left out, so a list position is not a team number.
  std::vector<int> teams;
  for (int t = 1; t <= kMaxTeams; ++t)
    if (!world.league.CityNames[t].empty()) teams.push_back(t);
  // Names in character-code order, by exchanging a later smaller name into each position.
  ExchangeSort(0, static_cast<long>(teams.size()) - 1,
               [&](long a, long b) { return world.league.CityNames[teams[a]] < world.league.CityNames[teams[b]]; },
               SwapIn(teams));
  TeamList.Items.clear();
  // Keeps the team number behind each list position, in the same sorted order as the names. If
  // team 3 sorts before team 1, this holds 3, 1 and a click on index 0 loads team 3. It must be
  // refilled whenever the items are.
  TeamListNumbers = teams;
  for (int t : teams) TeamList.Items.push_back(world.league.CityNames[t]);
  // Stays at -1, nothing selected, when the shown team is not among the named ones.
  TeamList.ListIndex = -1;
  const int shown = world.sides[world.scratch.LoopSide].SideTeamNumber;
  for (std::size_t k = 0; k < teams.size(); ++k)
    if (teams[k] == shown) TeamList.ListIndex = static_cast<int>(k);
}

void RosterForm::TeamList_Click(int index) {
  World& world = w;
  // A game has its two sides loaded, and changing teams here would overwrite side 1.
  if (world.game.GameInProgress == "Y") return;
  if (index < 0 || index >= static_cast<int>(TeamListNumbers.size())) return;
  const HourglassHeld hourglass(Hourglass);
  // The outgoing team is saved while the team number and side 1 still belong to it. Saving after
  // the next lines would pair the new number with the old team's data.
  SaveTeam(world);
  world.scratch.TeamNumber = TeamListNumbers[static_cast<std::size_t>(index)];
  // A team picked from the list goes into side 1, whichever side was shown before. The side's team
  // number is set before LoadTeam and LoadSideLineups run.
  world.scratch.LoopSide = 1;
  world.sides[1].SideTeamNumber = world.scratch.TeamNumber;
  LoadTeam(world);
  LoadSideLineups(world);
  TeamList.ListIndex = index;
  DisplayTeam();
}

// ---- DisplayTeam ------------------------------------------------------------------------------

namespace {

// "9-6" or "9-6-1": ties only when there are some.
std::string RecordText(int won, int lost, int tied) {
  std::string text = TrimStr(won) + "-" + TrimStr(lost);
  if (tied != 0) text += "-" + TrimStr(tied);
  return text;
}

}  // namespace

std::string TeamCaptionText(const World& w, int side) {
  const Side& s = w.sides[side];
  const TeamRecord& head = s.SideTeamHeader;
  const int team = s.SideTeamNumber;
  const TeamMiscRecord& misc = w.league.TeamMisc[team];
  std::string caption = w.league.CityNames[team];
  const std::string city = head.City.Get(), nickname = head.Nickname.Get();
  // The nickname is left out when its first seven characters match the city's: "New York" and "New
  // Yorkers" both begin "New Yor", so the name is not repeated.
  if (city.substr(0, 7) != nickname.substr(0, 7)) caption += " " + RTrim(nickname);
  caption += "  ";
  // With no game played yet the real-life record is shown; one win, loss or tie is enough to
  // switch to the team's own record.
  if (head.Wins + head.Losses + head.Ties < 1)
    caption += RecordText(misc.RealWins, misc.RealLosses, misc.RealTies);
  else
    caption += RecordText(head.Wins, head.Losses, head.Ties);
  // Val reads a number from the front of the text. "City Nickname  9-6" gives 0, so the season
  // year is put in front, while a name that already starts with a year gives that year and is left
  // alone.
  if (Val(caption) == 0) caption = TrimStr(head.SeasonYear.Get()) + " " + caption;
  return caption;
}

void RosterForm::DisplayTeam() {
  World& world = w;
  const int side = world.scratch.LoopSide;
  Side& s = world.sides[side];
  const int team = s.SideTeamNumber;
  // Must come before the references below, which use the team number as an index into the league's
  // tables.
  if (team < 1 || team > kTransferSlot) return;
  const TeamRecord& head = s.SideTeamHeader;
  const TeamMiscRecord& misc = world.league.TeamMisc[team];
  GamePlanRecord& plan = world.league.GamePlans[team];
  ApplyTeamFont(world);
  DisplayCoachImage();
  DisplayUniformImage(1);
  DisplayUniformImage(2);

  TeamButton.Caption = TeamCaptionText(world, side);
  StadiumLabel.Caption.clear();
  const int park = head.HomePark;
  // Park numbers 0 and 1, and those past ParkCount, leave the stadium label blank.
  if (park > 1 && park <= world.program.ParkCount) StadiumLabel.Caption = Trim(world.program.Parks[park].ParkName.Get());

  const long fore = misc.HomeForeColor, back = misc.HomeBackColor;
  for (Control* c : {&TeamButton, &LineupLabel, &OffHelpLabel, &DefHelpLabel, &StCoverageHelpLabel, &CoachLabel}) {
    c->ForeColor = fore;
    c->BackColor = back;
  }
  // A marker other than 99 means the plan has no team font set yet; it gets Arial once, and the
  // marker keeps later displays from resetting a changed font.
  if (plan.TeamFontMarker != 99) {
    plan.TeamFontName.Set("Arial");
    plan.TeamFontMarker = 99;
  }
  CoachLabel.Caption = Trim(head.CoachName.Get());
  // The playoff label.
  ShowPlayoffLabel();

  // The window caption: " 2023 City Nickname Roster".
  const std::string city = head.City.Get(), nickname = head.Nickname.Get();
  // Str puts a space before a positive number, which is where the caption's leading space comes
  // from.
  Caption = Str(head.SeasonYear.Get()) + " " + city;
  if (city != nickname) Caption += " " + nickname + " Roster";

  // In a game the lineups already held by the side are kept, since edits made then live in memory.
  if (world.game.GameInProgress != "Y") LoadSideLineups(world);
  // Has to run before the lineup is chosen below, because the label's text is read from these list
  // items and the selections are brought into range here.
  FillFormationLists();

  // The lineup shown: the list's choice, or in a game the formation of the coming play.
  const bool inGame = world.game.GameInProgress == "Y";
  // List positions count from 0 and lineups from 1. Index 4 gives lineup 5, but if this side has
  // the ball in a game and formation 7 is called, lineup 7 and index 6 are used instead. On the
  // special teams page the lineup number is left as it was.
  if (SSTab1.Tab == 0) {
    int n = OffenseList.ListIndex + 1;
    if (n < 1 || n > 13) n = 1;
    if (inGame && side == world.play.OffenseSide) n = std::clamp(world.play.OffensiveFormation, 1, 13);
    world.scratch.LineupNo = n;
    OffenseList.ListIndex = n - 1;
    LineupLabel.Caption = Trim(OffenseList.Items[static_cast<std::size_t>(n - 1)]);
  } else if (SSTab1.Tab == 1) {
    int n = DefenseList.ListIndex + 1;
    if (n < 1 || n > 16) n = 1;
    if (inGame && side == world.play.DefenseSide) n = std::clamp(world.play.DefensiveFormation, 1, 16);
    world.scratch.LineupNo = n;
    DefenseList.ListIndex = n - 1;
    LineupLabel.Caption = Trim(DefenseList.Items[static_cast<std::size_t>(n - 1)]);
  }
  OffenseList.Visible = SSTab1.Tab == 0;
  DefenseList.Visible = SSTab1.Tab == 1;
  OffHelpLabel.Visible = SSTab1.Tab == 0;
  DefHelpLabel.Visible = SSTab1.Tab == 1;
  StCoverageHelpLabel.Visible = SSTab1.Tab == 2;
  // Marks the selections below as made by code, so that showing the plan's base formations can be
  // told apart from the user choosing new ones.
  BaseListsFilling = true;
  BasicOffenseList.ListIndex = std::clamp<int>(plan.BaseOffenseFormation, 1, 13) - 1;
  BasicDefenseList.ListIndex = std::clamp<int>(plan.BaseDefenseFormation, 1, 16) - 1;
  BaseListsFilling = false;
  // The stored value 1 selects "I Formation"; every other value shows "Pro Set".
  DefaultRbsetList.ListIndex = plan.DefaultTwoBackSet == 1 ? 1 : 0;

  DisplayRosterTab();
  // The lineup page's lists of the shown platoon.
  DisplayLineupGrids();
  ShowRosterCount();
  // Each full display allows the logo a fresh replacement attempt, so the count is cleared before
  // the logo is drawn.
  LogoRetryCount = 0;
  DisplayTeamLogo();
}

// The formation lists: "n> name", the flexible lineups 1 and 2 named after the formation whose
// layout they borrow.
std::vector<std::string> FormationListEntries(const World& w, int side, bool offense, bool basic) {
  const int team = w.sides[side].SideTeamNumber;
  // The clamp keeps the plan lookup inside the table when the side holds no valid team.
  const GamePlanRecord& plan = w.league.GamePlans[std::clamp(team, 1, kTransferSlot)];
  const auto& names = offense ? w.program.Formations.OffenseFormationNames : w.program.Formations.DefenseFormationNames;
  const int count = offense ? 13 : 16;
  std::vector<std::string> entries;
  for (int n = 1; n <= count; ++n) {
    std::string name = names[n];
    if (n <= 2) {
      // A base number outside the list, such as 0, makes the flexible lineup keep its own name.
      const int base = offense ? plan.OffFormationBase[n] : plan.DefFormationBase[n];
      std::string borrowed = base >= 1 && base <= count ? names[base] : name;
      // Pads short names to 13 characters so the FLEX marks line up; the max keeps longer names
      // from being cut. A borrowed "Shotgun" in lineup 1 becomes "Shotgun", six spaces, then "
      // *FLEX 1".
      borrowed.resize(std::max<std::size_t>(borrowed.size(), 13), ' ');
      name = borrowed + "   *FLEX" + Str(n);
    }
    std::string number = TrimStr(n);
    // The base list writes "1>  name". The lineup list pads the number to two places, giving " 1>
    // name" and "10> name", so the names start in the same column.
    if (basic) entries.push_back(number + ">  " + name);
    else entries.push_back(std::string(number.size() < 2 ? 2 - number.size() : 0, ' ') + number + "> " + name);
  }
  return entries;
}

void RosterForm::FillFormationLists() {
  const int side = w.scratch.LoopSide;
  OffenseList.Items = FormationListEntries(w, side, true, false);
  BasicOffenseList.Items = FormationListEntries(w, side, true, true);
  DefenseList.Items = FormationListEntries(w, side, false, false);
  BasicDefenseList.Items = FormationListEntries(w, side, false, true);
  // The limits 13 and 16 are the entry counts FormationListEntries produces for offense and
  // defense; a selection of -1 or past the end moves to the first entry.
  for (ListControl* list : {&OffenseList, &BasicOffenseList})
    if (list->ListIndex < 0 || list->ListIndex >= 13) list->ListIndex = 0;
  for (ListControl* list : {&DefenseList, &BasicDefenseList})
    if (list->ListIndex < 0 || list->ListIndex >= 16) list->ListIndex = 0;
}

// The lineup strengths under the lineup lists.
void RosterForm::RedoToolTips() {
  World& world = w;
  const int side = world.scratch.LoopSide;
  // Only sides 1 and 2 have lineups to measure, and the side is used as an index below.
  if (side < 1 || side > 2) return;
  // This switch lives in shared scratch data, so it is raised for the one autofill call and put
  // back to "N" at once; left at "Y" it would still be set for the next autofill.
  world.scratch.AutofillStrengthsOnly = "Y";
  AutofillAllLineups(world);
  world.scratch.AutofillStrengthsOnly = "N";
  // Has to finish before the captions are built, as they read the figures from the side.
  ComputeLineupStrengths(world);
  const Side& s = world.sides[side];
  const GamePlanRecord& plan = world.league.GamePlans[s.SideTeamNumber];
  // Turns the list's position into the 1-based lineup number the strength arrays use; with nothing
  // selected, -1 becomes 0 and is raised to 1.
  const int d = std::clamp(DefenseList.ListIndex + 1, 1, 16);
  DefHelpLabel.Caption = "Def #" + TrimStr(d) + "    Run: " + TrimStr(s.DefLineupRun[d]) + "   Pass: " +
                         TrimStr(s.DefLineupPassDefense[d]) + "   Rush: " + TrimStr(s.DefLineupPassRush[d]);
  DefHelpLabel.ToolTip = " " + DefHelpLabel.Caption + " (Pass and sack vary depending on blitz status.) ";
  DefenseList.ToolTip = " Defensive Formations ";
  const int o = std::clamp(OffenseList.ListIndex + 1, 1, 13);
  OffHelpLabel.Caption =
      "Off #" + TrimStr(o) + "    Run: " + TrimStr(s.OffLineupRun[o]) + "   Pass: " + TrimStr(s.OffLineupPass[o]);
  OffHelpLabel.ToolTip = " " + OffHelpLabel.Caption +
                         " (Run is lower when ball carrier removed. Pass is higher if RB or receivers are held in to block). ";
  OffenseList.ToolTip = " Offensive Formations ";
  OffenseBaseLabel.Caption = plan.RotateFlexOffenses == 1 ? "Base(FLEX)" : "Base";
  DefenseBaseLabel.Caption = plan.RotateFlexDefense == 1 ? "Base(FLEX)" : "Base";
  // The carriage return splits the label into the total and, below it, the players' names.
  StCoverageHelpLabel.Caption = "ST Coverage: " + TrimStr(s.StCoverageTotal) + "\r" + s.StCoverageNames;
  StCoverageHelpLabel.ToolTip = "Total of top 3 special teams coverage players. League average is just over 3. ";
}

// ---- page changes and options -----------------------------------------------------------------

void RosterForm::ROSTERTAB_Click(int tab) {
  // Checked before the page is narrowed to a byte for the setup record and used as an index by the
  // drawing code.
  if (tab < 0 || tab >= kRosterTabCount) return;
  ROSTERTAB.Tab = tab;
  // Remembered so that Form_Load can open the window on this page in the next program run.
  w.program.BBsetup.RosterTab = static_cast<std::uint8_t>(tab);
  StoreSetup();
  DisplayRosterTab();
}

void RosterForm::MasterTab_Click(int page) {
  if (page < 0 || page > 1) return;
  MasterTab.Tab = page;
  DisplayRosterTab();
  // The lineup page's lists and the depth page's charts trade places.
  DisplayLineupGrids();
}

void RosterForm::SSTab1_Click(int page) {
  if (page < 0 || page > 2) return;
  SSTab1.Tab = page;
  static constexpr const char* kPlatoons[] = {"O", "D", "S"};
  w.screen.LineupPlatoon = kPlatoons[page];
  // A platoon change starts at its first formation, and the shared lineup number is set to 1 to
  // match. Special teams has no formation list, so there the number stays unchanged.
  if (page == 0) OffenseList.ListIndex = 0;
  if (page == 1) DefenseList.ListIndex = 0;
  if (page < 2) w.scratch.LineupNo = 1;
  // The lineup page's lists of the chosen platoon.
  DisplayLineupGrids();
}

// The form's flag is what the window holds while open, and the setup field is the saved copy; both
// are set before the redraw. The next four check boxes work the same way.
void RosterForm::AgeCheck_Click(bool ticked) {
  AgeTicked = ticked;
  w.program.BBsetup.RosterShowAge = ticked ? 1 : 0;
  StoreSetup();
  DisplayRosterTab();
}

void RosterForm::DurabilityCheck_Click(bool ticked) {
  DurabilityTicked = ticked;
  w.program.BBsetup.RosterShowDurability = ticked ? 1 : 0;
  StoreSetup();
  DisplayRosterTab();
}

void RosterForm::ValueCheck_Click(bool ticked) {
  ValueTicked = ticked;
  w.program.BBsetup.RosterShowValue = ticked ? 1 : 0;
  StoreSetup();
  DisplayRosterTab();
}

void RosterForm::PhotosCheck_Click(bool ticked) {
  PhotosTicked = ticked;
  w.program.BBsetup.RosterShowPhotos = ticked ? 1 : 0;
  StoreSetup();
  DisplayRosterTab();
}

void RosterForm::STStarterCheck_Click(bool ticked) {
  STStarterTicked = ticked;
  w.program.BBsetup.RosterSpecialTeamsStarters = ticked ? 1 : 0;
  StoreSetup();
  DisplayRosterTab();
}

void RosterForm::ViewAllPlayersCheck_Click(bool ticked) {
  ViewAllPlayersTicked = ticked;
  SetupRecord& setup = w.program.BBsetup;
  // Writes to the field Form_Load reads for the same mode, so a choice made during a game does not
  // change the one used outside it.
  if (w.game.GameInProgress == "Y") setup.ViewAllPlayersDefense = ticked ? 1 : 0;
  else setup.ViewAllPlayersOffense = ticked ? 1 : 0;
  StoreSetup();
  DisplayRosterTab();
}

void RosterForm::StatsOption_Click(int index) {
  if (index != 1 && index != 2) return;
  SetupRecord& setup = w.program.BBsetup;
  setup.RosterStatsLine = static_cast<std::uint8_t>(index);
  const bool hidden = w.league.LeagueRules.HideRealStats == 1;
  // When the league hides real statistics, a click on "Real" is stored as 2, "Replay", and both
  // options are disabled. The form's choice is copied from the record afterwards so that it takes
  // this replacement too.
  if (hidden) setup.RosterStatsLine = 2;
  StatsOptionChosen = setup.RosterStatsLine;
  StatsOption[1].Enabled = StatsOption[2].Enabled = !hidden;
  StoreSetup();
  DisplayRosterTab();
}

void RosterForm::EncyclopediaList_Click(int index) {
  EncyclopediaList.ListIndex = index;
  // Stored counting from 1, the reverse of the step in Form_Activate: list index 0 is saved as 1.
  w.program.BBsetup.CurrentEncyclopedia = static_cast<std::uint8_t>(index + 1);
  StoreSetup();
  DisplayRosterStatGrids();
}

void RosterForm::HistoryGridList_Click(int index) {
  HistoryGridList.ListIndex = index;
  DisplayRosterStatGrids();
}

void RosterForm::StatPictureList_Click(int index) {
  StatPictureList.ListIndex = index;
  DisplayPlayerPanels();
}

// ---- clicks that open the player card ---------------------------------------------------------

void RosterForm::StatGrid_Click(int grid, long row) {
  // Grids are numbered from 1, so element 0 of each row's array is unused. The row is checked
  // against the filled rows, as the grid may be clicked where no player was placed.
  if (grid < 1 || grid > 10 || row < 0 || row >= static_cast<long>(StatGridPlayers.size())) return;
  const int slot = StatGridPlayers[static_cast<std::size_t>(row)][static_cast<std::size_t>(grid)];
  // A row without a player in this grid holds no valid slot, and the click does nothing.
  if (slot >= 1 && slot <= kPlayersPerTeam) OpenPlayerCard(slot);
}

void RosterForm::ScheduleGrid_Click(long row) {
  // The box score choice is left alone during a game.
  if (w.game.GameInProgress == "Y") return;
  if (row >= 0 && row < static_cast<long>(ScheduleBoxFiles.size()))
    w.completion.BoxFileName = ScheduleBoxFiles[static_cast<std::size_t>(row)];
}

// ---- sorting -----------------------------------------------------------------------------------

// The column a heading click sorts on: on the pages whose first shown column is the player's
// position or name, those columns stand for the page's own sort key (column 1).
long RosterSortColumnFor(int tab, long col) {
  // On the RB page a click on column 3 sorts on column 1, while column 4 sorts on itself. On the
  // Off and Def pages both columns 2 and 3 lead to column 1.
  switch (tab) {
    case kTabSkill: case kTabRB: case kTabWRTE: case kTabDL: case kTabLB: case kTabDB:
      return col == 3 ? 1 : col;
    case kTabOff: case kTabDef:
      return col == 2 || col == 3 ? 1 : col;
    default:
      return col;
  }
}

void RosterForm::RosterGridHeader_Click(long clicked) {
  World& world = w;
  // Sorting moves players to other rows, so the choice is dropped before the order changes.
  world.windows.SelectedPlayer = 0;
  world.scratch.PlayerIndex = 0;
  const int tab = ROSTERTAB.Tab;
  if (tab < 0 || tab >= kRosterTabCount) return;
  SetupRecord& setup = world.program.BBsetup;
  const long col = RosterSortColumnFor(tab, clicked);
  auto& order = setup.RosterSortOrders[tab];
  // A second click on the current column reverses the page's order; a click on another column
  // keeps that order and changes the column. With column 1 and order 2, clicking column 5 sorts it
  // descending, and clicking it again sets order 1, ascending.
  if (col == RosterSortColumn) order = order == 1 ? 2 : 1;
  else RosterSortColumn = static_cast<int>(col);
  Grid.Col = RosterSortColumn;
  SortGrid(Grid, RosterSortColumn, order == 1 ? GridSort::GenericAscending : GridSort::GenericDescending);
  // The column and the order changed above are stored per page, and they must be saved before
  // LoadSetup reads the record back, or the new sort would be lost.
  setup.RosterSortColumns[tab] = static_cast<std::uint8_t>(RosterSortColumn);
  StoreSetup();
  LoadSetup(world);
  world.windows.SelectedPlayer = 0;
  world.scratch.PlayerIndex = 0;
  DisplayRosterTab();
}

void RosterForm::HistoryGrid_Click(long row, long col) {
  // The top two rows act as headings; clicks on data rows do not sort.
  if (row != 0 && row != 1) return;
  int order;
  // Column 0 sorts ascending every time. A newly chosen column 1 starts ascending and other new
  // columns start descending, so clicking column 4 three times gives orders 2, 1, 2. The sort
  // column begins at -1, which makes the first click count as new.
  if (col == 0) order = 1;
  else if (col != HistorySortColumn) order = col == 1 ? 1 : 2;
  else order = HistorySortOrder == 2 ? 1 : 2;
  HistorySortOrder = order;
  SortGrid(HistoryGrid, col, order == 1 ? GridSort::GenericAscending : GridSort::GenericDescending);
  HistorySortColumn = col;
}

// ---- counts, saving, closing --------------------------------------------------------------------

void RosterForm::ShowRosterCount() {
  World& world = w;
  const int side = world.scratch.LoopSide;
  // Guards the use of the side as an index below.
  if (side > 2) return;
  // In a game the shown side can change without a team being picked, so the team number is brought
  // in line before the count.
  if (world.game.GameInProgress == "Y") world.scratch.TeamNumber = world.sides[side].SideTeamNumber;
  // Run before the side's counts are read, so the label, the limit check and the open slots use
  // current figures.
  CountActivePlayers(world);
  const Side& s = world.sides[side];
  const int limit = world.league.ActiveRosterLimit;
  PlayerCountLabel.Caption = TrimStr(s.PlayerListCount) + " Players - " + TrimStr(s.ActiveCount) + " Active";
  PlayerCountLabel.ForeColor = kBlack;
  // Limits outside 15 to 99 are treated as no limit. With a limit of 45, 53 players and 46 active,
  // the label reads "53 Players - 46 Active (45)" in red; exactly 45 active stays black.
  if (limit >= 15 && limit <= 99) {
    PlayerCountLabel.Caption += " (" + TrimStr(limit) + ")";
    if (s.ActiveCount > limit) PlayerCountLabel.ForeColor = Rgb(255, 0, 0);
  }
  long payroll = 0;
  // Slots whose player belongs to another team number, including unused ones, add nothing to the
  // payroll.
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
    if (s.Players[slot].PlayerTeam == s.SideTeamNumber) payroll += RosterSalaryOf(world, side, slot);
  SALARYLABEL.Caption.clear();
  // Payroll is summed in thousands, so 45250 is shown as "$45,250,000". The label stays empty when
  // the rules have no salary cap.
  if (world.league.LeagueRules.SalaryCap != 0) SALARYLABEL.Caption = "$" + Format(payroll, "##,###,###") + ",000";
  // The import command is given this figure; a roster of 53 leaves 47 slots.
  OpenRosterSlots = 100 - s.PlayerListCount;
}

void RosterForm::SaveShownTeam() {
  World& world = w;
  const int side = world.scratch.LoopSide;
  if (!Visible) return;
  // Saves just when the scratch team number and the shown side name the same team, so one team's
  // data is not written under another's number.
  if (world.sides[side].SideTeamNumber != world.scratch.TeamNumber || world.scratch.TeamNumber <= 0) return;
  // During a game or internet play, hosting or connected, nothing is written.
  if (world.game.GameInProgress == "Y" || world.net.InternetHosting == "Y" || world.net.InternetClientConnected == "Y")
    return;
  SaveTeam(world);
}

void RosterForm::PLAYGAME_Click() {
  World& world = w;
  const int side = world.scratch.LoopSide;
  if (world.game.GameInProgress != "Y") {
    // The number is taken from the shown side first, so that the save is for the team on screen
    // even if other code changed it meanwhile.
    world.scratch.TeamNumber = world.sides[side].SideTeamNumber;
    SaveTeam(world);
    // The window is hidden, not destroyed, so its pages and lists keep their state for the next
    // Form_Activate.
    Visible = false;
    return;
  }
  // In a game the window edits the side in memory only; the game's end saves the teams.
  Visible = false;
  // Tells the rest of the program that control returns to the game.
  world.game.CallingContext = "GAME";
}

}  // namespace tf
