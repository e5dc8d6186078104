// The game window's presenter, and its installation as the program's default presenter. The
// game window library's link options name the symbol below, so every program that links the
// library keeps this file and its installation (an archive member nothing refers to would be
// left out by the linker).

#include "game/gamescreen/ScreenPresenter.h"

#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/animation/PlayAnimation.h"
#include "game/gamescreen/window/ExpandedField.h"

namespace tf {

void ScreenPresenter::ExpandFieldForVideo(World& w) { tf::ExpandFieldForVideo(w); }
void ScreenPresenter::RestoreFieldAfterExpand(World& w) { tf::RestoreFieldAfterExpand(w); }
void ScreenPresenter::AnimatePlay(World& w) { tf::AnimatePlay(w); }
void ScreenPresenter::ResetAnimation(World& w) { tf::ResetAnimation(w); }
void ScreenPresenter::ShowCoinTossWindow(World& w) { tf::ShowCoinTossWindow(w); }

ScreenPresenter& GameScreenPresenter() {
  static ScreenPresenter presenter;
  return presenter;
}

}  // namespace tf

namespace {

bool InstallPresenter() {
  tf::SetDefaultPresenter(&tf::GameScreenPresenter());
  return true;
}

}  // namespace

extern "C" {
// Referenced by name from the link options of tf_gamewindow.
extern const bool tf_gamewindow_presenter_installed;
const bool tf_gamewindow_presenter_installed = InstallPresenter();
}
