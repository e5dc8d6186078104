// The card's coach page: how the coaching logic may use the player (situations, preferred side,
// special roles, limits, rest and emergencies, usage targets, game-day status, contract, injury,
// the games he is available for), his lineups and depth charts, and the note that his settings
// take him out of lineups. Every control writes straight into the side's records in memory; the
// roster window saves the team.

#include <algorithm>
#include <cmath>

#include "playercard/CardCommon.h"
#include "playercard/PlayerCard.h"
#include "support/Numbers.h"

namespace tf {
using namespace card;

namespace {

// Shows the selected player's stored settings in the page's controls and takes the user's changes
// back into the same records. DisplayCoachTab first repairs values out of range, then passes each
// to SetCheck, SetList or SetText, which run the control's handler only if the shown value
// changes. The handlers find the record again through UsageOf, ExtraOf and PlayerOf, so the
// scratch area's LoopSide and PlayerIndex must keep naming the player on the card. Some handlers
// store only when CoachEditsAllowed agrees, though the control takes the new value either way. The
// offensive, defensive and emergency usage handlers also rebuild the removal note from the record
// they have just written.
constexpr long kRed = Rgb(255, 0, 0);

// The leading number of a typed text, rounded to a whole number (halves to the even one).
long TypedNumber(const std::string& text) { return CLng(Val(text)); }

// Pairs a caption with a pointer to the rank field, so that one loop can read every chart of a
// side.
struct DepthChart {
  const char* Heading;
  U8 PlayerRatingsRecord::*Rank;
};
// The order here is the order of the labels down the page. Labels are filled from index 1, so a
// player on all eight charts needs a label array of at least nine elements.
constexpr std::array<DepthChart, 8> kOffenceCharts = {{{"Quarterback: #", &PlayerRatingsRecord::DepthQB},
                                                       {"Running Back: #", &PlayerRatingsRecord::DepthRB},
                                                       {"Blocking Back: #", &PlayerRatingsRecord::DepthRB2},
                                                       {"Wide Receiver: #", &PlayerRatingsRecord::DepthWR},
                                                       {"Tight End: #", &PlayerRatingsRecord::DepthTE},
                                                       {"Guard: #", &PlayerRatingsRecord::DepthG},
                                                       {"Center: #", &PlayerRatingsRecord::DepthC},
                                                       {"Tackle: #", &PlayerRatingsRecord::DepthT}}};
// Works like the offensive table; six charts need labels 1 to 6.
constexpr std::array<DepthChart, 6> kDefenceCharts = {{{"Defensive End: #", &PlayerRatingsRecord::DepthDE},
                                                       {"Defensive Tackle: #", &PlayerRatingsRecord::DepthDT},
                                                       {"Inside Linebacker: #", &PlayerRatingsRecord::DepthILB},
                                                       {"Outside Linebacker: #", &PlayerRatingsRecord::DepthOLB},
                                                       {"Cornerback: #", &PlayerRatingsRecord::DepthCB},
                                                       {"Safety: #", &PlayerRatingsRecord::DepthS}}};

}  // namespace

// ---- setting a control's value --------------------------------------------------------------------

void PlayerCardForm::SetCheck(CheckControl& box, bool checked, const std::function<void(bool)>& handler) {
  // An unchanged box runs no handler, so nothing is written to the record; whatever must happen on
  // every display has to be done by the caller.
  if (box.Checked == checked) return;
  // Set before the handler runs, because handlers such as the usage ones recolour from the boxes'
  // Checked values.
  box.Checked = checked;
  handler(checked);
}

// Index -1 means no entry; the handler still runs for it, but the list handlers store no negative
// index.
void PlayerCardForm::SetList(ListControl& list, int index, const std::function<void(int)>& handler) {
  if (list.ListIndex == index) return;
  list.ListIndex = index;
  handler(index);
}

// Compares the texts, not the numbers they hold: "07" over "7" counts as a change and runs the
// handler.
void PlayerCardForm::SetText(CardText& box, const std::string& text, const std::function<void(const std::string&)>& handler) {
  if (box.Text == text) return;
  box.Text = text;
  handler(text);
}

// Checked boxes turn black and unchecked ones red; without a position on that side the colours
// stay as they are. Element 0 is not used.
void PlayerCardForm::RecolourUsageChecks(std::array<CheckControl, 6>& boxes, const std::string& position) {
  if (position.empty()) return;
  for (int i = 1; i <= 5; ++i) {
    CheckControl& box = boxes[static_cast<std::size_t>(i)];
    box.ForeColor = box.Checked ? kBlack : kRed;
  }
}

// ---- the page ----------------------------------------------------------------------------------

void PlayerCardForm::DisplayCoachTab() {
  World& world = w;
  // The handlers called below read the same two selection fields again, so they write to the
  // records fetched here.
  const Scratch& s = world.scratch;
  const int slot = s.PlayerIndex;
  Side& side = world.sides[s.LoopSide];
  PlayerRecord& p = side.Players[slot];
  PlayerUsageRecord& u = side.PlayerUsage[slot];
  const PlayerExtraRecord& x = side.PlayerExtras[slot];
  const bool inGame = world.game.GameInProgress == "Y";
  const std::string offence = Trim(p.OffPosition.Get());
  const std::string defence = Trim(p.DefPosition.Get());
  // Only a stored 1 counts as checked. The wrapper binds this form to the member handler, so
  // SetCheck can call it with the new value alone.
  const auto check = [this](CheckControl& box, int stored, void (PlayerCardForm::*handler)(bool)) {
    SetCheck(box, stored == 1, [this, handler](bool v) { (this->*handler)(v); });
  };
  const auto list = [this](ListControl& box, int index, void (PlayerCardForm::*handler)(int)) {
    SetList(box, index, [this, handler](int v) { (this->*handler)(v); });
  };

  // 1. The frames instead of the grids.
  UsageOffenseFrame.Enabled = UsageDefenseFrame.Enabled = RosterShowing();
  for (int g = 1; g <= 13; ++g) STATgrid[static_cast<std::size_t>(g)].Visible = false;
  for (Control* c : {&UsageOffenseFrame, &UsageDefenseFrame, &UsageStatusFrame, &TargetFrame, &AutomaticRemoveLabel})
    c->Visible = true;

  // 2. Status and targets.
  SetCheck(ACTIVECheck, p.InjuryStatus == 0, [this](bool v) { ACTIVECheck_Click(v); });
  // Set here as well because the handler is skipped when the box does not change, and returns
  // before colouring when edits are not allowed. Black needs both a status of 0 and no injury
  // games: status 0 with 2 games left shows a checked box in red.
  ACTIVECheck.ForeColor = ACTIVECheck.Checked && p.InjuryGames == 0 ? kBlack : kRed;
  ACTIVECheck.Enabled = !inGame;
  // Only indexes 2 and 3 are shown, the two that the handlers accept. If the text changes, the
  // handler parses it and stores the same number again, or leaves the record alone when the number
  // is out of range.
  SetText(RushText[2], TrimStr(x.BaselineRushAttempts[2].Get()), [this](const std::string& t) { RushText_Change(2, t); });
  SetText(RushText[3], TrimStr(x.BaselineRushAttempts[3].Get()), [this](const std::string& t) { RushText_Change(3, t); });
  SetText(RecText[2], TrimStr(x.BaselineReceptions[2].Get()), [this](const std::string& t) { RecText_Change(2, t); });
  SetText(RecText[3], TrimStr(x.BaselineReceptions[3].Get()), [this](const std::string& t) { RecText_Change(3, t); });
  SetText(PassText, TrimStr(x.BaselinePassAttempts.Get()), [this](const std::string& t) { PassText_Change(t); });
  SetText(CurrentInjuryText, TrimStr(p.InjuryGames.Get()), [this](const std::string& t) { CurrentInjuryText_Change(t); });
  // A stored 0 is shown as "0" but not written again, since the handler accepts 1 to 99.
  SetText(FirstGameText, TrimStr(u.FirstGame.Get()), [this](const std::string& t) { FirstGameText_Change(t); });
  SetText(LastGameText, TrimStr(u.LastGame.Get()), [this](const std::string& t) { LastGameText_Change(t); });
  SetText(ContractText, Trim(x.Contract.Get()), [this](const std::string& t) { ContractText_Change(t); });

  // 3, 4. Each stored setting repaired, then shown.
  if (u.RestWhenTired > 1) u.RestWhenTired = 0;
  // The repair above writes to the record itself, because an already matching box would run no
  // handler to do it. A stored 7 becomes 0 and shows unchecked.
  check(RestWhenTiredCheck, u.RestWhenTired, &PlayerCardForm::RestWhenTiredCheck_Click);
  for (int i = 1; i <= 5; ++i) {
    if (u.OffensiveUsage[i] > 1) u.OffensiveUsage[i] = 0;
    if (u.DefensiveUsage[i] > 1) u.DefensiveUsage[i] = 0;
    // The index is captured by value, so each handler gets its own box number. A handler that runs
    // here recolours all five boxes while the later ones may still show the previous player.
    SetCheck(OffUsageCheck[static_cast<std::size_t>(i)], u.OffensiveUsage[i] == 1, [this, i](bool v) { OffUsageCheck_Click(i, v); });
    SetCheck(DefUsageCheck[static_cast<std::size_t>(i)], u.DefensiveUsage[i] == 1, [this, i](bool v) { DefUsageCheck_Click(i, v); });
  }
  // Colours the boxes once more when all five hold this player's values, and also when no box
  // changed and so no handler ran.
  RecolourUsageChecks(OffUsageCheck, offence);
  RecolourUsageChecks(DefUsageCheck, defence);
  // An invalid value here falls back to 1, unlike the rest and usage settings above, which fall
  // back to 0.
  if (u.PullWhenOutOfPosition > 1) u.PullWhenOutOfPosition = 1;
  check(PullWhenOutOfPositionCheck, u.PullWhenOutOfPosition, &PlayerCardForm::PullWhenOutOfPositionCheck_Click);
  // The lists have entries 0 to 2; a higher stored value goes back to entry 0 before it serves as
  // an index.
  if (u.OffensePreferredSide > 2) u.OffensePreferredSide = 0;
  if (u.DefensePreferredSide > 2) u.DefensePreferredSide = 0;
  list(OffensePreferredSideList, u.OffensePreferredSide, &PlayerCardForm::OffensePreferredSideList_Click);
  list(DefensePreferredSideList, u.DefensePreferredSide, &PlayerCardForm::DefensePreferredSideList_Click);
  // These two also fall back to 1, so a damaged value leaves the player available in both
  // situations.
  if (u.PlayInBlowouts > 1) u.PlayInBlowouts = 1;
  if (u.PlayAtCrunchTime > 1) u.PlayAtCrunchTime = 1;
  check(BlowoutCheck, u.PlayInBlowouts, &PlayerCardForm::BlowoutCheck_Click);
  check(CrunchTimeCheck, u.PlayAtCrunchTime, &PlayerCardForm::CrunchTimeCheck_Click);
  if (u.OnlyPlayInEmergencies > 1) u.OnlyPlayInEmergencies = 0;
  if (u.AlwaysActiveWhenHealthy > 1) u.AlwaysActiveWhenHealthy = 0;
  check(OnlyPlayInEmergenciesCheck, u.OnlyPlayInEmergencies, &PlayerCardForm::OnlyPlayInEmergenciesCheck_Click);
  // Coloured here too, since the handler that does it runs only on a change.
  OnlyPlayInEmergenciesCheck.ForeColor = OnlyPlayInEmergenciesCheck.Checked ? kRed : kBlack;
  check(AlwaysActiveWhenHealthyCheck, u.AlwaysActiveWhenHealthy, &PlayerCardForm::AlwaysActiveWhenHealthyCheck_Click);

  // 5. Defensive roles: linemen neither cover nor blitz on their own, linemen and backs never spy.
  LimitUseInCoverageCheck.Enabled = LimitAutoBlitzingCheck.Enabled = QBspyList.Enabled = true;
  // The boxes were enabled just above because the previous card may have been a lineman's, which
  // leaves them disabled.
  if (IsOneOf(defence, {"DL", "DT", "DE"})) {
    // Written to the record before the boxes are shown, so the checks further down display both
    // limits as set although the user cannot change them.
    u.LimitUseInCoverage = 1;
    u.LimitAutoBlitzing = 1;
    LimitUseInCoverageCheck.Enabled = LimitAutoBlitzingCheck.Enabled = false;
    u.QBSpy = 0;
    // The index is set directly, without the handler, as the record already holds the 0.
    QBspyList.ListIndex = 0;
    QBspyList.Enabled = false;
  } else if (IsOneOf(defence, {"DB", "CB", "S"})) {
    // Backs lose only the spy role; their coverage and blitz boxes stay open to the user.
    u.QBSpy = 0;
    QBspyList.ListIndex = 0;
    QBspyList.Enabled = false;
  }
  if (u.LimitUseInCoverage > 1) u.LimitUseInCoverage = 0;
  if (u.LimitAutoBlitzing > 1) u.LimitAutoBlitzing = 0;
  check(LimitUseInCoverageCheck, u.LimitUseInCoverage, &PlayerCardForm::LimitUseInCoverageCheck_Click);
  check(LimitAutoBlitzingCheck, u.LimitAutoBlitzing, &PlayerCardForm::LimitAutoBlitzingCheck_Click);
  // A stored value above 3 is shown as entry 0.
  list(QBspyList, u.QBSpy > 3 ? 0 : u.QBSpy, &PlayerCardForm::QBspyList_Click);

  // 6. Split wide and hold in, for backs and tight ends only.
  const bool back = IsOneOf(offence, {"RB", "TE", "RB-WR", "TE-WR", "HB", "QB-RB"});
  // The casts give the braced list one pointer type, which the loop needs because labels and lists
  // are different control types.
  for (Control* c : {static_cast<Control*>(&SplitWideLabel), static_cast<Control*>(&HoldInToPassBlockLabel),
                     static_cast<Control*>(&RbTeSplitWideList), static_cast<Control*>(&RbTePassBlockList)})
    c->Visible = back;
  if (back) {
    // A stored value above the list's entries shows no entry.
    list(RbTeSplitWideList, u.RbTeSplitWide <= 3 ? u.RbTeSplitWide : -1, &PlayerCardForm::RbTeSplitWideList_Click);
    // The list handler ignores -1, so a stored 7 shows no entry and is kept in the record.
    list(RbTePassBlockList, u.RbTePassBlock <= 3 ? u.RbTePassBlock : -1, &PlayerCardForm::RbTePassBlockList_Click);
  } else {
    // Opening the page for any other position clears both settings in the record, so a later move
    // to back or tight end starts from 0.
    u.RbTeSplitWide = 0;
    u.RbTePassBlock = 0;
    RbTeSplitWideList.ListIndex = 0;
    RbTePassBlockList.ListIndex = 0;
  }

  // 7. The formations he lines up in.
  for (Control& c : OPlatLabel) c.Visible = false;
  for (Control& c : DPlatLabel) c.Visible = false;
  // Lists the formations of one side in a column of labels. The parameters are generic because the
  // slot and lineup tables differ between offence and defence. The labels must be hidden
  // beforehand, since only those used are made visible again.
  const auto lineupLabels = [&](auto& labels, int formations, const auto& slots, const auto& lineups,
                                const Arr<std::string, 1, 16>& names, const Control& heading, double gap,
                                double firstTop) {
    int k = 0;
    double top = firstTop;
    for (int f = 1; f <= formations; ++f) {
      bool inLineup = false;
      if (inGame)
        for (int l = 1; l <= 11; ++l) inLineup = inLineup || lineups[f][l] == slot;
      // A nonzero slot means the player is assigned to the formation; the current lineups count
      // only during a game.
      const bool assigned = slots[f][slot] != 0;
      if (!assigned && !inLineup) continue;
      // The counter rises before use, so labels are packed from index 1: if formations 2 and 5
      // apply, they take labels 1 and 2.
      Control& label = labels[static_cast<std::size_t>(++k)];
      // The star marks a formation he is in now without being assigned to it; assigned formations
      // get none, in the lineup or not.
      label.Caption = (inLineup && !assigned ? "*" : "") + names[f];
      label.Left = heading.Left;
      label.Top = top;
      label.Visible = true;
      // Moves down only after a label was placed, so skipped formations leave no gap.
      top = label.Bottom() + gap;
    }
  };
  lineupLabels(OPlatLabel, 13, side.OffenseSlotByPlayer, side.OffenseLineups, world.program.Formations.OffenseFormationNames,
               Label[10], 20, Label[10].Bottom() + 20);
  // The heading must be in place before the next call, which takes the left edge and the first top
  // from it.
  Label[12].Left = Label[10].Left;
  Label[12].Top = Label[10].Top;
  lineupLabels(DPlatLabel, 15, side.DefenseSlotByPlayer, side.DefenseLineups, world.program.Formations.DefenseFormationNames,
               Label[12], 1, Label[12].Top + Label[10].Height + 1);

  // 8. The depth charts he is on.
  Label[11].Top = Label[10].Top;
  // The heading moves first because depthLabels starts its column at the heading's bottom.
  Label[13].Top = Label[12].Top;
  const PlayerRatingsRecord& ranks = side.PlayerRatings[slot];
  // Hides the labels left from the previous player, then shows one for each chart with a nonzero
  // rank.
  const auto depthLabels = [&](auto& labels, const auto& charts, const Control& heading) {
    for (Control& c : labels) c.Visible = false;
    int k = 0;
    double top = heading.Bottom() + 20;
    for (const DepthChart& chart : charts) {
      const int r = ranks.*chart.Rank;
      if (r == 0) continue;
      Control& label = labels[static_cast<std::size_t>(++k)];
      // Ranks are stored in reverse, counted down from 11: a stored 10 shows as #1 and a stored 7
      // as #4.
      label.Caption = std::string(chart.Heading) + TrimStr(11 - r);
      // Runs once the caption is known and before the label's bottom is read to place the next
      // one.
      FitToCaption(label);
      label.Left = heading.Left;
      label.Top = top;
      label.Visible = true;
      top = label.Bottom() + 20;
    }
  };
  depthLabels(DepthOffLabel, kOffenceCharts, Label[11]);
  depthLabels(DepthDefLabel, kDefenceCharts, Label[13]);

  // The injury exemption, set last: only where the league allows exempt players.
  if (u.ExemptFromMultiGameInjuries > 1) u.ExemptFromMultiGameInjuries = 0;
  // Where the league does not allow exemptions, showing the page also clears the player's stored
  // one; the box is set directly, without its handler.
  if (world.league.LeagueRules.AllowInjuryExemptPlayers == 0) {
    u.ExemptFromMultiGameInjuries = 0;
    ExemptFromMultiGameInjuriesCheck.Checked = false;
    ExemptFromMultiGameInjuriesCheck.Enabled = false;
  } else {
    // Needed because an earlier display may have disabled the box.
    ExemptFromMultiGameInjuriesCheck.Enabled = true;
    check(ExemptFromMultiGameInjuriesCheck, u.ExemptFromMultiGameInjuries,
          &PlayerCardForm::ExemptFromMultiGameInjuriesCheck_Click);
  }
}

// ---- the usage-removal note --------------------------------------------------------------------

void PlayerCardForm::UpdateUsageRemovelLabel() {
  World& world = w;
  const Scratch& s = world.scratch;
  const int slot = s.PlayerIndex;
  const Side& side = world.sides[s.LoopSide];
  const PlayerRecord& p = side.Players[slot];
  const PlayerUsageRecord& u = side.PlayerUsage[slot];
  // Starts hidden and empty, so a note made for earlier settings goes away when neither condition
  // holds any more.
  UsageRemovalLabel.Visible = false;
  UsageRemovalLabel.Caption.clear();
  // Tells whether one side's settings would take him out of a lineup: he has a position there, at
  // least one of the five situations is off, and he holds a slot in at least one formation.
  const auto removed = [&](const std::string& position, const auto& usage, const auto& slots, int formations) {
    if (position.empty()) return false;
    bool left = false;
    // One situation stored as 0 is enough; with all five on, the formations are not looked at.
    for (int i = 1; i <= 5; ++i) left = left || usage[i] == 0;
    if (!left) return false;
    for (int f = 1; f <= formations; ++f)
      if (slots[f][slot] != 0) return true;
    return false;
  };
  // Either side is enough, and both sides together still give one sentence.
  if (removed(Trim(p.OffPosition.Get()), u.OffensiveUsage, side.OffenseSlotByPlayer, 13) ||
      removed(Trim(p.DefPosition.Get()), u.DefensiveUsage, side.DefenseSlotByPlayer, 16)) {
    UsageRemovalLabel.Caption = " " + side.PlayerLastName[slot] + " will be removed from some lineups based on his usage settings. ";
    UsageRemovalLabel.Visible = true;
  }
  if (u.OnlyPlayInEmergencies == 1) {
    // Appended, so both sentences show when both apply; the caption was cleared above, so
    // otherwise this one stands alone.
    UsageRemovalLabel.Caption += " Will only play in an emergency! ";
    UsageRemovalLabel.Visible = true;
  }
}

// ---- handlers ----------------------------------------------------------------------------------

namespace {

// Looks the record up at each call and returns a reference to it, so a write through it changes
// the side's data directly and follows the current selection.
PlayerUsageRecord& UsageOf(World& w) { return w.sides[w.scratch.LoopSide].PlayerUsage[w.scratch.PlayerIndex]; }
PlayerExtraRecord& ExtraOf(World& w) { return w.sides[w.scratch.LoopSide].PlayerExtras[w.scratch.PlayerIndex]; }
PlayerRecord& PlayerOf(World& w) { return w.sides[w.scratch.LoopSide].Players[w.scratch.PlayerIndex]; }

}  // namespace

// The box and the record are both written before the two calls at the end: the note reads the
// record and the colours read the boxes. An index outside 1 to 5 is ignored, as it would not name
// a usage box.
void PlayerCardForm::OffUsageCheck_Click(int index, bool checked) {
  if (index < 1 || index > 5) return;
  OffUsageCheck[static_cast<std::size_t>(index)].Checked = checked;
  UsageOf(w).OffensiveUsage[index] = checked ? 1 : 0;
  UpdateUsageRemovelLabel();
  RecolourUsageChecks(OffUsageCheck, Trim(PlayerOf(w).OffPosition.Get()));
}

// Follows the same order as the offensive handler, with the defensive boxes, record and position.
void PlayerCardForm::DefUsageCheck_Click(int index, bool checked) {
  if (index < 1 || index > 5) return;
  DefUsageCheck[static_cast<std::size_t>(index)].Checked = checked;
  UsageOf(w).DefensiveUsage[index] = checked ? 1 : 0;
  UpdateUsageRemovelLabel();
  RecolourUsageChecks(DefUsageCheck, Trim(PlayerOf(w).DefPosition.Get()));
}

// Written out instead of using the macro below, because this setting also changes the box's colour
// and the removal note.
void PlayerCardForm::OnlyPlayInEmergenciesCheck_Click(bool checked) {
  OnlyPlayInEmergenciesCheck.Checked = checked;
  UsageOf(w).OnlyPlayInEmergencies = checked ? 1 : 0;
  OnlyPlayInEmergenciesCheck.ForeColor = checked ? kRed : kBlack;
  UpdateUsageRemovelLabel();
}

// Makes a handler that copies the box's state into one usage field as 1 or 0. The control's name
// also forms the method's name, so the first argument must be spelled exactly like the member.
#define TF_CARD_CHECK(Control, Field)                    \
  void PlayerCardForm::Control##_Click(bool checked) {   \
    Control.Checked = checked;                           \
    UsageOf(w).Field = checked ? 1 : 0;                  \
  }
// These settings affect neither the removal note nor any colour, so storing the value is all their
// handlers do.
TF_CARD_CHECK(AlwaysActiveWhenHealthyCheck, AlwaysActiveWhenHealthy)
TF_CARD_CHECK(PullWhenOutOfPositionCheck, PullWhenOutOfPosition)
TF_CARD_CHECK(RestWhenTiredCheck, RestWhenTired)
TF_CARD_CHECK(BlowoutCheck, PlayInBlowouts)
TF_CARD_CHECK(CrunchTimeCheck, PlayAtCrunchTime)
TF_CARD_CHECK(LimitUseInCoverageCheck, LimitUseInCoverage)
TF_CARD_CHECK(LimitAutoBlitzingCheck, LimitAutoBlitzing)
TF_CARD_CHECK(ExemptFromMultiGameInjuriesCheck, ExemptFromMultiGameInjuries)
#undef TF_CARD_CHECK

#define TF_CARD_LIST(Control, Field, Highest)            \
  void PlayerCardForm::Control##_Click(int index) {      \
    Control.ListIndex = index;                           \
    if (index >= 0 && index <= (Highest)) UsageOf(w).Field = static_cast<std::uint8_t>(index); \
  }
TF_CARD_LIST(OffensePreferredSideList, OffensePreferredSide, 2)
TF_CARD_LIST(DefensePreferredSideList, DefensePreferredSide, 2)
TF_CARD_LIST(RbTeSplitWideList, RbTeSplitWide, 3)
TF_CARD_LIST(RbTePassBlockList, RbTePassBlock, 3)
TF_CARD_LIST(QBspyList, QBSpy, 3)
#undef TF_CARD_LIST

void PlayerCardForm::ACTIVECheck_Click(bool checked) {
  ACTIVECheck.Checked = checked;
  // Without permission the box keeps its new state, but the status and the colour stay as they
  // were.
  if (!CoachEditsAllowed()) return;
  PlayerRecord& p = PlayerOf(w);
  // The page tests the status for 0, so the 99 stored here shows as unchecked the next time.
  p.InjuryStatus = checked ? 0 : 99;
  ACTIVECheck.ForeColor = checked && p.InjuryGames == 0 ? kBlack : kRed;
}

namespace {

// Stores a typed number when it lies in the field's range; the text stays as typed otherwise.
template <typename Field>
void StoreTyped(Field& field, const std::string& text, long lo, long hi) {
  // With a range of 1 to 99, "12" is stored, while "0" and "120" leave the former number in the
  // record. Halves go to the even number, so "2.5" stores 2 and "3.5" stores 4.
  const long v = TypedNumber(text);
  if (v >= lo && v <= hi) field = v;
}

}  // namespace

// Stored without asking CoachEditsAllowed, like the other usage settings; the lowest game number
// accepted is 1.
void PlayerCardForm::FirstGameText_Change(const std::string& text) {
  FirstGameText.Text = text;
  StoreTyped(UsageOf(w).FirstGame, text, 1, 99);
}

void PlayerCardForm::LastGameText_Change(const std::string& text) {
  LastGameText.Text = text;
  StoreTyped(UsageOf(w).LastGame, text, 1, 99);
}

// The record gets the trimmed text, while the box keeps the spaces as typed.
void PlayerCardForm::ContractText_Change(const std::string& text) {
  ContractText.Text = text;
  if (CoachEditsAllowed()) ExtraOf(w).Contract.Set(Trim(text));
}

// Here 0 is accepted, since it stands for no injury games left.
void PlayerCardForm::CurrentInjuryText_Change(const std::string& text) {
  CurrentInjuryText.Text = text;
  if (CoachEditsAllowed()) StoreTyped(PlayerOf(w).InjuryGames, text, 0, 99);
}

void PlayerCardForm::RushText_Change(int index, const std::string& text) {
  if (index != 2 && index != 3) return;
  RushText[static_cast<std::size_t>(index)].Text = text;
  // The upper limit depends on the index: 250 is stored for index 2 but refused for index 3, which
  // stops at 99.
  if (CoachEditsAllowed()) StoreTyped(ExtraOf(w).BaselineRushAttempts[index], text, 0, index == 2 ? 999 : 99);
}

void PlayerCardForm::RecText_Change(int index, const std::string& text) {
  if (index != 2 && index != 3) return;
  RecText[static_cast<std::size_t>(index)].Text = text;
  // Index 2 stops at 199 here, lower than the 999 allowed for rushes.
  if (CoachEditsAllowed()) StoreTyped(ExtraOf(w).BaselineReceptions[index], text, 0, index == 2 ? 199 : 99);
}

void PlayerCardForm::PassText_Change(const std::string& text) {
  PassText.Text = text;
  if (CoachEditsAllowed()) StoreTyped(ExtraOf(w).BaselinePassAttempts, text, 0, 999);
}

}  // namespace tf
