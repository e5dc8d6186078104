/*
 * Builds the free-agent list: it filters the pool, keeps the available agents of one position
 * group, sorts them and writes each as a line of text into a one-column grid. SortAgents drives it
 * all; InAgentGroup, AgentGroupKey, AgentListHeader and AgentRow each switch on the same group
 * number and have to agree on it. AgentList carries the search hits from one run to the next for
 * combined searches and maps grid rows back to agents. Listing also corrects the pool's own
 * records, so it is not a read-only operation.
 */
#include "draft/FreeAgentList.h"

#include <algorithm>

#include "draft/GeneralManagers.h"
#include "draft/RecordBytes.h"
#include "reference/PositionCodes.h"
#include "support/Numbers.h"
#include "support/Sort.h"

namespace tf {
namespace {


// A text right-aligned in a field of w characters; a wider text is shown whole.
std::string RightIn(const std::string& text, std::size_t w) {
  // The length test comes first because the subtraction is unsigned and would wrap for a wider
  // text.
  return text.size() >= w ? text : std::string(w - text.size(), ' ') + text;
}
std::string NumIn(long v, std::size_t w) { return RightIn(std::to_string(v), w); }
// One decimal, at least one digit before the point.
std::string DecIn(double v, std::size_t w) { return RightIn(Format(v, "0.0"), w); }
std::string PadTo(std::string s, std::size_t n) {
  // Gives exactly n characters: unlike RightIn, a longer text is cut.
  s.resize(n, ' ');
  return s;
}

// The special-teams position as the groups see it: with " ST" and the level when he has one.
std::string GroupSpecialPosition(const PlayerBlock& a) {
  const std::string st = a.Player.StPosition.GetRightTrimmed();
  if (a.Usage.SpecialTeamsLevel == 0) return st;
  // With a level the code becomes, say, "KR ST2", which no longer equals "KR". InAgentGroup
  // compares whole codes, so such a player leaves the return and kicking groups and is found under
  // group 19.
  return Trim(st + " ST" + std::to_string(a.Usage.SpecialTeamsLevel));
}

std::string UsageMark(const PlayerBlock& a) {
  // Two characters in each case, which the fixed columns depend on.
  if (a.Ratings.UsageClass == 99) return "- ";
  if (a.Ratings.UsageClass == 101) return "+ ";
  return "  ";
}
std::string DurabilityMark(const PlayerBlock& a) {
  // Cutting to the last four characters aligns one and two digits: " 7+ " and "10+ ".
  return Right("   " + std::to_string(a.Ratings.Durability) + UsageMark(a), 4);
}
std::string ReceivingText(int rating) {
  // Three characters for ratings from 0 up, with the digit of a one-digit rating in the middle;
  // anything above 10 shows as "10+".
  if (rating == 10) return " 10";
  if (rating > 10) return "10+";
  return " " + std::to_string(rating) + " ";
}
std::string RatingText(int rating) { return rating > 10 ? " 10+" : NumIn(rating, 4); }
double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }

// The prefix test of a filter text: the field, trimmed and upper-cased, with four blanks after
// it, begins with the upper-cased text.
bool PrefixMatches(const std::string& field, const std::string& text) {
  // The blanks let a filter end in a space to ask for a whole short entry: "AB " matches "AB" but
  // not "ABC". SortAgents trims the team text first, so there this works only for college and
  // name.
  const std::string padded = UCase(Trim(field)) + "    ";
  return Left(padded, static_cast<long>(text.size())) == UCase(text);
}

// The season bound of a year filter: its value when it lies in 1920..2100, else none.
bool YearBound(const std::string& text, double& year) {
  // A year outside the range sets no bound, so a half-typed "19" filters nothing out.
  year = Val(text);
  return year >= 1920 && year <= 2100;
}

bool PassesFilters(const LeagueRulesRecord& rules, const PlayerBlock& a, const AgentListInputs& in) {
  // An agent must pass every filter that is filled in; blank ones are skipped. Both year bounds
  // are inclusive, so a first and last year of 1980 keep exactly that season.
  if (!IsDraftEligible(rules, a.Player, a.Line1)) return false;
  if (!in.OriginalTeamText.empty() && !PrefixMatches(a.Extra.OriginalTeam.Get(), in.OriginalTeamText)) return false;
  if (!in.CollegeText.empty() && !PrefixMatches(a.Usage.College.Get(), in.CollegeText)) return false;
  const int season = LineSeason(a.Line1);
  double year = 0;
  if (YearBound(in.FirstYearText, year) && year > season) return false;
  if (YearBound(in.LastYearText, year) && year < season) return false;
  if (!in.SearchText.empty() && !PrefixMatches(a.Player.FullName.Get(), in.SearchText)) return false;
  return true;
}

// The overall defence the list shows; a player without a defensive position has none.
void ListOverallDefense(PlayerBlock& a) {
  PlayerExtraRecord& x = a.Extra;
  // Run defence counts at 0.85, plus the better of coverage and 0.45 of the rush. With run 5, pass
  // 3 and rush 8 that is 4.25 + 3.6 + 0.5, so 8. The next line keeps the total from falling below
  // the run or pass rating alone.
  int overall = static_cast<int>(Int(0.85 * x.RunDefense + std::max<double>(x.PassDefense, 0.45 * x.PassRush) + 0.5));
  overall = std::max({overall, static_cast<int>(x.RunDefense), static_cast<int>(x.PassDefense)});
  x.TotalDefense = overall;
  if (a.Player.DefPosition.Get().empty()) {
    x.RunDefense = 0;
    x.PassDefense = 0;
    x.PassRush = 0;
    x.TotalDefense = 0;
    a.Player.BaseRunDefense = 0;
  }
}

// A listed agent as his row shows him: a lone passer or kicker marked for low use is a
// regular, an original team "XX" is none.
void PrepareListedAgent(PlayerBlock& a) {
  const std::string off = a.Player.OffPosition.GetRightTrimmed();
  const std::string def = a.Player.DefPosition.GetRightTrimmed();
  const std::string st = a.Player.StPosition.GetRightTrimmed();
  // Changes the pool's record, not a copy, so the new usage class is still there at the next
  // listing.
  if (a.Ratings.UsageClass == 99) {
    if (off.starts_with("QB") && def.empty() && st.empty()) a.Ratings.UsageClass = 100;
    if ((st.starts_with("P") || st.starts_with("K")) && off.empty() && def.empty()) a.Ratings.UsageClass = 100;
  }
  if (UCase(a.Extra.OriginalTeam.Get()) == "XX") a.Extra.OriginalTeam.Set("");
}

std::string CommonStart(const PlayerBlock& a) {
  std::string s = Left(StoredText(a.Player.FullName), 17) + " " + StoredText(a.Extra.OriginalTeam) + "   " +
                  Right("  " + std::to_string(a.Player.Age), 2);
  // The fixed widths of 26, 1 and 4 make the group's columns start at character 32 in every row.
  // AgentListHeader pads its start to the same 31 characters, so the two must change together.
  s = PadTo(s, 26) + " ";
  std::string mark;
  if (a.Player.CanHold == 1) mark += "H";
  if (a.Player.CanLongSnap == 1) mark += "LS";
  return s + PadTo(mark, 4);
}

std::string PassingPart(const PlayerBlock& a) {
  const StatLine& l = a.Line1;
  // Held as a double so that the percentages are not cut to whole numbers: 150 completions in 250
  // attempts show as 60.0. Without attempts they all show 0.0.
  const double att = l.PassAttempts;
  std::string s = NumIn(l.PassAttempts, 3);
  const double c = att == 0 ? 0 : 100 * l.Completions / att;
  const double i = att == 0 ? 0 : 100 * l.InterceptionsThrown / att;
  const double t = att == 0 ? 0 : 100 * l.PassingTouchdowns / att;
  const double y = att == 0 ? 0 : Ratio(l.PassingYards, l.Completions);
  const double k = att == 0 ? 0 : 100 * l.TimesSacked / att;
  for (double v : {c, i, t, y, k}) s += DecIn(v, 5);
  s += DecIn(AgentPasserRating(l), 6) + " " + NumIn(l.Fumbles, 2) + "  " + DurabilityMark(a) + "   ";
  return s;
}

std::string RushingPart(const PlayerBlock& a) {
  const StatLine& l = a.Line1;
  const int block = a.Extra.RunBlock;
  return NumIn(l.RushAttempts, 3) + NumIn(l.RushYards, 5) + DecIn(Ratio(l.RushYards, l.RushAttempts), 5) +
         NumIn(l.RushLong, 3) + NumIn(l.RushTouchdowns, 3) + "   " + ReceivingText(a.Extra.Receiving) + " " +
         NumIn(l.Receptions, 4) + DecIn(Ratio(l.ReceivingYards, l.Receptions), 5) + "    " +
         (block > 10 ? std::string("10+") : std::to_string(block)) + "  " + NumIn(l.Fumbles % 100, 2) + " " +
         DurabilityMark(a);
}

std::string ReceivingPart(const World& w, const PlayerBlock& a, int group) {
  const StatLine& l = a.Line1;
  // The group is passed on because the route class is worked out differently for group 2, so one
  // "TE-WR" can show different routes in the two receiver lists.
  const int route = AgentRouteClass(w, a, group);
  std::string s = " " + ReceivingText(a.Extra.Receiving) + " " + " " + RightIn(w.program.RouteRangeCodes[route], 5) +
                  " " + NumIn(l.Receptions, 3) + NumIn(l.ReceivingYards, 5) +
                  DecIn(Ratio(l.ReceivingYards, l.Receptions), 5) + NumIn(l.ReceivingLong, 3) +
                  NumIn(l.ReceivingTouchdowns, 3) + " " + NumIn(l.RushAttempts, 4) +
                  DecIn(Ratio(l.RushYards, l.RushAttempts), 5) + "  ";
  // Only the tight-end list shows run blocking, as its header has a matching "Bk" column.
  if (group == 3) s += " " + std::to_string(a.Extra.RunBlock);
  return s + NumIn(l.Fumbles, 2) + " " + DurabilityMark(a) + " ";
}

std::string BlockingPart(const PlayerBlock& a) {
  return StoredText(a.Player.OffPosition) + " " + RatingText(a.Extra.RunBlock) + "  " + RatingText(a.Extra.PassBlock) +
         "  " + DurabilityMark(a);
}

std::string DefencePart(const PlayerBlock& a) {
  const PlayerExtraRecord& x = a.Extra;
  return StoredText(a.Player.DefPosition) + RatingText(x.TotalDefense) + RatingText(x.RunDefense) + " " +
         RatingText(x.PassDefense) + " " + RatingText(x.PassRush) + "   " + NumIn(a.Line1.Interceptions, 3) + "   " +
         NumIn(a.Line1.Sacks, 3) + "   " + NumIn(a.Ratings.Durability, 3) + UsageMark(a);
}

std::string SpecialPart(int group, const PlayerBlock& a) {
  const StatLine& l = a.Line1;
  const std::string st = StoredText(a.Player.StPosition);
  switch (group) {
    case 13:
      return st + NumIn(l.KickReturns, 4) + NumIn(l.KickReturnYardage, 5) + NumIn(l.KickReturnLong, 4) +
             NumIn(l.KickReturnTouchdowns, 2) + DecIn(Ratio(l.KickReturnYardage, l.KickReturns), 6) + " " +
             NumIn(l.Fumbles, 2) + " ";
    case 14:
      return st + NumIn(l.PuntReturns, 4) + NumIn(l.FairCatches, 4) + NumIn(l.PuntReturnYards, 5) +
             NumIn(l.PuntReturnLong, 4) + NumIn(l.PuntReturnTouchdowns, 2) +
             DecIn(l.PuntReturns < 1 ? 0 : Ratio(l.PuntReturnYards, l.PuntReturns), 6) + " " + NumIn(l.Fumbles, 2) +
             " ";
    case 15:
      return st + NumIn(l.FieldGoalsAttempted, 4) +
             DecIn(100 * Ratio(l.FieldGoalsMade, l.FieldGoalsAttempted), 6) + NumIn(l.FieldGoalLong, 4) +
             NumIn(l.ExtraPointsAttempted, 4) + DecIn(100 * Ratio(l.ExtraPointsMade, l.ExtraPointsAttempted), 6) +
             " " + NumIn(l.Fumbles, 2) + " ";
    default: {
      const double gross = Ratio(l.PuntYardage, l.Punts);
      // Net takes off the return yards allowed and 20 yards for each touchback: 100 punts for 4400
      // yards, 300 returned and 5 touchbacks give (4400 - 300 - 100) / 100 = 40.0 against a gross
      // of 44.0.
      const double net = Ratio(l.PuntYardage - l.PuntReturnYardsAllowed - 20.0 * l.PuntTouchbacks, l.Punts);
      return st + NumIn(l.Punts, 4) + NumIn(l.PuntsBlocked, 2) + " " + NumIn(l.PuntLong, 3) + DecIn(gross, 5) + " " +
             DecIn(net, 6);
    }
  }
}

std::string PositionsPart(const PlayerBlock& a) {
  std::string s = StoredText(a.Player.OffPosition) + " " + StoredText(a.Player.DefPosition) + " " +
                  StoredText(a.Player.StPosition) + " ";
  const int level = a.Usage.SpecialTeamsLevel;
  // Four characters either way for a one-digit level, so the salary after it stays in line.
  return s + (level == 0 ? std::string(4, ' ') : "ST-" + std::to_string(level));
}

}  // namespace

long AgentList::AgentOfRow(long row) const {
  // 0 means no agent: it is returned for the header row and for rows outside the list, so callers
  // must test for it before using the result as an agent number.
  if (row < 1 || row >= static_cast<long>(GridRowAgent.size())) return 0;
  return GridRowAgent[static_cast<std::size_t>(row)];
}

bool InAgentGroup(int group, const PlayerBlock& a) {
  // Codes are compared whole, so a combined position has to be named in each group it belongs to:
  // "DE-LB" appears under both 8 and 10, "LB-S" under 9, 10 and 12. A new code that is added to no
  // case shows up only among all players.
  const std::string off = a.Player.OffPosition.GetRightTrimmed();
  const std::string def = a.Player.DefPosition.GetRightTrimmed();
  const std::string st = GroupSpecialPosition(a);
  switch (group) {
    case 0: return IsAnyOf(off, {"QB", "QB-RB", "QB-WR"});
    case 1: return IsAnyOf(off, {"RB", "QB-RB", "RB-WR", "HB"});
    case 2: return IsAnyOf(off, {"WR", "TE-WR", "RB-WR"});
    case 3: return IsAnyOf(off, {"TE", "TE-WR", "HB"});
    case 4: return IsAnyOf(off, {"C", "C-G", "C-T", "OL"});
    case 5: return IsAnyOf(off, {"G", "C-G", "G-T", "OL"});
    case 6: return IsAnyOf(off, {"T", "G-T", "C-T", "OL"});
    case 7: return IsAnyOf(def, {"DT", "DL"});
    case 8: return IsAnyOf(def, {"DE", "DL", "DE-LB"});
    case 9: return IsAnyOf(def, {"ILB", "LB", "LB-S"});
    case 10: return IsAnyOf(def, {"OLB", "LB", "DE-LB", "LB-S"});
    case 11: return IsAnyOf(def, {"CB", "DB"});
    case 12: return IsAnyOf(def, {"S", "DB", "LB-S"});
    case 13: return IsAnyOf(st, {"KR", "RET", "ALL"});
    case 14: return IsAnyOf(st, {"PR", "RET", "ALL"});
    case 15: return IsAnyOf(st, {"K", "K-P", "ALL"});
    case 16: return IsAnyOf(st, {"P", "K-P", "ALL"});
    case 17: return a.Player.CanLongSnap == 1;
    case 18: return a.Player.CanHold == 1;
    case 19: return a.Usage.SpecialTeamsLevel != 0;
    case kAllPlayersGroup: return true;
    default: return false;
  }
}

long AgentGroupKey(int group, const PlayerBlock& a) {
  const StatLine& l = a.Line1;
  const PlayerExtraRecord& x = a.Extra;
  switch (group) {
    // The bonus lifts passers with more than 200 attempts over part-timers: a rating of 90 on 250
    // attempts gives 108 + 200 = 308, while 130 on 12 attempts gives 156.
    case 0: return static_cast<long>(Round(1.2 * AgentPasserRating(l))) + (l.PassAttempts > 200 ? 200 : 0);
    case 1: return l.RushYards;
    case 2:
    case 3: return l.Receptions;
    case 4:
    case 5:
    case 6: return x.RunBlock + x.PassBlock;
    case 7: case 8: case 9: case 10: case 11: case 12: return x.TotalDefense;
    // The extra 1 in the divisor avoids dividing by zero and holds down small samples. One return
    // for 60 yards counts 30, while 20 returns for 500 yards count 24 plus the bonus of 110.
    case 13: return static_cast<long>(Round(l.KickReturnYardage / (l.KickReturns + 1.0))) + (l.KickReturns > 16 ? 110 : 0);
    case 14: return static_cast<long>(Round(l.PuntReturnYards / (l.PuntReturns + 1.0))) + (l.PuntReturns > 16 ? 110 : 0);
    case 15:
      // One of one scores 50, not 100; 24 of 30 scores 77 + 200 = 277.
      return static_cast<long>(Round(l.FieldGoalsMade / (l.FieldGoalsAttempted + 1.0) * 100)) +
             (l.FieldGoalsAttempted > 20 ? 200 : 0);
    case 17:
    // The statistics used here have no figure for snapping or holding, so games played rank these
    // two groups.
    case 18: return l.Games;
    case 19: return a.Usage.SpecialTeamsLevel;
    default:  // 16 and "All Players": the punting average
      return static_cast<long>(Round(l.PuntYardage / (l.Punts + 1.0))) + (l.Punts > 30 ? 110 : 0);
  }
}

std::vector<std::size_t> AlphabeticalOrder(const std::vector<std::string>& names) {
  const long n = static_cast<long>(names.size());
  std::vector<std::size_t> order(names.size());
  // Sorts index numbers and leaves the names in place, so the result can address the caller's
  // entries: for B, A, C it is 1, 0, 2. The comparison is by character code, which puts capitals
  // before small letters, and equal names may not keep their pool order.
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  for (long i = 0; i < n; ++i)
    for (long j = n - 1; j >= i; --j)
      if (names[order[static_cast<std::size_t>(i)]] > names[order[static_cast<std::size_t>(j)]])
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  return order;
}

int AgentRouteClass(const World& w, const PlayerBlock& a, int group) {
  const StatLine& l = a.Line1;
  const int season = LineSeason(l);
  double e = season >= 1900 && season <= 2100 ? w.era.EraYardsPerCompletion[1][season] : 0;
  // The floor of 9 also covers seasons outside the table, where e is 0 and the division for q
  // would fail.
  e = std::max(e, 9.0);
  const double rec = l.Receptions;
  const double longest = l.ReceivingLong;
  double y = 0;
  // For wide receivers half the longest catch is taken off, so one long play counts for less. 40
  // catches for 600 yards with a long of 60 give 14.25 instead of 15; with e at 12, q is 1.19
  // instead of 1.25 and misses the 1.2 step.
  if (rec > 0) y = group == 2 ? (l.ReceivingYards - 0.5 * longest) / rec : l.ReceivingYards / rec;
  // Touchdowns count only from 10 catches on, so a single scoring catch cannot lift the class.
  const double t = rec > 9 ? l.ReceivingTouchdowns / rec : 0;
  const double q = y / e;
  int c = 1;
  // Yards per catch against the season's average set the class, and the highest steps also ask for
  // touchdowns and a catch of at least 50 yards.
  if (q >= 1.2) {
    c = 4;
    if ((q >= 1.3 && t > 0.1 && longest > 49) || (q >= 1.4 && t > 0.05 && longest > 49)) c = 5;
  } else if (q >= 1) {
    c = 3;
    if (q >= 1.05 && t > 0.05 && l.ReceivingTouchdowns > 4 && longest > 49) c = 4;
  } else if (q >= 0.8) {
    c = 2;
  }
  const std::string p = a.Player.OffPosition.Get();
  if (p == "RB" || p == "QB-RB") {
    // Few catches cap a back's class, each line tightening the one before: with 4 catches a class
    // of 4 falls to 3, then 2, then 1.
    if (c > 3 && (rec < 40 || q < 1)) c = 3;
    if (c >= 2 && rec < 10) c = 2;
    if (c >= 1 && rec < 5) c = 1;
  } else if (p == "WR" || p == "TE-WR") {
    if (c < 2) c = 2;
  }
  if (p.ends_with("WR") && c < 3 && (q > 0.85 || longest > 29)) c = 3;
  if (!IsAnyOf(p, {"RB", "HB", "RB-WR"})) {
    if (IsAnyOf(p, {"TE", "WR", "TE-WR"})) {
      // Tight ends and receivers never leave this block below 3; only the caps on the longest
      // catch at the end can lower them again.
      if (c < 3) c = 3;
      if (c < 4 && p.ends_with("WR") && y > 1.1 * e && longest > 39) c = 4;
    }
  } else if (c > 3 && l.YardsAfterCatch / (rec + 0.1) > 10) {
    // A back whose gains come after the catch is not a deep target: 600 such yards on 50 catches
    // are about 12 each, over the limit of 10. The added 0.1 keeps the division valid without
    // catches.
    c = 3;
  }
  // The caps follow all the raises so that they have the last word, and they chain: a class of 4
  // with a long of 20 and q of 1.05 drops to 3 here and to 2 on the next line.
  if (c > 3 && longest < 35 && q < 1.2) c = 3;
  if (c > 2 && longest < 25 && q < 1.1) c = 2;
  if (c > 4 && longest < 50) c = 4;
  return std::clamp(c, 1, 5);
}

std::string AgentListHeader(int group) {
  // One entry for each of groups 0 to 16, in group order. The spacing mirrors the widths used by
  // the matching row function, so a column changed there must be changed here too.
  static constexpr std::array<const char*, 17> kColumns{
      "Att   C%  Int%  TD% Y/C  SK%  Rate  F  Dur   ",
      "Att  Yds  Ave Lg TD    Rec  No  Yds   Bk   F Dur",
      " Rec  Route  No  Yds  Ave Lg TD     Run     F Dur",
      " Rec  Route  No  Yds  Ave Lg TD     Run    Bk F Dur",
      "       Run  Pass  Dur",
      "       Run  Pass  Dur",
      "       Run  Pass  Dur",
      "      Tot  Run Pass Rush   Int Sacks   Dur",
      "      Tot  Run Pass Rush   Int Sacks   Dur",
      "      Tot  Run Pass Rush   Int Sacks   Dur",
      "      Tot  Run Pass Rush   Int Sacks   Dur",
      "      Tot  Run Pass Rush   Int Sacks   Dur",
      "      Tot  Run Pass Rush   Int Sacks   Dur",
      "       No Yards Lg TD  Ave  F",
      "       No  Fc Yards Lg TD  Ave  F",
      "       FGA  FG%  Lg XPA  XP%",
      "       No Bk Lg Gross   Net"};
  // A group outside the range takes the nearest valid name, so the lookup stays inside the array.
  const int g = std::clamp(group, 0, kAllPlayersGroup);
  std::string s = PadTo(kAgentGroupNames[static_cast<std::size_t>(g)], 18) + "     Age  " + "   ";
  // The groups after 16 have no statistics columns, only positions and salary.
  if (g <= 16) return s + kColumns[static_cast<std::size_t>(g)] + "     Salary";
  return s + "                          Salary";
}

std::string AgentRow(const World& w, int group, const PlayerBlock& a, long shownSalary) {
  // The tests run upwards, so each "<=" means only the groups not taken yet: "<= 6" is 4 to 6 and
  // "<= 12" is 7 to 12.
  std::string s = CommonStart(a);
  if (group == 0) s += PassingPart(a);
  else if (group == 1) s += RushingPart(a);
  else if (group == 2 || group == 3) s += ReceivingPart(w, a, group);
  else if (group <= 6) s += BlockingPart(a);
  else if (group <= 12) s += DefencePart(a);
  else if (group <= 16) s += SpecialPart(group, a);
  else s += PositionsPart(a);
  return s + " " + RightIn(Format(static_cast<double>(shownSalary), "###,###,##0"), 11);
}

void SortAgents(World& w, AgentPool& pool, AgentListInputs& in, AgentList& list, GridControl& grid, double gridWidth) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const long count = pool.FreeAgentCount;
  // 1 and 2: a fresh list; the hits kept for Combo Search.
  struct Entry {
    long Agent = 0;
    std::string Name;
    long Key = 0;
    long Salary = 0;
    long Age = 0;
  };
  std::vector<Entry> entries;
  // A combined search widens the last one: its hits are kept even if they fail the new filters.
  // Hits 3 and 7 followed by a search that finds 9 give 3, 7 and 9.
  if (in.ComboSearch) list.PreviousHits = list.SearchHits;
  else list.PreviousHits.clear();
  list.SearchHits.clear();
  // Entry 0 stands for the header row, so the grid's row number can index the vector directly.
  list.GridRowAgent.assign(1, 0);
  list.ShownSalary.resize(static_cast<std::size_t>(count) + 1, 0);
  const std::set<long> kept(list.PreviousHits.begin(), list.PreviousHits.end());
  in.OriginalTeamText = Trim(in.OriginalTeamText);

  // 3: every agent.
  for (long n = 1; n <= count; ++n) {
    PlayerBlock& a = pool.Agent(n);
    // Done before the filters and the sort key because AgentGroupKey reads the total this writes.
    ListOverallDefense(a);
    if (kept.count(n) == 0 && !PassesFilters(rules, a, in)) continue;
    if (a.Player.PlayerTeam == kAvailableAgent) {
      // A salary outside 0 to 32000 is set to 0 in the pool itself. Salaries are held in
      // thousands, so 450 is shown as 450,000.
      if (a.Player.Salary > 32000 || a.Player.Salary < 0) a.Player.Salary = 0;
      const long shown = rules.SalaryValueDisplay == 1 ? static_cast<long>(a.Usage.PlayerValue)
                                                       : static_cast<long>(a.Player.Salary) * 1000;
      list.ShownSalary[static_cast<std::size_t>(n)] = shown;
      if (a.Player.OffPosition.GetRightTrimmed().empty() && a.Player.DefPosition.GetRightTrimmed().empty() &&
          a.Player.StPosition.GetRightTrimmed().empty())
        continue;
      if (InAgentGroup(in.Group, a))
        entries.push_back({n, a.Player.FullName.GetRightTrimmed(), AgentGroupKey(in.Group, a), shown, a.Player.Age});
    }
    // Reached by agents of other groups and by those not available as well, so the hits do not
    // depend on the group shown and a combined search can continue after the group is changed.
    list.SearchHits.push_back(n);
  }

  // 4: the sort.
  std::vector<std::size_t> order;
  if (in.SortChoice == 1) {
    std::vector<std::string> names;
    for (const Entry& e : entries) names.push_back(e.Name);
    order = AlphabeticalOrder(names);
  } else {
    std::vector<long> keys;
    for (const Entry& e : entries)
      keys.push_back(in.SortChoice == 3 ? e.Salary : in.SortChoice == 4 ? e.Age : e.Key);
    // Ages run from youngest up; salaries and group keys from the highest down.
    order = FullExchangeOrder(keys, in.SortChoice == 4 ? SortOrder::Ascending : SortOrder::Descending);
  }

  // 5 to 7: the grid.
  grid.Clear();
  grid.SetCols(1);
  grid.ColWidth(0) = gridWidth;
  grid.SetRows(1);
  grid.SetText(0, 0, AgentListHeader(in.Group));
  for (std::size_t k = 0; k < order.size(); ++k) {
    const long n = entries[order[k]].Agent;
    // Added in step with the grid row below; if one were skipped, AgentOfRow would return the
    // wrong agent for every row after it.
    list.GridRowAgent.push_back(n);
    PlayerBlock& a = pool.Agent(n);
    // Must come before AgentRow, which prints the usage mark and original team this may change.
    PrepareListedAgent(a);
    grid.SetRows(grid.Rows() + 1);
    grid.SetText(grid.Rows() - 1, 0, AgentRow(w, in.Group, a, list.ShownSalary[static_cast<std::size_t>(n)]));
  }
  // Counts the listed rows only, which can be fewer than the search hits.
  list.ListedAgentCount = static_cast<long>(entries.size());
  const int g = std::clamp(in.Group, 0, kAllPlayersGroup);
  list.AvailableLabel = std::to_string(list.ListedAgentCount) + " " + kAgentGroupNames[static_cast<std::size_t>(g)] +
                        " available";
}

}  // namespace tf
