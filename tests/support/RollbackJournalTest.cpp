// The rollback journal on disk as outside input: read field by field, torn ones recognised
// as nothing changed yet, hostile ones refused with nothing written, and the temporary files
// of interrupted replacements cleared.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/CrashPoints.h"
#include "fixtures/TempFolder.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/RollbackJournal.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes Of(std::string_view s) { return Bytes(s.begin(), s.end()); }

// A journal as a commit writes it: TEAMS had its bytes 2..4 overwritten and grew from 10 to
// 14 bytes; BOX1.BOX was made.
std::vector<JournalEntry> TheEntries() {
  JournalEntry teams;
  teams.Name = "TEAMS";
  teams.OldLength = 10;
  teams.Pieces = {{2, Of("cde")}, {8, Of("ij")}};
  JournalEntry box;
  box.EntryKind = JournalEntry::Kind::Created;
  box.Name = "BOX1.BOX";
  return {teams, box};
}

std::uint64_t Fnv(const std::uint8_t* p, std::size_t n) {
  std::uint64_t h = 14695981039346656037ULL;
  for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ULL;
  return h;
}

void PutAt(Bytes& b, std::size_t at, std::uint64_t v, int n) {
  for (int i = 0; i < n; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Sets both checksums again after a test changed the bytes, so that only the change is wrong.
Bytes Resealed(Bytes b) {
  PutAt(b, 24, Fnv(b.data() + kJournalHeaderLength, b.size() - kJournalHeaderLength), 8);
  PutAt(b, 32, Fnv(b.data(), 32), 8);
  return b;
}

Bytes WithEntry(const std::function<void(JournalEntry&)>& change) {
  std::vector<JournalEntry> entries = TheEntries();
  change(entries[0]);
  return EncodeJournal(entries);
}

// The layout pinned byte by byte: a changed reading of the format fails here.
TEST(RollbackJournal, EncodesTheLayoutItDocuments) {
  JournalEntry e;
  e.Name = "AB";
  e.OldLength = 5;
  e.Pieces = {{1, Of("x")}};
  const Bytes b = EncodeJournal({e});
  const Bytes body = {2, 0, 2, 0, 'A', 'B', 5, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                      1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'x'};
  ASSERT_EQ(b.size(), kJournalHeaderLength + body.size());
  EXPECT_EQ(std::string(b.begin(), b.begin() + 8), "TFJOURNL");
  EXPECT_EQ(Bytes(b.begin() + 8, b.begin() + 24), (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 31, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(b.begin() + kJournalHeaderLength, b.end()), body);
  EXPECT_EQ(Resealed(b), b);
  const JournalReading r = DecodeJournal(b);
  ASSERT_EQ(r.Outcome, JournalReading::State::Whole) << r.Reason;
  ASSERT_EQ(r.Entries.size(), 1u);
  EXPECT_EQ(r.Entries[0].Name, "AB");
  EXPECT_EQ(r.Entries[0].OldLength, 5u);
  EXPECT_EQ(r.Entries[0].Pieces[0].Offset, 1u);
  EXPECT_EQ(r.Entries[0].Pieces[0].Bytes, Of("x"));
}

// A journal whose own write stopped anywhere (every shorter cut of a whole journal, or blocks
// of zeros where its bytes never reached the disk) reads as torn, never as whole or refused.
TEST(RollbackJournal, EveryCutOfAJournalIsTorn) {
  const Bytes whole = EncodeJournal(TheEntries());
  for (std::size_t n = 0; n < whole.size(); ++n) {
    const JournalReading r = DecodeJournal(std::span<const std::uint8_t>(whole.data(), n));
    EXPECT_EQ(r.Outcome, JournalReading::State::Torn) << "cut at " << n << ": " << r.Reason;
  }
  Bytes zeroTail = whole;
  std::fill(zeroTail.begin() + 50, zeroTail.end(), 0);
  EXPECT_EQ(DecodeJournal(zeroTail).Outcome, JournalReading::State::Torn);
  EXPECT_EQ(DecodeJournal(Bytes(whole.size(), 0)).Outcome, JournalReading::State::Torn);
  EXPECT_EQ(DecodeJournal(whole).Outcome, JournalReading::State::Whole);
}

// A league folder with a journal, and a folder beside it that a hostile journal would reach.
struct LeagueWithJournal {
  test::TempFolder tmp;
  std::string League = tmp.Sub("league");
  std::string Outside = tmp.Sub("outside");
  LeagueWithJournal() {
    ReplaceFile(League + "TEAMS", std::string_view("abXYZfghIJkl"));  // grown to 12, as if cut short
    ReplaceFile(League + "BOX1.BOX", std::string_view("box"));
    ReplaceFile(Outside + "victim", std::string_view("victim's bytes"));
  }
  void PutJournal(const Bytes& b) const {
    ReplaceFile(League + std::string(kJournalFileName), b);
  }
};

TEST(RollbackJournal, AWholeJournalPutsTheFilesBack) {
  LeagueWithJournal l;
  ReplaceFile(l.League + ".TEAMS.tmp0badf00d", std::string_view("left by a replacement"));
  l.PutJournal(EncodeJournal(TheEntries()));
  const FolderRecovery r = RecoverFolder(l.League);
  EXPECT_EQ(r.What, FolderRecovery::Outcome::RolledBack);
  EXPECT_EQ(r.TempFilesRemoved, 1);
  EXPECT_EQ(ReadWholeFile(l.League + "TEAMS"), Of("abcdefghij"));
  EXPECT_EQ(ListFolder(l.League), std::vector<std::string>{"TEAMS"});
  EXPECT_EQ(RecoverFolder(l.League).What, FolderRecovery::Outcome::Clean);
}

// Hostile journals (a received league may carry any): each is refused with the folder named
// and nothing written, the journal kept; a torn one is only removed. Nothing outside the
// folder is ever touched.
TEST(RollbackJournal, HostileJournalsAreRefusedAndNothingIsWritten) {
  const Bytes good = EncodeJournal(TheEntries());
  const auto patched = [&](std::size_t at, std::uint64_t v, int n) {
    Bytes b = good;
    PutAt(b, at, v, n);
    return Resealed(b);
  };
  const auto named = [](const char* name) { return WithEntry([name](JournalEntry& e) { e.Name = name; }); };
  struct Case {
    const char* What;
    std::function<Bytes()> Journal;
    std::function<void(const LeagueWithJournal&)> Setup;
    bool Torn;
    const char* Reason;
  };
  const auto none = [](const LeagueWithJournal&) {};
  const std::vector<Case> cases = {
      {"bad magic", [&] { Bytes b = good; b[0] = 'X'; return b; }, none, false, "it is not a journal of this program"},
      {"another version", [&] { return patched(8, 2, 4); }, none, false, "it is of version 2"},
      {"truncated", [&] { return Bytes(good.begin(), good.end() - 3); }, none, true, ""},
      {"a flipped byte", [&] { Bytes b = good; b[60] ^= 1; return b; }, none, true, ""},
      {"bytes after the last entry", [&] { Bytes b = good; b.push_back(0); PutAt(b, 16, b.size() - 40, 8);
         return Resealed(b); }, none, false, "bytes follow its last entry"},
      {"longer than it says", [&] { Bytes b = good; b.push_back(0); return b; }, none, false, "it is longer than it says"},
      {"a huge count of files", [&] { return patched(12, 0xFFFFFFFF, 4); }, none, false, "it counts 4294967295 files"},
      {"more files than it holds", [&] { return patched(12, 3, 4); }, none, false, "an entry is cut short"},
      {"a huge body", [&] { return patched(16, std::uint64_t{1} << 40, 8); }, none, false,
       "it says it holds 1099511627776 bytes"},
      {"a huge count of pieces", [&] { return patched(40 + 4 + 5 + 8, 0x7FFFFFFF, 4); }, none, false,
       "it counts 2147483647 pieces in a shorter body"},
      {"an unknown kind", [&] { return patched(40, 3, 1); }, none, false, "an entry has the unknown kind 3"},
      {"a name with a separator", [&] { return named("../outside/victim"); }, none, false,
       "it names a file outside its folder"},
      {"a name that is \"..\"", [&] { return named(".."); }, none, false, "it names a file outside its folder"},
      {"an absolute name", [&] { return named("/tmp/victim"); }, none, false, "it names a file outside its folder"},
      {"a name with a drive", [&] { return named("C:victim"); }, none, false, "it names a file outside its folder"},
      {"a name with a control character", [&] { return named("TE\nAMS"); }, none, false,
       "it names a file outside its folder"},
      {"its own name", [&] { return named(".tf-journal"); }, none, false, "it names itself"},
      {"a file named twice", [&] { return named("BOX1.BOX"); }, none, false, "it names a file twice"},
      {"an offset past the old length", [&] { return WithEntry([](JournalEntry& e) { e.Pieces[1].Offset = 9; }); }, none,
       false, "a piece at 9 of 2 bytes lies outside the old file or over another"},
      {"overlapping pieces", [&] { return WithEntry([](JournalEntry& e) { e.Pieces[1].Offset = 3; }); }, none, false,
       "a piece at 3 of 2 bytes lies outside the old file or over another"},
      {"a huge old length", [&] { return WithEntry([](JournalEntry& e) { e.OldLength = std::uint64_t{1} << 40; }); },
       none, false, "it gives a file the length 1099511627776"},
      {"bytes it does not hold", [&] { return WithEntry([](JournalEntry& e) { e.OldLength = 20; }); }, none, false,
       "\"TEAMS\" would get bytes the journal does not hold"},
      {"a missing file", [&] { return good; }, [](const LeagueWithJournal& l) { fs::remove(l.League + "TEAMS"); },
       false, "\"TEAMS\" is missing"},
      {"a file that is a link elsewhere", [&] { return good; },
       [](const LeagueWithJournal& l) {
         fs::remove(l.League + "TEAMS");
         fs::create_symlink(l.Outside + "victim", l.League + "TEAMS");
       },
       false, "\"TEAMS\" is not a file of its own"},
      {"a file that is a hard link elsewhere", [&] { return good; },
       [](const LeagueWithJournal& l) {
         fs::remove(l.League + "TEAMS");
         fs::create_hard_link(l.Outside + "victim", l.League + "TEAMS");
       },
       false, "\"TEAMS\" is not a file of its own"},
      {"a made file that is a folder", [&] { return good; },
       [](const LeagueWithJournal& l) {
         fs::remove(l.League + "BOX1.BOX");
         fs::create_directory(l.League + "BOX1.BOX");
       },
       false, "\"BOX1.BOX\" is not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    LeagueWithJournal l;
    c.Setup(l);
    l.PutJournal(c.Journal());
    const test::FolderImage before = test::ImageOf(l.tmp.Path());
    const FolderRecovery r = RecoverFolder(l.League);
    test::FolderImage after = test::ImageOf(l.tmp.Path());
    if (c.Torn) {
      EXPECT_EQ(r.What, FolderRecovery::Outcome::TornRemoved);
      EXPECT_EQ(after.erase("league/.tf-journal"), 0u);  // only the journal went
      EXPECT_EQ(before.size(), after.size() + 1);
      for (const auto& [name, bytes] : after) EXPECT_EQ(before.at(name), bytes) << name;
      continue;
    }
    EXPECT_EQ(r.What, FolderRecovery::Outcome::Refused);
    EXPECT_EQ(r.Message, "The league in \"" + l.League + "\" holds the journal of an unfinished game that cannot be "
                             "put back: " + c.Reason + ". Nothing was changed; the league's files may be part-written.");
    EXPECT_EQ(test::Differences(after, before), std::vector<std::string>{});
    // The refusal stands: no game's end writes over the journal (its first write is refused).
    WriteJournal journal(l.League);
    EXPECT_THROW(ReplaceFile(l.League + "BOX2.BOX", std::string_view("another game")), IoError);
    journal.Commit();
    EXPECT_EQ(test::Differences(test::ImageOf(l.tmp.Path()), before), std::vector<std::string>{});
  }
}

// A folder holding a journal may be part-written, and a refused journal stays there: until it
// is put back or moved away, no writer changes a file of the folder (a program that went on
// after a refused opening had emptied the schedule), while a folder beside it is written.
// Under a write journal the write is refused as it is staged, with the same words, so that
// nothing (a group of games) is worked out from such a league.
struct TwoBytes {
  Text<2> A;
};

TEST(RollbackJournal, NoWriterChangesAFolderThatHoldsAJournal) {
  struct Case {
    const char* What;
    std::function<void(const std::string& path)> Write;
    bool Told = true;  // the writer throws the refusal (one that returns false is not told)
  };
  const std::vector<Case> cases = {
      {"a record written in place",
       [](const std::string& path) { RecordFile(path, 4, RecordFile::Mode::ReadWrite).WriteBytes(2, "XY", 2); }},
      {"a line appended", [](const std::string& path) { AppendToFile(path, "line\r\n"); }},
      {"a whole replacement", [](const std::string& path) { ReplaceFile(path, std::string_view("new")); }},
      {"a record rewritten", [](const std::string& path) { RewriteRecord(path, 2, 1, TwoBytes{}, TailPolicy::Keep); }},
      {"a file created", [](const std::string& path) {
         if (!CreateFileIfMissing(path + "2")) throw IoError("cannot write \"" + path + "\": not created");
       }, false},
  };
  for (const Case& c : cases)
    for (const bool staged : {false, true}) {
      SCOPED_TRACE(std::string(c.What) + (staged ? ", under a write journal" : ""));
      LeagueWithJournal l;
      l.PutJournal(EncodeJournal(TheEntries()));
      const test::FolderImage before = test::ImageOf(l.tmp.Path());
      try {
        std::optional<WriteJournal> journal;
        if (staged) journal.emplace(l.League);
        c.Write(l.League + "TEAMS");
        ADD_FAILURE() << "written";
      } catch (const IoError& e) {
        const std::string told = c.Told ? ": its folder holds the journal of an unfinished game" : ": not created";
        EXPECT_EQ(std::string(e.what()), "cannot write \"" + l.League + "TEAMS\"" + told);
      }
      EXPECT_EQ(test::Differences(test::ImageOf(l.tmp.Path()), before), std::vector<std::string>{});
      c.Write(l.Outside + "victim");
      fs::remove(l.League + std::string(kJournalFileName));
      c.Write(l.League + "TEAMS");
      EXPECT_EQ(test::Differences(test::ImageOf(l.tmp.Path()), before).size(), 3u);  // both files and the journal
    }
}

// While it lives, no file of the process may grow past `bytes`: a write beyond fails (EFBIG)
// instead of stopping the process (SIGXFSZ is ignored meanwhile), as on a full disk.
class FileSizeCap {
 public:
  explicit FileSizeCap(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit capped = old_;
    capped.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &capped);
  }
  ~FileSizeCap() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeCap(const FileSizeCap&) = delete;
  FileSizeCap& operator=(const FileSizeCap&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int);
};

// A journal (or a replacement's temporary file) whose write fails part-way is removed before
// the error goes on: the folder holds what it held, and no temporary file is left to be taken
// for the league's own (the journal's file, past its header, cannot be written).
TEST(RollbackJournal, AWriteThatFailsLeavesNoTemporaryFile) {
  struct Case {
    const char* What;
    std::function<void(const std::string& league)> Write;
    const char* Named;  // the file the error names: the journal's temporary file, or the file replaced
  };
  const std::vector<Case> cases = {
      {"the journal of an update", [](const std::string& league) { DurableJournal(league, EncodeJournal(TheEntries())); },
       "..tf-journal.tmp"},
      {"the journal of a committed write journal",
       [](const std::string& league) {
         WriteJournal journal(league);
         ReplaceFile(league + "TEAMS", std::string(100, 'n'));
         journal.Commit();
       },
       "..tf-journal.tmp"},
      {"a whole-file replacement", [](const std::string& league) { ReplaceFile(league + "TEAMS", std::string(100, 'n')); },
       "TEAMS\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    test::TempFolder tmp;
    const std::string league = tmp.Sub("league");
    ReplaceFile(league + "TEAMS", std::string_view("abcdefghij"));
    const test::FolderImage before = test::ImageOf(tmp.Path());
    try {
      const FileSizeCap cap(kJournalHeaderLength);
      c.Write(league);
      ADD_FAILURE() << "written";
    } catch (const IoError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("cannot write \"" + league + c.Named)) << e.what();
    }
    EXPECT_EQ(test::Differences(test::ImageOf(tmp.Path()), before), std::vector<std::string>{});
    EXPECT_EQ(ListFolder(league), std::vector<std::string>{"TEAMS"});
  }
}

// Only the names the program's own replacement gives its temporary files are removed, and
// only when they are regular files.
TEST(RollbackJournal, StrayTemporaryFilesOfReplacementsAreRemoved) {
  test::TempFolder tmp;
  const std::string f = tmp.Path();
  for (const char* name : {".RECORDS.tmp1a2b3c4d", ".BOX92.BOX.tmp00000000", "..tf-journal.tmpffffffff"})
    ReplaceFile(f + name, std::string_view("stray"));
  const std::vector<std::string> kept = {".RECORDS.tmp1a2b3c4",   ".RECORDS.tmp1A2B3C4D", ".tmp1a2b3c4d",
                                         "RECORDS.tmp1a2b3c4d",   ".RECORDS.tmp1a2b3c4de", ".RECORDS.tnp1a2b3c4d",
                                         ".RECORDS.tmp1a2b3c4g", "RECORDS"};
  for (const std::string& name : kept) ReplaceFile(f + name, std::string_view("kept"));
  fs::create_directory(f + ".FOLDER.tmp12345678");
  fs::create_symlink(f + "RECORDS", f + ".LINK.tmp12345678");
  EXPECT_EQ(RemoveStrayTempFiles(f), 3);
  std::vector<std::string> left = kept;
  left.push_back(".FOLDER.tmp12345678");
  left.push_back(".LINK.tmp12345678");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(ListFolder(f), left);
}

}  // namespace
}  // namespace tf
