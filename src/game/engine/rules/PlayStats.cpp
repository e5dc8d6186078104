// Per-play statistics: one resolved scrimmage play booked to the players, the sides and the
// game's texts.

#include <algorithm>
#include <cstdlib>

#include "game/engine/completion/GameCompletion.h"
#include "game/finders/CallKinds.h"
#include "game/finders/Finders.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesClock.h"
#include "game/engine/rules/RulesSupport.h"
#include "game/rosters/Lineups.h"
#include "reference/UsageLevels.h"
#include "support/Numbers.h"
#include "support/TextAppend.h"

namespace tf {

namespace {

using namespace rules;

// RaiseTackles stops counting here, so 250 is the highest total it reaches.
constexpr int kTackleLimit = 250;
// The splits use the limit differently: a counter above 250 is lowered to 250 and then raised, so
// it comes to rest at 251.
constexpr int kKindCountLimit = 250;

// Run-type index of the splits: 1 dive .. 6 pitch, 7 any other run.
int RunType(const LongCode& call) {
  if (call == "DIVE") return 1;
  if (call == "DRAW") return 2;
  if (call == "TRAP") return 3;
  if (call == "OFFTACKLE") return 4;
  if (call == "SWEEP") return 5;
  if (call == "PITCH") return 6;
  return 7;
}

// Pass-kind index of the splits: 1 screen .. 5 bomb, 6 any other pass.
int PassKind(const LongCode& call) {
  // A call without a depth gives 0, which the tables have no use for, so it is filed under 6.
  // Indices 7 and 8 stay free for the third-down and fourth-quarter splits.
  const int k = PassDepthOf(call);
  return k == 0 ? 6 : k;
}

// Working context for the booking of one play. The sides are copied when it is built, so off and
// def go on naming the sides at the snap even after a defensive touchdown swaps the sides in
// PlayState. The other members are references into the World and see each change at once.
struct StatsRun {
  World& w;
  PlayState& play;
  GameState& g;
  int off;
  int def;
  explicit StatsRun(World& world)
      : w(world), play(world.play), g(world.game), off(world.play.OffenseSide), def(world.play.DefenseSide) {}

  bool Pass() const { return play.PlayCategory == 2; }
  bool Run() const { return play.PlayCategory == 1; }
  bool Touchdown() const { return play.TouchdownFlag == "Y"; }
  // Narrower than testing for a flag other than "N", which several steps below use instead: here
  // just "O" and "D" count.
  bool Fumble() const { return play.FumbleFlag == "O" || play.FumbleFlag == "D"; }
  // On such a play the carrier catches the ball and LadderReceiver takes it on, so yards, long
  // gain and touchdown are shared between two men.
  bool Ladder() const { return play.OffensivePlayCall == "MEDIUM" && play.PassRoute == "LADDER"; }
  long Gain() const { return play.YardsGained; }
  int Quarter() const { return play.Quarter; }

  // The game line (line 3) of a player; nullptr for nobody.
  StatLine* Line(int side, int p) { return IsSide(side) && IsPlayer(p) ? &w.sides[side].StatLines[3][p] : nullptr; }
  // Returns nullptr for an empty slot or an invalid side, so callers test the line before they
  // write to it.
  StatLine* OffLine(int p) { return Line(off, p); }
  StatLine* DefLine(int p) { return Line(def, p); }
  Side& OffSide() { return w.sides[off]; }
  Side& DefSide() { return w.sides[def]; }
};

std::string Abbreviation(const World& w, int side) {
  return IsSide(side) ? w.sides[side].SideTeamHeader.Abbreviation.Get() : "";
}

// The club name as stored: 15 characters, blank-padded.
std::string ClubName(const World& w, int side) {
  return IsSide(side) ? PadRight(w.sides[side].SideTeamHeader.City.GetRightTrimmed(), 15) : std::string(15, ' ');
}

std::string DisplayName(const World& w, int side, int p) {
  return IsSide(side) && IsPlayer(p) ? w.sides[side].PlayerDisplayName[p] : "";
}

// A gain as the scoring lines write it: with a leading blank, and 0 written as 1.
std::string ScoringGain(long gain) { return Str(gain == 0 ? 1 : gain); }

// The total and the points by quarter are raised together, which keeps them in step. Overtime
// depends on both: CheckOvertimeEnd reads the period's points as well as the margin.
void AddPoints(World& w, int side, int points) {
  if (!IsGameSide(side)) return;
  w.game.Score[side] += points;
  // Periods past the sixth keep their points in the sixth entry.
  w.game.QuarterPoints[side][std::clamp(w.play.Quarter, 1, 6)] += points;
}

// Opens a scoring entry with its text; returns the line.
std::string& OpenScoringEntry(World& w, const std::string& text) {
  // When the list is full the count stays put and the last entry is overwritten. The entry also
  // keeps the number of the play-log record, which ties the score to its play.
  GameState& g = w.game;
  constexpr int last = decltype(g.ScoringSummaryLines)::Last;
  if (g.ScoringPlayCount < last) g.ScoringPlayCount += 1;
  const int n = std::max(g.ScoringPlayCount, 1);
  g.ScoringPlayNumbers[n] = g.FilmRecordCount;
  g.ScoringSummaryLines[n] = text;
  return g.ScoringSummaryLines[n];
}

void RaiseTackles(StatLine* line) {
  if (line != nullptr && line->Tackles < kTackleLimit) line->Tackles += 1;
}

// Step 1.
void RaiseTrackers(StatsRun& r) {
  // Runs before the checks for cancelled and offset plays, so these counts include plays that
  // never reach the players' lines.
  Side& side = r.OffSide();
  const PlayState& play = r.play;
  side.GameOffensePlays += 1;
  const bool scramble = play.OffensivePlayCall == "SCRAMBLE";
  // A scramble is a run by category but began as a pass, so it is counted with the passes below.
  if (r.Run() && !scramble) {
    side.GameRunPlays += 1;
    const int kind = StatRunKind(play.OffensivePlayCall);
    // A generic call says nothing about the coach's choice of play, so it counts in the totals but
    // not by kind.
    if (kind != 0 && play.GenericPlayCall != 1) side.GameRunsByKind[kind] += 1;
  }
  if (r.Pass() || (r.Run() && scramble)) {
    side.GamePassPlays += 1;
    if (play.GenericPlayCall != 1) {
      const std::string route = r.Pass() ? UCase(play.CalledPassRoute.Text()) : play.CalledPassRoute.Str();
      const int routeKind = StatRouteKind(route);
      const int depth = PassDepthOf(play.CalledPlayCode);
      // The route is counted even if the depth is unknown; the table by route and depth needs
      // both.
      if (routeKind != 0) side.PassRouteCounts[routeKind] += 1;
      if (routeKind != 0 && depth != 0) side.GamePassesByDepth[routeKind][depth] += 1;
    }
  }
}

// Step 2.
void RaiseTallies(StatsRun& r) {
  PlayState& play = r.play;
  const bool shotgun = play.ShotgunFlag == "Y" || play.PistolFlag == 1;
  play.PlayTally += 1;
  if (shotgun) play.ShotgunPlayTally += 1;
  // Whatever is neither a pass nor a scramble is tallied as a run here, so the run and pass
  // tallies add up to PlayTally.
  if (!r.Pass() && play.OffensivePlayCall != "SCRAMBLE") {
    play.RunPlayTally += 1;
    if (shotgun) play.ShotgunRunTally += 1;
  } else {
    play.PassPlayTally += 1;
    if (shotgun) play.ShotgunPassTally += 1;
  }
}

// Step 6.
void RecordHighlight(StatsRun& r) {
  const PlayState& play = r.play;
  GameState& g = r.g;
  // Scores are left out, as they have a list of their own.
  if (r.Touchdown() || play.SafetyFlag == "Y") return;
  // A setting of 0 turns its kind of highlight off. The passing list starts ten yards higher than
  // the rushing list: entry 1 means 20 yards or more, entry 2 means 30. The loss setting is in
  // plain yards.
  const SetupRecord& setup = r.w.program.BBsetup;
  const long gain = r.Gain();
  const bool fourthDown =
      play.Down == 4 && (play.FirstDownCall == "AUTOMATIC" || play.FirstDownCall == "GOOD" || gain > play.YardsToGo);
  const bool lostFumble = play.FumbleFlag == "D";
  const bool interception = r.Pass() && play.PassResultCode == "I";
  // The rushing list reads "10+ yards" .. "50+ yards": its entry n means a gain of 10 n.
  const bool highlight = (r.Run() && setup.HighlightRushGain != 0 && gain >= 10L * setup.HighlightRushGain) ||
                         (r.Run() && setup.HighlightRushLoss != 0 && gain <= -static_cast<long>(setup.HighlightRushLoss)) ||
                         (r.Pass() && setup.HighlightPassPlay != 0 && gain >= 10L * setup.HighlightPassPlay + 10) ||
                         (interception && setup.HighlightInterceptions == 1) ||
                         (lostFumble && setup.HighlightFumbles == 1) || (fourthDown && setup.HighlightFourthDown == 1);
  if (!highlight) return;
  std::string line = PadRight(std::to_string(play.Quarter) + " " + RightAlign(ClockReading(g.QuarterSecondsLeft), 5), 8) +
                     " " + PadRight(Abbreviation(r.w, r.off), 3) + " ";
  const std::string carrier = DisplayName(r.w, r.off, play.BallCarrier);
  const std::string passer = DisplayName(r.w, r.off, play.QuarterbackIndex);
  // The branches must stay in this order: a loss is picked out before other runs, and an
  // interception is what remains once the other passes are taken.
  if (r.Run() && gain < 0) line += carrier + Str(-gain) + " yard loss, tackled by " + DisplayName(r.w, r.def, play.Tackler);
  else if (r.Run()) line += carrier + Str(gain) + " yard run";
  else if (!interception) line += passer + Str(gain) + " yard pass to " + carrier;
  else line += passer + " pass intercepted by " + DisplayName(r.w, r.def, play.CoveringDefender);
  if (lostFumble) line += ", lost fumble";
  if (fourthDown) line += ", 4th down converted";
  constexpr int last = decltype(g.HighlightLines)::Last;
  // A full list keeps its length, and the newest highlight replaces the last one.
  if (g.HighlightCount < last) g.HighlightCount += 1;
  g.HighlightLines[g.HighlightCount] = line;
  g.HighlightPlayNumbers[g.HighlightCount] = g.FilmRecordCount;
}

// Steps 7 to 11.
void CountDefendersAndField(StatsRun& r) {
  PlayState& play = r.play;
  const ShortCode& result = play.PassResultCode;
  if (r.Pass() && play.CoverageType == "MAN" && IsPlayer(play.BallCarrier) &&
      (result == "C" || result == "X" || result == "I")) {
    // In man coverage the throw is charged to the defender assigned to the target, whoever made
    // the play. Catches, incompletions and interceptions all count as targets, but just a catch as
    // a completion allowed.
    const int d = play.CoveredBy[play.BallCarrier];
    if (IsPlayer(d)) {
      PlayerRatingsRecord& rating = r.DefSide().PlayerRatings[d];
      rating.CoverageTargets[3] += 1;
      if (result == "C") rating.CoverageCompletions[3] += 1;
    }
  }
  const NarrationState& n = r.w.narration;
  // Reads 20 entries at most, whatever the count says. A defender listed twice is charged twice.
  for (int k = 1; k <= std::min(n.MissedTackleCount, 20); ++k) {
    const int d = n.MissedTacklers[k];
    if (IsPlayer(d)) r.DefSide().PlayerRatings[d].MissedTackles[3] += 1;
  }
  // Touchdowns after a lost fumble or an interception belong to the defence and must not count as
  // the offence's success near the goal.
  if (play.RedZonePlays > 0 && r.Touchdown() && play.FumbleFlag != "D" && result != "I") {
    const int offTeam = r.OffSide().SideTeamNumber;
    const int defTeam = r.DefSide().SideTeamNumber;
    if (offTeam >= 1 && offTeam <= kTransferSlot) {
      r.w.league.TeamMisc[offTeam].RedZoneTouchdowns[2] += 1;
      r.w.league.TeamMisc[offTeam].RedZoneTouchdowns[3] += 1;
    }
    if (defTeam >= 1 && defTeam <= kTransferSlot) {
      r.w.league.TeamMisc[defTeam].RedZoneTouchdownsAllowed[2] += 1;
      r.w.league.TeamMisc[defTeam].RedZoneTouchdownsAllowed[3] += 1;
    }
  }
  for (int slot = 1; slot <= 11; ++slot) {
    // Set to 1, not added to: this line covers a single game, and a player on the field for fifty
    // snaps has still played one.
    if (StatLine* line = r.OffLine(OffensePlayer(r.w, r.off, play.OffensiveFormation, slot))) line->Games = 1;
    if (StatLine* line = r.DefLine(DefensePlayer(r.w, r.def, play.DefensiveFormation, slot))) line->Games = 1;
  }
  r.OffSide().SideScrimmagePlays += 1;
  // DrivePlays is still 0 on a drive's first play, because UpdateDrive raises it later. That is
  // the moment to start the streaks of targets and carries afresh.
  if (r.g.DrivePlays == 0) {
    play.ConsecutiveTargets.Clear();
    play.ConsecutiveCarries.Clear();
  }
}

// Step 12.
void ApplyTouchdownGuards(StatsRun& r) {
  // Must come before the steps that book points or splits, since they take TouchdownFlag as
  // settled.
  PlayState& play = r.play;
  if (play.PassResultCode == "I" && play.InterceptionReturnYards == 0 && play.FumbleFlag == "N" &&
      play.YardsToGoal + play.InterceptionDepth > 0)
    play.TouchdownFlag = "N";
  // A fumble with no return scores only when the carrier himself reached the goal line.
  if ((r.Run() || r.Pass()) && play.FumbleFlag != "N" && play.FumbleReturnYards == 0 && play.YardsToGoal - r.Gain() > 0)
    play.TouchdownFlag = "N";
}

// Step 15: the splits of one line (2 or 3), with kind index k; `capped` lowers a counter to
// 250 before it is raised.
void BookSplits(StatsRun& r, int lineNo, int k, bool capped, bool runs) {
  // Called several times for one play, with a different table line or kind index each time.
  // Touchdowns count here only when there was no fumble.
  PlayState& play = r.play;
  Side& side = r.OffSide();
  const long gain = r.Gain();
  const bool scored = r.Touchdown() && play.FumbleFlag == "N";
  auto bookRun = [&](int p, int t) {
    if (!IsPlayer(p)) return;
    RushReceiveSplitsRecord& s = side.RushReceiveSplits[lineNo][p];
    if (s.SplitRushAttempts[t] > kKindCountLimit) s.SplitRushAttempts[t] = kKindCountLimit;
    s.SplitRushAttempts[t] += 1;
    s.SplitRushYards[t] += gain;
    if (gain > 0 && s.SplitRushGains[t] < 255) s.SplitRushGains[t] += 1;
    if (scored) s.SplitRushTouchdowns[t] += 1;
  };
  auto attempt = [&](PassingSplitsRecord& q) {
    if (capped && q.SplitPassAttempts[k] > kKindCountLimit) q.SplitPassAttempts[k] = kKindCountLimit;
    q.SplitPassAttempts[k] += 1;
  };
  if (r.Run()) {
    bookRun(play.BallCarrier, RunType(play.OffensivePlayCall));
    return;
  }
  if (!r.Pass()) return;
  const int qb = play.QuarterbackIndex;
  const int carrier = play.BallCarrier;
  const ShortCode& result = play.PassResultCode;
  // A pass play that turned into a run goes under run type 7. The repeated calls for third down
  // and the fourth quarter pass `runs` as false; otherwise the same run would be booked two or
  // three times.
  if (result == "R") {
    if (runs) bookRun(carrier, 7);
    return;
  }
  if (!IsPlayer(qb)) return;
  PassingSplitsRecord& q = side.PassingSplits[lineNo][qb];
  // A sack is not an attempt, so the attempt counter stays as it is.
  if (result == "K") q.SplitTimesSacked[k] += 1;
  if (result == "X") {
    attempt(q);
    if (IsPlayer(carrier)) side.RushReceiveSplits[lineNo][carrier].SplitTargets[k] += 1;
  }
  if (result == "C") {
    attempt(q);
    q.SplitCompletions[k] += 1;
    q.SplitPassingYards[k] += gain;
    if (scored) q.SplitPassingTouchdowns[k] += 1;
    if (IsPlayer(carrier)) {
      RushReceiveSplitsRecord& c = side.RushReceiveSplits[lineNo][carrier];
      c.SplitTargets[k] += 1;
      c.SplitReceptions[k] += 1;
      c.SplitReceivingYards[k] += gain;
    }
    // On a ladder the touchdown goes to the man who finished the play, while the catch and its
    // yards in this table stay with the first receiver.
    const int scorer = r.Ladder() ? play.LadderReceiver : carrier;
    if (scored && IsPlayer(scorer)) side.RushReceiveSplits[lineNo][scorer].SplitReceivingTouchdowns[k] += 1;
  }
  if (result == "I") {
    attempt(q);
    q.SplitInterceptionsThrown[k] += 1;
  }
}

void BookAllSplits(StatsRun& r) {
  const int k = PassKind(r.play.OffensivePlayCall);
  // Both lines get the same bookings. A pass on third down in the fourth quarter is entered three
  // times in each: under its kind, under 7 and under 8. No pass kind reaches 7, so the three do
  // not mix.
  for (int lineNo = 2; lineNo <= 3; ++lineNo) {
    BookSplits(r, lineNo, k, true, true);
    if (r.Pass() && r.play.Down == 3) BookSplits(r, lineNo, 7, false, false);
    if (r.Pass() && r.play.Quarter == 4) BookSplits(r, lineNo, 8, false, false);
  }
}

// Step 17: the play's one-line summary.
void WriteSummaryText(StatsRun& r) {
  GameState& g = r.g;
  const PlayState& play = r.play;
  // Without an open entry there is nowhere to put the text, and index 0 is not part of the list.
  if (g.SummaryLineCount < 1) return;
  // The abbreviation in its three columns: the box score's play-by-play reads the play from
  // the entry's fifth character (column 22 of the line).
  std::string text = PadRight(Abbreviation(r.w, r.off), 3);
  const ShortCode& result = play.PassResultCode;
  if (play.OffensivePlayCall == "SPIKE") {
    text += " " + Surname(r.w, r.off, play.QuarterbackIndex) + " Spike X";
  } else if (r.Run()) {
    text += " R-" + Surname(r.w, r.off, play.BallCarrier) + " " + TrimStr(r.Gain());
  } else if (r.Pass()) {
    text += " ";
    // A sack names the sacker instead of the passer. Names are cut short because the entry field
    // is a Text<25>.
    if (result != "K") {
      text += Left(Surname(r.w, r.off, play.QuarterbackIndex), 7);
      if (result != "I") text += "-" + Left(Surname(r.w, r.off, play.BallCarrier), 8);
    }
    if (result == "X") text += " X";
    if (result == "C") {
      if (play.PassRoute == "LADDER") text += "+" + Left(Surname(r.w, r.off, play.LadderReceiver), 7);
      text += " " + TrimStr(r.Gain());
    }
    if (result == "I") text += "-INT-" + Surname(r.w, r.def, play.CoveringDefender);
    if (result == "K") text += "Sk-" + Surname(r.w, r.def, play.Sacker) + " " + Str(r.Gain());
  }
  // Suffixes go on in a fixed order: the touchdown, the fumble, and later the penalty that
  // FinishPlay appends.
  if (r.Touchdown()) text = RTrim(text) + "/TD";
  if (play.FumbleFlag != "N") text = RTrim(text) + "/F-" + Surname(r.w, play.FumbleRecoverySide, play.FumbleRecoverer);
  g.PlaySummaryLines[g.SummaryLineCount].EntryText = text;
}

// The score text of a safety line: side 1's score with a leading blank below 10, "-", side 2's.
std::string SafetyScoreText(const World& w) {
  const int a = w.game.Score[1];
  const int b = w.game.Score[2];
  return (a < 10 ? " " : "") + std::to_string(a) + "-" + std::to_string(b);
}

// Step 18.
void BookSafety(StatsRun& r) {
  // The two points go to the defence. The scoring line is opened first and finished after the
  // score has been stamped, so it shows the score with the safety included.
  PlayState& play = r.play;
  GameState& g = r.g;
  if (play.SafetyFlag != "Y") return;
  AddPoints(r.w, r.def, 2);
  if (play.PassResultCode == " ") FindPassRusher(r.w);
  // Without a pass result the ball was run, and the tackler gets the credit; otherwise it is the
  // sacker.
  const int credited = play.PassResultCode.empty() ? play.Tackler : play.Sacker;
  if (StatLine* line = r.DefLine(credited)) line->Safeties += 1;
  if (IsSide(r.def)) r.DefSide().GameSafeties += 1;
  OpenScoringEntry(r.w, g.ClockText + ClubName(r.w, r.def) + " Safety " + Surname(r.w, r.def, credited));
  StampScoringPlayScore(r.w);
  // The line is fetched again by its number, with the same lower bound of 1 that OpenScoringEntry
  // uses.
  std::string& line = g.ScoringSummaryLines[std::max(g.ScoringPlayCount, 1)];
  line = PadRight(line, 82) + " " + SafetyScoreText(r.w);
}

// Step 20: the drive's summary line.
void UpdateDrive(StatsRun& r) {
  // Must run before the turnover steps, which set DrivePlays back to zero: the play that loses the
  // ball still belongs to the old drive.
  GameState& g = r.g;
  const PlayState& play = r.play;
  g.DrivePlays += 1;
  g.DriveYards += r.Gain();
  // A count of 1 after the raise marks the first play of a drive. That play opens a new entry and
  // records where and when the drive began; a full list reuses its last entry.
  if (g.DrivePlays == 1) {
    constexpr int last = decltype(g.DriveSummaryLines)::Last;
    if (g.DriveCount < last) g.DriveCount += 1;
    g.DriveStartQuarter = play.Quarter;
    g.DriveStartPlays[g.DriveCount] = g.FilmRecordCount;
    const long spot = play.YardsToGoal;
    // Spots are written as on the field, from the nearer goal: 70 yards to go is the offence's own
    // 30, and 30 to go is the defence's 30. Midfield has no team name.
    if (spot == 50) g.DriveStartText = "    50";
    else if (spot > 50) g.DriveStartText = Abbreviation(r.w, r.off) + Str(100 - spot);
    else g.DriveStartText = Abbreviation(r.w, r.def) + Str(spot);
  }
  if (g.DriveCount < 1) return;
  // Written again at every play of the drive, in place.
  std::string& line = g.DriveSummaryLines[g.DriveCount];
  AssignPieces(line, ' ', g.DriveStartQuarter, ' ');
  AppendPadRight(line, IsSide(r.off) ? r.OffSide().SideTeamHeader.City.ViewRightTrimmed() : std::string_view(), 15);
  line += ' ';
  AppendPadRight(line, g.DriveStartText, 6);
  line += ' ';
  AppendRightAlign(line, g.DrivePlays, 2);
  line += " plays ";
  AppendRightAlign(line, g.DriveYards, 3);
  line += " yards ";
  if (g.DriveSeconds > 0) AssignDriveClockText(g.DriveTimeText, g.DriveSeconds);
  if (!g.DriveResultText.empty()) RewriteDriveSummaryLine(r.w);
}

// Step 21: the fumble charged.
void ChargeFumble(StatsRun& r) {
  // Decides who is to blame in stages: first by the kind of play, then by chance for a bad snap,
  // and last by moving the charge within the offence. BookRecovery deals with who got the ball.
  PlayState& play = r.play;
  if (!r.Fumble()) return;
  const LongCode& call = play.OffensivePlayCall;
  int side = r.off;
  int fumbler = 0;
  if (r.Run()) fumbler = play.BallCarrier;
  else if (r.Pass() && play.PassResultCode == "I") {
    // After an interception the ball is lost by the intercepting side: by the man who took the
    // lateral if there was one, else by the interceptor.
    side = r.def;
    fumbler = play.InterceptionLateralTo != 0 ? play.InterceptionLateralTo : play.CoveringDefender;
  } else if (r.Pass()) fumbler = play.PassResultCode == "C" ? play.BallCarrier : play.QuarterbackIndex;
  else if (play.PlayCategory == 3) fumbler = 0;
  else if (play.PlayCategory == 4) fumbler = r.OffSide().Holder;
  else fumbler = play.BallCarrier;
  if (call == "FUMBLEPUNT") fumbler = r.OffSide().Punter;
  // The draws are made for each fumble, even when the call is not a bad snap, so the random
  // sequence does not depend on the call.
  const long first = Draw(r.w, 15);
  const long second = Draw(r.w, 10);
  const long third = Draw(r.w, 2);
  if (call == "BADSNAP" && (r.Run() || r.Pass())) {
    const int centre = OffensePlayer(r.w, r.off, play.OffensiveFormation, 9);
    const long runBlock = IsPlayer(centre) ? static_cast<long>(r.OffSide().PlayerExtras[centre].RunBlock) : 0;
    // The centre is blamed outright one time in fifteen. Otherwise it takes an even chance and a
    // run-block rating below a draw of up to 10, so a rating of 10 or more protects him there.
    if (first == 1 || (third == 1 && runBlock < second)) {
      side = r.off;
      fumbler = centre;
    }
  }
  const int charged = call == "FUMBLEPUNT" ? (IsSide(side) ? r.w.sides[side].LongSnapper : 0) : fumbler;
  if (StatLine* line = r.Line(side, charged)) line->Fumbles += 1;
  // Shifts the one fumble already charged, so the team's total does not change. It does nothing if
  // either man has no line or if the fumble was the defence's.
  auto moveTo = [&](int p) {
    StatLine* from = r.Line(side, charged);
    StatLine* to = r.OffLine(p);
    if (from == nullptr || to == nullptr || side != r.off) return;
    from->Fumbles -= 1;
    to->Fumbles += 1;
  };
  if (play.QuarterbackFumble == "Y") moveTo(OffensePlayer(r.w, r.off, play.OffensiveFormation, 6));
  const long ladderDraw = Draw(r.w, 4);
  // On a ladder that gained more than a limit between 11 and 14 yards, the second man had the ball
  // by then, so the fumble is his.
  if (r.Ladder() && r.Gain() > ladderDraw + 10) moveTo(play.LadderReceiver);
  // The team's fumbles are its players': an interceptor's fumble is his side's, not the side
  // that threw, so the team figures a box file carries match the lines it carries with them.
  if (IsSide(side)) r.w.sides[side].FumblesToday += 1;
}

// Step 22.
void BookRecovery(StatsRun& r) {
  PlayState& play = r.play;
  GameState& g = r.g;
  if (play.FumbleFlag == "O") {
    if (StatLine* line = r.OffLine(play.FumbleRecoverer)) line->FumblesRecovered += 1;
  }
  if (play.FumbleFlag == "D") {
    // In overtime a lost fumble uses up the offence's possession. If the defence scores on it, its
    // possession counts as had too, and CheckOvertimeEnd finds both sides done.
    if (play.Quarter > 4) {
      g.OvertimePossessionDone[r.off] = 1;
      if (r.Touchdown()) g.OvertimePossessionDone[r.def] = 1;
    }
    if (StatLine* line = r.DefLine(play.FumbleRecoverer)) line->FumblesRecovered += 1;
    r.OffSide().FumblesLostToday += 1;
    // Zero plays make the next UpdateDrive open a new drive. The result text is set before the
    // rewrite because the drive's line is meant to show it.
    g.DrivePlays = 0;
    g.DriveYards = 0;
    g.DriveResultText = "Fumble";
    RewriteDriveSummaryLine(r.w);
  }
}

// A touchdown after a fumble: the offence's, or the defence's after a lost fumble.
void BookFumbleTouchdown(StatsRun& r, bool resetDrive) {
  // Shared by runs, sacks, completed passes and blocked kicks. Points, player line and scoring
  // text all go to the side that ended up with the ball.
  PlayState& play = r.play;
  const bool defence = play.FumbleFlag == "D";
  const int side = defence ? r.def : r.off;
  // The credit goes to the man who carried the ball in; without a separate returner that is the
  // one who recovered it.
  const int scorer = play.FumbleReturner != 0 ? play.FumbleReturner : play.FumbleRecoverer;
  if (StatLine* line = r.Line(side, scorer)) line->FumbleTouchdowns += 1;
  AddPoints(r.w, side, 6);
  OpenScoringEntry(r.w, ClubName(r.w, side) + " TD " + Surname(r.w, side, scorer) + " " + TrimStr(play.FumbleReturnYards) +
                            " yd fumble recovery");
  if (defence) {
    // The scoring side becomes the offence for what follows the touchdown. Later steps that need
    // the sides at the snap must use r.off and r.def, which do not change.
    std::swap(play.OffenseSide, play.DefenseSide);
    if (resetDrive) {
      r.g.DrivePlays = 0;
      r.g.DriveYards = 0;
    }
  }
}

void UpdateUsage(World& w, int side, int p) {
  if (!IsPlayer(p)) return;
  // ComputeUsageLevels takes its player and side from the scratch fields, so they are filled just
  // before the call.
  w.scratch.PlayerIndex = p;
  w.scratch.LoopSide = side;
  ComputeUsageLevels(w);
}

// Step 23.
void BookRun(StatsRun& r) {
  // Books the tackle, the runner's line, the side's totals and then the score. The points must be
  // added before the overtime test, which compares the new scores.
  PlayState& play = r.play;
  Side& side = r.OffSide();
  const long gain = r.Gain();
  // On a fake the punter carries the ball, so the yards and the name in the scoring text are his.
  const int runner = play.OffensivePlayCall == "FAKERUN" ? side.Punter : play.BallCarrier;
  if (!r.Touchdown()) {
    StatLine* tackler = r.DefLine(play.Tackler);
    RaiseTackles(tackler);
    if (tackler != nullptr && r.Fumble() && play.FumbleForcedByTackler == 1) tackler->ForcedFumbles += 1;
    if (tackler != nullptr && gain < 0) {
      tackler->Stuffs += 1;
      // Losses are stored as positive yards: a gain of -3 adds 3.
      tackler->StuffYards += -gain;
    }
  }
  if (StatLine* line = r.OffLine(runner)) {
    line->RushYards += gain;
    if (play.OffensivePlayCall == "FUMBLEPUNT" && gain < 0) {
      // A lost punt snap is the snapper's loss. With a gain of -12 the yards just added to the
      // runner are taken out again and go to the long snapper; the attempt stays with the runner.
      line->RushYards -= gain;
      if (StatLine* snapper = r.OffLine(side.LongSnapper)) snapper->RushYards += gain;
    }
    line->RushAttempts += 1;
    if (gain > line->RushLong) line->RushLong = gain;
    // The steps overlap on purpose of counting: a run of 52 yards counts in the 10, the 25 and the
    // 50 column.
    if (gain > 9) line->Rushes10Plus += 1;
    if (gain > 24) line->Rushes25Plus += 1;
    if (gain > 49) line->Rushes50Plus += 1;
    if (gain < 1) line->NonPositiveRuns += 1;
  }
  side.RushAttemptsToday += 1;
  side.TeamRushYards += gain;
  for (int lineNo = 2; lineNo <= 3; ++lineNo) {
    if (IsPlayer(play.HoleBlocker)) side.PassingSplits[lineNo][play.HoleBlocker].BigHoles += 1;
    if (IsPlayer(play.MissedBlocker)) side.PassingSplits[lineNo][play.MissedBlocker].BadRuns += 1;
  }
  if (r.Touchdown() && r.Fumble()) {
    BookFumbleTouchdown(r, true);
  } else if (r.Touchdown()) {
    if (StatLine* line = r.OffLine(play.BallCarrier)) line->RushTouchdowns += 1;
    side.TeamRushTouchdowns += 1;
    AddPoints(r.w, r.off, 6);
    // A touchdown that leaves the side still behind does not mark its possession as done; one that
    // ties or leads does.
    if (play.Quarter > 4 && r.g.Score[r.off] >= r.g.Score[r.def]) r.g.OvertimePossessionDone[r.off] = 1;
    OpenScoringEntry(r.w, ClubName(r.w, r.off) + " TD " + Surname(r.w, r.off, runner) + ScoringGain(gain) + " run");
  }
  UpdateUsage(r.w, r.off, play.BallCarrier);
}

// Step 24.
void BookPass(StatsRun& r) {
  PlayState& play = r.play;
  GameState& g = r.g;
  Side& side = r.OffSide();
  const ShortCode& result = play.PassResultCode;
  const long gain = r.Gain();
  // A spike has no receiver and no defender in play. Clearing these fields first keeps the steps
  // below from booking targets, hurries or drops left in the play state.
  if (play.OffensivePlayCall == "SPIKE") {
    play.BallCarrier = 0;
    play.TightCoverage = 0;
    play.PassDeflected = "N";
    play.BadPassThrown = "N";
    play.QuarterbackHurried = "N";
    play.DroppedPass = "N";
  }
  if (play.OffensivePlayCall == "FAKEPASS") play.QuarterbackIndex = side.Punter;
  const int qb = play.QuarterbackIndex;
  const int carrier = play.BallCarrier;
  StatLine* passer = r.OffLine(qb);
  StatLine* target = r.OffLine(carrier);
  // On a sack the ball was not thrown, so the intended receiver has no target.
  if (result != "K" && target != nullptr) target->Targets += 1;
  if (play.TightCoverage == 1)
    if (StatLine* d = r.DefLine(play.PassDefender)) d->PassesDefensed += 1;
  if (play.PassDeflected == "Y")
    if (StatLine* d = r.DefLine(play.DeflectingDefender)) d->PassesDefensed += 1;
  if (play.QuarterbackHurried == "Y" && result != "K")
    if (StatLine* d = r.DefLine(play.PassRusher)) d->Hurries += 1;
  if (play.BadPassThrown == "Y" && passer != nullptr) passer->BadPasses += 1;

  if (result == "K") {
    StatLine* sacker = r.DefLine(play.Sacker);
    if (sacker != nullptr) sacker->Sacks += 1;
    for (int lineNo = 2; lineNo <= 3; ++lineNo)
      if (IsPlayer(play.BeatenBlocker)) side.PassingSplits[lineNo][play.BeatenBlocker].SacksAllowed += 1;
    // College rules count a sack as a run by the passer: a loss of 7 is one more attempt and -7
    // rushing yards for him and for the team. Other rules keep the 7 yards in a separate total.
    if (!CollegeRules(r.w)) {
      side.GameSackYardsLost += -gain;
    } else {
      if (passer != nullptr) {
        passer->RushAttempts += 1;
        passer->RushYards += gain;
      }
      side.TeamRushYards += gain;
      side.RushAttemptsToday += 1;
    }
    if (passer != nullptr) passer->TimesSacked += 1;
    side.SackedToday += 1;
    RaiseTackles(sacker);
    if (sacker != nullptr && r.Fumble()) sacker->ForcedFumbles += 1;
    if (sacker != nullptr) sacker->SackYards += -gain;
    if (r.Touchdown() && r.Fumble()) BookFumbleTouchdown(r, true);
  }

  if (result == "C") {
    // Taken before PassAirYards may be cut further down, so the ladder's shares use the distance
    // as thrown. With 8 yards in the air and a gain of 18, the first receiver gets 8, the second
    // 10 and the passer 18.
    const long air = play.PassAirYards;
    StatLine* ladder = r.Ladder() ? r.OffLine(play.LadderReceiver) : nullptr;
    if (target != nullptr) target->ReceivingYards += r.Ladder() ? air : gain;
    if (ladder != nullptr) ladder->ReceivingYards += gain - air;
    if (passer != nullptr) {
      passer->PassingYards += gain;
      passer->PassAttempts += 1;
      passer->Completions += 1;
      if (!r.Ladder() && gain > passer->PassLong) passer->PassLong = gain;
      if (gain > 24) passer->Passes25Plus += 1;
      if (gain > 49) passer->Passes50Plus += 1;
    }
    side.PassAttemptsToday += 1;
    side.PassCompletionsToday += 1;
    if (target != nullptr) {
      if (gain > 24) target->Receptions25Plus += 1;
      if (gain > 49) target->Receptions50Plus += 1;
    }
    if (!r.Touchdown()) {
      StatLine* tackler = r.DefLine(play.Tackler);
      RaiseTackles(tackler);
      if (tackler != nullptr && r.Fumble()) tackler->ForcedFumbles += 1;
    }
    if (target != nullptr) target->Receptions += 1;
    // A ball caught behind the goal line travels farther than the play can gain. From the 5, a
    // throw of 12 is cut to 5, which makes the yards after the catch 0 instead of -7. It has to
    // happen before the next line.
    if (r.Touchdown() && play.FumbleFlag == "N" && play.PassAirYards > gain) play.PassAirYards = static_cast<int>(gain);
    if (target != nullptr) target->YardsAfterCatch += gain - play.PassAirYards;
    side.PassYardsToday += gain;
    if (target != nullptr) {
      const long share = r.Ladder() ? air : gain;
      if (share > target->ReceivingLong) target->ReceivingLong = share;
    }
    if (ladder != nullptr && gain - air > ladder->ReceivingLong) ladder->ReceivingLong = gain - air;
    if (r.Touchdown() && r.Fumble()) {
      BookFumbleTouchdown(r, true);
    } else if (r.Touchdown()) {
      const int receiver = r.Ladder() ? play.LadderReceiver : carrier;
      if (passer != nullptr) passer->PassingTouchdowns += 1;
      side.PassTouchdownsToday += 1;
      if (StatLine* line = r.OffLine(receiver)) line->ReceivingTouchdowns += 1;
      if (play.Quarter > 4) g.OvertimePossessionDone[r.off] = 1;
      AddPoints(r.w, r.off, 6);
      OpenScoringEntry(r.w, ClubName(r.w, r.off) + " TD " + Surname(r.w, r.off, qb) + ScoringGain(gain) + " pass to " +
                                Surname(r.w, r.off, receiver));
    }
  }

  if (result == "X") {
    if (passer != nullptr) passer->PassAttempts += 1;
    side.PassAttemptsToday += 1;
    if (play.DroppedPass == "Y" && target != nullptr) target->Drops += 1;
  }

  if (result == "I") {
    if (play.Quarter > 4) g.OvertimePossessionDone[r.off] = 1;
    // The drive is over. UpdateDrive has already counted this play, and the zero makes the next
    // scrimmage play open a new entry.
    g.DrivePlays = 0;
    g.DriveYards = 0;
    if (passer != nullptr) {
      passer->InterceptionsThrown += 1;
      passer->PassAttempts += 1;
    }
    side.InterceptionsThrownToday += 1;
    side.PassAttemptsToday += 1;
    // Interceptions raise this counter as well as lost fumbles, so it holds the turnovers of both
    // kinds.
    side.FumblesLostToday += 1;
    if (StatLine* line = r.DefLine(play.CoveringDefender)) line->Interceptions += 1;
    // The interception itself is credited to the defender who caught the ball; yards, long return
    // and touchdown go to the man who took the lateral, if there was one.
    const int returner = play.InterceptionLateralTo != 0 ? play.InterceptionLateralTo : play.CoveringDefender;
    const long back = play.InterceptionReturnYards;
    if (StatLine* line = r.DefLine(returner)) {
      line->InterceptionYards += back;
      if (back > line->InterceptionLong) line->InterceptionLong = back;
    }
    r.DefSide().InterceptionsToday += 1;
    r.DefSide().InterceptionReturnYardsToday += back;
    if (r.Touchdown()) {
      if (StatLine* line = r.DefLine(returner)) line->InterceptionTouchdowns += 1;
      AddPoints(r.w, r.def, 6);
      OpenScoringEntry(r.w, ClubName(r.w, r.def) + " TD " + Surname(r.w, r.def, returner) + Str(back) +
                                " interception return");
      // The offence's possession was marked above. With the return scored and the lead taken, the
      // defence's is marked as well, so an overtime rule that waits for both is met. The points
      // must already be in the score.
      if (play.Quarter > 4 && g.Score[r.def] > g.Score[r.off]) g.OvertimePossessionDone[r.def] = 1;
    }
    g.DriveResultText = "Interception";
    RewriteDriveSummaryLine(r.w);
  }
  UpdateUsage(r.w, r.off, play.BallCarrier);
  UpdateUsage(r.w, r.off, play.QuarterbackIndex);
}

// Step 25: a kick that ended inside the scrimmage play (a blocked punt).
void BookBlockedKick(StatsRun& r) {
  PlayState& play = r.play;
  // Runs and passes are out by category, so this step does not book a touchdown a second time
  // after BookRun or BookPass.
  if (play.PlayCategory <= 2 || r.w.kick.KickResult != "BK") return;
  if (StatLine* line = r.OffLine(r.OffSide().Punter)) line->PuntsBlocked += 1;
  if (r.Touchdown()) BookFumbleTouchdown(r, false);
}

// Steps 26 to 30.
void FinishPlay(StatsRun& r) {
  // Comes after all bookings, so the score in the play log and the update sent to the peer include
  // this play.
  GameState& g = r.g;
  const PenaltyState& pen = r.w.penalty;
  // Appended to the text that WriteSummaryText has stored, and only for a penalty that was added
  // to the play and moved the ball.
  if (pen.PenaltyFlag == "Y" && pen.PenaltyAddedToPlay == "Y" && pen.PenaltyYards != 0 && g.SummaryLineCount >= 1) {
    Text<25>& entry = g.PlaySummaryLines[g.SummaryLineCount].EntryText;
    entry = RTrim(entry.GetRightTrimmed()) + "/Pen " + std::to_string(std::abs(pen.PenaltyYards)) + "(" +
            pen.PenaltyPlayerName + ")";
  }
  if (g.FilmRecordCount >= 1) {
    PlayLogRecord& log = g.PlayLog[g.FilmRecordCount];
    log.LogScore[1] = g.Score[1];
    log.LogScore[2] = g.Score[2];
    log.LogQuarter = r.play.Quarter;
  }
  if (g.SkipGameDisplay != "Y" && r.w.program.BBsetup.NotablesPopUp == 1) StarPlayerNotes(r.w);
  if (r.w.net.InternetHosting == "Y") r.w.services.Peer->SendStatsUpdate(r.w);
  if (NowPlayingCheckDue(r.w)) {
    g.NowPlayingUpdateDue = 1;
    CheckNowPlayingPause(r.w);
  }
}

}  // namespace

// Books one resolved play in a fixed order: usage counts first, then the checks that stop a play
// from counting, corrections to the flags, texts and splits, and at last the players' lines and
// points. The steps share one StatsRun and pass results on through PlayState, so an earlier step
// can change what a later one sees.
void UpdatePlayStats(World& w) {
  PlayState& play = w.play;
  // The steps below index by side without further checks, so both sides have to be real ones.
  if (!IsGameSide(play.OffenseSide) || !IsGameSide(play.DefenseSide)) return;
  // Marked as not taken at the start, so a play that stops early does not leave the sides of the
  // previous play looking current.
  w.net.UpdatePlaySides.Taken = false;
  StatsRun r(w);
  RaiseTrackers(r);
  RaiseTallies(r);
  if (r.Pass() && play.PassResultCode == "X" && play.TouchdownFlag == "Y") play.TouchdownFlag = "N";
  // The trackers and tallies above already include this play; from here on a cancelled or offset
  // play leaves no trace in the lines.
  if (w.penalty.OffsettingPenalties == "Y" || play.PlayCancelled == 1 || w.game.RunoffStoppedAtTwoMinutes == 1) return;
  if (play.OffensivePlayCall == "TIME-OFFENSE" || play.OffensivePlayCall == "NO-PLAY" ||
      w.game.DefensiveCall == "TIME-DEFENSE" || play.PlayNotRun == 1)
    return;
  // The runner lost the ball and got it straight back, so he is charged with a fumble and credited
  // with the recovery. This works apart from FumbleFlag.
  if (play.FumbleBouncedBack == 1) {
    r.OffSide().FumblesToday += 1;
    if (StatLine* line = r.OffLine(play.BallCarrier)) {
      line->Fumbles += 1;
      line->FumblesRecovered += 1;
    }
  }
  RecordHighlight(r);
  CountDefendersAndField(r);
  ApplyTouchdownGuards(r);
  // Set before BookSafety, which puts this text at the head of its scoring line.
  w.game.ClockText =
      PadRight(std::to_string(play.Quarter) + RightAlign(ClockReading(w.game.QuarterSecondsLeft), 6), 8) + " ";
  // The internet update credits the play's players by the sides as they stood at the snap,
  // which a score by the defence swaps below.
  if (w.net.InternetHosting == "Y") w.net.UpdatePlaySides = CurrentPlaySides(w);
  BookAllSplits(r);
  // A gain that reaches the goal line ends the play, so a fumble after it does not count. With 8
  // yards to go and a gain of 8 the flag is cleared, and the summary, the charge and the recovery
  // below find no fumble.
  if (r.Gain() >= play.YardsToGoal) play.FumbleFlag = "N";
  if (play.FumbleFlag != "N" || play.PassResultCode == "I") play.LineupChanged = "Y";
  WriteSummaryText(r);
  BookSafety(r);
  if (r.Gain() > play.YardsToGo) play.FirstDownGained = "Y";
  // Ahead of the recovery and pass steps, because a turnover there closes the drive and clears its
  // counts.
  UpdateDrive(r);
  ChargeFumble(r);
  BookRecovery(r);
  if (r.Run()) BookRun(r);
  if (r.Pass()) BookPass(r);
  // Follows the run and pass bookings but does its work on other categories alone, so at most one
  // of the three books a given play.
  BookBlockedKick(r);
  FinishPlay(r);
}

}  // namespace tf
