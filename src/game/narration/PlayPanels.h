#pragma once
// The texts of the panels shown beside a play's narration: the defence's call over the play
// and the one-line summary of both calls that the game film keeps with the play.

#include "model/World.h"

namespace tf {

// The kind of the play being shown: 0 none, 1 run, 2 pass, 3 punt, 4 field goal, 5 kickoff,
// 6 extra-point kick, 7 bad snap (61 and 62 read as 1 and 2 by the panels).
int ShownPlayKind(const World& w);

// DefenseSummaryText for the play being shown.
void ShowDefenseSummary(World& w);
// CallSummaryText: the defence's call (or the kick) in one line.
void BuildCallSummary(World& w);
// AnalysisGrid and ImpactGrid for the play being shown. A pass's touchdown chance is lowered
// to its completion chance, and a bad snap's play becomes kind 7, for later showings too.
void FillPlayAnalysis(World& w);

}  // namespace tf
