#pragma once
// The printer over QPrinter. Lines go down the page in the font set before each; a line that
// would pass the page's foot starts a new page. They print on the printer's own paper and
// margins, in the orientation set before the first line. A machine with no printer installed
// prints to a PDF file instead, at the path the document was begun with.
//
// A document whose first print is a page operation (text or picture by position) is laid out
// on the whole sheet: a letter page with no margins, in the orientation set, with twips from
// the paper's corner.

#include <functional>
#include <memory>

#include <QFont>
#include <QPageLayout>

#include "model/Services.h"

namespace tf {

class QtPrintOut final : public PrintOut {
 public:
  // `printerInstalled` answers whether the desktop has a printer (by default: whether Qt lists
  // one); tests pass their own answer.
  explicit QtPrintOut(std::function<bool()> printerInstalled = {});
  ~QtPrintOut() override;

  void BeginDoc(const std::string& pdfPath) override;
  void SetFontName(const std::string& name) override { fontName_ = name; }
  void SetFontSize(double points) override { fontSize_ = points; }
  void SetFontBold(bool bold) override { bold_ = bold; }
  void SetFontUnderline(bool underline) override { underline_ = underline; }
  void PrintLine(const std::string& text) override;
  double LineWidth() override;
  Result EndDoc() override;

  void SetOrientation(PageOrientation orientation) override { orientation_ = orientation; }
  double PageWidth() override;
  double PageHeight() override;
  void SetFontItalic(bool italic) override { italic_ = italic; }
  void SetCurrentX(double x) override { x_ = x; }
  void SetCurrentY(double y) override { y_ = y; }
  double CurrentX() override { return x_; }
  double CurrentY() override { return y_; }
  void PrintText(const std::string& text, bool endLine) override;
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  std::optional<PictureExtent> PictureSize(const std::string& path) override;
  void PaintPicture(const std::string& path, double x, double y, double width, double height) override;

  // Pages of the last document.
  int Pages() const { return pages_; }

 private:
  struct Document;
  // Starts the document's painting; a sheet laid out by position takes the whole letter page.
  bool Start(bool wholeSheet = false);
  QFont CurrentFont() const;
  QPageLayout::Orientation LineOrientation() const;
  double DeviceUnitsPerTwip();
  std::function<bool()> printerInstalled_;
  std::unique_ptr<Document> doc_;
  std::string fontName_ = "Courier New";
  double fontSize_ = 10;
  bool bold_ = false;
  bool underline_ = false;
  bool italic_ = false;
  int pages_ = 0;
  PageOrientation orientation_ = PageOrientation::Portrait;
  double x_ = 0;  // the current position in twips
  double y_ = 0;
};

}  // namespace tf
