/*
 * Keeps the controls and the stored quick defences of one game plan in step. Form_Activate fills
 * the lists and selects the first entry; CustomList_Click then sets QuickDefenseIndex, and
 * DisplayQuickDefense loads that entry into the controls. The other click handlers write to the
 * plan at the same index, so it must be set before they run. Key runner and double coverage
 * compete, and the formation's number of defensive backs decides which of them are open;
 * EnableByBacks and ClearDoubles settle this in the plan as well as on screen.
 */
#include "lineupwindows/QuickDefenseWindow.h"

#include <algorithm>

#include "game/coach/QuickDefenses.h"
#include "model/Services.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// The position in this array is the coverage number stored in the plan, so reordering the names
// would change the meaning of saved plans.
constexpr const char* kCoverages[] = {"Man", "Tight Man", "Loose Man", "Zone", "Short Zone", "Deep Zone"};
constexpr const char* kLines[] = {"Normal", "Inside", "Outside"};

// Numbers 3 to 5 are the last three entries of kCoverages; 0 to 2 are the man coverages, the ones
// that can go with double coverage.
bool ZoneCoverage(int coverage) { return coverage >= 3 && coverage <= 5; }

// Gives 0 when the side is outside 1 to 4 or its team number is outside 1 to kTransferSlot, so
// callers can test for "no plan" before indexing GamePlans.
int PlanTeam(const World& w, int side) {
  if (side < 1 || side > 4) return 0;
  const int team = w.sides[side].SideTeamNumber;
  return team >= 1 && team <= kTransferSlot ? team : 0;
}

// Guards the formation tables against a stored number out of range: 0 or 20 becomes 1, while 16
// stays 16.
int ValidFormation(int f) { return f >= 1 && f <= 16 ? f : 1; }

}  // namespace

QuickDefenseForm::QuickDefenseForm(World& w) : w_(w) {
  static_cast<Control&>(CustomList) = Control{"", "", 120, 120, 3000, 5400};
  Frame1 = Control{"", "", 3300, 120, 5400, 5400};
  DefenseNameLabel = Control{"Defense Name", "", 3480, 420, 2400, 240};
  DefenseNameText = Control{"", "", 3480, 660, 5040, 300};
  FormationLabel = Control{"Formation", "", 3480, 1080, 2400, 240};
  static_cast<Control&>(DefensePlatoonList) = Control{"", "", 3480, 1320, 2400, 300};
  CoverageLabel = Control{"Coverage", "", 6120, 1080, 2400, 240};
  static_cast<Control&>(CoverageList) = Control{"", "", 6120, 1320, 2400, 300};
  BlitzerLabel = Control{"Blitzers", "", 3480, 1740, 2400, 240};
  static_cast<Control&>(BlitzList) = Control{"", "", 3480, 1980, 2400, 2400};
  LineLabel = Control{"Defensive Line", "", 6120, 1740, 2400, 240};
  static_cast<Control&>(DefensiveLineList) = Control{"", "", 6120, 1980, 2400, 300};
  KeyRunnerCheck = Control{"Key Runner", "", 6120, 2460, 2400, 300};
  Double1ReceiverCheck = Control{"Double 1 Receiver", "", 6120, 2820, 2400, 300};
  Double2ReceiversCheck = Control{"Double 2 Receivers", "", 6120, 3180, 2400, 300};
  RunSupportCheck = Control{"Run Support (If available)", "", 6120, 3540, 2400, 300};
  NoteLabel = Control{"Quick Defenses are available during a game from the defensive play calling screen.", "", 3480, 4560,
                 5040, 480};
  DefaultCommand = Control{"Default All", "", 3480, 5760, 1800, 420};
  OkCommand = Control{"Ok", "", 6720, 5760, 1800, 420};
  for (const char* c : kCoverages) CoverageList.Items.emplace_back(c);
  for (const char* l : kLines) DefensiveLineList.Items.emplace_back(l);
}

GamePlanRecord& QuickDefenseForm::Plan() {
  // PlanTeam's 0 is raised to 1, so the reference returned is to a numbered plan even when the
  // side has no valid team.
  return w_.league.GamePlans[std::max(1, PlanTeam(w_, w_.scratch.LoopSide))];
}

int QuickDefenseForm::Backs() const { return w_.program.Formations.FormationDefensiveBacks[ValidFormation(formation_)]; }

void QuickDefenseForm::Form_Activate() {
  const FormationTables& t = w_.program.Formations;
  // The flex formations 1 and 2 are named by the base formation the defending side's plan
  // gives them; outside a game the sides hold no defence, and the window's own plan names them.
  const int defending = w_.game.GameInProgress == "Y" ? PlanTeam(w_, w_.play.DefenseSide) : 0;
  // The names can come from a different plan than the one being edited: during a game the
  // defending side's, while the choices still go to the plan of LoopSide.
  const GamePlanRecord& flex = defending != 0 ? w_.league.GamePlans[defending] : Plan();
  DefensePlatoonList.Items.clear();
  for (int f = 1; f <= 16; ++f) {
    std::string name = t.DefenseFormationNames[f];
    if (f <= 2) {
      const int base = flex.DefFormationBase[f];
      if (base >= 1 && base <= 16) name = LeftAlign(t.DefenseFormationNames[base], 13);
    }
    DefensePlatoonList.Items.push_back(name);
  }
  // The formation list has to be filled by now, because DisplayQuickDefense, reached through
  // CustomList_Click below, selects a formation only when that list has more than one item.
  GamePlanRecord& plan = Plan();
  CustomList.Items.clear();
  for (int q = 1; q <= kQuickDefenses; ++q) {
    // A stored name starting with "6-3" is replaced in the plan itself, not just in the list
    // shown.
    if (plan.QuickDefenseNames[q].Get().substr(0, 3) == "6-3") plan.QuickDefenseNames[q] = "7-1 Diamond";
    CustomList.Items.push_back(Trim(plan.QuickDefenseNames[q].Get()));
  }
  CustomList.ListIndex = 0;
  CustomList_Click();
}

void QuickDefenseForm::CustomList_Click() {
  if (CustomList.ListIndex < 0 || CustomList.ListIndex >= kQuickDefenses) return;
  QuickDefenseIndex = CustomList.ListIndex + 1;
  DisplayQuickDefense();
}

// Clears both double coverages in the plan and on screen together. With disable false the boxes
// keep their enabled state.
void QuickDefenseForm::ClearDoubles(bool disable) {
  GamePlanRecord& plan = Plan();
  const int q = QuickDefenseIndex;
  plan.QuickDefenseDoubleOne[q] = 0;
  plan.QuickDefenseDoubleTwo[q] = 0;
  Double1Value = Double2Value = 0;
  if (disable) Double1ReceiverCheck.Enabled = Double2ReceiversCheck.Enabled = false;
}

// With exactly 4 backs all three boxes open. With 3 or fewer only the key runner remains and the
// doubles are cleared; with 5 or more only the doubles remain and the key runner is cleared. The
// clearing reaches the plan, so looking at an entry can already change it.
void QuickDefenseForm::EnableByBacks(bool uncheckKeyRunner) {
  GamePlanRecord& plan = Plan();
  const int backs = Backs();
  if (backs == 4) {
    KeyRunnerCheck.Enabled = Double1ReceiverCheck.Enabled = Double2ReceiversCheck.Enabled = true;
  } else if (backs <= 3) {
    KeyRunnerCheck.Enabled = true;
    ClearDoubles(true);
  } else {
    plan.QuickDefenseKeyRunner[QuickDefenseIndex] = 0;
    if (uncheckKeyRunner) KeyRunnerValue = 0;
    KeyRunnerCheck.Enabled = false;
    Double1ReceiverCheck.Enabled = Double2ReceiversCheck.Enabled = true;
  }
}

// Reads the plan back into the check values, so it has to run after the conflicting settings have
// been cleared.
void QuickDefenseForm::ShowChecks() {
  const GamePlanRecord& plan = Plan();
  const int q = QuickDefenseIndex;
  KeyRunnerValue = plan.QuickDefenseKeyRunner[q];
  Double1Value = plan.QuickDefenseDoubleOne[q];
  Double2Value = plan.QuickDefenseDoubleTwo[q];
  RunSupportValue = plan.QuickDefenseRunSupport[q];
  const int line = plan.QuickDefenseLine[q];
  // A stored line number above 2 has no list entry and leaves the selection as it was.
  if (line <= 2) DefensiveLineList.ListIndex = line;
}

void QuickDefenseForm::DisplayQuickDefense() {
  GamePlanRecord& plan = Plan();
  const int q = QuickDefenseIndex;
  Frame1.Caption = DefenseNameText.Caption = Trim(plan.QuickDefenseNames[q].Get());
  const int coverage = plan.QuickDefenseCoverage[q];
  if (coverage <= 5) CoverageList.ListIndex = coverage;
  // The formation must be known before the blitz list is rebuilt and before EnableByBacks counts
  // the backs, since both work from formation_.
  formation_ = plan.QuickDefenseFormation[q];
  if (DefensePlatoonList.Items.size() > 1) DefensePlatoonList.ListIndex = ValidFormation(formation_) - 1;
  SetQuickDefenseBlitzList();
  BlitzSelected.fill(false);
  // BlitzList_Click returns at once while this is set, so restoring the stored flags cannot toggle
  // or store them again.
  suppress_ = true;
  for (int r = 1; r <= kBlitzRows; ++r) {
    BlitzerFlags[r] = plan.QuickDefenseBlitzer(r, q);
    if (BlitzerFlags[r] == 1 && r <= static_cast<int>(BlitzList.Items.size())) BlitzSelected[r - 1] = true;
  }
  suppress_ = false;

  // When both doubles are stored, double two wins. For example, with 4 backs, man coverage and no
  // key runner, one = 1 and two = 1 ends as one = 0 and two = 1; with zone coverage both end at 0.
  if (plan.QuickDefenseDoubleTwo[q] != 0) plan.QuickDefenseDoubleOne[q] = 0;
  EnableByBacks(true);
  // A zone coverage has no double coverage, whatever the formation's backs would allow.
  if (ZoneCoverage(coverage)) ClearDoubles(true);
  // This follows EnableByBacks, which may already have set the key runner to 0 for 5 or more
  // backs. A key runner that survives is cut to 1 and then rules out both doubles.
  if (plan.QuickDefenseKeyRunner[q] > 1) plan.QuickDefenseKeyRunner[q] = 1;
  if (plan.QuickDefenseKeyRunner[q] == 1) ClearDoubles(true);
  ShowChecks();
}

void QuickDefenseForm::SetQuickDefenseBlitzList() {
  BlitzerFlags.fill(0);
  BlitzListPlayer.fill(0);
  BlitzList.Items.clear();
  BlitzSelected.fill(false);
  const FormationTables& t = w_.program.Formations;
  const int f = ValidFormation(formation_);
  const Side& side = w_.sides[std::clamp(w_.scratch.LoopSide, 1, 4)];
  int row = 0;
  // Starts behind the linemen: with 4 of them, slots 5 to 11 fill 7 rows. With a single lineman
  // slots 2 to 11 would need 10, so the row limit of 9 ends the loop first.
  for (int slot = t.FormationLinemen[f] + 1; slot <= 11 && row < kBlitzRows; ++slot) {
    ++row;
    const int p = side.DefenseLineups[f][slot];
    BlitzListPlayer[static_cast<std::size_t>(row)] = p;
    // The slot named as free safety in the current play overrides the position from the formation
    // table.
    const std::string position = slot == w_.play.FreeSafetyLineupSlot ? "FS" : t.DefenseSlotPositions[f][slot].Str();
    if (position == "DE" || position == "DT" || position == "DL") continue;
    // An empty or invalid lineup slot still gets an entry with its position, but no name or rush
    // figure; the range check also protects the player arrays from a bad index.
    const bool player = p >= 1 && p <= kPlayersPerTeam;
    std::string entry = position + " " + (player ? side.PlayerLastName[p] : std::string()) + " ";
    const int rush = player ? side.PlayerExtras[p].PassRush : 0;
    if (rush != 0) entry += " " + std::to_string(rush);
    BlitzList.Items.push_back(entry);
  }
  BlitzerFlags.fill(0);
}

void QuickDefenseForm::BlitzList_Click(int index) {
  if (suppress_ || index < 0 || index >= kBlitzRows) return;
  const std::size_t row = static_cast<std::size_t>(index) + 1;
  BlitzerFlags[row] = BlitzerFlags[row] == 0 ? 1 : 0;
  BlitzSelected[static_cast<std::size_t>(index)] = BlitzerFlags[row] == 1;
  GamePlanRecord& plan = Plan();
  // Stores all nine flags, not just the toggled one, so the plan matches BlitzerFlags afterwards.
  for (int r = 1; r <= kBlitzRows; ++r)
    plan.QuickDefenseBlitzer(r, QuickDefenseIndex) = static_cast<std::uint8_t>(BlitzerFlags[static_cast<std::size_t>(r)]);
}

void QuickDefenseForm::DefensePlatoonList_Click() {
  if (DefensePlatoonList.ListIndex < 0 || DefensePlatoonList.ListIndex >= 16) return;
  GamePlanRecord& plan = Plan();
  const int q = QuickDefenseIndex;
  formation_ = DefensePlatoonList.ListIndex + 1;
  plan.QuickDefenseFormation[q] = static_cast<std::uint8_t>(formation_);
  EnableByBacks(true);
  RunSupportValue = plan.QuickDefenseRunSupport[q];
  // The key runner takes precedence: if it is still set after EnableByBacks, the doubles go and
  // the next test fails. Otherwise a remaining double switches the key runner off and closes its
  // box.
  if (plan.QuickDefenseKeyRunner[q] == 1) ClearDoubles(true);
  if (plan.QuickDefenseDoubleOne[q] == 1 || plan.QuickDefenseDoubleTwo[q] == 1) {
    plan.QuickDefenseKeyRunner[q] = 0;
    KeyRunnerValue = 0;
    KeyRunnerCheck.Enabled = false;
  }
  SetQuickDefenseBlitzList();
}

void QuickDefenseForm::CoverageList_Click() {
  if (CoverageList.ListIndex < 0 || CoverageList.ListIndex > 5) return;
  const int coverage = CoverageList.ListIndex;
  Plan().QuickDefenseCoverage[QuickDefenseIndex] = static_cast<std::uint8_t>(coverage);
  // Either reason alone is enough: coverage 4 with 5 backs clears the doubles, and so does
  // coverage 1 with 3 backs.
  if (ZoneCoverage(coverage) || Backs() < 4) {
    ClearDoubles(true);
  } else {
    Double1ReceiverCheck.Enabled = Double2ReceiversCheck.Enabled = true;
  }
}

void QuickDefenseForm::KeyRunnerCheck_Click() {
  GamePlanRecord& plan = Plan();
  const int q = QuickDefenseIndex;
  plan.QuickDefenseKeyRunner[q] = static_cast<std::uint8_t>(KeyRunnerValue != 0 ? 1 : 0);
  KeyRunnerCheck.Enabled = true;
  // More than four backs refuses the key runner, so the value just stored is taken back and the
  // box is reset from the plan below.
  if (Backs() > 4) {
    plan.QuickDefenseKeyRunner[q] = 0;
    KeyRunnerCheck.Enabled = false;
  }
  KeyRunnerValue = plan.QuickDefenseKeyRunner[q];
  if (KeyRunnerValue == 1) {
    ClearDoubles(true);
  } else if (ZoneCoverage(plan.QuickDefenseCoverage[q])) {
    ClearDoubles(true);
  } else {
    // Man coverage without a key runner opens the doubles from 4 backs upward; values already
    // stored for them are left alone.
    Double1ReceiverCheck.Enabled = Double2ReceiversCheck.Enabled = Backs() > 3;
  }
}

void QuickDefenseForm::Double1ReceiverCheck_Click() {
  Plan().QuickDefenseDoubleOne[QuickDefenseIndex] = static_cast<std::uint8_t>(Double1Value != 0 ? 1 : 0);
}

void QuickDefenseForm::Double2ReceiversCheck_Click() {
  Plan().QuickDefenseDoubleTwo[QuickDefenseIndex] = static_cast<std::uint8_t>(Double2Value != 0 ? 1 : 0);
}

void QuickDefenseForm::RunSupportCheck_Click() {
  Plan().QuickDefenseRunSupport[QuickDefenseIndex] = static_cast<std::uint8_t>(RunSupportValue != 0 ? 1 : 0);
}

void QuickDefenseForm::DefensiveLineList_Click() {
  if (DefensiveLineList.ListIndex < 0 || DefensiveLineList.ListIndex > 2) return;
  Plan().QuickDefenseLine[QuickDefenseIndex] = static_cast<std::uint8_t>(DefensiveLineList.ListIndex);
}

void QuickDefenseForm::DefenseNameText_Change() {
  // Only the first 25 characters are stored; the text box itself keeps what was typed.
  Plan().QuickDefenseNames[QuickDefenseIndex] = DefenseNameText.Caption.substr(0, 25);
}

void QuickDefenseForm::DefaultCommand_Click() {
  const std::string q = "Default All Quick Defense?";
  if (w_.services.Prompt->Ask(q, q, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  // The defaults may rename entries, so the name list is rebuilt and the first entry is shown
  // again from the plan.
  DefaultQuickDefenses(w_);
  const GamePlanRecord& plan = Plan();
  CustomList.Items.clear();
  for (int k = 1; k <= kQuickDefenses; ++k) CustomList.Items.push_back(Trim(plan.QuickDefenseNames[k].Get()));
  CustomList.ListIndex = 0;
  CustomList_Click();
}

}  // namespace tf
