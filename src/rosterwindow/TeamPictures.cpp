// The roster window's team pictures: the logo (shown twice), the two uniforms and the coach.
// A picture that cannot be shown is hidden; a missing logo gets one replacement by the team's
// built-in logo name per display. Names come from league data: only a bare file name is ever
// joined to its folder.

#include <filesystem>

#include "data/PictureChoice.h"
#include "rosterwindow/RosterForm.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {

namespace {

// The length of folder + name, or -1 when the name is not a bare file name or the file is missing.
long long PictureLength(const std::string& folder, const std::string& name) {
  if (name.empty() || !IsBareName(name)) return -1;
  std::error_code error;
  const auto size = std::filesystem::file_size(JoinPath(folder, name), error);
  return error ? -1 : static_cast<long long>(size);
}

bool EndsWithAny(const std::string& name, std::initializer_list<const char*> endings) {
  const std::string upper = UCase(name);
  for (std::string_view ending : endings)
    if (upper.size() >= ending.size() && upper.compare(upper.size() - ending.size(), ending.size(), ending) == 0) return true;
  return false;
}

}  // namespace

bool LogoUsable(const std::string& name, const std::string& city, long long length) {
  return EndsWithAny(name, {".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"}) && !Trim(city).empty() && length >= 50 &&
         name.size() >= 7;
}

bool UniformUsable(const std::string& name, long long length) {
  return EndsWithAny(name, {".JPG", "JPEG", ".GIF", ".BMP", ".WMF"}) && length >= 50 && name.size() >= 6;
}

bool CoachUsable(const std::string& name, long long length) { return name.size() >= 9 && length > 100; }

void RosterForm::DisplayTeamLogo() {
  World& world = w;
  Side& s = world.sides[world.scratch.LoopSide];
  const int team = s.SideTeamNumber;
  if (team < 1 || team > kTransferSlot) return;
  for (;;) {
    LogoImage.Picture.clear();
    const std::string name = Trim(world.league.TeamMisc[team].LogoFile.Get());
    const std::string folder = world.program.TeamLogoFolder;
    const long long length = PictureLength(folder, name);
    const bool usable = LogoUsable(name, s.SideTeamHeader.City.Get(), length);
    const std::string path = JoinPath(folder, name);
    LogoImage.Visible = usable && world.services.Pictures && world.services.Pictures->CanShow(path);
    if (LogoImage.Visible) LogoImage.Picture = path;
    if (LogoImage.Visible) break;
    world.scratch.LogoRepairMode = 1;
    ++LogoRetryCount;
    if (name == "None.jpg" || LogoRetryCount >= 2) break;
    ChooseFieldPicture(world);
  }
  world.scratch.LogoRepairMode = 0;
  LogoImage2.Visible = LogoImage.Visible;
  LogoImage2.Picture = LogoImage.Picture;
}

void RosterForm::DisplayUniformImage(int i) {
  World& world = w;
  if (i < 1 || i > 2) return;
  const int team = world.sides[world.scratch.LoopSide].SideTeamNumber;
  if (team < 1 || team > kTransferSlot) return;
  const GamePlanRecord& plan = world.league.GamePlans[team];
  Control& image = UniformImage[static_cast<std::size_t>(i)];
  image.Visible = false;
  image.Picture.clear();
  const std::string name = Trim((i == 1 ? plan.RoadUniformFile : plan.HomeUniformFile).Get());
  const std::string path = JoinPath(world.program.UniformsFolder, name);
  if (UniformUsable(name, PictureLength(world.program.UniformsFolder, name)) && world.services.Pictures &&
      world.services.Pictures->CanShow(path)) {
    image.Picture = path;
    image.Visible = true;
  }
}

void RosterForm::DisplayCoachImage() {
  World& world = w;
  const int team = world.sides[world.scratch.LoopSide].SideTeamNumber;
  if (team < 1 || team > kTransferSlot) return;
  const std::string name = Trim(world.league.GamePlans[team].CoachPhotoFile.Get());
  CoachImage.Visible = false;
  CoachImage.ToolTip = " Coach Image Format: " + name;
  CoachImage.Picture.clear();
  const std::string path = JoinPath(world.program.PlayerPhotoFolder, name);
  if (CoachUsable(name, PictureLength(world.program.PlayerPhotoFolder, name)) && world.services.Pictures &&
      world.services.Pictures->CanShow(path)) {
    CoachImage.Picture = path;
    CoachImage.Visible = true;
  }
}

}  // namespace tf
