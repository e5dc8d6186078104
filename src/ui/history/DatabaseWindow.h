/*
 * Declares the dialog that keeps a widget for each control it shows and hands a few of them out
 * through accessors. The form is borrowed, while the widgets are owned through Qt's parent chain.
 */
#pragma once
// The skin of the player database window (FBDATABASE): a modal dialog over its form model.

#include <vector>

#include "history/DatabaseForm.h"
#include "ui/common/FormSkin.h"
#include "ui/history/EncyclopediaWindows.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tf {

class DatabaseDialog final : public HiddenFormDialog {
  Q_OBJECT

 public:
  DatabaseDialog(DatabaseForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QComboBox* Reports() const { return report_; }
  QComboBox* StatLine() const { return zlist_; }
  HistoryGridView* ResultGrid() const { return grid_; }
  QPushButton* CsvButton() const { return csv_; }
  QPushButton* RefreshButton() const { return refresh_; }
  QPushButton* ExitButton() const { return exit_; }
  // The label of the rows found.
  QLabel* Found() const;

 private:
  DatabaseForm& form_;
  // Initialised from form_, so it must stay declared after it: members are built in the order of
  // declaration.
  PointerBinding pointer_{this, form_.Hourglass};
  QGroupBox* frame_;
  std::vector<std::pair<const Control*, QLabel*>> labels_;
  QLabel* logo_;
  QComboBox *report_, *min_, *team_, *position_, *zlist_, *printMax_, *recent_;
  // Holds the boxes that share one redraw loop; opening_ stands apart and is redrawn on its own.
  std::vector<std::pair<CheckControl*, QCheckBox*>> checks_;
  QCheckBox* opening_;
  std::vector<std::pair<Control*, QLineEdit*>> boxes_;
  QPushButton *refresh_, *print_, *csv_, *key_, *exit_;
  HistoryGridView* grid_;
};

}  // namespace tf
