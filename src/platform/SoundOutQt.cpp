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
constexpr qint64 kEndGraceMs = 2000;
}  // namespace

struct QtSoundOut::Player {
  QAudioOutput output;
  QMediaPlayer media;
  QElapsedTimer started;
  Player() { media.setAudioOutput(&output); }
};

QtSoundOut::QtSoundOut(int openLimitMs, int playLimitMs)
    : openLimitMs_(openLimitMs), playLimitMs_(playLimitMs), hasDevice_(!QMediaDevices::audioOutputs().isEmpty()) {}

QtSoundOut::~QtSoundOut() = default;

QtSoundOut::Player& QtSoundOut::At(SoundPlayer player) {
  std::unique_ptr<Player>& p = players_[static_cast<std::size_t>(player)];
  if (!p) p = std::make_unique<Player>();
  return *p;
}

void QtSoundOut::Play(SoundPlayer player, const std::string& path) {
  if (!hasDevice_) return;
  Player& p = At(player);
  p.media.stop();
  if (path.empty()) return;
  p.media.setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  p.media.play();
  p.started.start();
}

void QtSoundOut::SetVolume(SoundPlayer player, int volume) {
  if (!hasDevice_) return;
  At(player).output.setVolume(static_cast<float>(std::clamp(volume, 0, 100)) / 100.0F);
}

void QtSoundOut::Stop(SoundPlayer player) {
  std::unique_ptr<Player>& p = players_[static_cast<std::size_t>(player)];
  if (p) p->media.stop();
}

std::string QtSoundOut::StatusText(SoundPlayer player) {
  std::unique_ptr<Player>& slot = players_[static_cast<std::size_t>(player)];
  if (!slot || !slot->started.isValid()) return "Stopped";
  Player& p = *slot;
  const qint64 elapsed = p.started.elapsed();
  const QMediaPlayer::MediaStatus status = p.media.mediaStatus();
  const bool opening = status == QMediaPlayer::LoadingMedia;
  const bool connecting = status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::StalledMedia;
  const bool playing = p.media.playbackState() == QMediaPlayer::PlayingState;
  const qint64 length = p.media.duration();
  const qint64 limit = length > 0 ? length + kEndGraceMs : playLimitMs_;
  const bool overdue = ((opening || connecting) && elapsed > openLimitMs_) || elapsed > limit;
  if (p.media.error() != QMediaPlayer::NoError || overdue) {
    p.media.stop();
    p.started.invalidate();
    return "Stopped";
  }
  if (opening) return "Opening";
  if (connecting) return "Connecting";
  return playing ? "Playing" : "Stopped";
}

}  // namespace tf
