// The custom sounds window: its effect list and the ten slot lists of the sounds folder's
// files, a slot choice changing the sound table at once, listening to a file, the defaults
// restored, and Save writing the sound settings file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/Sounds.h"
#include "fixtures/TempFolder.h"
#include "game/flow/FlowWorld.h"
#include "game/narrationwindows/CustomSounds.h"
#include "model/MediaPlayer.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// A name of 41 characters: the slot lists offer it, the table cannot hold it.
const std::string kLongName = std::string(37, 'x') + ".mp3";

class CustomSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string drive = WithoutTrailingSep(folder_.Sub("drive"));
    w_->program.DataDrive = drive;
    CreateFolderTree(FootballTreeOn(drive));
    w_->program.SoundsFolder = folder_.Sub("sounds");
    CreateFolderTree(w_->program.SoundsFolder);
    for (const std::string& name : {std::string("KVX Cheer 1.mp3"), std::string("b whistle.WAV"), std::string("notes.txt"), kLongName})
      ReplaceFile(JoinPath(w_->program.SoundsFolder, name), std::string_view("sound"));
    w_->services.Sound = &sound_;
    DefaultSounds(*w_);
    form_.Form_Load();
    form_.Form_Activate();
  }
  std::string Slot(int slot) const { return form_.ListText(SoundSlotListName(slot)); }
  std::string Entry(int effect, int slot) const { return SoundFileName(*w_, effect, slot); }
  int SlotIndex(const std::string& name) const {
    const auto& items = form_[SoundSlotListName(0)].Items;
    return static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
  }
  ScriptedPrompter& Prompt() const { return w_->services.HeadlessPrompter; }

  test::TempFolder folder_;
  std::unique_ptr<World> w_ = test::MakeGameWorld();
  ScriptedSoundOut sound_;
  CustomSoundsForm form_{*w_};
};

TEST_F(CustomSounds, ListsTheEffectsAndTheSoundFiles) {
  EXPECT_EQ(form_.Caption, "Custom Football Sounds");
  EXPECT_EQ(form_["SoundEffectList"].Items,
            (std::vector<std::string>{"Crowd - Background", "Crowd - Short Cheer", "Crowd - Loud Cheer", "Crowd - Long Cheer",
                                      "Crowd - Ohh", "Crowd - Applause", "Crowd - Boo", "Crowd - Rally Sounds-Defense",
                                      "Anthem - USA", "Anthem - Canada", "Tackle", "Block", "Pass", "Kick", "Ready", "Set",
                                      "Hut", "Referee Whistle"}));
  const std::string dash(99, '-');
  // The slots offer every sound file; the list for listening only those of at most 40 characters.
  for (int slot = 0; slot < 10; ++slot)
    EXPECT_EQ(std::vector<std::string>(form_[SoundSlotListName(slot)].Items.begin(), form_[SoundSlotListName(slot)].Items.begin() + 4),
              (std::vector<std::string>{dash, "KVX Cheer 1.mp3", "b whistle.WAV", kLongName}))
        << slot;
  EXPECT_EQ(form_["SoundList"].Items, (std::vector<std::string>{dash, "KVX Cheer 1.mp3", "b whistle.WAV"}));
  // The first opening shows effect 0, the crowd background, in every slot.
  EXPECT_EQ(form_.EditedSoundEffect, 0);
  EXPECT_EQ(form_.ListText("SoundEffectList"), "Crowd - Background");
  for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(Slot(slot), "KVX Large Stadium Crowd.mp3") << slot;
  EXPECT_EQ(form_["OkCommand"].Caption, "Save");
  EXPECT_EQ(form_["RestoreDefaultsCommand"].Caption, "Restore Default Sounds");
  EXPECT_EQ(form_["Frame2"].Caption, "Sound Files (Double-click to test)");
  EXPECT_EQ(form_["Label1"].Caption,
            "Note: Each slot represents random 10% usage.  Sound files reside in trevalon-data \\footballl\\ sounds. Team "
            "victory sounds may be assigned on the team information form. File names must have fewer than 40 characters.");
  // Each slot list 1.1 list heights below the one above.
  EXPECT_DOUBLE_EQ(form_[SoundSlotListName(9)].Top - form_[SoundSlotListName(0)].Top, 9 * 1.1 * form_[SoundSlotListName(0)].Height);
}

TEST_F(CustomSounds, ChoosingAnEffectShowsItsSlots) {
  struct Case {
    int Entry;
    int Effect;
    std::vector<std::string> Slots;  // slots 0, 1, 8, 9
  };
  const Case cases[] = {
      {1, 1, {"KVX Cheer 1.mp3", "KVX Cheer 2.mp3", "KVX Cheer 1.mp3", "KVX Cheer 2.mp3"}},
      {7, 10, {"KVX Defense 1.mp3", "KVX Defense 1.mp3", "KVX Defense 1.mp3", "KVX Defense 1.mp3"}},
      {8, 18, {"USA_anthem_short 1.mp3", "USA_anthem_short 2.mp3", "USA_anthem_short 3.mp3", "USA_anthem_short 1.mp3"}},
      {17, 27, {"KVX Referee Whistle 1.mp3", "KVX Referee Whistle 2.mp3", "KVX Referee Whistle 1.mp3", "KVX Referee Whistle 2.mp3"}},
  };
  for (const Case& c : cases) {
    form_.UserSelect("SoundEffectList", c.Entry);
    EXPECT_EQ(form_.EditedSoundEffect, c.Effect) << c.Entry;
    EXPECT_EQ((std::vector<std::string>{Slot(0), Slot(1), Slot(8), Slot(9)}), c.Slots) << c.Entry;
  }
  // An empty slot shows the dash entry; the table is unchanged by showing.
  SoundEntry(w_->program.SoundSettings, 20, 4) = kNoSoundFile;
  form_.UserSelect("SoundEffectList", 10);
  EXPECT_EQ(Slot(4), std::string(99, '-'));
  EXPECT_EQ(Entry(20, 4), std::string(40, '-'));
  // The effect shown survives to the next opening.
  form_.Form_Activate();
  EXPECT_EQ(form_.EditedSoundEffect, 20);
  EXPECT_EQ(form_.ListText("SoundEffectList"), "Tackle");
}

TEST_F(CustomSounds, ASlotChoiceChangesTheTableAtOnce) {
  form_.UserSelect("SoundEffectList", 10);  // Tackle, effect 20
  form_.UserSelect(SoundSlotListName(3), SlotIndex("b whistle.WAV"));
  EXPECT_EQ(Entry(20, 3), "b whistle.WAV");
  form_.UserSelect(SoundSlotListName(2), 0);  // the dash entry empties the slot
  EXPECT_EQ(Entry(20, 2), std::string(40, '-'));
  // A name the table cannot hold is refused rather than stored cut to another name.
  form_.UserSelect(SoundSlotListName(1), SlotIndex(kLongName));
  ASSERT_EQ(Prompt().Shown().size(), 1u);
  EXPECT_EQ(Prompt().Shown()[0].Text, "Sound files must be 40 characters or less!");
  EXPECT_EQ(Prompt().Shown()[0].Title, "Sound files must be 40 characters or less!");
  EXPECT_EQ(Entry(20, 1), "KVX Tackle 2.mp3");
  EXPECT_EQ(Slot(1), "KVX Tackle 2.mp3");
}

TEST_F(CustomSounds, DoubleClickPlaysTheFileOnTheListeningPlayer) {
  form_.SoundList_DblClick(0);  // the dash entry
  form_.SoundList_DblClick(2);
  EXPECT_EQ(sound_.Calls, (std::vector<std::string>{"volume crowd 100", "play crowd " + JoinPath(w_->program.SoundsFolder, "b whistle.WAV")}));
}

TEST_F(CustomSounds, RestoreDefaultsAsksAndSaveWritesTheFile) {
  form_.UserSelect("SoundEffectList", 1);
  form_.UserSelect(SoundSlotListName(0), SlotIndex("b whistle.WAV"));
  ASSERT_TRUE(WriteSoundSettings(*w_));
  form_.UserSelect(SoundSlotListName(1), SlotIndex("b whistle.WAV"));

  Prompt().Expect(MsgNo);
  form_.UserCommand("RestoreDefaultsCommand");
  EXPECT_EQ(Prompt().Shown().back().Text, "Restore Default Sounds?");
  EXPECT_EQ(Prompt().Shown().back().Title, "Restore Default Sounds?");
  EXPECT_EQ(Entry(1, 0), "b whistle.WAV");
  EXPECT_EQ(Slot(1), "b whistle.WAV");

  Prompt().Expect(MsgYes);
  form_.UserCommand("RestoreDefaultsCommand");
  EXPECT_EQ(Entry(1, 0), "KVX Cheer 1.mp3");
  EXPECT_EQ(Slot(1), "KVX Cheer 2.mp3");
  {
    // The file keeps the table of before until Save.
    const RecordFile file(SoundSettingsFilePath(*w_), kSoundSettingsRecordLength, RecordFile::Mode::Read);
    EXPECT_EQ(SoundEntry(file.Read<SoundSettingsRecord>(1), 1, 0).Get(), "b whistle.WAV");
  }
  form_.UserSelect(SoundSlotListName(5), SlotIndex("b whistle.WAV"));
  form_.UserCommand("OkCommand");
  EXPECT_FALSE(form_.Visible);
  EXPECT_EQ(sound_.Calls.back(), "stop crowd");
  const RecordFile file(SoundSettingsFilePath(*w_), kSoundSettingsRecordLength, RecordFile::Mode::Read);
  const auto saved = file.Read<SoundSettingsRecord>(1);
  EXPECT_EQ(SoundEntry(saved, 1, 0).Get(), "KVX Cheer 1.mp3");
  EXPECT_EQ(SoundEntry(saved, 1, 5).Get(), "b whistle.WAV");
  EXPECT_EQ(FileLengthOrZero(SoundSettingsFilePath(*w_)), 30000u);
}

TEST_F(CustomSounds, ASaveThatCannotWriteSaysSoAndStaysOpen) {
  w_->program.DataDrive = folder_.Path() + "no-drive";
  form_.UserCommand("OkCommand");
  ASSERT_EQ(Prompt().Shown().size(), 1u);
  EXPECT_EQ(Prompt().Shown()[0].Text, "The sound settings could not be saved.");
  EXPECT_TRUE(form_.Visible);
}

}  // namespace
}  // namespace tf
