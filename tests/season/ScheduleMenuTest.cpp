/*
 * Works the schedule window through its event handlers on small leagues built in memory, then
 * checks the stored games, the grids, the boxes shown and the files on disk. Input goes in as list
 * positions, grid rows and columns, or answers queued on the scripted prompter ahead of the click.
 * The world holds the state that the form and the tests share: the current week, the chosen game
 * and the game numbers behind the grid rows. The file tests save and reload first, because cancel
 * and restore return to what is on disk. Removed games stay in the tables with status E, so most
 * cases include one.
 */
#include "season/ScheduleMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Schedule.h"
#include "data/ScheduleFiles.h"
#include "season/ScheduleModel.h"
#include "season/ScheduleWorld.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::GameRow;
using test::ScheduleWorld;

// The list starts at 1 in step with the grid, whose row 0 is the header, so entry r is the number
// of the game on row r.
std::vector<long> GridGames(const World& w) {
  std::vector<long> games;
  for (long r = 1; r <= w.windows.SkedGridGameCount; ++r) games.push_back(w.windows.SkedGridGames[r]);
  return games;
}

// Starts below the header row, so an empty week gives an empty vector.
std::vector<std::string> GridColumn(const Table& grid, long col) {
  std::vector<std::string> cells;
  for (long r = 1; r < grid.Rows(); ++r) cells.push_back(grid.Cell(r, col));
  return cells;
}

std::vector<std::string> Questions(const ScriptedPrompter& p) {
  std::vector<std::string> texts;
  for (const auto& seen : p.Shown()) texts.push_back(seen.Text);
  return texts;
}

// ---- week grid ----

TEST(ScheduleWeekGrid, ListsTheWeeksGamesByWeekdayThenGameNumber) {
  // The grid runs Thursday to Monday, day codes 5, 6, 7, 1, 2, and by game number within a day, so
  // Sunday lists 1, 3, 7. Day codes 0 and 9 are changed to Sunday in the stored record as well,
  // but game 11 has no visitor, is not listed and keeps its code. The total of 9 covers the whole
  // schedule: seven U games, one N and one P. It includes the week 4 game and game 11, and leaves
  // out E and D.
  auto w = ScheduleWorld::Numbered(1, 8);
  w.AddAll({
      {"U", 3, 1, 2, 1},   // 1 Sunday
      {"U", 3, 3, 4, 5},   // 2 Thursday
      {"U", 3, 5, 6, 0},   // 3 no day: shown and stored as Sunday
      {"P", 3, 7, 8, 7, "24-17"},  // 4 Saturday
      {"N", 3, 2, 1, 6},   // 5 Friday
      {"U", 3, 4, 3, 2},   // 6 Monday
      {"U", 3, 6, 5, 9},   // 7 a code past Saturday: Sunday
      {"E", 3, 8, 7, 4},   // 8 removed
      {"D", 3, 1, 3, 3},   // 9 a deleted team's game
      {"U", 4, 1, 2, 1},   // 10 another week
      {"U", 3, 0, 2, 0},   // 11 no visitor
  });
  w->scratch.CurrentWeek = 3;
  ScheduleMenuForm form(*w);
  form.DisplaySked();

  EXPECT_EQ(GridGames(*w), (std::vector<long>{2, 5, 4, 1, 3, 7, 6}));
  EXPECT_EQ(GridColumn(form.SkedGrid, kDayColumn),
            (std::vector<std::string>{"Thu", "Fri", "Sat", "Sun", "Sun", "Sun", "Mon"}));
  EXPECT_EQ(w->league.Schedule[3].Weekday, kSunday);
  EXPECT_EQ(w->league.Schedule[7].Weekday, kSunday);
  EXPECT_EQ(w->league.Schedule[11].Weekday, kNoWeekday);  // no team: left as it was
  EXPECT_EQ(form.WeekLabel, "3");
  EXPECT_EQ(form.GameCountLabel, " 9 Games");  // every week's "U", "N" and "P" games
  for (long col = 0; col < 6; ++col)
    EXPECT_EQ(form.SkedGrid.Cell(0, col), (std::vector<std::string>{"Day", "Visitor", "Coach", "Home", "Coach", "  Score"})[col]);
}

// A played game shows its score padded with blanks to a fixed width, so 7-3 and 24-17 fill the
// same space. With TenMinuteTicker at Y the score gives way to the word Played. Unplayed games
// show an empty cell whatever that rule says. City names appear as stored, lower case included.
TEST(ScheduleWeekGrid, RowShowsTeamsCoachesAndScore) {
  struct Case {
    const char* Status;
    const char* Score;
    const char* Ticker;
    const char* Shown;
  };
  const Case cases[] = {
      {"P", "24-17", "N", "24-17       "},
      {"P", "7-3", "N", "7-3         "},
      {"P", "7-3", "Y", "Played"},
      {"U", "", "N", ""},
      {"N", "", "Y", ""},
  };
  for (const Case& c : cases) {
    ScheduleWorld w({{5, "Boston"}, {9, "chicago"}});
    w.Add({c.Status, 1, 5, 9, 1, c.Score});
    w->league.Schedule[1].HomeCoach = "H";
    w->league.LeagueRules.TenMinuteTicker = c.Ticker;
    ScheduleMenuForm form(*w);
    form.DisplaySked();
    ASSERT_EQ(form.SkedGrid.Rows(), 2);
    EXPECT_EQ(form.SkedGrid.Cell(1, kVisitorColumn), "Boston");
    EXPECT_EQ(form.SkedGrid.Cell(1, kVisitorCoachColumn), "Computer");
    EXPECT_EQ(form.SkedGrid.Cell(1, kHomeColumn), "chicago");
    EXPECT_EQ(form.SkedGrid.Cell(1, kHomeCoachColumn), "Human");
    EXPECT_EQ(form.SkedGrid.Cell(1, kScoreColumn), c.Shown) << c.Status << c.Score << c.Ticker;
  }
}

// Paging stops at weeks 1 and 50 and does not wrap round. Week 0, a world with no week chosen yet,
// moves on to 1.
TEST(ScheduleWeekGrid, PagingStopsAtTheFirstAndLastWeek) {
  struct Case {
    int From;
    bool Next;
    int To;
  };
  const Case cases[] = {{1, false, 1}, {2, false, 1}, {49, true, 50}, {50, true, 50}, {0, true, 1}};
  for (const Case& c : cases) {
    ScheduleWorld w;
    w->scratch.CurrentWeek = c.From;
    ScheduleMenuForm form(*w);
    c.Next ? form.NEXTWEEK_Click() : form.PREVIOUSWEEK_Click();
    EXPECT_EQ(w->scratch.CurrentWeek, c.To) << c.From;
    EXPECT_EQ(form.WeekLabel, std::to_string(c.To));
  }
}

// Week 1 holds game 2 alone, so row 1 must lead to game 2; code that took the row for the game
// number would change game 1. A coach column flips that side between C and H, and the home column
// just selects the game. The return value is true for the day column, the one case that also sets
// LoopGame. The header row and a row past the last game leave the selection at 0.
TEST(ScheduleWeekGrid, ClicksChooseTheDayOrToggleACoach) {
  struct Case {
    long Row;
    long Col;
    bool DayDialog;
    const char* Visitor;
    const char* Home;
    long GameIndex;
  };
  const Case cases[] = {
      {0, kVisitorCoachColumn, false, "C", "H", 0},  // header row
      {3, kVisitorCoachColumn, false, "C", "H", 0},  // past the last game
      {1, kDayColumn, true, "C", "H", 2},
      {1, kVisitorCoachColumn, false, "H", "H", 2},
      {1, kHomeCoachColumn, false, "C", "C", 2},
      {1, kHomeColumn, false, "C", "H", 2},
  };
  for (const Case& c : cases) {
    auto w = ScheduleWorld::Numbered(1, 4);
    w.AddAll({{"U", 2, 1, 2}, {"U", 1, 3, 4}});
    w->league.Schedule[2].HomeCoach = "H";
    ScheduleMenuForm form(*w);
    form.DisplaySked();
    EXPECT_EQ(form.SKEDgrid_MouseDown(c.Row, c.Col), c.DayDialog);
    const ScheduleGameRecord& game = w->league.Schedule[2];
    EXPECT_EQ(game.VisitorCoach.Get(), c.Visitor) << c.Row << "," << c.Col;
    EXPECT_EQ(game.HomeCoach.Get(), c.Home) << c.Row << "," << c.Col;
    EXPECT_EQ(w->scratch.SkedGameIndex, c.GameIndex);
    EXPECT_EQ(w->scratch.LoopGame, c.DayDialog ? 2 : 0);
    if (c.Row == 1) {
      EXPECT_EQ(form.SkedGrid.Cell(1, kVisitorCoachColumn), c.Visitor == std::string("H") ? "Human" : "Computer");
      EXPECT_EQ(form.SkedGrid.Cell(1, kHomeCoachColumn), c.Home == std::string("H") ? "Human" : "Computer");
    }
  }
}

// ---- lists ----

TEST(ScheduleLists, TeamListsSortByCharacterCodeAndFavouritesKeepSlotOrder) {
  // Capitals sort before small letters, so alpha comes after Zeta. The two Betas stay in slot
  // order, 3 then 7. A list position is therefore not a slot, and the parallel lists of teams give
  // the slot behind each name.
  ScheduleWorld w({{1, "alpha"}, {2, "Zeta"}, {3, "Beta"}, {5, "Alpha"}, {7, "Beta"}});
  ScheduleMenuForm form(*w);
  form.Form_Activate();
  EXPECT_EQ(form.TeamListNames, (std::vector<std::string>{"Alpha", "Beta", "Beta", "Zeta", "alpha"}));
  EXPECT_EQ(form.TeamListTeams, (std::vector<int>{5, 3, 7, 2, 1}));
  EXPECT_EQ(form.FavoriteTeamTeams, (std::vector<int>{1, 2, 3, 5, 7}));
  EXPECT_EQ(form.FavoriteTeamNames.front(), "alpha");
}

// Slot 2 is at home in game 1 and away in games 2 and 3, so H goes to a different side from game
// to game. Played and removed games change too, while opponents and game 4 stay with the computer.
TEST(ScheduleLists, FavouriteTeamGetsAHumanCoachOnItsOwnSide) {
  auto w = ScheduleWorld::Numbered(1, 3);
  w.AddAll({{"U", 1, 1, 2}, {"P", 2, 2, 1}, {"E", 3, 2, 3}, {"U", 4, 3, 1}});
  ScheduleMenuForm form(*w);
  form.Form_Activate();
  form.FavoriteTeam_Click(1);  // slot 2
  const League& l = w->league;
  const std::vector<std::string> visitors = {l.Schedule[1].VisitorCoach.Get(), l.Schedule[2].VisitorCoach.Get(),
                                             l.Schedule[3].VisitorCoach.Get(), l.Schedule[4].VisitorCoach.Get()};
  const std::vector<std::string> homes = {l.Schedule[1].HomeCoach.Get(), l.Schedule[2].HomeCoach.Get(),
                                          l.Schedule[3].HomeCoach.Get(), l.Schedule[4].HomeCoach.Get()};
  EXPECT_EQ(visitors, (std::vector<std::string>{"C", "H", "H", "C"}));
  EXPECT_EQ(homes, (std::vector<std::string>{"H", "C", "C", "C"}));
}

// ---- add and remove ----

TEST(ScheduleEdits, AddAboveGame) {
  // The road team is checked before the home team, and a No at either question stops the add, so
  // both busy with Yes then No adds nothing. A removed game still counts as a booking: Boston's E
  // game in week 2 brings up the question. Missing, identical or surplus entries are refused with
  // one box and no question.
  struct Case {
    const char* Name;
    int Road;  // list positions: 0 Atlanta (slot 3), 1 Boston (slot 1), 2 Chicago (slot 2); -1 none
    int Home;
    std::vector<int> Answers;
    std::vector<std::string> Boxes;
    bool Added;
  };
  const std::string roadAsk = "Atlanta is already scheduled for week 2. Add another game that week?";
  const std::string homeAsk = "Boston is already scheduled for week 2. Add another game that week?";
  const Case cases[] = {
      {"free teams", 2, 1, {}, {}, true},
      {"road team busy, yes", 0, 2, {MsgYes}, {roadAsk}, true},
      {"road team busy, no", 0, 2, {MsgNo}, {roadAsk}, false},
      {"both busy, yes then no", 0, 1, {MsgYes, MsgNo}, {roadAsk, homeAsk}, false},
      {"home team busy in a removed game", 2, 1, {MsgYes}, {homeAsk}, true},
      {"no road team", -1, 2, {}, {"You must select both home and road teams!"}, false},
      {"no home team", 2, -1, {}, {"You must select both home and road teams!"}, false},
      {"same team", 2, 2, {}, {"Home and Visiting teams must be different!"}, false},
      {"full schedule", 2, 1, {}, {"The schedule holds 5000 games, as many as it can."}, false},
  };
  for (const Case& c : cases) {
    ScheduleWorld w({{1, "Boston"}, {2, "Chicago"}, {3, "Atlanta"}});
    const std::string name = c.Name;
    // The case names choose the setup here, so renaming a case can drop the game it depends on.
    if (name.find("road team busy") == 0 || name.find("both busy") == 0) w.Add({"U", 2, 3, 1});
    if (name == "home team busy in a removed game") w.Add({"E", 2, 1, 3});
    if (name == "full schedule") w->league.SkedGameCount = League::MaxScheduleGames;
    w->scratch.CurrentWeek = 2;
    for (int answer : c.Answers) w.Prompt().Expect(answer);
    ScheduleMenuForm form(*w);
    form.Form_Activate();
    form.RoadListIndex = c.Road;
    form.HomeListIndex = c.Home;
    const long before = w->league.SkedGameCount;
    form.ADDCommand_Click();
    EXPECT_EQ(Questions(w.Prompt()), c.Boxes) << c.Name;
    ASSERT_EQ(w->league.SkedGameCount, before + (c.Added ? 1 : 0)) << c.Name;
    // The checks below use the list positions as indexes, and -1 would be out of range; the cases
    // with -1 add nothing and stop here.
    if (!c.Added) continue;
    const ScheduleGameRecord& game = w->league.Schedule[w->league.SkedGameCount];
    EXPECT_EQ(game.Status.Get(), "U");
    EXPECT_EQ(game.Week, 2);
    EXPECT_EQ(game.VisitorTeam, form.TeamListTeams[static_cast<std::size_t>(c.Road)]);
    EXPECT_EQ(game.HomeTeam, form.TeamListTeams[static_cast<std::size_t>(c.Home)]);
    EXPECT_EQ(game.VisitorCoach.Get() + game.HomeCoach.Get(), "CC");
    EXPECT_EQ(game.ScoreText.Get(), "");
    EXPECT_EQ(w->scratch.SkedGameIndex, w->league.SkedGameCount);
    EXPECT_EQ(GridGames(*w).back(), w->league.SkedGameCount) << c.Name;
  }
}

// Removal changes the status to E and keeps the record, so the game leaves the grid while its
// number stays taken. Row 0 is the header, where the command does nothing and asks nothing.
TEST(ScheduleEdits, RemoveGameAsksAndMarksTheGameRemoved) {
  struct Case {
    long Row;
    std::vector<int> Answers;
    const char* Status;
    long Rows;
  };
  const Case cases[] = {{1, {MsgYes}, "E", 0}, {1, {MsgNo}, "U", 1}, {0, {}, "U", 1}};
  for (const Case& c : cases) {
    ScheduleWorld w({{4, "Green Bay"}, {6, "Denver"}});
    w.Add({"U", 1, 4, 6});
    for (int answer : c.Answers) w.Prompt().Expect(answer);
    ScheduleMenuForm form(*w);
    form.DisplaySked();
    form.SelectedGridRow = c.Row;
    form.REMOVEGAME_Click();
    EXPECT_EQ(w->league.Schedule[1].Status.Get(), c.Status);
    EXPECT_EQ(w->windows.SkedGridGameCount, c.Rows);
    if (c.Row == 0) {
      EXPECT_TRUE(w.Prompt().Shown().empty());
    } else {
      ASSERT_EQ(w.Prompt().Shown().size(), 1u);
      EXPECT_EQ(w.Prompt().Shown()[0].Text, "Remove Green Bay @ Denver?");
      EXPECT_EQ(w.Prompt().Shown()[0].Title, "Remove Game?");
    }
  }
}

// Erasing scores resets the status along with the score, so the P, E and N games all end as U and
// the removed game is back on the schedule. Coaches are left alone. The two coach tools ask no
// question, so their Answer of 0 is never queued, and they set both sides of each record,
// including the removed one.
TEST(ScheduleEdits, ToolsChangeEveryRecordOnlyWhenConfirmed) {
  struct Case {
    const char* Tool;
    int Answer;
    std::vector<std::string> Status;
    std::vector<std::string> Scores;
    std::vector<std::string> Coaches;
  };
  const std::vector<std::string> untouchedStatus = {"P", "E", "N", "U"};
  const std::vector<std::string> untouchedScores = {"21-14", "", "", ""};
  const std::vector<std::string> untouchedCoaches = {"HC", "CC", "CH", "CC"};
  const Case cases[] = {
      {"erase", MsgYes, {"U", "U", "U", "U"}, {"", "", "", ""}, untouchedCoaches},
      {"erase", MsgNo, untouchedStatus, untouchedScores, untouchedCoaches},
      {"computer", 0, untouchedStatus, untouchedScores, {"CC", "CC", "CC", "CC"}},
      {"human", 0, untouchedStatus, untouchedScores, {"HH", "HH", "HH", "HH"}},
  };
  for (const Case& c : cases) {
    auto w = ScheduleWorld::Numbered(1, 4);
    w.AddAll({{"P", 1, 1, 2, 1, "21-14"}, {"E", 1, 3, 4}, {"N", 2, 1, 3}, {"U", 3, 2, 4}});
    w->league.Schedule[1].VisitorCoach = "H";
    w->league.Schedule[3].HomeCoach = "H";
    ScheduleMenuForm form(*w);
    const std::string tool = c.Tool;
    if (tool == "erase") {
      w.Prompt().Expect(c.Answer);
      form.ERASEALLGAMESCORES_Click();
      EXPECT_EQ(w.Prompt().Shown().at(0).Text, "Erase All Scores?");
      EXPECT_EQ(w.Prompt().Shown().at(0).Title, "Erase Scores");
    } else if (tool == "computer") {
      form.SETALLCOMPUTER_Click();
    } else {
      form.SETALLHUMAN_Click();
    }
    std::vector<std::string> status, scores, coaches;
    for (long g = 1; g <= 4; ++g) {
      const ScheduleGameRecord& game = w->league.Schedule[g];
      status.push_back(game.Status.Get());
      scores.push_back(game.ScoreText.Get());
      coaches.push_back(game.VisitorCoach.Get() + game.HomeCoach.Get());
    }
    EXPECT_EQ(status, c.Status) << c.Tool << c.Answer;
    EXPECT_EQ(scores, c.Scores) << c.Tool << c.Answer;
    EXPECT_EQ(coaches, c.Coaches) << c.Tool << c.Answer;
  }
}

// ---- team view ----

TEST(ScheduleTeamView, ListsWeeksUpTo25WithScoresFromTheTeamsSide) {
  // Rows go by week, so game 2 of week 1 comes before game 1 of week 2. The middle column puts
  // Boston's points first: Denver won 24-17 at Boston, which reads 17 for Boston and 24 for
  // Denver, while the last column keeps the stored visitor-first score. An @ marks away games. The
  // 24-character city name loses its last two letters. Week 25 is the last one listed, so game 6
  // is left out.
  ScheduleWorld w({{1, "Boston"}, {2, "Chicago"}, {3, "A City Name Far Too Long"}, {4, "Denver"}});
  w.AddAll({
      {"P", 2, 1, 2, 1, "7-3"},     // 1 away at Chicago, won 7-3
      {"P", 1, 4, 1, 1, "24-17"},   // 2 home against Denver, lost 17-24
      {"U", 3, 1, 3},               // 3 away, unplayed, long name
      {"E", 4, 2, 1},               // 4 removed
      {"N", 25, 2, 1},              // 5 last week of the view
      {"U", 26, 1, 4},              // 6 past the view
      {"U", 5, 2, 4},               // 7 other teams
  });
  ScheduleMenuForm form(*w);
  form.Form_Activate();
  form.ViewList_Click(1);  // Boston
  EXPECT_EQ(form.ViewedTeam, 1);
  ASSERT_EQ(form.ViewGrid.Rows(), 4);
  const std::vector<std::vector<std::string>> expected = {
      {"1", " 17  Denver 24", "24-17"},
      {"2", " 7  @Chicago 3 ", "7-3  "},
      {"3", "    @A City Name Far Too Lo", "     "},
      {"25", "     Chicago   ", "     "},
  };
  for (long r = 0; r < 4; ++r)
    for (long c = 0; c < 3; ++c) EXPECT_EQ(form.ViewGrid.Cell(r, c), expected[r][c]) << r << "," << c;

  // The week grid and the printout still hold week 26.
  w->scratch.CurrentWeek = 26;
  form.DisplaySked();
  EXPECT_EQ(GridGames(*w), (std::vector<long>{6}));
}

// ---- printout ----

TEST(SchedulePrintout, ListsEveryGameButRemovedOnesWeekByWeek) {
  // Game 2 is printed first because its week is 1. The E game is left out but the D game in week
  // 26 is printed, unlike in the week grid. Weeks 0 and 51 lie outside the range and don't appear.
  ScheduleWorld w({{1, "Boston"}, {2, "Chicago"}});
  w->league.LeagueRules.LeagueName = "Test League";
  w.AddAll({{"U", 2, 1, 2}, {"P", 1, 2, 1, 1, "7-3"}, {"E", 1, 1, 2}, {"D", 26, 2, 1}, {"U", 0, 1, 2}, {"U", 51, 1, 2}});
  PrintScheduleReport(*w);

  std::string expected = "Test League Schedule\r\n\r\n";
  expected += " 1  Chicago @ Boston  7-3  \r\n\r\n";
  expected += " 2  Boston @ Chicago       \r\n\r\n";
  // A blank line closes each week even when it has no games, so weeks 3 to 50 give 48 of them.
  for (int week = 3; week <= 50; ++week) {
    if (week == 26) expected += " 26  Chicago @ Boston       \r\n";
    expected += "\r\n";
  }
  const auto bytes = ReadWholeFile(w.LeaguePath("TEMPKVX.TXT"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
  EXPECT_EQ(w->report.ReportKind, "SCHEDULE");
  EXPECT_EQ(w->report.WorkFilePath, w.LeaguePath("TEMPKVX.TXT"));
  ASSERT_GE(w->report.ReportLines.size(), 3u);
  EXPECT_EQ(w->report.ReportLines[2], " 1  Chicago @ Boston  7-3  ");
  EXPECT_EQ(w->services.HeadlessReports.Shown, 1);
  EXPECT_EQ(w->services.HeadlessReports.LastKind, "SCHEDULE");
}

// ---- opening, save, cancel, restore ----

TEST(ScheduleFiles, OpeningWarnsWhenGamesWerePlayed) {
  // The tables are cleared after saving, so the count of 1 shows that the check loads the schedule
  // from disk by itself. It does so even when the answer is No and the window stays shut. A
  // schedule without a played game opens without a question.
  struct Case {
    const char* Status;
    std::vector<int> Answers;
    bool Opens;
  };
  const Case cases[] = {{"U", {}, true}, {"P", {MsgYes}, true}, {"P", {MsgNo}, false}};
  for (const Case& c : cases) {
    auto w = ScheduleWorld::Numbered(1, 2);
    w.Add({c.Status, 1, 1, 2, 1, c.Status == std::string("P") ? "3-0" : ""});
    SaveSchedule(*w);
    ClearScheduleTables(w->league);
    for (int answer : c.Answers) w.Prompt().Expect(answer);
    EXPECT_EQ(ScheduleOpeningCheck(*w), c.Opens) << c.Status;
    EXPECT_EQ(w->league.SkedGameCount, 1);
    if (!c.Answers.empty()) {
      EXPECT_EQ(w.Prompt().Shown().at(0).Text, "Warning: Games have already been played! Continue?");
    }
  }
}

// One game is added to a saved schedule of two, then one command ends the edit. Save writes the
// third game and closes; cancel and restore both go back to the two games on disk, but restore
// leaves the window open. No answer is queued, so the two teams picked must be free in the week
// shown, or the add would stop to ask.
TEST(ScheduleFiles, SaveCancelAndRestore) {
  struct Case {
    const char* Command;
    long GamesOnDisk;
    long GamesInMemory;
    bool Visible;
  };
  const Case cases[] = {{"save", 3, 3, false}, {"cancel", 2, 2, false}, {"restore", 2, 2, true}};
  for (const Case& c : cases) {
    auto w = ScheduleWorld::Numbered(1, 4);
    w.AddAll({{"U", 2, 1, 2}, {"U", 1, 3, 4}});
    SaveSchedule(*w);
    LoadSchedule(*w);
    ScheduleMenuForm form(*w);
    form.Form_Activate();
    form.RoadListIndex = 0;
    form.HomeListIndex = 1;
    form.ADDCommand_Click();
    const std::string command = c.Command;
    if (command == "save") form.SAVESKED_Click();
    else if (command == "cancel") form.CANCELSKED_Click();
    else form.RESTOREORIGINAL_Click();
    // Counts records in the file itself, since the count in memory can differ from it until a
    // save.
    EXPECT_EQ(ScheduleGameFile(*w, RecordFile::Mode::Read).RecordCount(), c.GamesOnDisk) << c.Command;
    EXPECT_EQ(w->league.SkedGameCount, c.GamesInMemory) << c.Command;
    EXPECT_EQ(form.Visible, c.Visible) << c.Command;
  }
}

// A No leaves both games in place. After a Yes the save has to shorten SKED and SKED2 to nothing;
// records left over at their ends would return as games on the next load.
TEST(ScheduleFiles, RemoveAllGamesThenSaveLeavesEmptyFiles) {
  auto w = ScheduleWorld::Numbered(1, 4);
  w.AddAll({{"U", 2, 1, 2}, {"P", 1, 3, 4, 1, "10-7"}});
  SaveSchedule(*w);
  LoadSchedule(*w);
  ScheduleMenuForm form(*w);
  w.Prompt().Expect(MsgNo);
  form.REMOVEALLSCHEDULEGAMES_Click();
  EXPECT_EQ(w->league.SkedGameCount, 2);
  w.Prompt().Expect(MsgYes);
  form.REMOVEALLSCHEDULEGAMES_Click();
  EXPECT_EQ(w->league.SkedGameCount, 0);
  EXPECT_EQ(w.Prompt().Shown().back().Text, "Remove All Games From The Schedule?");
  form.SAVESKED_Click();
  EXPECT_EQ(FileLengthOrZero(w.LeaguePath("SKED")), 0u);
  EXPECT_EQ(FileLengthOrZero(w.LeaguePath("SKED2")), 0u);
}

// A game added after the old games were cleared never takes over the companion record (its
// scoring summary) of the played game that had its number.
TEST(ScheduleFiles, NewGamesNeverInheritAnOldGamesCompanion) {
  // The new game takes number 1 again, the number of the old played game. The companion is tied to
  // its game by that number alone, so the old star line would turn up under the new game if the
  // record were not reset. The box score number 12 must go for the same reason.
  auto w = ScheduleWorld::Numbered(1, 4);
  w.Add({"P", 1, 1, 2, 1, "14-0"});
  InitScheduleExtraRecord(w->league.ScheduleCompanions[1]);
  w->league.ScheduleCompanions[1].StarLine = "Old star line";
  w->league.Schedule[1].BoxScoreNumber = 12;
  SaveSchedule(*w);
  LoadSchedule(*w);
  // The old companion must have come through the save and load, or the empty star line expected at
  // the end would prove nothing.
  ASSERT_EQ(w->league.ScheduleCompanions[1].StarLine.Get(), "Old star line");

  ScheduleMenuForm form(*w);
  form.Form_Activate();
  w.Prompt().Expect(MsgYes);
  form.REMOVEALLSCHEDULEGAMES_Click();
  form.RoadListIndex = 2;
  form.HomeListIndex = 3;
  form.ADDCommand_Click();
  form.SAVESKED_Click();

  LoadSchedule(*w);
  ASSERT_EQ(w->league.SkedGameCount, 1);
  EXPECT_EQ(w->league.Schedule[1].Status.Get(), "U");
  EXPECT_EQ(w->league.Schedule[1].BoxScoreNumber, 0);
  EXPECT_EQ(w->league.ScheduleCompanions[1].StarLine.Get(), "");
  EXPECT_EQ(w->league.ScheduleCompanions[1].CompanionMarker, kScheduleCompanionMarker);
}

}  // namespace
}  // namespace tf
