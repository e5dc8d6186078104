// The layouts of the stat sheets' sections that the golden game does not reach: ties,
// uneven lists, season lines, long lists, kickers past the game's limit, the grids.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/completion/FinishedGame.h"
#include "game/completion/ReportLines.h"
#include "game/engine/completion/GameCompletion.h"

namespace tf {
namespace {

constexpr int kRealLifeLine = 1;
constexpr int kSeasonLine = 2;
constexpr int kGameLine = 3;

using test::ReportLines;

// The lines after the first line that begins with the heading, up to the next empty line.
std::vector<std::string> Block(const std::string& text, const std::string& heading) {
  const std::vector<std::string> lines = ReportLines(text);
  std::vector<std::string> block;
  bool in = false;
  for (const std::string& line : lines) {
    if (in && line.empty()) break;
    if (in) block.push_back(line);
    if (!in && line.rfind(heading, 0) == 0) in = true;
  }
  return block;
}

struct OneTeam {
  test::FinishedGame g;
  World& w = *g.w;
  int mode = kGameLine;

  // A player of the team on the side; his line of the sheet's mode.
  StatLine& P(int slot, const std::string& name, int side = 1) {
    g.Player(side, slot, name);
    w.sides[side].Players[slot].ShortName = name;
    return w.sides[side].StatLines[mode][slot];
  }
  std::string SideBySide() {
    PrintSideBySidePlayerStats(w);
    return w.completion.BoxReport.Text();
  }
  std::string Expanded() {
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = w.sides[1].SideTeamNumber;
    w.scratch.StatLineMode = mode;
    PrintExpandedPlayerStats(w);
    return w.completion.BoxReport.Text();
  }
};

TEST(SideBySideSections, EqualKeysKeepTheExchangeOrder) {
  OneTeam t;
  const int yards[] = {5, 7, 7};
  const char* names[] = {"A", "B", "C"};
  for (int k = 0; k < 3; ++k) {
    StatLine& l = t.P(k + 1, names[k]);
    l.RushAttempts = 1;
    l.RushYards = yards[k];
  }
  const std::vector<std::string> rows = Block(t.SideBySide(), "Rushing");
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].substr(0, 2), "B ");
  EXPECT_EQ(rows[1].substr(0, 2), "C ");
  EXPECT_EQ(rows[2].substr(0, 2), "A ");
}

// The visitor has no passer and no rusher; the home team three passers and a rusher.
TEST(SideBySideSections, AnEmptySideKeepsItsHalfBlankAndItsTotalRow) {
  OneTeam t;
  for (int slot = 1; slot <= 3; ++slot) t.P(slot, "Q" + std::to_string(slot), 2).PassAttempts = 10 - slot;
  StatLine& back = t.P(4, "R", 2);
  back.RushAttempts = 2;
  back.RushYards = 9;
  t.w.sides[1].RushAttemptsToday = 0;
  const std::string text = t.SideBySide();
  const std::vector<std::string> passing = Block(text, "Passing");
  ASSERT_EQ(passing.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(passing[k].substr(0, 46), std::string(44, ' ') + "Q" + std::to_string(k + 1));
  const std::vector<std::string> rushing = Block(text, "Rushing");
  ASSERT_EQ(rushing.size(), 3u);
  EXPECT_EQ(rushing[0], std::string(11, ' ') + "  0   0  0.0  0  0  0  0" + std::string(9, ' ') + "R" + std::string(11, ' ') +
                            "  2   9  4.5  0  0  0  0");
  EXPECT_EQ(rushing[2], std::string(44, ' '));
}

// Kickers and defenders print their pairs and points; a side with more than 75 players in a
// category prints every one of them.
TEST(SideBySideSections, KickingPairsAndLongLists) {
  OneTeam t;
  StatLine& k = t.P(1, "Kick");
  k.FieldGoalsMade = 2;
  k.FieldGoalsAttempted = 3;
  k.ExtraPointsMade = 4;
  k.ExtraPointsAttempted = 4;
  k.FieldGoalLong = 47;
  for (int slot = 2; slot <= 81; ++slot) t.P(slot, "D" + std::to_string(slot)).Tackles = 1;
  const std::string text = t.SideBySide();
  EXPECT_EQ(Block(text, "Kicking")[0].substr(0, 32), "Kick           2-3  47  4-4   10");
  const std::vector<std::string> defence = Block(text, "Defense");
  ASSERT_EQ(defence.size(), 80u);
  EXPECT_EQ(defence[79].substr(0, 3), "D81");
}

// Three rushers and five receivers: the rushing totals share row 4 with the fourth
// receiver, row 6 holds only the receiving totals. Five rushers and two receivers: the
// receiving totals share row 3 with the third rusher, rows 4 and 5 carry rushers alone, row 6
// only the rushing totals.
TEST(ExpandedSections, RushersAndReceiversShareRows) {
  struct Case {
    int rushers;
    int receivers;
    std::vector<std::string> left;   // columns 1 to 11 of each row
    std::vector<std::string> right;  // columns 40 to 49
  };
  const std::string totals(11, ' ');
  const std::string none;
  const std::vector<Case> cases = {
      {3, 5, {"R1         ", "R2         ", "R3         ", totals, totals, totals},
       {"C1        ", "C2        ", "C3        ", "C4        ", "C5        ", "          "}},
      {5, 2, {"R1         ", "R2         ", "R3         ", "R4         ", "R5         ", totals},
       {"C1        ", "C2        ", "          ", none, none, none}},
  };
  for (const Case& c : cases) {
    OneTeam t;
    for (int k = 1; k <= c.rushers; ++k) {
      StatLine& l = t.P(k, "R" + std::to_string(k));
      l.RushAttempts = 1;
      l.RushYards = 10 - k;
    }
    for (int k = 1; k <= c.receivers; ++k) t.P(10 + k, "C" + std::to_string(k)).Receptions = 10 - k;
    const std::vector<std::string> rows = Block(t.Expanded(), "Rushing");
    ASSERT_EQ(rows.size(), 6u) << c.rushers;
    for (std::size_t j = 0; j < rows.size(); ++j) {
      EXPECT_EQ(rows[j].substr(0, 11), c.left[j]) << c.rushers << " row " << j + 1;
      EXPECT_EQ(rows[j].size() > 39 ? rows[j].substr(39, 10) : none, c.right[j]) << c.rushers << " row " << j + 1;
    }
    // The row of the rushing totals alone ends after them.
    if (c.receivers < c.rushers) {
      EXPECT_EQ(rows[5].size(), 37u);
    }
  }
}

// A season line of a thousand or more attempts leaves the team row empty.
TEST(ExpandedSections, ThousandsOfSeasonAttemptsLeaveTheTeamRowsEmpty) {
  OneTeam t;
  t.mode = kSeasonLine;
  StatLine& qb = t.P(1, "Q");
  qb.PassAttempts = 500;
  qb.Completions = 300;
  TeamRecord& team = t.w.sides[1].SideTeamHeader;
  team.PassAtt = 1000;
  team.RushAtt = 1200;
  const std::vector<std::string> lines = ReportLines(t.Expanded());
  std::size_t passing = 0;
  while (passing < lines.size() && lines[passing].rfind("Passing", 0) != 0) ++passing;
  ASSERT_EQ(passing, 3u);
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[passing + 2], std::string(12, ' '));
  EXPECT_EQ(lines[passing + 3].substr(0, 7), "Rushing");
  EXPECT_EQ(lines[passing + 4], std::string(11, ' '));  // no rusher: the totals' row
}

TEST(ExpandedSections, KickersByLine) {
  struct Case {
    int mode;
    int kicks;
    const char* row;  // the kicker's row, or "" when he is left out
  };
  const std::vector<Case> cases = {
      {kGameLine, 20, "K              0  10   0.0    9  10  90.0   45.0  47.0    0.0   0.0   52    27"},
      {kGameLine, 21, ""},
      {kSeasonLine, 21, "K              0  11   0.0    9  10  90.0   40.0  40.0    0.0   0.0   52    27"},
      {kRealLifeLine, 21, "K              0  11   0.0    9  10  90.0    0.0   0.0    0.0   0.0   52    27"},
  };
  for (const Case& c : cases) {
    OneTeam t;
    t.mode = c.mode;
    StatLine& k = t.P(1, "K");
    k.FieldGoalsAttempted = 10;
    k.FieldGoalsMade = 9;
    k.ExtraPointsAttempted = c.kicks - 10;
    k.FieldGoalLong = 52;
    PlayerRatingsRecord& r = t.w.sides[1].PlayerRatings[1];
    r.FieldGoalAttemptDistance[kSeasonLine] = 400;
    r.FieldGoalMadeDistance[kSeasonLine] = 360;
    r.FieldGoalAttemptDistance[kGameLine] = 450;
    r.FieldGoalMadeDistance[kGameLine] = 423;
    const std::vector<std::string> rows = Block(t.Expanded(), "Kicking");
    if (*c.row == '\0') {
      EXPECT_TRUE(rows.empty()) << c.mode;
    } else {
      ASSERT_EQ(rows.size(), 1u) << c.mode;
      EXPECT_EQ(rows[0], c.row) << c.mode;
    }
  }
}

// Seven fumblers read down the grid's columns: row 1 holds entries 1, 3, 5 and 7, row 2
// entries 2, 4 and 6. A tackler without tackles leaves his cell blank.
TEST(ExpandedSections, GridsReadDownTheirColumns) {
  OneTeam t;
  for (int slot = 1; slot <= 7; ++slot) {
    StatLine& l = t.P(slot, "F" + std::to_string(slot));
    l.Fumbles = 1;
    l.Tackles = slot == 2 ? 0 : 1;
    l.Sacks = slot == 2 ? 1 : 0;
  }
  const std::string text = t.Expanded();
  const std::vector<std::string> fumbles = Block(text, std::string(72, ' ') + "Fumbles");
  ASSERT_EQ(fumbles.size(), 2u);
  EXPECT_EQ(fumbles[0], "F1        1   F3         1   F5         1   F7         1");
  EXPECT_EQ(fumbles[1], "F2        1   F4         1   F6         1");
  const std::vector<std::string> tackles = Block(text, std::string(72, ' ') + "Tackles");
  ASSERT_EQ(tackles.size(), 2u);
  // By tackles the list is F1, F3 to F7, then F2 without tackles, whose cell in column 4
  // of row 1 stays blank after its padding.
  EXPECT_EQ(tackles[0], "F1         1  F4          1  F6          1  ");
  EXPECT_EQ(tackles[1], "F3         1  F5          1  F7          1");
}

// The defensive lists run as long as the longest of them, whichever column that is.
TEST(ExpandedSections, DefensiveListsRunToTheLongestList) {
  OneTeam t;
  t.P(1, "Sacker").Sacks = 1;
  for (int slot = 2; slot <= 4; ++slot) t.P(slot, "H" + std::to_string(slot)).Hurries = 6 - slot;
  const std::vector<std::string> rows = Block(t.Expanded(), "Sacks");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "Sacker    1  H2        4");
  EXPECT_EQ(rows[1], std::string(13, ' ') + "H3        3");
  EXPECT_EQ(rows[2], std::string(13, ' ') + "H4        2");
}

}  // namespace
}  // namespace tf
