#pragma once
// The injury lines of a game: the box-score injury report of each side and the league's
// injury history file, as the injury procedures build them. Internal to the rules code.

#include <string>

#include "model/World.h"

namespace tf::rules {

// A box-score injury report line of `side`, in-game form: the quarter, the clock, the team's
// abbreviation and the surname in 25 characters, then the status.
void AddInGameReportLine(World& w, int side, int p, const std::string& status);
// The late-scratch form ("   Pre") and the post-game form ("   Post "), both with "Out".
void AddLateScratchReportLine(World& w, int side, int p);
void AddPostGameReportLine(World& w, int side, int p);

// The first 40 characters of a history line for player p of `side`: "Game ", the game
// number in two, a blank, the moment (9 characters, more from quarter 10 on), the city in 15,
// a blank, the name in 20 and a blank.
std::string HistoryLineHead(const World& w, int side, int p, const std::string& moment);

// The injury a history line records: its length in games (an injury before or during the
// game counts this game; 0 for one that does not end it) and whether it came after the game.
struct HistoryInjury {
  long Games = 0;
  bool AfterGame = false;
};

// Appends one line to the league's injury history file, keeps it in the game's notes (at most
// 50) and counts the injury in the developer counters.
void WriteHistoryLine(World& w, const std::string& line, HistoryInjury injury);

}  // namespace tf::rules
