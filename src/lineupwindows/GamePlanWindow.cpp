/*
 * Shows and edits the game plan of one team, a record in the league's memory that is reached
 * through Plan(). Form_Load fills the lists and Form_Activate adds what depends on the team;
 * DisplayGamePlan then copies the record into the controls for the chosen down and distance,
 * correcting some out-of-range values on the way. Click handlers write their control back into the
 * record, and those whose change affects other controls call DisplayGamePlan again. The open tab
 * decides which half is shown and whether the shared adjustment lists stand for offense or
 * defense.
 */
#include "lineupwindows/GamePlanWindow.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "data/Folders.h"
#include "data/PictureChoice.h"
#include "data/TeamFiles.h"
#include "game/coach/DefaultGamePlan.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using Grid = SituationGrid GamePlanRecord::*;

// An entry's index is the value stored in the plan, so the order fixes what the bytes mean:
// "Average" is 2.
const std::vector<std::string> kLevels = {"Never", "Below Average", "Average", "Above Average", "Often"};
const std::vector<std::string> kTeamLevels = {"Very Conservative", "Conservative", "Average", "Aggressive",
                                              "Very Aggressive"};

// Parallel to OffOption and kOffOptionLabels: index 5 is the pistol setting in all three, so they
// can only be reordered together.
constexpr Grid kOffOptionFields[GamePlanForm::kOffOptions] = {
    &GamePlanRecord::ShotgunSetting,           &GamePlanRecord::PlayActionSetting, &GamePlanRecord::RunCounterSetting,
    &GamePlanRecord::RunWeakSetting,           &GamePlanRecord::ExtraPassBlockersSetting,
    &GamePlanRecord::PistolSetting,            &GamePlanRecord::HardCountSetting,  &GamePlanRecord::QbOptionSetting};

// "Corner Match" (16) is one plan-wide byte, not a grid.
constexpr int kCornerMatch = 16;
// These constants are positions in kDefOptionFields and DefOption; if the table is reordered they
// have to move with it.
constexpr int kSwapCorners = 14;
constexpr int kRunVsThreeBack = 11;
// The nullptr keeps the place of kCornerMatch, so code that goes through this table has to branch
// on that index before it uses the entry.
constexpr Grid kDefOptionFields[GamePlanForm::kDefOptions] = {
    &GamePlanRecord::Blitz1Setting,        &GamePlanRecord::Blitz2Setting,
    &GamePlanRecord::Blitz3Setting,        &GamePlanRecord::KeyRunnersSetting,
    &GamePlanRecord::DoubleReceiverSetting, &GamePlanRecord::ManCoverageSetting,
    &GamePlanRecord::VaryCoverDepthSetting, &GamePlanRecord::LineSlantSetting,
    &GamePlanRecord::AggressiveSetting,    &GamePlanRecord::ConservativeSetting,
    &GamePlanRecord::QbSpySetting,         &GamePlanRecord::RunVsThreeBackSetting,
    &GamePlanRecord::Blitz4PlusSetting,    &GamePlanRecord::DoubleTwoReceiversSetting,
    &GamePlanRecord::SwapCornersSetting,   &GamePlanRecord::SwapEndsSetting,
    nullptr,                               &GamePlanRecord::SwapOutsideLinebackersSetting,
    &GamePlanRecord::DbBlitzSetting};

// Single bytes for the whole plan, not grids by down and distance, in the order of
// SpecialTeamsList and kSpecialTeamsLabels.
U8 GamePlanRecord::*const kSpecialTeamsFields[7] = {
    &GamePlanRecord::OnsideKickSetting,     &GamePlanRecord::SidelinePuntSetting,
    &GamePlanRecord::EndZoneKickReturnSetting, &GamePlanRecord::BlockPuntsSetting,
    &GamePlanRecord::LongFieldGoalSetting,  &GamePlanRecord::DeepPuntReturners,
    &GamePlanRecord::PuntOnEarlyDownsSetting};
constexpr int kDeepPuntReturners = 5;
constexpr int kPuntOnEarlyDowns = 6;

// Builds eleven entries around a neutral middle: index 0 is 50% less, 4 is 10% less, 5 is "No
// Change", 6 is 10% more and 10 is 50% more. The index is what the plan stores.
std::vector<std::string> NextGame(const std::string& less, const std::string& more, bool runFirst) {
  std::vector<std::string> items;
  for (int k = 50; k >= 10; k -= 10)
    items.push_back(runFirst ? "Run " + std::to_string(k) + "% " + less : std::to_string(k) + "% " + less);
  items.emplace_back("No Change");
  for (int k = 10; k <= 50; k += 10)
    items.push_back(runFirst ? "Run " + std::to_string(k) + "% " + more : std::to_string(k) + "% " + more);
  return items;
}

// Shows a stored value in a list: the entry of that index, or no entry when the value lies
// beyond the list (only a damaged plan holds one).
void Show(ListControl& list, int value) {
  list.ListIndex = value >= 0 && value < static_cast<int>(list.Items.size()) ? value : -1;
}

// Turns -1 into 0 and 300 into 255. Handlers that store a list index rule out -1 first, as it
// would otherwise be stored as 0, which is a real entry.
int Byte(int v) { return std::clamp(v, 0, 255); }

// A percentage of a weight in its group, each rounded on its own.
std::string Share(const char* kind, int weight, int sum) {
  // A group whose weights are all 0 is divided by 1 and so shows 0%. Because each share is rounded
  // alone, a group need not add up to 100: three weights of 1 show 33% each, 99% together.
  const int s = sum == 0 ? 1 : sum;
  return std::string(kind) + " " + std::to_string(static_cast<int>(std::floor(weight * 100.0 / s + 0.5))) + "%";
}

// Every one of the 28 situations, or the one chosen.
template <typename F>
void ForSituations(bool all, int toGo, int down, F f) {
  // f receives the to-go bucket first and the down second, the same order in which
  // SituationGrid::At is called.
  if (!all) {
    f(toGo, down);
    return;
  }
  for (int d = 1; d <= kDowns; ++d)
    for (int t = 1; t <= kToGoBuckets; ++t) f(t, d);
}

// Moves each cell by one and stops it at 0 or 100 on its own. Steps are therefore not always
// reversible: 99 and 100 raised twice are both 100, and lowered twice they are both 98.
void StepAll(SituationGrid& grid, int step) {
  for (auto& cell : grid.Cells) {
    if (step > 0 && cell < 100) cell = cell + 1;
    if (step < 0 && cell != 0) cell = cell - 1;
  }
}

}  // namespace

const std::array<const char*, GamePlanForm::kOffOptions> GamePlanForm::kOffOptionLabels = {
    "Shotgun", "Play Action", "Run Counter", "Run Weak", "Extra Pass Blockers", "Pistol", "Hard Count",
    "QB Option Plays"};
const std::array<const char*, GamePlanForm::kDefOptions> GamePlanForm::kDefOptionLabels = {
    "Blitz 1",      "Blitz 2",      "Blitz 3",         "Key Runners", "Dble Receivers", "Man Coverage",
    "Vary Cover Depth", "Line Slant", "Aggressive",    "Conservative", "QB Spy",        "Run% vs 3-RB",
    "Blitz 4+",     "Dble 2 Receivers", "Swap CB's",   "Swap DE's",   "Corner Match",   "Swap OLB's",
    "DB Blitz"};
const std::array<const char*, 7> GamePlanForm::kSpecialTeamsLabels = {
    "Onside Kick", "Sideline Punt", "End Zone Kick Returns", "Block Punts", "Attempt Long Field Goals",
    "Deep Punt Returners", "Punt On Early Downs"};

GamePlanForm::GamePlanForm(World& w) : w_(w) {
  OffRunScroll.Caption = "Run%";
  Command2.Caption = "-";
  Command3.Caption = "+";
  Command4.Caption = "Default Offense";
  Command5.Caption = "Default Defense";
  Command6.Caption = "Offense Spreadsheet";
  SetQuickDefenseCommand.Caption = "Set Quick Defenses";
  SetQuickDefenseCommand.ToolTip = "Quick Defenses are available during a game from the defensive play calling screen.";
  GeneralManagerCheck.Caption = "Computer GM";
  GeneralManagerCheck.ToolTip = " Allow computer general manager to make roster changes. ";
  ShotGunHumanCoachCheck.Caption = "Shotgun";
  LockShotgunCheck.Caption = "Stay In Shotgun Next Play";
  ApplyOffensiveChangesToAllSituationsCheck.Caption = "Apply Changes To All Downs And Distances";
  ApplyDefensiveChangesToAllSituationsCheck.Caption = "Apply Changes To All Downs And Distances";
  ApplyOverrideToHumanCoachCheck.Caption = "Apply Override To Human Team";
  MiddleGuardCheck.Caption = "Middle Guard - Position #3 DL in 5 man line as MG.";
  MiddleGuardCheck.ToolTip = " Play the #3 defensive lineman in a 5-man line as a middle guard. ";
  for (int n = 0; n < kOffOptions; ++n) OffOption[static_cast<std::size_t>(n)].Items = kLevels;
  // Shotgun alone gets a sixth entry, so its stored value may be 5 where the other options end at
  // 4.
  OffOption[0].Items.emplace_back("Always");
  IformationList.Items = kLevels;
  DefaultRbsetList.Items = {"Pro Set", "I Formation"};
  FullHouseBackfieldList.Items = {"T Formation", "Wishbone", "Single Wing", "Notre Dame Box"};
  NextGameOffenseRunList.Items = NextGame("Less", "More", true);
  NextGameDefenseRunList.Items = NextGame("Less Run Defense", "More Run Defense", false);
  for (int n = 0; n < kDefOptions; ++n) DefOption[static_cast<std::size_t>(n)].Items = kLevels;
  // Replaces the five levels that the loop above gave to every option, so these two assignments
  // must follow it.
  DefOption[kRunVsThreeBack].Items = {"No Change", "+ 10%", "+ 20%", "+ 30%", "+ 40%"};
  DefOption[kCornerMatch].Items = {"By Rate", "By Left\\Right"};
  const char* tips[kDefOptions] = {" Blitz 1 ", " Blitz 2 ", " Blitz 3 ", "", "", " Play Man Coverage. ", "", "", "",
                                   "", "", "", " Blitz 4 or more ", "", " Swap Cornerbacks ", " Swap Defensive Ends ",
                                   (" Preferred Method Of Matching Top 2 Corners Against Receivers. Base on rating or "
                                    "left to right across the formation. "),
                                   " Swap Outside Linebackers ", " Blitz Defenive Back "};
  for (int n = 0; n < kDefOptions; ++n) {
    DefOption[static_cast<std::size_t>(n)].Caption = kDefOptionLabels[static_cast<std::size_t>(n)];
    DefOption[static_cast<std::size_t>(n)].ToolTip = tips[n];
  }
  for (int n = 0; n < kOffOptions; ++n) OffOption[static_cast<std::size_t>(n)].Caption = kOffOptionLabels[static_cast<std::size_t>(n)];
  RankCoverList.Items = {"Catch Rating", "Receiving Avg", "Catch\\Avg Blend", "Blend - Lean Rating",
                         "Blend - Lean Average"};
  // This list and the to-go list have seven entries each, and their indices address
  // FourthDownTable as to-go + 7 * position. An entry added to either would break that layout.
  FourthDownFieldPositionList.Items = {"Defense 1 to Goal", "Defense 9 to 2",   "Defense 19 to 10", "Defense 29 to 20",
                                       "Defense 39 to 30",  "Defense 49 to 40", "Own Goal To 50"};
  FourthDownToGoList.Items = {"0 Yards", "1 Yards", "2 Yards", "3 Yards", "4 to 5 Yards", "6 to 9 Yards", "10+ Yards"};
  FourthDownList.Items = {"Very Conservative", "Conservative", "Average", "Aggressive ", "Very Aggressive "};
  SpecialTeamsList[kPuntOnEarlyDowns].Items = {"Never", "Occasionally", "Often"};
  for (int n = 0; n < 7; ++n) SpecialTeamsList[static_cast<std::size_t>(n)].Caption = kSpecialTeamsLabels[static_cast<std::size_t>(n)];
  FieldPositionList.Items = {"Offense Goal to 9", "Offense 10 to 50", "Defense 49 to 20",
                             "Defense 19 to 10",  "Defense 9 to 2",   "Defense 1"};
}

// Yields an index that is valid for GamePlans whatever the scratch fields hold: a side outside
// 1..4, or a team number outside 1..kTransferSlot, falls back to team 1.
int GamePlanForm::PlanTeam() const {
  const int side = w_.scratch.LoopSide;
  if (side < 1 || side > 4) return 1;
  const int team = w_.sides[side].SideTeamNumber;
  return team >= 1 && team <= kTransferSlot ? team : 1;
}

// Looks the team up through LoopSide at every call, not through TeamNumber. A change of LoopSide
// between two calls makes the second return another team's record.
GamePlanRecord& GamePlanForm::Plan() { return w_.league.GamePlans[PlanTeam()]; }

// An index beyond the four sides is moved to the nearest one: 0 reads side 1 and 7 reads side 4.
int GamePlanForm::SeasonYear() const { return w_.sides[std::clamp(w_.scratch.LoopSide, 1, 4)].SideTeamHeader.SeasonYear; }

bool GamePlanForm::Ask(const std::string& question) {
  return w_.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Question) == MsgYes;
}

std::string GamePlanForm::OffenseLabel(int k) const {
  const auto& names = w_.program.Formations.OffenseFormationNames;
  // Formations 1 and 2 are flexible ones, named after the base formation set in the plan. With a
  // base of 5, formation 2 reads as the name of formation 5 padded to 13 characters, then " FLEX
  // 2". A base outside 1..13 falls back to the formation's own name.
  if (k > 2) return names[k];
  const int base = w_.league.GamePlans[PlanTeam()].OffFormationBase[k];
  return LeftAlign(names[base >= 1 && base <= 13 ? base : k], 13) + " FLEX " + std::to_string(k);
}

std::string GamePlanForm::DefenseLabel(int k) const {
  const auto& names = w_.program.Formations.DefenseFormationNames;
  // Works as OffenseLabel does, but a base may run to 16, the number of defensive formations.
  if (k > 2) return names[k];
  const int base = w_.league.GamePlans[PlanTeam()].DefFormationBase[k];
  return LeftAlign(names[base >= 1 && base <= 16 ? base : k], 13) + " FLEX " + std::to_string(k);
}

void GamePlanForm::Form_Load() {
  Hourglass = true;
  // A texture that is not there, or cannot be shown, leaves the window's own background.
  const std::string texture = InProgramFolder(w_, kTexturePicture);
  if (w_.services.Pictures->CanShow(texture)) BackgroundPicture = texture;
  SetPlatoonLists();
  // Man coverage gets texts with percentages in place of the common levels. There are still five,
  // so stored values 0 to 4 keep their places.
  DefOption[5].Items = {"Never", "Below Avg(50%)", "Average(75%)", "Above Avg(85%)", "Often(99%)"};
  // In these two lists the index is the minimum itself, "7+" being entry 7, so the click handlers
  // store it without an offset.
  for (int k = 0; k <= 10; ++k) CoverTightEndWithCbRatingMinimumList.Items.push_back(std::to_string(k) + "+");
  for (int k = 0; k <= 20; ++k) CoverTightEndWithCbAverageMinimumList.Items.push_back(std::to_string(k) + "+");
  ImportantNoteLabel.Caption =
      "Important Note: The computer coach uses default settings based on personnel,down and distance, field "
      "position, game time, and score. Your settings alter these default coach settings.  The default coach setting "
      "is 'average'. For example, the average recent pro team may blitz more than 30% of the time on 3rd and long "
      "but less than 10% on 3rd and inches. Changing the setting from average to something different will alter "
      "these percentages.";
  // Set before FillAdjustmentLists, which words its entries by the open tab.
  CoachTab = OffenseTab;
  for (int n = 0; n < 5; ++n) SpecialTeamsList[static_cast<std::size_t>(n)].Items = kTeamLevels;
  SpecialTeamsList[kDeepPuntReturners].Items = {"1 Man Deep", "2 Men Deep"};
  DownList.Items = {"1st Down", "2nd Down", "3rd Down", "4th Down"};
  ToGoList.Items = {"0 to 1 yard",   "2 to 3 yards",   "4 to 5 yards", "6 to 8 yards",
                    "9 to 11 yards", "12 to 15 yards", "16+ yards"};
  ToGoBucketLabels = {"0 to 1 yards",  "2 to 3 yards",   "4 to 5 yards", "6 to 8 yards",
                      "9 to 11 yards", "12 to 15 yards", "16+ yards"};
  GoallineList.Items.clear();
  // Starts at 1, so an entry's index is one below the yard line it stands for; ShowDefense and
  // GoallineList_Click convert between the two.
  for (int k = 1; k <= 99; ++k) GoallineList.Items.push_back(std::to_string(k));
  TimeList.Items = {"1st Half",           "1st Half, under 3 minutes", "3rd Quarter",
                    "4th Quarter",        "4th Quarter, under 6 min",  "4th Quarter, under 3 min",
                    "4th Quarter, under 1 min", "Overtime"};
  ScoreList.Items = {"Tied",
                     "Trailing By 1-3 Pts",
                     "Trailing By 4-7 Pts",
                     "Trailing By 8-14 Pts",
                     "Trailing By 15-21 Pts",
                     "Trailing By 22+ Pts",
                     "Leading By 1-3 Pts",
                     "Leading By 4-7 Pts",
                     "Leading By 8-14 Pts",
                     "Leading By 15-21 Pts",
                     "Leading By 22+ Pts"};
  FillAdjustmentLists();
  FourthDownToGoList.ListIndex = 0;
  FourthDownFieldPositionList.ListIndex = 0;
  // Chosen before the first display, which would otherwise take the first entry; index 4 is "9 to
  // 11 yards". The down is left to DisplayGamePlan, which picks "1st Down" when none is selected.
  ToGoList.ListIndex = 4;
  DisplayGamePlan();
  ResizeDeDizav2007();
  Hourglass = false;
}

void GamePlanForm::ResizeDeDizav2007() {
  // Without a screen service the window keeps the size it has.
  if (w_.services.Screen == nullptr) return;
  const ScreenSize screen = w_.services.Screen->Primary();
  // The screen width goes in as twips: 1920 pixels at 15 twips each make 28800, to be compared
  // with the design size.
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.99, 0.95);
  Width = scale.Width;
  Height = scale.Height;
}

void GamePlanForm::ShowTabFrames() {
  OffenseFrame.Visible = CoachTab == OffenseTab;
  DefenseFrame.Visible = CoachTab == DefenseTab;
  SpecialFrame.Visible = CoachTab == MiscTab;
  // Each button works only on the tab it belongs to; on the Misc tab all three are disabled.
  Command4.Enabled = Command6.Enabled = CoachTab == OffenseTab;
  Command5.Enabled = CoachTab == DefenseTab;
}

void GamePlanForm::Form_Activate() {
  // The Coach menu's export and import handlers check this flag and do nothing while a game is in
  // progress.
  ExportImportEnabled = w_.game.GameInProgress != "Y";
  const int team = PlanTeam();
  TeamButton.Caption = RTrim(w_.sides[std::clamp(w_.scratch.LoopSide, 1, 4)].SideTeamHeader.City.Get());
  TeamButton.ForeColor = w_.league.TeamMisc[team].HomeForeColor;
  TeamButton.BackColor = w_.league.TeamMisc[team].HomeBackColor;
  TeamLabelShape.ForeColor = TeamButton.ForeColor;
  TeamLabelShape.BackColor = TeamButton.BackColor;
  TeamButtonFont = Trim(Plan().TeamFontName.Get());
  GeneralManagerCheck.Value = Plan().ComputerGmFlag;
  ShowTabFrames();
  // Made again for each activation, since the labels of formations 1 and 2 depend on the team's
  // plan. It must precede DisplayGamePlan, which selects entries in these lists.
  SetPlatoonLists();
  DisplayGamePlan();
  // Both import lists: every team with a city, by city in character order (an exchange sort
  // that keeps equal cities in slot order).
  std::vector<int> teams;
  for (int t = 1; t <= 192; ++t)
    if (!Trim(w_.league.CityNames[t]).empty()) teams.push_back(t);
  for (std::size_t p = 0; p < teams.size(); ++p)
    for (std::size_t q = p; q < teams.size(); ++q)
      if (w_.league.CityNames[teams[p]] > w_.league.CityNames[teams[q]]) std::swap(teams[p], teams[q]);
  // Runs parallel to the two import lists. Their entries show only a city name, and ImportHalf
  // turns the position clicked into a team slot through this vector.
  ImportTeams = teams;
  ImportOffenseList.Items.clear();
  for (int t : teams) ImportOffenseList.Items.push_back(w_.league.CityNames[t]);
  ImportDefenseList.Items = ImportOffenseList.Items;
  // No team is selected at first, so the lists do not suggest that an import has been made.
  ImportOffenseList.ListIndex = ImportDefenseList.ListIndex = -1;
}

void GamePlanForm::FillAdjustmentLists() {
  const bool defense = CoachTab == DefenseTab;
  const std::string run = defense ? "Guess Run " : "Run ";
  const std::string pass = defense ? "Guess Pass " : "Pass ";
  // The index is the stored code: 0 is no change, 1 to 3 are 10, 20 and 30% more run, and 4 to 6
  // the same for pass. Only the special list goes on, with 7 for must run and 8 for must pass.
  FieldPositionAdjustmentList.Items = {"No Change"};
  for (int k = 10; k <= 30; k += 10) FieldPositionAdjustmentList.Items.push_back(run + std::to_string(k) + "% more");
  for (int k = 10; k <= 30; k += 10) FieldPositionAdjustmentList.Items.push_back(pass + std::to_string(k) + "% more");
  SpecialAdjustmentList.Items = FieldPositionAdjustmentList.Items;
  SpecialAdjustmentList.Items.push_back(defense ? "Must Guess Run" : "Must Run");
  SpecialAdjustmentList.Items.push_back(defense ? "Must Guess Pass" : "Must Pass");
  // The selection is dropped because the same code now belongs to the other half of the plan; the
  // user picks a position or a time and score again to see it.
  FieldPositionAdjustmentList.ListIndex = SpecialAdjustmentList.ListIndex = -1;
}

void GamePlanForm::CoachTab_Click(int tab) {
  if (tab < OffenseTab || tab > MiscTab) return;
  // Set first: all the calls below read CoachTab to decide what to show and how to word it.
  CoachTab = tab;
  ShowTabFrames();
  DownAndDistanceFrame.Visible = SpecialSituationFrame.Visible = true;
  if (CoachTab == MiscTab) SpecialSituationFrame.Visible = false;
  FillAdjustmentLists();
  SetPlatoonLists();
  DisplayGamePlan();
}

void GamePlanForm::SetPlatoonLists() {
  FreeSafetyPlatoon.Items.clear();
  // Unlike the override and special lists, this one has no "No Change" entry, so formation k is at
  // index k - 1.
  for (int k = 1; k <= 16; ++k) FreeSafetyPlatoon.Items.push_back(DefenseLabel(k));
  std::vector<std::string> off, def;
  for (int k = 1; k <= 13; ++k) off.push_back(OffenseLabel(k));
  for (int k = 1; k <= 16; ++k) def.push_back(DefenseLabel(k));
  // Lists 1 to 5 match the plan's platoons 1 to 5; element 0 of the arrays is not filled here.
  for (int i = 1; i <= 5; ++i) {
    OffPlatoonList[static_cast<std::size_t>(i)].Items = off;
    DefPlatoonList[static_cast<std::size_t>(i)].Items = def;
  }
  DefaultAllDefenseOption.Items = def;
  OffenseFormationOverrideList.Items.clear();
  for (int k = 1; k <= 13; ++k) OffenseFormationOverrideList.Items.push_back(w_.program.Formations.OffenseFormationNames[k]);
  // With "No Change" at index 0, the index of every other entry equals its formation number, and
  // it can be stored as it is.
  DefenseFormationOverrideList.Items = {"No Change"};
  DefenseFormationOverrideList.Items.insert(DefenseFormationOverrideList.Items.end(), def.begin(), def.end());
  SpecialPlatoonList.Items = {"No Change"};
  // On the Misc tab neither line applies, and the list keeps "No Change" as its only entry.
  if (CoachTab == OffenseTab) SpecialPlatoonList.Items.insert(SpecialPlatoonList.Items.end(), off.begin(), off.end());
  if (CoachTab == DefenseTab) SpecialPlatoonList.Items.insert(SpecialPlatoonList.Items.end(), def.begin(), def.end());
  DefaultAllOffenseOption.Items.clear();
  DefaultAllOffenseOption.Text.clear();
  if (CoachTab == OffenseTab) DefaultAllOffenseOption.Items = off;
}

// Shows the settings that hold for the whole plan. It also corrects the record as it goes, so
// merely displaying a plan can change it.
void GamePlanForm::ShowPlanWide() {
  GamePlanRecord& plan = Plan();
  Show(FullHouseBackfieldList, plan.FullHouseBackfield);
  // Values above 10 are reset to 0, "Never". A value from 3 to 10 stays in the record, and Show
  // selects no entry for it.
  if (plan.PuntOnEarlyDownsSetting > 10) plan.PuntOnEarlyDownsSetting = 0;
  Show(SpecialTeamsList[kPuntOnEarlyDowns], plan.PuntOnEarlyDownsSetting);
  MiddleGuardCheck.Enabled = SeasonYear() < 1960;
  // For a season of 1960 or later the option is cleared in the record itself, not just greyed out.
  if (!MiddleGuardCheck.Enabled) plan.MiddleGuardOption = 0;
  MiddleGuardCheck.Value = plan.MiddleGuardOption != 0 ? 1 : 0;
  // The marker 99 tells that LockShotgun already holds a real choice. Without it the season
  // decides once: 1979 and earlier start with 0, 1980 and later with 1. From then on the user's
  // own setting survives every display.
  if (plan.LockShotgunMarker != 99) {
    plan.LockShotgunMarker = 99;
    plan.LockShotgun = SeasonYear() <= 1979 ? 0 : 1;
  }
  LockShotgunCheck.Value = plan.LockShotgun != 0 ? 1 : 0;
  Show(NextGameOffenseRunList, plan.NextGameOffenseAdjust);
  Show(NextGameDefenseRunList, plan.NextGameDefenseAdjust);
  // These two lists act as commands for setting every formation, so they show no current value.
  DefaultAllOffenseOption.Text.clear();
  DefaultAllDefenseOption.Text.clear();
  DefaultAllOffenseOption.ListIndex = DefaultAllDefenseOption.ListIndex = -1;
}

void GamePlanForm::DisplayGamePlan() {
  if (DownList.Items.empty()) return;  // not made yet
  Hourglass = true;
  if (DownList.ListIndex < 0) DownList.ListIndex = 0;
  if (ToGoList.ListIndex < 0) ToGoList.ListIndex = 0;
  const std::string d = DownList.Items[static_cast<std::size_t>(DownList.ListIndex)];
  const std::string t = ToGoList.Items[static_cast<std::size_t>(ToGoList.ListIndex)];
  const std::string situation = d + ", " + t;
  Frame1.Caption = "Defense: " + situation;
  OffensiveOptionsFrame.Caption = "Offensive Options: " + situation;
  DefensiveOptionsFrame.Caption = "Defensive Options: " + situation;
  RushingPreferencesFrame.Caption = "Rushing: " + situation;
  PassingPreferencesFrame.Caption = "Passing: " + situation;
  StandardOffenseFrame.Caption = "Offense: " + situation;
  // Cuts the word for yards: "3rd Down, 4 to 5 yards" loses five characters and, once trimmed,
  // ends in "4 to 5". With the singular "0 to 1 yard" the five include the blank, which gives "0
  // to 1".
  ShotGunHumanCoachCheck.Caption = "Shotgun " + Trim(situation.substr(0, situation.size() - 5));
  ShowPlanWide();
  DownAndDistanceFrame.Visible = CoachTab != MiscTab;
  Show(DefaultRbsetList, Plan().DefaultTwoBackSet);
  // The Offense tab shows the offense and returns, the Defense tab skips this block, and the Misc
  // tab runs through both halves and then ShowMisc.
  if (CoachTab != DefenseTab) {
    ShowOffense();
    if (FourthDownToGoList.ListIndex < 0) FourthDownToGoList.ListIndex = 0;
    if (FourthDownFieldPositionList.ListIndex < 0) FourthDownFieldPositionList.ListIndex = 0;
    Show(FourthDownList,
         Plan().FourthDownTable.Cells[FourthDownToGoList.ListIndex + 7 * FourthDownFieldPositionList.ListIndex]);
    if (CoachTab == OffenseTab) {
      Hourglass = false;
      return;
    }
  }
  ShowDefense();
  if (CoachTab == MiscTab) ShowMisc();
  Hourglass = false;
}

void GamePlanForm::ShowOffense() {
  GamePlanRecord& plan = Plan();
  const int down = DownList.ListIndex + 1, toGo = ToGoList.ListIndex + 1;
  OffRunScroll.Value = plan.OffRunPercent.At(toGo, down);
  OffRunLabel.Caption = " Run " + std::to_string(OffRunScroll.Value) + "% ";
  static constexpr const char* kRuns[] = {"Draw", "Inside", "Outside", "Trick"};
  static constexpr const char* kPasses[] = {"Screen", "Short", "Medium", "Long", "Bomb", "Trick"};
  int runSum = 0, passSum = 0;
  for (int r = 1; r <= 4; ++r) {
    // A reference into the record, so the cut to 100 below is kept in the plan, and the sum and
    // the scroll bar work with the same number.
    U8& cell = plan.OffRunPrefs[r].At(toGo, down);
    if (cell > 100) cell = 100;
    OffRunPrefScroll[static_cast<std::size_t>(r - 1)].Value = cell;
    runSum += cell;
  }
  for (int r = 1; r <= 6; ++r) {
    U8& cell = plan.OffPassPrefs[r].At(toGo, down);
    if (cell > 100) cell = 100;
    OffPassPrefScroll[static_cast<std::size_t>(r - 1)].Value = cell;
    passSum += cell;
  }
  for (int i = 1; i <= 5; ++i) {
    U8& cell = plan.OffPlatoons[i].At(toGo, down);
    // A formation number beyond the 13 is replaced by formation 1 in the record. List entries
    // count from 0, so formation 5 selects entry 4.
    if (cell > 13) cell = 1;
    OffPlatoonList[static_cast<std::size_t>(i)].ListIndex = cell - 1;
  }
  // Comes after the loops because each share needs its group's full sum. Weights of 20, 60, 40 and
  // 0 add up to 120 and show as 17%, 50%, 33% and 0%.
  for (int r = 0; r < 4; ++r)
    RunPreLabel[static_cast<std::size_t>(r)].Caption = Share(kRuns[r], OffRunPrefScroll[static_cast<std::size_t>(r)].Value, runSum);
  for (int r = 0; r < 6; ++r)
    PassPreLabel[static_cast<std::size_t>(r)].Caption =
        Share(kPasses[r], OffPassPrefScroll[static_cast<std::size_t>(r)].Value, passSum);
  ShotGunHumanCoachCheck.Value = plan.HumanShotgunFlags.At(toGo, down) != 0 ? 1 : 0;
  for (int n = 0; n < kOffOptions; ++n) Show(OffOption[static_cast<std::size_t>(n)], (plan.*kOffOptionFields[n]).At(toGo, down));
  U8& other = plan.OtherTwoBackSetting.At(toGo, down);
  // A value past the five levels becomes 2, "Average".
  if (other > 4) other = 2;
  Show(IformationList, other);
}

void GamePlanForm::ShowDefense() {
  GamePlanRecord& plan = Plan();
  const int down = DownList.ListIndex + 1, toGo = ToGoList.ListIndex + 1;
  ApplyOverrideToHumanCoachCheck.Value = plan.ApplyOverrideToHuman != 0 ? 1 : 0;
  Show(RankCoverList, plan.RankCover);
  Show(CoverTightEndWithCbRatingMinimumList, plan.CoverTeWithCbRatingMin);
  Show(CoverTightEndWithCbAverageMinimumList, plan.CoverTeWithCbAverageMin);
  for (int i = 1; i <= 5; ++i) {
    U8& cell = plan.DefPlatoons[i].At(toGo, down);
    // Same correction as for the offense, with 16 as the highest formation number.
    if (cell > 16) cell = 1;
    DefPlatoonList[static_cast<std::size_t>(i)].ListIndex = cell - 1;
  }
  static constexpr const char* kCalls[] = {"Basic", "Run", "Pass", "Prevent", "*Goal Line"};
  int sum = 0;
  for (int r = 1; r <= 5; ++r) {
    U8& cell = plan.DefCallPrefs[r].At(toGo, down);
    // Written through to the plan before it is added, so no call can weigh more than 100 in the
    // shares below.
    if (cell > 100) cell = 100;
    DefPrefScroll[static_cast<std::size_t>(r - 1)].Value = cell;
    sum += cell;
  }
  for (int r = 0; r < 5; ++r)
    DefPreLabel[static_cast<std::size_t>(r)].Caption = Share(kCalls[r], DefPrefScroll[static_cast<std::size_t>(r)].Value, sum);
  for (int n = 0; n < kDefOptions; ++n) {
    ListControl& list = DefOption[static_cast<std::size_t>(n)];
    // The corner match has no grid and a null table entry, so it has to be picked out before the
    // pointer is used.
    const int value = n == kCornerMatch ? plan.CornerMatch : (plan.*kDefOptionFields[n]).At(toGo, down);
    Show(list, value);
    // For these two a value outside the list shows the first entry instead of none; the record
    // keeps its value until the user clicks.
    if ((n == kSwapCorners || n == kRunVsThreeBack) && list.ListIndex < 0) list.ListIndex = 0;
  }
  const int goal = plan.GoalLineInside;
  // A stored 10 selects entry 9, 0 selects nothing, and anything above 99 shows the first entry.
  GoallineList.ListIndex = goal > 99 ? 0 : goal - 1;
}

void GamePlanForm::ShowMisc() {
  const GamePlanRecord& plan = Plan();
  // Covers only the first five lists; the early-down punt setting is already shown by
  // ShowPlanWide.
  for (int n = 0; n < 5; ++n) Show(SpecialTeamsList[static_cast<std::size_t>(n)], plan.*kSpecialTeamsFields[n]);
  // Stored as the number of returners, 1 or 2, while the list counts from 0.
  Show(SpecialTeamsList[kDeepPuntReturners], plan.DeepPuntReturners - 1);
}

// ---- Offense tab ------------------------------------------------------------------------------

void GamePlanForm::OffOption_Click(int n) {
  if (n < 0 || n >= kOffOptions) return;
  const int value = OffOption[static_cast<std::size_t>(n)].ListIndex;
  if (value < 0) return;
  GamePlanRecord& plan = Plan();
  // With the box checked the one choice is written to all 28 situations, otherwise only to the one
  // selected.
  ForSituations(ApplyOffensiveChangesToAllSituationsCheck.Value != 0, ToGoList.ListIndex + 1, DownList.ListIndex + 1,
                [&](int t, int d) { (plan.*kOffOptionFields[n]).At(t, d) = Byte(value); });
}

void GamePlanForm::IformationList_Click() {
  if (IformationList.ListIndex < 0) return;
  // Writes the selected situation only; the apply-to-all box is not consulted here.
  Plan().OtherTwoBackSetting.At(ToGoList.ListIndex + 1, DownList.ListIndex + 1) = Byte(IformationList.ListIndex);
}

void GamePlanForm::ShotGunHumanCoachCheck_Click() {
  Plan().HumanShotgunFlags.At(ToGoList.ListIndex + 1, DownList.ListIndex + 1) = Byte(ShotGunHumanCoachCheck.Value);
}

void GamePlanForm::OffPlatoonList_Click(int i) {
  if (i < 1 || i > 5 || OffPlatoonList[static_cast<std::size_t>(i)].ListIndex < 0) return;
  // The plan stores formation numbers from 1, so entry 0 is written as 1; ShowOffense subtracts it
  // again.
  Plan().OffPlatoons[i].At(ToGoList.ListIndex + 1, DownList.ListIndex + 1) =
      Byte(OffPlatoonList[static_cast<std::size_t>(i)].ListIndex + 1);
}

void GamePlanForm::OffRunScroll_Change() {
  const int value = std::clamp(OffRunScroll.Value, 0, 100);
  Plan().OffRunPercent.At(ToGoList.ListIndex + 1, DownList.ListIndex + 1) = Byte(value);
  // Only this caption depends on the value, so the window is not displayed anew, as it is after a
  // change of a preference weight.
  OffRunLabel.Caption = " Run " + std::to_string(value) + "% ";
}

void GamePlanForm::OffRunPrefScroll_Change(int k) {
  if (k < 0 || k > 3) return;
  Plan().OffRunPrefs[k + 1].At(ToGoList.ListIndex + 1, DownList.ListIndex + 1) =
      Byte(std::clamp(OffRunPrefScroll[static_cast<std::size_t>(k)].Value, 0, 100));
  // A changed weight alters the group's sum and with it the percentage of every kind in the group,
  // so all captions have to be worked out again.
  DisplayGamePlan();
}

void GamePlanForm::OffPassPrefScroll_Change(int k) {
  if (k < 0 || k > 5) return;
  // Scroll bars count from 0 and the record's pass kinds from 1: bar 3, "Long", is
  // OffPassPrefs[4].
  Plan().OffPassPrefs[k + 1].At(ToGoList.ListIndex + 1, DownList.ListIndex + 1) =
      Byte(std::clamp(OffPassPrefScroll[static_cast<std::size_t>(k)].Value, 0, 100));
  DisplayGamePlan();
}

void GamePlanForm::DefaultRbsetList_Click() {
  if (DefaultRbsetList.ListIndex >= 0) Plan().DefaultTwoBackSet = Byte(DefaultRbsetList.ListIndex);
}

void GamePlanForm::FullHouseBackfieldList_Click() {
  if (FullHouseBackfieldList.ListIndex >= 0) Plan().FullHouseBackfield = Byte(FullHouseBackfieldList.ListIndex);
}

void GamePlanForm::NextGameOffenseRunList_Click() {
  if (NextGameOffenseRunList.ListIndex >= 0)
    Plan().NextGameOffenseAdjust = static_cast<std::int16_t>(NextGameOffenseRunList.ListIndex);
}

void GamePlanForm::LockShotgunCheck_Click() { Plan().LockShotgun = Byte(LockShotgunCheck.Value); }

void GamePlanForm::Command3_Click() {
  // Raises the run percentage of all 28 situations by one, not only the one on display.
  // Command2_Click is its counterpart.
  StepAll(Plan().OffRunPercent, +1);
  DisplayGamePlan();
}

void GamePlanForm::Command2_Click() {
  StepAll(Plan().OffRunPercent, -1);
  DisplayGamePlan();
}

void GamePlanForm::HigherRunCommand_Click(int k) {
  // Raises one kind of run in every situation, whereas its scroll bar changes only the selected
  // one. An index outside 0..3 changes nothing, and the display is still refreshed.
  if (k >= 0 && k <= 3) StepAll(Plan().OffRunPrefs[k + 1], +1);
  DisplayGamePlan();
}

void GamePlanForm::LowerRunCommand_Click(int k) {
  if (k >= 0 && k <= 3) StepAll(Plan().OffRunPrefs[k + 1], -1);
  DisplayGamePlan();
}

void GamePlanForm::HigherPassCommand_Click(int k) {
  if (k >= 0 && k <= 5) StepAll(Plan().OffPassPrefs[k + 1], +1);
  DisplayGamePlan();
}

void GamePlanForm::LowerPassCommand_Click(int k) {
  if (k >= 0 && k <= 5) StepAll(Plan().OffPassPrefs[k + 1], -1);
  DisplayGamePlan();
}

void GamePlanForm::DefaultAllOffenseOption_Click() {
  const int f = DefaultAllOffenseOption.ListIndex + 1;
  // An empty selection gives f = 0 and ends here, before any question is asked.
  if (f < 1 || f > 13) return;
  if (Ask("Set All Offensive Formations To:  " + w_.program.Formations.OffenseFormationNames[f])) {
    GamePlanRecord& plan = Plan();
    for (int i = 1; i <= 5; ++i)
      for (auto& cell : plan.OffPlatoons[i].Cells) cell = Byte(f);
  }
  // Runs after a refusal too, because it clears the selection in this list.
  DisplayGamePlan();
}

void GamePlanForm::Command4_Click() {
  if (!Ask("Generate Default Offense?")) return;
  // Cleared before ProgramDefaultOffense runs, and only after the user has agreed.
  Plan().BaseOffenseFormation = 0;
  const int saved = w_.scratch.TeamNumber;
  // Points TeamNumber at the window's team for the length of the call; the previous number is put
  // back afterwards.
  w_.scratch.TeamNumber = PlanTeam();
  ProgramDefaultOffense(w_);
  w_.scratch.TeamNumber = saved;
  DisplayGamePlan();
}

void GamePlanForm::Command6_Click() {
  // The callback may be empty. The plan is displayed again in either case.
  if (ShowOffenseSpreadsheet) ShowOffenseSpreadsheet();
  DisplayGamePlan();
}

// ---- Defense tab ------------------------------------------------------------------------------

void GamePlanForm::DefOption_Click(int n) {
  if (n < 0 || n >= kDefOptions) return;
  const int value = DefOption[static_cast<std::size_t>(n)].ListIndex;
  if (value < 0) return;
  GamePlanRecord& plan = Plan();
  // Handled before the table is used, since its entry there is null. It holds for the whole plan,
  // so the apply-to-all box has no bearing on it.
  if (n == kCornerMatch) {
    plan.CornerMatch = Byte(value);
    return;
  }
  ForSituations(ApplyDefensiveChangesToAllSituationsCheck.Value != 0, ToGoList.ListIndex + 1, DownList.ListIndex + 1,
                [&](int t, int d) { (plan.*kDefOptionFields[n]).At(t, d) = Byte(value); });
}

void GamePlanForm::DefPrefScroll_Change(int k) {
  if (k < 0 || k > 4) return;
  Plan().DefCallPrefs[k + 1].At(ToGoList.ListIndex + 1, DownList.ListIndex + 1) =
      Byte(std::clamp(DefPrefScroll[static_cast<std::size_t>(k)].Value, 0, 100));
  // Needed for the same reason as on the offense side: one weight moves the shares of all five
  // calls.
  DisplayGamePlan();
}

void GamePlanForm::DefPlatoonList_Click(int i) {
  if (i < 1 || i > 5 || DefPlatoonList[static_cast<std::size_t>(i)].ListIndex < 0) return;
  Plan().DefPlatoons[i].At(ToGoList.ListIndex + 1, DownList.ListIndex + 1) =
      Byte(DefPlatoonList[static_cast<std::size_t>(i)].ListIndex + 1);
}

void GamePlanForm::GoallineList_Click() {
  // Entry 0 stands for 1, so entry 9 is stored as 10.
  if (GoallineList.ListIndex >= 0) Plan().GoalLineInside = Byte(GoallineList.ListIndex + 1);
}

void GamePlanForm::NextGameDefenseRunList_Click() {
  if (NextGameDefenseRunList.ListIndex >= 0)
    Plan().NextGameDefenseAdjust = static_cast<std::int16_t>(NextGameDefenseRunList.ListIndex);
}

void GamePlanForm::CoverTightEndWithCbRatingMinimumList_Click() {
  if (CoverTightEndWithCbRatingMinimumList.ListIndex >= 0)
    Plan().CoverTeWithCbRatingMin = Byte(CoverTightEndWithCbRatingMinimumList.ListIndex);
}

void GamePlanForm::CoverTightEndWithCbAverageMinimumList_Click() {
  if (CoverTightEndWithCbAverageMinimumList.ListIndex >= 0)
    Plan().CoverTeWithCbAverageMin = Byte(CoverTightEndWithCbAverageMinimumList.ListIndex);
}

void GamePlanForm::RankCoverList_Click() {
  // The rank-cover setting is addressed through TeamNumber, the window's team.
  const int team = w_.scratch.TeamNumber >= 1 && w_.scratch.TeamNumber <= kTransferSlot ? w_.scratch.TeamNumber : PlanTeam();
  if (RankCoverList.ListIndex >= 0) w_.league.GamePlans[team].RankCover = Byte(RankCoverList.ListIndex);
}

void GamePlanForm::ApplyOverrideToHumanCoachCheck_Click() {
  Plan().ApplyOverrideToHuman = Byte(ApplyOverrideToHumanCoachCheck.Value);
}

void GamePlanForm::MiddleGuardCheck_Click() {
  // A disabled box cannot set the option, in line with ShowPlanWide, which clears it for seasons
  // from 1960 on.
  if (MiddleGuardCheck.Enabled) Plan().MiddleGuardOption = Byte(MiddleGuardCheck.Value);
}

void GamePlanForm::OffenseFormationOverrideList_Click() {
  const int f = OffenseFormationOverrideList.ListIndex + 1;
  if (f < 1 || f > 13) return;
  // Choosing an offensive formation writes nothing; it shows the defense stored against it, which
  // the next handler can then replace.
  Show(DefenseFormationOverrideList, Plan().FormationOverrides[f]);
}

void GamePlanForm::DefenseFormationOverrideList_Click() {
  const int f = OffenseFormationOverrideList.ListIndex + 1;
  if (f < 1 || f > 13 || DefenseFormationOverrideList.ListIndex < 0) return;
  // With offensive entry 4 selected, f is 5; defensive entry 7 then stores 7 in
  // FormationOverrides[5]. Entry 0, "No Change", stores 0.
  Plan().FormationOverrides[f] = Byte(DefenseFormationOverrideList.ListIndex);
}

void GamePlanForm::HigherDefCommand_Click(int k) {
  // Applies to the call's weight in every situation; cells already at 100 stay there.
  if (k >= 0 && k <= 4) StepAll(Plan().DefCallPrefs[k + 1], +1);
  DisplayGamePlan();
}

void GamePlanForm::LowerDefCommand_Click(int k) {
  if (k >= 0 && k <= 4) StepAll(Plan().DefCallPrefs[k + 1], -1);
  DisplayGamePlan();
}

void GamePlanForm::DefaultAllDefenseOption_Click() {
  const int f = DefaultAllDefenseOption.ListIndex + 1;
  if (f < 1 || f > 16) return;
  if (Ask("Set All Defensive Formations To: " + w_.program.Formations.DefenseFormationNames[f])) {
    GamePlanRecord& plan = Plan();
    // Overwrites all five defensive platoons in every situation, and only after a Yes.
    for (int i = 1; i <= 5; ++i)
      for (auto& cell : plan.DefPlatoons[i].Cells) cell = Byte(f);
  }
  DisplayGamePlan();
}

void GamePlanForm::SetQuickDefenseCommand_Click() {
  if (ShowQuickDefense) ShowQuickDefense();
}

void GamePlanForm::MGlabel_Click() {
  w_.services.Prompt->Tell(Trim(MiddleGuardCheck.ToolTip) +
                               " Middle guards(MG) will drop into pass coverage when a pass defense is called and "
                               "play at the line in all other situations. \r\r"
                               "MG option is only available for pre-1960 teams.",
                           "Middle Guard");
}

void GamePlanForm::Command5_Click() {
  if (!Ask("Generate Default Defense?")) return;
  Plan().BaseDefenseFormation = 0;
  ProgramDefaultDefense(w_);
  DisplayGamePlan();
}

void GamePlanForm::FreeSafetyPlatoon_Click() {
  const int f = FreeSafetyPlatoon.ListIndex + 1;
  // Remembered so that FreeSafetySlot_Click writes to the formation whose slots are on show,
  // without reading the other list again.
  freeSafetyFormation_ = f;
  FreeSafetySlot.Items.clear();
  FreeSafetySlot.ListIndex = -1;
  const FormationTables& t = w_.program.Formations;
  // Formations with fewer than four defensive backs offer no choice, and the slot list stays
  // empty.
  if (f < 1 || f > 16 || t.FormationDefensiveBacks[f] < 4) return;
  const Side& side = w_.sides[std::clamp(w_.scratch.LoopSide, 1, 4)];
  // Linemen come first in a lineup, then linebackers, then backs. With 4 linemen and 3 linebackers
  // the backs start at slot 8, so slots 8 to 11 are listed.
  const int first = t.FormationLinemen[f] + t.FormationLinebackers[f] + 1;
  for (int s = first; s <= 11; ++s) {
    const int p = side.DefenseLineups[f][s];
    // A slot without a valid player number is still listed, with a blank name; leaving it out
    // would shift the entries after it.
    const std::string name = p >= 1 && p <= kPlayersPerTeam ? side.PlayerLastName[p] : std::string();
    FreeSafetySlot.Items.push_back(Right("  " + t.DefenseSlotPositions[f][s].Str(), 2) + " " + name);
  }
  // The plan keeps the lineup slot: slot 10 with first = 8 selects entry 2. A stored 0 gives a
  // negative index, and Show then selects nothing.
  Show(FreeSafetySlot, Plan().FreeSafetySlots[f] - first);
}

void GamePlanForm::FreeSafetySlot_Click() {
  const int f = freeSafetyFormation_;
  const int index = FreeSafetySlot.ListIndex;
  if (f < 1 || f > 16 || index < 0 || index >= static_cast<int>(FreeSafetySlot.Items.size())) return;
  const FormationTables& t = w_.program.Formations;
  // Reverses the step above: entry 2 behind 4 linemen and 3 linebackers is slot 2 + 4 + 3 + 1 =
  // 10.
  Plan().FreeSafetySlots[f] = Byte(index + t.FormationLinemen[f] + t.FormationLinebackers[f] + 1);
}

// ---- Misc tab and situational adjustments -----------------------------------------------------

void GamePlanForm::FourthDownList_Click() {
  const int i = FourthDownToGoList.ListIndex, j = FourthDownFieldPositionList.ListIndex;
  if (i < 0 || j < 0 || FourthDownList.ListIndex < 0) return;
  // The table is flat with seven to-go entries for each field position: "3 Yards" (3) at "Defense
  // 19 to 10" (2) is cell 3 + 7 * 2 = 17. DisplayGamePlan reads it with the same formula.
  Plan().FourthDownTable.Cells[i + 7 * j] = Byte(FourthDownList.ListIndex);
}

void GamePlanForm::DefaultFourthDownCommand_Click() {
  DefaultFourthDownTable(w_);
  DisplayGamePlan();
  w_.services.Prompt->Tell("Fourth Down Settings Reset!", "Fourth Down Settings Reset!");
}

void GamePlanForm::SpecialTeamsList_Click(int n) {
  if (n < 0 || n > 6) return;
  const int index = SpecialTeamsList[static_cast<std::size_t>(n)].ListIndex;
  if (index < 0) return;
  // The returner list starts at one man, so its entry 0 is stored as 1; the other lists store
  // their index.
  Plan().*kSpecialTeamsFields[n] = Byte(n == kDeepPuntReturners ? index + 1 : index);
}

void GamePlanForm::FieldPositionList_Click() {
  const int k = FieldPositionList.ListIndex;
  // The Misc tab belongs to neither half, so there is no adjustment to show.
  if (k < 0 || k > 5 || CoachTab == MiscTab) return;
  const GamePlanRecord& plan = Plan();
  Show(FieldPositionAdjustmentList, CoachTab == OffenseTab ? plan.OffFieldPositionAdjust[k] : plan.DefFieldPositionAdjust[k]);
}

void GamePlanForm::FieldPositionAdjustmentList_Click() {
  const int k = FieldPositionList.ListIndex;
  // The adjustment is stored by field position, so without one the user is told and nothing is
  // written.
  if (k < 0) {
    const std::string m = "You must specify a field position!";
    w_.services.Prompt->Tell(m, m);
    return;
  }
  const int code = FieldPositionAdjustmentList.ListIndex;
  if (code < 0 || CoachTab == MiscTab) return;
  GamePlanRecord& plan = Plan();
  (CoachTab == OffenseTab ? plan.OffFieldPositionAdjust[k] : plan.DefFieldPositionAdjust[k]) = Byte(code);
}

void GamePlanForm::TimeList_Click() {
  const int i = TimeList.ListIndex, j = ScoreList.ListIndex;
  // Both a time and a score are needed to address a cell; until the second is chosen nothing is
  // shown.
  if (i < 0 || j < 0) return;
  GamePlanRecord& plan = Plan();
  // Codes end at 8 and defensive formations at 16. A value beyond these becomes 0, "No Change", in
  // the record, whichever tab is open.
  if (plan.OffSpecialAdjust.At(i, j) > 8) plan.OffSpecialAdjust.At(i, j) = 0;
  if (plan.DefSpecialPlatoon.At(i, j) > 16) plan.DefSpecialPlatoon.At(i, j) = 0;
  if (CoachTab == OffenseTab) {
    Show(SpecialAdjustmentList, plan.OffSpecialAdjust.At(i, j));
    Show(SpecialPlatoonList, plan.OffSpecialPlatoon.At(i, j));
  } else if (CoachTab == DefenseTab) {
    Show(SpecialAdjustmentList, plan.DefSpecialAdjust.At(i, j));
    Show(SpecialPlatoonList, plan.DefSpecialPlatoon.At(i, j));
  }
}

// Either list can complete the pair, so both run the same lookup.
void GamePlanForm::ScoreList_Click() { TimeList_Click(); }

void GamePlanForm::SpecialAdjustmentList_Click() {
  const int i = TimeList.ListIndex, j = ScoreList.ListIndex;
  // Without both indices there is no cell to write to, so the user is told which choice is needed
  // first.
  if (i < 0 || j < 0) {
    const std::string m = "You must specify a time and score situation!";
    w_.services.Prompt->Tell(m, m);
    return;
  }
  const int code = SpecialAdjustmentList.ListIndex;
  if (code < 0 || CoachTab == MiscTab) return;
  GamePlanRecord& plan = Plan();
  (CoachTab == OffenseTab ? plan.OffSpecialAdjust : plan.DefSpecialAdjust).At(i, j) = Byte(code);
}

void GamePlanForm::SpecialPlatoonList_Click() {
  const int i = TimeList.ListIndex, j = ScoreList.ListIndex;
  if (i < 0 || j < 0) {
    const std::string m = "You must specify a time and score situation!";
    w_.services.Prompt->Tell(m, m);
    return;
  }
  // The list begins with "No Change", so the index is the formation number and goes into the plan
  // without an offset.
  const int code = SpecialPlatoonList.ListIndex;
  if (code < 0 || CoachTab == MiscTab) return;
  GamePlanRecord& plan = Plan();
  (CoachTab == OffenseTab ? plan.OffSpecialPlatoon : plan.DefSpecialPlatoon).At(i, j) = Byte(code);
}

// ---- buttons outside the tabs and the imports --------------------------------------------------

void GamePlanForm::GeneralManagerCheck_Click() { Plan().ComputerGmFlag = Byte(GeneralManagerCheck.Value); }

void GamePlanForm::ImportOffenseList_Click() { ImportHalf(true, ImportOffenseList.ListIndex); }

void GamePlanForm::ImportDefenseList_Click() { ImportHalf(false, ImportDefenseList.ListIndex); }

// Copies one half of another team's plan into the shown one, after asking. The position is an
// index into ImportTeams, and -1, no selection, is ignored.
void GamePlanForm::ImportHalf(bool offense, int position) {
  if (position < 0 || position >= static_cast<int>(ImportTeams.size())) return;
  const int t = ImportTeams[static_cast<std::size_t>(position)];
  if (!Ask(std::string(offense ? "Import Offense From " : "Import Defense From ") + w_.league.CityNames[t] + "?"))
    return;
  // The stored plan of the chosen team, read into the scratch slot; a record the file does
  // not hold, or cannot give, reads as zeros.
  GamePlanRecord& from = w_.league.GamePlans[kTransferSlot];
  // Cleared before the read, so the scratch slot holds nothing of an earlier import.
  from = GamePlanRecord{};
  try {
    // Reads the team's stored record, not its entry in GamePlans, so changes to that team held
    // only in memory are not picked up.
    from = ReadGamePlan(w_, t);
  } catch (const std::exception&) {
    from = GamePlanRecord{};
  }
  GamePlanRecord& to = Plan();
  // Only the fields named below are copied. Settings outside them, such as the two-back set or the
  // next-game adjustments, keep this team's values.
  if (offense) {
    to.OffRunPercent = from.OffRunPercent;
    for (int r = 1; r <= 5; ++r) {
      to.OffPlatoons[r] = from.OffPlatoons[r];
      to.OffRunPrefs[r] = from.OffRunPrefs[r];
      to.OffPassPrefs[r] = from.OffPassPrefs[r];
    }
    for (Grid g : {&GamePlanRecord::ShotgunSetting, &GamePlanRecord::PlayActionSetting, &GamePlanRecord::RunWeakSetting,
                   &GamePlanRecord::RunCounterSetting, &GamePlanRecord::ExtraPassBlockersSetting,
                   &GamePlanRecord::ReservedOffenseGrid})
      to.*g = from.*g;
    to.OffSpecialAdjust = from.OffSpecialAdjust;
    to.OffSpecialPlatoon = from.OffSpecialPlatoon;
    to.OffFieldPositionAdjust = from.OffFieldPositionAdjust;
  } else {
    for (int r = 1; r <= 5; ++r) {
      to.DefPlatoons[r] = from.DefPlatoons[r];
      to.DefCallPrefs[r] = from.DefCallPrefs[r];
    }
    for (Grid g : {&GamePlanRecord::Blitz1Setting, &GamePlanRecord::Blitz2Setting, &GamePlanRecord::Blitz3Setting,
                   &GamePlanRecord::Blitz4PlusSetting, &GamePlanRecord::DbBlitzSetting,
                   &GamePlanRecord::KeyRunnersSetting, &GamePlanRecord::DoubleReceiverSetting,
                   &GamePlanRecord::DoubleTwoReceiversSetting, &GamePlanRecord::ManCoverageSetting,
                   &GamePlanRecord::VaryCoverDepthSetting, &GamePlanRecord::LineSlantSetting,
                   &GamePlanRecord::SwapCornersSetting, &GamePlanRecord::QbSpySetting,
                   &GamePlanRecord::RunVsThreeBackSetting, &GamePlanRecord::SwapEndsSetting,
                   &GamePlanRecord::SwapOutsideLinebackersSetting})
      to.*g = from.*g;
    to.DefSpecialAdjust = from.DefSpecialAdjust;
    to.DefSpecialPlatoon = from.DefSpecialPlatoon;
    to.DefFieldPositionAdjust = from.DefFieldPositionAdjust;
    to.GoalLineInside = from.GoalLineInside;
    to.BaseDefenseFormation = from.BaseDefenseFormation;
    to.FormationOverrides = from.FormationOverrides;
  }
  DisplayGamePlan();
}

}  // namespace tf
