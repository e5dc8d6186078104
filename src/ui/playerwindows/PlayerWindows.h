#pragma once
// The player search (searchform), player research (FbPlayerResearch) and print player cards
// (FBPrintPlayerCards) windows: modal dialogs over their form models in playerwindows/.

#include <QDialog>

#include "playerwindows/PlayerResearch.h"
#include "playerwindows/PlayerSearch.h"
#include "playerwindows/PrintPlayerCards.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tf {

class FolderListView;

// The pictures the printed cards carry, kept in the program itself: the football printed where
// a photo goes (84 x 75 pixels) and the program's logo on the large cards.
QString CardFootballPicture();
QString CardLogoPicture();

// A dialog over a window that its own button hides and its title bar's close unloads; it takes
// its opener's icon.
template <typename Form>
class KeptFormDialog : public FormDialog {
 protected:
  KeptFormDialog(Form& form, Prompter& prompter, QWidget* parent)
      : FormDialog(prompter, form.Visible, parent), form_(form) {
    if (parent != nullptr) setWindowIcon(parent->windowIcon());
  }
  void closeEvent(QCloseEvent* event) override {
    form_.Unloaded = true;
    form_.Visible = false;
    QDialog::closeEvent(event);
  }
  Form& form_;
};

class PlayerSearchDialog final : public KeptFormDialog<PlayerSearchForm> {
  Q_OBJECT

 public:
  PlayerSearchDialog(PlayerSearchForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QLineEdit* NameBox() const { return name_; }
  QLineEdit* OffenseBox() const { return offense_; }
  QLineEdit* DefenseBox() const { return defense_; }
  QLineEdit* SpecialBox() const { return special_; }
  QLineEdit* CollegeBox() const { return college_; }
  QPushButton* SearchButton() const { return search_; }
  QPushButton* ClearButton() const { return clear_; }
  QPushButton* ExitButton() const { return exit_; }
  QListWidget* Found() const { return list_; }
  QLabel* FoundLabel() const { return found_; }

 private:
  QGroupBox* frame_;
  QLabel *label1_, *label2_, *label3_, *label4_, *label5_, *label6_, *found_;
  QLineEdit *name_, *offense_, *defense_, *special_, *college_;
  QPushButton *search_, *clear_, *exit_;
  QListWidget* list_;
  PointerBinding pointer_{this, form_.Hourglass};
};

class PlayerResearchDialog final : public KeptFormDialog<PlayerResearchForm> {
  Q_OBJECT

 public:
  PlayerResearchDialog(PlayerResearchForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  FolderListView* Folders() const { return dir1_; }
  QListWidget* Teams() const { return teams_; }
  QListWidget* Players() const { return players_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  QLabel *label1_, *label2_, *label3_;
  FolderListView* dir1_;
  QListWidget *teams_, *players_;
  QPushButton* cancel_;
};

class PrintPlayerCardsDialog final : public KeptFormDialog<PrintPlayerCardsForm> {
  Q_OBJECT

 public:
  PrintPlayerCardsDialog(PrintPlayerCardsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Players() const { return players_; }
  QPushButton* SelectAllButton() const { return all_; }
  QPushButton* UnselectButton() const { return none_; }
  QPushButton* InvertButton() const { return invert_; }
  QPushButton* PrintButton() const { return print_; }
  QPushButton* ExitButton() const { return exit_; }
  QRadioButton* SizeOption(int index) const { return index == 0 ? small_ : large_; }
  QComboBox* StatisticsChoice() const { return zlist_; }

 private:
  QLabel *team_, *label1_;
  QListWidget* players_;
  QPushButton *all_, *none_, *invert_, *print_, *exit_;
  QGroupBox* frame_;
  QRadioButton *small_, *large_;
  QComboBox* zlist_;
};

}  // namespace tf
