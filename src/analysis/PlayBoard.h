#pragma once
// The play analysis board (FbGameBoard2013): a sandbox copy of the game window's play-calling
// panels. The user picks an offence team (game side 3) and a defence team (side 4), sets up a
// situation, picks the player who gets the ball and the calls of both sides, and sees every
// run and pass open to that player with the estimates of the engine's formulas. A double
// click on a play runs it up to 10000 times through the same formulas and shows the rates as
// the "PLAY-TEST" report. Nothing on the board is written to disk but that report.

#include <string>
#include <vector>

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

  // --- The defence panel -----------------------------------------------------------------
  void TeamListDefense_Click();
  void DefensePlatoonList_Click();
  void DefLabel_Click(int index);
  void CoverageList_Click();
  void SetGameBoardDefense();
  void ResetDefensePlayColors();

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
  Arr<Control, 0, 8> DefLabel{};
  Control CoverageFrame;
  ListControl CoverageList;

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
  std::string PreviousDefensiveCall;
  long PlainBackColor = kPlainBackColor;
  long ChosenBackColor = kPlainBackColor;
  long ChosenForeColor = kBlack;
  double RushingAverage = 0;

 private:
  void Layout();
  void FillPlatoonLists();
  void LoadBoardSide(int side, int team);
  int OffenseIndex() const;
  int DefenseIndex() const;
  int DefensiveBacks() const;
  std::string SlotPosition(int slot) const;
  void PaintPlayerLabels();
  void LoadTeamColors(int side);
  void ShowOption(int index, bool on);
  void ApplyUsageLimits();
  void ResetCover();
  bool BothTeams() const;
  int TestCount();
  void ShowPlayTest(const ReportWriter& out);
  World& w_;
  bool loaded_ = false;
};

}  // namespace tf
