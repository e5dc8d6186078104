// The desktop services over Qt, on the offscreen platform: window timers, waits, fonts,
// pictures and the text edge.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "platform/QtDesktop.h"
#include "platform/QtFormClock.h"
#include "platform/QtPacer.h"
#include "platform/QtText.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// One application for the whole test program, on the offscreen platform.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "test_platform";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

class QtServices : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

TEST_F(QtServices, TimersTickUntilStoppedAndNeverReenterATick) {
  QtFormClock clock;
  QtPacer pacer;
  int ticks = 0;
  int inside = 0;
  int deepest = 0;
  FormClock::TimerId id = 0;
  id = clock.Start(1, [&] {
    ++inside;
    deepest = std::max(deepest, inside);
    ++ticks;
    pacer.Pause(5);  // a tick that waits lets the event loop run, and the timer fire again
    if (ticks == 3) clock.Stop(id);
    --inside;
  });
  EXPECT_TRUE(pacer.WaitUntil([&] { return ticks >= 3; }));
  pacer.Pause(20);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(deepest, 1);
}

// A posted call runs once the event that posted it has returned, when the loop next turns;
// one still queued when its clock goes does not run.
TEST_F(QtServices, PostedCallsRunWhenTheLoopTurnsAgain) {
  QtPacer pacer;
  std::vector<std::string> log;
  {
    QtFormClock clock;
    clock.Post([&] { log.push_back("posted"); });
    log.push_back("event returns");
    EXPECT_TRUE(pacer.WaitUntil([&] { return log.size() == 2; }));
    clock.Post([&] { log.push_back("dropped"); });
  }
  pacer.Pause(20);
  EXPECT_EQ(log, (std::vector<std::string>{"event returns", "posted"}));
}

TEST_F(QtServices, WaitsEndOnAbort) {
  QtPacer pacer;
  QTimer::singleShot(10, [&] { pacer.Abort(); });
  EXPECT_FALSE(pacer.WaitUntil([] { return false; }));
  pacer.Pause(600000);  // returns at once once aborted
  EXPECT_TRUE(pacer.Aborted());
}

TEST_F(QtServices, WaitUntilSeesWhatTheEventLoopChanges) {
  QtPacer pacer;
  bool done = false;
  QTimer::singleShot(5, [&] { done = true; });
  EXPECT_TRUE(pacer.WaitUntil([&] { return done; }));
}

TEST_F(QtServices, StandardFontsAreTheLiberationFaces) {
  EXPECT_EQ(DesktopFontFamily("Arial"), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(DesktopFontFamily("courier new"), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(DesktopFontFamily("Times New Roman"), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(DesktopFontFamily("Garamond"), QStringLiteral("Garamond"));
  QtFontCatalog fonts;
  EXPECT_TRUE(fonts.IsInstalled("Arial"));
  EXPECT_TRUE(fonts.IsInstalled("Times New Roman"));
  EXPECT_FALSE(fonts.IsInstalled("   "));
  EXPECT_FALSE(fonts.IsInstalled("No Such Face Anywhere"));
}

// A picture the readers decode can be shown; a metafile, a file that is not a picture and a
// missing file cannot, and probing creates nothing.
TEST_F(QtServices, PicturesTheReadersDecode) {
  test::TempFolder folder;
  const std::string png = JoinPath(folder.Path(), "photo.png");
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(QString::fromStdString(png), "PNG"));
  const std::string metafile = JoinPath(folder.Path(), "logo.wmf");
  ReplaceFile(metafile, std::string("\xD7\xCD\xC6\x9A\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22));
  const std::string text = JoinPath(folder.Path(), "notes.png");
  ReplaceFile(text, std::string("not a picture"));
  const std::string missing = JoinPath(folder.Path(), "missing.jpg");
  QtPictureFiles pictures;
  EXPECT_TRUE(pictures.CanShow(png));
  EXPECT_FALSE(pictures.CanShow(metafile));
  EXPECT_FALSE(pictures.CanShow(text));
  EXPECT_FALSE(pictures.CanShow(missing));
  EXPECT_FALSE(FileExists(missing));
  EXPECT_FALSE(pictures.CanShow(folder.Path()));
}

// The text edge: the code page and lone carriage returns converted; a path read from the disk
// (UTF-8) standing in a text, as in a message that names a league folder, is shown as named.
TEST_F(QtServices, TextEdgeConvertsTheCodePageAndLoneCarriageReturns) {
  EXPECT_EQ(ToQt("\x93Hi\x94\rthere\r\nend"), QString::fromUtf8("\u201CHi\u201D\nthere\nend"));
  EXPECT_EQ(FromQt(QString::fromUtf8("caf\u00E9")), "caf\xE9");
  EXPECT_EQ(ToQt("/Seasons/Ligue \xC3\xA9t\xC3\xA9/ is damaged; caf\xE9"),
            QString::fromUtf8("/Seasons/Ligue \u00E9t\u00E9/ is damaged; caf\u00E9"));
}

}  // namespace
}  // namespace tf
