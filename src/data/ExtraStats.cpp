#include "data/ExtraStats.h"

#include <fmt/format.h>

#include "data/Folders.h"
#include "support/Fault.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kMaxStatSide = 2;

int GamesPlayed(const TeamRecord& header) { return header.Wins + header.Losses + header.Ties; }

// Tests the upper limit only, which is inclusive; a negative cell passes.
template <typename Array>
bool CellsAtMost(const Array& cells, long max) {
  for (const auto& c : cells) {
    if (c > max) return false;
  }
  return true;
}

template <typename Array>
void ZeroCells(Array& cells) {
  for (auto& c : cells) c = 0;
}

// The bounds come from the source, so the destination must have at least the same indexes. Get()
// takes the plain value out of the cell, which lets the two arrays have different cell types.
template <typename Dst, typename Src>
void CopyCells(Dst& dst, const Src& src) {
  for (long i = Src::FirstIndex; i <= Src::LastIndex; ++i) dst[i] = src[i].Get();
}

}  // namespace

// Records are numbered from 1, in blocks of thirty per team: team 3, k 5 is 2 * 30 + 5 = 65.
// Either argument out of range is a Fault, not a clamped number.
long ExtraStatRecordNumber(int team, int k) {
  if (team < 1 || team > kMaxTeams) Fault(fmt::format("team {} is not 1..{}", team, kMaxTeams));
  if (k < 1 || k > kExtraStatRecordsPerTeam) Fault(fmt::format("STAT2000 record {} of a team is not 1..30", k));
  return (team - 1L) * kExtraStatRecordsPerTeam + k;
}

// One cell over its limit fails the whole record: 222 completions pass, 223 do not. Pass attempts
// alone have a lower limit too.
bool ExtraStatSplitsInRange(const ExtraStatRecord& r) {
  for (const auto& c : r.SplitPassAttempts) {
    if (c < 0) return false;
  }
  return CellsAtMost(r.SplitPassAttempts, 222) && CellsAtMost(r.SplitCompletions, 222) &&
         CellsAtMost(r.SplitPassingYards, 3000) && CellsAtMost(r.SplitPassingTouchdowns, 55) &&
         CellsAtMost(r.SplitInterceptionsThrown, 55) && CellsAtMost(r.SplitTimesSacked, 95) &&
         CellsAtMost(r.SplitReceptions, 155) && CellsAtMost(r.SplitTargets, 155) &&
         CellsAtMost(r.SplitReceivingYards, 2000) && CellsAtMost(r.SplitReceivingTouchdowns, 55) &&
         CellsAtMost(r.SplitRushAttempts, 155) && CellsAtMost(r.SplitRushYards, 2000) &&
         CellsAtMost(r.SplitRushTouchdowns, 155);  // SplitRushGains has no limit
}

void ClearExtraStatSplits(ExtraStatRecord& r) {
  ZeroCells(r.SplitPassAttempts);
  ZeroCells(r.SplitCompletions);
  ZeroCells(r.SplitPassingYards);
  ZeroCells(r.SplitPassingTouchdowns);
  ZeroCells(r.SplitInterceptionsThrown);
  ZeroCells(r.SplitTimesSacked);
  ZeroCells(r.SplitReceptions);
  ZeroCells(r.SplitTargets);
  ZeroCells(r.SplitReceivingYards);
  ZeroCells(r.SplitReceivingTouchdowns);
  ZeroCells(r.SplitRushAttempts);
  ZeroCells(r.SplitRushYards);
  ZeroCells(r.SplitRushTouchdowns);
  ZeroCells(r.SplitRushGains);
}

// The six passing arrays go to p, the eight receiving and rushing arrays to q.
void CopyExtraStatSplits(const ExtraStatRecord& r, PassingSplitsRecord& p, RushReceiveSplitsRecord& q) {
  CopyCells(p.SplitPassAttempts, r.SplitPassAttempts);
  CopyCells(p.SplitCompletions, r.SplitCompletions);
  CopyCells(p.SplitPassingYards, r.SplitPassingYards);
  CopyCells(p.SplitPassingTouchdowns, r.SplitPassingTouchdowns);
  CopyCells(p.SplitInterceptionsThrown, r.SplitInterceptionsThrown);
  CopyCells(p.SplitTimesSacked, r.SplitTimesSacked);
  CopyCells(q.SplitReceptions, r.SplitReceptions);
  CopyCells(q.SplitTargets, r.SplitTargets);
  CopyCells(q.SplitReceivingYards, r.SplitReceivingYards);
  CopyCells(q.SplitReceivingTouchdowns, r.SplitReceivingTouchdowns);
  CopyCells(q.SplitRushAttempts, r.SplitRushAttempts);
  CopyCells(q.SplitRushYards, r.SplitRushYards);
  CopyCells(q.SplitRushTouchdowns, r.SplitRushTouchdowns);
  CopyCells(q.SplitRushGains, r.SplitRushGains);
}

void LoadExtraStatLines(World& w) {
  const int team = w.scratch.TeamNumber;
  Side& side = w.sides[w.scratch.LoopSide];
  auto& line2 = side.ExtraStatLines[2];
  const bool played = GamesPlayed(side.SideTeamHeader) >= 1;
  ExtraStatRecordNumber(team, 1);  // the team is checked before the side is touched

  line2.Clear();
  // A team without a game never has the file opened; its slots keep the cleared line.
  if (played) {
    const RecordFile file(InLeagueFolder(w, kExtraStatFileName), kExtraStatRecordLength, RecordFile::Mode::Read);
    for (int k = 1; k <= kExtraStatRecordsPerTeam; ++k) {
      const auto rec = file.Read<ExtraStatRecord>(ExtraStatRecordNumber(team, k));
      // The position k in the block says nothing about the player: the record names its own slot.
      // Should two records name the same slot, the later one stands.
      if (rec.GameSide < 1 || rec.GameSide > kMaxStatSide || rec.PlayerSlot < 1 || rec.PlayerSlot > kPlayersPerTeam) {
        continue;
      }
      ExtraStatRecord& line = line2[rec.PlayerSlot];
      // The whole record is stored before the check, so when the splits fail, only they are zeroed
      // and the other fields stay.
      line = rec;
      if (!ExtraStatSplitsInRange(line)) ClearExtraStatSplits(line);
    }
  }
  // Runs over every slot, not just those read, so splits left by an earlier team are overwritten.
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    CopyExtraStatSplits(line2[slot], side.PassingSplits[2][slot], side.RushReceiveSplits[2][slot]);
  }
}

}  // namespace tf
