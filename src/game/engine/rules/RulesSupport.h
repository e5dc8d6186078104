#pragma once
// Small helpers the game-rules procedures share: the random draws, the lineups and
// formation tables read with their bounds checked, player names and positions, and the
// narration buffer. Internal to the rules code.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/rosters/LineupRules.h"
#include "model/World.h"

namespace tf::rules {

using lineups::IsOneOf;
using lineups::PlanOf;
using lineups::SeasonGamesOfYear;

// One RandomUpTo(n) of the program's source, and one uniform value 0 <= u < 1. Inline: the
// rules draw thousands of times a game, and a call of its own cost each draw a third again.
inline long Draw(World& w, long n) { return lineups::Draw(w, n); }
inline double Uniform(World& w) { return w.program.Random->Uniform(); }
// "One in n": RandomUpTo(n rounded half to even) is 1.
bool OneIn(World& w, double n);

// A roster slot 1..100, a side 1..4, a game side 1..2.
inline bool IsPlayer(long p) { return p >= 1 && p <= kPlayersPerTeam; }
inline bool IsSide(long s) { return s >= 1 && s <= 4; }
inline bool IsGameSide(long s) { return s == 1 || s == 2; }

// The other side of a game (1 <-> 2) or of the analysis board (3 <-> 4).
int OtherSide(int side);

// The roster slot a lineup slot holds; 0 when the side, lineup or slot lies outside its table.
int OffensePlayer(const World& w, int side, int formation, int slot);
int DefensePlayer(const World& w, int side, int formation, int slot);

// Slot positions and formation counts; blank or 0 outside the tables.
ShortCode OffenseSlotPosition(const World& w, int formation, int slot);
ShortCode DefenseSlotPosition(const World& w, int formation, int slot);
int RunningBacksOf(const World& w, int formation);
int WideReceiversOf(const World& w, int formation);
int TightEndsOf(const World& w, int formation);
int LinemenOf(const World& w, int formation);
int LinebackersOf(const World& w, int formation);
int DefensiveBacksOf(const World& w, int formation);

// The game plan of a side's team (nullptr when none), and a called formation with a flex
// formation (1 or 2) mapped through it.
const GamePlanRecord* PlanOfSide(const World& w, int side);
int MappedOffenseFormation(const World& w, int side, int formation);
int MappedDefenseFormation(const World& w, int side, int formation);

// The player's surname with trailing blanks removed, and his trimmed positions.
std::string Surname(const World& w, int side, int p);
ShortCode OffPositionOf(const World& w, int side, int p);
ShortCode DefPositionOf(const World& w, int side, int p);

// Whether roster slot p of the side holds a player of the side's team. Inline: the injury
// check and the reserve counts ask it for every roster slot.
inline bool OnSideTeam(const World& w, int side, int p) {
  return IsSide(side) && IsPlayer(p) && w.sides[side].Players[p].PlayerTeam == w.sides[side].SideTeamNumber;
}

// Adds a narration line with its colour code; a full buffer keeps its last line.
void AddLine(World& w, const std::string& text, int colour);
// The colour code of lines about a player of `side`: 1 for the defending side, else 0.
int SideColour(const World& w, int side);

// Seconds as minutes, a colon and two-digit seconds ("12:05", "0:07").
std::string ClockReading(long seconds);

// Clears the reserve counts (BackupQbAvailable .. BackupTeCount) and calls `each` with every
// healthy player of the side's team outside its lineup of the called offensive formation: one
// who sits out fewer than 6 plays, is not out for weeks or for this game and not inactive.
// The position is his trimmed offensive code, a view into his record.
template <typename Each>
void ForEachHealthyReserve(World& w, int side, Each each) {
  PlayState& play = w.play;
  const Side& s = w.sides[side];
  play.BackupQbAvailable = 0;
  play.BackupRbCount = 0;
  play.BackupWrCount = 0;
  play.BackupTeCount = 0;
  const int formation = play.OffensiveFormation < 1 ? 1 : play.OffensiveFormation > 13 ? 13 : play.OffensiveFormation;
  // Who stands in the lineup, marked once rather than looked up in its 11 slots for every
  // roster slot.
  const auto& lineup = s.OffenseLineups[formation];
  std::array<bool, kPlayersPerTeam + 1> inLineup{};
  for (int slot = 1; slot <= lineups::kSlots; ++slot)
    if (IsPlayer(lineup[slot])) inLineup[static_cast<std::size_t>(lineup[slot])] = true;
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (!OnSideTeam(w, side, p) || inLineup[static_cast<std::size_t>(p)]) continue;
    if (play.PlaysOut[side][p] >= 6 || s.Players[p].InjuryGames != 0 || s.StatLines[3][p].InjuryMark != 0 ||
        s.Players[p].InjuryStatus == 99)
      continue;
    each(p, s.Players[p].OffPosition.View(), s.StatLines[1][p]);
  }
}

// The depth of a pass call: 1 "SCREEN", 2 "SHORT", 3 "MEDIUM", 4 "LONG", 5 "BOMB", else 0.
int PassDepthOf(const LongCode& call);

// The league's college and high-school rules.
bool CollegeRules(const World& w);
bool HighSchoolRules(const World& w);

}  // namespace tf::rules
