/*
 * Reads the lineup, formation, player and plan tables behind range checks, so a caller may pass a
 * side, formation or slot it has not tested and gets 0, a blank or nullptr back. The two formation
 * mappers differ: for an invalid side they return the formation they were given. OneIn moves the
 * shared random source on and AddLine writes the narration buffer, so the order of those calls
 * matters; the other functions leave World unchanged.
 */
#include "game/engine/rules/RulesSupport.h"

#include "game/rosters/Lineups.h"
#include "support/Numbers.h"

namespace tf::rules {

bool OneIn(World& w, double n) { return Draw(w, CLng(n)) == 1; }

int OtherSide(int side) {
  switch (side) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    case 4: return 3;
    default: return 0;
  }
}

int OffensePlayer(const World& w, int side, int formation, int slot) {
  // The offensive lineups stop at formation 13, while the slot-position and count tables run to
  // 16, so formations 14 to 16 have positions here but no players.
  if (!IsSide(side) || formation < 1 || formation > 13 || slot < 1 || slot > 11) return 0;
  return w.sides[side].OffenseLineups[formation][slot];
}

int DefensePlayer(const World& w, int side, int formation, int slot) {
  if (!IsSide(side) || formation < 1 || formation > 16 || slot < 1 || slot > 11) return 0;
  return w.sides[side].DefenseLineups[formation][slot];
}

ShortCode OffenseSlotPosition(const World& w, int formation, int slot) {
  if (formation < 1 || formation > 16 || slot < 1 || slot > 11) return {};
  return w.program.Formations.OffenseSlotPositions[formation][slot];
}

ShortCode DefenseSlotPosition(const World& w, int formation, int slot) {
  if (formation < 1 || formation > 16 || slot < 1 || slot > 11) return {};
  return w.program.Formations.DefenseSlotPositions[formation][slot];
}

namespace {
int CountOf(const Arr<int, 1, 16>& table, int formation) { return formation >= 1 && formation <= 16 ? table[formation] : 0; }
}  // namespace

int RunningBacksOf(const World& w, int f) { return CountOf(w.program.Formations.FormationRunningBacks, f); }
int WideReceiversOf(const World& w, int f) { return CountOf(w.program.Formations.FormationWideReceivers, f); }
int TightEndsOf(const World& w, int f) { return CountOf(w.program.Formations.FormationTightEnds, f); }
int LinemenOf(const World& w, int f) { return CountOf(w.program.Formations.FormationLinemen, f); }
int LinebackersOf(const World& w, int f) { return CountOf(w.program.Formations.FormationLinebackers, f); }
int DefensiveBacksOf(const World& w, int f) { return CountOf(w.program.Formations.FormationDefensiveBacks, f); }

const GamePlanRecord* PlanOfSide(const World& w, int side) {
  return IsSide(side) ? PlanOf(w, w.sides[side].SideTeamNumber) : nullptr;
}

int MappedOffenseFormation(const World& w, int side, int formation) {
  // An unmapped formation is a usable answer, so the fallback is the input and not 0.
  return IsSide(side) ? OffenseFormationFor(w, w.sides[side].SideTeamNumber, formation) : formation;
}

int MappedDefenseFormation(const World& w, int side, int formation) {
  return IsSide(side) ? DefenseFormationFor(w, w.sides[side].SideTeamNumber, formation) : formation;
}

std::string Surname(const World& w, int side, int p) {
  if (!IsSide(side) || !IsPlayer(p)) return "";
  return RTrim(w.sides[side].PlayerLastName[p]);
}

ShortCode OffPositionOf(const World& w, int side, int p) {
  return IsSide(side) && IsPlayer(p) ? PositionCode(w.sides[side].Players[p].OffPosition) : ShortCode{};
}

ShortCode DefPositionOf(const World& w, int side, int p) {
  return IsSide(side) && IsPlayer(p) ? PositionCode(w.sides[side].Players[p].DefPosition) : ShortCode{};
}

void AddLine(World& w, const std::string& text, int colour) {
  NarrationState& n = w.narration;
  // The count stops at Last, so a further line replaces the text and colour in the final slot
  // instead of writing past the array.
  if (n.PbpLineCount < decltype(n.PlayTextLines)::Last) n.PbpLineCount += 1;
  n.PlayTextLines[n.PbpLineCount] = text;
  n.PlayTextLineTeam[n.PbpLineCount] = colour;
}

// The test is against the current play's DefenseSide, so the same side changes colour when
// possession changes.
int SideColour(const World& w, int side) { return side == w.play.DefenseSide ? 1 : 0; }

std::string ClockReading(long seconds) {
  // For 65 seconds, 65 / 60.0 is cut to 1 minute, 5 seconds remain, and the added zero gives
  // "1:05".
  const long m = static_cast<long>(Int(seconds / 60.0));
  const long s = seconds - 60 * m;
  return std::to_string(m) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

int PassDepthOf(const LongCode& call) {
  if (call == "SCREEN") return 1;
  if (call == "SHORT") return 2;
  if (call == "MEDIUM") return 3;
  if (call == "LONG") return 4;
  if (call == "BOMB") return 5;
  return 0;
}

// Only the first letter of LeagueType decides, and it must be a capital C.
bool CollegeRules(const World& w) { return Left(w.league.LeagueRules.LeagueType.Get(), 1) == "C"; }
bool HighSchoolRules(const World& w) { return w.league.LeagueRules.HighSchoolRules == 1; }

}  // namespace tf::rules
