/*
 * Presses the tools window's season-data buttons through Button_Click, with the user's answers
 * queued beforehand and a counting display receiving the report. The window and its tools work on
 * one league, so what they tell the user is read back from that league's prompter and display.
 */
#include <gtest/gtest.h>

#include "teamadmin/AdminWorld.h"
#include "workbench/CollegeImports.h"
#include "workbench/DeveloperTools.h"

namespace tf {
namespace {

using test::AdminLeague;

// The college, projection, printed-roster, biography and history buttons are enabled and run
// their tools: a question answered No changes nothing and tells nothing more; a refused import
// tells why; the printout shows its report.
TEST(DeveloperToolsSeasonData, ButtonsRunTheirTools) {
  AdminLeague league(1);
  CountingReportDisplay reports;
  league->services.Reports = &reports;
  DeveloperToolsForm form(*league);
  form.Form_Load();
  for (Control* b : {&form.ImportCollegePlayerCommand, &form.CollegeImportPlayerNamesCommand,
                     &form.RenameCollegeSeasonsCommand, &form.CollegeProjectionCommand, &form.Command3,
                     &form.PrintRostersWithCollegeCommand, &form.FBCreateFootballHistoryCommand})
    EXPECT_TRUE(b->Enabled) << b->Caption;

  form.Button_Click(form.PrintRostersWithCollegeCommand);
  EXPECT_EQ(reports.Shown, 1);
  EXPECT_EQ(reports.LastKind, "DATA");

  // The button, the answers queued for it and the texts it must show, in order. Texts can
  // outnumber answers: the name import asks two questions, then shows a refusal that takes no
  // answer.
  struct Case {
    Control* Button;
    std::vector<int> Answers;
    std::vector<std::string> Shown;
  };
  const std::string caption = form.FBCreateFootballHistoryCommand.Caption;
  const Case cases[] = {
      {&form.FBCreateFootballHistoryCommand, {MsgNo}, {"Create FBHistory-Collection?"}},
      {&form.RenameCollegeSeasonsCommand, {MsgNo}, {"Create COLLEGE Projection?"}},
      {&form.CollegeProjectionCommand, {MsgNo}, {"Create Projection?"}},
      {&form.CollegeImportPlayerNamesCommand,
       {MsgYes, MsgYes},
       {"Year should be 2022 COLLEGE teams. Continue?", "Import College Player Names?",
        CollegeRosterFileName(kEditionYear - 1, 1) + ": the file is missing"}},
  };
  for (const Case& c : cases) {
    // The prompter keeps the messages of earlier cases, so only those past this mark belong to the
    // current one. Their number is asserted before the loop indexes by it.
    const std::size_t before = league.Prompter.Shown().size();
    for (int answer : c.Answers) league.Prompter.Expect(answer);
    form.Button_Click(*c.Button);
    const auto& shown = league.Prompter.Shown();
    ASSERT_EQ(shown.size() - before, c.Shown.size()) << c.Button->Caption;
    for (std::size_t i = 0; i < c.Shown.size(); ++i) EXPECT_EQ(shown[before + i].Text, c.Shown[i]);
  }
  // Both must be back at rest even though the last case ended in a refusal.
  EXPECT_EQ(form.FBCreateFootballHistoryCommand.Caption, caption);
  EXPECT_FALSE(form.BusyPointer);
}

}  // namespace
}  // namespace tf
