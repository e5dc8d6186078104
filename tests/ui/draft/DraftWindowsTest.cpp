// The league-building windows' skins on the offscreen platform: the user's typing, choices and
// clicks reach the form models, the commands run, and pictures of both windows are kept in the
// build folder.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "data/TeamFiles.h"
#include "fixtures/LeagueFixture.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/draft/DraftWindows.h"

namespace tf {
namespace {

// Picks a row as a user would. setCurrentIndex alone doesn't emit activated, the signal Qt keeps
// for user interaction, so it is emitted by hand for any handler connected to it. The text must
// match a row exactly, including case and leading spaces.
void Choose(QComboBox* combo, const QString& text) {
  const int index = combo->findText(text);
  // findText returns -1 when no row matches. A failed QVERIFY returns from Choose only: the test
  // is marked as failed, but the calling slot runs on to its next line.
  QVERIFY(index >= 0);
  combo->setCurrentIndex(index);
  Q_EMIT combo->activated(index);
}

}  // namespace

// Each slot is a separate test that builds its own league fixture and world, so none depends on
// what another left behind. The pattern is the same throughout: prepare the world, load and
// activate the form, build the dialog over it, and wait until the window is exposed before sending
// input. Checks then look at both sides, the widgets and the form's fields, and after a command at
// the world it changed.
class DraftWindowsBinding : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void NewDraftLeagueCreatesTeams() {
    test::LeagueFixture source;
    std::unique_ptr<World> w = source.MakeWorld();
    // A second league folder beside the fixture's own, filled before Form_Load runs. It is what
    // gives TeamFolderList its second row, "Source", checked below.
    const std::string copy = SeasonsFolder(*w) + "Source/";
    QVERIFY(CreateFolderTree(copy));
    for (const std::string& name : ListFolder(source.LeagueFolder()))
      ReplaceFile(copy + name, ReadWholeFile(source.LeagueFolder() + name));
    NewDraftLeagueForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    NewDraftLeagueDialog dialog(form, w->services.HeadlessPrompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto* folder = dialog.findChild<QLineEdit*>(QStringLiteral("LeagueFolderLabel"));
    QVERIFY(folder);
    // Key clicks add to whatever the box holds, so the exact match on the next line also shows
    // that the box started empty.
    QTest::keyClicks(folder, QStringLiteral("MyDraft"));
    QCOMPARE(form.LeagueFolderLabel.Caption, std::string("MyDraft"));
    auto* create = dialog.findChild<QRadioButton*>(QStringLiteral("TeamOption2"));
    QVERIFY(create);
    // On the button's mark, as a user clicks it.
    QTest::mouseClick(create, Qt::LeftButton, {}, QPoint(8, create->height() / 2));
    QVERIFY(form.TeamOption[2].Value);
    // The form's field and the widgets are checked separately: choosing option 2 must also release
    // option 0 on screen.
    QVERIFY(!dialog.findChild<QRadioButton*>(QStringLiteral("TeamOption0"))->isChecked());
    Choose(dialog.findChild<QComboBox*>(QStringLiteral("DivisionsList")), QStringLiteral("4 Divisions"));
    // Rows count from zero, so "4 Divisions" is row 3 here. In League Options the same text is row
    // 4 of CreateDivisionsList, so row numbers can't be carried from one form to the other.
    QCOMPARE(form.DivisionsList.ListIndex, 3);
    auto* teamFolders = dialog.findChild<QComboBox*>(QStringLiteral("TeamFolderList"));
    QCOMPARE(teamFolders->count(), 2);
    QCOMPARE(teamFolders->itemText(1), QStringLiteral("Source"));
    QVERIFY(test::KeepPicture(dialog, "new-draft-league.png"));

    // One click runs the whole command: the form hides itself, the dialog ends as accepted, and
    // the teams are then looked up through the world.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CreateCommand")), Qt::LeftButton);
    QVERIFY(!form.Visible);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Team slots are not filled without gaps. The numbers fit eight teams in each of four
    // divisions with sixteen slots to a division: the fourth division starts with team 3 x 8 + 1 =
    // 25 in slot 3 x 16 + 1 = 49, while slot 9 lies just past the first division's eight teams.
    QVERIFY(IsUsedSlot(*w, 49));
    QVERIFY(!IsUsedSlot(*w, 9));
    QCOMPARE(ReadCityName(*w, 49), std::string("Team25"));
  }

  void FictionalPlayerWindowMakesOnePlayer() {
    test::LeagueFixture league;
    std::unique_ptr<World> w = league.MakeWorld();
    FictionState fiction;
    LoadFictionNameLists(*w, fiction);
    // The loaded names are replaced by short known lists, which has to come after the load. Entry
    // 0 is an empty filler and names count from 1, so eleven entries go with a count of 10, and
    // two with a count of 1.
    fiction.FictionLastNames = {"", "Abbott", "Baker", "Carter", "Dalton", "Ellis", "Foster", "Grant", "Hayes",
                                "Irwin", "Jensen"};
    fiction.FictionLastNameCount = 10;
    fiction.FictionFirstNames = {"", "Adam"};
    fiction.FictionFirstNameCount = 1;
    // The year used as the index here must match the SeasonYear set on the next line.
    w->era.SeasonGames[1][2022] = 17;
    w->sides[1].SideTeamHeader.SeasonYear = 2022;
    // Side 1 and index 40 name the player record to be filled; the same pair is read back as
    // sides[1].Players[40] after the click.
    w->scratch.LoopSide = 1;
    w->scratch.PlayerIndex = 40;
    FictionalPlayerForm form(*w, fiction);
    form.Form_Load();
    form.Form_Activate(false);
    FictionalPlayerDialog dialog(form, w->services.HeadlessPrompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    Choose(dialog.findChild<QComboBox*>(QStringLiteral("PositionPlayerList")), QStringLiteral("OLB"));
    auto* create = dialog.findChild<QPushButton*>(QStringLiteral("CreateCommand"));
    // The button's text follows the chosen position, so it is read only after the choice is made.
    QCOMPARE(create->text(), QStringLiteral("Create OLB"));
    Choose(dialog.findChild<QComboBox*>(QStringLiteral("QualityPlayerList")), QStringLiteral("Veteran Mix"));
    QVERIFY(test::KeepPicture(dialog, "create-fictional-player.png"));

    QTest::mouseClick(create, Qt::LeftButton);
    QCOMPARE(form.PlayersCreated, 1);
    QVERIFY(!form.Visible);
    const PlayerRecord& p = w->sides[1].Players[40];
    QCOMPARE(p.PlayerTeam.Get(), std::uint8_t{255});
    // Either spelling of the position passes, so the test doesn't depend on which one the command
    // stores for an "OLB" request.
    QVERIFY(p.DefPosition.Get() == "OLB" || p.DefPosition.Get() == "LB");
    QCOMPARE(fiction.FictionQuality, 2);
  }

  void LeagueOptionsFollowTheChosenOption() {
    test::LeagueFixture league;
    std::unique_ptr<World> w = league.MakeWorld();
    // Set before the form loads, because the window's texts come from the last part of this path:
    // "Current League: Kings 1987" and the suggested copy name "Kings 1987(2)".
    w->program.LeagueFolder = SeasonsFolder(*w) + "Kings 1987/";
    LeagueOptionsForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    LeagueOptionsDialog dialog(form, w->services.HeadlessPrompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("League Options"));
    auto* current = dialog.findChild<QRadioButton*>(QStringLiteral("TeamOption1"));
    QCOMPARE(current->text(), QStringLiteral("Current League: Kings 1987"));
    auto* newFolder = dialog.findChild<QLineEdit*>(QStringLiteral("NewFolderText"));
    QVERIFY(!newFolder->isEnabled());

    // The copy: its name box and check boxes come alive, two of them ticked.
    auto* copy = dialog.findChild<QRadioButton*>(QStringLiteral("TeamOption2"));
    // QTest clicks a widget's centre by default, which in a wide radio button can lie beyond the
    // label, where a press does nothing. A point 8 pixels from the left edge stays on the mark.
    QTest::mouseClick(copy, Qt::LeftButton, {}, QPoint(8, copy->height() / 2));
    QVERIFY(form.TeamOption[2].Value);
    QVERIFY(newFolder->isEnabled());
    QCOMPARE(newFolder->text(), QStringLiteral("Kings 1987(2)"));
    QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("MoveForwardCheck"))->isChecked());
    QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("RetirementsCheck"))->isEnabled());
    newFolder->selectAll();
    // The typed name replaces the selected suggestion and differs from the current league's only
    // in its capital letter. The refusal checked below shows that names are compared without
    // regard to case.
    QTest::keyClicks(newFolder, QStringLiteral("kings 1987"));
    QCOMPARE(form.NewFolderText.Caption, std::string("kings 1987"));
    auto* execute = dialog.findChild<QPushButton*>(QStringLiteral("ExecuteCommand"));
    QTest::mouseClick(execute, Qt::LeftButton);
    QCOMPARE(w->services.HeadlessPrompter.Shown().size(), std::size_t{1});
    QCOMPARE(w->services.HeadlessPrompter.Shown()[0].Text,
             std::string("You Must Select A Different Name For The New League Folder!"));

    // A new folder of fictional teams, and fictional players.
    auto* blank = dialog.findChild<QRadioButton*>(QStringLiteral("TeamOption3"));
    QTest::mouseClick(blank, Qt::LeftButton, {}, QPoint(8, blank->height() / 2));
    // Moving to another option undoes the previous one: the copy's name box is disabled again and
    // its ticked box is cleared.
    QVERIFY(!copy->isChecked());
    QVERIFY(!newFolder->isEnabled());
    QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("MoveForwardCheck"))->isChecked());
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("BlankFolderText")), QStringLiteral("Fiction"));
    QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("FictionalTeamsCheck")), Qt::LeftButton, {},
                      QPoint(8, 8));
    QVERIFY(form.FictionalTeamsCheck.Value);
    Choose(dialog.findChild<QComboBox*>(QStringLiteral("CreateDivisionsList")), QStringLiteral("4 Divisions"));
    Choose(dialog.findChild<QComboBox*>(QStringLiteral("CreateTeamsPerDivisionList")), QStringLiteral("8 Teams"));
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("TeamNamesList"))->currentText(),
             QStringLiteral("Fictional Names!"));
    QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("FictionalPlayersCheck")), Qt::LeftButton, {},
                      QPoint(8, 8));
    // The leading space is part of the row's text; without it Choose would find no match.
    Choose(dialog.findChild<QComboBox*>(QStringLiteral("QuantityPlayerList")), QStringLiteral(" 500"));
    Choose(dialog.findChild<QComboBox*>(QStringLiteral("PositionPlayerList")), QStringLiteral("All Positions"));
    Choose(dialog.findChild<QComboBox*>(QStringLiteral("QualityPlayerList")), QStringLiteral("Rookie Mix"));
    QCOMPARE(form.CreateDivisionsList.ListIndex, 4);
    QCOMPARE(form.QuantityPlayerList.ListIndex, 16);
    QVERIFY(test::KeepPicture(dialog, "league-options.png"));
    QTest::mouseClick(execute, Qt::LeftButton);
    // Still the single message from the refused copy, so this second run raised no message of its
    // own.
    QCOMPARE(w->services.HeadlessPrompter.Shown().size(), std::size_t{1});
    QCOMPARE(w->program.BBsetup.LastLeagueFolder.Get(), w->program.LeagueFolder);
    // Unlike the draft window, this one stays open after its command has run; it takes the Cancel
    // click below to hide both form and dialog.
    QVERIFY(dialog.isVisible());

    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CancelCommand")), Qt::LeftButton);
    QVERIFY(!form.Visible);
    QVERIFY(!dialog.isVisible());
  }
};

}  // namespace tf

// Supplies main() and runs the class's private slots as tests. The .moc include has to follow,
// because a Q_OBJECT class defined in a .cpp file needs its generated code compiled in the same
// file.
QTEST_MAIN(tf::DraftWindowsBinding)
#include "DraftWindowsTest.moc"
