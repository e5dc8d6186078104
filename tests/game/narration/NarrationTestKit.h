#pragma once
// A small narration world: the visitors (side 1) against the home side (side 2), the phrase
// categories the tests read set to their built-in texts, and scripted draws.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../SideBuilder.h"
#include "support/Random.h"

namespace tf::test {

using Draws = std::vector<std::pair<long, long>>;  // RandomUpTo(n) returns k, in order

// Draws written out: (n, k) pairs, or a uniform value as (0, value × 1000).
struct ScriptedDraws {
  ScriptedRandom Source;
  ScriptedDraws(World& w, const Draws& draws) {
    for (const auto& [n, k] : draws) {
      if (n == 0) Source.Push(static_cast<double>(k) / 1000.0);
      else Source.PushUpTo(n, k);
    }
    w.program.Random = &Source;
  }
};

// A fixed run of uniform values (a golden-ratio walk) that counts what it hands out; two
// sources give the same values in the same order.
struct CountingRandom final : RandomSource {
  long Count = 0;
  double Next = 0.25;
  double DrawUniform() override {
    ++Count;
    const double value = Next;
    Next += 0.6180339887;
    if (Next >= 1) Next -= 1;
    return value;
  }
};

// The draws of several stages, in order.
inline Draws Joined(std::initializer_list<Draws> parts) {
  Draws all;
  for (const Draws& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Side 1 "Metro" on offence, side 2 "Harbor" at home on defence; no display.
inline std::unique_ptr<World> MakeNarrationWorld(int season = 2010) {
  auto w = MakeSideWorld(season, "P", 1, 1);
  Side& home = w->sides[2];
  home.SideTeamNumber = 2;
  home.SideTeamHeader.SeasonYear = season;
  home.SideTeamHeader.TeamKind = "P";
  home.SideTeamHeader.City = "Harbor";
  w->play.OffenseSide = 1;
  w->play.DefenseSide = 2;
  w->game.SkipGameDisplay = "Y";
  const std::pair<int, const char*> phrases[] = {
      {9, "not much room to run"}, {10, "has room to run"}, {11, "fights for yardage"}, {12, "he could go all the way"},
      {14, "sacked by"},           {15, "intercepted by"},  {41, "he'll score"},        {89, "picked it off!"},
      {105, "swarmed under"},      {110, "good snap from center"}, {112, "the kick is up"}, {113, "he hooked it"},
      {114, "it's dead center"},   {117, "but it's short"}, {118, "that should have been easy"}, {137, "is furious!"},
      {143, "it's good"},          {177, "is sacked!"},      {178, "down he goes!"},          {180, "no good"},        {189, "return of"},
  };
  for (const auto& [category, text] : phrases) w->narration.PlayPhrases[category] = text;
  return w;
}

// The narrator's words as handed to the speech service.
struct RecordingSpeech final : SpeechOut {
  std::vector<std::pair<std::string, int>> Said;
  int Rate = 99;
  int Volume = -1;
  void Speak(const std::string& text, int flags) override { Said.emplace_back(text, flags); }
  int VoiceCount() override { return 1; }
  std::string VoiceName(int) override { return "voice"; }
  void SetVoice(int) override {}
  void SetRate(int rate) override { Rate = rate; }
  void SetVolume(int volume) override { Volume = volume; }
};

// The waits asked for, added up in milliseconds.
struct RecordingPacer final : Pacer {
  long Waited = 0;
  void Pause(int milliseconds) override { Waited += milliseconds; }
  void Pump() override {}
  bool WaitUntil(const std::function<bool()>& done) override { return done(); }
};

// The sound service's calls as "play action /path", "volume crowd 40", "stop action".
struct RecordingSound final : SoundOut {
  std::vector<std::string> Calls;
  bool CrowdBusy = false;
  bool ActionBusy = false;
  static const char* NameOf(SoundPlayer p) { return p == SoundPlayer::Action ? "action" : p == SoundPlayer::Crowd ? "crowd" : "other"; }
  void Play(SoundPlayer p, const std::string& path) override { Calls.push_back(std::string("play ") + NameOf(p) + " " + path); }
  void SetVolume(SoundPlayer p, int v) override { Calls.push_back(std::string("volume ") + NameOf(p) + " " + std::to_string(v)); }
  void Stop(SoundPlayer p) override { Calls.push_back(std::string("stop ") + NameOf(p)); }
  std::string StatusText(SoundPlayer p) override {
    return (p == SoundPlayer::Crowd && CrowdBusy) || (p == SoundPlayer::Action && ActionBusy) ? "Playing" : "Stopped";
  }
};

inline void Name(World& w, int side, int index, const std::string& surname) { w.sides[side].PlayerLastName[index] = surname; }

inline std::vector<std::string> Lines(const World& w, int from = 1) {
  std::vector<std::string> lines;
  for (int i = from; i <= w.narration.PbpLineCount && i <= kNarrationLines; ++i) lines.push_back(w.narration.PlayTextLines[i]);
  return lines;
}

}  // namespace tf::test
