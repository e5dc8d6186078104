#include "exchange/LeagueFolderCare.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "exchange/FolderPlacement.h"
#include "exchange/OwnFiles.h"
#include "game/engine/completion/GameEndSteps.h"
#include "leaguetools/LeagueSwitch.h"
#include "model/Services.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Cp1252.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// A league file larger than this is no league file, and is not read into memory to be copied.
constexpr std::uint64_t kLargestCopied = std::uint64_t{256} << 20;
constexpr const char* kFolderLineBreak = "\r";
// Backups of one league on one day before the names run out.
constexpr int kMostBackupsADay = 99;

// Whether a folder holds a file (anything but a folder).
bool FolderHoldsAFile(const std::string& folder) {
  for (const std::string& name : ListFolder(folder)) {
    struct stat st {};
    if (::lstat(JoinPath(folder, name).c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return true;
  }
  return false;
}

FormScale ScaleOf(const World& w, double designWidth, double designHeight, double factor) {
  const ScreenSize screen = w.services.Screen->Primary();
  return ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX, w.program.ScreenAspectRatio,
                   designWidth, designHeight, factor);
}

// The folder as it lies on disk when no part of its path is a link; "" otherwise.
std::string WithoutLinks(const std::string& folder) {
  const std::string plain = WithoutTrailingSep(folder);
  char real[PATH_MAX];
  if (::realpath(plain.c_str(), real) == nullptr) return {};
  return plain == real ? plain : std::string();
}

bool LiesBelowSeasons(const World& w, const std::string& folder) {
  for (const std::string& drive : {DriveOf(w, w.program.ProgramFolder), w.program.DataDrive, w.program.DefaultDrive}) {
    if (drive.empty()) continue;
    const std::string seasons = WithTrailingSep(SeasonsFolderOn(drive));
    if (folder.size() > seasons.size() && EqualsNoCase(folder.substr(0, seasons.size()), seasons)) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> LeagueFolderFiles(const std::string& folder) {
  std::vector<std::string> files;
  for (const std::string& name : ListFolder(folder)) {
    struct stat st {};
    if (name.front() != '.' && ::lstat(JoinPath(folder, name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
      files.push_back(name);
  }
  return files;
}

bool CopyLeagueFile(const std::string& from, const std::string& to, const std::string& name) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadOwnRegularFile(ResolveIn(from, name), kLargestCopied);
  if (!bytes) return false;
  ReplaceFile(ResolveIn(to, name), *bytes);
  return true;
}

std::string BackupFolderName(const World& w, const std::string& date, int copy) {
  const std::string league = Trim(w.league.LeagueFolderName);
  std::string name = (league.empty() ? std::string("League") : league) + " " + date;
  if (copy > 1) name += " (" + std::to_string(copy) + ")";
  return name;
}

namespace {

// The folder's path with every link resolved; "" when it cannot be reached.
std::string RealFolder(const std::string& folder) {
  char real[PATH_MAX];
  return ::realpath(WithoutTrailingSep(folder).c_str(), real) != nullptr ? std::string(real) : std::string();
}

// Renames a folder to a name nothing holds yet; false (errno EEXIST) when something does.
bool RenameToFreeName(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: the name looked at first.
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// The hidden folders a copy builds in (".tf-copy-" and eight hex digits).
constexpr const char* kCopyPrefix = ".tf-copy-";

// The copy of the league's files into target, all or nothing: built in a hidden folder beside
// it, with what a folder of that name holds that the league does not carried in, and renamed
// into its place when whole; the folder it replaces goes after.
void BuildCopy(const std::string& source, const std::string& target, const std::vector<std::string>& files) {
  const std::string place = WithoutTrailingSep(target);
  const std::string parent = ParentFolder(place);
  RemoveLeftoverFolders(parent, kCopyPrefix);
  const std::string building = MakeHiddenFolder(parent, kCopyPrefix);
  if (building.empty()) throw IoError("cannot make the folder \"" + target + "\"");
  std::string replaced;
  try {
    for (const std::string& name : files) {
      if (CopyFileInto(ResolveIn(source, name), JoinPath(building, name))) MarkCrashPoint("file copied");
    }
    struct stat st {};
    if (::lstat(place.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) CarryOldEntries(place, building);
    replaced = PutFolderInPlace(building, place);
  } catch (const IoError& e) {
    RemoveMadeFolder(building);
    throw NamedAsItsPlace(e, building, place);
  } catch (...) {
    RemoveMadeFolder(building);
    throw;
  }
  if (!replaced.empty()) {
    RemoveMadeFolder(replaced);
    MarkCrashPoint("replaced folder removed");
  }
}

}  // namespace

std::string BackupLeague(World& w, const std::string& place) {
  const std::string source = WithTrailingSep(w.program.LeagueFolder);
  const std::string league = RealFolder(source);
  const std::string parent = RealFolder(place);
  if (league.empty()) throw IoError("the league folder \"" + source + "\" cannot be read");
  if (parent.empty()) throw IoError("the folder \"" + place + "\" cannot be reached");
  if (WithTrailingSep(parent).starts_with(WithTrailingSep(league)))
    throw IoError("a backup cannot go inside the league folder it backs up; choose another folder");
  const std::string date = GameDateText(w);
  const std::string building = JoinPath(parent, "." + BackupFolderName(w, date, 1) + ".partial");
  // What goes wrong is told of the backup's own folder, never of the hidden one it is built in.
  const std::string shown = JoinPath(parent, BackupFolderName(w, date, 1));
  DeleteLeagueFolderFiles(building);
  if (!CreateFolderQuietly(building)) throw IoError("cannot make the folder \"" + shown + "\"");
  try {
    for (const std::string& name : LeagueFolderFiles(source)) CopyLeagueFile(source, WithTrailingSep(building), name);
    for (int copy = 1; copy <= kMostBackupsADay; ++copy) {
      const std::string target = JoinPath(parent, BackupFolderName(w, date, copy));
      if (RenameToFreeName(building, target)) return WithTrailingSep(target);
      if (errno != EEXIST && errno != ENOTEMPTY) throw IoError("cannot name the backup \"" + target + "\"");
    }
    throw IoError("the league has " + std::to_string(kMostBackupsADay) + " backups of this day already");
  } catch (const IoError& e) {
    DeleteLeagueFolderFiles(building);
    throw NamedAsItsPlace(e, building, shown);
  } catch (...) {
    DeleteLeagueFolderFiles(building);
    throw;
  }
}

DeleteRefusal LeagueFolderDeleteRefusal(const World& w, const std::string& folder) {
  const DeleteRefusal invalid{"Double-Click A Valid Season Folder!", "Invalid Selection!"};
  const std::string plain = WithoutLinks(folder);
  if (plain.empty() || !LiesBelowSeasons(w, WithTrailingSep(plain))) return invalid;
  const std::string active = WithoutLinks(w.program.LeagueFolder);
  if (plain == active || EqualsNoCase(plain, WithoutTrailingSep(w.program.LeagueFolder)))
    return {"You Can't Delete The Active League Folder!", "Invalid Selection!"};
  if (!IsLeagueFolder(WithTrailingSep(plain))) return invalid;
  return {};
}

void DeleteLeagueFolderFiles(const std::string& folder) {
  const std::string plain = WithoutTrailingSep(folder);
  const int dirFd = ::open(plain.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dirFd < 0) return;
  const int listFd = ::dup(dirFd);
  DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
  if (dir == nullptr) {
    if (listFd >= 0) ::close(listFd);
    ::close(dirFd);
    return;
  }
  std::vector<std::string> files;
  while (const dirent* e = ::readdir(dir)) {
    struct stat st {};
    if (::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) files.emplace_back(e->d_name);
  }
  ::closedir(dir);
  for (const std::string& name : files) ::unlinkat(dirFd, name.c_str(), 0);
  ::close(dirFd);
  ::rmdir(plain.c_str());
}

// ---- Backup League ----

void BackupLeagueForm::Form_Load() {
  const FormScale scale = ScaleOf(w_, kDesignWidth, kDesignHeight, 0.7);
  Width = scale.Width;
  Height = scale.Height;
}

void BackupLeagueForm::Form_Activate() {
  PLEASEWAIT.Caption.clear();
  JumpToSeasonsFolder(w_, Dir1);
  OfferDrives(w_, Dir1, DriveChoice::Move);
}

void BackupLeagueForm::Command2_Click() {
  BusyPointer = true;
  PLEASEWAIT.Caption = "Please wait...";
  if (ShowProgress) ShowProgress();
  std::string backup;
  try {
    backup = BackupLeague(w_, Dir1.Path());
  } catch (const IoError& e) {
    BusyPointer = false;
    PLEASEWAIT.Caption.clear();
    w_.services.Prompt->Tell(std::string("The backup was not made: ") + e.what(), "Backup Not Made!",
                             MsgIcon::Critical);
    return;
  }
  ReturnToProgramFolder(w_);
  BusyPointer = false;
  // The backup is a folder of its own inside the one chosen: the message names it.
  const std::string done = "Backup Complete!";
  w_.services.Prompt->Tell(done + kFolderLineBreak + WithoutTrailingSep(backup), done);
  Visible = false;
}

// ---- Copy Data Base ----

void CopyDataBaseForm::Form_Load() {
  const FormScale scale = ScaleOf(w_, kDesignWidth, kDesignHeight, 0.35);
  Width = scale.Width;
  Height = scale.Height;
}

void CopyDataBaseForm::Form_Activate() {
  Label1.Caption = RTrim(w_.program.LeagueFolder);
  HiddenFiles = LeagueFolderFiles(w_.program.LeagueFolder);
  Text1.Caption = WithoutTrailingSep(w_.program.LeagueFolder) + "Backup" + kSep;
}

void CopyDataBaseForm::Command2_Click() {
  Prompter& prompt = *w_.services.Prompt;
  // The box's text (typed in the text's code page, or the folder the window put there) as the
  // folder is named on disk, or the folder already there under the name's other spelling.
  std::string target = ResolveNoCase(TextToUtf8(RTrim(Text1.Caption)));
  // A folder the program can make and open as a league: a plain absolute path.
  if (!IsPlainAbsolutePath(WithoutTrailingSep(target)) || WithoutTrailingSep(target).size() < 2) {
    prompt.Tell(target + " cannot be a league folder!", "Invalid Folder!", MsgIcon::Critical);
    return;
  }
  // 1.
  struct stat st {};
  const bool exists = ::lstat(WithoutTrailingSep(target).c_str(), &st) == 0;
  const bool endsInSep = !target.empty() && target.back() == kSep;
  if ((exists && !S_ISDIR(st.st_mode)) || (endsInSep && exists && FolderHoldsAFile(target))) {
    prompt.Tell(target + " already exists!", "Folder already exists!", MsgIcon::Critical);
    return;
  }
  // 2.
  target = WithTrailingSep(target);
  Text1.Caption = target;
  const std::string source = WithTrailingSep(w_.program.LeagueFolder);
  // 3.
  if (exists && FolderHoldsAFile(target)) {
    const std::string ask = "Folder already exists, overwrite?";
    if (prompt.Ask(ask, ask, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  }
  // 5. Every file of the league folder (not its sub-folders), before the copy is made the
  // active league; the copy is built under a hidden name and takes the target's place whole.
  BusyPointer = true;
  w_.windows.AgentsLoaded = "N";
  try {
    BuildCopy(source, target, HiddenFiles);
  } catch (const IoError& e) {
    BusyPointer = false;
    prompt.Tell(std::string("The copy was not made: ") + e.what(), "Copy Not Made!", MsgIcon::Critical);
    return;
  } catch (...) {
    BusyPointer = false;
    throw;
  }
  // 4.
  PromoteLeagueFolder(w_, target);
  SaveRecentLeagues(w_);
  // 6.
  BusyPointer = false;
  Visible = false;
}

// ---- Delete League Folders ----

void DeleteLeagueFolderForm::Form_Load() {
  const FormScale scale = ScaleOf(w_, kDesignWidth, kDesignHeight, 0.7);
  Width = scale.Width;
  Height = scale.Height;
}

void DeleteLeagueFolderForm::Form_Activate() { JumpToSeasonsFolder(w_, Dir1); }

void DeleteLeagueFolderForm::DeleteCommand_Click() {
  Prompter& prompt = *w_.services.Prompt;
  const std::string folder = WithoutTrailingSep(Dir1.Path());
  const DeleteRefusal refusal = LeagueFolderDeleteRefusal(w_, folder);
  if (!refusal.Text.empty()) {
    prompt.Tell(refusal.Text, refusal.Title, MsgIcon::Exclamation);
    return;
  }
  const std::string question = std::string("Delete?") + kFolderLineBreak + folder;
  const char* title = "Delete Season Folder?";
  if (prompt.Ask(question, title, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  if (prompt.Ask(std::string("Please Confirm!") + kFolderLineBreak + question, title, MsgButtons::YesNo, MsgIcon::Critical) !=
      MsgYes)
    return;
  DeleteLeagueFolderFiles(folder);
  Dir1.SetPath(w_.program.ProgramFolder);
  JumpToSeasonsFolder(w_, Dir1);
}

}  // namespace tf
