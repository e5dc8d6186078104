/*
 * Ties seven dialogs to form models that live outside them: each dialog keeps a reference to its
 * form and plain pointers to its widgets, and overrides Refresh. The shared base adds a reference
 * to a visibility flag and turns button clicks into procedures run as window events. Forms and
 * flags are held by reference, so they must outlive the dialogs. The accessors hand out the
 * widgets themselves, so a caller that changes one acts on the live window.
 */
#pragma once
// The skins of the encyclopedia's windows: the encyclopedia window (FBENCYCLOPEDIA), its add
// window (ADDENCYCLOPEDIA) and repair dialogs, and the CSV export dialog (FbCsv) every grid of
// the program saves through. Each is a modal dialog over its form model in history/.

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "history/AddEncyclopedia.h"
#include "history/CsvForm.h"
#include "history/EncyclopediaEditors.h"
#include "history/EncyclopediaForm.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"

// Only pointers to these classes appear here, so their names are enough. Code that calls through
// an accessor has to include the widget's own header.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTabBar;

namespace tf {

class FolderListView;
class HistoryGridView;

// A dialog over a form that hides itself with its own buttons; closing it by its title bar
// hides it too (the form stays loaded). It takes its opener's icon.
class HiddenFormDialog : public FormDialog {
 protected:
  // `visible` is bound, not copied: pass a flag that lives at least as long as the dialog,
  // normally one that belongs to the form.
  HiddenFormDialog(Prompter& prompter, bool& visible, QWidget* parent);
  void closeEvent(QCloseEvent* event) override;
  // A button of `parent` whose click runs `procedure` as an event of the window. The models
  // show their own hourglass (a search, a table's load, an addition), which the skins bind.
  QPushButton* CommandButton(QWidget* parent, std::function<void()> procedure);

 private:
  // Being a reference, it shares one bool with the flag's owner, so a write on either side is seen
  // by both. It cannot be pointed at another flag later.
  bool& visible_;
};

class EncyclopediaDialog final : public HiddenFormDialog {
  Q_OBJECT

 public:
  EncyclopediaDialog(EncyclopediaForm& form, Prompter& prompter, QWidget* parent = nullptr);
  ~EncyclopediaDialog() override;
  void Refresh() override;

  QTabBar* Tabs() const { return tabs_; }
  HistoryGridView* ResultGrid() const { return grid_; }
  // `i` runs from 0 to 6 and is not checked; a negative value would become a huge index in the
  // cast.
  HistoryGridView* RecordGrid(int i) const { return records_[static_cast<std::size_t>(i)]; }
  QComboBox* Reports() const { return report_; }
  QComboBox* SeasonCareer() const { return seasonCareer_; }
  QComboBox* StatLine() const { return zlist_; }
  QComboBox* Seasons() const { return seasons_; }
  QLabel* Matches() const { return matches_; }
  QPushButton* RefreshButton() const { return refresh_; }
  QPushButton* CsvButton() const { return csv_; }
  QPushButton* ExitButton() const { return exit_; }
  QLineEdit* Box(Control& box) const;
  QMenuBar* Menus() const { return menus_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  EncyclopediaForm& form_;
  // Initialised from form_, so it must stay declared after it: members are built in declaration
  // order, and the other way round would read an unbound reference. The other dialogs with a
  // pointer_ depend on the same order.
  PointerBinding pointer_{this, form_.Hourglass};
  QMenuBar* menus_;
  QWidget* page_;
  QTabBar* tabs_;
  HistoryGridView* grid_;
  // The braces start all seven entries as null, while the plain widget pointers around them hold
  // no value until the constructor sets them. Nothing may use those before then.
  std::array<HistoryGridView*, 7> records_{};
  std::vector<QLabel*> labels_;
  QLabel* matches_;
  QComboBox *encyclopedias_, *seasons_, *report_, *teamReport_, *seasonCareer_, *zlist_, *maxRecords_;
  QGroupBox *display_, *filter_, *minimums_;
  QCheckBox *age_, *position_, *durability_, *fumbles_, *combo_, *opening_;
  // A form control is identified here by its address, so a copy of a Control would not match its
  // entry, and the form's controls must stay where they are while the dialog exists.
  std::vector<std::pair<Control*, QLineEdit*>> boxes_;
  QPushButton *refresh_, *clear_, *csv_, *viewPrint_, *exit_;
};

class AddEncyclopediaDialog final : public HiddenFormDialog {
  Q_OBJECT

 public:
  AddEncyclopediaDialog(AddEncyclopediaForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Folders() const { return folders_; }
  QPushButton* AddButton() const { return add_; }
  QCheckBox* PlayerData() const { return players_; }
  QCheckBox* TeamData() const { return teams_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  AddEncyclopediaForm& form_;
  PointerBinding pointer_{this, form_.Hourglass};
  QLabel *label1_, *current_, *included_;
  FolderListView* dir1_;
  QListWidget *folders_, *years_;
  QGroupBox* options_;
  QCheckBox *players_, *teams_, *deleteFirst_;
  QPushButton *all_, *none_, *add_, *ok_;
};

// Has no PointerBinding, unlike the dialogs that bind their form's Hourglass; the same goes for
// EncyclopediaNamesDialog and CsvDialog.
class DeleteYearDialog final : public HiddenFormDialog {
  Q_OBJECT

 public:
  DeleteYearDialog(DeleteYearForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

 private:
  DeleteYearForm& form_;
  QLabel* label_;
  QLineEdit* year_;
  QPushButton *delete_, *cancel_;
};

class EncyclopediaNamesDialog final : public HiddenFormDialog {
  Q_OBJECT

 public:
  EncyclopediaNamesDialog(EncyclopediaNamesForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

 private:
  EncyclopediaNamesForm& form_;
  // This array and names_ have the same size, so one index from 0 to 10 is valid in both. Change
  // the two sizes together.
  std::array<QLabel*, 11> labels_{};
  std::array<QLineEdit*, 11> names_{};
  QPushButton *save_, *cancel_;
};

class EncyclopediaPlayerNamesDialog final : public HiddenFormDialog {
  Q_OBJECT

 public:
  EncyclopediaPlayerNamesDialog(EncyclopediaPlayerNamesForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

 private:
  EncyclopediaPlayerNamesForm& form_;
  PointerBinding pointer_{this, form_.Hourglass};
  std::vector<std::pair<Control*, QLabel*>> labels_;
  // Both arrays hold two boxes, so indexes 0 and 1 are valid in each.
  std::array<QLineEdit*, 2> first_{}, last_{};
  QPushButton *edit_, *exit_;
};

class EncyclopediaAbbreviationsDialog final : public HiddenFormDialog {
  Q_OBJECT

 public:
  EncyclopediaAbbreviationsDialog(EncyclopediaAbbreviationsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

 private:
  EncyclopediaAbbreviationsForm& form_;
  PointerBinding pointer_{this, form_.Hourglass};
  std::vector<std::pair<Control*, QLabel*>> labels_;
  // Kept apart from labels_ because the widget types differ; both lists use the address of a form
  // control as the first half of the pair.
  std::vector<std::pair<Control*, QLineEdit*>> boxes_;
  QPushButton *edit_, *exit_;
};

class CsvDialog final : public HiddenFormDialog {
  Q_OBJECT

 public:
  CsvDialog(CsvForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QLineEdit* NameBox() const { return name_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* CancelButton() const { return cancel_; }
  QComboBox* FolderBox() const { return drives_; }
  QListWidget* Folders() const;

 private:
  CsvForm& form_;
  QComboBox* drives_;
  FolderListView* dir1_;
  QListWidget* files_;
  QLabel *nameLabel_, *ext_;
  QLineEdit* name_;
  QPushButton *save_, *cancel_;
};

}  // namespace tf
