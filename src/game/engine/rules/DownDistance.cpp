// Down and distance: the situation of the next snap from the result of the play.

#include <algorithm>
#include <cstdlib>

#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesClock.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;

// Turns the finished play into the side, spot, down and distance of the next snap.
// UpdateDownAndDistance skips calls that have nothing to apply, then binds the world in a DownRun
// that its helpers share. Conversions are counted first, on the old down; then come interception
// or yardage, the first-down ruling, a turnover on downs and the first-down statistics. Off()
// follows OffenseSide, so whatever belongs to the old offence has to happen before ExchangeSides.
struct DownRun {
  World& w;
  PlayState& play;
  GameState& g;
  const PenaltyState& pen;
  // Set by CountConversions so that RuleFirstDown, which may count a conversion after a
  // measurement, doesn't count it twice.
  bool thirdConverted = false;
  bool fourthConverted = false;
  // The down before the play; play.Down has already moved on when RuleFirstDown needs it.
  int previousDown = 0;
  long previousYardsToGoal = 0;

  explicit DownRun(World& world) : w(world), play(world.play), g(world.game), pen(world.penalty) {}

  bool PossessionOvertime() const { return play.Quarter > 4 && (CollegeRules(w) || HighSchoolRules(w)); }
  bool Enforced() const { return pen.PenaltyOnPlay == "Y"; }
  bool Interception() const { return play.PassResultCode == "I"; }
  bool Touchdown() const { return play.TouchdownFlag == "Y"; }
  int Off() const { return play.OffenseSide; }
  // Null when the side or its team number is out of range, so callers test it. The answer changes
  // once the sides have been exchanged.
  TeamMiscRecord* OffenceMisc() {
    const int team = IsSide(Off()) ? w.sides[Off()].SideTeamNumber : 0;
    return team >= 1 && team <= kTransferSlot ? &w.league.TeamMisc[team] : nullptr;
  }
};

// Left and right swap because the new offence faces the other way. The else chain stops a swapped
// value from being swapped back.
void MirrorHashSpot(World& w) {
  if (w.league.LeagueRules.HashmarkRules != 1) return;
  ShortCode& spot = w.play.BallHashSpot;
  if (spot == "L+") spot = "R+";
  else if (spot == "L") spot = "R";
  else if (spot == "R") spot = "L";
  else if (spot == "R+") spot = "L+";
}

void ReloadCoverage(World& w) {
  const int def = w.play.DefenseSide;
  // An invalid side, or a value other than "MAN" and "ZONE", falls back to "MAN".
  const std::string kind = IsSide(def) ? w.play.SideCoverageType[def] : "";
  w.play.CoverageType = kind == "MAN" || kind == "ZONE" ? kind : "MAN";
}

void ExchangeSides(PlayState& play) { std::swap(play.OffenseSide, play.DefenseSide); }

// In a possession overtime the side that went second in a round starts the next one.
void ExchangeBack(DownRun& r) {
  // Equal counts mean the round is complete, so a second exchange undoes the first and the same
  // side keeps the ball. At 1 and 0 the other side still has its turn. The possession must be
  // counted beforehand.
  if (r.PossessionOvertime() && r.g.OvertimePossessions[1] == r.g.OvertimePossessions[2]) ExchangeSides(r.play);
}

// A possession of the overtime used up by a turnover, and a fresh drive.
void CountOvertimePossession(DownRun& r) {
  if (r.PossessionOvertime() && IsGameSide(r.Off())) {
    r.g.OvertimePossessions[r.Off()] += 1;
    r.g.DrivePlays = 0;
    r.g.DriveSeconds = 0;
    r.g.DriveYards = 0;
  }
}

void FirstAndTen(PlayState& play) {
  play.Down = 1;
  play.YardsToGo = 10;
}

void FirstAndTenOrGoal(PlayState& play) {
  play.Down = 1;
  // Inside the 10 it is goal to go: from the 7 the distance is 7.
  play.YardsToGo = play.YardsToGoal < 10 ? play.YardsToGoal : 10;
}

// The overtime starts of college and high-school rules after a change of possession.
void OvertimePlacement(DownRun& r) {
  if (r.play.Quarter <= 4) return;
  if (CollegeRules(r.w)) {
    // Overwrites the spot the turnover produced, since each overtime possession starts at a fixed
    // line: 25 for college rules, 10 for high school.
    r.play.YardsToGoal = 25;
    r.g.GameSituation = "OFFENSE";
  }
  if (HighSchoolRules(r.w)) {
    r.g.GameSituation = "OFFENSE";
    r.play.YardsToGoal = 10;
    FirstAndTen(r.play);
  }
}

// A fresh drive of the new offence, placed by the overtime rules.
void NewPossession(DownRun& r) {
  r.g.DrivePlays = 0;
  r.g.DriveYards = 0;
  r.play.PossessionChanged = "Y";
  OvertimePlacement(r);
}

bool Converted(const DownRun& r) {
  const PlayState& play = r.play;
  // The gain must be greater than the distance; a gain exactly equal to it counts only with a
  // first-down call or one of the other grounds.
  return play.YardsGained > play.YardsToGo || play.FirstDownCall == "GOOD" || play.FirstDownCall == "AUTOMATIC" ||
         r.Touchdown() || (r.Enforced() && r.pen.PenaltyYards >= play.YardsToGo) || r.pen.PenaltyAutoFirstDown == "Y";
}

// Steps 4 and 5.
void CountConversions(DownRun& r) {
  PlayState& play = r.play;
  if (!IsGameSide(r.Off())) return;
  Side& side = r.w.sides[r.Off()];
  // An enforced foul with negative yards and no loss of down repeats the down, so it isn't an
  // attempt.
  const bool replayed = r.Enforced() && r.pen.PenaltyYards < 0 && r.pen.PenaltyLossOfDown == "N";
  if (play.Down == 3 && !replayed) {
    side.ThirdDownAttempts += 1;
    if (Converted(r)) {
      side.ThirdDownConversions += 1;
      r.thirdConverted = true;
    }
  }
  if (play.Down == 4 && (play.PlayCategory == 1 || play.PlayCategory == 2) && !replayed) {
    side.FourthDownAttempts += 1;
    if (Converted(r)) {
      side.FourthDownConversions += 1;
      if (TeamMiscRecord* misc = r.OffenceMisc()) misc->FourthDownsConverted[3] += 1;
      r.fourthConverted = true;
    }
  }
}

// Steps 6 to 8.
void Intercepted(DownRun& r) {
  PlayState& play = r.play;
  GameState& g = r.g;
  MirrorHashSpot(r.w);
  // Charges the possession to the side that threw the pass, so it must stay ahead of the exchange.
  CountOvertimePossession(r);
  play.OffenseTempo = 0;
  g.SavedRunoffOption = 0;
  g.ClockStopped = "Y";
  play.LineupChanged = "Y";
  ReloadCoverage(r.w);
  // Mirrors the catch point and takes off the return. With 60 yards to go, a catch 15 yards deep
  // and a return of 10: 15 - 60 + 100 - 10 = 45 for the new offence.
  play.YardsToGoal = play.InterceptionDepth - play.YardsToGoal + 100 - play.InterceptionReturnYards;
  if (play.YardsToGoal < 0) play.YardsToGoal = 0;
  // Above 99 the return ended in the new offence's own end zone, so the ball comes out to its 20.
  if (play.YardsToGoal > 99) play.YardsToGoal = 80;
  FirstAndTenOrGoal(play);
  ExchangeSides(play);
  ExchangeBack(r);
  SetDefaultFormations(r.w);
  play.OffenseTempo = 0;
  g.SavedRunoffOption = 0;
  NewPossession(r);
}

// Step 9, a lost fumble.
void LostFumble(DownRun& r) {
  PlayState& play = r.play;
  GameState& g = r.g;
  const KickState& k = r.w.kick;
  CountOvertimePossession(r);
  play.OffenseTempo = 0;
  g.SavedRunoffOption = 0;
  g.ClockStopped = "Y";
  play.LineupChanged = "Y";
  ReloadCoverage(r.w);
  // The same mirroring, with kick and penalty yards included. From 60, a gain of 8 and a fumble
  // return of 5 leave 8 - 60 - 5 + 100 = 43.
  play.YardsToGoal = play.YardsGained + k.PuntYards - play.YardsToGoal - play.FumbleReturnYards - k.KickReturnYards -
                     r.pen.PenaltyYards + 100;
  if (play.YardsToGoal > 99) play.YardsToGoal = 80;
  // A return past the goal line makes it a touchdown here, and the sides then stay as they are
  // below.
  if (play.YardsToGoal < 0) {
    play.YardsToGoal = 0;
    play.TouchdownFlag = "Y";
  }
  FirstAndTen(play);
  play.SpecialFormation = 0;
  if (!r.Touchdown()) {
    ExchangeSides(play);
    SetDefaultFormations(r.w);
    MirrorHashSpot(r.w);
    ExchangeBack(r);
  }
  NewPossession(r);
}

// Step 9.
void ApplyYardage(DownRun& r) {
  PlayState& play = r.play;
  const KickState& k = r.w.kick;
  // An "X" pass can't be fumbled; clearing the flag sends it down the ordinary path.
  if (play.PassResultCode == "X") play.FumbleFlag = "N";
  if (play.FumbleFlag == "D") {
    LostFumble(r);
  } else if (play.FumbleFlag == "N") {
    const long moved = play.YardsGained + r.pen.PenaltyYards;
    play.YardsToGoal -= moved;
    play.YardsToGo -= moved;
    // An enforced foul without loss of down replays the down; otherwise the play uses one up.
    if (!(r.Enforced() && r.pen.PenaltyLossOfDown == "N")) play.Down += 1;
    // Intercepted already set the first down, and the line above may have raised it to 2.
    if (r.Interception()) play.Down = 1;
  } else {
    play.LineupChanged = "Y";
    // For a fumble not marked "D" or "N", the fumble return counts for the offence like the gain.
    play.YardsToGoal = std::max<long>(0, play.YardsToGoal + k.KickReturnYards - play.YardsGained -
                                             play.FumbleReturnYards - k.PuntYards - r.pen.PenaltyYards);
    play.YardsToGo -= play.YardsGained + play.FumbleReturnYards + r.pen.PenaltyYards;
    play.Down += 1;
    if (k.PuntYards > 0) FirstAndTen(play);
  }
}

// Step 10.
void InterceptionThenFumble(DownRun& r) {
  PlayState& play = r.play;
  play.Down = 1;
  play.LineupChanged = "Y";
  // The intercepting side lost the ball again, so the exchange made in Intercepted is undone and
  // the spot turned back: 45 becomes 55.
  if (play.FumbleFlag == "O") {
    ExchangeSides(play);
    play.YardsToGoal = 100 - play.YardsToGoal;
    ExchangeBack(r);
  }
}

// Steps 11 to 14.
void RuleFirstDown(DownRun& r) {
  PlayState& play = r.play;
  if (play.FumbleChangedHands == "Y") {
    FirstAndTen(play);
  } else if (play.YardsToGo < 0) {
    FirstAndTen(play);
    play.FirstDownGained = "Y";
  } else if (play.YardsToGo == 0) {
    // Exactly zero is no first down by itself; it takes enforced penalty yards or a first-down
    // call.
    play.LineupChanged = "Y";
    if (r.Enforced()) {
      FirstAndTen(play);
      play.FirstDownGained = "Y";
    } else if (play.PassResultCode != "X" && (play.FirstDownCall == "GOOD" || play.FirstDownCall == "AUTOMATIC")) {
      if (r.g.SkipGameDisplay == "Y") {
        FirstAndTen(play);
        play.FirstDownGained = "Y";
      } else if (!r.Touchdown()) {
        Side& side = r.w.sides[r.Off()];
        // Catches the conversion only if CountConversions didn't already record it.
        if (r.previousDown == 3 && !r.thirdConverted) side.ThirdDownConversions += 1;
        if (r.previousDown == 4 && (play.PlayCategory == 1 || play.PlayCategory == 2) && !r.fourthConverted) {
          if (TeamMiscRecord* misc = r.OffenceMisc()) misc->FourthDownsConverted[3] += 1;
          side.FourthDownConversions += 1;
        }
        FirstAndTen(play);
        play.FirstDownGained = "Y";
      }
    }
  }
  if (r.pen.PenaltyAutoFirstDown == "Y") {
    if (play.YardsToGo > 0) play.FirstDownGained = "Y";
    FirstAndTen(play);
  }
  // Near the goal the distance can't exceed what is left: first and 10 from the 6 becomes first
  // and 6.
  if (play.YardsToGoal < play.YardsToGo) play.YardsToGo = play.YardsToGoal;
}

// Steps 15 to 18.
void TurnoverOnDowns(DownRun& r) {
  PlayState& play = r.play;
  GameState& g = r.g;
  g.ClockStopped = "Y";
  // Off() must still be the side that failed, so this and the possession count precede the
  // exchange.
  if (play.Quarter > 4 && IsGameSide(r.Off())) g.OvertimePossessionDone[r.Off()] = 1;
  CountOvertimePossession(r);
  // On a safety the sides aren't exchanged here and the drive's figures are kept.
  if (play.SafetyFlag != "Y") {
    ExchangeSides(play);
    MirrorHashSpot(r.w);
    ExchangeBack(r);
    play.SpecialFormation = 0;
    g.DriveResultText = "Turnover on downs";
    // The summary line is rewritten before the drive's plays and yards are set to zero.
    RewriteDriveSummaryLine(r.w);
    g.DrivePlays = 0;
    g.DriveYards = 0;
  }
  play.OffenseTempo = 0;
  g.SavedRunoffOption = 0;
  play.LineupChanged = "Y";
  play.PossessionChanged = "Y";
  ReloadCoverage(r.w);
  SetDefaultFormations(r.w);
  play.YardsToGoal = std::abs(100 - play.YardsToGoal);
  // Before 1975 an "X" pass on the failed down that reached the end zone puts the ball on the new
  // offence's 20, whatever the line of scrimmage was.
  if (r.w.league.LeagueRules.SeasonYear < 1975 && play.PassResultCode == "X" &&
      play.PassAirYards >= r.previousYardsToGoal)
    play.YardsToGoal = 80;
  FirstAndTenOrGoal(play);
  play.YardsToGo = std::max(play.YardsToGo, 0);
  OvertimePlacement(r);
}

// Steps 19 and 20.
void CountFirstDown(DownRun& r) {
  PlayState& play = r.play;
  if (r.Touchdown() && !r.Interception() && play.FumbleFlag == "N") play.FirstDownGained = "Y";
  // The ball was lost, so a first down granted along the way doesn't count in the statistics.
  if (play.FumbleFlag == "D") play.FirstDownGained = "N";
  if (play.FirstDownGained != "Y" || !IsGameSide(r.Off())) return;
  Side& side = r.w.sides[r.Off()];
  side.FirstDownsToday += 1;
  TeamMiscRecord* misc = r.OffenceMisc();
  // A first down on a flagged play goes to the penalty column alone, not to the rush or pass
  // figures.
  if (r.pen.PenaltyFlag == "Y") {
    if (misc != nullptr) misc->PenaltyFirstDowns[3] += 1;
    return;
  }
  const int carrier = play.BallCarrier;
  if (play.PlayCategory == 1) {
    if (IsPlayer(carrier)) side.StatLines[3][carrier].RushFirstDowns += 1;
    if (misc != nullptr) misc->RushFirstDowns[3] += 1;
  }
  if (play.PlayCategory == 2) {
    if (play.PassResultCode == "C" && IsPlayer(carrier)) side.StatLines[3][carrier].ReceivingFirstDowns += 1;
    if (misc != nullptr) misc->PassFirstDowns[3] += 1;
  }
}

// A second call for the same play of a game played behind the Scheduled Games window, whose
// Now Playing refresh has already applied it.
bool SkipForNowPlaying(const World& w) {
  const WindowFlags& sked = w.windows;
  return w.play.DownDistanceApplied == 1 && sked.AutoplaySkedShown && w.sides[1].SideCoachType == "C" &&
         w.sides[2].SideCoachType == "C" &&
         (w.completion.NowPlayingPanelReady == 1 || sked.AutoplaySkedLeaderTab == WindowFlags::kAutoplaySkedLivePage);
}

}  // namespace

void UpdateDownAndDistance(World& w) {
  PlayState& play = w.play;
  if (SkipForNowPlaying(w)) return;
  // Set before the early returns, so a cancelled play also counts as applied when
  // SkipForNowPlaying looks.
  play.DownDistanceApplied = 1;
  if (play.PlayCancelled == 1 || play.PlayNotRun == 1 || play.OffensivePlayCall == "TIME-OFFENSE" ||
      play.OffensivePlayCall == "NO-PLAY" || w.game.DefensiveCall == "TIME-DEFENSE")
    return;
  const PenaltyState& pen = w.penalty;
  if (pen.PenaltyPhase == "OFFPRE" || pen.PenaltyPhase == "DEFPRE" || pen.PenaltyPhase == "DELAY" ||
      pen.OffsettingPenalties == "Y")
    return;

  DownRun r(w);
  // Has to come before the conversion count, which compares the gain with the distance.
  if (play.PassResultCode == "X" || play.PassResultCode == "I") play.YardsGained = 0;
  // The offence is derived from DefenseSide here and again at the end, so the two can't name the
  // same side.
  play.OffenseSide = OtherSide(play.DefenseSide);
  if (r.Touchdown() && !r.Interception() && play.FumbleFlag == "N") play.FirstDownGained = "Y";
  r.previousDown = play.Down;
  r.previousYardsToGoal = play.YardsToGoal;
  CountConversions(r);

  // Stored now because later steps can change the result code or the fumble flag.
  const bool interceptionFumble = r.Interception() && play.FumbleFlag != "N";
  if (r.Interception()) Intercepted(r);
  if (interceptionFumble) InterceptionThenFumble(r);
  else ApplyYardage(r);

  RuleFirstDown(r);
  // A granted first down has already reset the down to 1, so 5 means that fourth down failed.
  if (play.Down >= 5 && !r.Touchdown()) TurnoverOnDowns(r);
  CountFirstDown(r);
  if (r.Touchdown()) play.LineupChanged = "Y";
  if (w.game.SkipGameDisplay != "Y") {
    w.services.View->DisplayFieldPlayers(w);
    w.services.View->RefreshGameScreen(w);
  }
  play.OffenseSide = OtherSide(play.DefenseSide);
  play.YardsToGoal = std::clamp(play.YardsToGoal, 0, 99);
  // Intercepted set the distance before the spot was turned back. From 4 yards out it would be 4,
  // yet after mirroring to 96 it must be 10.
  if (interceptionFumble) FirstAndTenOrGoal(play);
  if (play.YardsToGo < 0) play.YardsToGo = 0;
}

}  // namespace tf
