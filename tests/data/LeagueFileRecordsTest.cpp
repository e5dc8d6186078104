// The byte images of the parks, records, draft log and address book records: every field
// lands at its offset in the file and comes back byte for byte.

#include "model/LeagueFileRecords.h"

#include <gtest/gtest.h>

#include "fixtures/RecordLayout.h"

namespace tf {
namespace {

using test::CheckLayout;
using test::TextBytes;

// Each row gives a label, the byte offset, the expected bytes and a setter for the field; the
// final number is the record length. The fields fill the record completely: 25 + 25 + 4 single
// bytes + 6 temperatures + 5 = 65. Temperature k sits at offset 53 + k, so August is 54 and
// January 59.
TEST(LeagueFileRecords, ParkRecordLayout) {
  CheckLayout<ParkRecord>(
      {
          {"ParkName", 0, TextBytes("Lambeau Field", 25), [](ParkRecord& r) { r.ParkName = "Lambeau Field"; }},
          {"ParkCity", 25, TextBytes("Green Bay, WI", 25), [](ParkRecord& r) { r.ParkCity = "Green Bay, WI"; }},
          {"ParkSurface", 50, {2}, [](ParkRecord& r) { r.ParkSurface = 2; }},
          {"ParkPrecipitation", 51, {4}, [](ParkRecord& r) { r.ParkPrecipitation = 4; }},
          {"ParkWind", 52, {5}, [](ParkRecord& r) { r.ParkWind = 5; }},
          {"ParkHomeAdvantage", 53, {1}, [](ParkRecord& r) { r.ParkHomeAdvantage = 1; }},
          {"ParkTemperatures August", 54, {81}, [](ParkRecord& r) { r.ParkTemperatures[1] = 81; }},
          {"ParkTemperatures December", 58, {24}, [](ParkRecord& r) { r.ParkTemperatures[5] = 24; }},
          {"ParkTemperatures January", 59, {12}, [](ParkRecord& r) { r.ParkTemperatures[6] = 12; }},
          {"ParkUnusedText", 60, TextBytes("ABCDE", 5), [](ParkRecord& r) { r.ParkUnusedText = "ABCDE"; }},
      },
      65);
}

// The value is a signed 16-bit number stored low byte first, which makes -2 the bytes FE FF. The
// named fields end at 2 + 10 + 3 + 12 = 27, and the last 3 bytes of the 30 have no row here.
TEST(LeagueFileRecords, LeagueRecordEntryLayout) {
  CheckLayout<LeagueRecordEntry>(
      {
          {"RecordValue", 0, {0xFE, 0xFF}, [](LeagueRecordEntry& r) { r.RecordValue = -2; }},
          {"RecordHolder", 2, TextBytes("Payton", 10), [](LeagueRecordEntry& r) { r.RecordHolder = "Payton"; }},
          {"RecordTeam", 12, TextBytes("CHI", 3), [](LeagueRecordEntry& r) { r.RecordTeam = "CHI"; }},
          {"RecordDate", 15, TextBytes("11/20/1977", 12), [](LeagueRecordEntry& r) { r.RecordDate = "11/20/1977"; }},
      },
      30);
}

// Picks are one byte each, stored team by team with 50 rounds in a row. A pick lies at 7 + (team -
// 1) * 50 + (round - 1), so team 2 round 1 is at 57 and team 192 round 50 at 9606. The done flags
// repeat that shape from 9607. Swapping the two indexes would move the entries and break these
// rows. The note ends at 19500, well short of the record's 30000 bytes.
TEST(LeagueFileRecords, DraftLogRecordLayout) {
  CheckLayout<DraftLogRecord>(
      {
          {"PositionFilter", 0, {20}, [](DraftLogRecord& r) { r.PositionFilter = 20; }},
          {"DraftMode", 1, {2}, [](DraftLogRecord& r) { r.DraftMode = 2; }},
          {"DraftRounds", 2, {7}, [](DraftLogRecord& r) { r.DraftRounds = 7; }},
          {"OrderStyle", 3, {1}, [](DraftLogRecord& r) { r.OrderStyle = 1; }},
          {"PauseMode", 4, {3}, [](DraftLogRecord& r) { r.PauseMode = 3; }},
          {"DraftSetting5", 5, {9}, [](DraftLogRecord& r) { r.DraftSetting5 = 9; }},
          {"DraftSetting6", 6, {8}, [](DraftLogRecord& r) { r.DraftSetting6 = 8; }},
          {"PickTeams team 1 round 1", 7, {12}, [](DraftLogRecord& r) { r.PickTeams[1][1] = 12; }},
          {"PickTeams team 1 round 50", 56, {13}, [](DraftLogRecord& r) { r.PickTeams[1][50] = 13; }},
          {"PickTeams team 2 round 1", 57, {14}, [](DraftLogRecord& r) { r.PickTeams[2][1] = 14; }},
          {"PickTeams team 192 round 50", 9606, {192}, [](DraftLogRecord& r) { r.PickTeams[192][50] = 192; }},
          {"PickDone team 1 round 1", 9607, {1}, [](DraftLogRecord& r) { r.PickDone[1][1] = 1; }},
          {"PickDone team 192 round 50", 19206, {1}, [](DraftLogRecord& r) { r.PickDone[192][50] = 1; }},
          {"GeneralManagerKinds 1", 19207, {1}, [](DraftLogRecord& r) { r.GeneralManagerKinds[1] = 1; }},
          {"GeneralManagerKinds 192", 19398, {1}, [](DraftLogRecord& r) { r.GeneralManagerKinds[192] = 1; }},
          {"DraftLogMarker", 19399, {99}, [](DraftLogRecord& r) { r.DraftLogMarker = 99; }},
          {"DraftLogNote", 19400, TextBytes("note", 100), [](DraftLogRecord& r) { r.DraftLogNote = "note"; }},
      },
      30000);
}

// Text k starts at (k - 1) * 25, which puts the last at 191 * 25 = 4775 and the round text right
// behind it at 4800. That text ends at 4900, leaving 100 bytes of the record.
TEST(LeagueFileRecords, DraftLogTextRecordLayout) {
  CheckLayout<DraftLogTextRecord>(
      {
          {"PickTexts 1", 0, TextBytes("Chicago: Smith QB", 25),
           [](DraftLogTextRecord& r) { r.PickTexts[1] = "Chicago: Smith QB"; }},
          {"PickTexts 192", 4775, TextBytes("Akron: Jones K", 25),
           [](DraftLogTextRecord& r) { r.PickTexts[192] = "Akron: Jones K"; }},
          {"RoundText", 4800, TextBytes("Round 1", 100), [](DraftLogTextRecord& r) { r.RoundText = "Round 1"; }},
      },
      5000);
}

// The member arrays leave room for an entry 0 ahead of member 1, so offsets are a base plus index
// times width. Names start from 51: member 1 is at 51 + 70 = 121 and member 50 at 51 + 3500 =
// 3551. Emails count from 3621 and network addresses, 25 bytes wide, from 7284. Shifting an array
// to start at entry 1 would move everything stored after it.
TEST(LeagueFileRecords, AddressBookRecordLayout) {
  CheckLayout<AddressBookRecord>(
      {
          {"MemberInUse 1", 1, {1}, [](AddressBookRecord& r) { r.MemberInUse[1] = 1; }},
          {"MemberInUse 50", 50, {1}, [](AddressBookRecord& r) { r.MemberInUse[50] = 1; }},
          {"MemberNames 1", 121, TextBytes("Noname", 70), [](AddressBookRecord& r) { r.MemberNames[1] = "Noname"; }},
          {"MemberNames 50", 3551, TextBytes("Last", 70), [](AddressBookRecord& r) { r.MemberNames[50] = "Last"; }},
          {"MemberEmails 1", 3691, TextBytes("a@b.example", 70),
           [](AddressBookRecord& r) { r.MemberEmails[1] = "a@b.example"; }},
          {"MemberAutoReports 50", 7241, {1}, [](AddressBookRecord& r) { r.MemberAutoReports[50] = 1; }},
          {"LeagueStatistician", 7242, {7}, [](AddressBookRecord& r) { r.LeagueStatistician = 7; }},
          {"AddressBookSpare", 7243, {5}, [](AddressBookRecord& r) { r.AddressBookSpare[0] = 5; }},
          {"LeagueName", 7244, TextBytes("Sunday League", 40), [](AddressBookRecord& r) { r.LeagueName = "Sunday League"; }},
          {"MemberInternetAddresses 1", 7309, TextBytes("10.0.0.1", 25),
           [](AddressBookRecord& r) { r.MemberInternetAddresses[1] = "10.0.0.1"; }},
          {"MemberInternetAddresses 50", 8534, TextBytes("10.0.0.50", 25),
           [](AddressBookRecord& r) { r.MemberInternetAddresses[50] = "10.0.0.50"; }},
      },
      30000);
}

}  // namespace
}  // namespace tf
