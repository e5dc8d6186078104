#include "exchange/SeasonInstaller.h"

#include <sys/stat.h>
#include <stdio.h>
#include <unistd.h>

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/Rules.h"
#include "data/ScheduleFiles.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "exchange/FolderPlacement.h"
#include "game/loading/LoadLeague.h"
#include "leaguetools/LeagueSwitch.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Cp1252.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/RollbackJournal.h"

namespace tf {
namespace {

constexpr const char* kNotInstalledTitle = "Season Not Installed!";
// The hidden folders of the seasons folder an installation unpacks into, and the one a league
// that failed to open in its place is moved to before it is removed.
constexpr const char* kInstallPrefix = ".tf-install-";
constexpr const char* kFailedPrefix = ".tf-failed-";

bool HoldsAFile(const std::string& folder) {
  for (const std::string& name : ListFolder(folder))
    if (FileExists(JoinPath(folder, name))) return true;
  return false;
}

// What an archive of a league may unpack. A league holds some 1,500 files at most (600 box
// scores and as many films, 192 rosters, the league's own files); each record file is at most
// its records' length times the records the league can have, any other file (box scores,
// films, texts) a few MB; the largest, SKED2, is 50 MB for 5,000 games.
constexpr std::uint64_t kLeagueArchiveEntries = 4096;
constexpr std::uint64_t kLeagueArchiveBytes = std::uint64_t{256} << 20;
constexpr std::uint64_t kLeagueOtherFileBytes = std::uint64_t{16} << 20;

bool IsRosterFileName(const std::string& upper) {
  if (upper.size() <= 4 || upper.compare(0, 4, "FB3.") != 0) return false;
  for (std::size_t k = 4; k < upper.size(); ++k)
    if (upper[k] < '0' || upper[k] > '9') return false;
  return true;
}

// The most bytes a file of a league may hold, by its name: its record layout, one record of
// slack.
std::uint64_t LeagueFileLimit(const std::string& name) {
  const std::string upper = UpperAscii(name);
  if (IsRosterFileName(upper)) return std::uint64_t{kRosterRecordLength} * (kRosterRecordCount + 1);
  for (const TeamFile& f : {kTeamsFile, kTeamMiscFile, kCityFile, kCoachesFile, kGamePlanFile, kScoutOffenseFile,
                            kScoutDefenseFile})
    if (upper == UpperAscii(f.Name)) return std::uint64_t{f.RecordLength} * (kMaxTeams + 1);
  if (upper == UpperAscii(kScheduleFileName))
    return std::uint64_t{sizeof(ScheduleGameRecord)} * (League::MaxScheduleGames + 1);
  if (upper == UpperAscii(kScheduleExtraFileName))
    return std::uint64_t{sizeof(ScheduleExtraRecord)} * (League::MaxScheduleGames + 1);
  return kLeagueOtherFileBytes;
}

}  // namespace

Archive::Limits LeagueArchiveLimits() {
  Archive::Limits limits;
  limits.MaxEntries = kLeagueArchiveEntries;
  limits.MaxBytes = kLeagueArchiveBytes;
  limits.MaxFileBytes = LeagueFileLimit;
  // The record of a game's end that did not finish belongs to the folder it was written in:
  // opening the league would apply it to the files the archive carries.
  limits.RefusedNames = {std::string(kJournalFileName)};
  return limits;
}

namespace {

// Message boxes shown while a league is tried: none is answered Yes, and the first one's text
// is the reason the league cannot be installed.
class TryingPrompter final : public Prompter {
 public:
  int Ask(const std::string& text, const std::string&, MsgButtons buttons, MsgIcon) override {
    if (First.empty()) First = text;
    return buttons == MsgButtons::Ok ? MsgOk : (buttons == MsgButtons::YesNo ? MsgNo : MsgCancel);
  }
  std::string First;
};

// Step 7 on a league folder: the league is opened.
void OpenLeagueAsInstalled(World& w) {
  LoadLeague(w);
  LoadRules(w);
  LoadRules(w);
  w.league.LeagueRules.RulesEditionStamp = 0;
  SaveRules(w);
  LoadRules(w);
  LoadDivisionNames(w);
}

// Opens the unpacked league where it lies, as step 7 opens it, in a world of its own (the
// program's folders and settings, no league loaded): a league that cannot be opened, or whose
// opening asks anything, never takes another's place. The text of the failure, or "".
std::string TryOpening(const World& w, const std::string& folder) {
  const std::unique_ptr<World> trial = MakeWorld();
  trial->program = w.program;
  trial->program.Random = &trial->program.RandomGenerator;
  trial->services = w.services;
  TryingPrompter boxes;
  trial->services.Prompt = &boxes;
  trial->program.LeagueFolder = folder;
  std::string failure;
  try {
    NormalizeLeagueFolder(*trial);
    OpenLeagueAsInstalled(*trial);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (failure.empty()) failure = boxes.First;
  // A league keeping its own photos had its photo folder made, named after the hidden
  // folder: it goes again while it is empty (the installed league's opening makes its own).
  const std::string& photos = trial->program.PlayerPhotoFolder;
  if (!photos.empty() && LastComponent(WithoutTrailingSep(photos)) == LastComponent(WithoutTrailingSep(folder)))
    ::rmdir(WithoutTrailingSep(photos).c_str());
  // The hidden folder means nothing to the user: the file is named alone.
  for (std::size_t at; !failure.empty() && (at = failure.find(folder)) != std::string::npos;)
    failure.erase(at, folder.size());
  return failure;
}

// What the league folder at target (a folder of its own, never a link) holds that the
// unpacked league does not, carried into it. The text of the failure, or "".
std::string CarryOldLeague(const std::string& target, const std::string& staging) {
  struct stat st {};
  if (::lstat(WithoutTrailingSep(target).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  try {
    CarryOldEntries(target, staging);
  } catch (const IoError& e) {
    return e.what();
  }
  return {};
}

// Unpacks the archive into a fresh hidden folder of the seasons folder, carries in what the
// league of the target's name holds that the archive does not (the archive's files over the
// old league's, as unpacking into the old folder would leave them: an archive leaves out the
// injury history, the big-game chart and more), and checks that the league so built opens.
// The hidden folder, or "" with the text of the failure.
std::string UnpackAndTry(World& w, const std::string& archivePath, const std::string& seasons,
                         const std::string& target, std::string& failure) {
  if (w.services.Zip == nullptr) {
    failure = "No archive service is available.";
    return {};
  }
  const std::string staging = MakeHiddenFolder(seasons, kInstallPrefix);
  if (staging.empty()) {
    failure = fmt::format("The folder \"{}\" cannot be written.", WithoutTrailingSep(seasons));
    return {};
  }
  const Archive::Result r = w.services.Zip->ExtractAllWithin(archivePath, staging, LeagueArchiveLimits());
  const std::string archiveName = LastComponent(archivePath);
  if (!r.Ok) {
    failure = r.Message;
  } else if (!FileExists(ResolveIn(staging, "TEAMS")) && !FileExists(ResolveIn(staging, kRulesFileName))) {
    failure = fmt::format("The archive \"{}\" holds no league; nothing was installed.", archiveName);
  } else if (const std::string notKept = CarryOldLeague(target, staging); !notKept.empty()) {
    failure = fmt::format("The files of the league \"{}\" cannot be kept ({}); nothing was installed.",
                          LastComponent(WithoutTrailingSep(target)), notKept);
  } else if (const std::string reason = TryOpening(w, staging); !reason.empty()) {
    failure = fmt::format("The league in the archive \"{}\" cannot be opened ({}); nothing was installed.", archiveName,
                          reason);
  }
  if (!failure.empty()) {
    RemoveMadeFolder(staging);
    return {};
  }
  return staging;
}

// Puts the unpacked league in the target's place in one step; an existing league there changes
// places with it (its hidden name in `aside`) and stays until the installation is complete.
// The text of the failure, or "" when the league is in place.
std::string SwapIntoPlace(const std::string& staging, const std::string& target, std::string& aside) {
  try {
    aside = PutFolderInPlace(staging, target);
  } catch (const IoError& e) {
    return e.what();
  }
  return {};
}

// Puts the replaced league back in the target's place and removes the new one.
void PutBack(const std::string& seasons, const std::string& target, const std::string& aside) {
  if (!aside.empty()) {
    try {
      RemoveMadeFolder(PutFolderInPlace(aside, target));
    } catch (const IoError&) {
      // The new league stays in place; the old one keeps its hidden name.
    }
    return;
  }
  const std::string failed = FreeHiddenName(seasons, kFailedPrefix);
  if (!failed.empty() && ::rename(WithoutTrailingSep(target).c_str(), failed.c_str()) == 0) RemoveMadeFolder(failed);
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
  OpenLeagueAsInstalled(w);
}

// What steps 6 and 7 change of the program, to be put back when they fail.
struct ActiveLeague {
  explicit ActiveLeague(const World& w)
      : Folder(w.program.LeagueFolder), Recent(w.program.RecentLeagues), Last(w.program.BBsetup.LastLeagueFolder.Get()) {}
  // The league active before is active again, as far as it can be opened.
  void Restore(World& w) const {
    w.program.LeagueFolder = Folder;
    w.program.RecentLeagues = Recent;
    w.program.BBsetup.LastLeagueFolder = Last;
    try {
      SaveRecentLeagues(w);
      SaveSetup(w);
      ReloadLeague(w);
    } catch (const std::exception&) {
      // The league as it was is back on disk; what cannot be read now is told when it is.
    }
  }
  std::string Folder;
  Arr<std::string, 1, 51> Recent;
  std::string Last;
};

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
    // A date or copy mark goes; the blanks at the end stay while the user types (the name
    // is trimmed when installed), or no name of two words could be typed.
    if (removeDateSuffix) {
      const std::string removed = RemoveDate(next);
      if (removed != Trim(next)) next = Trim(removed);
    }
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
  // 3. The folder name is a bare name inside the seasons folder, named on disk as typed.
  const std::string seasons = InstallSeasonsFolder(w);
  CreateFolderTree(seasons);
  const std::string onDisk = TextToUtf8(name);
  if (const std::string tooLong = FolderNameTooLongText(name, onDisk); !tooLong.empty()) {
    prompt.Tell(tooLong, "Invalid Choice!");
    return false;
  }
  const auto joined = NewLeagueFolderIn(seasons, onDisk);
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
  // 5. The league is unpacked and opened beside the seasons' leagues; only a league that
  // opens takes the target's place. What an installation stopped part-way left goes first.
  RemoveLeftoverFolders(seasons, kInstallPrefix);
  RemoveLeftoverFolders(seasons, kFailedPrefix);
  std::string failure;
  const std::string staging = UnpackAndTry(w, archivePath, seasons, target, failure);
  std::string aside;
  if (failure.empty()) failure = SwapIntoPlace(staging, target, aside);
  if (!failure.empty()) {
    if (!staging.empty()) RemoveMadeFolder(staging);
    ReturnToProgramFolder(w);
    prompt.Tell(failure, kNotInstalledTitle, MsgIcon::Critical);
    return false;
  }
  // 6, 7. Should the league fail to open in its place after all, the league it replaced and
  // the active league are put back as they were.
  const ActiveLeague before(w);
  try {
    OpenInstalledLeague(w, target);
  } catch (const std::exception& e) {
    PutBack(seasons, target, aside);
    before.Restore(w);
    ReturnToProgramFolder(w);
    prompt.Tell(fmt::format("The league \"{}\" cannot be opened ({}); nothing was installed.", name, e.what()),
                kNotInstalledTitle, MsgIcon::Critical);
    return false;
  }
  if (!aside.empty()) RemoveMadeFolder(aside);
  ReturnToProgramFolder(w);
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
  // A drive that cannot be read is passed over without a word.
  OfferDrives(w, Dir1, DriveChoice::MoveQuietly);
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
  bool installed = false;
  {
    // The installation works under the hourglass; its questions and its messages are answered
    // with the normal pointer.
    HourglassScope busy(w.services, BusyPointer);
    installed = InstallSeasonArchive(w, archive, NewFolderText.Caption);
  }
  if (!installed) return;
  NewFolderText.Caption.clear();
  Visible = false;
}

void SeasonInstallForm::Command2_Click() { Visible = false; }

void SeasonInstallForm::LookInGameCommand_Click() { JumpToGameFolder(w_, Dir1); }

void SeasonInstallForm::LookInSeasonFolderCommand_Click() { JumpToSeasonsFolder(w_, Dir1); }

void SeasonInstallForm::LookInDownloadsFolderCommand_Click() { JumpToDownloadsFolder(w_, Dir1); }

}  // namespace tf
