// The offence panel's play options: two-state labels whose look is their state, each writing
// the play-call global the game window's offence panel writes.

#include "analysis/PlayBoard.h"
#include "model/Services.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// Ties an option to its place in OffOption; the same number selects the case in GlobalOn and
// SetGlobal, so the three must be renumbered together.
struct OptionCaption {
  int Index;
  const char* Caption;
};

// Number 10 is skipped here and in both switches. SetOffenseOptionList walks this table to put the
// looks off and then on again, so an option left out of it is not redrawn there.
constexpr OptionCaption kOptions[] = {{1, "Shotgun"},     {2, "Play Action"}, {3, "Pistol"},     {4, "Run Counter"},
                                      {5, "Qb Must Pass"}, {6, "Head OB"},     {7, "Stay In"},    {8, "Motion"},
                                      {9, "Safe"},         {11, "Hard Count"}, {12, "Strong L/R"}, {13, "Audible"},
                                      {14, "No Huddle"},   {15, "QB Rollout"}, {16, "Route +"}};

std::string YesNo(bool on) { return on ? "Y" : "N"; }

// Whether an option's global holds its on value.
bool GlobalOn(const PlayState& p, int index) {
  // The flags come in two encodings, "Y" or "N" text and 1 or 0. An index without a case, such as
  // 10, reads as off.
  switch (index) {
    case 1: return p.ShotgunFlag == "Y";
    case 2: return p.PlayActionFlag == "Y";
    case 3: return p.PistolFlag == 1;
    case 4: return p.RunCounterFlag == "Y";
    case 5: return p.QbMustPass == "Y";
    case 6: return p.HeadOutOfBounds == "Y";
    case 7: return p.StayIn == 1;
    case 8: return p.MotionOn == "Y";
    case 9: return p.PlaySafe == 1;
    case 11: return p.HardCount == 1;
    case 12: return p.StrongSide == "L";
    case 13: return p.AudibleTriggered == 1;
    case 14: return p.NoHuddle == "Y";
    case 15: return p.QbRollout == "Y";
    case 16: return p.RoutePlusFlag == 1;
    default: return false;
  }
}

// Writes the value GlobalOn tests for. The strong side, 12, has no case, so it falls to the
// default and stays unchanged; OffOption_Click flips it itself.
void SetGlobal(PlayState& p, int index, bool on) {
  switch (index) {
    case 1: p.ShotgunFlag = YesNo(on); break;
    case 2: p.PlayActionFlag = YesNo(on); break;
    case 3: p.PistolFlag = on ? 1 : 0; break;
    case 4: p.RunCounterFlag = YesNo(on); break;
    case 5: p.QbMustPass = YesNo(on); break;
    case 6: p.HeadOutOfBounds = YesNo(on); break;
    case 7: p.StayIn = on ? 1 : 0; break;
    case 8: p.MotionOn = YesNo(on); break;
    case 9: p.PlaySafe = on ? 1 : 0; break;
    case 11: p.HardCount = on ? 1 : 0; break;
    case 13: p.AudibleTriggered = on ? 1 : 0; break;
    case 14: p.NoHuddle = YesNo(on); break;
    case 15: p.QbRollout = YesNo(on); break;
    case 16: p.RoutePlusFlag = on ? 1 : 0; break;
    default: break;
  }
}

}  // namespace

// An option is off only when both colours match the off look. A plain background with coloured
// text still counts as on.
bool PlayBoardForm::OptionOn(int index) const {
  const Control& c = OffOption[index];
  return !(c.BackColor == PlainBackColor && c.ForeColor == kBlack);
}

// The off pair written here is exactly the pair OptionOn tests for, so a change to one needs the
// same change in the other.
void PlayBoardForm::ShowLook(Control& c, bool on) const {
  c.BackColor = on ? ChosenBackColor : PlainBackColor;
  c.ForeColor = on ? ChosenForeColor : kBlack;
  c.FontBold = on;
}

void PlayBoardForm::ShowOption(int index, bool on) { ShowLook(OffOption[index], on); }

void PlayBoardForm::SetOffenseOptionList() {
  PlayState& p = w_.play;
  // Set before the first ShowLook, which paints the off look with this colour.
  PlainBackColor = kPlainBackColor;
  const bool team = w_.sides[p.OffenseSide].SideTeamNumber != 0;
  if (team) LoadTeamColors(p.OffenseSide);
  for (const OptionCaption& o : kOptions)
    if (o.Index != 12 && o.Index != 13) ShowOption(o.Index, false);
  // The "W" marks go off with the wide flags cleared below.
  for (int k = 1; k <= 3; ++k) {
    ShowLook(RbWideCheck[k], false);
    ShowLook(TeWideCheck[k], false);
  }
  p.TeWidePlayers = {};
  p.TeWideFlags = {};
  p.RbWidePlayers = {};
  p.WideBackSlot = 0;
  p.RbWideFlags = {};
  // Without a team no chosen colours have been loaded, so the options stay in their off look even
  // where a global is on.
  if (!team) return;
  // Strong left is the strong-side option's "on" value.
  for (const OptionCaption& o : kOptions)
    if (GlobalOn(p, o.Index)) ShowOption(o.Index, true);
}

// Branches on the label's caption, not its index, so a renamed caption needs its branch renamed
// too. A refused click beeps and returns before the grid is redrawn.
void PlayBoardForm::OffOption_Click(int index) {
  PlayState& p = w_.play;
  // The defence panel loads its own team into the same chosen colours, so the offence's are
  // fetched again before anything is painted.
  if (w_.sides[p.OffenseSide].SideTeamNumber != 0) LoadTeamColors(p.OffenseSide);
  const std::string caption = Trim(OffOption[index].Caption);
  // Switches an option by its look; true when it is now on.
  const auto toggle = [this, &p](int option) {
    // The state is read from the look before either the global or the look is written.
    const bool on = !OptionOn(option);
    SetGlobal(p, option, on);
    ShowOption(option, on);
    return on;
  };
  const auto off = [this, &p](int option) {
    SetGlobal(p, option, false);
    ShowOption(option, false);
  };
  if (caption == "Pistol" || caption == "Shotgun") {
    // The I-formation is no shotgun set: the list goes back to "Split Backs".
    if (p.SpecialFormation == 1 && p.ShotgunFlag == "N") {
      p.SpecialFormation = 0;
      Select(SpecialFormationsList, 0);
    }
    // Sets above 3 refuse both options, whether the click would switch them on or off.
    if (p.SpecialFormation > 3) {
      w_.services.Prompt->Beep();
      return;
    }
    const int self = caption == "Shotgun" ? 1 : 3;
    if (toggle(self)) {
      // Shotgun and Pistol exclude each other. Switching one on clears the other, while switching
      // it off leaves the other alone.
      off(self == 1 ? 3 : 1);
      if (p.SpecialFormation == 1) p.SpecialFormation = 0;
    }
  } else if (caption == "Route +" || caption == "Motion" || caption == "Qb Must Pass" || caption == "Qb Must") {
    toggle(caption == "Route +" ? 16 : caption == "Motion" ? 8 : 5);
  } else if (caption == "Strong-L" || caption == "Strong-R") {
    // The caption names the side a click would switch to, and the tooltip the side in force: from
    // "R" a click stores "L" and shows "Strong-R". A value other than "R" becomes "R".
    p.StrongSide = p.StrongSide == "R" ? "L" : "R";
    Control& c = OffOption[12];
    c.Caption = p.StrongSide == "R" ? "Strong-L" : "Strong-R";
    c.ToolTip = p.StrongSide == "R" ? "Currently playing strong right" : "Currently playing strong left";
  } else if (caption == "No Huddle") {
    // Switching No Huddle on cancels only tempo 3 along with its check mark; other tempos stay.
    if (toggle(14) && p.OffenseTempo == 3) {
      p.OffenseTempo = 0;
      SetCheck(SlowCheck, false);
    }
  } else if (caption == "Audible") {
    const bool on = OffOption[13].BackColor == PlainBackColor;
    ShowOption(13, on);
    p.AudibleTriggered = on ? 1 : 0;
  } else if (caption == "Hard Count") {
    // Tempo 1 or No Huddle blocks Hard Count, unless InjuryLineupChanged is set, which overrides
    // both.
    const bool allowed = (p.OffenseTempo != 1 && p.NoHuddle != "Y") || p.InjuryLineupChanged != 0;
    if (!allowed) {
      w_.services.Prompt->Beep();
      return;
    }
    toggle(11);
  } else if (caption == "Stay In" || caption == "Head OB") {
    const int self = caption == "Stay In" ? 7 : 6;
    // Another exclusive pair: switching on 7 clears 6 and the reverse. Play Action and Run Counter
    // below follow the same pattern.
    if (toggle(self)) off(self == 7 ? 6 : 7);
  } else if (caption == "Play Action" || caption == "Run Counter") {
    const int self = caption == "Play Action" ? 2 : 4;
    if (toggle(self)) off(self == 2 ? 4 : 2);
  } else if (caption == "QB Rollout") {
    if (!toggle(15)) p.RunCounterFlag = "N";
  } else if (caption == "Safe") {
    if (toggle(9)) {
      // With the goal 21 or more yards away, Safe takes the rollout off; at 20 or fewer the two
      // can stand together.
      if (p.YardsToGoal > 20) off(15);
    }
  }
  DisplayGrid();
}

}  // namespace tf
