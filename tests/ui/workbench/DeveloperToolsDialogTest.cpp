// The skin of the developer's tools window on the offscreen platform: its buttons reach the
// form model (every tool's button enabled, a button bound to nothing does nothing, "Exit"
// closes), the folder boxes' typing reaches the settings file, long captions read whole on two
// lines. A picture is kept in the build folder (TF_SCREENSHOT_DIR) to be looked at.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/workbench/DeveloperToolsDialog.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

class DeveloperToolsDialogTest : public QObject, private test::QtWorldFixture {
  Q_OBJECT

 public:
  DeveloperToolsDialogTest() : QtWorldFixture({.Teams = 2, .PlayersPerTeam = 5, .Seed = 4}) {}

 private Q_SLOTS:
  void buttonsAndFoldersReachTheModel() {
    auto w = OpenWorld();
    DeveloperToolsForm form(*w);
    form.Form_Load();
    DeveloperToolsDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Every tool is built: the professional projection's button too, which asks first.
    QPushButton* projection = dialog.ButtonOf(form.ImportRosterCommand);
    QVERIFY(projection != nullptr);
    QVERIFY(projection->isEnabled());
    QCOMPARE(projection->text(), QStringLiteral("PRO Projection: 3 Year +  Import NFL "));
    prompter_.Expect(MsgNo);
    projection->click();
    QCOMPARE(prompter_.Shown().size(), std::size_t{1});
    QCOMPARE(prompter_.Shown().front().Text, std::string("Create Projection?"));
    prompter_ = ScriptedPrompter();
    // A built tool asks before it starts; "No" leaves it there.
    QPushButton* receivers = dialog.ButtonOf(form.ReceiverRatingsResetCommand);
    QVERIFY(receivers->isEnabled());
    prompter_.Expect(MsgNo);
    receivers->click();
    QCOMPARE(prompter_.Shown().size(), std::size_t{1});
    QCOMPARE(prompter_.Shown().front().Text, std::string("Reset RECEIVER ratings?"));
    prompter_ = ScriptedPrompter();
    QPushButton* nothing = dialog.ButtonOf(form.RatingsNotesCOmmonad);
    QVERIFY(nothing->isEnabled());
    nothing->click();
    QVERIFY(prompter_.Shown().empty());
    QVERIFY(dialog.isVisible());

    // The longest caption breaks onto a second line and keeps every word.
    const QString supplier = dialog.ButtonOf(form.ImportSupplierPlayerDataCommand)->text();
    QVERIFY(supplier.contains(QLatin1Char('\n')));
    QCOMPARE(QString(supplier).replace(QLatin1Char('\n'), QLatin1Char(' ')),
             QString::fromStdString(form.ImportSupplierPlayerDataCommand.Caption));

    auto* seasons = qobject_cast<QLineEdit*>(dialog.WidgetOf(&form.FolderText[2]));
    QVERIFY(seasons != nullptr);
    QCOMPARE(seasons->text().toStdString(), WorkbenchFolders(*w).Path(WorkbenchFolder::Seasons));
    seasons->clear();
    QTest::keyClicks(seasons, QStringLiteral("/srv/seasons"));
    dialog.ButtonOf(form.SaveFoldersCommand)->click();
    QCOMPARE(LoadWorkbenchFolders(*w).Path(WorkbenchFolder::Seasons), std::string("/srv/seasons/"));
    QCOMPARE(seasons->text(), QStringLiteral("/srv/seasons/"));

    QVERIFY(dialog.grab().save(ShotFolder() + "/workbench-tools.png"));
    dialog.ButtonOf(form.Command1)->click();
    QVERIFY(!form.Visible);
    QVERIFY(!dialog.isVisible());
  }
};

}  // namespace tf

QTEST_MAIN(tf::DeveloperToolsDialogTest)
#include "DeveloperToolsDialogTest.moc"
