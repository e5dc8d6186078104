/*
 * Builds small zip archives with libzip, extracts them through ZipArchive into temporary folders,
 * and checks the result, the message and what is on disk afterwards. A test describes its entries
 * as Items, BuildZip writes them without checking the names, and ExtractAll is then run on the
 * file. Refusals are judged by folder listings as well as by the result, so a stray temporary or a
 * half-written tree fails the test too. The last test goes a step further and lets the stadium and
 * sound installers drive the same extractor through a world's services.
 */
#include "platform/ZipArchive.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataFolders.h"
#include "fixtures/TempFolder.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// One entry for BuildZip. A name ending in a slash with empty content becomes a folder entry;
// anything else becomes a file entry, even when its content is empty.
struct Item {
  std::string Name;
  std::string Content;
  std::optional<unsigned> UnixMode;  // type and permission bits, as a unix zip tool stores them
  bool Stored = false;               // kept uncompressed, so a test can damage its bytes
};

// Writes a zip archive with libzip exactly as the items say, whatever their names.
void BuildZip(const std::string& path, const std::vector<Item>& items) {
  // The function returns void because the ASSERT macros leave it with a plain return.
  int err = 0;
  zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(za, nullptr) << err;
  for (const auto& item : items) {
    zip_int64_t index;
    if (!item.Name.empty() && item.Name.back() == '/' && item.Content.empty()) {
      index = zip_dir_add(za, item.Name.c_str(), ZIP_FL_ENC_GUESS);
    } else {
      // libzip does not copy this buffer and reads it only when the archive is closed, so the
      // items must stay alive and unchanged until zip_close. The final 0 tells libzip not to free
      // the memory, which belongs to the item's string.
      zip_source_t* src = zip_source_buffer(za, item.Content.data(), item.Content.size(), 0);
      ASSERT_NE(src, nullptr);
      index = zip_file_add(za, item.Name.c_str(), src, ZIP_FL_ENC_GUESS);
      // A successful zip_file_add takes over the source; only after a failure does it still belong
      // to the caller and have to be freed here.
      if (index < 0) zip_source_free(src);
    }
    ASSERT_GE(index, 0) << item.Name << ": " << zip_strerror(za);
    const auto at = static_cast<zip_uint64_t>(index);
    // Entries not marked Stored keep libzip's default compression; the 0 in the other branch just
    // lets the assertion pass.
    ASSERT_EQ(item.Stored ? zip_set_file_compression(za, at, ZIP_CM_STORE, 0) : 0, 0);
    if (item.UnixMode) {
      // A zip entry keeps its unix mode in the upper 16 bits of the external attributes. Mode
      // 0100644 is 0x81A4, so it is stored as 0x81A40000. Entries without a mode keep the
      // attributes libzip gives them.
      ASSERT_EQ(zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                 static_cast<zip_uint32_t>(*item.UnixMode) << 16),
                0);
    }
  }
  // The archive file is written at this point, not as the entries are added, so a failure to read
  // a source or write the disk shows up here.
  ASSERT_EQ(zip_close(za), 0);
}

std::string ReadText(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  return std::string(bytes.begin(), bytes.end());
}

// Uses lstat, which looks at the entry itself instead of following it, so a link whose destination
// is missing still counts as a link. A path that does not exist gives false.
bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

class ZipArchiveTest : public ::testing::Test {
 protected:
  // Must stay the first member: the paths below are built from it in order of declaration, and it
  // is destroyed after them. The target is only a name at this point, while the outside folder
  // exists from the start.
  test::TempFolder tmp;
  std::string archive = tmp.Path() + "Package.zip";
  std::string target = tmp.Path() + "tree/Stadiums/";
  std::string outside = tmp.Sub("outside");
  ZipArchive zip;
};

TEST_F(ZipArchiveTest, ExtractsFilesAndFoldersIntoTheTarget) {
  BuildZip(archive, {{"Field.jpg", "grass", std::nullopt},
                     {"night/", "", std::nullopt},
                     {"night/Dome.jpg", "roof", 0100644u},
                     {"deep/er/Snow.jpg", "white", std::nullopt}});
  // Four entries give a count of 3, because the folder entry "night/" is not counted as a file.
  // "deep/er/" has no entry of its own, so its folders have to be made for the file inside it.
  const auto r = zip.ExtractAll(archive, target);
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.FilesExtracted, 3);
  EXPECT_EQ(ReadText(target + "Field.jpg"), "grass");
  EXPECT_EQ(ReadText(target + "night/Dome.jpg"), "roof");
  EXPECT_EQ(ReadText(target + "deep/er/Snow.jpg"), "white");
  EXPECT_EQ(ListFolder(target), (std::vector<std::string>{"Field.jpg", "deep", "night"}));  // no temporary left
}

TEST_F(ZipArchiveTest, MissingOrDamagedArchiveIsReportedAndChangesNothing) {
  // Nothing has been written at the archive path yet, so this is the missing file; not even the
  // target folder may appear.
  auto r = zip.ExtractAll(archive, target);
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Message.find("Package.zip"), std::string::npos) << r.Message;
  EXPECT_FALSE(FolderExists(target));

  BuildZip(archive, {{"a.jpg", std::string(5000, 'x'), std::nullopt}});
  auto bytes = ReadWholeFile(archive);
  // A zip's directory stands at the end of the file, so cutting off the second half removes it and
  // the entries can no longer be located.
  bytes.resize(bytes.size() / 2);
  ReplaceFile(archive, bytes);
  r = zip.ExtractAll(archive, target);
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(r.Message.empty());
}

TEST_F(ZipArchiveTest, RefusesEveryNameThatCouldLeaveTheTarget) {
  // Covers parent steps, absolute paths, drive letters, backslashes, and empty or "." parts. From
  // the target, "a/../../escape.txt" goes into "a", back to "Stadiums" and up to "tree", one
  // folder too high. Names such as "a//b.txt" would stay inside and are refused all the same.
  const std::vector<std::string> badNames = {
      "../escape.txt", "/abs.txt",     "a/../../escape.txt", "..",       "C:evil.txt",   "C:/evil.txt",
      "a\\..\\..\\x",  "..\\x.txt",    "a//b.txt",           "./x.txt",  "a/./b.txt",
  };
  for (const auto& bad : badNames) {
    SCOPED_TRACE(bad);
    // A harmless entry first: a refused archive writes nothing at all.
    BuildZip(archive, {{"good.jpg", "ok", std::nullopt}, {bad, "evil", std::nullopt}});
    const auto r = zip.ExtractAll(archive, target);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.FilesExtracted, 0);
    EXPECT_NE(r.Message.find("nothing was extracted"), std::string::npos) << r.Message;
    EXPECT_FALSE(FolderExists(target));
    // The exact listing shows that neither "tree" nor a temporary folder was made. All names share
    // one temporary folder, so anything left by an earlier pass would show up here too.
    EXPECT_EQ(ListFolder(tmp.Path()), (std::vector<std::string>{"Package.zip", "outside"}));
    EXPECT_TRUE(ListFolder(outside).empty());
  }
}

TEST_F(ZipArchiveTest, RefusesLinksAndSpecialFilesByTheirUnixMode) {
  // The type bits are, in order, a symbolic link, a named pipe, a character device and a socket.
  // The ordinary file before each of them must not be written either.
  for (const unsigned mode : {0120777u, 0010644u, 0020644u, 0140644u}) {
    SCOPED_TRACE(mode);
    BuildZip(archive, {{"good.jpg", "ok", std::nullopt}, {"link.jpg", "../outside/victim", mode}});
    const auto r = zip.ExtractAll(archive, target);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(FileExists(target + "good.jpg"));
    EXPECT_FALSE(IsLink(target + "link.jpg"));
  }
}

TEST_F(ZipArchiveTest, NeverWritesThroughALinkAlreadyInTheTarget) {
  ASSERT_TRUE(CreateFolderTree(target));
  ReplaceFile(outside + "victim", std::string_view("safe"));
  ReplaceFile(outside + "hard", std::string_view("safe"));
  ASSERT_EQ(::symlink(outside.c_str(), (target + "sub").c_str()), 0);
  ASSERT_EQ(::symlink((outside + "victim").c_str(), (target + "file.jpg").c_str()), 0);
  // A hard link is a second name for the same file and IsLink cannot tell it apart. Writing into
  // it in place would change "outside/hard" as well, so the contents of both names are compared
  // below.
  ASSERT_EQ(::link((outside + "hard").c_str(), (target + "hard.jpg").c_str()), 0);

  // A file over a link or a hard link replaces the entry in the target, not what it points to.
  BuildZip(archive, {{"file.jpg", "new", std::nullopt}, {"hard.jpg", "new", std::nullopt}});
  auto r = zip.ExtractAll(archive, target);
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_FALSE(IsLink(target + "file.jpg"));
  EXPECT_EQ(ReadText(target + "file.jpg"), "new");
  EXPECT_EQ(ReadText(target + "hard.jpg"), "new");
  EXPECT_EQ(ReadText(outside + "victim"), "safe");
  EXPECT_EQ(ReadText(outside + "hard"), "safe");

  // A folder that is a link is never entered.
  BuildZip(archive, {{"sub/planted.jpg", "evil", std::nullopt}});
  // This entry passes through "sub", which leads to the outside folder; a write that followed it
  // would put "planted.jpg" there.
  r = zip.ExtractAll(archive, target);
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Message.find("link"), std::string::npos) << r.Message;
  EXPECT_FALSE(FileExists(outside + "planted.jpg"));
}

// An archive is unpacked beside the target and moved in only when every entry came out
// whole; one that fails part-way, or unpacks past the limits, leaves the target as it was.
TEST_F(ZipArchiveTest, APackageThatFailsOrPassesTheLimitsLeavesTheTargetAsItWas) {
  struct Case {
    const char* Name;
    std::vector<Item> Items;         // after a good first entry, "a.jpg"
    // Runs once the archive has been written and before the listings are taken, so it may change
    // either the target folder or the zip file.
    void (*Arrange)(const std::string& folder, const std::string& zipPath);
    ArchiveLimits Limits;
    std::string Message;             // the start of the refusal
  };
  const auto nothing = [](const std::string&, const std::string&) {};
  // The two limit cases go just past their limits. "a.jpg" with three more entries makes 4 against
  // 3, the folder "c/" being counted. The 5 bytes of "first" and 1048572 zeros make 1048577, one
  // byte over 1 << 20, though the zeros compress to very little in the archive. The "NIGHT" case
  // shows that names are matched without regard to case.
  const std::vector<Case> cases = {
      {"an entry damaged in the archive",
       {{"b.jpg", std::string(4000, 'y'), std::nullopt, true}},
       [](const std::string&, const std::string& zipPath) {
         // The content is stored uncompressed, so its run of 4000 letters can be found in the
         // file's bytes. Changing one in the middle leaves the headers intact: the archive still
         // opens and "a.jpg" is sound, but the checksum of "b.jpg" no longer matches.
         auto bytes = ReadWholeFile(zipPath);
         const std::string text(bytes.begin(), bytes.end());
         bytes[text.find(std::string(4000, 'y')) + 2000] = 'z';
         ReplaceFile(zipPath, bytes);
       },
       kPackageLimits, "\"b.jpg\" cannot be written: "},
      {"a folder in the way of a file",
       {{"b.jpg", "new", std::nullopt}},
       [](const std::string& folder, const std::string&) { ASSERT_TRUE(CreateFolderTree(folder + "b.jpg")); },
       kPackageLimits, "\"b.jpg\" cannot be written: a folder of that name is in the way"},
      {"a file in the way of a folder",
       {{"night/Dome.jpg", "roof", std::nullopt}},
       [](const std::string& folder, const std::string&) { ReplaceFile(folder + "NIGHT", std::string_view("x")); },
       kPackageLimits, "The folder \"night\" cannot be made: a file of that name is in the way"},
      {"more entries than the limit",
       {{"b.jpg", "b", std::nullopt}, {"c/", "", std::nullopt}, {"c/d.jpg", "d", std::nullopt}},
       nothing, {3, 1 << 20}, "The archive \"Package.zip\" holds more than 3 entries; nothing was extracted."},
      {"more bytes than the limit",
       {{"b.jpg", std::string((1 << 20) - 4, '\0'), std::nullopt}},
       nothing, {100, 1 << 20}, "The archive \"Package.zip\" unpacks to more than 1 MB; nothing was extracted."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    test::TempFolder root;
    const std::string tree = root.Sub("tree");
    const std::string into = tree + "Stadiums/";
    ASSERT_TRUE(CreateFolderTree(into));
    ReplaceFile(into + "Old.jpg", std::string_view("old"));
    std::vector<Item> items = {{"a.jpg", "first", std::nullopt}};
    items.insert(items.end(), c.Items.begin(), c.Items.end());
    const std::string package = root.Path() + "Package.zip";
    BuildZip(package, items);
    c.Arrange(into, package);
    // Listed after Arrange, so the folder or file it put in the way counts as part of the state to
    // be kept.
    const auto treeBefore = ListFolder(tree);
    const auto before = ListFolder(into);

    ZipArchive limited(c.Limits);
    const auto r = limited.ExtractAll(package, into);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.FilesExtracted, 0);
    // Only the start is compared, as some messages go on with a reason that the table leaves out.
    EXPECT_EQ(r.Message.substr(0, c.Message.size()), c.Message) << r.Message;
    EXPECT_EQ(ListFolder(into), before);  // no entry and no unpacking folder left behind
    EXPECT_EQ(ReadText(into + "Old.jpg"), "old");
    // Unpacking happens beside the target, so a leftover folder would show in the parent's listing
    // rather than in the target's.
    EXPECT_EQ(ListFolder(tree), treeBefore);
  }
}

TEST_F(ZipArchiveTest, ReusesTheSpellingOnDiskOfFoldersAndFiles) {
  ASSERT_TRUE(CreateFolderTree(target + "Night"));
  ReplaceFile(target + "Field.JPG", std::string_view("old"));
  BuildZip(archive, {{"night/dome.jpg", "roof", std::nullopt}, {"field.jpg", "new", std::nullopt}});
  const auto r = zip.ExtractAll(archive, target);
  ASSERT_TRUE(r.Ok) << r.Message;
  // With only these two names present, the entries went into what was already there; on a disk
  // that tells case apart, a second spelling would appear as an extra name.
  EXPECT_EQ(ListFolder(target), (std::vector<std::string>{"Field.JPG", "Night"}));
  EXPECT_EQ(ReadText(target + "Field.JPG"), "new");
  EXPECT_EQ(ReadText(target + "Night/dome.jpg"), "roof");
}

TEST_F(ZipArchiveTest, InstallerUnpacksItsPackageIntoTheDataTreeOfTheProgramDrive) {
  auto w = MakeWorld();
  const std::string home = tmp.Sub("home");
  // The home folder stands in for a drive, given without its trailing separator, and the data tree
  // is expected directly below it.
  w->program.DefaultDrive = WithoutTrailingSep(home);
  w->program.ProgramFolder = w->program.CurrentFolder = tmp.Sub("program");
  w->services.Zip = &zip;
  BuildZip(w->program.ProgramFolder + kStadiumPackageArchive, {{"Park.jpg", "grass", std::nullopt}});
  const auto r = InstallStadiumPackage(*w);
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(ReadText(home + "trevalon-data/football/Stadiums/Park.jpg"), "grass");

  // No sound package was written to the program folder, so this install has to fail and name the
  // archive it looked for.
  const auto missing = InstallSoundPackage(*w);
  EXPECT_FALSE(missing.Ok);
  EXPECT_NE(missing.Message.find(kSoundPackageArchive), std::string::npos) << missing.Message;
}

}  // namespace
}  // namespace tf
