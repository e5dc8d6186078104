#pragma once
// The league-wide player table the player database reads: every player of every team's roster
// file, then every free agent, each with his whole block and usage record, his team's text and
// slot. LoadDataForDatabaseReports fills it before the database window opens; it stays until
// something clears DatabaseLoaded (WindowFlags) and a database opener loads it again.

#include <string>
#include <vector>

#include "data/PlayerFiles.h"
#include "model/World.h"

namespace tf {

inline constexpr int kFreeAgentTeamSlot = 999;
inline constexpr long kMaxDatabaseTeamPlayers = 25000;

// One player of the table: league player number n is entry n - 1.
struct DatabaseEntry {
  PlayerBlock Block;
  // The team's abbreviation; a free agent's " * ", or his former team followed by "*".
  std::string TeamText;
  int TeamSlot = 0;  // 1..192, 999 for a free agent
};

struct DatabaseTables {
  std::vector<DatabaseEntry> Players;
  // 0 normal; 1 while the window sets its controls from the settings; 99 after the window
  // opened the player card or its report (its next activation skips its set-up).
  int DatabaseDisplayLock = 0;

  long LeaguePlayerCount() const { return static_cast<long>(Players.size()); }
  const DatabaseEntry& Player(long n) const { return Players.at(static_cast<std::size_t>(n - 1)); }
  DatabaseEntry& Player(long n) { return Players.at(static_cast<std::size_t>(n - 1)); }
};

// The setup record's remembered choices of the database window.
U8& DatabaseStatLine(SetupRecord& s);
U8& DatabaseTeamChoice(SetupRecord& s);
U8& DatabaseReport(SetupRecord& s);
U8& DatabasePosition(SetupRecord& s);
U8& DatabaseFreeAgents(SetupRecord& s);
U8& DatabaseShowPositions(SetupRecord& s);
U8& DatabaseShowAge(SetupRecord& s);
U8& DatabasePrintMax(SetupRecord& s);
U8& DatabaseShowValue(SetupRecord& s);
U8& ShowFumbles(SetupRecord& s);

// Stores the report a caller asked for (DatabaseStartCategory above 0) and, unless the table
// holds the league (DatabaseLoaded 1), fills it: the teams re-saved first when a sampled team
// is in an older layout or the league was never re-saved, then the team players slot by slot,
// then the free agents; the league is loaded again at the end.
void LoadDataForDatabaseReports(World& w, DatabaseTables& tables);

}  // namespace tf
