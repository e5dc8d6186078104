// The write journal: writes held in memory and read back while it is open, nothing on disk
// changed until its commit, and a commit that a crash at any point leaves whole or absent.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fixtures/CrashPoints.h"
#include "fixtures/TempFolder.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/RollbackJournal.h"
#include "support/StagedWrites.h"

namespace tf {
namespace {

using test::FolderImage;
using test::ImageOf;

struct StagedRec {
  I16 A;
  Text<4> B;
};

// A league folder and a folder elsewhere (as the all-time record book lies beside the
// program), with files of every kind an update meets.
struct Update {
  test::TempFolder tmp;
  std::string League = tmp.Sub("league");
  std::string Elsewhere = tmp.Sub("elsewhere");

  Update() {
    std::string large(200000, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + i % 26);
    ReplaceFile(League + "GAMEDATA", large);
    ReplaceFile(League + "TEAMS", std::string(95, 'T'));
    ReplaceFile(League + "TEXT", std::string_view("old text of the report\r\n"));
    ReplaceFile(League + "LOG", std::string_view("\"line 1\"\r\n"));
    ReplaceFile(League + "SAME", std::string_view("unchanged"));
    ReplaceFile(Elsewhere + "RECORDS", std::string(60, 'R'));
  }
  FolderImage Image() const { return ImageOf(tmp.Path()); }
};

// One update through every writer, where later writes depend on what earlier ones left: a
// read that did not see a staged write would make other bytes than the same writes made with
// no journal open.
void WriteTheUpdate(const Update& u) {
  const std::string& L = u.League;
  {
    RecordFile data(L + "GAMEDATA", 100, RecordFile::Mode::ReadWrite);
    StagedRec r{};
    r.A = 7;
    r.B = "far";
    data.Write(1500, r, TailPolicy::Keep);  // far into the file
    data.Write(3, r, TailPolicy::Zero);
    data.Write(2001, r);  // past the end: the file grows, the gap is zeros
    StagedRec back = data.Read<StagedRec>(1500);
    back.A = static_cast<std::int16_t>(back.A + 1);
    data.Write(1500, back);
    data.WriteRun(2, std::span<const StagedRec>(std::vector<StagedRec>(3, back)), TailPolicy::Keep);  // over record 3
    // From within one staged piece over the next (records 1500 and 2001 become one piece).
    std::vector<std::uint8_t> bridge(50100);
    for (std::size_t i = 0; i < bridge.size(); ++i) bridge[i] = static_cast<std::uint8_t>(i % 251);
    RecordFile(L + "GAMEDATA", 50, RecordFile::Mode::ReadWrite).WriteBytes(2999, bridge.data(), bridge.size());
  }
  {
    RecordFile teams(L + "TEAMS", 10, RecordFile::Mode::ReadWrite);
    const std::uint64_t length = teams.LengthBytes();
    teams.WriteBytes(static_cast<long>(length / 10) + 1, "won", 3);
  }
  AppendToFile(L + "LOG", "\"line 2\"\r\n");
  AppendToFile(L + "LOG", "\"line 3\"\r\n");
  AppendToFile(L + "NEWLOG", "\"first\"\r\n");
  ReplaceFile(L + "TEXT", std::string_view("new, longer text of the report\r\n"));
  const auto text = ReadWholeFile(L + "TEXT");
  ReplaceFile(L + "TEXT", std::string_view(reinterpret_cast<const char*>(text.data()), 13));  // then shorter
  RecordFile(L + "TEXT", 4, RecordFile::Mode::ReadWrite).WriteBytes(2, "XY", 2);
  ReplaceFile(L + "SAME", std::string_view("unchanged"));
  ASSERT_TRUE(CreateFileIfMissing(L + "EMPTY"));
  ReplaceFile(L + "BOX1.BOX", std::string(3000, 'B'));
  RewriteRecord(L + "BOX1.BOX", 1000, 2, StagedRec{}, TailPolicy::Zero);
  // A name the update made is there for the next one (a film's " (2)").
  ReplaceFile(L + (FileExists(L + "BOX1.BOX") ? "BOX2.BOX" : "BOX9.BOX"), std::to_string(FileLengthOrZero(L + "LOG")));
  RewriteRecord(u.Elsewhere + "RECORDS", 20, 2, StagedRec{}, TailPolicy::Zero);
}

// The state the update leaves when written with no journal: what every commit must give.
FolderImage Expected() {
  const Update u;
  WriteTheUpdate(u);
  return u.Image();
}

TEST(WriteJournal, CommitWritesWhatTheWritersWriteWithoutIt) {
  const FolderImage expected = Expected();
  const Update u;
  const FolderImage before = u.Image();
  {
    WriteJournal journal(u.League);
    WriteTheUpdate(u);
    EXPECT_EQ(test::Differences(u.Image(), before), std::vector<std::string>{}) << "changed before the commit";
    journal.Commit();
  }
  EXPECT_EQ(test::Differences(u.Image(), expected), std::vector<std::string>{});
}

TEST(WriteJournal, ClosingWithoutCommitChangesNothing) {
  const Update u;
  const FolderImage before = u.Image();
  {
    WriteJournal journal(u.League);
    WriteTheUpdate(u);
    journal.Rollback();
  }
  {
    WriteJournal journal(u.League);
    WriteTheUpdate(u);
  }  // closed by an exception's unwinding, as a failed game's end is
  EXPECT_EQ(test::Differences(u.Image(), before), std::vector<std::string>{});
  EXPECT_FALSE(FileExists(u.League + "NEWLOG"));
  EXPECT_EQ(FileLengthOrZero(u.League + "LOG"), 10u);
}

// A staged file is found by every spelling of its path that names the same file: the program's
// own paths are compared as they stand, any other normalised first.
TEST(WriteJournal, AStagedFileIsFoundByEverySpellingOfItsPath) {
  const Update u;
  WriteJournal journal(u.League);
  ReplaceFile(u.League + "TEAMS", std::string(7, 'N'));
  ReplaceFile(u.League + "./NEWLOG", std::string(3, 'L'));  // a file new to the folder
  const std::string folder = WithoutTrailingSep(u.League);
  const struct {
    std::string path;
    std::uint64_t length;
  } cases[] = {
      {u.League + "TEAMS", 7},         {folder + "//TEAMS", 7},       {folder + "/./TEAMS", 7},
      {folder + "/x/../TEAMS", 7},     {u.League + "NEWLOG", 3},      {folder + "/.//NEWLOG", 3},
      {u.League + "./LOG", 10},  // not staged: read from disk
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileLengthOrZero(c.path), c.length) << c.path;
    EXPECT_EQ(StampOf(c.path).StagedVersion != 0, c.length != 10) << c.path;
  }
}

TEST(WriteJournal, InnerJournalsPassTheirWritesOutOrDropThemAlone) {
  const Update u;
  const std::string a = u.League + "A", b = u.League + "B", c = u.League + "C";
  {
    WriteJournal outer(u.League);
    ReplaceFile(a, std::string_view("a1"));
    {
      WriteJournal inner(u.League);
      ReplaceFile(a, std::string_view("a2"));
      ReplaceFile(b, std::string_view("b1"));
      inner.Commit();
    }
    {
      WriteJournal inner(u.League);
      ReplaceFile(a, std::string_view("a3"));
      ReplaceFile(c, std::string_view("c1"));
    }  // dropped: a stays a2, and c was never written
    EXPECT_EQ(outer.NotedFiles(), (std::vector<std::string>{a, b}));
    outer.Commit();
  }
  EXPECT_EQ(ReadWholeFile(a), (std::vector<std::uint8_t>{'a', '2'}));
  EXPECT_EQ(ReadWholeFile(b), (std::vector<std::uint8_t>{'b', '1'}));
  EXPECT_FALSE(FileExists(c));
}

// An inner journal notes only what it changes: its rollback puts back each file as it found
// it (bytes laid over the file, an append, a whole replacement, a file it made), however deep
// it stands, and one inside it that committed hands over what it found of the files staged
// before both opened. The outer journal then commits what its own writes make.
void WriteTheOuterPart(const std::string& league) {
  RecordFile(league + "GAMEDATA", 100, RecordFile::Mode::ReadWrite).WriteBytes(5, "outer", 5);
  AppendToFile(league + "LOG", "\"outer\"\r\n");
  ReplaceFile(league + "TEXT", std::string_view("outer text"));
}

TEST(WriteJournal, AnInnerJournalsRollbackPutsBackWhatItFoundHoweverDeep) {
  const Update u;
  const std::string& L = u.League;
  const auto seen = [&] {
    std::vector<std::vector<std::uint8_t>> files;
    for (const char* name : {"GAMEDATA", "LOG", "TEXT", "NEW", "NEW2"}) files.push_back(ReadWholeFile(L + name));
    files.push_back({static_cast<std::uint8_t>(FileExists(L + "NEW")), static_cast<std::uint8_t>(FileExists(L + "NEW2"))});
    return files;
  };
  {
    WriteJournal outer(L);
    WriteTheOuterPart(L);
    const auto atOuter = seen();
    {
      WriteJournal middle(L);
      // Records 4 and 5 become one staged piece with the outer journal's bytes in it.
      RecordFile(L + "GAMEDATA", 100, RecordFile::Mode::ReadWrite).WriteBytes(4, std::string(120, 'm').data(), 120);
      {
        WriteJournal inner(L);
        AppendToFile(L + "LOG", "\"inner\"\r\n");  // staged before the middle one opened
        ReplaceFile(L + "NEW", std::string_view("inner's file"));
        RecordFile(L + "GAMEDATA", 100, RecordFile::Mode::ReadWrite).WriteBytes(5, "inner", 5);
        inner.Commit();
      }
      const auto withInner = seen();
      EXPECT_NE(withInner, atOuter);
      {
        WriteJournal dropped(L);
        ReplaceFile(L + "TEXT", std::string_view("dropped"));
        ReplaceFile(L + "NEW", std::string_view("dropped"));
        ReplaceFile(L + "NEW2", std::string_view("dropped"));
        AppendToFile(L + "LOG", "\"dropped\"\r\n");
      }
      EXPECT_EQ(seen(), withInner);
      middle.Rollback();
    }
    EXPECT_EQ(seen(), atOuter);
    outer.Commit();
  }
  const Update alone;
  WriteTheOuterPart(alone.League);
  EXPECT_EQ(test::Differences(u.Image(), alone.Image()), std::vector<std::string>{});
}

// What a staged file holds, down to its pieces and version: an inner journal's rollback must
// leave each file it wrote exactly as it found it, so that readers keeping what they read by
// the version see the state they read, and the commit plans the same writes.
struct StagedState {
  bool Whole;
  std::vector<std::uint8_t> Contents;
  std::map<std::uint64_t, std::vector<std::uint8_t>> Pieces;
  std::uint64_t Length, Version;
  std::size_t UndoNotes;
  bool operator==(const StagedState&) const = default;
};

StagedState StateOf(const std::string& path) {
  const staged::File* f = staged::Find(path);
  if (f == nullptr) return {};
  return {f->Whole(), f->Contents(), f->Pieces(), f->Length(), f->Version(), f->UndoNotes()};
}

void WriteAt(const std::string& path, long offset, std::size_t n, char c) {
  const std::string bytes(n, c);
  RecordFile(path, 1, RecordFile::Mode::ReadWrite).WriteBytes(offset + 1, bytes.data(), n);
}

// Each kind of change an inner journal makes to a file the outer one staged (a new piece, a
// piece grown in place and taking in the next, pieces joined from before the first, a whole
// replacement, writes over and past the end of whole contents, and all of them in one run), and
// the same through a journal inside the inner one that commits to it (before or after a change
// of the inner one's own): the staged file reads as the writes leave a file on disk, its
// rollback gives the staged state back exactly, and a commit into the outermost journal keeps
// no notes.
TEST(WriteJournal, AnInnerJournalsRollbackGivesBackTheStagedStateExactly) {
  using Writes = std::function<void(const std::string&)>;
  const Writes pieces = [](const std::string& p) {  // staged pieces at 100..150 and 300..350
    WriteAt(p, 100, 50, 'a');
    WriteAt(p, 300, 50, 'b');
  };
  const Writes whole = [](const std::string& p) { ReplaceFile(p, std::string(400, 'w')); };
  const Writes all = [](const std::string& p) {
    WriteAt(p, 600, 10, 'n');
    WriteAt(p, 120, 40, 'g');
    WriteAt(p, 90, 20, 'j');
    WriteAt(p, 140, 470, 't');
    ReplaceFile(p, std::string(30, 'r'));
    WriteAt(p, 10, 40, 'x');
  };
  const struct Case {
    const char* Name;
    Writes Outer, Inner;
  } cases[] = {
      {"a new piece apart", pieces, [](const std::string& p) { WriteAt(p, 600, 10, 'n'); }},
      {"within a piece", pieces, [](const std::string& p) { WriteAt(p, 110, 10, 'i'); }},
      {"a piece grown from within", pieces, [](const std::string& p) { WriteAt(p, 120, 40, 'g'); }},
      {"a piece grown from its end", pieces, [](const std::string& p) { WriteAt(p, 150, 10, 'e'); }},
      {"a piece grown over the next", pieces, [](const std::string& p) { WriteAt(p, 140, 170, 't'); }},
      {"a piece joined from before it", pieces, [](const std::string& p) { WriteAt(p, 90, 20, 'j'); }},
      {"two pieces joined from before both", pieces, [](const std::string& p) { WriteAt(p, 50, 400, 'k'); }},
      {"pieces replaced whole", pieces, [](const std::string& p) { ReplaceFile(p, std::string(30, 'r')); }},
      {"whole contents written within", whole, [](const std::string& p) { WriteAt(p, 10, 40, 'x'); }},
      {"whole contents written past the end", whole, [](const std::string& p) { WriteAt(p, 390, 50, 'y'); }},
      {"whole contents written after a gap", whole, [](const std::string& p) { WriteAt(p, 450, 10, 'y'); }},
      {"whole contents replaced", whole, [](const std::string& p) { ReplaceFile(p, std::string(9, 'z')); }},
      {"every kind in one run", pieces, all},
  };
  enum class Way { Directly, ThroughOneInside, AfterItsOwnChange };
  for (const Way way : {Way::Directly, Way::ThroughOneInside, Way::AfterItsOwnChange}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + ", way " + std::to_string(static_cast<int>(way)));
      const Update u;
      const std::string path = u.League + "GAMEDATA";
      // What the same writes leave in a file on disk, with no journal open.
      const Update plain;
      c.Outer(plain.League + "GAMEDATA");
      c.Inner(plain.League + "GAMEDATA");
      const std::vector<std::uint8_t> onDisk = ReadWholeFile(plain.League + "GAMEDATA");
      WriteJournal outer(u.League);
      c.Outer(path);
      const StagedState found = StateOf(path);
      for (const bool commit : {false, true}) {
        {
          WriteJournal inner(u.League);
          if (way != Way::Directly) {
            if (way == Way::AfterItsOwnChange) WriteAt(path, 0, 5, 'i');
            WriteJournal innermost(u.League);
            c.Inner(path);
            innermost.Commit();
          } else {
            c.Inner(path);
            EXPECT_EQ(ReadWholeFile(path), onDisk);
          }
          EXPECT_NE(StateOf(path), found);
          if (commit) inner.Commit();
        }
        if (!commit) {
          EXPECT_EQ(StateOf(path), found);
        }
      }
      EXPECT_EQ(StateOf(path).UndoNotes, 0u);
    }
  }
}

// A read gives each byte as the file reads now, whatever the buffer held: the file's bytes on
// disk, the staged pieces or contents laid over them, and zeros wherever neither reaches (a gap
// between the file's end and a piece, past the end, a missing file), one record at a time and in
// a run of images shorter than the record.
TEST(WriteJournal, AReadGivesZerosWhereNothingWasWrittenWhateverTheBufferHeld) {
  const auto text = [](std::initializer_list<std::pair<std::size_t, char>> runs) {
    std::string t;
    for (const auto& [n, c] : runs) t.append(n, c);
    return t;
  };
  enum class Staged { No, Pieces, Whole };
  const struct Case {
    const char* Name;
    Staged State;
    long Offset;
    std::size_t N;
    std::string Expected;
  } cases[] = {
      {"on disk, straddling its end", Staged::No, 90, 20, text({{10, 'd'}, {10, '\0'}})},
      {"on disk, past its end", Staged::No, 200, 10, std::string(10, '\0')},
      {"within a piece", Staged::Pieces, 40, 10, std::string(10, 'p')},
      {"a piece amid the disk's bytes", Staged::Pieces, 35, 20, text({{5, 'd'}, {10, 'p'}, {5, 'd'}})},
      {"the disk's end, a gap, a piece, past the end", Staged::Pieces, 95, 40,
       text({{5, 'd'}, {20, '\0'}, {10, 'q'}, {5, '\0'}})},
      {"past the end of a piece that ends the file", Staged::Pieces, 125, 10, text({{5, 'q'}, {5, '\0'}})},
      {"whole contents straddling their end", Staged::Whole, 50, 20, text({{10, 'w'}, {10, '\0'}})},
      {"past the end of whole contents", Staged::Whole, 70, 10, std::string(10, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Update u;
    const std::string path = u.League + "F";
    ReplaceFile(path, std::string(100, 'd'));
    std::optional<WriteJournal> journal;
    if (c.State != Staged::No) journal.emplace(u.League);
    if (c.State == Staged::Pieces) {
      WriteAt(path, 40, 10, 'p');
      WriteAt(path, 120, 10, 'q');
    } else if (c.State == Staged::Whole) {
      ReplaceFile(path, std::string(60, 'w'));
    }
    std::string read(c.N, '\xAA');
    RecordFile(path, 1, RecordFile::Mode::Read).ReadBytes(c.Offset + 1, read.data(), read.size());
    EXPECT_EQ(read, c.Expected);
    // The same bytes as the start of images of 3 bytes in records of 5.
    const long records = static_cast<long>(c.N) / 5;
    std::string images(3 * static_cast<std::size_t>(records), '\xAA');
    RecordFile(path, 5, RecordFile::Mode::Read).ReadRunBytes(c.Offset / 5 + 1, records, images.data(), 3);
    std::string expected;
    for (long r = 0; r < records; ++r) expected += c.Expected.substr(5 * static_cast<std::size_t>(r), 3);
    EXPECT_EQ(images, expected);
  }
  std::string missing(8, '\xAA');
  RecordFile(Update().League + "NONE", 4, RecordFile::Mode::Read).ReadBytes(2, missing.data(), missing.size());
  EXPECT_EQ(missing, std::string(8, '\0'));
}

// One commit flushes the journal (its file and folder) once before any league file changes,
// the league's file system once after, and the folder once more to make the journal's removal
// durable, whatever it writes. A commit that changes nothing flushes nothing and leaves
// nothing.
TEST(WriteJournal, ACommitFlushesTheSameFewTimesWhateverItWrites) {
  const Update u;
  const auto commit = [&](const std::function<void()>& writes) {
    const std::uint64_t before = FlushCount();
    WriteJournal journal(u.League);
    writes();
    journal.Commit();
    return FlushCount() - before;
  };
  EXPECT_EQ(commit([&] { WriteTheUpdate(u); }), 4u);
  EXPECT_EQ(commit([&] { AppendToFile(u.League + "LOG", "x"); }), 4u);
  EXPECT_EQ(commit([&] { ReplaceFile(u.League + "SAME", std::string_view("unchanged")); }), 0u);
  EXPECT_EQ(commit([] {}), 0u);
  for (const std::string& name : ListFolder(u.League)) EXPECT_FALSE(name.starts_with(".")) << name;
}

// What the update staged was read from the files as they stood; a file another program
// changed or made before the commit is refused, with nothing written and the other program's
// file kept (a rollback would remove a file the journal says the update made).
TEST(WriteJournal, AFileAnotherProgramChangedOrMadeMeanwhileIsRefused) {
  struct Case {
    const char* Name;
    const char* Reason;
  };
  for (const Case& c : {Case{"LOG", "changed"}, Case{"BOX1.BOX", "made"}}) {
    SCOPED_TRACE(c.Name);
    const Update u;
    const std::string path = u.League + c.Name;
    WriteJournal journal(u.League);
    WriteTheUpdate(u);
    test::PutImage(u.League, [&] {
      FolderImage image = ImageOf(u.League);
      image[c.Name] += "another program's line\r\n";
      return image;
    }());
    const FolderImage before = u.Image();
    try {
      journal.Commit();
      ADD_FAILURE() << "committed";
    } catch (const IoError& e) {
      EXPECT_EQ(std::string(e.what()),
                "cannot write \"" + path + "\": another program " + c.Reason + " it meanwhile");
    }
    EXPECT_EQ(test::Differences(u.Image(), before), std::vector<std::string>{});
  }
  // Another program's update began meanwhile: its journal is left alone and nothing written.
  const Update u;
  WriteJournal journal(u.League);
  WriteTheUpdate(u);
  test::PutImage(u.League, [&] {
    FolderImage image = ImageOf(u.League);
    image[std::string(kJournalFileName)] = "another program's journal";
    return image;
  }());
  const FolderImage before = u.Image();
  try {
    journal.Commit();
    ADD_FAILURE() << "committed";
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write the league in \"" + u.League +
                                         "\": it holds the journal of an unfinished update, which opening the "
                                         "league puts back");
  }
  EXPECT_EQ(test::Differences(u.Image(), before), std::vector<std::string>{});
}

FolderImage Part(const FolderImage& image, const std::string& prefix) {
  FolderImage part;
  for (const auto& [name, bytes] : image)
    if (name.starts_with(prefix)) part[name] = bytes;
  return part;
}

// A crash at every point of a commit (a kill after each file written, each flush, the
// journal's removal) and the opening of the folder afterwards leave the update wholly made or
// not at all, with no journal and no temporary file left. The file elsewhere follows the
// league: replaced after the commit point, it may miss an update the league holds, never
// hold one the league does not.
TEST(WriteJournal, AKillAtAnyPointOfTheCommitLeavesTheUpdateWholeOrAbsent) {
  const FolderImage expected = Expected();
  const Update u;
  const FolderImage before = u.Image();
  int made = 0, absent = 0, elsewhereBehind = 0, k = 1;
  for (;; ++k) {
    SCOPED_TRACE("killed at point " + std::to_string(k));
    test::PutImage(u.tmp.Path(), before);
    const test::ChildEnd end = test::RunKilledAt({.Number = k}, [&] {
      WriteJournal journal(u.League);
      WriteTheUpdate(u);
      journal.Commit();
    });
    const FolderRecovery r = RecoverFolder(u.League);
    ASSERT_NE(r.What, FolderRecovery::Outcome::Refused) << r.Message;
    RemoveStrayTempFiles(u.Elsewhere);  // as the league's opening does beside the record book
    const FolderImage after = u.Image();
    const FolderImage league = Part(after, "league"), elsewhere = Part(after, "elsewhere");
    if (league == Part(expected, "league")) {
      ++made;
      if (elsewhere != Part(expected, "elsewhere")) {
        ++elsewhereBehind;
        EXPECT_EQ(elsewhere, Part(before, "elsewhere"));
      }
    } else {
      ++absent;
      EXPECT_EQ(test::Differences(after, before), std::vector<std::string>{});
    }
    if (end == test::ChildEnd::Finished) break;
  }
  // The points: the update begins, the journal written and flushed, 8 files of the folder
  // written (the one replaced by its own bytes is not), the file elsewhere written, the
  // league flushed, the journal removed, the file elsewhere renamed, the update made; then
  // the child runs to its end.
  EXPECT_EQ(k, 17);
  EXPECT_EQ(absent, 13);
  EXPECT_EQ(made, 4);
  EXPECT_EQ(elsewhereBehind, 1);  // killed between the commit point and the rename
}

}  // namespace
}  // namespace tf
