#pragma once
// The self-test drives: scripted walks through the program's windows for the test that runs
// the built program on a virtual display. A drive is a list of steps; each step waits until
// the windows show what it needs (a modal window of a kind, a button enabled...), then acts as
// a person would (a menu command, a button, a list row, a tab) once the waiting tick has
// returned, so an act that opens a modal window runs in that window's own event loop while
// the drive goes on watching. A line is printed for every step ("step: ...") and every picture
// ("picture: <path> saved"); a message box no step waits for is printed ("message: ...") and
// answered with its default button. A step that waits past its time ends the program with
// exit code 3 after printing what was showing. After the last step the program leaves through
// the main window's Exit button.
//
// The drives draw no random numbers: every choice is a fixed row, label or button. What they
// print on the standard output depends only on the games (the program reseeds its random
// source for a self-test), so two runs print the same; the wall-clock times of the steps, and
// what a drive sees of a game at a wall-clock moment, go to the standard error.

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QTimer;
class QWidget;

namespace tf {

class MainWindow;
class MainMenuForm;
struct World;

class SelfTestDrive final : public QObject {
  Q_OBJECT

 public:
  SelfTestDrive(MainWindow& window, MainMenuForm& form, World& world, std::string folder);

  // Waits until `ready` holds, prints "step: <what>", then runs `act` after the tick.
  SelfTestDrive& Then(std::string what, std::function<bool()> ready, std::function<void()> act,
                      int timeoutMs = 60000);
  // A step that needs no wait.
  SelfTestDrive& Do(std::string what, std::function<void()> act) { return Then(std::move(what), [] { return true; }, std::move(act)); }
  // Waits for a modal window of class T, keeps its picture as <name>.png and runs `act` on it.
  template <typename T>
  SelfTestDrive& Shown(const std::string& name, std::function<void(T&)> act = {}, int timeoutMs = 60000) {
    return Then(
        "shown " + name, [] { return Showing<T>() != nullptr; },
        [this, name, act] {
          T* window = Showing<T>();
          if (window == nullptr) return;
          Picture(*window, name);
          if (act) act(*window);
        },
        timeoutMs);
  }
  // Waits for a question box whose text begins with `start`, prints its first line
  // ("question: ...") and answers it Yes.
  SelfTestDrive& AnswerYes(std::string what, const QString& start);
  // A step that ends once `poll` holds; `poll` acts meanwhile through Post.
  SelfTestDrive& Until(std::string what, std::function<bool()> poll, int timeoutMs = 60000) {
    return Then(std::move(what), std::move(poll), {}, timeoutMs);
  }
  // Runs `act` after the tick; Busy() holds from now until `act` has returned (a click that
  // runs a play returns once the play has ended).
  void Post(std::function<void()> act);
  bool Busy() const { return busy_ > 0; }
  // Seconds since the drive began.
  double Elapsed() const { return static_cast<double>(clock_.elapsed()) / 1000.0; }
  // Prints a line with the seconds since the drive began on the standard error.
  void Timing(const std::string& line) const;
  // Starts the walk once the main window has settled.
  void Start();

  // The active modal window when it is a T, else a visible top-level T.
  template <typename T>
  static T* Showing() {
    if (auto* modal = qobject_cast<T*>(ActiveModal())) return modal;
    for (QWidget* top : TopLevels())
      if (auto* window = qobject_cast<T*>(top); window != nullptr && IsShown(top)) return window;
    return nullptr;
  }

  // Saves a picture of a window as <folder>/<name>.png and prints its line.
  void Picture(QWidget& window, const std::string& name);
  // A window over the main window: the whole screen kept as <name>.png (the menus beside and
  // beneath it as a person sees them), and "menus beside <name>: whole" printed when it covers
  // none of another window's menu items in part ("cut" when it does).
  void MenusBeside(QWidget& window, const std::string& name);
  // A person's left click at a point of the widget (its middle without one).
  static void Click(QWidget* widget);
  static void ClickAt(QWidget* widget, QPoint at);
  // A person's double click at a point of the widget.
  static void DoubleClickAt(QWidget* widget, QPoint at);
  // Types the text into a box as a person's keys do, after the box's text (`replacing`: its whole
  // text chosen with Ctrl+A first, so the keys replace it).
  static void Type(QWidget* box, const QString& text, bool replacing = false);
  // The action of a window's menu bar with this text (the access key's '&' ignored).
  static QAction* MenuAction(QWidget& window, const QString& text);
  // Closes a window as its close box does.
  static void CloseBox(QWidget& window);
  // Clicks the window's button with this caption (the access key's '&' ignored); false when
  // it has none shown.
  static bool ClickButton(QWidget& window, const QString& caption);
  // No modal window is showing.
  static bool NoModal() { return ActiveModal() == nullptr; }
  // Runs a main-window menu item by its name, as a click on it does ("menu: ..." printed,
  // or "menu item <name>: missing|disabled").
  void TriggerMainMenu(const std::string& name);
  // Clicks the main window's button of this caption, as a person clicks it ("main button: ..."
  // printed, or "main button <caption>: missing").
  void ClickMainButton(const std::string& caption);

  MainWindow& Window() { return window_; }
  MainMenuForm& Form() { return form_; }
  World& Game() { return world_; }
  const std::string& Folder() const { return folder_; }
  // Ends the drive as failed: why, and the windows showing, printed; exit code 3.
  [[noreturn]] void Fail(const std::string& why);

 private:
  struct Step {
    std::string What;
    std::function<bool()> Ready;
    std::function<void()> Act;
    int TimeoutMs;
  };
  static QWidget* ActiveModal();
  static std::vector<QWidget*> TopLevels();
  static bool IsShown(QWidget* window);
  void Tick();

  MainWindow& window_;
  MainMenuForm& form_;
  World& world_;
  std::string folder_;
  int busy_ = 0;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int waitedMs_ = 0;
  bool actPending_ = false;
  bool finished_ = false;
  bool driving_ = false;
  QTimer* timer_ = nullptr;
  QElapsedTimer clock_;
};

}  // namespace tf
