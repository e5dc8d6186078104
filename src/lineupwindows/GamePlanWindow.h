#pragma once
// The computer game plan window: every setting of one team's game plan that the computer
// coach reads for a down and distance, a field position, a time-and-score situation, fourth
// downs and special teams, on three tabs (Offense, Defense, Misc). A choice is written into
// the plan of the team on side LoopSide the moment it is made; the plan reaches the league
// file when the team is saved. Showing a value never counts as a choice: a refresh writes
// only the corrections of damaged values named with each control.
//
// The window is made once and only hidden afterwards, so its tab and situation stay as the
// user left them.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

// A scroll bar from 0 to 100 and a check box: the value shown.
struct ValueControl : Control {
  int Value = 0;
};

class GamePlanForm {
 public:
  enum Tab : int { OffenseTab = 0, DefenseTab = 1, MiscTab = 2 };
  static constexpr int kOffOptions = 8;
  static constexpr int kDefOptions = 19;

  explicit GamePlanForm(World& w);

  // The first showing: the lists filled once, "Offense" and "9 to 11 yards" chosen.
  void Form_Load();
  // Every showing: the team label, the Computer GM check, the tab's frames, the formation
  // lists, the values and the import lists.
  void Form_Activate();
  void CoachTab_Click(int tab);
  void DisplayGamePlan();
  void SetPlatoonLists();

  // ---- situation choice
  void DownList_Click() { DisplayGamePlan(); }
  void ToGoList_Click() { DisplayGamePlan(); }

  // ---- Offense tab (each reads the control's ListIndex or Value first)
  void OffOption_Click(int n);
  void IformationList_Click();
  void ShotGunHumanCoachCheck_Click();
  void OffPlatoonList_Click(int i);  // 1..5
  void OffRunScroll_Change();
  void OffRunPrefScroll_Change(int k);   // 0..3
  void OffPassPrefScroll_Change(int k);  // 0..5
  void DefaultRbsetList_Click();
  void FullHouseBackfieldList_Click();
  void NextGameOffenseRunList_Click();
  void LockShotgunCheck_Click();
  void Command3_Click();  // global run% +
  void Command2_Click();  // global run% -
  void HigherRunCommand_Click(int k);
  void LowerRunCommand_Click(int k);
  void HigherPassCommand_Click(int k);
  void LowerPassCommand_Click(int k);
  void DefaultAllOffenseOption_Click();
  void Command4_Click();  // Default Offense
  void Command6_Click();  // Offense Spreadsheet

  // ---- Defense tab
  void DefOption_Click(int n);
  void DefPrefScroll_Change(int k);  // 0..4
  void DefPlatoonList_Click(int i);  // 1..5
  void GoallineList_Click();
  void NextGameDefenseRunList_Click();
  void CoverTightEndWithCbRatingMinimumList_Click();
  void CoverTightEndWithCbAverageMinimumList_Click();
  void RankCoverList_Click();
  void ApplyOverrideToHumanCoachCheck_Click();
  void MiddleGuardCheck_Click();
  void OffenseFormationOverrideList_Click();
  void DefenseFormationOverrideList_Click();
  void HigherDefCommand_Click(int k);
  void LowerDefCommand_Click(int k);
  void DefaultAllDefenseOption_Click();
  void SetQuickDefenseCommand_Click();
  void MGlabel_Click();
  void Command5_Click();  // Default Defense
  void FreeSafetyPlatoon_Click();
  void FreeSafetySlot_Click();

  // ---- Misc tab and the situational adjustments
  void FourthDownToGoList_Click() { DisplayGamePlan(); }
  void FourthDownFieldPositionList_Click() { DisplayGamePlan(); }
  void FourthDownList_Click();
  void DefaultFourthDownCommand_Click();
  // Special teams: 0 onside kick, 1 sideline punt, 2 end-zone kick returns, 3 block punts,
  // 4 long field goals, 5 deep punt returners, 6 punt on early downs.
  void SpecialTeamsList_Click(int n);
  void FieldPositionList_Click();
  void FieldPositionAdjustmentList_Click();
  void TimeList_Click();
  void ScoreList_Click();
  void SpecialAdjustmentList_Click();
  void SpecialPlatoonList_Click();

  // ---- buttons outside the tabs and the plan imports
  void GeneralManagerCheck_Click();
  void Command1_Click() { Visible = false; }  // Save: hides the window
  void ImportOffenseList_Click();
  void ImportDefenseList_Click();
  // The "Coach" menu (GamePlanCoachFiles.cpp): "Export" saves the team and writes its coach
  // file, "Import" reads a coach file of this team; both only outside a game.
  void CoachExportMenu_Click();
  void CoachImportMenu_Click();

  std::string Caption = "Computer Game Plan";
  // The window's own design size (twips), the proportions its layout keeps on any screen.
  static constexpr double kDesignWidth = 22500, kDesignHeight = 12900;
  double Width = kDesignWidth, Height = kDesignHeight;
  // Sizes the window for the screen: 0.99 of the width its proportions give, at most 0.95 of
  // the screen's width (run once, when the window is made).
  void ResizeDeDizav2007();
  int CoachTab = OffenseTab;
  std::array<std::string, 3> TabCaptions = {"Offense", "Defense", "Misc"};
  Control OffenseFrame, DefenseFrame, SpecialFrame, DownAndDistanceFrame, SpecialSituationFrame;
  Control Frame1, OffensiveOptionsFrame, DefensiveOptionsFrame, RushingPreferencesFrame, PassingPreferencesFrame,
      StandardOffenseFrame, ImportantNoteLabel, TeamButton;
  // The box behind the team's name: its border in the team's first colour, its fill the second.
  Control TeamLabelShape;
  std::string TeamButtonFont;  // the team's font, or empty for the window's own
  // The program folder's texture as the window's background, where one is there to show.
  std::string BackgroundPicture;
  ListControl DownList, ToGoList;
  std::array<std::string, 7> ToGoBucketLabels;

  ValueControl OffRunScroll;
  Control OffRunLabel;
  std::array<ListControl, 6> OffPlatoonList;  // 1..5
  std::array<ValueControl, 4> OffRunPrefScroll;
  std::array<ValueControl, 6> OffPassPrefScroll;
  std::array<Control, 4> RunPreLabel;
  std::array<Control, 6> PassPreLabel;
  // ShotgunList, PlayactionList, RuncounterList, RunWeakList, ExtraPassBlockersList,
  // PistolList, HardCountList, QbOptionList.
  std::array<ListControl, kOffOptions> OffOption;
  ListControl IformationList, DefaultRbsetList, FullHouseBackfieldList, NextGameOffenseRunList, DefaultAllOffenseOption;
  ValueControl ShotGunHumanCoachCheck, LockShotgunCheck, ApplyOffensiveChangesToAllSituationsCheck;
  Control Command2, Command3, Command4, Command6;

  std::array<ValueControl, 5> DefPrefScroll;
  std::array<Control, 5> DefPreLabel;
  std::array<ListControl, 6> DefPlatoonList;  // 1..5
  std::array<ListControl, kDefOptions> DefOption;
  ListControl GoallineList, NextGameDefenseRunList, CoverTightEndWithCbRatingMinimumList,
      CoverTightEndWithCbAverageMinimumList, RankCoverList, OffenseFormationOverrideList, DefenseFormationOverrideList,
      FreeSafetyPlatoon, FreeSafetySlot, DefaultAllDefenseOption;
  ValueControl ApplyOverrideToHumanCoachCheck, MiddleGuardCheck, ApplyDefensiveChangesToAllSituationsCheck;
  Control Command5, SetQuickDefenseCommand;

  ListControl FourthDownFieldPositionList, FourthDownToGoList, FourthDownList;
  // OnsideKickList, SidelinePuntList, EndZoneKickReturnList, BlockPuntsList,
  // AttemptLongFieldGoalsList, DeepPuntReturnersList, PuntOnEarlyDownsList.
  std::array<ListControl, 7> SpecialTeamsList;
  ListControl FieldPositionList, FieldPositionAdjustmentList, TimeList, ScoreList, SpecialAdjustmentList,
      SpecialPlatoonList;

  ValueControl GeneralManagerCheck;
  ListControl ImportOffenseList, ImportDefenseList;
  std::vector<int> ImportTeams;  // list position -> team number, both import lists
  bool ExportImportEnabled = true;
  bool Visible = true;
  // The pointer: the hourglass while the window is made and while a refresh fills it.
  bool Hourglass = false;

  // The windows this one opens: the quick defences and the offence spreadsheet.
  std::function<void()> ShowQuickDefense, ShowOffenseSpreadsheet;
  // The export-coach window, which leaves its choice in CoachExportFolder; without it the
  // export cannot be used.
  std::function<void()> ShowExportOneCoach;

  // The labels of the option lists (fixed by the window's design).
  static const std::array<const char*, kOffOptions> kOffOptionLabels;
  static const std::array<const char*, kDefOptions> kDefOptionLabels;
  static const std::array<const char*, 7> kSpecialTeamsLabels;

 private:
  GamePlanRecord& Plan();
  int PlanTeam() const;
  int SeasonYear() const;
  std::string OffenseLabel(int k) const;
  std::string DefenseLabel(int k) const;
  void ShowTabFrames();
  void FillAdjustmentLists();
  void ShowOffense();
  void ShowDefense();
  void ShowMisc();
  void ShowPlanWide();
  bool Ask(const std::string& question);
  void ImportHalf(bool offense, int position);

  World& w_;
  int freeSafetyFormation_ = 0;
};

}  // namespace tf
