// Game recaps: the game list for a team, the recap file's text and page, and the checks before
// anything is written.

#include <gtest/gtest.h>

#include <vector>

#include "data/Rules.h"
#include "fixtures/Golden.h"
#include "fixtures/PointerLog.h"
#include "leaguereports/GameRecaps.h"
#include "leaguereports/ReportLeague.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::FileText;
using test::ReportLeague;
using test::ReportText;

struct RecapWorld {
  ReportLeague league;
  std::unique_ptr<World> world = league.Open();
  World& w = *world;
  RecordingShellOpen shell;
  GameRecapsForm form{w};
  RecapWorld() {
    w.services.Shell = &shell;
    form.Form_Load();
    form.Form_Activate();
  }
  std::string Path() const { return w.program.LeagueFolder + Trim(form.RecapText.Caption) + form.FileExtLabel.Caption; }
  // Selects the games of the list whose lines hold the texts.
  void Select(const std::vector<int>& lines) {
    for (const int line : lines) form.Selected[static_cast<std::size_t>(line)] = true;
  }
};

TEST(GameRecaps, ListAndDefaults) {
  RecapWorld r;
  EXPECT_EQ(r.form.RecapText.Caption, "Recap-ReportLeague 10-04-2022");
  EXPECT_EQ(r.form.TeamList.Items.front(), "All Teams");
  EXPECT_EQ(r.form.TeamList.Items.size(), 13u);
  EXPECT_EQ(r.form.TeamList.Items[1], "Bayport") << "by city";
  EXPECT_EQ(r.form.TeamList.ListIndex, 0);
  EXPECT_EQ(r.form.BoxList.Items.size(), static_cast<std::size_t>(test::kPlayedGames));
  EXPECT_TRUE(r.form.GameScoringPlaysCheck.Checked) << "ticked by default";
  EXPECT_FALSE(r.form.BoxScoreCheck.Checked);
  EXPECT_EQ(r.form.FileExtLabel.Caption, ".txt");
  for (int slot = 1; slot <= kMaxTeams; ++slot) EXPECT_EQ(r.w.windows.TeamIncludeFlags[slot], 1) << slot;
  // A team: only its games, newest first.
  r.form.TeamList.ListIndex = 1;
  r.form.TeamList_Click();
  EXPECT_EQ(r.form.BoxList.Items.size(), 2u);
  for (const std::string& item : r.form.BoxList.Items) EXPECT_NE(item.find("Bayport"), std::string::npos) << item;
  for (int slot = 1; slot <= kMaxTeams; ++slot) EXPECT_EQ(r.w.windows.TeamIncludeFlags[slot], slot == 5 ? 1 : 0) << slot;
  EXPECT_EQ(r.w.league.LeagueRules.RecapTeamIndex, 0) << "choosing a team does not change the stored index";
}

TEST(GameRecaps, TextAndPage) {
  struct Case {
    const char* What;
    bool Scoring;
    bool Leaders;
    bool Html;
    const char* Golden;
    std::vector<int> Games;
  };
  // The newest game and the oldest; the page takes the game of "Pine & <Falls>", whose name it
  // must escape.
  const Case cases[] = {
      {"both options off: the five lines of each game between rules", false, false, false, "leaguereports/RecapPlain.txt",
       {0, 11}},
      {"scoring plays and stat leaders", true, true, false, "leaguereports/RecapFull.txt", {0, 11}},
      {"a page", true, true, true, "leaguereports/RecapPage.htm", {5, 11}},
  };
  for (const Case& c : cases) {
    RecapWorld r;
    r.form.GameScoringPlaysCheck.Checked = c.Scoring;
    r.form.BoxScoreCheck.Checked = c.Leaders;
    r.form.RecapFileTypeList.ListIndex = c.Html ? 1 : 0;
    r.form.RecapFileTypeList_Click();
    r.Select(c.Games);
    r.form.CreateRecapReportCommand_Click();
    test::ExpectGolden(c.Golden, FileText(r.Path()));
    EXPECT_EQ(r.shell.Opened, std::vector<std::string>{r.Path()}) << c.What;
    EXPECT_EQ(r.form.SkipActivateGameRecaps, 1) << c.What;
  }
}

// Where the desktop has no program to open the recap, the program shows it itself: the recap's
// text, as the text file holds it, in the report viewer. A page is shown as its text.
TEST(GameRecaps, WhereTheDesktopCannotOpenItTheViewerShowsTheRecap) {
  for (const bool html : {false, true}) {
    RecapWorld r;
    r.shell.Result = 0;
    r.form.GameScoringPlaysCheck.Checked = false;
    r.form.BoxScoreCheck.Checked = false;
    r.form.RecapFileTypeList.ListIndex = html ? 1 : 0;
    r.form.RecapFileTypeList_Click();
    r.Select({0, 11});
    r.form.CreateRecapReportCommand_Click();
    EXPECT_EQ(r.shell.Opened, std::vector<std::string>{r.Path()}) << html;
    EXPECT_EQ(r.w.services.HeadlessReports.Shown, 1) << html;
    EXPECT_EQ(r.w.services.HeadlessReports.LastKind, "") << html;
    test::ExpectGolden("leaguereports/RecapPlain.txt", FileText(r.w.program.LeagueFolder + "TEMPKVX.TXT"));
  }
}

TEST(GameRecaps, ChecksBeforeWriting) {
  RecapWorld r;
  r.Select({0});
  r.form.RecapText.Caption = "ab";
  r.form.CreateRecapReportCommand_Click();
  ASSERT_EQ(r.w.services.HeadlessPrompter.Shown().size(), 1u);
  EXPECT_EQ(r.w.services.HeadlessPrompter.Shown()[0].Title, "Please specify a recap file name!");
  r.form.RecapText.Caption = "abc";
  r.form.CreateRecapReportCommand_Click();
  EXPECT_TRUE(FileExists(r.w.program.LeagueFolder + "abc.txt")) << "three characters are enough";

  // Without a selected game; and names that are no bare file name of the league folder.
  r.form.Selected.assign(r.form.Selected.size(), false);
  r.form.CreateRecapReportCommand_Click();
  EXPECT_EQ(r.w.services.HeadlessPrompter.Shown().back().Title, "Invalid Selection!");
  r.Select({0});
  for (const char* name : {"../outside", "/tmp/recap", "a/b"}) {
    r.form.RecapText.Caption = name;
    r.form.CreateRecapReportCommand_Click();
    EXPECT_EQ(r.w.services.HeadlessPrompter.Shown().back().Title, "Invalid File Name!") << name;
  }
  EXPECT_FALSE(FileExists(r.w.program.LeagueFolder + "../outside.txt"));

  // An existing file is replaced only after a Yes.
  r.form.RecapText.Caption = "abc";
  ReplaceFile(r.w.program.LeagueFolder + "abc.txt", std::string("kept"));
  r.w.services.HeadlessPrompter.Expect(MsgNo);
  r.form.CreateRecapReportCommand_Click();
  EXPECT_EQ(FileText(r.w.program.LeagueFolder + "abc.txt"), "kept");
  r.w.services.HeadlessPrompter.Expect(MsgYes);
  r.form.CreateRecapReportCommand_Click();
  EXPECT_NE(FileText(r.w.program.LeagueFolder + "abc.txt"), "kept");
}

// The recap is written under the window's hourglass; each box is asked under the normal
// pointer, and a Yes to the overwrite goes on under the hourglass again; the desktop opens the
// file before the pointer comes back, and a recap the desktop cannot open shows in the viewer
// under the normal pointer.
TEST(GameRecaps, ThePointerAroundTheRecapAndItsBoxes) {
  struct Case {
    const char* What;
    const char* Name;
    bool Existing;
    std::vector<int> Answers;
    long Desktop;  // the desktop's answer
    std::vector<std::string> Events;
  };
  const Case cases[] = {
      {"a new file", "fresh", false, {}, 42, {"window hourglass", "desktop", "window normal"}},
      {"an existing file, Yes", "kept", true, {MsgYes}, 42,
       {"window hourglass", "window normal", "box Overwrite existing file?", "window hourglass", "desktop", "window normal"}},
      {"an existing file, No", "kept", true, {MsgNo}, 42,
       {"window hourglass", "window normal", "box Overwrite existing file?"}},
      {"a name with a folder", "a/b", false, {}, 42, {"window hourglass", "window normal", "box Invalid File Name!"}},
      {"no program on the desktop", "fresh", false, {}, 2,
       {"window hourglass", "desktop", "window normal", "viewer "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    RecapWorld r;
    r.Select({0});
    r.form.RecapText.Caption = c.Name;
    if (c.Existing) ReplaceFile(r.Path(), std::string("kept"));
    for (const int answer : c.Answers) r.w.services.HeadlessPrompter.Expect(answer);
    r.shell.Result = c.Desktop;
    test::PointerLog log(r.w, {{"window", &r.form.Busy}});
    r.form.CreateRecapReportCommand_Click();
    EXPECT_EQ(log.Events, c.Events);
  }
}

TEST(GameRecaps, SelectAllAndClearBeepOnAnEmptyList) {
  RecapWorld r;
  r.form.SelectAllCommand_Click();
  EXPECT_EQ(std::count(r.form.Selected.begin(), r.form.Selected.end(), true), test::kPlayedGames);
  r.form.ClearCommand_Click();
  EXPECT_EQ(std::count(r.form.Selected.begin(), r.form.Selected.end(), true), 0);
  r.form.Games.clear();
  r.form.Selected.clear();
  r.form.SelectAllCommand_Click();
  r.form.ClearCommand_Click();
  EXPECT_EQ(r.w.services.HeadlessPrompter.Beeps, 2);
}

}  // namespace
}  // namespace tf
