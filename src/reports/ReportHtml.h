#pragma once
// Report text as an HTML page: the page the HTML route opens in the browser and the HTML save
// writes. The text keeps its fixed-width columns inside <PRE>; the first line shows in bold.
// Every text written (the lines, the header and the footer) is escaped, so a name holding "<"
// or "&" shows as written and never becomes markup.

#include <string>
#include <string_view>

#include "model/World.h"

namespace tf {

// "&", "<", ">" and the double quote as character references; every other byte as it is.
std::string HtmlEscape(std::string_view text);

// The page of lines 1..HtmlLineCount of ReportLines (kind markers left out) with
// ReportHeaderText and ReportFooterText, each item on a line of its own, CR LF line ends.
std::string HtmlStatReport(const World& w);

}  // namespace tf
