// The sound players and the spoken narrator over Qt on the test machine (no audio device is
// needed): nothing can keep a caller waiting for ever, and missing files, devices or voices
// fail quietly.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/QtApp.h"
#include "platform/SoundOutQt.h"
#include "platform/SpeechOutQt.h"

namespace tf {
namespace {

// Runs the event loop until no player reads as busy, as the engine's waits do, giving up after
// a generous time so a fault fails the test instead of hanging it.
bool WaitUntilQuiet(QtSoundOut& sound) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (elapsed.elapsed() < 60000) {
    bool busy = false;
    for (int p = 0; p < QtSoundOut::kPlayers; ++p) {
      const std::string status = sound.StatusText(static_cast<SoundPlayer>(p));
      busy = busy || status == "Opening" || status == "Connecting" || status == "Playing";
    }
    if (!busy) return true;
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return false;
}

// A player reads busy while it opens (up to the open limit), buffers (likewise) or plays (up to
// its length and two seconds, or the play limit when the length is unknown); past that, or once
// it failed, it is stopped and reads "Stopped".
TEST(QtSoundOut, StatusAndItsLimits) {
  struct Case {
    PlayerReading reading;
    const char* text;
    bool stop;
  };
  const Case cases[] = {
      {{true, false, false, false, 2999, 0}, "Opening", false},
      {{true, false, false, false, 3001, 0}, "Stopped", true},
      {{false, true, false, false, 3000, 0}, "Connecting", false},
      {{false, true, true, false, 3001, 0}, "Stopped", true},
      {{false, false, true, false, 6999, 5000}, "Playing", false},
      {{false, false, true, false, 7001, 5000}, "Stopped", true},
      {{false, false, true, false, 60000, 0}, "Playing", false},
      {{false, false, true, false, 60001, 0}, "Stopped", true},
      {{false, false, true, false, 90000, 120000}, "Playing", false},
      {{false, false, false, true, 10, 0}, "Stopped", true},
      {{false, false, false, false, 10, 0}, "Stopped", false},
  };
  for (const Case& c : cases) {
    const PlayerStatus status = ReadPlayerStatus(c.reading, 3000, 60000);
    EXPECT_EQ(status.Text, c.text) << c.reading.ElapsedMs;
    EXPECT_EQ(status.Stop, c.stop) << c.reading.ElapsedMs;
  }
}

// A wait for the narrator ends when the text has been said, the engine failed, it never began
// within the start limit, or the wait's limit has passed.
TEST(QtSpeechOut, WaitEnds) {
  struct Case {
    SpeechState state;
    bool began;
    long long elapsed;
    bool over;
  };
  const Case cases[] = {
      {SpeechState::Ready, false, 100, false},    {SpeechState::Ready, false, 1501, true},
      {SpeechState::Speaking, true, 4999, false}, {SpeechState::Speaking, true, 5000, true},
      {SpeechState::Ready, true, 200, true},      {SpeechState::Failed, false, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpeechWaitOver(c.state, c.began, c.elapsed, 1500, 5000), c.over) << c.elapsed;
}

TEST(QtSoundOut, MissingFilesAndDevicesEndEveryWait) {
  test::EnsureQtApp();
  QtSoundOut sound(500, 2000);
  for (int p = 0; p < QtSoundOut::kPlayers; ++p) {
    const auto player = static_cast<SoundPlayer>(p);
    EXPECT_EQ(sound.StatusText(player), "Stopped");
    sound.SetVolume(player, 150);
    sound.Play(player, "/nonexistent-folder-of-the-test/KVX Block 1.wav");
  }
  EXPECT_TRUE(WaitUntilQuiet(sound));
  sound.Play(SoundPlayer::Crowd, "");
  sound.Stop(SoundPlayer::Referee);
  EXPECT_EQ(sound.StatusText(SoundPlayer::Crowd), "Stopped");
}

TEST(QtSpeechOut, SpeaksOrFailsQuietlyWithinItsLimit) {
  test::EnsureQtApp();
  QtSpeechOut speech(3000);
  const int voices = speech.VoiceCount();
  for (int v = 0; v < voices; ++v) EXPECT_NE(speech.VoiceName(v), "") << v;
  EXPECT_EQ(speech.VoiceName(voices), "");
  EXPECT_EQ(speech.VoiceName(-1), "");
  speech.SetVoice(voices);  // out of range: no change
  if (voices > 0) speech.SetVoice(0);
  speech.SetRate(-20);
  speech.SetVolume(80);
  speech.Speak("Touchdown Stone Ridge", 2);  // returns once said, or within its limit
  speech.Speak("First down", 1);
  speech.Speak("Second down", 1);
  if (!speech.CanSpeak()) {
    EXPECT_EQ(speech.Queued(), 0);
  }
  speech.Speak("Interception", 2);  // drops the queue
  EXPECT_EQ(speech.Queued(), 0);
}

}  // namespace
}  // namespace tf
