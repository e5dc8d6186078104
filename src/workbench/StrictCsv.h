#pragma once
// The workbench's reader of outside comma-separated files (the supplier's, the college and
// schedule files). Every such file is outside input: it is read whole and checked line by line
// before any tool changes anything. A line holds exactly the fields its format gives (a quoted
// field may hold commas and doubled quotes; the blanks around a field are dropped), each field
// at most the format's length, and no control character; a blank line holds no record. The
// first line that fails is reported with the file's name and its line number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

inline constexpr std::uint64_t kMaxOutsideFileBytes = std::uint64_t{64} << 20;

struct CsvRow {
  long Line = 0;  // 1-based line number in the file
  std::vector<std::string> Fields;
};

struct CsvRead {
  bool Ok = false;
  std::vector<CsvRow> Rows;  // the data lines, the header lines left out
  std::string Error;         // "<file> line <n>: <what is wrong>" when not Ok
};

struct CsvFormat {
  std::size_t Fields = 0;        // fields on every line, the header too
  std::size_t HeaderLines = 0;   // lines dropped at the start (checked for their count)
  std::size_t MaxFieldLength = 64;
};

// Reads the text of a file named `fileName` (for the messages).
CsvRead ReadStrictCsv(std::string_view text, const std::string& fileName, const CsvFormat& format);
// Reads a file; a missing or unreadable file, or one above kMaxOutsideFileBytes, is refused.
CsvRead ReadStrictCsvFile(const std::string& path, const CsvFormat& format);

// A whole number from lo to hi written as digits (a sign allowed), or nothing.
std::optional<long> WholeNumber(std::string_view field, long lo, long hi);
// The message of a bad field of a row.
std::string FieldError(const std::string& fileName, const CsvRow& row, std::size_t field, const std::string& what);

}  // namespace tf
