/*
 * Reads and writes comma-separated text held wholly in memory. The reader loads its text once and
 * moves one position forward through it; item, number and line reads share that position, so calls
 * must follow the layout of the data. The writer gathers statements in a string, and nothing
 * reaches the disk until the save replaces the file.
 */
#include "support/SeqFile.h"

#include <cmath>

#include <fmt/format.h>

#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

SeqReader SeqReader::FromFile(const std::string& path) {
  SeqReader r;
  r.exists_ = FileExists(path);
  const auto bytes = ReadWholeFile(path);
  r.text_.assign(bytes.begin(), bytes.end());
  return r;
}

void SeqReader::SkipBlanks() {
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

bool SeqReader::AtEnd() const {
  // Looks ahead without moving the position, so a loop can test it before each read. The character
  // 0x1A, the old DOS end-of-file mark, counts as blank here.
  for (std::size_t i = pos_; i < text_.size(); ++i)
    if (!IsBlank(text_[i]) && !IsLineEnd(text_[i]) && text_[i] != '\x1a') return false;
  return true;
}

// Takes one item and exactly one delimiter, leaving the position at the next item. From `"A,B" ,7`
// the first call returns A,B, skips the blank and takes the comma; the second returns 7.
std::string SeqReader::ReadItem() {
  SkipBlanks();
  std::string item;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    ++pos_;
    const std::size_t close = text_.find('"', pos_);
    // Without a closing quote the item runs to the end of the text, line ends included.
    const std::size_t end = close == std::string::npos ? text_.size() : close;
    item = text_.substr(pos_, end - pos_);
    pos_ = close == std::string::npos ? text_.size() : close + 1;
    // Anything between the closing quote and the delimiter is dropped.
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    item = text_.substr(start, pos_ - start);
    while (!item.empty() && IsBlank(item.back())) item.pop_back();
  }
  // Consume one delimiter: a comma, or a line end (CRLF, CR or LF).
  if (pos_ < text_.size()) {
    if (text_[pos_] == ',') {
      ++pos_;
    } else if (text_[pos_] == '\r') {
      ++pos_;
      // CRLF must go as one delimiter, or the LF left behind would read as an extra empty item.
      if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else if (text_[pos_] == '\n') {
      ++pos_;
    }
  }
  return item;
}

double SeqReader::ReadNumber() { return Val(ReadItem()); }

// After an item that ended its line, this returns the following line, since the item read already
// took the line end.
std::string SeqReader::ReadLine() {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
  std::string line = text_.substr(start, pos_ - start);
  if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  return line;
}

std::string PlainNumber(double value) {
  if (value == 0) return "0";
  // The bound keeps the cast within long long; NaN and infinities fail this test and go to the
  // general format.
  if (std::nearbyint(value) == value && std::fabs(value) < 1e15) return fmt::format("{}", static_cast<long long>(value));
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives 0.3.
  std::string s = fmt::format("{:.15g}", value);
  return s;
}

void SeqWriter::Write(std::initializer_list<Item> items) {
  bool first = true;
  for (const auto& item : items) {
    if (!first) text_.push_back(',');
    first = false;
    if (item.Quoted()) text_.push_back('"');
    text_ += item.Text();
    if (item.Quoted()) text_.push_back('"');
  }
  text_ += "\r\n";
}

void SeqWriter::PrintLine(std::string_view text) {
  text_.append(text);
  text_ += "\r\n";
}

void SeqWriter::SaveTo(const std::string& path) const { ReplaceFile(path, std::string_view(text_)); }

}  // namespace tf
