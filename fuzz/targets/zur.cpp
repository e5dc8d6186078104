// A team reference mod file (".ZUR") as another user sends one, received into the league
// folder and opened in the Mod Tools window: shown (its colours, font and four pictures looked
// up in their folders), then assigned to team 2 (answered Yes), which loads and saves the team
// with whatever of it the file names and this computer holds.

#include <cstring>

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "teamadmin/ModFiles.h"

namespace {

using tf::fuzz::FuzzFile;

// A mod naming pictures as a user's would, and one naming paths that leave their folders.
std::vector<std::vector<std::uint8_t>> ModSeeds() {
  tf::ModRecord mod{};
  mod.City = "Fuzz City";
  mod.Nickname = "Fuzzers";
  mod.Abbreviation = "FUZ";
  mod.FirstYear = 1990;
  mod.LastYear = 2030;
  mod.AlsoKnownAs[1] = "FZC";
  mod.HomeForeColor = 0xFFFFFF;
  mod.TeamFont = "Arial";
  mod.LogoFile = "Fuzz.jpg";
  mod.RoadUniformFile = "Fuzz-road.jpg";
  mod.HomeUniformFile = "Fuzz-home.jpg";
  mod.CoachPhotoFile = "Coach.jpg";
  mod.FightSong = "Fight";
  for (long k = 1; k <= 3; ++k) {
    mod.HorizontalFieldFiles[k] = "h-Grass.jpg";
    mod.VerticalFieldFiles[k] = "v-Grass.jpg";
  }
  const auto bytes = [](const tf::ModRecord& m) {
    std::vector<std::uint8_t> b(sizeof m);
    std::memcpy(b.data(), &m, sizeof m);
    return b;
  };
  std::vector<std::vector<std::uint8_t>> seeds{bytes(mod)};
  mod.LogoFile = "../../FbRules";
  mod.CoachPhotoFile = "/etc/passwd";
  mod.FightSong = "..";
  mod.TeamFont = "No Such Face";
  seeds.push_back(bytes(mod));
  return seeds;
}

void Run(tf::World& w, const FuzzFile&) {
  tf::fuzz::OpenLeague(w);
  tf::ModToolsForm form(w);
  form.Form_Load();
  form.Form_Activate();
  for (std::size_t line = 0; line < form.ModFiles.Items.size(); ++line)
    if (form.ModFiles.Items[line] == "Fuzzed.ZUR") form.ModFiles.ListIndex = static_cast<int>(line);
  if (form.ModFiles.ListIndex < 0) return;
  form.ModFiles_Click();
  for (std::size_t row = 0; row < form.TeamListSlots.size(); ++row)
    form.TeamList.Selected[row] = form.TeamListSlots[row] == 2;
  form.TeamList_MouseUp();
  form.AssignToTeamCommand_Click();
}

const tf::fuzz::Target kZur{
    .Name = "zur",
    .Files = {{.Name = "Fuzzed.ZUR"}},
    .Run = Run,
    .Answer = tf::MsgYes,
    .MoreSeeds = ModSeeds,
};

}  // namespace

TF_FUZZ_TARGET(kZur)
