/*
 * Shows one rostered player at a time, with his usage flags, lineup places, depth-chart places and
 * baseline figures; the click and change handlers write edits straight into the side's records,
 * with no save step. The constructor builds the controls at design size, Form_Load adds the label
 * arrays and scales everything, and Form_Activate fills the player list and selects its first row.
 * PlayerList_Click puts the chosen slot in scratch.PlayerIndex, which DisplayPlayer and the
 * handlers read back. Showing a player runs the same click handlers as the user does, and
 * displaying_ lets ActiveCheck_Click tell the two apart.
 */
#include "lineupwindows/PlayerUsage.h"

#include <algorithm>
#include <cmath>

#include "model/Windows.h"
#include "support/Numbers.h"

namespace tf {

namespace {

constexpr double kLabelHeight = 225;
constexpr double kLabelGap = 20;  // stacked labels stand 20 twips apart
// The order is tied to the records: entry i - 1 captions usage flag i of both offense and defense.
const char* const kSituations[] = {"Obvious Passing Situations", "Likely Passing Situations", "Neutral Game Situations",
                                   "Likely Running Situations", "Obvious Running Situations"};
// For this list and the next, the position itself is what the usage record stores, such as 2 for
// Right or 3 for Often. Reordering or inserting entries would change the meaning of values already
// stored.
const std::vector<std::string> kSides = {"-----", "Left", "Right"};
const std::vector<std::string> kHowOften = {"Never", "Rarely", "Occasionally", "Often"};

// The positions whose players block or split wide as backs and tight ends.
bool IsBackOrTightEnd(const std::string& position) {
  for (const char* p : {"RB", "TE", "RB-WR", "TE-WR", "HB", "QB-RB"})
    if (position == p) return true;
  return false;
}

Control Box(const std::string& caption, double left, double top, double width, double height = 255) {
  Control c;
  c.Caption = caption;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.FontSize = 8;
  c.ForeColor = kWhite;
  return c;
}

// The cast assigns only the Control part of the box, so the members CheckControl adds keep their
// defaults. List below does the same.
CheckControl Check(const std::string& caption, double left, double top, double width) {
  CheckControl c;
  static_cast<Control&>(c) = Box(caption, left, top, width);
  return c;
}

ListControl List(const std::vector<std::string>& items, double left, double top, double width) {
  ListControl c;
  static_cast<Control&>(c) = Box("", left, top, width, 300);
  c.ForeColor = kBlack;
  c.Items = items;
  return c;
}

// A rounded whole number (half to even) typed in a box, when it is a number at all.
long TypedWhole(const std::string& text) { return static_cast<long>(std::nearbyint(Val(text))); }

}  // namespace

PlayerUsageForm::PlayerUsageForm(World& w, const RosterListing& listing) : w_(w), listing_(listing) {
  static_cast<Control&>(PlayerList) = Box("", 120, 120, 2700, 7500);
  PlayerList.ForeColor = kBlack;
  // Two frames side by side for offense and defense, each with its situation boxes, then a
  // column of the formations he holds a slot in and a column of his depth-chart places.
  constexpr double kOffense = 3000;
  constexpr double kDefense = 9100;
  // Everything is placed in window coordinates, not relative to a frame, so each control inside a
  // frame adds that frame's left edge. Moving a frame means moving the tops of its contents as
  // well.
  UsageOffenseFrame = Box("Offense", kOffense, 120, 6000, 4300);
  UsageDefenseFrame = Box("Defense", kDefense, 120, 6000, 4300);
  UsageStatusFrame = Box("Status", kOffense, 4500, 6000, 3100);
  TargetFrame = Box("Target Usage", kDefense, 4500, 6000, 3100);
  for (Control* frame : {&UsageOffenseFrame, &UsageDefenseFrame, &UsageStatusFrame, &TargetFrame}) frame->Border = true;
  for (int i = 1; i <= 5; ++i) {
    const double top = 420 + (i - 1) * 300;
    OffUsageCheck[i] = Check(kSituations[i - 1], kOffense + 120, top, 2400);
    DefUsageCheck[i] = Check(kSituations[i - 1], kDefense + 120, top, 2400);
  }
  Labels.push_back(Box("Preferred Side", kOffense + 120, 2000, 1200));
  OffensePreferredSideList = List(kSides, kOffense + 1340, 1950, 1100);
  OffensePreferredSideList.ToolTip = " Applicable to guards, tackles, WR #1,  and WR #2. ";
  Labels.push_back(Box("Preferred Side", kDefense + 120, 2000, 1200));
  DefensePreferredSideList = List(kSides, kDefense + 1340, 1950, 1100);
  DefensePreferredSideList.ToolTip = " Applicable to defensive ends, tackles, linebackers, and corners. ";
  PassBlockLabel = Box("Hold In To Pass Block", kOffense + 120, 2400, 1700);
  RbTePassBlockList = List(kHowOften, kOffense + 120, 2660, 1600);
  SplitWideLabel = Box("Split Wide", kOffense + 120, 3050, 1700);
  RbTeSplitWideList = List(kHowOften, kOffense + 120, 3310, 1600);
  OffenseLineupHeading = Box("Lineups", kOffense + 2560, 420, 1500);
  OffenseDepthHeading = Box("Depth Chart", kOffense + 4100, 420, 1850);
  DefenseLineupHeading = Box("Lineups", kDefense + 2560, 420, 1500);
  DefenseDepthHeading = Box("Depth Chart", kDefense + 4100, 420, 1850);
  for (Control* heading : {&OffenseLineupHeading, &OffenseDepthHeading, &DefenseLineupHeading, &DefenseDepthHeading})
    heading->FontBold = true;
  RestWhenTiredCheck = Check("Rest When Tired", kOffense + 120, 4800, 2400);
  BlowoutCheck = Check("Play In Blowouts", kOffense + 120, 5100, 2400);
  CrunchTimeCheck = Check("Play At Crunch Time", kOffense + 120, 5400, 2400);
  PullWhenOutOfPositionCheck = Check("Pull When Out Of Position", kOffense + 120, 5700, 2400);
  PullWhenOutOfPositionCheck.ToolTip = " Remove from the lineup when not playing his normal position. ";
  ActiveCheck = Check("Active", kOffense + 120, 6000, 2400);
  Labels.push_back(Box("Current Injury", kOffense + 3000, 4800, 1500));
  CurrentInjuryText = Box("", kOffense + 4600, 4800, 900, 285);
  Labels.push_back(Box("Contract Status", kOffense + 3000, 5160, 1500));
  ContractText = Box("", kOffense + 4600, 5160, 900, 285);
  Labels.push_back(Box("Rushing", kDefense + 120, 5100, 1200));
  Labels.push_back(Box("Receiving", kDefense + 120, 5460, 1200));
  Labels.push_back(Box("Passing", kDefense + 120, 5820, 1200));
  Labels.push_back(Box("Season", kDefense + 1500, 4800, 900));
  Labels.push_back(Box("Game", kDefense + 2500, 4800, 900));
  // Element 2 is the season figure and element 3 the game figure, the same indexes as in
  // BaselineRushAttempts and BaselineReceptions. The change handlers rely on this match.
  RushText[2] = Box("", kDefense + 1500, 5070, 900, 285);
  RushText[3] = Box("", kDefense + 2500, 5070, 900, 285);
  RecText[2] = Box("", kDefense + 1500, 5430, 900, 285);
  RecText[3] = Box("", kDefense + 2500, 5430, 900, 285);
  PassText = Box("", kDefense + 1500, 5790, 900, 285);
  for (Control* text : {&RushText[2], &RushText[3], &RecText[2], &RecText[3], &PassText, &CurrentInjuryText,
                        &ContractText}) {
    text->BackColor = kWhite;
    text->ForeColor = kBlack;
  }
  Command1 = Box("Exit", 7300, 7800, 1500, 420);
  Command1.ForeColor = kBlack;
  ToolsMenu = {"ToolsMenu", "Tools"};
  ToolsMenu.Items = {{"SetAllRealUsageMenu", "Set All Players To Real Usage"},
                     {"SetAllActiveMenu", "Set All Players To Active"}};
}

// Looked up anew on each call, so the window follows scratch.LoopSide; changing that while the
// window is open would send edits to the other side's records.
Side& PlayerUsageForm::TheSide() { return w_.sides[w_.scratch.LoopSide]; }
int PlayerUsageForm::Player() const { return w_.scratch.PlayerIndex; }
bool PlayerUsageForm::InGame() const { return w_.game.GameInProgress == "Y"; }

// Runs the click handler only when the state really changes, and only after the new state is set,
// because the handlers read the box to learn what to store. A box that already matches causes no
// write at all.
void PlayerUsageForm::SetCheck(CheckControl& box, bool checked, const std::function<void()>& click) {
  if (box.Checked == checked) return;
  box.Checked = checked;
  click();
}

// The list counterpart of SetCheck: choosing the row that is already chosen runs no handler.
void PlayerUsageForm::SetList(ListControl& list, int index, const std::function<void()>& click) {
  if (list.ListIndex == index) return;
  list.ListIndex = index;
  click();
}

void PlayerUsageForm::Form_Load() {
  // The label arrays: element 0 and the extra elements the window loads.
  auto labels = [](std::vector<Control>& array, int last, const Control& heading) {
    // Makes last + 1 labels, since element 0 is used too. They take left and width from their
    // heading and start hidden; their tops are set when ShowLineups or ShowDepthCharts fills them.
    array.assign(static_cast<std::size_t>(last) + 1, Box("", heading.Left, 0, heading.Width, kLabelHeight));
    for (Control& c : array) c.Visible = false;
  };
  labels(OPlatLabel, kOffenseFormationLabels, OffenseLineupHeading);
  labels(DepthOffLabel, kOffenseDepthLabels, OffenseDepthHeading);
  labels(DPlatLabel, kDefenseFormationLabels, DefenseLineupHeading);
  labels(DepthDefLabel, kDefenseDepthLabels, DefenseDepthHeading);
  // Has to come after the label arrays are built, because Layout collects pointers to their
  // elements; labels made later would stay at design size.
  Layout();
}

void PlayerUsageForm::Layout() {
  const FormScale scale = ScaleToScreen(w_, kDesignWidth, kDesignHeight, 0.8);
  Width = scale.Width;
  Height = scale.Height;
  // Kept for ShowLineups and ShowDepthCharts, which place labels later and must shrink or stretch
  // the gap between them by the same factor.
  heightFactor_ = scale.H;
  std::vector<Control*> all = {&PlayerList,
                               &UsageOffenseFrame,
                               &UsageDefenseFrame,
                               &UsageStatusFrame,
                               &TargetFrame,
                               &OffensePreferredSideList,
                               &DefensePreferredSideList,
                               &PassBlockLabel,
                               &RbTePassBlockList,
                               &SplitWideLabel,
                               &RbTeSplitWideList,
                               &RestWhenTiredCheck,
                               &BlowoutCheck,
                               &CrunchTimeCheck,
                               &PullWhenOutOfPositionCheck,
                               &ActiveCheck,
                               &RushText[2],
                               &RushText[3],
                               &RecText[2],
                               &RecText[3],
                               &PassText,
                               &CurrentInjuryText,
                               &ContractText,
                               &OffenseLineupHeading,
                               &OffenseDepthHeading,
                               &DefenseLineupHeading,
                               &DefenseDepthHeading,
                               &Command1};
  for (int i = 1; i <= 5; ++i) {
    all.push_back(&OffUsageCheck[i]);
    all.push_back(&DefUsageCheck[i]);
  }
  // These pointers lead into vectors, so neither Labels nor the four label arrays may grow between
  // this point and the scaling loop.
  for (Control& c : Labels) all.push_back(&c);
  for (auto* array : {&OPlatLabel, &DPlatLabel, &DepthOffLabel, &DepthDefLabel})
    for (Control& c : *array) all.push_back(&c);
  for (Control* c : all) ScaleControls(scale, {c});
}

void PlayerUsageForm::Form_Activate() {
  Caption = RTrim(TheSide().SideTeamHeader.City.Get()) + " Player Usage";
  // The clock counts as started from the second quarter on, or once the first has lost any time.
  // With 15-minute quarters, quarter 1 at 900 seconds is not started and at 899 it is. In a game
  // the Active box is locked from then on.
  const bool clockStarted =
      !(w_.play.Quarter < 2 && w_.game.QuarterSecondsLeft >= w_.league.LeagueRules.QuarterMinutes * 60L);
  ActiveCheck.Enabled = !InGame() || !clockStarted;
  PlayerList.Items.clear();
  // Clearing the selection first guarantees that choosing row 0 below is a change. Without it,
  // reopening the window with row 0 still selected would skip PlayerList_Click and show nothing
  // new.
  PlayerList.ListIndex = -1;
  for (const RosterListing::Row& row : listing_.Rows)
    PlayerList.Items.push_back(TheSide().PlayerFirstName[row.Slot] + " " + TheSide().PlayerLastName[row.Slot]);
  if (!PlayerList.Items.empty()) SetList(PlayerList, 0, [this] { PlayerList_Click(); });
}

void PlayerUsageForm::PlayerList_Click() {
  const int index = PlayerList.ListIndex;
  // Also covers the cleared selection of -1, which names no row.
  if (index < 0 || index >= static_cast<int>(listing_.Rows.size())) return;
  // The list position is not the player's slot; the listing row translates it. PlayerIndex must
  // change before DisplayPlayer runs, since the handlers triggered there write to the player it
  // names.
  w_.scratch.PlayerIndex = listing_.Rows[static_cast<std::size_t>(index)].Slot;
  DisplayPlayer();
}

void PlayerUsageForm::DisplayPlayer() {
  const int p = Player();
  // Tested before displaying_ is set, so leaving early cannot leave the flag on.
  if (p < 1 || p > kPlayersPerTeam) return;
  // Must be on before the first SetCheck, since showing an inactive player can run
  // ActiveCheck_Click, which would otherwise clear his lineup slots during a game.
  displaying_ = true;
  Side& side = TheSide();
  PlayerRecord& pr = side.Players[p];
  PlayerUsageRecord& u = side.PlayerUsage[p];
  const PlayerExtraRecord& x = side.PlayerExtras[p];
  Caption = RTrim(side.SideTeamHeader.City.Get()) + " Player Usage: " + side.PlayerFirstName[p] + " " + side.PlayerLastName[p];
  for (Control* frame : {&UsageOffenseFrame, &UsageDefenseFrame, &UsageStatusFrame, &TargetFrame}) frame->Visible = true;

  SetCheck(ActiveCheck, pr.InjuryStatus == 0, [this] { ActiveCheck_Click(); });
  RushText[2].Caption = std::to_string(x.BaselineRushAttempts[2]);
  RushText[3].Caption = std::to_string(x.BaselineRushAttempts[3]);
  RecText[2].Caption = std::to_string(x.BaselineReceptions[2]);
  RecText[3].Caption = std::to_string(x.BaselineReceptions[3]);
  PassText.Caption = std::to_string(x.BaselinePassAttempts);
  CurrentInjuryText.Caption = std::to_string(pr.InjuryGames);
  ContractText.Caption = Trim(x.Contract.Get());

  // Values out of range are repaired in the record before they are shown.
  if (u.RestWhenTired > 1) u.RestWhenTired = 0;
  // The repair writes to the record directly because SetCheck would not do it: a flag of 7 shows
  // as unchecked, and if the box is already unchecked no handler runs and the 7 would stay.
  for (int i = 1; i <= 5; ++i) {
    if (u.OffensiveUsage[i] > 1) u.OffensiveUsage[i] = 0;
    if (u.DefensiveUsage[i] > 1) u.DefensiveUsage[i] = 0;
  }
  // The fallbacks are not alike: pulling him out of position, blowouts and crunch time fall back
  // to 1 (on), while the situation flags, resting and the preferred sides fall back to 0.
  if (u.PullWhenOutOfPosition > 1) u.PullWhenOutOfPosition = 1;
  if (u.OffensePreferredSide > 2) u.OffensePreferredSide = 0;
  if (u.DefensePreferredSide > 2) u.DefensePreferredSide = 0;
  if (u.PlayInBlowouts > 1) u.PlayInBlowouts = 1;
  if (u.PlayAtCrunchTime > 1) u.PlayAtCrunchTime = 1;

  ShowLineups();
  ShowDepthCharts();

  const bool back = IsBackOrTightEnd(pr.OffPosition.Get());
  for (Control* c : {&PassBlockLabel, &SplitWideLabel, static_cast<Control*>(&RbTePassBlockList),
                     static_cast<Control*>(&RbTeSplitWideList)})
    c->Visible = back;
  if (back) {
    // A stored value above 3 has no entry and shows as no selection. The handler ignores -1, so
    // the record keeps its value until the user picks an entry.
    SetList(RbTePassBlockList, u.RbTePassBlock <= 3 ? static_cast<int>(u.RbTePassBlock) : -1,
            [this] { RbTePassBlockList_Click(); });
    SetList(RbTeSplitWideList, u.RbTeSplitWide <= 3 ? static_cast<int>(u.RbTeSplitWide) : -1,
            [this] { RbTeSplitWideList_Click(); });
  } else {
    // Merely showing a player at another position resets both values, so a setting left from an
    // earlier position as a back does not survive.
    u.RbTePassBlock = 0;
    u.RbTeSplitWide = 0;
  }

  for (int i = 1; i <= 5; ++i) {
    SetCheck(OffUsageCheck[i], u.OffensiveUsage[i] == 1, [this, i] { OffUsageCheck_Click(i); });
    SetCheck(DefUsageCheck[i], u.DefensiveUsage[i] == 1, [this, i] { DefUsageCheck_Click(i); });
  }
  SetList(OffensePreferredSideList, u.OffensePreferredSide, [this] { OffensePreferredSideList_Click(); });
  SetList(DefensePreferredSideList, u.DefensePreferredSide, [this] { DefensePreferredSideList_Click(); });
  SetCheck(RestWhenTiredCheck, u.RestWhenTired == 1, [this] { RestWhenTiredCheck_Click(); });
  SetCheck(BlowoutCheck, u.PlayInBlowouts == 1, [this] { BlowoutCheck_Click(); });
  SetCheck(CrunchTimeCheck, u.PlayAtCrunchTime == 1, [this] { CrunchTimeCheck_Click(); });
  SetCheck(PullWhenOutOfPositionCheck, u.PullWhenOutOfPosition == 1, [this] { PullWhenOutOfPositionCheck_Click(); });
  // From here on, unchecking Active counts as the user's own act.
  displaying_ = false;
}

// Lists the formations in which the player holds a stored slot, plus, during a game, those whose
// current lineup contains him. Labels are reused from the top for each player, so all are hidden
// first and only the filled ones shown again.
void PlayerUsageForm::ShowLineups() {
  const Side& side = TheSide();
  const int p = Player();
  const FormationTables& tables = w_.program.Formations;
  for (auto* array : {&OPlatLabel, &DPlatLabel})
    for (Control& c : *array) c.Visible = false;
  auto inLineup = [](const Arr<int, 1, 11>& lineup, int player) {
    for (int slot = 1; slot <= 11; ++slot)
      if (lineup[slot] == player) return true;
    return false;
  };
  auto show = [&](std::vector<Control>& labels, const Control& heading, int formations, auto stored, auto lineup,
                  const Arr<std::string, 1, 16>& names) {
    std::size_t shown = 0;
    // Stops when the labels run out, so further formations are left off instead of writing past
    // the array.
    for (int f = 1; f <= formations && shown < labels.size(); ++f) {
      const bool holds = stored(f) != 0;
      const bool plays = InGame() && inLineup(lineup(f), p);
      if (!holds && !plays) continue;
      Control& label = labels[shown];
      label.Caption = (holds ? "" : "*") + names[f];
      // The label height is already scaled, so only the gap needs the factor. At design size the
      // third label (shown = 2) sits 2 * (225 + 20) = 490 twips below the heading's bottom.
      label.Top = heading.Bottom() + static_cast<double>(shown) * (label.Height + kLabelGap * heightFactor_);
      label.Visible = true;
      ++shown;
    }
  };
  show(OPlatLabel, OffenseLineupHeading, 13, [&](int f) { return side.OffenseSlotByPlayer[f][p]; },
       [&](int f) -> const Arr<int, 1, 11>& { return side.OffenseLineups[f]; }, tables.OffenseFormationNames);
  show(DPlatLabel, DefenseLineupHeading, 15, [&](int f) { return side.DefenseSlotByPlayer[f][p]; },
       [&](int f) -> const Arr<int, 1, 11>& { return side.DefenseLineups[f]; }, tables.DefenseFormationNames);
}

// Goes through the depth values in a fixed order and packs the nonzero ones under their headings
// without holes, so a label's index says nothing about its position on the field.
void PlayerUsageForm::ShowDepthCharts() {
  const PlayerRatingsRecord& r = TheSide().PlayerRatings[Player()];
  for (auto* array : {&DepthOffLabel, &DepthDefLabel})
    for (Control& c : *array) c.Visible = false;
  struct Chart {
    const char* caption;
    int depth;
  };
  const Chart offense[] = {{"Quarterback: #", r.DepthQB},  {"Running Back: #", r.DepthRB}, {"Blocking Back: #", r.DepthRB2},
                           {"Wide Receiver: #", r.DepthWR}, {"Tight End: #", r.DepthTE},    {"Guard: #", r.DepthG},
                           {"Center: #", r.DepthC},         {"Tackle: #", r.DepthT}};
  const Chart defense[] = {{"Defensive End: #", r.DepthDE},      {"Defensive Tackle: #", r.DepthDT},
                           {"Inside Linebacker: #", r.DepthILB}, {"Outside Linebacker: #", r.DepthOLB},
                           {"Cornerback: #", r.DepthCB},         {"Safety: #", r.DepthS}};
  auto show = [this](std::vector<Control>& labels, const Control& heading, const auto& charts) {
    std::size_t shown = 0;
    for (const Chart& chart : charts) {
      if (chart.depth == 0 || shown >= labels.size()) continue;
      Control& label = labels[shown];
      // Depth is stored in reverse, with 10 the top of the chart: 10 shows as #1, 7 as #4 and 1 as
      // #10. Zero means he is not on that chart and was skipped above.
      label.Caption = chart.caption + std::to_string(11 - chart.depth);
      label.Top = heading.Bottom() + static_cast<double>(shown) * (label.Height + kLabelGap * heightFactor_);
      label.Visible = true;
      ++shown;
    }
  };
  show(DepthOffLabel, OffenseDepthHeading, offense);
  show(DepthDefLabel, DefenseDepthHeading, defense);
}

// Like the other handlers, takes the state from the control and the player from
// scratch.PlayerIndex, so it serves both the user's click and DisplayPlayer. The index runs from 1
// to 5.
void PlayerUsageForm::OffUsageCheck_Click(int index) {
  TheSide().PlayerUsage[Player()].OffensiveUsage[index] = OffUsageCheck[index].Checked ? 1 : 0;
}
void PlayerUsageForm::DefUsageCheck_Click(int index) {
  TheSide().PlayerUsage[Player()].DefensiveUsage[index] = DefUsageCheck[index].Checked ? 1 : 0;
}
void PlayerUsageForm::OffensePreferredSideList_Click() {
  if (OffensePreferredSideList.ListIndex >= 0)
    TheSide().PlayerUsage[Player()].OffensePreferredSide = OffensePreferredSideList.ListIndex;
}
void PlayerUsageForm::RbTePassBlockList_Click() {
  if (RbTePassBlockList.ListIndex >= 0) TheSide().PlayerUsage[Player()].RbTePassBlock = RbTePassBlockList.ListIndex;
}
void PlayerUsageForm::RbTeSplitWideList_Click() {
  if (RbTeSplitWideList.ListIndex >= 0) TheSide().PlayerUsage[Player()].RbTeSplitWide = RbTeSplitWideList.ListIndex;
}
void PlayerUsageForm::RestWhenTiredCheck_Click() {
  TheSide().PlayerUsage[Player()].RestWhenTired = RestWhenTiredCheck.Checked ? 1 : 0;
}
void PlayerUsageForm::BlowoutCheck_Click() { TheSide().PlayerUsage[Player()].PlayInBlowouts = BlowoutCheck.Checked ? 1 : 0; }
void PlayerUsageForm::CrunchTimeCheck_Click() {
  TheSide().PlayerUsage[Player()].PlayAtCrunchTime = CrunchTimeCheck.Checked ? 1 : 0;
}
void PlayerUsageForm::PullWhenOutOfPositionCheck_Click() {
  TheSide().PlayerUsage[Player()].PullWhenOutOfPosition = PullWhenOutOfPositionCheck.Checked ? 1 : 0;
}

// Checking the box only clears the status; it does not put him back into lineups he was taken out
// of earlier.
void PlayerUsageForm::ActiveCheck_Click() {
  Side& side = TheSide();
  const int p = Player();
  if (ActiveCheck.Checked) {
    side.Players[p].InjuryStatus = 0;
    return;
  }
  side.Players[p].InjuryStatus = kGameDayInactive;
  // Showing an inactive player sets the box without taking him out of the lineups: only the
  // user's unchecking in a game does.
  if (displaying_ || !InGame()) return;
  // The lineup slot and the player's entry in the by-player table are cleared together, because
  // ShowLineups reads both and would go on listing the formation if either still named him. The
  // slot stays empty (0); no substitute is chosen here.
  for (int f = 1; f <= 13; ++f)
    for (int slot = 1; slot <= 11; ++slot)
      if (side.OffenseLineups[f][slot] == p) {
        side.OffenseLineups[f][slot] = 0;
        side.OffenseSlotByPlayer[f][p] = 0;
      }
  for (int f = 1; f <= 16; ++f)
    for (int slot = 1; slot <= 11; ++slot)
      if (side.DefenseLineups[f][slot] == p) {
        side.DefenseLineups[f][slot] = 0;
        side.DefenseSlotByPlayer[f][p] = 0;
      }
}

void PlayerUsageForm::RushText_Change(int index) {
  // Rounds before the range test, so 99.4 typed as a game figure becomes 99 and is accepted.
  const long value = TypedWhole(RushText[index].Caption);
  PlayerExtraRecord& x = TheSide().PlayerExtras[Player()];
  // The season figure may reach 999 and the game figure 99. A value outside the range leaves the
  // stored number as it was, while the box keeps the typed text.
  if (value >= 0 && value <= (index == 2 ? 999 : 99)) x.BaselineRushAttempts[index] = static_cast<int>(value);
}

void PlayerUsageForm::RecText_Change(int index) {
  const long value = TypedWhole(RecText[index].Caption);
  PlayerExtraRecord& x = TheSide().PlayerExtras[Player()];
  // Receptions have a lower season limit than rushes, 199, with the same 99 for a game.
  if (value >= 0 && value <= (index == 2 ? 199 : 99)) x.BaselineReceptions[index] = static_cast<int>(value);
}

void PlayerUsageForm::SetAllActiveMenu_Click() {
  // Covers every slot of the side, not just the listed players. InjuryGames is not touched, so the
  // Current Injury figure stays.
  for (int p = 1; p <= kPlayersPerTeam; ++p) TheSide().Players[p].InjuryStatus = 0;
  // Redraws the current player so his Active box matches the record just changed.
  DisplayPlayer();
}

void PlayerUsageForm::SetAllRealUsageMenu_Click() {
  Side& side = TheSide();
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    // Players on the side whose PlayerTeam is another team keep their baselines.
    if (side.Players[p].PlayerTeam != w_.scratch.TeamNumber) continue;
    const StatLine& real = side.StatLines[1][p];
    // At least 1, so a player without games does not cause a division by zero. Being a double, it
    // also keeps the divisions below from dropping the fraction.
    const double games = std::max(1, static_cast<int>(real.Games));
    PlayerExtraRecord& x = side.PlayerExtras[p];
    x.BaselineRushAttempts[2] = real.RushAttempts;
    // Rounds halves up: 250 rushes in 16 games are 15.625 and give 16, and 40 in 16 are 2.5 and
    // give 3. TypedWhole differs here, as it rounds 2.5 to 2.
    x.BaselineRushAttempts[3] = static_cast<int>(std::floor(real.RushAttempts / games + 0.5));
    x.BaselineReceptions[2] = real.Receptions;
    x.BaselineReceptions[3] = static_cast<int>(std::floor(real.Receptions / games + 0.5));
    x.BaselinePassAttempts = real.PassAttempts;
    x.UsageBaselineMarker = 22;
  }
  DisplayPlayer();
}

}  // namespace tf
