// The leader boards' frame: load and layout, the lists and their choices, the team and position
// filter, the fill of one display grid, grid sizes, the picture slots and the player card.

#include "leaders/LeaderBoards.h"

#include <algorithm>
#include <cmath>
#include <sys/stat.h>

#include "data/DataFolders.h"
#include "data/Setup.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "leaders/LeadersPool.h"
#include "support/FileOps.h"
#include "support/Numbers.h"
#include "support/StringEquals.h"
#include "support/Paths.h"

namespace tf {

// The position in this array is the tab number. The text is also what DisplayLeaders, FillGrid and
// SizeGrids compare to pick their branch, so rewording a caption changes which grids are drawn.
const std::array<const char*, LeaderBoardsForm::kTabs> LeaderBoardsForm::kTabCaptions = {
    "Snapshot", "Passing", "Rushing", "Receiving", "Defense", "Returns", "Kick/Punt", "Scoring", "Misc", "MVP"};

// Each of these texts is matched literally in PositionMatches. An item added here without a branch
// there selects nobody, because the fall-through result is false.
const std::array<const char*, 23> LeaderBoardsForm::kPositionItems = {
    "QB", "RB", "WR", "TE", "Skill", "G",  "T", "C", "OL", "DE", "DT", "DL",
    "ILB", "OLB", "LB", "CB", "S",  "DB", "K", "P", "KR", "PR", "Ret"};

namespace {

// Both helpers compare sizes first, so an empty position never matches a non-empty prefix or
// suffix.
bool Begins(const std::string& s, std::string_view p) { return s.size() >= p.size() && s.compare(0, p.size(), p) == 0; }
bool Ends(const std::string& s, std::string_view p) {
  return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}
// A colour the labels take: an RGB value; anything else is refused.
bool UsableColor(long rgb) { return rgb >= 0 && rgb <= 0xFFFFFF; }

// A photo named by the league's data: a bare name with a picture's extension, the character
// before the dot of the extension no underscore, a regular file of more than 100 bytes.
std::string UsablePhoto(const World& w, const std::string& name) {
  // The search runs from the right, so in "a.b.jpg" the extension is "jpg". A name such as
  // "Smith_.jpg" is refused here, while "Smith_1.jpg" goes on to the next tests.
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) {
    const std::size_t extension = name.size() - dot - 1;
    if ((extension == 3 || extension == 4) && name[dot - 1] == '_') return {};
  }
  // The kinds are compared with the last four characters in upper case, which is why the
  // four-letter one stands without its dot: "x.jpeg" gives "JPEG" and "x.gif" gives ".GIF".
  static constexpr std::string_view kKinds[] = {".BMP", ".JPG", "JPEG", ".GIF"};
  const std::string last = UCase(Right(name, 4));
  if (std::find(std::begin(kKinds), std::end(kKinds), last) == std::end(kKinds)) return {};
  const std::optional<std::string> path = BareNameInside(w.program.PlayerPhotoFolder, name);
  if (!path) return {};
  struct stat st {};
  if (!fileops::StatEntry(*path, st) || !S_ISREG(st.st_mode) || st.st_size <= 100) return {};
  return *path;
}

// The picture store's names, as a stand-in picture shows them.
std::string StandInCaption(const std::string& image) {
  if (image == "QbImage") return "QB";
  if (image == "RunningQbImage") return "QB";
  if (image == "RbImage") return "RB";
  if (image == "WrImage") return "WR";
  if (image == "OLImage") return "OL";
  if (image == "DlImage") return "DL";
  if (image == "LbImage") return "LB";
  if (image == "DbImage") return "DB";
  if (image == "KickerImage") return "K";
  if (image == "PunterImage") return "P";
  return "Player";
}

}  // namespace

// Slots and grids count from 1. Everything starts hidden, and the display routines show just what
// they fill.
LeaderBoardsForm::LeaderBoardsForm(World& w) : w_(w) {
  for (int slot = 1; slot <= kPictureSlots; ++slot) {
    GridLeaderImage[slot].Visible = LeaderLabel[slot].Visible = TeamLabel[slot].Visible = false;
    LeaderShape[slot].Visible = false;
    LeaderLabel[slot].Height = TeamLabel[slot].Height = 240;
    LeaderLabel[slot].Alignment = TeamLabel[slot].Alignment = TextAlign::Center;
    LeaderShape[slot].Border = true;
  }
  for (int n = 1; n <= kGrids; ++n) {
    Grid[n].Visible = false;
    Grid[n].SetCols(3);  // rank, name and team; the title stands over the name
  }
}

// ---- Layout ----------------------------------------------------------------------------------

void LeaderBoardsForm::LayOut() {
  // Measures are design units, later multiplied by the form's scale. Controls drawn inside Frame1
  // and Frame2 are placed in the window's coordinates, not the frame's: Frame1 starts at 15900 and
  // PositionList inside it at 16000. Moving a frame therefore means moving its contents too.
  const auto place = [](Control& c, double left, double top, double width, double height) {
    c.Left = left, c.Top = top, c.Width = width, c.Height = height;
  };
  place(SSTab1, 90, 90, 15700, 10410);
  // The tab strip's height is a plain number and not a control, so ScaleControls does not reach it
  // and it is multiplied by hand after the call.
  TabHeight = 360;
  place(LeaderFrame, 150, 480, 15580, 9960);
  place(NoGamesPlayedLabel, 5800, 5000, 4000, 500);
  NoGamesPlayedLabel.Caption = "No Games Played";
  NoGamesPlayedLabel.FontSize = 18;
  NoGamesPlayedLabel.FontBold = true;
  NoGamesPlayedLabel.ForeColor = kWhite;
  NoGamesPlayedLabel.Alignment = TextAlign::Center;
  NoGamesPlayedLabel.Visible = false;
  place(MainLeaderLabel, 0, 0, 4000, 300);
  MainLeaderLabel.FontBold = true;
  MainLeaderLabel.ForeColor = kWhite;
  MainLeaderLabel.Alignment = TextAlign::Center;
  MainLeaderLabel.Visible = false;
  place(PleaseWaitFrame, 0, 0, 4200, 1100);
  PleaseWaitFrame.Visible = false;
  PleaseWaitFrame.BackColor = kWhite;
  place(BuildingReportLabel, 300, 350, 3600, 400);
  BuildingReportLabel.Caption = "Building report..";
  BuildingReportLabel.FontSize = 12;
  place(Frame1, 15900, 90, 3210, 5650);
  place(Label1[0], 16000, 330, 1450, 240);
  Label1[0].Caption = "Positions";
  place(PositionList, 16000, 570, 1450, 4400);
  place(PosCommand[0], 17550, 570, 1450, 400);
  PosCommand[0].Caption = "All Positions";
  place(PosCommand[1], 17550, 1050, 1450, 400);
  PosCommand[1].Caption = "Clear";
  place(Label1[1], 17550, 1600, 1450, 240);
  Label1[1].Caption = "Stat";
  place(LeaderZlist, 17550, 1850, 1450, 315);
  place(Label1[2], 16000, 5030, 3000, 240);
  Label1[2].Caption = "Conference";
  place(ConferenceList, 16000, 5280, 3000, 315);
  place(Frame2, 15900, 5850, 3210, 4100);
  Frame2.Caption = "Custom Report";
  place(CustomReportList, 16000, 6150, 1200, 2250);
  place(Command4, 17300, 6150, 1750, 450);
  Command4.Caption = "Select &All Categories";
  place(Command5, 17300, 6700, 1750, 450);
  Command5.Caption = "&Clear Choices";
  place(Label1[3], 16000, 8560, 1000, 240);
  Label1[3].Caption = "Top";
  place(PrimaryList, 17100, 8520, 1900, 315);
  place(Label1[4], 16000, 8960, 1000, 240);
  Label1[4].Caption = "Secondary";
  place(SecondaryList, 17100, 8920, 1900, 315);
  place(VIEWCommand, 16000, 9400, 3000, 450);
  VIEWCommand.Caption = "Build/View Report";
  place(Command2, 15900, 10050, 3210, 450);
  Command2.Caption = "E&xit ";
  for (int i = 0; i <= 4; ++i) Label1[i].ForeColor = kWhite;
  for (Control* frame : {&Frame1, &Frame2}) frame->ForeColor = kWhite;

  // The window's new size from the screen; every control scaled but the grids, images and
  // shapes, which are sized at display time.
  const double screenTwips = static_cast<double>(w_.program.ScreenWidthPixels) * kTwipsPerPixel;
  // The factors are also stored in the shared program state, so a change to the design size
  // changes what other readers of those two fields see.
  const FormScale scale = ScaleForm(screenTwips, w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.97);
  Width = scale.Width;
  Height = scale.Height;
  // Half of the width left over goes on either side, which centres the window; it sits at the top
  // of the screen.
  Left = (screenTwips - Width) / 2;
  Top = 0;
  w_.program.FormWidthFactor = scale.Wf;
  w_.program.FormHeightFactor = scale.H;
  ScaleControls(scale, {&SSTab1, &LeaderFrame, &Frame1, &Frame2, &PositionList, &PosCommand[0], &PosCommand[1],
                        &LeaderZlist, &ConferenceList, &CustomReportList, &Command4, &Command5, &VIEWCommand,
                        &PrimaryList, &SecondaryList, &Command2, &Label1[0], &Label1[1], &Label1[2], &Label1[3],
                        &Label1[4], &NoGamesPlayedLabel, &MainLeaderLabel, &BuildingReportLabel, &PleaseWaitFrame});
  TabHeight *= scale.H;
  // The slot labels are not in the list given to ScaleControls, so their height and font are set
  // here from the base values 240 and 8. At a factor of 0.5 they become 120 and 4.
  for (int slot = 1; slot <= kPictureSlots; ++slot)
    for (SlotLabel* label : {&LeaderLabel[slot], &TeamLabel[slot]}) {
      label->Height = 240 * scale.H;
      label->FontSize = 8 * scale.H;
    }
}

// ---- Load and activation ------------------------------------------------------------------

void LeaderBoardsForm::Form_Load() {
  Tab = 0;
  SkipDisplay = 1;
  LeaderZlist.Items = {"Real", "Replay"};
  SelectRow(LeaderZlist, w_.program.BBsetup.LeaderMinimumList);
  SkipDisplay = 0;
  PrimaryList.Items.clear();
  // The setup keeps row numbers, not counts. Row 0 is 5, row 9 is 50 and row 10 is "All". In the
  // secondary list "None" takes row 0, so the same counts sit one row lower: row 1 is 5 and row 11
  // is "All".
  for (int n = 5; n <= 50; n += 5) PrimaryList.Items.push_back(std::to_string(n));
  PrimaryList.Items.push_back("All");
  SecondaryList.Items = {"None"};
  for (int n = 5; n <= 50; n += 5) SecondaryList.Items.push_back(std::to_string(n));
  SecondaryList.Items.push_back("All");
  SelectRow(PrimaryList, w_.program.BBsetup.LeaderPrimaryCategory);
  SelectRow(SecondaryList, w_.program.BBsetup.LeaderSecondaryCategory);
  SkipDisplay = 1;
  PositionList.Items.assign(kPositionItems.begin(), kPositionItems.end());
  // All positions start selected, so the position filter at first drops only players whose codes
  // match none of the items.
  PositionList.Selected.assign(PositionList.Items.size(), true);
  PositionListText = PositionList.Items;
  PositionList.ListIndex = 0;
  SkipDisplay = 0;
  CustomReportList.Items.assign(kTabCaptions.begin(), kTabCaptions.end());
  CustomReportList.Selected.assign(CustomReportList.Items.size(), false);
  CustomReportList.ListIndex = 0;
  LayOut();
  LeaderBoardTab = "SNAPSHOT";
}

// The row numbers carry meaning for DisplayLeaders: 0 is all teams, 1 and 2 are the conferences,
// and row d + 2 is division d, so division 1 is row 3 and division 18 is row 20.
void LeaderBoardsForm::FillConferenceList() {
  ConferenceList.Items = {"All Teams", "Conference 1", "Conference 2"};
  for (int d = 1; d <= 18; ++d) ConferenceList.Items.push_back("Division:" + w_.league.DivisionNames[d]);
}

// Runs when the window is shown and again after the player card closes. It refreshes what depends
// on the league: photo proportions, division names and the grids.
void LeaderBoardsForm::Form_Activate() {
  Visible = true;
  PleaseWaitFrame.CentreOn(SSTab1);
  const double imageHeight = LeaderFrame.Height * 0.1;
  // The factor is height over width. With an image height of 996 and a factor of 1.25 the width is
  // 796.8. A missing or negative factor counts as 1, which gives square pictures and avoids a
  // division by zero.
  const double factor = w_.league.PhotoHeightFactor > 0 ? w_.league.PhotoHeightFactor : 1;
  for (int slot = 1; slot <= 40; ++slot) {
    GridLeaderImage[slot].Height = imageHeight;
    GridLeaderImage[slot].Width = imageHeight / factor;
  }
  FillConferenceList();
  // The saved row is read after the list is refilled, and a row past the end selects nothing. The
  // click handler is called by hand because setting ListIndex here does not run it.
  const int conference = w_.program.BBsetup.LeaderConference;
  ConferenceList.ListIndex = conference < static_cast<int>(ConferenceList.Items.size()) ? conference : -1;
  ConferenceList_Click();
  // The font follows the scaled frame and is rounded down: a height of 9960 gives 9, and 7968
  // gives 7.2 and so 7. It must be set before the last DisplayLeaders call, since RowHeight is
  // worked out from it.
  const int font = static_cast<int>(Int(LeaderFrame.Height / 9960 * 9));
  for (int n = 1; n <= kGrids; ++n) Grid[n].FontSize = font;
  DisplayLeaders();
}

// The row-to-player lists are emptied after the load because their ids refer to the earlier data.
// Until the next display, a double click finds no entry and opens nothing.
void LeaderBoardsForm::LoadLeaderBoards() {
  const HourglassHeld hourglass(BusyPointer);
  const HourglassHeld mainWindow(w_.program.MainWindowHourglass);
  tf::LoadLeaderBoards(w_, Data);
  for (int n = 1; n <= kGrids; ++n) GridRowPlayer[n].clear();
}

// ---- Handlers -------------------------------------------------------------------------------

void LeaderBoardsForm::SelectTab(int tab) {
  if (tab != Tab) SSTab1_Click(tab);
}

// Stands in for a user's pick: it sets the row, then runs the handler that belongs to the list. A
// list not named here just gets its row.
void LeaderBoardsForm::SelectRow(ListControl& list, int row) {
  list.ListIndex = row >= 0 && row < static_cast<int>(list.Items.size()) ? row : -1;
  if (&list == &LeaderZlist) LeaderZlist_Click();
  else if (&list == &ConferenceList) ConferenceList_Click();
  else if (&list == &PrimaryList) PrimaryList_Click();
  else if (&list == &SecondaryList) SecondaryList_Click();
}

void LeaderBoardsForm::SSTab1_Click(int tab) {
  Tab = tab;
  SkipDisplay = 0;
  // at() throws on a tab number outside the captions, so callers must pass 0 to kTabs - 1.
  LeaderBoardTab = kTabCaptions.at(static_cast<std::size_t>(tab));
  DisplayLeaders();
}

void LeaderBoardsForm::LeaderZlist_Click() {
  SkipDisplay = 0;
  // No selection (-1) counts as row 0, since the setup field is unsigned. The mode is the row plus
  // one: "Real" gives 1 and "Replay" gives 2, the index Source uses to pick a table.
  const int index = std::max(LeaderZlist.ListIndex, 0);
  w_.program.BBsetup.LeaderMinimumList = static_cast<std::uint8_t>(index);
  SaveSetup(w_);
  w_.scratch.StatLineMode = index + 1;
  DisplayLeaders();
}

void LeaderBoardsForm::ConferenceList_Click() {
  // DisplayLeaders reads the conference from the setup and not from the list, so the choice has to
  // be stored before the redraw.
  StoreLeaderConference(w_, ConferenceList.ListIndex);
  SkipDisplay = 0;
  DisplayLeaders();
}

void LeaderBoardsForm::PositionList_Click() { DisplayLeaders(); }

// Index 0 selects all positions and any other index clears them. With none selected no player
// passes the filter, so grids made by FillGrid keep only their heading row and stay hidden.
void LeaderBoardsForm::PosCommand_Click(int index) {
  SkipDisplay = 1;
  PositionList.Selected.assign(PositionList.Items.size(), index == 0);
  SkipDisplay = 0;
  DisplayLeaders();
}

// This choice and the secondary one are only saved; the grids on show are not redrawn.
void LeaderBoardsForm::PrimaryList_Click() {
  w_.program.BBsetup.LeaderPrimaryCategory = static_cast<std::uint8_t>(std::max(PrimaryList.ListIndex, 0));
  SaveSetup(w_);
}

void LeaderBoardsForm::SecondaryList_Click() {
  w_.program.BBsetup.LeaderSecondaryCategory = static_cast<std::uint8_t>(std::max(SecondaryList.ListIndex, 0));
  SaveSetup(w_);
}

void LeaderBoardsForm::Command4_Click() { CustomReportList.Selected.assign(CustomReportList.Items.size(), true); }

void LeaderBoardsForm::Command5_Click() { CustomReportList.Selected.assign(CustomReportList.Items.size(), false); }

void LeaderBoardsForm::VIEWCommand_Click() {
  if (std::find(CustomReportList.Selected.begin(), CustomReportList.Selected.end(), true) ==
      CustomReportList.Selected.end()) {
    w_.services.Prompt->Tell("Please select at least one stat category!", "Please select at least one stat category!");
    return;
  }
  PleaseWaitFrame.Visible = true;
  LeaderFrame.Visible = false;
  PleaseWaitFrame.CentreOn(SSTab1);
  // The build runs to its end inside this handler, so the wait frame has to be painted first or
  // the user would not see it in time. The callback is optional and is skipped when unset.
  if (PaintNow) PaintNow();
  {
    const HourglassHeld hourglass(BusyPointer);
    PrintMainBuildLeaderBoardReport();
  }
  PleaseWaitFrame.Visible = false;
  LeaderFrame.Visible = true;
}

// Opens the player card for a grid row. Row 0 is the heading and holds id 0, so it clears the
// selected slot and goes no further, as does a row outside the list.
void LeaderBoardsForm::Grid_DblClick(int grid, long row) {
  const std::vector<long>& players = GridRowPlayer[grid];
  const long id = row >= 0 && row < static_cast<long>(players.size()) ? players[static_cast<std::size_t>(row)] : 0;
  w_.scratch.PlayerIndex = CardRosterSlot = id > 0 ? Data.Player(id).Slot : 0;
  if (id <= 0) return;
  const BoardPlayer& player = Data.Player(id);
  // The card is another part of the program: while it is not there, nothing opens.
  WindowRegistry& windows = w_.services.Windows;
  if (!windows.Has(FormId::PLAYERFORM)) return;
  // LoadTeam receives only the world, so the side and team are put there before the call.
  w_.scratch.LoopSide = 1;
  w_.scratch.TeamNumber = player.Team;
  w_.sides[1].SideTeamNumber = player.Team;
  LoadTeam(w_);
  // PlayerIndex is shared scratch, so it is set again after LoadTeam; the card then gets the
  // chosen player whatever the load left in it.
  w_.scratch.PlayerIndex = CardRosterSlot;
  w_.windows.SelectedPlayer = CardRosterSlot;
  // Holds back redraws while the card is open. Form_Activate lifts this again through
  // ConferenceList_Click.
  SkipDisplay = 1;
  windows.Open(w_, FormId::PLAYERFORM);
  // Back from the card the window activates again and rebuilds its display.
  Form_Activate();
}

void LeaderBoardsForm::Command2_Click() { Visible = false; }

// ---- The display -------------------------------------------------------------------------------

Table& LeaderBoardsForm::Source(BoardFamily family) {
  const int line = w_.scratch.StatLineMode == 2 ? 2 : 1;
  switch (family) {
    case BoardFamily::Offense: return Data.OffGrid[line];
    case BoardFamily::Defense: return Data.DefGrid[line];
    case BoardFamily::Special: return Data.SpeGrid[line];
    default: return Data.MiscGrid[line];
  }
}

// Tells whether a player belongs under one item of the position list. Combined codes can count
// under several: "TE-WR" is a TE by its start and a WR by its end, and "HB" counts as RB, TE and
// Skill.
bool LeaderBoardsForm::PositionMatches(const std::string& item, const BoardPlayer& p) {
  const std::string& off = p.OffPosition;
  const std::string& def = p.DefPosition;
  const std::string& st = p.SpecPosition;
  if (item == "QB") return Begins(off, "QB");
  if (item == "RB") return Begins(off, "RB") || off == "HB";
  if (item == "WR") return Begins(off, "WR") || Ends(off, "WR");
  if (item == "TE") return Begins(off, "TE") || Ends(off, "TE") || off == "HB";
  if (item == "Skill")
    return Begins(off, "QB") || Begins(off, "RB") || Begins(off, "WR") || Ends(off, "WR") || Begins(off, "TE") ||
           Ends(off, "TE") || off == "HB";
  if (item == "G") return Begins(off, "G") || Ends(off, "G");
  // An exact list is needed here, because a test for a leading "T" would also take "TE".
  if (item == "T") return IsOneOf(off, {"T", "G-T", "C-T"});
  if (item == "C") return Begins(off, "C") || Ends(off, "C");
  if (item == "OL") return IsOneOf(off, {"G", "T", "C", "OL", "C-G", "C-T", "G-T"});
  // The prefix lets "DE-LB" in, so that player counts under DE as well as under OLB.
  if (item == "DE") return Begins(def, "DE") || def == "DT";
  if (item == "DT") return Begins(def, "DT");
  if (item == "DL") return Begins(def, "DE") || def == "DL" || def == "DT";
  if (item == "ILB") return IsOneOf(def, {"ILB", "LB"});
  if (item == "OLB") return IsOneOf(def, {"OLB", "LB", "DE-LB"});
  if (item == "LB") return IsOneOf(def, {"ILB", "LB", "OLB"});
  if (item == "CB") return IsOneOf(def, {"CB", "DB"});
  if (item == "S") return IsOneOf(def, {"S", "DB"});
  if (item == "DB") return IsOneOf(def, {"CB", "S", "DB"});
  if (item == "K") return IsOneOf(st, {"K", "K-P"});
  if (item == "P") return IsOneOf(st, {"P", "K-P"});
  if (item == "KR") return IsOneOf(st, {"KR", "Ret"});
  if (item == "PR") return IsOneOf(st, {"PR", "Ret"});
  if (item == "Ret") return IsOneOf(st, {"KR", "PR", "Ret"});
  return false;
}

void LeaderBoardsForm::DisplayLeaders() {
  // Handlers redraw freely, even those SelectRow runs during Form_Load. While tab 0 is in front
  // and the offence table has nine columns or fewer, the call stops here and leaves the window
  // untouched.
  if (SkipDisplay == 1 || (Tab == 0 && Data.OffGrid[1].Cols() <= 9)) return;
  for (int slot = 1; slot <= kPictureSlots; ++slot)
    GridLeaderImage[slot].Visible = LeaderLabel[slot].Visible = TeamLabel[slot].Visible = LeaderShape[slot].Visible =
        false;
  // Clearing comes before the check for played games, so that early return leaves an empty board
  // and not the previous grids. The single entry 0 stands for the heading row.
  for (int n = 1; n <= kDisplayGrids; ++n) {
    Grid[n].Clear();
    Grid[n].Visible = false;
    Grid[n].SetRows(1);
    GridRowPlayer[n].assign(1, 0);
  }
  MainLeaderLabel.Visible = false;
  const int index = std::max(LeaderZlist.ListIndex, 0);
  w_.scratch.StatLineMode = index + 1;
  if (Data.NoGamesPlayed[w_.scratch.StatLineMode] == 1) {
    NoGamesPlayedLabel.Visible = true;
    return;
  }
  NoGamesPlayedLabel.Visible = false;
  LeftMargin = TopMargin = LeaderFrame.Width * 0.003;

  // The conference or division filter: flags are only set here; the conference choice clears them.
  const int k = w_.program.BBsetup.LeaderConference;
  Arr<int, 1, 18>& divisions = w_.windows.DivisionIncludeFlags;
  if (k == 0) {
    for (int d = 1; d <= 18; ++d) divisions[d] = 1;
  } else if (k == 1) {
    for (int d : {1, 2, 3, 7}) divisions[d] = 1;
  } else if (k == 2) {
    // The conferences are fixed sets of divisions: 1, 2, 3 and 7 for the first, 4, 5, 6 and 8 for
    // the second. Divisions from 9 up belong to neither and appear under "All Teams" or their own
    // row.
    for (int d : {4, 5, 6, 8}) divisions[d] = 1;
  } else if (k - 2 <= 18) {
    divisions[k - 2] = 1;
  }
  for (int t = 1; t <= kMaxTeams; ++t) w_.windows.TeamIncludeFlags[t] = divisions[DivisionOfSlot(t)] == 1 ? 1 : 0;

  // One entry more than there are players, so ids from 1 index the vectors directly; entry 0 stays
  // unused.
  const std::size_t count = static_cast<std::size_t>(Data.BoardPlayerCount()) + 1;
  PlayerTeamIncluded.assign(count, 0);
  PlayerPositionIncluded.assign(count, 0);
  PlayerShown.assign(count, 0);
  for (std::size_t id = 1; id < count; ++id) {
    const BoardPlayer& p = Data.Player(static_cast<long>(id));
    if (w_.windows.TeamIncludeFlags[p.Team] == 1) PlayerTeamIncluded[id] = 1;
    // One matching selected item is enough, so a player with several codes is kept if any of them
    // is wanted. Both the team and the position test must pass for PlayerShown.
    for (std::size_t item = 0; item < PositionList.Items.size(); ++item)
      if (PositionList.IsSelected(static_cast<int>(item)) && PositionMatches(PositionList.Items[item], p)) PlayerPositionIncluded[id] = 1;
    PlayerShown[id] = PlayerTeamIncluded[id] == 1 && PlayerPositionIncluded[id] == 1 ? 1 : 0;
  }

  // A starting value for FillGrid and the pictures, which both read GridFamily. A display routine
  // for another family has to change it before it fills.
  GridFamily = BoardFamily::Offense;
  w_.scratch.StatLineMode = index + 1;
  // Upper case lets the "SNAPSHOT" set in Form_Load and the caption "Snapshot" lead to the same
  // branch. Passing, Rushing and Receiving share the last one.
  const std::string tab = UCase(LeaderBoardTab);
  if (tab == "SNAPSHOT") DisplaySnapShotGrids();
  else if (tab == "DEFENSE") DisplayDefenseGrids();
  else if (tab == "RETURNS") DisplayReturnsGrid();
  else if (tab == "KICK/PUNT") DisplayKickPuntGrids();
  else if (tab == "SCORING") DisplayScoringGrids();
  else if (tab == "MVP") DisplayMvpGrid();
  else if (tab == "MISC") DisplayMiscGrids();
  else DisplayTabGrids();
  // Sizing reads the filled headings and row counts, so it follows the display routine. Grids are
  // shown last, and one with nothing below its heading stays hidden.
  SizeGrids();
  for (int n = 1; n <= kDisplayGrids; ++n)
    if (Grid[n].Rows() > 1) Grid[n].Visible = true;
}

// All grids take the height from grid 1, which works because Form_Activate gives them the same
// font. A size of 9 gives 243; the floor of 1 keeps rows from having no height.
double LeaderBoardsForm::RowHeight() const { return std::max(1.0, Grid[1].FontSize) * 27; }

// Fills the grid named by GridIndex from the settings its caller leaves in members: family, shown
// columns, sort column and order, qualifiers, TopCount and VisibleRows.
void LeaderBoardsForm::FillGrid() {
  GridControl& g = Grid[GridIndex];
  g.Visible = false;
  g.SetRows(1);
  g.SetCols(3);
  g.RowHeight(0) = RowHeight();
  std::vector<long>& sources = GridColumnSource[GridIndex];
  // Maps grid columns to source columns. The three zeros hold the places of rank, name and team,
  // so with source columns 7 and 9 shown the list is 0, 0, 0, 7, 9 and grid column 3 reads source
  // column 7.
  sources.assign(3, 0);
  Table& source = Source(GridFamily);
  for (long c = 1; c <= 80; ++c) {
    if (ShowColumn[c] != 1 || c >= source.Cols()) continue;
    g.SetCols(g.Cols() + 1);
    sources.push_back(c);
    g.SetText(0, g.Cols() - 1, source.Cell(0, c));
  }
  source.Sort(SortColumn, SortOrder);
  std::vector<long>& players = GridRowPlayer[GridIndex];
  players.assign(1, 0);
  const bool mvp = LeaderBoardTab == "MVP";
  const auto flag = [&source](long row, long col) { return Val(source.Cell(row, col)) == 1; };
  // The limit counts rows already placed, not rows read, so a skipped player does not use up a
  // place in the top list.
  for (long row = 1; row < source.Rows() && g.Rows() - 1 < TopCount; ++row) {
    const long id = static_cast<long>(Val(source.Cell(row, 0)));
    const double value = Val(source.Cell(row, SortColumn));
    if (GridFamily == BoardFamily::Offense) {
      if (SortColumn == 21 || SortColumn == 22 || SortColumn == 43 || SortColumn == 44 || SortColumn == 67)
        NeedGameQualifier = 1;
      // Offence drops zeros but keeps negative values, so a total of -3 is listed. Column 61 may
      // be zero too.
      if (SortColumn != 61 && value == 0) continue;
      if (NeedGameQualifier == 1 && !flag(row, 2)) continue;
      if (NeedRushQualifier == 1 && !flag(row, 3)) continue;
      if (NeedCatchQualifier == 1 && !flag(row, 4)) continue;
      if (NeedPassQualifier == 1 && !flag(row, 5)) continue;
    } else if (GridFamily == BoardFamily::Misc) {
      if (value == 0) continue;
    } else if (value < 1) {
      continue;
    }
    if (id < 1 || id >= static_cast<long>(PlayerShown.size()) || PlayerShown[static_cast<std::size_t>(id)] != 1) continue;
    const BoardPlayer& p = Data.Player(id);
    // The row number doubles as the rank. Players with equal values still get consecutive ranks,
    // in the order the sort left them.
    const long r = g.Rows();
    g.SetRows(r + 1);
    g.RowHeight(r) = RowHeight();
    g.SetText(r, 0, std::to_string(r));
    std::string name = p.Name;
    if (mvp) name += " - " + (GridIndex == 1 ? p.OffPosition : (GridIndex == 2 ? p.DefPosition : p.SpecPosition));
    g.SetText(r, 1, name);
    g.SetText(r, 2, p.TeamAbbrev);
    // Pushed once for each row added, which keeps the index equal to the grid row that
    // Grid_DblClick looks up.
    players.push_back(id);
    for (long col = 3; col < g.Cols(); ++col) g.SetText(r, col, source.Cell(row, sources[static_cast<std::size_t>(col)]));
  }
  // Room for VisibleRows plus the heading: ten rows at a row height of 243 make 2673.
  g.Height = RowHeight() * static_cast<double>(VisibleRows + 1);
}

// Column widths are shares of the frame's width picked by heading text, so they follow the
// window's scale. In a frame 15580 wide the name column takes 1402, or 1636 on the MVP tab, where
// the position is added to the name.
void LeaderBoardsForm::SizeGrids() {
  const double width = LeaderFrame.Width;
  const auto share = [width](double factor) { return Round(width * factor); };
  MainLeaderLabel.Visible = false;
  const bool mvp = LeaderBoardTab == "MVP";
  for (int n = 1; n <= kDisplayGrids; ++n) {
    GridControl& g = Grid[n];
    if (g.Rows() <= 1) continue;
    g.ColWidth(0) = share(0.022);
    g.ColWidth(1) = share(mvp ? 0.105 : 0.09);
    g.ColWidth(2) = share(0.03);
    for (long c = 3; c < g.Cols(); ++c) {
      const std::string h = UCase(Trim(g.TextMatrix(0, c)));
      // Used for a heading that none of the tests below names.
      double f = 0.023;
      if (h == "G") f = 0.027;
      else if (IsOneOf(h, {"TD-RUN", "TD-REC", "TD-KR", "TD-PR", "TD-INT", "TD-FM"})) f = 0.043;
      else if (h == "RET-YDS") f = 0.045;
      else if (IsOneOf(h, {"PTS", "ATT"})) f = 0.028;
      else if (h == "MVP") f = 0.035;
      else if (IsOneOf(h, {"FGA", "FGM", "XPA", "XPM", "RET"})) f = 0.032;
      else if (IsOneOf(h, {"FG%", "XP%"})) f = 0.03;
      else if (IsOneOf(h, {"NET", "GROSS", "RATE", "GAIN"})) f = 0.035;
      else if (IsOneOf(h, {"Y/C", "Y/A"})) f = 0.031;
      else if (IsOneOf(h, {"ATT/G", "YDS/G", "REC/G"})) f = 0.045;
      else if (h == "YDS") f = 0.036;
      else if (IsOneOf(h, {"CMP", "C%", "TD%", "I%"})) f = 0.03;
      else if (IsOneOf(h, {"10", "25", "50", "SF", "FF"})) f = 0.019;
      else if (IsOneOf(h, {"AVG", "RAC"})) f = 0.027;
      else if (IsOneOf(h, {"REC", "PASS", "RUSH"})) f = 0.035;
      g.ColWidth(c) = share(f);
    }
    // With a single stat column there are four in all; its heading is blanked and it gets a wider
    // share than the default.
    if (g.Cols() < 5) {
      g.SetText(0, g.Cols() - 1, "");
      g.ColWidth(g.Cols() - 1) = share(0.04);
    }
    double total = share(0.0176);
    for (long c = 0; c < g.Cols(); ++c) total += g.ColWidth(c);
    g.Width = total;
    if (n == 1 && (LeaderBoardTab == "Passing" || LeaderBoardTab == "Rushing" || LeaderBoardTab == "Receiving")) {
      const double labelHeight = LeaderLabel[1].Height;
      // Replaces the height FillGrid set, so the grid fills the frame down to the caption. With a
      // frame of 9960, a top of 30, slot labels of 240 and a caption of 300, the grid is 9150 high
      // and the caption starts at 9228.
      g.Height = LeaderFrame.Height - g.Top - 2 * labelHeight - MainLeaderLabel.Height;
      MainLeaderLabel.Width = g.Width;
      MainLeaderLabel.Left = g.Left;
      MainLeaderLabel.Top = g.Top + g.Height + 0.2 * labelHeight;
      MainLeaderLabel.Caption = LeaderBoardTab;
      MainLeaderLabel.Visible = true;
    }
  }
}

// Turns a position code into a picture name. The grouping is by look and differs from
// PositionMatches: "HB" takes the receiver's picture, and returners take the running back's.
std::string LeaderBoardsForm::GenericPicture(const std::string& code) {
  if (code == "QB") return "QbImage";
  if (IsOneOf(code, {"QB-RUN", "QB-WR"})) return "RunningQbImage";
  if (IsOneOf(code, {"RB", "RB-WR", "QB-RB"})) return "RbImage";
  if (IsOneOf(code, {"WR", "TE", "TE-WR", "HB"})) return "WrImage";
  if (IsOneOf(code, {"OL", "C", "G", "T", "C-G", "C-T", "G-T"})) return "OLImage";
  if (IsOneOf(code, {"DL", "DE", "DT"})) return "DlImage";
  if (IsOneOf(code, {"LB", "OLB", "ILB", "DE-LB", "LB-S"})) return "LbImage";
  if (IsOneOf(code, {"DB", "CB", "S"})) return "DbImage";
  if (IsOneOf(code, {"K", "K-P"})) return "KickerImage";
  if (code == "P") return "PunterImage";
  if (IsOneOf(code, {"RET", "ALL", "PR", "KR"})) return "RbImage";
  return "GenericImage";
}

// Fills the slot in CurrentGridImagePPP with the player in PicturePlayerId; the caller sets both
// first. While a report is being built it does nothing.
void LeaderBoardsForm::DisplayLeaderImage() {
  if (BuildingReport == 1) return;
  if (CurrentGridImagePPP < 1 || CurrentGridImagePPP > kPictureSlots) return;
  // Must come before UsablePhoto, which looks in the folder held in the program state.
  SetPlayerPhotoFolder(w_);
  const int slot = CurrentGridImagePPP;
  Control& image = GridLeaderImage[slot];
  SlotLabel& name = LeaderLabel[slot];
  SlotLabel& team = TeamLabel[slot];
  Control& shape = LeaderShape[slot];
  // Id 0 means no player for this slot, so its four parts are hidden together.
  if (PicturePlayerId == 0) {
    image.Visible = name.Visible = team.Visible = shape.Visible = false;
    return;
  }
  const BoardPlayer& p = Data.Player(PicturePlayerId);
  image.Visible = true;
  name.Width = image.Width;
  // Nine characters still use the wide font; from ten on the narrow one helps the name fit the
  // picture's width.
  name.FontName = p.Name.size() < 10 ? "Arial" : "Arial Narrow";
  DisplayLeaderColors();
  name.Caption = p.Name;
  name.Visible = true;
  team.Width = image.Width;
  team.Caption = p.TeamAbbrev;
  team.Visible = true;
  shape.Width = image.Width;
  shape.Height = image.Height;
  shape.Visible = true;
  image.ToolTip = " " + p.Name + " ";
  std::string photo = UsablePhoto(w_, p.Photo);
  // A file can pass the name and size tests and still not be displayable. It is then treated like
  // a missing photo and gets a caption in its place.
  if (!photo.empty() && !w_.services.Pictures->CanShow(photo)) photo.clear();
  image.Picture = photo;
  image.Caption.clear();
  if (photo.empty()) {
    std::string code;
    switch (GridFamily) {
      case BoardFamily::Offense: code = p.OffPosition; break;
      case BoardFamily::Defense: code = p.DefPosition; break;
      case BoardFamily::Special: code = p.SpecPosition; break;
      // Outside the three families the first position that is not empty decides, in the order
      // offence, defence, special teams.
      default: code = !p.OffPosition.empty() ? p.OffPosition : (!p.DefPosition.empty() ? p.DefPosition : p.SpecPosition);
    }
    image.Caption = StandInCaption(GenericPicture(code));
  }
  image.Visible = true;
}

void LeaderBoardsForm::DisplayLeaderColors() {
  const int slot = CurrentGridImagePPP;
  const BoardPlayer& p = Data.Player(PicturePlayerId);
  SlotLabel& name = LeaderLabel[slot];
  SlotLabel& team = TeamLabel[slot];
  // Both colours must be valid or neither is used, so a team colour is not paired with a default
  // one. If the back colour is -1, the labels turn black on white and the shape black.
  const bool usable = UsableColor(p.ForeColor) && UsableColor(p.BackColor);
  name.Caption = p.Name;
  team.Width = GridLeaderImage[slot].Width;
  team.Caption = p.TeamAbbrev;
  name.ForeColor = team.ForeColor = usable ? p.ForeColor : kBlack;
  name.BackColor = team.BackColor = usable ? p.BackColor : kWhite;
  LeaderShape[slot].ForeColor = usable ? p.BackColor : kBlack;
  name.Visible = team.Visible = true;
}

}  // namespace tf
