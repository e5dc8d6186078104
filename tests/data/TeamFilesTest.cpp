/*
 * Checks the team files from both ends: records go in through the data layer's writers, then the
 * raw bytes on disk and the value from the matching reader are compared with what was sent. The
 * fixture's helpers build on one another: the round-trip helper fills a record from field cases,
 * has the image helper store it as team 2's record between two filled neighbours, then reads it
 * back. The later tests cover the edges: gaps, records past the end, missing files, names in
 * another case and team numbers out of range. Records are numbered from 1.
 */
#include "data/TeamFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "fixtures/TeamRecordOffsets.h"
#include "fixtures/LeagueWorld.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

class TeamFilesTest : public ::testing::Test {
 protected:
  std::string PathOf(const TeamFile& f) const { return w_->program.LeagueFolder + f.Name; }

  // The bytes of record n of a file, as stored.
  std::vector<std::uint8_t> StoredRecord(const TeamFile& f, int n) const {
    // Reads the file directly rather than through the readers under test, so a writer and a reader
    // that share the same mistake can't hide it from each other.
    const auto bytes = ReadWholeFile(PathOf(f));
    // Record 1 starts at byte 0. With 15-byte records, record 3 covers bytes 30 to 44.
    const std::size_t from = static_cast<std::size_t>(n - 1) * f.RecordLength;
    // A file too short for the whole record gives an empty vector, so a comparison with expected
    // bytes fails instead of reading past the end.
    if (bytes.size() < from + f.RecordLength) return {};
    return {bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(from + f.RecordLength)};
  }

  // Writes rec as team 2's record over a file whose three records were filled with 0xEE, and
  // checks the stored bytes: the image, then zeros to the record length; the neighbours kept.
  template <typename R, typename Write>
  void ExpectStoredAsImage(const TeamFile& f, const R& rec, Write write) {
    ReplaceFile(PathOf(f), std::vector<std::uint8_t>(3 * f.RecordLength, 0xEE));
    write(*w_, 2, rec);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(FileLengthOrZero(PathOf(f)), 3 * f.RecordLength) << f.Name;
    // The stored record may be longer than the struct, and the zeros left here after the copy
    // stand for that tail. RecordLength must therefore be at least sizeof(R).
    std::vector<std::uint8_t> expected(f.RecordLength, 0);
    std::memcpy(expected.data(), &rec, sizeof(R));
    EXPECT_EQ(StoredRecord(f, 2), expected) << f.Name;
    EXPECT_EQ(StoredRecord(f, 1), std::vector<std::uint8_t>(f.RecordLength, 0xEE)) << f.Name;
    EXPECT_EQ(StoredRecord(f, 3), std::vector<std::uint8_t>(f.RecordLength, 0xEE)) << f.Name;
  }

  // Every case's value, written through the file and read back by name and by byte.
  template <typename R, typename Write, typename Read>
  void ExpectRoundTrip(const TeamFile& f, const std::vector<test::FieldCase<R>>& cases, Write write, Read read) {
    auto rec = std::make_unique<R>();
    // memcmp also looks at bytes that no field case sets, so the whole record gets a known value
    // first.
    std::memset(rec.get(), 0, sizeof(R));
    test::ApplyAll(cases, *rec);
    ExpectStoredAsImage(f, *rec, write);
    // Looks up the fields in the stored bytes, not in a record object, so a field that sits at the
    // wrong offset is reported by name even if writer and reader agree on it. The temporary vector
    // lives to the end of this statement.
    const auto* bad = test::FirstMismatch(cases, StoredRecord(f, 2).data());
    EXPECT_EQ(bad, nullptr) << f.Name << ": " << (bad ? bad->Name : "");
    auto back = std::make_unique<R>();
    read(*w_, 2, *back);
    EXPECT_EQ(std::memcmp(back.get(), rec.get(), sizeof(R)), 0) << f.Name;
  }

  test::LeagueWorld w_;
};

// Fills a record with bytes that differ from their neighbours, so that any byte moved,
// dropped or changed on the way shows.
template <typename R>
void FillPattern(R& rec, int seed) {
  auto* p = reinterpret_cast<std::uint8_t*>(&rec);
  // Gives values from 1 to 251, so no byte can pass for the zero padding. With seed 1 the bytes
  // begin 2, 33, 64, and after 250 at index 8 comes 30 at index 9, since 280 % 251 is 29. The
  // pattern repeats after 251 bytes.
  for (std::size_t i = 0; i < sizeof(R); ++i) p[i] = static_cast<std::uint8_t>((i * 31 + static_cast<std::size_t>(seed)) % 251 + 1);
}

TEST_F(TeamFilesTest, EveryTeamFileKeepsItsRecordsByteForByte) {
  // Turns a reader that returns its record into one that fills a reference, the form
  // ExpectRoundTrip calls. ReadOffenseScouting already has that form and is passed as it is.
  auto read = [](auto readOne) { return [readOne](const World& w, int t, auto& r) { r = readOne(w, t); }; };
  ExpectRoundTrip(kTeamsFile, test::TeamRecordCases(), WriteTeamRecord, read(ReadTeamRecord));
  ExpectRoundTrip(kTeamMiscFile, test::TeamMiscCases(), WriteTeamMiscRecord, read(ReadTeamMiscRecord));
  ExpectRoundTrip(kCoachesFile, test::CoachRecordCases(), WriteCoachRecord, read(ReadCoachRecord));
  ExpectRoundTrip(kGamePlanFile, test::GamePlanCases(), WriteGamePlan, read(ReadGamePlan));
  ExpectRoundTrip(kScoutOffenseFile, test::ScoutingCases(), WriteOffenseScouting, ReadOffenseScouting);

  // Whole images of arbitrary bytes go through unchanged as well.
  auto plan = std::make_unique<GamePlanRecord>();
  FillPattern(*plan, 1);
  ExpectStoredAsImage(kGamePlanFile, *plan, WriteGamePlan);
  const GamePlanRecord planBack = ReadGamePlan(*w_, 2);
  EXPECT_EQ(std::memcmp(&planBack, plan.get(), sizeof planBack), 0);

  auto defense = std::make_unique<DefenseScoutingRecord>();
  FillPattern(*defense, 2);
  ExpectStoredAsImage(kScoutDefenseFile, *defense, WriteDefenseScouting);
  auto defenseBack = std::make_unique<DefenseScoutingRecord>();
  ReadDefenseScouting(*w_, 2, *defenseBack);
  EXPECT_EQ(std::memcmp(defenseBack.get(), defense.get(), sizeof(DefenseScoutingRecord)), 0);

  TeamRecord header;
  FillPattern(header, 3);
  ExpectStoredAsImage(kTeamsFile, header, WriteTeamRecord);
  const TeamRecord headerBack = ReadTeamRecord(*w_, 2);
  EXPECT_EQ(std::memcmp(&headerBack, &header, sizeof header), 0);

  TeamMiscRecord misc;
  FillPattern(misc, 4);
  ExpectStoredAsImage(kTeamMiscFile, misc, WriteTeamMiscRecord);
  const TeamMiscRecord miscBack = ReadTeamMiscRecord(*w_, 2);
  EXPECT_EQ(std::memcmp(&miscBack, &misc, sizeof misc), 0);

  CoachRecord coach;
  FillPattern(coach, 5);
  coach.CoachPassword = "";  // a clear password is never stored; see the password tests
  ExpectStoredAsImage(kCoachesFile, coach, WriteCoachRecord);
  const CoachRecord coachBack = ReadCoachRecord(*w_, 2);
  EXPECT_EQ(std::memcmp(&coachBack, &coach, sizeof coach), 0);
}

TEST_F(TeamFilesTest, CityNamesKeepLeadingBlanksAndFillEveryRecordOfTheFile) {
  WriteCityName(*w_, 3, " Green Bay");
  EXPECT_EQ(ReadCityName(*w_, 3), " Green Bay");
  // Ten characters, then five blanks up to the 15-byte record.
  EXPECT_EQ(StoredRecord(kCityFile, 3), std::vector<std::uint8_t>({' ', 'G', 'r', 'e', 'e', 'n', ' ', 'B', 'a', 'y', ' ', ' ', ' ', ' ', ' '}));
  EXPECT_EQ(ReadCityName(*w_, 192), "");  // past the end of the file

  Arr<std::string, 1, kTransferSlot> names;
  ReadAllCityNames(*w_, names);
  EXPECT_EQ(names[3], " Green Bay");
  // Records 1 and 2 were not written before record 3, and such a gap reads as an empty name.
  EXPECT_EQ(names[1], "");
  names[192] = "Last City Name Cut Here";
  names[193] = "Transfer";
  WriteAllCityNames(*w_, names);
  // Slot 193 exists in the array but not in the file, which ends after 192 records of 15 bytes,
  // 2880 in all.
  EXPECT_EQ(FileLengthOrZero(PathOf(kCityFile)), 192u * 15);
  Arr<std::string, 1, kTransferSlot> back;
  // Set beforehand so that a read reaching beyond record 192 would overwrite it and show.
  back[193] = "kept";
  ReadAllCityNames(*w_, back);
  EXPECT_EQ(back[3], " Green Bay");
  EXPECT_EQ(back[192], "Last City Name");  // cut to 15 characters, then right-trimmed
  EXPECT_EQ(back[193], "kept");
}

TEST_F(TeamFilesTest, AllTeamsAreReadInOneGo) {
  TeamRecord header{};
  header.City = "Akron";
  WriteTeamRecord(*w_, 192, header);
  TeamMiscRecord misc{};
  misc.RealWins = 9;
  WriteTeamMiscRecord(*w_, 1, misc);

  Arr<TeamRecord, 1, kMaxTeams> headers;
  ReadAllTeamRecords(*w_, headers);
  EXPECT_EQ(headers[192].City.Get(), "Akron");
  // Writing only record 192 leaves the earlier records as a gap, which reads as blank.
  EXPECT_TRUE(headers[1].City.IsBlank());
  auto all = std::make_unique<Arr<TeamMiscRecord, 1, kTransferSlot>>();
  (*all)[kTransferSlot].RealWins = 4;
  ReadAllTeamMiscRecords(*w_, *all);
  EXPECT_EQ((*all)[1].RealWins, 9);
  // The misc file ends after record 1 here, so team 192 lies past its end and comes back as zeros.
  EXPECT_EQ((*all)[192].RealWins, 0);
  EXPECT_EQ((*all)[kTransferSlot].RealWins, 4);  // the transfer slot is never stored
}

TEST_F(TeamFilesTest, MissingFilesReadAsZerosWithoutBeingCreated) {
  const GamePlanRecord plan = ReadGamePlan(*w_, 5);
  // A missing file gives NUL bytes, not the blanks that an assigned text is padded with.
  EXPECT_EQ(plan.TeamFontName.Raw(), std::string(20, '\0'));
  auto scouting = std::make_unique<OffenseScoutingRecord>();
  ReadOffenseScouting(*w_, 5, *scouting);
  EXPECT_TRUE(scouting->Entries[1].IsFree());
  EXPECT_FALSE(FileExists(PathOf(kGamePlanFile)));
  EXPECT_FALSE(FileExists(PathOf(kScoutOffenseFile)));
}

TEST_F(TeamFilesTest, FileNamesMatchWithoutRegardToCase) {
  // A league made where the plan file is spelled "FbGameplan" keeps using that file.
  GamePlanRecord plan{};
  plan.TeamFontName = "Arial";
  ReplaceFile(w_->program.LeagueFolder + "FbGameplan", std::vector<std::uint8_t>(kGamePlanFile.RecordLength, 0));
  WriteGamePlan(*w_, 1, plan);
  EXPECT_EQ(ReadGamePlan(*w_, 1).TeamFontName.Get(), "Arial");
  // The exact name staying absent, together with the old file still being one record long, shows
  // that the write went into the existing file.
  EXPECT_FALSE(FileExists(PathOf(kGamePlanFile)));
  EXPECT_EQ(FileLengthOrZero(w_->program.LeagueFolder + "FbGameplan"), kGamePlanFile.RecordLength);
}

TEST_F(TeamFilesTest, TeamNumbersOutsideTheLeagueAreFaults) {
  TeamRecord header{};
  // Valid numbers run from 1 to 192, so 0 and 193 are the nearest values outside.
  for (int team : {0, 193, -1}) {
    EXPECT_THROW(ReadTeamRecord(*w_, team), FaultError) << team;
    EXPECT_THROW(WriteTeamRecord(*w_, team, header), FaultError) << team;
    EXPECT_THROW(ReadCityName(*w_, team), FaultError) << team;
  }
  // The range check has to come before the file is opened for writing, or a rejected write would
  // leave an empty file behind.
  EXPECT_FALSE(FileExists(PathOf(kTeamsFile)));
}

}  // namespace
}  // namespace tf
