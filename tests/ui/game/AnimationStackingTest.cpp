// The play animation's stacking on the game window's field: a run painted as the window paints
// it, the ball carrier's box over the defender who meets him. A picture of that step is kept
// in the build folder (TF_SCREENSHOT_DIR) to be looked at.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "game/gamescreen/animation/PlayAnimation.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/window/SnapFixture.h"
#include "ui/common/FormSkin.h"
#include "ui/game/GameWindow.h"

namespace tf {
namespace {

// The fixture snap, set up outside a GoogleTest run.
class StackingSnap final : public test::SnapTest {
 public:
  void Start() { SetUp(); }
  using test::SnapTest::Defence;
  using test::SnapTest::Offence;
  using test::SnapTest::W;
  void TestBody() override {}
};

// Hands each step to the game window's field and keeps the field of the step in which the
// carrier's box overlaps a defender's box the most.
class OverlapCatcher final : public AnimationCanvas {
 public:
  OverlapCatcher(GameForm& form, int carrierSlot) : form_(form), field_(MakeFieldAnimationCanvas(form)), carrier_(carrierSlot) {}
  void BeginAnimation(const FieldScene& start) override { field_->BeginAnimation(start); }
  void PaintStep(const AnimationStep& step) override {
    field_->PaintStep(step);
    const SceneItem* runner = form_.Field.Find("olab", carrier_);
    if (runner == nullptr) return;
    for (int s = 1; s <= 11; ++s) {
      const SceneItem* man = form_.Field.Find("dlab", s);
      if (man == nullptr) continue;
      const long area = Overlap(*runner, *man);
      if (area > best_) {
        best_ = area;
        Defender = s;
        Caught = form_.Field;
      }
    }
  }
  void EndAnimation() override { field_->EndAnimation(); }
  // The area the two boxes share, twips squared.
  static long Overlap(const SceneItem& a, const SceneItem& b) {
    const long w = std::min(a.Left + a.Width, b.Left + b.Width) - std::max(a.Left, b.Left);
    const long h = std::min(a.Top + a.Height, b.Top + b.Height) - std::max(a.Top, b.Top);
    return w > 0 && h > 0 ? w * h : 0;
  }
  int Defender = 0;
  FieldScene Caught;

 private:
  GameForm& form_;
  std::unique_ptr<AnimationCanvas> field_;
  int carrier_;
  long best_ = 0;
};

// Hands each step to the game window's field and keeps the field of its `keep`th step, or of
// the last step of frame `frame`.
class StepCatcher final : public AnimationCanvas {
 public:
  StepCatcher(GameForm& form, int keep, int frame = 0) : form_(form), field_(MakeFieldAnimationCanvas(form)), keep_(keep), frame_(frame) {}
  void BeginAnimation(const FieldScene& start) override { field_->BeginAnimation(start); }
  void PaintStep(const AnimationStep& step) override {
    field_->PaintStep(step);
    if (++painted_ == keep_ || (frame_ > 0 && step.Frame == frame_)) Caught = form_.Field;
  }
  void EndAnimation() override { field_->EndAnimation(); }
  FieldScene Caught;

 private:
  GameForm& form_;
  std::unique_ptr<AnimationCanvas> field_;
  int keep_;
  int frame_;
  int painted_ = 0;
};

QString PictureFolder() { return qEnvironmentVariable("TF_SCREENSHOT_DIR", QStringLiteral(".")); }

// The horizontal field, drawn fast and without pop-ups, and a 12-yard dive by the back in
// slot 1 on which the middle linebacker makes the tackle.
void SetUpDive(StackingSnap& snap) {
  World& w = snap.W();
  PlayState& p = w.play;
  w.program.BBsetup.FieldLayout = 0;
  w.program.BBsetup.ChalkboardSpeed = 0;
  w.program.BBsetup.ExpandFieldDuringVideo = 0;
  for (int i = 0; i < 5; ++i) w.program.BBsetup.PopUpResults[i] = 0;
  p.PlayCategory = 1;
  p.OffensivePlayCall = "DIVE";
  p.CalledPlayCode = "DIVE";
  p.PlayDirection = "";
  p.PassResultCode = "";
  p.TouchdownFlag = "N";
  p.FumbleFlag = "N";
  p.YardsGained = 12;
  p.BallCarrier = snap.Offence(1);
  p.CalledBallCarrier = p.BallCarrier;
  p.BallCarrierSlot = 1;
  p.Tackler = snap.Defence(6);
}

// A field at a fifteenth of its twips, as the window shows the reference field.
QImage DrawField(const FieldScene& scene, QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  QPainter painter(&picture);
  FieldWidget::PaintScene(scene, painter, size);
  return picture;
}

}  // namespace

class AnimationStacking : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void TheCarrierIsDrawnOverTheDefenders() {
    StackingSnap snap;
    snap.Start();
    World& w = snap.W();
    SetUpDive(snap);
    GameForm form(w);
    form.Form_Resize(16800, 12000);
    form.Form_Load();
    OverlapCatcher catcher(form, 1);
    AttachAnimationCanvas(w, &catcher);
    AnimatePlay(w);
    DetachAnimationCanvas(w, &catcher);
    QVERIFY2(catcher.Defender != 0, "the runner never met a defender");
    const FieldScene& field = catcher.Caught;
    // The pictures at a fifteenth of the twips, as the window shows the reference field.
    const QSize size(static_cast<int>(field.Width / 15), static_cast<int>(field.Height / 15));
    const auto draw = [&size](const FieldScene& scene) { return DrawField(scene, size); };
    const QImage picture = draw(field);
    QVERIFY(picture.save(PictureFolder() + QStringLiteral("/Animation-carrier-over-defender.png")));
    // The carrier's box alone with what stands above it (the ball, the halo, the flag, the box
    // over the ball), and the same with the defender painted over it.
    FieldScene carrierOnTop = field;
    carrierOnTop.Items.clear();
    for (const SceneItem& item : field.Items) {
      const bool above = item.Kind == "ball" || item.Kind == "halo" || item.Kind == "flag" || item.Kind == "popup" || item.Kind == "caption";
      if ((item.Kind == "olab" && item.Index == 1) || above) carrierOnTop.Items.push_back(item);
    }
    FieldScene defenderOnTop = carrierOnTop;
    defenderOnTop.Items.push_back(*field.Find("dlab", catcher.Defender));
    // Inside the two boxes' overlap, a border's width in from its edges, the window's picture is
    // the carrier's box: not one pixel differs.
    const SceneItem& runner = *field.Find("olab", 1);
    const SceneItem& man = *field.Find("dlab", catcher.Defender);
    const double sx = size.width() / static_cast<double>(field.Width);
    const double sy = size.height() / static_cast<double>(field.Height);
    const QRect overlap(QPoint(static_cast<int>(std::max(runner.Left, man.Left) * sx) + 2, static_cast<int>(std::max(runner.Top, man.Top) * sy) + 2),
                        QPoint(static_cast<int>(std::min(runner.Left + runner.Width, man.Left + man.Width) * sx) - 3,
                               static_cast<int>(std::min(runner.Top + runner.Height, man.Top + man.Height) * sy) - 3));
    QVERIFY2(overlap.isValid(), "the overlap is thinner than the boxes' borders");
    // A close-up of the two boxes, four times as large.
    const QRect close = overlap.adjusted(-40, -30, 40, 30).intersected(picture.rect());
    QVERIFY(picture.copy(close).scaled(close.size() * 4).save(PictureFolder() + QStringLiteral("/Animation-carrier-over-defender-close.png")));
    const auto differing = [&overlap](const QImage& a, const QImage& b) {
      int n = 0;
      for (int y = overlap.top(); y <= overlap.bottom(); ++y)
        for (int x = overlap.left(); x <= overlap.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
      return n;
    };
    const QImage carrier = draw(carrierOnTop);
    QCOMPARE(differing(picture, carrier), 0);
    // Precondition: with the defender on top the overlap looks otherwise, so the comparison
    // above can tell the two orders apart.
    QVERIFY(differing(draw(defenderOnTop), carrier) > 0);
  }

  // The replay of a run after the ball has changed hands: the field of the play now due, and a
  // step of the replay, which shows the recorded play's boxes in its offence's colours with
  // their captions and no first-down line. Both pictures are kept to be looked at.
  void TheReplayShowsTheRecordedPlay() {
    StackingSnap snap;
    snap.Start();
    World& w = snap.W();
    PlayState& p = w.play;
    SetUpDive(snap);
    GameForm form(w);
    form.Form_Resize(16800, 12000);
    form.Form_Load();
    form.DisplayFieldPlayers();
    const FieldScene before = form.Field;
    AnimatePlay(w);
    w.narration.PlayShowBusy = 0;
    // The home side has the ball now, in another formation.
    p.OffenseSide = 2;
    p.DefenseSide = 1;
    p.OffensiveFormation = 1;
    p.DefensiveFormation = 1;
    form.DisplayFieldPlayers();
    const FieldScene now = form.Field;
    StepCatcher catcher(form, 1);  // the recorded start
    AttachAnimationCanvas(w, &catcher);
    form.PreviousCommand_Click(1);
    DetachAnimationCanvas(w, &catcher);
    const FieldScene& replayed = catcher.Caught;
    QVERIFY2(replayed.Find("olab", 1) != nullptr, "the replay drew no step");
    QCOMPARE(replayed.Find("olab", 1)->Back, before.Find("olab", 1)->Back);
    QCOMPARE(replayed.Find("olab", 7)->Text, before.Find("olab", 7)->Text);
    QVERIFY(replayed.Find("firstdown") == nullptr);
    QVERIFY(now.Find("firstdown") != nullptr);
    const QSize size(static_cast<int>(now.Width / 15), static_cast<int>(now.Height / 15));
    const auto save = [&size](const FieldScene& scene, const char* name) {
      return DrawField(scene, size).save(PictureFolder() + QLatin1Char('/') + QLatin1String(name));
    };
    QVERIFY(save(now, "Animation-replay-field-now.png"));
    QVERIFY(save(replayed, "Animation-replay-step.png"));
  }

  // A fair catch: in the stage before the last the punt's tackler closes on the returner, who
  // stands where he caught the ball, downfield of the line. The picture of that stage is kept.
  void ThePuntsTacklerClosesOnAFairCatch() {
    StackingSnap snap;
    snap.Start();
    World& w = snap.W();
    PlayState& p = w.play;
    SetUpDive(snap);
    w.game.GameSituation = "PUNT";
    p.PlayCategory = 3;
    p.OffensivePlayCall = "PUNT";
    p.SafetyFlag = "N";
    w.kick.KickResult = "FC";
    w.kick.PuntYards = 40;
    w.kick.KickReturnYards = 0;
    w.narration.SnapLineIndex = 2;
    w.narration.KickLineIndex = 2;
    GameForm form(w);
    form.Form_Resize(16800, 12000);
    form.Form_Load();
    form.DisplayFieldPlayers();
    const SceneItem* ball = form.Field.Find("ball");
    QVERIFY(ball != nullptr);
    const long line = ball->Left;
    StepCatcher catcher(form, 0, 4);
    AttachAnimationCanvas(w, &catcher);
    AnimatePlay(w);
    DetachAnimationCanvas(w, &catcher);
    const int tackler = AnimationOf(w).Plan.TacklerSlot;
    const SceneItem* box = catcher.Caught.Find("olab", tackler);
    QVERIFY2(box != nullptr, "no step of the stage before the last");
    // The visitors punt toward the right: the tackler is well downfield of the line.
    QVERIFY2(box->Left > line + 3000, qPrintable(QStringLiteral("tackler %1 at %2, line %3").arg(tackler).arg(box->Left).arg(line)));
    const QSize size(static_cast<int>(catcher.Caught.Width / 15), static_cast<int>(catcher.Caught.Height / 15));
    QVERIFY(DrawField(catcher.Caught, size).save(PictureFolder() + QStringLiteral("/Animation-punt-fair-catch.png")));
  }
};

}  // namespace tf

QTEST_MAIN(tf::AnimationStacking)
#include "AnimationStackingTest.moc"
