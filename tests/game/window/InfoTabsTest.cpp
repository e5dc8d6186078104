// The information tab's pages of a fixture game: the letter grades, the "Box" page's lines,
// the "Stat" page's player lines, the players out, the season averages, the scouting
// tendencies and their summary, the lineup page with its grades and kick roles, and the
// golden text of every page at a fixture snap.

#include <gtest/gtest.h>

#include <memory>

#include "SnapFixture.h"
#include "fixtures/Golden.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/InfoTabs.h"
#include "game/gamescreen/window/Scoreboard.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Values sit on and just under several bounds, so a comparison that left the bound out would show:
// 9 is an A+ while 8.99 is an A, and 2.99 drops to F because D- starts at 3. The computed 38 /
// 6.5, about 5.85, lies inside the C+ row, which runs from 5.5 up to 6.
TEST(LetterGrades, EachRowOfTheScaleFromItsLowerBound) {
  struct Case {
    double Value;
    const char* Grade;
  };
  for (const Case& c : {Case{9, "A+"}, Case{8.99, "A"}, Case{8, "A"}, Case{7.99, "A-"}, Case{7.5, "A-"},
                        Case{7, "B+"}, Case{6.5, "B"}, Case{6, "B-"}, Case{38 / 6.5, "C+"}, Case{5.5, "C+"},
                        Case{5, "C"}, Case{4.5, "C-"}, Case{4, "D+"}, Case{3.5, "D"}, Case{3, "D-"},
                        Case{2.99, "F"}, Case{0, "F"}}) {
    EXPECT_EQ(LetterGrade(c.Value), c.Grade) << c.Value;
  }
}

// The fixture snap with the tab's pages laid out on a 4100 x 5534-twip tab.
class InfoSnap : public test::SnapTest {
 protected:
  // The base fixture has to run first, since it prepares the snap the tests draw from. The layout
  // then gives the controls their sizes once; tests that draw twice reuse the same v_, so a later
  // draw must replace what an earlier one left.
  void SetUp() override {
    SnapTest::SetUp();
    LayoutInfoTab(v_, 4100, 5534, 1);
  }
  InfoTabView v_;
};

// --- "Box" -----------------------------------------------------------------------------------

TEST_F(InfoSnap, BoxPageLinesAndColumns) {
  Side& a = S(1);
  Side& b = S(2);
  a.FirstDownsToday = 12;
  b.FirstDownsToday = 7;
  // Rushing and passing yards are kept apart from the yards lost to sacks, so the page has to
  // combine them itself: net offense for the visitors is 95 + 220 - 14 = 301. The home side has
  // nothing but its -3 rushing yards, which keeps the sign of a negative total under test.
  a.RushAttemptsToday = 22;
  a.TeamRushYards = 95;
  b.RushAttemptsToday = 18;
  b.TeamRushYards = -3;
  a.PassAttemptsToday = 30;
  a.PassCompletionsToday = 18;
  a.PassYardsToday = 220;
  a.GameSackYardsLost = 14;
  a.FourthDownAttempts = 1;
  a.FourthDownConversions = 2;  // more than tried: shown as the attempts
  TeamMiscRecord& m1 = W().league.TeamMisc[a.SideTeamNumber];
  TeamMiscRecord& m2 = W().league.TeamMisc[b.SideTeamNumber];
  // Fractions on both sides of a half check the rounding to whole seconds: 1795.6 becomes 1796,
  // shown as 29:56, and 605.4 becomes 605, shown as 10:05. Cutting the fraction off would give
  // 29:55 for the visitors.
  m1.PossessionSeconds[3] = 1795.6;
  m2.PossessionSeconds[3] = 605.4;
  m1.ChallengesMade[3] = 0;
  m2.ChallengesMade[3] = 0;
  DisplayGameStatsPage(W(), v_, 1);
  // Both this reference and the lambda below look at the live page, so after the second draw the
  // same find call reads the new lines without being set up again.
  const std::vector<std::string>& lines = v_.GameStatsPicture.Lines;
  // Returns the first line that starts with the label. A line that isn't there comes back as
  // "(missing)", which lets the same comparison check that a line is absent.
  auto find = [&](const std::string& label) {
    for (const std::string& l : lines) {
      if (l.rfind(label, 0) == 0) return l;
    }
    return std::string("(missing)");
  };
  // Each value ends in print column 22 (visitor) and 33 (home).
  EXPECT_EQ(find("First Downs"), "First Downs         12          7");
  // The number and the yards are joined by a dash, so 18 rushes for -3 yards read "18--3": the
  // second dash is the minus sign. Passes join attempts, completions and yards in that order.
  EXPECT_EQ(find("Rushes"), "Rushes           22-95      18--3");
  EXPECT_EQ(find("Passes"), "Passes       30-18-220      0-0-0");
  EXPECT_EQ(find("Time"), "Time             29:56      10:05");
  EXPECT_EQ(find("Fourth Down"), "Fourth Down        1-1        0-0");
  EXPECT_EQ(find("Net Offense"), "Net Offense        301         -3");
  EXPECT_EQ(find("Challenges"), "(missing)") << "no challenge this game: no line";
  EXPECT_EQ(lines.front().size(), 33u);
  // The record keeps what the game counted: the page rounds only what it shows.
  EXPECT_DOUBLE_EQ(m1.PossessionSeconds[3].Get(), 1795.6);
  EXPECT_EQ(a.FourthDownConversions, 2);
  // One challenge by either team shows the line for both.
  m2.ChallengesMade[3] = 1;
  m2.ChallengesWon[3] = 1;
  DisplayGameStatsPage(W(), v_, 1);
  EXPECT_EQ(find("Challenges"), "Challenges         0-0        1-1");
}

// --- "Stat" ----------------------------------------------------------------------------------

TEST_F(InfoSnap, StatPagePlayerLines) {
  // The offence slot decides the line: slot 6 is printed on lines[6] and slot 1 on lines[1], with
  // the column headings on lines[0]. That gives the seven lines expected below, whoever fills the
  // slots.
  const int qb = Offence(6);
  const int back = Offence(1);
  StatLine& q = S(1).StatLines[3][qb];
  q.Completions = 18;
  q.PassAttempts = 30;
  q.PassingYards = 220;
  q.InterceptionsThrown = 1;
  StatLine& r = S(1).StatLines[3][back];
  r.RushAttempts = 9;
  r.RushYards = 41;
  r.Receptions = 2;
  r.ReceivingYards = 115;
  DisplayPlayerStatsPage(W(), v_, ScoreboardView{});
  const std::vector<std::string>& lines = v_.ScreenTabStatsPicture[1].Lines;
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "                  Rush   Rec");
  const std::string qbName = LeftAlign(Trim(S(1).PlayerLastName[qb]), 12);
  EXPECT_EQ(lines[6], " QB " + qbName + "  18/30/220   1 Int");
  const std::string backName = LeftAlign(Trim(S(1).PlayerLastName[back]), 12);
  // The position tag comes from the formation table's slot and not from the player's own record,
  // so a player lined up elsewhere is labelled by where he stands. The rushing part is
  // attempts/yards and the receiving part catches/yards.
  EXPECT_EQ(lines[1], RightAlign(W().program.Formations.OffenseSlotPositions[3][1].Str(), 3) + " " + backName + "  9/41   2/115");
  q.InterceptionsThrown = 0;
  DisplayPlayerStatsPage(W(), v_, ScoreboardView{});
  // Without an interception the count and its "Int" label go, but the two blanks after the passing
  // figures stay, so the comparison is exact to the trailing blanks.
  EXPECT_EQ(v_.ScreenTabStatsPicture[1].Lines[6], " QB " + qbName + "  18/30/220  ");
}

// Each side's small logo is the scoreboard's: shown while the "Stat" page is open and the
// scoreboard shows that side's logo, hidden otherwise.
TEST_F(InfoSnap, StatPageLogosFollowTheScoreboard) {
  struct Case {
    int Page;
    bool VisitorLogo, HomeLogo;  // the scoreboard shows the side's logo
    bool VisitorShown, HomeShown;
  };
  // Page 3 is the "Stat" page. The cases cover the four logo combinations there, then pages 2, 4
  // and 0, where a logo the scoreboard shows must still be hidden.
  for (const Case& c : {Case{3, true, true, true, true}, Case{3, true, false, true, false},
                        Case{3, false, true, false, true}, Case{3, false, false, false, false},
                        Case{2, true, true, false, false}, Case{4, true, false, false, false},
                        Case{0, true, true, false, false}}) {
    ScoreboardView board;
    board.TeamImage[1].Visible = c.VisitorLogo;
    board.TeamImage[1].Picture = c.VisitorLogo ? "/logos/visitors.jpg" : "";
    board.TeamImage[2].Visible = c.HomeLogo;
    board.TeamImage[2].Picture = c.HomeLogo ? "/logos/home.gif" : "";
    v_.Page = c.Page;
    DisplayPlayerStatsPage(W(), v_, board);
    const std::string where = "page " + std::to_string(c.Page) + (c.VisitorLogo ? " V" : " -") + (c.HomeLogo ? "H" : "-");
    EXPECT_EQ(v_.SmallLogoImage[1].Visible, c.VisitorShown) << where;
    EXPECT_EQ(v_.SmallLogoImage[2].Visible, c.HomeShown) << where;
    // The picture is copied whether or not the page is open; the page number affects visibility
    // alone. That is why this is compared with the board directly and has no column in the cases.
    EXPECT_EQ(v_.SmallLogoImage[1].Picture, board.TeamImage[1].Picture) << where;
    EXPECT_EQ(v_.SmallLogoImage[2].Picture, board.TeamImage[2].Picture) << where;
  }
}

// The "Stat" page's blocks: a logo 495 twips high (times the height factor) and 1.2 times as
// wide at the left edge, the team's name 50 twips right of it at its top, the lines 50 twips
// under it, and the home side's logo 250 twips under the visitors' lines; the page's foot
// keeps 60 twips free.
TEST(InfoTabLayout, StatPageLogosNamesAndLines) {
  struct Case {
    double TabWidth, TabHeight, HeightFactor;
    double LogoWidth, LogoHeight, NameLeft, NameWidth, LinesHeight;
    double LinesTop1, LogoTop2, LinesTop2;
  };
  // Row one, worked: the logo is 495 high and 594 wide, so the name starts at 60 + 594 + 50 = 704
  // and is 4100 - 704 - 60 = 3336 wide. The first lines start at 30 + 495 + 50 = 575, and the
  // second logo at 575 + 1792 + 250 = 2617. The second row's smaller logo gives its height to the
  // lines, so its second logo also lands at 2617.
  for (const Case& c : {Case{4100, 5534, 1, 594, 495, 704, 3336, 1792, 575, 2617, 3162},
                        Case{4100, 5534, 0.8, 475.2, 396, 585.2, 3454.8, 1891, 476, 2617, 3063},
                        Case{4900, 6520, 1.2, 712.8, 594, 822.8, 4017.2, 2186, 674, 3110, 3754}}) {
    InfoTabView v;
    LayoutInfoTab(v, c.TabWidth, c.TabHeight, c.HeightFactor);
    const std::string where = std::to_string(c.TabWidth) + " x " + std::to_string(c.TabHeight);
    for (int s = 1; s <= 2; ++s) {
      const Control& logo = v.SmallLogoImage[s];
      const Control& name = v.ScreenTabTeamLabel[s];
      const Control& lines = v.ScreenTabStatsPicture[s];
      EXPECT_DOUBLE_EQ(logo.Width, c.LogoWidth) << where << " side " << s;
      EXPECT_DOUBLE_EQ(logo.Height, c.LogoHeight) << where << " side " << s;
      EXPECT_DOUBLE_EQ(logo.Left, 60) << where << " side " << s;
      EXPECT_DOUBLE_EQ(name.Left, c.NameLeft) << where << " side " << s;
      EXPECT_DOUBLE_EQ(name.Width, c.NameWidth) << where << " side " << s;
      EXPECT_DOUBLE_EQ(name.Top, logo.Top) << where << " side " << s;
      EXPECT_DOUBLE_EQ(lines.Left, 60) << where << " side " << s;
      EXPECT_DOUBLE_EQ(lines.Height, c.LinesHeight) << where << " side " << s;
    }
    EXPECT_DOUBLE_EQ(v.SmallLogoImage[1].Top, 30) << where;
    EXPECT_DOUBLE_EQ(v.ScreenTabStatsPicture[1].Top, c.LinesTop1) << where;
    EXPECT_DOUBLE_EQ(v.SmallLogoImage[2].Top, c.LogoTop2) << where;
    EXPECT_DOUBLE_EQ(v.ScreenTabStatsPicture[2].Top, c.LinesTop2) << where;
    // The two line blocks share what is left after logos and gaps, which makes the second one end
    // exactly at the foot: 3162 + 1792 = 4954 = 5534 - 520 - 60. Changing a single gap without the
    // block height breaks this sum.
    EXPECT_DOUBLE_EQ(v.ScreenTabStatsPicture[2].Bottom(), c.TabHeight - 520 - 60) << where;
  }
}

// --- "Out" -----------------------------------------------------------------------------------

TEST_F(InfoSnap, OutPageStatusesAndOrder) {
  World& w = W();
  Side& side = S(1);
  // Everyone fresh and healthy but the players of the cases.
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    // The fixture's players may carry fatigue or injuries of their own. Clearing the whole roster
    // makes the row count and the order below depend on the five players set up here and on nobody
    // else.
    w.play.Energy[1][p] = 100;
    w.play.PlaysOut[1][p] = 0;
    side.Players[p].InjuryGames = 0;
    side.PlayerEjected[p] = 0;
    side.StatLines[3][p].InjuryMark = 0;
  }
  w.league.LeagueRules.GameFatigueMeter = 1;
  const int tired = Offence(1), resting = Offence(2), injured = Offence(3), ejected = Offence(4), benched = Offence(7);
  w.play.Energy[1][tired] = 70.4;
  w.play.PlaysOut[1][resting] = 2;
  side.PlayerRatings[resting].InjuryReportLetter = "Q";
  side.Players[injured].InjuryGames = 3;
  // This player has both an injury letter and the ejection mark, and the grid must show "Eject",
  // so the ejection takes precedence over the letter.
  w.play.PlaysOut[1][ejected] = 1;
  side.PlayerRatings[ejected].InjuryReportLetter = "R";
  side.PlayerEjected[ejected] = 1;
  // The lower-case "p" is a letter that yields no status: the player is listed because he has
  // plays to sit out, but no "Inj-" text appears beside him.
  w.play.PlaysOut[1][benched] = 4;
  side.PlayerRatings[benched].InjuryReportLetter = "p";
  DisplayOutGrid(w, v_);
  const GridControl& g = v_.OutGrid[1];
  ASSERT_EQ(g.Rows(), 6);
  // Builds the expected text from status, position and name. Callers pad the status to five
  // characters, as in "70%  ", because the grid aligns its text by fixed width.
  auto row = [&](int p, const char* status) {
    std::string position = Trim(side.Players[p].OffPosition.Get());
    return std::string(status) + " " + position + " " + Trim(side.PlayerDisplayName[p]);
  };
  EXPECT_EQ(g.TextMatrix(0, 0), "    " + PageTeamName(w, 1, false));
  // Tired first, then by plays to sit out, then the injured by games out.
  EXPECT_EQ(g.TextMatrix(1, 0), "  " + row(tired, "70%  "));
  EXPECT_EQ(g.TextMatrix(2, 0), "  " + row(ejected, "Eject"));
  EXPECT_EQ(g.TextMatrix(3, 0), "  " + row(resting, "Inj-Q"));
  // substr(6) removes the five status blanks and the separating blank, so a row without a status
  // begins directly with the position after its two-character margin.
  EXPECT_EQ(g.TextMatrix(4, 0), "  " + row(benched, "     ").substr(6));
  // Three games out would come before the benched player's four plays if the numbers were compared
  // directly. The injured form a group of their own at the end, marked with "X ".
  EXPECT_EQ(g.TextMatrix(5, 0), "X " + row(injured, "Inj-3"));
  // This list runs parallel to the grid rows and turns a row back into a player number; the
  // heading row holds 0. It must be filled in the same sorted order as the rows.
  EXPECT_EQ(v_.OutGridPlayers[1], (std::vector<int>{0, tired, ejected, resting, benched, injured}));
  // Without the meter the tired player is not listed.
  w.league.LeagueRules.GameFatigueMeter = 0;
  DisplayOutGrid(w, v_);
  EXPECT_EQ(v_.OutGrid[1].Rows(), 5);
}

// --- "YTD" -----------------------------------------------------------------------------------

TEST_F(InfoSnap, SeasonAveragesAndAnEmptySeason) {
  TeamRecord& t = S(1).SideTeamHeader;
  // With no games played there is nothing to divide by, and the page must leave the figures blank
  // while still writing the headings and row names.
  t.Wins = 0;
  t.Losses = 0;
  t.Ties = 0;
  DisplayYtdGrid(W(), v_, 16800, 12000);
  const GridControl& empty = v_.YtdGrid[1];
  EXPECT_EQ(empty.TextMatrix(0, 1), "  Off");
  EXPECT_EQ(empty.TextMatrix(2, 0), "Yards");
  EXPECT_EQ(empty.TextMatrix(1, 1), "") << "no games: the figures are empty";
  // Three wins and a loss make four games, the divisor of the per-game rows: 98 / 4 = 24.5 points,
  // and (480 + 900 - 60) / 4 = 330.0 yards with sack losses taken off.
  t.Wins = 3;
  t.Losses = 1;
  t.PointsFor = 98;
  t.RushYds = 480;
  t.RushAtt = 120;
  t.PassYds = 900;
  t.SackYdsLost = 60;
  t.PassAtt = 120;
  t.PassCmp = 72;
  t.PassTD = 6;
  t.PassInt = 3;
  t.Turnovers = 6;
  t.ThirdDownConv = 20;
  t.ThirdDownAtt = 50;
  t.Sacked = 8;
  t.OppPassAtt = 0;
  DisplayYtdGrid(W(), v_, 25000, 16000);
  const GridControl& g = v_.YtdGrid[1];
  struct Cell {
    int Row;
    const char* Text;
  };
  // Row 6, the passer rating, uses the full 900 passing yards: the parts 1.5, 1.125, 1.0 and 1.75
  // add up to 5.375, and 5.375 / 6 * 100 is 89.6. Row 12 is yards per play with sacks counted as
  // plays, 1320 / (120 + 120 + 8) = 5.3; leaving the 8 sacks out would give 5.5.
  for (const Cell& c : {Cell{1, "24.5"}, Cell{2, "330.0"}, Cell{3, "120.0"}, Cell{4, "4.0"}, Cell{5, "210.0"},
                        Cell{6, "89.6"}, Cell{7, "60.0"}, Cell{8, "5.0"}, Cell{9, "2.5"}, Cell{10, "1.5"},
                        Cell{11, "40.0"}, Cell{12, "5.3"}}) {
    EXPECT_EQ(g.TextMatrix(c.Row, 1), c.Text) << g.TextMatrix(c.Row, 0);
  }
  EXPECT_EQ(g.TextMatrix(6, 2), "0.0") << "no passes against: no rating";
  EXPECT_EQ(g.TextMatrix(0, 1), "       Off") << "a wide, tall window pads the headers";
  // Same width as before but less height, and the padding is gone: a wide window is not enough by
  // itself.
  DisplayYtdGrid(W(), v_, 25000, 14999);
  EXPECT_EQ(v_.YtdGrid[1].TextMatrix(0, 1), "  Off");
}

// --- "Sct" -----------------------------------------------------------------------------------

ScoutingEntry Entry(int down, int bucket, int formation, int kind, int depth = 0, int blitz = 0, int key = 0) {
  // Value-initialising sets every field to zero, so call codes the helper doesn't name stay 0. The
  // arguments are narrowed to bytes and should stay within 0 to 255.
  ScoutingEntry e{};
  e.Down = static_cast<std::uint8_t>(down);
  e.ToGoBucket = static_cast<std::uint8_t>(bucket);
  e.EntryFormation = static_cast<std::uint8_t>(formation);
  e.CallCodes[4] = static_cast<std::uint8_t>(kind);
  e.CallCodes[5] = static_cast<std::uint8_t>(depth);
  e.CallCodes[6] = static_cast<std::uint8_t>(blitz);
  e.CallCodes[7] = static_cast<std::uint8_t>(key);
  return e;
}

TEST_F(InfoSnap, ScoutingBucketsAndCaption) {
  struct Case {
    int Down, ToGo;
    const char* Caption;
  };
  // The cases touch both ends of the middle ranges: 2 and 4, 5 and 8, 9 and 11. A negative
  // distance matches none of the lower ranges and falls through to "12+", as the -2 case shows.
  for (const Case& c : {Case{3, 5, "Down: 3        To Go: 5-8"}, Case{4, 1, "Down: 4        To Go: 0-1"},
                        Case{1, 12, "Down: 1        To Go: 12+"}, Case{2, 11, "Down: 2        To Go: 9-11"},
                        Case{2, 2, "Down: 2        To Go: 2-4"}, Case{1, -2, "Down: 1        To Go: 12+"},
                        Case{3, 8, "Down: 3        To Go: 5-8"}, Case{1, 9, "Down: 1        To Go: 9-11"},
                        Case{2, 4, "Down: 2        To Go: 2-4"}, Case{4, 0, "Down: 4        To Go: 0-1"}}) {
    W().play.Down = c.Down;
    W().play.YardsToGo = c.ToGo;
    DisplayScoutingTendencies(W(), v_);
    EXPECT_EQ(v_.ScoutDownAndDistanceLabel.Caption, c.Caption);
  }
}

TEST_F(InfoSnap, ScoutingTallyAndSummary) {
  World& w = W();
  GameState& g = w.game;
  w.play.Down = 3;
  // Six yards to go falls in 5-8, the third range, which is why the entries to be counted below
  // are made with bucket 3.
  w.play.YardsToGo = 6;
  const int oTeam = S(1).SideTeamNumber;
  const int dTeam = S(2).SideTeamNumber;
  // The history in the league tables is added to this game's log, so both teams' histories are
  // emptied first; otherwise earlier entries would change the totals.
  w.league.OffenseScouting[oTeam] = {};
  w.league.DefenseScouting[dTeam] = {};
  // Formation 3 pools 1..3; formation 5 and another down or bucket do not count; a skip mark
  // leaves an entry out.
  g.OffensivePlayCount[1] = 6;
  g.OffensivePlayLog[1][1] = Entry(3, 3, 3, 22);
  g.OffensivePlayLog[1][2] = Entry(3, 3, 1, 1);
  g.OffensivePlayLog[1][3] = Entry(3, 3, 5, 22);
  g.OffensivePlayLog[1][4] = Entry(2, 3, 3, 22);
  g.OffensivePlayLog[1][5] = Entry(3, 3, 2, 28);
  g.OffensivePlayLog[1][6] = Entry(3, 3, 3, 24);
  // In an offensive entry a nonzero code 7 is the skip mark. The defensive entries further down
  // use the same position for a code that doesn't exclude them, so the two kinds of entry can't be
  // read by one rule.
  g.OffensivePlayLog[1][6].CallCodes[7] = 1;
  // A zero Down ends the scan of the history, so the matching third entry is never reached. Plays
  // 1, 2 and 5 of the log and this one make the total of 4, and each is worth 25 percent.
  w.league.OffenseScouting[oTeam].Entries[1] = Entry(3, 3, 2, 25);
  w.league.OffenseScouting[oTeam].Entries[2] = Entry(0, 3, 2, 25);  // the history ends here
  w.league.OffenseScouting[oTeam].Entries[3] = Entry(3, 3, 2, 25);
  g.GameDefenseCallCount[2] = 0;
  g.GameSituation = "DEFENSE";
  DisplayScoutingTendencies(w, v_);
  const GridControl& grid = v_.ScoutGrid;
  EXPECT_EQ(grid.BackColorFixed, kWhite);  // the headers on the offensive formation list's white
  EXPECT_EQ(grid.TextMatrix(14, 1), "4");
  EXPECT_EQ(grid.TextMatrix(1, 1), "75.0 ");   // 22, 28, 25: passes
  EXPECT_EQ(grid.TextMatrix(4, 1), "25.0 ");   // short
  EXPECT_EQ(grid.TextMatrix(7, 1), "25.0 ");   // bomb
  EXPECT_EQ(grid.TextMatrix(9, 1), "25.0 ");   // draw
  EXPECT_EQ(grid.TextMatrix(8, 1), "");        // kind 28 counts only as a play
  EXPECT_EQ(grid.TextMatrix(14, 3), "");
  EXPECT_EQ(v_.ScoutingSummaryText, "") << "no defensive call counted: no summary";
  // The defence: while the offence calls, every formation counts and the header says so.
  g.GameDefenseCallCount[2] = 3;
  g.GameDefenseCalls[2][1] = Entry(3, 3, 3, 3, 2, 1, 1);
  g.GameDefenseCalls[2][2] = Entry(3, 3, 9, 2, 6, 0, 1);
  g.GameDefenseCalls[2][3] = Entry(3, 3, 3, 3, 3, 2, 2);
  g.GameSituation = "OFFENSE";
  DisplayScoutingTendencies(w, v_);
  // The header begins with other text, so its last eleven characters are compared, the length of
  // ": Situation". A header shorter than that would make substr throw instead of failing the
  // comparison.
  EXPECT_EQ(grid.TextMatrix(0, 2).substr(grid.TextMatrix(0, 2).size() - 11), ": Situation");
  EXPECT_EQ(grid.TextMatrix(14, 3), "3");
  EXPECT_EQ(grid.TextMatrix(3, 3), "66.7 ");
  EXPECT_EQ(grid.TextMatrix(7, 3), "66.7 ");
  EXPECT_EQ(grid.TextMatrix(8, 3), "66.7 ");
  EXPECT_EQ(grid.TextMatrix(9, 3), "33.3 ");
  EXPECT_EQ(grid.TextMatrix(10, 3), "33.3 ");
  EXPECT_EQ(grid.TextMatrix(11, 3), "66.7 ");
  const FormationTables& f = w.program.Formations;
  // The expected average weights each formation by its calls, two of formation 3 and one of
  // formation 9, and takes the backs from the program's own table, so no number from that table is
  // fixed in the test.
  const double backs = (2.0 * f.FormationDefensiveBacks[3] + f.FormationDefensiveBacks[9]) / 3;
  EXPECT_EQ(grid.TextMatrix(12, 3), Format(backs, "###.0") + " ");
  // The summary's average is made from the already rounded cell text, hence the Format, Val,
  // Format chain. In the percentages 66.7 becomes 67 and 33.3 becomes 33.
  EXPECT_EQ(v_.ScoutingSummaryText, PageTeamName(w, 2, false) + " Defense (3rd, 5-8)    DB Avg " +
                                        Format(Val(Format(backs, "###.0")), "##0.0") +
                                        "     Run 33%     Pass 67%     Blitz 67%");
  // Once the defence has chosen, only its formation counts.
  g.GameSituation = "DEFENSE";
  // The call from formation 9 now drops out, leaving 2. The summary also changes sides: it
  // describes the opponent of the side that is choosing, here the offence with the figures tallied
  // earlier.
  DisplayScoutingTendencies(w, v_);
  EXPECT_EQ(grid.TextMatrix(14, 3), "2");
  EXPECT_EQ(v_.ScoutingSummaryText, PageTeamName(w, 1, false) + " Offense (3rd, 5-8)    Pass 75%     Sho 25%   Lg/Bmb 25%    Draw 25%");
}

// --- "Line" ----------------------------------------------------------------------------------

TEST_F(InfoSnap, LineupPageOnlyWhenOpen) {
  v_.Page = 2;
  W().play.DefenseSide = 1;
  DisplayLineupGrid(W(), v_);
  EXPECT_EQ(v_.TeamRunLabel[1].Caption, "");
  // The grid was never filled, and an empty grid's text is a single line end.
  EXPECT_EQ(GridText(v_.LineupGrid[1]), "\n") << "another page open: the grids stay as they were";
}

TEST_F(InfoSnap, LineupPageKickRolesAndPreGame) {
  World& w = W();
  v_.Page = 1;
  w.game.GameSituation = "KICKOFF";
  DisplayLineupGrid(w, v_);
  const GridControl& g = v_.LineupGrid[2];
  EXPECT_EQ(g.Cols(), 5);
  // The first column takes the grid's whole width because kick roles are written as one text, name
  // and role together, in column 0.
  EXPECT_EQ(g.ColWidths[0], g.Width);
  const Side& home = S(2);
  // The side's role fields hold roster numbers, which lead to the player's short name. Rows are
  // fixed per role, with row 10 left blank above the holder in row 11.
  EXPECT_EQ(g.TextMatrix(2, 0), RTrim(home.Players[home.KickoffKicker].ShortName.Get()) + " KO");
  EXPECT_EQ(g.TextMatrix(7, 0), RTrim(home.Players[home.KickReturners[2]].ShortName.Get()) + " KR 2");
  EXPECT_EQ(g.TextMatrix(10, 0), "");
  EXPECT_EQ(g.TextMatrix(11, 0), RTrim(home.Players[home.Holder].ShortName.Get()) + " HLD");
  EXPECT_EQ(g.TextMatrix(0, 1), PageTeamName(w, 2, true));
  // The same view is drawn again for the coin toss, so the blank labels and cells prove that the
  // kickoff text was cleared; the team name in row 0 remains.
  w.game.GameSituation = "COINTOSS";
  DisplayLineupGrid(w, v_);
  EXPECT_EQ(v_.TeamRunLabel[1].Caption, "");
  EXPECT_EQ(v_.LineupGrid[1].TextMatrix(1, 1), "");
  EXPECT_EQ(v_.LineupGrid[1].TextMatrix(0, 1), PageTeamName(w, 1, true));
}

TEST_F(InfoSnap, LineupPageMarksEnergyAndHiddenRatings) {
  World& w = W();
  v_.Page = 1;
  w.league.LeagueRules.GameFatigueMeter = 1;
  const int tackle = Offence(7);
  w.play.Energy[1][tackle] = 86.6;
  w.play.PlaysOut[1][tackle] = 1;
  // The pair 99.45 and 99.5 checks the rounding at the top: the first shows as 99%, while the
  // second rounds to 100 and leaves the cell empty, as for a fully rested player.
  w.play.Energy[1][Offence(8)] = 99.45;
  w.play.Energy[1][Offence(9)] = 99.5;
  DisplayLineupGrid(w, v_);
  const GridControl& g = v_.LineupGrid[1];
  EXPECT_EQ(g.TextMatrix(7, 2), "87%");
  EXPECT_EQ(g.TextMatrix(8, 2), "99%");
  EXPECT_EQ(g.TextMatrix(9, 2), "");
  EXPECT_EQ(g.TextMatrix(7, 1).back(), '*') << "a player sitting out plays is marked";
  EXPECT_EQ(g.TextMatrix(6, 1), Trim(S(1).PlayerLastName[Offence(6)]) + " ") << "the quarterback has no rating";
  EXPECT_EQ(v_.TeamSackLabel[1].Caption, "") << "the offence has no sack or overall grade";
  EXPECT_FALSE(v_.TeamSackLabel[1].Visible);
  EXPECT_TRUE(v_.TeamOverallDefenseLabel[2].Visible);
  // A copy, not a reference, because the next draw writes the caption again and the comparison
  // needs the earlier grade.
  const std::string runGrade = v_.TeamRunLabel[1].Caption;
  w.league.LeagueRules.HideRealStats = 1;
  DisplayLineupGrid(w, v_);
  // Hiding the ratings takes the number out but leaves the star, so the sitting-out mark must not
  // depend on the rating being printed.
  EXPECT_EQ(g.TextMatrix(7, 1), Trim(S(1).PlayerLastName[tackle]) + " *");
  EXPECT_EQ(v_.TeamRunLabel[1].Caption, runGrade) << "the grades are computed as usual";
}

TEST_F(InfoSnap, DrawingThePagesLeavesTheGameAsItWas) {
  World& w = W();
  // The lineup page has to be open, since with another page showing its grids aren't drawn and the
  // check would pass without exercising it.
  v_.Page = 1;
  // Unlikely values stand in the scratch fields, so a draw that used them and didn't put them back
  // would be noticed. The defending side and the plan's distance are compared with what the snap
  // held.
  w.scratch.LineupSlot = 77;
  w.scratch.EffectiveRating = -5;
  w.play.CurrentFormationIndex = 14;
  const int defence = w.play.DefenseSide;
  const int planToGo = w.coach.PlanToGo;
  DisplayInfoTab(w, v_, ScoreboardView{}, 1, 16800, 12000);
  EXPECT_EQ(w.scratch.LineupSlot, 77);
  EXPECT_EQ(w.scratch.EffectiveRating, -5);
  EXPECT_EQ(w.play.CurrentFormationIndex, 14);
  EXPECT_EQ(w.play.DefenseSide, defence);
  EXPECT_EQ(w.coach.PlanToGo, planToGo);
}

// Answers the notices of a watched game; it asks nothing else.
class Notices final : public Prompter {
 public:
  // Answers OK at once, whatever the text or buttons, so a notice can't hold up the watched game.
  int Ask(const std::string&, const std::string&, MsgButtons, MsgIcon) override { return MsgOk; }
};

TEST(InfoPages, GoldenPagesOfAWatchedGame) {
  // A seeded game watched in the window's form to its 80th play, paused there (the person's box
  // for the next call up): every page as the tab shows it, the lineup page open.
  test::HeadlessGame watched(test::WindowLeague(), {.Seed = 5, .DisplayOn = true});
  watched.Prepare(5);
  World& w = watched.World();
  Notices notices;
  w.services.Prompt = &notices;
  // This clock moves when the test advances it, so the watched game runs on simulated milliseconds
  // and not on the machine's speed, which the golden text needs.
  ManualFormClock clock;
  w.services.Clock = &clock;
  // The opening page is chosen before the form is built and loaded.
  w.program.BBsetup.InfoTabPage = 1;
  GameForm form(w);
  GameWindowView view(w);
  view.Attach(&form);
  w.services.View = &view;
  form.Form_Load();
  form.Form_Activate();
  // Pressing one button can bring up the next, so the search starts over after a press, for at
  // most three rounds. The break leaves the row of buttons as soon as one is clicked, because the
  // click may change captions and visibility.
  for (int press = 0; press < 3; ++press) {
    for (int i = 1; i <= 7; ++i) {
      const std::string& caption = form.SpecialCommand[i].Caption;
      if (form.SpecialCommand[i].Visible && (caption == "Ready!" || caption == "Coin Toss")) {
        form.SpecialCommand_Click(i);
        break;
      }
    }
  }
  form.SpectatorPauseCommand_Click();
  // One-millisecond steps stop the game at the first moment both conditions hold, so the same seed
  // reaches the same snap. The limit of 200000 keeps a game that never gets there from looping
  // forever; the situation is then checked before the pages are compared.
  for (long ms = 0; (w.game.PlayCount < 80 || w.game.GameSituation != "OFFENSE") && ms < 200000; ++ms) clock.Advance(1);
  form.SpectatorPauseCommand_Click();
  ASSERT_EQ(w.game.GameSituation, "OFFENSE");
  form.DisplayInfoTab();
  test::ExpectGolden("gamewindow/InfoTabPages.txt", InfoTabText(form.Info));
  // The view and the form are locals destroyed before the watched game, so its world is given the
  // headless view again and keeps no pointer to either.
  view.Attach(nullptr);
  w.services.View = &w.services.HeadlessView;
}

// --- The scoreboard at the game's end -----------------------------------------------------------

TEST_F(InfoSnap, ScoreboardShowsThePeriodThatEndedTheGame) {
  World& w = W();
  struct Case {
    const char* Name;
    const char* Over;
    int PeriodEnded, Quarter;
    long Seconds;
    const char* QuarterText;
    const char* Clock;
    long Colour;
  };
  // When a period ends the game, the quarter and clock have already moved on to the next period:
  // quarter 5 with 900 seconds is shown as "4" and a red "0:00". Both flags are needed for this. A
  // game decided during overtime keeps its real quarter and 312 seconds, 5:12, and a game that
  // goes on shows the new period.
  for (const Case& c : {Case{"RegulationEnded", "Y", 1, 5, 900, "4", "0:00", Rgb(255, 0, 0)},
                        Case{"OvertimePeriodEnded", "Y", 1, 6, 600, "5", "0:00", Rgb(255, 0, 0)},
                        Case{"DecidedInOvertime", "Y", 0, 5, 312, "5", "5:12", kBlack},
                        Case{"HalfTimeGoesOn", "N", 1, 3, 900, "3", "15:00", kBlack},
                        Case{"FirstQuarterEndedGoesOn", "N", 1, 2, 900, "2", "15:00", kBlack}}) {
    // The cases share one world, so each sets the over flag, the period mark, the quarter and the
    // seconds; nothing carries over from the case before.
    w.game.GameOverFlag = c.Over;
    w.game.PeriodEnded = c.PeriodEnded;
    w.play.Quarter = c.Quarter;
    w.game.QuarterSecondsLeft = c.Seconds;
    ScoreboardView v = DisplayScoreboard(w, ScoreboardFrame{});
    EXPECT_EQ(v.Labels[4].Caption, c.QuarterText) << c.Name;
    EXPECT_EQ(v.Labels[3].Caption, c.Clock) << c.Name;
    EXPECT_EQ(v.Labels[3].ForeColor, c.Colour) << c.Name;
    EXPECT_EQ(w.play.Quarter, c.Quarter) << "the strip only reads the game";
  }
}

}  // namespace
}  // namespace tf
