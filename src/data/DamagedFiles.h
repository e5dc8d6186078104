#pragma once
// The league files the program cannot do without, checked when the league opens and when a
// team or the schedule loads: a file that is missing, or shorter than what the league's own
// counts say it holds, is damaged (cut short or deleted from outside). Read, it would give a
// league of empty records (a roster of two players, a schedule of one week, four teams of
// thirty-two), and the next save would write that back over what was left, so the loader that
// finds one tells the person by name and refuses every write in the league folder
// (RefuseWritesIn, support/RecordIO.h) until the file is whole again; the league's opening and a
// team's load then load nothing of it (the schedule is read as the format reads it).
//
// What the counts say, file by file:
//   CITY      a record for every slot whose TEAMS record names a team
//   TEAMS     a record for every slot CITY names (a used slot) whose roster file is there
//   TEAMMISC  a record for every used slot whose team the saver has written (its header
//             stamped with the roster format 2004)
//   FB3.t     for each such team, the 800 records of its layout (a team being made, not yet
//             saved, and the older layout have no count of theirs: they read as zeros)
//   SKED      whole records only: the last one holds at least the bytes a game uses (342); and
//             it is there, with games, when SKED2 holds companions
//   SKED2     a companion for every played game of SKED (the last one at least the 7064 bytes
//             one uses; an unplayed game's the loader makes)
//   FbRules   its one record whole (32000 bytes), and there when the league has a team
//   the setup its one record whole (10000 bytes), when there (a first start has none)
// Every other file of a league may be shorter or missing (its records read as zeros, and its
// loader makes the defaults): those stay as they are.

#include <optional>
#include <string>

#include "model/World.h"

namespace tf {

inline constexpr const char* kDamagedFileTitle = "Damaged League File!";

// "<path> is damaged or missing; restore it from a backup"
std::string DamagedFileText(const std::string& path);

// The first damaged file of the league folder (the team names, the team files, the rosters,
// the schedule), given the slot names and team headers read from it; nothing when every one
// is whole. The rules are the rules loader's, which the league's opening runs next.
std::optional<std::string> FindDamagedLeagueFile(const World& w, const Arr<std::string, 1, kTransferSlot>& names,
                                                 const Arr<TeamRecord, 1, kMaxTeams>& headers);
// The files the load of one team needs: its header and settings record, and its roster file
// (a team whose header and slot name are both blank is no team: nothing is needed). Nothing is
// needed while a league's teams are being made (League::TeamsBeingMade), whose commands write
// a team's files one after another.
std::optional<std::string> FindDamagedTeamFiles(const World& w, int team, const TeamRecord& header);
// SKED and SKED2.
std::optional<std::string> FindDamagedScheduleFiles(const World& w);
// The rules (FbRules) of a league with a team (TEAMS names one), and the setup file of the
// program folder.
std::optional<std::string> FindDamagedRulesFile(const World& w);
std::optional<std::string> FindDamagedSetupFile(const World& w);

// What a loader does with a damaged file: every write in `where` (the league folder, or the
// setup file alone) is refused, naming it; and the refusal a file had is lifted once it is
// found whole again.
// RefuseWritesOver is true when the person has not yet been told of this file (it was not
// refused already).
bool RefuseWritesOver(const std::string& where, const std::string& damagedFile);
void NoteFileWhole(const std::string& path);
// A team's load lifts the refusal of the league folder when the file it names is a team's
// roster file that is whole again (restored from a backup while the program runs); a refusal
// for any other file waits for the league's next opening or the next check below.
void RecheckRefusedRosterFile(const World& w);

// The check a window kept open runs before each of its commands that writes into the league:
// every file the league cannot do without, as the league's opening checks them (the team
// names, the team files, the rosters, the schedule and the rules as the disk holds them now:
// a file may be cut, deleted or put back while the window shows). A damaged file is refused as
// the loaders refuse it and named; a refusal of the league folder whose file is whole again
// is lifted.
struct LeagueFilesCheck {
  std::optional<std::string> Damaged;  // the first damaged file, its writes refused
  bool Lifted = false;                 // a refusal of the league folder was lifted
};
LeagueFilesCheck RecheckLeagueFiles(const World& w);
// Whether every write into the league folder is refused now (a damaged file of the league).
bool LeagueWritesRefused(const World& w);

}  // namespace tf
