// The roster grid's columns and rows, page by page.

#include "rosterwindow/RosterGridColumns.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "reference/UsageLevels.h"
#include "rosterwindow/RosterForm.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// ---- columns -------------------------------------------------------------------------------

using Cols = std::vector<RosterColumn>;

// Columns 6.. of each page (column 6 included where the page names its own).
const Cols& PageColumns(int tab) {
  // Entry i of a list, counted from 0, stands in grid column 6 + i, and the row functions write to
  // columns by fixed number. "Pass" is entry 2 here, so OffRow writes the attempts with set(8).
  // Adding, removing or moving an entry means renumbering the set calls of the matching row
  // function and the column ranges FillRosterRows blanks. Entries with an empty heading are
  // spacers.
  static const Cols kOff = {{"  G", 280}, {"", 160},     {"Pass", 455}, {"  C%", 435}, {" Td%", 430}, {" Int%", 430},
                            {" Y/C", 370}, {"Rate", 430}, {"", 160},     {"Rush", 455}, {"Avg", 390},  {"Lg", 300},
                            {" S", 210},   {"B", 210},    {"", 160},     {"Rec", 350},  {"Avg", 390},  {"Lg", 300},
                            {"Rate", 430}, {"", 160},     {" Blk", 350}, {"  F%", 380}, {"Dur", 330},  {" Value", 500}};
  static const Cols kQB = {{"  G", 280},  {" Att", 350}, {"Cmp", 410},  {"  C%", 435}, {" Yds", 410}, {" Y/A", 370},
                           {" Y/C", 370}, {" Lg", 300},  {"Td", 250},   {" Td%", 430}, {" Int", 310}, {"Int%", 430},
                           {"Sack", 425}, {" Sk%", 435}, {"Rate", 430}, {"Run", 350},  {" Yds", 410}, {" Avg", 390},
                           {" F", 240},   {"Aud", 350},  {" Pre", 350}, {"Dur", 330},  {" Value", 500}};
  static const Cols kSkill = {{"  G", 280},  {"Run", 350}, {" Yds", 410}, {" Avg", 390}, {" Lg", 300},  {"Td", 250},
                              {"Sty", 320},  {" S", 210},  {"B", 210},    {"Key", 340},  {"Wrk", 370},  {"", 160},
                              {"Rec", 350},  {"Dp", 280},  {" Yds", 410}, {" Avg", 390}, {" Lg", 300},  {"Td", 250},
                              {"Rate", 430}, {"Route", 575}, {"Rac", 350}, {"Dbl", 330}, {"", 160},     {" F", 240},
                              {"  F%", 380}, {"Blk", 350}, {"Dur", 330},  {" Value", 500}};
  static const Cols kOL = {{" Blk", 350},   {"Run", 350},   {"Pass", 455},  {"Pen", 355}, {"  G", 280},
                           {"Holes", 490},  {"  Bad", 490}, {"Sacks", 490}, {"Dur", 330}, {" Value", 500}};
  static const Cols kDef = {{"Def", 350},  {"Run", 350},  {"Pass", 455}, {"Rush", 455}, {"", 160},    {"  G", 280},
                            {"Tkle", 370}, {" Sks", 370}, {"Stf", 350},  {"Hur", 320},  {"Defl", 350}, {" FF", 320},
                            {"", 160},     {" Int", 310}, {" Yds", 410}, {" Avg", 390}, {"Lg", 300},   {"Td", 250},
                            {"Pen", 355},  {"Dur", 330},  {" Value", 500}};
  static const Cols kSpe = {{"  G", 280},  {"", 160},    {"FGA", 415},   {"FG%", 430}, {" Lg", 300},  {" XPA", 415},
                            {"XP%", 430},  {"  Pt", 340}, {" Avg", 390}, {" KR", 370}, {" Avg", 390}, {" Lg", 300},
                            {" PR", 340},  {" Avg", 390}, {" Lg", 300},  {" F%", 380}, {"Misc", 1600}, {"Dur", 330},
                            {" Value", 500}};
  static const Cols kKicking = {{"  G", 280}, {"FGM", 415},  {"FGA", 415}, {"FG%", 430}, {" Lg", 300}, {"XPM", 415},
                                {" XPA", 415}, {"XP%", 430}, {" KO", 350}, {"Ret", 350}, {"  Pt", 340}, {" Yds", 410},
                                {" Lg", 300}, {"Tb", 270},   {"Bk", 270},  {" Avg", 390}, {"Dur", 330}, {" Value", 500}};
  static const Cols kReturns = {{"  G", 280}, {" KR", 370}, {" Yds", 410}, {" Lg", 300}, {" Avg", 390},
                                {"TD", 250},  {" PR", 340}, {" FC", 340},  {" Yds", 410}, {" Lg", 300},
                                {" Avg", 390}, {"Td", 250}, {" F%", 380},  {"Dur", 330}, {" Value", 500}};
  static const Cols kSpecial = {{"  G", 280}, {"Long Snapper", 1250}, {"Holder", 1250}, {"ST Coverage", 1250}, {" Value", 500}};
  static const Cols kPlay = {{"Offense", 650},     {"     %", 450}, {"Defense", 690},     {"     %", 450},
                             {"     ", 160},       {"Games Real", 950}, {"Replay", 550}, {"Missed Real", 1000},
                             {"Replay", 550},      {"", 160},       {"Dur", 330}};
  static const Cols kUsageO = {{"Rush Penalties", 1450}, {"Real", 400}, {" Rep", 415}, {"  Pace", 560},
                               {"Rec Penalties", 1450},  {"Real", 400}, {" Rep", 415}, {"  Pace", 560},
                               {"Pass Penalties", 1450}, {"Real", 400}, {" Rep", 415}, {"  Pace", 560}};
  static const Cols kUsageS = {{"Kick Return", 1300}, {"Real", 385}, {"Rep", 395}, {"Punt Return", 1300},
                               {"Real", 385},         {"Rep", 395},  {"Punting", 1300}, {"Real", 385},
                               {"Rep", 395},          {"Field Goals", 1300}, {"Real", 385}, {"Rep", 395}};
  static const Cols kAll = {{"  G", 280}, {"", 160},        {"Uniform", 640},   {"   Ht", 450},
                            {"   Wt", 450}, {" College", 1800}, {" Contract", 1250}, {"Dur", 330}, {" Value", 500}};
  // Serves the tabs without a case below. FillRosterRows returns at once for a tab below 0 or
  // above kTabAll, so such a page gets columns but no rows.
  static const Cols kTeam = {{"  G", 280}, {"", 160}, {"", 160}, {"", 160}, {"", 160}, {"", 160}, {"", 160}, {" Value", 500}};
  switch (tab) {
    case kTabOff: return kOff;
    case kTabQB: return kQB;
    case kTabSkill: case kTabRB: case kTabWRTE: return kSkill;
    case kTabOL: return kOL;
    case kTabDef: case kTabDL: case kTabLB: case kTabDB: return kDef;
    case kTabSpe: return kSpe;
    case kTabKicking: return kKicking;
    case kTabReturns: return kReturns;
    case kTabSpecial: return kSpecial;
    case kTabPlay: return kPlay;
    case kTabUsageO: return kUsageO;
    case kTabUsageS: return kUsageS;
    case kTabAll: return kAll;
    default: return kTeam;
  }
}

}  // namespace

// Builds the columns in the order FillRosterRows writes them: 0 is the slot number, 1 the sort
// key, 2 to 5 the shared columns, and from 6 on the page's own list. Hidden columns are given
// width 0 and stay in the layout, so the fixed column numbers in the row functions hold whatever
// the options are.
RosterGridLayout RosterColumns(int tab, const RosterColumnOptions& options) {
  RosterGridLayout layout(6);
  layout[2] = {"Status", 710};
  layout[3] = {"Pos", tab == kTabQB ? 350.0 : (tab == kTabPlay || tab == kTabAll ? 900.0 : 650.0)};
  double player = tab == kTabQB ? 800 : (tab == kTabAll ? 1800 : 1100);
  if (options.NarrowScreen) player = 680;
  layout[4] = {"Player", player};
  const bool ageHidden = !options.ShowAge || tab == kTabUsageS || tab == kTabUsageO || tab == kTabPlay;
  layout[5] = {"Age", ageHidden ? 0.0 : 360.0};
  for (const RosterColumn& c : PageColumns(tab)) layout.push_back(c);
  for (RosterColumn& c : layout) {
    // Columns 0 and 1 have no heading either, but they are not spacers; the index test keeps them
    // at their default width.
    if (c.Header.empty() && &c - layout.data() > 1) c.Width = 160;
    // LineRow fills these three from PassingSplits[2] whichever line is shown, so they are closed
    // while the real line is on view.
    if (tab == kTabOL && (c.Header == "Holes" || c.Header == "  Bad" || c.Header == "Sacks") && options.RealLineShown)
      c.Width = 0;
  }
  // Outside these three pages the last column is the value. A new page that ends in something else
  // must be added to this test and to the matching one in BuildRosterGrid, or its last heading is
  // overwritten.
  if (tab != kTabPlay && tab != kTabUsageS && tab != kTabUsageO) {
    layout.back().Header = " Value";
    layout.back().Width = options.NarrowScreen ? 480 : 500;
  }
  return layout;
}

// ---- values every page shares ---------------------------------------------------------------

int OverallDefenseRating(int runDefense, int passDefense, int passRush) {
  // Pass defence counts as the better of the rating itself and 45% of the pass rush. With run 4,
  // pass 3 and rush 10, 4.5 beats 3, and Int(3.4 + 4.5 + 0.5) gives 8.
  double p = passDefense;
  if (0.45 * passRush > p) p = 0.45 * passRush;
  int def = static_cast<int>(Int(0.85 * runDefense + p + 0.5));
  // The sum takes only 85% of run defence, so a pure run stopper could come out below his own
  // rating: run 6 with nothing else gives Int(5.6) = 5 and is lifted to 6.
  if (def < runDefense) def = runDefense;
  if (def < passDefense) def = passDefense;
  return def;
}

namespace {

std::string Capped(long rating) { return rating > 10 ? "10+" : TrimStr(rating); }
std::string Count(long v) { return TrimStr(v); }
// A false condition gives an empty cell, not a 0.
std::string CountIf(bool shown, long v) { return shown ? TrimStr(v) : std::string(); }

// The game number the visibility filter and some sort keys use: the side's next game, or in a
// playoff league the season's game count of the player's real-life year, plus 1.
long NextGameFor(const World& w, int side, int slot) {
  const Side& s = w.sides[side];
  if (w.league.LeagueRules.IsPlayoffLeague == 1) {
    const StatLine& real = s.StatLines[1][slot];
    // The code counts years from 1850, so 135 is 1985. The clamp bounds the index into the era
    // table: a code of 0 would be 1850 and is read as 1900.
    int year = real.SeasonYearCode + 1850;
    year = std::clamp(year, 1900, 2100);
    return w.era.SeasonGames[1][year] + 1;
  }
  return s.SideTeamHeader.Wins + s.SideTeamHeader.Losses + s.SideTeamHeader.Ties + 1;
}

bool InGame(const World& w) { return w.game.GameInProgress == "Y"; }

// Only sides 1 and 2 are read from the play state. Sides 3 and 4 count as fully rested, and
// PlaysOutOf likewise gives them 0 plays out, so RosterStatusText can call both for any side.
double EnergyOf(const World& w, int side, int slot) { return side <= 2 ? w.play.Energy[side][slot] : 100; }
int PlaysOutOf(const World& w, int side, int slot) { return side <= 2 ? w.play.PlaysOut[side][slot] : 0; }

}  // namespace

// Builds one text by letting later tests overwrite earlier ones, so the order of the statements is
// the order of priority, lowest first. Energy is an exception, shown only when nothing else has
// been set, and the game window comes last, for a text still empty at the end. An empty result
// means there is nothing to report.
std::string RosterStatusText(const World& w, int side, int slot) {
  const Side& s = w.sides[side];
  const PlayerRecord& p = s.Players[slot];
  const PlayerRatingsRecord& ratings = s.PlayerRatings[slot];
  const PlayerUsageRecord& usage = s.PlayerUsage[slot];
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const GamePlanRecord& plan = w.league.GamePlans[s.SideTeamNumber];
  const bool inGame = InGame(w);
  const int playsOut = PlaysOutOf(w, side, slot);
  const int gamesOut = p.InjuryGames;
  const std::string code = Trim(ratings.InjuryReportLetter.Get());
  const long n = s.SideTeamHeader.Wins + s.SideTeamHeader.Losses + s.SideTeamHeader.Ties + 1;

  std::string text;
  if (playsOut > 0) text = "Inj-?";
  if (p.InjuryStatus == 99) text = "IA";
  if (gamesOut > 0) text = inGame ? "Out" : "Inj-" + TrimStr(gamesOut);
  // With exactly one game out the letter is added: "Inj-1-Q" between games and "Out-Q" during one.
  // With two or more games out the letter is not shown.
  if (gamesOut == 1 && !code.empty()) text = (inGame ? "Out" : "Inj-" + TrimStr(gamesOut)) + "-" + code;
  // n is tested first because it indexes GameDayList. The list applies only while both the pregame
  // injury rule and this team's plan are switched on.
  if (n >= 1 && n <= 20 && ratings.GameDayList[static_cast<int>(n)] == 13 && rules.PreGameInjuries != 0 &&
      plan.UseGameDayList != 0)
    text = "Off";
  // A player out for some plays but not for a whole game: the letter replaces the plain "Inj-?"
  // set above. R is the one letter that shows the number of plays, so 12 plays out reads
  // "Temp-12"; a letter not listed stays "Inj".
  if (inGame && gamesOut == 0 && !code.empty() && playsOut > 0) {
    text = "Inj";
    if (code == "P") text = "Inj-P";
    else if (code == "Q") text = "Inj-Q";
    else if (code == "D") text = "Inj-D";
    else if (code == "R") text = "Temp-" + TrimStr(playsOut);
  }
  if (side <= 2 && s.PresetInactive[slot] == 1 && rules.PreGameInjuries != 0 && plan.UseGameDayList != 0) text = "Off";
  const double energy = EnergyOf(w, side, slot);
  if (text.empty() && energy < 99.5) text = "m" + TrimStr(static_cast<long>(Int(energy + 0.5))) + "%";
  if (inGame && s.PlayerEjected[slot] == 1) text = "Eject";
  // Added to whatever stands, as in "Inj-2 E". With no other text the Trim leaves "E", and as that
  // is not empty the game window below is skipped.
  if (usage.OnlyPlayInEmergencies != 0) text += " E";
  text = Trim(text);
  if (text.empty()) {
    const int first = usage.FirstGame, last = usage.LastGame;
    // During a game the question is whether this game lies outside the player's window; between
    // games it is whether the window is shorter than the season. In a 16-game season a window of 3
    // to 16 reads "G3-16" between games, yet gives nothing during game 5.
    const bool limited = inGame ? (n < first || n > last) : (first > 1 || last < rules.RegularSeasonGames);
    if (limited) text = "G" + TrimStr(first) + "-" + TrimStr(last);
    if (rules.IsPlayoffLeague == 1) {
      int year = std::clamp(s.StatLines[1][slot].SeasonYearCode + 1850, 1900, 2100);
      if (last < w.era.SeasonGames[1][year]) text = "NA";
    }
  }
  return text;
}

// ---- usage texts -----------------------------------------------------------------------------

UsageText UsageCategoryText(const World& w, long realCount, const Arr<long, 1, 3>& triggersIn, int rulesLevel,
                            int multiplier, const char* unit) {
  // Works on a copy, because an exemption clears the triggers while the caller's array in scratch
  // must keep its values.
  Arr<long, 1, 3> t = triggersIn;
  UsageText out{"None", 0};
  // A trigger below 0 means that level has been reached; the tests run upward, so the highest one
  // wins. The trigger of the next level then feeds the "after" part of the text below.
  if (t[1] < 0) out = {"Mild", 1};
  if (t[2] < 0) out = {"Mod", 2};
  if (t[3] < 0) out = {"Major", 3};
  // Enough real-life use lifts the limits: level 4 with multiplier 50 exempts from 200 up. Level 0
  // turns the exemption off and has to be tested first, since 0 * 50 would otherwise exempt
  // everybody.
  if (rulesLevel != 0 && realCount >= static_cast<long>(rulesLevel) * multiplier) {
    out = {"None", -1};
    t = {};
  }
  const std::string base = out.Text;
  switch (out.Level) {
    case -1:
      out.Text = "Exempt";
      break;
    case 0:
      if (t[1] <= 1) out.Text += ", mild after 1";
      else if (t[1] != 999) out.Text += ", mild after " + TrimStr(t[1]);
      break;
    case 1:
      if (t[2] <= 1) out.Text += std::string(", mod after 1") + unit;
      else out.Text += ", mod after " + TrimStr(t[2]);
      break;
    case 2:
      if (t[3] <= 1) out.Text += std::string(", major after 1") + unit;
      else out.Text += ", major after " + TrimStr(t[3]);
      break;
    default:
      break;
  }
  // With no real-life use the next step is named as major, so "None, mild after 1" becomes "None,
  // major after 1". Exempt and Major texts are left alone.
  if (out.Level >= 0 && out.Level <= 2 && realCount == 0) out.Text = base + ", major after 1";
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  // These two replace the text but not out.Level, and the second wins when both apply.
  if (rules.SeasonUsageRules == 0 && rules.GameUsageRules == 0) out.Text = "n/a";
  if (rules.AlternateReality == 1) out.Text = "n\\a";
  // The texts for a level already reached, "Mild", "Mod" and "Major", are starred by their capital
  // M, as in "*Mod, major after 40*". "None", "Exempt" and the two texts above begin otherwise. A
  // new text starting with M would be starred too.
  if (!out.Text.empty() && out.Text[0] == 'M') out.Text = "*" + Trim(out.Text) + "*";
  return out;
}

// ---- rows ------------------------------------------------------------------------------------

namespace {

// Everything a row function needs for one slot. FillRosterRows builds it afresh for each player
// and by position, so the member order must match that initialiser. The references point into
// World; the position strings are copies, already trimmed and adjusted there, and should be used
// instead of the player record's fields. Row functions that change data go through w, since s is
// const.
struct RowContext {
  World& w;
  int side;
  int slot;
  const Side& s;
  const PlayerRecord& p;
  const StatLine& line;  // the shown line
  const StatLine& real;
  const StatLine& replay;
  std::string off, def, spe;
  std::string dur;
  std::string value;
  long n;       // N' of the visibility filter
  bool hidden;  // real statistics hidden
};

// The base of the fumble percentages: rushes, catches and returns, with sacks taken and
// interceptions made included. It can be 0, so callers test it or go through Per before dividing.
long Touches(const StatLine& l) {
  return l.RushAttempts + l.TimesSacked + l.Receptions + l.Interceptions + l.KickReturns + l.PuntReturns;
}

// The NFL passer rating: four parts from completions, touchdowns, interceptions and yards, each
// held between 0 and 2.375. For 20 of 30, 250 yards, 2 touchdowns and 1 interception they are
// 1.83, 1.33, 1.54 and 1.33; their sum times 100 / 6 rounds to 100.7. Four full parts give 158.3,
// the highest possible. No attempts gives 0.
double PasserRatingOf(const StatLine& l) {
  if (l.PassAttempts <= 0) return 0;
  const double att = l.PassAttempts;
  auto clampPart = [](double v) { return std::clamp(v, 0.0, 2.375); };
  const double a = clampPart((100.0 * l.Completions / att - 30) / 20);
  const double b = clampPart(100.0 * l.PassingTouchdowns / att * 0.2);
  const double c = clampPart((9.5 - 100.0 * l.InterceptionsThrown / att) * 0.25);
  const double d = clampPart((l.PassingYards / att - 3) * 0.25);
  const double rating = Int(100 * (a + b + c + d) / 6 * 10 + 0.5) / 10;
  return rating < 0 ? 0 : rating;
}

// A zero divisor prints as a formatted zero, so the cell reads "0.0" and nothing is divided.
std::string Per(double num, double den, const char* pattern) { return den != 0 ? Format(num / den, pattern) : Format(0.0, pattern); }

// The starter boost of the offence or defence page: starters sort first, in slot order.
long StarterBoost(const World& w, int side, int slot, bool offence) {
  const Side& s = w.sides[side];
  // Formation 1 stands unless a started game has this side on the matching side of the ball, when
  // the formation in play decides.
  int formation = 1;
  const bool started = InGame(w) && w.game.GameStarted == "Y" &&
                       (w.game.GameSituation == "OFFENSE" || w.game.GameSituation == "DEFENSE");
  if (offence && started && w.play.OffenseSide == side) formation = w.play.OffensiveFormation;
  if (!offence && started && w.play.DefenseSide == side) formation = w.play.DefensiveFormation;
  long boost = 0;
  for (int k = 1; k <= 11; ++k) {
    const int holder = offence ? s.OffenseLineups[std::clamp(formation, 1, 13)][k] : s.DefenseLineups[std::clamp(formation, 1, 16)][k];
    // Position 1 adds 1,100,000 and position 11 adds 100,000, far above the position bands of the
    // keys, the highest of which starts at 12000 on the offence page. A slot found twice gets both
    // amounts.
    if (holder == slot) boost += (12 - k) * 100000L;
  }
  return boost;
}

using Setter = std::function<void(long, const std::string&)>;

// "Off": every player with an offensive position.
bool OffRow(RowContext& r, const Setter& set, long& key, bool starterMarks) {
  if (r.off.empty()) return false;
  const StatLine& l = r.line;
  const PlayerExtraRecord& x = r.s.PlayerExtras[r.slot];
  const PlayerRatingsRecord& ratings = r.s.PlayerRatings[r.slot];
  const std::string pos = UCase(r.off);
  const long blocks = x.RunBlock + x.PassBlock;
  // The position sets the band and the count orders players inside it: a QB with 500 attempts gets
  // 12500, an RB with 300 rushes 10300. The bands lie 1000 apart, so the order by position holds
  // while the counts stay below 1000. Linemen and the remaining codes use the sum of their two
  // block ratings instead.
  if (pos == "QB") key = l.PassAttempts + 12000;
  else if (pos == "QB-RB" || pos == "QB-WR") key = l.PassAttempts + 11000;
  else if (pos == "RB") key = l.RushAttempts + 10000;
  else if (pos == "RB-WR") key = l.RushAttempts + 9000;
  else if (pos == "WR") key = l.Receptions + 8000;
  else if (pos == "TE-WR") key = l.Receptions + 7000;
  else if (pos == "TE") key = l.Receptions + 6000;
  else if (pos == "HB") key = l.Receptions + 5000;
  else if (pos == "G") key = 4000 + blocks;
  else if (pos == "C") key = 3000 + blocks;
  else if (pos == "T") key = 2000 + blocks;
  else key = 1000 + blocks;
  if (starterMarks) key += StarterBoost(r.w, r.side, r.slot, true);
  set(3, r.off);
  set(6, CountIf(l.Games != 0, l.Games));
  // Without attempts these cells are not set and stay empty, which also keeps the divisions below
  // away from 0. Rushing and receiving follow the same rule.
  if (l.PassAttempts > 0) {
    set(8, Count(l.PassAttempts));
    set(9, Format(100.0 * l.Completions / l.PassAttempts, "##0.0"));
    set(10, Format(100.0 * l.PassingTouchdowns / l.PassAttempts, "##0.0"));
    set(11, Format(100.0 * l.InterceptionsThrown / l.PassAttempts, "##0.0"));
    set(12, Per(l.PassingYards, l.Completions, "#0.0"));
    set(13, Format(PasserRatingOf(l), "##0.0"));
  }
  if (l.RushAttempts > 0) {
    set(15, Count(l.RushAttempts));
    set(16, Format(static_cast<double>(l.RushYards) / l.RushAttempts, "#0.0"));
    set(17, Count(l.RushLong));
    set(18, Count(ratings.ShortYardage));
    set(19, Count(ratings.Breakaway));
  }
  if (l.Receptions > 0) {
    set(21, Count(l.Receptions));
    set(22, Format(static_cast<double>(l.ReceivingYards) / l.Receptions, "#0.0"));
    set(23, Count(l.ReceivingLong));
    set(24, Capped(x.Receiving));
  }
  if (x.RunBlock != 0 || x.PassBlock != 0) set(26, Capped(x.RunBlock) + "/" + Capped(x.PassBlock));
  const long touches = Touches(l);
  if (touches > 0) set(27, Format(100.0 * l.Fumbles / touches, "#0.0"));
  set(28, r.dur);
  set(29, r.value);
  return true;
}

bool QbRow(RowContext& r, const Setter& set, long& key) {
  const std::string pos = UCase(r.off);
  if (pos != "QB" && pos != "QB-RB" && pos != "QB-WR") return false;
  const StatLine& l = r.line;
  const PlayerRatingsRecord& ratings = r.s.PlayerRatings[r.slot];
  key = l.PassAttempts;
  set(3, r.off);
  set(6, CountIf(l.Games != 0, l.Games));
  if (l.PassAttempts > 0) {
    // A double, so that the divisions keep their fractions. The sack rate is taken over attempts
    // plus sacks: 30 sacks and 470 attempts give 6.0.
    const double att = l.PassAttempts;
    set(7, Count(l.PassAttempts));
    set(8, Count(l.Completions));
    set(9, Format(100.0 * l.Completions / att, "##0.0"));
    set(10, Count(l.PassingYards));
    set(11, l.Completions != 0 ? Format(l.PassingYards / att, "#0.0") : Format(0.0, "#0.0"));
    set(12, Per(l.PassingYards, l.Completions, "#0.0"));
    set(13, Count(l.PassLong));
    set(14, Count(l.PassingTouchdowns));
    set(15, Format(100.0 * l.PassingTouchdowns / att, "##0.0"));
    set(16, Count(l.InterceptionsThrown));
    set(17, Format(100.0 * l.InterceptionsThrown / att, "##0.0"));
    set(18, Count(l.TimesSacked));
    set(19, Format(100.0 * l.TimesSacked / (l.TimesSacked + att), "##0.0"));
    set(20, Format(PasserRatingOf(l), "##0.0"));
  }
  set(21, Count(l.RushAttempts));
  set(22, Count(l.RushYards));
  set(23, Per(l.RushYards, l.RushAttempts, "##0.0"));
  set(24, CountIf(l.Fumbles != 0, l.Fumbles));
  set(25, Count(ratings.Audible));
  set(26, Count(ratings.Pressure));
  set(27, r.dur);
  set(28, r.value);
  return true;
}

// One function for the three pages on the shared skill columns; tab only decides who is listed. A
// mixed player may stand on two narrower pages: RB-WR and HB are on both the RB and the WR/TE
// page.
bool SkillRow(RowContext& r, const Setter& set, long& key, int tab) {
  const std::string pos = UCase(r.off);
  auto in = [&](std::initializer_list<const char*> list) {
    for (const char* c : list)
      if (pos == c) return true;
    return false;
  };
  bool listed = false;
  if (tab == kTabRB) listed = in({"RB", "RB-WR", "QB-RB", "HB"});
  else if (tab == kTabWRTE) listed = in({"WR", "TE", "RB-WR", "TE-WR", "QB-WR", "HB"});
  else listed = in({"RB", "WR", "TE", "RB-WR", "TE-WR", "QB-RB", "QB-WR", "HB"});
  if (!listed) return false;
  const StatLine& l = r.line;
  const PlayerExtraRecord& x = r.s.PlayerExtras[r.slot];
  const PlayerRatingsRecord& ratings = r.s.PlayerRatings[r.slot];
  if (pos == "RB") key = l.RushAttempts + 5000;
  else if (pos == "RB-WR") key = l.RushAttempts + 4000;
  else if (pos == "WR") key = l.Receptions + 3000;
  else if (pos == "TE-WR") key = l.Receptions + 2000;
  else if (pos == "TE") key = l.Receptions + 1000;
  else if (pos == "HB") key = l.Receptions + 500;
  else key = r.n;
  set(3, r.off);
  set(6, CountIf(l.Games != 0, l.Games));
  if (l.RushAttempts > 0 || l.RushYards != 0) {
    set(7, Count(l.RushAttempts));
    set(8, Count(l.RushYards));
    set(9, Per(l.RushYards, l.RushAttempts, "##0.0"));
    set(10, Count(l.RushLong));
    set(11, Count(l.RushTouchdowns));
  }
  const std::string style = r.p.RushingStyle.Get();
  set(12, style == "I" ? "   I" : style == "O" ? "  O" : style == "Q" ? "  Q" : style == "E" ? "  E" : "  B");
  set(13, Count(ratings.ShortYardage));
  set(14, Count(ratings.Breakaway));
  set(15, Format(r.s.KeyedCorrectly[r.slot], "#0.0"));
  if (r.s.WorkhorseBonus[r.slot] != 0) set(16, Format(r.s.WorkhorseBonus[r.slot], "#.0"));
  if (l.Receptions > 0) {
    set(18, Count(l.Receptions));
    set(19, Count(l.Receptions25Plus));
    set(20, Count(l.ReceivingYards));
    set(21, Format(static_cast<double>(l.ReceivingYards) / l.Receptions, "##0.0"));
    set(22, Count(l.ReceivingLong));
    set(23, Count(l.ReceivingTouchdowns));
  }
  set(24, Capped(x.Receiving));
  const int depthClass = r.s.ReceiverDepthClass[r.slot];
  set(25, " " + (depthClass >= 1 && depthClass <= 5 ? r.w.program.RouteRangeCodes[depthClass] : std::string()));
  set(26, Capped(r.s.ReceivingRacRating[r.slot]));
  set(27, Format(r.s.DoubleCoveredPct[r.slot], "#0"));
  if (l.Fumbles > 0) {
    set(29, Count(l.Fumbles));
    const long touches = Touches(l);
    set(30, touches > 0 && l.Fumbles == touches ? "100" : Per(100.0 * l.Fumbles, touches, "#0.0"));
  }
  if (x.RunBlock != 0 || x.PassBlock != 0) set(31, TrimStr(x.RunBlock) + "/" + TrimStr(x.PassBlock));
  set(32, r.dur);
  set(33, r.value);
  return true;
}

bool LineRow(RowContext& r, const Setter& set, long& key) {
  const std::string pos = UCase(r.off);
  if (pos != "G" && pos != "C" && pos != "T" && pos != "G-T" && pos != "C-G" && pos != "C-T" && pos != "OL") return false;
  const StatLine& l = r.line;
  const PlayerExtraRecord& x = r.s.PlayerExtras[r.slot];
  const PassingSplitsRecord& stored = r.s.PassingSplits[2][r.slot];
  // Column 6 shows the mean of the two ratings: 7 and 8 give 7.5. A sum over 20 means a mean over
  // 10 and prints as "10+".
  const long sum = x.RunBlock + x.PassBlock;
  key = sum + (pos == "G" ? 3000 : pos == "C" ? 2000 : pos == "T" ? 1000 : 0);
  set(3, r.off);
  set(6, sum > 20 ? "10+" : Format(sum / 2.0, "#0.0"));
  set(7, Capped(x.RunBlock));
  set(8, Capped(x.PassBlock));
  set(9, r.p.PenaltyRating.Get());
  set(10, CountIf(l.Games != 0, l.Games));
  set(11, CountIf(stored.BigHoles != 0, stored.BigHoles));
  set(12, CountIf(stored.BadRuns != 0, stored.BadRuns));
  set(13, CountIf(stored.SacksAllowed != 0, stored.SacksAllowed));
  set(14, r.dur);
  set(15, r.value);
  return true;
}

// Serves the four defence pages and, besides filling the row, stores the overall rating in the
// player's extras. DE-OLB is listed on both the DL and the LB page, LB-S on both the LB and the DB
// page; the full page takes any player with a defensive position.
bool DefenceRow(RowContext& r, const Setter& set, long& key, int tab, bool starterMarks) {
  const std::string pos = UCase(r.def);
  auto in = [&](std::initializer_list<const char*> list) {
    for (const char* c : list)
      if (pos == c) return true;
    return false;
  };
  bool listed = false;
  if (tab == kTabDef) listed = !pos.empty();
  else if (tab == kTabDL) listed = in({"DT", "DE", "DL", "DE-OLB"});
  else if (tab == kTabLB) listed = in({"LB", "OLB", "ILB", "LB-S", "DE-OLB"});
  else listed = in({"DB", "S", "CB", "LB-S"});
  if (!listed) return false;
  const StatLine& l = r.line;
  // Fetched through w because r.s is const and TotalDefense is written below.
  PlayerExtraRecord& x = r.w.sides[r.side].PlayerExtras[r.slot];
  key = x.TotalDefense + r.real.Tackles;
  long band = 0;
  if (tab == kTabDef) {
    static const std::pair<const char*, long> kBands[] = {{"DE", 10000}, {"DT", 9000}, {"DL", 8000}, {"ILB", 7000},
                                                         {"OLB", 6000}, {"LB", 5000}, {"LB-S", 4000}, {"CB", 3000},
                                                         {"S", 2000},   {"DB", 1000}};
    for (const auto& [code, value] : kBands)
      if (pos == code) band = value;
  } else if (tab == kTabDL) {
    band = pos == "DE" ? 3000 : pos == "DT" ? 2000 : 0;
  } else if (tab == kTabLB) {
    band = pos == "ILB" ? 3000 : pos == "OLB" ? 2000 : pos == "LB" ? 1000 : 0;
  } else {
    band = pos == "CB" ? 3000 : pos == "S" ? 2000 : pos == "DB" ? 1000 : 0;
  }
  key += band;
  if (tab == kTabDef && starterMarks) key += StarterBoost(r.w, r.side, r.slot, false);
  const int overall = OverallDefenseRating(x.RunDefense, x.PassDefense, x.PassRush);
  // TotalDefense is stored as a single byte, so the rating is clamped before the cast; 300 would
  // otherwise wrap round to 44.
  x.TotalDefense = static_cast<std::uint8_t>(std::clamp(overall, 0, 255));
  set(3, r.def);
  if (!r.hidden) {
    set(6, overall >= 11 ? "10+" : TrimStr(overall));
    set(7, Capped(x.RunDefense));
    set(8, Capped(x.PassDefense));
    set(9, Count(x.PassRush));
  }
  set(11, CountIf(l.Games != 0, l.Games));
  set(12, CountIf(l.Tackles != 0, l.Tackles));
  set(13, CountIf(l.Sacks != 0, l.Sacks));
  set(14, CountIf(l.Stuffs != 0, l.Stuffs));
  set(15, CountIf(l.Hurries != 0, l.Hurries));
  set(16, CountIf(l.PassesDefensed != 0, l.PassesDefensed));
  set(17, CountIf(l.ForcedFumbles != 0, l.ForcedFumbles));
  set(19, CountIf(l.Interceptions != 0, l.Interceptions));
  set(20, CountIf(l.InterceptionYards > 0, l.InterceptionYards));
  if (l.Interceptions != 0) {
    set(21, Format(static_cast<double>(l.InterceptionYards) / l.Interceptions, "##0.0"));
    set(22, Count(l.InterceptionLong));
    set(23, Count(l.InterceptionTouchdowns));
  }
  if (!r.hidden) set(24, r.p.PenaltyRating.Get());
  set(25, r.dur);
  set(26, r.value);
  return true;
}

long CoverageValue(const RowContext& r) { return r.s.PlayerUsage[r.slot].SpecialTeamsLevel; }

bool SpeRow(RowContext& r, const Setter& set, long& key) {
  const bool coverage = r.w.league.LeagueRules.STCoverageOption != 0 && CoverageValue(r) != 0;
  if (r.spe.empty() && r.p.IsLongSnapper != 1 && r.p.IsHolder != 1 && !coverage) return false;
  const StatLine& l = r.line;
  // The kicking and return cells below read the real line whichever line is shown; games, the
  // fumble rate and the counts in the sort key use r.line.
  const StatLine& real = r.real;
  const std::string pos = UCase(r.spe);
  if (pos == "K") key = l.FieldGoalsMade + 10000;
  else if (pos == "P") key = l.Punts + 9000;
  else if (pos == "K-P") key = l.Punts + l.FieldGoalsMade + 8000;
  else if (pos == "KR") key = l.KickReturns + 7000;
  else if (pos == "PR") key = l.PuntReturns + 6000;
  else if (pos == "RET") key = l.KickReturns + l.PuntReturns + 5000;
  else key = CoverageValue(r);
  set(3, r.spe);
  set(6, CountIf(l.Games != 0, l.Games));
  if (real.FieldGoalsAttempted != 0) {
    set(8, Count(real.FieldGoalsAttempted));
    set(9, Format(100.0 * real.FieldGoalsMade / real.FieldGoalsAttempted, "##0.0"));
    set(10, Count(real.FieldGoalLong));
  }
  if (real.ExtraPointsAttempted != 0) {
    set(11, Count(real.ExtraPointsAttempted));
    set(12, Format(100.0 * real.ExtraPointsMade / real.ExtraPointsAttempted, "##0.0"));
  }
  if (real.Punts != 0) {
    set(13, Count(real.Punts));
    set(14, Format(static_cast<double>(real.PuntYardage) / real.Punts, "##0.0"));
  }
  if (real.KickReturns != 0) {
    set(15, Count(real.KickReturns));
    set(16, Format(static_cast<double>(real.KickReturnYardage) / real.KickReturns, "##0.0"));
    set(17, Count(real.KickReturnLong));
  }
  if (real.PuntReturns > 0) {
    set(18, Count(real.PuntReturns));
    set(19, Format(static_cast<double>(real.PuntReturnYards) / real.PuntReturns, "##0.0"));
    set(20, Count(real.PuntReturnLong));
  }
  const long touches = Touches(l);
  if (touches > 0) set(21, Format(100.0 * l.Fumbles / touches, "#0.0"));
  // Snapper and holder are named by the slot stored for the side, while the filter above goes by
  // the player's own flags. A player flagged as holder whose slot is not the stored one is
  // therefore listed without the word.
  std::string misc;
  if (r.s.LongSnapper == r.slot) misc += "Long Snapper ";
  if (r.s.Holder == r.slot) misc += "Holder ";
  if (coverage) misc += "ST +" + TrimStr(CoverageValue(r));
  set(22, misc);
  set(23, r.dur);
  set(24, r.value);
  // Overwrites from column 8 on with "0". This works because FillRosterRows applies the cells in
  // the order they were set, so the last write to a column wins; it must stay the final step.
  if (r.hidden)
    for (long c = 8; c <= 24; ++c) set(c, "0");
  return true;
}

bool KickingRow(RowContext& r, const Setter& set, long& key) {
  const std::string pos = UCase(r.spe);
  if (pos != "K" && pos != "P" && pos != "ALL" && pos != "K-P") return false;
  const StatLine& l = r.line;
  if (pos == "K") key = l.FieldGoalsMade + 3000;
  else if (pos == "P") key = l.Punts + 1000;
  else key = r.n;
  set(3, r.spe);
  set(6, CountIf(l.Games != 0, l.Games));
  if (l.FieldGoalsAttempted != 0) {
    set(7, Count(l.FieldGoalsMade));
    set(8, Count(l.FieldGoalsAttempted));
    set(9, Format(100.0 * l.FieldGoalsMade / l.FieldGoalsAttempted, "##0.0"));
    set(10, Count(l.FieldGoalLong));
  }
  if (l.ExtraPointsAttempted != 0) {
    set(11, Count(l.ExtraPointsMade));
    set(12, Count(l.ExtraPointsAttempted));
    set(13, Format(100.0 * l.ExtraPointsMade / l.ExtraPointsAttempted, "##0.0"));
  }
  // K and K-P pass the first-letter test, P and ALL do not. These two values come from the player
  // record, not from a statistics line, and are left out when real data is hidden.
  if (r.p.KickoffDistance != 0 && !r.hidden && !pos.empty() && pos[0] == 'K') {
    set(14, Count(r.p.KickoffDistance));
    set(15, Count(r.p.KickReturnAdjustment));
  }
  if (l.Punts != 0) {
    set(16, Count(l.Punts));
    set(17, Count(l.PuntYardage));
    set(18, Count(l.PuntLong));
    set(19, Count(l.PuntTouchbacks));
    set(20, Count(l.PuntsBlocked));
    set(21, Format(static_cast<double>(l.PuntYardage) / l.Punts, "#0.0"));
  }
  set(22, r.dur);
  set(23, r.value);
  return true;
}

bool ReturnsRow(RowContext& r, const Setter& set, long& key) {
  const std::string pos = UCase(r.spe);
  if (pos != "KR" && pos != "PR" && pos != "ALL" && pos != "RET") return false;
  const StatLine& l = r.line;
  if (pos == "KR") key = l.KickReturns + 3000;
  else if (pos == "RET") key = l.KickReturns + 2000;
  else if (pos == "PR") key = l.PuntReturns + 1000;
  else key = l.KickReturns;
  set(3, r.spe);
  set(6, CountIf(l.Games != 0, l.Games));
  if (l.KickReturns != 0) {
    set(7, Count(l.KickReturns));
    set(8, Count(l.KickReturnYardage));
    set(9, Count(l.KickReturnLong));
    set(10, Format(static_cast<double>(l.KickReturnYardage) / l.KickReturns, "##0.0"));
    set(11, Count(l.KickReturnTouchdowns));
  }
  // Fair catches alone open the block, so there may be no return to divide by; Per then prints
  // 0.0.
  if (l.PuntReturns + l.FairCatches > 0) {
    set(12, Count(l.PuntReturns));
    set(13, Count(l.FairCatches));
    set(14, Count(l.PuntReturnYards));
    set(15, Count(l.PuntReturnLong));
    set(16, Per(l.PuntReturnYards, l.PuntReturns, "##0.0"));
    set(17, Count(l.PuntReturnTouchdowns));
  }
  const long touches = Touches(l);
  if (touches > 0) set(18, Format(100.0 * l.Fumbles / touches, "#0.0"));
  set(19, r.dur);
  set(20, r.value);
  return true;
}

std::string JoinedPositions(const RowContext& r) { return Trim(r.off + " " + r.def + " " + r.spe); }

bool SpecialRow(RowContext& r, const Setter& set, long& key, bool valueTicked) {
  const bool coverage = r.w.league.LeagueRules.STCoverageOption != 0 && CoverageValue(r) != 0;
  if (r.p.IsLongSnapper != 1 && r.p.IsHolder != 1 && !coverage) return false;
  key = r.n;
  set(3, JoinedPositions(r));
  set(6, CountIf(r.line.Games != 0, r.line.Games));
  if (r.p.IsLongSnapper == 1) set(7, "Yes");
  if (r.p.IsHolder == 1) set(8, "Yes");
  if (coverage) set(9, "ST-" + TrimStr(CoverageValue(r)));
  if (valueTicked) set(10, TrimStr(RosterSalaryOf(r.w, r.side, r.slot)));
  return true;
}

// Lists every player who passed the filter in FillRosterRows; it never returns false. The snap
// counts come from index 2 of the ratings arrays.
bool PlayRow(RowContext& r, const Setter& set, long& key) {
  key = r.n;
  const PlayerRatingsRecord& ratings = r.s.PlayerRatings[r.slot];
  set(3, JoinedPositions(r));
  const long offPlays = ratings.OffensiveSnaps[2], defPlays = ratings.DefensiveSnaps[2];
  if (offPlays > 0) {
    set(6, Count(offPlays));
    set(7, Format(100.0 * offPlays / std::max<long>(1, ratings.TeamOffensivePlays[2]), "##0.0"));
  }
  if (defPlays > 0) {
    set(8, Count(defPlays));
    set(9, Format(100.0 * defPlays / std::max<long>(1, ratings.TeamDefensivePlays[2]), "##0.0"));
  }
  if (!r.hidden) set(11, Count(r.real.Games));
  set(12, Count(r.replay.Games));
  // Games missed in real life are the season length of that year and league less the games played,
  // never under 0: 14 of 16 gives 2. Year and league are clamped because both index the table.
  const int year = std::clamp(r.real.SeasonYearCode + 1850, 1900, 2100);
  const int league = std::clamp<int>(r.p.LeagueCode, 1, 2);
  set(13, Count(std::max<long>(0, r.w.era.SeasonGames[league][year] - r.real.Games)));
  const TeamRecord& head = r.s.SideTeamHeader;
  if (!r.hidden) set(14, Count(head.Wins + head.Losses + head.Ties - r.replay.Games));
  set(16, r.dur);
  return true;
}

// Lists everyone, like PlayRow. Its write to column 4 replaces the display name with last and
// first name in full, since page cells are applied after the shared ones.
bool AllRow(RowContext& r, const Setter& set, long& key) {
  key = r.n;
  const PlayerUsageRecord& usage = r.s.PlayerUsage[r.slot];
  set(3, JoinedPositions(r));
  set(4, r.s.PlayerLastName[r.slot] + "," + r.s.PlayerFirstName[r.slot]);
  set(6, CountIf(r.line.Games != 0, r.line.Games));
  set(8, CountIf(r.p.UniformNumber != 0, r.p.UniformNumber));
  if (usage.HeightFeet != 0) set(9, TrimStr(usage.HeightFeet) + "-" + TrimStr(usage.HeightInches));
  set(10, CountIf(usage.Weight > 0, usage.Weight));
  set(11, "   " + usage.College.Get());
  set(12, "   " + r.s.PlayerExtras[r.slot].Contract.Get());
  set(13, r.dur);
  set(14, r.value);
  return true;
}

// Projects the replay count over the full season and compares it with real life: 90 in 8 of 16
// games projects to 180, and against 200 real gives "90% ". A 0 among the inputs gives an empty
// text. It reads TeamGamesPlayed, so the caller must have set that first.
std::string PaceText(long real, long replay, const World& w, int side) {
  const long games = w.sides[side].TeamGamesPlayed;
  const long season = w.league.LeagueRules.RegularSeasonGames;
  if (real <= 0 || replay <= 0 || season == 0 || games <= 0) return {};
  return Format(static_cast<double>(replay) / games * season * 100 / real, "######0") + "% ";
}

bool UsageORow(RowContext& r, const Setter& set, long& key) {
  if (r.hidden) return false;
  const std::string pos = UCase(r.off);
  static const char* const kListed[] = {"QB", "RB", "WR", "TE", "RB-WR", "TE-WR", "QB-RB", "QB-WR", "HB"};
  if (std::none_of(std::begin(kListed), std::end(kListed), [&](const char* c) { return pos == c; })) return false;
  World& w = r.w;
  const StatLine& l = r.line;
  if (pos == "QB") key = l.PassAttempts + 6000;
  else if (pos == "RB") key = l.RushAttempts + 5000;
  else if (pos == "RB-WR") key = l.RushAttempts + 4000;
  else if (pos == "WR") key = l.Receptions + 3000;
  else if (pos == "TE-WR") key = l.Receptions + 2000;
  else if (pos == "TE") key = l.Receptions + 1000;
  else if (pos == "HB") key = l.Receptions + 500;
  else key = r.n;
  set(3, r.off);
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  Side& side = w.sides[r.side];
  const TeamRecord& head = side.SideTeamHeader;
  // The games and the player index are set before ComputeUsageLevels, and the trigger levels are
  // then read from scratch, so they must be used before the call is made for another slot. The
  // index stays on this slot afterwards; FillRosterRows clears it at the end.
  auto prepare = [&] {
    side.TeamGamesPlayed = head.Wins + head.Losses + head.Ties;
    w.scratch.PlayerIndex = r.slot;
    ComputeUsageLevels(w);
  };
  // Rushing, with the trick-run check.
  prepare();
  UsageText rush = UsageCategoryText(w, r.real.RushAttempts, w.scratch.RushTriggerLevels, rules.SeasonUsageRushing, 50, " att");
  // The check covers the listed positions only, and players who ran fewer than 3 times a game in
  // real life. The 0.01 keeps the division valid for a player with no games.
  if (r.real.RushAttempts / (r.real.Games + 0.01) < 3 &&
      (pos == "WR" || pos == "TE" || pos == "HB" || pos == "TE-WR" || pos == "RB-WR")) {
    const StatLine& today = side.StatLines[3][r.slot];
    const bool exhibition = InGame(w) && w.game.GameKind == "E";
    // An exhibition counts today's rushes alone. Otherwise today's are added to the replay total
    // and today is counted as one more game: 9 before and 3 today over 5 + 1 games is a rate of 2.
    const double g = exhibition ? 1 : r.replay.Games + 1;
    const double c = exhibition ? r.replay.RushAttempts : r.replay.RushAttempts + today.RushAttempts;
    const double rate1 = r.real.RushAttempts / (r.real.Games + 0.01);
    const double rate2 = exhibition ? today.RushAttempts : c / g;
    if (rate1 < rate2 && r.real.RushAttempts > 0) {
      // The allowance grows with the rate and is taken off the ratio. At 1.8 a game against about
      // 1 in real life, 1.8 - 0.2 gives 1.6, level 2; at 1.1 the result is 0.9, level 0, and the
      // normal text stays.
      double a = 0;
      if (rate2 > 0.25) a = 0.05;
      if (rate2 > 0.5) a = 0.1;
      if (rate2 > 0.75) a = 0.15;
      if (rate2 > 1) a = 0.2;
      const double x = rate2 / rate1 - a;
      const int level = x >= 2 ? 3 : x >= 1.5 ? 2 : x >= 1 ? 1 : 0;
      if (level > 0) rush.Text = "Trick Run Penalty!";
    }
  }
  set(6, rush.Text);
  set(7, CountIf(r.real.RushAttempts > 0, r.real.RushAttempts));
  set(8, CountIf(r.replay.RushAttempts > 0, r.replay.RushAttempts));
  set(9, PaceText(r.real.RushAttempts, r.replay.RushAttempts, w, r.side));
  prepare();
  set(10, UsageCategoryText(w, r.real.Receptions, w.scratch.ReceivingTriggerLevels, rules.SeasonUsageReceiving, 10, "").Text);
  set(11, CountIf(r.real.Receptions != 0, r.real.Receptions));
  set(12, CountIf(r.replay.Receptions != 0, r.replay.Receptions));
  set(13, PaceText(r.real.Receptions, r.replay.Receptions, w, r.side));
  prepare();
  set(14, UsageCategoryText(w, r.real.PassAttempts, w.scratch.PassTriggerLevels, rules.SeasonUsagePassing, 50, " pass").Text);
  set(15, CountIf(r.real.PassAttempts > 0, r.real.PassAttempts));
  set(16, CountIf(r.replay.PassAttempts > 0, r.replay.PassAttempts));
  set(17, PaceText(r.real.PassAttempts, r.replay.PassAttempts, w, r.side));
  return true;
}

bool UsageSRow(RowContext& r, const Setter& set, long& key) {
  if (r.spe.empty()) return false;
  World& w = r.w;
  const StatLine& l = r.line;
  const std::string pos = UCase(r.spe);
  if (pos == "KR") key = l.KickReturns + 6000;
  else if (pos == "RET") key = l.KickReturns + l.PuntReturns + 5000;
  else if (pos == "PR") key = l.PuntReturns + 4000;
  else if (pos == "P") key = l.Punts + 3000;
  else if (pos == "P-K") key = l.Punts + l.FieldGoalsAttempted + 2000;
  else if (pos == "K") key = l.FieldGoalsAttempted + 1000;
  else key = l.KickReturns + l.PuntReturns + l.Punts + l.FieldGoalsAttempted;
  set(3, r.spe);
  Side& side = w.sides[r.side];
  const TeamRecord& head = side.SideTeamHeader;
  side.TeamGamesPlayed = head.Wins + head.Losses + head.Ties;
  w.scratch.PlayerIndex = r.slot;
  ComputeUsageLevels(w);
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  // Fills one category's three columns from col on. With no use in either line the text is
  // dropped, so a kicker's return columns stay blank instead of reading "None, major after 1".
  // Where the real count is not shown, the replay count must be above 0 to appear.
  auto group = [&](long col, long real, long replay, const Arr<long, 1, 3>& triggers, int level, int multiplier,
                   bool realShown) {
    std::string text = UsageCategoryText(w, real, triggers, level, multiplier, " att").Text;
    if (real == 0 && replay == 0) text.clear();
    set(col, text);
    set(col + 1, CountIf(realShown, real));
    set(col + 2, CountIf(realShown ? replay != 0 : replay > 0, replay));
  };
  group(6, r.real.KickReturns, r.replay.KickReturns, w.scratch.KickReturnTriggerLevels, rules.SeasonUsageKickReturns, 5,
        r.real.KickReturns != 0);
  group(9, r.real.PuntReturns, r.replay.PuntReturns, w.scratch.PuntReturnTriggerLevels, rules.SeasonUsagePuntReturns, 5,
        r.real.PuntReturns > 0);
  group(12, r.real.Punts, r.replay.Punts, w.scratch.PuntTriggerLevels, rules.SeasonUsagePunting, 10, r.real.Punts != 0);
  group(15, r.real.FieldGoalsAttempted, r.replay.FieldGoalsAttempted, w.scratch.FieldGoalTriggerLevels,
        rules.SeasonUsageFieldGoals, 5, r.real.FieldGoalsAttempted != 0);
  return true;
}

}  // namespace

// Appends one row per visible and listed player to a grid whose heading row and columns are
// already set; it clears no older rows, so the caller resets the grid first. For each slot it
// settles name, positions and status, applies the filter, lets the page's row function collect
// cells, then writes the shared columns and those cells. It also writes to World: missing names,
// the defence rating, the usage fields and the cleared selection.
void FillRosterRows(World& w, int side, int tab, const RosterRowOptions& options, Table& grid) {
  if (tab < 0 || tab > kTabAll) return;
  Side& s = w.sides[side];
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const bool hidden = rules.HideRealStats != 0;
  const bool inGame = InGame(w);
  const int lineNo = w.scratch.StatLineMode == 2 ? 2 : 1;
  const long nextGame = s.SideTeamHeader.Wins + s.SideTeamHeader.Losses + s.SideTeamHeader.Ties + 1;
  (void)nextGame;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    PlayerRecord& p = s.Players[slot];
    if (p.PlayerTeam != s.SideTeamNumber) continue;

    // The display name: "Noname" stored for a player without one; "J.Smith" shown "Smith,J".
    if (s.PlayerDisplayName[slot].empty()) {
      // Stored in the side's tables and the player record, so later calls find a name and skip
      // this.
      s.PlayerDisplayName[slot] = "Noname";
      s.PlayerLastName[slot] = "Noname";
      p.ShortName.Set("Noname");
    }
    std::string name = s.PlayerDisplayName[slot];
    if (name.size() >= 2 && name[1] == '.') name = name.substr(2) + "," + name.substr(0, 1);

    std::string off = RTrim(p.OffPosition.Get()), def = RTrim(p.DefPosition.Get()), spe = RTrim(p.StPosition.Get());
    // The row functions and their position lists know the code only as DE-OLB. These are local
    // copies; the player record keeps its own text.
    if (def == "DE-LB") def = "DE-OLB";
    // Without a position the player would be missing from the pages that pick by position; KR puts
    // him on the returns page and gives the special teams pages something to list.
    if (off.empty() && def.empty() && spe.empty()) spe = "KR";

    std::string status = RosterStatusText(w, side, slot);
    if (options.StarterMarks) {
      const bool offensePage = tab == kTabQB || tab == kTabRB || tab == kTabWRTE || tab == kTabSkill || tab == kTabOL ||
                               tab == kTabOff || tab == kTabUsageO;
      const bool defensePage = tab == kTabDef || tab == kTabDL || tab == kTabLB || tab == kTabDB;
      const bool starter = (offensePage && s.OffenseSlotByPlayer[1][slot] != 0) ||
                           (defensePage && s.DefenseSlotByPlayer[1][slot] != 0);
      if (starter) status = "S " + Trim(status);
    }

    // Who is seen.
    const long n = NextGameFor(w, side, slot);
    const PlayerUsageRecord& usage = s.PlayerUsage[slot];
    const bool outsideWindow = n < usage.FirstGame || n > usage.LastGame;
    // Between games only whole-game injuries and the window hide a player. During a game ejection,
    // inactivity, plays out and status 99 do so as well. With all players viewed this filter is
    // skipped, and the status text still tells such players apart.
    if (!options.ViewAllPlayers) {
      if (!inGame && (p.InjuryGames > 0 || outsideWindow)) continue;
      if (inGame && (s.PlayerEjected[slot] == 1 || s.PresetInactive[slot] == 1 || PlaysOutOf(w, side, slot) > 0 ||
                     p.InjuryStatus == 99 || p.InjuryGames > 0 || outsideWindow))
        continue;
    }

    const PlayerRatingsRecord& ratings = s.PlayerRatings[slot];
    std::string dur;
    if (!hidden) {
      dur = TrimStr(ratings.Durability);
      if (ratings.UsageClass == 101) dur += "+";
      if (ratings.UsageClass == 99) dur += "-";
    }
    RowContext r{w, side, slot, s, p, s.StatLines[lineNo][slot], s.StatLines[1][slot], s.StatLines[2][slot],
                 off, def, spe, dur, hidden ? std::string() : TrimStr(RosterSalaryOf(w, side, slot)), n, hidden};
    if (hidden) r.dur.clear();

    // Cells are gathered first, because whether the player belongs on the page is known only when
    // the row function returns; a row is added to the grid only for a true result.
    std::vector<std::pair<long, std::string>> cells;
    const Setter set = [&cells](long col, const std::string& text) { cells.emplace_back(col, text); };
    long key = 0;
    bool listed = false;
    switch (tab) {
      case kTabOff: listed = OffRow(r, set, key, options.StarterMarks); break;
      case kTabQB: listed = QbRow(r, set, key); break;
      case kTabSkill: case kTabRB: case kTabWRTE: listed = SkillRow(r, set, key, tab); break;
      case kTabOL: listed = LineRow(r, set, key); break;
      case kTabDef: case kTabDL: case kTabLB: case kTabDB:
        listed = DefenceRow(r, set, key, tab, options.StarterMarks);
        break;
      case kTabSpe: listed = SpeRow(r, set, key); break;
      case kTabKicking: listed = KickingRow(r, set, key); break;
      case kTabReturns: listed = ReturnsRow(r, set, key); break;
      case kTabSpecial: listed = SpecialRow(r, set, key, w.program.BBsetup.RosterShowValue != 0); break;
      case kTabPlay: listed = PlayRow(r, set, key); break;
      case kTabUsageO: listed = UsageORow(r, set, key); break;
      case kTabUsageS: listed = UsageSRow(r, set, key); break;
      case kTabAll: listed = AllRow(r, set, key); break;
      default: break;
    }
    if (!listed) continue;
    const long row = grid.AddRow();
    grid.SetCell(row, 0, TrimStr(slot));
    grid.SetCell(row, 1, TrimStr(key));
    grid.SetCell(row, 2, status);
    grid.SetCell(row, 3, off);
    grid.SetCell(row, 4, name);
    grid.SetCell(row, 5, p.Age != 0 ? TrimStr(p.Age) : std::string());
    // Applied last and in order, so page cells override the shared ones and a later write an
    // earlier one. Numbers past the last column are dropped.
    for (const auto& [col, text] : cells)
      if (col < grid.Cols()) grid.SetCell(row, col, text);
    // Pages that hide real statistics blank what they show from them.
    if (hidden) {
      if (tab == kTabOff)
        for (long c = 7; c < grid.Cols(); ++c) grid.SetCell(row, c, " ");
      if (tab == kTabSkill || tab == kTabRB || tab == kTabWRTE)
        for (long c = 20; c < grid.Cols(); ++c) grid.SetCell(row, c, "");
      if (tab == kTabOL)
        for (long c : {6L, 7L, 8L, 9L, 13L, 14L}) grid.SetCell(row, c, "");
    }
  }
  // The usage pages leave PlayerIndex on the last slot they handled.
  w.scratch.PlayerIndex = 0;
  w.windows.SelectedPlayer = 0;
}

}  // namespace tf
