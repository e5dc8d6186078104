#pragma once
// The spoken narrator over Qt TextToSpeech, with a queue of its own: a text said with flag 1
// joins the queue and the call returns at once; with flag 2 the queue and the text being said
// are dropped, the text is said, and the call waits until it has been said, for at most a time
// in proportion to its length. The flite engine is taken when installed (it needs no speech
// server), else the desktop's default engine. The voices are listed by index across every
// language the engine offers. With no engine, no voice or no audio device nothing is said and
// nothing waits.

#include <memory>
#include <string>

#include "model/EngineServices.h"

namespace tf {

// Whether a wait for a text to be said is over: it has been said (the engine spoke and stopped),
// the engine failed, it never began within `startLimitMs`, or `limitMs` has passed.
enum class SpeechState { Ready, Speaking, Failed };
bool SpeechWaitOver(SpeechState state, bool began, long long elapsedMs, long long startLimitMs, long long limitMs);

class QtSpeechOut final : public SpeechOut {
 public:
  explicit QtSpeechOut(int waitLimitMs = 20000);
  ~QtSpeechOut() override;

  void Speak(const std::string& text, int flags) override;
  int VoiceCount() override;
  std::string VoiceName(int index) override;
  void SetVoice(int index) override;
  void SetRate(int rate) override;
  void SetVolume(int volume) override;

  // An engine with a voice, and an audio device to say things on.
  bool CanSpeak() const;
  // With no voice or no device nothing is said, and nothing waits for it.
  bool Speaks() const override { return CanSpeak(); }
  // The texts waiting to be said.
  int Queued() const;

 private:
  struct Engine;
  void SpeakNext();
  void WaitUntilSaid(int limitMs);
  std::unique_ptr<Engine> engine_;
  int waitLimitMs_;
};

}  // namespace tf
