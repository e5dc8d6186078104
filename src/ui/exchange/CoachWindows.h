#pragma once
// The coach files' windows: Export Coaches (EXPORTCOACHESFORM), the export-coach folder choice
// (FBExportOneCoach, "Export Coach") and Import Coaches (IMPORTCOACHESFORM), each a modal
// dialog over its form model.

#include <functional>

#include "exchange/CoachExport.h"
#include "exchange/CoachImport.h"
#include "ui/common/FormDialog.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace tf {

class FolderListView;

// Shows the export-coach window modally over the window `over` gives; its choice is left in
// CoachExportFolder.
std::function<void()> ExportOneCoachOpener(World& w, std::function<QWidget*()> over);

class ExportOneCoachDialog final : public FormDialog {
  Q_OBJECT

 public:
  ExportOneCoachDialog(ExportOneCoachForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QPushButton* HighlightButton() const { return highlight_; }
  QPushButton* CancelButton() const { return cancel_; }
  FolderListView* Folders() const { return dir1_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  ExportOneCoachForm& form_;
  QGroupBox* frame_;
  FolderListView* dir1_;
  QPushButton* data_;
  QPushButton* downloads_;
  QPushButton* league_;
  QPushButton* game_;
  QPushButton* highlight_;
  QPushButton* cancel_;
};

class ExportCoachesDialog final : public FormDialog {
  Q_OBJECT

 public:
  ExportCoachesDialog(ExportCoachesForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Teams() const { return list1_; }
  QPushButton* ExportButton() const { return export_; }
  QPushButton* SelectAllButton() const { return all_; }

 private:
  ExportCoachesForm& form_;
  QLabel* label1_;
  QListWidget* list1_;
  QGroupBox* frame1_;
  FolderListView* dir1_;
  QLabel* note_;
  QPushButton* all_;
  QPushButton* clear_;
  QPushButton* export_;
  QPushButton* cancel_;
};

class ImportCoachesDialog final : public FormDialog {
  Q_OBJECT

 public:
  ImportCoachesDialog(ImportCoachesForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Files() const { return file1_; }
  QPushButton* ImportAllButton() const { return importAll_; }

 private:
  ImportCoachesForm& form_;
  QGroupBox* frame1_;
  QLabel* label1_;
  QListWidget* file1_;
  QGroupBox* frame2_;
  FolderListView* dir1_;
  QPushButton* data_;
  QPushButton* game_;
  QPushButton* league_;
  QPushButton* downloads_;
  QPushButton* importAll_;
  QPushButton* cancel_;
};

}  // namespace tf

namespace tf {

class WindowRegistry;

// Registers Export Coaches and Import Coaches, each opened modally over the window open at the
// time (mainWindow otherwise).
void RegisterCoachFileWindows(WindowRegistry& windows, QWidget* mainWindow);

}  // namespace tf
