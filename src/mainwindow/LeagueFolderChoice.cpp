/*
 * Moves the program to another league folder, either from the main window's recent list or from
 * the setup window, and empties the recent list on request. The switches share one backbone: the
 * folder is promoted, the recent list saved, the league reloaded and the photo folder set. A
 * folder taken from a recent list is first probed by ChoiceExists, while Save takes the caption
 * that the folder browser writes. The active league, the recent list and the data drive live in
 * World, so the window holds little more than its controls.
 */
#include "mainwindow/LeagueFolderChoice.h"

#include <algorithm>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Setup.h"
#include "leaguetools/LeagueSwitch.h"
#include "mainwindow/MainMenu.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {
namespace {

// The recent folder picked exists (CheckFolderExists); otherwise it is told.
bool ChoiceExists(World& w, const std::string& choice) {
  // CheckFolderExists is given no folder: RecentListChoice carries the question in and
  // RecentFolderExists the answer out, so the assignment has to come before the call.
  w.program.RecentListChoice = choice;
  CheckFolderExists(w);
  if (w.program.RecentFolderExists == 1) return true;
  const std::string text = choice + " is not available!";
  w.services.Prompt->Tell(text, text, MsgIcon::Critical);
  return false;
}

std::string RecentFile(const World& w) {
  const std::string& drive = w.program.DataDrive;
  return ResolveIn(FootballTreeOn(drive.empty() ? DriveOf(w, w.program.CurrentFolder) : drive),
                   kRecentLeaguesFileName);
}

}  // namespace

std::optional<std::string> RecentLeagueChoice(World& w, const std::string& shown) {
  w.windows.AgentsLoaded = "N";
  std::string choice;
  // The loop ends at the first match, because choice is then no longer empty. An entry must have
  // more than three characters, so a bare "C:/" is passed over.
  for (long k = 1; k <= kRecentLeaguesWritten && choice.empty(); ++k) {
    const std::string entry = Trim(w.program.RecentLeagues[k]);
    if (entry.size() > 3 && (RecentEntryText(w, entry) == shown || entry == shown)) choice = entry;
  }
  if (choice.empty() || !ChoiceExists(w, choice)) return std::nullopt;
  return choice;
}

void SwitchToRecentLeague(World& w, const std::string& choice) {
  PromoteLeagueFolder(w, choice);
  NormalizeLeagueFolder(w);
  SaveRecentLeagues(w);
  ReloadLeague(w);
  w.scratch.SkipNextSetNews = 0;
  SetSwitchedPhotoFolder(w);
}

bool RecentLeagueSwitch(World& w, const std::string& shown) {
  const std::optional<std::string> choice = RecentLeagueChoice(w, shown);
  if (!choice) return false;
  SwitchToRecentLeague(w, *choice);
  return true;
}

void ClearRecentSeasons(World& w) {
  Program& p = w.program;
  const std::string active = p.LeagueFolder;
  try {
    // A failure here is not told: the list in memory is cleared all the same, and
    // SaveRecentLeagues below writes the one remaining entry.
    ReplaceFile(RecentFile(w), std::string());
  } catch (const IoError&) {
  }
  p.RecentLeagues.Clear();
  // The active league stays active: it is the list's one entry.
  p.RecentLeagues[1] = active;
  SaveRecentLeagues(w);
  w.services.Prompt->Tell("List Cleared!", "");
}

// ---- The window --------------------------------------------------------------------------

std::string LeagueFolderForm::SeasonsFolder() const {
  const std::string& drive = w_.program.DataDrive;
  return SeasonsFolderOn(drive.empty() ? DriveOf(w_, w_.program.ProgramFolder) : drive);
}

void LeagueFolderForm::Form_Load() {
  World& w = w_;
  Picture = MainWindowPicture(w);
  const ScreenSize screen = w.services.Screen->Primary();
  // The screen width is handed over in twips: 1920 pixels at 15 twips each give 28800.
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.9);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Label2, &Drive1, &Label4, &Dir1Box, &PLAYERDIRLABEL, &Label1, &PlayerDirLabel2, &Label3,
                        &RecentList, &OpeningCheck, &SaveCommand, &Command1, &InstallSeasonCommand});
}

void LeagueFolderForm::FillRecentList() {
  RecentList.Items = RecentLeagueEntries(w_);
  RecentList.ListIndex = -1;
}

void LeagueFolderForm::Form_Activate() {
  World& w = w_;
  w.windows.AgentsLoaded = "N";
  w.scratch.SkipNextSetNews = 0;
  OpeningChecked = w.program.BBsetup.OpeningScreen.Get() == 7;
  PLAYERDIRLABEL.Caption = w.program.LeagueFolder;
  CreateFolderTree(SeasonsFolder());
  // Setting the path runs Dir1_Change, which puts the seasons folder into PLAYERDIRLABEL over the
  // league folder set above. PlayerDirLabel2 goes on showing the active league.
  Dir1.SetPath(SeasonsFolder());
  PlayerDirLabel2.Caption = " " + w.program.LeagueFolder + " ";
  FillRecentList();
  Drive1.Items = {w.program.DataDrive};
  if (w.program.DefaultDrive != w.program.DataDrive) Drive1.Items.push_back(w.program.DefaultDrive);
  Drive1.ListIndex = 0;
  Drive1.Text = w.program.DataDrive;
}

void LeagueFolderForm::Drive1_Change() {
  World& w = w_;
  const int i = Drive1.ListIndex;
  if (i < 0 || i >= static_cast<int>(Drive1.Items.size())) return;
  w.program.DataDrive = Drive1.Items[static_cast<std::size_t>(i)];
  Drive1.Text = w.program.DataDrive;
  // SeasonsFolder() builds on DataDrive, so the new drive has to be in place before the folder
  // tree is created and the browser is moved there.
  SaveDataDrive(w);
  LoadDataDrive(w);
  CreateDataFolders(w);
  SaveRecentLeagues(w);
  CreateFolderTree(SeasonsFolder());
  Dir1.SetPath(SeasonsFolder());
  FillRecentList();
}

void LeagueFolderForm::Switched() {
  w_.scratch.SkipNextSetNews = 0;
  SetSwitchedPhotoFolder(w_);
  Visible = false;
}

void LeagueFolderForm::SaveCommand_Click() {
  World& w = w_;
  w.scratch.SkipNextSetNews = 0;
  const std::string shown = PLAYERDIRLABEL.Caption;
  // Both spellings tested are eight characters long. "D:/Football/Seasons" ends in "/SEASONS" and
  // is refused, while "D:/Football/Seasons/1985" ends in "ONS/1985" and goes through.
  const std::string last8 = UpperAscii(shown.size() > 8 ? shown.substr(shown.size() - 8) : shown);
  if (last8 == "/SEASONS" || last8 == "SEASONS/") {
    w.services.Prompt->Ask(kSelectSeasonText, kSelectSeasonText, MsgButtons::OkCancel, MsgIcon::Critical);
    return;
  }
  PromoteLeagueFolder(w, shown);
  SaveRecentLeagues(w);
  SaveSetup(w);
  ReloadLeague(w);
  w.scratch.SkipNextSetNews = 0;
  SaveRecentLeagues(w);
  Switched();
}

void LeagueFolderForm::RecentList_DblClick() {
  World& w = w_;
  w.scratch.SkipNextSetNews = 0;
  const int i = RecentList.ListIndex;
  if (i < 0 || i >= static_cast<int>(RecentList.Items.size())) return;
  // The item's text is used directly as the folder, without the display-text matching of
  // RecentLeagueChoice.
  const std::string choice = RecentList.Items[static_cast<std::size_t>(i)];
  if (!ChoiceExists(w, choice)) return;
  PromoteLeagueFolder(w, choice);
  SaveRecentLeagues(w);
  ReloadLeague(w);
  Switched();
}

void LeagueFolderForm::OpeningCheck_Click() {
  auto& screen = w_.program.BBsetup.OpeningScreen;
  const int before = screen.Get();
  // Unticking turns only a 7 into 0. Any other value, say 3, stays as it is, and an unchanged
  // value saves nothing.
  if (OpeningChecked && before != 7) screen = 7;
  if (!OpeningChecked && before == 7) screen = 0;
  if (screen.Get() != before) SaveSetup(w_);
}

void LeagueFolderForm::InstallSeasonCommand_Click() {
  w_.services.Windows.Open(w_, FormId::FBInstallSeasonFromZip);
  Visible = false;
}

void LeagueFolderForm::EXITSETUP() {
  w_.scratch.SkipNextSetNews = 0;
  Visible = false;
}

}  // namespace tf
