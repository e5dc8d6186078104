// Every window the main window opens, by its name. To hang a new window on the main window,
// register its FormId here with a function that makes the window's form model and skin and
// shows it; the menu items and buttons that open it become usable at once.

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "app/KeptWindow.h"
#include "app/Program.h"
#include "mainwindow/KeyLegend.h"
#include "rosterwindow/UsageReportGrid.h"
#include "ui/analysis/PlayBoardWindow.h"
#include "ui/analysis/ScoutingWindow.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ModalCloser.h"
#include "ui/draft/DraftWindows.h"
#include "ui/exchange/CoachWindows.h"
#include "ui/exchange/ExchangeWindows.h"
#include "ui/game/FlexLineupsDialog.h"
#include "ui/game/GameExtraDialogs.h"
#include "ui/gameplan/CoachWindows.h"
#include "ui/game/GameWindowHost.h"
#include "ui/lineups/LineupWindows.h"
#include "ui/mainwindow/LeagueFolderWindows.h"
#include "ui/mainwindow/SmallWindows.h"
#include "ui/roster/EditPlayerNamesWindow.h"
#include "ui/roster/EditPlayerYearWindow.h"
#include "ui/roster/ImportPlayerWindow.h"
#include "ui/roster/RosterWindow.h"
#include "ui/season/GameLaunchWindows.h"
#include "ui/season/GamePreviewDialog.h"
#include "ui/season/PlayoffPictureDialog.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/season/SeasonWindows.h"
#include "ui/settings/SettingsDialog.h"
#include "ui/teamadmin/TeamAdminWindows.h"
#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/films/GameFilms.h"
#include "game/settings/GamePreferences.h"
#include "game/settings/HighlightSettings.h"
#include "game/settings/RulesMenu.h"

namespace tf {
namespace {

// The roster window's player importer (FbImportPlayer) and flexible lineups (FbFlexLineups),
// and the game window's player usage report over the roster window's usage grid.
std::function<void(int)> ImportPlayerOpener(World& w, QWidget* mainWindow);
void RegisterRosterExtras(World& w, GameWindowHost& gameWindow, QWidget* mainWindow);

// A window loaded at its first showing and only hidden afterwards (KeptWindow.h): its page and
// controls stay as they were until the next showing, unless the title bar unloaded it.
// `prepare` runs once on each newly made form, before its load; `beforeShow` before each
// showing's activation.
template <typename Form, typename Dialog>
void RegisterKeptForm(WindowRegistry& windows, FormId id, QWidget* mainWindow,
                      std::function<void(Form&, World&)> prepare = {}, std::function<void(World&)> beforeShow = {}) {
  RegisterKeptWindow<Form, Dialog>(
      windows, id, mainWindow,
      [prepare](World& world) {
        auto form = std::make_unique<Form>(world);
        if (prepare) prepare(*form, world);
        return form;
      },
      {}, std::move(beforeShow));
}

// A window whose form loads and activates, shown modally by its skin (which answers errors
// through the prompter).
template <typename Form, typename Dialog>
void OpenModal(WindowRegistry& windows, FormId id, QWidget* mainWindow) {
  windows.Register(id, [mainWindow, id](World& world) {
    Form form(world);
    form.Form_Load();
    form.Form_Activate();
    Dialog dialog(form, *world.services.Prompt, mainWindow);
    const ActivateOnReturn again(world.services.Windows, id, dialog, [&form] { form.Form_Activate(); });
    dialog.exec();
  });
}

// A window shown outside the registry over a window of the registry: the window under it
// activates again once it has closed, as after a window of the registry.
template <typename... Args>
std::function<void(Args...)> ThenActivateAgain(World& w, std::function<void(Args...)> show) {
  if (!show) return show;
  return [&w, show](Args... args) {
    show(args...);
    w.services.Windows.ModalChildClosed();
  };
}

// A launcher's window opened by a procedure rather than through the registry: the main
// window activates again once it has closed, as after any window it opens.
void AfterLauncherWindow(World& w) {
  WindowRegistry& windows = w.services.Windows;
  if (windows.ModalDepth() == 0 && windows.AfterModal) windows.AfterModal();
}

// The scenario form (SCENARIOFORM), loaded at its first showing and only hidden afterwards.
std::function<void()> ScenarioOpener(World& w, QWidget* mainWindow) {
  auto kept = std::make_shared<KeptForm<ScenarioForm>>();
  return [&w, mainWindow, kept] {
    const std::shared_ptr<ScenarioForm> shown = kept->Show(w);
    ScenarioForm& form = *shown;
    form.Form_Activate();
    ScenarioDialog dialog(form, *w.services.Prompt, mainWindow);
    dialog.exec();
  };
}

}  // namespace

void RegisterProgramWindows(World& w, QWidget* mainWindow, const ProgramVersion& version) {
  WindowRegistry& windows = w.services.Windows;

  windows.Register(FormId::FBabout, [mainWindow, version](World& world) {
    AboutBoxForm form(world, version);
    form.Form_Load();
    form.Form_Activate();
    AboutDialog dialog(form, mainWindow);
    dialog.exec();
  });

  windows.Register(FormId::FbAboutKEY, [mainWindow](World& world) {
    KeyLegendForm form(world);
    form.Form_Load();
    KeyLegendDialog dialog(form, mainWindow);
    dialog.exec();
  });

  // The player editors the main window opens: Edit Year For All Players.
  RegisterKeptForm<EditPlayerYearForm, EditPlayerYearDialog>(windows, FormId::FbEditPlayerYear, mainWindow);

  // League building: the new draft league (FbCreateNewDraftLeague).
  OpenModal<NewDraftLeagueForm, NewDraftLeagueDialog>(windows, FormId::FbCreateNewDraftLeague, mainWindow);

  // League building with fictional players: the league options (FbFiction) and the
  // fictional-player window (FbCreateFictionalPlayer), opened from the Utilities menu.
  OpenModal<LeagueOptionsForm, LeagueOptionsDialog>(windows, FormId::FbFiction, mainWindow);
  windows.Register(FormId::FbCreateFictionalPlayer, [mainWindow](World& world) {
    UseMenuFictionSlot(world);
    FictionalPlayerForm form(world, ProgramFiction());
    form.Form_Load();
    auto activate = [&form, &world] { form.Form_Activate(world.services.Windows.IsShowing(FormId::ROSTERFORM)); };
    activate();
    FictionalPlayerDialog dialog(form, *world.services.Prompt, mainWindow);
    const ActivateOnReturn again(world.services.Windows, FormId::FbCreateFictionalPlayer, dialog, activate);
    dialog.exec();
  });

  // The scouting reports: one team's (FBScout) and the whole league's.
  RegisterKeptForm<TeamScoutingReportForm, ScoutingReportDialog>(windows, FormId::FBScout, mainWindow);
  RegisterKeptForm<LeagueScoutingReportForm, ScoutingReportDialog>(windows, FormId::FBLeagueScoutingReport,
                                                                   mainWindow);
  // The play analysis board, loaded once and only hidden afterwards.
  RegisterKeptForm<PlayBoardForm, PlayBoardDialog>(windows, FormId::FbGameBoard2013, mainWindow);

  // The preferences window and pre-game dialog (GAMESETUP) and the league rules (RULESMENU).
  RegisterKeptForm<GameSetupForm, GameSetupDialog>(windows, FormId::GAMESETUP, mainWindow,
                                                   [mainWindow](GameSetupForm& form, World& world) {
                                                     form.ShowScenario = ScenarioOpener(world, mainWindow);
                                                   });
  RegisterKeptForm<RulesMenuForm, RulesMenuDialog>(windows, FormId::RULESMENU, mainWindow);
  // The highlight settings (FbHighlightSettings), opened from the preferences.
  windows.Register(FormId::FbHighlightSettings, [mainWindow](World& world) {
    HighlightSettingsForm form(world);
    form.Form_Load();
    SettingsDialog dialog(form, *world.services.Prompt, mainWindow);
    dialog.exec();
  });

  // League folders and league archives: SETUPFORM, BLANKLEAGUE, FBZIPLEAGUEFILES (kept, so its
  // boxes of files to include stay as the person left them), FBInstallSeasonFromZip.
  OpenModal<LeagueFolderForm, LeagueFolderDialog>(windows, FormId::SETUPFORM, mainWindow);
  OpenModal<BlankLeagueForm, BlankLeagueDialog>(windows, FormId::BLANKLEAGUE, mainWindow);
  RegisterKeptForm<ZipLeagueFilesForm, ZipLeagueFilesDialog>(windows, FormId::FBZIPLEAGUEFILES, mainWindow);
  OpenModal<SeasonInstallForm, SeasonInstallDialog>(windows, FormId::FBInstallSeasonFromZip, mainWindow);
  // Coach files: EXPORTCOACHESFORM and IMPORTCOACHESFORM.
  RegisterCoachFileWindows(windows, mainWindow);
  RegisterInternetWindows(w, mainWindow, version);

  // Game-day windows: the Scheduled Games window (AUTOPLAYSKED) with its weekday choice, the
  // playoff picture (FbPlayoffPicture).
  windows.Register(FormId::AUTOPLAYSKED, [mainWindow](World& world) {
    ScheduledGamesForm form(world);
    ScheduledGamesWeek week(form);
    form.Display = &week;
    form.GameScreenAvailable = world.services.Windows.Has(FormId::GAMEFORM);
    ScheduledGamesWindow window(form, week, world, mainWindow);
    RunEvent(*world.services.Prompt, [&form] { form.LaunchAutoplay(); });
    if (!form.Visible) return;
    window.Refresh();
    window.exec();
  });

  windows.Register(FormId::FbPlayoffPicture, [mainWindow](World& world) {
    PlayoffPictureForm form(world);
    RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); });
    PlayoffPictureDialog dialog(form, mainWindow);
    dialog.exec();
  });

  // The roster window (ROSTERFORM): loaded once, hidden between showings.
  // Its coaching windows: the game plan (DEDizav2007), the quick defences
  // (FbCustomQuickDefense) and the coach password change (PASSWORDCHANGE); and the player
  // importer. Each of them, shown outside the registry, gives the window its activation back
  // as it closes.
  RegisterKeptForm<RosterForm, RosterDialog>(
      windows, FormId::ROSTERFORM, mainWindow, [mainWindow](RosterForm& form, World& world) {
        ConnectCoachWindows(form, world, mainWindow);
        form.ShowImportPlayer = ImportPlayerOpener(world, mainWindow);
        // The coach file's folder choice and the names editor.
        auto over = [mainWindow] {
          QWidget* modal = QApplication::activeModalWidget();
          return modal != nullptr ? modal : mainWindow;
        };
        form.ShowExportOneCoach = ExportOneCoachOpener(world, over);
        form.ShowEditPlayerNames = EditPlayerNamesOpener(world, over);
        form.ShowGamePlan = ThenActivateAgain(world, form.ShowGamePlan);
        form.ShowQuickDefense = ThenActivateAgain(world, form.ShowQuickDefense);
        form.ShowPasswordChange = ThenActivateAgain(world, form.ShowPasswordChange);
        form.ShowImportPlayer = ThenActivateAgain(world, form.ShowImportPlayer);
        form.ShowExportOneCoach = ThenActivateAgain(world, form.ShowExportOneCoach);
        form.ShowEditPlayerNames = ThenActivateAgain(world, form.ShowEditPlayerNames);
      });
  // The roster window's lineup windows: FBLineup, FBScheduledGamesOff, USAGEFORM,
  // FbStartingQuarterbacks, FBMoveMultiplePlayers, and the coach password check PASSWORDCHECK.
  RegisterRosterLineupWindows(windows, mainWindow);

  // The league and team administration windows, each hidden rather than unloaded.
  RegisterKeptForm<TeamInformationForm, TeamInformationDialog>(windows, FormId::FbModifyTeamInformation, mainWindow);
  RegisterKeptForm<TeamGraphicsForm, TeamGraphicsDialog>(windows, FormId::FbModifyTeamLogos, mainWindow);
  RegisterKeptForm<LeagueNotebookForm, LeagueNotebookDialog>(windows, FormId::FBLEAGUENOTEBOOK, mainWindow);
  RegisterKeptForm<PlayerPhotosForm, PlayerPhotosDialog>(windows, FormId::FBPHOTOS, mainWindow);

  // Game launchers: the Play menu's exhibition, unscheduled league and scenario games through
  // the team choice (FbGameTeams), and the upcoming games' launch through their preview
  // (FbUpcomingGamePreview).
  auto chooseTeams = [mainWindow](World& world, LaunchKind kind) {
    SetLaunchMode(world, kind);
    ShowTeamChoice(world, mainWindow);
    AfterLauncherWindow(world);
  };
  windows.Register(ProcId::ExhibitionLauncher,
                   [chooseTeams](World& world, const std::string&) { chooseTeams(world, LaunchKind::Exhibition); });
  windows.Register(ProcId::UnscheduledLeagueGame, [chooseTeams](World& world, const std::string&) {
    chooseTeams(world, LaunchKind::UnscheduledLeague);
  });
  windows.Register(ProcId::ScenarioLauncher,
                   [chooseTeams](World& world, const std::string&) { chooseTeams(world, LaunchKind::Scenario); });
  windows.Register(ProcId::StartUpcomingGame, [mainWindow](World& world, const std::string& game) {
    auto preview = [&world, mainWindow] {
      UpcomingGamePreviewForm form(world);
      form.Form_Load();
      form.Form_Activate();
      if (!form.Visible) return false;
      UpcomingPreviewDialog dialog(form, mainWindow);
      dialog.exec();
      return form.PlayNowChosen == 1;
    };
    RunEvent(*world.services.Prompt, [&] { LaunchUpcomingGame(world, std::atol(game.c_str()), preview); });
    AfterLauncherWindow(world);
  });

  // The schedule window (SCHEDULEMENU), kept for the program's run, with the weekday choice
  // its Day column opens, and the playoff bracket window (FBPLAYOFFS).
  auto schedule = std::make_shared<KeptForm<ScheduleMenuForm>>();
  windows.Register(FormId::SCHEDULEMENU, [mainWindow, schedule](World& world) {
    const std::shared_ptr<ScheduleMenuForm> shown = schedule->Show(world);
    ScheduleMenuForm& form = *shown;
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    form.Visible = true;
    auto weekday = [&world, mainWindow] {
      WeekdayChoiceForm choice(world);
      choice.Form_Activate();
      WeekdayChoiceDialog dialog(choice, *world.services.Prompt, mainWindow);
      dialog.exec();
    };
    ScheduleMenuDialog dialog(form, *world.services.Prompt, weekday, mainWindow);
    const ActivateOnReturn again(world.services.Windows, FormId::SCHEDULEMENU, dialog, [&form] { form.Form_Activate(); });
    dialog.exec();
  });
  windows.Register(FormId::FBPLAYOFFS, [mainWindow](World& world) {
    PlayoffBracketForm form(world);
    if (!RunEvent(*world.services.Prompt, [&form] {
          form.Form_Load();
          form.Form_Activate();
        }))
      return;
    PlayoffBracketDialog dialog(form, *world.services.Prompt, mainWindow);
    const ActivateOnReturn again(world.services.Windows, FormId::FBPLAYOFFS, dialog, [&form] { form.Form_Activate(); });
    dialog.exec();
  });

  // The big-game chart (BIGGAMEFORM) from the main window's menu, the ten-minute ticker
  // (FBTicker2011) from the game window's menu, and the box picture (FbBox2013), which
  // nothing opens.
  RegisterKeptForm<BigGameChartForm, BigGameChartDialog>(windows, FormId::BIGGAMEFORM, mainWindow);
  // The ticker shows the week's snapshots as the league's file holds them now: the game's own
  // ticker writer leaves only its newest snapshot in memory.
  RegisterKeptForm<TickerWindowForm, TickerDialog>(windows, FormId::FBTicker2011, mainWindow, {}, LoadTickerSnapshots);
  // The box picture lays its title out with the skin's measure of the text, so its skin is
  // made before the activation.
  auto box = std::make_shared<KeptForm<BoxPictureForm>>();
  windows.Register(FormId::FbBox2013, [mainWindow, box](World& world) {
    const std::shared_ptr<BoxPictureForm> shown = box->Show(world);
    if (shown == nullptr) return;
    BoxPictureForm& form = *shown;
    BoxPictureDialog dialog(form, *world.services.Prompt, mainWindow);
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    dialog.Refresh();
    dialog.exec();
  });

  // The game window (GAMEFORM): modeless; the engine draws on it through the program's game
  // screen, and showing the game screen opens it.
  auto* gameWindow = new GameWindowHost(w, mainWindow);
  w.services.View = &gameWindow->View();
  windows.Register(FormId::GAMEFORM, [gameWindow](World&) { gameWindow->Open(); }, false);

  // The player importer, flexible lineups and the in-game usage report.
  RegisterRosterExtras(w, *gameWindow, mainWindow);
  // The game-over dialog, the game films and the resume command.
  RegisterGameExitWindows(w, mainWindow);
  RegisterPlayerWindows(w, mainWindow);
  RegisterPlayerCardWindows(w, mainWindow);
  RegisterTeamAdminWindows(w, mainWindow);
  RegisterDataExchangeWindows(w, mainWindow);
  RegisterWorkbenchWindows(w, mainWindow);
  RegisterDraftWindows(w, mainWindow);
  // The leader boards, the awards, the team reports and the team comparison.
  RegisterLeaderWindows(w, mainWindow);
  RegisterHistoryWindows(w, mainWindow);
  RegisterGameMenuWindows(w, mainWindow);
  RegisterSeasonCommandWindows(w, mainWindow);
  RegisterNarrationWindows(w, mainWindow);

  // The game preview (FbPreGame), shown by the game screen before a game's first snap.
  gameWindow->View().ShowGamePreview = [mainWindow](World& world) {
    GamePreviewForm form(world);
    form.Form_Load();
    form.Form_Activate();
    GamePreviewDialog dialog(form, *world.services.Prompt, mainWindow);
    dialog.exec();
  };
}

namespace {

// ---- The roster window's player importer and flexible lineups, the in-game usage report ----

std::function<void(int)> ImportPlayerOpener(World& w, QWidget* mainWindow) {
  return [&w, mainWindow](int openRosterSlots) {
    World& world = w;
    ImportPlayerForm form(world, world.scratch.TeamNumber, openRosterSlots);
    form.Form_Load();
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    ImportPlayerDialog dialog(form, *world.services.Prompt, mainWindow);
    dialog.exec();
  };
}

void RegisterRosterExtras(World& w, GameWindowHost& gameWindow, QWidget* mainWindow) {
  w.services.Windows.Register(FormId::FbFlexLineups, [mainWindow](World& world) {
    FlexLineupsForm form(world, world.scratch.TeamNumber);
    form.Form_Load();
    form.Form_Activate();
    FlexLineupsDialog dialog(form, *world.services.Prompt, mainWindow);
    dialog.exec();
  });
  gameWindow.View().RosterUsageGrid = [](World& world) { return RosterUsageReportGrid(world); };
}

}  // namespace

// League folders: the main window's recent-league switch and the clearing of the recent list,
// each followed by the main window's reload; and the reload alone, asked by a window over the
// main window that has changed the league.
void RegisterLeagueFolderProcs(World& w, MainMenuForm& form) {
  WindowRegistry& windows = w.services.Windows;
  windows.Register(ProcId::RecentLeagueSwitch,
                   [&form](World&, const std::string& shown) { form.SwitchRecentLeague(shown); });
  windows.Register(ProcId::ClearRecentSeasons, [&form](World& world, const std::string&) {
    ClearRecentSeasons(world);
    form.SetNews();
  });
  windows.Register(ProcId::MainWindowNews, [&form](World&, const std::string&) {
    form.SetNews();
    if (form.View != nullptr) form.View->Refresh();
  });
}

namespace {

// The registered window a viewer command opens (the viewer mails and tells the box score's
// information itself).
std::optional<FormId> LinkedForm(ReportViewerLinks::Window window) {
  switch (window) {
    case ReportViewerLinks::Window::GamePreferences:
      return FormId::GAMESETUP;
    case ReportViewerLinks::Window::KeyLegend:
      return FormId::FbAboutKEY;
    case ReportViewerLinks::Window::GameFilm:
      return FormId::FBFILM;
    case ReportViewerLinks::Window::ReportHeader:
      return FormId::FBREPORTHEADER;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool ProgramReportLinks::Available(Window window) const {
  const std::optional<FormId> form = LinkedForm(window);
  return form && windows_.Has(*form);
}

void ProgramReportLinks::Show(World& w, Window window) {
  // The film is loaded from the box score's name before its viewer opens.
  if (window == Window::GameFilm) {
    ShowBoxScoreFilm(w);
    return;
  }
  if (const std::optional<FormId> form = LinkedForm(window)) w.services.Windows.Open(w, *form);
}

ProgramVersion BuildVersion() {
  // __DATE__ reads "Mmm dd yyyy".
  static constexpr const char* kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const std::string date = __DATE__;
  ProgramVersion v;
  v.Minor = static_cast<int>(std::string(kMonths).find(date.substr(0, 3)) / 3) + 1;
  v.Revision = std::stoi(date.substr(4, 2));
  v.Major = std::stoi(date.substr(7, 4));
  return v;
}

}  // namespace tf
