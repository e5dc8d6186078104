// The big-game chart: the entries of the chosen kind from BIGGAME, ranked, in the report's
// fixed columns, as many as the quantity asks; and the window's buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "game/gamescreen/window/BigGameChart.h"
#include "model/GameRecords.h"
#include "model/World.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

struct Entry {
  const char* Name;
  int Value;
  const char* Team;
  const char* Opponent;
  const char* Text;
  const char* Kind;
  const char* Date;
};

class BigGameChart : public ::testing::Test {
 protected:
  void SetUp() override { w_.program.LeagueFolder = folder_.Path(); }

  void Write(const std::vector<Entry>& entries) {
    RecordFile file(folder_.Path() + "BIGGAME", sizeof(BigGameRecord), RecordFile::Mode::ReadWrite);
    long n = 0;
    for (const Entry& e : entries) {
      BigGameRecord r{};
      r.BigGameName = e.Name;
      r.BigGameValue = e.Value;
      r.BigGameTeam = e.Team;
      r.BigGameOpponent = e.Opponent;
      r.Unwritten18 = "";
      r.BigGameText = e.Text;
      r.BigGameKind = e.Kind;
      r.BigGameZero = 0;
      r.BigGameDate = e.Date;
      file.Write(++n, r);
    }
  }

  std::vector<std::string> Lines(int kind, const std::string& quantity) {
    const std::string text = BigGameReportText(w_, kind, quantity);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
  }

  test::TempFolder folder_;
  World w_;
};

// Rank in 3, the 10-character name, the value in 4, the clubs, the date, and from column 45
// three blanks and the statistic text. Equal values end in the order the exchange of every
// place against every other leaves them: the later of two 150s stays second, the earlier of
// two 120s goes last.
TEST_F(BigGameChart, RanksTheKindHighestFirstInFixedColumns) {
  Write({{"A.Alder", 120, "MET", "HAR", "22 carries 120 yards", "RUSH100", "09-13-2015"},
         {"B.Birch", 150, "HAR", "MET", "25 carries 150 yards", "RUSH100", "09-13-2015"},
         {"P.Pine", 340, "MET", "HAR", "24-33 340 yards", "PASS300", "09-13-2015"},
         {"C.Cedar", 120, "STO", "POR", "19 carries 120 yards  ", "RUSH100", "1-2-15"},
         {"D.Dogwood", 150, "POR", "STO", "30 carries 150 yards", "RUSH100", "09-20-2015"}});
  EXPECT_EQ(Lines(2, "40"), (std::vector<std::string>{
                                "  Rushing Yards(100+)",
                                "",
                                "  1 B.Birch     150  HAR vs MET  09-13-2015    25 carries 150 yards",
                                "  2 D.Dogwood   150  POR vs STO  09-20-2015    30 carries 150 yards",
                                "  3 C.Cedar     120  STO vs POR                19 carries 120 yards",
                                "  4 A.Alder     120  MET vs HAR  09-13-2015    22 carries 120 yards",
                            }));
}

// The defence's list ranks the fewest yards allowed first.
TEST_F(BigGameChart, DefenceListsTheFewestYardsFirst) {
  Write({{"Metro", 180, "", "HAR", "180 yards allowed", "DEFENSE200", "09-13-2015"},
         {"Harbor", 95, "", "MET", "95 yards allowed", "DEFENSE200", "09-20-2015"},
         {"Stone", 200, "", "POR", "200 yards allowed", "DEFENSE200", "09-27-2015"},
         {"Metro", 420, "", "HAR", "420 yards", "OFFENSE400", "09-13-2015"}});
  const std::vector<std::string> lines = Lines(8, "40");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "  Defensive Yards(200-)");
  EXPECT_EQ(lines[2], "  1 Harbor       95      vs MET  09-20-2015    95 yards allowed");
  EXPECT_EQ(lines[3].substr(0, 19), "  2 Metro       180");
  EXPECT_EQ(lines[4].substr(0, 19), "  3 Stone       200");
}

// The quantity: more than there are lists them all; 0, a negative or a non-number none; a
// missing file or no chosen kind gives the title alone. (Of the two equal values at the top
// the later one ranks first, which an exchange of only the later places would not do.)
TEST_F(BigGameChart, QuantityAndEmptyLists) {
  struct Case {
    const char* Name;
    bool Written;
    int Kind;
    const char* Quantity;
    std::size_t Lines;
    const char* Title;
  };
  const Case cases[] = {
      {"Two", true, 4, "2", 4, "  Tackles (10+)"},       {"MoreThanThere", true, 4, "40", 5, "  Tackles (10+)"},
      {"Zero", true, 4, "0", 2, "  Tackles (10+)"},      {"NotANumber", true, 4, "many", 2, "  Tackles (10+)"},
      {"Negative", true, 4, "-3", 2, "  Tackles (10+)"}, {"MissingFile", false, 5, "40", 2, "  Interceptions (2+)"},
      {"NoKindChosen", true, 0, "40", 2, "  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::remove((folder_.Path() + "BIGGAME").c_str());
    if (c.Written)
      Write({{"T.One", 12, "MET", "HAR", "12 tackles", "TACKLE10", "09-13-2015"},
             {"T.Two", 12, "HAR", "MET", "12 tackles", "TACKLE10", "09-13-2015"},
             {"T.Three", 10, "MET", "HAR", "10 tackles", "TACKLE10", "09-13-2015"},
             {"", 0, "", "", "", "", ""}});
    const std::vector<std::string> lines = Lines(c.Kind, c.Quantity);
    ASSERT_EQ(lines.size(), c.Lines);
    EXPECT_EQ(lines[0], c.Title);
    EXPECT_EQ(lines[1], "");
    if (c.Lines > 2) {
      EXPECT_EQ(lines[2].substr(0, 14), "  1 T.Two     ");
    }
  }
}

// The window: "&View Report" writes the report file and shows it as a big-game report; the
// chosen kind stays for the next report; "&Cancel" hides the window.
TEST_F(BigGameChart, WindowShowsTheChosenKindsReport) {
  Write({{"S.Sack", 3, "MET", "HAR", "3 sacks", "SACK2", "09-13-2015"}});
  CountingReportDisplay reports;
  w_.services.Reports = &reports;
  BigGameChartForm form(w_);
  form.Form_Load();
  form.Form_Activate();
  EXPECT_EQ(form.Text1.Caption, "40");
  EXPECT_EQ(form.Option1[1].Caption, "300 Yards Passing ");
  EXPECT_EQ(form.Option1[8].Caption, "200 Yards Defense");
  form.Option1_Click(6);
  form.Command1_Click();
  EXPECT_EQ(reports.Shown, 1);
  EXPECT_EQ(reports.LastKind, "BIGGAME");
  EXPECT_EQ(w_.report.WorkFilePath, folder_.Path() + "TEMPKVX.TXT");
  const std::vector<std::uint8_t> bytes = ReadWholeFile(w_.report.WorkFilePath);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text, BigGameReportText(w_, 6, "40"));
  EXPECT_NE(text.find("  1 S.Sack        3  MET vs HAR"), std::string::npos);
  form.Text1_Change("0");
  form.Command1_Click();
  EXPECT_EQ(reports.Shown, 2);
  const std::vector<std::uint8_t> again = ReadWholeFile(w_.report.WorkFilePath);
  EXPECT_EQ(std::string(again.begin(), again.end()), "  Sacks (2+)\r\n\r\n");
  form.Command2_Click();
  EXPECT_FALSE(form.Visible);
}

}  // namespace
}  // namespace tf
