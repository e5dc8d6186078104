// The game between plays as the box score and the situation rows do not hold it: the lineups
// of the moment and their strengths, the special-teams jobs, the substitution and coverage
// tables, the starters noted, the drive and scoring lines, and the game's running counters.
// A game taken up again without them fills its lineups afresh and plays on as another game;
// with them it goes on as the game that was left. They follow the rows in the ".HAL" file,
// marked, so a saved game without them is still taken up as before.

#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/Folders.h"
#include "game/engine/flow/SituationSaves.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr char kContinuationMark[8] = {'T', 'F', 'G', 'A', 'M', 'E', '0', '1'};

template <typename T>
struct IsContinuationTable : std::false_type {};
template <typename T, long Lo, long Hi>
struct IsContinuationTable<Arr<T, Lo, Hi>> : std::true_type {};

// Both directions walk the same fields in the same order (KeepGameBetweenPlays): a writer puts
// each into the byte image, a reader takes it back.
class ContinuationWriter {
 public:
  template <typename T>
  void operator()(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      const auto size = static_cast<std::uint32_t>(value.size());
      Put(&size, sizeof size);
      Put(value.data(), value.size());
    } else if constexpr (IsContinuationTable<T>::value && !std::is_trivially_copyable_v<T>) {
      for (const auto& item : value) (*this)(item);
    } else {
      static_assert(std::is_trivially_copyable_v<T>);
      Put(&value, sizeof(T));
    }
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  void Put(const void* src, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(src);
    bytes_.insert(bytes_.end(), p, p + n);
  }
  std::vector<std::uint8_t> bytes_;
};

class ContinuationReader {
 public:
  explicit ContinuationReader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  template <typename T>
  void operator()(T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      std::uint32_t size = 0;
      Take(&size, sizeof size);
      if (!ok_ || size > bytes_.size() - at_) {
        ok_ = false;
        return;
      }
      value.assign(reinterpret_cast<const char*>(bytes_.data() + at_), size);
      at_ += size;
    } else if constexpr (IsContinuationTable<T>::value && !std::is_trivially_copyable_v<T>) {
      for (auto& item : value) (*this)(item);
    } else {
      static_assert(std::is_trivially_copyable_v<T>);
      Take(&value, sizeof(T));
    }
  }
  bool Ok() const { return ok_; }

 private:
  void Take(void* dest, std::size_t n) {
    if (!ok_ || n > bytes_.size() - at_) {
      ok_ = false;
      return;
    }
    std::memcpy(dest, bytes_.data() + at_, n);
    at_ += n;
  }
  std::vector<std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// The fields kept, in their order in the file. WorldRef is World or const World.
template <typename WorldRef, typename Io>
void KeepGameBetweenPlays(WorldRef& w, Io& io) {
  for (int side = 1; side <= 2; ++side) {
    auto& s = w.sides[side];
    io(s.OffenseLineups);
    io(s.DefenseLineups);
    io(s.OffenseSlotByPlayer);
    io(s.DefenseSlotByPlayer);
    io(s.OffLineupRun);
    io(s.OffLineupPass);
    io(s.OffLineupLeftRun);
    io(s.OffLineupRightRun);
    io(s.OffLineupRunAdjust);
    io(s.DefLineupRun);
    io(s.DefLineupPassDefense);
    io(s.DefLineupPassRush);
    io(s.DefLineupLeftRun);
    io(s.DefLineupMiddleRun);
    io(s.DefLineupRightRun);
    io(s.DefLineupShortZone);
    io(s.DefLineupMediumZone);
    io(s.DefLineupLongZone);
    io(s.KickoffKicker);
    io(s.FieldGoalKicker);
    io(s.ExtraPointKicker);
    io(s.Punter);
    io(s.PuntReturner1);
    io(s.PuntReturner2);
    io(s.KickReturners);
    io(s.Holder);
    io(s.LongSnapper);
    io(s.StCoveragePlayers);
    io(s.StCoverageTotal);
    io(s.StCoverageNames);
    io(s.PlayerEjected);
    io(s.RestOverride);
    io(s.UsageRestFlag);
    io(s.SideScrimmagePlays);
    io(s.GameOffensePlays);
    io(s.GameRunPlays);
    io(s.GamePassPlays);
    io(s.GameRunsByKind);
    io(s.PassRouteCounts);
    io(s.GamePassesByDepth);
    io(s.InterceptionsToday);
    io(s.InterceptionReturnYardsToday);
    io(s.QuarterbackPassYards);
    // The players' game counters as the game kept them (the box holds some of them only at
    // the game's end), their injuries of the day and the second punt returner's mark; a
    // blank injury kind stays the empty byte the game holds.
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      auto& r = s.PlayerRatings[slot];
      io(r.FieldGoalAttemptDistance[3]);
      io(r.FieldGoalMadeDistance[3]);
      io(r.Kickoffs[3]);
      io(r.KickoffTouchbacks[3]);
      io(r.KickoffYardage[3]);
      io(r.KickoffsReturned[3]);
      io(r.KickoffReturnYardsAllowed[3]);
      io(r.OffensiveSnaps[3]);
      io(r.DefensiveSnaps[3]);
      io(r.TeamOffensivePlays[3]);
      io(r.TeamDefensivePlays[3]);
      io(r.OffensiveStarts[3]);
      io(r.DefensiveStarts[3]);
      io(r.Blitzes[3]);
      io(r.CoverageTargets[3]);
      io(r.CoverageCompletions[3]);
      io(r.MissedTackles[3]);
      io(r.InjuryReportLetter);
      io(r.IsPuntReturner2);
      io(s.Players[slot].InjuryType);
      io(s.StatLines[3][slot].GameInjuryKind);
    }
  }
  auto& p = w.play;
  io(p.SavedOffenseSlot);
  io(p.SavedDefenseSlot);
  io(p.PlayerBlitzCounts);
  io(p.GameSnaps);
  io(p.CoverageGrades);
  io(p.PartialInjuredCount);
  io(p.CurrentInjuredCount);
  io(p.SideCoverageType);
  io(p.LastOffensiveFormation);
  io(p.LastDefensiveFormation);
  io(p.LastCustomOffFormation);
  io(p.LastCustomDefFormation);
  io(p.DefensiveEndsSwapped);
  io(p.OutsideLinebackersSwapped);
  io(p.SlotCoverageDepth);
  io(p.BallLateralZone);
  io(p.BallHashSpot);
  io(p.OffenseTempo);
  io(p.ShotgunFlag);
  io(p.CoverageType);
  io(p.PreviousOffensiveFormation);
  io(p.PriorDefenseFormation);
  io(p.PreviousDefensiveCall);
  io(p.PreviousCoverageType);
  io(p.PreviousLinePlay);
  io(p.LastPassResultCode);
  io(p.RedZonePlays);
  auto& g = w.game;
  io(g.PlayCount);
  io(g.BoxActiveCount);
  io(g.FourthDownRuns);
  io(g.DriveStartQuarter);
  io(g.DriveStartText);
  io(g.DriveTimeText);
  io(g.HighlightLines);
  io(g.DepthInterceptions);
  io(g.OwnHalfDepthInterceptions);
  io(g.OffenseStartersRecorded);
  io(g.DefenseStartersRecorded);
  io(g.OffenseStarterLines);
  io(g.DefenseStarterLines);
  io(g.DriveSummaryLines);
  io(g.ScoringSummaryLines);
  io(g.OwnHalfDepthPlays);
  io(g.OwnHalfDepthThrows);
  io(g.OwnHalfDepthCompletions);
  io(g.OwnHalfDepthYards);
  io(g.DepthPlays);
  io(g.DepthThrows);
  io(g.DepthCompletions);
  io(g.DepthYards);
  io(g.WeatherChangeCount);
  io(g.WindDirection);
  io(w.coach.PlanFormationsUsed);

  io(w.screen.QbSpyListPlayer);
}

// Every cell of a table (or one value) within lo..hi.
template <typename T>
bool AllWithin(const T& value, long lo, long hi) {
  if constexpr (IsContinuationTable<T>::value) {
    for (const auto& item : value)
      if (!AllWithin(item, lo, hi)) return false;
    return true;
  } else {
    return value >= lo && value <= hi;
  }
}

// The saved game is outside input: the values the game indexes its tables with must name a
// roster slot, a lineup slot, a formation or a play it has.
bool IndexesHold(const World& w) {
  for (int side = 1; side <= 2; ++side) {
    const Side& s = w.sides[side];
    if (!AllWithin(s.OffenseLineups, 0, kPlayersPerTeam) || !AllWithin(s.DefenseLineups, 0, kPlayersPerTeam) ||
        !AllWithin(s.OffenseSlotByPlayer, 0, 11) || !AllWithin(s.DefenseSlotByPlayer, 0, 11) ||
        !AllWithin(s.KickReturners, 0, kPlayersPerTeam) || !AllWithin(s.StCoveragePlayers, 0, kPlayersPerTeam))
      return false;
    for (int job : {s.KickoffKicker, s.FieldGoalKicker, s.ExtraPointKicker, s.Punter, s.PuntReturner1, s.PuntReturner2,
                    s.Holder, s.LongSnapper})
      if (job < 0 || job > kPlayersPerTeam) return false;
  }
  const PlayState& p = w.play;
  return AllWithin(p.SavedOffenseSlot, 0, 11) && AllWithin(p.SavedDefenseSlot, 0, 11) &&
         AllWithin(p.CoverageGrades, -1, 8) && AllWithin(p.LastCustomOffFormation, 0, 16) &&
         AllWithin(p.LastCustomDefFormation, 0, 16) && p.LastOffensiveFormation >= 0 &&
         p.LastOffensiveFormation <= 16 && p.LastDefensiveFormation >= 0 && p.LastDefensiveFormation <= 16 &&
         p.PreviousOffensiveFormation >= 0 && p.PreviousOffensiveFormation <= 16 && p.PriorDefenseFormation >= 0 &&
         p.PriorDefenseFormation <= 16 && AllWithin(w.screen.QbSpyListPlayer, 0, kPlayersPerTeam) &&
         w.game.PlayCount >= 0 && w.game.PlayCount < kMaxPlayNumber;
}

}  // namespace

void WriteSituationContinuation(const World& w, const std::string& halName) {
  ContinuationWriter out;
  KeepGameBetweenPlays(w, out);
  const auto size = static_cast<std::uint64_t>(out.Bytes().size());
  RecordFile file(InLeagueFolder(w, halName), kSituationRowLength, RecordFile::Mode::ReadWrite);
  std::vector<std::uint8_t> block(kContinuationMark, kContinuationMark + sizeof kContinuationMark);
  block.insert(block.end(), reinterpret_cast<const std::uint8_t*>(&size),
               reinterpret_cast<const std::uint8_t*>(&size) + sizeof size);
  block.insert(block.end(), out.Bytes().begin(), out.Bytes().end());
  file.WriteBytes(kSituationContinuationRow, block.data(), block.size());
}

bool ReadSituationContinuation(World& w, const std::string& halName) {
  const RecordFile file(InLeagueFolder(w, halName), kSituationRowLength, RecordFile::Mode::Read);
  const std::uint64_t start = static_cast<std::uint64_t>(kSituationContinuationRow - 1) * kSituationRowLength;
  const std::uint64_t length = file.LengthBytes();
  constexpr std::size_t kHead = sizeof kContinuationMark + sizeof(std::uint64_t);
  if (length < start + kHead) return false;
  std::uint8_t head[kHead];
  file.ReadBytes(kSituationContinuationRow, head, kHead);
  if (std::memcmp(head, kContinuationMark, sizeof kContinuationMark) != 0) return false;
  std::uint64_t size = 0;
  std::memcpy(&size, head + sizeof kContinuationMark, sizeof size);
  if (size > length - start - kHead) return false;
  std::vector<std::uint8_t> bytes(kHead + size);
  file.ReadBytes(kSituationContinuationRow, bytes.data(), bytes.size());
  bytes.erase(bytes.begin(), bytes.begin() + kHead);
  // What stands is kept first: a block that does not read whole, or names a slot or play the
  // game does not have, changes nothing.
  ContinuationWriter before;
  KeepGameBetweenPlays(std::as_const(w), before);
  ContinuationReader in(std::move(bytes));
  KeepGameBetweenPlays(w, in);
  if (in.Ok() && IndexesHold(w)) return true;
  ContinuationReader undo(before.Bytes());
  KeepGameBetweenPlays(w, undo);
  return false;
}

}  // namespace tf
