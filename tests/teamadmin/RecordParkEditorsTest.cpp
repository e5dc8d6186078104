// The record editor's fields and lists and the two record books it edits; the park editor's
// list order, its edits, and the parks added, saved and cancelled.

#include "teamadmin/RecordAndParkEditors.h"

#include <gtest/gtest.h>

#include "AdminWorld.h"
#include "data/LeagueRecords.h"
#include "data/Parks.h"

namespace tf {
namespace {

using test::AdminLeague;

// Typed text becomes a whole number through its leading digits, and text without any gives 0.
// Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and 40000 stops at 32767, the
// top of a signed 16-bit field. The second half types into row 2 and reads the result back from
// the file.
TEST(RecordEditor, StoresEachTypedFieldAsItsRecordHoldsIt) {
  struct Case {
    const char* typed;
    int stored;
  };
  for (const Case& c : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"12abc", 12}, Case{"", 0}, Case{"abc", 0},
                        Case{"-7", -7}, Case{"40000", 32767}}) {
    EXPECT_EQ(TypedRecordValue(c.typed), c.stored) << c.typed;
  }
  AdminLeague league(2);
  World& w = *league;
  w.league.RecordsFolder = w.program.LeagueFolder;
  RecordEditorForm form(w);
  form.Form_Load();
  form.Form_Activate();
  form.HOLDERText[2].Caption = "Abcdefghijklmn";
  form.HOLDERText_Change(2);
  form.ABBREVText[2].Caption = "ABCD";
  form.AbbrevText_Change(2);
  form.STATText[2].Caption = "3.5";
  form.STATText_Change(2);
  // Command4 saves. The records are loaded again before the checks, so these see what the file
  // holds, with the holder cut to 10 characters and the team to 3.
  form.Command4_Click();
  LoadRecords(w);
  // The first index is the row on the form, the second the record number; after activation record
  // 1 is the one being edited.
  const LeagueRecordEntry& e = w.league.RecordsTable[2][1];
  EXPECT_EQ(e.RecordHolder.Raw(), "Abcdefghij");
  EXPECT_EQ(e.RecordTeam.Raw(), "ABC");
  EXPECT_EQ(e.RecordValue, 4);
}

TEST(RecordEditor, ListsNamedRecordsWithTheirKindAndShowsTheChosenOne) {
  AdminLeague league(2);
  World& w = *league;
  w.league.RecordsFolder = w.program.LeagueFolder;
  RecordEditorForm form(w);
  form.Form_Load();
  form.Form_Activate();
  // The lines below use LineRecords[0], so an empty list has to end the test here.
  ASSERT_FALSE(form.LineRecords.empty());
  for (std::size_t line = 0; line < form.LineRecords.size(); ++line) {
    // Records without a category name are left out of the list, so a line number is not a record
    // number and has to go through LineRecords.
    const int record = form.LineRecords[line];
    EXPECT_FALSE(Trim(w.league.RecordCategoryNames[record]).empty());
    // Records 101 to 200 and those above 300 are season records, the others game records: 100 is a
    // game record, 101 a season one, 300 a game one again.
    const bool season = (record > 100 && record <= 200) || record > 300;
    EXPECT_EQ(form.RecordList.Items[line], Trim(w.league.RecordCategoryNames[record]) + (season ? "/Season" : "/Game"));
  }
  // Changed after the list was filled; the click must read the table afresh to show 31.
  w.league.RecordsTable[1][form.LineRecords[0]].RecordValue = 31;
  w.league.RecordsTable[1][form.LineRecords[0]].RecordHolder = "Holder";
  form.RecordList.ListIndex = 0;
  form.RecordList_Click();
  EXPECT_EQ(form.STATText[1].Caption, "31");
  EXPECT_EQ(form.HOLDERText[1].Caption, "Holder");
  EXPECT_NE(form.Frame1.Caption.find("/"), std::string::npos);
}

// RecordsFolder decides which book is loaded and saved. The league's book is written first and its
// bytes kept, then the folder is switched before the form is built, so a save that went to the
// wrong book would show as a changed byte.
TEST(RecordEditor, TheAllTimeBookAndTheLeaguesAreEditedApart) {
  AdminLeague league(2);
  World& w = *league;
  w.league.RecordsFolder = w.program.LeagueFolder;
  LoadRecords(w);
  SaveRecords(w);
  const std::vector<std::uint8_t> leagueBook = ReadWholeFile(InLeagueFolder(w, kRecordsFileName));
  w.league.RecordsFolder = AllTimeRecordsFolder(w);
  RecordEditorForm form(w);
  form.Form_Load();
  form.Form_Activate();
  form.STATText[1].Caption = "99";
  form.STATText_Change(1);
  form.Command4_Click();
  EXPECT_EQ(ReadWholeFile(InLeagueFolder(w, kRecordsFileName)), leagueBook);
  LoadRecords(w);
  EXPECT_EQ(w.league.RecordsTable[1][1].RecordValue, 99);
  // Cancel drops the edits since the last save.
  form.Form_Activate();
  form.STATText[1].Caption = "5";
  form.STATText_Change(1);
  // Command3 cancels here, while in the park editor the same name adds a park. Loading again
  // yields 99, so the typed 5 never reached the file.
  form.Command3_Click();
  LoadRecords(w);
  EXPECT_EQ(w.league.RecordsTable[1][1].RecordValue, 99);
}

// Four parks, numbered out of name order, one of them nameless and one without a surface. They are
// saved and loaded again before the form opens, so table and file agree when a test starts.
class ParkEditor : public ::testing::Test {
 protected:
  ParkEditor() : league(2), form(*league) {
    Program& p = league->program;
    p.ParkCount = 4;
    const char* names[] = {"Neutral Park", "Zephyr Field", "", "Anchor Stadium"};
    for (int i = 1; i <= 4; ++i) {
      p.Parks[i] = ParkRecord{};
      p.Parks[i].ParkName = names[i - 1];
      p.Parks[i].ParkCity = "Town " + std::to_string(i);
      p.Parks[i].ParkSurface = i == 2 ? 0 : 3;
    }
    ReturnToProgramFolder(*league);
    SaveParks(*league);
    LoadParks(*league);
    form.Form_Load();
    form.Form_Activate();
  }
  AdminLeague league;
  ParkEditorForm form;
};

TEST_F(ParkEditor, ListsTheNeutralParkFirstThenEveryParkByName) {
  EXPECT_EQ(form.ParkOrder, (std::vector<int>{1, 3, 4, 1, 2}));
  // The first line shows Anycity in place of the stored city, Town 1.
  EXPECT_EQ(form.PARKLIST.Items[0], "Neutral Park Anycity");
  EXPECT_EQ(form.PARKLIST.Items[2], "Anchor Stadium Town 4");
  form.PARKLIST.ListIndex = 4;
  form.PARKLIST_Click();
  EXPECT_EQ(form.CurrentPark, 2);
  EXPECT_EQ(form.SurfaceList.ListIndex, -1);  // surface 0: none chosen
  form.SurfaceList.ListIndex = 1;
  form.SurfaceList_Click();
  EXPECT_EQ(league->program.Parks[2].ParkSurface, 2);
}

TEST_F(ParkEditor, BarsWriteTheirLabelsAndStoreOnLeaving) {
  form.PARKLIST.ListIndex = 2;
  form.PARKLIST_Click();
  form.WINDSCROLL.Value = 5;
  form.WINDSCROLL_Change();
  EXPECT_EQ(form.WINDLABEL.Caption, "Wind: 5");
  // Moving the wind bar changes only the label; the park gets the value when the bar loses focus.
  // A temperature bar differs and stores at once on the change.
  EXPECT_NE(league->program.Parks[4].ParkWind, 5);
  form.WINDSCROLL_LostFocus();
  EXPECT_EQ(league->program.Parks[4].ParkWind, 5);
  form.TemperatureScroll[6].Value = 12;
  form.TemperatureScroll_Change(6);
  // The twelve months start with August as 1, so 6 is January.
  EXPECT_EQ(form.TemperatureLabel[6].Caption, "Jan: 12");
  EXPECT_EQ(league->program.Parks[4].ParkTemperatures[6], 12);
}

TEST_F(ParkEditor, AnAddedParkIsKeptBySaveAndDroppedByCancel) {
  form.Command3_Click();
  EXPECT_EQ(form.CurrentPark, 5);
  EXPECT_EQ(form.STADIUMTEXT.Caption, "Noname");
  EXPECT_EQ(form.TemperatureLabel[1].Caption, "Aug: 82");
  // Command2 cancels and the count falls back to 4, so the next added park is number 5 again.
  form.Command2_Click();
  EXPECT_EQ(league->program.ParkCount, 4);
  form.Form_Activate();
  form.Command3_Click();
  // No change handler is called after the typing, so the save itself has to take the name from the
  // text box.
  form.STADIUMTEXT.Caption = "New Bowl";
  form.Command1_Click();
  EXPECT_EQ(league->program.ParkCount, 5);
  EXPECT_EQ(league->program.Parks[5].ParkName.Get(), "New Bowl");
}

}  // namespace
}  // namespace tf
