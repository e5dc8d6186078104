#pragma once
// The game window's sound players over Qt Multimedia: one media player and audio output for
// each of the five players, made when first used. With no audio device nothing is played and
// every player reads as stopped. A player can never read as busy for ever: one still opening
// after `openLimitMs`, or still playing well past its sound's length (or past `playLimitMs`
// when the length is unknown), is stopped, so every wait on a player's status ends.

#include <array>
#include <memory>
#include <string>

#include "model/EngineServices.h"

namespace tf {

// What a player reads as, from its media player's state: the status text, and whether the
// player is to be stopped because it failed or has overrun its limits.
struct PlayerReading {
  bool Opening = false;     // loading the file
  bool Connecting = false;  // buffering or stalled
  bool Playing = false;
  bool Failed = false;
  long long ElapsedMs = 0;  // since the sound was started
  long long LengthMs = 0;   // 0 when not known
};
struct PlayerStatus {
  std::string Text;
  bool Stop = false;
};
PlayerStatus ReadPlayerStatus(const PlayerReading& r, int openLimitMs, int playLimitMs);

class QtSoundOut final : public SoundOut {
 public:
  static constexpr int kPlayers = 5;
  explicit QtSoundOut(int openLimitMs = 3000, int playLimitMs = 60000);
  ~QtSoundOut() override;

  void Play(SoundPlayer player, const std::string& path) override;
  void SetVolume(SoundPlayer player, int volume) override;
  void Stop(SoundPlayer player) override;
  // "Opening", "Connecting", "Playing" or "Stopped".
  std::string StatusText(SoundPlayer player) override;

  // Whether the machine has an audio output to play on.
  bool HasAudioDevice() const { return hasDevice_; }

 private:
  struct Player;
  Player& At(SoundPlayer player);
  std::array<std::unique_ptr<Player>, kPlayers> players_;
  int openLimitMs_;
  int playLimitMs_;
  bool hasDevice_ = false;
};

}  // namespace tf
