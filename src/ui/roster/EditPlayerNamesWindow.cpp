/*
 * Shows one strip and one text box for each player, with strip 0 as the heading that has no box.
 * Typing goes straight into the model's NameText, while Save, Cancel and the title bar's close run
 * the form's handlers through the base class's Run. Refresh copies the model back and sizes the
 * scrolled page to what is visible.
 */
#include "ui/roster/EditPlayerNamesWindow.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

// One row of the roster grid as a strip of cells, each column as wide as the model says (a
// column of width 0 is not drawn).
class GridStrip final : public QWidget {
 public:
  GridStrip(const FormGrid& grid, QWidget* parent) : QWidget(parent), grid_(grid) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Only a grid with a background colour of its own counts as a heading; the others are painted
    // white.
    const bool heading = grid_.BackColor != kNoColor;
    const QColor back = heading ? ToColor(grid_.BackColor) : QColor(Qt::white);
    const QColor fore = ToColor(grid_.ForeColor);
    painter.setFont(font());
    int x = 0;
    for (std::size_t c = 0; c < grid_.ColWidth.size(); ++c) {
      const int wide = static_cast<int>(grid_.ColWidth[c] / kTwipsPerPixel);
      // A column narrower than one pixel truncates to 0 here and takes no room, so the next one
      // starts at the same x.
      if (wide <= 0) continue;
      const QRect cell(x, 0, wide, height() - 1);
      painter.fillRect(cell, back);
      painter.setPen(QColor(128, 128, 128));
      // The pen draws an outline one pixel wider and taller than its rectangle. For a column 50
      // wide the rectangle is 49 wide, so its right line falls on the column's last pixel.
      painter.drawRect(cell.adjusted(0, 0, -1, 0));
      painter.setPen(fore);
      const QString text = ToQt(grid_.Cells.Cell(0, static_cast<long>(c)));
      painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       painter.fontMetrics().elidedText(text, Qt::ElideRight, wide - 4));
      x += wide;
    }
  }

 private:
  // Read afresh at each paint, so the grid must outlive the strip, and a change in it shows only
  // after update().
  const FormGrid& grid_;
};

// The returned function keeps a pointer to the world, which must outlive it. The prompter and the
// parent window are looked up at each opening, not when the function is made.
std::function<void(EditPlayerNamesForm&)> EditPlayerNamesOpener(World& w, std::function<QWidget*()> over) {
  World* world = &w;
  return [world, over](EditPlayerNamesForm& form) {
    EditPlayerNamesDialog dialog(form, *world->services.Prompt, over());
    dialog.exec();
  };
}

EditPlayerNamesDialog::EditPlayerNamesDialog(EditPlayerNamesForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  scroll_ = new QScrollArea(this);
  // Made without a parent because setWidget makes the scroll area its owner.
  page_ = new QWidget;
  scroll_->setWidget(page_);
  for (int i = 0; i <= EditPlayerNamesForm::kRows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    strips_[k] = new GridStrip(form_.Grid[k], page_);
    if (i == 0) continue;
    names_[k] = new QLineEdit(page_);
    names_[k]->setMaxLength(40);
    // textEdited fires for the user's typing but not for setText, so Refresh does not write back
    // into the model.
    connect(names_[k], &QLineEdit::textEdited, this,
            [this, k](const QString& text) { form_.NameText[k].Caption = FromQt(text); });
  }
  save_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  connect(save_, &QPushButton::clicked, this, [this] { Run([this] { form_.SaveCommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  // The size must be set before Refresh, which takes the scroll area's width from the dialog.
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// The title bar's close asks as Cancel does.
void EditPlayerNamesDialog::closeEvent(QCloseEvent* event) {
  Run([this] { form_.CancelCommand_Click(); });
  // A form still visible after Cancel means the close was declined, so the event is ignored and
  // the editor stays.
  if (form_.Visible) event->ignore();
  else QDialog::closeEvent(event);
}

void EditPlayerNamesDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale;
  ApplyButton(save_, form_.SaveCommand, scale);
  ApplyButton(cancel_, form_.CancelCommand, scale);
  double bottom = 0;
  double right = 0;
  for (int i = 0; i <= EditPlayerNamesForm::kRows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const FormGrid& grid = form_.Grid[k];
    double stripWidth = 0;
    for (double w : grid.ColWidth) stripWidth += w;
    // A copy, so that the strip can be as wide as its columns together without changing the
    // model's own width.
    Control placed = grid;
    placed.Width = stripWidth;
    ApplyControl(strips_[k], placed, scale);
    strips_[k]->update();
    if (grid.Visible) right = std::max(right, placed.Right());
    if (i == 0) continue;
    const Control& c = form_.NameText[k];
    ApplyControl(names_[k], c, scale);
    // Setting equal text again would throw the cursor to the end of the box.
    if (FromQt(names_[k]->text()) != c.Caption) names_[k]->setText(ToQt(c.Caption));
    if (c.Visible) bottom = std::max(bottom, c.Bottom());
  }
  page_->resize(static_cast<int>((right + 120) * scale.X), static_cast<int>((bottom + 120) * scale.Y));
  scroll_->setGeometry(0, 0, width(), static_cast<int>(form_.SaveCommand.Top * scale.Y) - 8);
}

}  // namespace tf
