#pragma once
// The league rules window (RULESMENU): nine pages that edit the league's rules record in
// memory, "&Save Changes" that validates, copies and writes it, and "&Cancel" that reads it
// back from its file. Some controls write their field the moment they change; the others are
// copied by the save. The era rules of the season-year box and the "Default Rules" button, the
// penalty page, the injury interlocks, alternate reality and the usage page live here too.

#include <string>

#include "game/settings/SettingsForm.h"

namespace tf {

class RulesMenuForm final : public SettingsForm {
 public:
  explicit RulesMenuForm(World& w);

  // Builds the controls, fills the lists that do not depend on the league, creates the
  // formation boxes, selects the first page and sizes the window to the screen.
  void Form_Load();
  // Every showing: shows the rules record (read again with LoadRules) in the controls.
  void Form_Activate();
  void Command2_Click();  // "&Save Changes"
  void Command1_Click();  // "&Cancel"

  // Window state.
  int YearTextFilling = 0;
  int InjuryChecksFilling = 0;
  int TeamRowCount = 0;
  std::vector<int> TeamRowNumbers;  // [row 0..]: the team of each row of both team lists
  int PlayedGames = 0;              // counted from SCORES at each showing

  // Names of the control arrays' elements.
  static std::string Indexed(const std::string& name, int index) { return name + "(" + std::to_string(index) + ")"; }

 private:
  void BuildPages();
  void BuildBasicRules();
  void BuildStructure();
  void BuildUsage();
  void BuildInjuries();
  void BuildFatigueMeter();
  void BuildPenalties();
  void BuildFormations();
  void BuildQuickPlay();
  void BuildDisplay();
  void FillLoadLists();
  void FillShowingLists();
  void InstallHandlers();

  void EraRoutine();
  void DefaultRules();
  void DisplayPenaltyRules();
  void AlternateRealityClick();
  void ShowAlternateRealityState();
  void SeasonUsageDependency();
  void HideRealStatsClick();
  void DefaultUsagePenalties();
  void PreSetActivesClick();
  void InjuryWarning(bool withMessage);
  void RebuildTeamLists();
  void TeamListClick(const std::string& list, bool favourites);
  void SetAllTeams(bool favourites, int value);
  void FillTeamList(const std::string& list, bool favourites);
  void LogoFileClick();
  void AssignLogo();
  void DeleteLogo();
  void ShowEraRules();
  void CopySaveControls();
};

// The photo height factor of a photo-proportion entry; false for an index outside the list.
bool PhotoHeightFactorOf(int index, double& factor);

}  // namespace tf
