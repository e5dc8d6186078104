#pragma once
// The reports a coach can look at during a game, each written to the league's report work
// file and shown through the report display: the box score so far, the play-by-play list and
// the injury list of both teams. The game window stays open underneath.

#include <string>
#include <vector>

namespace tf {

struct World;

// The box score of the game so far ("BOXSCORE"); at the very start of the game a beep only.
void BoxScoreView(World& w);
// The game's play list ("FINEPRINT"); nothing at the very start of the game.
void PbpView(World& w);
// Both teams' injured players (the empty kind).
void GameInjuryReport(World& w);
// The injury report's lines: the title, then one line an injured player, visitors first.
std::vector<std::string> InjuryReportLines(const World& w);
// The box text as the report shows it: every line of 100 characters up to the first that
// begins "GAME" (in any case) or the box file's end marker, at most 500.
std::vector<std::string> BoxReportLines(const std::vector<std::string>& boxLines);

}  // namespace tf
