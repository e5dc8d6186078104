/*
 * Checks player record structs against the byte layout of their files. Each table row gives a
 * field's C++ name with its expected offset and width; Whole, Cells and Chars turn the row into
 * plain data with setters and getters for the member's type, CasesOf expands the rows into one
 * case per cell, and CheckRoundTrip passes the cases to the shared layout check. Expected offsets
 * are written out in the tables while the setters reach a member through its name, so the two
 * sides are independent and a moved field shows as a mismatch. The last two tests skip the tables
 * and read raw bytes.
 */
#include "model/PlayerRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "fixtures/RecordLayout.h"

namespace tf {
namespace {

// One named field of a record as the file format places it: offset, bytes per cell, number
// of cells (arrays and [season, game] pairs), and how to set and get a cell by the field's
// name. Whole numbers of width 1 are bytes, 2 Integers, 4 Longs; texts are one cell of
// `width` characters.
//
// The tables hold plain data: the field's member pointer is turned, once, into where the member
// lies in the record, and the cells are set and read through the member's own type by one
// function per member type (not one per field), so the hundreds of fields cost the compiler
// little.
template <typename R>
struct Field {
  const char* name;
  // The expected place in the file image, as the table states it. It is not used to reach the
  // member, so it cannot agree with `member` by construction.
  std::size_t offset;
  std::size_t width;
  int cells;
  // Selects the accessor pair: true means setText and getText are set, false means setNumber and
  // getNumber. The other pair is null, so this flag has to be looked at before a call.
  bool text;
  std::size_t member;  // where the member pointer finds the field in the record
  // `cell` counts from 0 whatever index the member's own subscript starts at; the accessors of
  // single numbers ignore it.
  void (*setNumber)(void* field, int cell, long value);
  long (*getNumber)(const void* field, int cell);
  void (*setText)(void* field, const std::string& value);
  std::string (*getText)(const void* field);
};

// Where a member pointer finds its member in a record of type R.
template <typename R, typename M>
std::size_t MemberAt(M R::*m) {
  // A pointer to member cannot be turned into an offset portably, and offsetof wants a name, not a
  // pointer. So the distance is measured on a real object; one static probe per record and member
  // type is enough, since only its addresses are used.
  static const R probe{};
  return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*m)) - reinterpret_cast<const char*>(&probe));
}

// M must be the true type of the member at that address. The factories below guarantee it by
// taking both the address (MemberAt) and the accessor's type from the same member pointer.
template <typename M>
M& FieldAt(void* field) {
  // The address came from byte arithmetic on the whole record, so launder is used to get a pointer
  // to the M object that lives there.
  return *std::launder(static_cast<M*>(field));
}
template <typename M>
const M& FieldAt(const void* field) {
  return *std::launder(static_cast<const M*>(field));
}

// The unnamed cell parameter is there only to match the setNumber signature, which array fields
// need too.
template <typename M>
void SetWhole(void* field, int, long v) { FieldAt<M>(field) = v; }
// The braces make the compiler reject a member type whose value might not fit in a long, where a
// plain conversion could cut it silently.
template <typename M>
long GetWhole(const void* field, int) { return long{FieldAt<M>(field)}; }
// Adding FirstIndex maps the 0-based cell to the array's own numbering. For OffensiveSnaps cell 0
// is element [2], the season value at byte 65, and cell 1 is element [3] at byte 67; without the
// shift a cell would hit a wrong element or an index the array refuses.
template <typename M>
void SetCell(void* field, int c, long v) { FieldAt<M>(field)[M::FirstIndex + c] = v; }
template <typename M>
long GetCell(const void* field, int c) { return long{FieldAt<M>(field)[M::FirstIndex + c]}; }
// The strings that arrive here come from TextFor and fill the field exactly, so the comparison
// after GetChars does not depend on how shorter texts are padded.
template <typename M>
void SetChars(void* field, const std::string& s) { FieldAt<M>(field) = s; }
template <typename M>
std::string GetChars(const void* field) { return FieldAt<M>(field).Raw(); }

// One cell, so CasesOf uses the bare field name. M is deduced from the member pointer, which ties
// the accessors to the field's declared type without naming it in the table.
template <typename R, typename M>
Field<R> Whole(const char* name, M R::*m, std::size_t offset, std::size_t width) {
  return {name, offset, width, 1, false, MemberAt(m), &SetWhole<M>, &GetWhole<M>, nullptr, nullptr};
}
// `width` is the size of one cell, not of the array: ten Integers are width 2 and cells 10, and
// take 20 bytes.
template <typename R, typename M>
Field<R> Cells(const char* name, M R::*m, std::size_t offset, std::size_t width, int cells) {
  return {name, offset, width, cells, false, MemberAt(m), &SetCell<M>, &GetCell<M>, nullptr, nullptr};
}
// A text is one cell however long it is, so `width` is its length in characters and its bytes are
// compared as a block.
template <typename R, typename M>
Field<R> Chars(const char* name, M R::*m, std::size_t offset, std::size_t width) {
  return {name, offset, width, 1, true, MemberAt(m), nullptr, nullptr, &SetChars<M>, &GetChars<M>};
}

// Turns the stored distance back into an address in this particular record. The result is untyped;
// the accessor stored in the same Field knows the type.
template <typename R>
void* MemberOf(R& r, const Field<R>& f) { return reinterpret_cast<char*>(&r) + f.member; }
template <typename R>
const void* MemberOf(const R& r, const Field<R>& f) { return reinterpret_cast<const char*>(&r) + f.member; }

// Macros, because the name is needed twice in forms a function cannot derive from each other: as
// text for the case's name and as a member pointer. They are undefined again at the end of the
// namespace.
#define NUM(R, F, off, w) Whole(#F, &R::F, off, w)
#define ARR(R, F, off, w, n) Cells(#F, &R::F, off, w, n)
#define TXT(R, F, off, n) Chars(#F, &R::F, off, n)

// A value for the seq-th cell of a record, distinct among the record's cells of its width,
// using the whole width and, for Integers and Longs, both signs.
long ValueFor(std::size_t width, int seq) {
  switch (width) {
    // Gives 1 to 254, so a field left at zero is noticed. Values repeat after 254 cells; the
    // largest table here, ExtraStatRecord, has 169.
    case 1: return seq % 254 + 1;
    // The magnitude starts above 255, so both bytes count: cell 1 gets -397, stored as 73 FE in
    // hex, and cell 2 gets 494, stored as EE 01. The values fit a signed 16-bit Integer up to cell
    // 334, where the magnitude is 32698; a longer table would need a smaller step.
    case 2: return (seq % 2 ? -1 : 1) * (300 + seq * 97);
    // The base has four different bytes, so a wrong byte order or a field of the wrong width
    // changes the image.
    default: return (seq % 2 ? -1 : 1) * (0x01020304L + seq * 7919L);
  }
}

// Letters that run on from a start set by `seq`, so neighbouring characters differ and a text
// shifted by one byte fails. Width 3 with seq 1 gives BCD, and with seq 25 it wraps to ZAB. The
// result has exactly `width` characters with no blanks to hide a wrong length.
std::string TextFor(std::size_t width, int seq) {
  std::string s(width, ' ');
  for (std::size_t i = 0; i < width; ++i) s[i] = static_cast<char>('A' + (seq + static_cast<int>(i)) % 26);
  return s;
}

// Every cell of every field with its own value, as cases of the record's layout: the value
// stored through the field's name, its bytes at the cell's offset, and the value read back.
template <typename R>
std::vector<test::FieldCase<R>> CasesOf(const std::vector<Field<R>>& fields) {
  std::vector<test::FieldCase<R>> cases;
  // Shared by texts and numbers and raised before each use, so the first cell gets 1. Adding or
  // moving a row changes the values of the cells after it, but not their expected offsets.
  int seq = 0;
  for (const auto& f : fields) {
    for (int c = 0; c < f.cells; ++c) {
      const std::string name = f.cells > 1 ? std::string(f.name) + " cell " + std::to_string(c) : f.name;
      // Cells lie back to back. BestGameValue starts at 1 with width 2, so its cell 29 is at 1 +
      // 29 * 2 = 59 and ends at 60, just before BestGameOpponent at 61.
      const std::size_t at = f.offset + static_cast<std::size_t>(c) * f.width;
      if (f.text) {
        const std::string value = TextFor(f.width, ++seq);
        // The lambdas hold copies of the field and the value, so the cases stay valid after the
        // loop and independent of the table they were made from.
        cases.push_back({name, at, std::vector<std::uint8_t>(value.begin(), value.end()),
                         [f, value](R& r) { f.setText(MemberOf(r, f), value); },
                         [f, value](const R& r) { return f.getText(MemberOf(r, f)) == value; }});
      } else {
        const long value = ValueFor(f.width, ++seq);
        // LittleEndian builds the expected bytes from the value alone, so they do not come from
        // the record being tested. The read-back then goes through the member's own type, which
        // also catches a lost sign.
        cases.push_back({name, at, test::LittleEndian(value, f.width), [f, c, value](R& r) { f.setNumber(MemberOf(r, f), c, value); },
                         [f, c, value](const R& r) { return f.getNumber(MemberOf(r, f), c) == value; }});
      }
    }
  }
  return cases;
}

// Fills every named field with its own value on a record of filler bytes, writes the record
// into a file with the given record length, and checks the file's bytes field by field; bytes
// no field names keep the filler, and reading the record back gives the same image and values.
template <typename R>
void CheckRoundTrip(const std::vector<Field<R>>& fields, std::size_t recordLength) {
  // Neither zero nor 0xFF, so a byte wrongly cleared or set in a gap between fields stands out.
  constexpr std::uint8_t kFiller = 0xA5;
  test::CheckLayout(CasesOf(fields), recordLength, kFiller);
}

// Bytes 3, 46 and 65 to 78 have no row and count as gaps. For a traced case, RushingStyle is the
// seventh cell, so it is set to the letter H and expected at byte 7; FullName is the tenth and
// starts with K at byte 10.
TEST(PlayerRecords, PlayerRecordFields) {
  using R = PlayerRecord;
  // R is given explicitly because a braced list of rows offers nothing to deduce it from.
  CheckRoundTrip<R>({NUM(R, UniformNumber, 0, 1),     NUM(R, LeagueCode, 1, 1),
                     NUM(R, PlayerTeam, 2, 1),        NUM(R, DurabilityScale5, 4, 1),
                     NUM(R, InjuryGames, 5, 1),       NUM(R, InjuryStatus, 6, 1),
                     TXT(R, RushingStyle, 7, 1),      NUM(R, BreakawayScale5, 8, 1),
                     NUM(R, ShortYardageScale5, 9, 1), TXT(R, FullName, 10, 20),
                     TXT(R, ShortName, 30, 10),       NUM(R, Age, 40, 1),
                     NUM(R, AudibleScale5, 41, 1),    NUM(R, PressureScale5, 42, 1),
                     NUM(R, IsKickoffKicker, 43, 1),  NUM(R, CanLongSnap, 44, 1),
                     NUM(R, CanHold, 45, 1),          NUM(R, IsLongSnapper, 47, 1),
                     NUM(R, IsHolder, 48, 1),         TXT(R, PenaltyRating, 49, 1),
                     TXT(R, OffPosition, 50, 5),      TXT(R, DefPosition, 55, 5),
                     TXT(R, StPosition, 60, 5),       NUM(R, KickReturnerSlot, 79, 1),
                     NUM(R, IsPuntReturner1, 80, 1),  NUM(R, IsPunter, 81, 1),
                     NUM(R, IsFieldGoalKicker, 82, 1), NUM(R, BasePassBlock, 83, 1),
                     NUM(R, BaseRunBlock, 84, 1),     NUM(R, BaseRunDefense, 85, 1),
                     NUM(R, BasePassDefense, 86, 1),  NUM(R, BasePassRush, 87, 1),
                     NUM(R, KickoffDistance, 88, 1),  NUM(R, KickReturnAdjustment, 89, 2),
                     NUM(R, PlayerOption1, 91, 1),    NUM(R, PlayerOption2, 92, 1),
                     NUM(R, PlayerOption3, 93, 1),    NUM(R, InjuryType, 94, 1),
                     NUM(R, RealGamesStarted, 95, 1), NUM(R, Salary, 96, 4)},
                    100);
}

// Many Integers sit at odd offsets, such as RushLong at 9 and Targets at 13, so the struct must
// have no alignment padding. Byte 92, between SeasonYearCode and NonPositiveRuns, is the only gap.
TEST(PlayerRecords, StatLineFields) {
  using R = StatLine;
  CheckRoundTrip<R>(
      {NUM(R, Games, 0, 1),
       NUM(R, Fumbles, 1, 1),
       NUM(R, FumblesRecovered, 2, 1),
       NUM(R, FumbleTouchdowns, 3, 1),
       NUM(R, RushAttempts, 4, 2),
       NUM(R, RushYards, 6, 2),
       NUM(R, RushTouchdowns, 8, 1),
       NUM(R, RushLong, 9, 2),
       NUM(R, Rushes10Plus, 11, 1),
       NUM(R, RushFirstDowns, 12, 1),
       NUM(R, Targets, 13, 2),
       NUM(R, Receptions, 15, 1),
       NUM(R, ReceivingYards, 16, 2),
       NUM(R, ReceivingLong, 18, 2),
       NUM(R, ReceivingTouchdowns, 20, 1),
       NUM(R, Receptions25Plus, 21, 1),
       NUM(R, ReceivingFirstDowns, 22, 1),
       NUM(R, Drops, 23, 1),
       NUM(R, YardsAfterCatch, 24, 2),
       NUM(R, PassAttempts, 26, 2),
       NUM(R, Completions, 28, 2),
       NUM(R, PassingYards, 30, 2),
       NUM(R, PassingTouchdowns, 32, 1),
       NUM(R, InterceptionsThrown, 33, 1),
       NUM(R, PassLong, 34, 2),
       NUM(R, TimesSacked, 36, 1),
       NUM(R, Passes25Plus, 37, 1),
       NUM(R, BadPasses, 38, 1),
       NUM(R, Tackles, 39, 1),
       NUM(R, Stuffs, 40, 1),
       NUM(R, StuffYards, 41, 2),
       NUM(R, PassesDefensed, 43, 1),
       NUM(R, Hurries, 44, 1),
       NUM(R, Sacks, 45, 1),
       NUM(R, SackYards, 46, 2),
       NUM(R, Safeties, 48, 1),
       NUM(R, Interceptions, 49, 1),
       NUM(R, InterceptionYards, 50, 2),
       NUM(R, InterceptionLong, 52, 2),
       NUM(R, InterceptionTouchdowns, 54, 1),
       NUM(R, KickReturns, 55, 1),
       NUM(R, KickReturnYardage, 56, 2),
       NUM(R, KickReturnLong, 58, 2),
       NUM(R, KickReturnTouchdowns, 60, 1),
       NUM(R, PuntReturns, 61, 2),
       NUM(R, PuntReturnYards, 63, 2),
       NUM(R, FairCatches, 65, 1),
       NUM(R, PuntReturnTouchdowns, 66, 1),
       NUM(R, PuntReturnLong, 67, 2),
       NUM(R, ExtraPointsAttempted, 69, 1),
       NUM(R, ExtraPointsMade, 70, 1),
       NUM(R, FieldGoalsAttempted, 71, 1),
       NUM(R, FieldGoalsMade, 72, 1),
       NUM(R, FieldGoalLong, 73, 1),
       NUM(R, FieldGoalsMade40Plus, 74, 1),
       NUM(R, FieldGoalsAttempted40Plus, 75, 1),
       NUM(R, FieldGoalsMade50Plus, 76, 1),
       NUM(R, FieldGoalsAttempted50Plus, 77, 1),
       NUM(R, Punts, 78, 1),
       NUM(R, PuntYardage, 79, 2),
       NUM(R, PuntLong, 81, 2),
       NUM(R, PuntTouchbacks, 83, 1),
       NUM(R, PuntsBlocked, 84, 1),
       NUM(R, PuntsReturned, 85, 1),
       NUM(R, PuntReturnYardsAllowed, 86, 2),
       NUM(R, PuntsInside20, 88, 1),
       NUM(R, TwoPointConversionsMade, 89, 1),
       NUM(R, InjuryMark, 90, 1),
       NUM(R, SeasonYearCode, 91, 1),
       NUM(R, NonPositiveRuns, 93, 1),
       NUM(R, Rushes25Plus, 94, 1),
       NUM(R, Rushes50Plus, 95, 1),
       NUM(R, Receptions50Plus, 96, 1),
       NUM(R, Passes50Plus, 97, 1),
       NUM(R, ForcedFumbles, 98, 1),
       TXT(R, GameInjuryKind, 99, 1)},
      100);
}

// Two structs over the same 100-byte record length. The first ends its named fields at byte 97,
// while the second fills all 100 bytes.
TEST(PlayerRecords, SplitsRecordFields) {
  using P = PassingSplitsRecord;
  // The arrays mix widths: three of Integers take 20 bytes each, up to byte 59, and three of bytes
  // take 10 each, up to 89. A wrong cell type would shift the rest.
  CheckRoundTrip<P>({ARR(P, SplitPassAttempts, 0, 2, 10), ARR(P, SplitCompletions, 20, 2, 10),
                     ARR(P, SplitPassingYards, 40, 2, 10), ARR(P, SplitPassingTouchdowns, 60, 1, 10),
                     ARR(P, SplitInterceptionsThrown, 70, 1, 10), ARR(P, SplitTimesSacked, 80, 1, 10),
                     NUM(P, BadRuns, 90, 1), NUM(P, BigHoles, 91, 1), NUM(P, SacksAllowed, 92, 1),
                     NUM(P, Penalties, 93, 1), NUM(P, PenaltyYardage, 94, 2), NUM(P, GameBalls, 96, 1),
                     NUM(P, KicksBlocked, 97, 1)},
                    100);
  using Q = RushReceiveSplitsRecord;
  CheckRoundTrip<Q>({ARR(Q, SplitReceptions, 0, 1, 10), ARR(Q, SplitTargets, 10, 1, 10),
                     ARR(Q, SplitReceivingYards, 20, 2, 10), ARR(Q, SplitReceivingTouchdowns, 40, 1, 10),
                     ARR(Q, SplitRushAttempts, 50, 1, 10), ARR(Q, SplitRushYards, 60, 2, 10),
                     ARR(Q, SplitRushTouchdowns, 80, 1, 10), ARR(Q, SplitRushGains, 90, 1, 10)},
                    100);
}

// Bytes 34 to 37, 43 and 57 have no row. The arrays of two at 90 and 94 are pairs of Integers, so
// each takes four bytes and BaselinePassAttempts lands on 98, filling the record to its end.
TEST(PlayerRecords, ExtraRecordFields) {
  using R = PlayerExtraRecord;
  CheckRoundTrip<R>({TXT(R, PhotoFile, 0, 30),          TXT(R, OriginalTeam, 30, 3),
                     NUM(R, OriginalTeamMarker, 33, 1), NUM(R, Formation13Slot, 38, 1),
                     NUM(R, Formation16Slot, 39, 1),    TXT(R, LoadedTeam, 40, 3),
                     TXT(R, Contract, 44, 6),           NUM(R, PhotoMarker, 50, 1),
                     NUM(R, RunDefense, 51, 1),         NUM(R, PassRush, 52, 1),
                     NUM(R, PassDefense, 53, 1),        NUM(R, RunBlock, 54, 1),
                     NUM(R, PassBlock, 55, 1),          NUM(R, TotalDefense, 56, 1),
                     NUM(R, Receiving, 58, 1),          ARR(R, OffenseSlots, 59, 1, 12),
                     ARR(R, DefenseSlots, 71, 1, 15),   NUM(R, RatingsMarker, 86, 2),
                     NUM(R, CollegeReceivingMarker, 88, 1), NUM(R, UsageBaselineMarker, 89, 1),
                     ARR(R, BaselineRushAttempts, 90, 2, 2), ARR(R, BaselineReceptions, 94, 2, 2),
                     NUM(R, BaselinePassAttempts, 98, 2)},
                    100);
}

// The rows cover all 100 bytes without a gap, so widening one field here must push another out of
// place. Rows with two cells are the season and game pairs; their width tells whether the pair
// takes two bytes, as Kickoffs at 22, or four, as KickoffYardage at 26.
TEST(PlayerRecords, RatingsRecordFields) {
  using R = PlayerRatingsRecord;
  CheckRoundTrip<R>(
      {NUM(R, DepthQB, 0, 1),           NUM(R, DepthRB, 1, 1),
       NUM(R, DepthRB2, 2, 1),          NUM(R, DepthWR, 3, 1),
       NUM(R, DepthTE, 4, 1),           NUM(R, SalaryMarker, 5, 1),
       NUM(R, DurabilityScaleMarker, 6, 1), NUM(R, RatingsScaleMarker, 7, 1),
       NUM(R, ShortYardage, 8, 1),      NUM(R, Breakaway, 9, 1),
       NUM(R, Durability, 10, 1),       NUM(R, Audible, 11, 1),
       NUM(R, Pressure, 12, 1),         TXT(R, InjuryReportLetter, 13, 1),
       ARR(R, FieldGoalAttemptDistance, 14, 2, 2), ARR(R, FieldGoalMadeDistance, 18, 2, 2),
       ARR(R, Kickoffs, 22, 1, 2),      ARR(R, KickoffTouchbacks, 24, 1, 2),
       ARR(R, KickoffYardage, 26, 2, 2), ARR(R, KickoffsReturned, 30, 1, 2),
       ARR(R, KickoffReturnYardsAllowed, 32, 2, 2), ARR(R, GameDayList, 36, 1, 20),
       NUM(R, DepthG, 56, 1),           NUM(R, DepthC, 57, 1),
       NUM(R, DepthT, 58, 1),           NUM(R, DepthDE, 59, 1),
       NUM(R, DepthDT, 60, 1),          NUM(R, DepthILB, 61, 1),
       NUM(R, DepthOLB, 62, 1),         NUM(R, DepthCB, 63, 1),
       NUM(R, DepthS, 64, 1),           ARR(R, OffensiveSnaps, 65, 2, 2),
       ARR(R, DefensiveSnaps, 69, 2, 2), ARR(R, TeamOffensivePlays, 73, 2, 2),
       ARR(R, TeamDefensivePlays, 77, 2, 2), ARR(R, OffensiveStarts, 81, 1, 2),
       ARR(R, DefensiveStarts, 83, 1, 2), NUM(R, UsageClass, 85, 1),
       NUM(R, ReceivingBoostMarker, 86, 1), ARR(R, Blitzes, 87, 2, 2),
       ARR(R, CoverageTargets, 91, 1, 2), ARR(R, CoverageCompletions, 93, 1, 2),
       ARR(R, MissedTackles, 95, 1, 2), NUM(R, IsPuntReturner2, 97, 1),
       NUM(R, EarlyBackStyleMarker, 98, 1), NUM(R, RealSpecialTeamsPlays, 99, 1)},
      100);
}

// Bytes 44, 54, 91 and 92 are gaps. PlayerValue is a Long at odd offset 73 and ends at 76, right
// before RealOffensivePlays at 77, which again rules out alignment padding.
TEST(PlayerRecords, UsageRecordFields) {
  using R = PlayerUsageRecord;
  CheckRoundTrip<R>(
      {NUM(R, BioMarker, 0, 1),          TXT(R, College, 1, 30),
       NUM(R, HeightFeet, 31, 1),        NUM(R, HeightInches, 32, 1),
       NUM(R, Weight, 33, 2),            ARR(R, OffensiveUsage, 35, 1, 5),
       NUM(R, AlwaysActiveWhenHealthy, 40, 1), NUM(R, OnlyPlayInEmergencies, 41, 1),
       NUM(R, EmergencyMarker, 42, 1),   NUM(R, PreferredSideMarker, 43, 1),
       ARR(R, DefensiveUsage, 45, 1, 5), NUM(R, LimitUseInCoverage, 50, 1),
       NUM(R, LimitAutoBlitzing, 51, 1), NUM(R, QBSpy, 52, 1),
       NUM(R, HalfbackMarker, 53, 1),    NUM(R, OffensePreferredSide, 55, 1),
       NUM(R, DefensePreferredSide, 56, 1), NUM(R, RestWhenTired, 57, 1),
       NUM(R, PlayAtCrunchTime, 58, 1),  NUM(R, PlayInBlowouts, 59, 1),
       NUM(R, RbTePassBlock, 60, 1),     NUM(R, RbTeSplitWide, 61, 1),
       NUM(R, CoachSettingsMarker, 62, 1), NUM(R, PullMarker, 63, 1),
       NUM(R, PullWhenOutOfPosition, 64, 1), NUM(R, UsageListMarker, 65, 1),
       NUM(R, CrunchBlowoutMarker, 66, 1), NUM(R, RunningStyleMarker, 67, 1),
       NUM(R, CoverageMarker, 68, 1),    NUM(R, SpecialTeamsLevel, 69, 1),
       NUM(R, FactorMarker, 70, 1),      NUM(R, NameFixMarker, 71, 1),
       NUM(R, ValueMarker, 72, 1),       NUM(R, PlayerValue, 73, 4),
       NUM(R, RealOffensivePlays, 77, 2), NUM(R, RealDefensivePlays, 79, 2),
       NUM(R, RealPenalties, 81, 1),     NUM(R, DraftYear, 82, 2),
       NUM(R, DraftRound, 84, 1),        NUM(R, DraftPick, 85, 1),
       NUM(R, GameRangeMarker, 86, 1),   NUM(R, FirstGame, 87, 1),
       NUM(R, LastGame, 88, 1),          NUM(R, FictionMarker, 89, 1),
       NUM(R, IsFictional, 90, 1),       NUM(R, PlayerFixMarker, 93, 1),
       NUM(R, NewCountersMarker, 94, 1), NUM(R, CoverageUnitSlot, 95, 1),
       NUM(R, ExemptFromMultiGameInjuries, 96, 1), NUM(R, OldSeasonSettingsMarker, 97, 1),
       NUM(R, IsExtraPointKicker, 98, 1), NUM(R, CoachDefaultsMarker, 99, 1)},
      100);
}

// The record length may exceed the named fields: the first record's rows end at byte 151 of 500
// and the last one's at 38 of 50, while the nickname record's marker and 24 characters fill its 25
// bytes exactly.
TEST(PlayerRecords, PerPlayerFileRecordFields) {
  using G = PlayerLastGameRecord;
  CheckRoundTrip<G>({NUM(G, GameDataMarker, 0, 1), ARR(G, BestGameValue, 1, 2, 30),
                     ARR(G, BestGameOpponent, 61, 1, 30), ARR(G, LastGameValue, 91, 2, 30),
                     NUM(G, LastGameOpponent, 151, 1)},
                    500);
  using N = PlayerNicknameRecord;
  CheckRoundTrip<N>({NUM(N, NicknameMarker, 0, 1), TXT(N, Nickname, 1, 24)}, 25);
  using A = AlternateRealityRecord;
  CheckRoundTrip<A>({NUM(A, AltGames, 0, 1),          NUM(A, AltRushAvgPct, 1, 1),
                     NUM(A, AltReceivingAvgPct, 2, 1), NUM(A, AltCompletionPct, 3, 1),
                     NUM(A, AltInterceptionPct, 4, 1), NUM(A, AltTouchdownPassPct, 5, 1),
                     NUM(A, AltPassingAvgPct, 6, 1),  NUM(A, AltKickReturnPct, 7, 1),
                     NUM(A, AltPuntReturnPct, 8, 1),  NUM(A, AltSpareFactor9, 9, 1),
                     NUM(A, AltSpareFactor10, 10, 1), NUM(A, AltFumbles, 11, 1),
                     NUM(A, AltCarriesPct, 12, 2),    NUM(A, AltTargetsPct, 14, 2),
                     NUM(A, AltPassAttemptsPct, 16, 2), ARR(A, AltSpareFactors, 18, 2, 3),
                     NUM(A, AltFieldGoalPct, 24, 1),  NUM(A, AltRushLong, 25, 2),
                     NUM(A, AltReceivingLong, 27, 2), NUM(A, AltPassLong, 29, 2),
                     NUM(A, AltInterceptionLong, 31, 2), NUM(A, AltRunDefense, 33, 1),
                     NUM(A, AltPassDefense, 34, 1),   NUM(A, AltPassRush, 35, 1),
                     NUM(A, AltRunBlock, 36, 1),      NUM(A, AltPassBlock, 37, 1),
                     NUM(A, AltReceiving, 38, 1)},
                    50);
}

// Widths belong to the record, not to the name: SplitCompletions holds bytes here but Integers in
// PassingSplitsRecord, so rows cannot be copied between the tables. The rows leave no gap from 0
// to 217, and the rest of the 250 bytes is unnamed.
TEST(PlayerRecords, ExtraStatRecordFields) {
  using R = ExtraStatRecord;
  CheckRoundTrip<R>(
      {NUM(R, GameSide, 0, 1),
       NUM(R, PlayerSlot, 1, 1),
       ARR(R, SplitPassAttempts, 2, 2, 10),
       ARR(R, SplitCompletions, 22, 1, 10),
       ARR(R, SplitPassingYards, 32, 2, 10),
       ARR(R, SplitPassingTouchdowns, 52, 1, 10),
       ARR(R, SplitInterceptionsThrown, 62, 1, 10),
       ARR(R, SplitTimesSacked, 72, 1, 10),
       ARR(R, SplitReceptions, 82, 1, 10),
       ARR(R, SplitTargets, 92, 1, 10),
       ARR(R, SplitReceivingYards, 102, 2, 10),
       ARR(R, SplitReceivingTouchdowns, 122, 1, 10),
       ARR(R, SplitRushAttempts, 132, 1, 10),
       ARR(R, SplitRushYards, 142, 2, 10),
       ARR(R, SplitRushTouchdowns, 162, 1, 10),
       ARR(R, SplitRushGains, 172, 1, 10),
       NUM(R, GameBadRuns, 182, 1),
       NUM(R, GameBigHoles, 183, 1),
       NUM(R, GameSacksAllowed, 184, 1),
       NUM(R, GamePenalties, 185, 1),
       NUM(R, GamePenaltyYards, 186, 2),
       NUM(R, GameKicksBlocked, 188, 1),
       NUM(R, GameBall, 189, 1),
       NUM(R, GameFieldGoalAttemptDistance, 190, 2),
       NUM(R, GameFieldGoalMadeDistance, 192, 2),
       NUM(R, GameKickoffs, 194, 1),
       NUM(R, GameKickoffTouchbacks, 195, 1),
       NUM(R, GameKickoffYardage, 196, 2),
       NUM(R, GameKickoffsReturned, 198, 1),
       NUM(R, GameKickoffReturnYardsAllowed, 199, 2),
       NUM(R, GameOffensivePlays, 201, 2),
       NUM(R, GameDefensivePlays, 203, 2),
       NUM(R, GameTeamOffensivePlays, 205, 2),
       NUM(R, GameTeamDefensivePlays, 207, 2),
       NUM(R, GameOffensiveStart, 209, 1),
       NUM(R, GameDefensiveStart, 210, 1),
       NUM(R, GameBlitzes, 211, 1),
       NUM(R, GameCoverageTargets, 212, 1),
       NUM(R, GameCoverageCompletions, 213, 1),
       NUM(R, GameMissedTackles, 214, 1),
       NUM(R, GameInjuryGames, 215, 1),
       NUM(R, GamePlaysOut, 216, 1),
       NUM(R, GameInjuryStatus, 217, 1)},
      250);
}

// The pair's valid indexes are 2 and 3, not 0 and 1; index 1 must throw instead of writing into
// the bytes before the pair.
TEST(PlayerRecords, SeasonGamePairsHoldTheSeasonFirstAndTheGameSecond) {
  PlayerRatingsRecord r{};
  r.OffensiveSnaps[2] = 700;  // replayed season
  r.OffensiveSnaps[3] = 65;   // current game
  // Unsigned, so that a byte above 127 is not sign-extended when combined: 700 is stored as 188
  // and 2, and 188 + 2 * 256 gives 700 back.
  unsigned char raw[sizeof r];
  std::memcpy(raw, &r, sizeof r);
  EXPECT_EQ(raw[65] | raw[66] << 8, 700);
  EXPECT_EQ(raw[67] | raw[68] << 8, 65);
  EXPECT_THROW(r.OffensiveSnaps[1] = 1, FaultError);
}

// The year is kept in one byte as its distance from 1850. The code 173 is above 127, so this also
// shows that the upper half of the byte's range is usable; with 255 as the top, the scheme reaches
// the year 2105.
TEST(PlayerRecords, SeasonYearCodeOf2023Is173AtOffset91) {
  StatLine line{};
  line.SeasonYearCode = 2023 - 1850;
  unsigned char raw[sizeof line];
  std::memcpy(raw, &line, sizeof line);
  EXPECT_EQ(raw[91], 173);
}

#undef NUM
#undef ARR
#undef TXT

}  // namespace
}  // namespace tf
