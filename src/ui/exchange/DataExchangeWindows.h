/*
 * Declares dialogs that each hold a reference to a form model and pointers to the widgets they
 * must refresh or expose. The form keeps the state and takes the actions, while the dialog passes
 * events to it and copies its state back in Refresh. Since the forms are held by reference, each
 * must outlive its dialog. The widgets belong to Qt's parent tree, so the accessors return
 * pointers that are valid only as long as the dialog is.
 */
#pragma once
// The data-exchange windows over their form models, each a modal dialog laid out with Qt
// layouts: Export Games (EXPORTGAMESFORM), Import Games (IMPORTGAMESFORM), Export League Data
// (FbExportLeagueData), Backup League (BACKUPLEAGUEFORM), Copy Data Base (FBCOPYDATABASE),
// Delete League Folders (FbDeleteLeagueFolder) and Import Team Colors, Logos, Nicknames
// (FbImportTeamColorsNicknamesLogos). Texts from league files and received files are shown
// as plain text.

#include "exchange/ExportGames.h"
#include "exchange/ImportGames.h"
#include "exchange/LeagueCsvExport.h"
#include "exchange/LeagueFolderCare.h"
#include "exchange/TeamLooksImport.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tf {

// A forward declaration is enough while the class is used only through pointers. Code that calls a
// method on what Folders returns needs the full definition.
class FolderListView;

class ExportGamesDialog final : public FormDialog {
  Q_OBJECT

 public:
  // Keeps the reference to the form and writes to it from event handlers, so a temporary form must
  // not be passed.
  ExportGamesDialog(ExportGamesForm& form, Prompter& prompter, QWidget* parent = nullptr);
  // Needed because the constructor hands the form a callback that captures this dialog. The
  // destructor takes it back.
  ~ExportGamesDialog() override;
  // Copies form to widgets and never the other way, so it can be called again at any time after
  // construction.
  void Refresh() override;
  QListWidget* Games() const { return list1_; }
  QLineEdit* Prefix() const { return prefix_; }
  QPushButton* ExportButton() const { return export_; }
  QPushButton* SelectAllButton() const { return all_; }

 private:
  ExportGamesForm& form_;
  // Initialised from form_, so it must stay declared after it. Members are initialised in
  // declaration order, whatever order the constructor lists them in.
  PointerBinding pointer_{this, form_.BusyPointer};
  QListWidget* list1_;
  QLineEdit* prefix_;
  QLabel* folder_;
  // Kept as a member because it is written from two places: Refresh, and the progress callback
  // while the export runs.
  QLabel* wait_;
  FolderListView* dir1_;
  QPushButton* all_;
  QPushButton* export_;
};

class ImportGamesDialog final : public FormDialog {
  Q_OBJECT

 public:
  ImportGamesDialog(ImportGamesForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Files() const { return file1_; }
  // The list filled from the form's List1. Files gives the one whose double-click is passed to the
  // form.
  QListWidget* Chosen() const { return list1_; }
  QPushButton* ImportButton() const { return import_; }
  QPushButton* SelectAllButton() const { return all_; }
  FolderListView* Folders() const { return dir1_; }
  QLabel* Folder() const { return folder_; }

 private:
  ImportGamesForm& form_;
  PointerBinding pointer_{this, form_.BusyPointer};
  QListWidget* file1_;
  QListWidget* list1_;
  FolderListView* dir1_;
  QLabel* folder_;
  QPushButton* all_;
  QPushButton* import_;
};

// Both lists write their row into the form as it changes, but only a change in the team list runs
// a handler.
class ExportLeagueDataDialog final : public FormDialog {
  Q_OBJECT

 public:
  ExportLeagueDataDialog(ExportLeagueDataForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Teams() const { return teams_; }
  QListWidget* Lines() const { return zlist_; }
  QLineEdit* FileName() const { return name_; }
  QPushButton* ExportButton() const { return export_; }

 private:
  ExportLeagueDataForm& form_;
  PointerBinding pointer_{this, form_.BusyPointer};
  QListWidget* teams_;
  QListWidget* zlist_;
  QLineEdit* name_;
  QPushButton* export_;
};

class BackupLeagueDialog final : public FormDialog {
  Q_OBJECT

 public:
  BackupLeagueDialog(BackupLeagueForm& form, Prompter& prompter, QWidget* parent = nullptr);
  // Clears the progress callback in the form, for the same reason as in ExportGamesDialog.
  ~BackupLeagueDialog() override;
  void Refresh() override;
  FolderListView* Folders() const { return dir1_; }
  QPushButton* BackupButton() const { return backup_; }

 private:
  BackupLeagueForm& form_;
  PointerBinding pointer_{this, form_.BusyPointer};
  FolderListView* dir1_;
  QLabel* folder_;
  QLabel* wait_;
  QPushButton* backup_;
};

class CopyDataBaseDialog final : public FormDialog {
  Q_OBJECT

 public:
  CopyDataBaseDialog(CopyDataBaseForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QLineEdit* Target() const { return target_; }
  QPushButton* CopyButton() const { return copy_; }

 private:
  CopyDataBaseForm& form_;
  PointerBinding pointer_{this, form_.BusyPointer};
  QLabel* current_;
  QLineEdit* target_;
  QPushButton* copy_;
};

// Has no PointerBinding, unlike the other dialogs declared here, and no progress callback either.
class DeleteLeagueFoldersDialog final : public FormDialog {
  Q_OBJECT

 public:
  DeleteLeagueFoldersDialog(DeleteLeagueFolderForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  FolderListView* Folders() const { return dir1_; }
  QPushButton* DeleteButton() const { return delete_; }

 private:
  DeleteLeagueFolderForm& form_;
  FolderListView* dir1_;
  QLabel* folder_;
  QPushButton* delete_;
};

class ImportTeamLooksDialog final : public FormDialog {
  Q_OBJECT

 public:
  ImportTeamLooksDialog(ImportTeamLooksForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  FolderListView* Folders() const { return dir1_; }
  QPushButton* ImportButton() const { return import_; }

 private:
  ImportTeamLooksForm& form_;
  PointerBinding pointer_{this, form_.BusyPointer};
  // Text of the form's CurrentLeagueLabel. folder_ below shows the path chosen in the folder list,
  // so the two labels have different sources.
  QLabel* current_;
  QLabel* folder_;
  FolderListView* dir1_;
  QPushButton* import_;
};

}  // namespace tf
