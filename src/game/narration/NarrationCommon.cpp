/*
 * Looks up the sides, players, lineups and formation tables of the play being told, and builds
 * short texts from them. A failed lineup lookup gives player 0, which the player lookups reject in
 * turn, so results can be chained without a test between: an empty slot leads to player 0 and then
 * to an empty surname. JumpableRoute and DescribeSimultaneousCatch also draw from the shared
 * random source, so adding, dropping or reordering calls to them changes later draws.
 */
#include "game/narration/NarrationCommon.h"

#include <fmt/format.h>

namespace tf::narr {

namespace {

// The record lookups return references, so the blank results need objects that outlive the call;
// these are shared by every failed lookup and stay const.
const PlayerRecord kNoPlayer{};
const StatLine kNoStats{};
const PlayerExtraRecord kNoExtras{};
const PlayerUsageRecord kNoUsage{};

// Bounds the offence's lineups only. The formation tables are read up to 16, so formations 14 to
// 16 can have backs, receivers and slot positions here while their slots give player 0.
bool ValidOffenseFormation(int f) { return f >= 1 && f <= 13; }
bool ValidDefenseFormation(int f) { return f >= 1 && f <= 16; }
bool ValidSlot(int slot) { return slot >= 1 && slot <= 11; }

}  // namespace

const std::string& Phrase(const World& w, int category) { return w.narration.PlayPhrases[category]; }

bool ValidSide(int side) { return side >= 1 && side <= kAllSides; }
bool ValidPlayer(int index) { return index >= 1 && index <= kPlayersPerTeam; }

std::string City(const World& w, int side) { return ValidSide(side) ? w.sides[side].SideTeamHeader.City.Get() : std::string(); }

std::string Nickname(const World& w, int side) {
  return ValidSide(side) ? w.sides[side].SideTeamHeader.Nickname.Get() : std::string();
}

std::string Surname(const World& w, int side, int index) { return std::string(SurnameView(w, side, index)); }

std::string_view SurnameView(const World& w, int side, int index) {
  // Both branches must be views: the view refers to the stored name itself, so it must not be kept
  // past a change to that name.
  return ValidSide(side) && ValidPlayer(index) ? std::string_view(w.sides[side].PlayerLastName[index]) : std::string_view();
}

std::string FirstName(const World& w, int side, int index) {
  return ValidSide(side) && ValidPlayer(index) ? w.sides[side].PlayerFirstName[index] : std::string();
}

std::string NicknameOf(const World& w, int side, int index) {
  return ValidSide(side) && ValidPlayer(index) ? w.sides[side].PlayerNicknames[index] : std::string();
}

const PlayerRecord& PlayerOf(const World& w, int side, int index) {
  return ValidSide(side) && ValidPlayer(index) ? w.sides[side].Players[index] : kNoPlayer;
}

const StatLine& StatsOf(const World& w, int side, int index, int line) {
  if (!ValidSide(side) || !ValidPlayer(index) || line < 1 || line > 3) return kNoStats;
  // The statistics line is the first index and the player the second, the reverse of the parameter
  // order.
  return w.sides[side].StatLines[line][index];
}

const PlayerExtraRecord& ExtrasOf(const World& w, int side, int index) {
  return ValidSide(side) && ValidPlayer(index) ? w.sides[side].PlayerExtras[index] : kNoExtras;
}

const PlayerUsageRecord& UsageOf(const World& w, int side, int index) {
  return ValidSide(side) && ValidPlayer(index) ? w.sides[side].PlayerUsage[index] : kNoUsage;
}

// The season is stored as an offset from 1850, so a code of 100 reads as 1950. Nobody's zero line
// gives 1850, not 0.
int SeasonOf(const World& w, int side, int index) { return StatsOf(w, side, index, 1).SeasonYearCode + 1850; }

int TacklingOf(const World& w, int side, int index) { return ExtrasOf(w, side, index).RunDefense; }

int OffenseSlotPlayer(const World& w, int slot) {
  const int side = w.play.OffenseSide;
  const int f = w.play.OffensiveFormation;
  if (!ValidSide(side) || !ValidOffenseFormation(f) || !ValidSlot(slot)) return 0;
  const int p = w.sides[side].OffenseLineups[f][slot];
  // The lineup's content is checked as well as the indexes, so a caller gets either a usable
  // roster index or 0.
  return ValidPlayer(p) ? p : 0;
}

int DefenseSlotPlayerIn(const World& w, int side, int formation, int slot) {
  if (!ValidSide(side) || !ValidDefenseFormation(formation) || !ValidSlot(slot)) return 0;
  const int p = w.sides[side].DefenseLineups[formation][slot];
  return ValidPlayer(p) ? p : 0;
}

int DefenseSlotPlayer(const World& w, int slot) {
  return DefenseSlotPlayerIn(w, w.play.DefenseSide, w.play.DefensiveFormation, slot);
}

int OffenseSlotOf(const World& w, int player) {
  // Player 0 has to be turned away here, since an empty slot also reads as 0 and would otherwise
  // match. For a player listed twice the lowest slot is returned.
  if (!ValidPlayer(player)) return 0;
  for (int slot = 1; slot <= 11; ++slot)
    if (OffenseSlotPlayer(w, slot) == player) return slot;
  return 0;
}

int FormationBacks(const World& w) {
  const int f = w.play.OffensiveFormation;
  return f >= 1 && f <= 16 ? w.program.Formations.FormationRunningBacks[f] : 0;
}

int FormationReceivers(const World& w) {
  const int f = w.play.OffensiveFormation;
  return f >= 1 && f <= 16 ? w.program.Formations.FormationWideReceivers[f] : 0;
}

ShortCode OffenseSlotPosition(const World& w, int slot) {
  const int f = w.play.OffensiveFormation;
  if (f < 1 || f > 16 || !ValidSlot(slot)) return {};
  return w.program.Formations.OffenseSlotPositions[f][slot];
}

ShortCode DefenseSlotPosition(const World& w, int formation, int slot) {
  if (!ValidDefenseFormation(formation) || !ValidSlot(slot)) return {};
  return w.program.Formations.DefenseSlotPositions[formation][slot];
}

int DefenseFormationCount(const World& w, int which) {
  const int f = w.play.DefensiveFormation;
  if (!ValidDefenseFormation(f)) return 0;
  const FormationTables& t = w.program.Formations;
  switch (which) {
    case 1: return t.FormationLinemen[f];
    case 2: return t.FormationLinebackers[f];
    // Any value other than 1 or 2 counts the defensive backs.
    default: return t.FormationDefensiveBacks[f];
  }
}

std::string ClockText(long seconds) {
  // A negative count is shown as 0:00; 125 seconds gives 2:05, the seconds padded to two digits.
  if (seconds < 0) seconds = 0;
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string Num(long v) { return std::to_string(v); }

// substr stops at the end of the text, so a text shorter than the prefix compares unequal without
// a length test.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view s, std::string_view suffix) {
  // The length test must come first: the sizes are unsigned, so a longer suffix would wrap the
  // subtraction and make substr throw.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string PasserReference(const World& w, std::string_view line) {
  const std::string& passer = w.narration.PasserName;
  // Only the end is trimmed before comparing, so a leading blank hides the name at the start. An
  // empty passer name matches any line and gives "he".
  if (StartsWith(line, passer) || EndsWith(TrimView(line), passer)) return "he";
  return passer;
}

int AssignedDefender(const World& w) { return ValidPlayer(w.play.BallCarrier) ? w.play.CoveredBy[w.play.BallCarrier] : 0; }

bool AssignedDefenderBlitzes(const World& w) {
  const int d = AssignedDefender(w);
  // The defender's index is checked before it is used on Blitzing, because 0 stands for no
  // defender.
  return ValidPlayer(d) && w.play.Blitzing[d] == 1;
}

bool JumpableRoute(World& w) {
  const LongCode& call = w.play.OffensivePlayCall;
  // The draw stands to the left of && so that it is made whatever the call is; swapping the
  // operands would skip it for other calls and shift every later draw.
  const bool longDraw = OneIn(w, 2) && call == "LONG";
  return (call == "SHORT" || call == "MEDIUM" || longDraw) && IsOneOf(w.play.PassRoute, "OUT", "CROSS", "SLANT", "IN", "HITCH");
}

void DescribeSimultaneousCatch(World& w, const std::string& ruling) {
  const std::string& r = w.narration.BallCarrierName;
  const std::string& pd = w.play.PassDefenderName;
  w.narration.ContestedCatchTold = 1;
  // Each opening has one chance in three. The first two take two lines and the last takes one, so
  // with the one or two pause lines and the two closing lines the scene adds 4 to 6 to the count,
  // as far as the buffer allows.
  const long d = Draw(w, 3);
  if (d == 1) {
    AppendLine(w, "caught by ", r);
    AppendLine(w, "and ", pd, "!");
  } else if (d == 2) {
    AppendLine(w, "intercepted by ", pd, "!");
    AppendLine(w, "and caught by ", r, "!");
  } else {
    AppendLine(w, "caught by ", r, " and ", pd, "!");
  }
  AppendLine(w, "..");
  if (OneIn(w, 2)) AppendLine(w, "..");
  AppendLine(w, r, " wins the battle!");
  AppendLine(w, ruling);
}

}  // namespace tf::narr
