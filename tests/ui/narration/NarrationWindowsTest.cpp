// The narration's editors and the schedule's CSV import on the offscreen platform: a person's
// typing, list clicks, double-clicks and buttons reach the form models, and a picture of each
// window is kept in the build folder (TF_SCREENSHOT_DIR) to be looked at.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "data/Phrases.h"
#include "data/Sounds.h"
#include "game/narrationwindows/CustomSounds.h"
#include "game/narrationwindows/PhraseEditor.h"
#include "game/narrationwindows/TranslationEditor.h"
#include "model/MediaPlayer.h"
#include "season/ScheduleCsv.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/narration/NarrationWindows.h"
#include "ui/season/ImportScheduleDialog.h"

namespace tf {

// Drives each editor through its widgets and checks what comes out: a form field, a phrase table
// entry, a recorded sound call or the bytes of a saved file. Each test opens its own world, runs
// Form_Load and then Form_Activate on the form model, and only then builds the dialog over it.
// World and form are declared before the dialog, so they outlive it.
class NarrationWindowsTest : public QObject, private test::QtWorldFixture {
  Q_OBJECT

 private:
  // Finds a control by name and casts it with qobject_cast, which gives null when the widget is
  // not a T. The tests use the result at once, so name and type must match the dialog's.
  template <typename T>
  static T* Child(SettingsDialog& dialog, const char* name) {
    return qobject_cast<T*>(dialog.Widget(name));
  }

 private Q_SLOTS:
  void phraseEditorTypingAndSave() {
    auto w = OpenWorld();
    w->program.CurrentFolder = w->program.ProgramFolder;
    PhraseEditorForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    PhraseEditorDialog dialog(form, prompter_);
    dialog.show();
    // List rows count from zero and categories from one, so row 9 selects category 10.
    test::ClickRow(Child<QListWidget>(dialog, "PbpList"), 9);
    QCOMPARE(form.CurrentCategory, 10);
    QCOMPARE(Child<QLabel>(dialog, "PBPframe")->text(), QStringLiteral("'has room to run'"));
    QLineEdit* box = Child<QLineEdit>(dialog, PhraseBoxName(2).c_str());
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("acres of room"));
    QCOMPARE(w->narration.PhraseTable[2][10], std::string("acres of room"));
    QTest::keyClicks(Child<QLineEdit>(dialog, "SearchText"), QStringLiteral("acres"));
    QTest::mouseClick(Child<QPushButton>(dialog, "SearchCommand"), Qt::LeftButton);
    QCOMPARE(Child<QListWidget>(dialog, "SearchList")->count(), 1);
    QTest::mouseClick(Child<QPushButton>(dialog, "SaveAsCommand"), Qt::LeftButton);
    QVERIFY(Child<QLineEdit>(dialog, "SaveAsText")->isVisible());
    QVERIFY(test::KeepPicture(dialog, "ui/narration/PhraseEditor.png"));
    QTest::mouseClick(Child<QPushButton>(dialog, "Command2"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    const RecordFile file(ResolveIn(w->program.ProgramFolder, w->program.BBsetup.PbpPhraseFile.Get()), kPhraseRecordLength,
                          RecordFile::Mode::Read);
    // PhraseTable is indexed phrase first, [2][10], but PhraseRecordNumber takes the category
    // first, (10, 2); the two orders must not be mixed up.
    QCOMPARE(file.Read<Text<30>>(PhraseRecordNumber(10, 2)).Get(), std::string("acres of room"));
  }

  void translationEditorSavesThroughItsButtons() {
    auto w = OpenWorld();
    test::TempFolder sounds;
    // A folder of its own, empty at the start, lets the test compare the whole CSV file at the
    // end.
    w->program.SoundsFolder = sounds.Path();
    TranslationEditorForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    TranslationEditorDialog dialog(form, prompter_);
    dialog.show();
    auto* save = Child<QPushButton>(dialog, "SaveTranslationCommand");
    QVERIFY(!save->isEnabled());
    QTest::keyClicks(Child<QLineEdit>(dialog, "NameText"), QStringLiteral("Nguyen"));
    QTest::keyClicks(Child<QLineEdit>(dialog, "TranslationText"), QStringLiteral("win"));
    QVERIFY(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(Child<QLabel>(dialog, "TranslationSaveLabel")->text(), QStringLiteral("'Nguyen' - 'win' Saved!"));
    QCOMPARE(Child<QLineEdit>(dialog, "NameText")->text(), QString());
    QVERIFY(test::KeepPicture(dialog, "ui/narration/TranslationEditor.png"));
    const auto bytes = ReadWholeFile(JoinPath(sounds.Path(), "KVX-Football-Translate.csv"));
    // Comparing all the bytes also fixes the layout: no heading row, a bare comma and a CRLF line
    // end.
    QCOMPARE(std::string(bytes.begin(), bytes.end()), std::string("Nguyen,win\r\n"));
  }

  void customSoundsSlotsAndListening() {
    auto w = OpenWorld();
    test::TempFolder sounds;
    w->program.SoundsFolder = sounds.Path();
    ReplaceFile(JoinPath(sounds.Path(), "KVX Cheer 1.mp3"), std::string_view("sound"));
    ReplaceFile(JoinPath(sounds.Path(), "Horn.wav"), std::string_view("sound"));
    ScriptedSoundOut out;
    // The world is given a pointer to the recorder, so it is declared before the form and dialog
    // and is still alive when they are destroyed.
    w->services.Sound = &out;
    DefaultSounds(*w);
    CustomSoundsForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    CustomSoundsDialog dialog(form, prompter_);
    dialog.show();
    auto* effects = Child<QComboBox>(dialog, "SoundEffectList");
    effects->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it itself.
    Q_EMIT effects->activated(1);
    QCOMPARE(form.EditedSoundEffect, 1);
    auto* slot = Child<QComboBox>(dialog, "SoundOptionList(3)");
    // The folder holds no file of this name, so the text comes from the defaults, not from the
    // files found.
    QCOMPARE(slot->currentText(), QStringLiteral("KVX Cheer 4.mp3"));
    const int horn = slot->findText(QStringLiteral("Horn.wav"));
    QVERIFY(horn > 0);
    slot->setCurrentIndex(horn);
    Q_EMIT slot->activated(horn);
    QCOMPARE(SoundFileName(*w, 1, 3), std::string("Horn.wav"));
    test::DoubleClick(Child<QListWidget>(dialog, "SoundList"), 1);
    QCOMPARE(out.Calls.back(), "play crowd " + JoinPath(sounds.Path(), "Horn.wav"));
    QVERIFY(test::KeepPicture(dialog, "ui/narration/CustomSounds.png"));
  }

  void importScheduleListsAndChoosesAFile() {
    auto w = OpenWorld();
    ReplaceFile(JoinPath(w->program.LeagueFolder, "games.csv"), std::string_view("1,A,B\r\n"));
    ImportScheduleForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    ImportScheduleDialog dialog(form, prompter_);
    dialog.show();
    const QList<QListWidgetItem*> found = dialog.Files()->findItems(QStringLiteral("games.csv"), Qt::MatchExactly);
    // QCOMPARE leaves the test on a mismatch, so front() below is not reached with an empty list.
    QCOMPARE(found.size(), 1);
    test::ClickRow(dialog.Files(), dialog.Files()->row(found.front()));
    QCOMPARE(form.FileName, std::string("games.csv"));
    QVERIFY(test::KeepPicture(dialog, "ui/narration/ImportSchedule.png"));
  }
};

}  // namespace tf

// Builds a main() with the QApplication that widgets need. The .moc include has to follow the
// class, because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(tf::NarrationWindowsTest)
#include "NarrationWindowsTest.moc"
