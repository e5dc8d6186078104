/*
 * Picks a World's presenter: its own first, then the program's default, then one shared headless
 * instance.
 */
#include "model/GamePresenter.h"

#include "model/World.h"

namespace tf {

namespace {

// Starts null by constant initialisation, so nothing overwrites a presenter set before main().
GamePresenter*& DefaultPresenterSlot() {
  static GamePresenter* presenter = nullptr;
  return presenter;
}

}  // namespace

void SetDefaultPresenter(GamePresenter* presenter) { DefaultPresenterSlot() = presenter; }

GamePresenter& PresenterOf(World& w) {
  if (w.services.Presenter != nullptr) return *w.services.Presenter;
  if (DefaultPresenterSlot() != nullptr) return *DefaultPresenterSlot();
  static HeadlessPresenter headless;
  return headless;
}

}  // namespace tf
