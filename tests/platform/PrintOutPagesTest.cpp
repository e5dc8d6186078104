// The printer's page operations on a machine with no printer: a letter sheet in twips in
// either orientation, text placed and measured, pictures read and painted, the sheet written
// as a PDF.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "fixtures/TempFolder.h"
#include "platform/PrintOutQt.h"
#include "platform/QtApp.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

TEST(QtPrintOutPages, ALetterSheetInTwipsTurnedForLandscape) {
  test::EnsureQtApp();
  QtPrintOut printer([] { return false; });
  printer.SetOrientation(PageOrientation::Portrait);
  EXPECT_EQ(printer.PageWidth(), 12240);
  EXPECT_EQ(printer.PageHeight(), 15840);
  printer.SetOrientation(PageOrientation::Landscape);
  EXPECT_EQ(printer.PageWidth(), 15840);
  EXPECT_EQ(printer.PageHeight(), 12240);
}

// Text moves the position past itself, or to the next line's left edge; a wider font measures
// wider, a fixed-pitch one the same for every character.
TEST(QtPrintOutPages, TextMovesThePositionByItsMeasure) {
  test::EnsureQtApp();
  test::TempFolder folder;
  QtPrintOut printer([] { return false; });
  printer.BeginDoc(folder.Path() + "Sheet.pdf");
  printer.SetFontName("Courier New");
  printer.SetFontSize(10);
  const double width = printer.TextWidth("Defense");
  EXPECT_NEAR(width, 7 * printer.TextWidth("W"), 1);
  EXPECT_NEAR(printer.TextWidth("iiii"), printer.TextWidth("WWWW"), 1);
  // Courier New 10: six points a character, 120 twips; a line somewhat above 10 points.
  EXPECT_NEAR(printer.TextWidth("W"), 120, 2);
  const double line = printer.TextHeight("");
  EXPECT_GT(line, 200);
  EXPECT_LT(line, 300);
  printer.SetCurrentX(1000);
  printer.SetCurrentY(2000);
  printer.PrintText("Defense", false);
  EXPECT_NEAR(printer.CurrentX(), 1000 + width, 1e-6);
  EXPECT_EQ(printer.CurrentY(), 2000);
  printer.PrintText(" 12", true);
  EXPECT_EQ(printer.CurrentX(), 0);
  EXPECT_NEAR(printer.CurrentY(), 2000 + line, 1e-6);
  printer.SetFontName("Arial");
  printer.SetFontSize(18);
  EXPECT_GT(printer.TextHeight(""), 1.5 * line);
  const PrintOut::Result result = printer.EndDoc();
  EXPECT_EQ(result.PdfPath, folder.Path() + "Sheet.pdf");
}

TEST(QtPrintOutPages, PicturesAreMeasuredInTwipsAndPaintedIntoThePdf) {
  test::EnsureQtApp();
  test::TempFolder folder;
  QImage picture(84, 75, QImage::Format_RGB32);
  picture.fill(QColor(140, 70, 25));
  const std::string path = folder.Path() + "Ball.png";
  ASSERT_TRUE(picture.save(QString::fromStdString(path)));
  ReplaceFile(folder.Path() + "NotAPicture.jpg", std::string_view("not a picture at all, just text"));

  QtPrintOut printer([] { return false; });
  const auto size = printer.PictureSize(path);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->Width, 1260);
  EXPECT_EQ(size->Height, 1125);
  EXPECT_FALSE(printer.PictureSize(folder.Path() + "NotAPicture.jpg").has_value());
  EXPECT_FALSE(printer.PictureSize(folder.Path() + "Missing.jpg").has_value());

  printer.BeginDoc(folder.Path() + "Cards.pdf");
  printer.SetOrientation(PageOrientation::Landscape);
  printer.PaintPicture(path, 721, 1356, size->Width, size->Height);
  printer.PaintPicture(folder.Path() + "NotAPicture.jpg", 0, 0, 100, 100);
  printer.SetFontName("Arial");
  printer.SetFontSize(12);
  printer.SetCurrentX(721);
  printer.SetCurrentY(1031);
  printer.PrintText("Joe Block", true);
  const PrintOut::Result result = printer.EndDoc();
  EXPECT_FALSE(result.Printed);
  EXPECT_EQ(result.Error, "");
  const std::vector<std::uint8_t> bytes = ReadWholeFile(folder.Path() + "Cards.pdf");
  ASSERT_GT(bytes.size(), 4u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "%PDF");
  // One landscape letter page: 792 x 612 points.
  const std::string text(bytes.begin(), bytes.end());
  const std::size_t box = text.find("/MediaBox");
  ASSERT_NE(box, std::string::npos);
  EXPECT_EQ(text.substr(box, text.find(']', box) - box + 1), "/MediaBox [0 0 792.000000 612.000000]");
}

}  // namespace
}  // namespace tf
