// The roster window's picture strip: which players it shows, in which order, and their captions
// (surname, a line break, the position code of the page's kind), by page, by the "S = Starter"
// box and during a game; the picture's width from the league's photo shape.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/Rules.h"
#include "rosterwindow/RosterWorld.h"

namespace tf {
namespace {

using test::RosterWorld;

// The players the cases use: slot, surname "N<slot>", offensive, defensive and special-teams
// codes.
struct StripPlayer {
  int Slot;
  const char* Off;
  const char* Def;
  const char* St;
};
// An empty code means the player has no position of that kind, so his caption ends right after the
// line break. Slots 2, 3 and 8 carry two codes, which lets one player qualify on different pages:
// slot 8 is a CB on the defensive pages and a KR on the special-teams page.
constexpr StripPlayer kStripPlayers[] = {
    {1, "QB", "", ""},   {2, "RB", "", "KR"}, {3, "WR", "", "PR"}, {4, "QB-RB", "", ""}, {5, "TE", "", ""},
    {6, "", "DE", ""},   {7, "", "LB", ""},   {8, "", "CB", "KR"}, {9, "", "S", ""},     {10, "", "", "K"},
    {11, "", "", "P"},   {12, "T", "", ""},   {13, "G", "", ""},   {14, "", "DT", ""},
};

// The defaults describe a league without a game. The test puts the shown team on side 1, so with
// both sides at 2 it is neither the offence nor the defence until a case says otherwise.
struct StripGame {
  const char* InProgress = "N";
  const char* Started = "N";
  const char* Situation = "";
  int OffenseSide = 2, DefenseSide = 2, OffensiveFormation = 1, DefensiveFormation = 1;
};

struct StripCase {
  const char* Name;
  int Tab;
  std::vector<std::string> Rows;  // column 0 of the grid's player rows
  int Slots;                      // pictures across the strip
  bool Starters;                  // "S = Starter" ticked
  StripGame G;
  // Formation and slot share one number: 103 is formation 1, slot 3, split again below by / 100
  // and % 100. Player 0 leaves the lineup slot empty.
  std::vector<std::pair<int, int>> OffenseLineup;  // (formation * 100 + lineup slot, player)
  std::vector<std::pair<int, int>> DefenseLineup;
  std::vector<std::pair<int, std::string>> Shown;  // player and caption, strip order
};

// A player without a code of the page's kind still gets the line break, so slot 1 on a defensive
// page reads "N1\r".
std::string StripCaption(int slot, const std::string& code) { return "N" + std::to_string(slot) + "\r" + code; }

// Two rules meet here. When the grid's rows fit the strip, position codes do not filter: four rows
// on four slots show all four. With one row more, the codes decide, and of 1, 2, 6, 10, 7 just the
// DE and the LB remain.
TEST(PictureStrip, WhichPlayersAndTheirCaptions) {
  // In the starters case lineup 1 holds 5, none, 1, 3. The empty second slot takes grid row 2,
  // which is player 13, giving 5, 13, 1, 3. In the DL case the team defends in formation 3, so 14,
  // 6, 1 appear and player 9 of formation 1 does not. In the OL case formation 4 is set but the
  // game has not started, so lineup 1 counts, and two grid rows allow two candidates, which leaves
  // player 5 out.
  const StripCase cases[] = {
      {"six players on a strip of eight: all six, whatever their positions", kTabDef, {"1", "2", "6", "10", "12", "7"}, 8,
       false, {}, {}, {},
       {{1, StripCaption(1, "")}, {2, StripCaption(2, "")}, {6, StripCaption(6, "DE")}, {10, StripCaption(10, "")}, {12, StripCaption(12, "")},
        {7, StripCaption(7, "LB")}}},
      {"as many players as the strip has slots: all of them, whatever their positions", kTabDef, {"1", "2", "6", "10"},
       4, false, {}, {}, {},
       {{1, StripCaption(1, "")}, {2, StripCaption(2, "")}, {6, StripCaption(6, "DE")}, {10, StripCaption(10, "")}}},
      {"one player more than the strip has slots: only the page's kind", kTabDef, {"1", "2", "6", "10", "7"}, 4, false,
       {}, {}, {}, {{6, StripCaption(6, "DE")}, {7, StripCaption(7, "LB")}}},
      {"Off with starters: lineup 1 in slot order, an empty slot falls back to its grid row", kTabOff,
       {"12", "13", "1", "2", "3", "4", "5", "6", "7"}, 4, true, {}, {{101, 5}, {102, 0}, {103, 1}, {104, 3}}, {},
       {{5, StripCaption(5, "TE")}, {13, StripCaption(13, "G")}, {1, StripCaption(1, "QB")}, {3, StripCaption(3, "WR")}}},
      {"Off without starters: the grid's order, offensive codes only", kTabOff, {"6", "1", "7", "2", "8", "3", "9", "4"},
       4, false, {}, {{101, 5}}, {},
       {{1, StripCaption(1, "QB")}, {2, StripCaption(2, "RB")}, {3, StripCaption(3, "WR")}, {4, StripCaption(4, "QB-RB")}}},
      {"QB: codes starting QB", kTabQB, {"2", "1", "3", "4", "5", "12"}, 3, true, {}, {}, {},
       {{1, StripCaption(1, "QB")}, {4, StripCaption(4, "QB-RB")}}},
      {"Spe: special-teams codes, until the strip is full", kTabSpe, {"1", "2", "6", "8", "10", "11"}, 3, false, {}, {},
       {}, {{2, StripCaption(2, "KR")}, {8, StripCaption(8, "KR")}, {10, StripCaption(10, "K")}}},
      {"Kicking: everyone qualifies, the special-teams code shown", kTabKicking, {"1", "10", "11"}, 2, false, {}, {}, {},
       {{1, StripCaption(1, "")}, {10, StripCaption(10, "K")}}},
      {"a game under way, DL: the defence's current lineup, every player qualifies", kTabDL, {"7", "8", "9"}, 3, false,
       {"Y", "Y", "OFFENSE", 2, 1, 1, 3}, {}, {{301, 14}, {302, 6}, {303, 1}, {101, 9}},
       {{14, StripCaption(14, "DT")}, {6, StripCaption(6, "DE")}, {1, StripCaption(1, "")}}},
      {"a game not yet started, OL: lineup 1, the grid's rows end the candidates", kTabOL, {"1", "2"}, 5, false,
       {"Y", "N", "", 2, 2, 4, 1}, {{101, 12}, {102, 13}, {103, 5}, {401, 1}}, {},
       {{12, StripCaption(12, "T")}, {13, StripCaption(13, "G")}}},
      {"a slot outside 1..100 never qualifies, even when every row fits", kTabDef, {"0", "150", "6"}, 8, false, {}, {}, {},
       {{6, StripCaption(6, "DE")}}},
  };
  // Each case gets its own world, so no lineup, caption or picture count carries over from the
  // case before.
  for (const StripCase& c : cases) {
    RosterWorld world;
    World& w = *world;
    world->program.BBsetup.RosterTipShown = 99;
    world.Open();
    RosterForm& f = *world.Form;
    Side& s = w.sides[1];
    for (const StripPlayer& m : kStripPlayers) {
      s.PlayerLastName[m.Slot] = "N" + std::to_string(m.Slot);
      s.Players[m.Slot].OffPosition = m.Off;
      s.Players[m.Slot].DefPosition = m.Def;
      s.Players[m.Slot].StPosition = m.St;
    }
    // Lineups the test league came with are emptied first. Otherwise a leftover starter could fill
    // a slot the case means to be empty, and the fall-back to the grid row would go untested.
    for (int formation = 1; formation <= 4; ++formation)
      for (int slot = 1; slot <= 11; ++slot) s.OffenseLineups[formation][slot] = s.DefenseLineups[formation][slot] = 0;
    for (const auto& [at, player] : c.OffenseLineup) s.OffenseLineups[at / 100][at % 100] = player;
    for (const auto& [at, player] : c.DefenseLineup) s.DefenseLineups[at / 100][at % 100] = player;
    w.game.GameInProgress = c.G.InProgress;
    w.game.GameStarted = c.G.Started;
    w.game.GameSituation = c.G.Situation;
    w.play.OffenseSide = c.G.OffenseSide;
    w.play.DefenseSide = c.G.DefenseSide;
    w.play.OffensiveFormation = c.G.OffensiveFormation;
    w.play.DefensiveFormation = c.G.DefensiveFormation;
    w.scratch.LoopSide = 1;
    f.ROSTERTAB.Tab = c.Tab;
    // Row 0 is the heading, so the grid needs one row more than there are players, and player r of
    // the case goes into row r + 1.
    f.Grid.Reset(static_cast<long>(c.Rows.size()) + 1, 1);
    for (std::size_t r = 0; r < c.Rows.size(); ++r) f.Grid.Cells.SetCell(static_cast<long>(r) + 1, 0, c.Rows[r]);
    f.PhotoColumns = c.Slots;
    f.STStarterTicked = c.Starters;
    // Two distinct colours, so that the checks on the labels can tell text from background and
    // both from a default.
    f.TeamButton.ForeColor = Rgb(1, 2, 3);
    f.TeamButton.BackColor = Rgb(4, 5, 6);

    f.ShowStarterMarks();
    std::vector<std::pair<int, std::string>> shown;
    // Pictures and labels count from 1. The pairs are gathered in strip order, so the single
    // comparison after the loop covers which players, their order, their number and their
    // captions.
    for (int k = 1; k <= f.RosterPictureCount; ++k) {
      shown.emplace_back(f.PhotoPlayers[static_cast<std::size_t>(k)], f.PlayerImageLabel[static_cast<std::size_t>(k)].Caption);
      EXPECT_TRUE(f.PlayerImageLabel[static_cast<std::size_t>(k)].Visible) << c.Name << " " << k;
      EXPECT_TRUE(f.PlayerImage[static_cast<std::size_t>(k)].Visible) << c.Name << " " << k;
      EXPECT_EQ(f.PlayerImageLabel[static_cast<std::size_t>(k)].ForeColor, Rgb(1, 2, 3)) << c.Name;
      EXPECT_EQ(f.PlayerImageLabel[static_cast<std::size_t>(k)].BackColor, Rgb(4, 5, 6)) << c.Name;
    }
    EXPECT_EQ(shown, c.Shown) << c.Name;
    // Places the strip did not fill must be hidden and hold player 0, so that no player stays
    // attached to an unused picture.
    for (int k = f.RosterPictureCount + 1; k <= c.Slots; ++k) {
      EXPECT_FALSE(f.PlayerImageLabel[static_cast<std::size_t>(k)].Visible) << c.Name << " " << k;
      EXPECT_EQ(f.PhotoPlayers[static_cast<std::size_t>(k)], 0) << c.Name << " " << k;
    }
  }
}

// The strip re-reads the league's rules first: the photos' shape of the rules file sets the
// pictures' width, each centred over its caption.
TEST(PictureStrip, ThePictureShapeComesFromTheRulesFile) {
  RosterWorld world;
  World& w = *world;
  world->program.BBsetup.RosterTipShown = 99;
  world.Open();
  RosterForm& f = *world.Form;
  w.league.LeagueRules.PhotoHeightToWidth = 3;  // 1.25 high for 1 wide
  // The rules are saved first and the factor in memory is then set to a different 1.4. The later
  // 1.25 can therefore come just from reading the file again.
  SaveRules(w);
  w.league.PhotoHeightFactor = 1.4;
  f.ROSTERTAB.Tab = kTabAll;
  f.Grid.Reset(2, 1);
  f.Grid.Cells.SetCell(1, 0, "1");
  f.PhotoColumns = 2;
  f.PlayerImage[1].Height = 1500;
  f.PlayerImageLabel[1].Left = 300;
  f.PlayerImageLabel[1].Width = 1000;
  f.ShowStarterMarks();
  EXPECT_DOUBLE_EQ(w.league.PhotoHeightFactor, 1.25);
  // 1500 high / 1.25 = 1200 wide; the stale 1.4 would have given about 1071.
  EXPECT_DOUBLE_EQ(f.PlayerImage[1].Width, 1200);
  // The caption's middle is 300 + 1000 / 2 = 800, and half the picture's width goes to its left:
  // 800 - 600 = 200.
  EXPECT_DOUBLE_EQ(f.PlayerImage[1].Left, 300 + 500 - 600);
}

TEST(PictureStrip, AHiddenWindowChangesNothing) {
  RosterWorld world;
  world->program.BBsetup.RosterTipShown = 99;
  world.Open();
  RosterForm& f = *world.Form;
  f.ROSTERTAB.Tab = kTabAll;
  f.Grid.Reset(3, 1);
  f.Grid.Cells.SetCell(1, 0, "1");
  f.Grid.Cells.SetCell(2, 0, "2");
  f.PhotoColumns = 4;
  // The strip is given a state the grid could not produce: player 7 is in no row. A refresh would
  // replace it with players 1 and 2, so any work done while hidden would show.
  f.RosterPictureCount = 1;
  f.PhotoPlayers[1] = 7;
  f.PlayerImageLabel[1].Caption = "before";
  f.Visible = false;
  f.ShowStarterMarks();
  EXPECT_EQ(f.RosterPictureCount, 1);
  EXPECT_EQ(f.PhotoPlayers[1], 7);
  EXPECT_EQ(f.PlayerImageLabel[1].Caption, "before");
}

}  // namespace
}  // namespace tf
