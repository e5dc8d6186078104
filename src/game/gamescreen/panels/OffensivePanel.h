#pragma once
// The offensive play-calling panel of the game window: a person's offence picks a play label
// or a player label, the play-list box lists the rows with the engine's estimates for each,
// and choosing a row is the call, checked, confirmed and handed to the dispatcher. The panel
// is a form model (no Qt): its controls, their looks and twip geometry, and the event
// procedures under their own names. Every estimate runs the engine's own run and pass
// formulas in estimate mode and draws where they draw, so a scripted sequence of calls made
// here replays a game exactly.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/FormControls.h"
#include "game/gamescreen/panels/WideBlockerMarks.h"
#include "support/Bounded.h"

namespace tf {

struct World;
struct KickChoiceList;

// One play label: its caption and the call it stands for.
struct PlayLabelCall {
  const char* Caption;
  const char* Code;       // "" for labels whose call is made by row (trick pass, triple option)
  const char* Direction;  // "L", "R", "S" (the strong side), "W" (the weak side) or ""
  const char* Route;
};
// Labels 1..72 (65..70 do not exist: their caption is empty).
const PlayLabelCall& PlayLabelTable(int label);
// Whether a label's play runs through the run formula (else the pass formula).
bool RunFamilyLabel(int label);

// The poor-play-choice warning: a person's doubtful fourth-down call is confirmed first.
struct PoorPlayChoiceForm {
  std::string Question;
  bool DontAskAgain = false;
  // 6 call the play, 7 do not; a close without an answer leaves the caller's 6.
  int Answer = 6;
  void Form_Activate(const std::string& call) {
    DontAskAgain = false;
    Question = "Are you sure about this play call? " + call;
  }
};

// The panel's geometry for one size of the panel, in twips (see LayoutOffensivePanel).
struct OffensivePanelScreen {
  double FrameWidth = 8317;
  double FrameHeight = 4965;
  double W = 1;  // FormWidthFactor
  double H = 1;  // FormHeightFactor
  int ScreenWidthPixels = 1920;
  int ScreenHeightPixels = 1080;
  double WindowHeightTwips = 12000;
  double WindowWidthTwips = 16800;
};

// The clock label of the play-by-play panel while a person's offence calls, and the timeout
// button beside it: shown in the last 150 seconds of a half and the last minute of any
// quarter, green while the clock runs, red while it is stopped; the button only beside a
// running clock outside the first and third quarters, enabled as the panel's timeout button,
// and in an internet game only on the machine that coaches the side to call (the offence's or
// the defence's panel shows it alike).
void ShowOffenseClockLabel(const World& w, Control& label, Control& timeout, bool timeoutEnabled);

// The offence keeps its original call at the line: the play runs as called.
void KeepOriginalCallAtTheLine(World& w);

class OffensivePanelForm {
 public:
  explicit OffensivePanelForm(World& w);

  // --- What the panel shows -----------------------------------------------------------------
  Control OffenseFrame;
  Control OffPlayCallTeamLabel;
  Control OffenseInfoBar;
  Control OffenseDownAndDistanceLabel;
  Control OffLabelPicture;
  Arr<Control, 1, 72> OffLabel;
  Control OffenseSpecialsPicture;
  Control XOffenseSpecialsLabel;
  Control SpecialsPlayLabel;
  Control ComboPassLabel;
  Arr<Control, 1, 6> PlayerLabel;
  Arr<Control, 1, 16> OffOption;
  Control OffenseComputerCommand;
  Control FgCommand;
  Control PuntCommand;
  Control OffenseLineupCommand;
  ListControl OffensePlatoonList;
  ListControl SpecialFormationsList;
  Control ClockRunningFrame;
  Control HurryCheck;
  Control SlowCheck;
  Control OffenseTimeoutCommand;
  Control NoPlayCommand;
  Arr<Control, 1, 3> RbWideCheck;
  Arr<Control, 1, 3> TeWideCheck;
  Arr<Control, 1, 5> ExtraPassBlockerLabel;
  // The combination pass's frame ("Combo Pass Routes"): a row per eligible slot with its
  // player and the depth buttons "S", "M", "L" and "B"; "Clear", "Ok" and "Cancel".
  Control ComboPassFrame;
  Arr<Control, 1, 5> ComboPassPlayerLabel;
  Arr<Control, 1, 5> ComboS;
  Arr<Control, 1, 5> ComboM;
  Arr<Control, 1, 5> ComboL;
  Arr<Control, 1, 5> ComboB;
  Control ClearComboCommand;
  Control ComboPassOkCommand;
  Control ComboPassCommand;
  // The play-list box.
  Control PlayListBox;
  Control PlayListLabel;
  Control PlayListHeader;
  ListControl PlayList;
  Control PlayListBottomLabel;
  Control PlayHelpLabel;
  Control XPlayBoxCommand;
  Control ExpandedLabel;
  Control NoAnalysisPicture;
  Control NoAnalysisImage;
  Control NoAnalysisLabel;
  std::vector<std::string> NoAnalysisLines;  // the figure panel's printed lines, under its picture
  // The photo heading a kick list or a player's list: Picture is the file, or Caption the image
  // store's stock picture standing in for it.
  Control PlayCallOpImage;
  bool HurryTicked = false;
  bool SlowTicked = false;
  // The formation and lineup (slots 1..11) of the last play the panel handed on: a no-huddle
  // or hurry-up snap lines up with them again.
  int LastPlayOffenseFormation = 0;
  Arr<int, 1, 11> LastPlayOffenseLineup{};

  // "PLAY", "BASIC" or "PLAYER": the list the box shows.
  std::string OffensePlayListMode;
  int LastPlayerLabelIndex = 0;
  int SelectedPlayerSlot = 0;
  // The help line of each list row (row 1 is element 0).
  std::vector<std::string> PlayListRowHelp;
  // The on look of the option labels: the offence's colours (cyan when they are the plain grey).
  long HighlightBackColor = 0;
  long HighlightForeColor = 0;

  // --- Event procedures ---------------------------------------------------------------------
  void ShowOffensivePlayCallingBox();
  void OffLabel_Click(int label);
  void OffLabel_MouseMove(int label);
  void PlayerLabel_Click(int slot);
  void PlayerLabel_MouseMove(int slot);
  // Hides the field's hover card (and redraws the field's players); the game window sets it.
  std::function<void()> HideHoverCard;
  // Closing the play list, and the mouse on a play label, take the scoreboard's box-score panel
  // away as well.
  std::function<void()> HideBoxScorePanel;
  void SpecialsPlayLabel_Click();
  void XOffenseSpecialsLabel_Click();
  // A click on a row (0-based) of the play list; a double click; a key on the list.
  void PlayList_Click(int row);
  void PlayList_DblClick();
  void PlayList_KeyPress(int key);
  void XPlayBoxCommand_Click();
  void ExpandedLabel_Click();
  void OffenseComputerCommand_Click();
  // "No Play": the offence lets the clock run without a play; a trailing offence confirms.
  void NoPlayCommand_Click();
  // The kick buttons: the punt list and the field-goal list in the play-list box.
  void PuntCommand_Click();
  void FgCommand_Click();
  void OffOption_Click(int option);
  void HurryCheck_Click(bool ticked);
  void SlowCheck_Click(bool ticked);
  // The formation list (0-based row), the "Lineups" button and the special-formation list.
  void OffensePlatoonList_Click(int row);
  void OffenseLineupCommand_Click();
  void SpecialFormationsList_Click(int index);
  // The special-formation list stands on the panel for the sets of one or two backs: a
  // three-back set takes its backfield from the game plan, and the list is hidden for it. The
  // field's display and the screen's refresh set it for the formation called.
  void ShowSpecialFormationsList();
  // The "W" marks of backs and tight ends 1..3 and the "BK" marks of slots 1..5.
  void RbWideCheck_Click(int back);
  void TeWideCheck_Click(int tightEnd);
  void ExtraPassBlockerLabel_Click(int slot);
  // The combination pass.
  void ComboPassLabel_Click();
  void ComboS_Click(int row);
  void ComboM_Click(int row);
  void ComboL_Click(int row);
  void ComboB_Click(int row);
  void ClearComboCommand_Click();
  void ComboPassOkCommand_Click();
  void ComboPassCommand_Click();
  void DisplayComboRoutes(int row);

  // --- The procedures behind them -----------------------------------------------------------
  void ShowPlayLabelList();
  void ShowPlayerPlayList();
  void AcceptOffensiveCall();
  void ExpandBasicPlayCall();
  void ClosePlayListBox();
  bool OptionOn(int option) const;

  // Lays the panel out for its size (the panel's own part of the window's layout pass).
  void LayoutOffensivePanel(const OffensivePanelScreen& screen);
  void PlaceDownAndDistance();

  // --- Seams --------------------------------------------------------------------------------
  // Runs a step of the game (the call handed on); the window wraps its own guard around it.
  std::function<void(const std::function<void()>&)> RunGame;
  // Shows the poor-play-choice warning modally; without one the warning is answered "Yes".
  std::function<void(PoorPlayChoiceForm&)> RunPoorPlayChoice;
  // Whether the play clock's label is shown just now.
  std::function<bool()> PlayClockShown;
  // Shows the lineup window modally for the offence's team on its first tab.
  std::function<void()> RunLineupWindow;
  // The information tab's scouting summary of the coming play (empty for none); the game
  // window sets it.
  std::function<std::string()> ScoutingSummary;
  // Places the skill players' pictures again after the field's boxes moved.
  std::function<void()> SkillPicturesMoved;
  // Called after every change the skin must show.
  std::function<void()> Changed;

 private:
  void OpenPlayerList(int slot);
  // The six player labels in the offence's colours, the one of `chosen` (1..6) reversed.
  void PaintPlayerLabels(int chosen);
  // The figure panel of a player list without the pre-play analysis: his picture, his number and
  // his figures of the stat line `line` as his list position `position` reads them.
  void FillFigurePanel(const std::string& position, int player, int line);
  // The play (game and plays shown so far) whose panel applied the game plan's shotgun.
  std::pair<std::uint64_t, long> shotgunPlanPlay_{0, -1};
  void Notify();
  void ShowKickList(const KickChoiceList& list, bool fieldGoal);
  // The kick lists' box stands right of the Punt button at the panel's bottom; a player's
  // list stands right of the team label and runs down to the info bar.
  void PlaceKickListBox(bool fieldGoal);
  void PlacePlayerListBox();
  // The box's four option labels in a row just above its bottom label; a player's list rounds
  // their gaps to whole twips.
  void LayBoxOptions(bool wholeGap);
  // Loads a player's photo into PlayCallOpImage, else the stock picture `stock` (empty: his
  // position group's).
  void LoadListPhoto(int side, int player, const std::string& stock);
  void SetOptionLook(int option, bool on);
  int PlayerInSlot(int slot) const;
  std::string SlotPosition(int slot) const;
  void FillPlayRow(int row, const std::string& title);
  // A play label's list sizes the box to its rows and stands it below the chosen label.
  void SizeLabelListBox();
  void PlaceLabelListBox(int label);
  std::string RowText(int row, const std::string& figures) const;
  void EstimateRun();
  void EstimatePass();
  void RefreshOpenList();
  void RefreshMatchups();
  bool PoorChoice() const;
  void HandOver();
  // The "W" and "BK" marks of the called formation, shown and placed beside the player labels.
  void ShowWideAndBlockerMarks();
  // The marks with this panel's looks, for the procedures the play analysis board shares.
  WideBlockerMarks Marks();
  // The field's boxes, the screen and the skill pictures drawn again.
  void RedrawField();
  void ComboDepth_Click(int row, int depth);
  void SetMarkLook(Control& mark, bool on);
  // The panel's redraw after a formation or lineup change.
  void AfterLineupChange();
  // Keeps the formation and lineup of the play being handed on, for a no-huddle snap.
  void RememberLastPlayLineup();
  // The special formation a formation change or a closed lineup window starts from.
  void ResetSpecialFormation(bool shotgunRule);
  // Lines the offence up as on the last play; false (after the injury message) when a player
  // of that lineup is hurt or sits out.
  bool RestoreLastPlayLineup();

  World& w_;
  bool accepting_ = false;
  double formWidth_ = 1;
  double formHeight_ = 1;
};

}  // namespace tf
