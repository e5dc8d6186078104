#include "ui/game/GameWindowHost.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "model/World.h"
#include "ui/common/FormSkin.h"
#include "ui/game/DualMonitorWindow.h"
#include "ui/game/GameWindow.h"

namespace tf {

GameWindowHost::GameWindowHost(World& w, QWidget* owner) : QObject(owner), w_(w), owner_(owner), view_(w) {}

GameWindowHost::~GameWindowHost() {
  view_.Attach(nullptr);
  window_.reset();
  form_.reset();
}

namespace {

// A game window closed in mid-game with the form it shows: the window goes first, then its
// form, once no step of that form runs any more (a play's wait may still be running when the
// next game opens) and the event that asked has returned.
class RetiredGameWindow final : public QObject {
 public:
  RetiredGameWindow(std::unique_ptr<GameForm> form, std::unique_ptr<GameWindow> window, QObject* parent)
      : QObject(parent), form_(std::move(form)), window_(std::move(window)) {
    if (!form_->PlayRunning()) {
      deleteLater();
      return;
    }
    form_->StepsEnded = [this] { deleteLater(); };
  }
  ~RetiredGameWindow() override {
    window_.reset();
    form_.reset();
  }

 private:
  std::unique_ptr<GameForm> form_;
  std::unique_ptr<GameWindow> window_;
};

}  // namespace

void GameWindowHost::Open() {
  if (form_ != nullptr && form_->Unloaded) {
    // A window closed in mid-game is made afresh: the next show loads it again. The one closed
    // and its form are deleted together, the window first, once neither is in use: the
    // window's end unhooks the form it shows, which must still be there (a new form made where
    // the old one had been freed lost its hooks to it, and the next game's window stopped
    // following the game until a click).
    view_.Attach(nullptr);
    new RetiredGameWindow(std::move(form_), std::move(window_), this);
  }
  if (form_ == nullptr) {
    form_ = std::make_unique<GameForm>(w_);
    window_ = std::make_unique<GameWindow>(*form_, w_, nullptr);
    form_->HideWindow = [this] { Close(); };
    window_->installEventFilter(this);
    view_.Attach(form_.get());
    const QRect area = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                    : QRect(0, 0, 1280, 860);
    window_->setGeometry(area);
    // Offensive play-calling panel: its layout reads the screen's size in pixels.
    if (QGuiApplication::primaryScreen() != nullptr) {
      form_->ScreenWidthPixels = QGuiApplication::primaryScreen()->geometry().width();
      form_->ScreenHeightPixels = QGuiApplication::primaryScreen()->geometry().height();
    }
    form_->Width = area.width() * 15.0;
    form_->Height = area.height() * 15.0;
    RunEvent(*w_.services.Prompt, [this] { form_->Form_Load(); });
  }
  window_->show();
  window_->raise();
  window_->Sync();
  // The window activates once it is on the screen; the activation may play the whole game.
  QTimer::singleShot(0, window_.get(), [this] {
    if (form_ != nullptr && !form_->Unloaded) RunEvent(*w_.services.Prompt, [this] { form_->Form_Activate(); });
    if (window_ != nullptr) window_->Sync();
  });
}

bool GameWindowHost::eventFilter(QObject* watched, QEvent* event) {
  // The game window gone from the screen (its close box, Exit Game, the game's end): the main
  // window activates again, as after any window it opens, so its menus and buttons come back.
  // Asked once the event that hid the window has ended; a modal window open then (the
  // game-over window) activates the main window itself when it closes.
  if (event->type() == QEvent::Hide && watched == window_.get()) {
    // The second-monitor window is a window of its own: it goes with the game window (it stood
    // over the main window after a game was left).
    if (QWidget* dual = window_->DualMonitorSkin()) dual->hide();
    QTimer::singleShot(0, this, [this] {
      WindowRegistry& windows = w_.services.Windows;
      if (windows.IsShowing(FormId::GAMEFORM) || windows.ModalDepth() != 0 || !windows.AfterModal) return;
      windows.AfterModal();
    });
  }
  return QObject::eventFilter(watched, event);
}

void GameWindowHost::Close() {
  if (window_ != nullptr) window_->hide();
  w_.services.Windows.SetShowing(FormId::GAMEFORM, false);
  w_.screen.GameWindowShown = 0;
}

}  // namespace tf
