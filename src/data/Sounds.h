#pragma once
// The custom sound table: which sound files each effect of a game plays. The table is kept
// program-wide in the sound settings file of the shared data tree and held in
// Program::SoundSettings for the whole run; every sound reads it there.

#include <span>
#include <string>
#include <string_view>

#include "model/World.h"

namespace tf {

// One effect of the table with its editor label and default files. Effects not listed
// (11..17 and 28..70) play nothing and stay empty, keeping their place in the table.
struct SoundEffect {
  int Effect;
  std::string_view Label;  // the entry of the custom sounds window's effect list
  std::string_view Base;   // default file: Base + " " + variant + ".mp3", or Base itself
  int Variants;            // default variants spread over the ten slots
  bool Numbered;           // false: every slot holds Base as it stands
  bool Offered;            // false: the window recognises the label but does not list it
};

std::span<const SoundEffect> SoundEffects();

// A table entry that holds no file: 40 hyphens. It is played like a name and plays nothing.
inline constexpr std::string_view kNoSoundFile = "----------------------------------------";

constexpr long kSoundSettingsRecordLength = 30000;

// DataDrive + "/trevalon-data/football/FootballSounds" + edition year + ".dat".
std::string SoundSettingsFilePath(const World& w);

// The entry of effect (0..70) in slot (0..9); anything else is a fault.
Text<40>& SoundEntry(SoundSettingsRecord& rec, int effect, int slot);
const Text<40>& SoundEntry(const SoundSettingsRecord& rec, int effect, int slot);

// Overwrites the whole table with the default file names; writes nothing to the file.
void DefaultSounds(World& w);

// The file of effect in slot: the trimmed entry, a name relative to the sounds folder.
std::string SoundFileName(const World& w, int effect, int slot);

// Reads record 1 of the sound settings file into the table. A missing file or a record past
// its end reads as zeros; a file that cannot be read leaves the table as it was. Nothing is
// reported.
void ReadSoundSettings(World& w);

// Writes the table as record 1 of the sound settings file through a temporary file renamed
// over the old one. False when it could not be written; the old file is then unchanged.
bool WriteSoundSettings(World& w);

}  // namespace tf
