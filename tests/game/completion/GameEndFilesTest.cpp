// The files and records the end of a game writes, read back and checked against the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/Playoffs.h"
#include "data/LeagueRecords.h"
#include "data/ScheduleFiles.h"
#include "data/TeamFiles.h"
#include "game/completion/FinishedGame.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndSteps.h"
#include "game/engine/completion/RecordedGames.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::FinishedGame;

TEST(GameFilm, NameFromCitiesAndTheHomeTeamsGameNumber) {
  struct Case {
    const char* visitor;
    int homeWon, homeLost, homeTied;
    const char* playoff;
    const char* name;
  };
  const Case cases[] = {
      {"Chicago", 4, 0, 0, "N", "05 Chicago at Detroit"},
      {"Chicago", 5, 3, 1, "N", "10 Chicago at Detroit"},  // nine games before this one
      {"Chicago", 5, 3, 0, "N", "09 Chicago at Detroit"},
      {"St. Louis-East", 0, 0, 0, "N", "01 St. LouisEast at Detroit"},
      {"A/B\\C*D@E#F!G&H", 0, 0, 0, "N", "01 ABCDEFGH at Detroit"},
      {"Chicago", 4, 0, 0, "Y", "Playoff  Chicago at Detroit"},
  };
  for (const Case& c : cases) {
    FinishedGame g;
    g.Team(1, c.visitor, "VIS", 0, 0, 0);
    g.Team(2, "Detroit", "DET", c.homeWon, c.homeLost, c.homeTied);
    g.w->game.PlayoffGame = c.playoff;
    EXPECT_EQ(MakeFilmFileName(*g.w), c.name) << c.visitor;
  }
}

TEST(GameFilm, WritesOneRecordPerPlayAndNeverOverwritesAnOlderFilm) {
  FinishedGame g;
  World& w = *g.w;
  w.game.FilmRecordCount = 2;
  w.game.PlayLog[1].LogQuarter = 1;
  w.game.PlayLog[2].LogQuarter = 4;
  w.game.PlayLog[2].LogLines[1] = std::string(50, 'x');  // longer than its field: cut at 40
  WriteGameFilm(w);
  EXPECT_EQ(w.completion.FilmFileName, "05 Chicago at Detroit.flm");
  ASSERT_EQ(FileLengthOrZero(g.Path("05 Chicago at Detroit.flm")), 1800u);
  RecordFile film(g.Path("05 Chicago at Detroit.flm"), kFilmRecordLength, RecordFile::Mode::Read);
  EXPECT_EQ(film.Read<PlayLogRecord>(2).LogQuarter, 4);
  EXPECT_EQ(film.Read<PlayLogRecord>(2).LogLines[1].Get(), std::string(40, 'x'));

  // The same name again (a league replayed after a reset): the older film stays.
  w.game.FilmRecordCount = 0;
  WriteGameFilm(w);
  EXPECT_EQ(w.completion.FilmFileName, "05 Chicago at Detroit (2).flm");
  EXPECT_EQ(FileLengthOrZero(g.Path("05 Chicago at Detroit.flm")), 1800u);
  EXPECT_TRUE(FileExists(g.Path("05 Chicago at Detroit (2).flm")));

  // Suppressed output names the film and writes nothing; an exhibition keeps the old name.
  w.game.SuppressGameOutput = "Y";
  g.Team(2, "Detroit", "DET", 9, 0, 0);
  WriteGameFilm(w);
  EXPECT_EQ(w.completion.FilmFileName, "10 Chicago at Detroit.flm");
  EXPECT_FALSE(FileExists(g.Path("10 Chicago at Detroit.flm")));
  w.game.GameKind = "E";
  g.Team(2, "Detroit", "DET", 0, 0, 0);
  WriteGameFilm(w);
  EXPECT_EQ(w.completion.FilmFileName, "10 Chicago at Detroit.flm");
}

TEST(TeamResults, StreaksAndSplits) {
  struct Case {
    int visitorPoints, homePoints;
    int visitorStreak, homeStreak;
    int visitorAfter, homeAfter;
  };
  const Case cases[] = {
      {17, 24, 4, -3, -1, 1},  // the home team ends a losing run, the visitor's run ends
      {24, 17, 4, 2, 5, -1},
      {20, 20, 4, -3, 0, 0},
  };
  for (const Case& c : cases) {
    FinishedGame g;
    World& w = *g.w;
    g.Score(c.visitorPoints, c.homePoints);
    w.league.TeamMisc[3].StreakCount = c.visitorStreak;
    w.league.TeamMisc[7].StreakCount = c.homeStreak;
    w.league.TeamDivision[3] = 1;
    w.league.TeamDivision[7] = 1;
    SetGameGroups(w);
    PostTeamResults(w);
    EXPECT_EQ(w.league.TeamMisc[3].StreakCount, c.visitorAfter);
    EXPECT_EQ(w.league.TeamMisc[7].StreakCount, c.homeAfter);
    const TeamMiscRecord& home = w.league.TeamMisc[7];
    const int homeWon = c.homePoints > c.visitorPoints, tie = c.homePoints == c.visitorPoints;
    EXPECT_EQ(home.HomeWins, homeWon);
    EXPECT_EQ(home.HomeTies, tie);
    EXPECT_EQ(home.HomeLosses, !homeWon && !tie);
    EXPECT_EQ(home.DivisionWins + home.DivisionLosses + home.DivisionTies, 1);
    EXPECT_EQ(home.ConferenceWins + home.ConferenceLosses + home.ConferenceTies, 1);
    EXPECT_EQ(home.InternetWins + home.InternetLosses + home.InternetTies, 0);
    EXPECT_EQ(w.sides[2].SideTeamHeader.Wins, 3 + homeWon);
  }
}

// Slots in one conference group, or, for a college visitor, divisions whose names share their
// first seven characters, make a conference game.
TEST(TeamResults, ConferenceGroupsBySlot) {
  struct Case {
    int visitor, home;
    const char* conference;
    const char* kind = "P";
    const char* homeDivisionName = "South";
  };
  const Case cases[] = {{84, 85, "N"}, {73, 84, "Y"}, {1, 17, "Y"}, {8, 9, "N"}, {49, 60, "Y"}, {60, 61, "N"},
                        {61, 72, "Y"}, {181, 192, "Y"},
                        {84, 85, "Y", "C", "Pacific South"}, {84, 85, "N", "P", "Pacific South"},
                        {84, 85, "N", "C", "Pac South"}};
  for (const Case& c : cases) {
    FinishedGame g;
    World& w = *g.w;
    w.sides[1].SideTeamNumber = c.visitor;
    w.sides[2].SideTeamNumber = c.home;
    w.sides[1].SideTeamHeader.TeamKind = c.kind;
    w.league.TeamDivision[c.visitor] = 1;
    w.league.TeamDivision[c.home] = 2;
    w.league.DivisionNames[1] = "Pacific North";
    w.league.DivisionNames[2] = c.homeDivisionName;
    SetGameGroups(w);
    EXPECT_EQ(w.completion.DivisionGame, "N");
    EXPECT_EQ(w.completion.ConferenceGame, c.conference) << c.visitor << " " << c.home << " " << c.kind << " "
                                                         << c.homeDivisionName;
  }
}

TEST(TeamResults, ScoreLinesAppendTwoRecordsNumberedByTheFile) {
  FinishedGame g;
  World& w = *g.w;
  w.play.GameTemperature = 41;
  w.game.GameWindText = "NW 12";
  w.game.GamePrecipitation = "Snow";
  SetGameGroups(w);
  PostTeamResults(w);
  AppendScoreLines(w);
  AppendScoreLines(w);  // a second game's pair takes the next number
  ASSERT_EQ(FileLengthOrZero(g.Path("SCORES")), 160u);
  RecordFile scores(g.Path("SCORES"), kGameScoreRecordLength, RecordFile::Mode::Read);
  const auto visitor = scores.Read<GameScoreRecord>(1);
  const auto home = scores.Read<GameScoreRecord>(2);
  EXPECT_EQ(visitor.ScoreTeam, 3);
  EXPECT_EQ(visitor.ScoreOpponent, 7);
  EXPECT_EQ(visitor.ScoreHomeTeam, 7);
  EXPECT_EQ(visitor.ScoreTeamPoints, 17);
  EXPECT_EQ(visitor.ScoreOpponentPoints, 24);
  EXPECT_EQ(visitor.ScoreSide, 1);
  EXPECT_EQ(visitor.ScoreTemperature, 41);
  EXPECT_EQ(visitor.ScoreWindText.Get(), "NW 12");
  EXPECT_EQ(visitor.ScorePrecipitation.Get(), "Snow");
  EXPECT_EQ(visitor.ScoreWinsAfter, 2);
  EXPECT_EQ(visitor.ScoreLossesAfter, 2);
  EXPECT_EQ(visitor.ScoreBoxNumber, 1);
  EXPECT_EQ(visitor.ScoreLayoutMarker, 11);
  EXPECT_EQ(visitor.ScoreWeek, 5);  // the home team's games after this one
  EXPECT_EQ(visitor.ScoreInternetGame.Get(), "N");
  EXPECT_EQ(home.ScoreSide, 2);
  EXPECT_EQ(home.ScoreWinsAfter, 4);
  EXPECT_EQ(home.ScoreBoxNumber, 1);
  EXPECT_EQ(scores.Read<GameScoreRecord>(3).ScoreBoxNumber, 2);
}

// A 24-17 home win. The visitor, 2-2 after the game: 50 - 7/2 + 1.5 = 48, plus the home
// team's (220 / 4 - 50) / 3; the home team: 53.5 + (2/4 + 0.4) * 4 - 1.5, plus the visitor's
// new total's term (150 / 3 - 50) / 3 = 0.
TEST(TeamResults, RatingsOfAHomeWin) {
  FinishedGame g;
  World& w = *g.w;
  w.sides[1].SideTeamHeader.SeasonPowerTotal = 100;
  w.sides[2].SideTeamHeader.SeasonPowerTotal = 220;
  SetGameGroups(w);
  PostTeamResults(w);
  UpdateTeamRatings(w);
  EXPECT_EQ(w.sides[1].SideTeamHeader.SeasonPowerTotal, 100 + 50);  // Int(49.67 + 0.5)
  EXPECT_EQ(w.sides[2].SideTeamHeader.SeasonPowerTotal, 220 + 56);  // Int(55.6 + 0.5)
}

TEST(TeamResults, SeasonTotalsTakeOwnAndOpponentFigures) {
  FinishedGame g;
  World& w = *g.w;
  w.sides[1].TeamRushYards = 120;
  w.sides[2].TeamRushYards = 80;
  w.sides[1].FumblesLostToday = 2;
  w.game.QuarterPoints[1][2] = 10;
  w.game.QuarterPoints[2][5] = 6;
  w.league.TeamMisc[3].PointsByPeriod[2][2] = 3001;  // a runaway season value starts again
  w.league.TeamMisc[3].PossessionSeconds[3] = 1800.5;
  w.league.TeamMisc[7].PossessionSeconds[3] = 1799.5;
  AddTeamSeasonTotals(w);
  const TeamRecord& v = w.sides[1].SideTeamHeader;
  EXPECT_EQ(v.RushYds, 120);
  EXPECT_EQ(v.OppRushYds, 80);
  EXPECT_EQ(v.Turnovers, 2);
  EXPECT_EQ(v.PointsFor, 17);
  EXPECT_EQ(v.PointsAgainst, 24);
  const TeamMiscRecord& m = w.league.TeamMisc[3];
  EXPECT_EQ(m.PointsByPeriod[2][2], 10);
  EXPECT_EQ(m.PointsByPeriod[3][2], 10);
  EXPECT_EQ(m.OppPointsByPeriod[2][5], 6);
  EXPECT_DOUBLE_EQ(m.PossessionSeconds[2], 1800.5);
  EXPECT_DOUBLE_EQ(m.OppPossessionSeconds[2], 1799.5);
}

// Each side's calls of the game go into its club's scouting history from the first free entry:
// at most 150 offensive calls, none past entry 3000; an offensive entry keeps its last two
// stored bytes, a defensive one takes all ten.
TEST(TeamResults, ScoutingHistoryFillsFromTheFirstFreeEntry) {
  struct Case {
    int used, plays, stored;
  };
  const Case cases[] = {{0, 20, 20}, {2990, 20, 10}, {3000, 20, 0}, {0, 160, 150}};
  for (const Case& c : cases) {
    FinishedGame g;
    World& w = *g.w;
    OffenseScoutingRecord& offence = w.league.OffenseScouting[3];
    DefenseScoutingRecord& defence = w.league.DefenseScouting[3];
    for (int i = 1; i <= kScoutingEntries; ++i) {
      offence.Entries[i].Down = i <= c.used ? 2 : 0;
      offence.Entries[i].CallCodes[9] = 7;
      defence.Entries[i].CallCodes[9] = 7;
    }
    w.game.OffensivePlayCount[1] = c.plays;
    w.game.GameDefenseCallCount[1] = 3;
    for (int k = 1; k <= 150; ++k) {
      w.game.OffensivePlayLog[1][k].Down = 1;
      w.game.OffensivePlayLog[1][k].CallCodes[9] = 44;
      w.game.GameDefenseCalls[1][k].Down = 3;
      w.game.GameDefenseCalls[1][k].CallCodes[9] = 44;
    }
    AddScoutingHistory(w);
    int stored = 0;
    for (int i = 1; i <= kScoutingEntries; ++i) stored += offence.Entries[i].Down == 1;
    EXPECT_EQ(stored, c.stored) << c.used << " " << c.plays;
    if (c.stored > 0) {
      EXPECT_EQ(offence.Entries[c.used + 1].CallCodes[9], 7) << c.used;
      EXPECT_EQ(defence.Entries[1].Down, 3) << c.used;
      EXPECT_EQ(defence.Entries[1].CallCodes[9], 44) << c.used;
      EXPECT_EQ(w.game.OffensivePlayCount[1], std::min(c.plays, 150)) << c.used;
    }
  }
}

TEST(ScheduleResult, LeadersNotablePerformanceAndRecords) {
  FinishedGame g;
  World& w = *g.w;
  w.scratch.SkedGameIndex = 4;
  w.game.ScheduledGame = "Y";
  ScheduleGameRecord& rec = w.league.Schedule[4];
  rec.GameNotes[4] = "kept";
  StatLine& a = g.Player(1, 5, "Ames");
  a.RushAttempts = 22;
  a.RushYards = 134;
  a.RushTouchdowns = 1;
  StatLine& b = g.Player(2, 2, "Bell");
  b.RushAttempts = 30;
  b.RushYards = 134;  // as many yards: the visitor stays the leader
  StatLine& q = g.Player(2, 9, "Cole", "QB");
  q.PassAttempts = 31;
  q.Completions = 20;
  q.PassingYards = 250;
  q.PassingTouchdowns = 2;
  q.InterceptionsThrown = 1;
  q.InjuryMark = 2;  // a quarterback out 2 games outranks any statistic
  w.sides[2].Players[9].InjuryGames = 2;
  StatLine& d = g.Player(1, 6, "Dunn", "LB");
  d.Sacks = 5;
  FillScheduleResult(w);
  EXPECT_EQ(rec.Status.Get(), "P");
  EXPECT_EQ(rec.ScoreText.Get(), "17-24");
  EXPECT_EQ(rec.GameNotes[1].Get(), "Ames 22-134 1 TD");
  EXPECT_EQ(rec.GameNotes[2].Get(), "");  // no receiver gained yards: the text stays
  EXPECT_EQ(rec.GameNotes[3].Get(), "Cole 31-20-250 2 Td 1 Int");
  EXPECT_EQ(rec.GameNotes[4].Get(), "kept");
  EXPECT_EQ(rec.GameNotes[5].Get(), "Cole out 1");
  EXPECT_EQ(rec.RecordsAfterMarker, 99);
  EXPECT_EQ(rec.WinsAfter[1], 2);
  EXPECT_EQ(rec.LossesAfter[1], 2);
  EXPECT_EQ(rec.WinsAfter[2], 4);
  EXPECT_EQ(rec.BoxScoreNumber, 1);
}

TEST(ScheduleResult, SackScoresRoundHalvesToEven) {
  struct Case {
    int sacks;
    int tackles;
    const char* notable;
  };
  // 3 sacks score 14 (13.5), 5 score 22 (22.5); 15 tackles score 14 and a later player needs more.
  const Case cases[] = {{3, 15, "Dunn 3 sacks"}, {5, 23, "Dunn 5 sacks"}, {5, 24, "Eads 24 tackles"}};
  for (const Case& c : cases) {
    FinishedGame g;
    g.w->scratch.SkedGameIndex = 1;
    g.Player(1, 6, "Dunn", "LB").Sacks = c.sacks;
    g.Player(2, 3, "Eads", "LB").Tackles = c.tackles;
    FillScheduleResult(*g.w);
    EXPECT_EQ(g.w->league.Schedule[1].GameNotes[5].Get(), c.notable) << c.sacks << " " << c.tackles;
  }
}

TEST(PlayerRecords, LastGameAndHighs) {
  FinishedGame g;
  World& w = *g.w;
  g.Player(1, 1, "Ames").RushYards = 90;
  test::AddPlayer(w, 1, 2, "WR", "");  // on the roster, did not play
  PlayerLastGameRecord& ames = w.league.PlayerGameHighs[3][1];
  ames.BestGameValue[2] = 90;  // an equal high moves to this game
  ames.BestGameOpponent[2] = 12;
  PlayerLastGameRecord& idle = w.league.PlayerGameHighs[3][2];
  idle.BestGameValue[16] = 140;
  idle.BestGameOpponent[16] = 12;
  idle.LastGameValue[16] = 33;
  UpdateLastGameRecords(w);
  EXPECT_EQ(ames.BestGameOpponent[2], 7);
  EXPECT_EQ(ames.LastGameValue[2], 90);
  EXPECT_EQ(idle.BestGameValue[16], 140);
  EXPECT_EQ(idle.BestGameOpponent[16], 12);
  EXPECT_EQ(idle.LastGameValue[16], 0);
  EXPECT_EQ(idle.LastGameOpponent, 7);
}

TEST(PlayerRecords, SeasonAccumulationGuards) {
  struct Case {
    int seasonReceptions, gameReceptions, receptionsAfter;
    int seasonTackles, gameTackles, tacklesAfter;
    int seasonForced, forcedAfter;
  };
  const Case cases[] = {{239, 5, 244, 248, 5, 250, 30, 31}, {240, 5, 240, 100, 5, 105, 31, 1}};
  for (const Case& c : cases) {
    FinishedGame g;
    World& w = *g.w;
    StatLine& game = g.Player(1, 1, "Ames", "WR");
    game.Receptions = c.gameReceptions;
    game.Tackles = c.gameTackles;
    game.ForcedFumbles = 1;
    game.RushLong = 12;
    StatLine& season = w.sides[1].StatLines[2][1];
    season.Receptions = c.seasonReceptions;
    season.Tackles = c.seasonTackles;
    season.ForcedFumbles = c.seasonForced;
    season.RushLong = 40;
    season.Games = 3;
    AddGameToSeasonLines(w);
    EXPECT_EQ(season.Receptions, c.receptionsAfter);
    EXPECT_EQ(season.Tackles, c.tacklesAfter);
    EXPECT_EQ(season.ForcedFumbles, c.forcedAfter);
    EXPECT_EQ(season.RushLong, 40);
    EXPECT_EQ(season.Games, 4);
  }
}

// Every slot of both sides makes its two draws; only the first player, out 2 games and not
// playing, is picked (r1 = 1) and drawn for the shorter branch, so he is healthy.
TEST(PlayerRecords, InjuryReestimateShortensTwoGamesToHealthy) {
  FinishedGame g;
  World& w = *g.w;
  ScriptedRandom draws;
  w.program.Random = &draws;
  test::AddPlayer(w, 1, 1, "RB", "");
  w.sides[1].PlayerLastName[1] = "Ames";
  w.sides[1].Players[1].InjuryGames = 2;
  w.sides[1].Players[1].InjuryType = 3;
  draws.PushUpTo(5, 1);
  draws.PushUpTo(5, 5);
  draws.PushUpTo(2, 1);
  draws.PushUpTo(3, 1);
  draws.PushUpTo(5, 1);  // w 1 is at least 1: down to 0
  draws.PushUpTo(5, 1);
  draws.PushUpTo(7, 1);  // 0 is below 1: no change, and w is held at 1
  for (int i = 2; i <= 200; ++i) {
    draws.PushUpTo(5, 2);
    draws.PushUpTo(5, 1);
  }
  ReestimateInjuries(w);
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(w.game.InjuryUpdateText, "Ames OK,");
  EXPECT_EQ(w.sides[1].Players[1].InjuryGames, 1);
  EXPECT_EQ(w.sides[1].Players[1].InjuryType, 0);
  EXPECT_EQ(w.sides[1].StatLines[3][1].InjuryMark, 1);
  EXPECT_EQ(w.sides[1].StatLines[2][1].InjuryMark, 0);
}

// The longer branch: Ames, out 3 games and not playing, is drawn (r1 = 1) with 2 games missed
// so far (3 team games, 2 played, plus this one) against his allowance of 6 (16 - 10 real
// games): w = 4, and 5 after the first extra draw; the second would reach the allowance. Bell,
// out as well but playing, is never re-estimated; nor is anyone once the text has 50 characters.
TEST(PlayerRecords, InjuryReestimateLengthensWithinTheAllowance) {
  struct Case {
    std::size_t textBefore;
    bool reestimated;
  };
  const Case cases[] = {{49, true}, {50, false}};
  for (const Case& c : cases) {
    FinishedGame g;
    World& w = *g.w;
    ScriptedRandom draws;
    w.program.Random = &draws;
    w.sides[1].TeamGamesPlayed = 3;
    test::AddPlayer(w, 1, 1, "RB", "").Games = 10;
    w.sides[1].PlayerLastName[1] = "Ames";
    w.sides[1].Players[1].InjuryGames = 3;
    w.sides[1].StatLines[2][1].Games = 2;
    g.Player(1, 2, "Bell").Games = 1;
    w.sides[1].Players[2].InjuryGames = 3;
    const std::string before(c.textBefore, '.');
    w.game.InjuryUpdateText = before;
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        const bool drawn = side == 1 && slot <= 2;
        draws.PushUpTo(5, drawn ? 1 : 2);
        draws.PushUpTo(5, 1);
        if (side == 1 && slot == 1 && c.reestimated) {
          draws.PushUpTo(2, 2);  // longer
          draws.PushUpTo(5, 1);  // 4 + 2 - 1 is below 6: one more
          draws.PushUpTo(7, 1);  // 5 + 2 - 1 is not
        }
      }
    }
    ReestimateInjuries(w);
    EXPECT_EQ(draws.Remaining(), 0u) << c.textBefore;
    EXPECT_EQ(w.game.InjuryUpdateText, before + (c.reestimated ? "Ames(CHI) 4 Weeks, " : "")) << c.textBefore;
    EXPECT_EQ(w.sides[1].Players[1].InjuryGames, c.reestimated ? 5 : 3) << c.textBefore;
    EXPECT_EQ(w.sides[1].StatLines[3][1].InjuryMark, c.reestimated ? 5 : 0) << c.textBefore;
    EXPECT_EQ(w.sides[1].StatLines[2][1].InjuryMark, c.reestimated ? 4 : 0) << c.textBefore;
    EXPECT_EQ(w.sides[1].Players[2].InjuryGames, 3) << c.textBefore;
  }
}

// Bracket games reported one after another: a tie counts for the visitor, the first winner
// reported into a game takes its first slot, and the final moves nobody.
TEST(BracketResult, WinnersMoveOnInTheOrderReported) {
  struct Game {
    int number, visitorTeam, homeTeam, visitorPoints, homePoints;
  };
  const Game games[] = {{2, 11, 12, 10, 14}, {1, 3, 7, 10, 10}, {15, 20, 21, 3, 0}};
  FinishedGame g;
  World& w = *g.w;
  w.game.PlayoffGame = "Y";
  w.league.PlayoffBracketIndex = 2;
  for (const Game& game : games) {
    w.game.PlayoffGameNumber = game.number;
    w.sides[1].SideTeamNumber = game.visitorTeam;
    w.sides[2].SideTeamNumber = game.homeTeam;
    g.Score(game.visitorPoints, game.homePoints);
    UpdateBracketResult(w);
  }
  w.league.PlayoffBrackets[2] = {};
  LoadPlayoffs(w);  // read back from the file
  const PlayoffBracketRecord& b = w.league.PlayoffBrackets[2];
  EXPECT_EQ(b.GameWinner[2], 12);
  EXPECT_EQ(b.GameWinner[1], 3);
  EXPECT_EQ(w.completion.PlayoffWinnerSide, 1);
  EXPECT_EQ(b.GameVisitorScore[1], 10);
  EXPECT_EQ(b.GameHomeScore[2], 14);
  EXPECT_EQ(b.GameBoxNumber[1], 1);
  EXPECT_EQ(b.GameHome[9], 12);
  EXPECT_EQ(b.GameVisitor[9], 3);
  EXPECT_EQ(b.GameWinner[15], 20);
  for (int next = 10; next <= 15; ++next) EXPECT_EQ(b.GameHome[next] + b.GameVisitor[next], 0) << next;
}

// An overtime game won by a touchdown (a difference of exactly 6) gets the touchdown drive
// result and a clock-stamped last scoring line; a field goal, or a regulation game, does not.
TEST(GameEnd, OvertimeTouchdownFinish) {
  struct Case {
    const char* what;
    int quarter;
    int visitorPoints, homePoints;
    const char* driveResult;
    const char* scoringLine;
  };
  const std::string drive = " 5 Chicago         CHI 25  6 plays  75 yards ";
  const Case cases[] = {
      {"touchdown in overtime", 5, 27, 21, "Touchdown, CHI 27 DET 21", "5  2:05  CHI TD Ames 4 run"},
      {"field goal in overtime", 5, 24, 21, "", "   CHI TD Ames 4 run"},
      {"touchdown margin in regulation", 4, 27, 21, "", "   CHI TD Ames 4 run"},
  };
  for (const Case& c : cases) {
    FinishedGame g;
    World& w = *g.w;
    w.game.GameKind = "E";
    w.game.InstantGame = "Y";
    w.play.Quarter = c.quarter;
    w.game.OvertimeFlag = c.quarter > 4 ? "Y" : "N";
    w.game.QuarterSecondsLeft = 125;
    g.Score(c.visitorPoints, c.homePoints);
    w.game.DriveCount = 3;
    w.game.DriveSummaryLines[3] = drive;
    w.game.DriveTimeText = " 3:10";
    w.game.ScoringPlayCount = 2;
    w.game.ScoringSummaryLines[2] = "   CHI TD Ames 4 run";
    ProcessGameEnd(w);
    EXPECT_EQ(w.game.DriveResultText, c.driveResult) << c.what;
    const std::string rewritten = Left(drive, 44) + "  3:10   " + PadRight(c.driveResult, 35);
    EXPECT_EQ(w.game.DriveSummaryLines[3], c.driveResult[0] != '\0' ? rewritten : drive) << c.what;
    EXPECT_EQ(w.game.ScoringSummaryLines[2], c.scoringLine) << c.what;
  }
}

// The once-only steps run once: a second call for the same game appends no second pair of
// score lines and writes no second box file. An exhibition writes no file at all; both kinds
// clear the special-teams assignments.
TEST(GameEnd, OnceOnlyStepsAndTheExhibitionsFiles) {
  struct Case {
    const char* kind;
    std::size_t scoresLength;
    bool box;
  };
  const Case cases[] = {{"L", 80, true}, {"E", 0, false}};
  for (const Case& c : cases) {
    FinishedGame g;
    World& w = *g.w;
    w.game.GameKind = c.kind;
    w.game.InstantGame = "Y";
    w.game.FilmRecordCount = 1;
    g.Player(1, 1, "Ames").RushYards = 20;
    w.sides[2].KickoffKicker = 40;
    w.sides[1].KickReturners[3] = 27;
    w.sides[1].LongSnapper = 31;
    ProcessGameEnd(w);
    EXPECT_EQ(w.sides[2].KickoffKicker, 0) << c.kind;
    EXPECT_EQ(w.sides[1].KickReturners[3], 0) << c.kind;
    EXPECT_EQ(w.sides[1].LongSnapper, 0) << c.kind;
    EXPECT_EQ(w.completion.GameEndedFlag, 1) << c.kind;
    w.game.GameInProgress = "Y";
    ProcessGameEnd(w);  // the same game again
    EXPECT_EQ(FileLengthOrZero(g.Path("SCORES")), c.scoresLength) << c.kind;
    EXPECT_EQ(FileExists(g.Path("BOX1.BOX")), c.box) << c.kind;
    EXPECT_FALSE(FileExists(g.Path("BOX2.BOX"))) << c.kind;
    EXPECT_EQ(FileExists(g.Path("05 Chicago at Detroit.flm")), c.box) << c.kind;
    EXPECT_EQ(w.game.GameInProgress, "Y") << c.kind;  // the second call stops at the guard
  }
}

// A game left through the scheduled games' exit request is not closed: nothing is rated or
// written and it stays unplayed. A hosted internet game tells its client at every call, also
// when the game is already closed and nothing more is written.
TEST(GameEnd, LeftGamesAndTheHostsRepeatedNotice) {
  struct Peer final : HeadlessPeerLink {
    int gameDone = 0;
    void SendGameDone(World&) override { ++gameDone; }
  };
  {
    FinishedGame g;
    World& w = *g.w;
    w.game.InstantGame = "Y";
    w.completion.AutoplayExitRequested = 1;
    w.completion.PlayerOfGameSide = 2;
    g.Player(1, 1, "Ames").RushYards = 20;
    ProcessGameEnd(w);
    EXPECT_EQ(w.game.GameDoneProcessed, "N");
    EXPECT_EQ(w.completion.PlayerOfGameSide, 2);  // not rated
    EXPECT_TRUE(std::filesystem::is_empty(g.folder.Path()));
  }
  FinishedGame g;
  World& w = *g.w;
  Peer peer;
  w.services.Peer = &peer;
  w.net.InternetHosting = "Y";
  w.game.InstantGame = "Y";
  ProcessGameEnd(w);
  EXPECT_EQ(peer.gameDone, 1);
  EXPECT_EQ(w.completion.InternetGamePlayed, "Y");
  ProcessGameEnd(w);
  EXPECT_EQ(peer.gameDone, 2);
  EXPECT_EQ(FileLengthOrZero(g.Path("SCORES")), 80u);
}

// A bracket game that is also a scheduled league game: the bracket, the schedule and the
// season records all take the game, under the one game number (one game was played before).
TEST(GameEnd, ScheduledBracketGameUpdatesBracketScheduleAndSeason) {
  FinishedGame g;
  World& w = *g.w;
  w.game.InstantGame = "Y";
  w.game.PlayoffGame = "Y";
  w.game.PlayoffGameNumber = 1;
  w.league.PlayoffBracketIndex = 2;
  w.game.ScheduledGame = "Y";
  w.scratch.SkedGameIndex = 3;
  ReplaceFile(g.Path("SCORES"), std::string(80, '\0'));
  ProcessGameEnd(w);
  LoadPlayoffs(w);
  const PlayoffBracketRecord& b = w.league.PlayoffBrackets[2];
  EXPECT_EQ(b.GameWinner[1], 7);
  EXPECT_EQ(b.GameBoxNumber[1], 2);
  const ScheduleGameRecord sked = ReadScheduleGameRecord(w, 3);
  EXPECT_EQ(sked.Status.Get(), "P");
  EXPECT_EQ(sked.BoxScoreNumber, 2);
  EXPECT_EQ(ReadTeamRecord(w, 7).Wins, 4);  // the home win saved with the team
  EXPECT_EQ(FileLengthOrZero(g.Path("SCORES")), 160u);
  EXPECT_TRUE(FileExists(g.Path("BOX2.BOX")));
}

// A bracket game the league holds already is refused when it ends again, also when the game
// has no identity of its own (it was never saved, so nothing else knows it): its bracket slot
// holds a winner between the same visitor and home team. Nothing is written and the person is
// told. The slot between other teams, or not yet decided, is another game, which is recorded.
TEST(GameEnd, ABracketGameTheLeagueHoldsIsRefusedByItsVisitorAndHome) {
  struct Case {
    const char* What;
    int Visitor, Home, Winner;  // bracket 2's game 1 as the league's file holds it
    bool Refused;
  };
  // The game ending: visitor 3 at home 7, bracket game 1.
  const Case cases[] = {
      {"the same visitor and home, decided", 3, 7, 7, true},
      {"the same visitor and home, not yet decided", 3, 7, 0, false},
      {"home and visitor the other way round", 7, 3, 7, false},
      {"another visitor", 4, 7, 7, false},
      {"another home team", 3, 8, 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    FinishedGame g;
    World& w = *g.w;
    w.game.InstantGame = "Y";
    w.game.PlayoffGame = "Y";
    w.game.PlayoffGameNumber = 1;
    w.league.PlayoffBracketIndex = 2;
    w.game.GameIdentity = 0;
    w.game.GameSaved = 0;
    ASSERT_EQ(w.sides[1].SideTeamNumber, 3);
    ASSERT_EQ(w.sides[2].SideTeamNumber, 7);
    PlayoffBracketRecord& held = w.league.PlayoffBrackets[2];
    held.GameVisitor[1] = static_cast<std::uint8_t>(c.Visitor);
    held.GameHome[1] = static_cast<std::uint8_t>(c.Home);
    held.GameWinner[1] = static_cast<std::uint8_t>(c.Winner);
    SavePlayoffs(w);
    const std::size_t told = w.services.HeadlessPrompter.Shown().size();
    ProcessGameEnd(w);
    EXPECT_EQ(FileLengthOrZero(g.Path("SCORES")), c.Refused ? 0u : 80u);
    EXPECT_EQ(FileExists(g.Path("BOX1.BOX")), !c.Refused);
    const auto& shown = w.services.HeadlessPrompter.Shown();
    ASSERT_EQ(shown.size(), told + (c.Refused ? 1 : 0));
    if (c.Refused) {
      EXPECT_EQ(shown.back().Title, "Game Already Recorded");
      EXPECT_EQ(shown.back().Text, kGameAlreadyRecordedText);
    }
    EXPECT_EQ(w.game.GameInProgress, "N");
    EXPECT_EQ(w.completion.GameEndedFlag, 1);
  }
}

// With the all-time rule on, the game also enters the all-time book of the program's drive,
// the one the league tools read and reset, even when the league lies on another data drive.
TEST(GameEnd, AllTimeBookIsTheOneOnTheProgramsDrive) {
  FinishedGame g;
  World& w = *g.w;
  w.game.InstantGame = "Y";
  w.league.LeagueRules.AllTimeRecords = 1;
  w.program.DefaultDrive = g.folder.Path() + "home";
  w.program.DataDrive = g.folder.Path() + "data";
  w.program.ProgramFolder = g.folder.Path() + "home/program/";
  const std::string allTime = AllTimeRecordsFolder(w);
  ASSERT_EQ(allTime, g.folder.Path() + "home/trevalon-data/football/");
  std::filesystem::create_directories(allTime);
  g.Player(1, 1, "Ames").RushYards = 20;
  w.sides[1].Players[1].ShortName = "Ames";
  ProcessGameEnd(w);
  for (const std::string& folder : {g.folder.Path(), allTime}) {
    w.league.RecordsFolder = folder;
    w.league.RecordsTable = {};
    LoadRecords(w);
    EXPECT_EQ(Trim(w.league.RecordsTable[1][2].RecordHolder.Get()), "Ames") << folder;
    EXPECT_EQ(w.league.RecordsTable[1][2].RecordValue, 20) << folder;
  }
  EXPECT_FALSE(FileExists(g.folder.Path() + "data/trevalon-data/football/RECORDS"));
}

// A failure part-way through the end of a league game, scheduled: every file is back as it
// was, no film is left, and the game is not done, so it can be played again.
TEST(GameEnd, FailurePartWayLeavesTheGameUnplayed) {
  struct Case {
    const char* what;
    const char* blocked;  // a folder standing where a file must be written
  };
  const Case cases[] = {{"film", "05 Chicago at Detroit.flm"},
                        {"schedule after the film", "SKED"},
                        {"box score after every league file", "BOX2.BOX"}};
  for (const Case& c : cases) {
    FinishedGame g;
    World& w = *g.w;
    w.game.ScheduledGame = "Y";
    w.scratch.SkedGameIndex = 1;
    w.game.InstantGame = "Y";
    w.game.FilmRecordCount = 1;
    g.Player(1, 1, "Ames").RushYards = 20;
    ReplaceFile(g.Path("SCORES"), std::string(80, '\0'));  // one game played before
    std::filesystem::create_directory(g.Path(c.blocked));
    EXPECT_THROW(ProcessGameEnd(w), IoError) << c.what;
    EXPECT_EQ(w.game.GameDoneProcessed, "N") << c.what;
    EXPECT_EQ(w.completion.GameEndedFlag, 0);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(g.folder.Path())) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected{c.blocked, "SCORES"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected) << c.what;
    EXPECT_EQ(FileLengthOrZero(g.Path("SCORES")), 80u);
  }
}

}  // namespace
}  // namespace tf
