// The board's play lists and test runs: every run and pass open to the ball carrier with the
// estimates of the run and pass formulas, and a chosen play run many times through them.

#include <algorithm>
#include <span>

#include "analysis/BoardSides.h"
#include "analysis/PlayBoard.h"
#include "game/finders/PlayPeople.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/pass/PassFormulas.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/run/RunFormulas.h"
#include "model/Services.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/ReportWriter.h"

namespace tf {

namespace {

// One play of the board's tables. Direction: "L", "R", "" (empty), "S" (the strong side) or
// "=" (left as it is). Condition: 0 always, 1 season after 1932, 2 goal at most 20 yards
// away, 3 goal more than 19 away, 4 goal more than 29 away.
struct BoardPlay {
  // Positions are separated by single spaces, which OfferedTo relies on to find whole words.
  const char* Positions;  // the carrier positions it is offered to, "*" every one but QB
  // At most 11 characters: list rows pad the caption to that width and PlayOfRow cuts it back
  // there. "Quick Pitch" fills it exactly.
  const char* Caption;
  const char* Call;
  // A direction in kRuns and a route in kPasses; SetRunCall and SetPassCall read it accordingly.
  const char* DirectionOrRoute;
  int Condition;
};

// Table order is list order. Captions such as "Draw" and "Sweep-L" occur for both RB and QB, so a
// caption identifies a play only together with a position.
constexpr BoardPlay kRuns[] = {
    {"RB", "Draw", "DRAW", "", 0},
    {"RB", "Dive", "DIVE", "", 0},
    {"RB", "Trap-L", "TRAP", "L", 0},
    {"RB", "Trap-R", "TRAP", "R", 0},
    {"RB", "Off Tkle-L", "OFFTACKLE", "L", 0},
    {"RB", "Off Tkle-R", "OFFTACKLE", "R", 0},
    {"RB", "Stretch", "STRETCH", "S", 0},
    {"RB", "Quick Pitch", "QUICK", "S", 0},
    {"RB", "Sweep-L", "SWEEP", "L", 0},
    {"RB", "Sweep-R", "SWEEP", "R", 0},
    {"RB", "Pitch-L", "PITCH", "L", 0},
    {"RB", "Pitch-R", "PITCH", "R", 0},
    {"WR TE", "End Around", "ENDAROUND", "=", 0},
    {"WR TE", "Jet Sweep", "JETSWEEP", "=", 0},
    {"WR TE", "Reverse", "REVERSE", "=", 0},
    {"WR TE", "Double Rev", "DOUBLEREV", "=", 0},
    {"QB", "Draw", "DRAW", "", 0},
    {"QB", "Dive", "DIVE", "", 0},
    {"QB", "Sweep-L", "SWEEP", "L", 0},
    {"QB", "Sweep-R", "SWEEP", "R", 0},
    {"QB", "Bootleg", "BOOTLEG", "", 0},
    {"QB", "Sneak", "QBSNEAK", "", 0},
    {"QB", "QB Option", "SWEEP", "", 0},
};

// "Screen" and "Sho-Hitch" stand under both RB and WR TE with the same call and route but
// different conditions or groups, so either row serves to test the play.
constexpr BoardPlay kPasses[] = {
    {"RB", "Screen", "SCREEN", "", 1},
    {"RB", "Short-Flat", "SHORT", "FLAT", 1},
    {"RB", "S-Quick", "SHORT", "QUICK", 1},
    {"RB", "Sho-Hitch", "SHORT", "HITCH", 0},
    {"RB", "Shovel", "SHOVEL", "SHOVEL", 0},
    {"WR TE", "Screen", "SCREEN", "", 0},
    {"WR TE", "Sho-Quick", "SHORT", "QUICK", 0},
    {"WR TE", "Sho-Cross", "SHORT", "CROSS", 0},
    {"WR TE", "Sho-Slant", "SHORT", "SLANT", 0},
    {"WR TE", "Sho-Hitch", "SHORT", "HITCH", 0},
    {"WR TE", "Sho-Out", "SHORT", "OUT", 0},
    {"WR TE", "Med-Cross", "MEDIUM", "CROSS", 0},
    {"WR TE", "Med-Slant", "MEDIUM", "SLANT", 0},
    {"WR TE", "Med-Hitch", "MEDIUM", "HITCH", 0},
    {"WR TE", "Med-Out", "MEDIUM", "OUT", 0},
    {"WR TE", "Med-Fly", "MEDIUM", "FLY", 0},
    {"WR TE", "Med-Fade", "MEDIUM", "FADE", 2},
    {"WR TE", "Long-Cross", "LONG", "CROSS", 3},
    {"WR TE", "Long-Slant", "LONG", "SLANT", 3},
    {"WR TE", "Long-Hitch", "LONG", "HITCH", 3},
    {"WR TE", "Long-Out", "LONG", "OUT", 3},
    {"WR TE", "Long-Fly", "LONG", "FLY", 3},
    {"WR TE", "Long-Slugo", "LONG", "SLUGO", 3},
    {"WR TE", "Bomb-Post", "BOMB", "POST", 4},
    {"WR TE", "Bomb-Fly", "BOMB", "FLY", 4},
    {"*", "Zone Seam", "SEAM", "", 0},
    {"*", "Iso Man", "ISOLATE", "", 0},
};

bool OfferedTo(const BoardPlay& play, const std::string& position) {
  const std::string who = play.Positions;
  // Tested before the empty position, so a carrier without a position is still offered the "*"
  // plays.
  if (who == "*") return position != "QB";
  if (position.empty()) return false;
  // Steps from word to word and accepts only a whole word. For "TE" in "WR TE" the first try at 0
  // fails, the next starts at 3 and matches up to the end; "T" alone would fail because "E"
  // follows it.
  for (std::size_t at = 0; at < who.size(); at = who.find(' ', at) == std::string::npos ? who.size() : who.find(' ', at) + 1)
    if (who.compare(at, position.size(), position) == 0 &&
        (at + position.size() == who.size() || who[at + position.size()] == ' '))
      return true;
  return false;
}

// At exactly 20 yards conditions 2 and 3 both hold, so the fade and the long passes are offered
// together.
bool Meets(const World& w, int condition) {
  const int toGoal = w.play.YardsToGoal;
  switch (condition) {
    case 1: return w.league.LeagueRules.SeasonYear > 1932;
    case 2: return toGoal <= 20;
    case 3: return toGoal > 19;
    case 4: return toGoal > 29;
    default: return true;
  }
}

void SetRunCall(World& w, const BoardPlay& play) {
  PlayState& p = w.play;
  p.OffensivePlayCall = play.Call;
  const std::string dir = play.DirectionOrRoute;
  // "=" skips both branches, so the direction left by the previous call stays in force; an empty
  // string clears it instead.
  if (dir == "S") p.PlayDirection = p.StrongSide;
  else if (dir != "=") p.PlayDirection = dir;
}

void SetPassCall(World& w, const BoardPlay& play) {
  w.play.OffensivePlayCall = play.Call;
  // An empty route is written too, so a screen does not inherit the route of the pass before it.
  w.play.PassRoute = play.DirectionOrRoute;
}

// The play of a list row: its caption is the row's first 11 characters.
const BoardPlay* PlayOfRow(const ListControl& list, bool run, const std::string& position) {
  // The index may be -1 or point past a list that has since shrunk; both give no play.
  if (list.ListIndex < 0 || list.ListIndex >= static_cast<int>(list.Items.size())) return nullptr;
  const std::string caption = Trim(list.Items[static_cast<std::size_t>(list.ListIndex)].substr(0, 11));
  // The two tables differ in length and so in type; a span lets one loop search either.
  const auto& table = run ? std::span<const BoardPlay>(kRuns) : std::span<const BoardPlay>(kPasses);
  for (const BoardPlay& play : table)
    if (caption == play.Caption && OfferedTo(play, position)) return &play;
  return nullptr;
}

// The results, ten to a line, each right-aligned in `width` characters of a 10-column cell.
void WriteResultGrid(ReportWriter& out, const std::vector<std::string>& results, long width) {
  // Result 13 has k = 12 and goes to column 20 of the second line. A line is ended only after its
  // tenth result, so a shorter last line is left open.
  for (std::size_t k = 0; k < results.size(); ++k) {
    const long column = static_cast<long>(k % 10) * 10;
    const std::string cell = RightAlign(Space(7) + results[k], width);
    if (column == 0) out.PrintOn({cell});
    else out.PrintOn({Tab{column}, cell});
    if (k % 10 == 9) out.EndLine();
  }
}

}  // namespace

// The test's text as the report work file, shown as a "PLAY-TEST" report.
void PlayBoardForm::ShowPlayTest(const ReportWriter& out) {
  // The report finds its text through this path, so the path is set and the file saved before the
  // report is asked for. Without a report service the file is still written but nothing is shown.
  w_.report.WorkFilePath = JoinPath(w_.program.LeagueFolder, kReportWorkFileName);
  out.SaveTo(w_.report.WorkFilePath);
  w_.report.ReportKind = "PLAY-TEST";
  if (w_.services.Reports != nullptr) w_.services.Reports->StatReportXXX(w_);
}

// Makes each offered play the current call in turn, runs the formula in estimating mode and adds
// the text it leaves to the list. The call of the last play stays behind in the play state, which
// is why the test runs set theirs again.
void PlayBoardForm::BuildPlayerPlayList() {
  PlayState& p = w_.play;
  w_.scratch.LoopSide = p.OffenseSide;
  Side& offence = w_.sides[p.OffenseSide];
  p.BallCarrier = offence.OffenseLineups[p.OffensiveFormation][p.BallCarrierSlot];
  ApplyUsageLimits();
  p.OffenseFormationIndex = OffenseIndex();
  p.CurrentFormationIndex = DefenseIndex();
  // Asks the formulas for estimates; the test loops set it to 0 to play the down out.
  p.EstimatingPlay = 1;
  std::string position = SlotPosition(p.BallCarrierSlot);
  if (position == "T/W") position = "WR";
  if (position == "RB")
    for (int k = 1; k <= 2; ++k)
      if (p.RbWideFlags[k] == 1 && p.RbWidePlayers[k] == p.BallCarrier) position = "WR";
  PassList.Items.clear();
  RunList.Items.clear();
  BoardEngineSides engine(w_);
  const int carrier = p.BallCarrier;
  const Side& side = w_.sides[p.OffenseSide];
  // Estimates are made with the carrier's energy at 100, whatever it was before. An empty slot is
  // excluded since the value is indexed by player.
  if (IsRosterIndex(carrier)) p.Energy[p.OffenseSide][carrier] = 100;
  const StatLine& real = LineOf(side, 1, carrier);
  for (const BoardPlay& play : kRuns) {
    if (!OfferedTo(play, position) || !Meets(w_, play.Condition)) continue;
    SetRunCall(w_, play);
    // The returned gain is not used here; the row takes RunEstimateText, read straight after the
    // call before the next play replaces it.
    ComputeRunYardage(w_, RushingAverage, real.RushLong);
    RunList.Items.push_back(LeftAlign(play.Caption, 11) + p.RunEstimateText);
  }
  for (const BoardPlay& play : kPasses) {
    if (!OfferedTo(play, position) || !Meets(w_, play.Condition)) continue;
    SetPassCall(w_, play);
    // The call requires these five totals, but the row uses only the finished text in
    // PassEstimateLine.
    double attempts = 0, completions = 0, interceptions = 0, runs = 0, sacks = 0;
    ComputePassResult(w_, attempts, completions, interceptions, runs, sacks, p.OffensivePlayCall);
    PassList.Items.push_back(LeftAlign(play.Caption, 11) + p.PassEstimateLine);
  }
}

// Returns 0 when there is nothing to run, and both callers stop on that. It also corrects the
// distance: with 6 yards to the goal and 10 to go, 6 are to go.
int PlayBoardForm::TestCount() {
  PlayState& p = w_.play;
  if (p.YardsToGoal < p.YardsToGo) p.YardsToGo = p.YardsToGoal;
  long count = static_cast<long>(Val(TestList.Text));
  if (count > kMostTestPlays) {
    // The number is written out in the text, so it has to change together with kMostTestPlays.
    TestList.Text = "10000 Plays";
    count = kMostTestPlays;
  }
  if (count <= 0) {
    const std::string text = "You must specify a quantity of test plays.";
    w_.services.Prompt->Tell(text, text);
    return 0;
  }
  return static_cast<int>(count);
}

// Plays the chosen run the requested number of times through the run formula, gathers totals and
// one text per play, and shows them as a report.
void PlayBoardForm::RunList_DblClick() {
  PlayState& p = w_.play;
  if (!BothTeams() || RunList.ListIndex < 0) return;
  const int count = TestCount();
  if (count <= 0) return;
  p.BallCarrier = w_.sides[p.OffenseSide].OffenseLineups[p.OffensiveFormation][p.BallCarrierSlot];
  p.PlayCategory = 1;
  const std::string row = RunList.Items[static_cast<std::size_t>(RunList.ListIndex)];
  // A quarterback's row is looked up among his own plays first, as captions like "Draw" exist for
  // RB as well. For other carriers the empty position matches no run, so the search goes on to RB
  // and then WR; "Reverse" is found only at the last step.
  const BoardPlay* play = PlayOfRow(RunList, true, SlotPosition(p.BallCarrierSlot) == "QB" ? "QB" : "");
  if (play == nullptr) play = PlayOfRow(RunList, true, "RB");
  if (play == nullptr) play = PlayOfRow(RunList, true, "WR");
  if (play == nullptr) return;
  SetRunCall(w_, *play);
  SetupGridStuff();
  ApplyUsageLimits();
  {
    // The match-ups are worked out once, after the formation data and usage limits are in place,
    // and serve all the plays of the test.
    BoardEngineSides engine(w_);
    ComputePrePlayMatchups(w_);
  }
  const int carrier = p.BallCarrier;
  const Side& side = w_.sides[p.OffenseSide];
  ReportWriter out;
  out.Print({"Test Results: " + side.PlayerFirstName[carrier] + " " + side.PlayerLastName[carrier]});
  out.Print({Label14.Caption});
  out.Print({row});
  out.EndLine();
  long attempts = 0, yards = 0, longest = 0, firstDowns = 0, gains = 0, touchdowns = 0, fumbles = 0;
  std::vector<std::string> results;
  {
    BoardEngineSides engine(w_);
    w_.scratch.PlayerIndex = carrier;
    const int savedSide = w_.scratch.LoopSide = p.OffenseSide;
    // A copy, not a reference, so every play starts from the same record even if the engine
    // touches the player's line.
    const StatLine real = LineOf(w_.sides[p.OffenseSide], 1, carrier);
    // Slot 6 holds the quarterback, whose fumbles are weighed differently below.
    const bool quarterback = carrier == w_.sides[p.OffenseSide].OffenseLineups[p.OffensiveFormation][6];
    for (int k = 1; k <= count; ++k) {
      // The engine works through shared scratch values, so the player and side are set again for
      // each play instead of trusting what the last one left.
      w_.scratch.PlayerIndex = carrier;
      w_.scratch.LoopSide = savedSide;
      p.EstimatingPlay = 0;
      // Worked out afresh for each play from the copied record; a carrier without rushes gets 0,
      // not a division by zero.
      RushingAverage = real.RushAttempts != 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
      const int gain = ComputeRunYardage(w_, RushingAverage, real.RushLong);
      p.YardsGained = gain;
      ++attempts;
      yards += gain;
      longest = std::max<long>(longest, gain);
      // Uses the distance corrected by TestCount, so reaching the goal counts as a first down even
      // when it was nearer than the marker.
      if (gain >= p.YardsToGo) ++firstDowns;
      if (gain > 0) ++gains;
      std::string text = std::to_string(gain);
      if (p.TouchdownFlag == "Y") {
        text += " Td";
        ++touchdowns;
      }
      // Starts as "N" because the check below is skipped after a touchdown or a safety; without it
      // the previous play's fumble would be counted again.
      p.FumbleFlag = "N";
      if (p.TouchdownFlag != "Y" && p.SafetyFlag != "Y") {
        // Only half of a quarterback's fumbles count against his runs: 9 recorded become 4.5.
        double fumbleCount = quarterback ? real.Fumbles / 2.0 : real.Fumbles;
        double rushes = real.RushAttempts, receptions = real.Receptions, puntReturns = real.PuntReturns,
               kickReturns = real.KickReturns, sacked = real.TimesSacked;
        p.FumbleFlag = CheckForFumble(w_, fumbleCount, rushes, receptions, puntReturns, kickReturns, sacked);
      }
      if (p.FumbleFlag != "N") {
        ++fumbles;
        text += " Fmb";
      }
      results.push_back(text);
    }
  }
  // At least 1, since a count of 0 has already returned, so the divisions below hold.
  const double n = static_cast<double>(attempts);
  out.Print({"Attempts:" + Str(attempts)});
  out.Print({"   Yards:" + Str(yards)});
  out.Print({"     Avg: " + Format(yards / n, "#0.0")});
  out.Print({"1st Down: " + Format(100.0 * firstDowns / n, "#0.0")});
  out.Print({"   Gain%: " + Format(100.0 * gains / n, "#0.0")});
  out.Print({"    Long:" + Str(longest)});
  out.Print({"      Td:" + Format(100.0 * touchdowns / n, "#0.0")});
  out.Print({" Fumbles:" + Str(fumbles)});
  out.EndLine();
  // Five characters hold a gain with its mark; the pass test uses seven for longer texts such as
  // "QB Run".
  WriteResultGrid(out, results, 5);
  ShowPlayTest(out);
}

// The pass counterpart of the run test: each play yields a result letter, and the letter decides
// which further formula is run and which total grows.
void PlayBoardForm::PassList_DblClick() {
  PlayState& p = w_.play;
  if (!BothTeams() || PassList.ListIndex < 0) return;
  const int count = TestCount();
  if (count <= 0) return;
  Side& offence = w_.sides[p.OffenseSide];
  p.BallCarrier = offence.OffenseLineups[p.OffensiveFormation][p.BallCarrierSlot];
  const int carrier = p.BallCarrier;
  p.QuarterbackIndex = offence.OffenseLineups[p.OffensiveFormation][6];
  p.PlayCategory = 2;
  const std::string row = PassList.Items[static_cast<std::size_t>(PassList.ListIndex)];
  // The receivers' plays are searched first and the backs' second, so "Short-Flat" is found only
  // by the second search. Conditions are not checked again, as the row was already offered.
  const BoardPlay* play = PlayOfRow(PassList, false, "WR");
  if (play == nullptr) play = PlayOfRow(PassList, false, "RB");
  if (play == nullptr) return;
  SetPassCall(w_, *play);
  // Kept apart because the loop puts them back before every play; a call or route altered during
  // one play then cannot carry over to the next.
  const LongCode call = p.OffensivePlayCall;
  const ShortCode route = p.PassRoute;
  ReportWriter out;
  out.Print({"Test Results: " + offence.PlayerFirstName[carrier] + " " + offence.PlayerLastName[carrier]});
  out.Print({Label16.Caption});
  out.Print({row});
  out.EndLine();
  long completions = 0, incompletions = 0, interceptions = 0, sacks = 0, dumps = 0, runs = 0, touchdowns = 0,
       completedYards = 0;
  std::vector<std::string> results;
  {
    BoardEngineSides engine(w_);
    const int savedSide = p.OffenseSide;
    const Side& side = w_.sides[p.OffenseSide];
    const int quarterback = side.OffenseLineups[p.OffensiveFormation][6];
    const StatLine passer = LineOf(side, 1, quarterback);
    const StatLine receiver = LineOf(side, 1, carrier);
    for (int k = 1; k <= count; ++k) {
      // Cleared for each play, because the flag is read below after every kind of result.
      p.TouchdownFlag = "N";
      p.OffensivePlayCall = call;
      p.PassRoute = route;
      w_.scratch.PlayerIndex = carrier;
      p.BallCarrier = carrier;
      w_.scratch.LoopSide = savedSide;
      p.QuarterbackIndex = quarterback;
      p.EstimatingPlay = 0;
      // Fresh totals for each play; the test counts by the returned letter instead.
      double a = 0, c = 0, i = 0, r = 0, s = 0;
      p.PassResultCode = ComputePassResult(w_, a, c, i, r, s, p.OffensivePlayCall);
      std::string text;
      const ShortCode& letter = p.PassResultCode;
      if (letter == "X") {
        ++incompletions;
        text = "X";
      } else if (letter == "K") {
        ++sacks;
        const int loss = ComputeSackYardage(w_);
        p.YardsGained = loss;
        text = "Sack" + std::to_string(loss);
      } else if (letter == "S") {
        ++dumps;
        text = "Dump";
      } else if (letter == "R") {
        ++runs;
        text = "QB Run";
      } else if (letter == "C") {
        ++completions;
        // The yardage formula starts from the passer's yards per completion, or from 7 when he has
        // none on record.
        w_.scratch.CalcValue = passer.Completions != 0 ? static_cast<double>(passer.PassingYards) / passer.Completions : 7;
        const int gain = ComputePassYardage(w_, w_.scratch.CalcValue, receiver.ReceivingLong);
        p.YardsGained = gain;
        completedYards += gain;
        text = std::to_string(gain);
      } else if (letter == "I") {
        ++interceptions;
        text = "Int";
      }
      // Tested after the yardage has been worked out, and added to whatever text the result has,
      // so each play still gives one entry.
      if (p.TouchdownFlag == "Y") {
        text += " Td";
        ++touchdowns;
      }
      results.push_back(text);
    }
  }
  // Sacks, dumps and quarterback runs are not attempts. Of 100 plays with 8 sacks, 2 dumps and 5
  // runs, 85 are attempts, and 51 completions show as 60.0.
  const long att = completions + incompletions + interceptions;
  // Without any attempt, as when every play ended in a sack, the shares show 0.0.
  const auto share = [att](long v) {
    return RightAlign(Format(att != 0 ? 100.0 * v / static_cast<double>(att) : 0.0, "##0.0"), 5);
  };
  out.Print({"  Att:" + Str(att)});
  out.Print({"Comp%:" + share(completions)});
  out.Print({" Int%:" + share(interceptions)});
  out.Print({"  Td%:" + share(touchdowns)});
  // Yards per completion, not per attempt, with 0.0 when nothing was caught.
  out.Print({"  Avg:" + RightAlign(Format(completions != 0 ? static_cast<double>(completedYards) / completions : 0.0,
                                          "#0.0"),
                                   5)});
  out.Print({"Sacked:" + Str(sacks)});
  out.Print({"QB Run:" + Str(runs)});
  out.Print({"Dumped:" + Str(dumps)});
  out.EndLine();
  WriteResultGrid(out, results, 7);
  ShowPlayTest(out);
}

}  // namespace tf
