#pragma once
// The league's played games as the report windows list them, and the parts of a game's box
// file they read: its week and its stored text lines.

#include <functional>
#include <string>
#include <vector>

#include "model/World.h"

namespace tf {

struct PlayedGame {
  std::string Text;     // "Week 5 Northtown 17 Southport 21"
  std::string BoxFile;  // "BOX" + number + ".BOX"
  int Week = 0;
  int Team = 0;         // the team of the game's first SCORES line (the visitor)
  int Opponent = 0;
};

// One entry per game from the first of its two SCORES lines, newest game first; only the games
// `include` keeps when it is given.
std::vector<PlayedGame> PlayedGameList(const World& w, const std::function<bool(const GameScoreRecord&)>& include = {});

// The week a box file's header holds (LoadBoxScoreHeader of the league folder's file); the
// game's header is left loaded.
int BoxFileWeek(World& w, const std::string& boxFile);
// The box file's 500 stored text lines of 100 characters (blank lines for a missing file).
std::vector<std::string> BoxFileTextLines(const World& w, const std::string& boxFile);

// The last schedule game (in schedule order) that `match` accepts; 0 when none.
long LastScheduleGame(const World& w, const std::function<bool(const ScheduleGameRecord&)>& match);
// Summary line n (1..12) of a schedule game: rushing, receiving, passing, defence, injuries and
// the rest, two lines each, the visitor's first; 100 characters.
std::string GameSummaryLine(const World& w, long game, int n);

}  // namespace tf
