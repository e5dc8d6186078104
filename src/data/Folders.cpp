/*
 * Keeps the program's logical current folder in w.program and turns bare names into paths in the
 * current, league or program folder.
 */
#include "data/Folders.h"

#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

bool ChangeFolder(World& w, std::string_view folder) {
  if (folder.empty()) return false;
  // The folder may be given in any case; the spelling that was resolved is the one stored.
  const std::string resolved = ResolveNoCase(WithTrailingSep(folder));
  if (!FolderExists(resolved)) return false;
  w.program.CurrentFolder = WithTrailingSep(resolved);
  return true;
}

void ReturnToProgramFolder(World& w) { w.program.CurrentFolder = w.program.ProgramFolder; }

std::string InCurrentFolder(const World& w, std::string_view name) { return ResolveIn(w.program.CurrentFolder, name); }

std::string InLeagueFolder(const World& w, std::string_view name) { return ResolveIn(w.program.LeagueFolder, name); }

std::string InProgramFolder(const World& w, std::string_view name) { return ResolveIn(w.program.ProgramFolder, name); }

std::string DriveOf(const World& w, std::string_view folder) {
  // A folder lies on the data drive when the drive is the folder or one of its ancestors.
  const std::string f = WithTrailingSep(folder);
  const std::string drive = WithTrailingSep(w.program.DataDrive);
  // Both paths end in a separator, so the prefix can only match whole folder names: "data2" does
  // not lie on "data". An unset data drive is ruled out first and matches nothing.
  if (!w.program.DataDrive.empty() && f.rfind(drive, 0) == 0) return w.program.DataDrive;
  return w.program.DefaultDrive.empty() ? HomeFolder() : w.program.DefaultDrive;
}

void OpenProgramDocument(World& w, const std::string& name, const std::string& missing) {
  // A missing file counts as length 0, so one test covers both cases; 99 bytes are refused, 100
  // are enough.
  if (FileLengthOrZero(InCurrentFolder(w, name)) < 100) {
    w.services.Prompt->Tell(missing, missing);
    return;
  }
  w.windows.ShellOpenTarget = JoinPath(w.program.ProgramFolder, name);
  w.windows.ShellOpenResult = w.services.Shell->Open(w.windows.ShellOpenTarget);
}

}  // namespace tf
