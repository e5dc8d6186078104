// The Now Playing panel's pictures: each side's team logo and uniform, and the photo of the
// quarterback of the side with the ball. A picture that is missing, too short or of another
// kind is not shown; the quarterback then shows the stock picture. Only bare file names inside
// their folders are looked at.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "season/ScheduledGames.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Smallest picture file, in bytes, the panel shows.
constexpr std::uint64_t kSmallestPicture = 50;

bool EndsInOneOf(const std::string& name, std::initializer_list<std::string_view> endings) {
  const std::string upper = UCase(name);
  for (std::string_view ending : endings)
    if (upper.ends_with(ending)) return true;
  return false;
}

// The file of a logo or uniform picture: a trimmed name of at least 6 characters of one of the
// kinds shown, an existing file inside the folder of at least 50 bytes; empty otherwise.
std::string TeamPicture(const std::string& folder, const std::string& stored) {
  const std::string name = Trim(stored);
  if (name.size() < 6 || !EndsInOneOf(name, {".JPG", ".BMP", ".GIF", ".WMF", "JPEG"})) return {};
  const std::optional<std::string> path = BareNameInside(WithTrailingSep(folder), name);
  if (!path || !FileExists(*path) || FileLengthOrZero(*path) < kSmallestPicture) return {};
  return *path;
}

}  // namespace

void ScheduledGamesForm::DisplayNowPlayingLogo() {
  const int side = w_.scratch.LoopSide;
  const int team = w_.scratch.TeamNumber;
  Control& image = TeamImage[side];
  image.Picture = team >= 1 && team <= kTransferSlot
                      ? TeamPicture(w_.program.TeamLogoFolder, w_.league.TeamMisc[team].LogoFile.Get())
                      : std::string();
  image.Visible = !image.Picture.empty();
}

void ScheduledGamesForm::DisplayNowPlayingUniform() {
  const int side = w_.scratch.LoopSide;
  const int team = w_.scratch.TeamNumber;
  Control& image = UniformImage[side];
  image.Visible = false;
  image.Picture.clear();
  if (team < 1 || team > kTransferSlot) return;
  const GamePlanRecord& plan = w_.league.GamePlans[team];
  image.Picture = TeamPicture(w_.program.UniformsFolder, side == 1 ? plan.RoadUniformFile.Get() : plan.HomeUniformFile.Get());
  image.Visible = !image.Picture.empty();
}

void ScheduledGamesForm::DisplayNowPlayingQbPhoto() {
  const int side = w_.scratch.LoopSide;
  const int player = w_.scratch.PlayerIndex;
  Control& image = QbImage[side];
  image.Visible = false;
  image.Picture.clear();
  if (player >= 1 && player <= kPlayersPerTeam) {
    const std::string name = Trim(w_.sides[side].PlayerExtras[player].PhotoFile.Get());
    const std::optional<std::string> path =
        EndsInOneOf(name, {".BMP", ".GIF", ".JPG", "JPEG"}) ? BareNameInside(WithTrailingSep(w_.program.PlayerPhotoFolder), name)
                                                             : std::nullopt;
    if (path && FileExists(*path) && FileLengthOrZero(*path) > kSmallestPicture) image.Picture = *path;
  }
  // The stock quarterback: shown with no file of its own.
  image.Visible = true;
}

}  // namespace tf
