// The punt and field-goal lists of a person's offence and the special formations.

#include "game/gamescreen/panels/KickChoices.h"

#include <algorithm>
#include <fmt/format.h>

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/engine/pass/PassFormulas.h"
#include "game/engine/run/RunFormulas.h"
#include "game/gamescreen/panels/PanelPeople.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// "#0.0" right-aligned in four characters: a value of 100 or more loses its first digit.
std::string KickFigure(double value) {
  // The four blanks in front make the text long enough for the cut below whatever the number's
  // length: 4.2 becomes \" 4.2\" and 42.0 fills all four places.
  const std::string text = "    " + fmt::format("{:.1f}", value);
  return text.substr(text.size() - 4);
}
// Gives exactly n characters, cutting longer text and filling shorter with blanks, so that the
// figures after it line up: \"Punt Deep\" at 15 gets six blanks.
std::string KickPadded(const std::string& text, std::size_t n) {
  std::string out = text.substr(0, std::min(text.size(), n));
  out.resize(n, ' ');
  return out;
}
int KickSeasonYear(const World& w, int side) { return w.sides[side].SideTeamHeader.SeasonYear; }

// One punt's estimate: the expected return, the punt as the formula records it and the punter's
// average as the formula leaves it adjusted.
struct PuntEstimate {
  double Expected = 0;
  double Distance = 0;
  double Average = 0;
};

// The punt row's formulas for `code`, the receiving side's first return man returning; the
// first row names him as the return man first.
PuntEstimate EstimatePunt(World& w, const char* code, bool firstRow) {
  PlayState& p = w.play;
  const Side& kicker = w.sides[p.OffenseSide];
  const Side& returners = w.sides[p.DefenseSide];
  const StatLine& first = panel::LineOf(returners, 1, returners.PuntReturner1);
  const StatLine& punter = panel::LineOf(kicker, 1, kicker.Punter);
  PuntEstimate e;
  // The kind of punt reaches the formulas only through the play state, as none of the calls below
  // takes `code`. It is not put back afterwards.
  p.OffensivePlayCall = code;
  e.Expected = ExpectedPuntReturnAverage(w);
  if (firstRow) w.kick.PuntReturnerIndex = returners.PuntReturner1;
  // Working copies: nothing here writes them back, so an estimate leaves the returner's statistics
  // as they were.
  double returns = first.PuntReturns, touchdowns = first.PuntReturnTouchdowns, longest = first.PuntReturnLong;
  w.kick.KickReturnYards = ComputePuntReturn(w, e.Expected, returns, touchdowns, longest);
  // A punter with 2100 yards on 50 punts starts from 42.0, one without punts from 30, which also
  // avoids dividing by zero.
  w.scratch.CalcValue = punter.Punts > 0 ? static_cast<double>(punter.PuntYardage) / punter.Punts : 30;
  e.Average = w.scratch.CalcValue;
  w.kick.PuntYards = ComputePuntDistance(w, e.Average);
  // The distance is read from the game's table for the current play, not from the value returned,
  // so this line has to follow ComputePuntDistance.
  e.Distance = w.game.PlayExpectedPuntDistance[CurrentPlayNumber(w)];
  return e;
}

// The fake run's estimate, for whoever BallCarrier holds.
double EstimateFakeRun(World& w) {
  PlayState& p = w.play;
  const Side& kicker = w.sides[p.OffenseSide];
  p.OffensivePlayCall = "FAKERUN";
  p.PlayDirection.clear();
  const StatLine& runner = panel::LineOf(kicker, 1, p.BallCarrier);
  const double rushing = runner.RushAttempts > 0 ? static_cast<double>(runner.RushYards) / runner.RushAttempts : 0;
  ComputeRunYardage(w, rushing, runner.RushLong);
  // The estimate is taken from the play state that ComputeRunYardage has just worked on; its
  // return value is not used.
  return p.ExpectedRunAverage;
}

// The fake pass's estimate, the punter throwing.
double EstimateFakePass(World& w) {
  PlayState& p = w.play;
  const Side& kicker = w.sides[p.OffenseSide];
  const StatLine& punter = panel::LineOf(kicker, 1, kicker.Punter);
  p.OffensivePlayCall = "FAKEPASS";
  p.PassRoute.clear();
  // The punter becomes the quarterback of the play state and stays so after the estimate, as do
  // the call and the emptied route. Code that runs later has to set its own.
  p.QuarterbackIndex = kicker.Punter;
  double attempts = punter.PassAttempts, completions = punter.Completions, interceptions = punter.InterceptionsThrown,
         runs = punter.RushAttempts, sacks = punter.TimesSacked;
  LongCode call = p.OffensivePlayCall;
  ComputePassResult(w, attempts, completions, interceptions, runs, sacks, call);
  return p.PassCompletionPct;
}

// The names and the codes are parallel: one row number picks the text from this table and the call
// from the next.
constexpr const char* kPuntNames[3] = {"Punt Deep", "Punt Sideline", "Punt Pooch"};
constexpr const char* kPuntCodes[3] = {"PUNTDEEP", "PUNTSIDELINE", "PUNTPOOCH"};

}  // namespace

// Past the fourth quarter a side that is behind may not punt: at 17 to 20 it beeps and returns
// false, at 20 to 20 it passes. In the first four quarters the score does not matter.
bool PuntCommandAllowed(World& w) {
  const PlayState& p = w.play;
  if (p.Quarter > 4 && w.game.Score[p.OffenseSide] < w.game.Score[p.DefenseSide]) {
    w.services.Prompt->Beep();
    return false;
  }
  return true;
}

// Starts from the returner's own average, or 3 if he has no returns, and shifts it by how the
// punter's returned kicks compare with a norm of 8 yards, or 6 for seasons up to 1959. For example
// 400 yards on 40 returns gives 10, a punter who allowed 7.5 brings it to 9.5 after 1959. A punter
// without returned punts changes nothing.
double ExpectedPuntReturnAverage(const World& w) {
  const PlayState& p = w.play;
  const Side& receiving = w.sides[p.DefenseSide];
  const Side& punting = w.sides[p.OffenseSide];
  const StatLine& returner = panel::LineOf(receiving, 1, receiving.PuntReturner1);
  double average = returner.PuntReturns > 0 ? static_cast<double>(returner.PuntReturnYards) / returner.PuntReturns : 3;
  const StatLine& punter = panel::LineOf(punting, 1, punting.Punter);
  if (punter.PuntsReturned > 0) {
    average += static_cast<double>(punter.PuntReturnYardsAllowed) / punter.PuntsReturned;
    average -= w.league.LeagueRules.SeasonYear > 1959 ? 8 : 6;
  }
  // These two read each side's own season, while the norm above reads the league's. Two sides from
  // before 1945 cancel out; if only the receiving side is that old, 3 - 7 falls below zero and the
  // result is 0.
  if (KickSeasonYear(w, p.OffenseSide) < 1945) average += 7;
  if (KickSeasonYear(w, p.DefenseSide) < 1945) average -= 7;
  return std::max(average, 0.0);
}

// Builds the heading and five rows, three punts and then the two fakes. The estimates work through
// the shared play, kick and scratch state, so building the list changes that state as well as
// reading it.
KickChoiceList ShowPuntChoices(World& w) {
  PlayState& p = w.play;
  KickChoiceList list;
  const int punting = p.OffenseSide;
  const int receiving = p.DefenseSide;
  Side& kicker = w.sides[punting];
  const Side& returners = w.sides[receiving];
  w.scratch.PlayerIndex = kicker.Punter;
  w.scratch.LoopSide = punting;
  list.Kicker = kicker.Punter;
  list.Title = panel::FirstNameOf(kicker, kicker.Punter) + " " + panel::SurnameOf(kicker, kicker.Punter) + " P";
  list.Bottom = Trim(kicker.SideTeamHeader.City.Get());
  const int team = returners.SideTeamNumber;
  // A side whose team number lies outside the table has no plan; the pointer stays null and one
  // deep returner is assumed.
  GamePlanRecord* plan = team >= 1 && team <= kTransferSlot ? &w.league.GamePlans[team] : nullptr;
  const int deep = plan != nullptr ? plan->DeepPuntReturners : 1;
  const StatLine& first = panel::LineOf(returners, 1, returners.PuntReturner1);
  const StatLine& second = panel::LineOf(returners, 1, returners.PuntReturner2);
  // For the heading only: a man without returns shows 0.0 here, although the estimate in the rows
  // starts him from 3.
  auto average = [](const StatLine& s) {
    return s.PuntReturns > 0 ? static_cast<double>(s.PuntReturnYards) / s.PuntReturns : 0.0;
  };
  const std::string abbreviation = Trim(returners.SideTeamHeader.Abbreviation.Get());
  if (deep == 2) {
    list.Header = abbreviation + ": " + panel::SurnameOf(returners, returners.PuntReturner1) + " " +
                  fmt::format("{:.1f}", average(first)) + ", " + panel::SurnameOf(returners, returners.PuntReturner2) +
                  " " + fmt::format("{:.1f}", average(second));
  } else {
    list.Header = abbreviation + ": " + panel::SurnameOf(returners, returners.PuntReturner1) + "   " +
                  fmt::format("{:.1f}", average(first)) + ",";
    if (first.PuntReturnTouchdowns == 0) {
      // A blank goes in only for zero or more, since a minus sign takes its place: \" Long 25\"
      // but \" Long-3\".
      list.Header += " Long" + std::string(first.PuntReturnLong >= 0 ? " " : "") + std::to_string(first.PuntReturnLong);
    } else {
      list.Header += " " + std::to_string(first.PuntReturnTouchdowns) + " Td";
    }
  }
  list.Header += "   ";
  const StatLine& punter = panel::LineOf(kicker, 1, kicker.Punter);
  // The season is stored as years after 1850, so a code of 120 means 1970.
  w.scratch.EraYear = punter.SeasonYearCode + 1850;
  w.scratch.EraLeague = 1;
  // The pointer leads into the league's own table, so the correction stays there after the list is
  // built. The heading was made from the value read earlier, but agrees: 0 or 3 took the one-man
  // branch there, just as 1 would.
  if (plan != nullptr && (plan->DeepPuntReturners == 0 || plan->DeepPuntReturners > 2)) plan->DeepPuntReturners = 1;
  const bool oneDeep = plan == nullptr || plan->DeepPuntReturners != 2;
  for (int row = 0; row < 3; ++row) {
    const PuntEstimate e = EstimatePunt(w, kPuntCodes[row], row == 0);
    if (oneDeep) {
      list.Rows.push_back(KickPadded(kPuntNames[row], 15) + KickFigure(e.Distance) + "  " +
                          panel::SurnameOf(returners, returners.PuntReturner1) + " " + KickFigure(e.Expected));
    } else {
      list.Rows.push_back(KickPadded(kPuntNames[row], 17) + KickFigure(e.Distance));
    }
  }
  // The fakes are estimated for the punter running and for the receiver of slot 3.
  list.Rows.push_back("Fake Run         Rush Avg " + KickFigure(EstimateFakeRun(w)));
  // Set only now because the fake run above is estimated for whoever BallCarrier holds; moved up,
  // it would rate the receiver as the runner.
  p.BallCarrier = kicker.OffenseLineups[1][3];
  list.Rows.push_back("Fake Pass        Comp " + KickFigure(EstimateFakePass(w)) + "%");
  return list;
}

// Same five rows as ShowPuntChoices but without heading or plan: it shows the punter's adjusted
// average instead of the recorded distance and names the first returner on each punt row. The
// returner index is set once here, so the estimates are told not to set it.
std::vector<std::string> PuntStrategyRows(World& w) {
  const PlayState& p = w.play;
  const Side& kicker = w.sides[p.OffenseSide];
  const Side& returners = w.sides[p.DefenseSide];
  std::vector<std::string> rows;
  w.kick.PuntReturnerIndex = returners.PuntReturner1;
  w.scratch.PlayerIndex = kicker.Punter;
  w.scratch.EraYear = panel::LineOf(kicker, 1, kicker.Punter).SeasonYearCode + 1850;
  w.scratch.EraLeague = 1;
  for (int row = 0; row < 3; ++row) {
    const PuntEstimate e = EstimatePunt(w, kPuntCodes[row], false);
    rows.push_back(KickPadded(kPuntNames[row], 15) + KickFigure(e.Average) + "  " +
                   panel::SurnameOf(returners, returners.PuntReturner1) + " " + KickFigure(e.Expected));
  }
  rows.push_back("Fake Run         Rush Ave " + KickFigure(EstimateFakeRun(w)));
  rows.push_back("Fake Pass        Comp " + KickFigure(EstimateFakePass(w)) + "%");
  return rows;
}

// Past the fourth quarter a field goal is refused only if three points would still leave the side
// behind: trailing by 3 passes, by 4 beeps and returns false.
bool FieldGoalCommandAllowed(World& w, bool clockRunning, const std::function<void()>& beforeQuestion) {
  const PlayState& p = w.play;
  if (p.Quarter > 4 && w.game.Score[p.OffenseSide] + 3 < w.game.Score[p.DefenseSide]) {
    w.services.Prompt->Beep();
    return false;
  }
  // Runs whenever the score check is passed, even if no question follows. The test is needed
  // because calling an empty std::function throws.
  if (beforeQuestion) beforeQuestion();
  // The warning needs a running clock, 20 seconds or less, and the second quarter or the fourth
  // and later. An answer other than yes cancels the kick.
  if (clockRunning && (p.Quarter == 2 || p.Quarter >= 4) && w.game.QuarterSecondsLeft <= 20) {
    const std::string question =
        "You may not have enough time to attempt a Field Goal unless you select Hurry!\n\nAttempt Field Goal?";
    if (w.services.Prompt->Ask(question, "Attempt Field Goal?", MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) {
      return false;
    }
  }
  return true;
}

KickChoiceList ShowFieldGoalChoices(World& w) {
  PlayState& p = w.play;
  KickChoiceList list;
  const int side = p.OffenseSide;
  Side& kicking = w.sides[side];
  const bool alternate = w.league.LeagueRules.AlternateReality == 1;
  const int season = w.league.LeagueRules.SeasonYear;
  // From 30 yards out this gives 37 for a season before 1974, 47 from 1974 to 2007 and 48 from
  // 2008 on.
  w.kick.KickDistance = p.YardsToGoal + (season < 1974 ? 7 : 17) + (season > 2007 ? 1 : 0);
  const int kicker = kicking.FieldGoalKicker;
  w.scratch.PlayerIndex = kicker;
  p.BallCarrier = kicker;
  w.scratch.LoopSide = side;
  list.Kicker = kicker;
  list.Title = panel::FirstNameOf(kicking, kicker) + " " + panel::SurnameOf(kicking, kicker) + " K";
  list.Bottom = Trim(kicking.SideTeamHeader.City.Get());
  const StatLine& real = panel::LineOf(kicking, 1, kicker);
  // At least two attempts are needed before the real ratio counts, so a kicker who is 1 for 1 gets
  // 0.2, not a certain kick; 20 of 25 gives 0.8.
  w.scratch.CalcValue =
      real.FieldGoalsAttempted > 1 ? static_cast<double>(real.FieldGoalsMade) / real.FieldGoalsAttempted : 0.2;
  double ratio = w.scratch.CalcValue;
  double longest = real.FieldGoalLong;
  w.kick.FieldGoalResult = ComputeFieldGoalOdds(w, ratio, longest);
  // FieldGoalChance is read after ComputeFieldGoalOdds has run. With AlternateReality on, the rows
  // lose their figures, yet the formulas still run and leave their results in the state.
  list.Rows.push_back(alternate ? std::string("Field Goal:")
                                : "Field Goal               FG Pct " + KickFigure(100 * w.kick.FieldGoalChance));
  // Loads one runner into the shared state, runs the formula and reads the average back at once,
  // as the next call overwrites it. After the two calls below BallCarrier is the kicker again.
  auto runRow = [&](const char* call, int runner, const char* name) {
    p.OffensivePlayCall = call;
    w.scratch.PlayerIndex = runner;
    p.BallCarrier = runner;
    p.PlayDirection.clear();
    const StatLine& line = panel::LineOf(kicking, 1, runner);
    const double rushing = line.RushAttempts > 0 ? static_cast<double>(line.RushYards) / line.RushAttempts : 0;
    ComputeRunYardage(w, rushing, line.RushLong);
    const std::string label = std::string(name) + panel::SurnameOf(kicking, runner) + ")";
    // In 24 characters \"Holder Run(\" and the closing bracket leave 12 for the surname; a longer
    // one is cut and loses the bracket.
    list.Rows.push_back(alternate ? label : KickPadded(label, 24) + " Avg " + KickFigure(p.ExpectedRunAverage));
  };
  runRow("FAKERUN-HOLDER", kicking.Holder, "Holder Run(");
  runRow("FAKERUN-KICKER", kicker, "Kicker Run(");
  p.OffensivePlayCall = "FAKEPASS-HOLDER";
  p.PassRoute.clear();
  p.QuarterbackIndex = kicking.Holder;
  const StatLine& holder = panel::LineOf(kicking, 1, kicking.Holder);
  double attempts = holder.PassAttempts, completions = holder.Completions, interceptions = holder.InterceptionsThrown,
         runs = holder.RushAttempts, sacks = holder.TimesSacked;
  LongCode call = p.OffensivePlayCall;
  ComputePassResult(w, attempts, completions, interceptions, runs, sacks, call);
  const std::string label = "Holder Pass(" + panel::SurnameOf(kicking, kicking.Holder) + ")";
  list.Rows.push_back(alternate ? label : KickPadded(label, 24) + " Comp " + KickFigure(p.PassCompletionPct) + "%");
  return list;
}

// An empty string means the formation is allowed. Besides testing, it stores the mapped table
// number in OffenseFormationIndex.
std::string SpecialFormationRefusal(World& w, int value) {
  PlayState& p = w.play;
  const int table = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
  p.OffenseFormationIndex = table;
  const FormationTables& tables = w.program.Formations;
  const bool valid = table >= 1 && table <= 16;
  // A number outside 1 to 16 counts as no players at all, so the tables are never read out of
  // range and each value from 1 to 7 is refused, while 0 still passes.
  const int backs = valid ? tables.FormationRunningBacks[table] : 0;
  const int receivers = valid ? tables.FormationWideReceivers[table] : 0;
  const int tightEnds = valid ? tables.FormationTightEnds[table] : 0;
  int wideBacks = 0;
  for (int k = 1; k <= 3; ++k) wideBacks += p.RbWideFlags[k] != 0 ? 1 : 0;
  if (value == 5 && backs == 0) return "This formation requires a Running Back!";
  // Backs split wide do not count for this formation: two backs with one of them wide leave 1,
  // which is refused. The check for value 5 counts them all.
  if (value == 1 && backs - wideBacks < 2) return "You must have two RB's for this formation!";
  if (value == 6 && receivers == 0) return "This formation requires a Wide Receiver!";
  if (value == 7 && !(backs == 2 && receivers == 2 && tightEnds == 1))
    return "The single wing may only be run from a standard pro formation!";
  if ((value == 2 || value == 3) && receivers < 3) return "You must have three WR's for this formation!";
  if (value == 4 && tightEnds != 1) return "You must have 1 TE for this formation!";
  return {};
}

// Value 2 turns a left strong side to the right and value 3 a right one to the left. Nothing
// changes for other values or unless the formation has exactly one tight end.
void TurnStrongSideForTrips(World& w, int value) {
  PlayState& p = w.play;
  const int table = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
  if (table < 1 || table > 16 || w.program.Formations.FormationTightEnds[table] != 1) return;
  if (value == 2 && p.StrongSide == "L") p.StrongSide = "R";
  if (value == 3 && p.StrongSide == "R") p.StrongSide = "L";
}

// Tries the chosen value and, if it is refused, a replacement, and returns the formation that ends
// up set. A value outside 0 to 6 leaves the present one alone.
int SpecialFormationsList_Click(World& w, int value) {
  PlayState& p = w.play;
  if (value < 0 || value > 6) return p.SpecialFormation;
  // Three rounds cover a chain such as 2 refused, then the plan's default 1 dropped for want of
  // backs, then 0, which passes. The limit also ends the click when the default is itself refused.
  for (int round = 0; round < 3; ++round) {
    p.SpecialFormation = value;
    const int table = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
    p.OffenseFormationIndex = table;
    const bool valid = table >= 1 && table <= 16;
    const int backs = valid ? w.program.Formations.FormationRunningBacks[table] : 0;
    // The game refuses the direct snap to a receiver from a full-house backfield, and drops
    // the I-formation without a word when two backs are not at hand.
    const std::string message = value == 6 && backs == 3 ? "This formation may not be run with a fullhouse backfield!"
                                                         : SpecialFormationRefusal(w, value);
    if (value == 1 && !message.empty()) {
      value = 0;
      continue;
    }
    if (message.empty()) {
      TurnStrongSideForTrips(w, value);
      // The flags are set before the redraw below so that the screen shows the new alignment: 5
      // and 6 turn the shotgun on and the audible option off, 1 turns the shotgun off, and all
      // three clear the pistol.
      if (value == 5 || value == 6) {
        p.AudibleOptionOn = 0;
        p.ShotgunFlag = "Y";
        p.PistolFlag = 0;
      }
      if (value == 1) {
        p.ShotgunFlag = "N";
        p.PistolFlag = 0;
      }
      w.services.View->DisplayFieldPlayers(w);
      w.services.View->RefreshGameScreen(w);
      return value;
    }
    w.services.Prompt->Tell(message, message, MsgIcon::None);
    int fallback = 0;
    // Only a two-back formation falls back on the side's planned set; others go to 0, as does a
    // planned number above 6. The next round checks the replacement like any other choice.
    if (backs == 2) fallback = panel::PlanOfSide(w, p.OffenseSide).DefaultTwoBackSet;
    value = fallback <= 6 ? fallback : 0;
  }
  return p.SpecialFormation;
}

}  // namespace tf
