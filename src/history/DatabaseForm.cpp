// The player database window: its controls and layout, the remembered settings, the team and
// minimum lists, the league switch, the heading sort, the player card and the report text.

#include "history/DatabaseForm.h"

#include <algorithm>
#include <cmath>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/Setup.h"
#include "game/loading/LoadTeam.h"
#include "history/DatabaseLayouts.h"
#include "leaguetools/LeagueSwitch.h"
#include "history/CsvForm.h"
#include "history/HistoryControls.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/ReportWriter.h"
#include "support/Sort.h"

namespace tf {

using namespace history;

namespace {

// Changes a list's choice by code: its click runs when the choice changes.
template <typename Form>
void Choose(Form& form, ListControl& list, int index, void (Form::*click)(int)) {
  // A choice that is already showing does nothing, so its click neither saves the setup nor
  // redraws the table. Callers that need the click to run set ListIndex to -1 first.
  if (list.ListIndex == index) return;
  // Set before the click, because the handlers read the ListIndex of the lists.
  list.ListIndex = index;
  if (index >= 0 && index < static_cast<int>(list.Items.size())) list.Text = list.Items[static_cast<std::size_t>(index)];
  (form.*click)(index);
}

// The first agent of the pool with the player's name, position codes and former team; 0 when
// none (the pool changed since the table was loaded).
long FindFreeAgent(const World& w, const PlayerBlock& wanted) {
  // The pool is read again on each call, one agent at a time from number 1, because the table
  // keeps a copy of the player and not his place in the pool. Of two agents alike in all five
  // fields the lower number is given.
  const long agents = CountFreeAgents(w);
  for (long a = 1; a <= agents; ++a) {
    const PlayerBlock b = ReadAgentBlock(w, a);
    if (b.Player.FullName.Get() == wanted.Player.FullName.Get() && b.Player.OffPosition.Get() == wanted.Player.OffPosition.Get() &&
        b.Player.DefPosition.Get() == wanted.Player.DefPosition.Get() &&
        b.Player.StPosition.Get() == wanted.Player.StPosition.Get() &&
        b.Extra.OriginalTeam.Get() == wanted.Extra.OriginalTeam.Get())
      return a;
  }
  return 0;
}

// A free agent opens on the card from the scratch slot of side 1, copied there from the pool;
// the slot, or 0 when he is not in the pool.
int OpenFreeAgentOnCard(World& w, const DatabaseEntry& entry) {
  const long agent = FindFreeAgent(w, entry.Block);
  if (agent == 0) return 0;
  // Overwrites whatever side 1 held in the scratch slot; the other slots are left alone.
  SetSlotBlock(w.sides[1], kFreeAgentSlot, ReadAgentBlock(w, agent));
  return kFreeAgentSlot;
}

}  // namespace

// Places every control at its design size and fills the lists that do not depend on the league.
// ResizeForm comes last because it multiplies the positions in place: a control placed after it
// would keep its design size, and a second call without placing again would scale everything
// twice.
void DatabaseForm::Form_Load() {
  World& w = w_;
  Place(Frame1, "", 120, 120, 9600, 1940);
  Place(ReportLabel, "Report", 240, 240, 2400, 240);
  Place(ReportList, "", 240, 480, 2400, 315);
  Place(MinLabel, "Minimum", 2760, 240, 2000, 240);
  Place(MinList, "", 2760, 480, 2000, 315);
  Place(TeamLabel, "Team", 4880, 240, 2400, 240);
  Place(TeamList, "", 4880, 480, 2400, 315);
  Place(PositionLabel, "Position", 7400, 240, 2200, 240);
  Place(PositionList, "", 7400, 480, 2200, 315);
  Place(ZLabel, "Statistics", 240, 900, 1200, 240);
  Place(Zlist, "", 240, 1140, 1200, 315);
  Place(PrintMaxLabel, "View/Print Max", 1560, 900, 1200, 240);
  Place(PrintDiskMax, "", 1560, 1140, 1200, 315);
  Place(SearchLabel, "Name", 2880, 900, 1900, 240);
  Place(SearchText, "", 2880, 1140, 1900, 315);
  Place(CollegeLabel, "College", 4900, 900, 1600, 240);
  Place(CollegeText, "", 4900, 1140, 1600, 315);
  Place(AbbrevLabel, "Abbrev", 6620, 900, 900, 240);
  Place(AbbrevText, "", 6620, 1140, 800, 315);
  Place(FirstYearLabel, "First Year", 7540, 900, 900, 240);
  Place(FirstYearText, "", 7540, 1140, 900, 315);
  Place(LastYearLabel, "Last Year", 8560, 900, 900, 240);
  Place(LastYearText, "", 8560, 1140, 900, 315);
  const char* checks[] = {"Value", "Position", "Age", "Fumbles", "Free Agents", "Contract Info", "Combo Search"};
  // Runs parallel to the captions above. The boxes stand 1340 twips apart, so the fifth, "Free
  // Agents", starts at 240 + 4 * 1340 = 5600.
  CheckControl* boxes[] = {&ValueCheck, &PositionCheck, &AgeCheck, &FumbleCheck, &FreeAgentCheck, &ContractInfoCheck, &ComboSearchCheck};
  for (int i = 0; i < 7; ++i) Place(*boxes[i], checks[i], 240 + 1340.0 * i, 1620, 1320, 255, 8);
  for (Control* label : {&ReportLabel, &MinLabel, &TeamLabel, &PositionLabel, &ZLabel, &PrintMaxLabel, &SearchLabel,
                         &CollegeLabel, &AbbrevLabel, &FirstYearLabel, &LastYearLabel})
    label->ForeColor = kWhite;
  for (CheckControl* box : boxes) box->ForeColor = kWhite;
  // A square of 0.709 of the frame's height, about 1375 twips, with its bottom on the frame's
  // bottom at 2060.
  Place(LeagueLogoImage, "", 9920, 120 + 1940 - 0.709 * 1940, 0.709 * 1940, 0.709 * 1940);
  Place(CurrentLabel, "", 11400, 120, 2985, 360, 10);
  CurrentLabel.BackColor = kButtonBackColor;
  CurrentLabel.FontBold = true;
  CurrentLabel.Alignment = TextAlign::Center;
  Place(PlayoffModuleLabel, "Playoffs", 11400, 540, 2985, 300, 10);
  PlayoffModuleLabel.ForeColor = Rgb(255, 255, 0);
  PlayoffModuleLabel.Visible = false;
  Place(RecentLabel, "Recent Leagues", 11400, 900, 2985, 240);
  RecentLabel.ForeColor = kWhite;
  Place(RecentList, "", 11400, 1140, 2985, 315);
  Place(OpeningCheck, "Opening Screen", 11400, 1620, 2000, 255, 8);
  OpeningCheck.ForeColor = kWhite;
  Place(HeaderGrid, "", 120, 2160, 14265, 300, 8);
  Place(Grid, "", 120, 2460, 14265, 8160, 8);
  Place(RecordsFoundLabel, "", 120, 10800, 3600, 300, 10);
  RecordsFoundLabel.ForeColor = kWhite;
  RecordsFoundLabel.FontBold = true;
  Place(RefreshCommand, "Refresh", 6000, 10740, 1400, 420);
  Place(PrintDiskCommand, "View/Print", 7500, 10740, 1400, 420);
  Place(CsvCommand, "CSV", 9000, 10740, 1400, 420);
  Place(AboutKavrelKeyCommand, "Key", 10500, 10740, 1400, 420);
  Place(Command1, "Exit", 12000, 10740, 1400, 420);
  CurrentLabel.BackColor = kButtonBackColor;
  // The fixed lists.
  ReportList.Items = DatabaseReportNames();
  // The place in this list is what the setup record keeps, and other code relies on it: 3 is
  // "Skill Players", chosen by the skill ratings report, and 28 is the last entry, the limit used
  // when the choice is restored. Inserting an entry changes the meaning of saved settings.
  PositionList.Items = {"All Players",   "Offensive Players", "Offensive Linemen", "Skill Players",    "QB",
                        "RB",            "WR",                "TE",                "HB",               "G",
                        "T",             "C",                 "Defensive Players", "Defensive Linemen", "Linebackers",
                        "Defensive Backs", "DT",              "DE",                "ILB",              "OLB",
                        "CB",            "S",                 "K",                 "P",                "KR",
                        "PR",            "Long Snappers",     "Holders",           "Special Teams"};
  PositionList.ListIndex = 0;
  PositionList.Text = "All Players";
  // The order gives the stat line: place + 1 is 1 for real and 2 for replay.
  Zlist.Items = {"Real", "Replay"};
  // The order matches the row limits kept in PrintDiskCommand_Click.
  PrintDiskMax.Items = {"All", "Top 10", "Top 20", "Top 50", "Top 100"};
  PrintDiskMax.ListIndex = 0;
  ResizeForm();
  static_cast<void>(w);
}

void DatabaseForm::ResizeForm() {
  World& w = w_;
  const ScreenSize screen = w.services.Screen->Primary();
  const double screenWidth = static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX;
  // The share of the screen's width the window takes. A design ratio of 1.2 on a screen of ratio
  // 1.6 would give 0.95 * 1.2 / 1.6 = 0.7125. A screen 600 pixels high or less meets both tests
  // below and gets 0.2 more, 0.9125 in this example; the share is cut at 0.95.
  double c = 0.95 * (kDesignWidth / kDesignHeight / w.program.ScreenAspectRatio);
  if (w.program.ScreenHeightPixels <= 800) c += 0.1;
  if (w.program.ScreenHeightPixels <= 600) c += 0.1;
  Width = screenWidth * std::min(0.95, c);
  // Derived from the width so that the window keeps its design proportions, which makes the two
  // factors below equal apart from rounding.
  Height = Width * kDesignHeight / kDesignWidth;
  const double hf = Height / kDesignHeight, wf = Width / kDesignWidth;
  // Shared by the whole program; each form that scales itself overwrites them.
  w.program.FormHeightFactor = hf;
  w.program.FormWidthFactor = wf;
  // Works in place on the current values, so each control must be passed exactly once.
  const auto scale = [wf, hf](Control& ctl) {
    ctl.Left *= wf;
    ctl.Width *= wf;
    ctl.Top *= hf;
    ctl.Height *= hf;
    ctl.FontSize *= hf;
  };
  for (Control* ctl : {&Frame1, &CurrentLabel, &PlayoffModuleLabel, &LeagueLogoImage, &RecordsFoundLabel, &ReportLabel,
                       &MinLabel, &TeamLabel, &PositionLabel, &ZLabel, &PrintMaxLabel, &SearchLabel, &CollegeLabel,
                       &AbbrevLabel, &FirstYearLabel, &LastYearLabel, &RecentLabel, &SearchText, &CollegeText,
                       &AbbrevText, &FirstYearText, &LastYearText, &RefreshCommand, &PrintDiskCommand, &CsvCommand,
                       &AboutKavrelKeyCommand, &Command1})
    scale(*ctl);
  for (ListControl* l : {&ReportList, &MinList, &TeamList, &PositionList, &Zlist, &PrintDiskMax, &RecentList}) scale(*l);
  for (CheckControl* b : {&ValueCheck, &PositionCheck, &AgeCheck, &FumbleCheck, &FreeAgentCheck, &ContractInfoCheck,
                          &ComboSearchCheck, &OpeningCheck})
    scale(*b);
  scale(HeaderGrid);
  scale(Grid);
  // The two grids get whole font sizes, and since both started from the same size the headings
  // keep the size of the rows.
  HeaderGrid.FontSize = std::round(HeaderGrid.FontSize);
  Grid.FontSize = std::round(Grid.FontSize);
  HeaderGrid.BackColorFixed = kButtonBackColor;
  HeaderGrid.ForeColorFixed = kBlack;
  // The headings show in HeaderGrid; the grid below it has a heading row of height 0.
  Grid.Top = HeaderGrid.Bottom();
  Grid.Width = HeaderGrid.Width;
}

void DatabaseForm::DisplayLeagueLogo() {
  World& w = w_;
  // Cleared first, so a league without a usable picture does not show the logo of the league
  // before it.
  LeagueLogoImage.Picture.clear();
  // Worked out again from the frame as it stands now, since the frame has been scaled since
  // Form_Load.
  LeagueLogoImage.Height = 0.709 * Frame1.Height;
  LeagueLogoImage.Width = LeagueLogoImage.Height;
  LeagueLogoImage.Left = Frame1.Right() + 200;
  LeagueLogoImage.Top = Frame1.Bottom() - LeagueLogoImage.Height;
  const std::string name = Trim(w.league.LeagueRules.LeagueLogoFile.Get());
  // The league's file name is accepted as a bare name within the logo folder. When that gives no
  // path, or the picture cannot be shown, Picture stays empty and the image is hidden.
  const auto path = BareNameInside(w.program.TeamLogoFolder, name);
  if (path && w.services.Pictures && w.services.Pictures->CanShow(*path)) LeagueLogoImage.Picture = *path;
  LeagueLogoImage.Visible = !LeagueLogoImage.Picture.empty();
  ReturnToProgramFolder(w);
}

// Rebuilds the list for the league in memory. With 28 named teams, entry 0 is "All Teams", 1 to 28
// are the teams by city, 29 to 46 the 18 divisions and 47 the free agents.
void DatabaseForm::SetTeamList() {
  World& w = w_;
  std::vector<int> teams;
  for (int t = 1; t <= kMaxTeams; ++t)
    if (!Trim(w.league.CityNames[t]).empty()) teams.push_back(t);
  // By city name, an exchange sort in character order.
  ExchangeSort(0, static_cast<long>(teams.size()) - 1,
               [&](long a, long b) {
                 return w.league.CityNames[teams[static_cast<std::size_t>(a)]] < w.league.CityNames[teams[static_cast<std::size_t>(b)]];
               },
               SwapIn(teams));
  // Team entry i of the list, counted from 1, is slot TeamListTeams[i - 1]; entry 0 and the
  // entries after the teams have no place here.
  TeamListTeams = teams;
  TeamList.Items.clear();
  // Set to no choice, so that choosing entry 0 below counts as a change and runs its click even
  // when "All Teams" was showing.
  TeamList.ListIndex = -1;
  TeamList.Items.push_back("All Teams");
  for (int t : teams) TeamList.Items.push_back(RTrim(w.league.CityNames[t]));
  for (int d = 1; d <= 18; ++d) TeamList.Items.push_back("Div:" + w.league.DivisionNames[d]);
  Choose(*this, TeamList, 0, &DatabaseForm::TeamList_Click);
  TeamList.Items.push_back("Free Agents Only");
}

void DatabaseForm::Form_Activate() {
  World& w = w_;
  SetupRecord& s = w.program.BBsetup;
  Visible = true;
  // The player card and the report leave the lock at 99. While it stands, an activation keeps the
  // table and the choices as they are and does not restore the remembered settings.
  if (tables_.DatabaseDisplayLock == 99) return;
  OpeningCheck.Checked = s.OpeningScreen == 3;
  DisplayLeagueLogo();
  CurrentLabel.Caption = " " + w.windows.CurrentLeagueLabel + " ";
  PlayoffModuleLabel.Visible = w.league.LeagueRules.IsPlayoffLeague != 0;
  SetTeamList();
  // Raised while the choices are restored, since each click run below ends in DisplayGrid, and
  // lowered before the one call at the end.
  tables_.DatabaseDisplayLock = 1;
  const bool hideReal = w.league.LeagueRules.HideRealStats != 0;
  int statLine = std::min<int>(DatabaseStatLine(s), 2);
  // No line remembered (a new setup record): the rows show the real-life line the openers' team
  // loads leave in force, and the box names it rather than standing empty over them.
  if (statLine == 0) statLine = 1;
  // A league that hides real statistics overrides the remembered line, so this must follow the
  // default of 1.
  if (hideReal) statLine = 2;
  if (statLine > 0) Choose(*this, Zlist, statLine - 1, &DatabaseForm::Zlist_Click);
  // The box may show the line already (the window is hidden, not closed, between openings), and
  // then its click does not run; the rows follow the line it shows all the same, not the one
  // another window left in force.
  w.scratch.StatLineMode = hideReal ? 2 : Zlist.ListIndex + 1;
  Zlist.Enabled = !hideReal;
  if (DatabaseTeamChoice(s) < static_cast<int>(TeamList.Items.size()))
    Choose(*this, TeamList, DatabaseTeamChoice(s), &DatabaseForm::TeamList_Click);
  Choose(*this, ReportList, std::min<int>(DatabaseReport(s), 22), &DatabaseForm::ReportList_Click);
  // Comes after the report, whose click may have moved the position to "Skill Players" and stored
  // it; the setting is read here with that change in it.
  Choose(*this, PositionList, std::min<int>(DatabasePosition(s), 28), &DatabaseForm::PositionList_Click);
  FreeAgentCheck.Checked = DatabaseFreeAgents(s) != 0;
  PositionCheck.Checked = DatabaseShowPositions(s) != 0;
  AgeCheck.Checked = DatabaseShowAge(s) != 0;
  FumbleCheck.Checked = ShowFumbles(s) != 0;
  PrintDiskMax.ListIndex = std::min<int>(DatabasePrintMax(s), 4);
  // Stored values above 1 count as off and are set back to 0.
  if (DatabaseShowValue(s) > 1) DatabaseShowValue(s) = 0;
  ValueCheck.Checked = DatabaseShowValue(s) == 1;
  tables_.DatabaseDisplayLock = 0;
  RecentList.Items = RecentLeagueEntries(w);
  RecentList.ListIndex = -1;
  DisplayGrid();
}

// ---- list and box events ----

void DatabaseForm::ReportList_Click(int index) {
  World& w = w_;
  ReportList.ListIndex = index;
  if (index < 0 || index >= static_cast<int>(ReportList.Items.size())) return;
  ReportList.Text = ReportList.Items[static_cast<std::size_t>(index)];
  const std::string kind = UCase(ReportList.Text);
  // Each report gets its own list of minimums, with "No Minimum" as entry 0. Reports with
  // "Qualifiers" have it as entry 1, so their numbers start at entry 2: for rushing, entry 3 is
  // 100 attempts. Scoring has no such entry, and there entry 1 is 10 points.
  MinList.Items = {"No Minimum"};
  // The new list starts without a choice, so the remembered minimum chosen below runs its click
  // even when its index equals the former one.
  MinList.ListIndex = -1;
  // Both ends are included: 50 to 500 by 50 gives ten entries.
  const auto add = [this](int from, int to, int step, const char* unit) {
    for (int n = from; n <= to; n += step) MinList.Items.push_back(TrimStr(n) + unit);
  };
  if (kind == "PASSING" || kind == "EXPANDED PASSING" || kind == "RUSHING" || kind == "EXPANDED RUSHING") {
    MinList.Items.push_back("Qualifiers");
    add(50, 500, 50, " Attempts");
  } else if (kind == "RECEIVING" || kind == "EXPANDED RECEIVING") {
    MinList.Items.push_back("Qualifiers");
    add(10, 100, 10, " Catches");
  } else if (kind == "KICK RETURNS" || kind == "PUNT RETURNS") {
    MinList.Items.push_back("Qualifiers");
    add(10, 100, 10, " Returns");
  } else if (kind == "KICKING") {
    MinList.Items.push_back("Qualifiers");
    add(10, 50, 5, " Attempts");
  } else if (kind == "PUNTING") {
    MinList.Items.push_back("Qualifiers");
    add(10, 100, 10, " Punts");
  } else if (kind == "SCORING") {
    add(10, 100, 10, " Points");
  } else if (kind == "BLOCKING RATING" || kind == "DEFENSIVE RATING") {
    add(1, 10, 1, " Points");
  } else if (kind == "INTERCEPTIONS") {
    add(1, 10, 1, " Interceptions");
  } else if (kind == "SKILL RATINGS") {
    // This report moves the position filter to "Skill Players" through the list's own click, which
    // also stores the new position.
    Choose(*this, PositionList, 3, &DatabaseForm::PositionList_Click);
  }
  SetupRecord& s = w.program.BBsetup;
  // Reports 0 to 20 each remember a minimum; later ones start from "No Minimum".
  const int minimum = index <= 20 ? s.DatabaseMinimums[index] : 0;
  // The remembered index is held within the list just built. The list has at least one entry, so
  // the upper limit cannot fall below 0.
  Choose(*this, MinList, std::clamp(minimum, 0, static_cast<int>(MinList.Items.size()) - 1), &DatabaseForm::MinList_Click);
  DatabaseReport(s) = index;
  SaveSetup(w);
  DisplayGrid();
}

void DatabaseForm::MinList_Click(int index) {
  World& w = w_;
  MinList.ListIndex = index;
  if (index >= 0 && index < static_cast<int>(MinList.Items.size())) MinList.Text = MinList.Items[static_cast<std::size_t>(index)];
  // The minimum is stored under the report now showing, which is why ReportList_Click sets its
  // ListIndex before choosing a minimum. A negative index is stored as 0.
  const int report = ReportList.ListIndex;
  if (report >= 0 && report <= 20) w.program.BBsetup.DatabaseMinimums[report] = std::max(index, 0);
  SaveSetup(w);
  DisplayGrid();
}

void DatabaseForm::TeamList_Click(int index) {
  TeamList.ListIndex = index;
  if (index >= 0 && index < static_cast<int>(TeamList.Items.size())) TeamList.Text = TeamList.Items[static_cast<std::size_t>(index)];
  DatabaseTeamChoice(w_.program.BBsetup) = std::max(index, 0);
  SaveSetup(w_);
  DisplayGrid();
}

void DatabaseForm::PositionList_Click(int index) {
  PositionList.ListIndex = index;
  if (index >= 0 && index < static_cast<int>(PositionList.Items.size()))
    PositionList.Text = PositionList.Items[static_cast<std::size_t>(index)];
  DatabasePosition(w_.program.BBsetup) = std::max(index, 0);
  SaveSetup(w_);
  DisplayGrid();
}

void DatabaseForm::Zlist_Click(int index) {
  World& w = w_;
  Zlist.ListIndex = index;
  // Where the league hides real statistics the replay line stays in force whatever was picked, and
  // that is also what gets stored.
  w.scratch.StatLineMode = w.league.LeagueRules.HideRealStats != 0 ? 2 : index + 1;
  DatabaseStatLine(w.program.BBsetup) = w.scratch.StatLineMode;
  SaveSetup(w);
  DisplayGrid();
}

// The tick is held in the box alone until SaveSettings or the closing of the window copies it to
// the setup record.
void DatabaseForm::Check_Click(CheckControl& box, bool checked) {
  box.Checked = checked;
  DisplayGrid();
}

void DatabaseForm::SearchText_Change(const std::string& text) {
  SearchText.Caption = text;
  DisplayGrid();
}

void DatabaseForm::FirstYearText_Change(const std::string& text) {
  FirstYearText.Caption = text;
  DisplayGrid();
}

void DatabaseForm::LastYearText_Change(const std::string& text) {
  LastYearText.Caption = text;
  DisplayGrid();
}

void DatabaseForm::RefreshCommand_Click() {
  // Raised for this one call, so that DisplayGrid can tell a pressed Refresh from the redraws the
  // other controls cause.
  DataBaseRefreshButtonClicked = 1;
  DisplayGrid();
  DataBaseRefreshButtonClicked = 0;
}

void DatabaseForm::OpeningCheck_Click(bool checked) {
  auto& screen = w_.program.BBsetup.OpeningScreen;
  OpeningCheck.Checked = checked;
  // The value 3 names this window as the opening screen. Unticking clears the setting when it is 3
  // and leaves another window's choice alone; the setup is saved when something changed.
  if (checked && screen != 3) {
    screen = 3;
    SaveSetup(w_);
  } else if (!checked && screen == 3) {
    screen = 0;
    SaveSetup(w_);
  }
}

// Copies the boxes into the setup record in memory. Nothing reaches the disk until the caller runs
// SaveSetup, and the value box, stat line, report and team are left to the callers. A list without
// a choice is stored as 0.
void DatabaseForm::SaveSettings() {
  SetupRecord& s = w_.program.BBsetup;
  DatabaseFreeAgents(s) = FreeAgentCheck.Checked ? 1 : 0;
  DatabasePosition(s) = std::max(PositionList.ListIndex, 0);
  DatabaseShowAge(s) = AgeCheck.Checked ? 1 : 0;
  DatabaseShowPositions(s) = PositionCheck.Checked ? 1 : 0;
  ShowFumbles(s) = FumbleCheck.Checked ? 1 : 0;
  DatabasePrintMax(s) = std::max(PrintDiskMax.ListIndex, 0);
}

void DatabaseForm::Command1_Click() {
  World& w = w_;
  SaveSettings();
  // Taken from the line in force and not from the list, so a league that hides real statistics
  // stores 2.
  DatabaseStatLine(w.program.BBsetup) = w.scratch.StatLineMode;
  DatabaseShowValue(w.program.BBsetup) = ValueCheck.Checked ? 1 : 0;
  SaveSetup(w);
  Visible = false;
}

void DatabaseForm::AboutKavrelKeyCommand_Click() { w_.services.Windows.Open(w_, FormId::FbAboutKEY); }

void DatabaseForm::CsvCommand_Click() {
  // The dialog works on a copy, so it must be made before the window opens; later sorting here
  // does not reach it.
  w_.windows.CsvGrid = CopyForCsv(Grid);
  w_.services.Windows.Open(w_, FormId::FbCsv);
}

// ---- the league switch ----

void DatabaseForm::RecentList_Click(int index) {
  World& w = w_;
  if (index < 0 || index >= static_cast<int>(RecentList.Items.size())) return;
  RecentList.ListIndex = index;
  const std::string chosen = RecentList.Items[static_cast<std::size_t>(index)];
  w.windows.AgentsLoaded = "N";
  // The folder to test is handed over in RecentListChoice and the answer comes back in
  // RecentFolderExists, so the choice must be set before the check.
  w.program.RecentListChoice = chosen;
  CheckFolderExists(w);
  if (w.program.RecentFolderExists != 1) {
    w.services.Prompt->Tell(chosen + " is not available!", chosen + " is not available!", MsgIcon::Critical);
    // Leaves the league in memory and the table as they were.
    return;
  }
  Hourglass = true;
  // The order matters from here on: the chosen folder is put forward before the league is
  // reloaded, the tables are read from the reloaded league, and the team list and grid are drawn
  // from those tables.
  PromoteLeagueFolder(w, WithTrailingSep(chosen));
  SaveRecentLeagues(w);
  ReloadLeague(w);
  w.scratch.SkipNextSetNews = 0;
  // Reset before the load, so that the tables of the former league do not pass for the new one's.
  w.windows.DatabaseLoaded = 0;
  LoadDataForDatabaseReports(w, tables_);
  CurrentLabel.Caption = " " + w.windows.CurrentLeagueLabel + " ";
  SetTeamList();
  // Also ends a 99 left by the card or the report, so the new league's table can be drawn.
  tables_.DatabaseDisplayLock = 0;
  DisplayGrid();
  Hourglass = false;
}

// ---- the heading sort ----

void DatabaseForm::HeaderGrid_Click(long col) {
  if (col < 0 || col >= Grid.Cols()) return;
  // A click on "Value" sorts by the column to its right when there is one. The moved column is
  // also the one remembered, so a second click on "Value" finds the same column and reverses the
  // order.
  if (Trim(Grid.TextMatrix(0, col)) == "Value" && col + 1 < Grid.Cols()) ++col;
  // Descending needs a repeated click on a column last sorted ascending. Clicks on one column thus
  // run ascending, descending, ascending, and another column starts ascending.
  const bool descending = col == HeaderSortColumn && HeaderSortOrder == 1;
  // The sort works on the grid's current column, so this must be set first.
  Grid.Col = col;
  Grid.Sort(descending ? GridSort::GenericDescending : GridSort::GenericAscending);
  HeaderSortColumn = col;
  HeaderSortOrder = descending ? 2 : 1;
  // Sorting moves whole rows with their old numbers, so column 0 is counted again from 1; row 0 is
  // the heading.
  for (long r = 1; r < Grid.Rows(); ++r) Grid.SetText(r, 0, TrimStr(r));
}

// ---- the player card ----

void DatabaseForm::Grid_DblClick(long row) {
  World& w = w_;
  if (row < 1 || row >= Grid.Rows() || Grid.Cols() < 1) return;
  // The last column holds the player's number in the tables, counted from 1. It travels with its
  // row, so it still finds the right player after a sort, when the row number no longer would.
  // Text without a number gives 0 and is turned away below.
  const long n = static_cast<long>(Val(Grid.TextMatrix(row, Grid.Cols() - 1)));
  if (n < 1 || n > tables_.LeaguePlayerCount()) return;
  const DatabaseEntry& entry = tables_.Player(n);
  const PlayerRecord& wanted = entry.Block.Player;
  // The table may differ from the team file loaded next, so the player is looked up by name and
  // position codes and not by a remembered slot.
  const auto same = [&wanted](const PlayerRecord& p) {
    return p.FullName.Get() == wanted.FullName.Get() && p.OffPosition.Get() == wanted.OffPosition.Get() &&
           p.DefPosition.Get() == wanted.DefPosition.Get() && p.StPosition.Get() == wanted.StPosition.Get();
  };
  // The side, its team number and the team slot tell LoadTeam what to load and must be set before
  // it runs; side 1's former team is replaced.
  w.scratch.LoopSide = 1;
  w.sides[1].SideTeamNumber = entry.TeamSlot;
  int slot = 0;
  if (entry.TeamSlot >= 1 && entry.TeamSlot <= kMaxTeams) {
    w.scratch.TeamNumber = entry.TeamSlot;
    LoadTeam(w);
    // The whole roster is searched, so of two players alike the later slot is opened.
    for (int p = 1; p <= kPlayersPerTeam; ++p)
      if (same(w.sides[1].Players[p])) slot = p;
  } else {
    slot = OpenFreeAgentOnCard(w, entry);
  }
  // When the player is no longer on the team or in the pool, no card opens, though side 1 may have
  // been loaded.
  if (slot == 0) return;
  w.scratch.PlayerIndex = slot;
  w.windows.SelectedPlayer = slot;
  // Set before the card opens, so that coming back to this window keeps the table and choices as
  // they were.
  tables_.DatabaseDisplayLock = 99;
  // Raised for the opening alone and lowered as soon as Open returns.
  w.windows.PlayerCardSinglePlayer = 1;
  w.services.Windows.Open(w, FormId::PLAYERFORM);
  w.windows.PlayerCardSinglePlayer = 0;
}

// ---- the report text ----

void DatabaseForm::PrintDiskCommand_Click() {
  World& w = w_;
  SetupRecord& s = w.program.BBsetup;
  // The current choices are stored and saved before the report, because LoadSetup at the end reads
  // the setup back and would otherwise bring back older ones.
  SaveSettings();
  DatabaseReport(s) = std::max(ReportList.ListIndex, 0);
  DatabaseStatLine(s) = Zlist.ListIndex + 1;
  DatabaseTeamChoice(s) = std::max(TeamList.ListIndex, 0);
  SaveSetup(w);
  // Headings and cells both take their width from the heading's text, which keeps them aligned.
  // "RATE" gets 6 characters, "ATT40" 7, "VALUE" 12, and a heading not named here gets 5.
  const auto width = [](const std::string& heading) -> long {
    const std::string h = UCase(Trim(heading));
    for (const char* six : {"XPA", "XPM", "XP%", "FG%", "C%", "I%", "TD%", "RATE", "BLZ%", "ROUTE", "STYLE", "POS"})
      if (h == six) return 6;
    if (h == "ATT40" || h == "ATT50") return 7;
    if (h == "VALUE") return 12;
    if (h == "CONTRACT") return 9;
    if (h == "SPE") return 10;
    return 5;
  };
  ReportWriter out;
  // Column 2 gets no heading, so the headings resume at position 28. In the rows it starts at 23,
  // and with the usual width of 5 it ends at 27, which puts column 3 under its heading.
  out.PrintOn({Tab{5}, Left(Grid.TextMatrix(0, 1), 18), Tab{28}});
  for (long c = 3; c < Grid.Cols(); ++c) {
    if (Grid.ColWidth(c) <= 0 || Trim(Grid.TextMatrix(0, c)) == "***") continue;
    out.PrintOn({RightAlign(Grid.TextMatrix(0, c), width(Grid.TextMatrix(0, c)))});
  }
  out.EndLine();
  long rows = Grid.Rows() - 1;
  static const long kMax[] = {0, 10, 20, 50, 100};
  const int choice = std::clamp(PrintDiskMax.ListIndex, 0, 4);
  // The limit cannot exceed the rows there are: "Top 10" on a table of 7 players prints 7. Choice
  // 0 prints all of them.
  if (choice > 0) rows = std::min(rows, kMax[choice]);
  for (long r = 1; r <= rows; ++r) {
    // Numbered by the order on screen, so a report made after a heading sort follows that sort.
    out.PrintOn({RightAlign(TrimStr(r), 4), " ", Left(Grid.TextMatrix(r, 1), 17), Tab{23}});
    for (long c = 2; c < Grid.Cols(); ++c) {
      const std::string heading = Trim(Grid.TextMatrix(0, c));
      // The first hidden column without a heading ends the line, and whatever stands after it is
      // not printed.
      if (Grid.ColWidth(c) <= 0 && heading.empty()) break;
      if (heading == "***") continue;
      out.PrintOn({RightAlign(Trim(Grid.TextMatrix(r, c)), width(heading))});
    }
    out.EndLine();
  }
  w.report.WorkFilePath = InLeagueFolder(w, kReportWorkFileName);
  // The text is written to the league folder first, since the report service is told of it through
  // WorkFilePath and ReportKind.
  out.SaveTo(w.report.WorkFilePath);
  w.report.ReportKind = "DATABASE";
  if (w.services.Reports) w.services.Reports->StatReportXXX(w);
  LoadSetup(w);
  // Keeps the table and choices when the window is activated again after the report.
  tables_.DatabaseDisplayLock = 99;
}

}  // namespace tf
