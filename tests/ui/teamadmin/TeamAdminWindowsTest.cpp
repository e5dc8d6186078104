// The skins of the team administration windows on the offscreen platform, over a small
// fixture league: a user's typing, choice or click reaches the form model and, where the window
// writes, the league's files. A picture of every window is kept in the build folder
// (TF_SCREENSHOT_DIR) to be looked at.

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>
#include <memory>
#include <vector>

#include "data/DataFolders.h"
#include "game/loading/LoadTeam.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/common/QtWorldFixture.h"
#include "teamadmin/LeagueTools.h"
#include "ui/teamadmin/TeamAdminSkins.h"
#include "ui/teamadmin/TeamAdminWindows.h"

namespace tf {

class TeamAdminWindowsTest : public QObject, private test::QtWorldFixture {
  Q_OBJECT

 public:
  TeamAdminWindowsTest() : QtWorldFixture({.Teams = 4, .PlayersPerTeam = 20, .Seed = 9}) {}

 private:
  std::unique_ptr<World> Open() {
    auto w = OpenWorld();
    CreateDataFolders(*w);
    SetPlayerPhotoFolder(*w);
    const Program& p = w->program;
    for (const std::string* folder : {&p.TeamLogoFolder, &p.UniformsFolder, &p.StadiumsFolder, &p.SoundsFolder})
      CreateFolderTree(*folder);
    return w;
  }

  static void LoadTeamIntoSideOne(World& w, int team) {
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = team;
    w.sides[1].SideTeamNumber = team;
    LoadTeam(w);
  }

  // A picture file of one colour with a band of another, as a logo or photo would be.
  static void Picture(const std::string& path, QColor colour, int width = 120, int height = 90) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    for (int y = height / 3; y < 2 * height / 3; ++y)
      for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(255, 255, 255));
    QVERIFY(image.save(QString::fromStdString(path)));
  }

 private Q_SLOTS:
  // Typing a nickname and choosing another team saves the first; Ok saves the second.
  void teamInformationEditsReachTheFiles() {
    auto w = Open();
    w->game.CallingContext = "MODIFY-ALL";
    w->scratch.TeamNumber = 0;
    TeamInformationForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    TeamInformationDialog dialog(form, prompter_);
    dialog.show();
    QCOMPARE(dialog.TeamList()->count(), 4);
    QCOMPARE(dialog.TeamList()->currentText(), QStringLiteral("Harbor City"));
    QLineEdit* nickname = dialog.Edit(form.NICKNAME);
    QCOMPARE(nickname->text(), QStringLiteral("Gulls"));
    QCOMPARE(nickname->maxLength(), 15);
    nickname->selectAll();
    QTest::keyClicks(nickname, QStringLiteral("Seagulls"));
    QCOMPARE(form.NICKNAME.Caption, std::string("Seagulls"));
    QVERIFY(dialog.grab().save(ShotFolder() + "/teamadmin-information.png"));
    Q_EMIT dialog.TeamList()->activated(1);
    QCOMPARE(w->scratch.TeamNumber, 2);
    QCOMPARE(nickname->text(), QStringLiteral("Lumberjacks"));
    // A mark in the abbreviation is refused as it is typed.
    QLineEdit* abbreviation = dialog.Edit(form.ABBREVIATION);
    abbreviation->clear();
    QTest::keyClicks(abbreviation, QStringLiteral("P/"));
    QCOMPARE(abbreviation->text(), QStringLiteral("Pin"));
    dialog.OkButton()->click();
    QVERIFY(!dialog.isVisible());
    auto fresh = Open();
    LoadTeamIntoSideOne(*fresh, 1);
    QCOMPARE(fresh->sides[1].SideTeamHeader.Nickname.Get(), std::string("Seagulls"));
    LoadTeamIntoSideOne(*fresh, 2);
    QCOMPARE(fresh->sides[1].SideTeamHeader.Abbreviation.Get(), std::string("Pin"));
  }

  // A logo clicked in the list is previewed and assigned; every tab is looked at.
  void teamGraphicsAssignsTheClickedLogo() {
    auto w = Open();
    const Program& p = w->program;
    Picture(p.TeamLogoFolder + "Gulls.jpg", QColor(0, 90, 160));
    Picture(p.StadiumsFolder + "Grass.jpg", QColor(20, 130, 40), 240, 120);
    Picture(p.UniformsFolder + "Road.jpg", QColor(160, 0, 0), 90, 120);
    Picture(p.PlayerPhotoFolder + "Coach.jpg", QColor(120, 90, 60), 90, 120);
    w->game.CallingContext = "ROSTER";
    LoadTeamIntoSideOne(*w, 1);
    w->league.TeamMisc[1].HorizontalFieldFiles[1] = "Grass.jpg";
    w->league.GamePlans[1].VerticalFieldFiles[2] = "Grass.jpg";
    TeamGraphicsForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    TeamGraphicsDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(!dialog.findChild<QComboBox*>(QStringLiteral("TeamList"))->isEnabled());
    QCOMPARE(dialog.LogoFiles()->count(), 1);
    dialog.LogoFiles()->setCurrentRow(0);
    QCOMPARE(form.Image1.Picture, p.TeamLogoFolder + "Gulls.jpg");
    dialog.AssignLogo()->click();
    QCOMPARE(w->league.TeamMisc[1].LogoFile.Get(), std::string("Gulls.jpg"));
    QVERIFY(dialog.grab().save(ShotFolder() + "/teamadmin-graphics-logo.png"));
    const char* shots[] = {"coach", "road", "home", "music", "horizontal", "vertical"};
    for (int tab = 1; tab < TeamGraphicsForm::kTabs; ++tab) {
      dialog.Tabs()->setCurrentIndex(tab);
      QCOMPARE(form.SSTab2, tab);
      QVERIFY(dialog.grab().save(ShotFolder() + "/teamadmin-graphics-" + shots[tab - 1] + ".png"));
    }
    dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY(!dialog.isVisible());
  }

  // Text typed on a team's page is written when another page is chosen.
  void notebookWritesTheTypedPage() {
    auto w = Open();
    LeagueNotebookForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    LeagueNotebookDialog dialog(form, prompter_);
    dialog.show();
    QCOMPARE(dialog.Pages()->itemText(0), QStringLiteral("League Notes"));
    Q_EMIT dialog.Pages()->activated(1);
    QCOMPARE(form.CurrentPage, 1);
    QTest::keyClicks(dialog.Text(), QStringLiteral("Trade for a kicker"));
    QTest::keyClick(dialog.Text(), Qt::Key_Return);
    QTest::keyClicks(dialog.Text(), QStringLiteral("Rest the starters"));
    QVERIFY(dialog.grab().save(ShotFolder() + "/teamadmin-notebook.png"));
    Q_EMIT dialog.Pages()->activated(0);
    const std::vector<std::uint8_t> bytes = ReadWholeFile(w->program.LeagueFolder + "Notes Harbor City.TXT");
    QCOMPARE(std::string(bytes.begin(), bytes.end()), std::string("\"Trade for a kicker\r\nRest the starters\"\r\n"));
    dialog.ExitButton()->click();
    QVERIFY(!dialog.isVisible());
  }

  // The window shows its model's pointer at once, without a repaint (the work after it does
  // not yield); the closing message of a tool is answered with the normal pointer; a skin
  // deleted before its form leaves no hook behind.
  void thePointerShowsAtOnceAndNeverOverABox() {
    auto w = Open();
    LeagueToolsForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    auto dialog = std::make_unique<LeagueToolsDialog>(form, prompter_);
    dialog->show();
    form.BusyPointer = true;
    QCOMPARE(dialog->cursor().shape(), Qt::WaitCursor);
    form.BusyPointer = false;
    QCOMPARE(dialog->cursor().shape(), Qt::ArrowCursor);

    struct Watch final : Prompter {
      QWidget* window = nullptr;
      std::vector<Qt::CursorShape> shapes;
      int Ask(const std::string&, const std::string&, MsgButtons, MsgIcon) override {
        shapes.push_back(window->cursor().shape());
        return MsgYes;
      }
    } watch;
    watch.window = dialog.get();
    w->services.Prompt = &watch;
    form.Command4_Click();
    QCOMPARE(watch.shapes.size(), std::size_t{2});  // the question and "Reset Complete!"
    QCOMPARE(watch.shapes.back(), Qt::ArrowCursor);
    w->services.Prompt = &prompter_;

    dialog.reset();
    QVERIFY(!form.BusyPointer.Shown);
    form.BusyPointer = true;  // nothing to show it on, nothing held
    QVERIFY(form.BusyPointer);
  }

  // Choosing a player shows his suggestions; Use Photo assigns the one picked.
  void playerPhotosAssignTheSuggestion() {
    auto w = Open();
    LoadTeamIntoSideOne(*w, 1);
    Side& side = w->sides[1];
    side.PlayerLastName[1] = "Smith";
    side.PlayerFirstName[1] = "John";
    const std::string folder = w->program.PlayerPhotoFolder;
    Picture(folder + "Smith_John.jpg", QColor(200, 160, 120), 90, 120);
    Picture(folder + "JSmith.jpg", QColor(120, 100, 80), 90, 120);
    Picture(folder + "Rodur.jpg", QColor(60, 60, 60), 90, 120);
    PlayerPhotosForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    PlayerPhotosDialog dialog(form, prompter_);
    dialog.show();
    const auto found = dialog.Players()->findItems(QStringLiteral("Smith,John"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    dialog.Players()->setCurrentItem(found.front());
    QCOMPARE(dialog.Suggestions()->count(), 2);
    QCOMPARE(dialog.Suggestions()->item(0)->text(), QStringLiteral("Smith_John.jpg"));
    dialog.Suggestions()->setCurrentRow(0);
    QVERIFY(dialog.UseButton()->isVisible());
    dialog.UseButton()->click();
    QCOMPARE(side.PlayerExtras[1].PhotoFile.Get(), std::string("Smith_John.jpg"));
    QVERIFY(dialog.grab().save(ShotFolder() + "/teamadmin-photos.png"));
    dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY(!dialog.isVisible());
  }
};

}  // namespace tf

QTEST_MAIN(tf::TeamAdminWindowsTest)
#include "TeamAdminWindowsTest.moc"
