/*
 * Builds three modal dialogs and keeps their widgets in step with their form models. Each
 * constructor creates the widgets, connects their signals to the form's event methods and ends
 * with Refresh. A button click travels through Run into the form, and Refresh carries captions,
 * geometry and values back to the widgets. Since Refresh writes to widgets that also report
 * changes, the code relies on signals that fire for user input alone, or blocks the signal while
 * it writes.
 */
#include "ui/game/GameExtraDialogs.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"

namespace tf {

namespace {

// Every Apply call below shares this one default scale, so the controls of all three dialogs are
// converted from form units in the same way.
const TwipScale kExtraPixels{};

}  // namespace

// ---- The big-game chart -----------------------------------------------------------------

BigGameChartDialog::BigGameChartDialog(BigGameChartForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setModal(true);
  group_ = new QButtonGroup(this);
  // The form counts its options from 1, so i serves as button id and click argument, while the
  // button itself lands at options_[i - 1]. Option(i) depends on this order of insertion.
  for (int i = 1; i <= kBigGameKinds; ++i) {
    auto* option = new QRadioButton(this);
    group_->addButton(option, i);
    options_.push_back(option);
    // QRadioButton::clicked is not emitted by setChecked, so Refresh can check a button without
    // calling Option1_Click again. Both lambdas copy i, because the loop variable is gone when the
    // click comes.
    connect(option, &QRadioButton::clicked, this, [this, i] { Run([this, i] { form_.Option1_Click(i); }); });
  }
  quantityLabel_ = new QLabel(this);
  quantity_ = new QLineEdit(this);
  // textEdited reports typing but not setText, so the text written by Refresh does not come back
  // as an edit. This handler calls the form directly rather than through Run.
  connect(quantity_, &QLineEdit::textEdited, this,
          [this](const QString& text) { form_.Text1_Change(FromQt(text)); });
  view_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  connect(view_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  // Refresh comes last because it dereferences the widgets created above.
  Refresh();
}

void BigGameChartDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  for (int i = 1; i <= kBigGameKinds; ++i) {
    QRadioButton* option = Option(i);
    ApplyButton(option, form_.Option1[i], kExtraPixels);
    // Buttons are only ever checked here; the exclusive group unchecks the previous one. If
    // OptionSelected matches no index, the present choice stays.
    if (form_.OptionSelected == i && !option->isChecked()) option->setChecked(true);
  }
  ApplyLabel(quantityLabel_, form_.Label1, kExtraPixels);
  ApplyControl(quantity_, form_.Text1, kExtraPixels);
  // Writing only on a difference matters while the user types: setText would move the cursor to
  // the end of the field.
  if (FromQt(quantity_->text()) != form_.Text1.Caption) quantity_->setText(ToQt(form_.Text1.Caption));
  ApplyButton(view_, form_.Command1, kExtraPixels);
  ApplyButton(cancel_, form_.Command2, kExtraPixels);
}

// ---- The ten-minute ticker ----------------------------------------------------------------

TickerDialog::TickerDialog(TickerWindowForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setModal(true);
  label_ = new QLabel(this);
  list_ = new QListWidget(this);
  refresh_ = new QPushButton(this);
  hide_ = new QPushButton(this);
  connect(refresh_, &QPushButton::clicked, this, [this] { Run([this] { form_.RefreshCommand_Click(); }); });
  connect(hide_, &QPushButton::clicked, this, [this] { Run([this] { form_.HideCommand_Click(); }); });
  // The background colour is read once, here; Refresh does not apply it again.
  PaintBackground(this, form_.BackColor);
  Refresh();
}

void TickerDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  ApplyLabel(label_, form_.TickerLabel, kExtraPixels);
  // Set after ApplyLabel, so this alignment is the one that remains.
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ApplyList(list_, form_.TickerList, kExtraPixels);
  ApplyButton(refresh_, form_.RefreshCommand, kExtraPixels);
  ApplyButton(hide_, form_.HideCommand, kExtraPixels);
}

// ---- The box picture ----------------------------------------------------------------------

BoxPictureDialog::BoxPictureDialog(BoxPictureForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setModal(true);
  // Lets the form measure text without knowing Qt. The pixel width is turned into twips: at 15
  // twips a pixel, 40 pixels become 600. The lambda captures nothing, so it does not depend on the
  // dialog's lifetime.
  form_.MeasureText = [](const std::string& text, double points, bool bold) {
    Control c;
    c.FontSize = points;
    c.FontBold = bold;
    const QFontMetrics metrics(ControlFont(c));
    return static_cast<double>(metrics.horizontalAdvance(ToQt(text))) * kTwipsPerPixel;
  };
  // The title, nicknames, logos, line and grids are children of this widget, so their positions
  // count from its corner and they are clipped and hidden with it. The scroll bar and exit button
  // belong to the dialog.
  picture_ = new QWidget(this);
  picture_->setAutoFillBackground(true);
  title_ = new QLabel(picture_);
  for (int s = 1; s <= 2; ++s) {
    nicknames_.push_back(new QLabel(picture_));
    logos_.push_back(new QLabel(picture_));
  }
  line_ = new QFrame(picture_);
  line_->setFrameShape(QFrame::HLine);
  for (int i = 1; i <= 20; ++i) {
    headers_.push_back(new GridView(picture_));
    grids_.push_back(new GridView(picture_));
  }
  scroll_ = new QScrollBar(Qt::Vertical, this);
  // The range has to be set before Refresh: a scroll bar clamps its value, and Qt's default
  // maximum of 99 would cut a position of 100.
  scroll_->setRange(0, 100);
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) { Run([this, value] { form_.VScroll_Change(value); }); });
  exit_ = new QPushButton(this);
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.ExitCommand_Click(); }); });
  Refresh();
}

void BoxPictureDialog::mousePressEvent(QMouseEvent* event) {
  // Both the event position and the picture's geometry are in the dialog's coordinates, so they
  // compare directly. Any mouse button counts.
  if (picture_->geometry().contains(event->pos())) {
    Run([this] { form_.BoxPicture_Click(); });
  }
  FormDialog::mousePressEvent(event);
}

void BoxPictureDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  PaintBackground(this, form_.BackColor);
  ApplyControl(picture_, form_.BoxPicture, kExtraPixels);
  ApplyControl(scroll_, form_.VScroll, kExtraPixels);
  if (scroll_->value() != form_.ScrollValue) {
    // valueChanged also fires for setValue, so without the blocker this write would call
    // VScroll_Change and run the form again from inside Refresh.
    const QSignalBlocker block(scroll_);
    scroll_->setValue(form_.ScrollValue);
  }
  if (form_.ScrollFocused) scroll_->setFocus();
  ApplyLabel(title_, form_.TeamLabel, kExtraPixels);
  for (int s = 1; s <= 2; ++s) {
    QLabel* nick = nicknames_[static_cast<std::size_t>(s - 1)];
    ApplyLabel(nick, form_.NicknameLabel[s], kExtraPixels);
    nick->setAutoFillBackground(true);
    QLabel* logo = logos_[static_cast<std::size_t>(s - 1)];
    const Control& c = form_.LogoImage[s];
    // The geometry must be set before the picture is scaled, since the scaling uses the label's
    // size. The image is stretched to that size without keeping its proportions, and a hidden
    // logo's file is not read.
    logo->setGeometry(kExtraPixels.Rect(c));
    logo->setVisible(c.Visible);
    if (c.Visible) {
      const QPixmap pixmap(QString::fromStdString(c.Picture));
      logo->setPixmap(pixmap.scaled(logo->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
  }
  const Control& l = form_.HeaderSpaceLine;
  // The division drops fractions, so at 15 twips a pixel a width of 10 would become 0; the minimum
  // of 1 keeps the line drawn. Its height is fixed at 2 pixels.
  line_->setGeometry(static_cast<int>(l.Left / kTwipsPerPixel), static_cast<int>(l.Top / kTwipsPerPixel),
                     std::max(1, static_cast<int>(l.Width / kTwipsPerPixel)), 2);
  for (int i = 1; i <= 20; ++i) {
    headers_[static_cast<std::size_t>(i - 1)]->Show(form_.HeaderGrid[i]);
    grids_[static_cast<std::size_t>(i - 1)]->Show(form_.Grid[i]);
  }
  ApplyButton(exit_, form_.ExitCommand, kExtraPixels);
}

}  // namespace tf
