#pragma once
// Zip extraction over libzip.
//
// Every entry name is checked before anything is written: absolute names, "..", drive names,
// backslashes, control characters and empty components are refused, and so are links and
// other special files (by the entry's unix mode); one refused entry refuses the whole
// archive. Files are written below the target folder only, component by component, never
// through a link found there: each folder is entered with O_NOFOLLOW and each file is written
// to a fresh temporary name and renamed into place, so an existing link or hard link in the
// target is replaced, not written through. Names that already exist in another letter case
// keep their spelling on disk.

#include <string>

#include "model/Services.h"

namespace tf {

class ZipArchive final : public Archive {
 public:
  Result ExtractAll(const std::string& archivePath, const std::string& targetFolder) override;
};

}  // namespace tf
