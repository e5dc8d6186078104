// The board's offence and defence panels: the two teams, their formations, the offence's
// player labels with the ball carrier, the defensive call and the coverage.

#include <algorithm>

#include "analysis/BoardSides.h"
#include "analysis/PlayBoard.h"
#include "game/finders/PlayPeople.h"
#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/panels/PanelPeople.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/rules/GameRules.h"
#include "game/loading/LoadTeam.h"
#include "game/rosters/Lineups.h"
#include "model/Services.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// FillPlatoonLists uses these as loop limits over name tables indexed 1 to 16, so neither may
// exceed 16.
constexpr int kOffensePlatoonRows = 13;
constexpr int kDefensePlatoonRows = 16;

// One caption for each of DefLabel 0 to 8. The first five stand in the same order as kCalls, which
// lets a call's position there serve as its label number.
const char* const kCallCaptions[] = {"Basic", "Run", "Pass", "Prevent", "Goal Line",
                                     "Run -", "Pass - ", "Pass - Short", "Pass - Long"};
// The position in this list is the label number ResetDefensePlayColors highlights, so the order
// must follow kCallCaptions.
const char* const kCalls[] = {"BASIC", "RUN", "PASS", "PREVENT", "GOALLINE"};

std::string PaddedTo13(const std::string& name) { return LeftAlign(name, 13); }

// Unlike ShowLook this takes free colours, which allows the inverted look of a selected label.
// Leaving out the last argument also clears bold.
void Paint(Control& c, long back, long fore, bool bold = false) {
  c.BackColor = back;
  c.ForeColor = fore;
  c.FontBold = bold;
}

}  // namespace

// --- Shared pieces ------------------------------------------------------------------------

int PlayBoardForm::OffenseIndex() const {
  // Formation 0, meaning none picked yet, is looked up as formation 1. DefenseIndex does the same.
  const PlayState& p = w_.play;
  return MappedOffenseFormation(w_, p.OffenseSide, std::max(p.OffensiveFormation, 1));
}

int PlayBoardForm::DefenseIndex() const {
  const PlayState& p = w_.play;
  return MappedDefenseFormation(w_, p.DefenseSide, std::max(p.DefensiveFormation, 1));
}

// This count decides which calls, keys and double covers the defence panel offers, so it has to be
// read again after a formation change.
int PlayBoardForm::DefensiveBacks() const { return w_.program.Formations.FormationDefensiveBacks[DefenseIndex()]; }

std::string PlayBoardForm::SlotPosition(int slot) const {
  const PlayState& p = w_.play;
  const Side& offence = w_.sides[p.OffenseSide];
  std::string pos = w_.program.Formations.OffenseSlotPositions[OffenseIndex()][slot].Str();
  // A "T/W" slot takes its position from the player standing in it: "TE" stays a tight end, and
  // any other code, or an empty slot, counts as "WR".
  if (pos == "T/W") {
    const int player = offence.OffenseLineups[p.OffensiveFormation][slot];
    const std::string code = IsRosterIndex(player) ? Trim(offence.Players[player].OffPosition.Get()) : "";
    pos = code == "TE" ? "TE" : "WR";
  }
  return pos;
}

// There is one pair of chosen colours for the whole board, and each call overwrites it. Code that
// paints one side's chosen look must load that side first, or it may draw in the opponent's
// colours.
void PlayBoardForm::LoadTeamColors(int side) {
  const TeamMiscRecord& misc = w_.league.TeamMisc[w_.sides[side].SideTeamNumber];
  ChosenBackColor = misc.HomeBackColor;
  ChosenForeColor = misc.HomeForeColor;
}

// Loads a team into a board side and fills its lineups.
void PlayBoardForm::LoadBoardSide(int side, int team) {
  // LoadTeam receives no side or team argument, so both are placed in the world before the call.
  w_.scratch.LoopSide = side;
  w_.scratch.TeamNumber = team;
  w_.sides[side].SideTeamNumber = team;
  LoadTeam(w_);
  // Lives to the end of the function, so the two lineup calls below both run under it.
  BoardEngineSides engine(w_);
  LoadSideLineups(w_);
  AutofillAllLineups(w_);
}

// Formation names; the flex formations 1 and 2 named after the base formation of the team's
// plan; formations the league's rules exclude drawn as a dash line (and still chosen).
void PlayBoardForm::FillPlatoonLists() {
  const auto fill = [this](ListControl& list, int count, const Arr<std::string, 1, 16>& names, int team,
                           auto baseOf, const auto& eligible) {
    // A row's place is its formation number less one, and the click handlers rely on that.
    // Excluded formations therefore keep a row instead of being left out, which would shift the
    // ones after them.
    list.Items.clear();
    for (int f = 1; f <= count; ++f) {
      std::string row = names[f];
      // Only formations 1 and 2 can be renamed. Without a team the base is 0, which fails the
      // range test below and keeps the formation's own name.
      const int base = f <= 2 && team != 0 ? baseOf(w_.league.GamePlans[team], f) : 0;
      if (base >= 1 && base <= count) row = PaddedTo13(names[base]);
      // Comes after the renaming, so an excluded formation shows dashes even when the plan gave it
      // a base name.
      if (eligible[f] == 0) row = std::string(99, '-');
      list.Items.push_back(row);
    }
  };
  const FormationTables& names = w_.program.Formations;
  const LeagueRulesRecord& rules = w_.league.LeagueRules;
  // The board keeps the offence on side 3 and the defence on side 4, so each list reads its own
  // team's plan.
  fill(OffensePlatoonList, kOffensePlatoonRows, names.OffenseFormationNames, w_.sides[3].SideTeamNumber,
       [](const GamePlanRecord& plan, int f) { return static_cast<int>(plan.OffFormationBase[f]); },
       rules.EligibleOffFormations);
  fill(DefensePlatoonList, kDefensePlatoonRows, names.DefenseFormationNames, w_.sides[4].SideTeamNumber,
       [](const GamePlanRecord& plan, int f) { return static_cast<int>(plan.DefFormationBase[f]); },
       rules.EligibleDefFormations);
}

// The assignment, and the defenders it leaves free to double-cover (which the "Pass - " call
// asks for).
void PlayBoardForm::ResetCover() {
  // Cleared before the test for both teams, so rows of an earlier match-up do not linger when one
  // team is absent.
  CoverList.Items.clear();
  if (!BothTeams()) return;
  {
    // The inner block ends the engine's hold on the sides before the rows below are built. The
    // assignment comes first, as the count works on the defenders it leaves.
    BoardEngineSides engine(w_);
    AssignCoverage(w_);
    CountDoubleCoverDefenders(w_);
  }
  const PlayState& p = w_.play;
  const Side& offence = w_.sides[p.OffenseSide];
  const Side& defence = w_.sides[p.DefenseSide];
  // Slots 1 to 5 are the ones a defender can be listed against; slot 6 is the quarterback.
  for (int slot = 1; slot <= 5; ++slot) {
    const int receiver = offence.OffenseLineups[std::max(p.OffensiveFormation, 1)][slot];
    const StatLine& real = LineOf(offence, 1, receiver);
    // A receiver without catches gets 0 instead of a division by zero. With 50 catches for 725
    // yards the row reads "(50/14.5)".
    const double perCatch = real.Receptions != 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0;
    const int cover = CoveredByOf(w_, receiver);
    CoverList.Items.push_back(panel::ShortNameOf(offence, receiver) + " (" + std::to_string(real.Receptions) + "/" +
                              Format(perCatch, "#0.0") + ")" + " vs " + panel::ShortNameOf(defence, cover) +
                              Str(static_cast<int>(ExtrasOf(defence, cover).PassDefense)) + " " +
                              PlayerOf(defence, cover).DefPosition.Get());
  }
}

// Brings the number of deep backs and its labels into line with the coverage type. It writes play
// state as well as looks, so it must run after CoverageType has been set.
void PlayBoardForm::ResetCoverDeepLabels() {
  PlayState& p = w_.play;
  // The labels run from 0 to 3, so a larger number has no label to light.
  if (p.DeepZoneBacks > 3) p.DeepZoneBacks = 3;
  if (w_.sides[p.DefenseSide].SideTeamNumber != 0) LoadTeamColors(p.DefenseSide);
  const bool man = p.CoverageType == "MAN";
  CoverLabel.Visible = man;
  for (int k = 0; k <= 3; ++k) {
    // In man coverage label 0 is shown even when there are no choices, and ZoneDbChoices of 2
    // shows labels 0, 1 and 2.
    CoverDeepLabel[k].Visible = man && k <= std::max(p.ZoneDbChoices, 0);
    ShowLook(CoverDeepLabel[k], false);
  }
  if (!man) {
    // Zone coverage has no such choice, so an earlier number is dropped and does not return with
    // the next switch to man.
    p.DeepZoneBacks = 0;
    return;
  }
  // The upper end was capped above; the clamp also keeps a negative number from indexing before
  // the first label.
  ShowLook(CoverDeepLabel[std::clamp(p.DeepZoneBacks, 0, 3)], true);
}

// The labels act as radio buttons: a click moves the choice, and clicking the lit one only beeps.
void PlayBoardForm::CoverDeepLabel_Click(int n) {
  PlayState& p = w_.play;
  if (n < 0 || n > 3 || !BothTeams()) return;
  LoadTeamColors(p.DefenseSide);
  const Control& label = CoverDeepLabel[n];
  if (label.BackColor != PlainBackColor || label.ForeColor != kBlack) {
    w_.services.Prompt->Beep();
    return;
  }
  // Refreshed before the spare defenders are worked out, since they are measured against this
  // maximum.
  p.MaxDeepZoneBacks = CountMaxDeepZoneBacks(w_);
  ShowCoverDeepChoices(w_);
  // Choosing a number of deep backs withdraws run support, in the state and in the look together.
  p.RunSupportOn = 0;
  ShowLook(RunSupportCheck, false);
  // The difference can be negative: asking for 1 with a maximum of 2 gives -1.
  p.SpareManDefenders = n - p.MaxDeepZoneBacks;
  for (int k = 0; k <= 3; ++k) ShowLook(CoverDeepLabel[k], k == n);
  p.DeepZoneBacks = n;
  // The coverage assignment plays the backs asked for.
  p.DeepZoneBacksRequested = n;
  if (p.MaxDeepZoneBacks == n) p.SpareManDefenders = 0;
  // Runs after the requested number is stored, because the assignment made inside it is meant to
  // use that number.
  ResetCover();
  DisplayGrid();
}

// --- The offence --------------------------------------------------------------------------

void PlayBoardForm::TeamListOffense_Click() {
  PlayState& p = w_.play;
  BoardFocusPanel = "OFFENSE";
  w_.scratch.LoopSide = 3;
  const int row = TeamListOffense.ListIndex;
  // The list shows teams in TeamsByName order, so the row is translated to a team number. No
  // selection or a row past the end gives 0, and nothing is loaded.
  const int team = row >= 0 && row < static_cast<int>(TeamsByName.size()) ? TeamsByName[static_cast<std::size_t>(row)] : 0;
  w_.scratch.TeamNumber = team;
  if (team == 0) return;
  LoadBoardSide(3, team);
  // Formation, side and carrier slot go back to their starting values before the lists and labels
  // are drawn, as those read them.
  p.OffensiveFormation = 1;
  p.OffenseSide = 3;
  p.BallCarrierSlot = 1;
  FillPlatoonLists();
  // Dropping the selection first makes row 0 a fresh choice even if it was selected for the
  // previous team.
  OffensePlatoonList.ListIndex = -1;
  Select(OffensePlatoonList, 0);
  SetGameBoardOffense();
  ResetCover();
  ResetCoverDeepLabels();
  // A new offence closes the match-up panel.
  MatchupPicture.Visible = false;
  if (BothTeams()) {
    BoardEngineSides engine(w_);
    ComputePrePlayMatchups(w_);
  }
  // The game plan's two-back set; the list shows the sets it holds.
  p.SpecialFormation = 0;
  // A default set applies only when the formation has exactly two running backs; otherwise it
  // stays 0.
  if (RunningBacks(w_, OffenseIndex()) == 2) p.SpecialFormation = PlanOfSide(w_, 3).DefaultTwoBackSet;
  if (p.SpecialFormation > 8) p.SpecialFormation = 0;
  // Sets 7 and 8 remain in the play state without a row being selected for them.
  if (p.SpecialFormation <= 6) Select(SpecialFormationsList, p.SpecialFormation);
  DisplayGrid();
}

void PlayBoardForm::OffensePlatoonList_Click() {
  PlayState& p = w_.play;
  p.OffensiveFormation = OffensePlatoonList.ListIndex + 1;
  // Before an offence team is chosen there is no side to show: the formation waits for it.
  if (w_.sides[p.OffenseSide].SideTeamNumber == 0) return;
  // The slot and the player in it are reset together, so the carrier does not remain someone from
  // the previous formation.
  p.BallCarrierSlot = 1;
  p.BallCarrier = w_.sides[p.OffenseSide].OffenseLineups[p.OffensiveFormation][1];
  p.RbWideFlags = {};
  p.TeWideFlags = {};
  SetOffenseOptionList();
  SetGameBoardOffense();
  ResetCover();
  RefreshMatchups();
}

// The carrier's label has the team colours swapped, so it is painted after the others. A slot
// outside 1 to 6 leaves no label swapped.
void PlayBoardForm::PaintPlayerLabels() {
  const PlayState& p = w_.play;
  LoadTeamColors(p.OffenseSide);
  for (int k = 1; k <= 6; ++k) Paint(PlayerLabel[k], ChosenBackColor, ChosenForeColor);
  if (p.BallCarrierSlot >= 1 && p.BallCarrierSlot <= 6)
    Paint(PlayerLabel[p.BallCarrierSlot], ChosenForeColor, ChosenBackColor);
}

void PlayBoardForm::SetGameBoardOffense() {
  PlayState& p = w_.play;
  w_.scratch.LoopSide = p.OffenseSide;
  const Side& offence = w_.sides[p.OffenseSide];
  for (int slot = 1; slot <= 6; ++slot) {
    const int player = offence.OffenseLineups[std::max(p.OffensiveFormation, 1)][slot];
    // A star marks a player whose RestOverride is 1; an empty slot is tested first so it never
    // indexes the roster.
    const std::string star = IsRosterIndex(player) && offence.RestOverride[player] == 1 ? "*" : "";
    const std::string surname = SurnameOf(offence, player);
    std::string caption;
    // The length of the surname alone decides the form. Up to 9 letters leaves room for the
    // position, 10 to 12 shows the name by itself, and 13 or more keeps the first 10 letters and
    // adds "..".
    if (surname.size() >= 13) caption = star + surname.substr(0, 10) + "..";
    else if (surname.size() < 10) caption = " " + SlotPosition(slot) + " " + star + surname;
    else caption = star + surname;
    PlayerLabel[slot].Caption = caption;
  }
  // Must precede the painting, which highlights nothing for slot 0.
  if (p.BallCarrierSlot < 1) p.BallCarrierSlot = 1;
  PaintPlayerLabels();
  ShowMarks();
  // The defence's keyed and doubled lists name the offence's slots.
  KeyList.Items = {"None"};
  DoubleList.Clear();
  // Row 0 is "None", so row k stands for slot k. The keyed list holds all six slots, the doubled
  // list only the first five.
  DoubleList.Items = {"None"};
  for (int slot = 1; slot <= 6; ++slot) {
    const int player = offence.OffenseLineups[std::max(p.OffensiveFormation, 1)][slot];
    const std::string row = std::to_string(slot) + " " + panel::ShortNameOf(offence, player) + " " +
                            (IsRosterIndex(player) ? offence.Players[player].OffPosition.Get() : std::string());
    KeyList.Items.push_back(row);
    if (slot <= 5) DoubleList.Items.push_back(row);
  }
  KeyList.ListIndex = -1;
  Select(KeyList, 0);
  DoubleList.Select(0, true);
  // Run directly after the selection is put back to "None", so the handler works from the fresh
  // list and not from rows chosen against the previous lineup.
  DoubleList_Click(0);
}

// --- The defence --------------------------------------------------------------------------

void PlayBoardForm::TeamListDefense_Click() {
  PlayState& p = w_.play;
  BoardFocusPanel = "DEFENSE";
  w_.scratch.LoopSide = 4;
  p.DefenseSide = 4;
  const int row = TeamListDefense.ListIndex;
  const int team = row >= 0 && row < static_cast<int>(TeamsByName.size()) ? TeamsByName[static_cast<std::size_t>(row)] : 0;
  w_.scratch.TeamNumber = team;
  if (team == 0) return;
  LoadBoardSide(4, team);
  DefenseCallLabelIndex = 0;
  FillPlatoonLists();
  // A formation picked before the team is kept; only 0 is raised to 1, so the row selected below
  // cannot be negative here.
  if (p.DefensiveFormation == 0) p.DefensiveFormation = 1;
  DefensePlatoonList.ListIndex = -1;
  Select(DefensePlatoonList, p.DefensiveFormation - 1);
  SetGameBoardDefense();
  // An earlier coverage choice survives a change of team; the first row is taken only when nothing
  // is selected.
  if (CoverageList.ListIndex < 0) Select(CoverageList, 0);
  // The number of blitzers and their marks are cleared as a pair, so the new team starts without
  // either.
  p.BlitzerCount = 0;
  p.Blitzing = {};
  ResetCover();
  RefreshMatchups();
  DisplayGrid();
}

// Changing the formation can change the number of defensive backs, so keyed and doubled choices
// are dropped and the call is checked again.
void PlayBoardForm::DefensePlatoonList_Click() {
  PlayState& p = w_.play;
  GameState& g = w_.game;
  DefenseCallLabelIndex = 0;
  p.DefensiveFormation = DefensePlatoonList.ListIndex + 1;
  // Before a defence team is chosen there is no side to show: the formation waits for it.
  if (w_.sides[p.DefenseSide].SideTeamNumber == 0) return;
  SetGameBoardDefense();
  ResetCover();
  RefreshMatchups();
  // Nothing more without an offence in the keyed list.
  if (KeyList.Items.empty()) return;
  Select(KeyList, 0);
  for (int row = 1; row <= 5; ++row) DoubleList.Select(row, false);
  DoubleList.Select(0, true);
  p.KeyedRunner = 0;
  ClearDoubled();
  const int backs = DefensiveBacks();
  // Keying needs at most 4 backs and doubling at least 4, so exactly 4 allows both.
  // SetGameBoardDefense only switches these lists off; here they can also come back on.
  KeyList.Enabled = backs <= 4;
  DoubleList.Enabled = backs >= 4;
  // A call the new formation cannot support falls back to "BASIC". Five or more backs rule out
  // "RUN" and "GOALLINE", three or fewer rule out "PASS" and "PREVENT".
  if (backs >= 5 && (g.DefensiveCall == "RUN" || g.DefensiveCall == "GOALLINE")) g.DefensiveCall = "BASIC";
  if (backs <= 3 && (g.DefensiveCall == "PASS" || g.DefensiveCall == "PREVENT")) g.DefensiveCall = "BASIC";
  // Repeated after the call may have changed, so the highlighted label agrees with it.
  ResetDefensePlayColors();
  DisplayGrid();
}

void PlayBoardForm::CaptionCallLabels() {
  for (int k = 0; k <= 8; ++k) DefLabel[k].Caption = kCallCaptions[k];
}

// Paints all nine labels in team colours, then swaps the colours on the one for the current call.
// It also repairs state on the way: a formation below 1 becomes 1 and an empty call becomes
// "BASIC".
void PlayBoardForm::ResetDefensePlayColors() {
  PlayState& p = w_.play;
  GameState& g = w_.game;
  if (p.DefensiveFormation < 1) p.DefensiveFormation = 1;
  LoadTeamColors(p.DefenseSide);
  CaptionCallLabels();
  for (int k = 0; k <= 8; ++k) Paint(DefLabel[k], ChosenBackColor, ChosenForeColor);
  if (g.DefensiveCall.empty()) g.DefensiveCall = "BASIC";
  // Label 0 is the fallback, so a call that is not in kCalls highlights "Basic" without itself
  // being changed.
  DefenseCallLabelIndex = 0;
  for (int k = 0; k <= 4; ++k)
    if (g.DefensiveCall == kCalls[k]) DefenseCallLabelIndex = k;
  Paint(DefLabel[DefenseCallLabelIndex], ChosenForeColor, ChosenBackColor);
}

void PlayBoardForm::SetGameBoardDefense() {
  // Comes first because it loads the defence's colours, which the looks below use.
  ResetDefensePlayColors();
  const int backs = DefensiveBacks();
  // General texts are set first and then replaced according to the number of backs. With 3 backs
  // "Prevent" becomes unavailable and "Pass" less effective; with 5 the same happens to "Goal
  // Line" and "Run".
  DefLabel[1].ToolTip = " Anticipate a Run. ";
  DefLabel[2].ToolTip = " Anticipate a Pass. ";
  DefLabel[3].ToolTip = " Attempt to Prevent Long Plays. ";
  DefLabel[4].ToolTip = " Play Close To Line To Stop Short Yardage Plays. ";
  if (backs < 4) DefLabel[3].ToolTip = " Not Available With Fewer Than 4 Defensive Backs. ";
  if (backs > 4) DefLabel[4].ToolTip = " Not Available With 5 Or More Defensive Backs. ";
  if (backs <= 2) DefLabel[2].ToolTip = " Not Available With Fewer Than 3 Defensive Backs. ";
  if (backs == 3) DefLabel[2].ToolTip = " Anticipate a Pass. Less Effective With Only 3 Defensive Backs! ";
  if (backs == 5) DefLabel[1].ToolTip = " Anticipate a Run. Less Effective With 5 Defensive Backs! ";
  if (backs >= 6) DefLabel[1].ToolTip = " Not Available With 6 Or More Defensive Backs. ";
  PlayState& p = w_.play;
  MatchCommandLabel.BackColor = PlainBackColor;
  // The option groups: all off, then the one the call holds on.
  static const char* const kLines[] = {"", "INSIDE", "OUTSIDE", "LEFT", "RIGHT"};
  // The list of names has an empty entry at 0 so that its index matches the labels, which start at
  // 1. At most one can match, so the group shows one choice or none.
  for (int k = 1; k <= 4; ++k) ShowLook(DefLinePlayLabel[k], p.LinePlay == kLines[k]);
  for (int k = 1; k <= 3; ++k) ShowLook(ShowCoverLabel[k], p.CoverageTightness == k);
  ShowLook(StyleLabel[1], p.DefensiveStyle == "AGGRESSIVE");
  ShowLook(StyleLabel[2], p.DefensiveStyle == "CONSERVATIVE");
  ShowLook(CoverSpreadLabel[1], p.CoverSpread == "IN");
  ShowLook(CoverSpreadLabel[2], p.CoverSpread == "OUT");
  Paint(SwapCommand, PlainBackColor, kBlack);
  // The swap is remembered for each side, so the button shows the state of the team now defending.
  if (p.CornerbacksSwapped[p.DefenseSide] == 1) Paint(SwapCommand, ChosenBackColor, ChosenForeColor);
  if (backs > 4) {
    p.KeyedRunner = 0;
    KeyList.Enabled = false;
  }
  if (backs <= 3) {
    ClearDoubled();
    DoubleList.Enabled = false;
    // The list has no rows until an offence has been loaded, so there may be nothing to deselect.
    if (!DoubleList.Items.empty()) {
      for (int row = 1; row <= 5; ++row) DoubleList.Select(row, false);
      DoubleList.Select(0, true);
    }
  }
  ShowLook(RunSupportCheck, p.RunSupportOn == 1);
  for (int k = 1; k <= 2; ++k) ShowLook(BlitzOptionLabel[k], p.BlitzOption == k);
  ResetCover();
  ResetCoverDeepLabels();
  SetGameBoardBlitzList();
  SetGameBoardKeyedDoubledLists();
  // The free safety's run support, while he does not blitz.
  const int safetySlot = p.FreeSafetyLineupSlot;
  const int safety = safetySlot >= 1 && safetySlot <= 11
                         ? w_.sides[p.DefenseSide].DefenseLineups[std::max(p.DefensiveFormation, 1)][safetySlot]
                         : 0;
  // The safety is 0 when his slot lies outside 1 to 11 or is empty. That is tested first, so the
  // blitz question is asked only about an actual player.
  RunSupportCheck.Visible = safety != 0 && BlitzingOf(w_, safety) != 1;
  if (RunSupportCheck.Visible) {
    RunSupportCheck.Caption = " " + SurnameOf(w_.sides[p.DefenseSide], safety) + " ";
  } else {
    // Hiding the box also switches run support off, so it cannot stay in force with no visible
    // control to remove it.
    p.RunSupportOn = 0;
  }
  FillQbSpyList();
}

void PlayBoardForm::CoverageList_Click() {
  // Resets the double covers, then translates the chosen row into a coverage type and depth.
  PlayState& p = w_.play;
  // Nothing without an offence in the doubled list.
  if (DoubleList.Items.size() < 5) return;
  for (int row = 1; row <= 5; ++row) DoubleList.Select(row, false);
  DoubleList.Select(0, true);
  const int row = CoverageList.ListIndex;
  // Rows 0 to 3 are man and the rest zone. Row 3 gives "MAN" with "CUSTOM", row 5 gives "ZONE"
  // with "SHORT"; no selection gives "ZONE" with "NORMAL".
  p.CoverageType = row >= 0 && row <= 3 ? "MAN" : "ZONE";
  p.SideCoverageType[p.DefenseSide] = p.CoverageType.Text();
  // Indexed by list row, so "NORMAL" stands twice: at 0 for man and at 4 for zone.
  static const char* const kDepths[] = {"NORMAL", "TIGHT", "LOOSE", "CUSTOM", "NORMAL", "SHORT", "DEEP"};
  p.CoverageDepth = row >= 0 && row <= 6 ? kDepths[row] : "NORMAL";
  if (p.CoverageType == "ZONE") {
    // Double covering belongs to man coverage, so zone disables the list and forgets the players
    // marked in it.
    DoubleList.Enabled = false;
    ClearDoubled();
  } else {
    DoubleList.Enabled = true;
  }
  // A new coverage starts without a tightness choice, so the value and its three labels are
  // cleared together.
  p.CoverageTightness = 0;
  for (int k = 1; k <= 3; ++k) ShowLook(ShowCoverLabel[k], false);
  // The "Zone DB" labels belong to man coverage.
  ResetCoverDeepLabels();
  DisplayGrid();
}

}  // namespace tf
