// The field's look: the field picture by layout, surface, era and weather, the home team's own
// pictures in its place and their fall-back, the home logo at midfield, and the boxes' fonts.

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

constexpr int kHome = 7;
constexpr int kPark = 5;

using test::WriteBytes;

class FieldPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = std::make_unique<World>();
    w_->program.StadiumsFolder = stadiums_.Path();
    w_->program.TeamLogoFolder = logos_.Path();
    w_->sides[2].SideTeamNumber = kHome;
    w_->game.GameParkNumber = kPark;
    // Every built-in picture but the modern horizontal turf field's, each larger than 250 bytes.
    for (const char* name :
         {"VerticalDome.jpg", "VerticalDome2.jpg", "VerticalTurf.jpg", "VerticalTurf-snow.jpg", "VerticalTurf2.jpg",
          "VerticalTurf2-snow.jpg", "VerticalGrass.jpg", "VerticalGrass-snow.jpg", "VerticalGrass2-rain.jpg",
          "hDome.jpg", "hDome2.jpg", "hTurf-snow.jpg", "hTurf2.jpg", "hTurf2-snow.jpg", "hGrass.jpg",
          "hGrass-rain.jpg", "hGrass-snow.jpg"}) {
      WriteBytes(stadiums_.Path() + name, 251);
    }
    WriteBytes(stadiums_.Path() + "OwnField.jpg", 251);
    WriteBytes(stadiums_.Path() + "OwnRainy.jpg", 251);
    WriteBytes(stadiums_.Path() + "BlankOne.jpg", 250);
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
    w.program.Parks[kPark].ParkSurface = static_cast<std::uint8_t>(c.Surface);
    w.league.TeamHeaders[kHome].SeasonYear = static_cast<std::int16_t>(c.Year);
    w.game.RainLevel = c.Rain;
    w.game.SnowLevel = c.Snow;
    for (int k = 1; k <= 3; ++k) {
      w.league.GamePlans[kHome].VerticalFieldFiles[k] = "";
      w.league.TeamMisc[kHome].HorizontalFieldFiles[k] = "";
    }
    auto& own = c.Vertical ? w.league.GamePlans[kHome].VerticalFieldFiles : w.league.TeamMisc[kHome].HorizontalFieldFiles;
    own[1] = c.OwnDry;
    own[2] = c.OwnRain;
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
  const Case cases[] = {
      {"chosen on the horizontal field", false, 1, 50, "N", true},
      {"not chosen", false, 0, 50, "N", false},
      {"the vertical field has none", true, 1, 50, "N", false},
      {"a logo file of 49 bytes", false, 1, 49, "N", false},
      {"after the game the field keeps what it shows", false, 1, 50, "Y", false},
  };
  World& w = *w_;
  w.program.Parks[kPark].ParkSurface = 3;
  w.league.TeamHeaders[kHome].SeasonYear = 2010;
  w.league.TeamMisc[kHome].LogoFile = "HomeLogo.jpg";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteBytes(logos_.Path() + "HomeLogo.jpg", c.LogoBytes);
    w.program.BBsetup.MidfieldLogo = static_cast<std::uint8_t>(c.MidfieldLogo);
    w.game.GameOverFlag = c.GameOver;
    FieldScene scene;
    scene.Vertical = c.Vertical;
    scene.Width = 13440;
    scene.Height = 4500;
    scene.Items.resize(2);
    scene.Items[0].Kind = "yardline";
    scene.Items[1].Kind = "olab";
    AddFieldPictures(w, scene, 12000);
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
  const Case cases[] = {
      {"horizontal, 11175 twips high", false, 11175, 10},
      {"horizontal, lower", false, 9000, 10},
      {"horizontal, twice as high", false, 22350, 12.5},
      {"horizontal, 12000 twips high", false, 12000, 10 * (3 + 12000.0 / 11175) / 4},
      {"vertical, twice as high", true, 22350, 8.75},
  };
  auto w = std::make_unique<World>();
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
    EXPECT_DOUBLE_EQ(scene.Find("ostat")->FontSize, c.Caption + 1);
    EXPECT_DOUBLE_EQ(scene.Find("dstat")->FontSize, c.Caption + 1);
    EXPECT_DOUBLE_EQ(scene.Find("ball")->FontSize, 0);
  }
}

}  // namespace
}  // namespace tf
