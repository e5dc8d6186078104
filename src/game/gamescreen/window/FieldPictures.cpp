// The field picture by layout, surface, era and weather, the home team's own pictures in its
// place, and the midfield logo.

#include "game/gamescreen/window/FieldPictures.h"

#include <algorithm>
#include <cmath>

#include "game/gamescreen/window/FieldScene.h"
#include "game/gamescreen/window/InGameDialogForms.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

struct WeatherPictures {
  const char* Dry;
  const char* Rain;
  const char* Snow;
};

// By layout (vertical, horizontal), surface (dome, turf, grass) and era (to 2002, later).
constexpr WeatherPictures kBuiltIn[2][3][2] = {
    {{{"VerticalDome2.jpg", "VerticalDome2.jpg", "VerticalDome2.jpg"},
      {"VerticalDome.jpg", "VerticalDome.jpg", "VerticalDome.jpg"}},
     {{"VerticalTurf2.jpg", "VerticalTurf2.jpg", "VerticalTurf2-snow.jpg"},
      {"VerticalTurf.jpg", "VerticalTurf.jpg", "VerticalTurf-snow.jpg"}},
     {{"VerticalGrass.jpg", "VerticalGrass2-rain.jpg", "VerticalGrass-snow.jpg"},
      {"VerticalGrass.jpg", "VerticalGrass.jpg", "VerticalGrass-snow.jpg"}}},
    {{{"hDome2.jpg", "hDome2.jpg", "hDome2.jpg"}, {"hDome.jpg", "hDome.jpg", "hDome.jpg"}},
     {{"hTurf2.jpg", "hTurf2.jpg", "hTurf2-snow.jpg"}, {"hTurf.jpg", "hTurf.jpg", "hTurf-snow.jpg"}},
     {{"hGrass.jpg", "hGrass-rain.jpg", "hGrass-snow.jpg"}, {"hGrass.jpg", "hGrass.jpg", "hGrass-snow.jpg"}}}};

constexpr int kLastOldFieldYear = 2002;
constexpr std::uint64_t kLargestBlankPicture = 250;

int HomeTeam(const World& w) { return w.sides[2].SideTeamNumber; }

// The path of a picture of the stadiums folder that can be shown, else empty: a bare name of at
// least 8 characters ending in ".BMP", ".JPG", "JPEG" or ".GIF", its file larger than 250 bytes.
std::string ShownStadiumPicture(const World& w, const std::string& name) {
  if (name.size() < 8 || !IsBareName(name)) return {};
  const std::string ending = UCase(std::string_view(name).substr(name.size() - 4));
  if (ending != ".BMP" && ending != ".JPG" && ending != "JPEG" && ending != ".GIF") return {};
  const std::string path = w.program.StadiumsFolder + name;
  if (FileLengthOrZero(path) <= kLargestBlankPicture || !w.services.Pictures->CanShow(path)) return {};
  return path;
}

}  // namespace

std::string FieldBackgroundPicture(const World& w, bool vertical) {
  const int team = HomeTeam(w);
  if (team < 1 || team > static_cast<int>(kTransferSlot)) return {};
  const long park = w.game.GameParkNumber;
  const int surface = park >= 1 && park <= kMaxParks ? w.program.Parks[static_cast<int>(park)].ParkSurface : 0;
  const int kind = surface == 1 ? 0 : surface == 2 ? 1 : 2;
  const bool modern = w.league.TeamHeaders[std::min(team, static_cast<int>(kMaxTeams))].SeasonYear > kLastOldFieldYear;
  const bool snow = w.game.SnowLevel > 0;
  const bool rain = w.game.RainLevel > 0;
  const WeatherPictures& row = kBuiltIn[vertical ? 0 : 1][kind][modern ? 1 : 0];
  const std::string builtIn = snow ? row.Snow : rain ? row.Rain : row.Dry;
  // The home team's own pictures, each taken when its name is longer than 7 characters: the
  // dry one, then with rain the rain one, then with snow the snow one.
  const auto& own = vertical ? w.league.GamePlans[team].VerticalFieldFiles : w.league.TeamMisc[team].HorizontalFieldFiles;
  std::string chosen = builtIn;
  for (int k = 1; k <= 3; ++k) {
    const bool applies = k == 1 || (k == 2 && rain) || (k == 3 && snow);
    const std::string name = Trim(own[k].Get());
    if (applies && name.size() > 7) chosen = name;
  }
  std::string path = ShownStadiumPicture(w, chosen);
  if (path.empty() && chosen != builtIn) path = ShownStadiumPicture(w, builtIn);
  return path;
}

void AddFieldPictures(const World& w, FieldScene& scene, long windowHeight) {
  if (w.game.GameOverFlag == "Y" || w.game.SkipGameDisplay == "Y") return;
  scene.BackgroundPicture = FieldBackgroundPicture(w, scene.Vertical);
  scene.Items.erase(std::remove_if(scene.Items.begin(), scene.Items.end(),
                                   [](const SceneItem& i) { return i.Kind == "midlogo"; }),
                    scene.Items.end());
  if (scene.Vertical || w.program.BBsetup.MidfieldLogo == 0) return;
  const int team = HomeTeam(w);
  if (team < 1 || team > static_cast<int>(kTransferSlot)) return;
  const std::string logo = UsableTeamLogo(w, w.league.TeamMisc[team].LogoFile.Get());
  if (logo.empty()) return;
  SceneItem item;
  item.Kind = "midlogo";
  item.Height = std::lround(0.09 * static_cast<double>(windowHeight));
  item.Width = item.Height;
  item.Left = std::lround((static_cast<double>(scene.Width) - static_cast<double>(item.Width)) / 2);
  item.Top = std::lround((static_cast<double>(scene.Height) - static_cast<double>(item.Height)) / 2);
  item.Text = logo;
  // Over the field's lines and end zones, under the ball, the markers and the boxes.
  const auto under = std::find_if(scene.Items.begin(), scene.Items.end(), [](const SceneItem& i) {
    return i.Kind != "endzone" && i.Kind != "endzonelabel" && i.Kind != "yardline";
  });
  scene.Items.insert(under, item);
}

}  // namespace tf
