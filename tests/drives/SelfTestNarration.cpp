// The narration's editors and the season's commands in the windows drive: the main window's
// items that open them (printed with whether they are usable), the phrase editor with a search
// and its Save As frame, the narrator translation editor with a word saved, the custom sounds
// window from the Setup menu and from the preferences' "Custom Sounds" button, the schedule
// window's CSV import and export windows, and a scheduled computer game paused on the
// Scheduled Games window's Now Playing panel.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "mainwindow/MainMenu.h"
#include "model/World.h"
#include "ui/history/EncyclopediaWindows.h"
#include "ui/narration/NarrationWindows.h"
#include "ui/season/ImportScheduleDialog.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/season/SeasonWindows.h"
#include "ui/settings/SettingsDialog.h"

namespace tf {

namespace {

template <typename T>
T* ShowingModal() {
  return qobject_cast<T*>(QApplication::activeModalWidget());
}

// Types into a text box of a settings-style window as a person's keys do.
void TypeInto(SettingsDialog& window, const char* box, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(window.Widget(box));
  if (edit == nullptr) return;
  edit->setFocus();
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(edit, &press);
  }
}

void Press(SettingsDialog& window, const char* button) {
  if (auto* b = qobject_cast<QPushButton*>(window.Widget(button))) SelfTestDrive::Click(b);
}

// Prints whether the main window offers an item: registered (its window or procedure is part
// of the program) and enabled in the league's present state.
void PrintMenuItem(SelfTestDrive& drive, const char* name) {
  const MenuItem* item = drive.Form().FindMenu(name);
  std::printf("main menu %s: %s, %s\n", name,
              item == nullptr ? "missing" : item->Available ? "available" : "not available",
              item != nullptr && item->Usable() ? "enabled" : "disabled");
  std::fflush(stdout);
}

void AddEditorSteps(SelfTestDrive& drive) {
  // The phrase editor: a search, a category, the Save As frame; Cancel drops what was shown.
  drive.Then("menu SetupSubMenu(4)", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("SetupSubMenu(4)"); });
  drive.Shown<PhraseEditorDialog>("PhraseEditor", [](PhraseEditorDialog& editor) {
    TypeInto(editor, "SearchText", QStringLiteral("room"));
    Press(editor, "SearchCommand");
    if (auto* list = qobject_cast<QListWidget*>(editor.Widget("PbpList")); list != nullptr && list->count() > 9)
      list->setCurrentRow(9);
  });
  drive.Then("phrase editor: category 10 and the search", [] { return ShowingModal<PhraseEditorDialog>() != nullptr; }, [&drive] {
    PhraseEditorDialog* editor = ShowingModal<PhraseEditorDialog>();
    auto* found = qobject_cast<QListWidget*>(editor->Widget("SearchList"));
    std::printf("phrase editor search: %d variants\n", found != nullptr ? found->count() : -1);
    std::fflush(stdout);
    drive.Picture(*editor, "PhraseEditor-search");
    Press(*editor, "SaveAsCommand");
  });
  drive.Then("phrase editor: Save As", [] { return ShowingModal<PhraseEditorDialog>() != nullptr; }, [&drive] {
    PhraseEditorDialog* editor = ShowingModal<PhraseEditorDialog>();
    drive.Picture(*editor, "PhraseEditor-save-as");
    Press(*editor, "Command1");
  });

  // The narrator translation editor: a word and its translation saved.
  drive.Then("menu EditNarratorTranslationsMenu", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("EditNarratorTranslationsMenu"); });
  drive.Shown<TranslationEditorDialog>("TranslationEditor-opened", [](TranslationEditorDialog& editor) {
    TypeInto(editor, "NameText", QStringLiteral("Shotgun"));
    TypeInto(editor, "TranslationText", QStringLiteral("shot gun"));
  });
  drive.Then("translation editor: typed", [] { return ShowingModal<TranslationEditorDialog>() != nullptr; }, [&drive] {
    TranslationEditorDialog* editor = ShowingModal<TranslationEditorDialog>();
    drive.Picture(*editor, "TranslationEditor-typed");
    Press(*editor, "SaveTranslationCommand");
  });
  drive.Then("translation editor: saved", [] { return ShowingModal<TranslationEditorDialog>() != nullptr; }, [&drive] {
    TranslationEditorDialog* editor = ShowingModal<TranslationEditorDialog>();
    auto* status = qobject_cast<QLabel*>(editor->Widget("TranslationSaveLabel"));
    std::printf("translation editor: %s\n", status != nullptr ? status->text().toStdString().c_str() : "no status");
    std::fflush(stdout);
    drive.Picture(*editor, "TranslationEditor-saved");
    Press(*editor, "ExitCommand");
  });

  // The custom sounds from the Setup menu, on the short cheer's slots.
  drive.Then("menu SetupSubMenu(6)", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("SetupSubMenu(6)"); });
  drive.Shown<CustomSoundsDialog>("CustomSounds-opened", [](CustomSoundsDialog& sounds) {
    if (auto* effects = qobject_cast<QComboBox*>(sounds.Widget("SoundEffectList"))) {
      effects->setCurrentIndex(1);
      Q_EMIT effects->activated(1);
    }
  });
  drive.Then("custom sounds: the short cheer", [] { return ShowingModal<CustomSoundsDialog>() != nullptr; }, [&drive] {
    CustomSoundsDialog* sounds = ShowingModal<CustomSoundsDialog>();
    auto* files = qobject_cast<QListWidget*>(sounds->Widget("SoundList"));
    auto* slot = qobject_cast<QComboBox*>(sounds->Widget("SoundOptionList(0)"));
    std::printf("custom sounds: %d files, slot 0 %s\n", files != nullptr ? files->count() - 1 : -1,
                slot != nullptr ? slot->currentText().toStdString().c_str() : "none");
    std::fflush(stdout);
    drive.Picture(*sounds, "CustomSounds");
    SelfTestDrive::CloseBox(*sounds);
  });

  // The same window from the preferences' button; the preferences are left with Cancel.
  drive.Then("menu SetupSubMenu(1)", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("SetupSubMenu(1)"); });
  drive.Shown<GameSetupDialog>("Preferences-for-custom-sounds", [](GameSetupDialog& prefs) {
    auto* button = qobject_cast<QPushButton*>(prefs.Widget("CustomSoundsCommand"));
    std::printf("preferences Custom Sounds: %s\n", button == nullptr ? "missing" : button->isEnabled() ? "enabled" : "disabled");
    std::fflush(stdout);
    if (button != nullptr && button->isEnabled()) button->click();
  });
  drive.Shown<CustomSoundsDialog>("CustomSounds-from-preferences",
                                  [](CustomSoundsDialog& sounds) { SelfTestDrive::CloseBox(sounds); });
  drive.Then("preferences after the custom sounds", [] { return ShowingModal<GameSetupDialog>() != nullptr; },
             [] { Press(*ShowingModal<GameSetupDialog>(), "Command1"); });
}

void AddScheduleCsvSteps(SelfTestDrive& drive) {
  drive.Then("menu SCHEDULELEAGUE", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("SCHEDULELEAGUE"); });
  drive.Shown<ScheduleMenuDialog>("ScheduleMenu", [](ScheduleMenuDialog& schedule) {
    QAction* import = SelfTestDrive::MenuAction(schedule, QStringLiteral("Import Schedule"));
    std::printf("schedule menu Import Schedule: %s\n", import == nullptr ? "missing" : import->isEnabled() ? "enabled" : "disabled");
    std::fflush(stdout);
    if (import != nullptr && import->isEnabled()) import->trigger();
  });
  drive.Shown<ImportScheduleDialog>("ImportSchedule", [](ImportScheduleDialog& import) {
    std::printf("import schedule files: %d\n", import.Files()->count());
    std::fflush(stdout);
    SelfTestDrive::ClickButton(import, QStringLiteral("Cancel"));
  });
  drive.Then("schedule menu: Export Schedule", [] { return ShowingModal<ScheduleMenuDialog>() != nullptr; }, [] {
    QAction* exportAction = SelfTestDrive::MenuAction(*ShowingModal<ScheduleMenuDialog>(), QStringLiteral("Export Schedule"));
    if (exportAction != nullptr && exportAction->isEnabled()) exportAction->trigger();
  });
  drive.Shown<CsvDialog>("ExportSchedule", [](CsvDialog& csv) { SelfTestDrive::ClickButton(csv, QStringLiteral("Cancel")); });
  drive.Then("schedule menu closed", [] { return ShowingModal<ScheduleMenuDialog>() != nullptr; },
             [] { SelfTestDrive::ClickButton(*ShowingModal<ScheduleMenuDialog>(), QStringLiteral("Cancel")); });
}

}  // namespace

void AddNarrationAndSeasonSteps(SelfTestDrive& drive) {
  drive.Do("main menu items", [&drive] {
    // Every item of every menu and every button, so a command whose window or procedure the
    // program lacks shows in the log.
    std::function<void(const std::vector<MenuItem>&)> walk = [&](const std::vector<MenuItem>& items) {
      for (const MenuItem& item : items) {
        if (item.Items.empty()) PrintMenuItem(drive, item.Name.c_str());
        walk(item.Items);
      }
    };
    walk(drive.Form().Menus);
    for (int i = 0; i < kMainButtons; ++i)
      std::printf("main button %d: %s\n", i, drive.Form().ButtonAvailable(i) ? "available" : "not available");
    std::fflush(stdout);
  });
  AddEditorSteps(drive);
  AddScheduleCsvSteps(drive);
}

void AddNowPlayingSteps(SelfTestDrive& drive) {
  // One game of the week played instantly with the Live page shown: it stops on its first
  // score (the league's pause settings) with both teams on the Now Playing panel.
  drive.Then("menu AUTOPLAYGAME", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("AUTOPLAYGAME"); });
  drive.Shown<ScheduledGamesWindow>("ScheduledGames-before-live", [](ScheduledGamesWindow& sked) {
    if (QAction* instant = SelfTestDrive::MenuAction(sked, QStringLiteral("Instant")); instant != nullptr && !instant->isChecked())
      instant->trigger();
    QTabBar* tabs = sked.LeaderTabs();
    SelfTestDrive::ClickAt(tabs, tabs->tabRect(tabs->count() - 1).center());
  });
  // The first game of the week not yet played (earlier drives may have played some).
  drive.Then("scheduled games: the first unplayed game's Auto", [] { return ShowingModal<ScheduledGamesWindow>() != nullptr; }, [] {
    ScheduledGamesWindow* sked = ShowingModal<ScheduledGamesWindow>();
    const auto& boxes = sked->Week().Boxes;
    const auto unplayed = std::find_if(boxes.begin(), boxes.end(), [](const GameBoxView& b) { return b.Visible && !b.Played; });
    const int box = unplayed == boxes.end() ? 0 : static_cast<int>(unplayed - boxes.begin());
    SelfTestDrive::ClickAt(sked->Boxes(), sked->Boxes()->PartRect(box, GameBoxesPanel::Part::Auto).center());
  });
  // The game stops on a highlight when the league's pause settings name one of its teams;
  // otherwise it plays to its end. Either way the panel shows it.
  drive.Then(
      "now playing: paused on a highlight or played",
      [&drive] {
        ScheduledGamesWindow* sked = ShowingModal<ScheduledGamesWindow>();
        if (sked == nullptr) return false;
        for (QPushButton* b : sked->findChildren<QPushButton*>())
          if (b->text() == QStringLiteral("Continue") && b->isEnabled() && b->isVisible()) return true;
        const World& w = drive.Game();
        return w.completion.NowPlayingPanelReady == 1 && w.game.GameOverFlag == "Y" && w.game.GameInProgress != "Y";
      },
      [&drive] {
        ScheduledGamesWindow* sked = ShowingModal<ScheduledGamesWindow>();
        const World& w = drive.Game();
        std::printf("now playing: %s at %s, %s\n", w.sides[1].SideTeamHeader.City.Get().c_str(),
                    w.sides[2].SideTeamHeader.City.Get().c_str(), w.completion.AutoplayPaused == 1 ? "paused" : "played");
        std::fflush(stdout);
        drive.Picture(*sked, "NowPlaying");
        if (w.completion.AutoplayPaused == 1) SelfTestDrive::ClickButton(*sked, QStringLiteral("Finish"));
      },
      120000);
  drive.Then(
      "now playing: the game finished",
      [&drive] { return ShowingModal<ScheduledGamesWindow>() != nullptr && drive.Game().game.GameInProgress != "Y"; },
      [&drive] {
        ScheduledGamesWindow* sked = ShowingModal<ScheduledGamesWindow>();
        drive.Picture(*sked, "NowPlaying-final");
        // Back to the leaders' first page, which the window keeps: games played later from it
        // run without stopping on highlights.
        QTabBar* tabs = sked->LeaderTabs();
        SelfTestDrive::ClickAt(tabs, tabs->tabRect(0).center());
        SelfTestDrive::CloseBox(*sked);
      },
      120000);
  drive.Then("back at the main window after the game", SelfTestDrive::NoModal, {});
}

}  // namespace tf
