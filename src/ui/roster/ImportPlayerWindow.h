#pragma once
// The player importer's skin: the drive and folder lists, the browsed league's teams, the
// listed players (several may be selected), the open-slot line, "Import Players" and "Exit",
// copied from the form model.

#include "draft/PlayerImport.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tf {

class FolderListView;

class ImportPlayerDialog final : public FormDialog {
  Q_OBJECT

 public:
  ImportPlayerDialog(ImportPlayerForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  FolderListView* Folders() const { return dir1_; }
  QListWidget* Teams() const { return teams_; }
  QListWidget* Players() const { return players_; }
  QPushButton* ImportButton() const { return import_; }
  QPushButton* ExitButton() const { return exit_; }

 protected:
  // The close box does nothing: the window closes through "Exit".
  void reject() override;

 private:
  ImportPlayerForm& form_;
  PointerBinding pointer_{this, form_.BusyPointer};
  bool refreshing_ = false;
  QGroupBox* frame_;
  QLabel* driveLabel_;
  QListWidget* drive_;
  QLabel* dirLabel_;
  FolderListView* dir1_;
  QLabel* teamsLabel_;
  QListWidget* teams_;
  QLabel* playersLabel_;
  QListWidget* players_;
  QLabel* label5_;
  QPushButton* import_;
  QPushButton* exit_;
};

}  // namespace tf
