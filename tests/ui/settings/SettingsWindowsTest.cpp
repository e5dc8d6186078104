// The preferences and league rules windows' skin on the offscreen platform: the user's clicks
// and choices reach the form models, OK and "&Save Changes" write the records, and a picture
// of every page is kept in the build folder (TF_SCREENSHOT_DIR) to be looked at.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "data/Formations.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/settings/GamePreferences.h"
#include "game/settings/RulesMenu.h"
#include "support/RecordIO.h"
#include "ui/settings/SettingsDialog.h"
#include "ui/common/QtWorldFixture.h"

namespace tf {

class SettingsWindowsTest : public QObject {
  Q_OBJECT

 private:
  // Every page of a window, one picture each.
  static void ShootPages(SettingsDialog& dialog, SettingsForm& form, const QString& name) {
    for (int page = 0; page < static_cast<int>(form.TabCaptions.size()); ++page) {
      QTest::mouseClick(dialog.Tabs(), Qt::LeftButton, {}, dialog.Tabs()->tabRect(page).center());
      QCOMPARE(form.CurrentTab, page);
      QVERIFY(dialog.grab().save(test::ShotFolder() + "/" + name + "-page" + QString::number(page) + ".png"));
    }
  }

  void Prepare(World& w) {
    w.services.Prompt = &prompter_;
    screen_.Size.WidthPixels = 1600;
    screen_.Size.HeightPixels = 1000;
    w.services.Screen = &screen_;
    FillFormationTables(w);
    LoadSetup(w);
    w.program.BBsetup.DriveHintShown = 199;
    w.program.BBsetup.RosterTipShown = 99;
    SaveSetup(w);
    LoadRules(w);
    // The windows are painted over the program folder's texture.
    QVERIFY(test::WriteTexturePicture(QString::fromStdString(w.program.ProgramFolder + "FootballTexture.jpg")));
  }

  ScriptedPrompter prompter_;
  FixedScreen screen_;

 private Q_SLOTS:
  // The preferences: a check box, a list and the screen name typed in the window reach the
  // record; OK saves it and hides the window.
  void preferencesRoundTripTheirRecord() {
    test::LeagueFixture league;
    auto w = league.MakeWorld();
    Prepare(*w);
    GameSetupForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    GameSetupDialog dialog(form, prompter_);
    dialog.show();
    ShootPages(dialog, form, "preferences");

    QTest::mouseClick(dialog.Tabs(), Qt::LeftButton, {}, dialog.Tabs()->tabRect(3).center());
    auto* chime = qobject_cast<QCheckBox*>(dialog.Widget("AudibleSoundCheck"));
    QVERIFY(chime != nullptr && chime->isVisible());
    const bool was = chime->isChecked();
    chime->click();
    QTest::mouseClick(dialog.Tabs(), Qt::LeftButton, {}, dialog.Tabs()->tabRect(4).center());
    auto* name = qobject_cast<QLineEdit*>(dialog.Widget("ScreenNameText"));
    name->selectAll();
    QTest::keyClicks(name, "Pat Coach");
    auto* report = qobject_cast<QComboBox*>(dialog.Widget("ReportStyleList"));
    Q_EMIT report->activated(2);
    qobject_cast<QPushButton*>(dialog.Widget("Command2"))->click();
    QVERIFY(!form.Visible);
    QVERIFY(!dialog.isVisible());

    RecordFile file(w->program.ProgramFolder + SetupFileName(*w), kSetupRecordLength, RecordFile::Mode::Read);
    const SetupRecord saved = file.Read<SetupRecord>(1);
    QCOMPARE(int(saved.AudibleChime), was ? 0 : 1);
    QCOMPARE(QString::fromStdString(Trim(saved.ScreenName.Get())), QStringLiteral("Pat Coach"));
    QCOMPARE(int(saved.ReportStyle), 2);

    // The next showing shows the saved record.
    form.Form_Activate();
    dialog.Refresh();
    QCOMPARE(qobject_cast<QCheckBox*>(dialog.Widget("AudibleSoundCheck"))->isChecked(), !was);
    QCOMPARE(qobject_cast<QComboBox*>(dialog.Widget("ReportStyleList"))->currentIndex(), 2);
  }

  // The rules: a refused year keeps the window open with the record unchanged; a valid year
  // saves what the window shows.
  void rulesRoundTripTheirRecord() {
    test::LeagueFixture league;
    auto w = league.MakeWorld();
    Prepare(*w);
    for (const test::FixtureTeam& team : league.Content().Teams) w->league.CityNames[team.Number] = team.CityName;
    RulesMenuForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    RulesMenuDialog dialog(form, prompter_);
    dialog.show();
    ShootPages(dialog, form, "rules");

    QTest::mouseClick(dialog.Tabs(), Qt::LeftButton, {}, dialog.Tabs()->tabRect(0).center());
    auto* year = qobject_cast<QLineEdit*>(dialog.Widget("RulesYearText"));
    QVERIFY(year != nullptr && year->isVisible());
    year->selectAll();
    QTest::keyClicks(year, "1918");
    auto* minutes = qobject_cast<QComboBox*>(dialog.Widget("MinuteList"));
    Q_EMIT minutes->activated(9);
    auto* save = qobject_cast<QPushButton*>(dialog.Widget("Command2"));
    save->click();
    QVERIFY(form.Visible);
    QCOMPARE(QString::fromStdString(prompter_.Shown().back().Text), QStringLiteral("You must select a valid year!"));
    const LeagueRulesRecord onDisk = [&] {
      RecordFile f(w->program.LeagueFolder + "FbRules", kRulesRecordLength, RecordFile::Mode::Read);
      return f.Read<LeagueRulesRecord>(1);
    }();
    QVERIFY(onDisk.QuarterMinutes != 10);

    year->selectAll();
    QTest::keyClicks(year, "1975");
    QCOMPARE(int(w->league.LeagueRules.SeasonYear), 1975);
    auto* kneels = qobject_cast<QCheckBox*>(dialog.Widget("AllowQBKneelsCheck"));
    const bool kneelsWere = kneels->isChecked();
    kneels->click();
    save->click();
    QVERIFY(!form.Visible);
    RecordFile f(w->program.LeagueFolder + "FbRules", kRulesRecordLength, RecordFile::Mode::Read);
    const LeagueRulesRecord saved = f.Read<LeagueRulesRecord>(1);
    QCOMPARE(int(saved.SeasonYear), 1975);
    QCOMPARE(int(saved.QuarterMinutes), 10);
    QCOMPARE(int(saved.AllowQbKneels), kneelsWere ? 0 : 1);
    QCOMPARE(QString::fromStdString(Trim(saved.FieldGoalMissLine.Get())), QStringLiteral("LINE"));
  }
};

}  // namespace tf

QTEST_MAIN(tf::SettingsWindowsTest)
#include "SettingsWindowsTest.moc"
