// The main window's start-up and shut-down: creation (the shared data tree), load (every
// program-wide and league-wide table, the layout, the voices, the splash), activation (run
// again each time a modal window opened from here closes) and the two exits.

#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

#include "data/DraftLog.h"
#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Parks.h"
#include "data/Phrases.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "draft/FictionalPlayers.h"
#include "game/loading/LoadLeague.h"
#include "game/narration/Narration.h"
#include "mainwindow/Installation.h"
#include "mainwindow/MainMenu.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ScopedValue.h"
#include "support/SeqFile.h"

namespace tf {
namespace {

constexpr const char* kTreeSubFolders[] = {"PlayerPhotos", "TeamLogos", "Stadiums", "Sounds", "Seasons", "PlayDiagrams",
                                           "Uniforms"};

// The root folder the data tree of this start lies on: the drive of the current folder.
std::string CurrentDrive(const World& w) { return DriveOf(w, w.program.CurrentFolder); }

}  // namespace

// ---- Creation ----------------------------------------------------------------------------

void MainMenuForm::Form_Initialize() {
  Program& p = w_.program;
  const std::string drive = CurrentDrive(w_);
  // 1. The shared data tree; every error is ignored.
  CreateFolderQuietly(JoinPath(drive, "trevalon-data"));
  CreateFolderQuietly(JoinPath(drive, "trevalon-data/football"));
  for (const char* sub : kTreeSubFolders) CreateFolderQuietly(ResolveIn(drive, std::string(kFootballTreeFolder) + sub));

  // 2. The folder names (the seasons folder has none).
  const std::string tree = ResolveIn(drive, kFootballTreeFolder);
  p.PlayerPhotoFolder = WithTrailingSep(ResolveIn(tree, "PlayerPhotos"));
  p.TeamLogoFolder = WithTrailingSep(ResolveIn(tree, "TeamLogos"));
  p.StadiumsFolder = WithTrailingSep(ResolveIn(tree, "Stadiums"));
  p.SoundsFolder = WithTrailingSep(ResolveIn(tree, "Sounds"));
  p.UniformsFolder = WithTrailingSep(ResolveIn(tree, "Uniforms"));
  p.PlayDiagramsFolder = WithTrailingSep(ResolveIn(tree, "PlayDiagrams"));

  // 3. An old phrase file under its old name is copied to the new one when the new one is
  // missing or short.
  const std::string newer = InCurrentFolder(w_, "FBpbp.FBp");
  if (FileLengthOrZero(newer) >= 1000) return;
  const std::string older = InCurrentFolder(w_, "FBpbp");
  if (FileLengthOrZero(older) > 1000) {
    std::error_code ignored;
    std::filesystem::copy_file(older, newer, std::filesystem::copy_options::overwrite_existing, ignored);
  }
}

// ---- Load --------------------------------------------------------------------------------

void MainMenuForm::Form_Load() {
  World& w = w_;
  // 1, 2.
  CheckGameOpenStatus();
  w.program.RandomGenerator.SeedFromClock();
  // 3. The developer's buttons stay reachable by their keys only.
  VornsToolsCommand.Left = VornsToolsCommand.Top = -99999;
  VornsToolsCommand.Caption = "&D";
  Label1.Caption.clear();
  ProjectionCommand.Caption = "Projection Year Advancement";
  CleanBestOfNamesCommand.Caption = "Take Out Clean Best Of Names";
  ProjectionCommand.Visible = CleanBestOfNamesCommand.Visible = w.program.Installation.DeveloperTools;
  // 4. The background picture; a missing one is no error.
  Picture = MainWindowPicture(w);
  MainMenuTextureImage.Picture = Picture;
  // 5. The photo frames and the run-time sub-menu items.
  PlayerPhotoShape[0].Visible = false;
  AddSubMenuItems();
  // 6.
  OpeningPicture.Left = OpeningPicture.Top = -99999;
  LeagueFolderLabel.Left = LeagueFolderLabel.Top = -99999;
  Slab[1].Height = 240;
  Leader.Llab[1].Height = 240;
  // 7. The narrator's pronunciation table.
  LoadTranslations(w);
  // 8.
  ExitCommand.Left = ExitCommand.Top = -9999;
  TempFileList.Left = TempFileList.Top = -9999;
  MessageLabel.Caption.clear();
  CurrentLabel.Caption.clear();
  CurrentLabel.Left = CurrentLabel.Top = -9999;
  w.windows.NewsNeedsRefresh = "Y";
  // 9. The button bar.
  MainCommand[0].Visible = false;
  for (Control& b : MainCommand) {
    b.BackColor = kMainButtonColor;
    b.ForeColor = kBlack;
  }
  MainCommand[0].Visible = true;
  // 10.
  ResizeMainMenu();
  // 11.
  Image5.Visible = OldPlayerImage.Visible = Image3.Visible = Image1.Visible = false;
  KavrelImage.Visible = false;
  if (!Command1.Visible) Command1.Left = -9999;
  // 12.
  w.game.GameStarted = "N";
  w.game.GameInProgress = "N";
  w.game.GameSetupDone = 0;
  for (int side = 1; side <= 4; ++side) {
    Side& s = w.sides[side];
    s.ExtraStatLines = {};
    s.Players = {};
    s.StatLines = {};
    s.SideTeamHeader = {};
  }
  // 13.
  RunLoaders();
  // 14.
  ListVoices();
  // 15.
  LoadSetup(w);
  LoadLeague(w);
  LoadSplashScreen();
}

// The firewall's and the router's items name the port in use, read anew from the
// installation's settings file.
void MainMenuForm::ShowInternetPort() {
  const int port = InternetGamePortSetting(w_);
  if (MenuItem* item = FindMenu("OpenPort32019")) item->Caption = fmt::format("Open Windows Firewall Port {}", port);
  if (MenuItem* item = FindMenu("ForwardPort32019")) item->Caption = fmt::format("Forward Port {} - Router", port);
}

void MainMenuForm::MenuOpening(const std::string& name) {
  if (name == "InternetTools") ShowInternetPort();
}

void MainMenuForm::RunLoaders() {
  LoadSetup(w_);
  LoadDivisionNames(w_);
  LoadRules(w_);
  LoadParks(w_);
  LoadPlayDescriptions(w_);
  ReturnToProgramFolder(w_);
  // The fictional-player name lists of the program folder, read once for the run.
  LoadFictionNameLists(w_, ProgramFiction());
}

// The preferences window's voice list, one description per voice in the speech service's
// order; a service with no voices leaves it empty.
void MainMenuForm::ListVoices() {
  std::vector<std::string>& list = w_.windows.NarratorVoiceList;
  list.clear();
  SpeechOut& speech = *w_.services.Speech;
  const int count = speech.VoiceCount();
  for (int i = 0; i < count; ++i) list.push_back(speech.VoiceName(i));
}

// ---- Activation --------------------------------------------------------------------------

void MainMenuForm::Form_Activate() {
  if (Ended) return;
  if (activating_) {
    // A modal window opened by these steps has closed: the window activates again once the
    // steps that opened it have ended.
    activationAsked_ = true;
    return;
  }
  {
    const ScopedValue activating(activating_, true);
    do {
      activationAsked_ = false;
      ActivationSteps();
    } while (activationAsked_ && !Ended);
  }
  Refresh();
}

void MainMenuForm::ActivationSteps() {
  World& w = w_;
  GameState& g = w.game;
  const WindowRegistry& windows = w.services.Windows;
  // 1.
  YearLabel.Caption = " " + Trim(std::to_string(w.program.EditionYear)) + " Edition ";
  // 2.
  if (windows.IsShowing(FormId::TEAMREPORTS)) return;
  // 3.
  w.program.FootballDataFolder = ResolveIn(CurrentDrive(w), "trevalon-data/football");
  // 4.
  static constexpr std::initializer_list<const char*> kMainMenus = {
      "InstallMainMenu", "PLAYGAME", "ORGANIZE", "MainSetupMenu", "REPORTS",
      "InternetTools",   "UTILITIES", "MainDraftMenu", "ExportMenu", "MainImportMenu"};
  SetMenusEnabled(kMainMenus, true);
  EnableMainMenu();
  RefreshAvailability();
  // 5.
  w.windows.PanelHeaderBackColor = kBlack;
  w.windows.PanelHeaderForeColor = kWhite;
  ResetButtons();
  // 6.
  const bool gameWindows = windows.IsShowing(FormId::GAMEFORM) || windows.IsShowing(FormId::AUTOPLAYSKED);
  SetMenusEnabled(kMainMenus, !gameWindows);
  // 7.
  ResizeMainMenu();
  // 8.
  // The chat is there while a session is on (also during a game), and only then.
  SetEnabled("InternetChat", w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y");
  // A session on: no second session, and the label says which end this is; the client's
  // person only plays the game the host hands over, so the league's menus and buttons rest.
  // A session over: the label that said so is blanked and hidden.
  if (w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y") {
    SetEnabled("HostGameSession", false);
    SetEnabled("JoinGameSession", false);
    MessageLabel.Caption = w.net.InternetHosting == "Y"               ? " Internet Host "
                           : w.net.GameInformationLoading == 1 ? " Loading Game Information.. "
                                                                  : " Internet Remote ";
    MessageLabel.Visible = true;
  } else if (MessageLabel.Caption == " Internet Host " || MessageLabel.Caption == " Internet Remote ") {
    MessageLabel.Caption.clear();
    MessageLabel.Visible = false;
  }
  ShowInternetPort();
  if (w.net.InternetClientConnected == "Y") {
    SetMenusEnabled({"PLAYGAME", "ORGANIZE", "MainSetupMenu", "MainDraftMenu", "ExportMenu", "MainImportMenu", "REPORTS",
                     "UTILITIES"},
                    false);
  }
  // 9.
  g.SuppressGameOutput = "N";
  for (Control& b : MainCommand) b.Enabled = g.GameInProgress != "Y";
  if (g.GameOverFlag == "Y") {
    g.GameInProgress = "N";
    for (Control& b : MainCommand) b.Enabled = true;
  }
  // Exit stays: the person may always leave the program.
  if (w.net.InternetClientConnected == "Y") {
    for (Control& b : MainCommand) b.Enabled = b.Caption == "Exit";
  }
  // 10. While a game window shows its game the sides are the game's, also when the game is no
  // longer in progress there (an internet client whose host has gone): the dashboard, which
  // loads teams into side 1, waits until it has closed.
  if (g.SkipGameDisplay == "Y" || g.GameInProgress == "Y" || w.net.InternetClientConnected == "Y") return;
  if (windows.IsShowing(FormId::GAMEFORM)) return;
  // 11.
  KavrelImage.Visible = true;
  SetNews();
  // 12. The hidden Alt-L button.
  Command1.Left = -999;
  Command1.Width = 1;
  Command1.Caption = "&L";
  // 13. Settings changed in memory and not saved by the window that changed them are dropped.
  w.completion.AutoplayNextReady = "N";
  LoadAddressBook(w);
  LoadSetup(w);
  LoadRules(w);
  // 14, 15.
  FirstRunPackages();
  FirstRunSeason();
  // 16.
  Caption = kMainWindowCaption;
}

void MainMenuForm::FirstRunPackages() {
  World& w = w_;
  if (w.program.BBsetup.FirstRunPackagesMarker == 71) return;
  // The marker is saved before the packages unpack, so an interrupted installation is not
  // started again at the next start.
  w.program.BBsetup.FirstRunPackagesMarker = 71;
  w.program.LeagueFolder = w.program.ProgramFolder;
  SaveSetup(w);
  InstallStadiumPackage(w);
  InstallSoundPackage(w);
  InstallPlayDiagramPackage(w);
  InstallLogoPackage(w);
  w.program.MainWindowHourglass = false;
}

void MainMenuForm::FirstRunSeason() {
  World& w = w_;
  if (w.program.BBsetup.FirstRunSeasonMarker == 27) return;
  // Until the installer has been shown to its end the step stays due; a program without the
  // installer window shows nothing and keeps the step for the start that has one.
  if (!w.services.Windows.Open(w, FormId::FBInstallSeasonFromZip)) return;
  w.program.BBsetup.FirstRunSeasonMarker = 27;
  SaveSetup(w);
}

void MainMenuForm::ResetButtons() {
  for (Control& b : MainCommand) {
    b.BackColor = kMainButtonColor;
    b.ForeColor = kBlack;
    b.FontSize = MainButtonFontSize;
  }
}

// ---- Exit and close ----------------------------------------------------------------------

// The status file: one line, "Closed" as a quoted field; a failure to write it is ignored.
void MainMenuForm::WriteStatusFile() {
  const std::string path = ResolveIn(CurrentDrive(w_), std::string("trevalon-data/") + kStatusFileName);
  try {
    SeqWriter out;
    out.Write({std::string("Closed")});
    ReplaceFile(path, out.Text());
  } catch (const std::exception&) {
  }
}

void MainMenuForm::ExitTheProgram() {
  if (Ended) return;
  WriteStatusFile();
  BusyPointer = true;
  Ended = true;
  if (EndProcess) EndProcess();
}

void MainMenuForm::Form_QueryUnload() {
  if (Ended) return;
  WriteStatusFile();
  BusyPointer = true;
  CleanEmptyPictures();
  Ended = true;
  if (EndProcess) EndProcess();
}

void MainMenuForm::Form_Unload() { WriteStatusFile(); }

// Zero-length files of the player-photo, team-logo and stadium folders (left by failed
// downloads) are deleted; a link or anything but a regular file is left alone, and every
// error is ignored.
void MainMenuForm::CleanEmptyPictures() {
  const Program& p = w_.program;
  for (const std::string* folder : {&p.PlayerPhotoFolder, &p.TeamLogoFolder, &p.StadiumsFolder}) {
    if (folder->empty()) continue;
    for (const std::string& name : ListFolder(*folder)) {
      const auto path = BareNameInside(*folder, name);
      if (!path) continue;
      struct stat st {};
      if (::lstat(path->c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0) ::unlink(path->c_str());
    }
  }
}

}  // namespace tf
