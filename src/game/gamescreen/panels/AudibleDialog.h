#pragma once
// The audible window of a person's offence ("Audible?"): after both sides have called, the
// offence may change its call at the line. The window reads the defence as the quarterback
// sees it (with the draws of that read), lists new plays for each of the six skill players,
// counts down fifteen seconds and lets the offence call time or keep its call. A double click
// on a new play rewrites the call and runs the play; every way out closes the window.

#include <array>
#include <functional>
#include <string>

#include "model/FormControls.h"
#include "support/Bounded.h"

namespace tf {

struct World;

class AudibleForm {
 public:
  explicit AudibleForm(World& w) : w_(w) {}

  // Every showing: fills the window for the call at the line (SetAudibleBox).
  void Form_Activate();
  void SetAudibleBox();
  // The countdown's tick (every second).
  void AudibleTimer_Timer();
  // A click selects the entry and clears the other lists; a double click calls it.
  void AudibleList_Click(int slot, int row);
  void AudibleList_DblClick(int slot, int row);
  void AudibleContinueCommand_Click();
  void AudibleContinueCommandClicked();
  void AudibleTimeoutCommand_Click();
  // A close request keeps the original call; the window closes only that way.
  bool Form_QueryUnload();

  std::string Caption;
  bool Visible = false;
  bool TimerEnabled = false;
  int AudibleCountdown = 15;
  Control OriginalPlayCallLabel;
  Control QbLabel;
  Control DefenseLabel;
  Control AudibleTeamLabel;
  Control ClickToCallNewPlayLabel;
  Control AudibleTimeLabel;
  Arr<Control, 1, 6> AudiblePlayerLabel;
  Arr<ListControl, 1, 6> AudibleList;
  Control AudibleTimeoutCommand;
  Control AudibleContinueCommand;
  // The quarterback's photo (Picture its file; without one Caption names the image store's
  // stand-in), the offence's logo as the game window shows it (the window sets it before the
  // activation) and the line under the team's label in its colour.
  Control QbImage;
  Control TeamImage;
  Control AccentLine;

  // Runs a step of the game (the play after the choice); the window wraps its guard around it.
  std::function<void(const std::function<void()>&)> RunGame;
  // Told when the window closes itself, so a skin's modal loop ends.
  std::function<void()> Closed;

 private:
  void CloseFbAudible();
  std::string SlotPosition(int slot) const;
  std::string CoverageRead();
  bool DeepThreat(int player);
  World& w_;
};

}  // namespace tf
