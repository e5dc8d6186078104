#pragma once
// Posting an exchanged game into the league: once the game import has read a game file with
// the box-score reader and passed its checks, the game goes into the two teams' season
// records and totals, every player's replayed statistics and tallies, the scouting history,
// the game highs, the score lines, the schedule's game texts and the playoff bracket.
//
// The steps change the league's files through the writers of the data layer; the import runs
// them under one WriteJournal, so that the posting counts as one update.

#include <memory>
#include <string>

#include "model/World.h"

namespace tf {

// The exchanged game as the box-score reader left it, kept aside before the league's teams
// are loaded into the two sides (a team load starts its side afresh): each side with its
// players' game lines, split records and game totals, the two teams' settings records as the
// box carried them (the box copies), each side record's time of possession and the head's
// week and internet mark.
struct ImportedBox {
  ImportedBox();
  ~ImportedBox();
  ImportedBox(ImportedBox&&) noexcept;
  ImportedBox& operator=(ImportedBox&&) noexcept;

  const Side& GameSide(int side) const { return side == 1 ? *visitor_ : *home_; }
  Side& GameSide(int side) { return side == 1 ? *visitor_ : *home_; }

  BySide<TeamMiscRecord> Misc{};
  BySide<long> PossessionSeconds{};
  std::string Internet = "N";
  int Week = 0;

 private:
  std::unique_ptr<Side> visitor_;
  std::unique_ptr<Side> home_;
};

// Takes the game of both sides and the box copies of the teams' settings records, as the
// box-score reader left them in the world.
ImportedBox TakeImportedBox(const World& w);

// The posting of the game, in order: each team loaded into its side and its settings record
// given the game; home, division and conference records; the players; won-lost-tied and
// streaks; the two score lines; the internet record; the team season totals; the power
// rating; the scouting entries; the game highs; both teams saved. gameNumber names the game's
// score lines and box file.
void PostImportedGame(World& w, const ImportedBox& box, long gameNumber);

// The schedule game SkedGameIndex's leader texts: rushing, receiving and passing leaders and
// the performance of the game, over both sides' players.
void WriteImportedGameLeaders(World& w);

// The bracket game PlayoffGameNumber of the bracket the two teams meet in: its scores,
// winner and game number, and the winner moved on (the brackets loaded and saved around it).
void PostImportedBracket(World& w, long gameNumber);
// The bracket (1..5) the game belongs to: the last in which a game has the visitor in its
// visitor slot and the home team in its home slot; 1 when none.
int ImportedBracketIndex(const World& w);

// The steps one by one, for the tests.
namespace posting {
void AddBoxTeamSettings(World& w, int side, const ImportedBox& box);  // step 1, 2 to 5
void PostGameRecords(World& w);                                       // step 2
void PostPlayers(World& w, int side);                                 // step 3
void PostWonLost(World& w);                                           // step 4
void AppendImportedScoreLines(World& w, int week, long gameNumber);   // step 5
void PostInternetRecord(World& w, const std::string& internet);       // step 6
int ConferenceGroupOf(int slot);
}  // namespace posting

}  // namespace tf
