// The game drives.
//
// The coach drive (--self-test-coach <folder>): an unscheduled league game from the Play menu,
// the visitors a person's side and the home team the computer's, chosen in the team choice and
// pre-game windows; the person answers the coin toss window, calls a play through the
// offensive panel (a play label, then a row of its list), punts on the next snap (answering
// "Punt? Are you sure?" Yes) and calls the defence through the defensive panel; each panel and
// dialog is pictured, and the highlight box on the information tab's first page. Then the
// person leaves the game with the window's close box, answering Yes to keep it, and opens
// Play > Resume Game, whose list of saved games is pictured.
//
// The watch drive (--self-test-watch <folder>): the preferences set for the video chalkboard
// at its fastest and the second monitor, the league rules for the ten-minute ticker; the
// week's games played at once from Scheduled Games, and a film of one opened from Reports >
// Games > Game Films and played a few plays in the viewer; then the first upcoming game of the
// main window's list, double-clicked, watched between two computer coaches: a pass play
// pictured in flight, the second-monitor window, and the ticker from the game window's Reports
// menu; the watcher pauses the game and leaves it with the close box.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <cstdio>
#include <memory>
#include <set>

#include "app/SelfTestDrive.h"
#include "app/SelfTestDrives.h"
#include "game/gamescreen/window/GameForm.h"
#include "model/World.h"
#include "ui/game/AudibleDialogSkin.h"
#include "ui/game/DefensePanelWidget.h"
#include "ui/game/DualMonitorWindow.h"
#include "ui/game/GameExitDialogs.h"
#include "ui/game/GameExtraDialogs.h"
#include "ui/game/GameWindow.h"
#include "ui/game/InGameDialogSkins.h"
#include "ui/game/InfoTabsSkin.h"
#include "ui/game/OffensivePanelWidget.h"
#include "ui/game/QuickSubDialog.h"
#include "ui/game/TimeoutDialogs.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/season/GameLaunchWindows.h"
#include "ui/season/GamePreviewDialog.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/settings/SettingsDialog.h"

namespace tf {

namespace {

template <typename T>
T* ModalOf() {
  return qobject_cast<T*>(QApplication::activeModalWidget());
}

// A settings window's widget by its control's name, on its page (the page's tab clicked first).
template <typename W>
W* SettingOnItsPage(SettingsDialog& dialog, const std::string& name) {
  QTabBar* tabs = dialog.Tabs();
  for (int page = 0; page < tabs->count(); ++page) {
    auto* widget = qobject_cast<W*>(dialog.Widget(name));
    if (widget != nullptr && widget->isVisible()) return widget;
    SelfTestDrive::ClickAt(tabs, tabs->tabRect(page).center());
  }
  auto* widget = qobject_cast<W*>(dialog.Widget(name));
  return widget != nullptr && widget->isVisible() ? widget : nullptr;
}

void CheckSetting(SettingsDialog& dialog, const std::string& name, bool on) {
  auto* box = SettingOnItsPage<QCheckBox>(dialog, name);
  std::printf("setting %s: %s\n", name.c_str(), box == nullptr ? "not shown" : on ? "on" : "off");
  if (box != nullptr && box->isChecked() != on) SelfTestDrive::ClickAt(box, QPoint(8, box->height() / 2));
}

void ChooseSetting(SettingsDialog& dialog, const std::string& name) {
  auto* option = SettingOnItsPage<QRadioButton>(dialog, name);
  std::printf("setting %s: %s\n", name.c_str(), option == nullptr ? "not shown" : "chosen");
  if (option != nullptr && !option->isChecked()) SelfTestDrive::ClickAt(option, QPoint(8, option->height() / 2));
}

void ChooseSettingRow(SettingsDialog& dialog, const std::string& name, int row) {
  auto* list = SettingOnItsPage<QComboBox>(dialog, name);
  std::printf("setting %s: %s\n", name.c_str(), list == nullptr ? "not shown" : list->itemText(row).toStdString().c_str());
  if (list == nullptr) return;
  list->setCurrentIndex(row);
  Q_EMIT list->activated(row);
}

void ClickOk(SettingsDialog& dialog) {
  if (auto* ok = qobject_cast<QPushButton*>(dialog.Widget("Command2"))) SelfTestDrive::Click(ok);
}

// The game's dialogs, answered as a person does; each kind pictured the first time it shows.
// True when one was answered.
bool AnswerGameDialog(SelfTestDrive& drive, std::set<std::string>& pictured) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible() || qobject_cast<QMessageBox*>(modal) != nullptr) return false;
  std::string kind = modal->metaObject()->className();
  if (kind.rfind("tf::", 0) == 0) kind.erase(0, 4);
  QPushButton* answer = nullptr;
  if (auto* toss = qobject_cast<CoinTossDialog*>(modal)) {
    for (QPushButton* b : {toss->Receive(), toss->Continue(), toss->Kick()})
      if (answer == nullptr && b->isVisible() && b->isEnabled()) answer = b;
  } else if (auto* half = qobject_cast<SecondHalfDialog*>(modal)) {
    answer = half->Receive()->isVisible() ? half->Receive() : half->Kick();
  } else if (auto* referee = qobject_cast<RefereeDialog*>(modal)) {
    answer = referee->Accept();
  } else if (auto* challenge = qobject_cast<ReplayChallengeDialog*>(modal)) {
    answer = challenge->Cancel();
  } else if (auto* star = qobject_cast<StarPlayerDialog*>(modal)) {
    answer = star->Ok();
  } else if (auto* warning = qobject_cast<PoorChoiceDialog*>(modal)) {
    answer = warning->Yes();
  } else if (auto* timeouts = qobject_cast<TimeoutOptionsDialog*>(modal)) {
    answer = timeouts->CancelButton();
  } else if (auto* question = qobject_cast<DefenseTimeoutQuestionDialog*>(modal)) {
    answer = question->NoButton();
  } else if (auto* audible = qobject_cast<AudibleDialog*>(modal)) {
    answer = audible->ContinueButton();
  } else if (auto* preview = qobject_cast<GamePreviewDialog*>(modal)) {
    answer = preview->PlayButton();
  } else {
    return false;
  }
  if (answer == nullptr) return false;
  if (pictured.insert(kind).second) drive.Picture(*modal, "Dialog-" + kind);
  std::printf("dialog %s: %s\n", kind.c_str(), answer->text().toStdString().c_str());
  std::fflush(stdout);
  drive.Post([answer] { SelfTestDrive::Click(answer); });
  return true;
}

GameWindow* ShownGameWindow() { return SelfTestDrive::Showing<GameWindow>(); }

// The special-teams button with this caption, when shown; without a caption, the first shown
// one other than the timeout.
QPushButton* SpecialButton(GameWindow& window, const QString& caption) {
  for (int i = 1; i <= 7; ++i) {
    QPushButton* b = window.SpecialButton(i);
    if (b == nullptr || !b->isVisible() || !b->isEnabled() || b->text().isEmpty()) continue;
    if (caption.isEmpty() ? b->text() != QStringLiteral("Timeout") : b->text() == caption) return b;
  }
  return nullptr;
}

// The team choice: the first team of the visitors' list and the second of the home list, Play.
void ChooseTeams(SelfTestDrive& drive) {
  drive.Shown<TeamChoiceDialog>("TeamChoice", [&drive](TeamChoiceDialog& choice) {
    for (int side = 1; side <= 2; ++side) {
      QListWidget* list = choice.TeamList(side);
      const int row = side == 1 ? 0 : 1;
      if (list->count() <= row) continue;
      std::printf("team %d: %s\n", side, list->item(row)->text().toStdString().c_str());
      SelfTestDrive::ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
    }
    drive.Picture(choice, "TeamChoice-chosen");
    SelfTestDrive::Click(choice.PlayButton());
  });
}

// Leaves the game with the game window's close box (its picture kept as `picture`), answering
// "End The Game In Progress?" Yes so the game is kept for Play > Resume Game.
void LeaveGameWithCloseBox(SelfTestDrive& drive, const std::string& picture) {
  drive.Then("the game window's close box", [] { return ShownGameWindow() != nullptr; }, [&drive, picture] {
    GameWindow* window = ShownGameWindow();
    drive.Picture(*window, picture);
    SelfTestDrive::CloseBox(*window);
  });
  drive.Then("End The Game In Progress? Yes",
             [] {
               auto* box = ModalOf<QMessageBox>();
               return box != nullptr && box->windowTitle() == QStringLiteral("End The Game In Progress?");
             },
             [&drive] {
               auto* box = ModalOf<QMessageBox>();
               drive.Picture(*box, "EndGameQuestion");
               if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
             });
}

// ---- The coach drive ----

struct PersonSideState {
  std::set<std::string> Pictured;
  int Moves = 0;
  int Calls = 0;
  bool Punted = false;
  bool PuntListOpen = false;
  bool OffencePictured = false;
  bool DefencePictured = false;
  bool Defended = false;
  bool HighlightPictured = false;
};

// One move of the person's side, read from the window's panels; false when nothing waits.
bool CoachMove(SelfTestDrive& drive, GameWindow& window, PersonSideState& s) {
  GameForm& form = window.Form();
  World& w = drive.Game();
  OffensivePanelWidget* offence = window.OffensePanel();
  if (form.OffenseFrame.Visible && offence->isVisible()) {
    const OffensivePanelForm& o = form.Offense;
    if (s.PuntListOpen && o.PlayListBox.Visible) {
      drive.Picture(window, "GameWindow-offence-punt-list");
      s.PuntListOpen = false;
      s.Punted = true;
      std::printf("person: the punt list's first row\n");
      drive.Post([offence] { SelfTestDrive::ClickAt(offence, offence->RowRect(0).center()); });
      return true;
    }
    if (s.Calls >= 1 && !s.Punted && w.game.GameSituation == "OFFENSE") {
      std::printf("person: punt\n");
      s.PuntListOpen = true;
      drive.Post([offence, &form] { SelfTestDrive::ClickAt(offence, offence->ControlRect(form.Offense.PuntCommand).center()); });
      return true;
    }
    // A play: the eleventh play label, then the second row of its list.
    constexpr int kPlayLabel = 11;
    constexpr int kPlayRow = 1;
    std::printf("person: play label %d\n", kPlayLabel);
    ++s.Calls;
    drive.Post([&drive, &window, offence, &form, &s] {
      SelfTestDrive::ClickAt(offence, offence->PlayLabelRect(kPlayLabel).center());
      window.Sync();
      if (!form.Offense.PlayListBox.Visible) return;
      if (!s.OffencePictured) drive.Picture(window, "GameWindow-offence-panel");
      s.OffencePictured = true;
      std::printf("person: play row %d\n", kPlayRow);
      SelfTestDrive::ClickAt(offence, offence->RowRect(kPlayRow).center());
    });
    return true;
  }
  if (form.DefenseFrame.Visible && window.DefensePanelSkin()->isVisible()) {
    if (!s.DefencePictured) drive.Picture(window, "GameWindow-defence-panel");
    s.DefencePictured = true;
    s.Defended = true;
    constexpr int kDefenceCall = 2;
    std::printf("person: defence call %d\n", kDefenceCall);
    QPushButton* call = window.DefensePanelSkin()->CallLabel(kDefenceCall);
    drive.Post([call] { SelfTestDrive::Click(call); });
    return true;
  }
  if (form.SpecialTeamsFrame.Visible) {
    QPushButton* button = SpecialButton(window, QStringLiteral("Ready!"));
    if (button == nullptr) button = SpecialButton(window, {});
    if (button == nullptr) return false;
    std::printf("person: %s\n", button->text().toStdString().c_str());
    drive.Post([button] { SelfTestDrive::Click(button); });
    return true;
  }
  return false;
}

}  // namespace

void AddCoachDrive(SelfTestDrive& drive) {
  auto state = std::make_shared<PersonSideState>();
  drive.Then("menu Play > Unscheduled League Game", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("League"); });
  ChooseTeams(drive);
  // The pre-game window: the visitors a person's, the home team the computer's; no play clock,
  // plays called with single clicks.
  drive.Shown<GameSetupDialog>("PreGame", [&drive](GameSetupDialog& setup) {
    ChooseSetting(setup, "VISITORHUMAN");
    ChooseSetting(setup, "HOMECOMPUTER");
    CheckSetting(setup, "PlayClockCheck", false);
    // No video chalkboard: the computer's plays between the person's calls go by quickly.
    CheckSetting(setup, "VideoChalkboardHorizontalCheck", false);
    ChooseSettingRow(setup, "DisplayOffensePlayBox", 0);
    ChooseSettingRow(setup, "SelectOffensivePlayList", 0);
    ChooseSettingRow(setup, "SelectDefensivePlayList", 0);
    SelfTestDrive::ClickAt(setup.Tabs(), setup.Tabs()->tabRect(0).center());
    drive.Picture(setup, "PreGame-chosen");
    ClickOk(setup);
  });
  drive.Until(
      "a person's side: a play, a punt and a defence",
      [&drive, state] {
        if (AnswerGameDialog(drive, state->Pictured)) return false;
        // The game's questions about the person's own calls ("Punt? Are you sure?"): Yes.
        if (auto* box = ModalOf<QMessageBox>(); box != nullptr && box->isVisible()) {
          if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
            std::printf("message: %s | %s: Yes\n", box->windowTitle().toStdString().c_str(), box->text().toStdString().c_str());
            drive.Post([yes] { yes->click(); });
            return false;
          }
        }
        GameWindow* window = ShownGameWindow();
        if (window == nullptr || drive.Busy() || window->Form().PlayRunning() || !SelfTestDrive::NoModal()) return false;
        World& w = drive.Game();
        const bool done = state->OffencePictured && state->Defended && (state->HighlightPictured || state->Moves >= 12) &&
                          w.game.GameSituation.rfind("EXTRAPOINT", 0) != 0;
        if (done) return true;
        window->Sync();
        if (state->Moves == 0) {
          drive.Picture(*window, "GameWindow-coached-start");
          // The information tab's first page, where the highlight box shows between plays.
          QTabBar* bar = window->InfoTabs()->tabBar();
          SelfTestDrive::ClickAt(bar, bar->tabRect(0).center());
        }
        const Control& box = window->Form().Highlight.HighlightLabel2011;
        if (!state->HighlightPictured && box.Visible && !box.Caption.empty() && state->Moves >= 3) {
          std::printf("highlight box: %s\n", box.Caption.c_str());
          drive.Picture(*window, "GameWindow-highlight-box");
          state->HighlightPictured = true;
        }
        if (CoachMove(drive, *window, *state)) ++state->Moves;
        return false;
      },
      // Who receives the kickoff decides how long the person waits for his offence (the game
      // is seeded from the clock): up to a minute and a half on a quiet machine.
      360000);
  LeaveGameWithCloseBox(drive, "GameWindow-coached");
  // The menus come back once the main window has activated again after the game.
  drive.Then("menu Play > Resume Game",
             [&drive] {
               QAction* resume = drive.Window().MenuAction("RESUMEmenu");
               return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr && resume != nullptr && resume->isEnabled();
             },
             [&drive] { drive.TriggerMainMenu("RESUMEmenu"); });
  drive.Shown<ResumeChoicesDialog>("ResumeChoices", [](ResumeChoicesDialog& list) {
    std::printf("saved games: %d\n", list.Games()->count());
    for (int i = 0; i < list.Games()->count(); ++i) std::printf("  saved game: %s\n", list.Games()->item(i)->text().toStdString().c_str());
    std::fflush(stdout);
    SelfTestDrive::CloseBox(list);
  });
  drive.Then("back at the main window", [] { return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr; }, {});
}

// ---- The watch drive ----

namespace {

struct WatchedGameState {
  std::set<std::string> Pictured;
  bool Hooked = false;
  int PassSteps = 0;
  bool PassPictured = false;
  bool DualPictured = false;
  bool TickerAsked = false;
  int Started = 0;
  bool Paused = false;
  double NextReport = 0;
  bool Continued = false;
};

// Pictures a pass in flight from the field's own repaint call, as the animation draws it.
void HookPassPicture(SelfTestDrive& drive, GameWindow& window, WatchedGameState& s) {
  GameForm& form = window.Form();
  const std::function<void()> paintField = form.FieldChanged;
  form.FieldChanged = [paintField, &drive, &window, &form, &s] {
    if (paintField) paintField();
    if (s.PassPictured) return;
    const AnimationStep& step = form.AnimationNow;
    const bool pass = drive.Game().play.PlayCategory == 2 && step.BallBorder == kWhite && step.Frame >= 3;
    if (pass && ++s.PassSteps == 4) {
      s.PassPictured = true;
      std::printf("watch: a pass in flight\n");
      drive.Picture(window, "GameWindow-pass-animation");
    }
  };
  s.Hooked = true;
}

}  // namespace

void AddWatchDrive(SelfTestDrive& drive) {
  auto state = std::make_shared<WatchedGameState>();
  // The preferences: the chalkboard on the horizontal field at its fastest, the second
  // monitor.
  drive.Then("menu Setup > Game Preferences", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("SetupSubMenu(1)"); });
  drive.Shown<GameSetupDialog>("Preferences", [](GameSetupDialog& prefs) {
    ChooseSettingRow(prefs, "ScreenLayoutList(0)", 0);
    CheckSetting(prefs, "VideoChalkboardHorizontalCheck", true);
    CheckSetting(prefs, "DualMonitorCheck", true);
    // The chalkboard at its fastest, the bar dragged to "Fast".
    if (auto* speed = SettingOnItsPage<QScrollBar>(prefs, "VideoScroll")) {
      std::printf("setting VideoScroll: %d\n", speed->minimum());
      speed->setValue(speed->minimum());
    }
    ClickOk(prefs);
  });
  // The league rules: the ten-minute ticker.
  drive.Then("menu Organize > Rules", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("RULESformdisplay"); });
  drive.Shown<RulesMenuDialog>("Rules", [](RulesMenuDialog& rules) {
    CheckSetting(rules, "TICKERCHECK", true);
    ClickOk(rules);
  });
  // The first upcoming game, double-clicked.
  // The week's games played at once from Scheduled Games, so finished games have films.
  drive.Then("menu Play > Scheduled League Game(s)", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("AUTOPLAYGAME"); });
  drive.Shown<ScheduledGamesWindow>("ScheduledGames", [](ScheduledGamesWindow& sked) {
    if (QAction* instant = SelfTestDrive::MenuAction(sked, QStringLiteral("Instant")); instant != nullptr && !instant->isChecked())
      instant->trigger();
    std::printf("scheduled games: %s\n", sked.WeekLabel()->text().toStdString().c_str());
    SelfTestDrive::Click(sked.PlayWeekButton());
  });
  drive.Then("the week played",
             [] {
               auto* box = ModalOf<QMessageBox>();
               return box != nullptr && box->text().startsWith(QStringLiteral("All requested games"));
             },
             [] {
               auto* box = ModalOf<QMessageBox>();
               std::printf("message: %s\n", box->text().toStdString().c_str());
               box->accept();
             },
             120000);
  drive.Then("Scheduled Games closed", [] { return ModalOf<ScheduledGamesWindow>() != nullptr; },
             [] { SelfTestDrive::CloseBox(*ModalOf<ScheduledGamesWindow>()); });
  drive.Then("menu Reports > Games > Game Films", [&drive] {
               QAction* films = drive.Window().MenuAction("GAMEFILMS");
               return SelfTestDrive::NoModal() && films != nullptr && films->isEnabled();
             },
             [&drive] { drive.TriggerMainMenu("GAMEFILMS"); }, 30000);
  drive.Shown<GameFilmListDialog>("GameFilmList", [](GameFilmListDialog& list) {
    QListWidget* files = list.Files();
    const int row = files->count() > 0 ? 0 : -1;
    std::printf("films: %d, opening %s\n", files->count(), row >= 0 ? files->item(row)->text().toStdString().c_str() : "none");
    std::fflush(stdout);
    if (row >= 0) SelfTestDrive::ClickAt(files->viewport(), files->visualItemRect(files->item(row)).center());
  });
  drive.Shown<GameFilmDialog>("GameFilmViewer-opened", [&drive](GameFilmDialog& viewer) {
    // A few plays, stepped with the bar as a person drags it.
    for (int play = 1; play <= 5; ++play) {
      viewer.ScrollBar()->setValue(play);
      std::printf("film play %d: %s\n", play, viewer.windowTitle().toStdString().c_str());
      if (play == 3 || play == 5) drive.Picture(viewer, "GameFilmViewer-play" + std::to_string(play));
    }
    std::fflush(stdout);
    SelfTestDrive::CloseBox(viewer);
  });
  drive.Then("the film list again", [] { return ModalOf<GameFilmListDialog>() != nullptr; },
             [] { SelfTestDrive::CloseBox(*ModalOf<GameFilmListDialog>()); });
  // The first upcoming game of the main window's list, double-clicked: a scheduled game, whose
  // game window offers the ticker.
  drive.Then("double-click the first upcoming game", SelfTestDrive::NoModal, [&drive] {
    QTableWidget* games = drive.Window().UpcomingGames();
    std::printf("upcoming games: %d rows\n", games->rowCount());
    if (games->rowCount() == 0) return;
    std::fflush(stdout);
    Q_EMIT games->cellDoubleClicked(0, 0);
  });
  drive.Shown<UpcomingPreviewDialog>("UpcomingGamePreview", [](UpcomingPreviewDialog& preview) {
    SelfTestDrive::Click(preview.PlayNowButton());
  });
  drive.Shown<GameSetupDialog>("PreGame", [&drive](GameSetupDialog& setup) {
    ChooseSetting(setup, "VISITORCOMPUTER");
    ChooseSetting(setup, "HOMECOMPUTER");
    ChooseSetting(setup, "RegularOption");
    SelfTestDrive::ClickAt(setup.Tabs(), setup.Tabs()->tabRect(0).center());
    drive.Picture(setup, "PreGame-chosen");
    ClickOk(setup);
  });
  drive.Until(
      "the game watched: a pass in flight and the second monitor",
      [&drive, state] {
        if (AnswerGameDialog(drive, state->Pictured)) return false;
        GameWindow* window = ShownGameWindow();
        if (window == nullptr || !SelfTestDrive::NoModal()) return false;
        GameForm& form = window->Form();
        if (!state->Hooked) {
          HookPassPicture(drive, *window, *state);
          // The information tab's first page, where the highlight box shows.
          QTabBar* bar = window->InfoTabs()->tabBar();
          SelfTestDrive::ClickAt(bar, bar->tabRect(0).center());
        }
        // What the game shows, every ten seconds while the drive waits.
        if (drive.Elapsed() >= state->NextReport) {
          state->NextReport = drive.Elapsed() + 10;
          std::string buttons;
          for (int i = 1; i <= 7; ++i)
            if (window->SpecialButton(i)->isVisible()) buttons += " [" + window->SpecialButton(i)->text().toStdString() + "]";
          if (window->SpectatorButton()->isVisible()) buttons += " spectator [" + window->SpectatorButton()->text().toStdString() + "]";
          std::printf("watch: waiting at %.1f s: %s, play %ld%s%s\n", drive.Elapsed(), drive.Game().game.GameSituation.c_str(),
                      static_cast<long>(drive.Game().game.PlayCount), form.PlayRunning() ? ", a play running" : "", buttons.c_str());
          std::fflush(stdout);
        }
        // The pre-game buttons, pressed as a watcher presses them.
        // (A click may still be running: the second "Ready!" shows the preview and waits.)
        if (!form.PlayRunning() && drive.Game().game.GameInProgress == "Y") {
          for (const QString& caption : {QStringLiteral("Ready!"), QStringLiteral("Coin Toss")}) {
            if (QPushButton* button = SpecialButton(*window, caption); button != nullptr && state->Started < 3) {
              ++state->Started;
              std::printf("watch: %s (at %.1f s)\n", caption.toStdString().c_str(), drive.Elapsed());
              drive.Post([button] { SelfTestDrive::Click(button); });
              return false;
            }
          }
        }
        // After the coin toss the game waits for the watcher's "Continue".
        if (QPushButton* go = window->SpectatorButton();
            go->isVisible() && go->text() == QStringLiteral("Continue") && !state->Continued && state->Started >= 3) {
          state->Continued = true;
          std::printf("watch: Continue (at %.1f s)\n", drive.Elapsed());
          drive.Post([go] { SelfTestDrive::Click(go); });
          return false;
        }
        if (!state->DualPictured && window->DualMonitorSkin() != nullptr && window->DualMonitorSkin()->isVisible() &&
            drive.Game().game.PlayCount >= 3) {
          drive.Picture(*window->DualMonitorSkin(), "SecondMonitor");
          state->DualPictured = true;
        }
        // (The ticker rule lets the ticker take the highlight box's place most of the time: the
        // box is pictured in the person's game.)
        return state->PassPictured && state->DualPictured;
      },
      150000);
  drive.Then("game window menu Reports > Ten Minute Ticker", [] { return ShownGameWindow() != nullptr && SelfTestDrive::NoModal(); },
             [] {
               QAction* ticker = SelfTestDrive::MenuAction(*ShownGameWindow(), QStringLiteral("Ten Minute Ticker"));
               std::printf("ticker menu: %s\n", ticker == nullptr ? "missing" : ticker->isEnabled() ? "enabled" : "disabled");
               std::fflush(stdout);
               if (ticker != nullptr && ticker->isEnabled()) ticker->trigger();
             });
  drive.Shown<TickerDialog>("TenMinuteTicker", [](TickerDialog& ticker) { SelfTestDrive::Click(ticker.HideButton()); }, 20000);
  // The watcher pauses the game between plays and leaves it with the close box, keeping it.
  drive.Until(
      "the game paused",
      [&drive, state] {
        if (AnswerGameDialog(drive, state->Pictured)) return false;
        GameWindow* window = ShownGameWindow();
        if (window == nullptr || !SelfTestDrive::NoModal()) return false;
        QPushButton* pause = window->SpectatorButton();
        const std::string& situation = drive.Game().game.GameSituation;
        if (pause->text() == QStringLiteral("Continue")) return !window->Form().PlayRunning() && situation.rfind("EXTRAPOINT", 0) != 0;
        if (!state->Paused) {
          state->Paused = true;
          std::printf("watch: Pause (at %.1f s)\n", drive.Elapsed());
          drive.Post([pause] { SelfTestDrive::Click(pause); });
        }
        return false;
      },
      60000);
  LeaveGameWithCloseBox(drive, "GameWindow-paused");
  drive.Then("the main window's menus back", [&drive] {
    QAction* resume = drive.Window().MenuAction("RESUMEmenu");
    return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr && resume != nullptr && resume->isEnabled();
  }, [&drive] { drive.Picture(drive.Window(), "MainWindow-after-game"); });
  drive.Then("back at the main window", SelfTestDrive::NoModal, {});
}

}  // namespace tf
