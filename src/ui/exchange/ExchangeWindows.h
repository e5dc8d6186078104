/*
 * Declares two dialogs, each of which holds a reference to a form model created elsewhere, so the
 * form has to outlive its window. Both override Refresh from FormDialog, and the accessors hand
 * out the live widgets rather than copies. The installer window also handles its own close event.
 */
#pragma once
// The data-exchange windows: the season installer (FBInstallSeasonFromZip) and the league
// archive (FBZIPLEAGUEFILES), each a modal dialog over its form model.

#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"

#include "exchange/LeagueArchive.h"
#include "exchange/SeasonInstaller.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tf {

class FolderListView;

class SeasonInstallDialog final : public FormDialog {
  Q_OBJECT

 public:
  SeasonInstallDialog(SeasonInstallForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Archives() const { return zipFiles_; }
  QLineEdit* FolderText() const { return newFolder_; }
  QPushButton* InstallButton() const { return install_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  SeasonInstallForm& form_;
  // Initialised from form_.BusyPointer, and members are built in order of declaration, so this has
  // to stay below form_. Placed above it, it would read through a reference that is not bound yet.
  PointerBinding pointer_{this, form_.BusyPointer};
  QGroupBox* frame_;
  FolderListView* dir1_;
  QPushButton* seasons_;
  QPushButton* downloads_;
  QPushButton* game_;
  QLabel* dirLabel_;
  QLabel* zipLabel_;
  QListWidget* zipFiles_;
  QCheckBox* showAll_;
  QLabel* newFolderLabel_;
  QLineEdit* newFolder_;
  QCheckBox* removeDate_;
  QPushButton* install_;
  QPushButton* cancel_;
};

class ZipLeagueFilesDialog final : public FormDialog {
  Q_OBJECT

 public:
  ZipLeagueFilesDialog(ZipLeagueFilesForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QPushButton* ZipButton() const { return zip_; }
  QLineEdit* NameText() const { return name_; }
  QTableWidget* Grid() const { return grid_; }

 private:
  ZipLeagueFilesForm& form_;
  // Depends on form_ in the same way: the reference above must be bound before the binding reads
  // BusyPointer through it.
  PointerBinding pointer_{this, form_.BusyPointer};
  std::vector<QCheckBox*> checks_;
  QCheckBox* includeDate_;
  QLineEdit* name_;
  QLabel* folderLabel_;
  FolderListView* dir1_;
  QTableWidget* grid_;
  QListWidget* recent_;
  QPushButton* zip_;
};

}  // namespace tf
