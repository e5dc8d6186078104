/*
 * Checks the texts, order and repaint marks that the Scheduled Games code works out from a league
 * held in memory. League, form and week view stand in a chain: a test changes the league or the
 * form, calls a display method, then reads the grids, boxes and form fields it filled. Drawing and
 * painting are separate steps: DisplaySked leaves a box alone while its game and status stand, and
 * TakeChangedBoxes reports the boxes that look different since the last take. The standings and
 * leaders tests build smaller leagues of their own.
 */
#include "season/ScheduledGamesWeek.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/TeamFiles.h"
#include "season/ScheduleWorld.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::GameRow;
using test::ScheduleWorld;

// Filled by position from brace lists, so a new or moved field shifts the meaning of the rows in
// the tests below.
struct TeamCase {
  int Slot;
  int Wins, Losses, Ties;
  // The line works on power per game: 120 over 4 games is 30 for Team 1, and 80 over 4 is 20 for
  // Team 2.
  int Power;   // season power total
  // Positive for wins in a row, negative for losses: 5 reads "5 Game Win Streak" and -6 reads "6
  // Game Losing Streak".
  int Streak;
  int TimeZone;
};

// Slots named "Team <slot>" with titles, abbreviations "T<slot>", records and streaks as given.
void SetTeams(const ScheduleWorld& s, const std::vector<TeamCase>& teams) {
  World& w = *s;
  for (const TeamCase& t : teams) {
    w.league.TeamTitles[t.Slot] = "Team " + std::to_string(t.Slot);
    // Value-initialised, so the record fields not set below are written as zero or empty.
    TeamRecord rec{};
    rec.Wins = t.Wins;
    rec.Losses = t.Losses;
    rec.Ties = t.Ties;
    rec.SeasonPowerTotal = t.Power;
    // Two digits, so slot 1 gives "T01", the form the streak texts expect.
    rec.Abbreviation = fmt::format("T{:02}", t.Slot);
    WriteTeamRecord(w, t.Slot, rec);
    w.league.TeamMisc[t.Slot].StreakCount = t.Streak;
    w.league.TeamMisc[t.Slot].TimeZone = t.TimeZone;
    w.league.TeamMisc[t.Slot].HomeForeColor = 0x0000FF;
    w.league.TeamMisc[t.Slot].HomeBackColor = 0xFFFFFF;
  }
}

// A week of five games: 2, 1, 5 and 4 unplayed, 3 played.
struct WeekFixture {
  // The members are built in the order they are declared, not in the order of this list: the form
  // needs the league and the week needs the form, so s_, form_ and week_ must stay declared in
  // that order.
  WeekFixture() : s_(ScheduleWorld::Numbered(1, 10)), form_(*s_), week_(form_) {
    // The form points back at a member of this same object, so a copied fixture would have a form
    // that still points at the first one's week.
    form_.Display = &week_;
    World& w = *s_;
    w.league.LeagueRules.HomeFieldAdvantage = 0;
    SetTeams(s_, {{1, 3, 1, 0, 120, 5, 0},
                  {2, 2, 2, 0, 80, -5, 0},
                  {3, 0, 0, 0, 0, 0, 0},
                  {4, 0, 0, 0, 0, 0, 0},
                  {5, 1, 0, 0, 10, 1, 0},
                  {6, 0, 1, 0, 10, -1, 0},
                  {7, 1, 3, 0, 100, -6, 0},
                  {8, 2, 2, 0, 100, 0, 1}});
    // Games are numbered from 1 in this order, and the tests use those numbers. The fields are
    // status, week, visitor, home, weekday and score; weekday 1 is Sunday, 2 Monday, 5 Thursday
    // and 0 no day.
    s_.AddAll({
        {"U", 2, 1, 2, 1},           // 1 Sunday, home time zone 0
        {"U", 2, 3, 4, 5},           // 2 Thursday
        {"P", 2, 5, 6, 2, "7-3"},    // 3 Monday, played
        {"N", 2, 7, 8, 1},           // 4 Sunday, home time zone 1
        {"U", 2, 2, 1, 0},           // 5 no day: Sunday
        {"U", 3, 1, 3, 1},           // 6 another week
    });
    ScheduleGameRecord& played = w.league.Schedule[3];
    played.RecordsAfterMarker = 99;
    // The records after the game differ on purpose from the teams' present ones: 2-0 and 0-2 here
    // against 1-0 and 0-1 in the team table. A display that took the wrong source would fail the
    // test.
    played.WinsAfter[1] = 2;
    played.LossesAfter[2] = 2;
    played.GameNotes[1] = "Rush note";
    played.GameNotes[2] = "Receive note";
    played.GameNotes[3] = "Pass note";
    // No expected cell holds the fourth note; the last notes column shows the fifth.
    played.GameNotes[4] = "Unread note";
    played.GameNotes[5] = "Misc note";
    w.league.ScheduleCompanions[3].CompanionMarker = 99;
    w.league.ScheduleCompanions[3].StarLine = "Team 5 holds on";
    // Picks the week to show, which leaves game 6 of week 3 out of the grid.
    w.scratch.CurrentWeek = 2;
  }
  World& W() { return *s_; }
  ScheduleWorld s_;
  ScheduledGamesForm form_;
  ScheduledGamesWeek week_;
};

// The test framework builds a new object for each test, so changes to the league or form don't
// carry over. The fixture is a separate struct so that a test can also make further copies of the
// starting state, as the repainting cases do.
class WeekDisplay : public ::testing::Test, protected WeekFixture {};

TEST_F(WeekDisplay, TheWeeksGamesInTheirOrderWithRowsAndBoxes) {
  week_.DisplaySked(W());
  struct Row {
    long Game;
    std::vector<std::string> Cells;  // columns 0..5
    // The two sides are joined with a bar, so a single comparison covers both. Teams without games
    // show 0-0 in the grid but an empty record in the box, hence the lone bar for game 2.
    std::string Names, Records, Line;  // box: visitor|home names, records
    long Shape;
  };
  // Thursday comes before Sunday although its number is higher, and Monday comes last. The Sunday
  // games follow the home team's time zone: games 1 and 5 in zone 0, then game 4 in zone 1. Teams
  // 1 and 2 are 10 points of power per game apart, and the margin is 7 when Team 2 is at home and
  // 13 when Team 1 is.
  const std::vector<Row> rows = {
      {2, {"Unplayed", "Thursday", "Team 3 0-0", "C", "Team 4 0-0", "C"}, "Team 3|Team 4", "|", "", kWhite},
      {1, {"Unplayed", "Sunday", "Team 1 3-1", "C", "Team 2 2-2", "C"}, "Team 1|Team 2", "3-1|2-2",
       "Team 1 by 7, T01 5 Game Win Streak", kWhite},
      {5, {"Unplayed", "Sunday", "Team 2 2-2", "C", "Team 1 3-1", "C"}, "Team 2|Team 1", "2-2|3-1",
       "Team 1 by 13, T01 5 Game Win Streak", kWhite},
      {4, {"Play Next", "Sunday", "Team 7 1-3", "C", "Team 8 2-2", "C"}, "Team 7|Team 8", "1-3|2-2",
       "Line: Even, T07 6 Game Losing Streak", kWhite},
      {3, {"7-3        ", "Monday", "Team 5 2-0", "C", "Team 6 0-2", "C"}, "Team 5  7|Team 6  3", "2-0|0-2",
       "Team 5 holds on", kLightGrey},
  };
  // These two checks stop the test on failure, because the loop below indexes the grid by the
  // expected row count. The grid has one row more than there are games, for its headings.
  ASSERT_EQ(W().windows.SkedGridGameCount, static_cast<long>(rows.size()));
  ASSERT_EQ(week_.Grid.size(), rows.size() + 1);
  EXPECT_EQ(week_.Grid[0][0], "    Status");
  EXPECT_EQ(week_.Grid[0][9], "Misc");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(r);
    // Three numberings meet here: the game list starts at 1, the grid keeps row 0 for headings,
    // and the boxes start at 0.
    EXPECT_EQ(W().windows.SkedGridGames[static_cast<long>(r + 1)], rows[r].Game);
    for (std::size_t c = 0; c < rows[r].Cells.size(); ++c) EXPECT_EQ(week_.Grid[r + 1][c], rows[r].Cells[c]) << c;
    const GameBoxView& b = week_.Boxes[r];
    EXPECT_TRUE(b.Visible);
    EXPECT_EQ(b.Game, rows[r].Game);
    EXPECT_EQ(b.VisitorName + "|" + b.HomeName, rows[r].Names);
    EXPECT_EQ(b.VisitorRecord + "|" + b.HomeRecord, rows[r].Records);
    EXPECT_EQ(b.Line, rows[r].Line);
    EXPECT_EQ(b.LineVisible, !rows[r].Line.empty());
    EXPECT_EQ(b.ShapeColor, rows[r].Shape);
    EXPECT_EQ(b.Played, rows[r].Game == 3);
  }
  EXPECT_EQ(week_.Boxes[4].DayLabel, " Mon ");
  // Boxes beyond the week's games exist but are hidden.
  EXPECT_FALSE(week_.Boxes[5].Visible);
  // The statistics notes: the first, second, third and fifth.
  EXPECT_EQ(week_.Grid[5][6], "Rush note");
  EXPECT_EQ(week_.Grid[5][8], "Pass note");
  EXPECT_EQ(week_.Grid[5][9], "Misc note");
  // A game stored without a day is stored as a Sunday game.
  EXPECT_EQ(W().league.Schedule[5].Weekday, 1);
  EXPECT_EQ(form_.WeekLabel, "Week: 2");
  EXPECT_EQ(form_.BoxScrollerMax, 0);
}

TEST_F(WeekDisplay, TheTenMinuteTickerHidesScoresRecordsAndNotes) {
  W().league.LeagueRules.TenMinuteTicker = "Y";
  week_.DisplaySked(W());
  // Row 5 is the played game 3, which stands in box 4.
  const auto& played = week_.Grid[5];
  EXPECT_EQ(played[0], "  Played");
  EXPECT_EQ(played[2], "Team 5 ");
  EXPECT_EQ(played[6], "*****************************");
  EXPECT_EQ(played[9], "*****************************");
  EXPECT_EQ(week_.Grid[2][2], "Team 1 ");
  EXPECT_EQ(week_.Grid[2][6], "");  // an unplayed game's notes are not starred
  EXPECT_EQ(week_.Boxes[4].VisitorName, "Team 5");
  EXPECT_EQ(week_.Boxes[4].VisitorRecord, "");
  EXPECT_EQ(week_.Boxes[4].Line, "");
}

TEST_F(WeekDisplay, ABoxIsRedrawnOnlyWhenItsGamesStatusChanged) {
  week_.DisplaySked(W());
  // A marker text written straight into the box: it survives if the box is left alone and is
  // overwritten if the box is drawn again.
  week_.Boxes[1].Line = "kept";
  week_.DisplaySked(W());
  EXPECT_EQ(week_.Boxes[1].Line, "kept");
  // Going from "U" to "N" is enough to redraw the box, though the game is still unplayed and its
  // line text comes out the same.
  W().league.Schedule[1].Status = "N";
  week_.DisplaySked(W());
  EXPECT_EQ(week_.Boxes[1].Line, "Team 1 by 7, T01 5 Game Win Streak");
  week_.Boxes[1].Line = "kept";
  // With the cache cleared the box is drawn again even though the status has not changed.
  form_.ClearBoxCache();
  week_.DisplaySked(W());
  EXPECT_EQ(week_.Boxes[1].Line, "Team 1 by 7, T01 5 Game Win Streak");
}

// Which boxes the skin paints again after a change: the week of the fixture shows games 2, 1,
// 5, 4 in boxes 0 to 3 (unplayed) and game 3 in box 4 (played).
TEST_F(WeekDisplay, TheBoxesAChangeMarksForRepainting) {
  struct Case {
    const char* Name;
    std::function<void(World&, ScheduledGamesForm&)> Change;
    std::vector<int> Changed;
  };
  const std::vector<Case> cases = {
      {"nothing", [](World&, ScheduledGamesForm&) {}, {}},
      {"a finished game",
       [](World& w, ScheduledGamesForm&) {
         // Game 5 stands in box 2, so that box alone is expected.
         w.league.Schedule[5].Status = "P";
         w.league.Schedule[5].ScoreText = "10-7";
       },
       {2}},
      {"the playing mark set", [](World&, ScheduledGamesForm& f) { f.PlayingBox = 3; }, {3}},
      {"its caption", [](World&, ScheduledGamesForm& f) { f.PlayingBoxCaption = kPlayingBoxCaption; }, {}},
      {"a game's status unchanged", [](World& w, ScheduledGamesForm&) { w.league.Schedule[1].ScoreText = "3-0"; }, {}},
      {"the run's start shuts the boxes' buttons",
       [](World&, ScheduledGamesForm& f) { f.GameBoxCommandsEnabled = false; },
       {0, 1, 2, 3}},
      {"the box buttons shut", [](World&, ScheduledGamesForm& f) { f.GameBoxBoxButtonsEnabled = false; }, {4}},
      {"another week", [](World& w, ScheduledGamesForm&) { w.scratch.CurrentWeek = 3; }, {0, 1, 2, 3, 4}},
      {"the ticker, every box drawn again",
       [](World& w, ScheduledGamesForm& f) {
         // All boxes are drawn again, but box 0 is not reported: its teams have no games, so it
         // had no records or line for the ticker to hide and looks the same as before. The marks
         // follow the look of a box, not the act of drawing it.
         w.league.LeagueRules.TenMinuteTicker = "Y";
         f.ClearBoxCache();
       },
       {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new league and form for each case, so that one case's change can't add boxes to the next
    // one's result.
    WeekFixture fresh;
    ScheduledGamesWeek& week = fresh.week_;
    // Set before the first display, so the case that sets the same caption again has nothing to
    // repaint.
    fresh.form_.PlayingBoxCaption = kPlayingBoxCaption;
    week.DisplaySked(fresh.W());
    // On the first take all five boxes are new. Taking them also clears the marks, without which
    // the next take would mix these with the boxes of the change.
    EXPECT_EQ(week.TakeChangedBoxes(), (std::vector<int>{0, 1, 2, 3, 4}));
    c.Change(fresh.W(), fresh.form_);
    week.DisplaySked(fresh.W());
    EXPECT_EQ(week.TakeChangedBoxes(), c.Changed);
    // A second take with no change between finds nothing left.
    EXPECT_EQ(week.TakeChangedBoxes(), std::vector<int>{});
  }
}

// A finished game's box is the only one painted again, and the mark of the game playing
// leaves it when its status changes.
TEST_F(WeekDisplay, AFinishedGameRepaintsItsBoxAlone) {
  week_.DisplaySked(W());
  // Drops the marks of the first drawing, so that later takes show just what the test changes.
  week_.TakeChangedBoxes();
  form_.PlayingBox = 3;
  form_.PlayingBoxCaption = kPlayingBoxCaption;
  form_.PlayingBoxBackColor = kPlayingBoxColor;
  // No display call comes before this take: changes to the form's playing mark are picked up by
  // the take itself.
  EXPECT_EQ(week_.TakeChangedBoxes(), std::vector<int>{3});
  W().league.Schedule[4].Status = "P";
  W().league.Schedule[4].ScoreText = "21-14";
  week_.DisplaySked(W());
  // The display call resets the mark to -1 when it redraws the playing box for its new status.
  EXPECT_EQ(form_.PlayingBox, -1);
  EXPECT_EQ(week_.TakeChangedBoxes(), std::vector<int>{3});
  EXPECT_TRUE(week_.PaintedBox(3).View.Played);
  EXPECT_FALSE(week_.PaintedBox(3).Playing);
  // The visitor's score, 21 of "21-14", is set after the name.
  EXPECT_EQ(week_.PaintedBox(3).View.VisitorName, "Team 7  21");
}

// The playing box stands without its Play, Auto and Box buttons; every other box keeps them,
// and the playing box gets them back when it is drawn again with its game's new status.
TEST_F(WeekDisplay, ThePlayingBoxHasNoGameButtons) {
  week_.DisplaySked(W());
  form_.PlayingBox = 1;
  std::vector<bool> shown;
  // PaintedBox answers from the form's present state, so the new playing mark counts without
  // another display call.
  for (int b = 0; b <= 4; ++b) shown.push_back(week_.PaintedBox(b).GameButtonsShown);
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, true, true}));
  W().league.Schedule[1].Status = "P";
  W().league.Schedule[1].ScoreText = "14-10";
  week_.DisplaySked(W());
  EXPECT_TRUE(week_.PaintedBox(1).GameButtonsShown);
  EXPECT_TRUE(week_.PaintedBox(1).View.Played);
}

TEST_F(WeekDisplay, TwentyGamesGiveTheScrollerOneStep) {
  // The fixture has five games in week 2, so fifteen more make twenty; game 6 belongs to week 3
  // and doesn't count.
  for (int i = 0; i < 15; ++i) s_.Add({"U", 2, 9, 10, 1});
  week_.DisplaySked(W());
  EXPECT_EQ(W().windows.SkedGridGameCount, 20);
  EXPECT_EQ(form_.BoxScrollerMax, 1);
  s_.Add({"U", 2, 9, 10, 1});
  week_.DisplaySked(W());
  // The twenty-first game adds one more step.
  EXPECT_EQ(form_.BoxScrollerMax, 2);
}

TEST(ScheduledGamesScores, PointsAndRecordTexts) {
  EXPECT_EQ(VisitorPoints("7-3"), 7);
  EXPECT_EQ(HomePoints("7-3"), 3);
  EXPECT_EQ(VisitorPoints("24-17"), 24);
  EXPECT_EQ(HomePoints("24-17"), 17);
  EXPECT_EQ(WonLostText(5, 3, 0), "5-3");
  EXPECT_EQ(WonLostText(5, 3, 2), "5-3-2");
  // Slots 1 to 48 go in blocks of eight, whose divisions run 1, 4, 2, 5, 3, 6. From slot 49 the
  // blocks hold twelve and the divisions count up from 7: slot 97 is 48 places on, four blocks, so
  // division 11. Slot 0 gives division 0.
  const std::vector<std::pair<int, int>> divisions = {{1, 1},    {8, 1},    {9, 4},    {17, 2},   {25, 5},
                                                      {33, 3},   {41, 6},   {48, 6},   {49, 7},   {60, 7},
                                                      {61, 8},   {97, 11},  {181, 18}, {192, 18}, {0, 0}};
  for (const auto& [slot, division] : divisions) EXPECT_EQ(StandingsDivision(slot), division) << slot;
}

// ---- the standings page --------------------------------------------------------------------------

struct StandingsCase {
  const char* Name;
  int Year;
  const char* Ticker;
  std::vector<std::string> LeftFirstGroup;   // column 0 of rows 0.. of the left grid
  std::vector<std::string> LeftFirstWins;    // column 1
  std::string LeftSecondTitle;               // row 0, column 4 of the left grid
  std::vector<std::string> RightFirstGroup;  // column 0 of the right grid
};

TEST(ScheduledGamesStandings, DivisionsByWinningShare) {
  const std::string pad = "            ";  // a title padded to 18 characters: "Team N" + 12 blanks
  const std::vector<StandingsCase> cases = {
      {"modern season: ties count half", 2000, "N",
       {"  East", "  Team 4" + pad, "  Team 3" + pad, "  Team 2" + pad, "  Team 1" + pad},
       {"   W", "6", "3", "0", "0"},
       "    Division",
       {"  North", "  Team 10" + pad.substr(1), "  Team 9" + pad}},
      {"1970 season: ties left out", 1970, "N",
       {"  East", "  Team 4" + pad, "  Team 3" + pad, "  Team 2" + pad, "  Team 1" + pad},
       {"   W", "6", "3", "0", "0"},
       "    Division",
       {"  North", "  Team 9" + pad, "  Team 10" + pad.substr(1)}},
      {"ten-minute ticker: slot order and stars", 2000, "Y",
       {"  East", "  Team 1" + pad, "  Team 2" + pad, "  Team 3" + pad, "  Team 4" + pad},
       {"   W", "****", "****", "****", "****"},
       "    Division",
       {"  North", "  Team 9" + pad, "  Team 10" + pad.substr(1)}},
  };
  for (const StandingsCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ScheduleWorld s({{4, "Dover"}, {3, "Cary"}, {2, "Bath"}, {1, "Acton"}, {9, "Exeter"}, {10, "Fife"}, {49, "Gale"}});
    World& w = *s;
    // Slots 1-4 form division 1, ranked against slot order: 6-2 and 3-1 share 750 per
    // thousand (more wins first), a team without games is above an 0-4 team. Slots 9 and 10
    // form division 4 (5-3-2 against 6-4); slot 49 division 7.
    SetTeams(s, {{4, 6, 2, 0, 0, 0, 0}, {3, 3, 1, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0}, {1, 0, 4, 0, 0, 0, 0},
                 {9, 5, 3, 2, 0, 0, 0}, {10, 6, 4, 0, 0, 0, 0}, {49, 1, 0, 0, 0, 0, 0}});
    // Division 7 gets no name here, and its title is expected to be the plain word "Division".
    w.league.DivisionNames[1] = "East";
    w.league.DivisionNames[4] = "North";
    // The year decides the order in division 4. With ties as half a win, 5-3-2 is 6 of 10, level
    // with 6-4, and Team 10 leads on wins. With ties left out it is 5 of 8, or 625 per thousand
    // against 600, and Team 9 leads.
    w.league.LeagueRules.SeasonYear = c.Year;
    w.league.LeagueRules.TenMinuteTicker = c.Ticker;
    ScheduledGamesForm form(w);
    ScheduledGamesWeek week(form);
    week.DisplayAutoplayStandings(w);
    // Entry 0 is the left grid and entry 1 the right. A division takes four columns, so the second
    // one's title stands in column 4 of row 0.
    const auto& left = week.StandList[0];
    for (std::size_t r = 0; r < c.LeftFirstGroup.size(); ++r) {
      EXPECT_EQ(left[r][0], c.LeftFirstGroup[r]) << r;
      EXPECT_EQ(left[r][1], c.LeftFirstWins[r]) << r;
    }
    EXPECT_EQ(left[0][4], c.LeftSecondTitle);
    const auto& right = week.StandList[1];
    for (std::size_t r = 0; r < c.RightFirstGroup.size(); ++r) EXPECT_EQ(right[r][0], c.RightFirstGroup[r]) << r;
    EXPECT_EQ(right[0][4], "");  // divisions 5, 6 and 8 have no teams
  }
}

TEST(ScheduledGamesStandings, TheThirdTabRepeatsDivisionsElevenAndTwelve) {
  // Slot 97 is the first of division 11 and slot 109 the first of division 12.
  ScheduleWorld s({{97, "Hale"}, {109, "Ives"}});
  World& w = *s;
  SetTeams(s, {{97, 1, 0, 0, 0, 0, 0}, {109, 0, 1, 0, 0, 0, 0}});
  w.league.DivisionNames[11] = "Eleven";
  w.league.DivisionNames[12] = "Twelve";
  ScheduledGamesForm form(w);
  ScheduledGamesWeek week(form);
  // The first tab doesn't show divisions 11 and 12, so with no other teams its first title stays
  // empty.
  form.StandTabIndex = 0;
  week.DisplayAutoplayStandings(w);
  EXPECT_EQ(week.StandList[0][0][0], "");
  for (int tab : {1, 2}) {
    form.StandTabIndex = tab;
    week.DisplayAutoplayStandings(w);
    const auto& titles = week.StandList[0][0];
    // Divisions without teams are skipped, so both fill the first two column groups.
    EXPECT_EQ(titles[0], "  Eleven") << tab;
    EXPECT_EQ(titles[4], "  Twelve") << tab;
  }
}

// ---- the leaders page -----------------------------------------------------------------------------

TEST(ScheduledGamesLeaders, ValuesByCategory) {
  ScheduleWorld s;
  World& w = *s;
  LeadersCacheRecord& cache = w.completion.LeagueLeadersCache;
  const auto put = [&](int category, int rank, int value) {
    // The cache is one flat array with 31 places for each rank: category 5 at rank 1 is entry 36,
    // and category 16 at rank 2 is entry 78.
    const int at = rank * 31 + category;
    cache.LeaderName[at] = "Player " + std::to_string(category);
    cache.LeaderTeamAbbrev[at] = "ABC";
    cache.LeaderValue[at] = value;
  };
  put(0, 1, 1234);  // rushing yards
  put(5, 1, 1023);  // pass rating, in tenths
  put(19, 1, 85);   // field goal percentage, whole
  put(16, 2, 254);  // kick returns, in tenths
  put(1, 1, 0);     // a zero value is not shown
  ScheduledGamesForm form(w);
  ScheduledGamesWeek week(form);
  // DisplaySked fills the leaders page too, even in a league where the test has added no games.
  week.DisplaySked(w);
  EXPECT_EQ(week.Leaders[0][0][0], "Rushing Yards");
  EXPECT_EQ(week.Leaders[23][0][0], "Field Goal - Long");
  EXPECT_EQ(week.Leaders[0][1][2], "1234 ");
  // The stored whole number is scaled by category: 1023 becomes 102.3 here, while 85 for field
  // goals becomes 85.0 and not 8.5.
  EXPECT_EQ(week.Leaders[5][1][2], "102.3 ");
  EXPECT_EQ(week.Leaders[19][1][2], "85.0 ");
  EXPECT_EQ(week.Leaders[16][2][2], "25.4 ");
  // The name was stored, but the zero value keeps the whole entry's name cell blank.
  EXPECT_EQ(week.Leaders[1][1][0], "");
  EXPECT_EQ(week.Leaders[0][1][1], "ABC");
  w.league.LeagueRules.TenMinuteTicker = "Y";
  // Unlike the game boxes, the leaders follow the ticker rule without the box cache being cleared.
  week.DisplaySked(w);
  EXPECT_EQ(week.Leaders[0][1][0], "*******************");
  EXPECT_EQ(week.Leaders[0][1][2], "*******************");
}

}  // namespace
}  // namespace tf
