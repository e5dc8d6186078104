// The field's look: the field picture by layout, surface, era and weather, the home team's own
// pictures in its place and their fall-back, the home logo at midfield, the boxes' fonts and
// their sizes by weight.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "game/gamescreen/window/FieldPictures.h"
#include "game/gamescreen/window/FieldScene.h"
#include "model/World.h"
#include "SnapFixture.h"

namespace tf {
namespace {

// Checks the functions that turn the world's state into the look of the field.
// FieldBackgroundPicture chooses a file, AddFieldPictures puts it and the midfield logo into a
// FieldScene, and SetBoxCaptionFonts and SizeBoxesByWeight change items already in the scene. The
// picture cases need real files in temporary folders, because a file's presence and size decide
// the choice; the others need just a world. Rows of a table share one world, so each row writes
// the settings it depends on.
constexpr int kHome = 7;
// Differs from the team number, so a surface looked up under the team's index would miss the one
// set for this park.
constexpr int kPark = 5;

using test::WriteBytes;

class FieldPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = std::make_unique<World>();
    w_->program.StadiumsFolder = stadiums_.Path();
    w_->program.TeamLogoFolder = logos_.Path();
    // Side 2 is the home team; its number leads to the team's header, game plan and logo records.
    w_->sides[2].SideTeamNumber = kHome;
    w_->game.GameParkNumber = kPark;
    // Every built-in picture but the modern horizontal turf field's, each larger than 250 bytes.
    for (const char* name :
         {"VerticalDome.jpg", "VerticalDome2.jpg", "VerticalTurf.jpg", "VerticalTurf-snow.jpg", "VerticalTurf2.jpg",
          "VerticalTurf2-snow.jpg", "VerticalGrass.jpg", "VerticalGrass-snow.jpg", "VerticalGrass2-rain.jpg",
          "hDome.jpg", "hDome2.jpg", "hTurf-snow.jpg", "hTurf2.jpg", "hTurf2-snow.jpg", "hGrass.jpg",
          "hGrass-rain.jpg", "hGrass-snow.jpg"}) {
      // 251 bytes is the smallest size that counts as a picture here; a file of 250 is passed
      // over.
      WriteBytes(stadiums_.Path() + name, 251);
    }
    WriteBytes(stadiums_.Path() + "OwnField.jpg", 251);
    WriteBytes(stadiums_.Path() + "OwnRainy.jpg", 251);
    // Exactly at the limit, so the row that names it falls back to the built-in picture.
    WriteBytes(stadiums_.Path() + "BlankOne.jpg", 250);
    // Present and large enough, so its row can fail on the file's kind alone.
    WriteBytes(stadiums_.Path() + "OwnField.png", 251);
  }
  test::TempFolder stadiums_;
  test::TempFolder logos_;
  std::unique_ptr<World> w_;
};

TEST_F(FieldPictures, TheFieldPictureFollowsTheSurfaceTheEraAndTheWeather) {
  struct Case {
    const char* Name;
    bool Vertical;
    int Surface;  // 1 dome, 2 turf, 3 grass
    int Year;
    int Rain, Snow;
    const char* OwnDry;
    const char* OwnRain;
    const char* Picture;  // in the stadiums folder; empty: none
  };
  // The era changes in 2003. Rain has its own picture only on grass before that year: 2002 gives
  // hGrass-rain.jpg, 2003 plain hGrass.jpg. Snow counts in both eras and beats rain, except in a
  // dome. The team's own picture comes first, provided its name has at least 8 characters
  // ("Own.jpg" has 7) and the file passes the size and kind checks.
  const Case cases[] = {
      {"a rainy grass game before 2003", false, 3, 2002, 1, 0, "", "", "hGrass-rain.jpg"},
      {"the same game in 2003", false, 3, 2003, 1, 0, "", "", "hGrass.jpg"},
      {"snow in any year", false, 3, 2010, 0, 2, "", "", "hGrass-snow.jpg"},
      {"snow wins over rain", false, 3, 1990, 1, 1, "", "", "hGrass-snow.jpg"},
      {"a dome ignores the weather", false, 1, 2010, 0, 1, "", "", "hDome.jpg"},
      {"an old dome", false, 1, 2002, 1, 0, "", "", "hDome2.jpg"},
      {"old turf in the rain", false, 2, 1980, 1, 0, "", "", "hTurf2.jpg"},
      {"modern turf's picture missing", false, 2, 2003, 0, 0, "", "", ""},
      {"vertical old turf in snow", true, 2, 1980, 0, 1, "", "", "VerticalTurf2-snow.jpg"},
      {"vertical old grass in the rain", true, 3, 1980, 1, 0, "", "", "VerticalGrass2-rain.jpg"},
      {"vertical modern grass in the rain", true, 3, 2003, 1, 0, "", "", "VerticalGrass.jpg"},
      {"vertical modern dome", true, 1, 2003, 0, 0, "", "", "VerticalDome.jpg"},
      {"the team's own picture, 12 characters", true, 3, 2003, 0, 0, "OwnField.jpg", "", "OwnField.jpg"},
      {"a name of 7 characters is not the team's own", true, 3, 2003, 0, 0, "Own.jpg", "", "VerticalGrass.jpg"},
      {"the team's own picture of 250 bytes", true, 3, 2003, 0, 0, "BlankOne.jpg", "", "VerticalGrass.jpg"},
      {"the team's own picture missing", true, 3, 2003, 0, 0, "Nowhere1.jpg", "", "VerticalGrass.jpg"},
      {"the team's own picture not a kind shown", true, 3, 2003, 0, 0, "OwnField.png", "", "VerticalGrass.jpg"},
      {"the team's rain picture in the rain", true, 3, 2003, 1, 0, "OwnField.jpg", "OwnRainy.jpg", "OwnRainy.jpg"},
      {"the team's rain picture when dry", true, 3, 2003, 0, 0, "OwnField.jpg", "OwnRainy.jpg", "OwnField.jpg"},
      {"horizontal: the team record's own pictures", false, 3, 2003, 1, 0, "OwnField.jpg", "OwnRainy.jpg",
       "OwnRainy.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    World& w = *w_;
    // The surface belongs to the park, while the year that decides the era is read from the home
    // team's header.
    w.program.Parks[kPark].ParkSurface = static_cast<std::uint8_t>(c.Surface);
    w.league.TeamHeaders[kHome].SeasonYear = static_cast<std::int16_t>(c.Year);
    w.game.RainLevel = c.Rain;
    w.game.SnowLevel = c.Snow;
    // Clears both sets of names, or an own picture from an earlier row would win in a later one.
    for (int k = 1; k <= 3; ++k) {
      w.league.GamePlans[kHome].VerticalFieldFiles[k] = "";
      w.league.TeamMisc[kHome].HorizontalFieldFiles[k] = "";
    }
    // The two layouts keep the team's own pictures in different records: vertical in the game
    // plan, horizontal in the team's other data.
    auto& own = c.Vertical ? w.league.GamePlans[kHome].VerticalFieldFiles : w.league.TeamMisc[kHome].HorizontalFieldFiles;
    // Entry 1 is the dry picture, entry 2 the one for rain; with both set, the rain level decides.
    own[1] = c.OwnDry;
    own[2] = c.OwnRain;
    // No picture is an empty string, not the folder's path alone.
    const std::string expected = *c.Picture == '\0' ? std::string() : stadiums_.Path() + c.Picture;
    EXPECT_EQ(FieldBackgroundPicture(w, c.Vertical), expected);
  }
}

TEST_F(FieldPictures, TheHomeLogoStandsAtMidfieldWhenChosen) {
  struct Case {
    const char* Name;
    bool Vertical;
    int MidfieldLogo;
    std::size_t LogoBytes;
    const char* GameOver;
    bool Logo;
  };
  // The logo's limit is lower than the field picture's: 50 bytes is enough, 49 is not.
  const Case cases[] = {
      {"chosen on the horizontal field", false, 1, 50, "N", true},
      {"not chosen", false, 0, 50, "N", false},
      {"the vertical field has none", true, 1, 50, "N", false},
      {"a logo file of 49 bytes", false, 1, 49, "N", false},
      {"after the game the field keeps what it shows", false, 1, 50, "Y", false},
  };
  World& w = *w_;
  // Grass in 2010 without weather has a built-in picture in both layouts, so an empty background
  // below can come only from the game being over.
  w.program.Parks[kPark].ParkSurface = 3;
  w.league.TeamHeaders[kHome].SeasonYear = 2010;
  w.league.TeamMisc[kHome].LogoFile = "HomeLogo.jpg";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Written again for each row, so the size on disk is the one this row asks for.
    WriteBytes(logos_.Path() + "HomeLogo.jpg", c.LogoBytes);
    w.program.BBsetup.MidfieldLogo = static_cast<std::uint8_t>(c.MidfieldLogo);
    w.game.GameOverFlag = c.GameOver;
    FieldScene scene;
    scene.Vertical = c.Vertical;
    scene.Width = 13440;
    scene.Height = 4500;
    // A line and a box are placed in the scene to show where the logo goes: after the first and
    // before the second.
    scene.Items.resize(2);
    scene.Items[0].Kind = "yardline";
    scene.Items[1].Kind = "olab";
    AddFieldPictures(w, scene, 12000);
    // Points into the scene's item list. Adding items can move them, so it is not used after the
    // second pass below.
    const SceneItem* logo = scene.Find("midlogo");
    ASSERT_EQ(logo != nullptr, c.Logo);
    EXPECT_EQ(scene.BackgroundPicture.empty(), c.GameOver[0] == 'Y');
    if (!c.Logo) continue;
    // 0.09 of the window's height square, centred on the field, over the lines, under the boxes.
    EXPECT_EQ(logo->Width, 1080);
    EXPECT_EQ(logo->Height, 1080);
    EXPECT_EQ(logo->Left, 6180);
    EXPECT_EQ(logo->Top, 1710);
    EXPECT_EQ(logo->Text, logos_.Path() + "HomeLogo.jpg");
    EXPECT_EQ(scene.Items[1].Kind, "midlogo");
    // A second pass keeps one logo.
    AddFieldPictures(w, scene, 12000);
    EXPECT_EQ(scene.Items.size(), 3U);
  }
}

// The boxes' captions take the player font size of the field's layout, one point more, times
// the window's scale: 1 up to 11175 twips of height, 1.25 at twice that; the statistics lines
// one point larger; other items keep their own sizes.
TEST(FieldCaptionFonts, FollowThePlayerFontSizeAndTheWindowsHeight) {
  struct Case {
    const char* Name;
    bool Vertical;
    long WindowHeight;
    double Caption;
  };
  // The scale is (3 + height / 11175) / 4 and not below 1. At 22350 it is 5 / 4, so the horizontal
  // size 9 gives (9 + 1) * 1.25 = 12.5 and the vertical size 6 gives 7 * 1.25 = 8.75. A height of
  // 9000 stays at 1.
  const Case cases[] = {
      {"horizontal, 11175 twips high", false, 11175, 10},
      {"horizontal, lower", false, 9000, 10},
      {"horizontal, twice as high", false, 22350, 12.5},
      {"horizontal, 12000 twips high", false, 12000, 10 * (3 + 12000.0 / 11175) / 4},
      {"vertical, twice as high", true, 22350, 8.75},
  };
  auto w = std::make_unique<World>();
  // Entry 0 is the horizontal layout's size, entry 1 the vertical's.
  w->program.BBsetup.FieldFontSizes[0] = 9;
  w->program.BBsetup.FieldFontSizes[1] = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FieldScene scene;
    scene.Vertical = c.Vertical;
    for (const char* kind : {"olab", "dlab", "ostat", "dstat", "ball"}) {
      SceneItem item;
      item.Kind = kind;
      scene.Items.push_back(item);
    }
    SetBoxCaptionFonts(*w, scene, c.WindowHeight);
    EXPECT_DOUBLE_EQ(scene.Find("olab")->FontSize, c.Caption);
    EXPECT_DOUBLE_EQ(scene.Find("dlab")->FontSize, c.Caption);
    // The extra point is added after scaling: 12.5 + 1 = 13.5, not 11 * 1.25 = 13.75.
    EXPECT_DOUBLE_EQ(scene.Find("ostat")->FontSize, c.Caption + 1);
    EXPECT_DOUBLE_EQ(scene.Find("dstat")->FontSize, c.Caption + 1);
    // Zero is the item's untouched value: the ball gets no font size from this pass.
    EXPECT_DOUBLE_EQ(scene.Find("ball")->FontSize, 0);
  }
}

// On the horizontal field each side's box captions take its team's font when its plan asks for
// it and the machine has the font; the vertical field's faces are its own.
TEST(FieldCaptionFonts, TakeTheTeamsFontOnTheHorizontalField) {
  struct Case {
    const char* Name;
    bool Vertical;
    int Asks;              // the offence's plan: its font on the icons
    const char* Font;      // the offence's font
    const char* Offence;   // the offence's caption face
    const char* Defence;   // the defence's (its plan asks, "Times New Roman")
  };
  const Case cases[] = {
      {"asked and installed", false, 1, "Courier New  ", "Courier New", "Times New Roman"},
      {"not asked", false, 0, "Courier New", "", "Times New Roman"},
      {"not installed", false, 1, "Nowhere Sans", "", "Times New Roman"},
      {"the vertical field", true, 1, "Courier New", "", ""},
  };
  auto w = std::make_unique<World>();
  // The offence is side 2, team 4, and the defence side 1, team 3. The font must be found from
  // play to side to team number, as no two of these numbers agree.
  w->play.OffenseSide = 2;
  w->play.DefenseSide = 1;
  w->sides[1].SideTeamNumber = 3;
  w->sides[2].SideTeamNumber = 4;
  // The defence's plan is set once and keeps asking, so the offence's plan can be seen to affect
  // its own boxes alone.
  w->league.GamePlans[3].UseTeamFontForIcons = 1;
  w->league.GamePlans[3].TeamFontName = "Times New Roman";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    w->league.GamePlans[4].UseTeamFontForIcons = static_cast<std::uint8_t>(c.Asks);
    w->league.GamePlans[4].TeamFontName = c.Font;
    FieldScene scene;
    scene.Vertical = c.Vertical;
    scene.Items.emplace_back().Kind = "olab";
    scene.Items.emplace_back().Kind = "dlab";
    SetBoxCaptionFonts(*w, scene, 12000);
    // An empty name means no team font was set. The blanks after "Courier New" in the first row
    // must be gone here.
    EXPECT_EQ(scene.Find("olab")->FontName, c.Offence);
    EXPECT_EQ(scene.Find("dlab")->FontName, c.Defence);
  }
}

// "Player Size": a scrimmage down's boxes on the horizontal field grow with their player's
// weight, from the box's standard size of 300 x 240 twips.
TEST(FieldBoxSizes, GrowWithThePlayersWeightAtAScrimmageDown) {
  struct Case {
    const char* Name;
    bool Vertical;
    const char* Kind;
    int Slot;
    int Pounds;
    const char* Situation;
    int Setting;  // the layout's icon size: 0 standard, 1 by weight
    long Width, Height;
  };
  // The factor is the square root of weight / 220, held between 1 and 1.3, with 1.15 as the least
  // for linemen. 330 pounds gives 1.2247, so 300 x 240 becomes 367 x 294. 400 pounds would give
  // 1.348 and is cut to 1.3, or 390 x 312. Slot 7 is already a lineman and slot 6 is not.
  const Case cases[] = {
      {"a 330-pound lineman: the square root of 1.5", false, "olab", 9, 330, "OFFENSE", 1, 367, 294},
      {"a 400-pound defender: at most 1.3", false, "dlab", 2, 400, "DEFENSE", 1, 390, 312},
      {"a 200-pound defender: standard", false, "dlab", 2, 200, "OFFENSE", 1, 300, 240},
      {"a 200-pound lineman: 1.15", false, "olab", 8, 200, "OFFENSE", 1, 345, 276},
      {"the first lineman's slot", false, "olab", 7, 100, "DEFENSE", 1, 345, 276},
      {"a 200-pound back: standard", false, "olab", 6, 200, "OFFENSE", 1, 300, 240},
      {"a 520-pound entry counts as no weight", false, "dlab", 5, 520, "OFFENSE", 1, 300, 240},
      {"a kickoff: standard", false, "olab", 9, 330, "KICKOFF", 1, 300, 240},
      {"standard size chosen", false, "olab", 9, 330, "OFFENSE", 0, 300, 240},
      {"the vertical field keeps its sizes", true, "olab", 9, 330, "OFFENSE", 1, 300, 240},
  };
  auto w = std::make_unique<World>();
  PlayState& p = w->play;
  p.OffenseSide = 1;
  p.DefenseSide = 2;
  // The two formations differ, so a lineup read under the other side's formation would not find
  // the player set below.
  p.OffensiveFormation = 3;
  p.DefensiveFormation = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const bool offence = std::string(c.Kind) == "olab";
    Side& side = w->sides[offence ? 1 : 2];
    // The box carries just its slot; the weight is reached through the side's lineup and then this
    // player number.
    const int player = 20 + c.Slot;
    (offence ? side.OffenseLineups[3][c.Slot] : side.DefenseLineups[4][c.Slot]) = player;
    side.PlayerUsage[player].Weight = static_cast<std::int16_t>(c.Pounds);
    w->game.GameSituation = c.Situation;
    // The other layout's setting is 0, so the vertical row has weight sizing chosen for its own
    // layout and still keeps the standard size.
    w->program.BBsetup.PlayerIconSizeHorizontal = static_cast<std::uint8_t>(c.Vertical ? 0 : c.Setting);
    w->program.BBsetup.PlayerIconSizeVertical = static_cast<std::uint8_t>(c.Vertical ? c.Setting : 0);
    FieldScene scene;
    scene.Vertical = c.Vertical;
    SceneItem& box = scene.Items.emplace_back();
    box.Kind = c.Kind;
    box.Index = c.Slot;
    box.Left = 1000, box.Top = 2000;
    box.Width = 300, box.Height = 240;
    SizeBoxesByWeight(*w, scene);
    const SceneItem& sized = scene.Items[0];
    EXPECT_EQ(sized.Width, c.Width);
    EXPECT_EQ(sized.Height, c.Height);
    // The box grows to the right and downward; its top left corner stays where it was.
    EXPECT_EQ(sized.Left, 1000);
    EXPECT_EQ(sized.Top, 2000);
    // A box kept from the field shown is sized again from its standard size, not its own.
    SizeBoxesByWeight(*w, scene);
    EXPECT_EQ(scene.Items[0].Width, c.Width);
    EXPECT_EQ(scene.Items[0].Height, c.Height);
  }
}

}  // namespace
}  // namespace tf
