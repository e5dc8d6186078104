// The coach password windows and the roster window's items that open the coaching windows:
// setting, keeping and removing the password, and the lock in front of the game plan and the
// quick defences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CoachPassword.h"
#include "model/Windows.h"
#include "rosterwindow/CoachLock.h"
#include "rosterwindow/RosterWorld.h"

namespace tf::test {
namespace {

// Tests that want the items usable set their Show hooks before calling this. The test that sets
// none finds the same items unusable and the Game Plan button disabled.
void Open(RosterWorld& world) {
  world->program.BBsetup.RosterTipShown = 99;
  world->league.LeagueRules.RulesEditionStamp = static_cast<std::int16_t>(world->program.EditionYear);
  world.Open();
}

// Joins each box's text and title in the order shown, so one comparison covers wording, titles,
// order and number of boxes.
std::vector<std::string> Boxes(const ScriptedPrompter& prompter) {
  std::vector<std::string> boxes;
  for (const auto& seen : prompter.Shown()) boxes.push_back(seen.Text + " | " + seen.Title);
  return boxes;
}

// Written in the form Boxes returns. Saving a typed password asks kWarning. Saving a blank asks
// kKeep, and answering No to that adds kNotInUse. The delete button asks kDelete.
const std::string kWarning = "Change password? Original password will be lost! | WARNING:Changing Password!";
const std::string kKeep = "Save original password? | Save original password?";
const std::string kNotInUse = "This team will not use a password | Password not in use!";
const std::string kDelete = "Delete password? | Delete password?";

TEST(PasswordChange, SetKeepAndRemoveThePassword) {
  enum class Button { Save, Cancel, Delete };
  struct Case {
    const char* Name;
    int LockBefore;
    const char* Typed;
    Button Click;
    std::vector<int> Answers;
    int LockAfter;
    std::vector<const char*> Accepted;  // typed texts the check then accepts
    std::vector<const char*> Refused;
    bool Open;                          // the window is still open
    std::vector<std::string> Shown;
  };
  // Blanks around the text are dropped both when saving and when checking, but case counts: Fresh
  // is accepted and fresh is not. Fifteen letters are stored as the first twelve, a to l, while
  // the check does not shorten what is typed, so the full fifteen are refused. A confirmed delete
  // clears the lock and leaves the text, so Old still passes the check. Refusing the delete is the
  // one case that leaves the window open.
  const Case cases[] = {
      {"a new password, confirmed", 0, "  Fresh  ", Button::Save, {MsgYes}, 1, {"Fresh", " Fresh "}, {"Old", "fresh"},
       false, {kWarning}},
      {"a new password, not confirmed", 1, "Fresh", Button::Save, {MsgNo}, 1, {"Old"}, {"Fresh"}, false, {kWarning}},
      {"fifteen characters keep twelve", 0, "abcdefghijklmno", Button::Save, {MsgYes}, 1, {"abcdefghijkl"},
       {"abcdefghijklmno", "abcdefghijk"}, false, {kWarning}},
      {"blank, keep the original", 0, "   ", Button::Save, {MsgYes}, 0, {"Old"}, {""}, false, {kKeep}},
      {"blank, no password", 1, "", Button::Save, {MsgNo}, 0, {""}, {"Old"}, false, {kKeep, kNotInUse}},
      {"cancel", 1, "Fresh", Button::Cancel, {}, 1, {"Old"}, {"Fresh"}, false, {}},
      {"delete, confirmed: the text stays", 1, "", Button::Delete, {MsgYes}, 0, {"Old"}, {""}, false, {kDelete}},
      {"delete, not confirmed", 1, "", Button::Delete, {MsgNo}, 1, {"Old"}, {""}, true, {kDelete}},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    World& w = *world;
    CoachRecord& coach = w.league.CoachRecords[1];
    SetCoachPassword(coach, "Old");
    // Set after the password, so that the form meets the case's lock value.
    coach.CoachPasswordOn = static_cast<std::uint8_t>(c.LockBefore);
    PasswordChangeForm form(w);
    // Activation must empty the box. The case's text is therefore typed after Form_Activate, or it
    // would be lost.
    form.Text1 = "left over";
    form.Form_Activate();
    EXPECT_EQ(form.Text1, "") << c.Name;
    form.Text1 = c.Typed;
    for (int a : c.Answers) world.Prompter.Expect(a);
    if (c.Click == Button::Save) form.Command1_Click();
    if (c.Click == Button::Cancel) form.Command2_Click();
    if (c.Click == Button::Delete) form.Command3_Click();
    EXPECT_EQ(coach.CoachPasswordOn, c.LockAfter) << c.Name;
    for (const char* t : c.Accepted) EXPECT_TRUE(CheckCoachPassword(coach, t)) << c.Name << ": " << t;
    for (const char* t : c.Refused) EXPECT_FALSE(CheckCoachPassword(coach, t)) << c.Name << ": " << t;
    EXPECT_EQ(form.Visible, c.Open) << c.Name;
    EXPECT_EQ(Boxes(world.Prompter), c.Shown) << c.Name;
    // The clear text is never kept.
    EXPECT_TRUE(coach.CoachPassword.IsBlank()) << c.Name;
  }
}

// Each case counts all four windows, so a click that opens the wrong one fails as well as a click
// that opens none.
TEST(CoachWindowLinks, TheGamePlanAndQuickDefensesOpenOnlyPastTheLock) {
  struct Case {
    const char* Name;
    const char* Item;  // a menu item, or "" for the Game Plan button
    bool Lock;
    const char* Typed;  // in the password check; nullptr: no check expected
    int GamePlans, QuickDefenses, Passwords, Checks;
  };
  // The password is Secret: a blank before or after it is accepted, a small s is not. The password
  // item opens with the lock on and no check.
  const Case cases[] = {
      {"button, unlocked", "", false, nullptr, 1, 0, 0, 0},
      {"button, right password", "", true, "Secret", 1, 0, 0, 1},
      {"button, wrong password", "", true, "secret", 0, 0, 0, 1},
      {"menu game plan, right password", "ComputerCoach2007", true, " Secret", 1, 0, 0, 1},
      {"quick defense, unlocked", "SetQuickDfeenseMenu", false, nullptr, 0, 1, 0, 0},
      {"quick defense, wrong password", "SetQuickDfeenseMenu", true, "Wrong", 0, 0, 0, 1},
      {"quick defense, right password", "SetQuickDfeenseMenu", true, "Secret ", 0, 1, 0, 1},
      {"password, locked: no check", "COACHPASSWORD", true, nullptr, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    World& w = *world;
    int plans = 0, quick = 0, passwords = 0, checks = 0;
    // The three hooks are in place before Open, which the items and the button need to be usable.
    world.Form->ShowGamePlan = [&] { ++plans; };
    world.Form->ShowQuickDefense = [&] { ++quick; };
    world.Form->ShowPasswordChange = [&] { ++passwords; };
    Open(world);
    CoachRecord& coach = w.league.CoachRecords[1];
    SetCoachPassword(coach, "Secret");
    coach.CoachPasswordOn = c.Lock ? 1 : 0;
    // Plays the user inside the click: it opens the check, types the case's text and confirms.
    // Where no check is expected it types nothing, and the count shows that it ran.
    w.services.Windows.Register(FormId::PASSWORDCHECK, [&](World& opened) {
      ++checks;
      PasswordCheckForm check(opened);
      check.Text1 = c.Typed == nullptr ? "" : c.Typed;
      check.Command1_Click();
    });
    // An empty item name selects the button. Calling its handler directly does not show that the
    // button can be pressed, so Enabled is checked first.
    if (c.Item[0] == 0) {
      EXPECT_TRUE(world.Form->GameplanCommand.Enabled) << c.Name;
      world.Form->GameplanCommand_Click();
    } else {
      world.Form->Menu_Click(c.Item);
    }
    EXPECT_EQ(plans, c.GamePlans) << c.Name;
    EXPECT_EQ(quick, c.QuickDefenses) << c.Name;
    EXPECT_EQ(passwords, c.Passwords) << c.Name;
    EXPECT_EQ(checks, c.Checks) << c.Name;
  }
}

TEST(CoachWindowLinks, WithoutTheirWindowsTheItemsCannotBeUsed) {
  RosterWorld world;
  Open(world);
  for (const char* name : {"ComputerCoach2007", "SetQuickDfeenseMenu", "COACHPASSWORD"}) {
    // Without this flag a misspelt or missing item would pass unnoticed, since the check on Usable
    // would not run.
    bool found = false;
    for (const MenuItem& top : world.Form->Menus)
      for (const MenuItem& item : top.Items)
        if (item.Name == name) {
          found = true;
          EXPECT_FALSE(item.Usable()) << name;
        }
    EXPECT_TRUE(found) << name;
  }
  EXPECT_FALSE(world.Form->GameplanCommand.Enabled);
}

// Follows one lock through both windows on the same record: set with a password, tried wrongly and
// rightly, then deleted.
TEST(CoachWindowLinks, LockAndUnlockThroughThePasswordWindows) {
  RosterWorld world;
  World& w = *world;
  std::string typed;
  int checks = 0;
  // The text is captured by reference, so each call of CoachLockAllows types what the variable
  // holds at that moment.
  w.services.Windows.Register(FormId::PASSWORDCHECK, [&](World& opened) {
    ++checks;
    PasswordCheckForm check(opened);
    check.Text1 = typed;
    check.Command1_Click();
  });
  PasswordChangeForm change(w);
  change.Text1 = "Hidden";
  world.Prompter.Expect(MsgYes);
  change.Command1_Click();
  typed = "hidden";
  EXPECT_FALSE(CoachLockAllows(w));
  typed = "Hidden";
  EXPECT_TRUE(CoachLockAllows(w));
  EXPECT_EQ(checks, 2);
  // Saving closed the window, so it is shown again before its delete button is used.
  change.Visible = true;
  world.Prompter.Expect(MsgYes);
  change.Command3_Click();
  // With the lock deleted, access is given without asking: the count of checks stays at 2.
  EXPECT_TRUE(CoachLockAllows(w));
  EXPECT_EQ(checks, 2);
}

}  // namespace
}  // namespace tf::test
