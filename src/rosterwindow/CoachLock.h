#pragma once
// The coach password that guards a locked team's changes. A team whose coach record has the
// lock on changes only after its password is typed in the password window (PASSWORDCHECK);
// a window closed without a matching password, or no password window at all, refuses. Every
// locked command of the roster window and of the windows it opens asks through
// CoachLockAllows, the one check. The change window (PASSWORDCHANGE) sets, keeps or removes
// the password; it never shows the stored one, which is kept only as its salted hash.

#include <string>

#include "leaguetools/CoachLockGate.h"
#include "model/World.h"

namespace tf {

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

// The password change window as a form model, over the coach record of the team in side
// LoopSide. The record reaches the league files when the team is saved.
class PasswordChangeForm {
 public:
  explicit PasswordChangeForm(World& w) : w_(w) {}
  // Every showing starts with an empty box.
  void Form_Activate() { Text1.clear(); }
  // "&Save": a new password after its warning, or, with a blank box, keep the old one or
  // stop using a password.
  void Command1_Click();
  // "&Cancel": closes, nothing changes.
  void Command2_Click() { Visible = false; }
  // "Delete Password": turns the lock off after a question; the stored password stays.
  void Command3_Click();

  std::string Caption = "Computer Coach Password";
  std::string Prompt = "Enter New Password";
  std::string Command1Caption = "&Save";
  std::string Command2Caption = "&Cancel";
  std::string Command3Caption = "Delete Password";
  std::string Text1;
  bool Visible = true;

 private:
  World& w_;
};

}  // namespace tf
