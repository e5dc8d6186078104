// The spoken narrator: every spoken text goes through SpeakText, which rewrites it word by word
// (the user's pronunciation table, then a few built-in fixes) and hands it to SpeechOut with
// the voice, rate and volume of the preferences.

#include <algorithm>
#include <fstream>

#include "game/narration/NarrationInternal.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {

namespace {

using namespace narr;

constexpr const char* kTranslationFile = "KVX-Football-Translate.csv";

// A word as the voice should say it: the pronunciation table's entries in order (each one
// that matches the word as it stands then replaces it), then the built-in fixes. Rewritten in
// place.
void TranslateSpeechWord(const World& w, std::string& word) {
  const NarrationState& n = w.narration;
  const int count = std::min<int>(n.TranslationCount, static_cast<int>(std::min(n.TranslationWords.size(), n.TranslationTexts.size())));
  for (int i = 0; i < count; ++i)
    if (EqualsNoCase(TrimView(word), n.TranslationWords[i])) word = n.TranslationTexts[i];
  if (EqualsNoCase(word, "iii") || EqualsNoCase(word, "jr.") || EqualsNoCase(word, "sr.")) word.clear();
  else if (EqualsNoCase(word, "std") || EqualsNoCase(word, "std.")) word = "Stadium";
  else if (EqualsNoCase(word, "lead")) word = "lleed";
  else if (EqualsNoCase(word, "shotgun")) word = "shot gun";
}

// The pronunciation file in the sounds folder, an existing spelling of its name reused.
std::string TranslationFilePath(const World& w) {
  const std::string folder = WithTrailingSep(w.program.SoundsFolder);
  const std::string path = ResolveIn(folder, kTranslationFile);
  return path.empty() ? folder + kTranslationFile : path;
}

}  // namespace

// The text as the voice should say it.
std::string PrepareSpeechText(World& w, const std::string& text) {
  NarrationState& n = w.narration;
  // The words between single blanks (two blanks in a row hold an empty word), each kept in
  // the word list's own strings from one text to the next.
  std::vector<std::string>& words = n.SpeechWords;
  const std::string_view trimmed = TrimView(text);
  std::size_t count = 0;
  std::string spoken;
  spoken.reserve(trimmed.size() + 16);
  for (std::size_t start = 0;;) {
    const std::size_t blank = trimmed.find(' ', start);
    std::string_view piece = trimmed.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
    piece = piece.substr(0, piece.find_first_of("!()"));
    if (count == words.size()) words.emplace_back();
    std::string& word = words[count++];
    word.assign(piece);
    if (TrimView(word).size() > 2) TranslateSpeechWord(w, word);
    AppendPieces(spoken, ' ', word);
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  words.resize(count);
  n.SpeechText = spoken;
  return spoken;
}

void SpeakText(World& w, std::string& text) {
  if (text.empty()) return;
  const SetupRecord& s = w.program.BBsetup;
  SpeechOut& speech = *w.services.Speech;
  if (s.NarratorVoice >= 0 && s.NarratorVoice < speech.VoiceCount()) speech.SetVoice(s.NarratorVoice);
  if (StartsWith(text, "gain of")) text = "a " + text;
  // The prepared text goes to the voice, and to the caller, who paces the animation by its
  // length: with no voice and no display nobody reads it.
  const bool read = speech.Speaks() || DisplayOn(w);
  if (read) text = PrepareSpeechText(w, text);
  speech.SetRate(CInt(1 - 0.1 * s.NarratorSpeed));
  speech.SetVolume(5 * s.NarratorVolume);
  w.services.Pace->Pump();
  speech.Speak(text, w.narration.SpeechFlags);
  w.services.Pace->Pump();
}

void LoadTranslations(World& w) {
  NarrationState& n = w.narration;
  n.TranslationCount = 0;
  n.TranslationWords.clear();
  n.TranslationTexts.clear();
  const std::string path = TranslationFilePath(w);
  {
    // Opening for random access creates a missing file.
    std::fstream touch(path, std::ios::in | std::ios::out | std::ios::app);
  }
  std::ifstream probe(path, std::ios::binary | std::ios::ate);
  if (!probe || probe.tellg() < 10) return;
  SeqReader reader = SeqReader::FromFile(path);
  while (!reader.AtEnd()) {
    n.TranslationCount += 1;
    n.TranslationWords.emplace_back();
    n.TranslationTexts.emplace_back();
    if (!reader.AtEnd()) n.TranslationWords.back() = reader.ReadItem();
    if (!reader.AtEnd()) n.TranslationTexts.back() = reader.ReadItem();
  }
}

void SaveTranslations(World& w) {
  const NarrationState& n = w.narration;
  const std::size_t count = std::min({static_cast<std::size_t>(std::max(0, n.TranslationCount)), n.TranslationWords.size(),
                                      n.TranslationTexts.size()});
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += n.TranslationWords[i] + "," + n.TranslationTexts[i] + "\r\n";
  ReplaceFile(TranslationFilePath(w), std::string_view(text));
  LoadTranslations(w);
}

}  // namespace tf
