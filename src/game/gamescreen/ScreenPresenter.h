#pragma once
// The game window's presenter: the engine's GamePresenter over this library's logic (the
// expanded field, the play animation, the coin-toss window). The game window sets it on its
// World when it loads; the library installs it as the program's default presenter before
// main() runs, so a game played with the display on and no window open (a test's driver, a
// hidden game) runs the same logic and the same draws.

#include "model/GamePresenter.h"

namespace tf {

class ScreenPresenter final : public GamePresenter {
 public:
  void ExpandFieldForVideo(World& w) override;
  void RestoreFieldAfterExpand(World& w) override;
  void AnimatePlay(World& w) override;
  void ResetAnimation(World& w) override;
  void ShowCoinTossWindow(World& w) override;
};

// The one the program uses.
ScreenPresenter& GameScreenPresenter();

}  // namespace tf
