// Big games: every qualifying performance of the game appended to BIGGAME, read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/completion/FinishedGame.h"
#include "game/engine/completion/GameCompletion.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Fills a finished game with chosen player and team figures, runs RecordBigGames on its world, and
// checks the 80-byte records it leaves in BIGGAME. One test compares whole records field by field,
// another compares just their kinds around each limit, and the last counts bytes to see whether a
// player was accepted. Player lines and team totals feed the same call, so a test aimed at one
// must hold the other outside its limits. The figures must be in place before the call, and the
// file is read after it.
TEST(BigGames, PlayersAndTeamsThatQualify) {
  test::FinishedGame g;
  World& w = *g.w;
  w.completion.BoxGameDate = "10-04-2026";
  StatLine& back = g.Player(1, 1, "Ames");
  back.RushAttempts = 22;
  back.RushYards = 100;
  // A rushing touchdown: the rushing text must show 1 Td while the same player's receiving text
  // shows 0, so the two counts cannot be mixed up unnoticed.
  back.RushTouchdowns = 1;
  back.Receptions = 3;
  back.ReceivingYards = 101;
  StatLine& end = g.Player(1, 2, "Bell", "WR");
  end.Receptions = 9;
  end.ReceivingYards = 120;
  StatLine& kicker = g.Player(1, 3, "Cole", "K");
  kicker.FieldGoalsMade = 3;  // no counting statistic: never tested
  kicker.PassingYards = 400;
  StatLine& rusher = g.Player(2, 4, "Dunn", "LB");
  rusher.Tackles = 10;
  rusher.Sacks = 2;
  rusher.Stuffs = 1;
  rusher.SackYards = 14;
  w.sides[1].Players[1].ShortName = "Ames";
  w.sides[1].Players[2].ShortName = "Bell";
  w.sides[2].Players[4].ShortName = "Dunn";
  w.sides[1].TeamRushYards = 150;  // 150 + 270 - 20 = 400 net yards: an offence of 400
  w.sides[1].PassYardsToday = 270;
  w.sides[1].GameSackYardsLost = 20;
  w.sides[2].TeamRushYards = 50;  // 150 allowed: a defence under 200
  w.sides[2].PassYardsToday = 100;
  RecordBigGames(w);

  // One expected record. For a team row the value is net yards, its own for the offence but the
  // opponent's for the defence, and the team field is blank.
  struct Row {
    const char* name;
    int value;
    const char* team;
    const char* opponent;
    const char* text;
    const char* kind;
  };
  // In file order: the visitor's players, the home players, then the teams. A player gets one
  // record for each limit reached, so Ames and Dunn appear twice. Detroit has no team row: its 150
  // net yards are short of 400, and it allowed 400.
  const Row rows[] = {
      {"Ames", 100, "CHI", "DET", " 22-100  1 Td", "RUSH100"},
      {"Ames", 101, "CHI", "DET", "  3-101  0 Td", "REC100"},
      {"Bell", 120, "CHI", "DET", "  9-120  0 Td", "REC100"},
      {"Dunn", 10, "DET", "CHI", " 2 Sacks  1 Stuffs", "TACKLE10"},
      {"Dunn", 2, "DET", "CHI", " 2-14", "SACK2"},
      {"Chicago", 400, "", "DET", " 150 Rushing   250 Passing", "OFFENSE400"},
      {"Chicago", 150, "", "DET", "  50 Rushing   100 Passing", "DEFENSE200"},
  };
  const int count = static_cast<int>(std::size(rows));
  // Stops the test before missing records are read. Seven rows need 560 bytes, so a longer file,
  // such as one with a record for Cole, fails here too.
  ASSERT_EQ(FileLengthOrZero(g.Path("BIGGAME")), 80u * count);
  RecordFile file(g.Path("BIGGAME"), 80, RecordFile::Mode::Read);
  for (int n = 1; n <= count; ++n) {
    // Records are numbered from 1, the array from 0.
    const Row& r = rows[n - 1];
    const auto rec = file.Read<BigGameRecord>(n);
    EXPECT_EQ(rec.BigGameName.Get(), r.name) << n;
    EXPECT_EQ(rec.BigGameValue, r.value) << n;
    EXPECT_EQ(rec.BigGameTeam.Get(), r.team) << n;
    EXPECT_EQ(rec.BigGameOpponent.Get(), r.opponent) << n;
    // Read as stored: the text keeps its leading blanks.
    const std::string text(reinterpret_cast<const char*>(&rec.BigGameText), sizeof rec.BigGameText);
    EXPECT_EQ(RTrim(text), r.text) << n;
    EXPECT_EQ(rec.BigGameKind.Get(), r.kind) << n;
    EXPECT_EQ(rec.BigGameDate.Get(), "10-04-2026") << n;
  }
}

// The kinds written for a game, in file order.
std::vector<std::string> KindsWritten(const test::FinishedGame& g) {
  std::vector<std::string> kinds;
  const auto records = static_cast<int>(FileLengthOrZero(g.Path("BIGGAME")) / 80);
  // With nothing written there may be no file to open, so zero length returns an empty list first.
  if (records == 0) return kinds;
  RecordFile file(g.Path("BIGGAME"), 80, RecordFile::Mode::Read);
  for (int n = 1; n <= records; ++n) kinds.push_back(file.Read<BigGameRecord>(n).BigGameKind.Get());
  return kinds;
}

// Each threshold at its edge and one short of it: a player's figure, or the visitor's net yards
// (rushing + passing - sacks) for the offence and the defence that held it.
TEST(BigGames, EachThresholdAtItsEdge) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*fill)(StatLine&);
    // 250 is the neutral figure: under 400 for the visitor's offence and not under 200 for the
    // home defence, so just the player's line can add a record.
    long visitorNetYards;
    std::vector<std::string> kinds;
  };
  const std::vector<Case> cases = {
      {"100 rushing yards", [](StatLine& l) { l.RushAttempts = 20; l.RushYards = 100; }, 250, {"RUSH100"}},
      {"99 rushing yards", [](StatLine& l) { l.RushAttempts = 20; l.RushYards = 99; }, 250, {}},
      {"100 receiving yards", [](StatLine& l) { l.Receptions = 6; l.ReceivingYards = 100; }, 250, {"REC100"}},
      {"99 receiving yards", [](StatLine& l) { l.Receptions = 6; l.ReceivingYards = 99; }, 250, {}},
      {"300 passing yards", [](StatLine& l) { l.PassAttempts = 30; l.PassingYards = 300; }, 250, {"PASS300"}},
      {"299 passing yards", [](StatLine& l) { l.PassAttempts = 30; l.PassingYards = 299; }, 250, {}},
      {"10 tackles", [](StatLine& l) { l.Tackles = 10; }, 250, {"TACKLE10"}},
      {"9 tackles", [](StatLine& l) { l.Tackles = 9; }, 250, {}},
      {"2 interceptions", [](StatLine& l) { l.Interceptions = 2; }, 250, {"INT2"}},
      {"1 interception", [](StatLine& l) { l.Interceptions = 1; }, 250, {}},
      {"2 sacks", [](StatLine& l) { l.Sacks = 2; }, 250, {"SACK2"}},
      {"1 sack", [](StatLine& l) { l.Sacks = 1; }, 250, {}},
      {"130 rushing yards without a carry: not tested", [](StatLine& l) { l.RushYards = 130; }, 250, {}},
      {"an offence of 400 net yards", [](StatLine&) {}, 400, {"OFFENSE400"}},
      {"an offence of 399", [](StatLine&) {}, 399, {}},
      {"a defence that allowed 199", [](StatLine&) {}, 199, {"DEFENSE200"}},
      {"a defence that allowed 200", [](StatLine&) {}, 200, {}},
  };
  for (const Case& c : cases) {
    // A new game for each case, since records are appended and an earlier case's would otherwise
    // be counted again.
    test::FinishedGame g;
    World& w = *g.w;
    c.fill(g.Player(1, 1, "Ames"));
    // For 399 net yards this gives 379 rushing, and 379 + 40 - 20 = 399. A total that left out
    // passing or sacks would miss the edge.
    w.sides[1].TeamRushYards = c.visitorNetYards - 20;  // passing 40, less 20 lost to sacks
    w.sides[1].PassYardsToday = 40;
    w.sides[1].GameSackYardsLost = 20;
    // Keeps the home offence under 400 and stops the visitor's defence from earning a record.
    w.sides[2].TeamRushYards = 250;
    RecordBigGames(w);
    EXPECT_EQ(KindsWritten(g), c.kinds) << c.what;
  }
}

// A player of another team (a roster of the imported league) counts only while an imported
// game is posted.
TEST(BigGames, PlayersOfAnImportedGameNeedNotBeOnTheRoster) {
  // Both runs use the same figures, so the flag alone decides the result.
  for (const char* importing : {"N", "Y"}) {
    test::FinishedGame g;
    World& w = *g.w;
    w.completion.ImportingGame = importing;
    StatLine& ames = g.Player(1, 1, "Ames");
    ames.RushAttempts = 20;
    // Well past 100 yards and with carries, so if no record appears the cause is the player's
    // team, not his statistics.
    ames.RushYards = 130;
    w.sides[1].Players[1].PlayerTeam = 12;
    w.sides[1].TeamRushYards = 250;  // neither team's figures qualify
    w.sides[2].TeamRushYards = 250;
    RecordBigGames(w);
    // One 80-byte record is the rushing game; zero means the player was passed over.
    EXPECT_EQ(FileLengthOrZero(g.Path("BIGGAME")), importing[0] == 'Y' ? 80u : 0u) << importing;
  }
}

}  // namespace
}  // namespace tf
