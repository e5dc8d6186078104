// The scouting reports over small hand-made play-call histories: the exact cells of both
// grids, the filters, the blowout option, the presets during a game, the text report, and the
// league-wide sums.

#include <gtest/gtest.h>

#include "analysis/ScoutingReport.h"
#include "fixtures/TempFolder.h"
#include "model/Services.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// The team whose histories the fixture fills. The number indexes the scouting records and
// CityNames alike, and side 1 carries it as SideTeamNumber, so the same plays serve both the team
// and the league reports.
constexpr int kTeam = 5;

// The bucketed values a history entry holds, not raw yards: ToGo runs from 1 (0 to 1 yards) to 5
// (12 or more), and Zone is 1 beyond the 30, 2 inside the 30 and 3 inside the 10. In this data
// kinds 1, 2, 5 and 10 are runs, and 22 to 29 are passes.
struct Off {
  int Down, ToGo, Zone, Formation, Kind, Pattern, Direction, Blowout;
};
// Call 1 to 5 and Coverage 1 to 7 follow the order of the grid's rows, Basic to Goalline and
// Zone-Normal to Custom. KeyOrDouble is 1 for keyed and 2 for doubled, so one play counts in at
// most one of the two. Style is 1 for aggressive and 2 for conservative.
struct Def {
  int Down, ToGo, Zone, Formation, Call, Coverage, Blitzers, KeyOrDouble, Style, Blowout;
};

// Overwrites the filter fields and codes 4 to 7 of one entry and leaves its other fields as they
// were. Entries are numbered from 1, and the plays must be put without a gap, because reading
// stops at the first free entry.
void Put(OffenseScoutingRecord& r, int i, const Off& o) {
  ScoutingEntry& e = r.Entries[i];
  e.Down = o.Down;
  e.ToGoBucket = o.ToGo;
  e.FieldZone = o.Zone;
  e.EntryFormation = o.Formation;
  e.CallCodes[4] = o.Kind;
  e.CallCodes[5] = o.Pattern;
  e.CallCodes[6] = o.Direction;
  e.CallCodes[7] = o.Blowout;
}

// The same code slot means different things in the two histories: code 7 is the blowout mark of an
// offensive play but the key or double of a defensive one, whose blowout mark sits in code 9.
void Put(DefenseScoutingRecord& r, int i, const Def& d) {
  ScoutingEntry& e = r.Entries[i];
  e.Down = d.Down;
  e.ToGoBucket = d.ToGo;
  e.FieldZone = d.Zone;
  e.EntryFormation = d.Formation;
  e.CallCodes[4] = d.Call;
  e.CallCodes[5] = d.Coverage;
  e.CallCodes[6] = d.Blitzers;
  e.CallCodes[7] = d.KeyOrDouble;
  e.CallCodes[8] = d.Style;
  e.CallCodes[9] = d.Blowout;
}

// Eight offensive plays: three runs (one of kind 10, which has no row) and five passes.
const Off kOffense[] = {
    {1, 5, 1, 1, 1, 0, 0, 0},   // draw
    {2, 3, 2, 1, 5, 0, 1, 0},   // sweep left
    {3, 1, 3, 2, 10, 0, 2, 0},  // a run of kind 10, right
    {1, 5, 1, 1, 22, 1, 0, 0},  // short hitch
    {2, 2, 1, 2, 22, 2, 0, 1},  // short slant, in a blowout
    {3, 5, 2, 2, 24, 7, 0, 0},  // long fly
    {4, 4, 3, 3, 26, 6, 0, 0},  // trick pass, pattern 6 (no row)
    {1, 5, 1, 3, 29, 9, 0, 0},  // other pass
};

// Six defensive plays; two blitz (3 and 2 blitzers).
const Def kDefense[] = {
    {1, 5, 1, 1, 1, 1, 0, 0, 0, 0}, {2, 3, 2, 1, 2, 4, 3, 1, 1, 0}, {3, 1, 3, 2, 3, 7, 0, 2, 2, 0},
    {1, 5, 1, 16, 5, 5, 2, 0, 1, 1}, {2, 2, 1, 2, 4, 2, 0, 0, 0, 0}, {4, 4, 3, 3, 1, 6, 0, 0, 0, 0},
};

class ScoutingReportTest : public ::testing::Test {
 protected:
  // Builds a world with both histories in place before a form exists. Tests that need other plays
  // must change the records before they call Open, since the form computes its grids while it
  // opens.
  void SetUp() override {
    w_ = MakeWorld();
    // Command2_Click writes its text report into this folder, so the tests read the file back from
    // here.
    w_->program.LeagueFolder = folder_.Path();
    w_->services.Reports = &reports_;
    // Both tables get sixteen names, although the offence tab lists only the first thirteen. That
    // lets the list and grid tests show where each tab stops.
    for (int f = 1; f <= 16; ++f) {
      w_->program.Formations.OffenseFormationNames[f] = "Off " + std::to_string(f);
      w_->program.Formations.DefenseFormationNames[f] = "Def " + std::to_string(f);
    }
    // Longer than the 16 characters a formation cell has room for, so the offence grid must show
    // it cut to "A Very Long Form".
    w_->program.Formations.OffenseFormationNames[2] = "A Very Long Formation Name";
    w_->scratch.LoopSide = 1;
    w_->sides[1].SideTeamNumber = kTeam;
    w_->sides[1].SideTeamHeader.City.Set("Denver");
    // The league report takes in only teams with a city here. Without this line team 5 would drop
    // out of its sums.
    w_->league.CityNames[kTeam] = "Denver";
    int i = 1;
    for (const Off& o : kOffense) Put(w_->league.OffenseScouting[kTeam], i++, o);
    i = 1;
    for (const Def& d : kDefense) Put(w_->league.DefenseScouting[kTeam], i++, d);
  }

  // Loads and then activates a new form, the order in which the window opens. The new form
  // replaces the previous one, so a reference from an earlier call must not be used after another
  // Open.
  ScoutingReportForm& Open(ScoutingReportForm::Scope scope = ScoutingReportForm::Scope::Team) {
    form_ = std::make_unique<ScoutingReportForm>(*w_, scope);
    form_->Form_Load();
    form_->Form_Activate();
    return *form_;
  }

  // Chooses a row as the user does: the row changes, then its click runs.
  static void Choose(ScoutingReportForm& f, ListControl& list, void (ScoutingReportForm::*click)(int), int row,
                     int index) {
    // The click handler is called by hand after the row is set, and it recomputes from the row it
    // finds. The index passed on must belong to the same tab as the list: 0 for offence, 1 for
    // defence.
    list.ListIndex = row;
    (f.*click)(index);
  }

  // Members are destroyed in reverse order, so the form goes before the world it was built on, and
  // the world goes before the report display and the folder it refers to.
  test::TempFolder folder_;
  CountingReportDisplay reports_;
  std::unique_ptr<World> w_;
  std::unique_ptr<ScoutingReportForm> form_;
};

struct Cell {
  long Row;
  long Col;
  const char* Text;
};

// The shares have different bases. Formations, Rushing and Passing are parts of all 8 plays (3
// runs give 37.5), run kinds and directions are parts of the 3 runs (1 gives 33.3), and pass kinds
// and patterns are parts of the 5 passes (2 short ones give 40.0).
TEST_F(ScoutingReportTest, OffenseGridShowsEveryShareOfTheHistory) {
  const ScoutingReportForm& f = Open();
  const GridControl& g = f.OffGrid;
  ASSERT_EQ(g.Rows(), 99);
  // Kind 10 and pattern 6 have no row, and neither is moved into Misc. The run kinds therefore add
  // up to 66.7 and the patterns to 80.0, while the directions still cover all three runs.
  const Cell cells[] = {
      {0, 0, "Formation"},
      {1, 0, "Off 1            37.5"},
      {2, 0, "A Very Long Form 37.5"},
      {3, 0, "Off 3            25.0"},
      {4, 0, "Off 4             0.0"},
      {13, 0, "Off 13            0.0"},
      {14, 0, ""},
      {16, 0, "Total Plays: 8"},
      {0, 1, "     Rushing  37.5"},
      {1, 1, "        Draw  33.3"},
      {2, 1, "        Dive   0.0"},
      {5, 1, "       Sweep  33.3"},
      {8, 1, "        Misc   0.0"},
      {9, 1, ""},
      {10, 1, "   Direction"},
      {11, 1, "      Inside  33.3"},
      {12, 1, "        Left  33.3"},
      {13, 1, "       Right  33.3"},
      {0, 2, "    Passing  62.5"},
      {1, 2, "     Screen   0.0"},
      {2, 2, "      Short  40.0"},
      {4, 2, "       Long  20.0"},
      {6, 2, "      Trick  20.0"},
      {7, 2, "       Misc  20.0"},
      {8, 2, ""},
      {9, 2, "    Pattern "},
      {10, 2, "      Hitch  20.0"},
      {11, 2, "      Slant  20.0"},
      {14, 2, "       Flat   0.0"},
      {15, 2, "        Fly  20.0"},
      {16, 2, "       Misc  20.0"},
  };
  for (const Cell& c : cells) EXPECT_EQ(g.TextMatrix(c.Row, c.Col), c.Text) << c.Row << "," << c.Col;
  // Three columns of 35 % of the grid's width each, to the whole twip.
  for (int c = 0; c <= 2; ++c) EXPECT_EQ(g.ColWidths[static_cast<std::size_t>(c)], 3927);
}

// Shares here are parts of all 6 plays, except the average number of blitzers, which is taken over
// the blitzing plays alone: (3 + 2) / 2 = 2.5, not 5 / 6. The total stands in row 17, one lower
// than on the offence grid, because sixteen formations are listed.
TEST_F(ScoutingReportTest, DefenseGridShowsCallsCoveragesAndBlitzes) {
  const ScoutingReportForm& f = Open();
  const GridControl& g = f.DefGrid;
  const Cell cells[] = {
      {1, 0, "Def 1           33.3"},
      {2, 0, "Def 2           33.3"},
      {3, 0, "Def 3           16.7"},
      {16, 0, "Def 16           16.7"},
      {17, 0, "Total Plays: 6"},
      {0, 1, ""},
      {1, 1, "        Basic  33.3"},
      {2, 1, "          Run  16.7"},
      {3, 1, "         Pass  16.7"},
      {4, 1, "      Prevent  16.7"},
      {5, 1, "     Goalline  16.7"},
      {7, 1, "     Coverage "},
      {8, 1, "  Zone-Normal  16.7"},
      {9, 1, "   Zone-Short  16.7"},
      {10, 1, "    Zone-Deep   0.0"},
      {11, 1, "   Man-Normal  16.7"},
      {12, 1, "    Man-Tight  16.7"},
      {13, 1, "    Man-Loose  16.7"},
      {14, 1, "       Custom  16.7"},
      {1, 2, "        Blitz%  33.3"},
      {2, 2, "  Ave Blitzers   2.5"},
      {3, 2, "        Keyed%  16.7"},
      {4, 2, "      Doubled%  16.7"},
      {5, 2, "   Aggressive%  33.3"},
      {6, 2, " Conservative%  16.7"},
  };
  for (const Cell& c : cells) EXPECT_EQ(g.TextMatrix(c.Row, c.Col), c.Text) << c.Row << "," << c.Col;
}

// Each filter of the offence tab alone, and the blowout option: the plays left.
TEST_F(ScoutingReportTest, FiltersNarrowThePlays) {
  struct Case {
    const char* Name;
    int Down, ToGo, Zone, Formation;
    bool Blowouts;
    const char* Total;
  };
  // Each total can be counted off kOffense. For down 2 without blowouts, the sweep and the slant
  // match the down, and the slant is dropped as a blowout, which leaves 1. A list with no
  // selection (-1) filters nothing, just like "Any" (0).
  const Case cases[] = {
      {"any", 0, 0, 0, 0, true, "Total Plays: 8"},
      {"down 1", 1, 0, 0, 0, true, "Total Plays: 3"},
      {"down 4", 4, 0, 0, 0, true, "Total Plays: 1"},
      {"to go 12+", 0, 5, 0, 0, true, "Total Plays: 4"},
      {"to go 0-1", 0, 1, 0, 0, true, "Total Plays: 1"},
      {"inside the 10", 0, 0, 3, 0, true, "Total Plays: 2"},
      {"beyond the 30", 0, 0, 1, 0, true, "Total Plays: 4"},
      {"formation 2", 0, 0, 0, 2, true, "Total Plays: 3"},
      {"formation 13", 0, 0, 0, 13, true, "No Matching Plays"},
      {"no blowouts", 0, 0, 0, 0, false, "Total Plays: 7"},
      {"down 2 without blowouts", 2, 0, 0, 0, false, "Total Plays: 1"},
      {"no selection", -1, -1, -1, -1, true, "Total Plays: 8"},
  };
  for (const Case& c : cases) {
    ScoutingReportForm& f = Open();
    // The option must be set before the lists are chosen, because this handler alone recomputes
    // nothing. The list clicks that follow pick it up, and the last one leaves the grid with all
    // filters applied.
    f.BlowoutCheck_Click(c.Blowouts);
    Choose(f, f.DownList[0], &ScoutingReportForm::DownList_Click, c.Down, 0);
    Choose(f, f.ToGoList[0], &ScoutingReportForm::ToGoList_Click, c.ToGo, 0);
    Choose(f, f.YardsToGoalList[0], &ScoutingReportForm::YardsToGoalList_Click, c.Zone, 0);
    Choose(f, f.FormationList[0], &ScoutingReportForm::FormationList_Click, c.Formation, 0);
    const GridControl& g = f.OffGrid;
    const bool none = std::string(c.Total) == "No Matching Plays";
    // When no play matches, the grid shrinks to one row, and the message takes cell (0, 0) in
    // place of the total in row 16.
    EXPECT_EQ(g.Rows(), none ? 1 : 99) << c.Name;
    EXPECT_EQ(g.TextMatrix(none ? 0 : 16, 0), c.Total) << c.Name;
  }
}

TEST_F(ScoutingReportTest, DefenceFormationFilterReachesTheSixteenth) {
  ScoutingReportForm& f = Open();
  f.SSTab1_Click(1);
  Choose(f, f.FormationList[1], &ScoutingReportForm::FormationList_Click, 16, 1);
  EXPECT_EQ(f.DefGrid.TextMatrix(17, 0), "Total Plays: 1");
  EXPECT_EQ(f.DefGrid.TextMatrix(16, 0), "Def 16          100.0");
  EXPECT_EQ(f.DefGrid.TextMatrix(2, 2), "  Ave Blitzers   2.0");
}

// Outside a game every filter starts at "Any" in row 0. That row shifts the names by one, so a row
// number equals the formation number: 13 + 1 = 14 items for offence and 16 + 1 = 17 for defence.
TEST_F(ScoutingReportTest, ListsAreFilledAndSetToAny) {
  const ScoutingReportForm& f = Open();
  for (int i = 0; i <= 1; ++i) {
    EXPECT_EQ(f.DownList[i].Items, (std::vector<std::string>{"Any", "1st", "2nd", "3rd", "4th"}));
    EXPECT_EQ(f.ToGoList[i].Items, (std::vector<std::string>{"Any", "0 to 1 yards", "2 to 4 yards", "5 to 8 yards",
                                                              "9 to 11 yards", "12+ yards"}));
    EXPECT_EQ(f.YardsToGoalList[i].Items, (std::vector<std::string>{"Any", "To Opponents 30", "Inside Opponents 30",
                                                                     "Inside Opponents 10"}));
    for (const ListControl* list : {&f.DownList[i], &f.ToGoList[i], &f.YardsToGoalList[i], &f.FormationList[i]})
      EXPECT_EQ(list->ListIndex, 0);
  }
  EXPECT_EQ(f.FormationList[0].Items.size(), 14u);
  EXPECT_EQ(f.FormationList[1].Items.size(), 17u);
  EXPECT_EQ(f.FormationList[1].Items[16], "Def 16");
  EXPECT_TRUE(f.BlowoutChecked);
  EXPECT_EQ(f.Caption, "Denver Scouting Report");
}

// With no runs the rushing rows would divide by zero. They must come out as 0.0, while the two
// passes still give 1 of 2 = 50.0 for the medium kind.
TEST_F(ScoutingReportTest, OnlyPassesGiveZeroRunsOnABaseOfOne) {
  OffenseScoutingRecord& r = w_->league.OffenseScouting[kTeam];
  r = {};
  Put(r, 1, {1, 5, 1, 1, 22, 1, 0, 0});
  Put(r, 2, {1, 5, 1, 1, 23, 3, 0, 0});
  const GridControl& g = Open().OffGrid;
  EXPECT_EQ(g.TextMatrix(0, 1), "     Rushing   0.0");
  EXPECT_EQ(g.TextMatrix(1, 1), "        Draw   0.0");
  EXPECT_EQ(g.TextMatrix(11, 1), "      Inside   0.0");
  EXPECT_EQ(g.TextMatrix(0, 2), "    Passing 100.0");
  EXPECT_EQ(g.TextMatrix(3, 2), "     Medium  50.0");
}

// The share of blitzes is still shown as 0.0, but the average has no blitz to divide by, so its
// cell stays empty, label included.
TEST_F(ScoutingReportTest, NoBlitzLeavesTheAverageOut) {
  DefenseScoutingRecord& r = w_->league.DefenseScouting[kTeam];
  r = {};
  Put(r, 1, {1, 5, 1, 1, 1, 1, 0, 0, 0, 0});
  const GridControl& g = Open().DefGrid;
  EXPECT_EQ(g.TextMatrix(1, 2), "        Blitz%   0.0");
  EXPECT_EQ(g.TextMatrix(2, 2), "");
}

// No free entry is left to end the reading here, so it has to stop at the record's last entry, and
// that entry must still count.
TEST_F(ScoutingReportTest, AFullHistoryCountsEveryEntry) {
  OffenseScoutingRecord& r = w_->league.OffenseScouting[kTeam];
  for (int i = 1; i <= kScoutingEntries; ++i) Put(r, i, {1, 5, 1, 1, 2, 0, 0, 0});
  EXPECT_EQ(Open().OffGrid.TextMatrix(16, 0), "Total Plays: 3000");
}

// A play behind a free entry is lost to the report: entries 4 to 8 still hold plays, yet only
// entries 1 and 2 are counted.
TEST_F(ScoutingReportTest, ThePlaysEndAtTheFirstFreeEntry) {
  // Entry 3 is free (down 5): the sixth and later entries are not read.
  w_->league.OffenseScouting[kTeam].Entries[3].Down = 5;
  EXPECT_EQ(Open().OffGrid.TextMatrix(16, 0), "Total Plays: 2");
}

// In a team report, an empty history differs from filters that match nothing: the cell stays blank
// instead of saying "No Matching Plays". Printing still works, and the one blank row is padded to
// 59 characters.
TEST_F(ScoutingReportTest, AnEmptyHistoryLeavesTheGridBlankAndPrintsTheHeadings) {
  w_->league.OffenseScouting[kTeam] = {};
  ScoutingReportForm& f = Open();
  EXPECT_EQ(f.OffGrid.Rows(), 1);
  EXPECT_EQ(f.OffGrid.TextMatrix(0, 0), "");
  f.Command2_Click();
  const std::vector<std::uint8_t> bytes = ReadWholeFile(folder_.Path() + "TEMPKVX.TXT");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            "Denver Scouting Report: Offense\r\n\r\n"
            "Down: Any     To Go: Any     Yards To Goal: Any     Formation: Any     \r\n\r\n" +
                std::string(59, ' ') + "\r\n");
  EXPECT_EQ(reports_.Shown, 1);
}

// Printing takes the tab on show together with its filters, named by the text of the chosen rows.
// Second down leaves two defensive plays, one of them a blitz with 3 blitzers, hence 50.0 and an
// average of 3.0.
TEST_F(ScoutingReportTest, ViewPrintWritesTheGridOnShow) {
  ScoutingReportForm& f = Open();
  w_->report.ReportKind = "BEFORE";
  f.SSTab1_Click(1);
  Choose(f, f.DownList[1], &ScoutingReportForm::DownList_Click, 2, 1);
  f.Command2_Click();
  const std::vector<std::uint8_t> bytes = ReadWholeFile(folder_.Path() + "TEMPKVX.TXT");
  const std::string text(bytes.begin(), bytes.end());
  const std::string head =
      "Denver Scouting Report: Defense\r\n\r\n"
      "Down: 2nd     To Go: Any     Yards To Goal: Any     Formation: Any     \r\n\r\n"
      "Formation                                                  \r\n"
      "Def 1           50.0                 Basic   0.0                   Blitz%  50.0\r\n"
      "Def 2           50.0                   Run  50.0             Ave Blitzers   3.0\r\n";
  EXPECT_EQ(text.substr(0, head.size()), head);
  // 99 rows, each one line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4 + 99);
  // Printing must leave the caller's report kind as it found it.
  EXPECT_EQ(w_->report.ReportKind, "BEFORE");
  EXPECT_EQ(reports_.Shown, 1);
}

TEST_F(ScoutingReportTest, TheBlowoutOptionRecomputesOnlyTheTabOnShow) {
  ScoutingReportForm& f = Open();
  f.BlowoutCheck_Click(false);
  // The keyboard changes the option alone: nothing is recomputed yet.
  EXPECT_EQ(f.OffGrid.TextMatrix(16, 0), "Total Plays: 8");
  // Releasing the mouse recomputes the offence tab, which loses its one blowout (8 to 7). The
  // defence grid keeps its old 6 until one of its own lists is clicked. Both tabs share the one
  // option.
  f.BlowoutCheck_MouseUp();
  EXPECT_EQ(f.OffGrid.TextMatrix(16, 0), "Total Plays: 7");
  EXPECT_EQ(f.DefGrid.TextMatrix(17, 0), "Total Plays: 6");
  f.SSTab1_Click(1);
  Choose(f, f.DownList[1], &ScoutingReportForm::DownList_Click, 0, 1);
  EXPECT_EQ(f.DefGrid.TextMatrix(17, 0), "Total Plays: 5");
}

// During a game the filters start from the situation, and the tab from the scouted side.
TEST_F(ScoutingReportTest, ActivationDuringAGamePresetsTheSituation) {
  struct Case {
    int ToGo, ToGoal, LoopSide;
    int ToGoRow, ZoneRow, Tab;
  };
  // The values sit on the edges of the buckets: 11 yards to go is row 4 and 12 is row 5, while 30
  // yards from goal is still beyond the 30 and 29 is inside it. Likewise 10 falls in the middle
  // zone and 9 in the last. Zero yards to go counts as the shortest bucket.
  const Case cases[] = {
      {12, 30, 1, 5, 1, 0}, {11, 29, 2, 4, 2, 1}, {1, 9, 1, 1, 3, 0}, {2, 10, 1, 2, 2, 0},
      {8, 45, 1, 3, 1, 0},  {5, 1, 2, 3, 3, 1},   {0, 3, 1, 1, 3, 0},
  };
  for (const Case& c : cases) {
    w_->game.GameInProgress = "Y";
    PlayState& p = w_->play;
    p.Down = 3;
    p.YardsToGo = c.ToGo;
    p.YardsToGoal = c.ToGoal;
    p.OffensiveFormation = 2;
    p.DefensiveFormation = 16;
    p.OffenseSide = 1;
    p.DefenseSide = 2;
    // The scouted side decides the tab: side 1 has the ball and opens on offence (0), side 2
    // defends and opens on defence (1).
    w_->scratch.LoopSide = c.LoopSide;
    w_->sides[c.LoopSide].SideTeamNumber = kTeam;
    w_->sides[c.LoopSide].SideTeamHeader.City.Set("Denver");
    const ScoutingReportForm& f = Open();
    for (int i = 0; i <= 1; ++i) {
      EXPECT_EQ(f.DownList[i].ListIndex, 3);
      EXPECT_EQ(f.ToGoList[i].ListIndex, c.ToGoRow) << c.ToGo;
      EXPECT_EQ(f.YardsToGoalList[i].ListIndex, c.ZoneRow) << c.ToGoal;
    }
    EXPECT_EQ(f.FormationList[0].ListIndex, 2);
    EXPECT_EQ(f.FormationList[1].ListIndex, 16);
    EXPECT_EQ(f.SSTab1Tab, c.Tab);
    // Both grids show their tab's presets: 3rd down in formation 2 (offence) and 16 (defence).
    EXPECT_EQ(f.OffGrid.Rows(), c.ToGoRow == 1 && c.ZoneRow == 3 ? 99 : 1) << c.ToGo;
    // The only play from formation 16 was on first down, so the third-down preset leaves the
    // defence grid without a match in every case.
    EXPECT_EQ(f.DefGrid.Rows(), 1);
  }
}

// The offence adds up to 8 + 8 = 16 plays, and team 12's would make it 24. Shares come from the
// summed counts, so doubling the same plays keeps rushing at 6 of 16 = 37.5.
TEST_F(ScoutingReportTest, LeagueReportSumsEveryTeamWithACity) {
  // Team 2 has no plays; team 9 repeats team 5's offence; team 12 has plays but no city.
  w_->league.CityNames[2] = "Akron";
  w_->league.CityNames[9] = "Boise";
  w_->league.OffenseScouting[9] = w_->league.OffenseScouting[kTeam];
  w_->league.OffenseScouting[12] = w_->league.OffenseScouting[kTeam];
  w_->league.DefenseScouting[12] = w_->league.DefenseScouting[kTeam];
  const ScoutingReportForm& f = Open(ScoutingReportForm::Scope::League);
  EXPECT_EQ(f.Caption, "League Scouting Report");
  EXPECT_EQ(f.OffGrid.TextMatrix(16, 0), "Total Plays: 16");
  EXPECT_EQ(f.OffGrid.TextMatrix(0, 1), "     Rushing  37.5");
  EXPECT_EQ(f.DefGrid.TextMatrix(17, 0), "Total Plays: 6");
  // Custom coverage has no row of its own here; it counts in the total.
  EXPECT_EQ(f.DefGrid.TextMatrix(13, 1), "    Man-Loose  16.7");
  EXPECT_EQ(f.DefGrid.TextMatrix(14, 1), "");
  EXPECT_FALSE(f.Command2.Visible);
  EXPECT_TRUE(f.OkCommand.Visible);
}

// Unlike a team report, the league report gives the message for an empty history too. Team 5 still
// has its city, so it is the lack of plays that is tested, not the lack of teams.
TEST_F(ScoutingReportTest, LeagueWithoutPlaysShowsNoMatchingPlays) {
  w_->league.OffenseScouting[kTeam] = {};
  w_->league.DefenseScouting[kTeam] = {};
  const ScoutingReportForm& f = Open(ScoutingReportForm::Scope::League);
  EXPECT_EQ(f.OffGrid.Rows(), 1);
  EXPECT_EQ(f.OffGrid.TextMatrix(0, 0), "No Matching Plays");
  EXPECT_EQ(f.DefGrid.TextMatrix(0, 0), "No Matching Plays");
}

}  // namespace
}  // namespace tf
