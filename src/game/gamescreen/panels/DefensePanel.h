#pragma once
// The defensive play-calling panel of the game window: the form model a person's defence
// calls its plays on. It holds the panel's controls (the nine calls as a list and as labels,
// the formation list, the quick defences, the coverage, blitz, key, double-coverage, spy, line
// and style choices, the call buttons) and the man-coverage match-up panel, fills them from
// the game state for the coming play, and runs the event procedures that turn a person's
// choices into the defence's call for the engine. An accepted call is handed to the
// play-calling box (`HandOn`), which runs the play.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/Limits.h"
#include "model/PlayerRecords.h"
#include "support/Bounded.h"

namespace tf {

struct World;

// A list whose rows can be selected several at a time (the doubled receivers, the blitzers).
struct MultiListControl : ListControl {
  std::vector<bool> Selected{};
  bool IsSelected(int row) const { return row >= 0 && row < static_cast<int>(Selected.size()) && Selected[row]; }
  void Select(int row, bool on) {
    if (row < 0) return;
    if (row >= static_cast<int>(Selected.size())) Selected.resize(static_cast<std::size_t>(row) + 1, false);
    Selected[static_cast<std::size_t>(row)] = on;
  }
  void Clear() {
    Items.clear();
    Selected.clear();
    ListIndex = -1;
  }
};

// The offence's leading player over formation slots 1..lastSlot by a real-life yardage
// (rushing or receiving) per (games + 1); a later slot replaces the best only when strictly
// higher. The defence keys the leading runner or doubles the leading receiver by it.
int LeadingOffensePlayer(const World& w, int lastSlot, I16 StatLine::*yards);

// The light grey of a choice label in its plain look.
inline constexpr long kPlainBackColor = Rgb(192, 192, 192);

class DefensePanel {
 public:
  explicit DefensePanel(World& w);

  // --- Filling the panel for the coming play -------------------------------------------------
  void ShowDefensivePlayCallingBox();

  // --- The call ------------------------------------------------------------------------------
  void DefenseList_Click();
  void DefenseList_DblClick();
  void DefLabel_Click(int index);
  void DefLabel_DblClick(int index);
  void DefensePlayCalledFromList();
  void PreselectDefensiveCall();
  void QuickDefenseList_Click(int index);
  void DefensePlatoonList_Click(int index);
  void DefenseComputerCommand_Click();
  // The computer's call takes the scoreboard's box-score panel away; the game window sets it.
  std::function<void()> HideBoxScorePanel;
  // "Lineups": the lineup window on the defence's tab for the defence's formation; the
  // defence's strengths, coverage and match-ups are worked out again afterwards.
  void DefenseLineupCommand_Click();
  // Shows the lineup window modally (the game window sets it; without it nothing opens).
  std::function<void()> RunLineupWindow;
  // The information tab's scouting summary of the coming play (empty for none); the game
  // window sets it.
  std::function<std::string()> ScoutingSummary;
  // A click on "The Offense Is Not Running A Play": the basic defence is called at once.
  void OffenseNotRunningPlayLabel_Click();

  // --- Coverage and match-ups ------------------------------------------------------------------
  void CoverageList_Click(int index);
  void CoverDeepLabel_Click(int n);
  void CoverSpreadLabel_Click(int index);
  void ShowCoverLabel_Click(int index);
  void MatchCommandLabel_Click();
  void HideMatchupsCommand_Click();
  void CoverPrefList_Click(int slot, int index);
  void CustomDepthList_Click(int slot, int index);
  void ResetCoverCommand_Click();
  void FreeSafetySlotList_Click(int entry);
  // "By Rate" (0) or "By L/R" (1): how the top two cornerbacks meet the receivers, kept in the
  // defence's game plan.
  void CbMatchList_Click(int entry);
  void RegradeCoverage();
  void RotateCoverageCheck_Click(bool checked);
  void RunSupportCheck_Click();
  void MisMatchLabel_Click();
  void ShowDefensiveMismatchHints();

  // --- Read-outs ---------------------------------------------------------------------------------
  void ShowCoverageReadout();
  // The "Zone DB" labels: shown in man coverage only, as many as the backs left over allow,
  // the number of backs playing deep highlighted.
  void ShowCoverDeepChoices();
  void ShowBlitzers();
  void FillKeyAndDoubleLists();

  // --- Blitz, key, double coverage, spy, line, style and swaps ---------------------------------
  void BlitzList_MouseDown(int row);
  void BlitzOptionLabel_Click(int index);
  void AutoBlitzCheck_Click(bool checked);
  void KeyList_Click(int index);
  void DoubledList_Click(int index);
  void KeyedOffenseList_Click(int index);
  void DoubledPassList_Click(int index);
  void QBspyList_Click(int index);
  void DefLinePlayLabel_Click(int index);
  void StyleLabel_Click(int index);
  void SwapLabel_Click(int index);

  // --- Layout -----------------------------------------------------------------------------------
  // Lays out the panel's inside and the match-up panel for the window's factors; the
  // offensive panel's info bar and title label's top are copied.
  void LayoutDefensePanel(double widthFactor, double heightFactor, const Control& offenseInfoBar,
                          double offenseTitleTop);

  // --- Controls ---------------------------------------------------------------------------------
  Control DefenseFrame;
  Arr<Control, 0, 8> DefLabel;
  ListControl DefenseList;
  ListControl DefensePlatoonList;
  ListControl QuickDefenseList;
  Control DefenseDownAndDistanceLabel;
  Control DefPlayCallTeamLabel;
  Control DefenseInfoBar;
  Control OffenseNotRunningPlayLabel;
  Control DefenseTimeoutCommand;
  Control DefenseComputerCommand;
  Control DefenseLineupCommand;
  Control DefenseFGlabel;
  Control AudibleChanceLabel;
  Control MisMatchLabel;
  Control DefenseClockRunningLabel;
  // The coverage frame.
  Control CoverageFrame;
  ListControl CoverageList;
  Control MatchCommandLabel;
  Control SpreadLabel;
  Arr<Control, 1, 2> CoverSpreadLabel;
  Control ZoneDBCoverLabel;
  Arr<Control, 0, 3> CoverDeepLabel;
  Control ShowCoverageLabel;
  Arr<Control, 1, 3> ShowCoverLabel;
  // The blitz frame.
  Control BlitzFrame;
  MultiListControl BlitzList;
  Control AutoBlitzCheck;
  bool AutoBlitzChecked = false;
  Arr<Control, 1, 2> BlitzOptionLabel;
  // The keyed-and-doubled frame.
  Control KeyedDoubledFrame;
  Control KeyedRunnerLabel;
  ListControl KeyList;
  ListControl KeyedOffenseList;
  ListControl DoubledPassList;
  MultiListControl DoubledList;
  Control DoubledLabel;
  Control DefLineLabel;
  Arr<Control, 1, 4> DefLinePlayLabel;
  Arr<Control, 0, 2> StyleLabel;
  Control DEOLBSwapLabel;
  Arr<Control, 0, 2> SwapLabel;
  Control RunSupportLabel;
  Control RunSupportCheck;
  Control RunSupportNotAvailableLabel;
  ListControl QBspyList;
  Control QbSpyLabel;
  Control SackLabel;
  // The man-coverage match-up panel.
  Control MatchupPicture;
  Control ManCoverageMatchUpPreferencesLabel;
  Arr<Control, 1, 15> MatchUpLabel;  // 1..5 receivers, 11..15 their defenders
  Arr<ListControl, 1, 5> CoverPrefList;
  Arr<ListControl, 1, 5> CustomDepthList;
  Control HideMatchupsCommand;
  Control ResetCoverCommand;
  ListControl FreeSafetySlotList;
  Control FreeSafetyLabel;
  Control RotateCoverageCheck;
  bool RotateCoverageChecked = false;
  Control MatchupDescriptionLabel;
  Control CbMatchLabel;
  ListControl CbMatchList;
  Control ZoneDbLabel;

  // --- Panel state ---------------------------------------------------------------------------------
  int DefenseBoxReady = 0;
  int CallDefenseOnClick = 0;
  int DefensePlatoonChanging = 0;
  int CpuCallRequested = 0;
  int QuickDefenseApplying = 0;
  int KeyDoubleListsFilling = 0;
  int CbMatchListFilling = 0;
  int SpecialFormationAlertShown = 0;
  // The defensive formation of the last play the panel handed on.
  int LastPlayDefenseFormation = 0;
  long HighlightBackColor = kPlainBackColor;
  long HighlightForeColor = kBlack;
  // Preferences of the panel: the lists' colour (0 white, 1 yellow, 2 red, 3 green, 4 cyan),
  // small list fonts, the new-quarterback alert; and the one-time formation tip.
  int DefenseListColor = 0;
  bool DefenseSmallFonts = false;
  bool QbAlertOnChange = true;
  bool DidYouKnowShown = false;
  // The quarterback the alert last saw per side (0 before the first panel against it), and the
  // players the defence has seen by side (1 seen), for the game the panel last showed.
  Arr<int, 1, 2> LastSeenQuarterback{};
  Arr<Arr<int, 1, kPlayersPerTeam>, 1, 2> PlayerSeenByDefense{};
  // Whether the game window shows (the alerts are told only then); the window sets it.
  std::function<bool()> WindowShown;
  // Whether the window shows the hourglass (a play is being shown).
  bool Hourglass = false;

  // The play-calling box: runs the accepted call. Without one set the engine's dispatcher
  // runs it.
  std::function<void()> HandOn;
  // Called after every change the skin must show.
  std::function<void()> Changed;

 private:
  void NewPlayerAlert();
  int OffensivePlaysRun(int side) const;
  std::uint64_t alertGame_ = 0;
  int DefensiveBacks() const;
  int DefensiveBacksOf(int formation) const;
  int OffensePlayer(int slot) const;
  // The offence's leading rusher or receiver: the statistic is the real-life yardage.
  int LeadingPlayer(int lastSlot, I16 StatLine::*yards) const;
  std::string SlotPosition(int slot) const;
  void Plain(Control& c) const;
  void Highlight(Control& c) const;
  // The highlighted look takes the defence's colours (cyan on the plain grey).
  void SetHighlightColours();
  bool IsHighlighted(const Control& c) const;
  void ClearBlitzers();
  void ClearDoubled();
  void SelectKey(int index);
  void SelectDoubledNone();
  void SelectCoverage(int index);
  void SelectSpy(int row);
  void Refused(const std::string& message);
  // In an internet game the defence's choices are this machine's only in its turn, and the
  // host's only once the game's set-up exchange is done (the turn's status is shown again first).
  bool NotThisMachinesChoice();
  void HandCallOn();
  void AdjustListsToCall(bool coverageList);
  void Notify();

  World& w_;
};

}  // namespace tf
