#include "reports/ReportPrint.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "data/Folders.h"
#include "model/Services.h"
#include "reports/ReportFile.h"
#include "reports/ReportViewer.h"
#include "support/Numbers.h"

namespace tf {

namespace {

struct PrintStyle {
  bool Bold = false;
  bool Underline = false;
  double Size = kPrintFontSize;
};

void BoldUnderline(PrintStyle& s) { s.Bold = s.Underline = true; }
void BoldTitle(PrintStyle& s) {
  s.Bold = true;
  s.Size = kPrintTitleSize;
}

// The kinds whose headings print by their own rules before the title and box rules.
void FirstGroup(const std::string& kind, long i, const std::string& line, PrintStyle& s) {
  const std::string L = LTrim(line);
  const std::string R = RTrim(line);
  if (kind == "DATABASE") {
    if (i == 1) s.Underline = true;
  } else if (kind == "WEEK") {
    if (i == 1) s.Size = kPrintTitleSize;
    if (StartsWithAny(L, {"Game ", "Rushi", "Recei", "Passi", "Defen", "Speci"})) BoldUnderline(s);
  } else if (kind == "DEPTH" || kind == ".DEPTH") {
    if (StartsWithAny(L, {"Bas", "Tot"})) s.Bold = true;
    if (StartsWithAny(L, {"Off", "Def"})) BoldUnderline(s);
  } else if (kind == "QBANALYSIS" || kind == ".QBANALYSIS") {
    if (i == 2) BoldTitle(s);
    if (R.ends_with("Rate")) BoldUnderline(s);
  } else if (IsAnyOf(kind, {"RECANALYSIS", ".RECANALYSIS", "RUNANALYSIS", ".RUNANALYSIS"})) {
    if (i == 2) BoldTitle(s);
    if (R.ends_with("TD")) BoldUnderline(s);
  } else if (kind == "ENC") {
    if (i == 1) BoldTitle(s);
    if (i == 3) s.Bold = true;
  } else if (IsAnyOf(kind, {"SCHEDULE", "POWER", "TEAMCOMPARE", "SALARY", ".SALARY"})) {
    if (i == 1) BoldTitle(s);
  } else if (kind == "PLAYTEXT") {
    if (line.starts_with("*")) {
      s.Bold = true;
      if (i == 1) s.Size = kPrintTitleSize;
    }
  }
  if (kind == "FREEAGENTLIST") {
    if (UCase(Left(line, 6)) == "FREE A") s.Underline = true;
    if (IsAnyOf(UCase(Left(line, 4)), {"QUAR", "RUNN", "WIDE", "TIGH", "CENT", "TACK", "GUAR", "DEF ", "OUTS", "INSI",
                                       "CORN", "SAFE", "KICK", "PUNT", "DEFE"}) &&
        R.size() < 20)
      s.Size = kPrintTitleSize;
  }
}

// The box rules: section headings bold and underlined; the quarter headings lose their leading
// blanks in the report in memory.
void BoxRules(World& w, const std::string& kind, long i, PrintStyle& s) {
  std::string& line = w.report.ReportLines[static_cast<std::size_t>(i - 1)];
  if (i == 3 && kind != "TEAMREPORT") s.Bold = true;
  if (i == 1 && kind == "TEAMREPORT") BoldTitle(s);
  const std::string L = LTrim(line);
  const std::string first8 = Left(L, 8);
  if (IsAnyOf(first8, {"Drive Su", "Scoring ", "Injury R"})) BoldUnderline(s);
  if (IsAnyOf(first8, {"1st Quar", "2nd Quar", "3rd Quar", "4th Quar", "Overtime"})) {
    line = L;
    BoldUnderline(s);
  }
  if (IsAnyOf(Left(L, 7), {"Recover", "Receivi", "Fumbles", "Ints   ", "Sacks  ", "Interce", "Passing", "Tackles", "Sacks",
                           "Rushing", "Att Cmp", "XPA XPM", "Punts Y", "Defense", "Kick Re", "Kicking", "Punting",
                           "Punt Re", "Play-By"}))
    BoldUnderline(s);
  if (LTrim(ReportLine(w, i + 1)).starts_with("First")) s.Bold = true;
}

void SecondGroup(World& w, const std::string& kind, long i, PrintStyle& s) {
  const std::string& line = ReportLine(w, i);
  const std::string L = LTrim(line);
  if (IsAnyOf(kind, {"FINEPRINT", "TENDENCIES", "RECORDS"})) {
    if (i == 1) s.Size = kPrintTitleSize;
  } else if (kind == "LEADERS") {
    if (UCase(Left(L, 14)) == "LEAGUE LEADERS") s.Size = kPrintTitleSize;
    if (i == 1) s.Size = kPrintTitleSize;
    if (i == 3) s.Underline = true;
  } else if (kind == "TEAMSTATS" || kind == ".TEAMSTATS") {
    if (StartsWithAny(L, {"Team", "Scor"})) BoldUnderline(s);
    if ((kind == "TEAMSTATS" && i == 1) || (kind == ".TEAMSTATS" && i == 2)) BoldTitle(s);
  } else if (kind == "BIGGAME") {
    s.Bold = false;
    if (i == 1 || i == 3) s.Bold = true;
    if (i == 1) s.Size = kPrintTitleSize;
  } else if (kind == "ROSTER" || kind == ".ROSTER") {
    if (i == 1) s.Bold = true;
    if (StartsWithAny(L, {"Run", "Off", "Def", "Spe", "Lin", "Qua", "Ski"})) BoldUnderline(s);
  } else if (kind == "STANDINGS") {
    if (i == 1) BoldTitle(s);
    if (EndsWithAny(RTrim(line), {"rnet", "ence", "Conf"})) BoldUnderline(s);
  } else if (IsBoxScoreKind(kind) || kind == "TEAMREPORT" || kind == ".TEAMREPORT") {
    BoxRules(w, kind, i, s);
  }
}

void PrintFooter(PrintOut& out, const std::string& footer) {
  if (footer.empty()) return;
  out.PrintLine("");
  out.PrintLine(footer);
  out.SetFontBold(false);
}

// The report's lines with the fonts the kind's rules give them, laid out before any is printed
// so that the page can be chosen for the widest.
void LayOutReport(World& w, PrintOut& out) {
  ReportState& r = w.report;
  out.SetFontSize(kPrintFontSize);
  out.SetFontName(kReportRowFont);
  if (!r.ReportHeaderText.empty()) {
    out.PrintLine(r.ReportHeaderText);
    out.PrintLine("");
    out.SetFontBold(false);
  }
  const long count = ReportLineCount(w);
  const bool keepPlayByPlay = w.program.BBsetup.BoxIncludePlayByPlay != 0;
  for (long i = 1; i <= count; ++i) {
    if (BeginsWithBox(r.ReportKind) && !keepPlayByPlay && Trim(ReportLine(w, i)) == "1st Quarter") break;
    if (IsKindMarker(ReportLine(w, i))) r.ReportKind = MarkerKind(ReportLine(w, i));
    PrintStyle style;
    FirstGroup(r.ReportKind, i, ReportLine(w, i), style);
    SecondGroup(w, r.ReportKind, i, style);
    out.SetFontSize(style.Size);
    out.SetFontName(kReportRowFont);
    out.SetFontBold(style.Bold);
    out.SetFontUnderline(style.Underline);
    const std::string& line = ReportLine(w, i);
    if (!line.starts_with(".")) {
      out.PrintLine(line);
      if (i == count) {
        PrintFooter(out, r.ReportFooterText);
        out.PrintLine("");
      }
    } else {
      PrintFooter(out, r.ReportFooterText);
    }
    out.SetFontBold(false);
    out.SetFontUnderline(false);
  }
}

// The paper for lines whose widest is `widest` twips across at their own sizes: portrait when
// it fits there, else landscape, at their own sizes when it fits there, else every size scaled
// by `Scale`, which brings the body size down to the tenth of a point that fits.
struct PrintFit {
  PageOrientation Orientation = PageOrientation::Portrait;
  double Scale = 1;
};

PrintFit FitToPaper(double widest, double portraitWidth, double landscapeWidth) {
  if (widest <= portraitWidth) return {PageOrientation::Portrait, 1};
  if (widest <= landscapeWidth) return {PageOrientation::Landscape, 1};
  // The body size that fits, to a tenth of a point below (the small step keeps a size that
  // fits exactly from falling a tenth for the rounding of the division).
  const double size = Int(kPrintFontSize * landscapeWidth / widest * 10 + 1e-9) / 10;
  return {PageOrientation::Landscape, size / kPrintFontSize};
}

// Prints the lines with their fonts on the paper that their widest fits, as the printer
// measures them.
void PrintLinesFitted(PrintOut& out, const std::vector<RecordingPrintOut::Line>& lines) {
  double widest = 0;
  for (const RecordingPrintOut::Line& line : lines) {
    out.SetFontName(line.FontName);
    out.SetFontSize(line.FontSize);
    out.SetFontBold(line.Bold);
    out.SetFontUnderline(line.Underline);
    widest = std::max(widest, out.TextWidth(RTrim(line.Text)));
  }
  out.SetOrientation(PageOrientation::Portrait);
  const double portrait = out.LineWidth();
  out.SetOrientation(PageOrientation::Landscape);
  const double landscape = out.LineWidth();
  const PrintFit fit = FitToPaper(widest, portrait, landscape);
  out.SetOrientation(fit.Orientation);
  for (const RecordingPrintOut::Line& line : lines) {
    out.SetFontName(line.FontName);
    out.SetFontSize(line.FontSize * fit.Scale);
    out.SetFontBold(line.Bold);
    out.SetFontUnderline(line.Underline);
    out.PrintLine(line.Text);
  }
  out.SetFontBold(false);
  out.SetFontUnderline(false);
}

}  // namespace

void PrintStatReport(World& w) {
  PrintOut& out = *w.services.Printer;
  RecordingPrintOut laid;
  LayOutReport(w, laid);
  out.BeginDoc(InLeagueFolder(w, kReportPdfFileName));
  PrintLinesFitted(out, laid.Lines);
  const PrintOut::Result result = out.EndDoc();
  if (!result.PdfPath.empty()) {
    w.services.Prompt->Tell("No printer is installed, so the report was saved as a PDF file:\n" + result.PdfPath,
                            "Report Saved As PDF");
  } else if (!result.Printed) {
    w.services.Prompt->Tell("The report could not be printed: " + result.Error, "Report Not Printed!");
  }
}

}  // namespace tf
