#pragma once
// Paths of the program. Folders are absolute paths ending in exactly one '/'. Paths are in
// the file system's encoding (UTF-8); a name taken from record text (Windows-1252) is
// converted where it joins a path.
//
// Leagues may come from a system whose file names ignore letter case, so every lookup
// matches each path component without regard to ASCII case and reuses the spelling that
// already exists on disk; a component that does not exist keeps the spelling it was given.
// A name typed with letters outside ASCII is named on disk in UTF-8, where earlier versions
// named it in Windows-1252: a lookup matches either spelling of it with the other (the
// program's text read as TextToUtf8 reads it), so what those versions made is still found.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// A folder's identity and times when something was learned of its entries (the kept listings
// of the lookups below, a name resolved in it). It still holds while no entry can have been
// added, removed or renamed since: the same folder (device, inode) with the same times, taken
// no more than two seconds apart (a file system that does not keep the times, a clock set
// back), and the earlier one not within a tick of the folder's last change (a change in the
// same tick may leave the times as they were). A file written in place moves none of these.
class FolderStamp {
 public:
  // One stat of the folder; a folder that cannot be read gives a stamp that never holds.
  static FolderStamp Of(std::string_view folder);
  // Whether this (the earlier) stamp still holds at later.
  bool StillHolds(const FolderStamp& later) const;

 private:
  friend struct FolderStampAccess;
  std::string folder_;
  bool known_ = false;
  bool settled_ = false;
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
  std::int64_t modified_ = 0;  // nanoseconds
  std::int64_t changed_ = 0;
  std::chrono::steady_clock::time_point takenAt_{};
};

// The program's own change of a folder's entries (a write journal's commit: the files it makes,
// its journal made and removed), told to the kept listing of the lookups below, so that the
// lookups right after it need not list the folder again. Begun right before the first change,
// it notes whether the folder's kept listing still holds then; Finish, right after the last
// change when all were made, puts the names made into that listing and takes those removed out
// of it, and trusts it at the folder's stamp as it stands then, settled as the stamp of the
// program's own write is (fileops::StampSettled): a change from outside between the two stamps
// is the one change missed. The listing is still trusted no longer than two seconds from when
// the folder was last listed. A change not finished (a failed commit) keeps nothing, nor one
// begun while the listing no longer held: the folder's times moved, so the next lookup lists it.
class OwnFolderChange {
 public:
  explicit OwnFolderChange(std::string_view folder);
  // name was made (it was not there under that spelling) or removed, in this order.
  void Made(std::string_view name);
  void Removed(std::string_view name);
  void Finish();

 private:
  std::string folder_;
  std::uint64_t listing_ = 0;  // the number of the kept listing that held at the start; 0: none
  std::vector<std::pair<std::string, bool>> changes_;  // name, made
};

// How many times the lookups below have listed a folder, for the tests.
std::uint64_t FolderListingsMade();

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

// Whether path is as lexical normalisation leaves it: no "." or ".." component and no doubled
// separator (a trailing one is kept).
bool IsLexicallyNormal(std::string_view path);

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
