#include "reports/ReportHtml.h"

#include "reports/ReportFile.h"

namespace tf {

std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

std::string HtmlStatReport(const World& w) {
  const ReportState& r = w.report;
  std::string page;
  const auto line = [&page](std::string_view text) {
    page += text;
    page += "\r\n";
  };
  line("<HTML>");
  line("<HEAD>");
  line("<BASEFONT FACE=COURIER NEW>");
  if (!r.ReportHeaderText.empty()) line(HtmlEscape(r.ReportHeaderText));
  line("</HEAD>");
  line("<BODY>");
  line("<PRE>");
  // The first line opens the bold the second one closes; every later line carries a closing
  // tag too, as the page has always been written.
  for (long i = 1; i <= r.HtmlLineCount; ++i) {
    const std::string& text = ReportLine(w, i);
    if (!text.empty() && text.front() == '.') continue;
    line((i == 1 ? "<B>" : "</B>") + HtmlEscape(text));
  }
  line("</PRE>");
  if (!r.ReportFooterText.empty()) line(HtmlEscape(r.ReportFooterText));
  line("</BODY>");
  line("</HTML>");
  return page;
}

}  // namespace tf
