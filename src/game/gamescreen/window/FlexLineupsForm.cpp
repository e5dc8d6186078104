// The flex lineups window: which real formation each flex formation of a club stands for.

#include "game/gamescreen/window/FlexLineupsForm.h"

#include <algorithm>

#include "data/Setup.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// Coordinates are in twips of the unscaled 9600 x 5400 design. A call that gives only the geometry
// also resets the font to 9.75 points, not bold.
void PlaceFlexControl(Control& c, double left, double top, double width, double height, double points = 9.75,
           bool bold = false) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.FontSize = points;
  c.FontBold = bold;
}

// The design width and height of the window, in twips.
constexpr double kDesignWidth = 9600;
constexpr double kDesignHeight = 5400;

}  // namespace

// Lays everything out at design size, fills the lists and scales the result last. No choice is
// selected here: Form_Activate does that from the club's plan, and needs the list rows and
// Label4's caption set here.
void FlexLineupsForm::Form_Load() {
  const FormationTables& tables = w_.program.Formations;
  PlaceFlexControl(TitleLabel, 240, 120, 9120, 360, 12, true);
  TitleLabel.Caption = "Select Preferences For Flexible Formations.";
  TitleLabel.ForeColor = kWhite;
  TitleLabel.Alignment = TextAlign::Center;
  PlaceFlexControl(OffenseFrame, 240, 600, 4440, 1500, 9.75, true);
  OffenseFrame.Caption = " Offensive Formations (1,2) ";
  OffenseFrame.ForeColor = kWhite;
  PlaceFlexControl(DefenseFrame, 4920, 600, 4440, 1500, 9.75, true);
  DefenseFrame.Caption = " Defensive Formations (1,2) ";
  DefenseFrame.ForeColor = kWhite;
  for (int i = 1; i <= 2; ++i) {
    // Row tops are 960 and 1500; the second row ends at 1860, inside the frames, which end at
    // 2100.
    const double row = 960 + (i - 1) * 540;
    PlaceFlexControl(OffenseLabel[i], 360, row, 480, 360, 9.75, true);
    PlaceFlexControl(DefenseLabel[i], 5040, row, 480, 360, 9.75, true);
    OffenseLabel[i].Caption = DefenseLabel[i].Caption = "#" + TrimStr(i);
    OffenseLabel[i].ForeColor = DefenseLabel[i].ForeColor = kWhite;
    PlaceFlexControl(OffenseList[i], 900, row, 3600, 360);
    PlaceFlexControl(DefenseList[i], 5580, row, 3600, 360);
    // Emptied first so that a second load does not append the names again; a row's number must
    // keep matching its formation.
    OffenseList[i].Items.clear();
    DefenseList[i].Items.clear();
    // Formations 3 to 12 become rows 0 to 9, so formation = row + 3. The click handler and
    // Form_Activate use the same offset, and all three must change together.
    for (int f = 3; f <= 12; ++f) OffenseList[i].Items.push_back(" " + tables.OffenseFormationNames[f]);
    // Here formations 1 to 15 become rows 0 to 14, so the offset is 1.
    for (int f = 1; f <= 15; ++f) DefenseList[i].Items.push_back(" " + tables.DefenseFormationNames[f]);
  }
  PlaceFlexControl(RotateFlexOffensesCheck, 240, 2280, 9120, 420);
  RotateFlexOffensesCheck.Caption =
      "Rotate Flex Offenses on 1st down when the game plan calls for a flex offense (1,2).";
  PlaceFlexControl(RotateFlexDefenseCheck, 240, 2760, 9120, 420);
  RotateFlexDefenseCheck.Caption =
      "Rotate Flex Defenses on 1st down when the game plan calls for a flex defense (1 or 2). ";
  for (Control* c : {&RotateFlexOffensesCheck, &RotateFlexDefenseCheck}) c->ForeColor = kWhite;
  PlaceFlexControl(NoteLabel, 240, 3300, 9120, 600);
  NoteLabel.Caption =
      "Note: When the ROTATE option is selected FLEX formations will be rotated at the start of each possesion.";
  NoteLabel.ForeColor = Rgb(255, 255, 192);
  PlaceFlexControl(Label4, 240, 3960, 9120, 420, 9.75, true);
  Label4.Caption = "Important Note: After changing flex lineups check for possible out-of-position players.";
  Label4.ForeColor = Rgb(255, 255, 0);
  PlaceFlexControl(DoneCommand, 3960, 4560, 1680, 540, 9.75, true);
  DoneCommand.Caption = "Done";
  // The screen's share: 0.65 x the aspect over the screen's, at most 0.95 of its width.
  const ScreenSize screen = w_.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.65);
  Width = scale.Width;
  Height = scale.Height;
  // Runs after every placement, since it works on the design positions set above. A new control
  // has to be added to this list as well.
  ScaleControls(scale, {&TitleLabel, &OffenseFrame, &DefenseFrame, &OffenseLabel[1], &OffenseLabel[2],
                        &DefenseLabel[1], &DefenseLabel[2], &OffenseList[1], &OffenseList[2], &DefenseList[1],
                        &DefenseList[2], &RotateFlexOffensesCheck, &RotateFlexDefenseCheck, &NoteLabel, &Label4,
                        &DoneCommand});
}

void FlexLineupsForm::Form_Activate() {
  Visible = true;
  // The same clamp as in Plan(), so the caption, the values read here and the values the clicks
  // write all concern one club.
  const int team = std::clamp(team_, 1, static_cast<int>(kTransferSlot));
  Caption = "Define Flex Lineup Formations For " + w_.league.CityNames[team];
  GamePlanRecord& plan = w_.league.GamePlans[team];
  // An offensive choice below 3 is raised to 3 in the record.
  for (int i = 1; i <= 2; ++i) {
    // Row = formation - 3, so a stored 1 would give row -2, which the click handler ignores;
    // raised to 3 it selects row 0. The record changes even if the person picks nothing.
    if (plan.OffFormationBase[i] < 3) plan.OffFormationBase[i] = 3;
  }
  // Setting a list's index or a box's value runs its click, which writes the value back.
  for (int i = 1; i <= 2; ++i) {
    OffenseList_Click(i, plan.OffFormationBase[i] - 3);
    DefenseList_Click(i, plan.DefFormationBase[i] - 1);
  }
  // The click stores 0 or 1, so any other nonzero flag in the plan becomes 1.
  RotateFlexOffensesCheck_Click(plan.RotateFlexOffenses != 0);
  RotateFlexDefenseCheck_Click(plan.RotateFlexDefense != 0);
  SetupRecord& setup = w_.program.BBsetup;
  // The mark is set and saved before the message shows, so later activations skip the tip.
  if (setup.FlexTipShown != 99) {
    setup.FlexTipShown = 99;
    SaveSetup(w_);
    w_.services.Prompt->Tell(Label4.Caption, "Did you know?");
  }
}

// Returns a reference into the league's own records, so an assignment through it changes the game
// plan directly.
GamePlanRecord& FlexLineupsForm::Plan() {
  return w_.league.GamePlans[std::clamp(team_, 1, static_cast<int>(kTransferSlot))];
}

void FlexLineupsForm::OffenseList_Click(int element, int listIndex) {
  // Rows outside 0 to 9, such as -1 for no selection, leave both the list and the plan as they
  // were. The check also keeps the sum below within 3 to 12.
  if (element < 1 || element > 2 || listIndex < 0 || listIndex > 9) return;
  OffenseList[element].ListIndex = listIndex;
  Plan().OffFormationBase[element] = static_cast<std::uint8_t>(listIndex + 3);
}

void FlexLineupsForm::DefenseList_Click(int element, int listIndex) {
  if (element < 1 || element > 2 || listIndex < 0 || listIndex > 14) return;
  DefenseList[element].ListIndex = listIndex;
  // Row 0 stores formation 1 and row 14 stores 15.
  Plan().DefFormationBase[element] = static_cast<std::uint8_t>(listIndex + 1);
}

void FlexLineupsForm::RotateFlexOffensesCheck_Click(bool checked) {
  RotateFlexOffensesValue = checked;
  Plan().RotateFlexOffenses = checked ? 1 : 0;
}

void FlexLineupsForm::RotateFlexDefenseCheck_Click(bool checked) {
  RotateFlexDefenseValue = checked;
  Plan().RotateFlexDefense = checked ? 1 : 0;
}

// Nothing is left to store, as each click has already written its value. The next Form_Activate
// shows the window again and rereads the plan.
void FlexLineupsForm::DoneCommand_Click() { Visible = false; }

}  // namespace tf
