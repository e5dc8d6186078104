#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "game/coach/ComputerCoach.h"
#include "game/settings/GameSetup.h"

namespace tf {
namespace {

using test::CoachGame;

// Two stadiums: the neutral park 1 and an open-air park 2 with wind and precipitation
// figures 5, in September.
void Parks(CoachGame& g, int surface) {
  World& w = *g;
  w.program.ParkCount = 2;
  const int temperatures[2][6] = {{70, 70, 70, 70, 70, 70}, {80, 75, 65, 50, 40, 30}};
  for (int park = 1; park <= 2; ++park) {
    ParkRecord& r = w.program.Parks[park];
    for (long m = 1; m <= 6; ++m) r.ParkTemperatures[m] = temperatures[park - 1][m - 1];
    r.ParkSurface = park == 2 ? surface : 3;
    r.ParkWind = park == 2 ? 5 : 0;
    r.ParkPrecipitation = park == 2 ? 5 : 0;
  }
  w.game.GameParkNumber = 2;
  w.game.GameMonthIndex = 8;
  w.game.GameStarted = "N";
  w.game.WeatherSet = 0;
  w.game.WeatherChosen = 0;
}

TEST(GameWeather, DrawsThroughTheControls) {
  struct Case {
    const char* what;
    int surface;
    long park;
    std::vector<std::pair<long, long>> draws;
    int temperature;
    double windLevel;
    const char* windText;
    const char* precipitation;
    int rain, icon;
    long parkUsed;
  } cases[] = {
      {"dry with a breeze", 3, 2, {{15, 10}, {15, 5}, {3, 2}, {5, 1}, {5, 2}, {5, 3}, {3, 3}, {5, 5}, {10, 4}},
       80, 5, "5-15", "None", 0, 0, 2},
      {"calm and rain", 3, 2, {{15, 1}, {15, 1}, {3, 3}, {5, 1}, {5, 1}, {5, 1}, {10, 9}, {5, 3}, {3, 1}, {10, 7}, {4, 2}, {4, 3}},
       75, 0, "Calm", "Rain", 3, 6, 2},
      {"a dome", 1, 2, {{3, 2}, {5, 1}, {5, 5}, {5, 5}, {10, 1}}, 80, 10, "Dome", "Dome", 0, 0, 2},
      {"a stadium beyond the table reads the neutral one", 3, 7, {{15, 8}, {15, 8}, {3, 2}, {5, 5}, {10, 1}},
       70, 0, "Calm", "None", 0, 0, 1},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Parks(g, c.surface);
    g->game.GameParkNumber = c.park;
    for (const auto& [n, k] : c.draws) g.Up(n, k);
    SetWeather(*g);
    EXPECT_EQ(g->play.GameTemperature, c.temperature) << c.what;
    EXPECT_EQ(g->game.WeatherTempText, std::to_string(c.temperature)) << c.what;
    EXPECT_DOUBLE_EQ(g->game.GameWindLevel, c.windLevel) << c.what;
    EXPECT_EQ(g->game.GameWindText, c.windText) << c.what;
    EXPECT_EQ(g->game.GamePrecipitation, c.precipitation) << c.what;
    EXPECT_EQ(g->game.RainLevel, c.rain) << c.what;
    EXPECT_EQ(g->game.WeatherIconIndex, c.icon) << c.what;
    EXPECT_EQ(g->game.GameParkNumber, c.parkUsed) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
    EXPECT_EQ(g->game.WeatherSet, 1) << c.what;
    // Once drawn, the weather stays until a launcher clears the mark.
    SetWeather(*g);
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// A league without a stadium table draws from an empty stadium record as stadium 1: no wind
// and no precipitation figure give a calm, dry game around 0 degrees, and the draw ends.
TEST(GameWeather, NoStadiumTableGivesACalmDryGame) {
  CoachGame g;
  Parks(g, 3);
  g->program.ParkCount = 0;
  g->game.GameParkNumber = 5;
  for (const auto& [n, k] : std::vector<std::pair<long, long>>{{15, 9}, {15, 4}, {3, 2}, {5, 5}, {10, 10}, {5, 1}}) g.Up(n, k);
  SetWeather(*g);
  EXPECT_EQ(g->game.GameParkNumber, 1);
  EXPECT_EQ(g->play.GameTemperature, 5);
  EXPECT_EQ(g->game.GameWindText, "Calm");
  EXPECT_EQ(g->game.GamePrecipitation, "None");
  EXPECT_EQ(g->game.RainLevel + g->game.SnowLevel, 0);
  EXPECT_EQ(g.script.Remaining(), 0u);
}

TEST(GameWeather, HeavySnowWithAWarmTextSetsItTo35) {
  CoachGame g;
  Parks(g, 3);
  g->game.WeatherTempText = "50";
  g->play.GameTemperature = 50;
  g.Up(4, 2);  // the icons after the temperature change: snow is already set, so no change
  g.Up(4, 2);  // the icons after the list change
  SelectWeatherPrecipitation(*g, 6);
  EXPECT_EQ(g->game.WeatherTempText, "35");
  EXPECT_EQ(g->play.GameTemperature, 35);
  EXPECT_EQ(g->game.SnowLevel, 5);
  EXPECT_EQ(g->game.GamePrecipitation, "Heavy Snow");
}

// A game from the schedule takes its month from its own week, whatever week a window shows.
TEST(GameWeather, MonthOfTheGame) {
  struct Case {
    const char* kind;
    const char* playoff;
    int homeGames;
    long skedGame;
    int week, month;
  } cases[] = {
      {"L", "N", 0, 0, 0, 8},  {"L", "N", 5, 0, 0, 9},  {"L", "N", 12, 0, 0, 11}, {"L", "N", 3, 1, 18, 0},
      {"L", "N", 3, 1, 1, 8},  {"L", "N", 12, 1, 5, 9}, {"L", "N", 0, 1, 16, 11}, {"L", "N", 0, 1, 21, 1},
      {"E", "N", 12, 0, 0, 8}, {"L", "Y", 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CoachGame g;
    g->game.GameKind = c.kind;
    g->game.PlayoffGame = c.playoff;
    g->sides[2].SideTeamHeader.Wins = c.homeGames;
    g->league.SkedGameCount = 1;
    g->league.Schedule[1].Week = c.week;
    g->scratch.SkedGameIndex = c.skedGame;
    g->scratch.CurrentWeek = 19 - c.week;  // the week some window shows, not the game's
    EXPECT_EQ(WeatherMonthForGame(*g), c.month) << c.kind << c.homeGames << " week " << c.week;
  }
}

TEST(GameSetup, AZoomStartsTheGameUnderTheComputer) {
  CoachGame g;
  g->game.GameStarted = "N";
  g->league.LeagueRules.QuarterMinutes = 15;
  g->program.BBsetup.CompVsCompSpeed = "INSTANT";
  GameSetupChoices choices;
  choices.VisitorComputer = false;
  choices.HomeComputer = true;
  choices.ZoomEntry = 11;  // "4th Quarter - 3 Minutes"
  ConfirmGameSetup(*g, choices);
  EXPECT_EQ(g->game.ZoomTarget, "180");
  EXPECT_EQ(g->game.GameStarted, "Y");
  EXPECT_EQ(g->coach.GameSecondsLeft, 3600);
  EXPECT_EQ(g->game.ZoomSavedCoachType[1], "H");
  EXPECT_EQ(g->sides[1].SideCoachType, "C");
  EXPECT_EQ(g->game.SkipGameDisplay, "Y");
  EXPECT_EQ(g->game.SpectatorMode, "N");
  EXPECT_EQ(g->game.WeatherChosen, 1);
}

// OK of the pre-game window before the kickoff: a new game from the league's quarter length and
// kickoff line, with the first sides drawn for an instant game (r(2) 1 the visitor receives
// first) and the coverage of the side then defending; the game start then gives the home side
// the ball for the opening kickoff. A scenario game with two computer coaches becomes a game
// between two humans and is not set up again; a league game leaves scenario mode.
TEST(GameSetup, OkStartsANewGame) {
  struct Case {
    const char* what;
    const char* kind;
    const char* scenario;
    const char* instant;
    bool computers;
    long draw;  // the instant game's r(2), 0 none
    bool setUp;
    int secondHalfReceiver;
    const char* coverage;
    const char* coaches;
    const char* spectator;
  } cases[] = {
      {"instant, r(2) 2: the home side receives in the second half", "L", "N", "Y", false, 2, true, 2, "ZONE", "H", "N"},
      {"instant, r(2) 1: the visitor", "L", "N", "Y", false, 1, true, 1, "MAN", "H", "N"},
      {"not instant: no draw", "L", "N", "N", false, 0, true, 0, "MAN", "H", "N"},
      {"two computers at regular speed watch", "L", "N", "N", true, 0, true, 0, "MAN", "C", "Y"},
      {"a league game leaves scenario mode", "L", "Y", "N", true, 0, true, 0, "MAN", "C", "Y"},
      {"an exhibition scenario between computers", "E", "Y", "N", true, 0, false, 0, "", "H", "N"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    World& w = *g;
    w.game.GameStarted = "N";
    w.game.GameKind = c.kind;
    w.game.ScenarioMode = c.scenario;
    w.game.InstantGame = c.instant;
    w.game.SkipGameDisplay = "N";
    w.program.BBsetup.CompVsCompSpeed = "REGULAR";
    w.league.LeagueRules.QuarterMinutes = 12;
    w.league.LeagueRules.KickoffLine = 35;
    // What the last game or the launcher left.
    g.Score(7, 3);
    g.Clock(3, 100);
    g.Ball(3, 4, 20);
    w.game.TimeoutsLeft[1] = 1;
    w.game.BlowoutFlag = "Y";
    w.game.TwoMinuteWarningGiven.Fill("Y");
    w.game.QuarterPoints[1][2] = 7;
    w.sides[1].FumblesLostToday = 2;
    w.sides[2].PenaltyYardsToday = 35;
    w.play.SideCoverageType[1] = "ZONE";
    w.play.SideCoverageType[2] = "PRESS";
    w.play.CoverageType = "";
    if (c.draw != 0) g.Up(2, c.draw);
    GameSetupChoices choices;
    choices.VisitorComputer = choices.HomeComputer = c.computers;
    ConfirmGameSetup(w, choices);
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
    EXPECT_EQ(w.sides[1].SideCoachType, c.coaches) << c.what;
    EXPECT_EQ(w.sides[2].SideCoachType, c.coaches) << c.what;
    EXPECT_EQ(w.game.SpectatorMode, c.spectator) << c.what;
    EXPECT_EQ(w.game.SkipGameDisplay, "N") << c.what;
    EXPECT_EQ(w.game.WeatherChosen, 1) << c.what;
    EXPECT_EQ(w.game.ScenarioMode, std::string(c.kind) == "L" ? "N" : c.scenario) << c.what;
    if (!c.setUp) {
      EXPECT_EQ(w.game.GameStarted, "Y") << c.what;
      EXPECT_EQ(w.game.Score[1], 7) << c.what;
      EXPECT_EQ(w.game.QuarterSecondsLeft, 100) << c.what;
      EXPECT_EQ(w.game.TimeoutsLeft[1], 1) << c.what;
      continue;
    }
    EXPECT_EQ(w.game.Score[1], 0) << c.what;
    EXPECT_EQ(w.game.Score[2], 0) << c.what;
    EXPECT_EQ(w.game.QuarterSecondsLeft, 720) << c.what;
    EXPECT_EQ(w.play.Quarter, 1) << c.what;
    EXPECT_EQ(w.play.Down, 1) << c.what;
    EXPECT_EQ(w.play.YardsToGo, 10) << c.what;
    EXPECT_EQ(w.play.YardsToGoal, 65) << c.what;
    EXPECT_EQ(w.play.OffensivePlayCall, "KICKOFF") << c.what;
    EXPECT_EQ(w.game.TimeoutsLeft[1], 3) << c.what;
    EXPECT_EQ(w.game.TimeoutsLeft[2], 3) << c.what;
    EXPECT_EQ(w.sides[1].FumblesLostToday, 0) << c.what;
    EXPECT_EQ(w.sides[2].PenaltyYardsToday, 0) << c.what;
    EXPECT_EQ(w.game.BlowoutFlag, "N") << c.what;
    EXPECT_EQ(w.game.TwoMinuteWarningGiven[1], "N") << c.what;
    EXPECT_EQ(w.game.TwoMinuteWarningGiven[2], "N") << c.what;
    EXPECT_EQ(w.game.QuarterPoints[1][2], 0) << c.what;
    EXPECT_EQ(w.game.SecondHalfReceivingSide, c.secondHalfReceiver) << c.what;
    EXPECT_EQ(w.game.SecondHalfKickingSide, c.secondHalfReceiver == 0 ? 0 : 3 - c.secondHalfReceiver) << c.what;
    EXPECT_EQ(w.play.CoverageType, c.coverage) << c.what;
    EXPECT_EQ(w.play.CoverageDepth, "NORMAL") << c.what;
    EXPECT_EQ(w.play.OffenseSide, 2) << c.what;
    EXPECT_EQ(w.play.DefenseSide, 1) << c.what;
    EXPECT_EQ(w.game.GameSituation, "GAMESTART-1") << c.what;
  }
}

// A zoom to "4th Quarter - 1 Minute" with fewer than 60 seconds left hands no side to the
// computer; one with more left does and keeps the coaches to put back.
TEST(GameSetup, AZoomTakesOverOnlyBeforeItsTarget) {
  for (const long left : {50L, 61L}) {
    CoachGame g;
    World& w = *g;
    w.game.GameStarted = "Y";
    g.Clock(4, left);
    w.league.LeagueRules.QuarterMinutes = 15;
    GameSetupChoices choices;
    choices.VisitorComputer = choices.HomeComputer = false;
    choices.ZoomEntry = 13;
    ConfirmGameSetup(w, choices);
    EXPECT_EQ(w.game.ZoomTarget, "60") << left;
    EXPECT_EQ(w.coach.GameSecondsLeft, left) << left;
    EXPECT_EQ(w.sides[1].SideCoachType, left > 60 ? "C" : "H") << left;
    EXPECT_EQ(w.sides[2].SideCoachType, left > 60 ? "C" : "H") << left;
    EXPECT_EQ(w.game.ZoomSavedCoachType[1], left > 60 ? "H" : "") << left;
    EXPECT_EQ(w.game.Score[1], 0) << left;
  }
}

TEST(GameSetup, CancelDropsOnlyAGameNotStarted) {
  struct Case {
    const char* started;
    int cancelled, open;
  } cases[] = {{"N", 1, 1}, {"Y", 0, 0}};
  for (const Case& c : cases) {
    CoachGame g;
    g->game.GameStarted = c.started;
    g->screen.SetupDialogOpen = 1;
    CancelGameSetup(*g);
    EXPECT_EQ(g->screen.GameSetupCancelled, c.cancelled) << c.started;
    EXPECT_EQ(g->screen.SetupDialogOpen, c.open) << c.started;
  }
}

TEST(GameWeather, AMonthOutsideTheListSelectsJanuary) {
  CoachGame g;
  Parks(g, 1);  // indoor: the August figure without temperature draws
  g->game.GameMonthIndex = 8;
  for (const auto& [n, k] : std::vector<std::pair<long, long>>{{3, 2}, {5, 1}, {5, 5}, {5, 5}, {10, 1}}) g.Up(n, k);
  SelectWeatherMonth(*g, -1);
  EXPECT_EQ(g->game.GameMonthIndex, 0);
  EXPECT_EQ(g->game.WeatherMonthColumn, 6);
  EXPECT_EQ(g->play.GameTemperature, 80);
  EXPECT_EQ(g.script.Remaining(), 0u);
}

}  // namespace
}  // namespace tf
