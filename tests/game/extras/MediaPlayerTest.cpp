// The media player as the dialogs use it: the volume set before the file starts, the waits
// for a start and for the end by the status text, and a player that fails ending every wait.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/MediaPlayer.h"
#include "model/World.h"

namespace tf {
namespace {

// A pacer that lets events run by asking again, as the program's waits do, and counts how
// often it was asked.
struct PollingPacer final : Pacer {
  int Polls = 0;
  void Pause(int) override {}
  void Pump() override {}
  bool WaitUntil(const std::function<bool()>& done) override {
    for (int i = 0; i < 1000; ++i) {
      ++Polls;
      if (done()) return true;
    }
    return false;
  }
};

TEST(MediaPlayer, StatusWords) {
  struct Case {
    const char* Status;
    bool Starting;
    bool Busy;
  };
  const Case cases[] = {{"Opening", true, true},        {"Opening Media...", true, true},
                        {"Connecting", true, true},     {"Playing", false, true},
                        {"Playing 00:03", false, true}, {"Stopped", false, false},
                        {"", false, false},             {"Media Error", false, false},
                        {"opening", false, false},      {" Playing", false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(MediaStarting(c.Status), c.Starting) << c.Status;
    EXPECT_EQ(MediaBusy(c.Status), c.Busy) << c.Status;
  }
}

// The file is named after the volume is set; the start wait ends at the first status that is
// neither opening nor connecting, the end wait at the first that is not playing either.
TEST(MediaPlayer, PlayAndWaitForStartAndEnd) {
  auto world = std::make_unique<World>();  // too large for the stack
  World& w = *world;
  ScriptedSoundOut sound;
  PollingPacer pace;
  w.services.Sound = &sound;
  w.services.Pace = &pace;
  w.program.SoundsFolder = "/sounds/";
  sound.Script(SoundPlayer::Referee, {"Opening", "Connecting", "Playing", "Playing", "Stopped"});
  PlaySoundsFolderFile(w, SoundPlayer::Referee, 80, "FBRef-Holding2.mp3");
  WaitForMediaStart(w, SoundPlayer::Referee);
  EXPECT_EQ(pace.Polls, 3);
  WaitForMediaEnd(w, SoundPlayer::Referee);
  EXPECT_EQ(pace.Polls, 5);
  EXPECT_EQ(sound.Calls, (std::vector<std::string>{"volume referee 80", "play referee /sounds/FBRef-Holding2.mp3",
                                                   "status referee Opening", "status referee Connecting",
                                                   "status referee Playing", "status referee Playing",
                                                   "status referee Stopped"}));
}

// A file that cannot be opened reads as neither: no wait holds the caller.
TEST(MediaPlayer, FailedFileEndsTheWaits) {
  auto world = std::make_unique<World>();  // too large for the stack
  World& w = *world;
  ScriptedSoundOut sound;
  PollingPacer pace;
  w.services.Sound = &sound;
  w.services.Pace = &pace;
  sound.Script(SoundPlayer::Crowd, {"Opening", "Media Error"});
  PlaySoundsFolderFile(w, SoundPlayer::Crowd, 35, "missing.mp3");
  WaitForMediaEnd(w, SoundPlayer::Crowd);
  EXPECT_EQ(pace.Polls, 2);
  WaitForMediaStart(w, SoundPlayer::Crowd);
  EXPECT_EQ(pace.Polls, 3);
}

}  // namespace
}  // namespace tf
