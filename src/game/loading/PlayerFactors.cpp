#include "game/loading/PlayerFactors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "game/loading/PlayerLoadHelpers.h"
#include "support/Numbers.h"

namespace tf {

using namespace loading;

namespace {

// ---- CheckPlayerRecordRanges -------------------------------------------------------------

// Every group of a statistics line that holds an impossible value is wiped as a whole.
void CheckLineGroups(StatLine& s) {
  // One figure over its limit discards the whole group, so that no average is built from a mix of
  // good and bad numbers: 150 attempts with 4100 yards leave all six rushing fields at 0.
  if (s.RushAttempts > 1000 || s.RushYards > 4000 || s.RushTouchdowns > 99 || s.RushFirstDowns > 199) {
    s.RushLong = 0;
    s.RushTouchdowns = 0;
    s.RushFirstDowns = 0;
    s.RushYards = 0;
    s.RushAttempts = 0;
    s.Rushes10Plus = 0;
  }
  // A touchdown catch is also a reception, so more touchdowns than receptions proves the group
  // wrong even when each number looks plausible alone.
  if (s.ReceivingYards > 5000 || s.ReceivingTouchdowns > 99 || s.ReceivingFirstDowns > 199 ||
      s.Receptions < s.ReceivingTouchdowns) {
    s.ReceivingLong = 0;
    s.ReceivingTouchdowns = 0;
    s.ReceivingFirstDowns = 0;
    s.ReceivingYards = 0;
    s.Receptions = 0;
    s.Receptions25Plus = 0;
    s.Drops = 0;
  }
  // The same kind of cross-check: completions are part of the attempts and can't exceed them.
  if (s.PassAttempts > 2000 || s.Completions > 1000 || s.PassingTouchdowns > 199 || s.InterceptionsThrown > 199 ||
      s.PassingYards > 9999 || s.PassAttempts < s.Completions) {
    s.PassLong = 0;
    s.PassingTouchdowns = 0;
    s.PassingYards = 0;
    s.Passes25Plus = 0;
    s.Completions = 0;
    s.InterceptionsThrown = 0;
    s.TimesSacked = 0;
    s.PassAttempts = 0;
    s.BadPasses = 0;
  }
  if (s.KickReturnYardage > 4000 || s.KickReturnTouchdowns > 29) {
    s.KickReturns = 0;
    s.KickReturnTouchdowns = 0;
    s.KickReturnLong = 0;
    s.KickReturnYardage = 0;
  }
  if (s.PuntReturns > 255 || s.PuntReturnYards > 4000 || s.PuntReturnTouchdowns > 29) {
    s.PuntReturns = 0;
    s.PuntReturnTouchdowns = 0;
    s.PuntReturnLong = 0;
    s.PuntReturnYards = 0;
    s.FairCatches = 0;
  }
  if (s.InterceptionYards > 4000 || s.InterceptionTouchdowns > 10) {
    s.Interceptions = 0;
    s.InterceptionTouchdowns = 0;
    s.InterceptionLong = 0;
    s.InterceptionYards = 0;
  }
  const bool badDefence = s.Fumbles > 99 || s.FumblesRecovered > 19 || s.FumbleTouchdowns > 9 || s.Sacks > 99 ||
                          s.Hurries > 99 || s.Stuffs > 99 || s.PassesDefensed > 99;
  // A second, tighter limit for lines that got past the first rushing test. With 751 to 1000
  // attempts, the attempts, yards and touchdowns go, while the long run, first downs and 10-plus
  // runs stay.
  if (s.RushAttempts > 750) {
    s.RushAttempts = 0;
    s.RushYards = 0;
    s.RushTouchdowns = 0;
  }
  if (badDefence) {
    s.Tackles = 0;
    s.Fumbles = 0;
    s.FumblesRecovered = 0;
    s.FumbleTouchdowns = 0;
    s.Sacks = 0;
    s.Hurries = 0;
    s.Stuffs = 0;
    s.PassesDefensed = 0;
    s.ForcedFumbles = 0;
  }
  // Punting and place kicking count as one group, so an impossible punting figure also clears
  // field goals, extra points and two-point conversions.
  if (s.PuntYardage > 8000 || s.PuntLong > 99 || s.PuntsBlocked > 30 || s.FieldGoalsMade50Plus > 30) {
    s.PuntTouchbacks = 0;
    s.PuntsBlocked = 0;
    s.Punts = 0;
    s.PuntYardage = 0;
    s.PuntsReturned = 0;
    s.PuntReturnYardsAllowed = 0;
    s.PuntLong = 0;
    s.PuntsInside20 = 0;
    s.ExtraPointsAttempted = 0;
    s.ExtraPointsMade = 0;
    s.FieldGoalsAttempted = 0;
    s.FieldGoalsMade = 0;
    s.FieldGoalLong = 0;
    s.FieldGoalsMade40Plus = 0;
    s.FieldGoalsAttempted40Plus = 0;
    s.FieldGoalsMade50Plus = 0;
    s.FieldGoalsAttempted50Plus = 0;
    s.TwoPointConversionsMade = 0;
  }
}

// ---- SetRunningStyle ----------------------------------------------------------------------

// Backs whose running style is known from the record rather than the formula, keyed by the
// stored name ("Last,First", some also "Last, First").
struct NamedRunningStyle {
  std::string_view StoredName;
  char Style;
};
// No back is listed yet.
constexpr std::array<NamedRunningStyle, 0> kNamedRunningStyles{};

// Compares the full stored name exactly, so a name spelled both with and without the space needs
// two entries. A result of 0 tells SetRunningStyle to keep the style its formula found.
char NamedRunningStyleFor(const std::string& storedName) {
  for (const NamedRunningStyle& n : kNamedRunningStyles)
    if (n.StoredName == storedName) return n.Style;
  return 0;
}

// A return deduction from a back's weight: a fifth of the returns, at most 5, at least 1 once
// he has more than 2 returns.
double ReturnDeduction(double returns) {
  // 3 returns give 0.6, raised to 1; 12 give 2.4; 40 give 8, held at 5.
  double d = std::min(returns / 5.0, 5.0);
  if (returns > 2 && d < 1) d = 1;
  return d;
}

// ---- DeriveRatingsFromStats ---------------------------------------------------------------

// Rushing-to-passing ratio of the season against the reference era, raised to 1.2.
double EraRunFactor(const World& w, int year) {
  const double att = static_cast<double>(w.era.EraPassAttempts[1][year]);
  const double rush = static_cast<double>(w.era.EraRushAttempts[1][year]);
  if (att <= 0 || rush <= 0) return 1;  // era tables not built for this season
  // A season at the reference ratio gives 1 and a more run-minded one gives more: as many rushes
  // as passes gives about 1.33. The result is above 0, so callers can divide by it.
  return std::pow((rush / att) / 0.7904411764705882, 1.2);
}

// Builds a negative adjustment from carries per game, then bounds it by the player's average and
// workload. With E at 1, a back with 320 carries for 1280 yards in 16 games has c = 20, so K =
// 20/30 - 2, about -1.33. His ceiling is -1, so -1.33 stands.
double KeyedCorrectlyOf(const Slot& s, double E) {
  const StatLine& l = s.l1;
  const double c = l.Games > 0 ? static_cast<double>(l.RushAttempts) / l.Games : 0.0;
  double K = c / 30.0 - 2.0 / E;
  // Light use costs 0.1 for each step up to 10 he falls short of: 4 carries a game miss the steps
  // 5 to 10 and cost 0.6.
  for (int k = 1; k <= 10; ++k)
    if (c < k) K -= 0.1;
  double y = l.RushAttempts < 1 ? 0.0 : static_cast<double>(l.RushYards) / l.RushAttempts;
  if (y < 0) y = 0;
  const std::string off = s.Off();
  const double m = IsAnyOf(off, {"RB", "QB-RB"}) ? c + 1 : (off == "QB" ? c : c - 1);
  if (y + K <= -1) K = y - 1;
  // Keeps average plus adjustment from exceeding a limit that grows with carries per game, so a
  // high average on few carries can't count in full.
  if (y + K > m) K = m - y;
  // The ceiling rises with workload: -1.4 at 10 carries a game, -1.2 at 15 and -1 from 20 on. No
  // result is therefore above -1.
  double a;
  if (c >= 20) a = -1;
  else if (c >= 10) a = -1.4 + 0.04 * (c - 10);
  else if (c >= 3) a = -1.5;
  else if (c >= 2) a = -2;
  else a = -2.5;
  K = std::min(K, a);
  if (l.RushAttempts == 0) K = -5;
  if (std::fabs(K) >= 5) K = Int(K + 0.5);
  return K;
}

// A better catch rating and more yards per catch move the figure towards 0. Rating 8 with 49
// catches for 750 yards gives -22 + 6 = -16, and a WR's factor of 1.4 makes that -22.
long DoubleCoveredOf(const Slot& s) {
  const int catchRating = s.x.Receiving;
  long D = CLng((catchRating - 6) * 1.5 - 25);
  D = CLng(D + 0.4 * s.l1.ReceivingYards / (s.l1.Receptions + 1.0));
  // Without a catch rating the yards don't matter. This must come before the position factor,
  // which still applies: -35 becomes -56 for a back.
  if (catchRating == 0) D = -35;
  // Holds the figure at -15 or lower before scaling, so a WR ends no higher than -21.
  if (D >= -14) D = -15;
  const std::string off = s.Off();
  const double f = IsAnyOf(off, {"WR", "TE-WR"}) ? 1.4 : (off == "TE" ? 1.5 : 1.6);
  return CLng(D * f);
}

// Compares yards per catch with what the position would gain in that season, P being the season's
// yards per completion. Matching it gives 5; half as much again gives about 12.7, which is cut to
// 10.
int RacRatingOf(const Slot& s, double P) {
  const std::string off = s.Off();
  double u = 0;
  if (off == "RB") u = 0.7;
  else if (IsAnyOf(off, {"RB-WR", "QB-WR"})) u = 0.9;
  else if (off == "WR") u = 1.1;
  else if (IsAnyOf(off, {"TE", "HB", "TE-WR"})) u = 0.95;
  const int rec = s.l1.Receptions;
  long R = 0;
  // Positions without a share in u skip the formula, and get 1 if they caught anything.
  if (u > 0) {
    const double v = std::max(3.0, s.l1.ReceivingYards / (rec + 1.0));
    R = CLng(std::pow(v / (u * P), 2.3) * 5);
  }
  if (R < 1 && rec > 0) R = 1;
  AtMost(R, 10);
  if (s.x.Receiving < 4 && R > 8) R = 9;
  if (rec == 0) R = 0;
  AtLeast(R, 0);
  return static_cast<int>(R);
}

// Grades how far downfield a player catches, from 1 to 5, by comparing his yards per catch with
// the season's. For 50 catches, 800 yards and a long of 70, d = 765/51 = 15; with P at 12.5, T is
// 12 and q is 1.25, which is class 4. Position rules then adjust that class, and limits from the
// longest catch come last.
int DepthClassOf(const Slot& s, double P) {
  const StatLine& l = s.l1;
  const std::string off = s.Off();
  const int rec = l.Receptions;
  const int lng = l.ReceivingLong;
  const int tds = l.ReceivingTouchdowns;
  const double T = std::max(9.0, P - 0.5);
  // Taking out half of the longest catch stops one big play from carrying the average.
  const double d = rec > 0 ? (l.ReceivingYards - 0.5 * lng) / (rec + 1.0) : 0.0;
  const double t = rec >= 10 ? static_cast<double>(tds) / rec : 0.0;
  const double q = d / T;
  int k;
  if (q >= 1.2) {
    k = 4;
    // Class 5 needs a catch of at least 50 yards, plus either a touchdown on more than one catch
    // in ten, or on more than one in twenty with a still higher average.
    if ((q >= 1.3 && t > 0.1 && lng > 49) || (t > 0.05 && q >= 1.4 && lng > 49)) k = 5;
  } else if (q >= 1) {
    k = 3;
    if (q >= 1.05 && t > 0.05 && tds > 4 && lng > 49) k = 4;
  } else if (q >= 0.8) {
    k = 2;
  } else {
    k = 1;
  }
  // Few catches say little about a back's depth, so the limits tighten as the count falls, down to
  // class 1 below 5 catches.
  if (IsAnyOf(off, {"RB", "QB-RB"})) {
    if (rec < 40 || q < 1) AtMost(k, 3);
    if (rec < 10) AtMost(k, 2);
    if (rec < 5) k = 1;
  }
  if (IsAnyOf(off, {"WR", "TE-WR"})) AtLeast(k, 2);
  // The suffix test also takes in mixed codes such as RB-WR and QB-WR, not just the pure
  // receivers.
  if (EndsWith(off, "WR") && k < 3 && (q > 0.85 || lng > 29)) k = 3;
  if (!IsAnyOf(off, {"RB", "HB", "RB-WR"})) {
    if (IsAnyOf(off, {"TE", "WR", "TE-WR"})) {
      AtLeast(k, 3);
      if (k < 4 && EndsWith(off, "WR") && d > 1.1 * T && lng > 39) k = 4;
    }
  } else if (l.YardsAfterCatch / (rec + 0.1) > 10) {
    AtMost(k, 3);
  }
  // These limits come after the position minimums and can undo them: a WR raised to 3 whose
  // longest catch is 20 yards ends at 2 when q is below 1.1.
  if (lng < 35 && q < 1.2) AtMost(k, 3);
  if (lng < 25 && q < 1.1) AtMost(k, 2);
  if (lng < 50) AtMost(k, 4);
  return std::clamp(k, 1, 5);
}

// The result indexes the era tables, so a code outside 70 to 200 (1920 to 2050) must be replaced.
// An unset code of 0 would mean 1850 and takes the fallback.
int SeasonForDerivation(int code, int fallback) {
  const int y = code + kSeasonCodeBase;
  return (y < 1920 || y > 2050) ? fallback : y;
}

// Fills the values for all slots without asking whose team the player is on, so empty slots also
// get defined figures.
void DeriveForSide(World& w, Side& side) {
  side.KeyedCorrectly.Clear();
  side.DoubleCoveredPct.Clear();
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    Slot s(side, i);
    const double E = EraRunFactor(w, SeasonForDerivation(s.l1.SeasonYearCode, 2011));
    side.KeyedCorrectly[i] = -10;
    side.DoubleCoveredPct[i] = -50;
    side.WorkhorseBonus[i] = 0;
    const double c = s.l1.Games > 0 ? static_cast<double>(s.l1.RushAttempts) / s.l1.Games : 0.0;
    // The bonus jumps from 0 to 0.1 at 10 carries a game and then grows: with E at 1, 20 carries
    // give 10/40 + 0.1 = 0.35.
    if (c >= 10) side.WorkhorseBonus[i] = std::pow(E, 1.2) * (c - 10) / 40 + 0.1;
    side.KeyedCorrectly[i] = KeyedCorrectlyOf(s, E);
    side.DoubleCoveredPct[i] = DoubleCoveredOf(s);
    // Both receiving figures are measured against the player's own season, not the team's.
    const double P = w.era.EraYardsPerCompletion[1][SeasonForDerivation(s.l1.SeasonYearCode, 2008)];
    side.ReceivingRacRating[i] = RacRatingOf(s, P);
    side.ReceiverDepthClass[i] = DepthClassOf(s, P);
  }
}

bool IsOffensiveLineman(const std::string& pos) { return IsAnyOf(pos, {"G", "T", "C", "OL", "G-T", "C-G", "C-T"}); }

}  // namespace

void CheckPlayerRecordRanges(World& w) {
  Slot s = CurrentSlot(w);
  // An impossible depth is cleared, not cut to 10, so it can't pass for a real place on the chart.
  for (U8* depth : {&s.r.DepthQB, &s.r.DepthRB, &s.r.DepthRB2, &s.r.DepthWR, &s.r.DepthTE})
    if (*depth > 10) *depth = 0;
  // Codes up to 70 mean 1920 or earlier and are taken as unset. The replacement relies on a
  // plausible year in the team header, which SetSideSeasonFigures enforces.
  if (s.l1.SeasonYearCode <= 70) s.l1.SeasonYearCode = s.side.SideTeamHeader.SeasonYear - kSeasonCodeBase;
  // The group check doesn't test forced fumbles, so they are tested here and a bad count costs
  // only itself.
  for (StatLine* line : {&s.l1, &s.l2})
    if (line->ForcedFumbles > 30) line->ForcedFumbles = 0;
  CheckLineGroups(s.l1);
  CheckLineGroups(s.l2);

  StatLine& l = s.l1;
  // Must follow the group checks, so that figures just wiped don't count as proof that he played.
  // Without a game his per-game workload would be taken as 0.
  if (l.Games == 0 && (l.RushAttempts > 0 || l.Receptions > 0 || l.PassAttempts > 0 || l.Tackles > 0 ||
                       l.Interceptions > 0 || l.KickReturns > 0 || l.PuntReturns > 0))
    l.Games = 1;
  // In a 16-game season durability class 3 gives 13 games and class 5 all 16. Outside classes 1 to
  // 5 the stored count stays.
  if (l.Games >= 21) {
    static constexpr int kShortBy[] = {0, 7, 5, 3, 1, 0};  // by durability class 1..5
    const int cls = s.p.DurabilityScale5;
    // A side whose season figures are not set yet could give no games at all; a player
    // with statistics has played at least one.
    if (cls >= 1 && cls <= 5) l.Games = std::max(1, s.side.SideSeasonGames - kShortBy[cls]);
  }
}

void SetUsageClassFromStats(World& w) {
  Slot s = CurrentSlot(w);
  const bool college = IsCollegeTeam(s.side);
  const double x = college ? 0.7 : 1.0;
  const StatLine& l = s.l1;
  // The class is kept as a character code: 99, 100 and 101 are "c", "d" and "e".
  s.r.UsageClass = 100;
  if (l.Games == 0) return;
  const double g = l.Games;
  // Both the season total and the per-game rate must be reached, so a few big games aren't enough.
  // For college teams only the totals shrink, for example from 150 carries to 105.
  if ((l.PassAttempts >= 200 * x && l.PassAttempts / g >= 25) || (l.RushAttempts >= 150 * x && l.RushAttempts / g >= 15) ||
      (l.Receptions >= 50 * x && l.Receptions / g >= 6) || (l.Tackles >= 50 * x && l.Tackles / g >= 9))
    s.r.UsageClass = 101;
  // From 2021 on, snap counts replace the workload test, whose result is dropped. 1000 plays in 16
  // games make about 62.6 a game and give 101. A player with neither an offensive nor a defensive
  // position stays at 100.
  if (l.SeasonYearCode > 170 && !college) {
    s.r.UsageClass = 100;
    if (s.Off().empty() && s.Def().empty()) return;
    const double games = std::max(1, static_cast<int>(l.Games));
    const double p =
        (s.u.RealOffensivePlays + s.u.RealDefensivePlays + s.r.RealSpecialTeamsPlays + 1.0) / games;
    if (games >= 3 && p > 60) s.r.UsageClass = 101;
    if (p < 40) s.r.UsageClass = 99;
  }
}

void SetRunningStyle(World& w) {
  Slot s = CurrentSlot(w);
  // Stamped before the build is checked, so a player without height or weight is marked too, but
  // keeps the style he had.
  s.u.RunningStyleMarker = 11;
  if (s.u.HeightFeet == 0 || s.u.Weight == 0) return;
  const StatLine& l = s.l1;
  const std::string off = s.Off();
  std::string code = "O";
  if (StartsWith(off, "RB") && s.u.HeightFeet > 4 && s.u.Weight > 100) {
    code = "B";
    const double Y = s.Season();
    const double H = s.u.HeightFeet * 12 + s.u.HeightInches;
    // The limits move apart by a quarter pound a year from 1975: in 2015 a back of 72 inches needs
    // 230 for "I" and at most 177 for "O".
    const double heavy = 220 + (Y - 1975) * 0.25;
    const double light = 190 - (Y - 1975) * 0.25;
    double W = s.u.Weight;
    double punt = ReturnDeduction(l.PuntReturns);
    // For a regular runner, punt returns say less about his build, so they count half.
    if (l.RushAttempts / (l.Games + 0.01) > 10) punt /= 2;
    W -= punt;
    W -= ReturnDeduction(l.KickReturns);
    // Blocking makes him play heavier, by 6 pounds at a rating of 5, while every 7 catches take
    // one off.
    if (s.x.RunBlock > 2) W += s.x.RunBlock * 2 - 4;
    W -= Int(l.Receptions / 7.0);
    if (l.Receptions > 19 && W > 220 && l.KickReturns / 2.0 + l.PuntReturns / 2.0 >= 5) W -= 5;
    if (W >= heavy + (H - 72)) code = "I";
    if (W <= light - (H - 69)) code = "O";
    // Uses his real weight, not the adjusted W, so blocking credit alone can't make a back under
    // 230 an "I".
    if (code == "I" && s.u.Weight < 230 && H >= 65) code = "B";
    if (const char named = NamedRunningStyleFor(s.p.FullName.GetRightTrimmed())) code = std::string(1, named);
  }
  if (StartsWith(off, "QB")) {
    code = "B";
    const double r = l.RushAttempts / (l.PassAttempts + 0.01);
    const double a = l.RushYards / (l.RushAttempts + 0.1);
    // "Q" marks a passer who seldom runs and gains little. The rarer his runs, the higher the
    // average allowed: 30 runs for 60 yards beside 500 passes give 0.06 and 2.0, hence "Q".
    if ((r < 0.15 && a < 2.5) || (r < 0.1 && a < 3) || (r < 0.05 && a < 3.5)) code = "Q";
  }
  s.p.RushingStyle = code;
}

void DeriveRatingsFromStats(World& w) {
  const bool board = w.windows.PlayAnalysisFromMenu == 1 && !GameInProgress(w) && w.windows.PlayAnalysisBoardShown;
  const int first = board ? 3 : 1;
  DeriveForSide(w, w.sides[first]);
  DeriveForSide(w, w.sides[first + 1]);
}

void SetPenaltyRatingFromPlays(World& w) {
  Slot s = CurrentSlot(w);
  double p = s.u.RealOffensivePlays + s.u.RealDefensivePlays + 1.0;
  // Linemen are allowed more penalties by counting their plays 1.4 times. 5 penalties in 699 plays
  // give 0.0071 and a "-", but 0.0051 and a blank for a lineman.
  if (IsOffensiveLineman(s.Off())) p *= 1.4;
  s.p.PenaltyRating = "";
  if (!(p > 0)) return;
  const double r = s.u.RealPenalties / p;
  // A "+" takes a long record: 500 plays at a very low rate, or 300 without a penalty. Below 200
  // plays a single penalty is enough for "-".
  if (p >= 200) {
    if (r <= 0.0015 && (p >= 500 || (r == 0 && p >= 300))) s.p.PenaltyRating = "+";
    if (r > 0.006) s.p.PenaltyRating = "-";
  } else if (p >= 100) {
    if (r > 0.005) s.p.PenaltyRating = "-";
  } else if (r > 0.002) {
    s.p.PenaltyRating = "-";
  }
}

void RateBacksFromStats(World& w) {
  Slot s = CurrentSlot(w);
  const StatLine& l = s.l1;
  const std::string off = s.Off();
  const double A = l.RushAttempts;
  const double y = l.RushYards / (A + 0.001);
  const double sr = l.RushTouchdowns / (A + 0.01);
  const int tds = l.RushTouchdowns;
  const double ten = l.Rushes10Plus;
  const int L = l.RushLong;

  // Short yardage.
  int S = 1;
  if (off == "RB") S = 6;
  else if (off == "QB") S = 3;
  else if (off == "RB-WR") {
    S = 2;
    const double ratio = A / (l.Receptions + 1.0);
    if (A > 4 && ratio > 0.2) S = 3;
    if (A > 9 && ratio > 0.2) S = 4;
    if (A > 49) S = 5;
    if (A > 99) S = 6;
  }
  if (A > 99 && tds > 6 && (sr >= 0.07 || (tds > 9 && sr >= 0.04))) ++S;
  const int z = l.NonPositiveRuns;
  // The share of runs that gained ground. A count of 0 is taken as not recorded: it earns no
  // adjustment, but u stays 0 and so meets the u < 0.8 limit below.
  const double u = (z > 0 && A > 0) ? (A - z) / A : 0.0;
  if (z > 0) {
    if (off != "QB") {
      if (u >= 0.88) S += 3;
      else if (u >= 0.85) S += 2;
      else if (u >= 0.82) S += 1;
      else if (u < 0.72) S -= 3;
      else if (u < 0.75) S -= 2;
      else if (u < 0.78) S -= 1;
    } else {
      if (u >= 0.7) S += 3;
      else if (u >= 0.6) S += 2;
      else if (u >= 0.5) S += 1;
      else if (u < 0.4) S -= 3;
    }
  }
  if (A < 30) AtMost(S, 9);
  if (A < 10) AtMost(S, 8);
  if (IsAnyOf(off, {"RB", "QB-RB"})) AtLeast(S, 3);
  else if (off == "RB-WR") AtLeast(S, 2);
  else if (off == "QB") AtMost(S, 5);
  else S = 1;
  if (sr < 0.01) AtMost(S, 7);
  else if (sr < 0.02) AtMost(S, 8);
  else if (sr < 0.03) AtMost(S, 9);
  if ((u >= 0.85 && tds > 9) || (u >= 0.8 && tds > 14)) S = 10;
  if (y >= 4 && A > 19 && u >= 0.75) AtLeast(S, 6);
  if (A < 6) AtMost(S, 5);
  if (A < 4) AtMost(S, 4);
  if (u < 0.8 && sr < 0.03) AtMost(S, 5);
  // Comes after the small-sample limits on purpose of order: a RB held to 4 for having 3 carries
  // still ends at 5.
  if ((StartsWith(off, "RB") || off == "HB") && S <= 4) S = 5;
  S = std::clamp(S, 1, 10);
  s.r.ShortYardage = S;
  // Folds the ten steps into five by pairs: 7 and 8 become 4, 9 and 10 become 5.
  s.p.ShortYardageScale5 = Int(S / 2.0 + 0.5);

  // Breakaway.
  int B = off == "RB" ? 6 : 1;
  // The three tests add up: 5.2 yards a carry on 150 carries with a long of 60 passes them all and
  // earns 3.
  if (y > 5 && A > 100 && L > 49) ++B;
  if (y > 4.6 && A > 50 && L > 49) ++B;
  if (y > 4.2 && A > 50 && L > 29) ++B;
  if (tds > 0 && A > 29) {
    if (sr < 0.02) --B;
    if (sr > 0.06) ++B;
  }
  // Long runs weigh far more than 10-yard ones: 20 of 10-plus, 5 of 25-plus and 1 of 50-plus on
  // 200 carries give 90/200 = 0.45.
  const double wr = (ten + 10.0 * l.Rushes25Plus + 20.0 * l.Rushes50Plus) / (A + 0.001);
  const std::string kind = TeamKind(s.side);
  if (l.SeasonYearCode > 170 && (kind == "P" || kind == "D")) {
    if (A > 29) {
      if (wr >= 0.6) B += 4;
      else if (wr >= 0.5) B += 3;
      else if (wr >= 0.4) B += 2;
      else if (wr >= 0.3) B += 1;
      else if (wr < 0.1) B -= 2;
      else if (wr < 0.2) B -= 1;
    }
    if (A > 24) {
      const double e = w.era.EraRushingAverage[1][EraYear(s.Season())];
      if (wr >= 0.4 && y >= e + 0.5) ++B;
      if (y < e - 0.5) --B;
      if (y < e - 1) --B;
      if (A > 99 && wr >= 0.55 && y >= e + 0.5) ++B;
    }
  }
  // Receivers start at 1 and carry seldom, so their average sets a minimum; the steps above 7 also
  // need a run of at least 10 yards.
  if (EndsWith(off, "WR") && A > 0) {
    AtLeast(B, 2);
    if (A > 2) AtLeast(B, 3);
    if (A > 4) AtLeast(B, 4);
    if (y >= 4) AtLeast(B, 5);
    if (y >= 5) AtLeast(B, 6);
    if (y >= 6) AtLeast(B, 7);
    if (L > 9) {
      if (y >= 5) AtLeast(B, 6);
      if (y >= 7) AtLeast(B, 7);
      if (y >= 9) AtLeast(B, 9);
      if (y >= 12) AtLeast(B, 10);
    }
  }
  if (off == "RB") {
    if (A < 20) AtMost(B, 8);
    if (A < 30) AtMost(B, 9);
    if (A < 6) AtMost(B, 5);
    if (A < 3) AtMost(B, 4);
    if (A > 9) AtLeast(B, 4);
  }
  if (A > 29) {
    if (wr > 0.7) AtLeast(B, 10);
    if (wr > 0.6) AtLeast(B, 9);
  }
  if (ten > 0) AtLeast(B, 2);
  if (ten > 4) AtLeast(B, 3);
  const double tenRate = ten / (A + 0.001);
  // Few 10-yard runs cut back what was earned so far: 7 in 200 carries allow at most 5. The
  // minimums for the longest run follow and win, so a 55-yard run brings him back to 6.
  if (tenRate < 0.04) AtMost(B, 5);
  else if (tenRate < 0.07) AtMost(B, 6);
  if (y >= 4.5 && L > 29 && A > 9) AtLeast(B, 5);
  if (y >= 5 && L > 29 && A > 9) AtLeast(B, 6);
  if (L > 49) AtLeast(B, 6);
  else if (L > 39) AtLeast(B, 5);
  else if (L > 29) AtLeast(B, 4);
  else if (L > 19) AtLeast(B, 3);
  if (A < 30 && L > 49) AtLeast(B, 9);
  s.r.Breakaway = std::clamp(B, 1, 10);
}

}  // namespace tf
