/*
 * Converts text between Windows-1252 and UTF-8, with Unicode code points as the step in between.
 * One table covers the bytes 0x80..0x9F and is indexed for decoding and searched for encoding; the
 * other bytes equal their code points. DecodeUtf8At reports how far to move on even for a broken
 * sequence, which keeps the loop in Utf8ToCp1252 advancing.
 */
#include "support/Cp1252.h"

#include <array>

namespace tf {
namespace {

// Code points of bytes 0x80..0x9F; the undefined ones map to the control of equal value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

// The byte for a code point, or -1 when Windows-1252 has none.
int ByteOf(char32_t cp) {
  // Code points 0x80..0x9F are left to the table, where only those of the undefined bytes are
  // found: 0x81 gives byte 0x81, but 0x85 gives -1.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80u];
  return byte;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // Example: 0x20AC is split into 0x2, 0x02 and 0x2C and becomes E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The index i must be below text.size(). On failure cp may hold a partial value and only length is
// of use.
bool DecodeUtf8At(std::string_view text, std::size_t i, char32_t& cp, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t want;
  if (lead < 0x80) {
    cp = lead;
    length = 1;
    return true;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    want = 2;
    cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    want = 3;
    cp = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    want = 4;
    cp = lead & 0x07u;
  } else {
    // Covers continuation bytes, 0xC0 and 0xC1, which could only start overlong forms, and leads
    // above 0xF4, which would exceed 0x10FFFF.
    length = 1;
    return false;
  }
  std::size_t n = 1;
  while (n < want && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) {
    cp = (cp << 6) | (static_cast<unsigned char>(text[i + n]) & 0x3Fu);
    ++n;
  }
  // Counts only the bytes that fit, so after E2 82 followed by a letter the length is 2 and the
  // letter is decoded next.
  length = n;
  const bool overlong = (want == 3 && cp < 0x800) || (want == 4 && cp < 0x10000);
  return n == want && !overlong && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

std::string Utf8ToCp1252(std::string_view text, char replacement) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    std::size_t length = 0;
    if (!DecodeUtf8At(text, i, cp, length)) {
      out.push_back(replacement);  // a broken sequence stands for one character
      i += length;
      continue;
    }
    const int byte = ByteOf(cp);
    out.push_back(byte < 0 ? replacement : static_cast<char>(byte));
    i += length;
  }
  return out;
}

std::string TextToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto asCp1252 = [&out](unsigned char byte) { AppendUtf8(out, Cp1252ToCodePoint(byte)); };
  ForEachUtf8(
      text,
      [&](char32_t, std::string_view bytes) {
        // A multi-byte piece is copied unchanged; a single byte goes through Cp1252ToCodePoint,
        // which leaves ASCII as it is.
        if (bytes.size() > 1) out.append(bytes);
        else asCp1252(static_cast<unsigned char>(bytes[0]));
      },
      asCp1252);
  return out;
}

}  // namespace tf
