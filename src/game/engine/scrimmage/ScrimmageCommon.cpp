/*
 * Gives the scrimmage steps guarded access to the game state in World, along with shared
 * arithmetic for player discipline. Lookups check their indexes and answer with 0, empty text or a
 * null pointer when one is out of range, so callers can pass an empty lineup slot straight on.
 * Sides, formations, slots and players are numbered from 1, which leaves 0 free to mean none. The
 * writing helpers keep the narration lines, possession time and runoff options, and they change
 * World directly.
 */
#include "game/engine/scrimmage/ScrimmageCommon.h"

#include <algorithm>

#include "support/Numbers.h"
#include "support/Random.h"

namespace tf::scrimmage {

bool IsGameSide(int side) { return side == 1 || side == 2; }

bool IsComputer(const World& w, int side) { return IsGameSide(side) && w.sides[side].SideCoachType == "C"; }

bool DisplayOn(const World& w) { return w.game.SkipGameDisplay != "Y"; }

bool CollegeLeague(const World& w) { return w.league.LeagueRules.LeagueType.Get() == "C"; }

bool HighSchoolLeague(const World& w) { return w.league.LeagueRules.HighSchoolRules != 0; }

// Applies in quarter 2 and in quarters 4 to 7, so it covers the early overtime periods, but not in
// college or high school leagues.
bool TwoMinuteWarningRule(const World& w) {
  const int q = w.play.Quarter;
  return !HighSchoolLeague(w) && !CollegeLeague(w) && (q == 2 || (q >= 4 && q <= 7));
}

std::string City(const World& w, int side) {
  return IsGameSide(side) ? w.sides[side].SideTeamHeader.City.Get() : std::string();
}

// Aligned to a width of 3 so that columns of text line up; use TrimmedAbbreviation inside
// sentences.
std::string Abbreviation(const World& w, int side) {
  return LeftAlign(IsGameSide(side) ? w.sides[side].SideTeamHeader.Abbreviation.GetRightTrimmed() : "", 3);
}

std::string TrimmedAbbreviation(const World& w, int side) { return Trim(Abbreviation(w, side)); }

bool DraftLeagueTeam(const World& w, int side) {
  return IsGameSide(side) && w.sides[side].SideTeamHeader.TeamKind.Get() == "D";
}

namespace {

bool InRange(long v, long lo, long hi) { return v >= lo && v <= hi; }

}  // namespace

// Accepts sides up to kAllSides, a separate limit from the two sides of IsGameSide. A lineup entry
// that is not a valid roster slot also comes back as 0, so a nonzero result can index the player
// arrays.
int OffensePlayer(const World& w, int side, int formation, int slot) {
  if (!InRange(side, 1, kAllSides) || !InRange(formation, 1, 13) || !InRange(slot, 1, 11)) return 0;
  const int p = w.sides[side].OffenseLineups[formation][slot];
  return IsRosterSlot(p) ? p : 0;
}

int DefensePlayer(const World& w, int side, int formation, int slot) {
  if (!InRange(side, 1, kAllSides) || !InRange(formation, 1, 16) || !InRange(slot, 1, 11)) return 0;
  const int p = w.sides[side].DefenseLineups[formation][slot];
  return IsRosterSlot(p) ? p : 0;
}

int OffenceSlotPlayer(const World& w, int slot) {
  return OffensePlayer(w, w.play.OffenseSide, w.play.OffensiveFormation, slot);
}

// An invalid formation or slot gives an empty code, which equals none of the position names the
// callers compare with.
ShortCode OffenseSlotPosition(const World& w, int formation, int slot) {
  if (!InRange(formation, 1, 16) || !InRange(slot, 1, 11)) return {};
  return w.program.Formations.OffenseSlotPositions[formation][slot];
}

ShortCode DefenseSlotPosition(const World& w, int formation, int slot) {
  if (!InRange(formation, 1, 16) || !InRange(slot, 1, 11)) return {};
  return w.program.Formations.DefenseSlotPositions[formation][slot];
}

int FormationBacks(const World& w, int formation) {
  return InRange(formation, 1, 16) ? w.program.Formations.FormationRunningBacks[formation] : 0;
}

int FormationReceivers(const World& w, int formation) {
  return InRange(formation, 1, 16) ? w.program.Formations.FormationWideReceivers[formation] : 0;
}

int FormationLinemenOf(const World& w, int formation) {
  return InRange(formation, 1, 16) ? w.program.Formations.FormationLinemen[formation] : 0;
}

int FormationBacksOfDefence(const World& w, int formation) {
  return InRange(formation, 1, 16) ? w.program.Formations.FormationDefensiveBacks[formation] : 0;
}

bool IsRosterSlot(int player) { return InRange(player, 1, kPlayersPerTeam); }

std::string Surname(const World& w, int side, int player) { return std::string(SurnameView(w, side, player)); }
std::string FirstName(const World& w, int side, int player) { return std::string(FirstNameView(w, side, player)); }

// The view owns no text, so use it only while the stored name stays unchanged. Surname makes a
// copy for longer use.
std::string_view SurnameView(const World& w, int side, int player) {
  if (!InRange(side, 1, kAllSides) || !IsRosterSlot(player)) return {};
  return w.sides[side].PlayerLastName[player];
}

std::string_view FirstNameView(const World& w, int side, int player) {
  if (!InRange(side, 1, kAllSides) || !IsRosterSlot(player)) return {};
  return w.sides[side].PlayerFirstName[player];
}

std::string PenaltyMark(const World& w, int side, int player) {
  if (!InRange(side, 1, kAllSides) || !IsRosterSlot(player)) return {};
  return w.sides[side].Players[player].PenaltyRating.Get();
}

// The sign is that of the foul odds: "+" lowers them and "-" raises them. A missing player has an
// empty mark and so counts as 0.
double DisciplineMark(const World& w, int side, int player) {
  const std::string mark = PenaltyMark(w, side, player);
  if (mark == "+") return -1.5;
  if (mark == "-") return 1.5;
  return 0;
}

// With 0 for a missing player, the receiver tests in RollPlayPenalty fail.
int CatchRating(const World& w, int side, int player) {
  if (!InRange(side, 1, kAllSides) || !IsRosterSlot(player)) return 0;
  return w.sides[side].PlayerExtras[player].Receiving;
}

// A missing cover man rates 0, which RollPlayPenalty treats as the weakest possible cover.
int CoverRating(const World& w, int side, int player) {
  if (!InRange(side, 1, kAllSides) || !IsRosterSlot(player)) return 0;
  return w.sides[side].PlayerExtras[player].PassDefense;
}

// The pointer leads into the league's own table, so writes through it are kept. Test it for null,
// as AddPossessionTime does.
TeamMiscRecord* TeamTallies(World& w, int side) {
  if (!IsGameSide(side)) return nullptr;
  const int team = w.sides[side].SideTeamNumber;
  return InRange(team, 1, kTransferSlot) ? &w.league.TeamMisc[team] : nullptr;
}

void AddPossessionTime(World& w, int side, double seconds) {
  if (TeamMiscRecord* m = TeamTallies(w, side)) m->PossessionSeconds[3] = m->PossessionSeconds[3] + seconds;
}

int PlayNumber(const World& w) { return std::clamp(w.game.PlayCount + 1, 1, kMaxPlayNumber); }

// Null while the count is 0 or beyond the table, so callers must test it before writing text.
PlaySummaryRecord* CurrentSummaryEntry(World& w) {
  const int entry = w.game.SummaryLineCount;
  return InRange(entry, 1, kSummaryLines) ? &w.game.PlaySummaryLines[entry] : nullptr;
}

PlayLogRecord* CurrentFilmRecord(World& w) {
  const int record = w.game.FilmRecordCount;
  return InRange(record, 1, kPlayLogRecords) ? &w.game.PlayLog[record] : nullptr;
}

// Line colours stay as they were; AddLine sets the colour again whenever it reuses a line.
void ClearNarration(World& w) {
  w.narration.PbpLineCount = 0;
  for (auto& line : w.narration.PlayTextLines) line.clear();
}

// Lines are numbered from 1, so the count is raised before storing. Once kNarrationLines is
// reached, further text is silently dropped.
void AddLine(World& w, const std::string& text, int colour) {
  NarrationState& n = w.narration;
  if (n.PbpLineCount < 0) n.PbpLineCount = 0;
  if (n.PbpLineCount >= kNarrationLines) return;
  ++n.PbpLineCount;
  n.PlayTextLines[n.PbpLineCount] = text;
  n.PlayTextLineTeam[n.PbpLineCount] = colour;
}

// An unknown tempo gives 0 seconds instead of reading outside the table.
double TempoRunoff(const World& w) {
  const int tempo = w.play.OffenseTempo;
  return InRange(tempo, 0, 3) ? w.game.RunoffSeconds[tempo] : 0;
}

void EmptyRunoffOptions(World& w) {
  for (int k = 0; k <= 3; ++k) {
    w.game.RunoffSeconds[k] = 0;
    w.game.RunoffSecondsHigh[k] = 0;
    w.game.RunoffSecondsLow[k] = 0;
  }
}

bool OneOf(std::string_view value, std::initializer_list<std::string_view> codes) {
  return IsOneOf(value, codes);
}

// Adds the weighted marks of the eleven offensive players to the odds. Positions come from
// OffenseFormationIndex and players from OffensiveFormation, so the two must describe the same
// lineup.
int AddOffenceMarks(const World& w, int odds, const PositionWeights& weights, bool passTargetWeighsMore) {
  const PlayState& p = w.play;
  int weight = 0;
  for (int slot = 1; slot <= 11; ++slot) {
    // The previous slot's weight is passed as the fallback, which is why weight is declared
    // outside the loop.
    weight = Lookup(weights, OffenseSlotPosition(w, p.OffenseFormationIndex, slot).Text(), weight);
    const int player = OffenceSlotPlayer(w, slot);
    const bool target = passTargetWeighsMore && player != 0 && player == p.BallCarrier;
    // A receiver of weight 1 who is the pass target counts 3 * 1 + 3 = 6, so a "-" adds 9 instead
    // of 1.5. Rounding after each slot makes the order of the slots matter.
    odds = CLng(odds + (target ? 3 * weight + 3 : weight) * DisciplineMark(w, p.OffenseSide, player));
  }
  return odds;
}

std::string Capitalized(std::string_view text) { return UCase(Left(text, 1)) + LCase(Mid(text, 2)); }

}  // namespace tf::scrimmage
