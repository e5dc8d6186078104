#pragma once
// The report work file of the league folder and the report text as the viewer, the printer,
// the savers and the HTML page read it: its lines, the kind keyword and the kind markers.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/World.h"

namespace tf {

// The most lines a report holds in memory; a longer file's later lines all go into the last
// one, which so ends up holding the file's last line.
inline constexpr std::size_t kMaxReportLines = 10000;
// "BOXSCORE-BOTH" lines are cut to this many characters when loaded.
inline constexpr std::size_t kBothBoxLineLength = 99;

inline constexpr const char* kReportHtmlFileName = "TEMPKVX.htm";

// LeagueFolder + "TEMPKVX.TXT" and LeagueFolder + "TEMPKVX.htm".
std::string ReportFilePath(const World& w);
std::string ReportHtmlPath(const World& w);

// The lines of a report file as the viewer loads them (at most kMaxReportLines; `cutTo` > 0
// cuts every line to that many characters). A missing file has no lines. Throws IoError when
// the file cannot be read.
std::vector<std::string> ReadReportLines(const std::string& path, std::size_t cutTo = 0);

// Line n (from 1) of the report in memory; "" past its end.
const std::string& ReportLine(const World& w, long n);
long ReportLineCount(const World& w);

// A kind marker: a line that begins with "." and is longer than one character without its
// trailing blanks. From such a line on the rest of the report is of the kind it names.
bool IsKindMarker(std::string_view line);
// The kind a marker line names: the line without its trailing blanks.
std::string MarkerKind(std::string_view line);

// Wording tests of the kind rules: the text begins with, ends with, or is one of the words.
bool StartsWithAny(std::string_view text, std::initializer_list<const char*> prefixes);
bool EndsWithAny(std::string_view text, std::initializer_list<const char*> suffixes);
bool IsAnyOf(std::string_view text, std::initializer_list<const char*> words);

// Kinds that begin with "BOX" follow the box-score preference and open the narrow viewer.
bool BeginsWithBox(std::string_view kind);
// The box-score kinds the viewer draws with the box header: "BOXSCORE", ".BOXSCORE" and the
// team reports' "BOXSCORE--" + team.
bool IsBoxScoreKind(std::string_view kind);

}  // namespace tf
