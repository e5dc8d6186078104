// The offence box's field-goal button: the kick's distance and its odds as the button shows
// them. The odds are worked out whatever the display; only the button itself is display.

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/PlayBox.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "support/Numbers.h"

namespace tf {

void PrepareFieldGoalButton(World& w) {
  GameScreenState& s = w.screen;
  PlayState& p = w.play;
  KickState& k = w.kick;
  s.FgCommandEnabled = 1;
  const int season = w.league.LeagueRules.SeasonYear;
  k.KickDistance = p.YardsToGoal + (season < 1974 ? 7 : (season > 2007 ? 18 : 17));
  p.EstimatingPlay = 1;
  const Side& offense = w.sides[p.OffenseSide];
  const int kicker = offense.FieldGoalKicker;
  w.scratch.PlayerIndex = kicker;
  p.BallCarrier = kicker;
  // A side with no kicker named kicks with the figures of nobody: no attempts, no long.
  double made = 0, attempts = 0, longest = 0;
  if (kicker >= 1 && kicker <= kPlayersPerTeam) {
    const StatLine& real = offense.StatLines[1][kicker];
    made = real.FieldGoalsMade;
    attempts = real.FieldGoalsAttempted;
    longest = real.FieldGoalLong;
  }
  w.scratch.CalcValue = attempts > 1 ? made / attempts : 0.2;
  k.KickDefenseCall = "BLOCK";
  double ratio = w.scratch.CalcValue;
  ComputeFieldGoalOdds(w, ratio, longest);
  k.FieldGoalResult = "";
  const long percent = static_cast<long>(Int(100 * k.FieldGoalChance + 0.5));
  const std::string surname = kicker >= 1 && kicker <= kPlayersPerTeam ? Trim(offense.PlayerLastName[kicker]) : "";
  s.FgCommandCaption = "FG " + TrimStr(percent) + "%";
  s.FgCommandTip = Str(percent) + "% chance of " + surname + " making a field goal from here.";
  if (w.league.LeagueRules.AlternateReality != 0) {
    s.FgCommandCaption = "FG";
    s.FgCommandTip = " Field Goal ";
  }
  p.EstimatingPlay = 0;
  if (k.FieldGoalChance <= 0) {
    s.FgCommandTip = " No chance of " + surname + " making a field goal from here.";
    s.FgCommandEnabled = 0;
  }
}

}  // namespace tf
