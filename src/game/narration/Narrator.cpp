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

std::string LowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string TranslateSpeechWord(const World& w, std::string word) {
  const NarrationState& n = w.narration;
  const int count = std::min<int>(n.TranslationCount, static_cast<int>(std::min(n.TranslationWords.size(), n.TranslationTexts.size())));
  for (int i = 0; i < count; ++i)
    if (UpperAscii(Trim(word)) == UpperAscii(n.TranslationWords[i])) word = n.TranslationTexts[i];
  const std::string lower = LowerAscii(word);
  if (lower == "iii" || lower == "jr." || lower == "sr.") return {};
  if (lower == "std" || lower == "std.") return "Stadium";
  if (lower == "lead") return "lleed";
  if (lower == "shotgun") return "shot gun";
  return word;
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
  n.SpeechWords.assign(1, std::string());
  for (const char c : Trim(text)) {
    if (c == ' ') n.SpeechWords.emplace_back();
    else n.SpeechWords.back() += c;
  }
  std::string spoken;
  for (std::string& word : n.SpeechWords) {
    const std::size_t cut = word.find_first_of("!()");
    if (cut != std::string::npos) word.erase(cut);
    if (Trim(word).size() > 2) word = TranslateSpeechWord(w, word);
    spoken += " " + word;
  }
  n.SpeechText = spoken;
  return spoken;
}

void SpeakText(World& w, std::string& text) {
  if (text.empty()) return;
  const SetupRecord& s = w.program.BBsetup;
  SpeechOut& speech = *w.services.Speech;
  if (s.NarratorVoice >= 0 && s.NarratorVoice < speech.VoiceCount()) speech.SetVoice(s.NarratorVoice);
  if (StartsWith(text, "gain of")) text = "a " + text;
  text = PrepareSpeechText(w, text);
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
