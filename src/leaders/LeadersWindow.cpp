// The classic league leaders window: its layout and lists, the remembered choices, the label
// panel of the tab shown with its highlighted team, and the custom leaders report.

#include "leaders/LeadersWindow.h"

#include <algorithm>

#include "data/Setup.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/ReportWriter.h"

namespace tf {

// Runs the league leaders window over plain control records. Form_Load lays them out, fills the
// lists and replays the remembered choices through SelectRow, whose handlers store a choice in the
// setup record and, where the panel depends on it, reload and repaint. Painting and the custom
// report both work through the one Listing, which CategoryOption must fill before
// ListCategoryLeaders is asked for its sort options. LeadersLoading holds back painting during
// setup, and SkipActivateLeaders makes the next activation return early. A tab number doubles as
// the LeaderCategory value, so the tables by tab must keep that order.
const std::array<const char*, kLeaderCategories> LeadersForm::kTabCaptions = {
    "Rushing", "Receiving", "Passing", "Ints", "Sacks", "Tackles", "Kick Ret",
    "Punt Ret", "Kicking", "Punting", "Fumbles", "Scoring", "Penalties", "Block"};

// Same order as the tab captions, with longer words: index 3 is "Ints" on the tab and
// "Interceptions" on the box.
const std::array<const char*, kLeaderCategories> LeadersForm::kBoxCaptions = {
    "Rushing",      "Receiving", "Passing", "Interceptions", "Sacks",   "Tackles",   "Kick Returns",
    "Punt Returns", "Kicking",   "Punting", "Fumbles",       "Scoring", "Penalties", "Blocking"};

namespace {

// The remembered box of a category: the first twelve in one block, Penalties and Blocking apart.
U8& RememberedBox(SetupRecord& setup, int tab) {
  // The result is a reference, so one mapping serves both reading the boxes in Form_Load and
  // writing them in StoreBoxesAndTab. Only tabs 0 to 11 may reach the array.
  if (tab == 12) return setup.LeaderReportOption667;
  if (tab == 13) return setup.LeaderReportOption668;
  return setup.LeaderReportOptions[tab];
}

// A label sized to its text at the panel's fixed-pitch face.
void SizeToText(Control& label) { label.Width = static_cast<double>(label.Caption.size()) * 8 * 12; }

// The section words of the report's titles, by tab.
constexpr const char* kSectionWords[] = {"Rushing", "Receiving",   "Passing",     "Interception", "Sack",
                                         "Tackle",  "Kick Return", "Punt Return", "Kicking",      "Punting",
                                         "Fumble",  "Scoring",     "PENALTY",     "Blocking"};

// Heading h of a block belongs to option First + h, so a block of three headings with First 4
// prints options 4, 5 and 6 side by side.
struct ReportBlock {
  std::vector<const char*> Headings;  // one to three options
  int First;                          // the first option's number (from 1)
};

// The report's blocks of sort-option lists by tab, with an empty line first (Kick Returns) or
// one more after the last block (Penalties, Blocking).
struct ReportLayout {
  // PrintLeagueLeaders sizes its columns by this number and indexes them by First + h, so it must
  // be no lower than the highest option in the blocks.
  int Options;
  std::vector<ReportBlock> Blocks;
  bool LeadingEmptyLine = false;
  bool TrailingEmptyLine = false;
};

// The table is built on the first call and kept, so the returned reference stays good. The tab is
// not checked and must be 0 to 13.
const ReportLayout& LayoutOf(int tab) {
  static const std::array<ReportLayout, kLeaderCategories> layouts = {{
      {9,
       {{{"Rushing Attempts", "Rushing Average", "Rushing Long"}, 1},
        {{"Rushing Touchdowns", "Rushing Gains Of 10+", "Rushing First Downs"}, 4},
        {{"Rushing First Down%", "Rushing Touchdown%", "Yards/Game"}, 7}}},
      {13,
       {{{"Receiving Yards", "Receiving Average", "Receiving Long"}, 1},
        {{"Receiving Touchdowns", "Receiving Gains Of 25+", "Receiving First Downs"}, 4},
        {{"Receiving Drops", "Receiving Targeted", "Receiving First Down%"}, 7},
        {{"Receiving Touchdown%", "RAC Yards", "RAC Yards/Catch"}, 10},
        {{"Yards/Game"}, 13}}},
      {15,
       {{{"Pass Attempts", "Pass Completions", "Passing Yards"}, 1},
        {{"Interceptions", "Touchdowns", "Yards/Attempt"}, 4},
        {{"Yards/Completion", "Completion%", "Interception%"}, 7},
        {{"Touchdown%", "Times Sacked", "Sack%"}, 10},
        {{"Yards/Game", "Pass Gains 25+", "Bad Passes"}, 13}}},
      {5,
       {{{"Interception Yards", "Int Return Average", "Int Return Long"}, 1},
        {{"Int Return Touchdowns", "Deflections"}, 4}}},
      {2, {{{"Sack Yards", "Hurries"}, 1}}},
      {5, {{{"Stuffs", "Stuff Yards", "Tackles/Game"}, 1}, {{"Forced Fumbles", "Safeties"}, 4}}},
      {4,
       {{{"Kick Returns", "Kick Return Yards", "Kick Return Long"}, 1}, {{"Kick Return Touchdowns"}, 4}},
       true},
      {5,
       {{{"Punt Returns", "Fair Catches", "Punt Return Yards"}, 1},
        {{"Punt Return Long", "Punt Return Touchdowns"}, 4}}},
      {9,
       {{{"Field Goal Attempts", "Field Goals Made", "Field Goal%"}, 1},
        {{"Field Goals 40+", "Field Goals 50+", "Long Field Goal"}, 4},
        {{"Extra Point Attempts", "Extra Points Made", "Extra Point%"}, 7}}},
      {7,
       {{{"Punts", "Punt Yards", "Punts Inside 20"}, 1},
        {{"Touchbacks", "Long Punts", "Punts Blocked"}, 4},
        {{"Net Average"}, 7}}},
      {2, {{{"Fumble Recoveries", "Recovery Touchdowns"}, 1}}},
      {3, {{{"Field Goals", "Extra Points", "Two Point Conv"}, 1}}},
      {14,
       {{{"Center", "Tackle", "Guard"}, 1},
        {{"Running Back", "Wide Receiver", "Tight End"}, 4},
        {{"Quarterback", "Defensive Tackle", "Defensive End"}, 7},
        {{"Inside Linebacker", "Outside Linebacker", "Cornerback"}, 10},
        {{"Safety"}, 13}},
       false,
       true},
      {2, {{{"Sacks Allowed", "Bad Runs"}, 1}}, false, true},
  }};
  return layouts[static_cast<std::size_t>(tab)];
}

// The match is exact, upper case included. A result of -1 makes PrintLeagueLeaders return without
// writing anything.
int TabOfKeyword(const std::string& keyword) {
  static constexpr const char* kKeywords[] = {"RUSHING",     "RECEIVING",   "PASSING", "INTERCEPTIONS", "SACKS",
                                              "TACKLES",     "KICKRETURNS", "PUNTRETURNS", "KICKING", "PUNTING",
                                              "FUMBLES",     "SCORING",     "PENALTY", "BLOCKING"};
  for (int tab = 0; tab < kLeaderCategories; ++tab)
    if (keyword == kKeywords[tab]) return tab;
  return -1;
}

}  // namespace

LeadersForm::LeadersForm(World& w) : w_(w) {}

// ---- Load and activation ---------------------------------------------------------------

void LeadersForm::Form_Load() {
  const HourglassHeld hourglass(Hourglass);
  // Selecting rows below runs their handlers, which end in a repaint; with this at 1
  // DisplayLeadersByTab returns at once. Form_Activate sets it back to 0.
  LeadersLoading = 1;
  SkipActivateLeaders = 1;
  LoadSetup(w_);
  SelectTab(w_.program.BBsetup.LeaderReportOption671);
  SkipActivateLeaders = 0;

  SSTab1 = {.Left = 100, .Top = 100, .Width = 15200, .Height = 400};
  LeaderPicture = {.Left = 100, .Top = 500, .Width = 10200, .Height = 9800};
  Frame1 = {.Caption = "Custom Report", .Left = 10450, .Top = 500, .Width = 4850, .Height = 4800};
  // Two columns filled row by row: tab 5 goes to the right column at 12900 and the third row at
  // 1400.
  for (int tab = 0; tab < kLeaderCategories; ++tab)
    ReportBox[tab] = {{.Caption = kBoxCaptions[static_cast<std::size_t>(tab)],
                       .Left = 10600 + (tab % 2) * 2300.0,
                       .Top = 800 + (tab / 2) * 300.0,
                       .Width = 2200,
                       .Height = 255}};
  PrimaryList = {{.Left = 11200, .Top = 3050, .Width = 1200, .Height = 315}};
  SecondaryList = {{.Left = 13700, .Top = 3050, .Width = 1200, .Height = 315}};
  VIEWCommand = {.Caption = "Build/View Report", .Left = 10600, .Top = 3500, .Width = 4500, .Height = 450};
  Command4 = {.Caption = "Select &All Categories", .Left = 10600, .Top = 4050, .Width = 2200, .Height = 450};
  Command5 = {.Caption = "&Clear Choices", .Left = 12900, .Top = 4050, .Width = 2200, .Height = 450};
  Frame4 = {.Caption = "Conference", .Left = 10450, .Top = 5400, .Width = 4850, .Height = 4000};
  ConferenceList = {{.Left = 10600, .Top = 5700, .Width = 4500, .Height = 315}};
  LeaderZlist = {{.Left = 10600, .Top = 6200, .Width = 1500, .Height = 315}};
  ViewPrimaryList = {{.Left = 11200, .Top = 6700, .Width = 1200, .Height = 315}};
  ViewSecondaryList = {{.Left = 13700, .Top = 6700, .Width = 1200, .Height = 315}};
  HighlightList = {{.Left = 10600, .Top = 7400, .Width = 1500, .Height = 315}};
  HighlightText = {.Left = 12300, .Top = 7400, .Width = 800, .Height = 315};
  Command6 = {.Caption = "Refresh", .Left = 10600, .Top = 8200, .Width = 2000, .Height = 450};
  Command2 = {.Caption = "E&xit ", .Left = 10450, .Top = 9700, .Width = 2000, .Height = 450};
  Label1 = {.Caption = "Sort Options", .Left = 5700, .Top = 520, .Width = 2200, .Height = 240};
  Label2 = {.Caption = "Optional Leaders", .Left = 8100, .Top = 520, .Width = 2200, .Height = 240};
  Label5 = {.Caption = "Top", .Left = 10600, .Top = 3080, .Width = 550, .Height = 255};
  Label6 = {.Caption = "Secondary", .Left = 12550, .Top = 3080, .Width = 1100, .Height = 255};
  Label7 = {.Caption = "Highlight Team", .Left = 10600, .Top = 7150, .Width = 1500, .Height = 240};
  Label8 = {.Caption = "Secondary", .Left = 12550, .Top = 6730, .Width = 1100, .Height = 255};
  Label9 = {.Caption = "Top", .Left = 10600, .Top = 6730, .Width = 550, .Height = 255};

  // The window's size from the screen; every control but the label panel's labels scaled.
  const double screenTwips = static_cast<double>(w_.program.ScreenWidthPixels) * kTwipsPerPixel;
  // The factor passes 0.95 when the design is wider in proportion than ScreenAspectRatio; the
  // minimum below then holds the window at 95% of the screen's width.
  const double v = kDesignWidth / kDesignHeight / w_.program.ScreenAspectRatio * 0.95;
  Width = std::min(screenTwips * v, 0.95 * screenTwips);
  Height = Width / 1.48;
  const FormScale scale{Width, Height, Width / kDesignWidth, Height / kDesignHeight};
  // The factors are also left in the shared program state, beyond the local scale used here.
  w_.program.FormHeightFactor = scale.H;
  w_.program.FormWidthFactor = scale.Wf;
  ScaleControls(scale, {&SSTab1, &LeaderPicture, &Frame1, &PrimaryList, &SecondaryList, &VIEWCommand, &Command4,
                        &Command5, &Frame4, &ConferenceList, &LeaderZlist, &ViewPrimaryList, &ViewSecondaryList,
                        &HighlightList, &HighlightText, &Command6, &Command2, &Label5, &Label6, &Label7, &Label8,
                        &Label9});
  for (int tab = 0; tab < kLeaderCategories; ++tab) ScaleControls(scale, {&ReportBox[tab]});

  // The label panel: the sort-option panels' two columns, then the top list's rows.
  SecLabel[0] = {.Left = 5600, .Top = 60, .Width = 2200, .Height = 210, .Visible = true};
  // Labels come in sixes, a heading and five leaders, each placed below the one before it. The
  // first leader gets 35 extra and the next heading 100: label 0 is at 60, label 1 at 305 and
  // label 6 at 1455.
  for (int n = 1; n <= 41; ++n) {
    Control& label = SecLabel[n];
    label = SecLabel[0];
    label.Visible = false;
    label.Top = SecLabel[n - 1].Top + SecLabel[n - 1].Height;
    if (n % 6 == 1) label.Top += 35;
    if (n % 6 == 0) label.Top += 100;
  }
  SecLabel[42] = SecLabel[0];
  SecLabel[42].Left = SecLabel[0].Left + SecLabel[0].Width + 200;
  // The second column takes its tops from the label 42 places earlier and its left edge from its
  // predecessor, so label 42 has to be placed first.
  for (int n = 43; n <= 83; ++n) {
    SecLabel[n] = SecLabel[n - 42];
    SecLabel[n].Left = SecLabel[n - 1].Left;
  }
  for (Control& label : SecLabel) {
    label.Caption.clear();
    label.FontSize = SecLabel[0].FontSize;
  }
  // The width is taken from LeaderPicture after scaling, so this has to follow ScaleControls.
  MainLeaderLabel[0] = {.Left = 60, .Top = 60, .Width = LeaderPicture.Width, .Height = 240, .Visible = true};
  for (int n = 1; n <= 35; ++n) {
    MainLeaderLabel[n] = MainLeaderLabel[0];
    MainLeaderLabel[n].Top = MainLeaderLabel[n - 1].Top + MainLeaderLabel[n - 1].Height;
  }

  // The lists.
  PrimaryList.Items.clear();
  // The row numbers are what the setup record keeps, and SetReportLengths turns them back into
  // lengths. Here row 0 is 5 and row 10 is "All"; in SecondaryList "None" comes first, so row 1 is
  // 5 and row 11 is "All".
  for (int n = 5; n <= 50; n += 5) PrimaryList.Items.push_back(std::to_string(n));
  PrimaryList.Items.push_back("All");
  SecondaryList.Items = {"None"};
  for (int n = 5; n <= 50; n += 5) SecondaryList.Items.push_back(std::to_string(n));
  SecondaryList.Items.push_back("All");
  ViewPrimaryList.Items.clear();
  // Rows 0 to 19 are 5 to 100, which puts "All" at row 20, the value CategoryOption takes as every
  // candidate.
  for (int n = 5; n <= 100; n += 5) ViewPrimaryList.Items.push_back(std::to_string(n));
  ViewPrimaryList.Items.push_back("All");
  ViewSecondaryList.Items = SecondaryList.Items;
  FillConferenceList("Div:");
  LeaderZlist.Items = {"Real", "Replay"};
  // SelectRow runs the handler, so both calls write the remembered choice back and call
  // LoadLeaders. The items must already be in place, or the row would count as out of range and be
  // stored as 0.
  SelectRow(LeaderZlist, w_.program.BBsetup.LeaderMinimumList);
  SelectRow(ConferenceList, w_.program.BBsetup.LeaderConference);
  DisplayLeaders();
  for (int tab = 0; tab < kLeaderCategories; ++tab) ReportBox[tab].Checked = RememberedBox(w_.program.BBsetup, tab) == 1;
  SelectTab(w_.program.BBsetup.LeaderReportOption671);
}

void LeadersForm::FillConferenceList(const std::string& prefix) {
  ConferenceList.Items = {"All Teams", "Conference 1", "Conference 2"};
  // Division d sits at row d + 2, the numbering LoadLeaders undoes when it reads LeaderConference.
  for (int d = 1; d <= 18; ++d) ConferenceList.Items.push_back(prefix + w_.league.DivisionNames[d]);
}

void LeadersForm::Form_Activate() {
  Visible = true;
  LeadersLoading = 1;
  // Set before a report is shown, so that the activation after it keeps the lists and the panel as
  // they are. The flag works once.
  if (SkipActivateLeaders == 1) {
    SkipActivateLeaders = 0;
    LeadersLoading = 0;
    return;
  }
  // A reference, not a copy: ConferenceList's handler saves and rereads the setup record, and the
  // rows selected after it come from the reread values.
  const SetupRecord& setup = w_.program.BBsetup;
  HighlightText.Caption = Trim(setup.LeaderHighlightTeam.Get());
  FillConferenceList("Division:");
  SelectRow(ConferenceList, setup.LeaderConference);
  SelectRow(PrimaryList, setup.LeaderPrimaryCategory);
  SelectRow(SecondaryList, setup.LeaderSecondaryCategory);
  SelectRow(ViewPrimaryList, setup.LeaderTopLength);
  SelectRow(ViewSecondaryList, setup.LeaderSortLength);
  // Painting is allowed again only now, so the handlers above changed their settings without
  // drawing and the LeaderZlist selection below paints the panel once.
  LeadersLoading = 0;
  LeaderZlist.Items = {"Real", "Replay"};
  SelectRow(LeaderZlist, w_.program.BBsetup.LeaderMinimumList);
  Top = 150;
}

// ---- Handlers ------------------------------------------------------------------------------

void LeadersForm::SelectRow(ListControl& list, int row) {
  // A row outside the list becomes -1, which the storing handlers turn into 0 and HighlightList
  // turns into an empty text. The handler runs even when the row has not changed.
  list.ListIndex = row >= 0 && row < static_cast<int>(list.Items.size()) ? row : -1;
  if (&list == &ConferenceList) ConferenceList_Click();
  else if (&list == &LeaderZlist) LeaderZlist_Click();
  else if (&list == &ViewPrimaryList) ViewPrimaryList_Click();
  else if (&list == &ViewSecondaryList) ViewSecondaryList_Click();
  else if (&list == &PrimaryList) PrimaryList_Click();
  else if (&list == &SecondaryList) SecondaryList_Click();
  else if (&list == &HighlightList) HighlightList_Click();
}

void LeadersForm::SelectTab(int tab) {
  // A remembered tab outside 0 to 13 falls back to Rushing. Choosing the tab already shown does
  // not repaint it.
  if (tab < 0 || tab >= kLeaderCategories) tab = 0;
  if (tab != Tab) SSTab1_Click(tab);
}

void LeadersForm::SSTab1_Click(int tab) {
  const HourglassHeld hourglass(Hourglass);
  Tab = tab;
  DisplayLeadersByTab();
}

void LeadersForm::ConferenceList_Click() {
  // Has to come first: it clears the old division flags and stores the choice that the load works
  // from.
  StoreLeaderConference(w_, ConferenceList.ListIndex);
  LoadLeaders();
  DisplayLeaders();
  DisplayLeadersByTab();
}

void LeadersForm::LeaderZlist_Click() {
  const int index = std::max(LeaderZlist.ListIndex, 0);
  w_.program.BBsetup.LeaderMinimumList = static_cast<std::uint8_t>(index);
  SaveSetup(w_);
  // "Real" gives 1 and "Replay" gives 2; ViewCommandRoutine prints Penalties and Blocking only for
  // 2.
  w_.scratch.StatLineMode = index + 1;
  LoadLeaders();
  DisplayLeadersByTab();
}

void LeadersForm::ViewPrimaryList_Click() {
  // Changed in memory only; it reaches the file with the next SaveSetup.
  w_.program.BBsetup.LeaderTopLength = static_cast<std::uint8_t>(std::max(ViewPrimaryList.ListIndex, 0));
  LoadLeaders();
  DisplayLeaders();
  DisplayLeadersByTab();
}

void LeadersForm::ViewSecondaryList_Click() {
  w_.program.BBsetup.LeaderSortLength = static_cast<std::uint8_t>(std::max(ViewSecondaryList.ListIndex, 0));
  LoadLeaders();
  DisplayLeaders();
  DisplayLeadersByTab();
}

void LeadersForm::PrimaryList_Click() {
  // No reload or repaint is needed, since this length is used by the report alone, through
  // SetReportLengths.
  w_.program.BBsetup.LeaderPrimaryCategory = static_cast<std::uint8_t>(std::max(PrimaryList.ListIndex, 0));
}

void LeadersForm::SecondaryList_Click() {
  w_.program.BBsetup.LeaderSecondaryCategory = static_cast<std::uint8_t>(std::max(SecondaryList.ListIndex, 0));
}

void LeadersForm::HighlightList_Click() {
  const int index = HighlightList.ListIndex;
  HighlightText.Caption = index >= 0 && index < static_cast<int>(HighlightList.Items.size())
                              ? HighlightList.Items[static_cast<std::size_t>(index)]
                              : std::string();
  // Assigning the caption runs no handler, so the change is passed on by hand. With no row
  // selected the text is empty and no team is highlighted.
  HighlightText_Change();
  DisplayLeadersByTab();
}

// The record keeps at most three characters, so the "-----" row is remembered as "---".
void LeadersForm::HighlightText_Change() { w_.program.BBsetup.LeaderHighlightTeam.Set(Left(Trim(HighlightText.Caption), 3)); }

void LeadersForm::Command4_Click() {
  for (CheckControl& box : ReportBox) box.Checked = true;
  SaveSetup(w_);
}

void LeadersForm::Command5_Click() {
  for (CheckControl& box : ReportBox) box.Checked = false;
  SaveSetup(w_);
}

void LeadersForm::StoreBoxesAndTab() {
  SetupRecord& setup = w_.program.BBsetup;
  // Stored as 1 or 0 because Form_Load ticks a box only when the value is exactly 1.
  for (int tab = 0; tab < kLeaderCategories; ++tab) RememberedBox(setup, tab) = ReportBox[tab].Checked ? 1 : 0;
  setup.LeaderReportOption671 = static_cast<std::uint8_t>(Tab);
}

void LeadersForm::Command6_Click() {
  // The boxes and the tab must be in the record before it is saved and read back, or the reading
  // would bring back the older choices.
  StoreBoxesAndTab();
  SaveSetup(w_);
  LoadSetup(w_);
  DisplayLeaders();
}

void LeadersForm::Command2_Click() {
  StoreBoxesAndTab();
  SaveSetup(w_);
  LoadSetup(w_);
  // The pool is emptied on exit, so the entries must be loaded again before the lists can be
  // painted.
  Pool.Clear();
  Visible = false;
}

void LeadersForm::Form_QueryUnload() {
  // Closing the window stores and saves the choices just as the exit button does.
  Command2_Click();
  Form_Unload();
}

void LeadersForm::Form_Unload() { Pool.Clear(); }

// ---- The label panel ---------------------------------------------------------------------

void LeadersForm::DisplayLeaders() {
  // Saves a writer with nothing printed, leaving the work file empty. PrintLeagueLeaders appends
  // to that file, so without this a new report would follow the previous one.
  ReportWriter().SaveTo(JoinPath(w_.program.LeagueFolder, kReportWorkFileName));
}

bool LeadersForm::HighlightColors(const std::string& abbreviation, long& back, long& fore) const {
  const std::string highlighted = UCase(Trim(HighlightText.Caption));
  // The empty test keeps a blank abbreviation from matching when no team is highlighted. On a
  // false result the caller's colors are left untouched.
  if (highlighted.empty() || UCase(Trim(abbreviation)) != highlighted) return false;
  bool found = false;
  // The loop does not stop at a match, so if two teams share an abbreviation the later slot gives
  // the colors.
  for (int t = 1; t <= kMaxTeams; ++t)
    if (UCase(Trim(Pool.TeamAbbreviation[t])) == highlighted) {
      back = Pool.TeamBackColor[t];
      fore = Pool.TeamForeColor[t];
      found = true;
    }
  return found;
}

void LeadersForm::DisplayLeadersByTab() {
  if (LeadersLoading == 1) return;
  Hourglass = false;
  Control& head = MainLeaderLabel[0];
  head.BackColor = kBlack;
  head.ForeColor = kWhite;
  head.Border = true;
  head.FontBold = true;
  for (int n = 1; n <= 35; ++n) {
    Control& row = MainLeaderLabel[n];
    row.Caption.clear();
    row.BackColor = kWhite;
    row.ForeColor = kBlack;
    row.FontBold = n == 1;
    // Rows stand in groups of five, with 80 extra above rows 1, 6, 11 and so on. Each top builds
    // on the row before, so the order of the loop matters.
    row.Top = MainLeaderLabel[n - 1].Top + MainLeaderLabel[n - 1].Height + (n % 5 == 1 ? 80 : 0);
  }
  const auto category = static_cast<LeaderCategory>(Tab);
  // Fills the captions, the top list and the sort options used below, so it has to run before any
  // ListCategoryLeaders call.
  CategoryOption(Pool, category, w_.program.BBsetup.LeaderTopLength, Listing);
  // With the five leading blanks, the column header begins after 20 characters on these five tabs
  // and after 21 on the others.
  const int w = Tab == 2 || Tab == 3 || Tab == 8 || Tab == 9 || Tab == 11 ? 15 : 16;
  head.Caption = Space(5) + LeftAlign(Listing.Label3, w) + Listing.Label4 + " ";
  for (int n = 0; n <= 83; ++n) {
    SecLabel[n].Caption.clear();
    // All captions are cleared, but on Passing labels 43 to 83 keep their visibility and are
    // filled again below.
    if (n <= (Tab == 2 ? 42 : 83)) SecLabel[n].Visible = false;
  }
  // The panel has 35 rows below its header, so a longer top list is cut here; the list itself
  // stays whole.
  const std::size_t lines = std::min<std::size_t>(Listing.List1.size(), 35);
  for (std::size_t i = 0; i < lines; ++i) {
    Control& row = MainLeaderLabel[static_cast<int>(i) + 1];
    row.Caption = Listing.List1[i] + " ";
    long back = 0, fore = 0;
    // Characters 17 to 19 of a row are compared with the highlighted team; a match takes that
    // team's own colors.
    if (HighlightColors(Mid(row.Caption, 17, 3), back, fore)) {
      row.BackColor = back;
      row.ForeColor = fore;
    }
  }
  for (Control& row : MainLeaderLabel) SizeToText(row);
  SecLabel[0].BackColor = kBlack;
  SecLabel[0].ForeColor = kWhite;
  for (int n = 1; n <= 83; ++n) {
    SecLabel[n].BackColor = kWhite;
    SecLabel[n].ForeColor = kBlack;
  }
  // The header was sized to its own text; this stretches it to cover the first row when that is
  // longer, and never narrows it.
  const auto widenHead = [&head, this] { head.Width = std::max(head.Width, MainLeaderLabel[1].Width); };
  // Scoring shows its top list alone on the panel, though the report still prints its three
  // options.
  if (Tab != 11) {
    // Passing starts in the second column and has room for (84 - 42) / 6 = 7 options; the other
    // tabs start at label 0 and have room for 14. Further options are not shown on the panel.
    int current = Tab == 2 ? 42 : 0;
    for (std::size_t option = 0; option < Listing.List3.size() && current < 83; ++option) {
      Listing.List3Index = static_cast<int>(option);
      Control& heading = SecLabel[current];
      heading.Caption = " " + Listing.List3[option];
      heading.BackColor = kBlack;
      heading.ForeColor = kWhite;
      heading.FontBold = true;
      heading.Border = true;
      heading.Visible = true;
      SizeToText(heading);
      ++current;
      // Works on the option in List3Index, set above, and re-sorts the pool's candidates. The top
      // list was already written as text, so it keeps its order.
      ListCategoryLeaders(Pool, category, Listing);
      for (int k = 0; k < 5 && current + k <= 83; ++k) {
        // With fewer than five leaders the remaining labels stay blank and hidden.
        if (k >= static_cast<int>(Listing.List2.size())) continue;
        Control& label = SecLabel[current + k];
        const std::string text = Trim(Listing.List2[static_cast<std::size_t>(k)]);
        label.Caption = " " + text;
        label.Visible = true;
        SizeToText(label);
        long back = 0, fore = 0;
        if (HighlightColors(Mid(LTrim(Listing.List2[static_cast<std::size_t>(k)]), 14, 3), back, fore)) {
          label.BackColor = back;
          label.ForeColor = fore;
        }
      }
      // Moves on by five even when fewer were shown, so each heading lands on a multiple of six,
      // where the layout left the wider gap.
      current += 5;
      widenHead();
    }
  }
  widenHead();
}

// ---- The custom report ---------------------------------------------------------------------

void LeadersForm::SetReportLengths() {
  const int top = w_.program.BBsetup.LeaderPrimaryCategory;
  const int second = w_.program.BBsetup.LeaderSecondaryCategory;
  // Row 0 gives 5 and row 9 gives 50; "All" at row 10 gives 999, which PrintLeagueLeaders cuts to
  // what there is.
  LeaderReportTopLength = top <= 9 ? 5L * top + 5 : 999;
  // Row 0, "None", gives 0 and leaves out the secondary lists; row 1 gives 5 and "All" at row 11
  // gives 999.
  LeaderReportSecondaryLength = second <= 10 ? 5L * second : 999;
}

void LeadersForm::PrintLeagueLeaders() {
  // The section is chosen by the key left in Listing, so CategoryOption must have run for the
  // wanted category just before.
  const int tab = TabOfKeyword(Listing.CategoryKey);
  if (tab < 0) return;
  const std::string path = JoinPath(w_.program.LeagueFolder, kReportWorkFileName);
  ReportWriter out = ReportWriter::ForAppend(path);
  const auto category = static_cast<LeaderCategory>(tab);
  const long candidates = static_cast<long>(Pool.List(category).size());
  // The top list was already limited by LeaderTopLength, so the window's setting also bounds the
  // report: with a stored 1 the list has at most 10 lines, even if the report asks for "All".
  LeaderReportTopLength = std::min({LeaderReportTopLength, candidates, static_cast<long>(Listing.List1.size())});
  LeaderReportSecondaryLength = std::min(LeaderReportSecondaryLength, candidates);
  out.Print({" " + Trim(w_.league.LeagueRules.LeagueName.Get()) + " " + kSectionWords[tab] + " Leaders"});
  const bool twenty = tab == 2 || tab == 8 || tab == 9 || tab == 11 || tab == 5 || tab == 3;
  out.Print({Space(twenty ? 20 : 21) + Listing.Label4});
  for (long i = 0; i < LeaderReportTopLength; ++i) out.Print({Listing.List1[static_cast<std::size_t>(i)]});
  out.EndLine();
  // With "None" chosen or no candidates at all, the section ends after the top list.
  if (LeaderReportSecondaryLength >= 1) {
    const ReportLayout& layout = LayoutOf(tab);
    // The extra element lets options numbered from 1 index the columns directly.
    std::vector<std::vector<std::string>> columns(static_cast<std::size_t>(layout.Options) + 1);
    // Each call replaces List2, while a block prints up to three options side by side, so all the
    // columns are collected before any block is printed.
    for (int k = 1; k <= layout.Options; ++k) {
      Listing.List3Index = k - 1;
      ListCategoryLeaders(Pool, category, Listing);
      auto& column = columns[static_cast<std::size_t>(k)];
      for (long j = 0; j < LeaderReportSecondaryLength && j < static_cast<long>(Listing.List2.size()); ++j)
        column.push_back(Listing.List2[static_cast<std::size_t>(j)]);
    }
    if (layout.LeadingEmptyLine) out.EndLine();
    const long second = tab == 10 ? 25 : 26;  // the second column's lines (Fumbles: 25)
    for (std::size_t b = 0; b < layout.Blocks.size(); ++b) {
      const ReportBlock& block = layout.Blocks[b];
      const std::size_t width = block.Headings.size();
      if (b > 0) out.EndLine();
      // The headings from columns 6, 31 and 56 (the last one padded to 20 characters).
      std::string heading;
      for (std::size_t h = 0; h < width; ++h) {
        heading = PadRight(heading, 5 + 25 * h);
        // A heading that stands alone in its block is left unpadded.
        heading += h + 1 == width && width > 1 ? PadRight(block.Headings[h], 20) : std::string(block.Headings[h]);
      }
      out.Print({heading});
      // Runs to the full secondary length even when the columns are shorter, so each block takes
      // the same number of lines.
      for (long j = 0; j < LeaderReportSecondaryLength; ++j) {
        std::string line;
        for (std::size_t h = 0; h < width; ++h) {
          const auto& column = columns[static_cast<std::size_t>(block.First) + h];
          const long start = h == 0 ? 1 : (h == 1 ? second : 51);
          // Padding first keeps the later columns in place when an earlier one has run out of
          // entries.
          line = PadRight(line, start - 1);
          if (j < static_cast<long>(column.size())) line += column[static_cast<std::size_t>(j)];
        }
        out.Print({line});
      }
    }
    out.EndLine();
    out.EndLine();
    if (layout.TrailingEmptyLine) out.EndLine();
  }
  // Saved after each section, because the next one opens the same file again for appending.
  out.SaveTo(path);
  // The lengths were cut to this category's candidates; without resetting them, a category with 3
  // candidates would hold every later section to 3 lines.
  SetReportLengths();
}

void LeadersForm::ViewCommandRoutine() {
  SetReportLengths();
  const auto section = [this](int tab) {
    // Sorts by the default key and refills Listing, which the printing then relies on.
    CategoryOption(Pool, static_cast<LeaderCategory>(tab), w_.program.BBsetup.LeaderTopLength, Listing);
    PrintLeagueLeaders();
  };
  for (int tab : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
    if (ReportBox[tab].Checked) section(tab);
  if (w_.scratch.StatLineMode != 2) return;
  for (int tab : {12, 13}) {
    if (!ReportBox[tab].Checked) continue;
    ListCategoryLeaders(Pool, static_cast<LeaderCategory>(tab), Listing);
    section(tab);
  }
}

void LeadersForm::VIEWCommand_Click() {
  StoreBoxesAndTab();
  SaveSetup(w_);
  {
    // The inner block ends the hourglass before the report is shown.
    const HourglassHeld hourglass(Hourglass);
    // Empties the work file before the first section is appended.
    DisplayLeaders();
    ViewCommandRoutine();
  }
  SkipActivateLeaders = 1;
  // StatReportXXX receives only the World, so the kind and the path must be set before the call.
  w_.report.ReportKind = "LEADERS";
  w_.report.WorkFilePath = JoinPath(w_.program.LeagueFolder, kReportWorkFileName);
  w_.services.Reports->StatReportXXX(w_);
  // If the flag is still set, this only clears it and LeadersLoading and shows the window, without
  // reloading anything.
  Form_Activate();
}

}  // namespace tf
