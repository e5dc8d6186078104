// The highlight pause of a game the scheduled games play without the game screen: after
// each play, kick, end of period and the end of the game the panel is refreshed, and the
// league's pause settings decide whether the game stops here until the user goes on or the
// countdown runs out.

#include <cstdlib>

#include "game/engine/completion/GameCompletion.h"
#include "game/engine/rules/GameRules.h"

namespace tf {
namespace {

// CheckNowPlayingPause refreshes the panel, gathers the league's reasons through HighlightReasons,
// narrows them by team, touchdown and finishing state, and then blocks in WaitOnHighlight until
// AutoplayPaused is cleared. The reasons read what the last play left in the play, kick and
// completion state, so the check belongs after those are filled. The pause flags in
// CompletionState are shared with whatever ends the wait, and LateGamePauseTaken carries over from
// one call to the next.
constexpr int kPauseTeamSelected = 255;

// A setting of 0 switches the rule off. With a setting of 20, a gain of 20 pauses and a gain of 19
// does not.
bool AtLeast(long value, int setting) { return setting > 0 && value > 0 && value >= setting; }

// The play rules: long gains, long returns, long field goals, any field goal when every
// score pauses.
bool PlayPauses(const World& w) {
  const LeagueRulesRecord& r = w.league.LeagueRules;
  const PlayState& p = w.play;
  switch (p.PlayCategory) {
    case 1: return AtLeast(p.YardsGained, r.PauseRushingPlays);
    case 2: return AtLeast(p.YardsGained, r.PausePassingPlays);
    case 3: return r.PausePuntReturn > 0 && w.kick.KickReturnYards > 0 && p.YardsGained >= r.PausePuntReturn;
    case 4:
      return (r.PauseFieldGoal > 0 && w.kick.FieldGoalResult == "G" && w.kick.KickDistance >= r.PauseFieldGoal) ||
             r.PauseAllScoringPlays == 1;
    case 5: return AtLeast(p.YardsGained, r.PauseKickReturn);
    default: return false;
  }
}

bool EnteredRedZone(const World& w) {
  const int start = w.play.PlayStartYardsToGoal;
  // The play must cross the line: from 25 yards out a gain of 5 leaves 20 and counts, while a
  // start at 20 is already inside.
  return w.league.LeagueRules.PauseEnteredRedZone == 1 && start > 20 && start - w.play.YardsGained <= 20;
}

// A touchdown is judged after its try.
bool TouchdownPauses(const World& w) {
  const CompletionState& c = w.completion;
  const LeagueRulesRecord& r = w.league.LeagueRules;
  // In the first four quarters CheckNowPlayingPause drops the pause on the touchdown play itself,
  // so the details are kept in CompletionState and judged once this flag is set.
  if (c.ExtraPointPauseCheck != 1) return false;
  const int category = c.TouchdownPlayCategory;
  const bool offensive = r.PauseOffensiveTDs > 0 && category <= 2 && c.TouchdownYards >= r.PauseOffensiveTDs &&
                         c.TouchdownPassResult != "I" && c.TouchdownFumbleFlag != "D";
  const bool interceptionReturn = category == 2 && c.TouchdownPassResult == "I" && c.TouchdownFumbleFlag != "O";
  const bool fumbleReturn = category == 1 && c.TouchdownFumbleFlag == "D";
  const bool defensive = r.PauseDefensiveTouchdown == 1 && (interceptionReturn || fumbleReturn);
  return offensive || defensive || r.PauseAllScoringPlays == 1;
}

// A close game late in the fourth quarter pauses once, and again only after the next score.
bool LateCloseGamePauses(World& w) {
  CompletionState& c = w.completion;
  const LeagueRulesRecord& r = w.league.LeagueRules;
  if (w.play.Quarter != 4) return false;
  // Cleared before the test below, so the scoring play itself can already pause again.
  if (w.kick.FieldGoalResult == "G" || w.play.TouchdownFlag == "Y") c.LateGamePauseTaken = 0;
  if (r.Pause4thQuarterTime == 0 || c.LateGamePauseTaken != 0) return false;
  // Kept as a fraction: 150 seconds are 2.5 minutes, which a setting of 3 covers and a setting of
  // 2 does not.
  const double minutesLeft = static_cast<double>(w.game.QuarterSecondsLeft) / 60.0;
  const int margin = std::abs(w.game.Score[1] - w.game.Score[2]);
  if (r.Pause4thQuarterTime >= minutesLeft && margin <= r.Pause4thQuarterScore) {
    c.LateGamePauseTaken = 1;
    return true;
  }
  return false;
}

bool PauseTeamPlays(const World& w) {
  const LeagueRulesRecord& r = w.league.LeagueRules;
  for (int side = 1; side <= 2; ++side) {
    const int team = w.sides[side].SideTeamNumber;
    // The range test comes first because the team number is the index into PauseTeams. One
    // selected team of the two is enough.
    if (team >= 1 && team <= 200 && r.PauseTeams[team] == kPauseTeamSelected) return true;
  }
  return false;
}

bool HighlightReasons(World& w) {
  const LeagueRulesRecord& r = w.league.LeagueRules;
  const CompletionState& c = w.completion;
  const int quarter = w.play.Quarter;
  bool pause = PlayPauses(w);
  pause = EnteredRedZone(w) || pause;
  pause = TouchdownPauses(w) || pause;
  pause = (w.play.SafetyFlag == "Y" && r.PauseAllScoringPlays == 1) || pause;
  pause = (r.PauseInjury > 0 && w.play.InjuryWeeks >= r.PauseInjury) || pause;
  // The call stands left of the || because it changes LateGamePauseTaken and must run even when
  // another reason has already been found.
  pause = LateCloseGamePauses(w) || pause;
  pause = (r.PauseEndOfGame == 1 && quarter > 3 && c.GameEndedFlag == 1 && w.game.GameOverFlag == "Y") || pause;
  pause = (r.PauseEndOfQuarter == 1 && quarter < 4 && c.PeriodClockExpired == 1) || pause;
  return pause;
}

void WaitOnHighlight(World& w) {
  CompletionState& c = w.completion;
  if (w.game.NowPlayingUpdateDue == 1) UpdateDownAndDistance(w);
  if (c.GameEndedFlag == 1) w.services.View->RedrawScheduledGames(w);
  const int seconds = w.league.LeagueRules.KeyPlayPauseTime;
  if (seconds > 0) c.PauseCountdownActive = 1;
  w.services.View->BeginNowPlayingPause(w, seconds);
  c.AutoplayNextReady = "N";
  // AutoplayPaused must be 1 before this, or the wait ends at once. Without a countdown it lasts
  // until something else clears the flag.
  w.services.Pace->WaitUntil([&c] { return c.AutoplayPaused == 0; });
  w.services.View->EndNowPlayingPause(w);
  c.AutoplayNextReady = "Y";
}

}  // namespace

bool NowPlayingCheckDue(const World& w) {
  const WindowFlags& sked = w.windows;
  return w.sides[1].SideCoachType == "C" && w.sides[2].SideCoachType == "C" && w.screen.GameWindowShown == 0 &&
         (w.completion.NowPlayingPanelReady == 1 ||
          (sked.AutoplaySkedShown && sked.AutoplaySkedLeaderTab == WindowFlags::kAutoplaySkedLivePage));
}

void CheckNowPlayingPause(World& w) {
  if (w.screen.GameWindowShown == 1) return;
  CompletionState& c = w.completion;
  c.AutoplayPaused = 0;
  c.PauseCountdownActive = 0;
  w.services.View->RefreshNowPlaying(w);
  if (c.AutoplayFinishing == 1 && w.game.GameOverFlag != "Y") return;
  bool pause = HighlightReasons(w);
  if (!PauseTeamPlays(w)) pause = false;
  if (w.play.TouchdownFlag == "Y" && w.play.Quarter <= 4) pause = false;
  // A single request that overrides the team and touchdown filters above. It is used up here even
  // if finishing cancels the pause below.
  if (c.PauseAtNextPlay == 1) {
    pause = true;
    c.PauseAtNextPlay = 0;
  }
  if (c.AutoplayFinishing == 1) pause = false;
  if (!pause) return;
  c.AutoplayPaused = 1;
  WaitOnHighlight(w);
}

}  // namespace tf
