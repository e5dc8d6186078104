#pragma once
// The player usage window: player by player of the roster window's list, when he is used (the
// down-and-distance situations on offense and defense, resting when tired, blowouts, crunch
// time, out of position, his preferred side, how often a back or tight end stays in to block
// or splits wide), his target workloads and whether he is active; and, read-only, his injury,
// contract, the formations he holds a lineup slot in and his depth-chart places. Every change
// is made at once in the side's records in memory.

#include <functional>
#include <string>
#include <vector>

#include "lineupwindows/RosterListing.h"
#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

class PlayerUsageForm {
 public:
  static constexpr double kDesignWidth = 15300;
  static constexpr double kDesignHeight = 8400;
  static constexpr long kBackColor = Rgb(0, 64, 0);
  static constexpr int kOffenseFormationLabels = 13;  // label elements 0..13
  static constexpr int kDefenseFormationLabels = 16;  // 0..16
  static constexpr int kOffenseDepthLabels = 7;       // 0..7
  static constexpr int kDefenseDepthLabels = 5;       // 0..5

  PlayerUsageForm(World& w, const RosterListing& listing);

  void Form_Load();
  void Form_Activate();
  void PlayerList_Click();
  // Shows PlayerIndex.
  void DisplayPlayer();
  void OffUsageCheck_Click(int index);
  void DefUsageCheck_Click(int index);
  void OffensePreferredSideList_Click();
  void DefensePreferredSideList_Click() {}  // the window shows the defensive side only
  void RbTePassBlockList_Click();
  void RbTeSplitWideList_Click();
  void RestWhenTiredCheck_Click();
  void BlowoutCheck_Click();
  void CrunchTimeCheck_Click();
  void PullWhenOutOfPositionCheck_Click();
  void ActiveCheck_Click();
  // Index 2 the season's box, 3 the game's.
  void RushText_Change(int index);
  void RecText_Change(int index);
  void Command1_Click() { Visible = false; }
  void SetAllRealUsageMenu_Click();
  void SetAllActiveMenu_Click();

  std::string Caption = "Player Usage";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  ListControl PlayerList;
  Control UsageOffenseFrame;
  Control UsageDefenseFrame;
  Control UsageStatusFrame;
  Control TargetFrame;
  Arr<CheckControl, 1, 5> OffUsageCheck{};
  Arr<CheckControl, 1, 5> DefUsageCheck{};
  ListControl OffensePreferredSideList;
  ListControl DefensePreferredSideList;
  Control PassBlockLabel;
  ListControl RbTePassBlockList;
  Control SplitWideLabel;
  ListControl RbTeSplitWideList;
  CheckControl RestWhenTiredCheck;
  CheckControl BlowoutCheck;
  CheckControl CrunchTimeCheck;
  CheckControl PullWhenOutOfPositionCheck;
  CheckControl ActiveCheck;
  Arr<Control, 2, 3> RushText{};
  Arr<Control, 2, 3> RecText{};
  Control PassText;
  Control CurrentInjuryText;
  Control ContractText;
  // The caption beside each box (the frames' own labels).
  std::vector<Control> Labels;
  Control OffenseLineupHeading;
  Control OffenseDepthHeading;
  Control DefenseLineupHeading;
  Control DefenseDepthHeading;
  std::vector<Control> OPlatLabel;
  std::vector<Control> DPlatLabel;
  std::vector<Control> DepthOffLabel;
  std::vector<Control> DepthDefLabel;
  MenuItem ToolsMenu;
  Control Command1;
  bool Visible = true;

 private:
  Side& TheSide();
  int Player() const;
  bool InGame() const;
  // A value set by code runs the control's click when, and only when, it changes.
  static void SetCheck(CheckControl& box, bool checked, const std::function<void()>& click);
  static void SetList(ListControl& list, int index, const std::function<void()>& click);
  void ShowLineups();
  void ShowDepthCharts();
  void Layout();

  World& w_;
  const RosterListing& listing_;
  bool displaying_ = false;
  double heightFactor_ = 1;
};

}  // namespace tf
