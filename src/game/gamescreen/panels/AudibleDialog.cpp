// The audible window of a person's offence: the read of the defence, the new plays by skill
// player, the countdown, the timeout at the line and the original call kept.

#include "game/gamescreen/panels/AudibleDialog.h"

#include <algorithm>
#include <fmt/format.h>

#include "game/engine/Fatigue.h"
#include "game/narration/Narration.h"
#include "reference/PositionCodes.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/scrimmage/ScrimmagePlay.h"
#include "game/gamescreen/panels/OffensivePanel.h"
#include "game/gamescreen/panels/PanelPeople.h"
#include "game/gamescreen/panels/PanelSupport.h"
#include "game/gamescreen/window/SkillPictures.h"
#include "model/InternetSides.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using panel::ExtrasOf;
using panel::LineOf;
using panel::OffPositionOf;
using panel::RatingsOf;
using panel::ShortNameOf;
using panel::SurnameOf;

// A new play of the lists and the call it becomes.
struct AudibleCall {
  // Compared character for character with the list text in AudibleList_DblClick, so renaming an
  // entry here means renaming it in SetAudibleBox too.
  const char* Entry;
  const char* Call;
  // An empty string is not the same as nullptr: it clears the route the original call had, as
  // "Draw" and "Screen" do.
  const char* Route;      // nullptr: the route stays
  const char* Direction;  // nullptr: the direction stays; "S": the strong side
};
// Each text that SetAudibleBox puts in a list has its row here. An entry without a row would still
// run the play, but with the old call under the new ball carrier.
constexpr AudibleCall kAudibleCalls[] = {
    {"Draw", "DRAW", "", ""},          {"Dive", "DIVE", "", ""},
    {"Sneak", "QBSNEAK", nullptr, ""}, {"Bootleg", "BOOTLEG", nullptr, ""},
    {"Sweep-L", "SWEEP", nullptr, "L"}, {"Sweep-R", "SWEEP", nullptr, "R"},
    {"Quick Pitch", "QUICK", nullptr, "S"}, {"Screen", "SCREEN", "", ""},
    {"Short-Quick", "SHORT", "QUICK", nullptr}, {"Short-Flat", "SHORT", "FLAT", nullptr},
    {"Short-Slant", "SHORT", "SLANT", nullptr}, {"Short-Hitch", "SHORT", "HITCH", nullptr},
    {"Medium-Hitch", "MEDIUM", "HITCH", nullptr}, {"Medium-Slant", "MEDIUM", "SLANT", nullptr},
    {"Medium-Fly", "MEDIUM", "FLY", nullptr}, {"Long-Fly", "LONG", "FLY", nullptr},
    {"Bomb-Fly", "BOMB", "FLY", nullptr},  {"Isolate Man", "ISOLATE", "", nullptr},
    {"Zone Seam", "SEAM", "", nullptr},
};

// Looks the player up by the formation as called, while the position labels in SlotPosition come
// from the mapped formation; the two numbers are not interchangeable.
int OffencePlayer(const World& w, int slot) {
  const PlayState& p = w.play;
  return OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, slot);
}

}  // namespace

// Works in layers, and a later layer replaces an earlier one: the formation table's position, then
// a back or tight end split wide, then the special formations, and last the mixed "T/W" slot.
std::string AudibleForm::SlotPosition(int slot) const {
  const World& w = w_;
  const PlayState& p = w.play;
  const int formation = MappedOffenseFormation(w, p.OffenseSide);
  const int player = OffencePlayer(w, slot);
  std::string pos = OffenseSlotPos(w, formation, slot).Str();
  for (int k = 1; k <= 3; ++k) {
    // Once the label reads "RB-Wide" it no longer equals "RB", so the first match settles it. The
    // test for player 0 keeps an empty slot from matching an unused entry of the wide list.
    if (pos == "RB" && p.RbWideFlags[k] == 1 && p.RbWidePlayers[k] == player && player != 0) pos = "RB-Wide";
    if (pos == "TE" && p.TeWideFlags[k] == 1 && p.TeWidePlayers[k] == player && player != 0) pos = "TE-Wide";
  }
  const int backs = RunningBacks(w, formation);
  if ((p.SpecialFormation == 5 || p.SpecialFormation == 7) && slot == 1) pos = "QB";
  // Here the first slot after the running backs is labelled as the quarterback: with two backs in
  // the formation that is slot 3. Slot 6 then becomes "QB-Wide" on the next line.
  if (p.SpecialFormation == 6 && slot == backs + 1) pos = "QB";
  if (p.SpecialFormation >= 5 && p.SpecialFormation <= 7 && slot == 6) pos = "QB-Wide";
  // A "T/W" slot takes its label from the man in it: a tight end by his own position gives "TE",
  // anyone else "WR".
  if (pos == "T/W") pos = OffPositionOf(w.sides[p.OffenseSide], player) == "TE" ? "TE" : "WR";
  return pos;
}

// The quarterback's read of the coverage: mostly unknown; when he sees it, a guess that leans
// to man coverage whatever the defence plays.
std::string AudibleForm::CoverageRead() {
  World& w = w_;
  bool seen = Draw(w, 5) == 1;
  // Motion gives the quarterback a second chance. This draw is made even when the first one
  // succeeded, so the number of draws here depends on the motion and not on luck.
  if (w.play.MotionOn == "Y" && Draw(w, 5) == 1) seen = true;
  if (!seen) return "Unknown";
  return Draw(w, 100) <= 25 ? "Possible ZONE" : "Possible MAN";
}

// A receiver the defence fears deep: one of three tests of his catch rating against his yards
// per catch, each with its own draws.
bool AudibleForm::DeepThreat(int player) {
  World& w = w_;
  const Side& off = w.sides[w.play.OffenseSide];
  const StatLine& real = LineOf(off, 1, player);
  // The added reception avoids a division by zero and holds down a man with few catches: 600 yards
  // on 39 receptions give 15.0, while one catch of 20 yards gives only 10.0.
  const double y = static_cast<double>(real.ReceivingYards) / (real.Receptions + 1);
  const int rating = ExtrasOf(off, player).Receiving;
  static const int kRating[3] = {3, 5, 7};
  static const double kYards[3] = {12, 10, 9};
  // The tests trade rating against yards: the first asks for the lowest rating and the most yards,
  // the last the reverse. Both draws are taken before either is compared, so a failed rating still
  // uses up the yardage draw. The first test passed ends the loop, and the later draws are not
  // made.
  for (int t = 0; t < 3; ++t) {
    const long need = kRating[t] + Draw(w, 3);
    const double u = Uniform(w);
    if (rating >= need && y >= kYards[t] + 4 * u) return true;
  }
  return false;
}

void AudibleForm::Form_Activate() {
  Visible = true;
  w_.game.AudibleDialogUp = "Y";  // the between-plays controller waits for the window
  SetAudibleBox();
}

// Rebuilds the whole window from the play, so nothing of an earlier showing survives. The order of
// the steps matters: the formation indexes are stored before the defence's name is read from them,
// and the coverage is read once and reused for the doubled receivers.
void AudibleForm::SetAudibleBox() {
  World& w = w_;
  PlayState& p = w.play;
  GameState& g = w.game;
  const int offense = p.OffenseSide;
  const int defense = p.DefenseSide;
  const Side& off = w.sides[offense];
  const TeamMiscRecord& om = w.league.TeamMisc[std::clamp(off.SideTeamNumber, 1, static_cast<int>(kTransferSlot))];
  const TeamMiscRecord& dm =
      w.league.TeamMisc[std::clamp(w.sides[defense].SideTeamNumber, 1, static_cast<int>(kTransferSlot))];
  const long text = om.HomeForeColor.Get();
  const long back = om.HomeBackColor.Get();
  // 1. The call as it stands.
  OriginalPlayCallLabel.Caption = "Original Play: " + p.OffensivePlayCall.Str() + "-" + SurnameOf(off, p.BallCarrier);
  OriginalPlayCallLabel.ForeColor = text;
  OriginalPlayCallLabel.BackColor = back;
  // 2. The field as the snap has it.
  if (!DisplayOff(w)) {
    // The busy mark is up only while the field is drawn; the defensive panel ignores spy and swap
    // clicks as long as it is set.
    w.narration.PlayShowBusy = 1;
    w.services.View->DisplayFieldPlayers(w);
    w.narration.PlayShowBusy = 0;
  }
  w.screen.ExpandedFieldActive = 0;
  p.OffenseFormationIndex = MappedOffenseFormation(w, offense);
  p.CurrentFormationIndex = MappedDefenseFormation(w, defense);
  // 3. The timeout at the line.
  AudibleTimeoutCommand.Caption = "Timeout (" + std::to_string(g.TimeoutsLeft[offense]) + " left)";
  // AudibleTimeoutCommand_Click checks the count again, so the greyed button is a hint and not the
  // only guard.
  AudibleTimeoutCommand.Enabled = g.TimeoutsLeft[offense] > 0;
  AudibleContinueCommand.Caption = "Continue With Original Play Call..";
  // 4. The defence as the quarterback reads it.
  std::string read = SideCity(w, defense) + " Formation: " +
                     w.program.Formations.DefenseFormationNames[std::clamp(p.CurrentFormationIndex, 1, 16)];
  // Kept in a variable because the read is drawn at random: a second call could show "Unknown" and
  // still list doubled receivers below.
  const std::string coverage = CoverageRead();
  // The tightness chosen on the defensive panel (1 to 3) overrides the depth of the call, and 0
  // leaves it. A normal or custom depth adds no text, so a tight man read becomes "Possible MAN
  // (Short/Tight)" and a normal one just "Possible MAN".
  std::string depth = g.DefensiveCall == "GOALLINE" ? "TIGHT" : p.CoverageDepth.Str();
  if (p.CoverageTightness == 1) depth = "TIGHT";
  if (p.CoverageTightness == 2) depth = "NORMAL";
  if (p.CoverageTightness == 3) depth = "LOOSE";
  std::string depthText;
  if (depth == "SHORT" || depth == "TIGHT") depthText = " (Short/Tight)";
  if (depth == "DEEP" || depth == "LOOSE") depthText = " (Deep/Loose)";
  read += "\nCoverage: " + coverage + depthText;
  // Option 1 keeps the blitz out of the read however many men come; option 2 shows one even with
  // nobody picked. The limit for a heavy blitz is drawn: when the draw is 1 it is 3, so two
  // blitzers read as a blitz and three as a heavy one.
  if ((p.BlitzOption != 1 && p.BlitzerCount > 0) || p.BlitzOption == 2) {
    read += p.BlitzerCount < 2 + Draw(w, 3) ? "\nShowing BLITZ!" : "\nShowing HEAVY BLITZ!";
  }
  if (p.RunSupportOn == 1) read += "\nFree safety in run support";
  // Names appear only when the quarterback believes he sees man coverage, which may be wrong. The
  // true coverage then decides how likely each doubled receiver is to be listed.
  if (coverage == "Possible MAN" && Draw(w, 3) == 1) {
    std::string names;
    for (int slot = 1; slot <= 5; ++slot) {
      const int receiver = p.DoubleCoveredReceivers[slot];
      const std::string pos = SlotPosition(slot);
      if (receiver == 0 || (pos != "WR" && pos != "TE")) continue;
      bool listed = false;
      if (p.CoverageType == "MAN") {
        // The custom depth is kept by roster index, so an index outside the roster falls back to
        // 0. Depth 1 is listed for certain, 2 on one value of the draw, and 0 on a draw of 5 or
        // less.
        const int custom = panel::IsRosterIndex(receiver) ? p.CustomCoverageDepth[receiver] : 0;
        if (custom == 1) listed = true;
        else if (custom == 2) listed = Draw(w, 10) == 1;
        else if (custom == 0) listed = Draw(w, 10) <= 5;
      } else if (p.CoverageType == "ZONE" && DeepThreat(receiver) && Draw(w, 3) == 1) {
        if (p.CoverageDepth == "SHORT") listed = true;
        else if (p.CoverageDepth == "NORMAL") listed = Draw(w, 10) <= 5;
        else if (p.CoverageDepth == "DEEP") listed = Draw(w, 10) <= 1;
      }
      if (listed) names += SurnameOf(off, receiver) + ", ";
    }
    // Each name was added with a trailing comma and blank; the last two characters are cut off
    // here.
    if (!names.empty()) read += "\n Possibly Doubled: " + names.substr(0, names.size() - 2);
  }
  if (p.PossibleFreePlay == 1) read += "\nPOSSIBLE FREE PLAY!";
  DefenseLabel.Caption = read;
  DefenseLabel.ForeColor = dm.HomeForeColor.Get();
  DefenseLabel.BackColor = dm.HomeBackColor.Get();
  // 5. The offence's labels.
  AudibleTeamLabel.Caption = "    " + SideCity(w, offense) + " Audible?    ";
  ClickToCallNewPlayLabel.Caption = SideCity(w, offense) + " Double-click to call a new play.";
  for (Control* c : {&AudibleTeamLabel, &ClickToCallNewPlayLabel, &QbLabel}) {
    c->ForeColor = text;
    c->BackColor = back;
  }
  AccentLine.BackColor = AudibleTeamLabel.BackColor;
  // 6. The new plays of each skill player.
  for (int slot = 1; slot <= 6; ++slot) {
    // Player and label are worked out for each slot, and the label alone picks the list. A slot
    // with another label, such as "QB-Wide" in slot 6, keeps an empty list and so cannot be
    // called.
    const int player = OffencePlayer(w, slot);
    const std::string pos = SlotPosition(slot);
    AudiblePlayerLabel[slot].Caption = pos + "\n" + ShortNameOf(off, player);
    AudiblePlayerLabel[slot].ForeColor = text;
    AudiblePlayerLabel[slot].BackColor = back;
    ListControl& list = AudibleList[slot];
    list.Items.clear();
    list.ListIndex = -1;
    const std::string upper = UCase(pos);
    if (upper == "QB") {
      list.Items = {"Draw", "Sneak", "Bootleg"};
    } else if (upper == "RB") {
      list.Items = {"Draw"};
      if (p.ShotgunFlag != "Y") list.Items.insert(list.Items.end(), {"Dive", "Sweep-L", "Sweep-R"});
      list.Items.insert(list.Items.end(), {"Quick Pitch", "Screen", "Short-Flat"});
    } else if (upper == "TE") {
      list.Items = {"Short-Hitch", "Short-Slant", "Medium-Hitch", "Isolate Man", "Zone Seam"};
    } else if (upper == "WR" || upper == "RB-WIDE" || upper == "TE-WIDE") {
      list.Items = {"Short-Quick", "Short-Slant", "Medium-Hitch", "Medium-Slant", "Medium-Fly"};
      // The deep throws need room: with 20 yards to the goal "Long-Fly" is offered but "Bomb-Fly"
      // is not, and at 14 yards or less neither is.
      if (p.YardsToGoal > 14) list.Items.emplace_back("Long-Fly");
      if (p.YardsToGoal > 24) list.Items.emplace_back("Bomb-Fly");
      list.Items.insert(list.Items.end(), {"Isolate Man", "Zone Seam"});
    }
  }
  // 7. The play-called sound on the machine that coaches the offence.
  if (w.program.BBsetup.AudibleChime != 0 && (!PanelInternetGame(w) || MachineSide(w) == offense)) {
    w.services.Sound->Play(SoundPlayer::Action, w.program.SoundsFolder + "KVX Play Called.wav");
  }
  // 8. The countdown.
  AudibleTimeLabel.Caption = ":15";
  AudibleTimeLabel.ForeColor = kBlack;
  AudibleTimeLabel.BackColor = Rgb(0, 255, 0);
  AudibleTimeLabel.Visible = true;
  // Every showing starts again from fifteen, whatever an earlier window left over.
  AudibleCountdown = 15;
  TimerEnabled = true;
  // 9. The quarterback.
  const int qb = OffencePlayer(w, 6);
  Caption = panel::FirstNameOf(off, qb) + " " + SurnameOf(off, qb) + " Audible?";
  QbLabel.Caption = " " + SurnameOf(off, qb) + " (Audible " + std::to_string(RatingsOf(off, qb).Audible) + ") ";
  // 10. His photo, or the image store's quarterback.
  QbImage.Picture = PlayerPhotoPath(w, offense, qb);
  QbImage.Caption = QbImage.Picture.empty() ? "QbImage" : "";
}

void AudibleForm::AudibleTimer_Timer() {
  const World& w = w_;
  // The tick does nothing but leaves the timer running, so the countdown resumes where it stood
  // once the display is back on.
  if (w.game.GameInProgress != "Y" || w.game.GameOverFlag == "Y" || DisplayOff(w)) return;
  if (w.league.LeagueRules.AudibleTimer == 0) {
    AudibleTimeLabel.Visible = false;
    return;
  }
  AudibleTimeLabel.Visible = true;
  // The count can fall below zero when AudibleContinueCommandClicked refuses to act, so the text
  // is held at ":00". Nine seconds show as ":09", and the box is red from five seconds down.
  --AudibleCountdown;
  AudibleTimeLabel.Caption = fmt::format(":{:02}", std::max(AudibleCountdown, 0));
  AudibleTimeLabel.BackColor = AudibleCountdown > 5 ? Rgb(0, 255, 0) : Rgb(255, 0, 0);
  if (AudibleCountdown <= 0) AudibleContinueCommandClicked();
}

void AudibleForm::AudibleList_Click(int slot, int row) {
  if (slot < 1 || slot > 6) return;
  // All six lists are cleared first so that one entry at most is selected in the whole window. A
  // row outside the list leaves nothing selected.
  for (int k = 1; k <= 6; ++k) AudibleList[k].ListIndex = -1;
  if (row >= 0 && row < static_cast<int>(AudibleList[slot].Items.size())) AudibleList[slot].ListIndex = row;
}

void AudibleForm::AudibleList_DblClick(int slot, int row) {
  if (slot < 1 || slot > 6 || row < 0 || row >= static_cast<int>(AudibleList[slot].Items.size())) return;
  World& w = w_;
  PlayState& p = w.play;
  const std::string entry = AudibleList[slot].Items[static_cast<std::size_t>(row)];
  p.BallCarrierSlot = slot;
  p.BallCarrier = OffencePlayer(w, slot);
  // A back split wide cannot take a handoff.
  const bool run = entry == "Draw" || entry == "Dive" || entry == "Sweep-L" || entry == "Sweep-R";
  if (run && SlotPosition(slot) == "RB-Wide") {
    w.services.Prompt->Beep();
    return;
  }
  for (const AudibleCall& c : kAudibleCalls) {
    if (entry != c.Entry) continue;
    p.OffensivePlayCall = c.Call;
    if (c.Route != nullptr) p.PassRoute = c.Route;
    // "S" is turned into a real side at this moment: with the strong side on the left, "Quick
    // Pitch" gets the direction "L".
    if (c.Direction != nullptr) p.PlayDirection = std::string(c.Direction) == "S" ? p.StrongSide : ShortCode(c.Direction);
  }
  const LongCode& call = p.OffensivePlayCall;
  // A sneak runs: the quarterback keeps the ball.
  p.PlayCategory = IsOneOf(call, "DIVE", "DRAW", "SWEEP", "BOOTLEG", "QBSNEAK") ? 1 : 2;
  p.AudibleTriggered = 1;
  p.AudibleCalled = 1;
  p.ComboPassOn = 0;
  // The window closes before the play runs, which also tells the between-plays controller to stop
  // waiting. RunGame is used after this, so the Closed callback must leave this object alive.
  CloseFbAudible();
  p.EstimatingPlay = 0;
  // A client resolves nothing itself: it sends the changed call and leaves the play to the host.
  if (PanelInternetClient(w)) {
    w.services.Peer->SendOffenseCall(w);
    return;
  }
  auto step = [&w] {
    ResolveScrimmagePlay(w);
    SetPlayBox(w);
  };
  // Without a wrapper set by the window, the step runs directly on this call.
  if (RunGame) RunGame(step);
  else step();
}

void AudibleForm::AudibleContinueCommand_Click() {
  // The timer stops even if the shared method below decides there is nothing to do.
  TimerEnabled = false;
  AudibleContinueCommandClicked();
}

void AudibleForm::AudibleContinueCommandClicked() {
  World& w = w_;
  // Reached by the button, the countdown and a close request. The test makes sure the call goes
  // ahead once: after a timeout the situation is "OFFENSE", so a late tick or close changes
  // nothing.
  if (w.game.GameSituation != "OFFENSE-AUDIBLE") return;
  CloseFbAudible();
  AudibleCountdown = 15;
  if (PanelInternetClient(w)) {
    PlayState& p = w.play;
    p.AudibleCalled = 0;
    if (p.AudibleOptionOn != 1) p.AudibleTriggered = 0;
    p.EstimatingPlay = 0;
    w.services.Peer->SendOffenseCall(w);
    return;
  }
  if (RunGame) RunGame([&w] { KeepOriginalCallAtTheLine(w); });
  else KeepOriginalCallAtTheLine(w);
}

bool AudibleForm::Form_QueryUnload() {
  // Closing the window by its frame counts as keeping the call. The result is false in every case,
  // because the closing itself is done by CloseFbAudible.
  AudibleContinueCommand_Click();
  return false;
}

void AudibleForm::AudibleTimeoutCommand_Click() {
  World& w = w_;
  GameState& g = w.game;
  PlayState& p = w.play;
  const int offense = p.OffenseSide;
  // Three gates stand before any change: no second timeout in a row, at least one left, and a yes
  // to the question. Up to that answer the play is untouched and the user can still choose an
  // audible.
  if (g.TimeoutCalled[offense] == 1) {
    w.services.Prompt->Tell("You may not call back-to-back timeouts!", "You may not call back-to-back timeouts!");
    return;
  }
  if (g.TimeoutsLeft[offense] <= 0) {
    w.services.Prompt->Tell("No timeouts remaining for " + SideCity(w, offense), "No timeouts remaining!");
    return;
  }
  const std::string question =
      SideCity(w, offense) + " call timeout(" + std::to_string(g.TimeoutsLeft[offense]) + " left)?";
  if (w.services.Prompt->Ask(question, "Timeout?", MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  g.TimeoutCalled[offense] = 1;
  g.TimeoutJustCalled = 1;
  p.OffenseTempo = 0;
  p.NoHuddle = "N";
  w.services.View->RefreshGameScreen(w);
  w.screen.PlayClockSeconds = 999;
  // Set before the message is sent or the step runs, so the countdown can no longer push the
  // original call through.
  g.GameSituation = "OFFENSE";
  if (PanelInternetClient(w)) {
    // The host charges the timeout it meets with the offence's call.
    w.services.Peer->SendOffenseCall(w);
    CloseFbAudible();
    return;
  }
  // Undoes the defence's side of the call, charges the timeout and writes it up as a play of its
  // own with category 99, then opens the play box so that both sides call again.
  auto step = [this, &w, offense] {
    GameState& gs = w.game;
    PlayState& ps = w.play;
    ps.PlayCategory = 99;
    gs.ClockStopped = "Y";
    gs.DefensiveCall.clear();
    ps.KeyedRunner = 0;
    ps.DoubleCoveredReceivers.Clear();
    ps.Blitzing.Clear();
    ps.BlitzerCount = 0;
    ps.CoverageDepth = "NORMAL";
    ps.CoverSpread = "NORMAL";
    // Charged before the text is built: with three left the question says 3 and the play-by-play
    // says "2 remaining".
    --gs.TimeoutsLeft[offense];
    // The mark is raised around this one update only, so later fatigue updates do not count as
    // rest during a stoppage.
    ps.StoppageRest = 1;
    UpdateFatigueMeters(w);
    ps.StoppageRest = 0;
    const Side& off = w.sides[offense];
    const std::string text = SurnameOf(off, OffencePlayer(w, 6)) + " calls time(" +
                             std::to_string(gs.TimeoutsLeft[offense]) + " remaining)";
    w.narration.PbpLineCount = 1;
    w.narration.PlayTextLines[1] = text;
    const int n = CurrentPlayNumber(w);
    gs.PbpLineSide[n] = offense;
    gs.PlayCategories[n] = 99;
    RecordFormationNames(w);
    // The abbreviation is put in front of the text already stored for this play number, so running
    // the step twice on one number would double it.
    gs.PlayOffenseCallText[n] = SideAbbreviationTrimmed(w, offense) + ": " + gs.PlayOffenseCallText[n];
    gs.PlayDefenseCallText[n] = SideAbbreviationTrimmed(w, ps.DefenseSide) + ": " + gs.PlayDefenseCallText[n];
    AppendPlayLog(w);
    PlaySummaryRecord& line = gs.PlaySummaryLines[std::clamp(gs.SummaryLineCount, 1, kSummaryLines)];
    line.OffenseFormationCode = "";
    line.DefenseFormationCode = "";
    line.EntryText = SideAbbreviationTrimmed(w, offense) + " " + SideAbbreviationTrimmed(w, offense) + " Timeout";
    ShowPlayByPlay(w);
    CloseFbAudible();
    gs.GameSituation = "OFFENSE";
    SetPlayBox(w);
  };
  if (RunGame) RunGame(step);
  else step();
}

void AudibleForm::CloseFbAudible() {
  TimerEnabled = false;
  w_.game.AudibleDialogUp = "N";
  // Remembering the old state means Closed is told once per showing, however often this is called,
  // and finds the flags already down when it runs.
  const bool wasShown = Visible;
  Visible = false;
  if (wasShown && Closed) Closed();
}

}  // namespace tf
