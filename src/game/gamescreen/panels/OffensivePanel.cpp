// The offensive play-calling panel: its rebuild for the coming snap, the handlers of its play,
// player and option labels, and the acceptance of a call from the play-list box.

#include "game/gamescreen/panels/OffensivePanel.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "game/coach/ComputerCoach.h"
#include "game/coach/CoachRules.h"
#include "game/gamescreen/panels/PanelPeople.h"
#include "game/gamescreen/panels/PanelSupport.h"
#include "game/gamescreen/window/UsagePage.h"
#include "game/finders/Finders.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/scrimmage/ScrimmagePlay.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/panels/KickChoices.h"
#include "model/FormControls.h"
#include "model/InternetSides.h"
#include "model/Windows.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
namespace {

constexpr long kCyan = 16776960;
constexpr long kWhiteBack = 16777215;
constexpr long kBasicBack = 14737632;

// Indexed by option number, so entry 0 is unused and entry 10 belongs to an option that stays
// hidden. The captions at 12 and 13 last only until the panel is shown, when the strong side and
// the count of audibles left replace them. The switch in OffOption_Click uses the same numbers, so
// entries can't be reordered on their own.
const char* const kOptionCaptions[17] = {"",          "Shot",      "Play Action", "Pistol", "Run Counter", "Qb Must Pass",
                                         "Head OB",   "Stay IN",   "Motion",      "Play Safe", "",         "Hard Count",
                                         "Stg L/R",   "Audible",   "No Huddle",   "Roll",     "Route +"};
// The options' tips (the strong side's is replaced by the side in force once the panel shows).
const char* const kOptionTips[17] = {
    "",
    " Move the Quarterback to shotgun position. ",
    " Fake a handoff before dropping back to pass. ",
    " Move the Quarterback to Pistol position. ",
    " RB misdirects the defense with a first step in the opposite direction.  ",
    " Require the Quarterback to pass instead of running. ",
    " Run out of bounds to stop the clock. May result in lower yardage. ",
    " Stay in bounds to keep the clock running. May result in lower yardage. ",
    " Send a player in motion before the snap of the ball.  Increases opportunity for an audible. ",
    " Pass cautiously to avoid interceptions, run safely to avoid contact. ",
    "",
    " Attempt to draw the defense offside with a hard snap count. ",
    " Switch the Tight End location. ",
    " Request an opportunity to audible to a different play before the snap of the ball. ",
    " Proceed to the next play without a huddle. ",
    " Roll The QB Outside Before Passing. ",
    " Extend the length of all pass routes. "};

// Names the ordinary punts only. The quick kick's code, PUNTQUICK, is not among them, so HandOver
// sends it down the scrimmage path and not to the punt return.
bool IsPunt(const LongCode& c) { return c == "PUNTDEEP" || c == "PUNTSIDELINE" || c == "PUNTPOOCH"; }
bool IsPunt(std::string_view c) { return c == "PUNTDEEP" || c == "PUNTSIDELINE" || c == "PUNTPOOCH"; }
// Fakes from the field goal formation. The plain FAKERUN and FAKEPASS codes are left out on
// purpose of routing: wherever a call is sent on they are tested beside the punts, while these
// three go with FIELDGOAL.
bool IsKickFake(const LongCode& c) {
  return c == "FAKERUN-HOLDER" || c == "FAKERUN-KICKER" || c == "FAKEPASS-HOLDER";
}
bool IsAnyOf(const std::string& c, std::initializer_list<const char*> list) {
  for (const char* s : list) {
    if (c == s) return true;
  }
  return false;
}


// How overused a play label's play is, by the play-overuse tracker (0 none .. 3 extremely):
// the tracker's inputs come from the label's caption. The values the tracker works with are
// put back, so colouring the labels never changes what the play reads.
int LabelOveruse(World& w, const std::string& caption) {
  // Only the start and end of the caption count: "S-Out" gives SHORT with OUT, and "L-Fly" gives
  // LONG with FLY. A caption shorter than four characters is fine, since substr takes what there
  // is.
  const std::string four = caption.substr(0, 4);
  const std::string two = caption.substr(0, 2);
  std::string call;
  if (four == "Trap") call = "TRAP";
  else if (four == "Off ") call = "OFFTACKLE";
  else if (four == "Swee") call = "SWEEP";
  else if (four == "Pitc" || four == "Quic") call = "PITCH";
  else if (two == "S-") call = "SHORT";
  else if (two == "M-") call = "MEDIUM";
  else if (two == "L-") call = "LONG";
  // A caption of no tracked kind returns 0 before any shared value is touched, so its label gets
  // the plain white back. An empty route is allowed further on, as for the runs.
  if (call.empty()) return 0;
  std::string route;
  if (caption.ends_with("-Out") || caption.ends_with("-Quick") || caption.ends_with("-Flat")) route = "OUT";
  else if (caption.ends_with("-Cross")) route = "CROSS";
  else if (caption.ends_with("-Slant")) route = "SLANT";
  else if (caption.ends_with("-Hitch")) route = "HITCH";
  else if (caption.ends_with("-Fly")) route = "FLY";
  PlayState& p = w.play;
  // The tracker takes its inputs from the play state and leaves its answer there, so the values
  // are saved before the first write. A new early return between here and the restoring lines
  // would leave a label's call in the live play.
  const LongCode call0 = p.TrackerPlayCall;
  const ShortCode route0 = p.TrackerRoute;
  const int penalty0 = p.TrackerPenalty;
  const double runShare0 = p.ExpectedRunPercent;
  p.TrackerPlayCall = call;
  p.TrackerRoute = route;
  ComputeTrackerPenalty(w);
  // The answer has to be read here, before TrackerPenalty gets its old value back three lines
  // down.
  const int level = p.TrackerPenalty;
  p.TrackerPlayCall = call0;
  p.TrackerRoute = route0;
  p.TrackerPenalty = penalty0;
  p.ExpectedRunPercent = runShare0;
  return level;
}

// A runoff figure as the clock controls print it (whole seconds without a decimal point).
std::string Seconds(double value) { return fmt::format("{}", value); }

}  // namespace

// Drops the audible and lets the play run as first called. It does nothing outside the
// OFFENSE-AUDIBLE situation, so a late or repeated call can't resolve a play twice from another
// state.
void KeepOriginalCallAtTheLine(World& w) {
  PlayState& p = w.play;
  if (w.game.GameSituation != "OFFENSE-AUDIBLE") return;
  p.AudibleCalled = 0;
  // With the audible option on, AudibleTriggered keeps its value while the play is resolved. The
  // full clearing of the audible fields therefore comes after ResolveScrimmagePlay and can't be
  // moved ahead of it.
  if (p.AudibleOptionOn != 1) p.AudibleTriggered = 0;
  p.EstimatingPlay = 0;
  ResolveScrimmagePlay(w);
  p.AudibleOptionOn = 0;
  p.AudibleTriggered = 0;
  p.AudibleChance = 0;
  SetPlayBox(w);
}

// Returns true when the caller must stop. A game that isn't over the internet returns false at
// once; in an internet game the turn status is shown on each call, even when the answer is that
// this machine may go on.
bool NotThisMachinesTurn(World& w) {
  if (!PanelInternetGame(w)) return false;
  w.services.Peer->ShowInternetTurnStatus(w);
  return w.net.InternetMyTurn == 0;
}

void ShowOffenseClockLabel(const World& w, Control& label, Control& timeout, bool timeoutEnabled) {
  const PlayState& p = w.play;
  const GameState& g = w.game;
  const long left = g.QuarterSecondsLeft;
  // The label appears in the last 150 seconds of quarter 2, quarter 4 and overtime, and in the
  // last 60 of the others. With 100 seconds left it shows in quarter 2 but not in quarter 3; with
  // 59 left it shows in both.
  label.Visible = (left < 150 && (p.Quarter == 2 || p.Quarter >= 4)) || left < 60;
  const bool running = g.ClockStopped != "Y";
  const std::string clock = ClockMinutesSeconds(left);
  if (running) {
    label.Caption = "Clock Running " + clock;
    label.BackColor = kClockRunningGreen;
    label.ForeColor = kBlack;
  } else {
    label.Caption = "Clock Stopped " + clock;
    label.BackColor = Rgb(255, 0, 0);
    label.ForeColor = kWhite;
  }
  // The button needs the label, a running clock and a quarter other than 1 or 3. Its visibility is
  // worked out afresh on each call, which the internet test below relies on, as that test only
  // hides it.
  timeout.Visible = label.Visible && running && p.Quarter != 1 && p.Quarter != 3;
  timeout.Enabled = timeoutEnabled;
  // Over the internet the button is only on the machine that coaches the side calling now.
  const LongCode& s = g.GameSituation;
  // In other situations the caption is left as it was and the internet test isn't made, because
  // there is no side calling a scrimmage play to compare with this machine's side.
  if (s == "OFFENSE" || s == "DEFENSE") {
    timeout.Caption = "Timeout";
    const int calling = s == "OFFENSE" ? p.OffenseSide : p.DefenseSide;
    if (PanelInternetGame(w) && MachineSide(w) != calling) timeout.Visible = false;
  }
}

namespace {

// A player label's tip: his name and how near he stands to the usage limits in what his real
// season has (rushing, receiving, passing), as the information tab's "Use" page reads them.
std::string UsageTipOf(World& w, int side, int player, const std::string& last) {
  const Side& team = w.sides[side];
  // The clamp lets the name be read for a slot without a valid player. The usage figures are added
  // only when the unclamped number is a roster index, so nobody is shown with another man's usage.
  const int p = std::clamp(player, 1, kPlayersPerTeam);
  std::string tip = " " + Trim(team.PlayerFirstName[p]) + " " + last + " Usage Status:  ";
  if (IsRosterIndex(player)) {
    const StatLine& real = team.StatLines[1][p];
    const UsageCells cells = PlayerUsageCells(w, side, player);
    // A category is listed only if the man has attempts or catches in his real season, so a back
    // who never threw gets no Passing entry.
    if (real.RushAttempts != 0) tip += "Rushing:" + cells.Run;
    if (real.Receptions != 0) tip += "   Receiving:" + cells.Rec;
    if (real.PassAttempts != 0) tip += "   Passing:" + cells.Pass;
  }
  return Trim(tip) + " ";
}

}  // namespace

// Sets the captions, tips and colours that don't depend on the game. What changes from play to
// play is filled in by ShowOffensivePlayCallingBox, which also makes the frame visible; until then
// the frame stays hidden.
OffensivePanelForm::OffensivePanelForm(World& w) : w_(w) {
  for (int i = 1; i <= 72; ++i) {
    OffLabel[i].Caption = PlayLabelTable(i).Caption;
    // A table row without a caption gives an invisible label, and OffLabel_Click ignores invisible
    // labels, so gaps in the table need no handling elsewhere.
    OffLabel[i].Visible = !OffLabel[i].Caption.empty();
    OffLabel[i].FontBold = true;
  }
  for (int i = 1; i <= 16; ++i) {
    OffOption[i].Caption = kOptionCaptions[i];
    OffOption[i].ToolTip = kOptionTips[i];
    OffOption[i].Visible = i != 10;
    OffOption[i].BackColor = kPlainBack;
  }
  OffenseComputerCommand.Caption = "CPU";
  FgCommand.Caption = "FG";
  PuntCommand.Caption = "Punt";
  OffenseLineupCommand.Caption = "Lineups";
  OffensePlatoonList.BackColor = kWhite;  // the information bar's summary and the scouting grid's headers stand on it
  SpecialsPlayLabel.Caption = "Specials";
  ComboPassLabel.Caption = " Combo Pass";
  XOffenseSpecialsLabel.Caption = " X ";
  XPlayBoxCommand.Caption = "X";
  ExpandedLabel.Caption = "-";
  HurryCheck.Caption = "Hurry 10-15";
  SlowCheck.Caption = "Slow 30-35";
  OffenseTimeoutCommand.Caption = "Timeout";
  NoPlayCommand.Caption = "No Play";
  ClockRunningFrame.Caption = "Clock (20-25)";
  OffenseSpecialsPicture.Visible = false;
  PlayListBox.Visible = false;
  OffenseFrame.Visible = false;
  for (int k = 1; k <= 3; ++k) {
    RbWideCheck[k].Caption = "W";
    TeWideCheck[k].Caption = "W";
  }
  for (int k = 1; k <= 5; ++k) {
    ExtraPassBlockerLabel[k].Caption = "BK";
    ExtraPassBlockerLabel[k].ToolTip = kHoldInToBlockTip;
    ExtraPassBlockerLabel[k].Visible = false;
  }
  for (int k = 1; k <= 3; ++k) {
    RbWideCheck[k].ToolTip = " Click to move the running back outside or to the backfield. ";
    TeWideCheck[k].ToolTip = " Click to move the tight end outside or inside. ";
    RbWideCheck[k].Visible = TeWideCheck[k].Visible = false;
  }
  // The row order is tied to the SpecialFormation codes: the panel sets ListIndex straight from
  // the code, so "Split Backs" is 0, "I-Formation" 1, "RB Snap" 5 and "WR Snap" 6. Inserting a
  // name in the middle would shift the meaning of the codes tested throughout this panel.
  for (const char* name : {"Split Backs", "I-Formation", "Trips Left", "Trips Right", "Unbalanced Line", "RB Snap",
                           "WR Snap"}) {
    SpecialFormationsList.Items.emplace_back(name);
  }
  ComboPassFrame.Caption = "Combo Pass Routes";
  ComboPassFrame.Visible = false;
  ComboPassFrame.BackColor = kPlainBack;
  for (int k = 1; k <= 5; ++k) {
    ComboS[k].Caption = "S";
    ComboM[k].Caption = "M";
    ComboL[k].Caption = "L";
    ComboB[k].Caption = "B";
  }
  ClearComboCommand.Caption = "Clear";
  ComboPassOkCommand.Caption = "Ok";
  ComboPassCommand.Caption = "Cancel";
}

void OffensivePanelForm::Notify() {
  if (Changed) Changed();
}

// The label's colour is the record of whether an option is on. The second comparison keeps an
// unlit option from reading as on if the highlight were ever the plain colour. Anyone who repaints
// an option outside SetOptionLook changes what this returns.
bool OffensivePanelForm::OptionOn(int option) const {
  return option >= 1 && option <= 16 && OffOption[option].BackColor == HighlightBackColor &&
         OffOption[option].BackColor != kPlainBack;
}

// Besides painting, this sets what OptionOn will answer. It doesn't touch the play state, so
// callers change the matching flag themselves. The option number isn't checked; the callers here
// pass fixed numbers within the array.
void OffensivePanelForm::SetOptionLook(int option, bool on) {
  Control& c = OffOption[option];
  c.BackColor = on ? HighlightBackColor : kPlainBack;
  c.ForeColor = on ? HighlightForeColor : kBlack;
  c.FontBold = false;
}

// Rebuilds the whole panel from the play and game state. It also runs again when the hurry or slow
// box is ticked, so it must stand being repeated within one play; the per-play values reset at the
// top, such as Route + and the audible option, are then cleared again.
void OffensivePanelForm::ShowOffensivePlayCallingBox() {
  World& w = w_;
  PlayState& p = w.play;
  GameState& g = w.game;
  const int offense = p.OffenseSide;
  const Side& side = w.sides[offense];
  // The clamp keeps a team number outside the table from reading past it; such a side borrows the
  // colours of the nearest valid slot.
  const TeamMiscRecord& misc = w.league.TeamMisc[std::clamp(side.SideTeamNumber, 1, static_cast<int>(kTransferSlot))];
  const long text = misc.HomeForeColor.Get();
  const long back = misc.HomeBackColor.Get();
  // The per-play state.
  p.HardCountTakeDelay = 0;
  p.GenericPlayCall = 0;
  w.screen.PlayListEstimate = 0;
  // Must be set before the play labels are judged, since the counts of backs and receivers below
  // are taken from this index.
  p.OffenseFormationIndex = MappedOffenseFormation(w, offense);
  // A three-back set's tight ends are the men in its two flexible slots: the "W" marks below
  // stand beside as many tight ends as the formation has now, not as at the last snap.
  scrimmage::RecountThreeBackTightEnds(w);
  p.AudibleOptionOn = 0;
  p.AudibleCalled = 0;
  p.DoubleCoveredReceivers.Clear();
  p.KeyedRunner = 0;
  p.ComboPassOn = 0;
  g.DefensiveCall = "BASIC";
  p.CoverageDepth = "NORMAL";
  p.CoverSpread = "NORMAL";
  p.LinePlay = "NORMAL";
  p.Blitzing.Clear();
  p.BlitzerCount = 0;
  p.RoutePlusFlag = 0;
  // Play safe, pistol and no huddle last through a drive and are dropped only before its first
  // play. The shotgun flag is not among them.
  if (g.DrivePlays == 0) {
    p.PlaySafe = 0;
    p.PistolFlag = 0;
    p.NoHuddle = "N";
  }
  // Later steps use the down as an index, in the game plan's shotgun table and for the down's
  // name, so a value outside 1 to 4 becomes first and 10 here.
  if (p.Down < 1 || p.Down > 4) {
    p.Down = 1;
    p.YardsToGo = 10;
  }
  // A person's game plan may ask for the shotgun in this down and distance: once a play, so
  // that he can switch it off again, and not while his offence leads late in the game.
  const std::pair<std::uint64_t, long> thisPlay{g.GameIdentity, g.PlayCount};
  // The play is recorded even when the plan doesn't ask for the shotgun. A second rebuild of the
  // same play finds the same pair and leaves the flag alone, while the game's identity keeps an
  // equal play count in another game from matching.
  if (shotgunPlanPlay_ != thisPlay) {
    shotgunPlanPlay_ = thisPlay;
    const int defense = p.DefenseSide;
    const bool leadingLate = p.Quarter >= 4 && g.Score[std::clamp(defense, 1, 2)] < g.Score[offense];
    const int toGo = coach::ToGoBucket(p.YardsToGo, 5);
    if (side.SideCoachType == "H" && !leadingLate && PlanOfSide(w, offense).HumanShotgunFlags.At(toGo, p.Down) == 1 &&
        p.ShotgunFlag != "Y") {
      p.ShotgunFlag = "Y";
      if (!DisplayOff(w)) w.services.View->DisplayFieldPlayers(w);
    }
  }
  // The on look of the options.
  HighlightBackColor = back;
  HighlightForeColor = text;
  // If the team's back colour were the plain one, an option that is on would look off and OptionOn
  // would report it as off. Cyan with black text takes over in that case. This has to be settled
  // before the SetOptionLook calls below.
  if (HighlightBackColor == kPlainBack) {
    HighlightBackColor = kCyan;
    HighlightForeColor = kBlack;
  }
  // The kick buttons: the field goal's odds as the controller left them.
  const GameScreenState& screen = w.screen;
  const long kickBack = p.Down == 4 ? Rgb(144, 188, 139) : kBasicBack;
  FgCommand.BackColor = kickBack;
  PuntCommand.BackColor = kickBack;
  FgCommand.Caption = screen.FgCommandCaption.empty() ? "FG" : screen.FgCommandCaption;
  FgCommand.ToolTip = screen.FgCommandTip;
  // The field goal needs both the OFFENSE situation and the controller's consent, while the punt
  // beside it needs only the situation.
  FgCommand.Enabled = g.GameSituation == "OFFENSE" && screen.FgCommandEnabled != 0;
  PuntCommand.Enabled = g.GameSituation == "OFFENSE";
  // The play labels: looks, field-position and personnel limits.
  const int formation = p.OffenseFormationIndex;
  const int backs = RunningBacks(w, formation);
  const int receivers = WideReceivers(w, formation);
  for (int i = 1; i <= 64; ++i) {
    Control& label = OffLabel[i];
    // Each label starts enabled and the rules below can only switch it off, so they may stand in
    // nearly any order and one rule can't undo another. Labels 65 to 72 lie outside this loop and
    // keep their state.
    label.Enabled = true;
    label.ForeColor = kBlack;
    // The basic categories stand apart from the plays: grey and slanted.
    label.FontItalic = i <= 10;
    if (i <= 10) {
      label.BackColor = kBasicBack;
    } else {
      static const char* const kKeepBack[] = {"End Around", "Reverse", "Reverse Flea", "Flea Flicker", "Flea",
                                              "Statue", "Double Rev", "Trick Pass", "Hook + Ladder"};
      bool keep = false;
      for (const char* k : kKeepBack) keep = keep || label.Caption == k;
      // The trick plays in the list keep the back colour and tip they already have; the other
      // labels from 11 on are repainted by overuse level on each rebuild.
      if (!keep) {
        // The overuse warning: the more the defence expects the play, the warmer its label.
        static const long kOveruseBack[4] = {kWhiteBack, Rgb(238, 232, 170), Rgb(244, 164, 96), Rgb(205, 92, 92)};
        static const char* const kOveruseTip[4] = {"", " Warning: Close To Abusing This Play ",
                                                   " Abused Play - Defense Aware! ",
                                                   " Extremely Abused Play - Defense Aware! "};
        const int level = std::clamp(LabelOveruse(w, label.Caption), 0, 3);
        label.BackColor = kOveruseBack[level];
        label.ToolTip = kOveruseTip[level];
      }
    }
    const std::string& c = label.Caption;
    // The limits use yards to the goal line: Fade needs 20 or fewer, long passes 10 or more, bombs
    // 20 or more. From the 15, Fade and the "L-" labels are open and the "B-" labels are shut.
    // AcceptOffensiveCall tests the same distances again on the final call.
    if (p.YardsToGoal > 20 && c == "Fade") label.Enabled = false;
    if (p.YardsToGoal < 10 && (c.rfind("L-", 0) == 0 || c == "Long Pass" || c == "Flea" || c == "Reverse Flea"))
      label.Enabled = false;
    if (p.YardsToGoal < 20 && (c.rfind("B-", 0) == 0 || c == "Bomb" || c == "Hook + Ladder")) label.Enabled = false;
    if (backs == 0 && IsAnyOf(c, {"Bootleg", "Reverse", "Fake Reverse", "Statue", "Double Rev", "Run/Pass-L",
                                  "Run/Pass-R", "Read Option-L", "Read Option-R", "Triple Opt-L", "Triple Opt-R"}))
      label.Enabled = false;
    // Codes 5 and 6 are the "RB Snap" and "WR Snap" rows of the special formations list. Plays
    // built on the quarterback's choice to keep or give the ball are closed in them, however many
    // backs there are.
    const bool sf56 = p.SpecialFormation == 5 || p.SpecialFormation == 6;
    if ((backs < 2 || sf56) && (c == "Triple Opt-L" || c == "Triple Opt-R")) label.Enabled = false;
    if ((backs < 1 || sf56) && IsAnyOf(c, {"Run/Pass-L", "Run/Pass-R", "Read Option-L", "Read Option-R"}))
      label.Enabled = false;
    if (c == "Hail Mary") {
      const StatLine& qb = LineOf(side, 1, PlayerInSlot(6));
      // The 0.1 avoids dividing by zero, so a passer without attempts gets 0 and the shortest
      // range. It also pulls even figures down a little: 3000 yards on 300 attempts give 3000 /
      // 300.1, about 9.997, which falls under 10 and means a range of 60, not 65.
      const double y = qb.PassingYards / (qb.PassAttempts + 0.1);
      int range = 65;
      if (y < 9) range = 55;
      else if (y < 10) range = 60;
      else if (y > 14) range = 70;
      label.ToolTip = " " + SurnameOf(side, PlayerInSlot(6)) + " Hail Mary range from 35 to " + std::to_string(range) +
                      " yards. ";
      // Both ends count as in range, so with a range of 60 the play is open from 35 to 60 yards
      // out, provided the formation has at least one wide receiver.
      if (p.YardsToGoal > range || p.YardsToGoal < 35 || receivers == 0) label.Enabled = false;
    }
    if (p.OffenseTempo == 1 && IsAnyOf(c, {"Flea", "Triple Opt-L", "Triple Opt-R", "Read Option-L", "Read Option-R"}))
      label.Enabled = false;
  }
  SpecialsPlayLabel.Enabled = p.OffenseTempo != 1;
  ComboPassLabel.Enabled = p.OffenseTempo != 1 && p.SpecialFormation != 5 && p.SpecialFormation != 6 &&
                           p.SpecialFormation != 7;
  if (p.OffenseTempo == 1) OffenseSpecialsPicture.Visible = false;
  const bool early = w.league.LeagueRules.SeasonYear <= 1932;
  for (int i : {6, 30, 31}) {
    // Keeps the result of the earlier limits and only adds the season's rule: a label already shut
    // stays shut in later seasons too.
    OffLabel[i].Enabled = OffLabel[i].Enabled && !early;
    OffLabel[i].ToolTip = early ? " Pass plays must be at least 5 yards downfield. " : std::string();
  }
  // Tempo and clock: a running clock keeps the tempo the person chose, a stopped one ends a
  // hurry-up or no-huddle series.
  if (g.ClockStopped != "Y") {
    if (p.OffenseTempo == 0) p.OffenseTempo = g.SavedRunoffOption;
  } else if (p.OffenseTempo == 1 || p.NoHuddle == "Y") {
    p.OffenseTempo = 0;
  }
  // The ticks are copied from the tempo only after it is settled above. AcceptOffensiveCall later
  // goes the other way and derives the tempo from the ticks, so the two must agree when the panel
  // opens.
  HurryTicked = p.OffenseTempo == 1;
  SlowTicked = p.OffenseTempo == 3;
  // Hurry and no huddle lock the formation list, since both replay the last lineup. An injury
  // reopens it here, and a measured first down or a run out of bounds reopens it further down, so
  // the final value is applied only after those tests.
  bool formationsOpen = p.OffenseTempo != 1 && p.NoHuddle != "Y";
  if (!formationsOpen) p.ComboPassOn = 0;
  if (p.InjuryLineupChanged == 1) formationsOpen = true;
  OffenseTimeoutCommand.Caption = "Timeout(" + std::to_string(g.TimeoutsLeft[offense]) + ")";
  for (int i = 0; i <= 2; ++i) {
    // The fractions are cut in the game state itself and not just in the text, so the runoff
    // ranges used later are the whole seconds printed on the boxes.
    g.RunoffSecondsLow[i] = std::trunc(g.RunoffSecondsLow[i]);
    g.RunoffSecondsHigh[i] = std::trunc(g.RunoffSecondsHigh[i]);
  }
  const long slow = static_cast<long>(std::trunc(g.RunoffSeconds[3]));
  if (g.ClockStopped != "Y") {
    HurryCheck.Enabled = SlowCheck.Enabled = OffenseTimeoutCommand.Enabled = true;
    ClockRunningFrame.Caption =
        "Clock (Next play " + Seconds(g.RunoffSecondsLow[0]) + "-" + Seconds(g.RunoffSecondsHigh[0]) + ")";
    const std::string hurry = Seconds(g.RunoffSecondsLow[1]) + "-" + Seconds(g.RunoffSecondsHigh[1]);
    HurryCheck.Caption = "Hurry " + hurry;
    HurryCheck.ToolTip = " Hurry Offense: Next play starts in " + hurry + " seconds";
    SlowCheck.Caption = "Slow " + std::to_string(slow);
    SlowCheck.ToolTip = " Slow Offense: Next play starts in " + Seconds(g.RunoffSecondsLow[3]) + "-" +
                        Seconds(g.RunoffSecondsHigh[3]) + " seconds";
    const long left = g.QuarterSecondsLeft;
    const bool proRules = !HighSchoolRules(w) && !CollegeLeague(w);
    // Running out the clock is offered when the slow runoff covers the rest of the quarter or,
    // under pro rules, reaches the two-minute mark. With a slow runoff of 35, 30 seconds left
    // qualifies; so does 150 in quarter 2, as 115 would remain, but not 160, which leaves 125.
    NoPlayCommand.Enabled = slow >= left || (proRules && (p.Quarter == 2 || p.Quarter >= 4) && left > 120 &&
                                             left - slow <= 120);
  } else {
    HurryCheck.Enabled = SlowCheck.Enabled = OffenseTimeoutCommand.Enabled = NoPlayCommand.Enabled = false;
    ClockRunningFrame.Caption = "Clock Stopped";
    p.NoHuddle = "N";
  }
  // The strong side's label names the side a click switches to.
  OffOption[12].BackColor = kPlainBack;
  // The caption and the tip say opposite things on purpose: the caption offers the side to switch
  // to, the tip reports the side in force.
  OffOption[12].Caption = p.StrongSide != "L" ? "Strong-L" : "Strong-R";
  OffOption[12].ToolTip = p.StrongSide != "L" ? "Currently playing strong right" : "Currently playing strong left";
  // Audible.
  p.AudibleTriggered = 0;
  OffOption[13].Caption = "Audible(" + std::to_string(g.AudiblesLeft[offense]) + ")";
  // Shut when the side has no audibles left, when the league's limit is 0, and on a try for the
  // extra point.
  OffOption[13].Enabled = g.AudiblesLeft[offense] > 0 && w.league.LeagueRules.AudibleLimit != 0 &&
                          g.GameSituation != "EXTRAPOINTOFFENSE";
  SetOptionLook(13, false);
  SetOptionLook(14, p.NoHuddle == "Y");
  OffenseComputerCommand.Enabled = !PanelInternetGame(w);
  if (g.GameSituation == "EXTRAPOINTOFFENSE") {
    FgCommand.Enabled = false;
    PuntCommand.Enabled = false;
  }
  // The options are repainted from the play state, as OptionOn reads colours and the highlight may
  // have changed with the offence. Each flag has its own form, some "Y" or "N", others 1 or 0, so
  // the comparison has to match the field.
  SetOptionLook(5, p.QbMustPass == "Y");
  SetOptionLook(6, p.HeadOutOfBounds == "Y");
  SetOptionLook(7, p.StayIn == 1);
  SetOptionLook(11, p.HardCount == 1);
  SetOptionLook(9, p.PlaySafe == 1);
  SetOptionLook(1, p.ShotgunFlag == "Y");
  SetOptionLook(3, p.PistolFlag == 1);
  SetOptionLook(2, p.PlayActionFlag == "Y");
  SetOptionLook(4, p.RunCounterFlag == "Y");
  SetOptionLook(8, p.MotionOn == "Y");
  SetOptionLook(15, p.QbRollout == "Y");
  SetOptionLook(16, p.RoutePlusFlag == 1);
  // A formation without backs has nobody to fake the handoff to. Only the click is blocked; the
  // flag itself isn't cleared here.
  OffOption[2].Enabled = backs > 0;
  // Title, the down and distance, and the players.
  OffPlayCallTeamLabel.Caption = SideCity(w, offense) + (g.GameSituation == "EXTRAPOINTOFFENSE" ? " * XP *" : "");
  OffPlayCallTeamLabel.ForeColor = back;
  OffPlayCallTeamLabel.BackColor = text;
  PlayListBottomLabel.Caption = SideCity(w, offense);
  static const char* const kDownNames[] = {"1st", "2nd", "3rd", "4th"};
  OffenseDownAndDistanceLabel.Caption = ClockMinutesSeconds(g.QuarterSecondsLeft) + "  |  " +
                                        kDownNames[std::clamp(p.Down, 1, 4) - 1] + "-" + std::to_string(p.YardsToGo);
  PlaceDownAndDistance();
  // The formation list: the coming play's lineup of the called formation, which the list may
  // change after a measured first down, an injury or a run out of bounds.
  if (p.OffensiveFormation >= 1 && p.OffensiveFormation <= 13) {
    // LoopSide tells the substitution step which side to work on, so it is set before the call.
    // The step comes ahead of the player labels, which should name the men of the coming play.
    w.scratch.LoopSide = offense;
    MakeOffenseSubstitutions(w);
  }
  OffensePlatoonList.Items.clear();
  for (int k = 1; k <= 13; ++k) OffensePlatoonList.Items.push_back(w.program.Formations.OffenseFormationNames[k]);
  // The list counts from 0 and formations from 1, so formation 13 is row 12.
  OffensePlatoonList.ListIndex = p.OffensiveFormation - 1;
  if (p.FirstDownCall == "GOOD" || p.FirstDownCall == "SHORT" || p.InjuryLineupChanged == 1 ||
      p.LastPlayOutOfBounds == "Y") {
    formationsOpen = true;
  }
  OffensePlatoonList.Enabled = formationsOpen;
  OffenseLineupCommand.Enabled = formationsOpen;
  for (int slot = 1; slot <= 6; ++slot) {
    const int player = PlayerInSlot(slot);
    const std::string last = SurnameOf(side, player);
    std::string caption;
    // Fits the name to the label: up to 9 letters with the position, 10 to 12 alone, and from 13
    // on the first 10 and two dots.
    if (last.size() < 10) caption = last + " " + SlotPosition(slot);
    else if (last.size() <= 12) caption = last;
    else caption = last.substr(0, 10) + "..";
    if (RestOverrideOf(side, player) == 1) caption = "*" + caption;
    const double energy = EnergyOf(w, offense, player);
    // The percentage goes in front of the star, as in "85% *Name RB". The 89.5 limit keeps a
    // figure that would round to 90 or more off the label: 89.4 shows as 89%, 89.6 shows nothing.
    // Slot 6 never shows one.
    if (slot <= 5 && IsRosterIndex(player) && energy < 89.5) caption = std::to_string(CLng(energy)) + "% " + caption;
    PlayerLabel[slot].Caption = caption;
    PlayerLabel[slot].BackColor = back;
    PlayerLabel[slot].ForeColor = text;
    PlayerLabel[slot].ToolTip = UsageTipOf(w, offense, player, last);
  }
  PlayListLabel.ForeColor = PlayListHeader.ForeColor = PlayListBottomLabel.ForeColor = text;
  XPlayBoxCommand.ForeColor = ExpandedLabel.ForeColor = text;
  PlayListLabel.BackColor = PlayListHeader.BackColor = PlayListBottomLabel.BackColor = back;
  // The help line ("Sack .. Run .. Dump ..") stands on the box's own colour, which can be as
  // dark as any text: it takes the team's pair, as the title and the bottom label do.
  PlayHelpLabel.ForeColor = text;
  PlayHelpLabel.BackColor = back;
  // A value above 16777215 doesn't fit in three colour bytes, so it counts as no colour and black
  // is used.
  PlayListBox.BackColor = misc.ThirdColor.Get() > 16777215 ? kBlack : misc.ThirdColor.Get();
  // The information bar: the scouting summary of the coming play where the information tab has
  // one, black on the formation list's colour; else the team's line in its colours.
  const std::string summary = ScoutingSummary ? ScoutingSummary() : std::string();
  OffenseInfoBar.FontBold = false;
  OffenseInfoBar.Caption = summary.empty() ? panel::ClubLine(side.SideTeamHeader) : summary;
  OffenseInfoBar.ForeColor = summary.empty() ? text : kBlack;
  OffenseInfoBar.BackColor = summary.empty() ? back : OffensePlatoonList.BackColor;
  ShowWideAndBlockerMarks();
  // Codes above 6, which the full-house setting can give, have no row in the list, so they show as
  // no selection.
  SpecialFormationsList.ListIndex = p.SpecialFormation >= 0 && p.SpecialFormation <= 6 ? p.SpecialFormation : -1;
  // While the panel is open, the play is only being estimated. AcceptOffensiveCall clears the mark
  // before the call is sent or run.
  p.EstimatingPlay = 1;
  OffenseFrame.Visible = true;
  Notify();
}

// --- Play and player labels --------------------------------------------------------------------

void OffensivePanelForm::OffLabel_Click(int label) {
  if (label < 1 || label > 72 || !OffLabel[label].Enabled || !OffLabel[label].Visible) return;
  if (w_.narration.PlayShowBusy == 1) return;
  ExpandedLabel.ToolTip = " View play diagram ";
  // Labels 50 to 64 are the ones on the specials picture, so a click on one of them leaves the
  // picture open and a click anywhere else closes it.
  if (label < 50 || label > 64) OffenseSpecialsPicture.Visible = false;
  if (w_.program.BBsetup.OffensePlayCallList != 0) return;
  // The first ten labels are categories. The mode "BASIC" later makes AcceptOffensiveCall turn the
  // category into a concrete play, while "PLAY" takes the call as it stands.
  OffensePlayListMode = label <= 10 ? "BASIC" : "PLAY";
  LastPlayerLabelIndex = label;
  ShowPlayLabelList();
}

void OffensivePanelForm::OffLabel_MouseMove(int label) {
  if (label < 1 || label > 72 || !OffLabel[label].Enabled) return;
  // The mouse on a play label takes the field's hover card and the box-score panel away in
  // either mode, before it opens anything.
  if (HideHoverCard) HideHoverCard();
  if (HideBoxScorePanel) HideBoxScorePanel();
  // Mouse moves arrive in a stream, so the list is filled once for the label the mouse rests on.
  // ClosePlayListBox sets the index to 0, which lets the same label open its list again.
  if (label == LastPlayerLabelIndex || w_.program.BBsetup.OffensePlayCallList != 1) return;
  OffensePlayListMode = label <= 10 ? "BASIC" : "PLAY";
  LastPlayerLabelIndex = label;
  ShowPlayLabelList();
}

void OffensivePanelForm::PlayerLabel_Click(int slot) {
  if (slot < 1 || slot > 6 || w_.narration.PlayShowBusy == 1) return;
  ExpandedLabel.ToolTip = " Expand/collapse play call list. ";
  OffenseSpecialsPicture.Visible = false;
  // With the lists opened by the mouse over a label, a click opens nothing.
  if (w_.program.BBsetup.OffensePlayCallList != 0) return;
  OpenPlayerList(slot);
}

void OffensivePanelForm::OpenPlayerList(int slot) {
  OffensePlayListMode = "PLAYER";
  SelectedPlayerSlot = slot;
  // The same field holds a slot from 1 to 6 in player mode and a label from 1 to 72 in the other
  // modes, so it should be read together with OffensePlayListMode, as RefreshOpenList does.
  LastPlayerLabelIndex = slot;
  ShowPlayerPlayList();
}

// The mouse over a player label opens his list in the mouse-over preference, once for the label
// it rests on; the field's hover card goes.
void OffensivePanelForm::PlayerLabel_MouseMove(int slot) {
  if (slot < 1 || slot > 6 || w_.narration.PlayShowBusy == 1) return;
  if (w_.program.BBsetup.OffensePlayCallList != 1) return;
  if (HideHoverCard) HideHoverCard();
  if (slot == LastPlayerLabelIndex) return;
  OpenPlayerList(slot);
}

void OffensivePanelForm::SpecialsPlayLabel_Click() {
  if (!SpecialsPlayLabel.Enabled) return;
  PlayListBox.Visible = false;
  Control& pic = OffenseSpecialsPicture;
  const Control& first = OffLabel[50];
  // The picture covers the play labels from label 11 down. The close mark stands one margin to the
  // right of the first special: with a left edge of 60 and a width of 1000 it starts at 2*60 +
  // 1000 = 1120, and the picture ends one more margin beyond it.
  pic.Left = OffLabel[11].Left;
  pic.Top = OffLabel[11].Top;
  pic.Height = OffLabelPicture.Height - OffLabel[11].Top;
  Control& close = XOffenseSpecialsLabel;
  close.Width = 300 * formWidth_;
  close.Height = first.Height;
  close.FontSize = first.FontSize;
  close.Left = 2 * first.Left + first.Width;
  close.Top = first.Top;
  pic.Width = close.Left + close.Width + first.Left;
  pic.Visible = true;
  Notify();
}

void OffensivePanelForm::XOffenseSpecialsLabel_Click() {
  OffenseSpecialsPicture.Visible = false;
  Notify();
}

void OffensivePanelForm::ExpandedLabel_Click() {
  // The one label does two jobs, told apart by its caption: "?" opens the diagram of the listed
  // play, anything else switches between the short and the expanded player list.
  if (ExpandedLabel.Caption == "?") {
    // A play listed (not a category) opens its diagram.
    const std::string play = UCase(PlayListLabel.Caption);
    for (const char* header : {"INSIDE RUN", "RUN LEFT", "RUN RIGHT", "OUTSIDE RUN", "SHORT PASS", "MED PASS", "LONG PASS"})
      if (play == header) return;
    w_.windows.PlayDiagramCaption = play;
    w_.services.Windows.Open(w_, FormId::FbPlayDiagrams);
    return;
  }
  // The choice is kept in the program's settings and not in the panel, so it holds for later lists
  // as well. The list is refilled at once to show it.
  U8& expanded = w_.program.BBsetup.ExpandedPlayCalling;
  if (expanded.Get() == 0) expanded = 1;
  else if (expanded.Get() == 1) expanded = 0;
  ShowPlayerPlayList();
}

// --- The play-list box ---------------------------------------------------------------------

void OffensivePanelForm::ClosePlayListBox() {
  // Reset before the visibility test, so that a label counts as new for the mouse even when the
  // box was already hidden.
  LastPlayerLabelIndex = 0;
  if (!PlayListBox.Visible) return;
  if (HideBoxScorePanel) HideBoxScorePanel();
  PaintPlayerLabels(0);
  PlayListBox.Visible = false;
  Notify();
}

// Swaps the team's two colours on the chosen slot's label. Slots start at 1, so passing 0 restores
// all six to the normal look.
void OffensivePanelForm::PaintPlayerLabels(int chosen) {
  const Side& side = w_.sides[std::clamp(w_.play.OffenseSide, 1, 2)];
  const TeamMiscRecord& misc = w_.league.TeamMisc[std::clamp(side.SideTeamNumber, 1, static_cast<int>(kTransferSlot))];
  for (int k = 1; k <= 6; ++k) {
    const bool reversed = k == chosen;
    PlayerLabel[k].BackColor = reversed ? misc.HomeForeColor.Get() : misc.HomeBackColor.Get();
    PlayerLabel[k].ForeColor = reversed ? misc.HomeBackColor.Get() : misc.HomeForeColor.Get();
  }
}

void OffensivePanelForm::XPlayBoxCommand_Click() { ClosePlayListBox(); }

// The kick buttons open their lists in the play-list box; a row of them is the call, accepted
// as any other row.
void OffensivePanelForm::PuntCommand_Click() {
  if (!PuntCommand.Enabled || w_.narration.PlayShowBusy == 1) return;
  if (!PuntCommandAllowed(w_)) return;
  ComboPassFrame.Visible = false;
  // The mode decides how the row is read: in "PLAY" the kick names are matched in
  // AcceptOffensiveCall, and the number keys are ignored.
  OffensePlayListMode = "PLAY";
  ShowKickList(ShowPuntChoices(w_), false);
}

void OffensivePanelForm::FgCommand_Click() {
  if (!FgCommand.Enabled || w_.narration.PlayShowBusy == 1) return;
  if (NotThisMachinesTurn(w_)) return;
  // The clock runs while its tempo box may be ticked.
  // The combination-pass frame goes before the question about the time left is asked.
  if (!FieldGoalCommandAllowed(w_, HurryCheck.Enabled, [this] { ComboPassFrame.Visible = false; })) return;
  OffensePlayListMode = "PLAY";
  ShowKickList(ShowFieldGoalChoices(w_), true);
}

void OffensivePanelForm::ShowKickList(const KickChoiceList& list, bool fieldGoal) {
  // A list still open (a player list with its chosen label reversed) is closed first.
  ClosePlayListBox();
  PlaceKickListBox(fieldGoal);
  LoadListPhoto(w_.play.OffenseSide, list.Kicker, fieldGoal ? "KickerImage" : "PunterImage");
  PlayListLabel.Caption = list.Title;
  PlayListHeader.Caption = list.Header;
  PlayListBottomLabel.Caption = list.Bottom;
  PlayList.Items = list.Rows;
  PlayList.ListIndex = -1;
  // Old help lines must go, or a click on a kick row would show the help of the earlier list. The
  // label index of 0 below also keeps RefreshOpenList from replacing the kicks with a play list.
  PlayListRowHelp.clear();
  LastPlayerLabelIndex = 0;
  PlayListBox.Visible = true;
  Notify();
}

void OffensivePanelForm::PlayList_Click(int row) {
  if (PlayList.Items.empty() || row < 0 || row >= static_cast<int>(PlayList.Items.size())) return;
  PlayList.ListIndex = row;
  const std::size_t r = static_cast<std::size_t>(row);
  // The help may have fewer entries than the list, or empty ones; the last help line then stays on
  // show.
  if (r < PlayListRowHelp.size() && !PlayListRowHelp[r].empty()) PlayHelpLabel.Caption = PlayListRowHelp[r];
  // A setting of 0 accepts on the first click. With 1 the click only selects the row, and
  // PlayList_DblClick accepts it.
  if (w_.program.BBsetup.OffensivePlaySelect == 0) AcceptOffensiveCall();
  Notify();
}

void OffensivePanelForm::PlayList_DblClick() {
  if (PlayList.Items.empty() || w_.program.BBsetup.OffensivePlaySelect != 1) return;
  AcceptOffensiveCall();
}

// Escape hides the box. Otherwise keys 1 to 6 pick a row and accept it at once, whatever the click
// setting: key 3 sets slot 3 and list row 2. In player mode AcceptOffensiveCall then replaces that
// slot with the selected player's own.
void OffensivePanelForm::PlayList_KeyPress(int key) {
  if (PlayList.Items.empty()) return;
  if (key == 27) {
    PlayListBox.Visible = false;
    Notify();
    return;
  }
  if (OffensePlayListMode == "PLAY") return;
  if (key < '1' || key > '6') return;
  const int row = key - '0';
  if (row > static_cast<int>(PlayList.Items.size())) return;
  w_.play.BallCarrierSlot = row;
  PlayList.ListIndex = row - 1;
  AcceptOffensiveCall();
}

// --- The call ------------------------------------------------------------------------------

void OffensivePanelForm::ExpandBasicPlayCall() {
  World& w = w_;
  PlayState& p = w.play;
  const LongCode c = p.OffensivePlayCall;
  if (c == "OUTSIDE RUN") {
    p.PlayDirection = p.StrongSide;
    // One time in three the side is drawn anew, and half of those draws land on the strong side
    // again. With even draws the run goes to the strong side 2/3 + 1/6 = 5/6 of the time. The play
    // is a sweep two times in three, else a pitch.
    if (Draw(w, 3) == 1) p.PlayDirection = Draw(w, 2) == 1 ? "L" : "R";
    p.OffensivePlayCall = Draw(w, 3) == 1 ? "PITCH" : "SWEEP";
  } else if (c == "SCREEN") {
    p.PassRoute.clear();
  } else {
    DrawCategoryRoute(w, p.YardsToGoal > 9, "POST");
  }
  p.GenericPlayCall = 1;
}

// Judges fourth down only. Going for it is poor with more than 30 seconds left in the quarter or
// with 10 or more yards to go: fourth and 2 passes at 20 seconds but not at 31. A punt is poor
// from 20 yards out or closer.
bool OffensivePanelForm::PoorChoice() const {
  const World& w = w_;
  const PlayState& p = w.play;
  if (p.Down != 4) return false;
  const LongCode& c = p.OffensivePlayCall;
  const bool kick = IsPunt(c) || c == "FAKERUN" || c == "FAKEPASS" || c == "FIELDGOAL" || IsKickFake(c);
  if (!kick && (w.game.QuarterSecondsLeft > 30 || p.YardsToGo >= 10)) return true;
  return IsPunt(c) && p.YardsToGoal <= 20;
}

// Turns the selected row into a full call, in this order: decode the row, fill in a missing
// player, refuse illegal plays, ask for confirmation, clear the last play's results, then send or
// run. Each early return leaves the panel up for another choice, but the call and player already
// written to the play state stay there.
void OffensivePanelForm::AcceptOffensiveCall() {
  World& w = w_;
  PlayState& p = w.play;
  GameState& g = w.game;
  Prompter& prompt = *w.services.Prompt;
  const int offense = p.OffenseSide;
  const Side& side = w.sides[offense];
  p.OffenseFormationIndex = MappedOffenseFormation(w, offense);
  // Slow is tested first, so it would win if both boxes were ticked.
  p.OffenseTempo = SlowTicked ? 3 : HurryTicked ? 1 : 0;
  for (int k = 1; k <= 5; ++k) p.SavedExtraBlockerFlags[k] = p.ExtraBlockerFlags[k];
  for (int k = 1; k <= 2; ++k) {
    p.SavedRbWideFlags[k] = p.RbWideFlags[k];
    p.SavedTeWideFlags[k] = p.TeWideFlags[k];
  }
  const int index = PlayList.ListIndex;
  const std::string rowText =
      index >= 0 && index < static_cast<int>(PlayList.Items.size()) ? PlayList.Items[static_cast<std::size_t>(index)] : "";
  // Rows ending in dashes are separators and not plays. The test comes before any part of the call
  // is changed.
  if (Trim(rowText).ends_with("---")) {
    prompt.Beep();
    return;
  }
  // Only the first ten characters identify a row, which is why the tables below hold cut names:
  // "Punt Sideline" becomes "PUNT SIDEL". A new row has to differ from the others within those ten
  // characters.
  const std::string entry = UCase(Trim(Left(rowText, 10)));
  const std::string title = PlayListLabel.Caption;
  const bool rightTitle = title.ends_with("R") || title.ends_with("Right");
  if (OffensePlayListMode == "PLAYER") {
    p.BallCarrierSlot = SelectedPlayerSlot;
    p.BallCarrier = PlayerInSlot(SelectedPlayerSlot);
    const LongCode left = p.OffensivePlayCall;  // the call the list filler left (Take Delay)
    p.PassRoute.clear();
    p.PlayDirection.clear();
    const bool backSlot = SlotPosition(SelectedPlayerSlot) == "RB";
    struct Fixed {
      const char* Entry;
      const char* Code;
      const char* Dir;
      const char* Route;
    };
    static const Fixed kFixed[] = {
        {"DRAW", "DRAW", "", ""},          {"DIVE", "DIVE", "", ""},           {"TRAP-L", "TRAP", "L", ""},
        {"TRAP-R", "TRAP", "R", ""},       {"OFF TKLE-L", "OFFTACKLE", "L", ""}, {"OFF TKLE-R", "OFFTACKLE", "R", ""},
        {"SWEEP-L", "SWEEP", "L", ""},     {"SWEEP-R", "SWEEP", "R", ""},      {"PITCH-L", "PITCH", "L", ""},
        {"PITCH-R", "PITCH", "R", ""},     {"BOOTLEG", "BOOTLEG", "", ""},     {"SNEAK", "QBSNEAK", "", ""},
        {"TAKE SAFET", "TAKESAFETY", "", ""}, {"QUICK KICK", "PUNTQUICK", "", ""}, {"SCREEN", "SCREEN", "", ""},
        {"SHO-CROSS", "SHORT", "", "CROSS"}, {"SHO-OUT", "SHORT", "", "OUT"},   {"SHO-SLANT", "SHORT", "", "SLANT"},
        {"SHO-HITCH", "SHORT", "", "HITCH"}, {"MED-CROSS", "MEDIUM", "", "CROSS"}, {"MED-OUT", "MEDIUM", "", "OUT"},
        {"MED-SLANT", "MEDIUM", "", "SLANT"}, {"MED-HITCH", "MEDIUM", "", "HITCH"}, {"MED-FLY", "MEDIUM", "", "FLY"},
        {"LONG-SLANT", "LONG", "", "SLANT"}, {"LONG-HITCH", "LONG", "", "HITCH"}, {"LONG-FLY", "LONG", "", "FLY"},
        {"BOMB-FLY", "BOMB", "", "FLY"},   {"BOMB-POST", "BOMB", "", "POST"}};
    bool mapped = false;
    for (const Fixed& f : kFixed) {
      if (entry == f.Entry) {
        p.OffensivePlayCall = f.Code;
        p.PlayDirection = f.Dir;
        p.PassRoute = f.Route;
        mapped = true;
      }
    }
    if (!mapped) {
      // Rows without a side get one by an even draw. The sided forms, such as "TRAP-L", were
      // already matched in the table above.
      if (entry == "TRAP" || entry == "OFF TKLE" || entry == "SWEEP" || entry == "PITCH") {
        p.OffensivePlayCall = entry == "OFF TKLE" ? "OFFTACKLE" : entry;
        p.PlayDirection = Draw(w, 2) == 1 ? "R" : "L";
      } else if (entry == "SHORT") {
        p.OffensivePlayCall = "SHORT";
        p.GenericPlayCall = 1;
        const long d = Draw(w, 10);
        // Ten even draws give OUT, SLANT and HITCH two each and CROSS the other four, which are 5,
        // 8, 9 and 10. For a back, slant and cross both become FLAT, so he gets that route six
        // times in ten.
        p.PassRoute = d <= 2 ? "OUT" : d <= 4 ? "SLANT" : (d == 6 || d == 7) ? "HITCH" : "CROSS";
        if (backSlot && (p.PassRoute == "SLANT" || p.PassRoute == "CROSS")) p.PassRoute = "FLAT";
      } else if (entry == "MEDIUM" || entry == "LONG") {
        p.OffensivePlayCall = entry;
        p.GenericPlayCall = 1;
        const long d = Draw(w, 10);
        // Here the five routes get two draws each. A back's slant and cross turn into HITCH, which
        // raises it from two in ten to six in ten.
        p.PassRoute = d <= 2 ? "OUT" : d <= 4 ? "SLANT" : d <= 6 ? "HITCH" : d <= 8 ? "FLY" : "CROSS";
        if (backSlot && (p.PassRoute == "SLANT" || p.PassRoute == "CROSS")) p.PassRoute = "HITCH";
      } else if (entry == "BOMB") {
        p.OffensivePlayCall = "BOMB";
        p.GenericPlayCall = 1;
        p.PassRoute = Draw(w, 2) == 1 ? "POST" : "FLY";
      } else if (entry == "KNEEL") {
        p.OffensivePlayCall = "QBKNEEL";
        // A kneel is taken from under centre, so shotgun and pistol are cleared together with
        // their looks; changing only the flags would leave OptionOn reporting them as on.
        p.ShotgunFlag = "N";
        p.PistolFlag = 0;
        SetOptionLook(1, false);
        SetOptionLook(3, false);
      } else if (entry == "SPIKE BALL") {
        p.OffensivePlayCall = "SPIKE";
        // A spike belongs to a hurry-up: this restores the last lineup, sets the tempo and
        // rebuilds the panel before the rest of the call is handled.
        HurryCheck_Click(true);
      } else if (entry == "TAKE DELAY") {
        p.OffensivePlayCall = left;
      }
    }
  } else {
    if (!PlayList.Items.empty()) {
      // In the play lists the row stands for a slot: row 0 is slot 1. Row 6 gives slot 7, which
      // below means that the program picks the player.
      p.BallCarrierSlot = index + 1;
      p.BallCarrier = PlayerInSlot(p.BallCarrierSlot);
    }
    if (p.OffensivePlayCall == "HAILMARY") {
      // A wide receiver, or a back or tight end split wide, drawn among slots 1..5.
      for (int tries = 0; tries < 1000; ++tries) {
        // The number of tries is bounded because a formation may have nobody out wide; the loop
        // then ends and the player from the chosen row stays.
        const int slot = static_cast<int>(Draw(w, 5));
        const int player = PlayerInSlot(slot);
        const std::string pos = SlotPosition(slot);
        bool wide = pos == "WR";
        for (int k = 1; k <= 3; ++k) {
          if (pos == "RB" && p.RbWideFlags[k] == 1 && p.RbWidePlayers[k] == player) wide = true;
          if (pos == "TE" && p.TeWideFlags[k] == 1 && p.TeWidePlayers[k] == player) wide = true;
        }
        if (wide) {
          p.BallCarrierSlot = slot;
          p.BallCarrier = player;
          break;
        }
      }
    }
    if (OffensePlayListMode == "BASIC") ExpandBasicPlayCall();
    // A back who stays in the backfield doesn't run a bomb, slant or cross, so those calls are
    // changed to something he can run. One split wide keeps the route as called.
    if (p.BallCarrierSlot >= 1 && p.BallCarrierSlot <= 5 && SlotPosition(p.BallCarrierSlot) == "RB") {
      bool wide = false;
      for (int k = 1; k <= 3; ++k) wide = wide || (p.RbWideFlags[k] == 1 && p.RbWidePlayers[k] == p.BallCarrier);
      if (!wide) {
        const LongCode& c = p.OffensivePlayCall;
        if (c == "BOMB") {
          p.OffensivePlayCall = "LONG";
          p.PassRoute = "HITCH";
        } else if ((c == "SHORT" || c == "MEDIUM" || c == "LONG") && (p.PassRoute == "SLANT" || p.PassRoute == "CROSS")) {
          // The later draws overwrite the earlier ones. For a short pass FLAT comes up 1/3 of the
          // time, OUT 2/3 * 1/5 = 2/15 and HITCH 8/15; for medium and long it is OUT in one case
          // of five and HITCH in the rest.
          p.PassRoute = "HITCH";
          if (Draw(w, 5) == 1) p.PassRoute = "OUT";
          if (c == "SHORT" && Draw(w, 3) == 1) p.PassRoute = "FLAT";
        }
      }
    }
    struct Kick {
      const char* Entry;
      const char* Code;
    };
    static const Kick kKicks[] = {{"PUNT DEEP", "PUNTDEEP"},       {"PUNT SIDEL", "PUNTSIDELINE"},
                                  {"PUNT POOCH", "PUNTPOOCH"},     {"FAKE RUN", "FAKERUN"},
                                  {"FAKE PASS", "FAKEPASS"},       {"FIELD GOAL", "FIELDGOAL"},
                                  {"HOLDER RUN", "FAKERUN-HOLDER"}, {"KICKER RUN", "FAKERUN-KICKER"},
                                  {"HOLDER PAS", "FAKEPASS-HOLDER"}};
    bool kickEntry = false;
    for (const Kick& k : kKicks) {
      if (entry != k.Entry) continue;
      kickEntry = true;
      const std::string code = k.Code;
      const bool punt = IsPunt(code);
      // The question is skipped while the play clock is shown, and a missing PlayClockShown
      // callback counts as no clock. It comes up only for a kicker whose real season has no punts,
      // or no field goals made.
      if ((punt || code == "FIELDGOAL") && !(PlayClockShown && PlayClockShown())) {
        const int kicker = punt ? side.Punter : side.FieldGoalKicker;
        const StatLine& real = LineOf(side, 1, kicker);
        if ((punt ? real.Punts : real.FieldGoalsMade) == 0) {
          const std::string name = Trim(side.PlayerFirstName[std::clamp(kicker, 1, kPlayersPerTeam)]) + " " +
                                   SurnameOf(side, kicker);
          const std::string q = name + (punt ? " is listed as your punter! Continue?" : " is listed as your kicker! Continue?");
          if (prompt.Ask(q, punt ? "Valid Punter?" : "Valid Kicker?", MsgButtons::YesNo, MsgIcon::Question) != MsgYes)
            return;
        }
      }
      p.OffensivePlayCall = code;
      // A fake hands the ball to the men of the kicking unit: passes change who throws, runs
      // change who carries. This overrides the player taken from the row number above.
      if (code == "FAKEPASS") p.QuarterbackIndex = side.Punter;
      if (code == "FAKERUN-HOLDER") p.BallCarrier = side.Holder;
      if (code == "FAKERUN-KICKER") p.BallCarrier = side.FieldGoalKicker;
      if (code == "FAKEPASS-HOLDER") p.QuarterbackIndex = side.Holder;
    }
    if (!kickEntry) {
      // Both the label and the title must be read before ClosePlayListBox, which sets the label
      // index to 0.
      const int label = LastPlayerLabelIndex;
      if (title.rfind("Run/Pass", 0) == 0) {
        p.PlayDirection = rightTitle ? "R" : "L";
        p.OffensivePlayCall = "SHORT";
        p.PassRoute = "OUT";
        p.QbRollout = "Y";
        p.RunPassOption = 1;
        // One time in three the option is a run from the start, by the man who takes the snap.
        // That is slot 6 as a rule, slot 1 in special formation 5, and in 6 the first slot after
        // the backs: with two backs, slot 3.
        if (Draw(w, 3) == 1) {
          int slot = 6;
          if (p.SpecialFormation == 5) slot = 1;
          if (p.SpecialFormation == 6) slot = RunningBacks(w, p.OffenseFormationIndex) + 1;
          p.BallCarrierSlot = slot;
          p.BallCarrier = PlayerInSlot(slot);
          p.OffensivePlayCall = "SWEEP";
        }
      } else if (title.rfind("Triple Opt", 0) == 0) {
        p.PlayDirection = rightTitle ? "R" : "L";
        p.TripleOption = 1;
        const int row = p.BallCarrierSlot;
        // The three rows of the triple option are its three outcomes: row 1 the pitch, row 2 the
        // dive, and the rest a sweep.
        p.OffensivePlayCall = row == 1 ? "PITCH" : row == 2 ? "DIVE" : "SWEEP";
      } else if (title.rfind("Option", 0) == 0 || title.rfind("Read Option", 0) == 0) {
        p.PlayDirection = rightTitle ? "R" : "L";
        p.OffensivePlayCall = "SWEEP";
        p.ReadOption = 1;
      } else if (label == 57) {
        // The player picked on this label is the passer, so he goes into QuarterbackIndex and his
        // position chooses the play code. In special formation 7 slots 1 and 6 trade roles, hence
        // the two corrections.
        p.QuarterbackIndex = p.BallCarrier;
        const std::string pos = SlotPosition(p.BallCarrierSlot);
        p.OffensivePlayCall = pos == "RB" ? "RBPASS" : pos == "WR" ? "WRPASS" : pos == "TE" ? "TEPASS" : "PASSTOQB";
        if (p.SpecialFormation == 7 && p.BallCarrierSlot == 1) p.OffensivePlayCall = "PASSTOQB";
        if (p.SpecialFormation == 7 && p.BallCarrierSlot == 6) p.OffensivePlayCall = "RBPASS";
        p.PassRoute.clear();
      }
    }
  }
  ClosePlayListBox();
  const LongCode& c = p.OffensivePlayCall;
  // Slot 7 or no player leaves the choice to the program. The listed calls need a receiver, the
  // others a ball carrier. This must come before the pass-block test, which needs the final man.
  if (p.BallCarrierSlot == 7 || p.BallCarrier == 0) {
    if (IsOneOf(c, "SEAM", "ISOLATE", "SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "FLEAFLKR", "FADE", "RBPASS", "WRPASS",
                "TEPASS", "PASSTOQB")) {
      ChooseReceiver(w);
    } else {
      ChooseBallCarrier(w);
    }
  }
  // A player held in to block is no target.
  if (IsOneOf(c, "SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "FLEAFLKR", "HAILMARY")) {
    for (int k = 1; k <= 5; ++k) {
      if (p.ExtraBlockerFlags[k] == 1 && p.PassBlockCandidates[k] == p.BallCarrier && p.BallCarrier != 0) {
        prompt.Tell(SurnameOf(side, p.BallCarrier) + " is selected to pass block!", "Illegal Play Call!");
        return;
      }
    }
  }
  const char* refusal = nullptr;
  // Tested on the final call, since a category or a changed route may give a play whose own label
  // was disabled. A long pass is refused at 9 yards and allowed at 10; a safety needs at least 80
  // yards to the goal, which is the own 20 or closer. If two rules apply, the later message is
  // shown.
  if (c == "LONG" && p.YardsToGoal <= 9) refusal = "Illegal play from inside the 20!";
  if ((c == "BOMB" || c == "HAILMARY" || c == "FLEAFLKR") && p.YardsToGoal <= 19) refusal = "Illegal play from inside the 30!";
  if (p.PassRoute == "FADE" && p.YardsToGoal > 20) refusal = "Illegal play from inside the 20!";
  if (c == "TAKESAFETY" && p.YardsToGoal <= 79) refusal = "Illegal play from outside your own 20!";
  if (refusal != nullptr) {
    prompt.Tell(refusal, refusal);
    return;
  }
  const bool clockShown = PlayClockShown && PlayClockShown();
  if (!clockShown) {
    const bool fake = c == "FAKERUN" || c == "FAKEPASS" || IsKickFake(c);
    const bool special = IsOneOf(c, "TAKESAFETY", "DELAY", "SPIKE", "PUNTQUICK", "FIELDGOAL") || IsPunt(c) || fake;
    // On the first three downs each special call asks for confirmation; on fourth down only the
    // field goal fakes do, since kicking is normal then. A field goal has no text of its own, so
    // its question is just "Are you sure?".
    if ((p.Down <= 3 && special) || (p.Down == 4 && IsKickFake(c))) {
      std::string ask;
      if (c == "TAKESAFETY") ask = "Take Safety? ";
      else if (c == "SPIKE") ask = "Spike Ball? ";
      else if (c == "PUNTQUICK") ask = "Quick Kick? ";
      else if (c == "DELAY") ask = "Take Delay? ";
      else if (c == "PUNTPOOCH") ask = "Pooch Punt? ";
      else if (IsPunt(c)) ask = "Punt? ";
      else if (fake) ask = "Fake? ";
      if (prompt.Ask(ask + "Are you sure?", "Confirm play choice.", MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) {
        g.GameSituation = "OFFENSE";
        return;
      }
    }
    if (g.PoorCallWarningOn[offense] == 1 && PoorChoice()) {
      w.screen.PlayBoxOpen = 0;
      PoorPlayChoiceForm warning;
      warning.Form_Activate(c.Str());
      if (RunPoorPlayChoice) RunPoorPlayChoice(warning);
      // Stored before the answer is looked at, so ticking it counts even when the call is taken
      // back. It applies to this offence only.
      if (warning.DontAskAgain) g.PoorCallWarningOn[offense] = 0;
      if (warning.Answer == MsgNo) return;
    }
  }
  g.DefensiveCall = "BASIC";
  p.CoverageDepth = "NORMAL";
  // The last play's results are cleared only now that no question is left. A call that was refused
  // or taken back above leaves them as they were.
  p.YardsGained = 0;
  p.TouchdownFlag = "N";
  p.FumbleFlag = "N";
  w.penalty.PenaltyFlag = "N";
  p.PassResultCode.clear();
  p.FumbleReturnYards = 0;
  w.kick.PuntYards = 0;
  w.kick.KickReturnYards = 0;
  w.kick.KickResult.clear();
  // Audible and no huddle are taken from the look of their labels, so these lines depend on the
  // highlight colour being the one the labels were painted with.
  p.AudibleOptionOn = OptionOn(13) ? 1 : 0;
  p.NoHuddle = OptionOn(14) ? "Y" : "N";
  p.EstimatingPlay = 0;
  // A client machine doesn't run the play: it sends the call and stops, before the random draws
  // below. Punts with their fakes and field goals with theirs set different situations before they
  // are sent.
  if (PanelInternetClient(w)) {
    if (IsPunt(c) || c == "FAKERUN" || c == "FAKEPASS") {
      g.GameSituation = "PUNT";
      w.services.Peer->SendSpecialTeamsCall(w);
    } else if (c == "FIELDGOAL" || IsKickFake(c)) {
      g.GameSituation = "FIELDGOAL";
      w.services.Peer->SendSpecialTeamsCall(w);
    } else {
      w.services.Peer->SendOffenseCall(w);
    }
    return;
  }
  if (p.RunPassOption == 1) {
    p.PassRoute = Draw(w, 2) == 1 ? "OUT" : "HITCH";
    // All draws are made before the test, so their number doesn't depend on the outcome. The
    // quarterback keeps the ball on 1 in 5, or on 1 in 3 if the share beats 0.2 * r. With 50 runs
    // and 399 passes the share is 50 / 400 = 0.125, so r must be under 0.625. The added 1 avoids
    // dividing by zero.
    const double r = Uniform(w);
    const long first = Draw(w, 5);
    const long second = Draw(w, 3);
    const StatLine& real = LineOf(side, 1, p.BallCarrier);
    const double share = real.RushAttempts / (real.PassAttempts + 1.0);
    if (first == 1 || (second == 1 && share > 0.2 * r)) {
      p.OffensivePlayCall = "SWEEP";
      p.PlayDirection = rightTitle ? "R" : "L";
      p.BallCarrierSlot = 6;
      p.BallCarrier = PlayerInSlot(6);
    }
  }
  OffenseFrame.Visible = false;
  Notify();
  HandOver();
}

bool OffensivePanelForm::RestoreLastPlayLineup() {
  World& w = w_;
  PlayState& p = w.play;
  const int offense = p.OffenseSide;
  Side& side = w.sides[offense];
  // All eleven men are checked before anything is changed, so a refusal leaves formation and
  // lineup as they were. Slots without a valid player are skipped, so an empty memory passes.
  for (int slot = 1; slot <= 11; ++slot) {
    const int player = LastPlayOffenseLineup[slot];
    if (!IsRosterIndex(player)) continue;
    if (side.Players[player].InjuryStatus != 0 || p.PlaysOut[offense][player] > 0) {
      w.services.Prompt->Tell("You may not make this selection after an injury!",
                              "You may not make this selection after an injury!");
      return false;
    }
  }
  // Only formations 1 to 12 are taken back as they were. Anything else falls back to formation 1,
  // freshly filled and without a special formation, and the remembered men are then placed over
  // it.
  if (LastPlayOffenseFormation >= 1 && LastPlayOffenseFormation <= 12) {
    p.OffensiveFormation = LastPlayOffenseFormation;
  } else {
    p.OffensiveFormation = 1;
    w.scratch.LoopSide = offense;
    MakeOffenseSubstitutions(w);
    p.SpecialFormation = 0;
  }
  for (int slot = 1; slot <= 11; ++slot) {
    if (IsRosterIndex(LastPlayOffenseLineup[slot])) {
      // Writes into the side's stored lineup for that formation, not into a copy, so the change
      // outlasts this play. Slots with no remembered man keep the one they have.
      side.OffenseLineups[p.OffensiveFormation][slot] = LastPlayOffenseLineup[slot];
    }
  }
  OffensePlatoonList.ListIndex = p.OffensiveFormation - 1;
  w.services.View->DisplayFieldPlayers(w);
  const bool open = p.InjuryLineupChanged == 1;
  OffensePlatoonList.Enabled = open;
  OffenseLineupCommand.Enabled = open;
  return true;
}

// Stores the men as they line up for the play about to run, for RestoreLastPlayLineup. HandOver
// calls it first, because the play itself may change the lineup.
void OffensivePanelForm::RememberLastPlayLineup() {
  World& w = w_;
  LastPlayOffenseFormation = w.play.OffensiveFormation;
  for (int slot = 1; slot <= 11; ++slot) {
    LastPlayOffenseLineup[slot] = OffensePlayerIn(w, w.play.OffenseSide, w.play.OffensiveFormation, slot);
  }
}

void OffensivePanelForm::HandOver() {
  World& w = w_;
  RememberLastPlayLineup();
  // The step takes its own copy of the call, so it branches on what was accepted even if the play
  // state changes before it runs.
  const LongCode c = w.play.OffensivePlayCall;
  auto step = [&w, c] {
    // Punts and their fakes need a returner chosen before the defence's box is set up; field goals
    // and theirs change only the situation. Everything else, the quick kick included, goes out as
    // a scrimmage play.
    if (IsPunt(c) || c == "FAKERUN" || c == "FAKEPASS") {
      w.game.GameSituation = "PUNTRETURN";
      ChooseComputerPuntReturner(w);
      SetPlayBox(w);
    } else if (c == "FIELDGOAL" || IsKickFake(c)) {
      w.game.GameSituation = "FIELDGOALRETURN";
      SetPlayBox(w);
    } else {
      DispatchCalledPlay(w);
    }
  };
  if (RunGame) RunGame(step);
  else step();
}

void OffensivePanelForm::OffenseComputerCommand_Click() {
  if (!OffenseComputerCommand.Enabled || w_.narration.PlayShowBusy == 1) return;
  // The request stays set for the whole of ComputerCall and is cleared inside the step, so it
  // isn't dropped early if RunGame runs the step later.
  w_.coach.CpuCallRequested = 1;
  ClosePlayListBox();
  OffenseFrame.Visible = false;
  auto step = [this] {
    ComputerCall(w_);
    w_.coach.CpuCallRequested = 0;
  };
  if (RunGame) RunGame(step);
  else step();
}

void OffensivePanelForm::NoPlayCommand_Click() {
  World& w = w_;
  if (!NoPlayCommand.Enabled || w.narration.PlayShowBusy == 1) return;
  const int offense = w.play.OffenseSide;
  const int defense = offense == 1 ? 2 : 1;
  // Only a side that is behind is asked, since letting the clock run harms it; a tied or leading
  // side goes straight on. The test of the side comes first and guards the score index.
  if ((offense == 1 || offense == 2) && w.game.Score[offense] < w.game.Score[defense] &&
      w.services.Prompt->Ask("Do not call a play? Please confirm.", "No Play Call?", MsgButtons::YesNo,
                             MsgIcon::Critical) != MsgYes) {
    return;
  }
  w.play.OffensivePlayCall = "NO-PLAY";
  if (PanelInternetClient(w)) {
    w.services.Peer->SendOffenseCall(w);
    return;
  }
  ClosePlayListBox();
  OffenseFrame.Visible = false;
  auto step = [this] { DispatchCalledPlay(w_); };
  if (RunGame) RunGame(step);
  else step();
}

// --- Options -------------------------------------------------------------------------------

void OffensivePanelForm::RefreshOpenList() {
  if (!PlayListBox.Visible) return;
  if (OffensePlayListMode == "PLAYER") ShowPlayerPlayList();
  else if (LastPlayerLabelIndex >= 1) ShowPlayLabelList();
}

void OffensivePanelForm::OffOption_Click(int option) {
  World& w = w_;
  PlayState& p = w.play;
  if (option < 1 || option > 16 || option == 10 || !OffOption[option].Enabled) return;
  if (PanelInternetGame(w) && w.net.InternetMyTurn == 0) return;
  // Taken once, before any look changes: the cases use it as the old state, so !on is the new one.
  // The early returns in the switch skip the redraw and the refresh at the end.
  const bool on = OptionOn(option);
  // The I-formation goes through its list, which then shows "Split Backs" again.
  const auto dropIFormation = [this, &p] {
    if (p.SpecialFormation == 1) SpecialFormationsList_Click(0);
  };
  // The quarterback's place, the tight end's side and the back's first step show on the field.
  bool fieldChanged = false;
  switch (option) {
    case 3:  // Pistol
      // Special formations 7 and 9 are tied to the shotgun, so neither this option nor the
      // shotgun's own can change it; the flags are set back to shotgun and the click only beeps.
      if (p.SpecialFormation == 7 || p.SpecialFormation == 9) {
        p.ShotgunFlag = "Y";
        p.PistolFlag = 0;
        w.services.Prompt->Beep();
        return;
      }
      if (p.ShotgunFlag == "N") dropIFormation();
      if (p.SpecialFormation > 3) {
        w.services.Prompt->Beep();
        return;
      }
      // Pistol and shotgun exclude each other: turning either on clears the other's flag and look.
      // Both also give up the I-formation, so that is dropped before the new place is set.
      p.PistolFlag = on ? 0 : 1;
      SetOptionLook(3, !on);
      if (!on) {
        dropIFormation();
        p.ShotgunFlag = "N";
        SetOptionLook(1, false);
      }
      fieldChanged = true;
      break;
    case 1:  // Shotgun
      if (p.ShotgunFlag == "N") dropIFormation();
      if (p.SpecialFormation == 7 || p.SpecialFormation == 9) {
        p.ShotgunFlag = "Y";
        p.PistolFlag = 0;
        w.services.Prompt->Beep();
        return;
      }
      p.ShotgunFlag = on ? "N" : "Y";
      SetOptionLook(1, !on);
      if (!on) {
        dropIFormation();
        p.PistolFlag = 0;
        SetOptionLook(3, false);
      }
      fieldChanged = true;
      break;
    case 16:
      p.RoutePlusFlag = on ? 0 : 1;
      SetOptionLook(16, !on);
      break;
    case 12:
      p.StrongSide = p.StrongSide == "R" ? "L" : "R";
      OffOption[12].Caption = p.StrongSide == "R" ? "Strong-L" : "Strong-R";
      OffOption[12].ToolTip = p.StrongSide == "R" ? "Currently Playing Strong Right" : "Currently Playing Strong Left";
      fieldChanged = true;
      break;
    case 9:
      p.PlaySafe = on ? 0 : 1;
      SetOptionLook(9, !on);
      // Playing safe takes the rollout away, except within 20 yards of the goal line, where both
      // may be on.
      if (p.PlaySafe == 1 && p.YardsToGoal > 20) {
        p.QbRollout = "N";
        SetOptionLook(15, false);
      }
      break;
    case 8:
      p.MotionOn = on ? "N" : "Y";
      SetOptionLook(8, !on);
      break;
    case 7:
      // Staying in bounds and heading out contradict each other, so switching one on clears the
      // other here and in the next case. Both may be off.
      p.StayIn = on ? 0 : 1;
      SetOptionLook(7, !on);
      if (!on) {
        p.HeadOutOfBounds = "N";
        SetOptionLook(6, false);
      }
      break;
    case 6:
      p.HeadOutOfBounds = on ? "N" : "Y";
      SetOptionLook(6, !on);
      if (!on) {
        p.StayIn = 0;
        SetOptionLook(7, false);
      }
      break;
    case 5:
      p.QbMustPass = on ? "N" : "Y";
      SetOptionLook(5, !on);
      break;
    case 15:
      p.QbRollout = on ? "N" : "Y";
      SetOptionLook(15, !on);
      if (on) p.RunCounterFlag = "N";
      break;
    case 2:
      p.PlayActionFlag = on ? "N" : "Y";
      SetOptionLook(2, !on);
      if (!on) {
        // Play action and the run counter can't be on together; each clears the other. Only the
        // counter asks for a redraw, as it moves the back on the field.
        p.RunCounterFlag = "N";
        SetOptionLook(4, false);
      }
      break;
    case 4:
      p.RunCounterFlag = on ? "N" : "Y";
      SetOptionLook(4, !on);
      if (!on) {
        p.PlayActionFlag = "N";
        SetOptionLook(2, false);
      }
      fieldChanged = true;
      break;
    case 13:
      SetOptionLook(13, !on);
      p.AudibleOptionOn = on ? 0 : 1;
      break;
    case 14:
      // No huddle needs a running clock and at least one earlier play in the drive, since it goes
      // on with the lineup of the play before.
      if (!on && (w.game.DrivePlays == 0 || w.game.ClockStopped == "Y")) {
        w.services.Prompt->Tell("The clock is stopped!", "The clock is stopped!");
        return;
      }
      if (on) {
        p.NoHuddle = "N";
        if (p.OffenseTempo != 1) OffensePlatoonList.Enabled = OffenseLineupCommand.Enabled = true;
      } else {
        // If an injured man is in the last lineup, the option stays off and nothing else changes.
        // A slow tempo is dropped afterwards, as it doesn't go with no huddle.
        if (!RestoreLastPlayLineup()) return;
        p.NoHuddle = "Y";
        if (p.OffenseTempo == 3) {
          p.OffenseTempo = 0;
          SlowTicked = false;
        }
      }
      SetOptionLook(14, !on);
      break;
    case 11:
      // No hard count in a hurry-up or no-huddle series, unless an injury opened the lineup.
      if ((p.OffenseTempo == 1 || p.NoHuddle == "Y") && p.InjuryLineupChanged != 1) {
        w.services.Prompt->Beep();
        return;
      }
      if (on) {
        p.HardCount = 0;
        p.HardCountTakeDelay = 0;
      } else {
        p.HardCount = 1;
        p.HardCountTakeDelay =
            w.services.Prompt->Ask("Take a delay of game penalty if defense does not jump offside?",
                                   "Take Delay Of Game Penalty?", MsgButtons::YesNo, MsgIcon::Question) == MsgYes;
      }
      SetOptionLook(11, !on);
      break;
    default:
      break;
  }
  if (fieldChanged) RedrawField();
  // The lineup button follows the formation list, so a case that opens or locks the list needs to
  // set only that.
  OffenseLineupCommand.Enabled = OffensePlatoonList.Enabled;
  RefreshOpenList();
  Notify();
}

void OffensivePanelForm::HurryCheck_Click(bool ticked) {
  PlayState& p = w_.play;
  HurryTicked = ticked;
  if (!ticked && p.OffenseTempo == 1) p.OffenseTempo = 0;
  if (ticked) {
    const bool lastOutsideList = LastPlayOffenseFormation < 1 || LastPlayOffenseFormation > 12;
    // A refused lineup unticks the box and leaves the tempo, the saved tempo and the slow box
    // untouched.
    if (!RestoreLastPlayLineup()) {
      HurryTicked = false;
      Notify();
      return;
    }
    // The last play's formation was none of the list's: formation 1 takes the special
    // formation a picked formation would.
    if (lastOutsideList) ResetSpecialFormation(false);
    // A three-back set takes its special formation from the game plan's full-house setting.
    const int base = MappedOffenseFormation(w_, p.OffenseSide);
    if (RunningBacks(w_, base) == 3) {
      // Entry 0 is only filler: settings 1, 2 and 3 give special formations 8, 7 and 9, and any
      // other value leaves the formation alone. The count of backs is taken after the restore, as
      // that may have changed the formation.
      static const int kFullHouse[4] = {-1, 8, 7, 9};
      const int setting = PlanOfSide(w_, p.OffenseSide).FullHouseBackfield;
      if (setting >= 1 && setting <= 3) p.SpecialFormation = kFullHouse[setting];
    }
    p.OffenseTempo = 1;
    SlowTicked = false;
  }
  // Has to come before the rebuild, which takes up the saved tempo when the current one is 0 and
  // the clock runs. With an old 1 still saved, unticking would bring the hurry straight back.
  w_.game.SavedRunoffOption = p.OffenseTempo;
  // The tempo decides the runoff shown, the formation list and the plays a hurry leaves.
  ShowOffensivePlayCallingBox();
  RefreshOpenList();
  Notify();
}

void OffensivePanelForm::SlowCheck_Click(bool ticked) {
  PlayState& p = w_.play;
  SlowTicked = ticked;
  if (!ticked && p.OffenseTempo == 3) p.OffenseTempo = 0;
  if (ticked) {
    // Set before the hurry box is unticked: HurryCheck_Click clears only a tempo of 1, so the 3
    // survives the call and is saved there.
    p.OffenseTempo = 3;
    HurryCheck_Click(false);
  }
  // The tempo carries on to the next plays while the clock runs, as the hurry's does: a slow
  // tempo unticked would otherwise come back at once with the panel's rebuild.
  w_.game.SavedRunoffOption = p.OffenseTempo;
  ShowOffensivePlayCallingBox();
  RefreshOpenList();
  Notify();
}

}  // namespace tf
