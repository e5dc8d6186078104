// The fictional-player generator, step by step. Where one test joins several conditions and
// more than one of them draws, every draw of the test is made, in the order written, whatever
// the others give: the draw order is the generator's behaviour.

#include "draft/FictionalPlayers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/loading/PlayerFactors.h"
#include "reference/Ratings.h"
#include "reference/Salary.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {

namespace {

// ---- Name lists ------------------------------------------------------------------------

struct GroupFigures {
  // Typical figures of one position group, which SetAge and SetBuild vary at random; they are
  // centres, not limits.
  int Age, Height, Weight;
};
// Entry 0 is group 1, so the order must follow the numbers SetGroup hands out: the fifth entry, 27
// years, 77 inches and 308 pounds, is group 5, the G, T and C players. SetGroup assigns 1 to 10;
// group 11 is the value a Work starts with.
constexpr std::array<GroupFigures, 12> kGroups{{{26, 71, 217}, {26, 73, 200}, {27, 77, 252},
                                                {28, 75, 225}, {27, 77, 308}, {26, 75, 290},
                                                {26, 74, 240}, {26, 72, 199}, {29, 72, 194},
                                                {28, 74, 209}, {26, 71, 210}, {26, 71, 210}}};

// Reads the items of one list file into entries 1..; capacity 0 takes every item. Past the
// capacity the count jumps to a random entry and reading goes on after it.
long ReadNameList(World& w, const std::string& path, long capacity, std::vector<std::string>& list) {
  // Entry 0 stays blank so that a draw of 1..count can index the list directly.
  list.assign(1, std::string());
  SeqReader reader = SeqReader::FromFile(path);
  long count = 0;
  while (!reader.AtEnd()) {
    std::string item = reader.ReadItem();
    // The jump lands on 1..capacity and the increment below then moves past it, so the next item
    // goes to 2..capacity + 1. With a capacity of 10000 and a draw of 10000, entry 10001 is
    // written, which is why the list grows by count and not by capacity.
    if (capacity > 0 && count >= capacity) count = RandomUpTo(*w.program.Random, capacity);
    ++count;
    if (static_cast<long>(list.size()) <= count) list.resize(static_cast<std::size_t>(count) + 1);
    list[static_cast<std::size_t>(count)] = std::move(item);
  }
  // After a jump this is the position of the last item written, not the number of items read.
  return count;
}

// ---- The generator's working player ------------------------------------------------------

struct Work {
  // Everything one generation shares between its steps. The setters fill positions, group, year
  // band and weight, the rating steps read and change them, and GenerateFictionalPlayer copies the
  // results to the records at the end. It holds references, so it must not outlive the world and
  // state it was made from.
  World& w;
  FictionState& f;
  Side& side;
  int slot;
  std::string P{};  // the position being generated
  // Offensive, defensive and special-teams codes; an empty one means the player has no role there.
  // They can differ from P: a "KR" also gets an O or a D, and a "G" may become "C-G".
  std::string O{}, D{}, S{};
  // Stays at 11 when SetGroup finds no match for P.
  int group = 11;
  int year = 0;
  int eraBand = 0;  // 0 before 1970 + r, 1 before 1990 + r, 2 before 1990 + r, 3 later
  // Share of the season's games he plays; step 14 may still raise it for high ratings.
  double gamesFactor = 1;
  int runBlock = 0, passBlock = 0, runDef = 0, passRush = 0, passDef = 0, overall = 0;
  int weight = 0;

  // Yields 1..n, the range that Chance, the name indexes and the uniform numbers rely on.
  long R(long n) { return RandomUpTo(*w.program.Random, n); }
  bool Chance(long n) { return R(n) == 1; }
  double U() { return w.program.Random->Uniform(); }
  PlayerRecord& Player() { return side.Players[slot]; }
};

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> codes) {
  return std::find(codes.begin(), codes.end(), s) != codes.end();
}

constexpr std::array<std::string_view, 17> kPositionCodes{"RB", "WR", "TE", "QB", "G",   "C",  "T",  "DT", "DE",
                                                          "OLB", "ILB", "CB", "S", "P", "K", "KR", "PR"};

// Step 6: a random position for "MIX".
std::string MixedPosition(Work& k) {
  // One draw of 50 sets the shares: 13 to 17 gives WR, so 5 in 50. The last three bands take 7 in
  // 50 each and a further draw splits them, for example 30 to 36 into 40 per cent DT and 60 per
  // cent DE.
  const long r = k.R(50);
  if (r == 1) return "P";
  if (r == 2) return "K";
  if (r == 3) return "PR";
  if (r == 4) return "KR";
  if (r <= 7) return "QB";
  if (r <= 12) return "RB";
  if (r <= 17) return "WR";
  if (r <= 20) return "TE";
  if (r == 21) return "C";
  if (r <= 24) return "G";
  if (r <= 27) return "T";
  if (r <= 29) {
    std::string p = k.Chance(2) ? "G" : "T";
    if (k.Chance(5)) p = "C";
    return p;
  }
  if (r <= 36) return k.R(10) <= 4 ? "DT" : "DE";
  if (r <= 43) return k.R(10) <= 4 ? "OLB" : "ILB";
  return k.R(10) <= 5 ? "S" : "CB";
}

// Step 5: the offensive, defensive and special-teams positions.
void AssignPositions(Work& k) {
  // Cleared first because the same Work goes through here again when a pass is repeated, and a
  // left-over code would give the player a role his new draw did not.
  k.O.clear();
  k.D.clear();
  k.S.clear();
  const std::string& p = k.P;
  if (IsOneOf(p, {"RB", "WR", "TE", "QB", "C", "T", "G"})) {
    k.O = p;
    // A quarter of the linemen get a combined code that always contains their own position, so a
    // "C" becomes "C-T" or "C-G" but never "G-T".
    if (IsOneOf(p, {"C", "G", "T"}) && k.Chance(4)) {
      if (p == "C") k.O = k.Chance(2) ? "C-T" : "C-G";
      else if (p == "G") k.O = k.Chance(2) ? "G-T" : "C-G";
      else k.O = k.Chance(2) ? "G-T" : "C-T";
    }
  } else if (IsOneOf(p, {"DE", "DT", "OLB", "ILB", "CB", "S"})) {
    k.D = p;
    if (k.Chance(4)) {
      if (p == "DE" || p == "DT") k.D = "DL";
      else if (p == "OLB" || p == "ILB") k.D = "LB";
      else k.D = "DB";
    }
  } else if (IsOneOf(p, {"KR", "PR", "P", "K"})) {
    k.S = p;
    if (p == "KR" || p == "PR") {
      k.O = "RB";
      if (k.Chance(3)) k.O = "WR";
      // One returner in ten is a defensive back instead; O is emptied so that the blocking step
      // leaves him alone and RateDefender takes him.
      if (k.Chance(10)) {
        k.O.clear();
        k.D = "DB";
      }
      if (k.Chance(3)) k.S = "RET";
    }
  }
  // Only players without a special-teams role can pick one up here. Backs, receivers and some
  // cornerbacks and "DB" players qualify, then one in four of them returns kicks; each later draw
  // that hits replaces the code before it.
  if (k.S.empty()) {
    const bool cornerChance = k.Chance(3);
    const bool backChance = k.Chance(3);
    const bool returner =
        k.O == "RB" || k.O == "WR" || (k.D == "CB" && cornerChance) || (k.D == "DB" && backChance);
    if (returner && k.Chance(4)) {
      k.S = "KR";
      if (k.Chance(2)) k.S = "PR";
      if (k.Chance(3)) k.S = "RET";
    }
  }
  PlayerRecord& pr = k.Player();
  pr.OffPosition.Set(UCase(k.O));
  pr.DefPosition.Set(UCase(k.D));
  pr.StPosition.Set(UCase(k.S));
}

// Step 7.
void SetGroup(Work& k) {
  const std::string& p = k.P;
  if (p == "RB") k.group = 1;
  else if (p == "WR") k.group = 2;
  else if (p == "TE") k.group = 3;
  else if (p == "QB") k.group = 4;
  else if (IsOneOf(p, {"G", "T", "C"})) k.group = 5;
  else if (IsOneOf(p, {"DE", "DT"})) k.group = 6;
  else if (IsOneOf(p, {"OLB", "ILB"})) k.group = 7;
  else if (IsOneOf(p, {"CB", "S"})) k.group = 8;
  else if (p == "K") k.group = 9;
  else if (p == "P") k.group = 10;
  else if (p == "KR" || p == "PR") k.group = k.Chance(3) ? 2 : 1;
}

// Step 8.
void SetAge(Work& k) {
  const FictionState& f = k.f;
  PlayerRecord& pr = k.Player();
  // Starts at 22 or 23; the independent draws below can each shift it by a year.
  pr.Age = 21 + k.R(2);
  if (k.Chance(100)) pr.Age = pr.Age - 1;
  if (k.Chance(10)) pr.Age = pr.Age + 1;
  if (k.Chance(20)) pr.Age = pr.Age + 1;
  if (f.FictionQuality == 0) {
    if (k.R(10) <= 7) pr.Age = pr.Age + 1;
    if (k.R(10) <= 2) pr.Age = pr.Age + 1;
  } else if (f.FictionQuality == 2) {
    // The gap between the group's typical age and a fresh player of about 22. For group 9, typical
    // age 29, a uniform draw of 0.5 gives 29 - 22.5 = 6.5 years.
    const double d = f.FictionGroupAge[k.group] - (22 + k.U());
    const long draw = k.R(100);
    // Draws 1 to 12 keep the young age. The next 12 in 100 become clear veterans, at least the
    // whole gap older; the rest are spread around the starting age and can come out younger, which
    // the floor of 20 at the end catches.
    if (draw >= 13 && draw <= 24) {
      pr.Age = pr.Age + d + d * k.U();
      if (k.Chance(4)) pr.Age = pr.Age + d * k.U();
    } else if (draw >= 25 && draw <= 50) {
      // Each draw gets its own statement because C++ does not fix the order in which the operands
      // of one expression are evaluated, and these have different weights.
      const double u1 = k.U(), u2 = k.U(), u3 = k.U(), u4 = k.U();
      pr.Age = pr.Age + d * u1 - d * u2 + 0.5 * d * u3 - 0.5 * d * u4;
    } else if (draw > 50) {
      const double u1 = k.U(), u2 = k.U();
      pr.Age = pr.Age + d * u1 - d * u2;
    }
  }
  if (pr.Age < 20) pr.Age = 20;
}

// Steps 9 and 10. The weight's era factor follows the band the height's year tests found.
void SetBuild(Work& k) {
  const FictionState& f = k.f;
  int reduction = 0;
  // Each test draws a new threshold, so eras blend. 1995 passes the 1990 test when r is 6 to 10:
  // half such players fall in band 1, a quarter in band 2 and a quarter in band 3. Years up to
  // 1970 are always band 0, and 2000 onwards always band 3.
  if (k.year < 1970 + k.R(10)) {
    k.eraBand = 0;
    reduction = static_cast<int>(k.R(4));
  } else if (k.year < 1990 + k.R(10)) {
    k.eraBand = 1;
    reduction = static_cast<int>(k.R(3));
  } else if (k.year < 1990 + k.R(10)) {
    k.eraBand = 2;
    reduction = static_cast<int>(k.R(2));
  } else {
    k.eraBand = 3;
  }
  long h = f.FictionGroupHeight[k.group] - reduction + k.R(3) - k.R(3);
  if (k.Chance(10)) h = h + k.R(2) - k.R(2);
  PlayerUsageRecord& usage = k.side.PlayerUsage[k.slot];
  // Splits total inches into feet and a remainder of 0 to 11: 71 gives Int(5.92) = 5 feet and 71 -
  // 60 = 11 inches.
  const long feet = static_cast<long>(Int(static_cast<double>(h) / 12));
  usage.HeightFeet = feet;
  usage.HeightInches = h - 12 * feet;

  static constexpr std::array<double, 4> kEraWeight{0.85, 0.91, 0.97, 1.0};
  const double u1 = k.U(), u2 = k.U();
  // The two draws vary the weight by up to about a tenth either way. With equal draws a group 5
  // player in band 0 weighs 0.85 * 308 = 261.8, so 262. RateBlockers may still change it for a
  // running back.
  k.weight = static_cast<int>(Round((1 + 0.1 * u1 - 0.1 * u2) * kEraWeight[static_cast<std::size_t>(k.eraBand)] *
                                    f.FictionGroupWeight[k.group]));
}

// Step 11.
void SetName(Work& k) {
  FictionState& f = k.f;
  // Needs a filled list; GenerateFictionalPlayer turns away fewer than 10 last names before any
  // pass starts.
  const std::string last = Trim(f.FictionLastNames[static_cast<std::size_t>(k.R(f.FictionLastNameCount))]);
  std::string first;
  // Drawn even when there are no first names, so an empty list does not drop a draw from the
  // sequence; he then simply has no first name. The college below works the same way.
  const long firstDraw = k.R(f.FictionFirstNameCount);
  if (f.FictionFirstNameCount > 0) first = Trim(f.FictionFirstNames[static_cast<std::size_t>(firstDraw)]);
  k.side.PlayerLastName[k.slot] = last;
  k.side.PlayerFirstName[k.slot] = first;
  k.Player().FullName.Set(last + "," + first);
  k.Player().ShortName.Set(last);
  if (k.R(100) <= 99) {
    const long college = k.R(f.FictionCollegeCount);
    if (f.FictionCollegeCount > 0)
      k.side.PlayerUsage[k.slot].College.Set(Trim(f.FictionColleges[static_cast<std::size_t>(college)]));
  }
}

// Step 12.
void SetGamesFactor(Work& k) {
  k.gamesFactor = 1;
  // A third of players miss some games, and the one in seven that follows replaces that result,
  // not multiplies it. Kickers and punters are then held at 0.8 or more, and quality 0 overrides
  // everything after the draws are spent.
  if (k.Chance(3)) k.gamesFactor = 0.7 + 0.3 * k.U();
  if (k.Chance(7)) k.gamesFactor = 0.5 + 0.5 * k.U();
  if ((k.P == "K" || k.P == "P") && k.gamesFactor < 0.8) k.gamesFactor = 0.8;
  if (k.f.FictionQuality == 0) k.gamesFactor = 1;
}

// The rating draw R(t) of quality level t.
int RatingDraw(Work& k, double t) {
  // The steps are cumulative shares scaled by t. At t = 1 a draw of 1 or 2 gives 10, 3 to 6 gives
  // 9, and above 54 gives 4. At t = 0.3 the limits shrink to 1, 2, 4, 6, 10 and 16, so 84 in 100
  // get 4. At t = 0 no draw reaches a step and the rating is always 4.
  const long draw = k.R(100);
  static constexpr std::array<std::pair<double, int>, 6> kSteps{
      {{2, 10}, {6, 9}, {12, 8}, {20, 7}, {34, 6}, {54, 5}}};
  for (const auto& [share, rating] : kSteps)
    if (draw <= Round(share * t)) return rating;
  return 4;
}

double QualityLevel(int quality) { return quality == 0 ? 0 : (quality == 1 ? 0.3 : 1); }

// A value nudged by RandomUpTo(2) - RandomUpTo(2).
int Nudge(Work& k, int value) {
  // Down one with chance 1/4, unchanged 1/2, up one 1/4.
  const long up = k.R(2);
  const long down = k.R(2);
  return value + static_cast<int>(up - down);
}

void RateBlockers(Work& k, double t) {
  if (IsOneOf(k.P, {"G", "T", "C"})) {
    k.runBlock = k.passBlock = RatingDraw(k, t);
    // Thresholds are 3 to 6 on the first round and 5 to 8 on the second, so the common rating of 4
    // can only move on the first, while a high rating can move twice.
    for (int a : {2, 4}) {
      const long threshold = k.R(4) + a;
      const bool chance = k.Chance(3);
      if (k.runBlock >= threshold && chance) k.runBlock = Nudge(k, k.runBlock);
    }
    if (k.runBlock > 10 && k.Chance(2)) k.runBlock = 10;
    if (k.passBlock > 10 && k.Chance(2)) k.passBlock = 10;
    k.runBlock = std::clamp(k.runBlock, 3, 11);
    k.passBlock = std::clamp(k.passBlock, 3, 11);
  }
  // Linemen were picked by P because O may be a combined code. From here O decides, so a player
  // generated as "KR" or "PR" blocks like the back or receiver he also is.
  if (k.O == "RB") {
    k.runBlock = k.passBlock = 1;
    if (k.Chance(4)) {
      k.runBlock += 1;
      if (k.Chance(2)) ++k.runBlock, ++k.passBlock;
      if (k.Chance(3)) ++k.runBlock, ++k.passBlock;
      if (k.Chance(3)) ++k.passBlock;
    }
    // The threshold is 2 to 4, tying build to blocking: a back with runBlock 1 always loses 1 to 5
    // pounds, one with 2 gains up to 20 in a third of cases, and one with 4 always gains. SetBuild
    // must have set the weight before this.
    const long threshold = k.R(3) + 1;
    if (k.runBlock >= threshold || k.runBlock > 3) k.weight += static_cast<int>(k.R(20));
    else k.weight -= static_cast<int>(k.R(5));
  } else if (k.O == "WR") {
    // Otherwise both ratings stay at the 0 GeneratePass set.
    if (k.Chance(30)) k.runBlock = 1;
  } else if (k.O == "TE") {
    k.runBlock = 4;
    k.passBlock = 2;
    if (k.Chance(4)) ++k.runBlock, ++k.passBlock;
    if (k.Chance(5)) ++k.runBlock;
  }
}

// (D is code, or with chance 1/n): the chance is drawn whatever D is.
bool IsOrChance(Work& k, std::string_view code, long n) {
  const bool chance = k.Chance(n);
  return k.D == code || chance;
}

void RateBacks(Work& k, int v) {
  // Coverage starts at the full draw v, and the blocks below trade points of it for run defence or
  // pass rush. They compare v, not the falling passDef, so an earlier trade does not make a later
  // one less likely.
  k.passDef = v;
  {
    const bool first = IsOrChance(k, "S", 3);
    const long beat = k.R(8);
    const bool chance = k.Chance(5);
    if (first && (v >= beat || chance)) --k.passDef, k.runDef = 1;
  }
  {
    const bool chance5 = k.Chance(5);
    const bool first = IsOrChance(k, "S", 3);
    const long beat = k.R(8);
    const bool chance = k.Chance(5);
    if (chance5 && first && (v >= beat || chance)) --k.passDef, k.passRush = 1;
  }
  {
    // A strong safety who already has run defence may pay a second point for it: v must reach 6 to
    // 8, and then only one time in five.
    const long beat = k.R(3) + 5;
    const bool chance = k.Chance(5);
    if (k.runDef == 1 && k.D == "S" && v >= beat && chance) --k.passDef;
  }
  {
    const long beat = k.R(3) + 5;
    const bool chance = k.Chance(5);
    if (k.passRush == 1 && k.runDef <= 1 && k.D == "S" && v >= beat && chance) --k.passDef, ++k.passRush;
  }
}

void RateLinebackers(Work& k, int v) {
  // Splits v by fixed shares, rounded down: 10 gives 8 run, 3 pass and 2 rush, while 4 gives 3, 1
  // and 0.
  k.runDef = static_cast<int>(Int(0.8 * v));
  k.passDef = static_cast<int>(Int(0.3 * v));
  k.passRush = static_cast<int>(Int(0.2 * v));
  {
    const long beat = k.R(7);
    const bool chance3 = k.Chance(3);
    const bool chance2 = k.Chance(2);
    // Moves a rush point to coverage for the weaker men, since beat is at most 7 and must reach v;
    // a v of 8 or more never gets here. With v = 5 and "ILB", 4 run, 1 pass and 1 rush become 4, 2
    // and 0.
    if (beat >= v && k.passRush > 0 && (k.D == "ILB" || chance3 || (k.D == "LB" && chance2))) {
      k.runDef = static_cast<int>(Int(0.8 * v + 0.45));
      --k.passRush;
      ++k.passDef;
    }
  }
  // Up to two trades of one run point for two rush points, the second with stricter thresholds and
  // working on the first one's result. With v = 8 the start of 6 run and 1 rush can become 5 and
  // 3, then 4 and 5.
  for (int pass = 1; pass <= 2; ++pass) {
    const long beat = k.R(5) + (pass == 1 ? 3 : 4);
    const bool outside = IsOrChance(k, "OLB", 3);
    const long rush = k.R(3);
    const long run = pass == 1 ? k.R(3) : k.R(2) + 2;
    if (v >= beat && outside && k.passRush >= rush && k.runDef >= run) k.passRush += 2, --k.runDef;
  }
  {
    const long beat = k.R(3) + 3;
    const bool chance = k.Chance(3);
    const long rush = k.R(3);
    const long run = k.R(2) + 2;
    // Buys coverage with run defence, up to a passDef of 3; the next block offers the same trade
    // to higher v and less often.
    if (v >= beat && chance && k.passRush >= rush && k.runDef >= run && k.passDef < 3) ++k.passDef, --k.runDef;
  }
  {
    const long beat = k.R(3) + 5;
    const bool chance = k.Chance(5);
    const long rush = k.R(3);
    const long run = k.R(2) + 2;
    if (v >= beat && chance && k.passRush >= rush && k.runDef >= run && k.passDef <= 2) ++k.passDef, --k.runDef;
  }
}

void RateLinemen(Work& k, int v) {
  k.passDef = 0;
  k.runDef = v;
  k.passRush = static_cast<int>(Int(0.2 * v));
  const long beat = k.R(4) + 3;
  const bool chance4 = k.Chance(4);
  const bool chance3 = k.Chance(3);
  const bool chance6 = k.Chance(6);
  // Turns a run stopper into a pass rusher. Together the draws give a "DE" one chance in two, a
  // "DL" three in eight and a "DT" one in four, once v has reached beat.
  if (v >= beat && (chance4 || (k.D == "DE" && chance3) || (k.D == "DL" && chance6))) {
    const long x = k.R(v) - k.R(2);
    // The rush gains all of x but the run loses less than half. With v = 10 and x = 7, passRush
    // goes from 2 to 9 and runDef from 10 to 10 - Int(3.15) = 7.
    k.passRush += static_cast<int>(x);
    k.runDef -= static_cast<int>(Int(0.45 * static_cast<double>(x)));
  }
}

// Each with chance 1/3 and a fresh threshold: value +- (RandomUpTo(2) - RandomUpTo(2)).
void MaybeNudge(Work& k, int& value, int base) {
  const bool chance = k.Chance(3);
  // The threshold is base + 1 to base + 3, so a rating of 0 never moves, even with base 0. Nudge's
  // two draws happen only when the test passes.
  const long threshold = k.R(3) + base;
  if (chance && value >= threshold) value = Nudge(k, value);
}

void RateDefender(Work& k, double t) {
  const int v = RatingDraw(k, t);
  const bool lineman = IsOneOf(k.D, {"DE", "DT", "DL"});
  const bool linebacker = IsOneOf(k.D, {"OLB", "ILB", "LB"});
  if (lineman) RateLinemen(k, v);
  else if (linebacker) RateLinebackers(k, v);
  else RateBacks(k, v);

  MaybeNudge(k, k.passRush, 0);
  MaybeNudge(k, k.passRush, 0);
  MaybeNudge(k, k.runDef, 2);
  MaybeNudge(k, k.runDef, 4);
  MaybeNudge(k, k.passDef, 2);
  MaybeNudge(k, k.passDef, 4);

  // The nudges can leave a rating outside what the position allows, so the limits come last.
  if (lineman) {
    k.runDef = std::max(k.runDef, 2);
    if (k.passRush == 0) k.passRush = 2;
    k.passDef = 0;
  } else if (linebacker) {
    k.runDef = std::max(k.runDef, 1);
    k.passDef = std::clamp(k.passDef, 1, 3);
    // Needs the floor on runDef above: with runDef at least 1, this cannot push passDef back to 0.
    k.passDef = std::min(k.passDef, k.runDef);
  } else {
    k.runDef = std::min(k.runDef, 2);
    k.passDef = std::clamp(k.passDef, 2, 10);
    k.passRush = std::min(k.passRush, 2);
    if (k.passRush > 1 && k.Chance(2)) k.passRush = 1;
  }
}

// Steps 5 to 13: one pass of the generation.
void GeneratePass(Work& k) {
  FictionState& f = k.f;
  // Writing the drawn code back means a repeated pass keeps the position and redraws only the
  // rest.
  if (f.FictionPosition == "MIX") f.FictionPosition = MixedPosition(k);
  k.P = f.FictionPosition;
  AssignPositions(k);
  SetGroup(k);
  SetAge(k);
  SetBuild(k);
  SetName(k);
  SetGamesFactor(k);

  const double t = QualityLevel(f.FictionQuality);
  // Reset before rating because the rating steps set only some of these, and values from a
  // rejected pass would otherwise carry over.
  k.runBlock = k.passBlock = k.runDef = k.passRush = k.passDef = 0;
  RateBlockers(k, t);
  if (!k.D.empty()) RateDefender(k, t);
  k.overall = static_cast<int>(OverallDefense(k.runDef, k.passDef, k.passRush));
}

// Step 15: the uniform number.
long UniformNumber(Work& k, const std::string& p) {
  // Both ends are included: range(20, 39) is 19 + R(20).
  auto range = [&k](long low, long high) { return low - 1 + k.R(high - low + 1); };
  if (p == "RB" || ((p == "KR" || p == "PR") && k.O == "RB")) {
    long n = range(20, 39);
    if (k.Chance(5)) n = range(10, 39);
    return n;
  }
  if (p == "WR" || ((p == "KR" || p == "PR") && k.O == "WR")) {
    // Each draw that hits replaces the number before it, so the rarest range, tested last, wins.
    long n = range(80, 89);
    if (k.Chance(15)) n = range(10, 19);
    if (k.Chance(50)) n = range(1, 19);
    return n;
  }
  // A returner reaches this only if he is neither "RB" nor "WR" on offence, which means
  // AssignPositions made him a "DB"; he is numbered like one.
  if (p == "KR" || p == "PR" || p == "CB" || p == "S") {
    long n = range(20, 39);
    if (k.Chance(3)) n = range(20, 49);
    return n;
  }
  if (p == "TE") {
    long n = range(80, 89);
    if (k.Chance(20)) n = range(41, 49);
    return n;
  }
  if (p == "QB") {
    long n = range(10, 19);
    if (k.Chance(10)) n = range(1, 10);
    return n;
  }
  if (p == "T" || p == "G") return range(60, 79);
  if (p == "C") {
    long n = range(51, 60);
    if (k.Chance(3)) n = range(60, 79);
    return n;
  }
  if (p == "DT" || p == "DE") {
    long n = range(70, 79);
    if (k.Chance(3)) n = range(60, 99);
    return n;
  }
  if (p == "OLB" || p == "ILB") {
    long n = range(50, 69);
    if (k.Chance(10)) n = range(41, 49);
    return n;
  }
  long n = range(1, 9);  // K, P
  if (k.Chance(5)) n = range(1, 19);
  return n;
}

}  // namespace

FictionState& ProgramFiction() {
  // Built on the first call and then shared by every caller, so lists loaded through this
  // reference stay loaded for the rest of the program.
  static FictionState state;
  return state;
}

void LoadFictionNameLists(World& w, FictionState& f) {
    for (int g = 1; g <= 12; ++g) {
    f.FictionGroupAge[g] = kGroups[static_cast<std::size_t>(g - 1)].Age;
    f.FictionGroupHeight[g] = kGroups[static_cast<std::size_t>(g - 1)].Height;
    f.FictionGroupWeight[g] = kGroups[static_cast<std::size_t>(g - 1)].Weight;
  }
  struct ListFile {
    const char* Name;
    long Capacity;
    std::vector<std::string>* List;
    long* Count;
  };
  // A capacity of 0 lets the city list grow without limit.
  const std::array<ListFile, 4> files{{{kFictionCityFile, 0, &f.FictionCities, &f.FictionCityCount},
                                       {kFictionCollegeFile, kFictionCollegeCapacity, &f.FictionColleges,
                                        &f.FictionCollegeCount},
                                       {kFictionLastFile, kFictionLastCapacity, &f.FictionLastNames,
                                        &f.FictionLastNameCount},
                                       {kFictionFirstFile, kFictionFirstCapacity, &f.FictionFirstNames,
                                        &f.FictionFirstNameCount}}};
  for (const ListFile& file : files) {
    const std::string path = ResolveIn(w.program.CurrentFolder, file.Name);
    CreateFileIfMissing(path);
    *file.Count = ReadNameList(w, path, file.Capacity, *file.List);
  }
}

bool IsFictionPositionCode(std::string_view code) {
  // The match is exact, so lower-case codes fail, and so does "MIX".
  return std::find(kPositionCodes.begin(), kPositionCodes.end(), code) != kPositionCodes.end();
}

void GenerateFictionalPlayer(World& w, FictionState& f) {
    if (f.FictionLastNameCount < 10) {
    w.services.Prompt->Tell(kMissingFictionFiles, kMissingFictionFiles);
    return;
  }
  const int sideNumber = w.scratch.LoopSide;
  const int slot = w.scratch.PlayerIndex;
  Side& side = w.sides[sideNumber];
  Work k{.w = w, .f = f, .side = side, .slot = slot};

  // Step 2: a blank player carrying the fictional-player mark.
  side.Players[slot] = PlayerRecord{};
  for (int line = 1; line <= 2; ++line) side.StatLines[line][slot] = StatLine{};
  side.PassingSplits[2][slot] = PassingSplitsRecord{};
  side.RushReceiveSplits[2][slot] = RushReceiveSplitsRecord{};
  side.PlayerExtras[slot] = PlayerExtraRecord{};
  side.PlayerRatings[slot] = PlayerRatingsRecord{};
  side.PlayerUsage[slot].IsFictional = 1;

  // Step 3: team and season. A player made outside the team's slots is an available free agent.
  if (slot >= 1 && slot <= 10) {
    side.Players[slot].PlayerTeam = w.scratch.TeamNumber;
    k.year = side.SideTeamHeader.SeasonYear;
  } else {
    side.Players[slot].PlayerTeam = 255;
    k.year = w.sides[1].SideTeamHeader.SeasonYear;
  }
  // Clamped before the year is stored or used as a table index; the code written next is then
  // between 70 and 250, for example 1985 gives 135.
  k.year = std::clamp(k.year, 1920, 2100);
  side.StatLines[1][slot].SeasonYearCode = k.year - 1850;

  // Step 4: passes until the ratings fit.
  do {
    // A rejected pass is replaced whole, with a new name, age and build, not just new ratings.
    GeneratePass(k);
  } while (!(k.overall <= 10 && k.runBlock + k.passBlock <= 22));

  PlayerExtraRecord& extra = side.PlayerExtras[slot];
  extra.RunDefense = k.runDef;
  extra.PassRush = k.passRush;
  extra.PassDefense = k.passDef;
  extra.RunBlock = k.runBlock;
  extra.PassBlock = k.passBlock;
  extra.TotalDefense = k.overall;
  side.PlayerUsage[slot].Weight = k.weight;

  // Step 14: games.
  if (k.runBlock + k.passBlock >= 19) k.gamesFactor = std::max(k.gamesFactor, 0.9);
  else if (k.runBlock + k.passBlock > 16) k.gamesFactor = std::max(k.gamesFactor, 0.8);
  if (k.overall >= 10) k.gamesFactor = std::max(k.gamesFactor, 0.9);
  else if (k.overall > 8) k.gamesFactor = std::max(k.gamesFactor, 0.8);
  const long seasonGames = w.era.SeasonGames[1][k.year];
  // Adding 0.5 before Int rounds to the nearest game: 0.9 of 16 is 14.4, so 14.
  const double games = Int(k.gamesFactor * static_cast<double>(seasonGames) + 0.5);
  side.StatLines[1][slot].Games = games;

  // Step 15.
  side.PlayerRatings[slot].UsageClass = f.FictionQuality == 0 ? 101 : 100;
  side.Players[slot].UniformNumber = UniformNumber(k, k.P);

  // Step 16. A season the era tables do not know counts every game played.
  const double durability = seasonGames > 0 ? Int(games * 10 / static_cast<double>(seasonGames) + 0.5) : 10;
  // Durability is tenths of the season played, rounded: 14 of 16 games gives Int(8.75 + 0.5) = 9.
  // The lower limit keeps a player with no games at 1.
  side.PlayerRatings[slot].Durability = std::clamp(durability, 1.0, 10.0);
  extra.RatingsMarker = kRatingsMarker;
  // These three receive only the world, so the positions, ratings and games must already be in its
  // records when they run.
  RateReceiver(w);
  SetRunningStyle(w);
  SetPlayerSalary(w);
}

}  // namespace tf
