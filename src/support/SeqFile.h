#pragma once
// Sequential text files as the game's data has them: Windows-1252 text with CRLF line ends,
// holding comma-separated items where texts are enclosed in double quotes.
//
// SeqWriter writes items the way the format writes them (texts quoted, numbers in plain
// decimal notation, items joined by commas, each statement ending its line). SeqReader
// reads them back item by item: an item ends at a comma or a line end; a quoted item runs
// to its closing quote; blanks around an unquoted item are dropped.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tf {

// A number in plain decimal notation as the sequential writer gives it: no leading blank,
// no exponent for ordinary magnitudes, no trailing zeros ("3.3", "405", "-0.25").
std::string PlainNumber(double value);

class SeqReader {
 public:
  SeqReader() = default;
  explicit SeqReader(std::string text) : text_(std::move(text)) {}
  // Reads the whole file; a missing file reads as empty (Exists() tells them apart).
  static SeqReader FromFile(const std::string& path);

  bool Exists() const { return exists_; }
  // True when nothing but blanks and line ends is left.
  bool AtEnd() const;
  // The next item (empty at the end of the file).
  std::string ReadItem();
  // The next item read as a number, as a numeric variable takes it (lenient: "12abc" is 12,
  // a text that is not a number is 0).
  double ReadNumber();
  // The rest of the current line, without its line end.
  std::string ReadLine();

 private:
  void SkipBlanks();
  std::string text_;
  std::size_t pos_ = 0;
  bool exists_ = true;
};

class SeqWriter {
 public:
  // One item of a write statement: a text (written quoted) or a number.
  class Item {
   public:
    Item(std::string_view text) : text_(text), quoted_(true) {}         // NOLINT
    Item(const char* text) : text_(text), quoted_(true) {}              // NOLINT
    Item(const std::string& text) : text_(text), quoted_(true) {}       // NOLINT
    template <typename T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
    Item(T number) : text_(Render(number)), quoted_(false) {}            // NOLINT
    const std::string& Text() const { return text_; }
    bool Quoted() const { return quoted_; }

   private:
    template <typename T>
    static std::string Render(T number) {
      if constexpr (std::is_floating_point_v<T>) return PlainNumber(static_cast<double>(number));
      else return std::to_string(number);
    }
    std::string text_;
    bool quoted_;
  };

  // One statement writing items: texts quoted, numbers plain, commas between, then CRLF.
  void Write(std::initializer_list<Item> items);
  // One statement printing a line of text as it stands, then CRLF.
  void PrintLine(std::string_view text);
  // Text without a line end (for files that hold one unterminated item).
  void PrintRaw(std::string_view text) { text_.append(text); }

  const std::string& Text() const { return text_; }
  // Replaces the file with the text (temporary file and rename). Throws IoError.
  void SaveTo(const std::string& path) const;

 private:
  std::string text_;
};

}  // namespace tf
