#include "exchange/SeasonInstaller.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdio.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <system_error>

#include <fmt/format.h>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "game/loading/LoadLeague.h"
#include "leaguetools/LeagueSwitch.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr const char* kNotInstalledTitle = "Season Not Installed!";

bool HoldsAFile(const std::string& folder) {
  for (const std::string& name : ListFolder(folder))
    if (FileExists(JoinPath(folder, name))) return true;
  return false;
}

// A fresh hidden folder inside parent ("<prefix>" and eight hex digits); "" when none can be
// made.
std::string MakeHiddenFolder(const std::string& parent, const char* prefix) {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path = JoinPath(parent, fmt::format("{}{:08x}", prefix, rd()));
    if (::mkdir(path.c_str(), 0755) == 0) return WithTrailingSep(path);
    if (errno != EEXIST) break;
  }
  return {};
}

// A fresh name inside parent that nothing uses yet; "" when none is found.
std::string FreeHiddenName(const std::string& parent, const char* prefix) {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path = JoinPath(parent, fmt::format("{}{:08x}", prefix, rd()));
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return path;
  }
  return {};
}

void RemoveQuietly(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

// Unpacks the archive into a hidden folder beside the target and puts it in the target's
// place; an existing target is moved aside first and removed once the new league is in place.
// The text of the failure, or "" when the league is in place.
std::string UnpackInPlace(World& w, const std::string& archivePath, const std::string& seasons,
                          const std::string& target) {
  if (w.services.Zip == nullptr) return "No archive service is available.";
  const std::string staging = MakeHiddenFolder(seasons, ".tf-install-");
  if (staging.empty()) return fmt::format("The folder \"{}\" cannot be written.", WithoutTrailingSep(seasons));
  const Archive::Result r = w.services.Zip->ExtractAll(archivePath, staging);
  std::string failure;
  if (!r.Ok) {
    failure = r.Message;
  } else if (!FileExists(ResolveIn(staging, "TEAMS")) && !FileExists(ResolveIn(staging, kRulesFileName))) {
    failure = fmt::format("The archive \"{}\" holds no league; nothing was installed.", LastComponent(archivePath));
  }
  if (!failure.empty()) {
    RemoveQuietly(staging);
    return failure;
  }
  const std::string targetPath = WithoutTrailingSep(target);
  std::string aside;
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(targetPath, ec))) {
    aside = FreeHiddenName(seasons, ".tf-replaced-");
    if (aside.empty() || ::rename(targetPath.c_str(), aside.c_str()) != 0) {
      RemoveQuietly(staging);
      return fmt::format("The folder \"{}\" cannot be replaced.", targetPath);
    }
  }
  if (::rename(WithoutTrailingSep(staging).c_str(), targetPath.c_str()) != 0) {
    const std::string text = fmt::format("The folder \"{}\" cannot be written.", targetPath);
    if (!aside.empty()) ::rename(aside.c_str(), targetPath.c_str());
    RemoveQuietly(staging);
    return text;
  }
  if (!aside.empty()) RemoveQuietly(aside);
  return {};
}

// Steps 6 and 7: the installed folder becomes the active league and is opened.
void OpenInstalledLeague(World& w, const std::string& target) {
  Program& p = w.program;
  p.LeagueFolder = target;
  NormalizeLeagueFolder(w);
  PromoteLeagueFolder(w, p.LeagueFolder);
  SaveRecentLeagues(w);
  p.BBsetup.LastLeagueFolder = p.LeagueFolder;
  SaveSetup(w);
  LoadSetup(w);
  LoadLeague(w);
  LoadRules(w);
  LoadRules(w);
  w.league.LeagueRules.RulesEditionStamp = 0;
  SaveRules(w);
  LoadRules(w);
  LoadDivisionNames(w);
}

bool IsDropped(char c) {
  return c == ' ' || c == '/' || c == '\\' || c == '*' || c == '-' || c == '=' || c == '%' || c == '#';
}

}  // namespace

std::string InstallSeasonsFolder(const World& w) {
  const std::string& drive = w.program.DataDrive;
  return SeasonsFolderOn(drive.empty() ? DriveOf(w, w.program.ProgramFolder) : drive);
}

bool IsListedArchive(const std::string& fileName, bool showAll) {
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string ext = UpperAscii(fileName.substr(dot + 1, 3));
  if (ext != "ZIP" && ext != "EXE") return false;
  return showAll || UpperAscii(fileName.substr(0, 2)) == "FB";
}

std::string RemoveDate(const std::string& text) {
  std::string s = Trim(text);
  if (s.size() < 7) return s;
  auto at = [&s](std::size_t pos) { return s[pos - 1]; };  // 1-based, as the box counts
  const std::size_t L = s.size();
  if (L > 11 && at(L - 4) == '-' && at(L - 7) == '-' && (at(L - 10) == '-' || at(L - 10) == ' ')) s.resize(L - 10);
  if (s.size() >= 4) {
    const std::string tail = s.substr(s.size() - 3);
    if (tail[0] == '(' && tail[2] == ')' && tail[1] >= '1' && tail[1] <= '9') s.resize(s.size() - 3);
  }
  return s;
}

std::string CleanFolderText(const std::string& text, bool removeDateSuffix) {
  std::string s = text;
  for (;;) {
    std::size_t b = 0;
    while (b < s.size() && IsDropped(s[b])) ++b;
    std::string next = s.substr(b);
    if (removeDateSuffix) next = RemoveDate(next);
    if (next == s) return s;
    s = std::move(next);
  }
}

bool InstallSeasonArchive(World& w, const std::string& archivePath, const std::string& folderName) {
  Prompter& prompt = *w.services.Prompt;
  // 2.
  std::string name = Trim(folderName);
  if (!name.empty() && name.back() == '-') name.pop_back();
  if (name.empty()) {
    prompt.Tell("You must select a season to install!", "You must select a season to install!");
    return false;
  }
  // 3. The folder name is a bare name inside the seasons folder.
  const std::string seasons = InstallSeasonsFolder(w);
  CreateFolderTree(seasons);
  const auto joined = NewLeagueFolderIn(seasons, name);
  if (!joined) {
    prompt.Tell("'" + name + "' Is Not A Valid Folder Name!", "Invalid Choice!");
    return false;
  }
  const std::string target = WithTrailingSep(ResolveNoCase(*joined));
  // 4.
  if (FolderExists(target) && HoldsAFile(target)) {
    if (prompt.Ask("Folder already exists, overwrite existing league and stats?", "Warning! Please confirm!",
                   MsgButtons::YesNo, MsgIcon::Critical) == MsgNo)
      return false;
    if (prompt.Ask("Please confirm you want to overwrite the existing league and stats?", "WARNING! Please confirm!",
                   MsgButtons::YesNo, MsgIcon::Critical) == MsgNo)
      return false;
  }
  // 5.
  const std::string failure = UnpackInPlace(w, archivePath, seasons, target);
  ReturnToProgramFolder(w);
  if (!failure.empty()) {
    prompt.Tell(failure, kNotInstalledTitle, MsgIcon::Critical);
    return false;
  }
  // 6, 7.
  OpenInstalledLeague(w, target);
  // 8.
  prompt.Tell("Installation Complete!", "Season Installed");
  return true;
}

// ---- The window --------------------------------------------------------------------------

SeasonInstallForm::SeasonInstallForm(World& w) : w_(w) {
  Dir1.Change = [this] { FolderChanged(); };
}

void SeasonInstallForm::Form_Load() {
  const ScreenSize screen = w_.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.9);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&InstallFromFrame, &Dir1Box, &LookInSeasonFolderCommand, &LookInDownloadsFolderCommand,
                        &LookInGameCommand, &GameDirLabel, &ZipFileListLabel, &ZipFileList, &ZipDisplayAllZipFilesCheck,
                        &NewFolderLabel, &NewFolderText, &RemoveDateSuffixWhenInstallingCheck, &Command1, &Command2});
}

void SeasonInstallForm::Form_Activate() {
  World& w = w_;
  // 1.
  const std::string seasons = InstallSeasonsFolder(w);
  CreateFolderTree(seasons);
  // 2.
  RemoveDateSuffix = w.program.BBsetup.InstallerRemoveDateSuffix.Get() != 0;
  ShowAll = w.program.BBsetup.InstallerShowAllFiles.Get() != 0;
  // 1, 3, 4: the folder list ends in the seasons folder, and its change lists its archives.
  const std::string before = Dir1.Path();
  Dir1.SetPath(seasons);
  if (Dir1.Path() == before) FolderChanged();
  GameDirLabel.Caption = Dir1.Path();
}

void SeasonInstallForm::FolderChanged() {
  GameDirLabel.Caption = Dir1.Path();
  NewFolderText.Caption.clear();
  BuildZipFileList();
}

void SeasonInstallForm::BuildZipFileList() {
  ZipFileList.Items.clear();
  ZipFileList.ListIndex = -1;
  const std::string folder = Dir1.Path();
  if (folder.empty()) return;
  for (const std::string& name : ListFolder(folder))
    if (IsListedArchive(name, ShowAll) && FileExists(JoinPath(folder, name))) ZipFileList.Items.push_back(name);
}

void SeasonInstallForm::ZipFileList_Click() {
  const int i = ZipFileList.ListIndex;
  if (i < 0 || i >= static_cast<int>(ZipFileList.Items.size())) return;
  const std::string& name = ZipFileList.Items[static_cast<std::size_t>(i)];
  NewFolderText.Caption = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
  NewFolderText_Change();
}

void SeasonInstallForm::NewFolderText_Change() {
  NewFolderText.Caption = CleanFolderText(NewFolderText.Caption, RemoveDateSuffix);
}

void SeasonInstallForm::ZipDisplayAllZipFilesCheck_Click() {
  BuildZipFileList();
  w_.program.BBsetup.InstallerShowAllFiles = ShowAll ? 1 : 0;
  SaveSetup(w_);
}

void SeasonInstallForm::RemoveDateSuffixWhenInstallingCheck_Click() {
  w_.program.BBsetup.InstallerRemoveDateSuffix = RemoveDateSuffix ? 1 : 0;
}

void SeasonInstallForm::Command1_Click() {
  World& w = w_;
  // 1.
  w.windows.AgentsLoaded = "N";
  // An installation needs an archive chosen in the list: a name typed by hand alone would
  // make an empty league.
  const int i = ZipFileList.ListIndex;
  if (i < 0 || i >= static_cast<int>(ZipFileList.Items.size()) || Trim(NewFolderText.Caption).empty()) {
    w.services.Prompt->Tell("You must select a season to install!", "You must select a season to install!");
    return;
  }
  const std::string archive = JoinPath(Dir1.Path(), ZipFileList.Items[static_cast<std::size_t>(i)]);
  BusyPointer = true;
  const bool installed = InstallSeasonArchive(w, archive, NewFolderText.Caption);
  BusyPointer = false;
  if (!installed) return;
  NewFolderText.Caption.clear();
  Visible = false;
}

void SeasonInstallForm::Command2_Click() { Visible = false; }

void SeasonInstallForm::LookInGameCommand_Click() { JumpToGameFolder(w_, Dir1); }

void SeasonInstallForm::LookInSeasonFolderCommand_Click() { JumpToSeasonsFolder(w_, Dir1); }

void SeasonInstallForm::LookInDownloadsFolderCommand_Click() { JumpToDownloadsFolder(w_, Dir1); }

}  // namespace tf
