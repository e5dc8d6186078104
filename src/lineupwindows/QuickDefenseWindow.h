#pragma once
// The quick defences' set-up window: the twenty ready-made defensive calls of the team's game
// plan that the human defence picks during a game, each with its name, formation, coverage,
// double coverage, key runner, run support, line play and blitzers. Every choice is written
// into the plan of the team on side LoopSide at once; saving the team saves it.
//
// The blitz list's flags and the quick defence shown are the window's own: the window never
// touches the play being called, so opening it between snaps changes nothing of the game.

#include <array>
#include <string>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

class QuickDefenseForm {
 public:
  static constexpr int kQuickDefenses = 20;
  static constexpr int kBlitzRows = 9;

  explicit QuickDefenseForm(World& w);

  // Fills the formation list and the names afresh and shows the first quick defence.
  void Form_Activate();
  // CustomList.ListIndex has been chosen.
  void CustomList_Click();
  // Shows quick defence QuickDefenseIndex.
  void DisplayQuickDefense();
  // Rebuilds the blitz list for the formation shown.
  void SetQuickDefenseBlitzList();
  // The user clicked blitz list row `index` (from 0): its flag toggles and is stored.
  void BlitzList_Click(int index);
  void DefensePlatoonList_Click();
  void CoverageList_Click();
  // The check boxes' clicks store the value the skin put into the matching *Value field.
  void KeyRunnerCheck_Click();
  void Double1ReceiverCheck_Click();
  void Double2ReceiversCheck_Click();
  void RunSupportCheck_Click();
  void DefensiveLineList_Click();
  // DefenseNameText.Caption holds the typed name.
  void DefenseNameText_Change();
  void DefaultCommand_Click();
  void OkCommand_Click() { Visible = false; }

  std::string Caption = "Quick Defense Setup";
  ListControl CustomList, DefensePlatoonList, CoverageList, BlitzList, DefensiveLineList;
  // The rows of BlitzList shown selected.
  std::array<bool, kBlitzRows> BlitzSelected{};
  Control Frame1, DefenseNameText, DefenseNameLabel, FormationLabel, CoverageLabel, BlitzerLabel, LineLabel, NoteLabel;
  Control KeyRunnerCheck, Double1ReceiverCheck, Double2ReceiversCheck, RunSupportCheck;
  int KeyRunnerValue = 0, Double1Value = 0, Double2Value = 0, RunSupportValue = 0;
  Control DefaultCommand, OkCommand;
  int QuickDefenseIndex = 1;
  // Per blitz row: its flag and the roster slot of the player standing there.
  std::array<int, kBlitzRows + 1> BlitzerFlags{};
  std::array<int, kBlitzRows + 1> BlitzListPlayer{};
  bool Visible = true;

 private:
  GamePlanRecord& Plan();
  int Backs() const;
  // The enabling by the formation's defensive backs that a formation change and a refresh share.
  void EnableByBacks(bool uncheckKeyRunner);
  void ClearDoubles(bool disable);
  void ShowChecks();

  World& w_;
  int formation_ = 1;
  bool suppress_ = false;
};

}  // namespace tf
