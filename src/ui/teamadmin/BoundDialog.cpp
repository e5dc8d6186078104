/*
 * Keeps each widget of a dialog in step with one control of the form model. Every factory method
 * makes a widget, connects its signal to a lambda that stores the user's input in the control, and
 * hands Bind a second lambda that copies the control back onto the widget. Refresh runs those
 * copies in the order they were bound, with refreshing_ set so that signals raised by the copying
 * are not taken for user input. The lambdas hold references to the controls, so the model has to
 * outlive the dialog.
 */
#include "ui/teamadmin/BoundDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTabBar>

#include "leaguetools/FolderList.h"
#include "platform/QtText.h"
#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"

namespace tf {

namespace {

// A scroll bar that tells when it loses the keyboard's focus.
class FocusScrollBar final : public QScrollBar {
 public:
  explicit FocusScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}
  std::function<void()> Left;

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    QScrollBar::focusOutEvent(event);
    // Left stays empty unless an owner sets it, and calling an empty std::function throws.
    if (Left) Left();
  }
};

// A text box that tells when it loses the keyboard's focus.
class FocusLineEdit final : public QLineEdit {
 public:
  explicit FocusLineEdit(QWidget* parent) : QLineEdit(parent) {}
  std::function<void()> Left;

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    if (Left) Left();
  }
};

// Runs at every repaint but reloads and rescales the file only when path, label size or caption
// has changed since the last time. A file rewritten under the same name is therefore not picked up
// until one of those changes.
void ShowPicture(QLabel* label, const Control& c, const TwipScale& scale) {
  ApplyControl(label, c, scale);
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(c.Border ? QFrame::Box : QFrame::NoFrame);
  const QString path = QString::fromStdString(c.Picture);
  // For path "a.png", a label of 120 by 80 and caption "Logo" the key is "a.png@120x80Logo". The
  // arg calls act on the literal alone, so a percent sign in the path is left as it is.
  const QString key = path + QStringLiteral("@%1x%2").arg(label->width()).arg(label->height()) + ToQt(c.Caption);
  if (label->property("shown").toString() == key) return;
  label->setProperty("shown", key);
  QPixmap picture;
  // An empty path and a file that fails to load end alike, with the caption shown as text.
  if (!path.isEmpty() && picture.load(path)) {
    label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  } else {
    label->clear();
    label->setText(ToQt(c.Caption));
    label->setWordWrap(true);
  }
}

}  // namespace

// The caption and both sizes are kept as references, so each Refresh reads the model's current
// values.
BoundDialog::BoundDialog(Prompter& prompter, const std::string& caption, const double& width, const double& height,
                         const bool& visible, long background, QWidget* parent)
    : FormDialog(prompter, visible, parent), caption_(caption), width_(width), height_(height) {
  if (background != kNoColor) PaintBackground(this, background);
}

void BoundDialog::reject() {
  if (!CloseBox) {
    QDialog::reject();
    return;
  }
  // The procedure may close the window itself; the test after it closes the dialog only if it is
  // still showing.
  Run(CloseBox);
  if (isVisible()) QDialog::reject();
}

void BoundDialog::Bind(const void* control, QWidget* widget, std::function<void(const TwipScale&)> apply) {
  bindings_.push_back({control, widget, std::move(apply)});
}

// Controls are matched by address, not by content, so the caller must pass the very object that
// was bound.
QWidget* BoundDialog::WidgetOf(const void* control) const {
  for (const Binding& b : bindings_)
    if (b.Control == control) return b.Widget;
  return nullptr;
}

QPushButton* BoundDialog::ButtonOf(const Control& c) const { return qobject_cast<QPushButton*>(WidgetOf(&c)); }

void BoundDialog::resizeEvent(QResizeEvent* event) {
  FormDialog::resizeEvent(event);
  // A window given another size than its model's (made shorter to stand clear of the menus of
  // the windows under it) lays its controls out on the size it has, so that all of it shows.
  if (!refreshing_ && !property("sized").isNull()) Refresh();
}

// The window takes the model's size on the first call, or when its present size is empty. Later
// calls keep the size it has and fit the scale to it. The "sized" mark also holds back resizeEvent
// until this first sizing is done, and refreshing_ stops a resize made in here from starting a
// second Refresh.
void BoundDialog::Refresh() {
  refreshing_ = true;
  setWindowTitle(ToQt(caption_));
  if (size().isEmpty() || property("sized").isNull()) {
    SizeToForm(width_, height_);
    setProperty("sized", true);
  }
  const TwipScale scale = TwipScale::Fit(width_, height_, size());
  for (const Binding& b : bindings_) b.Apply(scale);
  if (AfterRefresh) AfterRefresh(scale);
  refreshing_ = false;
}

QGroupBox* BoundDialog::Frame(const Control& c) {
  auto* frame = new QGroupBox(this);
  // A frame only outlines: what lies under it (a painted panel) takes the clicks.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette palette = frame->palette();
  // A black caption is turned white; any other colour is used as the model gives it.
  palette.setColor(QPalette::WindowText, ToColor(c.ForeColor == kBlack ? kWhite : c.ForeColor));
  frame->setPalette(palette);
  Bind(&c, frame, [frame, &c](const TwipScale& s) { ApplyFrame(frame, c, s); });
  return frame;
}

QLabel* BoundDialog::Label(const Control& c, std::function<void()> click) {
  QLabel* label = nullptr;
  if (click) {
    auto* clickable = new ClickLabel(this);
    connect(clickable, &ClickLabel::Clicked, this, [this, click] { Run(click); });
    label = clickable;
  } else {
    label = new QLabel(this);
  }
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  Bind(&c, label, [label, &c](const TwipScale& s) {
    ApplyLabel(label, c, s);
    label->setFrameShape(c.Border ? QFrame::Box : QFrame::NoFrame);
  });
  return label;
}

QLabel* BoundDialog::Picture(const Control& c) {
  auto* label = new QLabel(this);
  label->setTextFormat(Qt::PlainText);
  Bind(&c, label, [label, &c](const TwipScale& s) { ShowPicture(label, c, s); });
  return label;
}

QPushButton* BoundDialog::Button(const Control& c, std::function<void()> click) {
  auto* button = new QPushButton(this);
  connect(button, &QPushButton::clicked, this, [this, click] { Run(click); });
  Bind(&c, button, [button, &c](const TwipScale& s) { ApplyButton(button, c, s); });
  return button;
}

QCheckBox* BoundDialog::Check(CheckControl& c, std::function<void()> click) {
  auto* box = new QCheckBox(this);
  // The clicked signal comes from the user and not from setChecked, so no test of refreshing_ is
  // needed. The state is stored first, so `click` already sees the new value.
  connect(box, &QCheckBox::clicked, this, [this, &c, click](bool checked) {
    c.Checked = checked;
    if (click) Run(click);
  });
  Bind(&c, box, [box, &c](const TwipScale& s) { ApplyCheck(box, c, c.Checked, s); });
  return box;
}

QRadioButton* BoundDialog::Option(CheckControl& c, std::function<void()> click) {
  auto* option = new QRadioButton(this);
  // Qt would otherwise switch sibling buttons off by itself. Here the handler stores nothing:
  // `click` has to set Checked in the model, and the repaint shows it.
  option->setAutoExclusive(false);
  connect(option, &QRadioButton::clicked, this, [this, click] { Run(click); });
  Bind(&c, option, [option, &c](const TwipScale& s) { ApplyCheck(option, c, c.Checked, s); });
  return option;
}

QComboBox* BoundDialog::Combo(ListControl& c, std::function<void()> click) {
  auto* combo = new QComboBox(this);
  connect(combo, &QComboBox::activated, this, [this, combo, &c, click](int index) {
    if (refreshing_) return;
    c.ListIndex = index;
    c.Text = FromQt(combo->itemText(index));
    if (click) Run(click);
    else Refresh();
  });
  Bind(&c, combo, [combo, &c](const TwipScale& s) {
    ApplyCombo(combo, c, s);
    combo->setEnabled(c.Enabled);
  });
  return combo;
}

QListWidget* BoundDialog::List(ListControl& c, std::function<void()> click) {
  auto* list = new QListWidget(this);
  connect(list, &QListWidget::currentRowChanged, this, [this, &c, click](int row) {
    // This signal also fires when code fills or clears the list, and the row is -1 when no row is
    // current.
    if (refreshing_ || row < 0) return;
    c.ListIndex = row;
    if (click) Run(click);
  });
  Bind(&c, list, [list, &c](const TwipScale& s) { ApplyList(list, c, s); });
  return list;
}

QListWidget* BoundDialog::MultiList(SelectListControl& c, std::function<void()> changed) {
  auto* list = new QListWidget(this);
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  connect(list, &QListWidget::itemSelectionChanged, this, [this, list, &c, changed] {
    if (refreshing_) return;
    // The flags are rebuilt from nothing at each change: with three items and rows 0 and 2
    // selected, they become true, false, true. The loop stops at the shorter of widget and model,
    // so neither is indexed past its end.
    c.Selected.assign(c.Items.size(), false);
    for (int row = 0; row < list->count() && row < static_cast<int>(c.Items.size()); ++row)
      c.Selected[static_cast<std::size_t>(row)] = list->item(row)->isSelected();
    if (changed) Run(changed);
  });
  Bind(&c, list, [list, &c](const TwipScale& s) {
    // A copy carries the index -1 to ApplyList, which leaves the model's own ListIndex untouched;
    // the selection is set from the flags below.
    ListControl shown = c;
    shown.ListIndex = -1;
    ApplyList(list, shown, s);
    const QSignalBlocker block(list);
    for (int row = 0; row < list->count(); ++row) list->item(row)->setSelected(c.IsSelected(static_cast<std::size_t>(row)));
  });
  return list;
}

QLineEdit* BoundDialog::Edit(TextBoxControl& c, std::function<void()> changed, std::function<void()> left) {
  auto* edit = new FocusLineEdit(this);
  // textEdited reports typing but not setText, so a repaint cannot come back through here.
  connect(edit, &QLineEdit::textEdited, this, [this, &c, changed](const QString& text) {
    c.Caption = FromQt(text);
    if (changed) Run(changed);
  });
  // Focus can also be lost while a repaint disables or hides the box, and that must not count as
  // the user leaving it.
  if (left) edit->Left = [this, left] {
    if (!refreshing_) Run(left);
  };
  Bind(&c, edit, [edit, &c](const TwipScale& s) {
    ApplyControl(edit, c, s);
    if (c.MaxLength > 0) edit->setMaxLength(c.MaxLength);
    const QString text = ToQt(c.Caption);
    // Setting equal text again would move the cursor to the end in the middle of typing.
    if (edit->text() != text) edit->setText(text);
  });
  return edit;
}

QScrollBar* BoundDialog::Bar(ScrollBarControl& c, std::function<void()> changed, std::function<void()> left) {
  auto* bar = new FocusScrollBar(this);
  bar->setFocusPolicy(Qt::StrongFocus);
  connect(bar, &QScrollBar::valueChanged, this, [this, &c, changed](int value) {
    if (refreshing_) return;
    c.Value = value;
    if (changed) Run(changed);
  });
  if (left) {
    // Letting the thumb go and later leaving the bar each run `left`, so one drag can run it
    // twice.
    connect(bar, &QScrollBar::sliderReleased, this, [this, left] { Run(left); });
    bar->Left = [this, left] {
      if (!refreshing_) Run(left);
    };
  }
  Bind(&c, bar, [bar, &c](const TwipScale& s) {
    ApplyControl(bar, c, s);
    // The range goes first because Qt clamps a value to the range in force: with the default 0 to
    // 99, a value of 150 would become 99 even if Max were 200.
    bar->setRange(c.Min, c.Max);
    if (bar->value() != c.Value) bar->setValue(c.Value);
  });
  return bar;
}

GridView* BoundDialog::Grid(const GridControl& c, std::function<void(long, long)> click) {
  auto* grid = new GridView(this);
  if (click) connect(grid, &QTableView::clicked, this, [this, click](const QModelIndex& index) {
    Run([click, index] { click(index.row(), index.column()); });
  });
  Bind(&c, grid, [grid, &c](const TwipScale& s) {
    grid->Show(c);
    // Placed by the window's scale, as every other control, so that it stays in its place when
    // the window has another size than its model's.
    const QRect rect = s.Rect(c);
    if (grid->geometry() != rect) grid->setGeometry(rect);
  });
  return grid;
}

FolderListView* BoundDialog::Folders(FolderListControl& folders, const Control& box) {
  FolderListView* list = AddFolderChoice(this, folders);
  // The list is bound under the address of `box`, so WidgetOf finds it by that control and not by
  // `folders`.
  Bind(&box, list, [list, &box](const TwipScale& s) { ApplyFolderList(list, box, s); });
  return list;
}

QTabBar* BoundDialog::Tabs(const Control& c, const std::vector<std::string>& captions, const int& tab,
                           std::function<void(int)> click) {
  auto* tabs = new QTabBar(this);
  tabs->setExpanding(false);
  connect(tabs, &QTabBar::currentChanged, this, [this, click](int index) {
    if (refreshing_ || index < 0) return;
    Run([click, index] { click(index); });
  });
  // The captions and the tab number are held by reference as well, so both must live as long as
  // the dialog.
  Bind(&c, tabs, [tabs, &c, &captions, &tab](const TwipScale& s) {
    ApplyControl(tabs, c, s);
    bool same = tabs->count() == static_cast<int>(captions.size());
    for (int i = 0; same && i < tabs->count(); ++i) same = tabs->tabText(i) == ToQt(captions[static_cast<std::size_t>(i)]);
    // Tabs are rebuilt only when a caption or the count differs. Removing and adding them changes
    // the current tab, and refreshing_ keeps those signals from reaching `click`.
    if (!same) {
      while (tabs->count() > 0) tabs->removeTab(0);
      for (const std::string& caption : captions) tabs->addTab(ToQt(caption));
    }
    if (tabs->currentIndex() != tab) tabs->setCurrentIndex(tab);
  });
  return tabs;
}

}  // namespace tf
