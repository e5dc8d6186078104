/*
 * Loads the whole file into memory at construction, so puts change only the image until Commit
 * replaces the file.
 */
#include "data/RecordRewrite.h"

#include <utility>

namespace tf {

RecordRewrite::RecordRewrite(std::string path, std::size_t recordLength)
    : path_(std::move(path)), image_(recordLength) {
  const auto old = ReadWholeFile(path_);
  if (!old.empty()) image_.PutBytes(1, old.data(), old.size());
}

void RecordRewrite::Commit() const { ReplaceFile(path_, image_.Bytes()); }

}  // namespace tf
