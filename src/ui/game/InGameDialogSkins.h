#pragma once
// The skins of the game's modal dialogs (coin toss, second-half choice, penalty decision,
// replay challenge, star player): each binds its form model's controls to widgets, forwards
// the clicks and keys, and runs modally until the model is hidden.

#include "game/gamescreen/window/InGameDialogForms.h"
#include "ui/common/FormSkin.h"
#include "ui/game/TimeoutDialogs.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace tf {

// The circle that tells whose choice it is: a disc in the control's colour.
class ChoiceCircle : public QWidget {
  Q_OBJECT

 public:
  explicit ChoiceCircle(QWidget* parent) : QWidget(parent) {}
  void SetColour(long rgb);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  long colour_ = 0;
};

class CoinTossDialog final : public ModelDialog {
  Q_OBJECT

 public:
  CoinTossDialog(CoinTossForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QPushButton* Receive() const { return receive_; }
  QPushButton* Kick() const { return kick_; }
  QPushButton* Defer() const { return defer_; }
  QPushButton* Continue() const { return continue_; }
  QLabel* Label() const { return label_; }

 private:
  CoinTossForm& form_;
  PointerBinding pointer_{this, form_.Hourglass};
  QLabel* label_ = nullptr;
  QLabel* logo_ = nullptr;
  QLabel* progress_ = nullptr;
  QLabel* weather_ = nullptr;
  ChoiceCircle* circle_ = nullptr;
  QPushButton* receive_ = nullptr;
  QPushButton* kick_ = nullptr;
  QPushButton* defer_ = nullptr;
  QPushButton* continue_ = nullptr;
};

class SecondHalfDialog final : public ModelDialog {
  Q_OBJECT

 public:
  SecondHalfDialog(SecondHalfForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QPushButton* Receive() const { return receive_; }
  QPushButton* Kick() const { return kick_; }

 private:
  SecondHalfForm& form_;
  QLabel* label_ = nullptr;
  QLabel* logo_ = nullptr;  // the chooser's logo
  ChoiceCircle* circle_ = nullptr;
  QPushButton* receive_ = nullptr;
  QPushButton* kick_ = nullptr;
};

class RefereeDialog final : public ModelDialog {
  Q_OBJECT

 public:
  RefereeDialog(RefereeForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QPushButton* Accept() const { return accept_; }
  QPushButton* Decline() const { return decline_; }
  QRadioButton* Option(int index) const { return index == 1 ? option1_ : option2_; }
  QLabel* YardsLabel() const { return yards_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  RefereeForm& form_;
  QLabel* penalty_ = nullptr;
  QLabel* situation_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* yards_ = nullptr;
  QLabel* special_ = nullptr;
  QLabel* kickoff_ = nullptr;
  QLabel* internet_ = nullptr;
  QLabel* safety_ = nullptr;
  QLabel* signal_ = nullptr;
  QLabel* photo_ = nullptr;  // the penalized player's picture
  ChoiceCircle* circle_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* decline_ = nullptr;
  QGroupBox* frame_ = nullptr;
  QRadioButton* option1_ = nullptr;
  QRadioButton* option2_ = nullptr;
};

class ReplayChallengeDialog final : public ModelDialog {
  Q_OBJECT

 public:
  ReplayChallengeDialog(ReplayChallengeForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QPushButton* Challenge() const { return challenge_; }
  QPushButton* Cancel() const { return cancel_; }
  QLabel* Label() const { return label_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  ReplayChallengeForm& form_;
  PointerBinding pointer_{this, form_.Hourglass};
  QLabel* label_ = nullptr;
  QLabel* logo_ = nullptr;  // the challenging team's logo
  QLabel* percent_ = nullptr;
  ChoiceCircle* circle_ = nullptr;
  QPushButton* challenge_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

class StarPlayerDialog final : public ModelDialog {
  Q_OBJECT

 public:
  StarPlayerDialog(StarPlayerForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QPushButton* Ok() const { return ok_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  StarPlayerForm& form_;
  QLabel* name_ = nullptr;
  QLabel* text_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* bar_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// A picture control on a dialog (15 twips a pixel): its file when it names one, else its
// caption on a dark box standing in for a picture the program does not have.
void ApplyDialogPicture(QLabel* label, const Control& c);

// Hands the host's dialogs to these skins: each shown dialog runs modally over `parent`.
void InstallDialogSkins(GameDialogHost& host, Prompter& prompter, QWidget* parent);

}  // namespace tf
