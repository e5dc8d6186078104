#pragma once
// Windows-1252, the encoding of every text the game stores, and UTF-8, the encoding of the
// desktop and of file names. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which the code page
// leaves undefined, stand for the control characters of the same value, so every byte
// string survives the round trip through UTF-8 unchanged.

#include <string>
#include <string_view>

namespace tf {

// The Unicode code point of one Windows-1252 byte.
char32_t Cp1252ToCodePoint(unsigned char byte);

std::string Cp1252ToUtf8(std::string_view text);

// One code point written as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
// The UTF-8 sequence at text[i]: its code point and length when it is whole, valid and
// shortest; else false with `length` the bytes it spans before it breaks (at least 1).
bool DecodeUtf8At(std::string_view text, std::size_t i, char32_t& cp, std::size_t& length);

// Walks text as UTF-8: onSequence(code point, its bytes) for each valid sequence, onByte(byte)
// for each byte that is not part of one.
template <typename OnSequence, typename OnByte>
void ForEachUtf8(std::string_view text, OnSequence onSequence, OnByte onByte) {
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    std::size_t length = 0;
    if (DecodeUtf8At(text, i, cp, length)) {
      onSequence(cp, text.substr(i, length));
      i += length;
    } else {
      onByte(static_cast<unsigned char>(text[i]));
      ++i;
    }
  }
}

// Temperatures are written with the degree mark. The text-mode code page the weather lines
// were first drawn in kept it at byte 248, which Windows-1252 shows as a slashed o; the
// game's texts are Windows-1252, so they carry that code page's degree sign.
inline constexpr char kDegreeMark = '\xB0';

// The program's text as the desktop shows it and as a file or folder is named on disk. Text is
// Windows-1252 (league files, what the person types), but a name or path read from the disk
// (UTF-8) may stand in it: a valid UTF-8 sequence of two or more bytes stays what it encodes,
// every other byte is read as Windows-1252. (A Windows-1252 text holds such a sequence only
// where a capital letter with a mark stands before a symbol, which no name does.)
std::string TextToUtf8(std::string_view text);

// Characters that Windows-1252 cannot hold, and bytes that are not UTF-8, become
// `replacement`.
std::string Utf8ToCp1252(std::string_view text, char replacement = '?');

}  // namespace tf
