#pragma once
// The game window in the program: the screen the engine draws on (GameWindowView, the
// program's GameView) and the one game window, made when a game is first shown and kept
// while its game goes on. Opening the window shows it modelessly and activates it, which
// starts or resumes the game.

#include <QObject>
#include <memory>

#include "game/gamescreen/window/GameForm.h"

class QWidget;

namespace tf {

class GameWindow;

class GameWindowHost final : public QObject {
  Q_OBJECT

 public:
  GameWindowHost(World& w, QWidget* owner);
  ~GameWindowHost() override;

  GameWindowView& View() { return view_; }
  // Shows the game window (made afresh after a close) and activates it.
  void Open();
  GameWindow* Window() const { return window_.get(); }
  GameForm* Form() const { return form_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Close();
  World& w_;
  QWidget* owner_;
  GameWindowView view_;
  std::unique_ptr<GameForm> form_;
  std::unique_ptr<GameWindow> window_;
};

}  // namespace tf
