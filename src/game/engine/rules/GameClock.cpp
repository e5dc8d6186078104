// The game clock after a play: the seconds come off, the clock stops or runs, the runoff
// options of the next snap, the drive and summary clock texts, the zoom's end.

#include <algorithm>

#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesClock.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"
#include "support/TextAppend.h"

namespace tf {

namespace {

using namespace rules;

template <std::size_t N>
bool OffenceCall(const World& w, const char (&call)[N]) {
  return w.play.OffensivePlayCall == call;
}

int LeagueSeason(const World& w) { return w.league.LeagueRules.SeasonYear; }

// Both uses are in SetRunoffOptions: such games get a 25-second play clock instead of 40, and the
// bounds of options 1 and 2 move down by 3 seconds.
bool CollegeBefore2008(const World& w) { return CollegeRules(w) && LeagueSeason(w) < 2008; }

// Step 4: whether the clock stops after this play.
bool ClockStops(World& w) {
  const PlayState& play = w.play;
  const GameState& g = w.game;
  const PenaltyState& pen = w.penalty;
  const int q = play.Quarter;
  // UpdateClockAfterPlay takes the runoff off before calling this, so the limits below test the
  // time left after the play, not at the snap.
  const long left = g.QuarterSecondsLeft;
  bool stop = g.DefenseTimeoutCall == "Y" || pen.PenaltyPhase != "N" || OffenceCall(w, "NO-PLAY") ||
              !g.ChallengeablePlayKind.empty() || play.PassResultCode == "I" || play.PassResultCode == "X" ||
              play.PlayCategory > 2 || pen.PenaltyFlag == "Y" || g.RunoffStoppedAtTwoMinutes == 1 ||
              g.TwoMinuteWarning == 1;
  const std::string& word = play.InjuryStatusWord;
  // These three injury words let the clock run on, as does InjuryNoClockStop; an injury with
  // another word stops it.
  if (play.InjuryOnPlay == "Y" && word != "ONE-PLAY" && word != "BREATHER" && word != "BELL-RUNG" &&
      play.InjuryNoClockStop != 1)
    stop = true;
  if (play.RanOutOfBounds == "Y") {
    // Going out of bounds stops the clock at 2:00 or less in the second quarter and at 5:00 or
    // less from the fourth on. College games and seasons before 1990 stop it at any time. With 200
    // seconds left in a 2005 professional game it runs on in quarter 2 but stops in quarter 4.
    if ((q == 2 && left < 121) || (q >= 4 && left < 301) || LeagueSeason(w) < 1990 || CollegeRules(w)) stop = true;
  }
  if (play.FumbleFlag == "D" || play.SafetyFlag == "Y" || play.TouchdownFlag == "Y") stop = true;
  return stop;
}

double EraPlays(const World& w) {
  const int off = w.play.OffenseSide;
  const int year = IsSide(off) ? static_cast<int>(w.sides[off].SideTeamHeader.SeasonYear) : 0;
  // The year test keeps the table index in range. An unknown side or year gives 0, which
  // SetRunoffOptions treats as a low play count and so adds 2 seconds to option 0.
  return year >= 1900 && year <= 2100 ? w.era.EraPlaysPerGame[1][year] : 0;
}

bool CollegeTeam(const World& w, int side) {
  return IsSide(side) && Left(w.sides[side].SideTeamHeader.TeamKind.Get(), 1) == "C";
}

double TempoBonus(const World& w, int side) { return IsGameSide(side) ? w.game.HurryUpTendency[side] : 0; }


// Step 5: the four between-play runoff options of the next snap.
void SetRunoffOptions(World& w, bool stopped) {
  PlayState& play = w.play;
  GameState& g = w.game;
  const int off = play.OffenseSide;
  const int def = play.DefenseSide;
  const int q = play.Quarter;
  const long left = g.QuarterSecondsLeft;
  double c = 0;
  // Long plays cost more time before the next snap, one second per 7 yards: a 14-yard run gives c
  // = 2. A pass that was not completed uses its air yards instead.
  if (play.PlayCategory == 1) c = play.YardsGained / 7.0;
  if (play.PlayCategory == 2) {
    c = (play.PassResultCode == "C" ? play.YardsGained : play.PassAirYards) / 7.0;
    if (play.HeavyRushFlag == "Y" || play.PassResultCode == "K") c += 2;
  }
  g.PlayClockLength = CollegeBefore2008(w) ? 25 : 40;
  const double clock = g.PlayClockLength;
  // College first-down allowance: option 0 loses all 8 seconds, option 1 only half of them.
  // Gaining exactly the distance counts only with a GOOD call or the first-down flag.
  double f = 0;
  if (CollegeRules(w) && (play.YardsGained > play.YardsToGo ||
                          (play.YardsGained == play.YardsToGo && play.FirstDownCall == "GOOD") ||
                          play.FirstDownGained == "Y"))
    f = 8;
  const double offScore = IsSide(off) ? g.Score[off] : 0;
  const double defScore = IsSide(def) ? g.Score[def] : 0;

  double x0 = clock - 6 + c - f + (defScore - offScore) / 10;
  if (59 + 4 * Uniform(w) > EraPlays(w)) x0 += 2;
  // Quarters 1 and 3, or 180 seconds and more on the clock, add up to half a second. The last
  // three minutes of quarter 2 and of quarter 4 onward take at least 10 seconds off instead.
  if ((q < 4 && q != 2) || left > 179) x0 += 0.5 * Uniform(w);
  else x0 -= 10 + Draw(w, 3);
  x0 += 5 * Uniform(w);
  x0 -= 5 * Uniform(w);
  // The floor of 15 comes before the college tempo cut, so a hurrying college team can still go
  // below it. The later ceiling holds option 0 to 37 seconds on a 40-second clock and 22 on a
  // 25-second one.
  x0 = std::max(x0, 15.0);
  if (CollegeTeam(w, off)) x0 -= TempoBonus(w, off) / 6;
  x0 = std::min(x0, clock - 3);
  g.RunoffSecondsLow[0] = x0 - 3;
  g.RunoffSecondsHigh[0] = x0 + 3;
  // The random spread of RunoffOptionDraw can exceed 3 seconds, so the result is held inside the
  // window stored just above.
  g.RunoffSeconds[0] = std::clamp(RunoffOptionDraw(w, x0), g.RunoffSecondsLow[0], g.RunoffSecondsHigh[0]);

  double x1 = 15 + Draw(w, 5) + c - f / 2;
  const bool late = (q == 2 && left < 180) || q == 4;
  if (late) {
    x1 -= 4 + Draw(w, 2);
    // In the last minute the estimate starts afresh, discarding the late cut made just above,
    // though that cut's draw has already been used up.
    if (left <= 60) x1 = 6 + Draw(w, 5) + c - f / 2;
  }
  if (play.RanOutOfBounds == "Y" && !stopped) {
    if (late) x1 -= 2 + Draw(w, 3);
    else x1 -= 1 + Draw(w, 2);
  }
  x1 += 3 * Uniform(w);
  x1 -= 3 * Uniform(w);
  if (play.InjuryLineupChanged == 1 || play.LastPlayOutOfBounds == "Y") x1 += 4 + 3 * Uniform(w);
  x1 = std::max(x1, 7.0);
  if (CollegeTeam(w, off)) x1 -= TempoBonus(w, off) / 5;
  // Only the bounds are lowered, not x1, so the clamp pulls the draw down. With x1 = 12 the window
  // is 10 to 14 normally, and 7 to 11 for college before 2008.
  const double lower = CollegeBefore2008(w) ? 3 : 0;
  g.RunoffSecondsLow[1] = x1 - 2 - lower;
  g.RunoffSecondsHigh[1] = x1 + 2 - lower;
  g.RunoffSeconds[1] = std::clamp(RunoffOptionDraw(w, x1), g.RunoffSecondsLow[1], g.RunoffSecondsHigh[1]);

  g.RunoffSecondsLow[2] = g.RunoffSecondsLow[1] + 10;
  g.RunoffSecondsHigh[2] = g.RunoffSecondsHigh[1] + 10;
  // Drawn anew about x1 + 10 rather than taken from option 1, and not clamped to the bounds above.
  g.RunoffSeconds[2] = RunoffOptionDraw(w, x1 + 10);

  g.RunoffSeconds[3] = clock - 1;
  g.RunoffSecondsLow[3] = 0;
  g.RunoffSecondsHigh[3] = 0;

  // With a stopped clock no seconds run off between plays, so all four options are cleared;
  // PlayClockLength keeps its new value.
  if (stopped || OffenceCall(w, "NO-PLAY")) {
    g.RunoffSeconds.Clear();
    g.RunoffSecondsLow.Clear();
    g.RunoffSecondsHigh.Clear();
  }
}

std::string ScoreLineOf(const World& w) {
  return w.sides[1].SideTeamHeader.Abbreviation.Get() + Str(w.game.Score[1]) + " " +
         w.sides[2].SideTeamHeader.Abbreviation.Get() + Str(w.game.Score[2]);
}

// Step 8: the developer tallies by pass depth.
struct DepthTallies {
  // The members are references, so passing the struct by value still updates the tallies in
  // GameState. This lets one routine serve both the whole-field and the own-half set.
  Arr<long, 1, 5>& Plays;
  Arr<long, 1, 5>& Throws;
  Arr<long, 1, 5>& Completions;
  Arr<long, 1, 5>& Yards;
  Arr<long, 1, 5>& Interceptions;
};

void TallyDepth(World& w, DepthTallies t, int k) {
  const PlayState& play = w.play;
  // Depth 0 means the call has no pass depth; the tallies are indexed from 1 to 5, so it must not
  // reach them.
  if (k == 0) return;
  t.Plays[k] += 1;
  t.Yards[k] += play.YardsGained;
  if (play.PassResultCode == "X" || play.PassResultCode == "I") {
    t.Throws[k] += 1;
    if (play.PassResultCode == "I") t.Interceptions[k] += 1;
  }
  if (play.PassResultCode == "C") {
    t.Completions[k] += 1;
    t.Throws[k] += 1;
  }
}

void TickerCheck(World& w) {
  const GameState& g = w.game;
  if (g.ScheduledGame != "Y" || w.league.LeagueRules.TenMinuteTicker.Get() != "Y") return;
  const long left = g.QuarterSecondsLeft;
  // Both limits are drawn before the test, so each check uses two draws whatever the clock shows.
  // An entry is written from 10:00 up to a varying limit above 10:30, likewise from 5:00, and in
  // the last 45 seconds.
  const long first = 630 + Draw(w, 45);
  const long second = 330 + Draw(w, 45);
  if ((left >= 600 && left <= first) || (left >= 300 && left <= second) || (left >= 0 && left <= 45))
    WriteTickerEntry(w);
}

void ClearCoachWishes(World& w) {
  for (int s = 1; s <= 2; ++s) w.game.CoachTimeoutWanted[s] = "N";
}

void ZoomEnds(World& w) {
  GameState& g = w.game;
  for (int s = 1; s <= 2; ++s) w.sides[s].SideCoachType = g.ZoomSavedCoachType[s];
  w.scratch.LoopTeam = w.scratch.SavedLoopTeam;
  g.SkipGameDisplay = "N";
  // Resetting the target keeps UpdateClockAfterPlay from ending the same zoom again on the next
  // play. SkipGameDisplay was reset too, so the scoreboard is drawn later in the same call.
  g.ZoomTarget = "N";
  w.services.Prompt->Tell("Zoom complete!", "Zoom complete!");
  w.services.View->HideCoverPanel(w);
  w.services.View->DisplayFieldPlayers(w);
  w.services.View->RefreshGameScreen(w);
  ShowNarrationAfterZoom(w);
  g.GameStarted = "Y";
  w.services.View->ShowWindow(w, EngineWindow::GameSetup);
  w.screen.SetupDialogOpen = 0;
  if (w.screen.GameWindowShown == 0 && g.GameWindowClosed == 0) w.services.View->RefreshGameScreen(w);
  w.narration.PlayShowBusy = 0;
}

}  // namespace

// The clock text of the drive and summary lines: minutes with a leading blank, two-digit seconds.
std::string DriveClockText(long seconds) {
  std::string text;
  AssignDriveClockText(text, seconds);
  return text;
}

void AssignDriveClockText(std::string& out, long seconds) {
  // For 125 seconds m is 2 and s is 5, which gives " 2:05".
  const long m = static_cast<long>(Int(seconds / 60.0));
  const long s = seconds - 60 * m;
  // The minutes as Str writes them: a blank before a number not below zero.
  AssignPieces(out, m < 0 ? "" : " ", m, ':', s < 10 ? "0" : "", s);
}

void SetEntryClock(Text<6>& field, long seconds) {
  std::string clock;
  AssignDriveClockText(clock, seconds);
  field = TrimView(clock);
}

// Rewritten in place, each play of a drive that has its result.
void RewriteDriveSummaryLine(World& w) {
  GameState& g = w.game;
  if (g.DriveCount < 1) return;
  // Drives beyond the array's capacity share its last line.
  std::string& line = g.DriveSummaryLines[std::min(g.DriveCount, static_cast<int>(decltype(g.DriveSummaryLines)::Last))];
  // Cutting or padding to 44 characters drops the clock and result written by an earlier call, so
  // repeated rewrites replace them instead of adding to the line.
  line.resize(44, ' ');
  line += ' ';
  AppendPadRight(line, g.DriveTimeText, 7);
  line += ' ';
  AppendPadRight(line, g.DriveResultText, 35);
}

void UpdateClockAfterPlay(World& w) {
  PlayState& play = w.play;
  GameState& g = w.game;
  if (play.PlayCancelled == 1) return;
  const ShortCode& phase = w.penalty.PenaltyPhase;
  if (phase == "OFFPRE" || phase == "DEFPRE") return;
  // A timeout call uses no time and leaves early, so the runoff options and the TimeoutCalled
  // marks stay as they were.
  if (OffenceCall(w, "TIME-OFFENSE") || g.DefensiveCall == "TIME-DEFENSE") {
    g.ClockStopped = "Y";
    g.RunoffThisPlay = 0;
    return;
  }
  // ClockStopped still describes the previous play here; it is overwritten further down.
  if (g.ClockStopped == "Y") play.OffenseTempo = 0;
  if (g.RunoffStoppedAtTwoMinutes == 1 || OffenceCall(w, "NO-PLAY") || g.QuarterSecondsLeft <= 0) g.RunoffThisPlay = 0;
  // The cast drops any fraction: a runoff of 6.8 takes 6 seconds. The result may be negative until
  // the expiry steps below settle it.
  g.QuarterSecondsLeft -= static_cast<long>(g.RunoffThisPlay);

  const bool stopped = ClockStops(w);
  g.ClockStopped = stopped ? "Y" : "N";
  if (play.RanOutOfBounds == "Y") play.OffenseTempo = 0;
  // The tempo must be saved before the stopped-clock block below sets it to 0.
  if (stopped) g.SavedRunoffOption = play.OffenseTempo;

  SetRunoffOptions(w, stopped);

  if (play.PlayCategory == 5) {
    const ShortCode& fg = w.kick.FieldGoalResult;
    if (fg == "G") g.DriveResultText = "Field Goal, " + ScoreLineOf(w);
    if (fg == "M" || fg == "BK") g.DriveResultText = "Missed Field Goal, " + ScoreLineOf(w);
  }

  for (int s = 1; s <= 2; ++s) g.TimeoutCalled[s] = 0;
  if (stopped) {
    play.NoHuddle = "N";
    play.OffenseTempo = 0;
    ClearCoachWishes(w);
  }

  // A play from 50 or more yards out counts in the own-half tallies and again in the whole-field
  // ones.
  if (play.YardsToGoal > 49)
    TallyDepth(w, {g.OwnHalfDepthPlays, g.OwnHalfDepthThrows, g.OwnHalfDepthCompletions, g.OwnHalfDepthYards,
                   g.OwnHalfDepthInterceptions},
               PassDepthOf(play.CalledPlayCode));
  TallyDepth(w, {g.DepthPlays, g.DepthThrows, g.DepthCompletions, g.DepthYards, g.DepthInterceptions},
             PassDepthOf(play.OffensivePlayCall));

  TickerCheck(w);

  const int off = play.OffenseSide;
  const int def = play.DefenseSide;
  g.ScoreMargin = (IsSide(off) ? g.Score[off] : 0) - (IsSide(def) ? g.Score[def] : 0);
  const long full = w.league.LeagueRules.QuarterMinutes * 60L;
  if (g.QuarterSecondsLeft >= full) play.OffenseTempo = 0;

  if ((CollegeRules(w) || HighSchoolRules(w)) && play.Quarter > 4) {
    const int total = g.OvertimePossessions[1] + g.OvertimePossessions[2];
    // Counts of 6 and 1, for example, go back to 1 and 1.
    if ((total > 1 && g.OvertimePossessions[1] > 5) || total > 14) {
      g.OvertimePossessions[1] = 1;
      g.OvertimePossessions[2] = 1;
    }
  }

  CheckOvertimeEnd(w);
  // Possession overtime has no clock to settle, so the expiry, summary, zoom and scoreboard steps
  // are skipped.
  if (g.PossessionOvertime == 1 && play.Quarter > 4) return;

  play.OffenseSide = OtherSide(play.DefenseSide);
  g.ClockBeforePlay = g.QuarterSecondsLeft;
  if (g.ClockStopped == "Y") {
    play.OffenseTempo = 0;
    ClearCoachWishes(w);
  }

  if (g.QuarterSecondsLeft <= 0) {
    play.OffenseTempo = 0;
    const int q = play.Quarter;
    // A half, or the first overtime, cannot end on a play with penalty yards: at -3 the clock goes
    // back to 1 second, whereas in quarter 1 or 3 it becomes 0.
    if ((q == 2 || q == 4 || q == 5) && w.penalty.PenaltyYards > 0) g.QuarterSecondsLeft = 1;
  }
  if (g.QuarterSecondsLeft < 0) g.QuarterSecondsLeft = 0;

  // Must precede the rewrite below, which copies DriveTimeText into the summary line.
  if (g.DriveSeconds > 0) AssignDriveClockText(g.DriveTimeText, g.DriveSeconds);
  if ((play.PlayCategory == 1 || play.PlayCategory == 2) && !g.DriveResultText.empty()) RewriteDriveSummaryLine(w);

  if (play.InjuryOnPlay == "Y" || !play.FirstDownCall.empty()) play.OffenseTempo = 0;

  const int q = play.Quarter;
  // With 15-minute quarters, 300 seconds left in quarter 2 give 900 * 2 + 300 = 2100. From quarter
  // 4 on only the current quarter counts.
  w.coach.GameSecondsLeft = q >= 4 ? g.QuarterSecondsLeft : full * (4 - q) + g.QuarterSecondsLeft;

  // ZoomTarget is either "N" or a number of game seconds as text; the zoom ends once the game has
  // run down to it, so GameSecondsLeft must be set first.
  if (g.ZoomTarget != "N" && Val(g.ZoomTarget) >= w.coach.GameSecondsLeft) ZoomEnds(w);

  if (g.SummaryLineCount >= 1) SetEntryClock(g.PlaySummaryLines[g.SummaryLineCount].EntryClock, g.QuarterSecondsLeft);
  if (g.FilmRecordCount >= 1) g.PlayLog[g.FilmRecordCount].LogClock = g.QuarterSecondsLeft;

  play.OffenseSide = OtherSide(play.DefenseSide);
  if (g.SkipGameDisplay != "Y") w.services.View->DisplayScoreboard(w);
  if (w.net.InternetHosting == "Y") w.services.Peer->SendScoreboard(w);
}

double RunoffOptionDraw(World& w, double x) {
  // Separate variables fix the order of the draws, which C++ would leave open within one
  // expression. With x = 20, u = 0.9, v = 0.2, up = 4 and down = 1, the base is Int(20.7) = 20 and
  // the result 23.
  const double u = rules::Uniform(w);
  const double v = rules::Uniform(w);
  const double base = Int(x + u - v);
  const long up = rules::Draw(w, 4);
  const long down = rules::Draw(w, 4);
  return base + up - down;
}

}  // namespace tf
