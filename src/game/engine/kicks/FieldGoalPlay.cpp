// One field-goal attempt from the current spot: the run-off before the snap, fouls, bad
// snaps and fakes (handed to the scrimmage play), the kick, blocks and fumbles, returns of
// missed kicks, the kicker's injury, statistics, the score, the drive and the next situation.

#include <algorithm>
#include <cstdlib>

#include "game/engine/Fatigue.h"
#include "game/engine/InjuryNarration.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/engine/pass/PassFormulas.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/scrimmage/ScrimmagePlay.h"
#include "game/narration/Narration.h"
#include "model/GamePresenter.h"
#include "support/Numbers.h"

namespace tf {

using namespace kicks;

namespace kicks {

// Runs after the result is booked and overwrites the situation and, for college and high school
// rules, the spot. Quarters 1 to 4 are left alone. It does not touch the sides, which the booking
// methods and CloseFieldGoal exchange.
void OvertimeSituationAfterKick(World& w, bool made) {
  GameState& g = w.game;
  PlayState& p = w.play;
  if (p.Quarter <= 4) return;
  if (w.league.LeagueRules.LeagueType.Get() == "C") {
    g.GameSituation = "OFFENSE";
    p.Down = 1;
    p.YardsToGo = 10;
    p.YardsToGoal = 25;
  } else if (w.league.LeagueRules.HighSchoolRules == 1) {
    g.GameSituation = "OFFENSE";
    p.Down = 1;
    p.YardsToGo = 10;
    p.YardsToGoal = 10;
  } else if (g.OvertimeFlag == "Y" && made) {
    // A kick in overtime is followed by a kickoff only when it scored; after a miss, a block
    // or a voided kick the other side has the ball where the play left it.
    g.GameSituation = "KICKOFF";
    p.Down = 1;
    p.YardsToGo = 10;
  }
}

// Books a blocked kick or a fumbled snap. The attempt for a block was already counted in KickIt,
// so no kicking statistics are added here. Points for a touchdown go in before the down, clock and
// drive are updated.
void BookLooseKick(World& w) {
  PlayState& p = w.play;
  GameState& g = w.game;
  const ShortCode& result = w.kick.FieldGoalResult;
  const int side = p.OffenseSide;
  if (g.SummaryLineCount >= 1 && g.SummaryLineCount <= kSummaryLines)
    g.PlaySummaryLines[g.SummaryLineCount].EntryText = Abbrev(w, side) + (result == "F" ? " FG fumbled" : " FG blk/" + w.kick.KickBlockedByName);
  if (p.TouchdownFlag == "Y") {
    // Falls back to the defence when no valid side recovered, so the side index used for the score
    // stays in range.
    const int recovering = p.FumbleRecoverySide >= 1 && p.FumbleRecoverySide <= kGameSides ? p.FumbleRecoverySide : p.DefenseSide;
    Line(w, recovering, 3, p.FumbleRecoverer).FumbleTouchdowns += 1;
    g.Score[recovering] += 6;
    // The clamp puts points from a seventh or later quarter into slot 6.
    g.QuarterPoints[recovering][std::clamp(p.Quarter, 1, 6)] += 6;
    // The touchdown opens its scoring entry, as the other kicks' loose-ball touchdowns do;
    // the try then completes the entry (without one it wrote over the game's last score).
    g.ScoringPlayCount = std::min(g.ScoringPlayCount + 1, kScoringLines);
    g.ScoringPlayNumbers[g.ScoringPlayCount] = g.FilmRecordCount;
    g.ScoringSummaryLines[g.ScoringPlayCount] = KickFumbleTouchdownLine(w, recovering, result == "BK", " blk FG ret ");
  }
  UpdateDownAndDistance(w);
  UpdateClockAfterPlay(w);
  // The result text is set before RewriteDriveLine here, in BookMiss and in BookGood alike; keep
  // that order when adding a result.
  g.DriveResultText = result == "F" ? "Fumbled FG Attempt" : "Blocked Field Goal";
  RewriteDriveLine(w);
}

}  // namespace kicks

namespace {

// These helpers read OffenseSide afresh on each call. After BookMiss or BookGood swaps the sides,
// Kicking returns the other team, so work for the kicking side has to come before the swap.
int Kicking(const World& w) { return w.play.OffenseSide; }
int Defending(const World& w) { return w.play.DefenseSide; }
int Kicker(const World& w) { return w.sides[w.play.OffenseSide].FieldGoalKicker; }
int Holder(const World& w) { return w.sides[w.play.OffenseSide].Holder; }

bool CollegeRules(const World& w) { return w.league.LeagueRules.LeagueType.Get() == "C"; }
bool HighSchool(const World& w) { return w.league.LeagueRules.HighSchoolRules == 1; }
bool Overtime(const World& w) { return w.play.Quarter > 4; }
// True where the two-minute warning applies: neither college nor high school rules, in quarters 2
// and 4 and overtime quarters 5 to 7.
bool TwoMinuteQuarter(const World& w) {
  const int q = w.play.Quarter;
  return !CollegeRules(w) && !HighSchool(w) && (q == 2 || q == 4 || q == 5 || q == 6 || q == 7);
}
// Frequency 10 is neutral and gives 1; 15 gives 1.5 and 5 gives 0.5.
double PenaltyFactor(const World& w) { return 1 + 0.1 * (w.league.LeagueRules.PenaltyFrequency - 10); }

// Returns null when the summary count points at no valid entry, so callers test the pointer before
// they write.
PlaySummaryRecord* Entry(World& w) {
  GameState& g = w.game;
  if (g.SummaryLineCount < 1 || g.SummaryLineCount > kSummaryLines) return nullptr;
  return &g.PlaySummaryLines[g.SummaryLineCount];
}
void SetEntryText(World& w, const std::string& text) {
  if (PlaySummaryRecord* e = Entry(w)) e->EntryText = text;
}

void AddPossession(World& w, double seconds) {
  TeamMiscRecord& misc = Misc(w, Kicking(w));
  misc.PossessionSeconds[3] = misc.PossessionSeconds[3] + seconds;
}

// --- 1. opening ----------------------------------------------------------------------------

void OpenFieldGoal(World& w) {
  // Clears what the previous play left behind, since later steps read these fields as the state of
  // this kick. It has to run first: the names and KickDistance set here feed the narration, the
  // odds and the summary.
  PlayState& p = w.play;
  GameState& g = w.game;
  const int side = Kicking(w);
  if (DisplayOn(w)) {
    CheckSituationSave(w);
    PresenterOf(w).ExpandFieldForVideo(w);
  }
  // RedZonePlays marks a trip already counted, so a drive that reached the 20 on an earlier play
  // is not counted twice. BookGood tests the same mark for a red-zone field goal.
  if (p.YardsToGoal < 21 && p.RedZonePlays == 0) {
    p.RedZonePlays = 1;
    for (int line = 2; line <= 3; ++line) {
      Misc(w, side).RedZoneTrips[line] += 1;
      Misc(w, Defending(w)).RedZoneTripsAllowed[line] += 1;
    }
  }
  p.PlaySummaryText.clear();
  p.ScoreSummaryText.clear();
  w.penalty.FieldGoalPenaltyOption = 0;
  w.penalty.PenaltyToKickoff = 0;
  w.penalty.KickoffPenaltyYards = 0;
  w.narration.SnapLineIndex = 0;
  w.kick.KickerInjured = 0;
  w.scratch.TempPlayerIndex = 0;
  p.InjuredSide = 0;
  w.narration.KickerName = Surname(w, side, Kicker(w));
  w.narration.HolderName = Surname(w, side, Holder(w));
  w.narration.SnapperName = Surname(w, side, w.sides[side].LongSnapper);
  // Set before WritePreKickLines, which quotes it, and before the wind and cold steps of
  // ComputeFieldGoalOdds, which read it as it stands on entry.
  w.kick.KickDistance = FieldGoalDistanceFromSpot(w);
  for (int line = 1; line <= kNarrationLines; ++line) w.narration.PlayTextLines[line].clear();
  w.narration.PbpLineCount = 0;
  g.TimeoutRunoffChoice = 0;
  p.InjuryLineupChanged = 0;
  g.RunoffStoppedAtTwoMinutes = 0;
  g.TwoMinuteWarning = 0;
  p.PlayStartOffense = side;
  g.ClockAfterRunoff = g.QuarterSecondsLeft;
  g.DefenseTimeoutCall = "N";
  w.penalty.PenaltyOnPlay = "N";
  PlayerRatingsRecord& ratings = Ratings(w, side, Kicker(w));
  const StatLine& today = Line(w, side, 3, Kicker(w));
  // Before today's first attempt or make, the distance sums in slot 3 are set to zero, because
  // BookMiss and BookGood add to them and would otherwise build on an earlier game's total.
  if (today.FieldGoalsAttempted == 0) ratings.FieldGoalAttemptDistance[3] = 0;
  if (today.FieldGoalsMade == 0) ratings.FieldGoalMadeDistance[3] = 0;
  const int play = PlayIndex(w);
  g.PbpLineSide[play] = side;
  g.PlayOffenseStarPlayer[play] = Kicker(w);
  g.PlayOffenseCallText[play] = "Field Goal";
  g.PlayDefenseCallText[play] = w.kick.KickDefenseCall.Str();
  p.PlayCategory = 4;
}

// --- 2. the lines before the kick ----------------------------------------------------------

void WritePreKickLines(World& w) {
  // With short play-by-play the method leaves before its draws, so this setting also changes how
  // many random numbers a kick uses.
  if (w.program.BBsetup.ShortPlayByPlay != 0) return;
  const std::string kicker = w.narration.KickerName;
  const std::string distance = TrimStr(w.kick.KickDistance);
  const long r = Draw(w, 10);
  if (r == 1)
    NextLine(w, distance + " yard attempt for " + kicker);
  else if (r == 2)
    NextLine(w, kicker + " will try from " + distance + " yards");
  else if (r == 3)
    NextLine(w, distance + " yard try for " + kicker);
  else
    NextLine(w, distance + " " + Phrase(w, 106, "yard attempt for") + " " + kicker);
  {
    const bool one = Draw(w, 3) == 1;
    // From 2002 on, a holder who is not the designated one is named every time; otherwise the draw
    // decides.
    const bool unsure = Team(w, Kicking(w)).SeasonYear > 2001 && Player(w, Kicking(w), Holder(w)).IsHolder == 0;
    if (one || unsure) NextLine(w, w.narration.HolderName + " to hold");
  }
  DescribeWind(w);
  const int margin = w.game.ScoreMargin;
  // Three points give the lead from a tie or from one or two behind: -2 + 3 = 1. At -3 the kick
  // would merely tie, so the line is left out.
  if (margin >= -2 && margin <= 0) {
    NextLine(w, Phrase(w, 107, "this will give them the lead"));
    if (w.play.Quarter == 4 && w.coach.GameSecondsLeft < 30) SetLine(w, "he'll try for a game winner");
  }
  if (Draw(w, 2) == 1) {
    const int k = w.kick.KickDistance;
    // The threshold is drawn, so the same distance is called a chip shot on some kicks and not on
    // others. The second draw is made when the first test fails.
    if (k < Draw(w, 20) + 10)
      NextLine(w, Phrase(w, 108, "this is a chip shot"));
    else if (k > Draw(w, 3) + 48)
      NextLine(w, Phrase(w, 109, "this is a long one"));
  }
}

// --- 3. run-off before the snap ------------------------------------------------------------

// Returns true when the kick never gets off.
bool RunOffBeforeSnap(World& w) {
  return KickStoppedBeforeSnap(w, Kicking(w), City(w, Kicking(w)) + " won't get the kick off", false, true);
}

// --- 4. set-up -----------------------------------------------------------------------------

bool IsFake(const LongCode& call) { return IsOneOf(call, "FAKEPASS-HOLDER", "FAKERUN-KICKER", "FAKERUN-HOLDER"); }

void SetUpKick(World& w) {
  PlayState& p = w.play;
  GameState& g = w.game;
  const int side = Kicking(w);
  p.FumbleReturner = 0;
  p.NoHuddle = "N";
  // Games is set to 1 and not raised, so several kicks in one game still count as one game played.
  Line(w, side, 3, w.sides[side].LongSnapper).Games = 1;
  Line(w, side, 3, Holder(w)).Games = 1;
  Line(w, side, 3, Kicker(w)).Games = 1;
  p.SpecialFormation = 0;
  w.narration.FlagLabelLine = 0;
  w.narration.FirstDownLabelLine = 0;
  // Counts the possession for the comparison in CloseFieldGoal, which decides whether the round is
  // complete. The drive totals restart because a possession in these overtimes starts at a fixed
  // spot.
  if (Overtime(w) && (CollegeRules(w) || HighSchool(w))) {
    g.OvertimePossessions[side] += 1;
    g.DrivePlays = 0;
    g.DriveSeconds = 0;
    g.DriveYards = 0;
  }
  if (DisplayOn(w)) w.services.View->DisplayFieldPlayers(w);
  AppendPlayLog(w);
  if (PlaySummaryRecord* e = Entry(w)) {
    // The call still reads as the coach chose it; FakeOrBadSnap and KickIt may replace it later,
    // so the caption is taken now.
    e->OffenseCallCaption = IsFake(p.OffensivePlayCall) ? "Fake FG" : "FG";
    e->OffenseFormationCode = "---";
    e->DefenseFormationCode = "---";
    e->DefenseCallCaption = w.kick.KickDefenseCall == "BLOCK" ? "Block" : LCase(w.kick.KickDefenseCall.Text());
  }
  p.LineupChanged = "Y";
}

// --- 5. fouls before the snap ----------------------------------------------------------------

// Returns true when a foul before the snap stopped the kick.
bool FoulBeforeSnap(World& w) {
  // The foul flags are drawn first and then corrected step by step, with later lines overruling
  // earlier ones. The order of these tests therefore decides which rule wins.
  PenaltyState& pen = w.penalty;
  const double factor = PenaltyFactor(w);
  pen.PenaltyFlag = "N";
  pen.PreSnapFoul = "N";
  pen.PenaltyPhase = "N";
  // At the neutral frequency of 10 the limit is 15 out of 656; at 20 it doubles to 30.
  if (Draw(w, 656) <= 15 * factor) pen.PreSnapFoul = "Y";
  {
    // Drawn before DisplayOn is tested, so a game without display uses the same number of draws.
    const bool one = Draw(w, 100) == 1;
    if (one && DisplayOn(w)) pen.PenaltyFlag = "Y";
  }
  if (pen.NoPenaltyOnPlay == 1) pen.PenaltyFlag = "N";
  if (pen.PreSnapFoul == "Y") {
    for (int line = 1; line <= kNarrationLines; ++line) w.narration.PlayTextLines[line].clear();
    w.narration.PbpLineCount = 0;
  }
  if (pen.PenaltyAllowed == 0) pen.PenaltyFlag = "N";
  if (Overtime(w)) {
    pen.PenaltyFlag = "N";
    pen.PreSnapFoul = "N";
  }
  const std::string coverage = w.play.SideCoverageType[Defending(w)];
  w.play.CoverageType = coverage == "MAN" || coverage == "ZONE" ? coverage : "MAN";
  w.game.ClockStopped = "Y";
  // Stands after the overtime test, so a delay taken on purpose is a foul in overtime as well.
  // Frequency 3 comes last and cancels even that one.
  if (w.play.HardCountTakeDelay == 1) pen.PreSnapFoul = "Y";
  if (w.league.LeagueRules.PenaltyFrequency == 3) pen.PreSnapFoul = "N";
  if (pen.PreSnapFoul != "Y") return false;

  pen.PenaltyFlag = "Y";
  // Most fouls before the snap go to the kicking side. The phase picked here also tells
  // EndKickOnPreSnapFoul which side is charged.
  pen.PenaltyPhase = Draw(w, 100) > 95 ? "DEFPRE" : "OFFPRE";
  CheckPenalties(w);
  EndKickOnPreSnapFoul(w, Kicking(w), pen.PenaltyPhase == "DEFPRE" ? Defending(w) : Kicking(w), true);
  return true;
}

// --- 6. fakes, bad snaps and the kick --------------------------------------------------------

// Returns true when the play went to the scrimmage play.
bool FakeOrBadSnap(World& w) {
  PlayState& p = w.play;
  const int side = Kicking(w);
  // A reference, so assigning a bad snap to call below rewrites the play call that
  // ResolveScrimmagePlay works from.
  LongCode& call = p.OffensivePlayCall;
  if (call == "FAKERUN-HOLDER") {
    p.BallCarrier = Holder(w);
    p.PlayCategory = 1;
  } else if (call == "FAKERUN-KICKER") {
    p.BallCarrier = Kicker(w);
    p.PlayCategory = 1;
  } else if (call == "FAKEPASS-HOLDER") {
    p.PlayCategory = 2;
    // The clamp keeps the formation within the 13 lineups. The man in slot 5 is both carrier and
    // intended receiver when the scrimmage play takes over.
    p.BallCarrier = w.sides[side].OffenseLineups[std::clamp(p.OffensiveFormation, 1, 13)][5];
    p.IntendedReceiver = p.BallCarrier;
  }
  bool badSnap = false;
  // College overtime skips the bad-snap draws; a called fake can still go ahead there.
  if (!(Overtime(w) && CollegeRules(w))) {
    const bool k1 = Draw(w, 1500) == 1;
    // Drawn into its own variable before the rushing test, so the draw is taken even for a kicker
    // without a rush in his real season. The holder's pair below works the same way.
    const bool k2draw = Draw(w, 50) == 1;
    const bool k2 = Line(w, side, 1, Kicker(w)).RushAttempts > 0 && k2draw;
    if (k1 || k2) {
      call = "BADSNAP-KICKERRUN";
      w.penalty.PenaltyFlag = "N";
      p.BallCarrier = Kicker(w);
      badSnap = true;
    }
    const bool h1 = Draw(w, 400) == 1;
    const bool h2draw = Draw(w, 250) == 1;
    const bool h2 = Line(w, side, 1, Holder(w)).RushAttempts > 0 && h2draw;
    // Tested after the kicker's bad snap, so when both come up the holder ends with the ball and
    // the call.
    if (h1 || h2) {
      call = "BADSNAP-HOLDERRUN";
      w.penalty.PenaltyFlag = "N";
      p.BallCarrier = Holder(w);
      badSnap = true;
    }
    if (badSnap) p.PlayCategory = 1;
  }
  if (!badSnap && !IsFake(call)) return false;
  // SetUpKick has already logged a field goal, so that entry is withdrawn before the scrimmage
  // play takes over. The caller then stops, and none of the kick's booking runs.
  WithdrawKickEntry(w);
  w.game.GameSituation = "OFFENSE";
  ResolveScrimmagePlay(w);
  return true;
}

void KickIt(World& w) {
  PlayState& p = w.play;
  const StatLine& real = Line(w, Kicking(w), 1, Kicker(w));
  // At least two real attempts are needed for a rate. A kicker who is 1 for 1, or has no attempts,
  // starts from 0.2.
  double chance = real.FieldGoalsAttempted > 1 ? static_cast<double>(real.FieldGoalsMade) / real.FieldGoalsAttempted : 0.2;
  double longest = real.FieldGoalLong;
  w.kick.FieldGoalResult = ComputeFieldGoalOdds(w, chance, longest);
  const ShortCode& result = w.kick.FieldGoalResult;
  if (result == "BK" || result == "F") {
    p.OffensivePlayCall = "FUMBLE-FG";
    p.FumbleFlag = "Y";
    // The ball is loose behind the line, so the holder becomes the carrier and the yards are a
    // loss of six plus a draw. ResolveFumble later works from this state.
    p.BallCarrier = Holder(w);
    p.YardsGained = -(Draw(w, 5) + 6);
    // A blocked kick counts as an attempt and is booked here, as BookLooseKick adds none. A
    // fumbled snap was not kicked and counts as no attempt.
    if (result == "BK") {
      Line(w, Kicking(w), 3, Kicker(w)).FieldGoalsAttempted += 1;
      Ratings(w, Kicking(w), Kicker(w)).FieldGoalAttemptDistance[3] += w.kick.KickDistance;
      w.sides[Kicking(w)].GameFieldGoalAttempts += 1;
    }
    // 100 - YardsToGoal is the distance to the kicking side's own goal line. At 92 yards to goal
    // it is 8, so a loss of 8 or more is a safety.
    if (-p.YardsGained >= 100 - p.YardsToGoal) p.SafetyFlag = "Y";
  }
}

// Words a good or missed kick. For a block NarrateKick writes the text once ResolveFumble has run;
// a fumble gets no text here.
void WriteKickSummary(World& w) {
  const std::string kicker = w.narration.KickerName;
  const std::string distance = Str(w.kick.KickDistance);
  const ShortCode& result = w.kick.FieldGoalResult;
  std::string& text = w.play.PlaySummaryText;
  if (result == "G") {
    const long r = Draw(w, 10);
    if (r <= 2)
      text = kicker + " is good from " + distance + " yards";
    else if (r <= 4)
      text = kicker + " connects from " + distance + " yards";
    else if (r <= 7)
      text = kicker + " made the " + distance + " yard field goal";
    else
      text = kicker + " is good from " + distance;
  } else if (result == "M") {
    const long r = Draw(w, 10);
    if (r <= 2)
      text = kicker + " missed the " + distance + " yard field goal";
    else if (r <= 4)
      text = kicker + " missed the " + distance + " yard kick";
    else if (r <= 6)
      text = kicker + " missed the " + distance + " yard attempt";
    else if (r <= 8)
      text = kicker + " missed from " + distance + " yards";
    else
      text = kicker + " missed from " + distance;
  }
}

void DrawFoulAfterKick(World& w) {
  PenaltyState& pen = w.penalty;
  {
    const bool drawn = Draw(w, 100) <= 3 * PenaltyFactor(w);
    if (drawn && DisplayOn(w)) pen.PenaltyFlag = "Y";
  }
  {
    // Late in a quarter the flag is withdrawn, with the limit set at 20 seconds plus a draw. The
    // draw is taken first, whatever the other tests say.
    const bool late = w.game.QuarterSecondsLeft < Draw(w, 20) + 20;
    if (late || pen.PenaltyAllowed == 0 || (Overtime(w) && CollegeRules(w))) pen.PenaltyFlag = "N";
  }
}

void NarrateKick(World& w) {
  PlayState& p = w.play;
  GameState& g = w.game;
  w.narration.PbpSoundCode.Clear();
  p.PlayCategory = 4;
  DescribePlay(w);
  const ShortCode& result = w.kick.FieldGoalResult;
  if (result == "F" || result == "BK") ResolveFumble(w);
  if (result == "BK") p.PlaySummaryText = "the kick by " + w.narration.KickerName + " is blocked by " + w.kick.KickBlockedByName;
  w.narration.SnapLineIndex = w.narration.PbpLineCount;
  if (result == "G") {
    NextLine(w, "");
    const int side = Kicking(w);
    // The three points are added here for the text alone. BookGood credits them later, because a
    // foul can still void the kick.
    const int after = g.Score[side] + 3;
    const int other = g.Score[3 - side];
    // On a tie side 1 is listed first; the score text in RunPlayClock names the kicking side first
    // instead.
    int leader = 1;
    const int s1 = side == 1 ? after : other;
    const int s2 = side == 2 ? after : other;
    if (s2 > s1) leader = 2;
    const int trailer = 3 - leader;
    const int leaderScore = leader == 1 ? s1 : s2;
    const int trailerScore = leader == 1 ? s2 : s1;
    NextLine(w, RTrim(Team(w, leader).City.GetRightTrimmed()) + " " + TrimStr(leaderScore) + " " +
                    RTrim(Team(w, trailer).City.GetRightTrimmed()) + " " + TrimStr(trailerScore));
  }
}

// --- 11. the kicker's injury ---------------------------------------------------------------

void DecideKickerInjury(World& w) {
  PlayState& p = w.play;
  const int side = Kicking(w);
  const int k = Kicker(w);
  Side& s = w.sides[side];
  const int durability = Ratings(w, side, k).Durability;
  double missed = 0;
  const double allowance = InjuryAllowance(w, side, k, false, missed);

  // The chance of the kicker's season record is worked out and then set aside: as the game
  // has always played, only the late fourth-quarter draw hurts the kicker on a field goal.
  {
    // The four draws of this block stay although their result is dropped: removing them would
    // shift the random numbers for the rest of the game.
    const bool one = Draw(w, 100) == 1;
    const bool other = Draw(w, 100) == 1;
    bool hurt = (one && missed < allowance && durability < 10) || (other && allowance >= 1);
    const bool early = Draw(w, 3) >= s.TeamGamesPlayed;
    const bool coin = Draw(w, 2) == 1;
    if (early && coin) hurt = false;
    (void)hurt;
  }
  w.kick.KickerInjured = 0;
  {
    const bool rare = Draw(w, 10000) == 1;
    const long clock = Draw(w, 900);
    // The fourth-quarter clock has to be below a drawn limit of up to 900 seconds, so the injury
    // grows likelier as time runs down.
    const bool late = p.Quarter == 4 && w.game.QuarterSecondsLeft < clock;
    if (rare && late) w.kick.KickerInjured = 1;
  }
  // Stands after the draws, so turning injuries off or playing over the internet does not change
  // how many are used. Durability 10 also rules the injury out.
  if (InjuriesOff(w) || durability == 10 || InternetHost(w) || InternetClient(w)) w.kick.KickerInjured = 0;
  if (w.kick.KickerInjured != 1 || !IsSlot(k)) return;

  // InjuredSide and TempPlayerIndex are the signal for CloseFieldGoal to apply the injury to the
  // roster. OpenFieldGoal clears both, so an earlier injury is not applied again.
  p.InjuredSide = side;
  p.InjuredPlayer = k;
  w.scratch.TempPlayerIndex = k;
  const std::string surname = Surname(w, side, k);
  w.penalty.PenaltyPlayerName = surname;
  NextLine(w, surname + " was injured on the play");
  // The limit is at least 1 even when the allowance is used up. The weeks include today's game: 1
  // means out for this game, 3 means this game plus 2.
  long weeks = Draw(w, std::max<long>(CInt(allowance - missed), 1));
  weeks = std::max(weeks, 1L);
  p.InjuryWeeks = static_cast<int>(weeks);
  PickInjuryType(w);
  if (weeks == 1) {
    NextLine(w, "Out this game.");
    p.InjuryDurationText = surname + " out this game.";
  } else {
    NextLine(w, "Out this game plus" + Str(weeks - 1) + " game(s).");
    p.InjuryDurationText = surname + " out this game plus" + Str(weeks - 1) + " game(s).";
    Ratings(w, side, k).InjuryReportLetter = "o";
  }
  std::string& notes = w.game.GameInjuryNotes;
  notes += (notes.empty() ? "" : ", ") + surname + "(" + Abbrev(w, side) + "-" + TrimStr(weeks - 1) + ")";
  Line(w, side, 3, k).InjuryMark = weeks;
  w.game.ClockText = ClockRight(w.game.QuarterSecondsLeft, 5);
  GameState& g = w.game;
  // The count stops at 30, so a later report overwrites the last line and does not run past it.
  g.InjuryReportCount[side] = std::min(g.InjuryReportCount[side] + 1, 30);
  g.InjuryReportLines[side][g.InjuryReportCount[side]] =
      InjuryReportHead(w, side, k) + (weeks == 1 ? "Out 1 Week" : "Out " + TrimStr(weeks - 1) + " Weeks");
  AppendKickerInjuryHistory(w, side, k);
}

// --- 12 to 14. clock, warning, fouls ---------------------------------------------------------

void RunPlayClock(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  if (DisplayOn(w) && w.penalty.PenaltyFlag == "Y") PlacePenaltyFlagLine(w);
  w.narration.ReviewingPastPlay = "N";
  ComputePlaySeconds(w);
  // A play cannot use more time than the quarter has left, and possession below is credited with
  // the capped value.
  g.RunoffThisPlay = std::min(g.RunoffThisPlay, static_cast<double>(g.QuarterSecondsLeft));
  AddPossession(w, g.RunoffThisPlay);
  // The warning comes on the play that crosses the mark: from 125 seconds, a run-off of 6 leaves
  // 119. The test on ClockBeforePlay keeps it from being given again on the next play.
  if (TwoMinuteQuarter(w) && g.ClockBeforePlay >= 121 && g.QuarterSecondsLeft - g.RunoffThisPlay < 121) {
    // StoppageRest is raised around this one fatigue update and dropped again, so the regular
    // update further down does not count as a stoppage.
    p.StoppageRest = 1;
    UpdateFatigueMeters(w);
    p.StoppageRest = 0;
    g.ClockStopped = "Y";
    g.TwoMinuteWarning = 1;
    NextLine(w, "Two Minute Warning");
    SetLineTeam(w, w.narration.PbpLineCount, 99);
    p.ScoreSummaryText += " , two minute warning";
  }
  if (w.kick.FieldGoalResult == "G") {
    const int side = Kicking(w);
    const int after = g.Score[side] + 3;
    const int other = g.Score[3 - side];
    const int leader = other > after ? 3 - side : side;
    const int leaderScore = leader == side ? after : other;
    const int trailerScore = leader == side ? other : after;
    p.ScoreSummaryText += " , " + City(w, leader) + Str(leaderScore) + ", " + City(w, 3 - leader) + Str(trailerScore);
  }
  UpdateFatigueMeters(w);
  CheckReturningPlayers(w);
  ShowPlayByPlay(w);
  PenaltyState& pen = w.penalty;
  // A returned miss carries no foul, and frequency 3 switches fouls off, so neither case reaches
  // CheckPenalties.
  if (w.kick.MissedKickReturn == 1 || w.league.LeagueRules.PenaltyFrequency == 3) pen.PenaltyFlag = "N";
  if (pen.PenaltyFlag == "Y") {
    pen.PenaltyPhase = Draw(w, 100) > 75 ? "DEF" : "OFF";
    CheckPenalties(w);
  }
}

// --- 17 and 18. next situation and the end ---------------------------------------------------

void NextSituation(World& w, bool withSpecialCases, bool made) {
  GameState& g = w.game;
  PlayState& p = w.play;
  // Called first so that the special cases below can overrule it: a half about to start means a
  // kickoff, and a touchdown, tested last, means an extra point.
  OvertimeSituationAfterKick(w, made);
  if (withSpecialCases) {
    if (p.OffensivePlayCall == "STARTHALF") {
      g.GameSituation = "KICKOFF";
      p.Down = 1;
      p.YardsToGo = 10;
      p.OffenseSide = g.SecondHalfReceivingSide;
      p.DefenseSide = g.SecondHalfKickingSide;
    }
    if (p.TouchdownFlag == "Y") g.GameSituation = "EXTRAPOINT";
  }
  w.penalty.PenaltyFlag = "N";
  w.penalty.PenaltyYards = 0;
  SetDefaultFormations(w);
  // Outside overtime the end-of-period check is skipped while 165 seconds or more remain.
  if (Overtime(w) || g.QuarterSecondsLeft < 165) CheckEndOfPeriod(w);
  if (g.FilmRecordCount >= 1) {
    PlayLogRecord& log = g.PlayLog[std::clamp(g.FilmRecordCount, 1, kPlayLogRecords)];
    // The log record gets the score as it stands after the booking, so a good kick or a return
    // touchdown is included.
    log.LogScore[1] = g.Score[1];
    log.LogScore[2] = g.Score[2];
  }
}

void CloseFieldGoal(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  if (w.scratch.TempPlayerIndex > 0 && p.InjuredSide > 0) {
    w.scratch.LoopSide = p.InjuredSide;
    ApplyInjuryToRoster(w);
  }
  // Equal counts mean both sides have had the ball in this round. The booking of a made or missed
  // kick has already swapped the sides, so swapping back lets the team that kicked last open the
  // next round.
  if (Overtime(w) && (CollegeRules(w) || HighSchool(w)) && g.OvertimePossessions[1] == g.OvertimePossessions[2])
    std::swap(p.OffenseSide, p.DefenseSide);
  if (DisplayOn(w)) SaveSituation(w);
  NowPlayingCheck(w);
}

// --- 15 and 16. the entry and the result -----------------------------------------------------

// Returns true when a foul voided the kick (the play is then over).
bool VoidedByFoul(World& w) {
  // Runs before the booking methods, so a good or missed kick that is voided has no points or
  // attempts to take back. Without a foul it writes the summary entry and returns false.
  PlayState& p = w.play;
  const PenaltyState& pen = w.penalty;
  const int side = Kicking(w);
  const ShortCode& result = w.kick.FieldGoalResult;
  if (result == "G" || result == "M")
    SetEntryText(w, Abbrev(w, side) + " FG " + w.narration.KickerName + Str(w.kick.KickDistance) + (result == "G" ? "/G" : "/M"));
  else
    SetEntryText(w, Abbrev(w, side));
  if (pen.PenaltyOnPlay != "Y") return false;
  w.kick.FieldGoalResult = " ";
  if (pen.PenaltyPhase == "OFF" || pen.PenaltyPhase == "DEF")
    SetEntryText(w, Abbrev(w, side) + " Pen:" + Abbrev(w, pen.PenaltyPhase == "OFF" ? side : Defending(w)));
  // The outcome of the play is wiped before the down and the clock are updated, so a fumble,
  // touchdown or safety from the voided kick does not count.
  p.FumbleReturnYards = 0;
  p.YardsGained = 0;
  p.FumbleFlag = "N";
  p.TouchdownFlag = "N";
  p.SafetyFlag = "N";
  UpdateDownAndDistance(w);
  UpdateClockAfterPlay(w);
  ResetPlayState(w);
  // made is false because the kick no longer stands, which keeps overtime from moving on to a
  // kickoff.
  NextSituation(w, false, false);
  w.penalty.PenaltyFlag = "N";
  if (DisplayOn(w)) SaveSituation(w);
  return true;
}

void BookMiss(World& w) {
  PlayState& p = w.play;
  GameState& g = w.game;
  const int side = Kicking(w);
  const int k = w.kick.KickDistance;
  StatLine& line = Line(w, side, 3, Kicker(w));
  line.FieldGoalsAttempted += 1;
  Ratings(w, side, Kicker(w)).FieldGoalAttemptDistance[3] += k;
  w.sides[side].GameFieldGoalAttempts += 1;
  // The groups overlap: a kick of 52 yards counts as 40 plus and as 50 plus.
  if (k > 39) line.FieldGoalsAttempted40Plus += 1;
  if (k > 49) line.FieldGoalsAttempted50Plus += 1;

  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const std::string missLine = rules.FieldGoalMissLine.Get();
  // Turns the spot round for the new offence. From the 30 in 2010 it has 100 - 30 - 8 = 62 yards
  // to go; the extra yard from 2008 on matches FieldGoalDistanceFromSpot.
  if (missLine == "LINE+7")
    p.YardsToGoal = (100 - p.YardsToGoal) - (rules.SeasonYear < 2008 ? 7 : 8);
  else if (missLine == "20")
    p.YardsToGoal = 80;
  else if (missLine == "LINE")
    p.YardsToGoal = std::min(100 - p.YardsToGoal, 80);
  // The new offence starts no deeper than its own 20. A miss from the 10 in 2010 would give 90 - 8
  // = 82 and is cut to 80.
  p.YardsToGoal = std::clamp(p.YardsToGoal, 0, 80);
  p.Down = 1;
  p.YardsToGo = 10;

  bool touchdown = false;
  if (w.kick.MissedKickReturn == 1) {
    const int returning = Defending(w);
    const int returner = w.sides[returning].KickReturners[1];
    const int yards = w.kick.MissedKickReturnYards;
    touchdown = p.TouchdownFlag == "Y";
    if (PlaySummaryRecord* e = Entry(w))
      e->EntryText = Left(e->EntryText.Get(), 4) + "FG/M Return" + Str(yards) + (touchdown ? "/TD" : "");
    // A return replaces the spot set by the miss rule above: caught with 95 yards to go and
    // brought back 30, the ball lies 65 away.
    p.YardsToGoal = w.kick.MissedKickCatchSpot - yards;
    p.BallCarrier = returner;
    StatLine& ret = Line(w, returning, 3, returner);
    ret.KickReturns += 1;
    ret.KickReturnYardage += yards;
    if (touchdown) {
      ret.KickReturnTouchdowns += 1;
      g.Score[returning] += 6;
      g.QuarterPoints[returning][std::clamp(p.Quarter, 1, 6)] += 6;
      g.ScoringPlayCount = std::min(g.ScoringPlayCount + 1, kScoringLines);
      g.ScoringPlayNumbers[g.ScoringPlayCount] = g.FilmRecordCount;
      g.ScoringSummaryLines[g.ScoringPlayCount] =
          City15(w, returning) + " TD " + Surname(w, returning, returner) + Str(yards) + " field goal return";
      if (g.FilmRecordCount >= 1) {
        PlayLogRecord& log = g.PlayLog[std::clamp(g.FilmRecordCount, 1, kPlayLogRecords)];
        log.LogScore[1] = g.Score[1];
        log.LogScore[2] = g.Score[2];
      }
    }
  }
  g.DriveResultText = "Missed Field Goal";
  UpdateClockAfterPlay(w);
  RewriteDriveLine(w);
  // Cleared after RewriteDriveLine has dealt with the finished drive, so the other side starts
  // from zero.
  g.DrivePlays = 0;
  g.DriveYards = 0;
  // Last of the steps that depend on who kicked. After a return touchdown the returning side is
  // now the offence and can try the extra point.
  std::swap(p.OffenseSide, p.DefenseSide);
  g.GameSituation = touchdown ? "EXTRAPOINT" : "OFFENSE";
  if (rules.HashmarkRules == 1) {
    const ShortCode& zone = p.BallLateralZone;
    // The new offence faces the other way, so left and right change places.
    if (zone == "L+") p.BallHashSpot = "R+";
    if (zone == "L") p.BallHashSpot = "R";
    if (zone == "R") p.BallHashSpot = "L";
    if (zone == "R+") p.BallHashSpot = "L+";
  }
}

void BookGood(World& w) {
  PlayState& p = w.play;
  GameState& g = w.game;
  const int side = Kicking(w);
  const int k = w.kick.KickDistance;
  // Opens the scoring entry before its text exists; the lines below fill the same index. At the
  // cap the last entry is written over.
  g.ScoringPlayCount = std::min(g.ScoringPlayCount + 1, kScoringLines);
  g.ScoringPlayNumbers[g.ScoringPlayCount] = g.FilmRecordCount;
  StatLine& line = Line(w, side, 3, Kicker(w));
  line.FieldGoalsAttempted += 1;
  line.FieldGoalsMade += 1;
  PlayerRatingsRecord& ratings = Ratings(w, side, Kicker(w));
  ratings.FieldGoalAttemptDistance[3] += k;
  ratings.FieldGoalMadeDistance[3] += k;
  if (p.RedZonePlays == 1) {
    for (int l = 2; l <= 3; ++l) {
      Misc(w, side).RedZoneFieldGoals[l] += 1;
      Misc(w, Defending(w)).RedZoneFieldGoalsAllowed[l] += 1;
    }
  }
  w.sides[side].GameFieldGoalAttempts += 1;
  w.sides[side].GameFieldGoalsMade += 1;
  // The game's longest is kept as a maximum, so a shorter kick later on leaves it alone.
  if (line.FieldGoalLong < k) line.FieldGoalLong = k;
  if (k > 39) {
    line.FieldGoalsMade40Plus += 1;
    line.FieldGoalsAttempted40Plus += 1;
  }
  if (k > 49) {
    line.FieldGoalsMade50Plus += 1;
    line.FieldGoalsAttempted50Plus += 1;
  }
  // The points go in before the drive text and the scoring line are built, because both print the
  // new score.
  g.Score[side] += 3;
  g.QuarterPoints[side][std::clamp(p.Quarter, 1, 6)] += 3;
  g.DriveResultText = "Field Goal, " + Trim(Abbrev(w, 1)) + Str(g.Score[1]) + " " + Trim(Abbrev(w, 2)) + Str(g.Score[2]);
  UpdateClockAfterPlay(w);
  RewriteDriveLine(w);
  // Read after UpdateClockAfterPlay, so the scoring line shows the time left once the kick is
  // over.
  g.ClockText = TryClockText(w);
  std::string scoring = g.ClockText + City15(w, side) + " FG " + Surname(w, side, Kicker(w)) + Str(k) + " (" +
                        TrimStr(g.DrivePlays) + "-" + TrimStr(g.DriveYards) + "-" + ClockMinSec(g.DriveSeconds) + ") ";
  // Padding to 82 characters lines the score up in one column, whatever the length of the names.
  g.ScoringSummaryLines[g.ScoringPlayCount] = LeftAlign(scoring, 82) + " " + ScoreText(w);
  std::swap(p.OffenseSide, p.DefenseSide);
  StampScoringPlayScore(w);
  // OvertimeSituationAfterKick may replace this kickoff with a possession at a fixed spot under
  // college and high school rules, which is why NextSituation runs after the booking.
  g.GameSituation = "KICKOFF";
  p.Down = 1;
  p.YardsToGo = 10;
}


}  // namespace

// Plays the attempt from opening to next situation. It can end early in four places: the clock
// runs out, a foul comes before the snap, a fake or bad snap becomes a scrimmage play, or a foul
// voids the kick. In those cases the result is not booked here.
void RunFieldGoalPlay(World& w) {
  OpenFieldGoal(w);
  WritePreKickLines(w);
  if (RunOffBeforeSnap(w)) return;
  SetUpKick(w);
  if (FoulBeforeSnap(w)) return;
  if (FakeOrBadSnap(w)) return;
  KickIt(w);
  WriteKickSummary(w);
  DrawFoulAfterKick(w);
  NarrateKick(w);
  DecideKickerInjury(w);
  RunPlayClock(w);
  if (VoidedByFoul(w)) return;

  PlayState& p = w.play;
  // Marked before the booking, since BookMiss and BookGood swap the sides and Kicking would then
  // name the other team.
  if (p.Quarter > 4) w.game.OvertimePossessionDone[Kicking(w)] = 1;
  AdvanceDrive(w, 0);
  // Copied by value, so the choice of booking and the made flag below rest on the same result even
  // if a booking step changes the shared field.
  const ShortCode result = w.kick.FieldGoalResult;
  if (result == "M")
    BookMiss(w);
  else if (result == "G")
    BookGood(w);
  else
    BookLooseKick(w);
  NextSituation(w, true, result == "G");
  CloseFieldGoal(w);
}

}  // namespace tf
