#pragma once
// What the four kicking plays share: the one random source, the players of a side read
// safely by roster slot, the narration buffer, team texts and the clock texts.

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/World.h"
#include "support/StringEquals.h"

namespace tf::kicks {

// R(n): a whole number 1..n from the program's one source.
long Draw(World& w, long n);
// A fresh uniform draw in [0, 1).
double Rnd(World& w);

// The play is shown on the game screen.
bool DisplayOn(const World& w);
bool InternetHost(const World& w);
bool InternetClient(const World& w);

// A player's records by side and roster slot. A slot outside 1..100 (an empty role) reads as
// a blank record, and what is written to it is thrown away, so an unfilled role never
// stops a kick.
PlayerRecord& Player(World& w, int side, int slot);
StatLine& Line(World& w, int side, int line, int slot);
PlayerRatingsRecord& Ratings(World& w, int side, int slot);
PlayerExtraRecord& Extras(World& w, int side, int slot);
PlayerUsageRecord& Usage(World& w, int side, int slot);
std::string Surname(const World& w, int side, int slot);      // trimmed
std::string DisplayName(const World& w, int side, int slot);  // trimmed
std::string ShortNameOf(World& w, int side, int slot);        // right-trimmed
bool IsSlot(int slot);

// The season year of a stat line (its year byte + 1850).
int SeasonOf(const StatLine& line);
// The era tables' league row of a player: 0 counts as 1, above 2 as 2.
int EraRow(int leagueCode);
// A season year kept inside the era tables' years.
int EraYearIn(int year);

// Available for the game: on the side's team, not preset inactive, not out for weeks or
// plays, not inactive for the game day.
bool Available(World& w, int side, int slot);

using tf::IsOneOf;

// The team of a side.
TeamRecord& Team(World& w, int side);
std::string City(World& w, int side);           // trimmed
std::string City15(World& w, int side);         // as stored, 15 characters
std::string Abbrev(World& w, int side);         // as stored, 3 characters
int GamesPlayed(World& w, int side);            // wins + losses + ties
TeamMiscRecord& Misc(World& w, int side);
GamePlanRecord& Plan(World& w, int side);

// The narration buffer: the next line (PbpLineCount + 1, never past the buffer's last line)
// and the current line.
void NextLine(World& w, const std::string& text);
void SetLine(World& w, const std::string& text);
std::string& CurrentLine(World& w);
void SetLineTeam(World& w, int line, int team);

// Clock texts: "m:ss" of the quarter clock, and that right-aligned in n characters.
std::string ClockMinSec(long seconds);
std::string ClockRight(long seconds, int n);

// The known kick blockers the team loader marked on a side (its KickBlockerCount).
int KickBlockers(const World& w, int side);
bool KnownKickBlocker(const World& w, int side, int slot);

// The play being resolved (PlayCount + 1, kept inside the per-play tables).
int PlayIndex(const World& w);

// The running score of the scoring summary: side 1 right-aligned in 2, "-", side 2.
std::string ScoreText(const World& w);
// The scoring line of a loose ball run in for a touchdown on a kick by `side`'s recoverer: a
// fumble recovery, or after a block the kick's return (`blockedReturn`, " blk punt ret ") with
// its yards.
std::string KickFumbleTouchdownLine(World& w, int side, bool afterBlock, const char* blockedReturn);
// The drive's summary line: a play of the drive (its first one opens the drive), and the
// line's ending once DriveResultText is set.
void AdvanceDrive(World& w, long gain);
void RewriteDriveLine(World& w);
// Narration phrase `category` of the phrase table, or `fallback` when it is empty.
std::string Phrase(const World& w, int category, const std::string& fallback);

// How much shorter kickers of a season kicked than those of 2000 and later: 13 up to 1929,
// falling to 0.
int KickingEraStep(int season);

// A foul before the snap stopped the kick: the summary entry names it (the fouling team's
// abbreviation trimmed when asked), the film record shows the penalty line as the kick's
// record, the offence keeps the ball and the play ends.
void EndKickOnPreSnapFoul(World& w, int kicking, int fouling, bool trimFouling);

// The kick turned into a scrimmage play, which logs the play itself: the kick's film record
// and summary entry are taken back, so the play appears once in the film.
void WithdrawKickEntry(World& w);

// The run-off before a kick's snap while the clock runs (side: the kicking team, credited
// with the seconds): 0 when the kick goes on, 1 when the run-off stopped at the two-minute
// warning (the clock is then stopped), 2 when the clock ran out.
int KickRunoffBeforeSnap(World& w, int side);

// The kick never gets off when the run-off reached the two-minute warning or the end of the
// period: `line` (and the warning) is told, the summary entry says why, the clock and the
// period are brought up to date and the offence calls again. `restart` empties the play's
// narration first; `checkReturning` lets players coming back rejoin before it is shown.
bool KickStoppedBeforeSnap(World& w, int side, const std::string& line, bool restart, bool checkReturning);

// A kicker's or punter's allowance of real games missed for an injury, against the games the
// replayed season has cost him so far (`missed`); also sets the side's TeamGamesPlayed. The
// kickoff raises the allowance to the durability figure, the punt and field goal cap it.
double InjuryAllowance(World& w, int side, int slot, bool raiseToDurability, double& missed);

// The scheduled games' Now Playing panel after a kick, when a computer game runs unseen.
void NowPlayingCheck(World& w);

// Halves to even, into a whole number.
long RoundEven(double v);

}  // namespace tf::kicks
