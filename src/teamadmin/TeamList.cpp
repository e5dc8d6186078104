/*
 * Runs the league window, where teams stand in division columns ordered by record and menus and
 * buttons lead to the other windows. Form_Load sizes the controls, Form_Activate refreshes the
 * menus and drops the selected team, and BuildTeamList reloads the league and lays out the labels.
 * A mouse press on a label puts its slot in scratch.TeamNumber, which the roster and the per-slot
 * commands read. Handlers that change teams build the list again afterwards, because LabelTeamSlot
 * and ColumnDivision describe only the last layout.
 */
#include "teamadmin/TeamList.h"

#include <cmath>

#include "data/DataFolders.h"
#include "data/DraftLog.h"
#include "data/Folders.h"
#include "data/Rules.h"
#include "data/Schedule.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/MainMenu.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Numbers.h"
#include "teamadmin/DraftTools.h"
#include "teamadmin/TeamSlots.h"

namespace tf {

namespace {

constexpr double kTop = 420;  // below the menu bar
// A win, loss or tie count above this marks the whole header record as unusable; BuildTeamList
// then takes it as 0-0-0.
constexpr long kNoRecordCheck = 100;
// Highest value ShowLabel accepts as a background or text colour; beyond it the label falls back
// to white on black.
constexpr long kColorLimit = 20000000;
constexpr long kThirdColorLimit = 100000000;

MenuItem Item(const std::string& name, const std::string& caption) { return {.Name = name, .Caption = caption}; }

}  // namespace

// Ties appear only when there are some: 10, 6, 0 gives "10-6" and 10, 5, 1 gives "10-5-1". A team
// without games gets an empty text rather than "0-0".
std::string TeamRecordText(int wins, int losses, int ties) {
  if (wins == 0 && losses == 0 && ties == 0) return {};
  std::string text = std::to_string(wins) + "-" + std::to_string(losses);
  if (ties != 0) text += "-" + std::to_string(ties);
  return text;
}

TeamListForm::TeamListForm(World& w) : w_(w) {
  LeagueFrame = {.Left = 120, .Top = kTop + 60, .Width = 15120, .Height = 6000, .Border = true};
  LeagueFrame.ForeColor = kWhite;
  // The box is reset first and then only its Control part is assigned, since the named
  // initialisers build a plain Control. MaxLength belongs to the text box and has to be set
  // separately.
  MainLeagueNameText = {};
  static_cast<Control&>(MainLeagueNameText) = {.Caption = "League", .Top = LeagueFrame.Top + 180, .Width = 6000,
                                               .Height = 480, .FontSize = 14, .FontBold = true, .BackColor = kWhite,
                                               .Alignment = TextAlign::Center};
  MainLeagueNameText.MaxLength = 50;
  for (int i = 0; i <= 1; ++i) LeagueLogoImage[i] = {.Visible = false};
  // Division boxes and team labels get no width here. Form_Load derives it from the league frame,
  // so it must run before a list is laid out.
  for (int i = 1; i <= kColumns; ++i) {
    DivLabel[i] = {};
    static_cast<Control&>(DivLabel[i]) = {.Caption = "Division", .Height = 330, .FontSize = 9, .FontBold = true,
                                          .Visible = false, .BackColor = kWhite, .Alignment = TextAlign::Center};
    DivLabel[i].MaxLength = 25;
  }
  for (int i = 1; i <= kLabels; ++i) {
    TeamLabel[i] = {.Caption = "---", .FontSize = 8, .FontBold = true, .Visible = false, .Alignment = TextAlign::Center};
    TeamLabelShape[i] = {.Visible = false, .BackColor = kBlack, .Border = true};
  }
  // Everything under the frame hangs from this line. With the frame from 480 to 6480 it is 6740,
  // which puts the button row at 8020.
  const double below = LeagueFrame.Bottom() + 260;
  RecentCaption = WhiteCaption(" Recent League Folders ", 240, below, 4200);
  RecentList = WhiteList(240, below + 300, 5400, 315);
  DisplayOpenSlotsCheck = WhiteCheck("Display Open Slots", 240, below + 760, 2600);
  OpeningCheck = WhiteCheck("Opening Screen", 2960, below + 760, 2400);
  DivisionFrame = WhiteCaption("Divisions", 12600, below, 2520, 900);
  DivisionFrame.Border = true;
  DivisionCommand[1] = CommandButton("<", 12780, below + 330, 1000, 12);
  DivisionCommand[2] = CommandButton(">", 13940, below + 330, 1000, 12);
  BannerImage = {.Caption = kMainWindowCaption, .Height = 900, .FontSize = 14, .FontBold = true};
  BannerShape = {.ForeColor = Rgb(255, 215, 0), .Border = true};
  const double buttons = below + 1280;
  Control* row[] = {&ExhibitionCommand, &PlayCommand, &ScheduleCommand, &RulesCommand, &LeagueResetCommand,
                    &FreeAgentsCommand, &Command4};
  const char* captions[] = {"Exhibition", "Play", "Schedule", "Rules", "Tools", "Free Agents", "Exit"};
  // Buttons start 2140 apart and are 1960 wide, leaving 180 between them; the seventh ends at 240
  // + 6 * 2140 + 1960 = 15040, inside the frame's right edge of 15240.
  for (int i = 0; i < 7; ++i) {
    *row[i] = CommandButton(captions[i], 240 + i * 2140, buttons, 1960, 10);
    row[i]->Height = 420;
  }
  BuildMenus();
}

// Builds the menus from nothing and greys what has no window or callback behind it. The
// constructor calls it before the Show... callbacks can be assigned, so Form_Activate calls it
// again to pick them up. Item names are the keys Menu_Click compares, and the availability lines
// address items by position, so a reordered list needs its indexes changed too.
void TeamListForm::BuildMenus() {
  using F = FormId;
  const WindowRegistry& r = w_.services.Windows;
  MenuItem teams = Item("TeamsMenu", "&Teams");
  teams.Items = {Item("ModifyTeamInformation", "Modify Team Information"), Item("ModifyTeamGraphics", "Modify Team Graphics"),
                 Item("CreateNewTeams", "Create New Teams"),           Item("ImportTeams", "Import Teams"),
                 Item("MoveTeams", "Move Teams"),                      Item("DeleteTeams", "Delete Teams")};
  teams.Items[0].Available = r.Has(F::FbModifyTeamInformation);
  teams.Items[1].Available = r.Has(F::FbModifyTeamLogos);
  teams.Items[2].Available = static_cast<bool>(ShowCreateTeams);
  teams.Items[3].Available = static_cast<bool>(ShowImportTeams);
  teams.Items[4].Available = static_cast<bool>(ShowMoveTeams);
  teams.Items[5].Available = static_cast<bool>(ShowDeleteTeams);
  MenuItem league = Item("LeagueMenu", "&League");
  league.Items = {Item("CreateBlankLeague", "Create New Blank League"), Item("CreateDraftLeague", "Create New Draft League")};
  league.Items[0].Available = r.Has(F::BLANKLEAGUE);
  league.Items[1].Available = r.Has(F::FbCreateNewDraftLeague);
  MenuItem players = Item("PlayersMenu", "&Players");
  players.Items = {Item("Database", "Database"), Item("Leaders", "Leaders"), Item("FreeAgents", "Free Agents"),
                   Item("ReleaseAllPlayers", "Release All Players")};
  players.Items[0].Available = r.Has(F::FBDATABASE);
  players.Items[1].Available = r.Has(F::FbLeaders2023);
  players.Items[2].Available = r.Has(F::FBdraft);
  Menus = {teams, league, players};
  SingleTeamsMenu = Item("SingleTeams", "Single Teams");
  // Create and Delete get no availability test because their handlers call CreateNewTeam and
  // DeleteTeam directly instead of going through a window callback.
  SingleTeamsMenu.Items = {Item("SingleOpen", "Open"), Item("SingleCreate", "Create"), Item("SingleImport", "Import"),
                           Item("SingleMove", "Move"), Item("SingleDelete", "Delete")};
  SingleTeamsMenu.Items[0].Available = r.Has(F::ROSTERFORM);
  SingleTeamsMenu.Items[2].Available = static_cast<bool>(ShowImportTeams);
  SingleTeamsMenu.Items[3].Available = static_cast<bool>(ShowMoveTeams);
  ExhibitionCommand.Enabled = r.Has(ProcId::ExhibitionLauncher);
  PlayCommand.Enabled = r.Has(F::AUTOPLAYSKED);
  ScheduleCommand.Enabled = r.Has(F::SCHEDULEMENU);
  RulesCommand.Enabled = r.Has(F::RULESMENU);
  LeagueResetCommand.Enabled = r.Has(F::FBLEAGUETOOLS);
  FreeAgentsCommand.Enabled = r.Has(F::FBdraft);
}

// A slot is taken when its city name is not blank. The range test comes first, so 0 (no selection)
// or a number past the last slot gives false without indexing the array. False therefore does not
// prove that the slot is a usable open one.
bool TeamListForm::HasTeam(int slot) const {
  return slot >= 1 && slot <= kMaxTeams && !Trim(w_.league.CityNames[slot]).empty();
}

void TeamListForm::Open(FormId form) { w_.services.Windows.Open(w_, form); }

// ---- Load, activation, layout -----------------------------------------------------------------

void TeamListForm::Form_Load() {
  // Nine columns of this width plus ten gaps of 0.05 width come to exactly 9.5 widths, so a full
  // page fills the frame.
  for (int i = 1; i <= kColumns; ++i) DivLabel[i].Width = LeagueFrame.Width / 9.5;
  // A BuildTeamList that runs while this is 1 loads the league and division names and returns
  // before touching the labels.
  LoadingWindow = 1;
  DisplayOpenSlotsCheck.Checked = w_.program.BBsetup.DisplayOpenSlots == 1;
  LoadingWindow = 0;
  DivisionPage = 1;
  for (int i = 1; i <= kLabels; ++i) {
    TeamLabel[i].Width = DivLabel[1].Width;
    TeamLabelShape[i].Width = DivLabel[1].Width;
    TeamLabelShape[i].Height = DivLabel[1].Height;
    // The text is lower than its shape, so ShowLabel can centre it: 264 in a 330 shape leaves 33
    // above and below at design size.
    TeamLabel[i].Height = DivLabel[1].Height * 0.8;
  }
  // Scaling comes last because it works on the sizes set above.
  ResizeFbRosters2021();
}

void TeamListForm::ResizeFbRosters2021() {
  const FormScale scale = ScaleAdminForm(w_, kDesignWidth, kDesignHeight, 0.95);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&LeagueFrame, &MainLeagueNameText, &RecentCaption, &RecentList, &DisplayOpenSlotsCheck,
                        &OpeningCheck, &DivisionFrame, &DivisionCommand[1], &DivisionCommand[2], &BannerImage,
                        &ExhibitionCommand, &PlayCommand, &ScheduleCommand, &RulesCommand, &LeagueResetCommand,
                        &FreeAgentsCommand, &Command4});
  for (int i = 1; i <= kColumns; ++i) ScaleControls(scale, {&DivLabel[i]});
  for (int i = 1; i <= kLabels; ++i) ScaleControls(scale, {&TeamLabel[i], &TeamLabelShape[i]});
  // Centred from the scaled frame and box, so this has to follow ScaleControls.
  MainLeagueNameText.Left = LeagueFrame.Left + LeagueFrame.Width / 2 - MainLeagueNameText.Width / 2;
}

void TeamListForm::Form_Activate() {
  World& w = w_;
  BuildMenus();
  OpeningCheck.Checked = w.program.BBsetup.OpeningScreen == 2;
  // The banner's width follows from its scaled height, and its frame is drawn 5% larger around the
  // same centre. The frame is not in the scaling list; it gets its size only here.
  BannerImage.Width = 3.1762557077625573 * BannerImage.Height;
  BannerImage.Left = Width / 2 - BannerImage.Width / 2;
  BannerImage.Top = RecentList.Bottom() - BannerImage.Height;
  BannerShape.Width = BannerImage.Width * 1.05;
  BannerShape.Height = BannerImage.Height * 1.05;
  BannerShape.CentreOn(BannerImage);
  LoadAddressBook(w);
  // The flag makes MainLeagueNameText_Change return at once, so showing the stored name is not
  // taken for an edit and saved back.
  SettingLeagueName = 1;
  MainLeagueNameText.Caption = Trim(w.league.LeagueRules.LeagueName.Get());
  SettingLeagueName = 0;
  w.game.GameInProgress = "N";
  // Returning to the window drops the selection, so a per-slot command needs a new press on a
  // label before it finds a team.
  w.scratch.TeamNumber = 0;
  w.sides[1].SideTeamNumber = 0;
  w.sides[2].SideTeamNumber = 0;
  BuildTeamList();
  // The tip appears once per edition: the year is stored in the setup before the message is shown,
  // and later activations find it equal.
  if (w.program.BBsetup.TeamListTipEdition != kEditionYear) {
    w.program.BBsetup.TeamListTipEdition = kEditionYear;
    SaveSetup(w);
    w.services.Prompt->Tell(kTeamListTipText, "Did You Know?");
  }
}

// ---- The list ------------------------------------------------------------------------------------

void TeamListForm::BuildTeamList() {
  World& w = w_;
  League& l = w.league;
  LoadLeague(w);
  LoadDivisionNames(w);
  if (LoadingWindow == 1) return;

  const bool showOpen = DisplayOpenSlotsCheck.Checked;
  w.windows.ListedTeamCount = 0;
  Arr<int, 1, kDivisions> divisionTeams{};
  // With open slots shown each slot counts, so ListedTeamCount becomes kMaxTeams and empty
  // divisions get a column too.
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (!HasTeam(slot) && !showOpen) continue;
    ++w.windows.ListedTeamCount;
    ++divisionTeams[DivisionOfSlot(slot)];
  }
  LoadAddressBook(w);
  SettingLeagueName = 1;
  MainLeagueNameText.Caption = Trim(l.LeagueRules.LeagueName.Get());
  SettingLeagueName = 0;

  // Every slot's header and settings, then the record mode from the whole league.
  ReadAllTeamRecords(w, Headers);
  {
    // The reader fills an array up to kTransferSlot, larger than this list needs. It lives on the
    // heap for this block only, and just the league's own slots are copied into Settings.
    auto misc = std::make_unique<Arr<TeamMiscRecord, 1, kTransferSlot>>();
    ReadAllTeamMiscRecords(w, *misc);
    for (int slot = 1; slot <= kMaxTeams; ++slot) Settings[slot] = (*misc)[slot];
  }
  // Mode 1 shows the real-life records, mode 2 the replayed ones. A single game by one named team
  // switches the whole league to 2, so the two kinds are never mixed in one list.
  w.scratch.StatLineMode = 1;
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    TeamRecord& h = Headers[slot];
    // One count out of range discards all three. Only the copy in Headers is changed here, and it
    // happens before the sum below, so such a record cannot switch the mode.
    if (h.Wins > kNoRecordCheck || h.Losses > kNoRecordCheck || h.Ties > kNoRecordCheck) {
      h.Wins = 0;
      h.Losses = 0;
      h.Ties = 0;
    }
    if (HasTeam(slot) && h.Wins + h.Losses + h.Ties > 0) w.scratch.StatLineMode = 2;
  }
  // A playoff league shows replayed records even before its first game.
  if (l.LeagueRules.IsPlayoffLeague == 1) w.scratch.StatLineMode = 2;
  const bool replayed = w.scratch.StatLineMode == 2;

  // The list score: teams first by winning share (winless teams by fewest losses), then the
  // open slots when they are shown.
  Arr<double, 1, kMaxTeams> score{};
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    const TeamRecord& h = Headers[slot];
    const TeamMiscRecord& m = Settings[slot];
    const double won = replayed ? h.Wins.Get() : m.RealWins.Get();
    const double lost = replayed ? h.Losses.Get() : m.RealLosses.Get();
    const double tied = replayed ? h.Ties.Get() : m.RealTies.Get();
    const double games = won + lost + tied;
    double share = 0;
    // Totals of zero or of 100 and more leave the share at 0, which also keeps the division below
    // from dividing by zero.
    if (games > 0 && games < 100) {
      // Ties count as half a win from 1972 on and are ignored before. A 10-3-1 team scores 10.5 /
      // 14 = 0.75 in 1972 but 10 / 13 = 0.769 in 1971.
      if (h.SeasonYear > 1971) share = (won + 0.5 * tied) / games;
      else if (games - tied > 0) share = won / (games - tied);
    }
    // A named team gets 2000 on top: 10-6 gives 625 + 2000 = 2625, 0-0 gives 2000 and 0-16 gives
    // 1984. A team yet to play thus stands above a winless one. A shown open slot gets only 1000,
    // and a hidden slot none.
    double s = 1000 * share;
    if (won == 0) s -= lost;
    if (HasTeam(slot) || showOpen) s += 1000;
    if (HasTeam(slot)) s += 1000;
    score[slot] = s;
  }
  for (int k = 1; k <= kMaxTeams; ++k) SlotOrder[k] = k;
  // Exchange sort of slot numbers, highest score first. The scores stay indexed by slot; only
  // SlotOrder moves. Equal scores are not exchanged with each other, but their final order is not
  // guaranteed to follow the slot numbers.
  for (int j = 1; j <= kMaxTeams; ++j)
    for (int i = j; i <= kMaxTeams; ++i)
      if (score[SlotOrder[j]] < score[SlotOrder[i]]) std::swap(SlotOrder[j], SlotOrder[i]);

  for (int i = 1; i <= kLabels; ++i) {
    TeamLabel[i].Caption = "---";
    TeamLabel[i].ForeColor = kBlack;
    TeamLabel[i].Visible = false;
    TeamLabelShape[i].BackColor = kBlack;
    TeamLabelShape[i].ForeColor = kBlack;
    TeamLabelShape[i].Visible = false;
    // Slot 0 marks an unused label, and HasTeam rejects it.
    LabelTeamSlot[i] = 0;
  }
  for (int i = 1; i <= kColumns; ++i) DivLabel[i].Visible = false;

  // The columns of the page's divisions that list a slot.
  const int first = kColumns * (DivisionPage - 1);
  int n = 0;
  for (int d = first + 1; d <= first + kColumns; ++d)
    if (divisionTeams[d] > 0) ++n;
  const double width = DivLabel[1].Width;
  double gap = 0.05 * width;
  if (n == 1) gap = 0;
  // Fewer columns stand further apart: two get 2.2 times the basic gap, seven get 1.2 times, and
  // eight keep it.
  if (n >= 2 && n <= 7) gap *= (8 - n) * 0.2 + 1;
  // Width used for centring. With four columns of 1000 the gap is 50 * 1.8 = 90, so the total is 5
  // * 90 + 4000 = 4450, plus 180 from the next line = 4630.
  double total = gap * (n + 1) + width * n;
  if (n >= 2 && n <= 8) total += 2 * gap;

  // Page 1 places division 7 between 3 and 4; the later page runs in plain number order.
  static constexpr int kPageOneOrder[kColumns] = {1, 2, 3, 7, 4, 5, 6, 8, 9};
  int column = 0;
  int label = 0;
  double left = 0;
  for (int position = 1; position <= kColumns; ++position) {
    const int division = DivisionPage == 1 ? kPageOneOrder[position - 1] : first + position;
    if (divisionTeams[division] == 0) continue;
    ++column;
    // Boxes are numbered by column, not division, since empty divisions are skipped. If only 1, 2
    // and 7 have teams, column 3 is division 7, and DivLabel_Change needs this entry to rename the
    // right one.
    ColumnDivision[column] = division;
    if (column == 1) {
      // Centres the group in the frame but never starts left of 50.
      left = std::max(50.0, LeagueFrame.Left + LeagueFrame.Width / 2 - total / 2);
    } else {
      left += width + gap;
      // An even number of columns is split into two halves by an extra gap: with four columns, the
      // third moves a further 3 * 90 = 270 to the right.
      if (n % 2 == 0 && n >= 2 && n <= 8 && column == n / 2 + 1) left += 3 * gap;
    }
    TextBoxControl& box = DivLabel[column];
    box.Left = left;
    box.Top = MainLeagueNameText.Top + 1.2 * MainLeagueNameText.Height;
    box.Caption = Trim(l.DivisionNames[division]);
    box.Visible = true;
    double top = box.Top;
    for (int k = 1; k <= kMaxTeams; ++k) {
      const int slot = SlotOrder[k];
      if (DivisionOfSlot(slot) != division || (!HasTeam(slot) && !showOpen)) continue;
      // Labels are numbered straight through all columns, and LabelTeamSlot turns the number back
      // into a slot when one is pressed.
      ++label;
      // Each row lies 1.15 box heights below the last, the first one below the division box; at a
      // height of 330 that is 379.5.
      top += 1.15 * box.Height;
      LabelTeamSlot[label] = slot;
      ShowLabel(label, slot, left, top);
    }
  }

  DisplayLeagueLogo();
  FillRecentList();
}

// Places one label and its shape, for a team or an open slot. It reads Headers, Settings and the
// record mode, so BuildTeamList must have filled them first.
void TeamListForm::ShowLabel(int label, int slot, double left, double top) {
  Control& shape = TeamLabelShape[label];
  Control& text = TeamLabel[label];
  shape.Width = DivLabel[1].Width;
  shape.Height = DivLabel[1].Height;
  shape.Left = left;
  shape.Top = top;
  text.Width = shape.Width;
  text.Left = left;
  text.Top = top + shape.Height / 2 - text.Height / 2;
  if (!HasTeam(slot)) {
    text.Caption = "---";
    shape.BackColor = kWhite;
    text.ForeColor = kBlack;
    shape.ForeColor = kBlack;
  } else {
    const TeamRecord& h = Headers[slot];
    const TeamMiscRecord& m = Settings[slot];
    // The same choice as in the scoring, so the printed record is the one the order was worked out
    // from.
    const bool replayed = w_.scratch.StatLineMode == 2;
    const int won = replayed ? h.Wins.Get() : m.RealWins.Get();
    const int lost = replayed ? h.Losses.Get() : m.RealLosses.Get();
    const int tied = replayed ? h.Ties.Get() : m.RealTies.Get();
    // RTrim removes the separating space when the team has no games and the record text is empty.
    text.Caption = RTrim(Trim(w_.league.CityNames[slot]) + " " + TeamRecordText(won, lost, tied));
    long fore = m.HomeForeColor.Get();
    long back = m.HomeBackColor.Get();
    long third = m.ThirdColor.Get();
    // One bad value of these two replaces all three colours, so the text stays readable against
    // its background.
    if (back > kColorLimit || fore > kColorLimit) {
      back = 0;
      fore = kWhite;
      third = kBlack;
    }
    if (third > kThirdColorLimit || third < 0) third = kBlack;
    text.ForeColor = fore;
    shape.BackColor = back;
    shape.ForeColor = third;
  }
  text.Visible = true;
  shape.Visible = true;
}

// Shows the league's picture on both sides of its name, half a picture width away from it. Both
// images are emptied and hidden first, so a league without a picture does not keep the one of the
// league shown before.
void TeamListForm::DisplayLeagueLogo() {
  const double side = 1.2 * MainLeagueNameText.Height;
  for (int i = 0; i <= 1; ++i) {
    LeagueLogoImage[i].Picture.clear();
    LeagueLogoImage[i].Width = side;
    LeagueLogoImage[i].Height = side;
    LeagueLogoImage[i].Top = MainLeagueNameText.Top;
    LeagueLogoImage[i].Visible = false;
  }
  LeagueLogoImage[0].Left = MainLeagueNameText.Left - 1.5 * side;
  LeagueLogoImage[1].Left = MainLeagueNameText.Right() + 0.5 * side;
  const std::string picture =
      PreviewPicture(w_, w_.program.TeamLogoFolder, Trim(w_.league.LeagueRules.LeagueLogoFile.Get()));
  if (picture.empty()) return;
  for (int i = 0; i <= 1; ++i) {
    LeagueLogoImage[i].Picture = picture;
    LeagueLogoImage[i].Visible = true;
  }
}

void TeamListForm::FillRecentList() {
  RecentList.Items.clear();
  RecentList.ListIndex = -1;
  // The list shows display texts, and RecentList_Click hands the chosen text itself to
  // RecentLeagueSwitch, not the stored entry.
  for (const std::string& entry : RecentLeagueEntries(w_)) RecentList.Items.push_back(RecentEntryText(w_, entry));
  RecentList.Text = RecentList.Items.empty() ? std::string() : RecentList.Items.front();
  RecentList.ListIndex = RecentList.Items.empty() ? -1 : 0;
}

// ---- The window's own controls -----------------------------------------------------------------

void TeamListForm::Command4_Click() {
  // Division names edited in the boxes live only in memory until SaveDivisionNames here; it is the
  // one call to it in this class.
  World& w = w_;
  SaveDivisionNames(w);
  SaveRules(w);
  SaveAddressBook(w);
  LoadRecentLeagues(w);
  Visible = false;
}

void TeamListForm::DivisionCommand_Click(int index) {
  // The index is the page itself: "<" is button 1 and ">" is button 2, so there are just two pages
  // and neither button steps relative to the current one.
  DivisionPage = index;
  BuildTeamList();
}

void TeamListForm::DisplayOpenSlotsCheck_Click() {
  w_.program.BBsetup.DisplayOpenSlots = DisplayOpenSlotsCheck.Checked ? 1 : 0;
  SaveSetup(w_);
  BuildTeamList();
}

void TeamListForm::OpeningCheck_Click() {
  // The value 2 stands for a ticked box. Unticking changes only a 2, to 0, so another stored value
  // survives, and the setup is written only when something changed.
  U8& opening = w_.program.BBsetup.OpeningScreen;
  if (OpeningCheck.Checked) {
    if (opening == 2) return;
    opening = 2;
  } else {
    if (opening != 2) return;
    opening = 0;
  }
  SaveSetup(w_);
}

void TeamListForm::TeamLabel_MouseDown(int label, MouseButton button) {
  if (label < 1 || label > kLabels) return;
  // The slot is stored before either branch, because OpenRoster and the handlers of the
  // single-team menu take it from here.
  w_.scratch.TeamNumber = LabelTeamSlot[label];
  if (button == MouseButton::Left) OpenRoster();
  else PopupSingleTeams = true;
}

void TeamListForm::OpenRoster() {
  World& w = w_;
  const int team = w.scratch.TeamNumber;
  // LoadTeam gets only the world, so the side and its team number have to be in place before it is
  // called.
  w.scratch.LoopSide = 1;
  w.sides[1].SideTeamNumber = team;
  w.game.GameStarted = "N";
  w.game.GameInProgress = "N";
  if (!HasTeam(team)) {
    w.services.Prompt->Beep();
    w.services.Prompt->Tell("You must highlight a team to work with!", "No team here!");
    return;
  }
  LoadTeam(w);
  Open(FormId::ROSTERFORM);
  // Back from the roster: the window activates again, as on any return to it.
  Form_Activate();
}

void TeamListForm::DivLabel_Change(int box) {
  if (box < 1 || box > kColumns) return;
  const int division = ColumnDivision[box];
  if (division < 1 || division > kDivisions) return;
  w_.league.DivisionNames[division] = Trim(DivLabel[box].Caption);
}

void TeamListForm::MainLeagueNameText_Change() {
  // Without this test, a name set by the window itself would also write the address book.
  if (SettingLeagueName == 1) return;
  w_.league.LeagueRules.LeagueName = Trim(MainLeagueNameText.Caption);
  SaveAddressBook(w_);
}

void TeamListForm::RecentList_Click() {
  const int index = RecentList.ListIndex;
  if (index < 0 || index >= static_cast<int>(RecentList.Items.size())) return;
  RecentLeagueSwitch(w_, RecentList.Items[static_cast<std::size_t>(index)]);
  BuildTeamList();
}

// ---- Buttons ---------------------------------------------------------------------------------------

void TeamListForm::ExhibitionCommand_Click() {
  // Nothing is launched here: the choice is left in Then and the window hides. PlayCommand_Click
  // works the same way.
  Then = AfterClose::Exhibition;
  Visible = false;
}

void TeamListForm::PlayCommand_Click() {
  Then = AfterClose::Autoplay;
  Visible = false;
}

void TeamListForm::ScheduleCommand_Click() {
  World& w = w_;
  LoadSetup(w);
  LoadSchedule(w);
  // The first game with status "P" is enough to ask. No leaves without opening the schedule; Yes
  // breaks out, so the question comes once and not for each played game.
  for (long g = 1; g <= w.league.SkedGameCount; ++g) {
    if (w.league.Schedule[g].Status.Get() != "P") continue;
    const char* text = "Warning: Games have already been played! Continue?";
    if (w.services.Prompt->Ask(text, text, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
    break;
  }
  Open(FormId::SCHEDULEMENU);
  BuildTeamList();
}

void TeamListForm::RulesCommand_Click() {
  LoadRules(w_);
  Open(FormId::RULESMENU);
  BuildTeamList();
}

void TeamListForm::LeagueResetCommand_Click() {
  Open(FormId::FBLEAGUETOOLS);
  BuildTeamList();
}

void TeamListForm::FreeAgentsCommand_Click() {
  w_.windows.SelectedPlayer = 0;
  Open(FormId::FBdraft);
}

// ---- Menus -------------------------------------------------------------------------------------------

bool TeamListForm::RefuseWithoutTeams() {
  // Counted afresh, because BuildTeamList leaves kMaxTeams in ListedTeamCount when open slots are
  // shown. RefuseWhenFull would then turn away a league that still has room. Both return true when
  // they have refused and told the user.
  w_.windows.ListedTeamCount = CountTeams(w_);
  if (w_.windows.ListedTeamCount > 0) return false;
  w_.services.Prompt->Tell(kNoTeamsText, kNoTeamsText);
  return true;
}

bool TeamListForm::RefuseWhenFull() {
  w_.windows.ListedTeamCount = CountTeams(w_);
  if (w_.windows.ListedTeamCount < kMaxTeams) return false;
  w_.services.Prompt->Tell(kLeagueFullText, kLeagueFullText);
  return true;
}

// Dispatches on the item's name; a name that matches nothing does nothing.
void TeamListForm::Menu_Click(const std::string& name) {
  World& w = w_;
  const auto reloadAndBuild = [this, &w] {
    LoadLeague(w);
    LoadDivisionNames(w);
    BuildTeamList();
  };
  const auto editor = [&](FormId form) {
    if (RefuseWithoutTeams()) return;
    // The editors start with no team chosen and in the league-wide context, so both values must be
    // set before Open.
    w.scratch.TeamNumber = 0;
    w.game.CallingContext = "MODIFY-ALL";
    Open(form);
    reloadAndBuild();
  };
  if (name == "ModifyTeamInformation") return editor(FormId::FbModifyTeamInformation);
  if (name == "ModifyTeamGraphics") return editor(FormId::FbModifyTeamLogos);
  if (name == "CreateNewTeams") {
    if (RefuseWhenFull() || !ShowCreateTeams) return;
    ShowCreateTeams();
    BuildTeamList();
    return;
  }
  if (name == "ImportTeams") {
    if (RefuseWhenFull() || !ShowImportTeams) return;
    // Slot 0 means no particular slot; SingleImport_Click passes the pressed one instead.
    // MoveTeams and SingleMove_Click differ in the same way.
    ShowImportTeams(0);
    return reloadAndBuild();
  }
  if (name == "MoveTeams") {
    if (RefuseWithoutTeams() || !ShowMoveTeams) return;
    ShowMoveTeams(0);
    return reloadAndBuild();
  }
  if (name == "DeleteTeams") {
    if (RefuseWithoutTeams() || !ShowDeleteTeams) return;
    ShowDeleteTeams();
    return reloadAndBuild();
  }
  if (name == "CreateBlankLeague") {
    w.scratch.SkipNextSetNews = 0;
    return Open(FormId::BLANKLEAGUE);
  }
  if (name == "CreateDraftLeague") {
    Open(FormId::FbCreateNewDraftLeague);
    return BuildTeamList();
  }
  if (name == "Database") {
    // The report data is loaded before the window opens, with the busy pointer shown meanwhile.
    WithHourglass(BusyPointer, [&w] { w.services.Windows.Run(w, ProcId::LoadDataForDatabaseReports); });
    return Open(FormId::FBDATABASE);
  }
  if (name == "Leaders") {
    w.services.Windows.Run(w, ProcId::LoadLeaderBoards);
    return Open(FormId::FbLeaders2023);
  }
  if (name == "FreeAgents") return FreeAgentsCommand_Click();
  if (name == "ReleaseAllPlayers") {
    // Both questions need a Yes; the first other answer leaves the handler with nothing released.
    // RefuseTeamChange can still stop it after that.
    for (const char* text : {"Release all players?", "Please confirm..Release all players?"})
      if (w.services.Prompt->Ask(text, text, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
    if (RefuseTeamChange(w)) return;
    ReleasePlayers(w);
    w.windows.SelectedPlayer = 0;
    return BuildTeamList();
  }
  if (name == "SingleOpen") return SingleOpen_Click();
  if (name == "SingleCreate") return SingleCreate_Click();
  if (name == "SingleImport") return SingleImport_Click();
  if (name == "SingleMove") return SingleMove_Click();
  if (name == "SingleDelete") return SingleDelete_Click();
}

// ---- The per-slot menu -----------------------------------------------------------------------------

void TeamListForm::SingleCreate_Click() {
  World& w = w_;
  const int slot = w.scratch.TeamNumber;
  // The range is tested separately because HasTeam is also false for 0, which would otherwise pass
  // as an open slot.
  if (slot < 1 || slot > kMaxTeams || HasTeam(slot)) {
    w.services.Prompt->Tell("You must highlight an open team slot!", kMainWindowCaption);
    return;
  }
  // The number is one above the current team count, so a league of 11 teams gets 12, whichever
  // slot was pressed.
  const std::string name = "Team" + Str(CountTeams(w) + 1);
  TryChangeLeagueTeams(w, [&] { CreateNewTeam(w, slot, name); });
  BuildTeamList();
  w.scratch.TeamNumber = 0;
}

void TeamListForm::SingleImport_Click() {
  World& w = w_;
  const int slot = w.scratch.TeamNumber;
  const char* text = "You must right-click an open team slot!";
  if (slot < 1 || slot > kMaxTeams) {
    w.services.Prompt->Tell(text, kMainWindowCaption);
    return;
  }
  if (HasTeam(slot)) {
    w.services.Prompt->Tell(text, text);
    return;
  }
  if (!ShowImportTeams) return;
  ShowImportTeams(slot);
  BuildTeamList();
  w.scratch.TeamNumber = 0;
}

void TeamListForm::SingleMove_Click() {
  World& w = w_;
  const int slot = w.scratch.TeamNumber;
  if (!HasTeam(slot)) {
    w.services.Prompt->Tell("You must highlight a team to move", "No team here!");
    return;
  }
  if (!ShowMoveTeams) return;
  ShowMoveTeams(slot);
  // The league is reloaded after the move and the selection dropped, since the slot just used may
  // no longer hold the same team.
  LoadLeague(w);
  w.windows.NewsNeedsRefresh = "Y";
  w.scratch.SkipNextSetNews = 0;
  w.scratch.TeamNumber = 0;
  BuildTeamList();
}

void TeamListForm::SingleDelete_Click() {
  World& w = w_;
  const int slot = w.scratch.TeamNumber;
  const char* refusal = "You must right-click a team to delete!";
  if (!HasTeam(slot)) {
    w.services.Prompt->Tell(refusal, refusal);
    return;
  }
  // The name is copied before anything is deleted, and both questions use the copy. An answer
  // other than Yes to either leaves the team in place.
  const std::string city = Trim(w.league.CityNames[slot]);
  for (const std::string& text : {"Delete " + city + "?", "Please Confirm! Delete " + city + "?"})
    if (w.services.Prompt->Ask(text, text, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  TryChangeLeagueTeams(w, [&] { DeleteTeam(w, slot, true); });
  w.scratch.TeamNumber = 0;
  BuildTeamList();
}

}  // namespace tf
