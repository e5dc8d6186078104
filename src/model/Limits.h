#pragma once
// Capacities of the league and of a game that the state structs and the records share.

namespace tf {

constexpr int kEditionYear = 2023;
constexpr int kMaxTeams = 192;
constexpr int kTransferSlot = 193;
constexpr int kPlayersPerTeam = 100;
// A game side's player tables hold one slot past the team's 100: the scratch slot into which
// the draft and the player database copy one free agent for the player card and the salary
// figures. It is never one of the team's players: team loads, saves and lineups cover 1..100.
constexpr int kFreeAgentSlot = 101;
constexpr int kSideSlots = kFreeAgentSlot;
constexpr int kMaxParks = 3000;

// A game: its sides, narration lines and the numbering of its plays.
constexpr int kGameSides = 2;             // 1 visitor, 2 home
constexpr int kAllSides = 4;              // 3 and 4: the play-analysis board and scratch
constexpr int kNarrationLines = 49;       // lines of one play's narration
constexpr int kMaxPlayCount = 300;        // PlayCount never passes it
constexpr int kMaxPlayNumber = kMaxPlayCount + 1;  // the play being resolved is PlayCount + 1
constexpr int kPlayLogRecords = 251;      // plays after the 250th overwrite record 251
constexpr int kSummaryLines = 300;        // play-summary lines (plays and headings)
constexpr int kGameCallEntries = 150;     // offensive and defensive call entries per side
constexpr int kDriveLines = 50;
constexpr int kHighlightLines = 50;

}  // namespace tf
