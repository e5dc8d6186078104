// The standings as text lines: a playoff league's played games from the score lines, any other
// league's divisions ordered by the won-and-share key with the clinched leader marked.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/Folders.h"
#include "data/Schedule.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "mainwindow/ShellWorld.h"
#include "season/ScoreLines.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::ShellWorld;

std::vector<std::string> Texts(const MainMenuForm& f) {
  std::vector<std::string> texts;
  for (const StandingsTextLine& line : f.StandingsText) {
    EXPECT_EQ(line.Text.size(), 100u);
    texts.push_back(RTrim(line.Text));
  }
  return texts;
}

struct Record {
  long Won, Lost, Tied, For, Against;
};

void SetTeam(World& w, int slot, const char* city, Record r) {
  TeamRecord h = ReadTeamRecord(w, slot);
  h.City.Set(city);
  h.Wins = r.Won;
  h.Losses = r.Lost;
  h.Ties = r.Tied;
  h.PointsFor = r.For;
  h.PointsAgainst = r.Against;
  WriteTeamRecord(w, slot, h);
}

// Every game of the schedule marked played (or left to play).
void SetScheduleStatus(World& w, const char* status) {
  for (long g = 1; g <= w.league.SkedGameCount; ++g) w.league.Schedule[g].Status.Set(status);
  SaveSchedule(w);
}

struct DivisionCase {
  const char* Name;
  int SeasonYear;
  const char* ScheduleStatus;
  Record Team1, Team2;
  std::vector<std::string> Lines;
};

// Four teams of division 1, each with three games of the round robin. Team 3 is 3-13-0,
// team 4 has played none (key 0.001).
TEST(StandingsText, DivisionsInKeyOrderWithTheClinchedLeader) {
  const std::string header = "  Atlantic Coast    W  L  T Pts Opp";
  const std::string third = "  Cedar Falls          3 13  0 150 400";
  const std::string fourth = "  Dover                0  0  0   0   0";
  const std::vector<DivisionCase> cases = {
      // 10-6-0 (key 635) above 9-5-2 (634): the ties count half.
      {"TiesCountHalf", 1990, "U", {9, 5, 2, 300, 200}, {10, 6, 0, 310, 250},
       {header, "  Bayport             10  6  0 310 250", "  Amity                9  5  2 300 200", third, fourth}},
      // Up to 1971 ties are left out: 9-5 (key 651.9) above 10-6 (635).
      {"TiesLeftOutUpTo1971", 1971, "U", {9, 5, 2, 300, 200}, {10, 6, 0, 310, 250},
       {header, "  Amity                9  5  2 300 200", "  Bayport             10  6  0 310 250", third, fourth}},
      // Nothing left to play and 10 wins against 8.5 at best: clinched.
      {"Clinched", 1990, "P", {8, 6, 1, 300, 200}, {10, 6, 0, 310, 250},
       {header, "x-Bayport             10  6  0 310 250", "  Amity                8  6  1 300 200", third, fourth}},
      // A team that can still draw level keeps the leader unmarked.
      {"LevelIsNotClinched", 1990, "P", {9, 5, 2, 300, 200}, {10, 6, 0, 310, 250},
       {header, "  Bayport             10  6  0 310 250", "  Amity                9  5  2 300 200", third, fourth}},
      // With three games left the second team could still reach the leader (8.5 + 3).
      {"GamesLeftToPlay", 1990, "U", {8, 6, 1, 300, 200}, {10, 6, 0, 310, 250},
       {header, "  Bayport             10  6  0 310 250", "  Amity                8  6  1 300 200", third, fourth}},
      // The games of the week next to play count as games left too.
      {"NextGamesLeftToPlay", 1990, "N", {8, 6, 1, 300, 200}, {10, 6, 0, 310, 250},
       {header, "  Bayport             10  6  0 310 250", "  Amity                8  6  1 300 200", third, fourth}},
      // Equal keys keep the slot order.
      {"EqualKeysKeepSlotOrder", 1990, "U", {10, 6, 0, 300, 200}, {10, 6, 0, 310, 250},
       {header, "  Amity               10  6  0 300 200", "  Bayport             10  6  0 310 250", third, fourth}},
  };
  for (const DivisionCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ShellWorld world;
    world.Start();
    World& w = *world;
    w.league.LeagueRules.SeasonYear = static_cast<std::int16_t>(c.SeasonYear);
    w.league.DivisionNames[1] = "Atlantic Coast";
    SetTeam(w, 1, "Amity", c.Team1);
    SetTeam(w, 2, "Bayport", c.Team2);
    SetTeam(w, 3, "Cedar Falls", {3, 13, 0, 150, 400});
    SetTeam(w, 4, "Dover", {0, 0, 0, 0, 0});
    LoadSchedule(w);
    SetScheduleStatus(w, c.ScheduleStatus);
    world.Form->BuildMainMenuStandings();
    EXPECT_EQ(Texts(*world.Form), c.Lines);
    EXPECT_EQ(w.league.TeamMisc[1].RealWins.Get(), ReadTeamMiscRecord(w, 1).RealWins.Get());
  }
}

// Divisions follow the order 1, 2, 3, 7, 4: slots 9..16 (division 4) after slots 1..8.
TEST(StandingsText, DivisionFourComesAfterTheFirstThree) {
  ShellWorld world(test::LeagueOptions{.Teams = 16});
  world.Start();
  World& w = *world;
  w.league.DivisionNames[1] = "North";
  w.league.DivisionNames[4] = "South";
  world.Form->BuildMainMenuStandings();
  const std::vector<std::string> lines = Texts(*world.Form);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "  North             W  L  T Pts Opp");
  EXPECT_EQ(lines[9], "  South             W  L  T Pts Opp");
}

void WriteScores(World& w, const std::vector<GameScoreRecord>& lines) {
  std::string bytes(lines.size() * kScoreLineLength, '\0');
  std::memcpy(bytes.data(), lines.data(), bytes.size());
  ReplaceFile(InLeagueFolder(w, kScoresFileName), bytes);
}

GameScoreRecord Line(int team, int points, int box) {
  GameScoreRecord r{};
  r.ScoreTeam = team;
  r.ScoreTeamPoints = points;
  r.ScoreBoxNumber = box;
  return r;
}

// A playoff league: one line a game, a rule of 36 hyphens before a game of a team already
// listed, and each game line's box-score file and teams.
TEST(StandingsText, PlayoffGamesFromTheScoreLines) {
  ShellWorld world;
  world.Start();
  World& w = *world;
  w.league.LeagueRules.IsPlayoffLeague = 1;
  w.league.CityNames[1] = "Amity";
  w.league.CityNames[2] = "Bayport";
  w.league.CityNames[3] = "Cedar Falls";
  w.league.CityNames[4] = "Dover";
  world.Form->BuildMainMenuStandings();
  EXPECT_EQ(Texts(*world.Form), (std::vector<std::string>{"Playoffs", "<No Games Played>"}));

  // The second game's second team was listed: a rule, and the listing starts again from it.
  WriteScores(w, {Line(1, 21, 7), Line(2, 14, 7), Line(3, 3, 8), Line(1, 10, 8), Line(4, 28, 9), Line(2, 7, 9)});
  world.Form->BuildMainMenuStandings();
  EXPECT_EQ(Texts(*world.Form), (std::vector<std::string>{"Playoffs", "Amity 21 Bayport 14", std::string(36, '-'),
                                                          "Cedar Falls 3 Amity 10", "Dover 28 Bayport 7"}));
  const std::vector<StandingsTextLine>& lines = world.Form->StandingsText;
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].BoxFile, "BOX7.BOX");
  EXPECT_EQ(lines[1].FirstTeam, 1);
  EXPECT_EQ(lines[1].SecondTeam, 2);
  EXPECT_EQ(lines[2].BoxFile, "");
  EXPECT_EQ(lines[3].BoxFile, "BOX8.BOX");
  EXPECT_EQ(lines[4].BoxFile, "BOX9.BOX");
  EXPECT_EQ(lines[4].FirstTeam, 4);
  EXPECT_EQ(lines[4].SecondTeam, 2);
}

// A team line of the divisions opens that team's roster; the division's header opens nothing,
// and nothing opens while a game is on.
TEST(StandingsText, ATeamLineOpensItsRoster) {
  ShellWorld world;
  world.Start();
  World& w = *world;
  int shownTeam = 0;
  std::string context, refresh;
  w.services.Windows.Register(FormId::ROSTERFORM, [&](World& ww) {
    shownTeam = ww.sides[1].SideTeamNumber;
    context = ww.game.CallingContext;
    refresh = ww.windows.NewsNeedsRefresh;
  });
  world.Form->RefreshAvailability();
  SetTeam(w, 3, "Cedar Falls", {12, 4, 0, 350, 200});
  world.Form->BuildMainMenuStandings();
  const std::vector<StandingsTextLine>& lines = world.Form->StandingsText;
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].FirstTeam, 0);
  ASSERT_EQ(lines[1].FirstTeam, 3);  // first in key order
  world.Form->StandingsTextLine_Click(0);
  EXPECT_TRUE(w.services.Windows.Opened.empty());
  w.windows.NewsNeedsRefresh = "Y";
  world.Form->StandingsTextLine_Click(1);
  ASSERT_EQ(w.services.Windows.Opened, std::vector<FormId>{FormId::ROSTERFORM});
  EXPECT_EQ(shownTeam, 3);
  EXPECT_EQ(context, "ROSTER");
  EXPECT_EQ(refresh, "N");
  w.game.GameInProgress = "Y";
  world.Form->StandingsTextLine_Click(1);
  EXPECT_EQ(w.services.Windows.Opened.size(), 1u);
}

// A playoff game's line shows the game's box score: the box text of the 100-byte layout from
// record 35, an "ENDBOX" line going on at record 160, up to the line that begins "GAME".
TEST(StandingsText, APlayoffGameLineShowsItsBoxScore) {
  ShellWorld world;
  world.Start();
  World& w = *world;
  w.league.LeagueRules.IsPlayoffLeague = 1;
  WriteScores(w, {Line(1, 21, 7), Line(2, 14, 7)});
  std::string box(161 * 100, ' ');
  const auto put = [&](long record, std::string_view text) { box.replace((record - 1) * 100, text.size(), text); };
  put(35, "FINAL SCORE");
  put(36, "ENDBOX");
  put(37, "SKIPPED");
  put(160, "SCORING");
  put(161, "Game Play List");
  ReplaceFile(InLeagueFolder(w, "BOX7.box"), box);
  world.Form->BuildMainMenuStandings();
  ASSERT_EQ(world.Form->StandingsText.size(), 2u);
  world.Form->StandingsTextLine_Click(0);  // the "Playoffs" line
  EXPECT_EQ(w.services.HeadlessReports.Shown, 0);
  world.Form->StandingsTextLine_Click(1);
  EXPECT_EQ(w.services.HeadlessReports.Shown, 1);
  EXPECT_EQ(w.services.HeadlessReports.LastKind, "BOXSCORE");
  const std::vector<std::uint8_t> shown = ReadWholeFile(InLeagueFolder(w, "TEMPKVX.TXT"));
  EXPECT_EQ(std::string(shown.begin(), shown.end()), "FINAL SCORE\r\nSCORING\r\n");
}

// A league folder that cannot be written: the program takes its current folder as the league,
// remembers it and marks the setup's game-window defaults to be stored again.
TEST(StandingsText, AnErrorFallsBackOnTheCurrentFolder) {
  ShellWorld world;
  world.Start();
  World& w = *world;
  w.program.LeagueFolder = WithTrailingSep(JoinPath(w.program.ProgramFolder, "no-such-league"));
  world.Form->BuildMainMenuStandings();
  EXPECT_EQ(w.program.LeagueFolder, w.program.CurrentFolder);
  EXPECT_EQ(w.program.BBsetup.LastLeagueFolder.GetRightTrimmed(), w.program.CurrentFolder);
  SetupRecord saved{};
  RecordFile(JoinPath(w.program.CurrentFolder, SetupFileName(w)), kSetupRecordLength, RecordFile::Mode::Read)
      .Read(1, saved);
  EXPECT_EQ(saved.Marker441.Get(), 1);
  EXPECT_EQ(saved.LastLeagueFolder.GetRightTrimmed(), w.program.CurrentFolder);
}

}  // namespace
}  // namespace tf
