// The game drives.
//
// The coach drive (--self-test-coach <folder>): an unscheduled league game from the Play menu,
// the visitors a person's side and the home team the computer's, chosen in the team choice and
// pre-game windows; the person answers the coin toss window, opens each of the game window's
// menus on his first offence (each pictured) and answers No to the "No Play" question there,
// calls a play through the offensive panel (a play label, then a row of its list), punts on
// the next snap (answering "Punt? Are you sure?" Yes) and calls the defence through the
// defensive panel; each panel and dialog is pictured, and the information tab's "Stat" page and
// the highlight box on its first page. Then the person leaves the game with the window's close
// box, answering Yes to keep it, and opens
// Play > Resume Game, whose list of saved games is pictured; a double click on the left game
// resumes it in the game window, where he makes a few moves and leaves it again.
//
// The resume drive (--self-test-resume <folder>), in a new run of the program after the coach
// drive left its game: Play > Resume Game, the left game double-clicked in the list, its window
// pictured, two moves made and the game left again with the close box. Then an exhibition, the
// visitors the person's, whose pre-game window sets the Instant speed and the zoom to the second
// quarter's last minute: "Zoom complete!", the preferences again, Ok, and the game window there
// (pictured) for a move before the person leaves it with the close box; the exhibition taken up
// again from the resume list, its box as it was left (pictured), and left again. The
// preferences' speed is set back as it was for the drives after it.
//
// The watch drive (--self-test-watch <folder>): the preferences set for the video chalkboard
// at its fastest, no pauses after a play or between lines and plays, and the second monitor;
// the league rules for the ten-minute ticker; the week's games played at once from Scheduled
// Games, and four games of the next week played alone with their boxes' "Auto"; a film of the
// first week opened from Reports > Games > Game Films and played a few plays in the viewer.
// Then the first upcoming game of the main window's list, double-clicked, watched between two
// computer coaches to its end: the pre-game window zooms to the last three minutes without the
// chalkboard or the game's sounds; the ticker is opened from the game window's Reports menu
// once the game is under way; the zoom's end brings the preferences, where the chalkboard is
// turned on again; a pass play is pictured in flight and the second-monitor window; the
// game-over window is pictured (with the game window's scoreboard behind it) and left with Exit,
// and the film of that game is opened from the film list and played a few plays and to its last.
// Then a second game in the same session (AddSecondGame).

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "drives/SelfTestGameMoves.h"
#include "drives/SelfTestSettings.h"
#include "game/gamescreen/window/GameForm.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "ui/game/AudibleDialogSkin.h"
#include "ui/game/DefensePanelWidget.h"
#include "ui/game/DualMonitorWindow.h"
#include "ui/game/GameExitDialogs.h"
#include "ui/game/GameExtraDialogs.h"
#include "ui/game/GameWindow.h"
#include "ui/game/HoverCard.h"
#include "ui/common/GridView.h"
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

constexpr const char* kContinueExtraPoint = "Continue With Extra Point";
bool s_extraPointClickPosted = false;  // the click waits for the drive's next tick

template <typename T>
T* ModalOf() {
  return qobject_cast<T*>(QApplication::activeModalWidget());
}

}  // namespace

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

// The menus come back once the main window has activated again after the game.
void OpenResumeList(SelfTestDrive& drive, const std::string& what) {
  drive.Then(what,
             [&drive] {
               QAction* resume = drive.Window().MenuAction("RESUMEmenu");
               return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr && resume != nullptr && resume->isEnabled();
             },
             [&drive] { drive.TriggerMainMenu("RESUMEmenu"); });
}

// The scoreboard's quarter, clock, down and distance and drive summary as the window shows
// them ("-" for a label not shown), with the moment they were read at.
void PrintScoreboard(GameWindow& window, const char* moment) {
  const ScoreboardView& board = window.Form().Scoreboard;
  auto shown = [&board](int n) {
    const auto it = board.Labels.find(n);
    return it == board.Labels.end() || !it->second.Visible ? std::string("-") : "\"" + Trim(it->second.Caption) + "\"";
  };
  std::printf("scoreboard %s: quarter %s clock %s down %s drive %s\n", moment, shown(4).c_str(), shown(3).c_str(),
              shown(5).c_str(), shown(9).c_str());
  std::fflush(stdout);
}

// A person's game: the game's dialogs answered as a person does, and its questions about his
// own calls ("Punt? Are you sure?") answered Yes. The game window when nothing waits for him,
// else null.
GameWindow* PersonsGameFree(SelfTestDrive& drive, std::set<std::string>& pictured) {
  if (AnswerGameDialog(drive, pictured)) return nullptr;
  if (auto* box = ModalOf<QMessageBox>(); box != nullptr && box->isVisible()) {
    if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
      std::printf("message: %s | %s: Yes\n", box->windowTitle().toStdString().c_str(), box->text().toStdString().c_str());
      drive.Post([yes] { yes->click(); });
    }
    return nullptr;
  }
  GameWindow* window = ShownGameWindow();
  if (window == nullptr || !SelfTestDrive::NoModal()) return nullptr;
  // The computer's extra point waits, inside the person's last click (so while the drive is
  // busy with it), for his "Continue With Extra Point".
  if (SpecialButton(*window, QString::fromLatin1(kContinueExtraPoint)) != nullptr) {
    if (!s_extraPointClickPosted) {
      s_extraPointClickPosted = true;
      std::printf("person: %s\n", kContinueExtraPoint);
      std::fflush(stdout);
      drive.Post([window] {
        s_extraPointClickPosted = false;
        if (QPushButton* go = SpecialButton(*window, QString::fromLatin1(kContinueExtraPoint))) SelfTestDrive::Click(go);
      });
    }
    return nullptr;
  }
  if (drive.Busy() || window->Form().PlayRunning()) return nullptr;
  return window;
}

// ---- The coach drive ----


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
    if (!s.KickBoxPictured && form.SpecialTeamsLabel[1].Visible) {
      drive.Picture(window, "GameWindow-kickoff-return-team");
      std::printf("kickoff box: %s | %s\n", form.SpecialTeamsLabel[0].Caption.c_str(),
                  form.SpecialCommand[7].Visible ? "timeout shown" : "no timeout");
      s.KickBoxPictured = true;
    }
    QPushButton* button = SpecialButton(window, QStringLiteral("Ready!"));
    if (button == nullptr) button = SpecialButton(window, {});
    if (button == nullptr) return false;
    std::printf("person: %s\n", button->text().toStdString().c_str());
    drive.Post([button] { SelfTestDrive::Click(button); });
    return true;
  }
  return false;
}

namespace {

// The game window's menus, each opened and pictured, and a "No Play" answered No on the
// person's offence. The game offers the button only in a period's last two minutes and asks
// only while the offence trails: the drive opens the button and puts the offence behind for the
// moment of the click, and puts both back once the question is answered (No calls nothing).
struct NoPlayState {
  bool MenusPictured = false;
  bool Clicked = false;
  bool Answered = false;
  bool Restored = false;
  int SavedScore = 0;
  int Behind = 0;  // the side put behind
};

void PictureGameMenus(SelfTestDrive& drive, GameWindow& window) {
  QMenuBar* bar = window.MenuBar();
  for (QAction* top : bar->actions()) {
    QMenu* menu = top->menu();
    if (menu == nullptr) continue;
    menu->popup(bar->mapToGlobal(bar->actionGeometry(top).bottomLeft()));
    QCoreApplication::processEvents();
    std::printf("game menu %s:", menu->objectName().toStdString().c_str());
    for (QAction* item : menu->actions()) {
      std::printf(" [%s%s]", item->text().toStdString().c_str(), item->isEnabled() ? "" : " (off)");
    }
    std::printf("\n");
    drive.Picture(*menu, "GameMenu-" + menu->objectName().toStdString());
    menu->hide();
  }
  std::fflush(stdout);
}

// The No Play question, answered No when it shows; true while it did.
bool AnswerNoPlay(SelfTestDrive& drive, NoPlayState& s) {
  auto* box = ModalOf<QMessageBox>();
  if (box == nullptr || !box->isVisible() || box->windowTitle() != QStringLiteral("No Play Call?")) return false;
  drive.Picture(*box, "NoPlayQuestion");
  std::printf("message: %s | %s: No\n", box->windowTitle().toStdString().c_str(), box->text().toStdString().c_str());
  std::fflush(stdout);
  if (QAbstractButton* no = box->button(QMessageBox::No)) drive.Post([no] { no->click(); });
  s.Answered = true;
  return true;
}

// On the person's first offence: the menus pictured, then "No Play" clicked with the offence
// put behind; once answered, the score put back. True while it acts.
bool NoPlayMove(SelfTestDrive& drive, GameWindow& window, NoPlayState& s) {
  World& w = drive.Game();
  GameForm& form = window.Form();
  if (s.Answered && !s.Restored) {
    w.game.Score[s.Behind == 1 ? 2 : 1] = s.SavedScore;
    s.Restored = true;
    std::printf("no play answered No: the offence's panel %s\n", form.OffenseFrame.Visible ? "stays" : "went");
    drive.Picture(window, "GameWindow-after-no-play");
    return true;
  }
  OffensivePanelWidget* offence = window.OffensePanel();
  if (s.Clicked || !form.OffenseFrame.Visible || !offence->isVisible() || w.game.GameSituation != "OFFENSE") return false;
  if (!s.MenusPictured) {
    PictureGameMenus(drive, window);
    s.MenusPictured = true;
  }
  const int side = w.play.OffenseSide;
  const int other = side == 1 ? 2 : 1;
  s.Behind = side;
  s.SavedScore = w.game.Score[other];
  w.game.Score[other] = w.game.Score[side] + 7;
  form.Offense.NoPlayCommand.Enabled = true;
  s.Clicked = true;
  std::printf("person: No Play\n");
  drive.Post([offence, &form] { SelfTestDrive::ClickAt(offence, offence->ClockControlRect(form.Offense.NoPlayCommand).center()); });
  return true;
}

}  // namespace

namespace {

// A step of `count` moves of the person's side, his game's dialogs and questions answered
// meanwhile; it ends at a box outside an extra point's, where the game can be left.
void CoachMoves(SelfTestDrive& drive, const std::shared_ptr<PersonSideState>& state, const std::string& what,
                int count) {
  auto made = std::make_shared<int>(0);
  drive.Until(
      what,
      [&drive, state, made, count] {
        GameWindow* window = PersonsGameFree(drive, state->Pictured);
        if (window == nullptr) return false;
        if (*made >= count && !StartsWith(drive.Game().game.GameSituation, "EXTRAPOINT")) return true;
        window->Sync();
        if (CoachMove(drive, *window, *state)) ++*made;
        return false;
      },
      120000);
}

// The pointer moved as a person moves the mouse, over a point of a widget.
void MovePointer(QWidget* widget, QPointF at) {
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
}

// At a snap of the person's game: the pointer on a player box shows its hover card, and moved on
// over the play-by-play panel takes the card away. The person plays on to such a snap.
void HoverThenPlayByPlay(SelfTestDrive& drive, const std::shared_ptr<PersonSideState>& state) {
  drive.Until(
      "the hover card, then the pointer over the play-by-play panel",
      [&drive, state] {
        GameWindow* window = PersonsGameFree(drive, state->Pictured);
        if (window == nullptr) return false;
        window->Sync();
        GameForm& form = window->Form();
        const LongCode& s = drive.Game().game.GameSituation;
        const SceneItem* box = form.Field.Find("olab", 6);
        if (!(s == "OFFENSE" || s == "DEFENSE") || form.SpecialTeamsFrame.Visible || box == nullptr) {
          CoachMove(drive, *window, *state);
          return false;
        }
        const QPointF scale = window->Field()->PixelsPerTwip();
        MovePointer(window->Field(), QPointF((static_cast<double>(box->Left) + static_cast<double>(box->Width) / 2) * scale.x(),
                                             (static_cast<double>(box->Top) + static_cast<double>(box->Height) / 2) * scale.y()));
        window->Sync();
        const bool shown = form.Hover.PlayerPictureBox.Visible;
        // The card lies in front of the grids over the field.
        bool inFront = true;
        if (HoverCard* card = window->findChild<HoverCard*>(); card != nullptr && card->isVisible()) {
          const QObjectList& stack = window->children();
          for (GridView* grid : window->findChildren<GridView*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (grid->isVisible() && grid->geometry().intersects(card->geometry()) && stack.indexOf(grid) > stack.indexOf(card))
              inFront = false;
          }
        }
        std::printf("hover card in front of the grids: %s\n", inFront ? "yes" : "no");
        drive.Picture(*window, "GameWindow-hover-card");
        QWidget* pbp = window->PlayByPlay();
        MovePointer(pbp, QPointF(pbp->width() / 2.0, pbp->height() / 3.0));
        window->Sync();
        drive.Picture(*window, "GameWindow-pbp-under-the-pointer");
        std::printf("hover card: %s; the pointer over the play-by-play panel: %s\n", shown ? "shown" : "not shown",
                    form.Hover.PlayerPictureBox.Visible ? "card stays" : "card gone");
        std::fflush(stdout);
        return true;
      },
      120000);
}

}  // namespace

void AddCoachDrive(SelfTestDrive& drive) {
  auto state = std::make_shared<PersonSideState>();
  auto noPlay = std::make_shared<NoPlayState>();
  // Expanded Team Totals, ticked again before the roster drive's run ended, still ticked in this
  // run; the players not available left out of the box score again.
  AddBoxPreferenceSteps(drive, "GamePreferences-box-ticked-after-a-restart", {{"PlayersNotAvailableCheck", false}});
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
      "a person's side: the menus, a No Play, a play, a punt and a defence",
      [&drive, state, noPlay] {
        if (AnswerNoPlay(drive, *noPlay)) return false;
        GameWindow* window = PersonsGameFree(drive, state->Pictured);
        if (window == nullptr) return false;
        World& w = drive.Game();
        // (The punt list is pictured on the person's second offence: the highlight box alone,
        // pictured early, ended the step before it in some games.)
        const bool done = noPlay->Restored && state->OffencePictured && state->Defended && !state->PuntListOpen &&
                          (state->Punted || state->Moves >= 24) && (state->HighlightPictured || state->Moves >= 12) &&
                          !StartsWith(w.game.GameSituation, "EXTRAPOINT");
        if (done) return true;
        window->Sync();
        if (state->Moves == 0) {
          drive.Picture(*window, "GameWindow-coached-start");
          // The information tab's "Stat" page (the teams' names with their logos over the skill
          // players' lines), then its first page, where the highlight box shows between plays.
          QTabBar* bar = window->InfoTabs()->tabBar();
          SelfTestDrive::ClickAt(bar, bar->tabRect(3).center());
          drive.Picture(*window, "GameWindow-coached-Stat-page");
          SelfTestDrive::ClickAt(bar, bar->tabRect(0).center());
        }
        const Control& box = window->Form().Highlight.HighlightLabel2011;
        if (!state->HighlightPictured && box.Visible && !box.Caption.empty() && state->Moves >= 3) {
          // (The box's fact is drawn for show from a source of the window's own, seeded from
          // the clock: it goes with the timings.)
          std::printf("highlight box: pictured\n");
          drive.Timing("highlight box: " + box.Caption);
          drive.Picture(*window, "GameWindow-highlight-box");
          state->HighlightPictured = true;
        }
        if (NoPlayMove(drive, *window, *noPlay)) return false;
        if (CoachMove(drive, *window, *state)) ++state->Moves;
        return false;
      },
      // Who receives the kickoff decides how long the person waits for his offence (the game
      // is seeded from the clock): up to a minute and a half on a quiet machine.
      360000);
  HoverThenPlayByPlay(drive, state);
  LeaveGameWithCloseBox(drive, "GameWindow-coached");
  OpenResumeList(drive, "menu Play > Resume Game");
  // The left game resumed from the list with a double click: the game window comes again after
  // its close, and the person makes a few moves before leaving it once more.
  drive.Shown<ResumeChoicesDialog>("ResumeChoices", [](ResumeChoicesDialog& list) {
    QListWidget* games = list.Games();
    std::printf("saved games: %d\n", games->count());
    for (int i = 0; i < games->count(); ++i) std::printf("  saved game: %s\n", games->item(i)->text().toStdString().c_str());
    std::fflush(stdout);
    if (games->count() == 0) {
      SelfTestDrive::CloseBox(list);
      return;
    }
    games->setCurrentRow(0);
    Q_EMIT games->itemDoubleClicked(games->item(0));
  });
  drive.Then("the resumed game's window", [] { return ShownGameWindow() != nullptr; },
             [&drive] { drive.Picture(*ShownGameWindow(), "GameWindow-resumed"); }, 30000);
  CoachMoves(drive, state, "the resumed game: a few moves", 3);
  LeaveGameWithCloseBox(drive, "GameWindow-resumed-left");
  drive.Then("back at the main window", [] { return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr; }, {});
}

// ---- The resume drive ----

// What the person's offence box shows and the field draws behind it: the situation, the special
// formation's entry, the Shot light, and the places of the two backs' and the quarterback's boxes.
void PrintPersonsBox(SelfTestDrive& drive, GameWindow& window, const char* moment) {
  const GameForm& form = window.Form();
  const OffensivePanelForm& o = form.Offense;
  const ListControl& special = o.SpecialFormationsList;
  const bool listed = special.ListIndex >= 0 && special.ListIndex < static_cast<int>(special.Items.size());
  std::printf("exhibition box %s: %s, offence box %s, special formation \"%s\", Shot %s, backs",
              moment, drive.Game().game.GameSituation.Str().c_str(), form.OffenseFrame.Visible ? "shown" : "hidden",
              listed ? special.Items[static_cast<std::size_t>(special.ListIndex)].c_str() : "",
              o.OptionOn(1) ? "lit" : "plain");
  for (int slot : {1, 2, 6})
    std::printf(" %d:(%g,%g)", slot, form.Field.OffenseSpots[slot].Lateral, form.Field.OffenseSpots[slot].Depth);
  std::printf("\n");
  std::fflush(stdout);
}

// The pre-game window's zoom entry "2nd Quarter - 1 Minute".
constexpr int kHalfLastMinuteZoomEntry = 6;

void AddResumeDrive(SelfTestDrive& drive) {
  auto state = std::make_shared<PersonSideState>();
  auto speed = std::make_shared<std::string>();
  drive.Then("menu Play > Resume Game, in a new run of the program",
             [&drive] {
               QAction* resume = drive.Window().MenuAction("RESUMEmenu");
               return SelfTestDrive::NoModal() && resume != nullptr && resume->isEnabled();
             },
             [&drive, speed] {
               *speed = Trim(drive.Game().program.BBsetup.CompVsCompSpeed.Get());
               drive.TriggerMainMenu("RESUMEmenu");
             });
  drive.Shown<ResumeChoicesDialog>("ResumeChoices-new-run", [](ResumeChoicesDialog& list) {
    QListWidget* games = list.Games();
    std::printf("saved games: %d\n", games->count());
    std::fflush(stdout);
    if (games->count() == 0) {
      SelfTestDrive::CloseBox(list);
      return;
    }
    std::printf("resumed: %s\n", games->item(0)->text().toStdString().c_str());
    games->setCurrentRow(0);
    Q_EMIT games->itemDoubleClicked(games->item(0));
  });
  drive.Then("the game window, resumed in a new run", [] { return ShownGameWindow() != nullptr; },
             [&drive] {
               GameWindow& window = *ShownGameWindow();
               window.Sync();
               PrintScoreboard(window, "resumed in a new run");
               drive.Picture(window, "GameWindow-resumed-new-run");
             }, 30000);
  CoachMoves(drive, state, "the resumed game: two moves", 2);
  drive.Do("the resumed game after two moves", [&drive] {
    GameWindow& window = *ShownGameWindow();
    window.Sync();
    PrintScoreboard(window, "after two moves in the new run");
    drive.Picture(window, "GameWindow-resumed-new-run-played");
  });
  LeaveGameWithCloseBox(drive, "GameWindow-resumed-new-run-left");

  // An exhibition of the person's, zoomed from its pre-game window at the Instant speed: the
  // computer plays both sides to the second quarter's last minute with nothing shown, "Zoom
  // complete!" (answered by the drive's message handling), the preferences again, and Ok gives
  // the person his game window back.
  drive.Then("menu Play > Exhibition Game",
             [] { return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr; },
             [&drive] { drive.TriggerMainMenu("EXHIBITION"); });
  ChooseTeams(drive);
  drive.Shown<GameSetupDialog>("PreGame-instant-zoom", [&drive](GameSetupDialog& setup) {
    ChooseSetting(setup, "VISITORHUMAN");
    ChooseSetting(setup, "HOMECOMPUTER");
    ChooseSetting(setup, "InstantOption");
    CheckSetting(setup, "PlayClockCheck", false);
    CheckSetting(setup, "VideoChalkboardHorizontalCheck", false);
    ChooseSettingRow(setup, "ZOOMCombo", kHalfLastMinuteZoomEntry);
    SelfTestDrive::ClickAt(setup.Tabs(), setup.Tabs()->tabRect(0).center());
    drive.Picture(setup, "PreGame-instant-zoom-chosen");
    ClickOk(setup);
  });
  drive.Then("the preferences after the zoom",
             [&drive] {
               auto* prefs = ModalOf<GameSetupDialog>();
               return prefs != nullptr && prefs->isVisible() && drive.Game().game.ZoomTarget == "N";
             },
             [&drive] {
               GameSetupDialog& prefs = *ModalOf<GameSetupDialog>();
               drive.Picture(prefs, "Preferences-after-instant-zoom");
               ClickOk(prefs);
             }, 120000);
  // (The person's questions and dialogs answered meanwhile.)
  drive.Until(
      "the game window after the zoom at the Instant speed",
      [&drive, state] {
        GameWindow* window = PersonsGameFree(drive, state->Pictured);
        if (window == nullptr) return false;
        window->Sync();
        const World& w = drive.Game();
        PrintScoreboard(*window, "after the zoom at the Instant speed");
        std::printf("after the zoom at the Instant speed: coaches %s %s, display %s, game in progress %s\n",
                    w.sides[1].SideCoachType.c_str(), w.sides[2].SideCoachType.c_str(),
                    w.game.SkipGameDisplay == "Y" ? "skipped" : "shown", w.game.GameInProgress.c_str());
        std::fflush(stdout);
        drive.Picture(*window, "GameWindow-after-instant-zoom");
        return true;
      },
      30000);
  CoachMoves(drive, state, "a move after the zoom", 1);
  drive.Do("the exhibition's box as it is left", [&drive] {
    GameWindow& window = *ShownGameWindow();
    window.Sync();
    PrintPersonsBox(drive, window, "as left");
  });
  LeaveGameWithCloseBox(drive, "GameWindow-after-instant-zoom-left");
  // The exhibition taken up again from the resume list (its close box saved nothing: the save
  // after its last play is taken up): its box shows what it showed, the special formation, the
  // Shot light and the backs on the field agreeing.
  OpenResumeList(drive, "menu Play > Resume Game, the exhibition");
  drive.Shown<ResumeChoicesDialog>("ResumeChoices-exhibition", [](ResumeChoicesDialog& list) {
    QListWidget* games = list.Games();
    for (int i = 0; i < games->count(); ++i) {
      const std::string name = games->item(i)->text().toStdString();
      if (name.rfind("Exhibition ", 0) != 0 || name.find(" Current") == std::string::npos) continue;
      std::printf("resumed exhibition: %s\n", name.c_str());
      std::fflush(stdout);
      games->setCurrentRow(i);
      Q_EMIT games->itemDoubleClicked(games->item(i));
      return;
    }
    SelfTestDrive::CloseBox(list);
  });
  drive.Until(
      "the exhibition resumed",
      [&drive, state] {
        GameWindow* window = PersonsGameFree(drive, state->Pictured);
        if (window == nullptr) return false;
        window->Sync();
        PrintPersonsBox(drive, *window, "resumed");
        drive.Picture(*window, "GameWindow-exhibition-resumed");
        return true;
      },
      30000);
  LeaveGameWithCloseBox(drive, "GameWindow-exhibition-resumed-left");
  // The speed the program had before the drive, for the drives that come after.
  drive.Then("menu Setup > Game Preferences", [] { return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr; },
             [&drive] { drive.TriggerMainMenu("SetupSubMenu(1)"); });
  drive.Shown<GameSetupDialog>("Preferences-speed-back", [speed](GameSetupDialog& prefs) {
    ChooseSetting(prefs, *speed == "REGULAR" ? "RegularOption" : "InstantOption");
    ClickOk(prefs);
  });
}

// ---- The watch drive ----

namespace {

struct WatchedGameState {
  std::set<std::string> Pictured;
  bool Hooked = false;
  int PassSteps = 0;
  bool PassPictured = false;
  bool DualPictured = false;
  int Started = 0;
  double NextReport = 0;
  int Continues = 0;
  bool ZoomDone = false;
  bool TickerAsked = false;
  bool TickerMenuUsed = false;
  bool DisplayOff = false;
  bool PreferencesAnswered = false;
  std::string Film;
};

// The week of the watched game: the first upcoming game once the first week is played. The
// games of its week played before it (the boxes after the first).
constexpr int kWatchedWeek = 2;
constexpr int kOtherGamesPlayed = 4;
// The play at which the watcher opens the ticker.
constexpr long kTickerPlay = 20;

int PlayedInWeek(const World& w, int week) {
  int played = 0;
  for (int game = 1; game <= League::MaxScheduleGames; ++game)
    if (w.league.Schedule[game].Week == week && w.league.Schedule[game].Status.Get() == "P") ++played;
  return played;
}

// The pre-game window's zoom entry the watcher picks: "4th Quarter - 3 Minutes".
constexpr int kWatchZoomEntry = 11;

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

// Opens the ticker from the game window's Reports menu once the game has reached its play
// kTickerPlay (inside the zoom, which plays on without the display to its moment in the click
// that let the game go on: the menu is used when the event loop next turns, after the zoom).
// The game tells each change, and the menu is used on the form clock's next turn after the
// change: the ticker shows the same part of the game on every run, however fast the drive's own
// wall-clock ticks see it.
void HookTickerMenu(GameWindow& window, WatchedGameState& s, World& w) {
  GameForm& form = window.Form();
  const std::function<void()> changed = form.Changed;
  form.Changed = [changed, &window, &s, &w] {
    if (changed) changed();
    if (s.TickerAsked || w.game.PlayCount < kTickerPlay) return;
    s.TickerAsked = true;
    w.services.Clock->Post([&window, &s] {
      QAction* ticker = SelfTestDrive::MenuAction(window, QStringLiteral("Ten Minute Ticker"));
      std::printf("ticker menu: %s\n", ticker == nullptr ? "missing" : ticker->isEnabled() ? "enabled" : "disabled");
      std::fflush(stdout);
      // (The drive's step ends from here on: its line comes after this one on every run.)
      s.TickerMenuUsed = true;
      if (ticker != nullptr && ticker->isEnabled()) ticker->trigger();
    });
  };
}

// What a watcher does while the game plays: the game's dialogs answered, the preferences the
// zoom's end opens left as they are, the pre-game buttons and the spectator's "Continue"
// pressed. The game window when nothing waits for the watcher, else null.
GameWindow* WatchedGameFree(SelfTestDrive& drive, WatchedGameState& s) {
  if (AnswerGameDialog(drive, s.Pictured)) return nullptr;
  // (The zoom's end opens the preferences inside the click that let the game play on, so the
  // drive is still busy with that click: the preferences are answered once.)
  auto* prefs = ModalOf<GameSetupDialog>();
  if (prefs == nullptr) s.PreferencesAnswered = false;
  if (prefs != nullptr && prefs->isVisible() && !s.PreferencesAnswered) {
    s.PreferencesAnswered = true;
    if (s.Pictured.insert("Preferences-zoom-complete").second) drive.Picture(*prefs, "Preferences-zoom-complete");
    std::printf("watch: the preferences after the zoom\n");
    drive.Timing("watch: the preferences after the zoom");
    CheckSetting(*prefs, "VideoChalkboardHorizontalCheck", true);
    std::fflush(stdout);
    s.ZoomDone = true;
    drive.Post([prefs] { ClickOk(*prefs); });
    return nullptr;
  }
  GameWindow* window = ShownGameWindow();
  if (window == nullptr || !SelfTestDrive::NoModal()) return nullptr;
  GameForm& form = window->Form();
  World& w = drive.Game();
  if (!s.Hooked) {
    HookPassPicture(drive, *window, s);
    HookTickerMenu(*window, s, drive.Game());
    // The information tab's first page, where the highlight box shows.
    QTabBar* bar = window->InfoTabs()->tabBar();
    SelfTestDrive::ClickAt(bar, bar->tabRect(0).center());
  }
  // The display turned off or on (a zoom), told when the drive sees it.
  if (const bool off = w.game.SkipGameDisplay == "Y"; off != s.DisplayOff) {
    s.DisplayOff = off;
    std::fprintf(stderr, "watch: display %s at %.1f s: %s, quarter %d, %ld s left\n", off ? "off" : "on", drive.Elapsed(),
                 w.game.GameSituation.Str().c_str(), w.play.Quarter, static_cast<long>(w.game.QuarterSecondsLeft));
  }
  // What the game shows, every ten seconds while the drive waits.
  if (drive.Elapsed() >= s.NextReport) {
    s.NextReport = drive.Elapsed() + 10;
    std::string buttons;
    for (int i = 1; i <= 7; ++i)
      if (window->SpecialButton(i)->isVisible()) buttons += " [" + window->SpecialButton(i)->text().toStdString() + "]";
    if (window->SpectatorButton()->isVisible()) buttons += " spectator [" + window->SpectatorButton()->text().toStdString() + "]";
    std::fprintf(stderr, "watch: waiting at %.1f s: %s, quarter %d, %ld s left, zoom %s%s, play %ld%s%s\n", drive.Elapsed(),
                 w.game.GameSituation.Str().c_str(), w.play.Quarter, static_cast<long>(w.game.QuarterSecondsLeft), w.game.ZoomTarget.c_str(),
                 w.game.SkipGameDisplay == "Y" ? " (no display)" : "", static_cast<long>(w.game.PlayCount),
                 form.PlayRunning() ? ", a play running" : "", buttons.c_str());
  }
  if (drive.Busy()) return nullptr;
  // The pre-game buttons, pressed as a watcher presses them.
  // (A click may still be running: the second "Ready!" shows the preview and waits.)
  if (!form.PlayRunning() && w.game.GameInProgress == "Y") {
    for (const QString& caption : {QStringLiteral("Ready!"), QStringLiteral("Coin Toss")}) {
      if (QPushButton* button = SpecialButton(*window, caption); button != nullptr && s.Started < 3) {
        ++s.Started;
        std::printf("watch: %s\n", caption.toStdString().c_str());
        drive.Timing("watch: " + caption.toStdString());
        drive.Post([button] { SelfTestDrive::Click(button); });
        return nullptr;
      }
    }
  }
  // The controller may end the zoom itself, without its message: both sides are then the
  // watcher's and the game waits for him; he hands it back with "Pause" and then "Continue".
  if (QPushButton* go = window->SpectatorButton();
      go->isVisible() && go->text() == QStringLiteral("Pause") && !form.PlayRunning() && s.Started >= 3 &&
      w.game.ZoomTarget == "N" && w.game.GameInProgress == "Y" && w.sides[1].SideCoachType == "H" &&
      w.sides[2].SideCoachType == "H") {
    s.ZoomDone = true;
    std::printf("watch: Pause, the zoom over without its message\n");
    std::fflush(stdout);
    drive.Timing("watch: Pause");
    drive.Post([go] { SelfTestDrive::Click(go); });
    return nullptr;
  }
  // The game waits for the watcher's "Continue" after the coin toss and after the zoom.
  if (QPushButton* go = window->SpectatorButton();
      go->isVisible() && go->text() == QStringLiteral("Continue") && !form.PlayRunning() &&
      (s.Started >= 3 || !StartsWith(w.game.GameSituation, "GAMESTART"))) {
    ++s.Continues;
    std::printf("watch: Continue\n");
    std::fflush(stdout);
    drive.Timing("watch: Continue");
    drive.Post([go] { SelfTestDrive::Click(go); });
    return nullptr;
  }
  return window;
}

// ---- A second game in the same session ----

struct SecondGameState {
  std::set<std::string> Pictured;
  int Moves = 0;
  int MovesAfterDecision = -1;  // the moves made since the punt-return decision was pictured
  bool PuntListOpen = false;
  bool RosterSetByComputer = false;
  bool KickoffTold = false;
  bool RosterStepTold = false;
};

// The moves a person's side makes after the punt-return decision before he leaves the game.
constexpr int kMovesAfterDecision = 6;
// The person punts once his offence is this near the other goal, so the other side's returner
// gets the decision whether to return, catch fair or let the ball roll.
constexpr int kPuntWithin = 66;

// The special-teams buttons shown, their captions in order, and whether something covers one
// (a click at its top or its middle would reach another widget).
std::string SpecialButtonsShown(GameWindow& window, bool& covered) {
  std::string captions;
  covered = false;
  for (int i = 1; i <= 7; ++i) {
    QPushButton* b = window.SpecialButton(i);
    if (b == nullptr || !b->isVisible()) continue;
    captions += " [" + b->text().toStdString() + "]";
    for (const QPoint& at : {b->rect().topLeft() + QPoint(2, 2), b->rect().center()}) {
      QWidget* reached = window.childAt(b->mapTo(&window, at));
      if (reached != b && !b->isAncestorOf(reached)) covered = true;
    }
  }
  return captions;
}

// One move of the person who coaches both sides of the second game.
bool SecondGameMove(SelfTestDrive& drive, GameWindow& window, SecondGameState& s) {
  GameForm& form = window.Form();
  World& w = drive.Game();
  const LongCode& situation = w.game.GameSituation;
  OffensivePanelWidget* offence = window.OffensePanel();
  if (form.OffenseFrame.Visible && offence->isVisible()) {
    const OffensivePanelForm& o = form.Offense;
    if (s.PuntListOpen && o.PlayListBox.Visible) {
      s.PuntListOpen = false;
      std::printf("second game: the punt list's first row\n");
      drive.Post([offence] { SelfTestDrive::ClickAt(offence, offence->RowRect(0).center()); });
      return true;
    }
    if (situation == "OFFENSE" && w.play.YardsToGoal <= kPuntWithin) {
      std::printf("second game: punt\n");
      s.PuntListOpen = true;
      drive.Post([offence, &form] { SelfTestDrive::ClickAt(offence, offence->ControlRect(form.Offense.PuntCommand).center()); });
      return true;
    }
    std::printf("second game: a play\n");
    drive.Post([&window, offence, &form] {
      SelfTestDrive::ClickAt(offence, offence->PlayLabelRect(11).center());
      window.Sync();
      if (form.Offense.PlayListBox.Visible) SelfTestDrive::ClickAt(offence, offence->RowRect(1).center());
    });
    return true;
  }
  if (form.DefenseFrame.Visible && window.DefensePanelSkin()->isVisible()) {
    std::printf("second game: a defence\n");
    QPushButton* call = window.DefensePanelSkin()->CallLabel(2);
    drive.Post([call] { SelfTestDrive::Click(call); });
    return true;
  }
  if (!form.SpecialTeamsFrame.Visible) return false;
  bool covered = false;
  const std::string buttons = SpecialButtonsShown(window, covered);
  if (StartsWith(situation, "GAMESTART") && !s.RosterStepTold) {
    s.RosterStepTold = true;
    PrintScoreboard(window, "before the kickoff");
  }
  if (situation == "KICKOFF" && !s.KickoffTold) {
    s.KickoffTold = true;
    PrintScoreboard(window, "at the first kickoff");
    drive.Picture(window, "GameWindow-kickoff");
  }
  // The computer sets the first side's game-day roster, as a person may before the kickoff.
  if (situation == "GAMESTART-1" && !s.RosterSetByComputer) {
    if (QPushButton* set = SpecialButton(window, QStringLiteral("Computer Set Roster"))) {
      s.RosterSetByComputer = true;
      std::printf("second game: Computer Set Roster (%s)\n", window.SpecialCaption()->text().toStdString().c_str());
      drive.Post([set] { SelfTestDrive::Click(set); });
      return true;
    }
  }
  if (situation == "GAMESTART-1" && s.RosterSetByComputer && !s.Pictured.count("roster set")) {
    s.Pictured.insert("roster set");
    std::printf("second game: the roster step after the computer set it: %s\n",
                window.SpecialCaption()->text().toStdString().c_str());
  }
  if (situation == "PUNTRETURN-2" && s.MovesAfterDecision < 0) {
    drive.Picture(window, "GameWindow-punt-return-decision");
    std::printf("punt-return decision:%s%s\n", buttons.c_str(), covered ? " (covered)" : "");
    std::fflush(stdout);
    s.MovesAfterDecision = 0;
  }
  QPushButton* button = SpecialButton(window, QStringLiteral("Ready!"));
  if (button == nullptr) button = SpecialButton(window, {});
  if (button == nullptr) return false;
  std::printf("second game: %s\n", button->text().toStdString().c_str());
  drive.Post([button] { SelfTestDrive::Click(button); });
  return true;
}

// After the watched game and its film, a second game in the same session: an exhibition whose
// two sides the person coaches, with the video chalkboard on the expanded field. The computer
// sets one side's game-day roster; the person plays until the other side's returner gets the
// punt-return decision (pictured), plays a few moves more and leaves the game from the Game
// menu. The main window's buttons and menus come back.
void AddSecondGame(SelfTestDrive& drive) {
  auto state = std::make_shared<SecondGameState>();
  drive.Then("menu Play > Exhibition Game, a second game",
             [&drive] {
               QAction* exhibition = drive.Window().MenuAction("EXHIBITION");
               return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr && exhibition != nullptr && exhibition->isEnabled();
             },
             [&drive] { drive.TriggerMainMenu("EXHIBITION"); });
  ChooseTeams(drive);
  drive.Shown<GameSetupDialog>("PreGame-second", [&drive](GameSetupDialog& setup) {
    ChooseSetting(setup, "VISITORHUMAN");
    ChooseSetting(setup, "HOMEHUMAN");
    CheckSetting(setup, "PlayClockCheck", false);
    CheckSetting(setup, "VideoChalkboardHorizontalCheck", true);
    CheckSetting(setup, "ExpandFieldCheck", true);
    ChooseSettingRow(setup, "ExpandedVideoPauseList", 0);
    ChooseSettingRow(setup, "ZOOMCombo", 0);
    ChooseSettingRow(setup, "DisplayOffensePlayBox", 0);
    ChooseSettingRow(setup, "SelectOffensivePlayList", 0);
    ChooseSettingRow(setup, "SelectDefensivePlayList", 0);
    SelfTestDrive::ClickAt(setup.Tabs(), setup.Tabs()->tabRect(0).center());
    drive.Picture(setup, "PreGame-second-chosen");
    ClickOk(setup);
  });
  drive.Then("the second game's window", [] { return ShownGameWindow() != nullptr; },
             [&drive] { drive.Picture(*ShownGameWindow(), "GameWindow-second-game"); }, 30000);
  drive.Until(
      "the second game: the punt-return decision and a few plays after it",
      [&drive, state] {
        // The toss's winner kicks off: the visitors' kickoff comes from the left.
        if (auto* toss = ModalOf<CoinTossDialog>(); toss != nullptr && toss->isVisible() && toss->Kick()->isVisible() &&
                                                    toss->Kick()->isEnabled()) {
          std::printf("dialog CoinTossDialog: %s\n", toss->Kick()->text().toStdString().c_str());
          QPushButton* kick = toss->Kick();
          drive.Post([kick] { SelfTestDrive::Click(kick); });
          return false;
        }
        GameWindow* window = PersonsGameFree(drive, state->Pictured);
        if (window == nullptr) return false;
        World& w = drive.Game();
        if (state->MovesAfterDecision >= kMovesAfterDecision && w.game.GameSituation == "OFFENSE" &&
            window->Form().OffenseFrame.Visible && !state->PuntListOpen) {
          return true;
        }
        window->Sync();
        if (SecondGameMove(drive, *window, *state)) {
          ++state->Moves;
          if (state->MovesAfterDecision >= 0) ++state->MovesAfterDecision;
        }
        return false;
      },
      300000);
  drive.Then("Game > Exit Game", [] { return ShownGameWindow() != nullptr; }, [] {
    GameWindow* window = ShownGameWindow();
    QAction* exit = SelfTestDrive::MenuAction(*window, QStringLiteral("Exit Game"));
    std::printf("game menu Exit Game: %s\n", exit == nullptr ? "missing" : exit->isEnabled() ? "enabled" : "disabled");
    std::fflush(stdout);
    if (exit != nullptr) exit->trigger();
  });
  drive.Then("End The Game In Progress? Yes, the second game left",
             [] {
               auto* box = ModalOf<QMessageBox>();
               return box != nullptr && box->windowTitle() == QStringLiteral("End The Game In Progress?");
             },
             [] {
               if (QAbstractButton* yes = ModalOf<QMessageBox>()->button(QMessageBox::Yes)) yes->click();
             });
  drive.Then("the main window's buttons and menus back after the second game",
             [&drive] {
               QAction* play = drive.Window().MenuAction("EXHIBITION");
               return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr && play != nullptr && play->isEnabled();
             },
             [&drive] {
               int enabled = 0;
               for (int i = 0; i < kMainButtons; ++i) enabled += drive.Form().MainCommand[static_cast<std::size_t>(i)].Enabled ? 1 : 0;
               std::printf("main buttons enabled: %d of %d\n", enabled, kMainButtons);
               std::fflush(stdout);
               drive.Picture(drive.Window(), "MainWindow-after-second-game");
             });
  drive.Then("back at the main window", SelfTestDrive::NoModal, {});
}

}  // namespace

void AddWatchDrive(SelfTestDrive& drive) {
  auto state = std::make_shared<WatchedGameState>();
  // The preferences: the chalkboard on the horizontal field at its fastest, the second
  // monitor.
  drive.Then("menu Setup > Game Preferences", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("SetupSubMenu(1)"); });
  drive.Shown<GameSetupDialog>("Preferences", [](GameSetupDialog& prefs) {
    // The watched game's end shows the game-over window (the box score in the viewer otherwise).
    CheckSetting(prefs, "AutomaticallyDisplayBoxAfterGameDoneCheck", false);
    ChooseSettingRow(prefs, "ScreenLayoutList(0)", 0);
    CheckSetting(prefs, "VideoChalkboardHorizontalCheck", true);
    CheckSetting(prefs, "DualMonitorCheck", true);
    // The chalkboard at its fastest, the bar dragged to "Fast".
    // No pauses after a play's result, between the narration's lines or between plays: the
    // watched game's three quarters without the chalkboard go by quickly.
    for (const char* bar : {"VideoScroll", "HScroll1", "HScroll2"}) {
      if (auto* scroll = SettingOnItsPage<QScrollBar>(prefs, bar)) {
        std::printf("setting %s: %d\n", bar, scroll->minimum());
        scroll->setValue(scroll->minimum());
      }
    }
    ChooseSettingRow(prefs, "PauseScrimmagePlaysList", 0);
    ChooseSettingRow(prefs, "PauseSpecialPlaysList", 0);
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
  // Four games of the next week played alone with their boxes' "Auto", so the watched game of
  // that week has other games on its ticker.
  drive.Then("Scheduled Games: the next week", [] { return ModalOf<ScheduledGamesWindow>() != nullptr; }, [] {
    ScheduledGamesWindow* sked = ModalOf<ScheduledGamesWindow>();
    SelfTestDrive::ClickButton(*sked, QStringLiteral(">"));
    std::printf("scheduled games: %s\n", sked->WeekLabel()->text().toStdString().c_str());
  });
  for (int box = 1; box <= kOtherGamesPlayed; ++box) {
    drive.Then("Auto on game box " + std::to_string(box),
               [&drive, box] { return ModalOf<ScheduledGamesWindow>() != nullptr && PlayedInWeek(drive.Game(), kWatchedWeek) == box - 1; },
               [box] {
                 GameBoxesPanel* boxes = ModalOf<ScheduledGamesWindow>()->Boxes();
                 SelfTestDrive::ClickAt(boxes, boxes->PartRect(box, GameBoxesPanel::Part::Auto).center());
               });
  }
  drive.Then("other games of the next week played",
             [&drive] { return ModalOf<ScheduledGamesWindow>() != nullptr && PlayedInWeek(drive.Game(), kWatchedWeek) == kOtherGamesPlayed; },
             [&drive] { std::printf("games played in week %d: %d\n", kWatchedWeek, PlayedInWeek(drive.Game(), kWatchedWeek)); }, 60000);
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
  // The pre-game window: both coaches the computer's, watched at the regular speed, zoomed to
  // the last three minutes without the video chalkboard (a zoom plays on without the pauses
  // between plays); the zoom's end brings the preferences back, where the watcher turns the
  // chalkboard on again for the end of the game.
  drive.Shown<GameSetupDialog>("PreGame", [&drive](GameSetupDialog& setup) {
    ChooseSetting(setup, "VISITORCOMPUTER");
    ChooseSetting(setup, "HOMECOMPUTER");
    ChooseSetting(setup, "RegularOption");
    CheckSetting(setup, "VideoChalkboardHorizontalCheck", false);
    // Without the game's sounds the narration's lines come without their short waits.
    CheckSetting(setup, "SoundEfectsMasterCheck", false);
    ChooseSettingRow(setup, "ZOOMCombo", kWatchZoomEntry);
    SelfTestDrive::ClickAt(setup.Tabs(), setup.Tabs()->tabRect(0).center());
    drive.Picture(setup, "PreGame-chosen");
    ClickOk(setup);
  });
  // The ticker, opened by the game's own turn (HookTickerMenu).
  drive.Until(
      "the game under way to the ticker's play",
      [&drive, state] {
        WatchedGameFree(drive, *state);
        return state->TickerMenuUsed;
      },
      120000);
  drive.Shown<TickerDialog>("TenMinuteTicker", [](TickerDialog& ticker) {
    std::printf("ticker entries: %d\n", ticker.List()->count());
    for (int i = 0; i < ticker.List()->count(); ++i)
      if (!ticker.List()->item(i)->text().trimmed().isEmpty())
        std::printf("  ticker entry: %s\n", ticker.List()->item(i)->text().trimmed().toStdString().c_str());
    std::fflush(stdout);
    SelfTestDrive::Click(ticker.HideButton());
  }, 20000);
  drive.Until(
      "the game watched: a pass in flight and the second monitor",
      [&drive, state] {
        // A game over before both were seen would only time the step out: told at once, with
        // what the field showed, so the run's log says which was missed and why.
        if (ModalOf<GameOverDialog>() != nullptr) {
          const World& w = drive.Game();
          drive.Fail("the game ended before a pass in flight and the second monitor were seen (pass " +
                     std::string(state->PassPictured ? "pictured" : "not pictured") + " after " +
                     std::to_string(state->PassSteps) + " steps; second monitor " +
                     (state->DualPictured ? "pictured" : "not pictured") + "; zoom " + (state->ZoomDone ? "done" : "not done") +
                     "; chalkboard " + std::to_string(w.program.BBsetup.ChalkboardOnHorizontal.Get()) + ", speed " +
                     std::to_string(w.program.BBsetup.ChalkboardSpeed.Get()) + ", display skipped " + w.game.SkipGameDisplay.Str() +
                     ")");
        }
        GameWindow* window = WatchedGameFree(drive, *state);
        if (window == nullptr) return false;
        if (!state->DualPictured && window->DualMonitorSkin() != nullptr && window->DualMonitorSkin()->isVisible() &&
            state->ZoomDone && drive.Game().game.SkipGameDisplay != "Y") {
          drive.Picture(*window->DualMonitorSkin(), "SecondMonitor");
          state->DualPictured = true;
        }
        // (The ticker rule lets the ticker take the highlight box's place most of the time: the
        // box is pictured in the person's game.)
        return state->PassPictured && state->DualPictured;
      },
      240000);
  // The rest of the game watched to its end, where the game-over window shows.
  drive.Until(
      "the game played to its end",
      [&drive, state] {
        if (ModalOf<GameOverDialog>() != nullptr) return true;
        WatchedGameFree(drive, *state);
        return false;
      },
      240000);
  drive.Shown<GameOverDialog>("GameOver", [&drive, state](GameOverDialog& over) {
    World& w = drive.Game();
    // The game window behind the game-over window: the scoreboard after the final whistle.
    if (GameWindow* window = ShownGameWindow()) {
      window->Sync();
      drive.Picture(*window, "GameWindow-final-whistle");
      PrintScoreboard(*window, "after the final whistle");
    }
    state->Film = w.completion.FilmFileName;
    std::printf("game over: %s %d, %s %d; film %s\n", w.sides[1].SideTeamHeader.City.GetRightTrimmed().c_str(), w.game.Score[1],
                w.sides[2].SideTeamHeader.City.GetRightTrimmed().c_str(), w.game.Score[2], state->Film.c_str());
    std::fflush(stdout);
    SelfTestDrive::Click(over.ExitButton());
  });
  drive.Then("the main window's menus back", [&drive] {
    QAction* resume = drive.Window().MenuAction("RESUMEmenu");
    return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr && resume != nullptr && resume->isEnabled();
  }, [&drive] { drive.Picture(drive.Window(), "MainWindow-after-game"); });
  // The finished game's film, from the list of films, played a few plays and to its end.
  drive.Then("menu Reports > Games > Game Films, for the watched game's film", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("GAMEFILMS"); });
  drive.Shown<GameFilmListDialog>("GameFilmList-after-game", [state](GameFilmListDialog& list) {
    QListWidget* files = list.Files();
    const QList<QListWidgetItem*> found = files->findItems(QString::fromStdString(state->Film), Qt::MatchExactly);
    std::printf("watched film: %s\n", found.isEmpty() ? "not listed" : found.front()->text().toStdString().c_str());
    std::fflush(stdout);
    if (!found.isEmpty()) SelfTestDrive::ClickAt(files->viewport(), files->visualItemRect(found.front()).center());
  });
  drive.Shown<GameFilmDialog>("WatchedFilm-opened", [&drive](GameFilmDialog& viewer) {
    QScrollBar* bar = viewer.ScrollBar();
    std::printf("watched film plays: %d\n", bar->maximum());
    // The first plays, stepped with the bar's arrow as a person clicks it, then the last.
    for (int play = 1; play <= 4 && play <= bar->maximum(); ++play) {
      bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      std::printf("watched film play %d: %s\n", bar->value(), viewer.windowTitle().toStdString().c_str());
      if (play == 2) drive.Picture(viewer, "WatchedFilm-play2");
    }
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    std::printf("watched film play %d: %s\n", bar->value(), viewer.windowTitle().toStdString().c_str());
    drive.Picture(viewer, "WatchedFilm-last-play");
    std::fflush(stdout);
    SelfTestDrive::CloseBox(viewer);
  });
  drive.Then("the film list closed", [] { return ModalOf<GameFilmListDialog>() != nullptr; },
             [] { SelfTestDrive::CloseBox(*ModalOf<GameFilmListDialog>()); });
  AddSecondGame(drive);
}

}  // namespace tf
