#pragma once
// Reading and writing the fields of a message by offset: bytes, little-endian 16-bit signed
// numbers and blank-padded text. The reader checks each field as it reads it and throws
// MessageRefused naming the field when it is out of its range, so a message is decoded whole
// and checked before anything of it is applied.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/ShortCode.h"

namespace tf::net {

// A received message that fails a check: the session closes the connection and tells the
// person the reason. Nothing of the message has been applied.
class MessageRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RecordReader {
 public:
  RecordReader(std::string_view kind, std::string_view bytes) : kind_(kind), bytes_(bytes) {}

  int Byte(int offset) const;
  // A byte that must lie in lo..hi; `what` names the field in the refusal.
  int Byte(int offset, int lo, int hi, std::string_view what) const;
  int Int16(int offset) const;
  int Int16(int offset, int lo, int hi, std::string_view what) const;
  // A little-endian 32-bit signed number that must lie in lo..hi.
  long Int32(int offset, long lo, long hi, std::string_view what) const;
  // The field's characters as they stand.
  std::string Raw(int offset, int width) const;
  // Text with its trailing blanks removed; every character must be printable (any character
  // of the single-byte code page but its control characters), so no control character reaches
  // the game's state or a window.
  std::string Text(int offset, int width, std::string_view what) const;
  // Text of several lines, each ended by a carriage return (a play's call captions): the same,
  // with the carriage return the one control character taken.
  std::string Lines(int offset, int width, std::string_view what) const;
  // A code of the game state held as a short code: a text (read from a field, maybe trimmed)
  // of more than 8 characters cannot be held and is refused. The second form reads the field.
  ShortCode Code(std::string_view text, std::string_view what) const;
  ShortCode Code(int offset, int width, std::string_view what) const { return Code(Text(offset, width, what), what); }
  // One character that must be one of `allowed`.
  char Letter(int offset, std::string_view allowed, std::string_view what) const;
  // A whole number written as text, read leniently (leading blanks skipped, no digits is 0)
  // but refused outside lo..hi.
  int Number(int offset, int width, int lo, int hi, std::string_view what) const;
  // A little-endian IEEE double that must be a finite number within lo..hi.
  double Double(int offset, double lo, double hi, std::string_view what) const;
  // A record image copied from the message's bytes (record types hold any byte pattern).
  template <typename R>
  R Record(int offset) const {
    R r;
    const std::string bytes = Raw(offset, static_cast<int>(sizeof(R)));
    std::memcpy(&r, bytes.data(), sizeof(R));
    return r;
  }

  [[noreturn]] void Refuse(std::string_view what) const;

 private:
  std::string_view kind_;
  std::string_view bytes_;
};

class RecordWriter {
 public:
  explicit RecordWriter(int size) : bytes_(static_cast<std::size_t>(size), '\0') {}
  void Byte(int offset, int value);
  void Int16(int offset, int value);
  void Int32(int offset, long value);
  // Several one-byte fields at once, as Byte writes each: (offset, value) pairs.
  void Bytes(std::initializer_list<std::pair<int, long>> fields);
  // Blank-padded (or cut) to width.
  void Text(int offset, int width, std::string_view text);
  void Double(int offset, double value);
  // A record image at its packed bytes.
  template <typename R>
  void Record(int offset, const R& r) {
    const auto* p = reinterpret_cast<const char*>(&r);
    bytes_.replace(static_cast<std::size_t>(offset), sizeof(R), p, sizeof(R));
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace tf::net
