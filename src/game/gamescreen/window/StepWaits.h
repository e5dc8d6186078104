#pragma once
// The waits of one step of a game window (a play, a kick, the activation's start). A person
// may leave the game while a step waits (Exit Game, the window's close box, during a play's
// pause); the wait then ends at once and the step goes no further: it unwinds to the window's
// procedure that ran it, so nothing of the game left runs on the World after it, whatever the
// person opened meanwhile (the next game, which the World now holds).
//
// Held while the step runs, it is the World's pacer; while one of its waits runs, the pacer it
// was made over is, so the events handled inside the wait (another window's steps, the next
// game's) wait as they would anyway and never end with this step.

#include <functional>

#include "model/EngineServices.h"

namespace tf {

struct World;
class StepWaits;

// Thrown out of a wait of a step whose game was left; its window's procedure catches it.
// Not a std::exception: nothing on the way reads it as a fault to report.
struct StepLeft {
  const StepWaits* Waits = nullptr;
};

class StepWaits final : public Pacer {
 public:
  // `left` answers whether the step's game was left.
  StepWaits(World& w, std::function<bool()> left);
  ~StepWaits() override;
  StepWaits(const StepWaits&) = delete;
  StepWaits& operator=(const StepWaits&) = delete;

  void Pause(int milliseconds) override;
  void Pump() override;
  bool WaitUntil(const std::function<bool()>& done) override;
  void PauseUnless(int milliseconds, const std::function<bool()>& over) override;
  int LoopDepth() const override { return base_.LoopDepth(); }

 private:
  // Leaves the step if its game was left, unless the step waits inside a window it opened:
  // that window's loop is not the step's to end, and nothing is thrown through it (the step
  // leaves at its next wait outside the window).
  void LeaveIfLeft() const;
  // Runs a wait on the pacer below, which is the World's meanwhile.
  template <typename Wait>
  auto Below(Wait wait);

  World& w_;
  Pacer& base_;
  std::function<bool()> left_;
  int modalDepth_ = 0;
  int loopDepth_ = 0;
};

}  // namespace tf
