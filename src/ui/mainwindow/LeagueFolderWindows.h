/*
 * Declares two dialogs that keep the user's choices in a form model and hold just the widgets
 * themselves. The widgets' signals change the model and Refresh reads it back; the constructor
 * calls Refresh once, and the same method closes the dialog when the model is hidden.
 */
#pragma once
// The league-folder windows: the blank league (BLANKLEAGUE) and the active-folder choice
// (SETUPFORM), each a modal dialog over its form model.

#include "ui/common/FormDialog.h"

#include "mainwindow/BlankLeague.h"
#include "mainwindow/LeagueFolderChoice.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tf {

// Declared inside tf, unlike the Qt classes above; the name alone is enough for the pointers used
// here.
class FolderListView;

class BlankLeagueDialog final : public FormDialog {
  Q_OBJECT

 public:
  BlankLeagueDialog(BlankLeagueForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QLineEdit* FolderText() const { return folderText_; }
  QListWidget* Divisions() const { return divisions_; }
  QListWidget* Teams() const { return teams_; }
  QPushButton* CreateButton() const { return create_; }

 private:
  // Held by reference, so the model must outlive the dialog.
  BlankLeagueForm& form_;
  // The widgets belong to the dialog through Qt's parent link and are deleted with it, so no
  // destructor is needed.
  QLabel* label3_;
  QLineEdit* folderText_;
  QLabel* label1_;
  QGroupBox* frame_;
  QLabel* yearLabel_;
  QListWidget* years_;
  QLabel* divisionsLabel_;
  QListWidget* divisions_;
  QLabel* teamsLabel_;
  QListWidget* teams_;
  QLabel* namesLabel_;
  QListWidget* names_;
  QPushButton* create_;
  QPushButton* cancel_;
};

class LeagueFolderDialog final : public FormDialog {
  Q_OBJECT

 public:
  LeagueFolderDialog(LeagueFolderForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Recent() const { return recent_; }
  QPushButton* SaveButton() const { return save_; }
  FolderListView* Folders() const { return dir1_; }
  QLabel* ChosenFolder() const { return dirLabel_; }
  QLabel* ActiveFolder() const { return dirLabel2_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  LeagueFolderForm& form_;
  QLabel* label2_;
  QListWidget* drive1_;
  QLabel* label4_;
  FolderListView* dir1_;
  QLabel* dirLabel_;
  QLabel* label1_;
  QLabel* dirLabel2_;
  QLabel* label3_;
  QListWidget* recent_;
  QCheckBox* opening_;
  QPushButton* save_;
  QPushButton* cancel_;
  QPushButton* install_;
};

}  // namespace tf
