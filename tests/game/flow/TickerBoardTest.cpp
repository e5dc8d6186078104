#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "fixtures/LeagueWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Random.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// A snapshot of another game of week 3, second period, first third of the period.
struct Snapshot {
  int Week = 3;
  int Period = 2;
  int Segment = 1;
  const char* Clock = "12:05";
  const char* LastScore = "";
  int Visitor = 3;
  int Home = 4;
  int Game = 10;
  int VisitorScore = 0;
  int HomeScore = 0;
};

// The league game of week 3 between teams 1 and 2, second period, 12:05 left (the first third).
void ScheduledGame(World& w, const std::vector<Snapshot>& snapshots) {
  std::filesystem::create_directories(w.program.LeagueFolder);
  w.game.GameKind = "L";
  w.scratch.SkedGameIndex = 1;
  w.league.Schedule[1].Week = 3;
  w.sides[1].SideTeamNumber = 1;
  w.sides[2].SideTeamNumber = 2;
  w.play.Quarter = 2;
  w.game.QuarterSecondsLeft = 725;
  const char* titles[] = {"", "Metro", "Harbor", "Bay", "Capital", "Lakes", "Pines", "Rivers", "Summit"};
  for (int team = 1; team <= 8; ++team) w.league.TeamTitles[team] = titles[team];
  RecordFile file(w.program.LeagueFolder + "TICKER", sizeof(TickerRecord), RecordFile::Mode::ReadWrite);
  long n = 0;
  for (const Snapshot& s : snapshots) {
    TickerRecord r{};
    r.TickerWeek = static_cast<std::uint8_t>(s.Week);
    r.TickerQuarter = static_cast<std::uint8_t>(s.Period);
    r.TickerPoint = static_cast<std::uint8_t>(s.Segment);
    r.TickerPointCopy = static_cast<std::uint8_t>(s.Segment);
    r.TickerClock = s.Clock;
    r.TickerLastScore = s.LastScore;
    r.TickerVisitorTeam = static_cast<std::uint8_t>(s.Visitor);
    r.TickerHomeTeam = static_cast<std::uint8_t>(s.Home);
    r.TickerGameNumber = static_cast<std::int16_t>(s.Game);
    r.TickerScores[1] = static_cast<std::uint8_t>(s.VisitorScore);
    r.TickerScores[2] = static_cast<std::uint8_t>(s.HomeScore);
    file.Write(++n, r);
  }
}

// Each rule that passes a snapshot over, in the order tested, then one taken at random: only
// the snapshots that pass every rule draw, a 16-draw of 8 or less passes one over, and a
// 2-draw of 2 goes on scanning for a later one.
TEST(UpdateTickerBoard, ScanPassesOverAndPicks) {
  test::LeagueWorld w;
  ScheduledGame(*w, {
                        {.Week = 4, .LastScore = "a", .Visitor = 5, .Home = 6, .Game = 11},
                        {.Period = 1, .LastScore = "b", .Visitor = 5, .Home = 7, .Game = 12},
                        {.Segment = 2, .LastScore = "c", .Visitor = 5, .Home = 8, .Game = 13},
                        {.LastScore = "d", .Visitor = 5, .Home = 2, .Game = 14},   // plays in this game
                        {.LastScore = "e", .Visitor = 1, .Home = 6, .Game = 15},   // plays in this game
                        {.Clock = "15:00", .LastScore = "f", .Visitor = 5, .Home = 7, .Game = 16},
                        {.LastScore = "g", .Visitor = 3, .Home = 4, .Game = 17},   // drawn 8: passed over
                        {.LastScore = "g", .Visitor = 7, .Home = 8, .Game = 18},   // same score line as before
                        {.LastScore = "h", .Visitor = 5, .Home = 6, .Game = 19, .VisitorScore = 3},  // 2: go on
                        {.LastScore = "i", .Visitor = 7, .Home = 8, .Game = 20, .VisitorScore = 7, .HomeScore = 14},
                        {.LastScore = "j", .Visitor = 3, .Home = 4, .Game = 21},   // never reached
                    });
  ScriptedRandom r;
  w->program.Random = &r;
  r.PushUpTo(16, 8);
  r.PushUpTo(16, 9);
  r.PushUpTo(2, 2);
  r.PushUpTo(16, 16);
  r.PushUpTo(2, 1);
  UpdateTickerBoard(*w);
  EXPECT_EQ(r.Remaining(), 0u);
  EXPECT_EQ(w->game.TickerReady, 1);
  EXPECT_EQ(w->game.TickerRecordCount, 12);  // the eleven snapshots and the empty record past them
  EXPECT_EQ(w->game.TickerSegment, 1);
  EXPECT_EQ(w->scratch.CurrentWeek, 3);
  EXPECT_EQ(w->screen.TickerLines[1], " Rivers              7");
  EXPECT_EQ(w->screen.TickerLines[2], " Summit             14");
  EXPECT_EQ(w->screen.TickerTimeText, "2nd 12:05");
  for (int label = 1; label <= 3; ++label) EXPECT_EQ(w->screen.TickerLabelVisible[label], 1);
}

// The line of a club: its title and season record cut or padded to 18, its score's last two
// digits.
TEST(UpdateTickerBoard, LineFormat) {
  struct Case {
    const char* Title;
    int Won, Lost, Tied, Score;
    const char* Line;
  };
  const Case cases[] = {
      {"Bay", 0, 0, 0, 0, " Bay                 0"},
      {"Bay", 5, 1, 0, 7, " Bay(5-1)            7"},
      {"Bay", 2, 3, 1, 21, " Bay(2-3-1)         21"},
      {"Bay", 0, 0, 1, 100, " Bay(0-0-1)         00"},
      {"Capital City Pioneers", 9, 0, 0, 3, " Capital City Pione  3"},
  };
  for (const Case& c : cases) {
    test::LeagueWorld w;
    ScheduledGame(*w, {{.LastScore = "a", .HomeScore = c.Score}});
    w->league.TeamTitles[4] = c.Title;
    {
      RecordFile file(w->program.LeagueFolder + "TICKER", sizeof(TickerRecord), RecordFile::Mode::ReadWrite);
      TickerRecord rec = file.Read<TickerRecord>(1);
      rec.TickerWins[2] = static_cast<std::uint8_t>(c.Won);
      rec.TickerLosses[2] = static_cast<std::uint8_t>(c.Lost);
      rec.TickerTies[2] = static_cast<std::uint8_t>(c.Tied);
      file.Write(1, rec);
    }
    ScriptedRandom r;
    w->program.Random = &r;
    r.PushUpTo(16, 9);
    r.PushUpTo(2, 1);
    UpdateTickerBoard(*w);
    EXPECT_EQ(w->screen.TickerLines[2], c.Line) << c.Title << " " << c.Score;
  }
}

// Games with no ticker hide the labels; an unmoved clock changes nothing at all; at 1000 or
// more seconds left the third of the period stays the last one computed.
TEST(UpdateTickerBoard, WhenNothingIsScanned) {
  struct Case {
    const char* What;
    const char* Kind;
    const char* Playoff;
    long Sked;
    long LastClock;
    int Visible;
    int Ready;
  };
  const Case cases[] = {
      {"exhibition", "E", "N", 1, 0, 0, 0},
      {"playoff", "L", "Y", 1, 0, 0, 0},
      {"unscheduled", "L", "N", 0, 0, 0, 0},
      {"clock has not moved", "L", "N", 1, 725, 7, 0},
  };
  for (const Case& c : cases) {
    test::LeagueWorld w;
    ScheduledGame(*w, {{.LastScore = "a"}});
    w->game.GameKind = c.Kind;
    w->game.PlayoffGame = c.Playoff;
    w->scratch.SkedGameIndex = c.Sked;
    w->game.TickerLastClock = c.LastClock;
    w->screen.TickerLabelVisible.Fill(7);
    ScriptedRandom r;
    w->program.Random = &r;
    UpdateTickerBoard(*w);
    for (int label = 1; label <= 3; ++label) EXPECT_EQ(w->screen.TickerLabelVisible[label], c.Visible) << c.What;
    EXPECT_EQ(w->game.TickerReady, c.Ready) << c.What;
    EXPECT_EQ(w->game.TickerLastClock, 725) << c.What;
    EXPECT_EQ(w->screen.TickerLines[1], "") << c.What;
  }

  test::LeagueWorld w;
  ScheduledGame(*w, {{.Segment = 2, .LastScore = "a"}});
  w->game.QuarterSecondsLeft = 1000;
  w->game.TickerSegment = 2;
  ScriptedRandom r;
  w->program.Random = &r;
  r.PushUpTo(16, 9);
  r.PushUpTo(2, 1);
  UpdateTickerBoard(*w);
  EXPECT_EQ(w->game.TickerSegment, 2);
  EXPECT_EQ(w->screen.TickerLines[1], " Bay                 0");
}

// A pick whose line equals what its label shows is passed over, but its lines stay built;
// the time text stays the one shown.
TEST(UpdateTickerBoard, SameLineAsShownIsPassedOver) {
  test::LeagueWorld w;
  ScheduledGame(*w, {{.Clock = "11:40", .LastScore = "a", .VisitorScore = 3}});
  w->screen.TickerLabelCaptions[1] = " Bay                 3";
  w->screen.TickerTimeText = "2nd 13:10";
  ScriptedRandom r;
  w->program.Random = &r;
  r.PushUpTo(16, 9);
  UpdateTickerBoard(*w);
  EXPECT_EQ(r.Remaining(), 0u);
  EXPECT_EQ(w->screen.TickerLines[1], " Bay                 3");
  EXPECT_EQ(w->screen.TickerLines[2], " Capital             0");
  EXPECT_EQ(w->screen.TickerTimeText, "2nd 13:10");
}

}  // namespace
}  // namespace tf
