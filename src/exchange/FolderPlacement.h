#pragma once
// A whole league folder put in the place of another, for the commands that copy a league or
// install one over a league of the same name: the new folder is built under a hidden name
// beside its place (a name starting with '.', which no league chooser lists), what the old
// folder holds that the new one does not is carried into it, and it takes the place in one
// rename. A folder under the league's name is so always a whole league, the old one or the new
// one, whenever the command stops; what a stopped command leaves is a hidden folder.

#include <string>

#include "support/Fault.h"

namespace tf {

// An error met while a folder was built under its hidden name, told with the name of the place
// it is built for: the person knows the folder chosen, never the hidden one.
IoError NamedAsItsPlace(const IoError& error, const std::string& building, const std::string& place);

// A fresh hidden folder inside parent ("<prefix>" and eight hex digits), made; "" when none can
// be made.
std::string MakeHiddenFolder(const std::string& parent, const char* prefix);
// A fresh name inside parent that nothing uses yet ("<prefix>" and eight hex digits); "" when
// none is found.
std::string FreeHiddenName(const std::string& parent, const char* prefix);
// Removes a folder that a command made, with everything in it; a link in it is removed as
// itself, never followed. Errors are passed over.
void RemoveMadeFolder(const std::string& path);
// Removes every folder inside parent whose name starts with prefix: what a command stopped
// part-way (by a kill or a power cut) left under one of its hidden names, a folder being built
// or the league it replaced. No league chooser lists them; the command's next run clears them.
void RemoveLeftoverFolders(const std::string& parent, const char* prefix);

// Copies the file `from` into the new file `to` (of a folder being built, which is made durable
// whole when it takes its place), byte for byte; false, with nothing made, when `from` is gone,
// a link or anything but a regular file. Throws IoError when it cannot be read or written.
bool CopyFileInto(const std::string& from, const std::string& to);

// Carries into the folder `building` every entry of the folder `old` whose name `building` does
// not hold (names compared without regard to letter case, as the program looks files up):
// regular files copied byte for byte, sub-folders made and carried with all they hold, links
// made again as links (never followed). An interrupted update that the old folder's rollback
// journal records is put back first and the temporary files of interrupted replacements are
// removed, as opening the league would do, so what is carried is the league as it stood. Throws
// IoError, naming the entry, when the old folder holds what cannot be carried (a pipe, a
// device, a file that cannot be read, a folder where the new one holds a file of that name or
// a file where it holds a folder) or a journal that cannot be put back; nothing of the old
// folder is changed then but its recovery.
void CarryOldEntries(const std::string& old, const std::string& building);

// Puts the folder `built` (a sibling of `target`) in the place `target` in one step; an existing
// target changes places with it. Returns where the old target now lies, for the caller to
// remove once the command is done or to put back with this call again; "" when there was no
// target. Throws IoError when the place cannot be taken; both folders are then as they were.
std::string PutFolderInPlace(const std::string& built, const std::string& target);

}  // namespace tf
