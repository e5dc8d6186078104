#pragma once
// The play analysis board (FbGameBoard2013): a sandbox copy of the game window's play-calling
// panels. The user picks an offence team (game side 3) and a defence team (side 4), sets up a
// situation, picks the player who gets the ball and the calls of both sides, and sees every
// run and pass open to that player with the estimates of the engine's formulas. A double
// click on a play runs it up to 10000 times through the same formulas and shows the rates as
// the "PLAY-TEST" report. Nothing on the board is written to disk but that report.

#include <string>
#include <vector>

#include "game/gamescreen/panels/DefensePanel.h"
#include "game/gamescreen/panels/WideBlockerMarks.h"
#include "model/FormControls.h"
#include "model/World.h"
#include "support/ReportWriter.h"

namespace tf {

// A check box: its control and its value.
struct BoardCheck : Control {
  bool Value = false;
};

class PlayBoardForm {
 public:
  static constexpr double kDesignWidth = 19665;
  static constexpr double kDesignHeight = 9660;
  static constexpr long kBackColor = Rgb(0, 64, 0);
  static constexpr long kPlainBackColor = Rgb(192, 192, 192);
  static constexpr int kMostTestPlays = 10000;

  explicit PlayBoardForm(World& w);

  // --- The window, situation and teams ---------------------------------------------------
  void Form_Load();
  void Form_Activate();
  // The close box does not close the board: a beep, and false (the close is cancelled).
  bool Form_QueryUnload();
  void ExitCommand_Click();
  void SSTab1_Click(int tab);
  void PlayerLabel_Click(int index);
  void DownList_Click();
  void ToGoList_Click();
  void YardsToGoalList_Click();
  void QuarterList_Click();
  void ClockTicksList_Click();
  void GameTempList_Click() { DisplayGrid(); }
  void PrecipList_Click();
  void WindList_Click();
  void HashmarkList_Click() { DisplayGrid(); }
  void HomeTeamCheck_Click() { DisplayGrid(); }
  void SlowCheck_Click() { DisplayGrid(); }
  void HurryCheck_Click() { DisplayGrid(); }
  void UsageList_Click() { DisplayGrid(); }
  void QBUsageList_Click() { DisplayGrid(); }
  // The redisplay every control runs after a change, and the situation set-up it starts with.
  void DisplayGrid();
  void SetupGridStuff();

  // --- The offence panel -----------------------------------------------------------------
  void TeamListOffense_Click();
  void OffensePlatoonList_Click();
  void SetGameBoardOffense();
  void SetOffenseOptionList();
  void OffOption_Click(int index);
  // Whether an option label shows its option on (its look is all the state it has).
  bool OptionOn(int index) const;
  // The special formations and the "W" and "BK" marks beside the player labels ("BK" marks
  // by formation slot, as the engine reads the blocking flags).
  void SpecialFormationsList_Click();
  void RbWideCheck_Click(int index);
  void TeWideCheck_Click(int index);
  void ExtraPassBlockerLabel_Click(int index);

  // --- The defence panel -----------------------------------------------------------------
  void TeamListDefense_Click();
  void DefensePlatoonList_Click();
  void DefLabel_Click(int index);
  void CoverageList_Click();
  void SetGameBoardDefense();
  void ResetDefensePlayColors();
  // The disguised coverage depth, the coverage spread, the line play and the style: two-state
  // labels in the defence's colours.
  void ShowCoverLabel_Click(int index);
  void CoverSpreadLabel_Click(int index);
  void DefLinePlayLabel_Click(int index);
  void StyleLabel_Click(int index);
  // The keyed runner and the double-covered receivers (rows 0 "None", then the offence's
  // formation slots). A click on the doubled list toggles its row first, as a person's does.
  void KeyList_Click();
  void DoubleList_Click(int row);
  void ToggleDoubleRow(int row);
  void SetGameBoardKeyedDoubledLists();
  // The blitzers (one row per defender after the linemen, at most nine; a line position in
  // those slots gets no row, and the rows name the players listed), the delayed and the shown
  // blitz, the quarterback spy and the free safety's run support.
  void SetGameBoardBlitzList();
  void BlitzList_Click(int row);
  void BlitzOptionLabel_Click(int index);
  void FillQbSpyList();
  void QBspyList_Click();
  void RunSupportCheck_Click();

  // --- Coverage display ------------------------------------------------------------------
  // The "Zone DB" labels: how many backs a man coverage leaves deep without an assignment.
  void ResetCoverDeepLabels();
  void CoverDeepLabel_Click(int n);

  // --- The match-up panel ----------------------------------------------------------------
  // Who covers each of the five receivers, and the choices that steer the assignment: a
  // preference and a custom depth per receiver, the free safety and the rotation when
  // blitzing. Every choice reruns the assignment and shows its result on the panel.
  void DisplayCoverageGameboard();
  void MatchCommandLabel_Click();
  void HideMatchupsCommand_Click();
  void ResetCoverCommand_Click();
  void CoverPrefList_Click(int index);
  void CustomDepthList_Click(int index);
  void FreeSafetySlotList_Click();
  void RotateCoverageCheck_Click();
  // "Swap": the defence's top two cornerbacks change places (and back).
  void SwapCommand_Click();

  // --- Play lists and test runs ----------------------------------------------------------
  void BuildPlayerPlayList();
  void RunList_DblClick();
  void PassList_DblClick();

  // Selects a list's row or sets a check box as code does: the click runs when, and only
  // when, the value changes.
  void Select(ListControl& list, int row);
  void SetCheck(BoardCheck& box, bool value);

  // The controls.
  std::string Caption = "Kavrel! RA Zivareda Play Analysis";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  double FormWidthFactor = 1;
  double FormHeightFactor = 1;
  bool Visible = true;
  // The board is never unloaded: Exit and the close box leave it loaded.
  bool Unloaded = false;

  Control OffenseFrame;
  Control DefenseFrame;
  Control GameSituationPicture;
  ListControl TeamListOffense;
  ListControl TeamListDefense;
  ListControl OffensePlatoonList;
  ListControl DefensePlatoonList;
  Arr<Control, 1, 6> PlayerLabel{};
  // The play options, indexes 1..9 and 11..16 (there is no 10).
  Control OffenseOptionsFrame;
  Arr<Control, 1, 16> OffOption{};
  ListControl SpecialFormationsList;
  // Backs 1..2 (the third never shows on the board), tight ends 1..3, blockers by slot 1..5.
  Arr<Control, 1, 3> RbWideCheck{};
  Arr<Control, 1, 3> TeWideCheck{};
  Arr<Control, 1, 5> ExtraPassBlockerLabel{};
  Arr<Control, 0, 8> DefLabel{};
  Control CoverageFrame;
  ListControl CoverageList;
  Control ShowCoverageCaption;
  Arr<Control, 1, 3> ShowCoverLabel{};
  Control SpreadCaption;
  Arr<Control, 1, 2> CoverSpreadLabel{};
  Control LineCaption;
  Arr<Control, 1, 4> DefLinePlayLabel{};
  Arr<Control, 0, 2> StyleLabel{};
  Control SwapCommand;
  Control MatchCommandLabel;
  Control KeyedCaption;
  ListControl KeyList;
  Control DoubledCaption;
  MultiListControl DoubleList;
  Control CoverLabel;
  Arr<Control, 0, 3> CoverDeepLabel{};
  // One row per receiver and the man who covers him.
  ListControl CoverList;
  Control BlitzFrame;
  MultiListControl BlitzList;
  Arr<Control, 1, 2> BlitzOptionLabel{};
  Control QbSpyCaption;
  ListControl QBspyList;
  // The player of each row of the spy list (row 0, "None", holds 0).
  std::vector<int> QbSpyCandidates;
  Control RunSupportCheck;
  // The match-up panel: its controls stand in its own twips, the panel in the window's.
  Control MatchupPicture;
  Control ManCoverageMatchUpPreferencesLabel;
  Control MatchupDescriptionLabel;
  Arr<Control, 1, 15> MatchUpLabel{};  // 1..5 the receivers, 11..15 their cover men
  Arr<ListControl, 1, 5> CoverPrefList{};
  Arr<ListControl, 1, 5> CustomDepthList{};
  Control ZoneDbLabel;
  Control FreeSafetyLabel;
  ListControl FreeSafetySlotList;
  BoardCheck RotateCoverageCheck;
  Control ResetCoverCommand;
  Control HideMatchupsCommand;
  // Set while the keyed and doubled lists are selected from the globals.
  bool KeyedDoubledListsBusy = false;

  ListControl DownList;
  ListControl ToGoList;
  ListControl YardsToGoalList;
  ListControl QuarterList;
  ListControl ClockTicksList;
  ListControl GameTempList;
  ListControl PrecipList;
  ListControl WindList;
  ListControl HashmarkList;
  BoardCheck HomeTeamCheck;
  Control ClockFrame;
  BoardCheck SlowCheck;
  BoardCheck HurryCheck;
  ListControl UsageList;
  ListControl QBUsageList;
  ListControl TestList;
  // The captions over the situation lists.
  std::vector<Control> SituationCaptions;

  Control SSTab1;
  int SSTab1Tab = 0;
  Control Label14;
  Control Label16;
  Control Label25;
  ListControl RunList;
  ListControl PassList;
  Control ExitCommand;

  // The teams listed, by row + 1 (TeamsByName(r + 1) is the team of row r).
  std::vector<int> TeamsByName;
  std::string BoardFocusPanel;
  // The list that has the focus ("TeamListOffense", "TeamListDefense" or empty).
  std::string FocusControl;
  int DefenseCallLabelIndex = 0;
  LongCode PreviousDefensiveCall;
  long PlainBackColor = kPlainBackColor;
  long ChosenBackColor = kPlainBackColor;
  long ChosenForeColor = kBlack;
  double RushingAverage = 0;

 private:
  void Layout();
  void CaptionCallLabels();
  void FillPlatoonLists();
  void LoadBoardSide(int side, int team);
  int OffenseIndex() const;
  int DefenseIndex() const;
  int DefensiveBacks() const;
  std::string SlotPosition(int slot) const;
  void PaintPlayerLabels();
  WideBlockerMarks Marks();
  void ShowMarks();
  void LoadTeamColors(int side);
  void ShowOption(int index, bool on);
  void ShowLook(Control& c, bool on) const;
  void ClearDoubled();
  void ApplyUsageLimits();
  void ResetCover();
  // Shows the match-up panel afresh when it is open.
  void RefreshMatchups();
  void LayoutMatchups();
  bool BothTeams() const;
  int TestCount();
  void ShowPlayTest(const ReportWriter& out);
  World& w_;
  bool loaded_ = false;
};

}  // namespace tf
