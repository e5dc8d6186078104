// The hover card of a player box: when it shows, its geometry, the name, age, size and draft
// lines, the rating blocks, the statistics tables, the coverage line, the stand-in pictures,
// and where the window places it beside the box.

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

#include "SnapFixture.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/HoverBox.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Drives the hover card at two levels. Most tests change the fixture's world, then call Show,
// which runs DisplayMouseOverPlayer on a new HoverBoxView, so no card state carries from one call
// to the next while edits to the world do. The later cases of a test therefore build on the
// earlier ones, and their order matters. The window test instead sends mouse moves to a GameForm
// and reads the place and the visibility it keeps. The picture test needs no world and calls two
// plain lookup functions.
TEST(HoverPictures, StandInPicturesAndPhotoNames) {
  struct Case {
    const char* Group;
    const char* Picture;
  };
  // The whole group name decides: QB, QB-RUN, QB-RB and QB-WR each lead to a different picture, so
  // a match on the leading QB would fail here.
  for (const Case& c : {Case{"QB", "QbImage"}, Case{"QB-RUN", "RunningQbImage"}, Case{"QB-RB", "RbImage"},
                        Case{"TE", "WrImage"}, Case{"QB-WR", "WrImage"}, Case{"OL", "OLImage"}, Case{"DL", "DlImage"},
                        Case{"LB", "LbImage"}, Case{"DB", "DbImage"}, Case{"K", "KickerImage"}, Case{"P", "PunterImage"},
                        Case{"GENERIC", "GenericImage"}}) {
    EXPECT_EQ(GenericPictureFor(c.Group), c.Picture) << c.Group;
  }
  struct Name {
    const char* File;
    bool Usable;
  };
  // The extension is compared without regard to case and must match to its end: smith.JPG passes,
  // while smith.jpg_ and an empty name do not.
  for (const Name& n : {Name{"smith.jpeg", true}, Name{"smith.JPG", true}, Name{"a.gif", true}, Name{"b.bmp", true},
                        Name{"smith.png", false}, Name{"", false}, Name{"smith.jpg_", false}}) {
    EXPECT_EQ(PhotoNameUsable(n.File), n.Usable) << n.File;
  }
}

// The fixture snap with both sides coached by a person (a watched game paused), on the
// vertical field.
class HoverSnap : public test::SnapTest {
 protected:
  // WhenTheCardShows also calls this by hand between its cases, so it has to stay repeatable
  // within one test.
  void SetUp() override {
    SnapTest::SetUp();
    W().sides[1].SideCoachType = "H";
    W().sides[2].SideCoachType = "H";
    W().program.BBsetup.FieldLayout = 1;
  }
  // Side 1 is looked up in the offence's lineup and side 2 in the defence's, so callers pass a
  // lineup slot, not a player index. The last two request values, 12000 and 20000, are the sizes
  // from which the geometry test derives its numbers.
  HoverBoxView Show(int side, int slot, double left = 1000, double top = 1000) {
    HoverBoxView v;
    const int player = side == 1 ? Offence(slot) : Defence(slot);
    DisplayMouseOverPlayer(W(), v, HoverRequest{side, player, slot, left, top, 12000, 20000});
    return v;
  }
};

TEST_F(HoverSnap, WhenTheCardShows) {
  struct Case {
    const char* Name;
    int Hide;
    const char* Situation;
    const char* Coach1;
    const char* Zoom;
    bool Shown;
  };
  for (const Case& c : {Case{"Offence", 0, "OFFENSE", "H", "N", true}, Case{"Defence", 0, "DEFENSE", "H", "N", true},
                        Case{"HiddenStats", 1, "OFFENSE", "H", "N", false},
                        Case{"Kickoff", 0, "KICKOFF", "H", "N", false},
                        Case{"BothComputer", 0, "OFFENSE", "C", "N", false},
                        Case{"Zooming", 0, "OFFENSE", "H", "1800", false}}) {
    // Taken anew in each round, so the reference is never used across the SetUp call that ends the
    // round before.
    World& w = W();
    w.league.LeagueRules.HideRealStats = static_cast<std::uint8_t>(c.Hide);
    w.game.GameSituation = c.Situation;
    w.sides[1].SideCoachType = c.Coach1;
    // The table has one coach column; a C there is given to both sides, which makes that row a
    // game without a person.
    w.sides[2].SideCoachType = std::string(c.Coach1) == "C" ? "C" : "H";
    w.game.ZoomTarget = c.Zoom;
    EXPECT_EQ(Show(1, 1).PlayerPictureBox.Visible, c.Shown) << c.Name;
    SetUp();
  }
}

TEST_F(HoverSnap, GeometryAndPlace) {
  // The requested top is too low on purpose: the card is 0.431 * 12000 = 5172 high, and 18000 +
  // 5172 passes 20000, so the top moves up to 14828. The left of 700 is kept.
  const HoverBoxView v = Show(1, 1, 700, 18000);
  const Control& B = v.PlayerPictureBox;
  EXPECT_DOUBLE_EQ(B.Height, 0.431 * 12000);
  EXPECT_DOUBLE_EQ(B.Width, 0.431 * 12000 * 0.714 * 1.16);
  EXPECT_DOUBLE_EQ(B.Left, 700);
  EXPECT_DOUBLE_EQ(B.Top, 20000 - B.Height) << "the card ends within the field image";
  EXPECT_DOUBLE_EQ(v.PlayerNameLabel.Width, 0.96 * B.Width);
  EXPECT_DOUBLE_EQ(v.PlayerNameLabel.Top, v.PlayerNameLabel.Left);
  EXPECT_DOUBLE_EQ(v.PlayerImage.Height, 0.45 * B.Height);
  // The margin above the name is repeated below it: margin, name, margin, then the picture.
  EXPECT_DOUBLE_EQ(v.PlayerImage.Top, 2 * v.PlayerNameLabel.Top + v.PlayerNameLabel.Height);
  EXPECT_DOUBLE_EQ(v.PlayerStatLabel[2].Top, 0.67 * B.Height + 2 * v.PlayerStatLabel[2].Height - 20);
  // The horizontal field centres it on the field image.
  W().program.BBsetup.FieldLayout = 0;
  // The requested top of 100 plays no part here: half of 20000 less half of 5172 gives 7414.
  EXPECT_DOUBLE_EQ(Show(1, 1, 700, 100).PlayerPictureBox.Top, 10000 - B.Height / 2);
}

// The name and position labels take the team's font (its game plan's, trimmed) where the
// desktop has it; a font the desktop lacks, or none, leaves the card's own face.
TEST_F(HoverSnap, NameAndPositionInTheTeamsFont) {
  struct Case {
    const char* TeamFont;
    const char* Shown;  // "" the card's own face
  };
  const Case cases[] = {
      {"Times New Roman", "Times New Roman"}, {"  Courier New ", "Courier New"}, {"Team Script Bold", ""}, {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.TeamFont);
    // Plans are indexed by team number, not by side. Both are put back to Arial first, so that the
    // next line changes the defence's font alone and the offence's card can prove it reads its own
    // team's plan.
    for (int side : {1, 2}) W().league.GamePlans[W().sides[side].SideTeamNumber].TeamFontName = "Arial";
    W().league.GamePlans[W().sides[2].SideTeamNumber].TeamFontName = c.TeamFont;
    EXPECT_EQ(Show(2, 1).LabelFontName, c.Shown) << "the defence's card takes the defence's team font";
    EXPECT_EQ(Show(1, 1).LabelFontName, "Arial");
  }
}

TEST_F(HoverSnap, NameAgeSizeAndDraftLines) {
  World& w = W();
  const int p = Offence(6);
  PlayerRecord& r = w.sides[1].Players[p];
  PlayerUsageRecord& u = w.sides[1].PlayerUsage[p];
  const std::string name = Trim(w.sides[1].PlayerFirstName[p]) + " " + Trim(w.sides[1].PlayerLastName[p]);
  const std::string position = Trim(r.OffPosition.Get());
  struct Case {
    int Uniform, Age, Feet, Inches, Weight, DraftYear, Round, Pick;
    std::string Name, Bio, Draft;
  };
  u.College = "Lakeside";
  // Each part drops out by itself. Uniform 0 and age 0 print nothing; 10 feet with weight 0, or 12
  // inches with weight 601, removes the size together with its line break; round 0 leaves the
  // draft year alone; years 2100 and 0 remove the draft text.
  for (const Case& c : {Case{12, 27, 6, 2, 215, 2001, 3, 14, "   12", "Age: 27\r6-2  215", "     2001 (3-14)"},
                        Case{0, 0, 10, 2, 0, 2001, 0, 0, "", "", "     2001"},
                        Case{7, 31, 6, 12, 601, 2100, 1, 1, "   7", "Age: 31", ""},
                        Case{7, 31, 5, 11, 180, 0, 0, 0, "   7", "Age: 31\r5-11  180", ""}}) {
    r.UniformNumber = static_cast<std::uint8_t>(c.Uniform);
    r.Age = static_cast<std::uint8_t>(c.Age);
    u.HeightFeet = static_cast<std::uint8_t>(c.Feet);
    u.HeightInches = static_cast<std::uint8_t>(c.Inches);
    u.Weight = static_cast<std::int16_t>(c.Weight);
    u.DraftYear = static_cast<std::int16_t>(c.DraftYear);
    u.DraftRound = static_cast<std::uint8_t>(c.Round);
    u.DraftPick = static_cast<std::uint8_t>(c.Pick);
    const HoverBoxView v = Show(1, 6);
    EXPECT_EQ(v.PlayerNameLabel.Caption, position + "   " + name + c.Name) << c.Uniform;
    EXPECT_EQ(v.PlayerRatingLabel[1].Caption, c.Bio) << c.Age;
    EXPECT_EQ(v.PlayerRatingLabel[4].Caption, "Lakeside" + c.Draft) << c.DraftYear;
  }
}

TEST_F(HoverSnap, QuarterbackBlockAndTable) {
  World& w = W();
  const int p = Offence(6);
  StatLine& real = w.sides[1].StatLines[1][p];
  // With no attempts the percentages have no divisor, and the block must print 0.0 for all three.
  real.PassAttempts = 0;
  HoverBoxView v = Show(1, 6);
  EXPECT_EQ(v.PlayerRatingLabel[3].Caption, "Comp% 0.0\r\rTd% 0.0\r\rInt% 0.0");
  EXPECT_EQ(v.PlayerStatLabel[0].Caption, "      Att Cmp  Yds Td In  Rate");
  // The figures follow from these totals: 250 / 400 is 62.5, 24 / 400 is 6.0 and 10 / 400 is 2.5.
  // The passer rating is (1.625 + 1.1875 + 1.2 + 1.75) / 6 * 100 = 96.04, printed as 96.0.
  real.PassAttempts = 400;
  real.Completions = 250;
  real.PassingYards = 3100;
  real.PassingTouchdowns = 24;
  real.InterceptionsThrown = 10;
  v = Show(1, 6);
  EXPECT_EQ(v.PlayerRatingLabel[3].Caption, "Comp% 62.5\r\rTd% 6.0\r\rInt% 2.5");
  EXPECT_EQ(v.PlayerStatLabel[1].Caption, " Real 400 250 3100 24 10  96.0");
}

TEST_F(HoverSnap, TablesBySlotAndPosition) {
  World& w = W();
  const int back = Offence(1);
  PlayerRecord& r = w.sides[1].Players[back];
  StatLine& real = w.sides[1].StatLines[1][back];
  struct Case {
    const char* Position;
    int Rushes, Receptions;
    const char* Heading;
  };
  // With no statistics the position picks the table: RB-WR gets rushing, TE receiving. Otherwise
  // the larger count wins over the position, so a back with 40 catches and 10 runs gets the
  // receiving table and a receiver with the reverse gets the rushing one.
  for (const Case& c : {Case{"RB-WR", 0, 0, "     Rush  Yds Avg Lg Td  Rec  Avg"},
                        Case{"TE", 0, 0, "      Rec  Yds  Avg Lg Td Run  Avg"},
                        Case{"RB", 10, 40, "      Rec  Yds  Avg Lg Td Run  Avg"},
                        Case{"WR", 40, 10, "     Rush  Yds Avg Lg Td  Rec  Avg"}}) {
    r.OffPosition = c.Position;
    real.RushAttempts = static_cast<std::int16_t>(c.Rushes);
    real.Receptions = static_cast<std::uint8_t>(c.Receptions);
    EXPECT_EQ(Show(1, 1).PlayerStatLabel[0].Caption, c.Heading) << c.Position;
  }
  // A rushing average of 12.3 keeps its last three characters.
  r.OffPosition = "RB";
  real.RushAttempts = 10;
  real.RushYards = 123;
  // The last case above left 10 receptions. Zero keeps the rushing table and also checks that an
  // average over no catches prints 0.0.
  real.Receptions = 0;
  real.RushLong = 45;
  real.RushTouchdowns = 2;
  real.ReceivingYards = 0;
  EXPECT_EQ(Show(1, 1).PlayerStatLabel[1].Caption, " Real  10  123 2.3 45  2    0  0.0");
  // A guard: ratings, no table.
  const HoverBoxView guard = Show(1, 8);
  EXPECT_FALSE(guard.PlayerStatLabel[0].Visible);
  EXPECT_TRUE(guard.PlayerRatingLabel[2].Visible);
  // A search from position 0 that returns 0 is a starts-with test; the rating figures after the
  // heading are left open.
  EXPECT_EQ(guard.PlayerRatingLabel[2].Caption.rfind("Run Bk:", 0), 0u);
}

TEST_F(HoverSnap, CoverageLines) {
  World& w = W();
  const int receiver = Offence(3);
  const int corner = Defence(9);
  w.sides[1].PlayerExtras[receiver].Receiving = 12;
  w.sides[2].PlayerExtras[corner].PassDefense = 7;
  EXPECT_EQ(Show(2, 9).DefendedLabel.Caption, "") << "covering nobody";
  // This one entry, indexed by the receiver and holding the defender, feeds both cards: the
  // receiver's names the corner with his pass defence, and the corner's names the receiver with
  // his receiving rating.
  w.play.CoveredBy[receiver] = corner;
  EXPECT_EQ(Show(1, 3).DefendedLabel.Caption, "vs " + Trim(w.sides[2].PlayerLastName[corner]) + "(7)");
  // The rating of 12 is capped to 10+, which takes up the space that stands before the bracket for
  // a rating of 6 below.
  EXPECT_EQ(Show(2, 9).DefendedLabel.Caption, "vs " + Trim(w.sides[1].PlayerLastName[receiver]) + "(10+)");
  w.sides[1].PlayerExtras[receiver].Receiving = 6;
  EXPECT_EQ(Show(2, 9).DefendedLabel.Caption, "vs " + Trim(w.sides[1].PlayerLastName[receiver]) + " (6)");
  EXPECT_EQ(Show(2, 9).PlayerStatLabel[0].Caption, "       Tk  Sk Hur Stf Def  FF Int ");
}

TEST_F(HoverSnap, ShowingTheCardLeavesTheGameAsItWas) {
  World& w = W();
  // Marker values, so that any write to these shared fields while a card is built shows up below.
  // One card of each side is drawn, since the two sides show different blocks.
  w.scratch.LineupSlot = 77;
  w.scratch.EffectiveRating = -5;
  w.scratch.SlotFits = "Q";
  w.display.PlayerImageGroup = "KEEP";
  Show(1, 7);
  Show(2, 4);
  EXPECT_EQ(w.scratch.LineupSlot, 77);
  EXPECT_EQ(w.scratch.EffectiveRating, -5);
  EXPECT_EQ(w.scratch.SlotFits, "Q");
  EXPECT_EQ(w.display.PlayerImageGroup, "KEEP");
}

// --- Where the window puts the card --------------------------------------------------------

TEST_F(HoverSnap, WindowPlacesTheCardBesideTheBox) {
  World& w = W();
  GameForm form(w);
  form.Width = 16800;
  form.Height = 12000;
  w.game.GameInProgress = "Y";
  w.game.GameStarted = "Y";
  form.Form_Load();
  form.SpecialTeamsFrame.Visible = false;
  // Replaces the field after Form_Load, so the box positions come from these fixed sizes.
  form.Field = ComputeVerticalField(w, FieldFrame{8317, 11218, 16800, 12000, 16200});
  const double height = 0.431 * 12000;
  const double width = height * 0.714 * 1.16;
  for (int slot : {3, 4}) {
    const SceneItem* box = form.Field.Find("olab", slot);
    ASSERT_NE(box, nullptr);
    form.OlabText_MouseMove(slot);
    // The gap of 200 applies on the right only; a card that opens to the left ends exactly at the
    // box's edge. A box ending at 5000 puts the card at 5200, reaching to about 9484.
    const double right = static_cast<double>(box->Left + box->Width) + 200;
    // Near the right edge the card opens to the left of the box.
    const double left = right + width > static_cast<double>(form.Field.Width) ? static_cast<double>(box->Left) - width : right;
    EXPECT_DOUBLE_EQ(form.HoverBoxLeft, left) << "slot " << slot;
    EXPECT_TRUE(form.Hover.PlayerPictureBox.Visible);
    EXPECT_EQ(form.HoverLabelIndex, slot);
  }
  // Makes sure the loop really went through the left-opening branch; without it the computed
  // expectation could pass with both cards on the right.
  EXPECT_LT(form.HoverBoxLeft, static_cast<double>(form.Field.Find("olab", 4)->Left)) << "slot 4 stands at the right sideline";
  // The same box again changes nothing while the card shows.
  form.HoverBoxLeft = -1;
  form.OlabText_MouseMove(4);
  EXPECT_EQ(form.HoverBoxLeft, -1);
  form.FieldPicture_MouseMove();
  EXPECT_FALSE(form.Hover.PlayerPictureBox.Visible);
  // Not while the special-teams panel is up.
  form.SpecialTeamsFrame.Visible = true;
  // The card is already hidden by the move over the field, so this checks that a new box does not
  // open it.
  form.OlabText_MouseMove(5);
  EXPECT_FALSE(form.Hover.PlayerPictureBox.Visible);
}

// A receiver's rating block (his rating after "Rec: " with its sign place, then his route
// range) and the usage warning's place, 0.95 of the table heading's height above it.
TEST_F(HoverSnap, ReceiverBlockAndUsageWarningPlace) {
  World& w = W();
  const int receiver = Offence(3);
  const std::string range = w.program.RouteRangeCodes[std::clamp(w.sides[1].ReceiverDepthClass[receiver], 1, 5)];
  // Ratings up to 10 print after two spaces; 11 becomes 10+ and keeps one, so 10 and 11 mark both
  // sides of the cap.
  for (const auto& [rating, text] : {std::pair{7, "Rec:  7"}, std::pair{10, "Rec:  10"}, std::pair{11, "Rec: 10+"}}) {
    w.sides[1].PlayerExtras[receiver].Receiving = static_cast<std::uint8_t>(rating);
    EXPECT_EQ(Show(1, 3).PlayerRatingLabel[3].Caption, std::string(text) + "\r" + range) << rating;
  }
  const HoverBoxView v = Show(1, 3);
  const Control& heading = v.PlayerStatLabel[0];
  EXPECT_DOUBLE_EQ(v.MouseOverUsageWarningLabel.Top, heading.Top - 0.95 * heading.Height);
  EXPECT_DOUBLE_EQ(v.MouseOverUsageWarningLabel.Width, 0.75 * v.PlayerPictureBox.Width);
}

}  // namespace
}  // namespace tf
