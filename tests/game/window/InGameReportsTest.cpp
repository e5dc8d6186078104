// The game window's reports: the injury list's lines, the box text cut where the report ends,
// the refusals at the very start of the game and under the play clock's last seconds, and the
// box score of a played game written to the report work file through the report display.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/TempFolder.h"
#include "game/flow/FlowWorld.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/InGameReports.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

std::string ReadTextFile(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  return std::string(bytes.begin(), bytes.end());
}

void Injure(World& w, int side, int slot, const char* first, const char* last, const char* off, const char* def,
            const char* st, int games) {
  Side& s = w.sides[side];
  s.PlayerFirstName[slot] = first;
  s.PlayerLastName[slot] = last;
  s.Players[slot].OffPosition = off;
  s.Players[slot].DefPosition = def;
  s.Players[slot].StPosition = st;
  s.Players[slot].InjuryGames = static_cast<std::uint8_t>(games);
}

TEST(InGameInjuryReport, ListsEachSidesInjuredPlayers) {
  auto w = test::MakeGameWorld();
  w->league.TeamTitles[1] = "Metro Meteors     ";
  w->league.TeamTitles[2] = "Harbor Hawks      ";
  EXPECT_EQ(InjuryReportLines(*w), std::vector<std::string>{"Metro Meteors @ Harbor Hawks Injury Report"});
  Injure(*w, 2, 7, "Ned", "Orr", "WR", "", "KR", 3);
  Injure(*w, 1, 12, "Al", "Bell", "QB", "", "", 1);
  Injure(*w, 1, 3, "Cy", "Dunn", "RB ", "LB", "ST", 2);
  Injure(*w, 1, 4, "Ed", "Fox", "TE", "", "", 0);  // healthy: not listed
  EXPECT_EQ(InjuryReportLines(*w), (std::vector<std::string>{
                                       "Metro Meteors @ Harbor Hawks Injury Report",
                                       "Cy Dunn RB LB ST (MET)2 games",
                                       "Al Bell QB   (MET)1 game",
                                       "Ned Orr WR  KR (HAR)3 games",
                                   }));
}

TEST(InGameBoxReport, EndsAtTheGameLineOrTheBoxEnd) {
  struct Case {
    const char* Name;
    std::vector<std::string> Box;
    std::size_t Lines;
  };
  std::vector<std::string> noEnd(600, "a line");
  for (const Case& c : {Case{"GameLine", {"Metro 7", "Harbor 3", "Game", "after"}, 2},
                        Case{"GameInCapitals", {"Metro 7", "GAME OVER", "after"}, 1},
                        Case{"BoxEnd", {"Metro 7", "ENDFINEPRINT", " "}, 1},
                        Case{"NoEndWrittenWhole", {"Metro 7", "Harbor 3"}, 2},
                        Case{"AtMost500", noEnd, 500}}) {
    SCOPED_TRACE(c.Name);
    const std::vector<std::string> lines = BoxReportLines(c.Box);
    ASSERT_EQ(lines.size(), c.Lines);
    // Each line keeps its full hundred characters, trailing blanks included.
    EXPECT_EQ(lines[0].size(), 100u);
    EXPECT_EQ(lines[0], c.Box[0] + std::string(100 - c.Box[0].size(), ' '));
  }
}

TEST(InGameReports, RefusedAtTheStartAndUnderThePlayClock) {
  struct Case {
    const char* Name;
    int Quarter;
    long SecondsLeft;
    const char* Clock;  // the play clock's caption, "" hidden
    int Beeps;
  };
  for (const Case& c : {Case{"FullClockOfTheFirstQuarter", 1, 900, "", 1},
                        Case{"LastSecondsOfThePlayClock", 1, 899, " :05 ", 0}}) {
    SCOPED_TRACE(c.Name);
    auto w = test::MakeGameWorld();
    CountingReportDisplay reports;
    w->services.Reports = &reports;
    GameWindowView view(*w);
    w->services.View = &view;
    w->play.Quarter = c.Quarter;
    w->game.QuarterSecondsLeft = c.SecondsLeft;
    GameForm form(*w);
    view.Attach(&form);
    form.PlayClockLabel.Caption = c.Clock;
    form.PlayClockLabel.Visible = c.Clock[0] != '\0';
    const int beeps = w->services.Prompt->Beeps;
    // Each command takes the scoreboard's box-score panel away, refused or not.
    form.MouseOverBoxPicture.Visible = true;
    EXPECT_TRUE(form.MenuCommand("BoxScoreReport"));
    EXPECT_FALSE(form.MouseOverBoxPicture.Visible);
    form.MouseOverBoxPicture.Visible = true;
    EXPECT_TRUE(form.MenuCommand("PbpReport"));
    EXPECT_FALSE(form.MouseOverBoxPicture.Visible);
    EXPECT_EQ(reports.Shown, 0);
    EXPECT_EQ(w->services.Prompt->Beeps - beeps, c.Beeps);
    // The injuries have no guard.
    const test::TempFolder league;
    w->program.LeagueFolder = league.Path();
    form.MouseOverBoxPicture.Visible = true;
    EXPECT_TRUE(form.MenuCommand("GameInjuryReport"));
    EXPECT_FALSE(form.MouseOverBoxPicture.Visible);
    EXPECT_EQ(reports.Shown, 1);
    EXPECT_EQ(reports.LastKind, "");
    view.Attach(nullptr);
    w->services.View = &w->services.HeadlessView;
  }
}

// The usage report prints the roster grid's position and player columns and three usage
// columns, the first of them column 5, or 6 when the roster shows ages.
TEST(InGameUsageReport, LinesFromTheRosterUsageGrid) {
  struct Case {
    const char* Name;
    bool AgeShown;
    std::vector<std::string> Lines;
  };
  const std::vector<std::vector<std::string>> rows = {
      {"", "", "Status", "Pos", "Player", "Age", "Rush Penalties", "Real", " Rep", "  Pace"},
      {"6020", "", "", "QB", "Al Bell", "", "None, mild after 40", "35", "4", "91% "},
      {"5010", "", "", "QB-RB", "Christopher Longname", "", "*Mild*", "", "", ""},
  };
  const auto sp = [](std::size_t n) { return std::string(n, ' '); };
  const Case cases[] = {
      {"AgesHidden", false,
       {"Metro Meteors Usage Report",
        "Pos   Player" + sp(8) + "Age" + sp(29) + "Rush Penalties" + sp(18) + "Real",
        "QB    Al Bell" + sp(7) + sp(32) + "None, mild after 40" + sp(13) + "35",
        "QB-RB Christopher Longname",
        sp(20) + sp(32) + "*Mild*" + sp(26)}},
      {"AgesShown", true,
       {"Metro Meteors Usage Report",
        "Pos   Player" + sp(8) + "Rush Penalties" + sp(18) + "Real" + sp(28) + " Rep",
        "QB    Al Bell" + sp(7) + "None, mild after 40" + sp(13) + "35" + sp(30) + "4",
        "QB-RB Christopher Longname",
        sp(20) + "*Mild*" + sp(26) + sp(32)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto w = test::MakeGameWorld();
    w->league.TeamTitles[w->sides[2].SideTeamNumber] = " Metro Meteors    ";
    EXPECT_EQ(UsageReportLines(*w, 2, UsageReportGrid{rows, c.AgeShown}), c.Lines);
  }
}

// The grid's procedure runs for the menu's side and may write to both sides: the report puts
// back everything, so the game goes on as if nobody had looked.
TEST(InGameUsageReport, TheTeamMenusReportLeavesTheGameAsItWas) {
  auto w = test::MakeGameWorld();
  CountingReportDisplay reports;
  w->services.Reports = &reports;
  const test::TempFolder league;
  w->program.LeagueFolder = league.Path();
  w->play.Quarter = 2;
  w->play.OffenseTempo = 0;
  w->play.NoHuddle = "N";
  GameForm form(*w);
  form.PlayClockLabel.Visible = false;
  form.RefreshMenus();
  EXPECT_FALSE(form.FindMenuItem("MainMenuHomeSUB4")->Usable());
  Side& home = w->sides[2];
  home.RushingPenaltyLevel[4] = 1;
  home.PassingPenaltyLevel[9] = 2;
  home.TeamGamesPlayed = 6;
  w->sides[1].SeasonLengthFactor = 1.25;
  w->league.LeagueRules.RegularSeasonGames = 12;
  w->scratch.LoopSide = 1;
  w->scratch.TeamNumber = 77;
  w->scratch.PlayerIndex = 3;
  int calls = 0;
  form.RosterUsageGrid = [&calls](World& world) {
    ++calls;
    EXPECT_EQ(world.scratch.LoopSide, 2);
    EXPECT_EQ(world.scratch.TeamNumber, world.sides[2].SideTeamNumber);
    Side& s = world.sides[2];
    s.RushingPenaltyLevel[4] = 3;
    s.ReceivingPenaltyLevel[5] = 3;
    s.PassingPenaltyLevel[9] = 0;
    s.TeamGamesPlayed = 0;
    world.sides[1].SeasonLengthFactor = 2;
    world.sides[1].SideTeamHeader.SeasonYear = 2006;
    world.league.LeagueRules.RegularSeasonGames = 17;
    world.scratch.PlayerIndex = 40;
    world.scratch.RushTriggerLevels.Fill(-1);
    return UsageReportGrid{{{"", "", "", "Pos", "Player", "", "Rush"}}, false};
  };
  const auto year = w->sides[1].SideTeamHeader.SeasonYear.Get();
  form.RefreshMenus();
  ASSERT_EQ(form.FindMenuItem("MainMenuHomeSUB4")->Caption, "Player Usage");
  EXPECT_TRUE(form.FindMenuItem("MainMenuHomeSUB4")->Usable());
  EXPECT_TRUE(form.MenuCommand("MainMenuHomeSUB4"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(reports.Shown, 1);
  EXPECT_EQ(reports.LastKind, "USAGE");
  EXPECT_EQ(home.RushingPenaltyLevel[4], 1);
  EXPECT_EQ(home.ReceivingPenaltyLevel[5], 0);
  EXPECT_EQ(home.PassingPenaltyLevel[9], 2);
  EXPECT_EQ(home.TeamGamesPlayed, 6);
  EXPECT_DOUBLE_EQ(w->sides[1].SeasonLengthFactor, 1.25);
  EXPECT_EQ(w->sides[1].SideTeamHeader.SeasonYear.Get(), year);
  EXPECT_EQ(w->league.LeagueRules.RegularSeasonGames, 12);
  // The team menu names its side first, as every entry of the menu does; the report puts back
  // the rest.
  EXPECT_EQ(w->scratch.LoopSide, 2);
  EXPECT_EQ(w->scratch.TeamNumber, 77);
  EXPECT_EQ(w->scratch.PlayerIndex, 3);
  EXPECT_EQ(ReadTextFile(w->report.WorkFilePath),
            Trim(w->league.TeamTitles[home.SideTeamNumber]) + " Usage Report\r\nPos   Player" + std::string(40, ' ') + "Rush" +
                std::string(28, ' ') + "\r\n");
}

const test::LeagueFixture& ReportLeague() {
  static const test::LeagueFixture league;
  return league;
}

TEST(InGameReports, BoxScoreOfThePlayedGameGoesToTheReportDisplay) {
  test::HeadlessGame game(ReportLeague(), {.Seed = 5});
  game.Play();
  World& w = game.World();
  CountingReportDisplay reports;
  w.services.Reports = &reports;
  w.game.GameKind = "L";
  w.game.GameInProgress = "Y";
  BoxScoreView(w);
  ASSERT_EQ(reports.Shown, 1);
  EXPECT_EQ(reports.LastKind, "BOXSCORE");
  EXPECT_EQ(w.game.GameInProgress, "Y");
  EXPECT_EQ(w.completion.BoxFileName, "TempBoxFile");
  const std::string text = ReadTextFile(w.report.WorkFilePath);
  ASSERT_FALSE(text.empty());
  // Lines of a hundred characters, none past the play list's closing "Game" line.
  std::size_t at = 0;
  int lines = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(end - at, 100u) << "line " << lines + 1;
    EXPECT_NE(text.substr(at, 4), "Game");
    at = end + 2;
    ++lines;
  }
  // The seeded game's box text up to its play list's end (with the 2nd, 3rd and 4th quarters'
  // headings, and the team table's six expanded totals, the setup's default): a cut one line
  // early or late moves it.
  EXPECT_EQ(lines, 272);
  PbpView(w);
  EXPECT_EQ(reports.LastKind, "FINEPRINT");
  EXPECT_NE(ReadTextFile(w.report.WorkFilePath).find("Game"), std::string::npos);
}

}  // namespace
}  // namespace tf
