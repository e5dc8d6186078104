// The game window's field during the play animation: each drawing step's boxes, ball, halo,
// flag, pop-up and caption, from the planner's reference twips to the window's field.

#include <algorithm>
#include <cmath>

#include "game/gamescreen/window/GameForm.h"
#include "model/World.h"

namespace tf {

namespace {

class FieldAnimationCanvas final : public AnimationCanvas {
 public:
  explicit FieldAnimationCanvas(GameForm& form) : form_(form) {}
  void BeginAnimation(const FieldScene& start) override { form_.AnimationBegin(start); }
  void PaintStep(const AnimationStep& step) override { form_.AnimationPaint(step); }
  void EndAnimation() override { form_.AnimationEnd(); }

 private:
  GameForm& form_;
};

SceneItem* FindItem(FieldScene& scene, const std::string& kind, int index) {
  for (SceneItem& item : scene.Items)
    if (item.Kind == kind && item.Index == index) return &item;
  return nullptr;
}

SceneItem& EnsureItem(FieldScene& scene, const std::string& kind) {
  if (SceneItem* item = FindItem(scene, kind, 0)) return *item;
  SceneItem item;
  item.Kind = kind;
  scene.Items.push_back(item);
  return scene.Items.back();
}

// The box over the ball, a pop-up or a result caption, scaled to the window's field: bold, in
// its own colours or in those its side's box 1 shows.
void ShowBoxOverBall(FieldScene& field, SceneItem& item, const PopUpBox& box, double sx, double sy) {
  item.Text = box.Text;
  item.Width = box.Shown ? std::lround(box.Width * sx) : 0;
  item.Height = box.Shown ? std::lround(box.Height * sy) : 0;
  item.Left = std::lround(box.Left * sx);
  item.Top = std::lround(box.Top * sy);
  item.Back = box.Back;
  item.Fore = box.Fore;
  if (const SceneItem* own = FindItem(field, box.ColoursOf == 2 ? "dlab" : "olab", 1); own != nullptr && box.ColoursOf != 0) {
    item.Back = own->Back;
    item.Fore = own->Fore;
  }
  item.Bold = true;
}

// The field's items in the step's stacking: the pieces brought to the front over the rest in
// the order they came, and the halo, the flag and the box over the ball over them.
void StackFieldPieces(FieldScene& field, const std::vector<StackedPiece>& stacking) {
  const auto rank = [&stacking](const SceneItem& item) -> std::size_t {
    static const char* const overlays[] = {"halo", "flag", "popup", "caption"};
    for (std::size_t k = 0; k < std::size(overlays); ++k)
      if (item.Kind == overlays[k]) return 1000 + k;
    for (std::size_t k = 0; k < stacking.size(); ++k) {
      const StackedPiece& piece = stacking[k];
      const bool same = (piece.What == StackedPiece::Kind::OffenceBox && item.Kind == "olab" && item.Index == piece.Slot) ||
                        (piece.What == StackedPiece::Kind::DefenceBox && item.Kind == "dlab" && item.Index == piece.Slot) ||
                        (piece.What == StackedPiece::Kind::Ball && item.Kind == "ball");
      if (same) return 1 + k;
    }
    return 0;
  };
  std::stable_sort(field.Items.begin(), field.Items.end(), [&rank](const SceneItem& a, const SceneItem& b) { return rank(a) < rank(b); });
}

std::vector<StackedPiece> WindowPieces(const std::vector<StackedPiece>& stacking) {
  std::vector<StackedPiece> pieces;
  for (const StackedPiece& piece : stacking)
    if (piece.OfTheWindow()) pieces.push_back(piece);
  return pieces;
}

}  // namespace

std::unique_ptr<AnimationCanvas> MakeFieldAnimationCanvas(GameForm& form) { return std::make_unique<FieldAnimationCanvas>(form); }

void GameForm::AnimationBegin(const FieldScene& start) {
  AnimationStart = start;
  Animating = true;
  // The replay button waits for the play's end; the skill pictures leave the moving field.
  PreviousCommand[1].Visible = false;
  DisplayFieldPlayers();
  for (int k = 1; k <= 6; ++k) Skill.SkillImage[k].Visible = false;
  // The boxes carry the captions of the play drawn (a replay's are those it recorded), and a
  // first-down line shows only where the play's start has one.
  const bool firstDownLine = std::ranges::any_of(start.Items, [](const SceneItem& item) { return item.Kind == "firstdown"; });
  if (!firstDownLine) std::erase_if(Field.Items, [](const SceneItem& item) { return item.Kind == "firstdown"; });
  for (SceneItem& item : Field.Items)
    if (item.Kind == "olab" || item.Kind == "dlab")
      if (const SceneItem* own = start.Find(item.Kind, item.Index)) item.Text = own->Text;
  Notify();
}

void GameForm::AnimationPaint(const AnimationStep& step) {
  // A step that changes what lies over the window's panels repaints the whole window.
  const bool restacked = WindowPieces(step.Stacking) != WindowPieces(AnimationNow.Stacking);
  AnimationNow = step;
  if (Field.Vertical || AnimationStart.Width <= 0 || AnimationStart.Height <= 0) return;
  const double sx = static_cast<double>(Field.Width) / static_cast<double>(AnimationStart.Width);
  const double sy = static_cast<double>(Field.Height) / static_cast<double>(AnimationStart.Height);
  auto place = [&](SceneItem& item, long left, long top) {
    item.Left = std::lround(left * sx);
    item.Top = std::lround(top * sy);
  };
  for (int s = 1; s <= 11; ++s) {
    if (SceneItem* o = FindItem(Field, "olab", s)) place(*o, step.Offense[s].Left, step.Offense[s].Top);
    if (SceneItem* d = FindItem(Field, "dlab", s)) place(*d, step.Defense[s].Left, step.Defense[s].Top);
  }
  if (SceneItem* ball = FindItem(Field, "ball", 0)) {
    place(*ball, step.BallLeft, step.BallTop);
    ball->Width = std::lround(step.BallWidth * sx);
    ball->Height = std::lround(step.BallHeight * sy);
    ball->Fore = step.BallBorder;
  }
  SceneItem& halo = EnsureItem(Field, "halo");
  halo.Width = step.HaloShown ? std::lround(600 * sx) : 0;
  halo.Height = step.HaloShown ? std::lround(330 * sy) : 0;
  place(halo, step.HaloLeft, step.HaloTop);
  halo.Fore = step.HaloColor;
  SceneItem& flag = EnsureItem(Field, "flag");
  const SceneItem* box = FindItem(Field, "olab", 1);
  const long boxW = box != nullptr ? box->Width : 0;
  const long boxH = box != nullptr ? box->Height : 0;
  flag.Text = "  PENALTY  ";
  flag.Width = step.FlagShown ? std::lround(boxW * 3.5 + 3) : 0;
  flag.Height = step.FlagShown ? boxH + 3 : 0;
  place(flag, step.FlagLeft, step.FlagTop);
  flag.Back = 65535;
  flag.Fore = kBlack;
  flag.Bold = true;
  // The pop-up, and the result caption in the colours of the side that made the play.
  ShowBoxOverBall(Field, EnsureItem(Field, "popup"), step.PopUp, sx, sy);
  ShowBoxOverBall(Field, EnsureItem(Field, "caption"), step.Caption, sx, sy);
  StackFieldPieces(Field, step.Stacking);
  if (FieldChanged && !restacked) FieldChanged();
  else Notify();
}

void GameForm::AnimationEnd() {
  Animating = false;
  // The field shows the formation again, without the halo and the flag.
  DisplayFieldPlayers();
  // The recorded steps can be replayed once the play has been drawn.
  PreviousCommand[1].Visible = w_.screen.ReplayFrameCount >= 1 && w_.program.BBsetup.FieldLayout == 0;
  Notify();
}

}  // namespace tf
