/*
 * Each dialog here is a thin view over a form model that keeps the texts, flags and lists. A
 * widget's signal puts the person's input into the form and, for a command, calls the form's click
 * handler; what the form then holds is copied back to the widgets. Open brings the form up to date
 * before the widgets are filled from it. The forms are held by reference, so they must outlive
 * their windows. In the client window and the address book, filling_ marks the time when the code
 * itself fills the widgets, so that its changes are not taken for input.
 */
#include "ui/internet/InternetWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/QtText.h"
#include "ui/common/ListBinding.h"

namespace tf {

namespace {

// The game's texts are the single-byte code page; a peer's text (a name, a chat line) too.
QString Q(const std::string& s) { return ToQt(s); }

// A button's caption with its access key ("&Accept Call").
QPushButton* Button(const Control& c, QWidget* parent) { return new QPushButton(Q(c.Caption), parent); }

// QLabel by default guesses whether its text is markup; fixing the format to plain text shows a
// caller's "<b>" as those three characters. The wrapping lets a long message run over several
// lines.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

// The window as its form's load laid it out: its size on the screen, and the font of the
// window and every control scaled with it.
void ShowLaidOut(QWidget* window, double widthTwips, double heightTwips, double fontSize) {
  window->resize(static_cast<int>(widthTwips / kTwipsPerPixel), static_cast<int>(heightTwips / kTwipsPerPixel));
  QFont scaled = window->font();
  scaled.setPointSizeF(fontSize);
  window->setFont(scaled);
  // findChildren goes down through the nested group boxes too, but finds only the widgets that
  // exist now, so this has to run after the constructor has made them.
  for (QWidget* child : window->findChildren<QWidget*>()) child->setFont(scaled);
}

}  // namespace

// ---- host ---------------------------------------------------------------------------------

InternetHostWindow::InternetHostWindow(net::HostWindowForm& form, QWidget* parent)
    : QDialog(parent), form_(form) {
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  message_ = PlainLabel({}, this);
  message_->setMinimumHeight(60);
  layout->addWidget(message_);
  auto* row = new QHBoxLayout();
  accept_ = Button(form_.ACCEPTCommand, this);
  decline_ = Button(form_.DECLINECommand, this);
  accept_->setDefault(true);
  row->addWidget(accept_);
  row->addWidget(decline_);
  layout->addLayout(row);
  connect(accept_, &QPushButton::clicked, this, [this] {
    // The handler may change the message, the enabled buttons or the form's visibility, and the
    // widgets learn of it only through Refresh.
    form_.ACCEPTCommand_Click();
    Refresh();
  });
  connect(decline_, &QPushButton::clicked, this, [this] {
    form_.DECLINECommand_Click();
    Refresh();
  });
}

void InternetHostWindow::Open() {
  // The form's own Visible decides, not the widget's: a form already up is only activated, so
  // opening the window a second time does not load it anew.
  if (!form_.Visible) {
    form_.Form_Load();
    ShowLaidOut(this, form_.Size.Width, form_.Size.Height, form_.Size.FontSize);
  } else {
    form_.Form_Activate();
  }
  Refresh();
  show();
  raise();
}

// The form refreshes itself first, then its state is copied out. At the end the widget follows the
// form's Visible in both directions; the isVisible tests keep a window that is already up from
// being raised again at each refresh.
void InternetHostWindow::Refresh() {
  form_.Refresh();
  setWindowTitle(Q(form_.Caption));
  message_->setText(Q(form_.MESSAGELabel.Caption));
  accept_->setEnabled(form_.ACCEPTCommand.Enabled);
  decline_->setEnabled(form_.DECLINECommand.Enabled);
  if (!form_.Visible && isVisible()) hide();
  // A caller who has named himself brings the window up, also when it was hidden.
  if (form_.Visible && !isVisible()) {
    show();
    raise();
  }
}

void InternetHostWindow::closeEvent(QCloseEvent* event) {
  // The form goes first because QDialog's close handler calls the virtual reject(), which here
  // runs EscapeKey and Refresh, and refuses the close if the window is still visible afterwards.
  // Refresh hides the window only when the form's Visible is off.
  form_.Hide();
  QDialog::closeEvent(event);
}

// QDialog::reject is deliberately not called, as it would hide the window at once. The form
// decides what Esc does, and the window goes only if Refresh then finds the form not visible.
void InternetHostWindow::reject() {
  form_.EscapeKey();
  Refresh();
}

// ---- client -------------------------------------------------------------------------------

InternetClientWindow::InternetClientWindow(net::ClientWindowForm& form, QWidget* parent)
    : QDialog(parent), form_(form) {
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PlainLabel(Q(form_.MyScreenNameLabel.Caption), this));
  name_ = new QLineEdit(this);
  // The settings window and the address book give the screen name the same limit of 25 characters;
  // change them together.
  name_->setMaxLength(25);
  layout->addWidget(name_);
  layout->addWidget(PlainLabel("Load IP Address", this));
  list_ = new QComboBox(this);
  layout->addWidget(list_);
  layout->addWidget(PlainLabel("IP Address", this));
  address_ = new QLineEdit(this);
  layout->addWidget(address_);
  auto* row = new QHBoxLayout();
  connect_ = Button(form_.CONNECTCommand, this);
  cancel_ = Button(form_.CancelCommand, this);
  row->addWidget(connect_);
  row->addWidget(cancel_);
  layout->addLayout(row);
  message_ = PlainLabel({}, this);
  layout->addWidget(message_);
  // textEdited comes only from the person's typing, not from setText, so filling the field in Open
  // does not report a change to the form.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.MyScreenText_Change(FromQt(t)); });
  // activated also comes when the entry already shown is picked again, so an address that was
  // typed over can be loaded back. The form turns the row into IPText, and the address field is
  // then set from it, since setText does not write to the form.
  connect(list_, &QComboBox::activated, this, [this](int index) {
    if (filling_) return;
    form_.IPlist_Click(index);
    address_->setText(Q(form_.IPText));
  });
  connect(address_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.IPText = FromQt(t); });
  connect(connect_, &QPushButton::clicked, this, [this] {
    form_.CONNECTCommand_Click();
    Refresh();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    form_.CancelCommand_Click();
    Refresh();
  });
}

void InternetClientWindow::Open() {
  if (!form_.Visible) {
    form_.Form_Load();
    ShowLaidOut(this, form_.Size.Width, form_.Size.Height, form_.Size.FontSize);
  }
  // Unlike the host window, this form is activated on each opening, also right after its load, and
  // before its texts are read into the fields below.
  form_.Form_Activate();
  filling_ = true;
  name_->setText(Q(form_.MyScreenText));
  list_->clear();
  for (const std::string& entry : form_.IPlist) list_->addItem(Q(entry));
  address_->setText(Q(form_.IPText));
  filling_ = false;
  // Refresh takes a form that is not visible as the order to hide the window, so the flag is set
  // before it is called.
  form_.Visible = true;
  Refresh();
  show();
  raise();
}

// The name, the address and the list are left alone here: they are filled in Open only, so a
// refresh in the middle of typing does not overwrite the person's text. This window also never
// brings itself up, it only hides.
void InternetClientWindow::Refresh() {
  form_.Refresh();
  setWindowTitle(Q(form_.Caption));
  connect_->setEnabled(form_.CONNECTCommand.Enabled);
  message_->setText(Q(form_.MESSAGELabel.Caption));
  if (!form_.Visible && isVisible()) hide();
}

void InternetClientWindow::closeEvent(QCloseEvent* event) {
  // With the flag off, the next Open loads the form and lays the window out again.
  form_.Visible = false;
  QDialog::closeEvent(event);
}

// ---- chat ---------------------------------------------------------------------------------

InternetChatWindow::InternetChatWindow(net::ChatForm& form, QWidget* parent) : QDialog(parent), form_(form) {
  setModal(false);
  setWindowTitle(Q(form_.Caption));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout();
  light_ = new QLabel(this);
  light_->setFixedSize(16, 16);
  top->addWidget(light_);
  top->addStretch();
  layout->addLayout(top);
  list_ = new QListWidget(this);
  // One line of text a row: the rows' sizes come from the first, so a line added (and the
  // first one taken off) lays out that row alone, not the 500 kept.
  list_->setUniformItemSizes(true);
  layout->addWidget(list_);
  text_ = new QLineEdit(this);
  layout->addWidget(text_);
  auto* row = new QHBoxLayout();
  auto* send = Button(form_.SENDCommand, this);
  auto* hideButton = Button(form_.HIDECommand, this);
  auto* clear = Button(form_.CLEARCommand, this);
  send->setDefault(true);
  // Enter in the chat sends, whichever button the person was on before: the other buttons are
  // never Enter's.
  hideButton->setAutoDefault(false);
  clear->setAutoDefault(false);
  row->addWidget(send);
  row->addWidget(clear);
  row->addWidget(hideButton);
  layout->addLayout(row);
  connect(send, &QPushButton::clicked, this, [this] {
    // What is typed goes in the connection's single-byte text; a character it cannot hold
    // goes as "?". The lines sent come back one by one through AddLine.
    form_.ChatText = FromQt(text_->text());
    form_.SENDCommand_Click();
    // The field is emptied whatever the form did with the text; the form's ChatText still has what
    // the handler left in it.
    text_->clear();
    if (form_.SelectedLine >= 0) list_->setCurrentRow(form_.SelectedLine);
  });
  connect(text_, &QLineEdit::returnPressed, send, &QPushButton::click);
  connect(clear, &QPushButton::clicked, this, [this] {
    form_.CLEARCommand_Click();
    text_->clear();
    Refresh();
  });
  // Only the widget is hidden. The form and its lines stay as they are, and AddLine can go on
  // adding rows while the window is out of sight.
  connect(hideButton, &QPushButton::clicked, this, &QWidget::hide);
}

void InternetChatWindow::Open() {
  // The load and the layout happen once in the window's life, so a size the person has given it
  // survives hiding and opening again.
  if (!loaded_) {
    form_.Form_Load();
    ShowLaidOut(this, form_.Size.Width, form_.Size.Height, form_.Size.FontSize);
    loaded_ = true;
  }
  Refresh();
  showNormal();
  raise();
}

void InternetChatWindow::Refresh() {
  form_.Refresh();
  // Painting is held back while the rows are replaced, so the list does not flicker through its
  // empty and half-filled states.
  list_->setUpdatesEnabled(false);
  list_->clear();
  // QListWidget items are plain text: a line from the opponent is never read as markup.
  for (const std::string& line : form_.ChatList) list_->addItem(Q(line));
  list_->setUpdatesEnabled(true);
  if (form_.SelectedLine >= 0) list_->setCurrentRow(form_.SelectedLine);
  // The colour has red in its lowest byte, then green, then blue. For example 65280 (0x00FF00)
  // gives 0, 255, 0, which is green, and 255 gives pure red. The 8 pixel radius on the 16 pixel
  // square makes the light round.
  const long c = form_.LightColor;
  light_->setStyleSheet(QString("background: rgb(%1, %2, %3); border-radius: 8px;")
                            .arg(c & 0xff)
                            .arg((c >> 8) & 0xff)
                            .arg((c >> 16) & 0xff));
}

// The form takes the line first and tells whether appending is enough; on false the whole list is
// rebuilt from it. Otherwise the row is added and rows are taken off the top until the counts
// agree: with 500 rows shown and 500 kept by the form, the list grows to 501 and loses its first.
// takeItem hands over ownership of the row, hence the delete.
void InternetChatWindow::AddLine(const net::Session& session, const std::string& line) {
  if (!form_.AddLine(session, line)) {
    Refresh();
    return;
  }
  list_->addItem(Q(line));
  while (list_->count() > static_cast<int>(form_.ChatList.size())) delete list_->takeItem(0);
  if (form_.SelectedLine >= 0) list_->setCurrentRow(form_.SelectedLine);
}

// ---- settings -----------------------------------------------------------------------------

InternetSettingsWindow::InternetSettingsWindow(net::InternetSettingsForm& form, QWidget* parent)
    : QDialog(parent), form_(form) {
  setModal(false);
  setWindowTitle(Q(form_.Caption));
  // Design positions in twips (15 to a pixel): the screen name and Ok in the first 2100, the
  // address, the live-score frame, the send button and its note below.
  auto at = [](QWidget* widget, int left, int top, int width, int height) {
    // Whole-number division drops any remainder: the first label at 240, 120 with 3000 by 285
    // twips lands at 16, 8 with 200 by 19 pixels. There is no layout, so resizing the window moves
    // nothing.
    widget->setGeometry(left / 15, top / 15, width / 15, height / 15);
  };
  at(PlainLabel(Q(form_.MyScreenNameLabel.Caption), this), 240, 120, 3000, 285);
  name_ = new QLineEdit(this);
  name_->setMaxLength(25);
  at(name_, 240, 420, 3600, 345);
  auto* ok = new QPushButton(Q(form_.OkCommand.Caption), this);
  ok->setDefault(true);
  at(ok, 4080, 405, 1200, 375);
  at(PlainLabel(Q(form_.MyIpAddressLabel.Caption), this), 240, 2220, 3000, 285);
  address_ = new QLineEdit(this);
  address_->setMaxLength(25);
  at(address_, 240, 2520, 3600, 345);
  auto* frame = new QGroupBox(Q(form_.LiveScoreFrame.Caption), this);
  at(frame, 240, 3000, 7200, 1500);
  receive_ = new QCheckBox(Q(form_.ReceiveLiveScoreUpdatesCaption.Caption), frame);
  send_ = new QCheckBox(Q(form_.SendLiveScoreUpdatesCaption.Caption), frame);
  always_ = new QCheckBox(Q(form_.AlwaysDisplayLiveUpdatesCaption.Caption), frame);
  // These positions count from the frame's corner, not the window's, because the frame is the
  // boxes' parent.
  at(receive_, 180, 330, 6800, 300);
  at(send_, 180, 690, 6800, 300);
  at(always_, 180, 1050, 6800, 300);
  auto* sendAddress = new QPushButton(Q(form_.IpSendCommand.Caption), this);
  at(sendAddress, 240, 4680, 4800, 420);
  at(PlainLabel(Q(form_.NoteLabel.Caption), this), 240, 5220, 7200, 600);
  setMinimumWidth(7700 / 15);
  resize(7700 / 15, 6000 / 15);
  // The two texts reach the form with each keystroke, while the check boxes are read only when Ok
  // is pressed.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.MyScreenNameText_Change(FromQt(t)); });
  connect(address_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.MyIpAddressText_Change(FromQt(t)); });
  connect(sendAddress, &QPushButton::clicked, this, [this] { form_.IpSendCommand_Click(); });
  connect(ok, &QPushButton::clicked, this, [this] {
    // The boxes must be in the form before its Ok handler runs, as nothing else carries them over.
    form_.ReceiveLiveScoreUpdatesCheck = receive_->isChecked();
    form_.SendLiveScoreUpdatesCheck = send_->isChecked();
    form_.AlwaysDisplayLiveUpdatesCheck = always_->isChecked();
    form_.OkCommand_Click();
    hide();
  });
  // Esc works as Ok.
  connect(this, &QDialog::rejected, ok, &QPushButton::click);
}

void InternetSettingsWindow::Open() {
  if (!form_.Loaded) form_.Form_Load();
  form_.Form_Activate();
  name_->setText(Q(form_.MyScreenNameText));
  address_->setText(Q(form_.MyIpAddressText));
  receive_->setChecked(form_.ReceiveLiveScoreUpdatesCheck);
  send_->setChecked(form_.SendLiveScoreUpdatesCheck);
  always_->setChecked(form_.AlwaysDisplayLiveUpdatesCheck);
  // This replaces the 400 pixels of height from the constructor and keeps the present width.
  resize(width(), static_cast<int>(form_.Height / 15));
  show();
  raise();
}

// ---- the opponent's side ------------------------------------------------------------------

InternetCallWindow::InternetCallWindow(net::InternetCallForm& form, QWidget* parent) : QDialog(parent), form_(form) {
  setModal(true);
  setWindowTitle(Q(form_.Caption));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PlainLabel(Q(form_.MessageLabel.Caption), this));
  visitor_ = Button(form_.Command1, this);
  home_ = Button(form_.Command2, this);
  layout->addWidget(visitor_);
  layout->addWidget(home_);
  connect(visitor_, &QPushButton::clicked, this, [this] { Choose(1); });
  connect(home_, &QPushButton::clicked, this, [this] { Choose(2); });
}

void InternetCallWindow::Open() {
  // The form is loaded for each call, and the captions are read again afterwards because the load
  // or the activation may have changed them since the constructor. exec() returns only once Choose
  // has accepted the dialog.
  form_.Form_Load();
  ShowLaidOut(this, form_.Size.Width, form_.Size.Height, form_.Size.FontSize);
  form_.Form_Activate();
  visitor_->setText(Q(form_.Command1.Caption));
  home_->setText(Q(form_.Command2.Caption));
  exec();
}

void InternetCallWindow::Choose(int button) {
  if (button == 1) {
    form_.Command1_Click();
  } else {
    form_.Command2_Click();
  }
  // If the form is still visible after the click, the dialog stays for another choice. accept() is
  // the way out because reject() is overridden to do nothing.
  if (!form_.Visible) accept();
}

// The event is refused without calling the base class. accept() does not depend on this handler,
// so a choice still ends the dialog.
void InternetCallWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

// ---- address book -------------------------------------------------------------------------

AddressBookWindow::AddressBookWindow(net::AddressBookForm& form, QWidget* parent) : QDialog(parent), form_(form) {
  setModal(false);
  setWindowTitle(Q(form_.Caption));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QFormLayout();
  league_ = new QLineEdit(this);
  league_->setMaxLength(40);
  top->addRow("League Name", league_);
  layout->addLayout(top);
  folder_ = PlainLabel({}, this);
  layout->addWidget(folder_);
  auto* group = new QGroupBox("League Members", this);
  auto* row = new QHBoxLayout(group);
  members_ = new QListWidget(group);
  row->addWidget(members_, 1);
  auto* fields = new QFormLayout();
  name_ = new QLineEdit(group);
  name_->setMaxLength(70);
  email_ = new QLineEdit(group);
  email_->setMaxLength(70);
  address_ = new QLineEdit(group);
  address_->setMaxLength(25);
  fields->addRow("Member Name", name_);
  fields->addRow("Email Address", email_);
  fields->addRow("IP Address", address_);
  auto* status = new QGroupBox("Status", group);
  auto* statusRows = new QVBoxLayout(status);
  statistician_ = new QCheckBox("League Statistician", status);
  reports_ = new QCheckBox("Send Automatic Game Reports", status);
  statusRows->addWidget(statistician_);
  statusRows->addWidget(reports_);
  fields->addRow(status);
  auto* add = new QPushButton("Add Member", group);
  auto* remove = new QPushButton("Delete Member", group);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(add);
  buttons->addWidget(remove);
  fields->addRow(buttons);
  // Stretch 2 against the list's 1 gives the fields about two thirds of the width.
  row->addLayout(fields, 2);
  layout->addWidget(group);
  auto* own = new QFormLayout();
  screen_ = new QLineEdit(this);
  screen_->setMaxLength(25);
  own->addRow("My Screen Name", screen_);
  myAddress_ = new QLineEdit(this);
  myAddress_->setMaxLength(25);
  own->addRow("My IP Address", myAddress_);
  layout->addLayout(own);
  auto* bottom = new QHBoxLayout();
  auto* save = new QPushButton("Save Changes", this);
  auto* cancel = new QPushButton("Cancel", this);
  bottom->addStretch();
  bottom->addWidget(save);
  bottom->addWidget(cancel);
  layout->addLayout(bottom);
  // Every caption white over the window's background: the labels of the rows, the frames and
  // the boxes.
  setStyleSheet("QLabel, QGroupBox, QCheckBox { color: white; }");

  // Ties a field to its text in the form: when editing ends, by Enter or by leaving the field, the
  // text is stored, the form's lost-focus handler runs on it, and Show brings back whatever the
  // handler changed. The text is captured by reference, which holds because it is a member of the
  // form.
  auto stored = [this](QLineEdit* edit, std::string& field, void (*lost)(net::AddressBookForm&)) {
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, &field, lost] {
      if (filling_) return;
      field = FromQt(edit->text());
      lost(form_);
      Show();
    });
  };
  stored(name_, form_.MemberText, [](net::AddressBookForm& f) { f.MemberText_LostFocus(); });
  stored(email_, form_.EmailText, [](net::AddressBookForm& f) { f.EmailText_LostFocus(); });
  stored(address_, form_.IPText, [](net::AddressBookForm& f) { f.IPText_LostFocus(); });
  stored(screen_, form_.MyScreenNameText, [](net::AddressBookForm& f) { f.MyScreenNameText_LostFocus(); });
  // This one follows each keystroke and does not call Show, since setText would throw the cursor
  // to the end of the field while the person types.
  connect(myAddress_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (!filling_) form_.MyIpAddressText_Change(FromQt(t));
  });
  connect(league_, &QLineEdit::editingFinished, this, [this] { form_.LeagueNameText = FromQt(league_->text()); });
  // toggled also comes from setChecked, so without the filling_ test Show would run the handler as
  // if the person had clicked whenever another member's boxes differ.
  connect(statistician_, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    form_.LeagueStatisticianCheck = on;
    form_.LeagueStatisticianCheck_LostFocus();
  });
  connect(reports_, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    form_.AutoReportCheck = on;
    form_.AutoReportCheck_LostFocus();
  });
  // Clearing the list and setting its row in Show both emit this signal. Without the test, Show
  // would call MemberList_Click, which leads to Show again.
  connect(members_, &QListWidget::currentRowChanged, this, [this](int r) {
    if (filling_) return;
    form_.MemberList_Click(r);
    Show();
  });
  connect(add, &QPushButton::clicked, this, [this] {
    form_.AddCommand_Click();
    Show();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    form_.DeleteCommand_Click();
    Show();
  });
  connect(save, &QPushButton::clicked, this, [this] {
    // These three are copied once more so that the save takes what the fields show now, whether or
    // not their own signals have stored it.
    form_.LeagueNameText = FromQt(league_->text());
    form_.MyScreenNameText = FromQt(screen_->text());
    form_.MyIpAddressText = FromQt(myAddress_->text());
    form_.Command2_Click();
    // The form can refuse to close by staying visible, whereas Cancel below hides the window in
    // any case.
    if (!form_.Visible) hide();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    form_.Command1_Click();
    hide();
  });
}

void AddressBookWindow::Open() {
  if (!form_.Loaded) {
    // The window as its load lays it out: its size on the screen, its font scaled with it and
    // the main window's background picture.
    form_.Form_Load();
    ShowLaidOut(this, form_.Width, form_.Height, form_.FontSize);
    PaintBackground(this, form_.BackColor, form_.Picture);
  }
  form_.Form_Activate();
  Show();
  show();
  raise();
}

// Copies the form into the widgets, and is not to be confused with Qt's show(), which puts the
// window on the screen.
void AddressBookWindow::Show() {
  filling_ = true;
  league_->setText(Q(form_.LeagueNameText));
  folder_->setText(Q(form_.Label1.Caption));
  members_->clear();
  for (const std::string& m : form_.MemberList) members_->addItem(Q(m));
  // MemberRows gives the member behind each list row. With rows 4, 7, 9 and CurrentMember 7, row 1
  // is selected; with no match the cleared list is left without a current row.
  for (std::size_t r = 0; r < form_.MemberRows.size(); ++r) {
    if (form_.MemberRows[r] == form_.CurrentMember) members_->setCurrentRow(static_cast<int>(r));
  }
  name_->setText(Q(form_.MemberText));
  email_->setText(Q(form_.EmailText));
  address_->setText(Q(form_.IPText));
  statistician_->setChecked(form_.LeagueStatisticianCheck);
  reports_->setChecked(form_.AutoReportCheck);
  screen_->setText(Q(form_.MyScreenNameText));
  myAddress_->setText(Q(form_.MyIpAddressText));
  filling_ = false;
}

}  // namespace tf
