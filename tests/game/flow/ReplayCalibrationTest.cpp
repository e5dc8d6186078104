#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FlowWorld.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "fixtures/TempFolder.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::MakeGameWorld;

// A pro league of two teams of the 2015 season, both having played, with `runs` run calls and
// `passes` pass calls of each side's defence on record.
std::unique_ptr<World> LeagueWorld(int runs = 20, int passes = 40) {
  auto w = MakeGameWorld();
  for (int team = 1; team <= 2; ++team) {
    w->league.TeamHeaders[team].SeasonYear = 2015;
    w->league.TeamHeaders[team].TeamKind = "P";
    w->sides[team].SideTeamHeader.Wins = 3;
    auto& entries = w->league.DefenseScouting[team].Entries;
    for (int k = 1; k <= runs + passes; ++k) {
      entries[k].Down = 1 + k % 4;
      entries[k].CallCodes[4] = k <= runs ? 2 : 3;
    }
  }
  w->game.LeaguePlaysPerTeamGame = 7.5;
  return w;
}

double CorrectionsSum(const World& w) {
  const GameState& g = w.game;
  return g.RushAvgCorrection + g.InsideRunAvgCorrection + g.OutsideRunAvgCorrection + g.CompletionRateCorrection +
         g.InterceptionRateCorrection + g.SackRateCorrection + g.YardsPerCompletionCorrection +
         g.InterceptionReturnCorrection + g.PuntReturnCorrection + g.KickReturnCorrection +
         g.PuntAverageCorrection + g.FieldGoalRateCorrection;
}

// The gates before the scan: a league that is not one plain season, game teams that have not
// played, or a defence whose call history looks broken leave every correction at 0 and the
// league's plays per game as they were, and draw nothing. An ordinary league goes on to
// measure the plays (none in a league with no files: 0) and to draw for the carry threshold.
TEST(CalibrateReplayDrift, GatesBeforeTheScan) {
  struct Case {
    const char* What;
    std::function<std::unique_ptr<World>()> Make;
    bool Scanned;
  };
  const std::vector<Case> cases = {
      {"an ordinary league", [] { return LeagueWorld(); }, true},
      {"teams of two seasons",
       [] {
         auto w = LeagueWorld();
         w->league.TeamHeaders[2].SeasonYear = 2014;
         return w;
       },
       false},
      {"a playoff module",
       [] {
         auto w = LeagueWorld();
         w->league.LeagueRules.IsPlayoffLeague = 1;
         return w;
       },
       false},
      {"a college league listing fewer teams than half its season's games",
       [] {
         auto w = LeagueWorld();
         w->league.TeamHeaders[1].TeamKind = "C";
         w->league.TeamHeaders[2].TeamKind = "C";
         return w;
       },
       false},
      {"a season outside the rules' era",
       [] {
         auto w = LeagueWorld();
         w->league.LeagueRules.GameEra = 9;
         return w;
       },
       false},
      {"an era past the decades the gate knows",
       [] {
         auto w = LeagueWorld();
         w->league.LeagueRules.GameEra = 11;
         return w;
       },
       true},
      {"a game team that has not played",
       [] {
         auto w = LeagueWorld();
         w->sides[2].SideTeamHeader.Wins = 0;
         return w;
       },
       false},
      {"a defence that never calls a run", [] { return LeagueWorld(0, 60); }, false},
      {"a defence that hardly ever passes", [] { return LeagueWorld(57, 3); }, false},
      {"a call history too short to judge", [] { return LeagueWorld(0, 49); }, true},
  };
  for (const Case& c : cases) {
    auto w = c.Make();
    ScriptedRandom r;
    w->program.Random = &r;
    if (c.Scanned) r.PushUpTo(100, 1);
    CalibrateReplayDrift(*w);
    EXPECT_EQ(CorrectionsSum(*w), 0) << c.What;
    EXPECT_EQ(w->game.LeaguePlaysPerTeamGame, c.Scanned ? 0 : 7.5) << c.What;
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
    EXPECT_EQ(r.Drawn(), c.Scanned ? 1 : 0) << c.What;
  }
}


// The scan of the league's roster files, with a weight of 5 and an era bound of 1 drawn, so
// each correction is 5 x (expected - actual) / count of its category, within its limit.
// Team 1 holds an inside runner (real 5.0 a carry, replayed 735 yards on 150 carries), a
// passer in slot 80 (the second block of the file) and a player of team 2 filed in its roster
// (not counted); team 2 an outside runner (60 carries: counted but too few for its own
// correction) and a man who returns, intercepts, punts and kicks.
TEST(CalibrateReplayDrift, ScanSumsEachCategory) {
  test::TempFolder folder;
  auto w = LeagueWorld();
  w->program.ProgramFolder = folder.Path();
  w->program.CurrentFolder = folder.Path();
  w->program.LeagueFolder = folder.Sub("League");
  Arr<PlayerBlock, 1, 4> blocks{};
  const auto player = [&](int k, int team, const char* style) -> PlayerBlock& {
    PlayerBlock& b = blocks[k];
    b.Player.PlayerTeam = team;
    b.Player.RushingStyle = style;
    return b;
  };
  PlayerBlock& inside = player(1, 1, "I");
  inside.Line1.RushAttempts = 100;
  inside.Line1.RushYards = 500;
  inside.Line2.RushAttempts = 150;
  inside.Line2.RushYards = 735;
  PlayerBlock& passer = player(2, 1, "");
  passer.Line1.PassAttempts = 2000;
  passer.Line1.Completions = 1200;
  passer.Line1.PassingYards = 15000;
  passer.Line1.InterceptionsThrown = 105;
  passer.Line1.TimesSacked = 201;
  passer.Line2.PassAttempts = 200;
  passer.Line2.Completions = 119;
  passer.Line2.PassingYards = 1480;
  passer.Line2.InterceptionsThrown = 10;
  passer.Line2.TimesSacked = 20;
  PlayerBlock& outside = player(3, 2, "O");
  outside.Line1.RushAttempts = 300;
  outside.Line1.RushYards = 1200;
  outside.Line2.RushAttempts = 60;
  outside.Line2.RushYards = 246;
  PlayerBlock& special = player(4, 2, "");
  special.Line1.Interceptions = 10;
  special.Line1.InterceptionYards = 100;
  special.Line2.Interceptions = 12;
  special.Line2.InterceptionYards = 114;
  special.Line1.PuntReturns = 30;
  special.Line1.PuntReturnYards = 300;
  special.Line2.PuntReturns = 20;
  special.Line2.PuntReturnYards = 196;
  special.Line1.KickReturns = 40;
  special.Line1.KickReturnYardage = 880;
  special.Line2.KickReturns = 11;
  special.Line2.KickReturnYardage = 248;
  special.Line1.Punts = 80;
  special.Line1.PuntYardage = 3600;
  special.Line2.Punts = 40;
  special.Line2.PuntYardage = 1792;
  special.Line1.FieldGoalsAttempted = 20;
  special.Line1.FieldGoalsMade = 10;
  special.Line2.FieldGoalsAttempted = 10;  // not above 10: no correction
  special.Line2.FieldGoalsMade = 2;
  PlayerBlock stranger = outside;  // filed with team 1 but playing for team 2
  stranger.Line2.RushAttempts = 500;
  const auto write = [&](int team, std::initializer_list<std::pair<int, const PlayerBlock*>> slots) {
    RosterImage image;
    for (const auto& [slot, block] : slots) {
      SetSlotBlock(w->sides[3], slot, *block);
      WritePlayerBlock(image, slot, w->sides[3]);
    }
    image.Save(*w, team);
    TeamRecord header = w->league.TeamHeaders[team];
    header.RosterFormatMarker = kCurrentRosterFormat;
    header.Wins = 3;
    header.Losses = 2;
    header.RushAtt = 300;
    header.PassAtt = 200;
    header.Sacked = 20;
    header.OppRushAtt = 280;
    header.OppPassAtt = 210 + 100 * (team - 1);
    header.OppSacked = 25;
    WriteTeamRecord(*w, team, header);
  };
  write(1, {{1, &inside}, {5, &stranger}, {80, &passer}});
  write(2, {{2, &outside}, {3, &special}});

  ScriptedRandom r;
  w->program.Random = &r;
  r.PushUpTo(200, 99);    // the inside runner's 100 real carries are sampled
  r.PushUpTo(200, 200);   // the outside runner's 300 always are
  r.PushUpTo(100, 100);   // 210 carries reach the threshold of 200
  r.PushUpTo(4, 2);       // the weight stays 5 + Int(210 / 1000)
  r.PushUpTo(4, 2);
  r.PushUpTo(2000, 1);
  r.PushUpTo(20, 1);      // a 2015 season: bound 1
  r.PushUpTo(20, 1);
  r.PushUpTo(4, 3);
  CalibrateReplayDrift(*w);
  EXPECT_EQ(r.Remaining(), 0u);

  const GameState& g = w->game;
  EXPECT_DOUBLE_EQ(g.LeaguePlaysPerTeamGame, 2170.0 / 20);
  EXPECT_DOUBLE_EQ(g.RushAvgCorrection, 5 * (750.0 + 240 - 735 - 246) / 210);
  EXPECT_DOUBLE_EQ(g.InsideRunAvgCorrection, 0.5);                        // 5 x 15 / 150
  EXPECT_DOUBLE_EQ(g.OutsideRunAvgCorrection, 0);                         // 60 carries
  EXPECT_DOUBLE_EQ(g.CompletionRateCorrection, 5 * (120.0 - 119) / 200);  // rate 0.6
  EXPECT_DOUBLE_EQ(g.InterceptionRateCorrection, 5 * (10.5 - 10) / 200); // rate 0.0525
  EXPECT_DOUBLE_EQ(g.SackRateCorrection, 5 * (200 * 0.1005 - 20) / 20);   // per replayed sack
  EXPECT_DOUBLE_EQ(g.YardsPerCompletionCorrection, 5 * (119 * 12.5 - 1480) / 119);
  EXPECT_DOUBLE_EQ(g.InterceptionReturnCorrection, 5 * (120.0 - 114) / 12);
  EXPECT_DOUBLE_EQ(g.PuntReturnCorrection, 5 * (200.0 - 196) / 20);
  EXPECT_DOUBLE_EQ(g.KickReturnCorrection, 5 * (242.0 - 248) / 11);
  EXPECT_DOUBLE_EQ(g.PuntAverageCorrection, 5 * (1800.0 - 1792) / 40);
  EXPECT_DOUBLE_EQ(g.FieldGoalRateCorrection, 0);
}

// The scan keeps what it read of each roster and reads a file again only when it changed: by
// the program's own write staged in a journal, by a write on disk (the program's or another's),
// or by the journal's rollback. Each time its corrections and side 3 are a fresh scan's.
TEST(CalibrateReplayDrift, ARosterThatChangedSinceTheLastScanIsReadAgain) {
  test::TempFolder folder;
  const auto league = [&] {
    auto w = LeagueWorld();
    w->program.ProgramFolder = folder.Path();
    w->program.CurrentFolder = folder.Path();
    w->program.LeagueFolder = folder.Sub("League");
    return w;
  };
  auto w = league();
  const auto write = [&](World& into, int team, int slot, long carries, long yards) {
    PlayerBlock b;
    b.Player.PlayerTeam = team;
    b.Player.RushingStyle = "I";
    b.Line1.RushAttempts = 300;
    b.Line1.RushYards = 1200;
    b.Line2.RushAttempts = carries;
    b.Line2.RushYards = yards;
    RosterImage image;
    SetSlotBlock(into.sides[4], slot, b);
    WritePlayerBlock(image, slot, into.sides[4]);
    image.Save(into, team);
    TeamRecord header = into.league.TeamHeaders[team];
    header.RosterFormatMarker = kCurrentRosterFormat;
    WriteTeamRecord(into, team, header);
  };
  // Replayed close to the real 4.0 a carry, so no correction reaches its limit.
  write(*w, 1, 1, 150, 600);
  write(*w, 2, 2, 60, 246);
  // Stamps taken within a tick of a file's change say nothing: the first scan waits past it.
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  ConstantRandom draws(0.25);
  const auto scan = [&](World& on) {
    on.program.Random = &draws;
    CalibrateReplayDrift(on);
    return std::make_pair(on.game.RushAvgCorrection, on.game.InsideRunAvgCorrection);
  };
  const auto sameAsFresh = [&](const char* what) {
    const auto kept = scan(*w);
    auto fresh = league();
    EXPECT_EQ(kept, scan(*fresh)) << what;
    for (int slot : {1, 2}) {
      EXPECT_EQ(std::memcmp(&w->sides[3].Players[slot], &fresh->sides[3].Players[slot], sizeof(PlayerRecord)), 0) << what;
      for (int line : {1, 2})
        EXPECT_EQ(std::memcmp(&w->sides[3].StatLines[line][slot], &fresh->sides[3].StatLines[line][slot], sizeof(StatLine)), 0)
            << what;
    }
    return kept;
  };
  const auto first = sameAsFresh("the first scan");
  EXPECT_EQ(scan(*w), first);
  // Side 3 holds every master record of the last team (team 2 has no player in slot 1) and each
  // slot's lines of the last team with a player there.
  EXPECT_EQ(w->sides[3].Players[1].PlayerTeam, 0);
  EXPECT_EQ(w->sides[3].Players[2].PlayerTeam, 2);
  EXPECT_EQ(w->sides[3].StatLines[2][1].RushAttempts, 150);
  EXPECT_EQ(w->sides[3].StatLines[2][2].RushAttempts, 60);
  EXPECT_EQ(w->sides[3].StatLines[1][2].RushAttempts, 300);

  write(*w, 2, 2, 90, 350);  // the program writes the file on disk
  const auto second = sameAsFresh("a file the program wrote");
  EXPECT_NE(second, first);

  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  {
    RosterImage image;
    PlayerBlock b;
    b.Player.PlayerTeam = 2;
    b.Player.RushingStyle = "I";
    b.Line1.RushAttempts = 300;
    b.Line1.RushYards = 1200;
    b.Line2.RushAttempts = 140;
    b.Line2.RushYards = 580;
    SetSlotBlock(w->sides[4], 2, b);
    WritePlayerBlock(image, 2, w->sides[4]);
    std::FILE* f = std::fopen(RosterPath(*w, 2).c_str(), "wb");  // another program
    std::fwrite(image.Bytes().data(), 1, image.Bytes().size(), f);
    std::fclose(f);
  }
  const auto third = sameAsFresh("a file another program wrote");
  EXPECT_NE(third, second);

  {
    WriteJournal journal(w->program.LeagueFolder);
    write(*w, 1, 1, 150, 620);
    const auto staged = scan(*w);
    EXPECT_NE(staged, third);
    write(*w, 1, 1, 150, 560);
    EXPECT_NE(scan(*w), staged);
    journal.Rollback();
  }
  EXPECT_EQ(sameAsFresh("a journal rolled back"), third);
}

}  // namespace
}  // namespace tf
