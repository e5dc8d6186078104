/*
 * These tests pin down how the settings record is filled, checked and stored. LoadSetup gives a
 * new record its defaults, saves it, and then corrects values in memory, so the file and the
 * loaded record can differ on purpose. Most cases go through Reload, which changes a record whose
 * defaults are already in place and loads it again, and FileRecord reads the disk copy on its own
 * for comparison. The fixture's world and temporary folders are shared by the steps of one test,
 * so a file left by one step is the input of the next.
 */
#include "data/Setup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "fixtures/TempFolder.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {
namespace {

// A program folder, a data drive and a league folder named first in the recent-league list.
class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = MakeWorld();
    drive_ = WithoutTrailingSep(folder_.Sub("drive"));
    // SetupPath joins the file name straight onto this, so the folder must end in a separator. The
    // drive above is stored without one.
    program_ = folder_.Sub("program");
    league_ = folder_.Sub("league");
    w_->program.DefaultDrive = drive_;
    w_->program.ProgramFolder = program_;
    // SaveSetup goes by the current folder: the last test makes it fail by changing only this
    // field.
    w_->program.CurrentFolder = program_;
    // Must come after drive_ is set, since the list is written under that drive.
    NameActiveLeague(league_);
  }

  // Writes a list with this folder as its single entry. A test may call it again to put another
  // folder in place of the one named by SetUp.
  void NameActiveLeague(const std::string& folder) {
    CreateFolderTree(FootballTreeOn(drive_));
    SeqWriter out;
    out.Write({folder});
    out.SaveTo(FootballTreeOn(drive_) + kRecentLeaguesFileName);
  }

  std::string SetupPath() const { return program_ + "FbSetup2023.dat"; }

  // Reads record 1 from disk past the copy in memory, which is how a test sees values that
  // LoadSetup corrected only in memory.
  SetupRecord FileRecord() const {
    RecordFile f(SetupPath(), kSetupRecordLength, RecordFile::Mode::Read);
    return f.Read<SetupRecord>(1);
  }

  // Loads once (every marker set), lets the caller change the record, saves and loads again.
  void Reload(const std::function<void(SetupRecord&)>& change) {
    // Without this first load the markers would be unset, and the load at the end would store the
    // defaults over the caller's change.
    LoadSetup(*w_);
    change(setup());
    SaveSetup(*w_);
    LoadSetup(*w_);
  }

  SetupRecord& setup() { return w_->program.BBsetup; }

  test::TempFolder folder_;
  std::unique_ptr<World> w_;
  std::string drive_, program_, league_;
};

TEST_F(SetupTest, NewSetupRecordGetsItsDefaultsAndIsSaved) {
  LoadSetup(*w_);
  // A reference to the live record, so the checks see it as it stands after the in-memory
  // corrections.
  const SetupRecord& r = setup();
  EXPECT_EQ(r.OpeningScreen, 2);
  EXPECT_EQ(r.FieldLayout, 0);
  EXPECT_EQ(r.CompVsCompSpeed.Get(), "INSTANT");
  EXPECT_EQ(r.ScreenName.Get(), "MyName");
  EXPECT_EQ(r.PlayClockOffense, 25);
  EXPECT_EQ(r.PlayClockDefense, 25);
  EXPECT_EQ(r.CurrentEncyclopedia, 1);
  EXPECT_EQ(r.EncName[1].Get(), "FbEncyclopedia");
  // The first name has no number, the others start with theirs: entry 2 is "2FbEncyclopedia".
  for (int n = 2; n <= 10; ++n) EXPECT_EQ(r.EncName[n].Get(), std::to_string(n) + "FbEncyclopedia");
  EXPECT_EQ(r.BoxScoreStyle.Get(), "SIDEBYSIDE");
  EXPECT_EQ(r.PbpPhraseFile.Get(), "FBpbp.FBp");
  EXPECT_EQ(r.PregameMusicFile.Get(), "KVX Cheer 7.mp3");
  EXPECT_EQ(r.PbpBackColor, 0xFFFFFF);
  EXPECT_EQ(r.PbpForeColor, 0);
  EXPECT_EQ(r.MeterDisplay, 21);  // the block that stores 0 runs before the one storing 21
  EXPECT_EQ(r.LeaderPrimaryCategory, 4);
  EXPECT_EQ(r.PopUpResults[20], 1);
  EXPECT_EQ(r.AwardChoices[17], 1);
  EXPECT_EQ(r.FieldFontSizes[0], 9);
  EXPECT_EQ(r.FieldFontSizes[1], 8);
  EXPECT_EQ(r.SoundDefaultsMarker, 219);
  EXPECT_EQ(r.LastLeagueFolder.Get(), league_);
  EXPECT_EQ(w_->program.LeagueFolder, league_);
  EXPECT_EQ(w_->program.EditionYear, 2023);
  EXPECT_EQ(w_->program.CurrentFolder, program_);

  // The file holds the record as saved before the last in-memory checks.
  EXPECT_EQ(FileLengthOrZero(SetupPath()), kSetupRecordLength);
  const SetupRecord saved = FileRecord();
  EXPECT_EQ(saved.ScreenName.Get(), "MyName");
  EXPECT_EQ(saved.PreferencesSetting162, 0);  // the oldest block stores 0 ...
  EXPECT_EQ(r.PreferencesSetting162, 1);      // ... and every load sets 1 in memory
  EXPECT_EQ(saved.Marker444, 0);
  EXPECT_EQ(r.Marker444, 66);
}

TEST_F(SetupTest, SecondLoadKeepsTheUsersChoices) {
  // Each value differs from its default and is one the checks accept, so a default stored a second
  // time would show. The offence clock, for example, goes from 25 to 40.
  Reload([](SetupRecord& r) {
    r.ScreenName = "Coach";
    r.FieldLayout = 1;
    r.OpeningScreen = 5;
    r.CompVsCompSpeed = "REGULAR";
    r.EncName[3] = "Mine";
    r.PlayClockOffense = 40;
  });
  EXPECT_EQ(setup().ScreenName.Get(), "Coach");
  EXPECT_EQ(setup().FieldLayout, 1);
  EXPECT_EQ(setup().OpeningScreen, 5);
  EXPECT_EQ(setup().CompVsCompSpeed.Get(), "REGULAR");
  EXPECT_EQ(setup().EncName[3].Get(), "Mine");
  EXPECT_EQ(setup().PlayClockOffense, 40);
}

TEST_F(SetupTest, BlankScreenNameBecomesMyNameAtEveryLoad) {
  // The markers are already set when the blank is loaded, so the name is restored by a check made
  // at every load and not by the first-time defaults.
  Reload([](SetupRecord& r) { r.ScreenName = ""; });
  EXPECT_EQ(setup().ScreenName.Get(), "MyName");
}

TEST_F(SetupTest, SpeedOtherThanRegularInCapitalsBecomesInstant) {
  // The comparison is case sensitive: "Regular" is not accepted and turns into "INSTANT", as do an
  // empty and an unknown text.
  const std::pair<const char*, const char*> cases[] = {
      {"Regular", "INSTANT"}, {"REGULAR", "REGULAR"}, {"", "INSTANT"}, {"FAST", "INSTANT"}};
  for (const auto& [stored, loaded] : cases) {
    // The init-capture gives the lambda an ordinary copy of the structured binding's name.
    Reload([&, stored = stored](SetupRecord& r) { r.CompVsCompSpeed = stored; });
    EXPECT_EQ(setup().CompVsCompSpeed.Get(), loaded) << stored;
  }
}

TEST_F(SetupTest, BoxScoreStyleIsSideBySideInMemoryWhateverTheFileHolds) {
  for (const char* stored : {"EXPANDED2", "TRADITIONA", "OTHER"}) {
    // The second load does not write its correction back, so after it the file still has the
    // stored text while memory has the fixed style.
    Reload([&](SetupRecord& r) { r.BoxScoreStyle = stored; });
    EXPECT_EQ(setup().BoxScoreStyle.Get(), "SIDEBYSIDE") << stored;
    EXPECT_EQ(FileRecord().BoxScoreStyle.Get(), stored);  // saved before the checks
  }
}

// Store runs between the two loads of Reload and Read after the second. Read returns long so that
// fields of different widths, and values combined from two fields, fit one table.
struct RangeCase {
  const char* Name;
  std::function<void(SetupRecord&)> Store;
  std::function<long(const SetupRecord&)> Read;
  long Expected;
};

TEST_F(SetupTest, OutOfRangeSettingsAreReplacedAtEveryLoad) {
  // Pairs marked "kept" sit on the limit: a pause of 10 stays and 11 becomes 5, a clock of 175
  // stays and 176 becomes 30. The replacement need not be the first-time default: both clocks
  // start at 25, but fall back to 30 for the offence and 15 for the defence. Equal colours turn
  // into 0xFFFFFF on 0, checked as back * 1000 + fore. A narrator volume of 0 clears both flags,
  // giving the sum 0.
  const RangeCase cases[] = {
      {"pause between plays", [](SetupRecord& r) { r.PauseBetweenPlays = 11; }, [](const SetupRecord& r) -> long { return r.PauseBetweenPlays; }, 5},
      {"pause between plays kept", [](SetupRecord& r) { r.PauseBetweenPlays = 10; }, [](const SetupRecord& r) -> long { return r.PauseBetweenPlays; }, 10},
      {"short play-by-play", [](SetupRecord& r) { r.ShortPlayByPlay = 2; }, [](const SetupRecord& r) -> long { return r.ShortPlayByPlay; }, 0},
      {"players not available", [](SetupRecord& r) { r.BoxPlayersNotAvailable = 5; }, [](const SetupRecord& r) -> long { return r.BoxPlayersNotAvailable; }, 1},
      {"player font bold", [](SetupRecord& r) { r.PlayerFontBold = 2; }, [](const SetupRecord& r) -> long { return r.PlayerFontBold; }, 1},
      {"penalty display pause", [](SetupRecord& r) { r.PenaltyDisplayPause = 9; }, [](const SetupRecord& r) -> long { return r.PenaltyDisplayPause; }, 1},
      {"mouse over", [](SetupRecord& r) { r.MouseOverStats = 3; }, [](const SetupRecord& r) -> long { return r.MouseOverStats; }, 1},
      {"game window 139", [](SetupRecord& r) { r.GameWindowSetting139 = 7; }, [](const SetupRecord& r) -> long { return r.GameWindowSetting139; }, 4},
      {"game window 178", [](SetupRecord& r) { r.GameWindowSetting178 = 11; }, [](const SetupRecord& r) -> long { return r.GameWindowSetting178; }, 0},
      {"game window 511", [](SetupRecord& r) { r.GameWindowSetting511 = 3; }, [](const SetupRecord& r) -> long { return r.GameWindowSetting511; }, 0},
      {"stats on field", [](SetupRecord& r) { r.OffensiveStatsOnField = 4; }, [](const SetupRecord& r) -> long { return r.OffensiveStatsOnField; }, 1},
      {"chalkboard", [](SetupRecord& r) { r.ChalkboardOn = 2; }, [](const SetupRecord& r) -> long { return r.ChalkboardOn; }, 0},
      {"midfield logo", [](SetupRecord& r) { r.MidfieldLogo = 2; }, [](const SetupRecord& r) -> long { return r.MidfieldLogo; }, 0},
      {"offence clock", [](SetupRecord& r) { r.PlayClockOffense = 176; }, [](const SetupRecord& r) -> long { return r.PlayClockOffense; }, 30},
      {"defence clock", [](SetupRecord& r) { r.PlayClockDefense = -1; }, [](const SetupRecord& r) -> long { return r.PlayClockDefense; }, 15},
      {"defence clock kept", [](SetupRecord& r) { r.PlayClockDefense = 175; }, [](const SetupRecord& r) -> long { return r.PlayClockDefense; }, 175},
      {"recent lines", [](SetupRecord& r) { r.RecentPbpLines = 3; }, [](const SetupRecord& r) -> long { return r.RecentPbpLines; }, 0},
      {"pbp location", [](SetupRecord& r) { r.PbpLocation = 3; }, [](const SetupRecord& r) -> long { return r.PbpLocation; }, 0},
      {"leader minimum", [](SetupRecord& r) { r.LeaderMinimumList = 2; }, [](const SetupRecord& r) -> long { return r.LeaderMinimumList; }, 0},
      {"leader conference", [](SetupRecord& r) { r.LeaderConference = 22; }, [](const SetupRecord& r) -> long { return r.LeaderConference; }, 0},
      {"leader conference kept", [](SetupRecord& r) { r.LeaderConference = 21; }, [](const SetupRecord& r) -> long { return r.LeaderConference; }, 21},
      {"spare long", [](SetupRecord& r) { r.Spare152 = -5; }, [](const SetupRecord& r) -> long { return r.Spare152; }, 0},
      {"equal colours", [](SetupRecord& r) { r.PbpBackColor = 255; r.PbpForeColor = 255; }, [](const SetupRecord& r) -> long { return r.PbpBackColor * 1000L + r.PbpForeColor; }, 0xFFFFFFL * 1000},
      {"narrator off", [](SetupRecord& r) { r.NarratorVolume = 0; r.NarratorSynopsis = 1; r.NarratorFullPbp = 1; }, [](const SetupRecord& r) -> long { return r.NarratorSynopsis + r.NarratorFullPbp; }, 0},
      {"narrator on", [](SetupRecord& r) { r.NarratorVolume = 1; r.NarratorSynopsis = 1; r.NarratorFullPbp = 1; }, [](const SetupRecord& r) -> long { return r.NarratorSynopsis + r.NarratorFullPbp; }, 2},
  };
  for (const RangeCase& c : cases) {
    // The cases share one file, so each starts from what the one before left. A case has to store
    // every field its result depends on, as "narrator on" does with the volume.
    Reload(c.Store);
    EXPECT_EQ(c.Read(setup()), c.Expected) << c.Name;
  }
}

TEST_F(SetupTest, PenaltyWindowPositionOffASmallerScreenIsForgotten) {
  struct Case {
    long Left, Top;
    int ScreenWidth, ScreenHeight;
    bool Kept;
  };
  // The limit is 0.8 of the screen at 15 twips a pixel: 1920 gives 23040 and 1080 gives 12960. One
  // twip more is too far, yet the same 23041 fits a screen 2560 wide, where the limit is 30720.
  const Case cases[] = {
      {1000, 1000, 1920, 1080, true},
      {23040, 12960, 1920, 1080, true},   // 0.8 of the screen in twips: kept
      {23041, 100, 1920, 1080, false},
      {100, 12961, 1920, 1080, false},
      {23041, 100, 2560, 1440, true},
  };
  for (const Case& c : cases) {
    // The screen size must be in place before Reload, whose loads measure the position against it.
    w_->program.ScreenWidthPixels = c.ScreenWidth;
    w_->program.ScreenHeightPixels = c.ScreenHeight;
    Reload([&](SetupRecord& r) {
      r.RefereeFormLeft = c.Left;
      r.RefereeFormTop = c.Top;
    });
    // One coordinate out of range drops both: 23041 with a top of 100 leaves 0 and 0.
    EXPECT_EQ(setup().RefereeFormLeft, c.Kept ? c.Left : 0) << c.Left << " " << c.Top;
    EXPECT_EQ(setup().RefereeFormTop, c.Kept ? c.Top : 0) << c.Left << " " << c.Top;
  }
}

// The recent list names the active league; a folder it names that is gone is not used and
// never made: the program folder takes its place without a question.
TEST_F(SetupTest, AMissingLeagueFolderOfTheListIsNeitherUsedNorMade) {
  // Two levels are missing, so the last check looks for the upper one and would notice even a
  // partly made path.
  const std::string missing = folder_.Path() + "gone/league/";
  NameActiveLeague(missing);
  LoadSetup(*w_);
  EXPECT_TRUE(w_->services.HeadlessPrompter.Shown().empty());
  EXPECT_EQ(w_->program.LeagueFolder, program_);
  EXPECT_EQ(setup().LastLeagueFolder.Get(), program_);
  // The replacement is saved as well, so the next start does not meet the missing folder again in
  // the record.
  EXPECT_EQ(FileRecord().LastLeagueFolder.Get(), program_);
  EXPECT_FALSE(FolderExists(folder_.Path() + "gone"));
}

TEST_F(SetupTest, StartUpTables) {
  LoadSetup(*w_);
  const Program& p = w_->program;
  // The numbers 11 to 13 take "th" despite their last digit, while 21 to 23 follow it again.
  const std::pair<int, const char*> ordinals[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                  {11, "11th"}, {12, "12th"}, {13, "13th"}, {20, "20th"},
                                                  {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {99, "99th"}};
  for (const auto& [n, text] : ordinals) EXPECT_EQ(p.OrdinalTexts[n], text);
  // The years are the ends of each run. From 1960 to 1969 the value climbs from 0 to 4.5, an
  // average of 0.5 a year, but it drops from 16 to 10 between 1989 and 1990, so the table does not
  // simply rise. It is 62 in both 2010 and 2100.
  const std::pair<int, double> trend[] = {{1900, 0.1}, {1959, 0.1}, {1960, 0},  {1969, 4.5}, {1970, 0.5},
                                          {1979, 5},   {1980, 7},   {1989, 16}, {1990, 10},  {1999, 23.5},
                                          {2000, 40},  {2009, 53.5}, {2010, 62}, {2100, 62}};
  for (const auto& [year, value] : trend) EXPECT_DOUBLE_EQ(p.SeasonTrendTable[year], value) << year;
  const char* routes[] = {"S", "SM", "SML", "SMLB", "SMLB+"};
  // The table counts from 1 and the expected array from 0, hence i - 1.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(p.RouteRangeCodes[i], routes[i - 1]);
  EXPECT_EQ(p.Formations.OffenseFormationNames[1], "2 WR - 2 RB");
  EXPECT_GT(w_->era.SeasonGames[1][1990], 0);
}

TEST_F(SetupTest, SaveKeepsLaterRecordsAndIgnoresFailures) {
  // Two records' worth of one filler byte, so that both what the save writes and what it leaves
  // can be told apart.
  std::vector<std::uint8_t> bytes(2 * kSetupRecordLength, 0x5A);
  ReplaceFile(SetupPath(), bytes);
  setup().ScreenName = "Saved";
  SaveSetup(*w_);
  const std::vector<std::uint8_t> after = ReadWholeFile(SetupPath());
  ASSERT_EQ(after.size(), bytes.size());
  EXPECT_EQ(std::memcmp(after.data(), &setup(), sizeof(SetupRecord)), 0);
  // The stored record is longer than the structure, and the save fills the rest with zeros. The
  // filler must be gone here but still stand at the start of record 2.
  EXPECT_EQ(after[sizeof(SetupRecord)], 0);
  EXPECT_EQ(after[kSetupRecordLength], 0x5A);

  w_->program.CurrentFolder = folder_.Path() + "missing/";
  // The failed save raises nothing and does not create the folder it lacks.
  EXPECT_NO_THROW(SaveSetup(*w_));
  EXPECT_FALSE(FolderExists(folder_.Path() + "missing/"));
}

}  // namespace
}  // namespace tf
