#pragma once
// The end of a game and its files: the end-of-game sequence, the box-score file and its
// printers, the leaders cache, the record book, and the Now Playing pause of the
// scheduled games.

#include <string>

#include "model/World.h"
#include "support/Fault.h"

namespace tf {

// A game's end that could not be written (a full disk, a file that cannot be replaced): the
// league's files and the program's memory are as they were before it, and the game is put to
// rest unrecorded; the text says so and why, for the person, under kGameNotRecordedTitle.
inline constexpr const char* kGameNotRecordedTitle = "Game Not Recorded!";
class GameNotRecorded : public TitledError {
 public:
  explicit GameNotRecorded(const std::string& text) : TitledError(kGameNotRecordedTitle, text) {}
};
// "The game was not recorded: <reason>." and what the league holds: as it was before the game,
// or, when even putting its files back failed, put back at the league's next opening.
std::string GameNotRecordedText(const std::string& reason, bool leaguePutBack = true);
// Whether an update that failed left the league's files put back: no journal of it stays in
// the league folder (one that does is put back when the league is next opened).
bool LeagueFilesPutBack(const World& w);
// The same for the games of a group whose shared commit failed ("The last <games> games were
// not recorded: ..."); one game's is GameNotRecordedText.
std::string GamesNotRecordedText(const std::string& reason, long games, bool leaguePutBack = true);

// The launch of scheduled game `game`, whose record held these coach letters before the launch
// changed any (see UnqueueUnrecordedGame).
void NoteScheduledLaunch(World& w, long game, const std::string& visitorCoach, const std::string& homeCoach);
// A scheduled game that was not recorded is not left queued for a later run: its record goes
// back to unplayed ("U"), with the coach letters it held before its launch when the launch
// noted them (a box's Play makes two computer coaches human), in memory and in its record of
// SKED, written in place (a full disk has room for it). Nothing for a played game; a record of
// SKED that is another game's is left alone; when SKED cannot be read or written, the record
// stays as it is in memory too.
void UnqueueUnrecordedGame(World& w, long game);

void ProcessGameEnd(World& w);                // the whole end-of-game processing, once per game
// Empties both game sides' player tables and team records (the end of a game, and before a
// new game is loaded).
void ReleaseGameTables(World& w);
void PlayerOfGameRating(World& w);            // rates the player PlayerIndex of LoopSide
void RecordBigGames(World& w);
void UpdateLeaders(World& w);
// The leaders cache and its file, record 1 of FbLeaders in the league folder. The read takes
// the file unless the cache already holds all it does and more: a cache set up (marker 99)
// from this very file, which nobody has written since (the games played hidden since then
// are in the cache alone, and a write of them that failed leaves them there). The write
// throws IoError when it cannot write; the cache stays as it is.
void ReadLeadersCache(World& w);
void WriteLeadersCache(World& w);
void UpdateAllTimeRecords(World& w);
void BuildGameSummaryRecord(World& w);

// Box-score files.
void SaveBoxScore(World& w);                  // writes the file BoxFileName
void WriteBoxHeader(World& w);                // records 1 to 4 of the file BoxFileName
void LoadBoxScore(World& w);
void LoadBoxScoreHeader(World& w);

// Printers of the text box score and the stat sheets.
void CollectStatSheetPlayers(World& w);
void ComputeTeamStatTotals(World& w);
void PrintBoxScoreSummary(World& w);
void PrintGameLeaders(World& w);
void PrintPlayList(World& w);
void PrintSideBySidePlayerStats(World& w);
void PrintExpandedPlayerStats(World& w);

// The scheduled games' pause after a play while a hidden game runs.
void CheckNowPlayingPause(World& w);
// Whether the engine's moments call CheckNowPlayingPause: both coaches the computer, the game
// window not shown, and the Now Playing panel set up for this game or the Scheduled Games
// window showing its Live page (where the panel's first refresh sets it up).
bool NowPlayingCheckDue(const World& w);

}  // namespace tf
