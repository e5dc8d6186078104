// The internet drives: two copies of the program on one screen, one hosting and one calling
// it on this machine, playing a scheduled league game to its final whistle.
//
// The host shortens the league's quarters and makes penalties frequent in the league rules (a
// whole game in a few minutes, with penalty decisions in it), opens "Host Game Session" and
// waits for the caller; the client sets its game preferences for quick plays, opens "Join Game
// Session", types the address and connects, and calls again while the host does not yet listen;
// the host accepts; the client sends a chat line and the host answers. The host then opens the
// Scheduled Games window and plays the first game of the week with its box's "Play", gives the
// caller the visitors in the side choice and confirms the pre-game window. Each copy plays its
// own side to the final whistle as a person does, on its own turn only: the coin toss (a kick,
// where its side chooses), a play label and a row of its list on offence (one punt each), a call
// label on defence, the special-teams boxes, the penalty decisions where its side decides. The
// dialogs of a choice that is the opponent's are watched, not clicked. Each copy keeps
// pictures of the coin toss, its own defence call, its own punt return, a penalty decision and
// the final whistle. Each prints the final score; the host prints how its league recorded the
// game, the client whether its league files are as they were before the game. The client then
// disconnects and both leave. Every wait is for a window, a message or a state.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/SelfTestDrive.h"
#include "app/SelfTestDrives.h"
#include "app/SelfTestGameMoves.h"
#include "app/SelfTestSettings.h"
#include "game/gamescreen/window/GameForm.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "ui/game/AudibleDialogSkin.h"
#include "ui/game/GameExitDialogs.h"
#include "ui/game/GameWindow.h"
#include "ui/game/InGameDialogSkins.h"
#include "ui/game/QuickSubDialog.h"
#include "ui/game/TimeoutDialogs.h"
#include "ui/internet/InternetWindows.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/settings/SettingsDialog.h"

namespace tf {

namespace {

// The visible top-level window with this title.
QWidget* WindowTitled(const QString& title) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == title) return top;
  }
  return nullptr;
}

bool ButtonEnabled(const QString& title, const QString& caption) {
  QWidget* window = WindowTitled(title);
  if (window == nullptr) return false;
  for (QPushButton* b : window->findChildren<QPushButton*>()) {
    if (b->text() == caption) return b->isEnabled();
  }
  return false;
}

template <typename T>
T* ModalWindow() {
  return qobject_cast<T*>(QApplication::activeModalWidget());
}

const QString kHostTitle = "Waiting For Incoming Call...";
const QString kClientTitle = "Join Internet Game Session";
const QString kChatTitle = "Kavrel! RA Zivareda Chat";

void Chat(const QString& text) {
  QWidget* chat = WindowTitled(kChatTitle);
  if (chat == nullptr) return;
  if (auto* line = chat->findChild<QLineEdit*>()) line->setText(text);
  SelfTestDrive::ClickButton(*chat, "&Send");
}

// The league's quarters for the drive's game (minutes), and the penalty frequency's row (the
// list's last, the most penalties), so that a whole game takes a few minutes and holds penalty
// decisions.
constexpr int kQuarterMinutes = 3;

// The game's preferences for quick plays: no play clock, no chalkboard, no sounds, no pauses
// after a play, between the narration's lines or between plays; the panels' plays in lists.
void QuickPlaySettings(SettingsDialog& setup) {
  CheckSetting(setup, "PlayClockCheck", false);
  CheckSetting(setup, "VideoChalkboardHorizontalCheck", false);
  CheckSetting(setup, "SoundEfectsMasterCheck", false);
  for (const char* bar : {"VideoScroll", "HScroll1", "HScroll2"}) {
    if (auto* scroll = SettingOnItsPage<QScrollBar>(setup, bar)) scroll->setValue(scroll->minimum());
  }
  ChooseSettingRow(setup, "PauseScrimmagePlaysList", 0);
  ChooseSettingRow(setup, "PauseSpecialPlaysList", 0);
  ChooseSettingRow(setup, "DisplayOffensePlayBox", 0);
  ChooseSettingRow(setup, "SelectOffensivePlayList", 0);
  ChooseSettingRow(setup, "SelectDefensivePlayList", 0);
}

int MySide(const World& w) { return w.net.InternetHosting == "Y" ? w.net.InternetHostSide : w.net.InternetClientSide; }

// One machine's person through the game.
struct NetPlayer {
  explicit NetPlayer(const char* who) : Who(who) {}
  const char* Who;
  PersonSideState Side;
  std::set<std::string> Moments;  // the moments pictured
  long Game = 0;                  // the schedule's game played
  int PlayedBefore = 0;           // games of the schedule played before it
  std::uint64_t LeagueBefore = 0; // the league folder's files before the game (client)
  // The dialog last answered, until it has closed: a click may wait inside it (the referee's
  // decision pauses before the window closes) and is not made twice.
  QWidget* Answered = nullptr;
};

// The picture of a moment, once: <moment>.png in this copy's folder.
void PictureMoment(SelfTestDrive& drive, NetPlayer& p, QWidget& window, const std::string& moment) {
  if (!p.Moments.insert(moment).second) return;
  drive.Picture(window, moment);
  std::printf("%s moment: %s (situation %s, period %d)\n", p.Who, moment.c_str(),
              drive.Game().game.GameSituation.Str().c_str(), drive.Game().play.Quarter);
  std::fflush(stdout);
}

void Answer(SelfTestDrive& drive, NetPlayer& p, const char* what, QAbstractButton* button) {
  if (button == nullptr || !button->isVisible() || !button->isEnabled()) return;
  std::printf("dialog %s: %s\n", what, button->text().toStdString().c_str());
  std::fflush(stdout);
  p.Answered = QApplication::activeModalWidget();
  drive.Post([button] { button->click(); });
}

// The dialog on top of the game, answered where this machine's side makes the choice and only
// watched where the opponent's does. True while a dialog stands.
bool AnswerNetDialog(SelfTestDrive& drive, NetPlayer& p) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) {
    p.Answered = nullptr;
    return false;
  }
  if (modal == p.Answered) return true;
  p.Answered = nullptr;
  World& w = drive.Game();
  const int mine = MySide(w);
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    // The questions about the person's own choices ("Are you sure?") are answered Yes.
    QAbstractButton* yes = box->button(QMessageBox::Yes);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    std::printf("message: %s | %s\n", box->windowTitle().toStdString().c_str(), box->text().toStdString().c_str());
    Answer(drive, p, "message", yes != nullptr ? yes : ok);
  } else if (auto* toss = qobject_cast<CoinTossDialog*>(modal)) {
    PictureMoment(drive, p, *toss, "CoinToss");
    GameWindow* window = ShownGameWindow();
    const bool ours = window != nullptr && window->Form().Dialogs.CoinToss.CoinShape.BackColor == kChoiceGreen;
    if (ours) Answer(drive, p, "CoinToss", toss->Kick()->isEnabled() ? toss->Kick() : toss->Receive());
  } else if (auto* referee = qobject_cast<RefereeDialog*>(modal)) {
    PictureMoment(drive, p, *referee, "PenaltyDecision");
    if (w.penalty.PenaltyChooserSide == mine) Answer(drive, p, "Referee", referee->Accept());
  } else if (auto* half = qobject_cast<SecondHalfDialog*>(modal)) {
    PictureMoment(drive, p, *half, "SecondHalf");
    if (w.game.SecondHalfChooser == mine) Answer(drive, p, "SecondHalf", half->Receive());
  } else if (auto* challenge = qobject_cast<ReplayChallengeDialog*>(modal)) {
    if (w.game.ChallengeSide == mine) Answer(drive, p, "ReplayChallenge", challenge->Cancel());
  } else if (auto* question = qobject_cast<DefenseTimeoutQuestionDialog*>(modal)) {
    if (w.play.DefenseSide == mine) Answer(drive, p, "DefenseTimeoutQuestion", question->NoButton());
  } else if (auto* audible = qobject_cast<AudibleDialog*>(modal)) {
    Answer(drive, p, "Audible", audible->ContinueButton());
  } else if (auto* timeouts = qobject_cast<TimeoutOptionsDialog*>(modal)) {
    Answer(drive, p, "TimeoutOptions", timeouts->CancelButton());
  } else if (auto* warning = qobject_cast<PoorChoiceDialog*>(modal)) {
    Answer(drive, p, "PoorChoice", warning->Yes());
  } else if (auto* star = qobject_cast<StarPlayerDialog*>(modal)) {
    Answer(drive, p, "StarPlayer", star->Ok());
  }
  return true;
}

// Plays this machine's side until the game-over window shows; true then.
bool PlayNetGame(SelfTestDrive& drive, NetPlayer& p) {
  if (ModalWindow<GameOverDialog>() != nullptr) return true;
  if (AnswerNetDialog(drive, p)) return false;
  GameWindow* window = ShownGameWindow();
  if (window == nullptr || drive.Busy() || window->Form().PlayRunning()) return false;
  window->Sync();
  World& w = drive.Game();
  // A person calls on his own turn only, the light green: while the opponent calls, and from
  // his own call to the host's next box, the light is red and a cover hides the panels.
  const GameForm& form = window->Form();
  if (w.net.InternetMyTurn != 1 || w.net.MessageShapeColor != kStatusGreen || form.HidePicture.Visible) return false;
  const LongCode& s = w.game.GameSituation;
  if (form.DefenseFrame.Visible && (s == "DEFENSE" || s == "EXTRAPOINTDEFENSE")) PictureMoment(drive, p, *window, "DefenceCall");
  if (form.SpecialTeamsFrame.Visible && (s == "PUNTRETURN" || s == "PUNTRETURN-2")) {
    PictureMoment(drive, p, *window, "PuntReturn");
  }
  if (CoachMove(drive, *window, p.Side)) {
    ++p.Side.Moves;
    std::printf("%s move %d (situation %s, period %d)\n", p.Who, p.Side.Moves, s.Str().c_str(), w.play.Quarter);
    std::fflush(stdout);
  }
  return false;
}

// The final whistle: the game-over window pictured, the score printed, Exit.
void AddFinalWhistle(SelfTestDrive& drive, const std::shared_ptr<NetPlayer>& p) {
  drive.Then("the final whistle", [] { return ModalWindow<GameOverDialog>() != nullptr; }, [&drive, p] {
    GameOverDialog* over = ModalWindow<GameOverDialog>();
    PictureMoment(drive, *p, *over, "FinalWhistle");
    const World& w = drive.Game();
    std::printf("%s final score: %d-%d\n", p->Who, w.game.Score[1], w.game.Score[2]);
    std::fflush(stdout);
    SelfTestDrive::Click(over->ExitButton());
  });
}

int PlayedGames(const World& w) {
  int played = 0;
  for (long g = 1; g <= w.league.SkedGameCount; ++g) played += w.league.Schedule[g].Status.Get() == "P" ? 1 : 0;
  return played;
}

// The league folder's files, names and bytes, as one number.
std::uint64_t LeagueFilesDigest(const World& w) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(w.program.LeagueFolder, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ULL; };
  for (const fs::path& file : files) {
    for (char c : file.filename().string()) mix(static_cast<unsigned char>(c));
    std::ifstream in(file, std::ios::binary);
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) mix(static_cast<unsigned char>(*it));
  }
  return h;
}

}  // namespace

void AddInternetHostDrive(SelfTestDrive& drive) {
  World& w = drive.Game();
  auto p = std::make_shared<NetPlayer>("host");
  drive.Then("menu Organize > Rules", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("RULESformdisplay"); });
  drive.Shown<RulesMenuDialog>("Rules", [](RulesMenuDialog& rules) {
    ChooseSettingRow(rules, "MinuteList", kQuarterMinutes - 1);
    if (auto* penalties = SettingOnItsPage<QComboBox>(rules, "PenaltyList")) ChooseSettingRow(rules, "PenaltyList", penalties->count() - 1);
    ClickOk(rules);
  });
  drive.Then("host a game session", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("HostGameSession"); })
      .Until("a caller", [] { return ButtonEnabled(kHostTitle, "&Accept Call"); }, 120000)
      .Do("host window", [&drive] {
        if (QWidget* host = WindowTitled(kHostTitle)) drive.Picture(*host, "InternetHost");
      })
      .Do("accept the call", [] {
        if (QWidget* host = WindowTitled(kHostTitle)) SelfTestDrive::ClickButton(*host, "&Accept Call");
      })
      .Until("the caller's chat line", [] { return WindowTitled(kChatTitle) != nullptr; }, 60000)
      .Do("answer", [&drive] {
        Chat("Welcome! The visitors are yours.");
        if (QWidget* chat = WindowTitled(kChatTitle)) drive.Picture(*chat, "InternetHostChat");
      })
      .Do("main window", [&drive] {
        drive.Picture(drive.Window(), "InternetHostMain");
        if (QWidget* chat = WindowTitled(kChatTitle)) chat->hide();
      });
  drive.Then("menu Play > Scheduled League Game(s)", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("AUTOPLAYGAME"); });
  drive.Shown<ScheduledGamesWindow>("ScheduledGames", [&w, p](ScheduledGamesWindow& sked) {
    p->PlayedBefore = PlayedGames(w);
    std::printf("scheduled games: %s, %d played\n", sked.WeekLabel()->text().toStdString().c_str(), p->PlayedBefore);
    GameBoxesPanel* boxes = sked.Boxes();
    SelfTestDrive::ClickAt(boxes, boxes->PartRect(0, GameBoxesPanel::Part::Play).center());
  });
  drive.Then("the opponent's side: the visitors",
             [] { return dynamic_cast<InternetCallWindow*>(QApplication::activeModalWidget()) != nullptr; },
             [&drive, &w, p] {
               auto* call = dynamic_cast<InternetCallWindow*>(QApplication::activeModalWidget());
               if (call == nullptr) return;
               p->Game = w.scratch.SkedGameIndex;
               std::printf("scheduled game %ld: visitors %d at home %d\n", p->Game, w.sides[1].SideTeamNumber,
                           w.sides[2].SideTeamNumber);
               drive.Picture(*call, "InternetCall");
               const auto buttons = call->findChildren<QPushButton*>();
               if (!buttons.isEmpty()) SelfTestDrive::Click(buttons.front());
             });
  drive.Shown<GameSetupDialog>("PreGame-internet", [&drive](GameSetupDialog& setup) {
    QuickPlaySettings(setup);
    drive.Picture(setup, "PreGame-internet-chosen");
    ClickOk(setup);
  });
  drive.Until("the host's side played to the final whistle", [&drive, p] { return PlayNetGame(drive, *p); }, 420000);
  AddFinalWhistle(drive, p);
  drive.Until("the main window again", [] { return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr; }, 60000)
      .Do("the host's league", [&drive, &w, p] {
        const ScheduleGameRecord& game = w.league.Schedule[p->Game];
        std::printf("host league: game %ld status %s score %s, %d games played (%d before)\n", p->Game,
                    game.Status.Get().c_str(), Trim(game.ScoreText.Get()).c_str(), PlayedGames(w), p->PlayedBefore);
        std::fflush(stdout);
        drive.Picture(drive.Window(), "InternetHostAfterGame");
      })
      // The caller leaves first.
      .Until("the caller gone", [&w] { return w.net.InternetHosting != "Y"; }, 120000);
}

void AddInternetClientDrive(SelfTestDrive& drive) {
  World& w = drive.Game();
  auto p = std::make_shared<NetPlayer>("client");
  drive.Then("menu Setup > Game Preferences", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("SetupSubMenu(1)"); });
  drive.Shown<GameSetupDialog>("Preferences", [](GameSetupDialog& prefs) {
    QuickPlaySettings(prefs);
    ClickOk(prefs);
  });
  drive.Then("join a game session", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("JoinGameSession"); })
      .Until("the client window", [] { return WindowTitled(kClientTitle) != nullptr; })
      .Do("call this machine", [&drive] {
        QWidget* client = WindowTitled(kClientTitle);
        if (client == nullptr) return;
        const auto edits = client->findChildren<QLineEdit*>();
        if (edits.size() >= 2) {
          edits[1]->setText("127.0.0.1");
          Q_EMIT edits[1]->textEdited("127.0.0.1");
        }
        drive.Picture(*client, "InternetClient");
        SelfTestDrive::ClickButton(*client, "&Connect");
      })
      // The host may not listen yet: a refused call enables Connect again, which is clicked anew.
      .Until("accepted", [&w, &drive] {
        if (w.net.InternetClientConnected == "Y") return true;
        if (!drive.Busy() && ButtonEnabled(kClientTitle, "&Connect")) {
          drive.Post([] {
            if (QWidget* client = WindowTitled(kClientTitle)) SelfTestDrive::ClickButton(*client, "&Connect");
          });
        }
        return false;
      }, 120000)
      .Do("the league before the game", [&w, p] { p->LeagueBefore = LeagueFilesDigest(w); })
      .Do("open the chat", [&drive] { drive.TriggerMainMenu("InternetChat"); })
      .Until("the chat", [] { return WindowTitled(kChatTitle) != nullptr; })
      .Do("say hello", [] { Chat("Hello from the client <b>not bold</b>"); })
      .Until("the host's answer", [] {
        QWidget* chat = WindowTitled(kChatTitle);
        if (chat == nullptr) return false;
        auto* list = chat->findChild<QListWidget*>();
        if (list == nullptr) return false;
        for (int i = 0; i < list->count(); ++i) {
          if (list->item(i)->text().startsWith("Opp>")) return true;
        }
        return false;
      }, 60000)
      .Do("client chat", [&drive] {
        if (QWidget* chat = WindowTitled(kChatTitle)) {
          drive.Picture(*chat, "InternetClientChat");
          chat->hide();
        }
        drive.Picture(drive.Window(), "InternetClientMain");
      });
  drive.Until("the client's side played to the final whistle", [&drive, p] { return PlayNetGame(drive, *p); }, 480000);
  AddFinalWhistle(drive, p);
  drive.Until("the main window again", [] { return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr; }, 60000)
      .Do("the client's league", [&w, p] {
        std::printf("client league: files %s\n", LeagueFilesDigest(w) == p->LeagueBefore ? "unchanged" : "changed");
        std::fflush(stdout);
      });
  // The disconnect asks first; it is answered Yes.
  drive.Do("menu Internet > Disconnect From Internet Opponent", [&drive] { drive.TriggerMainMenu("InternetDisconnect"); })
      .Until("disconnected", [&drive, &w] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box != nullptr && box->isVisible()) {
          if (QAbstractButton* yes = box->button(QMessageBox::Yes)) drive.Post([yes] { yes->click(); });
          else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) drive.Post([ok] { ok->click(); });
          return false;
        }
        return w.net.InternetClientConnected != "Y";
      }, 60000);
}

}  // namespace tf
