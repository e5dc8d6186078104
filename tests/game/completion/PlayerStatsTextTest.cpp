// The player sections of the text box score: both teams side by side, and one team's
// expanded stat sheet. A small finished game is printed and compared with golden text under
// golden/, where each line ends in '|' so that trailing blanks stay visible.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/completion/FinishedGame.h"
#include "game/completion/ReportLines.h"
#include "game/engine/completion/GameCompletion.h"

namespace tf {
namespace {

constexpr int kGameLine = 3;

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(TF_GOLDEN_DIR) + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  std::stringstream text;
  text << in.rdbuf();
  std::string out;
  for (const char ch : text.str()) out += ch == '\n' ? std::string("\r\n") : ch == '|' ? std::string() : std::string(1, ch);
  return out;
}

using test::ReportLines;

// A finished game: the visitor (side 1) with a passer, a quarterback who was only sacked,
// two backs (one with a long name), two receivers (one targeted without a catch), a
// returner, a kicker, a punter and two defenders; the home team (side 2) with a passer, two
// backs (one who lost yards), a receiver, a kicker, two defenders, no returner or punter, and
// a player of another team held in its roster.
struct StatSheetGame {
  test::FinishedGame g;
  World& w = *g.w;

  StatLine& Player(int side, int slot, const std::string& display, const std::string& shortName) {
    StatLine& l = g.Player(side, slot, shortName);
    w.sides[side].PlayerDisplayName[slot] = display;
    w.sides[side].Players[slot].ShortName = shortName;
    return l;
  }

  StatSheetGame() {
    w.sides[1].SideTeamHeader.Nickname = "Bears";
    w.sides[2].SideTeamHeader.Nickname = "Detroit";
    Visitor();
    Home();
    for (const int side : {1, 2}) {
      w.scratch.LoopSide = side;
      w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
      w.scratch.StatLineMode = kGameLine;
      ComputeTeamStatTotals(w);  // as the box-score writer has them before the printers
    }
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = w.sides[1].SideTeamNumber;
  }

  void Visitor() {
    StatLine& qb = Player(1, 1, "Allen,B", "Allen");
    qb.PassAttempts = 31;
    qb.Completions = 20;
    qb.PassingYards = 250;
    qb.Passes25Plus = 3;
    qb.InterceptionsThrown = 1;
    qb.PassingTouchdowns = 2;
    qb.TimesSacked = 2;
    qb.PassLong = 45;
    qb.BadPasses = 4;
    qb.RushAttempts = 3;
    qb.RushYards = 12;
    qb.RushLong = 8;
    qb.RushFirstDowns = 1;
    StatLine& rb = Player(1, 2, "Montgomery-Smith,J", "Montgomery");
    rb.RushAttempts = 18;
    rb.RushYards = 77;
    rb.RushLong = 15;
    rb.RushTouchdowns = 1;
    rb.RushFirstDowns = 4;
    rb.Rushes10Plus = 2;
    rb.Targets = 4;
    rb.Receptions = 3;
    rb.ReceivingYards = 20;
    rb.ReceivingLong = 11;
    rb.ReceivingFirstDowns = 1;
    rb.Fumbles = 1;
    StatLine& wr = Player(1, 3, "Baker,C", "Baker");
    wr.Targets = 8;
    wr.Receptions = 5;
    wr.Drops = 1;
    wr.ReceivingYards = 95;
    wr.ReceivingLong = 38;
    wr.ReceivingTouchdowns = 1;
    wr.Receptions25Plus = 1;
    wr.ReceivingFirstDowns = 4;
    wr.KickReturns = 2;
    wr.KickReturnYardage = 46;
    wr.KickReturnLong = 28;
    wr.PuntReturns = 3;
    wr.PuntReturnYards = 21;
    wr.FairCatches = 1;
    wr.PuntReturnLong = 12;
    Player(1, 4, "Cole,D", "Cole").Targets = 2;
    StatLine& k = Player(1, 5, "Kicker,K", "Kicker");
    k.ExtraPointsAttempted = 2;
    k.ExtraPointsMade = 2;
    k.FieldGoalsAttempted = 1;
    k.FieldGoalsMade = 1;
    k.FieldGoalLong = 52;
    k.FieldGoalsAttempted40Plus = 1;
    k.FieldGoalsMade40Plus = 1;
    k.FieldGoalsAttempted50Plus = 1;
    k.FieldGoalsMade50Plus = 1;
    w.sides[1].PlayerRatings[5].FieldGoalAttemptDistance[kGameLine] = 52;
    w.sides[1].PlayerRatings[5].FieldGoalMadeDistance[kGameLine] = 52;
    StatLine& p = Player(1, 6, "Punter,P", "Punter");
    p.Punts = 5;
    p.PuntYardage = 220;
    p.PuntLong = 52;
    p.PuntTouchbacks = 1;
    p.PuntsInside20 = 2;
    p.PuntsReturned = 3;
    p.PuntReturnYardsAllowed = 40;
    StatLine& lb = Player(1, 7, "Dee,E", "Dee");
    lb.Tackles = 7;
    lb.Sacks = 1;
    lb.Hurries = 2;
    lb.Stuffs = 1;
    lb.ForcedFumbles = 1;
    StatLine& cb = Player(1, 8, "Fox,F", "Fox");
    cb.Tackles = 4;
    cb.PassesDefensed = 2;
    cb.Interceptions = 1;
    cb.InterceptionYards = 35;
    cb.InterceptionLong = 35;
    Player(1, 9, "Zero,Z", "Zero").TimesSacked = 1;
    Side& s = w.sides[1];
    s.RushAttemptsToday = 21;
    s.TeamRushYards = 89;
    s.PassAttemptsToday = 31;
    s.PassCompletionsToday = 20;
    s.PassYardsToday = 250;
    s.InterceptionsThrownToday = 1;
    s.SackedToday = 3;
    s.GameKickReturns = 2;
    s.GameKickReturnYards = 46;
    s.GamePuntReturns = 3;
    s.GamePuntReturnYards = 21;
  }

  void Home() {
    StatLine& qb = Player(2, 1, "Hill,G", "Hill");
    qb.PassAttempts = 3;
    qb.Completions = 1;
    qb.PassingYards = 9;
    qb.PassLong = 9;
    StatLine& loss = Player(2, 2, "Ives,H", "Ives");
    loss.RushAttempts = 1;
    loss.RushYards = -3;
    loss.RushLong = -3;
    StatLine& rb = Player(2, 3, "Jones,I", "Jones");
    rb.RushAttempts = 5;
    rb.RushYards = 7;
    rb.RushLong = 4;
    StatLine& te = Player(2, 4, "Kent,J", "Kent");
    te.Targets = 3;
    te.Receptions = 1;
    te.ReceivingYards = 9;
    te.ReceivingLong = 9;
    StatLine& k = Player(2, 5, "Lane,K", "Lane");
    k.ExtraPointsAttempted = 3;
    k.ExtraPointsMade = 3;
    k.FieldGoalsAttempted = 3;
    k.FieldGoalsMade = 2;
    k.FieldGoalLong = 41;
    k.FieldGoalsAttempted40Plus = 2;
    k.FieldGoalsMade40Plus = 1;
    w.sides[2].PlayerRatings[5].FieldGoalAttemptDistance[kGameLine] = 100;
    w.sides[2].PlayerRatings[5].FieldGoalMadeDistance[kGameLine] = 70;
    StatLine& de = Player(2, 7, "Moss,L", "Moss");
    de.Sacks = 2;
    de.Tackles = 3;
    de.Hurries = 1;
    StatLine& s8 = Player(2, 8, "Nash,M", "Nash");
    s8.FumblesRecovered = 1;
    s8.Tackles = 5;
    StatLine& other = Player(2, 20, "Other,O", "Other");
    other.Tackles = 9;
    other.Sacks = 1;
    other.RushAttempts = 4;
    w.sides[2].Players[20].PlayerTeam = 99;
    Side& s = w.sides[2];
    s.RushAttemptsToday = 6;
    s.TeamRushYards = 4;
    s.PassAttemptsToday = 3;
    s.PassCompletionsToday = 1;
    s.PassYardsToday = 9;
    s.SackedToday = 1;
  }

  std::string SideBySide() {
    PrintSideBySidePlayerStats(w);
    return w.completion.BoxReport.Text();
  }
  std::string Expanded(int side, int mode = kGameLine) {
    w.scratch.LoopSide = side;
    w.scratch.StatLineMode = mode;
    PrintExpandedPlayerStats(w);
    return w.completion.BoxReport.Text();
  }
};

TEST(PlayerStatsText, SideBySideMatchesTheGoldenText) {
  StatSheetGame game;
  game.w.scratch.StatLineMode = 1;
  EXPECT_EQ(game.SideBySide(), Golden("SideBySide.txt"));
  EXPECT_EQ(game.w.scratch.StatLineMode, kGameLine);
}

TEST(PlayerStatsText, ExpandedSheetOfEachSideMatchesTheGoldenText) {
  StatSheetGame visitor;
  EXPECT_EQ(visitor.Expanded(1), Golden("ExpandedVisitor.txt"));
  // During a game the sheet prints the side's own team, whatever team was named before.
  StatSheetGame home;
  home.w.game.GameInProgress = "Y";
  home.w.scratch.TeamNumber = 3;
  EXPECT_EQ(home.Expanded(2), Golden("ExpandedHome.txt"));
  EXPECT_EQ(home.w.scratch.TeamNumber, 7);
}

std::string Joined(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to && i < lines.size(); ++i) text += lines[i] + "\r\n";
  return text;
}

// A team report starts without the empty line; a compact box (the hover box score) stops
// after rushing and receiving.
TEST(PlayerStatsText, ReportKindAndCompactBox) {
  struct Case {
    bool sideBySide;
    const char* reportKind;
    int compact;
    std::size_t firstLine;  // of the golden text
    std::size_t endLine;    // one past the last
  };
  const std::vector<Case> cases = {
      {true, "BOXSCORE", 0, 0, 99}, {true, "TEAMREPORT", 0, 1, 99}, {true, "BOXSCORE", 1, 0, 17},
      {false, "BOXSCORE", 0, 0, 99}, {false, "TEAMREPORT", 0, 1, 99}, {false, "TEAMREPORT", 1, 1, 12},
  };
  for (const Case& k : cases) {
    StatSheetGame game;
    game.w.report.ReportKind = k.reportKind;
    game.w.completion.CompactBoxScore = k.compact;
    const std::string golden = Golden(k.sideBySide ? "SideBySide.txt" : "ExpandedVisitor.txt");
    const std::string text = k.sideBySide ? game.SideBySide() : game.Expanded(1);
    EXPECT_EQ(text, Joined(ReportLines(golden), k.firstLine, k.endLine)) << k.sideBySide << k.reportKind << k.compact;
  }
}

// The line of the report that begins with the text.
std::string LineStarting(const std::string& text, const std::string& start, std::size_t skip = 0) {
  for (const std::string& line : ReportLines(text))
    if (line.rfind(start, 0) == 0 && skip-- == 0) return line;
  return "(no line " + start + ")";
}

// Averages: the side-by-side sheet rounds halves away from zero; the expanded sheet first
// takes the value to tenths with halves going up, so a negative half rounds toward zero.
TEST(PlayerStatsText, RushingAveragesRound) {
  struct Case {
    int attempts;
    int yards;
    const char* sideBySide;
    const char* expanded;
  };
  const std::vector<Case> cases = {
      {18, 77, "  4.3", "  4.3"}, {4, 1, "  0.3", "  0.3"},   {4, -1, " -0.3", " -0.2"},
      {1, -3, " -3.0", " -3.0"},  {0, 5, "  0.0", "  0.0"},   {40, 1, "  0.0", "  0.0"},
      {8, 100, " 12.5", " 12.5"},
  };
  for (const Case& k : cases) {
    StatSheetGame game;
    StatLine& l = game.w.sides[1].StatLines[kGameLine][2];
    l.RushAttempts = k.attempts;
    l.RushYards = k.yards;
    // Alone on the list: the other back gains nothing.
    game.w.sides[1].StatLines[kGameLine][1].RushAttempts = 0;
    game.w.sides[1].StatLines[kGameLine][1].RushYards = 0;
    EXPECT_EQ(LineStarting(game.SideBySide(), "Montgomery-", 0).substr(18, 5), k.sideBySide) << k.attempts << k.yards;
    StatSheetGame sheet;
    StatLine& e = sheet.w.sides[1].StatLines[kGameLine][2];
    e.RushAttempts = k.attempts;
    e.RushYards = k.yards;
    EXPECT_EQ(LineStarting(sheet.Expanded(1), "Montgomery ").substr(19, 5), k.expanded) << k.attempts << k.yards;
  }
}

// A number wider than its column: the side-by-side sheet keeps its last digits, the expanded
// sheet writes it whole and the rest of the line moves right.
TEST(PlayerStatsText, NumbersWiderThanTheirColumns) {
  StatSheetGame game;
  StatLine& l = game.w.sides[1].StatLines[kGameLine][2];
  l.RushYards = 1234;
  l.RushLong = 1234;
  EXPECT_EQ(LineStarting(game.SideBySide(), "Montgomery-").substr(0, 35), "Montgomery- 181234 68.6  4  2234  1");
  StatSheetGame sheet;
  StatLine& e = sheet.w.sides[1].StatLines[kGameLine][2];
  e.RushYards = 1234;
  e.RushLong = 1234;
  EXPECT_EQ(LineStarting(sheet.Expanded(1), "Montgomery ").substr(0, 38), "Montgomery  18 1234 68.6  2   41234  1");
}

}  // namespace
}  // namespace tf
