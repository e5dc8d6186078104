#pragma once
// The standings ranking: every division ordered place by place from the played games, ties
// broken by the division order of tie-break steps, then the two playoff conferences ranked
// (wild cards, then the seeds of the division winners). Results and figures live in
// World::standings.

#include "model/World.h"

namespace tf {

// The fixed league shape by slot: slots 1-8 division 1, 9-16 division 4, 17-24 division 2,
// 25-32 division 5, 33-40 division 3, 41-48 division 6, then blocks of 12 from 49 (division 7)
// to 181-192 (division 18).
int SlotDivision(int slot);
// Conference 1 for divisions 1, 2, 3, 7; 2 for divisions 4, 5, 6, 8; above those slots
// 3 + Int((slot - 48) / 12), blocks that start one slot before the division blocks.
int SlotConference(int slot);
// The slot range of a division 1..18: 8 slots for divisions 1-6, 12 for the others.
int DivisionFirstSlot(int division);
int DivisionLastSlot(int division);
// The seeded conference (1 or 2) of divisions 1..8; 0 for the others.
int DivisionConference(int division);

// (won + tied / 2) / (won + lost + tied), or whenNoGames when all three are 0.
double WinningShare(double won, double lost, double tied, double whenNoGames);

// A team's won, lost and tied counts.
struct WonLostTied {
  long Won = 0;
  long Lost = 0;
  long Tied = 0;
  long Games() const { return Won + Lost + Tied; }
};
// The counts of a TeamRecord and the real-life counts of a TeamMiscRecord.
WonLostTied SeasonRecordOf(const TeamRecord& team);
WonLostTied RealRecordOf(const TeamMiscRecord& misc);

// Recomputes the standings. Clears DivisionOrder, DivisionWinnerSeeds and WildCardOrder and
// stops there while TeamGrid has fewer than 10 columns. Otherwise ranks the grid's scoring
// (leaving TeamGrid sorted on "OPP/Game"), reads TEAMS and TEAMMISC of every used slot (the
// TeamMisc entry of each is replaced, its home, division and conference records recounted in
// memory from SCORES), derives every figure, orders every division, sets DivisionPlace and
// seeds the wild cards and the division winners. Returns to the program folder.
void RankTeamStandings(World& w);

// The home, division and conference records of every slot's TeamMisc entry counted again from
// the score lines RankTeamStandings read (the home team's line of each game).
void RecountSplitRecords(World& w);

}  // namespace tf
