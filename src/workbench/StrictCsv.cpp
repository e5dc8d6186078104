/*
 * Turns outside comma-separated text into rows of strings, stopping at the first line that breaks
 * the format. ReadStrictCsvFile checks the file and reads its bytes, ReadStrictCsv cuts them into
 * lines, and SplitLine cuts a line into fields. Failures come back as text in CsvRead::Error, not
 * as exceptions. WholeNumber and FieldError serve the importers, which check the meaning of the
 * fields afterwards.
 */
#include "workbench/StrictCsv.h"

#include <charconv>

#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string LineError(const std::string& fileName, long line, const std::string& what) {
  return fileName + " line " + std::to_string(line) + ": " + what;
}

// Splits one line into fields; false with `what` set when the line is malformed.
bool SplitLine(std::string_view line, std::vector<std::string>& fields, std::string& what) {
  fields.clear();
  std::size_t i = 0;
  // One field per pass. A comma at the end of the line leads to one more pass, so "a," gives two
  // fields, the second empty.
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    std::string field;
    if (i < line.size() && line[i] == '"') {
      ++i;
      for (;;) {
        if (i >= line.size()) {
          what = "a quoted field is not closed";
          return false;
        }
        if (line[i] == '"') {
          // A doubled quote stands for one quote character: "a""b" in quotes is read as a"b. A
          // single one closes the field.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
      while (i < line.size() && IsBlank(line[i])) ++i;
      if (i < line.size() && line[i] != ',') {
        what = "text after a quoted field";
        return false;
      }
    } else {
      const std::size_t start = i;
      while (i < line.size() && line[i] != ',') ++i;
      // Blanks before the comma are dropped here; inside quotes they are kept.
      std::size_t end = i;
      while (end > start && IsBlank(line[end - 1])) --end;
      field.assign(line.substr(start, end - start));
    }
    fields.push_back(std::move(field));
    if (i >= line.size()) return true;
    ++i;  // the comma
  }
}

}  // namespace

// After an error, Rows may still hold the lines read before it, so callers test Ok first.
CsvRead ReadStrictCsv(std::string_view text, const std::string& fileName, const CsvFormat& format) {
  CsvRead read;
  long lineNumber = 0;
  std::size_t headers = 0;
  std::size_t pos = 0;
  std::vector<std::string> fields;
  std::string what;
  // Lines are cut at the newline before quotes are looked at, so a quoted field cannot run over
  // two lines: its first line fails as not closed.
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // The last line may lack its newline; pos then passes the end of the text and the loop stops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    // Drops the carriage return of a CRLF ending, which the control character check below would
    // otherwise refuse.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    bool blank = true;
    for (char c : line) {
      // Without the cast, bytes from 128 up would be negative where char is signed and would be
      // refused as control characters.
      if (static_cast<unsigned char>(c) < 32 && c != '\t') {
        read.Error = LineError(fileName, lineNumber, "a control character");
        return read;
      }
      if (!IsBlank(c)) blank = false;
    }
    // A blank line has already been counted, so reported line numbers match the file, but it does
    // not count as a header.
    if (blank) continue;
    if (!SplitLine(line, fields, what)) {
      read.Error = LineError(fileName, lineNumber, what);
      return read;
    }
    if (fields.size() != format.Fields) {
      read.Error = LineError(fileName, lineNumber,
                             std::to_string(fields.size()) + " fields, " + std::to_string(format.Fields) + " expected");
      return read;
    }
    for (std::size_t f = 0; f < fields.size(); ++f) {
      if (fields[f].size() > format.MaxFieldLength) {
        read.Error = LineError(fileName, lineNumber,
                               "field " + std::to_string(f + 1) + " is longer than " +
                                   std::to_string(format.MaxFieldLength) + " characters");
        return read;
      }
    }
    // Header lines are dropped after the checks above, so they need the right field count and
    // lengths too.
    if (headers < format.HeaderLines) {
      ++headers;
      continue;
    }
    read.Rows.push_back({lineNumber, fields});
  }
  if (headers < format.HeaderLines) {
    read.Error = fileName + ": the header line is missing";
    return read;
  }
  read.Ok = true;
  return read;
}

CsvRead ReadStrictCsvFile(const std::string& path, const CsvFormat& format) {
  const std::string name = LastComponent(path);
  CsvRead refused;
  if (!FileExists(path)) {
    refused.Error = name + ": the file is missing";
    return refused;
  }
  // Tested before reading, so that an oversized file is never brought into memory.
  if (FileLengthOrZero(path) > kMaxOutsideFileBytes) {
    refused.Error = name + ": the file is too large";
    return refused;
  }
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadWholeFile(path);
  } catch (const std::exception&) {
    refused.Error = name + ": the file cannot be read";
    return refused;
  }
  // The view points into bytes, which lives until the call returns; the rows own copies of their
  // text.
  return ReadStrictCsv(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name, format);
}

std::optional<long> WholeNumber(std::string_view field, long lo, long hi) {
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is removed first.
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  long value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // Parsing must reach the end of the field: "7.5" stops at the point and is refused. A number too
  // large for long sets ec.
  if (field.empty() || ec != std::errc() || end != field.data() + field.size() || value < lo || value > hi)
    return std::nullopt;
  return value;
}

// The field index counts from 0 and the message from 1, so index 0 is reported as "field 1".
std::string FieldError(const std::string& fileName, const CsvRow& row, std::size_t field, const std::string& what) {
  return LineError(fileName, row.Line, "field " + std::to_string(field + 1) + " " + what);
}

}  // namespace tf
