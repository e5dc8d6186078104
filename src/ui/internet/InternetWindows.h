#pragma once
// The skins of the internet play windows: the host window, the client window, the chat and
// the internet settings. All four are modeless and kept: their buttons hide them, and each
// shows its form model's state again whenever the session changes. Text from the opponent
// (his screen name, his chat lines) is shown as plain text.

#include <QDialog>

#include "internet/AddressBookForm.h"
#include "internet/InternetWindows.h"
#include "ui/common/FormSkin.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tf {

class InternetHostWindow final : public QDialog {
 public:
  InternetHostWindow(net::HostWindowForm& form, QWidget* parent);
  void Open();
  void Refresh();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Esc presses Decline when a caller waits; while the window listens it closes the window as
  // its title bar's close does (through the form, which stops listening), so a desktop without
  // a window manager can close it and nothing listens unseen.
  void reject() override;

 private:
  net::HostWindowForm& form_;
  QLabel* message_;
  QPushButton* accept_;
  QPushButton* decline_;
};

class InternetClientWindow final : public QDialog {
 public:
  InternetClientWindow(net::ClientWindowForm& form, QWidget* parent);
  void Open();
  void Refresh();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  net::ClientWindowForm& form_;
  QLineEdit* name_;
  QComboBox* list_;
  QLineEdit* address_;
  QPushButton* connect_;
  QPushButton* cancel_;
  QLabel* message_;
  bool filling_ = false;
};

class InternetChatWindow final : public QDialog {
 public:
  InternetChatWindow(net::ChatForm& form, QWidget* parent);
  // Shows the window with the session's lines (restored when minimised).
  void Open();
  // Takes the whole list anew.
  void Refresh();
  // One line added to a session's chat: appended at the end (the first row going past 500),
  // nothing else redrawn.
  void AddLine(const net::Session& session, const std::string& line);

 private:
  net::ChatForm& form_;
  bool loaded_ = false;
  QListWidget* list_;
  QLineEdit* text_;
  QLabel* light_;
};

// The host's choice of the opponent's side: modal, no way out but a choice (the close box
// and Esc do nothing).
class InternetCallWindow final : public QDialog {
 public:
  InternetCallWindow(net::InternetCallForm& form, QWidget* parent);
  // Shows the window modally until a side is chosen.
  void Open();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}

 private:
  void Choose(int button);
  net::InternetCallForm& form_;
  PointerBinding pointer_{this, form_.BusyPointer};
  QPushButton* visitor_;
  QPushButton* home_;
};

// The internet settings: its controls placed at their design positions, the window as high
// as the form says on each activation (the screen name and Ok in view, the rest below until
// the person makes the window taller).
class InternetSettingsWindow final : public QDialog {
 public:
  InternetSettingsWindow(net::InternetSettingsForm& form, QWidget* parent);
  void Open();

 private:
  net::InternetSettingsForm& form_;
  QLineEdit* name_;
  QLineEdit* address_;
  QCheckBox* receive_;
  QCheckBox* send_;
  QCheckBox* always_;
};

// The league address book: the member list on the left, the chosen member's fields on the
// right; a field is stored when it loses the focus.
class AddressBookWindow final : public QDialog {
 public:
  AddressBookWindow(net::AddressBookForm& form, QWidget* parent);
  void Open();

 private:
  void Show();
  net::AddressBookForm& form_;
  QLineEdit* league_;
  QLabel* folder_;
  QListWidget* members_;
  QLineEdit* name_;
  QLineEdit* email_;
  QLineEdit* address_;
  QCheckBox* statistician_;
  QCheckBox* reports_;
  QLineEdit* screen_;
  QLineEdit* myAddress_;
  bool filling_ = false;
};

}  // namespace tf
