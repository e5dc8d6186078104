#pragma once
// The skin of the schedule's CSV import window (FBImportCSVSchedule): the drive list, the
// folder list, the folder's schedule files, the format notes and the three buttons, bound to
// ImportScheduleForm.

#include "season/ScheduleCsv.h"
#include "ui/common/FormDialog.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tf {

class FolderListView;

class ImportScheduleDialog final : public FormDialog {
  Q_OBJECT

 public:
  ImportScheduleDialog(ImportScheduleForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  QListWidget* Files() const { return files_; }
  QPushButton* ImportButton() const { return import_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  ImportScheduleForm& form_;
  QComboBox* drives_ = nullptr;
  FolderListView* dir1_ = nullptr;
  QListWidget* files_ = nullptr;
  QLabel* labels_[4] = {};
  QPushButton* import_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace tf
