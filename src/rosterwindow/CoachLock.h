#pragma once
// The coach password that guards a locked team's changes. A team whose coach record has the
// lock on changes only after its password is typed in the password window (PASSWORDCHECK);
// a window closed without a matching password, or no password window at all, refuses.

#include <string>

#include "model/World.h"

namespace tf {

// Whether the team shown in side LoopSide may change now: unlocked, or the password window
// left PasswordAccepted "Y".
bool CoachLockAllows(World& w);

// The password window as a form model: the typed text and its Ok.
class PasswordCheckForm {
 public:
  explicit PasswordCheckForm(World& w) : w_(w) {}
  // Compares the typed text with the password of the team in side LoopSide: "Y" on a match,
  // else "N" and "Access Denied!". Then the window hides.
  void Command1_Click();

  std::string Caption = "Enter Password";
  std::string Prompt = "Enter password:";
  std::string Text1;
  bool Visible = true;

 private:
  World& w_;
};

}  // namespace tf
