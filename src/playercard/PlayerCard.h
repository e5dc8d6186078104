#pragma once
// The player card (PLAYERFORM) as a form model: one player held in a game side's tables, shown
// with his header (photo, name band, team line, contract, injury, physical data), the ratings
// panel beside the pages, and six pages: his statistics lines, his replayed season broken down
// by play, his game logs, his seasons in an encyclopedia, the coach's settings for him and his
// ratings by era, position and play.
//
// The card works on the side's tables in memory only. The caller names the player through the
// shared values (LoopSide, SelectedPlayer and PlayerIndex both the slot, TeamNumber the side's
// team, PlayerCardSinglePlayer 1 for one player shown from outside a roster) and shows the card
// modally; the card's changes reach the league files when the window that owns the side (the
// roster window) saves the team. During a game (GameInProgress "Y") its text boxes and the
// game-day status take no edits.
//
// Slot 101 of a side is the free agent the draft and the player database copy there: he is shown
// as a free agent and his derived runner and receiver ratings are worked out on activation.
//
// The window is loaded once and hidden, never unloaded, by its Ok: its page, game-log category
// and lists stay as they were until the next showing.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

// The card's design size in twips.
inline constexpr double kCardDesignWidth = 17625;
inline constexpr double kCardDesignHeight = 10740;

// The pages of the card and the categories of its game-log page.
enum CardPage : int { kPageStatistics, kPagePlayResults, kPageGameLogs, kPageHistory, kPageCoach, kPageRatings };
enum GameLogTab : int { kLogRun, kLogRec, kLogPass, kLogDef, kLogRet, kLogPunt, kLogKick, kLogPen, kLogPlays };

// The windows' background picture in the program folder.
inline constexpr const char* kCardTexturePicture = "FootballTexture.jpg";
inline constexpr const char* kPhotoTipText = "You can select player photo dimensions on the league rules screen.";
inline constexpr const char* kPhotoTipTitle = "Did you know?";
inline constexpr const char* kDeleteOriginalTeamQuestion = "Would you like to delete the reference to his original team?";
inline constexpr const char* kWebSearchFailure = "Unable To Find Find Page!";
inline constexpr const char* kEstimatesNote =
    "Estimates are for comparative purposes only. Actual play results vary with offensive and defensive players, "
    "play calls, field position, etc. For play result estimates based on this player with his current team please "
    "refer to the play analysis tool.";
inline constexpr const char* kAutomaticRemoveNote =
    "Note: Players will automatically be removed from a lineup when they are not checked to play in the current "
    "game situation.";
// A cell that has no value: a row of dashes wider than any cell.
inline const std::string kDashCell(99, '-');

// A tab control: its captions, the page shown and the height of its strip of tabs.
struct CardTabs : Control {
  std::vector<std::string> Captions{};
  int Tab = 0;
  double TabHeight = 300;
};

// A grid of the card, with the face its cells are written in.
struct CardGrid : GridControl {
  std::string FontName = "Arial";
};

// A line drawn on the window (the accent line under the name band).
struct CardLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double BorderWidth = 2;
  long Color = kBlack;
  bool Visible = true;
};

// A rectangle drawn on the window: the name band (filled) and the frame round the photo.
struct CardShape : Control {
  long BorderColor = kBlack;
  long FillColor = kNoColor;  // none: not filled
  double BorderWidth = 1;
};

// A text box: its text and whether it takes typing.
struct CardText : Control {
  std::string Text{};
};

class PlayerCardForm {
 public:
  explicit PlayerCardForm(World& w);

  // Load (once) and activation (at every showing).
  void Form_Load();
  void Form_Activate();

  // ---- events ----
  void PlayerList_Click(int index);
  void STATtab_Click(int page);
  void SSTab1_Click(int tab);
  void Command1_Click();
  void RatingsHelpLabel_Click();
  void YearLabel_Click();
  void PlayerImage_Click();
  void OriginalTeamLabel_Click();
  void InternetCommand_Click();
  void PlayingTiredCheck_Click(bool checked);
  void LogGrid_Click() {}
  // The history page's choices.
  void HistoryTab_Click(int tab);
  void HistorySeasons_Click(int index);
  void EncyclopediaList_Click(int index);
  void EncyclopediaZlist_Click(int index);
  // The coach page's controls (their value changes, by the user or by the page's display).
  void OffUsageCheck_Click(int index, bool checked);
  void DefUsageCheck_Click(int index, bool checked);
  void OnlyPlayInEmergenciesCheck_Click(bool checked);
  void AlwaysActiveWhenHealthyCheck_Click(bool checked);
  void PullWhenOutOfPositionCheck_Click(bool checked);
  void RestWhenTiredCheck_Click(bool checked);
  void BlowoutCheck_Click(bool checked);
  void CrunchTimeCheck_Click(bool checked);
  void LimitUseInCoverageCheck_Click(bool checked);
  void LimitAutoBlitzingCheck_Click(bool checked);
  void ExemptFromMultiGameInjuriesCheck_Click(bool checked);
  void OffensePreferredSideList_Click(int index);
  void DefensePreferredSideList_Click(int index);
  void RbTeSplitWideList_Click(int index);
  void RbTePassBlockList_Click(int index);
  void QBspyList_Click(int index);
  void ACTIVECheck_Click(bool checked);
  void FirstGameText_Change(const std::string& text);
  void LastGameText_Change(const std::string& text);
  void ContractText_Change(const std::string& text);
  void CurrentInjuryText_Change(const std::string& text);
  void RushText_Change(int index, const std::string& text);
  void RecText_Change(int index, const std::string& text);
  void PassText_Change(const std::string& text);

  // ---- stored procedures ----
  // The card's one redraw: the header, the ratings, the statistics grids and the open page.
  void DisplayPlayer();
  void ResizePlayerForm2016();
  void DisplayRatings();
  void DisplayStatGrids();
  void DisplayGameHighs();
  void DisplayEraRatingsGrid();
  void DisplayGameLogs();
  void DisplayOutOfPositionGrids();
  void DisplayPlayResultEstimates();
  void DisplayAnalGrids();
  void DisplayCoachTab();
  void UpdateUsageRemovelLabel();
  void DisplayHistory();

  // ---- state ----
  World& w;
  bool Visible = false;
  std::string Caption;
  double Width = kCardDesignWidth;
  double Height = kCardDesignHeight;
  std::string BackgroundPicture;
  MousePointer Hourglass;

  // Window-level values.
  int CardSlot = 0;
  int CardSide = 1;
  int GameLogTabChosen = 0;
  int SettingLists = 0;
  double GridFontScale = 1;
  // Running places while the pages lay out their grids (the top of the defence grid).
  double LayoutTop = 0;
  double ScratchLeft = 0;
  // The club's games of the game-log page (entries from 1; entry 0 unused).
  std::array<GameScoreRecord, 51> TeamGameList{};
  // The slot of each line of the player list.
  std::vector<int> PlayerListSlots;

  // ---- the spine and the header ----
  ListControl PlayerList;
  Control Command1, InternetCommand, RatingsHelpLabel, YearLabel, OriginalTeamLabel;
  Control PlayerImage;
  // Without a photo of his own: the stock picture of the shared image store that stands for him
  // ("QbImage", "RbImage"...), shown as his group's stand-in.
  std::string PlayerImageStandIn;
  // The faces of the name band and of the team line and year: the team's font, else Arial.
  std::string NameFont = "Arial";
  std::string TeamFont = "Arial";
  CardShape PlayerShape, PlayerNameBorder;
  Control NAMELABEL, CITYLabel, ContractLabel, PlayerNicknameLabel, AGELabel, HeightWeightLabel, SALARYLabel,
      CollegeLabel, InjuryLabel, SpecialLabel, OriginalDraftLabel, UsageRemovalLabel, LastGameMessageLabel,
      PlayoffModuleLabel, PredictableRouteLabel;
  CardLine ThirdColorLine;
  std::array<Control, 3> LogoImage{};  // 1 left, 2 right
  CardTabs STATtab;
  CardTabs SSTab1;
  CardGrid RatingsGrid;

  // ---- the statistics page (and the usage grid, element 12, of the ratings page) ----
  std::array<CardGrid, 14> STATgrid{};

  // ---- the play results page ----
  std::array<CardGrid, 4> AnalGrid{};  // 1..3

  // ---- the game-log page ----
  CardGrid LogGrid;
  CardGrid InjuryHistoryGrid;

  // ---- the history page ----
  CardTabs HistoryTab;
  std::array<CardGrid, 12> HistoryGrid{};  // 0..8, 10, 11
  ListControl EncyclopediaList, HistorySeasons, EncyclopediaZlist;
  Control HistoryLabel;

  // ---- the coach page (controls in a frame are placed within it) ----
  Control UsageOffenseFrame, UsageDefenseFrame, UsageStatusFrame, TargetFrame, AutomaticRemoveLabel;
  std::array<CheckControl, 6> OffUsageCheck{}, DefUsageCheck{};  // 1..5
  ListControl OffensePreferredSideList, DefensePreferredSideList, RbTePassBlockList, RbTeSplitWideList, QBspyList;
  CheckControl LimitUseInCoverageCheck, LimitAutoBlitzingCheck, ExemptFromMultiGameInjuriesCheck,
      OnlyPlayInEmergenciesCheck, AlwaysActiveWhenHealthyCheck, PullWhenOutOfPositionCheck, RestWhenTiredCheck,
      BlowoutCheck, CrunchTimeCheck, ACTIVECheck;
  std::array<CardText, 4> RushText{}, RecText{};  // 2 season, 3 game
  CardText PassText, CurrentInjuryText, ContractText, FirstGameText, LastGameText;
  Control SplitWideLabel, HoldInToPassBlockLabel, AvailableGamesLabel, AvailableToLabel;
  std::array<Control, 17> Label{};  // Label1..Label16 (the page's headings)
  std::array<Control, 14> OPlatLabel{};    // 1..13
  std::array<Control, 17> DPlatLabel{};    // 1..16
  std::array<Control, 9> DepthOffLabel{};  // 1..8
  std::array<Control, 7> DepthDefLabel{};  // 1..6

  // ---- the ratings page ----
  Control Frame1, Frame2, OutOfPositionPicture;
  CardGrid EraRatingsGrid;
  std::array<CardGrid, 3> PlayResultGrid{};
  Control RunningPlayLabel, ReceivingPlayLabel, Label14;
  CheckControl PlayingTiredCheck;
  CardGrid OutOfPositionOffenseGrid, OutOfPositionDefenseGrid;

  // The history page's name index of the encyclopedia in use: the upper-cased name of each block
  // of a team player (empty for other blocks), kept while WindowFlags::HistoryIndexBuilt is 1.
  std::vector<std::string> HistoryNameIndex;
  long HistoryIndexCount = 0;

 private:
  void FillPlayerList();
  void TrimLastGameCaption();
  void LoadTeamLogos();
  void DeriveFreeAgentRatings();
  void PlacePhoto();
  void PlaceHeaderColumns();
  void ColourGrid(CardGrid& grid) const;
  bool RosterShowing() const;
  bool CoachEditsAllowed() const;
  // Setting a control's value runs its handler when the value changes, as a user's change does.
  void SetCheck(CheckControl& box, bool checked, const std::function<void(bool)>& handler);
  void SetList(ListControl& list, int index, const std::function<void(int)>& handler);
  void SetText(CardText& box, const std::string& text, const std::function<void(const std::string&)>& handler);
  void RecolourUsageChecks(std::array<CheckControl, 6>& boxes, const std::string& position);
};

}  // namespace tf
