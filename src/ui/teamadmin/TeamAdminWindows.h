/*
 * Four dialogs put Qt widgets in front of form models that they hold by reference, so a form must
 * outlive its dialog. Refresh carries the model's state to the widgets, while the callbacks given
 * to the private Add helpers carry a user's action the other way. Three of the dialogs keep tables
 * pairing a model control with its widget, so one loop can serve many controls. The refreshing_
 * flag lets a signal raised by Refresh itself be told from one raised by the user.
 */
#pragma once
// The league and team administration windows: the team information editor
// (FbModifyTeamInformation), the team graphics editor (FbModifyTeamLogos), the league notebook
// (FBLEAGUENOTEBOOK) and the player photo manager (FBPHOTOS), each a modal dialog over its
// form model (teamadmin/).

#include <vector>

#include "teamadmin/LeagueNotebook.h"
#include "teamadmin/PlayerPhotos.h"
#include "teamadmin/TeamGraphics.h"
#include "teamadmin/TeamInformation.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabBar;

namespace tf {

class ClickLabel;

class TeamInformationDialog final : public FormDialog {
  Q_OBJECT

 public:
  TeamInformationDialog(TeamInformationForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QComboBox* TeamList() const { return teamList_; }
  // The box is named by its model object rather than by a widget name; edits_ holds the pairs that
  // connect the two.
  QLineEdit* Edit(const TextBoxControl& box) const;
  QPushButton* OkButton() const { return ok_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // A text box bound to its model: typing stores the text, then `changed` runs.
  QLineEdit* AddEdit(TextBoxControl& box, std::function<void()> changed = {});
  QPushButton* AddButton(std::function<void()> click);
  QComboBox* AddCombo(ListControl& list, std::function<void()> click);
  void BindBar(QScrollBar* bar, ScrollBarControl& model, std::function<void()> scroll, std::function<void()> change,
               std::function<void(int)> set);

  TeamInformationForm& form_;
  bool refreshing_ = false;
  // These pairs store addresses of controls owned by the form, so a control must not be moved or
  // destroyed while the dialog exists. The vectors themselves may grow freely, because they own
  // neither side of a pair.
  std::vector<std::pair<TextBoxControl*, QLineEdit*>> edits_;
  std::vector<std::pair<ListControl*, QComboBox*>> combos_;
  std::vector<std::pair<Control*, QPushButton*>> buttons_;
  std::vector<QLabel*> captions_;
  // A pointer without an initializer has no usable value until the constructor assigns it, so no
  // accessor or Refresh may run before the widgets exist.
  QComboBox* teamList_;
  QLabel* teamLabel_;
  QRadioButton* options_[3];
  QLabel* caliberLabel_;
  QLabel* penaltyLabel_;
  QLabel* skedLabel_;
  QScrollBar* penalty_;
  QScrollBar* sked_;
  QCheckBox* useFont_;
  QLabel* statLabels_[5];
  QLabel* home_;
  QLabel* road_;
  QLabel* third_;
  QPushButton* ok_;
};

class TeamGraphicsDialog final : public FormDialog {
  Q_OBJECT

 public:
  TeamGraphicsDialog(TeamGraphicsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  ~TeamGraphicsDialog() override;
  void Refresh() override;
  QTabBar* Tabs() const { return tabs_; }
  QListWidget* LogoFiles() const { return file1_; }
  QPushButton* AssignLogo() const { return assignLogo_; }

 private:
  QListWidget* AddList(ListControl& list, std::function<void()> click);
  QPushButton* AddButton(Control& c, std::function<void()> click);
  QLabel* AddPicture(Control& c);

  TeamGraphicsForm& form_;
  // This must stay below form_: members are initialised in declaration order, and the initializer
  // already reads form_.BusyPointer.
  PointerBinding pointer_{this, form_.BusyPointer};
  QLabel* pleaseWait_ = nullptr;
  bool refreshing_ = false;
  std::vector<std::pair<ListControl*, QListWidget*>> lists_;
  std::vector<std::pair<Control*, QPushButton*>> buttons_;
  std::vector<std::pair<Control*, QLabel*>> pictures_;
  std::vector<std::pair<Control*, QLabel*>> labels_;
  QComboBox* teamList_;
  QTabBar* tabs_;
  QWidget* tabPage_;
  // Starting from null makes LogoFiles() return a testable null, not an indeterminate pointer,
  // until a list is assigned; assignLogo_ works likewise for AssignLogo().
  QListWidget* file1_ = nullptr;
  QPushButton* assignLogo_ = nullptr;
  ClickLabel* fightSong_;
};

class LeagueNotebookDialog final : public FormDialog {
  Q_OBJECT

 public:
  LeagueNotebookDialog(LeagueNotebookForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QComboBox* Pages() const { return teamList_; }
  QPlainTextEdit* Text() const { return text_; }
  QPushButton* ExitButton() const { return exit_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  LeagueNotebookForm& form_;
  bool refreshing_ = false;
  // With so few widgets this dialog needs no table of pairs and reaches each one through its own
  // pointer.
  QComboBox* teamList_;
  QPlainTextEdit* text_;
  QPushButton* viewPrint_;
  QPushButton* exit_;
};

class PlayerPhotosDialog final : public FormDialog {
  Q_OBJECT

 public:
  PlayerPhotosDialog(PlayerPhotosForm& form, Prompter& prompter, QWidget* parent = nullptr);
  ~PlayerPhotosDialog() override;
  void Refresh() override;
  QListWidget* Players() const { return players_; }
  QListWidget* Suggestions() const { return suggested_; }
  QPushButton* UseButton() const { return use_; }

 private:
  QPushButton* AddButton(Control& c, std::function<void()> click);
  QCheckBox* AddCheck(CheckControl& c);

  PlayerPhotosForm& form_;
  // The binding reads form_ while the dialog is being constructed, so it depends on form_ being
  // declared first.
  PointerBinding pointer_{this, form_.BusyPointer};
  bool refreshing_ = false;
  std::vector<std::pair<Control*, QPushButton*>> buttons_;
  std::vector<std::pair<CheckControl*, QCheckBox*>> checks_;
  std::vector<std::pair<Control*, QLabel*>> labels_;
  QListWidget* players_;
  QListWidget* photoLists_[3];
  QListWidget* suggested_;
  QLabel* logoImage_;
  QLabel* availImage_;
  QComboBox* photoType_;
  QLineEdit* suffix_;
  // Null until assigned, which is also what UseButton() returns up to that point.
  QPushButton* use_ = nullptr;
};

}  // namespace tf
