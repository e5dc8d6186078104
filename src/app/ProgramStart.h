#pragma once
// The program's start: the desktop's services wired into one World, the main window opened over
// the active league, and the event loop run until the program ends. The shipped program's main()
// calls it as it stands; the window drives' program (tests/drives/) calls it with hooks at three
// moments of the start, so a drive runs exactly the wiring a person's program runs.

#include <functional>

class QApplication;

namespace tf {

class MainMenuForm;
class MainWindow;
struct World;

struct ProgramStartHooks {
  // Once the main window has loaded (the load seeded the random source from the clock), before
  // its first refresh.
  std::function<void(MainWindow&, MainMenuForm&, World&)> AfterLoad;
  // After that refresh, before the first activation is queued.
  std::function<void(MainWindow&, MainMenuForm&, World&)> BeforeActivation;
  // Inside the first activation's event, once the main window has activated and refreshed.
  std::function<void(MainWindow&, MainMenuForm&, World&)> AfterActivation;
};

// Runs the program in `app` (made by the caller, before it reads its own arguments, since Qt
// takes its options out of them); returns the exit code.
int RunProgram(QApplication& app, const ProgramStartHooks& hooks = {});

}  // namespace tf
