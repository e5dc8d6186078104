// The byte images of the setup, sound settings and league rules records: every field lands
// at its offset in the file and comes back byte for byte.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/RecordLayout.h"
#include "model/RulesRecord.h"
#include "model/SetupRecord.h"

namespace tf {
namespace {

using test::CheckLayout;
using test::FieldCase;
using test::ImageOf;
using test::TextBytes;

// An image of arbitrary bytes, to read through the fields.
template <typename R>
std::vector<std::uint8_t> PatternImage() {
  std::vector<std::uint8_t> image(sizeof(R));
  // Since 37 is odd, the values run through all 256 bytes before repeating: 11, 48, 85 and so on.
  // Neighbours differ, and a field read from a place less than 256 bytes off gets different bytes.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>((i * 37 + 11) & 0xFF);
  return image;
}

// The reverse of ImageOf: lays raw bytes over a record without going through any field. The image
// must hold at least sizeof(R) bytes, which PatternImage ensures by sizing itself from the same
// type.
template <typename R>
R FromImage(const std::vector<std::uint8_t>& image) {
  R rec;
  // The cast to void* states that overwriting the whole object bytewise is intended, which
  // compilers may otherwise warn about for class types.
  std::memcpy(static_cast<void*>(&rec), image.data(), sizeof(R));
  return rec;
}

// Samples of the fields rather than a full table, each with its expected bytes spelled out. Array
// cases use high indexes, because a wrong base or cell size shows there: EncName counts from 1
// with 25 bytes per entry, so entry 10 is at 715 + 9 * 25 = 940.
TEST(SettingsRecords, SetupRecordLayout) {
  // Numbers are chosen to reveal width and sign: -2 must appear as FE FF in two bytes, 10000 as 10
  // 27 0 0 in four, and 257 as 1 1, which a one-byte field could not hold.
  CheckLayout<SetupRecord>({
      {"LeaderReportOptions[11]", 11, {7}, [](SetupRecord& r) { r.LeaderReportOptions[11] = 7; }},
      {"DatabaseChoices[21]", 21, {3}, [](SetupRecord& r) { r.DatabaseChoices[21] = 3; }},
      {"DatabaseMinimums[20]", 42, {9}, [](SetupRecord& r) { r.DatabaseMinimums[20] = 9; }},
      {"PlayClockDefense", 47, {0xFE, 0xFF}, [](SetupRecord& r) { r.PlayClockDefense = -2; }},
      {"PbpForeColor", 60, {4, 3, 2, 1}, [](SetupRecord& r) { r.PbpForeColor = 0x01020304; }},
      {"ScreenName", 85, TextBytes("MyName", 25), [](SetupRecord& r) { r.ScreenName = "MyName"; }},
      {"RefereeFormLeft", 147, {0x10, 0x27, 0, 0}, [](SetupRecord& r) { r.RefereeFormLeft = 10000; }},
      {"CompVsCompSpeed", 168, TextBytes("INSTANT", 10), [](SetupRecord& r) { r.CompVsCompSpeed = "INSTANT"; }},
      {"BoxScoreFlag", 179, {'N'}, [](SetupRecord& r) { r.BoxScoreFlag = "N"; }},
      {"LastLeagueFolder", 191, TextBytes("/l/", 250), [](SetupRecord& r) { r.LastLeagueFolder = "/l/"; }},
      {"PregameMusicFile", 450, TextBytes("KVX Cheer 7.mp3", 50), [](SetupRecord& r) { r.PregameMusicFile = "KVX Cheer 7.mp3"; }},
      {"RosterSortOrders[20]", 590, {2}, [](SetupRecord& r) { r.RosterSortOrders[20] = 2; }},
      {"PbpPhraseFile", 615, TextBytes("FBpbp.FBp", 40), [](SetupRecord& r) { r.PbpPhraseFile = "FBpbp.FBp"; }},
      {"EncName[10]", 715 + 9 * 25, TextBytes("10FbEncyclopedia", 25), [](SetupRecord& r) { r.EncName[10] = "10FbEncyclopedia"; }},
      {"NarratorVoice", 966, {1, 1}, [](SetupRecord& r) { r.NarratorVoice = 257; }},
      {"StarPlayerFormTop", 1001, {0xFF, 0xFF, 0xFF, 0xFF}, [](SetupRecord& r) { r.StarPlayerFormTop = -1; }},
      {"PopUpResults[20]", 1078, {1}, [](SetupRecord& r) { r.PopUpResults[20] = 1; }},
      {"SoundDefaultsMarker", 1081, {219}, [](SetupRecord& r) { r.SoundDefaultsMarker = 219; }},
      {"FieldFontSizes[1]", 1101, {8}, [](SetupRecord& r) { r.FieldFontSizes[1] = 8; }},
      {"TeamListTipEdition", 1109, {0xE7, 0x07}, [](SetupRecord& r) { r.TeamListTipEdition = 2023; }},
  }, 10000);
}

// Some arrays are indexed by file offset, as FormationRuleBytes[555] at byte 555 shows.
// FavoriteTeams is checked at both 1 and 200: offsets 173 and 372 are 199 apart, which fixes one
// byte per team and the rule 172 + team.
TEST(SettingsRecords, LeagueRulesRecordLayout) {
  // The salary cap needs all of a Long's low three bytes: 1000000 is 0F4240 in hex and so is
  // stored as 40 42 0F 0. The 255 values show that team bytes can use their full range.
  CheckLayout<LeagueRulesRecord>({
      {"SeasonUsageLevels[3]", 3, {20}, [](LeagueRulesRecord& r) { r.SeasonUsageLevels[3] = 20; }},
      {"SeasonYear", 23, {0xE6, 0x07}, [](LeagueRulesRecord& r) { r.SeasonYear = 2022; }},
      {"GoalpostLocation", 33, TextBytes("ENDLINE", 20), [](LeagueRulesRecord& r) { r.GoalpostLocation = "ENDLINE"; }},
      {"FieldGoalMissLine", 53, TextBytes("LINE+7", 20), [](LeagueRulesRecord& r) { r.FieldGoalMissLine = "LINE+7"; }},
      {"LeagueType", 73, {'C'}, [](LeagueRulesRecord& r) { r.LeagueType = "C"; }},
      {"SalaryCapAmount", 76, {0x40, 0x42, 0x0F, 0}, [](LeagueRulesRecord& r) { r.SalaryCapAmount = 1000000; }},
      {"LeagueName", 80, TextBytes("1986", 50), [](LeagueRulesRecord& r) { r.LeagueName = "1986"; }},
      {"GameUsageReceiving", 162, {5}, [](LeagueRulesRecord& r) { r.GameUsageReceiving = 5; }},
      {"FavoriteTeams[1]", 173, {255}, [](LeagueRulesRecord& r) { r.FavoriteTeams[1] = 255; }},
      {"FavoriteTeams[200]", 372, {255}, [](LeagueRulesRecord& r) { r.FavoriteTeams[200] = 255; }},
      {"RegularSeasonFolder", 380, TextBytes("/r/", 100), [](LeagueRulesRecord& r) { r.RegularSeasonFolder = "/r/"; }},
      {"PenaltyOptions[11]", 507, {2}, [](LeagueRulesRecord& r) { r.PenaltyOptions[11] = 2; }},
      {"FgFoulOption", 511, {1}, [](LeagueRulesRecord& r) { r.FgFoulOption = 1; }},
      {"EligibleOffFormations[13]", 532, {1}, [](LeagueRulesRecord& r) { r.EligibleOffFormations[13] = 1; }},
      {"EligibleDefFormations[16]", 549, {1}, [](LeagueRulesRecord& r) { r.EligibleDefFormations[16] = 1; }},
      {"FormationRuleBytes[555]", 555, {1}, [](LeagueRulesRecord& r) { r.FormationRuleBytes[555] = 1; }},
      {"PauseTeams[200]", 770, {255}, [](LeagueRulesRecord& r) { r.PauseTeams[200] = 255; }},
      {"CompareDivisionChoices[18]", 809, {255}, [](LeagueRulesRecord& r) { r.CompareDivisionChoices[18] = 255; }},
      {"DraftMaxYear", 819, {0x0F, 0x27}, [](LeagueRulesRecord& r) { r.DraftMaxYear = 9999; }},
      {"LeagueLogoFile", 841, TextBytes("LeagueLogo.jpg", 50), [](LeagueRulesRecord& r) { r.LeagueLogoFile = "LeagueLogo.jpg"; }},
      {"RulesEditionStamp", 912, {0xE7, 0x07}, [](LeagueRulesRecord& r) { r.RulesEditionStamp = 2023; }},
      {"AutoSalary", 918, {1}, [](LeagueRulesRecord& r) { r.AutoSalary = 1; }},
  }, 32000);
}

// One leading byte shifts the whole table, so entry n starts at 1 + 40 * n, counting from 0. Entry
// 709 therefore starts at 28361, and its 40 dashes fill the slot to byte 28400 without any
// padding.
TEST(SettingsRecords, SoundSettingsRecordLayout) {
  CheckLayout<SoundSettingsRecord>({
      {"SoundSettingsReserved", 0, {9}, [](SoundSettingsRecord& r) { r.SoundSettingsReserved = 9; }},
      {"entry 0", 1, TextBytes("KVX Large Stadium Crowd.mp3", 40),
       [](SoundSettingsRecord& r) { r.CustomSoundTable[0] = "KVX Large Stadium Crowd.mp3"; }},
      {"entry 709", 1 + 40 * 709, TextBytes(std::string(40, '-'), 40),
       [](SoundSettingsRecord& r) { r.CustomSoundTable[709] = std::string(40, '-'); }},
  }, 30000);
}

// Goes the other way from the layout tests: bytes come first and the fields are read from them.
// Comparing the whole image afterwards also covers bytes that have no named field, which must
// survive loading and saving.
TEST(SettingsRecords, ImagesPassThroughUnchangedAndReadLittleEndian) {
  {
    const auto image = PatternImage<SetupRecord>();
    const SetupRecord r = FromImage<SetupRecord>(image);
    EXPECT_EQ(ImageOf(r), image);
    // The bytes are 0x20 and 0x45, giving 17696; the cast to 16 bits makes the expected value
    // signed like the field.
    EXPECT_EQ(r.PlayClockOffense, static_cast<std::int16_t>(image[49] | image[50] << 8));
    // The top byte is 0x92, so it is widened to unsigned before the shift by 24, as it would not
    // fit in a signed int. The outer cast then gives the negative number the field must return.
    EXPECT_EQ(r.PbpBackColor, static_cast<std::int32_t>(image[56] | image[57] << 8 | image[58] << 16 |
                                                        static_cast<std::uint32_t>(image[59]) << 24));
    EXPECT_EQ(r.OpeningScreen, image[1048]);
  }
  {
    const auto image = PatternImage<LeagueRulesRecord>();
    const LeagueRulesRecord r = FromImage<LeagueRulesRecord>(image);
    EXPECT_EQ(ImageOf(r), image);
    // Bytes 0x5E and 0x83 have the sign bit set, so the expected value is -31906; without the cast
    // the sum would stay 33630 and not match.
    EXPECT_EQ(r.SeasonYear, static_cast<std::int16_t>(image[23] | image[24] << 8));
    EXPECT_EQ(r.GameDayRosterLimit, image[898]);
  }
  {
    const auto image = PatternImage<SoundSettingsRecord>();
    EXPECT_EQ(ImageOf(FromImage<SoundSettingsRecord>(image)), image);
  }
}

}  // namespace
}  // namespace tf
