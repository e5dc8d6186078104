#pragma once
// The custom sounds window (FbCustomSound, "Custom Football Sounds"): for the chosen sound
// effect, its ten slots of the sound table, each a drop-down list of the sound files of the
// sounds folder; the files listed once more for listening; the defaults restored; and Save,
// which writes the table to the sound settings file. A slot choice changes the table in
// memory at once, so a game uses it even before Save.
//
// A slot holds a bare file name of the sounds folder of at most 40 characters (the table's
// entry): a longer name is refused with "Sound files must be 40 characters or less!" rather
// than stored cut to another name, and the listening player plays only bare names inside the
// folder. "Crowd - Quiet Cheer", which no effect number or sound code stands behind, is not
// offered.

#include <string>
#include <vector>

#include "game/settings/SettingsForm.h"

namespace tf {

inline constexpr const char* kCustomSoundsCaption = "Custom Football Sounds";
inline constexpr const char* kSoundNameTooLongText = "Sound files must be 40 characters or less!";
inline constexpr const char* kRestoreDefaultSoundsText = "Restore Default Sounds?";
inline constexpr const char* kSoundSettingsNotSavedText = "The sound settings could not be saved.";
inline constexpr std::size_t kSoundNameLength = 40;

// The control name of slot list i (0..9): "SoundOptionList(i)".
std::string SoundSlotListName(int slot);
// The first entry of every list: 99 hyphens.
const std::string& SoundDashEntry();

class CustomSoundsForm final : public SettingsForm {
 public:
  explicit CustomSoundsForm(World& w);
  // The layout, scaled to the screen.
  void Form_Load();
  // The slot lists and the file list filled from the sounds folder; the slots of
  // EditedSoundEffect shown.
  void Form_Activate();
  void SoundEffectList_Click();
  void DisplaySound();
  void SoundOptionList_Click(int slot);
  void SoundList_DblClick(int index);
  void RestoreDefaultsCommand_Click();
  void OkCommand_Click();  // "Save"

  // The effect whose slots are shown; kept from one opening to the next.
  int EditedSoundEffect = 0;
  long BackColor = Rgb(0, 64, 0);
  // The effect behind each entry of the effect list.
  std::vector<int> EffectOfEntry;

 private:
  void ShowSlot(int slot);
};

}  // namespace tf
