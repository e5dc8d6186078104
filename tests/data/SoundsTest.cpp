/*
 * The table of sound file names is checked here in memory, as a file image and across program
 * starts. Each effect has ten slots, and SoundEntry and SoundFileName find a name by effect and
 * slot. DefaultSounds fills the table, WriteSoundSettings and ReadSoundSettings move it to and
 * from the data drive, and LoadSetup ties these together at start-up.
 */
#include "data/Sounds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "data/DataFolders.h"
#include "data/Setup.h"
#include "fixtures/TempFolder.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

class SoundsTest : public ::testing::Test {
 protected:
  // The football tree has to exist on the drive before settings are written, as a write to a drive
  // without it reports failure.
  void SetUp() override {
    w_ = MakeWorld();
    const std::string drive = WithoutTrailingSep(folder_.Sub("drive"));
    w_->program.DefaultDrive = drive;
    w_->program.DataDrive = drive;
    w_->program.ProgramFolder = folder_.Sub("program");
    w_->program.CurrentFolder = w_->program.ProgramFolder;
    CreateFolderTree(FootballTreeOn(drive));
  }

  std::string Name(int effect, int slot) const { return SoundFileName(*w_, effect, slot); }

  test::TempFolder folder_;
  std::unique_ptr<World> w_;
};

TEST_F(SoundsTest, DefaultsSpreadTheVariantsOverTheTenSlots) {
  DefaultSounds(*w_);
  // Effect 1 has eight variants, so slots 0 to 7 take 1 to 8 and the last two begin again at 1 and
  // 2.
  EXPECT_EQ(Name(1, 0), "KVX Cheer 1.mp3");
  EXPECT_EQ(Name(1, 7), "KVX Cheer 8.mp3");
  EXPECT_EQ(Name(1, 8), "KVX Cheer 1.mp3");
  EXPECT_EQ(Name(1, 9), "KVX Cheer 2.mp3");
  const char* threeVariants[] = {"1", "2", "3", "1", "2", "3", "1", "2", "3", "1"};
  for (int slot = 0; slot < 10; ++slot) {
    EXPECT_EQ(Name(2, slot), std::string("KVX Cheer Loud ") + threeVariants[slot] + ".mp3");
    EXPECT_EQ(Name(10, slot), "KVX Defense 1.mp3");
    EXPECT_EQ(Name(22, slot), "KVX Pass 1.mp3");
    EXPECT_EQ(Name(0, slot), "KVX Large Stadium Crowd.mp3");
    EXPECT_EQ(Name(8, slot), "KVX Trumpet.mp3");
  }
  EXPECT_EQ(Name(27, 4), "KVX Referee Whistle 1.mp3");
  EXPECT_EQ(Name(19, 2), "CAN_anthem_short 3.mp3");
}

TEST_F(SoundsTest, EffectsWithoutSoundsHoldFortyHyphens) {
  DefaultSounds(*w_);
  // Collected from the list of effects, to check that it and the filled table agree on which
  // effects have no sounds.
  std::set<int> listed;
  for (const SoundEffect& e : SoundEffects()) listed.insert(e.Effect);
  for (int effect = 0; effect < kSoundEffectCount; ++effect) {
    const bool empty = (effect >= 11 && effect <= 17) || effect >= 28;
    EXPECT_EQ(listed.count(effect) == 0, empty) << effect;
    for (int slot = 0; slot < kSoundSlotCount; ++slot) {
      if (empty) EXPECT_EQ(Name(effect, slot), std::string(40, '-')) << effect << " " << slot;
      else EXPECT_NE(Name(effect, slot), std::string(40, '-')) << effect << " " << slot;
    }
  }
}

TEST_F(SoundsTest, EntryKIsEffectKMod71InSlotKDiv71) {
  DefaultSounds(*w_);
  const SoundSettingsRecord& rec = w_->program.SoundSettings;
  EXPECT_EQ(rec.CustomSoundTable[10].Get(), Name(10, 0));  // the eleventh entry
  // Addresses are compared, not texts, as several slots share a name. Entry 81 is 10 + 71 * 1, and
  // 709, the last, is 70 + 71 * 9.
  EXPECT_EQ(&rec.CustomSoundTable[81], &SoundEntry(rec, 10, 1));
  EXPECT_EQ(&rec.CustomSoundTable[709], &SoundEntry(rec, 70, 9));
  // In the file image, entry k starts at byte 1 + 40k.
  unsigned char image[sizeof(SoundSettingsRecord)];
  std::memcpy(image, &rec, sizeof image);
  // Entry 81 starts at byte 3241. Only the 17 characters of the name are read from its 40.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(image) + 1 + 40 * 81, 17), "KVX Defense 1.mp3");
}

TEST_F(SoundsTest, EffectOrSlotOutsideTheTableIsAFault) {
  // The first number past each end: effects run from 0 to 70 and slots from 0 to 9.
  EXPECT_THROW(Name(71, 0), FaultError);
  EXPECT_THROW(Name(-1, 0), FaultError);
  EXPECT_THROW(Name(0, 10), FaultError);
}

TEST_F(SoundsTest, FileRoundTripKeepsEveryByte) {
  DefaultSounds(*w_);
  w_->program.SoundSettings.SoundSettingsReserved = 42;
  SoundEntry(w_->program.SoundSettings, 20, 3) = "My Tackle.wav";
  // Copied before the defaults are put back below, so that the comparison shows the values came
  // from the file.
  const SoundSettingsRecord written = w_->program.SoundSettings;
  ASSERT_TRUE(WriteSoundSettings(*w_));
  EXPECT_EQ(FileLengthOrZero(SoundSettingsFilePath(*w_)), 30000u);
  EXPECT_TRUE(SoundSettingsFilePath(*w_).ends_with("/trevalon-data/football/FootballSounds2023.dat"));
  DefaultSounds(*w_);
  ReadSoundSettings(*w_);
  EXPECT_EQ(std::memcmp(&w_->program.SoundSettings, &written, sizeof written), 0);
  EXPECT_EQ(Name(20, 3), "My Tackle.wav");
}

TEST_F(SoundsTest, MissingFileReadsEmptyAndUnwritableTreeReportsFailure) {
  // The table is filled first, so the empty name afterwards must come from reading a file that is
  // not there.
  DefaultSounds(*w_);
  ReadSoundSettings(*w_);
  EXPECT_EQ(Name(1, 0), "");
  w_->program.DataDrive = folder_.Path() + "no-drive";
  EXPECT_FALSE(WriteSoundSettings(*w_));
}

TEST_F(SoundsTest, FirstStartWritesTheDefaultsAndLaterStartsKeepTheFile) {
  // With no setup file yet, this load stores the default sounds and sets the marker. The later
  // load finds the marker and reads the file instead.
  LoadSetup(*w_);
  ASSERT_EQ(w_->program.BBsetup.SoundDefaultsMarker, 219);
  const std::string file = SoundSettingsFilePath(*w_);
  ASSERT_TRUE(FileExists(file));
  {
    // The block ends this file object before the same file is written again.
    RecordFile f(file, kSoundSettingsRecordLength, RecordFile::Mode::Read);
    const auto rec = f.Read<SoundSettingsRecord>(1);
    EXPECT_EQ(SoundEntry(rec, 1, 0).Get(), "KVX Cheer 1.mp3");
    EXPECT_EQ(SoundEntry(rec, 1, 8).Get(), "KVX Cheer 1.mp3");
    EXPECT_EQ(SoundEntry(rec, 1, 9).Get(), "KVX Cheer 2.mp3");
  }
  // Only one slot is changed, so the second load must bring back both the user's name and the
  // untouched default beside it.
  SoundEntry(w_->program.SoundSettings, 1, 0) = "Own Cheer.mp3";
  ASSERT_TRUE(WriteSoundSettings(*w_));
  LoadSetup(*w_);
  EXPECT_EQ(Name(1, 0), "Own Cheer.mp3");
  EXPECT_EQ(Name(1, 1), "KVX Cheer 2.mp3");
}

}  // namespace
}  // namespace tf
