/*
 * Builds the search, research and card-printing windows and keeps each in step with its form
 * model. A constructor makes the widgets, wires their signals, sizes the window and ends with
 * Refresh, which copies the model onto the widgets. Events travel the other way: a handler stores
 * the chosen row, index or selection in the form or calls one of its event methods through Run,
 * storing first where it does both. The form is held by reference and keeps the state, so it must
 * outlive its dialog.
 */
#include "ui/playerwindows/PlayerWindows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "platform/PrintFonts.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

// The cards' pictures live in the library's resources, which a static library must register
// itself (outside any namespace).
static void InitCardPictures() { Q_INIT_RESOURCE(PlayerCards); }

namespace tf {

namespace {

// The dialog is both the button's parent and the connection's context, so run is not called once
// the dialog is gone.
QPushButton* Button(FormDialog* dialog, const std::function<void()>& run) {
  auto* button = new QPushButton(dialog);
  QObject::connect(button, &QPushButton::clicked, dialog, run);
  return button;
}

// The list whose lines are fixed-width columns: shown in Courier New, so the columns stand.
void UseFixedPitch(QListWidget* list, const Control& c) {
  const QFont font = DesktopFont("Courier New", c.FontSize, c.FontBold);
  if (list->font() != font) list->setFont(font);
}

}  // namespace

// Registers the resources before giving out the path, because a path starting with :/ resolves
// only once its data is registered.
QString CardFootballPicture() {
  InitCardPictures();
  return QStringLiteral(":/playerwindows/CardFootball.png");
}

QString CardLogoPicture() {
  InitCardPictures();
  return QStringLiteral(":/playerwindows/CardLogo.png");
}

// ---- Player Search -----------------------------------------------------------------------

PlayerSearchDialog::PlayerSearchDialog(PlayerSearchForm& form, Prompter& prompter, QWidget* parent)
    : KeptFormDialog(form, prompter, parent) {
  PaintBackground(this, form_.BackColor);
  // Sibling widgets stack in the order they are made, so the frame comes first and lies under the
  // labels and boxes.
  frame_ = new QGroupBox(this);
  label1_ = PlainTextLabel(this);
  label2_ = PlainTextLabel(this);
  label3_ = PlainTextLabel(this);
  label4_ = PlainTextLabel(this);
  label5_ = PlainTextLabel(this);
  label6_ = PlainTextLabel(this);
  found_ = PlainTextLabel(this);
  name_ = BoundTextBox(this, form_.NAMEText);
  offense_ = BoundTextBox(this, form_.OFFText);
  defense_ = BoundTextBox(this, form_.DEFText);
  special_ = BoundTextBox(this, form_.SPECIALText);
  college_ = BoundTextBox(this, form_.CollegeText);
  search_ = Button(this, [this] { Run([this] { form_.SEARCHCommand_Click(); }); });
  search_->setDefault(true);
  clear_ = Button(this, [this] { Run([this] { form_.Command2_Click(); }); });
  exit_ = Button(this, [this] { Run([this] { form_.Command1_Click(); }); });
  list_ = new QListWidget(this);
  // Moving through the list only records the row in the form; the row is -1 when no line is
  // current.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { form_.List1.ListIndex = row; });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row is taken from the clicked item itself, so ListIndex is on that line when
    // List1_DblClick runs.
    form_.List1.ListIndex = list_->row(item);
    Run([this] { form_.List1_DblClick(); });
  });
  // The size must be set before Refresh, which works out its scale from size().
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void PlayerSearchDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyFrame(frame_, form_.Frame1, scale);
  ApplyLabel(label1_, form_.Label1, scale);
  ApplyLabel(label2_, form_.Label2, scale);
  ApplyLabel(label3_, form_.Label3, scale);
  ApplyLabel(label4_, form_.Label4, scale);
  ApplyLabel(label6_, form_.Label6, scale);
  ApplyLabel(label5_, form_.Label5, scale);
  ApplyLabel(found_, form_.FOUNDLabel, scale);
  ApplyTextBox(name_, form_.NAMEText, scale);
  ApplyTextBox(offense_, form_.OFFText, scale);
  ApplyTextBox(defense_, form_.DEFText, scale);
  ApplyTextBox(special_, form_.SPECIALText, scale);
  ApplyTextBox(college_, form_.CollegeText, scale);
  ApplyButton(search_, form_.SEARCHCommand, scale);
  ApplyButton(clear_, form_.Command2, scale);
  ApplyButton(exit_, form_.Command1, scale);
  ApplyList(list_, form_.List1, scale);
  // Comes after ApplyList so that Courier New has the last word on the list's font.
  UseFixedPitch(list_, form_.List1);
}

// ---- Player Research ---------------------------------------------------------------------

PlayerResearchDialog::PlayerResearchDialog(PlayerResearchForm& form, Prompter& prompter, QWidget* parent)
    : KeptFormDialog(form, prompter, parent) {
  label1_ = PlainTextLabel(this);
  label2_ = PlainTextLabel(this);
  label3_ = PlainTextLabel(this);
  dir1_ = AddFolderChoice(this, form_.Dir1);
  // Entering a folder and clicking one are separate events of the form, with a method for each.
  connect(dir1_, &FolderListView::Entered, this, [this] { Run([this] { form_.Dir1_Change(); }); });
  connect(dir1_, &QListWidget::itemClicked, this, [this] { Run([this] { form_.Dir1_Click(); }); });
  teams_ = new QListWidget(this);
  // Unlike the player list below, a change of team runs a form method at once, for arrow keys as
  // well as clicks. ListIndex is stored first because TeamList_Click takes no argument.
  connect(teams_, &QListWidget::currentRowChanged, this, [this](int row) {
    form_.TeamList.ListIndex = row;
    Run([this] { form_.TeamList_Click(); });
  });
  players_ = new QListWidget(this);
  connect(players_, &QListWidget::currentRowChanged, this, [this](int row) { form_.PlayerList.ListIndex = row; });
  connect(players_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    form_.PlayerList.ListIndex = players_->row(item);
    Run([this] { form_.PlayerList_DblClick(); });
  });
  cancel_ = Button(this, [this] { Run([this] { form_.Command1_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void PlayerResearchDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyLabel(label1_, form_.Label1, scale);
  ApplyLabel(label2_, form_.Label2, scale);
  ApplyLabel(label3_, form_.Label3, scale);
  ApplyFolderList(dir1_, form_.Dir1Box, scale);
  ApplyList(teams_, form_.TeamList, scale);
  ApplyList(players_, form_.PlayerList, scale);
  ApplyButton(cancel_, form_.Command1, scale);
}

// ---- Print Player Cards ------------------------------------------------------------------

PrintPlayerCardsDialog::PrintPlayerCardsDialog(PrintPlayerCardsForm& form, Prompter& prompter, QWidget* parent)
    : KeptFormDialog(form, prompter, parent) {
  team_ = PlainTextLabel(this);
  label1_ = PlainTextLabel(this);
  players_ = new QListWidget(this);
  players_->setSelectionMode(QAbstractItemView::MultiSelection);
  connect(players_, &QListWidget::itemSelectionChanged, this, [this] {
    for (int row = 0; row < players_->count() && row < static_cast<int>(form_.PlayerSelected.size()); ++row)
      form_.PlayerSelected[static_cast<std::size_t>(row)] = players_->item(row)->isSelected();
  });
  all_ = Button(this, [this] { Run([this] { form_.SelectAllCommand_Click(); }); });
  none_ = Button(this, [this] { Run([this] { form_.UnselectCommand_Click(); }); });
  invert_ = Button(this, [this] { Run([this] { form_.InvertCommand_Click(); }); });
  frame_ = new QGroupBox(this);
  small_ = new QRadioButton(this);
  large_ = new QRadioButton(this);
  for (int i = 0; i <= 1; ++i) {
    QRadioButton* option = SizeOption(i);
    // Qt would otherwise treat radio buttons under one parent as a group and refuse to clear the
    // checked one. With that off, each button can follow its own Checked flag in the form.
    option->setAutoExclusive(false);
    // The signal clicked does not come from setChecked, so checking a button in code does not run
    // CardOption_Click. The index i is 0 for small and 1 for large, as in CardOption.
    connect(option, &QRadioButton::clicked, this, [this, i] { Run([this, i] { form_.CardOption_Click(i); }); });
  }
  zlist_ = new QComboBox(this);
  connect(zlist_, &QComboBox::currentIndexChanged, this, [this](int index) { form_.Zlist.ListIndex = index; });
  print_ = Button(this, [this] { Run([this] { form_.PrintCommand_Click(); }); });
  exit_ = Button(this, [this] { Run([this] { form_.Command1_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void PrintPlayerCardsDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyLabel(team_, form_.TeamLabel, scale);
  ApplyLabel(label1_, form_.Label1, scale);
  ApplyList(players_, form_.PlayerList, scale);
  {
    const QSignalBlocker block(players_);
    for (int row = 0; row < players_->count() && row < static_cast<int>(form_.PlayerSelected.size()); ++row)
      players_->item(row)->setSelected(form_.PlayerSelected[static_cast<std::size_t>(row)]);
  }
  ApplyButton(all_, form_.SelectAllCommand, scale);
  ApplyButton(none_, form_.UnselectCommand, scale);
  ApplyButton(invert_, form_.InvertCommand, scale);
  ApplyFrame(frame_, form_.Frame1, scale);
  ApplyCheck(small_, form_.CardOption[0], form_.CardOption[0].Checked, scale);
  ApplyCheck(large_, form_.CardOption[1], form_.CardOption[1].Checked, scale);
  ApplyCombo(zlist_, form_.Zlist, scale);
  ApplyButton(print_, form_.PrintCommand, scale);
  ApplyButton(exit_, form_.Command1, scale);
}

}  // namespace tf
