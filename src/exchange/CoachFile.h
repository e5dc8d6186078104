#pragma once
// The coach file (".coa"): one team's computer game plan and the coaching settings its owner
// keeps per roster slot, exchanged between copies of one league. Players are matched by roster
// slot, not by name. The file never carries the team's coach record, so the coach password
// never leaves the league.
//
// Layout: the game plan at byte 0 (record 1 of 10000-byte records), zeros up to byte 30000,
// then the settings record (record 3 of 15000-byte records): 40964 bytes in all.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/World.h"
#include "support/Fields.h"

namespace tf {

inline constexpr int kCoachFileEdition = 2021;
inline constexpr std::size_t kCoachSettingsOffset = 30000;
inline constexpr std::size_t kCoachFileLength = 40964;
// A file written over a longer one of the same name by another program keeps that file's
// tail; nothing beyond the settings record is read, and nothing above three 15000-byte
// records is accepted.
inline constexpr std::size_t kCoachFileMaxLength = 45000;

inline constexpr const char* kInvalidCoachFileTitle = "Invalid Coach File!";
inline constexpr const char* kWrongEditionText = "Coach file is not valid with this game edition!";

// A slot table: entry p - 1 for roster slot p = 1..100.
using SlotTable = FieldArray<U8, 100, 1>;
// A slot table from 0: entry p for slot p, entry 0 always zero.
using SlotTableFrom0 = FieldArray<U8, 101, 0>;

struct CoachFileSettingsRecord {
  SlotTable RunningBackOption;                 // the player record's running-back byte
  Reserved<97> Reserved100;
  FieldArray<U8, 3, 1> StCoverage;             // coverage players ST1..ST3
  SlotTable PullWhenOutOfPosition;
  SlotTable ActiveFlag;                        // the player record's active flag
  FieldArray<SlotTable, 13, 1> OffenseSlots;   // lineup slot (0..11) per offensive formation
  FieldArray<SlotTable, 16, 1> DefenseSlots;   // lineup slot (0..11) per defensive formation
  FieldArray<U8, 3, 1> KickReturners;
  U8 PuntReturner1;
  U8 Punter;
  U8 FieldGoalKicker;
  U8 KickoffKicker;
  Reserved<2> Reserved3307;
  U8 LongSnapper;
  U8 Holder;
  // Depth-chart places: quarterback, first running back, wide receiver, tight end, second
  // running back.
  FieldArray<SlotTable, 5, 1> SkillDepth;
  FieldArray<SlotTable, 20, 1> GameDayList;    // per schedule game 1..20
  // Depth-chart places: C, G, T, DE, DT, OLB, ILB, CB, S.
  FieldArray<SlotTable, 9, 1> LineDepth;
  FieldArray<I32, 5, 1> Colors;                // home fore, home back, road fore, road back, third
  // Target usage: season rushes, rushes a game, season receptions, receptions a game, passes.
  FieldArray<FieldArray<I16, 100, 1>, 5, 1> TargetUsage;
  U8 PuntReturner2;
  FieldArray<SlotTable, 5, 1> OffensiveUsage;  // Obvious Passing .. Obvious Running Situations
  FieldArray<SlotTable, 5, 1> DefensiveUsage;
  // Offensive and defensive preferred side, rest when tired, crunch time, blowouts, hold in to
  // pass block, split wide.
  FieldArray<SlotTableFrom0, 7, 1> PlayerSettings;
  FieldArray<U8, 3, 1> FlexOffense;
  U8 RotateFlexOffenses;
  FieldArray<U8, 2, 1> FlexDefense;
  U8 RotateFlexDefense;
  U8 CoverTeWithCbRatingMin;
  U8 CoverTeWithCbAverageMin;
  U8 RankCover;
  SlotTable FirstGame;
  SlotTable LastGame;
  U8 TeamPlayersMarker;                        // 99 when a slot holds a player of the team
  // The game plan's seven per-player tables (the importer takes them from the plan itself).
  FieldArray<I16, 101, 0> PlanRushAttempts;
  SlotTableFrom0 PlanReceptions;
  FieldArray<I16, 101, 0> PlanPassAttempts;
  FieldArray<SlotTableFrom0, 4, 1> PlanReturnsAndKicks;
  // "Always Active When Healthy", "Only Play In Emergencies", "Limit Use In Coverage",
  // "Limit Auto-Blitzing".
  FieldArray<SlotTableFrom0, 4, 1> UsageFlags;
  U8 ExtraPointKicker;
};
static_assert(sizeof(CoachFileSettingsRecord) == 10964);
static_assert(offsetof(CoachFileSettingsRecord, RunningBackOption) == 0);
static_assert(offsetof(CoachFileSettingsRecord, StCoverage) == 197);
static_assert(offsetof(CoachFileSettingsRecord, PullWhenOutOfPosition) == 200);
static_assert(offsetof(CoachFileSettingsRecord, ActiveFlag) == 300);
static_assert(offsetof(CoachFileSettingsRecord, OffenseSlots) == 400);
static_assert(offsetof(CoachFileSettingsRecord, DefenseSlots) == 1700);
static_assert(offsetof(CoachFileSettingsRecord, KickReturners) == 3300);
static_assert(offsetof(CoachFileSettingsRecord, PuntReturner1) == 3303);
static_assert(offsetof(CoachFileSettingsRecord, Punter) == 3304);
static_assert(offsetof(CoachFileSettingsRecord, FieldGoalKicker) == 3305);
static_assert(offsetof(CoachFileSettingsRecord, KickoffKicker) == 3306);
static_assert(offsetof(CoachFileSettingsRecord, LongSnapper) == 3309);
static_assert(offsetof(CoachFileSettingsRecord, Holder) == 3310);
static_assert(offsetof(CoachFileSettingsRecord, SkillDepth) == 3311);
static_assert(offsetof(CoachFileSettingsRecord, GameDayList) == 3811);
static_assert(offsetof(CoachFileSettingsRecord, LineDepth) == 5811);
static_assert(offsetof(CoachFileSettingsRecord, Colors) == 6711);
static_assert(offsetof(CoachFileSettingsRecord, TargetUsage) == 6731);
static_assert(offsetof(CoachFileSettingsRecord, PuntReturner2) == 7731);
static_assert(offsetof(CoachFileSettingsRecord, OffensiveUsage) == 7732);
static_assert(offsetof(CoachFileSettingsRecord, DefensiveUsage) == 8232);
static_assert(offsetof(CoachFileSettingsRecord, PlayerSettings) == 8732);
static_assert(offsetof(CoachFileSettingsRecord, FlexOffense) == 9439);
static_assert(offsetof(CoachFileSettingsRecord, RotateFlexOffenses) == 9442);
static_assert(offsetof(CoachFileSettingsRecord, FlexDefense) == 9443);
static_assert(offsetof(CoachFileSettingsRecord, RotateFlexDefense) == 9445);
static_assert(offsetof(CoachFileSettingsRecord, CoverTeWithCbRatingMin) == 9446);
static_assert(offsetof(CoachFileSettingsRecord, CoverTeWithCbAverageMin) == 9447);
static_assert(offsetof(CoachFileSettingsRecord, RankCover) == 9448);
static_assert(offsetof(CoachFileSettingsRecord, FirstGame) == 9449);
static_assert(offsetof(CoachFileSettingsRecord, LastGame) == 9549);
static_assert(offsetof(CoachFileSettingsRecord, TeamPlayersMarker) == 9649);
static_assert(offsetof(CoachFileSettingsRecord, PlanRushAttempts) == 9650);
static_assert(offsetof(CoachFileSettingsRecord, PlanReceptions) == 9852);
static_assert(offsetof(CoachFileSettingsRecord, PlanPassAttempts) == 9953);
static_assert(offsetof(CoachFileSettingsRecord, PlanReturnsAndKicks) == 10155);
static_assert(offsetof(CoachFileSettingsRecord, UsageFlags) == 10559);
static_assert(offsetof(CoachFileSettingsRecord, ExtraPointKicker) == 10963);
static_assert(IsRecordImage<CoachFileSettingsRecord>);

struct CoachFile {
  GamePlanRecord Plan{};
  CoachFileSettingsRecord Settings{};
};

// The whole file's bytes: the plan, zeros, the settings record.
std::vector<std::uint8_t> CoachFileBytes(const CoachFile& file);

// Writes the file as one whole-file replacement (a temporary file renamed over any file of the
// name), so an export never leaves half a file. Throws IoError.
void WriteCoachFile(const std::string& path, const CoachFile& file);

// Reads a coach file received from elsewhere: only a regular file of its own (never through a
// link) whose size is that of a coach file. Otherwise nothing, with `refusal` set to the
// message for the user.
std::optional<CoachFile> ReadCoachFile(const std::string& path, std::string& refusal);

// What is wrong with a coach file read whole, as the message for the user; empty when nothing
// is. Checked: the team slot (1..192) and every roster slot, lineup slot and formation the
// settings name. The edition is the import's own first check, with its own message.
std::string CoachFileFault(const CoachFile& file);

// The file's name: the league folder's name, the team's city in capitals, " Coach ", the date
// (mm-dd-yyyy) and ".coa". Separators and control characters in the league or city name
// become "-", so the name stays a bare name inside the export folder.
std::string CoachFileNameFor(const World& w, int team);

}  // namespace tf
