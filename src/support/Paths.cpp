#include "support/Paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "support/Cp1252.h"
#include "support/FileOps.h"

namespace tf {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Exists(const std::string& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

std::string FoldedAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = LowerAscii(c);
  return r;
}

// The key a name is looked up by: its ASCII letters in one case, and the name read as the
// program's text shows it (TextToUtf8), so that a name typed in UTF-8 finds the file or folder
// that earlier versions named in Windows-1252 and the other way round.
std::string FoldedName(std::string_view s) {
  const bool ascii = std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return FoldedAscii(s);
  return FoldedAscii(TextToUtf8(s));
}

// Whether a component of path is "." or "..", or (with emptyCounts) empty between two separators.
bool HasRelativeStep(std::string_view path, bool emptyCounts) {
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t next = path.find(kSep, pos);
    if (next == std::string_view::npos) next = path.size();
    const std::string_view comp = path.substr(pos, next - pos);
    if (comp == "." || comp == "..") return true;
    if (emptyCounts && comp.empty() && pos != 0 && next != path.size()) return true;
    pos = next + 1;
  }
  return false;
}

}  // namespace

// Builds a stamp from a stat already made (the kept listings stat the folder once a lookup).
struct FolderStampAccess {
  static FolderStamp FromStat(std::string folder, const struct stat& st, std::chrono::steady_clock::time_point now,
                              bool ownChange = false) {
    const auto nanoseconds = [](const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    FolderStamp stamp;
    stamp.folder_ = std::move(folder);
    stamp.known_ = true;
    stamp.settled_ = fileops::StampSettled(st, ownChange);
    stamp.device_ = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode_ = static_cast<std::uint64_t>(st.st_ino);
    stamp.modified_ = nanoseconds(st.st_mtim);
    stamp.changed_ = nanoseconds(st.st_ctim);
    stamp.takenAt_ = now;
    return stamp;
  }
  static std::chrono::steady_clock::time_point TakenAt(const FolderStamp& stamp) { return stamp.takenAt_; }
};

namespace {

// A stamp is trusted this long at most, even when the folder's times say nothing changed.
constexpr auto kStampTrusted = std::chrono::seconds(2);

// What is known of a folder's entries, by their names without regard to case (each with the
// first spelling in name order), and the folder's stamp when they were listed.
struct FolderListing {
  FolderStamp Listed;
  std::unordered_map<std::string, std::string> ByFoldedName;
  std::uint64_t Number = 0;  // which listing of the process it is (the count when it was made)
};

// Every folder this process looked into for a name without regard to case; a few dozen at most
// in a session (the league, program and data folders), each dropped when it no longer matches.
std::mutex gListingsMutex;
std::unordered_map<std::string, FolderListing> gListings;
constexpr std::size_t kMostListings = 64;
std::uint64_t gListingsMade = 0;

// The folder's key in gListings, as the lookups give it: no trailing separator but the root's.
std::string ListingKey(std::string_view folder) {
  const std::string dir = WithoutTrailingSep(folder);
  return dir.empty() ? "/" : dir;
}

void AddEntry(FolderListing& listing, std::string_view name) {
  auto [it, added] = listing.ByFoldedName.try_emplace(FoldedName(name), name);
  // The first match in name order, for a stable result.
  if (!added && name < it->second) it->second = std::string(name);
}

bool ListFolderInto(const std::string& folder, FolderListing& listing) {
  DIR* d = ::opendir(folder.c_str());
  if (!d) return false;
  listing.ByFoldedName.clear();
  while (dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name != "." && name != "..") AddEntry(listing, name);
  }
  ::closedir(d);
  listing.Number = ++gListingsMade;
  return true;
}

// The entry of folder whose name equals name without regard to case; nothing when none. The
// program looks up many names that are not there (optional files, the next box score's name),
// and a listing costs as much as the folder is large, so the folder's entries are kept and
// listed again only when the stamp they were listed at no longer holds (FolderStamp): a file
// put there from outside moves the folder's times, so it is found as before.
std::optional<std::string> FindNoCase(const std::string& folder, const std::string& name) {
  const std::string dir = folder.empty() ? "/" : folder;
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return std::nullopt;
  FolderStamp now = FolderStampAccess::FromStat(dir, st, std::chrono::steady_clock::now());
  const std::lock_guard<std::mutex> lock(gListingsMutex);
  auto it = gListings.find(dir);
  if (it == gListings.end() || !it->second.Listed.StillHolds(now)) {
    if (it == gListings.end()) {
      if (gListings.size() >= kMostListings) gListings.clear();
      it = gListings.try_emplace(dir).first;
    }
    FolderListing& l = it->second;
    if (!ListFolderInto(dir, l)) {
      gListings.erase(it);
      return std::nullopt;
    }
    l.Listed = std::move(now);
  }
  const auto found = it->second.ByFoldedName.find(FoldedName(name));
  if (found == it->second.ByFoldedName.end()) return std::nullopt;
  return found->second;
}

}  // namespace

OwnFolderChange::OwnFolderChange(std::string_view folder) : folder_(ListingKey(folder)) {
  struct stat st {};
  if (::stat(folder_.c_str(), &st) != 0) return;
  const FolderStamp now = FolderStampAccess::FromStat(folder_, st, std::chrono::steady_clock::now());
  const std::lock_guard<std::mutex> lock(gListingsMutex);
  const auto it = gListings.find(folder_);
  if (it != gListings.end() && it->second.Listed.StillHolds(now)) listing_ = it->second.Number;
}

void OwnFolderChange::Made(std::string_view name) {
  if (listing_ != 0) changes_.emplace_back(name, true);
}

void OwnFolderChange::Removed(std::string_view name) {
  if (listing_ != 0) changes_.emplace_back(name, false);
}

void OwnFolderChange::Finish() {
  if (listing_ == 0 || changes_.empty()) return;
  struct stat st {};
  const bool folderThere = ::stat(folder_.c_str(), &st) == 0;
  const std::lock_guard<std::mutex> lock(gListingsMutex);
  const auto it = gListings.find(folder_);
  // A lookup made meanwhile listed the folder again (or the listings were dropped): that listing
  // was not the one known to hold at the start.
  if (it == gListings.end() || it->second.Number != listing_) return;
  FolderListing& l = it->second;
  if (!folderThere) {
    gListings.erase(it);
    return;
  }
  // Each name's first change tells whether it was there before (a name made was not), its last
  // whether it is there now; a name made and removed again (the journal) leaves the entries as
  // they were.
  std::unordered_map<std::string, std::pair<bool, bool>> before_after;
  for (const auto& [name, made] : changes_) {
    auto [at, first] = before_after.try_emplace(name, !made, made);
    if (!first) at->second.second = made;
  }
  for (const auto& [name, state] : before_after) {
    const auto [wasThere, isThere] = state;
    if (isThere && !wasThere) AddEntry(l, name);
    if (wasThere && !isThere) {
      const auto kept = l.ByFoldedName.find(FoldedName(name));
      // The listing keeps one spelling of a name: when that one went, whether another is there
      // is not known.
      if (kept != l.ByFoldedName.end() && kept->second == name) {
        gListings.erase(it);
        return;
      }
    }
  }
  // Trusted from the folder's stamp after the change, for no longer than the listing itself.
  l.Listed = FolderStampAccess::FromStat(folder_, st, FolderStampAccess::TakenAt(l.Listed), true);
}

std::uint64_t FolderListingsMade() {
  const std::lock_guard<std::mutex> lock(gListingsMutex);
  return gListingsMade;
}

FolderStamp FolderStamp::Of(std::string_view folder) {
  if (folder.empty()) return {};  // names in it are relative to a working folder that may move
  std::string dir(folder);
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  return FolderStampAccess::FromStat(std::move(dir), st, std::chrono::steady_clock::now());
}

bool FolderStamp::StillHolds(const FolderStamp& later) const {
  return known_ && later.known_ && settled_ && folder_ == later.folder_ && device_ == later.device_ &&
         inode_ == later.inode_ && modified_ == later.modified_ && changed_ == later.changed_ &&
         later.takenAt_ >= takenAt_ && later.takenAt_ - takenAt_ < kStampTrusted;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

std::string UpperAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

bool IsWebAddress(std::string_view address) {
  for (const char c : address)
    if (static_cast<unsigned char>(c) <= ' ') return false;
  const std::string upper = UpperAscii(address);
  return upper.starts_with("HTTPS://") || upper.starts_with("HTTP://");
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string r(folder);
  while (!name.empty() && name.front() == kSep) name.remove_prefix(1);
  if (!r.empty() && r.back() != kSep) r.push_back(kSep);
  r.append(name);
  return r;
}

std::string WithTrailingSep(std::string_view folder) {
  std::string r = WithoutTrailingSep(folder);
  if (!folder.empty()) r.push_back(kSep);
  return r;
}

std::string WithoutTrailingSep(std::string_view folder) {
  std::string r(folder);
  while (r.size() > 1 && r.back() == kSep) r.pop_back();
  if (r == "/") return "";
  return r;
}

std::string LastComponent(std::string_view path) {
  std::string p = WithoutTrailingSep(path);
  const auto pos = p.find_last_of(kSep);
  return pos == std::string::npos ? p : p.substr(pos + 1);
}

std::string ParentFolder(std::string_view path) {
  std::string p = WithoutTrailingSep(path);
  const auto pos = p.find_last_of(kSep);
  if (pos == std::string::npos) return "";
  return p.substr(0, pos + 1);
}

std::string ResolveNoCase(std::string_view path) {
  const std::string given(path);
  if (given.empty() || Exists(given)) return given;
  const bool absolute = given.front() == kSep;
  const bool trailing = given.back() == kSep;
  std::string cur = absolute ? "/" : "";
  bool onDisk = true;
  std::size_t pos = 0;
  while (pos < given.size()) {
    std::size_t next = given.find(kSep, pos);
    if (next == std::string::npos) next = given.size();
    const std::string comp = given.substr(pos, next - pos);
    pos = next + 1;
    if (comp.empty()) continue;
    std::string candidate = JoinPath(cur, comp);
    if (onDisk && comp != "." && comp != ".." && !Exists(candidate)) {
      if (auto match = FindNoCase(cur.empty() ? "." : cur, comp)) {
        candidate = JoinPath(cur, *match);
      } else {
        onDisk = false;  // the rest does not exist yet: keep the given spelling
      }
    }
    cur = candidate;
  }
  if (trailing && (cur.empty() || cur.back() != kSep)) cur.push_back(kSep);
  return cur;
}

std::string ResolveIn(std::string_view folder, std::string_view name) {
  return ResolveNoCase(JoinPath(folder, name));
}

bool IsBareName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

std::optional<std::string> BareNameInside(std::string_view folder, std::string_view name) {
  if (!IsBareName(name) || folder.empty()) return std::nullopt;
  std::string path = ResolveIn(folder, name);
  // The resolved path must still be a direct entry of the folder.
  if (ParentFolder(path) != WithTrailingSep(ResolveNoCase(WithTrailingSep(folder)))) return std::nullopt;
  return path;
}

bool IsPlainAbsolutePath(std::string_view path) {
  if (path.empty() || path.front() != kSep) return false;
  for (char c : path) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
  }
  return !HasRelativeStep(path, false);
}

bool IsLexicallyNormal(std::string_view path) { return !HasRelativeStep(path, true); }

bool CreateFolderQuietly(const std::string& path) {
  if (path.empty()) return false;
  const std::string p = WithoutTrailingSep(ResolveNoCase(path));
  if (::mkdir(p.c_str(), 0755) == 0) return true;
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateFolderTree(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  const std::string p = WithoutTrailingSep(ResolveNoCase(path));
  std::filesystem::create_directories(p, ec);
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> ListFolder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* d = ::opendir(folder.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n != "." && n != "..") names.push_back(n);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

std::string HomeFolder() {
  const char* h = std::getenv("HOME");
  if (!h || !*h) return "/";
  return WithoutTrailingSep(h).empty() ? "/" : WithoutTrailingSep(h);
}

}  // namespace tf
