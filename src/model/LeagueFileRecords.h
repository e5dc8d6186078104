#pragma once
// Stadiums, league records, the draft log and the league address book: the byte images of
// FBPARKS, RECORDS, DraftLog, DraftLogText and FBADDRESSBOOK.

#include <cstddef>

#include "support/Fields.h"

namespace tf {

// One stadium, record n of FBPARKS (65 bytes) is park n.
struct ParkRecord {
  Text<25> ParkName;
  Text<25> ParkCity;  // "Glendale, AZ"
  U8 ParkSurface;     // 1 dome, 2 artificial turf, anything else grass
  U8 ParkPrecipitation;
  U8 ParkWind;
  U8 ParkHomeAdvantage;
  // Typical temperatures (degrees Fahrenheit): 1 August, 2 September, 3 October,
  // 4 November, 5 December, 6 January and February.
  FieldArray<U8, 6, 1> ParkTemperatures;
  Text<5> ParkUnusedText;  // carried through, never read
};
static_assert(IsRecordImage<ParkRecord>);
static_assert(sizeof(ParkRecord) == 65);
static_assert(offsetof(ParkRecord, ParkName) == 0);
static_assert(offsetof(ParkRecord, ParkCity) == 25);
static_assert(offsetof(ParkRecord, ParkSurface) == 50);
static_assert(offsetof(ParkRecord, ParkPrecipitation) == 51);
static_assert(offsetof(ParkRecord, ParkWind) == 52);
static_assert(offsetof(ParkRecord, ParkHomeAdvantage) == 53);
static_assert(offsetof(ParkRecord, ParkTemperatures) == 54);
static_assert(offsetof(ParkRecord, ParkUnusedText) == 60);

// One mark of the record book; the file's records are 30 bytes long and bytes 27..29 of each
// are never written.
struct LeagueRecordEntry {
  I16 RecordValue;      // the mark (count, yards, points)
  Text<10> RecordHolder;
  Text<3> RecordTeam;   // team abbreviation
  Text<12> RecordDate;  // a date or the season year
};
static_assert(IsRecordImage<LeagueRecordEntry>);
static_assert(sizeof(LeagueRecordEntry) == 27);
static_assert(offsetof(LeagueRecordEntry, RecordValue) == 0);
static_assert(offsetof(LeagueRecordEntry, RecordHolder) == 2);
static_assert(offsetof(LeagueRecordEntry, RecordTeam) == 12);
static_assert(offsetof(LeagueRecordEntry, RecordDate) == 15);

constexpr int kDraftTeams = 192;
constexpr int kDraftRounds = 50;

// The draft's state, record 1 of DraftLog (30000-byte records, 19500 bytes used).
struct DraftLogRecord {
  U8 PositionFilter;  // list index of the draft window's position filter
  U8 DraftMode;       // 1 manual, 2 round by round
  U8 DraftRounds;     // 1..50
  U8 OrderStyle;      // 1 loop, 2 standard
  U8 PauseMode;       // 1 each pick, 2 each round, 3 after the draft
  U8 DraftSetting5;   // cleared with PositionFilter when the marker is missing
  U8 DraftSetting6;
  // [pick or team 1..192][round 1..50]: byte 7 + (t - 1) * 50 + (r - 1).
  FieldArray<FieldArray<U8, kDraftRounds, 1>, kDraftTeams, 1> PickTeams;
  FieldArray<FieldArray<U8, kDraftRounds, 1>, kDraftTeams, 1> PickDone;
  FieldArray<U8, kDraftTeams, 1> GeneralManagerKinds;  // 0 human, 1 computer
  U8 DraftLogMarker;                                   // 99 once initialised
  Text<100> DraftLogNote;
};
static_assert(IsRecordImage<DraftLogRecord>);
static_assert(sizeof(DraftLogRecord) == 19500);
static_assert(offsetof(DraftLogRecord, PositionFilter) == 0);
static_assert(offsetof(DraftLogRecord, DraftMode) == 1);
static_assert(offsetof(DraftLogRecord, DraftRounds) == 2);
static_assert(offsetof(DraftLogRecord, OrderStyle) == 3);
static_assert(offsetof(DraftLogRecord, PauseMode) == 4);
static_assert(offsetof(DraftLogRecord, DraftSetting5) == 5);
static_assert(offsetof(DraftLogRecord, DraftSetting6) == 6);
static_assert(offsetof(DraftLogRecord, PickTeams) == 7);
static_assert(offsetof(DraftLogRecord, PickDone) == 9607);
static_assert(offsetof(DraftLogRecord, GeneralManagerKinds) == 19207);
static_assert(offsetof(DraftLogRecord, DraftLogMarker) == 19399);
static_assert(offsetof(DraftLogRecord, DraftLogNote) == 19400);

// One draft round, record r of DraftLogText (5000-byte records, 4900 bytes used).
struct DraftLogTextRecord {
  FieldArray<Text<25>, kDraftTeams, 1> PickTexts;  // pick p at (p - 1) * 25
  Text<100> RoundText;
};
static_assert(IsRecordImage<DraftLogTextRecord>);
static_assert(sizeof(DraftLogTextRecord) == 4900);
static_assert(offsetof(DraftLogTextRecord, PickTexts) == 0);
static_assert(offsetof(DraftLogTextRecord, RoundText) == 4800);

constexpr int kAddressBookMembers = 50;

// The league members' address book. Members are 1..50; entry 0 of every array is unused.
struct AddressBookRecord {
  FieldArray<U8, kAddressBookMembers + 1, 0> MemberInUse;
  FieldArray<Text<70>, kAddressBookMembers + 1, 0> MemberNames;
  FieldArray<Text<70>, kAddressBookMembers + 1, 0> MemberEmails;
  FieldArray<U8, kAddressBookMembers + 1, 0> MemberAutoReports;  // "Send Automatic Game Reports"
  U8 LeagueStatistician;                                         // member number, 0 none
  Reserved<1> AddressBookSpare;
  Text<40> LeagueName;
  FieldArray<Text<25>, kAddressBookMembers + 1, 0> MemberInternetAddresses;
};
static_assert(IsRecordImage<AddressBookRecord>);
static_assert(sizeof(AddressBookRecord) == 8559);
static_assert(offsetof(AddressBookRecord, MemberInUse) == 0);
static_assert(offsetof(AddressBookRecord, MemberNames) == 51);
static_assert(offsetof(AddressBookRecord, MemberEmails) == 3621);
static_assert(offsetof(AddressBookRecord, MemberAutoReports) == 7191);
static_assert(offsetof(AddressBookRecord, LeagueStatistician) == 7242);
static_assert(offsetof(AddressBookRecord, AddressBookSpare) == 7243);
static_assert(offsetof(AddressBookRecord, LeagueName) == 7244);
static_assert(offsetof(AddressBookRecord, MemberInternetAddresses) == 7284);

}  // namespace tf
