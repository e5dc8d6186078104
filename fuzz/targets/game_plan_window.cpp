// A league's game plans through the game plan windows: team 2 loaded, its plan shown on every
// tab and in the offence spreadsheet and the quick defences, both halves of every other
// team's stored plan imported into it, and the team saved.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "lineupwindows/GamePlanWindow.h"
#include "lineupwindows/OffenseSpreadsheet.h"
#include "lineupwindows/QuickDefenseWindow.h"

namespace {

using tf::fuzz::FuzzFile;

void ShowEveryPart(tf::World& w) {
  tf::GamePlanForm plan(w);
  plan.Form_Load();
  plan.Form_Activate();
  for (int position = 0; position < static_cast<int>(plan.ImportTeams.size()); ++position) {
    plan.ImportOffenseList.ListIndex = position;
    plan.ImportOffenseList_Click();
    plan.ImportDefenseList.ListIndex = position;
    plan.ImportDefenseList_Click();
  }
  for (int tab = 0; tab <= 2; ++tab) {
    plan.CoachTab_Click(tab);
    for (int down = 0; down < 4; ++down) {
      plan.DownList.ListIndex = down;
      plan.DownList_Click();
    }
    plan.TimeList.ListIndex = 7;
    plan.ScoreList.ListIndex = 10;
    plan.ScoreList_Click();
    plan.FieldPositionList.ListIndex = 5;
    plan.FieldPositionList_Click();
  }
  for (int f = 0; f < 16; ++f) {
    plan.FreeSafetyPlatoon.ListIndex = f;
    plan.FreeSafetyPlatoon_Click();
  }
  tf::OffenseSpreadsheetForm sheet(w);
  sheet.Form_Activate();
  sheet.SaveCommand_Click();
  tf::QuickDefenseForm quick(w);
  quick.Form_Activate();
  for (int q = 0; q < tf::QuickDefenseForm::kQuickDefenses; ++q) {
    quick.CustomList.ListIndex = q;
    quick.CustomList_Click();
  }
}

const tf::fuzz::Target kGamePlanWindow{
    .Name = "game_plan_window",
    .Files = {{.Name = "FbGamePlan"}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::fuzz::OpenLeague(w);
          tf::fuzz::LoadTeamInto(w, 2, 1);
          ShowEveryPart(w);
          tf::fuzz::SaveTeamFrom(w, 2, 1);
        },
    .Answer = tf::MsgYes,
};

}  // namespace

TF_FUZZ_TARGET(kGamePlanWindow)
