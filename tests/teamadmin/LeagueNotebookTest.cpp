// The league notebook: the page files' names and format, which page each choice shows and
// writes, and what Exit and View/Print leave on disk.

#include "teamadmin/LeagueNotebook.h"

#include <gtest/gtest.h>

#include "AdminWorld.h"
#include "support/Paths.h"

namespace tf {
namespace {

using test::AdminLeague;

// The fixture builds a league, gives slot 2 a city that sorts ahead of slot 1's, and loads the
// notebook form over it. It leaves Form_Activate to the tests, so a test can put page files on
// disk before the form is activated. Form tests then edit Text1 as a user would, move with
// SelectLine or leave with a button, and compare the page files with the form's state. A page
// number is a team slot, with 0 for the league, while list lines follow city order; LineOf
// therefore finds a line by its text.
class Notebook : public ::testing::Test {
 protected:
  Notebook() : form(*league) {
    league->league.CityNames[2] = "Bayport";  // listed before Harbor City
    form.Form_Load();
  }
  std::string Page(int page) const { return NotebookPagePath(*league, page); }
  std::string Folder() const { return league->program.LeagueFolder; }
  int LineOf(const std::string& city) const {
    for (std::size_t i = 0; i < form.TeamList.Items.size(); ++i)
      if (form.TeamList.Items[i] == city) return static_cast<int>(i);
    // The tests hand this result straight to SelectLine, so they may ask only for cities that the
    // list holds.
    return -1;
  }
  AdminLeague league;
  LeagueNotebookForm form;
};

TEST_F(Notebook, PagesAreNamedAfterTheLeagueAndEachSlotsCity) {
  EXPECT_EQ(Page(0), Folder() + "Notes LEAGUE.TXT");
  EXPECT_EQ(Page(1), Folder() + "Notes Harbor City.TXT");
  // Two slots of one city share their page.
  league->league.CityNames[3] = "Harbor City    ";
  // Slot 3's name ends in blank padding that must not reach the file name, or the two slots would
  // get separate pages.
  EXPECT_EQ(Page(3), Page(1));
  // A city that would lead out of the league folder names the page after the slot.
  league->league.CityNames[3] = "../Elsewhere";
  EXPECT_EQ(Page(3), Folder() + "Notes Team 3.TXT");
  // The league page keeps the spelling a league from elsewhere gave it.
  AdminLeague::PutText(Folder(), "NOTES LEAGUE.TXT", "\"old\"\r\n");
  // On a file system that tells letter case apart, going back to the default spelling would miss
  // the existing page and start a second one.
  EXPECT_EQ(Page(0), Folder() + "NOTES LEAGUE.TXT");
  EXPECT_EQ(ReadNotebookPage(Page(0)), "old");
}

struct ReadCase {
  // Becomes the last part of the generated test's name, so it must be unique and use only letters,
  // digits and underscores.
  const char* name;
  std::string bytes;
  std::string text;
};

class NotebookRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NotebookRead, TakesTheTextBetweenTheQuotesWithoutTrailingBlanks) {
  AdminLeague league;
  const std::string path = league->program.LeagueFolder + "Notes LEAGUE.TXT";
  AdminLeague::PutText(league->program.LeagueFolder, "Notes LEAGUE.TXT", GetParam().bytes);
  EXPECT_EQ(ReadNotebookPage(path), GetParam().text);
}

// The first two rows pin the length limit: three bytes read as empty even with a letter between
// the quotes, while four bytes give both letters. Trimming works from the right only and covers
// line ends as well as blanks. In the last row the text runs on to the final quote, not to the
// next one.
INSTANTIATE_TEST_SUITE_P(
    Pages, NotebookRead,
    ::testing::Values(ReadCase{"ThreeBytesAreEmpty", "\"a\"", ""}, ReadCase{"FourBytesHoldOne", "\"ab\"", "ab"},
                      ReadCase{"TwoLines", "\"one\r\ntwo\"\r\n", "one\r\ntwo"},
                      ReadCase{"TrailingBlanksAndLines", "\"note  \r\n\r\n \"\r\n", "note"},
                      ReadCase{"LeadingBlanksStay", "\"  indented\"\r\n", "  indented"},
                      ReadCase{"AQuoteInsideIsKept", "\"a \"quoted\" word\"\r\n", "a \"quoted\" word"}),
    [](const auto& item) { return std::string(item.param.name); });

TEST(NotebookWrite, StoresTheTextInQuotesWithoutTrailingBlanks) {
  AdminLeague league;
  const std::string path = league->program.LeagueFolder + "Notes LEAGUE.TXT";
  WriteNotebookPage(path, "first\r\nsecond  \r\n\r\n");
  EXPECT_EQ(AdminLeague::Read(path), "\"first\r\nsecond\"\r\n");
  WriteNotebookPage(path, "");
  EXPECT_EQ(AdminLeague::Read(path), "\"\"\r\n");
  // The file is four bytes long, two quotes and a line end, so it is not short enough to be empty
  // by length alone; the result is empty because nothing stands between the quotes.
  EXPECT_EQ(ReadNotebookPage(path), "");
  WriteNotebookPage(path, "say \"hi\"");
  EXPECT_EQ(ReadNotebookPage(path), "say \"hi\"");
}

TEST_F(Notebook, ListsTheLeagueThenTheTeamsByCity) {
  AdminLeague::PutText(Folder(), "Notes LEAGUE.TXT", "\"League rules\"\r\n");
  form.Form_Activate();
  EXPECT_EQ(form.TeamList.Items, (std::vector<std::string>{"League Notes", "Bayport", "Harbor City", "Red Mesa"}));
  EXPECT_EQ(form.LinePages, (std::vector<int>{0, 2, 1, 3}));
  EXPECT_EQ(form.TeamList.ListIndex, 0);
  EXPECT_EQ(form.CurrentPage, 0);
  EXPECT_EQ(form.Text1.Caption, "League rules");
}

TEST_F(Notebook, ChoosingAPageWritesTheShownOneUnlessItIsEmpty) {
  form.Form_Activate();
  form.Text1.Caption = "League text";
  form.SelectLine(LineOf("Harbor City"));
  EXPECT_EQ(form.CurrentPage, 1);
  EXPECT_EQ(AdminLeague::Read(Page(0)), "\"League text\"\r\n");
  // Page 1 has no file yet, and such a page is shown as empty text.
  EXPECT_EQ(form.Text1.Caption, "");
  form.Text1.Caption = "Gulls notes";
  form.SelectLine(LineOf("Red Mesa"));
  EXPECT_EQ(AdminLeague::Read(Page(1)), "\"Gulls notes\"\r\n");
  // Emptying a page and choosing another keeps the old text on disk.
  form.SelectLine(LineOf("Harbor City"));
  EXPECT_EQ(form.Text1.Caption, "Gulls notes");
  // Blanks alone count as empty, so leaving page 1 writes nothing over its file.
  form.Text1.Caption = "   ";
  form.SelectLine(0);
  EXPECT_EQ(ReadNotebookPage(Page(1)), "Gulls notes");
  EXPECT_EQ(form.Text1.Caption, "League text");
}

TEST_F(Notebook, ExitStoresThePageEvenEmptyAndTheNextOpeningShowsTheLeague) {
  form.Form_Activate();
  form.SelectLine(LineOf("Harbor City"));
  form.Text1.Caption = "Keep me";
  form.Command1_Click();
  EXPECT_FALSE(form.Visible);
  EXPECT_FALSE(form.Loaded);
  EXPECT_EQ(ReadNotebookPage(Page(1)), "Keep me");
  form.Visible = true;
  form.Form_Activate();
  // Page 1 was on show at the exit, yet activation starts from the league page again.
  EXPECT_EQ(form.CurrentPage, 0);
  EXPECT_EQ(form.Text1.Caption, "");
  form.SelectLine(LineOf("Harbor City"));
  // Unlike a change of page, Exit writes empty text too, so this replaces the stored "Keep me".
  form.Text1.Caption.clear();
  form.Command1_Click();
  EXPECT_EQ(AdminLeague::Read(Page(1)), "\"\"\r\n");
}

TEST_F(Notebook, ViewPrintShowsTheUnsavedTextWithoutStoringIt) {
  form.Form_Activate();
  form.SelectLine(LineOf("Red Mesa"));
  form.Text1.Caption = "line one\r\nline two";
  form.ViewPrintCommand_Click();
  const std::string report = Folder() + "TEMPKVX.TXT";
  // The report is the plain text with a line end added, without the quotes that a page file has.
  EXPECT_EQ(AdminLeague::Read(report), "line one\r\nline two\r\n");
  EXPECT_EQ(league->windows.ShellOpenTarget, report);
  auto& shell = league->services.HeadlessShell;
  EXPECT_EQ(shell.Opened, (std::vector<std::string>{report}));
  EXPECT_EQ(league->services.HeadlessReports.Shown, 0);
  EXPECT_FALSE(FileExists(Page(3)));
  // A desktop with no program for the text: the program's report viewer shows it.
  shell.Result = 0;
  form.ViewPrintCommand_Click();
  // The shell is tried again before the viewer, so there are two attempts to open the report but
  // only one showing in the viewer.
  EXPECT_EQ(shell.Opened.size(), 2u);
  EXPECT_EQ(league->services.HeadlessReports.Shown, 1);
  EXPECT_EQ(league->services.HeadlessReports.LastKind, "");
}

}  // namespace
}  // namespace tf
