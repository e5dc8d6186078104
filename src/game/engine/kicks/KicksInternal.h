#pragma once
// The steps of the kicking plays that the plays share and the tests call one by one.

#include <string>

#include "model/World.h"

namespace tf::kicks {

// --- Season length -----------------------------------------------------------------------

// The side's season-length factor as the field-goal odds work it out (the league's season
// against the side's era season, stretched once the side has played past the league's
// season); raises the league's RegularSeasonGames to 4 and the side's SideSeasonGames to 8
// in memory, as the odds do, and stores the factor in the side.
void ComputeSeasonLengthFactor(World& w, int side);
// The side's factor for a usage ratio: worked out first when nothing has set it yet (the
// opening kickoff comes before any field-goal estimate), so a ratio never divides by zero.
double SeasonLengthFactorOf(World& w, int side);

// --- Kickoff -----------------------------------------------------------------------------

// Who fields a deep, angle or squib kick (BallCarrier, KickReturnerSlot, ReturnerName).
void ChooseKickoffFielder(World& w);
// A front-line player of the receiving side fields a short kick.
int DrawFrontLineFielder(World& w);
// The end-zone decision of a computer returner: "R" or "D" into PenaltyDecision.
void DecideEndZoneReturn(World& w);
// Whether the kicking team gets its onside kick back (draws the one chance).
bool KickersKeepOnside(World& w);
// The recoverer of an onside kick on `side` (receiving or kicking team).
int DrawOnsideRecoverer(World& w, bool kickingTeam);
// The injuries decided on a returned kickoff: kicker, else coverage man, else returner.
void DecideKickoffInjuries(World& w);
// The expected return average of the fielded kick and its coverage term (step 7).
double KickoffCoverageTerm(World& w);
// Whether the kick goes out of bounds (KickoffOutOfBounds), bounces before it is fielded
// (KickoffBounced) and heads for the sideline (KickoffToSideline).
void DrawKickoffFlags(World& w);

// --- Kickoff texts -----------------------------------------------------------------------

// Kick phrases on the current line that no step of the kickoff calls: "low kick", "deep kick"
// and "high kick" (each draws a phrase variant it does not use), and the deep kick by R(10).
void PutLowKickPhrase(World& w);
void PutDeepKickPhrase(World& w);
void PutHighKickPhrase(World& w);
void PickDeepKickPhrase(World& w);
void WriteKickoffOpening(World& w);
void WriteBeforeKickLines(World& w);
void WriteOutOfBoundsLines(World& w);
void WriteAngleAwayLine(World& w);
void WriteTouchbackLines(World& w);
void WriteEndZoneCatchLines(World& w);
void WriteDownItLines(World& w);
void WriteBringItOutLine(World& w);
void WriteGoalLineCatch(World& w);
// Fielded in the field of play: the short-kick, bounce and sideline lines, the pitch, the
// catch and the running catch.
void WriteFieldOfPlayCatch(World& w);
void WriteOnsideLines(World& w, bool kickingTeam);
void WriteTwoMinuteWarningLine(World& w);
void WriteKickoffSummaryText(World& w);
void AddKickReturnHighlight(World& w);
void WriteKickoffScoringLine(World& w, bool fumbleTouchdown, int side);
// The scoring line of a safety on the kickoff, credited to the kicking side's `defender`
// (the score already counted), and its narration line.
void WriteKickoffSafetyLines(World& w, int defender);
void WriteKickoffEntryText(World& w);

// The two-minute warning test of the kickoff: on the return path (`returnPath`) the clock has
// already run.
bool KickoffCrossesTwoMinutes(World& w, bool returnPath);

// --- Injuries shared by the kicks --------------------------------------------------------

// Whether a coverage man or returner is hurt by his in-game durability (draws as the kicks
// do): 99 weak always, 100 average one time in two, 101 strong one time in a hundred.
bool HurtByDurability(World& w, int side, int slot);
// The 25-character head of an injury-report line: quarter, clock, abbreviation, name.
std::string InjuryReportHead(World& w, int side, int slot);
// Records a one-game injury of a coverage man or returner on `side` (lines, report, note).
void RecordOneGameInjury(World& w, int side, int slot, bool kickingColours);
// The rules turn in-game injuries off.
bool InjuriesOff(const World& w);
// The league's injury history line of a kicker hurt on a kickoff or a field goal: the writer
// names the player held in LoopSide and PlayerIndex, which the play may have left on someone
// else (the kickoff's coverage men, the field goal's odds).
void AppendKickerInjuryHistory(World& w, int side, int kicker);

// --- Punt --------------------------------------------------------------------------------

void ChoosePuntReturner(World& w);
void DecideBlockAndBadSnap(World& w);
double PuntBlockChanceShown(World& w);
void DecidePuntKick(World& w);
int PuntLandingMark(World& w);
bool ReceiverGetsSecondDecision(World& w, int mark);
void PuntReturnAverageForDecision(World& w);
void DecideResultAfterKick(World& w);
void ResolvePuntReturn(World& w);
void WritePuntPreSnapLines(World& w);
void WritePuntNotes(World& w, bool punter, bool returner);
void WritePuntClosingLines(World& w);
void WritePuntSummaryText(World& w);
void DecidePuntInjuries(World& w);
void BookPuntStatistics(World& w);
void WritePuntScoringLine(World& w, bool fumbleTouchdown, bool afterBlock, int side);
void WritePuntEntryText(World& w);
// The punt's kicker for the statistics: the punter, or the slot-6 player on a quick kick.
int PuntKicker(World& w, int side);
// The two points and the scoring line of a blocked punt that ends behind the kicking team's
// goal line; the kicking team keeps the ball for the free kick from its own 20.
void AddBlockedPuntSafety(World& w);

// --- Field goal and try ------------------------------------------------------------------

int FieldGoalDistanceFromSpot(const World& w);
// The situation after a kick in overtime: college and high-school overtime restart at the 25
// or the 10; otherwise only a made kick is followed by a kickoff.
void OvertimeSituationAfterKick(World& w, bool made);
// A blocked kick or a fumbled snap or hold: the entry names it, a loose ball run in for a
// touchdown scores with its scoring entry, and down, distance, clock and drive follow.
void BookLooseKick(World& w);
int ExtraPointSnapRisk(World& w);
void PickExtraPointBlocker(World& w);
std::string DriveText(const World& w);
std::string TryClockText(const World& w);
// The try's play summary by its result in `TryForTwo`, the kicker's by RandomUpTo(10).
void WriteTrySummary(World& w);

}  // namespace tf::kicks
