/*
 * Shows two form models as dialogs. Each constructor builds the widgets and wires the buttons, and
 * Refresh then copies captions, texts and table cells out of the model. A click runs the model's
 * procedure first and Refresh second, so whatever the procedure changed reaches the screen, a
 * cleared Visible flag included. The dialogs keep references to their forms, so a form has to
 * outlive its dialog.
 */
#include "ui/mainwindow/SmallWindows.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

AboutDialog::AboutDialog(AboutBoxForm& form, QWidget* parent) : QDialog(parent), form_(form) {
  auto* layout = new QVBoxLayout(this);
  edition_ = new QLabel(this);
  rights_ = new QLabel(this);
  rights_->setWordWrap(true);
  version_ = new QLabel(this);
  site_ = new QLabel(this);
  site_->setWordWrap(true);
  auto* links = new QHBoxLayout;
  auto* web = new QPushButton(QStringLiteral("Web Site"), this);
  auto* social = new QPushButton(QStringLiteral("Social Page"), this);
  auto* ok = new QPushButton(ToQt(form_.Command1.Caption), this);
  links->addWidget(web);
  links->addWidget(social);
  links->addStretch();
  links->addWidget(ok);
  // Enter is "Ok": the link buttons, first in the row, would otherwise take the dialog's default.
  web->setAutoDefault(false);
  social->setAutoDefault(false);
  ok->setDefault(true);
  for (QWidget* w : std::initializer_list<QWidget*>{edition_, rights_, version_, site_}) layout->addWidget(w);
  layout->addLayout(links);
  connect(web, &QPushButton::clicked, this, [this] {
    form_.Image2_Click();
    Refresh();
  });
  connect(social, &QPushButton::clicked, this, [this] {
    form_.FaceBookImage_Click();
    Refresh();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    form_.Command1_Click();
    Refresh();
  });
  setMinimumWidth(480);
  Refresh();
}

void AboutDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  edition_->setFont(ControlFont(form_.EditionLabel));
  edition_->setText(ToQt(form_.EditionLabel.Caption));
  rights_->setFont(ControlFont(form_.RightsLabel));
  rights_->setText(ToQt(form_.RightsLabel.Caption));
  version_->setText(ToQt(form_.CurrentFileLabel.Caption));
  site_->setText(ToQt(form_.Label1.Caption));
  // Refresh can hide the window but does not show it: the model closes the dialog by clearing
  // Visible, and hiding a dialog that runs under exec() also ends that loop.
  if (!form_.Visible) hide();
}

KeyLegendDialog::KeyLegendDialog(KeyLegendForm& form, QWidget* parent) : QDialog(parent), form_(form) {
  auto* menu = new QMenuBar(this);
  QMenu* file = menu->addMenu(QStringLiteral("File"));
  QAction* print = file->addAction(QStringLiteral("Print"));
  connect(print, &QAction::triggered, this, [this] {
    form_.PrintMenu_Click();
    Refresh();
  });
  grid_ = new QTableWidget(this);
  grid_->setColumnCount(2);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* exit = new QPushButton(ToQt(form_.ExitCommand.Caption), this);
  connect(exit, &QPushButton::clicked, this, [this] {
    form_.ExitCommand_Click();
    Refresh();
  });
  exit->setObjectName(QStringLiteral("ExitCommand"));
  // The menu bar in the desktop's own colours, readable over the window's background picture.
  QPalette desktop = QApplication::palette();
  // A palette role set explicitly wins over the parent's; without this line the bar could take the
  // dialog's own Window brush.
  desktop.setBrush(QPalette::Window, QApplication::palette().window().color());  // held, not inherited
  menu->setPalette(desktop);
  menu->setAutoFillBackground(true);
  const TwipScale scale;
  const int top = menu->sizeHint().height();
  // The model's sizes are in twips, 15 to a pixel, and leave no room for the menu bar. A form 4500
  // high gives 300 pixels plus the bar, and each control below is moved down by the same amount.
  resize(static_cast<int>(form_.Width / 15), static_cast<int>(form_.Height / 15) + top);
  menu->setGeometry(0, 0, width(), top);
  QRect gridRect = scale.Rect(form_.GridControl);
  grid_->setGeometry(gridRect.translated(0, top));
  grid_->setFont(ControlFont(form_.GridControl));
  exit->setGeometry(scale.Rect(form_.ExitCommand).translated(0, top));
  exit->setFont(ControlFont(form_.ExitCommand));
  // The main window's background picture, or the window's colour without one.
  PaintBackground(this, form_.BackColor, form_.Picture);
  Refresh();
}

void KeyLegendDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const Table& g = form_.Grid;
  grid_->setRowCount(static_cast<int>(g.Rows()));
  for (long r = 0; r < g.Rows(); ++r) {
    for (long c = 0; c < 2; ++c) {
      auto* item = new QTableWidgetItem(ToQt(g.Cell(r, c)));
      // The table owns its items and deletes the one a cell held before, so repeated refreshes do
      // not pile up items.
      grid_->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  grid_->setColumnWidth(0, static_cast<int>(form_.GridColumn0Width / 15));
  // A width of 3000 twips becomes 200 pixels, less 4, so 196.
  grid_->setColumnWidth(1, static_cast<int>(form_.GridColumn1Width / 15) - 4);
  if (!form_.Visible) hide();
}

}  // namespace tf
