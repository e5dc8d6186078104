#pragma once
// The game's state as it travels from the host to the client: the whole game at the start
// (GAME-COMING with the fatigue meters and the scouting history after it), the play box
// before each call (PLAYBOX), the scoreboard, and the lineups each machine sends of its own
// side (LINEUP). The host builds each message from its state; the receiver checks the whole
// message first (every side, formation, roster slot and text) and applies it only when all
// of it passed, so a message that fails changes nothing (MessageRefused names the field).
//
// Fields the messages carry that this program keeps nowhere (the last call's lineups, a
// pending timeout, the point-spread caption of the pre-game window) travel as zero or blanks
// and are not read.

#include <string>
#include <string_view>

#include "internet/RecordBytes.h"
#include "model/World.h"

namespace tf::net {

// ---- host --------------------------------------------------------------------------------
// GAME-COMING: the header, both teams' settings, coach, game-plan and team records and every
// player slot of both sides. The coach records go with every password field blanked: the
// client never checks a password, and a password must not leave the machine.
std::string BuildGameComing(World& w);
std::string BuildFatigueMeters(const World& w);
std::string BuildScouting(const World& w);
// PLAYBOX: nothing ("") once the game is over. A negative point spread is set to 0 first.
std::string BuildPlayBox(World& w);
// SCOREBOARD: nothing once the game is over; a negative distance is set to 0 first.
std::string BuildScoreboard(World& w);
// LINEUP of the sender's own side (1 or 2; "" for any other).
std::string BuildLineup(const World& w, int side);

// ---- client ------------------------------------------------------------------------------
// Installs a received GAME-COMING as the client's own game (the client's set-up of the game,
// without the windows it shows afterwards).
void InstallGame(World& w, std::string_view message);
void InstallFatigueMeters(World& w, std::string_view message);
void InstallScouting(World& w, std::string_view message);
// Installs a received PLAYBOX and runs the client's own between-plays controller, which opens
// the box for the situation (or the waiting cover when it is the opponent's call).
void InstallPlayBox(World& w, std::string_view message);
void InstallScoreboard(World& w, std::string_view message);

// ---- both --------------------------------------------------------------------------------
// A place a message fills with a roster slot of the side: refused (MessageRefused, by `r`) unless
// the slot holds a player of the side's team; where `mayBeEmpty`, 0 (nobody) is taken too.
void CheckNamedPlayer(const RecordReader& r, const Side& s, int slot, std::string_view place, bool mayBeEmpty = false);
// A LINEUP from the other machine, applied to the other machine's side (nothing when that
// side is not 1 or 2).
void ApplyLineup(World& w, std::string_view message, int side);

// Whose call it is: sets InternetMyTurn ("Y" 1, "N" 0) from the situation and this machine's
// side; on its own turn the play clock is set up, otherwise the cover tells the person the
// opponent is calling and the play clock stops.
void ShowTurnStatus(World& w);

}  // namespace tf::net

namespace tf::net {

// PLAYBYPLAY: the play as the host presents it, its narration lines (at most the 49 the
// narration keeps), their sound codes and the play's result fields. The client installs it,
// presents it with its own presentation and confirms twice (the session sends the receipt).
std::string BuildPlayByPlay(World& w);
void InstallPlayByPlay(World& w, std::string_view message);

// UPDATESPECIAL: the game lines of a kick's five players (slot 0 carries no one).
void InstallSpecialUpdate(World& w, std::string_view message);
// SPECIAL-INJURY: the player hurt on a kick.
void InstallSpecialInjury(World& w, std::string_view message);

// WEATHER: the game's weather and park.
std::string BuildWeather(const World& w);
void InstallWeather(World& w, std::string_view message);

}  // namespace tf::net
