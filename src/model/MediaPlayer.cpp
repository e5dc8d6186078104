/*
 * Starts sound files and waits on them by polling the player's status text, and supplies a
 * scripted player that records calls. Both waits hand Pace a condition that reads the status
 * afresh at each check. WaitForMediaEnd also counts the opening states as busy, so it can follow a
 * start directly without WaitForMediaStart.
 */
#include "model/MediaPlayer.h"

#include "model/World.h"

namespace tf {

namespace {

// A status shorter than the word compares unequal, so an empty status matches nothing and ends
// either wait.
bool Begins(std::string_view status, std::string_view word) { return status.substr(0, word.size()) == word; }

}  // namespace

bool MediaStarting(std::string_view status) { return Begins(status, "Opening") || Begins(status, "Connecting"); }

bool MediaBusy(std::string_view status) { return MediaStarting(status) || Begins(status, "Playing"); }

void PlaySoundsFolderFile(World& w, SoundPlayer player, int volume, const std::string& file) {
  SoundOut& sound = *w.services.Sound;
  sound.SetVolume(player, volume);
  sound.Play(player, w.program.SoundsFolder + file);
}

void WaitForMediaStart(World& w, SoundPlayer player) {
  SoundOut& sound = *w.services.Sound;
  w.services.Pace->WaitUntil([&sound, player] { return !MediaStarting(sound.StatusText(player)); });
}

void WaitForMediaEnd(World& w, SoundPlayer player) {
  SoundOut& sound = *w.services.Sound;
  w.services.Pace->WaitUntil([&sound, player] { return !MediaBusy(sound.StatusText(player)); });
}

const char* ScriptedSoundOut::NameOf(SoundPlayer player) {
  switch (player) {
    case SoundPlayer::Action: return "action";
    case SoundPlayer::Crowd: return "crowd";
    case SoundPlayer::Background0: return "background0";
    case SoundPlayer::Background1: return "background1";
    case SoundPlayer::Referee: return "referee";
  }
  return "";
}

// Replaces whatever was left of the player's earlier script.
void ScriptedSoundOut::Script(SoundPlayer player, std::vector<std::string> statuses) {
  statuses_[player] = std::deque<std::string>(statuses.begin(), statuses.end());
}

void ScriptedSoundOut::Play(SoundPlayer player, const std::string& path) {
  Calls.push_back(std::string("play ") + NameOf(player) + " " + path);
}

void ScriptedSoundOut::SetVolume(SoundPlayer player, int volume) {
  Calls.push_back(std::string("volume ") + NameOf(player) + " " + std::to_string(volume));
}

void ScriptedSoundOut::Stop(SoundPlayer player) { Calls.push_back(std::string("stop ") + NameOf(player)); }

std::string ScriptedSoundOut::StatusText(SoundPlayer player) {
  std::deque<std::string>& queue = statuses_[player];
  std::string status = queue.empty() ? std::string("Stopped") : queue.front();
  // The last text is kept, so a script of "Opening", "Playing", "Stopped" gives "Stopped" from the
  // third reading on. A script ending in "Playing" would keep WaitForMediaEnd's condition false.
  if (queue.size() > 1) queue.pop_front();
  Calls.push_back(std::string("status ") + NameOf(player) + " " + status);
  return status;
}

}  // namespace tf
