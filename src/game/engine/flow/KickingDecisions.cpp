// The computer's special-teams calls: the kind of kickoff and the onside kick, the
// receivers' onside watch, the punt kind and the fake punt, the punt-return call and the
// choice between the extra-point kick and the two-point try. Each decision is a chain of
// tests in which the last that fires decides; every draw written inside a test is made,
// whatever the other parts of the test give.

#include <cmath>
#include <cstdlib>

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/FlowSteps.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// A player's real-life (1) or replayed (2) line; a slot outside the roster has none.
const StatLine* LineOf(const World& w, int side, int line, int slot) {
  // Slots count from 1, so an unfilled slot of 0 gives null and callers must test the result
  // before reading it.
  if (slot < 1 || slot > kPlayersPerTeam) return nullptr;
  return &w.sides[side].StatLines[line][slot];
}

int Games(const World& w, int side) {
  const TeamRecord& t = w.sides[side].SideTeamHeader;
  return t.Wins + t.Losses + t.Ties;
}

// The added 1.0 avoids a division by zero before the first game and forces floating-point
// division. An 8-2 team gets 8 / 11, about 0.727, and a winless one 0; ties count as games but not
// as wins.
double WinningShare(const World& w, int side) {
  const TeamRecord& t = w.sides[side].SideTeamHeader;
  return t.Wins / (Games(w, side) + 1.0);
}

// The side's points minus its opponent's.
int Margin(const World& w, int side) { return w.game.Score[side] - w.game.Score[OtherSide(side)]; }

long SecondsLeft(const World& w) { return w.game.QuarterSecondsLeft; }

// ---- the kickoff ----------------------------------------------------------------------

std::string ReturnerThreatKick(World& w, std::string kind) {
  const int receiver = w.play.OffenseSide;
  const int kicker = w.play.DefenseSide;
  const StatLine* real = LineOf(w, receiver, 1, w.sides[receiver].KickReturners[1]);
  // Without a real return touchdown the kind passes through unchanged; the test on KickReturns
  // also protects the division below.
  if (real == nullptr || real->KickReturnTouchdowns == 0 || real->KickReturns == 0) return kind;
  const double rate = static_cast<double>(real->KickReturnTouchdowns) / real->KickReturns;
  const int quarter = w.play.Quarter;
  // Two touchdowns on 30 returns give 0.067 and land in this top band, where the angled kick has
  // the widest range of draws.
  if (rate >= 0.06) {
    if (Draw(w, 10) <= 6) kind = "KICKANGLE";
    const bool trails = Margin(w, kicker) < 0;
    if (Draw(w, 2) == 1 && trails && quarter > 3) kind = "KICKANGLE";
  } else if (rate >= 0.03) {
    if (Draw(w, 10) <= 4) kind = "KICKANGLE";
    if (Draw(w, 2) == 1 && quarter == 2 && SecondsLeft(w) < 30) kind = "KICKDEEP";
  } else {
    if (Draw(w, 10) <= 2) kind = "KICKANGLE";
    // No coin is drawn here, unlike in the middle band, so the last 30 seconds of the half replace
    // an angled kick with a deep one.
    if (quarter == 2 && SecondsLeft(w) < 30) kind = "KICKDEEP";
  }
  return kind;
}

std::string FourthQuarterKick(World& w, std::string kind, int a) {
  const int kicker = w.play.DefenseSide;
  const int margin = Margin(w, kicker);
  // The kicking side's margin is also left in the game state, not just used here.
  w.game.ScoreMargin = margin;
  const long left = SecondsLeft(w);
  // With TwoPointConversions at 1 the kicker must trail by at least 9, with 0 by at least 8. A
  // setting of 2 opens the window at 240 seconds, and under 30 seconds the onside kick needs no
  // draw.
  if (left < a * 30 + 180 && margin < -7 - w.league.LeagueRules.TwoPointConversions) {
    kind = "KICKANGLE";
    if (a * 16 >= Draw(w, 100)) kind = "KICKONSIDE";
    if (left < 30) kind = "KICKONSIDE";
  }
  if (margin > 0) {
    const bool coin = Draw(w, 2) == 1;
    if (left < 120 && coin) kind = "KICKSQUIB";
    if (left < Draw(w, 10) + 10) kind = "KICKSQUIB";
  }
  // The bands widen with the deficit. With a setting of 2 and a draw of 50, the onside kick starts
  // under 410 seconds when trailing by 15 or more, under 290 when trailing by 8 to 14, and under
  // 170 when trailing by 1 to 7. A tied score matches no band.
  if (margin < -14) {
    if (left < a * 60 + Draw(w, a * 45 + 90) + 240) kind = "KICKONSIDE";
  } else if (margin <= -8) {
    if (left < a * 30 + Draw(w, a * 45 + 90) + 180) kind = "KICKONSIDE";
  } else if (margin <= -1) {
    if (left < a * 15 + Draw(w, a * 15 + 30) + 90) kind = "KICKONSIDE";
  }
  return kind;
}

// The draws are taken into named values first because && and || would skip some of them, and the
// number of draws would then depend on the score. The kicker must trail, and a larger deficit
// passes the farBehind test more easily.
bool SurpriseOnside(World& w, int a) {
  const int margin = Margin(w, w.play.DefenseSide);
  const bool aggressive = a >= Draw(w, 2) + 1;
  const bool lateEnough = w.play.Quarter >= Draw(w, 3) + 1;
  const bool farBehind = std::abs(margin) >= Draw(w, 20);
  const bool anyway = Draw(w, 3) == 1;
  const bool chance = Draw(w, 10) == 1;
  return aggressive && margin < 0 && lateEnough && (farBehind || anyway) && chance;
}

// An underdog with little to lose kicks onside now and then.
bool UnderdogOnside(World& w, int a) {
  const int kicker = w.play.DefenseSide;
  const int receiver = w.play.OffenseSide;
  const bool sixth = Draw(w, 6) == 1;
  const bool bold = a >= Draw(w, 4);
  // Failing here ends the decision after two draws; the uniform draws below are then not made.
  if (!(sixth && bold)) return false;
  const int margin = Margin(w, kicker);
  const int size = std::abs(margin);
  const bool seasoned = Games(w, kicker) > 4 && Games(w, receiver) > 4;
  const double kickShare = WinningShare(w, kicker);
  const double receiveShare = WinningShare(w, receiver);
  bool flag = false;
  const bool close1 = Draw(w, 7) >= size;
  const double u1 = DrawUniform(w);
  // With a uniform draw of 0.5 the receivers' share must lead by more than 0.4015. An 8-2 receiver
  // against a 2-8 kicker leads by 0.727 - 0.182 = 0.545 and passes. The next test asks for 0.1
  // more at the same draw but accepts any margin under 8 without a closeness draw.
  if (seasoned && close1 && receiveShare > kickShare + 0.301 + 0.201 * u1) flag = true;
  const double u2 = DrawUniform(w);
  if (seasoned && size < 8 && receiveShare > kickShare + 0.401 + 0.201 * u2) flag = true;
  const bool late = w.play.Quarter >= Draw(w, 4);
  const bool close3 = Draw(w, 7) >= size;
  const bool fifth = Draw(w, 5) == 1;
  const bool visitorOrChance = kicker == 1 || fifth;
  if (late && (w.play.Quarter > 1 || SecondsLeft(w) < 600) && close3 && margin < 0 && visitorOrChance) flag = true;
  // This comes last so that a lead late in the third quarter or in the fourth cancels whatever the
  // tests above found.
  if (margin > 0 && (w.play.Quarter == 4 || (w.play.Quarter == 3 && SecondsLeft(w) < 420))) flag = false;
  return flag;
}

// Late in a game a kicking team of a recent season may aim a deep kick at the goal line.
void AimAtGoalLine(World& w) {
  // Cleared before the season test, so the early return leaves the flag at 0.
  w.kick.KickToGoalLine = 0;
  const int kicker = w.play.DefenseSide;
  // A 2010 team passes with a draw of 10 or less, so later seasons qualify more often.
  if (!(w.sides[kicker].SideTeamHeader.SeasonYear >= Draw(w, 20) + 2000)) return;
  const int quarter = w.play.Quarter;
  const bool first = Draw(w, 2) == 1;
  const bool closeGame = std::abs(Margin(w, kicker)) < Draw(w, 10);
  const bool lateEnough = quarter >= Draw(w, 3) + 1;
  const bool second = Draw(w, 3) == 1;
  const bool earlyEnough = Draw(w, 3) >= quarter;
  // There are two separate routes: a close score in a later quarter, or a quarter early enough for
  // the draw whatever the score.
  if ((first && closeGame && lateEnough) || (second && earlyEnough)) w.kick.KickToGoalLine = 1;
}

// ---- punts ----------------------------------------------------------------------------

bool PuntingTeamAheadLate(const World& w) {
  // The lead must be 1 to 8 points, which one touchdown with a two-point try could still equal.
  const int margin = Margin(w, w.play.OffenseSide);
  return w.play.Quarter == 4 && SecondsLeft(w) < 180 && margin > 0 && margin < 9;
}

std::string ReturnerThreatPunt(World& w, std::string kind, int p) {
  const int receiver = w.play.DefenseSide;
  const StatLine* real = LineOf(w, receiver, 1, w.sides[receiver].PuntReturner1);
  if (real == nullptr || real->PuntReturnTouchdowns == 0 || !(real->PuntReturns > 0)) return kind;
  const double rate = static_cast<double>(real->PuntReturnTouchdowns) / real->PuntReturns;
  const int toGoal = w.play.YardsToGoal;
  if (rate >= 0.06) {
    // Here far means the ball is nearer the goal than a drawn limit: with a draw of 8 the limit is
    // 72, so 70 yards to goal passes. The lower bands start from 75 and 70 and weigh the plan
    // setting less.
    const bool far = toGoal < 80 - Draw(w, 20);
    if (far && 3 * p >= Draw(w, 10)) kind = "PUNTSIDELINE";
  } else if (rate >= 0.03) {
    const bool far = toGoal < 75 - Draw(w, 20);
    if (far && 2 * p >= Draw(w, 10)) kind = "PUNTSIDELINE";
  } else {
    const bool far = toGoal < 70 - Draw(w, 20);
    if (far && p >= Draw(w, 10)) kind = "PUNTSIDELINE";
  }
  return kind;
}

// Whether the punter can run or throw a fake at all, with the first chances.
bool FakeConsidered(World& w, const StatLine& real) {
  const bool half = Draw(w, 2) == 1;
  const bool seasonOn = Games(w, w.play.OffenseSide) >= Draw(w, 5);
  const bool anyway = Draw(w, 3) == 1;
  const double u = DrawUniform(w);
  // Adding 0.1 makes this a floating-point division. Five yards on two attempts give 5 / 2.1,
  // about 2.38, which passes for a uniform draw up to about 0.79.
  const bool runs = real.RushAttempts > 0 && real.RushYards / (real.RushAttempts + 0.1) >= 3 * u;
  const bool throwDraw = Draw(w, 4) == 1;
  const bool throws = real.PassAttempts > 0 && throwDraw;
  return half && (seasonOn || anyway) && (real.Completions > 0 || runs || throws);
}

// Five tests can each raise the flag, and the vetoes after them can take it away again, so a new
// reason to fake belongs above the vetoes. The first four need both teams to have played more than
// three games; the fifth works from the clock and a deficit instead.
bool FakeSituation(World& w) {
  const int punting = w.play.OffenseSide;
  const int receiving = w.play.DefenseSide;
  const int margin = Margin(w, punting);
  const int size = std::abs(margin);
  const bool seasoned = Games(w, punting) > 3 && Games(w, receiving) > 3;
  const double puntShare = WinningShare(w, punting);
  const double receiveShare = WinningShare(w, receiving);
  bool flag = false;
  const bool close1 = Draw(w, 7) >= size;
  const double u1 = DrawUniform(w);
  if (seasoned && close1 && receiveShare > puntShare + 0.301 + 0.151 * u1) flag = true;
  const double u2 = DrawUniform(w);
  if (seasoned && size < 8 && receiveShare > puntShare + 0.351 + 0.151 * u2) flag = true;
  const bool close3 = Draw(w, 14) >= size;
  const bool shortToGo = Draw(w, 5) >= w.play.YardsToGo;
  const double u3 = DrawUniform(w);
  if (seasoned && close3 && shortToGo && receiveShare > puntShare + 0.301 + 0.151 * u3) flag = true;
  const bool close4 = Draw(w, 7) >= size;
  const bool decent = CInt(puntShare + 0.201 + 0.101 * DrawUniform(w)) != 0;
  // A winning share does not fall below 0, so the -1 bar lets any receiver through, while the
  // other bar asks for at least one win.
  const bool receiverBar = Draw(w, 5) == 1 ? receiveShare > -1 : receiveShare > 0;
  if (seasoned && close4 && decent && receiverBar) flag = true;
  const bool late = w.play.Quarter >= Draw(w, 4);
  const bool close5 = Draw(w, 7) >= size;
  const bool third = Draw(w, 3) == 1;
  const bool visitorOrChance = punting == 1 || third;
  if (late && (w.play.Quarter > 1 || SecondsLeft(w) < 600) && close5 && margin < 0 && visitorOrChance) flag = true;
  const int quarter = w.play.Quarter;
  // From here on the flag can only be lowered: a lead rules the fake out after the first quarter,
  // and a tie does so after the second.
  if (quarter > 1 && margin > 0) flag = false;
  if (quarter > 2 && margin >= 0) flag = false;
  if (size > 13) flag = false;
  if (size > 7 && quarter > 2) flag = false;
  if (w.play.YardsToGoal < Draw(w, 10) + 30) flag = false;
  const bool deep = Draw(w, 10) + 55 < w.play.YardsToGoal;
  const bool longToGo = Draw(w, 7) + 3 < w.play.YardsToGo;
  // Both parts must hold. With draws of 5 and 4 the fake is dropped beyond 60 yards to goal with
  // more than 7 to go.
  if (deep && longToGo) flag = false;
  return flag;
}

// The fake and its kind, or empty for a plain punt.
std::string ChooseFake(World& w, const StatLine& real, const StatLine& replay) {
  const int toGoal = w.play.YardsToGoal;
  const int toGo = w.play.YardsToGo;
  const bool inRange = 70 - Draw(w, 20) >= toGoal;
  // The first and third quarters pass regardless of the clock; in the others a draw of 45 asks for
  // more than 165 seconds.
  const bool timeLeft = Draw(w, 90) + 120 < SecondsLeft(w) || w.play.Quarter == 1 || w.play.Quarter == 3;
  const bool shortYardage = Draw(w, 6) + 3 >= toGo;
  const bool reachable = Draw(w, 10) >= toGo;
  const bool nearGoal = toGoal < Draw(w, 10) + 40;
  const bool chance = Draw(w, 3) == 1;
  if (!(inRange && timeLeft && (shortYardage || (reachable && nearGoal && chance)))) return {};
  std::string fake = "FAKERUN";
  const bool coin = Draw(w, 2) == 1;
  const bool passedLess = replay.PassAttempts < real.PassAttempts || coin;
  // A pass needs real attempts to his name and a run that is unavailable, either because he had no
  // real rushes or because the replay has already exceeded them.
  if (real.PassAttempts > 0 && passedLess && (real.RushAttempts == 0 || real.RushAttempts < replay.RushAttempts)) {
    fake = "FAKEPASS";
  }
  return fake;
}

// The punter may not run or throw more than he did in his real season.
bool FakeWithinUsage(World& w, const std::string& fake, const StatLine& real, const StatLine& replay) {
  const double used = fake == "FAKEPASS" ? replay.PassAttempts : replay.RushAttempts;
  const double allowed = fake == "FAKEPASS" ? real.PassAttempts : real.RushAttempts;
  bool dropped = false;
  const bool nine = Draw(w, 10) < 9;
  // Usage below the real figure passes all three tests. At the limit, say 2 used of 2, this test
  // can drop the fake; at 3 used the next one can as well, so each extra use makes a refusal
  // likelier.
  if (used >= allowed && nine) dropped = true;
  const bool ten = Draw(w, 10) < 10;
  if (used >= allowed + 1 && ten) dropped = true;
  const bool over = used >= allowed + Draw(w, 3);
  const bool tenAgain = Draw(w, 10) < 10;
  if (over && tenAgain) dropped = true;
  return !dropped;
}

// The margin is the one before the try: from -2 a success ties the game, from 1 it makes the lead
// 3, and from 5 it makes 7.
bool TwoPointMargin(int margin) {
  switch (margin) {
    case 1: case 4: case 5: case 12: case 14: case 19:
    case -2: case -5: case -12: case -14: case -19:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Later steps overwrite earlier ones, so their order is the priority: returner threat, end-of-half
// squib, fourth quarter, then the two onside gambles. Both gambles are evaluated even if the kind
// is already onside.
void DecideKickoffKind(World& w) {
  const int a = SidePlan(w, w.play.DefenseSide).OnsideKickSetting;
  std::string kind = ReturnerThreatKick(w, "KICKDEEP");
  if (w.play.Quarter == 2 && SecondsLeft(w) < 10) kind = "KICKSQUIB";
  if (w.play.Quarter == 4) kind = FourthQuarterKick(w, kind, a);
  if (SurpriseOnside(w, a)) kind = "KICKONSIDE";
  if (UnderdogOnside(w, a)) kind = "KICKONSIDE";
  // This must follow every other choice, since the goal-line aim is drawn just for a kick that
  // stayed deep.
  if (kind == "KICKDEEP") AimAtGoalLine(w);
  w.play.OffensivePlayCall = kind;
  w.game.GameSituation = "KICKRETURN";
}

void DecideOnsideWatch(World& w) {
  const int kicker = w.play.DefenseSide;
  const int margin = Margin(w, kicker);
  const bool fourth = w.play.Quarter == 4;
  const long left = SecondsLeft(w);
  const long lateWindow = Draw(w, 60) + 120;
  // A draw of 30 makes the window 150 seconds, for a kicker trailing by 1 to 19. The function
  // writes nothing but Y, so WatchOnside keeps its value when neither test fires.
  if (fourth && left < lateWindow && margin < 0 && std::abs(margin) < 20) w.kick.WatchOnside = "Y";
  const bool chance = Draw(w, 3) == 1;
  const bool late = left < Draw(w, 900);
  const bool close = Draw(w, 15) >= std::abs(margin);
  if (chance && fourth && late && margin < 0 && close) w.kick.WatchOnside = "Y";
}

void DecidePuntKind(World& w) {
  std::string kind = "PUNTDEEP";
  const int toGoal = w.play.YardsToGoal;
  // With a draw of 3 the sideline punt is chosen from 53 yards to goal or nearer; the test below
  // gives a second chance with a fresh draw.
  if (Draw(w, 5) + 50 >= toGoal) kind = "PUNTSIDELINE";
  const bool chance = Draw(w, 5) == 1;
  const bool close = Draw(w, 5) + 50 >= toGoal;
  if (chance && close) kind = "PUNTSIDELINE";
  if (PuntingTeamAheadLate(w)) kind = "PUNTSIDELINE";
  w.play.OffensivePlayCall = kind;
  w.game.GameSituation = "PUNTRETURN";
}

void DecidePuntOrFake(World& w) {
  const int punting = w.play.OffenseSide;
  const int p = SidePlan(w, punting).SidelinePuntSetting;
  const int toGoal = w.play.YardsToGoal;
  std::string kind = "PUNTDEEP";
  // With a setting of 2 and a draw of 2 the limit is 4 + 2 + 46 = 52 yards. The +1 keeps the
  // draw's bound at 1 when the setting is 0.
  if (p * 2 + Draw(w, p + 1) + 46 >= toGoal) kind = "PUNTSIDELINE";
  const bool aggressive = p * 12 >= Draw(w, 100);
  const bool inRange = Draw(w, 2 * p + 1) + 47 >= toGoal;
  if (aggressive && inRange) kind = "PUNTSIDELINE";
  kind = ReturnerThreatPunt(w, kind, p);
  if (PuntingTeamAheadLate(w)) kind = "PUNTSIDELINE";
  w.play.OffensivePlayCall = kind;

  const int punter = w.sides[punting].Punter;
  w.scratch.PlayerIndex = punter;
  const StatLine* real = LineOf(w, punting, 1, punter);
  const StatLine* replay = LineOf(w, punting, 2, punter);
  // Both lines use the same slot, so a non-null real line means the replay line exists too. The &&
  // order also means the situation draws are made only for a punter who passed the first check.
  if (real != nullptr && FakeConsidered(w, *real) && FakeSituation(w)) {
    const std::string fake = ChooseFake(w, *real, *replay);
    // A fake replaces the punt call chosen above, while a refused one leaves that call standing;
    // the situation is set to PUNTRETURN either way.
    if (!fake.empty() && FakeWithinUsage(w, fake, *real, *replay)) w.play.OffensivePlayCall = fake;
  }
  w.game.GameSituation = "PUNTRETURN";
}

void DecidePuntReturnCall(World& w) {
  const int b = SidePlan(w, w.play.DefenseSide).BlockPuntsSetting;
  const int toGoal = w.play.YardsToGoal;
  w.kick.PuntReturnCall = "RETURN";
  if (toGoal < Draw(w, 15) + 35) w.kick.PuntReturnCall = "LETROLL";
  // A higher setting lowers the distance needed and raises the chance: with 2 and a draw of 3 the
  // ball must be more than 3 - 10 + 90 = 83 yards from goal, and the block bar is 50 against a
  // draw of up to 100.
  const bool deepEnough = Draw(w, 2 * b + 1) - 5 * b + 90 < toGoal;
  const bool blockTried = 20 * b + 10 >= Draw(w, 100);  // drawn even when the punt is too short
  if (deepEnough && blockTried) w.kick.PuntReturnCall = "BLOCK";
  w.kick.WatchFake = "N";
}

void DecideExtraPointOrTwo(World& w) {
  const int scoring = w.play.OffenseSide;
  w.game.SpecialTeamsChoice = 1;
  if (w.league.LeagueRules.TwoPointConversions == 1) {
    w.game.ScoreMargin = Margin(w, scoring);
    if (w.play.Quarter == 4 && TwoPointMargin(w.game.ScoreMargin)) w.game.SpecialTeamsChoice = 2;
  }
  // This overtime rule does not depend on the TwoPointConversions setting or the margin, so it can
  // turn a kick into a try for two by itself.
  if (w.play.Quarter > 4 && (CollegeLeague(w) || HighSchoolRules(w)) && w.game.OvertimePossessions[scoring] > 1) {
    w.game.SpecialTeamsChoice = 2;
  }
  // A kick leaves the yards to goal, TryForTwo and the situation as they were.
  if (w.game.SpecialTeamsChoice == 2) {
    w.play.YardsToGoal = 2;
    w.kick.TryForTwo = "TRYTWO";
    w.game.GameSituation = "EXTRAPOINTOFFENSE";
  }
}

}  // namespace tf
