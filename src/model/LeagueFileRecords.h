#pragma once
// Parks, records, draft log and address book (placeholder until the layouts land).

#include "support/Fields.h"

namespace tf {

struct ParkRecord {
  Reserved<65> Bytes;
};
static_assert(sizeof(ParkRecord) == 65);

struct LeagueRecordEntry {
  Reserved<27> Bytes;
};
static_assert(sizeof(LeagueRecordEntry) == 27);

struct DraftLogRecord {
  Reserved<19500> Bytes;
};
static_assert(sizeof(DraftLogRecord) == 19500);

struct DraftLogTextRecord {
  Reserved<4900> Bytes;
};
static_assert(sizeof(DraftLogTextRecord) == 4900);

struct AddressBookRecord {
  Reserved<8559> Bytes;
};
static_assert(sizeof(AddressBookRecord) == 8559);

}  // namespace tf
