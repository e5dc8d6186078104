/*
 * Checks a typed password against the coach record of the team on side LoopSide, and stores, keeps
 * or switches off that record's password. The three handlers find the team through ShownTeam,
 * whose 0 means there is no record to touch. A check leaves its result as "Y" or "N" in
 * PasswordAccepted, while a change goes straight into the coach record in memory.
 */
#include "rosterwindow/CoachLock.h"

#include "data/CoachPassword.h"
#include "model/Services.h"
#include "support/Numbers.h"

namespace tf {

namespace {

int ShownTeam(const World& w) {
  const int side = w.scratch.LoopSide;
  if (side < 1 || side > 4) return 0;
  const int team = w.sides[side].SideTeamNumber;
  return team >= 1 && team <= kTransferSlot ? team : 0;
}

}  // namespace

void PasswordCheckForm::Command1_Click() {
  const int team = ShownTeam(w_);
  // The zero test must stand first: it keeps record 0 from being read when no valid team is shown,
  // and that case then counts as a wrong password.
  const bool match = team != 0 && CheckCoachPassword(w_.league.CoachRecords[team], Text1);
  w_.windows.PasswordAccepted = match ? "Y" : "N";
  if (!match) w_.services.Prompt->Tell("Access Denied!", "Wrong Password!");
  Visible = false;
}

void PasswordChangeForm::Command1_Click() {
  const int team = ShownTeam(w_);
  Prompter& ask = *w_.services.Prompt;
  const std::string typed = Trim(Text1);
  // Hidden before the questions, so each way out below leaves the window closed, a refused warning
  // included.
  Visible = false;
  if (team == 0) return;
  CoachRecord& coach = w_.league.CoachRecords[team];
  if (!typed.empty()) {
    if (ask.Ask("Change password? Original password will be lost!", "WARNING:Changing Password!", MsgButtons::YesNo,
                MsgIcon::Critical) != MsgYes)
      return;
    SetCoachPassword(coach, typed);
    coach.CoachPasswordOn = 1;
    return;
  }
  // Reached when the trimmed text is empty, so a box holding only spaces counts as blank. Yes
  // leaves password and flag as they are.
  const std::string keep = "Save original password?";
  if (ask.Ask(keep, keep, MsgButtons::YesNo, MsgIcon::Question) == MsgYes) return;
  ask.Tell("This team will not use a password", "Password not in use!", MsgIcon::Critical);
  SetCoachPassword(coach, "");
  coach.CoachPasswordOn = 0;
}

void PasswordChangeForm::Command3_Click() {
  const std::string q = "Delete password?";
  if (w_.services.Prompt->Ask(q, q, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  const int team = ShownTeam(w_);
  if (team != 0) w_.league.CoachRecords[team].CoachPasswordOn = 0;
  Visible = false;
}

}  // namespace tf
