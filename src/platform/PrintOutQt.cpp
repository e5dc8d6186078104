/*
 * Draws a report through one QPainter on a QPrinter, line by line or by position in twips.
 * BeginDoc chooses printer or PDF, the first print goes through Start, which fixes the layout and
 * opens the painter, and EndDoc closes it and reports the outcome. Methods that need a document
 * begin one with an empty path if none is open. PrintLine advances the document's own y in device
 * pixels, while PrintText moves x_ and y_ in twips. Font settings carry over between documents.
 */
#include "platform/PrintOutQt.h"

#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/PrintFonts.h"
#include "support/Cp1252.h"

namespace tf {

// The painter is declared after the printer it draws on, so it is destroyed first.
struct QtPrintOut::Document {
  QPrinter printer{QPrinter::HighResolution};
  QPainter painter;
  bool toPdf = false;
  bool started = false;
  bool failed = false;
  double y = 0;  // from the top of the printable area, in device pixels
  std::string pdfPath;
};

QtPrintOut::QtPrintOut(std::function<bool()> printerInstalled) : printerInstalled_(std::move(printerInstalled)) {
  // Calling an empty std::function throws, so BeginDoc relies on this default.
  if (!printerInstalled_) printerInstalled_ = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
}

QtPrintOut::~QtPrintOut() {
  if (doc_ && doc_->painter.isActive()) doc_->painter.end();
}

void QtPrintOut::BeginDoc(const std::string& pdfPath) {
  if (doc_ && doc_->painter.isActive()) doc_->painter.end();
  doc_ = std::make_unique<Document>();
  doc_->pdfPath = pdfPath;
  doc_->toPdf = !printerInstalled_();
  doc_->printer.setDocName(QStringLiteral("Report"));
  // A landscape setting must therefore come after BeginDoc, and before the first print to affect
  // the layout.
  orientation_ = PageOrientation::Portrait;
  if (doc_->toPdf) {
    doc_->printer.setOutputFormat(QPrinter::PdfFormat);
    doc_->printer.setOutputFileName(QString::fromStdString(pdfPath));
  }
  pages_ = 0;
}

// Only the first call lays out the page and opens the painter. Later calls ignore wholeSheet and
// return the stored outcome, so a failed start is not retried.
bool QtPrintOut::Start(bool wholeSheet) {
  if (!doc_) BeginDoc({});
  if (doc_->started) return !doc_->failed;
  doc_->started = true;
  if (wholeSheet) {
    doc_->printer.setFullPage(true);
    doc_->printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter),
                                            orientation_ == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                       : QPageLayout::Portrait,
                                            QMarginsF(0, 0, 0, 0)));
  } else {
    doc_->printer.setPageOrientation(LineOrientation());
  }
  doc_->failed = !doc_->painter.begin(&doc_->printer);
  if (!doc_->failed) pages_ = 1;
  return !doc_->failed;
}

void QtPrintOut::PrintLine(const std::string& text) {
  if (!Start()) return;
  Document& d = *doc_;
  const QFont font = CurrentFont();
  d.painter.setFont(font);
  const QFontMetricsF metrics(font, &d.printer);
  const double height = metrics.lineSpacing();
  const double pageHeight = d.printer.pageLayout().paintRectPixels(d.printer.resolution()).height();
  // With a page height of 13200, y at 13100 and a line of 190, the foot would be 13290, so the
  // line moves to a new page. The d.y > 0 test lets a line taller than the page print without a
  // blank page before it.
  if (d.y > 0 && d.y + height > pageHeight) {
    d.printer.newPage();
    ++pages_;
    d.y = 0;
  }
  // drawText places the baseline, so the ascent is added to keep the line's top at y.
  d.painter.drawText(QPointF(0, d.y + metrics.ascent()), QString::fromStdString(Cp1252ToUtf8(text)));
  d.y += height;
}

QPageLayout::Orientation QtPrintOut::LineOrientation() const {
  return orientation_ == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

double QtPrintOut::LineWidth() {
  if (!doc_) BeginDoc({});
  // Works on a copy, so measuring leaves the printer's layout alone and does not start painting.
  QPageLayout layout = doc_->printer.pageLayout();
  layout.setOrientation(LineOrientation());
  return layout.paintRect(QPageLayout::Point).width() * 20;  // 20 twips a point
}

QFont QtPrintOut::CurrentFont() const {
  QFont font = DesktopFont(fontName_, fontSize_, bold_, underline_);
  font.setItalic(italic_);
  return font;
}

// ---- Page operations ----

namespace {

// The letter sheet in twips, turned for landscape.
constexpr double kLetterShort = 8.5 * 1440;
constexpr double kLetterLong = 11 * 1440;

}  // namespace

double QtPrintOut::PageWidth() { return orientation_ == PageOrientation::Portrait ? kLetterShort : kLetterLong; }

double QtPrintOut::PageHeight() { return orientation_ == PageOrientation::Portrait ? kLetterLong : kLetterShort; }

// At 1200 dots an inch this is 1200 / 1440, about 0.83 pixels a twip.
double QtPrintOut::DeviceUnitsPerTwip() {
  if (!doc_) BeginDoc({});
  return doc_->printer.resolution() / 1440.0;
}

double QtPrintOut::TextWidth(const std::string& text) {
  if (!doc_) BeginDoc({});
  const QFontMetricsF metrics(CurrentFont(), &doc_->printer);
  return metrics.horizontalAdvance(QString::fromStdString(Cp1252ToUtf8(text))) / DeviceUnitsPerTwip();
}

double QtPrintOut::TextHeight(const std::string&) {
  if (!doc_) BeginDoc({});
  const QFontMetricsF metrics(CurrentFont(), &doc_->printer);
  return metrics.lineSpacing() / DeviceUnitsPerTwip();
}

// The position advances even when Start fails, so a caller's layout arithmetic still holds.
void QtPrintOut::PrintText(const std::string& text, bool endLine) {
  const double width = TextWidth(text);
  const double height = TextHeight(text);
  if (Start(true)) {
    Document& d = *doc_;
    const QFont font = CurrentFont();
    d.painter.setFont(font);
    const QFontMetricsF metrics(font, &d.printer);
    const double unit = DeviceUnitsPerTwip();
    d.painter.drawText(QPointF(x_ * unit, y_ * unit + metrics.ascent()),
                       QString::fromStdString(Cp1252ToUtf8(text)));
  }
  if (endLine) {
    x_ = 0;
    y_ += height;
  } else {
    x_ += width;
  }
}

std::optional<PrintOut::PictureExtent> QtPrintOut::PictureSize(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  const QSize size = reader.size();
  if (!reader.canRead() || !size.isValid()) return std::nullopt;
  // Counts 15 twips a pixel, that is 96 pixels an inch: 200 pixels give 3000 twips.
  return PictureExtent{static_cast<double>(size.width()) * 15, static_cast<double>(size.height()) * 15};
}

void QtPrintOut::PaintPicture(const std::string& path, double x, double y, double width, double height) {
  const QImage image(QString::fromStdString(path));
  // The image is tested first, so an unreadable picture does not start the document.
  if (image.isNull() || !Start(true)) return;
  const double unit = DeviceUnitsPerTwip();
  doc_->painter.drawImage(QRectF(x * unit, y * unit, width * unit, height * unit), image);
}

PrintOut::Result QtPrintOut::EndDoc() {
  Result result;
  // Starting here gives a document with no prints one blank page. The messages and result read
  // doc_, so it is reset only afterwards.
  if (!Start()) {
    result.Error = doc_->toPdf ? "the PDF file " + doc_->pdfPath + " could not be written" : "the printer could not be started";
    doc_.reset();
    return result;
  }
  doc_->painter.end();
  x_ = y_ = 0;
  if (doc_->toPdf) {
    result.PdfPath = doc_->pdfPath;
  } else {
    result.Printed = true;
  }
  doc_.reset();
  return result;
}

}  // namespace tf
