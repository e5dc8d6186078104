#pragma once
// What the self-test drives do in a settings window (the preferences, the rules, a game's
// setup) as a person does: a control found on its page, ticked, chosen or set, and Ok.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <cstdio>
#include <string>

#include "drives/SelfTestDrive.h"
#include "ui/settings/SettingsDialog.h"

namespace tf {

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

inline void CheckSetting(SettingsDialog& dialog, const std::string& name, bool on) {
  auto* box = SettingOnItsPage<QCheckBox>(dialog, name);
  std::printf("setting %s: %s\n", name.c_str(), box == nullptr ? "not shown" : on ? "on" : "off");
  if (box != nullptr && box->isChecked() != on) SelfTestDrive::ClickAt(box, QPoint(8, box->height() / 2));
  // A click that missed the box is told: the drive's later steps would only find the game
  // played otherwise.
  if (box != nullptr && box->isChecked() != on)
    std::printf("setting %s: the click missed, still %s (box %dx%d)\n", name.c_str(), on ? "off" : "on", box->width(), box->height());
}

inline void ChooseSetting(SettingsDialog& dialog, const std::string& name) {
  auto* option = SettingOnItsPage<QRadioButton>(dialog, name);
  std::printf("setting %s: %s\n", name.c_str(), option == nullptr ? "not shown" : "chosen");
  if (option != nullptr && !option->isChecked()) SelfTestDrive::ClickAt(option, QPoint(8, option->height() / 2));
}

inline void ChooseSettingRow(SettingsDialog& dialog, const std::string& name, int row) {
  auto* list = SettingOnItsPage<QComboBox>(dialog, name);
  std::printf("setting %s: %s\n", name.c_str(), list == nullptr ? "not shown" : list->itemText(row).toStdString().c_str());
  if (list == nullptr) return;
  list->setCurrentIndex(row);
  Q_EMIT list->activated(row);
}

// The game shown at its quickest: the chalkboard at its fastest, no pause between the
// narration's lines or between plays, none after a play's result.
inline void QuickestShowSettings(SettingsDialog& dialog) {
  for (const char* bar : {"VideoScroll", "HScroll1", "HScroll2"}) {
    if (auto* scroll = SettingOnItsPage<QScrollBar>(dialog, bar)) scroll->setValue(scroll->minimum());
  }
  ChooseSettingRow(dialog, "PauseScrimmagePlaysList", 0);
  ChooseSettingRow(dialog, "PauseSpecialPlaysList", 0);
}

inline void ClickOk(SettingsDialog& dialog) {
  if (auto* ok = qobject_cast<QPushButton*>(dialog.Widget("Command2"))) SelfTestDrive::Click(ok);
}

}  // namespace tf
