// The game window's field and scoreboard on the offscreen platform, pictured in the build
// folder: the vertical field at a dome game (its end-zone names, statistics lines in the chosen
// colour, the quarterback's caption, no weather picture on the scoreboard) and the same game
// outdoors with its weather picture, a kickoff's named kicker and returners, the internet
// status light of a hosted game, the horizontal field on its stadium picture with the midfield
// logo under a person's defensive panel, and the penalty window with the penalized player's
// picture.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

#include "game/window/SnapFixture.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/TempFolder.h"
#include "game/gamescreen/window/GameForm.h"
#include "ui/common/QtWorldFixture.h"
#include "game/gamescreen/window/InGameDialogForms.h"
#include "ui/game/GameWindow.h"
#include "ui/game/InGameDialogSkins.h"

namespace tf {
namespace {

void Keep(QWidget& window, const QString& name) { QVERIFY(test::KeepPicture(window, "ui/game/" + name + ".png")); }

// A prepared game at the fixture's snap in a game window of 1280 x 800 pixels, shown, on the
// field the layout names.
struct ShownGame {
  ShownGame(const test::LeagueFixture& league, int layout) : game(league, {.Seed = 3, .DisplayOn = true}) {
    game.Prepare(3);
    World& w = game.World();
    test::SetUpFixtureSnap(w);
    w.program.BBsetup.FieldLayout = static_cast<std::uint8_t>(layout);
    w.game.SkipGameDisplay = "N";
    window.resize(1280, 800);
    form.Width = 1280 * 15.0;
    form.Height = 800 * 15.0;
    form.Form_Load();
    window.show();
  }
  void Draw() {
    form.DisplayFieldPlayers();
    form.RefreshGameScreen();
    window.Sync();
  }
  test::HeadlessGame game;
  GameForm form{game.World()};
  GameWindow window{form, game.World()};
};

}  // namespace

class FieldDisplay : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { league_ = std::make_unique<test::LeagueFixture>(); }
  void cleanupTestCase() { league_.reset(); }

  // First and ten at the opponent's 15 under a roof: the home nickname in the end zone ahead,
  // yellow statistics lines, and no weather picture; outdoors the rain's picture shows.
  void verticalFieldAtADome() {
    ShownGame shown(*league_, 1);
    World& w = shown.game.World();
    GameForm& form = shown.form;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    w.play.YardsToGoal = 15;
    w.program.BBsetup.GenericEndZones = 1;
    w.program.BBsetup.OffensiveStatsOnField = 1;
    w.program.BBsetup.DefensiveStatsOnField = 1;
    w.program.BBsetup.FieldStatColor = 2;
    w.program.BBsetup.WeatherIconShown = 1;
    Side& offence = w.sides[1];
    StatLine& passer = offence.StatLines[3][offence.OffenseLineups[3][6]];
    passer.PassAttempts = 14;
    passer.Completions = 9;
    passer.PassingYards = 131;
    offence.StatLines[3][offence.OffenseLineups[3][1]].RushAttempts = 6;
    offence.StatLines[3][offence.OffenseLineups[3][1]].RushYards = 27;
    for (int slot : {3, 6, 10}) w.sides[2].StatLines[3][w.sides[2].DefenseLineups[3][slot]].Tackles = 3;
    w.game.GamePark.ParkSurface = 1;
    w.game.GamePrecipitation = "Dome";
    w.game.GameWindText = "Dome";
    w.game.WeatherIconIndex = 5;
    shown.Draw();
    QVERIFY(form.Field.Vertical);
    QVERIFY(!form.Scoreboard.Weather.Visible);
    const SceneItem* name = form.Field.Find("endzonelabel", 1);
    QVERIFY(name != nullptr);
    QCOMPARE(QString::fromStdString(name->Text), QString::fromStdString(Trim(w.sides[2].SideTeamHeader.Nickname.Get())));
    QVERIFY(QString::fromStdString(form.Field.Find("olab", 6)->Text).endsWith(QStringLiteral(" QB")));
    QCOMPARE(form.Field.Find("ostat", 6)->Fore, 65535L);
    QCOMPARE(form.Field.Find("dstat", 3)->Fore, 65535L);
    Keep(shown.window, "FieldDisplay-vertical-dome");
    w.game.GamePark.ParkSurface = 0;
    w.game.GamePrecipitation = "Light Rain";
    w.game.GameWindText = "12";
    shown.Draw();
    QVERIFY(form.Scoreboard.Weather.Visible);
    Keep(shown.window, "FieldDisplay-vertical-outdoors");
  }

  // A kickoff on the vertical field: the kicking unit's kicker and the receiving team's three
  // returners by name.
  void kickoffNamesOnTheVerticalField() {
    ShownGame shown(*league_, 1);
    World& w = shown.game.World();
    GameForm& form = shown.form;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    w.game.GameSituation = "KICKOFF";
    w.play.YardsToGoal = 65;
    w.program.BBsetup.GenericEndZones = 1;
    shown.Draw();
    const Side& kicking = w.sides[w.play.DefenseSide];
    const Side& receiving = w.sides[w.play.OffenseSide];
    if (kicking.KickoffKicker >= 1)
      QCOMPARE(QString::fromStdString(form.Field.Find("olab", 1)->Text).left(9),
               QString::fromStdString(Trim(kicking.PlayerLastName[kicking.KickoffKicker])).left(9));
    if (receiving.KickReturners[1] >= 1)
      QCOMPARE(QString::fromStdString(form.Field.Find("dlab", 11)->Text).left(9),
               QString::fromStdString(Trim(receiving.PlayerLastName[receiving.KickReturners[1]])).left(9));
    QCOMPARE(QString::fromStdString(form.Field.Find("olab", 2)->Text), QStringLiteral("Coverage"));
    QCOMPARE(form.Field.Find("endzonelabel", 1)->FontPoints, 24);
    Keep(shown.window, "FieldDisplay-vertical-kickoff");
  }

  // A hosted internet game on the horizontal field: the status light stands left of the
  // quarter at the foot of the scoreboard.
  void statusLightOfAHostedGame() {
    ShownGame shown(*league_, 0);
    World& w = shown.game.World();
    GameForm& form = shown.form;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    w.net.InternetHosting = "Y";
    w.net.MessageShapeVisible = 1;
    w.net.MessageShapeColor = kStatusGreen;
    w.game.WeatherIconIndex = 8;
    w.game.GamePrecipitation = "Snow";
    shown.Draw();
    const Control& quarter = form.Scoreboard.Labels.at(4);
    QVERIFY(form.MessageShape.Visible);
    QCOMPARE(form.MessageShape.Left + form.MessageShape.Width, quarter.Left);
    QCOMPARE(form.MessageShape.Top + form.MessageShape.Height, form.Picture1.Height);
    Keep(shown.window, "FieldDisplay-scoreboard-hosting");
    // The home team's big-play banner over the whole strip, in the banner's own face.
    Control& banner = form.Analysis.Banner;
    banner.Caption = "TOUCHDOWN LUMBERJACKS!";
    banner.Visible = true;
    banner.ForeColor = kWhite;
    banner.BackColor = Rgb(0, 96, 96);
    shown.window.Sync();
    QCOMPARE(QString::fromStdString(form.Scoreboard.Labels.at(0).FontName), QStringLiteral("Arial Black"));
    Keep(shown.window, "FieldDisplay-scoreboard-banner");
    banner.Visible = false;
    w.net.InternetHosting = "N";
    w.net.MessageShapeVisible = 0;
  }

  // The horizontal field on its stadium picture with the home logo at midfield, and a person's
  // defensive panel below it on the offensive panel's info bar.
  void horizontalFieldOnItsPictureWithTheMidfieldLogo() {
    ShownGame shown(*league_, 0);
    World& w = shown.game.World();
    GameForm& form = shown.form;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    test::TempFolder pictures;
    w.program.StadiumsFolder = pictures.Sub("stadiums");
    w.program.TeamLogoFolder = pictures.Sub("logos");
    // A grass field of light and dark stripes, and a round logo on white.
    QImage field(1200, 400, QImage::Format_RGB32);
    for (int x = 0; x < field.width(); ++x)
      for (int y = 0; y < field.height(); ++y) field.setPixel(x, y, (x / 60) % 2 ? qRgb(52, 120, 52) : qRgb(70, 150, 64));
    QVERIFY(field.save(QString::fromStdString(w.program.StadiumsFolder + "hGrass-rain.jpg"), "JPG"));
    QImage logo(200, 200, QImage::Format_RGB32);
    logo.fill(Qt::white);
    {
      QPainter paint(&logo);
      paint.setBrush(QColor(128, 0, 0));
      paint.drawEllipse(20, 20, 160, 160);
    }
    QVERIFY(logo.save(QString::fromStdString(w.program.TeamLogoFolder + "HomeLogo.jpg"), "JPG"));
    const int home = w.sides[2].SideTeamNumber;
    w.league.TeamMisc[home].LogoFile = "HomeLogo.jpg";
    for (int k = 1; k <= 3; ++k) w.league.TeamMisc[home].HorizontalFieldFiles[k] = "";
    w.game.GameParkNumber = 1;
    w.program.Parks[1].ParkSurface = 3;
    w.league.TeamHeaders[home].SeasonYear = 1990;
    w.game.RainLevel = 1;
    w.game.SnowLevel = 0;
    w.program.BBsetup.MidfieldLogo = 1;
    w.game.GameSituation = "DEFENSE";
    w.sides[w.play.DefenseSide].SideCoachType = "H";
    shown.Draw();
    form.SetFbPlayCallingBox();
    shown.window.Sync();
    QCOMPARE(QString::fromStdString(form.Field.BackgroundPicture),
             QString::fromStdString(w.program.StadiumsFolder + "hGrass-rain.jpg"));
    const SceneItem* midfield = form.Field.Find("midlogo");
    QVERIFY(midfield != nullptr);
    QCOMPARE(midfield->Height, std::lround(0.09 * form.Height));
    QVERIFY(form.Defense.DefenseFrame.Visible);
    QCOMPARE(form.Defense.DefenseInfoBar.Height, form.Offense.OffenseInfoBar.Height);
    Keep(shown.window, "FieldDisplay-horizontal-picture-midfield-logo");
  }

  // A holding foul on a back without a photo: his group's picture stands under the signal.
  void penaltyWindowWithThePlayersPicture() {
    ShownGame shown(*league_, 0);
    World& w = shown.game.World();
    PenaltyState& f = w.penalty;
    f.PenaltyName = "Holding-Offense-Irwin";
    f.PenaltyCallText = "HOLDING-OFFENSE";
    f.PenaltyPhase = "OFF";
    f.PenaltyYards = -10;
    f.PenaltyChooserSide = 2;
    f.PenalizedSide = 1;
    f.PenalizedPlayer = w.sides[1].OffenseLineups[3][1];
    w.sides[2].SideCoachType = "H";
    RefereeForm form(w);
    form.Form_Load();
    form.Form_Activate();
    QVERIFY(form.PenaltyImage.Visible);
    QVERIFY(form.PenaltyImage.Top >= form.RefereeImage.Top + form.RefereeImage.Height);
    RefereeDialog dialog(form, w.services.HeadlessPrompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Keep(dialog, "FieldDisplay-penalty-window");
  }

 private:
  std::unique_ptr<test::LeagueFixture> league_;
};

}  // namespace tf

QTEST_MAIN(tf::FieldDisplay)
#include "FieldDisplayTest.moc"
