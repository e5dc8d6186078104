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
