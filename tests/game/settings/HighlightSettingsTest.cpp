// The highlight settings window: a first start's defaults as the window shows them, each list
// storing its index at once, the boxes and the file only at "Ok", and the preferences' button
// that opens the window once it is registered.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/Setup.h"
#include "fixtures/TempFolder.h"
#include "game/flow/FlowWorld.h"
#include "game/settings/HighlightSettings.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Runs the form's handlers against a world whose folders point to a temporary directory, so each
// save goes to a throwaway setup file. The tests put known values in the in-memory setup record,
// load a form, act on it as a user would, and compare that record with a fresh read of the file.
// Telling the two apart is how the tests pin down when a choice is stored and when it is written.
class HighlightSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    w_->program.ProgramFolder = folder_.Path();
    w_->program.CurrentFolder = folder_.Path();
  }
  // Opens the file anew on each call, so the result is what is on disk at that moment and owes
  // nothing to the record in memory.
  SetupRecord OnFile() const {
    const RecordFile f(w_->program.ProgramFolder + SetupFileName(*w_), kSetupRecordLength, RecordFile::Mode::Read);
    return f.Read<SetupRecord>(1);
  }
  test::TempFolder folder_;
  std::unique_ptr<World> w_ = test::MakeGameWorld();
};

TEST_F(HighlightSettings, AFirstStartShowsTheDefaults) {
  // A setup file whose highlight group has never been set: its marker is not 66.
  SetupRecord& r = w_->program.BBsetup;
  r.Marker612 = 0;
  // Zeros differ from what the window must show, such as a ticked fourth-down box, so the
  // expectations below hold only if defaults replaced them.
  r.HighlightRushGain = 0;
  r.HighlightKickReturn = 0;
  r.HighlightFourthDown = 0;
  SaveSetup(*w_);
  LoadSetup(*w_);
  HighlightSettingsForm form(*w_);
  form.Form_Load();
  EXPECT_EQ(form.Caption, "Non-Scoring Play Highlight Settings");
  EXPECT_EQ(form.ListText("RushingLongList"), "20+ yards");
  EXPECT_EQ(form.ListText("RushingLossList"), "-3 yards");
  EXPECT_EQ(form.ListText("PassPlayList"), "30+ yards");
  EXPECT_EQ(form.ListText("PuntReturnList"), "30+ yards");
  EXPECT_EQ(form.ListText("KickReturnList"), "40+ yards");
  for (const char* box : {"InterceptionCheck", "FumblesCheck", "FourthDownAttemptsCheck"}) EXPECT_EQ(form[box].Value, 1) << box;
  EXPECT_EQ(form["InterceptionCheck"].Caption, "Interceptions");
  EXPECT_EQ(form["FumblesCheck"].Caption, "Lost Fumbles");
  EXPECT_EQ(form["FourthDownAttemptsCheck"].Caption, "4th Down Attempts");
  EXPECT_EQ(form["KickReturnList.Label"].Caption, "Kick Returns");
  EXPECT_EQ(form["OkCommand"].Caption, "Ok");
}

TEST_F(HighlightSettings, AListStoresItsIndexAtOnce) {
  struct Case {
    const char* List;
    int Index;
    const char* Entry;
    // A member pointer lets one case read the same field from both the record in memory and the
    // one on file.
    U8 SetupRecord::*Field;
  };
  const Case cases[] = {
      {"RushingLongList", 1, "10+ yards", &SetupRecord::HighlightRushGain},
      {"RushingLossList", 5, "-5 yards", &SetupRecord::HighlightRushLoss},
      {"PassPlayList", 4, "50+ yards", &SetupRecord::HighlightPassPlay},
      {"PuntReturnList", 0, "None", &SetupRecord::HighlightPuntReturn},
      {"KickReturnList", 3, "60+ yards", &SetupRecord::HighlightKickReturn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.List);
    SetupRecord& r = w_->program.BBsetup;
    // Each starting value differs from the index its case picks (2 against 1 for the first),
    // otherwise the check that the file is still unchanged would fail. They are set again every
    // round because the world is shared and the previous round stored its own pick.
    r.HighlightRushGain = 2;
    r.HighlightRushLoss = 3;
    r.HighlightPassPlay = 2;
    r.HighlightPuntReturn = 2;
    r.HighlightKickReturn = 1;
    SaveSetup(*w_);
    HighlightSettingsForm form(*w_);
    form.Form_Load();
    form.UserSelect(c.List, c.Index);
    EXPECT_EQ(form.ListText(c.List), c.Entry);
    EXPECT_EQ((r.*c.Field).Get(), c.Index) << "in memory at once";
    EXPECT_NE((OnFile().*c.Field).Get(), c.Index) << "the file waits for Ok";
    form.OkCommand_Click();
    EXPECT_EQ((OnFile().*c.Field).Get(), c.Index);
    EXPECT_FALSE(form.Visible);
  }
}

TEST_F(HighlightSettings, TheBoxesTakeEffectAtOk) {
  // A reference to the live record, so the checks below see what the form writes.
  SetupRecord& r = w_->program.BBsetup;
  r.HighlightInterceptions = 1;
  r.HighlightFumbles = 0;
  // This box is never clicked, so its 1 must survive Ok.
  r.HighlightFourthDown = 1;
  SaveSetup(*w_);
  HighlightSettingsForm form(*w_);
  form.Form_Load();
  EXPECT_EQ(form["FumblesCheck"].Value, 0);
  form.UserCheck("InterceptionCheck", 0);
  form.UserCheck("FumblesCheck", 1);
  EXPECT_EQ(r.HighlightInterceptions.Get(), 1) << "not before Ok";
  EXPECT_EQ(r.HighlightFumbles.Get(), 0);
  form.UserCommand("OkCommand");
  EXPECT_FALSE(form.Visible);
  // The braced list copies both records here, after Ok, so memory and file face the same checks.
  for (const SetupRecord& now : {r, OnFile()}) {
    EXPECT_EQ(now.HighlightInterceptions.Get(), 0);
    EXPECT_EQ(now.HighlightFumbles.Get(), 1);
    EXPECT_EQ(now.HighlightFourthDown.Get(), 1);
  }
}

TEST_F(HighlightSettings, AStoredIndexTheListLacksSelectsNothing) {
  SetupRecord& r = w_->program.BBsetup;
  // Nothing is saved first: the form takes this 9 from memory.
  r.HighlightKickReturn = 9;
  HighlightSettingsForm form(*w_);
  form.Form_Load();
  EXPECT_EQ(form["KickReturnList"].ListIndex, -1);
  form.OkCommand_Click();
  EXPECT_EQ(r.HighlightKickReturn.Get(), 9) << "left as it was";
}

}  // namespace
}  // namespace tf
