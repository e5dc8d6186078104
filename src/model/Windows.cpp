/*
 * Opens windows and runs procedures by id, through callbacks registered beforehand, and tracks
 * which windows are showing so that a close can be reported once it is complete. Modal windows
 * nest as calls: an opener returns when its window is done, and control then goes to the window
 * beneath or, after the outermost, to the return activation. Activation requests made inside event
 * procedures are held until the outermost procedure ends. A manually advanced clock fires timers
 * in due order, and a file check decides which pictures can be shown.
 */
#include "model/Windows.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "support/Paths.h"
#include "support/ScopedValue.h"

namespace tf {

const char* FormName(FormId form) {
  switch (form) {
// The macro turns the enumerator itself into the text, so PARKFORM gives "PARKFORM" and renaming
// an enumerator changes the returned name with it.
#define TF_FORM(name) \
  case FormId::name:  \
    return #name;
    TF_FORM(AUTOPLAYSKED) TF_FORM(FBPLAYOFFS) TF_FORM(FbPlayoffPicture) TF_FORM(SCHEDULEMENU)
    TF_FORM(FbModifyTeamInformation) TF_FORM(FbModifyTeamLogos) TF_FORM(FbRosters2021) TF_FORM(FBLEAGUETOOLS)
    TF_FORM(FBEDITRECORDS) TF_FORM(FBLEAGUENOTEBOOK) TF_FORM(PARKFORM) TF_FORM(FBModTools)
    TF_FORM(FBModToolCreateZips) TF_FORM(FBModToolInstallZips) TF_FORM(FbCleanFolders) TF_FORM(GAMESETUP)
    TF_FORM(RULESMENU) TF_FORM(ROSTERFORM) TF_FORM(PLAYERFORM) TF_FORM(FBENCYCLOPEDIA) TF_FORM(FBDATABASE) TF_FORM(searchform) TF_FORM(FBGAMELOG)
    TF_FORM(FbPlayerResearch) TF_FORM(FbEditPlayerYear) TF_FORM(FBdraft) TF_FORM(FBDRAFTORDER)
    TF_FORM(FBPrintPlayerCards)
    TF_FORM(FBDRAFTGENERALMANAGERS) TF_FORM(FbDraftEligibility) TF_FORM(FBMODEL) TF_FORM(FbCreateNewDraftLeague)
    TF_FORM(FbFiction) TF_FORM(FbCreateFictionalPlayer)
    TF_FORM(FbLeaders2023) TF_FORM(FbValidAwards) TF_FORM(TEAMREPORTS) TF_FORM(TEAMCOMPAREFORM)
    TF_FORM(FBLeagueScoutingReport) TF_FORM(FBTeamRatingsAnalysis) TF_FORM(FbGameBoard2013) TF_FORM(FbBoxSearch)
    TF_FORM(FbGameFilmList) TF_FORM(BIGGAMEFORM) TF_FORM(FbGameRecaps) TF_FORM(FBWEEKREPORTS)
    TF_FORM(FbQuickLeagueReport) TF_FORM(FBCREATEWEBSITE) TF_FORM(FBADDRESSBOOK) TF_FORM(FBInternetSettings)
    TF_FORM(FbInternetHost) TF_FORM(FbInternetClient) TF_FORM(FbInternetChat) TF_FORM(IMPORTGAMESFORM)
    TF_FORM(IMPORTCOACHESFORM) TF_FORM(FbImportTeamColorsNicknamesLogos) TF_FORM(EXPORTGAMESFORM)
    TF_FORM(EXPORTCOACHESFORM) TF_FORM(FbExportLeagueData) TF_FORM(FBZIPLEAGUEFILES) TF_FORM(BACKUPLEAGUEFORM)
    TF_FORM(FBCOPYDATABASE) TF_FORM(FbDeleteLeagueFolder) TF_FORM(FBInstallSeasonFromZip) TF_FORM(DESCRIP)
    TF_FORM(FbCustomSound) TF_FORM(FbTranslationEditor) TF_FORM(SETUPFORM) TF_FORM(BLANKLEAGUE)
    TF_FORM(GAMEFORM) TF_FORM(FBabout) TF_FORM(FbAboutKEY) TF_FORM(FBVornsToolForm)
    // The roster window's lineup windows and the coach password check.
    TF_FORM(FBLineup) TF_FORM(FBScheduledGamesOff) TF_FORM(USAGEFORM) TF_FORM(FbStartingQuarterbacks)
    TF_FORM(FBMoveMultiplePlayers) TF_FORM(FbFlexLineups) TF_FORM(PASSWORDCHECK)
    // The roster window's player photo manager.
    TF_FORM(FBPHOTOS)
    TF_FORM(GAMEDONEFORM) TF_FORM(FBFILM) TF_FORM(RESUMECHOICES)
    // The game's ten-minute ticker and the box picture.
    TF_FORM(FBTicker2011) TF_FORM(FbBox2013)
    TF_FORM(FBScout)
    TF_FORM(FbHighlightSettings)
    TF_FORM(FBINTERNETCALL)
    TF_FORM(FbCsv)
    TF_FORM(STATREPORT) TF_FORM(DEDizav2007)
    TF_FORM(FBREPORTHEADER)
    TF_FORM(FbRatingsHelpForm) TF_FORM(FBPLAYERBASEYEAR) TF_FORM(FbPlayerPhotoAssignment) TF_FORM(FBRATINGSFORM)
    TF_FORM(FbPlayerRatingsDescriptions)
    TF_FORM(FbVerifyTeamDataForm) TF_FORM(FbPlayDiagrams) TF_FORM(FBMATCH)
    TF_FORM(TEAMMENU)
    TF_FORM(FBImportCSVSchedule)
#undef TF_FORM
  }
  // Reached only by a value that matches no case above.
  return "";
}

// Registering a form again replaces both its opener and its modal flag.
void WindowRegistry::Register(FormId form, Opener open, bool modal) { forms_[form] = {std::move(open), modal}; }

void WindowRegistry::Register(ProcId proc, Proc run) { procs_[proc] = std::move(run); }

bool WindowRegistry::Open(World& w, FormId form) {
  const auto it = forms_.find(form);
  if (it == forms_.end()) return false;
  // Recorded before the opener runs, so an open that throws is still listed, while an unregistered
  // form is not.
  Opened.push_back(form);
  if (!it->second.Modal) {
    it->second.Open(w);
    return true;
  }
  // The opener may replace the registry's entries (a window registering a neighbour), so it
  // runs from a copy.
  const Opener open = it->second.Open;
  ++modalDepth_;
  showing_.insert(form);
  modal_.push_back(form);
  // Shared by the normal and the throwing exit, so both undo the same bookkeeping. The showing
  // mark and the closer must go before ReportClosed, which does nothing while either remains.
  auto closed = [this, form] {
    showing_.erase(form);
    closers_.erase(form);
    activations_.erase(form);
    modal_.pop_back();
    --modalDepth_;
    ReportClosed(form);
  };
  try {
    open(w);
  } catch (...) {
    closed();
    throw;
  }
  closed();
  // A depth still above zero means another modal window lies beneath, and only that one is
  // activated. With A opening B, B's end leaves depth 1 and activates A; A's end leaves 0 and goes
  // on to AfterModal. After an exception neither happens.
  if (modalDepth_ != 0) {
    ModalChildClosed();
    return true;
  }
  if (AfterModal) AfterModal();
  // Copied: the activation may hand the place on.
  const std::function<void()> activate = returnActivation_;
  // Checked after AfterModal, which may itself have changed what is showing.
  if (activate && IsShowing(returnForm_)) activate();
  return true;
}

void WindowRegistry::SetActivation(FormId form, std::function<void()> activate) {
  if (activate)
    activations_[form] = std::move(activate);
  else
    activations_.erase(form);
}

void WindowRegistry::ModalChildClosed() {
  if (modal_.empty()) return;
  const auto it = activations_.find(modal_.back());
  if (it == activations_.end()) return;
  // Copied: the activation may open and close windows of its own.
  const std::function<void()> activate = it->second;
  activate();
}

// Nested calls raise the depth, and a request made at depth 2 waits through the return to 1 and
// runs once at 0, however often it was asked. If the procedure throws, the activation is skipped
// here but the request stays pending.
void WindowEvents::Run(const std::function<void()>& procedure) {
  {
    const ScopedValue depth(depth_, depth_ + 1);
    procedure();
  }
  if (depth_ == 0 && asked_ && !activating_) RunActivation();
}

void WindowEvents::ActivateAgain() {
  // A request made by the activation itself is dropped; otherwise an activation that asks again
  // would never end.
  if (activating_) return;
  asked_ = true;
  if (depth_ == 0) RunActivation();
}

void WindowEvents::RunActivation() {
  asked_ = false;
  if (!Activate) return;
  const ScopedValue activating(activating_, true);
  Activate();
}

void WindowRegistry::SetReturnActivation(FormId form, std::function<void()> activate) {
  returnForm_ = form;
  returnActivation_ = std::move(activate);
}

bool WindowRegistry::Run(World& w, ProcId proc, const std::string& argument) {
  const auto it = procs_.find(proc);
  if (it == procs_.end()) return false;
  const Proc run = it->second;
  run(w, argument);
  return true;
}

// An empty function removes the closer. If the window is no longer showing, that completes the
// close and the waiting reports run now; otherwise they wait until it stops showing.
void WindowRegistry::SetCloser(FormId form, std::function<void()> close) {
  if (close) {
    closers_[form] = std::move(close);
    return;
  }
  closers_.erase(form);
  if (!IsShowing(form)) ReportClosed(form);
}

// True means the closer was run, not that the window has gone; the callback tells that. On false
// the callback is discarded and never called.
bool WindowRegistry::Close(FormId form, std::function<void()> closed) {
  const auto it = closers_.find(form);
  if (!IsShowing(form) || it == closers_.end()) return false;
  // The closer may clear itself while it runs (and the window go with it): the report waits
  // in place before the closer runs.
  if (closed) closeReports_[form].push_back(std::move(closed));
  const std::function<void()> close = it->second;
  close();
  return true;
}

void WindowRegistry::ReportClosed(FormId form) {
  // A close counts as complete only when the window is neither showing nor holding a closer,
  // whichever ends last.
  if (IsShowing(form) || closers_.count(form) != 0) return;
  const auto it = closeReports_.find(form);
  if (it == closeReports_.end()) return;
  // A report may ask the next close of the same window.
  const std::vector<std::function<void()>> reports = std::move(it->second);
  // Removed before the reports run, so one that asks for another close starts a fresh list instead
  // of being called in this round.
  closeReports_.erase(it);
  for (const std::function<void()>& report : reports) report();
}

void WindowRegistry::SetShowing(FormId form, bool showing) {
  if (showing) {
    showing_.insert(form);
    return;
  }
  showing_.erase(form);
  ReportClosed(form);
}

FormClock::TimerId ManualFormClock::Start(int intervalMs, std::function<void()> tick) {
  const TimerId id = next_++;
  // The minimum of 1 ms keeps Advance finite: with an interval of 0 the due time would never move
  // past the end.
  timers_[id] = {std::max(intervalMs, 1), now_ + std::max(intervalMs, 1), std::move(tick)};
  return id;
}

void ManualFormClock::Stop(TimerId id) { timers_.erase(id); }

void ManualFormClock::RunPosted() {
  std::vector<std::function<void()>> due;
  // Swapping first means a call posted by one of these calls waits for the next RunPosted, and the
  // loop never walks a list that is growing.
  due.swap(posted_);
  for (const std::function<void()>& call : due) call();
}

void ManualFormClock::Advance(std::int64_t ms) {
  const std::int64_t end = now_ + ms;
  RunPosted();
  for (;;) {
    // The timer due first; among timers due at one moment, the one started first.
    TimerId next = 0;
    // One past the end, so a timer due exactly at the end still fires. From 0, Advance(250) with a
    // 100 ms timer ticks at 100 and 200, leaves it due at 300 and sets the time to 250.
    std::int64_t due = end + 1;
    for (const auto& [id, timer] : timers_) {
      if (timer.Due < due) {
        due = timer.Due;
        next = id;
      }
    }
    if (next == 0) break;
    now_ = due;
    Timer& timer = timers_[next];
    // Rescheduled before the tick, since the tick may stop the timer and leave this reference
    // dangling.
    timer.Due += timer.Interval;
    const std::function<void()> tick = timer.Tick;  // the tick may stop its own timer
    tick();
    RunPosted();
  }
  now_ = end;
}

// Judges by file type and name without reading the contents: directories and missing files fail,
// and "logo.wmf" is refused in any letter case.
bool FilePictureFiles::CanShow(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const std::string upper = UpperAscii(path);
  return !(upper.ends_with(".WMF") || upper.ends_with(".EMF"));
}

}  // namespace tf
