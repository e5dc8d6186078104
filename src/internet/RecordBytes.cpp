/*
 * Turns the fixed-offset fields of a message into checked values and back into bytes. On the
 * reading side the fields go through Byte or Raw, which test the offset against the message and
 * end in Fault, while a value that breaks its field's rule ends in Refuse. That throws
 * MessageRefused, which Session::Received catches to drop the connection. The writer fills a
 * buffer whose size is set at construction, low byte first, so its numbers read back through the
 * matching reader methods.
 */
#include "internet/RecordBytes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "support/Fault.h"

namespace tf::net {

namespace {

// Every character of the single-byte code page but the control characters: below the blank,
// delete, and the five bytes the code page leaves undefined (which stand for the controls of
// their value).
bool Printable(unsigned char c) {
  // Session.cpp's WithoutControls blanks this same set of bytes before chat is sent, so the two
  // lists must stay in step or a peer would refuse ordinary chat.
  return c >= 0x20 && c != 0x7f && c != 0x81 && c != 0x8d && c != 0x8f && c != 0x90 && c != 0x9d;
}

}  // namespace

// Never returns: callers such as Code go on to use the value right after it without another test.
void RecordReader::Refuse(std::string_view what) const {
  throw MessageRefused("The opponent's " + std::string(kind_) + " message was refused: " + std::string(what) + ".");
}

int RecordReader::Byte(int offset) const {
  if (offset < 0 || static_cast<std::size_t>(offset) >= bytes_.size()) Fault("message field past its end");
  // Going through unsigned char keeps 0xff at 255; as a negative char it would fill the upper bits
  // when Int16 combines two bytes.
  return static_cast<unsigned char>(bytes_[static_cast<std::size_t>(offset)]);
}

int RecordReader::Byte(int offset, int lo, int hi, std::string_view what) const {
  const int v = Byte(offset);
  if (v < lo || v > hi) Refuse(std::string(what) + " " + std::to_string(v) + " is out of range");
  return v;
}

int RecordReader::Int16(int offset) const {
  // The sign appears only in the cast back to 16 bits: bytes FE FF make 0xFFFE, returned as -2.
  const auto v = static_cast<std::uint16_t>(Byte(offset) | (Byte(offset + 1) << 8));
  return static_cast<std::int16_t>(v);
}

int RecordReader::Int16(int offset, int lo, int hi, std::string_view what) const {
  const int v = Int16(offset);
  if (v < lo || v > hi) Refuse(std::string(what) + " " + std::to_string(v) + " is out of range");
  return v;
}

long RecordReader::Int32(int offset, long lo, long hi, std::string_view what) const {
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<std::uint32_t>(Byte(offset + i));
  const long v = static_cast<std::int32_t>(bits);
  if (v < lo || v > hi) Refuse(std::string(what) + " " + std::to_string(v) + " is out of range");
  return v;
}

std::string RecordReader::Raw(int offset, int width) const {
  if (offset < 0 || width < 0 || static_cast<std::size_t>(offset + width) > bytes_.size()) {
    Fault("message field past its end");
  }
  return std::string(bytes_.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(width)));
}

namespace {

std::string Checked(const RecordReader& r, std::string s, std::string_view what, bool lines) {
  // The check runs before the trim and covers the whole width, so a zero byte used as padding is
  // refused. Leading blanks stay.
  for (char c : s) {
    if (!Printable(static_cast<unsigned char>(c)) && !(lines && c == '\r')) {
      r.Refuse(std::string(what) + " holds a control character");
    }
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

std::string RecordReader::Text(int offset, int width, std::string_view what) const {
  return Checked(*this, Raw(offset, width), what, false);
}

std::string RecordReader::Lines(int offset, int width, std::string_view what) const {
  return Checked(*this, Raw(offset, width), what, true);
}

ShortCode RecordReader::Code(std::string_view text, std::string_view what) const {
  const auto code = ShortCode::FromText(text);
  if (!code) Refuse(std::string(what) + " is longer than 8 characters");
  return *code;
}

char RecordReader::Letter(int offset, std::string_view allowed, std::string_view what) const {
  const char c = static_cast<char>(Byte(offset));
  if (allowed.find(c) == std::string_view::npos) Refuse(std::string(what) + " is not one of \"" + std::string(allowed) + "\"");
  return c;
}

int RecordReader::Number(int offset, int width, int lo, int hi, std::string_view what) const {
  const std::string s = Raw(offset, width);
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  long v = 0;
  bool digits = false;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    digits = true;
    // The cap stops a long run of digits from overflowing: "12345678" ends as 1000000, which is
    // still refused as long as hi is below that.
    v = std::min(v * 10 + (s[i] - '0'), 1000000L);
  }
  // Only blanks may follow the digits, so "7 " is 7 while "7 3" and "-1" are refused.
  for (; i < s.size(); ++i) {
    if (s[i] != ' ') Refuse(std::string(what) + " is not a number");
  }
  if (!digits) v = 0;
  // A blank field arrives here as 0 and is refused if lo is above 0.
  if (v < lo || v > hi) Refuse(std::string(what) + " " + std::to_string(v) + " is out of range");
  return static_cast<int>(v);
}

double RecordReader::Double(int offset, double lo, double hi, std::string_view what) const {
  const std::string bytes = Raw(offset, 8);
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
  double v;
  std::memcpy(&v, &bits, sizeof v);
  // NaN compares false with both bounds, so the range test alone would let it through.
  if (!std::isfinite(v) || v < lo || v > hi) Refuse(std::string(what) + " is out of range");
  return v;
}

void RecordWriter::Double(int offset, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) Byte(offset + i, static_cast<int>((bits >> (8 * i)) & 0xff));
}

void RecordWriter::Byte(int offset, int value) {
  // Only the low 8 bits are kept, so 256 is stored as 0. An offset outside the buffer, negative
  // ones included, makes at() throw std::out_of_range.
  bytes_.at(static_cast<std::size_t>(offset)) = static_cast<char>(static_cast<unsigned char>(value & 0xff));
}

void RecordWriter::Int16(int offset, int value) {
  Byte(offset, value & 0xff);
  Byte(offset + 1, (value >> 8) & 0xff);
}

void RecordWriter::Int32(int offset, long value) {
  // The unsigned copy holds the two's complement pattern, so -2 goes out as FE FF FF FF.
  const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
  for (int i = 0; i < 4; ++i) Byte(offset + i, static_cast<int>((bits >> (8 * i)) & 0xff));
}

void RecordWriter::Bytes(std::initializer_list<std::pair<int, long>> fields) {
  for (const auto& [offset, value] : fields) Byte(offset, static_cast<int>(value & 0xff));
}

void RecordWriter::Text(int offset, int width, std::string_view text) {
  for (int i = 0; i < width; ++i) {
    bytes_.at(static_cast<std::size_t>(offset + i)) = i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' ';
  }
}

}  // namespace tf::net
