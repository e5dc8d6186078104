/*
 * Plays sounds through slots indexed by player. Play starts a clock beside the media player;
 * StatusText gathers both into a reading, lets ReadPlayerStatus judge it and carries out the stop
 * it asks for. The time limits are therefore applied when a status is read, not by a timer.
 */
#include "platform/SoundOutQt.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>

namespace tf {

namespace {
// How long past its length a sound may still read as playing.
constexpr long long kEndGraceMs = 2000;
}  // namespace

struct QtSoundOut::Player {
  // Declared before the media player so that it is destroyed after it, and the player never points
  // at a dead output.
  QAudioOutput output;
  QMediaPlayer media;
  QElapsedTimer started;
  Player() { media.setAudioOutput(&output); }
};

PlayerStatus ReadPlayerStatus(const PlayerReading& r, int openLimitMs, int playLimitMs) {
  // A 5000 ms sound is overdue after 7000 ms; one of unknown length after playLimitMs.
  const long long limit = r.LengthMs > 0 ? r.LengthMs + kEndGraceMs : playLimitMs;
  const bool overdue = ((r.Opening || r.Connecting) && r.ElapsedMs > openLimitMs) || r.ElapsedMs > limit;
  if (r.Failed || overdue) return {"Stopped", true};
  if (r.Opening) return {"Opening", false};
  if (r.Connecting) return {"Connecting", false};
  return {r.Playing ? "Playing" : "Stopped", false};
}

QtSoundOut::QtSoundOut(int openLimitMs, int playLimitMs)
    : openLimitMs_(openLimitMs), playLimitMs_(playLimitMs), hasDevice_(!QMediaDevices::audioOutputs().isEmpty()) {}

QtSoundOut::~QtSoundOut() = default;

// Creates the player on first use. Stop and StatusText read the slot directly, so they create
// none.
QtSoundOut::Player& QtSoundOut::At(SoundPlayer player) {
  std::unique_ptr<Player>& p = players_[static_cast<std::size_t>(player)];
  if (!p) p = std::make_unique<Player>();
  return *p;
}

void QtSoundOut::Play(SoundPlayer player, const std::string& path) {
  if (!hasDevice_) return;
  Player& p = At(player);
  p.media.stop();
  // An empty path just silences the player.
  if (path.empty()) return;
  p.media.setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  p.media.play();
  p.started.start();
}

void QtSoundOut::SetVolume(SoundPlayer player, int volume) {
  if (!hasDevice_) return;
  // Percent becomes Qt's 0 to 1 scale: 50 gives 0.5, and 250 is held to 1.
  At(player).output.setVolume(static_cast<float>(std::clamp(volume, 0, 100)) / 100.0F);
}

void QtSoundOut::Stop(SoundPlayer player) {
  std::unique_ptr<Player>& p = players_[static_cast<std::size_t>(player)];
  if (p) p->media.stop();
}

std::string QtSoundOut::StatusText(SoundPlayer player) {
  std::unique_ptr<Player>& slot = players_[static_cast<std::size_t>(player)];
  // The clock is invalid before the first sound and after a forced stop.
  if (!slot || !slot->started.isValid()) return "Stopped";
  Player& p = *slot;
  const QMediaPlayer::MediaStatus status = p.media.mediaStatus();
  PlayerReading reading;
  reading.Opening = status == QMediaPlayer::LoadingMedia;
  reading.Connecting = status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::StalledMedia;
  reading.Playing = p.media.playbackState() == QMediaPlayer::PlayingState;
  reading.Failed = p.media.error() != QMediaPlayer::NoError;
  reading.ElapsedMs = p.started.elapsed();
  reading.LengthMs = p.media.duration();
  const PlayerStatus read = ReadPlayerStatus(reading, openLimitMs_, playLimitMs_);
  if (read.Stop) {
    p.media.stop();
    // Later readings give "Stopped" at once, without judging the old error or time again, until
    // Play restarts the clock.
    p.started.invalidate();
  }
  return read.Text;
}

}  // namespace tf
