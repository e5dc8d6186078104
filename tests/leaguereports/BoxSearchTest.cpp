// The box search: the players whose game lines meet the minimums, the questions before an
// unfiltered search, sorting, the printed list and a row's box score.

#include <gtest/gtest.h>

#include "data/PasserRating.h"
#include "fixtures/Golden.h"
#include "fixtures/PointerLog.h"
#include "leaguereports/BoxSearch.h"
#include "leaguereports/ReportLeague.h"
#include "reports/ReportFile.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::FileText;
using test::ReportLeague;
using test::ReportText;

// Drives the search form as a user would: pick a view, fill in minimums, click, then read the grid
// and the prompter's record of message boxes. Members are built in the order declared, so league
// must precede world, and world must precede w and form, which refer to it. The constructor loads
// and then activates the form, which leaves it ready to search. Results and shown boxes stay with
// the world, so the table-driven tests make a new one for each case.
struct SearchWorld {
  ReportLeague league;
  std::unique_ptr<World> world = league.Open();
  World& w = *world;
  BoxSearchForm form{w};
  SearchWorld() {
    form.Form_Load();
    form.Form_Activate();
  }
  void View(const std::string& view) {
    const auto& views = BoxSearchViews();
    // ListIndex counts from 0. The name must match an entry of BoxSearchViews exactly, since an
    // unknown one gives the index just past the last without any error here.
    form.ViewList.ListIndex = static_cast<int>(std::find(views.begin(), views.end(), view) - views.begin());
  }
  // The grid's rows as "week name team" lines.
  std::vector<std::string> Rows(long from = 1, long through = 4) {
    std::vector<std::string> rows;
    // Row 0 is not a result, so an empty grid has one row and yields nothing here. Column 0, left
    // out by default, holds the name of the row's box score file.
    for (long r = 1; r < form.Grid.Rows(); ++r) {
      std::string row;
      for (long c = from; c <= through; ++c) row += (c == from ? "" : "|") + form.Grid.TextMatrix(r, c);
      rows.push_back(row);
    }
    return rows;
  }
};

// Passers of the known season rated 100 or more, by the rating's own formula.
long FixturePassersRatedOver100() {
  long count = 0;
  for (int g = 1; g <= test::kPlayedGames; ++g)
    for (int side = 1; side <= 2; ++side) {
      // Slot 1 is the passer of each side. A rating of exactly 100 counts, because a minimum is
      // met by an equal value.
      const StatLine l = test::BoxLine(g, side, 1);
      if (PasserRatingOf(l.PassAttempts, l.Completions, l.PassingYards, l.PassingTouchdowns, l.InterceptionsThrown) >= 100) ++count;
    }
  return count;
}

TEST(BoxSearch, MinimumsFindTheGames) {
  struct Case {
    const char* What;
    const char* View;
    std::vector<std::pair<int, const char*>> Minimums;
    long Hits;
    std::vector<std::string> Questions;
  };
  // Game g's running back (slot 2) of side s runs for 60 + 6g + 5s yards and (g + s) mod 3
  // touchdowns; the kicker makes 1 + g mod 3 field goals; slots 1..27 play every game.
  const long everybody = 27 * 2 * test::kPlayedGames;
  // The hits fit 12 played games. 60 + 6g + 5s reaches 120 from game 10 for side 1 and from game 9
  // for side 2, so 3 + 4 = 7. With 100 yards and two touchdowns, side 1 qualifies in games 7 and
  // 10 and side 2 in games 6, 9 and 12, so 5. Three field goals need g mod 3 = 2, which is games
  // 2, 5, 8 and 11 for both sides, so 8.
  const Case cases[] = {
      {"rushing yards of 120 or more", "Rushing", {{2, "120"}}, 7, {}},
      {"100 yards and two touchdowns", "Rushing", {{2, "100"}, {7, "2"}}, 5, {}},
      {"a rushing minimum excludes players without a carry", "Defense", {{2, "1"}, {49, "1"}}, 0, {}},
      {"passer rating of 100 or more", "Passing", {{24, "100"}}, FixturePassersRatedOver100(), {}},
      {"the kicking minimums apply", "Kicking", {{44, "3"}}, 8, {}},
      {"penalties: none in these games", "Penalties", {{56, "1"}}, 0, {}},
      {"a minimum that is no number counts as none", "Defense", {{2, "many"}}, everybody, {"Search Without Any Filters?"}},
      {"the view's own group empty: asked first", "Receiving", {{2, "120"}}, 7, {"View RECEIVING For This Search?"}},
      {"no minimum at all, defence view: one question", "Defense", {}, everybody, {"Search Without Any Filters?"}},
      {"no minimum, rushing view: two questions", "Rushing", {}, everybody,
       {"Search Without Any Filters?", "View RUSHING For This Search?"}},
  };
  // The two questions are independent: one comes when no minimum counts, the other when the view's
  // own boxes hold none. Rushing with no minimum gets both, Receiving with a rushing minimum gets
  // the second alone, and Defense gets just the first.
  for (const Case& c : cases) {
    SearchWorld s;
    s.View(c.View);
    for (const auto& [box, text] : c.Minimums) s.form.BoxSearch[box].Caption = text;
    // The answers are queued before the click, because the search and its questions all run inside
    // that one call.
    for (std::size_t k = 0; k < c.Questions.size(); ++k) s.w.services.HeadlessPrompter.Expect(MsgYes);
    s.form.SearchCommand_Click();
    EXPECT_EQ(s.form.Grid.Rows() - 1, c.Hits) << c.What;
    std::vector<std::string> asked;
    // The closing box is recorded too; it is dropped by its title so that only the questions are
    // compared, in the order asked.
    for (const auto& seen : s.w.services.HeadlessPrompter.Shown())
      if (seen.Title != "Search Complete") asked.push_back(seen.Text);
    EXPECT_EQ(asked, c.Questions) << c.What;
    // The closing box comes last and says "Records" for any count, even none. The status label
    // differs: it is blank for no hits and singular for one.
    EXPECT_EQ(s.w.services.HeadlessPrompter.Shown().back().Text, "Search Complete." + Str(c.Hits) + " Records Found.") << c.What;
    EXPECT_EQ(s.form.StatusLabel.Caption, c.Hits == 0 ? "" : c.Hits == 1 ? "1 Record Found." : TrimStr(c.Hits) + " Records Found.")
        << c.What;
  }
  // A No ends the search.
  SearchWorld s;
  // With no minimum typed, the question about filters comes up, and the No leaves the grid with
  // row 0 alone.
  s.w.services.HeadlessPrompter.Expect(MsgNo);
  s.form.SearchCommand_Click();
  EXPECT_EQ(s.form.Grid.Rows(), 1);
}

TEST(BoxSearch, ViewsColumnsAndSorting) {
  SearchWorld s;
  s.View("Rushing");
  s.form.BoxSearch[2].Caption = "120";
  s.form.SearchCommand_Click();
  EXPECT_EQ(s.form.HeaderGrid.Cells.Cols(), 13);
  EXPECT_EQ(s.form.HeaderGrid.TextMatrix(0, 2), "Rushing");
  EXPECT_EQ(s.form.HeaderGrid.TextMatrix(0, 5), "  Att");
  EXPECT_EQ(s.form.HeaderGrid.TextMatrix(0, 12), "      F");
  // Column 0 is given no width because it carries the box score's file name for the double click,
  // not text for the user.
  EXPECT_DOUBLE_EQ(s.form.Grid.ColWidth(0), 0);
  EXPECT_DOUBLE_EQ(s.form.Grid.ColWidth(2), 1900);
  EXPECT_DOUBLE_EQ(s.form.Grid.ColWidth(5), 480);
  // Taken before any header click, so the golden file pins the order in which the search itself
  // leaves the rows.
  test::ExpectGolden("leaguereports/BoxSearchRushing.txt", s.form.GridReportText());
  s.form.HeaderGrid_Click(6);  // yards: the largest first
  const std::vector<std::string> byYards = s.Rows(6, 6);
  // Compared as numbers, since as text 99 would rank above 120. The strict comparison lets equal
  // yards stand in either order.
  EXPECT_TRUE(std::is_sorted(byYards.begin(), byYards.end(), [](const std::string& a, const std::string& b) { return Val(a) > Val(b); }));
  s.form.HeaderGrid_Click(3);  // team: alphabetical
  const std::vector<std::string> byTeam = s.Rows(3, 3);
  EXPECT_TRUE(std::is_sorted(byTeam.begin(), byTeam.end()));
}

TEST(BoxSearch, ViewPrintAndTheRowsBoxScore) {
  SearchWorld s;
  s.form.ViewPrintCommand_Click();
  EXPECT_EQ(s.w.services.HeadlessPrompter.Beeps, 1) << "no result to print";
  s.View("Passing");
  s.form.BoxSearch[19].Caption = "300";
  s.form.SearchCommand_Click();
  s.form.ViewPrintCommand_Click();
  EXPECT_EQ(s.w.report.ReportKind, "DATABASE");
  const std::vector<std::string> printed = ReadReportLines(ReportFilePath(s.w));
  // GridReportText holds the whole list in one string, so it is cut to the length of the first
  // printed line before comparing.
  EXPECT_EQ(printed.front(), s.form.GridReportText().substr(0, printed.front().size()));
  // One printed line for each grid row, with row 0 counted in.
  EXPECT_EQ(printed.size(), static_cast<std::size_t>(s.form.Grid.Rows()));
  EXPECT_EQ(s.form.BoxSearchReturning, 0) << "the window was active again";

  // Row 1 is the first result, so the minimum of 300 must find at least one game. The name is kept
  // to compare with the file the double click opens.
  const std::string file = s.form.Grid.TextMatrix(1, 0);
  s.form.Grid_DblClick(1);
  EXPECT_EQ(s.w.report.ReportKind, "BOXSCORE");
  EXPECT_EQ(s.w.completion.BoxFileName, file);
  const std::vector<std::string> box = ReadReportLines(ReportFilePath(s.w));
  EXPECT_TRUE(box.front().starts_with("10-04-2022  ")) << box.front();
  EXPECT_EQ(s.w.completion.BoxInfo.BoxLayoutMarker, 99);
  EXPECT_EQ(s.form.Grid.Rows() > 1, true) << "the results stay";
}

// The tables load and the search runs under the window's hourglass; each question and the
// closing count are asked under the normal pointer, and a Yes goes on under the hourglass.
TEST(BoxSearch, ThePointerAroundTheSearchAndItsQuestions) {
  {
    SearchWorld s;
    // The log starts after the constructor, so that its activation is not recorded. The second
    // Form_Activate must show the hourglass again and end on the normal pointer.
    test::PointerLog log(s.w, {{"window", &s.form.Busy}});
    s.form.Form_Activate();
    EXPECT_EQ(log.Events, std::vector<std::string>({"window hourglass", "window normal"})) << "the tables load";
  }
  struct Case {
    const char* What;
    std::vector<std::pair<int, const char*>> Minimums;
    std::vector<int> Answers;
    std::vector<std::string> Events;
  };
  // The log names the first question by its title, Possible Lengthy Search, where the earlier
  // table has its text, Search Without Any Filters?. The pointer is normal before each box. A Yes
  // brings the hourglass back, while a No ends the events there, with no Search Complete box.
  const Case cases[] = {
      {"a minimum of the view", {{2, "120"}}, {}, {"window hourglass", "window normal", "box Search Complete"}},
      {"no minimum, both questions answered Yes", {}, {MsgYes, MsgYes},
       {"window hourglass", "window normal", "box Possible Lengthy Search", "window hourglass", "window normal",
        "box View RUSHING For This Search?", "window hourglass", "window normal", "box Search Complete"}},
      {"no minimum, No to the first", {}, {MsgNo}, {"window hourglass", "window normal", "box Possible Lengthy Search"}},
      {"no minimum, No to the second", {}, {MsgYes, MsgNo},
       {"window hourglass", "window normal", "box Possible Lengthy Search", "window hourglass", "window normal",
        "box View RUSHING For This Search?"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SearchWorld s;
    s.View("Rushing");
    for (const auto& [box, text] : c.Minimums) s.form.BoxSearch[box].Caption = text;
    for (const int answer : c.Answers) s.w.services.HeadlessPrompter.Expect(answer);
    test::PointerLog log(s.w, {{"window", &s.form.Busy}});
    s.form.SearchCommand_Click();
    EXPECT_EQ(log.Events, c.Events);
  }
}

TEST(BoxSearch, NoBoxScores) {
  SearchWorld s;
  // The folder changes after the form has loaded, so the search has to look in the league folder
  // as it stands at the click.
  s.w.program.LeagueFolder = s.w.program.ProgramFolder + "empty/";
  CreateFolderTree(s.w.program.LeagueFolder);
  s.form.SearchCommand_Click();
  // One box in all: the lack of box scores is reported before either question, although no minimum
  // is set. The assertion also guards the read of the first entry below.
  ASSERT_EQ(s.w.services.HeadlessPrompter.Shown().size(), 1u);
  EXPECT_EQ(s.w.services.HeadlessPrompter.Shown()[0].Text, "No Box Scores Are Available In " + s.w.program.LeagueFolder + "!");
}

}  // namespace
}  // namespace tf
