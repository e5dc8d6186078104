// The play log and the play-summary list: every play opens a log record (the game film) and
// a summary line (down and distance, spot, clock, formations and coverage); scoring plays
// get the running score on their line.

#include <algorithm>

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Numbers.h"

namespace tf {
namespace {

const char* OffenseFormationCode(int formation) {
  switch (formation) {
    case 1: case 2: case 3: return "2W2";
    case 4: return "3W1";
    case 5: return "3W2";
    case 6: return "4WR";
    case 7: return "4WT";
    case 8: return "5WR";
    case 9: return "2T1";
    case 10: return "2T2";
    case 11: return "3TE";
    case 12: return "3RB";
    case 13: return "BLO";
    default: return nullptr;
  }
}

const char* DefenseFormationCode(int formation) {
  static const char* const kCodes[] = {"4-3", "3-4", "5-2", "3-3", "4-2", "5-1", "2-4", "3-2",
                                       "4-1", "3-1", "4-4", "5-3", "5-4", "6-2", "7-1", "BLO"};
  return formation >= 1 && formation <= 16 ? kCodes[formation - 1] : nullptr;
}

std::string DownAndDistance(int down, int toGo) {
  return TrimStr(down) + (toGo <= 9 ? "  " : " ") + TrimStr(toGo);
}

std::string BallSpot(int toGoal, int& yardLine) {
  yardLine = toGoal <= 50 ? toGoal : 100 - toGoal;
  if (toGoal == 50) return "   50";
  return PadLeft((toGoal < 50 ? "opp" : "own") + TrimStr(yardLine), 5);
}

std::string SummaryClock(long secondsLeft) {
  const std::string clock = ClockMinutesSeconds(secondsLeft);
  return clock.size() == 4 ? " " + clock : clock;
}

std::string FirstLetter(std::string_view text) { return std::string(text.substr(0, 1)); }

// The defence's code with its depth and coverage letters and its spread.
void WriteDefenseCode(World& w, PlaySummaryRecord& line) {
  const PlayState& p = w.play;
  const char* code = DefenseFormationCode(w.play.CurrentFormationIndex);
  if (code == nullptr) return;
  const std::string f = code;
  const std::string coverage = FirstLetter(p.CoverageType.Text());
  ShortCode depth = p.CoverageDepth;
  if (depth == "CUSTOM") {
    const int slot = p.BallCarrierSlot;
    depth = (slot >= 1 && slot <= 11) ? p.SlotCoverageDepth[slot] : "NORMAL";
  }
  std::string text = depth == "NORMAL" ? f + "  " + coverage : f + " " + LCase(FirstLetter(depth.Text())) + coverage;
  if (p.CoverSpread != "NORMAL") text = RTrim(text) + UCase(FirstLetter(p.CoverSpread.Text()));
  line.DefenseFormationCode = text;
}

}  // namespace

int NextFilmRecord(GameState& g) {
  if (g.FilmRecordCount > kPlayLogRecords - 1) g.FilmRecordCount = kPlayLogRecords - 1;
  return ++g.FilmRecordCount;
}

void AppendPlayLog(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  if (IsInternetClient(w)) return;
  if (w.kick.FumbledPuntState == "FUMBLEPUNT" || w.kick.FumbledPuntState == "FUMBLEPUNT-RUN") return;
  if (g.SummaryLineCount < 1) g.SummaryLineCount = 1;
  const int n = NextFilmRecord(g);

  if (p.YardsToGo < 0) p.YardsToGo = 0;
  if (p.YardsToGoal < 0) p.YardsToGoal = 0;
  PlayLogRecord& log = g.PlayLog[n];
  log.VisitorName = SideCity(w, 1);
  log.HomeName = SideCity(w, 2);
  log.LogClock = g.QuarterSecondsLeft;
  log.LogDown = p.Down;
  log.LogYardsToGo = p.YardsToGo;
  log.LogYardsToGoal = p.YardsToGoal;
  log.LogQuarter = p.Quarter;
  log.LogScore[1] = g.Score[1];
  log.LogScore[2] = g.Score[2];

  // The list holds kSummaryLines lines; a game longer than that keeps rewriting its last.
  g.SummaryLineCount = std::min(g.SummaryLineCount + 1, kSummaryLines);
  const int m = g.SummaryLineCount;
  g.SummaryPlayNumbers[m] = n;
  PlaySummaryRecord& line = g.PlaySummaryLines[m];
  line.EntryDownDistance = DownAndDistance(p.Down, p.YardsToGo);
  line.EntryClock = SummaryClock(g.QuarterSecondsLeft);
  line.EntrySpot = BallSpot(p.YardsToGoal, p.BallOnYardLine);
  p.CurrentFormationIndex = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
  if (const char* code = OffenseFormationCode(p.CurrentFormationIndex)) line.OffenseFormationCode = code;
  p.CurrentFormationIndex = MappedDefenseFormation(w, p.DefenseSide, p.DefensiveFormation);
  WriteDefenseCode(w, line);
}

void StampScoringPlayScore(World& w) {
  GameState& g = w.game;
  int k = std::clamp(g.SummaryLineCount, 1, kSummaryLines);
  if (g.QuarterSecondsLeft == w.league.LeagueRules.QuarterMinutes * 60L) {
    // The period just ended: its "Qtr" line, and the new period's heading (an entry with no
    // down and distance) after it, stand after the scoring play.
    const bool heading = k > 1 && g.PlaySummaryLines[k].EntryDownDistance.GetRightTrimmed().empty();
    if (heading) --k;
    if (!heading || g.PlaySummaryLines[k].EntryDownDistance.GetRightTrimmed() == "Qtr") --k;
  }
  k = std::clamp(k, 1, kSummaryLines);
  g.PlaySummaryLines[k].EntryScore = Left(TrimStr(g.Score[1]) + "-" + TrimStr(g.Score[2]), 6);
}

}  // namespace tf
