// The second-half choice of the side the toss left it to, and the game-over window that puts
// a finished game to rest.

#include "game/engine/flow/FlowCommon.h"
#include "game/gamescreen/InGameDialogs.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Tells whether the choice may be made at this end of an internet game. A host or connected client
// passes only when its own side is the chooser: hosting as side 1 with SecondHalfChooser 2 gives
// false. With neither flag at "Y" the answer is true.
bool SecondHalfChoiceHere(const World& w) {
  const int chooser = w.game.SecondHalfChooser;
  if (w.net.InternetHosting == "Y" && w.net.InternetHostSide != chooser) return false;
  if (w.net.InternetClientConnected == "Y" && w.net.InternetClientSide != chooser) return false;
  return true;
}

// The second-half pair from the sides of the second-half kickoff.
void SecondHalfFromKickoff(World& w) {
  // Both click handlers set the play's sides before calling, since the pair is copied from them; a
  // host also messages its peer before hiding its own window.
  w.game.SecondHalfReceivingSide = w.play.OffenseSide;
  w.game.SecondHalfKickingSide = w.play.DefenseSide;
  if (w.net.InternetHosting == "Y") w.services.Peer->SendMessage(w, "SECONDHALFHIDE", "");
  w.services.View->HideWindow(w, EngineWindow::SecondHalf);
}

// Runs when the game ends and again on the exit click; it only assigns constants, so the repeat
// changes nothing more. It overwrites both coach types, so read who coached before calling.
void PutGameToRest(World& w) {
  GameState& g = w.game;
  g.AutoStepFired = "N";
  g.ScheduledGame = "N";
  g.SkipGameDisplay = "N";
  g.InstantGame = "N";
  w.sides[1].SideCoachType = "H";
  w.sides[2].SideCoachType = "H";
}

std::string PlayoffMessage(const World& w) {
  // Side 2 wins only with the strictly higher score: 21-24 gives 2, while a level 20-20 falls to
  // side 1.
  const int winner = w.game.Score[1] < w.game.Score[2] ? 2 : 1;
  const std::string city = RTrim(w.sides[winner].SideTeamHeader.City.Get());
  switch (w.game.PlayoffGameNumber) {
    case 13:
    case 14:
      return city + " advances to the Kavrel! RA Zivareda Championship!";
    case 15:
      return "Congratulations to " + RTrim(w.sides[winner].SideTeamHeader.CoachName.Get()) +
             " on your Kavrel! RA Zivareda Championship!";
    default:
      return city + " advances to the next round of the playoffs!";
  }
}

}  // namespace

void ShowSecondHalfWindow(World& w) {
  if (IsComputerCoached(w, w.game.SecondHalfChooser)) return;
  w.scratch.LoopSide = w.game.SecondHalfChooser;
  w.services.View->ShowWindow(w, EngineWindow::SecondHalf);
}

void SecondHalfReceiveClick(World& w) {
  if (!SecondHalfChoiceHere(w)) return;
  // A client only sends its choice; its own play sides and window stay as they are here.
  if (IsInternetClient(w)) {
    w.services.Peer->SendMessage(w, "CLIENT-2ND-RECEIVE", "");
    return;
  }
  w.play.OffenseSide = w.game.SecondHalfChooser;
  w.play.DefenseSide = OtherSide(w.play.OffenseSide);
  SecondHalfFromKickoff(w);
}

void SecondHalfKickClick(World& w) {
  if (!SecondHalfChoiceHere(w)) return;
  if (IsInternetClient(w)) {
    w.services.Peer->SendMessage(w, "CLIENT-2ND-KICK", "");
    return;
  }
  // Any answer but yes leaves the sides unset and the window up. A client has already returned
  // above, so it is not asked.
  if (w.services.Prompt->Ask("Kickoff? Are you sure?", "Kickoff? Are you sure?", MsgButtons::YesNo,
                             MsgIcon::Critical) != MsgYes) {
    return;
  }
  w.play.DefenseSide = w.game.SecondHalfChooser;
  w.play.OffenseSide = OtherSide(w.play.DefenseSide);
  SecondHalfFromKickoff(w);
}

void PutFinishedGameToRest(World& w) {
  // This test must come before PutGameToRest, which sets both coach types to "H".
  if (w.game.PlayoffGame == "Y" && BothComputerCoached(w)) {
    w.services.View->RefreshGameScreen(w);
    w.services.View->DisplayFieldPlayers(w);
    w.screen.FieldImageLoaded = 0;
    w.services.View->RefreshGameScreen(w);
  }
  w.game.GameOverFlag = "Y";
  PutGameToRest(w);
  w.report.ReportFilmOpen = 0;
  w.report.ReportScrolling = 0;
}

void ShowGameOverWindow(World& w) {
  PutFinishedGameToRest(w);
  w.completion.BoxTypeChoice = "SIDEBYSIDE";
  w.services.View->ShowWindow(w, EngineWindow::GameOver);
}

void GameOverExitClick(World& w) {
  PutGameToRest(w);
  if (w.game.PlayoffGame == "Y") {
    // The message takes the city or coach's name from SideTeamHeader, so it must be built before
    // the loop below empties the headers.
    const std::string message = PlayoffMessage(w);
    w.services.Prompt->Tell(message, message);
  }
  w.windows.NewsNeedsRefresh = "Y";
  w.game.GameInProgress = "N";
  w.game.GameDoneProcessed = "Y";
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    s.ExtraStatLines = {};
    s.StatLines = {};
    s.Players = {};
    s.SideTeamHeader = TeamRecord{};
  }
  // AnimatePlay treats a sum of 1 or more for these two as an internet game, so both return to
  // zero.
  w.net.InternetClientSide = 0;
  w.net.InternetHostSide = 0;
  w.game.ScheduledGame = "N";
  w.game.SkipGameDisplay = "N";
  w.services.View->HideWindow(w, EngineWindow::GameOver);
}

}  // namespace tf
