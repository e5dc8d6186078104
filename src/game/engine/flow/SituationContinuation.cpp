// The game between plays as the box score and the situation rows do not hold it: the lineups
// of the moment and their strengths, the special-teams jobs, the substitution and coverage
// tables, the starters noted, the drive and scoring lines, and the game's running counters.
// A game taken up again without them fills its lineups afresh and plays on as another game;
// with them it goes on as the game that was left. They follow the rows in the ".HAL" file,
// marked, so a saved game without them is still taken up as before.

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <optional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/Folders.h"
#include "game/engine/flow/SituationSaves.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// The block's layout; a block of an earlier layout ("TFGAME01", without the game's prepared
// figures and the random source) is not read, and the game resumes as without a block.
constexpr char kContinuationMark[8] = {'T', 'F', 'G', 'A', 'M', 'E', '0', '2'};
// The narration of the plays so far follows the block in a block of its own, so a save made
// before it was kept still resumes whole (with an empty history).
constexpr char kHistoryMark[8] = {'T', 'F', 'H', 'I', 'S', 'T', '0', '1'};
// The game's injury-history lines held for its end (GameState::PendingInjuryHistory) follow
// in a third block: the text as the history file takes it. A save without it resumes with none
// held, as its lines were then written when they happened.
constexpr char kInjuryLinesMark[8] = {'T', 'F', 'I', 'N', 'J', 'H', '0', '1'};
constexpr std::size_t kBlockHead = sizeof kContinuationMark + sizeof(std::uint64_t);

// A marked block: the mark, the size of what follows, then the bytes.
void AppendBlock(std::vector<std::uint8_t>& out, const char (&mark)[8], const std::vector<std::uint8_t>& bytes) {
  const auto size = static_cast<std::uint64_t>(bytes.size());
  out.insert(out.end(), mark, mark + sizeof mark);
  out.insert(out.end(), reinterpret_cast<const std::uint8_t*>(&size), reinterpret_cast<const std::uint8_t*>(&size) + sizeof size);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// The random source as a saved game keeps it: the state the game goes on from, and, while a
// person's box stood, the state that box's controller call began from.
struct SavedSource {
  Generator::State Current{};
  std::int32_t BoxStands = 0;
  Generator::State AtBox{};
};

SavedSource SourceOf(const World& w) {
  SavedSource s;
  s.Current = w.program.RandomGenerator.GetState();
  s.BoxStands = w.game.BoxRandomStateSet == 1 ? 1 : 0;
  if (s.BoxStands == 1)
    for (int i = 0; i < 4; ++i) s.AtBox[i] = w.game.BoxRandomState[i];
  return s;
}

bool IsState(const Generator::State& s) { return s[0] != 0 || s[1] != 0 || s[2] != 0 || s[3] != 0; }

// The blocks of games taken up while a person's box stood, kept until the first controller
// run has put the box up again (ResumeRandomPending), by World.
std::map<const World*, std::vector<std::uint8_t>>& WaitingBlocks() {
  static std::map<const World*, std::vector<std::uint8_t>> blocks;
  return blocks;
}

// The source taken up: from the box's state when a box stood (the first controller run puts
// it up again with the draws it had; the block is kept for that moment), else from the saved
// state at once.
void TakeUpSource(World& w, const SavedSource& s, const std::vector<std::uint8_t>& block) {
  GameState& g = w.game;
  g.BoxRandomStateSet = 0;
  g.ResumeRandomPending = 0;
  WaitingBlocks().erase(&w);
  if (s.BoxStands == 1) {
    w.program.RandomGenerator.SetState(s.AtBox);
    for (int i = 0; i < 4; ++i) g.ResumeRandomState[i] = s.Current[i];
    g.ResumeRandomPending = 1;
    WaitingBlocks()[&w] = block;
  } else {
    w.program.RandomGenerator.SetState(s.Current);
  }
}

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
    } else if constexpr (IsPackedCode<T>::value) {
      (*this)(value.Str());  // as the text it holds, the block's layout for every code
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
    } else if constexpr (IsPackedCode<T>::value) {
      // A text the code cannot hold was never written by this program: the block is refused.
      std::string text;
      (*this)(text);
      const auto code = T::FromText(text);
      if (!ok_ || !code) {
        ok_ = false;
        return;
      }
      value = *code;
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
  // The game's own figures that its preparation draws or works out from the league's files
  // (which the resume's preparation, made before the teams are loaded again, would not give
  // back): the play-call overuse scale, the hurry-up tendencies, the run-share and replay
  // corrections and the league's plays a game.
  io(g.PlayCallOveruseScale);
  io(g.HurryUpTendency);
  io(g.RunShareCorrection);
  io(g.LeaguePlaysPerTeamGame);
  io(g.RushAvgCorrection);
  io(g.InsideRunAvgCorrection);
  io(g.OutsideRunAvgCorrection);
  io(g.CompletionRateCorrection);
  io(g.InterceptionRateCorrection);
  io(g.SackRateCorrection);
  io(g.YardsPerCompletionCorrection);
  io(g.InterceptionReturnCorrection);
  io(g.PuntReturnCorrection);
  io(g.KickReturnCorrection);
  io(g.PuntAverageCorrection);
  io(g.FieldGoalRateCorrection);
  // The game's running tallies (the formations' and calls' counts, the baselines the shown
  // plays build, the fouls) and what the last play leaves that the next one reads (the
  // defence's era figures, the clock's bookkeeping, the last return, the coach's shares).
  io(p.PlayTally);
  io(p.ShotgunPlayTally);
  io(p.RunPlayTally);
  io(p.ShotgunRunTally);
  io(p.PassPlayTally);
  io(p.ShotgunPassTally);
  for (auto* era : {&p.DefenseEraFactor, &p.DefenseEraRushAverage, &p.DefenseEraCompletionPct,
                      &p.DefenseEraInterceptionPct, &p.DefenseEraYardsPerCompletion, &p.DefenseEraSacksPer100,
                      &p.DefenseEraPuntAverage, &p.DefenseEraPuntReturnAverage, &p.DefenseEraKickReturnAverage,
                      &p.DefenseEraFieldGoalPct})
    io(*era);
  io(p.ManCoveragePlays);
  io(p.ManCoverageMatches);
  io(p.CoverageTotalSum);
  io(p.PassRushTotalSum);
  io(p.PassBlockTotalSum);
  io(p.LinePassRushSum);
  io(p.TargetRatingSum);
  io(p.PassPlaysCounted);
  io(p.RunTallyCount);
  io(p.RunTallyDefenseTotal);
  io(p.RunTallyBlockTotal);
  io(p.RunTallyPlainCount);
  io(p.RunTallyPlainYards);
  io(p.ManCoverRatingSum);
  io(p.ManCoverPasses);
  io(p.SecondaryPassCount);
  io(p.EraCoverageNorm);
  io(p.BaselineCompletionPct);
  io(p.BaselineInterceptPct);
  io(p.BaselinePassTdPct);
  io(p.BaselinePassAverage);
  io(p.BaselineSackPct);
  io(p.BaselineRunAverage);
  io(p.BaselineRunGainChance);
  io(p.BaselineRunFirstDownChance);
  io(p.BaselineRunTouchdownChance);
  io(p.ReferenceLongGain);
  io(p.BallOnYardLine);
  io(p.PlayStartYardsToGoal);
  io(p.PlayDirection);
  io(p.SnapOffenseSide);
  io(p.SnapDefenseSide);
  io(g.RunoffThisPlay);
  io(g.ClockBeforePlay);
  io(g.ClockAfterRunoff);
  io(g.ClockAtPlayStart);
  io(g.ClockAtSnap);
  io(g.GameMonthIndex);
  io(g.WeatherMonthColumn);
  auto& f = w.penalty;
  io(f.OffenseFoulTally);
  io(f.DefenseFoulTally);
  io(f.KickFoulTally);
  io(f.FalseStartTally);
  io(f.EncroachmentTally);
  io(f.OffensePenaltyOdds);
  io(f.DefensePenaltyOdds);
  io(f.PenaltyEraShift);
  auto& k = w.kick;
  io(k.KickoffReturnYards);
  io(k.ReturnAverage);
  io(k.PuntBaseDistance);
  io(k.FieldGoalChance);
  auto& c = w.coach;
  io(c.EraRunPercent);
  io(c.PlanRunPercent);
  io(c.OffensePassShare);
  io(c.OffenseCallSample);
  io(c.KickerRange);
  io(c.FieldGoalDistance);
  io(c.MinSnapSeconds);
  io(c.RunThreatCount);
  io(c.InsideRunCall);
  io(c.OutsideRunCall);
  io(c.PlanBaseFormation);
  // What the controller's run works out for the box (the coach's view of the moment, the
  // field goal's odds), as the game had them when the box stood.
  io(c.PlanDown);
  io(c.PlanToGo);
  io(c.FieldZone);
  io(c.HalfSecondsLeft);
  io(c.SnapSecondsLeft);
  io(c.GameSecondsLeft);
  io(g.ScoreMargin);
  io(k.KickDistance);
  io(k.BadSnapOdds);
  // The box's runoffs by tempo, drawn as the box comes up.
  io(g.RunoffSeconds);
  io(g.RunoffSecondsLow);
  io(g.RunoffSecondsHigh);
  // The game's tallies by situation the estimates and the coach read, who covers whom, and the
  // narration's buffer (a kickoff writes over its first lines only).
  io(p.TouchdownPassTally);
  io(p.RunTallyCountBySituation);
  io(p.RunTallyYardsBySituation);
  io(p.RunTallyCountNearGoal);
  io(p.RunTallyYardsNearGoal);
  io(p.RunTouchdownTally);
  io(p.RunTallyCountByFormation);
  io(p.RunTallyYardsByFormation);
  io(p.PassCallAttemptsByDown);
  io(p.PassCallCompletionsByDown);
  io(p.PassCallAttemptsInside);
  io(p.PassCallCompletionsInside);
  io(p.CoveredBy);
  io(w.narration.PlayTextLines);
  io(w.narration.PlayPhrases.All());
  io(w.narration.AnalysisGrid);
  io(w.narration.ImpactGrid);
  // The per-play analysis of the plays so far (the analysis board's rows).
  io(g.PlayCategories);
  io(g.PbpLineSide);
  io(g.PlayOffenseCallText);
  io(g.PlayDefenseCallText);
  io(g.PlayOffenseStarPlayer);
  io(g.PlayOffenseStarNote);
  io(g.PlayDefenseStarPlayer);
  io(g.PlayDefenseStarNote);
  io(g.PlayResultText);
  for (auto* figures :
       {&g.PlayRunAverage, &g.PlayRunGainPct, &g.PlayRunFirstDownPct, &g.PlayRunTdPct, &g.PlayFumblePct,
        &g.PlayPassAttemptPct, &g.PlayPassCompPct, &g.PlayInterceptPct, &g.PlayPassTdPct, &g.PlayRouteValue,
        &g.RouteAverageGain, &g.PlayAirYards, &g.PlaySackPct, &g.PlayQbRunPct, &g.PlayDumpOffPct,
        &g.PlayQbRunPctFinal, &g.PlayDumpOffPctFinal, &g.PlayThrowPct, &g.PlayRunAvgDelta, &g.PlayRunGainPctDelta,
        &g.PlayRunTdPctDelta, &g.PlayRunFirstDownPctDelta, &g.CompletionPctShift, &g.PlayPassIntPctDelta,
        &g.PlayPassTdDelta, &g.PlayPassAvgDelta, &g.SackPctShift, &g.PlayExpectedKickDistance,
        &g.PlayExpectedReturn, &g.PlayExpectedPuntDistance, &g.PlayExpectedPuntReturn, &g.PlayPuntBlockPct,
        &g.PlayFieldGoalChance, &g.PlayExtraPointOdds})
    io(*figures);
  io(g.LogFlagLine);
  // What the narration has told so far (in the drive, of the last play) and decides its next
  // lines by, the last play's offenders, and the backups and coverage counts the next play
  // starts from.
  auto& n = w.narration;
  io(n.ShotgunSaid);
  io(n.TackleTold);
  io(n.ReceiverNamed);
  io(n.ResultTold);
  io(n.CatchSpotTold);
  io(n.CoverageLineTold);
  io(n.ThrowLine);
  io(n.CatchSpotYards);
  io(n.RunEndYardLine);
  io(n.RouteWord);
  io(n.CatchStyle);
  io(n.VideoLineSpoken);
  io(n.PassResultSpoken);
  io(f.LineOffender);
  io(f.LineOffenderName);
  io(f.ReceiverOffender);
  io(f.ReceiverOffenderName);
  io(f.FrontOffender);
  io(f.FrontOffenderName);
  io(f.LinebackerOffender);
  io(f.LinebackerOffenderName);
  io(f.SecondaryOffender);
  io(f.SecondaryOffenderName);
  io(f.CoverDefender);
  io(p.PlayerReturned);
  io(p.DoubleCoverBacks);
  io(p.DoubleCoverLinebackers);
  io(p.BackupQbAvailable);
  io(p.BackupWrCount);
  io(p.BackupTeCount);
  io(p.BackupRbCount);
  io(p.CalledPlayCategory);
  io(p.BustedPlayOdds);
  io(p.ExpectedRunPercent);
  io(p.BlockingBackSackFactor);
  // Who took part in the last pass and its figures: a run does not set them, and the plays
  // after it read them (the animation's defenders closing on the ball, the pass estimates).
  io(p.QuarterbackIndex);
  io(p.IntendedReceiver);
  io(p.SecondaryTarget);
  io(p.PassAirYards);
  io(p.PassAirYardsExact);
  io(p.DeflectingDefender);
  io(p.PassRusher);
  io(p.SecondPassRusher);
  io(p.TacklerNickname);
  io(p.PassDefenderName);
  io(p.DeflectingDefenderName);
  io(p.SackerName);
  io(p.PassRusherName);
  io(p.CoveringDefenderName);
  io(p.InterceptorName);
  io(p.CoverDefenderSlot);
  io(p.CoverDefenderRating);
  for (auto* figure : {&p.BaseCompletionChance, &p.BaseInterceptionChance, &p.CompletionCap, &p.DumpOffChance,
                       &p.InterceptionNorm, &p.PassCompletionChance, &p.PassCompletionPct, &p.PassInterceptionPct,
                       &p.PassSackShare, &p.PassDumpOffShare, &p.PassQbRunShare, &p.PassTdPct,
                       &p.PassGainCeilingRounded, &p.ExpectedPassGain, &p.PassGainCeiling, &p.PassTdFactor})
    io(*figure);
  io(p.PassEstimateLine);
  io(p.PassMixLine);
  // The weather as it stands: the box holds the precipitation and its levels but not the
  // picture the weather's changes step from, nor the snow.
  io(g.WeatherIconIndex);
  io(g.RainLevel);
  io(g.SnowLevel);
  io(g.GamePrecipitation);
  io(g.WeatherFactor);
  io(g.GameWindLevel);
  io(g.GameWindText);
  io(g.OffenseWithWind);
  io(p.GameTemperature);
  io(g.WeatherSet);
  io(g.WeatherChosen);
  // The offence's options that carry over from play to play within a drive (the per-play
  // reset clears them only at a drive's start), and the defence's style with them; the special
  // formation with the shotgun it stands with (the resume's preparation sets it from the game
  // plan, which put an I-formation under a kept shotgun).
  io(p.HeadOutOfBounds);
  io(p.QbMustPass);
  io(p.NoHuddle);
  io(p.PistolFlag);
  io(p.SpecialFormation);
  io(p.StayIn);
  io(p.PlaySafe);
  io(p.DefensiveStyle);
  // What the last shown play's animation left for the next one's draws.
  io(p.AnimationCalledTargetSlot);
  io(p.AnimationTargetRouteLegs);
  // What stands from the plays before that the next plays read: the corners each side's
  // defence last swapped (the coverage at a box reads them before its defence calls), whether
  // the last scrimmage play ended out of bounds (a kick's runoff options draw once more after
  // one) and the remarks the narration tells once a game; and each side's choice to rotate
  // the coverage when blitzing, kept from play to play until the person changes it.
  io(p.CornerbacksSwapped);
  io(p.RotateCoverage);
  io(p.LastPlayOutOfBounds);
  io(w.narration.ContextSaid);
  io(w.narration.LastGameSaid);
}

// The shown lines of plays 1..PlayCount (PlayTextHistory): the play count, then for each play
// the number of its lines up to the last one holding text and those lines.
std::vector<std::uint8_t> HistoryBytes(const World& w) {
  ContinuationWriter out;
  const std::int32_t plays = std::clamp(w.game.PlayCount, 0, static_cast<int>(kMaxPlayNumber));
  out(plays);
  for (long play = 1; play <= plays; ++play) {
    const ByLine<std::string>& lines = w.narration.PlayTextHistory[play];
    std::int32_t used = 0;
    for (long line = 1; line <= kNarrationLines; ++line)
      if (!lines[line].empty()) used = static_cast<std::int32_t>(line);
    out(used);
    for (long line = 1; line <= used; ++line) out(lines[line]);
  }
  return out.Bytes();
}

// The history read back for the game's plays; one that does not read whole, or is of another
// number of plays than the game, is left out and the history stays as it was.
void TakeUpHistory(World& w, std::vector<std::uint8_t> bytes) {
  ContinuationReader in(std::move(bytes));
  std::int32_t plays = -1;
  in(plays);
  if (!in.Ok() || plays != w.game.PlayCount || plays < 0 || plays > static_cast<std::int32_t>(kMaxPlayNumber)) return;
  std::vector<std::vector<std::string>> history(static_cast<std::size_t>(plays));
  for (auto& lines : history) {
    std::int32_t used = -1;
    in(used);
    if (!in.Ok() || used < 0 || used > static_cast<std::int32_t>(kNarrationLines)) return;
    lines.resize(static_cast<std::size_t>(used));
    for (std::string& line : lines) in(line);
  }
  if (!in.Ok()) return;
  w.narration.PlayTextHistory.Reset();
  for (std::size_t play = 0; play < history.size(); ++play)
    for (std::size_t line = 0; line < history[play].size(); ++line)
      w.narration.PlayTextHistory[static_cast<long>(play + 1)][static_cast<long>(line + 1)] = history[play][line];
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

// The last pass's people: each a player of the roster, or none.
bool LastPassPeopleHold(const PlayState& p) {
  for (int who : {p.QuarterbackIndex, p.IntendedReceiver, p.SecondaryTarget, p.DeflectingDefender, p.PassRusher,
                  p.SecondPassRusher, p.CoverDefenderSlot})
    if (who < 0 || who > kPlayersPerTeam) return false;
  return true;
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
         p.PriorDefenseFormation <= 16 && p.SpecialFormation >= 0 && p.SpecialFormation <= 9 &&
         AllWithin(w.screen.QbSpyListPlayer, 0, kPlayersPerTeam) &&
         AllWithin(p.CoveredBy, 0, kPlayersPerTeam) && AllWithin(w.game.LogFlagLine, 0, 20) &&
         AllWithin(w.penalty.LineOffender, 0, kPlayersPerTeam) && AllWithin(w.penalty.ReceiverOffender, 0, kPlayersPerTeam) &&
         AllWithin(w.penalty.FrontOffender, 0, kPlayersPerTeam) &&
         AllWithin(w.penalty.LinebackerOffender, 0, kPlayersPerTeam) &&
         AllWithin(w.penalty.SecondaryOffender, 0, kPlayersPerTeam) && AllWithin(w.penalty.CoverDefender, 0, kPlayersPerTeam) &&
         w.game.PlayCount >= 0 && w.game.PlayCount < kMaxPlayNumber && LastPassPeopleHold(p);
}

}  // namespace

void WriteSituationContinuation(const World& w, const std::string& halName) {
  ContinuationWriter out;
  KeepGameBetweenPlays(w, out);
  const SavedSource source = SourceOf(w);
  out(source.Current);
  out(source.BoxStands);
  out(source.AtBox);
  RecordFile file(InLeagueFolder(w, halName), kSituationRowLength, RecordFile::Mode::ReadWrite);
  std::vector<std::uint8_t> block;
  AppendBlock(block, kContinuationMark, out.Bytes());
  AppendBlock(block, kHistoryMark, HistoryBytes(w));
  const std::string& injuries = w.game.PendingInjuryHistory;
  AppendBlock(block, kInjuryLinesMark, std::vector<std::uint8_t>(injuries.begin(), injuries.end()));
  file.WriteBytes(kSituationContinuationRow, block.data(), block.size());
}

bool ReadSituationContinuation(World& w, const std::string& halName) {
  const RecordFile file(InLeagueFolder(w, halName), kSituationRowLength, RecordFile::Mode::Read);
  const std::uint64_t start = static_cast<std::uint64_t>(kSituationContinuationRow - 1) * kSituationRowLength;
  const std::uint64_t length = file.LengthBytes();
  constexpr std::size_t kHead = kBlockHead;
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
  const std::vector<std::uint8_t> block = bytes;
  // What stands is kept first: a block that does not read whole, or names a slot or play the
  // game does not have, changes nothing.
  ContinuationWriter before;
  KeepGameBetweenPlays(std::as_const(w), before);
  ContinuationReader in(std::move(bytes));
  KeepGameBetweenPlays(w, in);
  SavedSource source;
  in(source.Current);
  in(source.BoxStands);
  in(source.AtBox);
  // A source of all zeros is none (it would draw zeros for ever): the block is refused whole.
  const bool sourceHolds =
      IsState(source.Current) && (source.BoxStands == 0 || (source.BoxStands == 1 && IsState(source.AtBox)));
  if (in.Ok() && sourceHolds && IndexesHold(w)) {
    TakeUpSource(w, source, block);
    // The history block and the injury lines' block, when the save has them, follow the block
    // read, in that order.
    std::vector<std::uint8_t> tail(static_cast<std::size_t>(length - start));
    file.ReadBytes(kSituationContinuationRow, tail.data(), tail.size());
    std::size_t at = kHead + static_cast<std::size_t>(size);
    const auto nextBlock = [&](const char (&mark)[8]) -> std::optional<std::vector<std::uint8_t>> {
      if (tail.size() - at < kHead || std::memcmp(tail.data() + at, mark, sizeof mark) != 0) return std::nullopt;
      std::uint64_t blockSize = 0;
      std::memcpy(&blockSize, tail.data() + at + sizeof mark, sizeof blockSize);
      if (blockSize > tail.size() - at - kHead) return std::nullopt;
      const auto from = tail.begin() + static_cast<std::ptrdiff_t>(at + kHead);
      at += kHead + static_cast<std::size_t>(blockSize);
      return std::vector<std::uint8_t>(from, from + static_cast<std::ptrdiff_t>(blockSize));
    };
    if (auto history = nextBlock(kHistoryMark)) {
      TakeUpHistory(w, std::move(*history));
      if (const auto injuries = nextBlock(kInjuryLinesMark))
        w.game.PendingInjuryHistory.assign(injuries->begin(), injuries->end());
    }
    return true;
  }
  ContinuationReader undo(before.Bytes());
  KeepGameBetweenPlays(w, undo);
  return false;
}

void TakeUpResumedBox(World& w) {
  GameState& g = w.game;
  if (g.ResumeRandomPending != 1) return;
  g.ResumeRandomPending = 0;
  const auto waiting = WaitingBlocks().find(&w);
  if (waiting != WaitingBlocks().end()) {
    // The block read whole once already: the game's fields as the save found them, over what
    // the run worked out again from the restored game.
    ContinuationReader in(std::move(waiting->second));
    WaitingBlocks().erase(waiting);
    KeepGameBetweenPlays(w, in);
  }
  w.program.RandomGenerator.SetState({g.ResumeRandomState[0], g.ResumeRandomState[1], g.ResumeRandomState[2],
                                      g.ResumeRandomState[3]});
}

}  // namespace tf
