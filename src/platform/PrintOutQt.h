#pragma once
// The printer over QPrinter. Lines go down the page in the font set before each; a line that
// would pass the page's foot starts a new page. A machine with no printer installed prints to
// a PDF file instead, at the path the document was begun with.

#include <functional>
#include <memory>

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
  Result EndDoc() override;

  // Pages of the last document.
  int Pages() const { return pages_; }

 private:
  struct Document;
  bool Start();
  std::function<bool()> printerInstalled_;
  std::unique_ptr<Document> doc_;
  std::string fontName_ = "Courier New";
  double fontSize_ = 10;
  bool bold_ = false;
  bool underline_ = false;
  int pages_ = 0;
};

}  // namespace tf
