/*
 * Lets a roster be edited cell by cell with a single text box that is moved over whichever cell
 * the model names. Tab changes, cell clicks, Enter and the buttons run form handlers through Run,
 * while typing goes directly to Text1_Change. Refresh then places the widgets, with refreshing_
 * set so that its own tab change is not taken for the user's.
 */
#include "ui/roster/EditRosterWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"
#include "ui/roster/RosterWindow.h"

namespace tf {

EditRosterDialog::EditRosterDialog(EditRosterForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  editLabel_ = new QLabel(this);
  rosterLabel_ = new QLabel(this);
  tabs_ = new QTabBar(this);
  for (const std::string& caption : form_.SSTab1.Captions) tabs_->addTab(ToQt(caption));
  tabs_->setExpanding(false);
  grid_ = new FormGridView(form_.EDITGrid, nullptr, this);
  grid_->Table()->setSelectionBehavior(QAbstractItemView::SelectItems);
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  save_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  // Enter belongs to the cell editor: no button is the dialog's default.
  for (QPushButton* button : {save_, cancel_}) button->setAutoDefault(false);
  // Connected after the tabs are added, because adding the first one already emits currentChanged.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    if (!refreshing_) Run([this, tab] { form_.SSTab1_Click(tab); });
  });
  connect(grid_, &FormGridView::CellClicked, this,
          [this](long row, long col) { Run([this, row, col] { form_.EDITGrid_Click(row, col); }); });
  // Only the grid's viewport is repainted for each key; a whole Refresh would scroll the table and
  // take the focus again.
  connect(text1_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.Text1_Change(FromQt(text));
    grid_->Table()->viewport()->update();
  });
  connect(text1_, &QLineEdit::returnPressed, this, [this] { Run([this] { form_.Text1_Enter(); }); });
  connect(save_, &QPushButton::clicked, this, [this] { Run([this] { form_.SAVECommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CANCELCommand_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void EditRosterDialog::reject() {
  Run([this] { form_.CANCELCommand_Click(); });
}

void EditRosterDialog::Refresh() {
  refreshing_ = true;
  const TwipScale scale;
  setWindowTitle(ToQt(form_.Caption));
  ApplyLabel(editLabel_, form_.EDITLABEL, scale);
  ApplyLabel(rosterLabel_, form_.ROSTERLABEL, scale);
  ApplyControl(tabs_, form_.SSTab1, scale);
  tabs_->setCurrentIndex(form_.SSTab1.Tab);
  grid_->Apply(scale);
  ApplyButton(save_, form_.SAVECommand, scale);
  ApplyButton(cancel_, form_.CANCELCommand, scale);
  // The text box lies over the cell the model is editing, as the view draws that cell.
  text1_->setVisible(form_.Text1.Visible);
  text1_->setMaxLength(form_.Text1MaxLength);
  // The model counts players from row 1 and the table from 0, so Row 1 is table row 0, while
  // columns need no shift. Row 0 has no table cell to cover.
  if (form_.Text1.Visible && form_.EDITGrid.Row >= 1) {
    QTableView* table = grid_->Table();
    const QModelIndex index = table->model()->index(static_cast<int>(form_.EDITGrid.Row - 1), static_cast<int>(form_.EDITGrid.Col));
    // Scrolling has to come first, since visualRect gives the cell's place at the current scroll
    // position.
    table->scrollTo(index);
    const QRect cell = table->visualRect(index);
    // The box is a child of the dialog and not of the table, so the cell's corner is mapped from
    // the viewport to the dialog.
    const QPoint at = table->viewport()->mapTo(this, cell.topLeft());
    text1_->setGeometry(QRect(at, cell.size()));
    text1_->raise();
    if (text1_->text() != ToQt(form_.Text1.Caption)) text1_->setText(ToQt(form_.Text1.Caption));
    text1_->setFocus();
  }
  refreshing_ = false;
}

}  // namespace tf
