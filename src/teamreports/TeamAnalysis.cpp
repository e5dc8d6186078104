// The team reports' analyses: the quarterback, receiving and rushing analyses by split, the
// offensive analysis of the real-life season, the formation strengths of the lineups, the depth
// charts and the blocking and penalty lists of the team in side 1.

#include <cmath>

#include "data/PasserRating.h"
#include "game/rosters/Lineups.h"
#include "support/Numbers.h"
#include "support/Sort.h"
#include "teamreports/ReportFigures.h"
#include "teamreports/TeamReportWriters.h"

namespace tf {

using namespace teamreports;

namespace {

// Prints team report pages for side 1 from figures already held in the world, writing them line by
// line to the report writer. The split analyses sort the roster slots by a season figure, skip
// players who do not qualify, then print a block of split rows and a totals row. The formation
// analysis instead feeds one lineup slot at a time through shared scratch fields to the rating
// routines and adds up what they leave there. The blocking and penalty lists depend on the scratch
// StatLineMode that is set when they are called.
constexpr const char* kPassSplits[] = {"Screen", "Short", "Medium", "Long", "Bomb", "Misc", "3rd Down", "4th Qtr"};
// Split k of a rushing record takes label k - 1, so the order here must follow the record's split
// numbers 1 to 7.
constexpr const char* kRunKinds[] = {"Dive", "Draw", "Trap", "Off Tackle", "Sweep", "Pitch", "Misc"};

// A ratio rounded to one decimal, halves up; 0 without a divisor.
double Tenth(double a, double b) { return b == 0 ? 0.0 : Int(a / b * 10 + 0.5) / 10; }
// The width sets the column, so a row stays under its heading as long as no figure outgrows its
// width.
std::string Cell(double v, const char* pattern, long width) { return RightAlign(Format(v, pattern), width); }

// A split's passer rating: the four standard parts, each within 0..2.375.
double SplitRating(double attempts, double completions, double yards, double touchdowns, double interceptions) {
  // Without this return the divisions by attempts below would have a zero divisor.
  if (attempts == 0) return 0;
  const auto clamp = [](double v) { return std::min(std::max(v, 0.0), 2.375); };
  // Worked through with 20 of 30 for 250 yards, 2 touchdowns and 1 interception: the parts are
  // 1.833, 1.333, 1.542 and 1.333, together 6.042, which gives 100.7. With all four parts at their
  // 2.375 limit the result is 158.3.
  const double a = clamp((completions / attempts * 100 - 30) / 20);
  const double b = clamp(touchdowns / attempts * 100 * 0.2);
  const double c = clamp((9.5 - interceptions / attempts * 100) / 4);
  const double d = clamp((yards / attempts - 3) / 4);
  return std::max(Int((a + b + c + d) * 100 / 6 * 10 + 0.5) / 10, 0.0);
}

// Slots 1..100 ordered descending by a key with the reports' exchange sort.
template <typename Key>
std::vector<int> AllSlotsBy(Key key) {
  std::vector<int> slots;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) slots.push_back(slot);
  // The bounds are inclusive positions in the vector, counted from 0, while the values being
  // sorted are slot numbers counted from 1.
  ExchangeSortBy(slots, 0, kPlayersPerTeam - 1, key, SortOrder::Descending);
  return slots;
}

// The heading of a player's block of a split analysis.
void PlayerHeading(World& w, ReportWriter& out, int slot, const char* heading) {
  out.Print({" " + w.sides[1].Players[slot].ShortName.Get(), Tab{14}, heading});
  // The mode stays at 2 after the block is printed. It matches the index 2 with which the split
  // analyses read their stat lines and split records.
  w.scratch.StatLineMode = 2;
}

// The offensive analysis' report position: the offensive, else the special-teams, else the
// defensive code (trimmed).
std::string ReportPosition(const PlayerRecord& p) {
  // Trimming comes before the empty test, so a field holding nothing but blanks also falls through
  // to the next code.
  std::string pos = Trim(p.OffPosition.Get());
  if (pos.empty()) pos = Trim(p.StPosition.Get());
  if (pos.empty()) pos = Trim(p.DefPosition.Get());
  return pos;
}

// Added to a yardage or reception count, the offset groups a descending list by position and
// orders it by the figure inside each group. A back with 900 yards gets 18900 and a quarterback
// with 400 gets 3400. The groups are 3000 apart, so they stay separate while the figure is within
// 0 to 2999. A code not named here gets 0 and sorts behind the rest.
double PositionOffset(const std::string& offensive) {
  if (offensive == "RB") return 18000;
  if (offensive == "RB-WR") return 15000;
  if (offensive == "WR") return 12000;
  if (offensive == "TE-WR") return 9000;
  if (offensive == "TE" || offensive == "HB") return 6000;
  if (offensive == "QB") return 3000;
  return 0;
}

// These three tests compare the whole trimmed code. A position that matches none of them gets no
// position-specific reduction in the formation analysis.
bool IsLineman(const std::string& p) { return p == "DL" || p == "DE" || p == "DT"; }
// The mixed code DE-LB counts as a linebacker here and not as a lineman, which decides the set of
// reductions it gets.
bool IsLinebacker(const std::string& p) { return p == "DE-LB" || p == "ILB" || p == "OLB" || p == "LB"; }
bool IsBack(const std::string& p) { return p == "S" || p == "CB" || p == "DB"; }
// x 0.75 to the nearest whole number, halves to even.
double ThreeQuarters(double v) { return Round(v * 0.75); }

}  // namespace

// Gives the slots in ascending order, unsorted by figures. Modes other than 2 and 3 give an empty
// list, so a caller looping over the result indexes PassingSplits with 2 or 3 only.
std::vector<int> BlockingSheetPlayers(const World& w) {
  std::vector<int> slots;
  const int line = w.scratch.StatLineMode;
  if (line < 2 || line > 3) return slots;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const PassingSplitsRecord& s = w.sides[1].PassingSplits[line][slot];
    // Widening the first field makes the whole sum a long. A player whose three figures add up to
    // zero is left out.
    if (OnShownTeam(w, slot) && long{s.BadRuns} + s.BigHoles + s.SacksAllowed != 0) slots.push_back(slot);
  }
  return slots;
}

// Uses the same mode limits as the blocking list, but tests the number of penalties alone; the
// yardage plays no part in the choice.
std::vector<int> PenaltySheetPlayers(const World& w) {
  std::vector<int> slots;
  const int line = w.scratch.StatLineMode;
  if (line < 2 || line > 3) return slots;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
    if (OnShownTeam(w, slot) && w.sides[1].PassingSplits[line][slot].Penalties != 0) slots.push_back(slot);
  return slots;
}

// ---- Split analyses -----------------------------------------------------------------------------

void QBANALYSISREPORT(World& w, ReportWriter& out) {
  const Side& side = w.sides[1];
  // The heading lines up with the cell widths in the row lambda: 3, 4, 6, 5, 5, 4, 6, 5, 4, 6 and
  // 6. A change to a width needs the same change here.
  const char* heading = "Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate";
  out.Print({TeamReportTitle(w) + " Quarterback Analysis"});
  out.EndLine();
  const std::vector<int> order = AllSlotsBy([&side](int slot) { return static_cast<double>(side.StatLines[2][slot].PassAttempts); });
  const auto row = [&out](const std::string& label, double att, double cmp, double yds, double ints, double sacks,
                          double tds, double rating) {
    // The average after the yards is per completion, not per attempt: 250 yards on 20 completions
    // print as 12.5. Tenth turns a split without attempts or completions into 0.0.
    out.Print({label, Tab{14}, Cell(att, "##0", 3), Cell(cmp, "##0", 4), Cell(Tenth(cmp * 100, att), "##0.0", 6),
               Cell(yds, "###0", 5), Cell(Tenth(yds, cmp), "##0.0", 5), Cell(ints, "#0", 4),
               Cell(Tenth(ints * 100, att), "##0.0", 6), Cell(sacks, "##0", 5), Cell(tds, "#0", 4),
               Cell(Tenth(tds * 100, att), "##0.0", 6), Cell(rating, "##0.0", 6)});
  };
  for (int slot : order) {
    // Filtering after the sort keeps the order by attempts. There is no test for attempts, so a
    // quarterback on the shown team who has not thrown still gets a block of zeros.
    if (!OnShownTeam(w, slot) || Trim(side.Players[slot].OffPosition.Get()) != "QB") continue;
    PlayerHeading(w, out, slot, heading);
    const PassingSplitsRecord& s = side.PassingSplits[2][slot];
    // Splits count from 1 in the record and from 0 in the label table, hence k - 1.
    for (int k = 1; k <= 8; ++k) {
      const double att = s.SplitPassAttempts[k], cmp = s.SplitCompletions[k], yds = s.SplitPassingYards[k];
      const double tds = s.SplitPassingTouchdowns[k], ints = s.SplitInterceptionsThrown[k];
      row(std::string(" ") + kPassSplits[k - 1], att, cmp, yds, ints, s.SplitTimesSacked[k], tds,
          SplitRating(att, cmp, yds, tds, ints));
    }
    // The totals come from the season stat line and are not added up from the eight splits.
    const StatLine& l = side.StatLines[2][slot];
    // PasserRating takes no player argument, so side, slot and mode must be in scratch before the
    // call. Its result is read from CalcValue straight afterwards, before another routine can
    // reuse that field.
    w.scratch.LoopSide = 1;
    w.scratch.PlayerIndex = slot;
    w.scratch.StatLineMode = 2;
    PasserRating(w);
    row(" Totals", l.PassAttempts, l.Completions, l.PassingYards, l.InterceptionsThrown, l.TimesSacked,
        l.PassingTouchdowns, w.scratch.CalcValue);
    out.EndLine();
  }
}

void RecANALYSISREPORT(World& w, ReportWriter& out) {
  const Side& side = w.sides[1];
  out.Print({TeamReportTitle(w) + " Receiving Analysis"});
  out.EndLine();
  const std::vector<int> order = AllSlotsBy([&side](int slot) { return static_cast<double>(side.StatLines[2][slot].Receptions); });
  // The att column receives targets, so C% is the share of targets caught: 45 receptions on 60
  // targets give 75.0.
  const auto row = [&out](const std::string& label, double rec, double att, double yds, double tds) {
    out.Print({label, Tab{14}, Cell(rec, "##0", 3), Cell(att, "##0", 4), Cell(Tenth(rec * 100, att), "##0.0", 6),
               Cell(yds, "###0", 5), Cell(Tenth(yds, rec), "##0.0", 5), Cell(tds, "#0", 4)});
  };
  for (int slot : order) {
    // The test is on targets, so a player who was thrown to but caught nothing is still listed,
    // with 0.0 for both ratios.
    if (!OnShownTeam(w, slot) || side.StatLines[2][slot].Targets <= 0) continue;
    PlayerHeading(w, out, slot, "Rec Att    C%  Yds  Ave  TD");
    const RushReceiveSplitsRecord& s = side.RushReceiveSplits[2][slot];
    for (int k = 1; k <= 8; ++k)
      row(std::string(" ") + kPassSplits[k - 1], s.SplitReceptions[k], s.SplitTargets[k], s.SplitReceivingYards[k],
          s.SplitReceivingTouchdowns[k]);
    // As with the quarterbacks, the totals row reads the season line instead of summing the
    // splits.
    const StatLine& l = side.StatLines[2][slot];
    row(" Totals", l.Receptions, l.Targets, l.ReceivingYards, l.ReceivingTouchdowns);
    out.EndLine();
  }
}

void RunAnalysisReport(World& w, ReportWriter& out) {
  const Side& side = w.sides[1];
  out.Print({TeamReportTitle(w) + " Rushing Analysis"});
  out.EndLine();
  // Ordering is by yards, so a player with negative yardage comes after those with none.
  const std::vector<int> order = AllSlotsBy([&side](int slot) { return static_cast<double>(side.StatLines[2][slot].RushYards); });
  const auto row = [&out](const std::string& label, double att, double yds, double gains, double tds) {
    // Gain% is the number of gains per hundred attempts; 12 gains on 30 attempts print as 40.0.
    out.Print({label, Tab{14}, Cell(att, "##0", 3), Cell(yds, "###0", 5), Cell(Tenth(yds, att), "##0.0", 6),
               Cell(Tenth(gains * 100, att), "##0.0", 7), Cell(tds, "#0", 4)});
  };
  for (int slot : order) {
    if (!OnShownTeam(w, slot) || side.StatLines[2][slot].RushAttempts <= 0) continue;
    PlayerHeading(w, out, slot, "Att Yards  Ave  Gain%  TD");
    const RushReceiveSplitsRecord& s = side.RushReceiveSplits[2][slot];
    // Gains are summed over the seven run kinds for the totals row, whose other figures come from
    // the season stat line.
    double gains = 0;
    for (int k = 1; k <= 7; ++k) {
      row(std::string(" ") + kRunKinds[k - 1], s.SplitRushAttempts[k], s.SplitRushYards[k], s.SplitRushGains[k],
          s.SplitRushTouchdowns[k]);
      gains += s.SplitRushGains[k];
    }
    const StatLine& l = side.StatLines[2][slot];
    row(" Totals", l.RushAttempts, l.RushYards, gains, l.RushTouchdowns);
    out.EndLine();
  }
}

// ---- The offensive analysis ----------------------------------------------------------------------

void OffenseAnalysisReport(World& w, ReportWriter& out) {
  const Side& side = w.sides[1];
  const auto real = [&side](int slot) -> const StatLine& { return side.StatLines[1][slot]; };
  out.Print({TeamReportTitle(w) + " Offensive Analysis(Real)"});
  // Shared by both tables: take decides who qualifies and key decides the order. A player without
  // any position code is dropped. The size is made signed before 1 is subtracted, so an empty list
  // gives an upper bound of -1 rather than a huge unsigned number.
  const auto candidates = [&](auto take, auto key) {
    std::vector<int> slots;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
      if (OnShownTeam(w, slot) && take(slot) && !ReportPosition(side.Players[slot]).empty()) slots.push_back(slot);
    ExchangeSortBy(slots, 0, static_cast<long>(slots.size()) - 1, key, SortOrder::Descending);
    return slots;
  };
  // The offset looks at the offensive code alone, while the printed position can fall back to the
  // other two. A player shown with a defensive or special-teams code therefore gets offset 0 and
  // sorts with the last group.
  const auto offset = [&side](int slot) { return PositionOffset(Trim(side.Players[slot].OffPosition.Get())); };
  // A player with no games recorded gets 0.0 here instead of a division by zero.
  const auto perGame = [&real](double figure, int slot) {
    return Format(real(slot).Games == 0 ? 0.0 : figure / real(slot).Games, "#0.0");
  };
  const auto name = [&side](int slot) {
    return LeftAlign(ReportPosition(side.Players[slot]), 3) + " " + side.PlayerLastName[slot] + "," +
           side.PlayerFirstName[slot];
  };

  out.EndLine();
  out.Print({Tab{7}, "Rushing", Tab{28}, "Att  Yds Lg  Ave Td   Type Short Break   Key  Att/G"});
  // The key is position offset plus yards, so the table reads as position groups, each by rushing
  // yards.
  const std::vector<int> runners = candidates([&](int slot) { return real(slot).RushAttempts > 0; },
                                              [&](int slot) { return offset(slot) + real(slot).RushYards; });
  for (int slot : runners) {
    const StatLine& l = real(slot);
    const PlayerRecord& p = side.Players[slot];
    const std::string style = p.RushingStyle.Get();
    std::string type;
    if (style == "I") type = "  In";
    else if (style == "O") type = " Out";
    else if (style == "Q") type = "  QB";
    else if (style == "B") type = "Both";
    const PlayerRatingsRecord& r = side.PlayerRatings[slot];
    out.Print({name(slot), Tab{27}, RightAlign(TrimStr(static_cast<long>(l.RushAttempts)), 4),
               RightAlign(TrimStr(static_cast<long>(l.RushYards)), 5), RightAlign(TrimStr(static_cast<long>(l.RushLong)), 3),
               RightAlign(Format(l.RushAttempts == 0 ? 0.0 : static_cast<double>(l.RushYards) / l.RushAttempts, "#0.0"), 5),
               RightAlign(TrimStr(static_cast<long>(l.RushTouchdowns)), 3), "   " + type, "   " + TrimStr(static_cast<long>(r.ShortYardage)),
               "     " + TrimStr(static_cast<long>(r.Breakaway)), "   " + RightAlign(Format(side.KeyedCorrectly[slot], "#0.0"), 5),
               "  " + RightAlign(perGame(l.RushAttempts, slot), 5)});
  }

  out.EndLine();
  out.Print({Tab{7}, "Receiving", Tab{28}, " No  Yds Lg  Ave Td   Rate  Doubled   No/G"});
  const std::vector<int> receivers = candidates([&](int slot) { return real(slot).Receptions != 0; },
                                                [&](int slot) { return offset(slot) + real(slot).Receptions; });
  for (int slot : receivers) {
    const StatLine& l = real(slot);
    const long catching = side.PlayerExtras[slot].Receiving;
    // Each form is three characters wide for ratings from 0 up: 12 becomes 10+, while 10 and 7 are
    // padded on the left.
    const std::string rating = catching > 10 ? "10+" : (catching == 10 ? " 10" : "  " + TrimStr(catching));
    out.Print({name(slot), Tab{27}, RightAlign(TrimStr(static_cast<long>(l.Receptions)), 4),
               RightAlign(TrimStr(static_cast<long>(l.ReceivingYards)), 5),
               RightAlign(TrimStr(static_cast<long>(l.ReceivingLong)), 3),
               RightAlign(Format(l.Receptions == 0 ? 0.0 : static_cast<double>(l.ReceivingYards) / l.Receptions, "#0.0"), 5),
               RightAlign(TrimStr(static_cast<long>(l.ReceivingTouchdowns)), 3), "   " + rating, " ",
               "   " + RightAlign(Format(static_cast<double>(side.DoubleCoveredPct[slot]), "#0.0"), 5), " ",
               "  " + RightAlign(perGame(l.Receptions, slot), 5)});
  }
}

// ---- The formation analysis ----------------------------------------------------------------------

void FormationAnalysisReport(World& w, ReportWriter& out) {
  Scratch& s = w.scratch;
  // LoadSideLineups is given no side, so LoopSide has to be set first. The side's lineups are read
  // only after that load.
  s.LoopSide = 1;
  LoadSideLineups(w);
  const Side& side = w.sides[1];
  const FormationTables& f = w.program.Formations;
  const int team = side.SideTeamNumber;
  out.Print({TeamReportTitle(w) + " Formation Analysis"});
  out.EndLine();

  out.Print({"Offense", Tab{17}, "Run Block  Pass Block"});
  for (int lineup = 1; lineup <= 13; ++lineup) {
    double runLine = 0, runTotal = 0, passLine = 0, passTotal = 0;
    for (int slot = 1; slot <= 11; ++slot) {
      const int player = side.OffenseLineups[lineup][slot];
      // A 0 marks an empty lineup place. It adds nothing to the sums and must be skipped before
      // the number is used as a player index.
      if (player == 0) continue;
      // These scratch fields are the inputs of ComputeBlockerRatings, which leaves its results in
      // EffectiveRunRating and EffectivePassRating. They must be set anew for every slot.
      s.PlayerIndex = player;
      s.LineupSlot = slot;
      s.LineupNo = s.LineupLoopIndex = lineup;
      ComputeBlockerRatings(w);
      // The fraction is dropped for each player, before adding: ratings of 3.8 and 4.7 count as 3
      // and 4, so they add 7 and not 8.
      const double run = Int(static_cast<double>(s.EffectiveRunRating));
      const double pass = Int(static_cast<double>(s.EffectivePassRating));
      runTotal += run;
      passTotal += pass;
      // Slots 7 to 11 form the first figure of the printed pair; the second covers all eleven
      // slots.
      if (slot >= 7) runLine += run, passLine += pass;
    }
    const auto figure = [](double line, double total) { return TrimStr(static_cast<long>(Int(line))) + "-" + TrimStr(static_cast<long>(Int(total))); };
    out.Print({f.OffenseFormationNames[OffenseFormationFor(w, team, lineup)], Tab{19}, figure(runLine, runTotal), Tab{31},
               figure(passLine, passTotal)});
  }

  out.EndLine();
  out.Print({"Defense", Tab{17}, "   Run    Sack     Pass"});
  for (int lineup = 1; lineup <= 16; ++lineup) {
    // The counts cut the eleven slots into three zones. With n = 4 and m = 3, slots 1 to 4 are the
    // line, 5 to 7 the linebackers and 8 to 11 the backs.
    const int n = f.FormationLinemen[lineup];
    const int m = f.FormationLinebackers[lineup];
    double run = 0, rushLine = 0, rushTotal = 0, back = 0, cover = 0;
    for (int slot = 1; slot <= 11; ++slot) {
      const int player = side.DefenseLineups[lineup][slot];
      if (player == 0) continue;
      const PlayerExtraRecord& x = side.PlayerExtras[player];
      const std::string pos = Trim(side.Players[player].DefPosition.Get());
      s.PlayerIndex = player;
      s.LineupSlot = slot;
      s.LineupNo = s.LineupLoopIndex = lineup;
      s.DefensePosition = PositionCodeOf(pos);
      // The check works on the scratch fields set just above and answers in SlotFits. A player who
      // fits keeps his full ratings in all three parts below.
      CheckDefensiveSlotFit(w);
      const bool fits = s.SlotFits == "Y";
      // Run defence.
      double r = x.RunDefense;
      if (!fits) {
        // Reductions build on each other and round at every step. A lineman rated 6 in a back's
        // slot goes to 4, since 4.5 rounds to even, then to 3, then to 2, where the cap of 2 also
        // holds.
        r = ThreeQuarters(r);
        if (IsLineman(pos)) {
          if (slot > n) r = ThreeQuarters(r);
          if (slot > n + m) r = std::min(ThreeQuarters(r), 2.0);
        } else if (IsLinebacker(pos)) {
          // A linebacker rated 8 in a back's slot goes to 6, then 4, and is cut to 3 by the cap.
          if (slot > n + m) r = std::min(ThreeQuarters(r), 3.0);
          if (slot <= n) r = ThreeQuarters(r);
        }
      }
      run += r;
      // Pass rush.
      double rush = x.PassRush;
      if (!fits) {
        // Pass rush has no general reduction for a misfit, unlike run defence and coverage. A
        // lineman rated 8 in a linebacker's slot gets 6, and a linebacker placed on the line keeps
        // his full rating.
        if (IsLineman(pos)) {
          if (slot > n) rush = ThreeQuarters(rush);
          if (slot > n + m) rush = std::min(ThreeQuarters(rush), 2.0);
        } else if (IsLinebacker(pos)) {
          if (slot > n + m) rush = std::min(ThreeQuarters(rush), 3.0);
        }
      }
      rushTotal += rush;
      if (slot <= n) rushLine += rush;
      // Coverage.
      double c = x.PassDefense;
      if (!fits) {
        c = ThreeQuarters(c);
        const std::string slotPosition = f.DefenseSlotPositions[lineup][slot].Str();
        // The zero depends on the slot's position name, not its number. The further reductions
        // below leave it at zero.
        if (slotPosition == "DE" || slotPosition == "DT" || slotPosition == "DL") c = 0;
        if (IsLinebacker(pos) && slot > n + m) c = ThreeQuarters(c);
        // A back moved into the front loses a second quarter: 8 becomes 6, then 4.
        if (IsBack(pos) && slot <= n + m) c = ThreeQuarters(c);
      }
      // The two coverage sums overlap. The first takes everyone without a pass rush rating plus
      // the backs' slots, the second everyone behind the line. A man on the line with no pass rush
      // rating thus counts in the first but not in the second.
      if (x.PassRush == 0 || slot > n + m) back += c;
      if (slot > n) cover += c;
    }
    const auto whole = [](double v) { return TrimStr(static_cast<long>(Int(v))); };
    out.Print({f.DefenseFormationNames[DefenseFormationFor(w, team, lineup)], Tab{21}, whole(run), Tab{25},
               RightAlign(whole(rushLine) + "-" + whole(rushTotal), 6), Tab{34}, " " + whole(back) + "-" + whole(cover)});
  }
}

// ---- Depth charts --------------------------------------------------------------------------------

namespace {

// Prints lineups three abreast, one band per three lineups: a line of formation names, then eleven
// lines of position and player.
void DepthChart(World& w, ReportWriter& out, bool offense) {
  const Side& side = w.sides[1];
  const FormationTables& f = w.program.Formations;
  const int team = side.SideTeamNumber;
  out.Print({Trim(side.SideTeamHeader.City.Get()) + (offense ? " Offensive Depth" : " Defensive Depth")});
  out.EndLine();
  constexpr long kColumns[] = {1, 32, 64};
  // Each lineup's names a little apart from its positions: the first lineup's four columns
  // on, the others' five.
  constexpr long kNameColumns[] = {5, 37, 69};
  // Four bands cover offensive lineups 1 to 12, and five cover defensive lineups 1 to 15.
  const int bands = offense ? 4 : 5;
  for (int band = 1; band <= bands; ++band) {
    std::string line;
    // Columns count from 1. The line is padded up to the column and never cut, so a text that runs
    // past the next column pushes what follows to the right.
    const auto at = [&line](long column, const std::string& text) {
      if (static_cast<long>(line.size()) < column - 1) line.resize(static_cast<std::size_t>(column - 1), ' ');
      line += text;
    };
    int formations[3];
    for (int i = 0; i < 3; ++i) {
      // Band 2, for example, starts at 3 * 2 - 2 = 4 and shows lineups 4, 5 and 6.
      const int lineup = 3 * band - 2 + i;
      // The formation number is kept for the slot rows, where position names are looked up by
      // formation but players by lineup.
      formations[i] = offense ? OffenseFormationFor(w, team, lineup) : DefenseFormationFor(w, team, lineup);
      at(kColumns[i], offense ? f.OffenseFormationNames[formations[i]] : f.DefenseFormationNames[formations[i]]);
    }
    out.Print({line});
    for (int slot = 1; slot <= 11; ++slot) {
      line.clear();
      for (int i = 0; i < 3; ++i) {
        const int lineup = 3 * band - 2 + i;
        const std::string& position =
            offense ? f.OffenseSlotPositions[formations[i]][slot].Str() : f.DefenseSlotPositions[formations[i]][slot].Str();
        const int player = offense ? side.OffenseLineups[lineup][slot] : side.DefenseLineups[lineup][slot];
        at(kColumns[i], position);
        // An empty place still goes through the padding, with an empty text instead of an index of
        // 0 into the names.
        at(kNameColumns[i], player == 0 ? std::string() : side.PlayerDisplayName[player]);
      }
      out.Print({line});
    }
    out.EndLine();
  }
}

}  // namespace

void OffenseDepthReport(World& w, ReportWriter& out) { DepthChart(w, out, true); }
void DefenseDepthReport(World& w, ReportWriter& out) { DepthChart(w, out, false); }

// ---- Blocking and penalties ----------------------------------------------------------------------

void BlockingReport(World& w, ReportWriter& out) {
  out.Print({TeamReportTitle(w) + " Blocking "});
  out.Print({Tab{15}, "Big Holes   Bad Runs   Sacks Allowed"});
  // In mode 1 the page ends after its two heading lines.
  if (w.scratch.StatLineMode == 1) return;
  const Side& side = w.sides[1];
  for (int slot : BlockingSheetPlayers(w)) {
    const PassingSplitsRecord& s = side.PassingSplits[w.scratch.StatLineMode][slot];
    out.Print({side.Players[slot].ShortName.Get(), Tab{16}, RightAlign(Format(long{s.BigHoles}, "##0"), 4), Space(7),
               RightAlign(Format(long{s.BadRuns}, "###0"), 5), Space(7), RightAlign(Format(long{s.SacksAllowed}, "###0"), 5)});
  }
}

void PenaltyReport(World& w, ReportWriter& out) {
  out.Print({TeamReportTitle(w) + " Penalties"});
  out.Print({"Penalties", Tab{17}, " No Yards"});
  if (w.scratch.StatLineMode == 1) return;
  const Side& side = w.sides[1];
  for (int slot : PenaltySheetPlayers(w)) {
    const PassingSplitsRecord& s = side.PassingSplits[w.scratch.StatLineMode][slot];
    // The list holds nobody without a penalty, so the pattern without a 0 digit does not meet a
    // zero count. Yardage can be zero and has a pattern that prints it.
    out.Print({side.Players[slot].ShortName.Get(), Tab{16}, RightAlign(Format(long{s.Penalties}, "###"), 4),
               RightAlign(Format(long{s.PenaltyYardage}, "###0"), 5)});
  }
}

void DefenseAnalysisReport(World& w, ReportWriter& out) { out.Print({TeamReportTitle(w) + " Defensive Analysis"}); }

}  // namespace tf
