#pragma once
// The league rules record and its file "FbRules" in the league folder.

#include <cstddef>
#include <string>

#include "model/World.h"

namespace tf {

constexpr std::size_t kRulesRecordLength = 32000;
inline constexpr const char* kRulesFileName = "FbRules";

// Reads the league rules, stores the default of every rule whose marker lacks its value,
// derives the era-dependent rules and the derived globals (league folder name, photo
// height factor, active roster limit, player photo folder) and saves the record. Does
// nothing while a game is in progress or this machine is an internet game's client.
// Throws IoError when the rules file cannot be read or written.
void LoadRules(World& w);

// The game-day active roster limit the rules' "Game Day Roster Limit" sets: 100 for no limit
// (0, or the window's "No limit" entry, stored as 14).
int ActiveRosterLimitOf(const LeagueRulesRecord& r);

// The league's name is the rules file's text (Windows-1252), upper-cased at every load. A league
// without a name of its own is named after its folder; that name is the disk's (UTF-8) and goes
// into the file in the file's code page, or, where the code page cannot hold it, as the disk
// names it.
std::string LeagueNameFromFolder(const std::string& folderName);
// The league's name as the desktop shows it (UTF-8).
std::string LeagueNameShown(const World& w);

// Writes LeagueRules as record 1 of FbRules in the league folder, the rest of the record
// zero, through a temporary file renamed over the old one. Throws IoError; on failure the
// old file is unchanged.
void SaveRules(World& w);

// Sets the twelve penalty options and the four special situations from the season year
// and the league type.
void SetRulesForSeasonYear(World& w);

// Warns before a roster change when the rules come from another edition. Leaves the answer
// in MsgAnswer (MsgYes when the stamp already matched); the caller goes on only on Yes.
void CheckLeagueEditionStamp(World& w);

}  // namespace tf
