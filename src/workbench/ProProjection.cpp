/*
 * Turns roster texts and three past seasons into a new league folder. ProProjection first gathers
 * its input (folders, cities, parsed rosters, past players) and returns with a message at the
 * first problem; after that it opens the journaled update, where each used team is loaded from the
 * base season, refilled through BuildProjectedPlayer and saved in the projection folder. Players
 * are built in side 1 of the shared world, and the league folder setting decides where a load or
 * save goes, so the order in which it is switched matters.
 */
#include "workbench/ProProjection.h"

#include <algorithm>
#include <map>
#include <utility>

#include "data/TeamFiles.h"
#include "devtools/HiddenTools.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/SaveTeam.h"
#include "game/rosters/Lineups.h"
#include "reference/PositionCodes.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"
#include "teamadmin/AdminWindows.h"
#include "workbench/CollegeProjection.h"
#include "workbench/LeagueUpdate.h"
#include "workbench/ProjectionBiographies.h"
#include "workbench/ProjectionSums.h"
#include "workbench/RosterMaintenance.h"
#include "workbench/SeasonFolderVisit.h"
#include "workbench/StrictCsv.h"

namespace tf {

namespace {

// Seasons are stored as years counted from here: 2022 is held as 172 and the projection year 2023
// as 173.
constexpr int kSeasonYearBase = 1850;
// Also serves as a test on the summed weights: a sum equal to it marks a player known from the
// base season alone.
constexpr double kBaseSeasonWeight = 0.52;  // the weight of the season before the projection
constexpr std::size_t kMaxRosterLineLength = 120;
constexpr std::size_t kRosterEntryLines = 11;
constexpr std::size_t kRosterCollegeLine = 8;  // the last line of an entry that is read
constexpr long kMaxRosterPlayers = 100;
constexpr int kLongGainCap = 65;

// ---- The position table --------------------------------------------------------------------

struct CodeRow {
  std::string_view From;
  std::string_view To;
};

// Codes are matched whole and in this spelling, so "qb" is unknown. The rows that map a code to
// itself are needed too: without them a plain "QB" would be refused. The table is not stable under
// a second pass, since "FB/TE" gives "HB" and "HB" gives "TE".
constexpr CodeRow kPositionTable[] = {
    {"LS", "C"},       {"OLC", "C"},       {"OC", "C"},        {"OG", "G"},       {"OT", "T"},
    {"OC/OG", "C-G"},  {"OG/OC", "C-G"},   {"OT/OC", "C-T"},   {"OG/OT", "G-T"},  {"OT/OG", "OL"},
    {"OLG", "G"},      {"OT/TE", "T"},     {"OT/DE", "T"},     {"OLT", "T"},      {"QB/WR", "QB"},
    {"QB/TE", "QB"},   {"WR/QB", "QB"},    {"TE/QB", "QB"},    {"FB/TE", "HB"},   {"HB", "TE"},
    {"TE/FB", "RB"},   {"FB/IL", "RB"},    {"FB", "RB"},       {"RBF", "RB"},     {"RBH", "RB"},
    {"IB/FB", "RB"},   {"RB/FB", "RB"},    {"WR/TE", "WR"},    {"WR/RB", "WR"},   {"WR/RS", "WR"},
    {"TE/WR", "TE-WR"}, {"RB/WR", "RB-WR"}, {"DE/DT", "DL"},   {"NT", "DT"},      {"DLT", "DT"},
    {"DLE", "DE"},     {"DE/OB", "DE"},    {"DE/OL", "DE"},    {"DE/FB", "DE"},   {"LB/DE", "LB"},
    {"IB/OB", "LB"},   {"LB/FB", "LB"},    {"S/LB", "LB-S"},   {"MLB", "ILB"},    {"IB", "ILB"},
    {"LBI", "ILB"},    {"LBO", "OLB"},     {"OB", "OLB"},      {"OLB/D", "OLB"},  {"OB/DE", "OLB"},
    {"FS/CB", "DB"},   {"SS/CB", "DB"},    {"FS", "S"},        {"SS", "S"},       {"DBF", "S"},
    {"DBS", "S"},      {"DBC", "CB"},      {"CB/WR", "CB"},    {"PK", "K"},       {"PT", "P"},
    {"QB", "QB"},      {"RB", "RB"},       {"TE", "TE"},       {"WR", "WR"},      {"C", "C"},
    {"G", "G"},        {"T", "T"},         {"DE", "DE"},       {"DT", "DT"},      {"DL", "DL"},
    {"LB", "LB"},      {"ILB", "ILB"},     {"OLB", "OLB"},     {"DB", "DB"},      {"S", "S"},
    {"CB", "CB"},      {"OL", "OL"},       {"P", "P"},         {"K", "K"},
};

// The placement of a code the table left: "HB", "RB-WR" and "TE-WR" are offensive codes of
// this program and "LB-S" a defensive one, so they are placed where they name; a player with no
// position at all plays quarterback.
void Place(PlayerRecord& p, const std::string& code) {
  // Fills one of the three positions and leaves the other two as the blanked record has them.
  // Every result of the table stands in one of these lists, so a new table row with a new result
  // needs an entry here, or its players become quarterbacks.
  if (IsAnyOf(code, {"QB", "RB", "WR", "TE", "C", "G", "T", "G-T", "C-T", "C-G", "OL", "HB", "RB-WR", "TE-WR"}))
    p.OffPosition = code;
  else if (IsAnyOf(code, {"DE", "DL", "DT", "OLB", "LB", "ILB", "CB", "S", "DB", "LB-S"}))
    p.DefPosition = code;
  else if (IsAnyOf(code, {"K", "P"}))
    p.StPosition = code;
  else
    p.OffPosition = "QB";
}

std::string UnknownPosition(const std::string& code, const std::string& city, const std::string& name) {
  return "Missing Position OR BLANL UNIFORM! " + code + "  " + city + "  " + name;
}

// A whole number of a roster line from 0 to hi; a blank line reads as 0.
std::optional<long> RosterNumber(const std::string& line, long hi) {
  // Blank is answered before the number check, so an empty result means text that is no whole
  // number in range, which the caller turns into a refusal.
  const std::string t = Trim(line);
  if (t.empty()) return 0;
  return WholeNumber(t, 0, hi);
}

// ---- Building a player ---------------------------------------------------------------------

// The second-year factor of a player whose only season is the base season, by his figure b of
// that season: the thresholds each factor holds up to, the last one for every larger figure.
double SecondSeasonFactor(const std::string& position, const StatLine& b) {
  struct Step {
    long UpTo;
    double Factor;
  };
  // The first step whose limit is not below the figure wins, so the steps must stand in rising
  // order. A back with 120 rushes passes 49 and 99, stops at 149 and gets 1.3; with 250 he passes
  // them all and gets 0.9.
  const auto pick = [](long figure, std::initializer_list<Step> steps, double above) {
    for (const Step& s : steps)
      if (figure <= s.UpTo) return s.Factor;
    return above;
  };
  if (position == "RB") return pick(b.RushAttempts, {{49, 2.2}, {99, 1.6}, {149, 1.3}, {199, 1.05}}, 0.9);
  if (position == "WR" || position == "TE") return pick(b.Receptions, {{14, 2.5}, {29, 1.8}, {49, 1.4}, {69, 1.1}}, 0.9);
  if (position == "QB")
    return pick(b.PassAttempts, {{49, 3}, {99, 2.2}, {199, 1.7}, {299, 1.3}, {399, 1.1}}, 0.9);
  // Codes are compared whole, so "HB", "RB-WR" and "TE-WR" also end here and keep their figures
  // unchanged.
  return 1;
}

// The tests run from the oldest down and then from the youngest up, so each needs one bound. Ages
// 26 to 32 give 1, and youth lifts quarterbacks alone: 24 gives 1.05 for a quarterback and 1 for
// anyone else. A blank age was read as 0 and falls under the youngest step.
double AgeFactor(int age, bool quarterback) {
  if (age >= 35) return 0.96;
  if (age >= 33) return 0.98;
  if (age >= 31) return 1;
  if (age <= 22) return quarterback ? 1.2 : 1;
  if (age <= 25) return quarterback ? 1.05 : 1;
  return 1;
}

// Relies on Place having set the position and on the slot being blanked, since fields not named
// here stay as they are. The tackles, kicks and punts are drawn from the program's random source,
// so adding, dropping or moving a draw changes the figures of all later rookies.
void RookieFigures(World& w, Side& side, int slot) {
  PlayerRecord& p = side.Players[slot];
  StatLine& real = side.StatLines[1][slot];
  PlayerExtraRecord& x = side.PlayerExtras[slot];
  PlayerRatingsRecord& r = side.PlayerRatings[slot];
  RandomSource& random = *w.program.Random;
  const auto upTo = [&random](long n) { return RandomUpTo(random, n); };
  p.DurabilityScale5 = 4;
  r.Durability = 8;
  // Fourteen games lead to durability 4 again when BuildProjectedPlayer works it out from the
  // games, so the two agree.
  real.Games = 14;
  p.ShortYardageScale5 = 1;
  p.BreakawayScale5 = 1;
  p.AudibleScale5 = 1;
  p.PressureScale5 = 1;
  r.ShortYardage = 1;
  r.Breakaway = 1;
  r.Audible = 1;
  r.Pressure = 1;
  p.RushingStyle = "O";
  p.KickoffDistance = 50;
  p.KickReturnAdjustment = 0;

  // Combined codes such as "C-G", "OL" or "HB" match none of these branches and keep the general
  // figures set above, as a quarterback does.
  const std::string off = p.OffPosition.Get();
  if (off == "RB") {
    p.ShortYardageScale5 = 3;
    p.BreakawayScale5 = 3;
    p.RushingStyle = "B";
    p.BaseRunBlock = 1;
  } else if (off == "WR") {
    p.ShortYardageScale5 = 1;
    p.BreakawayScale5 = 3;
  } else if (off == "TE") {
    p.BaseRunBlock = 2;
  } else if (IsAnyOf(off, {"G", "T", "C"})) {
    p.BaseRunBlock = 3;
    p.BasePassBlock = 3;
  }

  // Place fills a single position, so for a new player at most one of the offensive, defensive and
  // kicking blocks applies.
  const std::string def = p.DefPosition.Get();
  if (IsAnyOf(def, {"DE", "DT", "DL"})) {
    x.RunDefense = 3;
    x.PassRush = 1;
    real.Tackles = upTo(10);
    if (def == "DE") real.Sacks = 1;
  } else if (IsAnyOf(def, {"LB", "OLB", "ILB"})) {
    x.RunDefense = 3;
    x.PassDefense = 1;
    real.Tackles = upTo(10) + 10;
  } else if (IsAnyOf(def, {"DB", "CB"})) {
    x.PassDefense = 3;
    real.Tackles = upTo(10) + 5;
  } else if (def == "S") {
    x.RunDefense = 1;
    x.PassDefense = 2;
    real.Tackles = upTo(10) + 5;
  }

  const std::string st = p.StPosition.Get();
  if (st == "K") {
    p.KickoffDistance = 61;
    p.KickReturnAdjustment = 2;
    real.FieldGoalLong = 50;
    // The made kicks are taken from the attempts just drawn, so the attempts must be set first.
    real.ExtraPointsAttempted = upTo(10) + 30;
    real.ExtraPointsMade = real.ExtraPointsAttempted - upTo(2);
  } else if (st == "P") {
    real.Punts = upTo(20) + 70;
    // Each factor's whole draw first, then its fraction.
    const long yardsDraw = upTo(2);
    // Kept in named variables because C++ does not fix the order in which the operands of one
    // expression are evaluated; inside the product the two draws could change places.
    const double yardsFraction = random.Uniform();
    // Punts times an average: with 80 punts, a draw of 1 and a fraction of 0.5, the average is
    // 40.5 and the yardage 3240.
    real.PuntYardage = real.Punts * (yardsDraw + 39 + yardsFraction);
    real.PuntLong = upTo(10) + 60;
    real.PuntsReturned = real.Punts * 0.8;
    const long returnDraw = upTo(3);
    const double returnFraction = random.Uniform();
    // Built the same way on the returned punts: 64 of 80 are returned, and a draw of 2 with a
    // fraction of 0.5 gives 9.5 yards each, 608 in all.
    real.PuntReturnYardsAllowed = real.PuntsReturned * (returnDraw + 7 + returnFraction);
    real.PuntsBlocked = upTo(2) - 1;
  }
}

// The receiving rating of a projected season against the projection year's league figures.
long ProjectedReceiving(const World& w, const StatLine& real) {
  // Zero stands for a player without catches. The test on games also keeps the division below from
  // dividing by zero.
  if (real.Receptions == 0 || real.Games == 0) return 0;
  const double norm = static_cast<double>(w.era.EraReceptionNorm[1][kProProjectionYear]);
  double seasonGames = static_cast<double>(w.era.SeasonGames[1][kProProjectionYear]);
  if (seasonGames <= 0) seasonGames = 16;
  // The norm covers a season, so it is brought down to one game before the comparison. A year
  // without a season length counts as 16 games, and a norm of zero is replaced by 2 catches a
  // game.
  const double perGame = norm / seasonGames;
  const double q = real.Receptions / static_cast<double>(real.Games) / (perGame == 0 ? 2 : perGame);
  // q is the player's catches a game over the league's. Both formulas give 5 at q = 1; above it
  // the rating rises more slowly: q = 0.5 gives 3, and q = 2 gives 8.75 + 0.5, cut to 9.
  long rating = static_cast<long>(q <= 1 ? Int(5 * q + 0.5) : Int(5 * (1 + 3 * q) / 4 + 0.5));
  const double share = real.Games / (seasonGames + 1);
  // Few games limit the rating however good they were. With a season of 16 games, 4 games are a
  // share of 4/17 and stop at 7, 8 games are 8/17 and stop at 8, and from 9 games on only the
  // general limit of 10 holds.
  if (share < 0.25) rating = std::min(rating, 7L);
  else if (share < 0.5) rating = std::min(rating, 8L);
  rating = std::min(rating, 10L);
  // A weak rating that rounds to 0 is lifted to 1, to keep it apart from the 0 of a player without
  // catches.
  return rating == 0 ? 1 : rating;
}

}  // namespace

std::string ProSeasonFolderName(int year) { return "FB" + std::to_string(year); }
std::string ProProjectionFolderName(int projectionYear) { return "FB" + std::to_string(projectionYear) + "Projection"; }

// Expects the code already trimmed. The result has been through the table once; a blank line in
// the roster text is what sends it through again.
std::optional<std::string> ProjectionPositionCode(std::string_view code) {
  for (const CodeRow& row : kPositionTable)
    if (row.From == code) return std::string(row.To);
  return std::nullopt;
}

// Works in two passes: the first checks the characters of the whole text, the second walks the
// entries. Either one stops at the first bad line.
ProjectionRoster ReadProjectionRoster(std::string_view text, const std::string& fileName, const std::string& city) {
  ProjectionRoster roster;
  const std::vector<std::string> lines = TextLines(text);
  // Takes a zero-based index and reports it counted from 1. The players read so far are dropped,
  // so a refused roster holds none, though its entry count may be above zero.
  const auto refuse = [&](std::size_t index, const std::string& what) {
    roster.Error = fileName + " line " + std::to_string(index + 1) + ": " + what;
    roster.Players.clear();
    return roster;
  };
  // Runs over all lines, those the entry loop skips included, so a bad character in an unread line
  // refuses the file as well.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() > kMaxRosterLineLength)
      return refuse(i, "is longer than " + std::to_string(kMaxRosterLineLength) + " characters");
    // The cast matters where char is signed: without it, accented letters above 127 would be
    // negative and count as control characters. Tabs are let through.
    for (const char c : lines[i])
      if ((static_cast<unsigned char>(c) < 32 && c != '\t') || c == 127) return refuse(i, "holds a control character");
  }
  // The entry read last, whose code a blank line puts through the table again.
  std::string lastCode;
  std::string lastName;
  long lastPlayer = -1;  // its index among the players kept, or -1
  std::size_t i = 0;
  while (i < lines.size()) {
    if (Trim(lines[i]).empty()) {
      // The code looked up is the already mapped one, and it must have a row of its own. "C-G" or
      // "LB-S" has none, nor has the empty code before the first entry, so a blank line there
      // refuses the file.
      const std::optional<std::string> code = ProjectionPositionCode(lastCode);
      if (!code) return refuse(i, UnknownPosition(lastCode, city, lastName));
      lastCode = *code;
      if (lastPlayer >= 0) roster.Players[static_cast<std::size_t>(lastPlayer)].Position = *code;
      i += 2;
      continue;
    }
    ProjectionRosterEntry e;
    e.Line = static_cast<long>(i) + 1;
    const std::optional<long> uniform = WholeNumber(Trim(lines[i]), 0, 255);
    if (!uniform) return refuse(i, "is not a uniform number from 0 to 255");
    e.Uniform = static_cast<int>(*uniform);
    if (i + 1 >= lines.size()) return refuse(i, "the entry has no name line");
    const std::string& names = lines[i + 1];
    // Exactly one comma is allowed, so a suffix set off by a second comma is refused instead of
    // ending up in the first name.
    const std::size_t comma = names.find(',');
    if (comma == std::string::npos || names.find(',', comma + 1) != std::string::npos)
      return refuse(i + 1, "is not a last name and a first name, a comma between them");
    e.Last = Trim(names.substr(0, comma));
    e.First = Trim(names.substr(comma + 1));
    // Counted before the test for the closing entry, so nine players and a closing entry make 10
    // and reach the minimum for a team.
    ++roster.Entries;
    if (e.Last.empty()) break;  // the closing entry
    // The three unread lines at the end of an entry may be missing from the last one: eight lines
    // are enough. The closing entry was dealt with above and needs just its number and name lines.
    if (i + kRosterCollegeLine > lines.size()) return refuse(i, "the entry ends before its college line");
    const std::string code = Trim(lines[i + 2]);
    const std::string name = e.Last + "," + e.First;
    const std::optional<std::string> mapped = ProjectionPositionCode(code);
    if (!mapped) return refuse(i + 2, UnknownPosition(code, city, name));
    e.Position = *mapped;
    const std::optional<long> age = RosterNumber(lines[i + 4], 255);
    if (!age) return refuse(i + 4, "is not an age from 0 to 255");
    e.Age = static_cast<int>(*age);
    if (!RosterTextHeight(Trim(lines[i + 5]), e.Feet, e.Inches)) return refuse(i + 5, "is not a height of feet and inches");
    const std::optional<long> weight = RosterNumber(lines[i + 6], 999);
    if (!weight) return refuse(i + 6, "is not a weight from 0 to 999");
    e.Weight = static_cast<int>(*weight);
    e.College = Trim(lines[i + 7]);
    lastCode = e.Position;
    lastName = name;
    // Entries past the hundredth are still checked and counted but not kept. With -1 here, a blank
    // line after such an entry leaves the position of the hundredth player alone.
    lastPlayer = -1;
    if (static_cast<long>(roster.Players.size()) < kMaxRosterPlayers) {
      lastPlayer = static_cast<long>(roster.Players.size());
      roster.Players.push_back(std::move(e));
    }
    i += kRosterEntryLines;
  }
  // Reached by running out of lines as well as by the closing entry, so a text without one is
  // accepted, and a text of no lines gives a valid roster with no entries.
  roster.Ok = true;
  return roster;
}

// Needs side 1 to hold the loaded team, for its team number and for the usage record that stays in
// the slot. The steps build on each other: the position decides the factors and the rookie
// figures, and the games decide durability and the receiving rating.
void BuildProjectedPlayer(World& w, int slot, const ProjectionRosterEntry& entry,
                          const std::vector<SeasonPlayer>& history) {
  Side& side = w.sides[1];
  // 1. The slot blanked, but for his usage record.
  side.Players[slot] = PlayerRecord{};
  side.StatLines[1][slot] = StatLine{};
  side.StatLines[2][slot] = StatLine{};
  side.PassingSplits[2][slot] = PassingSplitsRecord{};
  side.RushReceiveSplits[2][slot] = RushReceiveSplitsRecord{};
  side.PlayerExtras[slot] = PlayerExtraRecord{};
  side.PlayerRatings[slot] = PlayerRatingsRecord{};
  PlayerRecord& p = side.Players[slot];
  StatLine& real = side.StatLines[1][slot];
  PlayerExtraRecord& x = side.PlayerExtras[slot];
  PlayerRatingsRecord& r = side.PlayerRatings[slot];
  PlayerUsageRecord& u = side.PlayerUsage[slot];

  // 2. His team and position.
  p.PlayerTeam = side.SideTeamNumber;
  Place(p, entry.Position);

  // 3. His seasons among the collected ones.
  const std::string key = UpperAscii(LeftAlign(entry.Last + "," + entry.First, 20));
  ProjectionSums sums;
  const StatLine* baseSeason = nullptr;
  for (const SeasonPlayer& c : history) {
    if (UpperAscii(c.Player.FullName.Raw()) != key) continue;
    // A stored code of 171 is 2021, two years before 2023.
    const int yearsBefore = kProProjectionYear - (c.Real.SeasonYearCode + kSeasonYearBase);
    AddSeason(sums, c, CollegeProjectionWeight(yearsBefore));
    // Each match overwrites the one before. The history comes oldest season first, so the style of
    // his latest season remains; another order would leave an older one.
    p.RushingStyle = c.Player.RushingStyle.Raw();
    if (yearsBefore == 1) baseSeason = &c.Real;
  }
  x.RatingsMarker = 32033;

  // 5. The weighted average, or 6. the rookie's figures.
  const std::string off = p.OffPosition.Get();
  if (sums.Weight > 0) {
    // Dividing by the summed weights makes up for missing seasons. With the last two seasons the
    // sum is 0.85: 100 and 80 rushes weigh 52 + 26.4 = 78.4, which gives about 92.
    double j = 1 / sums.Weight;
    ScaleRatings(sums, j, x);
    // Never below 12 games, so a player with a history reaches at least durability 3 further down.
    real.Games = std::max(Int(sums.Real.Games * j / 5), 12.0);
    // From here on j carries the adjustments. The ratings and games were worked out with the plain
    // average before this, so age and the second-year jump change the statistics alone.
    j *= AgeFactor(entry.Age, off == "QB");
    // The factors multiply: a quarterback of 22 whose one season is the base season, with 250
    // passes, gets 1.2 for age and 1.3 for the jump, together 1.56, so 390 passes.
    if (sums.Weight == kBaseSeasonWeight && baseSeason != nullptr) j *= SecondSeasonFactor(off, *baseSeason);
    ScaleStatistics(sums, j, real, p);
  } else {
    RookieFigures(w, side, slot);
  }

  // 7. Durability by games, the returners, and the long gains of a short history.
  const int games = real.Games;
  // Replaces the durability set so far. 12 and 13 games give 3, 14 and 15 give 4, and 16 or more
  // give 5.
  int durability = games < 5 ? 1 : games < 10 ? 2 : games < 14 ? 3 : games < 16 ? 4 : 5;
  if (off == "QB") durability = std::max(durability, 3);
  p.DurabilityScale5 = durability;
  // The order matters, since each line may overwrite the last: a man with both kinds of return
  // ends as "RET". A "K" or "P" from the roster text is replaced too if he has returns.
  if (real.PuntReturns > 0) p.StPosition = "PR";
  if (real.KickReturns > 0) p.StPosition = "KR";
  if (real.PuntReturns > 0 && real.KickReturns > 0) p.StPosition = "RET";
  // Holds for rookies (0), for the base season alone (0.52) and for the two older seasons together
  // (0.48). Their longest gains stop at 65, so an 80 becomes 65; the base season with any older
  // one passes the limit and is left as it is.
  if (sums.Weight <= kBaseSeasonWeight) {
    for (I16* gain : {&real.RushLong, &real.ReceivingLong, &real.PassLong})
      if (*gain > kLongGainCap) *gain = kLongGainCap;
  }

  // 8. His roster data; no lineup, role or depth chart holds him.
  p.FullName = entry.Last + "," + entry.First;
  p.ShortName = entry.Last;
  p.UniformNumber = entry.Uniform;
  p.Age = entry.Age;
  u.College = entry.College;
  u.HeightFeet = entry.Feet;
  u.HeightInches = entry.Inches;
  u.Weight = entry.Weight;
  u.FirstGame = 1;
  u.LastGame = 99;
  r.DepthQB = 0;
  r.DepthRB = 0;
  r.DepthRB2 = 0;
  r.DepthWR = 0;
  r.DepthTE = 0;
  // The lineup rows belong to the whole side, not to this slot, so every call empties them for all
  // players. Lineups can therefore not be filled until the last player is built.
  for (int f = 1; f <= 12; ++f) {
    x.OffenseSlots[f] = 0;
    side.OffenseSlotByPlayer[f][slot] = 0;
    for (int s = 1; s <= 11; ++s) side.OffenseLineups[f][s] = 0;
  }
  for (int f = 1; f <= 15; ++f) {
    x.DefenseSlots[f] = 0;
    side.DefenseSlotByPlayer[f][slot] = 0;
    for (int s = 1; s <= 11; ++s) side.DefenseLineups[f][s] = 0;
  }
  p.KickReturnerSlot = 0;
  p.IsPuntReturner1 = 0;
  p.IsPunter = 0;
  p.IsFieldGoalKicker = 0;
  p.IsLongSnapper = 0;
  p.IsHolder = 0;
  p.PlayerOption1 = 3;
  p.PlayerOption2 = 3;
  p.PlayerOption3 = 3;
  r.IsPuntReturner2 = 0;
  real.SeasonYearCode = kProProjectionYear - kSeasonYearBase;
  p.LeagueCode = 1;

  // 9. Receiving against the projection year's league, with no listed-receiver boost.
  w.scratch.ReceiverRatingBoost = 1;
  // Must follow the scaling or the rookie figures, because it reads the finished receptions and
  // games.
  x.Receiving = ProjectedReceiving(w, real);

  // 10. The counters of a season not yet played.
  r.RatingsScaleMarker = 1;
  r.OffensiveSnaps[2] = 0;
  r.DefensiveSnaps[2] = 0;
  r.OffensiveStarts[2] = 0;
  r.DefensiveStarts[2] = 0;
  u.RealOffensivePlays = 0;
  u.RealDefensivePlays = 0;
  p.RealGamesStarted = 0;
}

ProProjectionOutcome ProProjection(World& w, const WorkbenchFolders& folders,
                                   const std::function<void(const std::string&)>& progress) {
  ProProjectionOutcome out;
  if (w.services.Prompt->Ask("Create Projection?", kWorkbenchTitle, MsgButtons::YesNo, MsgIcon::None) != MsgYes)
    return out;

  // Every folder there before anything is read.
  const std::string& seasons = folders.Path(WorkbenchFolder::Seasons);
  // Keeps the first missing folder as the message and lets the remaining lookups run; the test
  // after them ends the run.
  const auto seasonFolder = [&](const std::string& name) {
    const std::string folder = ExistingSeasonFolder(seasons, name);
    if (folder.empty() && out.Message.empty()) out.Message = seasons + name + ": the season folder is missing";
    return folder;
  };
  std::vector<std::string> history;
  // Oldest year first. The base season is taken from the back of this list, and
  // BuildProjectedPlayer counts on the same order for the rushing style.
  for (int year = kProProjectionYear - 3; year < kProProjectionYear; ++year)
    history.push_back(seasonFolder(ProSeasonFolderName(year)));
  const std::string projection = seasonFolder(ProProjectionFolderName(kProProjectionYear));
  for (WorkbenchFolder f : {WorkbenchFolder::ProjectionFiles, WorkbenchFolder::RosterTexts})
    if (out.Message.empty() && !FolderExists(folders.Path(f)))
      out.Message = WithoutTrailingSep(folders.Path(f)) + ": the folder is missing";
  if (!out.Message.empty()) return out;
  const std::string& base = history.back();

  // The base season's teams and every team's roster text, read and checked.
  std::vector<std::string> cities(kProProjectionTeams + 1);
  // The names are copied out during the visit, because the roster files are looked up by them
  // after it.
  VisitLeagueFolder(w, base, [&] {
    for (int t = 1; t <= kProProjectionTeams; ++t) cities[static_cast<std::size_t>(t)] = Trim(w.league.CityNames[t]);
  });
  std::map<int, ProjectionRoster> rosters;
  for (int t = 1; t <= kProProjectionTeams; ++t) {
    const std::string& city = cities[static_cast<std::size_t>(t)];
    if (city.empty()) continue;
    // No path means the city cannot serve as a file name, which ends the run before any file is
    // touched for it.
    const std::optional<std::string> path = folders.FileIn(WorkbenchFolder::RosterTexts, RosterTextFileName(city));
    if (!path) {
      out.Message = city + ": the city names no roster text file";
      return out;
    }
    const std::string file = ResolveNoCase(*path);
    CreateFileIfMissing(file);
    // Measured before reading, so an oversized file is never taken into memory.
    if (FileLengthOrZero(file) > kMaxOutsideFileBytes) {
      out.Message = LastComponent(file) + ": the file is too large";
      return out;
    }
    const std::vector<std::uint8_t> bytes = ReadWholeFile(file);
    // The view points into the bytes, which live until the end of this turn of the loop; the
    // roster keeps its own strings and can outlast them.
    ProjectionRoster roster =
        ReadProjectionRoster(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                             LastComponent(file), city);
    if (!roster.Ok) {
      out.Message = roster.Error;
      return out;
    }
    // Filed under the slot number. That still fits in the update, because the projection league
    // takes over the base season's cities slot by slot.
    rosters.emplace(t, std::move(roster));
  }

  // The three seasons' players, oldest season first, kept in the scratch file as well.
  const std::vector<SeasonPlayer> collected = CollectSeasonPlayers(w, history, kProProjectionTeams);
  WriteSeasonPlayers(ResolveNoCase(*folders.FileIn(WorkbenchFolder::ProjectionFiles, kProjectionHistoryFileName)),
                     collected);
  WriteBlankRecordFile(ResolveNoCase(*folders.FileIn(WorkbenchFolder::ProjectionFiles, kProjectionBlankFileName)));

  // The projection folder, one journaled update: the base season's cities, every team's new
  // roster, then every player's game range and draft data.
  ActiveLeagueGuard back(w);
  w.program.LeagueFolder = base;
  LoadLeague(w);
  // The base league stays in memory while the folder changes, so the save that follows writes the
  // base season's city names into the projection folder. The reload after it then reads the league
  // as it stands there.
  w.program.LeagueFolder = projection;
  JournaledLeagueUpdate(w, [&] {
    SaveCityNames(w);
    LoadLeague(w);
    for (int t = 1; t <= kProProjectionTeams; ++t) {
      if (!IsUsedSlot(w, t)) continue;
      LoadTeamIntoSideOne(w, t);
      w.league.TeamMisc[t].LogoFile = Trim(w.league.CityNames[t]) + ".jpg";
      TeamRecord& header = w.sides[1].SideTeamHeader;
      header.Wins = 0;
      header.Losses = 0;
      header.Ties = 0;
      SaveTeam(w);
    }
    for (int t = 1; t <= kProProjectionTeams; ++t) {
      if (!IsUsedSlot(w, t)) continue;
      const std::string city = Trim(w.league.CityNames[t]);
      if (progress) progress(city);
      // The team comes from the base season but must be saved in the projection folder. The switch
      // back right after the load is essential: left out, SaveTeam would write the new roster over
      // the base season.
      w.program.LeagueFolder = base;
      LoadTeamIntoSideOne(w, t);
      w.program.LeagueFolder = projection;
      Side& side = w.sides[1];
      // Takes all the base season's players off the team. Rebuilt slots get the team number again,
      // so a roster of 53 leaves the slots from 54 on with 0.
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) side.Players[slot].PlayerTeam = 0;
      const auto roster = rosters.find(t);
      // The count includes the closing entry and those past the hundredth. Below the minimum
      // nothing is built, and the team is saved with no player of its own.
      if (roster != rosters.end() && roster->second.Entries >= kProjectionRosterMinimum) {
        const std::vector<ProjectionRosterEntry>& players = roster->second.Players;
        for (std::size_t k = 0; k < players.size(); ++k)
          BuildProjectedPlayer(w, static_cast<int>(k) + 1, players[k], collected);
      }
      // The header was loaded from the base season and still carries its year.
      side.SideTeamHeader.SeasonYear = kProProjectionYear;
      side.SideTeamHeader.City = w.league.CityNames[t];
      TeamMiscRecord& misc = w.league.TeamMisc[t];
      misc.RealWins = 0;
      misc.RealLosses = 0;
      misc.RealTies = 0;
      w.scratch.LoopSide = 1;
      // Needed although BuildProjectedPlayer empties the lineups too: a team below the minimum
      // never went through it and still has those of the base season.
      EraseSideLineups(w);
      ClearDepthCharts(w);
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) side.PlayerUsage[slot].CoachSettingsMarker = 0;
      SaveTeam(w);
    }
    // Goes up to the last team slot of the league, while the two passes above stop at
    // kProProjectionTeams, so teams beyond that are reset as well. The folder is still the
    // projection's, for loading and saving alike.
    for (int t = 1; t <= kMaxTeams; ++t) {
      if (!IsUsedSlot(w, t)) continue;
      LoadTeamIntoSideOne(w, t);
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) ResetDraftDataAndGameRange(w.sides[1].PlayerUsage[slot]);
      SaveTeam(w);
    }
  });
  back.Keep();
  MakeWorkbenchLeagueActive(w, projection);
  LoadLeague(w);
  out.Done = true;
  out.Message = "Complete!!!!!";
  return out;
}

}  // namespace tf
