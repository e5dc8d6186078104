#pragma once
// League-folder files read and written whole: the draft log (DraftLog, DraftLogText) and the
// league members' address book (FBADDRESSBOOK).

#include "model/World.h"

namespace tf {

inline constexpr const char* kDraftLogFileName = "DraftLog";
inline constexpr const char* kDraftLogTextFileName = "DraftLogText";
inline constexpr const char* kAddressBookFileName = "FBADDRESSBOOK";
constexpr std::size_t kDraftLogRecordLength = 30000;
constexpr std::size_t kDraftLogTextRecordLength = 5000;
constexpr std::size_t kAddressBookRecordLength = 30000;
constexpr long kDraftLogTextRecords = 100;
constexpr std::uint8_t kDraftLogMarkerValue = 99;

// Reads DraftLog (record 1) and DraftLogText (records 1..100) of the league folder; missing
// files read as zeros. A record without its marker gets its one-time reset in memory. Round
// counts and team numbers beyond what the draft holds are cleared. Throws IoError.
void LoadDraftLog(World& w);
// Writes both files whole. Throws IoError; a file that cannot be written stays as it was.
void SaveDraftLog(World& w);

// Record 1 of DraftLog alone, as the draft's small windows read and write it (the round texts in
// memory stay as they are). Reading clears round counts and team numbers beyond the draft's;
// it does not run the one-time reset of a record without its marker. Throws IoError.
void LoadDraftLogRecord(World& w);
void SaveDraftLogRecord(World& w);

// Reads the address book of the league folder. When the league folder cannot be used, the
// program folder becomes the league folder and the setup record remembers it.
void LoadAddressBook(World& w);
// Writes both entries of AddressBook as record 1 of the league's FBADDRESSBOOK. Throws IoError.
void SaveAddressBook(World& w);

}  // namespace tf
