// The leader boards' tabs over a fixture league in which every player has a full replayed
// season: the grids each tab fills and where they stand, the picture rows (their limits, slot
// numbers, the Returns tab's gaps) and the picture slots (photos, colours, the narrow face),
// the player card from a double click, and the custom report.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "data/DataFolders.h"
#include "fixtures/Golden.h"
#include "fixtures/PointerLog.h"
#include "leaders/LeaderBoards.h"
#include "leaders/LeadersLeague.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Player n (1..40, team by team) of a league of two teams of 20, each team 10-6 in its
// replayed season: a full line that rises with n, every count qualifying.
void FullSeason(PlayerBlock& p, int n) {
  StatLine& l = p.Line2;
  l = {};
  l.SeasonYearCode = 173;
  l.Games = 16, l.Fumbles = static_cast<std::uint8_t>(1 + n % 4), l.FumblesRecovered = 1, l.ForcedFumbles = 1;
  l.RushAttempts = static_cast<std::int16_t>(110 + n), l.RushYards = static_cast<std::int16_t>(500 + 10 * n);
  l.RushTouchdowns = 3, l.RushLong = 40, l.Rushes10Plus = 10, l.RushFirstDowns = 20, l.Rushes25Plus = 2, l.Rushes50Plus = 1;
  l.Targets = 60, l.Receptions = static_cast<std::uint8_t>(31 + n), l.ReceivingYards = static_cast<std::int16_t>(300 + 5 * n);
  l.ReceivingLong = 45, l.ReceivingTouchdowns = 2, l.Receptions25Plus = 3, l.Receptions50Plus = 1;
  l.ReceivingFirstDowns = 15, l.Drops = 2, l.YardsAfterCatch = 100;
  l.PassAttempts = static_cast<std::int16_t>(300 + n), l.Completions = 180, l.PassingYards = static_cast<std::int16_t>(2000 + 20 * n);
  l.PassingTouchdowns = 12, l.InterceptionsThrown = static_cast<std::uint8_t>(n % 5), l.PassLong = 60, l.TimesSacked = 20;
  l.Passes25Plus = 12, l.Passes50Plus = 2, l.BadPasses = 10;
  l.Tackles = static_cast<std::uint8_t>(40 + n), l.Stuffs = 4, l.StuffYards = 8, l.PassesDefensed = 5, l.Hurries = 6;
  l.Sacks = static_cast<std::uint8_t>(1 + n % 7), l.SackYards = 30, l.Safeties = 1, l.Interceptions = static_cast<std::uint8_t>(1 + n % 3);
  l.InterceptionYards = 40, l.InterceptionLong = 30, l.InterceptionTouchdowns = 1;
  l.KickReturns = 25, l.KickReturnYardage = static_cast<std::int16_t>(500 + 10 * n), l.KickReturnLong = 50, l.KickReturnTouchdowns = 1;
  l.PuntReturns = 25, l.PuntReturnYards = static_cast<std::int16_t>(200 + 3 * n), l.FairCatches = 3, l.PuntReturnTouchdowns = 1;
  l.PuntReturnLong = 40;
  l.ExtraPointsAttempted = 30, l.ExtraPointsMade = 29, l.FieldGoalsAttempted = 20, l.FieldGoalsMade = static_cast<std::uint8_t>(10 + n % 10);
  l.FieldGoalLong = 50, l.FieldGoalsMade40Plus = 5, l.FieldGoalsAttempted40Plus = 7, l.FieldGoalsMade50Plus = 1;
  l.FieldGoalsAttempted50Plus = 2;
  l.Punts = 50, l.PuntYardage = static_cast<std::int16_t>(2000 + 10 * n), l.PuntLong = 60, l.PuntTouchbacks = 4, l.PuntsBlocked = 1;
  l.PuntsReturned = 20, l.PuntReturnYardsAllowed = 150, l.PuntsInside20 = 15, l.TwoPointConversionsMade = 1;
  p.Usage.NewCountersMarker = 199;  // the long-gain counters are kept
  if (p.Player.StPosition.IsBlank()) p.Player.StPosition.Set("KR");
  PassingSplitsRecord& s = p.PassingSplits;
  s.BadRuns = 2, s.BigHoles = static_cast<std::uint8_t>(n % 9 + 1), s.SacksAllowed = 1, s.Penalties = 3, s.PenaltyYardage = 25;
  s.GameBalls = 1, s.KicksBlocked = 1;
}

struct FullBoards {
  int Number = 0;
  test::LeadersLeague League{{.Teams = 2, .PlayersPerTeam = 20}, [this](PlayerBlock& p) { FullSeason(p, ++Number); }};
  LeaderBoardsForm Form{*League};
  FullBoards() {
    for (int t = 1; t <= 2; ++t) League.Edit(t, [](test::FixtureTeam& team) { team.Header.Wins = 10, team.Header.Losses = 6; });
    League->league.PhotoHeightFactor = 1.0;
    League->program.BBsetup.LeaderMinimumList = 1;  // the replayed season
    Form.Form_Load();
    Form.LoadLeaderBoards();
    Form.Form_Activate();
  }
  std::vector<int> VisibleGrids() const {
    std::vector<int> grids;
    for (int n = 1; n <= LeaderBoardsForm::kDisplayGrids; ++n)
      if (Form.Grid[n].Visible) grids.push_back(n);
    return grids;
  }
  std::vector<int> VisibleSlots() const {
    std::vector<int> slots;
    for (int s = 1; s <= LeaderBoardsForm::kPictureSlots; ++s)
      if (Form.GridLeaderImage[s].Visible) slots.push_back(s);
    return slots;
  }
};

std::vector<int> Range(int first, int last, std::initializer_list<int> before = {}) {
  std::vector<int> v(before);
  for (int n = first; n <= last; ++n) v.push_back(n);
  return v;
}

TEST(LeaderBoardTabsTest, EachTabFillsItsGridsAndPictures) {
  struct Case {
    int Tab;
    std::vector<int> Grids;
    std::vector<int> Slots;
    std::vector<std::pair<int, std::string>> Titles;
  };
  const Case cases[] = {
      {0, Range(1, 12), Range(1, 21), {{1, "Passing"}, {4, "Total Yards"}, {12, "Punting"}}},
      {1, Range(1, 16), Range(1, 8), {{1, "Passing"}, {2, "Passing - Att"}, {8, "Passing - Y/Att"}, {9, "Passing - I%"}}},
      {2, Range(1, 14), Range(1, 7), {{1, "Rushing"}, {3, "Rushing - Td"}, {14, "Rushing - TD%"}}},
      {3, Range(1, 16), Range(1, 7), {{1, "Receiving"}, {6, "Rec - Rec/G"}, {12, "Receiving - Rac"}, {13, "Rec - Rac Avg"}}},
      {4, Range(1, 15), Range(1, 12), {{1, "Interceptions"}, {5, "Int Return Lg"}, {15, "Blocked Kicks"}}},
      {5, Range(4, 14, {1, 2}), Range(1, 8), {{1, "Kick Returns"}, {2, "Punt Returns"}, {9, "Total Return Yds"}}},
      {6, Range(4, 14, {1, 2}), Range(1, 12), {{1, "Kicking"}, {2, "Punting"}, {12, "Punts Blocked"}}},
      {7, Range(1, 3), Range(1, 12), {{1, "Scoring"}, {2, "Scoring - Kick"}, {3, "Scoring - TOT"}}},
      {8, Range(1, 9), {}, {{1, "Fumbles"}, {4, "Penalties"}, {9, "Game MVP"}}},
      {9, Range(1, 3), Range(1, 12), {{1, "Offensive MVP"}, {2, "Defensive MVP"}, {3, "Special MVP"}}},
  };
  FullBoards b;
  for (const Case& c : cases) {
    b.Form.SelectTab(c.Tab);
    EXPECT_EQ(b.VisibleGrids(), c.Grids) << "tab " << c.Tab;
    EXPECT_EQ(b.VisibleSlots(), c.Slots) << "tab " << c.Tab;
    for (const auto& [grid, title] : c.Titles) EXPECT_EQ(b.Form.Grid[grid].TextMatrix(0, 1), title) << "tab " << c.Tab;
  }
}

TEST(LeaderBoardTabsTest, WhereTheGridsStand) {
  FullBoards b;
  const LeaderBoardsForm& f = b.Form;
  const double F = f.LeaderFrame.Width, H = f.LeaderFrame.Height;
  b.Form.SelectTab(1);
  EXPECT_EQ(f.Grid[2].Left, Round(F * 0.575));
  EXPECT_EQ(f.Grid[3].Left, Round(F * 0.785));
  EXPECT_EQ(f.Grid[2].Top, f.TopMargin);
  EXPECT_EQ(f.Grid[4].Left, f.Grid[2].Left);
  EXPECT_EQ(f.Grid[4].Top, Round(f.Grid[2].Top + f.Grid[2].Height + 0.01 * H));
  EXPECT_EQ(f.Grid[5].Top, Round(f.Grid[3].Top + f.Grid[3].Height + 0.01 * H));
  // The main grid stands under its first picture.
  EXPECT_EQ(f.Grid[1].Left, f.TeamLabel[1].Left);
  EXPECT_EQ(f.Grid[1].Top, Round(f.TeamLabel[1].Top + 1.1 * f.TeamLabel[1].Height));
  // The picture row: each picture one picture width and 0.004 of the frame further.
  EXPECT_EQ(f.LeaderLabel[3].Left, Round(f.LeftMargin + 2 * f.GridLeaderImage[1].Width + 2 * 0.004 * F));
  b.Form.SelectTab(2);
  EXPECT_EQ(f.Grid[2].Left, Round(F * 0.57));
  EXPECT_EQ(f.Grid[3].Left, Round(F * 0.78));
  b.Form.SelectTab(4);  // grid 5 in the bottom row, grid 6 in the middle one
  EXPECT_EQ(f.Grid[5].Left, Round(F * 0.022));
  EXPECT_EQ(f.Grid[5].Top, Round(H * 0.79));
  EXPECT_EQ(f.Grid[6].Top, Round(H * 0.62));
  EXPECT_EQ(f.Grid[13].Left, Round(F * 0.772));
  EXPECT_EQ(f.LeaderLabel[5].Left, Round(0.38 * F));  // the Sacks row's first picture
  b.Form.SelectTab(5);
  EXPECT_EQ(f.Grid[7].Left, Round(f.LeftMargin + 0.22 * F));
  EXPECT_EQ(f.Grid[4].Left, f.LeftMargin);
  b.Form.SelectTab(8);
  EXPECT_EQ(f.Grid[1].Top, f.TopMargin);
  EXPECT_EQ(f.Grid[3].Top, Round(0.3 * H));
  EXPECT_EQ(f.Grid[9].Left, Round(0.74 * F));
  // Snapshot: a single grid stands right of its leader's picture.
  b.Form.SelectTab(0);
  EXPECT_EQ(f.LeaderLabel[13].Left, Round(0.04 * F));
  EXPECT_EQ(f.LeaderLabel[13].Top, Round(0.45 * H));
  EXPECT_EQ(f.Grid[4].Left, Round(f.LeaderLabel[13].Left + 1.01 * f.LeaderLabel[13].Width));
  EXPECT_EQ(f.LeaderLabel[13].Caption, f.Data.Player(f.GridRowPlayer[4][1]).Name);
}

TEST(LeaderBoardTabsTest, TheReturnsPictureRowKeepsAGapForAReturnerWithoutTheQualifier) {
  FullBoards b;
  // The third-best kick returner by yards (player 38, slot 18 of team 2) returned too few
  // kicks: 19 of the 20 that 1.25 a game asks.
  b.League.Edit(2, [](test::FixtureTeam& t) { test::LeadersLeague::Slot(t, 18).Line2.KickReturns = 19; });
  b.Form.LoadLeaderBoards();
  b.Form.Form_Activate();
  b.Form.SelectTab(5);
  const LeaderBoardsForm& f = b.Form;
  EXPECT_EQ(b.VisibleSlots(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8}));
  // The fourth position shows the next returner, a picture further on.
  const double step = f.GridLeaderImage[1].Width + 0.004 * f.LeaderFrame.Width;
  EXPECT_EQ(f.LeaderLabel[4].Left, Round(f.LeftMargin + 3 * step));
  EXPECT_EQ(f.Grid[1].TextMatrix(3, 1), f.Data.Player(f.GridRowPlayer[1][3]).Name);
}

TEST(LeaderBoardTabsTest, PictureSlotsPhotosColoursAndFaces) {
  FullBoards b;
  LeaderBoardsForm& f = b.Form;
  World& w = *b.League;
  f.SelectTab(1);
  SetPlayerPhotoFolder(w);
  const long id = f.GridRowPlayer[1][1];
  BoardPlayer& p = f.Data.Players.at(static_cast<std::size_t>(id - 1));
  const std::string folder = w.program.PlayerPhotoFolder;
  std::filesystem::create_directories(folder);
  ReplaceFile(JoinPath(folder, "big.jpg"), std::string(101, 'x'));
  ReplaceFile(JoinPath(folder, "small.jpg"), std::string(100, 'x'));
  ReplaceFile(JoinPath(folder, "under_.jpg"), std::string(200, 'x'));
  ReplaceFile(JoinPath(folder, "big.png"), std::string(200, 'x'));
  struct Case {
    const char* Photo;
    bool Used;
  };
  // A name is found whatever its letters' case, as on the desktop the leagues come from.
  const Case cases[] = {{"big.jpg", true},  {"BIG.JPG", true},   {"small.jpg", false}, {"under_.jpg", false},
                        {"big.png", false}, {"none.jpg", false}, {"", false}};
  f.CurrentGridImagePPP = 1;
  f.PicturePlayerId = id;
  p.OffPosition = "QB";
  for (const Case& c : cases) {
    p.Photo = c.Photo;
    f.DisplayLeaderImage();
    EXPECT_EQ(f.GridLeaderImage[1].Picture, c.Used ? JoinPath(folder, "big.jpg") : std::string()) << c.Photo;
    EXPECT_EQ(f.GridLeaderImage[1].Caption, c.Used ? "" : "QB") << c.Photo;
    EXPECT_TRUE(f.GridLeaderImage[1].Visible);
  }
  // Ten letters take the narrow face; the tooltip pads the name with blanks.
  p.Name = "Abcdefghi";
  f.DisplayLeaderImage();
  EXPECT_EQ(f.LeaderLabel[1].FontName, "Arial");
  EXPECT_EQ(f.GridLeaderImage[1].ToolTip, " Abcdefghi ");
  p.Name = "Abcdefghij";
  f.DisplayLeaderImage();
  EXPECT_EQ(f.LeaderLabel[1].FontName, "Arial Narrow");
  // The team's colours; a colour the labels refuse gives black on white and a black frame.
  p.ForeColor = Rgb(255, 255, 0), p.BackColor = Rgb(0, 0, 128);
  f.DisplayLeaderImage();
  EXPECT_EQ(f.LeaderLabel[1].ForeColor, Rgb(255, 255, 0));
  EXPECT_EQ(f.TeamLabel[1].BackColor, Rgb(0, 0, 128));
  EXPECT_EQ(f.LeaderShape[1].ForeColor, Rgb(0, 0, 128));
  p.BackColor = 0x7FFFFFFF;
  f.DisplayLeaderImage();
  EXPECT_EQ(f.LeaderLabel[1].ForeColor, kBlack);
  EXPECT_EQ(f.TeamLabel[1].BackColor, kWhite);
  EXPECT_EQ(f.LeaderShape[1].ForeColor, kBlack);
  // Player 0 empties the slot; while the report is built nothing changes.
  f.PicturePlayerId = 0;
  f.DisplayLeaderImage();
  EXPECT_FALSE(f.GridLeaderImage[1].Visible);
  EXPECT_FALSE(f.LeaderLabel[1].Visible);
  f.PicturePlayerId = id;
  f.BuildingReport = 1;
  f.DisplayLeaderImage();
  EXPECT_FALSE(f.GridLeaderImage[1].Visible);
}

TEST(LeaderBoardTabsTest, ADoubleClickOpensThePlayerCardOnTheLeadersTeam) {
  FullBoards b;
  LeaderBoardsForm& f = b.Form;
  World& w = *b.League;
  f.SelectTab(1);
  const long id = f.GridRowPlayer[1][2];
  const BoardPlayer player = f.Data.Player(id);
  // While the card is not part of the program nothing opens and no team is loaded.
  w.sides[1].SideTeamNumber = 0;
  f.Grid_DblClick(1, 2);
  EXPECT_EQ(w.sides[1].SideTeamNumber, 0);
  EXPECT_EQ(w.scratch.PlayerIndex, player.Slot);
  struct Seen {
    int Side, Slot, Team, Selected, Opened = 0;
  } seen{};
  w.services.Windows.Register(FormId::PLAYERFORM, [&seen](World& world) {
    seen = {world.scratch.LoopSide, world.scratch.PlayerIndex, world.sides[1].SideTeamNumber, world.windows.SelectedPlayer,
            seen.Opened + 1};
  });
  f.Grid_DblClick(1, 2);
  EXPECT_EQ(seen.Opened, 1);
  EXPECT_EQ(seen.Side, 1);
  EXPECT_EQ(seen.Slot, player.Slot);
  EXPECT_EQ(seen.Selected, player.Slot);
  EXPECT_EQ(seen.Team, player.Team);
  EXPECT_EQ(Trim(w.sides[1].Players[player.Slot].ShortName.Get()), player.Name);
  // Back from the card the boards show again; the heading row opens nothing.
  EXPECT_EQ(f.Grid[1].TextMatrix(2, 1), player.Name);
  f.Grid_DblClick(1, 0);
  EXPECT_EQ(seen.Opened, 1);
  EXPECT_EQ(w.scratch.PlayerIndex, 0);
}

TEST(LeaderBoardTabsTest, TheCustomReport) {
  FullBoards b;
  LeaderBoardsForm& f = b.Form;
  f.SelectTab(3);
  f.CustomReportList.Selected.assign(f.CustomReportList.Items.size(), false);
  f.CustomReportList.Selected[0] = f.CustomReportList.Selected[5] = f.CustomReportList.Selected[8] = true;
  f.PrimaryList.ListIndex = 0;  // top 5
  f.PrimaryList_Click();
  f.SecondaryList.ListIndex = 1;  // 5
  f.SecondaryList_Click();
  f.VIEWCommand_Click();
  const std::vector<std::uint8_t> bytes = ReadWholeFile(JoinPath(b.League->program.LeagueFolder, kReportWorkFileName));
  test::ExpectGolden("leaders/LeaderBoardsReport.txt", std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(b.League->services.HeadlessReports.LastKind, "DATABASE");
  // The tab shown before the report is shown again, pictures and all.
  EXPECT_EQ(f.Tab, 3);
  EXPECT_EQ(f.BuildingReport, 0);
  EXPECT_TRUE(f.GridLeaderImage[1].Visible);
  // Nothing ticked: a message and no report.
  f.Command5_Click();
  f.VIEWCommand_Click();
  EXPECT_EQ(b.League.Prompter.Shown().back().Text, "Please select at least one stat category!");
}

// The boards load under the hourglass on the window and on the main window; the custom report
// is built under the "Building report.." frame, painted before the work, and the window's
// hourglass, and the report shows under the normal pointer; nothing ticked is told at once.
TEST(LeaderBoardTabsTest, ThePointerAndTheBuildingFrame) {
  FullBoards b;
  LeaderBoardsForm& f = b.Form;
  World& w = *b.League;
  {
    test::PointerLog log(w, {{"window", &f.BusyPointer}, {"main", &w.program.MainWindowHourglass}});
    f.LoadLeaderBoards();
    EXPECT_EQ(log.Events, std::vector<std::string>({"window hourglass", "main hourglass", "main normal", "window normal"}));
  }
  struct Case {
    const char* What;
    bool Ticked;
    std::vector<std::string> Events;
  };
  const Case cases[] = {
      {"a tab ticked", true, {"paint: Building report..", "window hourglass", "window normal", "report DATABASE"}},
      {"nothing ticked", false, {"box Please select at least one stat category!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    f.CustomReportList.Selected.assign(f.CustomReportList.Items.size(), false);
    f.CustomReportList.Selected[2] = c.Ticked;
    test::PointerLog log(w, {{"window", &f.BusyPointer}});
    f.PaintNow = [&] {
      log.Note(f.PleaseWaitFrame.Visible && !f.LeaderFrame.Visible ? "paint: " + f.BuildingReportLabel.Caption : "paint");
    };
    f.VIEWCommand_Click();
    f.PaintNow = nullptr;
    EXPECT_EQ(log.Events, c.Events);
    EXPECT_FALSE(f.PleaseWaitFrame.Visible);
    EXPECT_TRUE(f.LeaderFrame.Visible);
  }
}

}  // namespace
}  // namespace tf
