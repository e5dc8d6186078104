#include "support/Numbers.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "support/Fault.h"

namespace tf {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

// A positive value as `precision` significant decimal digits d0 d1 ... (d0 not 0) and the
// decimal exponent of d0: value = d0.d1d2... x 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal ToDecimal(double positive, int precision) {
  // Written into a buffer on the stack: the readouts format thousands of figures a game.
  fmt::memory_buffer s;
  fmt::format_to(std::back_inserter(s), "{:.{}e}", positive, precision - 1);
  s.push_back('\0');
  Decimal d;
  d.digits.reserve(static_cast<std::size_t>(precision));
  std::size_t i = 0;
  for (; i + 1 < s.size() && s[i] != 'e'; ++i)
    if (s[i] != '.') d.digits.push_back(s[i]);
  d.exponent = std::atoi(s.data() + i + 1);
  return d;
}

std::string StrOf(double v, int precision) {
  if (v == 0) return " 0";
  const char sign = v < 0 ? '-' : ' ';
  if (!std::isfinite(v)) return sign + fmt::format("{}", std::fabs(v));
  Decimal d = ToDecimal(std::fabs(v), precision);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  const int n = static_cast<int>(d.digits.size());
  std::string body;
  if (d.exponent >= precision || d.exponent < -4) {
    body = d.digits.substr(0, 1);
    if (n > 1) body += "." + d.digits.substr(1);
    body += fmt::format("E{}{:02d}", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  } else if (d.exponent >= 0) {
    const int whole = d.exponent + 1;
    body = d.digits.substr(0, static_cast<std::size_t>(std::min(whole, n)));
    if (whole > n) body.append(static_cast<std::size_t>(whole - n), '0');
    if (n > whole) body += "." + d.digits.substr(static_cast<std::size_t>(whole));
  } else {
    body = "." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  }
  return sign + body;
}

// ---- Format ----

// A positive value rounded half away from zero to `decimals` places, on its decimal form of
// `precision` significant digits: the whole digits (none for a value below 1) and exactly
// `decimals` decimal digits.
struct Rounded {
  std::string whole;
  std::string fraction;
};

Rounded RoundAwayFromZero(double positive, int precision, int decimals) {
  Rounded r{"", std::string(static_cast<std::size_t>(decimals), '0')};
  if (positive == 0 || !std::isfinite(positive)) return r;
  Decimal d = ToDecimal(positive, precision);
  int keep = d.exponent + 1 + decimals;  // digits that stay
  if (keep < 0) return r;
  if (keep < precision) {
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
      if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
      } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
        ++keep;
      }
    }
    if (keep == 0) return r;
  } else {
    d.digits.append(static_cast<std::size_t>(keep - precision), '0');
  }
  const int whole = d.exponent + 1;
  if (whole > 0) {
    r.whole = d.digits.substr(0, static_cast<std::size_t>(whole));
    r.fraction = d.digits.substr(static_cast<std::size_t>(whole));
  } else {
    r.fraction = std::string(static_cast<std::size_t>(-whole), '0') + d.digits;
  }
  return r;
}

enum class Tok { Zero, Hash, Point, Comma, Percent, Literal };
struct Token {
  Tok kind;
  std::string text;  // for literals
};

std::vector<std::string_view> SplitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (quoted) {
      if (c == '"') quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '\\') {
      ++i;
    } else if (c == ';') {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

std::vector<Token> Tokenize(std::string_view section) {
  std::vector<Token> tokens;
  bool seenPoint = false;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    switch (c) {
      case '0': tokens.push_back({Tok::Zero, {}}); break;
      case '#': tokens.push_back({Tok::Hash, {}}); break;
      case ',': tokens.push_back({Tok::Comma, {}}); break;
      case '%': tokens.push_back({Tok::Percent, {}}); break;
      case '.':
        tokens.push_back(seenPoint ? Token{Tok::Literal, "."} : Token{Tok::Point, {}});
        seenPoint = true;
        break;
      case '\\':
        if (i + 1 < section.size()) tokens.push_back({Tok::Literal, std::string(1, section[++i])});
        break;
      case '"': {
        const std::size_t close = section.find('"', i + 1);
        const std::size_t end = close == std::string_view::npos ? section.size() : close;
        tokens.push_back({Tok::Literal, std::string(section.substr(i + 1, end - i - 1))});
        i = end;
        break;
      }
      default: tokens.push_back({Tok::Literal, std::string(1, c)}); break;
    }
  }
  return tokens;
}

bool IsPlace(Tok k) { return k == Tok::Zero || k == Tok::Hash; }

std::string FormatSection(double positive, std::string_view section, int precision) {
  const std::vector<Token> tokens = Tokenize(section);
  std::size_t point = tokens.size();
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].kind == Tok::Point) point = i;

  int wholePlaces = 0, minWhole = 0, decimals = 0, minDecimals = 0;
  bool grouping = false, percent = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Tok k = tokens[i].kind;
    if (k == Tok::Percent) percent = true;
    if (i < point) {
      if (IsPlace(k)) {
        ++wholePlaces;
        if (k == Tok::Zero && minWhole == 0) minWhole = 1;
        else if (minWhole > 0) ++minWhole;
      } else if (k == Tok::Comma && wholePlaces > 0) {
        grouping = true;
      }
    } else if (IsPlace(k)) {
      ++decimals;
      if (k == Tok::Zero) minDecimals = decimals;
    }
  }

  Rounded r = RoundAwayFromZero(percent ? positive * 100 : positive, precision, decimals);
  while (static_cast<int>(r.fraction.size()) > minDecimals && r.fraction.back() == '0') r.fraction.pop_back();
  if (static_cast<int>(r.whole.size()) < minWhole)
    r.whole.insert(0, static_cast<std::size_t>(minWhole) - r.whole.size(), '0');

  const int wholeDigits = static_cast<int>(r.whole.size());
  std::string out;
  // Writes the whole digit whose position counted from the right (0 = units) is pos.
  auto putWholeDigit = [&](int pos) {
    out.push_back(r.whole[static_cast<std::size_t>(wholeDigits - 1 - pos)]);
    if (grouping && pos > 0 && pos % 3 == 0) out.push_back(',');
  };
  auto putAllWhole = [&] {
    for (int pos = wholeDigits - 1; pos >= 0; --pos) putWholeDigit(pos);
  };

  int wholePlace = 0, decimalPlace = 0;
  bool seenPlace = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    switch (t.kind) {
      case Tok::Zero:
      case Tok::Hash:
        seenPlace = true;
        if (i < point) {
          // The first place takes every digit the pattern has no room for.
          const int pos = wholePlaces - 1 - wholePlace;
          if (wholePlace == 0)
            for (int p = wholeDigits - 1; p > pos; --p) putWholeDigit(p);
          if (pos < wholeDigits) putWholeDigit(pos);
          ++wholePlace;
        } else {
          if (decimalPlace < static_cast<int>(r.fraction.size())) out.push_back(r.fraction[static_cast<std::size_t>(decimalPlace)]);
          ++decimalPlace;
        }
        break;
      case Tok::Point:
        if (wholePlaces == 0) putAllWhole();
        out.push_back('.');
        break;
      case Tok::Comma:
        if (!seenPlace || i > point) out.push_back(',');
        break;
      case Tok::Percent: out.push_back('%'); break;
      case Tok::Literal: out += t.text; break;
    }
  }
  return out;
}

// The pattern read token by token, section by section: every pattern.
std::string FormatByTokens(double v, std::string_view pattern, int precision) {
  if (std::isnan(v)) v = 0;
  const std::vector<std::string_view> sections = SplitSections(pattern);
  if (v < 0 && sections.size() >= 2 && !sections[1].empty()) return FormatSection(-v, sections[1], precision);
  if (v == 0 && sections.size() >= 3 && !sections[2].empty()) return FormatSection(0, sections[2], precision);
  const std::string body = FormatSection(std::fabs(v), sections[0], precision);
  return v < 0 ? "-" + body : body;
}

// ---- Format's shortcut for plain digit patterns ----
//
// The readouts format thousands of figures a game through patterns of digit places with at
// most a decimal point ("#0.0", "##0", "#.00"). For those the text is the whole digits (at
// least as many as the places from the first '0' on), and with a point, the point and the
// decimals (trailing zeros dropped down to the last '0' place): no tokens, sections or
// decimal strings are needed.

struct PlainPattern {
  int minWhole = 0;
  bool point = false;
  int decimals = 0;
  int minDecimals = 0;
};

bool IsPlaceChar(char c) { return c == '#' || c == '0'; }

// Whether the pattern is only digit places around at most one point.
bool ReadPlainPattern(std::string_view s, PlainPattern& p) {
  std::size_t i = 0;
  bool zeroSeen = false;
  for (; i < s.size() && IsPlaceChar(s[i]); ++i) {
    zeroSeen = zeroSeen || s[i] == '0';
    if (zeroSeen) ++p.minWhole;
  }
  if (i < s.size() && s[i] == '.') {
    p.point = true;
    for (++i; i < s.size() && IsPlaceChar(s[i]); ++i) {
      ++p.decimals;
      if (s[i] == '0') p.minDecimals = p.decimals;
    }
  }
  return !s.empty() && i == s.size();
}

constexpr std::array<double, 10> kPowersOfTen = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr std::array<std::uint64_t, 10> kWholePowersOfTen = {1,      10,      100,      1000,      10000,
                                                             100000, 1000000, 10000000, 100000000, 1000000000};

// The value times 10^decimals rounded half away from zero, when that is sure to be what
// rounding its 15-digit decimal form gives: the scaled value stays below 10^9, so the 15-digit
// form lies within 5e-7 of it and the product's own error within 6e-8, and the scaled value's
// fraction is not within 1e-5 of a half. A fraction of exactly a half means the value is
// within its 15-digit step of the half, whose decimal form then ends in that 5: it rounds up.
// False when the general path must decide (near a half, large, infinite).
bool RoundPlain(double positive, int decimals, std::uint64_t& scaled) {
  if (decimals >= static_cast<int>(kPowersOfTen.size())) return false;
  const double y = positive * kPowersOfTen[static_cast<std::size_t>(decimals)];
  if (!(y < 1e9)) return false;
  const double whole = std::floor(y);
  const double fraction = y - whole;  // exact
  if (fraction != 0.5 && std::fabs(fraction - 0.5) < 1e-5) return false;
  scaled = static_cast<std::uint64_t>(whole) + (fraction >= 0.5 ? 1u : 0u);
  return true;
}

// Writes n in decimal, at least `atLeast` digits (zeros in front), ending before `end`;
// returns where the digits start. Zero with no digits asked writes nothing.
char* PutDigits(char* end, std::uint64_t n, int atLeast) {
  char* p = end;
  for (; n != 0 || atLeast > 0; n /= 10, --atLeast) *--p = static_cast<char>('0' + n % 10);
  return p;
}

// The shortcut, appended to `out`; false (nothing appended) when the pattern is not plain or
// the rounding needs the general path.
bool FormatPlain(double v, std::string_view pattern, std::string& out) {
  PlainPattern p;
  if (!ReadPlainPattern(pattern, p)) return false;
  std::uint64_t scaled = 0;
  if (!RoundPlain(std::fabs(v), p.decimals, scaled)) return false;
  const std::uint64_t unit = kWholePowersOfTen[static_cast<std::size_t>(p.decimals)];
  // At most 10 digits of the scaled value, padded by at most the pattern's places.
  char buffer[48];
  char* const end = buffer + sizeof buffer;
  char* const wholeEnd = end - p.decimals - 1;
  const int maxPlaces = static_cast<int>(sizeof buffer) - p.decimals - 12;
  if (p.minWhole > maxPlaces) return false;
  char* first = PutDigits(wholeEnd, scaled / unit, p.minWhole);
  if (v < 0) *--first = '-';
  char* last = wholeEnd;
  if (p.point) {
    *last++ = '.';
    PutDigits(end, scaled % unit, p.decimals);
    last = end;
    const char* keepTo = wholeEnd + 1 + p.minDecimals;
    while (last > keepTo && last[-1] == '0') --last;
  }
  out.append(first, last);
  return true;
}

std::string FormatWith(double v, std::string_view pattern, int precision) {
  if (precision != kDoubleDigits) return FormatByTokens(v, pattern, precision);
  std::string out;
  AppendFormat(out, v, pattern);
  return out;
}


bool IsDigit(char c) { return c >= '0' && c <= '9'; }

double ParseDecimal(const std::string& text) {
  double value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const bool negative = first != last && *first == '-';
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec == std::errc::result_out_of_range) {
    // Too large saturates at the Double limit; too small is 0.
    const std::size_t e = text.find('e');
    const bool tiny = e != std::string::npos && e + 1 < text.size() && text[e + 1] == '-';
    if (tiny) return 0.0;
    return negative ? -DBL_MAX : DBL_MAX;
  }
  (void)ptr;
  return value;
}

// Reads a decimal number from s at position i: a sign, digits with one decimal point, and
// an exponent introduced by E or D when digits follow it. `listed` also takes what a listed
// figure may hold: a currency sign after the sign and thousands separators after the first
// digit. Gives the number as from_chars reads it, or nothing when there is no digit; i ends
// after what was read.
std::optional<std::string> ScanDecimal(std::string_view s, std::size_t& i, bool listed) {
  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') number.push_back('-');
    ++i;
  }
  if (listed && i < s.size() && s[i] == '$') ++i;
  bool anyDigit = false;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      number.push_back(s[i]);
      anyDigit = true;
    } else if (!(listed && s[i] == ',' && anyDigit)) {
      break;
    }
  }
  if (i < s.size() && s[i] == '.') {
    number.push_back('.');
    for (++i; i < s.size() && IsDigit(s[i]); ++i) {
      number.push_back(s[i]);
      anyDigit = true;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      if (s[j] == '-') exponent.push_back('-');
      ++j;
    }
    const std::size_t digitsFrom = j;
    for (; j < s.size() && IsDigit(s[j]); ++j) exponent.push_back(s[j]);
    if (j > digitsFrom) {
      number += exponent;
      i = j;
    }
  }
  return number;
}

}  // namespace

double RoundToDecimals(double v, int digits) {
  if (digits < 0) Fault("Round with a negative number of decimals");
  if (digits == 0) return std::nearbyint(v);
  const double scale = std::pow(10.0, digits);
  return std::nearbyint(v * scale) / scale;
}

std::string Str(double v) { return StrOf(v, kDoubleDigits); }
std::string Str(float v) { return StrOf(static_cast<double>(v), kSingleDigits); }

std::string Format(double v, std::string_view pattern) { return FormatWith(v, pattern, kDoubleDigits); }
void AppendFormat(std::string& out, double v, std::string_view pattern) {
  if (std::isnan(v)) v = 0;
  if (!FormatPlain(v, pattern, out)) out += FormatByTokens(v, pattern, kDoubleDigits);
}

std::string FormatGeneral(double v, std::string_view pattern) { return FormatByTokens(v, pattern, kDoubleDigits); }
std::string Format(float v, std::string_view pattern) {
  return FormatWith(static_cast<double>(v), pattern, kSingleDigits);
}

double Val(std::string_view text) {
  std::string s;
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
  std::size_t i = 0;

  if (!s.empty() && s[0] == '&') {
    if (s.size() < 2) return 0;
    const char radixLetter = static_cast<char>(s[1] | 0x20);
    const unsigned radix = radixLetter == 'h' ? 16u : (radixLetter == 'o' ? 8u : 0u);
    if (radix == 0) return 0;
    std::uint64_t value = 0;
    bool any = false;
    for (i = 2; i < s.size(); ++i) {
      const char c = static_cast<char>(s[i] | 0x20);
      unsigned digit;
      if (IsDigit(c)) digit = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
      else break;
      if (digit >= radix) break;
      any = true;
      if (value > (UINT64_MAX >> 4)) break;  // beyond any whole-number type: keep what fits
      value = value * radix + digit;
    }
    if (!any) return 0;
    if (value <= 0xFFFFu) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    if (value <= 0xFFFFFFFFu) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<double>(value);
  }

  const auto number = ScanDecimal(s, i, false);
  return number ? ParseDecimal(*number) : 0.0;
}

std::optional<double> ParseNumber(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  const std::string_view s = text.substr(b, e - b);
  std::size_t i = 0;
  const auto number = ScanDecimal(s, i, true);
  if (!number || i != s.size()) return std::nullopt;
  return ParseDecimal(*number);
}

// ---- text ----

std::string LTrim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return std::string(s.substr(b));
}

std::string RTrim(std::string_view s) { return std::string(RTrimView(s)); }

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string UCase(std::string_view s) {
  std::string out(s);
  for (char& ch : out) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) ch = static_cast<char>(c - 0x20);
    else if (c == 0x9A || c == 0x9C || c == 0x9E) ch = static_cast<char>(c - 0x10);
    else if (c == 0xFF) ch = static_cast<char>(0x9F);
  }
  return out;
}

std::string LCase(std::string_view s) {
  std::string out(s);
  for (char& ch : out) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) ch = static_cast<char>(c + 0x20);
    else if (c == 0x8A || c == 0x8C || c == 0x8E) ch = static_cast<char>(c + 0x10);
    else if (c == 0x9F) ch = static_cast<char>(0xFF);
  }
  return out;
}

std::string Left(std::string_view s, long n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string Right(std::string_view s, long n) {
  if (n <= 0) return {};
  const std::size_t k = std::min(s.size(), static_cast<std::size_t>(n));
  return std::string(s.substr(s.size() - k));
}

std::string Mid(std::string_view s, long start, long length) {
  if (start < 1) Fault("Mid with a start position below 1");
  const auto from = static_cast<std::size_t>(start - 1);
  if (from >= s.size() || length == 0) return {};
  if (length < 0) return std::string(s.substr(from));
  return std::string(s.substr(from, static_cast<std::size_t>(length)));
}

std::string Space(long n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

std::string RightAlign(std::string_view s, long n) { return Right(PadLeft(s, n), n); }
std::string LeftAlign(std::string_view s, long n) { return Left(PadRight(s, n), n); }

std::string PadLeft(std::string_view s, long n) {
  const long fill = n - static_cast<long>(s.size());
  return Space(fill) + std::string(s);
}

std::string PadRight(std::string_view s, long n) {
  const long fill = n - static_cast<long>(s.size());
  return std::string(s) + Space(fill);
}

}  // namespace tf
