/*
 * Turns season totals and the play engine's counters into the lines of a text report, mostly as
 * pairs in which index 1 is the real side and index 2 the replay. WriteLeagueStatReport takes its
 * own copy of the totals, replaces zero game counts, then runs the sections of Block in a fixed
 * order against a single Report, which gathers the lines in a ReportWriter. DefenceCalls and
 * RunningBacks also change that shared copy as they run, so the order of calls affects more than
 * the layout. Figures made from the counters have no real column.
 */
#include "devtools/LeagueStatReport.h"

#include <string>
#include <string_view>

#include "support/Numbers.h"

namespace tf {

namespace {

using ByLine = LeagueStatTotals::ByLine;

// A quotient whose divisor may be zero in a small or empty league: 0 then.
double Quot(double a, double b) { return b == 0 ? 0 : a / b; }
// A divisor the report takes as 1 when it is 0.
double OneIfZero(double v) { return v == 0 ? 1 : v; }

// A count written as a number: the sign's blank (or minus) and the digits.
std::string Num(double v) { return Str(v); }
// A value rounded through a pattern, then written as a number.
std::string PatNum(double v, std::string_view pattern) { return Str(Val(Format(v, pattern))); }
// n must not be negative: the cast would turn it into an enormous length.
std::string Rule(char c, long n) { return std::string(static_cast<std::size_t>(n), c); }

// Keeps every section on one writer. Whole lines go through Line; sections that build a line from
// separate items use Out instead.
class Report {
 public:
  void Line(const std::string& text) { out_.Print({text}); }
  void Blank() { out_.EndLine(); }
  // The tf:: is needed because this member hides the free function of the same name.
  void Rule(char c, long n) { Line(tf::Rule(c, n)); }
  // The label, the real value, the separator and the replay value, through one pattern.
  void Pair(const std::string& label, double real, double replay, std::string_view pattern,
            std::string_view separator = " ") {
    // Both values share one pattern, so the columns round alike. The separator is made a string
    // because a string_view cannot simply be added to one.
    Line(label + Format(real, pattern) + std::string(separator) + Format(replay, pattern));
  }
  void Pair(const std::string& label, const ByLine& v, std::string_view pattern, std::string_view separator = " ") {
    Pair(label, v[1], v[2], pattern, separator);
  }
  // Num brings its own leading blank or minus, so the counts 12 and 14 under "FGM:" come out as
  // "FGM: 12  14", with two blanks between them.
  void CountPair(const std::string& label, const ByLine& v) { Line(label + Num(v[1]) + " " + Num(v[2])); }
  ReportWriter& Out() { return out_; }

 private:
  ReportWriter out_;
};

// Applies f to the real and the replay side in turn. f is a plain function pointer, so a lambda
// passed here must capture nothing.
ByLine Each(const ByLine& a, const ByLine& b, double (*f)(double, double)) {
  ByLine r;
  for (int l = 1; l <= 2; ++l) r[l] = f(a[l], b[l]);
  return r;
}

// Holds references, not copies: a change one section makes to t is seen by the sections after it,
// and the four objects must outlive the Block. The world and the counters are const, so sections
// needing a corrected counter make a local value.
struct Block {
  const World& w;
  LeagueStatTotals& t;
  const CalibrationTallies& k;
  Report& r;

  // Divides without a check; it relies on WriteLeagueStatReport having turned a zero TG into 1
  // before the first section runs.
  double PerGame(const ByLine& x, int l) const { return x[l] / t.TG[l]; }
  void PerGamePair(const std::string& label, const ByLine& x, std::string_view pattern) {
    r.Pair(label, PerGame(x, 1), PerGame(x, 2), pattern);
  }
  // Sacks count as plays here: 1000 passes, 800 runs and 60 sacks over 30 games give 62.0.
  double PlaysPerGame(int l) const { return (t.PA[l] + t.RA[l] + t.SK[l]) / t.TG[l]; }
  // Sacks are left out, unlike in PlaysPerGame: 550 passes and 450 runs give 55.0.
  double PassPlayPct(int l) const { return 100 * t.PA[l] / (t.PA[l] + t.RA[l]); }
  // Sets the returns against the scores that lead to a kickoff plus one per TG. With 60 returns,
  // 80 such scores and a TG of 20 the result is 60.0. As TG is at least 1 by now, the divisor
  // stays above zero when nobody has scored.
  double KickReturnPct(int l) const {
    return 100 * t.KR[l] /
           (t.FGM[l] + t.RTD[l] + t.PTD[l] + t.KRTD[l] + t.PRTD[l] + t.INTTD[l] + t.TG[l]);
  }

  // Printed twice in the report, from PlaysAndRates and from TotalsAndKicking, so a change here
  // shows in both places.
  void PassPlayAndTdRate() {
    r.Pair("  Pass Play%: ", PassPlayPct(1), PassPlayPct(2), "##.0");
    // The two sides avoid a zero divisor differently: Quot gives 0 on the real side, while the
    // replay side adds 0.01, too little to show in a normal season. 30 passing and 20 rushing
    // touchdowns give 100 * 30 / 50.01, printed as 60.0.
    r.Pair("Pass TD Rate: ", 100 * Quot(t.PTD[1], t.PTD[1] + t.RTD[1]), 100 * t.PTD[2] / (t.PTD[2] + 0.01 + t.RTD[2]),
           "##.0");
  }

  void Passers(const char* name, const ByLine& att, const ByLine& comp, const ByLine& yds) {
    // Attempts are needed on both sides, otherwise neither line is printed. Completions can still
    // be zero after this test, which is why the average below, taken per completion and not per
    // attempt, goes through Quot.
    if (!(att[1] > 0 && att[2] > 0)) return;
    const std::string n(name);
    r.Pair("Pass " + n + " Comp%:", 100 * comp[1] / att[1], 100 * comp[2] / att[2], "#0.0");
    r.Pair("Pass " + n + " Ave:", Quot(yds[1], comp[1]), Quot(yds[2], comp[2]), "#0.0");
  }

  // The league's run share of plays in the era of the last team's season.
  double LeagueRunShare() const {
    // The year is used as an index into the era tables, so one outside 1920 to 2050 is replaced by
    // 2006. Both limits themselves are kept: 1920 stays 1920, 1919 becomes 2006.
    const int year = t.LastSeasonYear < 1920 || t.LastSeasonYear > 2050 ? 2006 : t.LastSeasonYear;
    const double rush = static_cast<double>(w.era.EraRushAttempts[1][year]);
    const double pass = static_cast<double>(w.era.EraPassAttempts[1][year]);
    const double sacks = w.era.EraSacksPer100[1][year];
    // The sack figure is a rate per 100 passes and must become a count before it can join the
    // plays. With 3000 passes and a rate of 6 that is 180 sacks; 2820 runs then make 2820 / 6000,
    // or 47.0.
    return 100 * Quot(rush, rush + pass + pass / 100 * sacks);
  }

  void Top() {
    r.Line("Total+" + Num(t.PlaysPlus) + "  Total-" + Num(t.PlaysMinus));
    r.Line("OL+" + Num(t.OLPlus) + "  OL-" + Num(t.OLMinus));
    PerGamePair(" Run 10+/G  (2021=3.20) ", t.R10, "#0.00");
    PerGamePair(" Run 25+/G  (2021=0.36) ", t.R25, "#0.00");
    PerGamePair(" Run 50+/G  (2021=0.05) ", t.R50, "#0.00");
    PerGamePair(" Pass 25+/G  (2021=1.85) ", t.P25, "#0.00");
    PerGamePair(" Pass 50+/G  (2021=0.24) ", t.P50, "#0.00");
    // The share of runs left once NG is taken out: 500 runs with an NG of 95 give 81.0.
    r.Pair("Gain% 2021=81.2) ", 100 * (t.RA[1] - t.NG[1]) / t.RA[1], 100 * (t.RA[2] - t.NG[2]) / t.RA[2], "##0.0", "  ");
  }

  void Shotgun() {
    // Below 50 plays or 50 shotgun plays the whole section is dropped, its leading blank line
    // included. The test also keeps plays and sgp from being zero as divisors.
    if (k.PLAYS < 50 || k.SGP < 50) return;
    // Taken as doubles so that the percentages below keep their fractions instead of being cut by
    // integer division.
    const double plays = static_cast<double>(k.PLAYS), sgp = static_cast<double>(k.SGP);
    const double underCenter = plays - sgp;
    r.Blank();
    r.Line("Total Shotgun/Pistol(2018 Goal 62%) " + Format(100 * sgp / plays, "##0.0") + "%");
    r.Line(" Plays From Shotgun/Pistol (Goal 23% Run, 77% Pass)  Run: " + Format(100 * k.SGRUN / sgp, "##0.0") +
           "%  Pass: " + Format(100 * k.SGPASS / sgp, "##0.0") + "%");
    // Under-center figures are found by subtraction. With 1000 plays, 600 of them shotgun, and 400
    // runs, 100 of them shotgun, 300 of 400 plays are runs: 75.0. When all plays were shotgun the
    // divisor is zero and Quot gives 0.
    r.Line("              Under Center (Goal 68% Run, 32% Pass)  Run: " +
           Format(100 * Quot(static_cast<double>(k.RUNS - k.SGRUN), underCenter), "##0.0") + "%  Pass: " +
           Format(100 * Quot(static_cast<double>(k.PASSES - k.SGPASS), underCenter), "##0.0") + "%");
    // These two lines turn the question round: above, how many shotgun plays were passes; here,
    // how many passes came from the shotgun.
    r.Line("Pass From Shotgun%: " + Format(100 * Quot(static_cast<double>(k.SGPASS), static_cast<double>(k.PASSES)), "##0.0"));
    r.Line(" Run From Shotgun%: " + Format(100 * Quot(static_cast<double>(k.SGRUN), static_cast<double>(k.RUNS)), "##0.0"));
  }

  void PlaysAndRates() {
    r.Blank();
    r.Blank();
    // Built by hand, not with Pair, because a remark follows the second value.
    r.Line("  Plays/Game:" + Format(PlaysPerGame(1), "##.0") + " " + Format(PlaysPerGame(2), "##.0") +
           "   Important Timing Tool");
    PassPlayAndTdRate();
    r.Blank();
    r.Blank();
    // The counters cover the replay, so they are divided by the replay's game count.
    r.Line(" 4th Down Att/G (2021 1.4): " + Format((k.D4R + k.D4P) / t.TG[2], "#0.00"));
  }

  // Both columns are divided by replay counts, because the Wt totals restate real results for the
  // replay's number of attempts, as the printed note says. A WtRY of 4200 and an RY of 4000 over
  // 1000 replay runs give 4.20 beside 4.00. Dividing the Wt totals by real attempts would break
  // the comparison.
  void Weighted() {
    r.Line("***** Weighted Averages *****");
    r.Line("Most Important -  Averages Comparing Players Replay To Real If Real Was The Same Number OF Attempts "
           "As Replay ");
    const double ra = t.RA[2], pa = t.PA[2], pc = t.PC[2];
    r.Pair("Weighted Rush Ave: ", t.WtRY / ra, t.RY[2] / ra, "0.00");
    r.Pair("Weighted Pass Comp%: ", 100 * t.WtPC / pa, 100 * pc / pa, "##0.0");
    r.Pair("Weighted Pass Int%: ", 100 * t.WtPI / pa, 100 * t.PI[2] / pa, "##0.0");
    r.Pair("Weighted Pass TD%: ", 100 * t.WtPTD / pa, 100 * t.PTD[2] / pa, "##0.0");
    r.Pair("Weighted Sack%: ", 100 * t.WtSK / pa, 100 * t.SK[2] / pa, "##0.0");
    r.Pair("Weighted Pass Ave: ", t.WtPY / pc, t.PY[2] / pc, "0.00");
    r.Rule('-', 80);
  }

  void PerGameFigures() {
    r.Line("Internet Games:" + Format(100 * t.IW / t.TG[2], "##0.0") + "%");
    PerGamePair("     Scoring: ", t.PTS, "#0.00");
    PerGamePair("       Punts: ", t.PUN, "#0.00");
    PerGamePair("         FGA: ", t.FGA, "#0.00");
    PerGamePair("Kick Returns: ", t.KR, "#0.00");
    r.Pair("Kick Return%: ", KickReturnPct(1), KickReturnPct(2), "##0.0", "  ");
    PerGamePair("  Touchdowns: ", t.TDS, "#0.00");
    // First downs and third downs have no real totals here; a fixed 2015 average printed in the
    // text takes the place of the real column.
    r.Line(" First Downs: " + Format(t.FD / t.TG[2], "#0.00") + "   2015 Real Average =  20.05");
    r.Line(" Third Down%: " + Format(100 * t.TC / OneIfZero(t.TA), "##0.00") + "    2015 Average 38.89");
    r.Blank();
  }

  void DefenceCalls() {
    // The ones are written into the report's copy of the totals and stay there for the rest of the
    // run. They must be set before the first line below, which already divides by both values.
    t.DP = OneIfZero(t.DP);
    t.PASSD = OneIfZero(t.PASSD);
    const double lrs = LeagueRunShare();
    const double dp = t.DP;
    // A ratio, not a percentage: 300 run calls against 600 pass calls give 0.5.
    r.Line("League Run/Pass Defense " + Format(t.RUND / t.PASSD, "#.00") + "    League DB Avg " +
           Format(t.DBS / dp, "##0.00") + "    League RF " + Format(lrs, "#0.0"));
    r.Rule('-', 85);
    // Needed by the receiver average below, which is divided by OP while the other averages and
    // shares here use DP.
    t.OP = OneIfZero(t.OP);
    r.Line("Run Def: " + Format(100 * t.RUND / dp, "##0.0") + "%" + "  Pass/Prevent Def: " +
           Format(100 * t.PASSD / dp, "##0.0") + "%" + "  LeagueRF#:" + Format(lrs, "#0.0") + "  Avg DB: " +
           Format(t.DBS / dp, "##0.00"));
    r.Line("  Avg WR: " + Format(t.WRS / t.OP, "##0.00"));
    r.Line("Cover Short: " + Format(100 * t.CSH / dp, "##0.0") + "%");
    r.Line("Cover Deep: " + Format(100 * t.CDP / dp, "##0.0") + "%");
    r.Line("Keyed: " + Format(100 * t.KEY / dp, "##0.0") + "%");
    r.Line("Doubled: " + Format(100 * t.DBL / dp, "##0.0") + "%");
    // Without a blitz the line is left out, which also protects the division by BLZ. With a DP of
    // 200, a BLZ of 50 and a BLN of 260 it shows 25.0 and 5.2.
    if (t.BLZ >= 1)
      r.Line("Blitz%: " + Format(100 * t.BLZ / dp, "##0.0") + "   Per/Blitz: " + Format(t.BLN / t.BLZ, "#0.0"));
    r.Blank();
  }

  void MatchUps() {
    // The counters are const, so the corrected divisors live in locals. Run figures below are
    // divided by runn and pass, receiver and sack figures by passn.
    const double runn = k.RUNN < 1 ? 1 : static_cast<double>(k.RUNN);
    const double passn = k.PASSN == 0 ? 1 : static_cast<double>(k.PASSN);
    // The extra 1 keeps the divisor above zero: 500 points with a DBN of 99 give 5. PatNum rounds
    // and then writes a plain number, so a whole value shows no decimals.
    r.Line("Average Defensive Back (Man only): " + PatNum(k.DBPTS / (static_cast<double>(k.DBN) + 1), "#0.0"));
    r.Line("Average Team Run Pts:    " + Format(k.RUNPTS / runn, "##.0"));
    r.Line("Average Team Pass Pts:   " + Format(k.PASSPTS / passn, "##.0"));
    r.Line("Adjusted Average Team Pass Pts:   " + Format(k.ADJPTS / passn, "##.0"));
    r.Line("Average Receiver:   " + Format(k.RECPTS / passn, "##.0"));
    r.Line("Average Team Sack Pts:   " + Format(k.SACKPTS / passn, "##.0"));
    r.Line("Defensive Line Sack Pts: " + Format(k.DLSKPTS / passn, "##.0"));
    r.Line("Average Team Run Block Pts:" + Format(k.RBLKPTS / runn, "##.0"));
    r.Line("Average Team Pass Block Pts:" + Format(k.PBLKPTS / passn, "##.0"));
    r.Blank();
  }

  void LeagueRates() {
    r.Pair("Pass Comp%: ", 100 * t.PC[1] / t.PA[1], 100 * t.PC[2] / t.PA[2], "#0.0");
    // Yards per completion, not per attempt.
    r.Pair("  Pass Ave: ", t.PY[1] / t.PC[1], t.PY[2] / t.PC[2], "0.00");
    r.Pair(" Pass Int%: ", 100 * t.PI[1] / t.PA[1], 100 * t.PI[2] / t.PA[2], "#0.0");
    // Sacks are part of the divisor here, unlike in Weighted, so the two sack rates differ by
    // design of the formula: 60 sacks beside 940 attempts give 6.0 here and 6.4 there.
    r.Pair("     Sack%: ", 100 * t.SK[1] / (t.SK[1] + t.PA[1]), 100 * t.SK[2] / (t.SK[2] + t.PA[2]), "#0.0");
    r.Pair("  Pass Td%: ", 100 * t.PTD[1] / t.PA[1], 100 * t.PTD[2] / t.PA[2], "#0.0");
    r.Pair("  Rush Ave: ", t.RY[1] / t.RA[1], t.RY[2] / t.RA[2], "0.00");
    r.Pair("   Fumble%: ", 100 * t.FUM[1] / t.TOUCH[1], 100 * t.FUM[2] / t.TOUCH[2], "#0.0");
    r.Rule('-', 80);
    r.Blank();
  }

  void PenaltiesAndReceivers() {
    // Doubled because the goal in the label is per team and game. The 0.1 prevents a division by
    // zero and barely moves a full season: 3000 penalties with a G of 256 give 3000 / 512.1, still
    // 5.86.
    const double games = 2 * t.G + 0.1;
    // The added 1 avoids a zero divisor, so the three shares add up to slightly less than 100.
    // Counts of 46, 37 and 16 make a divisor of 100 and print as 46.00, 37.00 and 16.00.
    const double all = static_cast<double>(k.PENS + k.PENO + k.PEND + 1);
    r.Line("Man Cover Interception:" + Num(static_cast<double>(k.MANINT)) + "  By Cover Guy:" +
           Num(static_cast<double>(k.MANINTCG)) + " " +
           Format(100 * static_cast<double>(k.MANINTCG) / (static_cast<double>(k.MANINT) + 0.1), "##0.0"));
    r.Line("Penalties/Game (2009 Goal 6/team/game ) " + Format(t.PEN / games, "#0.00"));
    r.Line("                        Player Totals(no delay, 12 men, etc)  " + Format(t.PPEN / games, "#0.00"));
    r.Line("TEAM Yards/Penalty (Goal 8.00 yds) " + Format(t.PENY / (t.PEN + 0.1), "#0.00"));
    r.Line("Penalties-Offense(Goal 46%):" + Format(100 * static_cast<double>(k.PENO) / all, "0.00"));
    r.Line("Penalties-Defense(Goal 37%):" + Format(100 * static_cast<double>(k.PEND) / all, "0.00"));
    r.Line("Penalties-Special(Goal 16%):" + Format(100 * static_cast<double>(k.PENS) / all, "0.00"));
    // Goes straight to the writer, which takes the text and the counter as separate items and
    // formats the number itself.
    r.Out().Print({"Defensive Interference(2009 Goal of 330 or 11% of all penalties or MORE?) ", k.DPI});
    r.Out().Print({"Offense Holding(2009 Goal of 1150 or 33% of all penalties) ", k.HOLD});
    r.Out().Print({"Personal Fouls(2009 Goal of 130 or 4% of all penalties) ", k.PF});
    r.Out().Print({"False Starts(2009 Goal of 885 or 27% of all penalties) ", k.FS});
    r.Out().Print({"Encroachment", k.ENC});
    r.Line("Roughing Passer:" + Num(static_cast<double>(k.RTP)));
    r.Line("Facemask Tackles:" + Num(static_cast<double>(k.FMT)));
    r.Line("Ejection Total: " + Num(static_cast<double>(k.EJ)));
    // Drops are measured against pass attempts, while the run after catch in the next line is
    // measured against completions.
    r.Pair("Receiver Drop%: ", 100 * t.DROPS[1] / t.PA[1], 100 * t.DROPS[2] / t.PA[2], "##0.00", "  ");
    r.Pair("Run After Catch Ave: ", t.YAC[1] / t.PC[1], t.YAC[2] / t.PC[2], "#0.00", "  ");
    // The position lines guard an empty group in different ways: Quot gives 0, OneIfZero divides
    // by 1, and the real TE side adds 0.1. The last also moves small samples: 50 yards on 10
    // catches show 4.95, not 5.00.
    r.Pair("                 RB: ", Quot(t.RBYAC[1], t.RBREC[1]), Quot(t.RBYAC[2], t.RBREC[2]), "#0.00", "  ");
    r.Pair("                 TE: ", t.TEYAC[1] / (t.TEREC[1] + 0.1), Quot(t.TEYAC[2], t.TEREC[2]), "#0.00", "  ");
    r.Pair("                 WR: ", t.WRYAC[1] / OneIfZero(t.WRREC[1]), t.WRYAC[2] / OneIfZero(t.WRREC[2]), "#0.00",
           "  ");
    r.Blank();
  }

  void TotalsAndKicking() {
    r.CountPair("Points:", t.PTS2);
    r.Line("Plays/Game:" + Format(PlaysPerGame(1), "##.0") + " " + Format(PlaysPerGame(2), "##.0") +
           "      Important Timing Tool!");
    r.Rule('-', 80);
    PassPlayAndTdRate();
    Passers("300+", t.P300A, t.P300C, t.P300Y);
    r.Rule('-', 80);
    r.CountPair("FGM:", t.FGM);
    r.CountPair("FGA:", t.FGA);
    // Shown as a fraction although the label has a percent sign: 24 of 30 gives 24 / 30.01,
    // printed as .80. The extra point line below uses the same scale.
    r.Pair("FG%:", t.FGM[1] / (t.FGA[1] + 0.01), t.FGM[2] / (t.FGA[2] + 0.01), "###.00");
    r.Pair("XP%:", Quot(t.XPM[1], t.XPA[1]), t.XPM[2] / OneIfZero(t.XPA[2]), "##0.00");
    r.Rule('-', 80);
  }

  void StyleTable(const char* heading, int table) {
    r.Line(heading);
    // Runs from the highest group down. The label is the cell number times 5, so the rows read 25,
    // 20, 15, 10, 5 and 0.
    for (long cell = 5; cell >= 0; --cell) {
      const LeagueStatTotals::Cell& c = t.RbStyle[table][cell];
      // Right keeps two characters, which drops the sign's blank from 25 but keeps it for 5, so
      // the numbers line up.
      r.Line(" Att: " + Right("  " + Num(static_cast<double>(5 * cell)), 2) +
             Format(c.Yds[1] / (c.Att[1] + 0.01), "#0.00") + " " + Format(c.Yds[2] / (c.Att[2] + 0.1), "#0.00"));
    }
  }

  void RunningBacks() {
    // The raw count is saved before the next line adds 0.1 to the divisor; the count line further
    // down prints this value. Without it, 4500 attempts would read 4500.1.
    const double plainReplayRba = t.RBA[2];
    t.RBA[2] += 0.1;
    r.Pair("RB Rush Ave: ", Quot(t.RBY[1], t.RBA[1]), t.RBY[2] / t.RBA[2], "0.00");
    // Buckets run from the heaviest load down: 1 is the 20+ group, 5 the 0+ group.
    const auto& b = t.RbBucket;
    r.Pair(" Rb Ave 20+: ", b[1].Yds[1] / OneIfZero(b[1].Att[1]), b[1].Yds[2] / OneIfZero(b[1].Att[2]), "#0.00");
    r.Pair("        15+: ", b[2].Yds[1] / (b[2].Att[1] + 0.1), b[2].Yds[2] / (b[2].Att[2] + 0.1), "#0.00");
    r.Pair("        10+: ", b[3].Yds[1] / OneIfZero(b[3].Att[1]), b[3].Yds[2] / (b[3].Att[2] + 0.1), "#0.00");
    r.Pair("         5+: ", Quot(b[4].Yds[1], b[4].Att[1]), b[4].Yds[2] / (b[4].Att[2] + 0.1), "#0.00");
    r.Pair("         0+: ", Quot(b[5].Yds[1], b[5].Att[1]), b[5].Yds[2] / (b[5].Att[2] + 0.1), "#0.00");
    // The table number must match the heading: 1 is balanced, 2 inside, 3 outside.
    StyleTable("RB-Balanced", 1);
    StyleTable("RB-Inside", 2);
    StyleTable("RB-Outside", 3);
    r.Blank();
    r.Line("RB Rushing Att:" + Num(t.RBA[1]) + " " + Num(plainReplayRba));
    // Uses real attempts and a fixed 32 teams, whatever the size of the league: 16000 runs give
    // 500.
    r.Line("Per Team(32 Teams)  Rushing:" + Format(t.RA[1] / 32, "##0") + "  Passing:" + Format(t.PA[1] / 32, "##0"));
    r.Line("QB Rushing Att:" + Num(t.QBA[1]) + " " + Num(t.QBA[2]));
    // Must come after the count line above, which is to show a true 0. From here on a zero has
    // become 1 in the shared totals, so that the two quotients below have a divisor.
    for (int l = 1; l <= 2; ++l) {
      t.QBA[l] = OneIfZero(t.QBA[l]);
      t.QBG[l] = OneIfZero(t.QBG[l]);
    }
    r.Pair("QB Run/G:", t.QBA[1] / t.QBG[1], t.QBA[2] / t.QBG[2], "0.00");
    r.Pair("QB Rush Ave:", t.QBY[1] / t.QBA[1], t.QBY[2] / t.QBA[2], "0.00");
    // The test looks at the replay side alone, which makes WRA[2] a usable divisor; the real side
    // may still be empty and therefore goes through Quot.
    if (t.WRA[2] > 0) {
      r.Pair("WR Run/G:", Quot(t.WRA[1], t.WRG[1]), Quot(t.WRA[2], t.WRG[2]), "0.00");
      r.Pair("WR Rush Ave:", Quot(t.WRY[1], t.WRA[1]), t.WRY[2] / t.WRA[2], "0.00");
    }
    r.CountPair("Pass Att:", t.PA);
    r.Rule('-', 80);
    r.CountPair("KR Total:", t.KR);
    r.Pair("KR ave:", t.KRY[1] / t.KR[1], t.KRY[2] / OneIfZero(t.KR[2]), "##.#");
    r.Line("KR Td:" + Num(t.KRTD[1]) + Num(t.KRTD[2]));
    r.Pair("Kick Return% ", KickReturnPct(1), KickReturnPct(2), "##0.0", "  ");
    // A line of 100 letters D sets off the defence section, which is the next one to run.
    r.Rule('D', 100);
  }

  void Defence() {
    r.CountPair("Ints:", t.PI);
    r.Pair("S Int% Of Total: ", 100 * t.SINT[1] / (t.PI[1] + 0.1), 100 * t.SINT[2] / (t.PI[2] + 0.1), "##0.0");
    r.CountPair("DL Ints:", t.DLINT);
    r.CountPair("LB Ints:", t.LBINT);
    r.CountPair("DB Ints:", t.DBINT);
    r.CountPair("CB Ints:", t.CBINT);
    r.CountPair(" S Ints:", t.SINT);
    r.Line("Int ave:" + Format(t.INTY[1] / t.PI[1], "###.#") + " " + Format((t.INTY[2] + 1) / t.PI[2], "####.#"));
    // The corrected divisors are separate values, so the stored counts stay true for the touchdown
    // percentage further down. Each wants two inputs, hence the same table twice; the second is
    // ignored.
    const ByLine lbInt = Each(t.LBINT, t.LBINT, [](double a, double) { return OneIfZero(a); });
    const ByLine dbInt = Each(t.DBINT, t.DBINT, [](double a, double) { return OneIfZero(a); });
    r.Pair("LB Int ave:", t.LBINTY[1] / lbInt[1], (t.LBINTY[2] + 1) / lbInt[2], "##.#");
    r.Pair("DB Int ave:", t.DBINTY[1] / dbInt[1], (t.DBINTY[2] + 1) / dbInt[2], "##.#");
    r.CountPair("Int TD:", t.INTTD);
    r.CountPair("LB Int TD:", t.LBINTTD);
    r.CountPair("DB Int TD:", t.DBINTTD);
    ByLine intTdPct;
    for (int l = 1; l <= 2; ++l)
      intTdPct[l] = 100 * (t.LBINTTD[l] + t.DBINTTD[l]) / (t.LBINT[l] + t.DBINT[l] + 0.1);
    r.Pair("Interception TD%: ", intTdPct, "##0.00");
    r.Blank();
    const char* tackleLabels[] = {"DT Tackles(.24) ", "LB Tackles(.35) ", "CB Tackles(.21) ", "S Tackles(.22) "};
    // Groups count from 1 and labels from 0, hence g - 1. The result is a fraction of TKLT, the
    // same scale as the target in brackets in each label.
    for (int g = 1; g <= 4; ++g) r.Pair(tackleLabels[g - 1], Each(t.TKL[g], t.TKLT, [](double a, double b) { return a / b; }), "###.00");
    r.Blank();
    PerGamePair("Sacks/Game ", t.SK, "#0.00");
    PerGamePair("LB Sacks/Game ", t.LBSK, "#0.00");
    PerGamePair("DB Sacks/Game ", t.DBSK, "#0.00");
    // The figures by defensive front are divided by the full game count, like the sack total
    // above, and not by the games played in that front. They are parts of a league average.
    PerGamePair("4-3 Sacks/Game ", t.SK43, "#0.00");
    PerGamePair("3-4 Sacks/Game ", t.SK34, "#0.00");
    PerGamePair("DL 4-3 Sacks/Game ", t.DLSK43, "#0.00");
    PerGamePair("DL 3-4 Sacks/Game ", t.DLSK34, "#0.00");
    r.Rule('D', 100);
    r.CountPair("Fumble TD:", t.FUMTD);
    PerGamePair("Fumbles/Game ", t.FUM, "#0.0");
    r.Pair("Fumble%:", 100 * t.FUM[1] / t.TOUCH[1], 100 * t.FUM[2] / t.TOUCH[2], "#0.0");
    r.Line("QB Fumbles: " + Num(t.QBFUM[1]) + " " + Num(t.QBFUM[2]));
    r.Rule('-', 80);
    // Takes three counters of the replay; no real values stand beside them.
    auto tdLine = [&](const char* label, long over20, long under20, long under10) {
      r.Line(std::string(label) + Num(static_cast<double>(over20)) + "   <20:" + Num(static_cast<double>(under20)) +
             "   <10:" + Num(static_cast<double>(under10)));
    };
    tdLine("Rushing TDs: 20+:", k.RTD20, k.RTD19, k.RTD9);
    tdLine("Passing TDs: 20+:", k.PTD20, k.PTD19, k.PTD9);
    r.Blank();
    // The 300+ lines repeat those in TotalsAndKicking; the 500+ lines appear only here.
    Passers("300+", t.P300A, t.P300C, t.P300Y);
    Passers("500+", t.P500A, t.P500C, t.P500Y);
    r.Blank();
    r.Out().Print({"Challenge Opportunities:", k.CHAL});
    r.Out().Print({"Injuries:", k.INJ, "  With Game Ending:", k.INJGE, " Games Out:", k.INJGO});
    r.Rule('-', 80);
    r.Line("Rush Att           " + Num(t.RA[2]));
    r.Rule('-', 80);
    r.Rule('-', 80);
  }

  void ReceiversAndPunting() {
    ByLine catches;
    // The base is the catches of these three positions, not the league's completions. With 20, 60
    // and 20 catches the divisor is 100.1 and the WR share prints as 59.9.
    for (int l = 1; l <= 2; ++l) catches[l] = t.RBREC[l] + t.WRREC[l] + t.TEREC[l] + 0.1;
    r.Pair("RB Catch%: ", 100 * t.RBREC[1] / catches[1], 100 * t.RBREC[2] / catches[2], "#0.0");
    r.Pair("WR Catch%: ", 100 * t.WRREC[1] / catches[1], 100 * t.WRREC[2] / catches[2], "#0.0");
    r.Pair("TE Catch%: ", 100 * t.TEREC[1] / catches[1], 100 * t.TEREC[2] / catches[2], "#0.0");
    r.Pair("RB Catch Ave:", Quot(t.RBRY[1], t.RBREC[1]), t.RBRY[2] / t.RBREC[2], "#0.0", "  ");
    r.Pair("WR Catch Ave:", Quot(t.WRRY[1], t.WRREC[1]), t.WRRY[2] / t.WRREC[2], "#0.0", "  ");
    r.Pair("TE Catch Ave:", t.TERY[1] / (t.TEREC[1] + 0.1), t.TERY[2] / (t.TEREC[2] + 0.1), "#0.0", "  ");
    r.CountPair("RB Td Catch:", t.RBRTD);
    r.CountPair("WR Td Catch:", t.WRRTD);
    r.CountPair("TE Td Catch:", t.TERTD);
    r.CountPair("Rush TD:", t.RTD);
    r.CountPair("Pass TD:", t.PTD);
    r.Rule('-', 80);
    r.CountPair("Punt Total:", t.PUN);
    r.Pair("Punt ave:", t.PUNY[1] / OneIfZero(t.PUN[1]), t.PUNY[2] / OneIfZero(t.PUN[2]), "##.#");
    r.CountPair("Blocked Punts:", t.PBLK);
    r.CountPair("Touchbacks:", t.PTB);
    r.CountPair("Punt Returns:", t.PRT);
    r.CountPair("Fair Catches:", t.FC);
    r.Pair("Punt Return Avg:", t.PRY[1] / t.PRT[1], t.PRY[2] / t.PRT[2], "##.#");
    r.Pair("Punt Return Avg(real life TD guys):", t.PRYStar[1] / OneIfZero(t.PRTStar[1]),
           t.PRYStar[2] / OneIfZero(t.PRTStar[2]), "##.#");
    r.CountPair("Punt Return TD:", t.PRTD);
    r.Rule('-', 80);
  }

  // A side without attempts shows 0.00. A caller that does not want this must test
  // BothHaveAttempts first.
  static std::string CellAverages(const LeagueStatTotals::Cell& c) {
    return Format(Quot(c.Yds[1], c.Att[1]), "0.00") + " " + Format(Quot(c.Yds[2], c.Att[2]), "0.00");
  }
  static bool BothHaveAttempts(const LeagueStatTotals::Cell& c) { return c.Att[1] > 0 && c.Att[2] > 0; }

  void RatingTables() {
    r.Line("Short Yardage Ratings");
    for (long n = 10; n >= 1; --n) {
      const LeagueStatTotals::Cell& c = t.ShortYardageCells[n];
      // A rating that lacks attempts on either side keeps its line but shows no averages, so the
      // table always has ten rows.
      r.Line(TrimStr(n) + " Ave:" + (BothHaveAttempts(c) ? CellAverages(c) : ""));
    }
    r.Blank();
    r.Line("Breakaway Ratings");
    // Here the averages are printed untested, so an empty side reads 0.00.
    for (long n = 10; n >= 1; --n) r.Line(TrimStr(n) + " Ave:" + CellAverages(t.BreakawayCells[n]));
    r.Line("Average By Long Run");
    for (long cell = 9; cell >= 1; --cell) {
      const LeagueStatTotals::Cell& c = t.LongRunCells[cell];
      // Unlike the ratings above, a group without attempts on both sides loses its whole line.
      // Labels run from 90 down to 10, ten per cell.
      if (BothHaveAttempts(c)) r.Line(TrimStr(10 * cell) + " Ave:" + CellAverages(c));
    }
    r.Blank();
    r.CountPair("Punts:", t.PUN);
    r.Blank();
    r.Line("Computer FDs:" + Num(t.FD2));
    r.Blank();
  }

  void PassingByLength() {
    static const char* const kNames[] = {"Screen", "Short", "Medium", "Long", "Bomb", "Misc"};
    // Starting from 1 keeps the divisor above zero, so the shares total a little under 100. If the
    // five lengths have 99 attempts together and Short has 40, Short shows 40.0. Misc, cell 6, is
    // not part of the sum.
    double s = 1;
    for (int n = 1; n <= 5; ++n) s += t.Split[n].Att;
    ReportWriter& out = r.Out();
    for (int n = 1; n <= 6; ++n) {
      const LeagueStatTotals::SplitCell& c = t.Split[n];
      // PrintOn leaves the line open, so the pieces that follow join it until EndLine closes it.
      // Leaving out EndLine would run the rows together.
      out.PrintOn({kNames[n - 1], Tab{10}});
      if (n <= 5)
        out.PrintOn({PadLeft(Format(100 * c.Att / s, "##0.0"), 5), "%"});
      else
        out.PrintOn({Space(6)});
      // Misc has no share, and the six blanks before this stand for the five-wide number and its
      // percent sign, so this column stays aligned.
      out.PrintOn({"   A=" + PadLeft(Num(c.Att), 5)});
      // A part without attempts (or completions) to divide by is left out; the line goes on.
      if (c.Att != 0) {
        out.PrintOn({Tab{27}, "Comp%:" + PadLeft(Format(100 * c.Comp / c.Att, "#0.0"), 5)});
        out.PrintOn({Tab{40}, "Int%:" + PadLeft(Format(100 * c.Int / c.Att, "#0.0"), 5)});
        out.PrintOn({Tab{52}, "TD%:" + PadLeft(Format(100 * c.Td / c.Att, "#0.0"), 5)});
      }
      // Tested on completions, its own divisor, because a length can have attempts and no catch.
      // The fixed tab column keeps the part after it in place when this one is missing.
      if (c.Comp != 0) out.PrintOn({Tab{64}, "Ave/Comp=" + PadLeft(Format(c.Yds / c.Comp, "0.00"), 6)});
      if (c.Att != 0) out.PrintOn({Tab{82}, "Ave/Att=" + PadLeft(Format(c.Yds / c.Att, "0.00"), 6)});
      out.EndLine();
    }
  }

  // Right keeps the end of the text, so the value stays whole and a long one eats into the
  // caption's leading blanks. "       Tot" with 250 at width 10 gives "   Tot 250".
  static std::string Cell(std::string_view caption, const std::string& value, long width) {
    return Right(std::string(caption) + value, width);
  }

  // Serves both pass tables; byResult adds the yards per completion column and uses other captions
  // and widths.
  void DepthTable(const Arr<DepthTally, 1, 5>& rows, bool byResult) {
    static const char* const kNames[] = {"Screen ", "Short  ", "Medium ", "Long   ", "Bomb   "};
    for (int n = 1; n <= 5; ++n) {
      const DepthTally& d = rows[n];
      const double calls = static_cast<double>(d.Calls);
      const bool thrown = d.Attempts != 0;
      // Divided by calls, not attempts, so calls that ended without a throw lower the rate: 25
      // completions on 40 attempts from 50 calls show 50, not 62.5. Without an attempt the rates
      // are set to 0 and no division takes place.
      const double compPct = thrown ? 100 * static_cast<double>(d.Completions) / calls : 0;
      const double intPct = thrown ? 100 * static_cast<double>(d.Interceptions) / calls : 0;
      const double perCall = thrown ? static_cast<double>(d.Yards) / calls : 0;
      std::string line = kNames[n - 1];
      line += Cell("       Tot", Num(calls), 10);
      line += Cell("       Att", Num(static_cast<double>(d.Attempts)), 10);
      line += Cell("  Comp", Num(static_cast<double>(d.Completions)), 10);
      line += Cell("      C Ave", PatNum(compPct, "#0.0"), 12);
      if (!byResult) {
        line += Cell("      I Ave", PatNum(intPct, "#0.0"), 12);
        line += Cell("       /Play", PatNum(perCall, "#0.0"), 15);
      } else {
        const double perComp = d.Completions != 0 ? static_cast<double>(d.Yards) / static_cast<double>(d.Completions) : 0;
        line += Cell("       I Ave", PatNum(intPct, "#0.0"), 12);
        line += Cell("       /Comp", PatNum(perComp, "#0.0"), 15);
        line += Cell("       /Att", PatNum(perCall, "#0.0"), 15);
      }
      r.Line(line);
    }
  }

  void PassesByCall() {
    r.Blank();
    r.Line("ORIGINAL CALL Results include dumpoff,sack and run scramble -- ONLY 50 Yards Away From Goal");
    r.Blank();
    DepthTable(k.OC, false);
    r.Blank();
    DepthTable(k.RC, true);
  }

  void DownsAndDistance() {
    r.Blank();
    r.Out().Print({"Dump Off Passes: ", k.DUMP});
    r.Blank();
    // With no first down pass on record the rest of the section is dropped, the rushing and
    // formation lines included.
    if (k.PBDAtt[1] == 0) return;
    auto pct = [](long comp, double att) { return PatNum(100 * Quot(static_cast<double>(comp), att), "##0.0"); };
    r.Line("Passing      1st Down:" + pct(k.PBDComp[1], static_cast<double>(k.PBDAtt[1])));
    r.Line("Passing      2nd Down:" + pct(k.PBDComp[2], static_cast<double>(k.PBDAtt[2])));
    r.Line("Passing 3rd Down(0-5):" + pct(k.PBDComp[3], static_cast<double>(k.PBDAtt[3])));
    // Slots of the passing and rushing arrays do not match: passing splits third down in two,
    // rushing in three. Slot 4 is 6 or more yards to go here but 3 to 7 in the rushing lines, and
    // fourth down is slot 5 here and 6 there.
    r.Line("Passing  3rd Down(6+):" + pct(k.PBDComp[4], static_cast<double>(k.PBDAtt[4])));
    r.Line("Passing      4th Down:" + pct(k.PBDComp[5], OneIfZero(static_cast<double>(k.PBDAtt[5]))));
    r.Line("Passing     Inside 10:" + pct(k.PIZComp[1], static_cast<double>(k.PIZAtt[1])));
    r.Line("Passing     Inside 20:" + pct(k.PIZComp[2], static_cast<double>(k.PIZAtt[2])));
    r.Blank();
    // Writes runs, yards and the average: 10 runs for 45 yards read " 10-45   4.5". Quot gives an
    // average of 0 when there were no runs.
    auto runs = [&](const char* label, long n, long yards) {
      r.Line(std::string(label) + Num(static_cast<double>(n)) + "-" + TrimStr(yards) + "  " +
             PatNum(Quot(static_cast<double>(yards), static_cast<double>(n)), "#0.0"));
    };
    runs("Rushing       1st Down:", k.RBDRuns[1], k.RBDYards[1]);
    runs("Rushing       2nd Down:", k.RBDRuns[2], k.RBDYards[2]);
    runs("Rushing  3rd Down(0-2):", k.RBDRuns[3], k.RBDYards[3]);
    runs("Rushing  3rd Down(3-7):", k.RBDRuns[4], k.RBDYards[4]);
    runs("Rushing   3rd Down(8+):", k.RBDRuns[5], k.RBDYards[5]);
    runs("Rushing       4th Down:", k.RBDRuns[6], k.RBDYards[6]);
    runs("Rushing      Inside 10:", k.RIZRuns[1], k.RIZYards[1]);
    runs("Rushing      Inside 20:", k.RIZRuns[2], k.RIZYards[2]);
    r.Line("Short Depth");
    r.Line("Deep Depth ");
    // Ends the section when there is nothing to average, which also protects the division below.
    if (k.QRUNRuns <= 0) return;
    r.Blank();
    r.Line("Run Vs Qualifying Total:" +
           Format(static_cast<double>(k.QRUNYards) / static_cast<double>(k.QRUNRuns), "#0.0"));
    // The same number f picks the tally and the formation's name, so both must keep the same
    // numbering from 1 to 13. Formations without a run are skipped, which avoids a zero divisor.
    for (long f = 1; f <= 13; ++f) {
      if (k.QRUNFormationRuns[f] < 1) continue;
      r.Line(w.program.Formations.DefenseFormationNames[f] + " " +
             Format(static_cast<double>(k.QRUNFormationYards[f]) / static_cast<double>(k.QRUNFormationRuns[f]), "0.0"));
    }
  }

  void End() {
    r.Pair("15 Yard Receivers:", t.REC15Y[1] / (t.REC15[1] + 0.1), t.REC15Y[2] / (t.REC15[2] + 0.1), "#0.0");
    // The group lines below use slots 1 to 4 for DL, LB, CB and S.
    PerGamePair("Deflections/Game: ", t.DEF, "###.00");
    PerGamePair("              DL: ", t.DEFGroup[1], "###.00");
    PerGamePair("              LB: ", t.DEFGroup[2], "###.00");
    PerGamePair("              CB: ", t.DEFGroup[3], "###.00");
    PerGamePair("               S: ", t.DEFGroup[4], "###.00");
    r.Rule('-', 122);
  }
};

}  // namespace

// The totals are taken by value on purpose of the sections that alter them: the caller's totals
// stay as they were, and a second call starts from the same numbers.
ReportWriter WriteLeagueStatReport(const World& w, LeagueStatTotals t, const CalibrationTallies& k) {
  // Has to run before the first section, since the per-game figures divide by TG without a check
  // of their own. An empty season then shows its totals divided by 1.
  for (int l = 1; l <= 2; ++l) t.TG[l] = OneIfZero(t.TG[l]);
  Report r;
  Block b{w, t, k, r};
  b.Top();
  b.Shotgun();
  b.PlaysAndRates();
  b.Weighted();
  b.PerGameFigures();
  b.DefenceCalls();
  b.MatchUps();
  b.LeagueRates();
  b.PenaltiesAndReceivers();
  b.TotalsAndKicking();
  b.RunningBacks();
  b.Defence();
  b.ReceiversAndPunting();
  b.RatingTables();
  b.PassingByLength();
  b.PassesByCall();
  b.DownsAndDistance();
  b.End();
  // Out gives a reference into the local Report, so the writer is copied into the result before r
  // goes away.
  return r.Out();
}

}  // namespace tf
