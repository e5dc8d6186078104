// Sound codes turned into sounds on the game window's players (through SoundOut), and the
// crowd codes the describers put beside their lines for the presenter to play later. Every
// draw is made whether or not a window is attached, so a game plays out the same with sound
// or without.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/narration/NarrationInternal.h"
#include "support/Paths.h"
#include "model/MediaPlayer.h"

namespace tf {

namespace {

using namespace narr;

SoundOut& Out(World& w) { return *w.services.Sound; }

bool Busy(World& w, SoundPlayer player) { return Out(w).Plays() && MediaBusy(Out(w).StatusText(player)); }

// The trimmed sound-table entry of effect `effect` in the drawn slot, as a view into the table.
std::string_view Effect(const World& w, int effect) {
  const int index = effect + kSoundEffectCount * w.narration.SoundSlot;
  if (index < 0 || index >= kSoundEntryCount) return {};
  return w.program.SoundSettings.CustomSoundTable[index].View();
}

// A table entry is a bare name inside the sounds folder; anything else (a path, "..") plays
// nothing, as a missing file does. The path is the sounds folder ending in exactly one
// separator, then the name, written in one piece. An out that plays nothing is handed nothing.
void Start(World& w, SoundPlayer player, std::string_view file) {
  if (!Out(w).Plays()) return;
  std::string path;
  if (!file.empty() && IsBareName(file)) {
    std::string_view folder = w.program.SoundsFolder;
    while (EndsWith(folder, "//")) folder.remove_suffix(1);
    AssignPieces(path, folder, EndsWith(folder, "/") ? "" : "/", file);
  }
  Out(w).Play(player, path);
}

int ClampVolume(double v) { return std::clamp(static_cast<int>(CInt(std::clamp(v, 0.0, 100.0))), 0, 100); }

int ActionVolume(World& w) {
  const double r1 = Uniform(w);
  const double r2 = Uniform(w);
  const double v = std::clamp(w.program.BBsetup.GameActionVolume * (0.3 + 0.1 * r1 - 0.1 * r2), 0.0, 100.0);
  return ClampVolume(std::max(0.0, v * w.narration.ActionVolumeFactor));
}

// 5. The action sound; false when the call ends with it.
bool PlayActionSound(World& w) {
  NarrationState& n = w.narration;
  const SetupRecord& setup = w.program.BBsetup;
  const int code = n.SoundCode;
  if (!(setup.GameActionSound == 1 && setup.GameActionVolume != 0)) return true;
  n.SoundFileName.clear();
  switch (code) {
    case 1: n.SoundFileName.assign(Effect(w, 20)); break;
    case 2:
    case 3: AssignPieces(n.SoundFileName, "KVX Block ", Draw(w, 8), ".wav"); break;
    case 4: n.SoundFileName.assign(Effect(w, 21)); break;
    case 5: n.SoundFileName.assign(Effect(w, 23)); break;
    case 8:
      n.SoundFileName.assign(Effect(w, 27));
      if (setup.RefereeWhistleVolume == 0) n.SoundFileName.clear();
      break;
    case 11: n.SoundFileName = "SNAP-SEQUENCE"; break;
    default: break;
  }
  if (code == 99) {
    Out(w).Stop(SoundPlayer::Action);
    if (w.play.FumbleFlag != "O") return false;
    Out(w).SetVolume(SoundPlayer::Crowd, 35);
    Start(w, SoundPlayer::Crowd, Effect(w, 4));
    return false;
  }
  const bool scaled = (code >= 1 && code <= 5) || code == 8 || code == 11;
  n.ActionVolumeFactor = scaled ? 0.7 + 0.3 * Uniform(w) : 1;
  if (n.SoundFileName.empty()) return true;
  // A sound still playing drops the new one, but its draws are made all the same: how long a
  // sound device takes must not change the game, which plays the same with sound or without.
  const bool play = !Busy(w, SoundPlayer::Action);
  auto volume = [&w, play](int v) {
    if (play) Out(w).SetVolume(SoundPlayer::Action, v);
  };
  auto start = [&w, play](std::string_view file) {
    if (play) Start(w, SoundPlayer::Action, file);
  };
  if (code == 11) {
    if (OneIn(w, 4)) {
      volume(ActionVolume(w));
      start(Effect(w, 24));
    }
    if (OneIn(w, 4)) {
      volume(ActionVolume(w));
      start(Effect(w, 25));
    }
    volume(ActionVolume(w));
    start(Effect(w, 26));
  } else if (code == 8) {
    volume(ActionVolume(w));
    const double v = std::clamp(setup.GameActionVolume * 0.3 * Uniform(w), 0.0, 100.0);
    volume(ClampVolume(v * n.ActionVolumeFactor));
    start(n.SoundFileName);
  } else {
    volume(ActionVolume(w));
    start(n.SoundFileName);
  }
  return true;
}

void PlayCrowdSound(World& w) {
  const NarrationState& n = w.narration;
  const int code = n.SoundCode;
  const int volume = w.program.BBsetup.CrowdReactionVolume;
  if (code < 60 || code > 99 || volume == 0) return;
  const double level = n.SoundLevel == 0 ? 1 : n.SoundLevel;
  const int effect = code == 60 ? 1 : code == 61 ? 2 : code == 62 ? 10 : (code == 66 || code == 90) ? 6 : code == 70 ? 4 : code == 80 ? 5 : -1;
  const std::string_view file = effect < 0 ? std::string_view() : Effect(w, effect);
  const SoundPlayer player = Busy(w, SoundPlayer::Crowd) ? SoundPlayer::Action : SoundPlayer::Crowd;
  Out(w).SetVolume(player, ClampVolume(std::min(100.0, volume * level)));
  Start(w, player, file);
}

}  // namespace

void PlaySoundEffect(World& w) {
  NarrationState& n = w.narration;
  const NetState& net = w.net;
  if (net.InternetHostSide + net.InternetClientSide >= 1 && w.league.LeagueRules.AllowSoundEffects == 0) return;
  n.SoundSlot = static_cast<int>(Draw(w, 10)) - 1;
  n.SoundLevel = std::clamp(n.SoundLevel, 0.0, 1.0);
  const int code = n.SoundCode;
  if (code == 0) return;
  if ((code == 81 || code == 82) && w.program.BBsetup.NationalAnthem != 0) {
    w.game.AnthemPlayed = 1;
    const std::string_view file = Effect(w, code == 81 ? 18 : 19);
    const int cursor = n.PbpLineCursor;
    if (cursor >= 1 && cursor <= kNarrationLines) n.PbpCrowdLevel[cursor] = 1;
    Out(w).SetVolume(SoundPlayer::Crowd, 10);
    Out(w).SetVolume(SoundPlayer::Action, 100);
    Start(w, SoundPlayer::Action, file);
    return;
  }
  if (!PlayActionSound(w)) return;
  PlayCrowdSound(w);
}

void PlayTouchdownSong(World& w) {
  const int team = w.sides[2].SideTeamNumber;
  if (team < 1 || team > kTransferSlot) return;
  // The name comes from the team file: it names a file of the sounds folder and nothing else.
  const std::string file = Trim(w.league.TeamMisc[team].FightSong.Get()) + ".wav";
  if (!IsBareName(file) || file == ".wav") return;
  Out(w).SetVolume(SoundPlayer::Action, ClampVolume(w.program.BBsetup.FightSongVolume));
  Start(w, SoundPlayer::Action, file);
}

void SetCrowdReaction(World& w) {
  const int line = w.narration.PbpLineCount;
  if (HomeDefense(w)) {
    SetLineCrowd(w, line, 61, 1);
  } else if (HomeOffense(w)) {
    SetLineCrowd(w, line, 70, 0.5 + 0.5 * Uniform(w));
  }
}

void CueRushCrowdReaction(World& w) {
  const PlayState& p = w.play;
  const int count = w.narration.PbpLineCount;
  int line = count + 1;
  const long k = Draw(w, 4);
  if (p.HeavyRushFlag == "Y" && HomeDefense(w) && count >= k + 4) line = count;
  if (HomeDefense(w)) {
    const bool bigLoss = p.YardsGained < -(Draw(w, 3) + 9);
    const bool loud = p.Down > 2 || bigLoss;
    SetLineCrowd(w, line, 61, loud ? 1.0 : 1.5 * Uniform(w));
  } else if (HomeOffense(w)) {
    SetLineCrowd(w, line, 70, 0.3 + 0.3 * Uniform(w));
  }
}

void CueCatchCrowdReaction(World& w) {
  const PlayState& p = w.play;
  if (!HomeOffense(w)) return;
  const int line = w.narration.PbpLineCount + 1;
  double level = 0.05 + 0.15 * Uniform(w);
  for (const int depth : {5, 15, 25})
    if (p.PassAirYards >= Draw(w, 10) + depth) level += 0.2 * Uniform(w);
  const ShortCode style = w.narration.CatchStyle;
  SetLineCrowd(w, line, style == "DIVE" || style == "LEAP" || style == "GREAT" ? 61 : 60, level);
}

void StartCrowdAmbience(World& w) {
  NarrationState& n = w.narration;
  for (int i = 1; i <= 4; ++i) {
    n.SoundSlot = static_cast<int>(Draw(w, 10)) - 1;
    n.AmbienceFiles[i].assign(Effect(w, 0));
  }
  const int pick = static_cast<int>(Draw(w, 4));
  Start(w, SoundPlayer::Background0, n.AmbienceFiles[pick]);
}

void PlayAmbientCrowdSound(World& w) {
  NarrationState& n = w.narration;
  const SetupRecord& setup = w.program.BBsetup;
  if (w.play.Down == 4 || setup.PrePlayCrowdVolume == 0 || setup.GameActionSound == 0) return;
  const long margin = std::labs(static_cast<long>(w.game.Score[1]) - static_cast<long>(w.game.Score[2]));
  if (margin > 23) return;
  if (Draw(w, 2) == 1 && margin > 15) return;
  n.SoundSlot = static_cast<int>(Draw(w, 10)) - 1;
  if (w.play.OffenseSide == 1 && OneIn(w, 5)) {
    Out(w).SetVolume(SoundPlayer::Crowd, setup.PrePlayCrowdVolume);
    Start(w, SoundPlayer::Crowd, Effect(w, 10));
  }
}

}  // namespace tf
