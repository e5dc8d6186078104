#pragma once
// Helpers every describer of the play-by-play shares: the draws, the drawn phrases, the
// sides' cities and players, the lineups of the play and the line buffer. Reads of a player,
// a lineup slot or a formation outside its table give nobody (index 0, an empty name, a zero
// statistics line), so a lineup with holes is told with shorter lines rather than a fault.

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/narration/LineBuffer.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Random.h"
#include "support/StringEquals.h"

namespace tf::narr {

// A draw from n (1..n) and the uniform draw, both from the one random source.
inline long Draw(World& w, long n) { return RandomUpTo(*w.program.Random, n); }
inline double Uniform(World& w) { return w.program.Random->Uniform(); }
// 1 in n.
inline bool OneIn(World& w, long n) { return Draw(w, n) == 1; }

// The phrase drawn for category n of this play.
const std::string& Phrase(const World& w, int category);

inline bool ShortPbp(const World& w) { return w.program.BBsetup.ShortPlayByPlay != 0; }
inline bool DisplayOn(const World& w) { return w.game.SkipGameDisplay != "Y"; }

bool ValidSide(int side);
bool ValidPlayer(int index);

// The side's city (trimmed first field of its team record) and nickname.
std::string City(const World& w, int side);
std::string Nickname(const World& w, int side);
inline std::string OffenseCity(const World& w) { return City(w, w.play.OffenseSide); }
inline std::string DefenseCity(const World& w) { return City(w, w.play.DefenseSide); }

// A player's surname, first name and nickname ("" for nobody).
std::string Surname(const World& w, int side, int index);
// The surname as a view into the side's names, for a caller that trims it or copies it on.
std::string_view SurnameView(const World& w, int side, int index);
std::string FirstName(const World& w, int side, int index);
std::string NicknameOf(const World& w, int side, int index);

// A player's records; nobody reads as a blank record.
const PlayerRecord& PlayerOf(const World& w, int side, int index);
const StatLine& StatsOf(const World& w, int side, int index, int line);
const PlayerExtraRecord& ExtrasOf(const World& w, int side, int index);
const PlayerUsageRecord& UsageOf(const World& w, int side, int index);
// The real-life season of a player's line 1.
int SeasonOf(const World& w, int side, int index);
// The tackling rating of a player (the extra record's run-defence rating).
int TacklingOf(const World& w, int side, int index);

// The player in lineup slot 1..11 of the offence's called formation and of the defence's
// formation (0 nobody).
int OffenseSlotPlayer(const World& w, int slot);
int DefenseSlotPlayer(const World& w, int slot);
int DefenseSlotPlayerIn(const World& w, int side, int formation, int slot);
// The lineup slot 1..11 of the offence's called formation holding `player` (0 none).
int OffenseSlotOf(const World& w, int player);
// Formation tables by formation number (0 or "" outside the tables).
int FormationBacks(const World& w);         // running backs of the offence's formation
int FormationReceivers(const World& w);     // wide receivers of the offence's formation
ShortCode OffenseSlotPosition(const World& w, int slot);
ShortCode DefenseSlotPosition(const World& w, int formation, int slot);
int DefenseFormationCount(const World& w, int which);  // 1 linemen, 2 linebackers, 3 backs

// Offence and defence surnames by roster index.
inline std::string OffName(const World& w, int index) { return Surname(w, w.play.OffenseSide, index); }
inline std::string DefName(const World& w, int index) { return Surname(w, w.play.DefenseSide, index); }

// A yard line from the distance to the goal: d, or 100 - d beyond midfield.
inline int FoldYardLine(int d) { return d > 50 ? 100 - d : d; }
// m:ss of a count of seconds.
std::string ClockText(long seconds);
// A whole number as text without blanks.
std::string Num(long v);

bool StartsWith(std::string_view s, std::string_view prefix);
using tf::IsOneOf;
bool EndsWith(std::string_view s, std::string_view suffix);
// "he" when the line begins with the passer's name or its trimmed text ends with it, else
// the passer's name: it keeps the passer's name off consecutive lines.
std::string PasserReference(const World& w, std::string_view line);

// The defender covering the ball carrier (0 none), and whether he blitzes on this play.
int AssignedDefender(const World& w);
bool AssignedDefenderBlitzes(const World& w);
// A short or medium call (or a long one, 1 in 2, the draw always made) on a route a defender
// can jump: out, cross, slant, in or hitch.
bool JumpableRoute(World& w);
// Two players come down with the ball: the lines up to the ruling, which names the winner
// `ruling` ("ruled a catch!", "ruled an interception!").
void DescribeSimultaneousCatch(World& w, const std::string& ruling);

// The home side is side 2.
inline bool HomeOffense(const World& w) { return w.play.OffenseSide == 2; }
inline bool HomeDefense(const World& w) { return w.play.DefenseSide == 2; }

}  // namespace tf::narr
