/*
 * Checks the trip of a schedule out to CSV text and back, first through plain functions and then
 * through the import window. CheckScheduleImport takes the text and returns a verdict with the
 * parsed games, which ReplaceScheduleWithImport then puts into the world. The window tests share a
 * fixture that saves a two-game schedule, remembers the file bytes and works the form through its
 * event handlers. Answers must be queued on the scripted prompter before the click that asks for
 * them. Games are compared as week, visitor slot and home slot.
 */
#include "season/ScheduleCsv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Schedule.h"
#include "season/ScheduleMenu.h"
#include "season/ScheduleWorld.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::GameRow;
using test::ScheduleWorld;

// The slots have a gap, so a team's slot can't pass for its place in the list: New York is fourth
// here but must come back as 9. Slot 10 has a comma in its name for the quoting and splitting
// cases.
ScheduleWorld Cities() {
  return ScheduleWorld({{1, "Boston"}, {2, "Chicago"}, {3, "Denver"}, {9, "New York"}, {10, "Washington, DC"}});
}

// The grid as the CSV window writes it: the cells of a row joined by commas, one line a row.
std::string CsvText(const CsvExportGrid& grid) {
  // Cells are joined as they are, without quotes, so tests using this helper keep to cities
  // without a comma; Washington, DC would read back as two items.
  std::string text;
  for (long r = 0; r < grid.Grid.Rows(); ++r) {
    for (long c = 0; c < grid.Grid.Cols(); ++c) text += (c ? "," : "") + grid.Grid.Cell(r, c);
    text += "\r\n";
  }
  return text;
}

struct CsvGame {
  int Week;
  int Visitor;
  int Home;
  bool operator==(const CsvGame&) const = default;
};

std::vector<CsvGame> Games(const std::vector<ImportedGame>& games) {
  std::vector<CsvGame> out;
  for (const ImportedGame& g : games) out.push_back({g.Week, g.VisitorTeam, g.HomeTeam});
  return out;
}

// Game numbers start at 1. Status is not looked at, so a game marked removed would still be listed
// here.
std::vector<CsvGame> ScheduleGames(const World& w) {
  std::vector<CsvGame> out;
  for (long g = 1; g <= w.league.SkedGameCount; ++g) {
    const ScheduleGameRecord& game = w.league.Schedule[g];
    out.push_back({game.Week, game.VisitorTeam, game.HomeTeam});
  }
  return out;
}

// Games 2 and 4, marked E and D, drop out. The remaining rows read weeks 3, 2, 1, which shows that
// they follow game numbers and are not sorted by week.
TEST(ScheduleExport, RowsOfTheGamesInGameOrderWithoutRemovedOnes) {
  auto w = Cities();
  w.AddAll({{"P", 3, 1, 2, 1, "7-3"}, {"E", 1, 2, 3}, {"N", 2, 3, 9}, {"D", 1, 9, 1}, {"U", 1, 9, 2}});
  // Blanks before a stored name must not reach the file; both rows with slot 9 expect plain New
  // York.
  w->league.CityNames[9] = "  New York";
  const CsvExportGrid grid = ScheduleExportGrid(*w);
  EXPECT_EQ(grid.ColumnTwips, (std::vector<long>{1000, 1000, 1000}));
  EXPECT_EQ(CsvText(grid), "3,Boston,Chicago\r\n2,Denver,New York\r\n1,New York,Chicago\r\n");
}

// An exported schedule comes back as the same games, grouped by week, all unplayed with
// computer coaches and no scores or days.
TEST(ScheduleImport, ExportedScheduleReimportsGroupedByWeek) {
  // Game 1 gets a score, a day and a human coach because the CSV has no column for them. If they
  // started out blank, the checks at the end could not show that an import resets them.
  auto w = Cities();
  w.AddAll({{"P", 3, 1, 2, 4, "7-3"}, {"E", 1, 2, 3}, {"N", 2, 3, 9, 6}, {"U", 1, 9, 2, 7}});
  w->league.Schedule[1].HomeCoach = "H";
  const std::string text = CsvText(ScheduleExportGrid(*w));
  const ScheduleImportCheck check = CheckScheduleImport(*w, text);
  ASSERT_TRUE(check.Ok) << check.Message;
  ASSERT_TRUE(ReplaceScheduleWithImport(*w, check.Games));

  EXPECT_EQ(ScheduleGames(*w), (std::vector<CsvGame>{{1, 9, 2}, {2, 3, 9}, {3, 1, 2}}));
  for (long g = 1; g <= w->league.SkedGameCount; ++g) {
    const ScheduleGameRecord& game = w->league.Schedule[g];
    EXPECT_EQ(game.Status.Get(), "U");
    EXPECT_EQ(game.VisitorCoach.Get() + game.HomeCoach.Get(), "CC");
    EXPECT_EQ(game.ScoreText.Get(), "");
    EXPECT_EQ(game.Weekday, 0);
  }
}

// Items are read as one stream in groups of three, so line breaks inside a game don't matter. The
// split case has lines of one, three, one and one items, which make two games, and mixes LF, CR
// and CRLF endings. Weeks are rounded before the range check: 50.4 becomes 50 and passes although
// it is above the limit.
TEST(ScheduleImport, ReadsItemsHoweverTheyAreSpreadOverLines) {
  struct Case {
    const char* Name;
    const char* Text;
    std::vector<CsvGame> Games;
  };
  const Case cases[] = {
      {"one game a line", "1,Boston,Chicago\r\n2,Denver,Boston\r\n", {{1, 1, 2}, {2, 3, 1}}},
      {"six items on a line", "1,Boston,Chicago,2,Denver,Boston", {{1, 1, 2}, {2, 3, 1}}},
      {"split over lines", "1\nBoston,Chicago,2\rDenver\r\nBoston\r\n\r\n", {{1, 1, 2}, {2, 3, 1}}},
      {"case and blanks", "  4 ,  bOSTON  ,chicago \r\n", {{4, 1, 2}}},
      {"quoted items", "\"5\",\"Washington, DC\",\"New York\"\r\n", {{5, 10, 9}}},
      {"weeks round to whole numbers", "1.4,Boston,Chicago\r\n49.5,Boston,Chicago\r\n50.4,Boston,Chicago",
       {{1, 1, 2}, {50, 1, 2}, {50, 1, 2}}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    auto w = Cities();
    const ScheduleImportCheck check = CheckScheduleImport(*w, c.Text);
    ASSERT_TRUE(check.Ok) << c.Name << ": " << check.Message;
    EXPECT_EQ(Games(check.Games), c.Games) << c.Name;
  }
}

// Case and outer blanks are ignored, so slots 3, 6 and 7 are all Boston. The answer is 7 although
// slot 6 is listed last, so the slot number decides and not the order of entry. An empty name or a
// mere prefix gives 0, meaning no team.
TEST(ScheduleImport, TheHighestSlotOfARepeatedCityWins) {
  ScheduleWorld w({{3, "Boston"}, {7, "BOSTON"}, {5, "Chicago"}, {6, "boston "}});
  EXPECT_EQ(FindTeamByCityName(*w, " Boston"), 7);
  EXPECT_EQ(FindTeamByCityName(*w, ""), 0);
  EXPECT_EQ(FindTeamByCityName(*w, "Bost"), 0);
}

TEST(ScheduleImport, RefusesABadFileNamingTheLineAtFault) {
  struct Case {
    const char* Name;
    std::string Text;
    const char* Message;
    const char* Title;
  };
  // One valid row more than the limit, so the count is the sole reason for refusal. The expected
  // message spells out 5001 and 5000 and must change along with MaxScheduleGames.
  std::string tooMany;
  for (int g = 1; g <= League::MaxScheduleGames + 1; ++g) tooMany += "1,Boston,Chicago\r\n";
  const Case cases[] = {
      {"more games than a schedule holds", tooMany, "This file holds 5001 games; a schedule holds at most 5000.",
       "Import CSV Schedule"},
      {"a city with a comma splits",
       "1,Boston,Chicago\r\n2,Washington, DC,Boston\r\n",
       "This file is not in the proper format!\r\nLine 2 holds 4 items; each game takes three: Week, Visitor, Home.",
       "This file is not in the proper format!"},
      {"a missing item",
       "1,Boston,Chicago\r\n2,Boston\r\n3,Denver,Chicago\r\n",
       "This file is not in the proper format!\r\nLine 2 holds 2 items; each game takes three: Week, Visitor, Home.",
       "This file is not in the proper format!"},
      {"unknown visitor", "1,Boston,Chicago\r\n2,Nowhere,Boston\r\n",
       "Invalid Team: Nowhere\r\nLine 2 of the file.", "Import CSV Schedule"},
      {"unknown home over lines", "1,Boston\r\nAtlantis\r\n",
       "Invalid Team: Atlantis\r\nLine 2 of the file.", "Import CSV Schedule"},
      {"blank team", "1,,Boston\r\n", "Invalid Team: \r\nLine 1 of the file.", "Import CSV Schedule"},
      {"same team twice", "1,Boston,Chicago\r\n3,Denver,denver\r\n",
       "Home and Visiting teams must be different!\r\nLine 2 of the file.", "Import CSV Schedule"},
      {"week 0", "0,Boston,Chicago\r\n", "Invalid Week: 0\r\nLine 1: weeks run from 1 to 50.", "Import CSV Schedule"},
      {"week 51", "1,Boston,Chicago\r\n51,Boston,Chicago\r\n", "Invalid Week: 51\r\nLine 2: weeks run from 1 to 50.",
       "Import CSV Schedule"},
      {"week past a byte", "300,Boston,Chicago\r\n", "Invalid Week: 300\r\nLine 1: weeks run from 1 to 50.",
       "Import CSV Schedule"},
      {"negative week", "-1,Boston,Chicago\r\n", "Invalid Week: -1\r\nLine 1: weeks run from 1 to 50.",
       "Import CSV Schedule"},
      {"week not a number", "Week,Visitor,Home\r\n1,Boston,Chicago\r\n",
       "Invalid Week: Week\r\nLine 1: weeks run from 1 to 50.", "Import CSV Schedule"},
      {"week with trailing text", "3rd,Boston,Chicago\r\n", "Invalid Week: 3rd\r\nLine 1: weeks run from 1 to 50.",
       "Import CSV Schedule"},
  };
  for (const Case& c : cases) {
    auto w = Cities();
    const ScheduleImportCheck check = CheckScheduleImport(*w, c.Text);
    EXPECT_FALSE(check.Ok) << c.Name;
    EXPECT_TRUE(check.Games.empty()) << c.Name;
    EXPECT_EQ(check.Message, c.Message) << c.Name;
    EXPECT_EQ(check.Title, c.Title) << c.Name;
  }
}

// ---- the import window ----

class ImportWindow : public ::testing::Test {
 protected:
  // The schedule is saved and reloaded before the snapshots are taken, so memory and both files
  // agree at the start of a test.
  ImportWindow() : w(Cities()), form(*w) {
    w.AddAll({{"P", 1, 1, 2, 1, "7-3"}, {"U", 2, 2, 3}});
    SaveSchedule(*w);
    LoadSchedule(*w);
    skedBefore = Bytes("SKED");
    sked2Before = Bytes("SKED2");
    form.Form_Load();
    form.Form_Activate();
  }
  std::vector<std::uint8_t> Bytes(const char* name) const { return ReadWholeFile(w.LeaguePath(name)); }
  void WriteCsv(const std::string& text) const { ReplaceFile(w.LeaguePath("games.csv"), std::string_view(text)); }
  // Memory and files are checked separately, since a refused import could spoil one and leave the
  // other intact.
  void ExpectScheduleUnchanged() const {
    EXPECT_EQ(ScheduleGames(*w), (std::vector<CsvGame>{{1, 1, 2}, {2, 2, 3}}));
    EXPECT_EQ(Bytes("SKED"), skedBefore);
    EXPECT_EQ(Bytes("SKED2"), sked2Before);
  }

  // Must stay ahead of the form: members are built in declaration order, and the form is
  // constructed from this world.
  ScheduleWorld w;
  ImportScheduleForm form;
  std::vector<std::uint8_t> skedBefore, sked2Before;
};

TEST_F(ImportWindow, ImportReplacesTheScheduleOnDiskAndInMemory) {
  EXPECT_EQ(form.FolderPath, w->program.LeagueFolder);
  // Week 60 would be refused, so the import below succeeds only if the second write fully replaces
  // this text.
  WriteCsv("2,Denver,Boston\r\n1,Chicago,New York\r\n60,Boston,Chicago\r\n");
  WriteCsv("2,Denver,Boston\r\n1,Chicago,New York\r\n2,New York,Chicago\r\n");
  form.FileName = "games.csv";
  w.Prompt().Expect(MsgYes);
  form.IMPORTCommand_Click();

  const auto& shown = w.Prompt().Shown();
  ASSERT_EQ(shown.size(), 2u);
  const std::string question = "Import games.csv from " + w->program.LeagueFolder.substr(0, w->program.LeagueFolder.size() - 1) + "?";
  EXPECT_EQ(shown[0].Text, question);
  EXPECT_EQ(shown[0].Title, question);
  EXPECT_EQ(shown[1].Text, "Imported 3 games!");
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(w->report.WorkFilePath, w.LeaguePath("games.csv"));

  // Chicago against New York in week 1 is {1, 2, 9}. It moves ahead of the two week 2 games, which
  // keep their order from the file.
  EXPECT_EQ(ScheduleGames(*w), (std::vector<CsvGame>{{1, 2, 9}, {2, 3, 1}, {2, 9, 2}}));
  // With the tables emptied first, the games compared next must have come from disk.
  ClearScheduleTables(w->league);
  LoadSchedule(*w);
  EXPECT_EQ(ScheduleGames(*w), (std::vector<CsvGame>{{1, 2, 9}, {2, 3, 1}, {2, 9, 2}}));
  for (long g = 1; g <= 3; ++g) {
    EXPECT_EQ(w->league.Schedule[g].Status.Get(), "U");
    EXPECT_EQ(w->league.ScheduleCompanions[g].StarLine.Get(), "");
  }
}

// The question comes before the file is judged: a missing or faulty file needs a Yes first, while
// an empty file name is turned down without a question. An empty LastBox means that the question
// was the last box shown.
TEST_F(ImportWindow, NothingChangesUnlessAGoodFileIsConfirmed) {
  struct Case {
    const char* Name;
    const char* File;
    const char* Text;
    std::vector<int> Answers;
    std::string LastBox;
  };
  const Case cases[] = {
      {"answered no", "games.csv", "1,Denver,Boston\r\n", {MsgNo}, ""},
      {"no file selected", "", "", {}, "Please select a file to import!"},
      {"missing file", "other.csv", "", {MsgYes}, "Can't find " + w.LeaguePath("other.csv") + "!"},
      {"bad team", "games.csv", "1,Denver,Boston\r\n2,Gotham,Boston\r\n", {MsgYes}, "Invalid Team: Gotham\r\nLine 2 of the file."},
      {"bad count", "games.csv", "1,Denver", {MsgYes}, "This file is not in the proper format!\r\nLine 1 holds 2 items; each game takes three: Week, Visitor, Home."},
  };
  for (const Case& c : cases) {
    WriteCsv(c.Text);
    form.FileName = c.File;
    form.Visible = true;
    for (int answer : c.Answers) w.Prompt().Expect(answer);
    // Boxes from earlier cases stay in the list, so the increase is what counts.
    const std::size_t before = w.Prompt().Shown().size();
    form.IMPORTCommand_Click();
    if (c.LastBox.empty()) {
      EXPECT_EQ(w.Prompt().Shown().size(), before + 1) << c.Name;
    } else {
      EXPECT_EQ(w.Prompt().Shown().back().Text, c.LastBox) << c.Name;
    }
    EXPECT_TRUE(form.Visible) << c.Name;
    ExpectScheduleUnchanged();
  }
}

// Cancelling goes back to the saved schedule. The imported game survives because the import has
// already written it to disk; a change in memory alone would be lost and the two fixture games
// would return.
TEST_F(ImportWindow, ScheduleWindowCommandsAfterAnImportKeepTheImportedSchedule) {
  WriteCsv("4,Denver,Boston\r\n");
  form.FileName = "games.csv";
  w.Prompt().Expect(MsgYes);
  form.IMPORTCommand_Click();
  ScheduleMenuForm menu(*w);
  menu.CANCELSKED_Click();
  EXPECT_EQ(ScheduleGames(*w), (std::vector<CsvGame>{{4, 3, 1}}));
}

TEST_F(ImportWindow, TheListsShowTheFoldersScheduleFiles) {
  EXPECT_EQ(form.Caption, "Import CSV Schedule");
  const std::pair<const Control*, const char*> captions[] = {
      {&form.ImportCommand, "Import"}, {&form.SaveCommand, "Save"}, {&form.CancelCommand, "Cancel"},
      {&form.Label2, "Required File Format:"}, {&form.Label1, "Week, Visitor, Home"},
      {&form.Label4, "File Format Notes:"},
      {&form.Label3, "Note: Team name must be the full city name used in your game folder."}};
  for (const auto& [control, caption] : captions) EXPECT_EQ(control->Caption, caption);
  // A folder of the league folder: the file list shows its "*.csv*" and "*.txt*" files.
  const std::string sub = JoinPath(w->program.LeagueFolder, "schedules");
  ASSERT_TRUE(CreateFolderQuietly(sub));
  for (const char* name : {"week one.CSV", "notes.txt", "games.csv.bak", "SKED", "picture.jpg"})
    ReplaceFile(JoinPath(sub, name), std::string_view("1,Denver,Boston\r\n"));
  ASSERT_TRUE(form.Dir1.Enter("schedules"));
  EXPECT_EQ(form.FolderPath, WithTrailingSep(sub));
  EXPECT_EQ(form.File1.Items, (std::vector<std::string>{"games.csv.bak", "notes.txt", "week one.CSV"}));
  EXPECT_EQ(form.FileName, "");
  // List positions count from 0, so 2 is the third entry.
  form.File1_Click(2);
  EXPECT_EQ(form.FileName, "week one.CSV");
  w.Prompt().Expect(MsgYes);
  form.IMPORTCommand_Click();
  EXPECT_EQ(w.Prompt().Shown().back().Text, "Imported 1 games!");
  EXPECT_EQ(ScheduleGames(*w), (std::vector<CsvGame>{{1, 3, 1}}));

  // Each activation goes back to the league folder.
  form.Form_Activate();
  EXPECT_EQ(form.FolderPath, w->program.LeagueFolder);
  EXPECT_EQ(form.FileName, "");
}

TEST_F(ImportWindow, ADriveThatCannotBeShownBeepsAndReturnsToTheProgramsDrive) {
  ASSERT_FALSE(form.DriveFolders.empty());
  const int programDrive = form.Drive1.ListIndex;
  // DriveFolders and Drive1.Items run in parallel, so the false drive goes into both and its index
  // is valid in either list.
  form.DriveFolders.push_back("/no/such/drive");
  form.Drive1.Items.push_back("/no/such/drive");
  form.Drive1_Change(static_cast<int>(form.DriveFolders.size()) - 1);
  EXPECT_EQ(w->services.Prompt->Beeps, 1);
  EXPECT_EQ(form.Drive1.ListIndex, programDrive);
  EXPECT_EQ(form.FolderPath, w->program.LeagueFolder);
}

TEST_F(ImportWindow, TheScheduleWindowOpensTheImportAndShowsTheImportedSchedule) {
  ScheduleMenuForm menu(*w);
  w->scratch.CurrentWeek = 1;
  // Draws the fixture's game, Boston at Chicago, first. The final checks expect other names in
  // both columns, so they pass only after a redraw.
  menu.Form_Activate();
  WindowRegistry& windows = w->services.Windows;
  windows.Register(FormId::FBImportCSVSchedule, [this](World&) {
    WriteCsv("1,Denver,Boston\r\n");
    form.Form_Activate();
    form.FileName = "games.csv";
    w.Prompt().Expect(MsgYes);
    form.IMPORTCommand_Click();
  });
  // The schedule window shown through the registry, as the main window opens it: its skin
  // leaves its activation, and the import's menu item runs as one of its events.
  WindowEvents events;
  events.Activate = [&menu] { menu.Form_Activate(); };
  // The activation is set before the menu command runs, because that command opens the import
  // window, and the redraw is due when that window closes. The lambdas refer to the local menu and
  // events, so Open must be called while both exist.
  windows.Register(FormId::SCHEDULEMENU, [&](World&) {
    windows.SetActivation(FormId::SCHEDULEMENU, [&events] { events.ActivateAgain(); });
    events.Run([&menu] { menu.ImportScheduleMenu_Click(); });
  });
  windows.Open(*w, FormId::SCHEDULEMENU);
  EXPECT_EQ(windows.Opened, (std::vector<FormId>{FormId::SCHEDULEMENU, FormId::FBImportCSVSchedule}));
  // The window's activation after the import window's close has drawn the imported week.
  EXPECT_EQ(Trim(menu.SkedGrid.Cell(1, kVisitorColumn)), "Denver");
  EXPECT_EQ(Trim(menu.SkedGrid.Cell(1, kHomeColumn)), "Boston");
}

}  // namespace
}  // namespace tf
