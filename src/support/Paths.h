#pragma once
// Paths of the program. Folders are absolute paths ending in exactly one '/'. Paths are in
// the file system's encoding (UTF-8); a name taken from record text (Windows-1252) is
// converted where it joins a path.
//
// Leagues may come from a system whose file names ignore letter case, so every lookup
// matches each path component without regard to ASCII case and reuses the spelling that
// already exists on disk; a component that does not exist keeps the spelling it was given.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

constexpr char kSep = '/';

bool EqualsNoCase(std::string_view a, std::string_view b);
std::string UpperAscii(std::string_view s);

// "a/b" + "c" = "a/b/c"; a folder ending in '/' is not doubled.
std::string JoinPath(std::string_view folder, std::string_view name);

// Exactly one trailing separator (an empty text stays empty).
std::string WithTrailingSep(std::string_view folder);
std::string WithoutTrailingSep(std::string_view folder);

// The last component of a path, without separators ("/a/b/" and "/a/b" give "b").
std::string LastComponent(std::string_view path);
// The folder part of a path, with its trailing separator ("/a/b/c" gives "/a/b/").
std::string ParentFolder(std::string_view path);

// Resolves an absolute path component by component without regard to case.
std::string ResolveNoCase(std::string_view path);
// Resolves name (relative; may hold separators) inside folder without regard to case.
std::string ResolveIn(std::string_view folder, std::string_view name);

// A bare file name as data, archives and peers may give it: not empty, no separator of
// either system, not "." or "..", no drive, no control character.
bool IsBareName(std::string_view name);
// folder + name when name is bare and the result stays inside folder; nothing otherwise.
std::optional<std::string> BareNameInside(std::string_view folder, std::string_view name);

// An absolute path as a list or setting file may give one: it begins with the separator and
// has no control character and no "." or ".." component.
bool IsPlainAbsolutePath(std::string_view path);

// A web address the program may hand to the desktop's "open": it begins "http://" or
// "https://" (any case) and holds no blank or control character.
bool IsWebAddress(std::string_view address);

// Creates one folder; true when it exists afterwards. Never throws.
bool CreateFolderQuietly(const std::string& path);
// Creates a folder and its missing parents; true when it exists afterwards. Never throws.
bool CreateFolderTree(const std::string& path);

// The names of the entries of a folder (files and folders), sorted; empty when unreadable.
std::vector<std::string> ListFolder(const std::string& folder);

// The user's home folder (the default data drive), from $HOME; "/" when unset.
std::string HomeFolder();

}  // namespace tf
