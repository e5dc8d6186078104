/*
 * Decides which players a draft may take and who manages each team, and drives the two windows
 * that edit these settings. Each window lays out its controls in design units and then scales them
 * to the screen. The general-managers window keeps the chosen team in DraftOrderTeam and redraws
 * it through DisplayTeam. Manager kinds change in the loaded draft log and are saved by the Ok
 * button, while a priority is written to the team's record at once. The eligibility window copies
 * the league rules into its boxes and stores them on Ok.
 */
#include "draft/GeneralManagers.h"

#include "data/DraftLog.h"
#include "data/Rules.h"
#include "data/TeamFiles.h"
#include "draft/DraftOrder.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Season codes count years from 1850, so code 146 is the 1996 season.
constexpr int kSeasonYearBase = 1850;

// Positions are in design units, so this must run before ScaleControls in Form_Load. Without
// white, colour and weight keep what they had.
void Place(Control& c, double left, double top, double width, double height, double font = 9, bool white = false) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.FontSize = font;
  if (white) {
    c.ForeColor = kWhite;
    c.FontBold = true;
  }
}

// Pixels times twips per pixel give the screen width in twips: 1920 pixels at 15 twips make 28800.
FormScale ScaleDraftForm(const World& w, double designWidth, double designHeight, double factor) {
  const ScreenSize screen = w.services.Screen->Primary();
  return ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX, w.program.ScreenAspectRatio,
                   designWidth, designHeight, factor);
}

}  // namespace

// Both ends of a range are included: with DraftMinAge 21 and DraftMaxAge 0, players of 21 and 40
// pass and one of 20 does not. The season code is turned into a full year first, because the
// limits are full years.
bool IsDraftEligible(const LeagueRulesRecord& rules, const PlayerRecord& player, const StatLine& realLife) {
  const int age = player.Age;
  const int season = realLife.SeasonYearCode + kSeasonYearBase;
  if (rules.DraftMinAge >= 1 && age < rules.DraftMinAge) return false;
  if (rules.DraftMaxAge >= 1 && age > rules.DraftMaxAge) return false;
  if (rules.DraftMinYear >= 1 && season < rules.DraftMinYear) return false;
  if (rules.DraftMaxYear >= 1 && season > rules.DraftMaxYear) return false;
  return true;
}

// The settings are stored from 1, hence k + 1, the same shift PriorityScroll_Change uses when it
// writes. An index outside 0..3 goes to Fault.
int DraftPriority(const World& w, int team, int k) {
  if (k < 0 || k > 3) Fault("draft priority " + std::to_string(k) + " is not 0..3");
  return w.league.TeamMisc[team].GeneralManagerSettings[k + 1];
}

// ---- General managers ----

GeneralManagersForm::GeneralManagersForm(World& w) : w_(w) {
  GMOption[1].Caption = "Human";
  GMOption[2].Caption = "Computer";
  const char* captions[] = {"Offense", "Defense", "Special Teams", "Youth"};
  for (std::size_t k = 0; k < 4; ++k) PriorityLabel[k].Caption = captions[k];
  Menus = {MenuItem{.Name = "ToolsMenu",
                    .Caption = "Tools",
                    .Items = {MenuItem{.Name = "AllHumanGeneralManagers", .Caption = "All Human General Managers"},
                              MenuItem{.Name = "AllComputerGeneralManagers",
                                       .Caption = "All Computer General Managers"}}}};
}

void GeneralManagersForm::Form_Load() {
  Place(Frame1, 240, 120, 8520, 5640, 10, true);
  Place(TeamList, 480, 480, 3120, 5040);
  Place(TeamLabel, 3840, 480, 4680, 480, 12);
  TeamLabel.Alignment = TextAlign::Center;
  TeamLabel.FontBold = true;
  Place(GMFrame, 3840, 1140, 4680, 900, 9, true);
  Place(GMOption[1], 4080, 1500, 1800, 300, 9, true);
  Place(GMOption[2], 6120, 1500, 2160, 300, 9, true);
  Place(PriorityFrame, 3840, 2220, 4680, 3300, 9, true);
  for (std::size_t k = 0; k < 4; ++k) {
    // Each priority takes a row of 720 units: row 2 starts at 2640 + 1440 = 4080, with its bar 300
    // lower.
    const double top = 2640 + 720.0 * static_cast<double>(k);
    Place(PriorityLabel[k], 4080, top, 1800, 285, 9, true);
    Place(PriorityScroll[k], 4080, top + 300, 3480, 255);
    Place(PriorityCountLabel[k], 7680, top + 285, 600, 285, 9, true);
    PriorityCountLabel[k].Alignment = TextAlign::Center;
  }
  Place(Command1, 3720, 5880, 1560, 480, 10);
  // The controls lie below the window's menu bar.
  for (Control* c : {&Frame1, static_cast<Control*>(&TeamList), &TeamLabel, &GMFrame, static_cast<Control*>(&GMOption[1]),
                     static_cast<Control*>(&GMOption[2]), &PriorityFrame, &Command1})
    c->Top += 240;
  for (std::size_t k = 0; k < 4; ++k)
    for (Control* c : {&PriorityLabel[k], static_cast<Control*>(&PriorityScroll[k]), &PriorityCountLabel[k]})
      c->Top += 240;
  // Scaling follows the move below the menu bar, so that the 240 units are scaled too.
  const FormScale scale = ScaleDraftForm(w_, kDesignWidth, kDesignHeight, 0.8);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Frame1, &TeamList, &TeamLabel, &GMFrame, &GMOption[1], &GMOption[2], &PriorityFrame,
                        &Command1});
  for (std::size_t k = 0; k < 4; ++k)
    ScaleControls(scale, {&PriorityLabel[k], &PriorityScroll[k], &PriorityCountLabel[k]});
}

void GeneralManagersForm::Form_Activate() {
  // The log is read before a team is shown, because DisplayTeam takes the manager kinds from it.
  LoadDraftLogRecord(w_);
  const int n = BuildDraftTeamList(w_);
  TeamList.Items.clear();
  // The list box counts from 0 and DraftTeamList from 1; TeamList_Click adds the 1 back.
  for (int i = 1; i <= n; ++i) TeamList.Items.push_back(Trim(w_.league.CityNames[w_.windows.DraftTeamList[i]]) + " ");
  TeamList.ListIndex = -1;
  if (n > 0) TeamList_Click(0);
  DraftOrderTeam = n > 0 ? w_.windows.DraftTeamList[1] : 0;
}

void GeneralManagersForm::Command1_Click() {
  SaveDraftLogRecord(w_);
  Visible = false;
}

void GeneralManagersForm::TeamList_Click(int index) {
  if (index < 0 || index >= w_.windows.ListedTeamCount) return;
  TeamList.ListIndex = index;
  DraftOrderTeam = w_.windows.DraftTeamList[index + 1];
  DisplayTeam();
}

void GeneralManagersForm::GMOption_Click(int index) {
  if (index < 1 || index > 2) return;
  // Buttons 1 and 2 stand for the stored kinds 0 and 1. DisplayTeam then sets both buttons from
  // the stored kind, so they cannot disagree with it.
  if (DraftOrderTeam > 0) w_.league.DraftLogState.GeneralManagerKinds[DraftOrderTeam] = index - 1;
  DisplayTeam();
}

void GeneralManagersForm::PriorityScroll_Change(int k, int value) {
  if (k < 0 || k > 3) return;
  DraftScrollBar& bar = PriorityScroll[static_cast<std::size_t>(k)];
  // A stored priority outside the bar's range is shown as the nearest end, 0 as 1 and 12 as 10.
  bar.Value = std::clamp(value, bar.Min, bar.Max);
  PriorityCountLabel[static_cast<std::size_t>(k)].Caption = std::to_string(bar.Value);
  // DisplayTeam also comes through here to set the bars; without this return, merely showing a
  // team would write its record four times.
  if (showing_ || DraftOrderTeam <= 0) return;
  TeamMiscRecord& misc = w_.league.TeamMisc[DraftOrderTeam];
  misc.GeneralManagerSettings[k + 1] = bar.Value;
  WriteTeamMiscRecord(w_, DraftOrderTeam, misc);
}

void GeneralManagersForm::SetEveryKind(int kind) {
  // Covers the listed teams, in memory; Command1_Click writes the log.
  for (int i = 1; i <= w_.windows.ListedTeamCount; ++i)
    w_.league.DraftLogState.GeneralManagerKinds[w_.windows.DraftTeamList[i]] = kind;
  DisplayTeam();
}

void GeneralManagersForm::DisplayTeam() {
  const int team = DraftOrderTeam;
  if (team <= 0) return;
  const int kind = w_.league.DraftLogState.GeneralManagerKinds[team];
  for (int i = 1; i <= 2; ++i) GMOption[static_cast<std::size_t>(i)].Checked = i == kind + 1;
  const std::string city = RTrim(w_.league.CityNames[team]);
  Frame1.Caption = city + " General Manager";
  TeamLabel.Caption = city;
  const TeamMiscRecord& misc = w_.league.TeamMisc[team];
  TeamLabel.ForeColor = misc.HomeForeColor;
  TeamLabel.BackColor = misc.HomeBackColor;
  showing_ = true;
  for (int k = 0; k <= 3; ++k) PriorityScroll_Change(k, DraftPriority(w_, team, k));
  showing_ = false;
}

// ---- Draft eligibility ----

void DraftEligibilityForm::Form_Load() {
  Place(Frame1, 240, 120, 4320, 1980, 9, true);
  Place(MinLabel, 1680, 420, 1080, 285, 9, true);
  Place(MaxLabel, 3000, 420, 1080, 285, 9, true);
  Place(YearLabel, 480, 780, 1080, 285, 9, true);
  Place(AgeLabel, 480, 1380, 1080, 285, 9, true);
  Place(YearMinText, 1680, 720, 1080, 360);
  Place(YearMaxText, 3000, 720, 1080, 360);
  Place(AgeMinText, 1680, 1320, 1080, 360);
  Place(AgeMaxText, 3000, 1320, 1080, 360);
  Place(Command1, 1800, 2280, 1200, 420, 10);
  const FormScale scale = ScaleDraftForm(w_, kDesignWidth, kDesignHeight, 0.4);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Frame1, &MinLabel, &MaxLabel, &YearLabel, &AgeLabel, &YearMinText, &YearMaxText, &AgeMinText,
                        &AgeMaxText, &Command1});
}

void DraftEligibilityForm::Form_Activate() {
  const LeagueRulesRecord& r = w_.league.LeagueRules;
  YearMinText.Caption = std::to_string(r.DraftMinYear.Get());
  YearMaxText.Caption = std::to_string(r.DraftMaxYear.Get());
  AgeMinText.Caption = std::to_string(r.DraftMinAge.Get());
  AgeMaxText.Caption = std::to_string(r.DraftMaxAge.Get());
}

void DraftEligibilityForm::Command1_Click() {
  LeagueRulesRecord& r = w_.league.LeagueRules;
  // A value beyond a 16-bit field is stored at the field's limit.
  r.DraftMinYear = CInt(Val(YearMinText.Caption));
  r.DraftMaxYear = CInt(Val(YearMaxText.Caption));
  r.DraftMinAge = CInt(Val(AgeMinText.Caption));
  r.DraftMaxAge = CInt(Val(AgeMaxText.Caption));
  // A minimum that is negative or above its maximum drops to 0, which switches that bound off:
  // ages 30 and 25 become 0 and 25.
  if (r.DraftMinYear < 0 || r.DraftMinYear > r.DraftMaxYear) r.DraftMinYear = 0;
  if (r.DraftMaxYear < 0) r.DraftMaxYear = 0;
  if (r.DraftMinAge < 0 || r.DraftMinAge > r.DraftMaxAge) r.DraftMinAge = 0;
  if (r.DraftMaxAge < 0) r.DraftMaxAge = 0;
  SaveRules(w_);
  Visible = false;
}

}  // namespace tf
