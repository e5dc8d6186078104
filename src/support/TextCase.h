#pragma once
// Upper case by character. UCase (Numbers.h) upper-cases Windows-1252 text byte by byte, as the
// league files hold it; a name shown on the desktop or given to a file is UTF-8, where one
// character may take several bytes, so it is upper-cased here, character by character, and
// never by UCase, whose byte steps break its sequences ("ü”" would become "ܔ").
//
// A character takes its simple Unicode upper case (one character for one: "ß" stays, having
// none of a single character), except that a character Windows-1252 holds takes the upper case
// UCase gives it: "µ" and "ƒ", whose capitals that code page lacks, stay as they are. So a
// name is upper-cased alike in a league file and on the desktop:
//   UpperUtf8(Cp1252ToUtf8(t)) == Cp1252ToUtf8(UCase(t)) for every Windows-1252 text t.
//
// Each caller says what its text is: Cp1252ToUtf8 first for a league file's text (a city, the
// league's name), TextToUtf8 first for the program's text that may hold a name read from the
// disk (a typed name, a message), nothing for a path or a file name.

#include <string>
#include <string_view>

namespace tf {

char32_t UpperCodePoint(char32_t c);

// UTF-8 text with every character upper-cased; a byte that is not part of a valid sequence stays
// as it is.
std::string UpperUtf8(std::string_view utf8);

}  // namespace tf
