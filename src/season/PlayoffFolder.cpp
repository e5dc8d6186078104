/*
 * Derives the names of a league's regular and playoff folders, copies files between them and
 * reports which season mode the loaded league is in. Copying goes through CopyOneFile, which reads
 * the source, writes the target and compares the copy read back, raising IoError on a mismatch.
 * CopyLeagueFolderFiles turns that error into false and a message, while CopyLeagueFileAgain lets
 * it reach the caller. The mode comes from the loaded league rules and not from the folder's name.
 */
#include "season/PlayoffFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <cerrno>
#include <cstring>
#include <vector>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Playoffs.h"
#include "data/Rules.h"
#include "data/Schedule.h"
#include "data/Setup.h"
#include "leaguetools/TeamLoop.h"
#include "data/TeamFiles.h"
#include "support/Fault.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

bool AskYesNo(World& w, const std::string& text, MsgIcon icon) {
  return w.services.Prompt->Ask(text, text, MsgButtons::YesNo, icon) == MsgYes;
}

// Exactly 1 marks a playoff league; any other stored value counts as the regular season.
bool IsPlayoffFolder(const World& w) { return w.league.LeagueRules.IsPlayoffLeague == 1; }

// A file of the league folder's copy that the playoffs leave behind: saved games and films.
bool IsSavedGameOrFilm(const std::string& name) {
  // The match is anywhere in the name and ignores case, so "game1.hal.bak" counts too.
  const std::string upper = UpperAscii(name);
  return upper.find(".HAL") != std::string::npos || upper.find(".FLM") != std::string::npos;
}

// Reads a regular file without following a link; nothing when the path is anything else.
std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::string& path) {
  // O_NONBLOCK keeps the open from hanging on a pipe with no writer; the type is checked
  // afterwards on the open descriptor, so the file checked is the one read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      // A read of 0 bytes here means the file became shorter than the size fstat gave, so the
      // partial content is refused.
      if (n <= 0) ok = false;
      if (n > 0) done += static_cast<std::size_t>(n);
    }
    // A file that grew while it was read is read again by the verification, which fails.
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return bytes;
}

bool IsRealFolder(const std::string& path) {
  struct stat st {};
  // The trailing separator has to go: with it lstat would follow a link to a folder and report the
  // folder instead of the link.
  return ::lstat(WithoutTrailingSep(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Copies one regular file into the folder (reusing the spelling of a name already there) and
// reads the copy back. Throws IoError naming the file when the copy is not exact.
void CopyOneFile(const std::string& source, const std::string& toFolder, const std::string& name) {
  const auto bytes = ReadRegularFile(source);
  if (!bytes) throw IoError("\"" + name + "\" could not be read.");
  const std::string target = ResolveIn(toFolder, name);
  try {
    ReplaceFile(target, *bytes);
  } catch (const IoError&) {
    throw IoError("\"" + name + "\" could not be written.");
  }
  const auto copy = ReadRegularFile(target);
  if (!copy || *copy != *bytes) throw IoError("\"" + name + "\" was not copied whole.");
}

}  // namespace

std::string PlayoffFolderOf(std::string_view leagueFolder) {
  // The separator is removed first so that the suffix joins the folder's own name instead of
  // naming a folder inside it.
  const std::string bare = WithoutTrailingSep(leagueFolder);
  if (LastComponent(bare).empty()) return {};
  return WithTrailingSep(bare + std::string(kPlayoffFolderSuffix));
}

std::string RegularFolderOf(std::string_view playoffFolder) {
  const std::string bare = WithoutTrailingSep(playoffFolder);
  const std::size_t n = kPlayoffFolderSuffix.size();
  // The length test guards the substr below it, and also refuses a path that is nothing but the
  // suffix.
  if (bare.size() <= n || !EqualsNoCase(std::string_view(bare).substr(bare.size() - n), kPlayoffFolderSuffix)) return {};
  const std::string regular = bare.substr(0, bare.size() - n);
  if (LastComponent(regular).empty()) return {};
  return WithTrailingSep(regular);
}

SeasonModeView SeasonModeOf(const World& w) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  SeasonModeView v;
  const bool playoffs = IsPlayoffFolder(w);
  v.Label = playoffs ? "Playoffs" : "Regular Season";
  v.LabelRed = playoffs;
  v.ToggleCaption = playoffs ? "Switch To Regular Season" : "Switch To Playoffs";
  v.BracketButtonVisible = playoffs;
  v.PlayoffGameMenusEnabled = playoffs;
  v.RegularGameMenusEnabled = !playoffs;
  // Offered only when the league is neither a playoff league nor already marked as having a
  // playoff folder.
  v.CreatePlayoffFolderEnabled = rules.HasPlayoffModule != 1 && rules.IsPlayoffLeague != 1;
  return v;
}

void ShowSeasonMode(World& w) { w.windows.SeasonModeLabel = SeasonModeOf(w).Label; }

bool ConfirmNoUnplayedGames(World& w) {
  LoadSchedule(w);
  const League& l = w.league;
  bool unplayed = false;
  // Stops at the first game with status "U"; an empty schedule passes without a question.
  for (long g = 1; g <= l.SkedGameCount && !unplayed; ++g) unplayed = l.Schedule[g].Status.Get() == "U";
  if (!unplayed) return true;
  return AskYesNo(w, "There are unplayed games on the schedule. Continue?", MsgIcon::Critical);
}

bool CopyLeagueFolderFiles(const std::string& from, const std::string& to, std::string& error) {
  try {
    // Checked before anything is copied or removed, so a link in place of the target folder is
    // refused with its contents untouched.
    if (!IsRealFolder(to)) throw IoError("\"" + to + "\" is not a folder.");
    for (const std::string& name : ListFolder(from)) {
      if (IsSavedGameOrFilm(name)) {
        // A copy of the playoffs never carries the regular season's saved games or films.
        ::unlink(ResolveIn(to, name).c_str());
        continue;
      }
      struct stat st {};
      const std::string source = JoinPath(from, name);
      if (::lstat(source.c_str(), &st) != 0) throw IoError("\"" + name + "\" could not be read.");
      if (!S_ISREG(st.st_mode)) continue;  // folders, links and devices stay behind
      CopyOneFile(source, to, name);
    }
    return true;
  } catch (const IoError& e) {
    // Files copied before the failure stay in the target folder; nothing is rolled back here.
    error = e.what();
    return false;
  }
}

void CopyLeagueFileAgain(const std::string& from, const std::string& to, std::string_view name) {
  const std::string source = ResolveIn(from, name);
  struct stat st {};
  // A missing source is no error: the function returns quietly and leaves the copy in the target
  // folder as it is.
  if (::lstat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  CopyOneFile(source, to, std::string(name));
}

void CarryPlayoffUsage(World& w) {
  const Side& side = w.CurrentSide();
  const int team = side.SideTeamNumber;
  // Checked before GamePlans is indexed, since a side without a valid team has no plan to write
  // to.
  if (team < 1 || team > kMaxTeams) IndexFault(team, 1, kMaxTeams);
  GamePlanRecord& plan = w.league.GamePlans[team];
  plan.PlayoffUsageMarker = 99;
  CopyRegularSeasonUsage(side, plan);
}

}  // namespace tf
