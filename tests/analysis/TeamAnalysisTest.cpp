// The team ratings analysis (star entries, the teams included, the column sort), the team
// match-up analysis (the rating words, the coverage pairing) and the play diagram viewer
// (stepping round, the play a caption opens on, a missing picture, the diagrams drawn from the
// plays' calls).

#include "analysis/TeamAnalysis.h"

#include <gtest/gtest.h>

#include <set>

#include "data/Formations.h"
#include "data/Parks.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/rosters/Lineups.h"
#include "model/Services.h"

namespace tf {
namespace {

TEST(TeamRatingsAnalysis, StarEntriesFromTheRatings) {
  EXPECT_EQ(DefensiveStar("Smith     ", 8), "");
  EXPECT_EQ(DefensiveStar("Smith     ", 9), "Smith (9)   ");
  EXPECT_EQ(DefensiveStar("Smith", 11), "Smith (10+)");
  EXPECT_EQ(OffensiveStar("Jones", 8, 9), "");  // 8.5 rounds to 8
  EXPECT_EQ(OffensiveStar("Jones", 9, 10), "Jones (9.5) ");
  EXPECT_EQ(OffensiveStar("Jones", 9, 9), "Jones (9) ");
  EXPECT_EQ(OffensiveStar("Jones", 10, 11), "Jones (10+) ");
}

class TeamAnalysis : public ::testing::Test {
 protected:
  void SetUp() override {
    w = league.MakeWorld();
    w->services.Prompt = &prompter;
    LoadSetup(*w);
    LoadParks(*w);
    LoadLeague(*w);
    LoadRules(*w);
  }
  test::LeagueFixture league{{.Teams = 4, .PlayersPerTeam = 45, .Seed = 9}};
  ScriptedPrompter prompter;
  std::unique_ptr<World> w;
};

TEST_F(TeamAnalysis, IncludesFlaggedTeamsWithACityAndSortsByTheColumnClicked) {
  for (int t = 1; t <= kMaxTeams; ++t) w->windows.TeamIncludeFlags[t] = 1;
  w->windows.TeamIncludeFlags[3] = 0;
  w->league.CityNames[4] = "";
  TeamRatingsAnalysisForm form(*w);
  form.Form_Load();
  form.Form_Activate();
  ASSERT_EQ(form.Teams.size(), 2u);
  EXPECT_EQ(form.OFFgrid.Rows(), 3);
  EXPECT_EQ(form.DEFgrid.TextMatrix(0, 7), "Star Defensive Players");
  EXPECT_EQ(form.OFFgrid.TextMatrix(0, 3), "Passing");
  EXPECT_EQ(form.DEFtab.Captions.size(), 15u);
  EXPECT_EQ(form.DEFtab.Captions[0], w->program.Formations.DefenseFormationNames[1] + "/Flex");
  EXPECT_EQ(form.OFFtab.Captions.size(), 12u);

  // The headings as the table gives them; the columns' widths grow with the window.
  EXPECT_DOUBLE_EQ(form.FormWidthFactor, form.Width / TeamRatingsAnalysisForm::kDesignWidth);
  ASSERT_NE(form.FormWidthFactor, 1);  // the fixture's screen is not the design's
  const struct {
    const GridControl* Grid;
    long Col;
    double Width;
    const char* Heading;
  } columns[] = {
      {&form.OFFgrid, 0, 1800, "Offense"},   {&form.OFFgrid, 1, 770, "     Run"},  {&form.OFFgrid, 2, 770, "   Pass"},
      {&form.OFFgrid, 3, 790, "Passing"},    {&form.OFFgrid, 4, 770, "   Rush"},  {&form.OFFgrid, 5, 770, "      Avg"},
      {&form.OFFgrid, 6, 770, "     Rec"},   {&form.OFFgrid, 7, 770, "      Avg"},
      {&form.OFFgrid, 8, 8000, "Star Offensive Linemen"},
      {&form.DEFgrid, 0, 1800, "Defense"},   {&form.DEFgrid, 1, 700, "     Tot"},  {&form.DEFgrid, 2, 700, "    Run"},
      {&form.DEFgrid, 3, 700, "   Pass"},    {&form.DEFgrid, 4, 700, "  Rush"},   {&form.DEFgrid, 5, 700, "      Int"},
      {&form.DEFgrid, 6, 700, "      Sk"},   {&form.DEFgrid, 7, 8500, "Star Defensive Players"},
  };
  for (const auto& c : columns) {
    SCOPED_TRACE(c.Heading);
    EXPECT_EQ(c.Grid->TextMatrix(0, c.Col), c.Heading);
    EXPECT_DOUBLE_EQ(c.Grid->ColWidths.at(static_cast<std::size_t>(c.Col)), c.Width * form.FormWidthFactor);
  }

  // Each offensive column sorts largest first; the name column keeps the order.
  const auto sortedDown = [](const GridControl& grid, long col) {
    for (long row = 2; row < grid.Rows(); ++row)
      if (std::stod(grid.TextMatrix(row - 1, col)) < std::stod(grid.TextMatrix(row, col))) return false;
    return true;
  };
  for (long col = 1; col <= 7; ++col) {
    form.OffGrid_Click(col);
    EXPECT_TRUE(sortedDown(form.OFFgrid, col)) << col;
  }
  const std::string top = form.OFFgrid.TextMatrix(1, 0);
  form.OffGrid_Click(0);
  EXPECT_EQ(form.OFFgrid.TextMatrix(1, 0), top);
  form.OffGrid_Click(form.OFFgrid.Col);
  EXPECT_EQ(form.OFFgrid.TextMatrix(1, 0), top);
  for (long col = 1; col <= 6; ++col) {
    form.DefGrid_Click(col);
    EXPECT_TRUE(sortedDown(form.DEFgrid, col)) << col;
  }
  form.OFFtab_Click(11);
  EXPECT_EQ(form.OffensiveFormation, 12);
}

TEST(MatchupAnalysis, TheWordsOfTheIndexes) {
  const auto word = [](double k) { return MatchupWord(WholeNumber(5 + (k - 34.5) / 4)); };
  EXPECT_EQ(word(34), "Average");
  EXPECT_EQ(word(55), "Excellent+");
  EXPECT_EQ(word(14), "Very Poor-");
  EXPECT_EQ(MatchupWord(-3), "Very Poor-");
  EXPECT_EQ(MatchupWord(12), "Excellent+");
  EXPECT_EQ(WholeNumber(2.5), 2);
  EXPECT_EQ(WholeNumber(3.5), 4);
}

TEST_F(TeamAnalysis, PairsEachReceiverWithACovererInThreatOrder) {
  for (int side = 1; side <= 2; ++side) {
    w->scratch.LoopSide = side;
    w->scratch.TeamNumber = side;
    w->sides[side].SideTeamNumber = side;
    LoadTeam(*w);
    LoadSideLineups(*w);
    AutofillAllLineups(*w);
  }
  w->play.OffenseSide = 1;
  w->play.DefenseSide = 2;
  w->play.OffensiveFormation = 1;
  w->play.DefensiveFormation = 1;
  MatchupAnalysisForm form(*w);
  form.Form_Load();
  form.Form_Activate();
  EXPECT_EQ(form.PlayClockLabel.Caption, "N/A");
  EXPECT_EQ(form.CoverGrid.TextMatrix(1, 0), "Average Man Def");
  EXPECT_EQ(form.RunGrid.TextMatrix(10, 0), "Pitch-R");
  // Every receiver has a coverer, no defender covers two.
  std::set<int> coverers;
  const int expected[6] = {0, 37, 36, 21, 17, 18};
  for (int i = 1; i <= 5; ++i) {
    const int cover = form.Coverer[form.Receivers[i]];
    EXPECT_EQ(cover, expected[i]) << i;
    EXPECT_TRUE(coverers.insert(cover).second) << i;
  }
  // An empty receiver slot stops the pairing before any receiver is paired.
  w->sides[1].OffenseLineups[1][3] = 0;
  form.DisplayData();
  for (int p = 1; p <= kPlayersPerTeam; ++p) EXPECT_EQ(form.Coverer[p], 0) << p;
}

TEST(PlayDiagrams, StepsRoundAndOpensOnTheListedPlay) {
  const auto w = MakeWorld();
  PlayDiagramsForm form(*w);
  form.Form_Load();
  EXPECT_EQ(form.PlayNumberLabel.Caption, "1 of 47");
  form.Command2_Click();
  EXPECT_EQ(form.ViewerPosition, 47);
  EXPECT_EQ(form.PlayNameLabel.Caption, "Triple Option");
  form.Command1_Click();
  EXPECT_EQ(form.ViewerPosition, 1);
  form.Form_Activate("off tkle-right");
  EXPECT_EQ(form.ViewerPosition, 4);
  EXPECT_EQ(form.PlayNameLabel.Caption, "Off Tackle");
  form.Form_Activate("NO SUCH PLAY");
  EXPECT_EQ(form.ViewerPosition, 4);
  form.ViewerPosition = 150;
  form.Form_Activate("");
  EXPECT_EQ(form.ViewerPosition, 47);
  EXPECT_EQ(PlayDiagramFor("SHOVEL PASS"), 37);
  EXPECT_EQ(PlayDiagramAt(37).Picture, std::string(PlayDiagramAt(13).Picture));
  EXPECT_EQ(std::string(PlayDiagramAt(27).Description), "");
  for (int n = 1; n <= kPlayDiagrams; ++n)
    for (const char* caption : PlayDiagramAt(n).Captions) EXPECT_EQ(PlayDiagramFor(caption), n) << caption;
  EXPECT_EQ(PlayDiagramAt(26).Captions.size(), 0u);  // Combo Pass: reached only by stepping
  // Without its picture the diagram shows its name and text, no image.
  EXPECT_FALSE(form.PlayImage.Visible);
  EXPECT_FALSE(form.PlayDescription.Caption.empty());
}

// The offence of every drawn diagram: the standard formation's start spots with its positions.
const std::vector<std::pair<DiagramPoint, std::string>> kStandardOffence = {
    {{-3, -7}, "RB"}, {{3, -7}, "RB"}, {{-13.5, 0}, "WR"}, {{13.5, -1}, "WR"}, {{9, 0}, "TE"}, {{0, -3.4}, "QB"},
    {{-6, 0}, "T"},   {{-3, 0}, "G"},  {{0, 0}, "C"},       {{3, 0}, "G"},      {{6, 0}, "T"},
};

using DiagramPoints = std::vector<DiagramPoint>;

TEST(PlayDiagrams, APassAndARunDrawnFromTheirCalls) {
  const auto w = MakeWorld();
  FillFormationTables(*w);
  struct Case {
    int Number;
    std::vector<std::pair<DiagramPath::Kind, DiagramPoints>> Paths;
  };
  const Case cases[] = {
      // "S-Cross" (SHORT, CROSS) to the first receiver, 7.5 yards deep: half the depth, the
      // depth, then 6 yards in; the passer drops to 8 (6 and the middle of rnd(2)).
      {7,
       {{DiagramPath::Kind::Drop, {{0, -3.4}, {0, -8}}},
        {DiagramPath::Kind::Ball, {{0, -8}, {-7.5, 7.5}}},
        {DiagramPath::Kind::Carrier, {{-13.5, 0}, {-13.5, 3.75}, {-13.5, 7.5}, {-7.5, 7.5}}}}},
      // "Sweep-R" by the first back: aim 25 x (0.2 + 0.15 x 0.5) = 6.875 to the right; the
      // approach 0.5 and 1 yard up from -7, then 4.8 (4) and 6.875 (6) across; from the hand-off
      // frame 4 at the line, 8 yards in two frames of 4 (the last 7). The ball is his from
      // frame 3.
      {5,
       {{DiagramPath::Kind::Carrier, {{-3, -7}, {4, -6.5}, {6, -6}, {6, 0}, {6, 4}, {6, 7}}},
        {DiagramPath::Kind::Ball, {{0, -3.4}, {6, -6}}}}},
  };
  for (const Case& c : cases) {
    const PlayDiagramDrawing d = DrawPlayDiagram(*w, c.Number);
    ASSERT_EQ(d.Players.size(), kStandardOffence.size()) << c.Number;
    for (std::size_t s = 0; s < kStandardOffence.size(); ++s) {
      EXPECT_EQ(d.Players[s].At, kStandardOffence[s].first) << c.Number << " slot " << s + 1;
      EXPECT_EQ(d.Players[s].Position, kStandardOffence[s].second) << c.Number << " slot " << s + 1;
    }
    ASSERT_EQ(d.Paths.size(), c.Paths.size()) << c.Number;
    for (std::size_t k = 0; k < c.Paths.size(); ++k) {
      EXPECT_EQ(d.Paths[k].What, c.Paths[k].first) << c.Number << " path " << k;
      EXPECT_EQ(d.Paths[k].Points, c.Paths[k].second) << c.Number << " path " << k;
    }
  }
}

// Every play with a call the animation shapes is drawn; the combination pass, the hook and
// ladder, the reverse flea flicker, the trick pass and the triple option are not. The viewer
// shows a drawn diagram in the picture's place.
TEST(PlayDiagrams, WhichPlaysAreDrawn) {
  const auto w = MakeWorld();
  FillFormationTables(*w);
  const std::set<int> undrawn = {26, 40, 43, 44, 47};
  for (int n = 1; n <= kPlayDiagrams; ++n) {
    const PlayDiagramDrawing d = DrawPlayDiagram(*w, n);
    EXPECT_EQ(d.Drawn(), undrawn.count(n) == 0) << n << " " << PlayDiagramAt(n).Name;
    if (!d.Drawn()) continue;
    const DiagramPath& carrier = d.Paths[d.Paths.size() == 3 ? 2 : 0];  // a pass: the drop, the ball, the route
    EXPECT_EQ(carrier.What, DiagramPath::Kind::Carrier) << n;
    EXPECT_GE(carrier.Points.size(), 2u) << n << " " << PlayDiagramAt(n).Name;
  }
  PlayDiagramsForm form(*w);
  form.Form_Load();
  form.Form_Activate("SHORT-CROSS");
  EXPECT_TRUE(form.PlayImage.Visible);
  EXPECT_TRUE(form.PlayImage.Picture.empty());
  EXPECT_TRUE(form.Drawing.Drawn());
  form.ViewerPosition = 26;
  form.ShowPlayInfo();
  EXPECT_FALSE(form.PlayImage.Visible);
  EXPECT_FALSE(form.Drawing.Drawn());
}

}  // namespace
}  // namespace tf
