// The try after a touchdown: the kick or the two-point play, its score and summaries, the
// end of a game in overtime or at the end of regulation, and the hand-over to the kickoff.

#include <algorithm>
#include <cstdlib>

#include "game/engine/Fatigue.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/finders/Finders.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/engine/pass/PassFormulas.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/run/RunFormulas.h"
#include "game/narration/Narration.h"
#include "model/GamePresenter.h"
#include "support/Numbers.h"

namespace tf {

using namespace kicks;

namespace kicks {

namespace {

// The blocker search ends by itself only by chance; a defence whose lineups hold nobody who
// passes the tests (or nobody at all) would search for ever, so it stops after this many
// rounds and the last drawn defender is credited.
constexpr int kMaxBlockerRounds = 2000;

}  // namespace

// Plays the try after a touchdown from the choice in TryForTwo to the next kickoff or overtime
// series. RunExtraPointPlay replaces "TRYONE" or "TRYTWO" with a result code, which the narration,
// the scoring and the summary then read, so the result has to be settled before them.
// ExtraPointOdds decides a kick; PlayTwoPoint and NarrateTwoPoint decide a two-point play.
// HandOver then swaps the sides and may end the period, and FinishTry completes the records, tests
// for the end of the game and clears the code.
std::string TryClockText(const World& w) {
  const long seconds = std::max(w.game.QuarterSecondsLeft, 0L);
  const long s = seconds % 60;
  const std::string clock = Str(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
  // With 65 seconds left in the fourth quarter this gives "4  1:05" padded to 8 characters, and
  // one more blank.
  return LeftAlign(TrimStr(w.play.Quarter) + RightAlign(clock, 6), 8) + " ";
}

std::string DriveText(const World& w) {
  const GameState& g = w.game;
  if (g.DrivePlays == 0) return {};
  const long s = g.DriveSeconds % 60;
  // Plays, yards and time: 8 plays for 75 yards in 245 seconds read "(8-75-4:05) ".
  return "(" + TrimStr(g.DrivePlays) + "-" + TrimStr(g.DriveYards) + "-" + TrimStr(g.DriveSeconds / 60) + ":" + (s < 10 ? "0" : "") +
         std::to_string(s) + ") ";
}

// Draws a lineup and a slot each round until a defender passes. The choice goes to KickBlockedBy
// and KickBlockedByName, which NarrateKick reads right after the call.
void PickExtraPointBlocker(World& w) {
  const int defence = w.play.DefenseSide;
  const Side& s = w.sides[defence];
  int player = 0;
  for (int round = 0; round < kMaxBlockerRounds; ++round) {
    const int slot = static_cast<int>(Draw(w, 11));
    w.scratch.LoopI = slot;
    player = s.DefenseLineups[Draw(w, 7)][slot];
    const long a = Draw(w, 100);
    const long b = Draw(w, 3);
    const long c = Draw(w, 7);
    const long d = Draw(w, 50);
    // If the defence has known blockers, anyone else needs a 1 in 100 draw as well, so the search
    // nearly always runs on to a known one. Slots 8 to 11 pass one time in three. The defence
    // rating must reach 4 to 10, depending on c, unless d lets the player through.
    const bool chosen = (KickBlockers(w, defence) == 0 || a == 1) && (slot < 8 || b == 1) &&
                        (Extras(w, defence, player).TotalDefense >= c + 3 || d == 1);
    if (chosen || KnownKickBlocker(w, defence, player)) break;
  }
  w.kick.KickBlockedBy = player;
  w.kick.KickBlockedByName = Surname(w, defence, player);
}

}  // namespace kicks

namespace {

int Offence(const World& w) { return w.play.OffenseSide; }
int Defence(const World& w) { return w.play.DefenseSide; }

bool PossessionRules(const World& w) {
  return w.league.LeagueRules.LeagueType.Get() == "C" || w.league.LeagueRules.HighSchoolRules == 1;
}

bool OffenceLeads(const World& w) { return w.game.Score[Offence(w)] > w.game.Score[Defence(w)]; }

// The period and clock the try belongs to: those of its touchdown. A touchdown on a return that
// ended a period is followed by the try once the next period's clock already shows its full
// length; a touchdown scored as the clock ran out ends its period only in the try's hand-over,
// before the try is filmed. Either way the try counts, and is filmed, at the touchdown period's
// last second.
struct TryTime {
  int Period = 1;
  long Clock = 0;
};

TryTime TimeOfTry(const World& w) {
  const long clock = w.game.QuarterSecondsLeft;
  // With 15-minute quarters, a third-quarter clock showing 900 seconds puts the try in period 2
  // with 0 seconds left.
  if (clock == w.league.LeagueRules.QuarterMinutes * 60L) return {std::clamp(w.play.Quarter - 1, 1, 6), 0};
  return {std::clamp(static_cast<int>(w.play.Quarter), 1, 6), clock};
}

// A professional overtime under the rule that still plays the try after a touchdown.
bool KeepTry(World& w) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const TeamRecord& home = Team(w, 2);
  // The game counts as regular season while the home team has played fewer games than the season
  // holds and the playoff flag is not "Y". That picks which of the two overtime rules applies.
  const bool regular = home.Wins + home.Losses + home.Ties < w.era.SeasonGames[1][EraYearIn(home.SeasonYear)] && w.game.PlayoffGame != "Y";
  bool keep = regular ? rules.RegularOvertimeRule == 3 : rules.PlayoffOvertimeRule == 3;
  const bool bothDone = w.game.OvertimePossessionDone[1] == 1 && w.game.OvertimePossessionDone[2] == 1;
  // Even under that rule the try is dropped if the scoring side leads and both sides have had the
  // ball, or the touchdown came on an interception.
  if (OffenceLeads(w) && (bothDone || w.play.LastPassResultCode == "I")) keep = false;
  return keep;
}

std::string DriveResult(World& w) {
  // Str brings its own blank, so no separator is needed between an abbreviation and its score.
  return std::string(w.play.LastPassResultCode == "I" ? "Touchdown(Int), " : "Touchdown, ") + Trim(Abbrev(w, 1)) + Str(w.game.Score[1]) +
         " " + Trim(Abbrev(w, 2)) + Str(w.game.Score[2]);
}

std::string& ScoringLine(World& w) {
  GameState& g = w.game;
  // The clamp keeps the index inside the array, so a count of 0 yields the first line.
  return g.ScoringSummaryLines[std::clamp(g.ScoringPlayCount, 1, kScoringLines)];
}

void CloseDriveAndScoringLine(World& w, const std::string& clock) {
  w.game.DriveResultText = DriveResult(w);
  RewriteDriveLine(w);
  std::string& line = ScoringLine(w);
  // The clock goes in front of what the line already holds. A note from ScoreTry must therefore be
  // appended before this runs, and Trim takes off its trailing blank.
  line = clock + Trim(line);
}

// A call outside this list is played as a run by PlayTwoPoint.
bool IsPassCall(const LongCode& call) {
  return IsOneOf(call, "SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "FLEAFLKR", "HAILMARY", "REVERSEFLEAFLKR", "FAKEPASS",
                 "FAKEPASS-HOLDER", "RBPASS", "PASSTOQB", "TEPASS", "WRPASS");
}

int SlotSix(const World& w) {
  const int f = std::clamp(w.play.OffensiveFormation, 1, 13);
  return w.sides[w.play.OffenseSide].OffenseLineups[f][6];
}

// Sets YardsGained, which alone decides the try later: 2 or more is good. An incomplete or
// intercepted pass leaves it at the 0 set by RunExtraPointPlay, and a sack sets -7, so these fail.
void PlayTwoPoint(World& w) {
  PlayState& p = w.play;
  const int side = Offence(w);
  const bool pass = IsPassCall(p.OffensivePlayCall);
  p.PlayCategory = pass ? 2 : 1;
  w.game.PlayCategories[PlayIndex(w)] = p.PlayCategory;
  p.EstimatingPlay = 0;
  if (!pass) {
    const StatLine& real = Line(w, side, 1, p.BallCarrier);
    // A carrier without rushing attempts goes in with an average of 0 instead of a division by
    // zero.
    w.scratch.CalcValue = real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
    p.YardsGained = ComputeRunYardage(w, w.scratch.CalcValue, real.RushLong);
    return;
  }
  const StatLine& qb = Line(w, side, 1, p.QuarterbackIndex);
  double attempts = qb.PassAttempts, completions = qb.Completions, interceptions = 0, runs = 0, sacks = qb.TimesSacked;
  LongCode call = p.OffensivePlayCall;
  // Interceptions and runs go in as 0, while attempts, completions and sacks come from the
  // passer's own line.
  p.PassResultCode = ComputePassResult(w, attempts, completions, interceptions, runs, sacks, call);
  if (p.PassResultCode == "K") {
    p.YardsGained = -7;
    FindPassRusher(w);
  } else if (p.PassResultCode == "C") {
    // The receiver's number has to be in LoopJ before the yardage is computed.
    w.scratch.LoopJ = p.BallCarrier;
    p.YardsGained = ComputePassYardage(w, 10, 10);
  } else if (p.PassResultCode == "I") {
    FindCoveringDefender(w);
    p.InterceptionDepth = static_cast<int>(Draw(w, 5) + 5);
  }
}

// The lines of the result, from the current line on.
class ResultLines {
 public:
  explicit ResultLines(World& w) : w_(w) {}
  void Add(const std::string& text) {
    // The first text takes the current line and later ones move on to a new line. A new object is
    // therefore needed for each result.
    if (first_)
      SetLine(w_, text);
    else
      NextLine(w_, text);
    first_ = false;
  }

 private:
  World& w_;
  bool first_ = true;
};

// Tells a result already drawn; the draws here choose words and do not change the score. A block
// is the exception in doing more, since it also picks the blocker and credits him.
void NarrateKick(World& w, const ShortCode& result) {
  ResultLines lines(w);
  if (result == "G") {
    const long r = Draw(w, 600);
    if (r == 1) {
      lines.Add("the snap is fumbled!");
      lines.Add("but he got the kick off");
      lines.Add("it's good!");
    } else if (r == 2) {
      lines.Add("it hit the upright");
      // SetLine is called directly so that the crossbar replaces the upright on the same line
      // instead of following it.
      if (Draw(w, 3) == 1) SetLine(w, "it hit the crossbar");
      lines.Add("but it's good!");
    } else if (r <= 100) {
      lines.Add("he made it");
    } else if (r <= 250) {
      lines.Add("it's good");
    } else {
      lines.Add("good");
    }
  } else if (result == "M") {
    if (Draw(w, 300) == 1) {
      lines.Add("the snap is fumbled!");
      lines.Add("but he got the kick off");
      lines.Add("he missed it");
    } else {
      if (Draw(w, 5) == 1) {
        const long r = Draw(w, 10);
        // Draws 1 to 3 go wide left, 4 and 5 wide right, and 6 to 10 hit the upright, which
        // becomes the crossbar one time in three.
        lines.Add(r <= 3 ? "wide left" : (r <= 5 ? "wide right" : "it hit the upright"));
        if (r >= 6 && Draw(w, 3) == 1) SetLine(w, "it hit the crossbar");
      }
      const long v = Draw(w, 10);
      lines.Add(v <= 3 ? "he missed it!" : (v <= 5 ? "it's no good" : "no good!"));
    }
  } else if (result == "BK") {
    PickExtraPointBlocker(w);
    const long r = Draw(w, 10);
    const char* phrase = r <= 2 ? "it's blocked by " : (r <= 4 ? "the kick is blocked by " : (r <= 6 ? "it's blocked by " : "blocked by "));
    lines.Add(phrase + w.kick.KickBlockedByName + "!");
    const int blocker = w.kick.KickBlockedBy;
    // The blocker search can stop on an empty lineup place, so the number is checked before it is
    // used as an index.
    if (IsSlot(blocker)) {
      w.sides[Defence(w)].PassingSplits[2][blocker].KicksBlocked += 1;
      w.sides[Defence(w)].PassingSplits[3][blocker].KicksBlocked += 1;
    }
  } else if (result == "F") {
    lines.Add("the snap is fumbled!");
  }
}

void NarrateTwoPoint(World& w) {
  PlayState& p = w.play;
  const int side = Offence(w);
  w.narration.BallCarrierName = ShortNameOf(w, side, p.BallCarrier);
  w.narration.PasserName = ShortNameOf(w, side, SlotSix(w));
  // Both names must be set before the description is written, and the category must still be the
  // plain 1 or 2. The 60 is added afterwards.
  DescribePlay(w);
  if (p.YardsGained > 1) p.TouchdownFlag = "Y";
  const int play = PlayIndex(w);
  w.game.PbpLineSide[play] = side;
  w.game.PlayOffenseCallText[play] = w.program.Formations.OffenseFormationNames[std::clamp(p.OffensiveFormation, 1, 16)];
  w.game.PlayDefenseCallText[play] = w.program.Formations.DefenseFormationNames[std::clamp(p.DefensiveFormation, 1, 16)];
  // Marks the play as a conversion: a run becomes 61 and a pass 62.
  p.PlayCategory += 60;
  w.game.PlayCategories[play] = p.PlayCategory;
  NextLine(w, "");
  // From here on the code is a result. ScoreTry, WriteTrySummary and the penalty test read it in
  // this form.
  w.kick.TryForTwo = p.YardsGained >= 2 ? "2YES" : "2NO";
}

// Books the points, the player lines and the summary texts for the result. Points go to the period
// passed in, the touchdown's, which can differ from the current quarter when the clock has already
// moved on.
void ScoreTry(World& w, const std::string& driveText, int period) {
  PlayState& p = w.play;
  GameState& g = w.game;
  const int side = Offence(w);
  const int kicker = w.sides[side].ExtraPointKicker;
  const ShortCode& result = w.kick.TryForTwo;
  std::string note;
  // A summary count outside the table leaves no entry to extend, and the score is still booked.
  PlaySummaryRecord* entry = g.SummaryLineCount >= 1 && g.SummaryLineCount <= kSummaryLines ? &g.PlaySummaryLines[g.SummaryLineCount] : nullptr;
  if (result == "2YES") {
    Line(w, side, 3, p.BallCarrier).TwoPointConversionsMade += 1;
    g.Score[side] += 2;
    g.QuarterPoints[side][period] += 2;
    const std::string surname = RTrim(Surname(w, side, p.BallCarrier));
    note = " (2 - " + surname + ") ";
    if (entry) entry->EntryText = Left(RTrim(entry->EntryText.GetRightTrimmed()) + " (2-" + surname + ") ", 25);
    StampScoringPlayScore(w);
  } else if (result == "2NO") {
    note = " (2 - failed) ";
  } else if (result == "F") {
    // A fumbled snap is not charged to the kicker as an attempt, unlike a miss or a block.
    note = " (fumbled) ";
  } else if (result == "BK" || result == "M") {
    Line(w, side, 3, kicker).ExtraPointsAttempted += 1;
    w.sides[side].GameExtraPointAttempts += 1;
    note = " (no good) ";
  } else if (result == "G") {
    w.sides[side].GameExtraPointAttempts += 1;
    w.sides[side].GameExtraPointsMade += 1;
    StatLine& line = Line(w, side, 3, kicker);
    line.ExtraPointsAttempted += 1;
    line.ExtraPointsMade += 1;
    g.Score[side] += 1;
    g.QuarterPoints[side][period] += 1;
    note = " (" + ShortNameOf(w, side, kicker) + ") ";
    if (entry) entry->EntryText = Left(RTrim(entry->EntryText.GetRightTrimmed()) + " (" + w.narration.KickerName + ")", 25);
    StampScoringPlayScore(w);
  }
  ScoringLine(w) += note + driveText;
}

void WriteScoreLines(World& w) {
  GameState& g = w.game;
  w.narration.SnapLineIndex = w.narration.PbpLineCount;
  NextLine(w, "");
  // A tie puts side 1 first.
  const int leader = g.Score[2] > g.Score[1] ? 2 : 1;
  const int other = 3 - leader;
  NextLine(w, City(w, leader) + " " + TrimStr(g.Score[leader]) + " " + City(w, other) + " " + TrimStr(g.Score[other]));
  const int lead = g.Score[Offence(w)] - g.Score[Defence(w)];
  // The lead is the scoring side's after the try, so 15 and 27 still bring the line, while 14 and
  // 28 do not.
  if (g.PlayoffGame == "Y" && g.PlayoffGameNumber == 15 && w.play.Quarter == 4 && lead >= 15 && lead <= 27) {
    NextLine(w, "");
    NextLine(w, City(w, Offence(w)) + " can smell the championship!");
  }
}

}  // namespace

namespace kicks {

void WriteTrySummary(World& w) {
  const ShortCode& result = w.kick.TryForTwo;
  const std::string surname = Surname(w, Offence(w), w.sides[Offence(w)].ExtraPointKicker);
  std::string& text = w.play.PlaySummaryText;
  if (result == "2YES") {
    text = "the conversion is succesful";
  } else if (result == "2NO" || result == "F") {
    text = "the conversion failed";
  } else if (result == "M" || result == "BK") {
    // The text is drawn separately from the play-by-play, so the two can word the same miss
    // differently.
    text = Draw(w, 10) <= 7 ? "the kick by " + surname + " is no good" : surname + " missed the extra point";
  } else if (result == "G") {
    const long r = Draw(w, 10);
    text = r <= 4 ? "the kick by " + surname + " is good"
                  : (r <= 7 ? surname + " makes the extra point" : surname + " converts the extra point");
  }
}

}  // namespace kicks

namespace {

void ApplyOvertimeStart(World& w) {
  // Regulation is left alone, and so is an overtime without possession rules. The "KICKOFF"
  // situation the callers have just set then stands.
  if (w.play.Quarter <= 4) return;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  if (rules.LeagueType.Get() == "C") {
    w.game.GameSituation = "OFFENSE";
    w.play.Down = 1;
    w.play.YardsToGo = 10;
    w.play.YardsToGoal = 25;
  } else if (rules.HighSchoolRules == 1) {
    w.game.GameSituation = "OFFENSE";
    w.play.Down = 1;
    w.play.YardsToGo = 10;
    w.play.YardsToGoal = 10;
  }
}

void HandOver(World& w) {
  w.game.GameSituation = "KICKOFF";
  ApplyOvertimeStart(w);
  if (DisplayOn(w)) w.services.View->RefreshGameScreen(w);
  // From here the side that scored is the defence. The default formations are set after the swap
  // so that they belong to the new roles.
  std::swap(w.play.OffenseSide, w.play.DefenseSide);
  SetDefaultFormations(w);
  // This can end the period, so FinishTry may see another quarter and clock than the try did. That
  // is why the try's time is taken beforehand.
  if (w.play.Quarter > 4 || w.game.QuarterSecondsLeft < 165) CheckEndOfPeriod(w);
  ResetPlayState(w);
}

// `tried` is false when overtime decided the game on the touchdown and no try was played.
void FinishTry(World& w, bool tried, const TryTime& time) {
  GameState& g = w.game;
  PlayState& p = w.play;
  const LeagueRulesRecord& rules = w.league.LeagueRules;

  std::string& line = ScoringLine(w);
  // The padding to 82 characters puts the score in the same column on each scoring line.
  line = LeftAlign(line, 82) + " " + ScoreText(w);
  g.GameSituation = "KICKOFF";
  p.Down = 1;
  p.YardsToGo = 10;
  ApplyOvertimeStart(w);
  if (DisplayOn(w)) SaveSituation(w);
  if (p.Quarter > 4 && rules.LeagueType.Get() != "C") {
    g.GameSituation = "OFFENSE";
    p.Down = 1;
    p.YardsToGo = 10;
    p.YardsToGoal = 25;
  }

  // When no try was played the latest film record belongs to an earlier play and must keep its own
  // time and score.
  if (tried && g.FilmRecordCount >= 1) {
    PlayLogRecord& log = g.PlayLog[std::clamp(g.FilmRecordCount, 1, kPlayLogRecords)];
    log.LogQuarter = time.Period;
    log.LogClock = time.Clock;
    log.LogDown = 0;
    log.LogYardsToGo = 0;
    log.LogYardsToGoal = 0;
    log.LogScore[1] = g.Score[1];
    log.LogScore[2] = g.Score[2];
  }

  const bool differ = g.Score[1] != g.Score[2];
  if (p.Quarter > 4 && PossessionRules(w)) {
    g.PossessionOvertime = 1;
    if (differ) CheckOvertimeEnd(w);
    if (g.OvertimePossessions[1] == 0 && g.OvertimePossessions[2] == 0 && differ) g.GameOverFlag = "Y";
  } else if (p.Quarter > 4) {
    if (differ) CheckOvertimeEnd(w);
  } else if (p.Quarter == 4 && g.QuarterSecondsLeft < 1 && differ) {
    g.GameOverFlag = "Y";
  }

  p.NoTouchdownFlag = 0;
  // The code is cleared last because the steps before the hand-over still need it.
  w.kick.TryForTwo.clear();
  // HandOver has already swapped the sides. With possessions at 1-1 this second swap gives the
  // ball back to the side that just scored, which then opens the next round.
  if (p.Quarter > 4 && PossessionRules(w) && g.OvertimePossessions[1] == g.OvertimePossessions[2])
    std::swap(p.OffenseSide, p.DefenseSide);
  w.kick.TryCompleted = 1;
  NowPlayingCheck(w);
  if (DisplayOn(w)) SetPlayBox(w);
}

}  // namespace

void RunExtraPointPlay(World& w) {
  PlayState& p = w.play;
  GameState& g = w.game;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const int side = Offence(w);
  const int kicker = w.sides[side].ExtraPointKicker;

  if (DisplayOn(w)) PresenterOf(w).ExpandFieldForVideo(w);
  // Must come before KeepTry, which counts this possession when it asks whether both sides have
  // had the ball.
  if (p.Quarter > 4) g.OvertimePossessionDone[side] = 1;
  const bool keepTry = KeepTry(w);
  // Taken before anything can end the period, since HandOver may change both quarter and clock.
  const TryTime time = TimeOfTry(w);

  p.PlaySummaryText.clear();
  p.ScoreSummaryText.clear();
  w.kick.TryCompleted = 0;
  p.PlayStartOffense = side;
  p.InjuryLineupChanged = 0;
  g.ClockAfterRunoff = g.QuarterSecondsLeft;
  const std::string clock = TryClockText(w);
  g.ClockText = clock;
  // Built before the possession overtime branch sets the drive's counters to 0; afterwards it
  // would be empty.
  const std::string driveText = DriveText(w);

  p.NoHuddle = "N";
  g.ChallengeablePlayKind.clear();
  // Brings the count back into range before PlayIndex is used for the per-play tables below.
  if (g.PlayCount > kMaxPlayCount - 1) g.PlayCount = kMaxPlayCount - 1;
  const int play = PlayIndex(w);
  g.PlayCategories[play] = 6;
  g.PbpLineSide[play] = side;
  g.PlayOffenseStarPlayer[play] = kicker;
  // Set to 1 and not added to, so several tries in a game still count as one game for the holder
  // and the kicker.
  Line(w, side, 3, w.sides[side].Holder).Games = 1;
  Line(w, side, 3, kicker).Games = 1;
  w.narration.KickerName = RTrim(Surname(w, side, kicker));
  w.narration.FlagLabelLine = 0;
  w.narration.FirstDownLabelLine = 0;
  w.narration.PbpSoundCode.Clear();
  if (w.kick.TryForTwo == "TRYONE") p.PlayCategory = 6;
  p.QuarterbackIndex = SlotSix(w);

  if (p.Quarter > 4) {
    g.PossessionOvertime = PossessionRules(w) ? 1 : 0;
    if (g.PossessionOvertime == 1) {
      g.OvertimePossessions[side] += 1;
      g.DrivePlays = 0;
      g.DriveSeconds = 0;
      g.DriveYards = 0;
      // With equal possessions and the scorer ahead, the touchdown has settled the round. For
      // example, at 1-1 and 13-7 the try could change nothing, so it is skipped.
      if (g.OvertimePossessions[1] == g.OvertimePossessions[2] && OffenceLeads(w)) {
        HandOver(w);
        FinishTry(w, false, time);
        return;
      }
    } else if (!keepTry) {
      // The touchdown ends it here without a try. The drive and scoring lines are closed, but no
      // hand-over follows and TryCompleted stays 0.
      CloseDriveAndScoringLine(w, clock);
      return;
    }
  }

  // The try gets its film record only once it is played: an overtime decided on the
  // touchdown leaves no record without a kind or lines behind it.
  NextFilmRecord(g);
  SetDefaultFormations(w);
  // The ball is placed on the 2, which is why a conversion needs at least 2 yards.
  p.YardsToGoal = 2;
  p.BallOnYardLine = 2;
  p.TouchdownFlag = "N";
  p.YardsGained = 0;
  g.ClockStopped = "Y";
  w.penalty.PenaltyToKickoff = 0;
  w.narration.SnapLineIndex = 0;
  w.penalty.PenaltyYards = 0;
  w.penalty.PenaltyPhase = "N";
  w.penalty.PenaltyFlag = "N";
  if (DisplayOn(w)) w.services.View->RefreshGameScreen(w);

  const StatLine& real = Line(w, side, 1, kicker);
  // A kicker without attempts goes in at 0, and ExtraPointOdds raises that to its floor.
  w.scratch.CalcValue = real.ExtraPointsAttempted > 0 ? static_cast<double>(real.ExtraPointsMade) / real.ExtraPointsAttempted : 0;
  // Remembered now, because TryForTwo is overwritten with the result and no longer tells which
  // kind of try it was.
  const bool twoPoint = w.kick.TryForTwo == "TRYTWO";
  if (!twoPoint) w.kick.TryForTwo = ExtraPointOdds(w, w.scratch.CalcValue);
  if (twoPoint) PlayTwoPoint(w);

  NarrationState& n = w.narration;
  for (int line = 1; line <= kNarrationLines; ++line) n.PlayTextLines[line].clear();
  n.PbpLineCount = 1;
  n.PlayTextLines[1] = twoPoint ? "they're going for two!" : ShortNameOf(w, side, kicker) + " will try the point after";
  n.KickLineIndex = 0;
  if (!twoPoint) n.PbpLineCount = 2;
  if (w.kick.TryForTwo != "F") n.PbpSoundCode[n.PbpLineCount] = 5;

  if (twoPoint)
    NarrateTwoPoint(w);
  else
    NarrateKick(w, w.kick.TryForTwo);

  n.SpeechParts[10] = CurrentLine(w);
  // The score must be booked first, since the drive result built in the next call prints it.
  ScoreTry(w, driveText, time.Period);
  CloseDriveAndScoringLine(w, clock);
  StampScoringPlayScore(w);

  WriteScoreLines(w);
  if (DisplayOn(w) && w.penalty.PenaltyFlag == "Y") PlacePenaltyFlagLine(w);
  n.ReviewingPastPlay = "N";
  CheckReturningPlayers(w);
  kicks::WriteTrySummary(w);
  AppendScoreNote(w);
  UpdateFatigueMeters(w);
  ShowPlayByPlay(w);

  if (rules.LeagueType.Get() == "C" && p.Quarter == 5 && g.OvertimePossessions[1] == 0 && g.OvertimePossessions[2] == 0 &&
      g.Score[1] != g.Score[2] && !keepTry)
    g.GameOverFlag = "Y";

  // After a good kick with more than a minute left, one time in 50 a defensive foul is looked for,
  // and its yards are kept for the kickoff. This has to happen before HandOver, while the sides
  // still have their roles from the try.
  if (g.QuarterSecondsLeft > 60 && g.GameOverFlag != "Y" && w.kick.TryForTwo == "G" && rules.XpPenaltyOnKickoff == 1 &&
      rules.PenaltyFrequency != 0 && w.penalty.KickoffPenaltyYards == 0 && w.penalty.PenaltyToKickoff == 0 &&
      w.penalty.PenaltyFlag != "Y" && Draw(w, 50) == 1) {
    w.penalty.PenaltyPhase = "DEF";
    p.PlayCategory = 6;
    w.penalty.PlayFoulKind.clear();
    w.penalty.PenaltyToKickoff = 1;
    CheckPenalties(w);
    // The yards are stored without their sign.
    w.penalty.KickoffPenaltyYards = std::abs(w.penalty.PenaltyYards);
  }

  // The hand-over goes first so that FinishTry tests for the end of the game with the quarter and
  // clock as they stand after the period check.
  HandOver(w);
  FinishTry(w, true, time);
}

}  // namespace tf
