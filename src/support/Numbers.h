#pragma once
// Numbers and text as the game's runtime has always produced them. Report text, list
// captions and stored files are compared character for character, so every conversion
// between numbers and text goes through this one module:
//
// - CInt, CLng and Round round halves to the even neighbour; CInt and CLng saturate at
//   the limits of their 16-bit and 32-bit results instead of failing.
// - Int rounds down, Fix cuts the decimals off, Sgn gives the sign.
// - Str writes a number with a blank in front of a value that is not negative, whole
//   numbers without a point, fractions without a zero before the point (" .5", "-.5"),
//   a Double to 15 significant digits and a Single to 7.
// - Val reads the number a text begins with, leniently.
// - Format writes a number through a digit pattern ("##0.0", "#,##0", "#.000"), rounding
//   halves away from zero.
// - CSng stores a value as a Single variable does.
//
// Text is Windows-1252 bytes throughout (one character per byte).

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/Fields.h"

namespace tf {

// ---- whole numbers and rounding ----------------------------------------------------------

// Nearest whole number, halves to even, saturated into 16 bits (NaN gives 0).
inline std::int16_t CInt(double v) { return SaturateFromDouble<std::int16_t>(v); }
// Nearest whole number, halves to even, saturated into 32 bits (NaN gives 0).
inline std::int32_t CLng(double v) { return SaturateFromDouble<std::int32_t>(v); }

// Rounds to `digits` decimals (0 or more), halves to the even neighbour of the scaled value.
double RoundToDecimals(double v, int digits);
// The same; the whole-number case (most calls) stays at the caller.
inline double Round(double v, int digits = 0) { return digits == 0 ? std::nearbyint(v) : RoundToDecimals(v, digits); }

// The largest whole number not above v (Int(-2.5) = -3).
inline double Int(double v) { return std::floor(v); }
// v without its decimals (Fix(-2.5) = -2).
inline double Fix(double v) { return std::trunc(v); }
// -1, 0 or 1.
inline int Sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The value a Single variable holds after v is stored in it.
inline float CSng(double v) { return static_cast<float>(v); }

// ---- numbers to text ---------------------------------------------------------------------

// Str of a Double: 15 significant digits; exponent form ("1E+15", "1.5E-05") when the
// decimal exponent is 15 or more or below -4.
std::string Str(double v);
// Str of a Single: 7 significant digits; exponent form from 1E+07 and below 1E-04.
std::string Str(float v);
template <std::integral T>
std::string Str(T v) {
  return v < 0 ? std::to_string(v) : " " + std::to_string(v);
}
template <typename Rep>
std::string Str(const IntField<Rep>& f) { return Str(f.Get()); }
template <typename Rep, typename Bits>
std::string Str(const FloatField<Rep, Bits>& f) { return Str(f.Get()); }

// Str without its leading blank: the number as a trimmed text (".5", "-3", "12").
template <typename T>
std::string TrimStr(const T& v) {
  std::string s = Str(v);
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

// Writes v through a digit pattern:
//   '0' a digit always written, '#' a digit written only when significant, '.' the decimal
//   point (always written when the pattern has one), ',' between digit places: thousands
//   separators, '%' multiplies by 100 and writes '%'; "\c" and "quoted text" are written as
//   they stand, as is any other character. Whole digits that do not fit the pattern are all
//   written; decimals are rounded half away from zero at the pattern's last place (on the
//   value's 15-digit decimal form, 7 for a Single). A second section after ';' writes
//   negative values (without a sign of its own), a third one zero; an empty section falls
//   back on the first. With one section a negative value gets a '-' in front, even when it
//   rounds to zero ("-0.0").
std::string Format(double v, std::string_view pattern);
std::string Format(float v, std::string_view pattern);
// Format(v, pattern) appended to `out`, for texts built of several figures.
void AppendFormat(std::string& out, double v, std::string_view pattern);
// Format of a Double read token by token, without the shortcut Format takes for patterns of
// digit places and a point; the shortcut must give the same text for every value.
std::string FormatGeneral(double v, std::string_view pattern);
template <std::integral T>
std::string Format(T v, std::string_view pattern) { return Format(static_cast<double>(v), pattern); }
template <typename Rep>
std::string Format(const IntField<Rep>& f, std::string_view pattern) { return Format(f.Get(), pattern); }
template <typename Rep, typename Bits>
std::string Format(const FloatField<Rep, Bits>& f, std::string_view pattern) { return Format(f.Get(), pattern); }

// ---- text to numbers ---------------------------------------------------------------------

// The number a text begins with. Blanks, tabs and line feeds are ignored wherever they
// stand; reading stops at the first character that cannot continue the number. Accepts a
// sign, digits with one decimal point, an exponent introduced by E or D, and the prefixes
// "&H" (hexadecimal) and "&O" (octal), whose values up to &HFFFF read as 16-bit and up
// to &HFFFFFFFF as 32-bit whole numbers ("&HFFFF" is -1). A text without a number gives 0.
double Val(std::string_view text);

// The value of a text that reads as a number as a whole: blanks around it, an optional sign
// and currency sign '$', digits with thousands separators (commas after the first digit),
// an optional decimal point with digits, an optional exponent. "12.", ".5", " 1,500 " and
// "-3E2" read as numbers; "", "-", "12a" and "10+" do not.
std::optional<double> ParseNumber(std::string_view text);

// ---- text --------------------------------------------------------------------------------

// Blanks (only ' ') removed on the left, the right or both sides.
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Trim(std::string_view s);
// Trim's text as a view into s, for loops that copy it on into a string they keep (inline:
// the phrase draw trims 200 phrases a play).
inline std::string_view TrimView(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string_view(s.data() + b, e - b);
}
// RTrim's text as a view into s.
inline std::string_view RTrimView(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Upper and lower case of Windows-1252 text, accented letters included (the sharp s has
// no upper-case letter and stays as it is).
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// The first n, last n characters, and the characters from position start (1-based) on,
// at most length of them; counts beyond the text are cut to it.
std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);
std::string Mid(std::string_view s, long start, long length = -1);

// n blanks (none for n <= 0).
std::string Space(long n);

// Fixed-width columns of report text:
// RightAlign: blanks in front up to n characters, then the last n characters kept.
std::string RightAlign(std::string_view s, long n);
// LeftAlign: blanks behind up to n characters, then the first n characters kept.
std::string LeftAlign(std::string_view s, long n);
// PadLeft: blanks in front up to n characters; a longer text stays whole.
std::string PadLeft(std::string_view s, long n);
// PadRight: blanks behind up to n characters; a longer text stays whole.
std::string PadRight(std::string_view s, long n);

}  // namespace tf
