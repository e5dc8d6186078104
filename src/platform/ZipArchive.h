#pragma once
// Zip archives over libzip.
//
// Writing: each member is read from a regular file of its own (opened without following a
// link) and stored under its bare name, deflated, with unix mode 0644; the archive is made in
// memory and written as one file replacement (a temporary file beside it, renamed into place),
// so a failed write leaves whatever was there before, and a write stopped part-way (a kill)
// leaves only the program's own hidden temporary file: no league chooser or copy takes it,
// opening a league removes those of its folder, and the next archive written into a folder
// removes those an archive left there (RemoveArchiveLeftovers).
//
// Extraction:
// Every entry name is checked before anything is written: absolute names, "..", drive names,
// backslashes, control characters and empty components are refused, and so are links and
// other special files (by the entry's unix mode), a path that two entries make (a repeat, two
// names that differ only in letter case, a file and a folder of one name) and a file of a
// name the caller refuses; one refused entry refuses the whole archive, and so does an
// archive above the limits (entries, bytes once unpacked, and one file's bytes by its name,
// by the sizes the archive declares and again by the bytes actually read). The entries are
// unpacked into a fresh hidden folder inside the target, and only when every entry unpacked
// whole are they moved into place, so a failure part-way leaves the target as it was. Nothing
// is ever written through a link: each folder is entered with O_NOFOLLOW, a folder of the
// target that is a link refuses the archive before anything moves, and each file is renamed
// over its final name, so an existing link or hard link in the target is replaced, not written
// through. Names that already exist in another letter case keep their spelling on disk.
//
// The work is linear in the entries: the names are checked against one case-folded map, the
// fresh folder needs no look-up, and each folder of the target is listed once.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Services.h"

namespace tf {

// Removes the temporary files that an archive's write stopped part-way left in the folder
// (".<name>.zip.tmp" and eight hex digits, regular files only); nothing else is touched and
// errors are passed over.
void RemoveArchiveLeftovers(const std::string& folder);

struct ArchiveLimits {
  std::uint64_t MaxEntries;  // files and folders
  std::uint64_t MaxBytes;    // all files once unpacked
};

// Far above any add-on package (a few thousand pictures or sounds, some hundreds of MB), far
// below what would fill a disk: an archive that unpacks past them is refused whole.
inline constexpr ArchiveLimits kPackageLimits{100'000, std::uint64_t{2} << 30};

class ZipArchive final : public Archive {
 public:
  explicit ZipArchive(ArchiveLimits limits = kPackageLimits) : limits_(limits) {}
  Result ExtractAll(const std::string& archivePath, const std::string& targetFolder) override;
  Result ExtractAllWithin(const std::string& archivePath, const std::string& targetFolder,
                          const Limits& limits) override;
  Result WriteArchive(const std::string& archivePath, const std::vector<Member>& members, bool fixedTimes) override;

 private:
  ArchiveLimits limits_;
};

}  // namespace tf
