/*
 * Turns one player's stored figures into the text cells of a database report, with the report
 * names and column headings that go with them. A caller passes the same upper case kind to
 * DatabaseReportHeadings and DatabaseReportCells, and the two lists must agree in order and
 * length, since a cell belongs to its heading by position alone. DatabaseReportCells picks a stat
 * line by mode, turns it into Figures and runs the branch for that kind; small helpers format the
 * groups of columns that several kinds share. For the skill report it also calls SkillFiguresOf,
 * which rates a player against the averages of his season held in the World. Nothing here changes
 * the World or the player entry.
 */
#include "history/DatabaseLayouts.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "support/Numbers.h"

namespace tf {

namespace {

std::string P(long v) { return TrimStr(v); }
// Divides a by b, but shows zero when b is below least. With the default of 1 a count of zero
// never becomes a divisor: 0 carries for 0 yards shows as 0.0, and 90 yards on 20 carries as 4.5.
std::string Rat(double a, double b, const char* format, double least = 1) { return Format(b < least ? 0.0 : a / b, format); }
// Only values above 10 are masked, so 10 itself still shows as "10" and 11 becomes "10+".
std::string TenPlus(long v) { return v > 10 ? "10+" : P(v); }
// The stored texts show as stored, a byte never written as a blank (as a blank mark reads).
std::string PenaltyText(const PlayerRecord& p, int blanks) { return Space(blanks) + AsStored(p.PenaltyRating); }
// Under the default rounding mode a half goes to the even neighbour: 4.5 gives 4 and 5.5 gives 6.
// std::round would give 5 for the first and change the ratings shown.
long HalfEven(double v) { return static_cast<long>(std::nearbyint(v)); }

using Cells = std::vector<std::string>;

Cells Rushing(const Figures& f) {
  return {P(f.RushAtt), P(f.RushYds), Rat(f.RushYds, f.RushAtt, "#0.0"), P(f.RushLong), P(f.RushTD)};
}

Cells Receiving(const Figures& f) {
  return {P(f.Rec), P(f.Drops), P(f.RecYds), Rat(f.RecYds, f.Rec, "##0.0"), P(f.RecLong), P(f.RecTD)};
}

// Without a pass attempt the rating is 0 and the formula is not called.
double Rating(const Figures& f) { return f.PassAtt == 0 ? 0 : EncyclopediaPasserRating(f); }

// The passing columns up to "Yd/C" and from "    Int" on.
Cells PassingHead(const Figures& f) {
  // The second-last cell, yards per attempt, is forced to 0.0 when there is no completion, even if
  // attempts and yards are recorded. The split from PassingTail lets the expanded report put three
  // more columns between the two halves.
  return {P(f.PassAtt), P(f.Cmp), Rat(100.0 * f.Cmp, f.PassAtt, "##0.0"), P(f.PassYds),
          f.Cmp < 1 ? Format(0.0, "#0.0") : Rat(f.PassYds, f.PassAtt, "#0.0"), Rat(f.PassYds, f.Cmp, "#0.0")};
}
Cells PassingTail(const Figures& f) {
  return {P(f.PassInt), Rat(100.0 * f.PassInt, f.PassAtt, "##0.0"), P(f.PassTD), Rat(100.0 * f.PassTD, f.PassAtt, "##0.0"),
          P(f.Sacked),  Format(Rating(f), "##0.0")};
}

// Takes a by value, so a shared list such as interceptions can be extended without being altered.
Cells Join(Cells a, const Cells& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Compares the season's rushes per pass with a baseline of 215 to 272. A season at the baseline
// gives 1, and one with twice that share of rushing gives 2 to the power 1.2, about 2.3. The
// result is above zero, which lets SkillFiguresOf divide by it. The year must be a valid index of
// the era tables, so the caller limits it first.
double EraRatio(const World& w, int year) {
  const double rush = static_cast<double>(w.era.EraRushAttempts[1][year]);
  const double pass = static_cast<double>(w.era.EraPassAttempts[1][year]);
  if (rush <= 0 || pass <= 0) return 1;  // a season the era tables do not reach
  return std::pow(rush / pass / (215.0 / 272.0), 1.2);
}

}  // namespace

// These names are in mixed case, while the headings map and the cell branches compare upper case
// text. A name must be put in upper case before it is used as a kind, and a new name needs an
// entry in both places.
const std::vector<std::string>& DatabaseReportNames() {
  static const std::vector<std::string> names = {
      "Rushing",           "Receiving",          "Passing",          "Rushing and Receiving", "Punt Returns",
      "Kick Returns",      "Punting",            "Kicking",          "Interceptions",         "Sacks",
      "Tackles",           "Scoring",            "Defensive Statistics", "Defensive Rating",  "Blocking Rating",
      "Skill Ratings",     "Roster Info",        "Expanded Rushing", "Expanded Receiving",    "Expanded Passing",
      "Expanded Defense",  "Blocking Statistics", "Penalties"};
  return names;
}

// The returned reference is to a function static and stays valid after the call. The blanks inside
// the headings are part of the text, and an empty heading stands over a spacer column that still
// needs its own cell.
const std::vector<std::string>& DatabaseReportHeadings(const std::string& kind) {
  static const std::map<std::string, std::vector<std::string>> headings = {
      {"RUSHING", {"   Att", "  Yds", "  Avg", "Long", "  TD"}},
      {"EXPANDED RUSHING", {"   Att", "  Yds", "   Avg", "  10+", "   FD", "Long", "  TD"}},
      {"RECEIVING", {"  Rec", " Drop", "  Yds", "  Avg", "Long", "  TD"}},
      {"EXPANDED RECEIVING", {"  Rec", " Drop", "   Att", " RAC", "  Yds", "  Avg", "  25+", "   FD", "Long", "  TD"}},
      {"RUSHING AND RECEIVING",
       {"   Att", "  Yds", "  Avg", "Long", "  TD", "  Rec", " Drop", "  Yds", "  Avg", "Long", "  TD", "   Tot"}},
      {"PASSING", {"   Att", "Comp", "   C%", " Yds", "Yd/A", "Yd/C", "    Int", "  Int%", "  TD", " TD%", " Sack", "Rate"}},
      {"EXPANDED PASSING",
       {"   Att", "Comp", "   C%", " Yds", "Yd/A", "Yd/C", "Long", "  Bad", "   25+", "    Int", "  Int%", "  TD", " TD%",
        " Sack", "Rate"}},
      {"PUNT RETURNS", {"    No", "    FC", "  Yds", "  Avg", "Long", "  TD"}},
      {"KICK RETURNS", {"    No", "  Yds", "   Avg", "Long", "  TD"}},
      {"PUNTING", {"   Pts", "  Yds", "Long", "   Avg", "    Tb", "    20", "   Blk", "   Ret", "  Yds", "  Net"}},
      {"KICKING",
       {"   Pts", " FGM", " FGA", " FG%", " XPM", " XPA", " XP%", "Long", "    40", "Att40", " 40%", "    50", "Att50",
        "  50%"}},
      {"INTERCEPTIONS", {"    Int", "  Yds", "   Avg", "Long", "  TD"}},
      {"SACKS", {"  Sk"}},
      {"TACKLES", {"  Tkl", "  Sk", "  Stf"}},
      {"DEFENSIVE STATISTICS",
       {"    Int", "  Yds", "   Avg", "Long", "  TD", "  Tkl", "  Sk", "  Yds", "   Hur", "  Stf", "  Yds", "  Def", "   FF",
        " Frec"}},
      {"EXPANDED DEFENSE",
       {"  Ply", "  Tkl", "  Sk", "  Yds", "   Stf", " Yds", "  Def", "   Hur", "  FF", " Frec", "  MT", " Blz", "Blz%",
        "  Att", " Cmp", "  C%"}},
      {"SCORING",
       {"   Pts", "    FG", "    XP", "   Two", "  TD", "  Run", "  Rec", "   Int", " PRet", " KRet", "    F", " Sfty"}},
      {"PENALTIES", {"  Pen", "  Yds"}},
      {"BLOCKING STATISTICS", {"Holes", "Sack", "  Bad"}},
      {"BLOCKING RATING", {"    Tot", "  Run", "Pass", " Pen", " Dur"}},
      {"DEFENSIVE RATING", {"    Tot", "  Run", "Pass", "Rush", " Pen", " Dur"}},
      {"ROSTER INFO",
       {"Off", "Def", "Spe", "", "   Def", "  Run", " Pass", "Rush", "", "  Rec", "   Blk", "  Run", " Pass", " Dur", " Pen"}},
      {"SKILL RATINGS",
       {"Rush", "  Avg", "Style", " Sho", " Brk", " Key", "Work", " Rec", "  Avg", "Rate", "Route", " RAC", "  Dbl", " Dur",
        " Pen"}},
  };
  static const std::vector<std::string> none;
  const auto it = headings.find(kind);
  // An unknown kind gets the static empty list, not a temporary, so the reference does not dangle.
  return it == headings.end() ? none : it->second;
}

// Adds one mark for the usage class, with a blank for other classes so that the text keeps its
// width: durability 7 with class 101 reads "7+ ", with class 100 "7  ".
std::string DurabilityText(const PlayerRatingsRecord& r) {
  const char* usage = r.UsageClass == 101 ? "+" : r.UsageClass == 99 ? "-" : " ";
  return P(r.Durability) + usage + " ";
}

// Joins the position and the tags with single blanks. A player stored as K who can snap and hold,
// at level 2, reads "K LS HLD ST-2". The trims remove the blank left in front when the position or
// an earlier tag is absent.
std::string SpecialTeamsText(const PlayerRecord& player, const PlayerUsageRecord& usage) {
  std::string tags;
  if (player.CanLongSnap == 1) tags += "LS";
  if (player.CanHold == 1) tags += " HLD";
  const int level = usage.SpecialTeamsLevel;
  if (level > 0) tags = Trim(tags) + " ST-" + P(level);
  return Trim(Trim(AsStored(player.StPosition)) + " " + Trim(tags));
}

SkillFigures SkillFiguresOf(const World& w, const StatLine& real, const PlayerRecord& player,
                            const PlayerExtraRecord& extra) {
  SkillFigures s;
  const Figures f = FiguresOf(real);
  const std::string position = player.OffPosition.Get();
  // The season is stored as an offset from 1850, so code 158 is 2008. A year outside 1920 to 2050,
  // such as the 1850 that code 0 gives, is replaced before it indexes the era tables: by 2011 for
  // the rush and pass ratio, by 2008 for yards per completion.
  int year = real.SeasonYearCode + 1850;
  const bool outside = year < 1920 || year > 2050;
  const int y1 = outside ? 2011 : year, y2 = outside ? 2008 : year;
  const double e = EraRatio(w, y1);
  const double g = f.Games > 0 ? static_cast<double>(f.RushAtt) / f.Games : 0;
  // Starts at 0.1 for 10 rushes a game, so a qualifying player is never 0; the skill report leaves
  // the cell blank at 0. With an era ratio of 1, 20 rushes a game give 0.1 + 10/40 = 0.35.
  s.Workhorse = g >= 10 ? 0.1 + (g - 10) / 40 * std::pow(e, 1.2) : 0;
  double k = g / 30 - 2 / e;
  // This default range is for positions not named below. It lies under all the caps that follow,
  // so those change nothing for such players.
  double low = -7, high = -5;
  if (position == "RB" || position == "QB-RB") low = -3, high = -0.5;
  else if (position == "QB") low = -5, high = -2.5;
  else if (position == "RB-WR") low = -5, high = -2;
  k = std::clamp(k, low, high);
  // Each pair lowers k to the cap when rushes per game (g, not games played) are under the second
  // number. The pairs run from mildest to strictest, so several can apply in turn: with g = 5 and
  // e = 1, k starts near -1.83, drops to -2, then to -2.5, and stops because 5 is not below 4. As
  // this follows the clamp, a back with under 2 rushes a game ends at -4, below his range's floor
  // of -3.
  const std::pair<double, double> caps[] = {{-1.5, 10}, {-2, 8}, {-2.5, 6}, {-3, 4}, {-3.5, 3}, {-4, 2}};
  for (const auto& [cap, games] : caps)
    if (k > cap && g < games) k = cap;
  s.Keyed = k;
  const double rating = extra.Receiving;
  // A rating of 0 gives a flat -25. Otherwise rating 8 with 59 catches for 600 yards gives 3 - 25
  // + 4 = -18. The added 1 keeps the divisor above zero without catches. The next line holds the
  // result at -15 or lower, and floor then moves a fraction away from zero, -18.5 to -19.
  double d = rating == 0 ? -25 : (rating - 6) * 1.5 - 25 + 0.4 * f.RecYds / (f.Rec + 1.0);
  d = std::min(d, -15.0);
  s.DoubleCoverage = static_cast<long>(std::floor(d));
  // The catch rating.
  const double e2 = w.era.EraYardsPerCompletion[1][y2];
  // A factor of 0 marks a position without a formula, such as QB; its rating can then only come
  // from the minimum of 1 for having a catch.
  double factor = 0;
  if (position == "RB") factor = 0.7;
  else if (position == "RB-WR" || position == "QB-WR") factor = 0.9;
  else if (position == "WR") factor = 1.1;
  else if (position == "TE" || position == "HB" || position == "TE-WR") factor = 0.95;
  long v = 0;
  if (factor > 0 && e2 > 0) {
    const double c = std::max(f.RecYds / (f.Rec + 1.0), 3.0);
    // A player whose adjusted average equals the season's figure times his position factor gets
    // exactly 5. The power of 2.3 makes the score climb fast: twice that average gives about 25,
    // which is cut to 10 below.
    v = HalfEven(std::pow(c / (factor * e2), 2.3) * 5);
  }
  if (v < 1 && f.Rec > 0) v = 1;
  v = std::min(v, 10L);
  // After the cut to 10 this only turns a 10 into a 9 for a receiving rating under 4.
  if (rating < 4 && v > 8) v = 9;
  // Must come after the formula, because the least average of 3 yards can yield a score even for a
  // player with no catches.
  if (f.Rec == 0) v = 0;
  s.CatchRating = std::max(v, 0L);
  // The depth class.
  const double b = std::max(e2 - 0.5, 9.0);
  // Takes half of the longest catch out of the average, so that one long play does not decide the
  // class. With 50 catches for 700 yards and a long of 60, m is 670/50 = 13.4; against b = 11 the
  // ratio r is about 1.22, which starts in class 4.
  const double m = f.Rec > 0 ? (f.RecYds - 0.5 * f.RecLong) / f.Rec : 0;
  const double r = m / b;
  // The touchdown rate counts only from 10 catches on, so one score in two catches does not lift
  // the class.
  const double t = f.Rec >= 10 ? static_cast<double>(f.RecTD) / f.Rec : 0;
  const long longest = f.RecLong;
  int cls = 1;
  if (r >= 1.2) {
    cls = ((r >= 1.3 && t > 0.1 && longest > 49) || (r >= 1.4 && t > 0.05 && longest > 49)) ? 5 : 4;
  } else if (r >= 1) {
    cls = (r >= 1.05 && t > 0.05 && f.RecTD > 4 && longest > 49) ? 4 : 3;
  } else if (r >= 0.8) {
    cls = 2;
  }
  const auto endsWithWR = [&position] { return position.size() >= 2 && position.compare(position.size() - 2, 2, "WR") == 0; };
  // From here on the order of the steps decides the result: backs are capped by their number of
  // catches, then receivers and ends are raised to a minimum, then short longest catches cap the
  // class again.
  if (position == "RB" || position == "QB-RB") {
    if (f.Rec < 40 || r < 1) cls = std::min(cls, 3);
    if (f.Rec < 10) cls = std::min(cls, 2);
    if (f.Rec < 5) cls = std::min(cls, 1);
  }
  if (position == "WR" || position == "TE-WR") cls = std::max(cls, 2);
  // The suffix test also takes in RB-WR and QB-WR, which the exact comparisons around it leave
  // out.
  if (endsWithWR() && cls < 3 && (r > 0.85 || longest > 29)) cls = 3;
  if (position == "TE" || position == "WR" || position == "TE-WR") {
    cls = std::max(cls, 3);
    if (endsWithWR() && cls < 4 && m > 1.1 * b && longest > 39) cls = 4;
  }
  if ((position == "RB" || position == "HB" || position == "RB-WR") && f.Rac / (f.Rec + 0.1) > 10) cls = std::min(cls, 3);
  if (longest < 35 && r < 1.2) cls = std::min(cls, 3);
  // Coming after the minimums, this can undo them: a WR with r = 0.7 and a long of 20 is raised to
  // 3 and then ends at 2.
  if (longest < 25 && r < 1.1) cls = std::min(cls, 2);
  if (longest < 50) cls = std::min(cls, 4);
  s.DepthClass = std::clamp(cls, 1, 5);
  return s;
}

std::vector<std::string> DatabaseReportCells(const World& w, const std::string& kind, const DatabaseEntry& e,
                                             int statLineMode) {
  const PlayerBlock& b = e.Block;
  // Mode 1 reads the first stat line and any other value the second, while the replay-only columns
  // below need exactly mode 2.
  const Figures f = FiguresOf(statLineMode == 1 ? b.Line1 : b.Line2);
  const bool replay = statLineMode == 2;
  const PlayerExtraRecord& x = b.Extra;
  const PlayerRatingsRecord& r = b.Ratings;
  if (kind == "RUSHING") return Rushing(f);
  if (kind == "EXPANDED RUSHING")
    return {P(f.RushAtt), P(f.RushYds), Rat(f.RushYds, f.RushAtt, "#0.0"), P(f.Rush10), P(f.RushFD), P(f.RushLong), P(f.RushTD)};
  if (kind == "RECEIVING") return Receiving(f);
  if (kind == "EXPANDED RECEIVING")
    return {P(f.Rec),   P(f.Drops), P(f.Targets), P(f.Rac),     P(f.RecYds),
            Rat(f.RecYds, f.Rec, "##0.0"), P(f.Rec25), P(f.RecFD), P(f.RecLong), P(f.RecTD)};
  if (kind == "RUSHING AND RECEIVING") {
    Cells cells = {P(f.RushAtt), P(f.RushYds), Rat(f.RushYds, f.RushAtt, "##0.0"), P(f.RushLong), P(f.RushTD)};
    cells = Join(cells, Receiving(f));
    cells.push_back(P(f.RecYds + f.RushYds));
    return cells;
  }
  if (kind == "PASSING") return Join(PassingHead(f), PassingTail(f));
  if (kind == "EXPANDED PASSING") return Join(Join(PassingHead(f), {P(f.PassLong), P(f.BadPasses), P(f.Pass25)}), PassingTail(f));
  if (kind == "PUNT RETURNS")
    return {P(f.PR), P(f.FairCatches), P(f.PRYds), Rat(f.PRYds, f.PR, "##0.0"), P(f.PRLong), P(f.PRTD)};
  if (kind == "KICK RETURNS") return {P(f.KR), P(f.KRYds), Rat(f.KRYds, f.KR, "##0.0"), P(f.KRLong), P(f.KRTD)};
  // The net average takes off return yards and 20 yards for each touchback: 40 punts for 1800
  // yards with 200 returned and 5 touchbacks give (1800 - 200 - 100) / 40 = 37.5.
  if (kind == "PUNTING")
    return {P(f.Punts),       P(f.PuntYds),       P(f.PuntLong),      Rat(f.PuntYds, f.Punts, "##0.0"),
            P(f.PuntTB),      P(f.Inside20),      P(f.PuntBlocked),   P(f.PuntsReturned),
            P(f.PuntRetYdsAllowed),
            Rat(static_cast<double>(f.PuntYds - f.PuntRetYdsAllowed - 20 * f.PuntTB), f.Punts, "#0.0")};
  if (kind == "KICKING")
    return {P(3 * f.FGM + f.XPM), P(f.FGM),   P(f.FGA),   Rat(100.0 * f.FGM, f.FGA, "##0.0"),
            P(f.XPM),             P(f.XPA),   Rat(100.0 * f.XPM, f.XPA, "##0.0"), P(f.FGLong),
            P(f.FGM40),           P(f.FGA40), Rat(100.0 * f.FGM40, f.FGA40, "##0.0"),
            P(f.FGM50),           P(f.FGA50), Rat(100.0 * f.FGM50, f.FGA50, "##0.0")};
  const Cells interceptions = {P(f.Ints), P(f.IntYds), Rat(f.IntYds, f.Ints, "##0.0"), P(f.IntLong), P(f.IntTD)};
  if (kind == "INTERCEPTIONS") return interceptions;
  if (kind == "SACKS") return {P(f.Sacks)};
  if (kind == "TACKLES") return {P(f.Tackles), P(f.Sacks), P(f.Stuffs)};
  if (kind == "DEFENSIVE STATISTICS")
    return Join(interceptions, {P(f.Tackles), P(f.Sacks), P(f.SackYds), P(f.Hurries), P(f.Stuffs), P(f.StuffYds),
                                P(f.Deflections), P(f.ForcedFumbles), P(f.FumblesRecovered)});
  if (kind == "EXPANDED DEFENSE") {
    // The empty strings hold the places of columns that are filled by index in replay mode only,
    // so the row keeps its 16 cells in either mode. The indexes below must move with the headings
    // if a column is added.
    Cells cells = {"", P(f.Tackles), P(f.Sacks), P(f.SackYds), P(f.Stuffs), P(f.StuffYds), P(f.Deflections),
                   P(f.Hurries), P(f.ForcedFumbles), P(f.FumblesRecovered), "", "", "", "", "", ""};
    if (replay) {
      const double plays = r.DefensiveSnaps[2], thrown = r.CoverageTargets[2];
      cells[0] = P(r.DefensiveSnaps[2]);
      cells[10] = P(r.MissedTackles[2]);
      cells[11] = P(r.Blitzes[2]);
      cells[12] = plays > 0 ? Format(100.0 * r.Blitzes[2] / plays, "##0.0") : Format(0.0, "##0.0");
      cells[13] = P(r.CoverageTargets[2]);
      cells[14] = P(r.CoverageCompletions[2]);
      cells[15] = Rat(100.0 * r.CoverageCompletions[2], thrown, "##0.0");
    }
    return cells;
  }
  if (kind == "SCORING")
    return {P(f.FilterPoints()), P(f.FGM),  P(f.XPM),  P(f.TwoPoint), P(f.Touchdowns()), P(f.RushTD),
            P(f.RecTD),          P(f.IntTD), P(f.PRTD), P(f.KRTD),     P(f.FumbleTD),     P(f.Safeties)};
  // Outside replay mode the row is still returned with empty cells, one for each heading, as in
  // the blocking statistics below.
  if (kind == "PENALTIES") return replay ? Cells{P(b.PassingSplits.Penalties), P(b.PassingSplits.PenaltyYardage)} : Cells(2);
  if (kind == "BLOCKING STATISTICS")
    return replay ? Cells{P(b.PassingSplits.BigHoles), P(b.PassingSplits.SacksAllowed), P(b.PassingSplits.BadRuns)} : Cells(3);
  if (kind == "BLOCKING RATING") {
    Cells cells = {TenPlus(HalfEven((x.RunBlock + x.PassBlock) / 2.0)), TenPlus(x.RunBlock), TenPlus(x.PassBlock),
                   PenaltyText(b.Player, 3), DurabilityText(r)};
    // Hiding the real statistics blanks the three ratings and the penalty text but leaves
    // durability, the last cell.
    if (w.league.LeagueRules.HideRealStats != 0) cells[0] = cells[1] = cells[2] = cells[3] = "";
    return cells;
  }
  if (kind == "DEFENSIVE RATING")
    return {TenPlus(x.TotalDefense), TenPlus(x.RunDefense), TenPlus(x.PassDefense), P(x.PassRush), PenaltyText(b.Player, 3),
            DurabilityText(r)};
  if (kind == "ROSTER INFO")
    return {AsStored(b.Player.OffPosition), AsStored(b.Player.DefPosition), SpecialTeamsText(b.Player, b.Usage), "",
            TenPlus(x.TotalDefense),    TenPlus(x.RunDefense),      TenPlus(x.PassDefense),               P(x.PassRush),
            "",                         TenPlus(x.Receiving),       TenPlus(HalfEven((x.RunBlock + x.PassBlock) / 2.0)),
            TenPlus(x.RunBlock),        TenPlus(x.PassBlock),       DurabilityText(r),                    PenaltyText(b.Player, 3)};
  // The skill figures are taken from Line1 whatever the mode, so this report ignores statLineMode.
  if (kind == "SKILL RATINGS") {
    const Figures real = FiguresOf(b.Line1);
    const SkillFigures s = SkillFiguresOf(w, b.Line1, b.Player, x);
    // Keeps the index into RouteRangeCodes within 1 to 5.
    const int cls = std::clamp(s.DepthClass, 1, 5);
    return {P(real.RushAtt),
            Rat(real.RushYds, real.RushAtt, "#0.0"),
            "   " + AsStored(b.Player.RushingStyle),
            P(r.ShortYardage),
            P(r.Breakaway),
            Format(s.Keyed, "#0.0"),
            s.Workhorse > 0 ? Format(s.Workhorse, "#.0") : std::string(),
            P(real.Rec),
            Rat(real.RecYds, real.Rec, "#0.0"),
            TenPlus(x.Receiving),
            w.program.RouteRangeCodes[cls] + " ",
            Format(static_cast<double>(s.CatchRating), "#0"),
            Format(static_cast<double>(s.DoubleCoverage), "#0"),
            DurabilityText(r),
            PenaltyText(b.Player, 1)};
  }
  // Reached only for a kind that no branch handles. Its heading list is empty unless the map alone
  // knows the kind, and then the row is blank but of the right length.
  return Cells(DatabaseReportHeadings(kind).size());
}

}  // namespace tf
