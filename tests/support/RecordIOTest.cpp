#include "support/RecordIO.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "fixtures/TempFolder.h"
#include "support/Paths.h"

namespace tf {
namespace {

struct Rec {
  I16 A;
  Text<4> B;
};

TEST(RecordIO, MissingFileReadsZerosAndIsNotCreated) {
  test::TempFolder tmp;
  const std::string path = tmp.Path() + "NONE";
  RecordFile f(path, 10, RecordFile::Mode::Read);
  Rec r;
  r.A = 5;
  f.Read(3, r);
  EXPECT_EQ(r.A, 0);
  EXPECT_FALSE(FileExists(path));
  EXPECT_THROW(f.Read(0, r), FaultError);  // a bad record number is a fault even with no file
}

TEST(RecordIO, ShortRecordsPadNewSpaceWithZerosAndKeepOldBytes) {
  test::TempFolder tmp;
  const std::string path = tmp.Path() + "F";
  {
    RecordFile f(path, 10, RecordFile::Mode::ReadWrite);
    Rec r{};
    r.A = 258;
    r.B = "ab";
    f.Write(2, r);
    EXPECT_EQ(f.LengthBytes(), 20u);  // record 1 is a gap of zeros, record 2 padded to 10
    const unsigned char full[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    f.WriteBytes(1, full, 10);
    f.Write(1, r);  // the tail of record 1 keeps bytes 7..10
    f.Write(1, r, TailPolicy::Zero);
  }
  const auto bytes = ReadWholeFile(path);
  ASSERT_EQ(bytes.size(), 20u);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[1], 1);
  EXPECT_EQ(bytes[2], 'a');
  EXPECT_EQ(bytes[6], 0);  // zeroed by the last write
  EXPECT_EQ(bytes[10], 2);
  EXPECT_EQ(bytes[19], 0);
  RecordFile f(path, 10, RecordFile::Mode::Read);
  EXPECT_EQ(f.Read<Rec>(2).B.Get(), "ab");
  EXPECT_EQ(f.Read<Rec>(9).A, 0);
}

TEST(RecordIO, ReplaceFileSwapsContentWhole) {
  test::TempFolder tmp;
  const std::string path = tmp.Path() + "W.txt";
  ReplaceFile(path, std::string_view("first"));
  ReplaceFile(path, std::string_view("second"));
  const auto bytes = ReadWholeFile(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "second");
  EXPECT_EQ(ListFolder(tmp.Path()).size(), 1u);  // no temporary file left behind
}

// A replacement by the bytes the file already holds does not touch it: same file, same
// modification time, no flush, and a journal committing it writes nothing. Other bytes
// replace it as before.
TEST(RecordIO, ReplacingAFileByItsOwnBytesLeavesItAlone) {
  test::TempFolder tmp;
  const std::string path = tmp.Path() + "SAME";
  ReplaceFile(path, std::string_view("contents"));
  const timespec past{1000000000, 0};
  const timespec times[2] = {past, past};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  const std::uint64_t flushes = FlushCount();
  ReplaceFile(path, std::string_view("contents"));
  {
    WriteJournal journal(tmp.Path());
    ReplaceFile(path, std::string_view("contents"));
    journal.Commit();
  }
  EXPECT_EQ(FlushCount(), flushes);
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, past.tv_sec);
  EXPECT_EQ(ListFolder(tmp.Path()).size(), 1u);

  for (const char* other : {"content", "contents!", "CONTENTS"}) {  // shorter, longer, same length
    ReplaceFile(path, std::string_view(other));
    struct stat now {};
    ASSERT_EQ(::stat(path.c_str(), &now), 0);
    EXPECT_NE(now.st_ino, before.st_ino) << other;
    const auto bytes = ReadWholeFile(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), other);
    before = now;
  }
}

// The same with and without an open journal, for files larger than the piece the comparison
// reads at a time: a file is kept exactly when it holds every byte given, and a difference in
// its last byte, or one byte more or less, replaces it (a journal writes it in place).
TEST(RecordIO, AFileIsKeptExactlyWhenItHoldsEveryByteGiven) {
  std::vector<std::uint8_t> large(300001);
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  std::vector<std::uint8_t> lastDiffers = large;
  lastDiffers.back() ^= 1;
  std::vector<std::uint8_t> shorter(large.begin(), large.end() - 1);
  std::vector<std::uint8_t> longer = large;
  longer.push_back(0);
  struct Case {
    const char* name;
    const std::vector<std::uint8_t>* bytes;
    bool kept;
  };
  const Case cases[] = {
      {"same bytes", &large, true},
      {"last byte differs", &lastDiffers, false},
      {"one byte shorter", &shorter, false},
      {"one byte longer", &longer, false},
  };
  for (const bool journalOpen : {false, true}) {
    for (const Case& c : cases) {
      test::TempFolder tmp;
      const std::string path = tmp.Path() + "LARGE";
      ReplaceFile(path, large);
      const timespec past{1000000000, 0};
      const timespec times[2] = {past, past};
      ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
      struct stat before {};
      ASSERT_EQ(::stat(path.c_str(), &before), 0);
      // The same answer from pieces made into scratch, 7 bytes at a time as records would be.
      const auto sevens = [&](std::uint64_t offset, std::size_t n, std::uint8_t* scratch) {
        for (std::size_t done = 0; done < n;) {
          const std::size_t take = std::min<std::size_t>(n - done, 7 - (offset + done) % 7);
          std::memcpy(scratch + done, c.bytes->data() + offset + done, take);
          done += take;
        }
        return static_cast<const std::uint8_t*>(scratch);
      };
      EXPECT_EQ(FileHoldsExactly(path, c.bytes->size(), sevens), c.kept) << c.name;
      if (journalOpen) {
        WriteJournal journal(tmp.Path());
        ReplaceFile(path, *c.bytes);
        journal.Commit();
      } else {
        ReplaceFile(path, *c.bytes);
      }
      struct stat after {};
      ASSERT_EQ(::stat(path.c_str(), &after), 0);
      const bool untouched = after.st_ino == before.st_ino && after.st_mtim.tv_sec == past.tv_sec;
      EXPECT_EQ(untouched, c.kept) << c.name << (journalOpen ? ", journal open" : "");
      EXPECT_EQ(ReadWholeFile(path), *c.bytes) << c.name;
      EXPECT_EQ(ListFolder(tmp.Path()).size(), 1u) << c.name;
    }
  }
  // A link to a file holding the bytes is not the file: the replacement puts a file there.
  test::TempFolder tmp;
  ReplaceFile(tmp.Path() + "TARGET", large);
  std::filesystem::create_symlink(tmp.Path() + "TARGET", tmp.Path() + "LINK");
  const PieceSource whole = [&](std::uint64_t offset, std::size_t, std::uint8_t*) { return large.data() + offset; };
  EXPECT_TRUE(FileHoldsExactly(tmp.Path() + "TARGET", large.size(), whole));
  EXPECT_FALSE(FileHoldsExactly(tmp.Path() + "LINK", large.size(), whole));
  EXPECT_FALSE(FileHoldsExactly(tmp.Path() + "MISSING", 0, whole));
}

// A run of records read or written in one call holds exactly what reading or writing them one
// at a time gives: images shorter than the record keep the old tail or zero it, new space is
// zero, records past the end read as zeros, and a run starting below record 1 is a fault.
TEST(RecordIO, RunsOfRecordsMatchRecordsOneAtATime) {
  test::TempFolder tmp;
  std::vector<Rec> recs(3);
  for (int i = 0; i < 3; ++i) {
    recs[i].A = static_cast<std::int16_t>(100 * (i + 1));
    recs[i].B = std::string(1, static_cast<char>('a' + i));
  }
  struct Case {
    const char* what;
    std::size_t recordLength;
    std::size_t oldLength;  // bytes of 0xEE in the file before
    TailPolicy tail;
  };
  const Case cases[] = {
      {"images as long as the record", sizeof(Rec), 9, TailPolicy::Keep},
      {"short images keep old tails, new space zero", 10, 25, TailPolicy::Keep},
      {"short images zero their tails", 10, 25, TailPolicy::Zero},
      {"short images past the end", 10, 0, TailPolicy::Keep},
  };
  for (const Case& c : cases) {
    const std::string one = tmp.Path() + "ONE";
    const std::string run = tmp.Path() + "RUN";
    ReplaceFile(one, std::vector<std::uint8_t>(c.oldLength, 0xEE));
    ReplaceFile(run, std::vector<std::uint8_t>(c.oldLength, 0xEE));
    {
      RecordFile f(one, c.recordLength, RecordFile::Mode::ReadWrite);
      for (int i = 0; i < 3; ++i) f.Write(2 + i, recs[i], c.tail);
      RecordFile g(run, c.recordLength, RecordFile::Mode::ReadWrite);
      g.WriteRun(2, std::span<const Rec>(recs), c.tail);
      g.WriteRun(9, std::span<const Rec>());  // an empty run writes nothing
    }
    EXPECT_EQ(ReadWholeFile(run), ReadWholeFile(one)) << c.what;
    EXPECT_EQ(FileLengthOrZero(run), 4 * c.recordLength) << c.what;

    const RecordFile f(run, c.recordLength, RecordFile::Mode::Read);
    std::vector<Rec> back(6);
    f.ReadRun(1, std::span<Rec>(back));
    for (int r = 1; r <= 6; ++r) {
      const Rec single = f.Read<Rec>(r);
      EXPECT_EQ(std::memcmp(&back[r - 1], &single, sizeof(Rec)), 0) << c.what << " record " << r;
    }
    EXPECT_EQ(back[2].A, 200) << c.what;
    EXPECT_EQ(back[5].A, 0) << c.what;  // past the end
  }

  const RecordFile missing(tmp.Path() + "NONE", 10, RecordFile::Mode::Read);
  std::vector<Rec> back(2);
  back[0].A = 7;
  missing.ReadRun(1, std::span<Rec>(back));
  EXPECT_EQ(back[0].A, 0);
  EXPECT_THROW(missing.ReadRun(0, std::span<Rec>(back)), FaultError);
  EXPECT_THROW(missing.ReadRun(0, std::span<Rec>()), FaultError);
  RecordFile w(tmp.Path() + "W", 10, RecordFile::Mode::ReadWrite);
  EXPECT_THROW(w.WriteRun(0, std::span<const Rec>(recs)), FaultError);
  EXPECT_THROW(missing.ReadRunBytes(1, -1, back.data(), sizeof(Rec)), FaultError);
}

TEST(RecordIO, RewritingARecordKeepsTheOtherRecordsAndZeroesTheTailOnlyWhenAsked) {
  test::TempFolder tmp;
  Rec r{};
  r.A = 258;
  r.B = "ab";
  struct Case {
    const char* what;
    std::size_t oldLength;  // bytes of 0xEE in the file before; 0 no file
    TailPolicy tail;
    std::size_t newLength;
    std::uint8_t tailByte, afterByte;  // a byte of record 2's tail, a byte of record 3
  } cases[] = {
      {"tail kept", 30, TailPolicy::Keep, 30, 0xEE, 0xEE},
      {"tail zeroed", 30, TailPolicy::Zero, 30, 0, 0xEE},
      {"missing file: a gap of zeros, then the record", 0, TailPolicy::Keep, 20, 0, 0},
      {"file ending inside the record", 13, TailPolicy::Keep, 20, 0, 0},
  };
  for (const auto& c : cases) {
    const std::string path = tmp.Path() + "R";
    if (c.oldLength > 0) ReplaceFile(path, std::vector<std::uint8_t>(c.oldLength, 0xEE));
    else std::remove(path.c_str());
    RewriteRecord(path, 10, 2, r, c.tail);
    const auto bytes = ReadWholeFile(path);
    ASSERT_EQ(bytes.size(), c.newLength) << c.what;
    EXPECT_EQ(bytes[0], c.oldLength > 0 ? 0xEE : 0) << c.what;  // record 1 as it was
    EXPECT_EQ(bytes[10], 2) << c.what;
    EXPECT_EQ(bytes[12], 'a') << c.what;
    EXPECT_EQ(bytes[17], c.tailByte) << c.what;
    if (bytes.size() > 20) {
      EXPECT_EQ(bytes[25], c.afterByte) << c.what;
    }
  }
  EXPECT_EQ(ListFolder(tmp.Path()).size(), 1u);  // no temporary file left behind
  // The file's bytes start the image as one record put at record 1: shorter than a record, they
  // are zero-filled to its end even when nothing else is put. A rewrite commits once.
  const std::string path = tmp.Path() + "R";
  ReplaceFile(path, std::vector<std::uint8_t>(4, 0xEE));
  RecordRewrite file(path, 10);
  file.Commit();
  EXPECT_EQ(ReadWholeFile(path), (std::vector<std::uint8_t>{0xEE, 0xEE, 0xEE, 0xEE, 0, 0, 0, 0, 0, 0}));
  EXPECT_THROW(file.Commit(), FaultError);
}

// An image in memory takes records as a file written in place does: a gap of zeros before a
// record past the end, zeros to the end of a short record there, old bytes kept or zeroed in a
// record it holds, and an image longer than the record running into the next one.
TEST(RecordIO, AnImageTakesRecordsAsAFileWrittenInPlaceDoes) {
  struct Put {
    long Record;
    std::size_t N;
    TailPolicy Tail;
  };
  const struct Case {
    const char* What;
    std::size_t OldLength;  // bytes of 0xEE the file and the image start with
    std::vector<Put> Puts;
  } cases[] = {
      {"records in order, short images", 0, {{1, 6, TailPolicy::Keep}, {2, 6, TailPolicy::Zero}, {3, 10, TailPolicy::Keep}}},
      {"a record past the end, after a gap", 10, {{4, 6, TailPolicy::Keep}}},
      {"old bytes kept and zeroed within", 35, {{2, 4, TailPolicy::Keep}, {3, 4, TailPolicy::Zero}}},
      {"a record over the end of the old bytes", 15, {{2, 6, TailPolicy::Keep}}},
      {"an image longer than the record past the end", 10, {{2, 14, TailPolicy::Keep}, {5, 12, TailPolicy::Zero}}},
      {"old bytes shorter than a record", 4, {{1, 2, TailPolicy::Keep}}},
      {"old bytes shorter than a record, a record after", 4, {{3, 2, TailPolicy::Zero}}},
  };
  test::TempFolder tmp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string path = tmp.Path() + "IMAGE";
    const std::vector<std::uint8_t> old(c.OldLength, 0xEE);
    ReplaceFile(path, old);
    RecordImageBuilder image(10, old);
    {
      RecordFile file(path, 10, RecordFile::Mode::ReadWrite);
      std::uint8_t fill = 1;
      for (const Put& p : c.Puts) {
        const std::vector<std::uint8_t> bytes(p.N, fill++);
        file.WriteBytes(p.Record, bytes.data(), bytes.size(), p.Tail);
        image.PutBytes(p.Record, bytes.data(), bytes.size(), p.Tail);
      }
    }
    EXPECT_EQ(image.Bytes(), ReadWholeFile(path));
  }
}

TEST(RecordIO, AnImageReadsZerosPastItsEnd) {
  RecordImageBuilder image(10, std::vector<std::uint8_t>(13, 7));
  Rec r;
  image.Get(2, r);
  EXPECT_EQ(r.A, 0x0707);
  EXPECT_EQ(r.B.Raw(), std::string("\x07\0\0\0", 4));
  image.Get(5, r);
  EXPECT_EQ(r.A, 0);
}

// A league folder is outside data: an entry in it that is a link or not a regular file is
// never opened for writing, so nothing outside the folder is written or created through it.
TEST(RecordIO, WritersRefuseLinksAndEntriesThatAreNotFiles) {
  struct Case {
    const char* Name;
    std::function<void(const std::string& entry, const std::string& outside)> Make;
    const char* Refusal;  // the end of the error, after the file's name
  };
  namespace fs = std::filesystem;
  const std::vector<Case> cases = {
      {"link to a file elsewhere", [](const std::string& e, const std::string& o) { fs::create_symlink(o + "target", e); },
       "it is a link"},
      {"link to a missing file elsewhere",
       [](const std::string& e, const std::string& o) { fs::create_symlink(o + "new", e); }, "it is a link"},
      {"link to a folder elsewhere", [](const std::string& e, const std::string& o) { fs::create_symlink(o, e); },
       "it is a link"},
      {"hard link to a file elsewhere",
       [](const std::string& e, const std::string& o) { fs::create_hard_link(o + "target", e); },
       "it has more than one link"},
      {"named pipe", [](const std::string& e, const std::string&) { ASSERT_EQ(::mkfifo(e.c_str(), 0644), 0); },
       "it is not a file"},
      {"folder", [](const std::string& e, const std::string&) { fs::create_directory(e); }, "it is not a file"},
  };
  const unsigned char bytes[4] = {1, 2, 3, 4};
  const auto refused = [](const std::function<void()>& write, const std::string& expected) {
    try {
      write();
      ADD_FAILURE() << "written";
    } catch (const IoError& e) {
      EXPECT_EQ(std::string(e.what()), expected);
    }
  };
  for (const bool journalOpen : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (journalOpen ? ", journal open" : ""));
      test::TempFolder tmp;
      const std::string league = tmp.Sub("league");
      const std::string outside = tmp.Sub("outside");
      ReplaceFile(outside + "target", std::string_view("kept"));
      const std::string entry = league + "TEAMMISC";
      c.Make(entry, outside);
      const std::string refusal = "cannot write \"" + entry + "\": " + c.Refusal;
      std::optional<WriteJournal> journal;
      if (journalOpen) journal.emplace(league);

      refused([&] { RecordFile(entry, 4, RecordFile::Mode::ReadWrite).WriteBytes(1, bytes, 4); }, refusal);
      EXPECT_FALSE(CreateFileIfMissing(entry));
      refused([&] { AppendToFile(entry, "line\r\n"); }, refusal);
      // A whole-file replacement puts a file of its own in the entry's place; in a journal's
      // folder, where the commit writes files in place, it is refused like the others.
      if (journalOpen) refused([&] { ReplaceFile(entry, std::string_view("new")); }, refusal);
      if (journal) journal->Commit();

      const auto kept = ReadWholeFile(outside + "target");
      EXPECT_EQ(std::string(kept.begin(), kept.end()), "kept");
      EXPECT_EQ(ListFolder(outside), std::vector<std::string>{"target"});
      if (!journalOpen && !fs::is_directory(fs::symlink_status(entry))) {
        ReplaceFile(entry, std::string_view("new"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entry)));
        EXPECT_EQ(ReadWholeFile(outside + "target"), kept);
        EXPECT_EQ(ListFolder(outside), std::vector<std::string>{"target"});
      }
    }
  }
}

// A league file that is no regular file (a named pipe, a folder, a link to a device) is
// refused as it is opened for reading, at once: a pipe held the open until some writer came,
// and a device read without end. A link to a regular file reads as that file. Each read runs
// in a child process that a five-second alarm ends, so a reader that blocks fails the test.
TEST(RecordIO, ReadersRefuseAnythingButARegularFile) {
  namespace fs = std::filesystem;
  test::TempFolder tmp;
  ReplaceFile(tmp.Path() + "REAL", std::string("0123456789"));
  ASSERT_EQ(::mkfifo((tmp.Path() + "PIPE").c_str(), 0644), 0);
  fs::create_directory(tmp.Path() + "FOLDER");
  fs::create_symlink("/dev/zero", tmp.Path() + "DEVICE");
  fs::create_symlink(tmp.Path() + "PIPE", tmp.Path() + "LINKEDPIPE");
  fs::create_symlink(tmp.Path() + "REAL", tmp.Path() + "LINKED");
  const std::function<std::uint64_t(const std::string&)> readers[] = {
      [](const std::string& path) { return RecordFile(path, 5, RecordFile::Mode::Read).LengthBytes(); },
      [](const std::string& path) { return static_cast<std::uint64_t>(ReadWholeFile(path).size()); },
  };
  for (const char* name : {"PIPE", "FOLDER", "DEVICE", "LINKEDPIPE"}) {
    const std::string path = tmp.Path() + name;
    for (const auto& read : readers) {
      EXPECT_EXIT(
          {
            ::alarm(5);
            try {
              read(path);
            } catch (const IoError& e) {
              std::_Exit(std::string(e.what()) == "cannot read \"" + path + "\": it is not a file" ? 0 : 2);
            }
            std::_Exit(3);
          },
          ::testing::ExitedWithCode(0), "")
          << name;
    }
  }
  for (const auto& read : readers) EXPECT_EQ(read(tmp.Path() + "LINKED"), 10u);
}

TEST(RecordIO, CreateFileIfMissingKeepsAnExistingFile) {
  test::TempFolder tmp;
  const std::string path = tmp.Path() + "F";
  EXPECT_TRUE(CreateFileIfMissing(path));
  EXPECT_TRUE(FileExists(path));
  ReplaceFile(path, std::string_view("text"));
  EXPECT_TRUE(CreateFileIfMissing(path));
  EXPECT_EQ(FileLengthOrZero(path), 4u);
}

TEST(RecordIO, AppendToFileMakesAMissingFileAndAddsAtTheEnd) {
  test::TempFolder tmp;
  const std::string path = tmp.Path() + "LOG";
  AppendToFile(path, "\"one\"\r\n");
  AppendToFile(path, "\"two\"\r\n");
  const auto bytes = ReadWholeFile(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "\"one\"\r\n\"two\"\r\n");
}

}  // namespace
}  // namespace tf
