// A coach file as a league member sends one, received into the league folder and imported
// through the Import Coaches window's "Import All": the file's checks, the team loaded, its
// plan and players changed, the team saved and the imported file deleted.

#include <cstring>

#include "FuzzSandbox.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "exchange/CoachFile.h"
#include "exchange/CoachImport.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::LeagueKind;
using tf::fuzz::Place;

// Team 2's stored plan as a coach file: with no settings, and with every special-teams role
// and a few lineup slots named.
std::vector<std::vector<std::uint8_t>> CoachSeeds() {
  const std::vector<std::uint8_t> plans =
      tf::fuzz::Sandbox::Get().RestingContent(LeagueKind::Current, Place::League, "FbGamePlan");
  tf::CoachFile file;
  if (plans.size() >= 10000 + sizeof file.Plan) std::memcpy(&file.Plan, plans.data() + 10000, sizeof file.Plan);
  file.Plan.TeamNumberStamp = 2;
  file.Plan.CoachExportEdition = tf::kCoachFileEdition;
  std::vector<std::vector<std::uint8_t>> seeds{tf::CoachFileBytes(file)};
  tf::CoachFileSettingsRecord& s = file.Settings;
  s.Punter = 24;
  s.FieldGoalKicker = s.KickoffKicker = s.ExtraPointKicker = 23;
  s.KickReturners[1] = s.PuntReturner1 = 27;
  s.LongSnapper = 31;
  s.Holder = 24;
  s.StCoverage[1] = 30;
  for (int p = 1; p <= 11; ++p) s.OffenseSlots[1][p] = s.DefenseSlots[1][p + 11] = p;
  s.FlexOffense[1] = 3;
  s.RankCover = 9;
  seeds.push_back(tf::CoachFileBytes(file));
  return seeds;
}

const tf::fuzz::Target kCoachFile{
    .Name = "coach_file",
    .Files = {{.Name = "Fuzzed.coa"}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::fuzz::OpenLeague(w);
          tf::ImportCoachesForm form(w);
          form.Form_Load();
          form.Form_Activate();
          form.Command1_Click();
        },
    .MoreSeeds = CoachSeeds,
};

}  // namespace

TF_FUZZ_TARGET(kCoachFile)
