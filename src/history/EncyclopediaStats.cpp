/*
 * Turns stored stat lines into one common set of figures and derives from it what the
 * encyclopedia's player reports show. A search passes a line through FiguresOf, asks QualifiesFor
 * whether it belongs in the report and FilterSkips whether the typed filter drops it, then has
 * PlayerReportCells write the row. The upper-case report kind is the key that ties the functions
 * together, so a new kind needs an entry in each of them. Headings and cells are matched by
 * position alone. Nothing here changes shared state; the tables are built once and then just read.
 */
#include "history/EncyclopediaStats.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "data/PasserRating.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// One body serves the season line and the career line because both use the same member names. A
// figure added here must exist in both types, or one of the two FiguresOf overloads stops
// compiling.
template <typename Line>
Figures FiguresFrom(const Line& l) {
  Figures f;
  f.Games = l.Games;
  f.Fumbles = l.Fumbles;
  f.FumblesRecovered = l.FumblesRecovered;
  f.FumbleTD = l.FumbleTouchdowns;
  f.RushAtt = l.RushAttempts;
  f.RushYds = l.RushYards;
  f.RushTD = l.RushTouchdowns;
  f.RushLong = l.RushLong;
  f.Rush10 = l.Rushes10Plus;
  f.RushFD = l.RushFirstDowns;
  f.Targets = l.Targets;
  f.Rec = l.Receptions;
  f.RecYds = l.ReceivingYards;
  f.RecLong = l.ReceivingLong;
  f.RecTD = l.ReceivingTouchdowns;
  f.Rec25 = l.Receptions25Plus;
  f.RecFD = l.ReceivingFirstDowns;
  f.Drops = l.Drops;
  f.Rac = l.YardsAfterCatch;
  f.PassAtt = l.PassAttempts;
  f.Cmp = l.Completions;
  f.PassYds = l.PassingYards;
  f.PassTD = l.PassingTouchdowns;
  f.PassInt = l.InterceptionsThrown;
  f.PassLong = l.PassLong;
  f.Sacked = l.TimesSacked;
  f.Pass25 = l.Passes25Plus;
  f.BadPasses = l.BadPasses;
  f.Tackles = l.Tackles;
  f.Stuffs = l.Stuffs;
  f.StuffYds = l.StuffYards;
  f.Deflections = l.PassesDefensed;
  f.Hurries = l.Hurries;
  f.Sacks = l.Sacks;
  f.SackYds = l.SackYards;
  f.Safeties = l.Safeties;
  f.Ints = l.Interceptions;
  f.IntYds = l.InterceptionYards;
  f.IntLong = l.InterceptionLong;
  f.IntTD = l.InterceptionTouchdowns;
  f.KR = l.KickReturns;
  f.KRYds = l.KickReturnYardage;
  f.KRLong = l.KickReturnLong;
  f.KRTD = l.KickReturnTouchdowns;
  f.PR = l.PuntReturns;
  f.PRYds = l.PuntReturnYards;
  f.FairCatches = l.FairCatches;
  f.PRTD = l.PuntReturnTouchdowns;
  f.PRLong = l.PuntReturnLong;
  f.XPA = l.ExtraPointsAttempted;
  f.XPM = l.ExtraPointsMade;
  f.FGA = l.FieldGoalsAttempted;
  f.FGM = l.FieldGoalsMade;
  f.FGLong = l.FieldGoalLong;
  f.FGM40 = l.FieldGoalsMade40Plus;
  f.FGA40 = l.FieldGoalsAttempted40Plus;
  f.FGM50 = l.FieldGoalsMade50Plus;
  f.FGA50 = l.FieldGoalsAttempted50Plus;
  f.Punts = l.Punts;
  f.PuntYds = l.PuntYardage;
  f.PuntLong = l.PuntLong;
  f.PuntTB = l.PuntTouchbacks;
  f.PuntBlocked = l.PuntsBlocked;
  f.PuntsReturned = l.PuntsReturned;
  f.PuntRetYdsAllowed = l.PuntReturnYardsAllowed;
  f.Inside20 = l.PuntsInside20;
  f.TwoPoint = l.TwoPointConversionsMade;
  f.ForcedFumbles = l.ForcedFumbles;
  return f;
}

std::string UpperTrim(const std::string& s) { return UCase(Trim(s)); }
// Leading blanks are kept, so a text that starts with a blank does not equal the same text without
// it.
std::string UpperRTrim(const std::string& s) { return UCase(RTrim(s)); }

// The length test comes first, so a text shorter than the prefix fails. An empty prefix fits any
// text.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// A position box admits a code when it is blank, or equals it whole (upper case).
bool PositionAdmits(const std::string& box, const std::string& code, bool trimmed) {
  if (Trim(box).empty()) return true;
  // The switch decides whether blanks typed before the code count. With it on, " QB" in the box
  // matches "QB"; with it off it does not. Blanks at the end are ignored either way.
  return (trimmed ? UpperTrim(box) : UpperRTrim(box)) == UpperRTrim(code);
}

// A rating cell: "10+" above 10.
std::string RatingCell(long value) { return value > 10 ? "10+" : Plain(value); }

}  // namespace

Figures FiguresOf(const StatLine& line) { return FiguresFrom(line); }
Figures FiguresOf(const CareerStatLine& line) { return FiguresFrom(line); }

// The year is stored as a distance from 1850, so a code of 130 means 1980. It is read from the
// real line even when the replay line supplies the figures.
int SeasonOf(const PlayerSeasonBlock& block) { return block.Real.SeasonYearCode + 1850; }

// Does not check for zero attempts itself; the passing report tests that before calling.
double EncyclopediaPasserRating(const Figures& f) {
  return PasserRatingOf(f.PassAtt, f.Cmp, f.PassYds, f.PassTD, f.PassInt);
}

// Combines the three ratings into one rounded figure that may go above 10, which the report then
// shows as "10+".
int OverallDefensiveRating(int runDefense, int passRush, int passDefense) {
  double q = passDefense;
  // A strong rush can stand in for weak pass defence. With run 6, rush 8 and pass 3, 0.45 * 8 =
  // 3.6 replaces the 3, and 5.1 + 3.6 + 0.5 = 9.2 is cut to 9.
  if (q < 0.45 * passRush) q = 0.45 * passRush;
  int t = static_cast<int>(Int(0.85 * runDefense + q + 0.5));
  // The total may not fall below the run or pass rating. Run 4 with the others at 0 gives 3.4 +
  // 0.5 = 3.9, cut to 3 and raised back to 4.
  if (t < runDefense) t = runDefense;
  if (t < passDefense) t = passDefense;
  return t;
}

// ---- the filter ----

bool FilterBoxes::InUse() const {
  // A number box turns the filter on when its value is above zero, so an empty box or a typed 0
  // does not.
  for (const std::string* box : {&RushAtt, &Receptions, &PassAtt, &Ints, &PuntRet, &KickRet, &Tackles, &Sacks, &Punts,
                                 &Fumbles, &Points, &RushYds, &RecYds, &PassYds})
    if (Val(*box) > 0) return true;
  // These boxes count as soon as they hold any character, even a blank. A box of blanks turns the
  // filter on but drops nobody, because the tests themselves trim it.
  for (const std::string* box : {&Offense, &Defense, &Special, &Name, &FirstYear, &LastYear})
    if (!box->empty()) return true;
  for (const std::string& box : Team)
    if (!box.empty()) return true;
  return false;
}

// Teams are trimmed here, unlike in InUse, so a box of blanks does not count as a team.
bool FilterBoxes::AnyTeam() const {
  return std::any_of(Team.begin(), Team.end(), [](const std::string& t) { return !Trim(t).empty(); });
}

bool FilterBoxes::AdmitsTeam(const std::string& abbreviation) const {
  if (!AnyTeam()) return true;
  const std::string team = UpperTrim(abbreviation);
  // One matching box is enough, and the abbreviation must match whole. Blank boxes are passed
  // over, or they would match a player whose abbreviation is blank.
  return std::any_of(Team.begin(), Team.end(),
                     [&team](const std::string& t) { return !Trim(t).empty() && UpperTrim(t) == team; });
}

bool FilterBoxes::AdmitsName(const std::string& name, const std::string& shortName) const {
  const std::string typed = UpperTrim(Name);
  if (typed.empty()) return true;
  // The typed text may begin either form of the name, in any case: "smi" admits "Smith". It is not
  // looked for further inside the name.
  return StartsWith(UpperRTrim(name), typed) || StartsWith(UpperRTrim(shortName), typed);
}

// Returns true when the line is to be dropped. Each filled box is a minimum or a match that must
// hold, so the first failure settles it and the order of the tests does not alter the result.
bool FilterSkips(const FilterBoxes& b, const FilterSubject& s, const FilterRows& rows) {
  const Figures& f = *s.Line;
  const auto n = [](const std::string& box) { return Val(box); };
  if (n(b.RushAtt) > 0 && n(b.RushAtt) > f.RushAtt) return true;
  // An empty box reads as 0, and 0 is not above a count of zero or more, so counts need no test
  // for emptiness.
  if (n(b.Receptions) > f.Rec) return true;
  if (n(b.PassAtt) > f.PassAtt) return true;
  if (n(b.Ints) > f.Ints) return true;
  if (n(b.PuntRet) > f.PR) return true;
  if (n(b.KickRet) > f.KR) return true;
  if (n(b.Tackles) > f.Tackles) return true;
  if (n(b.Sacks) > f.Sacks) return true;
  if (n(b.Punts) > f.Punts) return true;
  if (n(b.Fumbles) > f.Fumbles) return true;
  if (n(b.Points) > f.FilterPoints()) return true;
  // Yards can be negative, so the box is first tested for text. Without that, an empty box would
  // read as 0 and drop a player with -3 yards, while a 0 that was really typed should drop him.
  if (!Trim(b.RushYds).empty() && n(b.RushYds) > f.RushYds) return true;
  if (!Trim(b.RecYds).empty() && n(b.RecYds) > f.RecYds) return true;
  if (!Trim(b.PassYds).empty() && n(b.PassYds) > f.PassYds) return true;
  if (n(b.FieldGoals) > f.FGM) return true;
  if (rows.Ratings) {
    if (s.DefRating < n(b.DefRating)) return true;
    // Compares the average of the two block ratings without dividing. For a typed 7, ratings 8 and
    // 6 give 14 against 14 and pass; 7 and 6 give 13 and are dropped.
    if (s.RunBlock + s.PassBlock < 2 * n(b.Blocking)) return true;
  }
  if (rows.Years) {
    const double first = n(b.FirstYear), last = n(b.LastYear);
    // Both limits are inclusive, and 0 leaves that end open, so a first year alone admits that
    // season and all later ones.
    if (first != 0 && s.Season < first) return true;
    if (last != 0 && s.Season > last) return true;
  }
  // The name and team tests can be switched off by a caller that has already made them.
  if (rows.Name && !b.AdmitsName(s.Name, s.ShortName)) return true;
  // The three position boxes must all be satisfied together, unlike the team boxes, where one
  // match is enough.
  if (!PositionAdmits(b.Offense, s.Offense, rows.PositionsTrimmed)) return true;
  if (!PositionAdmits(b.Defense, s.Defense, rows.PositionsTrimmed)) return true;
  if (!PositionAdmits(b.Special, s.Special, rows.PositionsTrimmed)) return true;
  if (rows.Teams && !b.AdmitsTeam(s.Team)) return true;
  return false;
}

// ---- report kinds ----

const std::vector<std::string>& PlayerReportKinds() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid. The spelling is the key that the other report functions compare against.
  static const std::vector<std::string> kinds = {
      "RUSHING",       "RECEIVING", "PASSING", "RUSHING & RECEIVING",  "PUNT RETURNS",     "KICK RETURNS",
      "PUNTING",       "KICKING",   "INTERCEPTIONS", "SCORING", "DEFENSIVE STATISTICS", "DEFENSIVE RATING",
      "BLOCKING RATING"};
  return kinds;
}

const std::vector<std::string>& PlayerReportHeadings(const std::string& kind) {
  static const std::vector<std::string> rushing = {"    Att", "  Yds", "  Avg", " Lg", " TD"};
  static const std::vector<std::string> receiving = {" Rec", "Drop", "  Yds", "  Avg", " Lg", " TD"};
  // Order and number must agree with the cells PlayerReportCells returns for the same kind, since
  // the grid is filled by position. The leading blanks are part of the text:
  // PlayerReportSortHeading returns the same spelling, so the two change together.
  static const std::map<std::string, std::vector<std::string>> headings = {
      {"RUSHING", rushing},
      {"RECEIVING", receiving},
      {"PASSING",
       {"    Att", " Cmp", " C%", "  Yds", "Yd/A", "Yd/C", " TD", " TD%", " Int", " Int%", "Sack", "  Rate"}},
      {"RUSHING & RECEIVING",
       {"    Att", "  Yds", "  Avg", " Lg", " TD", " Rec", "Drop", "  Yds", "  Avg", " Lg", " TD", "   Tot"}},
      {"PUNT RETURNS", {" No", " FC", "  Yds", "  Avg", " Lg", " TD"}},
      {"KICK RETURNS", {" No", "  Yds", "  Avg", " Lg", " TD"}},
      {"PUNTING", {"   Pts", "  Yds", " Lg", "  Avg", " Tb", " 20", "Blk", " Ret", "  Yds", "  Net"}},
      {"KICKING",
       {" Pts", " FGA", " FGM", " FG%", " XPA", " XPM", " XP%", " Lg", " 40A", " 40M", " 40%", " 50A", " 50M", " 50%"}},
      {"INTERCEPTIONS", {" Int", "  Yds", "  Avg", " Lg", " TD"}},
      {"SCORING", {"  Pts", " FG", " XP", " Two", " TD", " Run", " Rec", " Int", "PRet", "KRet", "Fmb", " Sfty"}},
      {"DEFENSIVE STATISTICS", {" Tkl", "Sack", "Yds", " Stf", "  Yds", "Defl", " Hry", " FF", "Frec"}},
      {"DEFENSIVE RATING", {" Tot", " Run", "Pass", "Sack"}},
      {"BLOCKING RATING", {"  Tot", " Run", "Pass"}},
  };
  // An unknown kind needs something lasting to refer to, so the empty list is static too.
  static const std::vector<std::string> none;
  const auto it = headings.find(kind);
  return it == headings.end() ? none : it->second;
}

// Decides whether a line has anything to show in the report, apart from the typed filter. Most
// kinds want one nonzero count; the two rating kinds want a position and a minimum taken from the
// extra record.
bool QualifiesFor(const std::string& kind, const Figures& f, const std::string& defensePosition,
                  const std::string& offensePosition, const PlayerExtraRecord* extra, double defMinimum,
                  double blockMinimum) {
  if (kind == "RUSHING") return f.RushAtt != 0;
  if (kind == "RECEIVING") return f.Rec != 0;
  if (kind == "RUSHING & RECEIVING") return f.RushAtt != 0 || f.Rec != 0;
  if (kind == "PASSING") return f.PassAtt != 0;
  if (kind == "KICK RETURNS") return f.KR != 0;
  if (kind == "PUNT RETURNS") return f.PR != 0;
  if (kind == "PUNTING") return f.Punts != 0;
  // One attempt of either sort is enough, so a kicker who missed everything is still listed.
  if (kind == "KICKING") return f.FGA != 0 || f.XPA != 0;
  if (kind == "INTERCEPTIONS") return f.Ints != 0;
  if (kind == "SCORING")
    return f.RushTD != 0 || f.RecTD != 0 || f.IntTD != 0 || f.KRTD != 0 || f.PRTD != 0 || f.FumbleTD != 0 ||
           f.XPM != 0 || f.FGM != 0 || f.TwoPoint != 0 || f.Safeties != 0;
  if (kind == "DEFENSIVE STATISTICS") {
    const bool others = f.Ints != 0 || f.Sacks != 0 || f.Tackles != 0 || f.Deflections != 0 || f.Hurries != 0;
    // A recovered fumble counts just for a player with a defence position. A player without one
    // whose sole figure is a recovery is left out.
    return Trim(defensePosition).empty() ? others : others || f.FumblesRecovered != 0;
  }
  // The kinds left need the ratings record. Leaving here on null protects the reads below, and it
  // is what empties these reports for careers.
  if (extra == nullptr) return false;
  if (kind == "DEFENSIVE RATING") return !Trim(defensePosition).empty() && extra->TotalDefense >= defMinimum;
  // The minimum is doubled instead of halving the sum, so a minimum of 3 asks for run and pass
  // block of 6 together.
  if (kind == "BLOCKING RATING")
    return !Trim(offensePosition).empty() && extra->RunBlock + extra->PassBlock >= 2 * blockMinimum;
  return false;
}

std::string Plain(long value) { return TrimStr(value); }

std::string RatioText(double dividend, double divisor, const char* format, double least) {
  // A divisor under the least allowed value prints as zero in the same format. This keeps a player
  // with no attempts from causing a division by zero, as long as that least value is above zero.
  // 23 yards on 5 attempts give "4.6".
  return Format(divisor < least ? 0.0 : dividend / divisor, format);
}

// Returns the row's texts in heading order and leaves placing them to the caller, which adds the
// year, name, team and optional columns itself.
std::vector<std::string> PlayerReportCells(const std::string& kind, const Figures& f, const PlayerExtraRecord* extra) {
  // Shared with the combined report, so that its two halves cannot drift from the single ones.
  const auto rushing = [&] {
    return std::vector<std::string>{Plain(f.RushAtt), Plain(f.RushYds), RatioText(f.RushYds, f.RushAtt, "##0.0"),
                                    Plain(f.RushLong), Plain(f.RushTD)};
  };
  const auto receiving = [&] {
    return std::vector<std::string>{Plain(f.Rec),     Plain(f.Drops),   Plain(f.RecYds),
                                    RatioText(f.RecYds, f.Rec, "##0.0"), Plain(f.RecLong), Plain(f.RecTD)};
  };
  if (kind == "RUSHING") return rushing();
  if (kind == "RECEIVING") return receiving();
  if (kind == "RUSHING & RECEIVING") {
    std::vector<std::string> cells = rushing();
    for (std::string& c : receiving()) cells.push_back(std::move(c));
    // Five rushing cells, six receiving cells and this sum of both yardages make the 12 its
    // headings expect.
    cells.push_back(Plain(f.RushYds + f.RecYds));
    return cells;
  }
  if (kind == "PASSING") {
    // Attempts divide the completion, touchdown and interception percentages and the yards per
    // attempt; completions divide just the yards per catch. With 20 of 30 for 250 yards that gives
    // 66.7, 8.3 and 12.5.
    const double a = static_cast<double>(f.PassAtt);
    return {Plain(f.PassAtt),
            Plain(f.Cmp),
            RatioText(100.0 * f.Cmp, a, "##0.0"),
            Plain(f.PassYds),
            f.Cmp < 1 ? Format(0.0, "#0.0") : RatioText(f.PassYds, a, "#0.0"),
            RatioText(f.PassYds, f.Cmp, "#0.0"),
            Plain(f.PassTD),
            RatioText(100.0 * f.PassTD, a, "##0.0"),
            Plain(f.PassInt),
            RatioText(100.0 * f.PassInt, a, "##0.0"),
            Plain(f.Sacked),
            Format(f.PassAtt == 0 ? 0.0 : EncyclopediaPasserRating(f), "##0.0")};
  }
  if (kind == "KICK RETURNS")
    return {Plain(f.KR), Plain(f.KRYds), RatioText(f.KRYds, f.KR, "##0.0"), Plain(f.KRLong), Plain(f.KRTD)};
  // Fair catches are listed but do not enter the average, which divides by returns.
  if (kind == "PUNT RETURNS")
    return {Plain(f.PR),   Plain(f.FairCatches), Plain(f.PRYds), RatioText(f.PRYds, f.PR, "##0.0"),
            Plain(f.PRLong), Plain(f.PRTD)};
  if (kind == "INTERCEPTIONS")
    return {Plain(f.Ints), Plain(f.IntYds), RatioText(f.IntYds, f.Ints, "##0.0"), Plain(f.IntLong), Plain(f.IntTD)};
  // The net average at the end is the same sum the printed totals use, here for one line: 10 punts
  // for 430 yards with 60 returned and one touchback give (430 - 60 - 20) / 10 = 35.0.
  if (kind == "PUNTING")
    return {Plain(f.Punts),
            Plain(f.PuntYds),
            Plain(f.PuntLong),
            RatioText(f.PuntYds, f.Punts, "##0.0"),
            Plain(f.PuntTB),
            Plain(f.Inside20),
            Plain(f.PuntBlocked),
            Plain(f.PuntsReturned),
            Plain(f.PuntRetYdsAllowed),
            RatioText(static_cast<double>(f.PuntYds - f.PuntRetYdsAllowed - 20 * f.PuntTB), f.Punts, "#0.0")};
  // Points here come from kicks alone, 3 a field goal and 1 an extra point: 20 and 30 make 90. The
  // scoring report adds touchdowns and two-point plays.
  if (kind == "KICKING")
    return {Plain(3 * f.FGM + f.XPM),
            Plain(f.FGA),
            Plain(f.FGM),
            RatioText(100.0 * f.FGM, f.FGA, "##0.0"),
            Plain(f.XPA),
            Plain(f.XPM),
            RatioText(100.0 * f.XPM, f.XPA, "##0.0"),
            Plain(f.FGLong),
            Plain(f.FGA40),
            Plain(f.FGM40),
            RatioText(100.0 * f.FGM40, f.FGA40, "##0.0"),
            Plain(f.FGA50),
            Plain(f.FGM50),
            RatioText(100.0 * f.FGM50, f.FGA50, "##0.0")};
  if (kind == "SCORING") {
    const long td = f.Touchdowns();
    // Five touchdowns, two field goals, four extra points and one two-point play give 30 + 6 + 4 +
    // 2 = 42. The same touchdown count fills its own column, so it cannot disagree with the
    // points.
    return {Plain(6 * td + 3 * f.FGM + f.XPM + 2 * f.TwoPoint),
            Plain(f.FGM),
            Plain(f.XPM),
            Plain(f.TwoPoint),
            Plain(td),
            Plain(f.RushTD),
            Plain(f.RecTD),
            Plain(f.IntTD),
            Plain(f.PRTD),
            Plain(f.KRTD),
            Plain(f.FumbleTD),
            Plain(f.Safeties)};
  }
  if (kind == "DEFENSIVE STATISTICS")
    return {Plain(f.Tackles),     Plain(f.Sacks),   Plain(f.SackYds),       Plain(f.Stuffs),          Plain(f.StuffYds),
            Plain(f.Deflections), Plain(f.Hurries), Plain(f.ForcedFumbles), Plain(f.FumblesRecovered)};
  // The call takes run, rush and pass defence, while the cells follow the headings and put pass
  // defence before the rush. Keep the two orders apart when editing.
  if (kind == "DEFENSIVE RATING" && extra != nullptr)
    return {RatingCell(OverallDefensiveRating(extra->RunDefense, extra->PassRush, extra->PassDefense)),
            RatingCell(extra->RunDefense), RatingCell(extra->PassDefense), RatingCell(extra->PassRush)};
  if (kind == "BLOCKING RATING" && extra != nullptr) {
    const long sum = extra->RunBlock + extra->PassBlock;
    // The half is added as text, so whole averages show no decimals: a sum of 14 gives "7" and 13
    // gives "6.5". Above 20 the average exceeds 10 and becomes "10+".
    const std::string average = sum % 2 == 0 ? Plain(sum / 2) : Plain(sum / 2) + ".5";
    return {sum > 20 ? "10+" : average, RatingCell(extra->RunBlock), RatingCell(extra->PassBlock)};
  }
  // A rating kind without its extra record gets one blank cell per heading, so the row keeps its
  // width. An unknown kind has no headings and gets no cells.
  return std::vector<std::string>(PlayerReportHeadings(kind).size());
}

std::string PlayerReportSortHeading(const std::string& kind) {
  // Each value must match one of the kind's headings to the blank. The combined report uses its
  // total, whose heading occurs once there, while "  Yds" occurs twice.
  static const std::map<std::string, std::string> keys = {
      {"RUSHING", "  Yds"},          {"RECEIVING", " Rec"},          {"RUSHING & RECEIVING", "   Tot"},
      {"PASSING", "  Rate"},         {"KICK RETURNS", "  Avg"},      {"PUNT RETURNS", "  Avg"},
      {"PUNTING", "  Net"},          {"KICKING", " Pts"},            {"SCORING", "  Pts"},
      {"INTERCEPTIONS", " Int"},     {"DEFENSIVE STATISTICS", " Tkl"}, {"DEFENSIVE RATING", " Tot"},
      {"BLOCKING RATING", "  Tot"}};
  const auto it = keys.find(kind);
  // An unknown kind gives an empty text, which the caller has to take as no sort column.
  return it == keys.end() ? std::string() : it->second;
}

// Lists the kinds whose rows can take the optional fumble column. The searches also check the tick
// box and the column number before they write to it.
bool TakesFumbleColumn(const std::string& kind) {
  return kind == "RUSHING & RECEIVING" || kind == "PASSING" || kind == "RUSHING" || kind == "RECEIVING" ||
         kind == "PUNT RETURNS" || kind == "KICK RETURNS";
}

}  // namespace tf
