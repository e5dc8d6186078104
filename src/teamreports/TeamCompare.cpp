// The team comparison's frame and data: layout, the division choice, the compared teams read
// from TEAMS and TEAMMISC, the two yards lists, the ranking by any of thirty statistics, the
// grids' column sort, the count fields and Exit.

#include "teamreports/ReportFigures.h"
#include "teamreports/TeamCompare.h"

#include <algorithm>
#include <functional>

#include "data/Folders.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/TeamPassRate.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {

using namespace teamreports;

// Runs the team comparison window: it reads the chosen divisions' teams, ranks them and fills the
// lists and grids. ReadTeams builds parallel arrays indexed by position, and Rank reorders
// CompareOrder alone, so team data stays put while lists walk the order. A statistic is known by
// its index in the name tables, and the same index selects its calculation, sort direction and
// number format. Form_Load must lay out the window before Form_Activate fills it, and
// CompareLoadSuppressed holds back reloads until the choices are in place.
const std::array<const char*, TeamCompareForm::kStatistics> TeamCompareForm::kOffenseNames = {
    "Net Yards",          "Net Yards/Game",   "Points",          "Points/Game",       "Rushing Attempts",
    "Rushing Yards",      "Rushing Yards/Game", "Rushing Touchdowns", "Rushing Average", "Rushing Touchdown%",
    "Pass Attempts",      "Pass Completions", "Passing Yards",   "Pass Yards/Game",   "Passing Int's",
    "Passing TD's",       "Yards/Pass Attempt", "Yards/Completion", "Passing Comp%",  "Passing Int%",
    "Passing TD%",        "Times Sacked",     "Sack%",           "Passing Rating",    "First Downs",
    "Fumbles",            "Penalties",        "Turnovers",       "Red Zone Score%",   "Red Zone TD%"};

// Built from the offence names, so it must stay below them in this file. Only entry 21 differs:
// the times opponents were sacked are the defence's own sacks.
const std::array<const char*, TeamCompareForm::kStatistics> TeamCompareForm::kDefenseNames = [] {
  std::array<const char*, kStatistics> names = kOffenseNames;
  names[21] = "Sacks";
  return names;
}();

// TeamPassRate takes its input from side 1's figures for today and answers in CalcValue. This call
// overwrites those five fields and does not restore them, so side 1 must not be holding figures
// that are still needed.
double RateTeamPassing(World& w, long attempts, long completions, long yards, long touchdowns, long interceptions) {
  Side& side = w.sides[1];
  side.PassAttemptsToday = attempts;
  side.PassCompletionsToday = completions;
  side.PassYardsToday = yards;
  side.PassTouchdownsToday = touchdowns;
  side.InterceptionsThrownToday = interceptions;
  TeamPassRate(w);
  return w.scratch.CalcValue;
}

namespace {


// Statistics whose figure is a ratio ("##0.0"); the others are counts ("###0").
bool IsRatio(int index) {
  // The numbers are positions in the name tables, counted from 0. Inserting or moving a statistic
  // means changing this list, both sort routines and StatisticValue together. The passing rating,
  // 23, is here for its decimal.
  static constexpr int kRatios[] = {1, 3, 6, 8, 9, 13, 16, 17, 18, 19, 20, 22, 23, 28, 29};
  return std::find(std::begin(kRatios), std::end(kRatios), index) != std::end(kRatios);
}

}  // namespace

TeamCompareForm::TeamCompareForm(World& w) : w_(w) {}

// ---- Load and layout ---------------------------------------------------------------------

void TeamCompareForm::Form_Load() {
  // The ranking by single statistic starts hidden, but its routines work on these controls whether
  // or not they are shown.
  SortList.Visible = List2.Visible = Label4.Visible = false;
  // Stays set until Form_Activate has filled the count fields and division list, so
  // LoadTeamDataCompare returns at once if it is called before then.
  CompareLoadSuppressed = true;
  // The design layout: the offence and defence grids across the window, the special teams'
  // grid, the divisions and the report's choices below them, the yards lists on the right.
  PlaceControl(Frame3, 120, 60, 17610, 2760);
  Frame3.Caption = "Offense";
  PlaceControl(Frame4, 120, 2880, 17610, 2760);
  Frame4.Caption = "Defense";
  PlaceControl(Frame5, 120, 5700, 10700, 2760);
  Frame5.Caption = "Special";
  PlaceControl(OffGrid, 255, 330, 17310, 2160);
  PlaceControl(DefGrid, 255, 3150, 17310, 2160);
  PlaceControl(SpeGrid, 255, 5970, 10430, 2160);
  PlaceControl(DivisionFrame, 120, 8520, 4300, 2150);
  DivisionFrame.Caption = "Divisions";
  PlaceControl(DivisionList, 240, 8760, 2700, 1850);
  PlaceControl(SelectAllDivisionsCommand, 3050, 8760, 1250, 400);
  SelectAllDivisionsCommand.Caption = "Select All";
  PlaceControl(ClearAllDivisionsCommand, 3050, 9260, 1250, 400);
  ClearAllDivisionsCommand.Caption = "Clear All";
  PlaceControl(Frame2, 4540, 8520, 6280, 2150);
  Frame2.Caption = "View\\Print Report";
  PlaceControl(Frame1, 4660, 8760, 2000, 1300);
  PlaceControl(Option1, 4780, 9020, 1700, 255);
  Option1.Caption = "Offense";
  // Offence is the starting choice, so the first load ends by running the offence routine.
  Option1.Checked = true;
  PlaceControl(Option2, 4780, 9340, 1700, 255);
  Option2.Caption = "Defense";
  PlaceControl(Option3, 4780, 9660, 1700, 255);
  Option3.Caption = "Special";
  PlaceControl(Label5, 6800, 8820, 1500, 255);
  Label5.Caption = "Main Leader";
  PlaceControl(MAINTEXT, 8400, 8780, 700, 315);
  PlaceControl(Label6, 6800, 9220, 1500, 255);
  Label6.Caption = "Secondary";
  PlaceControl(OPTIONTEXT, 8400, 9180, 700, 315);
  PlaceControl(VIEWCommand, 6800, 9700, 2300, 450);
  VIEWCommand.Caption = "&View/Print Report";
  PlaceControl(PlayoffModuleLabel, 9300, 8780, 1400, 285);
  PlayoffModuleLabel.Caption = " Playoffs ";
  PlayoffModuleLabel.Visible = false;
  PlaceControl(Command3, 9300, 10150, 1400, 450);
  Command3.Caption = "E&xit";
  PlaceControl(CHARTLABEL, 10950, 5700, 6780, 300);
  CHARTLABEL.FontBold = true;
  CHARTLABEL.FontSize = 10;
  PlaceControl(OffLabel, 10950, 6000, 6780, 240);
  PlaceControl(OFFList, 10950, 6240, 6780, 2200);
  PlaceControl(DefLabel, 10950, 8520, 6780, 240);
  PlaceControl(DEFList, 10950, 8760, 6780, 1900);
  // The label is hidden but still in use: YardsList writes the column heading into it, and
  // LoadTeamDataCompare copies that text to the two visible list labels.
  STATLABEL.Visible = false;
  for (Control* label : {&Label5, &Label6, &CHARTLABEL, &OffLabel, &DefLabel}) label->ForeColor = kWhite;

  // The window's share of the screen's height.
  double share = w_.program.ScreenAspectRatio < 1.4 ? 0.7 : (w_.program.ScreenAspectRatio < 1.6 ? 0.75 : 0.9);
  // A 1024 by 768 screen has a ratio of 1.33 and starts at 0.7, and its low height raises that to
  // 0.8. A 1920 by 1080 screen gets 0.9, a window 972 pixels high.
  if (w_.program.ScreenHeightPixels < 800) share += 0.1;
  Height = static_cast<double>(w_.program.ScreenHeightPixels) * kTwipsPerPixel * share;
  // Width follows from height by a fixed proportion, so the screen's own width plays no part in
  // the size.
  Width = Height * 1.6755244755244756;
  // The factors compare the real window with the design size. They have to be taken here, because
  // Width is changed again at the end of the layout.
  const double wf = Width / kDesignWidth;
  const double hf = Height / kDesignHeight;
  w_.program.FormWidthFactor = wf;
  w_.program.FormHeightFactor = hf;
  const FormScale scale{Width, Height, wf, hf};
  // Everything placed above in design coordinates is moved and resized here. A new control has to
  // be added to this list, or it keeps its design place and size.
  ScaleControls(scale, {&Option1, &Option2, &Option3, &Frame1, &Frame2, &Frame3, &Frame5, &DivisionFrame, &MAINTEXT,
                        &OPTIONTEXT, &Label5, &Label6, &VIEWCommand, &OffGrid, &DefGrid, &SpeGrid, &OFFList, &DEFList,
                        &OffLabel, &DefLabel, &DivisionList, &SelectAllDivisionsCommand, &ClearAllDivisionsCommand,
                        &Command3, &PlayoffModuleLabel, &CHARTLABEL, &Frame4});
  // The defence frame copies the scaled offence frame, so that both have the same edges and
  // height.
  Frame4.Width = Frame3.Width;
  Frame4.Height = Frame3.Height;
  Frame4.Left = Frame3.Left;
  // Grids are placed again from their frames after scaling. The offsets are those of the design:
  // 255 - 120 = 135 across and 330 - 60 = 270 down.
  OffGrid.Width = Frame3.Width - 300;
  OffGrid.Left = Frame3.Left + 135 * wf;
  OffGrid.Top = Frame3.Top + 270 * hf;
  DefGrid.Width = OffGrid.Width;
  DefGrid.Left = Frame4.Left + 135 * wf;
  DefGrid.Top = Frame4.Top + 270 * hf;
  SpeGrid.Left = Frame5.Left + 135 * wf;
  SpeGrid.Top = Frame5.Top + 270 * hf;
  // The font size is set after the scaling, so these three controls end at 8 whatever the window
  // size. The casts give the braced list a single pointer type.
  for (Control* c : {static_cast<Control*>(&DivisionFrame), static_cast<Control*>(&Frame2),
                     static_cast<Control*>(&DivisionList)})
    c->FontSize = 8;
  // The window is fitted to the scaled frame, replacing the width that the factors were worked out
  // from.
  Width = Frame3.Width + 3 * Frame3.Left;
  for (GridControl* g : {&OffGrid, &DefGrid}) {
    g->SetCols(29);
    g->SetRows(1);
  }
  SpeGrid.SetCols(19);
  SpeGrid.SetRows(1);
  for (GridControl* g : {&OffHeaderGrid, &DefHeaderGrid, &SpeHeaderGrid}) g->SetRows(2);
  for (GridControl* g : {&OffGrid, &DefGrid, &SpeGrid}) g->VerticalScrollBar = true;
}

// Entry 0 stands for all teams and entries 1 to 18 for the divisions, so a list index is also the
// division number that ReadTeams tests.
void TeamCompareForm::FillDivisionList() {
  DivisionList.Items = {"All Teams"};
  for (int d = 1; d <= 18; ++d) DivisionList.Items.push_back("Division: " + w_.league.DivisionNames[d]);
  // The selection flags must be as long as the item list before the loop writes flags 0 to 18.
  DivisionList.Selected.assign(DivisionList.Items.size(), false);
  for (int i = 0; i <= 18; ++i) DivisionList.Selected[static_cast<std::size_t>(i)] = w_.league.LeagueRules.CompareDivisionChoices[i] != 0;
}

void TeamCompareForm::Form_Activate() {
  Visible = true;
  for (GridControl* g : {&OffGrid, &DefGrid, &SpeGrid, &OffHeaderGrid, &DefHeaderGrid, &SpeHeaderGrid}) {
    g->BackColorFixed = kBlack;
    g->ForeColorFixed = kWhite;
  }
  // Keeps the reload from running while the fields and the list are being filled.
  CompareLoadSuppressed = true;
  MAINTEXT.Text = TrimStr(static_cast<long>(w_.program.BBsetup.CompareMainCount));
  OPTIONTEXT.Text = TrimStr(static_cast<long>(w_.program.BBsetup.CompareSecondaryCount));
  // The change routines are called directly and store the same counts back into the setup, now
  // read from the text.
  MAINTEXT_Change();
  OPTIONTEXT_Change();
  PlayoffModuleLabel.Visible = w_.league.LeagueRules.IsPlayoffLeague != 0;
  // The rules must be loaded before the division list is filled, because its selections come from
  // them.
  LoadRules(w_);
  FillDivisionList();
  // The flag has to be cleared before the load, which would otherwise return without doing
  // anything.
  CompareLoadSuppressed = false;
  LoadTeamDataCompare();
}

// ---- The compared teams ------------------------------------------------------------------

void TeamCompareForm::ReadTeams(bool allDivisions) {
  World& w = w_;
  // Entry 0 of each array is a filler, so positions run from 1 to ListedTeamCount. The five arrays
  // must grow together, since one position is used in all of them.
  ListedTeamCount = 0;
  CompareTeams.assign(1, TeamRecord{});
  CompareTeamMisc.assign(1, TeamMiscRecord{});
  CompareTeamGames.assign(1, 0);
  CompareSlots.assign(1, 0);
  CompareOrder.assign(1, 0);
  const RecordFile teams(InLeagueFolder(w, "TEAMS"), sizeof(TeamRecord), RecordFile::Mode::Read);
  const RecordFile misc(InLeagueFolder(w, "TEAMMISC"), sizeof(TeamMiscRecord), RecordFile::Mode::Read);
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (RTrim(w.league.CityNames[slot]).empty()) continue;
    // A selected entry 0 lets every division through, whatever else is selected; allDivisions
    // skips the choice altogether. With nothing selected and allDivisions false, no team is
    // listed.
    if (!allDivisions && !DivisionList.IsSelected(0) && !DivisionList.IsSelected(DivisionOfSlot(slot))) continue;
    TeamRecord team{};
    teams.Read(slot, team);
    const long games = long{team.Wins} + team.Losses + team.Ties;
    // Leaving out teams without a game also keeps the games count above zero for the per-game
    // divisions in YardsList.
    if (games == 0) continue;
    TeamMiscRecord settings{};
    // Both files are read by the same slot number, so a team's two records belong together.
    misc.Read(slot, settings);
    ++ListedTeamCount;
    CompareTeams.push_back(team);
    CompareTeamMisc.push_back(settings);
    CompareTeamGames.push_back(games);
    CompareSlots.push_back(slot);
    // The order starts as 1, 2, 3 and so on. Later rankings rearrange it, and it returns to this
    // state when the teams are read again.
    CompareOrder.push_back(ListedTeamCount);
  }
  // Comes after both files have been read, since their paths were obtained through the league
  // folder.
  ReturnToProgramFolder(w);
}

void TeamCompareForm::LoadTeamDataCompare() {
  if (CompareLoadSuppressed) return;
  LoadHeaders();
  ReadTeams(false);
  // Both option routines run below whatever the user chose, so the choice is noted first and used
  // at the end.
  const bool defenseShown = Option2.Checked;
  Option2_Click();
  // List1 is refilled by each option routine, so the defence lines and their heading must be
  // copied before Option1_Click replaces them. At most 100 lines are taken.
  DEFList.Items.assign(List1.Items.begin(), List1.Items.begin() + std::min<std::size_t>(List1.Items.size(), 100));
  DefLabel.Caption = STATLABEL.Caption;
  Option1_Click();
  OFFList.Items.assign(List1.Items.begin(), List1.Items.begin() + std::min<std::size_t>(List1.Items.size(), 100));
  OffLabel.Caption = STATLABEL.Caption;
  // ChartKey is set before each display routine, and the three settings here are temporary.
  ChartKey = "Offense";
  DisplayOffense();
  ChartKey = "Defense";
  DisplayDefense();
  ChartKey = "Special";
  DisplaySpecialTeams();
  // Running an option routine last puts ChartKey, the chart label, List1 and the statistic names
  // back in step after the display calls.
  if (defenseShown) Option2_Click();
  else Option1_Click();
}

// ---- Statistics and ranking ----------------------------------------------------------------

double TeamCompareForm::StatisticValue(int position, int index, bool defense) {
  // The position is the team's place in the arrays, not its league slot; at() throws if it is out
  // of range.
  const TeamRecord& t = CompareTeams.at(static_cast<std::size_t>(position));
  const TeamMiscRecord& m = CompareTeamMisc.at(static_cast<std::size_t>(position));
  const double g = static_cast<double>(CompareTeamGames.at(static_cast<std::size_t>(position)));
  // The team's own figures, or its opponents'.
  const double rushAtt = defense ? t.OppRushAtt : t.RushAtt;
  const double rushYds = defense ? t.OppRushYds : t.RushYds;
  const double rushTd = defense ? t.OppRushTD : t.RushTD;
  const double passAtt = defense ? t.OppPassAtt : t.PassAtt;
  const double passCmp = defense ? t.OppPassCmp : t.PassCmp;
  const double passYds = defense ? t.OppPassYds : t.PassYds;
  const double sackYds = defense ? t.OppSackYdsLost : t.SackYdsLost;
  const double ints = defense ? t.OppPassInt : t.PassInt;
  const double passTd = defense ? t.OppPassTD : t.PassTD;
  const double sacked = defense ? t.OppSacked : t.Sacked;
  // Sack yards come off the passing yards here. Total yards, passing yards and passing yards per
  // game use this net figure, while yards per attempt and per completion use the gross one.
  const double netPass = passYds - sackYds;
  const double trips = defense ? m.RedZoneTripsAllowed[2] : m.RedZoneTrips[2];
  const double rzTd = defense ? m.RedZoneTouchdownsAllowed[2] : m.RedZoneTouchdowns[2];
  const double rzFg = defense ? m.RedZoneFieldGoalsAllowed[2] : m.RedZoneFieldGoals[2];
  // The case numbers follow the order of the name tables, and an index beyond them gives 0.
  switch (index) {
    case 0: return rushYds + netPass;
    case 1: return RatioOverOne(rushYds + netPass, g);
    case 2: return defense ? t.PointsAgainst : t.PointsFor;
    case 3: return RatioOverOne(defense ? t.PointsAgainst : t.PointsFor, g);
    case 4: return rushAtt;
    case 5: return rushYds;
    case 6: return RatioOverOne(rushYds, g);
    case 7: return rushTd;
    case 8: return RatioOverOne(rushYds, rushAtt);
    case 9: return RatioOverOne(100 * rushTd, rushAtt);
    case 10: return passAtt;
    case 11: return passCmp;
    case 12: return netPass;
    case 13: return RatioOverOne(netPass, g);
    case 14: return ints;
    case 15: return passTd;
    case 16: return RatioOverOne(passYds, passAtt);
    case 17: return RatioOverOne(passYds, passCmp);
    case 18: return RatioOverOne(100 * passCmp, passAtt);
    case 19: return RatioOverOne(100 * ints, passAtt);
    case 20: return RatioOverOne(100 * passTd, passAtt);
    case 21: return sacked;
    // The divisor is pass plays, meaning sacks and attempts together: 30 sacks and 570 attempts
    // give 5.0. Without a sack the result is 0 and no ratio is taken.
    case 22: return sacked < 1 ? 0.0 : RatioOverOne(100 * sacked, sacked + passAtt);
    case 23:
      // Computing this statistic has a side effect: it overwrites side 1's passing figures for
      // today and the scratch CalcValue.
      return RateTeamPassing(w_, static_cast<long>(passAtt), static_cast<long>(passCmp), static_cast<long>(passYds),
                             static_cast<long>(passTd), static_cast<long>(ints));
    case 24: return defense ? t.OppFirstDowns : t.FirstDowns;
    case 25: return defense ? t.OppFumbles : t.Fumbles;
    case 26: return defense ? t.OppPenalties : t.Penalties;
    case 27: return defense ? t.OppTurnovers : t.Turnovers;
    // Touchdowns and field goals both count as scores: 18 and 9 on 36 trips give 75.0, while the
    // next case gives 50.0 for the touchdowns alone.
    case 28: return RatioOverOne(100 * (rzTd + rzFg), trips);
    case 29: return RatioOverOne(100 * rzTd, trips);
    default: return 0;
  }
}

double TeamCompareForm::StatisticKey(int position, int index, bool defense) {
  const TeamMiscRecord& m = CompareTeamMisc.at(static_cast<std::size_t>(position));
  const TeamRecord& t = CompareTeams.at(static_cast<std::size_t>(position));
  // A team without red zone trips gets key 0 before any ratio is formed.
  if ((index == 28 || index == 29) && (defense ? m.RedZoneTripsAllowed[2] : m.RedZoneTrips[2]) == 0) return 0;
  const double value = StatisticValue(position, index, defense);
  // Defence keys are the plain values, because DefenseSort chooses the direction for each
  // statistic.
  if (defense) return value;
  // Offence is ranked high first throughout, so figures where less is better are turned round: 8
  // interceptions give 92 and rank above 12, which give 88. A count above 100 gives a negative key
  // and still sorts correctly.
  switch (index) {
    case 14:
    case 21:
    case 25: return 100 - value;
    case 26:
    case 27: return 1000 - value;
    // A team with no attempts would otherwise get 100 and lead the list; 0 puts it behind instead.
    // The sack percentage below does the same when there are neither attempts nor sacks.
    case 19: return t.PassAtt == 0 ? 0 : 100 - value;
    case 22: return t.PassAtt == 0 && t.Sacked == 0 ? 0 : 100 - value;
    default: return value;
  }
}

// An insertion sort on CompareOrder alone. It starts from the order the last ranking left, and
// teams with equal keys keep that order.
void TeamCompareForm::Rank(const std::function<double(int)>& key, bool highFirst) {
  const int n = std::min(ListedTeamCount, kMaxTeams);
  for (int a = 1; a <= n; ++a) {
    // The key is taken once and must not be refreshed after a swap. Inserting 25 into 30, 20, 10
    // first swaps it with 20; the comparisons go on against 25, so 20 and then 10 each move down
    // one place.
    const double kx = key(CompareOrder[static_cast<std::size_t>(a)]);
    for (int b = 1; b <= a; ++b) {
      const double ky = key(CompareOrder[static_cast<std::size_t>(b)]);
      if (highFirst ? ky < kx : ky > kx) std::swap(CompareOrder[static_cast<std::size_t>(a)], CompareOrder[static_cast<std::size_t>(b)]);
    }
  }
}

// Relies on Rank having just set the order for the same statistic and on the caller having cleared
// List2, to which the lines are added.
void TeamCompareForm::RankedLines(int index, bool defense) {
  const int n = std::min(ListedTeamCount, kMaxTeams);
  for (int k = 1; k <= n; ++k) {
    const int position = CompareOrder[static_cast<std::size_t>(k)];
    const double value = StatisticValue(position, index, defense);
    // Ratios are one character wider than counts, as they carry a decimal.
    const std::string figure = IsRatio(index) ? RightAlign(Format(value, "##0.0"), 6) : RightAlign(Format(value, "###0"), 5);
    List2.Items.push_back(RightAlign(std::to_string(k), 3) + " " +
                          LeftAlign(CompareTeams[static_cast<std::size_t>(position)].City.GetRightTrimmed(), 15) + figure);
  }
}

void TeamCompareForm::OffenseSort() {
  List2.Items.clear();
  const int index = SortList.ListIndex;
  // No selection is index -1. List2 has already been emptied by then, so it stays blank.
  if (index < 0 || index >= kStatistics) return;
  Rank([this, index](int position) { return StatisticKey(position, index, false); }, true);
  RankedLines(index, false);
}

void TeamCompareForm::DefenseSort() {
  List2.Items.clear();
  const int index = SortList.ListIndex;
  if (index < 0 || index >= kStatistics) return;
  // For these the defence gains from a high figure: interceptions, sacks, fumbles and turnovers,
  // with the two percentages. The others rank low first, so 180 points allowed come before 300.
  static constexpr int kHighFirst[] = {14, 19, 21, 22, 25, 27};
  const bool high = std::find(std::begin(kHighFirst), std::end(kHighFirst), index) != std::end(kHighFirst);
  Rank([this, index](int position) { return StatisticKey(position, index, true); }, high);
  RankedLines(index, true);
}

void TeamCompareForm::SortList_Click() {
  const int index = SortList.ListIndex;
  // The caption goes blank when nothing is selected, instead of reading outside the list.
  Label4.Caption = index >= 0 && index < static_cast<int>(SortList.Items.size()) ? SortList.Items[static_cast<std::size_t>(index)] : "";
  List2.Items.clear();
  // The key decides which side is ranked. Under a special teams key neither routine runs and List2
  // stays empty.
  if (ChartKey == "Offense") OffenseSort();
  else if (ChartKey == "Defense") DefenseSort();
}

// ---- The yards lists ------------------------------------------------------------------------

void TeamCompareForm::YardsList(bool defense) {
  ChartKey = CHARTLABEL.Caption = defense ? "Defense" : "Offense";
  STATLABEL.Caption = "  Run   Pass  Total  Play";
  // Plays count sacks as well as runs and passes. With 450 runs, 520 passes, 30 sacks and 2000
  // rushing plus 3300 net passing yards, that is 5300 yards on 1000 plays, or 5.3 a play.
  const auto figures = [this, defense](int position) {
    const TeamRecord& t = CompareTeams[static_cast<std::size_t>(position)];
    struct Yards {
      double Rush, NetPass, Plays;
    };
    return defense ? Yards{static_cast<double>(t.OppRushYds), static_cast<double>(t.OppPassYds) - t.OppSackYdsLost,
                           static_cast<double>(t.OppRushAtt) + t.OppPassAtt + t.OppSacked}
                   : Yards{static_cast<double>(t.RushYds), static_cast<double>(t.PassYds) - t.SackYdsLost,
                           static_cast<double>(t.RushAtt) + t.PassAtt + t.Sacked};
  };
  Rank(
      [&](int position) {
        const auto y = figures(position);
        const TeamRecord& t = CompareTeams[static_cast<std::size_t>(position)];
        // Offence ranks by yards per play. A team without plays, or with 10000 or more passing
        // yards, gets key 0.
        if (!defense) return y.Plays > 0 && t.PassYds < 10000 ? (y.Rush + y.NetPass) / y.Plays : 0.0;
        // Subtracting from 100 lets the defence share the high-first ranking: 5.3 yards allowed
        // give 94.7 and rank above 6.0, which give 94.0.
        const double key = 100 - (y.Plays > 0 ? (y.Rush + y.NetPass) / y.Plays : 0.0);
        // Exactly 100 means no yards per play at all. It becomes 0, so that such a team does not
        // lead the list.
        return key == 100 ? 0.0 : key;
      },
      true);
  List1.Items.clear();
  const int n = std::min(ListedTeamCount, kMaxTeams);
  for (int k = 1; k <= n; ++k) {
    const int position = CompareOrder[static_cast<std::size_t>(k)];
    const auto y = figures(position);
    const TeamRecord& t = CompareTeams[static_cast<std::size_t>(position)];
    const double g = static_cast<double>(CompareTeamGames[static_cast<std::size_t>(position)]);
    const double net = defense || t.PassYds < 10000 ? (y.Rush + y.NetPass) / g : 0.0;
    const double perPlay = RatioOverOne(y.Rush + y.NetPass, y.Plays);
    // The line is dropped but k still advances, so the remaining lines show their true rank and
    // the numbers can have a gap.
    if (perPlay <= 0) continue;
    const int slot = CompareSlots[static_cast<std::size_t>(position)];
    const std::string name = defense ? LeftAlign(w_.league.TeamTitles[slot], 18) : LeftAlign(t.City.GetRightTrimmed(), 15);
    List1.Items.push_back(RightAlign(std::to_string(k), 3) + " " + name + RightAlign(Format(y.Rush / g, "##0.0"), 7) +
                          RightAlign(Format(y.NetPass / g, "##0.0"), 7) + RightAlign(Format(net, "##0.0"), 7) +
                          RightAlign(Format(perPlay, "#0.0"), 6));
  }
  // The statistic names change with the side shown. Clearing the selection afterwards keeps an
  // index chosen for the other side from staying active.
  const auto& names = defense ? kDefenseNames : kOffenseNames;
  SortList.Items.assign(names.begin(), names.end());
  SortList.ListIndex = -1;
}

// The options' routines; the option buttons' values are the user's (the reload runs the
// routines without changing them).
void TeamCompareForm::Option1_Click() { YardsList(false); }

void TeamCompareForm::Option2_Click() { YardsList(true); }

void TeamCompareForm::Option3_Click() {
  ChartKey = CHARTLABEL.Caption = "Special Teams";
  DisplaySpecialTeams();
}

// ---- Grids, divisions, counts and Exit --------------------------------------------------------

void TeamCompareForm::GridClick(GridControl& grid, long row, long col) {
  // Clicks below row 1 are left alone; row 1 and above sort the grid.
  if (row > 1) return;
  // A second click on the same column turns an ascending sort round, and any other click starts
  // ascending. The remembered column and direction are shared by the grids, not kept for each one.
  const GridSort direction = col == CompareSortColumn && CompareSortDirection == GridSort::GenericAscending
                                 ? GridSort::GenericDescending
                                 : GridSort::GenericAscending;
  // Sort receives nothing but the direction, so the current row and column must be set before it.
  grid.Row = 1;
  grid.Col = col;
  grid.Sort(direction);
  CompareSortColumn = col;
  CompareSortDirection = direction;
}

void TeamCompareForm::DivisionList_MouseUp() { LoadTeamDataCompare(); }

void TeamCompareForm::SelectAllDivisionsCommand_Click() {
  // The flag is up while the selection changes, so the teams are read once, by the call at the
  // end.
  CompareLoadSuppressed = true;
  DivisionList.Selected.assign(DivisionList.Items.size(), true);
  CompareLoadSuppressed = false;
  LoadTeamDataCompare();
}

void TeamCompareForm::ClearAllDivisionsCommand_Click() {
  CompareLoadSuppressed = true;
  // This clears the all-teams entry too, so the reload that follows finds no team to list.
  DivisionList.Selected.assign(DivisionList.Items.size(), false);
  CompareLoadSuppressed = false;
  LoadTeamDataCompare();
}

// The count goes into the setup in memory with each change; Command3_Click writes the setup out.
void TeamCompareForm::MAINTEXT_Change() { w_.program.BBsetup.CompareMainCount = Round(Val(MAINTEXT.Text)); }

void TeamCompareForm::OPTIONTEXT_Change() { w_.program.BBsetup.CompareSecondaryCount = Round(Val(OPTIONTEXT.Text)); }

void TeamCompareForm::Command3_Click() {
  // A selected entry is stored as 255 and any nonzero value is read back as selected. The choices
  // must be in the rules before SaveRules runs.
  for (int i = 0; i <= 18; ++i)
    w_.league.LeagueRules.CompareDivisionChoices[i] = DivisionList.IsSelected(i) ? 255 : 0;
  SaveRules(w_);
  SaveSetup(w_);
  Visible = false;
}

}  // namespace tf
