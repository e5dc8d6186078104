/*
 * Fills the formation tables in w.program with names, player counts and the position of each of
 * the eleven slots, along with the names of play kinds, injuries and days. The constant arrays
 * here are the source; FillFormationTables clears the tables and copies them in. Slot positions
 * are not listed but worked out from each formation's counts by OffenseSlots and DefenseSlots.
 */
#include "data/Formations.h"

#include <array>
#include <string_view>
#include <utility>

namespace tf {
namespace {

// The three counts of each row add up to five, the slots left beside the quarterback and the line.
// A new row must keep to that: backs and receivers beyond five would push the line past slot 11.
struct OffenseFormation {
  std::string_view Name;
  int RunningBacks, WideReceivers, TightEnds;
};

// The order is the numbering: the row at index n - 1 is formation n, and kFullHouse relies on it.
// Formations 1 to 3 share a name, so a name does not identify a formation. The last three have
// blank names but still carry counts and get slots.
constexpr std::array<OffenseFormation, 16> kOffenseFormations = {{
    {"2 WR - 2 RB", 2, 2, 1},
    {"2 WR - 2 RB", 2, 2, 1},
    {"2 WR - 2 RB", 2, 2, 1},
    {"3 WR - 1 RB", 1, 3, 1},
    {"3 WR - 2 RB", 2, 3, 0},
    {"4 WR", 1, 4, 0},
    {"4 WR - 1 TE", 0, 4, 1},
    {"5 WR", 0, 5, 0},
    {"Dbl TE - 1 RB", 1, 2, 2},
    {"Dbl TE - 2 RB", 2, 1, 2},
    {"Triple TE", 1, 1, 3},
    {"Full House", 3, 1, 1},
    {"Blowout", 2, 2, 1},
    {"", 2, 2, 1},
    {"", 2, 2, 1},
    {"", 2, 2, 1},
}};

// In the full house the two slots after the backs are a tight end or a wide receiver.
constexpr int kFullHouse = 12;

// The defensive backs are not stored; they are the rest of the eleven, so 3-4 Basic has 11 - 3 - 4
// = 4.
struct DefenseFormation {
  std::string_view Name;
  int Linemen, Linebackers;
};

// DefenseSlots has positions for at most seven linemen and seven backs. 7-1 Diamond uses all seven
// of the first, 3-1 Quarter all seven of the second (11 - 3 - 1), so a row with more of either
// would read past those arrays.
constexpr std::array<DefenseFormation, 16> kDefenseFormations = {{
    {"4-3 Basic", 4, 3},
    {"3-4 Basic", 3, 4},
    {"5-2 Basic", 5, 2},
    {"3-3 Nickel", 3, 3},
    {"4-2 Nickel", 4, 2},
    {"5-1 Nickel", 5, 1},
    {"2-4 Nickel", 2, 4},
    {"3-2 Dime", 3, 2},
    {"4-1 Dime", 4, 1},
    {"3-1 Quarter", 3, 1},
    {"4-4 Stack", 4, 4},
    {"5-3 Stack", 5, 3},
    {"5-4 Stack", 5, 4},
    {"6-2 Stack", 6, 2},
    {"7-1 Diamond", 7, 1},
    {"Blowout", 4, 3},
}};

constexpr int kPlayersOnField = 11;

constexpr std::array<std::string_view, 17> kRunKindNames = {
    "Any Run", "Draw",      "Inside",     "Outside",  "Dive",    "Trap",           "Off Tackle",   "Sweep",   "Pitch",
    "Stretch", "QB Bootleg", "QB Sneak", "End Around", "Reverse", "Double Reverse", "Delayed Draw", "Over Top"};

constexpr std::array<std::string_view, 30> kPassKindNames = {
    "Any Pass",       "Screen Pass",    "Short Pass",    "Medium Pass",  "Long Pass",      "Bomb",
    "Short Cross",    "Short Slant",    "Short Hitch",   "Short Out",    "Short Flat",     "Medium Cross",
    "Medium Slant",   "Medium Hitch",   "Medium Out",    "Medium Straight", "Medium Seam", "Medium Isolate",
    "Corner Fade",    "Long Cross",     "Long Slant",    "Long Hitch",   "Long Out",       "Long Straight",
    "Bomb Post",      "Bomb Fly",       "Shovel Pass",   "Hook & Ladder", "Flea Flicker",  "Trick Pass"};

// Keyed by code because the codes have gaps, such as 22 to 50 and 60 to 79. Several codes share a
// name (2, 4, 80 and 82 are all "knee"), so the code cannot be found from the name.
constexpr std::pair<int, std::string_view> kInjuryNames[] = {
    {0, "shaken"},       {1, "ankle"},         {2, "knee"},
    {3, "hamstring"},    {4, "knee"},          {5, "wrist"},
    {6, "elbow"},        {7, "stinger"},       {8, "finger"},
    {9, "neck"},         {10, "hand"},         {11, "shoulder"},
    {12, "arm"},         {13, "groin"},        {14, "triceps"},
    {15, "thumb"},       {16, "toe"},          {17, "back"},
    {18, "foot"},        {19, "leg"},          {20, "undisclosed"},
    {21, "ribs"},
    {51, "intestinal"},  {52, "eye"},          {53, "stomach"},
    {54, "elbow"},       {55, "jaw"},          {56, "foot"},
    {57, "toe"},         {58, "hip pointer"},  {59, "calf"},
    {80, "knee"},        {81, "ankle"},        {82, "knee"},
    {83, "wrist"},       {84, "elbow"},        {85, "neck"},
    {86, "hand"},        {87, "shoulder"},     {88, "hip"},
    {89, "back"},        {90, "achilles"},     {91, "ACL"},
    {92, "concussion"},  {93, "dislocated elbow"}, {94, "fractured fibula"},
    {95, "torn pectoral"}, {96, "broken foot"}, {97, "broken ankle"},
    {98, "back"},        {99, "collarbone"},   {100, "torn patellar tendon"},
    {101, "bruised lung"}};

// Index 0 is a blank day, so Sunday is 1 and Saturday 7.
constexpr std::array<std::string_view, 8> kDayNames = {"",         "Sunday", "Monday",   "Tuesday",
                                                       "Wednesday", "Thursday", "Friday", "Saturday"};

using Slots = Arr<ShortCode, 1, kPlayersOnField>;

// Slots 1..5 hold the backs, then the receivers, then tight ends; 6..11 the quarterback and
// the line.
Slots OffenseSlots(int formation, const OffenseFormation& f) {
  // Formation 9, with one back and two receivers, gives RB WR WR TE TE, then QB T G C G T. The
  // TightEnds count is not read: tight ends take whatever is left up to slot 5.
  Slots slots;
  int slot = 1;
  for (int i = 0; i < f.RunningBacks; ++i) slots[slot++] = "RB";
  // Full house gives RB RB RB T/W T/W; its receiver and tight end counts play no part in the
  // slots.
  if (formation == kFullHouse) {
    while (slot <= 5) slots[slot++] = "T/W";
  } else {
    for (int i = 0; i < f.WideReceivers; ++i) slots[slot++] = "WR";
    while (slot <= 5) slots[slot++] = "TE";
  }
  constexpr std::array<ShortCode, 6> kBackfieldAndLine = {"QB", "T", "G", "C", "G", "T"};
  // Starts at slot 6 because the loops above stop just past slot 5; the six positions then end
  // exactly at 11.
  for (const ShortCode position : kBackfieldAndLine) slots[slot++] = position;
  return slots;
}

// The linemen take the ends first, then the tackles, then generic linemen; two linemen are
// generic. Linebackers are outside and inside backers when there are three or four (the
// inner two plain backers behind a two-man line). The backs fill corners, safeties, then
// extra backs, except that two backs are one corner and one safety.
Slots DefenseSlots(const DefenseFormation& f) {
  // Two examples: 4-3 gives DE DE DT DT, OLB ILB OLB, CB CB S S; 2-4 gives DL DL, OLB LB LB OLB,
  // CB CB S S DB.
  constexpr std::array<ShortCode, 7> kLine = {"DE", "DE", "DT", "DT", "DL", "DL", "DL"};
  constexpr std::array<ShortCode, 7> kBacks = {"CB", "CB", "S", "S", "DB", "DB", "DB"};
  const int backs = kPlayersOnField - f.Linemen - f.Linebackers;
  Slots slots;
  int slot = 1;
  for (int i = 0; i < f.Linemen; ++i) slots[slot++] = f.Linemen == 2 ? ShortCode("DL") : kLine[i];
  for (int i = 0; i < f.Linebackers; ++i) {
    // The first and last linebackers are the outside ones. With one or two linebackers neither
    // flag is set and all are plain LB.
    const bool outside = f.Linebackers >= 3 && (i == 0 || i == f.Linebackers - 1);
    const bool inside = f.Linebackers >= 3 && !outside && f.Linemen != 2;
    slots[slot++] = outside ? ShortCode("OLB") : inside ? ShortCode("ILB") : ShortCode("LB");
  }
  // The exception is needed because kBacks begins with two corners: 5-4 Stack, with two backs,
  // would otherwise have no safety.
  for (int i = 0; i < backs; ++i) slots[slot++] = backs == 2 && i == 1 ? ShortCode("S") : kBacks[i];
  return slots;
}

}  // namespace

void FillFormationTables(World& w) {
  FormationTables& t = w.program.Formations;
  // The table sizes are tied to the arrays at compile time, so an entry added to one side alone
  // does not build. The loops below have their bounds written out and must be changed along with
  // them.
  static_assert(kOffenseFormations.size() == decltype(t.OffenseFormationNames)::Count);
  static_assert(kDefenseFormations.size() == decltype(t.DefenseFormationNames)::Count);
  static_assert(kRunKindNames.size() == decltype(t.RunKindNames)::Count);
  static_assert(kPassKindNames.size() == decltype(t.PassKindNames)::Count);
  static_assert(kDayNames.size() == decltype(t.DayNames)::Count);
  // Starting from fresh tables means injury codes without a name keep nothing from an earlier
  // fill.
  t = FormationTables{};

  for (int n = 1; n <= 16; ++n) {
    const auto& f = kOffenseFormations[n - 1];
    t.OffenseFormationNames[n] = std::string(f.Name);
    t.FormationRunningBacks[n] = f.RunningBacks;
    t.FormationWideReceivers[n] = f.WideReceivers;
    t.FormationTightEnds[n] = f.TightEnds;
    t.OffenseSlotPositions[n] = OffenseSlots(n, f);
  }
  for (int n = 1; n <= 16; ++n) {
    const auto& f = kDefenseFormations[n - 1];
    t.DefenseFormationNames[n] = std::string(f.Name);
    t.FormationLinemen[n] = f.Linemen;
    t.FormationLinebackers[n] = f.Linebackers;
    t.FormationDefensiveBacks[n] = kPlayersOnField - f.Linemen - f.Linebackers;
    t.DefenseSlotPositions[n] = DefenseSlots(f);
  }
  for (int k = 1; k <= 17; ++k) t.RunKindNames[k] = std::string(kRunKindNames[k - 1]);
  for (int k = 1; k <= 30; ++k) t.PassKindNames[k] = std::string(kPassKindNames[k - 1]);
  // The code is the index itself here, while formations and play kinds move from a 0-based array
  // to a 1-based table.
  for (const auto& [code, name] : kInjuryNames) t.InjuryNames[code] = std::string(name);
  for (int d = 0; d <= 7; ++d) t.DayNames[d] = std::string(kDayNames[d]);
}

}  // namespace tf
