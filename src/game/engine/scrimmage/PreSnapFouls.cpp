// Just before the snap: a false start or an offside stops the play, a called delay of game is
// enforced, a defence that jumped gives a free play, and the snap itself may go wrong.

#include <algorithm>

#include "game/engine/rules/GameRules.h"
#include "game/engine/scrimmage/ScrimmageCommon.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"
#include "game/narration/Narration.h"
#include "support/Numbers.h"

namespace tf::scrimmage {

namespace {

int Rounded(double v) { return CLng(v); }

// A neutral team frequency of 3 gives a factor of 1; 5 gives 1.3 and 1 gives 0.7.
double TeamDiscipline(const World& w, int side) {
  return 1 + 0.15 * (w.sides[side].SideTeamHeader.TeamPenaltyFrequency - 3);
}

// Weights of the players' marks by the position of their slot.
const PositionWeights kOffenceWeights = {{"RB", 1}, {"TE", 2}, {"WR", 4}, {"QB", 1}, {"T", 10}, {"G", 8}, {"C", 3}};

// Only ends, tackles and blitzing players count, since they are the ones given a weight above 0.
// The roster check must precede the Blitzing lookup to keep its index valid.
int DefenceMarks(const World& w, int odds) {
  const PlayState& p = w.play;
  for (int slot = 1; slot <= 11; ++slot) {
    const int player = DefensePlayer(w, p.DefenseSide, p.DefensiveFormation, slot);
    const ShortCode position = DefenseSlotPosition(w, p.CurrentFormationIndex, slot);
    const bool blitzer = IsRosterSlot(player) && p.Blitzing[player] == 1;
    const int weight = (position == "DE" || position == "DT" || blitzer) ? 5 : 0;
    odds = Rounded(odds + weight * DisciplineMark(w, p.DefenseSide, player));
  }
  return odds;
}

// Deliberately taking a delay overrides the last two reasons but not a two-point try. In early
// seasons fouls are sometimes ruled out: for 1970 the first draw must exceed 5 and the second must
// be 1.
bool FoulImpossible(World& w) {
  const PlayState& p = w.play;
  const bool takeDelay = p.HardCountTakeDelay == 1;
  bool impossible = w.kick.TryForTwo == "TRYTWO";
  if (!p.PreviousFirstDownCall.empty() && p.YardsToGo == 0 && !takeDelay) impossible = true;
  if (R(w, 15) + 1965 > w.game.GameEraYear && R(w, 5) == 1 && !takeDelay) impossible = true;
  return impossible;
}

void ShowFoulClock(World& w) {
  if (DisplayOn(w)) w.services.View->DisplayScoreboard(w);
}

}  // namespace

// A nonzero HardCountTakeDelay bypasses every other test. Otherwise the last minute of any quarter
// but the first and third rules the check out.
bool PreSnapFoulCheckRuns(const World& w) {
  const PlayState& p = w.play;
  if (p.HardCountTakeDelay != 0) return true;
  const bool collegeOvertime = CollegeLeague(w) && p.Quarter > 4;
  const bool timeLeft = w.game.QuarterSecondsLeft > 59 || p.Quarter == 1 || p.Quarter == 3;
  return p.PlayCancelled != 1 && !collegeOvertime && timeLeft &&
         !IsOneOf(p.OffensivePlayCall, "QBKNEEL", "FUMBLEPUNT", "FUMBLEPUNT-RUN");
}

// Returns chances in thousandths for each side, to be read only when Possible is true. The base
// figures look large because the league level scales them down: at frequency 10 the factor is
// 0.05, so 335 and 60 become 17 and 3, then 18 and 3 when the visitors have the ball.
PreSnapOdds ComputePreSnapOdds(World& w) {
  PreSnapOdds odds;
  if (FoulImpossible(w)) return odds;
  odds.Possible = true;
  const PlayState& p = w.play;
  const GameState& g = w.game;
  const int offence = p.OffenseSide;
  const int defence = p.DefenseSide;
  const long left = g.QuarterSecondsLeft;
  const bool oddQuarter = p.Quarter == 1 || p.Quarter == 3;
  const bool hurry = p.OffenseTempo == 1;
  const bool noHuddle = p.NoHuddle == "Y";
  int o = 335;
  int d = 60;
  if (hurry) o = 393;
  if (p.OffenseTempo == 3) o += 20;
  const long hurryDraw = R(w, 200);
  if (hurry && (oddQuarter || hurryDraw + 180 < left)) o += 40;
  if (noHuddle) o += 30;
  if ((left > 300 || oddQuarter) && (hurry || noHuddle)) o += 20;
  d += 15 * p.BlitzerCount;
  if (p.HardCount == 1) {
    o += 5;
    d += FormationLinemenOf(w, p.DefensiveFormation) + 5 * p.BlitzerCount;
    if (p.DefensiveStyle == "AGGRESSIVE") d += 20;
    if (p.DefensiveStyle == "NORMAL") d += 15;
  }
  if (p.Down == 4 && p.YardsToGo >= 2 && p.YardsToGo <= 5 && p.YardsToGoal >= 11 && p.YardsToGoal <= 49 &&
      w.coach.GameSecondsLeft > 120) {
    o += 5;
    d += 10;
  }
  o = DraftLeagueTeam(w, offence) ? AddOffenceMarks(w, o, kOffenceWeights, false) : Rounded(o * TeamDiscipline(w, offence));
  d = DraftLeagueTeam(w, defence) ? DefenceMarks(w, d) : Rounded(d * TeamDiscipline(w, defence));
  const double level = w.league.LeagueRules.PenaltyFrequency / 200.0;
  o = Rounded(o * level);
  d = Rounded(d * level);
  const bool visitorsHaveBall = offence == 1;
  o = Rounded(o * (visitorsHaveBall ? 1.05 : 0.95));
  d = Rounded(d * (visitorsHaveBall ? 0.95 : 1.05));
  // Must stay ahead of the block below, which sets its own odds for a deliberate delay even in the
  // last minute.
  if ((p.Quarter == 2 || p.Quarter == 4) && left < 61) o = d = 0;
  // Replaces the odds worked out so far. The two shares add up to 1000, so the draw of 1000 ends
  // in a foul by one side or the other. With 2 blitzers and an AGGRESSIVE style d is 100; an
  // offence 15 or more behind cuts it to 30 and then 9, leaving 991 for the offence.
  if (p.HardCountTakeDelay == 1) {
    d = 10 * p.BlitzerCount + 30;
    if (p.DefensiveStyle == "AGGRESSIVE") d *= 2;
    if (p.DefensiveStyle == "CONSERVATIVE") d = 1;
    const int margin = g.Score[offence] - g.Score[defence];
    if (margin < -7) d = Rounded(d * 0.3);
    if (margin < -14) d = Rounded(d * 0.3);
    if (p.Down == 4) d = Rounded(d * 0.5);
    // Leaves the defence at least one chance in 1000 after the reductions.
    d = std::max(d, 1);
    o = 1000 - d;
  }
  odds.Offence = o;
  odds.Defence = d;
  return odds;
}

// The result tells the caller where to go on: Situation after a called delay, Snap when play
// proceeds, Tail when a foul has stopped it.
Join CheckPreSnapFoul(World& w) {
  PlayState& p = w.play;
  PenaltyState& pen = w.penalty;
  // A called delay of game is a foul whether or not fouls can happen now: the call itself
  // is no play the formulas could run.
  if (p.OffensivePlayCall == "DELAY") {
    pen.PenaltyPhase = "OFFPRE";
    CheckPenalties(w);
    if (DisplayOn(w)) w.services.View->DisplayFieldPlayers(w);
    if (PlaySummaryRecord* entry = CurrentSummaryEntry(w)) entry->EntryText = Abbreviation(w, p.OffenseSide) + " Delay";
    return Join::Situation;
  }
  if (!PreSnapFoulCheckRuns(w)) return Join::Snap;
  pen.PenaltyPhase = "N";
  const PreSnapOdds odds = ComputePreSnapOdds(w);
  if (!odds.Possible) return Join::Snap;
  // One draw is set against stacked ranges: with odds of 18 and 3, up to 18 is the offence, 19 to
  // 21 the defence, and anything higher means no foul.
  const long r = R(w, 1000);
  if (r <= odds.Offence) pen.PenaltyPhase = "OFFPRE";
  else if (r <= odds.Offence + odds.Defence) pen.PenaltyPhase = "DEFPRE";
  else return Join::Snap;
  // The play never ran, so it takes no time off the clock.
  w.game.RunoffThisPlay = 0;
  w.game.ClockStopped = "Y";
  p.OffenseTempo = 0;
  pen.PenaltyFlag = "Y";
  ShowFoulClock(w);
  DescribePlay(w);
  pen.StatsPending = "N";
  return Join::Tail;
}

// Unlike CheckPreSnapFoul, this lets the play go on and only records the foul. CheckFoulsOfPlay
// then adds no other, and DecidePlayPenalty charges the defence if the flag survives.
void RollFreePlay(World& w) {
  if (w.league.LeagueRules.PenaltyFrequency == 0) return;
  PlayState& p = w.play;
  const long jump = R(w, 100);
  const long hardCount = R(w, 100);
  const long late = R(w, 120);
  if (!(p.PossibleFreePlay == 1 || jump == 1 || (p.HardCount == 1 && hardCount == 1 && late + 60 < w.game.QuarterSecondsLeft)))
    return;
  if ((p.SpecialFormation >= 5 && p.SpecialFormation <= 7) || !w.penalty.PlayFoulKind.empty()) return;
  w.penalty.PenaltyFlag = "Y";
  w.penalty.PlayFoulSide = "DEF";
  w.penalty.PlayFoulKind = "ENCROACHMENT";
  w.penalty.EncroachmentFreePlay = 1;
}

// The result is used as one chance in n, so a larger n means fewer bad snaps and a factor below 1
// means more.
int ComputeBadSnapOdds(World& w) {
  const PlayState& p = w.play;
  const int offence = p.OffenseSide;
  const double weather = w.game.WeatherFactor;
  double n = weather < -0.7 ? 150 : weather < -0.4 ? 225 : weather < 0 ? 300 : 450;
  if (p.OffenseTempo == 1 || p.NoHuddle == "Y") n = Rounded(n * 0.7);
  const int centre = OffenceSlotPlayer(w, 9);
  const int grade = IsRosterSlot(centre) ? static_cast<int>(w.sides[offence].Players[centre].BaseRunBlock) : 0;
  // A centre graded 5 is neutral and one graded 9 turns 450 into 630. An empty slot counts as
  // grade 0 and takes the 0.7 factor.
  n = Rounded(grade < 3 ? n * 0.7 : n * (grade + 5) / 10);
  const int back = OffenceSlotPlayer(w, 1);
  if (p.SpecialFormation == 7 && IsRosterSlot(back) &&
      OneOf(w.sides[offence].Players[back].OffPosition.Get(), {"RB", "RB-WR", "QB-RB"}) &&
      w.sides[offence].StatLines[1][back].PassAttempts < 10)
    n = Rounded(n * 0.8);
  if (p.OffensivePlayCall == "QBKNEEL") n = n * 3 + 500;
  if (p.SpecialFormation == 5 || p.SpecialFormation == 6) n = Rounded(n * 0.7);
  n = std::max(n, 120.0);

  int year = w.sides[offence].SideTeamHeader.SeasonYear;
  // Replaces an implausible year before it is used as an index into SeasonTrendTable.
  if (year < 1920 || year > 2050) year = 2006;
  const double e = std::max(0.05, w.program.SeasonTrendTable[year] * 40 / 31 / 100);
  // For e = 0.4, k is 0.625. From n = 450 a shotgun snap gives 309 and one under centre 591; the
  // next factor, 0.9, makes them 278 and 532. A pistol formation softens both adjustments.
  const double k = std::max(1.0, e / 0.8 * 2.5) / 2;
  const double pistol = p.PistolFlag == 1 ? 0.7 : 1;
  if (p.ShotgunFlag == "Y" || p.PistolFlag == 1) n = Rounded(n * (1 - 0.5 * k * pistol));
  else n = Rounded(n * (1 + 0.5 * k));
  n = Rounded(n * (1 + (2 * e - 1) * 0.5 * pistol));
  const int odds = static_cast<int>(std::clamp(n, 100.0, 30000.0));
  w.kick.BadSnapOdds = odds;
  return odds;
}

// On a bad snap the called play is rewritten as a fumbled run by the player in slot 6, so the
// steps after it no longer see the original call or carrier.
void RollBadSnap(World& w) {
  const int odds = ComputeBadSnapOdds(w);
  if (R(w, odds) != 1) return;
  PlayState& p = w.play;
  p.FumbleFlag = "Y";
  p.OffensivePlayCall = "BADSNAP";
  p.BallCarrierSlot = 6;
  p.BallCarrier = OffenceSlotPlayer(w, 6);
  p.PlayCategory = 1;
}

}  // namespace tf::scrimmage
