#pragma once
// The main window's "Resume Game": a saved situation chosen from the league folder's list is
// taken up again where it stopped, and the game window goes on with it.

#include <functional>

#include "model/World.h"

namespace tf {

enum class ResumeOutcome {
  NotChosen,   // the list was left without a choice
  Refused,     // a corrupt file or a completed game: told, and no game is in progress
  Resumed,     // the game is restored and the game window shown
};

// `chooseSavedGame` shows the saved-game list (RESUMECHOICES), which leaves the chosen name
// in BoxFileName.
ResumeOutcome ResumeSavedGame(World& w, const std::function<void()>& chooseSavedGame);

// The situation the game goes on from: a defence's call, a return or a try's side is taken up
// from the call that comes first (the offence, the kickoff, the extra point).
std::string ResumedSituation(const std::string& saved);

// The starting-quarterback chart of each side that uses it: this game's starter becomes the
// quarterback of offensive formations 1..12 when he is able to play.
void ApplyStartingQbChart(World& w);

}  // namespace tf
