#pragma once
// The engine's presenter: the game window's logic the engine runs while a game goes on (the
// field expanded for a play's animation and put back, the play animation and its state, the
// coin-toss window). The engine calls only this interface, so the engine library builds and
// plays with no window code; the game window's library implements it over its own logic. It
// sits here with the engine's other seams, so the narration that presents a play reaches it
// without the engine's headers.
//
// Which presenter a World has: the one its game window set (World::services.Presenter), else
// the program's default. The game window's library installs its presenter as the default
// before main() runs in every program that links it, so a game with the display on makes the
// same draws (the animation's plan, its jitter) with or without a window open, as before; a
// program of the engine alone gets the headless presenter, which shows and draws nothing.

namespace tf {

struct World;

class GamePresenter {
 public:
  virtual ~GamePresenter() = default;
  // The field as wide as the window for the coming animation, and the window's own layout
  // back after it: the flags, the layout preference and the situation they change are game
  // state; the game view paints (GameView's hooks of the same names).
  virtual void ExpandFieldForVideo(World& w) = 0;
  virtual void RestoreFieldAfterExpand(World& w) = 0;
  // The play just presented on the chalkboard (the presentation calls it while the chalkboard
  // is on), and the animation's state emptied for a new game (game preparation).
  virtual void AnimatePlay(World& w) = 0;
  virtual void ResetAnimation(World& w) = 0;
  // The coin-toss window's activation and its modal show, when a person's side takes part.
  virtual void ShowCoinTossWindow(World& w) = 0;
};

// A presenter that shows nothing and draws nothing.
class HeadlessPresenter final : public GamePresenter {
 public:
  void ExpandFieldForVideo(World&) override {}
  void RestoreFieldAfterExpand(World&) override {}
  void AnimatePlay(World&) override {}
  void ResetAnimation(World&) override {}
  void ShowCoinTossWindow(World&) override {}
};

// The presenter the engine calls for this World.
GamePresenter& PresenterOf(World& w);

// The program's default presenter (nullptr: the headless one). The game window's library sets
// its own before main() runs.
void SetDefaultPresenter(GamePresenter* presenter);

}  // namespace tf
