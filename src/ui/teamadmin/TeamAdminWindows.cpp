/*
 * Builds four dialogs, for team information, team graphics, the league notebook and player photos,
 * over form models they hold by reference. Constructors create the widgets and pair many of them
 * with the address of their model control. A user's action writes the new value into the model
 * first and, where the form has a handler for it, passes that handler to Run. Refresh goes the
 * other way, copying the model onto the widgets with refreshing_ set, so that signals raised by
 * the copying are not taken for user input. Because the pairs and lambdas keep references into the
 * form, the form must outlive its dialog.
 */
#include "ui/teamadmin/TeamAdminWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>

#include "platform/PrintFonts.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

namespace {

// A picture box: the model's picture fitted into the box, keeping its proportions; empty when
// the model names none or the file cannot be read.
void ApplyPicture(QLabel* label, const Control& c, const TwipScale& scale) {
  // This comes first because the key and the scaling below read the label's width and height.
  ApplyControl(label, c, scale);
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(c.Border ? QFrame::Box : QFrame::NoFrame);
  const QString path = QString::fromStdString(c.Picture);
  // The key joins path and box size, so "a.png" in a box of 120 by 90 gives "a.png@120x90". A
  // refresh with the same key returns early and spares the disk read and the smooth scaling; a
  // resized box gives a new key and a newly scaled picture.
  const QString key = path + QStringLiteral("@%1x%2").arg(label->width()).arg(label->height());
  if (label->property("shown").toString() == key) return;
  // The key is stored before the load is tried, so an unreadable file is not tried again at each
  // refresh, but only once the path or the box size changes.
  label->setProperty("shown", key);
  QPixmap picture;
  if (!path.isEmpty() && picture.load(path))
    label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  else
    label->clear();
}

void ApplyEdit(QLineEdit* edit, const TextBoxControl& box, const TwipScale& scale) {
  ApplyControl(edit, box, scale);
  // A MaxLength of 0 sets no limit and leaves the widget's own. The limit goes in before the text
  // because QLineEdit cuts text to the limit in force.
  if (box.MaxLength > 0) edit->setMaxLength(box.MaxLength);
  const QString text = ToQt(box.Caption);
  // Setting the text moves the cursor to the end and drops the undo history, so it is left alone
  // when it already matches. Otherwise a refresh in the middle of typing would throw the cursor
  // out of place.
  if (edit->text() != text) edit->setText(text);
}

// A label that shows its model's frame as a box (frames and preview labels).
void ApplyFramedLabel(QLabel* label, const Control& c, const TwipScale& scale) {
  ApplyLabel(label, c, scale);
  label->setFrameShape(c.Border ? QFrame::Box : QFrame::NoFrame);
}

// The model keeps CR LF line ends while QPlainTextEdit hands back bare line feeds, so text must
// pass through here before it is shown or compared with the editor's.
QString WithLineFeeds(const std::string& text) {
  QString shown = ToQt(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

// The inverse of WithLineFeeds: "a\nb" becomes "a\r\nb". The input must have bare line feeds, as
// toPlainText gives; a CR LF passed in would come out with two carriage returns.
std::string WithCrLf(const QString& text) {
  QString stored = text;
  stored.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return FromQt(stored);
}

}  // namespace

// ---- Team information ------------------------------------------------------------------------

TeamInformationDialog::TeamInformationDialog(TeamInformationForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  form_.ChooseColor = [this](long start) -> long {
    const QColor chosen = QColorDialog::getColor(ToColor(start), this);
    // Cancelling the colour dialog yields an invalid QColor, which the form receives as -1 instead
    // of a colour.
    if (!chosen.isValid()) return -1;
    return Rgb(chosen.red(), chosen.green(), chosen.blue());
  };
  form_.ChooseFont = [this](const std::string& start) -> std::optional<std::string> {
    bool ok = false;
    // The dialog opens on the given family, or on Arial when the name is empty. Only the family is
    // returned, so a size or style picked there has no effect.
    const QFont chosen = QFontDialog::getFont(&ok, DesktopFont(start.empty() ? "Arial" : start, 10), this);
    // On cancel getFont still returns a usable font, the starting one, so the flag is what tells a
    // cancel from a choice.
    if (!ok) return std::nullopt;
    return FromQt(chosen.family());
  };
  // One label per caption, in the same order: Refresh pairs them by index, so the form's captions
  // must not become fewer while the dialog lives.
  for (std::size_t i = 0; i < form_.Captions.size(); ++i) captions_.push_back(new QLabel(this));
  teamLabel_ = new QLabel(this);
  teamList_ = AddCombo(form_.TeamList, [this] { form_.TeamList_Click(); });
  teamList_->setObjectName(QStringLiteral("TeamList"));
  AddEdit(form_.CITY);
  AddEdit(form_.NICKNAME);
  // The abbreviation is the one edit here with a handler that runs on each keystroke; the others
  // just store their text in the model.
  AddEdit(form_.ABBREVIATION, [this] { form_.ABBREVIATION_Change(); });
  for (int i = 1; i <= 3; ++i) AddEdit(form_.AkaText[i]);
  AddEdit(form_.YEARTEXT);
  // The handlers are copied into the lambdas below, since this array is gone when the constructor
  // returns.
  const std::function<void()> clicks[] = {[this] { form_.Option1_Click(); }, [this] { form_.Option2_Click(); },
                                          [this] { form_.Option3_Click(); }};
  for (int i = 0; i < 3; ++i) {
    options_[i] = new QRadioButton(this);
    // All three flags are written before the handler runs, so it finds exactly one option checked.
    // The clicked signal comes from the user and not from setChecked, which is why no refreshing_
    // test is needed.
    connect(options_[i], &QRadioButton::clicked, this, [this, i, click = clicks[i]] {
      form_.Option1.Checked = i == 0;
      form_.Option2.Checked = i == 1;
      form_.Option3.Checked = i == 2;
      Run(click);
    });
  }
  caliberLabel_ = new QLabel(this);
  caliberLabel_->setWordWrap(true);
  AddCombo(form_.TeamCaliberList, [this] { form_.TeamCaliberList_Click(); });
  penaltyLabel_ = new QLabel(this);
  skedLabel_ = new QLabel(this);
  penalty_ = new QScrollBar(Qt::Horizontal, this);
  sked_ = new QScrollBar(Qt::Horizontal, this);
  BindBar(penalty_, form_.PENALTYSCROLL, [this] { form_.PENALTYSCROLL_Scroll(); },
          [this] { form_.PENALTYSCROLL_Change(); }, [this](int value) { form_.SetPenaltyBar(value); });
  BindBar(sked_, form_.SKEDSCROLL, [this] { form_.SKEDSCROLL_Scroll(); }, [this] { form_.SKEDSCROLL_Change(); },
          [this](int value) { form_.SetSkedBar(value); });
  // These three lists have no handler of their own: AddCombo stores the chosen row in the model,
  // and that is all the choice has to do.
  AddCombo(form_.PARKLIST, [] {});
  AddCombo(form_.TimeZoneList, [] {});
  AddCombo(form_.AnthemList, [] {});
  // AddButton of this dialog does not record the button, so the caller adds the pair to buttons_.
  // A button left out of it would get no caption, place or state from Refresh.
  buttons_.emplace_back(&form_.TeamFontCommand, AddButton([this] { form_.TeamFontCommand_Click(); }));
  useFont_ = new QCheckBox(this);
  connect(useFont_, &QCheckBox::clicked, this, [this](bool checked) { form_.UseTeamFontForPlayerIconsCheck.Checked = checked; });
  for (TextBoxControl* box : {&form_.CoachText, &form_.AddressText, &form_.CityAddressText, &form_.StateText,
                              &form_.ZipText, &form_.PhoneText, &form_.EmailText, &form_.InstantMessageText})
    AddEdit(*box);
  for (int i = 0; i <= 4; ++i) {
    statLabels_[i] = new QLabel(this);
    AddEdit(form_.RealStatsText[i]);
  }
  buttons_.emplace_back(&form_.Command3, AddButton([this] { form_.Command3_Click(); }));
  buttons_.emplace_back(&form_.Command4, AddButton([this] { form_.Command4_Click(); }));
  buttons_.emplace_back(&form_.Command5, AddButton([this] { form_.Command5_Click(); }));
  buttons_.emplace_back(&form_.Command6, AddButton([this] { form_.Command6_Click(); }));
  buttons_.emplace_back(&form_.ThirdColorCommand, AddButton([this] { form_.ThirdColorCommand_Click(); }));
  home_ = new QLabel(this);
  road_ = new QLabel(this);
  third_ = new QLabel(this);
  ok_ = AddButton([this] { form_.Command1_Click(); });
  ok_->setObjectName(QStringLiteral("Command1"));
  buttons_.emplace_back(&form_.Command1, ok_);
  PaintBackground(this, TeamInformationForm::kBackColor);
  SizeToForm(form_.Width, form_.Height);
  // Refresh comes last because it uses all the widgets created above without testing for null.
  Refresh();
}

// Ties a scroll bar to three actions. Dragging from 5 to 9 stores each position reported and runs
// scroll for it, then runs change once on release; a click on an arrow from 5 gives a single call
// of set with 6. The model control is captured by reference.
void TeamInformationDialog::BindBar(QScrollBar* bar, ScrollBarControl& model, std::function<void()> scroll,
                                    std::function<void()> change, std::function<void(int)> set) {
  // Dragging the thumb scrolls; letting it go, or a step of the arrows, changes the value.
  connect(bar, &QScrollBar::sliderMoved, this, [this, &model, scroll](int value) {
    model.Value = value;
    Run(scroll);
  });
  connect(bar, &QScrollBar::valueChanged, this, [this, bar, set](int value) {
    // The bar also reports value changes while its thumb is dragged and when Refresh sets it. The
    // first are handled by sliderMoved and sliderReleased, the second are no user input, so both
    // are dropped here.
    if (refreshing_ || bar->isSliderDown()) return;
    Run([set, value] { set(value); });
  });
  connect(bar, &QScrollBar::sliderReleased, this, [this, change] { Run(change); });
}

// Listens to textEdited, which setText does not raise, so Refresh can fill the edit without
// writing back to the model. The model text is stored before changed runs, because the handler
// reads the model; an empty changed is skipped.
QLineEdit* TeamInformationDialog::AddEdit(TextBoxControl& box, std::function<void()> changed) {
  auto* edit = new QLineEdit(this);
  connect(edit, &QLineEdit::textEdited, this, [this, &box, changed](const QString& text) {
    box.Caption = FromQt(text);
    if (changed) Run(changed);
  });
  edits_.emplace_back(&box, edit);
  return edit;
}

// Finds the widget by the address of its model control, not by its text, so a copy of the control
// finds nothing. Returns null for a box that was never given to AddEdit.
QLineEdit* TeamInformationDialog::Edit(const TextBoxControl& box) const {
  for (const auto& [model, edit] : edits_)
    if (model == &box) return edit;
  return nullptr;
}

QPushButton* TeamInformationDialog::AddButton(std::function<void()> click) {
  auto* button = new QPushButton(this);
  connect(button, &QPushButton::clicked, this, [this, click] { Run(click); });
  return button;
}

// The activated signal comes from a user's choice, even when the same row is picked again, so the
// handler can run without a change of row. ListIndex is set first for the handler to read.
QComboBox* TeamInformationDialog::AddCombo(ListControl& list, std::function<void()> click) {
  auto* combo = new QComboBox(this);
  connect(combo, &QComboBox::activated, this, [this, &list, click](int index) {
    if (refreshing_) return;
    list.ListIndex = index;
    Run(click);
  });
  combos_.emplace_back(&list, combo);
  return combo;
}

void TeamInformationDialog::closeEvent(QCloseEvent* event) {
  // The close box leaves without Ok: nothing more is saved.
  form_.Visible = false;
  QDialog::closeEvent(event);
}

void TeamInformationDialog::Refresh() {
  refreshing_ = true;
  setWindowTitle(ToQt(form_.Caption));
  // Maps the form's own size onto the present window size, so the controls are laid out anew for
  // the current window at each refresh.
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  for (std::size_t i = 0; i < captions_.size(); ++i) ApplyLabel(captions_[i], form_.Captions[i], scale);
  for (auto& [model, edit] : edits_) ApplyEdit(edit, *model, scale);
  for (auto& [model, combo] : combos_) ApplyCombo(combo, *model, scale);
  for (auto& [model, button] : buttons_) ApplyButton(button, *model, scale);
  const CheckControl* kinds[] = {&form_.Option1, &form_.Option2, &form_.Option3};
  for (int i = 0; i < 3; ++i) ApplyCheck(options_[i], *kinds[i], kinds[i]->Checked, scale);
  ApplyLabel(caliberLabel_, form_.TeamCaliberLabel, scale);
  ApplyLabel(penaltyLabel_, form_.PENALTYLABEL, scale);
  ApplyLabel(skedLabel_, form_.SKEDLABEL, scale);
  for (auto [bar, model] : {std::pair{penalty_, &form_.PENALTYSCROLL}, std::pair{sked_, &form_.SKEDSCROLL}}) {
    ApplyControl(bar, *model, scale);
    // The range must be set before the value, which the bar clamps to its range: a value of 80 set
    // while the range still ended at 50 would show as 50.
    bar->setRange(model->Min, model->Max);
    bar->setPageStep(1);
    bar->setValue(model->Value);
  }
  ApplyCheck(useFont_, form_.UseTeamFontForPlayerIconsCheck, form_.UseTeamFontForPlayerIconsCheck.Checked, scale);
  for (int i = 0; i <= 4; ++i) ApplyLabel(statLabels_[i], form_.RealStatsLabel[i], scale);
  // The team's font on the heading, the font button and the three colour previews.
  const QString family = DesktopFontFamily(form_.TeamFontName);
  for (auto [label, model] : {std::pair{teamLabel_, &form_.TeamLabel}, std::pair{home_, &form_.HOMELABEL},
                              std::pair{road_, &form_.ROADLABEL}, std::pair{third_, &form_.ThirdLabel}}) {
    // The usual look is applied first and the family then replaced on the label's resulting font,
    // which keeps its size and weight. In the other order the shared call could put the form's
    // font back.
    ApplyFramedLabel(label, *model, scale);
    QFont font = label->font();
    font.setFamily(family);
    label->setFont(font);
  }
  for (auto& [model, button] : buttons_)
    if (model == &form_.TeamFontCommand) {
      // Done after the general pass over the buttons for the same reason as with the labels: only
      // the family differs from what ApplyButton has set.
      QFont font = button->font();
      font.setFamily(family);
      button->setFont(font);
    }
  refreshing_ = false;
}

// ---- Team graphics ---------------------------------------------------------------------------

TeamGraphicsDialog::TeamGraphicsDialog(TeamGraphicsForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  teamList_ = new QComboBox(this);
  teamList_->setObjectName(QStringLiteral("TeamList"));
  connect(teamList_, &QComboBox::activated, this, [this](int index) {
    if (refreshing_) return;
    form_.TeamList.ListIndex = index;
    Run([this] { form_.TeamList_Click(); });
  });
  tabPage_ = new QFrame(this);
  static_cast<QFrame*>(tabPage_)->setFrameShape(QFrame::Box);
  // The bar draws tabs only and holds no pages. The controls of all tabs are children of the
  // dialog, and a change of tab just tells the form which one is current.
  tabs_ = new QTabBar(this);
  // The tabs' captions in black on the desktop's light tabs, over the window's dark green.
  QPalette tabColours = tabs_->palette();
  tabColours.setColor(QPalette::Window, Qt::white);
  tabColours.setColor(QPalette::Button, QColor(230, 230, 230));
  tabColours.setColor(QPalette::WindowText, Qt::black);
  tabColours.setColor(QPalette::ButtonText, Qt::black);
  tabs_->setPalette(tabColours);
  for (const std::string& caption : form_.TabCaptions) tabs_->addTab(ToQt(caption));
  // Connected after the tabs are added, because adding the first tab makes it current and raises
  // this signal, which would run the form's tab handler during construction.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    if (refreshing_) return;
    form_.SSTab2 = tab;
    Run([this] { form_.SSTab2_Click(); });
  });
  labels_.emplace_back(&form_.MusicFrame, new QLabel(this));
  file1_ = AddList(form_.File1, [this] { form_.File1_Click(); });
  pictures_.emplace_back(&form_.Image1, AddPicture(form_.Image1));
  labels_.emplace_back(&form_.LogoNameLabel, new QLabel(this));
  assignLogo_ = AddButton(form_.USELOGOCommand, [this] { form_.USELOGOCommand_Click(); });
  AddButton(form_.Command4, [this] { form_.Command4_Click(); });
  AddList(form_.File2, [this] { form_.File2_Click(); });
  AddPicture(form_.CoachImage);
  AddButton(form_.AssignCoachPhotoCommand, [this] { form_.AssignCoachPhotoCommand_Click(); });
  AddButton(form_.DeleteCoachPhotoCommand, [this] { form_.DeleteCoachPhotoCommand_Click(); });
  for (int i = 1; i <= 2; ++i) {
    // The index is captured by value, so each widget keeps its own number, 1 or 2, after the loop
    // has moved on.
    AddList(form_.UniformFileList[i], [this, i] { form_.UniformFileList_Click(i); });
    AddPicture(form_.UniformImage[i]);
    AddButton(form_.AssignUniformCommand[i], [this, i] { form_.AssignUniformCommand_Click(i); });
    AddButton(form_.DeleteUniformCommand[i], [this, i] { form_.DeleteUniformCommand_Click(i); });
  }
  // A single click only stores the row. The first press of a double click has already made the row
  // current, so WavFile_DblClick finds it in ListIndex.
  QListWidget* wav = AddList(form_.WavFile, [] {});
  connect(wav, &QListWidget::itemDoubleClicked, this, [this] { Run([this] { form_.WavFile_DblClick(); }); });
  labels_.emplace_back(&form_.FightSongCaption, new QLabel(this));
  fightSong_ = new ClickLabel(this);
  labels_.emplace_back(&form_.FightSongLabel, fightSong_);
  connect(fightSong_, &ClickLabel::Clicked, this, [this] { Run([this] { form_.FightSongLabel_Click(); }); });
  AddButton(form_.Command7, [this] { form_.Command7_Click(); });
  // Each of the six field pictures gets its frame, preview, file list and two buttons, all passing
  // the same index to the form's handlers.
  for (int i = 1; i <= 6; ++i) {
    labels_.emplace_back(&form_.FieldFrame[i], new QLabel(this));
    AddPicture(form_.FieldImage[i]);
    AddList(form_.FieldFile[i], [this, i] { form_.FieldFile_Click(i); });
    AddButton(form_.UseField[i], [this, i] { form_.UseField_Click(i); });
    AddButton(form_.RemoveField[i], [this, i] { form_.RemoveField_Click(i); });
  }
  labels_.emplace_back(&form_.NoteLabel, new QLabel(this));
  pleaseWait_ = new QLabel(this);
  labels_.emplace_back(&form_.PleaseWaitLabel, pleaseWait_);
  QPushButton* ok = AddButton(form_.Command1, [this] { form_.Command1_Click(); });
  ok->setObjectName(QStringLiteral("Command1"));
  PaintBackground(this, TeamGraphicsForm::kBackColor);
  SizeToForm(form_.Width, form_.Height);
  // The wait label shows while the photo folder is listed, before the event's own repaint.
  form_.ShowProgress = [this] {
    ApplyFramedLabel(pleaseWait_, form_.PleaseWaitLabel, TwipScale::Fit(form_.Width, form_.Height, size()));
    pleaseWait_->raise();
    // repaint draws at once, whereas update would wait for the event loop, which the running
    // handler is still holding up.
    pleaseWait_->repaint();
  };
  Refresh();
}

// The callback captures this dialog, and the form lives on after it, so it is removed here; a
// later call would reach deleted widgets.
TeamGraphicsDialog::~TeamGraphicsDialog() { form_.ShowProgress = nullptr; }

// The signal covers mouse and keyboard, but also rows changed by code, hence the refreshing_ test.
// A row of -1, meaning no current item, is stored like any other.
QListWidget* TeamGraphicsDialog::AddList(ListControl& list, std::function<void()> click) {
  auto* widget = new QListWidget(this);
  connect(widget, &QListWidget::currentRowChanged, this, [this, &list, click](int row) {
    if (refreshing_) return;
    list.ListIndex = row;
    Run(click);
  });
  lists_.emplace_back(&list, widget);
  return widget;
}

// Unlike the function of the same name in TeamInformationDialog, this one records the pair itself,
// so callers need not add it to buttons_.
QPushButton* TeamGraphicsDialog::AddButton(Control& c, std::function<void()> click) {
  auto* button = new QPushButton(this);
  connect(button, &QPushButton::clicked, this, [this, click] { Run(click); });
  buttons_.emplace_back(&c, button);
  return button;
}

QLabel* TeamGraphicsDialog::AddPicture(Control& c) {
  auto* label = new QLabel(this);
  pictures_.emplace_back(&c, label);
  return label;
}

void TeamGraphicsDialog::Refresh() {
  refreshing_ = true;
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyCombo(teamList_, form_.TeamList, scale);
  const QRect strip = scale.Rect(form_.TabStrip);
  // The font is set before the geometry because the height of the tabs is taken from sizeHint,
  // which depends on it.
  tabs_->setFont(ControlFont(form_.TabStrip));
  tabs_->setGeometry(strip.left(), strip.top(), strip.width(), tabs_->sizeHint().height());
  // The page starts on the last pixel row of the tabs so that the borders join: with the strip's
  // top at 40 and tabs 25 high, the tabs cover rows 40 to 64 and the page begins at 64. The bottom
  // edge stays that of the strip.
  tabPage_->setGeometry(strip.adjusted(0, tabs_->sizeHint().height() - 1, 0, 0));
  tabs_->setCurrentIndex(form_.SSTab2);
  for (auto& [model, label] : labels_) ApplyFramedLabel(label, *model, scale);
  for (auto& [model, label] : labels_)
    if (model->Border) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (auto& [model, list] : lists_) ApplyList(list, *model, scale);
  for (auto& [model, button] : buttons_) ApplyButton(button, *model, scale);
  for (auto& [model, picture] : pictures_) ApplyPicture(picture, *model, scale);
  // The frames stand behind what they hold, the tab page behind them all.
  for (auto& [model, label] : labels_)
    if (model->Border) label->lower();
  // Each lower call sends its widget beneath all its siblings, so the page has to be lowered last
  // to end up under the frames.
  tabPage_->lower();
  refreshing_ = false;
}

// ---- League notebook -------------------------------------------------------------------------

LeagueNotebookDialog::LeagueNotebookDialog(LeagueNotebookForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  teamList_ = new QComboBox(this);
  teamList_->setObjectName(QStringLiteral("TeamList"));
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("Text1"));
  viewPrint_ = new QPushButton(this);
  exit_ = new QPushButton(this);
  exit_->setObjectName(QStringLiteral("Command1"));
  // Unlike textEdited, textChanged is also raised by setPlainText, so without the test a refresh
  // would write its own text back. The model is kept up to date on each keystroke, and no handler
  // is run.
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    if (!refreshing_) form_.Text1.Caption = WithCrLf(text_->toPlainText());
  });
  connect(teamList_, &QComboBox::activated, this, [this](int index) {
    if (refreshing_) return;
    form_.TeamList.ListIndex = index;
    Run([this] { form_.TeamList_Click(); });
  });
  connect(viewPrint_, &QPushButton::clicked, this, [this] { Run([this] { form_.ViewPrintCommand_Click(); }); });
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  PaintBackground(this, Rgb(0, 64, 0));
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// The Exit handler runs only while the form is still visible, so a form that is already hidden is
// not left a second time.
void LeagueNotebookDialog::closeEvent(QCloseEvent* event) {
  // The close box leaves as Exit does, so the page shown is kept.
  if (form_.Visible) Run([this] { form_.Command1_Click(); });
  QDialog::closeEvent(event);
}

void LeagueNotebookDialog::Refresh() {
  refreshing_ = true;
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyCombo(teamList_, form_.TeamList, scale);
  ApplyControl(text_, form_.Text1, scale);
  const QString text = WithLineFeeds(form_.Text1.Caption);
  // Compared in the editor's own form, with bare line feeds; against the stored CR LF text, two or
  // more lines would never match. Replacing equal text would reset the cursor and the undo
  // history.
  if (text_->toPlainText() != text) text_->setPlainText(text);
  ApplyButton(viewPrint_, form_.ViewPrintCommand, scale);
  ApplyButton(exit_, form_.Command1, scale);
  refreshing_ = false;
}

// ---- Player photos ---------------------------------------------------------------------------

PlayerPhotosDialog::PlayerPhotosDialog(PlayerPhotosForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  // ResetFrame must stay first in this list: Refresh takes labels_.front() as the frame, aligns
  // its caption to the top left and puts it behind the other controls.
  for (Control* label : {&form_.ResetFrame, &form_.TEAMLABEL, &form_.PlayersCaption, &form_.PhotosCaption,
                         &form_.SuggestedCaption, &form_.PLAYERlabel, &form_.FileNameLabel, &form_.FolderLabel,
                         &form_.PleaseWaitLabel, &form_.PhotoTypeCaption, &form_.CustomSuffixCaption})
    labels_.emplace_back(label, new QLabel(this));
  players_ = new QListWidget(this);
  players_->setObjectName(QStringLiteral("PLAYERlist"));
  connect(players_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (refreshing_) return;
    form_.PLAYERlist.ListIndex = row;
    Run([this] { form_.PlayerList_Click(); });
  });
  for (int i = 1; i <= 3; ++i) {
    // The form numbers its photo lists from 1, the widget array from 0, so PhotoList[1] belongs to
    // photoLists_[0].
    QListWidget* list = photoLists_[i - 1] = new QListWidget(this);
    connect(list, &QListWidget::currentRowChanged, this, [this, i](int row) {
      if (refreshing_) return;
      form_.PhotoList[i].ListIndex = row;
      Run([this, i] { form_.PhotoList_Click(i); });
    });
  }
  suggested_ = new QListWidget(this);
  connect(suggested_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (refreshing_) return;
    form_.SuggestedList.ListIndex = row;
    Run([this] { form_.SuggestedList_Click(); });
  });
  logoImage_ = new QLabel(this);
  availImage_ = new QLabel(this);
  labels_.emplace_back(&form_.Label1, new QLabel(this));
  use_ = AddButton(form_.USECommand, [this] { form_.USECommand_Click(); });
  AddButton(form_.AssignAllCommand, [this] { form_.AssignAllCommand_Click(); });
  AddButton(form_.DELETECOMMAND, [this] { form_.DeleteCommand_Click(); });
  AddButton(form_.DELETEALLCommand, [this] { form_.DELETEALLCommand_Click(); });
  AddButton(form_.DeleteBlankImageFilesCommand, [this] { form_.DeleteBlankImageFilesCommand_Click(); });
  AddButton(form_.Command1, [this] { form_.Command1_Click(); })->setObjectName(QStringLiteral("Command1"));
  for (CheckControl* check : {&form_.LastFirstCheck, &form_.FirstLastCheck, &form_.ComaLastFirstCheck,
                              &form_.ComaFirstLastCheck, &form_.PlayerYearPrefixCheck, &form_.PlayerYearSuffixCheck})
    AddCheck(*check);
  photoType_ = new QComboBox(this);
  photoType_->setEditable(true);
  // The box is editable, so the text is followed rather than the row: this catches typed text as
  // well as a picked entry. Only Text is stored, and ListIndex is left as it was.
  connect(photoType_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!refreshing_) form_.PhotoTypeList.Text = FromQt(text);
  });
  suffix_ = new QLineEdit(this);
  connect(suffix_, &QLineEdit::textEdited, this, [this](const QString& text) { form_.CustomSuffixText.Caption = FromQt(text); });
  AddButton(form_.DefaultPhotoCommand, [this] { form_.DefaultPhotoCommand_Click(); });
  PaintBackground(this, PlayerPhotosForm::kBackColor);
  SizeToForm(form_.Width, form_.Height);
  // The wait label shows while the photo folder is listed, before the event's own repaint.
  form_.ShowProgress = [this] {
    for (auto& [model, label] : labels_) {
      if (model != &form_.PleaseWaitLabel) continue;
      ApplyFramedLabel(label, *model, TwipScale::Fit(form_.Width, form_.Height, size()));
      label->raise();
      label->repaint();
    }
  };
  Refresh();
}

// Removes the callback that captures this dialog, as the form may still be used afterwards.
PlayerPhotosDialog::~PlayerPhotosDialog() { form_.ShowProgress = nullptr; }

QPushButton* PlayerPhotosDialog::AddButton(Control& c, std::function<void()> click) {
  auto* button = new QPushButton(this);
  connect(button, &QPushButton::clicked, this, [this, click] { Run(click); });
  buttons_.emplace_back(&c, button);
  return button;
}

// A click stores the state in the model and runs no form handler, so the form sees the new value
// when it next reads the control.
QCheckBox* PlayerPhotosDialog::AddCheck(CheckControl& c) {
  auto* box = new QCheckBox(this);
  connect(box, &QCheckBox::clicked, this, [&c](bool checked) { c.Checked = checked; });
  checks_.emplace_back(&c, box);
  return box;
}

void PlayerPhotosDialog::Refresh() {
  refreshing_ = true;
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  for (auto& [model, label] : labels_) ApplyFramedLabel(label, *model, scale);
  labels_.front().second->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ApplyList(players_, form_.PLAYERlist, scale);
  for (int i = 1; i <= 3; ++i) ApplyList(photoLists_[i - 1], form_.PhotoList[i], scale);
  ApplyList(suggested_, form_.SuggestedList, scale);
  ApplyPicture(logoImage_, form_.LOGOImage, scale);
  ApplyPicture(availImage_, form_.AVAILImage, scale);
  for (auto& [model, button] : buttons_) ApplyButton(button, *model, scale);
  for (auto& [model, box] : checks_) ApplyCheck(box, *model, model->Checked, scale);
  ApplyCombo(photoType_, form_.PhotoTypeList, scale);
  // The typed text need not match a row, so it is restored separately once the list has been
  // applied, and only if it differs, to leave the cursor in place while typing.
  if (photoType_->currentText() != ToQt(form_.PhotoTypeList.Text)) photoType_->setEditText(ToQt(form_.PhotoTypeList.Text));
  ApplyControl(suffix_, form_.CustomSuffixText, scale);
  if (suffix_->text() != ToQt(form_.CustomSuffixText.Caption)) suffix_->setText(ToQt(form_.CustomSuffixText.Caption));
  // The frame goes behind the controls standing inside it, which it would otherwise be able to
  // cover.
  labels_.front().second->lower();
  refreshing_ = false;
}

}  // namespace tf
