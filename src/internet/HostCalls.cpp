/*
 * Turns a client message into changes of the host's World. ApplyClientMessage picks the branch by
 * message kind; for play calls it decodes the text, checks it and hands the result to one of the
 * Apply functions. These copy the call into the play, kick, side and game-plan state first,
 * because the engine routines they run next are given nothing but the World. GameSituation is the
 * thread through it all: it says whose call is awaited, decides whether a call passes the turn or
 * runs the play, and must be settled before SetPlayBox opens the next box.
 */
#include "internet/HostCalls.h"

#include <utility>

#include "game/coach/ComputerCoach.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/scrimmage/ScrimmagePlay.h"
#include "game/finders/WorldDraws.h"
#include "internet/GameMessages.h"
#include "internet/MessageKinds.h"

namespace tf::net {

namespace {

// The pointer leads into the league's own table, so a write through it changes the team's plan
// itself and not a copy for this play. It is null when the side is not 1 or 2 or the side has no
// team in the range 1 to kTransferSlot, so callers must test it.
GamePlanRecord* PlanOfSide(World& w, int side) {
  if (side < 1 || side > 2) return nullptr;
  const int team = w.sides[side].SideTeamNumber;
  if (team < 1 || team > kTransferSlot) return nullptr;
  return &w.league.GamePlans[team];
}

// Anything but 2 gives 2, so an unset side of 0 also comes back as side 2.
int Other(int side) { return side == 2 ? 1 : 2; }

// The client's call reaches the host with a chime, where its person has asked for one.
void ChimeAtTheCall(World& w) {
  if (w.program.BBsetup.InternetPlayChime == 0) return;
  w.services.Sound->Play(SoundPlayer::Action, w.program.SoundsFolder + "KVX Notification.wav");
}

// Every player a special-teams call names, for either side, is one of that side's team: a role
// that names no player, or a roster slot that holds none, would put a nameless player on the
// field (a returner the host's person is asked about with no name).
void CheckNamedPlayers(const World& w, const SpecialTeamsCall& c, const std::string& message) {
  // Both sides are checked for all these roles whatever the kind of call, so a punt call is
  // refused for a bad kickoff kicker too. An empty slot 0 is not allowed here, since
  // CheckNamedPlayer is left at its default.
  for (int s = 1; s <= 2; ++s) {
    const std::pair<const char*, int> named[] = {
        {"a kick returner", c.KickReturners[1][s]}, {"a kick returner", c.KickReturners[2][s]},
        {"a kick returner", c.KickReturners[3][s]}, {"the punt returner", c.PuntReturner1[s]},
        {"the field-goal kicker", c.FieldGoalKicker[s]}, {"the punter", c.Punter[s]},
        {"the kickoff kicker", c.KickoffKicker[s]}};
    for (const auto& [role, slot] : named) CheckNamedPlayer(RecordReader(c.Kind, message), w.sides[s], slot, role);
  }
}

}  // namespace

// Stores the offence's call, then moves the game on by the situation: a normal call waits for the
// defence, a field goal for the return side, and an audible runs the play at once. The copying has
// to be complete before that last part, which reads the play call back from the play state.
void ApplyOffenseCall(World& w, const OffenseCall& c) {
  PlayState& p = w.play;
  GameState& g = w.game;
  g.SpecialTeamsChoice = c.SpecialTeamsChoice;
  p.BallCarrier = c.BallCarrier;
  w.net.RemoteBallCarrier = c.BallCarrier;
  p.OffensiveFormation = c.OffensiveFormation;
  p.PlayCategory = c.PlayCategory;
  p.OffenseTempo = c.OffenseTempo;
  p.OffensivePlayCall = c.OffensivePlayCall;
  p.AudibleOptionOn = c.AudibleOption;
  p.PlaySafe = c.PlaySafe;
  p.ComboPassOn = c.ComboPassOn;
  for (int i = 1; i <= 5; ++i) p.ComboPassDepths[i] = c.ComboReceivers[i];
  // These choices live in the team's game plan and so outlast the play. They are narrowed to one
  // byte: a value above 255 would wrap, 256 becoming 0.
  if (GamePlanRecord* plan = PlanOfSide(w, p.OffenseSide)) {
    for (int i = 1; i <= 3; ++i) plan->OffFormationBase[i] = static_cast<std::uint8_t>(c.FlexFormations[i]);
    plan->RotateFlexOffenses = static_cast<std::uint8_t>(c.FlexRotate);
  }
  p.HardCountTakeDelay = c.HardCountTakeDelay;
  p.GenericPlayCall = c.GenericPlayCall;
  p.TripleOption = c.TripleOption;
  p.RunPassOption = c.RunPassOption;
  g.TimeoutRunoffChoice = c.TimeoutRunoffChoice;
  p.RoutePlusFlag = c.RoutePlusFlag;
  p.ReadOption = c.ReadOption;
  p.PassRoute = c.PassRoute;
  p.PlayDirection = c.PlayDirection;
  p.MotionOn = c.MotionOn;
  p.PlayActionFlag = c.PlayActionFlag;
  p.HardCount = c.HardCount;
  p.ShotgunFlag = c.ShotgunFlag;
  p.PistolFlag = c.PistolFlag;
  p.QbRollout = c.QbRollout;
  p.RunCounterFlag = c.RunCounterFlag;
  p.StrongSide = c.StrongSide;
  p.HeadOutOfBounds = c.HeadOutOfBounds;
  p.StayIn = c.StayIn;
  // An empty field is stored as the explicit "N" here, and as a single blank for the quarterback
  // and no-huddle fields below.
  p.NdPassOption = c.PassNote.empty() ? "N" : c.PassNote;
  p.QbMustPass = c.QbMustPass.empty() ? " " : c.QbMustPass;
  p.SpecialFormation = c.SpecialFormation;
  p.AudibleTriggered = c.AudibleTriggered;
  p.AudibleCalled = c.AudibleCalled;
  p.NoHuddle = c.NoHuddle.empty() ? " " : c.NoHuddle;
  for (int i = 1; i <= 5; ++i) p.ExtraBlockerFlags[i] = c.ExtraBlockerFlags[i];
  p.QuarterbackIndex = c.QuarterbackIndex;
  for (int i = 1; i <= 3; ++i) {
    p.RbWideFlags[i] = c.RbWideFlags[i];
    p.RbWidePlayers[i] = c.RbWidePlayers[i];
    p.TeWideFlags[i] = c.TeWideFlags[i];
    p.TeWidePlayers[i] = c.TeWidePlayers[i];
  }
  p.WideBackSlot = c.WideBackSlot;
  p.WideTightEndSlot = c.TeWideSlot;
  // A formation the host does not have is played from formation 1, with the two-back set of
  // the offence's game plan when that formation has two backs.
  if (p.OffensiveFormation > 13) {
    p.OffensiveFormation = 1;
    // Cleared first so that a set chosen for the replaced formation is not carried into formation
    // 1; it stays 0 when that formation has no two backs or the side has no plan.
    p.SpecialFormation = 0;
    if (w.program.Formations.FormationRunningBacks[1] == 2)
      if (const GamePlanRecord* plan = PlanOfSide(w, p.OffenseSide)) p.SpecialFormation = plan->DefaultTwoBackSet;
  }
  w.services.View->DisplayFieldPlayers(w);
  w.services.View->RefreshGameScreen(w);
  // The answer to an audible arrives as an ordinary call kind. Copying that kind over the
  // situation would lose the audible, and the branches below would ask the defence for a second
  // call instead of running the play.
  if (g.GameSituation != "OFFENSE-AUDIBLE") g.GameSituation = c.Kind;
  w.kick.TryForTwo = c.TryForTwo;
  if (g.GameSituation != "OFFENSE-AUDIBLE") ChimeAtTheCall(w);
  if (g.GameSituation == "OFFENSE-AUDIBLE") {
    // The defence has already called by the time an audible is asked for, so nothing more is
    // awaited.
    ResolveScrimmagePlay(w);
    ResetPlayState(w);
  } else if (g.GameSituation == "OFFENSE") {
    w.screen.DefenseBoxShown = 0;
    if (p.OffensivePlayCall == "FG" || p.OffensivePlayCall == "FIELDGOAL") {
      g.GameSituation = "FIELDGOALRETURN";
    } else {
      w.kick.TryForTwo.clear();
      g.GameSituation = "DEFENSE";
    }
  } else if (g.GameSituation == "EXTRAPOINTOFFENSE") {
    // Replaces the value copied from the message a few lines up: an offensive call on the extra
    // point is a two-point try.
    w.kick.TryForTwo = "TRYTWO";
    g.GameSituation = "EXTRAPOINTDEFENSE";
  }
  SetPlayBox(w);
}

// Stores the defence's call, works out coverage and blitzers, and then decides whether the offence
// may still change its play. If it may, the turn goes back to the offence and the stored defensive
// call waits for ApplyOffenseCall to run the play; if not, the play runs here.
void ApplyDefenseCall(World& w, const DefenseCall& c) {
  PlayState& p = w.play;
  GameState& g = w.game;
  const int defense = p.DefenseSide;
  const int offense = p.OffenseSide;
  p.DefensiveFormation = c.DefensiveFormation;
  g.DefensiveCall = c.DefensiveCall;
  p.CoverageDepth = c.CoverageDepth;
  p.QbSpyPlayer[defense] = c.QbSpyPlayer;
  p.CoverageType = c.CoverageType;
  // Kept twice, once for the current play and once under the defending side.
  p.SideCoverageType[defense] = c.CoverageType;
  p.LinePlay = c.LinePlay;
  p.DefensiveStyle = c.DefensiveStyle;
  p.RunSupportOn = c.RunSupportOn;
  p.CoverageTightness = c.CoverageTightness;
  p.BlitzOption = c.BlitzOption;
  p.SpareManDefenders = c.SpareManDefenders;
  if (GamePlanRecord* plan = PlanOfSide(w, defense)) {
    plan->RankCover = static_cast<std::uint8_t>(c.CoverageRanking);
    plan->RotateFlexDefense = static_cast<std::uint8_t>(c.FlexRotate);
    for (int i = 1; i <= 2; ++i) plan->DefFormationBase[i] = static_cast<std::uint8_t>(c.FlexFormations[i]);
    for (int f = 1; f <= 16; ++f) plan->FreeSafetySlots[f] = static_cast<std::uint8_t>(c.FreeSafetySlots[f]);
  }
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    p.CustomCoverageDepth[i] = c.CustomCoverageDepth[i];
    // The message's PlayCallCounts are what fill CoverageGrades, filed under the offence's side
    // because the index is an offensive player. The two arrays beside it are indexed by player
    // alone.
    p.CoverageGrades[offense][i] = c.PlayCallCounts[i];
    p.Blitzing[i] = c.Blitzing[i];
  }
  p.CoverSpread = c.CoverSpread;
  g.GameSituation = c.Kind;
  p.KeyedRunner = c.KeyedRunner;
  // The message's BlitzSettings array carries the values for DoubleCoveredReceivers.
  for (int i = 1; i <= 5; ++i) p.DoubleCoveredReceivers[i] = c.BlitzSettings[i];
  for (int s = 1; s <= 2; ++s) p.CornerbacksSwapped[s] = c.CornerbacksSwapped[s];
  p.BlitzerCount = c.BlitzerCount;
  // The depth each of the first five offensive slots is covered at, from the receivers'
  // custom depths.
  static const char* const kDepths[] = {"NORMAL", "TIGHT", "LOOSE"};
  for (int slot = 1; slot <= 5; ++slot) {
    // Turns the formation slot into a roster number, which is how the custom depths are indexed.
    // With player 23 in slot 2 and a custom depth of 1, SlotCoverageDepth[2] becomes "TIGHT". The
    // loop above must have copied the depths first.
    const int player = w.sides[offense].OffenseLineups[p.OffensiveFormation][slot];
    if (player < 1 || player > kPlayersPerTeam) continue;
    const int depth = p.CustomCoverageDepth[player];
    // Any other depth code leaves the slot's earlier text in place.
    if (depth >= 0 && depth <= 2) p.SlotCoverageDepth[slot] = kDepths[depth];
  }
  AssignCoverage(w);
  // The host picks blitzers when the count is 0 after coverage is assigned and the call asked for
  // automatic blitzing; blitzers the client named itself are kept.
  if (p.BlitzerCount == 0 && c.AutoBlitz == 1) ChooseBlitzers(w);
  w.services.View->DisplayFieldPlayers(w);
  // The second half lets an already triggered audible in even when the offence has none left,
  // which is why the count is tested again below.
  if ((g.GameSituation == "DEFENSE" && p.AudibleTriggered == 0 && g.AudiblesLeft[offense] > 0) || p.AudibleTriggered == 1) {
    ComputeAudibleChance(w);
    // Motion raises a chance that already exists but does not create one: 30 becomes 55, while 0
    // stays 0. A possible free play then overrides either with 100.
    if (p.MotionOn == "Y" && p.AudibleChance > 0) p.AudibleChance += 25;
    if (p.PossibleFreePlay == 1) p.AudibleChance = 100;
    // The flag starts afresh from the offence's own audible option, so an earlier trigger does not
    // survive by itself.
    p.AudibleTriggered = p.AudibleOptionOn == 1 ? 1 : 0;
    if (g.AudiblesLeft[offense] < 1) {
      p.AudibleTriggered = 0;
      p.AudibleChance = 0;
    }
    // A chance of 55 triggers on a draw of 55 but not on 56. The draw can turn the flag on, never
    // off.
    if (p.AudibleChance >= Draw(w, 100)) p.AudibleTriggered = 1;
  }
  if (p.AudibleTriggered == 1) {
    g.GameSituation = "OFFENSE-AUDIBLE";
  } else if (g.GameSituation == "DEFENSE") {
    w.kick.TryForTwo.clear();
    // A quick punt goes to the punt routine and does not wait for a defensive call. A scrimmage
    // play needs one: with an empty call nothing runs and the situation stays "DEFENSE".
    if (p.OffensivePlayCall == "PUNTQUICK") {
      RunPuntPlay(w);
    } else if (!g.DefensiveCall.empty()) {
      ResolveScrimmagePlay(w);
      ResetPlayState(w);
    }
  } else if (g.GameSituation == "EXTRAPOINTDEFENSE") {
    w.kick.TryForTwo = "TRYTWO";
    if (!g.DefensiveCall.empty()) RunExtraPointPlay(w);
    ResetPlayState(w);
    g.GameSituation = "KICKOFF";
  }
  SetPlayBox(w);
}

// The kicking kinds (field goal, punt, kickoff) store the kicker's choices and pass the turn to
// the return side. The return kinds and the extra point complete the call and run the play.
void ApplySpecialTeamsCall(World& w, const SpecialTeamsCall& c) {
  PlayState& p = w.play;
  GameState& g = w.game;
  KickState& k = w.kick;
  // Both references are bound on entry and keep naming the same sides even where the kickoff
  // branch swaps OffenseSide and DefenseSide.
  Side& offense = w.sides[p.OffenseSide];
  Side& defense = w.sides[p.DefenseSide];
  const std::string& kind = c.Kind;
  if (kind == "FIELDGOAL") {
    offense.FieldGoalKicker = c.FieldGoalKicker[p.OffenseSide];
    p.OffensivePlayCall = c.OffensivePlayCall;
    ChimeAtTheCall(w);
    g.GameSituation = "FIELDGOALRETURN";
  } else if (kind == "FIELDGOALRETURN") {
    k.PuntReturnCall = c.PuntReturnCall;
    k.WatchFake = c.WatchFake;
    offense.FieldGoalKicker = c.FieldGoalKicker[p.OffenseSide];
    // The fakes are scrimmage plays, so they bypass the kicking routine.
    if (p.OffensivePlayCall == "FAKEPASS-HOLDER" || p.OffensivePlayCall == "FAKERUN-KICKER" ||
        p.OffensivePlayCall == "FAKERUN-HOLDER") {
      ResolveScrimmagePlay(w);
    } else {
      RunFieldGoalPlay(w);
    }
  } else if (kind == "PUNT") {
    p.OffensivePlayCall = c.OffensivePlayCall;
    offense.Punter = c.Punter[p.OffenseSide];
    defense.PuntReturner1 = c.PuntReturner1[p.DefenseSide];
    ChimeAtTheCall(w);
    g.GameSituation = "PUNTRETURN";
    w.services.View->DisplayFieldPlayers(w);
  } else if (kind == "PUNTRETURN" || kind == "PUNTRETURN-2") {
    k.ReturnSafe = c.ReturnSafe;
    k.PuntReturnCall = c.PuntReturnCall;
    k.WatchFake = c.WatchFake;
    offense.Punter = c.Punter[p.OffenseSide];
    defense.PuntReturner1 = c.PuntReturner1[p.DefenseSide];
    RunPuntPlay(w);
  } else if (kind == "KICKOFF") {
    k.TryForTwo.clear();
    for (int s = 1; s <= 2; ++s) {
      Side& side = w.sides[s];
      side.FieldGoalKicker = c.FieldGoalKicker[s];
      side.KickoffKicker = c.KickoffKicker[s];
      side.Punter = c.Punter[s];
      side.PuntReturner1 = c.PuntReturner1[s];
      for (int n = 1; n <= 3; ++n) side.KickReturners[n] = c.KickReturners[n][s];
    }
    p.OffensivePlayCall = c.OffensivePlayCall;
    k.KickToGoalLine = c.KickToGoalLine;
    g.GameSituation = "KICKRETURN";
    // In place of a kickoff the kicking side keeps the ball for one fourth-down play, which
    // replaces the "KICKRETURN" set just above. With a kickoff line of 35 it starts 65 yards from
    // the goal.
    if (p.OffensivePlayCall == "4THAND15") {
      g.GameSituation = "OFFENSE";
      p.Down = 4;
      p.YardsToGo = 15;
      p.YardsToGoal = 100 - w.league.LeagueRules.KickoffLine;
      // On a kickoff the kicking side is held as the defence, so it becomes the offence here. The
      // second line works from the new value: a kicking side of 2 gives offence 2 and defence 1.
      p.OffenseSide = p.DefenseSide;
      p.DefenseSide = Other(p.OffenseSide);
    }
  } else if (kind == "KICKRETURN" || kind == "KICKRETURN-2") {
    k.ReturnSafe = c.ReturnSafe;
    k.ReturnerChoice = c.KickReturnChoice;
    k.WatchOnside = c.WatchOnside.empty() ? "N" : c.WatchOnside;
    // The kickers come from the defending side and the returners from the offence, the reverse of
    // the punt branch.
    defense.FieldGoalKicker = c.FieldGoalKicker[p.DefenseSide];
    defense.KickoffKicker = c.KickoffKicker[p.DefenseSide];
    for (int n = 1; n <= 3; ++n) offense.KickReturners[n] = c.KickReturners[n][p.OffenseSide];
    k.TryForTwo.clear();
    RunKickoffPlay(w);
  } else if (kind == "EXTRAPOINT") {
    k.TryForTwo = "TRYONE";
    RunExtraPointPlay(w);
    p.Down = 1;
    p.YardsToGoal = 100;
    p.YardsToGo = 10;
    g.GameSituation = "KICKOFF";
    ResetPlayState(w);
    SetPlayBox(w);
    w.services.Peer->SendScoreboard(w);
    // Leaves early because the box is already open; falling through would call SetPlayBox a second
    // time. The scoreboard goes out after it, with the down and distance reset for the kickoff.
    return;
  }
  SetPlayBox(w);
}

// Charges the timeout to the client's side and returns to the offensive call. With 3 left the
// count becomes 2; with none left nothing is charged or marked, but the situation still goes back
// to "OFFENSE".
void ApplyTimeoutCall(World& w) {
  GameState& g = w.game;
  const int side = w.net.InternetClientSide;
  if (side >= 1 && side <= 2 && g.TimeoutsLeft[side] > 0) {
    --g.TimeoutsLeft[side];
    g.TimeoutCalled[side] = 1;
  }
  w.play.NoHuddle = "N";
  w.services.View->RefreshGameScreen(w);
  g.GameSituation = "OFFENSE";
  SetPlayBox(w);
}

// Play calls are decoded and checked before anything in the World is written, so a refusal leaves
// the game as it was. A kind that matches no branch is ignored without a reply.
void ApplyClientMessage(World& w, std::string_view k, const std::string& message,
                        const std::function<void(const std::string&)>& reply) {
  if (k == "OFFENSE" || k == "EXTRAPOINTOFFENSE") {
    const OffenseCall call = DecodeOffenseCall(message);
    // The kind inside the message must equal the one it was routed by, because the Apply functions
    // branch on the inner kind and a mismatch would run a different step of the game.
    if (call.Kind != k) RecordReader(k, message).Refuse("kind");
    ApplyOffenseCall(w, call);
  } else if (k == "DEFENSE" || k == "EXTRAPOINTDEFENSE") {
    const DefenseCall call = DecodeDefenseCall(message);
    if (call.Kind != k) RecordReader(k, message).Refuse("kind");
    ApplyDefenseCall(w, call);
  } else if (IsSpecialTeamsKind(k)) {
    const SpecialTeamsCall call = DecodeSpecialTeamsCall(message);
    if (call.Kind != k) RecordReader(k, message).Refuse("kind");
    CheckNamedPlayers(w, call, message);
    ApplySpecialTeamsCall(w, call);
  } else if (k == "TIMEOUT") {
    ApplyTimeoutCall(w);
  } else if (k == "CLIENT-ROSTER-READY") {
    LongCode& s = w.game.GameSituation;
    // The first confirmation moves "GAMESTART-1" to "GAMESTART-2"; from any other situation the
    // game goes on to the coin toss.
    s = s == "GAMESTART-1" ? "GAMESTART-2" : "COINTOSS";
    SetPlayBox(w);
  } else if (k == "RESET-KICKOFF") {
    w.game.GameSituation = "KICKOFF";
    SetPlayBox(w);
  } else if (k == "DEFENSE-TIMEOUT") {
    // Read before the window is hidden, so an answer other than Y or N is refused with the
    // question still open.
    w.game.DefenseTimeoutCall = std::string(1, RecordReader(k, message).Letter(20, "YN", "answer"));
    w.services.View->HideWindow(w, EngineWindow::DefenseTimeoutQuestion);
    reply(FrameMessage("CLOSE-DEFENSE-TIME"));
  } else if (k == "LINEUP") {
    ApplyLineup(w, message, w.net.InternetClientSide);
  } else if (k == "CLIENTCOIN-RECEIVE" || k == "CLIENTCOIN-KICK") {
    // The client won the toss (or the host deferred) and chose: its side receives, or kicks,
    // the opening kickoff. Both choices are taken at the opening toss: the game window marks
    // the game started at its first activation, before the toss, so a kick guarded by the
    // game not yet started was never applied and left the host's toss window waiting.
    GameState& g = w.game;
    PlayState& p = w.play;
    const bool receive = k == "CLIENTCOIN-RECEIVE";
    if (p.Quarter <= 1) {
      // The side recorded by the toss window chooses; when that is neither 1 nor 2, the client's
      // side does.
      const int caller = g.CoinTossFormSide == 1 || g.CoinTossFormSide == 2 ? g.CoinTossFormSide : w.net.InternetClientSide;
      p.OffenseSide = receive ? caller : Other(caller);
      p.DefenseSide = Other(p.OffenseSide);
      // The side that receives first kicks after half-time. If side 2 chooses to receive, it is
      // the offence now and the second-half kicker, and side 1 receives then.
      g.SecondHalfKickingSide = p.OffenseSide;
      g.SecondHalfReceivingSide = p.DefenseSide;
      reply(FrameMessage("COINFORMHIDE"));
      w.services.View->HideWindow(w, EngineWindow::CoinToss);
    }
  } else if (k == "CLIENTCOIN-DEFER") {
    // The client deferred: the host's side makes the first-half choice in its window.
    w.game.SecondHalfChooser = w.net.InternetClientSide;
    w.game.TossDeferred = 1;
    // The host's open window takes the state again: the choice is now the host's (a Receive
    // there sets the deferring winner to kick).
    w.services.View->ShowWindow(w, EngineWindow::CoinToss);
    w.scratch.LoopSide = w.net.InternetHostSide;
  } else if (k == "CLIENT-2ND-RECEIVE" || k == "CLIENT-2ND-KICK") {
    const int client = w.net.InternetClientSide;
    // The offence is the receiving side, so a client on side 1 that chooses to kick makes side 2
    // the offence.
    w.play.OffenseSide = k == "CLIENT-2ND-RECEIVE" ? client : Other(client);
    w.play.DefenseSide = Other(w.play.OffenseSide);
    reply(FrameMessage("SECONDHALFHIDE"));
    w.services.View->HideWindow(w, EngineWindow::SecondHalf);
  }
}


}  // namespace tf::net
