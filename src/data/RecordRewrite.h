#pragma once
// Rewrites records of a random-access file as one whole-file replacement: the new image
// starts from the file as it stands, the records put are laid over it, and the result goes
// to a temporary file that is renamed over the old one. Bytes no record covers (the unused
// tail of each record, records past the last one written) keep their old values, as they do
// when records are written into the file in place; new space is zero.

#include <cstddef>
#include <string>

#include "support/RecordIO.h"

namespace tf {

class RecordRewrite {
 public:
  // Reads the current file (a missing file starts empty). Throws IoError.
  RecordRewrite(std::string path, std::size_t recordLength);

  template <typename R>
  void Put(long recordNumber, const R& rec) {
    image_.Put(recordNumber, rec);
  }
  void PutBytes(long recordNumber, const void* src, std::size_t n) { image_.PutBytes(recordNumber, src, n); }

  // Replaces the file with the image. Throws IoError; the old file then stays as it was.
  void Commit() const;

 private:
  std::string path_;
  RecordImageBuilder image_;
};

}  // namespace tf
