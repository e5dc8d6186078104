// The extras drive (--self-test-extras <folder>): the ratings' abbreviations, a window no menu
// opens, shown through the program's window registry; the play diagrams drawn from the plays'
// calls (a run, a pass, a screen, and a play without a drawing); the play analysis board with an
// offence team and formation chosen, a "BK" mark's hint on the screen and the back it names
// kept in to block through a special formation; and the Import Games window's drive list, open.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QToolTip>
#include <cstdio>
#include <string>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "model/Windows.h"
#include "model/World.h"
#include "ui/analysis/PlayBoardWindow.h"
#include "ui/analysis/TeamAnalysisWindows.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"
#include "ui/exchange/DataExchangeWindows.h"
#include "ui/playercard/PlayerCardWindows.h"

namespace tf {

namespace {

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// The screen as it shows now (tool tips and open lists included), cut to a window's place.
void ScreenPicture(SelfTestDrive& drive, QWidget& window, const std::string& name) {
  const std::string path = drive.Folder() + name + ".png";
  QPixmap picture;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect at(window.mapToGlobal(QPoint(0, 0)), window.size());
    picture = screen->grabWindow(0, at.x(), at.y(), at.width(), at.height() + 120);
  }
  const bool saved = !picture.isNull() && picture.save(QString::fromStdString(path), "PNG");
  std::printf("picture: %s %s (%dx%d)\n", path.c_str(), saved ? "saved" : "NOT saved", picture.width(), picture.height());
  std::fflush(stdout);
}

// Opens a window through the registry, as the program's callers do, after the step's tick.
void OpenRegistered(SelfTestDrive& drive, FormId form, const std::string& what) {
  drive.Then("open " + what, SelfTestDrive::NoModal, [&drive, form] {
    drive.Post([&drive, form] {
      World& w = drive.Game();
      if (!w.services.Windows.Open(w, form)) Say(std::string("window ") + FormName(form) + ": missing");
    });
  });
}

// The board's first "BK" mark on the screen, if any.
ClickLabel* FirstShownBk(QWidget& board) {
  for (ClickLabel* label : board.findChildren<ClickLabel*>())
    if (label->text() == QStringLiteral("BK") && label->isVisible()) return label;
  return nullptr;
}

void ClickAndPicture(SelfTestDrive& drive, QWidget& window, const QString& button, int times, const std::string& name) {
  for (int k = 0; k < times; ++k) SelfTestDrive::ClickButton(window, button);
  drive.Picture(window, name);
}

}  // namespace

void AddExtrasDrive(SelfTestDrive& drive) {
  // The ratings' abbreviations.
  OpenRegistered(drive, FormId::FbPlayerRatingsDescriptions, "the ratings' abbreviations");
  drive.Shown<PlayerRatingsDescriptionsDialog>("RatingsDescriptions", [](PlayerRatingsDescriptionsDialog& window) {
    Say("ratings descriptions: " + std::to_string(window.Grid()->model()->rowCount()) + " rows");
    SelfTestDrive::ClickButton(window, QStringLiteral("Exit"));
  });

  // The play diagrams, opened on the sweep to the right as the game window's "?" opens them.
  drive.Then("the play list shows a sweep", SelfTestDrive::NoModal,
             [&drive] { drive.Game().windows.PlayDiagramCaption = "SWEEP-RIGHT"; });
  OpenRegistered(drive, FormId::FbPlayDiagrams, "the play diagrams");
  drive.Shown<PlayDiagramsDialog>("PlayDiagrams-Sweep", [&drive](PlayDiagramsDialog& window) {
    const QWidget* canvas = window.findChild<QWidget*>(QStringLiteral("PlayDiagramCanvas"));
    Say(std::string("play diagram drawn: ") + (canvas != nullptr && canvas->isVisible() ? "yes" : "no"));
    ClickAndPicture(drive, window, QStringLiteral("Next"), 2, "PlayDiagrams-Short-Cross");
    ClickAndPicture(drive, window, QStringLiteral("Next"), 6, "PlayDiagrams-Screen");
    ClickAndPicture(drive, window, QStringLiteral("Next"), 13, "PlayDiagrams-Combo-Pass");
    SelfTestDrive::ClickButton(window, QStringLiteral("Exit"));
  });

  // The play analysis board: a formation chosen, the first "BK" mark's hint shown. A tip hides
  // itself when a window is activated or loses focus, and on a loaded display the board's own
  // activation can arrive after the tip was shown: the hint step shows it again until it is up,
  // as a person would point at the mark a second time.
  drive.Then("menu GAMEBOARDANAL", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("GAMEBOARDANAL"); });
  drive.Shown<PlayBoardDialog>("PlayAnalysisBoard", [&drive](PlayBoardDialog& board) {
    // The first team on offence, then the third formation (two backs, two receivers, a tight end).
    if (QComboBox* teams = board.OffenceTeams(); teams != nullptr && teams->count() > 0) Q_EMIT teams->activated(0);
    // Strong left, which the next formation's option labels show in the team's colours.
    for (ClickLabel* label : board.findChildren<ClickLabel*>())
      if (label->text().startsWith(QStringLiteral("Strong-"))) {
        Q_EMIT label->Clicked();
        break;
      }
    auto* formations = board.findChild<QListWidget*>(QStringLiteral("OffensePlatoonList"));
    if (formations != nullptr && formations->count() > 2) formations->setCurrentRow(2);
    if (ClickLabel* label = FirstShownBk(board)) Say("BK hint: " + label->toolTip().toStdString());
    Say("strong side: " + std::string(drive.Game().play.StrongSide.Text()));
  });
  drive.Then(
      "the BK hint on the screen",
      [] {
        if (QToolTip::isVisible()) return true;
        if (PlayBoardDialog* board = SelfTestDrive::Showing<PlayBoardDialog>())
          if (ClickLabel* label = FirstShownBk(*board))
            QToolTip::showText(label->mapToGlobal(label->rect().center()), label->toolTip(), label);
        return false;
      },
      [&drive] {
        if (PlayBoardDialog* board = SelfTestDrive::Showing<PlayBoardDialog>()) {
          ScreenPicture(drive, *board, "PlayAnalysisBoard-BK-hint");
          QToolTip::hideText();
          // The first back kept in to block, then the unbalanced line: he stays in.
          if (ClickLabel* label = FirstShownBk(*board)) Q_EMIT label->Clicked();
          if (QComboBox* special = board->SpecialFormations()) Q_EMIT special->activated(4);
          const PlayState& p = drive.Game().play;
          bool kept = false;
          for (int slot = 1; slot <= 5; ++slot) kept = kept || p.ExtraBlockerFlags[slot] == 1;
          Say(std::string("BK kept after a special formation: ") + (p.SpecialFormation == 4 && kept ? "yes" : "no"));
          drive.Picture(*board, "PlayAnalysisBoard-special-formation");
          SelfTestDrive::ClickButton(*board, QStringLiteral("Exit"));
        }
      });

  // The Import Games window and its drive list, open.
  drive.Then("menu Import > Games", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("ImportSubMenu(1)"); });
  drive.Shown<ImportGamesDialog>("ImportGames-drives", [](ImportGamesDialog& imports) {
    auto* drives = imports.findChild<QComboBox*>(QStringLiteral("Drive1"));
    if (drives == nullptr || !drives->isVisible()) {
      Say("drive list: missing");
      return;
    }
    // How many drives the machine mounts is its own: the log names only the first, the root.
    Say("drive list: shown, first " + drives->itemText(0).toStdString());
    drives->showPopup();
  });
  drive.Then(
      "the drive list open",
      [] {
        auto* imports = SelfTestDrive::Showing<ImportGamesDialog>();
        auto* drives = imports != nullptr ? imports->findChild<QComboBox*>(QStringLiteral("Drive1")) : nullptr;
        return drives != nullptr && drives->view()->isVisible();
      },
      [&drive] {
        if (ImportGamesDialog* imports = SelfTestDrive::Showing<ImportGamesDialog>()) {
          ScreenPicture(drive, *imports, "ImportGames-drive-list");
          if (auto* drives = imports->findChild<QComboBox*>(QStringLiteral("Drive1"))) drives->hidePopup();
          SelfTestDrive::CloseBox(*imports);
        }
      });
}

}  // namespace tf
