// The skill players' pictures beside the offence's boxes: where each goes on the horizontal
// and the vertical field for a drawn set of boxes, which picture a slot shows (uniform, photo,
// stock picture or none), when none shows, and the store of the teams' uniform pictures.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "SnapFixture.h"
#include "fixtures/TempFolder.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/SkillPictures.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::WriteBytes;


SceneItem DrawnBox(int slot, long left, long top, long width, long height) {
  SceneItem item;
  item.Kind = "olab";
  item.Index = slot;
  item.Left = left;
  item.Top = top;
  item.Width = width;
  item.Height = height;
  return item;
}

struct Place {
  double Left, Top;
};

// The snap with formation 3 drawn as two backs, two receivers and a tight end, pictures 1.25
// times as high as wide, every player with a stock picture.
class SkillPictures : public test::SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    World& w = W();
    FormationTables& t = w.program.Formations;
    t.FormationRunningBacks[3] = 2;
    t.FormationWideReceivers[3] = 2;
    t.FormationTightEnds[3] = 1;
    const char* positions[] = {"RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
    for (int k = 1; k <= 11; ++k) t.OffenseSlotPositions[3][k] = positions[k - 1];
    for (int i = 1; i <= 3; ++i) {
      w.play.RbWideFlags[i] = 0;
      w.play.TeWideFlags[i] = 0;
    }
    w.league.PhotoHeightFactor = 1.25;
    w.program.BBsetup.SkillPlayerPhotos = 1;
    w.program.BBsetup.DisplayGenericPhoto = 1;
    w.program.BBsetup.UniformInsteadOfPhoto = 0;
    w.program.BBsetup.FieldLayout = 0;
    w.program.PlayerPhotoFolder = folder_.Path();
    w.program.UniformsFolder = folder_.Sub("uniforms");
    for (int s = 1; s <= 2; ++s) {
      for (int k = 1; k <= 11; ++k) S(s).PlayerExtras[S(s).OffenseLineups[3][k]].PhotoFile = "";
    }
  }

  // A horizontal field 13440 x 4500 with the ball at 6000 (200 wide) and its line at 2000;
  // boxes 300 x 250.
  static FieldScene Horizontal(const Place (&boxes)[6]) {
    FieldScene scene;
    scene.Width = 13440;
    scene.Height = 4500;
    scene.BallLateral = 2000;
    SceneItem ball;
    ball.Kind = "ball";
    ball.Left = 6000;
    ball.Width = 200;
    ball.Height = 120;
    scene.Items.push_back(ball);
    for (int k = 1; k <= 6; ++k) {
      scene.Items.push_back(DrawnBox(k, static_cast<long>(boxes[k - 1].Left), static_cast<long>(boxes[k - 1].Top), 300, 250));
    }
    return scene;
  }

  SkillPictureView Show(const FieldScene& scene, double windowWidth = 16800) {
    SkillPictureView v;
    DisplaySkillPlayerImages(W(), scene, uniforms_, windowWidth, v);
    return v;
  }

  GamePlanRecord& Plan(int side) { return W().league.GamePlans[S(side).SideTeamNumber]; }

  test::TempFolder folder_;
  HiddenUniformView uniforms_;
};

// The visitors' boxes left of the ball: backs behind the quarterback, a receiver above and
// one below the ball's line, the tight end in the lower half.
constexpr Place kVisitorBoxes[6] = {{5000, 1800}, {5000, 2200}, {5700, 500}, {5700, 3500}, {5700, 2400}, {5500, 2000}};
// The home side's boxes right of the ball: both receivers below the ball's line, the tight end
// in the upper half.
constexpr Place kHomeBoxes[6] = {{7000, 1800}, {7000, 2200}, {6300, 3000}, {6300, 3600}, {6300, 1000}, {6500, 2000}};

struct HorizontalCase {
  const char* Name;
  int Side;
  const char* Hash;
  int Special;
  const char* Call;
  int SplitBack;      // RbWideFlags(1)
  const char* Shotgun;
  Place Expected[6];  // slots 1..6
};

class HorizontalSkillPictures : public SkillPictures, public ::testing::WithParamInterface<HorizontalCase> {};

TEST_P(HorizontalSkillPictures, PlacedByTheFormation) {
  const HorizontalCase& c = GetParam();
  PlayState& p = W().play;
  p.OffenseSide = c.Side;
  p.DefenseSide = 3 - c.Side;
  p.BallHashSpot = c.Hash;
  p.SpecialFormation = c.Special;
  p.OffensivePlayCall = c.Call;
  p.RbWideFlags[1] = c.SplitBack;
  p.ShotgunFlag = c.Shotgun;
  const SkillPictureView v = Show(Horizontal(c.Side == 1 ? kVisitorBoxes : kHomeBoxes));
  for (int k = 1; k <= 6; ++k) {
    const Control& image = v.SkillImage[k];
    EXPECT_TRUE(image.Visible) << "slot " << k;
    EXPECT_DOUBLE_EQ(image.Width, 400) << "slot " << k;
    EXPECT_DOUBLE_EQ(image.Height, 500) << "slot " << k;
    EXPECT_DOUBLE_EQ(image.Left, c.Expected[k - 1].Left) << "slot " << k;
    EXPECT_DOUBLE_EQ(image.Top, c.Expected[k - 1].Top) << "slot " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formations, HorizontalSkillPictures,
    ::testing::Values(
        // Quarterback 4W + w left of the ball on its line; backs a picture further and half a
        // picture + 20 above and below him; receivers 3.9W left of the ball, centred on their
        // boxes; the tight end 3.4W left, bottom-aligned in the lower half.
        HorizontalCase{"Visitors", 1, "M", 0, "", 0, "N",
                       {{3970, 1605}, {3970, 2145}, {4830, 375}, {4830, 3375}, {4980, 2150}, {4400, 1875}}},
        // Both receivers in the lower row: the second 1.1 pictures right of the first.
        HorizontalCase{"HomeReceiversBelow", 2, "M", 0, "", 0, "N",
                       {{7730, 1605}, {7730, 2145}, {6720, 2875}, {7160, 3475}, {6750, 1000}, {7300, 1875}}},
        // On a "+" hash the lower row stands at the lowest receiver's box.
        HorizontalCase{"HomeOnAPlusHash", 2, "R+", 0, "", 0, "N",
                       {{7730, 1605}, {7730, 2145}, {6720, 3350}, {7160, 3350}, {6750, 1000}, {7300, 1875}}},
        // The I-formation: both backs and the quarterback under centre 1.3 box widths further.
        HorizontalCase{"VisitorsIFormation", 1, "M", 1, "", 0, "N",
                       {{3580, 1605}, {3580, 2145}, {4830, 375}, {4830, 3375}, {4980, 2150}, {4010, 1875}}},
        // The kneel: the first receiver's picture beside the quarterback's, toward the offence.
        HorizontalCase{"VisitorsKneel", 1, "M", 0, "QBKNEEL", 0, "N",
                       {{3970, 1605}, {3970, 2145}, {3580, 1875}, {4830, 3375}, {4980, 2150}, {4400, 1875}}},
        // The snap to a back: he stands 6W from the ball on its line, the other back
        // bottom-aligned 1.15 pictures up in the upper half, the quarterback high up beyond.
        HorizontalCase{"VisitorsRbSnap", 1, "M", 5, "", 0, "N",
                       {{3800, 1875}, {3970, 1875}, {4830, 375}, {4830, 3375}, {4980, 2150}, {2940, 765}}},
        // A back split wide: centred on his box, and every receiver and tight end half a box
        // further from the defence.
        HorizontalCase{"VisitorsBackSplitWide", 1, "M", 0, "", 1, "N",
                       {{3970, 1675}, {3970, 2145}, {4680, 375}, {4680, 3375}, {4830, 2150}, {4400, 1875}}}),
    [](const ::testing::TestParamInfo<HorizontalCase>& param) { return std::string(param.param.Name); });

// A vertical field 9500 wide (pictures 500 x 550) in a window 28960 wide (margin 350); boxes
// 900 x 300, the quarterback at (4300, 6000), the line's slot 7 and 9 at 5600.
FieldScene Vertical(const Place (&boxes)[5]) {
  FieldScene scene;
  scene.Vertical = true;
  scene.Width = 9500;
  scene.Height = 11000;
  for (int k = 1; k <= 5; ++k) {
    scene.Items.push_back(DrawnBox(k, static_cast<long>(boxes[k - 1].Left), static_cast<long>(boxes[k - 1].Top), 900, 300));
  }
  scene.Items.push_back(DrawnBox(6, 4300, 6000, 900, 300));
  for (int k = 7; k <= 11; ++k) scene.Items.push_back(DrawnBox(k, 3300 + (k - 7) * 500, 5600, 900, 300));
  return scene;
}

struct VerticalCase {
  const char* Name;
  int Special;
  const char* Shotgun;
  int Receivers;      // 2: RB RB WR WR TE; 4: RB WR WR WR WR, all left of the middle
  Place Expected[6];
};

class VerticalSkillPictures : public SkillPictures, public ::testing::WithParamInterface<VerticalCase> {};

TEST_P(VerticalSkillPictures, PlacedByTheFormation) {
  const VerticalCase& c = GetParam();
  World& w = W();
  w.program.BBsetup.FieldLayout = 1;
  w.play.SpecialFormation = c.Special;
  w.play.ShotgunFlag = c.Shotgun;
  FormationTables& t = w.program.Formations;
  constexpr Place kTwoReceivers[5] = {{4400, 6800}, {4400, 7400}, {500, 5600}, {8000, 5600}, {6000, 5600}};
  constexpr Place kFourReceivers[5] = {{4400, 6800}, {500, 5600}, {600, 5600}, {700, 5600}, {800, 5600}};
  if (c.Receivers == 4) {
    t.FormationRunningBacks[3] = 1;
    t.FormationWideReceivers[3] = 4;
    t.FormationTightEnds[3] = 0;
    for (int k = 2; k <= 5; ++k) t.OffenseSlotPositions[3][k] = "WR";
  }
  const SkillPictureView v = Show(Vertical(c.Receivers == 4 ? kFourReceivers : kTwoReceivers), 28960);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_DOUBLE_EQ(v.SkillImage[k].Width, 500) << "slot " << k;
    EXPECT_DOUBLE_EQ(v.SkillImage[k].Height, 550) << "slot " << k;
    EXPECT_DOUBLE_EQ(v.SkillImage[k].Left, c.Expected[k - 1].Left) << "slot " << k;
    EXPECT_DOUBLE_EQ(v.SkillImage[k].Top, c.Expected[k - 1].Top) << "slot " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formations, VerticalSkillPictures,
    ::testing::Values(
        // Backs centred two box heights below their boxes; receivers 6.5 box heights below the
        // centre's box, in the first column of their half; the tight end centred below his box;
        // the quarterback right of his box under the tackle's.
        VerticalCase{"Base", 0, "N", 2,
                     {{4600, 7400}, {4600, 8000}, {350, 7550}, {8580, 7550}, {6200, 6200}, {5220, 5920}}},
        // The I-formation keeps two backs beside their boxes (right of them in the right half).
        VerticalCase{"IFormation", 1, "N", 2,
                     {{5320, 6800}, {5320, 7400}, {350, 7550}, {8580, 7550}, {6200, 6200}, {5220, 5920}}},
        // The shotgun: the quarterback centred above his box.
        VerticalCase{"Shotgun", 0, "Y", 2,
                     {{4600, 7400}, {4600, 8000}, {350, 7550}, {8580, 7550}, {6200, 6200}, {4500, 5444.5}}},
        // Four receivers on the left: three columns 1.1 pictures apart, the fourth off the picture.
        VerticalCase{"FourReceiversOnTheLeft", 0, "N", 4,
                     {{4600, 7400}, {350, 7550}, {900, 7550}, {1450, 7550}, {-9999, 7550}, {5220, 5920}}}),
    [](const ::testing::TestParamInfo<VerticalCase>& param) { return std::string(param.param.Name); });

TEST_F(SkillPictures, WhenNoPictureShows) {
  World& w = W();
  const FieldScene horizontal = Horizontal(kVisitorBoxes);
  struct Case {
    const char* Name;
    int Layout;
    int Photos;
    int YardsToGoal;
    bool Shown;
  };
  for (const Case& c : {Case{"HorizontalAtTheFive", 0, 1, 95, true}, Case{"VerticalAtTheFive", 1, 1, 95, false},
                        Case{"VerticalAtTheSix", 1, 1, 94, true}, Case{"PhotosOff", 0, 0, 65, false}}) {
    w.program.BBsetup.FieldLayout = static_cast<std::uint8_t>(c.Layout);
    w.program.BBsetup.SkillPlayerPhotos = static_cast<std::uint8_t>(c.Photos);
    w.play.YardsToGoal = c.YardsToGoal;
    const SkillPictureView v = Show(horizontal);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(v.SkillImage[k].Visible, c.Shown) << c.Name << " slot " << k;
      // The tool tips come with every picture the settings let through, hidden or not.
      const int player = S(1).OffenseLineups[3][k];
      const std::string tip = " " + Trim(S(1).PlayerFirstName[player]) + " " + Trim(S(1).PlayerLastName[player]) + " ";
      EXPECT_EQ(v.SkillImage[k].ToolTip, c.Shown ? tip : "") << c.Name << " slot " << k;
    }
  }
}

TEST_F(SkillPictures, WhichPictureASlotShows) {
  World& w = W();
  const FieldScene scene = Horizontal(kVisitorBoxes);
  const int quarterback = S(1).OffenseLineups[3][6];
  WriteBytes(folder_.Path() + "qb.jpg", 51);
  S(1).PlayerExtras[quarterback].PhotoFile = "qb.jpg";
  // The photo where there is one; a stock picture of the group for the others.
  SkillPictureView v = Show(scene);
  EXPECT_EQ(v.SkillImage[6].Picture, folder_.Path() + "qb.jpg");
  EXPECT_EQ(v.SkillImage[6].Caption, "");
  EXPECT_EQ(v.SkillImage[3].Picture, "");
  EXPECT_EQ(v.SkillImage[3].Caption, "WrImage") << "a receiver's stand-in";
  EXPECT_TRUE(v.SkillImage[3].Visible);
  // Without stock pictures a slot without a photo stays empty.
  w.program.BBsetup.DisplayGenericPhoto = 0;
  v = Show(scene);
  EXPECT_TRUE(v.SkillImage[6].Visible);
  EXPECT_FALSE(v.SkillImage[3].Visible);
  EXPECT_EQ(v.SkillImage[3].Caption, "");
  // The offence's uniform, loaded and asked for, in every slot.
  uniforms_.HiddenUniform[1].Visible = true;
  uniforms_.HiddenUniform[1].Picture = "/u/visitors.gif";
  w.program.BBsetup.UniformInsteadOfPhoto = 1;
  v = Show(scene);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_TRUE(v.SkillImage[k].Visible) << k;
    EXPECT_EQ(v.SkillImage[k].Picture, "/u/visitors.gif") << k;
  }
  // Not loaded for the offence: the photo again.
  uniforms_.HiddenUniform[1].Visible = false;
  v = Show(scene);
  EXPECT_EQ(v.SkillImage[6].Picture, folder_.Path() + "qb.jpg");
}

TEST_F(SkillPictures, PlayerPhotoRule) {
  struct Case {
    const char* Name;
    std::size_t Bytes;  // 0: no file
    bool Shown;
  };
  for (const Case& c : {Case{"smith.jpg", 51, true}, Case{"smith.jpg", 50, false}, Case{"smith.JPEG", 60, true},
                        Case{"smith_.jpg", 60, false}, Case{"smith_.jpeg", 60, false}, Case{"smith.png", 60, false},
                        Case{"gone.jpg", 0, false}, Case{"../smith.jpg", 60, false}}) {
    test::TempFolder folder;
    W().program.PlayerPhotoFolder = folder.Sub("photos");
    if (c.Bytes > 0) WriteBytes(folder.Path() + "photos/" + c.Name, c.Bytes);
    if (c.Bytes > 0 && std::string(c.Name).starts_with("../")) WriteBytes(folder.Path() + "smith.jpg", c.Bytes);
    const int player = S(1).OffenseLineups[3][1];
    S(1).PlayerExtras[player].PhotoFile = c.Name;
    EXPECT_EQ(!PlayerPhotoPath(W(), 1, player).empty(), c.Shown) << c.Name << " " << c.Bytes;
  }
}

TEST_F(SkillPictures, UniformPictures) {
  struct Case {
    const char* Name;
    std::size_t Bytes;
    bool Loaded;
  };
  const std::string folder = W().program.UniformsFolder;
  for (const Case& c : {Case{"ab.gif", 50, true}, Case{"ab.gif", 49, false}, Case{"a.gif", 60, false},
                        Case{"road.JPEG", 60, true}, Case{"road.wmf", 60, true}, Case{"road.png", 60, false},
                        Case{"gone.jpg", 0, false}}) {
    if (c.Bytes > 0) WriteBytes(folder + c.Name, c.Bytes);
    Plan(1).RoadUniformFile = c.Name;
    Plan(2).HomeUniformFile = "";
    HiddenUniformView v;
    DisplayHiddenGameUniforms(W(), v);
    EXPECT_EQ(v.HiddenUniform[1].Visible, c.Loaded) << c.Name << " " << c.Bytes;
    EXPECT_EQ(v.HiddenUniform[1].Picture, c.Loaded ? folder + c.Name : "") << c.Name;
    EXPECT_FALSE(v.HiddenUniform[2].Visible);
    EXPECT_EQ(W().display.HiddenUniformsShown, 1);
  }
  EXPECT_FALSE(std::ifstream(folder + "gone.jpg").good()) << "probing a uniform creates no file";
}

TEST_F(SkillPictures, TheWindowLoadsTheUniformsOnceAGame) {
  World& w = W();
  const std::string folder = w.program.UniformsFolder;
  WriteBytes(folder + "home.gif", 80);
  WriteBytes(folder + "other.gif", 80);
  Plan(2).HomeUniformFile = "home.gif";
  EXPECT_EQ(w.display.HiddenUniformsShown, 0) << "the game's preparation clears the mark";
  GameForm form(w);
  form.Form_Load();
  form.RefreshGameScreen();
  EXPECT_EQ(form.Uniforms.HiddenUniform[2].Picture, folder + "home.gif");
  Plan(2).HomeUniformFile = "other.gif";
  form.RefreshGameScreen();
  EXPECT_EQ(form.Uniforms.HiddenUniform[2].Picture, folder + "home.gif") << "a change waits for the next game";
}

// At the kicks the field hides the pictures: the scene of a kick says so and none shows.
TEST_F(SkillPictures, TheKicksHideThePictures) {
  FieldScene scene = Horizontal(kVisitorBoxes);
  for (const bool hidden : {false, true}) {
    scene.SkillImagesHidden = hidden;
    const SkillPictureView v = Show(scene);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(v.SkillImage[k].Visible, !hidden) << "slot " << k << " hidden " << hidden;
  }
  // Which snaps are kicks, for each field.
  struct Case {
    const char* Situation;
    bool Vertical;
    bool Horizontal;
  };
  for (const Case& c : {Case{"OFFENSE", false, false}, Case{"PUNT", true, true}, Case{"PUNTRETURN", true, true},
                        Case{"KICKOFF", true, true}, Case{"KICKRETURN", true, true}, Case{"FIELDGOAL", true, true},
                        Case{"FIELDGOALRETURN", true, true}, Case{"EXTRAPOINT", false, true},
                        Case{"PUNTDEFENSE", false, true}, Case{"DEFENSE", false, false}}) {
    W().game.GameSituation = c.Situation;
    EXPECT_EQ(ComputeHorizontalField(W(), FieldFrame{}).SkillImagesHidden, c.Horizontal) << c.Situation;
    W().program.BBsetup.FieldLayout = 1;
    EXPECT_EQ(ComputeVerticalField(W(), FieldFrame{}).SkillImagesHidden, c.Vertical) << c.Situation;
    W().program.BBsetup.FieldLayout = 0;
  }
}

// The moving field of the play's animation shows no skill-player pictures.
TEST_F(SkillPictures, TheAnimationHidesThePictures) {
  GameForm form(W());
  form.Form_Load();
  form.DisplayFieldPlayers();
  bool any = false;
  for (int k = 1; k <= 6; ++k) any = any || form.Skill.SkillImage[k].Visible;
  ASSERT_TRUE(any) << "the pictures show before the snap";
  form.AnimationBegin(form.Field);
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(form.Skill.SkillImage[k].Visible) << "slot " << k;
}

}  // namespace
}  // namespace tf
