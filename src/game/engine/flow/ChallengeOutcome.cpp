// The replay challenge's outcomes: a won challenge reverses the ruling on the play, a lost
// one stands; a coach's challenge is counted and a lost one costs a timeout. The referee's
// replay announcement is spoken when the game window shows.

#include <algorithm>

#include "game/finders/Finders.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Numbers.h"
#include "model/MediaPlayer.h"

namespace tf {
namespace {

// A volume of zero counts as switched off, and nothing is spoken while the game window is hidden.
bool AnnouncementsOn(const World& w) {
  const SetupRecord& setup = w.program.BBsetup;
  return setup.RefereeAnnouncements != 0 && setup.RefereeAnnouncementsVolume != 0 && w.screen.GameWindowShown != 0;
}

// One replay phrase: "FBReplay-", the word, a variant 1 or 2, played to its end.
void PlayReplayPhrase(World& w, const std::string& word) {
  // The variant is drawn before the empty test, so a blank word plays nothing but still uses up a
  // draw. Moving the test up would shift the random numbers that follow. With variant 2,
  // "Incomplete" gives FBReplay-Incomplete2.mp3.
  const std::string file = "FBReplay-" + word + TrimStr(Draw(w, 2)) + ".mp3";
  if (word.empty()) return;
  PlaySoundsFolderFile(w, SoundPlayer::Referee, w.program.BBsetup.RefereeAnnouncementsVolume, file);
  WaitForMediaEnd(w, SoundPlayer::Referee);
}

std::string TeamName(const World& w, int side) { return SideCity(w, side); }

// Removes the whole fumble from the play, including the return yards and the touchdown flag, so
// that no score from the recovery survives the reversal.
void ResetFumble(World& w) {
  PlayState& p = w.play;
  p.FumbleFlag = "N";
  p.FumbleRecoverySide = 0;
  p.FumbleRecoverer = 0;
  p.TouchdownFlag = "N";
  p.FumbleReturnYards = 0;
}

// Index 0 is first down, so a down number must be reduced by one and kept within 1 to 4.
const char* const kDownTexts[] = {"First down. ", "Second down. ", "Third down. ", "Fourth down. "};

// The ruling reversed, with the referee's phrases and the label.
void ReverseRuling(World& w, std::string& label, bool announce) {
  // Rewrites the play's state to the opposite ruling and builds the matching label. The state
  // changes do not depend on announce, which governs the sound alone. A kind that matches no
  // branch changes nothing and leaves the label empty.
  PlayState& p = w.play;
  const std::string kind = w.game.ChallengeablePlayKind;
  const int challenger = w.game.ChallengeSide;
  std::string first, second;
  if (kind == "POSSIBLE-INTERCEPTION") {
    first = "BallWasSecured";
    second = "Interception";
    // InterceptorName is filled in by ChallengeQuestion, so that must have run for this play
    // before the ruling is reversed.
    label = p.InterceptorName + " secured the ball before it hit the ground. Interception. First down " +
            TeamName(w, p.DefenseSide) + ". ";
    p.InterceptionReturnYards = 0;
    // The interception is placed 1 to 5 yards beyond the throw: 12 air yards and a draw of 3 give
    // 15. No return is credited.
    p.InterceptionDepth = p.PassAirYards + static_cast<int>(Draw(w, 5));
    p.PassResultCode = "I";
  } else if (kind == "INTERCEPTION-TRAPPED") {
    first = "BallTouchedGround";
    second = "Incomplete";
    label = "The pass touched the ground before being secured. The pass is incomplete. ";
    p.PassResultCode = "X";
    p.InterceptionReturnYards = 0;
    p.TouchdownFlag = "N";
  } else if (kind == "CATCH-NOT-TRAPPED" || kind == "CATCH-NOT-DROPPED") {
    first = "BallWasSecured";
    second = "PassIsComplete";
    label = "The receiver caught the ball. The pass is complete. ";
    p.PassResultCode = "C";
    // The receiver gets the air yards with no run after the catch, held at the distance to the
    // goal. A 30-yard throw from 22 yards out counts 22 and becomes a touchdown through the next
    // test.
    p.YardsGained = std::min<long>(p.PassAirYards, p.YardsToGoal);
    if (p.YardsGained >= p.YardsToGoal) p.TouchdownFlag = "Y";
    if (p.YardsGained >= p.YardsToGo) p.FirstDownGained = "Y";
    p.FumbleFlag = "N";
    if (p.TouchdownFlag == "Y") label += "Touchdown. ";
  } else if (kind == "CATCH-TRAPPED") {
    first = "BallTouchedGround";
    second = "Incomplete";
    label = "The ball touched the ground. The pass is incomplete. ";
    p.PassResultCode = "X";
    p.FirstDownGained = "N";
    p.YardsGained = 0;
    p.TouchdownFlag = "N";
  } else if (kind == "RUN-SHORT-OF-TOUCHDOWN") {
    first = "BallCrossedThePlane";
    second = "Touchdown";
    label = "The ball crossed the plane of the goal line. Touchdown. ";
    p.YardsGained = p.YardsToGoal;
    p.TouchdownFlag = "Y";
    p.FirstDownGained = "Y";
  } else if (kind == "RUN-BARELY-TOUCHDOWN") {
    first = "RunnerStoppedShortOfEndZone";
    label = "The runner was stopped short of the endzone. ";
    // Stopped short: the ball rests a yard from the goal line, not on it.
    p.YardsGained = p.YardsToGoal - 1;
    p.TouchdownFlag = "N";
    // With the score taken back the game must continue from scrimmage, so the situation returns to
    // "OFFENSE".
    w.game.GameSituation = "OFFENSE";
    if (p.YardsGained < p.YardsToGo) p.FirstDownGained = "N";
    const int next = p.YardsGained > p.YardsToGo ? 1 : p.Down + 1;
    // A next down of 5 is outside the table and means the ball goes over. On fourth and goal from
    // the 3 the run now gains 2, short of the 3 needed, so the defense takes over.
    label += next >= 1 && next <= 4 ? kDownTexts[next - 1] : TeamName(w, p.DefenseSide) + " takes over on downs. ";
  } else if (kind == "FUMBLE-OFFENSE-LOST") {
    // The first phrase stays blank for this kind, so the referee speaks the second one alone.
    second = "DownByContact";
    label = "The runner was down by contact. " + TeamName(w, challenger) + " will retain possession. ";
    ResetFumble(w);
  } else if (kind == "FUMBLE-SACK-INCOMPLETE") {
    first = "PassersArmComingForward";
    second = "Incomplete";
    label = "The passer's arm was coming forward. Incomplete pass. ";
    p.PassResultCode = "X";
    ResetFumble(w);
    p.YardsGained = 0;
    // The offense's challenge of the spot is tested first; the branch after it then handles the
    // same kind when the defense challenged, with the opposite result.
    p.PlayCategory = 2;
  } else if (kind == "FIRSTDOWN-BALL-SPOT" && challenger == p.OffenseSide) {
    first = "RunnerReached1stDown";
    second = "1stDown";
    label = "The runner reached the first down marker. ";
    p.FirstDownCall = "GOOD";
    p.FirstDownGained = "Y";
  } else if (kind == "FIRSTDOWN-BALL-SPOT") {
    first = "RunnerStoppedShortOf1stDown";
    static const char* const kNextDown[] = {"Second down.", "Third down.", "Fourth down."};
    label = "The runner was short of the first down. ";
    // The table starts at second down, so the current down selects the next one: a Down of 2 gives
    // "Third down." After fourth down the challenger, here the defense, gets the ball.
    label += p.Down >= 1 && p.Down <= 3 ? kNextDown[p.Down - 1] : TeamName(w, challenger) + " takes over on downs.";
    p.FirstDownCall = "SHORT";
    p.FirstDownGained = "N";
  }
  if (announce) {
    PlayReplayPhrase(w, first);
    PlayReplayPhrase(w, second);
  }
}

// Entry 3 holds the counts for the current game. A count above 200 is taken as damaged and
// restarted, so 201 becomes 1 once this challenge is added. The season entry is raised later by
// AddTeamSeasonTotals.
void CountChallenge(TeamMiscRecord& team, bool won) {
  if (team.ChallengesMade[3] > 200) team.ChallengesMade[3] = 0;
  if (won && team.ChallengesWon[3] > 200) team.ChallengesWon[3] = 0;
  team.ChallengesMade[3] = team.ChallengesMade[3] + 1;
  if (won) team.ChallengesWon[3] = team.ChallengesWon[3] + 1;
}

// The dialog's close after an outcome, when a person watches: the clock stops and the
// result shows for three seconds.
void ShowOutcome(World& w) {
  // ChallengeLabelText must be set before this runs, because it is the text sent to the other
  // player. The statistics go out ahead of the message, and the window is closed after the pause.
  w.game.ClockStopped = "Y";
  w.play.NoHuddle = "N";
  if (w.net.InternetHosting == "Y") {
    w.services.Peer->SendStatsUpdate(w);
    w.services.Peer->SendMessage(w, "CHALLENGE-RESULTS", LeftAlign(w.screen.ChallengeLabelText, 150));
  }
  PauseWithHourglass(w, 3000);
  w.services.View->HideWindow(w, EngineWindow::ReplayChallenge);
}

// Returns an empty name for a side or player out of range, so an index of 0 for a player not found
// does not read outside the arrays.
std::string LastNameOf(const World& w, int side, int player) {
  if (side < 1 || side > 2 || player < 1 || player > kPlayersPerTeam) return {};
  return Trim(w.sides[side].PlayerLastName[player]);
}

}  // namespace

void AnnounceBoothReview(World& w) {
  if (AnnouncementsOn(w)) PlayReplayPhrase(w, "PlayUnderReview");
}

// Returns the question for a person or the notice of a computer's challenge, and an empty string
// when the kind of play cannot be challenged. It also changes state: for a possible interception
// it finds the covering defender and stores his name, which ReverseRuling uses later.
std::string ChallengeQuestion(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  const std::string& kind = g.ChallengeablePlayKind;
  const int side = g.ChallengeSide;
  const bool computer = IsComputerCoached(w, side);
  const std::string team = Trim(TeamName(w, side));
  if (kind == "POSSIBLE-INTERCEPTION") {
    FindCoveringDefender(w);
    p.InterceptorName = LastNameOf(w, p.DefenseSide, p.CoveringDefender);
  }
  const std::string& defender = p.InterceptorName;
  const std::string& carrier = w.narration.BallCarrierName;
  // The question to a person and the note of a computer's challenge share their first part.
  std::string first, ask, note;
  if (kind == "POSSIBLE-INTERCEPTION") {
    first = defender + " may have intercepted the pass. " + team;
    ask = " challenge the ruling of an incomplete pass?";
    note = " is challenging the ruling of an incomplete pass.";
  } else if (kind == "INTERCEPTION-TRAPPED") {
    first = "The pass may have touched the ground before being secured by " + defender + ". " + team;
    ask = " challenge the ruling of an intercepted pass?";
    note = " is challenging the ruling of an intercepted pass.";
  } else if (kind == "CATCH-NOT-TRAPPED" || kind == "CATCH-NOT-DROPPED") {
    // Here the shared part ends without the team, since the question does not name it; the note
    // therefore has to add the team itself.
    first = "The pass may have been caught by " + carrier + ". ";
    ask = "Challenge the ruling of an incomplete pass? A completion will result in" + Str(p.PassAirYards) + " yards.";
    note = team + " is challenging the ruling of an incomplete pass.";
  } else if (kind == "CATCH-TRAPPED") {
    first = "The pass may have touched the ground before being secured by " + carrier + ". " + team;
    ask = " challenge the ruling of a completed pass?";
    note = " is challenging the ruling of a completed pass.";
  } else if (kind == "RUN-SHORT-OF-TOUCHDOWN") {
    first = "The ball may have crossed the goal line. " + team;
    ask = " challenge the ruling that the ball was short of the endzone?";
    note = " is challenging the ruling that the ball was short of the endzone.";
  } else if (kind == "RUN-BARELY-TOUCHDOWN") {
    first = "The ball may not have crossed the goal line. " + team;
    ask = " challenge the ruling of a touchdown?";
    note = " is challenging the ruling of a touchdown.";
  } else if (kind == "FUMBLE-SACK-INCOMPLETE") {
    first = LastNameOf(w, p.OffenseSide, p.QuarterbackIndex) + "'s arm may have been going forward. " + team;
    ask = " challenge the ruling of a fumble?";
    note = " is challenging the ruling of a fumble.";
  } else if (kind == "FIRSTDOWN-BALL-SPOT") {
    first = team;
    ask = " challenge the spot of the ball?";
    note = " is challenging the spot of the ball.";
  } else if (kind == "FUMBLE-OFFENSE-LOST") {
    first = carrier + " may have been down by contact. " + team;
    ask = " challenge the ruling of a fumble?";
    note = " is challenging the ruling of a fumble.";
  } else {
    return {};
  }
  return computer ? first + note + " Please wait.." : first + ask;
}

// Settles the counts first, then reverses the play, then shows the result. A booth review goes
// through the same reversal but touches neither the team's challenges nor its record.
void ChallengeWin(World& w) {
  GameState& g = w.game;
  const int side = g.ChallengeSide;
  g.ChallengeOutcome = "WON";
  const bool coach = g.BoothReview == "N";
  if (coach) {
    --g.ChallengesLeft[side];
    TeamMiscRecord& team = w.league.TeamMisc[w.sides[side].SideTeamNumber];
    CountChallenge(team, true);
    // Winning both of the first two challenges earns a third. From 2 left, two wins bring the
    // count to 0 with 2 made and 2 won, and it is set back to 1. After the third, made is 3 and no
    // more follow. The test needs the counts already raised by CountChallenge.
    if (g.ChallengesLeft[side] == 0 && team.ChallengesMade[3] == 2 && team.ChallengesWon[3] == 2) {
      g.ChallengesLeft[side] = 1;
    }
  }
  // With two computer coaches, a hidden display or a zoom target set, the ruling is still reversed
  // but not spoken.
  const bool announce = AnnouncementsOn(w) && !DisplayOff(w) && !BothComputerCoached(w) && g.ZoomTarget == "N";
  if (announce) PlayReplayPhrase(w, "UponFurtherReview");
  std::string label;
  ReverseRuling(w, label, announce);
  if (coach && g.ZoomTarget == "N") {
    if (AnnouncementsOn(w)) PlayReplayPhrase(w, "NoTimeoutCharged");
    label += " " + TeamName(w, side) + " will not be charged a timeout. ";
  }
  // Stored before the early return, so the text is available even when two computer coaches play
  // and no pause or window handling follows.
  w.screen.ChallengeLabelText = label;
  if (BothComputerCoached(w)) return;
  ShowOutcome(w);
}

// The play's state is left as it was, since the ruling stands. What changes is the outcome, the
// challenge and timeout counts and the text shown.
void ChallengeLose(World& w) {
  GameState& g = w.game;
  const int side = g.ChallengeSide;
  const std::string kind = g.ChallengeablePlayKind;
  g.ChallengeOutcome = "LOST";
  const bool coach = g.BoothReview == "N";
  TeamMiscRecord& team = w.league.TeamMisc[w.sides[side].SideTeamNumber];
  if (team.ChallengesMade[3] > 200) team.ChallengesMade[3] = 0;
  if (coach) team.ChallengesMade[3] = team.ChallengesMade[3] + 1;
  if (AnnouncementsOn(w) && g.ZoomTarget == "N") {
    PlayReplayPhrase(w, Draw(w, 2) == 1 ? "RulingStands" : "RulingConfirmed");
    // Names the ruling that stays in force, so a possible interception leads to "Incomplete".
    // Kinds without a phrase of their own leave it empty, and PlayReplayPhrase then stays silent.
    std::string phrase;
    if (kind == "RUN-SHORT-OF-TOUCHDOWN") phrase = "RunnerStoppedShortOfEndZone";
    if (kind == "CATCH-NOT-TRAPPED" || kind == "CATCH-NOT-DROPPED" || kind == "POSSIBLE-INTERCEPTION") phrase = "Incomplete";
    if (kind == "INTERCEPTION-TRAPPED") phrase = "Interception";
    if (kind == "CATCH-TRAPPED") phrase = "PassIsComplete";
    PlayReplayPhrase(w, phrase);
    if (coach) PlayReplayPhrase(w, "TimeoutCharged");
  }
  std::string label = "The ruling on the field stands. ";
  if (kind == "CATCH-NOT-TRAPPED" || kind == "CATCH-NOT-DROPPED" || kind == "POSSIBLE-INTERCEPTION") {
    label += "Incomplete pass. ";
  } else if (kind == "INTERCEPTION-TRAPPED") {
    label += "Intercepted pass. ";
  } else if (kind == "CATCH-TRAPPED") {
    label += " The pass is complete. ";
    // The completed catch already has its yards, so reaching the goal distance is enough to tell
    // that the touchdown stands as well.
    if (w.play.YardsGained >= w.play.YardsToGoal) label += "Touchdown. ";
  }
  // Just a coach's challenge has a price: one timeout, marked as called, and one of the challenges
  // left. A booth review passes by this block.
  if (coach) {
    label += TeamName(w, side) + " will be charged a timeout.";
    --g.TimeoutsLeft[side];
    g.TimeoutCalled[side] = 1;
    --g.ChallengesLeft[side];
  }
  w.screen.ChallengeLabelText = label;
  if (BothComputerCoached(w)) return;
  ShowOutcome(w);
}

}  // namespace tf
