#pragma once
// The pre-game window as a test's user answers it: computer coaches for both teams, left as it
// opened (two human coaches), or cancelled. Notes every window the engine or a launcher shows.

#include <vector>

#include "model/World.h"

namespace tf::test {

class PreGameAnswers final : public HeadlessGameView {
 public:
  enum class Answer { Computers, Humans, Cancel };
  Answer Given = Answer::Computers;
  std::vector<EngineWindow> Shown;
  void ShowWindow(World& w, EngineWindow window) override {
    Shown.push_back(window);
    if (window != EngineWindow::GameSetup) return;
    w.screen.GameSetupCancelled = Given == Answer::Cancel ? 1 : 0;
    if (Given == Answer::Computers) {
      w.sides[1].SideCoachType = "C";
      w.sides[2].SideCoachType = "C";
    }
  }
};

}  // namespace tf::test
