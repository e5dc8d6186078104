// The internet drives: two copies of the program on one screen, one hosting and one calling
// it on this machine, through an evening of six games in four sessions.
//
// The host shortens the league's quarters and makes penalties frequent in the league rules (a
// whole game in a few minutes, with penalty decisions in it), opens "Host Game Session" and
// waits for the caller; the client sets its game preferences for quick plays, opens "Join Game
// Session", types its screen name and the address and connects, and calls again while the host
// does not yet listen; the host accepts; the client sends a chat line and the host answers.
//
// 1. The host plays the first game of the week from the Scheduled Games window with its box's
//    "Play", gives the caller the visitors in the side choice and confirms the pre-game window.
//    The game is played in heavy rain (the pre-game window's precipitation). The client wins
//    the coin toss (the host's drive steers its random source for that one draw) and defers;
//    the host's person, given the choice, kicks (Yes to "Are you sure?"); the client's window
//    after its deferral and each copy's weather at the opening kick are noted. Each copy plays
//    its own side to the final whistle as a person does, on its own turn only (its light green,
//    no cover): a play label and a row of its list on offence (one punt each), a call label on
//    defence, the special-teams boxes, the penalty decisions where its side decides; the dialogs of a choice that is the opponent's are
//    watched, not clicked. Each pictures the coin toss, its own defence call, its own punt
//    return, a penalty decision and the final whistle, and prints the final score; the host
//    prints how its league recorded the game.
// 2. The host makes the quarters shorter still and plays an exhibition with the caller
//    coaching the home team, to its final whistle. The client presses Ready! at once, without
//    setting its roster (its roster box pictured and printed), asks for the opponent's
//    version once from its game window's Internet menu, and sends a chat line with Enter.
// 3. Another exhibition, the caller on the visitors' side: after a few plays the client chooses
//    Disconnect from its game window's Internet menu. Each copy tells its person; the client's
//    game window closes, the host leaves its game with the close box.
// 4. The client calls again (its screen name as it typed it, the chat of the first session
//    still in the chat window), the host accepts, and an exhibition starts: after a few plays
//    the host leaves it by Game > Exit Game, Yes; each copy tells its person in a box, and the
//    client's game window closes.
// 5. The client calls again; in the next exhibition, the caller on the home side, the client
//    leaves by Exit Game after a few plays; each copy tells its person (the host in a box and
//    in its chat's line of the notice, both pictured), and the host leaves its game, which it
//    now coaches alone, with the close box.
// 6. The client calls again; a last exhibition, whose roster step, toss and first plays go as
//    the first game's, is left by the host's Disconnect from its game window's menu.
//
// The client prints whether its league files are as they were before the first game. Every
// wait is for a window, a message or a state.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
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

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "drives/SelfTestGameMoves.h"
#include "drives/SelfTestSettings.h"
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
const char* const kScreenName = "Remote Coach";
const QString kFirstClientLine = "Hello from the client <b>not bold</b>";

void Chat(const QString& text) {
  QWidget* chat = WindowTitled(kChatTitle);
  if (chat == nullptr) return;
  if (auto* line = chat->findChild<QLineEdit*>()) line->setText(text);
  SelfTestDrive::ClickButton(*chat, "&Send");
}

// The chat window's lines.
std::vector<QString> ChatLines() {
  std::vector<QString> lines;
  QWidget* chat = WindowTitled(kChatTitle);
  auto* list = chat != nullptr ? chat->findChild<QListWidget*>() : nullptr;
  if (list == nullptr) return lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text());
  return lines;
}

bool ChatHolds(const QString& line) {
  const std::vector<QString> lines = ChatLines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The league's quarters for the first game and the later ones (minutes), and the penalty
// frequency's row (the list's last, the most penalties), so that a whole game takes a few
// minutes and holds penalty decisions; a minute's overtime.
constexpr int kQuarterMinutes = 3;
constexpr int kLaterQuarterMinutes = 1;
// The plays of a game before one of the copies disconnects.
constexpr int kPlaysBeforeDisconnect = 3;

// The game's preferences for quick plays: no play clock, no chalkboard, no sounds, no pauses
// after a play, between the narration's lines or between plays; the panels' plays in lists.
void QuickPlaySettings(SettingsDialog& setup) {
  // A game's end shows the game-over window, not the box score in the report viewer.
  CheckSetting(setup, "AutomaticallyDisplayBoxAfterGameDoneCheck", false);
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

// One machine's person through the evening.
struct NetPlayer {
  explicit NetPlayer(const char* who) : Who(who) {}
  const char* Who;
  // The game under way: its number (1 to 4) names its pictures ("" for the first).
  int GameNumber = 1;
  PersonSideState Side;
  std::set<std::string> Moments;  // the moments pictured in this game
  long Game = 0;                  // the schedule's game played
  int PlayedBefore = 0;           // games of the schedule played before it
  std::uint64_t LeagueBefore = 0; // the league folder's files before the first game (client)
  // The dialog last answered, until it has closed: a click may wait inside it (the referee's
  // decision pauses before the window closes) and is not made twice.
  QWidget* Answered = nullptr;
  // Host: the client wins this game's coin toss. Client: it deferred its choice.
  bool ClientWinsToss = false;
  bool DeferredTheToss = false;
  bool TossSteered = false;
  // The person was told that the session has ended.
  bool Told = false;
  // This copy's person left the session from its game window (Disconnect or Exit Game).
  bool Left = false;
  // Client, in the second game: the version asked and the chat's Enter tried.
  bool VersionAsked = false;
  bool ChatEntered = false;
  // The game window's cover once did not show as its model had it before the drive's own
  // repaint: the window had stopped following the game.
  bool WindowLagged = false;

  std::string Name(const std::string& moment) const {
    return GameNumber == 1 ? moment : "G" + std::to_string(GameNumber) + "-" + moment;
  }
  void NewGame(int number) {
    GameNumber = number;
    Side = {};
    Moments.clear();
    Answered = nullptr;
    TossSteered = false;
    DeferredTheToss = false;
    Told = false;
    Left = false;
    WindowLagged = false;
  }
};

// The picture of a moment, once a game: <moment>.png (G<n>-<moment>.png after the first game)
// in this copy's folder.
void PictureMoment(SelfTestDrive& drive, NetPlayer& p, QWidget& window, const std::string& moment) {
  if (!p.Moments.insert(moment).second) return;
  drive.Picture(window, p.Name(moment));
  std::printf("%s game %d moment: %s (situation %s, period %d)\n", p.Who, p.GameNumber, moment.c_str(),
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

// The box that tells the person the session has ended (the opponent's disconnect, this
// person's own, or the connection closed).
bool TellsTheEnd(const QString& text) {
  return text.startsWith("Your opponent has disconnected!") || text.startsWith("You have disconnected") ||
         text.startsWith("The connection to ");
}

// The host steers its random source so that the coin toss's draw, the next one, goes to the
// client's side: the drive's way to a toss the client wins.
void SteerTheToss(World& w, int winner) {
  for (int i = 0; i < 64; ++i) {
    Generator probe = w.program.RandomGenerator;
    if (probe.UpTo(2) == winner) return;
    w.program.RandomGenerator.Next();
  }
}

// The dialog on top of the game, answered where this machine's side makes the choice and only
// watched where the opponent's does. True while a dialog stands.
bool AnswerNetDialog(SelfTestDrive& drive, NetPlayer& p) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) {
    p.Answered = nullptr;
    return false;
  }
  World& w = drive.Game();
  // The client's window after its deferral: its choice gone to the host, it waits as it stood.
  if (auto* toss = qobject_cast<CoinTossDialog*>(modal); toss != nullptr && modal == p.Answered &&
      w.net.InternetClientConnected == "Y" && !toss->Defer()->isEnabled() && p.Moments.count("CoinToss") == 1 &&
      p.Moments.count("CoinToss-deferred") == 0 && p.DeferredTheToss) {
    std::printf("%s coin toss after its deferral: %s\n", p.Who, toss->Label()->text().toStdString().c_str());
    PictureMoment(drive, p, *toss, "CoinToss-deferred");
  }
  if (modal == p.Answered) return true;
  p.Answered = nullptr;
  const int mine = MySide(w);
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    // The questions about the person's own choices ("Are you sure?", "Disconnect?") are
    // answered Yes; an exhibition's overtime is declined.
    QAbstractButton* yes = box->windowTitle() == "Play Overtime?" ? box->button(QMessageBox::No) : box->button(QMessageBox::Yes);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    std::printf("message: %s | %s\n", box->windowTitle().toStdString().c_str(),
                box->text().replace('\n', ' ').replace('\r', ' ').toStdString().c_str());
    if (TellsTheEnd(box->text())) {
      PictureMoment(drive, p, *box, "Told");
      // The opponent's notice is the chat's line too, its window brought up with it.
      // (The client's chat window is hidden with its session's end.)
      QWidget* chat = WindowTitled(kChatTitle);
      if (box->text().startsWith("Your opponent has disconnected!") && chat != nullptr)
        PictureMoment(drive, p, *chat, "ToldChat");
      p.Told = true;
    }
    if (box->windowTitle() == "Verify Game File Date") PictureMoment(drive, p, *box, "Version");
    Answer(drive, p, "message", yes != nullptr ? yes : ok);
  } else if (auto* toss = qobject_cast<CoinTossDialog*>(modal)) {
    GameWindow* window = ShownGameWindow();
    const bool ours = window != nullptr && window->Form().Dialogs.CoinToss.CoinShape.BackColor == kChoiceGreen;
    if (p.Moments.count("CoinToss") == 0) {
      std::printf("%s coin toss: won by side %d, this machine's side %d, %s\n", p.Who, w.game.CoinTossWinner, mine,
                  ours ? "this machine chooses" : "the opponent chooses");
    }
    // Over the internet Kick only beeps while the Defer button shows: the client defers in the
    // first game and receives in the others; the host's person, given the choice by the
    // client's deferral, kicks (its question answered Yes), else receives.
    PictureMoment(drive, p, *toss, "CoinToss");
    if (w.game.TossDeferred == 1 && w.net.InternetHosting == "Y") PictureMoment(drive, p, *toss, "CoinToss-client-deferred");
    if (ours) {
      QAbstractButton* choice = toss->Receive();
      if (w.net.InternetHosting == "Y" && w.game.TossDeferred == 1) {
        choice = toss->Kick();
      } else if (w.net.InternetClientConnected == "Y" && p.GameNumber == 1 && toss->Defer()->isEnabled()) {
        choice = toss->Defer();
        p.DeferredTheToss = true;
      }
      Answer(drive, p, "CoinToss", choice);
    }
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

// The game window when this machine's person may call: no dialog, no play running, his light
// green and no cover.
GameWindow* OwnTurn(SelfTestDrive& drive, NetPlayer& p) {
  if (AnswerNetDialog(drive, p)) return nullptr;
  GameWindow* window = ShownGameWindow();
  if (window == nullptr || drive.Busy() || window->Form().PlayRunning()) return nullptr;
  // The window follows the game on its own: each change of the model repaints it.
  if (window->CoverPanel()->isVisibleTo(window) != window->Form().HidePicture.Visible) p.WindowLagged = true;
  window->Sync();
  World& w = drive.Game();
  // A person calls on his own turn only, the light green: while the opponent calls, and from
  // his own call to the host's next box, the light is red and a cover hides the panels.
  const GameForm& form = window->Form();
  if (w.net.InternetMyTurn != 1 || w.net.MessageShapeColor != kStatusGreen || form.HidePicture.Visible) return nullptr;
  return window;
}

// One call of this machine's person when it is his turn; the moments of the game pictured.
void NetMove(SelfTestDrive& drive, NetPlayer& p) {
  GameWindow* window = OwnTurn(drive, p);
  if (window == nullptr) return;
  World& w = drive.Game();
  const GameForm& form = window->Form();
  const LongCode& s = w.game.GameSituation;
  if (form.DefenseFrame.Visible && (s == "DEFENSE" || s == "EXTRAPOINTDEFENSE")) PictureMoment(drive, p, *window, "DefenceCall");
  if (form.SpecialTeamsFrame.Visible && (s == "PUNTRETURN" || s == "PUNTRETURN-2")) {
    PictureMoment(drive, p, *window, "PuntReturn");
  }
  // The opening kickoff as the toss left it: the kicking side's box, the receiving side's.
  if (form.SpecialTeamsFrame.Visible && (s == "KICKOFF" || s == "KICKRETURN") && p.Moments.count("OpeningKick") == 0) {
    // The weather as each copy shows it: the sky and the scoreboard's picture.
    std::printf("%s game %d weather at the opening kick: %s, picture %s\n", p.Who, p.GameNumber,
                w.game.GamePrecipitation.c_str(), form.Scoreboard.Weather.Caption.c_str());
    PictureMoment(drive, p, *window, "OpeningKick");
  }
  // The roster's step: the person presses Ready! at once, the box's count as it stands.
  if (form.SpecialTeamsFrame.Visible && s.StartsWith("GAMESTART") && p.Moments.count("RosterReady") == 0) {
    std::printf("%s game %d roster box: %s\n", p.Who, p.GameNumber, form.SpecialTeamPlayCallLabel.Caption.c_str());
    PictureMoment(drive, p, *window, "RosterReady");
  }
  // The host's person tosses the coin for the client to win.
  if (p.ClientWinsToss && !p.TossSteered && s == "COINTOSS") {
    SteerTheToss(w, w.net.InternetClientSide);
    p.TossSteered = true;
  }
  if (CoachMove(drive, *window, p.Side)) {
    ++p.Side.Moves;
    std::printf("%s move %d (situation %s, period %d)\n", p.Who, p.Side.Moves, s.Str().c_str(), w.play.Quarter);
    std::fflush(stdout);
  }
}

// Plays this machine's side until the game-over window shows; true then.
bool PlayNetGame(SelfTestDrive& drive, NetPlayer& p) {
  if (ModalWindow<GameOverDialog>() != nullptr) return true;

  NetMove(drive, p);
  return false;
}

// The final whistle: the game-over window pictured, the score printed, Exit.
void AddFinalWhistle(SelfTestDrive& drive, const std::shared_ptr<NetPlayer>& p) {
  drive.Then("the final whistle", [] { return ModalWindow<GameOverDialog>() != nullptr; }, [&drive, p] {
    GameOverDialog* over = ModalWindow<GameOverDialog>();
    PictureMoment(drive, *p, *over, "FinalWhistle");
    const World& w = drive.Game();
    std::printf("%s game %d final score: %d-%d\n", p->Who, p->GameNumber, w.game.Score[1], w.game.Score[2]);
    std::printf("%s game %d window followed the game: %s\n", p->Who, p->GameNumber, p->WindowLagged ? "no" : "yes");
    std::fflush(stdout);
    SelfTestDrive::Click(over->ExitButton());
  });
}

void AddMainWindowAgain(SelfTestDrive& drive) {
  drive.Until("the main window again", [] { return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr; }, 60000);
}

// How this machine's person leaves a game of the session: he does not (the opponent does),
// by the game window's Internet > Disconnect, or by its Game > Exit Game.
enum class Leaving { No, Disconnect, ExitGame };

// This machine's person leaves the session from the game window's menu; its question
// ("Disconnect?", "End The Game In Progress?") is answered Yes as the person's own choice.
void LeaveFromTheGameWindow(SelfTestDrive& drive, NetPlayer& p, Leaving how) {
  GameWindow* window = ShownGameWindow();
  if (window == nullptr) return;
  const bool exit = how == Leaving::ExitGame;
  drive.Picture(*window, p.Name(exit ? "BeforeExitGame" : "BeforeDisconnect"));
  std::printf("%s: the game window's %s\n", p.Who, exit ? "Game > Exit Game" : "Internet > Disconnect");
  std::fflush(stdout);
  p.Left = true;
  drive.Post([window, exit] {
    if (QAction* item = SelfTestDrive::MenuAction(*window, exit ? QStringLiteral("Exit Game") : QStringLiteral("Disconnect")))
      item->trigger();
  });
}

// Plays until the game has had its plays before the leaving, then (unless `how` is No) the
// person leaves on his next turn; in either case until he has been told that the session has
// ended and its box is answered.
void PlayUntilTheSessionEnds(SelfTestDrive& drive, const std::shared_ptr<NetPlayer>& p, Leaving how) {
  drive.Until(std::string("the ") + p->Who + "'s game until the session ends", [&drive, p, how] {
    if (p->Told && SelfTestDrive::NoModal() && !drive.Busy()) {
      std::printf("%s game %d window followed the game: %s\n", p->Who, p->GameNumber, p->WindowLagged ? "no" : "yes");
      std::fflush(stdout);
      return true;
    }
    if (p->Told) return false;
    World& w = drive.Game();
    if (how != Leaving::No && !p->Left && w.game.PlayCount >= kPlaysBeforeDisconnect) {
      if (OwnTurn(drive, *p) != nullptr) LeaveFromTheGameWindow(drive, *p, how);
      return false;
    }
    NetMove(drive, *p);
    return false;
  }, 300000);
}

// In the second game, on this machine's turn: the opponent's version asked once from the game
// window's Internet menu (the client), and a chat line sent with Enter from the chat the same
// menu opens (both; the chat window stays).
void SecondGameMenus(SelfTestDrive& drive, NetPlayer& p, bool askVersion) {
  GameWindow* window = OwnTurn(drive, p);
  if (window == nullptr) return;
  if (askVersion && !p.VersionAsked) {
    p.VersionAsked = true;
    std::printf("%s: the game window's Internet > Verify Opponent Kavrel Game File Date\n", p.Who);
    drive.Post([window] {
      if (QAction* verify = SelfTestDrive::MenuAction(*window, QStringLiteral("Verify Opponent Kavrel Game File Date")))
        verify->trigger();
    });
    return;
  }
  if (p.ChatEntered || (askVersion && !p.Moments.count("Version"))) return;
  p.ChatEntered = true;
  drive.Post([&drive, window, &p] {
    if (QAction* chat = SelfTestDrive::MenuAction(*window, QStringLiteral("Chat"))) chat->trigger();
    QWidget* chatWindow = WindowTitled(kChatTitle);
    auto* line = chatWindow != nullptr ? chatWindow->findChild<QLineEdit*>() : nullptr;
    if (line == nullptr) return;
    line->setFocus();
    line->setText("Sent with Enter");
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, "\r");
      QApplication::sendEvent(line, &key);
    }
    std::printf("%s chat after Enter: %s, the line %s\n", p.Who, chatWindow->isVisible() ? "shown" : "hidden",
                ChatHolds("You>Sent with Enter") ? "sent" : "not sent");
    std::fflush(stdout);
    drive.Picture(*chatWindow, p.Name("ChatEnter"));
    chatWindow->hide();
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

// ---- the host's steps ----

void SetQuarters(SelfTestDrive& drive, int minutes, bool penalties) {
  drive.Then("menu Organize > Rules", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("RULESformdisplay"); });
  drive.Shown<RulesMenuDialog>(penalties ? "Rules" : "Rules-later", [minutes, penalties](RulesMenuDialog& rules) {
    ChooseSettingRow(rules, "MinuteList", minutes - 1);
    // A league game's overtime is short (an exhibition's is declined at the final whistle).
    ChooseSettingRow(rules, "OvertimeLengthList", 0);
    if (auto* list = SettingOnItsPage<QComboBox>(rules, "PenaltyList"); list != nullptr && penalties) {
      ChooseSettingRow(rules, "PenaltyList", list->count() - 1);
    }
    ClickOk(rules);
  });
}

// The host window listens; the caller is pictured and accepted.
void HostTakesTheCall(SelfTestDrive& drive, const std::string& picture) {
  drive.Then("host a game session", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("HostGameSession"); })
      .Until("a caller", [] { return ButtonEnabled(kHostTitle, "&Accept Call"); }, 120000)
      .Do("host window", [&drive, picture] {
        QWidget* host = WindowTitled(kHostTitle);
        if (host == nullptr) return;
        drive.Picture(*host, picture);
        for (QLabel* label : host->findChildren<QLabel*>()) {
          if (label->text().contains("would like to join"))
            std::printf("host window: %s\n", Trim(label->text().toStdString()).c_str());
        }
        std::fflush(stdout);
      })
      .Do("accept the call", [] {
        if (QWidget* host = WindowTitled(kHostTitle)) SelfTestDrive::ClickButton(*host, "&Accept Call");
      });
}

// Game `game`, an exhibition from the Play menu, the caller given the visitors (1) or the home
// team (2).
void HostsAnExhibition(SelfTestDrive& drive, int game, int clientSide) {
  drive.Then("menu Play > Exhibition Game", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("EXHIBITION"); });
  ChooseTeams(drive);
  drive.Then(clientSide == 1 ? "the opponent's side: the visitors" : "the opponent's side: the home team",
             [] { return dynamic_cast<InternetCallWindow*>(QApplication::activeModalWidget()) != nullptr; },
             [&drive, game, clientSide] {
               auto* call = dynamic_cast<InternetCallWindow*>(QApplication::activeModalWidget());
               if (call == nullptr) return;
               drive.Picture(*call, "G" + std::to_string(game) + "-InternetCall");
               const auto buttons = call->findChildren<QPushButton*>();
               if (buttons.size() >= clientSide) SelfTestDrive::Click(buttons[clientSide - 1]);
             });
  drive.Shown<GameSetupDialog>("G" + std::to_string(game) + "-PreGame-internet", [](GameSetupDialog& setup) {
    QuickPlaySettings(setup);
    ClickOk(setup);
  });
}

// The client's steps: a call to the host on this machine, again until it listens.
void ClientCalls(SelfTestDrive& drive, const std::string& picture, bool typeName) {
  World& w = drive.Game();
  drive.Then("join a game session", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("JoinGameSession"); })
      .Until("the client window", [] { return WindowTitled(kClientTitle) != nullptr; })
      .Do("call this machine", [&drive, picture, typeName] {
        QWidget* client = WindowTitled(kClientTitle);
        if (client == nullptr) return;
        const auto edits = client->findChildren<QLineEdit*>();
        if (edits.size() >= 2) {
          if (typeName) {
            edits[0]->setText(kScreenName);
            Q_EMIT edits[0]->textEdited(kScreenName);
          }
          std::printf("client window: screen name %s\n", edits[0]->text().toStdString().c_str());
          edits[1]->setText("127.0.0.1");
          Q_EMIT edits[1]->textEdited("127.0.0.1");
        }
        std::fflush(stdout);
        drive.Picture(*client, picture);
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
      }, 120000);
}

// The opponent leaves the game: once told, the host's person, who now coaches both sides,
// leaves it with the close box.
void HostAloneAfterTheOpponentLeft(SelfTestDrive& drive, const std::shared_ptr<NetPlayer>& p, int game) {
  PlayUntilTheSessionEnds(drive, p, Leaving::No);
  drive.Do("the host's game, alone", [&drive, p] {
    if (GameWindow* window = ShownGameWindow()) drive.Picture(*window, p->Name("GameWindow-alone"));
  });
  LeaveGameWithCloseBox(drive, "G" + std::to_string(game) + "-GameWindow-host-leaving");
  AddMainWindowAgain(drive);
}

// A game of the client's that the session's end ends, from the showing of its window until
// the window has closed with the session: its person leaves it as `how` says, or the host does.
void ClientsGameUntilTheSessionEnds(SelfTestDrive& drive, const std::shared_ptr<NetPlayer>& p, Leaving how) {
  World& w = drive.Game();
  drive.Until("the game's window", [] { return ShownGameWindow() != nullptr; }, 180000);
  PlayUntilTheSessionEnds(drive, p, how);
  drive.Until("the game window closed", [&w] {
    return ShownGameWindow() == nullptr && SelfTestDrive::NoModal() && w.net.InternetClientConnected == "N";
  }, 60000);
}

// The game-over window of a game the host played to the end, and the main window after.
void HostsFinalWhistle(SelfTestDrive& drive, const std::shared_ptr<NetPlayer>& p) {
  AddFinalWhistle(drive, p);
  AddMainWindowAgain(drive);
}

}  // namespace

void AddInternetHostDrive(SelfTestDrive& drive) {
  World& w = drive.Game();
  auto p = std::make_shared<NetPlayer>("host");
  SetQuarters(drive, kQuarterMinutes, true);
  HostTakesTheCall(drive, "InternetHost");
  drive.Until("the caller's chat line", [] { return WindowTitled(kChatTitle) != nullptr; }, 60000)
      .Do("answer", [&drive] {
        Chat("Welcome! The visitors are yours.");
        if (QWidget* chat = WindowTitled(kChatTitle)) drive.Picture(*chat, "InternetHostChat");
      })
      .Do("main window", [&drive] {
        drive.Picture(drive.Window(), "InternetHostMain");
        if (QWidget* chat = WindowTitled(kChatTitle)) chat->hide();
      });

  // 1. The scheduled league game, in heavy rain: the client wins the toss and defers, the host
  // kicks.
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
  drive.Shown<GameSetupDialog>("PreGame-internet", [&drive, p](GameSetupDialog& setup) {
    QuickPlaySettings(setup);
    // The game in heavy rain: the client shows the weather the host's message gives.
    ChooseSettingRow(setup, "PrecipList", 3);
    drive.Picture(setup, "PreGame-internet-chosen");
    p->ClientWinsToss = true;
    ClickOk(setup);
  });
  drive.Until("the host's side played to the final whistle", [&drive, p] { return PlayNetGame(drive, *p); }, 420000);
  HostsFinalWhistle(drive, p);
  drive.Do("the host's league", [&drive, &w, p] {
    const ScheduleGameRecord& game = w.league.Schedule[p->Game];
    std::printf("host league: game %ld status %s score %s, %d games played (%d before)\n", p->Game,
                game.Status.Get().c_str(), Trim(game.ScoreText.Get()).c_str(), PlayedGames(w), p->PlayedBefore);
    std::fflush(stdout);
    drive.Picture(drive.Window(), "InternetHostAfterGame");
  });

  // 2. An exhibition in the same session, the caller coaching the home team, to its end.
  SetQuarters(drive, kLaterQuarterMinutes, false);
  drive.Do("the second game", [p] { p->NewGame(2); });
  HostsAnExhibition(drive, 2, 2);
  drive.Until("the host's side of the second game played to the final whistle", [&drive, p] {
    if (!p->ChatEntered && drive.Game().game.PlayCount >= 2) SecondGameMenus(drive, *p, false);
    return PlayNetGame(drive, *p);
  }, 300000);
  HostsFinalWhistle(drive, p);

  // 3. Another, the caller on the visitors' side; he disconnects from his game window.
  drive.Do("the third game", [p] { p->NewGame(3); });
  HostsAnExhibition(drive, 3, 1);
  HostAloneAfterTheOpponentLeft(drive, p, 3);

  // 4. The caller calls again; an exhibition left by the host's Exit Game.
  drive.Do("the fourth game", [p] { p->NewGame(4); });
  HostTakesTheCall(drive, "InternetHost-again");
  drive.Until("the caller's chat line again", [] { return ChatHolds("Opp>Hello again"); }, 60000)
      .Do("the chat of both sessions", [&drive] {
        const std::vector<QString> lines = ChatLines();
        std::printf("host chat: %zu lines, the first session's %s\n", lines.size(),
                    ChatHolds("Opp>" + kFirstClientLine) ? "kept" : "lost");
        std::fflush(stdout);
        if (QWidget* chat = WindowTitled(kChatTitle)) {
          drive.Picture(*chat, "InternetHostChat-again");
          chat->hide();
        }
      });
  HostsAnExhibition(drive, 4, 1);
  PlayUntilTheSessionEnds(drive, p, Leaving::ExitGame);
  AddMainWindowAgain(drive);

  // 5. The next call; the caller, on the home side, leaves the game by Exit Game.
  drive.Do("the fifth game", [p] { p->NewGame(5); });
  HostTakesTheCall(drive, "G5-InternetHost");
  HostsAnExhibition(drive, 5, 2);
  HostAloneAfterTheOpponentLeft(drive, p, 5);

  // 6. The next call; a last exhibition, left by the host's own Disconnect.
  drive.Do("the sixth game", [p] { p->NewGame(6); });
  HostTakesTheCall(drive, "G6-InternetHost");
  HostsAnExhibition(drive, 6, 1);
  PlayUntilTheSessionEnds(drive, p, Leaving::Disconnect);
  LeaveGameWithCloseBox(drive, "G6-GameWindow-host-leaving");
  AddMainWindowAgain(drive);
  drive.Do("the host's main window at the end", [&drive] { drive.Picture(drive.Window(), "InternetHostEnd"); });
}

void AddInternetClientDrive(SelfTestDrive& drive) {
  World& w = drive.Game();
  auto p = std::make_shared<NetPlayer>("client");
  drive.Then("menu Setup > Game Preferences", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("SetupSubMenu(1)"); });
  drive.Shown<GameSetupDialog>("Preferences", [](GameSetupDialog& prefs) {
    QuickPlaySettings(prefs);
    ClickOk(prefs);
  });
  ClientCalls(drive, "InternetClient", true);
  drive.Do("the league before the game", [&w, p] { p->LeagueBefore = LeagueFilesDigest(w); })
      .Do("open the chat", [&drive] { drive.TriggerMainMenu("InternetChat"); })
      .Until("the chat", [] { return WindowTitled(kChatTitle) != nullptr; })
      .Do("say hello", [] { Chat(kFirstClientLine); })
      .Until("the host's answer", [] {
        for (const QString& line : ChatLines())
          if (line.startsWith("Opp>")) return true;
        return false;
      }, 60000)
      .Do("client chat", [&drive] {
        if (QWidget* chat = WindowTitled(kChatTitle)) {
          drive.Picture(*chat, "InternetClientChat");
          chat->hide();
        }
        drive.Picture(drive.Window(), "InternetClientMain");
      });

  // 1. The league game.
  drive.Until("the client's side played to the final whistle", [&drive, p] { return PlayNetGame(drive, *p); }, 480000);
  AddFinalWhistle(drive, p);
  AddMainWindowAgain(drive);

  // 2. The exhibition on the home side, with the version asked and a chat line sent with Enter.
  drive.Do("the second game", [p] { p->NewGame(2); })
      .Until("the second game's window", [] { return ShownGameWindow() != nullptr; }, 180000)
      .Until("the client's side of the second game played to the final whistle", [&drive, p] {
        if (ModalWindow<GameOverDialog>() != nullptr) return true;
        if (!p->ChatEntered && drive.Game().game.PlayCount >= 1) SecondGameMenus(drive, *p, true);
        NetMove(drive, *p);
        return false;
      }, 300000);
  AddFinalWhistle(drive, p);
  AddMainWindowAgain(drive);

  // 3. The client disconnects from its game window in the middle of the third game.
  drive.Do("the third game", [p] { p->NewGame(3); });
  ClientsGameUntilTheSessionEnds(drive, p, Leaving::Disconnect);

  // 4. A new session: the screen name as typed, the earlier chat kept; the host leaves the
  // game by Exit Game.
  drive.Do("the fourth game", [p] { p->NewGame(4); });
  ClientCalls(drive, "InternetClient-again", false);
  drive.Do("open the chat again", [&drive] { drive.TriggerMainMenu("InternetChat"); })
      .Until("the chat again", [] { return WindowTitled(kChatTitle) != nullptr; })
      .Do("say hello again", [&drive] {
        std::printf("client chat: the first session's %s\n", ChatHolds("You>" + kFirstClientLine) ? "kept" : "lost");
        Chat("Hello again");
        if (QWidget* chat = WindowTitled(kChatTitle)) {
          drive.Picture(*chat, "InternetClientChat-again");
          chat->hide();
        }
      });
  ClientsGameUntilTheSessionEnds(drive, p, Leaving::No);

  // 5. The next call: the client leaves the game by Exit Game.
  drive.Do("the fifth game", [p] { p->NewGame(5); });
  ClientCalls(drive, "G5-InternetClient", false);
  ClientsGameUntilTheSessionEnds(drive, p, Leaving::ExitGame);

  // 6. The next call: a last game, left by the host's Disconnect.
  drive.Do("the sixth game", [p] { p->NewGame(6); });
  ClientCalls(drive, "G6-InternetClient", false);
  ClientsGameUntilTheSessionEnds(drive, p, Leaving::No);
  drive.Do("the client's league", [&drive, &w, p] {
    std::printf("client league: files %s\n", LeagueFilesDigest(w) == p->LeagueBefore ? "unchanged" : "changed");
    std::fflush(stdout);
    drive.Picture(drive.Window(), "InternetClientEnd");
  });
}

}  // namespace tf
