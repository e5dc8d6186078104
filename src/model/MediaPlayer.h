#pragma once
// What the dialogs and the game window rely on of a media player (SoundOut): the volume set
// before a file starts, the file started by naming it, the status text read while waiting, and
// stop. A caller waits for a start while the status begins with "Opening" or "Connecting",
// and for the end while it begins with either of those or with "Playing". A player that cannot
// open or play a file must stop reading so, which ends every wait.
//
// ScriptedSoundOut stands for the players in tests: each player reads the status texts a test
// gave it, one a reading, then stays at the last one; every call is recorded.

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/EngineServices.h"

namespace tf {

struct World;

// The status begins with "Opening" or "Connecting": the file is not yet playing.
bool MediaStarting(std::string_view status);
// The status begins with "Opening", "Connecting" or "Playing".
bool MediaBusy(std::string_view status);

// Sets the player's volume, then starts `file` of the sounds folder on it.
void PlaySoundsFolderFile(World& w, SoundPlayer player, int volume, const std::string& file);
// Waits, letting events run, until the player has started (or failed to).
void WaitForMediaStart(World& w, SoundPlayer player);
// Waits, letting events run, until the player has played to its end (or failed to).
void WaitForMediaEnd(World& w, SoundPlayer player);

class ScriptedSoundOut final : public SoundOut {
 public:
  // The status texts the player reads, in order; the last one stays.
  void Script(SoundPlayer player, std::vector<std::string> statuses);

  void Play(SoundPlayer player, const std::string& path) override;
  void SetVolume(SoundPlayer player, int volume) override;
  void Stop(SoundPlayer player) override;
  std::string StatusText(SoundPlayer player) override;

  // The calls as "volume referee 80", "play referee /sounds/x.mp3", "stop crowd",
  // "status referee Playing".
  std::vector<std::string> Calls;
  static const char* NameOf(SoundPlayer player);

 private:
  std::map<SoundPlayer, std::deque<std::string>> statuses_;
};

}  // namespace tf
