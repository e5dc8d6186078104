#include "data/Setup.h"

#include <fmt/format.h>

#include "data/Folders.h"
#include "support/RecordIO.h"

namespace tf {

std::string SetupFileName(const World& w) { return fmt::format("FbSetup{}.dat", w.program.EditionYear); }

void SaveSetup(World& w) {
  try {
    RecordImageBuilder image(kSetupRecordLength, 1);
    image.Put(1, w.program.BBsetup);
    ReplaceFile(InCurrentFolder(w, SetupFileName(w)), image.Bytes());
  } catch (const IoError&) {
    // Saving preferences never stops the program; the old file stays.
  }
}

}  // namespace tf
