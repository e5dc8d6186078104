/*
 * Speaks text through Qt's speech engine, either queued or holding the caller until it ends.
 * Queued texts are moved along by the engine's state changes, where each return to Ready starts
 * the next one. A waiting call empties the queue, speaks at once and polls the engine's state from
 * a nested event loop. The voice list is built once at construction and stays empty without a
 * usable engine, so an index within it implies a live engine.
 */
#include "platform/SpeechOutQt.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "support/Cp1252.h"

namespace tf {

namespace {
// A text that has not begun to be said within this time never will be.
constexpr qint64 kStartLimitMs = 1500;
constexpr int kWaitBaseMs = 3000;
constexpr int kWaitPerCharacterMs = 100;
constexpr int kPollMs = 20;
}  // namespace

bool SpeechWaitOver(SpeechState state, bool began, long long elapsedMs, long long startLimitMs, long long limitMs) {
  // Tested before Speaking, so the limit ends the wait even in mid-speech.
  if (elapsedMs >= limitMs || state == SpeechState::Failed) return true;
  if (state == SpeechState::Speaking) return false;
  // Ready can mean finished or not yet begun, and began tells them apart. With a start limit of
  // 1500, Ready at 400 ms ends the wait only if speech was seen earlier.
  return began || elapsedMs > startLimitMs;
}

struct QtSpeechOut::Engine {
  std::unique_ptr<QTextToSpeech> speech;
  std::vector<std::pair<QLocale, QVoice>> voices;
  std::deque<QString> queue;
  bool hasDevice = false;
};

QtSpeechOut::QtSpeechOut(int waitLimitMs) : engine_(std::make_unique<Engine>()), waitLimitMs_(waitLimitMs) {
  Engine& e = *engine_;
  e.hasDevice = !QMediaDevices::audioOutputs().isEmpty();
  const QStringList engines = QTextToSpeech::availableEngines();
  if (engines.isEmpty()) return;
  const QString chosen = engines.contains(QStringLiteral("flite")) ? QStringLiteral("flite") : QString();
  e.speech = std::make_unique<QTextToSpeech>(chosen);
  if (e.speech->state() == QTextToSpeech::Error) {
    e.speech.reset();
    return;
  }
  const QLocale first = e.speech->locale();
  for (const QLocale& locale : e.speech->availableLocales()) {
    // The engine lists voices for its current locale only, so each locale is selected in turn and
    // the first one restored afterwards.
    e.speech->setLocale(locale);
    for (const QVoice& voice : e.speech->availableVoices()) e.voices.emplace_back(locale, voice);
  }
  e.speech->setLocale(first);
  QObject::connect(e.speech.get(), &QTextToSpeech::stateChanged, [this](QTextToSpeech::State state) {
    if (state == QTextToSpeech::Ready) SpeakNext();
    if (state == QTextToSpeech::Error) engine_->queue.clear();
  });
}

QtSpeechOut::~QtSpeechOut() {
  if (engine_->speech) {
    // The handler captures this, so it is cut off before stop can raise a state change during
    // destruction.
    QObject::disconnect(engine_->speech.get(), nullptr, nullptr, nullptr);
    engine_->speech->stop();
  }
}

bool QtSpeechOut::CanSpeak() const { return engine_->speech && !engine_->voices.empty() && engine_->hasDevice; }

int QtSpeechOut::Queued() const { return static_cast<int>(engine_->queue.size()); }

void QtSpeechOut::SpeakNext() {
  Engine& e = *engine_;
  // The empty test comes first and also covers a null engine, since texts are queued only after
  // CanSpeak.
  if (e.queue.empty() || e.speech->state() == QTextToSpeech::Speaking) return;
  const QString text = e.queue.front();
  // Removed before say, so a state change raised inside that call cannot take the same text again.
  e.queue.pop_front();
  e.speech->say(text);
}

void QtSpeechOut::Speak(const std::string& text, int flags) {
  if (!CanSpeak() || text.empty()) return;
  Engine& e = *engine_;
  const QString said = QString::fromStdString(Cp1252ToUtf8(text));
  // Only bit 2 decides: flags 0 and 1 queue the text, 2 and 3 wait.
  if ((flags & 2) == 0) {
    e.queue.push_back(said);
    SpeakNext();
    return;
  }
  // Emptied before stop, or the resulting Ready would start the next queued text.
  e.queue.clear();
  e.speech->stop();
  e.speech->say(said);
  // 50 characters allow 8000 ms; with a 20000 ms cap, the allowance stops growing at 170.
  WaitUntilSaid(std::min(waitLimitMs_, kWaitBaseMs + kWaitPerCharacterMs * static_cast<int>(said.size())));
}

// Runs the event loop until the engine has said the text, has failed, never began, or the limit
// has passed; a text still being said then is stopped.
void QtSpeechOut::WaitUntilSaid(int limitMs) {
  QTextToSpeech& speech = *engine_->speech;
  QElapsedTimer elapsed;
  elapsed.start();
  QEventLoop loop;
  QTimer tick;
  tick.setInterval(kPollMs);
  QObject::connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
  tick.start();
  bool began = false;
  for (;;) {
    const QTextToSpeech::State engineState = speech.state();
    const SpeechState state = engineState == QTextToSpeech::Speaking ? SpeechState::Speaking
                              : engineState == QTextToSpeech::Error  ? SpeechState::Failed
                                                                     : SpeechState::Ready;
    if (SpeechWaitOver(state, began, elapsed.elapsed(), kStartLimitMs, limitMs)) break;
    began = began || state == SpeechState::Speaking;
    // Returns at the next tick, so the limits are checked even if the engine signals nothing.
    loop.exec();
  }
  if (speech.state() == QTextToSpeech::Speaking) speech.stop();
}

int QtSpeechOut::VoiceCount() { return static_cast<int>(engine_->voices.size()); }

std::string QtSpeechOut::VoiceName(int index) {
  if (index < 0 || index >= VoiceCount()) return {};
  return Utf8ToCp1252(engine_->voices[static_cast<std::size_t>(index)].second.name().toStdString());
}

void QtSpeechOut::SetVoice(int index) {
  if (index < 0 || index >= VoiceCount()) return;
  const auto& [locale, voice] = engine_->voices[static_cast<std::size_t>(index)];
  // The narrator sets its voice before every line; only a change goes to the engine.
  if (engine_->speech->voice() == voice) return;
  // The locale goes first because changing it can change the voice too.
  engine_->speech->setLocale(locale);
  engine_->speech->setVoice(voice);
}

void QtSpeechOut::SetRate(int rate) {
  // Maps -10..10 to Qt's -1.0..1.0, so -5 gives -0.5.
  if (engine_->speech) engine_->speech->setRate(std::clamp(rate, -10, 10) / 10.0);
}

void QtSpeechOut::SetVolume(int volume) {
  if (engine_->speech) engine_->speech->setVolume(std::clamp(volume, 0, 100) / 100.0);
}

}  // namespace tf
