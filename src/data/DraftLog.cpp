#include "data/DraftLog.h"

#include <cstddef>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Setup.h"
#include "support/Markers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr MarkerStep<DraftLogRecord, World> kDraftLogSteps[] = {
    {offsetof(DraftLogRecord, DraftLogMarker), kDraftLogMarkerValue, [](DraftLogRecord& r, World&) {
       r.PositionFilter = 0;
       r.DraftSetting5 = 0;
     }},
};

// Record 1 of FBADDRESSBOOK holds the table's two entries one after the other.
struct AddressBookPair {
  AddressBookRecord Entry0;
  AddressBookRecord Entry1;
};
static_assert(sizeof(AddressBookPair) == 2 * sizeof(AddressBookRecord));

// The draft walks rounds 1..50 and teams 1..192; larger values read from the file name nothing.
void ClearOutOfRange(DraftLogRecord& log) {
  if (log.DraftRounds > kDraftRounds) log.DraftRounds = kDraftRounds;
  for (auto& team : log.PickTeams)
    for (auto& pick : team)
      if (pick > kDraftTeams) pick = 0;
}

void ClearOutOfRange(AddressBookRecord& book) {
  if (book.LeagueStatistician > kAddressBookMembers) book.LeagueStatistician = 0;
}

}  // namespace

void LoadDraftLog(World& w) {
  ProgramFolderOnExit back(w);
  ChangeFolder(w, w.program.LeagueFolder);
  League& lg = w.league;
  RecordFile log(InLeagueFolder(w, kDraftLogFileName), kDraftLogRecordLength, RecordFile::Mode::Read);
  log.Read(1, lg.DraftLogState);
  RecordFile texts(InLeagueFolder(w, kDraftLogTextFileName), kDraftLogTextRecordLength, RecordFile::Mode::Read);
  for (long r = 1; r <= kDraftLogTextRecords; ++r) texts.Read(r, lg.DraftRoundTexts[r]);
  RunMarkerSteps(lg.DraftLogState, w, kDraftLogSteps);
  ClearOutOfRange(lg.DraftLogState);
}

void SaveDraftLog(World& w) {
  ProgramFolderOnExit back(w);
  ChangeFolder(w, w.program.LeagueFolder);
  RecordRewrite log(InLeagueFolder(w, kDraftLogFileName), kDraftLogRecordLength);
  log.Put(1, w.league.DraftLogState);
  log.Commit();
  RecordRewrite texts(InLeagueFolder(w, kDraftLogTextFileName), kDraftLogTextRecordLength);
  for (long r = 1; r <= kDraftLogTextRecords; ++r) texts.Put(r, w.league.DraftRoundTexts[r]);
  texts.Commit();
}

void LoadDraftLogRecord(World& w) {
  RecordFile log(InLeagueFolder(w, kDraftLogFileName), kDraftLogRecordLength, RecordFile::Mode::Read);
  log.Read(1, w.league.DraftLogState);
  ClearOutOfRange(w.league.DraftLogState);
}

void SaveDraftLogRecord(World& w) {
  RecordRewrite log(InLeagueFolder(w, kDraftLogFileName), kDraftLogRecordLength);
  log.Put(1, w.league.DraftLogState);
  log.Commit();
}

void LoadAddressBook(World& w) {
  Program& p = w.program;
  if (!IsUsableLeagueFolder(p.LeagueFolder)) {
    p.LeagueFolder = p.CurrentFolder;
    if (!IsUsableLeagueFolder(p.LeagueFolder)) p.LeagueFolder = p.ProgramFolder;
  }
  NormalizeLeagueFolder(w);
  try {
    if (!ChangeFolder(w, p.LeagueFolder)) throw IoError("the league folder cannot be entered");
    RecordFile file(InCurrentFolder(w, kAddressBookFileName), kAddressBookRecordLength, RecordFile::Mode::Read);
    w.league.AddressBook.Clear();
    AddressBookPair pair;
    file.Read(1, pair);
    w.league.AddressBook[0] = pair.Entry0;
    w.league.AddressBook[1] = pair.Entry1;
    for (auto& entry : w.league.AddressBook) ClearOutOfRange(entry);
    ReturnToProgramFolder(w);
  } catch (const IoError&) {
    // The program works in its own folder from now on, and remembers that choice. The setup
    // record is saved in the program folder, never in the league folder it could not read.
    p.LeagueFolder = p.ProgramFolder;
    p.BBsetup.LastLeagueFolder = p.ProgramFolder;
    ReturnToProgramFolder(w);
    SaveSetup(w);
  }
}

void SaveAddressBook(World& w) {
  ProgramFolderOnExit back(w);
  ChangeFolder(w, w.program.LeagueFolder);
  const AddressBookPair pair{w.league.AddressBook[0], w.league.AddressBook[1]};
  RecordRewrite file(InLeagueFolder(w, kAddressBookFileName), kAddressBookRecordLength);
  file.Put(1, pair);
  file.Commit();
}

}  // namespace tf
