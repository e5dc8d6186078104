// Text is shown as plain text, never as markup: a link in a message box opens nothing when
// clicked (no desktop open is asked), a picture tag in a label's caption draws no picture,
// and the application's guard makes plain the labels and message boxes a window makes by hand.

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "model/FormControls.h"
#include "platform/QtPlainText.h"
#include "platform/QtPrompter.h"
#include "ui/common/FormSkin.h"

namespace tf {

// Stands for the desktop: records every address a click would have opened.
class OpenedUrls : public QObject {
  Q_OBJECT

 public Q_SLOTS:
  void open(const QUrl& url) { Urls.push_back(url); }

 public:
  QList<QUrl> Urls;
};

class PlainText : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    for (const char* scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(scheme, &opened_, "open");
  }
  void cleanupTestCase() {
    for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
  }

  // An archive entry named as a link, quoted in the installer's failure message: the box shows
  // the name as it stands, and clicks all over its text reach no desktop open.
  void aLinkInAMessageOpensNothing() {
    const std::string name = "<a href=\"https://example.invalid/evil\">" + std::string(60, 'L') + "</a>";
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      for (QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->text().contains(QStringLiteral("example.invalid"))) continue;
        format = label->textFormat();
        shown = label->text();
        for (int y = 2; y < label->height(); y += 4)
          for (int x = 2; x < label->width(); x += 8) QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(x, y));
      }
      box->done(QMessageBox::Ok);
    });
    QtPrompter prompter;
    prompter.Tell("The archive holds \"" + name + "\"; nothing was installed.", "Season Not Installed!",
                  MsgIcon::Critical);
    QCOMPARE(opened_.Urls.size(), 0);
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(shown.contains(QString::fromStdString(name)));
  }

  // A caption holding a picture tag is its characters: the label stays a line high.
  void aPictureTagInACaptionDrawsNoPicture() {
    QWidget window;
    window.resize(600, 300);
    auto* label = new QLabel(&window);
    Control caption{.Caption = "<img src=\"nothing.png\" width=\"4000\" height=\"4000\">", .Left = 0, .Top = 0,
                    .Width = 6000, .Height = 300, .FontSize = 9};
    ApplyLabel(label, caption, TwipScale{});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->sizeHint().height() < 100);
    QVERIFY(label->sizeHint().width() < 1000);
  }

  // Windows made without the shared helpers: the guard makes their labels and message boxes
  // plain as they are shown.
  void theGuardMakesEveryLabelPlain() {
    const auto openedBefore = opened_.Urls.size();
    InstallPlainTextGuard(*QApplication::instance());
    InstallPlainTextGuard(*QApplication::instance());  // once is enough; twice changes nothing
    QWidget window;
    auto* label = new QLabel(QStringLiteral("<b>bold</b> <a href=\"file:///etc/passwd\">open</a>"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(!label->openExternalLinks());
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() - 5, label->height() / 2));

    QMessageBox box;
    box.setText(QStringLiteral("<a href=\"https://example.invalid/\">here</a>"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (QLabel* text : box.findChildren<QLabel*>())
      if (text->text().contains(QStringLiteral("here"))) QCOMPARE(text->textFormat(), Qt::PlainText);
    QCOMPARE(opened_.Urls.size(), openedBefore);
  }

 private:
  OpenedUrls opened_;
};

}  // namespace tf

QTEST_MAIN(tf::PlainText)
#include "PlainTextTest.moc"
