#pragma once
// Report text built the way the game's reports have always been printed to a file.
//
// One call of Print or PrintOn is one print statement: its items follow one another
// directly (as items joined by ';'); Zone{} moves to the start of the next print zone (the
// ',' separator; zones are 14 columns wide and start at columns 1, 15, 29, ...); Tab{n}
// moves to column n (columns count from 1), and when the line is already past column n it
// ends the line and continues at column n of the next one; Spc{n} writes n blanks. Texts are
// written as they stand; numbers as Str writes them followed by one blank (" 7 ", "-3 ",
// " .5 "). Print ends the line (CR LF); PrintOn leaves it open, as a statement ending in
// ';' does (or in ',' when its last item is Zone{}).
//
// The writer keeps the current column. The text is Windows-1252 bytes with CRLF line ends.

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

#include "support/Numbers.h"

namespace tf {

// The work file every report command writes in the league folder for the report viewer.
inline constexpr const char* kReportWorkFileName = "TEMPKVX.TXT";

struct Tab {
  long column;
};
struct Spc {
  long count;
};
struct Zone {};

// An item of one print statement. A text item refers to the caller's text, which outlives the
// statement (the argument list of Print or PrintOn); only a number owns the text it prints.
class PrintItem {
 public:
  enum class Kind { Text, Tab, Spc, Zone };

  PrintItem(std::string_view text) : kind_(Kind::Text), view_(text) {}    // NOLINT
  PrintItem(const char* text) : kind_(Kind::Text), view_(text) {}         // NOLINT
  PrintItem(const std::string& text) : kind_(Kind::Text), view_(text) {}  // NOLINT
  PrintItem(Tab t) : kind_(Kind::Tab), amount_(t.column) {}               // NOLINT
  PrintItem(Spc s) : kind_(Kind::Spc), amount_(s.count) {}                // NOLINT
  PrintItem(Zone) : kind_(Kind::Zone) {}                                  // NOLINT
  // Numbers: Str of the value and a trailing blank. (A char is not a number here.)
  template <typename T>
    requires(std::integral<T> || std::floating_point<T>) && (!std::same_as<T, char>) && (!std::same_as<T, bool>)
  PrintItem(T number) : kind_(Kind::Text), owned_(Str(number) + " "), owns_(true) {}  // NOLINT
  template <typename Rep>
  PrintItem(const IntField<Rep>& f) : PrintItem(f.Get()) {}  // NOLINT
  template <typename Rep, typename Bits>
  PrintItem(const FloatField<Rep, Bits>& f) : PrintItem(f.Get()) {}  // NOLINT

  Kind GetKind() const { return kind_; }
  std::string_view Text() const { return owns_ ? std::string_view(owned_) : view_; }
  long Amount() const { return amount_; }

 private:
  Kind kind_;
  std::string_view view_;
  std::string owned_;
  bool owns_ = false;
  long amount_ = 0;
};

class ReportWriter {
 public:
  static constexpr long kZoneWidth = 14;

  ReportWriter() = default;
  // A writer that adds to the text of an existing file (a missing file is empty), as a file
  // opened for append: the column count starts at 1. SaveTo writes the whole text back.
  static ReportWriter ForAppend(const std::string& path);

  // One print statement that ends its line.
  void Print(std::initializer_list<PrintItem> items);
  // One print statement that leaves its line open.
  void PrintOn(std::initializer_list<PrintItem> items);
  // An empty print statement: ends the current line.
  void EndLine() { Print({}); }

  // The column the next character goes to, counting from 1.
  long Column() const { return column_; }
  const std::string& Text() const { return text_; }

  // Replaces the file with the text (temporary file and rename). Throws IoError.
  void SaveTo(const std::string& path) const;

 private:
  void Put(const PrintItem& item);
  void PutText(std::string_view text);
  // n blanks (none for n <= 0), as PutText(Space(n)) without the string.
  void PutBlanks(long n);
  void NewLine();
  std::string text_;
  long column_ = 1;
};

}  // namespace tf
