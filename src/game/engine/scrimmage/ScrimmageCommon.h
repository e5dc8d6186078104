#pragma once
// What the steps of the scrimmage play share: the one random draw, the sides' names and
// players as the narration and the summary lines use them, and guarded access to the
// lineups and the play's own tables, so that an empty slot or an odd formation number
// never stops a game.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "model/World.h"

namespace tf::scrimmage {

// R(n): one draw of the program's random source, a whole number 1..n (inline: the steps draw
// throughout every play).
inline long R(World& w, long n) { return RandomUpTo(*w.program.Random, n); }

// Narration line colours.
constexpr int kPlainLine = 0;
constexpr int kActingTeamLine = 1;
constexpr int kNeutralLine = 99;
inline int SideColours(int side) { return 100 + side; }

bool IsGameSide(int side);
bool IsComputer(const World& w, int side);
bool DisplayOn(const World& w);
bool CollegeLeague(const World& w);
bool HighSchoolLeague(const World& w);
// The clock stops at the two-minute mark: outside high-school and college rules, in the
// second and fourth quarters and the overtime periods 5 to 7.
bool TwoMinuteWarningRule(const World& w);

// Team texts of a side: the city trimmed, the abbreviation as stored (three characters,
// blank-padded) and trimmed.
std::string City(const World& w, int side);
std::string Abbreviation(const World& w, int side);
std::string TrimmedAbbreviation(const World& w, int side);
bool DraftLeagueTeam(const World& w, int side);

// The player in a slot of a side's lineup for a called formation; 0 when the formation,
// the slot or the side lies outside the tables.
int OffensePlayer(const World& w, int side, int formation, int slot);
int DefensePlayer(const World& w, int side, int formation, int slot);
// The offence's player in a slot of the called formation.
int OffenceSlotPlayer(const World& w, int slot);
// The position of a slot of a formation (blank outside the tables).
ShortCode OffenseSlotPosition(const World& w, int formation, int slot);
ShortCode DefenseSlotPosition(const World& w, int formation, int slot);
// Counts of the formation tables (0 outside them).
int FormationBacks(const World& w, int formation);
int FormationReceivers(const World& w, int formation);
int FormationLinemenOf(const World& w, int formation);
int FormationBacksOfDefence(const World& w, int formation);

// A player of a side: whether the index names a roster slot, his surname (untrimmed as
// loaded) and the records the steps read; a slot outside the roster reads as nobody.
bool IsRosterSlot(int player);
std::string Surname(const World& w, int side, int player);
std::string FirstName(const World& w, int side, int player);
// The same as views into the roster, for texts written piece by piece.
std::string_view SurnameView(const World& w, int side, int player);
std::string_view FirstNameView(const World& w, int side, int player);
std::string PenaltyMark(const World& w, int side, int player);
// +1.5 for a player often penalised ("-"), -1.5 for one rarely penalised ("+"), else 0.
double DisciplineMark(const World& w, int side, int player);
int CatchRating(const World& w, int side, int player);
int CoverRating(const World& w, int side, int player);

// The team's season and game tallies (TeamMisc of the side's team); nullptr when the side
// holds no team.
TeamMiscRecord* TeamTallies(World& w, int side);

// Time of possession of the side's team in this game.
void AddPossessionTime(World& w, int side, double seconds);

// The play being resolved in the per-play tables (PlayCount + 1, kept inside the tables).
int PlayNumber(const World& w);

// The play-summary entry of the play (SummaryLineCount), or nullptr when none is open.
PlaySummaryRecord* CurrentSummaryEntry(World& w);
// The play's film record (FilmRecordCount), or nullptr when none is open.
PlayLogRecord* CurrentFilmRecord(World& w);

// The narration buffer: cleared, and a line added with its colour; a full buffer keeps its
// lines and drops the new one.
void ClearNarration(World& w);
void AddLine(World& w, const std::string& text, int colour);

// The between-play runoff of the offence's tempo (0 for a tempo outside the table).
double TempoRunoff(const World& w);
// The runoff options are emptied when the clock stops for good before the snap.
void EmptyRunoffOptions(World& w);

bool OneOf(std::string_view value, std::initializer_list<std::string_view> codes);

// The value a code stands for in a table of {code, value} pairs, or the fallback.
template <typename T, std::size_t N>
T Lookup(const std::pair<const char*, T> (&table)[N], std::string_view code, T fallback) {
  for (const auto& [key, value] : table)
    if (code == key) return value;
  return fallback;
}

// A draft-league offence's foul odds grow player by player over the eleven of the called
// formation by his discipline mark times the weight of his slot's position (a slot of
// another position weighs as the slot before it), rounding after each player. On a pass
// the target's weight w may count as 3w + 3.
using PositionWeights = std::pair<const char*, int>[7];
int AddOffenceMarks(const World& w, int odds, const PositionWeights& weights, bool passTargetWeighsMore);
// Capital first letter, the rest in lower case ("SWEEP" gives "Sweep").
std::string Capitalized(std::string_view text);

}  // namespace tf::scrimmage
