#include "platform/PrintOutQt.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/PrintFonts.h"
#include "support/Cp1252.h"

namespace tf {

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
  if (doc_->toPdf) {
    doc_->printer.setOutputFormat(QPrinter::PdfFormat);
    doc_->printer.setOutputFileName(QString::fromStdString(pdfPath));
  }
  pages_ = 0;
}

bool QtPrintOut::Start() {
  if (!doc_) BeginDoc({});
  if (doc_->started) return !doc_->failed;
  doc_->started = true;
  doc_->failed = !doc_->painter.begin(&doc_->printer);
  if (!doc_->failed) pages_ = 1;
  return !doc_->failed;
}

void QtPrintOut::PrintLine(const std::string& text) {
  if (!Start()) return;
  Document& d = *doc_;
  const QFont font = DesktopFont(fontName_, fontSize_, bold_, underline_);
  d.painter.setFont(font);
  const QFontMetricsF metrics(font, &d.printer);
  const double height = metrics.lineSpacing();
  const double pageHeight = d.printer.pageLayout().paintRectPixels(d.printer.resolution()).height();
  if (d.y > 0 && d.y + height > pageHeight) {
    d.printer.newPage();
    ++pages_;
    d.y = 0;
  }
  d.painter.drawText(QPointF(0, d.y + metrics.ascent()), QString::fromStdString(Cp1252ToUtf8(text)));
  d.y += height;
}

PrintOut::Result QtPrintOut::EndDoc() {
  Result result;
  if (!Start()) {
    result.Error = doc_->toPdf ? "the PDF file " + doc_->pdfPath + " could not be written" : "the printer could not be started";
    doc_.reset();
    return result;
  }
  doc_->painter.end();
  if (doc_->toPdf) {
    result.PdfPath = doc_->pdfPath;
  } else {
    result.Printed = true;
  }
  doc_.reset();
  return result;
}

}  // namespace tf
