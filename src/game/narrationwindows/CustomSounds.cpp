/*
 * Lets the user assign sound files to the slots of a sound effect and listen to them. The
 * constructor lays out the controls and ties them to handlers, Form_Load scales them, and
 * Form_Activate fills the lists from the sounds folder. EditedSoundEffect links the parts:
 * ShowSlot reads the table entry of that effect and a slot, and SoundOptionList_Click writes the
 * same entry. The lists are only a view of that table, so DisplaySound has to run after the table
 * or the effect changes.
 */
#include "game/narrationwindows/CustomSounds.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/Sounds.h"
#include "support/FolderFiles.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {
namespace {

using K = SettingKind;

// Design layout, twips.
constexpr double kSoundsDesignWidth = 9000;
constexpr double kSoundsDesignHeight = 6330;
constexpr double kSlotTop = 1080;
constexpr double kSlotHeight = 315;

constexpr const char* kNote =
    "Note: Each slot represents random 10% usage.  Sound files reside in trevalon-data \\footballl\\ sounds. Team "
    "victory sounds may be assigned on the team information form. File names must have fewer than 40 characters.";

// The sound files of a folder as the hidden file list shows them ("*.mp3*;*.wav*"), in name
// order: regular files with bare names only.
std::vector<std::string> SoundFilesOf(const std::string& folder) {
  // The ending may stand anywhere in the name, so "cheer.mp3" and "cheer.mp3.old" are both listed,
  // as the star after each pattern asks.
  std::vector<std::string> files;
  for (const std::string& name : ListRegularFiles(folder)) {
    const std::string upper = UCase(name);
    if (IsBareName(name) && (upper.find(".MP3") != std::string::npos || upper.find(".WAV") != std::string::npos))
      files.push_back(name);
  }
  return files;
}

}  // namespace

std::string SoundSlotListName(int slot) { return fmt::format("SoundOptionList({})", slot); }

const std::string& SoundDashEntry() {
  // The parentheses matter: with braces the string would hold two characters instead of 99
  // hyphens. Being static, it is built once and the returned reference stays valid.
  static const std::string dash(99, '-');
  return dash;
}

CustomSoundsForm::CustomSoundsForm(World& w) : SettingsForm(w) {
  Caption = kCustomSoundsCaption;
  Width = designWidth_ = kSoundsDesignWidth;
  Height = designHeight_ = kSoundsDesignHeight;
  AddOutside(K::Label, "Frame1", "Sound Effects", 240, 240, 4200, 285).FontBold = true;
  AddOutside(K::List, "SoundEffectList", "", 240, 600, 4200, kSlotHeight).DropDown = true;
  // Slots lie 1.1 * 315 = 346.5 twips apart, so slot 9 begins at 4198.5 and ends at 4513.5, clear
  // of the note at 4680.
  for (int slot = 0; slot < kSoundSlotCount; ++slot) {
    // Each slot list 1.1 heights of a list below the one above it.
    AddOutside(K::List, SoundSlotListName(slot), "", 240, kSlotTop + slot * 1.1 * kSlotHeight, 4200, kSlotHeight).DropDown =
        true;
    On(SoundSlotListName(slot), [this, slot] { SoundOptionList_Click(slot); });
  }
  AddOutside(K::Label, "Frame2", "Sound Files (Double-click to test)", 4680, 240, 4080, 285).FontBold = true;
  AddOutside(K::List, "SoundList", "", 4680, 600, 4080, 3915);
  AddOutside(K::Label, "Label1", kNote, 240, 4680, 8520, 855);
  AddOutside(K::Command, "OkCommand", "Save", 240, 5640, 2400, 450);
  AddOutside(K::Command, "RestoreDefaultsCommand", "Restore Default Sounds", 2880, 5640, 3000, 450);
  for (SettingControl& c : Controls)
    if (c.Kind == K::Label) c.ForeColor = kWhite;
  std::vector<std::string> effects;
  for (const SoundEffect& e : SoundEffects()) {
    if (!e.Offered) continue;
    effects.emplace_back(e.Label);
    // Pushed together with the label, so row n of the list stands for EffectOfEntry[n]. Effects
    // not offered are skipped, so a row number must not be taken for an effect number.
    EffectOfEntry.push_back(e.Effect);
  }
  FillList("SoundEffectList", std::move(effects));
  On("SoundEffectList", [this] { SoundEffectList_Click(); });
  On("OkCommand", [this] { OkCommand_Click(); });
  On("RestoreDefaultsCommand", [this] { RestoreDefaultsCommand_Click(); });
}

void CustomSoundsForm::Form_Load() {
  const ScreenSize screen = w_.services.Screen->Primary();
  w_.program.ScreenWidthPixels = screen.WidthPixels;
  const double screenAspect = static_cast<double>(screen.WidthPixels) / screen.HeightPixels;
  // The second value is the width share at which the window is 0.9 of the screen's height: at 1920
  // by 1080 it is 0.9 * 1.422 / 1.778, about 0.72. On a 4:3 screen it comes to 0.96 and the cap of
  // 0.95 applies. The scaling must precede the loop below, which uses heightFactor_.
  ScaleToScreen(std::min(0.95, 0.9 * (designWidth_ / designHeight_) / screenAspect), [](int) { return true; });
  // The drop-down lists keep their row's height when scaled; here they grow with the window.
  for (SettingControl& c : Controls)
    if (c.Kind == K::List && c.DropDown) c.Height *= heightFactor_;
  Visible = true;
}

void CustomSoundsForm::Form_Activate() {
  Visible = true;
  const std::vector<std::string> files = SoundFilesOf(WithTrailingSep(w_.program.SoundsFolder));
  std::vector<std::string> listening{SoundDashEntry()};
  std::vector<std::string> slots{SoundDashEntry()};
  for (const std::string& name : files) {
    if (name.size() <= kSoundNameLength) listening.push_back(name);
    slots.push_back(name);
  }
  FillList("SoundList", std::move(listening));
  for (int slot = 0; slot < kSoundSlotCount; ++slot) FillList(SoundSlotListName(slot), slots);
  const auto shown = std::find(EffectOfEntry.begin(), EffectOfEntry.end(), EditedSoundEffect);
  SetList("SoundEffectList", shown == EffectOfEntry.end() ? -1 : static_cast<int>(shown - EffectOfEntry.begin()));
  // Called directly because the effect may have no row: the index is then -1, and
  // SoundEffectList_Click would return without showing the slots.
  DisplaySound();
}

void CustomSoundsForm::SoundEffectList_Click() {
  const int entry = ListIndex("SoundEffectList");
  if (entry < 0 || entry >= static_cast<int>(EffectOfEntry.size())) return;
  EditedSoundEffect = EffectOfEntry[static_cast<std::size_t>(entry)];
  DisplaySound();
}

void CustomSoundsForm::ShowSlot(int slot) {
  const std::string name = SoundSlotListName(slot);
  const std::string entry = SoundEntry(w_.program.SoundSettings, EditedSoundEffect, slot).Get();
  // The empty marker shows as the dash entry; a file the folder does not hold (or no longer
  // holds) is listed with the slot's choices so that the slot still shows what it plays.
  const std::string shown = entry == kNoSoundFile ? SoundDashEntry() : entry;
  SettingControl& list = (*this)[name];
  // The name must be in the list before SetListText selects it. An added name stays among this
  // slot's choices until Form_Activate fills the list again.
  if (std::find(list.Items.begin(), list.Items.end(), shown) == list.Items.end()) list.Items.push_back(shown);
  SetListText(name, shown);
}

void CustomSoundsForm::DisplaySound() {
  for (int slot = 0; slot < kSoundSlotCount; ++slot) ShowSlot(slot);
}

void CustomSoundsForm::SoundOptionList_Click(int slot) {
  const std::string chosen = Trim(ListText(SoundSlotListName(slot)));
  Text<40>& entry = SoundEntry(w_.program.SoundSettings, EditedSoundEffect, slot);
  // Tested before the length, since the dash entry has 99 characters and would otherwise be
  // refused as too long, leaving no way to empty a slot.
  if (chosen == SoundDashEntry()) {
    entry = kNoSoundFile;
    return;
  }
  if (chosen.size() > kSoundNameLength) {
    w_.services.Prompt->Tell(kSoundNameTooLongText, kSoundNameTooLongText);
    // The table still holds the former entry, so this puts the list back to it.
    ShowSlot(slot);
    return;
  }
  if (!IsBareName(chosen)) {
    w_.services.Prompt->Beep();
    ShowSlot(slot);
    return;
  }
  entry = chosen;
}

void CustomSoundsForm::SoundList_DblClick(int index) {
  const SettingControl& list = (*this)["SoundList"];
  // Row 0 is the dash entry, which names no file.
  if (index <= 0 || index >= static_cast<int>(list.Items.size())) return;
  const std::string& name = list.Items[static_cast<std::size_t>(index)];
  if (name.size() > kSoundNameLength) {
    w_.services.Prompt->Tell(kSoundNameTooLongText, kSoundNameTooLongText);
    return;
  }
  const std::optional<std::string> path = BareNameInside(WithTrailingSep(w_.program.SoundsFolder), name);
  if (!path) return;
  SoundOut& sound = *w_.services.Sound;
  sound.SetVolume(SoundPlayer::Crowd, 100);
  sound.Play(SoundPlayer::Crowd, *path);
}

void CustomSoundsForm::RestoreDefaultsCommand_Click() {
  if (w_.services.Prompt->Ask(kRestoreDefaultSoundsText, kRestoreDefaultSoundsText, MsgButtons::YesNo, MsgIcon::Question) !=
      MsgYes)
    return;
  DefaultSounds(w_);
  DisplaySound();
}

void CustomSoundsForm::OkCommand_Click() {
  // Stops a test sound before the window goes, whether or not the save succeeds. After a failed
  // save the window stays open and the table keeps its changes, so Save can be pressed again.
  w_.services.Sound->Stop(SoundPlayer::Crowd);
  if (!WriteSoundSettings(w_)) {
    w_.services.Prompt->Tell(kSoundSettingsNotSavedText, kCustomSoundsCaption, MsgIcon::Exclamation);
    return;
  }
  Visible = false;
}

}  // namespace tf
