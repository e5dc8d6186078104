/*
 * Runs the draft window: it filters and sorts the free agents into a grid, signs them onto rosters
 * and steps through the draft plan. Clicks set DraftPickTeam and SelectedPlayer in the shared
 * window flags, and PutPlayerOnTeam turns that pair into a signing. In a round-by-round draft
 * ContinueCommand_Click loops over FindNextPick, signs for computer managers and stops at a human
 * one, whose DraftCommand_Click signs and restarts the loop. While DraftFormLoading is 1 the
 * member SortAgents does nothing, so the set-up can call click handlers without rebuilding the
 * list each time.
 */
#include "draft/DraftWindow.h"

#include <algorithm>
#include <map>

#include "data/DraftLog.h"
#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/Setup.h"
#include "draft/ComputerGeneralManager.h"
#include "draft/DraftOrder.h"
#include "draft/RecordBytes.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "history/CsvForm.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"

namespace tf {
namespace {

constexpr int kOpeningScreenDraft = 5;
const char* const kFullRoster = "This team is full or all 100 roster slots have been used during the season!";

void Tell(World& w, const std::string& text, const std::string& title) { w.services.Prompt->Tell(text, title); }

// The positions of a player joined by single blanks, with none left at either end.
std::string JoinedPositions(const PlayerRecord& p) {
  std::string s = p.OffPosition.Get();
  for (const std::string& code : {p.DefPosition.Get(), p.StPosition.Get()}) {
    // Skipping empty codes avoids double blanks: "WR", "" and "KR" give "WR KR".
    if (code.empty()) continue;
    if (!s.empty()) s += ' ';
    s += code;
  }
  return s;
}

// The lowest roster slot a signing may take: an empty slot, or one left by a player who has
// not played for the team this season. 0 when none.
int FreeRosterSlot(const Side& s) {
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    // A slot with PlayerTeam 255 and 0 games is free, while one with 255 and 3 games stays taken,
    // so the player's season line is not overwritten.
    const int team = s.Players[slot].PlayerTeam;
    if (team == 0 || (team == 255 && s.StatLines[2][slot].Games == 0)) return slot;
  }
  return 0;
}

}  // namespace

DraftForm::DraftForm(World& w) : w_(w) {
  DraftOption[1].Caption = "Manual Draft";
  DraftOption[2].Caption = "Round-By-Round";
  PauseOption[1].Caption = "After Each Pick";
  PauseOption[2].Caption = "After Each Round";
  PauseOption[3].Caption = "After Draft";
  TeamList.Text = "Draft Team";
  Menus = {MenuItem{.Name = "ToolsMenu",
                    .Caption = "Tools",
                    .Items = {MenuItem{.Name = "SetDraftEligibilityMenu", .Caption = "Set Draft Eligibility"},
                              MenuItem{.Name = "DraftOrderMenu", .Caption = "Draft Order"},
                              MenuItem{.Name = "GeneralManagersMenu", .Caption = "General Managers"},
                              MenuItem{.Name = "DeletePartialPlayersMenu", .Caption = "Delete Partial Players"}}}};
}

// Asked afresh at each call and not stored, so the answer follows the roster window. In this mode
// the team is fixed and the round-by-round controls are off.
bool DraftForm::RosterMode() const { return w_.services.Windows.IsShowing(FormId::ROSTERFORM); }

// ---- Load and activation ----

void DraftForm::LayOut() {
  // The places are in the design's units; Form_Load scales them afterwards, so a new control needs
  // an entry here and one in the ScaleControls list.
  struct Place {
    Control* C;
    double Left, Top, Width, Height, Font;
  };
  const Place places[] = {
      {&Frame4, 120, 60, 8220, 2100, 8},
      {&SearchLabel, 240, 300, 1080, 255, 8},
      {&SearchText, 1320, 270, 2160, 315, 9},
      {&CollegeLabel, 240, 660, 1080, 255, 8},
      {&CollegeText, 1320, 630, 2160, 315, 9},
      {&OriginalTeamLabel, 240, 1020, 1080, 255, 8},
      {&OriginalTeamText, 1320, 990, 720, 315, 9},
      {&YearsLabel, 2160, 1020, 540, 255, 8},
      {&FirstYearText, 2700, 990, 600, 315, 9},
      {&DashLabel, 3330, 1020, 120, 255, 8},
      {&LastYearText, 3480, 990, 600, 315, 9},
      {&ComboSearchCheck, 1320, 1380, 1560, 255, 8},
      {&ClearCommand, 2940, 1350, 1140, 330, 8},
      {&PlayersLabel, 4320, 300, 720, 255, 8},
      {&DraftOptionList, 5040, 270, 1980, 315, 9},
      {&SortLabel, 4320, 660, 720, 255, 8},
      {&SortList, 5040, 630, 1980, 315, 9},
      {&Command6, 7140, 270, 1080, 330, 8},
      {&Command7, 4320, 1020, 1260, 330, 8},
      {&Command8, 5640, 1020, 1380, 330, 8},
      {&CsvCommand, 7140, 630, 1080, 330, 8},
      {&Command1, 7140, 1020, 1080, 330, 8},
      {&PlayerFrame, 8460, 60, 4635, 2100, 9},
      {&PositionLabel, 8640, 420, 4275, 285, 10},
      {&DraftCommand, 8640, 840, 2040, 420, 9},
      {&Command4, 10860, 840, 2040, 420, 9},
      {&Frame1, 120, 2220, 12975, 1620, 9},
      {&TeamList, 240, 2520, 2280, 315, 9},
      {&TeamLabel, 240, 2880, 2280, 360, 10},
      {&PickLabel, 240, 3300, 2280, 285, 9},
      {&Frame2, 2640, 2460, 2160, 1080, 8},
      {&DraftOption[1], 2760, 2760, 1920, 255, 8},
      {&DraftOption[2], 2760, 3060, 1920, 255, 8},
      {&Frame3, 4920, 2460, 2040, 1260, 8},
      {&PauseOption[1], 5040, 2730, 1800, 255, 8},
      {&PauseOption[2], 5040, 3030, 1800, 255, 8},
      {&PauseOption[3], 5040, 3330, 1800, 255, 8},
      {&Command2, 7080, 2520, 1920, 360, 8},
      {&Command3, 7080, 2940, 1920, 360, 8},
      {&Command5, 9120, 2520, 1920, 360, 8},
      {&ContinueCommand, 9120, 2940, 1920, 360, 8},
      {&DeletePartialCommand, 7080, 3360, 1920, 360, 8},
      {&Label8, 11160, 2520, 1800, 255, 8},
      {&ViewDraftPicksList, 11160, 2820, 1800, 315, 9},
      {&Grid, 120, 3960, 12975, 5940, 9},
      {&Label7, 120, 9990, 5400, 255, 8},
      {&AvailableLabel, 5640, 9990, 4200, 255, 8},
      {&OpeningCheck, 11100, 9990, 1980, 255, 8},
  };
  // The controls lie below the window's menu bar.
  constexpr double kMenuBarTwips = 300;
  for (const Place& p : places) {
    p.C->Left = p.Left;
    // Shifts each control down by the menu bar, so the table can count from 0 below it.
    p.C->Top = p.Top + kMenuBarTwips;
    p.C->Width = p.Width;
    p.C->Height = p.Height;
    p.C->FontSize = p.Font;
  }
  // The casts are needed because a braced list must hold a single pointer type.
  for (Control* c : {&Frame4, &PlayerFrame, &Frame1, &Frame2, &Frame3, &SearchLabel, &CollegeLabel, &OriginalTeamLabel,
                     &YearsLabel, &DashLabel, &PlayersLabel, &SortLabel, &Label8, &Label7, &AvailableLabel,
                     static_cast<Control*>(&ComboSearchCheck), static_cast<Control*>(&OpeningCheck),
                     static_cast<Control*>(&DraftOption[1]), static_cast<Control*>(&DraftOption[2]),
                     static_cast<Control*>(&PauseOption[1]), static_cast<Control*>(&PauseOption[2]),
                     static_cast<Control*>(&PauseOption[3]), &PositionLabel, &PickLabel}) {
    c->ForeColor = kWhite;
    c->FontBold = true;
  }
  TeamLabel.Alignment = TextAlign::Center;
  TeamLabel.FontBold = true;
  PositionLabel.Alignment = TextAlign::Center;
}

void DraftForm::Form_Load() {
  // Stays 1 past the end of this method; Form_Activate clears it once the lists and options are
  // set.
  DraftFormLoading = 1;
  LayOut();
  // The window's height is 96 in 100 of the screen's, its width follows the design's shape
  // against the screen's; every control scales with it.
  const ScreenSize screen = w_.services.Screen->Primary();
  const double screenHeight = static_cast<double>(screen.HeightPixels) * screen.TwipsPerPixelY;
  const double aspect = kDesignWidth / kDesignHeight;
  double c = aspect / w_.program.ScreenAspectRatio * 0.95;
  // A larger divisor makes a narrower window. Screens up to 800 pixels high add 0.1 and those up
  // to 600 add 0.2 in all, but the cap of 0.95 below keeps the width at no less than about 1.05
  // times the height.
  if (screen.HeightPixels <= 800) c += 0.1;
  if (screen.HeightPixels <= 600) c += 0.1;
  Height = screenHeight * 0.96;
  Width = Height / std::min(c, 0.95);
  FormScale scale{.Width = Width, .Height = Height, .Wf = Width / kDesignWidth, .H = Height / kDesignHeight};
  ScaleControls(scale, {&Frame4, &SearchLabel, &SearchText, &CollegeLabel, &CollegeText, &OriginalTeamLabel,
                        &OriginalTeamText, &YearsLabel, &FirstYearText, &DashLabel, &LastYearText, &ComboSearchCheck,
                        &ClearCommand, &PlayersLabel, &DraftOptionList, &SortLabel, &SortList, &Command6, &Command7,
                        &Command8, &CsvCommand, &Command1, &PlayerFrame, &PositionLabel, &DraftCommand, &Command4,
                        &Frame1, &TeamList, &TeamLabel, &PickLabel, &Frame2, &DraftOption[1], &DraftOption[2], &Frame3,
                        &PauseOption[1], &PauseOption[2], &PauseOption[3], &Command2, &Command3, &Command5,
                        &ContinueCommand, &DeletePartialCommand, &Label8, &ViewDraftPicksList, &Grid, &Label7,
                        &AvailableLabel, &OpeningCheck});
  PositionLabel.Caption.clear();
  PlayerFrame.Caption.clear();
  DraftOptionList.Items.assign(kAgentGroupNames.begin(), kAgentGroupNames.end());
  SortList.Items.assign(kAgentSortNames.begin(), kAgentSortNames.end());
}

void DraftForm::Form_Activate() {
  WindowFlags& f = w_.windows;
  Grid.BackColorFixed = kDraftGridHeadColor;
  Grid.ForeColorFixed = kBlack;
  // The set-up runs once for as long as the flag stays 1; a later activation, such as the return
  // from another window, only sets the heading colours.
  if (f.DraftFormReady == 1) return;
  f.DraftFormReady = 1;
  OpeningCheck.Checked = w_.program.BBsetup.OpeningScreen == kOpeningScreenDraft;
  const bool roster = RosterMode();
  for (Control* c : {static_cast<Control*>(&TeamList), &ContinueCommand, &Command2, &Command3, &Command5,
                     &DeletePartialCommand})
    c->Enabled = !roster;
  // The set-up rebuilds the list once, at its end.
  DraftFormLoading = 1;
  if (roster) SetDraftOption(1);
  if (f.AgentsLoaded != "Y") LoadAgents(w_, Pool, &Hourglass);
  DraftLogRecord& log = w_.league.DraftLogState;
  if (log.PauseMode == 0 || log.PauseMode > 3) log.PauseMode = 3;
  if (log.OrderStyle == 0 || log.OrderStyle > 2) log.OrderStyle = 2;
  SetTeamLabel(f.DraftPickTeam, false);
  const int n = BuildDraftTeamList(w_);
  if (n == 0) {
    Tell(w_, "This league does not contain teams!", "This league does not contain teams!");
    DraftFormLoading = 0;
    Visible = false;
    return;
  }
  TeamList.Items.clear();
  ViewDraftPicksList.Items.clear();
  for (int i = 1; i <= n; ++i) {
    const std::string city = w_.league.CityNames[f.DraftTeamList[i]];
    TeamList.Items.push_back(city);
    ViewDraftPicksList.Items.push_back(city);
  }
  TeamList.ListIndex = -1;
  ViewDraftPicksList.ListIndex = -1;
  LoadDraftLog(w_);
  // Anything other than a stored manual mode, 0 included, starts as round-by-round, unless the
  // roster window forces manual.
  SetDraftOption(log.DraftMode == 1 || roster ? 1 : 2);
  DraftOption[2].Enabled = !roster;
  Frame3.Enabled = !roster;
  for (int i = 1; i <= 3; ++i) PauseOption[static_cast<std::size_t>(i)].Enabled = !roster;
  ViewDraftPicksList.Enabled = !roster;
  // A value other than 1 or 2 selects the third option, so one pause option is checked whatever
  // the log holds.
  SetPauseOption(log.PauseMode == 1 ? 1 : log.PauseMode == 2 ? 2 : 3);
  // The buttons are set here again because SetDraftOption does nothing when its option is already
  // checked. In a round-by-round draft the draft button stays off until ContinueCommand_Click
  // reaches a human manager.
  DraftCommand.Enabled = false;
  if (roster) ContinueCommand.Enabled = false;
  if (log.DraftMode == 1) {
    DraftCommand.Enabled = true;
    ContinueCommand.Enabled = false;
  }
  if (roster) DraftCommand.Enabled = true;
  if (f.AgentsLoaded != "Y") LoadAgents(w_, Pool, &Hourglass);
  if (DraftOptionList.ListIndex != log.PositionFilter) DraftOptionList_Click(log.PositionFilter);
  // DraftSortChoice counts from 1 and the list from 0, so the default choice 2 is list row 1.
  if (DraftSortChoice < 1) DraftSortChoice = 2;
  if (SortList.ListIndex != DraftSortChoice - 1) SortList_Click(DraftSortChoice - 1);
  // The flag has to be cleared before the call below, or the list would stay unbuilt.
  DraftFormLoading = 0;
  SortAgents();
}

// ---- The list ----

void DraftForm::SortAgents() {
  if (DraftFormLoading == 1) return;
  Hourglass = true;
  // A list without a selection has ListIndex -1, which the clamp turns into group 0.
  AgentListInputs in{.SearchText = SearchText.Caption,
                     .CollegeText = CollegeText.Caption,
                     .OriginalTeamText = OriginalTeamText.Caption,
                     .FirstYearText = FirstYearText.Caption,
                     .LastYearText = LastYearText.Caption,
                     .ComboSearch = ComboSearchCheck.Checked,
                     .Group = std::clamp(DraftOptionList.ListIndex, 0, kAllPlayersGroup),
                     .SortChoice = DraftSortChoice};
  // The tf:: is needed: inside the class the plain name finds this member, which takes no
  // arguments. The inputs are passed as a variable, and the original-team text is copied back to
  // its box afterwards.
  tf::SortAgents(w_, Pool, in, List, Grid, Grid.Width);
  OriginalTeamText.Caption = in.OriginalTeamText;
  AvailableLabel.Caption = List.AvailableLabel;
  Hourglass = false;
}

void DraftForm::TeamList_Click(int index) {
  WindowFlags& f = w_.windows;
  // The roster window has fixed the team, so the click is undone: the selection is dropped and the
  // box shows the current team again.
  if (RosterMode()) {
    Tell(w_, "You can't switch draft teams from the roster screen!", "Invalid Choice!");
    TeamList.ListIndex = -1;
    TeamList.Text = f.DraftPickTeam > 0 ? w_.league.CityNames[f.DraftPickTeam] : std::string();
    return;
  }
  if (index < 0 || index >= f.ListedTeamCount) return;
  TeamList.ListIndex = index;
  f.DraftPickTeam = f.DraftTeamList[index + 1];
  if (f.DraftPickTeam == 0) return;
  SetTeamLabel(f.DraftPickTeam, true);
  // LoadTeam gets nothing but the world, so the side and the team must be set before the call.
  // Side 1 is used here; signings load into side 2.
  w_.scratch.LoopSide = 1;
  w_.scratch.TeamNumber = f.DraftPickTeam;
  w_.sides[1].SideTeamNumber = f.DraftPickTeam;
  LoadTeam(w_);
}

void DraftForm::SortList_Click(int index) {
  if (index < 0 || index >= static_cast<int>(kAgentSortNames.size())) return;
  SortList.ListIndex = index;
  // Hits of the earlier search belong to the old order, so they are dropped before the list is
  // rebuilt.
  List.SearchHits.clear();
  List.PreviousHits.clear();
  DraftSortChoice = index + 1;
  SortAgents();
}

void DraftForm::DraftOptionList_Click(int index) {
  if (index < 0 || index > kAllPlayersGroup) return;
  DraftOptionList.ListIndex = index;
  List.SearchHits.clear();
  List.PreviousHits.clear();
  // Kept in the draft log, from which Form_Activate selects the group again.
  w_.league.DraftLogState.PositionFilter = index;
  SortAgents();
}

void DraftForm::FilterText_Change() {
  // With the combined search checked, typing changes nothing until Command6_Click runs the search;
  // otherwise each change rebuilds the list.
  if (!ComboSearchCheck.Checked) SortAgents();
}

void DraftForm::ClearCommand_Click() {
  // Each box that held text counts as a change of its own; empty ones are passed over to spare a
  // needless rebuild.
  for (Control* text : {&SearchText, &CollegeText, &OriginalTeamText, &FirstYearText, &LastYearText}) {
    if (text->Caption.empty()) continue;
    text->Caption.clear();
    FilterText_Change();
  }
}

void DraftForm::Command6_Click() { SortAgents(); }

// Either button selects the agent of the row; the right one then offers to delete him.
void DraftForm::Grid_MouseDown(long row, bool rightButton) {
  WindowFlags& f = w_.windows;
  f.SelectedPlayer = static_cast<int>(List.AgentOfRow(row));
  DisplayPlayer();
  if (f.SelectedPlayer == 0 || !rightButton) return;
  const long n = f.SelectedPlayer;
  PlayerBlock& a = Pool.Agent(n);
  const std::string question = "Delete " + a.Player.FullName.Get() + "?";
  if (!AskDraftQuestion(w_, question, question, MsgIcon::Critical)) return;
  // Deleting means setting the team to 0, in the pool and in the file. Only the Player part of his
  // block is written; his other records stay as they are.
  a.Player.PlayerTeam = 0;
  RecordFile agents(InLeagueFolder(w_, kAgentsFileName), kRosterRecordLength, RecordFile::Mode::ReadWrite);
  agents.Write(AgentRecordNumber(n, BlockPart::Player), a.Player);
  SortAgents();
}

void DraftForm::Grid_DblClick() { ViewAgentCard(false); }

void DraftForm::Command4_Click() { ViewAgentCard(true); }

void DraftForm::DisplayPlayer() {
  const int n = w_.windows.SelectedPlayer;
  if (n == 0) return;
  // The scratch index follows the selection, and ViewAgentCard changes both for a while.
  w_.scratch.PlayerIndex = n;
  const PlayerRecord& p = Pool.Agent(n).Player;
  PlayerFrame.Caption = p.FullName.Get();
  PositionLabel.Caption = JoinedPositions(p);
}

void DraftForm::BlankPlayerFrame() {
  PlayerFrame.Caption.clear();
  PositionLabel.Caption.clear();
}

// Without `colours` only the name changes and the label keeps the colours of the team shown
// before.
void DraftForm::SetTeamLabel(int team, bool colours) {
  TeamLabel.Caption = team > 0 ? w_.league.CityNames[team] : std::string();
  if (team > 0 && colours) {
    TeamLabel.ForeColor = w_.league.TeamMisc[team].HomeForeColor;
    TeamLabel.BackColor = w_.league.TeamMisc[team].HomeBackColor;
  }
}

// The card works on a roster slot, so the agent's block is put into kDraftScratchSlot of the
// current side and SelectedPlayer points there while the card is opened. Afterwards it gets the
// agent's number back.
void DraftForm::ViewAgentCard(bool restoreIndex) {
  WindowFlags& f = w_.windows;
  DraftSavedSelectedPlayer = f.SelectedPlayer;
  if (DraftSavedSelectedPlayer == 0) {
    Tell(w_, "You must highlight a free agent to view!", "You must highlight a free agent to view!");
    return;
  }
  const long n = DraftSavedSelectedPlayer;
  w_.scratch.PlayerIndex = kDraftScratchSlot;
  f.SelectedPlayer = kDraftScratchSlot;
  PlayerBlock block = ReadAgentBlock(w_, n);
  block.Ratings.RatingsScaleMarker = 22;
  block.Extra.RatingsMarker = 32033;
  SetSlotBlock(w_.CurrentSide(), kDraftScratchSlot, block);
  // Set only around the Open call, so a card opened from elsewhere does not find it still on.
  f.PlayerCardSinglePlayer = 1;
  w_.services.Windows.Open(w_, FormId::PLAYERFORM);
  f.PlayerCardSinglePlayer = 0;
  f.SelectedPlayer = static_cast<int>(DraftSavedSelectedPlayer);
  // The double click skips this, so the scratch index then stays on the scratch slot.
  if (restoreIndex) w_.scratch.PlayerIndex = static_cast<int>(DraftSavedSelectedPlayer);
  DraftReturnFromCard = "Y";
}

void DraftForm::CsvCommand_Click() {
  // The copy must be in place before the window opens, as Open is given only the world.
  w_.windows.CsvGrid = CopyForCsv(Grid);
  w_.services.Windows.Open(w_, FormId::FbCsv);
}

void DraftForm::OpeningCheck_Click() {
  SetupRecord& setup = w_.program.BBsetup;
  // Saves only on a real change. Unchecking clears the setting only if it names this window, so
  // another window's choice is not lost.
  if (OpeningCheck.Checked && setup.OpeningScreen != kOpeningScreenDraft) {
    setup.OpeningScreen = kOpeningScreenDraft;
    SaveSetup(w_);
  } else if (!OpeningCheck.Checked && setup.OpeningScreen == kOpeningScreenDraft) {
    setup.OpeningScreen = 0;
    SaveSetup(w_);
  }
}

// ---- The draft's settings ----

void DraftForm::SetDraftOption(int index) {
  // Skips an option that is already checked, and with it the button changes and the save that
  // DraftOption_Click makes.
  if (!DraftOption[static_cast<std::size_t>(index)].Checked) DraftOption_Click(index);
}

void DraftForm::SetPauseOption(int index) {
  if (!PauseOption[static_cast<std::size_t>(index)].Checked) PauseOption_Click(index);
}

void DraftForm::DraftOption_Click(int index) {
  if (index < 1 || index > 2) return;
  for (int i = 1; i <= 2; ++i) DraftOption[static_cast<std::size_t>(i)].Checked = i == index;
  w_.league.DraftLogState.DraftMode = index;
  // Only a manual draft lets the user choose the team, since the plan names it otherwise. The two
  // command buttons are kept opposite, so one of them is on at a time.
  TeamList.Enabled = index == 1 && !RosterMode();
  DraftCommand.Enabled = index == 1;
  ContinueCommand.Enabled = !DraftCommand.Enabled;
  SaveDraftLog(w_);
}

void DraftForm::PauseOption_Click(int index) {
  if (index < 1 || index > 3) return;
  for (int i = 1; i <= 3; ++i) PauseOption[static_cast<std::size_t>(i)].Checked = i == index;
  // Changed in memory only, unlike the draft mode; it reaches the file with the next SaveDraftLog.
  w_.league.DraftLogState.PauseMode = index;
}

void DraftForm::Command2_Click() {
  // The order window loads the log from its file when it is activated, so unsaved settings would
  // be lost without this. The load afterwards brings its changes back here.
  SaveDraftLog(w_);
  w_.services.Windows.Open(w_, FormId::FBDRAFTORDER);
  LoadDraftLog(w_);
}

void DraftForm::Command3_Click() {
  SaveDraftLog(w_);
  w_.services.Windows.Open(w_, FormId::FBDRAFTGENERALMANAGERS);
}

void DraftForm::SetDraftEligibilityMenu_Click() {
  w_.services.Windows.Open(w_, FormId::FbDraftEligibility);
  // The list on screen was built before the eligibility window opened, so it is built again.
  SortAgents();
}

// ---- Picks and signings ----

bool DraftForm::PickInPlan() const {
  // DraftPick is 0 when the plan is used up and after a draft-choices report. The accessors raise
  // a fault on that, so the pick is tested here first.
  return DraftRound >= 1 && DraftRound <= kDraftRounds && DraftPick >= 1 && DraftPick <= kDraftTeams;
}

// Moves the selected agent to the first free slot of DraftPickTeam, saves the team and, if asked,
// marks the pick. The file writes happen under one journal; on an exception it stays uncommitted,
// the log in memory is restored and the exception goes on to the caller.
void DraftForm::PutPlayerOnTeam(bool pickMade) {
  WindowFlags& f = w_.windows;
  Scratch& s = w_.scratch;
  const long a = f.SelectedPlayer;
  if (a == 0) return;
  const int t = f.DraftPickTeam;
  const bool roundByRound = RoundByRound();
  const bool markPick = pickMade && PickInPlan();
  // The log as it was, should the transaction fail.
  const DraftLogRecord logBefore = w_.league.DraftLogState;
  // The round's texts are copied only when the pick will be marked, as they are not written
  // otherwise.
  const DraftLogTextRecord textBefore = markPick ? w_.league.DraftRoundTexts[DraftRound] : DraftLogTextRecord{};
  bool signedOn = false;
  try {
    WriteJournal journal(w_.program.LeagueFolder);
    // Makes the signing team the owner of the pick even if the plan named another, so reports by
    // team match what happened.
    if (roundByRound && PickInPlan()) SetPickTeam(w_, DraftRound, DraftPick, t);
    // Must be worked out before the next line overwrites TeamNumber; after it the comparison would
    // always be true.
    const bool sameTeam = t == s.TeamNumber;
    s.TeamNumber = t;
    // Loading into side 2 leaves the team in side 1 as it is. The scratch LoopSide stays 2
    // afterwards, which is why ContinueCommand_Click sets it back to 1.
    s.LoopSide = 2;
    Side& side = w_.sides[2];
    side.SideTeamNumber = t;
    LoadTeam(w_);
    const int slot = FreeRosterSlot(side);
    if (slot == 0) {
      Tell(w_, kFullRoster, "Full Roster!:");
      ReturnToProgramFolder(w_);
    } else {
      PlayerBlock b = ReadAgentBlock(w_, a);
      b.Player.PlayerTeam = t;
      // First and last byte are both included, so giving the same offset twice sets a single byte.
      for (std::size_t offset : {6, 43, 47, 48, 79, 80, 81, 82}) SetRecordBytes(b.Player, offset, offset, 0);
      SetRecordBytes(b.Player, 91, 93, 3);
      // Years are stored as the distance from 1850: a 1985 season gives 135. The year comes from
      // side 1, not from the team just loaded. Values outside 1 to 255 fall back to 163, which is
      // 2013, and a year the player already has is kept.
      if (b.Line1.SeasonYearCode == 0) {
        const int year = w_.sides[1].SideTeamHeader.SeasonYear - 1850;
        b.Line1.SeasonYearCode = year >= 1 && year <= 255 ? year : 163;
      }
      SetRecordBytes(b.Ratings, 0, 4, 0);
      SetRecordBytes(b.Ratings, 97, 97, 0);
      b.Ratings.RatingsScaleMarker = 22;
      b.Extra.RatingsMarker = 32033;
      SetRecordBytes(b.Extra, 38, 39, 0);
      SetRecordBytes(b.Extra, 59, 85, 0);
      if (b.Usage.HeightFeet >= 5 && b.Usage.HeightFeet <= 7) b.Usage.BioMarker = 123;
      if (sameTeam) {
        SetRecordBytes(b.Ratings, 56, 64, 0);
        for (std::size_t from : {35, 45}) SetRecordBytes(b.Usage, from, from + 4, 0);
        for (std::size_t offset : {65, 94, 99}) SetRecordBytes(b.Usage, offset, offset, 0);
      } else {
        w_.league.CoachRecords[t].DraftSigningMark = 0;
      }
      SetSlotBlock(side, slot, b);
      // The slot may have belonged to a player who left; without this the new one would inherit
      // his places in the formations.
      for (int form = 1; form <= 13; ++form) side.OffenseSlotByPlayer[form][slot] = 0;
      for (int form = 1; form <= 16; ++form) side.DefenseSlotByPlayer[form][slot] = 0;
      ReturnToProgramFolder(w_);
      SaveTeam(w_);
      // Taken from the roster after SaveTeam, so the agents' file gets the block as signed. Team 0
      // then marks him as no longer available.
      PlayerBlock taken = SlotBlock(side, slot);
      taken.Player.PlayerTeam = 0;
      WriteAgentBlock(w_, a, taken);
      signedOn = true;
    }
    if (markPick) {
      // Done for a full roster as well: the pick counts as used, and the search for the next pick
      // moves on instead of returning to it.
      SetPickMade(w_, DraftRound, DraftPick, true);
      if (roundByRound) SetPickText(w_, DraftRound, DraftPick, PickTextOf(w_.league.CityNames[t], Pool.Agent(a).Player));
      SaveDraftLog(w_);
    }
    // Comes after the last write, so the team, the agent and the log are committed together.
    journal.Commit();
  } catch (...) {
    w_.league.DraftLogState = logBefore;
    if (markPick) w_.league.DraftRoundTexts[DraftRound] = textBefore;
    throw;
  }
  if (signedOn) {
    // The pool changes only after the commit, so a failed signing leaves the agent in it.
    Pool.Agent(a).Player.PlayerTeam = 0;
    BlankPlayerFrame();
  }
}

// Returns false when the draft should pause before the pick it found, and true otherwise. True
// with DraftPickTeam 0 means the plan is used up. The search starts at round 1 each time, so a
// pick reopened in an early round comes up first.
bool DraftForm::FindNextPick(bool pauseRequested, int lastPausedRound) {
  WindowFlags& f = w_.windows;
  const DraftLogRecord& log = w_.league.DraftLogState;
  f.DraftPickTeam = 0;
  const int rounds = std::min<int>(log.DraftRounds, kDraftRounds);
  // The members themselves are the loop counters, so on return DraftRound and DraftPick stand on
  // the pick that was found.
  for (DraftRound = 1; DraftRound <= rounds; ++DraftRound) {
    w_.services.Pace->Pump();
    for (DraftPick = 1; DraftPick <= kDraftTeams; ++DraftPick) {
      f.SelectedPlayer = 0;
      BlankPlayerFrame();
      const int team = PickTeam(w_, DraftRound, DraftPick);
      if (team == 0 || PickMade(w_, DraftRound, DraftPick)) continue;
      f.DraftPickTeam = team;
      // The caller asks for a pause only after a signing, so the first pick after a click on the
      // button goes through.
      if (log.PauseMode == 1 && pauseRequested) {
        PickLabel.Caption = "Round:" + std::to_string(DraftRound);
        SetTeamLabel(team, false);
        f.SelectedPlayer = 0;
        return false;
      }
      // If the last signing closed round 3, lastPausedRound is 3 and the pause comes at the first
      // open pick of round 4, with round 3 named as complete.
      if (log.PauseMode == 2 && pauseRequested && DraftRound == lastPausedRound + 1) {
        PickLabel.Caption = "Round:" + std::to_string(DraftRound);
        SetTeamLabel(team, true);
        const std::string done = "Round" + Str(DraftRound - 1) + " is complete!";
        Tell(w_, done, done);
        f.SelectedPlayer = 0;
        return false;
      }
      return true;
    }
  }
  // The loop ran one past the last round; this steps back, and pick 0 makes PickInPlan false.
  DraftRound = rounds;
  DraftPick = 0;
  return true;
}

// Makes computer picks one after another until a pause, a human manager, the end of the plan or a
// lack of agents stops it. No place is stored between clicks, since FindNextPick finds it from the
// made marks.
void DraftForm::ContinueCommand_Click() {
  WindowFlags& f = w_.windows;
  bool pauseRequested = false;
  int lastPausedRound = 0;
  for (;;) {
    if (!FindNextPick(pauseRequested, lastPausedRound)) return;
    PickLabel.Caption = "Round:" + std::to_string(DraftRound);
    if (f.DraftPickTeam == 0) {
      Tell(w_, "Round-By-Round Draft Is Complete!", "Round-By-Round Draft Is Complete!");
      SortAgents();
      return;
    }
    const int team = f.DraftPickTeam;
    SetTeamLabel(team, true);
    const int kind = w_.league.DraftLogState.GeneralManagerKinds[team];
    // A human manager's turn. The list was not redrawn during the computer picks, so the agents
    // are loaded and sorted again before the draft button is turned on; DraftCommand_Click carries
    // on from there.
    if (kind == 0) {
      LoadAgents(w_, Pool, &Hourglass);
      SortAgents();
      DraftCommand.Enabled = true;
      return;
    }
    if (kind != 1) return;
    DraftCommand.Enabled = false;
    w_.scratch.LoopSide = 1;
    ChosenAgent = FindFreeAgent(w_, Pool, team, RosterMode()).ChosenAgent;
    if (ChosenAgent == 0) {
      Tell(w_, "There are no more available free agents!", "There are no more available free agents!");
      return;
    }
    f.SelectedPlayer = static_cast<int>(ChosenAgent);
    // Marking the pick is what moves the loop on; without it FindNextPick would return the same
    // pick again.
    PutPlayerOnTeam(true);
    const int pause = w_.league.DraftLogState.PauseMode;
    if (pause == 1) pauseRequested = true;
    if (pause == 2) {
      lastPausedRound = DraftRound;
      pauseRequested = true;
      // A pause is due only when no later pick of the round has an owner. With owners on picks 1
      // to 28, pick 27 leaves the request off and pick 28 sets it.
      for (int p = DraftPick + 1; p <= kDraftTeams; ++p)
        if (PickTeam(w_, DraftRound, p) != 0) pauseRequested = false;
    }
  }
}

void DraftForm::DraftCommand_Click() {
  WindowFlags& f = w_.windows;
  if (f.DraftPickTeam == 0) {
    Tell(w_, "You must specify a team!", "You must specify a team!");
    return;
  }
  if (f.SelectedPlayer == 0) {
    Tell(w_, "You must specify a player!", "You must specify a player!");
    return;
  }
  // The signing is marked in the plan in a round-by-round draft; a manual signing leaves the plan
  // alone.
  const bool roundByRound = w_.league.DraftLogState.DraftMode == 2 || RoundByRound();
  PutPlayerOnTeam(roundByRound);
  // Turned off so that a second click cannot draft again for the same turn; the loop below turns
  // it on at the next human pick.
  if (w_.league.DraftLogState.DraftMode == 2) DraftCommand.Enabled = false;
  SortAgents();
  ChosenAgent = 0;
  f.SelectedPlayer = 0;
  BlankPlayerFrame();
  ContinueCommand.Enabled = false;
  // In a manual draft the method ends here with the button off, as there is no plan to go on with.
  if (w_.league.DraftLogState.DraftMode == 2) {
    ContinueCommand.Enabled = true;
    ContinueCommand_Click();
  }
}

void DraftForm::Command5_Click() {
  WindowFlags& f = w_.windows;
  const int team = f.DraftPickTeam;
  if (team == 0) {
    Tell(w_, "You must select a drafting team!", "No team selected!");
    return;
  }
  const std::string city = RTrim(w_.league.CityNames[team]);
  // A reference into the log, so answering Yes changes the manager's kind for the coming picks
  // too. The computer still makes its suggestion this time.
  auto& kind = w_.league.DraftLogState.GeneralManagerKinds[team];
  if (kind == 1) {
    const std::string q = w_.league.CityNames[team] + " has a computer general manager! Would you like to switch it to human?";
    if (AskDraftQuestion(w_, q, q)) kind = 0;
  }
  ChosenAgent = FindFreeAgent(w_, Pool, team, RosterMode()).ChosenAgent;
  if (ChosenAgent == 0) {
    Tell(w_, "There are no more available free agents!", "There are no more available free agents!");
    return;
  }
  const PlayerRecord& p = Pool.Agent(ChosenAgent).Player;
  PlayerFrame.Caption = p.FullName.Get();
  PositionLabel.Caption = JoinedPositions(p);
  const std::string q = "Select " + p.FullName.GetRightTrimmed() + " " + " " + p.OffPosition.GetRightTrimmed() + " " +
                        p.DefPosition.GetRightTrimmed() + " " + p.StPosition.GetRightTrimmed();
  if (!AskDraftQuestion(w_, q, "Computer choice for " + city)) return;
  // Set only after Yes. Until then the frame shows the computer's choice while the user's own
  // selection is unchanged, so a No signs nobody.
  f.SelectedPlayer = static_cast<int>(ChosenAgent);
  PutPlayerOnTeam(RoundByRound());
  ContinueCommand_Click();
}

// ---- Partial entries ----

void DraftForm::DeletePartialCommand_Click() { DeletePartialRoutine(); }

// Compares each pair of agents and clears the lesser entry of a player listed twice: same name,
// same age, fewer games. With 16 and 4 games the entry with 4 goes; with equal games both stay.
void DraftForm::DeletePartialRoutine() {
  if (!AskDraftQuestion(w_, "Delete partial player records?", "Delete partial player records?")) return;
  Hourglass = true;
  const long count = Pool.FreeAgentCount;
  // Each entry's name as the comparison sees it (the 20 characters in upper case), numbered so
  // the loop compares numbers; a deleted entry's name becomes blank.
  std::map<std::string, int> ids;
  // A new name gets the count of names so far as its number; a known one gets its earlier number
  // back, because emplace does not replace an entry.
  auto idOf = [&ids](const std::string& name) { return ids.emplace(name, static_cast<int>(ids.size())).first->second; };
  std::vector<int> name(static_cast<std::size_t>(count) + 1);
  for (long n = 1; n <= count; ++n) {
    std::string raw = Pool.Agent(n).Player.FullName.Raw();
    // Zero bytes and blanks both count as blank here, so an unset name matches a cleared one.
    std::replace(raw.begin(), raw.end(), '\0', ' ');
    name[static_cast<std::size_t>(n)] = idOf(UCase(raw));
  }
  const int blank = idOf(std::string(20, ' '));
  // The changes are collected in an image of the whole file, so it is replaced once at the end and
  // not written entry by entry.
  RecordImageBuilder agents(kRosterRecordLength, ReadWholeFile(InLeagueFolder(w_, kAgentsFileName)));
  const std::vector<std::uint8_t> before = agents.Bytes();
  for (long i = 1; i <= count; ++i) {
    const PlayerBlock& bi = Pool.Agent(i);
    for (long j = 1; j <= count; ++j) {
      if (i == j || name[static_cast<std::size_t>(i)] != name[static_cast<std::size_t>(j)]) continue;
      PlayerBlock& bj = Pool.Agent(j);
      if (bi.Player.Age != bj.Player.Age || bj.Line1.Games >= bi.Line1.Games) continue;
      bj.Player.PlayerTeam = 0;
      bj.Player.ShortName.Set("");
      bj.Player.FullName.Set("");
      bj.Player.OffPosition.Set("");
      bj.Player.DefPosition.Set("");
      bj.Player.StPosition.Set("");
      // Keeps the number in step with the cleared record, so later passes no longer match it under
      // its old name.
      name[static_cast<std::size_t>(j)] = blank;
      agents.Put(AgentRecordNumber(j, BlockPart::Player), bj.Player);
    }
  }
  // Without a duplicate the image is unchanged and the file is left alone.
  if (agents.Bytes() != before) ReplaceFile(InLeagueFolder(w_, kAgentsFileName), agents.Bytes());
  SortAgents();
  Hourglass = false;
  Tell(w_, "Deletion complete!", "Deletion complete!");
}

// ---- Reports and exit ----

std::vector<std::string> DraftForm::GridLines() const {
  std::vector<std::string> lines;
  // Only column 0 is read, and row 0 with the headings is included.
  for (long r = 0; r < Grid.Rows(); ++r) lines.push_back(Grid.TextMatrix(r, 0));
  return lines;
}

void DraftForm::WriteGridReport(const std::vector<std::string>& lines) {
  ReportWriter report;
  for (const std::string& line : lines) report.Print({line});
  const std::string path = InLeagueFolder(w_, kReportWorkFileName);
  report.SaveTo(path);
  // The report service gets only the world, so the path of the saved file must be set before the
  // call.
  w_.report.WorkFilePath = path;
  w_.services.Reports->StatReportXXX(w_);
}

void DraftForm::Command7_Click() {
  SaveDraftLog(w_);
  // A grid of one row has only its heading, so there is nothing to report.
  if (Grid.Rows() <= 1) {
    w_.services.Prompt->Beep();
    return;
  }
  WriteGridReport(GridLines());
}

void DraftForm::Command8_Click() {
  // The handlers below change the selected group and the filter in the log, so the user's choice
  // is kept here and put back after the loop. If nothing was selected, group 0 is chosen.
  const int kept = DraftOptionList.ListIndex;
  std::vector<std::string> lines{"Free Agents", ""};
  // Stops before kAllPlayersGroup, which DraftOptionList_Click would accept too.
  for (int group = 0; group < kAllPlayersGroup; ++group) {
    DraftOptionList_Click(group);
    SortAgents();
    for (std::string& line : GridLines()) lines.push_back(std::move(line));
    lines.emplace_back();
  }
  DraftOptionList_Click(std::max(kept, 0));
  SortAgents();
  WriteGridReport(lines);
}

void DraftForm::ViewDraftPicksList_Click(int index) {
  WindowFlags& f = w_.windows;
  const int team = index >= 0 && index < f.ListedTeamCount ? f.DraftTeamList[index + 1] : 0;
  if (team == 0) {
    Tell(w_, "You must specify a team!", "You must specify a team!");
    return;
  }
  ViewDraftPicksList.ListIndex = index;
  std::vector<std::string> lines{w_.league.CityNames[team] + " Draft choices", ""};
  const int rounds = std::min<int>(w_.league.DraftLogState.DraftRounds, kDraftRounds);
  for (int round = 1; round <= rounds; ++round)
    for (int pick = 1; pick <= kDraftTeams; ++pick) {
      // Lists every pick the team owns in the chosen rounds; one not yet made gets a blank in
      // place of its text.
      if (PickTeam(w_, round, pick) != team) continue;
      lines.push_back(Right("  " + std::to_string(round), 2) + "-" + Right("  " + std::to_string(pick), 2) + "  " +
                      (PickMade(w_, round, pick) ? PickText(w_, round, pick) : std::string(" ")));
    }
  // The report walked the plan with the current pick's counters: the next pick is found
  // again with "Continue Draft".
  DraftRound = 0;
  DraftPick = 0;
  DraftCommand.Enabled = false;
  WriteGridReport(lines);
}

void DraftForm::Command1_Click() {
  WindowFlags& f = w_.windows;
  // Makes the next set-up in Form_Activate load the agents again instead of using the pool as it
  // stands.
  f.AgentsLoaded = "N";
  // The mode is taken from the option on screen and must be stored before the save below.
  w_.league.DraftLogState.DraftMode = DraftOption[1].Checked ? 1 : 2;
  SaveDraftLog(w_);
  BlankPlayerFrame();
  f.SelectedPlayer = 0;
  Visible = false;
}

}  // namespace tf
