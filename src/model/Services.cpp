/*
 * Holds the process-wide default procedures, each set and read through one slot, together with the
 * scripted and counting services and the base behaviour that platform implementations may
 * override. Opening a file on the desktop leaves both the path and the shell's answer in the
 * World.
 */
#include "model/Services.h"

#include <fmt/format.h>

#include <string_view>

#include "model/World.h"
#include "support/Paths.h"

#include "support/Fault.h"

namespace tf {
namespace {

// The null is a constant initialiser, in place before any start-up code runs, so a loader
// installed before main() is not reset later.
TeamLoadProc& DefaultTeamLoaderSlot() {
  static TeamLoadProc loader = nullptr;
  return loader;
}

SituationProc& DefaultClassifierSlot() {
  static SituationProc classifier = nullptr;
  return classifier;
}

}  // namespace

void SetDefaultSituationClassifier(SituationProc classifier) { DefaultClassifierSlot() = classifier; }

SituationProc DefaultSituationClassifier() { return DefaultClassifierSlot(); }

void SetDefaultTeamLoader(TeamLoadProc loader) { DefaultTeamLoaderSlot() = loader; }

TeamLoadProc DefaultTeamLoader() { return DefaultTeamLoaderSlot(); }

int ScriptedPrompter::Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon) {
  shown_.push_back({text, title});
  // Queued answers go first, whatever the buttons: with 6 queued, an OK box returns 6 and uses it
  // up. AutoOk matters only once the queue is empty.
  if (answers_.empty()) {
    if (AutoOk && buttons == MsgButtons::Ok) return MsgOk;
    Fault(fmt::format("unexpected message box \"{}\": {}", title, text));
  }
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

bool ReportDisplay::OpenOnDesktop(World& w, const std::string& path) {
  w.windows.ShellOpenTarget = path;
  // Without a shell the result is 0, which counts as not opened.
  w.windows.ShellOpenResult = w.services.Shell != nullptr ? w.services.Shell->Open(path) : 0;
  // The shell's answer: above 32 when it opened the file.
  return w.windows.ShellOpenResult > 32;
}

void CountingReportDisplay::StatReportXXX(World& w) {
  ++Shown;
  LastKind = w.report.ReportKind;
}

bool StandardFontCatalog::IsInstalled(const std::string& name) const {
  static constexpr std::string_view kFamilies[] = {"Arial", "Courier New", "Times New Roman"};
  for (std::string_view family : kFamilies) {
    if (EqualsNoCase(family, name)) return true;
  }
  return false;
}

Archive::Result Archive::ExtractAllWithin(const std::string&, const std::string&, const Limits&) {
  Result r;
  // Ok keeps its default of false, so callers see a failure.
  r.Message = "This archive service cannot check an archive's limits; nothing was extracted.";
  return r;
}

}  // namespace tf
