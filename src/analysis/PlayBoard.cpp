// The board's window: its load and activation, the situation controls, the choice of the
// ball carrier, and the redisplay with its situation set-up.

#include "analysis/PlayBoard.h"

#include <algorithm>

#include "analysis/BoardSides.h"
#include "data/Parks.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/rosters/Lineups.h"
#include "model/Services.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/Random.h"

namespace tf {

namespace {

const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th"};
// The row order is shared with the switch in SetPrecipitationLevels and with kFactors in
// PrecipList_Click; change all three together.
const char* const kPrecipRows[] = {"Clear", "Light Rain", "Rain", "Heavy Rain", "Light Snow", "Snow", "Heavy Snow"};
// WindList_Click decodes these by position: row 0 is calm, 1 to 8 carry "+", and 9 to 16 repeat
// the same ranges with "-".
const char* const kWindRows[] = {"Calm",    "+ 0-5",   "+ 0-10",  "+ 5-15",  "+ 10-20", "+ 15-25",
                                 "+ 20-30", "+ 30-40", "+ 40+",   "- 0-5",   "- 0-10",  "- 5-15",
                                 "- 10-20", "- 15-25", "- 20-30", "- 30-40", "- 40+"};
// The row number itself is stored as the penalty level, 0 to 3, by ApplyUsageLimits.
const char* const kUsageRows[] = {"None", "Level *", "Level **", "Level ***"};
const char* const kTestRows[] = {"10 Plays", "100 Plays", "500 Plays", "1000 Plays", "5000 Plays", "10000 Plays"};

std::vector<std::string> Rows(std::initializer_list<const char*> items) { return {items.begin(), items.end()}; }
// Takes the length from the array, so the named row tables can grow without a count to maintain.
template <std::size_t N>
std::vector<std::string> Rows(const char* const (&items)[N]) {
  return {std::begin(items), std::end(items)};
}

// The precipitation row's rain and snow levels; the heavy rows draw their level.
void SetPrecipitationLevels(World& w, int row) {
  // Both levels are zeroed first, so rain and snow exclude each other and a row outside 1 to 6,
  // including -1 for no selection, means clear. The heavy rows consume a random number per call,
  // so their level can differ from one redisplay to the next.
  GameState& g = w.game;
  g.RainLevel = 0;
  g.SnowLevel = 0;
  switch (row) {
    case 1: g.RainLevel = 1; break;
    case 2: g.RainLevel = 3; break;
    case 3: g.RainLevel = 4 + static_cast<int>(RandomUpTo(*w.program.Random, 3)); break;
    case 4: g.SnowLevel = 1; break;
    case 5: g.SnowLevel = 3; break;
    case 6: g.SnowLevel = 4 + static_cast<int>(RandomUpTo(*w.program.Random, 3)); break;
    default: break;
  }
}

}  // namespace

PlayBoardForm::PlayBoardForm(World& w) : w_(w) {}

// Selects a row from code as a user's click would: sets it and runs the list's handler. Choosing
// the row already current does nothing, which also keeps handlers that call Select from looping.
// Lists are told apart by address, and one missing from the chain gets its row but runs no
// handler.
void PlayBoardForm::Select(ListControl& list, int row) {
  if (list.ListIndex == row) return;
  list.ListIndex = row;
  if (&list == &DownList) DownList_Click();
  else if (&list == &ToGoList) ToGoList_Click();
  else if (&list == &YardsToGoalList) YardsToGoalList_Click();
  else if (&list == &QuarterList) QuarterList_Click();
  else if (&list == &ClockTicksList) ClockTicksList_Click();
  else if (&list == &GameTempList) GameTempList_Click();
  else if (&list == &PrecipList) PrecipList_Click();
  else if (&list == &WindList) WindList_Click();
  else if (&list == &HashmarkList) HashmarkList_Click();
  else if (&list == &UsageList) UsageList_Click();
  else if (&list == &QBUsageList) QBUsageList_Click();
  else if (&list == &TeamListOffense) TeamListOffense_Click();
  else if (&list == &TeamListDefense) TeamListDefense_Click();
  else if (&list == &OffensePlatoonList) OffensePlatoonList_Click();
  else if (&list == &DefensePlatoonList) DefensePlatoonList_Click();
  else if (&list == &CoverageList) CoverageList_Click();
  else if (&list == &SpecialFormationsList) SpecialFormationsList_Click();
  else if (&list == &KeyList) KeyList_Click();
  else if (&list == &QBspyList) QBspyList_Click();
  else if (&list == &FreeSafetySlotList) FreeSafetySlotList_Click();
  // These lists come in fives and their handlers need to know which one was clicked, so the index
  // is passed on.
  for (int k = 1; k <= 5; ++k) {
    if (&list == &CoverPrefList[k]) CoverPrefList_Click(k);
    else if (&list == &CustomDepthList[k]) CustomDepthList_Click(k);
  }
}

// The counterpart of Select for check boxes, with the same rule that an unchanged value runs no
// handler.
void PlayBoardForm::SetCheck(BoardCheck& box, bool value) {
  if (box.Value == value) return;
  box.Value = value;
  if (&box == &HomeTeamCheck) HomeTeamCheck_Click();
  else if (&box == &SlowCheck) SlowCheck_Click();
  else if (&box == &HurryCheck) HurryCheck_Click();
  else if (&box == &RotateCoverageCheck) RotateCoverageCheck_Click();
}

// --- Load, activation, closing ------------------------------------------------------------

void PlayBoardForm::Form_Load() {
  // Fills the lists and sets the starting situation. Handlers run by Select store their values
  // here, but their DisplayGrid calls return at once because loaded_ is still false.
  PlayState& p = w_.play;
  Layout();
  FillPlatoonLists();
  SSTab1Tab = 0;
  PassList.Visible = Label16.Visible = false;
  RunList.Visible = Label14.Visible = true;
  QuarterList.Items = Rows(kOrdinals);
  Select(QuarterList, 0);
  // Written directly as well, since Select skips the handler if row 0 was already current. The 900
  // seconds below are set for the same reason.
  p.Quarter = 1;
  ClockTicksList.Items.clear();
  // Row 0 is "15:00" and row 14 is " 1:00". ClockTicksList_Click reads the minutes back out of
  // this text, so the number must stay in front.
  for (int m = 15; m >= 1; --m) ClockTicksList.Items.push_back(RightAlign(std::to_string(m), 2) + ":00");
  Select(ClockTicksList, 0);
  w_.game.QuarterSecondsLeft = 900;
  p.StrongSide = "R";
  OffOption[12].Caption = "Strong-R";
  p.HardCount = 0;
  p.ShotgunFlag = "N";
  p.PlaySafe = 0;
  p.MotionOn = "N";
  p.StayIn = 0;
  p.HeadOutOfBounds = "N";
  p.PlayActionFlag = "N";
  // The match-up panel's lists.
  for (int k = 1; k <= 5; ++k) {
    CoverPrefList[k].Items =
        Rows({"vs Best CB", "vs CB", "vs Worst CB", "vs Best S", "vs S", "vs Worst S", "vs LB", "Don't Cover"});
    CustomDepthList[k].Items = Rows({"Normal", "Tight", "Loose"});
    MatchUpLabel[k].Caption.clear();
    MatchUpLabel[k + 10].Caption.clear();
  }
  MatchupDescriptionLabel.Caption =
      "Matchups apply when selecting any Man Coverage.\rCoverage depth applies when selcting Custom Man coverage.";
  for (int k = 1; k <= 6; ++k) PlayerLabel[k].Caption.clear();
  // The board's own sides start empty; the sides of a game are the game's.
  for (int side = 3; side <= 4; ++side) {
    w_.sides[side].Players = {};
    w_.sides[side].StatLines = {};
  }
  p.OffenseTempo = 0;
  DownList.Items = Rows({"1st", "2nd", "3rd", "4th"});
  ToGoList.Items.clear();
  // Here the row equals the yards, 0 to 20; the last row, "21+", is stored as 21.
  for (int y = 0; y <= 20; ++y) ToGoList.Items.push_back(std::to_string(y));
  ToGoList.Items.push_back("21+");
  YardsToGoalList.Items.clear();
  for (int y = 1; y <= 99; ++y) YardsToGoalList.Items.push_back(std::to_string(y));
  GameTempList.Items.clear();
  // The row is the temperature plus 20, which SetupGridStuff undoes when it reads the list.
  for (int t = -20; t <= 110; ++t) GameTempList.Items.push_back(std::to_string(t));
  PrecipList.Items = Rows(kPrecipRows);
  WindList.Items = Rows(kWindRows);
  HashmarkList.Items = Rows({"L", "M", "R"});
  UsageList.Items = QBUsageList.Items = Rows(kUsageRows);
  TestList.Items = Rows(kTestRows);
  // Text and row are set by hand; Select has no handler for this list.
  TestList.Text = "1000 Plays";
  TestList.ListIndex = 3;
  SpecialFormationsList.Items =
      Rows({"Split Backs", "I-Formation", "Trips Left", "Trips Right", "Unbalanced Line", "RB Snap", "WR Snap"});
  Select(SpecialFormationsList, 0);
  CoverageList.Items = Rows({"Man", "Tight Man", "Loose Man", "Custom Man", "Zone", "Short Zone", "Deep Zone"});
  // In game terms these rows are 1st down, 10 yards to go, 70 yards to the goal and 70 degrees.
  // To-go is set before yards-to-goal, whose handler compares the two.
  Select(DownList, 0);
  Select(ToGoList, 10);
  Select(YardsToGoalList, 69);
  Select(GameTempList, 90);
  Select(PrecipList, 0);
  Select(WindList, 0);
  Select(UsageList, 0);
  Select(QBUsageList, 0);
  Select(HashmarkList, 1);
  // Comes last, because from here on each handler's DisplayGrid call may run the engine.
  loaded_ = true;
}

// Offers the teams afresh and reselects those the board held before. Sides 1 and 2 make BothTeams
// fail, so the redisplay stays idle until the play's sides are 3 and 4.
void PlayBoardForm::Form_Activate() {
  PlayState& p = w_.play;
  Visible = true;
  w_.windows.PlayAnalysisBoardShown = true;
  p.OffenseSide = 1;
  p.DefenseSide = 2;
  p.OffensiveFormation = 0;
  p.DefensiveFormation = 0;
  p.BoardOffenseAtHome = 0;
  TeamsByName.clear();
  // Team numbers with a blank city name are unused and left out.
  for (int team = 1; team <= kMaxTeams; ++team)
    if (!Trim(w_.league.CityNames[team]).empty()) TeamsByName.push_back(team);
  // A team's place in TeamsByName is also its list row, so the lists must be filled in this same
  // order. Teams with equal names keep their number order.
  std::stable_sort(TeamsByName.begin(), TeamsByName.end(),
                   [this](int a, int b) { return w_.league.CityNames[a] < w_.league.CityNames[b]; });
  for (ListControl* list : {&TeamListOffense, &TeamListDefense}) {
    list->Items.clear();
    // Resetting the row directly runs no handler, and it lets the later Select of the same team
    // count as a change and run one.
    list->ListIndex = -1;
    list->Text = "Select Team";
    for (int team : TeamsByName) list->Items.push_back(w_.league.CityNames[team]);
  }
  // Gives -1 for a team not on offer, including 0. Select then finds the lists already at -1 and
  // does nothing.
  const auto rowOf = [this](int team) {
    const auto at = std::find(TeamsByName.begin(), TeamsByName.end(), team);
    return at == TeamsByName.end() ? -1 : static_cast<int>(at - TeamsByName.begin());
  };
  // A team the board already holds takes precedence; the roster's team fills in only for an empty
  // side, and only when the board was opened from there.
  const auto offered = [this](int remembered) {
    return remembered == 0 && w_.windows.BoardOpenedFromRoster == 1 ? w_.report.SavedTeamNo : remembered;
  };
  // The defence's team is read first when both are remembered, so that the offence's
  // redisplay meets both.
  const int offence = offered(w_.sides[3].SideTeamNumber);
  const int defence = offered(w_.sides[4].SideTeamNumber);
  Select(TeamListOffense, rowOf(offence));
  Select(TeamListDefense, rowOf(defence));
  // The marks wait for a formation to be chosen ("BK" marks go by slot, so all five).
  for (int k = 1; k <= 5; ++k) ExtraPassBlockerLabel[k].Visible = false;
  for (int k = 1; k <= 3; ++k) RbWideCheck[k].Visible = TeWideCheck[k].Visible = false;
  FocusControl = BoardFocusPanel == "OFFENSE" ? "TeamListOffense" : BoardFocusPanel == "DEFENSE" ? "TeamListDefense" : "";
}

// Beeps and returns false in every case; ExitCommand_Click is the method here that hides the
// board.
bool PlayBoardForm::Form_QueryUnload() {
  w_.services.Prompt->Beep();
  return false;
}

// Points the shared loop side and team number back at side 1, so that screens used afterwards do
// not go on with a board team.
void PlayBoardForm::ExitCommand_Click() {
  w_.scratch.LoopSide = 1;
  w_.scratch.TeamNumber = w_.sides[1].SideTeamNumber;
  w_.windows.PlayAnalysisBoardShown = false;
  Visible = false;
}

// Tab 0 shows the runs and tab 1 the passes. The two lists and their headings occupy the same
// place, so one pair must be hidden whenever the other is shown.
void PlayBoardForm::SSTab1_Click(int tab) {
  if (tab != 0 && tab != 1) return;
  SSTab1Tab = tab;
  Label14.Visible = RunList.Visible = tab == 0;
  Label16.Visible = PassList.Visible = tab == 1;
}

// --- The situation controls ---------------------------------------------------------------

void PlayBoardForm::DownList_Click() {
  // Rows count from 0 and downs from 1. Like the handlers after it, this one stores its value
  // before asking for the redisplay, which reads it.
  w_.play.Down = DownList.ListIndex + 1;
  DisplayGrid();
}

void PlayBoardForm::ToGoList_Click() {
  w_.play.YardsToGo = ToGoList.ListIndex;
  DisplayGrid();
}

void PlayBoardForm::YardsToGoalList_Click() {
  PlayState& p = w_.play;
  p.YardsToGoal = YardsToGoalList.ListIndex + 1;
  // The distance to go may not exceed the distance to the goal: at 5 yards from the goal with 10
  // to go, row 5 is selected and its handler stores 5. This relies on the to-go list's row being
  // equal to its yards.
  if (p.YardsToGoal < p.YardsToGo) Select(ToGoList, p.YardsToGoal);
  DisplayGrid();
}

void PlayBoardForm::QuarterList_Click() {
  w_.play.Quarter = QuarterList.ListIndex + 1;
  DisplayGrid();
}

void PlayBoardForm::ClockTicksList_Click() {
  const int row = ClockTicksList.ListIndex;
  // The range check covers -1, when nothing is selected. " 9:00" gives 9 x 60 = 540 seconds.
  if (row >= 0 && row < static_cast<int>(ClockTicksList.Items.size()))
    w_.game.QuarterSecondsLeft = 60 * static_cast<long>(Val(ClockTicksList.Items[static_cast<std::size_t>(row)]));
  DisplayGrid();
}

void PlayBoardForm::PrecipList_Click() {
  // Indexed by precipitation row, from light rain at 1 to heavy snow at 6.
  static const double kFactors[] = {0, -0.2, -0.3, -0.4, -0.5, -0.7, -0.8};
  const int row = PrecipList.ListIndex;
  SetPrecipitationLevels(w_, row);
  if (row >= 1 && row <= 6) w_.game.WeatherFactor = kFactors[row];
  DisplayGrid();
}

void PlayBoardForm::WindList_Click() {
  const int row = WindList.ListIndex;
  GameState& g = w_.game;
  PlayState& p = w_.play;
  // Both directions map to levels 3 to 10: row 1, "+ 0-5", gives 1 + 2 = 3 and row 9, "- 0-5",
  // gives 9 - 6 = 3. The sign is kept apart in BoardWindDirection.
  if (row <= 0) {
    g.GameWindLevel = 0;
    p.BoardWindDirection = "+";
  } else if (row <= 8) {
    g.GameWindLevel = row + 2;
    p.BoardWindDirection = "+";
  } else {
    g.GameWindLevel = row - 6;
    p.BoardWindDirection = "-";
  }
  DisplayGrid();
}

// --- The ball carrier ---------------------------------------------------------------------

void PlayBoardForm::PlayerLabel_Click(int index) {
  PlayState& p = w_.play;
  // Amounts to requiring an offence on the board, since BothTeams already implies side 3; a
  // carrier can be picked before the defence is chosen.
  if (!BothTeams() && p.OffenseSide != 3) return;
  // Stored before the labels are painted, so that the painting can reflect the new choice.
  p.BallCarrierSlot = index;
  PaintPlayerLabels();
  p.BallCarrier = w_.sides[p.OffenseSide].OffenseLineups[p.OffensiveFormation][index];
  const std::string pos = SlotPosition(index);
  // Backs and quarterbacks open the run tab, other positions the pass tab.
  SSTab1_Click(pos != "RB" && pos != "QB" ? 1 : 0);
  DisplayGrid();
}

// --- The redisplay ------------------------------------------------------------------------

bool PlayBoardForm::BothTeams() const {
  // Both the play's side numbers and the team numbers count: a team remembered in side 3 or 4 is
  // not enough while the play still points at sides 1 and 2.
  const PlayState& p = w_.play;
  return p.OffenseSide == 3 && p.DefenseSide == 4 && w_.sides[3].SideTeamNumber != 0 &&
         w_.sides[4].SideTeamNumber != 0;
}

// Copies the two usage lists into the offence's penalty tables, for the carrier and for the
// quarterback in lineup slot 6. Must run after SetupGridStuff, which clears those tables. A list
// with no selection counts as level 0.
void PlayBoardForm::ApplyUsageLimits() {
  PlayState& p = w_.play;
  Side& offence = w_.sides[p.OffenseSide];
  const int carrier = p.BallCarrier;
  if (carrier >= 1 && carrier <= kPlayersPerTeam) {
    offence.RushingPenaltyLevel[carrier] = std::max(UsageList.ListIndex, 0);
    offence.ReceivingPenaltyLevel[carrier] = std::max(UsageList.ListIndex, 0);
  }
  p.QuarterbackIndex = offence.OffenseLineups[p.OffensiveFormation][6];
  if (p.QuarterbackIndex >= 1 && p.QuarterbackIndex <= kPlayersPerTeam)
    offence.PassingPenaltyLevel[p.QuarterbackIndex] = std::max(QBUsageList.ListIndex, 0);
}

// Rebuilds the play lists from the controls. Team profiles and the set-up come first, then usage
// and tempo, then the match-ups, and last the lists that depend on them all. Nearly every control
// handler ends here, so the method must tolerate a half-filled board.
void PlayBoardForm::DisplayGrid() {
  PlayState& p = w_.play;
  // Until both teams are chosen the redisplay shows nothing.
  if (!loaded_ || !BothTeams()) return;
  const std::string hash = HashmarkList.ListIndex >= 0 ? HashmarkList.Items[static_cast<std::size_t>(HashmarkList.ListIndex)] : "";
  // An empty or unexpected hashmark falls back to the middle.
  p.BallHashSpot = hash == "L" || hash == "R" || hash == "M" ? hash : "M";
  p.Down = DownList.ListIndex + 1;
  // Row 0 stands for no spy. SetupGridStuff handles the rows above 0, so without this line an
  // earlier spy would remain.
  if (QBspyList.ListIndex == 0) p.QbSpyPlayer[p.DefenseSide] = 0;
  for (int side : {p.OffenseSide, p.DefenseSide}) SetTeamProfile(w_, side);
  p.BoardOffenseAtHome = HomeTeamCheck.Value ? 1 : 0;
  const Side& home = w_.sides[HomeTeamCheck.Value ? p.OffenseSide : p.DefenseSide];
  w_.game.GameParkNumber = home.SideTeamHeader.HomePark;
  SetupGridStuff();
  // Tested after the set-up because that is where the offensive formation is read from its list;
  // no selection gives -1 + 1 = 0. Formation 0 has no lineup to work on.
  if (p.OffensiveFormation == 0 || p.DefensiveFormation == 0) return;
  ApplyUsageLimits();
  // 0 is the normal tempo, 3 slow and 1 hurry. If both boxes are ticked, hurry wins because it is
  // written last.
  p.OffenseTempo = 0;
  if (SlowCheck.Value) p.OffenseTempo = 3;
  if (HurryCheck.Value) p.OffenseTempo = 1;
  {
    // The match-ups are computed again because usage levels and tempo were set after the set-up's
    // own pass. The braces end the exchange before BuildPlayerPlayList, which then finds the board
    // teams in sides 3 and 4.
    BoardEngineSides engine(w_);
    ComputePrePlayMatchups(w_);
  }
  BuildPlayerPlayList();
  FocusControl = BoardFocusPanel == "OFFENSE" ? "TeamListOffense" : BoardFocusPanel == "DEFENSE" ? "TeamListDefense" : "";
}

// Brings the game and play state in line with the controls: lineups, strengths, park, weather, and
// finally the match-ups. Several combinations return early, leaving the later steps undone, while
// DisplayGrid carries on. The order follows the dependencies, so a new step belongs after whatever
// it reads.
void PlayBoardForm::SetupGridStuff() {
  PlayState& p = w_.play;
  GameState& g = w_.game;
  for (auto& side : p.PlaysOut) side = {};
  p.OffensiveFormation = OffensePlatoonList.ListIndex + 1;
  Side& offence = w_.sides[p.OffenseSide];
  // Slot 6 of an offensive lineup is the quarterback, as in ApplyUsageLimits.
  p.QuarterbackIndex = offence.OffenseLineups[p.OffensiveFormation][6];
  // Stays 0 without a valid carrier or without attempts, which also avoids a division by zero.
  // 1200 yards on 300 attempts give 4.0.
  RushingAverage = 0;
  if (p.BallCarrier >= 1 && p.BallCarrier <= kPlayersPerTeam) {
    const StatLine& real = offence.StatLines[1][p.BallCarrier];
    if (real.RushAttempts != 0) RushingAverage = static_cast<double>(real.RushYards) / real.RushAttempts;
  }
  if (g.DefensiveCall == "GOALLINE") p.CoverageDepth = "SHORT";
  p.BoardOffenseAtHome = HomeTeamCheck.Value ? 1 : 0;
  // Clears all sides, so that a penalty set for a previous carrier or quarterback does not linger.
  // ApplyUsageLimits writes the current ones afterwards.
  for (int side = 1; side <= kAllSides; ++side) {
    w_.sides[side].ReceivingPenaltyLevel = {};
    w_.sides[side].PassingPenaltyLevel = {};
    w_.sides[side].RushingPenaltyLevel = {};
  }
  // The list row is used directly as the index into QbSpyCandidates, so both must be filled in
  // step, with entry 0 matching the "no spy" row.
  const int spy = QBspyList.ListIndex;
  if (spy > 0 && spy < static_cast<int>(QbSpyCandidates.size()))
    p.QbSpyPlayer[p.DefenseSide] = QbSpyCandidates[static_cast<std::size_t>(spy)];
  g.SkipGameDisplay = "N";
  g.DriveSeconds = 0;
  {
    BoardEngineSides engine(w_);
    // Saved after the exchange, so it is in the engine's numbering, and put back before the
    // exchange ends, so the destructor translates the right value. Without this, the loop would
    // leave LoopSide at 2.
    const int loop = w_.scratch.LoopSide;
    for (int side = 1; side <= 2; ++side) {
      w_.scratch.LoopSide = side;
      ComputeLineupStrengths(w_);
    }
    w_.scratch.LoopSide = loop;
  }
  // The exchange is over at this point, so OffenseSide and DefenseSide are the board's again and
  // the record found is the home team's.
  const Side& home = w_.sides[HomeTeamCheck.Value ? p.OffenseSide : p.DefenseSide];
  g.GameParkNumber = home.SideTeamHeader.HomePark;
  const std::string parks = w_.program.ProgramFolder + kParksFileName;
  // A park file with fewer than two records can serve only park 1. The next check catches a team
  // whose home park is below 1.
  if (FileLengthOrZero(parks) < 2 * kParkRecordLength) g.GameParkNumber = 1;
  if (g.GameParkNumber < 1) g.GameParkNumber = 1;
  // Cleared first, so a missing or empty file leaves a blank park instead of the previous one.
  g.GamePark = {};
  if (FileLengthOrZero(parks) > 0) {
    const RecordFile file(parks, kParkRecordLength, RecordFile::Mode::Read);
    file.Read(g.GameParkNumber, g.GamePark);
  }
  // Draws the heavy levels anew, so heavy rain or snow may differ between two redisplays of the
  // same situation.
  SetPrecipitationLevels(w_, PrecipList.ListIndex);
  // Undoes the list's offset: row 90 is 70 degrees.
  p.GameTemperature = GameTempList.ListIndex - 20;
  // Snow above 35 degrees and rain below 30 are rejected combinations; from 30 to 35 either is
  // accepted. Returning here skips the weather modifiers and the match-ups below.
  if ((g.SnowLevel > 0 && p.GameTemperature > 35) || (g.RainLevel > 0 && p.GameTemperature < 30)) return;
  ComputeWeatherModifiers(w_);
  g.PlayCount = 0;
  const int formation = p.DefensiveFormation;
  const LongCode& call = g.DefensiveCall;
  // Formations 4 to 9 do not go with a run call, nor 10 to 13 with a pass or prevent call; such a
  // pair ends the set-up before the match-ups.
  if (formation >= 4 && formation <= 9 && call == "RUN") return;
  if (formation >= 10 && formation <= 13 && (call == "PASS" || call == "PREVENT")) return;
  // Cleared first, so a key from an earlier call does not survive. Key row 0 means nobody, and
  // rows 1 to 6 are lineup slots. Keying a runner also drops any double coverage, so the two are
  // not combined.
  p.KeyedRunner = 0;
  if ((call == "RUN" || call == "BASIC") && KeyList.ListIndex >= 1 && KeyList.ListIndex <= 6) {
    p.KeyedRunner = offence.OffenseLineups[p.OffensiveFormation][KeyList.ListIndex];
    p.DoubleCoveredReceivers = {};
  }
  // This exchange lasts to the end of the method, where the destructor returns the teams to sides
  // 3 and 4.
  BoardEngineSides engine(w_);
  ComputePrePlayMatchups(w_);
}

}  // namespace tf

namespace tf {

// --- Layout -------------------------------------------------------------------------------

namespace {

// Starts from a default control, so assigning the result replaces everything the target had.
// Colours, borders, fonts and tooltips therefore have to be set after this call.
Control At(double left, double top, double width, double height, const std::string& caption = {}) {
  Control c;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.Caption = caption;
  return c;
}

// Changes the position and size alone, so a list keeps its items and selection.
void Place(ListControl& list, double left, double top, double width, double height) {
  list.Left = left;
  list.Top = top;
  list.Width = width;
  list.Height = height;
}

}  // namespace

// The window takes 0.95 of the screen's width (scaled by the design's proportions against the
// screen's), a tenth more on a screen below 800 pixels high, and keeps the design's ratio of
// 2.03; it is never taller than 0.85 of the screen nor wider than the screen. Controls stand at
// their design twips; the skin scales them by the two factors.
void PlayBoardForm::Layout() {
  ScreenSize screen;
  if (w_.services.Screen != nullptr) screen = w_.services.Screen->Primary();
  const double screenWidth = static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX;
  const double screenHeight = static_cast<double>(screen.HeightPixels) * screen.TwipsPerPixelY;
  double width = screenWidth * (kDesignWidth / kDesignHeight / w_.program.ScreenAspectRatio) * 0.95;
  if (screen.HeightPixels < 800) width += 0.1 * screenWidth;
  double height = width / 2.03;
  // On 1920 x 1200 pixels with square pixels, the cap gives 1020 high and about 2071 wide, beyond
  // the screen. The next check then settles on 1824 wide and about 899 high.
  if (height > 0.85 * screenHeight) {
    width = 0.85 * screenHeight * 2.03;
    height = width / 2.03;
  }
  // On a screen narrower than 2.03 x 0.85 of its height (16:10, 4:3) the height's cap leaves
  // the window wider than the screen, its Exit button off the edge: it takes 0.95 of the
  // screen's width instead, its height following.
  if (width > screenWidth) {
    width = 0.95 * screenWidth;
    height = width / 2.03;
  }
  Width = width;
  Height = height;
  // Kept separately for each axis, because the window's ratio of 2.03 need not match the design's.
  FormWidthFactor = width / kDesignWidth;
  FormHeightFactor = height / kDesignHeight;

  OffenseFrame = At(120, 120, 4440, 9300);
  DefenseFrame = At(15000, 120, 4545, 9300);
  GameSituationPicture = At(4680, 120, 10200, 3060);
  for (Control* frame : {&OffenseFrame, &DefenseFrame, &GameSituationPicture}) frame->BackColor = Rgb(0, 96, 0);
  Place(TeamListOffense, 240, 240, 4200, 330);
  Place(OffensePlatoonList, 240, 660, 4200, 2760);
  // Rows 340 apart put the sixth label at 5240, ending at 5560, just above the options frame at
  // 5640.
  for (int k = 1; k <= 6; ++k) {
    PlayerLabel[k] = At(240, 3540 + (k - 1) * 340, 2700, 320);
    PlayerLabel[k].FontSize = 9;
    PlayerLabel[k].Border = true;
  }
  // The "W" and "BK" marks take their rows from the player labels when they are shown.
  for (int k = 1; k <= 3; ++k) {
    RbWideCheck[k] = At(2960, 3540, 333, 320, "W");
    TeWideCheck[k] = At(2960, 3540, 333, 320, "W");
    RbWideCheck[k].ToolTip = " Click to move the running back outside or to the backfield. ";
    TeWideCheck[k].ToolTip = " Click to move the tight end outside or inside. ";
  }
  for (int k = 1; k <= 5; ++k) {
    ExtraPassBlockerLabel[k] = At(3313, 3540, 333, 320, "BK");
    ExtraPassBlockerLabel[k].ToolTip = kHoldInToBlockTip;
  }
  for (Control* mark : {&RbWideCheck[1], &RbWideCheck[2], &RbWideCheck[3], &TeWideCheck[1], &TeWideCheck[2],
                        &TeWideCheck[3], &ExtraPassBlockerLabel[1], &ExtraPassBlockerLabel[2],
                        &ExtraPassBlockerLabel[3], &ExtraPassBlockerLabel[4], &ExtraPassBlockerLabel[5]}) {
    mark->Alignment = TextAlign::Center;
    mark->Border = true;
    mark->FontSize = 9;
    mark->BackColor = kPlainBackColor;
    mark->Visible = false;
  }
  Place(SpecialFormationsList, 240, 7800, 2700, 330);
  OffenseOptionsFrame = At(240, 5640, 4200, 2040);
  OffenseOptionsFrame.BackColor = Rgb(0, 96, 0);
  static const char* const kOptionCaptions[] = {"",         "Shotgun",  "Play Action", "Pistol",   "Run Counter",
                                                "Qb Must Pass", "Head OB", "Stay In",  "Motion",   "Safe",
                                                "",         "Hard Count", "Strong L/R", "Audible", "No Huddle",
                                                "QB Rollout", "Route +"};
  // Counts the labels actually placed, so skipping number 10 leaves no gap: label 11 takes place
  // 9, column 0 of row 3, at 300 and 5700 + 3 x 390 = 6870.
  int place = 0;
  for (int k = 1; k <= 16; ++k) {
    if (k == 10) continue;
    OffOption[k] = At(300 + (place % 3) * 1380, 5700 + (place / 3) * 390, 1320, 330, kOptionCaptions[k]);
    OffOption[k].Alignment = TextAlign::Center;
    OffOption[k].Border = true;
    OffOption[k].BackColor = kPlainBackColor;
    ++place;
  }
  OffOption[10].Visible = false;
  Place(TeamListDefense, 15120, 240, 4305, 330);
  Place(DefensePlatoonList, 15120, 660, 4305, 2280);
  // Labels 0 to 4 form the left column and 5 to 8 the right one: label 7 stands at 17340, on the
  // third row, 3060 + 2 x 330 = 3720.
  for (int k = 0; k <= 8; ++k) {
    DefLabel[k] = At(k <= 4 ? 15120 : 17340, 3060 + (k <= 4 ? k : k - 5) * 330, 2085, 310);
    DefLabel[k].Alignment = TextAlign::Center;
    DefLabel[k].Border = true;
    // The plain look until a defence's colours paint them.
    DefLabel[k].BackColor = kPlainBackColor;
    DefLabel[k].ForeColor = kBlack;
  }
  // The calls are named from the start, before a defence is chosen.
  CaptionCallLabels();
  CoverageFrame = At(15120, 4740, 2100, 1980, "Coverage");
  Place(CoverageList, 15200, 4980, 1940, 1660);
  // The defence's option labels: captions in white over the frame, labels in the plain look.
  const auto whiteCaption = [](double left, double top, double wide, const char* text) {
    Control c = At(left, top, wide, 240, text);
    c.ForeColor = kWhite;
    return c;
  };
  // Replaces the whole control, so a tooltip must be assigned after the call, as the lines below
  // do.
  const auto option = [](Control& c, double left, double top, double wide, const char* text) {
    c = At(left, top, wide, 280, text);
    c.Alignment = TextAlign::Center;
    c.Border = true;
    c.BackColor = kPlainBackColor;
    c.FontSize = 8;
  };
  ShowCoverageCaption = whiteCaption(17340, 4800, 2085, "Show Coverage");
  const char* const shows[] = {"Tight", "Normal", "Loose"};
  for (int k = 1; k <= 3; ++k) option(ShowCoverLabel[k], 17340 + (k - 1) * 695, 5040, 675, shows[k - 1]);
  ShowCoverLabel[1].ToolTip = ShowCoverLabel[2].ToolTip = ShowCoverLabel[3].ToolTip =
      "Show a fake coverage depth before the snap.";
  SpreadCaption = whiteCaption(17340, 5400, 2085, "Spread");
  option(CoverSpreadLabel[1], 17340, 5640, 1022, "In");
  option(CoverSpreadLabel[2], 18402, 5640, 1022, "Out");
  CoverSpreadLabel[1].ToolTip = " Defend against inside pass routes. ";
  CoverSpreadLabel[2].ToolTip = "Defend against outside pass routes.";
  option(SwapCommand, 17340, 6120, 1022, "Swap");
  option(MatchCommandLabel, 18402, 6120, 1022, "Man Match");
  MatchCommandLabel.ToolTip = "Edit man-to man coverage match-ups.";
  option(CoverLabel, 17340, 6480, 685, "Zone DB");
  CoverLabel.ToolTip = " Select the number of defensive backs to not use in man coverage.";
  const char* const deepTips[] = {" No defensive backs playing deep without a coverage assignment.",
                                  " 1 defensive back playing deep without a coverage assignment.",
                                  " 2 defensive backs playing deep without a coverage assignment.",
                                  " 3 defensive backs playing deep without a coverage assignment."};
  for (int k = 0; k <= 3; ++k) {
    // The temporary text lives until the call returns, by which time it has been stored in the
    // caption.
    option(CoverDeepLabel[k], 18060 + k * 345, 6480, 325, std::to_string(k).c_str());
    CoverDeepLabel[k].ToolTip = deepTips[k];
  }
  Place(CoverList, 240, 8220, 4200, 1080);
  LineCaption = whiteCaption(15120, 6840, 2100, "Line");
  const char* const lines[] = {"In", "Out", "Left", "Right"};
  const char* const lineTips[] = {" Anticipate an inside run. ", " Anticipate an outside run. ",
                                  " Shift the line to the left, anticipating a run to the right. ",
                                  " Shift the line to the right, anticipating a run to the left. "};
  for (int k = 1; k <= 4; ++k) {
    option(DefLinePlayLabel[k], 15120 + (k - 1) * 525, 7080, 505, lines[k - 1]);
    DefLinePlayLabel[k].ToolTip = lineTips[k - 1];
  }
  const char* const styles[] = {"Style", "Agg", "Con"};
  for (int k = 0; k <= 2; ++k) option(StyleLabel[k], 17340 + k * 695, 7080, 675, styles[k]);
  // Overwrites the bordered label the loop has just made at index 0 with a plain white caption;
  // labels 1 and 2 stay as options.
  StyleLabel[0] = whiteCaption(17340, 7100, 675, "Style");
  StyleLabel[1].ToolTip = " Play aggressive defense. ";
  StyleLabel[2].ToolTip = " Play conservative defense. ";
  KeyedCaption = whiteCaption(15120, 7440, 2100, "Keyed");
  Place(KeyList, 15120, 7680, 2100, 1200);
  KeyList.ToolTip = " Key A Runner ";
  DoubledCaption = whiteCaption(17340, 7440, 2085, "Doubled");
  Place(DoubleList, 17340, 7680, 2085, 1200);
  DoubleList.ToolTip = " Double Cover One Or More Receivers ";

  // The situation: a row of lists with their captions, then the checks, usage and test count.
  struct Column {
    // Points at one of the form's own lists, so placing it through the row table moves the real
    // control.
    ListControl* List;
    const char* Caption;
    double Width;
  };
  const Column row1[] = {{&DownList, "Down", 720},       {&ToGoList, "To Go", 720},   {&YardsToGoalList, "To Goal", 840},
                         {&QuarterList, "Quarter", 840}, {&ClockTicksList, "Game Time", 1080},
                         {&GameTempList, "Temp", 780},   {&PrecipList, "Precip", 1500}, {&WindList, "Wind", 1140},
                         {&HashmarkList, "Hashmark", 1020}};
  // Emptied before refilling, so laying out the form again does not add the captions a second
  // time.
  SituationCaptions.clear();
  double left = 4800;
  for (const Column& c : row1) {
    Control caption = At(left, 210, c.Width, 255, c.Caption);
    caption.ForeColor = kWhite;
    SituationCaptions.push_back(caption);
    Place(*c.List, left, 480, c.Width, 1440);
    // Each column starts 90 twips after the previous one ends: 4800, then 4800 + 720 + 90 = 5610,
    // then 6420. Changing one width shifts all columns to its right.
    left += c.Width + 90;
  }
  HomeTeamCheck.Caption = "Offense @ Home";
  // Assigns just the Control part of the box, so its ticked state is kept. The same holds for the
  // slow and hurry boxes.
  static_cast<Control&>(HomeTeamCheck) = At(4800, 2100, 1800, 300, "Offense @ Home");
  ClockFrame = At(4800, 2430, 3000, 660, "Clock (20-25)");
  static_cast<Control&>(SlowCheck) = At(4920, 2700, 1380, 300, "Slow 30-35");
  static_cast<Control&>(HurryCheck) = At(6360, 2700, 1380, 300, "Hurry 10-15");
  for (BoardCheck* box : {&HomeTeamCheck, &SlowCheck, &HurryCheck}) {
    box->ForeColor = kWhite;
    box->BackColor = Rgb(0, 96, 0);
  }
  const Column row2[] = {{&UsageList, "RB/WR Usage", 1500}, {&QBUsageList, "QB Usage", 1500}};
  left = 8040;
  for (const Column& c : row2) {
    Control caption = At(left, 2010, c.Width, 255, c.Caption);
    caption.ForeColor = kWhite;
    SituationCaptions.push_back(caption);
    Place(*c.List, left, 2280, c.Width, 780);
    left += c.Width + 90;
  }
  Control testCaption = At(11400, 2010, 1800, 255, "Test Plays");
  testCaption.ForeColor = kWhite;
  SituationCaptions.push_back(testCaption);
  Place(TestList, 11400, 2280, 1800, 330);

  SSTab1 = At(4680, 3300, 7380, 6120);
  // The blitzers, the spy and the run support stand beside the play lists.
  BlitzFrame = At(12180, 3300, 2700, 6120, "Blitzers");
  BlitzFrame.BackColor = Rgb(0, 96, 0);
  Place(BlitzList, 12300, 3660, 2460, 2520);
  option(BlitzOptionLabel[1], 12300, 6300, 1200, "Delay");
  option(BlitzOptionLabel[2], 13560, 6300, 1200, "Show");
  BlitzOptionLabel[1].ToolTip = "Delay Blitzers";
  BlitzOptionLabel[2].ToolTip = " Show a fake blitz. ";
  QbSpyCaption = whiteCaption(12300, 6780, 2460, "QB Spy");
  Place(QBspyList, 12300, 7020, 2460, 330);
  QBspyList.ToolTip = "Select  A Player To Watch For Quarterback Runs";
  option(RunSupportCheck, 12300, 7560, 2460, "Run___Support");
  RunSupportCheck.ToolTip = " Bring safety close to the line for extra run support. ";
  Label14 = At(4800, 3780, 7140, 255, " Run       Gain  1st   Avg    Td        ");
  Label16 = At(4800, 3780, 7140, 255, " Pass      Comp   Rte   Avg  Int    Td  Att  Sack Run Dump");
  Label14.FontSize = Label16.FontSize = 9;
  // Both lists fill the same rectangle, below headings that also share one place; SSTab1_Click
  // decides which pair is visible.
  Place(RunList, 4800, 4050, 7140, 4860);
  Place(PassList, 4800, 4050, 7140, 4860);
  RunList.FontSize = PassList.FontSize = 9;
  Label25 = At(4800, 9000, 4000, 255, "Double-click to test a play.");
  ExitCommand = At(17940, 8960, 1485, 420, "Exit");
  LayoutMatchups();
}

}  // namespace tf
