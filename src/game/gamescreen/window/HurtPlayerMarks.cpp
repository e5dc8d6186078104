/*
 * Marks hurt and injured players on the field picture while a narration line is on show. The
 * window view hands the line to the form, which blinks the hurt player's box and then moves the
 * injured player's box along a list of places worked out beforehand. Side and slot come from the
 * narration state, and a box is searched for by them whenever it is to be touched.
 */
#include "game/gamescreen/window/HurtPlayerMarks.h"

#include <cmath>
#include <cstdlib>

#include "game/gamescreen/window/GameForm.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {

std::vector<WalkOffStep> WalkOffSteps(bool vertical, int side, long left, long top, long boxHeight, long fieldWidth,
                                      long fieldHeight) {
  const long targetLeft = vertical ? (side == 1 ? 0 : fieldWidth) : left;
  const long targetTop = vertical ? fieldHeight / 2 - boxHeight / 2 : (side == 1 ? 0 : fieldHeight - boxHeight);
  const long distance = vertical ? std::labs(targetLeft - left) : std::labs(targetTop - top);
  // A box 1500 twips from its sideline takes 10 steps; on the vertical field that becomes 7.
  int steps = CInt(distance / 150.0);
  if (vertical) steps = CInt(steps * 0.7);
  std::vector<WalkOffStep> path;
  // A field without height counts as the exact middle, which gives no drift below.
  const double share = fieldHeight > 0 ? static_cast<double>(top) / static_cast<double>(fieldHeight) : 0.5;
  for (int i = 1; i <= steps; ++i) {
    WalkOffStep step{left, top};
    if (vertical) {
      // The last step takes the target itself, so rounding cannot leave him short of the edge.
      step.Left = i == steps ? targetLeft : std::lround(left + i * static_cast<double>(targetLeft - left) / steps);
      // Across the vertical field he also drifts away from the middle.
      const long drift = share > 0.7 ? -40 : share > 0.5 ? -20 : share < 0.3 ? 40 : share < 0.5 ? 20 : 0;
      // Counted from the starting top, not from the step before: at a share of 0.8 the third step
      // lies 120 twips higher.
      step.Top = top + drift * i;
    } else {
      step.Top = i == steps ? targetTop : std::lround(top + i * static_cast<double>(targetTop - top) / steps);
    }
    path.push_back(step);
  }
  return path;
}

SceneItem* GameForm::PlayerBox(int side, int slot) {
  if ((side != 1 && side != 2) || slot < 1 || slot > 11) return nullptr;
  const std::string kind = side == w_.play.PlayStartOffense ? "olab" : "dlab";
  for (SceneItem& item : Field.Items)
    if (item.Kind == kind && item.Index == slot) return &item;
  return nullptr;
}

void GameForm::MarkHurtPlayers(int line) {
  const NarrationState& n = w_.narration;
  if (w_.program.BBsetup.ShowInjuredLeaving == 0 || line < 1 || line > 49) return;
  Pacer& pace = *w_.services.Pace;
  // The box is looked up anew after each wait: the field may have been drawn again meanwhile.
  const int hurtSide = n.PbpHurtSide[line];
  const int hurtSlot = n.PbpHurtSlot[line];
  auto show = [&](bool visible) {
    if (SceneItem* box = PlayerBox(hurtSide, hurtSlot)) box->Visible = visible;
    Notify();
  };
  if (PlayerBox(hurtSide, hurtSlot) != nullptr) {
    if (Field.Vertical) show(false);
    for (int blink = 1; blink <= 4; ++blink) {
      pace.Pause(250);
      pace.Pump();
      show(true);
      pace.Pause(250);
      pace.Pump();
      show(false);
    }
    show(true);
  }
  const int injurySide = n.PbpInjurySide[line];
  const int injurySlot = n.PbpInjurySlot[line];
  const SceneItem* start = PlayerBox(injurySide, injurySlot);
  // A line without an injured player ends here, since a side or slot out of range finds no box.
  if (start == nullptr) return;
  const std::vector<WalkOffStep> path =
      WalkOffSteps(Field.Vertical, injurySide, start->Left, start->Top, start->Height, Field.Width, Field.Height);
  for (const WalkOffStep& step : path) {
    if (SceneItem* box = PlayerBox(injurySide, injurySlot)) {
      box->Left = step.Left;
      box->Top = step.Top;
    }
    Notify();
    pace.Pump();
    pace.Pause(50);
  }
  if (!path.empty()) pace.Pause(250);
}

void GameWindowView::MarkHurtPlayers(World&, int line) {
  if (form_ != nullptr) form_->MarkHurtPlayers(line);
}

}  // namespace tf
