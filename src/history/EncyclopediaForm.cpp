// The encyclopedia window: its controls and layout, its lists and events, the report dispatch
// and its column layout, the heading sort, the drill-down and the deletion of found records.

#include "history/EncyclopediaForm.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "data/Encyclopedia.h"
#include "data/Setup.h"
#include "history/CsvForm.h"
#include "history/HistoryControls.h"
#include "support/Numbers.h"

namespace tf {

using namespace history;

namespace {

// The order of each list must match the cells that DisplayTeamGrid writes from column 4 on. The
// lists are static, so the returned reference stays valid after the call; an unknown kind gives an
// empty list.
const std::vector<std::string>& TeamReportHeadings(const std::string& kind) {
  static const std::vector<std::string> general = {"  Coach", "  W", "  L", "  T", " Pct", "  Pts", "  Avg", " Opp", "  Avg"};
  static const std::vector<std::string> offense = {
      "  G",   "  Pts", " Avg", " Run", "  Yds", "  Avg", " TD",   "Pass", " Cmp", "   %", "  Yds", "  Avg", " TD",
      "   %",  " Int",  "   %", " Sk",  "   %", "  Rate", " To",  "  FD", "  3%", " R/G", " P/G", "  Tot", "Play"};
  static const std::vector<std::string> special = {"  G",   " KR",  "  Yds", "  Avg", " PR",  "  Yds", "  Avg", "  PT",
                                                   "  Yds", "  Avg", "XPM", " XPA",  "    %", "FGM", "FGA",  "    %"};
  static const std::vector<std::string> none;
  if (kind == "GENERAL") return general;
  if (kind == "OFFENSE" || kind == "DEFENSE") return offense;
  if (kind == "SPECIAL") return special;
  if (kind == "RUSHING" || kind == "PASSING") return PlayerReportHeadings(kind);
  return none;
}

// The width factor of a report column by its trimmed heading in capitals.
double ColumnFactor(const std::string& heading) {
  // Keys are trimmed capitals, so " Avg" is found as "AVG" and narrows its column to 0.95. A
  // heading not listed keeps the full width.
  static const std::map<std::string, double> factors = {
      {"G", 0.72},   {"W", 0.72},   {"L", 0.72},   {"T", 0.72},    {"F", 0.72},  {"AGE", 0.72}, {"KR", 0.85},
      {"PR", 0.85},  {"PT", 0.85},  {"DUR", 0.85}, {"XPA", 0.95},  {"XPM", 0.95}, {"FGA", 0.95}, {"FGM", 0.95},
      {"TD", 0.7},   {"SK", 0.7},   {"INT", 0.7},  {"TO", 0.7},    {"LG", 0.7},  {"NO", 0.7},   {"FC", 0.7},
      {"TB", 0.7},   {"20", 0.7},   {"BLK", 0.7},  {"FF", 0.7},    {"AVG", 0.95}, {"R/G", 1.05}, {"P/G", 1.05},
      {"TOT", 1.05}, {"POS", 1.4}};
  const auto it = factors.find(heading);
  return it == factors.end() ? 1.0 : it->second;
}

}  // namespace

double BoxNumber(const Control& box) { return Val(box.Caption); }

// A new table drops the old text but keeps the number of fixed rows.
void ResetGrid(GridControl& grid, long rows, long cols) {
  grid.Cells = Table(rows, cols, grid.Cells.FixedRows());
  grid.SetRows(rows);
  grid.SetCols(cols);
}

// ---- the window ----

std::vector<std::pair<Control*, std::string>> EncyclopediaForm::Boxes() {
  // The order carries meaning: Form_Load puts the first six boxes in the upper block and the rest
  // among the minimums. A new minimum belongs after the sixth entry.
  return {{&NAMEText, "Name"},     {&POText, "Offense"},        {&PDText, "Defense"},     {&PSText, "Special"},
          {&FIRSTYEARText, "First Year"}, {&LASTYEARText, "Last Year"}, {&RNATTEXT, "Rush Att"}, {&RNYDText, "Rush Yds"},
          {&CANOTEXT, "Receptions"}, {&CAYDTEXT, "Rec Yds"},  {&PAATTEXT, "Pass Att"},  {&PAYDText, "Pass Yds"},
          {&INNOTEXT, "Ints"},     {&PRNOTEXT, "Punt Ret"},     {&KRNOTEXT, "Kick Ret"},  {&PTNOTEXT, "Punts"},
          {&FMNOTEXT, "Fumbles"},  {&TKText, "Tackles"},        {&SKText, "Sacks"},       {&PointsText, "Points"},
          {&FGMText, "FG"},        {&DEFText, "Def Rating"},    {&BLOCKText, "Blocking"}};
}

FilterBoxes EncyclopediaForm::Filter() const {
  // Copies the captions as text, so a report works on the filter as it stood at this call even if
  // a box changes later.
  FilterBoxes b;
  b.Name = NAMEText.Caption;
  b.Offense = POText.Caption;
  b.Defense = PDText.Caption;
  b.Special = PSText.Caption;
  // The team boxes are numbered 1 to 4, while the filter's array starts at 0.
  for (int i = 1; i <= 4; ++i) b.Team[static_cast<std::size_t>(i - 1)] = ABBREVText[static_cast<std::size_t>(i)].Caption;
  b.FirstYear = FIRSTYEARText.Caption;
  b.LastYear = LASTYEARText.Caption;
  b.RushAtt = RNATTEXT.Caption;
  b.RushYds = RNYDText.Caption;
  b.Receptions = CANOTEXT.Caption;
  b.RecYds = CAYDTEXT.Caption;
  b.PassAtt = PAATTEXT.Caption;
  b.PassYds = PAYDText.Caption;
  b.Ints = INNOTEXT.Caption;
  b.PuntRet = PRNOTEXT.Caption;
  b.KickRet = KRNOTEXT.Caption;
  b.Punts = PTNOTEXT.Caption;
  b.Fumbles = FMNOTEXT.Caption;
  b.Tackles = TKText.Caption;
  b.Sacks = SKText.Caption;
  b.Points = PointsText.Caption;
  b.FieldGoals = FGMText.Caption;
  b.DefRating = DEFText.Caption;
  b.Blocking = BLOCKText.Caption;
  return b;
}

// Acts like a user's choice: index and text are set first, then the click handler runs. Selecting
// the current index does nothing, so code that needs the handler to run must first set ListIndex
// to -1.
void EncyclopediaForm::SelectList(ListControl& list, int index, void (EncyclopediaForm::*click)(int)) {
  if (list.ListIndex == index) return;
  list.ListIndex = index;
  if (index >= 0 && index < static_cast<int>(list.Items.size())) list.Text = list.Items[static_cast<std::size_t>(index)];
  (this->*click)(index);
}

// Real at index 0 gives 1 and Replay at index 1 gives 2. With nothing selected, index -1 gives 0,
// which is raised to 1.
int EncyclopediaForm::StatLineFromZlist() const { return std::max(Zlist.ListIndex + 1, 1); }

// ShowProgress is an optional callback, run after the label has its new text and colour.
void EncyclopediaForm::SetProgress(const std::string& caption, long backColor) {
  MatchesLabel.Caption = caption;
  MatchesLabel.BackColor = backColor;
  MatchesLabel.Visible = true;
  if (ShowProgress) ShowProgress();
}

void EncyclopediaForm::Form_Load() {
  // Places everything at design size, then fills the lists and makes the first selections, and
  // scales the controls last. Several selections run click handlers, so the controls and settings
  // they read must be ready by then.
  World& w = w_;
  SetupRecord& setup = w.program.BBsetup;
  // The controls at their design places.
  Place(EncyclopediaLabel, 120, 60, 2900, 255);
  EncyclopediaLabel.Caption = "Encyclopedia";
  Place(EncyclopediaList, 120, 300, 2900, 315);
  Place(SeasonsLabel, 3140, 60, 2900, 255);
  SeasonsLabel.Caption = "Seasons In Encyclopedia";
  Place(SeasonsIncludedList, 3140, 300, 2900, 315);
  Place(ReportLabel, 6160, 60, 2500, 255);
  ReportLabel.Caption = "Report";
  Place(ReportList, 6160, 300, 2500, 315);
  Place(SeasonCareerLabel, 8780, 60, 1300, 255);
  SeasonCareerLabel.Caption = "Season/Career";
  Place(SeasonCareerList, 8780, 300, 1300, 315);
  Place(ZLabel, 10200, 60, 1200, 255);
  ZLabel.Caption = "Real\\Replay";
  Place(Zlist, 10200, 300, 1200, 315);
  Place(MaxRecordLabel, 11520, 60, 1100, 255);
  MaxRecordLabel.Caption = "Records Max";
  Place(MaxRecordList, 11520, 300, 900, 315);
  for (Control* label : {&EncyclopediaLabel, &SeasonsLabel, &ReportLabel, &SeasonCareerLabel, &ZLabel, &MaxRecordLabel})
    label->ForeColor = kWhite;
  Place(DisplayFrame, 12620, 0, 3260, 800);
  DisplayFrame.Caption = "Display";
  DisplayFrame.ForeColor = kWhite;
  Place(AgeCheck, 12740, 230, 1500, 255);
  AgeCheck.Caption = "Age";
  Place(PositionCheck, 14300, 230, 1500, 255);
  PositionCheck.Caption = "Position";
  Place(DurabilityCheck, 12740, 500, 1500, 255);
  DurabilityCheck.Caption = "Durability";
  Place(FumbleCheck, 14300, 500, 1500, 255);
  FumbleCheck.Caption = "Fumbles";
  for (CheckControl* c : {&AgeCheck, &PositionCheck, &DurabilityCheck, &FumbleCheck}) c->ForeColor = kWhite;
  Place(MatchesLabel, 120, 720, 6000, 330, 10);
  MatchesLabel.FontBold = true;
  MatchesLabel.Alignment = TextAlign::Center;
  Place(OpeningCheck, 8780, 760, 1800, 255);
  OpeningCheck.Caption = "Opening Screen";
  OpeningCheck.ForeColor = kWhite;

  Place(EncTab, 120, 1140, 12360, 9360);
  EncTab.Tabs = {"Players", "Teams", "Player-Records", "Team-Records", "Career-Leaders"};
  constexpr double kTabStrip = 360;
  Place(static_cast<Control&>(Grid), EncTab.Left, EncTab.Top + kTabStrip, EncTab.Width, EncTab.Height - kTabStrip, 8);
  for (std::size_t i = 0; i < RecordGrid.size(); ++i) {
    GridControl& g = RecordGrid[i];
    const double width = i == 6 ? 6400 : 3980;
    // The left edge of 0 is temporary; the places depend on the tab's edges and are set after the
    // loop.
    Place(static_cast<Control&>(g), 0.0, EncTab.Top + kTabStrip + 100, width, EncTab.Height - kTabStrip - 200, 8);
    ResetGrid(g, 1, 5);
    g.VerticalScrollBar = true;
  }
  // The three lists of a book side by side: the first 100 twips inside the tab's left edge,
  // the second centred, the third 100 twips inside its right edge.
  for (std::size_t base : {std::size_t{0}, std::size_t{3}}) {
    // At design size the three grids, each 3980 wide in a tab 12360 wide from 120, start at 220,
    // 4310 and 8400.
    RecordGrid[base].Left = EncTab.Left + 100;
    RecordGrid[base + 1].Left = EncTab.Left + (EncTab.Width - RecordGrid[base + 1].Width) / 2;
    RecordGrid[base + 2].Left = EncTab.Right() - 100 - RecordGrid[base + 2].Width;
  }
  RecordGrid[6].Left = EncTab.Left + (EncTab.Width - RecordGrid[6].Width) / 2;

  Place(SearchFilterFrame, 12620, 900, 3260, 8560);
  SearchFilterFrame.Caption = "Search Filter";
  SearchFilterFrame.ForeColor = kWhite;
  Place(MinimumsFrame, 12680, 3660, 3140, 4560);
  MinimumsFrame.Caption = "Minimums";
  MinimumsFrame.ForeColor = kWhite;
  const auto boxes = Boxes();
  // The labels run parallel to Boxes(), one for each box at the same index.
  BoxLabels.assign(boxes.size(), Control{});
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    Control& label = BoxLabels[i];
    Control& box = *boxes[i].first;
    label.Caption = boxes[i].second;
    label.ForeColor = kWhite;
    if (i < 6) {  // name, positions, years
      // The years skip one row: entries 4 and 5 take rows 5 and 6. Row 4, at 1160 + 4 * 360 =
      // 2600, is left for the team boxes.
      const double top = 1160 + 360 * static_cast<double>(i < 4 ? i : i + 1);
      Place(label, 12740, top + 30, 940, 255, 8);
      Place(box, 13700, top, i == 0 ? 2060 : 900, 300, 8);
    } else {  // the minimums, two columns
      const std::size_t m = i - 6;
      // Nine minimums to a column: the tenth, m = 9, starts again at 3940 in the second column.
      const double top = 3940 + 400 * static_cast<double>(m % 9);
      const double left = m < 9 ? 12760 : 14320;
      Place(label, left, top + 30, 900, 255, 8);
      Place(box, left + 920, top, 580, 300, 8);
    }
  }
  Place(TeamLabel, 12740, 2630, 940, 255, 8);
  TeamLabel.Caption = "Team";
  TeamLabel.ForeColor = kWhite;
  for (int i = 1; i <= 4; ++i) Place(ABBREVText[static_cast<std::size_t>(i)], 13700 + 520.0 * (i - 1), 2600, 500, 300, 8);
  Place(CLEARCOMMAND, 14320, 7540, 1500, 360);
  CLEARCOMMAND.Caption = "&Clear Filter";
  Place(ComboSearchCheck, 12760, 8640, 2000, 255);
  ComboSearchCheck.Caption = "Combo Search";
  ComboSearchCheck.ForeColor = kWhite;
  Place(SEARCHVIEWCommand, 12620, 9600, 1600, 420, 10);
  SEARCHVIEWCommand.Caption = "&Refresh";
  SEARCHVIEWCommand.FontBold = true;
  Place(CsvCommand, 14280, 9600, 1600, 420, 10);
  CsvCommand.Caption = "CSV";
  Place(ViewPrintCommand, 12620, 10080, 1600, 420, 10);
  ViewPrintCommand.Caption = "View/Print";
  Place(OKCommand, 14280, 10080, 1600, 420, 10);
  OKCommand.Caption = "E&xit";

  // The load's steps.
  SeasonCareerList.Items = {"Season", "Career"};
  SelectList(SeasonCareerList, 0, &EncyclopediaForm::SeasonCareerList_Click);
  EncTab.Tab = 0;
  // Stays 1 until the end of Form_Activate. Meanwhile DisplayTeamGrid returns at once.
  EncyclopediaFormLoading = 1;
  ViewPrintCommand.Enabled = false;
  for (int i = 0; i <= 5; ++i) RecordGrid[static_cast<std::size_t>(i)].Visible = false;
  RecordGrid[6].Visible = false;
  MaxRecordList.Items.clear();
  for (int i = 1; i <= 20; ++i) MaxRecordList.Items.push_back(TrimStr(i));
  // The stored setting may lie outside the list, so it is limited to 1 to 20 before it becomes an
  // index.
  const int maxRecords = std::clamp<int>(setup.EncyclopediaMaxRecords, 1, 20);
  SelectList(MaxRecordList, maxRecords - 1, &EncyclopediaForm::MaxRecordList_Click);
  Grid.BackColorFixed = BackColor;
  ResetGrid(Grid, 1, 4);
  Zlist.Items = {"Real", "Replay"};
  SelectList(Zlist, 1, &EncyclopediaForm::Zlist_Click);
  // The chosen text in capitals becomes ReportKindText, which is compared with literals elsewhere.
  // A renamed entry needs those comparisons changed too.
  ReportList.Items = {"Rushing",      "Receiving", "Passing",       "Rushing & Receiving", "Punt Returns",
                      "Kick Returns", "Punting",   "Kicking",       "Interceptions",       "Scoring",
                      "Defensive Statistics",      "Defensive Rating", "Blocking Rating"};
  TeamReportList.Items = {"General", "Offense", "Defense", "Special", "Rushing", "Passing"};
  // Runs ReportList_Click and, with the Players tab selected above, DisplayGrid. The grid, the
  // other lists and the tab therefore have to be set before this line.
  SelectList(ReportList, 0, &EncyclopediaForm::ReportList_Click);
  ReportList.Visible = true;
  TeamReportList.Visible = false;
  ResizeFbEncyclopedia();
}

void EncyclopediaForm::ResizeFbEncyclopedia() {
  // Sizes the window from the screen's height alone, at 90 percent, and derives the width from the
  // design's proportions. A screen 1080 pixels high at 15 twips a pixel gives a height of 14580
  // twips.
  World& w = w_;
  const ScreenSize screen = w.services.Screen->Primary();
  const double height = 0.9 * screen.HeightPixels * screen.TwipsPerPixelY;
  const double width = height * kDesignWidth / kDesignHeight;
  const double wf = width / kDesignWidth, hf = height / kDesignHeight;
  Width = width;
  Height = height;
  // Multiplies the present values in place, so it must meet each control once, at its design
  // place; a second pass would scale it again.
  const auto scale = [wf, hf](Control& c) {
    c.Left *= wf;
    c.Width *= wf;
    c.Top *= hf;
    c.Height *= hf;
    c.FontSize *= hf;
  };
  for (Control* c : {&EncyclopediaLabel, &SeasonsLabel, &ReportLabel, &SeasonCareerLabel, &ZLabel, &MaxRecordLabel,
                     &MatchesLabel, &DisplayFrame, &SearchFilterFrame, &MinimumsFrame, &SEARCHVIEWCommand, &CLEARCOMMAND,
                     &CsvCommand, &ViewPrintCommand, &OKCommand, &TeamLabel, static_cast<Control*>(&EncTab),
                     static_cast<Control*>(&Grid)})
    scale(*c);
  for (ListControl* c : {&EncyclopediaList, &SeasonsIncludedList, &ReportList, &SeasonCareerList, &Zlist, &MaxRecordList})
    scale(*c);
  for (CheckControl* c : {&AgeCheck, &PositionCheck, &DurabilityCheck, &FumbleCheck, &ComboSearchCheck, &OpeningCheck})
    scale(*c);
  for (GridControl& g : RecordGrid) scale(g);
  for (auto& [box, caption] : Boxes()) scale(*box);
  for (Control& label : BoxLabels) scale(label);
  for (int i = 1; i <= 4; ++i) scale(ABBREVText[static_cast<std::size_t>(i)]);
  // The team list takes the report list's place; the two check boxes are a little lower.
  static_cast<Control&>(TeamReportList) = static_cast<const Control&>(ReportList);
  // Hidden again, because the copy above also took over that the report list is visible.
  TeamReportList.Visible = false;
  OpeningCheck.Height *= 0.83;
  ComboSearchCheck.Height *= 0.83;
}

void EncyclopediaForm::Form_Activate() {
  // Puts the encyclopedia folder in order before anything is read from it, then fills the lists
  // and shows the current encyclopedia. The loading flag is cleared last.
  World& w = w_;
  SetupRecord& setup = w.program.BBsetup;
  Visible = true;
  RecoverEncyclopediaFolder(w);
  OpeningCheck.Checked = setup.OpeningScreen == 6;
  Grid.Left = EncTab.Left;
  Grid.BackColorFixed = kButtonBackColor;
  Grid.ForeColorFixed = kBlack;
  static const char* const kHeadings[] = {"Offense", "Defense", "Special", "Offense", "Defense", "Special", "Career"};
  for (std::size_t i = 0; i < RecordGrid.size(); ++i) {
    RecordGrid[i].BackColorFixed = kButtonBackColor;
    RecordGrid[i].ForeColorFixed = kBlack;
    RecordGrid[i].SetText(0, 1, kHeadings[i]);
  }
  EncyclopediaList.Items.clear();
  // No selection, so that SelectList below runs EncyclopediaList_Click even when the same
  // encyclopedia was selected before.
  EncyclopediaList.ListIndex = -1;
  for (int i = 1; i <= 10; ++i) EncyclopediaList.Items.push_back(EncyclopediaNameAt(setup, i));
  SelectList(EncyclopediaList, std::clamp<int>(setup.CurrentEncyclopedia, 1, 10) - 1, &EncyclopediaForm::EncyclopediaList_Click);
  BuildSeasonsList();
  EncyclopediaFormLoading = 0;
}

void EncyclopediaForm::BuildSeasonsList() {
  // The index is set directly to -1, so no season is chosen, the year boxes keep their text and
  // SeasonsIncludedList_Click does not run.
  const SeasonsIncluded seasons = BuildSeasonsIncludedList(w_);
  SeasonsIncludedList.Items = seasons.Entries;
  SeasonsIncludedList.ListIndex = -1;
  SeasonsIncludedList.Text = seasons.Text;
  SeasonsIncludedList.Enabled = true;
}

// ---- list and button events ----

void EncyclopediaForm::EncTab_Click(int tab) {
  // The grids for the five tabs overlap, so all record grids are hidden first and the ones needed
  // are shown again below.
  EncTab.Tab = std::clamp(tab, 0, 4);
  for (GridControl& g : RecordGrid) g.Visible = false;
  switch (EncTab.Tab) {
    case 0:
    case 1:
      Grid.Visible = true;
      ReportList.Visible = EncTab.Tab == 0;
      TeamReportList.Visible = EncTab.Tab == 1;
      // Team reports use Replay, so on the Teams tab the choice is disabled and moved to Replay.
      Zlist.Enabled = EncTab.Tab == 0;
      if (EncTab.Tab == 1) {
        SelectList(Zlist, 1, &EncyclopediaForm::Zlist_Click);
        // With no team report chosen yet, this selects "General", and its click builds the grid.
        if (TeamReportList.ListIndex < 0) SelectList(TeamReportList, 0, &EncyclopediaForm::TeamReportList_Click);
      }
      break;
    case 2:
    case 3:
      Grid.Visible = false;
      // Grids 0 to 2 are the player books and 3 to 5 the team books. Showing them does not fill
      // them; that happens through DisplayGrid.
      for (std::size_t i = EncTab.Tab == 2 ? 0 : 3, n = i + 3; i < n; ++i) RecordGrid[i].Visible = true;
      break;
    case 4:
      Grid.Visible = false;
      RecordGrid[6].Visible = true;
      RecordGrid[6].Left = EncTab.Left + (EncTab.Width - RecordGrid[6].Width) / 2;
      // Called directly rather than through DisplayGrid, so the leaders are built each time the
      // tab is opened.
      DisplayCareerLeaders();
      break;
  }
}

void EncyclopediaForm::EncyclopediaList_Click(int index) {
  World& w = w_;
  ComboSearchCheck.Checked = false;
  SeasonsIncludedList.Text = "Please wait..";
  // The list counts from 0 and the setup from 1.
  w.program.BBsetup.CurrentEncyclopedia = std::clamp(index + 1, 1, 10);
  SaveSetup(w);
  BuildSeasonsList();
  // Marks the career lines held in memory as not built, since they belong to the encyclopedia just
  // left.
  Careers.CareerLinesBuilt = 0;
  // The record tabs are not rebuilt here, so they keep what they show until they are asked for
  // again.
  if (EncTab.Tab <= 1) DisplayGrid();
}

void EncyclopediaForm::SeasonsIncludedList_Click(int index) {
  ComboSearchCheck.Checked = false;
  SeasonsIncludedList.ListIndex = index;
  // "None" as the single entry stands for no seasons, so the filter is left as it is.
  if (SeasonsIncludedList.Items.size() == 1 && SeasonsIncludedList.Items.front() == "None") return;
  if (index < 0 || index >= static_cast<int>(SeasonsIncludedList.Items.size())) return;
  const std::string& entry = SeasonsIncludedList.Items[static_cast<std::size_t>(index)];
  SeasonsIncludedList.Text = entry;
  // A year entry is put into both boxes and limits the report to that season. An entry beginning
  // with "Seasons" stands for the whole span and clears them.
  if (entry.rfind("Seasons", 0) != 0) {
    FIRSTYEARText.Caption = entry;
    LASTYEARText.Caption = entry;
  } else {
    FIRSTYEARText.Caption.clear();
    LASTYEARText.Caption.clear();
  }
  if (EncTab.Tab <= 1) DisplayGrid();
}

void EncyclopediaForm::ReportList_Click(int index) {
  // Another report has other columns, so a combo search cannot carry on into it.
  ComboSearchCheck.Checked = false;
  ReportList.ListIndex = index;
  if (index >= 0 && index < static_cast<int>(ReportList.Items.size())) ReportList.Text = ReportList.Items[static_cast<std::size_t>(index)];
  if (EncTab.Tab <= 1) DisplayGrid();
}

void EncyclopediaForm::TeamReportList_Click(int index) {
  TeamReportList.ListIndex = index;
  if (index >= 0 && index < static_cast<int>(TeamReportList.Items.size()))
    TeamReportList.Text = TeamReportList.Items[static_cast<std::size_t>(index)];
  DisplayGrid();
}

void EncyclopediaForm::SeasonCareerList_Click(int index) {
  ComboSearchCheck.Checked = false;
  SeasonCareerList.ListIndex = index;
  SeasonCareerList.Text = index == 1 ? "Career" : "Season";
  // The team boxes are cleared whichever way the choice goes, and with them any team limit on the
  // next report.
  for (int i = 1; i <= 4; ++i) {
    ABBREVText[static_cast<std::size_t>(i)].Caption.clear();
    ABBREVText[static_cast<std::size_t>(i)].Enabled = true;
  }
  const bool season = index != 1;
  // A career spans seasons, so the year boxes are emptied; together with the two rating boxes they
  // are disabled below.
  if (!season) {
    SelectList(Zlist, 1, &EncyclopediaForm::Zlist_Click);
    FIRSTYEARText.Caption.clear();
    LASTYEARText.Caption.clear();
  }
  for (Control* c : {&FIRSTYEARText, &LASTYEARText, &DEFText, &BLOCKText}) c->Enabled = season;
  if (season) Zlist.Enabled = true;
}

void EncyclopediaForm::Zlist_Click(int index) {
  ComboSearchCheck.Checked = false;
  Zlist.ListIndex = index;
  Zlist.Text = index == 0 ? "Real" : "Replay";
  // Index 0 becomes 1 for Real and index 1 becomes 2 for Replay, in agreement with
  // StatLineFromZlist.
  w_.scratch.StatLineMode = index + 1;
}

void EncyclopediaForm::MaxRecordList_Click(int index) {
  MaxRecordList.ListIndex = index;
  w_.program.BBsetup.EncyclopediaMaxRecords = std::clamp(index + 1, 1, 20);
  SaveSetup(w_);
}

void EncyclopediaForm::OpeningCheck_Click(bool checked) {
  auto& screen = w_.program.BBsetup.OpeningScreen;
  OpeningCheck.Checked = checked;
  // Saves only on a real change. Value 6 is the one this box stands for, so clearing the box
  // leaves any other opening screen alone.
  if (checked && screen != 6) {
    screen = 6;
    SaveSetup(w_);
  } else if (!checked && screen == 6) {
    screen = 0;
    SaveSetup(w_);
  }
}

void EncyclopediaForm::SEARCHVIEWCommand_Click() {
  EmptyResults();
  Hourglass = true;
  // Lets DisplayGrid go on when Combo Search is checked and the grid has no rows yet; without it
  // that case returns early.
  RefreshRequested = 1;
  DisplayGrid();
}

void EncyclopediaForm::ClearFilter() {
  for (Control* box : {&NAMEText, &POText, &PDText, &PSText, &FIRSTYEARText, &LASTYEARText, &RNATTEXT, &RNYDText, &CANOTEXT,
                       &CAYDTEXT, &PAATTEXT, &PAYDText, &INNOTEXT, &PRNOTEXT, &KRNOTEXT, &PTNOTEXT, &FMNOTEXT, &TKText,
                       &SKText, &PointsText, &FGMText, &DEFText, &BLOCKText})
    box->Caption.clear();
  for (int i = 1; i <= 4; ++i) ABBREVText[static_cast<std::size_t>(i)].Caption.clear();
}

// Cleared together, because the found positions refer to the seasons held beside them.
void EncyclopediaForm::EmptyResults() {
  FoundSeasons.clear();
  EncyclopediaTeamSeasons.clear();
  FoundRecordList.clear();
}

void EncyclopediaForm::CsvCommand_Click() {
  // The copy is stored before the window opens, so it is there when the window needs it.
  w_.windows.CsvGrid = CopyForCsv(Grid);
  w_.services.Windows.Open(w_, FormId::FbCsv);
}

// ---- the dispatch ----

void EncyclopediaForm::CutGrid() { Grid.SetRows(1); }

// Prepares the grid, fills it through the method of the current tab, then reports the count, sorts
// and numbers. Changes of list, filter or tab mostly arrive here.
void EncyclopediaForm::DisplayGrid() {
  const bool combo = ComboSearchCheck.Checked;
  TeamGridStopped = false;
  // A combo search that already has rows skips the whole preparation, so its headings, columns and
  // report kind stay as they were and new rows are appended.
  if (!(combo && Grid.Rows() >= 2)) {
    // 2.
    if (combo && RefreshRequested == 0) return;
    // 3.
    if (!combo) {
      ResetGrid(Grid, 1, 4);
    }
    Grid.ColWidth(0) = 0;
    for (long c = 0; c < Grid.Cols(); ++c) Grid.SetText(0, c, "");
    // Set before the layout and the fill, which both choose their columns by this text in
    // capitals.
    ReportKindText = EncTab.Tab == 0 ? UCase(ReportList.Text) : UCase(Trim(TeamReportList.Text));
    // 4.
    const bool career = SeasonCareerList.ListIndex == 1;
    // The two rating reports exist for seasons only, so a career request ends with an empty
    // heading row.
    if ((ReportKindText == "DEFENSIVE RATING" || ReportKindText == "BLOCKING RATING") && career && EncTab.Tab == 0) return;
    // Must come before the fill: DisplayTeamGrid writes only into columns that exist.
    LayOutColumns();
    // 6.
    if (!combo) CutGrid();
  }
  // 8.
  SetProgress(" Building Report ", kBusyRed);
  switch (EncTab.Tab) {
    case 0: DisplayPlayerGrid(); break;
    case 1: DisplayTeamGrid(); break;
    case 2: DisplayPlayerRecords(); break;
    case 3: DisplayTeamRecords(); break;
    default: DisplayCareerLeaders(); break;
  }
  // 9.
  if (Grid.Rows() > 1 || EncTab.Tab >= 2) ViewPrintCommand.Enabled = true;
  // 10.
  if (EncTab.Tab >= 2) {
    MatchesLabel.Caption = " Record Book ";
  } else if (!TeamGridStopped) {
    const long rows = Grid.Rows();
    // The heading counts as a row: 2 rows are "1 Record Found." and 151 rows are "150 Records
    // Found."
    const std::string count = rows <= 1 ? "No Records Found." : rows == 2 ? "1 Record Found." : TrimStr(rows - 1) + " Records Found.";
    MatchesLabel.Caption = "  " + count + "  ";
  }
  MatchesLabel.BackColor = kWhite;
  MatchesLabel.Visible = true;
  // 11.
  if (EncTab.Tab <= 1) SortAndNumber();
  Hourglass = false;
}

void EncyclopediaForm::LayOutColumns() {
  const std::string& kind = ReportKindText;
  const bool season = SeasonCareerList.ListIndex != 1;
  const std::vector<std::string>& headings =
      EncTab.Tab == 0 ? PlayerReportHeadings(kind) : TeamReportHeadings(kind);
  std::vector<std::string> columns;
  // 5. The optional columns (not on the Teams tab, whose cells stand at fixed columns).
  PositionColumn = AgeColumn = FumbleColumn = DurabilityColumn = 0;
  // A position of 0 means that the optional column is absent. On the Teams tab the four stay 0.
  const bool teams = EncTab.Tab == 1;
  if (!teams && season && kind != "GENERAL" && kind != "OFFENSE" && kind != "DEFENSE") {
    if (PositionCheck.Checked) {
      columns.push_back("Pos");
      PositionColumn = 4;
    }
    if (AgeCheck.Checked) {
      columns.push_back("Age");
      // Age follows Position when both are shown, and otherwise takes column 4 itself.
      AgeColumn = PositionColumn != 0 ? 5 : 4;
    }
  }
  columns.insert(columns.end(), headings.begin(), headings.end());
  if (!teams && FumbleCheck.Checked && TakesFumbleColumn(kind)) {
    columns.push_back("   F");
    // Column 4 holds the first entry, so the last of seven entries stands in column 4 + 7 - 1 =
    // 10. Durability is placed the same way after it.
    FumbleColumn = 4 + static_cast<long>(columns.size()) - 1;
  }
  if (!teams && DurabilityCheck.Checked && season) {
    columns.push_back(" Dur");
    DurabilityColumn = 4 + static_cast<long>(columns.size()) - 1;
  }
  // The first four columns are fixed: the row number, the season, the name and the team. The
  // report's own columns follow.
  Grid.SetCols(4 + static_cast<long>(columns.size()));
  for (std::size_t i = 0; i < columns.size(); ++i) Grid.SetText(0, 4 + static_cast<long>(i), columns[i]);
  // 7. Widths.
  const double factor = Width / 12750;
  // The row number is kept but not shown.
  Grid.ColWidth(0) = 0;
  Grid.ColWidth(1) = 750;
  Grid.ColWidth(2) = EncTab.Tab == 0 ? 2100 : 1500;
  for (long c = 3; c < Grid.Cols(); ++c) {
    const std::string heading = UCase(Trim(Grid.TextMatrix(0, c)));
    // The width follows the window's: at 15300 the factor is 1.2, so an ordinary column is 516
    // wide and one headed "TD", at 0.7 of that, is 361.
    Grid.ColWidth(c) = std::nearbyint((heading == "RATE" ? 473 : 430) * factor);
    if (c >= 4) Grid.ColWidth(c) = std::nearbyint(Grid.ColWidth(c) * ColumnFactor(heading));
  }
}

void EncyclopediaForm::SortAndNumber() {
  // Picks the column that ranks the current report, sorts, then numbers the rows. It runs after
  // the fill, because the numbers must follow the sorted order.
  const std::string& kind = ReportKindText;
  long column = 0;
  GridSort order = GridSort::GenericDescending;
  if (EncTab.Tab == 0) {
    const std::string key = PlayerReportSortHeading(kind);
    const auto& headings = PlayerReportHeadings(kind);
    // The headings are compared in full, leading blanks included. If the sort heading is not
    // found, column stays 0.
    const auto at = std::find(headings.begin(), headings.end(), key);
    if (at != headings.end()) {
      // Position and Age stand before the report's headings and push them right: with both shown,
      // heading index 1 is column 4 + 2 + 1 = 7. In a career report there is no shift.
      const long shift = SeasonCareerList.ListIndex == 1 ? 0 : (PositionColumn != 0 ? 1 : 0) + (AgeColumn != 0 ? 1 : 0);
      column = 4 + shift + static_cast<long>(at - headings.begin());
    }
  } else {
    // Fixed columns that depend on the cell order in DisplayTeamGrid. Column 6 is points per game,
    // where the defense sorts ascending so that the fewest points allowed come first; 5 is rushing
    // yards and 15 the passer rating.
    if (kind == "GENERAL") {
      column = 1;
      order = GridSort::GenericAscending;
    } else if (kind == "OFFENSE") {
      column = 6;
    } else if (kind == "DEFENSE") {
      column = 6;
      order = GridSort::GenericAscending;
    } else if (kind == "SPECIAL") {
      column = 0;
    } else if (kind == "RUSHING") {
      column = 5;
    } else if (kind == "PASSING") {
      column = 15;
    }
  }
  // Sorting needs at least two rows below the heading and a column that exists.
  if (Grid.Rows() > 2 && column < Grid.Cols()) {
    Grid.Col = column;
    Grid.Sort(order);
  }
  for (long r = 1; r < Grid.Rows(); ++r) Grid.SetText(r, 0, TrimStr(r));
}

// Checks just the last row against those above it, so it has to run after each appended row for a
// combo search to stay free of repeats.
void EncyclopediaForm::RemoveRepeatedLastRow() {
  const long last = Grid.Rows() - 1;
  for (long r = 1; r < last; ++r) {
    bool same = true;
    // Column 0 is left out, because the row number differs even between rows that are otherwise
    // equal.
    for (long c = 1; c < Grid.Cols() && same; ++c) same = Grid.TextMatrix(r, c) == Grid.TextMatrix(last, c);
    if (same) {
      Grid.Cells.RemoveRow(last);
      // The row was removed from the table directly, so the heights are cut to the new number of
      // rows here.
      Grid.RowHeights.resize(static_cast<std::size_t>(Grid.Rows()));
      return;
    }
  }
}

// ---- the grid's clicks ----

void EncyclopediaForm::Grid_Click(long row, long col) {
  // Clicks on the heading or the first data row sort; clicks further down only renumber.
  if (row <= 1 && col >= 0 && col < Grid.Cols() && Grid.Rows() > 1) {
    GridSort order = GridSort::GenericAscending;
    if (col == 0) {
      order = GridSort::GenericAscending;
    } else if (col != LastSortColumn) {
      // A newly clicked column starts descending, except the season, which starts ascending.
      // Further clicks on the same column alternate, so column 5 goes descending, ascending,
      // descending.
      LastSortOrder = col == 1 ? 1 : 2;
      order = col == 1 ? GridSort::GenericAscending : GridSort::GenericDescending;
    } else {
      LastSortOrder = LastSortOrder == 1 ? 2 : 1;
      order = LastSortOrder == 1 ? GridSort::GenericAscending : GridSort::GenericDescending;
    }
    LastSortColumn = col;
    Grid.Col = col;
    Grid.Sort(order);
  }
  // The numbers are written again from the top, so they always follow the order now on display.
  for (long r = 1; r < Grid.Rows(); ++r) Grid.SetText(r, 0, TrimStr(r));
}

void EncyclopediaForm::Grid_DblClick(long row, long col) {
  // Drills down from one row to the seasons of that player or team. Career rows on the Players tab
  // do not take part.
  if (SeasonCareerList.ListIndex == 1 && EncTab.Tab == 0) return;
  if (ComboSearchCheck.Checked || col < 2 || row < 1 || row >= Grid.Rows()) return;
  // Both texts are copied now, because DisplayGrid below empties the grid they come from.
  const std::string name = Grid.TextMatrix(row, 2);
  const std::string team = Grid.TextMatrix(row, 3);
  // Clears the years and minimums too, so that the new report is limited by nothing but the
  // clicked name or team.
  ClearFilter();
  if (EncTab.Tab == 0) {
    NAMEText.Caption = name;
  } else if (EncTab.Tab == 1) {
    // On the Teams tab a double-click on the abbreviation searches by it; any other column
    // searches by the city.
    if (col == 3) ABBREVText[1].Caption = team;
    else NAMEText.Caption = name;
  }
  EmptyResults();
  Hourglass = true;
  DisplayGrid();
}

// ---- menus ----

void EncyclopediaForm::AddDataMenu_Click() {
  World& w = w_;
  if (ShowAddData) ShowAddData();
  // The setup is read again once the callback has returned, before the current encyclopedia is
  // marked and its seasons listed.
  LoadSetup(w);
  MarkEncyclopediaChanged(w);
  Careers.CareerLinesBuilt = 0;
  BuildSeasonsList();
}

void EncyclopediaForm::DeleteFoundRecordsMenu_Click() {
  World& w = w_;
  // Does nothing, without a message, for the other tabs, for careers and during a combo search.
  if (EncTab.Tab != 0 || SeasonCareerList.ListIndex == 1 || ComboSearchCheck.Checked) return;
  if (Grid.Rows() <= 1) {
    w.services.Prompt->Tell("No Records Found!", "Invalid Choice!");
    return;
  }
  const std::string question = "Delete " + TrimStr(Grid.Rows() - 1) + " Record(s)?";
  if (w.services.Prompt->Ask(question, "Delete Found Record(s)", MsgButtons::YesNo, MsgIcon::Critical) != MsgYes)
    return;
  const auto files = CurrentEncyclopediaFiles(w);
  if (!files) return;
  // A set drops repeated positions and makes the test for each block of the file quick.
  const std::set<long> found(FoundRecordList.begin(), FoundRecordList.end());
  RunEncyclopediaUpdate(w, [&] {
    // Found records are blanked in place rather than taken out, so the remaining ones keep their
    // positions. A return of 0 leaves a block unchanged.
    RewritePlayerSeasons(*files, [&found](long k, PlayerSeasonBlock& b) { return found.count(k) != 0 ? BlankPlayerSeason(b) : 0U; });
  });
  MarkEncyclopediaChanged(w);
  CutGrid();
}

void EncyclopediaForm::DeleteYearMenu_Click() {
  // The window's owner supplies these callbacks; a menu whose callback is not set does nothing.
  if (ShowDeleteYear) ShowDeleteYear();
}
void EncyclopediaForm::EditNamesMenu_Click() {
  if (ShowEditNames) ShowEditNames();
}
void EncyclopediaForm::EditPlayerNamesMenu_Click() {
  if (ShowEditPlayerNames) ShowEditPlayerNames();
}
void EncyclopediaForm::EditAbbreviationsMenu_Click() {
  if (ShowEditAbbreviations) ShowEditAbbreviations();
}

void EncyclopediaForm::DeleteEncyclopediaMenu_Click() {
  World& w = w_;
  const std::string name = CurrentEncyclopediaName(w);
  const std::string first = "Delete the entire encyclopedia: " + name + "?";
  // Two confirmations stand before the deletion, and any answer but Yes to either one ends it.
  if (w.services.Prompt->Ask(first, first, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  if (w.services.Prompt->Ask("Confirm..." + first, "Encyclopedia Erased!", MsgButtons::YesNo, MsgIcon::Question) !=
      MsgYes)
    return;
  if (const auto files = CurrentEncyclopediaFiles(w)) {
    // Both files are emptied within one update, so players and teams are handled together.
    RunEncyclopediaUpdate(w, [&] {
      EmptyEncyclopediaFile(files->Players);
      EmptyEncyclopediaFile(files->Teams);
    });
  }
  MarkEncyclopediaChanged(w);
  Grid.Clear();
  // Brings the grid back to its single heading row after its contents are cleared.
  CutGrid();
  BuildSeasonsList();
}

void EncyclopediaForm::RebuildCareerMenu_Click() {
  World& w = w_;
  const std::string name = CurrentEncyclopediaName(w);
  if (w.services.Prompt->Ask("Rebuild " + name + "-Career", "Rebuild Career Encyclopedia?", MsgButtons::YesNo,
                             MsgIcon::Question) != MsgYes)
    return;
  // The build writes both career files afresh as one update.
  const int kind = Careers.CareerKind;
  // The career kind is saved before the build and put back after it, and the line mode is taken
  // from the list again, so the window goes on with the choices it shows.
  BuildCareerEnc(w, Careers, [this](const std::string& caption) { SetProgress(caption, kBusyRed); }, &Hourglass);
  Careers.CareerKind = kind;
  w.scratch.StatLineMode = StatLineFromZlist();
  MatchesLabel.Visible = false;
  w.services.Prompt->Tell("Rebuild Complete!", "Rebuild Complete!");
}

}  // namespace tf
