// The defensive panel's choices that refine a call: coverage and match-ups, the coverage
// read-out and the blitzer list, the key and double-cover lists, and the blitz, key,
// double-coverage, spy, line, style and swap choices.

#include <algorithm>
#include <fmt/format.h>

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/pass/PassFormulas.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/run/RunFormulas.h"
#include "game/gamescreen/panels/DefensePanel.h"
#include "game/gamescreen/panels/MatchupReadout.h"
#include "game/gamescreen/panels/PanelPeople.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
using namespace panel;
namespace {

// The last n characters of n blanks followed by the text: right-aligned by cutting.
std::string ChoicesRightAligned(const std::string& text, std::size_t n) {
  // Text longer than n loses its front: with n = 2, "7" becomes " 7" but "100" becomes "00".
  const std::string padded = std::string(n, ' ') + text;
  return padded.substr(padded.size() - n);
}
// The left-aligned partner: longer text loses its end and shorter text is filled with blanks, so
// the result is n characters wide and the columns line up.
std::string ChoicesPadded(const std::string& text, std::size_t n) {
  std::string out = text.substr(0, std::min(text.size(), n));
  out.resize(n, ' ');
  return out;
}

struct ChoicesRunType {
  const char* Call;
  const char* Direction;
};
// Indexed by the selected row of KeyedOffenseList, so the order is part of the meaning: row 3 is a
// trap to the left. A row outside 0 to 14 falls back to the average run.
const ChoicesRunType kChoicesRunTypes[15] = {
    {"AVERAGE", ""},   {"DRAW", ""},      {"DIVE", ""},      {"TRAP", "L"},      {"TRAP", "R"},
    {"OFFTACKLE", "L"}, {"OFFTACKLE", "R"}, {"SWEEP", "L"},    {"SWEEP", "R"},     {"PITCH", "L"},
    {"PITCH", "R"},    {"STRETCH", ""},   {"QUICK", ""},     {"ENDAROUND", ""},  {"REVERSE", ""}};
// Indexed in the same way by the selected row of DoubledPassList.
const char* const kChoicesPassTypes[6] = {"AVERAGE", "SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB"};

bool ChoicesIsLinebacker(const std::string& position) {
  return position == "LB" || position == "OLB" || position == "ILB";
}

}  // namespace

// --- Coverage and match-ups --------------------------------------------------------------------

void DefensePanel::CoverageList_Click(int index) {
  World& w = w_;
  PlayState& p = w.play;
  CoverageList.ListIndex = index;
  // Rows 0 to 3 are the man coverages and the others zone. Row 1 gives MAN with TIGHT, row 5 ZONE
  // with SHORT; a row past the table leaves the depth as it was.
  p.CoverageType = index >= 0 && index <= 3 ? "MAN" : "ZONE";
  p.SideCoverageType[p.DefenseSide] = p.CoverageType.Text();
  const char* depths[7] = {"NORMAL", "TIGHT", "LOOSE", "CUSTOM", "NORMAL", "SHORT", "DEEP"};
  if (index >= 0 && index <= 6) p.CoverageDepth = depths[index];
  if (p.CoverageType == "ZONE") {
    DoubledList.Enabled = false;
    // A zone doubles nobody, so earlier picks are dropped before the lists are filled again, or
    // they would come back as selected rows.
    for (int k = 1; k <= 6; ++k) p.DoubleCoveredReceivers[k] = 0;
  } else {
    DoubledList.Enabled = true;
  }
  // The tightness buttons are accepted or refused by the depth, so a choice made for the old depth
  // cannot stand. It is cleared before the read-out and the audible chance are worked out.
  p.CoverageTightness = 0;
  for (int i = 1; i <= 3; ++i) Plain(ShowCoverLabel[i]);
  ShowCoverageReadout();
  ShowCoverDeepChoices();
  FillKeyAndDoubleLists();
  w.services.View->DisplayFieldPlayers(w);
  ComputeAudibleChance(w);
  Notify();
}

void DefensePanel::CoverDeepLabel_Click(int n) {
  World& w = w_;
  PlayState& p = w.play;
  // Clicking the number already highlighted does nothing, so these labels do not toggle as the
  // others do.
  if (n < 0 || n > 3 || !CoverDeepLabel[n].Visible || IsHighlighted(CoverDeepLabel[n])) return;
  // Noted at the start because MatchCommandLabel_Click below may switch the picture on or off.
  const bool matchupsShown = MatchupPicture.Visible;
  const int previous = p.DeepZoneBacks;
  p.MaxDeepZoneBacks = CountMaxDeepZoneBacks(w);
  const int most = p.MaxDeepZoneBacks;
  p.RunSupportOn = 0;
  Plain(RunSupportCheck);
  // Backs who could play deep but are not asked to become spare men: with a maximum of 2 and a
  // click on 1, one man is spare. This is set before AssignCoverage, which hands out the men.
  p.SpareManDefenders = n == most ? 0 : most - n;
  for (int i = 0; i <= 3; ++i) Plain(CoverDeepLabel[i]);
  Highlight(CoverDeepLabel[n]);
  p.DeepZoneBacks = n;
  p.DeepZoneBacksRequested = n;
  AssignCoverage(w);
  ShowCoverageReadout();
  // On the first play of a drive this toggles the match-ups picture; whatever it does, the picture
  // is visible when the method ends.
  if (w.game.DrivePlays == 0) MatchCommandLabel_Click();
  ShowDefensivePlayCallingBox();
  if (n == previous) w.services.Prompt->Beep();
  if (matchupsShown) {
    w.services.View->DisplayFieldPlayers(w);
    ShowCoverageReadout();
  }
  MatchupPicture.Visible = true;
  Notify();
}

void DefensePanel::CoverSpreadLabel_Click(int index) {
  if (index < 1 || index > 2) return;
  PlayState& p = w_.play;
  const std::string value = index == 1 ? "IN" : "OUT";
  // A second click on the same label returns to "NORMAL", and a click on the other one switches
  // straight over, so both are never lit together.
  p.CoverSpread = p.CoverSpread == value ? "NORMAL" : value;
  Plain(CoverSpreadLabel[1]);
  Plain(CoverSpreadLabel[2]);
  if (p.CoverSpread == "IN") Highlight(CoverSpreadLabel[1]);
  if (p.CoverSpread == "OUT") Highlight(CoverSpreadLabel[2]);
  Notify();
}

void DefensePanel::ShowCoverLabel_Click(int index) {
  if (index < 1 || index > 3) return;
  PlayState& p = w_.play;
  const bool normalDepth = p.CoverageDepth == "NORMAL";
  // Normal (2) is only a change when the depth is something else, while tight (1) and loose (3)
  // are taken only from a normal depth. A refused click does not keep the old choice: it clears
  // it.
  const bool accepted = index == 2 ? !normalDepth : normalDepth;
  for (int i = 1; i <= 3; ++i) Plain(ShowCoverLabel[i]);
  if (!accepted) {
    p.CoverageTightness = 0;
  } else {
    p.CoverageTightness = p.CoverageTightness == index ? 0 : index;
    if (p.CoverageTightness != 0) Highlight(ShowCoverLabel[index]);
  }
  ComputeAudibleChance(w_);
  Notify();
}

void DefensePanel::MatchCommandLabel_Click() {
  if (MatchupPicture.Visible) {
    MatchupPicture.Visible = false;
    w_.services.View->DisplayFieldPlayers(w_);
  } else {
    // Filled before it is shown, so the picture does not appear with the match-ups of an earlier
    // state.
    ShowCoverageReadout();
    MatchupPicture.Visible = true;
  }
  Notify();
}

void DefensePanel::HideMatchupsCommand_Click() {
  MatchupPicture.Visible = false;
  w_.services.View->DisplayFieldPlayers(w_);
  Notify();
}

void DefensePanel::CoverPrefList_Click(int slot, int index) {
  if (slot < 1 || slot > 5 || index < 0 || index > 7) return;
  PlayState& p = w_.play;
  CoverPrefList[slot].ListIndex = index;
  // The preference is stored first, the spare men are cleared and only then is the coverage
  // assigned; the read-out and lists come last because they show its result.
  SetCoverPreference(w_, slot, index);
  p.SpareManDefenders = 0;
  AssignCoverage(w_);
  ShowCoverageReadout();
  FillKeyAndDoubleLists();
  Notify();
}

void DefensePanel::CustomDepthList_Click(int slot, int index) {
  if (slot < 1 || slot > 5 || index < 0 || index > 2) return;
  PlayState& p = w_.play;
  CustomDepthList[slot].ListIndex = index;
  SetCustomCoverageDepth(w_, slot, index);
  p.SpareManDefenders = 0;
  AssignCoverage(w_);
  // The depth of the whole coverage turns to "CUSTOM" only when row 3 of the coverage list is
  // selected. With another row the receiver's own depth is still stored.
  if (CoverageList.ListIndex == 3) p.CoverageDepth = "CUSTOM";
  ShowCoverageReadout();
  FillKeyAndDoubleLists();
  Notify();
}

// After a change to how the coverage is matched: no blitzers, run support or spare men, the
// receivers graded again and the coverage, panel, lists, field and read-out redrawn.
void DefensePanel::RegradeCoverage() {
  World& w = w_;
  PlayState& p = w.play;
  p.Blitzing.Clear();
  p.RunSupportOn = 0;
  p.SpareManDefenders = 0;
  // The threats are classified before the coverage is assigned, and the drawing follows both, so
  // each step works on the result of the one before.
  ClassifyReceiverThreats(w);
  AssignCoverage(w);
  ShowDefensivePlayCallingBox();
  FillKeyAndDoubleLists();
  w.services.View->DisplayFieldPlayers(w);
  ShowCoverageReadout();
  Notify();
}

void DefensePanel::ResetCoverCommand_Click() {
  World& w = w_;
  PlayState& p = w.play;
  // Clears the grade (-1) and custom depth of the men now in the five receiver slots only; others
  // on the roster keep theirs. An empty slot is skipped because both tables are indexed by player.
  for (int slot = 1; slot <= 5; ++slot) {
    const int receiver = OffensePlayer(slot);
    if (!IsRosterIndex(receiver)) continue;
    p.CoverageGrades[p.OffenseSide][receiver] = -1;
    p.CustomCoverageDepth[receiver] = 0;
  }
  ResetFreeSafetySlot(w);
  RegradeCoverage();
}

// The free-safety list shows the slots after the front seven of the formation's table; the
// chosen slot becomes the free safety of this formation in the defence's game plan, which
// the coverage takes him from.
void DefensePanel::FreeSafetySlotList_Click(int entry) {
  World& w = w_;
  // The test also does the storing: StoreFreeSafetyEntry runs only for an entry within the list,
  // and when it reports false nothing is assigned or redrawn.
  if (entry >= static_cast<int>(FreeSafetySlotList.Items.size()) || !StoreFreeSafetyEntry(w, entry)) return;
  AssignCoverage(w);
  ShowDefensivePlayCallingBox();
  w.services.View->DisplayFieldPlayers(w);
  ShowCoverageReadout();
  Notify();
}

void DefensePanel::CbMatchList_Click(int entry) {
  World& w = w_;
  PlayState& p = w.play;
  const int team = w.sides[p.DefenseSide].SideTeamNumber;
  // The filling mark is up while ShowCoverageReadout sets this list, so a selection made by the
  // program is not taken for a choice. The team is checked here because it indexes the game plans
  // just below.
  if (entry < 0 || entry > 1 || CbMatchListFilling == 1 || team < 1 || team > kTransferSlot) return;
  GamePlanRecord& plan = w.league.GamePlans[team];
  // Choosing the current entry stops here; going on would clear the blitzers and run support for
  // no change.
  if (entry == plan.CornerMatch) return;
  // Written to the team's game plan and not to the play, so the choice outlasts this down.
  plan.CornerMatch = entry;
  CbMatchList.ListIndex = entry;
  CbMatchList.Text = CbMatchList.Items[static_cast<std::size_t>(entry)];
  RegradeCoverage();
}

void DefensePanel::RotateCoverageCheck_Click(bool checked) {
  PlayState& p = w_.play;
  RotateCoverageChecked = checked;
  p.RotateCoverage[p.DefenseSide] = checked ? 1 : 0;
  AssignCoverage(w_);
  ShowCoverageReadout();
  FillKeyAndDoubleLists();
  Notify();
}

void DefensePanel::RunSupportCheck_Click() {
  World& w = w_;
  PlayState& p = w.play;
  if (IsHighlighted(RunSupportCheck)) {
    p.RunSupportOn = 0;
    Plain(RunSupportCheck);
  } else {
    p.RunSupportOn = 1;
    Highlight(RunSupportCheck);
  }
  // Follows the new run-support flag; the double-cover counts are taken after it, and the panel
  // and read-out are drawn last so that they show the new assignment.
  AssignCoverage(w);
  CountDoubleCoverDefenders(w);
  FillKeyAndDoubleLists();
  ShowDefensivePlayCallingBox();
  ShowCoverDeepChoices();
  ShowCoverageReadout();
  Notify();
}

void DefensePanel::MisMatchLabel_Click() { w_.services.Prompt->Tell(MisMatchLabel.ToolTip, "Matchup Warning!"); }

// Collects every warning into one text and shows it as the tooltip of a single label, which
// MisMatchLabel_Click repeats in a message box. No text, or the league rule switched off, means no
// label.
void DefensePanel::ShowDefensiveMismatchHints() {
  World& w = w_;
  const PlayState& p = w.play;
  const FormationTables& tables = w.program.Formations;
  const Side& off = w.sides[p.OffenseSide];
  const Side& def = w.sides[p.DefenseSide];
  const int defenseTable = MappedDefenseFormation(w, p.DefenseSide, p.DefensiveFormation);
  const int offenseTable = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
  const int backs = defenseTable >= 1 && defenseTable <= 16 ? tables.FormationDefensiveBacks[defenseTable] : 0;
  const int tightEnds = offenseTable >= 1 && offenseTable <= 16 ? tables.FormationTightEnds[offenseTable] : 0;
  std::string text;
  int catchers = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    // Only wide receivers with three or more catches count here. Two backs are set aside: with
    // four in the formation a third such receiver brings the warning.
    if (SlotPosition(slot) == "WR" && LineOf(off, 1, OffensePlayer(slot)).Receptions > 2) ++catchers;
  }
  if (catchers > backs - 2) text += "\n Your formation is short defensive backs to matchup with the offense. ";
  for (int slot = 1; slot <= 5; ++slot) {
    if (SlotPosition(slot) != "WR") continue;
    const int receiver = OffensePlayer(slot);
    const int defender = CoveredByOf(w, receiver);
    // Defender 0 means that nobody covers the man, so it must be tested before the defender's
    // position is looked up.
    if (defender == 0) {
      text += "\n " + SurnameOf(off, receiver) + " is not covered. ";
    } else if (ChoicesIsLinebacker(DefPositionOf(def, defender).Str())) {
      text += "\n " + SurnameOf(off, receiver) + " is covered by a LB. ";
    }
  }
  if (tightEnds == 2 && backs > 5) text += "\n The offense has two TE's. ";
  if (tightEnds == 3 && backs > 4) text += "\n The offense has three TE's. ";
  if (p.SpecialFormation == 4) text += "\n Unbalanced Line Formation. ";
  if (p.SpecialFormation == 5) text += "\n RB Snap Formation. ";
  if (p.SpecialFormation == 6) text += "\n WR Snap Formation. ";
  if (p.SpecialFormation == 7) text += "\n Single Wing Formation. ";
  const StatLine& qb = LineOf(off, 1, OffensePlayer(6));
  // Slot 6 must have no pass attempt and at least five rushes, and the team must come from a
  // season after 1979; earlier teams get no such warning.
  if (qb.PassAttempts == 0 && qb.RushAttempts > 4 && off.SideTeamHeader.SeasonYear > 1979) {
    text += "\n The opponent QB does not pass. ";
  }
  for (int slot = 1; slot <= 5; ++slot) {
    if (SlotPosition(slot) != "WR") continue;
    const int receiver = OffensePlayer(slot);
    const StatLine& real = LineOf(off, 1, receiver);
    // A receiver by his own position who runs more often than he catches, for at least four yards
    // a run. With 20 rushes and 12 catches he needs 80 yards. Multiplying instead of dividing
    // needs no test for zero.
    if (OffPositionOf(off, receiver) == "WR" && real.RushAttempts > 4 && real.Receptions < real.RushAttempts &&
        real.RushYards >= 4.0 * real.RushAttempts) {
      text += "\n " + SurnameOf(off, receiver) + " is mainly a runner. ";
    }
  }
  MisMatchLabel.Visible = false;
  if (!text.empty() && w.league.LeagueRules.DefensiveMismatchWarning != 0) {
    MisMatchLabel.ToolTip = " " + text + " ";
    MisMatchLabel.Visible = true;
  }
}

// --- Read-outs -----------------------------------------------------------------------------------

void DefensePanel::ShowCoverageReadout() {
  World& w = w_;
  ShowMatchupReadout(w, MatchupReader::GameWindow,
                     {MatchUpLabel, CoverPrefList, CustomDepthList, ZoneDbLabel, FreeSafetyLabel, FreeSafetySlotList,
                      RunSupportCheck});
  // Marks the selection below as the program's own, so CbMatchList_Click ignores it and does not
  // start a new round of grading.
  CbMatchListFilling = 1;
  CbMatchList.ListIndex = PlanOfSide(w, w.play.DefenseSide).CornerMatch == 1 ? 1 : 0;
  CbMatchList.Text = CbMatchList.Items[static_cast<std::size_t>(CbMatchList.ListIndex)];
  CbMatchListFilling = 0;
  ComputeCoverageTightness(w);
}

// Starts the list over: the blitzers picked so far are dropped, not just redrawn. Callers such as
// QBspyList_Click and BlitzOptionLabel_Click therefore lose them.
void DefensePanel::ShowBlitzers() {
  World& w = w_;
  PlayState& p = w.play;
  if (p.DefensiveFormation < 1 || p.DefensiveFormation > 16) {
    // A formation outside 1 to 16 is replaced in the play itself by the base formation of the game
    // plan, and by 1 if that is not positive.
    p.DefensiveFormation = std::max(1, static_cast<int>(PlanOfSide(w, p.DefenseSide).BaseDefenseFormation));
  }
  p.Blitzing.Clear();
  p.BlitzerFlags.Clear();
  p.BlitzListPlayer.Clear();
  p.BlitzerCount = 0;
  BlitzList.Clear();
  BlitzFrame.Caption = "Blitzers";
  BlitzList.ToolTip.clear();
  BlitzFrame.ToolTip.clear();
  const FormationTables& tables = w.program.Formations;
  const int table = MappedDefenseFormation(w, p.DefenseSide, p.DefensiveFormation);
  if (table < 1 || table > 16) return;
  // The list starts behind the linemen: with four of them it runs from slot 5 to slot 11, seven
  // rows.
  p.FirstBlitzerSlot = tables.FormationLinemen[table] + 1;
  const Side& def = w.sides[p.DefenseSide];
  const auto& lineup = def.DefenseLineups[p.DefensiveFormation];
  const int baseFormation = PlanOfSide(w, p.DefenseSide).BaseDefenseFormation;
  const bool fourBackers = baseFormation >= 1 && baseFormation <= 16 && tables.FormationLinebackers[baseFormation] == 4;
  int row = 0;
  for (int slot = p.FirstBlitzerSlot; slot <= 11; ++slot) {
    // The row advances even for a lineman who is skipped below, so row and slot stay a fixed
    // distance apart and BlitzList_MouseDown finds the right man. Such a row stays blank if
    // another entry follows it.
    ++row;
    // Nine rows are the limit; the flags and counts were already cleared above, so leaving early
    // keeps them consistent.
    if (row > 9) return;
    const int player = lineup[slot];
    p.BlitzListPlayer[row] = player;
    std::string position = slot == p.FreeSafetyLineupSlot ? "FS" : tables.DefenseSlotPositions[table][slot].Str();
    if (position == "DE" || position == "DT" || position == "DL") continue;
    const int rating = ExtrasOf(def, player).PassRush;
    const PlayerRatingsRecord& ratings = RatingsOf(def, player);
    const int blitzes = ratings.Blitzes[3];
    const int plays = ratings.TeamDefensivePlays[3];
    // Without any plays the share is 0 and the division is not done.
    const double rate = plays != 0 ? 100.0 * blitzes / plays : 0;
    // Only the last two letters fit the column: "OLB" and "ILB" both show as "LB".
    const std::string tail = position.size() > 2 ? position.substr(position.size() - 2) : position;
    std::string entry = ChoicesRightAligned(tail, 2) + " " + ChoicesPadded(SurnameOf(def, player), 10) + " " +
                        ChoicesRightAligned(std::to_string(rating), 2);
    if (blitzes > 0) entry += " " + std::to_string(static_cast<long>(std::lround(rate))) + "%";
    // The share at which a man counts as overused grows with his rating: a 5 gives 35 percent, and
    // from 7 upward it stays at 40. A base formation with four linebackers raises it by a fifth,
    // so 35 becomes 42. He also needs enough blitzes in number, so a few early ones do not mark
    // him.
    double limit = std::clamp(3.0 * rating + 20, 20.0, 40.0);
    if (fourBackers) limit *= 1.2;
    // Half the rating, not rounded: at an odd rating the last half blitz is one more.
    const double least = std::clamp(rating / 2.0, 3.0, 5.0);
    if (rate > limit && blitzes >= least) {
      entry += "!";
      BlitzList.ToolTip = " (!)Indicates overused blitzer. ";
      BlitzFrame.ToolTip = BlitzList.ToolTip;
    }
    BlitzList.Items.resize(static_cast<std::size_t>(row));
    BlitzList.Items[static_cast<std::size_t>(row - 1)] = entry;
  }
  p.Blitzing.Clear();
  p.BlitzerFlags.Clear();
  p.BlitzerCount = 0;
}

// Fills both lists by trying plays: each man in turn is made the ball carrier of the chosen run or
// pass type and the game's own formulas estimate the result. They read the shared play, so its
// call is saved first and put back before the selections are restored.
void DefensePanel::FillKeyAndDoubleLists() {
  World& w = w_;
  PlayState& p = w.play;
  ComputePrePlayMatchups(w);
  // These fields hold the real call. Anything added to the loops below that changes another call
  // field must be saved here and restored after them.
  const int savedKey = p.KeyedRunner, savedCarrier = p.BallCarrier, savedSlot = p.BallCarrierSlot;
  const LongCode savedCall = p.OffensivePlayCall;
  const ShortCode savedDirection = p.PlayDirection, savedRoute = p.PassRoute;
  const ShortCode savedAction = p.PlayActionFlag, savedCounter = p.RunCounterFlag, savedMustPass = p.QbMustPass,
                  savedRollout = p.QbRollout, savedMotion = p.MotionOn;
  p.PlayActionFlag = "N";
  p.MotionOn = "N";
  p.QbRollout = "N";
  p.RunCounterFlag = "N";
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  // The estimate columns need the analysis rule on and real statistics visible; otherwise the rows
  // hold only position and name. The formulas are still run.
  const bool analysis = rules.PrePlayAnalysis != 0 && rules.HideRealStats == 0;
  const Side& off = w.sides[p.OffenseSide];
  KeyList.Items.clear();
  KeyList.Items.push_back(analysis ? "None         Gain  Avg   Key" : "None           ");
  // Tells the formulas that this is only an estimate. It is still 1 when the method ends; the
  // audible window sets it back to 0 before it resolves a new play.
  p.EstimatingPlay = 1;
  const int runType = KeyedOffenseList.ListIndex;
  const ChoicesRunType& run = runType >= 0 && runType <= 14 ? kChoicesRunTypes[runType] : kChoicesRunTypes[0];
  // Backs who block: the same adjustment for every key row of one fill.
  const FormationTables& tables = w.program.Formations;
  const int offenseTable = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
  const int backs = offenseTable >= 1 && offenseTable <= 16 ? tables.FormationRunningBacks[offenseTable] : 0;
  int blockers = 0;
  for (int slot = 1; slot <= backs; ++slot) {
    if (ExtrasOf(off, OffensePlayer(slot)).RunBlock > 1) ++blockers;
  }
  // Only a backfield short of blockers lowers the key figure: two backs with no blocker cost 1.5,
  // three with none 3.0 and three with one 1.5. In every other case nothing is taken off.
  double adjustment = 0;
  if (backs == 2 && blockers == 0) adjustment = -1.5;
  if (backs == 3 && blockers == 0) adjustment = -3.0;
  if (backs == 3 && blockers == 1) adjustment = -1.5;
  auto rowName = [&](int slot, int player) {
    return ChoicesPadded(SlotPosition(slot), 2) + " " + ChoicesPadded(SurnameOf(off, player), 10);
  };
  for (int slot = 1; slot <= 6; ++slot) {
    const int player = OffensePlayer(slot);
    w.scratch.PlayerIndex = player;
    p.OffensivePlayCall = run.Call;
    p.PlayDirection = run.Direction;
    p.BallCarrier = player;
    p.BallCarrierSlot = slot;
    w.scratch.StatLineMode = rules.HideRealStats != 0 ? 2 : 1;
    const StatLine& line = LineOf(off, w.scratch.StatLineMode, player);
    // A man without rushes gets an average of 0 instead of a division by zero.
    const double average = line.RushAttempts > 0 ? static_cast<double>(line.RushYards) / line.RushAttempts : 0;
    p.YardsGained = ComputeRunYardage(w, average, line.RushLong);
    std::string text = rowName(slot, player);
    if (analysis) {
      // The figure is kept by roster index, so an empty slot counts as 0 and shows just the
      // adjustment.
      const double key = (IsRosterIndex(player) ? off.KeyedCorrectly[player] : 0) + adjustment;
      text += " " + p.RunEstimateText + "  " + ChoicesRightAligned(fmt::format("{:.1f}", key), 4);
    }
    KeyList.Items.push_back(text);
  }
  DoubledList.Items.clear();
  DoubledList.Items.push_back(analysis ? "None         Comp%  Rte  Avg  Dbl" : "None          ");
  const int passType = DoubledPassList.ListIndex;
  const char* passCall = passType >= 0 && passType <= 5 ? kChoicesPassTypes[passType] : "AVERAGE";
  const ShortCode routeBefore = p.PassRoute;
  for (int slot = 1; slot <= 5; ++slot) {
    const int player = OffensePlayer(slot);
    p.BallCarrier = player;
    p.BallCarrierSlot = slot;
    p.OffensivePlayCall = passCall;
    p.PassRoute.clear();
    p.QuarterbackIndex = OffensePlayer(6);
    const StatLine& qb = LineOf(off, 1, p.QuarterbackIndex);
    // The passer's figures go in as local copies, made anew for each receiver, so one estimate
    // cannot alter the roster's line or the next row.
    double attempts = qb.PassAttempts, completions = qb.Completions, interceptions = qb.InterceptionsThrown,
           runs = qb.RushAttempts, sacks = qb.TimesSacked;
    LongCode call = p.OffensivePlayCall;
    ComputePassResult(w, attempts, completions, interceptions, runs, sacks, call);
    std::string text = rowName(slot, player);
    if (analysis) {
      const long doubled = IsRosterIndex(player) ? off.DoubleCoveredPct[player] : 0;
      text += " " + p.PassEstimateLine + " " + ChoicesRightAligned(std::to_string(doubled), 3) + "%";
    }
    DoubledList.Items.push_back(text);
  }
  // The rows are new, so the old selection is dropped here and rebuilt below from the play's
  // doubled receivers.
  DoubledList.Selected.assign(DoubledList.Items.size(), false);
  p.PassRoute = routeBefore;
  p.KeyedRunner = savedKey;
  p.BallCarrier = savedCarrier;
  p.BallCarrierSlot = savedSlot;
  p.OffensivePlayCall = savedCall;
  p.PlayDirection = savedDirection;
  p.PassRoute = savedRoute;
  p.PlayActionFlag = savedAction;
  p.RunCounterFlag = savedCounter;
  p.QbMustPass = savedMustPass;
  p.QbRollout = savedRollout;
  p.MotionOn = savedMotion;
  // Counted only after the real call is back, so the numbers in the caption do not depend on the
  // last trial play.
  CountDoubleCoverDefenders(w);
  DoubledLabel.Caption = p.CoverageType != "ZONE"
                             ? fmt::format("Doubled ({}/{})", p.DoubleCoverBacks, p.DoubleCoverLinebackers)
                             : std::string("Doubled (Zone)");
  DoubledLabel.ToolTip = fmt::format("Available to double cover: Defensive Backs-{} Linebackers-{}",
                                     p.DoubleCoverBacks, p.DoubleCoverLinebackers);
  // While this is 1, KeyList_Click and DoubledList_Click do not call this method again; without it
  // a selection set here could loop.
  KeyDoubleListsFilling = 1;
  if (p.KeyedRunner == 0) {
    KeyList.ListIndex = 0;
  } else {
    // The keyed man is searched by player, not by slot, so the row follows him when the formation
    // changes. If he is no longer on the field no row stays selected.
    KeyList.ListIndex = -1;
    for (int slot = 1; slot <= 6; ++slot) {
      if (OffensePlayer(slot) == p.KeyedRunner) KeyList.ListIndex = slot;
    }
  }
  bool anyDoubled = false;
  for (int k = 1; k <= 5; ++k) {
    // A row is selected only while the doubled man still stands in the slot he was picked in.
    if (p.DoubleCoveredReceivers[k] != 0 && p.DoubleCoveredReceivers[k] == OffensePlayer(k)) {
      DoubledList.Select(k, true);
      DoubledList.Select(0, false);
    }
    if (p.DoubleCoveredReceivers[k] != 0) anyDoubled = true;
  }
  if (!anyDoubled) DoubledList.Select(0, true);
  KeyDoubleListsFilling = 0;
  if (p.CoverageType == "ZONE") DoubledList.Enabled = false;
  const LongCode& call = w.game.DefensiveCall;
  if (call == "PASS" || call == "PREVENT" || call == "GOALLINE") KeyList.Enabled = false;
  SackLabel.Caption.clear();
  SackLabel.Visible = true;
  const int defensiveBacks = DefensiveBacks();
  // Three backs or fewer leave nobody to double with, and five or more rule out keying; with four
  // both lists may be open. This comes last and overrides what KeyList_Click or CoverageList_Click
  // enabled before the call.
  if (defensiveBacks <= 3) {
    SelectDoubledNone();
    DoubledList.Enabled = false;
  } else if (defensiveBacks >= 5) {
    SelectKey(0);
    KeyList.Enabled = false;
  }
}

// --- Blitz, key, double coverage, spy, line, style and swaps ---------------------------------

void DefensePanel::BlitzList_MouseDown(int row) {
  World& w = w_;
  PlayState& p = w.play;
  if (QuickDefenseApplying == 1 || row < 1 || row > 9) return;
  const int player = p.BlitzListPlayer[row];
  if (p.BlitzerFlags[row] == 1) {
    p.BlitzerFlags[row] = 0;
    --p.BlitzerCount;
    if (IsRosterIndex(player)) p.Blitzing[player] = 0;
    BlitzList.Select(row - 1, false);
  } else {
    // Picking a man by hand ends option 2, because that option stands for a blitz shown without
    // named blitzers.
    if (p.BlitzOption == 2) {
      p.BlitzOption = 0;
      Plain(BlitzOptionLabel[2]);
    }
    p.BlitzerFlags[row] = 1;
    ++p.BlitzerCount;
    if (IsRosterIndex(player)) p.Blitzing[player] = 1;
    BlitzList.Select(row - 1, true);
    // One man cannot both spy on the quarterback and blitz, so choosing the spy here releases him
    // from that task.
    if (QBspyList.Items.size() > 1 && player != 0 && player == p.QbSpyPlayer[p.DefenseSide]) SelectSpy(0);
  }
  p.SpareManDefenders = 0;
  // Assigned again after every pick, since the blitzer is no longer there to cover; the counts,
  // lists and warning below all depend on the new assignment.
  AssignCoverage(w);
  ShowCoverageReadout();
  CountDoubleCoverDefenders(w);
  FillKeyAndDoubleLists();
  if (p.BlitzerCount > 0) Plain(BlitzOptionLabel[2]);
  ComputeAudibleChance(w);
  ShowCoverageReadout();
  ShowCoverDeepChoices();
  // The match-up warning of a blitz, shown whatever the league's warning rule says.
  const FormationTables& tables = w.program.Formations;
  const Side& off = w.sides[p.OffenseSide];
  const int offenseTable = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
  const int receivers = offenseTable >= 1 && offenseTable <= 16 ? tables.FormationWideReceivers[offenseTable] : 0;
  MisMatchLabel.Visible = false;
  std::string text;
  // Two backs are set aside as in the general hints, but here the formation's receivers count
  // whatever their catches: four backs against three receivers give 2 < 3 and the warning.
  if (DefensiveBacks() - 2 < receivers) text += "\n Your formation is short defensive backs to matchup with the offense. ";
  for (int slot = 1; slot <= 5; ++slot) {
    const int receiver = OffensePlayer(slot);
    const std::string position = SlotPosition(slot);
    // Anyone rated above 4 as a receiver is watched as well, so a good pass-catching back left
    // open is reported too.
    const bool threat = ExtrasOf(off, receiver).Receiving > 4 || position == "WR" || position == "TE";
    if (threat && CoveredByOf(w, receiver) == 0) text += "\n " + SurnameOf(off, receiver) + " is not covered. ";
  }
  if (!text.empty()) {
    MisMatchLabel.ToolTip = " " + text + " ";
    MisMatchLabel.Visible = true;
  }
  Notify();
}

void DefensePanel::BlitzOptionLabel_Click(int index) {
  if (index < 1 || index > 2) return;
  PlayState& p = w_.play;
  p.BlitzOption = p.BlitzOption == index ? 0 : index;
  Plain(BlitzOptionLabel[1]);
  Plain(BlitzOptionLabel[2]);
  if (p.BlitzOption != 0) Highlight(BlitzOptionLabel[p.BlitzOption]);
  if (p.BlitzOption == 2) {
    p.BlitzerFlags.Clear();
    p.Blitzing.Clear();
    p.BlitzerCount = 0;
    // Draws the list again without the picks that were just dropped.
    ShowBlitzers();
  }
  ComputeAudibleChance(w_);
  Notify();
}

void DefensePanel::AutoBlitzCheck_Click(bool checked) {
  AutoBlitzChecked = checked;
  // Stored with the program's settings and not with the play, so it applies to later plays too.
  w_.program.BBsetup.AutoBlitz = checked ? 1 : 0;
  Notify();
}

void DefensePanel::KeyList_Click(int index) {
  PlayState& p = w_.play;
  if (index < 0 || index > 6) return;
  KeyList.ListIndex = index;
  // Keying a runner and doubling receivers exclude each other: a key clears the doubled men and
  // closes their list, and "None" opens it again unless the refill below finds a reason to keep it
  // closed.
  if (index == 0) {
    p.KeyedRunner = 0;
    DoubledList.Enabled = true;
  } else {
    p.KeyedRunner = OffensePlayer(index);
    ClearDoubled();
    p.DoubledReceiverCount = 0;
    DoubledList.Enabled = false;
  }
  ComputeAudibleChance(w_);
  if (KeyDoubleListsFilling != 1) FillKeyAndDoubleLists();
  Notify();
}

void DefensePanel::DoubledList_Click(int index) {
  World& w = w_;
  PlayState& p = w.play;
  if (w.game.GameInProgress != "Y" || index < 0 || index > 5) return;
  CountDoubleCoverDefenders(w);
  if (index == 0) {
    for (int k = 1; k <= 5; ++k) DoubledList.Select(k, false);
    DoubledList.Select(0, true);
    ClearDoubled();
    if (DefensiveBacks() <= 4) KeyList.Enabled = true;
  } else if (DoubledList.IsSelected(index)) {
    int count = 0;
    if (!DoubledList.IsSelected(0)) {
      for (int k = 1; k <= 5; ++k) count += DoubledList.IsSelected(k) ? 1 : 0;
    }
    // With one back and one linebacker free, a third pick is taken back at once and the first two
    // stay. While "None" is still selected the count is 0, so this test does not stop the pick.
    if (count > p.DoubleCoverBacks + p.DoubleCoverLinebackers) {
      DoubledList.Select(index, false);
      Notify();
      return;
    }
    p.DoubleCoveredReceivers[index] = OffensePlayer(index);
    DoubledList.Select(0, false);
    KeyList.Enabled = false;
    p.KeyedRunner = 0;
  } else {
    p.DoubleCoveredReceivers[index] = 0;
  }
  ComputeAudibleChance(w);
  if (KeyDoubleListsFilling != 1) FillKeyAndDoubleLists();
  Notify();
}

void DefensePanel::KeyedOffenseList_Click(int index) {
  // Another run type gives other estimates for every row, so the whole list is worked out again.
  KeyedOffenseList.ListIndex = index;
  FillKeyAndDoubleLists();
  Notify();
}

void DefensePanel::DoubledPassList_Click(int index) {
  DoubledPassList.ListIndex = index;
  FillKeyAndDoubleLists();
  Notify();
}

void DefensePanel::QBspyList_Click(int index) {
  World& w = w_;
  PlayState& p = w.play;
  if (Hourglass || w.narration.PlayShowBusy == 1) return;
  if (NotThisMachinesChoice()) return;
  const int defense = p.DefenseSide;
  if (index == 0) p.QbSpyPlayer[defense] = 0;
  if (index < 0 || index > 11) return;
  QBspyList.ListIndex = index;
  p.QbSpyPlayer[defense] = w.screen.QbSpyListPlayer[std::clamp(defense, 1, 2)][index];
  // Row 0 means no spy, whatever the table of listed players holds at that index.
  if (index == 0) p.QbSpyPlayer[defense] = 0;
  // Changing the spy also drops all the blitzers, so nobody is left with both tasks. The doubled
  // receivers are cleared before the lists are filled, which then show "None".
  ShowBlitzers();
  p.SpareManDefenders = 0;
  ClearDoubled();
  DoubledList.Selected.assign(1, true);
  FillKeyAndDoubleLists();
  AssignCoverage(w);
  ShowCoverageReadout();
  Notify();
}

void DefensePanel::DefLinePlayLabel_Click(int index) {
  if (index < 1 || index > 4) return;
  PlayState& p = w_.play;
  const char* values[5] = {"NORMAL", "INSIDE", "OUTSIDE", "LEFT", "RIGHT"};
  // The current choice clicked again goes back to "NORMAL", entry 0 of the table, which has no
  // label of its own; the loop then lights the one label that matches, if any.
  p.LinePlay = p.LinePlay == values[index] ? "NORMAL" : values[index];
  for (int i = 1; i <= 4; ++i) {
    Plain(DefLinePlayLabel[i]);
    if (p.LinePlay == values[i]) Highlight(DefLinePlayLabel[i]);
  }
  ComputeAudibleChance(w_);
  w_.services.View->DisplayFieldPlayers(w_);
  if (KeyDoubleListsFilling != 1) FillKeyAndDoubleLists();
  Notify();
}

void DefensePanel::StyleLabel_Click(int index) {
  if (index < 1 || index > 2) return;
  PlayState& p = w_.play;
  const char* values[3] = {"NORMAL", "AGGRESSIVE", "CONSERVATIVE"};
  // The same toggle as for the line: one style at most is lit, and a second click returns to
  // "NORMAL".
  p.DefensiveStyle = p.DefensiveStyle == values[index] ? "NORMAL" : values[index];
  Plain(StyleLabel[1]);
  Plain(StyleLabel[2]);
  if (p.DefensiveStyle == values[1]) Highlight(StyleLabel[1]);
  if (p.DefensiveStyle == values[2]) Highlight(StyleLabel[2]);
  if (KeyDoubleListsFilling != 1) FillKeyAndDoubleLists();
  Notify();
}

void DefensePanel::SwapLabel_Click(int index) {
  World& w = w_;
  PlayState& p = w.play;
  if (index < 0 || index > 2 || Hourglass || w.narration.PlayShowBusy == 1) return;
  if (NotThisMachinesChoice()) return;
  MatchupPicture.Visible = false;
  const int defense = p.DefenseSide;
  const int formation = p.DefensiveFormation;
  if (formation < 1 || formation > 16) return;
  const FormationTables& tables = w.program.Formations;
  // The counts come from the mapped table, but the lineup and the swap marks are indexed by the
  // formation as called; mixing the two would move the wrong men.
  const int table = MappedDefenseFormation(w, defense, formation);
  const int linemen = table >= 1 && table <= 16 ? tables.FormationLinemen[table] : 0;
  const int linebackers = table >= 1 && table <= 16 ? tables.FormationLinebackers[table] : 0;
  Side& def = w.sides[defense];
  // Exchanges two slots and keeps the table from player to slot in step with the lineup. An empty
  // slot may be swapped but has no player to record.
  auto swap = [&](int a, int b) {
    auto& lineup = def.DefenseLineups[formation];
    std::swap(lineup[a], lineup[b]);
    if (IsRosterIndex(lineup[a])) def.DefenseSlotByPlayer[formation][lineup[a]] = a;
    if (IsRosterIndex(lineup[b])) def.DefenseSlotByPlayer[formation][lineup[b]] = b;
  };
  if (index == 0) {
    swap(1, 2);
    // Flipped between 0 and 1 for this side and formation, so a second click puts both the men and
    // the mark back.
    p.DefensiveEndsSwapped[defense][formation] ^= 1;
  } else if (index == 1) {
    // The outermost linebackers are the first and last behind the line: with three linemen and
    // four linebackers, slots 4 and 7. With a single linebacker there is nobody to exchange.
    if (linebackers >= 2) swap(linemen + 1, linemen + linebackers);
    p.OutsideLinebackersSwapped[defense][formation] ^= 1;
  } else {
    // The corners keep their lineup slots; only this mark changes, for the side and not per
    // formation, and the coverage is then assigned again.
    p.CornerbacksSwapped[defense] ^= 1;
    AssignCoverage(w);
    w.services.View->DisplayFieldPlayers(w);
    ShowDefensivePlayCallingBox();
    if (KeyDoubleListsFilling != 1) FillKeyAndDoubleLists();
  }
  w.services.View->RefreshGameScreen(w);
  w.services.View->DisplayFieldPlayers(w);
  ComputeAudibleChance(w);
  Notify();
}

}  // namespace tf
