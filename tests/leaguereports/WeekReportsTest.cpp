// Week reports: the weeks listed, each week's scores and its lists of players over the
// minimums, and the minimums' boxes.

#include <gtest/gtest.h>

#include "fixtures/Golden.h"
#include "fixtures/PointerLog.h"
#include "leaguereports/ReportLeague.h"
#include "leaguereports/WeekReports.h"
#include "reports/ReportFile.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::FileText;
using test::ReportLeague;
using test::ReportText;

struct WeekWorld {
  ReportLeague league;
  std::unique_ptr<World> world = league.Open();
  World& w = *world;
  WeekReportsForm form{w};
  WeekWorld() {
    form.Form_Load();
    form.Form_Activate();
  }
};

TEST(WeekReports, WeeksAndTheirReports) {
  WeekWorld k;
  EXPECT_EQ(k.form.List1.Items, std::vector<std::string>({" 1-Week", " 2-Week"}));
  k.form.List1_DblClick(0);
  test::ExpectGolden("leaguereports/Week1.txt", ReportText(k.w));
  EXPECT_EQ(k.w.report.ReportKind, "WEEK");
  k.form.List1_DblClick(1);
  test::ExpectGolden("leaguereports/Week2.txt", ReportText(k.w));
  EXPECT_EQ(dynamic_cast<CountingReportDisplay&>(*k.w.services.Reports).Shown, 2);
}

// The week's report is built under the window's hourglass, and the report shows under the
// normal pointer: the hourglass does not stand over the report while it is read.
TEST(WeekReports, TheReportShowsUnderTheNormalPointer) {
  WeekWorld k;
  test::PointerLog log(k.w, {{"window", &k.form.Busy}});
  k.form.List1_DblClick(0);
  EXPECT_EQ(log.Events, std::vector<std::string>({"window hourglass", "window normal", "report WEEK"}));
}

TEST(WeekReports, MinimumBoxes) {
  WeekWorld k;
  const std::vector<double> initial = {100, 35, 3, 150, 10, 3, 300, 4, 30, 15, 2, 3, 4, 150, 100};
  EXPECT_EQ(k.form.Minimums(), initial);
  k.form.Command2_Click();
  std::vector<double> defaults = initial;
  defaults[1] = 30;  // the rushing attempts' default differs from its first text
  EXPECT_EQ(k.form.Minimums(), defaults);
  k.form.ClearCommand_Click();
  EXPECT_EQ(k.form.Minimums(), std::vector<double>(kWeekMinimums, 0));
  // With every box cleared nobody qualifies: the scores and five empty headings.
  const std::string text = WeekReportText(k.w, 1, " 1-Week", k.form.Minimums());
  EXPECT_TRUE(text.ends_with("\r\n Rushing Leaders\r\n\r\n Receiving Leaders\r\n\r\n Passing Leaders\r\n\r\n"
                             " Defensive Standouts\r\n\r\n Special Teams\r\n"))
      << text;
}

// A minimum of carries alone: week 2's running backs carry 15 + game + side times (23..29).
TEST(WeekReports, QualifyingAndExclusions) {
  WeekWorld k;
  std::vector<double> minimums(kWeekMinimums, 0);
  minimums[static_cast<std::size_t>(WeekMinimum::RushingAttempts)] = 35;
  // Game g's running backs carry 15 + g + side times: in week 2 (games 7..12) 23..29 carries.
  std::string text = WeekReportText(k.w, 2, " 2-Week", minimums);
  EXPECT_NE(text.find(" Rushing Leaders\r\n\r\n"), std::string::npos) << "nobody with 35 carries";
  minimums[static_cast<std::size_t>(WeekMinimum::RushingAttempts)] = 28;
  text = WeekReportText(k.w, 2, " 2-Week", minimums);
  const std::size_t from = text.find(" Rushing Leaders\r\n");
  const std::size_t to = text.find(" Receiving Leaders");
  const std::string rushing = text.substr(from, to - from);
  EXPECT_EQ(std::count(rushing.begin(), rushing.end(), '\n'), 1 + 3 + 1) << rushing;  // 28, 28 and 29 carries
}

}  // namespace
}  // namespace tf
