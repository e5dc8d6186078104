// The defensive play-calling panel: filling it for the coming play and the call from its
// list and labels, the quick defences, the formation list and the CPU button.

#include "game/gamescreen/panels/DefensePanel.h"
#include "game/gamescreen/panels/PanelPeople.h"

#include <algorithm>
#include <fmt/format.h>

#include "game/coach/ComputerCoach.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/engine/rules/GameRules.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/rosters/Lineups.h"
#include "model/InternetSides.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
using namespace panel;
namespace {

// The position in this table is the call's number throughout the panel: the constructor gives the
// same index to DefLabel and DefenseList, and DefensePlayCalledFromList switches on it. Reordering
// the captions without the switch would make a label call something else. On the labels, entries 5
// and 6 are replaced at each fill by captions that carry a player's surname.
const char* const kDpCallCaptions[9] = {"Basic", "Run", "Pass", "Prevent", "Goal Line",
                                        "Run -", "Pass -", "Pass - Short", "Pass - Long"};
// Formations are numbered from 1 in the play state, so entry i here stands for formation i + 1:
// "4-3 Basic" is formation 1 and "Blowout" is formation 16. The handlers convert with ListIndex +
// 1 and formation - 1.
const char* const kDpFormationNames[16] = {"4-3 Basic", "3-4 Basic", "5-2 Basic", "3-3 Nickel", "4-2 Nickel",
                                           "5-1 Nickel", "2-4 Nickel", "3-2 Dime", "4-1 Dime", "3-1 Quarter",
                                           "4-4 Stack", "5-3 Stack", "5-4 Stack", "6-2 Stack", "6-3 Stack",
                                           "Blowout"};
// The handlers select these rows by number: a prevent call takes row 6, a goal line pre-selection
// row 1, and the quick defences step over row 3. Inserting or moving an entry means changing those
// numbers too.
const char* const kDpCoverages[7] = {"Man", "Tight Man", "Loose Man", "Custom Man", "Zone", "Short Zone", "Deep Zone"};
const char* const kDpRunTypes[15] = {"vs Ave Run", "Draw", "Dive", "Trap-L", "Trap-R", "Off Tackle-L", "Off Tackle-R",
                                     "Sweep-L", "Sweep-R", "Pitch-L", "Pitch-R", "Stretch", "Quick", "End Around",
                                     "Reverse"};
const char* const kDpPassTypes[6] = {"vs Ave Pass", "Screen", "Short", "Medium", "Long", "Bomb"};
const char* const kDpCoverPrefs[8] = {"vs Best CB", "vs CB", "vs Worst CB", "vs Best S",
                                      "vs S",       "vs Worst S", "vs LB", "Don't Cover"};

constexpr const char* kIllegalCall = "Illegal Play Call!";
constexpr const char* kRunSixBacks = "You may not call a RUN defense with 6 or more defensive backs!";
constexpr const char* kPassRunSupport = "You may not call a PASS defense with the FS in run support!";
constexpr const char* kPassFewerThanFour = "You may not call a PASS defense with fewer than 4 defensive backs!";
constexpr const char* kPreventFewerThanFour = "You may not call a PREVENT defense with fewer than 4 defensive backs!";
constexpr const char* kGoalLineFiveBacks = "You may not call a GOAL LINE defense with 5 or more defensive backs!";

// The blank first entry lets the down itself be the index, so down 3 gives "3rd". The caller
// clamps the down to 1 to 4 first.
const std::string kDownNames[5] = {"", "1st", "2nd", "3rd", "4th"};

// The team number is clamped to 1 to kTransferSlot before it indexes TeamMisc, so a side that has
// no team number yet still reads an existing entry.
long DpTeamText(const World& w, int side) {
  const int team = std::clamp(w.sides[side].SideTeamNumber, 1, static_cast<int>(kTransferSlot));
  return w.league.TeamMisc[team].HomeForeColor.Get();
}
long DpTeamBack(const World& w, int side) {
  const int team = std::clamp(w.sides[side].SideTeamNumber, 1, static_cast<int>(kTransferSlot));
  return w.league.TeamMisc[team].HomeBackColor.Get();
}

}  // namespace

// Sets the texts that do not depend on a game. What varies with the play is written by
// ShowDefensivePlayCallingBox, which replaces some of these captions and tips, and the frame stays
// hidden until that has run.
DefensePanel::DefensePanel(World& w) : w_(w) {
  // One loop fills both the labels and the list, which keeps label i and list row i the same call;
  // DefLabel_Click relies on this when it passes its index to the list.
  for (int i = 0; i <= 8; ++i) {
    DefLabel[i].Caption = kDpCallCaptions[i];
    DefenseList.Items.emplace_back(kDpCallCaptions[i]);
  }
  for (const char* name : kDpFormationNames) DefensePlatoonList.Items.emplace_back(name);
  for (const char* name : kDpCoverages) CoverageList.Items.emplace_back(name);
  for (const char* name : kDpRunTypes) KeyedOffenseList.Items.emplace_back(name);
  for (const char* name : kDpPassTypes) DoubledPassList.Items.emplace_back(name);
  KeyedOffenseList.Text = "Ave Run";
  KeyedOffenseList.ToolTip = " Estimate results based on type of run. ";
  DoubledPassList.Text = "Ave Pass";
  // The five preference rows are numbered from 1, as the offence's slots 1 to 5 are elsewhere in
  // the panel.
  for (int k = 1; k <= 5; ++k) {
    for (const char* name : kDpCoverPrefs) CoverPrefList[k].Items.emplace_back(name);
    CustomDepthList[k].Items = {"Normal", "Tight", "Loose"};
  }
  CbMatchList.Items = {"By Rate", "By L/R"};
  CbMatchList.Text = "By Rate";
  QuickDefenseList.Text = "Quick Defense";
  const char* lines[4] = {"In", "Out", "Left", "Right"};
  const char* lineTips[4] = {" Anticipate an inside run. ", " Anticipate an outside run. ",
                             " Shift the line to the left, anticipating a run to the right. ",
                             " Shift the line to the right, anticipating a run to the left. "};
  for (int i = 1; i <= 4; ++i) {
    DefLinePlayLabel[i].Caption = lines[i - 1];
    DefLinePlayLabel[i].ToolTip = lineTips[i - 1];
  }
  StyleLabel[0].Caption = "Style";
  StyleLabel[1].Caption = "Aggressive";
  StyleLabel[1].ToolTip = " Play aggressive defense. ";
  StyleLabel[2].Caption = "Conservative";
  StyleLabel[2].ToolTip = " Play conservative defense. ";
  SwapLabel[0].Caption = "DE's";
  SwapLabel[0].ToolTip = " Swap Defensive Ends ";
  SwapLabel[1].Caption = "OLB's";
  SwapLabel[1].ToolTip = " Swap Outside Linebackers ";
  SwapLabel[2].Caption = "CB's";
  SwapLabel[2].ToolTip = " Swap Cornerbacks ";
  BlitzOptionLabel[1].Caption = "Delay";
  BlitzOptionLabel[1].ToolTip = "Delay Blitzers";
  BlitzOptionLabel[2].Caption = "Show";
  BlitzOptionLabel[2].ToolTip = " Show a fake blitz. ";
  CoverSpreadLabel[1].Caption = "In";
  CoverSpreadLabel[1].ToolTip = " Defend against inside pass routes. ";
  CoverSpreadLabel[2].Caption = "Out";
  CoverSpreadLabel[2].ToolTip = "Defend against outside pass routes.";
  const char* shows[3] = {"Tight", "Normal", "Loose"};
  for (int i = 1; i <= 3; ++i) {
    ShowCoverLabel[i].Caption = shows[i - 1];
    ShowCoverLabel[i].ToolTip = "Show a fake coverage depth before the snap.";
  }
  // Here the index is the value itself: label 2 stands for two deep backs, so ShowCoverDeepChoices
  // can use DeepZoneBacks directly as the label to highlight.
  for (int i = 0; i <= 3; ++i) {
    CoverDeepLabel[i].Caption = std::to_string(i);
    CoverDeepLabel[i].ToolTip = " Defensive backs playing deep without a coverage assignment.";
    CoverDeepLabel[i].FontBold = true;
  }
  AutoBlitzCheck.Caption = "Auto Blitz";
  AutoBlitzCheck.ToolTip = " Computer selects possible blitzers based on game plan. ";
  QBspyList.ToolTip = "Select  A Player To Watch For Quarterback Runs";
  CoverageFrame.Caption = "Coverage";
  BlitzFrame.Caption = "Blitzers";
  MatchCommandLabel.Caption = "Man Matchups";
  MatchCommandLabel.ToolTip = "Edit man-to man coverage match-ups.";
  SpreadLabel.Caption = "Spread";
  ZoneDBCoverLabel.Caption = "Zone DB";
  ShowCoverageLabel.Caption = "Show Coverage";
  AudibleChanceLabel.Caption = "Audible Chance";
  DefenseFGlabel.Caption = "FG%";
  KeyedRunnerLabel.Caption = "Keyed";
  DoubledLabel.Caption = "Doubled";
  DefLineLabel.Caption = "Line";
  DEOLBSwapLabel.Caption = "Swap";
  RunSupportLabel.Caption = "Run Support";
  RunSupportCheck.ToolTip = " Bring safety close to the line for extra run support. ";
  RunSupportNotAvailableLabel.Caption = "N/A";
  QbSpyLabel.Caption = "QB Spy";
  MisMatchLabel.Caption = "!";
  DefenseComputerCommand.Caption = "CPU";
  DefenseComputerCommand.ToolTip = "Computer Select A Play For The Defense";
  DefenseTimeoutCommand.Caption = "Timeout";
  DefenseLineupCommand.Caption = "Lineups";
  ManCoverageMatchUpPreferencesLabel.Caption = "Man Coverage Match-Up Preferences";
  HideMatchupsCommand.Caption = "Hide";
  ResetCoverCommand.Caption = "Reset";
  FreeSafetyLabel.Caption = "Free Safety:";
  RotateCoverageCheck.Caption = "Rotate Coverage When Blitzing";
  MatchupDescriptionLabel.Caption =
      "Matchups apply when selecting any Man Coverage.\rCoverage depth applies when selcting Custom Man coverage.";
  CbMatchLabel.Caption = "CB Match";
  ZoneDbLabel.Caption = "Zone DB(s):";
  MatchupPicture.Visible = false;
  MatchupPicture.Width = 7000;
  MatchupPicture.Height = 5200;
  DefenseFrame.Visible = false;
}

// --- Small helpers -------------------------------------------------------------------------------

int DefensePanel::DefensiveBacksOf(int formation) const {
  // A formation outside 1 to 16 counts as 0 backs. The pass and prevent calls are then refused for
  // having too few, while the upper limits on run and goal line let it through.
  return formation >= 1 && formation <= 16 ? w_.program.Formations.FormationDefensiveBacks[formation] : 0;
}
int DefensePanel::DefensiveBacks() const { return DefensiveBacksOf(w_.play.DefensiveFormation); }

int DefensePanel::OffensePlayer(int slot) const {
  const PlayState& p = w_.play;
  // A result of 0 means that no player stands there, because the formation is outside 1 to 13 or
  // the slot outside 1 to 11. Callers that index roster arrays test the result with IsRosterIndex
  // first.
  if (p.OffensiveFormation < 1 || p.OffensiveFormation > 13 || slot < 1 || slot > 11) return 0;
  return w_.sides[p.OffenseSide].OffenseLineups[p.OffensiveFormation][slot];
}

std::string DefensePanel::SlotPosition(int slot) const {
  // Positions are looked up through OffenseFormationIndex, with 16 tables, and not through
  // OffensiveFormation, with 13 lineups, which OffensePlayer uses. The two numbers are not
  // interchangeable. An index out of range gives an empty string, which matches no position test.
  const int table = w_.play.OffenseFormationIndex;
  if (table < 1 || table > 16 || slot < 1 || slot > 11) return {};
  return w_.program.Formations.OffenseSlotPositions[table][slot].Str();
}

// Finds the player with the best yards per game among slots 1 to lastSlot. The member pointer
// chooses the statistic, so rushing and receiving share one search. The value is yards / (games +
// 1): 900 yards in 9 games count as 90, and 120 yards in 1 game as 60. The added game also keeps
// the divisor above zero for a player without games.
int LeadingOffensePlayer(const World& w, int lastSlot, I16 StatLine::*yards) {
  const PlayState& p = w.play;
  const Side& offense = w.sides[p.OffenseSide];
  int best = 0;
  double bestValue = 0;
  for (int slot = 1; slot <= lastSlot; ++slot) {
    const bool valid = p.OffensiveFormation >= 1 && p.OffensiveFormation <= 13 && slot >= 1 && slot <= 11;
    const int player = valid ? offense.OffenseLineups[p.OffensiveFormation][slot] : 0;
    const StatLine& real = LineOf(offense, 1, player);
    const double value = (real.*yards) / (real.Games + 1.0);
    // While best is 0 the next candidate is taken whatever its value, so a lineup without yards
    // still yields a player. Later ones must be strictly better, which leaves a tie with the lower
    // slot. The result is 0 when no slot holds a player.
    if (best == 0 || value > bestValue) {
      best = player;
      bestValue = value;
    }
  }
  return best;
}

int DefensePanel::LeadingPlayer(int lastSlot, I16 StatLine::*yards) const {
  return LeadingOffensePlayer(w_, lastSlot, yards);
}

// The colours double as the state of a choice: IsHighlighted compares them with these plain ones,
// so a change here must be made there as well.
void DefensePanel::Plain(Control& c) const {
  c.BackColor = kPlainBackColor;
  c.ForeColor = kBlack;
  c.FontBold = false;
}
void DefensePanel::Highlight(Control& c) const {
  // Uses the colours last stored by SetHighlightColours, which therefore has to run for the
  // current defence before anything is highlighted.
  c.BackColor = HighlightBackColor;
  c.ForeColor = HighlightForeColor;
  c.FontBold = true;
}
void DefensePanel::SetHighlightColours() {
  const int defense = std::clamp(w_.play.DefenseSide, 1, 2);
  HighlightBackColor = DpTeamBack(w_, defense);
  HighlightForeColor = DpTeamText(w_, defense);
  // A team whose background equals the plain one would make a chosen control look unchosen, so
  // cyan with black text takes its place.
  if (HighlightBackColor == kPlainBackColor) {
    HighlightBackColor = Rgb(0, 255, 255);
    HighlightForeColor = kBlack;
  }
}

// Refreshes the zone back choices through the function of the same name in namespace tf, called
// with its full name because this member hides it. The labels are then drawn from the play state,
// and the whole row is hidden in zone coverage.
void DefensePanel::ShowCoverDeepChoices() {
  PlayState& p = w_.play;
  ::tf::ShowCoverDeepChoices(w_);
  SetHighlightColours();
  const bool man = p.CoverageType == "MAN";
  ZoneDBCoverLabel.Visible = man;
  for (int i = 0; i <= 3; ++i) {
    Plain(CoverDeepLabel[i]);
    // Shows the counts up to ZoneDbChoices: with 2 choices the labels 0, 1 and 2 appear and 3
    // stays hidden. Label 0 is set again after the loop so that man coverage offers it even if
    // ZoneDbChoices were negative.
    CoverDeepLabel[i].Visible = man && p.ZoneDbChoices >= i;
  }
  CoverDeepLabel[0].Visible = man;
  if (man) Highlight(CoverDeepLabel[std::clamp(p.DeepZoneBacks, 0, 3)]);
}

bool DefensePanel::IsHighlighted(const Control& c) const {
  // One differing colour is enough, since a team's highlight may share either its background or
  // its text colour with the plain look.
  return c.BackColor != kPlainBackColor || c.ForeColor != kBlack;
}

void DefensePanel::ClearBlitzers() {
  // The blitz is held in several forms: a count, flags by list row, players by list row, marks by
  // player and the list's own selection. They are emptied together so that none still names a
  // blitzer the others have dropped. The list keeps its rows; they are just unselected.
  PlayState& p = w_.play;
  p.BlitzerCount = 0;
  p.BlitzerFlags.Clear();
  p.BlitzListPlayer.Clear();
  p.Blitzing.Clear();
  for (std::size_t r = 0; r < BlitzList.Selected.size(); ++r) BlitzList.Selected[r] = false;
}

void DefensePanel::ClearDoubled() {
  // Empties the six receiver entries and nothing else. DoubledReceiverCount and the selection in
  // DoubledList are left for the caller to handle.
  for (int k = 1; k <= 6; ++k) w_.play.DoubleCoveredReceivers[k] = 0;
}

// Selecting a list entry from code runs its handler, as a person's click would.
void DefensePanel::SelectKey(int index) {
  // A row that is already selected is left alone, so the handler does not run a second time for
  // the same choice.
  if (KeyList.ListIndex == index) return;
  KeyList.ListIndex = index;
  KeyList_Click(index);
}
void DefensePanel::SelectDoubledNone() {
  if (DoubledList.IsSelected(0)) return;
  DoubledList.Select(0, true);
  DoubledList_Click(0);
}
void DefensePanel::SelectCoverage(int index) {
  // Unlike the other selection helpers this one has no early return: the handler runs even if the
  // row is already current, so the coverage is applied again after the play state has been reset.
  CoverageList.ListIndex = index;
  CoverageList_Click(index);
}
void DefensePanel::SelectSpy(int row) {
  // The row is a position in QBspyList, with 0 for "None", and not a player number; the fill
  // stores the matching players in QbSpyListPlayer.
  if (QBspyList.ListIndex == row) return;
  QBspyList.ListIndex = row;
  QBspyList_Click(row);
}

// Returns nothing so that a caller can write "return Refused(...)" and leave in the same statement
// as the message.
void DefensePanel::Refused(const std::string& message) {
  w_.services.Prompt->Tell(message, kIllegalCall);
}

void DefensePanel::Notify() {
  // The callback is optional; without a listener the panel still works on its own state.
  if (Changed) Changed();
}

// --- Filling the panel -----------------------------------------------------------------------

void DefensePanel::ShowDefensivePlayCallingBox() {
  // Rebuilds the panel from the game and play state. The order matters: the formation is settled
  // and its lineup made first, then the per-drive defaults, then the lists, and the highlights
  // last because they read what the earlier steps stored.
  World& w = w_;
  GameState& g = w.game;
  PlayState& p = w.play;
  // Leaves before touching anything, so outside a game the panel keeps its former contents and its
  // former ready state.
  if (g.GameInProgress != "Y") return;
  const int defense = p.DefenseSide;
  const int offense = p.OffenseSide;
  // Lowered during the fill so that DefenseList's handlers ignore events from a half-filled panel;
  // it is raised again near the end.
  DefenseBoxReady = 0;
  // The panel's preferences: the lists' colour and fonts, the new-quarterback alert.
  const SetupRecord& setup = w.program.BBsetup;
  DefenseListColor = static_cast<int>(setup.DefensePlayListColor.Get());
  DefenseSmallFonts = setup.DefenseListSmallFonts != 0;
  QbAlertOnChange = setup.QbChangeAlert != 0;
  LeagueRulesRecord& rules = w.league.LeagueRules;
  // This writes to the league's rules themselves, so the analysis stays off for other readers of
  // the rules as well.
  if (rules.AlternateReality == 1) rules.PrePlayAnalysis = 0;
  p.CoverageType = p.SideCoverageType[defense];
  // Later branches compare with exactly "MAN" and "ZONE", so any other stored text, including an
  // empty one, becomes "MAN" here.
  if (p.CoverageType != "MAN" && p.CoverageType != "ZONE") p.CoverageType = "MAN";
  // A missing or out-of-range formation is replaced by the game plan's base formation, raised to
  // at least 1, because the number indexes lineups and tables below.
  if (p.DefensiveFormation < 1 || p.DefensiveFormation > 16) {
    p.DefensiveFormation = std::max(1, static_cast<int>(PlanOfSide(w, defense).BaseDefenseFormation));
  }
  // MakeDefenseSubstitutions takes only the world, so the side it works on is passed through
  // LoopSide, set immediately before the call.
  w.scratch.LoopSide = defense;
  MakeDefenseSubstitutions(w);
  if (DefensePlatoonList.ListIndex < 0) DefensePlatoonList.ListIndex = p.DefensiveFormation - 1;

  const std::string clock = ClockMinutesSeconds(g.QuarterSecondsLeft);
  const int down = std::clamp(p.Down, 1, 4);
  DefenseDownAndDistanceLabel.Caption = clock + " | " + kDownNames[down] + "-" + std::to_string(p.YardsToGo);

  // The tips below warn ahead of the limits that the call itself checks: six backs rule out a run
  // defence, fewer than three a pass defence, fewer than four prevent, and five or more goal line.
  const int backs = DefensiveBacks();
  DefLabel[1].ToolTip = " Anticipate a Run. ";
  if (backs == 5) DefLabel[1].ToolTip = " Anticipate a Run. Less Effective With 5 Defensive Backs! ";
  if (backs > 5) DefLabel[1].ToolTip = " Not Available With 6 Or More Defensive Backs. ";
  DefLabel[2].ToolTip = " Anticipate a Pass. ";
  if (backs <= 2) DefLabel[2].ToolTip = " Not Available With Fewer Than 3 Defensive Backs. ";
  if (backs == 3) DefLabel[2].ToolTip = " Anticipate a Pass. Less Effective With Only 3 Defensive Backs! ";
  DefLabel[3].ToolTip = " Attempt to Prevent Long Plays. ";
  if (backs < 4) DefLabel[3].ToolTip = " Not Available With Fewer Than 4 Defensive Backs. ";
  DefLabel[4].ToolTip = " Play Close To Line To Stop Short Yardage Plays. ";
  if (backs > 4) DefLabel[4].ToolTip = " Not Available With 5 Or More Defensive Backs. ";

  DefenseFrame.Visible = false;
  AutoBlitzChecked = w.program.BBsetup.AutoBlitz != 0;
  ShowDefensiveMismatchHints();

  const Side& off = w.sides[offense];
  // The runner is sought in slots 1 to 6, which takes in the quarterback's slot 6, the receiver in
  // slots 1 to 5. DefensePlayCalledFromList repeats the same two searches, so the man named on the
  // label is the man keyed or doubled; change the ranges in both places.
  DefLabel[5].Caption = "Run - " + SurnameOf(off, LeadingPlayer(6, &StatLine::RushYards));
  DefLabel[6].Caption = "Pass - " + SurnameOf(off, LeadingPlayer(5, &StatLine::ReceivingYards));

  // Ends the one-click mode that OffenseNotRunningPlayLabel_Click switched on for the previous
  // play.
  CallDefenseOnClick = 0;
  OffenseNotRunningPlayLabel.Caption = "The Offense Is Not Running A Play\n\n\nClick Here To Continue";
  const bool noPlay = p.OffensivePlayCall == "NO-PLAY";
  OffenseNotRunningPlayLabel.Visible = noPlay;
  QuickDefenseList.Visible = !noPlay;

  ShowCoverDeepChoices();
  DefenseTimeoutCommand.Caption = "Timeout(" + std::to_string(g.TimeoutsLeft[defense]) + ")";
  // A timeout needs a clock that is not stopped and at least one timeout left for the defence.
  DefenseTimeoutCommand.Enabled = g.ClockStopped != "Y" && g.TimeoutsLeft[defense] >= 1;

  // At tempo 1 the defence is held to the formation of its last call, which HandCallOn recorded.
  // The lineup has to be made again because it belongs to the formation. A recorded value below 1
  // means there is no earlier call to return to.
  if (p.OffenseTempo == 1 && LastPlayDefenseFormation >= 1 && LastPlayDefenseFormation != p.DefensiveFormation) {
    p.DefensiveFormation = LastPlayDefenseFormation;
    w.scratch.LoopSide = defense;
    MakeDefenseSubstitutions(w);
  }
  // Decides whether the defence may change formation. A hurried offence closes the choice, while
  // an injury change, a play that ended out of bounds, or a first down call of "GOOD" or "SHORT"
  // further down opens it again. The later tests win, so their order is part of the rule.
  bool formationsOpen = true;
  if (p.OffenseTempo == 1 || (p.NoHuddle == "Y" && g.ClockStopped == "N")) {
    formationsOpen = false;
    if (p.OffenseTempo != 1) p.ComboPassOn = 0;
  }
  if (p.InjuryLineupChanged == 1 || p.LastPlayOutOfBounds == "Y") formationsOpen = true;

  // The clock label of the panel.
  DefenseClockRunningLabel.Visible = (g.QuarterSecondsLeft < 150 && (p.Quarter == 2 || p.Quarter >= 4)) ||
                                     g.QuarterSecondsLeft < 60;
  // The label repeats the clock text of the down line. It appears below 150 seconds in quarter 2
  // and from quarter 4 on, and below 60 seconds in the others: 1:40 left shows in the second
  // quarter but not in the first.
  DefenseClockRunningLabel.Caption = clock;
  if (g.ClockStopped == "N") {
    DefenseClockRunningLabel.BackColor = kClockRunningGreen;
    DefenseClockRunningLabel.ForeColor = kBlack;
  } else {
    DefenseClockRunningLabel.BackColor = Rgb(255, 0, 0);
    DefenseClockRunningLabel.ForeColor = kWhite;
  }

  // A preference other than 1 to 4 leaves the lists white.
  long listBack = kWhite;
  switch (DefenseListColor) {
    case 1: listBack = Rgb(255, 255, 0); break;
    case 2: listBack = Rgb(255, 0, 0); break;
    case 3: listBack = Rgb(0, 255, 0); break;
    case 4: listBack = Rgb(0, 255, 255); break;
    default: break;
  }
  for (Control* list : std::initializer_list<Control*>{&KeyList, &DoubledList, &QBspyList, &BlitzList, &CoverageList}) {
    list->BackColor = listBack;
    if (DefenseSmallFonts) list->FontSize = 7;
  }
  AudibleChanceLabel.Visible = rules.AudibleLimit != 0;
  ShowBlitzers();
  // The first play of a drive drops the style, spread and line choices of the last one; on later
  // plays they carry over. This has to come before the labels are highlighted, since those read
  // the same three values.
  if (g.DrivePlays == 0) {
    p.DefensiveStyle = "NORMAL";
    p.CoverSpread = "NORMAL";
    p.LinePlay = "NORMAL";
  }
  // These two are made plain early; the cornerback swap label is highlighted again further down if
  // the swap is still on for this side.
  Plain(MatchCommandLabel);
  Plain(SwapLabel[2]);

  std::string tip = "Timeouts Left: " + std::to_string(g.TimeoutsLeft[defense]);
  if (rules.ChallengesPerGame != 0) tip += "    Challenges Left: " + std::to_string(g.ChallengesLeft[defense]);
  if (rules.AudibleLimit != 0) {
    tip += "    " + SideCity(w, offense) + " Audibles Left: " + std::to_string(g.AudiblesLeft[offense]);
  }
  DefenseTimeoutCommand.ToolTip = tip;

  // The opponent's field-goal chance, estimated with the offence's kicker.
  g.DefensiveCall.clear();
  {
    // The estimate borrows the play state: the kicker stands in as ball carrier and EstimatingPlay
    // marks the calculation. The real carrier is saved here and put back afterwards; without that
    // the coming play would go on with the kicker.
    const int carrier = p.BallCarrier;
    const int kicker = w.sides[offense].FieldGoalKicker;
    p.EstimatingPlay = 1;
    p.BallCarrier = kicker;
    w.kick.KickDefenseCall = "BLOCK";
    const StatLine& real = LineOf(off, 1, kicker);
    // A kicker without an attempt gets a ratio of 0.2, which also avoids dividing by zero.
    // Otherwise it is made over attempted, so 18 of 24 gives 0.75.
    double ratio = real.FieldGoalsAttempted > 0 ? static_cast<double>(real.FieldGoalsMade) / real.FieldGoalsAttempted
                                                 : 0.2;
    double longest = real.FieldGoalLong;
    ComputeFieldGoalOdds(w, ratio, longest);
    // Adding a half before the cut rounds to the nearest whole percent: 0.457 becomes 46.2 and
    // shows as 46%.
    const long percent = static_cast<long>(100 * w.kick.FieldGoalChance + 0.5);
    DefenseFGlabel.Caption = rules.AlternateReality == 1 ? std::string() : "Opp FG: " + std::to_string(percent) + "%";
    p.EstimatingPlay = 0;
    p.BallCarrier = carrier;
  }
  // The last test that can reopen the formations; the three controls below take the final answer.
  if (p.FirstDownCall == "GOOD" || p.FirstDownCall == "SHORT") formationsOpen = true;
  DefensePlatoonList.Enabled = formationsOpen;
  DefenseLineupCommand.Enabled = formationsOpen;
  QuickDefenseList.Enabled = formationsOpen;
  QuickDefenseList.Text = "Quick Defense";
  QuickDefenseList.ListIndex = -1;
  // The names are read again from the plan of the side now defending. The plan counts its 20
  // entries from 1 and the list from 0, so row 0 is plan entry 1. With the formations closed the
  // list stays empty, because a quick defence may change the formation.
  QuickDefenseList.Items.clear();
  if (formationsOpen) {
    const GamePlanRecord& plan = PlanOfSide(w, defense);
    for (int q = 1; q <= 20; ++q) QuickDefenseList.Items.push_back(plan.QuickDefenseNames[q].Get());
  }
  RotateCoverageChecked = p.RotateCoverage[defense] == 1;
  ShowCoverageReadout();

  DefenseList.ListIndex = -1;
  // The CPU button is off in internet games.
  DefenseComputerCommand.Enabled = !IsInternetGame(w);
  DefenseList.Height = 1320;

  FillKeyAndDoubleLists();
  // Old double coverage is removed before the available defenders are counted for the caption,
  // which reads for example "Doubled (2/1)" for two backs and one linebacker.
  ClearDoubled();
  p.DoubledReceiverCount = 0;
  CountDoubleCoverDefenders(w);
  if (p.CoverageType == "MAN") {
    DoubledLabel.Caption =
        fmt::format("Doubled ({}/{})", w.play.DoubleCoverBacks, w.play.DoubleCoverLinebackers);
    DoubledLabel.ToolTip = fmt::format(" Available to double cover: Defensive Backs {} Linebackers {} ",
                                       w.play.DoubleCoverBacks, w.play.DoubleCoverLinebackers);
  } else {
    DoubledLabel.Caption = "Doubled (ZONE)";
    DoubledLabel.ToolTip = " Double coverage is not allowed when playing a zone. ";
  }
  // Opens the lists provisionally; the tests on coverage type and number of backs below close them
  // again.
  KeyList.Enabled = true;
  if (p.CoverageType == "MAN") DoubledList.Enabled = true;

  // The team's header.
  const TeamRecord& record = w.sides[defense].SideTeamHeader;
  const std::string city = Trim(record.City.Get());
  DefPlayCallTeamLabel.Caption = city;
  // The information bar: the scouting summary of the coming play where the information tab has
  // one, black on the formation list's colour; else the team's line in its colours.
  const std::string summary = ScoutingSummary ? ScoutingSummary() : std::string();
  DefenseInfoBar.FontBold = false;
  // An empty summary, or no provider for one, falls back to the team's line, and the colours
  // follow the same test.
  DefenseInfoBar.Caption = summary.empty() ? panel::ClubLine(record) : summary;
  DefenseInfoBar.ForeColor = summary.empty() ? DpTeamText(w, defense) : kBlack;
  DefenseInfoBar.BackColor = summary.empty() ? DpTeamBack(w, defense) : kNoColor;
  DefPlayCallTeamLabel.ForeColor = DpTeamBack(w, defense);
  DefPlayCallTeamLabel.BackColor = DpTeamText(w, defense);
  // Puts the nine labels back to the team's normal colours, which removes the reversed pair that
  // marked the last clicked call.
  for (int i = 0; i <= 8; ++i) {
    DefLabel[i].ForeColor = DpTeamText(w, defense);
    DefLabel[i].BackColor = DpTeamBack(w, defense);
  }
  SetHighlightColours();
  // Settles which lists are open. In man coverage 3 backs allow keying but no doubling, 4 allow
  // both, and 5 allow doubling but no keying. Zone closes doubling whatever the number. A closed
  // KeyList also bars the "Run -" call, and a closed DoubledList the "Pass -" call, since both
  // test Enabled.
  if (p.CoverageType == "ZONE") {
    DoubledList.Enabled = false;
    ClearDoubled();
  } else if (backs <= 4) {
    DoubledList.Enabled = true;
  }
  if (backs <= 3) DoubledList.Enabled = false;
  if (backs > 4) KeyList.Enabled = false;

  // The empty first entry aligns the texts with labels 1 to 4. "NORMAL" is not among them, so it
  // leaves the four labels plain.
  const char* lineValues[5] = {"", "INSIDE", "OUTSIDE", "LEFT", "RIGHT"};
  for (int i = 1; i <= 4; ++i) {
    Plain(DefLinePlayLabel[i]);
    if (p.LinePlay == lineValues[i]) Highlight(DefLinePlayLabel[i]);
  }
  for (int i = 1; i <= 3; ++i) {
    Plain(ShowCoverLabel[i]);
    // A tightness of 0 matches no label, which is how "no fake coverage" looks.
    if (p.CoverageTightness == i) Highlight(ShowCoverLabel[i]);
  }
  Plain(StyleLabel[1]);
  Plain(StyleLabel[2]);
  if (p.DefensiveStyle == "AGGRESSIVE") Highlight(StyleLabel[1]);
  if (p.DefensiveStyle == "CONSERVATIVE") Highlight(StyleLabel[2]);
  Plain(CoverSpreadLabel[1]);
  Plain(CoverSpreadLabel[2]);
  if (p.CoverSpread == "IN") Highlight(CoverSpreadLabel[1]);
  if (p.CoverSpread == "OUT") Highlight(CoverSpreadLabel[2]);
  if (p.RunSupportOn == 1) {
    Highlight(RunSupportCheck);
  } else {
    Plain(RunSupportCheck);
  }
  if (p.CornerbacksSwapped[defense] == 1) Highlight(SwapLabel[2]);
  Plain(BlitzOptionLabel[1]);
  Plain(BlitzOptionLabel[2]);
  if (p.BlitzOption == 1) Highlight(BlitzOptionLabel[1]);
  if (p.BlitzOption == 2) Highlight(BlitzOptionLabel[2]);
  BlitzList.Enabled = true;

  // The quarterback spy: the defenders off the line who are not backs.
  QBspyList.Items = {"None"};
  QBspyList.ListIndex = -1;
  w.screen.QbSpyListPlayer[defense].Clear();
  int spyRow = 0;
  const Side& def = w.sides[defense];
  // The scan starts at the first slot that may blitz and at least at 1, so that an unset value
  // does not index slot 0.
  const int first = std::max(p.FirstBlitzerSlot, 1);
  for (int slot = first; slot <= 11; ++slot) {
    const int player = def.DefenseLineups[p.DefensiveFormation][slot];
    const std::string position = DefPositionOf(def, player).Str();
    if (position == "DE" || position == "DT" || position == "DL" || position == "CB" || position == "S" ||
        position == "DB") {
      continue;
    }
    // The row is taken before the entry is added. With "None" in row 0 the first defender gets row
    // 1, and QbSpyListPlayer uses the same number, so a chosen row leads straight to its player.
    const int row = static_cast<int>(QBspyList.Items.size());
    if (row > 11) break;
    QBspyList.Items.push_back(position + " " + ShortNameOf(def, player));
    w.screen.QbSpyListPlayer[defense][row] = player;
    // The earlier spy is found again by player, as his row can move with the formation. If he is
    // not in this lineup the list shows "None". The test against 0 keeps an empty slot from
    // matching an unset spy.
    if (player == p.QbSpyPlayer[defense] && player != 0) spyRow = row;
  }
  // Set directly and not through SelectSpy, so filling the list does not run the click handler.
  QBspyList.ListIndex = spyRow;

  ComputeAudibleChance(w);
  AudibleChanceLabel.Caption = "Audible Chance " + std::to_string(p.AudibleChance) + "%";
  // The panel is filled for a computer-coached defence too, but the frame is shown only when a
  // person calls the defence.
  DefenseFrame.Visible = !IsComputerCoached(w, defense) && g.ComputerBothDefenses != "Y";
  ComputePrePlayMatchups(w);
  DefenseBoxReady = 1;

  // Shown to a human defence once; the flag then keeps later fills quiet, including the refill
  // after a formation change. It is not lowered in this method.
  if (IsHumanCoached(w, defense) && SpecialFormationAlertShown == 0) {
    const char* alert = nullptr;
    if (p.SpecialFormation == 5) alert = "Alert: Direct Snap To RB!";
    if (p.SpecialFormation == 6) alert = "Alert: Direct Snap To WR!";
    if (p.SpecialFormation == 4) alert = "Alert: Unbalanced Line!";
    if (alert != nullptr) {
      w.services.Prompt->Tell(alert, "Special Formation Alert!");
      SpecialFormationAlertShown = 1;
    }
  }
  if (!BothComputerCoached(w)) NewPlayerAlert();
  Notify();
}

// The players the defence has not seen yet: a new quarterback, and from the alert's quarter on
// the skill players who have not played, with their real season's running and catching. The
// memory of who was seen belongs to one game.
void DefensePanel::NewPlayerAlert() {
  World& w = w_;
  const GameState& g = w.game;
  const PlayState& p = w.play;
  // A different game identity means a new game, so both sides' memories are emptied before the
  // first comparison.
  if (alertGame_ != g.GameIdentity) {
    alertGame_ = g.GameIdentity;
    LastSeenQuarterback = {};
    for (int side = 1; side <= 2; ++side) PlayerSeenByDefense[side] = {};
  }
  const int offense = std::clamp(p.OffenseSide, 1, 2);
  const int defense = std::clamp(p.DefenseSide, 1, 2);
  const Side& off = w.sides[offense];
  // Both memories are indexed by the side on offence: they hold that side's players as its
  // opponent has seen them.
  auto& seen = PlayerSeenByDefense[offense];
  std::string text;
  const int qb = OffensePlayer(6);
  int& lastSeen = LastSeenQuarterback[offense];
  // A last quarterback of 0 means that none has been seen in this game, so the starter is not
  // announced as new.
  if (QbAlertOnChange && lastSeen != 0 && lastSeen != qb && IsRosterIndex(qb)) {
    text = "New Quarterback: " + Trim(off.PlayerFirstName[qb]) + " " + SurnameOf(off, qb) + "\n\n";
  }
  // Recorded even when the alert is switched off, so switching it on later compares with the
  // latest quarterback and not an old one.
  lastSeen = qb;
  if (IsRosterIndex(qb)) seen[qb] = 1;
  const int alertQuarter = w.program.BBsetup.SkillPlayerAlert;
  // The setting is both switch and threshold: 0 turns the skill player alert off, and 3 would
  // start it in the third quarter. It also needs at least one run or pass by this offence and no
  // blowout.
  if (alertQuarter != 0 && p.Quarter >= alertQuarter && OffensivePlaysRun(offense) > 0 && g.BlowoutFlag != "Y") {
    for (int slot = 1; slot <= 5; ++slot) {
      const int player = OffensePlayer(slot);
      if (!IsRosterIndex(player)) continue;
      const StatLine& game = off.StatLines[3][player];
      // A player counts as known if he lined up at an earlier check or if this game's numbers show
      // him taking part, which also covers plays for which this panel was not filled.
      bool known = seen[player] == 1 || off.PlayerRatings[player].OffensiveSnaps[2] > 0 || game.RushAttempts > 0 ||
                   game.Targets > 0 || game.PassAttempts > 0;
      // A player without a listed position counts as new even if he has been seen.
      if (Trim(OffPositionOf(off, player).Str()).empty()) known = false;
      if (known) continue;
      const StatLine& real = off.StatLines[1][player];
      text += SlotPosition(slot) + " " + Trim(off.PlayerFirstName[player]) + " " + SurnameOf(off, player) + "\n";
      // The test for attempts also guards the average: 20 carries for 90 yards read "20-90  4.5".
      if (real.RushAttempts > 0) {
        text += "\nRushing: " + std::to_string(real.RushAttempts.Get()) + "-" + std::to_string(real.RushYards.Get()) + "  " +
                Format(static_cast<double>(real.RushYards.Get()) / real.RushAttempts.Get(), "#0.0") +
                "   Lg: " + std::to_string(real.RushLong.Get()) + "  TD: " + std::to_string(real.RushTouchdowns.Get());
      }
      if (real.Receptions > 0) {
        text += "\nReceiving: " + std::to_string(real.Receptions.Get()) + "-" + std::to_string(real.ReceivingYards.Get()) +
                "  " + Format(static_cast<double>(real.ReceivingYards.Get()) / real.Receptions.Get(), "#0.0") +
                "   Lg: " + std::to_string(real.ReceivingLong.Get()) + "  TD: " + std::to_string(real.ReceivingTouchdowns.Get());
      }
      text += "\n\n";
    }
  }
  // The five are marked after the texts are built, or no one could be new. It happens before the
  // alert's quarter as well, so once alerts begin, those who lined up earlier are not reported.
  for (int slot = 1; slot <= 5; ++slot) {
    const int player = OffensePlayer(slot);
    if (IsRosterIndex(player)) seen[player] = 1;
  }
  // Told on the defence's machine, while the game window shows.
  if (text.empty() || (IsInternetGame(w) && MachineSide(w) != defense)) return;
  // Without a callback the window counts as shown. The memories are already updated at this point,
  // so an alert withheld here is not made up for later.
  if (WindowShown && !WindowShown()) return;
  w.services.Prompt->Tell(text, "New Player Alert!");
}

// The offensive plays the side has run in this game: its runs and passes on this game's lines.
int DefensePanel::OffensivePlaysRun(int side) const {
  // Adds rushing and passing attempts over the whole roster. The caller just needs to know whether
  // the sum is above zero.
  const Side& team = w_.sides[side];
  int plays = 0;
  for (int player = 1; player <= kPlayersPerTeam; ++player) {
    const StatLine& game = team.StatLines[3][player];
    plays += game.RushAttempts.Get() + game.PassAttempts.Get();
  }
  return plays;
}

// --- The call -------------------------------------------------------------------------------------

void DefensePanel::DefenseList_Click() {
  // Ignores clicks during a fill and the moments when the row is set to -1.
  if (DefenseBoxReady == 0 || DefenseList.ListIndex < 0) return;
  // With the double-click preference a single click merely pre-selects the call; otherwise it
  // makes the call at once. When CallDefenseOnClick is set in double-click mode, both run, the
  // call first.
  const bool doubleClickMode = w_.program.BBsetup.DefensivePlayCallList == 1;
  if (CallDefenseOnClick == 1 || !doubleClickMode) DefensePlayCalledFromList();
  if (doubleClickMode) PreselectDefensiveCall();
}

void DefensePanel::DefenseList_DblClick() {
  // Without the double-click preference the first click has already made the call, so a second
  // must not make it again.
  if (DefenseBoxReady == 1 && w_.program.BBsetup.DefensivePlayCallList == 1) DefensePlayCalledFromList();
}

void DefensePanel::DefLabel_Click(int index) {
  if (index < 0 || index > 8) return;
  // Marks the clicked label by reversing the team's two colours after resetting the rest, then
  // passes the choice on through DefenseList, whose row the handler reads.
  MatchupPicture.Visible = false;
  const int defense = w_.play.DefenseSide;
  for (int i = 0; i <= 8; ++i) {
    DefLabel[i].ForeColor = DpTeamText(w_, defense);
    DefLabel[i].BackColor = DpTeamBack(w_, defense);
  }
  DefLabel[index].ForeColor = DpTeamBack(w_, defense);
  DefLabel[index].BackColor = DpTeamText(w_, defense);
  DefenseList.ListIndex = -1;
  DefenseList.ListIndex = index;
  DefenseList_Click();
}

void DefensePanel::DefLabel_DblClick(int index) {
  // DefenseList_Click pre-selects in this mode, which sets up the lists, and the call is then made
  // explicitly.
  if (DefenseBoxReady != 1 || w_.program.BBsetup.DefensivePlayCallList != 1 || index < 0 || index > 8) return;
  DefenseList.ListIndex = -1;
  DefenseList.ListIndex = index;
  DefenseList_Click();
  DefensePlayCalledFromList();
}

void DefensePanel::OffenseNotRunningPlayLabel_Click() {
  // The flag makes the click below go through as a finished "Basic" call even under the
  // double-click preference, so the game moves on although the offence runs no play.
  CallDefenseOnClick = 1;
  DefLabel_Click(0);
}

void DefensePanel::DefensePlayCalledFromList() {
  // Turns the selected row into the call, checks it against the setup and hands the play on.
  // Within a case each refusal comes before that case changes anything, so a refused call leaves
  // the previous DefensiveCall in place.
  World& w = w_;
  GameState& g = w.game;
  PlayState& p = w.play;
  const int index = DefenseList.ListIndex;
  if (index < 0 || index > 8) return;
  // Rows 1 to 6 of KeyList match the offence's slots, so the row serves as slot number. The
  // question comes before the switch and any answer but yes abandons the call with nothing changed
  // except MsgAnswer.
  if (KeyList.ListIndex >= 1 && KeyList.ListIndex <= 6) {
    const std::string position = SlotPosition(KeyList.ListIndex);
    const char* question = nullptr;
    if (position == "WR") question = "Warning: You have chosen to key a WR to run! Continue?";
    if (position == "TE") question = "Warning: You have chosen to key a TE to run! Continue?";
    if (question != nullptr) {
      const int answer = w.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Question);
      w.scratch.MsgAnswer = answer;
      if (answer != MsgYes) return;
    }
  }
  // The formation is taken from the list before the backs are counted, as the limits below depend
  // on it.
  if (DefensePlatoonList.ListIndex >= 0) p.DefensiveFormation = DefensePlatoonList.ListIndex + 1;
  const int backs = DefensiveBacks();
  switch (index) {
    case 0:
      g.DefensiveCall = "BASIC";
      break;
    case 1:
      if (backs > 5) return Refused(kRunSixBacks);
      g.DefensiveCall = "RUN";
      ClearDoubled();
      // Leaves a selection of one entry, row 0, which is the "None" row that SelectDoubledNone
      // uses. A run defence doubles nobody.
      DoubledList.Selected.assign(1, true);
      DoubledList.Enabled = false;
      break;
    case 2:
      if (backs < 3) return Refused("You may not call a PASS defense with fewer than 3 defensive backs!");
      if (p.RunSupportOn == 1) return Refused(kPassRunSupport);
      g.DefensiveCall = "PASS";
      // A pass defence keys no runner, so the player and the list's row are both put back to none.
      p.KeyedRunner = 0;
      KeyList.ListIndex = 0;
      KeyList.Enabled = false;
      break;
    case 3:
      if (backs < 4) return Refused(kPreventFewerThanFour);
      if (p.RunSupportOn == 1) return Refused("You may not call a PREVENT defense with the FS in run support!");
      // Selecting the deep zone runs its handler first; type and depth are set afterwards, so the
      // prevent call's own values are the last ones written.
      SelectCoverage(6);
      ClearBlitzers();
      g.DefensiveCall = "PREVENT";
      p.CoverageType = "ZONE";
      p.CoverageDepth = "DEEP";
      break;
    case 4:
      if (backs > 4) return Refused(kGoalLineFiveBacks);
      g.DefensiveCall = "GOALLINE";
      p.CoverageType = "MAN";
      p.CoverageDepth = "TIGHT";
      ClearDoubled();
      DoubledList.Enabled = false;
      p.KeyedRunner = 0;
      KeyList.Enabled = false;
      ClearBlitzers();
      break;
    case 5:
      if (!KeyList.Enabled) return Refused("You may not key a runner with this setup!");
      if (backs > 5) return Refused(kRunSixBacks);
      g.DefensiveCall = "RUN";
      ClearDoubled();
      DoubledList.Selected.assign(1, true);
      DoubledList.Enabled = false;
      // Keys the runner named on the label; this is a player number, not a slot or list row.
      p.KeyedRunner = LeadingPlayer(6, &StatLine::RushYards);
      break;
    case 6: {
      // The closed list stands for zone coverage or too few backs, and the sum catches a setup
      // with no free defender. The message then depends on the coverage type.
      if (!DoubledList.Enabled || p.DoubleCoverBacks + p.DoubleCoverLinebackers == 0) {
        return Refused(p.CoverageType == "ZONE" ? "You may not double cover while playng a zone!"
                                                 : "You don't have enough available players for double coverage!");
      }
      if (backs < 4) return Refused(kPassFewerThanFour);
      if (p.RunSupportOn == 1) return Refused(kPassRunSupport);
      const int receiver = LeadingPlayer(5, &StatLine::ReceivingYards);
      ClearDoubled();
      p.DoubleCoveredReceivers[1] = receiver;
      p.CoverageType = "MAN";
      g.DefensiveCall = "PASS";
      // The defender assigned to the doubled receiver cannot blitz as well. If he was marked he is
      // taken out of the marks by player, the count and the flags by row, which must keep
      // agreeing.
      const int defender = CoveredByOf(w, receiver);
      if (IsRosterIndex(defender) && p.Blitzing[defender] == 1 && p.FirstBlitzerSlot <= 11) {
        p.Blitzing[defender] = 0;
        --p.BlitzerCount;
        const auto& lineup = w.sides[p.DefenseSide].DefenseLineups[p.DefensiveFormation];
        for (int slot = 1; slot <= 11; ++slot) {
          // Converts a lineup slot to its blitz row: with FirstBlitzerSlot 5, slot 9 is row 5.
          // QuickDefenseList_Click makes the reverse conversion, so the two formulas belong
          // together.
          const int row = slot - p.FirstBlitzerSlot + 1;
          if (lineup[slot] == defender && row >= 1 && row <= 11) p.BlitzerFlags[row] = 0;
        }
      }
      break;
    }
    case 7:
    case 8:
      if (backs < 4) return Refused(kPassFewerThanFour);
      if (p.RunSupportOn == 1) return Refused(kPassRunSupport);
      g.DefensiveCall = "PASS";
      p.CoverageTightness = 0;
      // "Short" and "Long" keep the coverage type and change the depth alone: short is "TIGHT" in
      // man and "SHORT" in zone, long is "LOOSE" in man and "DEEP" in zone.
      if (index == 7) {
        p.CoverageDepth = p.CoverageType == "MAN" ? "TIGHT" : "SHORT";
      } else {
        p.CoverageDepth = p.CoverageType == "MAN" ? "LOOSE" : "DEEP";
      }
      break;
    default:
      return;
  }
  // The accepted call.
  AdjustListsToCall(false);
  // The call is stored by now but not handed on while a formation change, the hourglass or the
  // narration is in progress; it has to be clicked again afterwards.
  if (DefensePlatoonChanging == 1 || Hourglass || w.narration.PlayShowBusy == 1) return;
  // Over the internet the call is this machine's only in its turn, and the host's only once the
  // game's set-up exchange is done; the client's light turns red while its call is on its way.
  if (NotThisMachinesChoice()) return;
  if (IsInternetClient(w)) w.net.MessageShapeColor = kStatusRed;
  // Copies the saved blocker and wide flags back into the play before it is handed on.
  for (int k = 1; k <= 5; ++k) p.ExtraBlockerFlags[k] = p.SavedExtraBlockerFlags[k];
  for (int k = 1; k <= 3; ++k) {
    p.RbWideFlags[k] = p.SavedRbWideFlags[k];
    p.TeWideFlags[k] = p.SavedTeWideFlags[k];
  }
  if (IsHumanCoached(w, p.DefenseSide) && AutoBlitzChecked && p.BlitzerCount == 0) ChooseBlitzers(w);
  HandCallOn();
}

void DefensePanel::HandCallOn() {
  // Recorded at the moment the call leaves the panel, so a hurried next play can hold the defence
  // to this formation.
  LastPlayDefenseFormation = w_.play.DefensiveFormation;
  DefenseFrame.Visible = false;
  Notify();
  // A callback takes the place of the direct dispatch. The panel is hidden and its listener told
  // first, so neither path starts with the frame still open.
  if (HandOn) {
    HandOn();
  } else {
    DispatchCalledPlay(w_);
  }
}

void DefensePanel::PreselectDefensiveCall() {
  // Prepares the panel for a call without making it. Rows 0 to 4 are handled here; the other rows
  // return with the play state unchanged, and their conditions are tested when the call is made.
  World& w = w_;
  GameState& g = w.game;
  PlayState& p = w.play;
  const int backs = DefensiveBacks();
  const int index = DefenseList.ListIndex;
  std::string refusal;
  switch (index) {
    case 0:
      g.DefensiveCall = "BASIC";
      break;
    case 1:
      if (backs > 5) {
        refusal = kRunSixBacks;
        break;
      }
      g.DefensiveCall = "RUN";
      ClearDoubled();
      DoubledList.Selected.assign(1, true);
      DoubledList.Enabled = false;
      break;
    case 2:
      if (backs < 4) {
        refusal = kPassFewerThanFour;
        break;
      }
      g.DefensiveCall = "PASS";
      p.KeyedRunner = 0;
      KeyList.ListIndex = 0;
      KeyList.Enabled = false;
      break;
    case 3:
      if (backs < 4) {
        refusal = kPreventFewerThanFour;
        break;
      }
      g.DefensiveCall = "PREVENT";
      p.CoverageType = "ZONE";
      p.CoverageDepth = "DEEP";
      SelectCoverage(6);
      ClearBlitzers();
      break;
    case 4:
      if (backs > 4) {
        refusal = kGoalLineFiveBacks;
        break;
      }
      g.DefensiveCall = "GOALLINE";
      p.CoverageType = "MAN";
      p.CoverageDepth = "TIGHT";
      SelectCoverage(1);
      ClearDoubled();
      DoubledList.Enabled = false;
      p.KeyedRunner = 0;
      KeyList.Enabled = false;
      ClearBlitzers();
      break;
    default:
      return;
  }
  // A refused pre-selection goes back to "Basic" in both the state and the list, and skips the
  // list adjustments because nothing was chosen.
  if (!refusal.empty()) {
    Refused(refusal);
    g.DefensiveCall = "BASIC";
    DefenseList.ListIndex = 0;
    return;
  }
  AdjustListsToCall(true);
  Notify();
}

// After a call is set: the lists refilled, and those the call rules out put back on their first
// entries and disabled; a pre-selection also opens or closes the coverage list.
void DefensePanel::AdjustListsToCall(bool coverageList) {
  // The refill comes first and the restrictions after it, so that the rows chosen and the lists
  // closed below are what remains. "BASIC" meets none of the conditions and leaves the key and
  // double lists as the refill made them.
  const LongCode& call = w_.game.DefensiveCall;
  FillKeyAndDoubleLists();
  BlitzList.Enabled = true;
  if (coverageList) CoverageList.Enabled = true;
  if (call == "RUN" || call == "GOALLINE" || call == "PREVENT") {
    DoubledList.Selected.assign(1, true);
    DoubledList.Enabled = false;
  }
  if (call == "PASS" || call == "GOALLINE" || call == "PREVENT") {
    KeyList.ListIndex = 0;
    KeyList.Enabled = false;
  }
  // Both calls give up the blitz, so the blitzers are cleared and the list closed, whichever way
  // the call was reached.
  if (call == "GOALLINE" || call == "PREVENT") {
    ClearBlitzers();
    BlitzList.Enabled = false;
    if (coverageList) CoverageList.Enabled = false;
  }
}

void DefensePanel::QuickDefenseList_Click(int index) {
  // Applies one stored defence from the game plan. The formation must come first: changing it
  // refills the panel and clears blitzers, doubles and the key, which would wipe out anything
  // applied earlier.
  World& w = w_;
  PlayState& p = w.play;
  if (index < 0 || index > 19) return;
  QuickDefenseList.ListIndex = index;
  p.QuickDefenseIndex = index + 1;
  const int q = index + 1;
  const GamePlanRecord& plan = PlanOfSide(w, p.DefenseSide);
  const int formation = plan.QuickDefenseFormation[q];
  // Skipped when the list already shows the formation. If the change is turned down, the remaining
  // settings are applied to the formation in force.
  if (formation >= 1 && formation <= 16 && DefensePlatoonList.ListIndex != formation - 1) {
    DefensePlatoonList_Click(formation - 1);
  }
  p.Blitzing.Clear();
  p.BlitzListPlayer.Clear();
  ClearDoubled();
  p.KeyedRunner = 0;
  p.BlitzerCount = 0;
  // Assignments are made afresh after the clearing and before the plan's coverage is selected.
  AssignCoverage(w);
  ShowCoverageReadout();
  p.CoverageTightness = 0;
  const int coverage = plan.QuickDefenseCoverage[q];
  // The plan has no number for Custom Man, which is row 3 of the list. Values up to 2 are rows as
  // they stand and 3 to 5 move up by one, so 4 selects row 5, "Short Zone". A value above 5 leaves
  // the coverage alone.
  if (coverage <= 2) SelectCoverage(coverage);
  if (coverage >= 3 && coverage <= 5) SelectCoverage(coverage + 1);
  // Raised while the blitz rows are selected from code; the loop keeps the flags, the count and
  // the marks by player itself.
  QuickDefenseApplying = 1;
  p.Blitzing.Clear();
  p.BlitzerFlags.Clear();
  p.BlitzerCount = 0;
  const auto& lineup = w.sides[p.DefenseSide].DefenseLineups[p.DefensiveFormation];
  // Limits the loop to nine plan entries and to the rows the list really has in this formation.
  const int rows = std::min(9, static_cast<int>(BlitzList.Items.size()));
  for (int r = 1; r <= rows; ++r) {
    if (plan.QuickDefenseBlitzer(r, q) == 0) continue;
    BlitzList.Select(r - 1, true);
    p.BlitzerFlags[r] = 1;
    ++p.BlitzerCount;
    // Turns the plan's row into a lineup slot: with FirstBlitzerSlot 5, row 3 is slot 7. The range
    // and roster tests keep an empty slot from being marked.
    const int slot = r + p.FirstBlitzerSlot - 1;
    if (slot >= 1 && slot <= 11 && IsRosterIndex(lineup[slot])) p.Blitzing[lineup[slot]] = 1;
  }
  QuickDefenseApplying = 0;
  // Run support is taken from the plan only where the control is offered; otherwise the present
  // value stays.
  if (RunSupportCheck.Visible) {
    p.RunSupportOn = plan.QuickDefenseRunSupport[q] != 0 ? 1 : 0;
    if (p.RunSupportOn == 1) {
      Highlight(RunSupportCheck);
    } else {
      Plain(RunSupportCheck);
    }
  }
  const Side& off = w.sides[p.OffenseSide];
  if (plan.QuickDefenseKeyRunner[q] != 0) {
    // Unlike LeadingPlayer this search leaves out slot 6 and needs a value above zero, so without
    // rushing yards nobody is keyed. It returns the slot, which is also the KeyList row.
    int bestSlot = 0;
    double best = 0;
    for (int slot = 1; slot <= 5; ++slot) {
      const StatLine& real = LineOf(off, 1, OffensePlayer(slot));
      const double value = real.RushYards / (real.Games + 1.0);
      if (value > best) {
        best = value;
        bestSlot = slot;
      }
    }
    if (bestSlot != 0) SelectKey(bestSlot);
  }
  const bool doubleOne = plan.QuickDefenseDoubleOne[q] != 0;
  const bool doubleTwo = plan.QuickDefenseDoubleTwo[q] != 0;
  if (doubleOne || doubleTwo) {
    // Finds the slot with the best receiving yards per game, passing over one given slot; 0 passes
    // over none. Wide receivers count one and a half times, so a WR at 60 is valued at 90 and goes
    // ahead of a TE at 80.
    auto best = [&](int skip) {
      int bestSlot = 0;
      double bestValue = 0;
      for (int slot = 1; slot <= 5; ++slot) {
        if (slot == skip) continue;
        const StatLine& real = LineOf(off, 1, OffensePlayer(slot));
        double value = real.ReceivingYards / (real.Games + 1.0);
        if (SlotPosition(slot) == "WR") value *= 1.5;
        if (value > bestValue) {
          bestValue = value;
          bestSlot = slot;
        }
      }
      return bestSlot;
    };
    const int first = best(0);
    if (first != 0) {
      DoubledList.Select(first, true);
      DoubledList_Click(first);
    }
    // The second receiver is the best one apart from the first. The flag for two is enough by
    // itself, as the first has already been doubled above.
    if (doubleTwo) {
      const int second = best(first);
      if (second != 0) {
        DoubledList.Select(second, true);
        DoubledList_Click(second);
      }
    }
  }
  const int line = plan.QuickDefenseLine[q];
  // The plan knows two line plays, 1 and 2, which are also their label numbers; other values mean
  // "NORMAL" with no label highlighted.
  p.LinePlay = line == 1 ? "INSIDE" : line == 2 ? "OUTSIDE" : "NORMAL";
  for (int i = 1; i <= 4; ++i) Plain(DefLinePlayLabel[i]);
  if (line == 1 || line == 2) Highlight(DefLinePlayLabel[line]);
  ComputeAudibleChance(w);
  FillKeyAndDoubleLists();
  Notify();
}

bool DefensePanel::NotThisMachinesChoice() {
  World& w = w_;
  // Outside internet games the choice is this machine's. In one, the turn status is displayed on
  // each call, so this is more than a plain test. The answer is true out of turn, and for a host
  // whose game is not ready.
  if (!IsInternetGame(w)) return false;
  w.services.Peer->ShowInternetTurnStatus(w);
  return w.net.InternetMyTurn == 0 || (w.net.InternetHosting == "Y" && w.net.InternetGameReady == 0);
}

void DefensePanel::DefensePlatoonList_Click(int index) {
  World& w = w_;
  GameState& g = w.game;
  PlayState& p = w.play;
  if (index < 0 || index > 15) return;
  if (NotThisMachinesChoice()) return;
  const int f = index + 1;
  const FormationTables& tables = w.program.Formations;
  // The hint appears once: the first pick with fewer defensive backs than the offence has wide
  // receivers is turned down and the list put back. Choosing the same formation again then goes
  // through, because the flag is set.
  if (!DidYouKnowShown) {
    // Backs and receivers are counted through the mapped formations of each side, not through the
    // raw list number.
    const int defenseTable = MappedDefenseFormation(w, p.DefenseSide, f);
    const int offenseTable = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
    const int dbs = defenseTable >= 1 && defenseTable <= 16 ? tables.FormationDefensiveBacks[defenseTable] : 0;
    const int wrs = offenseTable >= 1 && offenseTable <= 16 ? tables.FormationWideReceivers[offenseTable] : 0;
    if (dbs < wrs) {
      DidYouKnowShown = true;
      w.services.Prompt->Ask("The best pass defense typically requires at least as many DBs as your opponent has WRs!",
                             "Did you know?", MsgButtons::Ok, MsgIcon::Critical);
      DefensePlatoonList.ListIndex = p.DefensiveFormation - 1;
      Notify();
      return;
    }
  }
  // A formation the league does not allow is undone in the list before any play state has changed.
  if (w.league.LeagueRules.EligibleDefFormations[f] == 0) {
    DefensePlatoonList.ListIndex = p.DefensiveFormation - 1;
    ShowDefensiveMismatchHints();
    Notify();
    return;
  }
  DefensePlatoonList.ListIndex = index;
  const bool changed = f != p.DefensiveFormation;
  if (changed) w.screen.QuickSubMade = 0;
  // Outside the two defensive situations just the list's row is kept, and the lineup and coverage
  // are not touched.
  const LongCode& s = g.GameSituation;
  if (s != "DEFENSE" && s != "EXTRAPOINTDEFENSE") return;
  // While this is up DefensePlayCalledFromList does not hand a call on, so a play cannot start
  // with the change half made.
  DefensePlatoonChanging = 1;
  p.SpareManDefenders = 0;
  // The old formation has to be saved before the next line overwrites it.
  p.PriorDefenseFormation = p.DefensiveFormation;
  p.DefensiveFormation = f;
  w.scratch.LoopSide = p.DefenseSide;
  MakeDefenseSubstitutions(w);
  // Blitzers, doubles and the key belong to the old lineup, so they are dropped once the new one
  // is made. Coverage is then assigned and the blitz list filled from the new players.
  p.Blitzing.Clear();
  p.BlitzListPlayer.Clear();
  ClearDoubled();
  p.KeyedRunner = 0;
  p.BlitzerCount = 0;
  AssignCoverage(w);
  ShowCoverageReadout();
  ShowBlitzers();
  p.CoverageTightness = 0;
  ShowDefensivePlayCallingBox();
  // The strengths and the field are brought up to date for a real change or at the start of a
  // drive; picking the same formation again in mid-drive avoids the redraw.
  if (g.DrivePlays == 0 || changed) {
    w.scratch.LoopSide = p.DefenseSide;
    ComputeLineupStrengths(w);
    AssignCoverage(w);
    w.services.View->DisplayFieldPlayers(w);
    w.screen.PlatoonRefreshActive = 1;  // the window is redrawn, the scoreboard left as it is
    w.services.View->RefreshGameScreen(w);
    w.screen.PlatoonRefreshActive = 0;
  }
  DefensePlatoonChanging = 0;
  Notify();
}

void DefensePanel::DefenseComputerCommand_Click() {
  // Drops the person's key, doubles and blitzers so that the computer starts its call without
  // them. The frame is hidden and the listener told before ComputerCall, and CpuCallRequested is
  // up for its whole length.
  World& w = w_;
  PlayState& p = w.play;
  CpuCallRequested = 1;
  if (HideBoxScorePanel) HideBoxScorePanel();
  MatchupPicture.Visible = false;
  p.KeyedRunner = 0;
  ClearDoubled();
  p.Blitzing.Clear();
  p.BlitzerCount = 0;
  for (std::size_t r = 0; r < BlitzList.Selected.size(); ++r) BlitzList.Selected[r] = false;
  DefenseFrame.Visible = false;
  Notify();
  ComputerCall(w);
  CpuCallRequested = 0;
}

void DefensePanel::DefenseLineupCommand_Click() {
  World& w = w_;
  PlayState& p = w.play;
  const int side = std::clamp(p.DefenseSide, 1, 2);
  w.scratch.LoopSide = side;
  w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
  // The window receives its formation and page through these fields. They go back to 0 after it
  // returns, so the request does not outlast this click.
  w.windows.LineupWindowDefenseFormation = p.DefensiveFormation;
  w.windows.LineupWindowOffenseFormation = 1;
  w.windows.LineupWindowPage = 1;  // the defence's tab
  if (RunLineupWindow) RunLineupWindow();
  w.windows.LineupWindowOffenseFormation = 0;
  w.windows.LineupWindowDefenseFormation = 0;
  // The lineup may have been edited, so the field is redrawn and what follows from the players is
  // worked out again: strengths, then coverage, then the matchups. This is done even if nothing
  // was changed.
  w.services.View->DisplayFieldPlayers(w);
  w.scratch.LoopSide = side;
  ComputeLineupStrengths(w);
  AssignCoverage(w);
  ComputePrePlayMatchups(w);
  Notify();
}

}  // namespace tf
