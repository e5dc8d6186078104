#pragma once
// Waits on the desktop: each runs a local event loop, so windows keep painting and answering
// while the logic waits, and each ends early once Abort is called (the program ending).

#include "model/EngineServices.h"

namespace tf {

class QtPacer final : public Pacer {
 public:
  void Pause(int milliseconds) override;
  void PauseUnless(int milliseconds, const std::function<bool()>& over) override;
  int LoopDepth() const override;
  void Pump() override;
  bool WaitUntil(const std::function<bool()>& done) override;
  // Ends every wait now and every later one at once.
  void Abort();
  bool Aborted() const { return aborted_; }

 private:
  bool aborted_ = false;
};

}  // namespace tf
