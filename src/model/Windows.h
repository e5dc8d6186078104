#pragma once
// What the windows' form models ask of the desktop: the windows and procedures other parts of
// the program provide (WindowRegistry), the timers behind every window (FormClock), the
// screen (ScreenMeasures), pictures (PictureFiles) and the shell's open verb (ShellOpen).
// platform/ implements them over Qt; the fakes here serve headless runs and tests, which step
// time and record what would have been opened.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tf {

struct World;

// Every window a menu or button of the main window opens, by the window's own name.
enum class FormId {
  // Season and playoffs.
  AUTOPLAYSKED, FBPLAYOFFS, FbPlayoffPicture, SCHEDULEMENU,
  // League administration.
  FbModifyTeamInformation, FbModifyTeamLogos, FbRosters2021, FBLEAGUETOOLS, FBEDITRECORDS,
  FBLEAGUENOTEBOOK, PARKFORM, FBModTools, FBModToolCreateZips, FBModToolInstallZips, FbCleanFolders,
  // Preferences and rules.
  GAMESETUP, RULESMENU,
  // Rosters and the player card.
  ROSTERFORM, PLAYERFORM,
  // Encyclopedia, database, player windows.
  FBENCYCLOPEDIA, FBDATABASE, searchform, FBGAMELOG, FbPlayerResearch, FbEditPlayerYear,
  // The roster window's printer of player cards on label sheets.
  FBPrintPlayerCards,
  // Draft and league building.
  FBdraft, FBDRAFTORDER, FBDRAFTGENERALMANAGERS, FbDraftEligibility, FBMODEL, FbCreateNewDraftLeague,
  FbFiction, FbCreateFictionalPlayer,
  // Leaders, team reports, analysis.
  FbLeaders2023, FbValidAwards, TEAMREPORTS, TEAMCOMPAREFORM, FBLeagueScoutingReport,
  FBTeamRatingsAnalysis, FbGameBoard2013,
  // Reports and games.
  FbBoxSearch, FbGameFilmList, BIGGAMEFORM, FbGameRecaps, FBWEEKREPORTS, FbQuickLeagueReport,
  FBCREATEWEBSITE,
  // Internet play.
  FBADDRESSBOOK, FBInternetSettings, FbInternetHost, FbInternetClient, FbInternetChat,
  // Data exchange.
  IMPORTGAMESFORM, IMPORTCOACHESFORM, FbImportTeamColorsNicknamesLogos, EXPORTGAMESFORM,
  EXPORTCOACHESFORM, FbExportLeagueData, FBZIPLEAGUEFILES, BACKUPLEAGUEFORM, FBCOPYDATABASE,
  FbDeleteLeagueFolder, FBInstallSeasonFromZip,
  // Narration and sound.
  DESCRIP, FbCustomSound, FbTranslationEditor,
  // League folders.
  SETUPFORM, BLANKLEAGUE,
  // The game.
  GAMEFORM,
  // The main window's own small windows.
  FBabout, FbAboutKEY,
  // The developer's tools.
  FBVornsToolForm,
  // The roster window's lineup windows and the coach password check.
  FBLineup, FBScheduledGamesOff, USAGEFORM, FbStartingQuarterbacks, FBMoveMultiplePlayers, FbFlexLineups,
  PASSWORDCHECK,
  // The roster window's player photo manager.
  FBPHOTOS,
  // The end of a game and the game's keeping: the game-over dialog, the film viewer, the saved
  // games to resume.
  GAMEDONEFORM, FBFILM, RESUMECHOICES,
  // The game's ten-minute ticker and the box picture.
  FBTicker2011, FbBox2013,
  // The team scouting report, opened from the roster window and the game window.
  FBScout,
  // The highlight settings, opened from the preferences.
  FbHighlightSettings,
  // The internet opponent's call window, shown by a hosting computer as a saved game resumes.
  FBINTERNETCALL,
  // The CSV export every result grid saves through; its caller puts the grid in
  // WindowFlags::CsvGrid first.
  FbCsv,
  // Shown outside the registry, named here so the game window's play clock can close them:
  // the report viewer and the game plan.
  STATREPORT, DEDizav2007,
  // The report viewer's header and footer lines, opened from its Setup menu.
  FBREPORTHEADER,
  // The windows the player card opens: the ratings explained (also from the quick
  // substitution), a player's base year and his photo; and the roster window's default ratings.
  FbRatingsHelpForm, FBPLAYERBASEYEAR, FbPlayerPhotoAssignment, FBRATINGSFORM,
  // The ratings' abbreviations and descriptions, which no window opens.
  FbPlayerRatingsDescriptions,
  // The team administration's windows that other windows open: the team data check of an
  // internet game, the play diagrams (from the game window's "?" label), the team match-up
  // analysis, and the older team organiser.
  FbVerifyTeamDataForm, FbPlayDiagrams, FBMATCH, TEAMMENU,
  // The schedule window's CSV import.
  FBImportCSVSchedule,
};

// The procedures of other parts that the main window's commands run besides opening a window.
enum class ProcId {
  // Game launchers and the saved-game list.
  ExhibitionLauncher, ScenarioLauncher, UnscheduledLeagueGame, ResumeGame, StartUpcomingGame,
  // Season and playoffs.
  SeasonModeSwitch, UnscheduledPlayoffGame, CreatePlayoffModule,
  // League reports written through the report viewer, by the command's caption path.
  LeagueReport,
  // Leaders, awards, database.
  LoadLeaderBoards, BuildLeaders, BuildAwardsReport, LoadDataForDatabaseReports,
  // The draft window's free-agent tables emptied (read again at its next opening).
  EmptyAgentTables,
  // Historical colours.
  ApplyHistoricalColors,
  // League folders: the recent list's switch and the list's clearing.
  RecentLeagueSwitch, ClearRecentSeasons,
  // The main window's dashboard read again from the league (a window over it changed the league).
  MainWindowNews,
  // Sockets of an internet session.
  CloseInternetSockets,
};

// The window name as the program knows it ("FBabout").
const char* FormName(FormId form);

// A window's event procedures and its activation asked again because a modal window it opened
// has closed. Asked while one of its event procedures runs (the command that opened the closed
// window), the activation follows once that procedure has ended, so the command's own steps
// after its window come first; asked at any other time, it runs at once. One asked while the
// activation itself runs is dropped: that activation is under way already, and a window its
// activation opens would otherwise open again at every close.
class WindowEvents {
 public:
  std::function<void()> Activate;

  // Runs an event procedure of the window, then the activation asked meanwhile.
  void Run(const std::function<void()>& procedure);
  void ActivateAgain();
  // Whether an event procedure of the window (or the activation) is running.
  bool Busy() const { return depth_ > 0 || activating_; }

 private:
  void RunActivation();
  int depth_ = 0;
  bool asked_ = false;
  bool activating_ = false;
};

// The windows and procedures that exist in this program. A command whose window or procedure
// is missing is shown and disabled. app/ registers each window as it is built; a window opened
// modally returns when it has closed, and the window it was opened over activates again: the
// modal window under it (through the activation its skin left), or, once the outermost modal
// window has closed, the main window and the modeless window the modal windows lay over.
class WindowRegistry {
 public:
  using Opener = std::function<void(World&)>;
  using Proc = std::function<void(World&, const std::string& argument)>;

  void Register(FormId form, Opener open, bool modal = true);
  void Register(ProcId proc, Proc run);
  bool Has(FormId form) const { return forms_.count(form) != 0; }
  bool Has(ProcId proc) const { return procs_.count(proc) != 0; }

  // Opens the window: a modal one returns once it has closed. After a modal window opened
  // over another modal window closes, that window activates again (ModalChildClosed); after
  // one opened while no other is open closes, AfterModal runs (the main window's activation).
  // A window nobody registered opens nothing; false then.
  bool Open(World& w, FormId form);
  // Runs the procedure; false when it does not exist.
  bool Run(World& w, ProcId proc, const std::string& argument = {});

  // Whether a window is on the screen: a modal one while it is open, a modeless one as its
  // skin reports.
  bool IsShowing(FormId form) const { return showing_.count(form) != 0; }
  void SetShowing(FormId form, bool showing);
  int ModalDepth() const { return modalDepth_; }

  std::function<void()> AfterModal;
  // While a modal window shows, its skin leaves here how it activates again (an empty call once
  // it has gone); the registry drops it when the window's opener returns.
  void SetActivation(FormId form, std::function<void()> activate);
  // A modal window has closed over the modal windows of the registry: the innermost of them
  // activates again, when it left how. Open calls it for its own windows; a window shown
  // outside the registry (a skin's own dialog) calls it once it has closed. Nothing happens
  // while no modal window of the registry shows: the main window and the game window take
  // their activation from the close of the outermost one.
  void ModalChildClosed();
  // The modeless window the modal windows were opened over (the game window) gets its
  // activation back too, after AfterModal, when the outermost modal window closes while it
  // shows. One window holds the place; a later one takes it, and an empty call clears it.
  void SetReturnActivation(FormId form, std::function<void()> activate);
  // The windows opened, in order (tests read it).
  std::vector<FormId> Opened;

 private:
  struct Entry {
    Opener Open;
    bool Modal = true;
  };
  std::map<FormId, Entry> forms_;
  std::map<ProcId, Proc> procs_;
  std::set<FormId> showing_;
  int modalDepth_ = 0;
  // The modal windows open, the innermost last, and the activations their skins left.
  std::vector<FormId> modal_;
  std::map<FormId, std::function<void()>> activations_;
  FormId returnForm_ = FormId::GAMEFORM;
  std::function<void()> returnActivation_;

  // ---- Closing a modal window from outside it (the game window's play clock) ----
 public:
  // While a modal window shows, its skin leaves here how it is closed (nothing to leave once
  // it has closed); Close asks a showing window to close and says whether it could. The close
  // itself comes later (the skin posts it): `closed` runs once the window has gone, that is
  // once it neither shows nor holds a closer, and never when Close says it could not ask.
  void SetCloser(FormId form, std::function<void()> close);
  bool Close(FormId form, std::function<void()> closed = {});

 private:
  // Runs the reports of a window that has gone.
  void ReportClosed(FormId form);
  std::map<FormId, std::function<void()>> closers_;
  std::map<FormId, std::vector<std::function<void()>>> closeReports_;
};

// The timers behind every window. A timer calls its tick every interval until stopped; a
// tick runs on the user-interface thread, never inside another tick of the same timer.
class FormClock {
 public:
  using TimerId = int;
  virtual ~FormClock() = default;
  virtual TimerId Start(int intervalMs, std::function<void()> tick) = 0;
  virtual void Stop(TimerId id) = 0;

  // ---- A call that must not run inside the event asking for it ----
  // Runs `call` once the current event has returned and the event loop turns again (the play
  // clock's play, asked for by a tick that may run inside the loop of a window it closes).
  virtual void Post(std::function<void()> call) = 0;
};

// A clock that tests and headless runs drive: time moves only when Advance is called, and the
// ticks that fall due run in the order of their times (ties in the order the timers started).
class ManualFormClock final : public FormClock {
 public:
  TimerId Start(int intervalMs, std::function<void()> tick) override;
  void Stop(TimerId id) override;
  void Advance(std::int64_t ms);
  std::int64_t Now() const { return now_; }
  bool IsRunning(TimerId id) const { return timers_.count(id) != 0; }
  // Posted calls run at the start of Advance and after each tick, or when the driver runs
  // them; a call posted while they run waits for the next turn.
  void Post(std::function<void()> call) override { posted_.push_back(std::move(call)); }
  void RunPosted();
  std::size_t PostedCount() const { return posted_.size(); }

 private:
  std::vector<std::function<void()>> posted_;
  struct Timer {
    int Interval = 0;
    std::int64_t Due = 0;
    std::function<void()> Tick;
  };
  std::map<TimerId, Timer> timers_;
  std::int64_t now_ = 0;
  TimerId next_ = 1;
};

// The screen the windows lay themselves out on.
struct ScreenSize {
  int WidthPixels = 1920;
  int HeightPixels = 1080;
  int TwipsPerPixelX = 15;
  int TwipsPerPixelY = 15;
};

class ScreenMeasures {
 public:
  virtual ~ScreenMeasures() = default;
  virtual ScreenSize Primary() = 0;
  // The second screen: its top-left corner on the desktop and its size, in pixels; none when
  // the desktop has one screen (as headless).
  struct Place {
    int LeftPixels = 0;
    int TopPixels = 0;
    int WidthPixels = 0;
    int HeightPixels = 0;
  };
  virtual std::optional<Place> Second() { return std::nullopt; }
};

class FixedScreen final : public ScreenMeasures {
 public:
  ScreenSize Primary() override { return Size; }
  ScreenSize Size;
  std::optional<Place> Second() override { return SecondScreen; }
  std::optional<Place> SecondScreen;  // tests give a second screen here
};

// Picture files: whether a file is a picture the program can show. A missing file, an
// unreadable one and a Windows metafile all count as missing. Probing never creates a file.
class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  virtual bool CanShow(const std::string& path) = 0;
};

// Counts any existing regular file that is not a metafile as a picture: tests write small
// files and need no picture decoder.
class FilePictureFiles final : public PictureFiles {
 public:
  bool CanShow(const std::string& path) override;
};

// The drives a drive list offers: the file systems mounted on the machine that a person can
// read, as their root folders ("/" first), removable media among them.
class MountedDrives {
 public:
  virtual ~MountedDrives() = default;
  virtual std::vector<std::string> Roots() = 0;
};

// A fixed list of drives (the root alone unless told otherwise), for headless runs and tests.
class FixedDrives final : public MountedDrives {
 public:
  std::vector<std::string> Roots() override { return List; }
  std::vector<std::string> List{"/"};
};

// The shell's open verb: a document or web page opened with the desktop's own program. The
// result is the shell's return value (above 32 when it worked).
class ShellOpen {
 public:
  virtual ~ShellOpen() = default;
  virtual long Open(const std::string& target) = 0;
  // This machine's own network address, as shown when a page cannot be opened.
  virtual std::string LocalAddress() { return "127.0.0.1"; }
};

// Records what would have been opened; never starts a program.
class RecordingShellOpen final : public ShellOpen {
 public:
  long Open(const std::string& target) override {
    Opened.push_back(target);
    return Result;
  }
  std::vector<std::string> Opened;
  long Result = 42;
};

}  // namespace tf
