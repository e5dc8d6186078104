// With the five chances final, the pass formula publishes them: the per-play analysis values,
// a trial of the pass yardage for the expected gain and touchdown chance, the one-line
// estimates the play-calling panels and the analysis board print, and whether the call makes
// sense for its target at all.

#include "game/engine/pass/PassFormulas.h"
#include "game/engine/pass/PassInternals.h"
#include "support/Numbers.h"

namespace tf::pass {

namespace {

// The text appended since `from` right-aligned in `width` characters: blanks in front of a
// shorter text, only the last `width` characters of a longer one.
void AlignRightFrom(std::string& out, std::size_t from, std::size_t width) {
  const std::size_t n = out.size() - from;
  if (n < width) out.insert(from, width - n, ' ');
  if (n > width) out.erase(from, n - width);
}

// A right-aligned column of four characters: the value with "#0.0", its last four characters.
void AppendRJ4(std::string& out, double v) {
  const std::size_t from = out.size();
  AppendFormat(out, v, "#0.0");
  AlignRightFrom(out, from, 4);
}

// A whole percentage ("#0" writes no blanks, so there is nothing to trim).
void AppendPercent0(std::string& out, double v) { AppendFormat(out, v, "#0"); }

// The completion, air-yards and gain columns with `gap` between them, then, after `lastGap`,
// the interception column (none without it). The readout lines are rebuilt in place, so
// their buffers are reused from one pass call to the next.
void AppendEstimates(std::string& out, const PassRateState& s, const PlayState& p, const char* gap, const char* lastGap) {
  AppendRJ4(out, 100 * s.Completion);
  out += gap;
  AppendRJ4(out, p.PassAirYardsExact);
  out += gap;
  AppendRJ4(out, p.ExpectedPassGain);
  if (lastGap == nullptr) return;
  out += lastGap;
  AppendRJ4(out, 100 * s.Interception);
}

double NonNegative(double v) { return v < 0 ? 0 : v; }

void SetPlayListLine(World& w, const std::string& text) {
  GameScreenState& screen = w.screen;
  const std::size_t row = static_cast<std::size_t>(screen.PlayListRowCount < 0 ? 0 : screen.PlayListRowCount);
  if (screen.PlayListEstimateLines.size() <= row) screen.PlayListEstimateLines.resize(row + 1);
  screen.PlayListEstimateLines[row] = text;
}

void TrialYardage(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  const StatLine& passer = LineOf(w, p.OffenseSide, p.QuarterbackIndex, 1);
  w.scratch.CalcValue =
      passer.Completions != 0 ? static_cast<double>(passer.PassingYards) / passer.Completions : 7;
  const LongCode kept = c.Kind;
  p.PassResultCode = "C";
  ComputePassYardage(w, w.scratch.CalcValue, LineOf(w, p.OffenseSide, p.BallCarrier, 1).ReceivingLong);
  c.Kind = kept;
  p.FumbleFlag = "N";
  p.TouchdownFlag = "N";
  p.YardsGained = 0;
  p.PassResultCode = "";
}

// Whether the call fits its target (a back on a fly route, a lineman, a blocker does not).
bool CallFitsTarget(const World& w, const LongCode& k) {
  const PlayState& p = w.play;
  const int side = p.OffenseSide;
  const int target = p.BallCarrier;
  const int slot = p.BallCarrierSlot;
  const int firstReceiverSlot = RunningBacksOf(w, p.OffenseFormationIndex) + 1;
  ShortCode position = OffenseSlotPosition(w, p.OffenseFormationIndex, slot);
  if (position == "T/W") position = PlayerOf(w, side, target).OffPosition.View() == "TE" ? ShortCode("TE") : ShortCode("WR");
  const ShortCode& route = p.PassRoute;
  bool fits = true;
  if (position == "QB") {
    if (p.SpecialFormation != 5 && p.SpecialFormation != 6) fits = false;
  } else if (position == "WR" || position == "TE") {
    if (IsAny(route, "FLAT", "SHOVEL")) fits = false;
    if (k == "HAILMARY" && position == "TE" && !EndSplitWide(w, target)) fits = false;
    if (p.SpecialFormation == 6 && slot == firstReceiverSlot) fits = false;
  } else if (position == "RB") {
    const bool wide = BackSplitWide(w, target);
    if (!wide && (IsAny(route, "QUICK", "FLY", "FADE", "CROSS", "SLANT", "SLUGO", "POST") ||
                  (route.empty() && k == "BOMB"))) {
      fits = false;
    }
    if (IsAny(k, "FLEAFLKR", "HAILMARY", "REVERSEFLEAFLKR")) fits = false;
    if (wide && IsAny(route, "SHOVEL", "FLAT")) fits = false;
    if (k == "HAILMARY" && !wide) fits = false;
  }
  if (p.SpecialFormation == 5 && slot == 1) fits = false;
  if (p.SpecialFormation == 6 && slot == firstReceiverSlot) fits = false;
  if (IsAny(w.game.GameSituation, "OFFENSE", "EXTRAPOINTOFFENSE")) {
    for (int i = 1; i <= 5; ++i) {
      if (p.ExtraBlockerFlags[i] == 1 && p.PassBlockCandidates[i] == target) fits = false;
    }
  }
  if (IsAny(k, "FAKEPASS", "FAKEPASS-HOLDER")) fits = true;
  return fits;
}

}  // namespace

void PublishPassReadouts(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  GameState& g = w.game;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  const int n = g.PlayCount + 1;
  const bool displayOn = g.SkipGameDisplay != "Y";
  const bool secondary = k == "SECONDARY";
  if (displayOn && !secondary) {
    g.PlayPassCompPct[n] = NonNegative(100 * s.Completion);
    g.PlayInterceptPct[n] = NonNegative(100 * s.Interception);
    g.PlaySackPct[n] = 100 * s.Sack < 0.2 ? 0.2 : 100 * s.Sack;
    g.PlayQbRunPct[n] = NonNegative(100 * s.QbRun);
    g.PlayDumpOffPct[n] = NonNegative(100 * s.DumpOff);
    TrialYardage(c);
  }
  if (s.Completion < 0) {
    s.Completion = 0;
    p.ExpectedPassGain = 0;
  }
  if (w.league.LeagueRules.SeasonYear < 1933 && p.PassAirYardsExact < 5) p.PassAirYardsExact = 5;
  p.PassCompletionChance = s.Completion;
  p.PassCompletionPct = 100 * s.Completion;
  p.PassInterceptionPct = 100 * s.Interception;
  std::string& estimate = p.PassEstimateLine;
  estimate.clear();
  AppendEstimates(estimate, s, p, "  ", " ");
  p.PassDumpOffShare = s.DumpOff;
  p.PassQbRunShare = s.QbRun;
  p.PassSackShare = s.Sack;
  std::string& mix = p.PassMixLine;
  mix.assign("  Sack ");
  AppendPercent0(mix, 100 * s.Sack);
  mix += "%  Run ";
  AppendPercent0(mix, 100 * s.QbRun);
  mix += "%  Dump ";
  AppendPercent0(mix, 100 * s.DumpOff);
  mix += '%';
  if (p.EstimatingPlay == 1) SetPlayListLine(w, p.PassMixLine);
  p.PassGainCeilingRounded = Int(p.PassGainCeiling + 0.5);
  if (s.Completion > 0) {
    p.PassTdPct = p.PassTdFactor * s.Completion;
    if (p.PassTdPct > 100 * s.Completion) p.PassTdPct = 100 * s.Completion;
    estimate += "  ";
    if (p.PassTdFactor >= 0.1) {
      AppendRJ4(estimate, p.PassTdPct);
    } else {
      estimate += " <.1";
    }
    if (displayOn && !secondary) g.PlayPassTdPct[n] = p.PassTdPct;
  }
  if (p.PassTdPct == 100 * s.Completion && s.Completion > 0 && p.ExpectedPassGain < p.YardsToGoal) {
    p.ExpectedPassGain = p.YardsToGoal;
  }
  if (IsAny(g.GameSituation, "DEFENSE", "EXTRAPOINTDEFENSE")) {
    estimate.clear();
    AppendEstimates(estimate, s, p, " ", nullptr);
  }
  if (g.GameInProgress != "Y") {
    mix.clear();
    AppendPercent0(mix, 100 * (1 - s.Sack - s.DumpOff - s.QbRun));
    mix += "% ";
    AppendRJ4(mix, 100 * s.Sack);
    mix += "% ";
    std::size_t from = mix.size();
    AppendPercent0(mix, 100 * s.QbRun);
    AlignRightFrom(mix, from, 2);
    mix += "%  ";
    from = mix.size();
    AppendPercent0(mix, 100 * s.DumpOff);
    AlignRightFrom(mix, from, 2);
    mix += '%';
    estimate += "  ";
    estimate += mix;
  }
  if (p.EstimatingPlay != 1 && !secondary) {
    if (k == "SPIKE") p.ExpectedPassGain = 0;
    g.RouteAverageGain[n] = p.ExpectedPassGain;
    g.PlayAirYards[n] = p.PassAirYardsExact;
    g.PlayPassCompPct[n] = 100 * s.Completion;
    g.PlayInterceptPct[n] = 100 * s.Interception;
    g.PlaySackPct[n] = 100 * s.Sack;
    g.PlayQbRunPctFinal[n] = 100 * s.QbRun;
    g.PlayDumpOffPctFinal[n] = 100 * s.DumpOff;
    g.PlayThrowPct[n] = 100 * (1 - s.Sack - s.DumpOff - s.QbRun);
    if (p.PassTdPct > 100 * s.Completion) p.PassTdPct = 100 * s.Completion;
    g.PlayPassTdPct[n] = p.PassTdPct;
  }
  const bool fits = CallFitsTarget(w, k);
  if ((g.GameInProgress == "Y" && w.league.LeagueRules.PrePlayAnalysis == 0) ||
      w.league.LeagueRules.HideRealStats != 0) {
    estimate.clear();
  }
  if (!fits) {
    estimate.assign(28, '-');
    SetPlayListLine(w, "");
  }
}

}  // namespace tf::pass
