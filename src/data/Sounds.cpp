/*
 * Builds the default sound table from a fixed list of effects and moves the whole table between
 * memory and its single-record file. The table is one flat array, and both SoundEntry overloads
 * find their cell through the same checked index. A bad index is a fault, while file errors are
 * caught here: the reader drops them and the writer turns them into its result.
 */
#include "data/Sounds.h"

#include <fmt/format.h>

#include "support/Fault.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// The effect list of the custom sounds window also carries "Crowd - Quiet Cheer" without an
// effect number of its own; no code plays it, so it has no place here.
constexpr SoundEffect kEffects[] = {
    {0, "Crowd - Background", "KVX Large Stadium Crowd.mp3", 1, false, true},
    {1, "Crowd - Short Cheer", "KVX Cheer", 8, true, true},
    {2, "Crowd - Loud Cheer", "KVX Cheer Loud", 3, true, true},
    {3, "Crowd - Long Cheer", "KVX Cheer Long", 3, true, true},
    {4, "Crowd - Ohh", "KVX Ohh", 2, true, true},
    {5, "Crowd - Applause", "KVX Applause", 3, true, true},
    {6, "Crowd - Boo", "KVX Boo", 2, true, true},
    {7, "Crowd - Rally Sounds-1", "KVX Crowd Rally Clap", 2, true, false},
    {8, "Crowd - Rally Sounds-2", "KVX Trumpet.mp3", 1, false, false},
    {9, "Crowd - Rally Sounds-3", "KVX Crowd PA", 3, true, false},
    {10, "Crowd - Rally Sounds-Defense", "KVX Defense", 1, true, true},
    {18, "Anthem - USA", "USA_anthem_short", 3, true, true},
    {19, "Anthem - Canada", "CAN_anthem_short", 3, true, true},
    {20, "Tackle", "KVX Tackle", 5, true, true},
    {21, "Block", "KVX Block", 8, true, true},
    {22, "Pass", "KVX Pass", 1, true, true},
    {23, "Kick", "KVX Kick", 4, true, true},
    {24, "Ready", "KVX Ready", 4, true, true},
    {25, "Set", "KVX Set", 2, true, true},
    {26, "Hut", "KVX Hut", 3, true, true},
    {27, "Referee Whistle", "KVX Referee Whistle", 4, true, true},
};

// Both bounds are tested before the sum, because a wrong pair can still give a valid index: with
// 71 effects, effect 71 in slot 0 would land on effect 0 in slot 1.
long EntryIndex(int effect, int slot) {
  if (effect < 0 || effect >= kSoundEffectCount || slot < 0 || slot >= kSoundSlotCount) {
    Fault(fmt::format("sound effect {} slot {} outside the table", effect, slot));
  }
  // The effect varies fastest, so effect 20 in slot 3 is 20 + 71 * 3 = 233. The file holds the
  // table in this order.
  return effect + static_cast<long>(kSoundEffectCount) * slot;
}

}  // namespace

std::span<const SoundEffect> SoundEffects() { return kEffects; }

std::string SoundSettingsFilePath(const World& w) {
  return ResolveNoCase(
      JoinPath(w.program.DataDrive, fmt::format("trevalon-data/football/FootballSounds{}.dat", w.program.EditionYear)));
}

Text<40>& SoundEntry(SoundSettingsRecord& rec, int effect, int slot) {
  return rec.CustomSoundTable[EntryIndex(effect, slot)];
}

const Text<40>& SoundEntry(const SoundSettingsRecord& rec, int effect, int slot) {
  return rec.CustomSoundTable[EntryIndex(effect, slot)];
}

void DefaultSounds(World& w) {
  SoundSettingsRecord& rec = w.program.SoundSettings;
  // Effects missing from kEffects get no names in the loop below, so this fill is what marks them
  // as having no file.
  for (auto& entry : rec.CustomSoundTable) entry = kNoSoundFile;
  for (const SoundEffect& e : kEffects) {
    for (int slot = 0; slot < kSoundSlotCount; ++slot) {
      // Variants repeat across the slots: with 3 variants, slots 0 to 9 take 1, 2, 3, 1, 2, 3, 1,
      // 2, 3, 1. Variants must therefore not be 0.
      SoundEntry(rec, e.Effect, slot) =
          e.Numbered ? fmt::format("{} {}.mp3", e.Base, slot % e.Variants + 1) : std::string(e.Base);
    }
  }
}

std::string SoundFileName(const World& w, int effect, int slot) {
  return SoundEntry(w.program.SoundSettings, effect, slot).Get();
}

void ReadSoundSettings(World& w) {
  try {
    RecordFile file(SoundSettingsFilePath(w), kSoundSettingsRecordLength, RecordFile::Mode::Read);
    // Read into a local first, so an error thrown midway cannot leave the shared table half
    // replaced.
    SoundSettingsRecord rec;
    file.Read(1, rec);
    w.program.SoundSettings = rec;
  } catch (const IoError&) {
    // The sound table is optional: an unreadable file leaves the table in memory.
  }
}

bool WriteSoundSettings(World& w) {
  try {
    RewriteRecord(SoundSettingsFilePath(w), kSoundSettingsRecordLength, 1, w.program.SoundSettings, TailPolicy::Zero);
    return true;
  } catch (const IoError&) {
    return false;
  }
}

}  // namespace tf
