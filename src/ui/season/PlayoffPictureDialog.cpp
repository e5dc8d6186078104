/*
 * Shows two conferences side by side, each with its name, a division table and a wild card table,
 * filled from a PlayoffPictureForm. The constructor builds the grid layout and then calls Refresh,
 * which can be called again whenever the form's tables change.
 */
#include "ui/season/PlayoffPictureDialog.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "platform/QtText.h"

namespace tf {
namespace {

QTableWidget* MakeGrid(QWidget* parent) {
  auto* grid = new QTableWidget(1, 3, parent);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFixedSize(330, 230);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The columns share 326 of the 330 pixels, and adding 0.5 before the cast rounds: a share of
  // 0.25 gives 81.5, then 82.
  for (int c = 0; c < 3; ++c)
    grid->setColumnWidth(c, static_cast<int>(PlayoffPictureForm::kColumnWidths[static_cast<std::size_t>(c)] * 326 + 0.5));
  return grid;
}

// Row 0 is the header and the rest are data. setItem hands the item to the table, which deletes
// the one it replaces, so filling again leaks nothing.
void Fill(QTableWidget* grid, const PlayoffPictureForm::Grid& rows) {
  grid->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(ToQt(rows[r][static_cast<std::size_t>(c)]));
      if (r == 0) {  // the fixed header row: white on black
        item->setBackground(Qt::black);
        item->setForeground(Qt::white);
      }
      grid->setItem(static_cast<int>(r), c, item);
    }
  }
}

}  // namespace

PlayoffPictureDialog::PlayoffPictureDialog(PlayoffPictureForm& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowTitle(kPlayoffPictureCaption);
  auto* layout = new QGridLayout(this);
  // Conferences count from 1 and layout columns from 0, hence c - 1; slot 0 of the three arrays
  // stays null.
  for (int c = 1; c <= 2; ++c) {
    const auto i = static_cast<std::size_t>(c);
    names_[i] = new QLabel(this);
    names_[i]->setAlignment(Qt::AlignCenter);
    QFont bold = names_[i]->font();
    bold.setBold(true);
    names_[i]->setFont(bold);
    division_[i] = MakeGrid(this);
    wildCard_[i] = MakeGrid(this);
    layout->addWidget(names_[i], 0, c - 1);
    layout->addWidget(division_[i], 1, c - 1);
    layout->addWidget(wildCard_[i], 2, c - 1);
  }
  auto* ok = new QPushButton("Ok", this);
  layout->addWidget(ok, 3, 0, 1, 2, Qt::AlignCenter);
  // The form hears of the click before the dialog closes.
  connect(ok, &QPushButton::clicked, this, [this] {
    form_.OkCommand_Click();
    accept();
  });
  Refresh();
}

void PlayoffPictureDialog::Refresh() {
  for (int c = 1; c <= 2; ++c) {
    const auto i = static_cast<std::size_t>(c);
    names_[i]->setText(ToQt(form_.ConferenceNameLabel[i]));
    Fill(division_[i], form_.DivisionGrid[i]);
    Fill(wildCard_[i], form_.WildCardGrid[i]);
  }
}

}  // namespace tf
