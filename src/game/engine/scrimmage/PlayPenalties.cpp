// After the run or pass: whether a flag flies and for which side, whether the carrier ends
// out of bounds, the snap counts, a play the officials cancelled, the fouls the play itself
// produced, a fight, and the play's seconds.

#include <algorithm>
#include <cstdlib>

#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/scrimmage/ScrimmageCommon.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"
#include "support/Numbers.h"

namespace tf::scrimmage {

namespace {

int Rounded(double v) { return CLng(v); }

bool IsPass(const World& w) { return w.play.PlayCategory == 2; }

// The target's assigned cover man on a pass (0 none).
int TargetCoverMan(const World& w) {
  // BallCarrier doubles as the intended receiver on a pass. The roster check comes first because
  // the value is used as an index into CoveredBy.
  const int target = w.play.BallCarrier;
  return IsRosterSlot(target) ? w.play.CoveredBy[target] : 0;
}

// Each weight is multiplied by the player's mark of plus or minus 1.5 in AddOffenceMarks, so a
// tackle marked "-" adds 6 to the odds and one marked "+" takes 6 off. Backs weigh nothing unless
// they are the pass target.
const PositionWeights kOffenceWeights = {{"RB", 0}, {"TE", 1}, {"WR", 1}, {"QB", 1}, {"T", 4}, {"G", 3}, {"C", 2}};

// Adds each defender's mark to the odds, with the target's cover man counting double on a pass: a
// "-" adds 6 for him and 3 for another defender. On a run coverMan is 0, and the player != 0 test
// keeps an empty slot from matching it.
int DefenceMarks(const World& w, int odds) {
  const PlayState& p = w.play;
  const int coverMan = IsPass(w) ? TargetCoverMan(w) : 0;
  for (int slot = 1; slot <= 11; ++slot) {
    const int player = DefensePlayer(w, p.DefenseSide, p.DefensiveFormation, slot);
    const int weight = player != 0 && player == coverMan ? 4 : 2;
    odds = Rounded(odds + weight * DisciplineMark(w, p.DefenseSide, player));
  }
  return odds;
}

// Quarters above 2 include overtime. A tied score makes both this and LeadingAfterHalf false.
bool TrailingAfterHalf(const World& w) {
  return w.play.Quarter > 2 && w.game.Score[w.play.OffenseSide] < w.game.Score[w.play.DefenseSide];
}

bool LeadingAfterHalf(const World& w) {
  return w.play.Quarter > 2 && w.game.Score[w.play.OffenseSide] > w.game.Score[w.play.DefenseSide];
}

bool CollegeOvertime(const World& w) { return CollegeLeague(w) && w.play.Quarter > 4; }

// Clears the flag alone. The foul's side and kind, the offsetting mark and the penalty yards keep
// their values, so callers that need those reset must do it themselves.
void NoFlag(World& w) { w.penalty.PenaltyFlag = "N"; }

bool FlagStands(const World& w) { return w.penalty.PenaltyFlag == "Y"; }

// Out-of-bounds rules of a completed pass on an outside route.
void OutsideRoute(World& w, long chanceDraw, long chance) {
  PlayState& p = w.play;
  if (chanceDraw <= chance) p.RanOutOfBounds = "Y";
  // A carrier heading for the sideline gets two more chances on top of the route's own chance. The
  // last depends on yards after the catch: 10 air yards and a gain of 18 need a past draw below 8.
  if (p.HeadOutOfBounds != "Y") return;
  if (R(w, 10) <= 7) p.RanOutOfBounds = "Y";
  const long past = R(w, 10);
  const long rush = R(w, 10);
  if (p.PassAirYards + past < p.YardsGained && rush < 8) p.RanOutOfBounds = "Y";
}

// A later call overwrites an earlier one, so the order of the calls decides which foul is kept.
void SetFoul(World& w, const char* side, const char* kind) {
  w.penalty.PenaltyFlag = "Y";
  w.penalty.PlayFoulSide = side;
  w.penalty.PlayFoulKind = kind;
}

}  // namespace

// The adjustments from 2004 on add up: 2004 gives 9, 2005 to 2009 give 8, 2010 to 2013 give 5, and
// 2014 onward gives 9. The 1970s give -3, and years outside these spans give 0.
int PenaltyEraShift(int y) {
  int e = 0;
  if (y >= 1970 && y <= 1979) e = -3;
  if (y >= 2004) e = 9;
  if (y == 2005) e -= 1;
  if (y >= 2006) e -= 1;
  if (y >= 2010) e -= 3;
  if (y >= 2014) e += 4;
  return e;
}

// Builds separate odds in thousandths for the two sides, then makes one draw against their sum. It
// can raise the flag but does not lower it, and it leaves the choice of side to DecidePlayPenalty,
// which needs the odds stored here. Most steps round to an integer, so changing their order can
// change the result.
void RollPlayPenalty(World& w) {
  PlayState& p = w.play;
  PenaltyState& pen = w.penalty;
  const int offence = p.OffenseSide;
  const int defence = p.DefenseSide;
  const int e = pen.PenaltyEraShift = PenaltyEraShift(w.game.GameEraYear);
  const bool draftOffence = DraftLeagueTeam(w, offence);
  const bool draftDefence = DraftLeagueTeam(w, defence);

  // In a draft league the individual players' marks carry discipline, so the team value is set to
  // 3, the neutral point of the team formulas. This writes to the side's header and outlasts the
  // play.
  if (draftOffence) w.sides[offence].SideTeamHeader.TeamPenaltyFrequency = 3;
  int o = Rounded(23 + 1.5 * e);
  if (draftOffence) o = AddOffenceMarks(w, o, kOffenceWeights, IsPass(w));
  // Side 1, the visiting team, is flagged more often: base odds of 23 become 25 for side 1 and 21
  // for side 2.
  o = Rounded(o * (offence == 1 ? 1.1 : 0.9));
  if (draftDefence) w.sides[defence].SideTeamHeader.TeamPenaltyFrequency = 3;
  int d = Rounded(8.5 + 0.5 * e);
  if (IsPass(w)) {
    o = Rounded(o * 1.1);
    d = Rounded(d * 1.8 + 2);
  }
  const LongCode& call = p.OffensivePlayCall;
  // Drawn before the call is examined, so the number of random draws does not depend on the play
  // called. Moving a draw like this inside a condition would let short-circuiting skip it and
  // shift the random results that follow.
  const long mediumDraw = R(w, 5);
  // Deep calls raise the defence's odds in two stages. From d = 10 the shared stage gives 15, then
  // LONG gives 19 or BOMB gives 28. A MEDIUM call gets the shared stage only, and only when its
  // draw is 1.
  if (call == "LONG" || call == "BOMB" || (call == "MEDIUM" && mediumDraw == 1)) {
    d = Rounded(d * 1.3 + 2);
    o = Rounded(o * 1.1);
    if (call == "LONG") d = Rounded(d * 1.2 + 1);
    if (call == "BOMB") d = Rounded(d * 1.6 + 4);
  }
  // Looked up on runs too, but the value is used only in the pass branches below.
  const int coverMan = TargetCoverMan(w);
  if (!draftDefence) {
    // A team frequency of 3 changes nothing, since 6 * 3 - 18 is 0. Each point above or below it
    // moves the odds by 6, so 5 adds 12.
    d = d + 6 * w.sides[defence].SideTeamHeader.TeamPenaltyFrequency - 18;
    if (IsPass(w)) {
      const std::string mark = PenaltyMark(w, defence, coverMan);
      if (mark == "+") d = Rounded(d * 1.1);
      if (mark == "-") d = Rounded(d * 0.9);
    }
  } else {
    d = DefenceMarks(w, d);
  }
  d = Rounded(d * (defence == 1 ? 1.1 : 0.9));
  if (IsPass(w)) {
    const int cover = CoverRating(w, defence, coverMan);
    const int hands = CatchRating(w, offence, p.BallCarrier);
    const long deep1 = R(w, 10);
    const long beaten1 = R(w, 8);
    const long caught1 = R(w, 7);
    // A deep ball to a good receiver against a weak cover man adds 2, and the second set of draws
    // can add 2 more. Here a cover rating of 5 needs beaten1 of at least 3, and hands of 8 need
    // caught1 of at most 5.
    if (deep1 + 10 < p.PassAirYards && beaten1 + 2 >= cover && hands >= caught1 + 3) d += 2;
    const long deep2 = R(w, 10);
    const long beaten2 = R(w, 2);
    const long caught2 = R(w, 5);
    if (deep2 + 10 < p.PassAirYards && beaten2 + 3 >= cover && hands >= caught2 + 5) d += 2;
  }
  const TeamRecord& team = w.sides[offence].SideTeamHeader;
  // Fouls drop by 30 percent in a playoff game or once the offence's record shows a full season
  // played. The defence's record is not consulted.
  if (w.game.PlayoffGame == "Y" || team.Wins + team.Losses + team.Ties >= w.sides[offence].SideSeasonGames) {
    o = Rounded(o * 0.7);
    d = Rounded(d * 0.7);
  }
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  if (rules.KickRule10 > 9 || rules.ScrimmageRule11 == 1) {
    o = Rounded(o * 1.05);
    d = Rounded(d * 1.05);
  }
  // A league frequency of 10 leaves the odds alone, 15 multiplies them by 1.5, and 0 brings both
  // down to 0.
  const double level = 1 + 0.1 * (rules.PenaltyFrequency - 10);
  o = Rounded(o * level);
  d = Rounded(d * level);
  if (p.DefensiveStyle == "AGGRESSIVE") d = Rounded(d * 1.5);
  if (p.DefensiveStyle == "CONSERVATIVE") d = Rounded(d * 0.5);
  pen.OffensePenaltyOdds = o;
  // Holds the running total, not the defence's share. With o = 40 and d = 20 the fields are 40 and
  // 60, which lets DecidePlayPenalty pick the side with a single draw up to 60.
  pen.DefensePenaltyOdds = o + d;
  if (R(w, 1000) < o + d) pen.PenaltyFlag = "Y";
}

// Runs a series of reasons to drop a flag already raised; no step here raises one. The offsetting
// mark is settled in between, because it depends on whether the flag has survived so far.
void CancelPlayPenalty(World& w) {
  PlayState& p = w.play;
  PenaltyState& pen = w.penalty;
  const LongCode& call = p.OffensivePlayCall;
  const bool touchdown = p.TouchdownFlag == "Y";
  const long blowoutDraw = R(w, 3);
  const long marginDraw = R(w, 10);
  // In a lopsided game some flags are dropped: a 20-point margin qualifies when marginDraw is
  // below 5.
  if (blowoutDraw == 1 && marginDraw + 15 < std::abs(w.game.Score[p.OffenseSide] - w.game.Score[p.DefenseSide]))
    NoFlag(w);
  const long bigPlayDraw = R(w, 10);
  const long gainDraw = R(w, 29);
  // Protects long gains and touchdowns from being called back. A gain of 30 qualifies when
  // gainDraw is below 10.
  if (bigPlayDraw < 8 && (touchdown || gainDraw + 20 < p.YardsGained)) NoFlag(w);
  // Each threshold passed is a separate chance to drop the flag: 30 yards to go passes 24 and 29
  // and so gets two. The draw stands first in the condition, so three draws are made whatever the
  // distance.
  for (int longYardage : {24, 29, 34})
    if (R(w, 2) == 1 && p.YardsToGo > longYardage) NoFlag(w);
  if (call == "SPIKE" || call == "QBKNEEL" || CollegeOvertime(w)) NoFlag(w);
  pen.OffsettingPenalties = "N";
  if (p.SafetyFlag == "Y") NoFlag(w);
  if (call == "FAKEPASS-HOLDER" || p.YardsToGo == 0 || p.YardsGained == p.YardsToGo || p.YardsToGoal == 0) NoFlag(w);
  const long offsetDraw = R(w, 30);
  if (FlagStands(w) && offsetDraw == 1 && !touchdown && p.PassResultCode != "I" && p.FumbleFlag == "N")
    pen.OffsettingPenalties = "Y";
  const long lateDraw = R(w, 20);
  const int q = p.Quarter;
  // The cutoff near the end of quarters 2, 4, 5 and 6 varies with the draw: a lateDraw of 10 drops
  // flags with fewer than 40 seconds left.
  if (call == "QBKNEEL" || ((q == 2 || q == 4 || q == 5 || q == 6) && w.game.QuarterSecondsLeft < lateDraw + 30) ||
      p.PlayCancelled == 1 || w.kick.TryForTwo == "TRYTWO")
    NoFlag(w);
  if (!FlagStands(w)) pen.OffsettingPenalties = "N";
  const bool bothComputer = IsComputer(w, 1) && IsComputer(w, 2);
  if (w.kick.KickResult == "BK" || (q > 4 && bothComputer) || pen.NoPenaltyOnPlay == 1) NoFlag(w);
  if (!FlagStands(w)) pen.PenaltyYards = 0;
}

// Starts from "N" and lets each rule overwrite the one before. The early rules mostly put the
// carrier out, and the later ones mostly bring him back in, so moving a rule changes which one
// wins.
void DecideOutOfBounds(World& w) {
  PlayState& p = w.play;
  ShortCode& out = p.RanOutOfBounds;
  const LongCode& call = p.OffensivePlayCall;
  const long gain = p.YardsGained;
  const bool headOut = p.HeadOutOfBounds == "Y";
  out = "N";
  if (p.PassResultCode == "C" && p.PassRoute == "OUT") {
    const long chanceDraw = R(w, 100);
    const long spreadDraw = R(w, 2);
    const long trailingDraw = R(w, 2);
    if (p.CoverSpread == "IN" && spreadDraw == 1) out = "Y";
    if (TrailingAfterHalf(w) && trailingDraw == 1) out = "Y";
    // An OUT route passes 70 against a draw of 100, while FLY and FLAT pass 20. The chance is
    // compared after the spread and trailing rules, but its draw is taken before theirs.
    OutsideRoute(w, chanceDraw, 70);
  } else if (p.PassResultCode == "C" && IsOneOf(p.PassRoute, "FLY", "FLAT")) {
    OutsideRoute(w, R(w, 100), 20);
  }
  if (p.PlayCategory == 1 && IsOneOf(call, "PITCH", "REVERSE", "DOUBLEREV", "QBRUN", "SWEEP", "STRETCH", "QUICK")) {
    long a = R(w, 100), b = R(w, 5), c = R(w, 10);
    // The three locals are redrawn for each rule, so every rule has independent luck. The gain
    // requirement is waived when b is 1.
    if (a < 16 && (gain >= c || b == 1)) out = "Y";
    b = R(w, 5), c = R(w, 10);
    a = R(w, 3);
    if (TrailingAfterHalf(w) && a == 1 && (gain >= c || b == 1)) out = "Y";
    a = R(w, 10), b = R(w, 3), c = R(w, 7);
    if (headOut && a < 7 && (b == 1 || c < gain)) out = "Y";
    a = R(w, 3), b = R(w, 10), c = R(w, 5);
    if (p.CoverSpread == "OUT" && a == 1 && (gain < b || c == 1)) out = "N";
  }
  if (p.PlayCategory == 1) {
    long a = R(w, 20), b = R(w, 10), c = R(w, 5);
    // Breakaway runs: a gain of 40 needs a below 10, as well as c equal to 1 and enough yards
    // beyond PassAirYards.
    if (a + 30 < gain && p.PassAirYards + b < gain && c == 1) out = "Y";
    a = R(w, 10), b = R(w, 5), c = R(w, 2);
    if (a + 10 < gain && p.PassAirYards + b < gain && headOut && c == 1) out = "Y";
  } else if (p.PlayCategory == 2) {
    long a = R(w, 20), b = R(w, 2);
    if (a + 10 < gain && headOut && b == 1) out = "Y";
    a = R(w, 10), b = R(w, 2);
    if (p.PassAirYards + a + 5 < gain && headOut && b == 1) out = "Y";
  }
  const long leadingDraw = R(w, 2);
  if (LeadingAfterHalf(w) && !headOut && leadingDraw == 1) out = "N";
  const long diveDraw = R(w, 30);
  // An inside run ends out only after a long gain: at 25 yards a DIVE is brought back in when
  // diveDraw is above 5.
  if (call == "DIVE" && gain < diveDraw + 20) out = "N";
  const long trapDraw = R(w, 30);
  const long trapChance = R(w, 3);
  if (call == "TRAP" && gain < trapDraw + 20 && trapChance < 3) out = "N";
  const long stayInDraw = R(w, 10);
  if (p.StayIn == 1 && stayInDraw < 10) out = "N";
  // A safety, a kneel or a touchdown also erases the fumble, a side effect that later steps see
  // when they read FumbleFlag, CheckForFight among them. A fumble without one of these keeps its
  // flag but still forces the play in bounds.
  const bool ends = p.SafetyFlag == "Y" || call == "QBKNEEL" || p.TouchdownFlag == "Y";
  if (ends || p.FumbleFlag != "N") out = "N";
  if (ends) p.FumbleFlag = "N";
  // Three filters in turn, and the later two draw only while the result is still "Y". Short gains
  // and gains within longDraw + 30 are brought back in most often.
  if (p.CoverSpread == "OUT") {
    if (R(w, 3) == 1) out = "N";
    if (out == "Y") {
      const long shortDraw = R(w, 6);
      const long keepDraw = R(w, 10);
      if (gain < shortDraw && keepDraw < 9) out = "N";
    }
    if (out == "Y") {
      const long longDraw = R(w, 30);
      const long keepDraw = R(w, 10);
      if (longDraw + 30 >= gain && keepDraw < 8) out = "N";
    }
  }
  // A gain that reaches the goal line cannot also end at the sideline.
  if (gain >= p.YardsToGoal && p.FumbleFlag == "N") out = "N";
  const long linesDraw = R(w, 2);
  const bool inBoundsPlay = (p.PlayCategory == 1 && !IsOneOf(call, "SWEEP", "PITCH")) ||
                            (p.PlayCategory == 2 && !IsOneOf(p.PassRoute, "OUT", "SCREEN", "FLAT"));
  // When the narration is still short, plays that do not head for the sideline are kept in bounds.
  // With linesDraw at 2, that means six lines or fewer.
  if (w.narration.PbpLineCount <= linesDraw + 4 && inBoundsPlay) out = "N";
}

// Drops the free-play foul set by RollFreePlay. Emptying the kind also matters elsewhere:
// CheckFoulsOfPlay returns at once while a kind is set, and DecidePlayPenalty uses PlayFoulSide
// only when there is one.
void ClearWipedOutFreePlay(World& w) {
  const PlayState& p = w.play;
  if (w.penalty.PlayFoulKind == "ENCROACHMENT" && (p.PassResultCode == "I" || p.FumbleFlag == "D") &&
      p.TouchdownFlag != "Y")
    w.penalty.PlayFoulKind = "";
}

// Counts only runs and passes that were really snapped; kicks and fouls before the snap return
// early.
void CountSnaps(World& w) {
  const PlayState& p = w.play;
  if (p.PlayCategory != 1 && p.PlayCategory != 2) return;
  if (!w.kick.KickResult.empty() || !Trim(w.kick.FieldGoalResult.Text()).empty()) return;
  if (IsOneOf(w.penalty.PenaltyPhase, "OFFPRE", "DEFPRE")) return;
  // The sides recorded for the snap take precedence, so the counts stay right even if OffenseSide
  // has changed since. The current sides serve only when the recorded ones are not 1 or 2.
  const int offence = IsGameSide(p.SnapOffenseSide) ? p.SnapOffenseSide : p.OffenseSide;
  const int defence = IsGameSide(p.SnapDefenseSide) ? p.SnapDefenseSide : p.DefenseSide;
  if (!IsGameSide(offence) || !IsGameSide(defence)) return;
  for (int slot = 1; slot <= 11; ++slot) {
    const int o = OffensePlayer(w, offence, p.OffensiveFormation, slot);
    if (o != 0) w.sides[offence].PlayerRatings[o].OffensiveSnaps[3] = w.sides[offence].PlayerRatings[o].OffensiveSnaps[3] + 1;
    const int d = DefensePlayer(w, defence, p.DefensiveFormation, slot);
    if (d != 0) w.sides[defence].PlayerRatings[d].DefensiveSnaps[3] = w.sides[defence].PlayerRatings[d].DefensiveSnaps[3] + 1;
  }
  for (int side : {offence, defence}) {
    Side& s = w.sides[side];
    for (int player = 1; player <= kPlayersPerTeam; ++player) {
      // Every player belonging to the team gets the team's play added, on the field or not, while
      // the loop above credits just the eleven in the lineup. Slots holding another team's number
      // are skipped.
      if (s.Players[player].PlayerTeam != s.SideTeamNumber) continue;
      auto& plays = side == offence ? s.PlayerRatings[player].TeamOffensivePlays : s.PlayerRatings[player].TeamDefensivePlays;
      plays[3] = plays[3] + 1;
    }
  }
  Side& d = w.sides[defence];
  for (int player = 1; player <= kPlayersPerTeam; ++player) {
    if (p.Blitzing[player] != 1) continue;
    w.play.PlayerBlitzCounts[defence][player] += 1;
    d.PlayerRatings[player].Blitzes[3] = d.PlayerRatings[player].Blitzes[3] + 1;
  }
}

// Replaces the play's outcome with a whistle, and clears the safety and touchdown so that the
// cancelled play leaves no score flags behind.
void NarrateCancelledPlay(World& w) {
  PlayState& p = w.play;
  if (PlaySummaryRecord* entry = CurrentSummaryEntry(w)) entry->EntryText = Abbreviation(w, p.OffenseSide) + " Canceled Play";
  p.SafetyFlag = "N";
  p.TouchdownFlag = "N";
  AddLine(w, R(w, 10) <= 3 ? "the whistle blew before the play!" : "the whistle had blown the play dead!", kPlainLine);
  if (R(w, 10) == 1) {
    const long why = R(w, 10);
    AddLine(w, why <= 2 ? "we have an injured referee" : why <= 4 ? "we have a fan on the field" : "we have a drunk fan on the field",
            kPlainLine);
  }
  // Recolours the last line added as neutral, whichever of the lines above that was.
  if (w.narration.PbpLineCount >= 1) w.narration.PlayTextLineTeam[w.narration.PbpLineCount] = kNeutralLine;
  static const char* const kDowns[] = {"1st", "2nd", "3rd", "4th"};
  // The clamp keeps the index inside kDowns, so a down of 0 reads as "1st".
  const int down = std::clamp(p.Down, 1, 4);
  AddLine(w, std::string("they'll replay ") + kDowns[down - 1] + " down", kNeutralLine);
}

// Does nothing if a foul is already recorded, such as a free play. Otherwise the checks run from
// grounding to facemask, and the last one that applies replaces the others.
void CheckFoulsOfPlay(World& w) {
  PlayState& p = w.play;
  if (w.league.LeagueRules.PenaltyFrequency == 0 || !w.penalty.PlayFoulKind.empty()) return;
  const ShortCode& result = p.PassResultCode;
  const bool thrown = IsOneOf(result, "X", "C", "I");
  const int quarterback = OffenceSlotPlayer(w, 6);

  const std::string mark = PenaltyMark(w, p.OffenseSide, quarterback);
  // The quarterback's mark sets the limit for the draw of 20: grounding is possible up to 1 for
  // "+", 5 for no mark and 10 for "-".
  const long chance = mark == "+" ? 1 : mark == "-" ? 10 : 5;
  const bool lateOutsideOddQuarter = w.game.QuarterSecondsLeft < 61 && p.Quarter != 1 && p.Quarter != 3;
  const long groundingDraw = R(w, 20);
  if (result == "X" && w.narration.ThrownAway == 1 && w.narration.ThrownThroughEndZone == 0 && !lateOutsideOddQuarter &&
      chance >= groundingDraw)
    SetFoul(w, "OFF", "INTENTIONAL GROUNDING");
  const long interferenceDraw = R(w, 100);
  if (thrown && w.narration.InterferenceDrawn == 1 && interferenceDraw < 36) SetFoul(w, "DEF", "INTERFERENCE");
  const long lateHitDraw = R(w, 3);
  if (thrown && p.LateHitChance == 1 && quarterback != 0 && p.QuarterbackIndex == quarterback && !p.PassRusherName.empty() &&
      lateHitDraw == 1)
    SetFoul(w, "DEF", "LATE HIT ON QB");
  // Yards left to the goal after the play. From 30 out, a gain of 5 leaves 25 and passes, while a
  // gain of 29 leaves 1 and rules out the facemask.
  const long spot = p.YardsToGoal - p.YardsGained;
  if (p.Tackler != 0 && w.penalty.FacemaskCandidate > 0 && w.penalty.FacemaskMissed != 1 &&
      (p.PlayCategory == 1 || p.PlayCategory == 2) && result != "X" && result != "I" && spot >= 2 && spot <= 99 &&
      p.FumbleFlag == "N" && p.TouchdownFlag != "Y" && p.SafetyFlag != "Y")
    SetFoul(w, "DEF", "FACEMASK TACKLE");
}

// Takes the last decision on the flag and names the guilty side. It relies on the odds from
// RollPlayPenalty and on any foul recorded by RollFreePlay or CheckFoulsOfPlay.
void DecidePlayPenalty(World& w) {
  PlayState& p = w.play;
  PenaltyState& pen = w.penalty;
  const bool touchdown = p.TouchdownFlag == "Y";
  if (pen.FacemaskMissed == 1) NoFlag(w);
  const long lateDraw = R(w, 3);
  const long gainDraw = R(w, 99);
  if (lateDraw < 3 && (touchdown || gainDraw < p.YardsGained)) NoFlag(w);
  if (CollegeOvertime(w)) NoFlag(w);
  if (p.SafetyFlag == "Y") {
    NoFlag(w);
    pen.OffsettingPenalties = "N";
  }
  if (p.YardsToGo == 0 || (p.YardsGained == p.YardsToGo && !touchdown)) NoFlag(w);
  const long offsetDraw = R(w, 30);
  if (FlagStands(w) && offsetDraw == 1 && !touchdown && p.PassResultCode != "I" && p.FumbleFlag == "N")
    pen.OffsettingPenalties = "Y";
  const bool tryForTwo = w.kick.TryForTwo == "TRYTWO";
  const bool blocked = w.kick.KickResult == "BK";
  if (p.OffensivePlayCall == "QBKNEEL") NoFlag(w);
  if (tryForTwo) {
    NoFlag(w);
    pen.OffsettingPenalties = "N";
  }
  if (blocked) NoFlag(w);
  if (blocked || tryForTwo) w.narration.FlagLabelLine = 0;
  if (!p.FirstDownCall.empty() || p.PlayerReturned == 1 || w.league.LeagueRules.PenaltyFrequency == 0) NoFlag(w);
  if (FlagStands(w)) {
    // One draw over the combined odds picks the side in proportion to its share. A recorded foul
    // then overrides the result, though the draw has still been made.
    const long side = R(w, pen.DefensePenaltyOdds);
    pen.PenaltyPhase = side <= pen.OffensePenaltyOdds ? "OFF" : "DEF";
    if (!pen.PlayFoulKind.empty()) pen.PenaltyPhase = pen.PlayFoulSide;
  }
  // Comes after the side is chosen, so PenaltyPhase may read "OFF" or "DEF" with no flag standing.
  // Check PenaltyFlag before relying on it.
  if (pen.PenaltyAllowed == 0) NoFlag(w);
  if (!FlagStands(w)) w.narration.FlagLabelLine = 0;
  else PlacePenaltyFlagLine(w);
}

// Resets the fight fields before the early returns, so a fight from an earlier play cannot linger.
void CheckForFight(World& w) {
  PlayState& p = w.play;
  PenaltyState& pen = w.penalty;
  w.narration.ReviewingPastPlay = "N";
  pen.FightOnPlay = 0;
  pen.FightSide = 0;
  pen.FightPlayer = 0;
  if (!(p.PlayCategory == 1 || p.PlayCategory == 2) || p.Down >= 4 || p.TouchdownFlag == "Y" || p.SafetyFlag == "Y" ||
      p.FumbleFlag != "N" || p.PassResultCode == "I" || p.InjuryOnPlay == "Y" || p.PlayerReturned == 1)
    return;
  const long start = R(w, 1200);
  const long quarterDraw = R(w, 4);
  // Needs one exact value out of 1200, then favours later quarters: a quarterDraw of 3 rules out
  // quarters 1 and 2 but allows 3 and 4. Overtime has no fights.
  if (start != 1 || p.Quarter < quarterDraw || p.Quarter > 4) return;
  pen.FightOnPlay = 1;
  PickFightParticipant(w);
  CheckFights(w);
}

void TakePlaySeconds(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  // Saved before the play's seconds are computed, because the two-minute check below compares the
  // clock on both sides of the play.
  g.ClockBeforePlay = g.QuarterSecondsLeft;
  ComputePlaySeconds(w);
  AddPossessionTime(w, p.OffenseSide, g.RunoffThisPlay);
  const double driveSeconds = g.DriveClockDoubled == 1 ? 2 * g.RunoffThisPlay : g.RunoffThisPlay;
  g.DriveSeconds = CLng(static_cast<double>(g.DriveSeconds) + driveSeconds);
  // Fires only on the play that crosses the mark: 125 seconds less a runoff of 8 gives 117 and
  // triggers it, while a play starting at 120 does not.
  if (g.ClockBeforePlay >= 121 && g.RunoffThisPlay > 0 &&
      static_cast<double>(g.ClockBeforePlay) - g.RunoffThisPlay <= 120 && TwoMinuteWarningRule(w)) {
    g.TwoMinuteWarning = 1;
    p.OffenseTempo = 0;
    AddLine(w, "Two Minute Warning", kNeutralLine);
    if (p.ScoreSummaryText.size() < 15) p.ScoreSummaryText += " , two minute warning";
  }
}

}  // namespace tf::scrimmage
