/*
 * Lists the played games from the score lines and reads the parts of a game that report windows
 * show. A caller passes an entry's BoxFile to BoxFileWeek or BoxFileTextLines, and can use
 * LastScheduleGame to find the schedule number that GameSummaryLine needs. BoxFileWeek changes the
 * shared world; the other functions take it as const.
 */
#include "leaguereports/PlayedGames.h"

#include "data/Folders.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/gamescreen/window/InGameReports.h"
#include "season/ScoreLines.h"
#include "support/Numbers.h"

namespace tf {

std::vector<PlayedGame> PlayedGameList(const World& w, const std::function<bool(const GameScoreRecord&)>& include) {
  const std::vector<GameScoreRecord> lines = ReadScoreLines(w);
  std::vector<PlayedGame> games;
  const auto city = [&w](int slot) { return slot >= 1 && slot <= kTransferSlot ? Trim(w.league.CityNames[slot]) : ""; };
  // Lines come in pairs, and k visits the first of each: 8 lines give records 7, 5, 3 and 1, at
  // indexes 6, 4, 2 and 0.
  for (long k = static_cast<long>(lines.size()) - 1; k >= 1; k -= 2) {
    const GameScoreRecord& r = lines[static_cast<std::size_t>(k - 1)];
    if (include && !include(r)) continue;
    PlayedGame g;
    g.Week = r.ScoreWeek;
    g.Team = r.ScoreTeam;
    g.Opponent = r.ScoreOpponent;
    g.BoxFile = "BOX" + std::to_string(r.ScoreBoxNumber.Get()) + ".BOX";
    g.Text = "Week" + Str(g.Week) + " " + city(g.Team) + Str(r.ScoreTeamPoints.Get()) + " " + city(g.Opponent) +
             Str(r.ScoreOpponentPoints.Get());
    games.push_back(std::move(g));
  }
  return games;
}

int BoxFileWeek(World& w, const std::string& boxFile) {
  w.completion.BoxFileName = boxFile;
  LoadBoxScoreHeader(w);
  ReturnToProgramFolder(w);
  return w.scratch.CurrentWeek;
}

std::vector<std::string> BoxFileTextLines(const World& w, const std::string& boxFile) {
  return StoredBoxLines(InLeagueFolder(w, boxFile));
}

long LastScheduleGame(const World& w, const std::function<bool(const ScheduleGameRecord&)>& match) {
  long found = 0;
  for (long g = 1; g <= w.league.SkedGameCount; ++g)
    if (match(w.league.Schedule[g])) found = g;
  return found;
}

std::string GameSummaryLine(const World& w, long game, int n) {
  // Line n is stored at index n - 1. A 0 from LastScheduleGame means no match and must not be
  // passed as game.
  std::string line = w.league.ScheduleCompanions[game].StatisticsLines[n - 1].Raw();
  for (char& c : line)
    if (c == '\0') c = ' ';
  return line;
}

}  // namespace tf
