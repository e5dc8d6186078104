// The CSV export: the file's bytes for a grid (hidden columns, cells holding a comma quoted
// whole, value and salary columns as whole numbers, the formula guard on every field), the
// encyclopedia's rows under their heading, and the dialog around it: the name refused unless it is a bare name inside the
// folder shown, the overwrite question, the file list's click.

#include "history/CsvForm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "history/EncyclopediaFormWorld.h"
#include "history/EncyclopediaWorld.h"
#include "support/CsvExportGrid.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"

namespace tf {
namespace {

using test::EncyclopediaWorld;

CsvExportGrid GridOf(const std::vector<std::vector<std::string>>& cells, std::vector<long> widths) {
  CsvExportGrid g{Table(static_cast<long>(cells.size()), static_cast<long>(widths.size()), 1), std::move(widths)};
  for (std::size_t r = 0; r < cells.size(); ++r)
    for (std::size_t c = 0; c < cells[r].size(); ++c) g.Grid.SetCell(static_cast<long>(r), static_cast<long>(c), cells[r][c]);
  return g;
}

TEST(CsvFile, BytesOfAGrid) {
  struct Case {
    const char* Name;
    std::vector<std::vector<std::string>> Cells;
    std::vector<long> Widths;
    const char* Text;
  };
  const Case cases[] = {
      // A cell holding a comma is one quoted field, so every line has the heading's fields
      // whatever the first data row holds; hidden columns (width 0) are left out, and no
      // separator follows the last column written.
      {"QuotedCommasAndHiddenColumns",
       {{"", "Rushing", " Team", "  Yds", "n"}, {"1", "Smith,John", "DAL", " 1200 ", "7"}, {"2", "Pham", "NYG", "900", "8"}},
       {0, 2000, 550, 590, 0},
       "Rushing,Team,Yds\r\n\"Smith,John\",DAL,1200\r\nPham,NYG,900\r\n"},
      {"EveryColumnQuotedAlike",
       {{"A", "B", "C", "D", "E", "F"}, {"a,1", "b", "c", "d", "e", "f,2"}},
       {100, 100, 100, 100, 100, 100},
       "A,B,C,D,E,F\r\n\"a,1\",b,c,d,e,\"f,2\"\r\n"},
      {"OnlyAHeadingRow", {{"Week", "Visitor", "Home"}}, {1000, 1000, 1000}, "Week,Visitor,Home\r\n"},
      // Value and salary columns: numbers become whole numbers without separators.
      {"ValueAndSalaryColumns",
       {{"Name", "       Value", "Salary"}, {"A", "345.6", "1,250"}, {"B", ",000", "n/a"}},
       {100, 100, 100},
       "Name,Value,Salary\r\nA,346,1250\r\nB,\",000\",n/a\r\n"},
      // Every field a spreadsheet would run gets an apostrophe; numbers keep their sign; a cell
      // holding a comma or a quote is quoted whole, so no part of it starts a field of its own.
      {"FormulaGuard",
       {{"Name", "Rate"}, {"=HYPERLINK(\"x\")", "-5"}, {"Last,=cmd|' /c calc'!A0", "+1"}, {"@SUM(1)", "-x"}, {"Plain", "10+"}},
       {100, 100},
       "Name,Rate\r\n\"'=HYPERLINK(\"\"x\"\")\",-5\r\n\"Last,=cmd|' /c calc'!A0\",'+1\r\n'@SUM(1),'-x\r\nPlain,10+\r\n"},
  };
  for (const Case& c : cases) {
    CsvExportGrid grid = GridOf(c.Cells, c.Widths);
    EXPECT_EQ(CsvFileText(grid), c.Text) << c.Name;
  }
  // The value column's number is rewritten in the grid too.
  CsvExportGrid grid = GridOf({{"Value"}, {"345.6"}}, {100});
  CsvFileText(grid);
  EXPECT_EQ(grid.Grid.Cell(1, 0), "346");
}

// The encyclopedia's grid as its CSV button copies it: its hidden row-number column left out,
// a name with a comma in the first row and one without below it, every line with the heading's
// number of fields and none ending in a separator.
TEST(CsvFile, TheEncyclopediasRowsLineUpWithTheirHeading) {
  test::EncyclopediaWindow e;
  e.Report("Rushing");
  ASSERT_GE(e->Grid.Rows(), 3);
  e->Grid.SetText(2, 2, "Pham");
  CsvExportGrid grid = CopyForCsv(e->Grid);
  const std::vector<std::string> lines = TextLines(CsvFileText(grid));
  ASSERT_GE(lines.size(), 3u);
  const auto fields = [](const std::string& line) {
    std::size_t n = 1;
    bool quoted = false;
    for (const char c : line) {
      if (c == '"') quoted = !quoted;
      if (c == ',' && !quoted) ++n;
    }
    return n;
  };
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    EXPECT_EQ(fields(line), fields(lines[0])) << line;
    EXPECT_NE(line.back(), ',') << line;
  }
}

class CsvDialog : public ::testing::Test {
 protected:
  CsvDialog() : form(*w) {
    form.Form_Load();
    form.Grid = GridOf({{"", "Rushing", "  Yds"}, {"1", "Smith,John", "1200"}}, {0, 2000, 590});
    form.Form_Activate();
  }
  std::string Folder() const { return WithTrailingSep(w->program.LeagueFolder); }

  EncyclopediaWorld w;
  CsvForm form;
};

TEST_F(CsvDialog, SavesInTheLeagueFolderThroughItsNameBox) {
  EXPECT_EQ(form.Caption, "Save CSV As File");
  EXPECT_EQ(WithTrailingSep(form.Dir1.Path()), Folder());
  form.FileNameText.Caption = " players ";
  form.SaveCommand_Click();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(form.SavedPath, Folder() + "players.csv");
  const std::vector<std::uint8_t> bytes = ReadWholeFile(Folder() + "players.csv");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Rushing,Yds\r\n\"Smith,John\",1200\r\n");
  // The file list's click puts the name without its ending into the box.
  form.Form_Activate();
  const auto at = std::find(form.File1.Items.begin(), form.File1.Items.end(), "players.csv");
  ASSERT_NE(at, form.File1.Items.end());
  form.FileNameText.Caption.clear();
  form.File1_Click(static_cast<int>(at - form.File1.Items.begin()));
  EXPECT_EQ(form.FileNameText.Caption, "players");
}

// A name taken from the file list is the disk's (UTF-8): saving under it replaces that file.
TEST_F(CsvDialog, ANameFromTheFileListSavesOverThatFile) {
  const std::string name = "R\xC3\xA9sum\xC3\xA9.csv";  // Résumé.csv
  ReplaceFile(Folder() + name, std::string_view("kept"));
  form.Form_Activate();
  const auto at = std::find(form.File1.Items.begin(), form.File1.Items.end(), name);
  ASSERT_NE(at, form.File1.Items.end());
  form.File1_Click(static_cast<int>(at - form.File1.Items.begin()));
  w.Prompter.Expect(MsgYes);
  form.SaveCommand_Click();
  ASSERT_EQ(w.Prompter.Shown().size(), 1u);
  EXPECT_EQ(w.Prompter.Shown()[0].Text, Folder() + name + " Already Exists. Overwrite?");
  std::vector<std::string> csv;
  for (const std::string& entry : ListFolder(Folder()))
    if (entry.ends_with(".csv")) csv.push_back(entry);
  EXPECT_EQ(csv, std::vector<std::string>{name});
  EXPECT_EQ(FileLengthOrZero(Folder() + name), 32u);
}

TEST_F(CsvDialog, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  ReplaceFile(Folder() + "old.csv", std::string_view("kept"));
  form.FileNameText.Caption = "old";
  w.Prompter.Expect(MsgNo);
  form.SaveCommand_Click();
  EXPECT_EQ(w.Prompter.Shown().back().Text, Folder() + "old.csv Already Exists. Overwrite?");
  EXPECT_EQ(w.Prompter.Shown().back().Title, Folder() + "old.csv Already Exists. Overwrite?");
  EXPECT_TRUE(form.Visible);
  const auto kept = ReadWholeFile(Folder() + "old.csv");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "kept");
  w.Prompter.Expect(MsgYes);
  form.SaveCommand_Click();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(FileLengthOrZero(Folder() + "old.csv"), 32u);
  // An empty file is replaced without a question.
  ReplaceFile(Folder() + "empty.csv", std::string_view(""));
  form.FileNameText.Caption = "empty";
  form.Visible = true;
  form.SaveCommand_Click();
  EXPECT_FALSE(form.Visible);
}

TEST_F(CsvDialog, ANameThatIsNoBareFileNameIsRefused) {
  for (const char* name : {"", "   ", "../escape", "sub/file"}) {
    form.FileNameText.Caption = name;
    form.SaveCommand_Click();
    EXPECT_EQ(w.Prompter.Shown().back().Text, "Please select a valid file name!") << name;
    EXPECT_TRUE(form.Visible) << name;
  }
  EXPECT_FALSE(FileExists(JoinPath(ParentFolder(WithoutTrailingSep(Folder())), "escape.csv")));
  // A name already ending in .csv keeps both endings.
  form.FileNameText.Caption = "report.csv";
  form.SaveCommand_Click();
  EXPECT_TRUE(FileExists(Folder() + "report.csv.csv"));
}

}  // namespace
}  // namespace tf
